// What the analog-input blocks' output slots take from each block's record.
#pragma once

#include "items/common/Attributes.h"

struct CAnalogInputOutputValues {
    CNumberVariant pvUpperRangeDefault;   // default of the PV scale's upper value
    CNumberVariant outUpperRangeDefault;  // default of the OUT scale's upper value
    // The alarm hysteresis has one range, bounded below by the integer 0 (put
    // before its default) and not above; otherwise it has no range.
    bool hysteresisMinimumZero;
};
