// Validity of the dialogs, pages, lists and the physical block's profile items.
#include "validity/ValidityTests.h"

// Decides validity for the dialogs, menus, pages, tables, methods and physical-block profile
// items. Entries listed with VALID_ALWAYS carry no condition here. Each valid_ function builds a
// CValidityTests from calc and context and returns eq or ne tests on device items, mainly
// ID_trans1_sensor_measurement, ID_trans2_sensor_measurement and ID_phys_measid. The channel-2
// store methods reuse the exact measurement values of the matching store items in the channel-2
// file. No function keeps state between calls.
VALID_ALWAYS(func12_TOT_overflow)
VALID_ALWAYS(func13_TOT_overflow)
VALID_ALWAYS(OnlineDialog_phys_ident_number)
VALID_ALWAYS(Menu_S_Device)
VALID_ALWAYS(OnlineDialog_phys_troubleshooting)
VALID_ALWAYS(Menu_M_Device)
VALID_ALWAYS(std_NodeAddress)
VALID_ALWAYS(std_LoadinDevice)
VALID_ALWAYS(std_LoadinPC)
VALID_ALWAYS(Menu_S_Alarm)
VALID_ALWAYS(Menu_M_Alarm)
VALID_ALWAYS(std_Funktionsleiste)
VALID_ALWAYS(std_Statuszeile)
VALID_ALWAYS(std_Update)
VALID_ALWAYS(OnlineWindow_display)
VALID_ALWAYS(Val_trans1_sound_velocity_value)
VALID_ALWAYS(Val_trans1_flow_velocity_value)
VALID_ALWAYS(Val_trans1_signalstrength)
VALID_ALWAYS(Page_display_ao)
VALID_ALWAYS(OnlineWindow_diagnosis)
VALID_ALWAYS(Menu_S_simulation)
VALID_ALWAYS(Page_simulation_input)
VALID_ALWAYS(Group_display_simulation_system_ch1)
VALID_ALWAYS(Group_display_simulation_system_ch2)
VALID_ALWAYS(OnlineDialog_simulation_system_ch2)
VALID_ALWAYS(Menu_S_reset_func)
VALID_ALWAYS(OnlineDialog_access_code)
VALID_ALWAYS(Page_access_code)
VALID_ALWAYS(Group_access_code)
VALID_ALWAYS(OnlineDialog_system_reset)
VALID_ALWAYS(Page_system_reset)

bool valid_OnlineDialog_zero_point_adjust_trans1(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Valid unless ID_phys_measid is 32 and channel 1's measurement is 0. For example, measid 32
    // with measurement 0 returns false, measid 32 with 3 returns true, and any other measid
    // returns true without testing the channel. The trans2 counterpart below has no measid part.
    return !test.eq(ID_phys_measid, 32) || test.ne(ID_trans1_sensor_measurement, 0);
}

// The channel-1 zero trim method carries no condition of its own, even though the dialog above it
// has one.
VALID_ALWAYS(method_zero_trim_trans1)
VALID_ALWAYS(Table_Main_Specialist)
VALID_ALWAYS(Table_Main_Maintenance)
VALID_ALWAYS(Tab_s_interface)
VALID_ALWAYS(pre_read_download_variables)
VALID_ALWAYS(post_read_download_variables)
VALID_ALWAYS(download_variables)
VALID_ALWAYS(phys_ident_number_LOCAL)
VALID_ALWAYS(phys_ident_number_DIAGNOSTIC)
VALID_ALWAYS(method_phys_ident_number_remember)
VALID_ALWAYS(method_write_phys_ident_number)
VALID_ALWAYS(method_WriteToDevice_PRE_WRITE)
VALID_ALWAYS(upload_variables)
VALID_ALWAYS(Tab_s_input)
VALID_ALWAYS(Tab_m_input)
VALID_ALWAYS(Tab_s_output)
VALID_ALWAYS(Tab_m_output)
VALID_ALWAYS(Val_trans2_sound_velocity_value)
VALID_ALWAYS(Val_trans2_flow_velocity_value)
VALID_ALWAYS(Val_trans2_signalstrength)
VALID_ALWAYS(Page_display_calc_trans2)
VALID_ALWAYS(Val_trans2_volume_flow_avg)
VALID_ALWAYS(Val_trans2_volume_flow_sum)
VALID_ALWAYS(Val_trans2_volume_flow_diff)
VALID_ALWAYS(Val_trans2_sound_velocity_avg)
VALID_ALWAYS(Val_trans2_flow_velocity_avg)

