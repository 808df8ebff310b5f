// The alarm hysteresis and the four limits of the OUT value, in the OUT
// scale's unit. Each is shown by its own magnitude, and an edit of any of them
// has the block check the hysteresis against the alarm limits.
#include "items/analog_input/Functions.h"
#include "items/analog_input/display_format.h"
#include "items/common/FunctionBlockLimits.h"

namespace {

// One hundredth of the OUT scale's current span, by the runtime's variant
// arithmetic; the lower value is read first.
CDDCommonVariant hundredthOfOutSpan(const CAnalogInputBlock& block, CVariableAttributes& v) {
    const CDDCommonVariant hundred(100);
    const CDDCommonVariant& lower = v.value(block.items.func_AI_out_lower_range_value);
    const CDDCommonVariant& upper = v.value(block.items.func_AI_out_upper_range_value);
    // The range values are floats; a host that answers both as integers must
    // not have the hundredth cut to a whole number.
    const CDDCommonVariant span = upper - lower;
    return (span.isNumeric() ? CDDCommonVariant(span.getDouble()) : span) / hundred;
}

// What follows the default in all five: the format by the variable's own
// value, handling, then the check after an edit.
CDDObject* finishLimit(const CAnalogInputBlock& block, CVariableAttributes& v, int32_t self) {
    magnitudeDisplayFormat(v, self, block.items.func_AI_out_decimal_point);
    return v.readWrite().actions(ActionKind::PostEdit, {block.items.method_check_func_AI_alarm_hys}).done();
}

CDDObject* limit(const CAnalogInputBlock& block, CAttributeCalculation& calc, int32_t context, CDDObject* object,
                 int32_t self, const CLimitTexts& texts) {
    CVariableAttributes v(calc, context, object);
    limitStart(v, texts);
    return finishLimit(block, v, self);
}

}  // namespace

CDDObject* attr_func_AI_alarm_hys(const CAnalogInputBlock& block, CAttributeCalculation& calc, int32_t context,
                                  CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    limitHysteresisStart(v);
    if (block.output.hysteresisMinimumZero) {
        v.type(DD_TYPE_FLOAT).standardFormats().maxRangeNo(kOneRange).minimum(0);
    } else {
        v.floatType(kNoRange);
    }
    v.defaultValue(hundredthOfOutSpan(block, v));
    return finishLimit(block, v, block.items.func_AI_alarm_hys);
}

CDDObject* attr_func_AI_hi_hi_lim(const CAnalogInputBlock& block, CAttributeCalculation& calc, int32_t context,
                                  CDDObject* object) {
    return limit(block, calc, context, object, block.items.func_AI_hi_hi_lim, kUpperLimitAlarm);
}

CDDObject* attr_func_AI_hi_lim(const CAnalogInputBlock& block, CAttributeCalculation& calc, int32_t context,
                               CDDObject* object) {
    return limit(block, calc, context, object, block.items.func_AI_hi_lim, kUpperLimitWarning);
}

CDDObject* attr_func_AI_lo_lim(const CAnalogInputBlock& block, CAttributeCalculation& calc, int32_t context,
                               CDDObject* object) {
    return limit(block, calc, context, object, block.items.func_AI_lo_lim, kLowerLimitWarning);
}

CDDObject* attr_func_AI_lo_lo_lim(const CAnalogInputBlock& block, CAttributeCalculation& calc, int32_t context,
                                  CDDObject* object) {
    return limit(block, calc, context, object, block.items.func_AI_lo_lo_lim, kLowerLimitAlarm);
}
