// The alarm hysteresis and the four limits of the total, in the totalizer's
// unit through the block's unit relation. A limit is shown in fixed-point
// notation while its own value fits in nine digits, in significant digits
// beyond, so that an unset limit (its default) stays readable.
#include <cstdint>

#include "items/common/Attributes.h"
#include "items/totalizer/Functions.h"

namespace {

// The limits' defaults lie beyond every total: no alarm or warning until the
// user sets one.
constexpr double kUpperLimitDefault = 3.4e38;
constexpr double kLowerLimitDefault = -3.4e38;

// The hysteresis starts at one unit; the default is an integer although the
// value is a float.
constexpr int32_t kHysteresisDefault = 1;

// Beyond these bounds (the bounds themselves excluded) a limit is shown in
// significant digits.
constexpr int32_t kFixedPointLargest = 999999999;
constexpr int32_t kFixedPointSmallest = -999999999;
constexpr const char* kFixedPointFormat = ".2f";
constexpr const char* kSignificantFormat = ".2g";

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

// A limit: "%G" first, then the format its own current value asks for; the
// value is asked again for the lower bound. The edit format stays "%G".
CDDObject* limit(CAttributeCalculation& calc, int32_t context, CDDObject* object, int32_t self, const char* label,
                 const char* help, double byDefault) {
    CVariableAttributes v(calc, context, object);
    v.label(label).help(help).classFlags({14})
        .floatType(kNoRange).defaultValue(byDefault);
    const bool large = v.value(self) > CDDCommonVariant(kFixedPointLargest) ||
                       v.value(self) < CDDCommonVariant(kFixedPointSmallest);
    return v.displayFormat(large ? kSignificantFormat : kFixedPointFormat)
        .readWrite()
        .done();
}

}  // namespace

CDDObject* attr_func_TOT_alarm_hys(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                   CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return v.label(kHysteresisLabel).help(kHysteresisHelp).classFlags({14})
        .floatType(kNoRange).defaultValue(kHysteresisDefault)
        .displayFormat(kFixedPointFormat)
        .readWrite()
        .done();
}

CDDObject* attr_func_TOT_hi_hi_lim(const CTotalizerBlock& block, CAttributeCalculation& calc, int32_t context,
                                   CDDObject* object) {
    return limit(calc, context, object, block.items.func_TOT_hi_hi_lim, kUpperAlarmLabel, kUpperAlarmHelp,
                 kUpperLimitDefault);
}

CDDObject* attr_func_TOT_hi_lim(const CTotalizerBlock& block, CAttributeCalculation& calc, int32_t context,
                                CDDObject* object) {
    return limit(calc, context, object, block.items.func_TOT_hi_lim, kUpperWarningLabel, kUpperWarningHelp,
                 kUpperLimitDefault);
}

CDDObject* attr_func_TOT_lo_lim(const CTotalizerBlock& block, CAttributeCalculation& calc, int32_t context,
                                CDDObject* object) {
    return limit(calc, context, object, block.items.func_TOT_lo_lim, kLowerWarningLabel, kLowerWarningHelp,
                 kLowerLimitDefault);
}

CDDObject* attr_func_TOT_lo_lo_lim(const CTotalizerBlock& block, CAttributeCalculation& calc, int32_t context,
                                   CDDObject* object) {
    return limit(calc, context, object, block.items.func_TOT_lo_lo_lim, kLowerAlarmLabel, kLowerAlarmHelp,
                 kLowerLimitDefault);
}
