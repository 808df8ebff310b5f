// Channel 1's views: the page of its main values, the volume-flow display, and
// the two tabs of its flow settings and units.
#include "catalogue/ItemIds.h"
#include "items/common/Tables.h"
#include "items/transducer_block_1/Functions.h"
#include "items/transducer_block_1/view_texts.h"

namespace {

const CMenuRow kMenus[] = {
    {ID_Page_display_trans1, DD_ACCESS_0, AccessStep::First, kMainValuesCh1Label, nullptr,
     {ID_Val_pv_display_trans1, ID_Val_trans1_sound_velocity_value, ID_Val_trans1_flow_velocity_value,
      ID_Val_trans1_signalstrength, ID_trans1_actual_mode, ID_phys_actual_error_code}},

    {ID_Val_pv_display_trans1, DD_ACCESS_1, AccessStep::First, kVolumeFlowDisplayLabel, nullptr,
     {ID_trans1_volume_flow_value}},

    {ID_Tab_m_trans1, DD_ACCESS_1, AccessStep::First, "Flow  |de|Durchfluß  |fr|Débit  |it|Portata  |es|Caudal",
     nullptr,
     {ID_trans1_sensor_correction_factor, ID_trans1_volume_flow_units, qualified(ID_trans1_sound_velocity_units),
      ID_trans1_flow_direction, ID_trans1_low_flow_cutoff, ID_trans1_measurement_mode,
      qualified(ID_trans1_nominal_size), qualified(ID_trans1_nominal_size_units),
      qualified(ID_trans1_volume_flow_lower_limit), qualified(ID_trans1_volume_flow_upper_limit)}},

    // The flow direction is shown as the standard view's member, with that
    // member's description and help.
    {ID_Tab_s_trans1, DD_ACCESS_1, AccessStep::First,
     kFlowCh1TabLabel, nullptr,
     {qualified(ID_trans1_sensor_correction_factor), ID_trans1_volume_flow_units, ID_trans1_sound_velocity_units,
      member(ID_stdView, "trans1_flow_direction"), ID_trans1_low_flow_cutoff, ID_trans1_measurement_mode,
      qualified(ID_trans1_nominal_size), ID_trans1_nominal_size_units, qualified(ID_trans1_volume_flow_lower_limit),
      qualified(ID_trans1_volume_flow_upper_limit)}},
};

}  // namespace

void registerTrans1ViewsRows(CFunctionTables& tables) { registerRows(tables, kMenus); }
