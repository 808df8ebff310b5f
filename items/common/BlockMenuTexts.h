// Texts of the menus and collections that the analog-input blocks and the
// totalizers word alike.
#pragma once

// The output value by its role: the blank collection's member, and the
// output simulation group and (in the analog inputs) the bar display.
inline constexpr const char* kOutputValueText =
    "Output Value  |de|Ausgangswert  |fr|Valeur de sortie  |it|Valore di uscita  |es|Valor de salida";

// The current alarm summary by its role: the short collection's member and
// the alarm-summary page.
inline constexpr const char* kAlarmSummaryText =
    "Alarm Summary  |de|Summenalarm  |fr|Alarme groupée  |it|Allarme cumulativo  |es|Alarma agrupada";

// The blank collection's alarm states and alarm values, by which the alarm
// overview shows them.
inline constexpr const char* kLowerLimitAlarmStateText =
    "Status Lower Limit Alarm  |de|Status Unterer Alarmgrenzwert  |fr|Etat Limite d'alarme inférieure  "
    "|it|Stato Valore limite inferiore allarme  |es|Status Valor límite inferior de la alarma";
inline constexpr const char* kLowerLimitWarningStateText =
    "Status Lower Limit Warning  |de|Status Unterer Warngrenzwert  |fr|Etat Limite d'avertissement inférieure  "
    "|it|Stato Valore limite inferiore avviso  |es|Status Valor límite inferior de advertencia";
inline constexpr const char* kUpperLimitWarningStateText =
    "Status Upper Limit Warning  |de|Status Oberer Warngrenzwert  |fr|Etat Limite d'avertissement supérieure  "
    "|it|Stato Valore limite superiore avviso  |es|Status Valor límite superior de advertencia";
inline constexpr const char* kUpperLimitAlarmStateText =
    "Status Upper Limit Alarm  |de|Status Oberer Alarmgrenzwert  |fr|Etat Limite d'alarme supérieure  "
    "|it|Stato Valore limite superiore allarme  |es|Status Valor límite superior de la alarma";

inline constexpr const char* kLowerLimitAlarmValueText =
    "Output Value Lower Alarm  |de|Ausgangswert Alarm Unten  |fr|Valeur de sortie d'alarme inférieure  "
    "|it|Valore di uscita inferiore allarme  |es|Valor de salida inferior de la alarma";
inline constexpr const char* kLowerLimitWarningValueText =
    "Output Value Lower Warning  |de|Ausgangswert Warnung Unten  |fr|Valeur de sortie d'avertissement inférieure  "
    "|it|Valore di uscita inferiore avviso  |es|Valor de salida inferior de advertencia";
// Two blanks inside the Italian text, as the device has them.
inline constexpr const char* kUpperLimitWarningValueText =
    "Output Value Upper Warning  |de|Ausgangswert Warnung Oben  |fr|Valeur de sortie d'avertissement supérieure  "
    "|it|Valore di uscita superiore  avviso  |es|Valor de salida superior de advertencia";
inline constexpr const char* kUpperLimitAlarmValueText =
    "Output Value Upper Alarm  |de|Ausgangswert Alarm Oben  |fr|Valeur de sortie d'alarme supérieure  "
    "|it|Valore di uscita superiore allarme  |es|Valor de salida superior de la alarma";

// Menu labels.
inline constexpr const char* kOverviewLabel = "Overview  |de|Übersicht  |fr|Synopsis  |it|Panoramica  |es|Sinopsis";
inline constexpr const char* kInputLabel = "Input  |de|Eingang  |fr|Entrée  |it|Ingresso  |es|Entrada";
inline constexpr const char* kOutputLabel = "Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |es|Salida";
inline constexpr const char* kSimulationOutputLabel =
    "Simulation (Output)  |de|Simulation (Ausgang)  |fr|Simulation (Sortie)  |it|Simulazione (uscita)  "
    "|es|Simulación (salida)";
inline constexpr const char* kBatchInformationLabel =
    "Batch Information  |de|Batch-Information  |fr|Information Batch  |it|Informazione batch  |es|Información batch";
inline constexpr const char* kOutputLimitsLabel =
    "Output Limits  |de|Ausgangsgrenzwerte  |fr|Valeurs de sortie limites  |it|Limiti di uscita  "
    "|es|Límites de salida";
