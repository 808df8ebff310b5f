// Validity of the offline standard view, the unit-to-bus items, the late physical-block
// items, the inline-sensor pipe data and the cyclic module configuration.
#include "validity/ValidityTests.h"

// Offline standard-view menu tree.
VALID_ALWAYS(Tab_m_trans2)
VALID_ALWAYS(Tab_s_trans2)
VALID_ALWAYS(Tab_s_KV_Std_View)
VALID_ALWAYS(Tab_m_KV_Std_View)
VALID_ALWAYS(Tab_s_KV_T47_Measured_Variables)
VALID_ALWAYS(Tab_s_KV_T47_Measuring_Values)

bool valid_Tab_s_KV_T47_Main_Values_CH1(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    // Every hand-written check in this file follows the same shape: wrap the calculation and
    // context in a CValidityTests and read item values through it. The CDDObject parameter is
    // unnamed, so it plays no part in the answer.
    CValidityTests test(calc, context);
    // The channel 1 main-values tab depends only on trans1_sensor_measurement being non-zero; a
    // value of 6, for example, keeps it, and 0 hides it.
    return test.ne(ID_trans1_sensor_measurement, 0);
}

bool valid_Tab_s_KV_T47_Main_Values_CH2(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Mirrors the channel 1 tab but reads trans2_sensor_measurement, so each channel's main values
    // appear independently of the other channel.
    return test.ne(ID_trans2_sensor_measurement, 0);
}

bool valid_Tab_s_KV_T47_Calc_Main_Values(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // The calculated main values need both channels measuring. With trans1 = 2 and trans2 = 0, the
    // second test fails and the tab is hidden, even though the CH1 tab above stays valid.
    return test.ne(ID_trans1_sensor_measurement, 0) && test.ne(ID_trans2_sensor_measurement, 0);
}

// All entries from here down to the Profibus basic-function tab use VALID_ALWAYS and carry no
// condition in this file. To make one conditional, replace its macro with a function in the
// pattern used above.
VALID_ALWAYS(Tab_s_KV_T47_System_Units)
VALID_ALWAYS(Tab_s_KV_T47_System_Units_Configuration)
VALID_ALWAYS(Tab_s_KV_T47_System_Units_Additional_Configuration)
VALID_ALWAYS(Tab_s_KV_T47_User_Interface)
VALID_ALWAYS(Tab_s_KV_T47_Control)
VALID_ALWAYS(Tab_s_KV_T47_Main_Line)
VALID_ALWAYS(Tab_s_KV_T47_Additional_Line)
VALID_ALWAYS(Tab_s_KV_T47_Information_Line)
VALID_ALWAYS(Tab_s_KV_T47_Basic_Configuration)
VALID_ALWAYS(Tab_s_KV_T47_Unlocking_Locking)
VALID_ALWAYS(Tab_s_KV_T47_Control_Operation)
VALID_ALWAYS(Tab_s_KV_T47_Main_Line_Configuration)
VALID_ALWAYS(Tab_s_KV_T47_Main_Line_Multiplex)
VALID_ALWAYS(Tab_s_KV_T47_Additional_Line_Configuration)
VALID_ALWAYS(Tab_s_KV_T47_Additional_Line_Multiplex)
VALID_ALWAYS(Tab_s_KV_T47_Information_Line_Configuration)
VALID_ALWAYS(Tab_s_KV_T47_Information_Line_Multiplex)
VALID_ALWAYS(Tab_s_KV_T47_Basic_Function)
VALID_ALWAYS(Tab_s_KV_T47_Basic_Function_Profibus)

bool valid_Tab_s_KV_T47_Basic_Function_Process_Para_CH1(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // This is the same condition as Main_Values_CH1, written as the negation of eq instead of ne:
    // a value of 0 hides the process-parameter tab, and any other value shows it.
    return !test.eq(ID_trans1_sensor_measurement, 0);
}

