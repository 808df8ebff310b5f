// The standard view's menus: the constant pages, the pages that show
// members of the standard view and of the reference collection, and the
// supervision pages that the access status opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/ItemIds.h"
#include "items/common/Tables.h"
#include "support/Expectations.h"
#include "support/StandardViewMemberTexts.h"

namespace standard_view_menus {

using namespace standard_view;

using Lines = std::vector<std::string>;


// Shared label for every configuration page; menu labels are compared with the whole string as it
// stands, so each English and German part and the two spaces before each language marker must
// match exactly.
const char* const kConfiguration = "Configuration  |de|Einstellungen";
// Shared label for the operation pages under Control, PROFIBUS and Supervision, matched as one
// whole string like kConfiguration.
const char* const kOperation = "Operation  |de|Betrieb";

// Stand-ins for the two collections, registered ahead of the plug-in's own:
// the members these menus ask for, as the collections hold them on the
// two-channel model with the manufacturer ident number.
void registerFullViews(CFunctionTables& tables) {
    // Each row is a collection id and its members, each given as the member's name, the item it
    // points to and its description text. Function-local static, so the table is built once and
    // reused by every fixture that registers it. Display test and Q-Pack point at
    // ID_std_Not_implemented, and both refDialog members point at ID_refer_measured_value, so
    // their menu lines show those items' names. The members listed here are the ones memberPages
    // expects to be looked up; removing one drops its item from that page.
    static const CCollectionRow rows[] = {
        {ID_stdView,
         {{"phys_blk_profile_rev", ID_phys_blk_profile_rev, kProfileVersion},
          {"phys_tag_desc", ID_phys_tag_desc, kTagName},
          {"phys_device_ser_num", ID_phys_device_ser_num, kSerialNumber},
          {"phys_ident_number", ID_phys_ident_number, kSelectionGsd},
          {"phys_test_display", ID_std_Not_implemented, kTestDisplay},
          {"trans1_flow_direction", ID_trans1_flow_direction, kFlowDirectionDescription},
          {"trans1_volume_flow_value", ID_trans1_volume_flow_value, kVolumeFlow},
          {"trans1_volume_flow_units", ID_trans1_volume_flow_units, kUnitVolumeFlow},
          {"trans1_nominal_size_units", ID_trans1_nominal_size_units, kUnitLength},
          {"trans1_sound_velocity_units", ID_trans1_sound_velocity_units, kUnitVelocity},
          {"func11_TOT_preset_tot", ID_func11_TOT_preset_tot, kPresetTotalizer},
          {"func11_TOT_mode_tot", ID_func11_TOT_mode_tot, kTotalizerMode},
          {"func11_TOT_set_tot", ID_func11_TOT_set_tot, kSetTotalizer},
          {"info_Q_Pack", ID_std_Not_implemented, kQPackData},
          {"trans2_flow_direction", ID_trans2_flow_direction, kFlowDirectionDescription},
          {"trans2_volume_flow_value", ID_trans2_volume_flow_value, kVolumeFlow},
          {"func12_TOT_set_tot", ID_func12_TOT_set_tot, kSetTotalizer},
          {"func12_TOT_preset_tot", ID_func12_TOT_preset_tot, kPresetTotalizer},
          {"func12_TOT_mode_tot", ID_func12_TOT_mode_tot, kTotalizerMode},
          {"func13_TOT_set_tot", ID_func13_TOT_set_tot, kSetTotalizer},
          {"func13_TOT_preset_tot", ID_func13_TOT_preset_tot, kPresetTotalizer},
          {"func13_TOT_mode_tot", ID_func13_TOT_mode_tot, kTotalizerMode}}},
        {ID_refDialog,
         {{"trans1_profibus_block_selection", ID_refer_measured_value, kBlockSelection},
          {"trans1_profibus_out_value", ID_refer_measured_value, kAoDisplay}}},
    };
    // The collection rows go in before the plug-in functions, so a menu that asks the host for a
    // collection or member finds these rows.
    registerRows(tables, rows);
    // Adds the plug-in's own functions after the rows, so the menus under test come from the
    // plug-in.
    registerPluginFunctions(tables);
}

// The standard view of the one-channel model: no channel-2 members and no
// second or third totalizer.
void registerOneChannelView(CFunctionTables& tables) {
    // Only six stdView members and no refDialog row, so channel-2 members and the second and third
    // totalizers' members are absent. OneChannelStandardViewTest relies on this for its lookup
    // counts.
    static const CCollectionRow rows[] = {
        {ID_stdView,
         {{"phys_tag_desc", ID_phys_tag_desc, kTagName},
          {"trans1_flow_direction", ID_trans1_flow_direction, kFlowDirectionDescription},
          {"trans1_volume_flow_value", ID_trans1_volume_flow_value, kVolumeFlow},
          {"func11_TOT_preset_tot", ID_func11_TOT_preset_tot, kPresetTotalizer},
          {"func11_TOT_mode_tot", ID_func11_TOT_mode_tot, kTotalizerMode},
          {"func11_TOT_set_tot", ID_func11_TOT_set_tot, kSetTotalizer}}},
    };
    // Same registration order as the full view: collection rows first, then the plug-in.
    registerRows(tables, rows);
    registerPluginFunctions(tables);
}

// Fixture whose host holds both full collections; most tests in this file run on it.
class StandardViewTest : public ItemTest {
protected:
    // Passes the registration function to ItemTest, which receives the full two-collection table.
    StandardViewTest() : ItemTest(&registerFullViews) {}
};

// Fixture for the one-channel model; only the absent-member test uses it.
class OneChannelStandardViewTest : public ItemTest {
protected:
    // Same as the full fixture except for the smaller member table it registers.
    OneChannelStandardViewTest() : ItemTest(&registerOneChannelView) {}
};

// Builds the expected line of a member item: the item's name, the member's description in
// brackets, then the tail. For example, memberLine("func11_TOT_set_tot", kSetTotalizer, " q1")
// gives "func11_TOT_set_tot [" + kSetTotalizer + "] q1", so any qualifier comes after the
// description, not after the name.
std::string memberLine(const std::string& item, const std::string& description, const std::string& tail = "") {
    return item + " [" + description + "]" + tail;
}

// --- Pages of menus and variables only ------------------------------------

TEST_F(StandardViewTest, ConstantPagesGiveAccessLabelAndItemsInTheirOrderAskingTheHostNothing) {
    // Both root pages, the single and the multiple one, carry this same four-language label.
    const std::string standardView =
        "Standard View (manufacturer specific table)  |de|Standard Ansicht (herstellerspezifische Tabelle)  "
        "|fr|Standard Affichage (fabricant spécifique)  |it|Standard Visualizza (costruttore specifico)";
    // The five top branches, in order, shared by both root pages.
    const Lines branches = {"Tab_s_KV_T47_Measured_Variables", "Tab_s_KV_T47_User_Interface",
                            "Tab_s_KV_T47_Basic_Function", "Tab_s_KV_T47_Supervision", "Tab_s_KV_T47_Service_Analyse"};
    // Each row gives a menu id, the expected access, the expected label and the expected item
    // lines in order. Items that carry a qualifier are written as menuLines prints them, with the
    // qualifier after the name.
    const std::vector<ExpectMenu> rows = {
        // Root, measured values and system units.
        {ID_Tab_s_KV_Std_View, DD_ACCESS_1, standardView, branches},
        {ID_Tab_m_KV_Std_View, DD_ACCESS_1, standardView, branches},
        {ID_Tab_s_KV_T47_Measured_Variables, DD_ACCESS_1, "Measured variables  |de|Messgrössen",
         {"Tab_s_KV_T47_Measuring_Values", "Tab_s_KV_T47_System_Units"}},
        {ID_Tab_s_KV_T47_Measuring_Values, DD_ACCESS_1, "Measuring values  |de|Messwerte",
         {"Tab_s_KV_T47_Main_Values_CH1", "Tab_s_KV_T47_Main_Values_CH2", "Tab_s_KV_T47_Calc_Main_Values"}},
        {ID_Tab_s_KV_T47_Calc_Main_Values, DD_ACCESS_1, "Calculated main values  |de|Berechnete Hauptwerte",
         {"trans2_volume_flow_avg", "trans2_volume_flow_sum", "trans2_volume_flow_diff", "trans2_sound_velocity_avg",
          "trans2_flow_velocity_avg"}},
        {ID_Tab_s_KV_T47_System_Units, DD_ACCESS_1, "System units  |de|Systemeinheiten",
         {"Tab_s_KV_T47_System_Units_Configuration", "Tab_s_KV_T47_System_Units_Additional_Configuration"}},

        // User interface and display lines.
        {ID_Tab_s_KV_T47_User_Interface, DD_ACCESS_1, "User interface  |de|Anzeige",
         {"Tab_s_KV_T47_Control", "Tab_s_KV_T47_Main_Line", "Tab_s_KV_T47_Additional_Line",
          "Tab_s_KV_T47_Information_Line"}},
        {ID_Tab_s_KV_T47_Control, DD_ACCESS_1, "Control  |de|Bedienung",
         {"Tab_s_KV_T47_Basic_Configuration", "Tab_s_KV_T47_Unlocking_Locking", "Tab_s_KV_T47_Control_Operation"}},
        {ID_Tab_s_KV_T47_Main_Line, DD_ACCESS_1, "Main line  |de|Hauptzeile",
         {"Tab_s_KV_T47_Main_Line_Configuration", "Tab_s_KV_T47_Main_Line_Multiplex"}},
        {ID_Tab_s_KV_T47_Additional_Line, DD_ACCESS_1, "Addition line  |de|Zusatzzeile",
         {"Tab_s_KV_T47_Additional_Line_Configuration", "Tab_s_KV_T47_Additional_Line_Multiplex"}},
        {ID_Tab_s_KV_T47_Information_Line, DD_ACCESS_1, "Information line  |de|Information",
         {"Tab_s_KV_T47_Information_Line_Configuration", "Tab_s_KV_T47_Information_Line_Multiplex"}},
        {ID_Tab_s_KV_T47_Basic_Configuration, DD_ACCESS_1, "Basic configuration  |de|Grundeinstellungen",
         {"phys_hmi_language_group", "phys_hmi_language", "phys_hmi_damping", "phys_hmi_lcd_contrast",
          "phys_hmi_lcd_backlight", "phys_hmi_xline_calc_m_val"}},
        {ID_Tab_s_KV_T47_Unlocking_Locking, DD_ACCESS_1, "Un-/Locking  |de|Ent/Verriegelung",
         {"local_access_code", "local_lock_private_code", "trans1_lock_access_status q1", "phys_access_code_counter"}},
        {ID_Tab_s_KV_T47_Main_Line_Configuration, DD_ACCESS_1, kConfiguration,
         {"phys_hmi_assign_line_1", "phys_hmi_100pc_value", "phys_hmi_format"}},
        {ID_Tab_s_KV_T47_Main_Line_Multiplex, DD_ACCESS_1, "Multiplex  |de|Multiplex",
         {"phys_hmi_mult_assign_line", "phys_hmi_mult_100pc_value", "phys_hmi_mult_format"}},
        {ID_Tab_s_KV_T47_Additional_Line_Configuration, DD_ACCESS_1, kConfiguration,
         {"phys_hmi_assign_line_add", "phys_hmi_100pc_value_add", "phys_hmi_format_add",
          "phys_hmi_display_mode_add"}},
        {ID_Tab_s_KV_T47_Additional_Line_Multiplex, DD_ACCESS_1, "Multiplex  |de|Multiplex",
         {"phys_hmi_mult_assign_line_add", "phys_hmi_mult_100pc_value_add", "phys_hmi_mult_format_add",
          "phys_hmi_mult_display_mode_add"}},
        {ID_Tab_s_KV_T47_Information_Line_Configuration, DD_ACCESS_1, kConfiguration,
         {"phys_hmi_assign_line_info", "phys_hmi_100pc_value_info", "phys_hmi_format_info",
          "phys_hmi_display_mode_info"}},
        {ID_Tab_s_KV_T47_Information_Line_Multiplex, DD_ACCESS_1, "Multiplex  |de|Multiplex",
         {"phys_hmi_mult_assign_line_info", "phys_hmi_mult_100pc_value_info", "phys_hmi_mult_format_info",
          "phys_hmi_mult_display_mode_info"}},

        // Basic function and PROFIBUS.
        {ID_Tab_s_KV_T47_Basic_Function, DD_ACCESS_1, "Basic function  |de|Grundfunktion",
         {"Tab_s_KV_T47_Basic_Function_Profibus", "Tab_s_KV_T47_Basic_Function_Process_Para_CH1",
          "Tab_s_KV_T47_Basic_Function_Process_Para_CH2", "Tab_s_KV_T47_Basic_Function_System_Para_CH1",
          "Tab_s_KV_T47_Basic_Function_System_Para_CH2", "Tab_s_KV_T47_Basic_Function_Sensor_Data_CH1",
          "Tab_s_KV_T47_Basic_Function_Sensor_Data_CH2"}},
        // The GSD dialog and the function-block page are not among its items.
        {ID_Tab_s_KV_T47_Basic_Function_Profibus, DD_ACCESS_1, "PROFIBUS  |de|PROFIBUS",
         {"Tab_s_KV_T47_Basic_Function_Profibus_Configuration", "Tab_s_KV_T47_Basic_Function_Profibus_Totalizer",
          "Tab_s_KV_T47_Basic_Function_Profibus_Operation", "Tab_s_KV_T47_Basic_Function_Profibus_Information"}},
        {ID_Tab_s_KV_T47_Basic_Function_Profibus_Totalizer, DD_ACCESS_1, "Totalizer  |de|Summenzähler",
         {"phys_cycle_calc_tot q1", "Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Block1",
          "Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Block2",
          "Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Block3"}},
        {ID_Tab_s_KV_T47_Basic_Function_Profibus_Operation, DD_ACCESS_1, kOperation,
         {"phys_ident_number q1", "SetUnitToBusOffline"}},

        // Process parameters, system parameters and sensor data.
        {ID_Tab_s_KV_T47_Basic_Function_Process_Para_CH1, DD_ACCESS_1, "Processparameter CH1  |de|Prozessparameter K1",
         {"Tab_s_KV_T47_Basic_Function_Process_Para_Configuration_CH1",
          "Tab_s_KV_T47_Basic_Function_Process_Inline_Configuration_CH1",
          "Tab_s_KV_T47_Basic_Function_Process_Para_Adjustment_CH1",
          "Tab_s_KV_T47_Basic_Function_Process_Para_Pipe_Data_CH1",
          "Tab_s_KV_T47_Basic_Function_Process_Para_Liquid_Data_CH1"}},
        {ID_Tab_s_KV_T47_Basic_Function_Process_Para_CH2, DD_ACCESS_1, "Processparameter CH2  |de|Prozessparameter K2",
         {"Tab_s_KV_T47_Basic_Function_Process_Para_Configuration_CH2",
          "Tab_s_KV_T47_Basic_Function_Process_Inline_Configuration_CH2",
          "Tab_s_KV_T47_Basic_Function_Process_Para_Adjustment_CH2",
          "Tab_s_KV_T47_Basic_Function_Process_Para_Pipe_Data_CH2",
          "Tab_s_KV_T47_Basic_Function_Process_Para_Liquid_Data_CH2"}},
        {ID_Tab_s_KV_T47_Basic_Function_System_Para_CH1, DD_ACCESS_1, "System parameter CH1  |de|Systemparameter K1",
         {"Tab_s_KV_T47_Basic_Function_System_Para_Configuration_CH1"}},
        {ID_Tab_s_KV_T47_Basic_Function_System_Para_CH2, DD_ACCESS_1, "System parameter CH2  |de|Systemparameter K2",
         {"Tab_s_KV_T47_Basic_Function_System_Para_Configuration_CH2"}},
        {ID_Tab_s_KV_T47_Basic_Function_Sensor_Data_CH1, DD_ACCESS_1, "Sensor data CH1  |de|Aufnehmer-Daten K1",
         {"Tab_s_KV_T47_Basic_Function_Sensor_Data_Sensor_Parameter_CH1",
          "Tab_s_KV_T47_Basic_Function_Sensor_Data_Calibr_Data_CH1"}},
        {ID_Tab_s_KV_T47_Basic_Function_Sensor_Data_CH2, DD_ACCESS_1, "Sensor data CH2  |de|Aufnehmer-Daten K2",
         {"Tab_s_KV_T47_Basic_Function_Sensor_Data_Sensor_Parameter_CH2",
          "Tab_s_KV_T47_Basic_Function_Sensor_Data_Calibr_Data_CH2"}},
        {ID_Tab_s_KV_T47_Basic_Function_Process_Para_Configuration_CH1, DD_ACCESS_1, kConfiguration,
         {"trans1_low_flow_cutoff_assign", "trans1_low_flow_cutoff", "trans1_low_flow_cutoff_off_value",
          "trans1_pressure_shock_surpres"}},
        {ID_Tab_s_KV_T47_Basic_Function_Process_Para_Configuration_CH2, DD_ACCESS_1, kConfiguration,
         {"trans2_low_flow_cutoff_assign", "trans2_low_flow_cutoff", "trans2_low_flow_cutoff_off_value",
          "trans2_pressure_shock_surpres"}},
        // Both adjustment pages show channel 1's zero point.
        {ID_Tab_s_KV_T47_Basic_Function_Process_Para_Adjustment_CH1, DD_ACCESS_1, "Adjustment  |de|Abgleich",
         {"trans1_sensor_zero_point q1"}},
        {ID_Tab_s_KV_T47_Basic_Function_Process_Para_Adjustment_CH2, DD_ACCESS_1, "Adjustment  |de|Abgleich",
         {"trans1_sensor_zero_point q1"}},
        {ID_Tab_s_KV_T47_Basic_Function_Process_Para_Pipe_Data_CH1, DD_ACCESS_1, "Pipe data  |de|Rohrdaten",
         {"trans1_pipe_standard q1", "trans1_nominal_diameter q1", "trans1_pipe_material q1",
          "trans1_reference_value q1", "trans1_sound_velocity_pipe q1", "trans1_sound_velocity_pipe_long q1",
          "trans1_circumference q1", "trans1_pipe_diameter q1", "trans1_wall_thickness q1",
          "trans1_liner_material q1", "trans1_sound_velocity_liner q1", "trans1_liner_thickness q1"}},
        {ID_Tab_s_KV_T47_Basic_Function_Process_Para_Pipe_Data_CH2, DD_ACCESS_1, "Pipe data  |de|Rohrdaten",
         {"trans2_pipe_standard q1", "trans2_nominal_diameter q1", "trans2_pipe_material q1",
          "trans2_reference_value q1", "trans2_sound_velocity_pipe q1", "trans2_sound_velocity_pipe_long q1",
          "trans2_circumference q1", "trans2_pipe_diameter q1", "trans2_wall_thickness q1",
          "trans2_liner_material q1", "trans2_sound_velocity_liner q1", "trans2_liner_thickness q1"}},
        {ID_Tab_s_KV_T47_Basic_Function_Process_Para_Liquid_Data_CH1, DD_ACCESS_1, "Liquid data  |de|Flüssigkeitsdaten",
         {"trans1_liquid q1", "trans1_liquid_temperature q1", "trans1_liquid_sound_velocity q1",
          "trans1_liquid_viscosity q1", "trans1_min_sound_velocity_liquid q1", "trans1_max_sound_velocity_liquid q1"}},
        {ID_Tab_s_KV_T47_Basic_Function_Process_Para_Liquid_Data_CH2, DD_ACCESS_1, "Liquid data  |de|Flüssigkeitsdaten",
         {"trans2_liquid q1", "trans2_liquid_temperature q1", "trans2_liquid_sound_velocity q1",
          "trans2_liquid_viscosity q1", "trans2_min_sound_velocity_liquid q1", "trans2_max_sound_velocity_liquid q1"}},
        {ID_Tab_s_KV_T47_Basic_Function_Sensor_Data_Sensor_Parameter_CH1, DD_ACCESS_1,
         "Sensor Parameter  |de|Aufnehmer Parameter",
         {"trans1_sensor_measurement q1", "trans1_sensor_type q1", "trans1_sensor_config q1",
          "trans1_sensor_cable_length q1", "trans1_sensor_position", "trans1_sensor_wire_length",
          "trans1_sensor_distance", "trans1_sensor_path_length"}},
        {ID_Tab_s_KV_T47_Basic_Function_Sensor_Data_Sensor_Parameter_CH2, DD_ACCESS_1,
         "Sensor Parameter  |de|Aufnehmer Parameter",
         {"trans2_sensor_measurement q1", "trans2_sensor_type q1", "trans2_sensor_config q1",
          "trans2_sensor_cable_length q1", "trans2_sensor_position", "trans2_sensor_wire_length",
          "trans2_sensor_distance", "trans2_sensor_path_length"}},
        {ID_Tab_s_KV_T47_Basic_Function_Sensor_Data_Calibr_Data_CH1, DD_ACCESS_1, "Calibration data  |de|Kalibrierdaten",
         {"trans1_sensor_calibration_factor", "trans1_sensor_zero_point q1", "trans1_sensor_reynolds_number",
          "trans1_sensor_correction_factor q1", "trans1_sensor_dev_sensor q1", "trans1_sensor_dev_path_length q1"}},
        {ID_Tab_s_KV_T47_Basic_Function_Sensor_Data_Calibr_Data_CH2, DD_ACCESS_1, "Calibration data  |de|Kalibrierdaten",
         {"trans2_sensor_calibration_factor", "trans2_sensor_zero_point q1", "trans2_sensor_reynolds_number",
          "trans2_sensor_correction_factor q1", "trans2_sensor_dev_sensor q1", "trans2_sensor_dev_path_length q1"}},

        // Supervision, service and analysis.
        {ID_Tab_s_KV_T47_Supervision, DD_ACCESS_1, "Supervision  |de|Überwachung",
         {"Tab_s_KV_T47_Supervision_System", "Tab_s_KV_T47_Supervision_System_CH2",
          "Tab_s_KV_T47_Supervision_Version_Info"}},
        {ID_Tab_s_KV_T47_Supervision_System, DD_ACCESS_1, "System  |de|System",
         {"Tab_s_KV_T47_Supervision_System_Configuration", "Tab_s_KV_T47_Supervision_System_Operation"}},
        {ID_Tab_s_KV_T47_Supervision_System_CH2, DD_ACCESS_1, "System CH2  |de|System K2",
         {"Tab_s_KV_T47_Supervision_System_Operation_CH2"}},
        {ID_Tab_s_KV_T47_Supervision_System_Configuration, DD_ACCESS_1, kConfiguration, {"trans1_diag_alarm_delay q1"}},
        {ID_Tab_s_KV_T47_Supervision_System_Operation_CH2, DD_ACCESS_1, kOperation,
         {"trans2_sim_measurand q1", "trans2_sim_value_flow q1", "trans2_sim_fsafe_mode q1"}},
        {ID_Tab_s_KV_T47_Supervision_Version_Info, DD_ACCESS_1, "Version info  |de|Version-Info",
         {"Tab_s_KV_T47_Supervision_Version_Info_Sensor", "Tab_s_KV_T47_Supervision_Version_Info_Amplifier",
          "Tab_s_KV_T47_Supervision_Version_Info_Q_Pack", "Tab_s_KV_T47_Supervision_Version_Info_I_O_Module"}},
        {ID_Tab_s_KV_T47_Service_Analyse, DD_ACCESS_1, "Service & Analysis  |de|Service & Analyse",
         {"Tab_s_KV_T47_Service_Analyse_Time_Meas_CH1", "Tab_s_KV_T47_Service_Analyse_Time_Meas_CH2",
          "Tab_s_KV_T47_Service_Analyse_Amplifier_Operation_CH1",
          "Tab_s_KV_T47_Service_Analyse_Amplifier_Operation_CH2"}},
        {ID_Tab_s_KV_T47_Service_Analyse_Time_Meas_CH1, DD_ACCESS_1, "Time measurement CH1  |de|Zeitmessung K1",
         {"trans1_srv_delta_t", "trans1_srv_act_transit_time", "trans1_srv_nom_transit_time",
          "trans1_srv_time_flight_min", "trans1_srv_time_flight_max"}},
        {ID_Tab_s_KV_T47_Service_Analyse_Time_Meas_CH2, DD_ACCESS_1, "Time measurement CH2  |de|Zeitmessung K2",
         {"trans2_srv_delta_t", "trans2_srv_act_transit_time", "trans2_srv_nom_transit_time",
          "trans2_srv_time_flight_min", "trans2_srv_time_flight_max"}},
        {ID_Tab_s_KV_T47_Service_Analyse_Amplifier_Operation_CH1, DD_ACCESS_1,
         "Amplifier operation CH1  |de|Verstärker Betrieb K1",
         {"trans1_srv_burst_frequency q1", "trans1_srv_rcv_frequency q1", "trans1_srv_reson_frequency q1",
          "trans1_srv_burst_voltage q1", "trans1_srv_gain_amp q1", "trans1_srv_status_amp q1"}},
        {ID_Tab_s_KV_T47_Service_Analyse_Amplifier_Operation_CH2, DD_ACCESS_1,
         "Amplifier operation CH2  |de|Verstärker Betrieb K2",
         {"trans2_srv_burst_frequency q1", "trans2_srv_rcv_frequency q1", "trans2_srv_reson_frequency q1",
          "trans2_srv_burst_voltage q1", "trans2_srv_gain_amp q1", "trans2_srv_status_amp q1"}},
    };
    // Each row is checked on its own against this fixture through the shared expectation helper,
    // so one bad row reports without hiding the others.
    for (const ExpectMenu& row : rows) check(*this, row);
}

// The lists follow no device value: the measuring modes (which decide only
// whether the host offers some of these pages), the model and the ident
// number leave every constant page as it was, and nothing is asked.
TEST_F(StandardViewTest, ConstantPagesFollowNoDeviceValue) {
    // A sample of constant pages, including channel-2 pages and the calculated values, which a
    // device value could plausibly change.
    const std::vector<int32_t> pages = {ID_Tab_s_KV_T47_Measuring_Values, ID_Tab_s_KV_T47_Calc_Main_Values,
                                        ID_Tab_s_KV_T47_Basic_Function_Profibus_Totalizer,
                                        ID_Tab_s_KV_T47_Supervision_System_Operation_CH2,
                                        ID_Tab_s_KV_T47_Service_Analyse_Time_Meas_CH2};
    // Snapshot of each page's lines before any value is changed, kept in the same order as pages.
    std::vector<Lines> before;
    // menu(id) is dereferenced directly, so every page in the list must exist for the test to run.
    for (int32_t id : pages) before.push_back(menuLines(*menu(id)));
    // Zeroes the measuring modes of both channels, the measurement id, the ident number and the
    // access status. The status is then set to 2, the one value that opens longer lists on the
    // access pages, to show it changes nothing here either.
    for (int32_t id : {ID_trans1_sensor_measurement, ID_trans2_sensor_measurement, ID_phys_measid,
                       ID_phys_ident_number, ID_trans1_lock_access_status}) {
        set(id, 0);
    }
    set(ID_trans1_lock_access_status, 2);
    // Calls are cleared after the values are set, so the check that nothing is asked covers only
    // the second round of requests.
    host.clearCalls();
    // Each page must match its snapshot line for line; the page id is streamed into the failure
    // message to name the page that changed.
    for (std::size_t i = 0; i < pages.size(); ++i) EXPECT_EQ(menuLines(*menu(pages[i])), before[i]) << pages[i];
    // No current value may have been read while the pages were built again.
    EXPECT_TRUE(asked().empty());
}

// --- Pages with members of the collections --------------------------------

struct MemberPage {
    // Menu id requested from the plug-in.
    int32_t id;
    // Expected label, compared with the menu's label as one whole string.
    std::string label;
    // Expected item lines in order: member items built with memberLine, plain items as bare names.
    Lines lines;
    // The members looked up, in order, each as "collection, member".
    std::vector<std::string> members;
};

// Function-local static, so the page table is built once, on first call, and shared by every test
// that uses it.
const std::vector<MemberPage>& memberPages() {
    static const std::vector<MemberPage> pages = {
        {ID_Tab_s_KV_T47_Main_Values_CH1,
         "Main values CH1  |de|Hauptwerte K1",
         {memberLine("trans1_volume_flow_value", kVolumeFlow), "trans1_sound_velocity_value",
          "trans1_flow_velocity_value", "trans1_signalstrength"},
         {"stdView, trans1_volume_flow_value"}},
        {ID_Tab_s_KV_T47_Main_Values_CH2,
         "Main values CH2  |de|Hauptwerte K2",
         {memberLine("trans2_volume_flow_value", kVolumeFlow), "trans2_sound_velocity_value",
          "trans2_flow_velocity_value", "trans2_signalstrength"},
         {"stdView, trans2_volume_flow_value"}},
        {ID_Tab_s_KV_T47_System_Units_Configuration,
         kConfiguration,
         {memberLine("trans1_volume_flow_units", kUnitVolumeFlow)},
         {"stdView, trans1_volume_flow_units"}},
        {ID_Tab_s_KV_T47_System_Units_Additional_Configuration,
         "Additional configuration  |de|Zusatz Einstellungen",
         {"trans1_temp_units", "trans1_viscosity_units", memberLine("trans1_nominal_size_units", kUnitLength),
          memberLine("trans1_sound_velocity_units", kUnitVelocity)},
         {"stdView, trans1_nominal_size_units", "stdView, trans1_sound_velocity_units"}},
        // The display test stands for the placeholder, not a variable of its name.
        {ID_Tab_s_KV_T47_Control_Operation,
         kOperation,
         {memberLine("std_Not_implemented", kTestDisplay)},
         {"stdView, phys_test_display"}},
        {ID_Tab_s_KV_T47_Basic_Function_Profibus_Configuration,
         kConfiguration,
         {memberLine("phys_tag_desc", kTagName), "phys_dev_bus_addr", "phys_hw_write_protection"},
         {"stdView, phys_tag_desc"}},
        {ID_Dialog_phys_ident_number,
         "Selection GSD  |de|Selection GSD",
         {memberLine("phys_ident_number", kSelectionGsd)},
         {"stdView, phys_ident_number"}},
        // Both members name the reference variable, not the block selection or the output value.
        {ID_Tab_s_KV_T47_Basic_Function_Profibus_Functionblocks,
         "Function blocks  |de|Funktionsblöcke",
         {memberLine("refer_measured_value", kBlockSelection), memberLine("refer_measured_value", kAoDisplay)},
         {"refDialog, trans1_profibus_block_selection", "refDialog, trans1_profibus_out_value"}},
        {ID_Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Block1,
         "Totalizer 1  |de|Summenzähler 1",
         {"func11_TOT_total_value", "func11_TOT_overflow q1", "func11_TOT_channel", "func11_TOT_unit_tot",
          memberLine("func11_TOT_set_tot", kSetTotalizer, " q1"), memberLine("func11_TOT_preset_tot", kPresetTotalizer),
          memberLine("func11_TOT_mode_tot", kTotalizerMode)},
         {"stdView, func11_TOT_set_tot", "stdView, func11_TOT_preset_tot", "stdView, func11_TOT_mode_tot"}},
        {ID_Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Block2,
         "Totalizer 2  |de|Summenzähler 2",
         {"func12_TOT_total_value", "func12_TOT_overflow q1", "func12_TOT_channel", "func12_TOT_unit_tot",
          memberLine("func12_TOT_set_tot", kSetTotalizer, " q1"), memberLine("func12_TOT_preset_tot", kPresetTotalizer),
          memberLine("func12_TOT_mode_tot", kTotalizerMode)},
         {"stdView, func12_TOT_set_tot", "stdView, func12_TOT_preset_tot", "stdView, func12_TOT_mode_tot"}},
        {ID_Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Block3,
         "Totalizer 3  |de|Summenzähler 3",
         {"func13_TOT_total_value", "func13_TOT_overflow q1", "func13_TOT_channel", "func13_TOT_unit_tot",
          memberLine("func13_TOT_set_tot", kSetTotalizer, " q1"), memberLine("func13_TOT_preset_tot", kPresetTotalizer),
          memberLine("func13_TOT_mode_tot", kTotalizerMode)},
         {"stdView, func13_TOT_set_tot", "stdView, func13_TOT_preset_tot", "stdView, func13_TOT_mode_tot"}},
        {ID_Tab_s_KV_T47_Basic_Function_Profibus_Information,
         "Information  |de|Information",
         {memberLine("phys_blk_profile_rev", kProfileVersion), "trans1_profibus_actual_baudrate",
          "trans1_profibus_device_id", "trans1_profibus_check_config"},
         {"stdView, phys_blk_profile_rev"}},
        {ID_Tab_s_KV_T47_Basic_Function_System_Para_Configuration_CH1,
         kConfiguration,
         {memberLine("trans1_flow_direction", kFlowDirectionDescription), "trans1_measurement_mode", "trans1_system_flow_damping",
          "trans1_system_positive_zero_return q1"},
         {"stdView, trans1_flow_direction"}},
        {ID_Tab_s_KV_T47_Basic_Function_System_Para_Configuration_CH2,
         kConfiguration,
         {memberLine("trans2_flow_direction", kFlowDirectionDescription), "trans2_measurement_mode", "trans2_system_flow_damping",
          "trans2_system_positive_zero_return q1"},
         {"stdView, trans2_flow_direction"}},
        {ID_Tab_s_KV_T47_Supervision_Version_Info_Sensor,
         "Sensor  |de|Aufnehmer",
         {memberLine("phys_device_ser_num", kSerialNumber)},
         {"stdView, phys_device_ser_num"}},
        {ID_Tab_s_KV_T47_Supervision_Version_Info_Q_Pack,
         "Q-Pack  |de|Q-Pack",
         {memberLine("std_Not_implemented", kQPackData)},
         {"stdView, info_Q_Pack"}},
    };
    // Returned by reference; the vector lives until the program ends.
    return pages;
}

// Each member item: the provider asked anew before each call, the
// collection, the member's item, then the collection again for the
// member's texts, all with the request's context.
Lines memberCalls(const std::vector<std::string>& members, int32_t context) {
    // The context is written in decimal, as the host records it in its call strings.
    const std::string ctx = std::to_string(context);
    Lines calls;
    for (const std::string& m : members) {
        // The collection name is the text before the first comma; "stdView,
        // trans1_volume_flow_value" gives "stdView". Without a comma, find returns npos and the
        // whole string is taken.
        const std::string collection = m.substr(0, m.find(','));
        // Six recorded calls per member, in this order. The full "collection, member" string goes
        // into getCollectionMemberItem, so two members give twelve expected calls.
        calls.insert(calls.end(), {"getDefinitionProvider()", "getCollection(" + ctx + ", " + collection + ")",
                                   "getDefinitionProvider()", "getCollectionMemberItem(" + ctx + ", " + m + ")",
                                   "getDefinitionProvider()", "getCollection(" + ctx + ", " + collection + ")"});
    }
    // Plain items add no calls, so a page's whole call list comes only from its members.
    return calls;
}

// Runs on every page in memberPages with context 6. It checks access, label, help, lines, per-item
// help and the exact host call sequence.
TEST_F(StandardViewTest, MemberItemsCarryTheMembersDefinitionDescriptionAndEmptyHelp) {
    // Pages are checked one after another, with the host's call record reset for each.
    for (const MemberPage& page : memberPages()) {
        // Every failure inside this iteration carries the page's name.
        SCOPED_TRACE(host.nameOf(page.id));
        // Only this page's requests remain in the call record.
        host.clearCalls();
        // Context 6 must match the context given to memberCalls below, since it appears in every
        // expected call string.
        std::unique_ptr<CDDMenu> m = menu(page.id, 6);
        // ASSERT returns from the whole test body, so a missing page also skips the pages after
        // it.
        ASSERT_NE(m, nullptr);
        // Every member page is expected to carry access level 1, like the constant pages.
        EXPECT_TRUE(m->hasAccess());
        EXPECT_EQ(m->getAccess(), DD_ACCESS_1);
        // The label must match the whole multilingual string.
        EXPECT_EQ(m->getLabel().str(), page.label);
        // The page itself has no help, even though its member items do.
        EXPECT_FALSE(m->hasHelp());
        // Items stay in order, member and plain items mixed as listed.
        EXPECT_EQ(menuLines(*m), page.lines);
        // A member item gets the member's empty help; a plain item none.
        for (int32_t i = 0; i < m->menuItems()->size(); ++i) {
            // menuItems() is called again on each pass and indexed with at().
            const CDDMenuItem& item = m->menuItems()->at(i);
            // Member items carry both a description and help; plain items carry neither. So help
            // is present exactly when a description is.
            EXPECT_EQ(item.hasHelp(), item.hasDescription()) << i;
            // Help text is empty on every item: the member's empty help where present, and none
            // otherwise.
            EXPECT_EQ(item.getHelp().str(), "") << i;
        }
        // The host sees exactly the calls memberCalls predicts, nothing more. No current value is
        // read, and a lookup never goes out of its six-call order.
        EXPECT_EQ(host.callStrings(), memberCalls(page.members, 6));
        // Building a member page reads no device value.
        EXPECT_TRUE(asked().empty());
    }
}

// Without a member (a one-channel view lacks channel 2's and the second and
// third totalizers'), the page goes on without that item, its other items in
// order; each absent member is still looked up once.
TEST_F(OneChannelStandardViewTest, AnAbsentMemberLeavesOnlyItsItemOut) {
    // One page on the one-channel view: its expected lines, and how many member lookups it still
    // makes.
    struct Case {
        int32_t id;
        Lines lines;
        // Expected number of getCollectionMemberItem calls made while building the page.
        std::size_t lookups;
    };
    // Each CH2 page has one absent member, so one lookup. Totalizers 2 and 3 each have three
    // absent members, so three lookups, and their four plain items remain. Totalizer 1 still makes
    // three lookups, all found.
    const std::vector<Case> cases = {
        {ID_Tab_s_KV_T47_Main_Values_CH2,
         {"trans2_sound_velocity_value", "trans2_flow_velocity_value", "trans2_signalstrength"},
         1},
        {ID_Tab_s_KV_T47_Basic_Function_System_Para_Configuration_CH2,
         {"trans2_measurement_mode", "trans2_system_flow_damping", "trans2_system_positive_zero_return q1"},
         1},
        {ID_Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Block2,
         {"func12_TOT_total_value", "func12_TOT_overflow q1", "func12_TOT_channel", "func12_TOT_unit_tot"},
         3},
        {ID_Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Block3,
         {"func13_TOT_total_value", "func13_TOT_overflow q1", "func13_TOT_channel", "func13_TOT_unit_tot"},
         3},
        // The first totalizer's members stay.
        {ID_Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Block1,
         {"func11_TOT_total_value", "func11_TOT_overflow q1", "func11_TOT_channel", "func11_TOT_unit_tot",
          memberLine("func11_TOT_set_tot", kSetTotalizer, " q1"), memberLine("func11_TOT_preset_tot", kPresetTotalizer),
          memberLine("func11_TOT_mode_tot", kTotalizerMode)},
         3},
    };
    // Cases run in order, with calls cleared before each so lookups are counted per page.
    for (const Case& c : cases) {
        host.clearCalls();
        // Default context, since only the count of lookups is checked, not their arguments.
        std::unique_ptr<CDDMenu> m = menu(c.id);
        ASSERT_NE(m, nullptr);
        // The page is named in the message through the host, so a failing case can be told apart.
        EXPECT_EQ(menuLines(*m), c.lines) << host.nameOf(c.id);
        // Absent members are looked up once each and then left out, not retried.
        EXPECT_EQ(host.callsOf("getCollectionMemberItem").size(), c.lookups) << host.nameOf(c.id);
    }
}

// A host that answers null for the collection or the member's item leaves
// that item out; one that answers null only when asked again for the texts
// keeps the item without them. The other items stay in order.
TEST_F(StandardViewTest, NullAnswersForAMemberLeaveTheRestOfThePage) {
    // Expected lines when trans1_nominal_size_units, the page's first member, is dropped. The
    // plain items before it add no host calls, so the request's first calls belong to that member.
    const Lines rest = {"trans1_temp_units", "trans1_viscosity_units",
                        memberLine("trans1_sound_velocity_units", kUnitVelocity)};
    // One faulted call and the lines expected when it answers null.
    struct Case {
        int32_t call;  // counted from the request's first host call
        Lines lines;
    };
    // Numbering from 1 along memberCalls: call 2 is the getCollection for the item, call 4 is
    // getCollectionMemberItem, and call 6 is the second getCollection, for the texts. Nulls at 2
    // or 4 drop the item. A null at 6 keeps it as a bare name without brackets, and the
    // sound-velocity member after it is unaffected.
    const std::vector<Case> cases = {
        {2, rest},
        {4, rest},
        {6,
         {"trans1_temp_units", "trans1_viscosity_units", "trans1_nominal_size_units",
          memberLine("trans1_sound_velocity_units", kUnitVelocity)}},
    };
    // Each case starts from a clean host, so one fault never carries into the next request.
    for (const Case& c : cases) {
        // Faults are cleared as well as calls; otherwise an earlier case's fault would stay armed.
        host.clearFaults();
        host.clearCalls();
        // Only the single call at that position answers null; every other call answers normally.
        host.faultAtCall(c.call, host::RecordingHost::CallFault::AnswerNull);
        // Additional configuration is used because it mixes plain items with two members, one of
        // which stays intact.
        std::unique_ptr<CDDMenu> m = menu(ID_Tab_s_KV_T47_System_Units_Additional_Configuration);
        ASSERT_NE(m, nullptr);
        // The faulted call number is printed so a failing case is identifiable.
        EXPECT_EQ(menuLines(*m), c.lines) << "null at call " << c.call;
    }
}

// --- Pages the access status opens ----------------------------------------

const Lines kOperationFirstSeven = {"phys_actual_error_code",   "phys_prev_sys_cond",       "trans1_sim_measurand q1",
                                    "trans1_sim_value q1",      "trans1_sim_value_flow q1", "trans1_sim_fsafe_mode q1",
                                    "trans1_system_reset q1"};

// The service list is the first seven items followed by troubleshooting and the two operation-hour
// items, in that order.
Lines operationWithService() {
    Lines lines = kOperationFirstSeven;
    // The three items are appended at the end, so the first seven stay in place in both lists.
    lines.insert(lines.end(), {"phys_troubleshooting q1", "phys_operation_hours", "phys_operation_hours_s_r"});
    return lines;
}

// Full amplifier list: six items shown only with service access.
const Lines kAmplifierFull = {"phys_hw_rev_amp q1",   "phys_hw_ident_amp q1", "phys_sw_rev_amp q1",
                              "phys_sw_ident_amp q1", "phys_prod_num_amp q1", "phys_sw_rev_varmem q1"};
// The short amplifier list keeps two of the full list's items, in the same relative order.
const Lines kAmplifierShort = {"phys_sw_rev_amp q1", "phys_sw_rev_varmem q1"};
// Full I/O module list, six items, mirroring the amplifier list.
const Lines kIoModuleFull = {"phys_io_type q1",     "phys_hw_rev_io q1",  "phys_hw_ident_io q1",
                             "phys_sw_rev_io q1",   "phys_sw_ident_io q1", "phys_prod_num_io q1"};
// The short I/O list keeps the module type and software revision, in full-list order.
const Lines kIoModuleShort = {"phys_io_type q1", "phys_sw_rev_io q1"};

// One page whose items depend on the access status.
struct AccessPage {
    // Menu id of the page.
    int32_t id;
    // Label, which is the same whatever the status.
    std::string label;
    // Lines expected when the status is exactly 2.
    Lines withService;
    // Lines expected for any other status, or when the status cannot be read.
    Lines otherwise;
};

// Built once on first call; the operation page takes its labels from kOperation.
const std::vector<AccessPage>& accessPages() {
    static const std::vector<AccessPage> pages = {
        {ID_Tab_s_KV_T47_Supervision_System_Operation, kOperation, operationWithService(), kOperationFirstSeven},
        {ID_Tab_s_KV_T47_Supervision_Version_Info_Amplifier, "Amplifier  |de|Verstärker", kAmplifierFull,
         kAmplifierShort},
        {ID_Tab_s_KV_T47_Supervision_Version_Info_I_O_Module, "I/O Module  |de|A/E Module", kIoModuleFull,
         kIoModuleShort},
    };
    // Returned by reference to the function-local static.
    return pages;
}

// Only the service access (2) opens the longer lists: locked, customer,
// administrator (3) and a value outside the enumeration do not. Each request
// reads the status once, anew, so a change between two requests shows.
TEST_F(StandardViewTest, OnlyTheServiceAccessOpensTheLongerLists) {
    // Every access page is run through the same sequence of statuses.
    for (const AccessPage& page : accessPages()) {
        // Status 2 comes first, again after 3 and again at the end after -1. Because each return
        // to 2 must give the longer list again, this shows the status is read fresh on each
        // request rather than kept from the last.
        for (int32_t status : {2, 0, 1, 3, 2, 7, -1, 2}) {
            SCOPED_TRACE(testing::Message() << host.nameOf(page.id) << " with status " << status);
            set(ID_trans1_lock_access_status, status);
            // Calls are cleared after the status is set, so only the menu request's calls remain.
            host.clearCalls();
            // Context 4, which must appear in the recorded getCurrentValue call.
            std::unique_ptr<CDDMenu> m = menu(page.id, 4);
            // ASSERT ends the whole test if any page is missing.
            ASSERT_NE(m, nullptr);
            EXPECT_TRUE(m->hasAccess());
            EXPECT_EQ(m->getAccess(), DD_ACCESS_1);
            // The label does not depend on the status.
            EXPECT_EQ(m->getLabel().str(), page.label);
            EXPECT_FALSE(m->hasHelp());
            // Exactly 2 gives the long list; 0, 1, 3, 7 and -1 all give the short one.
            EXPECT_EQ(menuLines(*m), status == 2 ? page.withService : page.otherwise);
            // Exactly two host calls per request: the provider, then one read of the status in the
            // request's context. No collection is consulted.
            EXPECT_EQ(host.callStrings(), (Lines{"getDefinitionProvider()",
                                                 "getCurrentValue(4, trans1_lock_access_status)"}));
        }
    }
}

// No value from the host compares unequal to 2: the shorter lists.
TEST_F(StandardViewTest, AMissingAccessStatusGivesTheShorterLists) {
    set(ID_trans1_lock_access_status, 2);
    // The status is 2 beforehand, so only the null answer can be what gives the shorter list.
    for (const AccessPage& page : accessPages()) {
        // The null answer is armed anew for each page, after the previous page's fault is cleared.
        host.clearFaults();
        host.clearCalls();
        // Only the first getCurrentValue call answers null, which is the single status read the
        // request makes.
        host.answerNull("getCurrentValue", 1);
        // Default context; only the lines and the variable asked for are checked.
        std::unique_ptr<CDDMenu> m = menu(page.id);
        ASSERT_NE(m, nullptr);
        // The label stays the same when the status is missing.
        EXPECT_EQ(m->getLabel().str(), page.label);
        // The null answer is treated like any status other than 2.
        EXPECT_EQ(menuLines(*m), page.otherwise) << host.nameOf(page.id);
        // The status is still asked for exactly once, even though its answer is null.
        EXPECT_EQ(asked(), (Lines{"trans1_lock_access_status"}));
    }
}

}  // namespace standard_view_menus
