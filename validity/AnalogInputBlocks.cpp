// Validity of the analog-input blocks.
#include "validity/ValidityTests.h"

// Block 1: volume flow CH1.
VALID_ALWAYS(func1_AI_blk_dd_reference)
VALID_ALWAYS(func1_AI_blk_dd_rev)
VALID_ALWAYS(func1_AI_blk_profile)
VALID_ALWAYS(func1_AI_blk_profile_rev)
VALID_ALWAYS(func1_AI_blk_execution_time)
VALID_ALWAYS(func1_AI_blk_num_parameters)
VALID_ALWAYS(func1_AI_blk_index_view_1)
VALID_ALWAYS(func1_AI_blk_num_view_lists)
VALID_ALWAYS(func1_AI_st_rev)
VALID_ALWAYS(func1_AI_tag_desc)
VALID_ALWAYS(func1_AI_strategy)
VALID_ALWAYS(func1_AI_alert_key)
VALID_ALWAYS(Val_func1_out_display)
VALID_ALWAYS(BarVal_out_display_func1)
VALID_ALWAYS(Page_diagnosis_func1)
VALID_ALWAYS(OnlineWindow_S_alarm_func1)
VALID_ALWAYS(OnlineWindow_M_alarm_func1)
VALID_ALWAYS(Page_alarm_overview_func1)
VALID_ALWAYS(Page_alarm_hi_hi_alm_func1)
VALID_ALWAYS(Page_alarm_hi_alm_func1)
VALID_ALWAYS(Page_alarm_lo_alm_func1)
VALID_ALWAYS(Page_alarm_lo_lo_alm_func1)
VALID_ALWAYS(Page_alarm_sum_func1)
VALID_ALWAYS(Page_display_func1)
VALID_ALWAYS(Group_display_func1)
VALID_ALWAYS(Group_display_func1_out)
VALID_ALWAYS(Group_display_func1_in)
VALID_ALWAYS(OnlineDialog_simulation_func1)
VALID_ALWAYS(Page_simulation_input_func1)
VALID_ALWAYS(Group_simulate_input_func1)
VALID_ALWAYS(Page_simulation_output_func1)
VALID_ALWAYS(Group_simulate_output_func1)
VALID_ALWAYS(Tab_s_func1)
VALID_ALWAYS(Tab_m_func1)
VALID_ALWAYS(Tab_s_func1_batch)
VALID_ALWAYS(Tab_s_func1_pv_range)
VALID_ALWAYS(Tab_s_func1_outscale)
VALID_ALWAYS(Tab_s_func1_FSafe)
VALID_ALWAYS(Tab_m_func1_pv_range)
VALID_ALWAYS(Tab_m_func1_outscale)
VALID_ALWAYS(Tab_m_func1_FSafe)
VALID_ALWAYS(Tab_s_func1_limits)
VALID_ALWAYS(Tab_m_func1_limits)
VALID_ALWAYS(Tab_s_func1_interface)
VALID_ALWAYS(func1_AI_blk_reserve)
VALID_ALWAYS(func1_AI_blk_object)
VALID_ALWAYS(func1_AI_blk_parent_class)
VALID_ALWAYS(func1_AI_blk_class)
VALID_ALWAYS(method_check_func1_AI_alarm_hys)
VALID_ALWAYS(func1_AI_alarm_hys)
VALID_ALWAYS(func1_AI_hi_hi_lim)
VALID_ALWAYS(func1_AI_hi_lim)
VALID_ALWAYS(func1_AI_lo_lim)
VALID_ALWAYS(func1_AI_lo_lo_lim)
VALID_ALWAYS(func1_AI_pv_ftime)
VALID_ALWAYS(func1_AI_channel)
VALID_ALWAYS(func1_AI_target_mode)
VALID_ALWAYS(func1_AI_actual_mode)
VALID_ALWAYS(func1_AI_permitted_mode)
VALID_ALWAYS(func1_AI_normal_mode)
VALID_ALWAYS(func1_AI_current_state_alarm_sum)
VALID_ALWAYS(func1_AI_unacknowledged_state_alarm_sum)
VALID_ALWAYS(func1_AI_unreported_state_alarm_sum)
VALID_ALWAYS(func1_AI_disabled_state_alarm_sum)
VALID_ALWAYS(func1_AI_batch_id)
VALID_ALWAYS(func1_AI_batch_unit)
VALID_ALWAYS(func1_AI_batch_operation)
VALID_ALWAYS(func1_AI_batch_phase)
VALID_ALWAYS(func1_AI_out_value)
VALID_ALWAYS(func1_AI_out_status_quality)
VALID_ALWAYS(func1_AI_out_status_limit)
VALID_ALWAYS(func1_AI_pv_upper_range_value)
VALID_ALWAYS(func1_AI_pv_lower_range_value)
VALID_ALWAYS(func1_AI_out_upper_range_value)
VALID_ALWAYS(func1_AI_out_lower_range_value)
VALID_ALWAYS(func1_AI_out_unit)
VALID_ALWAYS(func1_AI_out_decimal_point)
VALID_ALWAYS(func1_AI_lin_type)
VALID_ALWAYS(func1_AI_FSafeType)

bool valid_func1_AI_FSafeValue(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    // A new CValidityTests is built on every call from this request's calc and context, so nothing
    // is kept between requests. A change to func1_AI_FSafeType is seen on the very next request,
    // and the host read is made under this request's context.
    CValidityTests test(calc, context);
    // Valid only while the block's FSafeType reads a number equal to 0. Example: type 0 gives
    // true, and 1 or 2 gives false. A text, no value, or no definition provider also makes eq
    // false, so the value is then invalid.
    return test.eq(ID_func1_AI_FSafeType, 0);
}

// From here, block 1's alarm records, simulation entries and dummies are declared with
// VALID_ALWAYS. They carry no comparison in this file, so unlike func1_AI_FSafeValue they do not
// depend on the FSafeType.
VALID_ALWAYS(func1_AI_hi_hi_alm_unacknowledged)
VALID_ALWAYS(func1_AI_hi_hi_alm_state)
VALID_ALWAYS(func1_AI_hi_hi_alm_time_stamp)
VALID_ALWAYS(func1_AI_hi_hi_alm_subcode)
VALID_ALWAYS(func1_AI_hi_hi_alm_value)
VALID_ALWAYS(func1_AI_hi_alm_unacknowledged)
VALID_ALWAYS(func1_AI_hi_alm_state)
VALID_ALWAYS(func1_AI_hi_alm_time_stamp)
VALID_ALWAYS(func1_AI_hi_alm_subcode)
VALID_ALWAYS(func1_AI_hi_alm_value)
VALID_ALWAYS(func1_AI_lo_alm_unacknowledged)
VALID_ALWAYS(func1_AI_lo_alm_state)
VALID_ALWAYS(func1_AI_lo_alm_time_stamp)
VALID_ALWAYS(func1_AI_lo_alm_subcode)
VALID_ALWAYS(func1_AI_lo_alm_value)
VALID_ALWAYS(func1_AI_lo_lo_alm_unacknowledged)
VALID_ALWAYS(func1_AI_lo_lo_alm_state)
VALID_ALWAYS(func1_AI_lo_lo_alm_time_stamp)
VALID_ALWAYS(func1_AI_lo_lo_alm_subcode)
VALID_ALWAYS(func1_AI_lo_lo_alm_value)
VALID_ALWAYS(func1_AI_simulate_value)
VALID_ALWAYS(func1_AI_simulate_status_quality)
VALID_ALWAYS(func1_AI_simulate_status_limit)
VALID_ALWAYS(func1_AI_simulation_enabled)
VALID_ALWAYS(func1_AI_out_unit_text)
VALID_ALWAYS(dummy_2bytes_value)
VALID_ALWAYS(dummy_1byte_value)
VALID_ALWAYS(dummy_float_value)

