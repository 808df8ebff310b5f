// Channel 2's sensor arrangement: traverses of a clamp-on sound path, or a
// single or dual path of insertion and inline sensors, offered by measuring
// mode. Two host-only copies remember one arrangement for clamp-on
// measurement and one for every other mode.
#include "items/common/Tables.h"
#include "items/transducer_block_1/sensor_shapes.h"
#include "items/transducer_block_2/Functions.h"

namespace {

const CCommandRow kCommands[] = {
    {ID_read_trans2_sensor_config, kRead, onBlock(ID_transducer_block_2, 109), {ID_trans2_sensor_config}},
    {ID_write_trans2_sensor_config, kWrite, onBlock(ID_transducer_block_2, 109), {ID_trans2_sensor_config}},
};

}  // namespace

CDDObject* attr_trans2_sensor_config(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return sensorConfigFollowingMode(v, 14, ID_trans2_sensor_measurement);
}

// The arrangement remembered for clamp-on measurement.
CDDObject* attr_local2_sensor_config_1(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return sensorConfigFollowingMode(v, 12, ID_trans2_sensor_measurement);
}

// The arrangement remembered for every other mode.
CDDObject* attr_local2_sensor_config_2(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return sensorConfigForOtherModes(v, ID_trans2_sensor_measurement);
}

void registerTrans2SensorConfigRows(CFunctionTables& tables) { registerRows(tables, kCommands); }
