// The device's dialogs and windows, the main tables and their input and
// output tabs, channel 2's displays, the adjustment branch and the physical
// block's menus: fixed lists, the lists that follow the device's current
// values, the labels taken from the device designation, and the items taken
// from the standard view.
#include <string>
#include <vector>

#include "items/common/Tables.h"
#include "support/Expectations.h"
#include "support/StandardViewMemberTexts.h"

namespace dialogs_test {
namespace {

using namespace standard_view;

using Lines = std::vector<std::string>;

// The hardware write-protection description, written out here because the view row below and the
// expected lines must use the same text.
constexpr const char* kWriteProtect =
    "Write protect  |de|Schreibschutz  |fr|Protection en écriture matérielle  "
    "|sp|Protección contra escritura de hardware  |it|Protezione scrittura hardware";

// The standard view with the two members these menus show, standing for the
// items they name, ahead of the plug-in's own.
void registerWithStandardView(CFunctionTables& tables) {
    // The view row lists two members, each with the item id it stands for and its description; the
    // write-locking dialog shows the second as its last line, and the ident-number dialog shows
    // the first.
    static const CCollectionRow rows[] = {
        {ID_stdView,
         {{"phys_ident_number", ID_phys_ident_number, kSelectionGsd},
          {"phys_hw_write_protection", ID_phys_hw_write_protection, kWriteProtect}}},
    };
    registerRows(tables, rows);
    registerPluginFunctions(tables);
}

// A standard view without the hardware switch.
void registerWithoutHardwareSwitch(CFunctionTables& tables) {
    // Only the ident member remains, so a lookup of the hardware-switch member finds nothing in
    // this view.
    static const CCollectionRow rows[] = {
        {ID_stdView, {{"phys_ident_number", ID_phys_ident_number, kSelectionGsd}}},
    };
    registerRows(tables, rows);
    registerPluginFunctions(tables);
}

class DialogsTest : public ItemTest {
protected:
    // Every test of this fixture runs against the view that registerWithStandardView registers.
    DialogsTest() : ItemTest(&registerWithStandardView) {}

