// The online display pages of the channels and function blocks, the
// volume-flow display group and the offline profile tabs: fixed content,
// whatever the device's values.
#include "catalogue/ItemIds.h"
#include "items/common/DeviceMenuTexts.h"
#include "items/common/Tables.h"
#include "items/menus/Functions.h"
#include "items/menus/menu_texts.h"
#include "items/transducer_block_1/view_texts.h"

namespace {

// Three blanks before the first bar, and Spanish tagged "sp", as the device has it.

const CMenuRow kMenus[] = {
    // Channel and value pages.
    {ID_Page_display_trans1_online, DD_ACCESS_0, AccessStep::First, kMainValuesCh1Label, nullptr,
     {ID_trans1_volume_flow_value, ID_trans1_sound_velocity_value, ID_trans1_flow_velocity_value,
      ID_trans1_signalstrength, ID_phys_actual_error_code}},
    {ID_Page_display_trans2_online, DD_ACCESS_0, AccessStep::First, kMainValuesCh2Label, nullptr,
     {ID_trans2_volume_flow_value, ID_trans2_sound_velocity_value, ID_trans2_flow_velocity_value,
      ID_trans2_signalstrength, ID_phys_actual_error_code}},
    {ID_Page_display_calc_trans2_online, DD_ACCESS_0, AccessStep::First,
     kCalculatedMainValuesLabel, nullptr,
     {ID_trans2_volume_flow_avg, ID_trans2_volume_flow_sum, ID_trans2_volume_flow_diff, ID_trans2_sound_velocity_avg,
      ID_trans2_flow_velocity_avg}},
    {ID_Page_display_ao_online, DD_ACCESS_0, AccessStep::First,
     kAoDisplayValueLabel, nullptr,
     {qualified(ID_trans1_profibus_block_selection), ID_trans1_profibus_out_value,
      ID_trans1_profibus_out_value_status_quality, ID_trans1_profibus_out_value_status_limit}},

    // Function-block pages: the OUT value, the mode, the OUT status, the
    // channel and, for the analog inputs, the simulation switch.
    {ID_Page_display_func1_online, DD_ACCESS_0, AccessStep::Last,
     "Volume flow CH1  |de|Volumenfluss K1  |fr|Débit volumétrique CH1  |it|Portata volumetrica CH1", nullptr,
     {ID_func1_AI_out_value, ID_func1_AI_actual_mode, qualified(ID_func1_AI_out_status_quality),
      qualified(ID_func1_AI_out_status_limit), qualified(ID_func1_AI_channel),
      qualified(ID_func1_AI_simulation_enabled)}},
    {ID_Page_display_func2_online, DD_ACCESS_0, AccessStep::Last,
     "Sound velocity CH1  |de|Schallgeschwindigkeit K1  |fr|Sound velocity CH1  |it|Velocita suono CH1", nullptr,
     {ID_func2_AI_out_value, ID_func2_AI_actual_mode, qualified(ID_func2_AI_out_status_quality),
      qualified(ID_func2_AI_out_status_limit), qualified(ID_func2_AI_channel),
      qualified(ID_func2_AI_simulation_enabled)}},
    {ID_Page_display_func3_online, DD_ACCESS_0, AccessStep::Last,
     "Flow velocity CH1  |de|Durchflussgeschwindigkeit K1  |fr|Vitesse ecoul. CH1  |it|Velocita flus. CH1", nullptr,
     {ID_func3_AI_out_value, ID_func3_AI_actual_mode, qualified(ID_func3_AI_out_status_quality),
      qualified(ID_func3_AI_out_status_limit), qualified(ID_func3_AI_channel),
      qualified(ID_func3_AI_simulation_enabled)}},
    {ID_Page_display_func4_online, DD_ACCESS_0, AccessStep::Last,
     "Volume flow CH2  |de|Volumenfluss K2  |fr|Débit volumétrique CH2  |it|Portata volumetrica CH2", nullptr,
     {ID_func4_AI_out_value, ID_func4_AI_actual_mode, qualified(ID_func4_AI_out_status_quality),
      qualified(ID_func4_AI_out_status_limit), qualified(ID_func4_AI_channel),
      qualified(ID_func4_AI_simulation_enabled)}},
    {ID_Page_display_func5_online, DD_ACCESS_0, AccessStep::Last,
     "Sound velocity CH2  |de|Schallgeschwindigkeit K2  |fr|Sound velocity CH2  |it|Velocita suono CH2", nullptr,
     {ID_func5_AI_out_value, ID_func5_AI_actual_mode, qualified(ID_func5_AI_out_status_quality),
      qualified(ID_func5_AI_out_status_limit), qualified(ID_func5_AI_channel),
      qualified(ID_func5_AI_simulation_enabled)}},
    {ID_Page_display_func6_online, DD_ACCESS_0, AccessStep::Last,
     "Flow velocity CH2  |de|Durchflussgeschwindigkeit K2  |fr|Vitesse ecoul. CH2  |it|Velocita flus. CH2", nullptr,
     {ID_func6_AI_out_value, ID_func6_AI_actual_mode, qualified(ID_func6_AI_out_status_quality),
      qualified(ID_func6_AI_out_status_limit), qualified(ID_func6_AI_channel),
      qualified(ID_func6_AI_simulation_enabled)}},
    {ID_Page_display_func7_online, DD_ACCESS_0, AccessStep::Last,
     "Volume flow AVG  |de|Volumenfluss AVG  |fr|Débit volumétrique AVG  |it|Portata volumetrica AVG", nullptr,
     {ID_func7_AI_out_value, ID_func7_AI_actual_mode, qualified(ID_func7_AI_out_status_quality),
      qualified(ID_func7_AI_out_status_limit), qualified(ID_func7_AI_channel),
      qualified(ID_func7_AI_simulation_enabled)}},
    {ID_Page_display_func8_online, DD_ACCESS_0, AccessStep::Last,
     "Sound velocity AVG  |de|Schallgeschwindigkeit AVG  |fr|Sound velocity AVG  |it|Velocita suono AVG", nullptr,
     {ID_func8_AI_out_value, ID_func8_AI_actual_mode, qualified(ID_func8_AI_out_status_quality),
      qualified(ID_func8_AI_out_status_limit), qualified(ID_func8_AI_channel),
      qualified(ID_func8_AI_simulation_enabled)}},
    {ID_Page_display_func11_online, DD_ACCESS_0, AccessStep::Last, kTotalizer1Label, nullptr,
     {ID_func11_TOT_total_value, ID_func11_TOT_actual_mode, qualified(ID_func11_TOT_total_status_quality),
      qualified(ID_func11_TOT_total_status_limit), qualified(ID_func11_TOT_channel)}},
    {ID_Page_display_func12_online, DD_ACCESS_0, AccessStep::Last, kTotalizer2Label, nullptr,
     {ID_func12_TOT_total_value, ID_func12_TOT_actual_mode, qualified(ID_func12_TOT_total_status_quality),
      qualified(ID_func12_TOT_total_status_limit), qualified(ID_func12_TOT_channel)}},
    {ID_Page_display_func13_online, DD_ACCESS_0, AccessStep::Last, kTotalizer3Label, nullptr,
     {ID_func13_TOT_total_value, ID_func13_TOT_actual_mode, qualified(ID_func13_TOT_total_status_quality),
      qualified(ID_func13_TOT_total_status_limit), qualified(ID_func13_TOT_channel)}},

    {ID_Group_display_volume_flow, DD_ACCESS_1, AccessStep::First, kVolumeFlowDisplayLabel, nullptr,
     {ID_trans1_volume_flow_status_quality, ID_trans1_volume_flow_status_limit}},

    // Profile tabs; the maintenance tab has no certificates.
    {ID_Tab_s_PA_Profil, DD_ACCESS_1, AccessStep::First, kUltrasonicFlowmeterLabel, nullptr,
     {ID_Tab_s_ident, ID_Tab_s_input, ID_Tab_s_output, ID_Tab_s_certificates}},
    {ID_Tab_m_PA_Profil, DD_ACCESS_1, AccessStep::First, kUltrasonicFlowmeterLabel, nullptr,
     {ID_Tab_m_ident, ID_Tab_m_input, ID_Tab_m_output}},
    {ID_Tab_m_certificates, DD_ACCESS_1, AccessStep::AfterLabel, nullptr, nullptr, {}},
};

}  // namespace

// Hands the fixed page table to registerRows. Its content never depends on device values, so no
// attr_ function is needed for these pages. The function-block pages use AccessStep::Last, while
// the channel, AO, group and tab rows use First; the certificates tab row uses AfterLabel with no
// label and no entries. Entries wrapped in qualified() are marked that way in each function-block
// page, but the OUT value and the actual mode are always bare. Adding a page here does not list it
// in any menu: the menu functions in host_menus.cpp and device_menus.cpp choose which pages
// appear.
void registerDisplayPagesRows(CFunctionTables& tables) { registerRows(tables, kMenus); }
