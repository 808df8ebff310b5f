// The totalizer's menus: the diagnosis page, the alarm windows and pages, the
// reset dialog, the display page with its groups, the two simulation trees
// and the parameter tabs. None depends on a current value; the alarm overview
// and, in the totalizers that show it, the output display group take items
// from the block's collections by member name.
#include "items/common/BlockMenuTexts.h"
#include "items/common/LimitTexts.h"
#include "items/common/Structures.h"
#include "items/totalizer/Functions.h"
#include "items/totalizer/Rows.h"

namespace {

using I = CTotalizerItems;

constexpr const char* kTotalizerValueLabel =
    "Totalizer Value  |de|Zählwerkausgang  |fr|Sortie compteur  |it|Uscita contatore  |es|Salida totalizador";
constexpr const char* kSimulationTotalizerLabel =
    "Simulation (Totalizer)  |de|Simulation (Zählwerk)  |fr|Simulation (Compteur)  |it|Simulazione (contatore)  "
    "|es|Simulación (Totalizador)";

// Each alarm limit's page: the record's fields around the limit itself; the
// time stamp is not shown.
#define ALARM_PAGE(alarm, limit, label)                                                                        \
    {&I::Page_alarm_##alarm##_func,                                                                            \
     DD_ACCESS_1,                                                                                              \
     AccessStep::First,                                                                                        \
     label,                                                                                                    \
     nullptr,                                                                                                  \
     {&I::func_TOT_##alarm##_unacknowledged, &I::func_TOT_##alarm##_state, &I::func_TOT_##alarm##_subcode,   \
      qualified(&I::func_TOT_##limit), &I::func_TOT_##alarm##_value}}

// The two alarm windows: the overview and the summary before the limits' pages.
#define ALARM_WINDOW(window)                                                                                   \
    {&I::window, DD_ACCESS_1, AccessStep::First, kTotalizerLabel, nullptr,                                    \
     {&I::Page_alarm_overview_func, &I::Page_alarm_sum_func, &I::Page_alarm_hi_hi_alm_func,                    \
      &I::Page_alarm_hi_alm_func, &I::Page_alarm_lo_alm_func, &I::Page_alarm_lo_lo_alm_func}}

const CTotalizerMenuRow kMenus[] = {
    {&I::Val_func_out_display, DD_ACCESS_1, AccessStep::First, kTotalizerLabel, nullptr, {&I::func_TOT_total_value}},

    ALARM_WINDOW(OnlineWindow_S_alarm_func),
    ALARM_WINDOW(OnlineWindow_M_alarm_func),

    // The limits from the upper alarm down, then the blank collection's
    // alarm states and alarm values in the same order, with the members' texts.
    {&I::Page_alarm_overview_func,
     DD_ACCESS_1,
     AccessStep::First,
     kOverviewLabel,
     nullptr,
     {qualified(&I::func_TOT_hi_hi_lim), qualified(&I::func_TOT_hi_lim), qualified(&I::func_TOT_lo_lim),
      qualified(&I::func_TOT_lo_lo_lim), member(&I::func_blank, "hi_hi_alm_state"),
      member(&I::func_blank, "hi_alm_state"), member(&I::func_blank, "lo_alm_state"),
      member(&I::func_blank, "lo_lo_alm_state"), member(&I::func_blank, "hi_hi_alm_value"),
      member(&I::func_blank, "hi_alm_value"), member(&I::func_blank, "lo_alm_value"),
      member(&I::func_blank, "lo_lo_alm_value")}},

    ALARM_PAGE(hi_hi_alm, hi_hi_lim, kUpperLimitAlarmLabel),
    ALARM_PAGE(hi_alm, hi_lim, kUpperLimitWarningLabel),
    ALARM_PAGE(lo_alm, lo_lim, kLowerLimitWarningLabel),
    ALARM_PAGE(lo_lo_alm, lo_lo_lim, kLowerLimitAlarmLabel),

    {&I::Page_alarm_sum_func,
     DD_ACCESS_1,
     AccessStep::First,
     kAlarmSummaryText,
     nullptr,
     {&I::func_TOT_current_state_alarm_sum, &I::func_TOT_unacknowledged_state_alarm_sum,
      &I::func_TOT_unreported_state_alarm_sum, &I::func_TOT_disabled_state_alarm_sum}},

    // The total with its status, the preset value, the totalizing mode and the
    // channel, then the methods that reset and preset the total; only the
    // preset value and the methods are not qualified.
    {&I::Page_reset_func,
     DD_ACCESS_1,
     AccessStep::First,
     kTotalizerLabel,
     nullptr,
     {qualified(&I::func_TOT_total_value), &I::func_TOT_preset_tot, qualified(&I::func_TOT_total_status_quality),
      qualified(&I::func_TOT_total_status_limit), qualified(&I::func_TOT_mode_tot), qualified(&I::func_TOT_channel),
      &I::func_reset_totalizer, &I::func_preset_totalizer}},

    {&I::Page_display_func,
     DD_ACCESS_0,
     AccessStep::Last,
     kTotalizerLabel,
     nullptr,
     {&I::Val_display_func, &I::Group_display_func_out, &I::Group_display_func_in}},
    {&I::Group_display_func,
     DD_ACCESS_1,
     AccessStep::First,
     kTotalizerLabel,
     nullptr,
     {&I::Val_display_func, qualified(&I::func_TOT_total_status_quality), qualified(&I::func_TOT_total_status_limit)}},
    {&I::Val_display_func, DD_ACCESS_0, AccessStep::Last, kTotalizerValueLabel, nullptr, {&I::func_TOT_total_value}},
    {&I::Group_display_func_in, DD_ACCESS_0, AccessStep::Last, kInputLabel, nullptr, {qualified(&I::func_TOT_channel)}},

    {&I::Page_simulation_output_func,
     DD_ACCESS_1,
     AccessStep::First,
     kSimulationOutputLabel,
     nullptr,
     {&I::func_TOT_target_mode, &I::func_TOT_actual_mode, &I::Group_simulate_output_func}},
    {&I::Group_simulate_output_func,
     DD_ACCESS_1,
     AccessStep::First,
     kOutputValueText,
     nullptr,
     {&I::func_TOT_total_value, &I::func_TOT_total_status_quality, &I::func_TOT_total_status_limit}},

    // The standard tab lists the preset value; the maintenance tab leaves it
    // out and qualifies the channel, unit and totalizer modes.
    {&I::Tab_s_func,
     DD_ACCESS_1,
     AccessStep::First,
     kTotalizerLabel,
     nullptr,
     {&I::func_TOT_st_rev, &I::func_TOT_channel, &I::func_TOT_unit_tot, &I::func_TOT_mode_tot, &I::func_TOT_preset_tot,
      &I::func_TOT_fail_tot, &I::Tab_s_func_tot_batch_info, &I::Tab_s_func_tot_limits}},
    {&I::Tab_m_func,
     DD_ACCESS_1,
     AccessStep::First,
     kTotalizerLabel,
     nullptr,
     {&I::func_TOT_st_rev, qualified(&I::func_TOT_channel), qualified(&I::func_TOT_unit_tot),
      qualified(&I::func_TOT_mode_tot), qualified(&I::func_TOT_fail_tot), &I::Tab_s_func_tot_batch_info,
      &I::Tab_s_func_tot_limits}},
    {&I::Tab_s_func_tot_batch_info,
     DD_ACCESS_1,
     AccessStep::First,
     kBatchInformationLabel,
     nullptr,
     {&I::func_TOT_batch_id, &I::func_TOT_batch_unit, &I::func_TOT_batch_operation, &I::func_TOT_batch_phase}},
    // The limits from the lower alarm up, then the hysteresis.
    {&I::Tab_s_func_tot_limits,
     DD_ACCESS_1,
     AccessStep::First,
     kOutputLimitsLabel,
     nullptr,
     {&I::func_TOT_lo_lo_lim, &I::func_TOT_lo_lim, &I::func_TOT_hi_lim, &I::func_TOT_hi_hi_lim,
      &I::func_TOT_alarm_hys}},

    // The totalizer's own simulation tree, reached through its dialog alone.
    {&I::OnlineDialog_simulation_func_TOT,
     DD_ACCESS_1,
     AccessStep::First,
     kSimulationTotalizerLabel,
     nullptr,
     {&I::Page_simulation_output_func_TOT}},
    {&I::Page_simulation_output_func_TOT,
     DD_ACCESS_1,
     AccessStep::First,
     kSimulationTotalizerLabel,
     nullptr,
     {&I::func_TOT_target_mode, &I::func_TOT_actual_mode, &I::Group_simulate_output_func_TOT}},
    {&I::Group_simulate_output_func_TOT,
     DD_ACCESS_1,
     AccessStep::First,
     kOutputValueText,
     nullptr,
     {&I::func_TOT_total_value, &I::func_TOT_total_status_quality, &I::func_TOT_total_status_limit}},
};

#undef ALARM_WINDOW
#undef ALARM_PAGE

// A menu whose access differs between totalizers: an access of 1 is put
// before the label, one of 0 after the items.
void accessBeforeLabel(CMenuAttributes& m, enumDDAccessType access) {
    if (access == DD_ACCESS_1) m.access(access);
}
void accessAfterItems(CMenuAttributes& m, enumDDAccessType access) {
    if (access != DD_ACCESS_1) m.access(access);
}

}  // namespace

void registerTotalizerMenuRows(CFunctionTables& tables, const CTotalizerBlock& block) {
    registerSlotRows(tables, block, kMenus);
}

// The diagnosis page: the block header's identity, the static revision and
// the actual mode.
CDDObject* attr_Page_diagnosis_func(const CTotalizerBlock& block, CAttributeCalculation& calc, int32_t context,
                                    CDDObject* object) {
    const CTotalizerItems& i = block.items;
    const enumDDAccessType access = block.views.diagnosisPageAccess;
    CMenuAttributes m(calc, context, object);
    accessBeforeLabel(m, access);
    m.label(block.totalizerLabel).items();
    m.items({i.func_TOT_blk_object, i.func_TOT_blk_parent_class, i.func_TOT_blk_class, i.func_TOT_blk_dd_reference,
             i.func_TOT_blk_dd_rev, i.func_TOT_blk_profile, i.func_TOT_blk_profile_rev, i.func_TOT_st_rev,
             i.func_TOT_actual_mode});
    accessAfterItems(m, access);
    return m.done();
}

// The reset dialog: the reset page alone, under the totalizer's own label.
CDDObject* attr_OnlineDialog_reset_func(const CTotalizerBlock& block, CAttributeCalculation& calc, int32_t context,
                                        CDDObject* object) {
    return CMenuAttributes(calc, context, object)
        .access(DD_ACCESS_1)
        .label(block.views.resetDialogLabel)
        .items()
        .item(block.items.Page_reset_func)
        .done();
}

// The output display group: the actual mode and the total's status, and in
// the totalizers that show it the current alarm summary, taken from the short
// collection with the member's texts.
CDDObject* attr_Group_display_func_out(const CTotalizerBlock& block, CAttributeCalculation& calc, int32_t context,
                                       CDDObject* object) {
    const CTotalizerItems& i = block.items;
    CMenuAttributes m(calc, context, object);
    m.label(kOutputLabel).items();
    m.items({i.func_TOT_actual_mode, qualified(i.func_TOT_total_status_quality),
             qualified(i.func_TOT_total_status_limit)});
    if (block.views.outputGroupShowsAlarmSum) m.item(member(i.func_short, "alarm_sum"));
    return m.access(DD_ACCESS_0).done();
}

// The simulation dialog: the two modes and the total with its status, listed
// directly.
CDDObject* attr_OnlineDialog_simulation_func(const CTotalizerBlock& block, CAttributeCalculation& calc,
                                             int32_t context, CDDObject* object) {
    const CTotalizerItems& i = block.items;
    const enumDDAccessType access = block.views.simulationDialogAccess;
    CMenuAttributes m(calc, context, object);
    accessBeforeLabel(m, access);
    m.label(block.totalizerLabel).items();
    m.items({i.func_TOT_target_mode, i.func_TOT_actual_mode, i.func_TOT_total_value, i.func_TOT_total_status_quality,
             i.func_TOT_total_status_limit});
    accessAfterItems(m, access);
    return m.done();
}
