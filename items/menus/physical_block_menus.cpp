// The physical block's diagnosis pages, its reset and write-locking dialogs,
// and the identification and certificate tabs of the profile view.
#include "catalogue/ItemIds.h"
#include "items/common/DeviceMenuTexts.h"
#include "items/common/Tables.h"
#include "items/menus/Functions.h"
#include "items/menus/menu_texts.h"
#include "items/physical_block/profile_texts.h"

namespace {

// One help text is shared by the PROFIBUS reset dialog and the Master Reset page, so an edit here
// changes both. Language sections follow the same "two blanks, then |xx|" layout as the labels.
constexpr const char* kResetHelp =
    "Commands the field device electronics to reset.  |de|Bewirkt ein Rücksetzen der Feldgeräte-Elektronik.  "
    "|fr|Commande la remise à zéro du système électronique de l'appareil de terrain.  "
    "|it|Genera un reset della parte elettronica degli apparecchi di campo.  "
    "|es|Efectúa un reset de la electrónica del aparato de campo.";

// Every row here uses DD_ACCESS_1 with AccessStep::First. The profile view's identification tabs
// exist twice: the Tab_m_ set qualifies the tag description and installation date, which the
// Tab_s_ set shows plain. Likewise, write locking is qualified on the general diagnosis page but
// plain in its own dialog. The reset dialog lists the ident number dialog before the reset page.
const CMenuRow kMenus[] = {
    {ID_Page_diagnosis_phys_block, DD_ACCESS_1, AccessStep::First,
     kPhysicalBlockLabel, nullptr,
     {ID_phys_blk_object, ID_phys_blk_parent_class, ID_phys_blk_class, ID_phys_blk_dd_reference, ID_phys_blk_dd_rev,
      ID_phys_blk_profile, ID_phys_blk_profile_rev, ID_phys_st_rev, ID_phys_actual_mode}},
    {ID_Page_diagnosis_general, DD_ACCESS_1, AccessStep::First,
     "General  |de|Allgemein  |fr|Général  |it|Generale  |es|General", nullptr,
     {qualified(ID_phys_tag_desc), ID_phys_device_man_id, ID_phys_device_id, ID_phys_device_ser_num,
      ID_phys_software_rev, ID_phys_hardware_rev, ID_phys_install_date, qualified(ID_phys_write_locking),
      ID_phys_diagnosis, ID_phys_actual_error_code}},

    {ID_OnlineDialog_reset, DD_ACCESS_1, AccessStep::First, "PROFIBUS Reset  |de|PROFIBUS Reset", kResetHelp,
     {ID_OnlineDialog_phys_ident_number, ID_Page_reset}},
    {ID_Page_reset, DD_ACCESS_1, AccessStep::First,
     "Master Reset  |de|Rücksetzen  |fr|Remise à zéro  |it|Reset  |es|Reset maestro", kResetHelp,
     {ID_phys_diagnosis, ID_method_phys_factory_reset_params, ID_method_phys_factory_reset_warm,
      ID_method_phys_factory_reset_address}},
    // The hardware switch is shown as the standard view's member.
    {ID_OnlineDialog_write_locking, DD_ACCESS_1, AccessStep::First, kWriteLockingLabel, kWriteLockingHelp,
     {ID_phys_write_locking, member(ID_stdView, "phys_hw_write_protection")}},

    {ID_Tab_s_ident, DD_ACCESS_1, AccessStep::First, kIdentificationLabel, nullptr,
     {ID_Tab_s_ident_opunit, ID_Tab_s_ident_device}},
    {ID_Tab_s_ident_opunit, DD_ACCESS_1, AccessStep::First, kOperationUnitLabel, nullptr,
     {ID_phys_tag_desc, ID_phys_descriptor, ID_phys_message}},
    {ID_Tab_s_ident_device, DD_ACCESS_1, AccessStep::First, kDeviceLabel, nullptr,
     {ID_phys_device_man_id, ID_phys_device_id, ID_phys_device_ser_num, ID_phys_software_rev, ID_phys_hardware_rev,
      ID_phys_blk_profile_rev, ID_phys_st_rev, qualified(ID_phys_ident_number), ID_phys_install_date}},
    {ID_Tab_s_certificates, DD_ACCESS_1, AccessStep::First,
     kCertificatesLabel,
     nullptr, {qualified(ID_phys_device_certification)}},

    {ID_Tab_m_ident, DD_ACCESS_1, AccessStep::First, kIdentificationLabel, nullptr,
     {ID_Tab_m_ident_opunit, ID_Tab_m_ident_device}},
    {ID_Tab_m_ident_opunit, DD_ACCESS_1, AccessStep::First, kOperationUnitLabel, nullptr,
     {qualified(ID_phys_tag_desc), ID_phys_descriptor, ID_phys_message}},
    {ID_Tab_m_ident_device, DD_ACCESS_1, AccessStep::First, kDeviceLabel, nullptr,
     {ID_phys_device_man_id, ID_phys_device_id, ID_phys_device_ser_num, ID_phys_software_rev, ID_phys_hardware_rev,
      ID_phys_blk_profile_rev, ID_phys_st_rev, qualified(ID_phys_ident_number), qualified(ID_phys_install_date)}},
};

}  // namespace

// Adds each row of kMenus to the tables through registerRows; this file contributes nothing else.
void registerPhysicalBlockDialogRows(CFunctionTables& tables) { registerRows(tables, kMenus); }
