// Channel 2's liner: its material, sound velocity and thickness, and the
// pipe's longitudinal sound velocity that follows them in the block, with
// their read and write commands. The variables are the same as channel 1's,
// at the same relative indices of this block.
#include "catalogue/ItemIds.h"
#include "items/common/Tables.h"
#include "items/transducer_block_1/pipe_and_liner_variables.h"
#include "items/transducer_block_2/Functions.h"

CDDObject* attr_trans2_liner_material(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return linerMaterial(v).done();
}

CDDObject* attr_trans2_sound_velocity_liner(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return linerSoundVelocity(v).done();
}

CDDObject* attr_trans2_liner_thickness(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return linerThickness(v).done();
}

CDDObject* attr_trans2_sound_velocity_pipe_long(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return pipeLongitudinalSoundVelocity(v).done();
}

namespace {

const CCommandRow kCommands[] = {
    {ID_read_trans2_liner_material, kRead, onBlock(ID_transducer_block_2, 93), {ID_trans2_liner_material}},
    {ID_write_trans2_liner_material, kWrite, onBlock(ID_transducer_block_2, 93), {ID_trans2_liner_material}},
    {ID_read_trans2_sound_velocity_liner, kRead, onBlock(ID_transducer_block_2, 94), {
        ID_trans2_sound_velocity_liner}},
    {ID_write_trans2_sound_velocity_liner, kWrite, onBlock(ID_transducer_block_2, 94), {
        ID_trans2_sound_velocity_liner}},
    {ID_read_trans2_liner_thickness, kRead, onBlock(ID_transducer_block_2, 95), {ID_trans2_liner_thickness}},
    {ID_write_trans2_liner_thickness, kWrite, onBlock(ID_transducer_block_2, 95), {ID_trans2_liner_thickness}},
    {ID_read_trans2_sound_velocity_pipe_long, kRead, onBlock(ID_transducer_block_2, 96), {
        ID_trans2_sound_velocity_pipe_long}},
    {ID_write_trans2_sound_velocity_pipe_long, kWrite, onBlock(ID_transducer_block_2, 96), {
        ID_trans2_sound_velocity_pipe_long}},
};

}  // namespace

void registerTrans2LinerRows(CFunctionTables& tables) { registerRows(tables, kCommands); }
