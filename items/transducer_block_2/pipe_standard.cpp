// Channel 2's pipe standard and nominal diameter. A size is offered only
// under the standards that define it; editing the standard runs the method
// that replaces a size the new standard lacks.
#include "items/common/Tables.h"
#include "items/transducer_block_1/sensor_shapes.h"
#include "items/transducer_block_2/Functions.h"

namespace {

const CCommandRow kCommands[] = {
    {ID_read_trans2_pipe_standard, kRead, onBlock(ID_transducer_block_2, 85), {ID_trans2_pipe_standard}},
    {ID_write_trans2_pipe_standard, kWrite, onBlock(ID_transducer_block_2, 85), {ID_trans2_pipe_standard}},
    {ID_read_trans2_nominal_diameter, kRead, onBlock(ID_transducer_block_2, 86), {ID_trans2_nominal_diameter}},
    {ID_write_trans2_nominal_diameter, kWrite, onBlock(ID_transducer_block_2, 86), {ID_trans2_nominal_diameter}},
};

}  // namespace

CDDObject* attr_trans2_pipe_standard(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return pipeStandardAttributes(v).actions(ActionKind::PostEdit, {ID_meth_set_trans2_nominal_diameter}).done();
}

// Every test asks the host for the pipe standard anew.
CDDObject* attr_trans2_nominal_diameter(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return nominalDiameterAttributes(v, ID_trans2_pipe_standard).done();
}

void registerTrans2PipeStandardRows(CFunctionTables& tables) { registerRows(tables, kCommands); }
