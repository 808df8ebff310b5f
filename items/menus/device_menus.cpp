// The device's own menus, windows and dialogs: the device and alarm-state
// menus, the measured-value and device-status windows, simulation, totalizer
// reset, access code, system reset, the ident-number choice and channel 1's
// zero-point dialog. The menus that reach the later function blocks or
// channel 2 list them only while the device has them, asked anew at each
// request.
#include "catalogue/ItemIds.h"
#include "items/common/DeviceMenuTexts.h"
#include "items/common/Tables.h"
#include "items/menus/Functions.h"
#include "items/menus/dialog_texts.h"
#include "items/menus/menu_texts.h"
#include "items/transducer_block_1/status_tables.h"
#include "items/menus/simulation_dialogs.h"

namespace {

// Shared by the two device menu rows in kMenus below, so a change to this text shows in both the S
// and the M device menu. Each language after the English text starts with a |xx| tag, as in the
// other labels here.
constexpr const char* kDeviceLabel = "&Device  |de|&Gerät  |fr|&Appareil  |it|&Dispositivo  |es|&Aparato";

// The rows are fixed: unlike the attr_ functions below, no row reads a device value. Each row
// gives the item id, the access level, the access step, the label, a field left as nullptr in
// every row, and the entries in the order they are listed. Some entries are wrapped in member() or
// qualified() rather than given as a bare id.
const CMenuRow kMenus[] = {
    {ID_OnlineDialog_phys_ident_number, DD_ACCESS_0, AccessStep::First, kSelectionGsdLabel, nullptr,
     {member(ID_stdView, "phys_ident_number")}},

    {ID_Menu_S_Device, DD_ACCESS_1, AccessStep::First, kDeviceLabel, nullptr,
     {ID_std_NodeAddress, ID_std_LoadinDevice, ID_std_LoadinPC, ID_OnlineDialog_reset, ID_OnlineDialog_system_reset,
      ID_Menu_S_reset_func, ID_Menu_S_simulation, ID_OnlineDialog_write_locking, ID_Menu_adjustment,
      ID_OnlineDialog_phys_troubleshooting, ID_OnlineDialog_access_code}},

    {ID_OnlineDialog_phys_troubleshooting, DD_ACCESS_0, AccessStep::First, kTroubleshootingLabel,
     nullptr, {ID_phys_troubleshooting}},

    {ID_Menu_M_Device, DD_ACCESS_1, AccessStep::First, kDeviceLabel, nullptr, {ID_std_LoadinDevice, ID_std_LoadinPC}},

    {ID_Val_trans1_sound_velocity_value, DD_ACCESS_1, AccessStep::First, kSoundVelocityLabel, nullptr,
     {ID_trans1_sound_velocity_value}},
    {ID_Val_trans1_flow_velocity_value, DD_ACCESS_1, AccessStep::First, kFlowVelocityLabel, nullptr,
     {ID_trans1_flow_velocity_value}},
    {ID_Val_trans1_signalstrength, DD_ACCESS_1, AccessStep::First,
     kSignalStrengthLabel, nullptr,
     {ID_trans1_signalstrength}},

    {ID_Page_display_ao, DD_ACCESS_0, AccessStep::First,
     kAoDisplayValueLabel, nullptr,
     {qualified(ID_trans1_profibus_block_selection), ID_trans1_profibus_out_value,
      ID_trans1_profibus_out_value_status_quality, ID_trans1_profibus_out_value_status_limit}},

    {ID_Page_simulation_input, DD_ACCESS_1, AccessStep::First, "Device Simulation Ch1  |de|Geräte Simulation K1",
     nullptr, {ID_trans1_sim_fsafe_mode, ID_Group_display_simulation_system_ch1}},
    {ID_Group_display_simulation_system_ch1, DD_ACCESS_0, AccessStep::First, kChannel1Label, nullptr,
     {ID_trans1_sim_measurand, ID_trans1_sim_value}},
    {ID_Group_display_simulation_system_ch2, DD_ACCESS_0, AccessStep::First, kChannel2Label, nullptr,
     {ID_trans2_sim_measurand, ID_trans2_sim_value}},
    {ID_OnlineDialog_simulation_system_ch2, DD_ACCESS_1, AccessStep::First,
     kDeviceSimulationCh2Label, nullptr, {ID_Page_simulation_input_ch2}},

    {ID_OnlineDialog_access_code, DD_ACCESS_1, AccessStep::First, kAccessCodeLabel, nullptr, {ID_Page_access_code}},
    {ID_Page_access_code, DD_ACCESS_1, AccessStep::First, kAccessCodeLabel, nullptr,
     {ID_trans1_lock_access_status, ID_Group_access_code}},
    {ID_Group_access_code, DD_ACCESS_1, AccessStep::First, kAccessCodeLabel, nullptr,
     {ID_local_access_code, ID_local_lock_private_code, ID_enter_access_code, ID_enter_private_code}},

    {ID_OnlineDialog_system_reset, DD_ACCESS_1, AccessStep::First, kSystemResetLabel, nullptr,
     {ID_Page_system_reset}},
    {ID_Page_system_reset, DD_ACCESS_1, AccessStep::First, kSystemResetLabel, nullptr, {ID_trans1_system_reset}},

    {ID_OnlineDialog_zero_point_adjust_trans1, DD_ACCESS_0, AccessStep::First, kAdjustLabel, nullptr,
     {qualified(ID_trans1_sensor_zero_point), ID_trans1_zero_point_adjust}},
};

}  // namespace