bool valid_Tab_s_KV_T47_Basic_Function_Process_Para_CH2(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // The channel 2 process-parameter tab follows trans2_sensor_measurement by the same negated-eq
    // rule.
    return !test.eq(ID_trans2_sensor_measurement, 0);
}

bool valid_Tab_s_KV_T47_Basic_Function_System_Para_CH1(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // This is the same test as the channel 1 process-parameter tab, so the process and system
    // parameter tabs of a channel appear and disappear together. Change both if the rule for
    // channel 1 changes.
    return !test.eq(ID_trans1_sensor_measurement, 0);
}

bool valid_Tab_s_KV_T47_Basic_Function_System_Para_CH2(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // The channel 2 system-parameter tab shares its condition with the channel 2 process-parameter
    // tab.
    return !test.eq(ID_trans2_sensor_measurement, 0);
}

// These configuration, sensor-data and Profibus subtabs have no channel test of their own, unlike
// the System_Para_CH1 and System_Para_CH2 tabs just above.
VALID_ALWAYS(Tab_s_KV_T47_Basic_Function_System_Para_Configuration_CH1)
VALID_ALWAYS(Tab_s_KV_T47_Basic_Function_System_Para_Configuration_CH2)
VALID_ALWAYS(Tab_s_KV_T47_Basic_Function_Sensor_Data_CH1)
VALID_ALWAYS(Tab_s_KV_T47_Basic_Function_Sensor_Data_CH2)
VALID_ALWAYS(Tab_s_KV_T47_Basic_Function_Profibus_Configuration)
VALID_ALWAYS(Dialog_phys_ident_number)
VALID_ALWAYS(Tab_s_KV_T47_Basic_Function_Profibus_Functionblocks)
VALID_ALWAYS(Tab_s_KV_T47_Basic_Function_Profibus_Totalizer)
VALID_ALWAYS(Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Block1)

bool valid_Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Block2(CAttributeCalculation& calc, int32_t context,
                                                                 CDDObject*) {
    CValidityTests test(calc, context);
    // Totalizer blocks 2 and 3 need the physical block's ident number to be exactly 1. Any other
    // value, including 0, hides them, while Block1 above has no condition.
    return test.eq(ID_phys_ident_number, 1);
}

bool valid_Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Block3(CAttributeCalculation& calc, int32_t context,
                                                                 CDDObject*) {
    CValidityTests test(calc, context);
    // This must stay identical to Block2; a change to the ident-number rule has to be made in both
    // functions.
    return test.eq(ID_phys_ident_number, 1);
}

// The unit-to-bus offline menu and method entries sit among the Profibus tabs and have no
// condition here.
VALID_ALWAYS(Tab_s_KV_T47_Basic_Function_Profibus_Operation)
VALID_ALWAYS(SetUnitToBusOffline)
VALID_ALWAYS(SetUnitToBusOfflineMeth)
VALID_ALWAYS(Tab_s_KV_T47_Basic_Function_Profibus_Information)
VALID_ALWAYS(Tab_s_KV_T47_Basic_Function_Process_Para_Configuration_CH1)
VALID_ALWAYS(Tab_s_KV_T47_Basic_Function_Process_Para_Configuration_CH2)
VALID_ALWAYS(Tab_s_KV_T47_Basic_Function_Process_Para_Adjustment_CH1)
VALID_ALWAYS(Tab_s_KV_T47_Basic_Function_Process_Para_Adjustment_CH2)
VALID_ALWAYS(Tab_s_KV_T47_Basic_Function_Process_Para_Pipe_Data_CH1)
VALID_ALWAYS(Tab_s_KV_T47_Basic_Function_Process_Para_Pipe_Data_CH2)
VALID_ALWAYS(Tab_s_KV_T47_Basic_Function_Process_Para_Liquid_Data_CH1)
VALID_ALWAYS(Tab_s_KV_T47_Basic_Function_Process_Para_Liquid_Data_CH2)
VALID_ALWAYS(Tab_s_KV_T47_Basic_Function_Sensor_Data_Sensor_Parameter_CH1)
VALID_ALWAYS(Tab_s_KV_T47_Basic_Function_Sensor_Data_Sensor_Parameter_CH2)

