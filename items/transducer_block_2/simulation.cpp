// Simulation of channel 2: what is simulated, the value fed in and the
// simulated fail-safe state.
//
// The simulated value is one device parameter (index 139) seen through two
// host variables, one per measurand, so that each can carry its own unit
// relation and validity; each has its own read and write command. The
// fail-safe simulation is not a parameter of the block: the device reaches it
// by slot and index.
#include "items/common/Attributes.h"
#include "items/common/Tables.h"
#include "items/transducer_block_1/simulation_shapes.h"
#include "items/transducer_block_2/Functions.h"

namespace {

const CCommandRow kCommands[] = {
    {ID_read_trans2_sim_measurand, kRead, onBlock(ID_transducer_block_2, 138), {ID_trans2_sim_measurand}},
    {ID_write_trans2_sim_measurand, kWrite, onBlock(ID_transducer_block_2, 138), {ID_trans2_sim_measurand}},
    {ID_read_trans2_sim_value, kRead, onBlock(ID_transducer_block_2, 139), {ID_trans2_sim_value}},
    {ID_read_trans2_sim_value_flow, kRead, onBlock(ID_transducer_block_2, 139), {ID_trans2_sim_value_flow}},
    {ID_write_trans2_sim_value, kWrite, onBlock(ID_transducer_block_2, 139), {ID_trans2_sim_value}},
    {ID_write_trans2_sim_value_flow, kWrite, onBlock(ID_transducer_block_2, 139), {ID_trans2_sim_value_flow}},
    {ID_read_trans2_sim_fsafe_mode, kRead, onSlot(2, 207), {ID_trans2_sim_fsafe_mode}},
    {ID_write_trans2_sim_fsafe_mode, kWrite, onSlot(2, 207), {ID_trans2_sim_fsafe_mode}},
};

}  // namespace

void registerTrans2SimulationRows(CFunctionTables& tables) { registerRows(tables, kCommands); }

CDDObject* attr_trans2_sim_measurand(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return simulationMeasurand(v);
}

// The simulated sound velocity.
CDDObject* attr_trans2_sim_value(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return simulatedValue(v);
}

// The simulated volume flow.
CDDObject* attr_trans2_sim_value_flow(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return simulatedValue(v);
}

CDDObject* attr_trans2_sim_fsafe_mode(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return simulationFailSafeMode(v, "|en|Failure CH2|de|Störung CH2");
}
