// Channel 1's flow processing: the low flow cut-off's assignment and off
// value, the pressure shock suppression, the flow damping and the positive
// zero return, with their read and write commands. The variables are those
// of channel 2 too (flow_processing_variables.h).
#include "catalogue/ItemIds.h"
#include "items/common/Tables.h"
#include "items/transducer_block_1/Functions.h"
#include "items/transducer_block_1/flow_processing_variables.h"

// Each callback wraps the host's calc, context and object in a CVariableAttributes, applies the
// shared shape from flow_processing_variables.h and returns what done() yields. Because the shape
// is shared with channel 2, the function name is the only thing that ties this variable to channel
// 1.
CDDObject* attr_trans1_low_flow_cutoff_assign(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return lowFlowCutoffAssignment(v).done();
}

// The shape's int default reaches floatWithRange, whose static_assert accepts only int32_t or
// double; passing another type there fails to compile.
CDDObject* attr_trans1_low_flow_cutoff_off_value(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return lowFlowCutoffOffValue(v).done();
}

CDDObject* attr_trans1_pressure_shock_surpres(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return pressureShockSuppression(v).done();
}

CDDObject* attr_trans1_system_flow_damping(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return flowDamping(v).done();
}

CDDObject* attr_trans1_system_positive_zero_return(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return positiveZeroReturn(v).done();
}

namespace {

// Every parameter has a read row and a write row on the same relative index of transducer block 1,
// each carrying only its own variable. The indexes jump from 83 to 104, so a new row's index
// cannot be inferred from its neighbours.
const CCommandRow kCommands[] = {
    {ID_read_trans1_low_flow_cutoff_assign, kRead, onBlock(ID_transducer_block_1, 81), {
        ID_trans1_low_flow_cutoff_assign}},
    {ID_write_trans1_low_flow_cutoff_assign, kWrite, onBlock(ID_transducer_block_1, 81), {
        ID_trans1_low_flow_cutoff_assign}},
    {ID_read_trans1_low_flow_cutoff_off_value, kRead, onBlock(ID_transducer_block_1, 82), {
        ID_trans1_low_flow_cutoff_off_value}},
    {ID_write_trans1_low_flow_cutoff_off_value, kWrite, onBlock(ID_transducer_block_1, 82), {
        ID_trans1_low_flow_cutoff_off_value}},
    {ID_read_trans1_pressure_shock_surpres, kRead, onBlock(ID_transducer_block_1, 83), {
        ID_trans1_pressure_shock_surpres}},
    {ID_write_trans1_pressure_shock_surpres, kWrite, onBlock(ID_transducer_block_1, 83), {
        ID_trans1_pressure_shock_surpres}},
    {ID_read_trans1_system_flow_damping, kRead, onBlock(ID_transducer_block_1, 104), {
        ID_trans1_system_flow_damping}},
    {ID_write_trans1_system_flow_damping, kWrite, onBlock(ID_transducer_block_1, 104), {
        ID_trans1_system_flow_damping}},
    {ID_read_trans1_system_positive_zero_return, kRead, onBlock(ID_transducer_block_1, 105), {
        ID_trans1_system_positive_zero_return}},
    {ID_write_trans1_system_positive_zero_return, kWrite, onBlock(ID_transducer_block_1, 105), {
        ID_trans1_system_positive_zero_return}},
};

}  // namespace

// Only kCommands is registered here. The caller must run this for channel 1's read and write
// commands to be in the tables.
void registerTrans1FlowProcessingRows(CFunctionTables& tables) { registerRows(tables, kCommands); }
