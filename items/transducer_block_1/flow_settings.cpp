// Channel 1's flow settings: the gain compensation factor, the low-flow
// cut-off, the nominal size and its unit, with their commands and the unit
// relation that gives the pipe and sensor lengths of channel 1 that unit.
#include "catalogue/ItemIds.h"
#include "items/common/Tables.h"
#include "items/transducer_block_1/Functions.h"

namespace {

const char* const kCalibrationFactorHelp =
    "Gain compensation value for the flow sensor, so that flow indication   is accurate as specified by the "
    "manufacturer.  "
    "|de|Kompensationswert der Verstärkung für den Durchflußsensor, damit die Durchflußanzeige so genau ist, "
    "wie vom Hersteller angegeben.  "
    "|fr|Valeur de compensation du gain du capteur de débit, afin que l'indication du débit soit aussi "
    "précise que spécifié par le fabricant.  "
    "|it|Valore di compensazione del guadagno del sensore di portata, affinché l'indicazione della portata "
    "sia precisa come specificato dal costruttore.  "
    "|es|Valor de compensación de la ganancia del sensor de caudal, para que la indicación del caudal tenga "
    "la precisión especificada por el fabricante.";

const char* const kLowFlowCutoffHelp =
    "Low flow threshold value underneath which the transmitter indicates   zero flow.  "
    "|de|Schwellwert für Schleichmengen, unterhalb dessen der Meßumformer den Durchfluß Null anzeigt.  "
    "|fr|Seuil de débit faible en dessous duquel le transmetteur indique un débit nul.  "
    "|it|Valore di soglia della portata minima al di sotto del quale il trasmettitore indica portata zero.  "
    "|es|Valor umbral de flujo lento por debajo del cual el transmisor indica caudal cero. ";

const char* const kNominalSizeHelp =
    "Ideal size of the measuring pipe, or process pipe size for insertion   type flow transmitter.  "
    "|de|Nenngröße des Meßrohrs, oder Größe der Prozeßrohrleitung bei Durchfluß-Meßumformern in "
    "Einstecktechnik.  "
    "|fr|Taille nominale du tube de mesure, ou taille de la conduite de process pour un transmetteur de "
    "débit à insertion.  "
    "|it|Dimensione nominale del tubo di misura, o dimensione della tubazione di processo per trasmettitori "
    "di portata a inserzione.  "
    "|es|Tamaño nominal del tubo de medida, o tamaño de la tubería de proceso para transmisores de caudal "
    "de inserción. ";

const char* const kNominalSizeUnitsHelp =
    "Unit for the ideal size of the measuring pipe, or process pipe size   for insertion type flow "
    "transmitter.  "
    "|de|Einheit für die Nenngröße des Meßrohrs, oder für die Größe der Prozeßrohrleitung bei "
    "Durchfluß-Meßumformern in Einstecktechnik.  "
    "|fr|Unité de la taille nominale du tube de mesure, ou de la taille de la conduite de process pour un "
    "transmetteur de débit à insertion.  "
    "|it|Unità della dimensione nominale del tubo di misura, o della dimensione della tubazione di processo "
    "per trasmettitori di portata a inserzione.  "
    "|es|Unidad del tamaño nominal del tubo de medida, o del tamaño de la tubería de proceso para "
    "transmisores de caudal de inserción.";

// PROFIBUS PA unit codes of the nominal size.
constexpr int32_t kMillimetre = 1013;
constexpr int32_t kInch = 1019;

const CCommandRow kCommands[] = {
    {ID_read_trans1_calibration_factor, kRead, onBlock(ID_transducer_block_1, 8), {ID_trans1_calibration_factor}},
    {ID_write_trans1_calibration_factor, kWrite, onBlock(ID_transducer_block_1, 8), {ID_trans1_calibration_factor}},
    {ID_read_trans1_low_flow_cutoff, kRead, onBlock(ID_transducer_block_1, 9), {ID_trans1_low_flow_cutoff}},
    {ID_write_trans1_low_flow_cutoff, kWrite, onBlock(ID_transducer_block_1, 9), {ID_trans1_low_flow_cutoff}},
    {ID_read_trans1_nominal_size, kRead, onBlock(ID_transducer_block_1, 15), {ID_trans1_nominal_size}},
    {ID_write_trans1_nominal_size, kWrite, onBlock(ID_transducer_block_1, 15), {ID_trans1_nominal_size}},
    {ID_read_trans1_nominal_size_units, kRead, onBlock(ID_transducer_block_1, 16), {ID_trans1_nominal_size_units}},
    {ID_write_trans1_nominal_size_units, kWrite, onBlock(ID_transducer_block_1, 16), {ID_trans1_nominal_size_units}},
};

// Every length of channel 1's pipe, liner and sensor data, and of the inline
// sensor, is read again when the nominal-size unit changes.
const CUnitRow kUnits[] = {
    {ID_unitrelation_trans1_nominal_size, ID_trans1_nominal_size_units,
     {ID_trans1_nominal_size, ID_trans1_circumference, ID_trans1_pipe_diameter, ID_trans1_wall_thickness,
      ID_trans1_liner_thickness, ID_trans1_sensor_wire_length, ID_trans1_sensor_distance,
      ID_trans1_sensor_path_length, ID_trans1_sensor_dev_sensor, ID_trans1_sensor_dev_path_length,
      ID_trans1_reference_value, ID_trans1_disp_wall_thickness, ID_TB1_TB_INLINE_DIAMETER,
      ID_TB1_TB_INLINE_WALLTHICKNESS}},
};

}  // namespace

