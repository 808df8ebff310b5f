// How a float of an analog-input block is shown: with as many digits as the
// block's decimal point asks for, in fixed-point notation while the value
// fits in nine digits, in significant digits beyond.
#pragma once

#include <cstdint>

#include "items/common/Attributes.h"
#include "items/common/FunctionBlockLimits.h"

// The display format of float `self` from the magnitude of its own current
// value and the current decimal point (0 to 7; any other value, or none, gets
// the family's fallback). The edit format is left as it is.
inline CVariableAttributes& magnitudeDisplayFormat(CVariableAttributes& v, int32_t self, int32_t decimalPoint) {
    static constexpr const char* kSignificant[] = {".1g", ".2g", ".3g", ".4g", ".5g", ".6g", ".7g", ".8g", "8.4g"};
    static constexpr const char* kFixedPoint[] = {".0f", ".1f", ".2f", ".3f", ".4f", ".5f", ".6f", ".7f", "7.4f"};
    return v.chosenDisplayFormat("%G", [&](CStrPP& format) {
        const char* const* family = beyondFixedPoint(v, self) ? kSignificant : kFixedPoint;
        CDDCommonVariant digits;
        digits = v.value(decimalPoint);
        int32_t row = 0;
        while (row < 8 && !(digits == CDDCommonVariant(row))) ++row;
        format.assignFromText(family[row]);
    });
}
