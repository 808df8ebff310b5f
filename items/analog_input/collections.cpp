// The block's three collections: its main values under the block's short
// label, the current alarm summary, and the values the alarm overview shows,
// each under a text of its own.
#include "items/analog_input/Functions.h"
#include "items/analog_input/Rows.h"
#include "items/analog_input/texts.h"
#include "items/common/BlockHeaderTexts.h"

namespace {

using I = CAnalogInputItems;

const CAnalogInputCollectionRow kCollections[] = {
    {&I::func,
     {{"actual_mode", &I::func_AI_actual_mode, kChannelLabel},
      {"simulation_enabled", &I::func_AI_simulation_enabled, kChannelLabel},
      {"out", &I::func_AI_out_value, kChannelLabel},
      {"simulate_value", &I::func_AI_simulate_value, kChannelLabel}}},
    {&I::func_short, {{"alarm_sum", &I::func_AI_current_state_alarm_sum, kAlarmSummaryText}}},
    // The states and values run from the lowest limit up; the overview finds
    // them by name.
    {&I::func_blank,
     {{"actual_mode", &I::func_AI_actual_mode, kActualModeLabel},
      {"simulation_enabled", &I::func_AI_simulation_enabled,
       "Simulation  |de|Simulation  |fr|Simulation  |it|Simulazione  |es|Simulación"},
      {"out", &I::func_AI_out_value, kOutputValueText},
      {"lo_lo_alm_state", &I::func_AI_lo_lo_alm_state,
       "Status Lower Limit Alarm  |de|Status Unterer Alarmgrenzwert  |fr|Etat Limite d'alarme inférieure  "
       "|it|Stato Valore limite inferiore allarme  |es|Status Valor límite inferior de la alarma"},
      {"lo_alm_state", &I::func_AI_lo_alm_state,
       "Status Lower Limit Warning  |de|Status Unterer Warngrenzwert  |fr|Etat Limite d'avertissement inférieure  "
       "|it|Stato Valore limite inferiore avviso  |es|Status Valor límite inferior de advertencia"},
      {"hi_alm_state", &I::func_AI_hi_alm_state,
       "Status Upper Limit Warning  |de|Status Oberer Warngrenzwert  |fr|Etat Limite d'avertissement supérieure  "
       "|it|Stato Valore limite superiore avviso  |es|Status Valor límite superior de advertencia"},
      {"hi_hi_alm_state", &I::func_AI_hi_hi_alm_state,
       "Status Upper Limit Alarm  |de|Status Oberer Alarmgrenzwert  |fr|Etat Limite d'alarme supérieure  "
       "|it|Stato Valore limite superiore allarme  |es|Status Valor límite superior de la alarma"},
      {"lo_lo_alm_value", &I::func_AI_lo_lo_alm_value,
       "Output Value Lower Alarm  |de|Ausgangswert Alarm Unten  |fr|Valeur de sortie d'alarme inférieure  "
       "|it|Valore di uscita inferiore allarme  |es|Valor de salida inferior de la alarma"},
      {"lo_alm_value", &I::func_AI_lo_alm_value,
       "Output Value Lower Warning  |de|Ausgangswert Warnung Unten  |fr|Valeur de sortie d'avertissement inférieure  "
       "|it|Valore di uscita inferiore avviso  |es|Valor de salida inferior de advertencia"},
      // Two blanks inside the Italian text, as the device has them.
      {"hi_alm_value", &I::func_AI_hi_alm_value,
       "Output Value Upper Warning  |de|Ausgangswert Warnung Oben  |fr|Valeur de sortie d'avertissement supérieure  "
       "|it|Valore di uscita superiore  avviso  |es|Valor de salida superior de advertencia"},
      {"hi_hi_alm_value", &I::func_AI_hi_hi_alm_value,
       "Output Value Upper Alarm  |de|Ausgangswert Alarm Oben  |fr|Valeur de sortie d'alarme supérieure  "
       "|it|Valore di uscita superiore allarme  |es|Valor de salida superior de la alarma"}}},
};

}  // namespace

void registerAnalogInputCollectionRows(CFunctionTables& tables, const CAnalogInputBlock& block) {
    registerSlotRows(tables, block, kCollections);
}