    // The menu's items as lines after one request, and the access and label it put.
    Lines linesOf(int32_t id, int32_t context = 0) {
        // A single request for the menu with the given context.
        std::unique_ptr<CDDMenu> m = menu(id, context);
        EXPECT_NE(m, nullptr) << id;
        // EXPECT_NE does not stop the test, so a missing menu returns an empty list instead of
        // being dereferenced.
        if (m == nullptr) return {};
        // The message uses the id's host name to show which menu had no item list.
        EXPECT_NE(m->menuItems(), nullptr) << host.nameOf(id);
        return menuLines(*m);
    }
};

class WithoutHardwareSwitchTest : public ItemTest {
protected:
    // Registers the view without the hardware switch for the one test that needs it.
    WithoutHardwareSwitchTest() : ItemTest(&registerWithoutHardwareSwitch) {}
};

// --- Fixed menus ----------------------------------------------------------

const char* const kDeviceLabel = "&Device  |de|&Gerät  |fr|&Appareil  |it|&Dispositivo  |es|&Aparato";
// Label shared by the access-code dialog, its page and its group.
const char* const kAccessCode = "Access code  |de|Code Eingabe  |fr|Entrée code  |it|Codice accesso";
// Label shared by the system-reset dialog and its page.
const char* const kSystemReset = "System reset  |de|System Reset  |fr|Remise à zéro système  |it|Reset sistema";
// Display labels shared by channel 1 and channel 2, so a change to the text reaches both tests.
const char* const kSoundVelocity =
    "Sound Velocity  |de|Schallgeschwindigkeit  |fr|Vitesse US  |it|Veloc. Suono  |es|Velocidad ultrasónica";
const char* const kFlowVelocity =
    "Flow velocity  |de|Durchflussgeschwindigkeit  |fr|Vitesse ecoul.  |it|Velocita flus.";
const char* const kSignalStrength = "Signal strength  |de|Signalstärke  |fr|Ampl. signal  |it|Intensita segnale";
// Label of both zero-point dialogs and of the zero-point adjust menu.
const char* const kAdjust = "Adjust  |de|Abgleich";

TEST_F(DialogsTest, DeviceDialogsAndDisplaysPutTheirAccessLabelAndItems) {
    // Each row gives a menu id, the access it must put, its label and its item lines in order; a
    // suffix such as q1 is part of the line as menuLines writes it. The maintenance device menu
    // lists only the two load items of the specialist one.
    const std::vector<ExpectMenu> rows = {
        {ID_Menu_S_Device, DD_ACCESS_1, kDeviceLabel,
         {"std_NodeAddress", "std_LoadinDevice", "std_LoadinPC", "OnlineDialog_reset", "OnlineDialog_system_reset",
          "Menu_S_reset_func", "Menu_S_simulation", "OnlineDialog_write_locking", "Menu_adjustment",
          "OnlineDialog_phys_troubleshooting", "OnlineDialog_access_code"}},
        {ID_Menu_M_Device, DD_ACCESS_1, kDeviceLabel, {"std_LoadinDevice", "std_LoadinPC"}},
        {ID_OnlineDialog_phys_troubleshooting, DD_ACCESS_0, "Troubleshooting  |de|Fehlerbehebung",
         {"phys_troubleshooting"}},
        {ID_OnlineDialog_access_code, DD_ACCESS_1, kAccessCode, {"Page_access_code"}},
        {ID_Page_access_code, DD_ACCESS_1, kAccessCode, {"trans1_lock_access_status", "Group_access_code"}},
        {ID_Group_access_code, DD_ACCESS_1, kAccessCode,
         {"local_access_code", "local_lock_private_code", "enter_access_code", "enter_private_code"}},
        {ID_OnlineDialog_system_reset, DD_ACCESS_1, kSystemReset, {"Page_system_reset"}},
        {ID_Page_system_reset, DD_ACCESS_1, kSystemReset, {"trans1_system_reset"}},
        {ID_Page_simulation_input, DD_ACCESS_1, "Device Simulation Ch1  |de|Geräte Simulation K1",
         {"trans1_sim_fsafe_mode", "Group_display_simulation_system_ch1"}},
        {ID_Group_display_simulation_system_ch1, DD_ACCESS_0, "Channel 1  |de|Kanal 1",
         {"trans1_sim_measurand", "trans1_sim_value"}},
        {ID_Group_display_simulation_system_ch2, DD_ACCESS_0, "Channel 2  |de|Kanal 2",
         {"trans2_sim_measurand", "trans2_sim_value"}},
        {ID_OnlineDialog_simulation_system_ch2, DD_ACCESS_1, "Device Simulation Ch2  |de|Geräte Simulation K2",
         {"Page_simulation_input_ch2"}},
        {ID_Page_display_ao, DD_ACCESS_0,
         "AO-Display value  |de|AO-Display value  |fr|AO-Display value  |it|AO-Display value",
         {"trans1_profibus_block_selection q1", "trans1_profibus_out_value", "trans1_profibus_out_value_status_quality",
          "trans1_profibus_out_value_status_limit"}},
        {ID_Val_trans1_sound_velocity_value, DD_ACCESS_1, kSoundVelocity, {"trans1_sound_velocity_value"}},
        {ID_Val_trans1_flow_velocity_value, DD_ACCESS_1, kFlowVelocity, {"trans1_flow_velocity_value"}},
        {ID_Val_trans1_signalstrength, DD_ACCESS_1, kSignalStrength, {"trans1_signalstrength"}},
        {ID_OnlineDialog_zero_point_adjust_trans1, DD_ACCESS_0, kAdjust,
         {"trans1_sensor_zero_point q1", "trans1_zero_point_adjust"}},
    };
    // Each row is checked in order against this fixture.
    for (const ExpectMenu& row : rows) check(*this, row);
}

TEST_F(DialogsTest, ChannelTwoDisplaysCalculatedValuesAndZeroPointDialog) {
    // Channel 2's value displays reuse channel 1's labels; the calculated-values page lists five
    // value displays, and each of them is also a row here.
    const std::vector<ExpectMenu> rows = {
        {ID_Val_trans2_sound_velocity_value, DD_ACCESS_1, kSoundVelocity, {"trans2_sound_velocity_value"}},
        {ID_Val_trans2_flow_velocity_value, DD_ACCESS_1, kFlowVelocity, {"trans2_flow_velocity_value"}},
        {ID_Val_trans2_signalstrength, DD_ACCESS_1, kSignalStrength, {"trans2_signalstrength"}},
        {ID_Page_display_calc_trans2, DD_ACCESS_0, "Calculated main values  |de|Berechnete Hauptwerte",
         {"Val_trans2_volume_flow_avg", "Val_trans2_volume_flow_sum", "Val_trans2_volume_flow_diff",
          "Val_trans2_sound_velocity_avg", "Val_trans2_flow_velocity_avg"}},
        {ID_Val_trans2_volume_flow_avg, DD_ACCESS_1,
         "Volume flow average  |de|Mittlerer Volumenfluss  |fr|Volume flow average  |it|Portata volumetrica media",
         {"trans2_volume_flow_avg"}},
        {ID_Val_trans2_volume_flow_sum, DD_ACCESS_1,
         "Volume flow sum  |de|Summe Volumenfluss  |fr|Volume flow sum  |it|Somma portata volumetrica",
         {"trans2_volume_flow_sum"}},
        {ID_Val_trans2_volume_flow_diff, DD_ACCESS_1,
         "Volume flow difference  |de|Differenz Volumenfluss  |fr|Volume flow difference  "
         "|it|Diff. portata volumetrica",
         {"trans2_volume_flow_diff"}},
        {ID_Val_trans2_sound_velocity_avg, DD_ACCESS_1,
         "Sound velocity average  |de|Mittlere Schallgeschwindigkeit  |fr|Vitesse moyen. son  |it|Velocita suono media",
         {"trans2_sound_velocity_avg"}},
        {ID_Val_trans2_flow_velocity_avg, DD_ACCESS_1,
         "Flow velocity average  |de|Mittlere Durchflussgeschwindigkeit  |fr|Flow velocity average  "
         "|it|Velocita defl. media",
         {"trans2_flow_velocity_avg"}},
        {ID_OnlineDialog_zero_point_adjust_trans2, DD_ACCESS_0, kAdjust,
         {"trans2_sensor_zero_point q1", "trans2_zero_point_adjust"}},
    };
    for (const ExpectMenu& row : rows) check(*this, row);
}

// Labels shared by the specialist and maintenance input tabs, and by the two output tabs.
const char* const kInput = "Input  |de|Eingang  |fr|Entrée  |it|Ingresso  |es|Entrada";
const char* const kOutput = "Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |es|Salida";

// The output tabs list every function block's tab whatever the device holds;
// the maintenance tree ends with the third totalizer's specialist tab.
TEST_F(DialogsTest, InterfaceInputAndOutputTabsListTheirTabsWhateverTheDeviceHolds) {
    // The human-interface tab expects no item lines, and each output tab lists eleven
    // function-block tabs.
    const std::vector<ExpectMenu> rows = {
        {ID_Tab_s_interface, DD_ACCESS_1,
         "Human Interface  |de|Anzeige- und Bedienoberfläche  |fr|Interface de contrôle-commande  "
         "|it|Superficie di controllo e di comando  |es|Interface de manejo y visualización",
         {}},
        {ID_Tab_s_input, DD_ACCESS_1, kInput, {"Tab_s_trans1", "Tab_s_trans2"}},
        {ID_Tab_m_input, DD_ACCESS_1, kInput, {"Tab_m_trans1", "Tab_m_trans2"}},
        {ID_Tab_s_output, DD_ACCESS_1, kOutput,
         {"Tab_s_func1", "Tab_s_func2", "Tab_s_func3", "Tab_s_func4", "Tab_s_func5", "Tab_s_func6", "Tab_s_func7",
          "Tab_s_func8", "Tab_s_func11", "Tab_s_func12", "Tab_s_func13"}},
        {ID_Tab_m_output, DD_ACCESS_1, kOutput,
         {"Tab_m_func1", "Tab_m_func2", "Tab_m_func3", "Tab_m_func4", "Tab_m_func5", "Tab_m_func6", "Tab_m_func7",
          "Tab_m_func8", "Tab_m_func11", "Tab_m_func12", "Tab_s_func13"}},
    };
    // Ident 0 on the sibling model and ident 1 on the two-channel model are the two ends that the
    // conditional menus tell apart; these tabs must give the same lines for both.
    for (int32_t ident : {0, 1}) {
        set(ID_phys_ident_number, ident);
        set(ID_phys_measid, ident == 1 ? 32 : 16);
        for (const ExpectMenu& row : rows) check(*this, row);
    }
    // An item list that is there and empty, not a missing one.
    std::unique_ptr<CDDMenu> interface = menu(ID_Tab_s_interface);
    // ASSERT stops the test before the item list is touched if the menu is missing.
    ASSERT_NE(interface, nullptr);
    ASSERT_NE(interface->menuItems(), nullptr);
    // A size of 0 on a non-null list distinguishes an empty menu from one that has no item list.
    EXPECT_EQ(interface->menuItems()->size(), 0);
}

// Labels shared by the adjustment menus and the dialogs they open.
const char* const kPipeData = "Pipe data  |de|Rohrdaten";
const char* const kAmplifierOperation = "Amplifier operation  |de|Verstärker Betrieb";
const char* const kSensorParameter = "Sensor Parameter  |de|Aufnehmer Parameter";
const char* const kCalibrationData = "Calibration data  |de|Kalibrierdaten";

// The rows of one channel's adjustment dialogs and wizard pages.
std::vector<ExpectMenu> adjustmentRows(bool channel2) {
    // t prefixes the channel's variables, and k names the channel in the wizard pages' ids.
    const std::string t = channel2 ? "trans2_" : "trans1_";
    const std::string k = channel2 ? "K2" : "K1";
    // Picks the channel 1 or channel 2 id, so each row below is written once for both channels.
    const auto id = [](int32_t one, int32_t two, bool second) { return second ? two : one; };
    // The eight sensor variables shared by both channels.
    Lines sensorParameters = {t + "sensor_measurement", t + "sensor_type", t + "sensor_config",
                              t + "sensor_cable_length", t + "sensor_position", t + "sensor_wire_length",
                              t + "sensor_distance", t + "sensor_path_length"};
    // Channel 2's sensor-parameter dialog starts with the qualified software-revision line, giving
    // nine lines.
    if (channel2) sensorParameters.insert(sensorParameters.begin(), "phys_sw_rev_io q3");
    // Prefix of the five pipe-data wizard pages; e.g. for channel 1, wizard + "1_5" is
    // "Page_T47_adjustment_datapipe_K1_step1_5".
    const std::string wizard = "Page_T47_adjustment_datapipe_" + k + "_step";
    // Prefix of the two liquid-data pages, which end in 1_2 and 2_2.
    const std::string liquid = "Page_T47_adjustment_liquiddata_" + k + "_step";
    // Twelve rows per channel: sensor parameters, calibration data, amplifier operation, the
    // pipe-data dialog and its five steps, and the liquid-data dialog and its two steps.
    return {
        {id(ID_OnlineDialog_T47_Basic_Function_Sensor_Data_Sensor_Parameter_CH1,
            ID_OnlineDialog_T47_Basic_Function_Sensor_Data_Sensor_Parameter_CH2, channel2),
         DD_ACCESS_0, kSensorParameter, sensorParameters},
        {id(ID_OnlineDialog_T47_Basic_Function_Sensor_Data_Calibr_Data_CH1,
            ID_OnlineDialog_T47_Basic_Function_Sensor_Data_Calibr_Data_CH2, channel2),
         DD_ACCESS_0, kCalibrationData,
         {t + "sensor_calibration_factor", t + "sensor_zero_point", t + "sensor_reynolds_number",
          t + "sensor_correction_factor", t + "sensor_dev_sensor", t + "sensor_dev_path_length"}},
        {id(ID_OnlineDialog_T47_adjustment_amp_operation_K1, ID_OnlineDialog_T47_adjustment_amp_operation_K2,
            channel2),
         DD_ACCESS_0, kAmplifierOperation,
         {t + "srv_burst_frequency", t + "srv_rcv_frequency", t + "srv_reson_frequency", t + "srv_burst_voltage",
          t + "srv_gain_amp", t + "srv_status_amp"}},
        {id(ID_OnlineDialog_T47_adjustment_datapipe_K1, ID_OnlineDialog_T47_adjustment_datapipe_K2, channel2),
         DD_ACCESS_0, kPipeData,
         {wizard + "1_5", wizard + "2_5", wizard + "3_5", wizard + "4_5", wizard + "5_5"}},
        {id(ID_Page_T47_adjustment_datapipe_K1_step1_5, ID_Page_T47_adjustment_datapipe_K2_step1_5, channel2),
         DD_ACCESS_0, "Step 1/5  |de|Schritt 1/5", {t + "pipe_standard"}},
        {id(ID_Page_T47_adjustment_datapipe_K1_step2_5, ID_Page_T47_adjustment_datapipe_K2_step2_5, channel2),
         DD_ACCESS_0, "Step 2/5  |de|Schritt 2/5", {t + "nominal_diameter", t + "pipe_material"}},
        {id(ID_Page_T47_adjustment_datapipe_K1_step3_5, ID_Page_T47_adjustment_datapipe_K2_step3_5, channel2),
         DD_ACCESS_0, "Step 3/5  |de|Schritt 3/5",
         {t + "reference_value", t + "sound_velocity_pipe", "meth_" + t + "store_sound_velo_pipe",
          t + "sound_velocity_pipe_long", t + "circumference", t + "pipe_diameter",
          "meth_" + t + "store_wall_thickness", t + "wall_thickness"}},
        {id(ID_Page_T47_adjustment_datapipe_K1_step4_5, ID_Page_T47_adjustment_datapipe_K2_step4_5, channel2),
         DD_ACCESS_0, "Step 4/5  |de|Schritt 4/5", {t + "liner_material"}},
        {id(ID_Page_T47_adjustment_datapipe_K1_step5_5, ID_Page_T47_adjustment_datapipe_K2_step5_5, channel2),
         DD_ACCESS_0, "Step 5/5  |de|Schritt 5/5", {t + "sound_velocity_liner", t + "liner_thickness"}},
        {id(ID_OnlineDialog_T47_adjustment_liquiddata_K1, ID_OnlineDialog_T47_adjustment_liquiddata_K2, channel2),
         DD_ACCESS_0, channel2 ? "Channel 2  |de|Kanal 2" : "Channel 1  |de|Kanal 1",
         {liquid + "1_2", liquid + "2_2"}},
        {id(ID_Page_T47_adjustment_liquiddata_K1_step1_2, ID_Page_T47_adjustment_liquiddata_K2_step1_2, channel2),
         DD_ACCESS_0, "Step 1/2  |de|Schritt 1/2", {t + "liquid"}},
        {id(ID_Page_T47_adjustment_liquiddata_K1_step2_2, ID_Page_T47_adjustment_liquiddata_K2_step2_2, channel2),
         DD_ACCESS_0, "Step 2/2  |de|Schritt 2/2",
         {t + "liquid_temperature", "meth_" + t + "store_sound_velo_liquid", t + "liquid_sound_velocity",
          t + "liquid_viscosity", t + "min_sound_velocity_liquid", t + "max_sound_velocity_liquid"}},
    };
}

TEST_F(DialogsTest, AdjustmentBranchMenusPutAccessZeroTheirLabelAndItems) {
    // Seven rows for the branch's own menus; the two channels' rows are appended below.
    std::vector<ExpectMenu> rows = {
        {ID_Menu_adjustment_sensor_data_T47, DD_ACCESS_0,
         "Sensor data  |de|Aufnehmer-Daten  |fr|Paramètres capteur  |it|Dati sensore",
         {"Onlinedialog_T47_Basic_Function_Sensor_Data_CH1", "Onlinedialog_T47_Basic_Function_Sensor_Data_CH2"}},
        {ID_Menu_zero_point_adjust, DD_ACCESS_0, kAdjust,
         {"OnlineDialog_zero_point_adjust_trans1", "OnlineDialog_zero_point_adjust_trans2"}},
        {ID_Menu_adjustment_datapipe_T47, DD_ACCESS_0, kPipeData,
         {"OnlineDialog_T47_adjustment_datapipe_K1", "OnlineDialog_T47_adjustment_datapipe_K2"}},
        {ID_Menu_T44_adjustment_amp_operation, DD_ACCESS_0, kAmplifierOperation,
         {"OnlineDialog_T47_adjustment_amp_operation_K1", "OnlineDialog_T47_adjustment_amp_operation_K2"}},
        {ID_Menu_adjustment_liquiddata_T47, DD_ACCESS_0, "Liquid data  |de|Flüssigkeitsdaten",
         {"OnlineDialog_T47_adjustment_liquiddata_K1", "OnlineDialog_T47_adjustment_liquiddata_K2"}},
        // Channel 1's sensor-data dialog shows only its calibration data.
        {ID_Onlinedialog_T47_Basic_Function_Sensor_Data_CH1, DD_ACCESS_0, kSensorParameter,
         {"OnlineDialog_T47_Basic_Function_Sensor_Data_Calibr_Data_CH1"}},
        {ID_Onlinedialog_T47_Basic_Function_Sensor_Data_CH2, DD_ACCESS_0, kSensorParameter,
         {"OnlineDialog_T47_Basic_Function_Sensor_Data_Sensor_Parameter_CH2",
          "OnlineDialog_T47_Basic_Function_Sensor_Data_Calibr_Data_CH2"}},
    };
    // Appends both channels' twelve rows, giving thirty-one rows in all.
    for (bool channel2 : {false, true}) {
        // The vector returned by adjustmentRows lives for the whole inner loop, so its rows can be
        // moved out.
        for (ExpectMenu& row : adjustmentRows(channel2)) rows.push_back(std::move(row));
    }
    // Every row is checked in turn, the branch menus first and then channel 1 before channel 2.
    for (const ExpectMenu& row : rows) check(*this, row);
}

const char* const kIdentification =
    "Identification  |de|Identifikation  |fr|Identification  |it|Identificazione  |es|Identificación";
const char* const kOperationUnit =
    "Operation Unit  |de|Betriebseinheit  |fr|Unité de commande  |it|Unità operativa  |es|Unidad operativa";
const char* const kDevice = "Device  |de|Gerät  |fr|Appareil  |it|Dispositivo  |es|Aparato";

TEST_F(DialogsTest, PhysicalBlockPagesAndIdentificationTabsQualifyWhereTheTreeAsks) {
    // The specialist and maintenance identification tabs differ only in qualification: the
    // maintenance tabs qualify the tag description and the installation date, and the specialist
    // tabs do not.
    const std::vector<ExpectMenu> rows = {
        {ID_Page_diagnosis_phys_block, DD_ACCESS_1,
         "Physical Block  |de|Physical Block  |fr|Bloc physique  |it|Blocco fisico  |es|Bloque físico",
         {"phys_blk_object", "phys_blk_parent_class", "phys_blk_class", "phys_blk_dd_reference", "phys_blk_dd_rev",
          "phys_blk_profile", "phys_blk_profile_rev", "phys_st_rev", "phys_actual_mode"}},
        {ID_Page_diagnosis_general, DD_ACCESS_1, "General  |de|Allgemein  |fr|Général  |it|Generale  |es|General",
         {"phys_tag_desc q1", "phys_device_man_id", "phys_device_id", "phys_device_ser_num", "phys_software_rev",
          "phys_hardware_rev", "phys_install_date", "phys_write_locking q1", "phys_diagnosis",
          "phys_actual_error_code"}},
        {ID_Tab_s_ident, DD_ACCESS_1, kIdentification, {"Tab_s_ident_opunit", "Tab_s_ident_device"}},
        {ID_Tab_s_ident_opunit, DD_ACCESS_1, kOperationUnit, {"phys_tag_desc", "phys_descriptor", "phys_message"}},
        {ID_Tab_s_ident_device, DD_ACCESS_1, kDevice,
         {"phys_device_man_id", "phys_device_id", "phys_device_ser_num", "phys_software_rev", "phys_hardware_rev",
          "phys_blk_profile_rev", "phys_st_rev", "phys_ident_number q1", "phys_install_date"}},
        {ID_Tab_s_certificates, DD_ACCESS_1,
         "Certificates and Approvals  |de|Zertifikate und Zulassungen  |fr|Certificats et homologations  "
         "|it|Certificati e omologazioni  |es|Certificados y homologaciones",
         {"phys_device_certification q1"}},
        {ID_Tab_m_ident, DD_ACCESS_1, kIdentification, {"Tab_m_ident_opunit", "Tab_m_ident_device"}},
        {ID_Tab_m_ident_opunit, DD_ACCESS_1, kOperationUnit, {"phys_tag_desc q1", "phys_descriptor", "phys_message"}},
        {ID_Tab_m_ident_device, DD_ACCESS_1, kDevice,
         {"phys_device_man_id", "phys_device_id", "phys_device_ser_num", "phys_software_rev", "phys_hardware_rev",
          "phys_blk_profile_rev", "phys_st_rev", "phys_ident_number q1", "phys_install_date q1"}},
    };
    for (const ExpectMenu& row : rows) check(*this, row);
}

// Both reset menus carry the same help; the reset page offers three of the
// block's reset methods after the diagnosis.
TEST_F(DialogsTest, ResetDialogAndPageShareTheirHelp) {
    // The one help text that both menus must carry.
    const std::string help =
        "Commands the field device electronics to reset.  |de|Bewirkt ein Rücksetzen der Feldgeräte-Elektronik.  "
        "|fr|Commande la remise à zéro du système électronique de l'appareil de terrain.  "
        "|it|Genera un reset della parte elettronica degli apparecchi di campo.  "
        "|es|Efectúa un reset de la electrónica del aparato de campo.";
    struct Case {
        int32_t id;
        std::string label;
        Lines lines;
    };
    // The reset dialog opens the ident-number dialog before the reset page.
    const std::vector<Case> cases = {
        {ID_OnlineDialog_reset, "PROFIBUS Reset  |de|PROFIBUS Reset", {"OnlineDialog_phys_ident_number", "Page_reset"}},
        {ID_Page_reset, "Master Reset  |de|Rücksetzen  |fr|Remise à zéro  |it|Reset  |es|Reset maestro",
         {"phys_diagnosis", "method_phys_factory_reset_params", "method_phys_factory_reset_warm",
          "method_phys_factory_reset_address"}},
    };
    for (const Case& c : cases) {
        // Clears the record so the emptiness check below covers this request only.
        host.clearCalls();
        std::unique_ptr<CDDMenu> m = menu(c.id);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->getAccess(), DD_ACCESS_1);
        EXPECT_EQ(m->getLabel().str(), c.label);
        EXPECT_EQ(m->getHelp().str(), help) << c.label;
        EXPECT_EQ(menuLines(*m), c.lines);
        // Neither menu reads a value or makes any other host call.
        EXPECT_TRUE(host.calls().empty()) << c.label;
    }
}

// --- Items from the standard view -------------------------------------------

// Each member item asks for the collection, the member's item, and the
// collection once more for the member's texts, with the request's context.
Lines memberCalls(int32_t context, const std::string& member) {
    // The context as it appears in the host's call record.
    const std::string c = std::to_string(context);
    // Three provider requests interleaved with the collection, the member item and the collection
    // again; e.g. memberCalls(4, "phys_ident_number") includes "getCollectionMemberItem(4,
    // stdView, phys_ident_number)".
    return {"getDefinitionProvider()", "getCollection(" + c + ", stdView)", "getDefinitionProvider()",
            "getCollectionMemberItem(" + c + ", stdView, " + member + ")", "getDefinitionProvider()",
            "getCollection(" + c + ", stdView)"};
}

TEST_F(DialogsTest, IdentNumberAndWriteLockingDialogsShowTheStandardViewsMembers) {
    // help is the expected help text, shown is the id that the last item's definition must have,
    // and member is the name the host is asked for.
    struct Case {
        int32_t id;
        enumDDAccessType access;
        std::string label;
        std::string help;  // "" for none
        Lines lines;
        int32_t shown;  // the member item's own definition
        std::string member;
    };
    // The ident-number dialog holds only the view's member, so its single line is that member with
    // its registered description; the write-locking dialog puts its own variable ahead of the
    // hardware-switch member.
    const std::vector<Case> cases = {
        {ID_OnlineDialog_phys_ident_number, DD_ACCESS_0, kSelectionGsd, "",
         {"phys_ident_number [Selection GSD  |de|Selection GSD]"}, ID_phys_ident_number, "phys_ident_number"},
        {ID_OnlineDialog_write_locking, DD_ACCESS_1,
         "Write Locking  |de|Schreibverriegelung  |fr|Verrouillage de sécurité  |it|Chiusura di sicurezza  "
         "|es|Cierre de seguridad",
         "Storage location for a password used by the host software to check   if the device parameters are "
         "accessible.  |de|Speicherstelle für ein Paßwort zur Verwendung für den Host, dient   zur Überprüfung der "
         "Zugriffsrechte.  |fr|Emplacement de mémoire pour le mot de passe utilisé par le logiciel   hôte pour "
         "vérifier les droits d'accès.  |it|Luogo di memoria per una parola d'ordine per l'uso in un host, serve   "
         "per il controllo dei diritti di accesso.  |es|Posición de memoria para una contraseña destinada al host; "
         "sirve   para verificar los derechos de acceso. ",
         {"phys_write_locking", std::string("phys_hw_write_protection [") + kWriteProtect + "]"},
         ID_phys_hw_write_protection, "phys_hw_write_protection"},
    };
    for (const Case& c : cases) {
        host.clearCalls();
        // Requested with context 4, the context memberCalls expects in every recorded call.
        std::unique_ptr<CDDMenu> m = menu(c.id, 4);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->getAccess(), c.access) << c.label;
        EXPECT_EQ(m->getLabel().str(), c.label);
        // hasHelp must match whether help text is expected: none for the ident dialog, some for
        // write locking.
        EXPECT_EQ(m->hasHelp(), !c.help.empty()) << c.label;
        EXPECT_EQ(m->getHelp().str(), c.help);
        EXPECT_EQ(menuLines(*m), c.lines) << c.label;
        // The member item carries the member's item, description and empty help, and no qualification.
        const CDDMenuItem& shown = m->menuItems()->at(m->menuItems()->size() - 1);
        ASSERT_NE(shown.getDefinition(), nullptr);
        // The member item resolves to the registered item id rather than to the collection.
        EXPECT_EQ(shown.getDefinition()->getID(), c.shown) << c.label;
        EXPECT_TRUE(shown.hasHelp()) << c.label;
        EXPECT_EQ(shown.getHelp().str(), "") << c.label;
        EXPECT_EQ(shown.getQualificationMask(), 0u) << c.label;
        // The host calls must match the six-call sequence exactly and in order.
        EXPECT_EQ(host.callStrings(), memberCalls(4, c.member)) << c.label;
        // No current value is read to show a member.
        EXPECT_TRUE(asked().empty()) << c.label;
    }
}

