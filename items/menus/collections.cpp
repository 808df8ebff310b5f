// The two collections of the menu tree: the reference dialog, whose members
// point the user to the device menu that holds a function, and the standard
// view. Channel 2 and the extra totalizers exist only on the two-channel
// model, so their members are added only while the device says so; each test
// asks the host anew.
#include "catalogue/ItemIds.h"
#include "items/common/DeviceMenuTexts.h"
#include "items/common/Structures.h"
#include "items/menus/Functions.h"
#include "items/menus/menu_texts.h"
#include "items/transducer_block_1/view_texts.h"

namespace {

// Descriptions that several members carry.
constexpr const char* kZeroPointAdjust =
    "Zeropoint adjust  |de|Nullpunktabgleich  |fr|Ajustement zero  |it|Corr. static. zero";
constexpr const char* kFlowDirection = "Installation direction sensor  |de|Einbaurichtung Aufnehmer";
// Three blanks before the first bar, as the device has it.
constexpr const char* kVolumeFlowUnits =
    "Unit volume flow   |de|Einheit Volumenfluss  |fr|Unité débit volumétrique  |it|Unità portata volumetrica";
constexpr const char* kNominalSizeUnits = "Unit length  |de|Einheit Länge  |fr|Unité Longeur  |it|Unità lunghezza";
constexpr const char* kLowFlowCutoff =
    "On value low flow cut off  |de|Einpkt. Schleichm.  |fr|Valeur on débit fuite  |it|Valore ecc. t.b.por.";
constexpr const char* kPresetTotalizer = "Preset Totalizer  |de|Preset Totalizer";
constexpr const char* kTotalizerMode = "Totalizer Mode  |de|Zählermodus";
constexpr const char* kSetTotalizer = "Set Totalizer  |de|Set Totalizer";

}  // namespace

// Several members share one reference variable: the member's name says which
// function the user looks for, the reference where to find it.
CDDObject* attr_refDialog(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CCollectionAttributes c(calc, context, object);
    c.begin()
        .member("phys_ident_number", ID_refer_ident_number, kSelectionGsdLabel)
        .member("phys_set_unit_to_bus", ID_refer_set_unit_to_bus, kSetUnitToBusLabel)
        .member("phys_troubleshooting", ID_refer_troubleshooting, kTroubleshootingLabel)
        .member("trans1_lock_access_code", ID_refer_lock_access,
                kAccessCodeLabel)
        .member("trans1_lock_private_code", ID_refer_lock_access,
                kDefinePrivateCodeLabel)
        .member("trans1_lock_access_status", ID_refer_lock_access,
                kStatusAccessLabel)
        .member("trans1_profibus_block_selection", ID_refer_measured_value,
                kBlockSelectionLabel)
        .member("trans1_profibus_out_value", ID_refer_measured_value,
                kAoDisplayValueLabel)
        .member("trans1_system_reset", ID_refer_system_reset,
                kSystemResetLabel)
        .member("trans1_zero_point_adjust", ID_refer_zero_point_adjust, kZeroPointAdjust)
        .member("trans1_sim_measurand", ID_refer_sim, kSimulationMeasurandLabel)
        .member("trans1_sim_value", ID_refer_sim, kSimulationMeasurandValueLabel)
        .member("trans1_sim_fsafe_mode", ID_refer_sim, kSimulationFailSafeModeLabel);
    if (c.value(ID_phys_measid) == 32) {
        c.member("trans2_zero_point_adjust", ID_refer_zero_point_adjust, kZeroPointAdjust)
            .member("trans2_sim_measurand", ID_refer_sim, kSimulationMeasurandLabel)
            .member("trans2_sim_value", ID_refer_sim, kSimulationMeasurandValueLabel)
            .member("trans2_sim_fsafe_mode", ID_refer_sim, kSimulationFailSafeModeLabel);
    }
    return c.done();
}

