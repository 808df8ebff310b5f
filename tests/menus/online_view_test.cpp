// The root menus, the inline-configuration tabs and the online standard view:
// fixed pages, pages that show members of the standard view, and the three
// pages whose lists follow the access level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/ItemIds.h"
#include "items/common/Tables.h"
#include "support/Expectations.h"
#include "support/StandardViewMemberTexts.h"
#include "support/ItemFixture.h"
#include "support/StandardViewStandIn.h"

namespace online_view {
namespace {

using namespace standard_view;

using Lines = std::vector<std::string>;

// The standard view's descriptions of the members these pages show.

// Members a one-channel device's view holds as well.
#define ONE_CHANNEL_MEMBERS                                                                                    \
    {"phys_blk_profile_rev", ID_phys_blk_profile_rev, kProfileVersion},                                       \
        {"phys_tag_desc", ID_phys_tag_desc, kTagName},                                                        \
        {"phys_device_ser_num", ID_phys_device_ser_num, kSerialNumber},                                       \
        {"phys_test_display", ID_std_Not_implemented, kTestDisplay},                                          \
        {"trans1_flow_direction", ID_trans1_flow_direction, kFlowDirectionDescription},                       \
        {"trans1_volume_flow_value", ID_trans1_volume_flow_value, kVolumeFlow},                               \
        {"trans1_volume_flow_units", ID_trans1_volume_flow_units, kUnitVolumeFlow},                           \
        {"trans1_nominal_size_units", ID_trans1_nominal_size_units, kUnitLength},                             \
        {"trans1_sound_velocity_units", ID_trans1_sound_velocity_units, kUnitVelocity},                       \
        {"func11_TOT_preset_tot", ID_func11_TOT_preset_tot, kPresetTotalizer},                                \
        {"func11_TOT_mode_tot", ID_func11_TOT_mode_tot, kTotalizerMode},                                      \
        {"func11_TOT_set_tot", ID_func11_TOT_set_tot, kSetTotalizer},                                         \
        {"info_Q_Pack", ID_std_Not_implemented, kQPackData}

// A two-channel device's view with the manufacturer-specific ident number:
// every member these pages ask for.
void registerFullView(CFunctionTables& tables) {
    // The full view has the thirteen shared members plus channel 2's flow direction and volume
    // flow and the three members each of totalizers 12 and 13, twenty-one rows in all. Each row
    // gives a member name, the item it refers to and its description. The display-test and Q-Pack
    // members refer to ID_std_Not_implemented, so their pages show that item's name.
    static const CCollectionRow rows[] = {
        {ID_stdView,
         {ONE_CHANNEL_MEMBERS,
          {"trans2_flow_direction", ID_trans2_flow_direction, kFlowDirectionDescription},
          {"trans2_volume_flow_value", ID_trans2_volume_flow_value, kVolumeFlow},
          {"func12_TOT_set_tot", ID_func12_TOT_set_tot, kSetTotalizer},
          {"func12_TOT_preset_tot", ID_func12_TOT_preset_tot, kPresetTotalizer},
          {"func12_TOT_mode_tot", ID_func12_TOT_mode_tot, kTotalizerMode},
          {"func13_TOT_set_tot", ID_func13_TOT_set_tot, kSetTotalizer},
          {"func13_TOT_preset_tot", ID_func13_TOT_preset_tot, kPresetTotalizer},
          {"func13_TOT_mode_tot", ID_func13_TOT_mode_tot, kTotalizerMode}}},
    };
    // The view's rows are registered first, then the plug-in functions, into the tables handed to
    // the fixture.
    registerRows(tables, rows);
    registerPluginFunctions(tables);
}

// A one-channel device's view: no channel-2 member, no second or third totalizer.
void registerOneChannelView(CFunctionTables& tables) {
    // Same order of registration as the full view, with only the thirteen shared members.
    static const CCollectionRow rows[] = {{ID_stdView, {ONE_CHANNEL_MEMBERS}}};
    registerRows(tables, rows);
    registerPluginFunctions(tables);
}

#undef ONE_CHANNEL_MEMBERS

// Every test of this fixture sees the full view.
class OnlineViewTest : public ItemTest {
protected:
    OnlineViewTest() : ItemTest(&registerFullView) {}
};

// Fixture for pages whose view has no channel-2 member and no members of totalizers 2 and 3.
class OneChannelOnlineViewTest : public ItemTest {
protected:
    OneChannelOnlineViewTest() : ItemTest(&registerOneChannelView) {}
};

// The line form of an item that carries a member description: described("phys_tag_desc", kTagName)
// gives "phys_tag_desc [", then kTagName, then "]".
std::string described(const std::string& item, const char* description) { return item + " [" + description + "]"; }

// Labels shared by several pages below.
constexpr const char* kInlineConfiguration = "Inline Configuration  |de|Inline Einstellungen";
constexpr const char* kStandardView =
    "Standard View (manufacturer specific table)  |de|Standard Ansicht (herstellerspezifische Tabelle)  "
    "|fr|Standard Affichage (fabricant spécifique)  |it|Standard Visualizza (costruttore specifico)";
constexpr const char* kConfiguration = "Configuration  |de|Einstellungen";
constexpr const char* kMultiplex = "Multiplex  |de|Multiplex";
constexpr const char* kOperation = "Operation  |de|Betrieb";

// --- Pages that ask the host nothing --------------------------------------

TEST_F(OnlineViewTest, RootsAndInlineTabs) {
    // Six pages with fixed lists. check compares each one whole.
    const std::vector<ExpectMenu> rows = {
        // The offline tab qualifies its pipe data, the online twin does not; both pass access 1.
        {ID_Tab_s_KV_T47_Basic_Function_Process_Inline_Configuration_CH1, DD_ACCESS_1, kInlineConfiguration,
         {"TB1_INLINE_STANDARD_PIPE q1", "TB1_INLINE_NOMINAL_DIAMETER q1", "TB1_INLINE_CALF_FACTOR q1",
          "TB1_INLINE_ZERO_POINT q1", "TB1_INLINE_C0 q1", "TB1_TB_INLINE_DIAMETER q1",
          "TB1_TB_INLINE_WALLTHICKNESS q1"}},
        {ID_Tab_s_KV_T47_Basic_Function_Process_Inline_Configuration_CH1_Online, DD_ACCESS_1, kInlineConfiguration,
         {"TB1_INLINE_STANDARD_PIPE", "TB1_INLINE_NOMINAL_DIAMETER", "TB1_INLINE_CALF_FACTOR", "TB1_INLINE_ZERO_POINT",
          "TB1_INLINE_C0", "TB1_TB_INLINE_DIAMETER", "TB1_TB_INLINE_WALLTHICKNESS"}},
        {ID_Tab_s_KV_T47_Basic_Function_Process_Inline_Configuration_CH2, DD_ACCESS_1, kInlineConfiguration,
         {"TB2_INLINE_STANDARD_PIPE q1", "TB2_INLINE_NOMINAL_DIAMETER q1", "TB2_INLINE_CALF_FACTOR q1",
          "TB2_INLINE_ZERO_POINT q1", "TB2_INLINE_C0 q1", "TB2_TB_INLINE_DIAMETER q1",
          "TB2_TB_INLINE_WALLTHICKNESS q1"}},
        {ID_Tab_s_KV_T47_Basic_Function_Process_Inline_Configuration_CH2_Online, DD_ACCESS_1, kInlineConfiguration,
         {"TB2_INLINE_STANDARD_PIPE", "TB2_INLINE_NOMINAL_DIAMETER", "TB2_INLINE_CALF_FACTOR", "TB2_INLINE_ZERO_POINT",
          "TB2_INLINE_C0", "TB2_TB_INLINE_DIAMETER", "TB2_TB_INLINE_WALLTHICKNESS"}},
        {ID_DTM_offline_root_menu, DD_ACCESS_1, "Offline base menu", {"Tab_s_KV_Std_View", "Tab_s_PA_Profil"}},
        {ID_DTM_online_root_menu, DD_ACCESS_0, "Online base menu",
         {"Tab_s_KV_Std_View_Online", "Tab_s_PA_Profil_Online", "Tab_s_KV_Std_View_Online_Profile_Mode",
          "Tab_s_PA_Profil_Online_Profile_Mode"}},
    };
    // Each row is checked on its own, so one wrong page does not hide the rest.
    for (const ExpectMenu& row : rows) check(*this, row);
}

// The online root lists both forms of both trees whatever the ident number:
// the trees' own validity chooses.
TEST_F(OnlineViewTest, OnlineRootFollowsNoIdentNumber) {
    // Ident 0 and ident 1 must give the same four entries.
    for (int32_t ident : {0, 1}) {
        set(ID_phys_ident_number, ident);
        // The row repeats the online root's row above, so the ident number has no effect.
        check(*this, ExpectMenu{ID_DTM_online_root_menu, DD_ACCESS_0, "Online base menu",
                                {"Tab_s_KV_Std_View_Online", "Tab_s_PA_Profil_Online",
                                 "Tab_s_KV_Std_View_Online_Profile_Mode", "Tab_s_PA_Profil_Online_Profile_Mode"}});
    }
}

TEST_F(OnlineViewTest, MeasuredValuesAndDisplayPages) {
    // The measured-value, user-interface and display-line pages, none of which reads a value or a
    // member.
    const std::vector<ExpectMenu> rows = {
        // The two roots differ only in their third item.
        {ID_Tab_s_KV_Std_View_Online, DD_ACCESS_0, kStandardView,
         {"Tab_s_KV_T47_Measured_Variables_Online", "Tab_s_KV_T47_User_Interface_Online",
          "Tab_s_KV_T47_Basic_Function_Online", "Tab_s_KV_T47_Supervision_Online",
          "Tab_s_KV_T47_Service_Analyse_Online"}},
        {ID_Tab_s_KV_Std_View_Online_Profile_Mode, DD_ACCESS_0, kStandardView,
         {"Tab_s_KV_T47_Measured_Variables_Online", "Tab_s_KV_T47_User_Interface_Online",
          "Tab_s_KV_T47_Basic_Function_Online_Profile_Mode", "Tab_s_KV_T47_Supervision_Online",
          "Tab_s_KV_T47_Service_Analyse_Online"}},
        {ID_Tab_s_KV_T47_Measured_Variables_Online, DD_ACCESS_0, "Measured variables  |de|Messgrössen",
         {"Tab_s_KV_T47_Measuring_Values_Online", "Tab_s_KV_T47_System_Units_Online"}},
        {ID_Tab_s_KV_T47_Measuring_Values_Online, DD_ACCESS_0, "Measuring values  |de|Messwerte",
         {"Tab_s_KV_T47_Main_Values_CH1_Online", "Tab_s_KV_T47_Main_Values_CH2_Online",
          "Tab_s_KV_T47_Calc_Main_Values_Online"}},
        {ID_Tab_s_KV_T47_Calc_Main_Values_Online, DD_ACCESS_0, "Calculated main values  |de|Berechnete Hauptwerte",
         {"trans2_volume_flow_avg", "trans2_volume_flow_sum", "trans2_volume_flow_diff", "trans2_sound_velocity_avg",
          "trans2_flow_velocity_avg"}},
        {ID_Tab_s_KV_T47_System_Units_Online, DD_ACCESS_0, "System units  |de|Systemeinheiten",
         {"Tab_s_KV_T47_System_Units_Configuration_Online", "Tab_s_KV_T47_System_Units_Additional_Configuration_Online"}},
        {ID_Tab_s_KV_T47_User_Interface_Online, DD_ACCESS_0, "User interface  |de|Anzeige",
         {"Tab_s_KV_T47_Control_Online", "Tab_s_KV_T47_Main_Line_Online", "Tab_s_KV_T47_Additional_Line_Online",
          "Tab_s_KV_T47_Information_Line_Online"}},
        {ID_Tab_s_KV_T47_Control_Online, DD_ACCESS_0, "Control  |de|Bedienung",
         {"Tab_s_KV_T47_Basic_Configuration_Online", "Tab_s_KV_T47_Unlocking_Locking_Online",
          "Tab_s_KV_T47_Control_Operation_Online"}},
        {ID_Tab_s_KV_T47_Main_Line_Online, DD_ACCESS_0, "Main line  |de|Hauptzeile",
         {"Tab_s_KV_T47_Main_Line_Configuration_Online", "Tab_s_KV_T47_Main_Line_Multiplex_Online"}},
        {ID_Tab_s_KV_T47_Additional_Line_Online, DD_ACCESS_0, "Addition line  |de|Zusatzzeile",
         {"Tab_s_KV_T47_Additional_Line_Configuration_Online", "Tab_s_KV_T47_Additional_Line_Multiplex_Online"}},
        {ID_Tab_s_KV_T47_Information_Line_Online, DD_ACCESS_0, "Information line  |de|Information",
         {"Tab_s_KV_T47_Information_Line_Configuration_Online", "Tab_s_KV_T47_Information_Line_Multiplex_Online"}},
        {ID_Tab_s_KV_T47_Basic_Configuration_Online, DD_ACCESS_0, "Basic configuration  |de|Grundeinstellungen",
         {"phys_hmi_language_group", "phys_hmi_language", "phys_hmi_damping", "phys_hmi_lcd_contrast",
          "phys_hmi_lcd_backlight", "phys_hmi_xline_calc_m_val"}},
        {ID_Tab_s_KV_T47_Unlocking_Locking_Online, DD_ACCESS_0, "Un-/Locking  |de|Ent/Verriegelung",
         {"local_access_code", "local_lock_private_code", "trans1_lock_access_status q1", "phys_access_code_counter"}},
        // The main line has no display mode.
        {ID_Tab_s_KV_T47_Main_Line_Configuration_Online, DD_ACCESS_0, kConfiguration,
         {"phys_hmi_assign_line_1", "phys_hmi_100pc_value", "phys_hmi_format"}},
        {ID_Tab_s_KV_T47_Main_Line_Multiplex_Online, DD_ACCESS_0, kMultiplex,
         {"phys_hmi_mult_assign_line", "phys_hmi_mult_100pc_value", "phys_hmi_mult_format"}},
        {ID_Tab_s_KV_T47_Additional_Line_Configuration_Online, DD_ACCESS_0, kConfiguration,
         {"phys_hmi_assign_line_add", "phys_hmi_100pc_value_add", "phys_hmi_format_add", "phys_hmi_display_mode_add"}},
        {ID_Tab_s_KV_T47_Additional_Line_Multiplex_Online, DD_ACCESS_0, kMultiplex,
         {"phys_hmi_mult_assign_line_add", "phys_hmi_mult_100pc_value_add", "phys_hmi_mult_format_add",
          "phys_hmi_mult_display_mode_add"}},
        {ID_Tab_s_KV_T47_Information_Line_Configuration_Online, DD_ACCESS_0, kConfiguration,
         {"phys_hmi_assign_line_info", "phys_hmi_100pc_value_info", "phys_hmi_format_info",
          "phys_hmi_display_mode_info"}},
        {ID_Tab_s_KV_T47_Information_Line_Multiplex_Online, DD_ACCESS_0, kMultiplex,
         {"phys_hmi_mult_assign_line_info", "phys_hmi_mult_100pc_value_info", "phys_hmi_mult_format_info",
          "phys_hmi_mult_display_mode_info"}},
    };
    // Each row is checked on its own.
    for (const ExpectMenu& row : rows) check(*this, row);
}

TEST_F(OnlineViewTest, BasicFunctionPages) {
    // Basic-function pages. The profile-mode twins drop the process parameters and the totalizer
    // cycle.
    const std::vector<ExpectMenu> rows = {
        {ID_Tab_s_KV_T47_Basic_Function_Online, DD_ACCESS_0, "Basic function  |de|Grundfunktion",
         {"Tab_s_KV_T47_Basic_Function_Profibus_Online", "Tab_s_KV_T47_Basic_Function_Process_Para_CH1_Online",
          "Tab_s_KV_T47_Basic_Function_Process_Para_CH2_Online", "Tab_s_KV_T47_Basic_Function_System_Para_CH1_Online",
          "Tab_s_KV_T47_Basic_Function_System_Para_CH2_Online", "Tab_s_KV_T47_Basic_Function_Sensor_Data_CH1_Online",
          "Tab_s_KV_T47_Basic_Function_Sensor_Data_CH2_Online"}},
        // Profile mode: no process parameters.
        {ID_Tab_s_KV_T47_Basic_Function_Online_Profile_Mode, DD_ACCESS_0, "Basic function  |de|Grundfunktion",
         {"Tab_s_KV_T47_Basic_Function_Profibus_Online_Profile_Mode",
          "Tab_s_KV_T47_Basic_Function_System_Para_CH1_Online", "Tab_s_KV_T47_Basic_Function_System_Para_CH2_Online",
          "Tab_s_KV_T47_Basic_Function_Sensor_Data_CH1_Online", "Tab_s_KV_T47_Basic_Function_Sensor_Data_CH2_Online"}},
        {ID_Tab_s_KV_T47_Basic_Function_Profibus_Online, DD_ACCESS_0, "PROFIBUS  |de|PROFIBUS",
         {"Tab_s_KV_T47_Basic_Function_Profibus_Configuration_Online",
          "Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Online",
          "Tab_s_KV_T47_Basic_Function_Profibus_Operation_Online",
          "Tab_s_KV_T47_Basic_Function_Profibus_Information_Online"}},
        {ID_Tab_s_KV_T47_Basic_Function_Profibus_Online_Profile_Mode, DD_ACCESS_0, "PROFIBUS  |de|PROFIBUS",
         {"Tab_s_KV_T47_Basic_Function_Profibus_Configuration_Online",
          "Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Online_Profile_Mode",
          "Tab_s_KV_T47_Basic_Function_Profibus_Operation_Online",
          "Tab_s_KV_T47_Basic_Function_Profibus_Information_Online"}},
        {ID_Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Online, DD_ACCESS_0, "Totalizer  |de|Summenzähler",
         {"phys_cycle_calc_tot", "Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Block1_Online",
          "Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Block2_Online",
          "Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Block3_Online"}},
        // Profile mode: the first totalizer only, without the cycle setting.
        {ID_Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Online_Profile_Mode, DD_ACCESS_0,
         "Totalizer  |de|Summenzähler", {"Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Block1_Online"}},
        {ID_Tab_s_KV_T47_Basic_Function_Profibus_Operation_Online, DD_ACCESS_0, kOperation,
         {"phys_ident_number q1", "phys_pa_set_unit_to_bus_online"}},
        {ID_Tab_s_KV_T47_Basic_Function_Process_Para_CH1_Online, DD_ACCESS_0,
         "Processparameter CH1  |de|Prozessparameter K1",
         {"Tab_s_KV_T47_Basic_Function_Process_Para_Configuration_CH1_Online",
          "Tab_s_KV_T47_Basic_Function_Process_Inline_Configuration_CH1_Online",
          "Tab_s_KV_T47_Basic_Function_Process_Para_Adjustment_CH1_Online",
          "Tab_s_KV_T47_Basic_Function_Process_Para_Pipe_Data_CH1_Online",
          "Tab_s_KV_T47_Basic_Function_Process_Para_Liquid_Data_CH1_Online"}},
        {ID_Tab_s_KV_T47_Basic_Function_Process_Para_CH2_Online, DD_ACCESS_0,
         "Processparameter CH2  |de|Prozessparameter K2",
         {"Tab_s_KV_T47_Basic_Function_Process_Para_Configuration_CH2_Online",
          "Tab_s_KV_T47_Basic_Function_Process_Inline_Configuration_CH2_Online",
          "Tab_s_KV_T47_Basic_Function_Process_Para_Adjustment_CH2_Online",
          "Tab_s_KV_T47_Basic_Function_Process_Para_Pipe_Data_CH2_Online",
          "Tab_s_KV_T47_Basic_Function_Process_Para_Liquid_Data_CH2_Online"}},
        {ID_Tab_s_KV_T47_Basic_Function_System_Para_CH1_Online, DD_ACCESS_0,
         "System parameter CH1  |de|Systemparameter K1",
         {"Tab_s_KV_T47_Basic_Function_System_Para_Configuration_CH1_Online"}},
        {ID_Tab_s_KV_T47_Basic_Function_System_Para_CH2_Online, DD_ACCESS_0,
         "System parameter CH2  |de|Systemparameter K2",
         {"Tab_s_KV_T47_Basic_Function_System_Para_Configuration_CH2_Online"}},
        {ID_Tab_s_KV_T47_Basic_Function_Sensor_Data_CH1_Online, DD_ACCESS_0, "Sensor data CH1  |de|Aufnehmer-Daten K1",
         {"OnlineDialog_T47_Basic_Function_Sensor_Data_Sensor_Parameter_CH1",
          "OnlineDialog_T47_Basic_Function_Sensor_Data_Calibr_Data_CH1"}},
        {ID_Tab_s_KV_T47_Basic_Function_Sensor_Data_CH2_Online, DD_ACCESS_0, "Sensor data CH2  |de|Aufnehmer-Daten K2",
         {"OnlineDialog_T47_Basic_Function_Sensor_Data_Sensor_Parameter_CH2",
          "OnlineDialog_T47_Basic_Function_Sensor_Data_Calibr_Data_CH2"}},
        {ID_Tab_s_KV_T47_Basic_Function_Process_Para_Configuration_CH1_Online, DD_ACCESS_0, kConfiguration,
         {"trans1_low_flow_cutoff_assign", "trans1_low_flow_cutoff", "trans1_low_flow_cutoff_off_value",
          "trans1_pressure_shock_surpres"}},
        {ID_Tab_s_KV_T47_Basic_Function_Process_Para_Configuration_CH2_Online, DD_ACCESS_0, kConfiguration,
         {"trans2_low_flow_cutoff_assign", "trans2_low_flow_cutoff", "trans2_low_flow_cutoff_off_value",
          "trans2_pressure_shock_surpres"}},
        {ID_Tab_s_KV_T47_Basic_Function_Process_Para_Adjustment_CH1_Online, DD_ACCESS_0, "Adjustment  |de|Abgleich",
         {"OnlineDialog_zero_point_adjust_trans1"}},
        {ID_Tab_s_KV_T47_Basic_Function_Process_Para_Adjustment_CH2_Online, DD_ACCESS_0, "Adjustment  |de|Abgleich",
         {"OnlineDialog_zero_point_adjust_trans2"}},
        // The pipe standard comes before the nominal diameter, against their IDs.
        {ID_Tab_s_KV_T47_Basic_Function_Process_Para_Pipe_Data_CH1_Online, DD_ACCESS_0, "Pipe data  |de|Rohrdaten",
         {"trans1_pipe_standard", "trans1_nominal_diameter", "trans1_pipe_material", "trans1_reference_value",
          "trans1_sound_velocity_pipe", "trans1_sound_velocity_pipe_long", "trans1_circumference",
          "trans1_pipe_diameter", "trans1_wall_thickness", "trans1_liner_material", "trans1_sound_velocity_liner",
          "trans1_liner_thickness"}},
        {ID_Tab_s_KV_T47_Basic_Function_Process_Para_Pipe_Data_CH2_Online, DD_ACCESS_0, "Pipe data  |de|Rohrdaten",
         {"trans2_pipe_standard", "trans2_nominal_diameter", "trans2_pipe_material", "trans2_reference_value",
          "trans2_sound_velocity_pipe", "trans2_sound_velocity_pipe_long", "trans2_circumference",
          "trans2_pipe_diameter", "trans2_wall_thickness", "trans2_liner_material", "trans2_sound_velocity_liner",
          "trans2_liner_thickness"}},
        {ID_Tab_s_KV_T47_Basic_Function_Process_Para_Liquid_Data_CH1_Online, DD_ACCESS_0,
         "Liquid data  |de|Flüssigkeitsdaten",
         {"trans1_liquid", "trans1_liquid_temperature", "trans1_liquid_sound_velocity", "trans1_liquid_viscosity",
          "trans1_min_sound_velocity_liquid", "trans1_max_sound_velocity_liquid"}},
        {ID_Tab_s_KV_T47_Basic_Function_Process_Para_Liquid_Data_CH2_Online, DD_ACCESS_0,
         "Liquid data  |de|Flüssigkeitsdaten",
         {"trans2_liquid", "trans2_liquid_temperature", "trans2_liquid_sound_velocity", "trans2_liquid_viscosity",
          "trans2_min_sound_velocity_liquid", "trans2_max_sound_velocity_liquid"}},
        // Listed by no menu, yet answered in full.
        {ID_Tab_s_KV_T47_Basic_Function_Sensor_Data_Sensor_Parameter_CH1_Online, DD_ACCESS_0,
         "Sensor Parameter  |de|Aufnehmer Parameter",
         {"trans1_sensor_measurement q1", "trans1_sensor_type q1", "trans1_sensor_config q1",
          "trans1_sensor_cable_length q1", "trans1_sensor_position", "trans1_sensor_wire_length",
          "trans1_sensor_distance", "trans1_sensor_path_length"}},
        {ID_Tab_s_KV_T47_Basic_Function_Sensor_Data_Sensor_Parameter_CH2_Online, DD_ACCESS_0,
         "Sensor Parameter  |de|Aufnehmer Parameter",
         {"trans2_sensor_measurement q1", "trans2_sensor_type q1", "trans2_sensor_config q1",
          "trans2_sensor_cable_length q1", "trans2_sensor_position", "trans2_sensor_wire_length",
          "trans2_sensor_distance", "trans2_sensor_path_length"}},
        {ID_Tab_s_KV_T47_Basic_Function_Sensor_Data_Calibr_Data_CH1_Online, DD_ACCESS_0,
         "Calibration data  |de|Kalibrierdaten",
         {"trans1_sensor_calibration_factor", "trans1_sensor_zero_point q1", "trans1_sensor_reynolds_number",
          "trans1_sensor_correction_factor q1", "trans1_sensor_dev_sensor q1", "trans1_sensor_dev_path_length q1"}},
        {ID_Tab_s_KV_T47_Basic_Function_Sensor_Data_Calibr_Data_CH2_Online, DD_ACCESS_0,
         "Calibration data  |de|Kalibrierdaten",
         {"trans2_sensor_calibration_factor", "trans2_sensor_zero_point q1", "trans2_sensor_reynolds_number",
          "trans2_sensor_correction_factor q1", "trans2_sensor_dev_sensor q1", "trans2_sensor_dev_path_length q1"}},
    };
    // Each row is checked on its own.
    for (const ExpectMenu& row : rows) check(*this, row);
}

TEST_F(OnlineViewTest, SupervisionAndServicePages) {
    // Supervision and service pages with fixed lists. The three access-dependent pages are tested
    // separately.
    const std::vector<ExpectMenu> rows = {
        {ID_Tab_s_KV_T47_Supervision_Online, DD_ACCESS_0, "Supervision  |de|Überwachung",
         {"Tab_s_KV_T47_Supervision_System_Online", "Tab_s_KV_T47_Supervision_System_CH2_Online",
          "Tab_s_KV_T47_Supervision_Version_Info_Online"}},
        {ID_Tab_s_KV_T47_Supervision_System_Online, DD_ACCESS_0, "System  |de|System",
         {"Tab_s_KV_T47_Supervision_System_Configuration_Online", "Tab_s_KV_T47_Supervision_System_Operation_Online"}},
        {ID_Tab_s_KV_T47_Supervision_System_CH2_Online, DD_ACCESS_0, "System CH2  |de|System K2",
         {"Tab_s_KV_T47_Supervision_System_Operation_CH2_Online"}},
        {ID_Tab_s_KV_T47_Supervision_System_Configuration_Online, DD_ACCESS_0, kConfiguration,
         {"trans1_diag_alarm_delay"}},
        // Channel 2: no plain simulation value, no diagnostics, no resets.
        {ID_Tab_s_KV_T47_Supervision_System_Operation_CH2_Online, DD_ACCESS_0, kOperation,
         {"trans2_sim_measurand", "trans2_sim_value_flow", "trans2_sim_fsafe_mode"}},
        {ID_Tab_s_KV_T47_Supervision_Version_Info_Online, DD_ACCESS_0, "Version info  |de|Version-Info",
         {"Tab_s_KV_T47_Supervision_Version_Info_Sensor_Online",
          "Tab_s_KV_T47_Supervision_Version_Info_Amplifier_Online",
          "Tab_s_KV_T47_Supervision_Version_Info_Q_Pack_Online",
          "Tab_s_KV_T47_Supervision_Version_Info_I_O_Module_Online"}},
        // Answered in full without service access too; only its validity hides it.
        {ID_Tab_s_KV_T47_Service_Analyse_Online, DD_ACCESS_0, "Service & Analysis  |de|Service & Analyse",
         {"Tab_s_KV_T47_Service_Analyse_Time_Meas_CH1_Online", "Tab_s_KV_T47_Service_Analyse_Time_Meas_CH2_Online",
          "Tab_s_KV_T47_Service_Analyse_Amplifier_Operation_CH1_Online",
          "Tab_s_KV_T47_Service_Analyse_Amplifier_Operation_CH2_Online"}},
        {ID_Tab_s_KV_T47_Service_Analyse_Time_Meas_CH1_Online, DD_ACCESS_0, "Time measurement CH1  |de|Zeitmessung K1",
         {"trans1_srv_delta_t", "trans1_srv_act_transit_time", "trans1_srv_nom_transit_time",
          "trans1_srv_time_flight_min", "trans1_srv_time_flight_max"}},
        {ID_Tab_s_KV_T47_Service_Analyse_Time_Meas_CH2_Online, DD_ACCESS_0, "Time measurement CH2  |de|Zeitmessung K2",
         {"trans2_srv_delta_t", "trans2_srv_act_transit_time", "trans2_srv_nom_transit_time",
          "trans2_srv_time_flight_min", "trans2_srv_time_flight_max"}},
        {ID_Tab_s_KV_T47_Service_Analyse_Amplifier_Operation_CH1_Online, DD_ACCESS_0,
         "Amplifier operation CH1  |de|Verstärker Betrieb K1",
         {"trans1_srv_burst_frequency", "trans1_srv_rcv_frequency", "trans1_srv_reson_frequency",
          "trans1_srv_burst_voltage", "trans1_srv_gain_amp", "trans1_srv_status_amp"}},
        {ID_Tab_s_KV_T47_Service_Analyse_Amplifier_Operation_CH2_Online, DD_ACCESS_0,
         "Amplifier operation CH2  |de|Verstärker Betrieb K2",
         {"trans2_srv_burst_frequency", "trans2_srv_rcv_frequency", "trans2_srv_reson_frequency",
          "trans2_srv_burst_voltage", "trans2_srv_gain_amp", "trans2_srv_status_amp"}},
    };
    // Each row is checked on its own.
    for (const ExpectMenu& row : rows) check(*this, row);
}

// --- Pages that show members of the standard view ---------------------------

// A page with member items: its access, label and items, each member item
// with the member's definition, description and empty help, each looked up
// anew (two collection requests and one member request per member item, with
// the request's context), and no current value asked.
struct MemberPage {
    // The page's expected header and lines, including the described member lines.
    ExpectMenu menu;
    std::vector<std::string> members;  // the members asked for, in order
};

// Checks one page requested under `context`, including the exact sequence of host calls that the
// request makes.
void checkMemberPage(ItemTest& test, const MemberPage& page, int32_t context) {
    // The label tags each failure message.
    const std::string& where = page.menu.label;
    // Calls are cleared first so only this request's calls are compared.
    test.host.clearCalls();
    std::unique_ptr<CDDMenu> m = test.menu(page.menu.id, context);
    ASSERT_NE(m, nullptr) << where;
    EXPECT_EQ(m->getAccess(), page.menu.access) << where;
    EXPECT_EQ(m->getLabel().str(), page.menu.label);
    EXPECT_FALSE(m->hasHelp()) << where;
    EXPECT_EQ(menuLines(*m), page.menu.lines) << where;
    // Covers every item, member or not: help is present exactly when a description is, and its
    // text is always empty.
    for (int32_t i = 0; i < m->menuItems()->size(); ++i) {
        const CDDMenuItem& item = m->menuItems()->at(i);
        EXPECT_EQ(item.hasHelp(), item.hasDescription()) << where << " item " << i;
        EXPECT_EQ(item.getHelp().str(), "") << where << " item " << i;
    }
    // Six calls per member, each preceded by a provider request: the collection, the member item,
    // then the collection again. A page with three members expects eighteen calls in that order.
    std::vector<std::string> expectedCalls;
    for (const std::string& member : page.members) {
        const std::string collection = "getCollection(" + std::to_string(context) + ", stdView)";
        expectedCalls.push_back("getDefinitionProvider()");
        expectedCalls.push_back(collection);
        expectedCalls.push_back("getDefinitionProvider()");
        expectedCalls.push_back("getCollectionMemberItem(" + std::to_string(context) + ", stdView, " + member + ")");
        expectedCalls.push_back("getDefinitionProvider()");
        expectedCalls.push_back(collection);
    }
    // An exact comparison, so any current-value read, any extra lookup or any other order fails.
    EXPECT_EQ(test.host.callStrings(), expectedCalls) << where;
}

// Each page is paired with the members it asks for, in request order. The page's described lines
// follow that same order.
std::vector<MemberPage> memberPages() {
    return {
        {{ID_Tab_s_KV_T47_Main_Values_CH1_Online, DD_ACCESS_0, "Main values CH1  |de|Hauptwerte K1",
          {described("trans1_volume_flow_value", kVolumeFlow), "trans1_sound_velocity_value",
           "trans1_flow_velocity_value", "trans1_signalstrength"}},
         {"trans1_volume_flow_value"}},
        {{ID_Tab_s_KV_T47_Main_Values_CH2_Online, DD_ACCESS_0, "Main values CH2  |de|Hauptwerte K2",
          {described("trans2_volume_flow_value", kVolumeFlow), "trans2_sound_velocity_value",
           "trans2_flow_velocity_value", "trans2_signalstrength"}},
         {"trans2_volume_flow_value"}},
        {{ID_Tab_s_KV_T47_System_Units_Configuration_Online, DD_ACCESS_0, kConfiguration,
          {described("trans1_volume_flow_units", kUnitVolumeFlow)}},
         {"trans1_volume_flow_units"}},
        {{ID_Tab_s_KV_T47_System_Units_Additional_Configuration_Online, DD_ACCESS_0,
          "Additional configuration  |de|Zusatz Einstellungen",
          {"trans1_temp_units", "trans1_viscosity_units", described("trans1_nominal_size_units", kUnitLength),
           described("trans1_sound_velocity_units", kUnitVelocity)}},
         {"trans1_nominal_size_units", "trans1_sound_velocity_units"}},
        // The display test is a placeholder over the bus.
        {{ID_Tab_s_KV_T47_Control_Operation_Online, DD_ACCESS_0, kOperation,
          {described("std_Not_implemented", kTestDisplay)}},
         {"phys_test_display"}},
        {{ID_Tab_s_KV_T47_Basic_Function_Profibus_Configuration_Online, DD_ACCESS_0, kConfiguration,
          {described("phys_tag_desc", kTagName), "phys_dev_bus_addr", "phys_hw_write_protection"}},
         {"phys_tag_desc"}},
        // The bus information is channel 1's; the device ID comes before the
        // configuration check, against their IDs.
        {{ID_Tab_s_KV_T47_Basic_Function_Profibus_Information_Online, DD_ACCESS_0, "Information  |de|Information",
          {described("phys_blk_profile_rev", kProfileVersion), "trans1_profibus_actual_baudrate",
           "trans1_profibus_device_id", "trans1_profibus_check_config"}},
         {"phys_blk_profile_rev"}},
        // Only the overflow is qualified; the members are not.
        {{ID_Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Block1_Online, DD_ACCESS_0,
          "Totalizer 1  |de|Summenzähler 1",
          {"func11_TOT_total_value", "func11_TOT_overflow q1", "func11_TOT_channel", "func11_TOT_unit_tot",
           described("func11_TOT_set_tot", kSetTotalizer), described("func11_TOT_preset_tot", kPresetTotalizer),
           described("func11_TOT_mode_tot", kTotalizerMode)}},
         {"func11_TOT_set_tot", "func11_TOT_preset_tot", "func11_TOT_mode_tot"}},
        {{ID_Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Block2_Online, DD_ACCESS_0,
          "Totalizer 2  |de|Summenzähler 2",
          {"func12_TOT_total_value", "func12_TOT_overflow q1", "func12_TOT_channel", "func12_TOT_unit_tot",
           described("func12_TOT_set_tot", kSetTotalizer), described("func12_TOT_preset_tot", kPresetTotalizer),
           described("func12_TOT_mode_tot", kTotalizerMode)}},
         {"func12_TOT_set_tot", "func12_TOT_preset_tot", "func12_TOT_mode_tot"}},
        {{ID_Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Block3_Online, DD_ACCESS_0,
          "Totalizer 3  |de|Summenzähler 3",
          {"func13_TOT_total_value", "func13_TOT_overflow q1", "func13_TOT_channel", "func13_TOT_unit_tot",
           described("func13_TOT_set_tot", kSetTotalizer), described("func13_TOT_preset_tot", kPresetTotalizer),
           described("func13_TOT_mode_tot", kTotalizerMode)}},
         {"func13_TOT_set_tot", "func13_TOT_preset_tot", "func13_TOT_mode_tot"}},
        {{ID_Tab_s_KV_T47_Basic_Function_System_Para_Configuration_CH1_Online, DD_ACCESS_0, kConfiguration,
          {described("trans1_flow_direction", kFlowDirectionDescription), "trans1_measurement_mode",
           "trans1_system_flow_damping", "trans1_system_positive_zero_return"}},
         {"trans1_flow_direction"}},
        {{ID_Tab_s_KV_T47_Basic_Function_System_Para_Configuration_CH2_Online, DD_ACCESS_0, kConfiguration,
          {described("trans2_flow_direction", kFlowDirectionDescription), "trans2_measurement_mode",
           "trans2_system_flow_damping", "trans2_system_positive_zero_return"}},
         {"trans2_flow_direction"}},
        {{ID_Tab_s_KV_T47_Supervision_Version_Info_Sensor_Online, DD_ACCESS_0, "Sensor  |de|Aufnehmer",
          {described("phys_device_ser_num", kSerialNumber)}},
         {"phys_device_ser_num"}},
        // The Q-Pack data is a placeholder over the bus.
        {{ID_Tab_s_KV_T47_Supervision_Version_Info_Q_Pack_Online, DD_ACCESS_0, "Q-Pack  |de|Q-Pack",
          {described("std_Not_implemented", kQPackData)}},
         {"info_Q_Pack"}},
    };
}

// Context 0, then 7. The calls must carry the request's context, and the second request must
// repeat the full lookup rather than reuse the first.
TEST_F(OnlineViewTest, PagesWithMembersTakeTheMembersTextsAtEachRequest) {
    for (const MemberPage& page : memberPages()) {
        checkMemberPage(*this, page, 0);
        checkMemberPage(*this, page, 7);
    }
}

// A member the view does not hold is left out; the items around it keep their order.
TEST_F(OneChannelOnlineViewTest, AbsentMembersLeaveGaps) {
    // With the one-channel view the member lines drop out and the rest keep their order. Main
    // values CH2 loses its first line, and the second and third totalizer pages lose their last
    // three.
    const std::vector<ExpectMenu> rows = {
        {ID_Tab_s_KV_T47_Main_Values_CH2_Online, DD_ACCESS_0, "Main values CH2  |de|Hauptwerte K2",
         {"trans2_sound_velocity_value", "trans2_flow_velocity_value", "trans2_signalstrength"}},
        {ID_Tab_s_KV_T47_Basic_Function_System_Para_Configuration_CH2_Online, DD_ACCESS_0, kConfiguration,
         {"trans2_measurement_mode", "trans2_system_flow_damping", "trans2_system_positive_zero_return"}},
        {ID_Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Block2_Online, DD_ACCESS_0,
         "Totalizer 2  |de|Summenzähler 2",
         {"func12_TOT_total_value", "func12_TOT_overflow q1", "func12_TOT_channel", "func12_TOT_unit_tot"}},
        {ID_Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Block3_Online, DD_ACCESS_0,
         "Totalizer 3  |de|Summenzähler 3",
         {"func13_TOT_total_value", "func13_TOT_overflow q1", "func13_TOT_channel", "func13_TOT_unit_tot"}},
    };
    // Header and lines only; these pages' call sequences are covered by the full-view test.
    for (const ExpectMenu& row : rows) {
        std::unique_ptr<CDDMenu> m = menu(row.id);
        ASSERT_NE(m, nullptr) << row.label;
        EXPECT_EQ(m->getAccess(), row.access) << row.label;
        EXPECT_EQ(m->getLabel().str(), row.label);
        EXPECT_EQ(menuLines(*m), row.lines) << row.label;
    }
    // The first totalizer's members stay.
    EXPECT_EQ(menuLines(*menu(ID_Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Block1_Online)).size(), 7u);
}

// A host that hands back no collection, or no member item, leaves the member
// items out and the rest of the page as it is.
TEST_F(OnlineViewTest, HostWithoutMembersLeavesThemOut) {
    // Once with getCollection answered null and once with getCollectionMemberItem answered null.
    // Both must leave out the same lines.
    for (const char* op : {"getCollection", "getCollectionMemberItem"}) {
        host.answerNull(op);
        // Two of the four lines remain, since both unit members drop.
        EXPECT_EQ(menuLines(*menu(ID_Tab_s_KV_T47_System_Units_Additional_Configuration_Online)),
                  (Lines{"trans1_temp_units", "trans1_viscosity_units"}))
            << op;
        // Only the profile-version member drops, and the three bus lines keep their order.
        EXPECT_EQ(menuLines(*menu(ID_Tab_s_KV_T47_Basic_Function_Profibus_Information_Online)),
                  (Lines{"trans1_profibus_actual_baudrate", "trans1_profibus_device_id", "trans1_profibus_check_config"}))
            << op;
        // The Q-Pack page's only line is a member, so the page becomes empty rather than
        // disappearing.
        EXPECT_TRUE(menuLines(*menu(ID_Tab_s_KV_T47_Supervision_Version_Info_Q_Pack_Online)).empty()) << op;
        // Cleared before the next operation is faulted.
        host.clearFaults();
    }
}

// --- Pages that follow the access level ---------------------------------------

const Lines kOperationShort = {"phys_actual_error_code", "phys_prev_sys_cond",     "trans1_sim_measurand",
                               "trans1_sim_value",       "trans1_sim_value_flow",  "trans1_sim_fsafe_mode",
                               "trans1_system_reset",    "phys_factory_reset"};
// The long operation list is the short one followed by three more lines.
const Lines kOperationLong = {"phys_actual_error_code", "phys_prev_sys_cond",      "trans1_sim_measurand",
                              "trans1_sim_value",       "trans1_sim_value_flow",   "trans1_sim_fsafe_mode",
                              "trans1_system_reset",    "phys_factory_reset",      "phys_troubleshooting",
                              "phys_operation_hours",   "phys_operation_hours_s_r"};
// The short lists are not prefixes of the long ones.
const Lines kAmplifierShort = {"phys_sw_rev_amp q1", "phys_sw_rev_varmem q1"};
// The extra amplifier lines sit before, between and after the short list's two lines.
const Lines kAmplifierLong = {"phys_hw_rev_amp q1",   "phys_hw_ident_amp q1", "phys_sw_rev_amp q1",
                              "phys_sw_ident_amp q1", "phys_prod_num_amp q1", "phys_sw_rev_varmem q1"};
const Lines kIoModuleShort = {"phys_io_type q1", "phys_sw_rev_io q1"};
// The extra I/O lines sit between and after the short list's two lines.
const Lines kIoModuleLong = {"phys_io_type q1",      "phys_hw_rev_io q1",  "phys_hw_ident_io q1",
                             "phys_sw_rev_io q1",    "phys_sw_ident_io q1", "phys_prod_num_io q1"};

// A page whose lines depend on the lock access status: its id, its label, the list for service
// access and the list for every other value. The pointers refer to this file's namespace-scope
// lists, which exist for the whole program.
struct AccessPage {
    int32_t id;
    const char* label;
    const Lines* withService;
    const Lines* without;
};

// The three access-dependent pages.
const AccessPage kAccessPages[] = {
    {ID_Tab_s_KV_T47_Supervision_System_Operation_Online, kOperation, &kOperationLong, &kOperationShort},
    {ID_Tab_s_KV_T47_Supervision_Version_Info_Amplifier_Online, "Amplifier  |de|Verstärker", &kAmplifierLong,
     &kAmplifierShort},
    {ID_Tab_s_KV_T47_Supervision_Version_Info_I_O_Module_Online, "I/O Module  |de|A/E Module", &kIoModuleLong,
     &kIoModuleShort},
};

// Only service access (2) gives the long lists: locked, customer and
// administrator access, and a value outside the enumeration, give the short
// ones. The access level is asked once per request, with its context.
TEST_F(OnlineViewTest, OnlyServiceAccessShowsTheLongLists) {
    for (const AccessPage& page : kAccessPages) {
        // -2 lies outside the enumeration. Of the six values, only 2 selects the long list.
        for (int32_t access : {0, 1, 2, 3, 4, -2}) {
            set(ID_trans1_lock_access_status, access);
            host.clearCalls();
            // Requested under context 3, which must reach the value read.
            std::unique_ptr<CDDMenu> m = menu(page.id, 3);
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->getAccess(), DD_ACCESS_0) << page.label;
            EXPECT_EQ(m->getLabel().str(), page.label);
            EXPECT_FALSE(m->hasHelp()) << page.label;
            // The list chosen for this value, with the page and value named on failure.
            EXPECT_EQ(menuLines(*m), access == 2 ? *page.withService : *page.without)
                << page.label << ", access " << access;
            // Exactly one value read per request, after one provider request, with nothing cached
            // or read twice.
            EXPECT_EQ(host.callStrings(), (Lines{"getDefinitionProvider()",
                                                 "getCurrentValue(3, trans1_lock_access_status)"}))
                << page.label << ", access " << access;
        }
    }
}

// A request reads the access level anew: a change shows in the next request.
TEST_F(OnlineViewTest, AccessLevelIsReadAtEveryRequest) {
    for (const AccessPage& page : kAccessPages) {
        // Cleared once per page, so asked() sees the reads of both requests.
        host.clearCalls();
        set(ID_trans1_lock_access_status, 2);
        // Access 2 gives the long list.
        EXPECT_EQ(menuLines(*menu(page.id)), *page.withService) << page.label;
        set(ID_trans1_lock_access_status, 1);
        // After the change to 1, the next request gives the short list.
        EXPECT_EQ(menuLines(*menu(page.id)), *page.without) << page.label;
        // Two requests make two reads, so the value is not kept between requests.
        EXPECT_EQ(asked(), (Lines{"trans1_lock_access_status", "trans1_lock_access_status"})) << page.label;
    }
}

// A host that gives no access level: the value compares unequal to service
// access, so the short list.
TEST_F(OnlineViewTest, MissingAccessLevelGivesTheShortLists) {
    set(ID_trans1_lock_access_status, 2);
    for (const AccessPage& page : kAccessPages) {
        // The value read is answered with null. Since the stored 2 would otherwise select the long
        // list, getting the short one shows that the null counts as not service access.
        host.answerNull("getCurrentValue", 1);
        EXPECT_EQ(menuLines(*menu(page.id)), *page.without) << page.label;
        // Cleared per page so each page's request meets the null answer afresh.
        host.clearFaults();
    }
}

}  // namespace
}  // namespace online_view
