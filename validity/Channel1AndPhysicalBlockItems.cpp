// Validity of channel 1, the local copies and the physical block's identity, diagnostic and
// local-display items.
#include "validity/ValidityTests.h"

// Decides whether each item of channel 1, its local copies and the physical block is currently
// valid, using tests on other items' current values made through a CValidityTests built from the
// calculation and context passed in. Items listed through VALID_ALWAYS or VALID_NEVER get their
// rule from those macros and test no other item here. Every other item has a function that
// combines eq, ne, gt, within and selects tests with && and ||. Most rules test
// trans1_sensor_measurement, trans1_lock_access_status, phys_measid or a display-line assignment
// item, so changing the codes those items use affects many functions at once.
VALID_ALWAYS(trans2_temp_units)
VALID_ALWAYS(Tab_m_certificates)
VALID_ALWAYS(id_phys_software_rev)
VALID_ALWAYS(Tab_s_PA_Profil)
VALID_ALWAYS(Tab_m_PA_Profil)
VALID_ALWAYS(local_abort)
VALID_ALWAYS(meth_abort)
VALID_ALWAYS(meth_pre_write_lock)
VALID_ALWAYS(meth_post_write_lock)
VALID_ALWAYS(phys_write_locking_BACKUP)
VALID_ALWAYS(phys_write_locking_DIAGNOSTIC)
VALID_ALWAYS(func11_TOT_overflow)
VALID_ALWAYS(meth_set_trans1_nominal_diameter)

bool valid_local_sensor_type_2(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    // Each function builds its own tester from calc and context, so every test in it reads values
    // as that calculation and context present them.
    CValidityTests test(calc, context);
    // Valid unless phys_measid equals 32 while trans1_sensor_measurement is 0. For example, measid
    // 32 with measurement 0 gives false, measid 32 with measurement 4 gives true, and any other
    // measid gives true whatever the measurement. valid_trans1_sensor_type,
    // valid_local_sensor_type_1 and valid_trans1_sensor_cable_length repeat this rule, so each
    // copy must be edited on its own.
    return !test.eq(ID_phys_measid, 32) || test.ne(ID_trans1_sensor_measurement, 0);
}

VALID_ALWAYS(enter_access_code)
VALID_ALWAYS(enter_access_code_PEA)
VALID_ALWAYS(enter_private_code)
VALID_ALWAYS(enter_private_code_PEA)
VALID_ALWAYS(meth_changed_sensor_type)

bool valid_local_sensor_config_2(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Valid for measurement codes 1, 2, 3 and 6 only; 0, 4, 5 and any other code give false.
    // valid_local_sensor_config_1 and valid_trans1_sensor_config carry the same list and must be
    // kept in step.
    return test.eq(ID_trans1_sensor_measurement, 1) ||
           test.eq(ID_trans1_sensor_measurement, 2) ||
           test.eq(ID_trans1_sensor_measurement, 3) ||
           test.eq(ID_trans1_sensor_measurement, 6);
}

VALID_ALWAYS(trans1_sensor_zero_point)

bool valid_meth_trans1_store_sound_velo_pipe(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Code 4 also enables valid_trans1_disp_sound_velo_pipe, valid_trans1_store_sound_velo_pipe
    // and valid_trans1_reference_value, so this method and those items become valid and invalid
    // together.
    return test.eq(ID_trans1_sensor_measurement, 4);
}

bool valid_meth_trans1_store_sound_velo_liquid(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Code 3 pairs this method with the liquid sound velocity display and store items; code 3 is
    // also in the sensor config list, so both stay valid under it.
    return test.eq(ID_trans1_sensor_measurement, 3);
}

bool valid_meth_trans1_store_wall_thickness(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Code 5 pairs this method with the wall thickness display and store items, and
    // valid_trans1_wall_thickness also accepts 5.
    return test.eq(ID_trans1_sensor_measurement, 5);
}

VALID_ALWAYS(method_float_sync_trans1_sensor_zero_point_trans1_zero_point)
VALID_ALWAYS(method_float_sync_trans1_zero_point_trans1_sensor_zero_point)

