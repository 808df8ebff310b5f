// The alarm hysteresis and the four limits of the OUT value, in the OUT
// scale's unit. Each is shown by its own magnitude, and an edit of any of them
// has the block check the hysteresis against the alarm limits.
#include "items/analog_input/Functions.h"
#include "items/analog_input/display_format.h"

namespace {

// The limits' defaults lie beyond every value the block puts out: no alarm or
// warning until the user sets one.
constexpr double kUpperLimitDefault = 3.4e38;
constexpr double kLowerLimitDefault = -3.4e38;

constexpr const char* kHysteresisLabel =
    "Limit Hysteresis  "
    "|de|Grenzwert-Hysterese  "
    "|fr|Valeur limite de l'hystérèse   "
    "|it|Isteresi valore limite  "
    "|es|Valor límite de la histéresis";

constexpr const char* kHysteresisHelp =
    "Hysteresis expressed in the engineering units of the output value   scale. An alarm occurs when a value "
    "exceeds an upper limit. The alarm's   status remains true until the value drops below the limit minus the   "
    "alarm hysteresis. The directions are reversed for low limit detection.   The hysteresis is also used for the "
    "warnings.  "
    "|de|Hysterese in der physikalischen Einheit der Ausgangswert-Skalierung.   Ein Alarm wird beim Überschreiten "
    "des oberen Alarmgrenzwerts erzeugt.   Der Alarm bleibt solange bestehen, bis der Ausgangswert unter die   "
    "Alarmgrenze minus der Hysterese sinkt. Die Hysterese wird bei dem   unteren Alarmgrenzwert addiert. Die "
    "Hysterese wird auch für die Warnungen   verwendet.  "
    "|fr|Hystérèse dans l'unité physique de l'échelle des valeurs de sortie.   Une alarme est générée si la "
    "limite d'alarme supérieure est dépassée.   L'alarme persiste jusqu'à ce que la valeur de sortie descende "
    "sous   la limite d'alarme inférieure de lhystérèse. L'hystérèse est additionnée   à la valeur d'alarme "
    "inférieure. L'hystérèse est également utilisée   pour les avertissements.  "
    "|it|Isteresi espressa nell'unità fisica della scala del valore di uscita.   Al superamento del valore limite "
    "superiore scatta un allarme. L'allarme   permane sino a che il valore di uscita non è sceso sotto al valore   "
    "limite detratta l'isteresi. L'isteresi viene sommata al valore limite   d'allarme inferiore. L'isteresi "
    "viene utilizzata anche per i messaggi   di allarme.  "
    "|es|histéresis representada en unidades técnicas de la escala de valor   de salida. Una alarma se activa al "
    "superarse el valor límite superior   de alarma. Una alarma persiste hasta que el valor inicial desciende   "
    "por debajo del límite de alarma menos la histéresis. La histéresis   se suma al valor límite inferior de "
    "alarma y se utiliza también para   generar advertencias. ";

constexpr const char* kUpperAlarmLabel =
    "Upper Limit Alarm  "
    "|de|Alarmgrenze Oben  "
    "|fr|Limite d'alarme supérieure  "
    "|it|Limite allarme superiore  "
    "|es|Límite superior de alarma";

constexpr const char* kUpperAlarmHelp =
    "The setting for the upper alarm limit in engineering units  "
    "|de|Ausgangswert, ab dem ein oberer Alarm erzeugt wird  "
    "|fr|Valeur de sortie à partir de laquelle une alarme supérieure est générée.  "
    "|it|Valore di uscita a partire dal quale viene generato un allarme superiore  "
    "|es|Valor de salida a partir del cual se genera una alarma superior";

constexpr const char* kUpperWarningLabel =
    "Upper Limit Warning  "
    "|de|Warngrenze Oben  "
    "|fr|Limite d'avertissement supérieure  "
    "|it|Limite di avviso superiore  "
    "|es|Límite superior de advertencia";

constexpr const char* kUpperWarningHelp =
    "The setting for the upper warning limit in engineering units  "
    "|de|Ausgangswert, ab dem eine obere Warnung erzeugt wird  "
    "|fr|Valeur de sortie à partir de laquelle un avertissement supérieur   est généré.  "
    "|it|Valore di uscita a partire dal quale viene generato un avviso superiore  "
    "|es|valor de salida a partir del cual se genera una advertencia superior";

constexpr const char* kLowerWarningLabel =
    "Lower Limit Warning  "
    "|de|Warngrenze Unten  "
    "|fr|Limite d'avertissement inférieure  "
    "|it|Limite di avviso inferiore  "
    "|es|Límite inferior de advertencia";

constexpr const char* kLowerWarningHelp =
    "The setting for the lower warning limit in engineering units  "
    "|de|Ausgangswert, ab dem eine untere Warnung erzeugt wird  "
    "|fr|Valeur de sortie à partir de laquelle un avertissement inférieur   est généré.  "
    "|it|Valore di uscita a partire dal quale viene generato un avviso inferiore  "
    "|es|Valor de salida a partir del cual se genera una advertencia inferior";

constexpr const char* kLowerAlarmLabel =
    "Lower Limit Alarm  "
    "|de|Alarmgrenze Unten  "
    "|fr|Limite d'alarme inférieure  "
    "|it|Limite allarme inferiore  "
    "|es|Límite inferior de alarma";

constexpr const char* kLowerAlarmHelp =
    "The setting for the lower alarm limit in engineering units  "
    "|de|Ausgangswert, ab dem ein unterer Alarm erzeugt wird  "
    "|fr|Valeur de sortie à partir de laquelle une alarme inférieure est générée.  "
    "|it|Valore di uscita a partire dal quale viene generato un allarme inferiore  "
    "|es|Valor de salida a partir del cual se genera una alarma inferior";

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
                 int32_t self, const char* label, const char* help, double byDefault) {
    CVariableAttributes v(calc, context, object);
    v.label(label).help(help).classFlags({14}).floatType(kNoRange).defaultValue(byDefault);
    return finishLimit(block, v, self);
}

}  // namespace

CDDObject* attr_func_AI_alarm_hys(const CAnalogInputBlock& block, CAttributeCalculation& calc, int32_t context,
                                  CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label(kHysteresisLabel).help(kHysteresisHelp).classFlags({14});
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
    return limit(block, calc, context, object, block.items.func_AI_hi_hi_lim, kUpperAlarmLabel, kUpperAlarmHelp,
                 kUpperLimitDefault);
}

CDDObject* attr_func_AI_hi_lim(const CAnalogInputBlock& block, CAttributeCalculation& calc, int32_t context,
                               CDDObject* object) {
    return limit(block, calc, context, object, block.items.func_AI_hi_lim, kUpperWarningLabel, kUpperWarningHelp,
                 kUpperLimitDefault);
}

CDDObject* attr_func_AI_lo_lim(const CAnalogInputBlock& block, CAttributeCalculation& calc, int32_t context,
                               CDDObject* object) {
    return limit(block, calc, context, object, block.items.func_AI_lo_lim, kLowerWarningLabel, kLowerWarningHelp,
                 kLowerLimitDefault);
}

CDDObject* attr_func_AI_lo_lo_lim(const CAnalogInputBlock& block, CAttributeCalculation& calc, int32_t context,
                                  CDDObject* object) {
    return limit(block, calc, context, object, block.items.func_AI_lo_lo_lim, kLowerAlarmLabel, kLowerAlarmHelp,
                 kLowerLimitDefault);
}