// A host that cannot give the collection or the member's item leaves only
// that item out; one that cannot give the collection a second time leaves
// the item without the member's texts.
TEST_F(DialogsTest, AMemberTheHostCannotResolveLeavesOnlyThatItemOut) {
    // Each host operation the member needs is made to fail in turn.
    for (const char* op : {"getCollection", "getCollectionMemberItem"}) {
        host.clearFaults();
        // Arms a null answer for the operation before the write-locking request.
        host.answerNull(op, 1);
        // The dialog's own variable survives the failed member.
        EXPECT_EQ(linesOf(ID_OnlineDialog_write_locking), Lines{"phys_write_locking"}) << op;
        host.clearFaults();
        // Armed again after clearFaults, this time for the ident-number dialog.
        host.answerNull(op, 1);
        // The ident-number dialog's only item is the member, so its list ends up empty.
        EXPECT_EQ(linesOf(ID_OnlineDialog_phys_ident_number), Lines{}) << op;
    }
    host.clearFaults();
    host.clearCalls();
    host.faultAtCall(6, host::RecordingHost::CallFault::AnswerNull);  // the second getCollection
    // The item stays, but its line is the bare member name with no bracketed description, because
    // the member's texts come from the second collection request.
    EXPECT_EQ(linesOf(ID_OnlineDialog_write_locking), (Lines{"phys_write_locking", "phys_hw_write_protection"}));
    host.clearFaults();
}

