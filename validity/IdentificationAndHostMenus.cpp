// Validity of the converter identification items and the host-level menus.
#include "validity/ValidityTests.h"

// Decides validity for the converter identification items, the host root menus and the online tab
// pages. Entries listed with VALID_ALWAYS carry no condition here. Each valid_ function builds a
// CValidityTests from calc and context and returns eq or ne tests. ID_phys_ident_number, tested
// for 1 or 0, splits several tabs into pairs that are never valid together. The per-channel sensor
// measurement items show or hide channel pages, while ID_phys_measid and
// ID_trans1_lock_access_status gate a few others. The func4 to func6 display pages break the
// pattern: they follow channel 2's measurement rather than the ident number that gates their tabs.
VALID_ALWAYS(__NQZ__phys_device_man_id)
VALID_ALWAYS(__NQZ__device_man_id)
VALID_ALWAYS(__NQZ__phys_device_id)
VALID_ALWAYS(__NQZ__DD_device_id)
VALID_ALWAYS(__NQZ__phys_software_rev)
VALID_ALWAYS(__NQZ__software_rev)
VALID_ALWAYS(__NQZ__dummy__8bit)
VALID_ALWAYS(__NQZ__dummy__16bit)
VALID_ALWAYS(__NQZ__dummy__32bit)
VALID_ALWAYS(__NQZ__phys_profile_rev)
VALID_ALWAYS(__NQZ__profile_rev)
VALID_ALWAYS(__NQZ__ident_number)

bool valid_Tab_s_KV_T47_Basic_Function_Process_Inline_Configuration_CH1(CAttributeCalculation& calc, int32_t context,
                                                                        CDDObject*) {
    CValidityTests test(calc, context);
    // Channel 1's inline configuration tab, in its plain and Online variants alike, appears only
    // when channel 1's measurement is exactly 6; a value of 5, for example, hides both.
    return test.eq(ID_trans1_sensor_measurement, 6);
}

bool valid_Tab_s_KV_T47_Basic_Function_Process_Inline_Configuration_CH1_Online(CAttributeCalculation& calc,
                                                                               int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_trans1_sensor_measurement, 6);
}

bool valid_Tab_s_KV_T47_Basic_Function_Process_Inline_Configuration_CH2(CAttributeCalculation& calc, int32_t context,
                                                                        CDDObject*) {
    CValidityTests test(calc, context);
    // The channel 2 variant reads ID_trans2_sensor_measurement. Value 6 is also one that
    // valid_trans2_sensor_config accepts, and the value at which valid_trans2_nominal_diameter
    // returns false.
    return test.eq(ID_trans2_sensor_measurement, 6);
}

bool valid_Tab_s_KV_T47_Basic_Function_Process_Inline_Configuration_CH2_Online(CAttributeCalculation& calc,
                                                                               int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_trans2_sensor_measurement, 6);
}

VALID_ALWAYS(DTM_offline_root_menu)
VALID_ALWAYS(DTM_online_root_menu)

bool valid_Tab_s_KV_Std_View_Online(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // The standard view is valid for ident number 1 and its Profile_Mode variant for 0, so at most
    // one of them shows, and any other ident number hides both. The same 1-versus-0 split repeats
    // for the PA profile tabs.
    return test.eq(ID_phys_ident_number, 1);
}

bool valid_Tab_s_KV_Std_View_Online_Profile_Mode(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_phys_ident_number, 0);
}

VALID_ALWAYS(Tab_s_KV_T47_Measured_Variables_Online)
VALID_ALWAYS(Tab_s_KV_T47_Measuring_Values_Online)

bool valid_Tab_s_KV_T47_Main_Values_CH1_Online(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Each channel's main values tab follows that channel's not-0 test.
    return test.ne(ID_trans1_sensor_measurement, 0);
}

bool valid_Tab_s_KV_T47_Main_Values_CH2_Online(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.ne(ID_trans2_sensor_measurement, 0);
}

bool valid_Tab_s_KV_T47_Calc_Main_Values_Online(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Calculated main values need both channels' measurements to test as not 0; for example,
    // channel 1 at 2 with channel 2 at 0 returns false. The && evaluates left to right, so channel
    // 2 is tested only when channel 1 passes.
    return test.ne(ID_trans1_sensor_measurement, 0) && test.ne(ID_trans2_sensor_measurement, 0);
}

