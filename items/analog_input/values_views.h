// What the analog-input blocks' views slots take from each block's record.
#pragma once

#include <cstdint>

struct CAnalogInputViewsValues {
    int32_t unused = 0;  // placeholder until a value differs between blocks
};