bool valid_trans1_nominal_diameter(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Both conditions must hold. Pipe standard 11 with measurement 1 gives false, and so does
    // standard 3 with measurement 6; standard 3 with measurement 1 gives true.
    return test.ne(ID_trans1_pipe_standard, 11) && test.ne(ID_trans1_sensor_measurement, 6);
}

// trans1_lock_access_status, declared in this group, is the item tested by the private-code rule
// and the service rules further down.
VALID_ALWAYS(trans1_pipe_standard)
VALID_ALWAYS(trans1_lock_access_code)
VALID_ALWAYS(local_access_code)
VALID_ALWAYS(trans1_lock_access_code_BACKUP)
VALID_ALWAYS(trans1_lock_access_status)
VALID_ALWAYS(trans1_lock_access_status_backup)

bool valid_local_lock_private_code(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Status 1 or 2 enables the private code; status 0 or any other value hides it. The service
    // items below accept status 2 alone.
    return test.eq(ID_trans1_lock_access_status, 1) || test.eq(ID_trans1_lock_access_status, 2);
}

VALID_ALWAYS(trans1_lock_private_code)

bool valid_trans1_sensor_type(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Same rule as valid_local_sensor_type_2: false only for measid 32 combined with measurement
    // 0.
    return !test.eq(ID_phys_measid, 32) || test.ne(ID_trans1_sensor_measurement, 0);
}

// trans1_sensor_measurement, declared here, is the code that most rules in this file test.
VALID_ALWAYS(trans1_sensor_measurement)

bool valid_local_sensor_type_1(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Third copy of the measid 32 and measurement 0 rule.
    return !test.eq(ID_phys_measid, 32) || test.ne(ID_trans1_sensor_measurement, 0);
}

bool valid_local_sensor_config_1(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Same 1, 2, 3, 6 list as valid_local_sensor_config_2.
    return test.eq(ID_trans1_sensor_measurement, 1) ||
           test.eq(ID_trans1_sensor_measurement, 2) ||
           test.eq(ID_trans1_sensor_measurement, 3) ||
           test.eq(ID_trans1_sensor_measurement, 6);
}

bool valid_trans1_sensor_config(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Same list again. Code 6 is in it, but valid_trans1_nominal_diameter excludes 6.
    return test.eq(ID_trans1_sensor_measurement, 1) ||
           test.eq(ID_trans1_sensor_measurement, 2) ||
           test.eq(ID_trans1_sensor_measurement, 3) ||
           test.eq(ID_trans1_sensor_measurement, 6);
}

VALID_ALWAYS(phys_sw_rev_io)
VALID_ALWAYS(phys_sw_rev_io_integer)
VALID_ALWAYS(convertphys_sw_rev_io2integer)

bool valid_trans1_disp_sound_velo_pipe(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Display counterpart of the code-4 store method.
    return test.eq(ID_trans1_sensor_measurement, 4);
}

bool valid_trans1_disp_wall_thickness(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Display counterpart of the code-5 store method.
    return test.eq(ID_trans1_sensor_measurement, 5);
}

bool valid_trans1_disp_sound_velo_liquid(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Display counterpart of the code-3 store method.
    return test.eq(ID_trans1_sensor_measurement, 3);
}

bool valid_trans1_sim_value(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Valid when the simulated measurand tests greater than 1. valid_trans1_sim_value_flow takes
    // the code equal to 1, so measurand 1 enables the flow value and measurand 2, for example,
    // enables this one.
    return test.gt(ID_trans1_sim_measurand, 1);
}

bool valid_trans1_sim_value_flow(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Only measurand 1 enables this item. Measurand 0 leaves both simulation values invalid.
    return test.eq(ID_trans1_sim_measurand, 1);
}