// Hands the whole fixed table to registerRows. The menus computed by the attr_ functions in this
// file are not among these rows.
void registerDeviceMenuRows(CFunctionTables& tables) { registerRows(tables, kMenus); }

// Builds the S alarm-state menu anew on each call, from the host's current ident number and
// measid.
CDDObject* attr_Menu_S_Alarm(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CMenuAttributes m(calc, context, object);
    // Access and label are set in one chain before any window is added. Here the access is
    // DD_ACCESS_0, while the M variant below uses DD_ACCESS_1.
    m.access(DD_ACCESS_0).label(kAlarmStatesLabel).items();
    m.items({ID_OnlineWindow_S_alarm_func1, ID_OnlineWindow_S_alarm_func2, ID_OnlineWindow_S_alarm_func3});
    // Both values must match exactly. With ident number 1 and measid 32 the menu holds eight
    // windows. With ident number 1 and any other measid, or measid 32 and ident number 0, it keeps
    // only the first three.
    if (m.value(ID_phys_ident_number) == 1 && m.value(ID_phys_measid) == 32) {
        m.items({ID_OnlineWindow_S_alarm_func4, ID_OnlineWindow_S_alarm_func5, ID_OnlineWindow_S_alarm_func6,
                 ID_OnlineWindow_S_alarm_func7, ID_OnlineWindow_S_alarm_func8});
    }
    return m.done();
}

// Follows attr_Menu_S_Alarm step for step, but with the M windows and access DD_ACCESS_1. A change
// to the conditions in one is not carried to the other.
CDDObject* attr_Menu_M_Alarm(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CMenuAttributes m(calc, context, object);
    m.access(DD_ACCESS_1).label(kAlarmStatesLabel).items();
    m.items({ID_OnlineWindow_M_alarm_func1, ID_OnlineWindow_M_alarm_func2, ID_OnlineWindow_M_alarm_func3});
    if (m.value(ID_phys_ident_number) == 1 && m.value(ID_phys_measid) == 32) {
        m.items({ID_OnlineWindow_M_alarm_func4, ID_OnlineWindow_M_alarm_func5, ID_OnlineWindow_M_alarm_func6,
                 ID_OnlineWindow_M_alarm_func7, ID_OnlineWindow_M_alarm_func8});
    }
    return m.done();
}