// Block 2: sound velocity CH1.
VALID_ALWAYS(Val_func2_out_display)
VALID_ALWAYS(BarVal_out_display_func2)
VALID_ALWAYS(Page_diagnosis_func2)
VALID_ALWAYS(OnlineWindow_S_alarm_func2)
VALID_ALWAYS(OnlineWindow_M_alarm_func2)
VALID_ALWAYS(Page_alarm_overview_func2)
VALID_ALWAYS(Page_alarm_hi_hi_alm_func2)
VALID_ALWAYS(Page_alarm_hi_alm_func2)
VALID_ALWAYS(Page_alarm_lo_alm_func2)
VALID_ALWAYS(Page_alarm_lo_lo_alm_func2)
VALID_ALWAYS(Page_alarm_sum_func2)
VALID_ALWAYS(Page_display_func2)
VALID_ALWAYS(Group_display_func2)
VALID_ALWAYS(Group_display_func2_out)
VALID_ALWAYS(Group_display_func2_in)
VALID_ALWAYS(OnlineDialog_simulation_func2)
VALID_ALWAYS(Page_simulation_input_func2)
VALID_ALWAYS(Group_simulate_input_func2)
VALID_ALWAYS(Page_simulation_output_func2)
VALID_ALWAYS(Group_simulate_output_func2)
VALID_ALWAYS(Tab_s_func2)
VALID_ALWAYS(Tab_m_func2)
VALID_ALWAYS(Tab_s_func2_batch)
VALID_ALWAYS(Tab_s_func2_pv_range)
VALID_ALWAYS(Tab_s_func2_outscale)
VALID_ALWAYS(Tab_s_func2_FSafe)
VALID_ALWAYS(Tab_m_func2_pv_range)
VALID_ALWAYS(Tab_m_func2_outscale)
VALID_ALWAYS(Tab_m_func2_FSafe)
VALID_ALWAYS(Tab_s_func2_limits)
VALID_ALWAYS(Tab_m_func2_limits)
VALID_ALWAYS(Tab_s_func2_interface)
VALID_ALWAYS(func2_AI_blk_reserve)
VALID_ALWAYS(func2_AI_blk_object)
VALID_ALWAYS(func2_AI_blk_parent_class)
VALID_ALWAYS(func2_AI_blk_class)
VALID_ALWAYS(func2_AI_blk_dd_reference)
VALID_ALWAYS(func2_AI_blk_dd_rev)
VALID_ALWAYS(func2_AI_blk_profile)
VALID_ALWAYS(func2_AI_blk_profile_rev)
VALID_ALWAYS(func2_AI_blk_execution_time)
VALID_ALWAYS(func2_AI_blk_num_parameters)
VALID_ALWAYS(func2_AI_blk_index_view_1)
VALID_ALWAYS(func2_AI_blk_num_view_lists)
VALID_ALWAYS(func2_AI_st_rev)
VALID_ALWAYS(func2_AI_tag_desc)
VALID_ALWAYS(func2_AI_alert_key)
VALID_ALWAYS(method_check_func2_AI_alarm_hys)
VALID_ALWAYS(func2_AI_alarm_hys)
VALID_ALWAYS(func2_AI_hi_hi_lim)
VALID_ALWAYS(func2_AI_hi_lim)
VALID_ALWAYS(func2_AI_lo_lim)
VALID_ALWAYS(func2_AI_lo_lo_lim)
VALID_ALWAYS(func2_AI_pv_ftime)
VALID_ALWAYS(func2_AI_channel)
VALID_ALWAYS(func2_AI_target_mode)
VALID_ALWAYS(func2_AI_actual_mode)
VALID_ALWAYS(func2_AI_permitted_mode)
VALID_ALWAYS(func2_AI_normal_mode)
VALID_ALWAYS(func2_AI_current_state_alarm_sum)
VALID_ALWAYS(func2_AI_unacknowledged_state_alarm_sum)
VALID_ALWAYS(func2_AI_unreported_state_alarm_sum)
VALID_ALWAYS(func2_AI_disabled_state_alarm_sum)
VALID_ALWAYS(func2_AI_batch_id)
VALID_ALWAYS(func2_AI_batch_unit)
VALID_ALWAYS(func2_AI_batch_operation)
VALID_ALWAYS(func2_AI_batch_phase)
VALID_ALWAYS(func2_AI_out_value)
VALID_ALWAYS(func2_AI_out_status_quality)
VALID_ALWAYS(func2_AI_out_status_limit)
VALID_ALWAYS(func2_AI_pv_upper_range_value)
VALID_ALWAYS(func2_AI_pv_lower_range_value)
VALID_ALWAYS(func2_AI_out_upper_range_value)
VALID_ALWAYS(func2_AI_out_lower_range_value)
VALID_ALWAYS(func2_AI_out_unit)
VALID_ALWAYS(func2_AI_out_decimal_point)
VALID_ALWAYS(func2_AI_lin_type)
VALID_ALWAYS(func2_AI_FSafeType)

bool valid_func2_AI_FSafeValue(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    // This follows the same pattern as block 1: one CValidityTests per request, bound to the
    // request's context. The third parameter is left unnamed, so the object being asked about
    // plays no part in the answer.
    CValidityTests test(calc, context);
    // This reads ID_func2_AI_FSafeType, not block 1's type, so each block's FSafeValue depends
    // only on its own block. Example: with func1 type 0 and func2 type 1, func1's value is valid
    // and func2's is invalid.
    return test.eq(ID_func2_AI_FSafeType, 0);
}

// Block 2's alarm and simulation parameters stay unconditional, whatever the FSafeType read above
// returns.
VALID_ALWAYS(func2_AI_hi_hi_alm_unacknowledged)
VALID_ALWAYS(func2_AI_hi_hi_alm_state)
VALID_ALWAYS(func2_AI_hi_hi_alm_time_stamp)
VALID_ALWAYS(func2_AI_hi_hi_alm_subcode)
VALID_ALWAYS(func2_AI_hi_hi_alm_value)
VALID_ALWAYS(func2_AI_hi_alm_unacknowledged)
VALID_ALWAYS(func2_AI_hi_alm_state)
VALID_ALWAYS(func2_AI_hi_alm_time_stamp)
VALID_ALWAYS(func2_AI_hi_alm_subcode)
VALID_ALWAYS(func2_AI_hi_alm_value)
VALID_ALWAYS(func2_AI_lo_alm_unacknowledged)
VALID_ALWAYS(func2_AI_lo_alm_state)
VALID_ALWAYS(func2_AI_lo_alm_time_stamp)
VALID_ALWAYS(func2_AI_lo_alm_subcode)
VALID_ALWAYS(func2_AI_lo_alm_value)
VALID_ALWAYS(func2_AI_lo_lo_alm_unacknowledged)
VALID_ALWAYS(func2_AI_lo_lo_alm_state)
VALID_ALWAYS(func2_AI_lo_lo_alm_time_stamp)
VALID_ALWAYS(func2_AI_lo_lo_alm_subcode)
VALID_ALWAYS(func2_AI_lo_lo_alm_value)
VALID_ALWAYS(func2_AI_simulate_value)
VALID_ALWAYS(func2_AI_simulate_status_quality)
VALID_ALWAYS(func2_AI_simulate_status_limit)
VALID_ALWAYS(func2_AI_simulation_enabled)
VALID_ALWAYS(func2_AI_out_unit_text)
VALID_ALWAYS(dummy_2bytes_value2)
VALID_ALWAYS(dummy_1byte_value2)
VALID_ALWAYS(dummy_float_value2)

// Block 3: flow velocity CH1; its own menus only with the manufacturer-specific ident number.
VALID_ALWAYS(Val_func3_out_display)
VALID_ALWAYS(BarVal_out_display_func3)

bool valid_Page_diagnosis_func3(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    // Block 3's diagnosis page is decided by the device ident number, not by a channel mode. It is
    // valid only when ID_phys_ident_number equals 1, so ident 0 or 2 makes it invalid.
    CValidityTests test(calc, context);
    // eq compares across kinds by value, so a stored 1.0 or true also counts as 1. A text value or
    // no value at all makes the comparison false, and the page is then invalid.
    return test.eq(ID_phys_ident_number, 1);
}

// The S alarm window repeats the ident test of the diagnosis page. Each function holds its own
// copy of the comparison, so changing the rule means editing every copy in this block.
bool valid_OnlineWindow_S_alarm_func3(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Nothing in this function catches. If the host read throws, the failure leaves the function
    // unchanged and reaches whatever dispatched the request.
    return test.eq(ID_phys_ident_number, 1);
}

// The M alarm window uses the same rule. The diagnosis page and both alarm windows therefore
// become valid or invalid together as ID_phys_ident_number moves to or from 1.
bool valid_OnlineWindow_M_alarm_func3(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_phys_ident_number, 1);
}

// The alarm pages below carry no ident test of their own. With ident 0 they are still declared
// valid here, even though the windows above are invalid.
VALID_ALWAYS(Page_alarm_overview_func3)
VALID_ALWAYS(Page_alarm_hi_hi_alm_func3)
VALID_ALWAYS(Page_alarm_hi_alm_func3)
VALID_ALWAYS(Page_alarm_lo_alm_func3)
VALID_ALWAYS(Page_alarm_lo_lo_alm_func3)
VALID_ALWAYS(Page_alarm_sum_func3)