// This block declares phys_measid, phys_hmi_assign_line_1 and trans1_sim_measurand, which rules in
// this file test. phys_hmi_language and phys_operation_hours in this block use VALID_NEVER rather
// than VALID_ALWAYS.
VALID_ALWAYS(trans1_sim_measurand)
VALID_ALWAYS(phys_measid)
VALID_ALWAYS(phys_actual_error_code)
VALID_ALWAYS(phys_dev_bus_addr)
VALID_ALWAYS(phys_set_unit_to_bus)
VALID_ALWAYS(phys_serial_num)
VALID_ALWAYS(phys_sensor_type)
VALID_ALWAYS(phys_hw_rev_sensor)
VALID_ALWAYS(phys_hw_ident_sensor)
VALID_ALWAYS(phys_prod_num_sensor)
VALID_ALWAYS(phys_sw_rev_holmem)
VALID_ALWAYS(phys_hw_rev_amp)
VALID_ALWAYS(phys_hw_ident_amp)
VALID_ALWAYS(phys_sw_rev_amp)
VALID_ALWAYS(phys_sw_ident_amp)
VALID_ALWAYS(phys_prod_num_amp)
VALID_ALWAYS(phys_io_type)
VALID_ALWAYS(phys_hw_rev_io)
VALID_ALWAYS(phys_hw_ident_io)
VALID_ALWAYS(phys_sw_ident_io)
VALID_ALWAYS(phys_prod_num_io)
VALID_ALWAYS(phys_sw_rev_varmem)
VALID_NEVER(phys_hmi_language)
VALID_ALWAYS(phys_hmi_damping)
VALID_ALWAYS(phys_hmi_lcd_contrast)
VALID_ALWAYS(phys_prev_sys_cond)
VALID_ALWAYS(phys_troubleshooting)
VALID_NEVER(phys_operation_hours)
VALID_ALWAYS(phys_hmi_assign_line_1)

bool valid_phys_hmi_100pc_value(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Uses selects on phys_measid, a different test from the eq that other rules here apply to the
    // same item, so the two cannot be swapped without checking CValidityTests. The line-1
    // assignment must also pass within 4..6; the _add and _info variants further down add a second
    // range, 36..38.
    return test.selects(ID_phys_measid, 32) && test.within(ID_phys_hmi_assign_line_1, 4, 6);
}

bool valid_phys_hmi_format(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Any nonzero line-1 assignment enables the format, provided selects holds for phys_measid 32;
    // assignment 0 hides it.
    return test.selects(ID_phys_measid, 32) && test.ne(ID_phys_hmi_assign_line_1, 0);
}

// trans1_low_flow_cutoff_assign, at the end of this group, is the item the off-value rule below
// tests.
VALID_ALWAYS(trans1_flow_velocity_value)
VALID_ALWAYS(trans1_flow_velocity_status_quality)
VALID_ALWAYS(trans1_flow_velocity_status_limit)
VALID_ALWAYS(trans1_signalstrength)
VALID_ALWAYS(trans1_temp_units)
VALID_ALWAYS(trans1_viscosity_units)
VALID_ALWAYS(trans1_profibus_block_selection)
VALID_ALWAYS(trans1_profibus_out_value)
VALID_ALWAYS(trans1_profibus_out_value_status_quality)
VALID_ALWAYS(trans1_profibus_out_value_status_limit)
VALID_ALWAYS(trans1_profibus_actual_baudrate)
VALID_ALWAYS(trans1_profibus_check_config)
VALID_ALWAYS(trans1_profibus_device_id)
VALID_ALWAYS(trans1_low_flow_cutoff_assign)

bool valid_trans1_low_flow_cutoff_off_value(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // The off value is valid only when the cutoff assignment is nonzero; assignment 0 hides it.
    return test.ne(ID_trans1_low_flow_cutoff_assign, 0);
}

VALID_ALWAYS(trans1_pressure_shock_surpres)
VALID_ALWAYS(trans1_pipe_material)

bool valid_trans1_reference_value(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Code 4 again, matching the pipe sound velocity store and display items.
    return test.eq(ID_trans1_sensor_measurement, 4);
}

bool valid_trans1_sound_velocity_pipe(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Measurement codes 1..3 enable the whole set of pipe geometry items: pipe sound velocity,
    // circumference, diameter, wall thickness, liner material and the liner values.
    return test.within(ID_trans1_sensor_measurement, 1, 3);
}

bool valid_trans1_circumference(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.within(ID_trans1_sensor_measurement, 1, 3);
}

bool valid_trans1_pipe_diameter(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.within(ID_trans1_sensor_measurement, 1, 3);
}

