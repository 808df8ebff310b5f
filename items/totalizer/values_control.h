// What the totalizers' control slots take from each totalizer's record.
#pragma once

struct CTotalizerControlValues {
    bool presetLockedWhileChannelOff;  // the preset value is read only while the channel is 0 (Off)
};
