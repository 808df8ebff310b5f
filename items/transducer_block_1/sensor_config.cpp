// Channel 1's sensor arrangement: traverses of a clamp-on sound path, or a
// single or dual path of insertion sensors, offered by measuring mode. Two
// host-only copies remember one arrangement for clamp-on measurement and one
// for every other mode.
#include "items/common/Tables.h"
#include "items/transducer_block_1/Functions.h"
#include "items/transducer_block_1/sensor_tables.h"

namespace {

// Default arrangements: one traverse for clamp-on, single path otherwise.
constexpr int32_t kClampOnDefaultConfig = 0;
constexpr int32_t kOtherDefaultConfig = 4;

// Each test asks the host anew.
bool modeIs(CVariableAttributes& v, int32_t mode) { return v.value(ID_trans1_sensor_measurement) == mode; }

// Label to type of the three configuration variables; they differ in class and highest enumerator index.
CVariableAttributes& sensorConfigHead(CVariableAttributes& v, int32_t classFlag, DDLong maxEnumIndex) {
    return v.label("Sensor configuration  |de|Aufnehmer Konfiguration  |fr|Configuration capteur  "
                   "|it|Configurazione sensore")
        .help("Sensor configuration")
        .classFlags({classFlag})
        .enumType(1, maxEnumIndex);
}

int32_t defaultForMode(CVariableAttributes& v) {
    return modeIs(v, kModeClampOn) ? kClampOnDefaultConfig : kOtherDefaultConfig;
}

// The arrangements the current mode allows, then handling and actions.
CDDObject* sensorConfigListAndRest(CVariableAttributes& v) {
    auto config = [&v](DDLong value) { v.enumeratorOf(sensorConfigTable, value); };
    if (modeIs(v, kModeClampOn) || modeIs(v, kModeSoundVelocityLiquid)) config(0);
    if (modeIs(v, kModeClampOn)) config(1);
    if (modeIs(v, kModeClampOn) || modeIs(v, kModeSoundVelocityLiquid)) config(2);
    if (modeIs(v, kModeClampOn)) config(3);
    if (modeIs(v, kModeInsertion)) config(4);
    if (modeIs(v, kModeInsertion) || modeIs(v, kModeInline)) config(5);
    return v.readWrite()
        .actions(ActionKind::PostEdit, {ID_meth_changed_sensor_config})
        .actions(ActionKind::PostRead, {ID_meth_changed_sensor_config})
        .done();
}

const CCommandRow kCommands[] = {
    {ID_read_trans1_sensor_config, kRead, onBlock(ID_transducer_block_1, 109), {ID_trans1_sensor_config}},
    {ID_write_trans1_sensor_config, kWrite, onBlock(ID_transducer_block_1, 109), {ID_trans1_sensor_config}},
};

}  // namespace

CDDObject* attr_trans1_sensor_config(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    sensorConfigHead(v, 14, 0);
    v.defaultValue(defaultForMode(v));
    return sensorConfigListAndRest(v);
}

// The arrangement remembered for clamp-on measurement.
CDDObject* attr_local_sensor_config_1(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    sensorConfigHead(v, 12, 0);
    v.defaultValue(defaultForMode(v));
    return sensorConfigListAndRest(v);
}

// The arrangement remembered for every other mode.
CDDObject* attr_local_sensor_config_2(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    sensorConfigHead(v, 12, 5).defaultValue(kOtherDefaultConfig);
    return sensorConfigListAndRest(v);
}

void registerTrans1SensorConfigRows(CFunctionTables& tables) { registerRows(tables, kCommands); }
