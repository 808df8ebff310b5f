// Channel 2's sensor installation and calibration, described as channel 1
// describes its own (sensor_installation_variables.h), with the commands at
// relative indices 110 to 122.
#include "catalogue/ItemIds.h"
#include "items/common/Tables.h"
#include "items/transducer_block_1/sensor_installation_variables.h"
#include "items/transducer_block_2/Functions.h"

// The installation helpers return the finished object, so no done() follows. Cable length has read
// and write rows at 110.
CDDObject* attr_trans2_sensor_cable_length(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return sensorCableLength(v);
}

// Position has only a read row, at 111, so its value is never written back through these commands.
CDDObject* attr_trans2_sensor_position(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return sensorPosition(v);
}

// Wire length is at 112, with both read and write rows.
CDDObject* attr_trans2_sensor_wire_length(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return sensorWireLength(v);
}

// Distance at 113 has only a read row, and the next row after it is at 115.
CDDObject* attr_trans2_sensor_distance(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return sensorDistance(v);
}

// Path length at 115 has only a read row.
CDDObject* attr_trans2_sensor_path_length(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return sensorPathLength(v);
}

// The calibration factor at 116 has only a read row; the writable factor is the correction factor
// at 118.
CDDObject* attr_trans2_sensor_calibration_factor(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return sensorCalibrationFactor(v);
}

// An edit here is copied into the channel's other zero point, trans2_zero_point.
CDDObject* attr_trans2_sensor_zero_point(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // sensorZeroPoint takes the sync method as an argument, so the choice of target belongs to
    // this wrapper, not to the shared helper. Read and write rows sit at 117.
    CVariableAttributes v(calc, context, object);
    return sensorZeroPoint(v, ID_method_float_sync_trans2_zero_point_trans2_sensor_zero_point);
}

// The correction factor at 118 has read and write rows, unlike the calibration factor at 116.
CDDObject* attr_trans2_sensor_correction_factor(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return sensorCorrectionFactor(v);
}

// This variable has rows at 119. The table skips index 120, and the next variable sits at 121.
CDDObject* attr_trans2_sensor_dev_sensor(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return sensorDevSensor(v);
}

// The variable at 121 has read and write rows. sensorDevPathLength describes it independently of
// sensorDevSensor.
CDDObject* attr_trans2_sensor_dev_path_length(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return sensorDevPathLength(v);
}

// The Reynolds number is the last installation index, 122, and has both read and write rows.
CDDObject* attr_trans2_sensor_reynolds_number(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return sensorReynoldsNumber(v);
}

namespace {

// Indices 114 and 120 of the block carry nothing the plug-in describes.
const CCommandRow kCommands[] = {
    {ID_read_trans2_sensor_cable_length, kRead, onBlock(ID_transducer_block_2, 110), {ID_trans2_sensor_cable_length}},
    {ID_write_trans2_sensor_cable_length, kWrite, onBlock(ID_transducer_block_2, 110), {ID_trans2_sensor_cable_length}},
    {ID_read_trans2_sensor_position, kRead, onBlock(ID_transducer_block_2, 111), {ID_trans2_sensor_position}},
    {ID_read_trans2_sensor_wire_length, kRead, onBlock(ID_transducer_block_2, 112), {ID_trans2_sensor_wire_length}},
    {ID_write_trans2_sensor_wire_length, kWrite, onBlock(ID_transducer_block_2, 112), {ID_trans2_sensor_wire_length}},
    {ID_read_trans2_sensor_distance, kRead, onBlock(ID_transducer_block_2, 113), {ID_trans2_sensor_distance}},
    {ID_read_trans2_sensor_path_length, kRead, onBlock(ID_transducer_block_2, 115), {ID_trans2_sensor_path_length}},
    {ID_read_trans2_sensor_calibration_factor, kRead, onBlock(ID_transducer_block_2, 116), {
        ID_trans2_sensor_calibration_factor}},
    {ID_read_trans2_sensor_zero_point, kRead, onBlock(ID_transducer_block_2, 117), {ID_trans2_sensor_zero_point}},
    {ID_write_trans2_sensor_zero_point, kWrite, onBlock(ID_transducer_block_2, 117), {ID_trans2_sensor_zero_point}},
    {ID_read_trans2_sensor_correction_factor, kRead, onBlock(ID_transducer_block_2, 118), {
        ID_trans2_sensor_correction_factor}},
    {ID_write_trans2_sensor_correction_factor, kWrite, onBlock(ID_transducer_block_2, 118), {
        ID_trans2_sensor_correction_factor}},
    {ID_read_trans2_sensor_dev_sensor, kRead, onBlock(ID_transducer_block_2, 119), {ID_trans2_sensor_dev_sensor}},
    {ID_write_trans2_sensor_dev_sensor, kWrite, onBlock(ID_transducer_block_2, 119), {ID_trans2_sensor_dev_sensor}},
    {ID_read_trans2_sensor_dev_path_length, kRead, onBlock(ID_transducer_block_2, 121), {
        ID_trans2_sensor_dev_path_length}},
    {ID_write_trans2_sensor_dev_path_length, kWrite, onBlock(ID_transducer_block_2, 121), {
        ID_trans2_sensor_dev_path_length}},
    {ID_read_trans2_sensor_reynolds_number, kRead, onBlock(ID_transducer_block_2, 122), {
        ID_trans2_sensor_reynolds_number}},
    {ID_write_trans2_sensor_reynolds_number, kWrite, onBlock(ID_transducer_block_2, 122), {
        ID_trans2_sensor_reynolds_number}},
};

}  // namespace

// Registers all eighteen rows in one call: seven variables with read and write rows and four with
// a read row only.
void registerTrans2SensorInstallationRows(CFunctionTables& tables) { registerRows(tables, kCommands); }