bool valid_Tab_s_KV_T47_Basic_Function_Sensor_Data_Calibr_Data_CH1(CAttributeCalculation& calc, int32_t context,
                                                                   CDDObject*) {
    CValidityTests test(calc, context);
    // Calibration data belongs only to measurement values 1 and 2. A value of 0, or the inline
    // value 6, fails both comparisons and hides the tab, so inline channels never show calibration
    // data.
    return test.eq(ID_trans1_sensor_measurement, 1) || test.eq(ID_trans1_sensor_measurement, 2);
}

bool valid_Tab_s_KV_T47_Basic_Function_Sensor_Data_Calibr_Data_CH2(CAttributeCalculation& calc, int32_t context,
                                                                   CDDObject*) {
    CValidityTests test(calc, context);
    // Channel 2 uses the same two-value rule on trans2_sensor_measurement; channel 1's value has
    // no effect here.
    return test.eq(ID_trans2_sensor_measurement, 1) || test.eq(ID_trans2_sensor_measurement, 2);
}

// Neither the supervision root nor the system supervision tab is gated; only the CH2 tab below
// tests a channel.
VALID_ALWAYS(Tab_s_KV_T47_Supervision)
VALID_ALWAYS(Tab_s_KV_T47_Supervision_System)

bool valid_Tab_s_KV_T47_Supervision_System_CH2(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // There is no channel 1 counterpart function; only the CH2 system supervision tab depends on
    // trans2 being non-zero.
    return test.ne(ID_trans2_sensor_measurement, 0);
}

// Supervision_System_Operation_CH2 in this run has no condition, even though
// Supervision_System_CH2 above it can be hidden.
VALID_ALWAYS(Tab_s_KV_T47_Supervision_System_Configuration)
VALID_ALWAYS(Tab_s_KV_T47_Supervision_System_Operation)
VALID_ALWAYS(Tab_s_KV_T47_Supervision_System_Operation_CH2)
VALID_ALWAYS(Tab_s_KV_T47_Supervision_Version_Info)
VALID_ALWAYS(Tab_s_KV_T47_Supervision_Version_Info_Sensor)
VALID_ALWAYS(Tab_s_KV_T47_Supervision_Version_Info_Amplifier)
VALID_ALWAYS(Tab_s_KV_T47_Supervision_Version_Info_Q_Pack)
VALID_ALWAYS(Tab_s_KV_T47_Supervision_Version_Info_I_O_Module)

bool valid_Tab_s_KV_T47_Service_Analyse(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Service analysis requires channel 1's lock access status to be exactly 2; values such as 0
    // or 1 hide it. Only the trans1 status is read, even for the CH2 analysis pages under this
    // tab.
    return test.eq(ID_trans1_lock_access_status, 2);
}

// Time measurement for channel 1 has no test, whereas the CH2 variant below also requires channel
// 2 to be measuring.
VALID_ALWAYS(Tab_s_KV_T47_Service_Analyse_Time_Meas_CH1)

bool valid_Tab_s_KV_T47_Service_Analyse_Time_Meas_CH2(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // A trans2_sensor_measurement of 0 hides the channel 2 time-measurement page; any non-zero
    // value shows it.
    return test.ne(ID_trans2_sensor_measurement, 0);
}

// Amplifier operation for channel 1 likewise has no condition, while channel 2's has one.
VALID_ALWAYS(Tab_s_KV_T47_Service_Analyse_Amplifier_Operation_CH1)

