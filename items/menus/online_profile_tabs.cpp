// The upper levels of the online profile tree: its two roots (the one for the
// manufacturer-specific ident number lists every function block, the one for
// the profile ident number only those the profile knows), identification,
// the two flow inputs, the outputs and the certificates.
#include "catalogue/ItemIds.h"
#include "items/common/BlockMenuTexts.h"
#include "items/common/Tables.h"
#include "items/menus/Functions.h"
#include "items/menus/menu_texts.h"
#include "items/transducer_block_1/view_texts.h"

namespace {

// Three blanks before the first language tag.

// Every tab puts its label, its items and then its access; none has a help.
const CMenuRow kMenus[] = {
    {ID_Tab_s_PA_Profil_Online, DD_ACCESS_0, AccessStep::Last, kUltrasonicFlowmeterLabel, nullptr,
     {ID_Tab_s_ident_Online, ID_Tab_s_input_Online, ID_Tab_s_output_Online, ID_Tab_s_certificates_Online}},

    {ID_Tab_s_PA_Profil_Online_Profile_Mode, DD_ACCESS_0, AccessStep::Last, kUltrasonicFlowmeterLabel, nullptr,
     {ID_Tab_s_ident_Online, ID_Tab_s_input_Online, ID_Tab_s_output_Online_Profile_Mode,
      ID_Tab_s_certificates_Online}},

    {ID_Tab_s_ident_Online, DD_ACCESS_0, AccessStep::Last,
     kIdentificationLabel, nullptr,
     {ID_Tab_s_ident_opunit_Online, ID_Tab_s_ident_device_Online}},

    {ID_Tab_s_ident_opunit_Online, DD_ACCESS_0, AccessStep::Last,
     kOperationUnitLabel, nullptr,
     {ID_phys_tag_desc, ID_phys_descriptor, ID_phys_message}},

    {ID_Tab_s_ident_device_Online, DD_ACCESS_0, AccessStep::Last,
     kDeviceLabel, nullptr,
     {ID_phys_device_man_id, ID_phys_device_id, ID_phys_device_ser_num, ID_phys_software_rev, ID_phys_hardware_rev,
      ID_phys_blk_profile_rev, ID_phys_st_rev, qualified(ID_phys_ident_number), ID_phys_install_date}},

    {ID_Tab_s_input_Online, DD_ACCESS_0, AccessStep::Last, kInputLabel, nullptr,
     {ID_Tab_s_trans1_Online, ID_Tab_s_trans2_Online}},

    // The flow direction is shown as the standard view's member, with that
    // member's description and help. Channel 2's tab shows channel 1's unit
    // variables.
    {ID_Tab_s_trans1_Online, DD_ACCESS_0, AccessStep::Last,
     kFlowCh1TabLabel, nullptr,
     {qualified(ID_trans1_sensor_correction_factor), ID_trans1_volume_flow_units, ID_trans1_sound_velocity_units,
      member(ID_stdView, "trans1_flow_direction"), ID_trans1_low_flow_cutoff, ID_trans1_measurement_mode,
      qualified(ID_trans1_nominal_size), ID_trans1_nominal_size_units, qualified(ID_trans1_volume_flow_lower_limit),
      qualified(ID_trans1_volume_flow_upper_limit)}},

    {ID_Tab_s_trans2_Online, DD_ACCESS_0, AccessStep::Last,
     kFlowCh2TabLabel, nullptr,
     {qualified(ID_trans2_sensor_correction_factor), ID_trans1_volume_flow_units, ID_trans1_sound_velocity_units,
      member(ID_stdView, "trans2_flow_direction"), ID_trans2_low_flow_cutoff, ID_trans2_measurement_mode,
      qualified(ID_trans2_nominal_size), ID_trans1_nominal_size_units, qualified(ID_trans2_volume_flow_lower_limit),
      qualified(ID_trans2_volume_flow_upper_limit)}},

    {ID_Tab_s_output_Online, DD_ACCESS_0, AccessStep::Last, kOutputLabel, nullptr,
     {ID_Tab_s_func1_Online, ID_Tab_s_func2_Online, ID_Tab_s_func3_Online, ID_Tab_s_func4_Online,
      ID_Tab_s_func5_Online, ID_Tab_s_func6_Online, ID_Tab_s_func7_Online, ID_Tab_s_func8_Online,
      ID_Tab_s_func11_Online, ID_Tab_s_func12_Online, ID_Tab_s_func13_Online}},

    {ID_Tab_s_output_Online_Profile_Mode, DD_ACCESS_0, AccessStep::Last, kOutputLabel, nullptr,
     {ID_Tab_s_func1_Online, ID_Tab_s_func2_Online, ID_Tab_s_func11_Online}},

    {ID_Tab_s_certificates_Online, DD_ACCESS_0, AccessStep::Last,
     kCertificatesLabel,
     nullptr, {qualified(ID_phys_device_certification)}},
};

}  // namespace

void registerOnlineProfileTabRows(CFunctionTables& tables) { registerRows(tables, kMenus); }
