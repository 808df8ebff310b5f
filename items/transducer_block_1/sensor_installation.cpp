// Channel 1's sensor installation and calibration: cable length, sensor
// position, wire length, sensor distance, path length, the calibration and
// correction factors, the zero point, the two deviations and the Reynolds
// number, with their commands at relative indices 110 to 122. Channel 2
// describes its sensors the same way (sensor_installation_variables.h).
#include "items/common/Tables.h"
#include "items/transducer_block_1/Functions.h"
#include "items/transducer_block_1/sensor_installation_variables.h"

// Each callback here builds a CVariableAttributes from the host's request and returns what the
// shared shape produces, so both channels describe these variables the same way. The cable length
// is an enumeration of four lengths, 0 (5 m) by default, read and written at relative index 110.
CDDObject* attr_trans1_sensor_cable_length(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return sensorCableLength(v);
}

// A string of 16 characters that the user can only read; index 111 has a read row alone.
CDDObject* attr_trans1_sensor_position(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return sensorPosition(v);
}

// Shown read-only with range 0 to 1.0e21, even though index 112 has both read and write rows.
CDDObject* attr_trans1_sensor_wire_length(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return sensorWireLength(v);
}

// Limited to 0 to 9999 and read-only; index 113 has just a read row.
CDDObject* attr_trans1_sensor_distance(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return sensorDistance(v);
}

// Same limits as the sensor distance, read at index 115; its help is the key text itself.
CDDObject* attr_trans1_sensor_path_length(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return sensorPathLength(v);
}

// Shown with four decimals, range 0 to 1.0e21, read-only at index 116.
CDDObject* attr_trans1_sensor_calibration_factor(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return sensorCalibrationFactor(v);
}

// An edit here is copied into the channel's other zero point, trans1_zero_point.
CDDObject* attr_trans1_sensor_zero_point(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    // The method ID passed here becomes the post-edit action; the shape fixes the unit to ns,
    // defaults to 0.0 and sets neither a range nor a handling.
    return sensorZeroPoint(v, ID_method_float_sync_trans1_zero_point_trans1_sensor_zero_point);
}

// Defaults to 1.0 with a lower limit of 0 and no upper one; read and written at index 118.
CDDObject* attr_trans1_sensor_correction_factor(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return sensorCorrectionFactor(v);
}

// No range and no handling are set, so the host decides; read and written at index 119.
CDDObject* attr_trans1_sensor_dev_sensor(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return sensorDevSensor(v);
}

// Like the sensor-distance deviation, at index 121.
CDDObject* attr_trans1_sensor_dev_path_length(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return sensorDevPathLength(v);
}

// Only an edit format is given, with range 0 to 1.0e21; read-only for the user although index 122
// has a write row.
CDDObject* attr_trans1_sensor_reynolds_number(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return sensorReynoldsNumber(v);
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

// Hands the eighteen read and write rows above to registerRows; each row ties a command to its
// relative block index and the one variable it carries.
void registerTrans1SensorInstallationRows(CFunctionTables& tables) { registerRows(tables, kCommands); }