bool valid_Tab_s_KV_T47_Service_Analyse_Amplifier_Operation_CH2(CAttributeCalculation& calc, int32_t context,
                                                                CDDObject*) {
    CValidityTests test(calc, context);
    // This uses the same non-zero channel 2 test as the CH2 time-measurement and supervision
    // pages.
    return test.ne(ID_trans2_sensor_measurement, 0);
}

// Set unit to bus.
VALID_ALWAYS(phys_pa_set_unit_to_bus)
VALID_ALWAYS(set_unit_to_bus_offline_post_edit)
VALID_ALWAYS(phys_pa_set_unit_to_bus_offline)
VALID_ALWAYS(set_unit_to_bus_online_post_edit)
VALID_ALWAYS(phys_pa_set_unit_to_bus_online)

// Late physical-block items.
VALID_ALWAYS(phys_hmi_lcd_backlight)
VALID_NEVER(phys_operation_hours_s_r)
VALID_NEVER(phys_hmi_language_group)
VALID_NEVER(phys_access_code_counter)

bool valid_phys_cycle_calc_tot(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // This uses exactly the lock-access test of the service-analysis tab, so cycle total
    // calculation becomes valid in the same state that unlocks that tab.
    return test.eq(ID_trans1_lock_access_status, 2);
}

// Inline-sensor pipe data: each channel's only in inline mode (6).
VALID_ALWAYS(is_inlineCH1)
VALID_ALWAYS(is_inlineCH2)
VALID_ALWAYS(Page_simulation_input_ch2)

bool valid_TB2_INLINE_STANDARD_PIPE(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Each of the seven TB2 functions below repeats this comparison on its own rather than sharing
    // a helper. A change to the inline value must be made in every one of them.
    return test.eq(ID_trans2_sensor_measurement, 6);
}

bool valid_TB2_INLINE_NOMINAL_DIAMETER(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // With trans2 = 6, every TB2 pipe-data item, such as the nominal diameter here, is valid; with
    // trans2 = 1, all of them are hidden.
    return test.eq(ID_trans2_sensor_measurement, 6);
}

bool valid_TB2_INLINE_CALF_FACTOR(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_trans2_sensor_measurement, 6);
}

bool valid_TB2_INLINE_ZERO_POINT(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_trans2_sensor_measurement, 6);
}

bool valid_TB2_INLINE_C0(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // The C0 item for channel 2 follows the same inline test as the other TB2 pipe-data items.
    return test.eq(ID_trans2_sensor_measurement, 6);
}

bool valid_TB2_TB_INLINE_DIAMETER(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_trans2_sensor_measurement, 6);
}

bool valid_TB2_TB_INLINE_WALLTHICKNESS(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // The wall thickness for channel 2 shares the channel 2 inline test, so the diameter and wall
    // thickness of a channel always appear together.
    return test.eq(ID_trans2_sensor_measurement, 6);
}

bool valid_TB1_INLINE_STANDARD_PIPE(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // The TB1 group repeats the same seven checks but reads trans1_sensor_measurement. A TB1 item
    // never depends on channel 2's mode, so with trans1 = 6 and trans2 = 0, only TB1 items show.
    return test.eq(ID_trans1_sensor_measurement, 6);
}

bool valid_TB1_INLINE_NOMINAL_DIAMETER(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_trans1_sensor_measurement, 6);
}

bool valid_TB1_INLINE_CALF_FACTOR(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_trans1_sensor_measurement, 6);
}

bool valid_TB1_INLINE_ZERO_POINT(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // The zero point for channel 1 uses the same channel 1 inline test as the rest of the TB1
    // group.
    return test.eq(ID_trans1_sensor_measurement, 6);
}

bool valid_TB1_INLINE_C0(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_trans1_sensor_measurement, 6);
}

bool valid_TB1_TB_INLINE_DIAMETER(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_trans1_sensor_measurement, 6);
}

bool valid_TB1_TB_INLINE_WALLTHICKNESS(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // This is the last TB1 check and mirrors valid_TB2_TB_INLINE_WALLTHICKNESS; edit both if the
    // inline rule changes.
    return test.eq(ID_trans1_sensor_measurement, 6);
}

