// Channel 2's pipe: its material, reference value, sound velocity,
// circumference, diameter and wall thickness, with their read and write
// commands. The variables are the same as channel 1's, at the same relative
// indices of this block.
#include "catalogue/ItemIds.h"
#include "items/common/Tables.h"
#include "items/transducer_block_1/pipe_and_liner_variables.h"
#include "items/transducer_block_2/Functions.h"

// Like the liner wrappers, the pipe helpers return the builder, so done() is called here to turn
// it into the returned object. Nothing else is added for channel 2.
CDDObject* attr_trans2_pipe_material(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return pipeMaterial(v).done();
}

// The reference value is at index 88, with read and write rows like every variable in this file.
CDDObject* attr_trans2_reference_value(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return pipeReferenceValue(v).done();
}

// The pipe sound velocity is at 89. The pipe's longitudinal sound velocity is a separate variable
// at 96, among the liner rows.
CDDObject* attr_trans2_sound_velocity_pipe(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return pipeSoundVelocity(v).done();
}

// The circumference is at 90, with read and write rows.
CDDObject* attr_trans2_circumference(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return pipeCircumference(v).done();
}

// The diameter at 91 and the wall thickness at 92 are described independently; this file adds no
// link between them.
CDDObject* attr_trans2_pipe_diameter(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return pipeDiameter(v).done();
}

CDDObject* attr_trans2_wall_thickness(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return pipeWallThickness(v).done();
}

namespace {

// Six variables sit at consecutive indices 87 to 92, each with a read row and then a write row.
// The pipe standard and nominal diameter take 85 and 86, and the liner rows start at 93.
const CCommandRow kCommands[] = {
    {ID_read_trans2_pipe_material, kRead, onBlock(ID_transducer_block_2, 87), {ID_trans2_pipe_material}},
    {ID_write_trans2_pipe_material, kWrite, onBlock(ID_transducer_block_2, 87), {ID_trans2_pipe_material}},
    {ID_read_trans2_reference_value, kRead, onBlock(ID_transducer_block_2, 88), {ID_trans2_reference_value}},
    {ID_write_trans2_reference_value, kWrite, onBlock(ID_transducer_block_2, 88), {ID_trans2_reference_value}},
    {ID_read_trans2_sound_velocity_pipe, kRead, onBlock(ID_transducer_block_2, 89), {ID_trans2_sound_velocity_pipe}},
    {ID_write_trans2_sound_velocity_pipe, kWrite, onBlock(ID_transducer_block_2, 89), {
        ID_trans2_sound_velocity_pipe}},
    {ID_read_trans2_circumference, kRead, onBlock(ID_transducer_block_2, 90), {ID_trans2_circumference}},
    {ID_write_trans2_circumference, kWrite, onBlock(ID_transducer_block_2, 90), {ID_trans2_circumference}},
    {ID_read_trans2_pipe_diameter, kRead, onBlock(ID_transducer_block_2, 91), {ID_trans2_pipe_diameter}},
    {ID_write_trans2_pipe_diameter, kWrite, onBlock(ID_transducer_block_2, 91), {ID_trans2_pipe_diameter}},
    {ID_read_trans2_wall_thickness, kRead, onBlock(ID_transducer_block_2, 92), {ID_trans2_wall_thickness}},
    {ID_write_trans2_wall_thickness, kWrite, onBlock(ID_transducer_block_2, 92), {ID_trans2_wall_thickness}},
};

}  // namespace

// Registers all twelve rows above in one call.
void registerTrans2PipeRows(CFunctionTables& tables) { registerRows(tables, kCommands); }
