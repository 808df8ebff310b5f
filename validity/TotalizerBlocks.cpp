// Validity of the three totalizer blocks.
#include "validity/ValidityTests.h"

// Totalizer 1 (function block 11).
VALID_ALWAYS(Val_func11_out_display)
VALID_ALWAYS(Page_diagnosis_func11)
VALID_ALWAYS(OnlineWindow_S_alarm_func11)
VALID_ALWAYS(OnlineWindow_M_alarm_func11)
VALID_ALWAYS(Page_alarm_overview_func11)
VALID_ALWAYS(Page_alarm_hi_hi_alm_func11)
VALID_ALWAYS(Page_alarm_hi_alm_func11)
VALID_ALWAYS(Page_alarm_lo_alm_func11)
VALID_ALWAYS(Page_alarm_lo_lo_alm_func11)
VALID_ALWAYS(Page_alarm_sum_func11)
VALID_ALWAYS(OnlineDialog_reset_func11)
VALID_ALWAYS(Page_reset_func11)
VALID_ALWAYS(func11_reset_totalizer)
VALID_ALWAYS(func11_preset_totalizer)
VALID_ALWAYS(Page_display_func11)
VALID_ALWAYS(Group_display_func11)
VALID_ALWAYS(Val_display_func11)
VALID_ALWAYS(Group_display_func11_out)
VALID_ALWAYS(Group_display_func11_in)
VALID_ALWAYS(OnlineDialog_simulation_func11)
VALID_ALWAYS(Page_simulation_output_func11)
VALID_ALWAYS(Group_simulate_output_func11)
VALID_ALWAYS(Tab_s_func11)
VALID_ALWAYS(Tab_m_func11)
VALID_ALWAYS(Tab_s_func11_tot_batch_info)
VALID_ALWAYS(Tab_s_func11_tot_limits)
VALID_ALWAYS(func11_TOT_blk_reserve)
VALID_ALWAYS(func11_TOT_blk_object)
VALID_ALWAYS(func11_TOT_blk_parent_class)
VALID_ALWAYS(func11_TOT_blk_class)
VALID_ALWAYS(func11_TOT_blk_dd_reference)
VALID_ALWAYS(func11_TOT_blk_dd_rev)
VALID_ALWAYS(func11_TOT_blk_profile)
VALID_ALWAYS(func11_TOT_blk_profile_rev)
VALID_ALWAYS(func11_TOT_blk_execution_time)
VALID_ALWAYS(func11_TOT_blk_num_parameters)
VALID_ALWAYS(func11_TOT_blk_index_view_1)
VALID_ALWAYS(func11_TOT_blk_num_view_lists)
VALID_ALWAYS(func11_TOT_st_rev)
VALID_ALWAYS(func11_TOT_tag_desc)
VALID_ALWAYS(func11_TOT_strategy)
VALID_ALWAYS(func11_TOT_alert_key)
VALID_ALWAYS(func11_TOT_target_mode)
VALID_ALWAYS(func11_TOT_actual_mode)
VALID_ALWAYS(func11_TOT_permitted_mode)
VALID_ALWAYS(func11_TOT_normal_mode)
VALID_ALWAYS(func11_TOT_current_state_alarm_sum)
VALID_ALWAYS(func11_TOT_unacknowledged_state_alarm_sum)
VALID_ALWAYS(func11_TOT_unreported_state_alarm_sum)
VALID_ALWAYS(func11_TOT_disabled_state_alarm_sum)
VALID_ALWAYS(func11_TOT_batch_id)
VALID_ALWAYS(func11_TOT_batch_unit)
VALID_ALWAYS(func11_TOT_batch_operation)
VALID_ALWAYS(func11_TOT_batch_phase)
VALID_ALWAYS(func11_TOT_total_value)
VALID_ALWAYS(func11_TOT_total_status_quality)
VALID_ALWAYS(func11_TOT_total_status_limit)

bool valid_func11_TOT_unit_tot(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    // This follows the shared pattern: a CValidityTests over the given calculation and context,
    // with the CDDObject argument ignored.
    CValidityTests test(calc, context);
    // The unit of totalizer 1 is offered only once block 11 has a channel assigned. A channel
    // value of 0 hides it, and any other value, such as 1, shows it.
    return test.ne(ID_func11_TOT_channel, 0);
}