bool valid_OnlineDialog_zero_point_adjust_trans2(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Channel 2's zero-point dialog needs only a measurement that tests as not 0.
    return test.ne(ID_trans2_sensor_measurement, 0);
}

VALID_ALWAYS(method_zero_trim_trans2)
VALID_ALWAYS(Menu_adjustment)
VALID_ALWAYS(Menu_adjustment_sensor_data_T47)
VALID_ALWAYS(Onlinedialog_T47_Basic_Function_Sensor_Data_CH1)
VALID_ALWAYS(OnlineDialog_T47_Basic_Function_Sensor_Data_Sensor_Parameter_CH1)

bool valid_OnlineDialog_T47_Basic_Function_Sensor_Data_Calibr_Data_CH1(CAttributeCalculation& calc, int32_t context,
                                                                       CDDObject*) {
    CValidityTests test(calc, context);
    // Channel 1's calibration data dialog appears for measurement 1 or 2. This matches the
    // Calibr_Data tab test in the identification file, so at any other value both the dialog and
    // the tab are invalid.
    return test.eq(ID_trans1_sensor_measurement, 1) || test.eq(ID_trans1_sensor_measurement, 2);
}

VALID_ALWAYS(Onlinedialog_T47_Basic_Function_Sensor_Data_CH2)
VALID_ALWAYS(OnlineDialog_T47_Basic_Function_Sensor_Data_Sensor_Parameter_CH2)

bool valid_OnlineDialog_T47_Basic_Function_Sensor_Data_Calibr_Data_CH2(CAttributeCalculation& calc, int32_t context,
                                                                       CDDObject*) {
    CValidityTests test(calc, context);
    // Channel 2 counterpart of the calibration data test, reading ID_trans2_sensor_measurement
    // instead.
    return test.eq(ID_trans2_sensor_measurement, 1) || test.eq(ID_trans2_sensor_measurement, 2);
}

VALID_ALWAYS(Menu_zero_point_adjust)
VALID_ALWAYS(Menu_adjustment_datapipe_T47)
VALID_ALWAYS(Menu_T44_adjustment_amp_operation)
VALID_ALWAYS(OnlineDialog_T47_adjustment_amp_operation_K1)
VALID_ALWAYS(OnlineDialog_T47_adjustment_amp_operation_K2)

bool valid_OnlineDialog_T47_adjustment_datapipe_K1(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // The pipe-data adjustment dialog follows the channel's measurement being not 0. Its step
    // pages listed below carry no condition in this file.
    return test.ne(ID_trans1_sensor_measurement, 0);
}

bool valid_OnlineDialog_T47_adjustment_datapipe_K2(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.ne(ID_trans2_sensor_measurement, 0);
}

VALID_ALWAYS(Page_T47_adjustment_datapipe_K1_step1_5)
VALID_ALWAYS(Page_T47_adjustment_datapipe_K2_step1_5)
VALID_ALWAYS(Page_T47_adjustment_datapipe_K1_step2_5)
VALID_ALWAYS(Page_T47_adjustment_datapipe_K1_step3_5)
VALID_ALWAYS(Page_T47_adjustment_datapipe_K1_step4_5)
VALID_ALWAYS(Page_T47_adjustment_datapipe_K1_step5_5)
VALID_ALWAYS(Page_T47_adjustment_datapipe_K2_step2_5)
VALID_ALWAYS(Page_T47_adjustment_datapipe_K2_step3_5)
VALID_ALWAYS(Page_T47_adjustment_datapipe_K2_step4_5)
VALID_ALWAYS(Page_T47_adjustment_datapipe_K2_step5_5)
VALID_ALWAYS(Menu_adjustment_liquiddata_T47)

bool valid_OnlineDialog_T47_adjustment_liquiddata_K1(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // The liquid-data dialogs use the same per-channel not-0 test as the pipe-data dialogs.
    return test.ne(ID_trans1_sensor_measurement, 0);
}

bool valid_OnlineDialog_T47_adjustment_liquiddata_K2(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.ne(ID_trans2_sensor_measurement, 0);
}

VALID_ALWAYS(Page_T47_adjustment_liquiddata_K1_step1_2)
VALID_ALWAYS(Page_T47_adjustment_liquiddata_K2_step1_2)
VALID_ALWAYS(Page_T47_adjustment_liquiddata_K1_step2_2)
VALID_ALWAYS(Page_T47_adjustment_liquiddata_K2_step2_2)