TEST_F(WithoutHardwareSwitchTest, AViewWithoutTheHardwareSwitchLeavesTheWriteLockingAlone) {
    // The write-locking dialog asks this view for the hardware-switch member and finds it absent.
    std::unique_ptr<CDDMenu> m = menu(ID_OnlineDialog_write_locking);
    ASSERT_NE(m, nullptr);
    // Only the dialog's own variable remains.
    EXPECT_EQ(menuLines(*m), Lines{"phys_write_locking"});
}

// The plug-in's own standard view holds both members on either model and
// with either ident number, with the texts the dialogs show.
class OwnStandardViewTest : public ItemTest {};

TEST_F(OwnStandardViewTest, IdentNumberAndWriteLockingDialogsShowTheOwnViewsMembers) {
    // Ident 0 goes with the sibling model and ident 1 with the two-channel model, the two ends of
    // the conditions tested elsewhere in this file.
    for (const int32_t number : {0, 1}) {
        const int32_t model = number == 1 ? 32 : 16;
        set(ID_phys_ident_number, number);
        set(ID_phys_measid, model);
        // where tags the messages with ident/model, e.g. "1/32".
        const std::string where = std::to_string(number) + "/" + std::to_string(model);
        std::unique_ptr<CDDMenu> ident = menu(ID_OnlineDialog_phys_ident_number);
        ASSERT_NE(ident, nullptr);
        EXPECT_EQ(menuLines(*ident), Lines{std::string("phys_ident_number [") + kSelectionGsd + "]"}) << where;
        std::unique_ptr<CDDMenu> locking = menu(ID_OnlineDialog_write_locking);
        ASSERT_NE(locking, nullptr);
        EXPECT_EQ(menuLines(*locking),
                  (Lines{"phys_write_locking", std::string("phys_hw_write_protection [") + kWriteProtect + "]"}))
            << where;
        // The last item of each dialog is the member item, and its help is present and empty.
        for (const CDDMenu* m : {ident.get(), locking.get()}) {
            const CDDMenuItem& shown = m->menuItems()->at(m->menuItems()->size() - 1);
            EXPECT_TRUE(shown.hasHelp()) << where;
            EXPECT_EQ(shown.getHelp().str(), "") << where;
        }
    }
}

