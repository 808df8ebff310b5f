// Channel 2's measuring mode and sensor model. Each mode works with its own
// sensor family, so the models offered follow the mode, the I/O firmware and
// the access level. Two host-only copies remember one model for clamp-on
// measurement and one for every other mode.
#include "items/common/Tables.h"
#include "items/transducer_block_1/sensor_shapes.h"
#include "items/transducer_block_2/Functions.h"

namespace {

// Sensor models in the order the lists offer them. Channel 2 has no
// simulation model 13, but a model for the inline mode (16) and an empty
// entry for the switched-off channel (17).
constexpr CEnumeratorRow sensorTypeTable[] = {
    {15, "|en|SNR-A01"},
    {0, "|en|SNR-A02"},
    {1, "|en|SNR-A03"},
    {2, "|en|SNR-A04"},
    {3, "|en|SNR-A05"},
    {4, "|en|SNR-A06"},
    {5, "|en|SNR-A07"},
    {6, "|en|SNR-A08"},
    {7, "|en|SNR-A09"},
    {8, "|en|SNR-A10"},
    {9, "|en|SNR-A11"},
    {10, "|en|SNR-A12"},
    {11, "|en|SNR-A13"},
    {12, "|en|SNR-A14"},
    {14, "|en|Demonstration|de|Demonstration|fr|Demonstration|it|Demonstration"},
    {16, "|en|SNR-A15"},
    {17, "|en|"},
};

// Each test asks the host anew.
bool modeIs(CVariableAttributes& v, int32_t mode) { return v.value(ID_trans2_sensor_measurement) == mode; }

CVariableAttributes& sensorType(CVariableAttributes& v, DDLong value) { return v.enumeratorOf(sensorTypeTable, value); }

// The models offered, then handling and actions. The tests follow one
// another: none is an alternative of the one before. The clamp-on mode is
// tested twice, once for model 15 and once for models 0 to 8, and the host is
// asked each time.
CDDObject* sensorTypeListAndRest(CVariableAttributes& v) {
    if (modeIs(v, kModeClampOn)) {
        if (v.value(ID_phys_sw_rev_io_integer) != kIoRevision20001) sensorType(v, 15);
    }
    if (modeIs(v, kModeClampOn)) {
        for (DDLong value : {0, 1, 2, 3, 4, 5, 6, 7, 8}) sensorType(v, value);
    }
    if (modeIs(v, kModeInsertion)) sensorType(v, 9);
    if (modeIs(v, kModeSoundVelocityLiquid)) {
        sensorType(v, 10);
        sensorType(v, 11);
    }
    if (modeIs(v, kModeSoundVelocityPipe) || modeIs(v, kModeWallThickness)) sensorType(v, 12);
    if (v.value(ID_trans1_lock_access_status) == kAccessService) sensorType(v, 14);
    if (modeIs(v, kModeInline)) sensorType(v, 16);
    if (modeIs(v, kModeOff)) sensorType(v, 17);
    return v.readWrite()
        .actions(ActionKind::PostEdit, {ID_meth_changed_sensor_type_t2})
        .actions(ActionKind::PostRead, {ID_meth_changed_sensor_type_t2})
        .done();
}

const CCommandRow kCommands[] = {
    {ID_read_trans2_sensor_measurement, kRead, onBlock(ID_transducer_block_2, 107), {ID_trans2_sensor_measurement}},
    {ID_write_trans2_sensor_measurement, kWrite, onBlock(ID_transducer_block_2, 107), {ID_trans2_sensor_measurement}},
    {ID_read_trans2_sensor_type, kRead, onBlock(ID_transducer_block_2, 108), {ID_trans2_sensor_type}},
    {ID_write_trans2_sensor_type, kWrite, onBlock(ID_transducer_block_2, 108), {ID_trans2_sensor_type}},
};

}  // namespace

// Channel 2 may be switched off, and starts so. Its method restores the
// remembered model and arrangement once the new mode is in the device, so it
// runs after the write.
CDDObject* attr_trans2_sensor_measurement(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    sensorMeasurementHead(v).defaultValue(kModeOff);
    for (DDLong mode : {kModeOff, kModeClampOn, kModeInsertion, kModeSoundVelocityLiquid, kModeSoundVelocityPipe,
                        kModeWallThickness}) {
        v.enumeratorOf(measuringModeTable, mode);
    }
    if (firmwareKnowsInlineMode(v)) v.enumeratorOf(measuringModeTable, kModeInline);
    return v.readWrite()
        .actions(ActionKind::PostWrite, {ID_meth_changed_trans2_sensor_measurement})
        .done();
}

CDDObject* attr_trans2_sensor_type(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    sensorTypeHeadFollowingMode(v, 14, ID_trans2_sensor_measurement);
    return sensorTypeListAndRest(v);
}

// The model remembered for clamp-on measurement.
CDDObject* attr_local2_sensor_type_1(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    sensorTypeHeadFollowingMode(v, 12, ID_trans2_sensor_measurement);
    return sensorTypeListAndRest(v);
}

// The model remembered for every other mode.
CDDObject* attr_local2_sensor_type_2(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    sensorTypeHeadForOtherModes(v);
    return sensorTypeListAndRest(v);
}

void registerTrans2SensorTypeRows(CFunctionTables& tables) { registerRows(tables, kCommands); }