// Functions the device does not offer over PROFIBUS stand for the placeholder
// variable. The first totalizer's members come in the order preset, mode,
// set; the other two totalizers' in the order set, preset, mode.
CDDObject* attr_stdView(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CCollectionAttributes c(calc, context, object);
    c.begin()
        .member("phys_blk_profile_rev", ID_phys_blk_profile_rev,
                "Profile version  |de|Profil Version  |fr|Profil version  |it|Versione profilo")
        .member("phys_tag_desc", ID_phys_tag_desc, "Tag name  |de|Messstellenbezeichnung  |fr|Nom repere  |it|Nome TAG")
        .member("phys_device_ser_num", ID_phys_device_ser_num,
                "Serial Number  |de|Seriennummer  |fr|Numéro de série  |it|Numero di serie")
        .member("phys_descriptor", ID_phys_descriptor,
                "Tag description  |de|Messstellenbeschreibung  |fr|Repere description  |it|TAG descrizione")
        .member("phys_hw_write_protection", ID_phys_hw_write_protection,
                "Write protect  |de|Schreibschutz  |fr|Protection en écriture matérielle  "
                "|sp|Protección contra escritura de hardware  |it|Protezione scrittura hardware")
        .member("phys_ident_number", ID_phys_ident_number, kSelectionGsdLabel)
        .member("phys_test_display", ID_std_Not_implemented, "Test display  |de|Test Anzeige")
        .member("trans1_flow_direction", ID_trans1_flow_direction, kFlowDirection)
        .member("trans1_volume_flow_value", ID_trans1_volume_flow_value, kVolumeFlowDisplayLabel)
        .member("trans1_volume_flow_units", ID_trans1_volume_flow_units, kVolumeFlowUnits)
        .member("trans1_nominal_size_units", ID_trans1_nominal_size_units, kNominalSizeUnits)
        .member("trans1_sound_velocity_units", ID_trans1_sound_velocity_units,
                "Unit velocity  |de|Einheit Geschwindigkeit  |fr|Unité Vitesse  |it|Unità velocita")
        .member("trans1_low_flow_cutoff", ID_trans1_low_flow_cutoff, kLowFlowCutoff)
        .member("trans1_zero_point_adjust", ID_trans1_zero_point_adjust, kZeroPointAdjust)
        .member("func11_TOT_preset_tot", ID_func11_TOT_preset_tot, kPresetTotalizer)
        .member("func11_TOT_mode_tot", ID_func11_TOT_mode_tot, kTotalizerMode)
        .member("func11_TOT_set_tot", ID_func11_TOT_set_tot, kSetTotalizer)
        .member("info_Q_Pack", ID_std_Not_implemented, "Q-Pack data  |de|Q-Pack Daten");
    if (c.value(ID_phys_measid) == 32) {
        c.member("trans2_flow_direction", ID_trans2_flow_direction, kFlowDirection)
            .member("trans2_volume_flow_value", ID_trans2_volume_flow_value, kVolumeFlowDisplayLabel)
            .member("trans2_volume_flow_units", ID_trans2_volume_flow_units, kVolumeFlowUnits)
            .member("trans2_nominal_size_units", ID_trans2_nominal_size_units, kNominalSizeUnits)
            .member("trans2_low_flow_cutoff", ID_trans2_low_flow_cutoff, kLowFlowCutoff)
            .member("trans2_zero_point_adjust", ID_trans2_zero_point_adjust, kZeroPointAdjust);
    }
    if (c.value(ID_phys_ident_number) == 1 && c.value(ID_phys_measid) == 32) {
        c.member("func12_TOT_set_tot", ID_func12_TOT_set_tot, kSetTotalizer)
            .member("func12_TOT_preset_tot", ID_func12_TOT_preset_tot, kPresetTotalizer)
            .member("func12_TOT_mode_tot", ID_func12_TOT_mode_tot, kTotalizerMode)
            .member("func13_TOT_set_tot", ID_func13_TOT_set_tot, kSetTotalizer)
            .member("func13_TOT_preset_tot", ID_func13_TOT_preset_tot, kPresetTotalizer)
            .member("func13_TOT_mode_tot", ID_func13_TOT_mode_tot, kTotalizerMode);
    }
    return c.done();
}