VALID_ALWAYS(Tab_s_KV_T47_System_Units_Online)
VALID_ALWAYS(Tab_s_KV_T47_System_Units_Configuration_Online)
VALID_ALWAYS(Tab_s_KV_T47_System_Units_Additional_Configuration_Online)
VALID_ALWAYS(Tab_s_KV_T47_User_Interface_Online)
VALID_ALWAYS(Tab_s_KV_T47_Control_Online)
VALID_ALWAYS(Tab_s_KV_T47_Main_Line_Online)
VALID_ALWAYS(Tab_s_KV_T47_Additional_Line_Online)
VALID_ALWAYS(Tab_s_KV_T47_Information_Line_Online)
VALID_ALWAYS(Tab_s_KV_T47_Basic_Configuration_Online)
VALID_ALWAYS(Tab_s_KV_T47_Unlocking_Locking_Online)
VALID_ALWAYS(Tab_s_KV_T47_Control_Operation_Online)
VALID_ALWAYS(Tab_s_KV_T47_Main_Line_Configuration_Online)
VALID_ALWAYS(Tab_s_KV_T47_Main_Line_Multiplex_Online)
VALID_ALWAYS(Tab_s_KV_T47_Additional_Line_Configuration_Online)
VALID_ALWAYS(Tab_s_KV_T47_Additional_Line_Multiplex_Online)
VALID_ALWAYS(Tab_s_KV_T47_Information_Line_Configuration_Online)
VALID_ALWAYS(Tab_s_KV_T47_Information_Line_Multiplex_Online)
VALID_ALWAYS(Tab_s_KV_T47_Basic_Function_Online)
VALID_ALWAYS(Tab_s_KV_T47_Basic_Function_Online_Profile_Mode)
VALID_ALWAYS(Tab_s_KV_T47_Basic_Function_Profibus_Online)
VALID_ALWAYS(Tab_s_KV_T47_Basic_Function_Profibus_Online_Profile_Mode)

bool valid_Tab_s_KV_T47_Basic_Function_Process_Para_CH1_Online(CAttributeCalculation& calc, int32_t context,
                                                               CDDObject*) {
    CValidityTests test(calc, context);
    // This negates eq instead of calling ne, so it matches a not-0 test only where CValidityTests
    // makes eq and ne complements. The process and system parameter tabs of both channels all use
    // this negated form.
    return !test.eq(ID_trans1_sensor_measurement, 0);
}

bool valid_Tab_s_KV_T47_Basic_Function_Process_Para_CH2_Online(CAttributeCalculation& calc, int32_t context,
                                                               CDDObject*) {
    CValidityTests test(calc, context);
    return !test.eq(ID_trans2_sensor_measurement, 0);
}

bool valid_Tab_s_KV_T47_Basic_Function_System_Para_CH1_Online(CAttributeCalculation& calc, int32_t context,
                                                              CDDObject*) {
    CValidityTests test(calc, context);
    return !test.eq(ID_trans1_sensor_measurement, 0);
}

bool valid_Tab_s_KV_T47_Basic_Function_System_Para_CH2_Online(CAttributeCalculation& calc, int32_t context,
                                                              CDDObject*) {
    CValidityTests test(calc, context);
    return !test.eq(ID_trans2_sensor_measurement, 0);
}

VALID_ALWAYS(Tab_s_KV_T47_Basic_Function_System_Para_Configuration_CH1_Online)
VALID_ALWAYS(Tab_s_KV_T47_Basic_Function_System_Para_Configuration_CH2_Online)
VALID_ALWAYS(Tab_s_KV_T47_Basic_Function_Sensor_Data_CH1_Online)
VALID_ALWAYS(Tab_s_KV_T47_Basic_Function_Sensor_Data_CH2_Online)
VALID_ALWAYS(Tab_s_KV_T47_Basic_Function_Profibus_Configuration_Online)
VALID_ALWAYS(Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Online)
VALID_ALWAYS(Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Online_Profile_Mode)
VALID_ALWAYS(Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Block1_Online)

bool valid_Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Block2_Online(CAttributeCalculation& calc, int32_t context,
                                                                        CDDObject*) {
    CValidityTests test(calc, context);
    // Totalizer blocks 2 and 3 need ident number 1, while block 1 carries no condition here. With
    // ident number 0, only block 1 of the three remains valid.
    return test.eq(ID_phys_ident_number, 1);
}