bool valid_Page_display_func3(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    // The display page of block 3 uses the same ident comparison as the alarm views above.
    CValidityTests test(calc, context);
    // Example: ident 1 gives true. Ident 0 or 2 gives false, and so does an ident that has no
    // value because the host supplied no definition provider.
    return test.eq(ID_phys_ident_number, 1);
}

// The display groups inside the page take no condition here, so they stay valid even when
// Page_display_func3 is not.
VALID_ALWAYS(Group_display_func3)
VALID_ALWAYS(Group_display_func3_out)
VALID_ALWAYS(Group_display_func3_in)

bool valid_OnlineDialog_simulation_func3(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    // The simulation dialog is gated the same way, so it is valid only when ID_phys_ident_number
    // equals 1.
    CValidityTests test(calc, context);
    // Because nothing is cached, asking for this dialog and then for the display page makes two
    // separate host reads of the same ident number.
    return test.eq(ID_phys_ident_number, 1);
}

// The simulation pages and groups under the dialog are unconditional, even when the dialog itself
// is invalid.
VALID_ALWAYS(Page_simulation_input_func3)
VALID_ALWAYS(Group_simulate_input_func3)
VALID_ALWAYS(Page_simulation_output_func3)
VALID_ALWAYS(Group_simulate_output_func3)

bool valid_Tab_s_func3(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    // Tab_s_func3 and Tab_m_func3 both require ident 1 and read nothing else.
    CValidityTests test(calc, context);
    // Example: an ident stored as 1.0 still passes, because numbers are compared by value. An
    // ident stored as a text fails without any report to the host.
    return test.eq(ID_phys_ident_number, 1);
}

bool valid_Tab_m_func3(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_phys_ident_number, 1);
}

// The sub-tabs and parameters listed below have no condition of their own. Their validity here
// does not follow Tab_s_func3 or Tab_m_func3.
VALID_ALWAYS(Tab_s_func3_batch)
VALID_ALWAYS(Tab_s_func3_pv_range)
VALID_ALWAYS(Tab_s_func3_outscale)
VALID_ALWAYS(Tab_s_func3_FSafe)
VALID_ALWAYS(Tab_m_func3_pv_range)
VALID_ALWAYS(Tab_m_func3_outscale)
VALID_ALWAYS(Tab_m_func3_FSafe)
VALID_ALWAYS(Tab_s_func3_limits)
VALID_ALWAYS(Tab_m_func3_limits)
VALID_ALWAYS(Tab_s_func3_interface)
VALID_ALWAYS(func3_AI_blk_reserve)
VALID_ALWAYS(func3_AI_blk_object)
VALID_ALWAYS(func3_AI_blk_parent_class)
VALID_ALWAYS(func3_AI_blk_class)
VALID_ALWAYS(func3_AI_blk_dd_reference)
VALID_ALWAYS(func3_AI_blk_dd_rev)
VALID_ALWAYS(func3_AI_blk_profile)
VALID_ALWAYS(func3_AI_blk_profile_rev)
VALID_ALWAYS(func3_AI_blk_execution_time)
VALID_ALWAYS(func3_AI_blk_num_parameters)
VALID_ALWAYS(func3_AI_blk_index_view_1)
VALID_ALWAYS(func3_AI_blk_num_view_lists)
VALID_ALWAYS(func3_AI_st_rev)
VALID_ALWAYS(func3_AI_tag_desc)
VALID_ALWAYS(func3_AI_strategy)
VALID_ALWAYS(func3_AI_alert_key)
VALID_ALWAYS(method_check_func3_AI_alarm_hys)
VALID_ALWAYS(func3_AI_alarm_hys)
VALID_ALWAYS(func3_AI_hi_hi_lim)
VALID_ALWAYS(func3_AI_hi_lim)
VALID_ALWAYS(func3_AI_lo_lim)
VALID_ALWAYS(func3_AI_lo_lo_lim)
VALID_ALWAYS(func3_AI_pv_ftime)
VALID_ALWAYS(func3_AI_channel)
VALID_ALWAYS(func3_AI_target_mode)
VALID_ALWAYS(func3_AI_actual_mode)
VALID_ALWAYS(func3_AI_permitted_mode)
VALID_ALWAYS(func3_AI_normal_mode)
VALID_ALWAYS(func3_AI_current_state_alarm_sum)
VALID_ALWAYS(func3_AI_unacknowledged_state_alarm_sum)
VALID_ALWAYS(func3_AI_unreported_state_alarm_sum)
VALID_ALWAYS(func3_AI_disabled_state_alarm_sum)
VALID_ALWAYS(func3_AI_batch_id)
VALID_ALWAYS(func3_AI_batch_unit)
VALID_ALWAYS(func3_AI_batch_operation)
VALID_ALWAYS(func3_AI_batch_phase)
VALID_ALWAYS(func3_AI_out_value)
VALID_ALWAYS(func3_AI_out_status_quality)
VALID_ALWAYS(func3_AI_out_status_limit)
VALID_ALWAYS(func3_AI_pv_upper_range_value)
VALID_ALWAYS(func3_AI_pv_lower_range_value)
VALID_ALWAYS(func3_AI_out_upper_range_value)
VALID_ALWAYS(func3_AI_out_lower_range_value)
VALID_ALWAYS(func3_AI_out_unit)
VALID_ALWAYS(func3_AI_out_decimal_point)
VALID_ALWAYS(func3_AI_lin_type)
VALID_ALWAYS(func3_AI_FSafeType)

bool valid_func3_AI_FSafeValue(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    // Block 3's FSafeValue keeps the per-block pattern and ignores the ident number. It can be
    // valid while both block-3 tabs are invalid, for example with ident 0 and func3 FSafeType 0.
    CValidityTests test(calc, context);
    // Only ID_func3_AI_FSafeType is read here. Any exception from that read passes out of the
    // function.
    return test.eq(ID_func3_AI_FSafeType, 0);
}

// The remaining block-3 alarm and simulation parameters and dummies are unconditional.
VALID_ALWAYS(func3_AI_hi_hi_alm_unacknowledged)
VALID_ALWAYS(func3_AI_hi_hi_alm_state)
VALID_ALWAYS(func3_AI_hi_hi_alm_time_stamp)
VALID_ALWAYS(func3_AI_hi_hi_alm_subcode)
VALID_ALWAYS(func3_AI_hi_hi_alm_value)
VALID_ALWAYS(func3_AI_hi_alm_unacknowledged)
VALID_ALWAYS(func3_AI_hi_alm_state)
VALID_ALWAYS(func3_AI_hi_alm_time_stamp)
VALID_ALWAYS(func3_AI_hi_alm_subcode)
VALID_ALWAYS(func3_AI_hi_alm_value)
VALID_ALWAYS(func3_AI_lo_alm_unacknowledged)
VALID_ALWAYS(func3_AI_lo_alm_state)
VALID_ALWAYS(func3_AI_lo_alm_time_stamp)
VALID_ALWAYS(func3_AI_lo_alm_subcode)
VALID_ALWAYS(func3_AI_lo_alm_value)
VALID_ALWAYS(func3_AI_lo_lo_alm_unacknowledged)
VALID_ALWAYS(func3_AI_lo_lo_alm_state)
VALID_ALWAYS(func3_AI_lo_lo_alm_time_stamp)
VALID_ALWAYS(func3_AI_lo_lo_alm_subcode)
VALID_ALWAYS(func3_AI_lo_lo_alm_value)
VALID_ALWAYS(func3_AI_simulate_value)
VALID_ALWAYS(func3_AI_simulate_status_quality)
VALID_ALWAYS(func3_AI_simulate_status_limit)
VALID_ALWAYS(func3_AI_simulation_enabled)
VALID_ALWAYS(func3_AI_out_unit_text)
VALID_ALWAYS(dummy_2bytes_value3)
VALID_ALWAYS(dummy_1byte_value3)
VALID_ALWAYS(dummy_float_value3)

// Block 4: volume flow CH2.
VALID_ALWAYS(Val_func4_out_display)
VALID_ALWAYS(BarVal_out_display_func4)

