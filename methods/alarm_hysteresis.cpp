// Alarm hysteresis check of the analog-input blocks: the hysteresis must not
// be negative and must be below the span between the high-high and the
// low-low limit; otherwise it becomes 5 percent of that span.
#include "methods/MethodRun.h"

namespace {

// Shown by the prompt in checkAlarmHysteresis only after the hysteresis has already been replaced;
// it holds segments for five languages.
const char* const kHysteresisReplacedText =
    "The error signal hysteresis is invalid and will be set to 5 percent of the alarm limit value.  |de|Alarm-"
    "Hysterese ist ungültig und wird auf 5 Prozent der Alarmgrenzwerte eingestellt!  |fr|L'hystérésis du signal "
    "d'alarme n'est pas valide et sera réglée à 5 % de la valeur limite d'alarme.  |it|L'isteresi per "
    "l'elaborazione dell'allarme non è valida e viene, pertanto impostata al 5 % dei valori limite.  |es|La "
    "histéresis de la alarma no es válida, por lo que se ajustará al 5% de los límites de la alarma.";

// Share of the span used as the new hysteresis: a span of 60 gives 3.
constexpr double kReplacementShare = 0.05;

// Item ids of one analog-input block. Every body fills it by brace initialisation in field order
// (hysteresis, high-high, low-low, out unit), so reordering the fields silently swaps the ids in
// all eight calls.
struct AlarmItems {
    int32_t hysteresis;
    int32_t highHighLimit;
    int32_t lowLowLimit;
    int32_t outUnit;
};

// A comparison with a value that is not a number counts as below.
bool below(float left, float right) { return !(left >= right); }

// Shared by all eight bodies. It reads the two limits and the hysteresis, keeps a valid hysteresis
// untouched, and otherwise writes the replacement and prompts; both paths finish with run.end().
void checkAlarmHysteresis(MethodRun& run, const AlarmItems& block) {
    const float hi = run.getFloat(block.highHighLimit);
    const float lo = run.getFloat(block.lowLowLimit);
    // Example: hi 80 and lo 20 give 60; hi 20 and lo 80 give -60, which the next check turns into
    // 60.
    float span = hi - lo;
    const float hyst = run.getFloat(block.hysteresis);
    if (below(span, 0.0f)) span = -span;
    // Kept only if 0 <= hyst < span. With span 60: 3 is kept; 60, -1 and a value that is not a
    // number are all replaced, the last because below() counts it as below zero.
    if (!below(hyst, 0.0f) && below(hyst, span)) {
        run.end();
        return;
    }
    // The product is computed in double and then narrowed to float: 60 * 0.05 gives 3.0.
    const float hystNew = static_cast<float>(span * kReplacementShare);
    // The new value is stored before the prompt, so it is in place whatever the prompt returns.
    run.putFloat(block.hysteresis, hystNew);
    // Variable ids of the hysteresis and the out unit, in that order. The array lives on this
    // stack frame until the function returns, which is after prompt uses it.
    int32_t ids[2] = {0, 0};
    ids[0] = run.variableId(block.hysteresis);
    ids[1] = run.variableId(block.outUnit);
    // hyst keeps the rejected value and hyst_new the replacement; fDiff is the span after it was
    // made non-negative, and var_id passes the id array by address.
    run.setLocals({{"hi_hi_lim", hi},
                   {"lo_lo_lim", lo},
                   {"hyst", hyst},
                   {"hyst_new", hystNew},
                   {"fDiff", span},
                   {"var_id", CDDCommonVariant::fromAddress(ids)}});
    run.prompt(kHysteresisReplacedText);
    run.end();
}

}  // namespace

// ---------------------------------------------------------------------------
// method_check_func1_AI_alarm_hys

CDDObject* attr_method_check_func1_AI_alarm_hys(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // All eight attr functions pass identical arguments: LabelAccessClass, DD_ACCESS_1, class 2
    // and an empty label.
    return describeMethod(calc, context, object, SetterOrder::LabelAccessClass, DD_ACCESS_1, 2, "");
}

int32_t body_method_check_func1_AI_alarm_hys(CAttributeCalculation& calc, int32_t context, CDDObject* method,
                                             int32_t runArgument, bool noAbort, IHostContext* host) {
    // The bodies for func1 to func8 differ only in the id prefix of the four items they hand to
    // checkAlarmHysteresis.
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        checkAlarmHysteresis(
            run, {ID_func1_AI_alarm_hys, ID_func1_AI_hi_hi_lim, ID_func1_AI_lo_lo_lim, ID_func1_AI_out_unit});
    });
}

// ---------------------------------------------------------------------------
// method_check_func2_AI_alarm_hys

CDDObject* attr_method_check_func2_AI_alarm_hys(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return describeMethod(calc, context, object, SetterOrder::LabelAccessClass, DD_ACCESS_1, 2, "");
}