// --- Main tables ------------------------------------------------------------

// The label is the designation's text as the host gives it at each request,
// asked once per request and with the request's context; nothing is added.
TEST_F(DialogsTest, MainTablesAreLabelledWithTheDesignationAsItReadsNow) {
    // A main table's id and its two fixed item lines.
    struct Table {
        int32_t id;
        Lines lines;
    };
    const std::vector<Table> tables = {
        {ID_Table_Main_Specialist, {"Tab_s_KV_Std_View", "Tab_s_PA_Profil"}},
        {ID_Table_Main_Maintenance, {"Tab_m_KV_Std_View", "Tab_m_PA_Profil"}},
    };
    for (const Table& table : tables) {
        // An ordinary text, one with a language marker and padding spaces, and the empty text:
        // each must come back as the label unchanged, with no trimming or splitting.
        for (const char* designation : {"Tarvix 47 PA", "  |de|x  ", ""}) {
            // A value set without a context is the one that the context-9 request below reads.
            host.setValue(ID_phys_device_id, CDDCommonVariant(designation));
            // Clears the record so the read count below belongs to this request.
            host.clearCalls();
            std::unique_ptr<CDDMenu> m = menu(table.id, 9);
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->getAccess(), DD_ACCESS_1);
            EXPECT_TRUE(m->hasLabel());
            EXPECT_EQ(m->getLabel().str(), designation);
            EXPECT_FALSE(m->hasHelp());
            EXPECT_EQ(menuLines(*m), table.lines);
            // Exactly one read, the designation.
            EXPECT_EQ(asked(), Lines{"phys_device_id"});
            // The read carries the request's context, 9.
            EXPECT_EQ(host.callsOf("getCurrentValue").at(0).context, 9);
        }
        // A value for the request's own context is the one shown.
        host.setValue(2, ID_phys_device_id, CDDCommonVariant("Channel two"));
        // Context 2 has a value of its own, set just above, which is used instead of the value set
        // without a context.
        std::unique_ptr<CDDMenu> inContext = menu(table.id, 2);
        ASSERT_NE(inContext, nullptr);
        EXPECT_EQ(inContext->getLabel().str(), "Channel two");
        // Removes every set value so the next table starts from the same state.
        host.clearValues();
    }
}

