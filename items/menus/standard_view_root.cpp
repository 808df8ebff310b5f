// The standard view's two roots, alike but for their IDs, and its branch of
// measured values and system units. The roots open the same five branches:
// below them the tree is one.
#include "catalogue/ItemIds.h"
#include "items/common/Tables.h"
#include "items/menus/Functions.h"
#include "items/menus/menu_texts.h"
#include "items/transducer_block_1/view_texts.h"

namespace {


const CMenuRow kMenus[] = {
    {ID_Tab_s_KV_Std_View, DD_ACCESS_1, AccessStep::First, kStandardViewLabel, nullptr,
     {ID_Tab_s_KV_T47_Measured_Variables, ID_Tab_s_KV_T47_User_Interface, ID_Tab_s_KV_T47_Basic_Function,
      ID_Tab_s_KV_T47_Supervision, ID_Tab_s_KV_T47_Service_Analyse}},

    {ID_Tab_m_KV_Std_View, DD_ACCESS_1, AccessStep::First, kStandardViewLabel, nullptr,
     {ID_Tab_s_KV_T47_Measured_Variables, ID_Tab_s_KV_T47_User_Interface, ID_Tab_s_KV_T47_Basic_Function,
      ID_Tab_s_KV_T47_Supervision, ID_Tab_s_KV_T47_Service_Analyse}},

    {ID_Tab_s_KV_T47_Measured_Variables, DD_ACCESS_1, AccessStep::First, kMeasuredVariablesLabel, nullptr,
     {ID_Tab_s_KV_T47_Measuring_Values, ID_Tab_s_KV_T47_System_Units}},

    {ID_Tab_s_KV_T47_Measuring_Values, DD_ACCESS_1, AccessStep::First, kMeasuringValuesLabel, nullptr,
     {ID_Tab_s_KV_T47_Main_Values_CH1, ID_Tab_s_KV_T47_Main_Values_CH2, ID_Tab_s_KV_T47_Calc_Main_Values}},

    // The volume flow comes from the standard view, with its description.
    {ID_Tab_s_KV_T47_Main_Values_CH1, DD_ACCESS_1, AccessStep::First, kMainValuesCh1Label, nullptr,
     {member(ID_stdView, "trans1_volume_flow_value"), ID_trans1_sound_velocity_value, ID_trans1_flow_velocity_value,
      ID_trans1_signalstrength}},

    // The view holds channel 2's volume flow only on a two-channel device;
    // without it the page shows the other three values.
    {ID_Tab_s_KV_T47_Main_Values_CH2, DD_ACCESS_1, AccessStep::First, kMainValuesCh2Label, nullptr,
     {member(ID_stdView, "trans2_volume_flow_value"), ID_trans2_sound_velocity_value, ID_trans2_flow_velocity_value,
      ID_trans2_signalstrength}},

    // The values calculated from both channels are kept by channel 2.
    {ID_Tab_s_KV_T47_Calc_Main_Values, DD_ACCESS_1, AccessStep::First, kCalculatedMainValuesLabel,
     nullptr,
     {ID_trans2_volume_flow_avg, ID_trans2_volume_flow_sum, ID_trans2_volume_flow_diff, ID_trans2_sound_velocity_avg,
      ID_trans2_flow_velocity_avg}},

    {ID_Tab_s_KV_T47_System_Units, DD_ACCESS_1, AccessStep::First, kSystemUnitsLabel, nullptr,
     {ID_Tab_s_KV_T47_System_Units_Configuration, ID_Tab_s_KV_T47_System_Units_Additional_Configuration}},

    // The units are channel 1's; channel 2 measures in them too.
    {ID_Tab_s_KV_T47_System_Units_Configuration, DD_ACCESS_1, AccessStep::First, kConfigurationLabel,
     nullptr, {member(ID_stdView, "trans1_volume_flow_units")}},

    {ID_Tab_s_KV_T47_System_Units_Additional_Configuration, DD_ACCESS_1, AccessStep::First,
     kAdditionalConfigurationLabel, nullptr,
     {ID_trans1_temp_units, ID_trans1_viscosity_units, member(ID_stdView, "trans1_nominal_size_units"),
      member(ID_stdView, "trans1_sound_velocity_units")}},
};

}  // namespace

void registerStandardViewRootRows(CFunctionTables& tables) { registerRows(tables, kMenus); }
