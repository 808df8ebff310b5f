// What the alarm hysteresis and the four limits of a function block share:
// their texts, the limits' defaults, and the bounds within which a value is
// shown in fixed-point notation. Each block adds its own type steps, format
// and handling.
#pragma once

#include <cstdint>

#include "items/common/Attributes.h"
#include "items/common/LimitTexts.h"

// One limit: its texts and its default. The defaults lie beyond every value a
// block puts out: no alarm or warning until the user sets one.
struct CLimitTexts {
    const char* label;
    const char* help;
    double byDefault;
};

inline constexpr CLimitTexts kUpperLimitAlarm = {kUpperLimitAlarmLabel, kUpperLimitAlarmHelp, 3.4e38};
inline constexpr CLimitTexts kUpperLimitWarning = {kUpperLimitWarningLabel, kUpperLimitWarningHelp, 3.4e38};
inline constexpr CLimitTexts kLowerLimitWarning = {kLowerLimitWarningLabel, kLowerLimitWarningHelp, -3.4e38};
inline constexpr CLimitTexts kLowerLimitAlarm = {kLowerLimitAlarmLabel, kLowerLimitAlarmHelp, -3.4e38};

// A limit up to its default: texts, class, a float without range, default.
inline CVariableAttributes& limitStart(CVariableAttributes& v, const CLimitTexts& limit) {
    return v.label(limit.label).help(limit.help).classFlags({14}).floatType(kNoRange).defaultValue(limit.byDefault);
}

// The hysteresis's texts and class; its type and default are the block's.
inline CVariableAttributes& limitHysteresisStart(CVariableAttributes& v) {
    return v.label(kLimitHysteresisLabel).help(kLimitHysteresisHelp).classFlags({14});
}

// Beyond these bounds (the bounds themselves excluded) a value is shown in
// significant digits.
inline constexpr int32_t kFixedPointLargest = 999999999;
inline constexpr int32_t kFixedPointSmallest = -999999999;

// Whether the current value of float `self` lies beyond the fixed-point
// bounds; the value is asked again for the lower bound.
inline bool beyondFixedPoint(CVariableAttributes& v, int32_t self) {
    return v.value(self) > CDDCommonVariant(kFixedPointLargest) ||
           v.value(self) < CDDCommonVariant(kFixedPointSmallest);
}
