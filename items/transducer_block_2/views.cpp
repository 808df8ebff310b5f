// Channel 2's views: the diagnosis page with its block header, the page of its
// main values, the volume-flow display, and the two tabs of its flow settings.
// The tabs show channel 1's unit variables, which are the units channel 2's
// values are shown in.
#include "catalogue/ItemIds.h"
#include "items/common/Tables.h"
#include "items/transducer_block_1/view_texts.h"
#include "items/transducer_block_2/Functions.h"

namespace {


const CMenuRow kMenus[] = {
    {ID_Page_diagnosis_trans2, DD_ACCESS_1, AccessStep::First,
     "Transducer Block 2  |de|Transducer Block 2  |fr|Bloc transducteur 2  |it|Blocco trasduttore 2  "
     "|es|Bloque transductor 2",
     nullptr,
     {ID_trans2_blk_object, ID_trans2_blk_parent_class, ID_trans2_blk_class, ID_trans2_blk_dd_reference,
      ID_trans2_blk_dd_rev, ID_trans2_blk_profile, ID_trans2_blk_profile_rev, ID_trans2_st_rev,
      ID_trans2_actual_mode}},

    {ID_Page_display_trans2, DD_ACCESS_0, AccessStep::First, kMainValuesCh2Label, nullptr,
     {ID_Val_pv_display_trans2, ID_Val_trans2_sound_velocity_value, ID_Val_trans2_flow_velocity_value,
      ID_Val_trans2_signalstrength, ID_trans2_actual_mode, ID_phys_actual_error_code}},

    {ID_Val_pv_display_trans2, DD_ACCESS_1, AccessStep::First, kVolumeFlowDisplayLabel, nullptr,
     {ID_trans2_volume_flow_value}},

    {ID_Tab_m_trans2, DD_ACCESS_1, AccessStep::First, kFlowCh2TabLabel, nullptr,
     {qualified(ID_trans2_sensor_correction_factor), qualified(ID_trans1_volume_flow_units),
      qualified(ID_trans1_sound_velocity_units), ID_trans2_flow_direction, ID_trans2_low_flow_cutoff,
      ID_trans2_measurement_mode, qualified(ID_trans2_nominal_size), qualified(ID_trans1_nominal_size_units),
      qualified(ID_trans2_volume_flow_lower_limit), qualified(ID_trans2_volume_flow_upper_limit)}},

    // The flow direction is shown as the standard view's member, with that
    // member's description and help; while the view does not hold it (a
    // one-channel device), the tab goes without it.
    {ID_Tab_s_trans2, DD_ACCESS_1, AccessStep::First, kFlowCh2TabLabel, nullptr,
     {qualified(ID_trans2_sensor_correction_factor), ID_trans1_volume_flow_units, ID_trans1_sound_velocity_units,
      member(ID_stdView, "trans2_flow_direction"), ID_trans2_low_flow_cutoff, ID_trans2_measurement_mode,
      qualified(ID_trans2_nominal_size), ID_trans1_nominal_size_units, qualified(ID_trans2_volume_flow_lower_limit),
      qualified(ID_trans2_volume_flow_upper_limit)}},
};

}  // namespace

void registerTrans2ViewsRows(CFunctionTables& tables) { registerRows(tables, kMenus); }
