// The block's three collections, its main values under the totalizer's
// label, the current alarm summary, and the values the alarm overview shows,
// each under a text of its own; and the unit relation, which has the host
// read the values again when the totalizer's unit changes.
#include "items/common/BlockHeaderTexts.h"
#include "items/totalizer/Functions.h"
#include "items/totalizer/Rows.h"

namespace {

using I = CTotalizerItems;

// The total by its role: the blank collection's member.
constexpr const char* kOutputValueText =
    "Output Value  |de|Ausgangswert  |fr|Valeur de sortie  |it|Valore di uscita  |es|Valor de salida";

// The current alarm summary by its role: the short collection's member.
constexpr const char* kAlarmSummaryText =
    "Alarm Summary  |de|Summenalarm  |fr|Alarme groupée  |it|Allarme cumulativo  |es|Alarma agrupada";

const CTotalizerCollectionRow kCollections[] = {
    {&I::func,
     {{"actual_mode", &I::func_TOT_actual_mode, kTotalizerLabel},
      {"out", &I::func_TOT_total_value, kTotalizerLabel}}},
    {&I::func_short, {{"alarm_sum", &I::func_TOT_current_state_alarm_sum, kAlarmSummaryText}}},
    // The states and values run from the lowest limit up; the overview finds
    // them by name.
    {&I::func_blank,
     {{"actual_mode", &I::func_TOT_actual_mode, kActualModeLabel},
      {"out", &I::func_TOT_total_value, kOutputValueText},
      {"lo_lo_alm_state", &I::func_TOT_lo_lo_alm_state,
       "Status Lower Limit Alarm  |de|Status Unterer Alarmgrenzwert  |fr|Etat Limite d'alarme inférieure  "
       "|it|Stato Valore limite inferiore allarme  |es|Status Valor límite inferior de la alarma"},
      {"lo_alm_state", &I::func_TOT_lo_alm_state,
       "Status Lower Limit Warning  |de|Status Unterer Warngrenzwert  |fr|Etat Limite d'avertissement inférieure  "
       "|it|Stato Valore limite inferiore avviso  |es|Status Valor límite inferior de advertencia"},
      {"hi_alm_state", &I::func_TOT_hi_alm_state,
       "Status Upper Limit Warning  |de|Status Oberer Warngrenzwert  |fr|Etat Limite d'avertissement supérieure  "
       "|it|Stato Valore limite superiore avviso  |es|Status Valor límite superior de advertencia"},
      {"hi_hi_alm_state", &I::func_TOT_hi_hi_alm_state,
       "Status Upper Limit Alarm  |de|Status Oberer Alarmgrenzwert  |fr|Etat Limite d'alarme supérieure  "
       "|it|Stato Valore limite superiore allarme  |es|Status Valor límite superior de la alarma"},
      {"lo_lo_alm_value", &I::func_TOT_lo_lo_alm_value,
       "Output Value Lower Alarm  |de|Ausgangswert Alarm Unten  |fr|Valeur de sortie d'alarme inférieure  "
       "|it|Valore di uscita inferiore allarme  |es|Valor de salida inferior de la alarma"},
      {"lo_alm_value", &I::func_TOT_lo_alm_value,
       "Output Value Lower Warning  |de|Ausgangswert Warnung Unten  |fr|Valeur de sortie d'avertissement inférieure  "
       "|it|Valore di uscita inferiore avviso  |es|Valor de salida inferior de advertencia"},
      // Two blanks inside the Italian text, as the device has them.
      {"hi_alm_value", &I::func_TOT_hi_alm_value,
       "Output Value Upper Warning  |de|Ausgangswert Warnung Oben  |fr|Valeur de sortie d'avertissement supérieure  "
       "|it|Valore di uscita superiore  avviso  |es|Valor de salida superior de advertencia"},
      {"hi_hi_alm_value", &I::func_TOT_hi_hi_alm_value,
       "Output Value Upper Alarm  |de|Ausgangswert Alarm Oben  |fr|Valeur de sortie d'alarme supérieure  "
       "|it|Valore di uscita superiore allarme  |es|Valor de salida superior de la alarma"}}},
};

// Everything the totalizer's unit scales: the total, the preset, the limits
// from the lowest up, and the hysteresis.
const CTotalizerUnitRow kUnitRelations[] = {
    {&I::func_tot_unit_relation, &I::func_TOT_unit_tot,
     {&I::func_TOT_total_value, &I::func_TOT_preset_tot, &I::func_TOT_lo_lo_lim, &I::func_TOT_lo_lim,
      &I::func_TOT_hi_lim, &I::func_TOT_hi_hi_lim, &I::func_TOT_alarm_hys}},
};

}  // namespace

void registerTotalizerCollectionRows(CFunctionTables& tables, const CTotalizerBlock& block) {
    registerSlotRows(tables, block, kCollections);
    registerSlotRows(tables, block, kUnitRelations);
}