// Each channel's page while it measures; the calculated values only on the
// two-channel model while both measure.
CDDObject* attr_OnlineWindow_display(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CMenuAttributes m(calc, context, object);
    m.access(DD_ACCESS_1)
        .label(kDisplayMenuLabel)
        .items();
    // Entries are added in the order of these tests, so the channel pages always come before the
    // AO page. A channel whose sensor_measurement value is 0 gets no page.
    if (m.value(ID_trans1_sensor_measurement) != 0) m.item(ID_Page_display_trans1);
    // Only channel 1's page is possible unless measid is 32. For example, with measid 32, both
    // channels measuring and ident number 0, the menu lists trans1, trans2, calc, ao, func1, func2
    // and func11: seven pages.
    if (m.value(ID_phys_measid) == 32) {
        if (m.value(ID_trans2_sensor_measurement) != 0) m.item(ID_Page_display_trans2);
        if (m.value(ID_trans1_sensor_measurement) != 0 && m.value(ID_trans2_sensor_measurement) != 0) {
            m.item(ID_Page_display_calc_trans2);
        }
    }
    m.items({ID_Page_display_ao, ID_Page_display_func1, ID_Page_display_func2});
    // This tests only the ident number, so function-block page 3 also appears when measid is not
    // 32.
    if (m.value(ID_phys_ident_number) == 1) m.item(ID_Page_display_func3);
    // This is the same pair of tests as at the later one for pages 12 and 13. With ident number 1,
    // measid 32 and both channels measuring, the window holds fifteen pages: three channel pages,
    // ao, func1 to func8, func11, func12 and func13.
    if (m.value(ID_phys_ident_number) == 1 && m.value(ID_phys_measid) == 32) {
        m.items({ID_Page_display_func4, ID_Page_display_func5, ID_Page_display_func6, ID_Page_display_func7,
                 ID_Page_display_func8});
    }
    m.item(ID_Page_display_func11);
    if (m.value(ID_phys_ident_number) == 1 && m.value(ID_phys_measid) == 32) {
        m.items({ID_Page_display_func12, ID_Page_display_func13});
    }
    return m.done();
}

// The device lists no diagnosis page of block 7 here.
CDDObject* attr_OnlineWindow_diagnosis(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CMenuAttributes m(calc, context, object);
    m.access(DD_ACCESS_0)
        .label("Device Status  |de|Gerätezustand  |fr|Etat de l'appareil  |it|Stato del dispositivo  "
               "|es|Estado del aparato")
        .items();
    // These five pages stand whatever the values. With ident number 0 the window ends after
    // func11, giving six pages. With ident number 1 and measid 32 it holds thirteen.
    m.items({ID_Page_diagnosis_general, ID_Page_diagnosis_phys_block, ID_Page_diagnosis_trans1,
             ID_Page_diagnosis_func1, ID_Page_diagnosis_func2});
    if (m.value(ID_phys_ident_number) == 1) m.item(ID_Page_diagnosis_func3);
    if (m.value(ID_phys_ident_number) == 1 && m.value(ID_phys_measid) == 32) {
        // Page 7 is skipped here although the display window lists func7. The list goes from func6
        // straight to func8.
        m.items({ID_Page_diagnosis_func4, ID_Page_diagnosis_func5, ID_Page_diagnosis_func6, ID_Page_diagnosis_func8});
    }
    m.item(ID_Page_diagnosis_func11);
    if (m.value(ID_phys_ident_number) == 1 && m.value(ID_phys_measid) == 32) {
        m.items({ID_Page_diagnosis_func12, ID_Page_diagnosis_func13});
    }
    return m.done();
}

CDDObject* attr_Menu_S_simulation(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CMenuAttributes m(calc, context, object);
    m.access(DD_ACCESS_1).label(kSimulationLabel).items();
    // addSimulationDialogs is also called by the host's simulation menu in host_menus.cpp, so both
    // menus get the same dialog list from this one helper.
    addSimulationDialogs(m);
    return m.done();
}

CDDObject* attr_Menu_S_reset_func(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CMenuAttributes m(calc, context, object);
    m.access(DD_ACCESS_1)
        .label("Totalizer reset  |de|Zähler rücksetzen  |fr|Remise à zéro compteur  |it|Reset contatore  "
               "|es|Reset totalizador")
        .items();
    // Totalizer 11's reset dialog stands unconditionally, like its display page. Dialogs 12 and 13
    // use the same ident-number and measid test as their display and diagnosis pages. With ident
    // number 0 only one reset dialog is offered.
    m.item(ID_OnlineDialog_reset_func11);
    if (m.value(ID_phys_ident_number) == 1 && m.value(ID_phys_measid) == 32) {
        m.items({ID_OnlineDialog_reset_func12, ID_OnlineDialog_reset_func13});
    }
    return m.done();
}