bool valid_Page_diagnosis_func4(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    // Block 4 mixes two conditions. Its diagnosis page depends on channel 2's sensor measurement
    // mode, while its alarm windows below depend on the ident number.
    CValidityTests test(calc, context);
    // ne is not the negation of eq. When ID_trans2_sensor_measurement is a text or has no value,
    // ne against 0 is false too, so the page is invalid. Written as a negated eq, it would be
    // valid in that case. Example: mode 4 gives true and mode 0 gives false.
    return test.ne(ID_trans2_sensor_measurement, 0);
}

// The S alarm window of block 4 does not follow the diagnosis page: it reads ID_phys_ident_number,
// so channel 2 being off does not by itself make the window invalid.
bool valid_OnlineWindow_S_alarm_func4(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Example: ident 1 with channel-2 mode 0 leaves this window valid while Page_diagnosis_func4
    // is invalid.
    return test.eq(ID_phys_ident_number, 1);
}

// The M window of block 4 also tests only the ident number.
bool valid_OnlineWindow_M_alarm_func4(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_phys_ident_number, 1);
}

// Block 4's alarm pages carry no condition, whatever channel 2's mode or the ident number.
VALID_ALWAYS(Page_alarm_overview_func4)
VALID_ALWAYS(Page_alarm_hi_hi_alm_func4)
VALID_ALWAYS(Page_alarm_hi_alm_func4)
VALID_ALWAYS(Page_alarm_lo_alm_func4)
VALID_ALWAYS(Page_alarm_lo_lo_alm_func4)
VALID_ALWAYS(Page_alarm_sum_func4)

bool valid_Page_display_func4(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    // The display page of block 4 uses the ident test. The diagnosis page and simulation dialog of
    // the same block use the channel-2 mode instead.
    CValidityTests test(calc, context);
    return test.eq(ID_phys_ident_number, 1);
}

// The display groups are unconditional.
VALID_ALWAYS(Group_display_func4)
VALID_ALWAYS(Group_display_func4_out)
VALID_ALWAYS(Group_display_func4_in)

bool valid_OnlineDialog_simulation_func4(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    // Block 4's simulation dialog goes back to the channel-2 mode test. It is valid for any
    // nonzero number, such as 1, 3 or 6, and invalid at 0 or when the mode has no value.
    CValidityTests test(calc, context);
    return test.ne(ID_trans2_sensor_measurement, 0);
}

// The pages and groups under the dialog carry no condition.
VALID_ALWAYS(Page_simulation_input_func4)
VALID_ALWAYS(Group_simulate_input_func4)
VALID_ALWAYS(Page_simulation_output_func4)
VALID_ALWAYS(Group_simulate_output_func4)

bool valid_Tab_s_func4(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    // Block 4's tabs depend on the ident alone, so with ident 1 they stay valid even while channel
    // 2's mode is 0.
    CValidityTests test(calc, context);
    return test.eq(ID_phys_ident_number, 1);
}

// Tab_m_func4 uses the same ident test as Tab_s_func4.
bool valid_Tab_m_func4(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_phys_ident_number, 1);
}

// The block-4 sub-tabs and parameters below are unconditional.
VALID_ALWAYS(Tab_s_func4_batch)
VALID_ALWAYS(Tab_s_func4_pv_range)
VALID_ALWAYS(Tab_s_func4_outscale)
VALID_ALWAYS(Tab_s_func4_FSafe)
VALID_ALWAYS(Tab_m_func4_pv_range)
VALID_ALWAYS(Tab_m_func4_outscale)
VALID_ALWAYS(Tab_m_func4_FSafe)
VALID_ALWAYS(Tab_s_func4_limits)
VALID_ALWAYS(Tab_m_func4_limits)
VALID_ALWAYS(Tab_s_func4_interface)
VALID_ALWAYS(func4_AI_blk_reserve)
VALID_ALWAYS(func4_AI_blk_object)
VALID_ALWAYS(func4_AI_blk_parent_class)
VALID_ALWAYS(func4_AI_blk_class)
VALID_ALWAYS(func4_AI_blk_dd_reference)
VALID_ALWAYS(func4_AI_blk_dd_rev)
VALID_ALWAYS(func4_AI_blk_profile)
VALID_ALWAYS(func4_AI_blk_profile_rev)
VALID_ALWAYS(func4_AI_blk_execution_time)
VALID_ALWAYS(func4_AI_blk_num_parameters)
VALID_ALWAYS(func4_AI_blk_index_view_1)
VALID_ALWAYS(func4_AI_blk_num_view_lists)
VALID_ALWAYS(func4_AI_st_rev)
VALID_ALWAYS(func4_AI_tag_desc)
VALID_ALWAYS(func4_AI_strategy)
VALID_ALWAYS(func4_AI_alert_key)
VALID_ALWAYS(method_check_func4_AI_alarm_hys)
VALID_ALWAYS(func4_AI_alarm_hys)
VALID_ALWAYS(func4_AI_hi_hi_lim)
VALID_ALWAYS(func4_AI_hi_lim)
VALID_ALWAYS(func4_AI_lo_lim)
VALID_ALWAYS(func4_AI_lo_lo_lim)
VALID_ALWAYS(func4_AI_pv_ftime)
VALID_ALWAYS(func4_AI_channel)
VALID_ALWAYS(func4_AI_target_mode)
VALID_ALWAYS(func4_AI_actual_mode)
VALID_ALWAYS(func4_AI_permitted_mode)
VALID_ALWAYS(func4_AI_normal_mode)
VALID_ALWAYS(func4_AI_current_state_alarm_sum)
VALID_ALWAYS(func4_AI_unacknowledged_state_alarm_sum)
VALID_ALWAYS(func4_AI_unreported_state_alarm_sum)
VALID_ALWAYS(func4_AI_disabled_state_alarm_sum)
VALID_ALWAYS(func4_AI_batch_id)
VALID_ALWAYS(func4_AI_batch_unit)
VALID_ALWAYS(func4_AI_batch_operation)
VALID_ALWAYS(func4_AI_batch_phase)
VALID_ALWAYS(func4_AI_out_value)
VALID_ALWAYS(func4_AI_out_status_quality)
VALID_ALWAYS(func4_AI_out_status_limit)
VALID_ALWAYS(func4_AI_pv_upper_range_value)
VALID_ALWAYS(func4_AI_pv_lower_range_value)
VALID_ALWAYS(func4_AI_out_upper_range_value)
VALID_ALWAYS(func4_AI_out_lower_range_value)
VALID_ALWAYS(func4_AI_out_unit)
VALID_ALWAYS(func4_AI_out_decimal_point)
VALID_ALWAYS(func4_AI_lin_type)
VALID_ALWAYS(func4_AI_FSafeType)

bool valid_func4_AI_FSafeValue(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    // Block 4's FSafeValue reads its own ID_func4_AI_FSafeType, built fresh for this request and
    // context.
    CValidityTests test(calc, context);
    // A type of 0 makes the value valid and any other number makes it invalid. A type with no
    // value also makes it invalid, since eq does not hold on a missing value.
    return test.eq(ID_func4_AI_FSafeType, 0);
}

// Block 4's alarm and simulation parameters are unconditional.
VALID_ALWAYS(func4_AI_hi_hi_alm_unacknowledged)
VALID_ALWAYS(func4_AI_hi_hi_alm_state)
VALID_ALWAYS(func4_AI_hi_hi_alm_time_stamp)
VALID_ALWAYS(func4_AI_hi_hi_alm_subcode)
VALID_ALWAYS(func4_AI_hi_hi_alm_value)
VALID_ALWAYS(func4_AI_hi_alm_unacknowledged)
VALID_ALWAYS(func4_AI_hi_alm_state)
VALID_ALWAYS(func4_AI_hi_alm_time_stamp)
VALID_ALWAYS(func4_AI_hi_alm_subcode)
VALID_ALWAYS(func4_AI_hi_alm_value)
VALID_ALWAYS(func4_AI_lo_alm_unacknowledged)
VALID_ALWAYS(func4_AI_lo_alm_state)
VALID_ALWAYS(func4_AI_lo_alm_time_stamp)
VALID_ALWAYS(func4_AI_lo_alm_subcode)
VALID_ALWAYS(func4_AI_lo_alm_value)
VALID_ALWAYS(func4_AI_lo_lo_alm_unacknowledged)
VALID_ALWAYS(func4_AI_lo_lo_alm_state)
VALID_ALWAYS(func4_AI_lo_lo_alm_time_stamp)
VALID_ALWAYS(func4_AI_lo_lo_alm_subcode)
VALID_ALWAYS(func4_AI_lo_lo_alm_value)
VALID_ALWAYS(func4_AI_simulate_value)
VALID_ALWAYS(func4_AI_simulate_status_quality)
VALID_ALWAYS(func4_AI_simulate_status_limit)
VALID_ALWAYS(func4_AI_simulation_enabled)
VALID_ALWAYS(func4_AI_out_unit_text)