bool valid_meth_trans2_store_sound_velo_pipe(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // The store methods use the same values as the matching store items in the channel-2 file: 4
    // for pipe sound velocity, 3 for liquid sound velocity and 5 for wall thickness. Changing one
    // without the other lets a method be valid while its item is not.
    return test.eq(ID_trans2_sensor_measurement, 4);
}

bool valid_meth_trans2_store_sound_velo_liquid(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_trans2_sensor_measurement, 3);
}

bool valid_meth_trans2_store_wall_thickness(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_trans2_sensor_measurement, 5);
}

// Every entry from here to the end of the file is listed with VALID_ALWAYS, including all the
// physical-block profile items.
VALID_ALWAYS(SEPARATOR)
VALID_ALWAYS(method_set)
VALID_ALWAYS(Page_diagnosis_phys_block)
VALID_ALWAYS(OnlineDialog_reset)
VALID_ALWAYS(Page_reset)
VALID_ALWAYS(method_phys_factory_reset_params)
VALID_ALWAYS(method_phys_factory_reset_warm)
VALID_ALWAYS(method_phys_factory_reset_address)
VALID_ALWAYS(method_phys_factory_reset_device_specific)
VALID_ALWAYS(Tab_s_ident)
VALID_ALWAYS(Tab_s_ident_opunit)
VALID_ALWAYS(Tab_m_ident)
VALID_ALWAYS(Tab_m_ident_opunit)
VALID_ALWAYS(Tab_s_certificates)
VALID_ALWAYS(phys_software_rev_numeric)
VALID_ALWAYS(phys_software_rev_000)
VALID_ALWAYS(phys_software_rev_001)
VALID_ALWAYS(phys_software_rev_002)
VALID_ALWAYS(phys_software_rev_003)
VALID_ALWAYS(phys_software_rev_004)
VALID_ALWAYS(phys_software_rev_005)
VALID_ALWAYS(phys_software_rev_rest)
VALID_ALWAYS(GetNumericSoftwareRevision)
VALID_ALWAYS(Page_diagnosis_general)
VALID_ALWAYS(Tab_s_ident_device)
VALID_ALWAYS(Tab_m_ident_device)
VALID_ALWAYS(OnlineDialog_write_locking)
VALID_ALWAYS(phys_blk_reserve)
VALID_ALWAYS(phys_blk_object)
VALID_ALWAYS(phys_blk_parent_class)
VALID_ALWAYS(phys_blk_class)
VALID_ALWAYS(phys_blk_dd_reference)
VALID_ALWAYS(phys_blk_dd_rev)
VALID_ALWAYS(phys_blk_profile)
VALID_ALWAYS(phys_blk_profile_rev)
VALID_ALWAYS(phys_blk_execution_time)
VALID_ALWAYS(phys_blk_num_parameters)
VALID_ALWAYS(phys_blk_index_view_1)
VALID_ALWAYS(phys_blk_num_view_lists)
VALID_ALWAYS(phys_st_rev)
VALID_ALWAYS(phys_tag_desc)
VALID_ALWAYS(phys_strategy)
VALID_ALWAYS(phys_alert_key)
VALID_ALWAYS(phys_target_mode)
VALID_ALWAYS(phys_actual_mode)
VALID_ALWAYS(phys_permitted_mode)
VALID_ALWAYS(phys_normal_mode)
VALID_ALWAYS(phys_current_state_alarm_sum)
VALID_ALWAYS(phys_unacknowledged_state_alarm_sum)
VALID_ALWAYS(phys_unreported_state_alarm_sum)
VALID_ALWAYS(phys_disabled_state_alarm_sum)
VALID_ALWAYS(phys_software_rev)
VALID_ALWAYS(phys_hardware_rev)
VALID_ALWAYS(phys_device_man_id)
VALID_ALWAYS(phys_device_id)
VALID_ALWAYS(phys_device_ser_num)
VALID_ALWAYS(phys_diagnosis)
VALID_ALWAYS(phys_diagnosis_mask)
VALID_ALWAYS(phys_diagnosis_extension)
VALID_ALWAYS(phys_diagnosis_extension_mask)
VALID_ALWAYS(phys_device_certification)
VALID_ALWAYS(phys_write_locking)
VALID_ALWAYS(phys_factory_reset)
VALID_ALWAYS(phys_descriptor)
VALID_ALWAYS(phys_message)
VALID_ALWAYS(phys_install_date)
VALID_ALWAYS(phys_ident_number)
VALID_ALWAYS(phys_hw_write_protection)
VALID_ALWAYS(phys_software_rev_integer)
VALID_ALWAYS(convertphys_software_rev2integer)