// The channel parameter that unit_tot depends on has no condition of its own, so it is never
// hidden by a test in this file. The remaining block 11 parameters, alarm details and simulation
// entries are also ungated.
VALID_ALWAYS(func11_TOT_channel)
VALID_ALWAYS(func11_TOT_channel_DIAGNOSTIC)
VALID_ALWAYS(func11_TOT_set_tot)
VALID_ALWAYS(func11_TOT_mode_tot)
VALID_ALWAYS(func11_TOT_fail_tot)
VALID_ALWAYS(func11_TOT_preset_tot)
VALID_ALWAYS(func11_TOT_alarm_hys)
VALID_ALWAYS(func11_TOT_hi_hi_lim)
VALID_ALWAYS(func11_TOT_hi_lim)
VALID_ALWAYS(func11_TOT_lo_lim)
VALID_ALWAYS(func11_TOT_lo_lo_lim)
VALID_ALWAYS(func11_TOT_hi_hi_alm_unacknowledged)
VALID_ALWAYS(func11_TOT_hi_hi_alm_state)
VALID_ALWAYS(func11_TOT_hi_hi_alm_time_stamp)
VALID_ALWAYS(func11_TOT_hi_hi_alm_subcode)
VALID_ALWAYS(func11_TOT_hi_hi_alm_value)
VALID_ALWAYS(func11_TOT_hi_alm_unacknowledged)
VALID_ALWAYS(func11_TOT_hi_alm_state)
VALID_ALWAYS(func11_TOT_hi_alm_time_stamp)
VALID_ALWAYS(func11_TOT_hi_alm_subcode)
VALID_ALWAYS(func11_TOT_hi_alm_value)
VALID_ALWAYS(func11_TOT_lo_alm_unacknowledged)
VALID_ALWAYS(func11_TOT_lo_alm_state)
VALID_ALWAYS(func11_TOT_lo_alm_time_stamp)
VALID_ALWAYS(func11_TOT_lo_alm_subcode)
VALID_ALWAYS(func11_TOT_lo_alm_value)
VALID_ALWAYS(func11_TOT_lo_lo_alm_unacknowledged)
VALID_ALWAYS(func11_TOT_lo_lo_alm_state)
VALID_ALWAYS(func11_TOT_lo_lo_alm_time_stamp)
VALID_ALWAYS(func11_TOT_lo_lo_alm_subcode)
VALID_ALWAYS(func11_TOT_lo_lo_alm_value)
VALID_ALWAYS(OnlineDialog_simulation_func11_TOT)
VALID_ALWAYS(Page_simulation_output_func11_TOT)
VALID_ALWAYS(Group_simulate_output_func11_TOT)
VALID_ALWAYS(method_set_status_limit_func11_TOT)

// Totalizer 2 (function block 12).
VALID_ALWAYS(Val_func12_out_display)
VALID_ALWAYS(Page_diagnosis_func12)
VALID_ALWAYS(OnlineWindow_S_alarm_func12)

bool valid_OnlineWindow_M_alarm_func12(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    // Totalizer 2 differs from totalizer 1 only in a few menu entries that depend on the physical
    // block's ident number and measurement ID.
    CValidityTests test(calc, context);
    // The M alarm window of block 12 needs ident number exactly 1, while the S alarm window just
    // above has no condition.
    return test.eq(ID_phys_ident_number, 1);
}

// The alarm pages, reset dialog and reset and preset entries of block 12 have no test, even though
// the M alarm window above them can be hidden.
VALID_ALWAYS(Page_alarm_overview_func12)
VALID_ALWAYS(Page_alarm_hi_hi_alm_func12)
VALID_ALWAYS(Page_alarm_hi_alm_func12)
VALID_ALWAYS(Page_alarm_lo_alm_func12)
VALID_ALWAYS(Page_alarm_lo_lo_alm_func12)
VALID_ALWAYS(Page_alarm_sum_func12)
VALID_ALWAYS(OnlineDialog_reset_func12)
VALID_ALWAYS(Page_reset_func12)
VALID_ALWAYS(func12_reset_totalizer)
VALID_ALWAYS(func12_preset_totalizer)

bool valid_Page_display_func12(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // The display page follows the same ident-number rule; the display groups and values listed
    // after it have no condition of their own.
    return test.eq(ID_phys_ident_number, 1);
}

// These display and simulation entries carry no test, unlike Page_display_func12 above them.
VALID_ALWAYS(Group_display_func12)
VALID_ALWAYS(Val_display_func12)
VALID_ALWAYS(Group_display_func12_out)
VALID_ALWAYS(Group_display_func12_in)
VALID_ALWAYS(OnlineDialog_simulation_func12)
VALID_ALWAYS(Page_simulation_output_func12)
VALID_ALWAYS(Group_simulate_output_func12)