// Puts no handling: the object keeps the read and write handling the host handed in.
CDDObject* attr_trans1_calibration_factor(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label("Gain Compensation Factor  |de|Kompensationsfaktor  |fr|Facteur de compensation  "
               "|it|Fattore di compensazione  |es|Factor de compensación")
        .help(kCalibrationFactorHelp)
        .classFlags({14})
        .floatType(kOneRange).defaultValue(1.0)
        .range(0.1, 9.9)
        .editFormat("8.6f").displayFormat(".6f")
        .done();
}

CDDObject* attr_trans1_low_flow_cutoff(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label("Low Flow Cut Off  |de|Einpkt. Schleichm.  |it|Soppressione delle quantità diffuse  "
               "|es|Supresión de flujo lento")
        .help(kLowFlowCutoffHelp)
        .classFlags({14})
        .floatType(kOneRange).defaultValue(0.0)
        .displayFormat("7.6f")
        .range(0.0, 999999.0)
        .readWrite().done();
}

CDDObject* attr_trans1_nominal_size(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label("Normal Size  |de|Nenndurchmesser  |fr|Diamètre nominal   |it|Diametro nominale  "
               "|es|Diámetro nominal")
        .help(kNominalSizeHelp)
        .classFlags({14})
        .floatType(kNoRange).defaultValue(50.0)
        .readWrite().done();
}

CDDObject* attr_trans1_nominal_size_units(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label("Normal Size Unit  |de|Einheit Nenndurchmesser  |fr|Unité Diamètre nominal  "
               "|it|Unità Diametro nominale  |es|Unidad Diámetro nominal")
        .help(kNominalSizeUnitsHelp)
        .classFlags({14})
        .enumType(2, 0).defaultValue(kMillimetre)
        .enumerator(kMillimetre, "mm", "Millimeter  |fr|Millimètre  |it|Millimetri  |es|Milímentros")
        .enumerator(kInch, "inch", "inch  |de|Zoll  |fr|Pouce  |it|Pollice (in.)  |es|Pulgadas")
        .readWrite().done();
}

void registerTrans1FlowSettingsRows(CFunctionTables& tables) {
    registerRows(tables, kCommands);
    registerRows(tables, kUnits);
}
