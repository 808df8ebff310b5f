// The adjustment branch of the device menu: sensor data, the pipe-data and
// liquid-data wizards and the zero point of each channel, and the amplifier
// operation, offered only with service access.
#include "catalogue/ItemIds.h"
#include "items/common/DeviceMenuTexts.h"
#include "items/common/Tables.h"
#include "items/menus/Functions.h"
#include "items/menus/dialog_texts.h"
#include "items/menus/menu_texts.h"

namespace {

// The amplifier label names both the submenu and each channel's amplifier dialog, three rows in
// all.
constexpr const char* kAmplifierOperationLabel = "Amplifier operation  |de|Verstärker Betrieb";
// The five step labels title the pipe-data pages of both channels, so step n of 5 is the n-th page
// each pipe-data dialog lists.
constexpr const char* kStep1Of5Label = "Step 1/5  |de|Schritt 1/5";
// Each label carries English text first and German text after the |de| marker; labels elsewhere
// add further languages the same way.
constexpr const char* kStep2Of5Label = "Step 2/5  |de|Schritt 2/5";
constexpr const char* kStep3Of5Label = "Step 3/5  |de|Schritt 3/5";
constexpr const char* kStep4Of5Label = "Step 4/5  |de|Schritt 4/5";
constexpr const char* kStep5Of5Label = "Step 5/5  |de|Schritt 5/5";
// The two step labels title the two liquid-data pages of each channel in the same way.
constexpr const char* kStep1Of2Label = "Step 1/2  |de|Schritt 1/2";
constexpr const char* kStep2Of2Label = "Step 2/2  |de|Schritt 2/2";

// Every row gives a menu's id, access, access step, label, a null field and its items in display
// order. The first five rows are the adjustment submenus, each holding channel 1's dialog and then
// channel 2's; the rows after them build those dialogs and the pages inside them. Items may be
// methods as well as variables, as on the step 3/5 and liquid 2/2 pages, where each store method
// sits among the values it goes with. The liquid-data dialogs are labelled by channel rather than
// by function.
const CMenuRow kMenus[] = {
    {ID_Menu_adjustment_sensor_data_T47, DD_ACCESS_0, AccessStep::First,
     kSensorDataLabel, nullptr,
     {ID_Onlinedialog_T47_Basic_Function_Sensor_Data_CH1, ID_Onlinedialog_T47_Basic_Function_Sensor_Data_CH2}},
    {ID_Menu_zero_point_adjust, DD_ACCESS_0, AccessStep::First, kAdjustLabel, nullptr,
     {ID_OnlineDialog_zero_point_adjust_trans1, ID_OnlineDialog_zero_point_adjust_trans2}},
    {ID_Menu_adjustment_datapipe_T47, DD_ACCESS_0, AccessStep::First, kPipeDataLabel, nullptr,
     {ID_OnlineDialog_T47_adjustment_datapipe_K1, ID_OnlineDialog_T47_adjustment_datapipe_K2}},
    {ID_Menu_T44_adjustment_amp_operation, DD_ACCESS_0, AccessStep::First, kAmplifierOperationLabel, nullptr,
     {ID_OnlineDialog_T47_adjustment_amp_operation_K1, ID_OnlineDialog_T47_adjustment_amp_operation_K2}},
    {ID_Menu_adjustment_liquiddata_T47, DD_ACCESS_0, AccessStep::First, kLiquidDataLabel, nullptr,
     {ID_OnlineDialog_T47_adjustment_liquiddata_K1, ID_OnlineDialog_T47_adjustment_liquiddata_K2}},

    // Channel 1. Its sensor-data dialog carries the sensor-parameter label
    // but shows only the calibration data; the sensor parameters are reached
    // from the online sensor-data tab.
    {ID_Onlinedialog_T47_Basic_Function_Sensor_Data_CH1, DD_ACCESS_0, AccessStep::First, kSensorParameterLabel, nullptr,
     {ID_OnlineDialog_T47_Basic_Function_Sensor_Data_Calibr_Data_CH1}},
    {ID_OnlineDialog_T47_Basic_Function_Sensor_Data_Sensor_Parameter_CH1, DD_ACCESS_0, AccessStep::First,
     kSensorParameterLabel, nullptr,
     {ID_trans1_sensor_measurement, ID_trans1_sensor_type, ID_trans1_sensor_config, ID_trans1_sensor_cable_length,
      ID_trans1_sensor_position, ID_trans1_sensor_wire_length, ID_trans1_sensor_distance,
      ID_trans1_sensor_path_length}},
    {ID_OnlineDialog_T47_Basic_Function_Sensor_Data_Calibr_Data_CH1, DD_ACCESS_0, AccessStep::First,
     kCalibrationDataLabel, nullptr,
     {ID_trans1_sensor_calibration_factor, ID_trans1_sensor_zero_point, ID_trans1_sensor_reynolds_number,
      ID_trans1_sensor_correction_factor, ID_trans1_sensor_dev_sensor, ID_trans1_sensor_dev_path_length}},
    {ID_OnlineDialog_T47_adjustment_amp_operation_K1, DD_ACCESS_0, AccessStep::First, kAmplifierOperationLabel,
     nullptr,
     {ID_trans1_srv_burst_frequency, ID_trans1_srv_rcv_frequency, ID_trans1_srv_reson_frequency,
      ID_trans1_srv_burst_voltage, ID_trans1_srv_gain_amp, ID_trans1_srv_status_amp}},
    {ID_OnlineDialog_T47_adjustment_datapipe_K1, DD_ACCESS_0, AccessStep::First, kPipeDataLabel, nullptr,
     {ID_Page_T47_adjustment_datapipe_K1_step1_5, ID_Page_T47_adjustment_datapipe_K1_step2_5,
      ID_Page_T47_adjustment_datapipe_K1_step3_5, ID_Page_T47_adjustment_datapipe_K1_step4_5,
      ID_Page_T47_adjustment_datapipe_K1_step5_5}},
    {ID_Page_T47_adjustment_datapipe_K1_step1_5, DD_ACCESS_0, AccessStep::First, kStep1Of5Label, nullptr,
     {ID_trans1_pipe_standard}},
    {ID_Page_T47_adjustment_datapipe_K1_step2_5, DD_ACCESS_0, AccessStep::First, kStep2Of5Label, nullptr,
     {ID_trans1_nominal_diameter, ID_trans1_pipe_material}},
    {ID_Page_T47_adjustment_datapipe_K1_step3_5, DD_ACCESS_0, AccessStep::First, kStep3Of5Label, nullptr,
     {ID_trans1_reference_value, ID_trans1_sound_velocity_pipe, ID_meth_trans1_store_sound_velo_pipe,
      ID_trans1_sound_velocity_pipe_long, ID_trans1_circumference, ID_trans1_pipe_diameter,
      ID_meth_trans1_store_wall_thickness, ID_trans1_wall_thickness}},
    {ID_Page_T47_adjustment_datapipe_K1_step4_5, DD_ACCESS_0, AccessStep::First, kStep4Of5Label, nullptr,
     {ID_trans1_liner_material}},
    {ID_Page_T47_adjustment_datapipe_K1_step5_5, DD_ACCESS_0, AccessStep::First, kStep5Of5Label, nullptr,
     {ID_trans1_sound_velocity_liner, ID_trans1_liner_thickness}},
    {ID_OnlineDialog_T47_adjustment_liquiddata_K1, DD_ACCESS_0, AccessStep::First, kChannel1Label, nullptr,
     {ID_Page_T47_adjustment_liquiddata_K1_step1_2, ID_Page_T47_adjustment_liquiddata_K1_step2_2}},
    {ID_Page_T47_adjustment_liquiddata_K1_step1_2, DD_ACCESS_0, AccessStep::First, kStep1Of2Label, nullptr,
     {ID_trans1_liquid}},
    {ID_Page_T47_adjustment_liquiddata_K1_step2_2, DD_ACCESS_0, AccessStep::First, kStep2Of2Label, nullptr,
     {ID_trans1_liquid_temperature, ID_meth_trans1_store_sound_velo_liquid, ID_trans1_liquid_sound_velocity,
      ID_trans1_liquid_viscosity, ID_trans1_min_sound_velocity_liquid, ID_trans1_max_sound_velocity_liquid}},

    // Channel 2: its sensor-data dialog shows both inner dialogs, and its
    // sensor parameters begin with the sensor's software revision.
    {ID_Onlinedialog_T47_Basic_Function_Sensor_Data_CH2, DD_ACCESS_0, AccessStep::First, kSensorParameterLabel, nullptr,
     {ID_OnlineDialog_T47_Basic_Function_Sensor_Data_Sensor_Parameter_CH2,
      ID_OnlineDialog_T47_Basic_Function_Sensor_Data_Calibr_Data_CH2}},
    {ID_OnlineDialog_T47_Basic_Function_Sensor_Data_Sensor_Parameter_CH2, DD_ACCESS_0, AccessStep::First,
     kSensorParameterLabel, nullptr,
     {qualified(ID_phys_sw_rev_io, kQualification3), ID_trans2_sensor_measurement, ID_trans2_sensor_type,
      ID_trans2_sensor_config, ID_trans2_sensor_cable_length, ID_trans2_sensor_position, ID_trans2_sensor_wire_length,
      ID_trans2_sensor_distance, ID_trans2_sensor_path_length}},
    {ID_OnlineDialog_T47_Basic_Function_Sensor_Data_Calibr_Data_CH2, DD_ACCESS_0, AccessStep::First,
     kCalibrationDataLabel, nullptr,
     {ID_trans2_sensor_calibration_factor, ID_trans2_sensor_zero_point, ID_trans2_sensor_reynolds_number,
      ID_trans2_sensor_correction_factor, ID_trans2_sensor_dev_sensor, ID_trans2_sensor_dev_path_length}},
    {ID_OnlineDialog_T47_adjustment_amp_operation_K2, DD_ACCESS_0, AccessStep::First, kAmplifierOperationLabel,
     nullptr,
     {ID_trans2_srv_burst_frequency, ID_trans2_srv_rcv_frequency, ID_trans2_srv_reson_frequency,
      ID_trans2_srv_burst_voltage, ID_trans2_srv_gain_amp, ID_trans2_srv_status_amp}},
    {ID_OnlineDialog_T47_adjustment_datapipe_K2, DD_ACCESS_0, AccessStep::First, kPipeDataLabel, nullptr,
     {ID_Page_T47_adjustment_datapipe_K2_step1_5, ID_Page_T47_adjustment_datapipe_K2_step2_5,
      ID_Page_T47_adjustment_datapipe_K2_step3_5, ID_Page_T47_adjustment_datapipe_K2_step4_5,
      ID_Page_T47_adjustment_datapipe_K2_step5_5}},
    {ID_Page_T47_adjustment_datapipe_K2_step1_5, DD_ACCESS_0, AccessStep::First, kStep1Of5Label, nullptr,
     {ID_trans2_pipe_standard}},
    {ID_Page_T47_adjustment_datapipe_K2_step2_5, DD_ACCESS_0, AccessStep::First, kStep2Of5Label, nullptr,
     {ID_trans2_nominal_diameter, ID_trans2_pipe_material}},
    {ID_Page_T47_adjustment_datapipe_K2_step3_5, DD_ACCESS_0, AccessStep::First, kStep3Of5Label, nullptr,
     {ID_trans2_reference_value, ID_trans2_sound_velocity_pipe, ID_meth_trans2_store_sound_velo_pipe,
      ID_trans2_sound_velocity_pipe_long, ID_trans2_circumference, ID_trans2_pipe_diameter,
      ID_meth_trans2_store_wall_thickness, ID_trans2_wall_thickness}},
    {ID_Page_T47_adjustment_datapipe_K2_step4_5, DD_ACCESS_0, AccessStep::First, kStep4Of5Label, nullptr,
     {ID_trans2_liner_material}},
    {ID_Page_T47_adjustment_datapipe_K2_step5_5, DD_ACCESS_0, AccessStep::First, kStep5Of5Label, nullptr,
     {ID_trans2_sound_velocity_liner, ID_trans2_liner_thickness}},
    {ID_OnlineDialog_T47_adjustment_liquiddata_K2, DD_ACCESS_0, AccessStep::First, kChannel2Label, nullptr,
     {ID_Page_T47_adjustment_liquiddata_K2_step1_2, ID_Page_T47_adjustment_liquiddata_K2_step2_2}},
    {ID_Page_T47_adjustment_liquiddata_K2_step1_2, DD_ACCESS_0, AccessStep::First, kStep1Of2Label, nullptr,
     {ID_trans2_liquid}},
    {ID_Page_T47_adjustment_liquiddata_K2_step2_2, DD_ACCESS_0, AccessStep::First, kStep2Of2Label, nullptr,
     {ID_trans2_liquid_temperature, ID_meth_trans2_store_sound_velo_liquid, ID_trans2_liquid_sound_velocity,
      ID_trans2_liquid_viscosity, ID_trans2_min_sound_velocity_liquid, ID_trans2_max_sound_velocity_liquid}},
};

}  // namespace