// Cyclic module configuration.
VALID_ALWAYS(_NQZGSD_SIFlag)
VALID_ALWAYS(_NQZGSD_SlaveType)
VALID_ALWAYS(_NQZGSD_Max_Diag_Data_Len)
VALID_ALWAYS(_NQZGSD_Max_Alarm_Len)
VALID_ALWAYS(_NQZGSD_Max_Channel_Data_Len)
VALID_ALWAYS(_NQZGSD_Diag_Upd_Delay)
VALID_ALWAYS(_NQZGSD_Alarm_Mode)
VALID_ALWAYS(_NQZGSD_Add_SI_Flag)
VALID_ALWAYS(_NQZGSD_C1_Timeout)
VALID_ALWAYS(_NQZGSD_C2_Timeout)
VALID_ALWAYS(_NQZGSD_1_6_OctetReserverd)
VALID_ALWAYS(_NQZGSD_Prm_Data_Len)
VALID_ALWAYS(_NQZGSD_ParamFlags)
VALID_ALWAYS(_NQZGSD_WatchDog1)
VALID_ALWAYS(_NQZGSD_WatchDog2)
VALID_ALWAYS(_NQZGSD_minTsdr)
VALID_ALWAYS(_NQZGSD_identNumber)
VALID_ALWAYS(_NQZGSD_groupIdent)
VALID_ALWAYS(_NQZGSD_userPrm)
VALID_ALWAYS(_NQZGSD_Modular_Station)
VALID_ALWAYS(_NQZGSD_MaxModule)
VALID_ALWAYS(_NQZGSD_AddTab)
VALID_ALWAYS(_NQZGSD_SlaveUserData)
VALID_ALWAYS(_NQZGSD_ChannelSetup01)
VALID_ALWAYS(_NQZGSD_ChannelProtectionSlot01)
VALID_ALWAYS(_NQZGSD_ChannelSetup02)
VALID_ALWAYS(_NQZGSD_ChannelProtectionSlot02)
VALID_ALWAYS(_NQZGSD_ChannelSetup03)
VALID_ALWAYS(_NQZGSD_ChannelProtectionSlot03)
VALID_ALWAYS(_NQZGSD_ChannelSetup04)
VALID_ALWAYS(_NQZGSD_ChannelProtectionSlot04)
VALID_ALWAYS(_NQZGSD_ChannelSetup05)
VALID_ALWAYS(_NQZGSD_ChannelProtectionSlot05)
VALID_ALWAYS(_NQZGSD_ChannelSetup06)
VALID_ALWAYS(_NQZGSD_ChannelProtectionSlot06)
VALID_ALWAYS(_NQZGSD_ChannelSetup07)
VALID_ALWAYS(_NQZGSD_ChannelProtectionSlot07)
VALID_ALWAYS(_NQZGSD_ChannelSetup08)
VALID_ALWAYS(_NQZGSD_ChannelProtectionSlot08)
VALID_ALWAYS(_NQZGSD_ChannelSetup09)
VALID_ALWAYS(_NQZGSD_ChannelProtectionSlot09)
VALID_ALWAYS(_NQZGSD_ChannelSetup10)
VALID_ALWAYS(_NQZGSD_ChannelProtectionSlot10)
VALID_ALWAYS(_NQZGSD_ChannelSetup11)
VALID_ALWAYS(_NQZGSD_ChannelProtectionSlot11)
VALID_ALWAYS(_NQZGSD_ChannelSetup12)
VALID_ALWAYS(_NQZGSD_ChannelProtectionSlot12)
VALID_ALWAYS(_NQZGSD_ChannelSetup13)
VALID_ALWAYS(_NQZGSD_ChannelProtectionSlot13)
VALID_ALWAYS(_NQZGSD_channel_module_setup)