bool valid_Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Block3_Online(CAttributeCalculation& calc, int32_t context,
                                                                        CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_phys_ident_number, 1);
}

VALID_ALWAYS(Tab_s_KV_T47_Basic_Function_Profibus_Operation_Online)
VALID_ALWAYS(Tab_s_KV_T47_Basic_Function_Profibus_Information_Online)
VALID_ALWAYS(Tab_s_KV_T47_Basic_Function_Process_Para_Configuration_CH1_Online)
VALID_ALWAYS(Tab_s_KV_T47_Basic_Function_Process_Para_Configuration_CH2_Online)
VALID_ALWAYS(Tab_s_KV_T47_Basic_Function_Process_Para_Adjustment_CH1_Online)
VALID_ALWAYS(Tab_s_KV_T47_Basic_Function_Process_Para_Adjustment_CH2_Online)
VALID_ALWAYS(Tab_s_KV_T47_Basic_Function_Process_Para_Pipe_Data_CH1_Online)
VALID_ALWAYS(Tab_s_KV_T47_Basic_Function_Process_Para_Pipe_Data_CH2_Online)
VALID_ALWAYS(Tab_s_KV_T47_Basic_Function_Process_Para_Liquid_Data_CH1_Online)
VALID_ALWAYS(Tab_s_KV_T47_Basic_Function_Process_Para_Liquid_Data_CH2_Online)
VALID_ALWAYS(Tab_s_KV_T47_Basic_Function_Sensor_Data_Sensor_Parameter_CH1_Online)
VALID_ALWAYS(Tab_s_KV_T47_Basic_Function_Sensor_Data_Sensor_Parameter_CH2_Online)

bool valid_Tab_s_KV_T47_Basic_Function_Sensor_Data_Calibr_Data_CH1_Online(CAttributeCalculation& calc, int32_t context,
                                                                          CDDObject*) {
    CValidityTests test(calc, context);
    // The calibration data tab follows measurement 1 or 2 on its channel, the same test the
    // OnlineDialog calibration data dialogs use; a value of 3, for example, hides both.
    return test.eq(ID_trans1_sensor_measurement, 1) || test.eq(ID_trans1_sensor_measurement, 2);
}

bool valid_Tab_s_KV_T47_Basic_Function_Sensor_Data_Calibr_Data_CH2_Online(CAttributeCalculation& calc, int32_t context,
                                                                          CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_trans2_sensor_measurement, 1) || test.eq(ID_trans2_sensor_measurement, 2);
}

VALID_ALWAYS(Tab_s_KV_T47_Supervision_Online)
VALID_ALWAYS(Tab_s_KV_T47_Supervision_System_Online)

bool valid_Tab_s_KV_T47_Supervision_System_CH2_Online(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Channel 2's supervision tab follows the channel's not-0 test, while the channel 2 operation
    // sub-tab listed below has no condition here.
    return test.ne(ID_trans2_sensor_measurement, 0);
}

VALID_ALWAYS(Tab_s_KV_T47_Supervision_System_Configuration_Online)
VALID_ALWAYS(Tab_s_KV_T47_Supervision_System_Operation_Online)
VALID_ALWAYS(Tab_s_KV_T47_Supervision_System_Operation_CH2_Online)
VALID_ALWAYS(Tab_s_KV_T47_Supervision_Version_Info_Online)
VALID_ALWAYS(Tab_s_KV_T47_Supervision_Version_Info_Sensor_Online)
VALID_ALWAYS(Tab_s_KV_T47_Supervision_Version_Info_Amplifier_Online)
VALID_ALWAYS(Tab_s_KV_T47_Supervision_Version_Info_Q_Pack_Online)
VALID_ALWAYS(Tab_s_KV_T47_Supervision_Version_Info_I_O_Module_Online)

bool valid_Tab_s_KV_T47_Service_Analyse_Online(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // The service analysis tab shares the lock access status test for 2 with the channel-2 srv
    // items, so the tab and those readings are valid together.
    return test.eq(ID_trans1_lock_access_status, 2);
}

VALID_ALWAYS(Tab_s_KV_T47_Service_Analyse_Time_Meas_CH1_Online)

