// Channel 1's sensor installation and calibration: cable length, sensor
// position, wire length, sensor distance, path length, the calibration and
// correction factors, the zero point, the two deviations and the Reynolds
// number, with their commands at relative indices 110 to 122.
#include "items/common/Tables.h"
#include "items/transducer_block_1/Functions.h"

namespace {

// The device's upper limit for values that have no practical maximum.
constexpr double kUnboundedMaximum = 1.0e21;

}  // namespace

CDDObject* attr_trans1_sensor_cable_length(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label("Cable length  |de|Kabellänge  |fr|Longueur cable  |it|Lunghezza cavo")
        .help("Cable length")
        .classFlags({14})
        .enumType(1, 0).defaultValue(0)
        .enumerator(0, "Length  5 m / 15 feet|de|Länge  5 m / 15 feet|fr|Len.  5 m / 15 feet|it|Len.  5 m / 15 feet")
        .enumerator(1, "Length 10 m / 30 feet|de|Länge 10 m / 30 feet|fr|Len. 10 m / 30 feet|it|Len. 10 m / 30 feet")
        .enumerator(2, "Length 15 m / 45 feet|de|Länge 15 m / 45 feet|fr|Len. 15 m / 45 feet|it|Len. 15 m / 45 feet")
        .enumerator(3, "Length 30 m / 90 feet|de|Länge 30 m / 90 feet|fr|Len. 30 m / 90 feet|it|Len. 30 m / 90 feet")
        .readWrite().done();
}

CDDObject* attr_trans1_sensor_position(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label("Position sensor  |de|Position Sensor")
        .help("Position sensor")
        .classFlags({9, 14})
        .stringType(16)
        .readOnly().done();
}

// Shown in the channel's length unit; a write command exists, but the user only reads it.
CDDObject* attr_trans1_sensor_wire_length(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label("Wire length  |de|Schnurlänge  |fr|Long. cordelette  |it|Lunghezza filo")
        .help("Wire length")
        .classFlags({14})
        .floatType(kOneRange)
        .displayFormat("5.2f")
        .range(0.0, kUnboundedMaximum)
        .readOnly().done();
}

CDDObject* attr_trans1_sensor_distance(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label("Sensor distance  |de|Sensorabstand  |fr|Distance capteurs  |it|Distanza sensore")
        .help("Sensor distance")
        .classFlags({14})
        .floatType(kOneRange)
        .displayFormat("5.2f")
        .range(0.0, 9999.0)
        .readOnly().done();
}

// The help is the device description's key itself: there is no text behind it.
CDDObject* attr_trans1_sensor_path_length(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label("Path length  |de|Spurlänge  |fr|Long. traverse  |it|Lunghezza fascio")
        .help("trans_sensor_path_length_help")
        .classFlags({14})
        .floatType(kOneRange)
        .displayFormat("5.2f")
        .range(0.0, 9999.0)
        .readOnly().done();
}

CDDObject* attr_trans1_sensor_calibration_factor(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label("Calibration factor  |de|K-Faktor  |fr|Facteur calibration  |it|Fattore calibraz")
        .help("Calibration factor")
        .classFlags({9, 14})
        .floatType(kOneRange)
        .displayFormat("5.4f")
        .range(0.0, kUnboundedMaximum)
        .readOnly().done();
}

// Channel 1 keeps a second zero point, trans1_zero_point; an edit here is
// copied there. The handling is left to the host.
CDDObject* attr_trans1_sensor_zero_point(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label("Zero point  |de|Nullpunkt  |fr|Zero  |it|Punto di zero")
        .help("Zero point")
        .classFlags({14})
        .floatType(kNoRange).defaultValue(0.0)
        .displayFormat("5.4f")
        .constantUnit("ns")
        .actions(ActionKind::PostEdit, {ID_method_float_sync_trans1_zero_point_trans1_sensor_zero_point})
        .done();
}

// A factor has no upper limit.
CDDObject* attr_trans1_sensor_correction_factor(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label("Correction factor  |de|Korrekturfaktor  |fr|Facteur correction  |it|Fattore correz.")
        .help("Correction factor")
        .classFlags({14})
        .floatType(kOneRange).defaultValue(1.0)
        .displayFormat("5.4f")
        .minimum(0.0)
        .readWrite().done();
}

