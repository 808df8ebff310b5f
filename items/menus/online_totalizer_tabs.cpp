// The totalizers' tabs of the online profile tree, written once for all three:
// a main tab and its batch-information and output-limits tabs.
#include "items/common/BlockMenuTexts.h"
#include "items/menus/Functions.h"
#include "items/totalizer/Rows.h"

namespace {

using I = CTotalizerItems;

// Every tab puts its label, its items and then its access 0; none has a help.
const CTotalizerMenuRow kTabs[] = {
    {&I::Tab_s_func_Online,
     DD_ACCESS_0,
     AccessStep::Last,
     kTotalizerLabel,
     nullptr,
     {&I::func_TOT_st_rev, &I::func_TOT_channel, &I::func_TOT_unit_tot, &I::func_TOT_mode_tot, &I::func_TOT_preset_tot,
      &I::func_TOT_fail_tot, &I::Tab_s_func_tot_batch_info_Online, &I::Tab_s_func_tot_limits_Online}},
    {&I::Tab_s_func_tot_batch_info_Online,
     DD_ACCESS_0,
     AccessStep::Last,
     kBatchInformationLabel,
     nullptr,
     {&I::func_TOT_batch_id, &I::func_TOT_batch_unit, &I::func_TOT_batch_operation, &I::func_TOT_batch_phase}},
    {&I::Tab_s_func_tot_limits_Online,
     DD_ACCESS_0,
     AccessStep::Last,
     kOutputLimitsLabel,
     nullptr,
     {&I::func_TOT_lo_lo_lim, &I::func_TOT_lo_lim, &I::func_TOT_hi_lim, &I::func_TOT_hi_hi_lim,
      &I::func_TOT_alarm_hys}},
};

}  // namespace

void registerOnlineTotalizerTabRows(CFunctionTables& tables) {
    for (int32_t i = 0; i < kTotalizerBlockCount; ++i) registerSlotRows(tables, *kTotalizerBlocks[i], kTabs);
}
