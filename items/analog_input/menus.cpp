// The block's display, diagnosis, alarm and simulation menus. None depends on
// a current value; the alarm overview and the output display group take
// items from the block's collections by member name.
#include "items/analog_input/Functions.h"
#include "items/analog_input/Rows.h"
#include "items/analog_input/texts.h"
#include "items/common/BlockMenuTexts.h"
#include "items/common/LimitTexts.h"
#include "items/common/Structures.h"

namespace {

using I = CAnalogInputItems;

// Each alarm limit's page: the record's fields around the limit itself.
#define ALARM_PAGE(alarm, limit, label)                                                                        \
    {&I::Page_alarm_##alarm##_func,                                                                            \
     DD_ACCESS_0,                                                                                              \
     AccessStep::Last,                                                                                         \
     label,                                                                                                    \
     nullptr,                                                                                                  \
     {&I::func_AI_##alarm##_unacknowledged, &I::func_AI_##alarm##_state, &I::func_AI_##alarm##_subcode,      \
      qualified(&I::func_AI_##limit), &I::func_AI_##alarm##_value}}

// The alarm windows: the overview and the summary before the limits' pages.
#define ALARM_WINDOW(window, access, step)                                                                     \
    {&I::window, access, step, kOutLabel, nullptr,                                                             \
     {&I::Page_alarm_overview_func, &I::Page_alarm_sum_func, &I::Page_alarm_hi_hi_alm_func,                    \
      &I::Page_alarm_hi_alm_func, &I::Page_alarm_lo_alm_func, &I::Page_alarm_lo_lo_alm_func}}

const CAnalogInputMenuRow kMenus[] = {
    {&I::Val_func_out_display, DD_ACCESS_1, AccessStep::First, kChannelLabel, kOutValueHelp, {&I::func_AI_out_value}},
    {&I::BarVal_out_display_func,
     DD_ACCESS_0,
     AccessStep::Last,
     kOutputValueText,
     kOutValueHelp,
     {qualified(&I::func_AI_out_value), qualified(&I::func_AI_out_lower_range_value),
      qualified(&I::func_AI_out_upper_range_value)}},

    ALARM_WINDOW(OnlineWindow_S_alarm_func, DD_ACCESS_0, AccessStep::Last),
    ALARM_WINDOW(OnlineWindow_M_alarm_func, DD_ACCESS_1, AccessStep::First),

    // Three columns, limit, state and alarm value, each from the upper alarm
    // down; the states and values are the blank collection's members, with
    // the members' texts.
    {&I::Page_alarm_overview_func,
     DD_ACCESS_0,
     AccessStep::Last,
     kOverviewLabel,
     "Column 1: limit, column 2: state, column 3: alarm value  "
     "|de|Spalte 1: Grenzwert, Spalte 2: Zustand, Spalte 3: Alarmwert  "
     "|fr|Colonne 1 : Valeur limite, Colonne 2 : Etat, Colonne 3 : Valeur de l'alarme  "
     "|it|Colonna 1: Valore limite, colonna 2: stato, colonna 3: valore di allarme  "
     "|es|Columna 1: límite, Columna 2: estado, Columna 3: valor alarma",
     {qualified(&I::func_AI_hi_hi_lim), qualified(&I::func_AI_hi_lim), qualified(&I::func_AI_lo_lim),
      qualified(&I::func_AI_lo_lo_lim), member(&I::func_blank, "hi_hi_alm_state"),
      member(&I::func_blank, "hi_alm_state"), member(&I::func_blank, "lo_alm_state"),
      member(&I::func_blank, "lo_lo_alm_state"), member(&I::func_blank, "hi_hi_alm_value"),
      member(&I::func_blank, "hi_alm_value"), member(&I::func_blank, "lo_alm_value"),
      member(&I::func_blank, "lo_lo_alm_value")}},

    ALARM_PAGE(hi_hi_alm, hi_hi_lim, kUpperLimitAlarmLabel),
    ALARM_PAGE(hi_alm, hi_lim, kUpperLimitWarningLabel),
    ALARM_PAGE(lo_alm, lo_lim, kLowerLimitWarningLabel),
    ALARM_PAGE(lo_lo_alm, lo_lo_lim, kLowerLimitAlarmLabel),

    {&I::Page_alarm_sum_func,
     DD_ACCESS_0,
     AccessStep::Last,
     kAlarmSummaryText,
     nullptr,
     {&I::func_AI_current_state_alarm_sum, &I::func_AI_unacknowledged_state_alarm_sum,
      &I::func_AI_unreported_state_alarm_sum, &I::func_AI_disabled_state_alarm_sum}},

    {&I::Page_display_func,
     DD_ACCESS_0,
     AccessStep::Last,
     kOutLabel,
     nullptr,
     {&I::BarVal_out_display_func, &I::Group_display_func_out, &I::Group_display_func_in}},
    {&I::Group_display_func,
     DD_ACCESS_1,
     AccessStep::First,
     kChannelLabel,
     nullptr,
     {&I::BarVal_out_display_func, qualified(&I::func_AI_out_status_quality),
      qualified(&I::func_AI_out_status_limit)}},
    {&I::Group_display_func_in,
     DD_ACCESS_0,
     AccessStep::Last,
     kInputLabel,
     nullptr,
     {qualified(&I::func_AI_channel), qualified(&I::func_AI_simulation_enabled)}},

    {&I::OnlineDialog_simulation_func,
     DD_ACCESS_0,
     AccessStep::Last,
     kOutLabel,
     nullptr,
     {&I::Page_simulation_input_func, &I::Page_simulation_output_func}},
    {&I::Page_simulation_input_func,
     DD_ACCESS_1,
     AccessStep::First,
     "Simulation (Measured Value)  |de|Simulation (Meßwert)  |fr|Simulation (Valeur de mesure)  "
     "|it|Simulazione (valore di misura)  |es|Simulación (valor medido)",
     nullptr,
     {&I::func_AI_simulation_enabled, &I::func_AI_simulate_value, &I::func_AI_simulate_status_quality,
      &I::func_AI_simulate_status_limit}},
    {&I::Group_simulate_input_func,
     DD_ACCESS_1,
     AccessStep::First,
     "Simulation Value  |de|Simulationswert  |fr|Valeur de simulation  |it|Valore di simulazione  "
     "|es|Valor de simulación",
     nullptr,
     {&I::func_AI_simulate_value, &I::func_AI_simulate_status_quality, &I::func_AI_simulate_status_limit}},
    {&I::Page_simulation_output_func,
     DD_ACCESS_1,
     AccessStep::First,
     kSimulationOutputLabel,
     nullptr,
     {&I::func_AI_target_mode, &I::func_AI_actual_mode, &I::func_AI_out_value, &I::func_AI_out_status_quality,
      &I::func_AI_out_status_limit}},
    {&I::Group_simulate_output_func,
     DD_ACCESS_1,
     AccessStep::First,
     kOutputValueText,
     nullptr,
     {&I::func_AI_out_value, &I::func_AI_out_status_quality, &I::func_AI_out_status_limit}},
};

#undef ALARM_WINDOW
#undef ALARM_PAGE

}  // namespace

void registerAnalogInputMenuRows(CFunctionTables& tables, const CAnalogInputBlock& block) {
    registerSlotRows(tables, block, kMenus);
}

// The diagnosis page: the block header's identity, the static revision, the
// actual mode and the simulation switch. Its access differs between blocks;
// an access of 1 goes before the label, one of 0 after the items.
CDDObject* attr_Page_diagnosis_func(const CAnalogInputBlock& block, CAttributeCalculation& calc, int32_t context,
                                    CDDObject* object) {
    const CAnalogInputItems& i = block.items;
    const enumDDAccessType access = block.views.diagnosisPageAccess;
    CMenuAttributes m(calc, context, object);
    if (access == DD_ACCESS_1) m.access(access);
    m.label(block.outLabel).items();
    m.items({i.func_AI_blk_object, i.func_AI_blk_parent_class, i.func_AI_blk_class, i.func_AI_blk_dd_reference,
             i.func_AI_blk_dd_rev, i.func_AI_blk_profile, i.func_AI_blk_profile_rev, i.func_AI_st_rev,
             i.func_AI_actual_mode, qualified(i.func_AI_simulation_enabled)});
    if (access != DD_ACCESS_1) m.access(access);
    return m.done();
}

// The output display group: the actual mode and the OUT status, and in the
// blocks that show it the current alarm summary, taken from the short
// collection with the member's texts.
CDDObject* attr_Group_display_func_out(const CAnalogInputBlock& block, CAttributeCalculation& calc, int32_t context,
                                       CDDObject* object) {
    const CAnalogInputItems& i = block.items;
    CMenuAttributes m(calc, context, object);
    m.label(kOutputLabel).items();
    m.items({i.func_AI_actual_mode, qualified(i.func_AI_out_status_quality), qualified(i.func_AI_out_status_limit)});
    if (block.views.outputGroupShowsAlarmSum) m.item(member(i.func_short, "alarm_sum"));
    return m.access(DD_ACCESS_0).done();
}