bool valid_Tab_s_func12(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // The S tab needs two conditions: ident number 1 and phys_measid exactly 32. For example,
    // ident 1 with measid 31 hides Tab_s_func12, while Tab_m_func12 below stays valid.
    return test.eq(ID_phys_ident_number, 1) && test.eq(ID_phys_measid, 32);
}

bool valid_Tab_m_func12(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // The M tab drops the measid comparison, so it is valid for any measurement ID as long as the
    // ident number is 1.
    return test.eq(ID_phys_ident_number, 1);
}

// From here on, block 12 has the same entries as block 11, and all are ungated up to its own
// unit_tot check.
VALID_ALWAYS(Tab_s_func12_tot_batch_info)
VALID_ALWAYS(Tab_s_func12_tot_limits)
VALID_ALWAYS(func12_TOT_blk_reserve)
VALID_ALWAYS(func12_TOT_blk_object)
VALID_ALWAYS(func12_TOT_blk_parent_class)
VALID_ALWAYS(func12_TOT_blk_class)
VALID_ALWAYS(func12_TOT_blk_dd_reference)
VALID_ALWAYS(func12_TOT_blk_dd_rev)
VALID_ALWAYS(func12_TOT_blk_profile)
VALID_ALWAYS(func12_TOT_blk_profile_rev)
VALID_ALWAYS(func12_TOT_blk_execution_time)
VALID_ALWAYS(func12_TOT_blk_num_parameters)
VALID_ALWAYS(func12_TOT_blk_index_view_1)
VALID_ALWAYS(func12_TOT_blk_num_view_lists)
VALID_ALWAYS(func12_TOT_st_rev)
VALID_ALWAYS(func12_TOT_tag_desc)
VALID_ALWAYS(func12_TOT_strategy)
VALID_ALWAYS(func12_TOT_alert_key)
VALID_ALWAYS(func12_TOT_target_mode)
VALID_ALWAYS(func12_TOT_actual_mode)
VALID_ALWAYS(func12_TOT_permitted_mode)
VALID_ALWAYS(func12_TOT_normal_mode)
VALID_ALWAYS(func12_TOT_current_state_alarm_sum)
VALID_ALWAYS(func12_TOT_unacknowledged_state_alarm_sum)
VALID_ALWAYS(func12_TOT_unreported_state_alarm_sum)
VALID_ALWAYS(func12_TOT_disabled_state_alarm_sum)
VALID_ALWAYS(func12_TOT_batch_id)
VALID_ALWAYS(func12_TOT_batch_unit)
VALID_ALWAYS(func12_TOT_batch_operation)
VALID_ALWAYS(func12_TOT_batch_phase)
VALID_ALWAYS(func12_TOT_total_value)
VALID_ALWAYS(func12_TOT_total_status_quality)
VALID_ALWAYS(func12_TOT_total_status_limit)

bool valid_func12_TOT_unit_tot(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // This is the same channel rule as totalizer 1, but it reads block 12's own channel. A func12
    // channel of 0 hides func12's unit even when block 11 has a channel set.
    return test.ne(ID_func12_TOT_channel, 0);
}

