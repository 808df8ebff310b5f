// What the totalizers' control slots take from each totalizer's record.
#pragma once

struct CTotalizerControlValues {
    int placeholder;  // replaced by the control slots' fields
};