// Block 5: sound velocity CH2.
VALID_ALWAYS(Val_func5_out_display)
VALID_ALWAYS(BarVal_out_display_func5)

bool valid_Page_diagnosis_func5(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    // Block 5 reads channel 2's mode for both its diagnosis page and its S alarm window, one more
    // view than block 4 reads it for.
    CValidityTests test(calc, context);
    // Example: mode 2 makes the page valid, and mode 0 or a missing value makes it invalid.
    return test.ne(ID_trans2_sensor_measurement, 0);
}

// Unlike block 4's S window, this one follows channel 2's mode rather than the ident. With ident 1
// and channel 2 at 0 it is invalid.
bool valid_OnlineWindow_S_alarm_func5(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.ne(ID_trans2_sensor_measurement, 0);
}

// The M window of block 5 still tests the ident number, so the two alarm windows of this block can
// disagree. Mode 0 with ident 1 leaves M valid and S invalid.
bool valid_OnlineWindow_M_alarm_func5(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_phys_ident_number, 1);
}

// The alarm pages under both windows are unconditional.
VALID_ALWAYS(Page_alarm_overview_func5)
VALID_ALWAYS(Page_alarm_hi_hi_alm_func5)
VALID_ALWAYS(Page_alarm_hi_alm_func5)
VALID_ALWAYS(Page_alarm_lo_alm_func5)
VALID_ALWAYS(Page_alarm_lo_lo_alm_func5)
VALID_ALWAYS(Page_alarm_sum_func5)

bool valid_Page_display_func5(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    // The display page of block 5 uses the ident test, not the channel mode.
    CValidityTests test(calc, context);
    return test.eq(ID_phys_ident_number, 1);
}

// The display groups are unconditional.
VALID_ALWAYS(Group_display_func5)
VALID_ALWAYS(Group_display_func5_out)
VALID_ALWAYS(Group_display_func5_in)

bool valid_OnlineDialog_simulation_func5(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    // The simulation dialog of block 5 follows channel 2's mode, as in block 4.
    CValidityTests test(calc, context);
    // A text stored as the mode makes ne false, so the dialog is invalid rather than valid.
    return test.ne(ID_trans2_sensor_measurement, 0);
}

// The pages and groups under the dialog carry no condition.
VALID_ALWAYS(Page_simulation_input_func5)
VALID_ALWAYS(Group_simulate_input_func5)
VALID_ALWAYS(Page_simulation_output_func5)
VALID_ALWAYS(Group_simulate_output_func5)

bool valid_Tab_s_func5(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    // Block 5's tabs depend on the ident alone, as in blocks 3 and 4.
    CValidityTests test(calc, context);
    return test.eq(ID_phys_ident_number, 1);
}

// Tab_m_func5 repeats the ident test of Tab_s_func5.
bool valid_Tab_m_func5(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_phys_ident_number, 1);
}

// The sub-tabs and parameters below are unconditional.
VALID_ALWAYS(Tab_s_func5_batch)
VALID_ALWAYS(Tab_s_func5_pv_range)
VALID_ALWAYS(Tab_s_func5_outscale)
VALID_ALWAYS(Tab_s_func5_FSafe)
VALID_ALWAYS(Tab_m_func5_pv_range)
VALID_ALWAYS(Tab_m_func5_outscale)
VALID_ALWAYS(Tab_m_func5_FSafe)
VALID_ALWAYS(Tab_s_func5_limits)
VALID_ALWAYS(Tab_m_func5_limits)
VALID_ALWAYS(Tab_s_func5_interface)
VALID_ALWAYS(func5_AI_blk_reserve)
VALID_ALWAYS(func5_AI_blk_object)
VALID_ALWAYS(func5_AI_blk_parent_class)
VALID_ALWAYS(func5_AI_blk_class)
VALID_ALWAYS(func5_AI_blk_dd_reference)
VALID_ALWAYS(func5_AI_blk_dd_rev)
VALID_ALWAYS(func5_AI_blk_profile)
VALID_ALWAYS(func5_AI_blk_profile_rev)
VALID_ALWAYS(func5_AI_blk_execution_time)
VALID_ALWAYS(func5_AI_blk_num_parameters)
VALID_ALWAYS(func5_AI_blk_index_view_1)
VALID_ALWAYS(func5_AI_blk_num_view_lists)
VALID_ALWAYS(func5_AI_st_rev)
VALID_ALWAYS(func5_AI_tag_desc)
VALID_ALWAYS(func5_AI_strategy)
VALID_ALWAYS(func5_AI_alert_key)
VALID_ALWAYS(method_check_func5_AI_alarm_hys)
VALID_ALWAYS(func5_AI_alarm_hys)
VALID_ALWAYS(func5_AI_hi_hi_lim)
VALID_ALWAYS(func5_AI_hi_lim)
VALID_ALWAYS(func5_AI_lo_lim)
VALID_ALWAYS(func5_AI_lo_lo_lim)
VALID_ALWAYS(func5_AI_pv_ftime)
VALID_ALWAYS(func5_AI_channel)
VALID_ALWAYS(func5_AI_target_mode)
VALID_ALWAYS(func5_AI_actual_mode)
VALID_ALWAYS(func5_AI_permitted_mode)
VALID_ALWAYS(func5_AI_normal_mode)
VALID_ALWAYS(func5_AI_current_state_alarm_sum)
VALID_ALWAYS(func5_AI_unacknowledged_state_alarm_sum)
VALID_ALWAYS(func5_AI_unreported_state_alarm_sum)
VALID_ALWAYS(func5_AI_disabled_state_alarm_sum)
VALID_ALWAYS(func5_AI_batch_id)
VALID_ALWAYS(func5_AI_batch_unit)
VALID_ALWAYS(func5_AI_batch_operation)
VALID_ALWAYS(func5_AI_batch_phase)
VALID_ALWAYS(func5_AI_out_value)
VALID_ALWAYS(func5_AI_out_status_quality)
VALID_ALWAYS(func5_AI_out_status_limit)
VALID_ALWAYS(func5_AI_pv_upper_range_value)
VALID_ALWAYS(func5_AI_pv_lower_range_value)
VALID_ALWAYS(func5_AI_out_upper_range_value)
VALID_ALWAYS(func5_AI_out_lower_range_value)
VALID_ALWAYS(func5_AI_out_unit)
VALID_ALWAYS(func5_AI_out_decimal_point)
VALID_ALWAYS(func5_AI_lin_type)
VALID_ALWAYS(func5_AI_FSafeType)

bool valid_func5_AI_FSafeValue(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    // Block 5's FSafeValue reads only ID_func5_AI_FSafeType.
    CValidityTests test(calc, context);
    // Example: type 0 gives true, and type 1 gives false. A definition provider missing on the
    // host reads as no value and gives false.
    return test.eq(ID_func5_AI_FSafeType, 0);
}

// The alarm and simulation parameters and dummies of block 5 are unconditional.
VALID_ALWAYS(func5_AI_hi_hi_alm_unacknowledged)
VALID_ALWAYS(func5_AI_hi_hi_alm_state)
VALID_ALWAYS(func5_AI_hi_hi_alm_time_stamp)
VALID_ALWAYS(func5_AI_hi_hi_alm_subcode)
VALID_ALWAYS(func5_AI_hi_hi_alm_value)
VALID_ALWAYS(func5_AI_hi_alm_unacknowledged)
VALID_ALWAYS(func5_AI_hi_alm_state)
VALID_ALWAYS(func5_AI_hi_alm_time_stamp)
VALID_ALWAYS(func5_AI_hi_alm_subcode)
VALID_ALWAYS(func5_AI_hi_alm_value)
VALID_ALWAYS(func5_AI_lo_alm_unacknowledged)
VALID_ALWAYS(func5_AI_lo_alm_state)
VALID_ALWAYS(func5_AI_lo_alm_time_stamp)
VALID_ALWAYS(func5_AI_lo_alm_subcode)
VALID_ALWAYS(func5_AI_lo_alm_value)
VALID_ALWAYS(func5_AI_lo_lo_alm_unacknowledged)
VALID_ALWAYS(func5_AI_lo_lo_alm_state)
VALID_ALWAYS(func5_AI_lo_lo_alm_time_stamp)
VALID_ALWAYS(func5_AI_lo_lo_alm_subcode)
VALID_ALWAYS(func5_AI_lo_lo_alm_value)
VALID_ALWAYS(func5_AI_simulate_value)
VALID_ALWAYS(func5_AI_simulate_status_quality)
VALID_ALWAYS(func5_AI_simulate_status_limit)
VALID_ALWAYS(func5_AI_simulation_enabled)
VALID_ALWAYS(func5_AI_out_unit_text)
VALID_ALWAYS(dummy_2bytes_value5)
VALID_ALWAYS(dummy_1byte_value5)
VALID_ALWAYS(dummy_float_value5)