// As in block 11, the channel parameter and all later block 12 parameters, alarms and simulation
// entries have no condition here.
VALID_ALWAYS(func12_TOT_channel)
VALID_ALWAYS(func12_TOT_channel_DIAGNOSTIC)
VALID_ALWAYS(func12_TOT_set_tot)
VALID_ALWAYS(func12_TOT_mode_tot)
VALID_ALWAYS(func12_TOT_fail_tot)
VALID_ALWAYS(func12_TOT_preset_tot)
VALID_ALWAYS(func12_TOT_alarm_hys)
VALID_ALWAYS(func12_TOT_hi_hi_lim)
VALID_ALWAYS(func12_TOT_hi_lim)
VALID_ALWAYS(func12_TOT_lo_lim)
VALID_ALWAYS(func12_TOT_lo_lo_lim)
VALID_ALWAYS(func12_TOT_hi_hi_alm_unacknowledged)
VALID_ALWAYS(func12_TOT_hi_hi_alm_state)
VALID_ALWAYS(func12_TOT_hi_hi_alm_time_stamp)
VALID_ALWAYS(func12_TOT_hi_hi_alm_subcode)
VALID_ALWAYS(func12_TOT_hi_hi_alm_value)
VALID_ALWAYS(func12_TOT_hi_alm_unacknowledged)
VALID_ALWAYS(func12_TOT_hi_alm_state)
VALID_ALWAYS(func12_TOT_hi_alm_time_stamp)
VALID_ALWAYS(func12_TOT_hi_alm_subcode)
VALID_ALWAYS(func12_TOT_hi_alm_value)
VALID_ALWAYS(func12_TOT_lo_alm_unacknowledged)
VALID_ALWAYS(func12_TOT_lo_alm_state)
VALID_ALWAYS(func12_TOT_lo_alm_time_stamp)
VALID_ALWAYS(func12_TOT_lo_alm_subcode)
VALID_ALWAYS(func12_TOT_lo_alm_value)
VALID_ALWAYS(func12_TOT_lo_lo_alm_unacknowledged)
VALID_ALWAYS(func12_TOT_lo_lo_alm_state)
VALID_ALWAYS(func12_TOT_lo_lo_alm_time_stamp)
VALID_ALWAYS(func12_TOT_lo_lo_alm_subcode)
VALID_ALWAYS(func12_TOT_lo_lo_alm_value)
VALID_ALWAYS(OnlineDialog_simulation_func12_TOT)
VALID_ALWAYS(Page_simulation_output_func12_TOT)
VALID_ALWAYS(Group_simulate_output_func12_TOT)
VALID_ALWAYS(method_set_status_limit_func12_TOT)

// Totalizer 3 (function block 13).
VALID_ALWAYS(Val_func13_out_display)

bool valid_Page_diagnosis_func13(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Totalizer 3 ties more of its menus to ident number 1 than block 12 does. Its diagnosis page
    // is gated here, while block 12's diagnosis page is not.
    return test.eq(ID_phys_ident_number, 1);
}

bool valid_OnlineWindow_S_alarm_func13(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    // Both alarm windows of block 13 need ident number 1. Block 12 gated only its M window and
    // left the S window always present.
    CValidityTests test(calc, context);
    return test.eq(ID_phys_ident_number, 1);
}

bool valid_OnlineWindow_M_alarm_func13(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    // The M alarm window uses the same ident test as the S window above, so both block 13 windows
    // show or hide together.
    CValidityTests test(calc, context);
    return test.eq(ID_phys_ident_number, 1);
}

// The alarm pages, reset entries, display page and simulation entries of block 13 are ungated.
// Unlike block 12, its display page has no ident-number test.
VALID_ALWAYS(Page_alarm_overview_func13)
VALID_ALWAYS(Page_alarm_hi_hi_alm_func13)
VALID_ALWAYS(Page_alarm_hi_alm_func13)
VALID_ALWAYS(Page_alarm_lo_alm_func13)
VALID_ALWAYS(Page_alarm_lo_lo_alm_func13)
VALID_ALWAYS(Page_alarm_sum_func13)
VALID_ALWAYS(OnlineDialog_reset_func13)
VALID_ALWAYS(Page_reset_func13)
VALID_ALWAYS(func13_reset_totalizer)
VALID_ALWAYS(func13_preset_totalizer)
VALID_ALWAYS(Page_display_func13)
VALID_ALWAYS(Group_display_func13)
VALID_ALWAYS(Val_display_func13)
VALID_ALWAYS(Group_display_func13_out)
VALID_ALWAYS(Group_display_func13_in)
VALID_ALWAYS(OnlineDialog_simulation_func13)
VALID_ALWAYS(Page_simulation_output_func13)
VALID_ALWAYS(Group_simulate_output_func13)

bool valid_Tab_s_func13(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // The S tab of block 13 uses the same pair of tests as Tab_s_func12, ident number 1 and measid
    // 32, so the two S tabs always agree.
    return test.eq(ID_phys_ident_number, 1) && test.eq(ID_phys_measid, 32);
}

bool valid_Tab_m_func13(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // The M tab of block 13 matches Tab_m_func12: only ident number 1 is required.
    return test.eq(ID_phys_ident_number, 1);
}

