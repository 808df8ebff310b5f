// The block's three collections, its main values under the totalizer's
// label, the current alarm summary, and the values the alarm overview shows,
// each under a text of its own; and the unit relation, which has the host
// read the values again when the totalizer's unit changes.
#include "items/common/BlockHeaderTexts.h"
#include "items/common/BlockMenuTexts.h"
#include "items/totalizer/Functions.h"
#include "items/totalizer/Rows.h"

namespace {

using I = CTotalizerItems;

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
      {"lo_lo_alm_state", &I::func_TOT_lo_lo_alm_state, kLowerLimitAlarmStateText},
      {"lo_alm_state", &I::func_TOT_lo_alm_state, kLowerLimitWarningStateText},
      {"hi_alm_state", &I::func_TOT_hi_alm_state, kUpperLimitWarningStateText},
      {"hi_hi_alm_state", &I::func_TOT_hi_hi_alm_state, kUpperLimitAlarmStateText},
      {"lo_lo_alm_value", &I::func_TOT_lo_lo_alm_value, kLowerLimitAlarmValueText},
      {"lo_alm_value", &I::func_TOT_lo_alm_value, kLowerLimitWarningValueText},
      {"hi_alm_value", &I::func_TOT_hi_alm_value, kUpperLimitWarningValueText},
      {"hi_hi_alm_value", &I::func_TOT_hi_hi_alm_value, kUpperLimitAlarmValueText}}},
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
