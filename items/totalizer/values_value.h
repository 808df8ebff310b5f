// What the totalizers' value slots take from each totalizer's record.
#pragma once

struct CTotalizerValueValues {
    int placeholder;  // replaced by the value slots' fields
};
