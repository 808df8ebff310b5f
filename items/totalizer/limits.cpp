// The alarm hysteresis and the four limits of the total, in the totalizer's
// unit through the block's unit relation. A limit is shown in fixed-point
// notation while its own value fits in nine digits, in significant digits
// beyond, so that an unset limit (its default) stays readable.
#include <cstdint>

#include "items/common/Attributes.h"
#include "items/common/FunctionBlockLimits.h"
#include "items/totalizer/Functions.h"

namespace {

// The hysteresis starts at one unit; the default is an integer although the
// value is a float.
constexpr int32_t kHysteresisDefault = 1;

// A limit within the fixed-point bounds, and the hysteresis, show two
// decimals; a limit beyond them two significant digits.
constexpr const char* kFixedPointFormat = ".2f";
constexpr const char* kSignificantFormat = ".2g";

// A limit: "%G" first, then the format its own current value asks for; the
// value is asked again for the lower bound. The edit format stays "%G".
CDDObject* limit(CAttributeCalculation& calc, int32_t context, CDDObject* object, int32_t self,
                 const CLimitTexts& texts) {
    CVariableAttributes v(calc, context, object);
    limitStart(v, texts);
    return v.displayFormat(beyondFixedPoint(v, self) ? kSignificantFormat : kFixedPointFormat)
        .readWrite()
        .done();
}

}  // namespace

CDDObject* attr_func_TOT_alarm_hys(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                   CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return limitHysteresisStart(v)
        .floatType(kNoRange).defaultValue(kHysteresisDefault)
        .displayFormat(kFixedPointFormat)
        .readWrite()
        .done();
}

CDDObject* attr_func_TOT_hi_hi_lim(const CTotalizerBlock& block, CAttributeCalculation& calc, int32_t context,
                                   CDDObject* object) {
    return limit(calc, context, object, block.items.func_TOT_hi_hi_lim, kUpperLimitAlarm);
}

CDDObject* attr_func_TOT_hi_lim(const CTotalizerBlock& block, CAttributeCalculation& calc, int32_t context,
                                CDDObject* object) {
    return limit(calc, context, object, block.items.func_TOT_hi_lim, kUpperLimitWarning);
}

CDDObject* attr_func_TOT_lo_lim(const CTotalizerBlock& block, CAttributeCalculation& calc, int32_t context,
                                CDDObject* object) {
    return limit(calc, context, object, block.items.func_TOT_lo_lim, kLowerLimitWarning);
}

CDDObject* attr_func_TOT_lo_lo_lim(const CTotalizerBlock& block, CAttributeCalculation& calc, int32_t context,
                                   CDDObject* object) {
    return limit(calc, context, object, block.items.func_TOT_lo_lo_lim, kLowerLimitAlarm);
}
