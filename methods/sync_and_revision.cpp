// Zero-point synchronisation, the parameterised integer synchronisation, the
// zero-point adjustment and the software-revision conversions.
#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

#include "methods/MethodRun.h"

namespace {

// Value put into a channel's zero-point-adjust variable by startZeroTrim before the adjust write
// is sent; no other value for that variable is used here.
constexpr int32_t kZeroPointExecute = 1;
// The numeric revision is a 2-byte unsigned variable: larger values are
// clamped rather than wrapped.
constexpr int32_t kNumericRevisionMax = 65535;
// Longest revision text handled: convertRevisionText reads into a buffer one byte larger than
// this, and digitsOf looks at no more than this many characters.
constexpr int32_t kRevisionTextSize = 16;

// The copy of one zero point of a channel into the other.
void copyZeroPoint(MethodRun& run, int32_t source, int32_t target) {
    // The source value is read from the host's values and put straight into the target; no
    // sendWrite follows, so only the host's copy changes.
    const float value = run.getFloat(source);
    run.putFloat(target, value);
    // The run ends right after the single copy, so each sync method does exactly one transfer.
    run.end();
}

// Every digit of the text, weighted from the right; other characters are
// skipped. Saturates at the largest 32-bit value instead of overflowing.
int32_t digitsOf(const char* text) {
    // strnlen stops at the terminator or after 16 characters, whichever comes first, so even a
    // text without a terminator is bounded.
    const std::size_t length = strnlen(text, kRevisionTextSize);
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    int64_t value = 0;
    int64_t weight = 1;
    // The walk runs right to left so each digit's weight is known when it is reached. For "1.02":
    // '2' adds 2 and weight becomes 10, '0' adds 0 and weight becomes 100, '.' is skipped without
    // raising the weight, and '1' adds 100, giving 102.
    for (std::size_t i = length; i-- > 0;) {
        const char c = text[i];
        if (c < '0' || c > '9') continue;
        // Both sums are held in 64 bits and clamped to the 32-bit maximum at each step; a digit is
        // at most 9 and the weight at most that maximum, so the product stays well inside 64 bits.
        value = std::min(kMax, value + (c - '0') * weight);
        weight = std::min(kMax, weight * 10);
    }
    // The cast loses nothing because value is never above the 32-bit maximum.
    return static_cast<int32_t>(value);
}

// The own variable's revision text, as an integer, into `target`.
void convertRevisionText(MethodRun& run, int32_t target) {
    // Zero-initialised with one spare byte beyond the 16 that getOwnString is given, so a
    // terminator always follows those 16 characters.
    char text[kRevisionTextSize + 1] = {};
    run.getOwnString(text, kRevisionTextSize);
    // The digits go into the target as an integer; a text with no digits at all gives 0.
    run.putInt(target, digitsOf(text));
    run.end();
}

// Start the zero-point adjustment of a channel.
void startZeroTrim(MethodRun& run, int32_t adjust, int32_t writeAdjust) {
    // The execute value is put into the adjust variable before sendWrite, so the write that
    // follows is sent only once the variable holds 1.
    run.putInt(adjust, kZeroPointExecute);
    run.sendWrite(writeAdjust);
    run.end();
}

// The value of named parameter `index` of the method: its own integer, or,
// when it has a name and its integer is a variable's item ID, that
// variable's current value. A parameter that is not there counts as 0.
int32_t namedParameterValue(CAttributeCalculation& calc, int32_t context, CDDObject* method, int32_t index) {
    // A null method, or one without a definition, yields 0 for every index.
    CDDDefinition* definition = method != nullptr ? method->getDefinition() : nullptr;
    if (definition == nullptr) return 0;
    CDDNamedVariantList* parameters = definition->getNamedParameters();
    // Indexes past the end of the named-parameter list count as 0, so asking for parameter 1 of a
    // method with one parameter returns 0.
    if (index >= parameters->size()) return 0;
    const CDDNamedVariant& parameter = parameters->getBegin()[index];
    const int32_t own = parameter.getInt();
    // An unnamed parameter is taken literally: its integer is the value and no lookup happens.
    if (parameter.getName().Length() == 0) return own;
    const CDDDefinition* variable = calc.definition(own);
    // A named parameter whose integer does not identify a variable definition also falls back to
    // its own integer.
    if (variable == nullptr || variable->getKind() != DD_KIND_VARIABLE) return own;
    IDefinitionProvider* provider = calc.provider();
    // With a variable but no provider to ask for its current value, 0 is returned rather than the
    // item ID.
    if (provider == nullptr) return 0;
    // The unique_ptr takes ownership of the returned value and deletes it on return; a null result
    // counts as 0.
    std::unique_ptr<CDDCommonVariant> value(provider->getCurrentValue(context, variable));
    return value != nullptr ? value->getInt() : 0;
}

}  // namespace

