// Channel 2's value displays, the page of the values calculated from both
// channels, and channel 2's zero-point dialog.
#include "catalogue/ItemIds.h"
#include "items/common/DeviceMenuTexts.h"
#include "items/common/Tables.h"
#include "items/menus/Functions.h"
#include "items/menus/dialog_texts.h"
#include "items/menus/menu_texts.h"
#include "items/transducer_block_1/status_tables.h"

namespace {

// The three single-value displays and the five displays of calculated values each wrap one
// variable under DD_ACCESS_1, while the page that groups the five is DD_ACCESS_0 and lists them as
// volume flow average, sum and difference, then sound and flow velocity averages. The zero-point
// dialog is the one the adjustment branch's zero-point menu names for channel 2; it shows the
// stored zero point, qualified, ahead of the zero-point adjustment variable.
const CMenuRow kMenus[] = {
    {ID_Val_trans2_sound_velocity_value, DD_ACCESS_1, AccessStep::First, kSoundVelocityLabel, nullptr,
     {ID_trans2_sound_velocity_value}},
    {ID_Val_trans2_flow_velocity_value, DD_ACCESS_1, AccessStep::First, kFlowVelocityLabel, nullptr,
     {ID_trans2_flow_velocity_value}},
    {ID_Val_trans2_signalstrength, DD_ACCESS_1, AccessStep::First,
     kSignalStrengthLabel, nullptr,
     {ID_trans2_signalstrength}},

    {ID_Page_display_calc_trans2, DD_ACCESS_0, AccessStep::First, kCalculatedMainValuesLabel,
     nullptr,
     {ID_Val_trans2_volume_flow_avg, ID_Val_trans2_volume_flow_sum, ID_Val_trans2_volume_flow_diff,
      ID_Val_trans2_sound_velocity_avg, ID_Val_trans2_flow_velocity_avg}},
    {ID_Val_trans2_volume_flow_avg, DD_ACCESS_1, AccessStep::First,
     "Volume flow average  |de|Mittlerer Volumenfluss  |fr|Volume flow average  |it|Portata volumetrica media",
     nullptr, {ID_trans2_volume_flow_avg}},
    {ID_Val_trans2_volume_flow_sum, DD_ACCESS_1, AccessStep::First,
     kVolumeFlowSumLabel, nullptr,
     {ID_trans2_volume_flow_sum}},
    {ID_Val_trans2_volume_flow_diff, DD_ACCESS_1, AccessStep::First,
     "Volume flow difference  |de|Differenz Volumenfluss  |fr|Volume flow difference  |it|Diff. portata volumetrica",
     nullptr, {ID_trans2_volume_flow_diff}},
    {ID_Val_trans2_sound_velocity_avg, DD_ACCESS_1, AccessStep::First,
     "Sound velocity average  |de|Mittlere Schallgeschwindigkeit  |fr|Vitesse moyen. son  |it|Velocita suono media",
     nullptr, {ID_trans2_sound_velocity_avg}},
    {ID_Val_trans2_flow_velocity_avg, DD_ACCESS_1, AccessStep::First,
     kFlowVelocityAverageLabel,
     nullptr, {ID_trans2_flow_velocity_avg}},

    {ID_OnlineDialog_zero_point_adjust_trans2, DD_ACCESS_0, AccessStep::First, kAdjustLabel, nullptr,
     {qualified(ID_trans2_sensor_zero_point), ID_trans2_zero_point_adjust}},
};

}  // namespace

// Adds all rows of kMenus to the tables through registerRows, as the other menu files do for
// theirs.
void registerChannel2DisplayRows(CFunctionTables& tables) { registerRows(tables, kMenus); }
