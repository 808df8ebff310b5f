// What the totalizers' header slots take from each totalizer's record.
#pragma once

struct CTotalizerHeaderValues {
    int placeholder;  // replaced by the header's fields
};