bool valid_Tab_s_KV_T47_Service_Analyse_Time_Meas_CH2_Online(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Channel 2's time measurement tab needs a not-0 measurement, while the channel 1 tab before
    // it has no condition; the amplifier operation tabs below pair up the same way.
    return test.ne(ID_trans2_sensor_measurement, 0);
}

VALID_ALWAYS(Tab_s_KV_T47_Service_Analyse_Amplifier_Operation_CH1_Online)

bool valid_Tab_s_KV_T47_Service_Analyse_Amplifier_Operation_CH2_Online(CAttributeCalculation& calc, int32_t context,
                                                                       CDDObject*) {
    CValidityTests test(calc, context);
    return test.ne(ID_trans2_sensor_measurement, 0);
}

bool valid_Tab_s_PA_Profil_Online(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // The PA profile tab uses ident number 1 and its Profile_Mode variant uses 0, the same split
    // as the standard view.
    return test.eq(ID_phys_ident_number, 1);
}

bool valid_Tab_s_PA_Profil_Online_Profile_Mode(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_phys_ident_number, 0);
}

VALID_ALWAYS(Tab_s_ident_Online)
VALID_ALWAYS(Tab_s_ident_opunit_Online)
VALID_ALWAYS(Tab_s_ident_device_Online)
VALID_ALWAYS(Tab_s_input_Online)
VALID_ALWAYS(Tab_s_trans1_Online)
VALID_ALWAYS(Tab_s_trans2_Online)
VALID_ALWAYS(Tab_s_output_Online)
VALID_ALWAYS(Tab_s_output_Online_Profile_Mode)
VALID_ALWAYS(Tab_s_func1_Online)
VALID_ALWAYS(Tab_s_func1_batch_Online)
VALID_ALWAYS(Tab_s_func1_pv_range_Online)
VALID_ALWAYS(Tab_s_func1_outscale_Online)
VALID_ALWAYS(Tab_s_func1_limits_Online)
VALID_ALWAYS(Tab_s_func1_FSafe_Online)
VALID_ALWAYS(Tab_s_func1_interface_Online)
VALID_ALWAYS(Tab_s_func2_Online)
VALID_ALWAYS(Tab_s_func2_batch_Online)
VALID_ALWAYS(Tab_s_func2_pv_range_Online)
VALID_ALWAYS(Tab_s_func2_outscale_Online)
VALID_ALWAYS(Tab_s_func2_limits_Online)
VALID_ALWAYS(Tab_s_func2_FSafe_Online)
VALID_ALWAYS(Tab_s_func2_interface_Online)

bool valid_Tab_s_func3_Online(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // The func3 to func8 tabs each need ident number 1, while the sub-tabs listed after each carry
    // no condition here. The func1, func2 and func11 tabs are valid with no test at all.
    return test.eq(ID_phys_ident_number, 1);
}

VALID_ALWAYS(Tab_s_func3_batch_Online)
VALID_ALWAYS(Tab_s_func3_pv_range_Online)
VALID_ALWAYS(Tab_s_func3_outscale_Online)
VALID_ALWAYS(Tab_s_func3_limits_Online)
VALID_ALWAYS(Tab_s_func3_FSafe_Online)
VALID_ALWAYS(Tab_s_func3_interface_Online)

bool valid_Tab_s_func4_Online(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_phys_ident_number, 1);
}

VALID_ALWAYS(Tab_s_func4_batch_Online)
VALID_ALWAYS(Tab_s_func4_pv_range_Online)
VALID_ALWAYS(Tab_s_func4_outscale_Online)
VALID_ALWAYS(Tab_s_func4_limits_Online)
VALID_ALWAYS(Tab_s_func4_FSafe_Online)
VALID_ALWAYS(Tab_s_func4_interface_Online)

bool valid_Tab_s_func5_Online(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_phys_ident_number, 1);
}

VALID_ALWAYS(Tab_s_func5_batch_Online)
VALID_ALWAYS(Tab_s_func5_pv_range_Online)
VALID_ALWAYS(Tab_s_func5_outscale_Online)
VALID_ALWAYS(Tab_s_func5_limits_Online)
VALID_ALWAYS(Tab_s_func5_FSafe_Online)
VALID_ALWAYS(Tab_s_func5_interface_Online)

bool valid_Tab_s_func6_Online(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_phys_ident_number, 1);
}

