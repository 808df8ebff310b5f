// The online standard view's two roots and its branches of measured values,
// system units and local display. Every page lists the same items whatever
// the device holds; the host offers a channel's page only while the channel
// measures.
#include "catalogue/ItemIds.h"
#include "items/common/Tables.h"
#include "items/menus/Functions.h"
#include "items/menus/menu_texts.h"
#include "items/transducer_block_1/view_texts.h"

namespace {


// Rows take the same form as the other menu tables: ID, DD_ACCESS_0 at AccessStep::Last, label, no
// help, then items. The two roots differ only in their third entry, so a branch added to one root
// must also be added to the other to show in both modes. Every page below the roots is one row
// that serves both. The calculated page lists only trans2 IDs for values taken from both channels,
// and the system-units pages mix plain IDs with standard-view members. Each of the three display
// lines splits into Configuration and Multiplex pages whose item lists run in step, told apart by
// the _add and _info suffixes.
const CMenuRow kMenus[] = {
    // The two roots differ only in their basic-function branch.
    {ID_Tab_s_KV_Std_View_Online, DD_ACCESS_0, AccessStep::Last, kStandardViewLabel, nullptr,
     {ID_Tab_s_KV_T47_Measured_Variables_Online, ID_Tab_s_KV_T47_User_Interface_Online,
      ID_Tab_s_KV_T47_Basic_Function_Online, ID_Tab_s_KV_T47_Supervision_Online,
      ID_Tab_s_KV_T47_Service_Analyse_Online}},
    {ID_Tab_s_KV_Std_View_Online_Profile_Mode, DD_ACCESS_0, AccessStep::Last, kStandardViewLabel, nullptr,
     {ID_Tab_s_KV_T47_Measured_Variables_Online, ID_Tab_s_KV_T47_User_Interface_Online,
      ID_Tab_s_KV_T47_Basic_Function_Online_Profile_Mode, ID_Tab_s_KV_T47_Supervision_Online,
      ID_Tab_s_KV_T47_Service_Analyse_Online}},

    {ID_Tab_s_KV_T47_Measured_Variables_Online, DD_ACCESS_0, AccessStep::Last, kMeasuredVariablesLabel,
     nullptr, {ID_Tab_s_KV_T47_Measuring_Values_Online, ID_Tab_s_KV_T47_System_Units_Online}},
    {ID_Tab_s_KV_T47_Measuring_Values_Online, DD_ACCESS_0, AccessStep::Last, kMeasuringValuesLabel,
     nullptr,
     {ID_Tab_s_KV_T47_Main_Values_CH1_Online, ID_Tab_s_KV_T47_Main_Values_CH2_Online,
      ID_Tab_s_KV_T47_Calc_Main_Values_Online}},
    // The volume flow is shown as the standard view's member, with its texts.
    {ID_Tab_s_KV_T47_Main_Values_CH1_Online, DD_ACCESS_0, AccessStep::Last, kMainValuesCh1Label,
     nullptr,
     {member(ID_stdView, "trans1_volume_flow_value"), ID_trans1_sound_velocity_value, ID_trans1_flow_velocity_value,
      ID_trans1_signalstrength}},
    {ID_Tab_s_KV_T47_Main_Values_CH2_Online, DD_ACCESS_0, AccessStep::Last, kMainValuesCh2Label,
     nullptr,
     {member(ID_stdView, "trans2_volume_flow_value"), ID_trans2_sound_velocity_value, ID_trans2_flow_velocity_value,
      ID_trans2_signalstrength}},
    {ID_Tab_s_KV_T47_Calc_Main_Values_Online, DD_ACCESS_0, AccessStep::Last,
     kCalculatedMainValuesLabel, nullptr,
     {ID_trans2_volume_flow_avg, ID_trans2_volume_flow_sum, ID_trans2_volume_flow_diff, ID_trans2_sound_velocity_avg,
      ID_trans2_flow_velocity_avg}},

    {ID_Tab_s_KV_T47_System_Units_Online, DD_ACCESS_0, AccessStep::Last, kSystemUnitsLabel, nullptr,
     {ID_Tab_s_KV_T47_System_Units_Configuration_Online,
      ID_Tab_s_KV_T47_System_Units_Additional_Configuration_Online}},
    {ID_Tab_s_KV_T47_System_Units_Configuration_Online, DD_ACCESS_0, AccessStep::Last, kConfigurationLabel,
     nullptr, {member(ID_stdView, "trans1_volume_flow_units")}},
    {ID_Tab_s_KV_T47_System_Units_Additional_Configuration_Online, DD_ACCESS_0, AccessStep::Last,
     kAdditionalConfigurationLabel, nullptr,
     {ID_trans1_temp_units, ID_trans1_viscosity_units, member(ID_stdView, "trans1_nominal_size_units"),
      member(ID_stdView, "trans1_sound_velocity_units")}},

    {ID_Tab_s_KV_T47_User_Interface_Online, DD_ACCESS_0, AccessStep::Last, kUserInterfaceLabel, nullptr,
     {ID_Tab_s_KV_T47_Control_Online, ID_Tab_s_KV_T47_Main_Line_Online, ID_Tab_s_KV_T47_Additional_Line_Online,
      ID_Tab_s_KV_T47_Information_Line_Online}},
    {ID_Tab_s_KV_T47_Control_Online, DD_ACCESS_0, AccessStep::Last, kControlLabel, nullptr,
     {ID_Tab_s_KV_T47_Basic_Configuration_Online, ID_Tab_s_KV_T47_Unlocking_Locking_Online,
      ID_Tab_s_KV_T47_Control_Operation_Online}},
    {ID_Tab_s_KV_T47_Main_Line_Online, DD_ACCESS_0, AccessStep::Last, kMainLineLabel, nullptr,
     {ID_Tab_s_KV_T47_Main_Line_Configuration_Online, ID_Tab_s_KV_T47_Main_Line_Multiplex_Online}},
    {ID_Tab_s_KV_T47_Additional_Line_Online, DD_ACCESS_0, AccessStep::Last, kAdditionLineLabel, nullptr,
     {ID_Tab_s_KV_T47_Additional_Line_Configuration_Online, ID_Tab_s_KV_T47_Additional_Line_Multiplex_Online}},
    {ID_Tab_s_KV_T47_Information_Line_Online, DD_ACCESS_0, AccessStep::Last, kInformationLineLabel,
     nullptr,
     {ID_Tab_s_KV_T47_Information_Line_Configuration_Online, ID_Tab_s_KV_T47_Information_Line_Multiplex_Online}},

    {ID_Tab_s_KV_T47_Basic_Configuration_Online, DD_ACCESS_0, AccessStep::Last,
     kBasicConfigurationLabel, nullptr,
     {ID_phys_hmi_language_group, ID_phys_hmi_language, ID_phys_hmi_damping, ID_phys_hmi_lcd_contrast,
      ID_phys_hmi_lcd_backlight, ID_phys_hmi_xline_calc_m_val}},
    {ID_Tab_s_KV_T47_Unlocking_Locking_Online, DD_ACCESS_0, AccessStep::Last, kUnLockingLabel,
     nullptr,
     {ID_local_access_code, ID_local_lock_private_code, qualified(ID_trans1_lock_access_status),
      ID_phys_access_code_counter}},
    // The display test is not available over the bus: the member stands for a placeholder.
    {ID_Tab_s_KV_T47_Control_Operation_Online, DD_ACCESS_0, AccessStep::Last, kOperationLabel, nullptr,
     {member(ID_stdView, "phys_test_display")}},

    // The main line has no display mode; the other two lines have.
    {ID_Tab_s_KV_T47_Main_Line_Configuration_Online, DD_ACCESS_0, AccessStep::Last, kConfigurationLabel,
     nullptr, {ID_phys_hmi_assign_line_1, ID_phys_hmi_100pc_value, ID_phys_hmi_format}},
    {ID_Tab_s_KV_T47_Main_Line_Multiplex_Online, DD_ACCESS_0, AccessStep::Last, kMultiplexLabel, nullptr,
     {ID_phys_hmi_mult_assign_line, ID_phys_hmi_mult_100pc_value, ID_phys_hmi_mult_format}},
    {ID_Tab_s_KV_T47_Additional_Line_Configuration_Online, DD_ACCESS_0, AccessStep::Last, kConfigurationLabel,
     nullptr,
     {ID_phys_hmi_assign_line_add, ID_phys_hmi_100pc_value_add, ID_phys_hmi_format_add,
      ID_phys_hmi_display_mode_add}},
    {ID_Tab_s_KV_T47_Additional_Line_Multiplex_Online, DD_ACCESS_0, AccessStep::Last, kMultiplexLabel, nullptr,
     {ID_phys_hmi_mult_assign_line_add, ID_phys_hmi_mult_100pc_value_add, ID_phys_hmi_mult_format_add,
      ID_phys_hmi_mult_display_mode_add}},
    {ID_Tab_s_KV_T47_Information_Line_Configuration_Online, DD_ACCESS_0, AccessStep::Last, kConfigurationLabel,
     nullptr,
     {ID_phys_hmi_assign_line_info, ID_phys_hmi_100pc_value_info, ID_phys_hmi_format_info,
      ID_phys_hmi_display_mode_info}},
    {ID_Tab_s_KV_T47_Information_Line_Multiplex_Online, DD_ACCESS_0, AccessStep::Last, kMultiplexLabel, nullptr,
     {ID_phys_hmi_mult_assign_line_info, ID_phys_hmi_mult_100pc_value_info, ID_phys_hmi_mult_format_info,
      ID_phys_hmi_mult_display_mode_info}},
};

}  // namespace

// Passes this file's table to registerRows, in the same way the basic-function file registers its
// own. The roots here list ID_Tab_s_KV_T47_Basic_Function_Online and its profile-mode form, whose
// rows come from registerOnlineBasicFunctionRows. They also list the supervision and service
// branches, whose rows are not in this table.
void registerOnlineMeasuredValuesRows(CFunctionTables& tables) { registerRows(tables, kMenus); }
