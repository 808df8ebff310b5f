// The standard view's basic function and its PROFIBUS subtree: bus
// configuration, the three totalizer blocks, bus operation and information.
// The GSD selection dialog and the function-block page are no menu's items;
// the host may still ask for them.
#include "catalogue/ItemIds.h"
#include "items/common/DeviceMenuTexts.h"
#include "items/common/Tables.h"
#include "items/menus/Functions.h"
#include "items/menus/menu_texts.h"

namespace {

const CMenuRow kMenus[] = {
    {ID_Tab_s_KV_T47_Basic_Function, DD_ACCESS_1, AccessStep::First, kBasicFunctionLabel, nullptr,
     {ID_Tab_s_KV_T47_Basic_Function_Profibus, ID_Tab_s_KV_T47_Basic_Function_Process_Para_CH1,
      ID_Tab_s_KV_T47_Basic_Function_Process_Para_CH2, ID_Tab_s_KV_T47_Basic_Function_System_Para_CH1,
      ID_Tab_s_KV_T47_Basic_Function_System_Para_CH2, ID_Tab_s_KV_T47_Basic_Function_Sensor_Data_CH1,
      ID_Tab_s_KV_T47_Basic_Function_Sensor_Data_CH2}},

    {ID_Tab_s_KV_T47_Basic_Function_Profibus, DD_ACCESS_1, AccessStep::First, kProfibusLabel, nullptr,
     {ID_Tab_s_KV_T47_Basic_Function_Profibus_Configuration, ID_Tab_s_KV_T47_Basic_Function_Profibus_Totalizer,
      ID_Tab_s_KV_T47_Basic_Function_Profibus_Operation, ID_Tab_s_KV_T47_Basic_Function_Profibus_Information}},

    {ID_Tab_s_KV_T47_Basic_Function_Profibus_Configuration, DD_ACCESS_1, AccessStep::First,
     kConfigurationLabel, nullptr,
     {member(ID_stdView, "phys_tag_desc"), ID_phys_dev_bus_addr, ID_phys_hw_write_protection}},

    // The German text is the English one.
    {ID_Dialog_phys_ident_number, DD_ACCESS_1, AccessStep::First, kSelectionGsdLabel, nullptr,
     {member(ID_stdView, "phys_ident_number")}},

    // Both items come from the reference collection, not the standard view.
    {ID_Tab_s_KV_T47_Basic_Function_Profibus_Functionblocks, DD_ACCESS_1, AccessStep::First,
     "Function blocks  |de|Funktionsblöcke", nullptr,
     {member(ID_refDialog, "trans1_profibus_block_selection"), member(ID_refDialog, "trans1_profibus_out_value")}},

    {ID_Tab_s_KV_T47_Basic_Function_Profibus_Totalizer, DD_ACCESS_1, AccessStep::First, kTotalizerLabel,
     nullptr,
     {qualified(ID_phys_cycle_calc_tot), ID_Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Block1,
      ID_Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Block2, ID_Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Block3}},

    // Each totalizer page: the total with its overflow, channel and unit,
    // then set, preset and mode as the standard view's members, with their
    // texts. The view holds the second and third totalizers' members only
    // on the two-channel model with its manufacturer ident number; without
    // them those pages show the block's own four variables.
    {ID_Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Block1, DD_ACCESS_1, AccessStep::First,
     kTotalizer1Label, nullptr,
     {ID_func11_TOT_total_value, qualified(ID_func11_TOT_overflow), ID_func11_TOT_channel, ID_func11_TOT_unit_tot,
      qualified(member(ID_stdView, "func11_TOT_set_tot")), member(ID_stdView, "func11_TOT_preset_tot"),
      member(ID_stdView, "func11_TOT_mode_tot")}},

    {ID_Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Block2, DD_ACCESS_1, AccessStep::First,
     kTotalizer2Label, nullptr,
     {ID_func12_TOT_total_value, qualified(ID_func12_TOT_overflow), ID_func12_TOT_channel, ID_func12_TOT_unit_tot,
      qualified(member(ID_stdView, "func12_TOT_set_tot")), member(ID_stdView, "func12_TOT_preset_tot"),
      member(ID_stdView, "func12_TOT_mode_tot")}},

    {ID_Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Block3, DD_ACCESS_1, AccessStep::First,
     kTotalizer3Label, nullptr,
     {ID_func13_TOT_total_value, qualified(ID_func13_TOT_overflow), ID_func13_TOT_channel, ID_func13_TOT_unit_tot,
      qualified(member(ID_stdView, "func13_TOT_set_tot")), member(ID_stdView, "func13_TOT_preset_tot"),
      member(ID_stdView, "func13_TOT_mode_tot")}},

    {ID_Tab_s_KV_T47_Basic_Function_Profibus_Operation, DD_ACCESS_1, AccessStep::First, kOperationLabel,
     nullptr, {qualified(ID_phys_ident_number), ID_SetUnitToBusOffline}},

    {ID_Tab_s_KV_T47_Basic_Function_Profibus_Information, DD_ACCESS_1, AccessStep::First,
     kInformationLabel, nullptr,
     {member(ID_stdView, "phys_blk_profile_rev"), ID_trans1_profibus_actual_baudrate, ID_trans1_profibus_device_id,
      ID_trans1_profibus_check_config}},
};

}  // namespace

void registerStandardViewBasicFunctionRows(CFunctionTables& tables) { registerRows(tables, kMenus); }