CDDObject* attr_trans1_sensor_dev_sensor(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label("Deviation sensor distance  |de|Differenz Sensorabstand  |fr|Déviation distance capteur  "
               "|it|Deviazione distanza sensore")
        .help("Deviation sensor distance")
        .classFlags({14})
        .floatType(kNoRange)
        .displayFormat("5.4f")
        .done();
}

CDDObject* attr_trans1_sensor_dev_path_length(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label("Deviation path length  |de|Differenz Spurlänge  |fr|Déviation long. traverse  "
               "|it|Deviazione lunghezza fascio")
        .help("Deviation path length")
        .classFlags({14})
        .floatType(kNoRange)
        .displayFormat("5.4f")
        .done();
}

// Only the edit format is the item's own; it is shown with the standard one.
CDDObject* attr_trans1_sensor_reynolds_number(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label("Reynolds no. LOG  |de|Reynoldszahl LOG  |fr|Reynolds no. LOG  |it|No. Reynolds LOG")
        .help("Reynolds no. LOG")
        .classFlags({14})
        .floatType(kOneRange)
        .editFormat("5.4f")
        .range(0.0, kUnboundedMaximum)
        .readOnly().done();
}

namespace {

// Indices 114 and 120 of the block carry nothing the plug-in describes.
const CCommandRow kCommands[] = {
    {ID_read_trans1_sensor_cable_length, kRead, onBlock(ID_transducer_block_1, 110), {ID_trans1_sensor_cable_length}},
    {ID_write_trans1_sensor_cable_length, kWrite, onBlock(ID_transducer_block_1, 110), {ID_trans1_sensor_cable_length}},
    {ID_read_trans1_sensor_position, kRead, onBlock(ID_transducer_block_1, 111), {ID_trans1_sensor_position}},
    {ID_read_trans1_sensor_wire_length, kRead, onBlock(ID_transducer_block_1, 112), {ID_trans1_sensor_wire_length}},
    {ID_write_trans1_sensor_wire_length, kWrite, onBlock(ID_transducer_block_1, 112), {ID_trans1_sensor_wire_length}},
    {ID_read_trans1_sensor_distance, kRead, onBlock(ID_transducer_block_1, 113), {ID_trans1_sensor_distance}},
    {ID_read_trans1_sensor_path_length, kRead, onBlock(ID_transducer_block_1, 115), {ID_trans1_sensor_path_length}},
    {ID_read_trans1_sensor_calibration_factor, kRead, onBlock(ID_transducer_block_1, 116), {
        ID_trans1_sensor_calibration_factor}},
    {ID_read_trans1_sensor_zero_point, kRead, onBlock(ID_transducer_block_1, 117), {ID_trans1_sensor_zero_point}},
    {ID_write_trans1_sensor_zero_point, kWrite, onBlock(ID_transducer_block_1, 117), {ID_trans1_sensor_zero_point}},
    {ID_read_trans1_sensor_correction_factor, kRead, onBlock(ID_transducer_block_1, 118), {
        ID_trans1_sensor_correction_factor}},
    {ID_write_trans1_sensor_correction_factor, kWrite, onBlock(ID_transducer_block_1, 118), {
        ID_trans1_sensor_correction_factor}},
    {ID_read_trans1_sensor_dev_sensor, kRead, onBlock(ID_transducer_block_1, 119), {ID_trans1_sensor_dev_sensor}},
    {ID_write_trans1_sensor_dev_sensor, kWrite, onBlock(ID_transducer_block_1, 119), {ID_trans1_sensor_dev_sensor}},
    {ID_read_trans1_sensor_dev_path_length, kRead, onBlock(ID_transducer_block_1, 121), {
        ID_trans1_sensor_dev_path_length}},
    {ID_write_trans1_sensor_dev_path_length, kWrite, onBlock(ID_transducer_block_1, 121), {
        ID_trans1_sensor_dev_path_length}},
    {ID_read_trans1_sensor_reynolds_number, kRead, onBlock(ID_transducer_block_1, 122), {
        ID_trans1_sensor_reynolds_number}},
    {ID_write_trans1_sensor_reynolds_number, kWrite, onBlock(ID_transducer_block_1, 122), {
        ID_trans1_sensor_reynolds_number}},
};

}  // namespace

void registerTrans1SensorInstallationRows(CFunctionTables& tables) { registerRows(tables, kCommands); }