// Block 6: flow velocity CH2.
VALID_ALWAYS(Val_func6_out_display)
VALID_ALWAYS(BarVal_out_display_func6)

bool valid_Page_diagnosis_func6(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    // Block 6 splits its views exactly as block 5 does. The diagnosis page and S window follow
    // channel 2's mode, and the M window and tabs follow the ident.
    CValidityTests test(calc, context);
    // Example: mode 6 gives true, and mode 0 gives false.
    return test.ne(ID_trans2_sensor_measurement, 0);
}

// The S window follows the channel-2 mode, so it is invalid whenever that mode reads 0 or has no
// value.
bool valid_OnlineWindow_S_alarm_func6(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.ne(ID_trans2_sensor_measurement, 0);
}

// The M window depends on ident 1 and ignores channel 2.
bool valid_OnlineWindow_M_alarm_func6(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_phys_ident_number, 1);
}

// The alarm pages are unconditional.
VALID_ALWAYS(Page_alarm_overview_func6)
VALID_ALWAYS(Page_alarm_hi_hi_alm_func6)
VALID_ALWAYS(Page_alarm_hi_alm_func6)
VALID_ALWAYS(Page_alarm_lo_alm_func6)
VALID_ALWAYS(Page_alarm_lo_lo_alm_func6)
VALID_ALWAYS(Page_alarm_sum_func6)

bool valid_Page_display_func6(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    // The display page uses the ident test.
    CValidityTests test(calc, context);
    return test.eq(ID_phys_ident_number, 1);
}

// The display groups are unconditional.
VALID_ALWAYS(Group_display_func6)
VALID_ALWAYS(Group_display_func6_out)
VALID_ALWAYS(Group_display_func6_in)

bool valid_OnlineDialog_simulation_func6(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    // The simulation dialog uses the channel-2 mode test, so block 6 can be simulated only while
    // that mode is a nonzero number.
    CValidityTests test(calc, context);
    return test.ne(ID_trans2_sensor_measurement, 0);
}

// The pages and groups under the dialog carry no condition.
VALID_ALWAYS(Page_simulation_input_func6)
VALID_ALWAYS(Group_simulate_input_func6)
VALID_ALWAYS(Page_simulation_output_func6)
VALID_ALWAYS(Group_simulate_output_func6)

bool valid_Tab_s_func6(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    // Tab_s_func6 requires ident 1.
    CValidityTests test(calc, context);
    return test.eq(ID_phys_ident_number, 1);
}

// Tab_m_func6 requires ident 1.
bool valid_Tab_m_func6(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_phys_ident_number, 1);
}

// The block-6 sub-tabs and parameters below are unconditional.
VALID_ALWAYS(Tab_s_func6_batch)
VALID_ALWAYS(Tab_s_func6_pv_range)
VALID_ALWAYS(Tab_s_func6_outscale)
VALID_ALWAYS(Tab_s_func6_FSafe)
VALID_ALWAYS(Tab_m_func6_pv_range)
VALID_ALWAYS(Tab_m_func6_outscale)
VALID_ALWAYS(Tab_m_func6_FSafe)
VALID_ALWAYS(Tab_s_func6_limits)
VALID_ALWAYS(Tab_m_func6_limits)
VALID_ALWAYS(Tab_s_func6_interface)
VALID_ALWAYS(func6_AI_blk_reserve)
VALID_ALWAYS(func6_AI_blk_object)
VALID_ALWAYS(func6_AI_blk_parent_class)
VALID_ALWAYS(func6_AI_blk_class)
VALID_ALWAYS(func6_AI_blk_dd_reference)
VALID_ALWAYS(func6_AI_blk_dd_rev)
VALID_ALWAYS(func6_AI_blk_profile)
VALID_ALWAYS(func6_AI_blk_profile_rev)
VALID_ALWAYS(func6_AI_blk_execution_time)
VALID_ALWAYS(func6_AI_blk_num_parameters)
VALID_ALWAYS(func6_AI_blk_index_view_1)
VALID_ALWAYS(func6_AI_blk_num_view_lists)
VALID_ALWAYS(func6_AI_st_rev)
VALID_ALWAYS(func6_AI_tag_desc)
VALID_ALWAYS(func6_AI_strategy)
VALID_ALWAYS(func6_AI_alert_key)
VALID_ALWAYS(method_check_func6_AI_alarm_hys)
VALID_ALWAYS(func6_AI_alarm_hys)
VALID_ALWAYS(func6_AI_hi_hi_lim)
VALID_ALWAYS(func6_AI_hi_lim)
VALID_ALWAYS(func6_AI_lo_lim)
VALID_ALWAYS(func6_AI_lo_lo_lim)
VALID_ALWAYS(func6_AI_pv_ftime)
VALID_ALWAYS(func6_AI_channel)
VALID_ALWAYS(func6_AI_target_mode)
VALID_ALWAYS(func6_AI_actual_mode)
VALID_ALWAYS(func6_AI_permitted_mode)
VALID_ALWAYS(func6_AI_normal_mode)
VALID_ALWAYS(func6_AI_current_state_alarm_sum)
VALID_ALWAYS(func6_AI_unacknowledged_state_alarm_sum)
VALID_ALWAYS(func6_AI_unreported_state_alarm_sum)
VALID_ALWAYS(func6_AI_disabled_state_alarm_sum)
VALID_ALWAYS(func6_AI_batch_id)
VALID_ALWAYS(func6_AI_batch_unit)
VALID_ALWAYS(func6_AI_batch_operation)
VALID_ALWAYS(func6_AI_batch_phase)
VALID_ALWAYS(func6_AI_out_value)
VALID_ALWAYS(func6_AI_out_status_quality)
VALID_ALWAYS(func6_AI_out_status_limit)
VALID_ALWAYS(func6_AI_pv_upper_range_value)
VALID_ALWAYS(func6_AI_pv_lower_range_value)
VALID_ALWAYS(func6_AI_out_upper_range_value)
VALID_ALWAYS(func6_AI_out_lower_range_value)
VALID_ALWAYS(func6_AI_out_unit)
VALID_ALWAYS(func6_AI_out_decimal_point)
VALID_ALWAYS(func6_AI_lin_type)
VALID_ALWAYS(func6_AI_FSafeType)

bool valid_func6_AI_FSafeValue(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    // Block 6's FSafeValue reads only its own block's type.
    CValidityTests test(calc, context);
    // The value is valid only while ID_func6_AI_FSafeType equals 0.
    return test.eq(ID_func6_AI_FSafeType, 0);
}

// Block 6's alarm and simulation parameters and dummies are unconditional.
VALID_ALWAYS(func6_AI_hi_hi_alm_unacknowledged)
VALID_ALWAYS(func6_AI_hi_hi_alm_state)
VALID_ALWAYS(func6_AI_hi_hi_alm_time_stamp)
VALID_ALWAYS(func6_AI_hi_hi_alm_subcode)
VALID_ALWAYS(func6_AI_hi_hi_alm_value)
VALID_ALWAYS(func6_AI_hi_alm_unacknowledged)
VALID_ALWAYS(func6_AI_hi_alm_state)
VALID_ALWAYS(func6_AI_hi_alm_time_stamp)
VALID_ALWAYS(func6_AI_hi_alm_subcode)
VALID_ALWAYS(func6_AI_hi_alm_value)
VALID_ALWAYS(func6_AI_lo_alm_unacknowledged)
VALID_ALWAYS(func6_AI_lo_alm_state)
VALID_ALWAYS(func6_AI_lo_alm_time_stamp)
VALID_ALWAYS(func6_AI_lo_alm_subcode)
VALID_ALWAYS(func6_AI_lo_alm_value)
VALID_ALWAYS(func6_AI_lo_lo_alm_unacknowledged)
VALID_ALWAYS(func6_AI_lo_lo_alm_state)
VALID_ALWAYS(func6_AI_lo_lo_alm_time_stamp)
VALID_ALWAYS(func6_AI_lo_lo_alm_subcode)
VALID_ALWAYS(func6_AI_lo_lo_alm_value)
VALID_ALWAYS(func6_AI_simulate_value)
VALID_ALWAYS(func6_AI_simulate_status_quality)
VALID_ALWAYS(func6_AI_simulate_status_limit)
VALID_ALWAYS(func6_AI_simulation_enabled)
VALID_ALWAYS(func6_AI_out_unit_text)
VALID_ALWAYS(dummy_2bytes_value6)
VALID_ALWAYS(dummy_1byte_value6)
VALID_ALWAYS(dummy_float_value6)

