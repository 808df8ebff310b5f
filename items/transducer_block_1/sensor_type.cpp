// Channel 1's measuring mode and sensor model. Each mode works with its own
// sensor family, so the models offered follow the mode, the device model, the
// I/O firmware and the access level. Two host-only copies remember one model
// for clamp-on measurement and one for every other mode.
#include "items/common/Tables.h"
#include "items/transducer_block_1/Functions.h"
#include "items/transducer_block_1/sensor_shapes.h"

namespace {

// The device model "Tarvix 47": every measuring mode and the full sensor range.
constexpr int32_t kTarvix47 = 32;
// The access level that unlocks the simulation model.
constexpr int32_t kAccessAdministrator = 3;

// Sensor models, in value order; the lists offer them in their own order.
constexpr CEnumeratorRow sensorTypeTable[] = {
    {0, "SNR-A02"},
    {1, "SNR-A03"},
    {2, "SNR-A04"},
    {3, "SNR-A05"},
    {4, "SNR-A06"},
    {5, "SNR-A07"},
    {6, "SNR-A08"},
    {7, "SNR-A09"},
    {8, "SNR-A10"},
    {9, "SNR-A11"},
    {10, "SNR-A12"},
    {11, "SNR-A13"},
    {12, "SNR-A14"},
    {13, "Simulation|de|Simulation"},
    {14, "Demonstration|de|Demonstration|fr|Demonstration|it|Demonstration"},
    {15, "SNR-A01"},
};

// Each test asks the host anew.
bool modeIs(CVariableAttributes& v, int32_t mode) { return v.value(ID_trans1_sensor_measurement) == mode; }
bool accessIs(CVariableAttributes& v, int32_t level) { return v.value(ID_trans1_lock_access_status) == level; }

CVariableAttributes& sensorType(CVariableAttributes& v, DDLong value) { return v.enumeratorOf(sensorTypeTable, value); }

// The models offered, then handling and actions. The tests follow one
// another: none is an alternative of the one before.
CDDObject* sensorTypeListAndRest(CVariableAttributes& v) {
    if (v.value(ID_phys_measid) == kTarvix47) {
        if (modeIs(v, kModeClampOn)) {
            if (v.value(ID_phys_sw_rev_io_integer) != kIoRevision20001) sensorType(v, 15);
            for (DDLong value : {0, 1, 2, 3, 4, 5, 6, 7, 8}) sensorType(v, value);
        }
        if (modeIs(v, kModeInsertion)) sensorType(v, 9);
        if (modeIs(v, kModeSoundVelocityLiquid)) {
            sensorType(v, 10);
            sensorType(v, 11);
        }
        if (modeIs(v, kModeSoundVelocityPipe) || modeIs(v, kModeWallThickness)) sensorType(v, 12);
        if (accessIs(v, kAccessService)) sensorType(v, 14);
    } else {
        if (modeIs(v, kModeClampOn)) {
            if (v.value(ID_phys_sw_rev_io_integer) != kIoRevision20001) sensorType(v, 15);
            for (DDLong value : {0, 1, 2}) sensorType(v, value);
        }
        if (modeIs(v, kModeInsertion)) sensorType(v, 9);
        if (accessIs(v, kAccessAdministrator)) sensorType(v, 13);
        if (accessIs(v, kAccessService)) sensorType(v, 14);
    }
    return v.readWrite()
        .actions(ActionKind::PostEdit, {ID_meth_changed_sensor_type})
        .actions(ActionKind::PostRead, {ID_meth_changed_sensor_type})
        .done();
}

const CCommandRow kCommands[] = {
    {ID_read_trans1_sensor_measurement, kRead, onBlock(ID_transducer_block_1, 107), {ID_trans1_sensor_measurement}},
    {ID_write_trans1_sensor_measurement, kWrite, onBlock(ID_transducer_block_1, 107), {ID_trans1_sensor_measurement}},
    {ID_read_trans1_sensor_type, kRead, onBlock(ID_transducer_block_1, 108), {ID_trans1_sensor_type}},
    {ID_write_trans1_sensor_type, kWrite, onBlock(ID_transducer_block_1, 108), {ID_trans1_sensor_type}},
};

}  // namespace

// The other device model measures clamp-on or insertion only; the inline
// mode needs an I/O firmware other than 20001 and 20100.
CDDObject* attr_trans1_sensor_measurement(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    sensorMeasurementHead(v).defaultValue(kModeClampOn);
    auto mode = [&v](DDLong value) { v.enumeratorOf(measuringModeTable, value); };
    if (v.value(ID_phys_measid) == kTarvix47) {
        for (DDLong value : {kModeOff, kModeClampOn, kModeInsertion, kModeSoundVelocityLiquid,
                             kModeSoundVelocityPipe, kModeWallThickness}) {
            mode(value);
        }
        if (firmwareKnowsInlineMode(v)) mode(kModeInline);
    } else {
        mode(kModeClampOn);
        mode(kModeInsertion);
    }
    return v.readWrite()
        .actions(ActionKind::PostEdit, {ID_meth_changed_trans1_sensor_measurement})
        .done();
}

CDDObject* attr_trans1_sensor_type(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    sensorTypeHeadFollowingMode(v, 14, ID_trans1_sensor_measurement);
    return sensorTypeListAndRest(v);
}

// The model remembered for clamp-on measurement.
CDDObject* attr_local_sensor_type_1(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    sensorTypeHeadFollowingMode(v, 12, ID_trans1_sensor_measurement);
    return sensorTypeListAndRest(v);
}

// The model remembered for every other mode.
CDDObject* attr_local_sensor_type_2(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    sensorTypeHeadForOtherModes(v);
    return sensorTypeListAndRest(v);
}

void registerTrans1SensorTypeRows(CFunctionTables& tables) { registerRows(tables, kCommands); }
