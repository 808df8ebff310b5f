// The block's parameter tabs: the main tab in two forms, each with its
// sub-tabs. The Tab_m_ forms qualify every variable they list except the
// static revision; batch and human interface have one form, shared.
#include "items/analog_input/Functions.h"
#include "items/analog_input/Rows.h"
#include "items/analog_input/texts.h"
#include "items/common/BlockMenuTexts.h"

namespace {

using I = CAnalogInputItems;


// Every tab puts its access first and has no help. The scales list the lower
// value first, the limits run from the lowest up; both main tabs put the
// limits before the fail-safe tab.
const CAnalogInputMenuRow kTabs[] = {
    {&I::Tab_s_func,
     DD_ACCESS_1,
     AccessStep::First,
     kOutLabel,
     nullptr,
     {&I::func_AI_st_rev, &I::func_AI_channel, &I::func_AI_out_unit, &I::func_AI_out_unit_text,
      &I::func_AI_pv_ftime, &I::Tab_s_func_batch, &I::Tab_s_func_pv_range, &I::Tab_s_func_outscale,
      &I::Tab_s_func_limits, &I::Tab_s_func_FSafe, &I::Tab_s_func_interface}},
    {&I::Tab_m_func,
     DD_ACCESS_1,
     AccessStep::First,
     kOutLabel,
     nullptr,
     {&I::func_AI_st_rev, qualified(&I::func_AI_channel), qualified(&I::func_AI_out_unit),
      qualified(&I::func_AI_out_unit_text), qualified(&I::func_AI_pv_ftime), &I::Tab_s_func_batch,
      &I::Tab_m_func_pv_range, &I::Tab_m_func_outscale, &I::Tab_m_func_limits, &I::Tab_m_func_FSafe,
      &I::Tab_s_func_interface}},
    {&I::Tab_s_func_batch,
     DD_ACCESS_1,
     AccessStep::First,
     kBatchInformationLabel,
     nullptr,
     {&I::func_AI_batch_id, &I::func_AI_batch_unit, &I::func_AI_batch_operation, &I::func_AI_batch_phase}},
    {&I::Tab_s_func_pv_range,
     DD_ACCESS_1,
     AccessStep::First,
     kProcessValueScaleLabel,
     nullptr,
     {&I::func_AI_pv_lower_range_value, &I::func_AI_pv_upper_range_value}},
    {&I::Tab_s_func_outscale,
     DD_ACCESS_1,
     AccessStep::First,
     kOutputScaleLabel,
     nullptr,
     {&I::func_AI_out_lower_range_value, &I::func_AI_out_upper_range_value}},
    {&I::Tab_s_func_FSafe,
     DD_ACCESS_1,
     AccessStep::First,
     kFailSafeLabel,
     nullptr,
     {&I::func_AI_FSafeType, &I::func_AI_FSafeValue}},
    {&I::Tab_m_func_pv_range,
     DD_ACCESS_1,
     AccessStep::First,
     kProcessValueScaleLabel,
     nullptr,
     {qualified(&I::func_AI_pv_lower_range_value), qualified(&I::func_AI_pv_upper_range_value)}},
    {&I::Tab_m_func_outscale,
     DD_ACCESS_1,
     AccessStep::First,
     kOutputScaleLabel,
     nullptr,
     {qualified(&I::func_AI_out_lower_range_value), qualified(&I::func_AI_out_upper_range_value)}},
    {&I::Tab_m_func_FSafe,
     DD_ACCESS_1,
     AccessStep::First,
     kFailSafeLabel,
     nullptr,
     {qualified(&I::func_AI_FSafeType), qualified(&I::func_AI_FSafeValue)}},
    {&I::Tab_s_func_limits,
     DD_ACCESS_1,
     AccessStep::First,
     kOutputLimitsLabel,
     nullptr,
     {&I::func_AI_lo_lo_lim, &I::func_AI_lo_lim, &I::func_AI_hi_lim, &I::func_AI_hi_hi_lim, &I::func_AI_alarm_hys}},
    {&I::Tab_m_func_limits,
     DD_ACCESS_1,
     AccessStep::First,
     kOutputLimitsLabel,
     nullptr,
     {qualified(&I::func_AI_lo_lo_lim), qualified(&I::func_AI_lo_lim), qualified(&I::func_AI_hi_lim),
      qualified(&I::func_AI_hi_hi_lim), qualified(&I::func_AI_alarm_hys)}},
    {&I::Tab_s_func_interface,
     DD_ACCESS_1,
     AccessStep::First,
     kHumanInterfaceLabel,
     nullptr,
     {&I::func_AI_out_decimal_point}},
};

}  // namespace

void registerAnalogInputTabRows(CFunctionTables& tables, const CAnalogInputBlock& block) {
    registerSlotRows(tables, block, kTabs);
}
