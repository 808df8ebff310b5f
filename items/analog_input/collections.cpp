// The block's three collections: its main values under the block's short
// label, the current alarm summary, and the values the alarm overview shows,
// each under a text of its own.
#include "items/analog_input/Functions.h"
#include "items/analog_input/Rows.h"
#include "items/common/BlockHeaderTexts.h"
#include "items/common/BlockMenuTexts.h"
#include "items/common/DeviceMenuTexts.h"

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
       kSimulationLabel},
      {"out", &I::func_AI_out_value, kOutputValueText},
      {"lo_lo_alm_state", &I::func_AI_lo_lo_alm_state, kLowerLimitAlarmStateText},
      {"lo_alm_state", &I::func_AI_lo_alm_state, kLowerLimitWarningStateText},
      {"hi_alm_state", &I::func_AI_hi_alm_state, kUpperLimitWarningStateText},
      {"hi_hi_alm_state", &I::func_AI_hi_hi_alm_state, kUpperLimitAlarmStateText},
      {"lo_lo_alm_value", &I::func_AI_lo_lo_alm_value, kLowerLimitAlarmValueText},
      {"lo_alm_value", &I::func_AI_lo_alm_value, kLowerLimitWarningValueText},
      {"hi_alm_value", &I::func_AI_hi_alm_value, kUpperLimitWarningValueText},
      {"hi_hi_alm_value", &I::func_AI_hi_hi_alm_value, kUpperLimitAlarmValueText}}},
};

}  // namespace

void registerAnalogInputCollectionRows(CFunctionTables& tables, const CAnalogInputBlock& block) {
    registerSlotRows(tables, block, kCollections);
}