TEST_F(DialogsTest, AMainTableWhoseDesignationTheHostCannotGiveHasTheEmptyLabel) {
    // A designation is set, so the empty label comes from the failed read and not from a missing
    // value.
    host.setValue(ID_phys_device_id, CDDCommonVariant("Tarvix 47 PA"));
    for (int32_t id : {ID_Table_Main_Specialist, ID_Table_Main_Maintenance}) {
        // Armed again for each table, since each request makes its own designation read.
        host.answerNull("getCurrentValue", 1);
        std::unique_ptr<CDDMenu> m = menu(id);
        ASSERT_NE(m, nullptr);
        // The label is still present; only its text is empty.
        EXPECT_TRUE(m->hasLabel());
        EXPECT_EQ(m->getLabel().str(), "");
        // The item lines do not depend on the designation read.
        EXPECT_EQ(menuLines(*m).size(), 2u);
    }
    host.clearFaults();
}

// --- Menus that follow the device's values ------------------------------------

struct Device {
    // The two values the conditional menus test: the ident number and the model.
    int32_t ident;
    int32_t model;
};

// Access and label of each conditional menu, whatever the values.
TEST_F(DialogsTest, ConditionalMenusPutTheirAccessAndLabel) {
    // The access and label expected for one conditional menu.
    struct Case {
        int32_t id;
        enumDDAccessType access;
        std::string label;
    };
    // The alarm label is shared by the specialist menu (access 0) and the maintenance menu (access
    // 1).
    const std::string alarm = "Alarm States  |de|Alarmstatus  |fr|Etat d'alarme  |it|Stato dell'allarme  "
                              "|es|Estado de la alarma";
    const std::vector<Case> cases = {
        {ID_Menu_S_Alarm, DD_ACCESS_0, alarm},
        {ID_Menu_M_Alarm, DD_ACCESS_1, alarm},
        {ID_Menu_S_reset_func, DD_ACCESS_1,
         "Totalizer reset  |de|Zähler rücksetzen  |fr|Remise à zéro compteur  |it|Reset contatore  "
         "|es|Reset totalizador"},
        {ID_Menu_S_simulation, DD_ACCESS_1,
         "Simulation  |de|Simulation  |fr|Simulation  |it|Simulazione  |es|Simulación"},
        {ID_OnlineWindow_display, DD_ACCESS_1,
         "Display  |de|Meßwertanzeige  |fr|Affichage des valeurs de mesure  |it|Visualizza valori di misura/processo  "
         "|es|Visualizar valores medidos"},
        {ID_OnlineWindow_diagnosis, DD_ACCESS_0,
         "Device Status  |de|Gerätezustand  |fr|Etat de l'appareil  |it|Stato del dispositivo  |es|Estado del aparato"},
        {ID_Menu_adjustment, DD_ACCESS_0, "Adjustment  |de|Abgleich"},
    };
    // Every input that the conditions read takes the same value in turn, so the access and label
    // are checked against several different lists.
    for (int32_t value : {0, 1, 2, 32}) {
        // The five values the conditional menus read, the lock status among them.
        for (int32_t id : {ID_phys_ident_number, ID_phys_measid, ID_trans1_sensor_measurement,
                           ID_trans2_sensor_measurement, ID_trans1_lock_access_status}) {
            set(id, value);
        }
        for (const Case& c : cases) {
            std::unique_ptr<CDDMenu> m = menu(c.id);
            ASSERT_NE(m, nullptr);
            // The menu must state an access before its value is compared.
            EXPECT_TRUE(m->hasAccess());
            EXPECT_EQ(m->getAccess(), c.access) << c.label;
            EXPECT_EQ(m->getLabel().str(), c.label);
            // None of these menus carries help.
            EXPECT_FALSE(m->hasHelp()) << c.label;
        }
    }
}

// Joins the prefix with each number in order; e.g. numbered("OnlineWindow_S_alarm_func", {1, 2,
// 3}) gives the three alarm windows.
Lines numbered(const std::string& prefix, std::initializer_list<int> numbers) {
    Lines lines;
    for (int n : numbers) lines.push_back(prefix + std::to_string(n));
    return lines;
}

