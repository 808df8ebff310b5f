// What the analog-input blocks' header slots take from each block's record.
#pragma once

#include <cstdint>

struct CAnalogInputHeaderValues {
    int32_t unused = 0;  // placeholder until a value differs between blocks
};
