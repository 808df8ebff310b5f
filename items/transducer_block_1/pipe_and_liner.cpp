// Channel 1's pipe and liner: the two materials, the pipe's dimensions and
// sound velocities, the liner's sound velocity and thickness, and the
// reference value, with their read and write commands. The variables are
// those of channel 2 too (pipe_and_liner_variables.h).
#include "catalogue/ItemIds.h"
#include "items/common/Tables.h"
#include "items/transducer_block_1/Functions.h"
#include "items/transducer_block_1/pipe_and_liner_variables.h"

// --- Variables --------------------------------------------------------------

CDDObject* attr_trans1_pipe_material(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // Each callback passes its CVariableAttributes to the matching shape in
    // pipe_and_liner_variables.h and then calls done() itself. These shapes return the builder
    // reference rather than the finished object, so done() is what yields the CDDObject.
    CVariableAttributes v(calc, context, object);
    return pipeMaterial(v).done();
}

// The default 0 is the no-liner row of linerMaterialTable, whose values run 0 to 4.
CDDObject* attr_trans1_liner_material(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return linerMaterial(v).done();
}

// The reference value defaults to 5 with a minimum of 0.0 and four decimals. No upper limit is
// given.
CDDObject* attr_trans1_reference_value(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return pipeReferenceValue(v).done();
}

// The pipe's sound velocity defaults to 3120 within 800.0 to 6500.0. It is shown without decimals.
CDDObject* attr_trans1_sound_velocity_pipe(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return pipeSoundVelocity(v).done();
}

// The figures are pi times the diameter's: 88.9 × pi ≈ 279.29 gives the default 279.3, 10 × pi ≈
// 31.416 gives 31.42, and 5000 × pi ≈ 15707.96 gives 15708.0.
CDDObject* attr_trans1_circumference(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return pipeCircumference(v).done();
}

// The diameter defaults to 88.9 within 10.0 to 5000.0, with two decimals.
CDDObject* attr_trans1_pipe_diameter(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return pipeDiameter(v).done();
}

// The wall thickness defaults to 3.2 within 0.1 to 100.0. It has three decimals, one more than the
// other lengths.
CDDObject* attr_trans1_wall_thickness(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return pipeWallThickness(v).done();
}

// The liner's sound velocity shares the pipe's range of 800.0 to 6500.0 but defaults to 2000.0.
CDDObject* attr_trans1_sound_velocity_liner(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return linerSoundVelocity(v).done();
}

// The default 0.0 sits on the lower limit, which agrees with the liner material's default of no
// liner.
CDDObject* attr_trans1_liner_thickness(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return linerThickness(v).done();
}

// The longitudinal sound velocity has the same default, 3120, range and format as the pipe's sound
// velocity.
CDDObject* attr_trans1_sound_velocity_pipe_long(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return pipeLongitudinalSoundVelocity(v).done();
}

// --- Commands ---------------------------------------------------------------

namespace {

// The rows follow block indices 87 to 96, not the callbacks' order. The reference value is at 88
// right after the pipe material, and the liner material is at 93, between the wall thickness and
// the liner's sound velocity. Each index has one read row and one write row naming the same
// variable.
const CCommandRow kCommands[] = {
    {ID_read_trans1_pipe_material, kRead, onBlock(ID_transducer_block_1, 87), {ID_trans1_pipe_material}},
    {ID_write_trans1_pipe_material, kWrite, onBlock(ID_transducer_block_1, 87), {ID_trans1_pipe_material}},
    {ID_read_trans1_reference_value, kRead, onBlock(ID_transducer_block_1, 88), {ID_trans1_reference_value}},
    {ID_write_trans1_reference_value, kWrite, onBlock(ID_transducer_block_1, 88), {ID_trans1_reference_value}},
    {ID_read_trans1_sound_velocity_pipe, kRead, onBlock(ID_transducer_block_1, 89), {ID_trans1_sound_velocity_pipe}},
    {ID_write_trans1_sound_velocity_pipe, kWrite, onBlock(ID_transducer_block_1, 89), {
        ID_trans1_sound_velocity_pipe}},
    {ID_read_trans1_circumference, kRead, onBlock(ID_transducer_block_1, 90), {ID_trans1_circumference}},
    {ID_write_trans1_circumference, kWrite, onBlock(ID_transducer_block_1, 90), {ID_trans1_circumference}},
    {ID_read_trans1_pipe_diameter, kRead, onBlock(ID_transducer_block_1, 91), {ID_trans1_pipe_diameter}},
    {ID_write_trans1_pipe_diameter, kWrite, onBlock(ID_transducer_block_1, 91), {ID_trans1_pipe_diameter}},
    {ID_read_trans1_wall_thickness, kRead, onBlock(ID_transducer_block_1, 92), {ID_trans1_wall_thickness}},
    {ID_write_trans1_wall_thickness, kWrite, onBlock(ID_transducer_block_1, 92), {ID_trans1_wall_thickness}},
    {ID_read_trans1_liner_material, kRead, onBlock(ID_transducer_block_1, 93), {ID_trans1_liner_material}},
    {ID_write_trans1_liner_material, kWrite, onBlock(ID_transducer_block_1, 93), {ID_trans1_liner_material}},
    {ID_read_trans1_sound_velocity_liner, kRead, onBlock(ID_transducer_block_1, 94), {
        ID_trans1_sound_velocity_liner}},
    {ID_write_trans1_sound_velocity_liner, kWrite, onBlock(ID_transducer_block_1, 94), {
        ID_trans1_sound_velocity_liner}},
    {ID_read_trans1_liner_thickness, kRead, onBlock(ID_transducer_block_1, 95), {ID_trans1_liner_thickness}},
    {ID_write_trans1_liner_thickness, kWrite, onBlock(ID_transducer_block_1, 95), {ID_trans1_liner_thickness}},
    {ID_read_trans1_sound_velocity_pipe_long, kRead, onBlock(ID_transducer_block_1, 96), {
        ID_trans1_sound_velocity_pipe_long}},
    {ID_write_trans1_sound_velocity_pipe_long, kWrite, onBlock(ID_transducer_block_1, 96), {
        ID_trans1_sound_velocity_pipe_long}},
};

}  // namespace

// The rows are registered from this file's own kCommands, which an anonymous namespace hides from
// the other files.
void registerTrans1PipeAndLinerRows(CFunctionTables& tables) { registerRows(tables, kCommands); }