// ---------------------------------------------------------------------------
// Zero-point synchronisation: the name gives the target first, the source second.

CDDObject* attr_method_float_sync_trans1_sensor_zero_point_trans1_zero_point(CAttributeCalculation& calc,
                                                                             int32_t context, CDDObject* object) {
    // All four zero-point sync methods are described with the same setter order, DD_ACCESS_1 and
    // 14, and with an empty label.
    return describeMethod(calc, context, object, SetterOrder::LabelAccessClass, DD_ACCESS_1, 14, "");
}

// Copies channel 1's zero point into its sensor zero point.
int32_t body_method_float_sync_trans1_sensor_zero_point_trans1_zero_point(CAttributeCalculation& calc, int32_t context,
                                                                          CDDObject* method, int32_t runArgument,
                                                                          bool noAbort, IHostContext* host) {
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        copyZeroPoint(run, ID_trans1_zero_point, ID_trans1_sensor_zero_point);
    });
}

CDDObject* attr_method_float_sync_trans1_zero_point_trans1_sensor_zero_point(CAttributeCalculation& calc,
                                                                             int32_t context, CDDObject* object) {
    return describeMethod(calc, context, object, SetterOrder::LabelAccessClass, DD_ACCESS_1, 14, "");
}

// Reverse of the method above: channel 1's sensor zero point is copied into its zero point.
int32_t body_method_float_sync_trans1_zero_point_trans1_sensor_zero_point(CAttributeCalculation& calc, int32_t context,
                                                                          CDDObject* method, int32_t runArgument,
                                                                          bool noAbort, IHostContext* host) {
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        copyZeroPoint(run, ID_trans1_sensor_zero_point, ID_trans1_zero_point);
    });
}

CDDObject* attr_method_float_sync_trans2_sensor_zero_point_trans2_zero_point(CAttributeCalculation& calc,
                                                                             int32_t context, CDDObject* object) {
    return describeMethod(calc, context, object, SetterOrder::LabelAccessClass, DD_ACCESS_1, 14, "");
}

// Channel 2 counterpart: zero point into sensor zero point.
int32_t body_method_float_sync_trans2_sensor_zero_point_trans2_zero_point(CAttributeCalculation& calc, int32_t context,
                                                                          CDDObject* method, int32_t runArgument,
                                                                          bool noAbort, IHostContext* host) {
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        copyZeroPoint(run, ID_trans2_zero_point, ID_trans2_sensor_zero_point);
    });
}

CDDObject* attr_method_float_sync_trans2_zero_point_trans2_sensor_zero_point(CAttributeCalculation& calc,
                                                                             int32_t context, CDDObject* object) {
    return describeMethod(calc, context, object, SetterOrder::LabelAccessClass, DD_ACCESS_1, 14, "");
}

// Channel 2 counterpart: sensor zero point into zero point.
int32_t body_method_float_sync_trans2_zero_point_trans2_sensor_zero_point(CAttributeCalculation& calc, int32_t context,
                                                                          CDDObject* method, int32_t runArgument,
                                                                          bool noAbort, IHostContext* host) {
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        copyZeroPoint(run, ID_trans2_sensor_zero_point, ID_trans2_zero_point);
    });
}

// ---------------------------------------------------------------------------
// method_integer_sync: takes two parameter values and makes no use of them.

CDDObject* attr_method_integer_sync(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return describeMethod(calc, context, object, SetterOrder::LabelAccessClass, DD_ACCESS_1, 14, "");
}

// Resolves parameters 0 and 1 through namedParameterValue, then hands them to the body together
// with the calculation's host; the body receives both values but ignores them.
int32_t exec_method_integer_sync(CAttributeCalculation& calc, int32_t context, CDDObject* method, int32_t runArgument,
                                 bool noAbort) {
    const int32_t first = namedParameterValue(calc, context, method, 0);
    const int32_t second = namedParameterValue(calc, context, method, 1);
    return body_method_integer_sync(calc, first, second, context, method, runArgument, noAbort, calc.host());
}