// Block 7: average volume flow.
VALID_ALWAYS(Val_func7_out_display)
VALID_ALWAYS(BarVal_out_display_func7)

bool valid_Page_diagnosis_func7(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    // Every conditional view of block 7 reads only the ident number. No channel mode is read
    // anywhere in this block.
    CValidityTests test(calc, context);
    // Example: ident 1 gives true, and ident 0 gives false whatever either channel's mode is.
    return test.eq(ID_phys_ident_number, 1);
}

// The S window uses the same ident test.
bool valid_OnlineWindow_S_alarm_func7(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_phys_ident_number, 1);
}

// The M window uses the same ident test.
bool valid_OnlineWindow_M_alarm_func7(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_phys_ident_number, 1);
}

// The alarm pages are unconditional.
VALID_ALWAYS(Page_alarm_overview_func7)
VALID_ALWAYS(Page_alarm_hi_hi_alm_func7)
VALID_ALWAYS(Page_alarm_hi_alm_func7)
VALID_ALWAYS(Page_alarm_lo_alm_func7)
VALID_ALWAYS(Page_alarm_lo_lo_alm_func7)
VALID_ALWAYS(Page_alarm_sum_func7)

bool valid_Page_display_func7(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    // The display page requires ident 1.
    CValidityTests test(calc, context);
    return test.eq(ID_phys_ident_number, 1);
}

// The display groups are unconditional.
VALID_ALWAYS(Group_display_func7)
VALID_ALWAYS(Group_display_func7_out)
VALID_ALWAYS(Group_display_func7_in)

bool valid_OnlineDialog_simulation_func7(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    // The simulation dialog requires ident 1.
    CValidityTests test(calc, context);
    return test.eq(ID_phys_ident_number, 1);
}

// The pages and groups under the dialog carry no condition.
VALID_ALWAYS(Page_simulation_input_func7)
VALID_ALWAYS(Group_simulate_input_func7)
VALID_ALWAYS(Page_simulation_output_func7)
VALID_ALWAYS(Group_simulate_output_func7)

bool valid_Tab_s_func7(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    // Tab_s_func7 requires ident 1.
    CValidityTests test(calc, context);
    return test.eq(ID_phys_ident_number, 1);
}

// Tab_m_func7 requires ident 1.
bool valid_Tab_m_func7(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_phys_ident_number, 1);
}

// The block-7 sub-tabs and parameters below are unconditional.
VALID_ALWAYS(Tab_s_func7_batch)
VALID_ALWAYS(Tab_s_func7_pv_range)
VALID_ALWAYS(Tab_s_func7_outscale)
VALID_ALWAYS(Tab_s_func7_FSafe)
VALID_ALWAYS(Tab_m_func7_pv_range)
VALID_ALWAYS(Tab_m_func7_outscale)
VALID_ALWAYS(Tab_m_func7_FSafe)
VALID_ALWAYS(Tab_s_func7_limits)
VALID_ALWAYS(Tab_m_func7_limits)
VALID_ALWAYS(Tab_s_func7_interface)
VALID_ALWAYS(func7_AI_blk_reserve)
VALID_ALWAYS(func7_AI_blk_object)
VALID_ALWAYS(func7_AI_blk_parent_class)
VALID_ALWAYS(func7_AI_blk_class)
VALID_ALWAYS(func7_AI_blk_dd_reference)
VALID_ALWAYS(func7_AI_blk_dd_rev)
VALID_ALWAYS(func7_AI_blk_profile)
VALID_ALWAYS(func7_AI_blk_profile_rev)
VALID_ALWAYS(func7_AI_blk_execution_time)
VALID_ALWAYS(func7_AI_blk_num_parameters)
VALID_ALWAYS(func7_AI_blk_index_view_1)
VALID_ALWAYS(func7_AI_blk_num_view_lists)
VALID_ALWAYS(func7_AI_st_rev)
VALID_ALWAYS(func7_AI_tag_desc)
VALID_ALWAYS(func7_AI_strategy)
VALID_ALWAYS(func7_AI_alert_key)
VALID_ALWAYS(method_check_func7_AI_alarm_hys)
VALID_ALWAYS(func7_AI_alarm_hys)
VALID_ALWAYS(func7_AI_hi_hi_lim)
VALID_ALWAYS(func7_AI_hi_lim)
VALID_ALWAYS(func7_AI_lo_lim)
VALID_ALWAYS(func7_AI_lo_lo_lim)
VALID_ALWAYS(func7_AI_pv_ftime)
VALID_ALWAYS(func7_AI_channel)
VALID_ALWAYS(func7_AI_target_mode)
VALID_ALWAYS(func7_AI_actual_mode)
VALID_ALWAYS(func7_AI_permitted_mode)
VALID_ALWAYS(func7_AI_normal_mode)
VALID_ALWAYS(func7_AI_current_state_alarm_sum)
VALID_ALWAYS(func7_AI_unacknowledged_state_alarm_sum)
VALID_ALWAYS(func7_AI_unreported_state_alarm_sum)
VALID_ALWAYS(func7_AI_disabled_state_alarm_sum)
VALID_ALWAYS(func7_AI_batch_id)
VALID_ALWAYS(func7_AI_batch_unit)
VALID_ALWAYS(func7_AI_batch_operation)
VALID_ALWAYS(func7_AI_batch_phase)
VALID_ALWAYS(func7_AI_out_value)
VALID_ALWAYS(func7_AI_out_status_quality)
VALID_ALWAYS(func7_AI_out_status_limit)
VALID_ALWAYS(func7_AI_pv_upper_range_value)
VALID_ALWAYS(func7_AI_pv_lower_range_value)
VALID_ALWAYS(func7_AI_out_upper_range_value)
VALID_ALWAYS(func7_AI_out_lower_range_value)
VALID_ALWAYS(func7_AI_out_unit)
VALID_ALWAYS(func7_AI_out_decimal_point)
VALID_ALWAYS(func7_AI_lin_type)
VALID_ALWAYS(func7_AI_FSafeType)

bool valid_func7_AI_FSafeValue(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    // Block 7's FSafeValue is valid only while ID_func7_AI_FSafeType equals 0. The ident number is
    // not read.
    CValidityTests test(calc, context);
    return test.eq(ID_func7_AI_FSafeType, 0);
}

// Block 7's alarm and simulation parameters are unconditional.
VALID_ALWAYS(func7_AI_hi_hi_alm_unacknowledged)
VALID_ALWAYS(func7_AI_hi_hi_alm_state)
VALID_ALWAYS(func7_AI_hi_hi_alm_time_stamp)
VALID_ALWAYS(func7_AI_hi_hi_alm_subcode)
VALID_ALWAYS(func7_AI_hi_hi_alm_value)
VALID_ALWAYS(func7_AI_hi_alm_unacknowledged)
VALID_ALWAYS(func7_AI_hi_alm_state)
VALID_ALWAYS(func7_AI_hi_alm_time_stamp)
VALID_ALWAYS(func7_AI_hi_alm_subcode)
VALID_ALWAYS(func7_AI_hi_alm_value)
VALID_ALWAYS(func7_AI_lo_alm_unacknowledged)
VALID_ALWAYS(func7_AI_lo_alm_state)
VALID_ALWAYS(func7_AI_lo_alm_time_stamp)
VALID_ALWAYS(func7_AI_lo_alm_subcode)
VALID_ALWAYS(func7_AI_lo_alm_value)
VALID_ALWAYS(func7_AI_lo_lo_alm_unacknowledged)
VALID_ALWAYS(func7_AI_lo_lo_alm_state)
VALID_ALWAYS(func7_AI_lo_lo_alm_time_stamp)
VALID_ALWAYS(func7_AI_lo_lo_alm_subcode)
VALID_ALWAYS(func7_AI_lo_lo_alm_value)
VALID_ALWAYS(func7_AI_simulate_value)
VALID_ALWAYS(func7_AI_simulate_status_quality)
VALID_ALWAYS(func7_AI_simulate_status_limit)
VALID_ALWAYS(func7_AI_simulation_enabled)
VALID_ALWAYS(func7_AI_out_unit_text)