// Concatenates the parts in the order given.
Lines join(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Names as asked() records the reads, used to write the expected read orders.
const std::string kIdent = "phys_ident_number";
const std::string kModel = "phys_measid";
const std::string kChannel1 = "trans1_sensor_measurement";
const std::string kChannel2 = "trans2_sensor_measurement";

// The later function blocks are listed only with the manufacturer's ident
// number on the two-channel model; the model is asked only when the ident
// number is 1, and a value outside the enumeration counts as no match.
TEST_F(DialogsTest, AlarmAndTotalizerResetMenusListTheLaterBlocksOnlyOnTheFullDevice) {
    struct Case {
        Device device;
        bool full;
        Lines asked;
    };
    // Only {1, 32} is the full device. {0, 32} and {2, 32} stop after the ident read, while {1,
    // 16} and {1, 33} read the model and fail its test.
    const std::vector<Case> cases = {
        {{0, 32}, false, {kIdent}},
        {{1, 16}, false, {kIdent, kModel}},
        {{1, 32}, true, {kIdent, kModel}},
        {{2, 32}, false, {kIdent}},
        {{1, 33}, false, {kIdent, kModel}},
    };
    for (const Case& c : cases) {
        set(ID_phys_ident_number, c.device.ident);
        set(ID_phys_measid, c.device.model);
        // where tags the messages with ident/model, e.g. "1/33".
        const std::string where = std::to_string(c.device.ident) + "/" + std::to_string(c.device.model);
        for (const char* kind : {"S", "M"}) {
            // Window-name prefix for this kind; numbered appends the block numbers.
            const std::string window = std::string("OnlineWindow_") + kind + "_alarm_func";
            host.clearCalls();
            // Both kinds list eight alarm windows on the full device and three otherwise.
            EXPECT_EQ(linesOf(*kind == 'S' ? ID_Menu_S_Alarm : ID_Menu_M_Alarm),
                      c.full ? numbered(window, {1, 2, 3, 4, 5, 6, 7, 8}) : numbered(window, {1, 2, 3}))
                << kind << " " << where;
            EXPECT_EQ(asked(), c.asked) << kind << " " << where;
        }
        // Clears the record before the reset-function request.
        host.clearCalls();
        // The totalizer reset menu lists three reset dialogs (11 to 13) on the full device and
        // only the first otherwise, with the same reads as the alarm menus.
        EXPECT_EQ(linesOf(ID_Menu_S_reset_func), c.full ? numbered("OnlineDialog_reset_func", {11, 12, 13})
                                                        : numbered("OnlineDialog_reset_func", {11}))
            << where;
        EXPECT_EQ(asked(), c.asked) << where;
    }
}

TEST_F(DialogsTest, SimulationMenuFollowsTheDeviceAndChannelTwoOnEitherModel) {
    struct Case {
        Device device;
        int32_t channel2;
        Lines lines;
        Lines asked;
    };
    // Pieces of the expected simulation list: blocks 1 to 3, the later blocks 4 to 8, totalizers
    // 12 and 13, the first totalizer with the input page, and channel 2's dialog.
    const std::string dialog = "OnlineDialog_simulation_func";
    const Lines three = numbered(dialog, {1, 2, 3});
    const Lines later = numbered(dialog, {4, 5, 6, 7, 8});
    const Lines totalizers = numbered(dialog, {12, 13});
    const Lines first = {dialog + "11", "Page_simulation_input"};
    const Lines ch2 = {"OnlineDialog_simulation_system_ch2"};
    // Traced: ident 0 and ident 2 read the ident twice and never the model, then channel 2; ident
    // 1 adds a model read after each ident read. On the full device, the totalizer 11 dialog comes
    // before 12 and 13, and the input page follows them. Channel 2's dialog appears for 1, 6 and 9
    // and is left out only for 0.
    const std::vector<Case> cases = {
        {{0, 32}, 1, join({three, first, ch2}), {kIdent, kIdent, kChannel2}},
        // The sibling model lists channel 2's simulation while that channel measures.
        {{1, 16}, 1, join({three, first, ch2}), {kIdent, kModel, kIdent, kModel, kChannel2}},
        {{0, 16}, 0, join({three, first}), {kIdent, kIdent, kChannel2}},
        {{1, 32}, 0,
         join({three, later, {dialog + "11"}, totalizers, {"Page_simulation_input"}}),
         {kIdent, kModel, kIdent, kModel, kChannel2}},
        {{1, 32}, 6,
         join({three, later, {dialog + "11"}, totalizers, {"Page_simulation_input"}, ch2}),
         {kIdent, kModel, kIdent, kModel, kChannel2}},
        {{2, 32}, 9, join({three, first, ch2}), {kIdent, kIdent, kChannel2}},
    };
    for (const Case& c : cases) {
        set(ID_phys_ident_number, c.device.ident);
        set(ID_phys_measid, c.device.model);
        set(ID_trans2_sensor_measurement, c.channel2);
        // Clears the calls of set() so asked() holds only the menu's reads.
        host.clearCalls();
        const Lines lines = linesOf(ID_Menu_S_simulation);
        EXPECT_EQ(lines, c.lines) << c.device.ident << "/" << c.device.model << "/" << c.channel2;
        EXPECT_EQ(asked(), c.asked) << c.device.ident << "/" << c.device.model << "/" << c.channel2;
    }
}

// The third block's page needs only the manufacturer's ident number; block 7
// has no page here, nor has channel 2.
TEST_F(DialogsTest, DiagnosisWindowListsItsPagesByIdentNumberAndModel) {
    struct Case {
        Device device;
        Lines lines;
        Lines asked;
    };
    // The five pages every device gets, in the window's order.
    const Lines head = {"Page_diagnosis_general", "Page_diagnosis_phys_block", "Page_diagnosis_trans1",
                        "Page_diagnosis_func1", "Page_diagnosis_func2"};
    // Ident 0 and ident 2 read the ident three times and add only the func11 page. Ident 1 reads
    // the model twice, adds func3 on either model and, on the two-channel model, adds the later
    // pages without block 7.
    const std::vector<Case> cases = {
        {{0, 32}, join({head, {"Page_diagnosis_func11"}}), {kIdent, kIdent, kIdent}},
        {{1, 16}, join({head, {"Page_diagnosis_func3", "Page_diagnosis_func11"}}),
         {kIdent, kIdent, kModel, kIdent, kModel}},
        {{1, 32},
         join({head, numbered("Page_diagnosis_func", {3, 4, 5, 6, 8, 11, 12, 13})}),
         {kIdent, kIdent, kModel, kIdent, kModel}},
        {{2, 32}, join({head, {"Page_diagnosis_func11"}}), {kIdent, kIdent, kIdent}},
    };
    for (const Case& c : cases) {
        set(ID_phys_ident_number, c.device.ident);
        set(ID_phys_measid, c.device.model);
        host.clearCalls();
        EXPECT_EQ(linesOf(ID_OnlineWindow_diagnosis), c.lines) << c.device.ident << "/" << c.device.model;
        EXPECT_EQ(asked(), c.asked) << c.device.ident << "/" << c.device.model;
    }
}

TEST_F(DialogsTest, DisplayWindowListsChannelPagesAndBlocksAsTheDeviceMeasures) {
    struct Case {
        Device device;
        int32_t channel1;
        int32_t channel2;
        Lines lines;
        Lines asked;
    };
    // The output display and the first two blocks, shown on every device.
    const Lines base = {"Page_display_ao", "Page_display_func1", "Page_display_func2"};
    // The full device's block pages: 3 to 8 and 11 to 13, block 7 included here, unlike in the
    // diagnosis window.
    const Lines all = numbered("Page_display_func", {3, 4, 5, 6, 7, 8, 11, 12, 13});
    const Lines eleven = {"Page_display_func11"};
    // The pages that ident 1 adds on the sibling model.
    const Lines func3 = {"Page_display_func3", "Page_display_func11"};
    // The channel pages when both channels measure on the two-channel model, with the calculated
    // values last.
    const Lines both = {"Page_display_trans1", "Page_display_trans2", "Page_display_calc_trans2"};
    // Ten reads: channel 1, the model and channel 2, then channel 1 and channel 2 again for the
    // calculated values, then the ident and model reads of the block conditions.
    const Lines fullReads = {kChannel1, kModel, kChannel2, kChannel1, kChannel2,
                             kIdent, kIdent, kModel, kIdent, kModel};
    // The read lists show that channel 2 is read only on the two-channel model, and that the
    // calculated-values test reads channel 1 before channel 2.
    const std::vector<Case> cases = {
        // Every test met: fifteen pages and ten reads.
        {{1, 32}, 2, 6, join({both, base, all}), fullReads},
        {{0, 32}, 1, 1, join({both, base, eleven}),
         {kChannel1, kModel, kChannel2, kChannel1, kChannel2, kIdent, kIdent, kIdent}},
        // The sibling model shows no channel-2 page, whatever channel 2 does.
        {{1, 16}, 1, 1, join({{"Page_display_trans1"}, base, func3}),
         {kChannel1, kModel, kIdent, kIdent, kModel, kIdent, kModel}},
        // Channel 1 off: channel 2's page first, no calculated values; the
        // calculated values' test stops at channel 1.
        {{0, 32}, 0, 3, join({{"Page_display_trans2"}, base, eleven}),
         {kChannel1, kModel, kChannel2, kChannel1, kIdent, kIdent, kIdent}},
        {{1, 32}, 1, 0, join({{"Page_display_trans1"}, base, all}), fullReads},
        // The fewest reads: five.
        {{0, 16}, 0, 0, join({base, eleven}), {kChannel1, kModel, kIdent, kIdent, kIdent}},
        // Values outside the enumerations: unequal to every constant, and not 0.
        {{2, 47}, 7, 9, join({{"Page_display_trans1"}, base, eleven}), {kChannel1, kModel, kIdent, kIdent, kIdent}},
    };
    for (const Case& c : cases) {
        set(ID_phys_ident_number, c.device.ident);
        set(ID_phys_measid, c.device.model);
        set(ID_trans1_sensor_measurement, c.channel1);
        set(ID_trans2_sensor_measurement, c.channel2);
        host.clearCalls();
        // where tags the messages with ident/model/channel 1/channel 2.
        const std::string where = std::to_string(c.device.ident) + "/" + std::to_string(c.device.model) + "/" +
                                  std::to_string(c.channel1) + "/" + std::to_string(c.channel2);
        EXPECT_EQ(linesOf(ID_OnlineWindow_display), c.lines) << where;
        EXPECT_EQ(asked(), c.asked) << where;
    }
}

// A value the host cannot give passes neither an equality nor an inequality
// test: each run it guards is left out, and the rest keep their order.
TEST_F(DialogsTest, MissingValuesFailEveryTest) {
    set(ID_phys_ident_number, 1);
    set(ID_phys_measid, 32);
    set(ID_trans1_sensor_measurement, 1);
    set(ID_trans2_sensor_measurement, 1);
    set(ID_trans1_lock_access_status, 2);
    // No count is given, and the cases below expect every value read to come back null until
    // clearFaults.
    host.answerNull("getCurrentValue");
    struct Case {
        int32_t id;
        Lines lines;
        Lines asked;
    };
    // On the display window, neither channel page nor the ident-1 block pages appear, but func11's
    // page stays. The simulation menu keeps its first three dialogs, the totalizer and the input
    // page, but not channel 2's dialog. The alarm menu keeps three windows, and the adjustment
    // menu drops the amplifier operation.
    const std::vector<Case> cases = {
        {ID_OnlineWindow_display,
         {"Page_display_ao", "Page_display_func1", "Page_display_func2", "Page_display_func11"},
         {kChannel1, kModel, kIdent, kIdent, kIdent}},
        {ID_Menu_S_simulation,
         {"OnlineDialog_simulation_func1", "OnlineDialog_simulation_func2", "OnlineDialog_simulation_func3",
          "OnlineDialog_simulation_func11", "Page_simulation_input"},
         {kIdent, kIdent, kChannel2}},
        {ID_Menu_S_Alarm, numbered("OnlineWindow_S_alarm_func", {1, 2, 3}), {kIdent}},
        {ID_Menu_adjustment,
         {"Menu_adjustment_sensor_data_T47", "Menu_adjustment_datapipe_T47", "Menu_adjustment_liquiddata_T47",
          "Menu_zero_point_adjust"},
         {"trans1_lock_access_status"}},
    };
    for (const Case& c : cases) {
        host.clearCalls();
        // The id's host name shows which menu failed.
        EXPECT_EQ(linesOf(c.id), c.lines) << host.nameOf(c.id);
        EXPECT_EQ(asked(), c.asked) << host.nameOf(c.id);
    }
    // Removes the standing null answers.
    host.clearFaults();
}

TEST_F(DialogsTest, AdjustmentOffersTheAmplifierOperationOnlyWithServiceAccess) {
    // The four entries offered at every access value.
    const Lines four = {"Menu_adjustment_sensor_data_T47", "Menu_adjustment_datapipe_T47",
                        "Menu_adjustment_liquiddata_T47", "Menu_zero_point_adjust"};
    // Access 2, its neighbours and one value further out.
    for (int32_t access : {0, 1, 2, 3, 7}) {
        set(ID_trans1_lock_access_status, access);
        host.clearCalls();
        // Only access 2 appends the amplifier-operation menu as a fifth entry.
        EXPECT_EQ(linesOf(ID_Menu_adjustment), access == 2 ? join({four, {"Menu_T44_adjustment_amp_operation"}}) : four)
            << access;
        // One read of the lock status per request.
        EXPECT_EQ(asked(), Lines{"trans1_lock_access_status"}) << access;
    }
}

// Each request asks anew: the lists follow the values from one request to the next.
TEST_F(DialogsTest, ListsFollowTheValuesFromOneRequestToTheNext) {
    set(ID_phys_ident_number, 1);
    set(ID_phys_measid, 32);
    // On the full device, three reset dialogs.
    EXPECT_EQ(linesOf(ID_Menu_S_reset_func).size(), 3u);
    set(ID_phys_measid, 16);
    // The model changes to the sibling while the ident stays 1, so the next request drops to one
    // dialog.
    EXPECT_EQ(linesOf(ID_Menu_S_reset_func).size(), 1u);
    set(ID_trans1_lock_access_status, 2);
    // Access 2 adds the amplifier operation, giving five entries.
    EXPECT_EQ(linesOf(ID_Menu_adjustment).size(), 5u);
    set(ID_trans1_lock_access_status, 0);
    // With access back at 0, four entries again.
    EXPECT_EQ(linesOf(ID_Menu_adjustment).size(), 4u);
}

}  // namespace
}  // namespace dialogs_test