bool valid_trans1_wall_thickness(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Wall thickness also accepts code 5, the code of the wall-thickness store and display items.
    // Code 5 gives true here even though it lies outside 1..3.
    return test.within(ID_trans1_sensor_measurement, 1, 3) || test.eq(ID_trans1_sensor_measurement, 5);
}

bool valid_trans1_liner_material(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.within(ID_trans1_sensor_measurement, 1, 3);
}

bool valid_trans1_sound_velocity_liner(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // The liner values also need a nonzero liner material. Material 0 hides both liner sound
    // velocity and liner thickness while the liner material itself stays valid.
    return test.within(ID_trans1_sensor_measurement, 1, 3) && test.ne(ID_trans1_liner_material, 0);
}

bool valid_trans1_liner_thickness(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.within(ID_trans1_sensor_measurement, 1, 3) && test.ne(ID_trans1_liner_material, 0);
}

bool valid_trans1_sound_velocity_pipe_long(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Longitudinal pipe sound velocity takes codes 4 and 5, the two codes for which the 1..3
    // geometry items are invalid.
    return test.eq(ID_trans1_sensor_measurement, 4) || test.eq(ID_trans1_sensor_measurement, 5);
}

VALID_ALWAYS(trans1_liquid)
VALID_ALWAYS(trans1_liquid_temperature)

bool valid_trans1_liquid_sound_velocity(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Any nonzero measurement code enables the liquid sound velocity; code 0 hides it.
    return test.ne(ID_trans1_sensor_measurement, 0);
}

VALID_ALWAYS(trans1_liquid_viscosity)
VALID_ALWAYS(trans1_min_sound_velocity_liquid)
VALID_ALWAYS(trans1_max_sound_velocity_liquid)
VALID_ALWAYS(trans1_system_flow_damping)
VALID_ALWAYS(trans1_system_positive_zero_return)
VALID_ALWAYS(meth_changed_trans1_sensor_measurement)

bool valid_trans1_sensor_cable_length(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Fourth copy of the measid 32 and measurement 0 rule.
    return !test.eq(ID_phys_measid, 32) || test.ne(ID_trans1_sensor_measurement, 0);
}

bool valid_trans1_sensor_position(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Needs measurement code 1 plus sensor config 1 or 3. Wire length below needs code 1 with
    // config 0 or 2, so under code 1 each config from 0 to 3 enables exactly one of the two items.
    return test.eq(ID_trans1_sensor_measurement, 1) &&
           (test.eq(ID_trans1_sensor_config, 1) ||
           test.eq(ID_trans1_sensor_config, 3));
}

bool valid_trans1_sensor_wire_length(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Under code 1, config values outside 0..3 enable neither wire length nor sensor position.
    return test.eq(ID_trans1_sensor_measurement, 1) &&
           (test.eq(ID_trans1_sensor_config, 0) ||
           test.eq(ID_trans1_sensor_config, 2));
}

bool valid_trans1_sensor_distance(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Valid whenever phys_measid is not 32. With measid 32 it needs code 1, 2 or 3, so measid 32
    // with code 6 gives false even though code 6 enables the sensor config items.
    return !test.eq(ID_phys_measid, 32) ||
           test.eq(ID_trans1_sensor_measurement, 1) ||
           test.eq(ID_trans1_sensor_measurement, 2) ||
           test.eq(ID_trans1_sensor_measurement, 3);
}

bool valid_trans1_sensor_path_length(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Path length and the two deviation items below are tied to code 2 only.
    return test.eq(ID_trans1_sensor_measurement, 2);
}

VALID_ALWAYS(trans1_sensor_calibration_factor)
VALID_ALWAYS(trans1_sensor_correction_factor)

bool valid_trans1_sensor_dev_sensor(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_trans1_sensor_measurement, 2);
}

bool valid_trans1_sensor_dev_path_length(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_trans1_sensor_measurement, 2);
}

bool valid_trans1_sensor_reynolds_number(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // The Reynolds number and every srv_ item below require lock access status 2, while the
    // private code also accepts 1. Status 1 therefore shows the private code but none of these
    // items.
    return test.eq(ID_trans1_lock_access_status, 2);
}

