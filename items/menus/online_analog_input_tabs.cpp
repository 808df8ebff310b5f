// The analog-input blocks' tabs of the online profile tree, written once for
// every block: a main tab and its sub-tabs. Blocks without the online batch
// and fail-safe tabs lack those slots; which form of the main tab a block
// lists is a field of its record.
#include "items/analog_input/Rows.h"
#include "items/analog_input/texts.h"
#include "items/common/BlockMenuTexts.h"
#include "items/menus/Functions.h"

namespace {

using I = CAnalogInputItems;


// Every tab puts its label, its items and then its access 0; none has a help.

// The main tab, in the forms of AnalogInputOnlineMainTab.
const CAnalogInputMenuRow kOwnTabsMainTab = {
    &I::Tab_s_func_Online,
    DD_ACCESS_0,
    AccessStep::Last,
    kOutLabel,
    nullptr,
    {&I::func_AI_st_rev, &I::func_AI_channel, &I::func_AI_out_unit, &I::func_AI_out_unit_text, &I::func_AI_pv_ftime,
     &I::Tab_s_func_batch_Online, &I::Tab_s_func_pv_range_Online, &I::Tab_s_func_outscale_Online,
     &I::Tab_s_func_limits_Online, &I::Tab_s_func_FSafe_Online, &I::Tab_s_func_interface_Online}};
const CAnalogInputMenuRow kWithoutChannelMainTab = {
    &I::Tab_s_func_Online,
    DD_ACCESS_0,
    AccessStep::Last,
    kOutLabel,
    nullptr,
    {&I::func_AI_st_rev, &I::func_AI_pv_ftime, &I::Tab_s_func_pv_range_Online, &I::Tab_s_func_outscale_Online,
     &I::Tab_s_func_limits_Online, &I::Tab_s_func_interface_Online}};
const CAnalogInputMenuRow kOfflineTabsMainTab = {
    &I::Tab_s_func_Online,
    DD_ACCESS_0,
    AccessStep::Last,
    kOutLabel,
    nullptr,
    {&I::func_AI_st_rev, &I::func_AI_channel, &I::func_AI_out_unit, &I::func_AI_out_unit_text, &I::func_AI_pv_ftime,
     &I::Tab_s_func_batch, &I::Tab_s_func_pv_range, &I::Tab_s_func_outscale, &I::Tab_s_func_limits,
     &I::Tab_s_func_FSafe, &I::Tab_s_func_interface}};

// The sub-tabs, alike in every block that has them. The scales list the lower
// value first, the limits run from the lowest up to the hysteresis.
const CAnalogInputMenuRow kSubTabs[] = {
    {&I::Tab_s_func_batch_Online,
     DD_ACCESS_0,
     AccessStep::Last,
     kBatchInformationLabel,
     nullptr,
     {&I::func_AI_batch_id, &I::func_AI_batch_unit, &I::func_AI_batch_operation, &I::func_AI_batch_phase}},
    {&I::Tab_s_func_pv_range_Online,
     DD_ACCESS_0,
     AccessStep::Last,
     kProcessValueScaleLabel,
     nullptr,
     {&I::func_AI_pv_lower_range_value, &I::func_AI_pv_upper_range_value}},
    {&I::Tab_s_func_outscale_Online,
     DD_ACCESS_0,
     AccessStep::Last,
     kOutputScaleLabel,
     nullptr,
     {&I::func_AI_out_lower_range_value, &I::func_AI_out_upper_range_value}},
    {&I::Tab_s_func_limits_Online,
     DD_ACCESS_0,
     AccessStep::Last,
     kOutputLimitsLabel,
     nullptr,
     {&I::func_AI_lo_lo_lim, &I::func_AI_lo_lim, &I::func_AI_hi_lim, &I::func_AI_hi_hi_lim, &I::func_AI_alarm_hys}},
    {&I::Tab_s_func_FSafe_Online,
     DD_ACCESS_0,
     AccessStep::Last,
     kFailSafeLabel,
     nullptr,
     {&I::func_AI_FSafeType, &I::func_AI_FSafeValue}},
    {&I::Tab_s_func_interface_Online,
     DD_ACCESS_0,
     AccessStep::Last,
     kHumanInterfaceLabel,
     nullptr,
     {&I::func_AI_out_decimal_point}},
};

const CAnalogInputMenuRow& mainTabOf(const CAnalogInputBlock& block) {
    switch (block.onlineMainTab) {
        case AnalogInputOnlineMainTab::WithoutChannel: return kWithoutChannelMainTab;
        case AnalogInputOnlineMainTab::OfflineTabs: return kOfflineTabsMainTab;
        case AnalogInputOnlineMainTab::OwnTabs: break;
    }
    return kOwnTabsMainTab;
}

}  // namespace

void registerOnlineAnalogInputTabRows(CFunctionTables& tables) {
    for (int32_t i = 0; i < kAnalogInputBlockCount; ++i) {
        const CAnalogInputBlock& block = *kAnalogInputBlocks[i];
        const CAnalogInputMenuRow& mainTab = mainTabOf(block);
        tables.addAttributes(block.items.*mainTab.id, engineOf(mainTab), &mainTab);
        registerSlotRows(tables, block, kSubTabs);
    }
}