// Only the fixed rows go to the tables; the adjustment menu itself is not a row, since
// attr_Menu_adjustment chooses its items on each call.
void registerAdjustmentMenuRows(CFunctionTables& tables) { registerRows(tables, kMenus); }

// The amplifier operation is for service access only.
CDDObject* attr_Menu_adjustment(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // The menu is built anew on each call because one of its items depends on a value read from
    // the host, so it cannot be a fixed row.
    CMenuAttributes m(calc, context, object);
    // Access DD_ACCESS_0 matches every row in kMenus; the label comes from the shared device-menu
    // texts.
    m.access(DD_ACCESS_0).label(kAdjustmentLabel).items();
    // These four submenus are always listed, with the zero-point menu last although kMenus defines
    // it second.
    m.items({ID_Menu_adjustment_sensor_data_T47, ID_Menu_adjustment_datapipe_T47, ID_Menu_adjustment_liquiddata_T47,
             ID_Menu_zero_point_adjust});
    // The amplifier submenu joins as a fifth item only while channel 1's lock access status reads
    // 2; any other value leaves four items. With status 2 the menu runs sensor data, pipe data,
    // liquid data, zero point, amplifier operation; with status 1 it ends at zero point. That one
    // status governs the amplifier dialogs of both channels, since the single submenu holds both.
    if (m.value(ID_trans1_lock_access_status) == 2) m.item(ID_Menu_T44_adjustment_amp_operation);
    // done() turns the accumulated access, label and items into the returned menu object.
    return m.done();
}