// Block 8: average sound velocity, and the status-limit method shared by all blocks.
VALID_ALWAYS(Val_func8_out_display)
VALID_ALWAYS(BarVal_out_display_func8)

bool valid_Page_diagnosis_func8(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    // Block 8's conditional views, like those of block 7, read only the ident number.
    CValidityTests test(calc, context);
    return test.eq(ID_phys_ident_number, 1);
}

// The S window uses the same ident test.
bool valid_OnlineWindow_S_alarm_func8(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_phys_ident_number, 1);
}

// The M window uses the same ident test.
bool valid_OnlineWindow_M_alarm_func8(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_phys_ident_number, 1);
}

// The alarm pages are unconditional.
VALID_ALWAYS(Page_alarm_overview_func8)
VALID_ALWAYS(Page_alarm_hi_hi_alm_func8)
VALID_ALWAYS(Page_alarm_hi_alm_func8)
VALID_ALWAYS(Page_alarm_lo_alm_func8)
VALID_ALWAYS(Page_alarm_lo_lo_alm_func8)
VALID_ALWAYS(Page_alarm_sum_func8)

bool valid_Page_display_func8(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    // The display page requires ident 1.
    CValidityTests test(calc, context);
    return test.eq(ID_phys_ident_number, 1);
}

// The display groups are unconditional.
VALID_ALWAYS(Group_display_func8)
VALID_ALWAYS(Group_display_func8_out)
VALID_ALWAYS(Group_display_func8_in)

bool valid_OnlineDialog_simulation_func8(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    // The simulation dialog requires ident 1.
    CValidityTests test(calc, context);
    return test.eq(ID_phys_ident_number, 1);
}

// The pages and groups under the dialog carry no condition.
VALID_ALWAYS(Page_simulation_input_func8)
VALID_ALWAYS(Group_simulate_input_func8)
VALID_ALWAYS(Page_simulation_output_func8)
VALID_ALWAYS(Group_simulate_output_func8)

bool valid_Tab_s_func8(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    // The frame tests use Tab_s_func8 to show that the ident is compared by value: a stored 1.0
    // and a stored true both make it valid.
    CValidityTests test(calc, context);
    return test.eq(ID_phys_ident_number, 1);
}

// Tab_m_func8 requires ident 1.
bool valid_Tab_m_func8(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_phys_ident_number, 1);
}

// The block-8 sub-tabs and parameters below are unconditional.
VALID_ALWAYS(Tab_s_func8_batch)
VALID_ALWAYS(Tab_s_func8_pv_range)
VALID_ALWAYS(Tab_s_func8_outscale)
VALID_ALWAYS(Tab_s_func8_FSafe)
VALID_ALWAYS(Tab_m_func8_pv_range)
VALID_ALWAYS(Tab_m_func8_outscale)
VALID_ALWAYS(Tab_m_func8_FSafe)
VALID_ALWAYS(Tab_s_func8_limits)
VALID_ALWAYS(Tab_m_func8_limits)
VALID_ALWAYS(Tab_s_func8_interface)
VALID_ALWAYS(func8_AI_blk_reserve)
VALID_ALWAYS(func8_AI_blk_object)
VALID_ALWAYS(func8_AI_blk_parent_class)
VALID_ALWAYS(func8_AI_blk_class)
VALID_ALWAYS(func8_AI_blk_dd_reference)
VALID_ALWAYS(func8_AI_blk_dd_rev)
VALID_ALWAYS(func8_AI_blk_profile)
VALID_ALWAYS(func8_AI_blk_profile_rev)
VALID_ALWAYS(func8_AI_blk_execution_time)
VALID_ALWAYS(func8_AI_blk_num_parameters)
VALID_ALWAYS(func8_AI_blk_index_view_1)
VALID_ALWAYS(func8_AI_blk_num_view_lists)
VALID_ALWAYS(func8_AI_st_rev)
VALID_ALWAYS(func8_AI_tag_desc)
VALID_ALWAYS(func8_AI_alert_key)
VALID_ALWAYS(method_check_func8_AI_alarm_hys)
VALID_ALWAYS(func8_AI_alarm_hys)
VALID_ALWAYS(func8_AI_hi_hi_lim)
VALID_ALWAYS(func8_AI_hi_lim)
VALID_ALWAYS(func8_AI_lo_lim)
VALID_ALWAYS(func8_AI_lo_lo_lim)
VALID_ALWAYS(func8_AI_pv_ftime)
VALID_ALWAYS(func8_AI_channel)
VALID_ALWAYS(func8_AI_target_mode)
VALID_ALWAYS(func8_AI_actual_mode)
VALID_ALWAYS(func8_AI_permitted_mode)
VALID_ALWAYS(func8_AI_normal_mode)
VALID_ALWAYS(func8_AI_current_state_alarm_sum)
VALID_ALWAYS(func8_AI_unacknowledged_state_alarm_sum)
VALID_ALWAYS(func8_AI_unreported_state_alarm_sum)
VALID_ALWAYS(func8_AI_disabled_state_alarm_sum)
VALID_ALWAYS(func8_AI_batch_id)
VALID_ALWAYS(func8_AI_batch_unit)
VALID_ALWAYS(func8_AI_batch_operation)
VALID_ALWAYS(func8_AI_batch_phase)
VALID_ALWAYS(func8_AI_out_value)
VALID_ALWAYS(func8_AI_out_status_quality)
VALID_ALWAYS(func8_AI_out_status_limit)
VALID_ALWAYS(func8_AI_pv_upper_range_value)
VALID_ALWAYS(func8_AI_pv_lower_range_value)
VALID_ALWAYS(func8_AI_out_upper_range_value)
VALID_ALWAYS(func8_AI_out_lower_range_value)
VALID_ALWAYS(func8_AI_out_unit)
VALID_ALWAYS(func8_AI_out_decimal_point)
VALID_ALWAYS(func8_AI_lin_type)
VALID_ALWAYS(func8_AI_FSafeType)

bool valid_func8_AI_FSafeValue(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    // Block 8's FSafeValue reads only ID_func8_AI_FSafeType.
    CValidityTests test(calc, context);
    // Example: type 0 gives true. Any other number, a text or no value gives false.
    return test.eq(ID_func8_AI_FSafeType, 0);
}

// Block 8's alarm and simulation parameters and method_set_status_limit_1 at the end of the file
// carry no condition.
VALID_ALWAYS(func8_AI_hi_hi_alm_unacknowledged)
VALID_ALWAYS(func8_AI_hi_hi_alm_state)
VALID_ALWAYS(func8_AI_hi_hi_alm_time_stamp)
VALID_ALWAYS(func8_AI_hi_hi_alm_subcode)
VALID_ALWAYS(func8_AI_hi_hi_alm_value)
VALID_ALWAYS(func8_AI_hi_alm_unacknowledged)
VALID_ALWAYS(func8_AI_hi_alm_state)
VALID_ALWAYS(func8_AI_hi_alm_time_stamp)
VALID_ALWAYS(func8_AI_hi_alm_subcode)
VALID_ALWAYS(func8_AI_hi_alm_value)
VALID_ALWAYS(func8_AI_lo_alm_unacknowledged)
VALID_ALWAYS(func8_AI_lo_alm_state)
VALID_ALWAYS(func8_AI_lo_alm_time_stamp)
VALID_ALWAYS(func8_AI_lo_alm_subcode)
VALID_ALWAYS(func8_AI_lo_alm_value)
VALID_ALWAYS(func8_AI_lo_lo_alm_unacknowledged)
VALID_ALWAYS(func8_AI_lo_lo_alm_state)
VALID_ALWAYS(func8_AI_lo_lo_alm_time_stamp)
VALID_ALWAYS(func8_AI_lo_lo_alm_subcode)
VALID_ALWAYS(func8_AI_lo_lo_alm_value)
VALID_ALWAYS(func8_AI_simulate_value)
VALID_ALWAYS(func8_AI_simulate_status_quality)
VALID_ALWAYS(func8_AI_simulate_status_limit)
VALID_ALWAYS(func8_AI_simulation_enabled)
VALID_ALWAYS(func8_AI_out_unit_text)
VALID_ALWAYS(method_set_status_limit_1)
