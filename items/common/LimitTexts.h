// Texts of a function block's alarm hysteresis and four limits, word for
// word the same in the analog-input blocks and the totalizers.
#pragma once

// The four limits, as the alarm sums' bits and the alarm records' states name
// them (three blanks before the Spanish part).
inline constexpr const char* kUpperLimitAlarmText =
    "Upper Limit Alarm  |de|Oberer Alarmgrenzwert  |fr|Limite d'alarme supérieure  "
    "|it|Valore limite superiore allarme   |es|Valor límite superior de la alarma";
// Same layout as the alarm text above: English first and untagged, then the German, French,
// Italian and Spanish parts. The compiler joins the two adjacent literals into one string, so the
// split after the French part adds no character.
inline constexpr const char* kUpperLimitWarningText =
    "Upper Limit Warning  |de|Oberer Warngrenzwert  |fr|Limite d'avertissement supérieure  "
    "|it|Valore limite superiore avviso   |es|Valor límite superior de advertencia";
// Here the lower alarm comes before the lower warning, while the labels and helps below run upper
// alarm, upper warning, lower warning, lower alarm.
inline constexpr const char* kLowerLimitAlarmText =
    "Lower Limit Alarm  |de|Unterer Alarmgrenzwert  |fr|Limite d'alarme inférieure  "
    "|it|Valore limite inferiore allarme   |es|Valor límite inferior de la alarma";
inline constexpr const char* kLowerLimitWarningText =
    "Lower Limit Warning  |de|Unterer Warngrenzwert  |fr|Limite d'avertissement inférieure  "
    "|it|Valore limite inferiore avviso   |es|Valor límite inferior de advertencia";

// The alarm hysteresis and the four limits: labels and helps. The limits'
// labels also name their alarm pages.
inline constexpr const char* kLimitHysteresisLabel =
    "Limit Hysteresis  "
    "|de|Grenzwert-Hysterese  "
    "|fr|Valeur limite de l'hystérèse   "
    "|it|Isteresi valore limite  "
    "|es|Valor límite de la histéresis";

// One help for the hysteresis, which serves both alarms and warnings. As the English part puts it,
// with an upper limit of 100 and a hysteresis of 2, an alarm set above 100 stays until the value
// falls below 98. For a lower limit of 10, it stays until the value rises above 12. The runs of
// three blanks inside sentences belong to the text and go out as they stand.
inline constexpr const char* kLimitHysteresisHelp =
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

// Label of the upper alarm limit, reached through kUpperLimitAlarm. Its German, Italian and
// Spanish parts differ from kUpperLimitAlarmText, so one text cannot be put in place of the other
// without changing what is shown.
inline constexpr const char* kUpperLimitAlarmLabel =
    "Upper Limit Alarm  "
    "|de|Alarmgrenze Oben  "
    "|fr|Limite d'alarme supérieure  "
    "|it|Limite allarme superiore  "
    "|es|Límite superior de alarma";

// Help of kUpperLimitAlarm, whose default of 3.4e38 keeps the limit out of reach until it is set.
// Only the English part speaks of engineering units; the others speak of the output value from
// which the alarm is raised.
inline constexpr const char* kUpperLimitAlarmHelp =
    "The setting for the upper alarm limit in engineering units  "
    "|de|Ausgangswert, ab dem ein oberer Alarm erzeugt wird  "
    "|fr|Valeur de sortie à partir de laquelle une alarme supérieure est générée.  "
    "|it|Valore di uscita a partire dal quale viene generato un allarme superiore  "
    "|es|Valor de salida a partir del cual se genera una alarma superior";

// Label of kUpperLimitWarning; as with the alarm, its German, Italian and Spanish words differ
// from kUpperLimitWarningText.
inline constexpr const char* kUpperLimitWarningLabel =
    "Upper Limit Warning  "
    "|de|Warngrenze Oben  "
    "|fr|Limite d'avertissement supérieure  "
    "|it|Limite di avviso superiore  "
    "|es|Límite superior de advertencia";

// Its French part carries a run of three blanks inside the sentence, as the hysteresis help does;
// the run is passed on unchanged.
inline constexpr const char* kUpperLimitWarningHelp =
    "The setting for the upper warning limit in engineering units  "
    "|de|Ausgangswert, ab dem eine obere Warnung erzeugt wird  "
    "|fr|Valeur de sortie à partir de laquelle un avertissement supérieur   est généré.  "
    "|it|Valore di uscita a partire dal quale viene generato un avviso superiore  "
    "|es|valor de salida a partir del cual se genera una advertencia superior";

// Label of kLowerLimitWarning, whose default of -3.4e38 lies below every output until it is set.
inline constexpr const char* kLowerLimitWarningLabel =
    "Lower Limit Warning  "
    "|de|Warngrenze Unten  "
    "|fr|Limite d'avertissement inférieure  "
    "|it|Limite di avviso inferiore  "
    "|es|Límite inferior de advertencia";

inline constexpr const char* kLowerLimitWarningHelp =
    "The setting for the lower warning limit in engineering units  "
    "|de|Ausgangswert, ab dem eine untere Warnung erzeugt wird  "
    "|fr|Valeur de sortie à partir de laquelle un avertissement inférieur   est généré.  "
    "|it|Valore di uscita a partire dal quale viene generato un avviso inferiore  "
    "|es|Valor de salida a partir del cual se genera una advertencia inferior";

// Label of kLowerLimitAlarm; its German, Italian and Spanish parts differ from
// kLowerLimitAlarmText, as with the other limits.
inline constexpr const char* kLowerLimitAlarmLabel =
    "Lower Limit Alarm  "
    "|de|Alarmgrenze Unten  "
    "|fr|Limite d'alarme inférieure  "
    "|it|Limite allarme inferiore  "
    "|es|Límite inferior de alarma";

// Last of the four limit helps. Each help reaches limitStart through its CLimitTexts entry, which
// sets the label and help before the class, the float type and the default.
inline constexpr const char* kLowerLimitAlarmHelp =
    "The setting for the lower alarm limit in engineering units  "
    "|de|Ausgangswert, ab dem ein unterer Alarm erzeugt wird  "
    "|fr|Valeur de sortie à partir de laquelle une alarme inférieure est générée.  "
    "|it|Valore di uscita a partire dal quale viene generato un allarme inferiore  "
    "|es|Valor de salida a partir del cual se genera una alarma inferior";
