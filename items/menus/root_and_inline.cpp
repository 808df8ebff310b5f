// The two roots through which the host enters the device's menu trees, and
// the inline-sensor pipe data of each channel, offline and online.
#include "catalogue/ItemIds.h"
#include "items/common/Tables.h"
#include "items/menus/Functions.h"

namespace {

// The same label on both channels' tabs: the tab sits in its channel's tree.
constexpr const char* kInlineConfigurationLabel = "Inline Configuration  |de|Inline Einstellungen";

// The offline tabs qualify the pipe data; their online twins show it plain.
const CMenuRow kMenus[] = {
    {ID_Tab_s_KV_T47_Basic_Function_Process_Inline_Configuration_CH1, DD_ACCESS_1, AccessStep::First,
     kInlineConfigurationLabel, nullptr,
     {qualified(ID_TB1_INLINE_STANDARD_PIPE), qualified(ID_TB1_INLINE_NOMINAL_DIAMETER),
      qualified(ID_TB1_INLINE_CALF_FACTOR), qualified(ID_TB1_INLINE_ZERO_POINT), qualified(ID_TB1_INLINE_C0),
      qualified(ID_TB1_TB_INLINE_DIAMETER), qualified(ID_TB1_TB_INLINE_WALLTHICKNESS)}},

    {ID_Tab_s_KV_T47_Basic_Function_Process_Inline_Configuration_CH1_Online, DD_ACCESS_1, AccessStep::First,
     kInlineConfigurationLabel, nullptr,
     {ID_TB1_INLINE_STANDARD_PIPE, ID_TB1_INLINE_NOMINAL_DIAMETER, ID_TB1_INLINE_CALF_FACTOR,
      ID_TB1_INLINE_ZERO_POINT, ID_TB1_INLINE_C0, ID_TB1_TB_INLINE_DIAMETER, ID_TB1_TB_INLINE_WALLTHICKNESS}},

    {ID_Tab_s_KV_T47_Basic_Function_Process_Inline_Configuration_CH2, DD_ACCESS_1, AccessStep::First,
     kInlineConfigurationLabel, nullptr,
     {qualified(ID_TB2_INLINE_STANDARD_PIPE), qualified(ID_TB2_INLINE_NOMINAL_DIAMETER),
      qualified(ID_TB2_INLINE_CALF_FACTOR), qualified(ID_TB2_INLINE_ZERO_POINT), qualified(ID_TB2_INLINE_C0),
      qualified(ID_TB2_TB_INLINE_DIAMETER), qualified(ID_TB2_TB_INLINE_WALLTHICKNESS)}},

    {ID_Tab_s_KV_T47_Basic_Function_Process_Inline_Configuration_CH2_Online, DD_ACCESS_1, AccessStep::First,
     kInlineConfigurationLabel, nullptr,
     {ID_TB2_INLINE_STANDARD_PIPE, ID_TB2_INLINE_NOMINAL_DIAMETER, ID_TB2_INLINE_CALF_FACTOR,
      ID_TB2_INLINE_ZERO_POINT, ID_TB2_INLINE_C0, ID_TB2_TB_INLINE_DIAMETER, ID_TB2_TB_INLINE_WALLTHICKNESS}},

    {ID_DTM_offline_root_menu, DD_ACCESS_1, AccessStep::First, "Offline base menu", nullptr,
     {ID_Tab_s_KV_Std_View, ID_Tab_s_PA_Profil}},

    // All four online trees, always: each tree's own validity decides whether
    // the host offers the manufacturer-specific or the profile form.
    {ID_DTM_online_root_menu, DD_ACCESS_0, AccessStep::First, "Online base menu", nullptr,
     {ID_Tab_s_KV_Std_View_Online, ID_Tab_s_PA_Profil_Online, ID_Tab_s_KV_Std_View_Online_Profile_Mode,
      ID_Tab_s_PA_Profil_Online_Profile_Mode}},
};

}  // namespace

void registerRootAndInlineRows(CFunctionTables& tables) { registerRows(tables, kMenus); }
