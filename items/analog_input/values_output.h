// What the analog-input blocks' output slots take from each block's record.
#pragma once

#include <cstdint>

struct CAnalogInputOutputValues {
    int32_t unused = 0;  // placeholder until a value differs between blocks
};
