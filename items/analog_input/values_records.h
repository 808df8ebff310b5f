// What the analog-input blocks' records slots take from each block's record.
#pragma once

#include <cstdint>

struct CAnalogInputRecordsValues {
    int32_t unused = 0;  // placeholder until a value differs between blocks
};