// Unlike blocks 11 and 12, func13_TOT_unit_tot in this run uses VALID_ALWAYS rather than a channel
// test. Its validity therefore does not depend on func13_TOT_channel being non-zero.
VALID_ALWAYS(Tab_s_func13_tot_batch_info)
VALID_ALWAYS(Tab_s_func13_tot_limits)
VALID_ALWAYS(func13_TOT_blk_reserve)
VALID_ALWAYS(func13_TOT_blk_object)
VALID_ALWAYS(func13_TOT_blk_parent_class)
VALID_ALWAYS(func13_TOT_blk_class)
VALID_ALWAYS(func13_TOT_blk_dd_reference)
VALID_ALWAYS(func13_TOT_blk_dd_rev)
VALID_ALWAYS(func13_TOT_blk_profile)
VALID_ALWAYS(func13_TOT_blk_profile_rev)
VALID_ALWAYS(func13_TOT_blk_execution_time)
VALID_ALWAYS(func13_TOT_blk_num_parameters)
VALID_ALWAYS(func13_TOT_blk_index_view_1)
VALID_ALWAYS(func13_TOT_blk_num_view_lists)
VALID_ALWAYS(func13_TOT_st_rev)
VALID_ALWAYS(func13_TOT_tag_desc)
VALID_ALWAYS(func13_TOT_strategy)
VALID_ALWAYS(func13_TOT_alert_key)
VALID_ALWAYS(func13_TOT_target_mode)
VALID_ALWAYS(func13_TOT_actual_mode)
VALID_ALWAYS(func13_TOT_permitted_mode)
VALID_ALWAYS(func13_TOT_normal_mode)
VALID_ALWAYS(func13_TOT_current_state_alarm_sum)
VALID_ALWAYS(func13_TOT_unacknowledged_state_alarm_sum)
VALID_ALWAYS(func13_TOT_unreported_state_alarm_sum)
VALID_ALWAYS(func13_TOT_disabled_state_alarm_sum)
VALID_ALWAYS(func13_TOT_batch_id)
VALID_ALWAYS(func13_TOT_batch_unit)
VALID_ALWAYS(func13_TOT_batch_operation)
VALID_ALWAYS(func13_TOT_batch_phase)
VALID_ALWAYS(func13_TOT_total_value)
VALID_ALWAYS(func13_TOT_total_status_quality)
VALID_ALWAYS(func13_TOT_total_status_limit)
VALID_ALWAYS(func13_TOT_unit_tot)
VALID_ALWAYS(func13_TOT_channel)
VALID_ALWAYS(func13_TOT_channel_DIAGNOSTIC)
VALID_ALWAYS(func13_TOT_set_tot)
VALID_ALWAYS(func13_TOT_mode_tot)
VALID_ALWAYS(func13_TOT_fail_tot)
VALID_ALWAYS(func13_TOT_preset_tot)
VALID_ALWAYS(func13_TOT_alarm_hys)
VALID_ALWAYS(func13_TOT_hi_hi_lim)
VALID_ALWAYS(func13_TOT_hi_lim)
VALID_ALWAYS(func13_TOT_lo_lim)
VALID_ALWAYS(func13_TOT_lo_lo_lim)
VALID_ALWAYS(func13_TOT_hi_hi_alm_unacknowledged)
VALID_ALWAYS(func13_TOT_hi_hi_alm_state)
VALID_ALWAYS(func13_TOT_hi_hi_alm_time_stamp)
VALID_ALWAYS(func13_TOT_hi_hi_alm_subcode)
VALID_ALWAYS(func13_TOT_hi_hi_alm_value)
VALID_ALWAYS(func13_TOT_hi_alm_unacknowledged)
VALID_ALWAYS(func13_TOT_hi_alm_state)
VALID_ALWAYS(func13_TOT_hi_alm_time_stamp)
VALID_ALWAYS(func13_TOT_hi_alm_subcode)
VALID_ALWAYS(func13_TOT_hi_alm_value)
VALID_ALWAYS(func13_TOT_lo_alm_unacknowledged)
VALID_ALWAYS(func13_TOT_lo_alm_state)
VALID_ALWAYS(func13_TOT_lo_alm_time_stamp)
VALID_ALWAYS(func13_TOT_lo_alm_subcode)
VALID_ALWAYS(func13_TOT_lo_alm_value)
VALID_ALWAYS(func13_TOT_lo_lo_alm_unacknowledged)
VALID_ALWAYS(func13_TOT_lo_lo_alm_state)
VALID_ALWAYS(func13_TOT_lo_lo_alm_time_stamp)
VALID_ALWAYS(func13_TOT_lo_lo_alm_subcode)
VALID_ALWAYS(func13_TOT_lo_lo_alm_value)
VALID_ALWAYS(OnlineDialog_simulation_func13_TOT)
VALID_ALWAYS(Page_simulation_output_func13_TOT)
VALID_ALWAYS(Group_simulate_output_func13_TOT)
VALID_ALWAYS(method_set_status_limit_func13_TOT)
