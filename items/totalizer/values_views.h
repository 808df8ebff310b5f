// What the totalizers' views slots take from each totalizer's record.
#pragma once

struct CTotalizerViewsValues {
    int placeholder;  // replaced by the views slots' fields
};
