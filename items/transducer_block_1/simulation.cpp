// Simulation of channel 1: what is simulated, the value fed in and the
// simulated fail-safe state.
//
// The simulated value is one device parameter (index 139) seen through two
// host variables, one per measurand, so that each can carry its own unit
// relation and validity; each has its own read and write command.
#include "items/common/Attributes.h"
#include "items/common/Tables.h"
#include "items/transducer_block_1/Functions.h"
#include "items/transducer_block_1/simulation_shapes.h"

namespace {

const CCommandRow kCommands[] = {
    {ID_read_trans1_sim_measurand, kRead, onBlock(ID_transducer_block_1, 138), {ID_trans1_sim_measurand}},
    {ID_write_trans1_sim_measurand, kWrite, onBlock(ID_transducer_block_1, 138), {ID_trans1_sim_measurand}},
    {ID_read_trans1_sim_value, kRead, onBlock(ID_transducer_block_1, 139), {ID_trans1_sim_value}},
    {ID_read_trans1_sim_value_flow, kRead, onBlock(ID_transducer_block_1, 139), {ID_trans1_sim_value_flow}},
    {ID_write_trans1_sim_value, kWrite, onBlock(ID_transducer_block_1, 139), {ID_trans1_sim_value}},
    {ID_write_trans1_sim_value_flow, kWrite, onBlock(ID_transducer_block_1, 139), {ID_trans1_sim_value_flow}},
    {ID_read_trans1_sim_fsafe_mode, kRead, onBlock(ID_transducer_block_1, 140), {ID_trans1_sim_fsafe_mode}},
    {ID_write_trans1_sim_fsafe_mode, kWrite, onBlock(ID_transducer_block_1, 140), {ID_trans1_sim_fsafe_mode}},
};

}  // namespace

void registerTrans1SimulationRows(CFunctionTables& tables) { registerRows(tables, kCommands); }

CDDObject* attr_trans1_sim_measurand(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return simulationMeasurand(v);
}

// The simulated sound velocity.
CDDObject* attr_trans1_sim_value(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return simulatedValue(v);
}

// The simulated volume flow.
CDDObject* attr_trans1_sim_value_flow(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return simulatedValue(v);
}

CDDObject* attr_trans1_sim_fsafe_mode(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return simulationFailSafeMode(v, "|en|Failure CH1|de|Störung CH1");
}