VALID_ALWAYS(Tab_s_func6_batch_Online)
VALID_ALWAYS(Tab_s_func6_pv_range_Online)
VALID_ALWAYS(Tab_s_func6_outscale_Online)
VALID_ALWAYS(Tab_s_func6_limits_Online)
VALID_ALWAYS(Tab_s_func6_FSafe_Online)
VALID_ALWAYS(Tab_s_func6_interface_Online)

bool valid_Tab_s_func7_Online(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_phys_ident_number, 1);
}

VALID_ALWAYS(Tab_s_func7_pv_range_Online)
VALID_ALWAYS(Tab_s_func7_outscale_Online)
VALID_ALWAYS(Tab_s_func7_limits_Online)
VALID_ALWAYS(Tab_s_func7_interface_Online)

bool valid_Tab_s_func8_Online(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_phys_ident_number, 1);
}

VALID_ALWAYS(Tab_s_func8_pv_range_Online)
VALID_ALWAYS(Tab_s_func8_outscale_Online)
VALID_ALWAYS(Tab_s_func8_limits_Online)
VALID_ALWAYS(Tab_s_func8_interface_Online)
VALID_ALWAYS(Tab_s_func11_Online)
VALID_ALWAYS(Tab_s_func11_tot_batch_info_Online)
VALID_ALWAYS(Tab_s_func11_tot_limits_Online)

bool valid_Tab_s_func12_Online(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // The func12 and func13 tabs need both ident number 1 and ID_phys_measid 32; for example,
    // ident 1 with measid 10 returns false. The same measid value gates the channel 1 zero-point
    // dialog in the dialogs file.
    return test.eq(ID_phys_ident_number, 1) && test.eq(ID_phys_measid, 32);
}

VALID_ALWAYS(Tab_s_func12_tot_batch_info_Online)
VALID_ALWAYS(Tab_s_func12_tot_limits_Online)

bool valid_Tab_s_func13_Online(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Same two-part test as func12, so the two tabs switch together.
    return test.eq(ID_phys_ident_number, 1) && test.eq(ID_phys_measid, 32);
}

VALID_ALWAYS(Tab_s_func13_tot_batch_info_Online)
VALID_ALWAYS(Tab_s_func13_tot_limits_Online)
VALID_ALWAYS(Tab_s_certificates_Online)
VALID_ALWAYS(DTM_simulation_menu)
VALID_ALWAYS(DTM_observe_menu)
VALID_ALWAYS(Page_display_trans1_online)
VALID_ALWAYS(Page_display_trans2_online)
VALID_ALWAYS(Page_display_calc_trans2_online)
VALID_ALWAYS(Page_display_ao_online)
VALID_ALWAYS(Page_display_func1_online)
VALID_ALWAYS(Page_display_func2_online)

bool valid_Page_display_func3_online(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // The display pages for func3, func7, func8 and func12 need ident number 1. The func12 page
    // skips the measid test that the func12 tab adds, so with ident 1 and measid 10 the page is
    // valid while its tab is not.
    return test.eq(ID_phys_ident_number, 1);
}

bool valid_Page_display_func4_online(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // The display pages for func4 to func6 test channel 2's measurement for not 0 instead of the
    // ident number that gates their tabs. For example, ident 0 with channel 2 measurement 2 hides
    // the func4 tab but shows its page.
    return test.ne(ID_trans2_sensor_measurement, 0);
}

bool valid_Page_display_func5_online(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.ne(ID_trans2_sensor_measurement, 0);
}

bool valid_Page_display_func6_online(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.ne(ID_trans2_sensor_measurement, 0);
}

bool valid_Page_display_func7_online(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_phys_ident_number, 1);
}

bool valid_Page_display_func8_online(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_phys_ident_number, 1);
}

VALID_ALWAYS(Page_display_func11_online)

bool valid_Page_display_func12_online(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // The func12 page tests ident number 1 only, and the func13 page after it carries no condition
    // at all.
    return test.eq(ID_phys_ident_number, 1);
}

// The remaining DTM menus from here to the end are all listed with VALID_ALWAYS.
VALID_ALWAYS(Page_display_func13_online)
VALID_ALWAYS(DTM_trend_menu)
VALID_ALWAYS(DTM_diagnosis_menu)
VALID_ALWAYS(DTM_alarm_menu)
VALID_ALWAYS(DTM_reset_menu)
VALID_ALWAYS(DTM_unLock_menu)
