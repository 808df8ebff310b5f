// The standard view's channel branches below the basic function: process
// parameters, system parameters and sensor data, channel 1's then channel
// 2's. The leaf pages carry the same labels in both channels.
#include "catalogue/ItemIds.h"
#include "items/common/DeviceMenuTexts.h"
#include "items/common/Tables.h"
#include "items/menus/Functions.h"
#include "items/menus/menu_texts.h"

namespace {


// Channel 2's rows mirror channel 1's one for one, with the same labels, children and item order.
// An edit to a page on one channel needs the same edit on its twin, apart from the deliberate
// exceptions noted inline. Pipe and liquid data are fully qualified. Sensor parameter pages
// qualify only their first four items. Calibration pages qualify all but the calibration factor
// and Reynolds number. Channel 1's zero point is qualified on both its adjustment and calibration
// pages. Each process parameter branch has five children, including an inline configuration tab
// that has no row in this table.
const CMenuRow kMenus[] = {
    // Channel 1.
    {ID_Tab_s_KV_T47_Basic_Function_Process_Para_CH1, DD_ACCESS_1, AccessStep::First,
     kProcessParameterCh1Label, nullptr,
     {ID_Tab_s_KV_T47_Basic_Function_Process_Para_Configuration_CH1,
      ID_Tab_s_KV_T47_Basic_Function_Process_Inline_Configuration_CH1,
      ID_Tab_s_KV_T47_Basic_Function_Process_Para_Adjustment_CH1,
      ID_Tab_s_KV_T47_Basic_Function_Process_Para_Pipe_Data_CH1,
      ID_Tab_s_KV_T47_Basic_Function_Process_Para_Liquid_Data_CH1}},

    {ID_Tab_s_KV_T47_Basic_Function_System_Para_CH1, DD_ACCESS_1, AccessStep::First,
     kSystemParameterCh1Label, nullptr,
     {ID_Tab_s_KV_T47_Basic_Function_System_Para_Configuration_CH1}},

    // The flow direction is the standard view's member, with its description.
    {ID_Tab_s_KV_T47_Basic_Function_System_Para_Configuration_CH1, DD_ACCESS_1, AccessStep::First, kConfigurationLabel,
     nullptr,
     {member(ID_stdView, "trans1_flow_direction"), ID_trans1_measurement_mode, ID_trans1_system_flow_damping,
      qualified(ID_trans1_system_positive_zero_return)}},

    {ID_Tab_s_KV_T47_Basic_Function_Sensor_Data_CH1, DD_ACCESS_1, AccessStep::First,
     kSensorDataCh1Label, nullptr,
     {ID_Tab_s_KV_T47_Basic_Function_Sensor_Data_Sensor_Parameter_CH1,
      ID_Tab_s_KV_T47_Basic_Function_Sensor_Data_Calibr_Data_CH1}},

    {ID_Tab_s_KV_T47_Basic_Function_Process_Para_Configuration_CH1, DD_ACCESS_1, AccessStep::First,
     kConfigurationLabel, nullptr,
     {ID_trans1_low_flow_cutoff_assign, ID_trans1_low_flow_cutoff, ID_trans1_low_flow_cutoff_off_value,
      ID_trans1_pressure_shock_surpres}},

    {ID_Tab_s_KV_T47_Basic_Function_Process_Para_Adjustment_CH1, DD_ACCESS_1, AccessStep::First, kAdjustmentLabel,
     nullptr, {qualified(ID_trans1_sensor_zero_point)}},

    {ID_Tab_s_KV_T47_Basic_Function_Process_Para_Pipe_Data_CH1, DD_ACCESS_1, AccessStep::First, kPipeDataLabel, nullptr,
     {qualified(ID_trans1_pipe_standard), qualified(ID_trans1_nominal_diameter), qualified(ID_trans1_pipe_material),
      qualified(ID_trans1_reference_value), qualified(ID_trans1_sound_velocity_pipe),
      qualified(ID_trans1_sound_velocity_pipe_long), qualified(ID_trans1_circumference),
      qualified(ID_trans1_pipe_diameter), qualified(ID_trans1_wall_thickness), qualified(ID_trans1_liner_material),
      qualified(ID_trans1_sound_velocity_liner), qualified(ID_trans1_liner_thickness)}},

    {ID_Tab_s_KV_T47_Basic_Function_Process_Para_Liquid_Data_CH1, DD_ACCESS_1, AccessStep::First, kLiquidDataLabel,
     nullptr,
     {qualified(ID_trans1_liquid), qualified(ID_trans1_liquid_temperature), qualified(ID_trans1_liquid_sound_velocity),
      qualified(ID_trans1_liquid_viscosity), qualified(ID_trans1_min_sound_velocity_liquid),
      qualified(ID_trans1_max_sound_velocity_liquid)}},

    {ID_Tab_s_KV_T47_Basic_Function_Sensor_Data_Sensor_Parameter_CH1, DD_ACCESS_1, AccessStep::First,
     kSensorParameterLabel, nullptr,
     {qualified(ID_trans1_sensor_measurement), qualified(ID_trans1_sensor_type), qualified(ID_trans1_sensor_config),
      qualified(ID_trans1_sensor_cable_length), ID_trans1_sensor_position, ID_trans1_sensor_wire_length,
      ID_trans1_sensor_distance, ID_trans1_sensor_path_length}},

    {ID_Tab_s_KV_T47_Basic_Function_Sensor_Data_Calibr_Data_CH1, DD_ACCESS_1, AccessStep::First,
     kCalibrationDataLabel, nullptr,
     {ID_trans1_sensor_calibration_factor, qualified(ID_trans1_sensor_zero_point), ID_trans1_sensor_reynolds_number,
      qualified(ID_trans1_sensor_correction_factor), qualified(ID_trans1_sensor_dev_sensor),
      qualified(ID_trans1_sensor_dev_path_length)}},

    // Channel 2: the same pages with channel 2's variables.
    {ID_Tab_s_KV_T47_Basic_Function_Process_Para_CH2, DD_ACCESS_1, AccessStep::First,
     kProcessParameterCh2Label, nullptr,
     {ID_Tab_s_KV_T47_Basic_Function_Process_Para_Configuration_CH2,
      ID_Tab_s_KV_T47_Basic_Function_Process_Inline_Configuration_CH2,
      ID_Tab_s_KV_T47_Basic_Function_Process_Para_Adjustment_CH2,
      ID_Tab_s_KV_T47_Basic_Function_Process_Para_Pipe_Data_CH2,
      ID_Tab_s_KV_T47_Basic_Function_Process_Para_Liquid_Data_CH2}},

    {ID_Tab_s_KV_T47_Basic_Function_System_Para_CH2, DD_ACCESS_1, AccessStep::First,
     kSystemParameterCh2Label, nullptr,
     {ID_Tab_s_KV_T47_Basic_Function_System_Para_Configuration_CH2}},

    // The view holds channel 2's flow direction only on a two-channel device;
    // without it the page shows the other three items.
    {ID_Tab_s_KV_T47_Basic_Function_System_Para_Configuration_CH2, DD_ACCESS_1, AccessStep::First, kConfigurationLabel,
     nullptr,
     {member(ID_stdView, "trans2_flow_direction"), ID_trans2_measurement_mode, ID_trans2_system_flow_damping,
      qualified(ID_trans2_system_positive_zero_return)}},

    {ID_Tab_s_KV_T47_Basic_Function_Sensor_Data_CH2, DD_ACCESS_1, AccessStep::First,
     kSensorDataCh2Label, nullptr,
     {ID_Tab_s_KV_T47_Basic_Function_Sensor_Data_Sensor_Parameter_CH2,
      ID_Tab_s_KV_T47_Basic_Function_Sensor_Data_Calibr_Data_CH2}},

    {ID_Tab_s_KV_T47_Basic_Function_Process_Para_Configuration_CH2, DD_ACCESS_1, AccessStep::First,
     kConfigurationLabel, nullptr,
     {ID_trans2_low_flow_cutoff_assign, ID_trans2_low_flow_cutoff, ID_trans2_low_flow_cutoff_off_value,
      ID_trans2_pressure_shock_surpres}},

    // Channel 2's adjustment page shows channel 1's zero point, as the device
    // has it; its calibration page shows its own.
    {ID_Tab_s_KV_T47_Basic_Function_Process_Para_Adjustment_CH2, DD_ACCESS_1, AccessStep::First, kAdjustmentLabel,
     nullptr, {qualified(ID_trans1_sensor_zero_point)}},

    {ID_Tab_s_KV_T47_Basic_Function_Process_Para_Pipe_Data_CH2, DD_ACCESS_1, AccessStep::First, kPipeDataLabel, nullptr,
     {qualified(ID_trans2_pipe_standard), qualified(ID_trans2_nominal_diameter), qualified(ID_trans2_pipe_material),
      qualified(ID_trans2_reference_value), qualified(ID_trans2_sound_velocity_pipe),
      qualified(ID_trans2_sound_velocity_pipe_long), qualified(ID_trans2_circumference),
      qualified(ID_trans2_pipe_diameter), qualified(ID_trans2_wall_thickness), qualified(ID_trans2_liner_material),
      qualified(ID_trans2_sound_velocity_liner), qualified(ID_trans2_liner_thickness)}},

    {ID_Tab_s_KV_T47_Basic_Function_Process_Para_Liquid_Data_CH2, DD_ACCESS_1, AccessStep::First, kLiquidDataLabel,
     nullptr,
     {qualified(ID_trans2_liquid), qualified(ID_trans2_liquid_temperature), qualified(ID_trans2_liquid_sound_velocity),
      qualified(ID_trans2_liquid_viscosity), qualified(ID_trans2_min_sound_velocity_liquid),
      qualified(ID_trans2_max_sound_velocity_liquid)}},

    {ID_Tab_s_KV_T47_Basic_Function_Sensor_Data_Sensor_Parameter_CH2, DD_ACCESS_1, AccessStep::First,
     kSensorParameterLabel, nullptr,
     {qualified(ID_trans2_sensor_measurement), qualified(ID_trans2_sensor_type), qualified(ID_trans2_sensor_config),
      qualified(ID_trans2_sensor_cable_length), ID_trans2_sensor_position, ID_trans2_sensor_wire_length,
      ID_trans2_sensor_distance, ID_trans2_sensor_path_length}},

    {ID_Tab_s_KV_T47_Basic_Function_Sensor_Data_Calibr_Data_CH2, DD_ACCESS_1, AccessStep::First,
     kCalibrationDataLabel, nullptr,
     {ID_trans2_sensor_calibration_factor, qualified(ID_trans2_sensor_zero_point), ID_trans2_sensor_reynolds_number,
      qualified(ID_trans2_sensor_correction_factor), qualified(ID_trans2_sensor_dev_sensor),
      qualified(ID_trans2_sensor_dev_path_length)}},
};

}  // namespace

// Registers only this file's rows. The inline configuration tabs named in the process parameter
// branches get their rows from registerRootAndInlineRows.
void registerStandardViewParametersRows(CFunctionTables& tables) { registerRows(tables, kMenus); }
