// The online standard view's basic-function branch: the PROFIBUS interface
// with its totalizers, and each channel's process parameters, system
// parameters and sensor data. The profile-mode branch has no process
// parameters and reaches only the first totalizer; below its own three menus
// it shares the pages of the normal branch.
#include "catalogue/ItemIds.h"
#include "items/common/DeviceMenuTexts.h"
#include "items/common/Tables.h"
#include "items/menus/Functions.h"
#include "items/menus/menu_texts.h"

namespace {


// Each row gives a tab's ID, access DD_ACCESS_0 at AccessStep::Last, its label, no help and the
// items it lists. The normal and profile-mode rows of the root and of PROFIBUS point at the same
// page IDs below them. Editing a shared page such as Configuration, Operation, Information, or a
// channel's system parameters or sensor data, therefore changes both trees; only the profile-mode
// totalizer page belongs to that tree alone. For example, the normal root lists seven entries and
// the profile-mode root five, leaving out the two process-parameter menus. Entries written as
// member(ID_stdView, ...) name a standard-view member by its text rather than by an ID.
const CMenuRow kMenus[] = {
    {ID_Tab_s_KV_T47_Basic_Function_Online, DD_ACCESS_0, AccessStep::Last, kBasicFunctionLabel, nullptr,
     {ID_Tab_s_KV_T47_Basic_Function_Profibus_Online, ID_Tab_s_KV_T47_Basic_Function_Process_Para_CH1_Online,
      ID_Tab_s_KV_T47_Basic_Function_Process_Para_CH2_Online, ID_Tab_s_KV_T47_Basic_Function_System_Para_CH1_Online,
      ID_Tab_s_KV_T47_Basic_Function_System_Para_CH2_Online, ID_Tab_s_KV_T47_Basic_Function_Sensor_Data_CH1_Online,
      ID_Tab_s_KV_T47_Basic_Function_Sensor_Data_CH2_Online}},
    {ID_Tab_s_KV_T47_Basic_Function_Online_Profile_Mode, DD_ACCESS_0, AccessStep::Last, kBasicFunctionLabel, nullptr,
     {ID_Tab_s_KV_T47_Basic_Function_Profibus_Online_Profile_Mode,
      ID_Tab_s_KV_T47_Basic_Function_System_Para_CH1_Online, ID_Tab_s_KV_T47_Basic_Function_System_Para_CH2_Online,
      ID_Tab_s_KV_T47_Basic_Function_Sensor_Data_CH1_Online, ID_Tab_s_KV_T47_Basic_Function_Sensor_Data_CH2_Online}},
    {ID_Tab_s_KV_T47_Basic_Function_Profibus_Online, DD_ACCESS_0, AccessStep::Last, kProfibusLabel, nullptr,
     {ID_Tab_s_KV_T47_Basic_Function_Profibus_Configuration_Online,
      ID_Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Online, ID_Tab_s_KV_T47_Basic_Function_Profibus_Operation_Online,
      ID_Tab_s_KV_T47_Basic_Function_Profibus_Information_Online}},
    {ID_Tab_s_KV_T47_Basic_Function_Profibus_Online_Profile_Mode, DD_ACCESS_0, AccessStep::Last, kProfibusLabel,
     nullptr,
     {ID_Tab_s_KV_T47_Basic_Function_Profibus_Configuration_Online,
      ID_Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Online_Profile_Mode,
      ID_Tab_s_KV_T47_Basic_Function_Profibus_Operation_Online,
      ID_Tab_s_KV_T47_Basic_Function_Profibus_Information_Online}},
    {ID_Tab_s_KV_T47_Basic_Function_Profibus_Configuration_Online, DD_ACCESS_0, AccessStep::Last,
     kConfigurationLabel, nullptr,
     {member(ID_stdView, "phys_tag_desc"), ID_phys_dev_bus_addr, ID_phys_hw_write_protection}},
    {ID_Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Online, DD_ACCESS_0, AccessStep::Last, kTotalizerLabel,
     nullptr,
     {ID_phys_cycle_calc_tot, ID_Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Block1_Online,
      ID_Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Block2_Online,
      ID_Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Block3_Online}},
    // Profile mode reaches the first totalizer only, without the cycle setting.
    {ID_Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Online_Profile_Mode, DD_ACCESS_0, AccessStep::Last,
     kTotalizerLabel, nullptr, {ID_Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Block1_Online}},
    {ID_Tab_s_KV_T47_Basic_Function_Profibus_Operation_Online, DD_ACCESS_0, AccessStep::Last, kOperationLabel,
     nullptr, {qualified(ID_phys_ident_number), ID_phys_pa_set_unit_to_bus_online}},
    // The bus information comes from channel 1's block alone.
    {ID_Tab_s_KV_T47_Basic_Function_Profibus_Information_Online, DD_ACCESS_0, AccessStep::Last,
     kInformationLabel, nullptr,
     {member(ID_stdView, "phys_blk_profile_rev"), ID_trans1_profibus_actual_baudrate, ID_trans1_profibus_device_id,
      ID_trans1_profibus_check_config}},

    // Each totalizer's page: the total, its overflow (the one qualified item),
    // channel and unit, then setting, preset and mode as the standard view's members.
    {ID_Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Block1_Online, DD_ACCESS_0, AccessStep::Last,
     kTotalizer1Label, nullptr,
     {ID_func11_TOT_total_value, qualified(ID_func11_TOT_overflow), ID_func11_TOT_channel, ID_func11_TOT_unit_tot,
      member(ID_stdView, "func11_TOT_set_tot"), member(ID_stdView, "func11_TOT_preset_tot"),
      member(ID_stdView, "func11_TOT_mode_tot")}},
    {ID_Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Block2_Online, DD_ACCESS_0, AccessStep::Last,
     kTotalizer2Label, nullptr,
     {ID_func12_TOT_total_value, qualified(ID_func12_TOT_overflow), ID_func12_TOT_channel, ID_func12_TOT_unit_tot,
      member(ID_stdView, "func12_TOT_set_tot"), member(ID_stdView, "func12_TOT_preset_tot"),
      member(ID_stdView, "func12_TOT_mode_tot")}},
    {ID_Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Block3_Online, DD_ACCESS_0, AccessStep::Last,
     kTotalizer3Label, nullptr,
     {ID_func13_TOT_total_value, qualified(ID_func13_TOT_overflow), ID_func13_TOT_channel, ID_func13_TOT_unit_tot,
      member(ID_stdView, "func13_TOT_set_tot"), member(ID_stdView, "func13_TOT_preset_tot"),
      member(ID_stdView, "func13_TOT_mode_tot")}},

    {ID_Tab_s_KV_T47_Basic_Function_Process_Para_CH1_Online, DD_ACCESS_0, AccessStep::Last,
     kProcessParameterCh1Label, nullptr,
     {ID_Tab_s_KV_T47_Basic_Function_Process_Para_Configuration_CH1_Online,
      ID_Tab_s_KV_T47_Basic_Function_Process_Inline_Configuration_CH1_Online,
      ID_Tab_s_KV_T47_Basic_Function_Process_Para_Adjustment_CH1_Online,
      ID_Tab_s_KV_T47_Basic_Function_Process_Para_Pipe_Data_CH1_Online,
      ID_Tab_s_KV_T47_Basic_Function_Process_Para_Liquid_Data_CH1_Online}},
    {ID_Tab_s_KV_T47_Basic_Function_Process_Para_CH2_Online, DD_ACCESS_0, AccessStep::Last,
     kProcessParameterCh2Label, nullptr,
     {ID_Tab_s_KV_T47_Basic_Function_Process_Para_Configuration_CH2_Online,
      ID_Tab_s_KV_T47_Basic_Function_Process_Inline_Configuration_CH2_Online,
      ID_Tab_s_KV_T47_Basic_Function_Process_Para_Adjustment_CH2_Online,
      ID_Tab_s_KV_T47_Basic_Function_Process_Para_Pipe_Data_CH2_Online,
      ID_Tab_s_KV_T47_Basic_Function_Process_Para_Liquid_Data_CH2_Online}},

    {ID_Tab_s_KV_T47_Basic_Function_System_Para_CH1_Online, DD_ACCESS_0, AccessStep::Last,
     kSystemParameterCh1Label, nullptr,
     {ID_Tab_s_KV_T47_Basic_Function_System_Para_Configuration_CH1_Online}},
    {ID_Tab_s_KV_T47_Basic_Function_System_Para_CH2_Online, DD_ACCESS_0, AccessStep::Last,
     kSystemParameterCh2Label, nullptr,
     {ID_Tab_s_KV_T47_Basic_Function_System_Para_Configuration_CH2_Online}},

    // The installation direction is shown as the standard view's member.
    {ID_Tab_s_KV_T47_Basic_Function_System_Para_Configuration_CH1_Online, DD_ACCESS_0, AccessStep::Last,
     kConfigurationLabel, nullptr,
     {member(ID_stdView, "trans1_flow_direction"), ID_trans1_measurement_mode, ID_trans1_system_flow_damping,
      ID_trans1_system_positive_zero_return}},
    {ID_Tab_s_KV_T47_Basic_Function_System_Para_Configuration_CH2_Online, DD_ACCESS_0, AccessStep::Last,
     kConfigurationLabel, nullptr,
     {member(ID_stdView, "trans2_flow_direction"), ID_trans2_measurement_mode, ID_trans2_system_flow_damping,
      ID_trans2_system_positive_zero_return}},

    {ID_Tab_s_KV_T47_Basic_Function_Sensor_Data_CH1_Online, DD_ACCESS_0, AccessStep::Last,
     kSensorDataCh1Label, nullptr,
     {ID_OnlineDialog_T47_Basic_Function_Sensor_Data_Sensor_Parameter_CH1,
      ID_OnlineDialog_T47_Basic_Function_Sensor_Data_Calibr_Data_CH1}},
    {ID_Tab_s_KV_T47_Basic_Function_Sensor_Data_CH2_Online, DD_ACCESS_0, AccessStep::Last,
     kSensorDataCh2Label, nullptr,
     {ID_OnlineDialog_T47_Basic_Function_Sensor_Data_Sensor_Parameter_CH2,
      ID_OnlineDialog_T47_Basic_Function_Sensor_Data_Calibr_Data_CH2}},

    {ID_Tab_s_KV_T47_Basic_Function_Process_Para_Configuration_CH1_Online, DD_ACCESS_0, AccessStep::Last,
     kConfigurationLabel, nullptr,
     {ID_trans1_low_flow_cutoff_assign, ID_trans1_low_flow_cutoff, ID_trans1_low_flow_cutoff_off_value,
      ID_trans1_pressure_shock_surpres}},
    {ID_Tab_s_KV_T47_Basic_Function_Process_Para_Configuration_CH2_Online, DD_ACCESS_0, AccessStep::Last,
     kConfigurationLabel, nullptr,
     {ID_trans2_low_flow_cutoff_assign, ID_trans2_low_flow_cutoff, ID_trans2_low_flow_cutoff_off_value,
      ID_trans2_pressure_shock_surpres}},

    {ID_Tab_s_KV_T47_Basic_Function_Process_Para_Adjustment_CH1_Online, DD_ACCESS_0, AccessStep::Last,
     kAdjustmentLabel, nullptr, {ID_OnlineDialog_zero_point_adjust_trans1}},
    {ID_Tab_s_KV_T47_Basic_Function_Process_Para_Adjustment_CH2_Online, DD_ACCESS_0, AccessStep::Last,
     kAdjustmentLabel, nullptr, {ID_OnlineDialog_zero_point_adjust_trans2}},

    {ID_Tab_s_KV_T47_Basic_Function_Process_Para_Pipe_Data_CH1_Online, DD_ACCESS_0, AccessStep::Last, kPipeDataLabel,
     nullptr,
     {ID_trans1_pipe_standard, ID_trans1_nominal_diameter, ID_trans1_pipe_material, ID_trans1_reference_value,
      ID_trans1_sound_velocity_pipe, ID_trans1_sound_velocity_pipe_long, ID_trans1_circumference,
      ID_trans1_pipe_diameter, ID_trans1_wall_thickness, ID_trans1_liner_material, ID_trans1_sound_velocity_liner,
      ID_trans1_liner_thickness}},
    {ID_Tab_s_KV_T47_Basic_Function_Process_Para_Pipe_Data_CH2_Online, DD_ACCESS_0, AccessStep::Last, kPipeDataLabel,
     nullptr,
     {ID_trans2_pipe_standard, ID_trans2_nominal_diameter, ID_trans2_pipe_material, ID_trans2_reference_value,
      ID_trans2_sound_velocity_pipe, ID_trans2_sound_velocity_pipe_long, ID_trans2_circumference,
      ID_trans2_pipe_diameter, ID_trans2_wall_thickness, ID_trans2_liner_material, ID_trans2_sound_velocity_liner,
      ID_trans2_liner_thickness}},

    {ID_Tab_s_KV_T47_Basic_Function_Process_Para_Liquid_Data_CH1_Online, DD_ACCESS_0, AccessStep::Last,
     kLiquidDataLabel, nullptr,
     {ID_trans1_liquid, ID_trans1_liquid_temperature, ID_trans1_liquid_sound_velocity, ID_trans1_liquid_viscosity,
      ID_trans1_min_sound_velocity_liquid, ID_trans1_max_sound_velocity_liquid}},
    {ID_Tab_s_KV_T47_Basic_Function_Process_Para_Liquid_Data_CH2_Online, DD_ACCESS_0, AccessStep::Last,
     kLiquidDataLabel, nullptr,
     {ID_trans2_liquid, ID_trans2_liquid_temperature, ID_trans2_liquid_sound_velocity, ID_trans2_liquid_viscosity,
      ID_trans2_min_sound_velocity_liquid, ID_trans2_max_sound_velocity_liquid}},

    // The sensor pages below are listed by no menu (the sensor-data menus
    // list the online dialogs instead) but answer when asked.
    {ID_Tab_s_KV_T47_Basic_Function_Sensor_Data_Sensor_Parameter_CH1_Online, DD_ACCESS_0, AccessStep::Last,
     kSensorParameterLabel, nullptr,
     {qualified(ID_trans1_sensor_measurement), qualified(ID_trans1_sensor_type), qualified(ID_trans1_sensor_config),
      qualified(ID_trans1_sensor_cable_length), ID_trans1_sensor_position, ID_trans1_sensor_wire_length,
      ID_trans1_sensor_distance, ID_trans1_sensor_path_length}},
    {ID_Tab_s_KV_T47_Basic_Function_Sensor_Data_Sensor_Parameter_CH2_Online, DD_ACCESS_0, AccessStep::Last,
     kSensorParameterLabel, nullptr,
     {qualified(ID_trans2_sensor_measurement), qualified(ID_trans2_sensor_type), qualified(ID_trans2_sensor_config),
      qualified(ID_trans2_sensor_cable_length), ID_trans2_sensor_position, ID_trans2_sensor_wire_length,
      ID_trans2_sensor_distance, ID_trans2_sensor_path_length}},

    {ID_Tab_s_KV_T47_Basic_Function_Sensor_Data_Calibr_Data_CH1_Online, DD_ACCESS_0, AccessStep::Last,
     kCalibrationDataLabel, nullptr,
     {ID_trans1_sensor_calibration_factor, qualified(ID_trans1_sensor_zero_point), ID_trans1_sensor_reynolds_number,
      qualified(ID_trans1_sensor_correction_factor), qualified(ID_trans1_sensor_dev_sensor),
      qualified(ID_trans1_sensor_dev_path_length)}},
    {ID_Tab_s_KV_T47_Basic_Function_Sensor_Data_Calibr_Data_CH2_Online, DD_ACCESS_0, AccessStep::Last,
     kCalibrationDataLabel, nullptr,
     {ID_trans2_sensor_calibration_factor, qualified(ID_trans2_sensor_zero_point), ID_trans2_sensor_reynolds_number,
      qualified(ID_trans2_sensor_correction_factor), qualified(ID_trans2_sensor_dev_sensor),
      qualified(ID_trans2_sensor_dev_path_length)}},
};

}  // namespace

// Hands the whole table to registerRows, which is the only place these rows, kept in the unnamed
// namespace, leave this file. Every row goes in whether or not a menu lists it. That is how the
// two sensor-parameter pages and the two calibration-data pages answer when asked, even though the
// sensor-data menus list the online dialogs instead. A page ID added to an item list gets no row
// from this call unless a row for it is added to the table too.
void registerOnlineBasicFunctionRows(CFunctionTables& tables) { registerRows(tables, kMenus); }