bool valid_trans1_srv_delta_t(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_trans1_lock_access_status, 2);
}

bool valid_trans1_srv_act_transit_time(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_trans1_lock_access_status, 2);
}

bool valid_trans1_srv_nom_transit_time(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_trans1_lock_access_status, 2);
}

bool valid_trans1_srv_time_flight_min(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_trans1_lock_access_status, 2);
}

bool valid_trans1_srv_time_flight_max(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_trans1_lock_access_status, 2);
}

bool valid_trans1_srv_burst_frequency(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_trans1_lock_access_status, 2);
}

bool valid_trans1_srv_rcv_frequency(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_trans1_lock_access_status, 2);
}

bool valid_trans1_srv_reson_frequency(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_trans1_lock_access_status, 2);
}

bool valid_trans1_srv_burst_voltage(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_trans1_lock_access_status, 2);
}

bool valid_trans1_srv_gain_amp(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_trans1_lock_access_status, 2);
}

bool valid_trans1_srv_status_amp(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // This is the last of the twelve items gated on status 2, and each one repeats the same test
    // on its own.
    return test.eq(ID_trans1_lock_access_status, 2);
}

VALID_ALWAYS(trans1_diag_alarm_delay)
VALID_ALWAYS(trans1_system_reset)
VALID_ALWAYS(trans1_sim_fsafe_mode)

bool valid_trans1_store_sound_velo_pipe(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // The three store items here follow the meth_trans1_store_ rules above code for code: 4 for
    // pipe, 5 for wall thickness, 3 for liquid.
    return test.eq(ID_trans1_sensor_measurement, 4);
}

bool valid_trans1_store_wall_thickness(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_trans1_sensor_measurement, 5);
}

bool valid_trans1_store_sound_velo_liquid(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_trans1_sensor_measurement, 3);
}

VALID_ALWAYS(Group_display_volume_flow)
VALID_ALWAYS(refer_ident_number)
VALID_ALWAYS(refer_set_unit_to_bus)
VALID_ALWAYS(refer_troubleshooting)
VALID_ALWAYS(refer_measured_value)
VALID_ALWAYS(refer_lock_access)
VALID_ALWAYS(refer_pipe_data)
VALID_ALWAYS(refer_calibration_data)
VALID_ALWAYS(refer_sensor_data)
VALID_ALWAYS(refer_liquid_data)
VALID_ALWAYS(refer_system_reset)
VALID_ALWAYS(refer_sim)
VALID_ALWAYS(refer_zero_point_adjust)
VALID_ALWAYS(refer_srv_burst_frequency)
VALID_ALWAYS(std_Not_implemented)
VALID_ALWAYS(method_integer_sync)
VALID_ALWAYS(method_float_sync_trans2_sensor_zero_point_trans2_zero_point)
VALID_ALWAYS(method_float_sync_trans2_zero_point_trans2_sensor_zero_point)

bool valid_phys_hmi_xline_calc_m_val(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Reads trans2_sensor_measurement as well as trans1_sensor_measurement, and either one at 0
    // hides the item.
    return test.ne(ID_trans1_sensor_measurement, 0) && test.ne(ID_trans2_sensor_measurement, 0);
}

VALID_ALWAYS(phys_hmi_mult_assign_line)

bool valid_phys_hmi_mult_100pc_value(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Unlike valid_phys_hmi_100pc_value, this rule has no phys_measid test and checks only the
    // 4..6 range.
    return test.within(ID_phys_hmi_mult_assign_line, 4, 6);
}

bool valid_phys_hmi_mult_format(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Any nonzero assignment enables the format, again with no phys_measid test.
    return test.ne(ID_phys_hmi_mult_assign_line, 0);
}

VALID_ALWAYS(phys_hmi_assign_line_add)

bool valid_phys_hmi_100pc_value_add(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Two assignment ranges enable the 100% value: 4..6 and 36..38. Assignments 5 and 37 give
    // true; 20 gives false.
    return test.within(ID_phys_hmi_assign_line_add, 4, 6) || test.within(ID_phys_hmi_assign_line_add, 36, 38);
}

