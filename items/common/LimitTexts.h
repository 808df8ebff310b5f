// Texts of a function block's four limits, word for word the same in the
// analog-input blocks and the totalizers.
#pragma once

// The four limits, as the alarm sums' bits and the alarm records' states name
// them (three blanks before the Spanish part).
inline constexpr const char* kUpperLimitAlarmText =
    "Upper Limit Alarm  |de|Oberer Alarmgrenzwert  |fr|Limite d'alarme supérieure  "
    "|it|Valore limite superiore allarme   |es|Valor límite superior de la alarma";
inline constexpr const char* kUpperLimitWarningText =
    "Upper Limit Warning  |de|Oberer Warngrenzwert  |fr|Limite d'avertissement supérieure  "
    "|it|Valore limite superiore avviso   |es|Valor límite superior de advertencia";
inline constexpr const char* kLowerLimitAlarmText =
    "Lower Limit Alarm  |de|Unterer Alarmgrenzwert  |fr|Limite d'alarme inférieure  "
    "|it|Valore limite inferiore allarme   |es|Valor límite inferior de la alarma";
inline constexpr const char* kLowerLimitWarningText =
    "Lower Limit Warning  |de|Unterer Warngrenzwert  |fr|Limite d'avertissement inférieure  "
    "|it|Valore limite inferiore avviso   |es|Valor límite inferior de advertencia";
