// The standard view's user interface: the display's control group and one
// group per display line (main, additional, information), each with its
// configuration and multiplex pages.
#include "catalogue/ItemIds.h"
#include "items/common/Tables.h"
#include "items/menus/Functions.h"
#include "items/menus/menu_texts.h"

namespace {

// The line pages are told apart only by their place in the tree.

const CMenuRow kMenus[] = {
    {ID_Tab_s_KV_T47_User_Interface, DD_ACCESS_1, AccessStep::First, kUserInterfaceLabel, nullptr,
     {ID_Tab_s_KV_T47_Control, ID_Tab_s_KV_T47_Main_Line, ID_Tab_s_KV_T47_Additional_Line,
      ID_Tab_s_KV_T47_Information_Line}},

    {ID_Tab_s_KV_T47_Control, DD_ACCESS_1, AccessStep::First, kControlLabel, nullptr,
     {ID_Tab_s_KV_T47_Basic_Configuration, ID_Tab_s_KV_T47_Unlocking_Locking, ID_Tab_s_KV_T47_Control_Operation}},

    {ID_Tab_s_KV_T47_Main_Line, DD_ACCESS_1, AccessStep::First, kMainLineLabel, nullptr,
     {ID_Tab_s_KV_T47_Main_Line_Configuration, ID_Tab_s_KV_T47_Main_Line_Multiplex}},

    {ID_Tab_s_KV_T47_Additional_Line, DD_ACCESS_1, AccessStep::First, kAdditionLineLabel, nullptr,
     {ID_Tab_s_KV_T47_Additional_Line_Configuration, ID_Tab_s_KV_T47_Additional_Line_Multiplex}},

    {ID_Tab_s_KV_T47_Information_Line, DD_ACCESS_1, AccessStep::First, kInformationLineLabel, nullptr,
     {ID_Tab_s_KV_T47_Information_Line_Configuration, ID_Tab_s_KV_T47_Information_Line_Multiplex}},

    {ID_Tab_s_KV_T47_Basic_Configuration, DD_ACCESS_1, AccessStep::First, kBasicConfigurationLabel,
     nullptr,
     {ID_phys_hmi_language_group, ID_phys_hmi_language, ID_phys_hmi_damping, ID_phys_hmi_lcd_contrast,
      ID_phys_hmi_lcd_backlight, ID_phys_hmi_xline_calc_m_val}},

    {ID_Tab_s_KV_T47_Unlocking_Locking, DD_ACCESS_1, AccessStep::First, kUnLockingLabel, nullptr,
     {ID_local_access_code, ID_local_lock_private_code, qualified(ID_trans1_lock_access_status),
      ID_phys_access_code_counter}},

    // The display test is not offered over the bus: the view's member stands
    // for a placeholder that says so.
    {ID_Tab_s_KV_T47_Control_Operation, DD_ACCESS_1, AccessStep::First, kOperationLabel, nullptr,
     {member(ID_stdView, "phys_test_display")}},

    // The main line has no display mode; the others end with theirs.
    {ID_Tab_s_KV_T47_Main_Line_Configuration, DD_ACCESS_1, AccessStep::First, kConfigurationLabel, nullptr,
     {ID_phys_hmi_assign_line_1, ID_phys_hmi_100pc_value, ID_phys_hmi_format}},

    {ID_Tab_s_KV_T47_Main_Line_Multiplex, DD_ACCESS_1, AccessStep::First, kMultiplexLabel, nullptr,
     {ID_phys_hmi_mult_assign_line, ID_phys_hmi_mult_100pc_value, ID_phys_hmi_mult_format}},

    {ID_Tab_s_KV_T47_Additional_Line_Configuration, DD_ACCESS_1, AccessStep::First, kConfigurationLabel, nullptr,
     {ID_phys_hmi_assign_line_add, ID_phys_hmi_100pc_value_add, ID_phys_hmi_format_add,
      ID_phys_hmi_display_mode_add}},

    {ID_Tab_s_KV_T47_Additional_Line_Multiplex, DD_ACCESS_1, AccessStep::First, kMultiplexLabel, nullptr,
     {ID_phys_hmi_mult_assign_line_add, ID_phys_hmi_mult_100pc_value_add, ID_phys_hmi_mult_format_add,
      ID_phys_hmi_mult_display_mode_add}},

    {ID_Tab_s_KV_T47_Information_Line_Configuration, DD_ACCESS_1, AccessStep::First, kConfigurationLabel, nullptr,
     {ID_phys_hmi_assign_line_info, ID_phys_hmi_100pc_value_info, ID_phys_hmi_format_info,
      ID_phys_hmi_display_mode_info}},

    {ID_Tab_s_KV_T47_Information_Line_Multiplex, DD_ACCESS_1, AccessStep::First, kMultiplexLabel, nullptr,
     {ID_phys_hmi_mult_assign_line_info, ID_phys_hmi_mult_100pc_value_info, ID_phys_hmi_mult_format_info,
      ID_phys_hmi_mult_display_mode_info}},
};

}  // namespace

void registerStandardViewInterfaceRows(CFunctionTables& tables) { registerRows(tables, kMenus); }