int32_t body_method_integer_sync(CAttributeCalculation& calc, [[maybe_unused]] int32_t first,
                                 [[maybe_unused]] int32_t second, int32_t context, CDDObject* method,
                                 int32_t runArgument, bool noAbort, IHostContext* host) {
    // The run ends at once, so this method changes no values and sends nothing.
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) { run.end(); });
}

// ---------------------------------------------------------------------------
// Zero-point adjustment.

CDDObject* attr_method_zero_trim_trans1(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // Unlike the sync methods, the zero-trim methods use access-label-class order, 2 in place of
    // 14, and a label in five languages.
    return describeMethod(calc, context, object, SetterOrder::AccessLabelClass, DD_ACCESS_1, 2,
                          "Start  |de|Starten  |fr|Démarrer  |it|Avvio/ START  |es|Inicio");
}

// Puts the execute value into channel 1's zero-point adjust and sends its write.
int32_t body_method_zero_trim_trans1(CAttributeCalculation& calc, int32_t context, CDDObject* method,
                                     int32_t runArgument, bool noAbort, IHostContext* host) {
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        startZeroTrim(run, ID_trans1_zero_point_adjust, ID_write_trans1_zero_point_adjust);
    });
}

CDDObject* attr_method_zero_trim_trans2(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return describeMethod(calc, context, object, SetterOrder::AccessLabelClass, DD_ACCESS_1, 2,
                          "Start  |de|Starten  |fr|Démarrer  |it|Avvio/ START  |es|Inicio");
}

// Channel 2 counterpart of the zero-trim body above.
int32_t body_method_zero_trim_trans2(CAttributeCalculation& calc, int32_t context, CDDObject* method,
                                     int32_t runArgument, bool noAbort, IHostContext* host) {
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        startZeroTrim(run, ID_trans2_zero_point_adjust, ID_write_trans2_zero_point_adjust);
    });
}

// ---------------------------------------------------------------------------
// Revision conversions.

CDDObject* attr_convertphys_sw_rev_io2integer(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // The two text-to-integer conversions use label-class-access order and DD_ACCESS_0, where the
    // other methods here use DD_ACCESS_1.
    return describeMethod(calc, context, object, SetterOrder::LabelClassAccess, DD_ACCESS_0, 14, "");
}

int32_t body_convertphys_sw_rev_io2integer(CAttributeCalculation& calc, int32_t context, CDDObject* method,
                                           int32_t runArgument, bool noAbort, IHostContext* host) {
    // Converts the own variable's revision text into the I/O software-revision integer.
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host},
                              [](MethodRun& run) { convertRevisionText(run, ID_phys_sw_rev_io_integer); });
}

CDDObject* attr_convertphys_software_rev2integer(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return describeMethod(calc, context, object, SetterOrder::LabelClassAccess, DD_ACCESS_0, 14, "");
}

int32_t body_convertphys_software_rev2integer(CAttributeCalculation& calc, int32_t context, CDDObject* method,
                                              int32_t runArgument, bool noAbort, IHostContext* host) {
    // Converts the own variable's revision text into the software-revision integer.
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host},
                              [](MethodRun& run) { convertRevisionText(run, ID_phys_software_rev_integer); });
}

CDDObject* attr_GetNumericSoftwareRevision(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return describeMethod(calc, context, object, SetterOrder::AccessClassLabel,
                          DD_ACCESS_1, 14, "GetNumericSoftwareRevision");
}

int32_t body_GetNumericSoftwareRevision(CAttributeCalculation& calc, int32_t context, CDDObject* method,
                                        int32_t runArgument, bool noAbort, IHostContext* host) {
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        int32_t value = 0;
        // The read comes first so that the five character items hold what the device sends before
        // they are examined.
        run.sendRead(ID_read_phys_software_rev_numeric);
        // Characters are taken from 001 to 005 as most to least significant, and non-digits are
        // skipped; for '0','1','.','0','5' the value runs 0, 1, skip, 10, 105.
        for (int32_t character : {ID_phys_software_rev_001, ID_phys_software_rev_002, ID_phys_software_rev_003,
                                  ID_phys_software_rev_004, ID_phys_software_rev_005}) {
            // Each test reads the character anew.
            if (run.getInt(character) >= '0' && run.getInt(character) < '9' + 1) {
                value = value * 10 + (run.getInt(character) - '0');
            }
        }
        // Five digits reach at most 99999, which fits 32 bits but not the 2-byte variable, so
        // "99999" is stored as 65535.
        run.putInt(ID_phys_software_rev_numeric, std::min(value, kNumericRevisionMax));
        run.end();
    });
}