int32_t body_method_check_func2_AI_alarm_hys(CAttributeCalculation& calc, int32_t context, CDDObject* method,
                                             int32_t runArgument, bool noAbort, IHostContext* host) {
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        checkAlarmHysteresis(
            run, {ID_func2_AI_alarm_hys, ID_func2_AI_hi_hi_lim, ID_func2_AI_lo_lo_lim, ID_func2_AI_out_unit});
    });
}

// ---------------------------------------------------------------------------
// method_check_func3_AI_alarm_hys

CDDObject* attr_method_check_func3_AI_alarm_hys(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return describeMethod(calc, context, object, SetterOrder::LabelAccessClass, DD_ACCESS_1, 2, "");
}

int32_t body_method_check_func3_AI_alarm_hys(CAttributeCalculation& calc, int32_t context, CDDObject* method,
                                             int32_t runArgument, bool noAbort, IHostContext* host) {
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        checkAlarmHysteresis(
            run, {ID_func3_AI_alarm_hys, ID_func3_AI_hi_hi_lim, ID_func3_AI_lo_lo_lim, ID_func3_AI_out_unit});
    });
}

// ---------------------------------------------------------------------------
// method_check_func4_AI_alarm_hys

CDDObject* attr_method_check_func4_AI_alarm_hys(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return describeMethod(calc, context, object, SetterOrder::LabelAccessClass, DD_ACCESS_1, 2, "");
}

int32_t body_method_check_func4_AI_alarm_hys(CAttributeCalculation& calc, int32_t context, CDDObject* method,
                                             int32_t runArgument, bool noAbort, IHostContext* host) {
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        checkAlarmHysteresis(
            run, {ID_func4_AI_alarm_hys, ID_func4_AI_hi_hi_lim, ID_func4_AI_lo_lo_lim, ID_func4_AI_out_unit});
    });
}

// ---------------------------------------------------------------------------
// method_check_func5_AI_alarm_hys

CDDObject* attr_method_check_func5_AI_alarm_hys(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return describeMethod(calc, context, object, SetterOrder::LabelAccessClass, DD_ACCESS_1, 2, "");
}

int32_t body_method_check_func5_AI_alarm_hys(CAttributeCalculation& calc, int32_t context, CDDObject* method,
                                             int32_t runArgument, bool noAbort, IHostContext* host) {
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        checkAlarmHysteresis(
            run, {ID_func5_AI_alarm_hys, ID_func5_AI_hi_hi_lim, ID_func5_AI_lo_lo_lim, ID_func5_AI_out_unit});
    });
}

// ---------------------------------------------------------------------------
// method_check_func6_AI_alarm_hys

CDDObject* attr_method_check_func6_AI_alarm_hys(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return describeMethod(calc, context, object, SetterOrder::LabelAccessClass, DD_ACCESS_1, 2, "");
}

int32_t body_method_check_func6_AI_alarm_hys(CAttributeCalculation& calc, int32_t context, CDDObject* method,
                                             int32_t runArgument, bool noAbort, IHostContext* host) {
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        checkAlarmHysteresis(
            run, {ID_func6_AI_alarm_hys, ID_func6_AI_hi_hi_lim, ID_func6_AI_lo_lo_lim, ID_func6_AI_out_unit});
    });
}

// ---------------------------------------------------------------------------
// method_check_func7_AI_alarm_hys

CDDObject* attr_method_check_func7_AI_alarm_hys(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return describeMethod(calc, context, object, SetterOrder::LabelAccessClass, DD_ACCESS_1, 2, "");
}

int32_t body_method_check_func7_AI_alarm_hys(CAttributeCalculation& calc, int32_t context, CDDObject* method,
                                             int32_t runArgument, bool noAbort, IHostContext* host) {
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        checkAlarmHysteresis(
            run, {ID_func7_AI_alarm_hys, ID_func7_AI_hi_hi_lim, ID_func7_AI_lo_lo_lim, ID_func7_AI_out_unit});
    });
}

// ---------------------------------------------------------------------------
// method_check_func8_AI_alarm_hys

CDDObject* attr_method_check_func8_AI_alarm_hys(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return describeMethod(calc, context, object, SetterOrder::LabelAccessClass, DD_ACCESS_1, 2, "");
}

int32_t body_method_check_func8_AI_alarm_hys(CAttributeCalculation& calc, int32_t context, CDDObject* method,
                                             int32_t runArgument, bool noAbort, IHostContext* host) {
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        // The last of the eight blocks, with the same field order as all the others.
        checkAlarmHysteresis(
            run, {ID_func8_AI_alarm_hys, ID_func8_AI_hi_hi_lim, ID_func8_AI_lo_lo_lim, ID_func8_AI_out_unit});
    });
}