bool valid_phys_hmi_format_add(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Format covers 1..35, 50..57, 69..73, 80..87 and 91..93. Assignments 36..38 fall outside
    // these ranges and belong to the display mode instead, so they enable the 100% value and
    // display mode but not format. Gaps such as 40 or 60 enable none of the three.
    return test.within(ID_phys_hmi_assign_line_add, 1, 35) ||
           test.within(ID_phys_hmi_assign_line_add, 50, 57) ||
           test.within(ID_phys_hmi_assign_line_add, 69, 73) ||
           test.within(ID_phys_hmi_assign_line_add, 80, 87) ||
           test.within(ID_phys_hmi_assign_line_add, 91, 93);
}

bool valid_phys_hmi_display_mode_add(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Display mode takes only 36..38, the range that format leaves out.
    return test.within(ID_phys_hmi_assign_line_add, 36, 38);
}

VALID_ALWAYS(phys_hmi_mult_assign_line_add)

bool valid_phys_hmi_mult_100pc_value_add(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Same two ranges as the non-mult _add 100% value.
    return test.within(ID_phys_hmi_mult_assign_line_add, 4, 6) ||
           test.within(ID_phys_hmi_mult_assign_line_add, 36, 38);
}

bool valid_phys_hmi_mult_format_add(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Same five ranges as valid_phys_hmi_format_add; the two lists must be kept in step.
    return test.within(ID_phys_hmi_mult_assign_line_add, 1, 35) ||
           test.within(ID_phys_hmi_mult_assign_line_add, 50, 57) ||
           test.within(ID_phys_hmi_mult_assign_line_add, 69, 73) ||
           test.within(ID_phys_hmi_mult_assign_line_add, 80, 87) ||
           test.within(ID_phys_hmi_mult_assign_line_add, 91, 93);
}

bool valid_phys_hmi_mult_display_mode_add(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // As in the _add variant, 36..38 selects the display mode.
    return test.within(ID_phys_hmi_mult_assign_line_add, 36, 38);
}

VALID_ALWAYS(phys_hmi_assign_line_info)

bool valid_phys_hmi_100pc_value_info(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Same two ranges as the _add variants.
    return test.within(ID_phys_hmi_assign_line_info, 4, 6) ||
           test.within(ID_phys_hmi_assign_line_info, 36, 38);
}

bool valid_phys_hmi_format_info(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Same five format ranges once more.
    return test.within(ID_phys_hmi_assign_line_info, 1, 35) ||
           test.within(ID_phys_hmi_assign_line_info, 50, 57) ||
           test.within(ID_phys_hmi_assign_line_info, 69, 73) ||
           test.within(ID_phys_hmi_assign_line_info, 80, 87) ||
           test.within(ID_phys_hmi_assign_line_info, 91, 93);
}

bool valid_phys_hmi_display_mode_info(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Unlike the _add and mult_info variants, this display mode uses 4..6 rather than 36..38.
    // Assignment 37 enables the 100% value here but neither format nor display mode, while 5
    // enables all three.
    return test.within(ID_phys_hmi_assign_line_info, 4, 6);
}

VALID_ALWAYS(phys_hmi_mult_assign_line_info)

bool valid_phys_hmi_mult_100pc_value_info(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Same two 100% ranges as the other _info and _add rules.
    return test.within(ID_phys_hmi_mult_assign_line_info, 4, 6) ||
           test.within(ID_phys_hmi_mult_assign_line_info, 36, 38);
}

bool valid_phys_hmi_mult_format_info(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Last copy of the five format ranges.
    return test.within(ID_phys_hmi_mult_assign_line_info, 1, 35) ||
           test.within(ID_phys_hmi_mult_assign_line_info, 50, 57) ||
           test.within(ID_phys_hmi_mult_assign_line_info, 69, 73) ||
           test.within(ID_phys_hmi_mult_assign_line_info, 80, 87) ||
           test.within(ID_phys_hmi_mult_assign_line_info, 91, 93);
}

bool valid_phys_hmi_mult_display_mode_info(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // The mult info display mode uses 36..38, unlike the 4..6 of valid_phys_hmi_display_mode_info,
    // so the two info lines react differently to the same assignment.
    return test.within(ID_phys_hmi_mult_assign_line_info, 36, 38);
}
