// Channel 2's measured pipe sound velocity, wall thickness and liquid sound
// velocity, each with the flag that stores it, at relative indices 141 to 146.
// The measuring mode decides which pair the host offers; the attributes stay
// the same in every mode.
#include "items/common/Tables.h"
#include "items/transducer_block_1/stored_measurement_shapes.h"
#include "items/transducer_block_2/Functions.h"

// Sound velocity of the pipe.

CDDObject* attr_trans2_disp_sound_velo_pipe(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return measuredPipeSoundVelocity(v);
}

CDDObject* attr_trans2_store_sound_velo_pipe(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return storeFlag(v);
}

// Wall thickness.

CDDObject* attr_trans2_disp_wall_thickness(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return measuredWallThickness(v);
}

CDDObject* attr_trans2_store_wall_thickness(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return storeFlag(v);
}

// Sound velocity of the liquid.

CDDObject* attr_trans2_disp_sound_velo_liquid(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return measuredLiquidSoundVelocity(v);
}

CDDObject* attr_trans2_store_sound_velo_liquid(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return storeFlag(v);
}

namespace {

// A measured value has a read command only.
const CCommandRow kCommands[] = {
    {ID_read_trans2_disp_sound_velo_pipe, kRead, onBlock(ID_transducer_block_2, 141), {ID_trans2_disp_sound_velo_pipe}},
    {ID_read_trans2_store_sound_velo_pipe, kRead, onBlock(ID_transducer_block_2, 142), {
        ID_trans2_store_sound_velo_pipe}},
    {ID_write_trans2_store_sound_velo_pipe, kWrite, onBlock(ID_transducer_block_2, 142), {
        ID_trans2_store_sound_velo_pipe}},
    {ID_read_trans2_disp_wall_thickness, kRead, onBlock(ID_transducer_block_2, 143), {ID_trans2_disp_wall_thickness}},
    {ID_read_trans2_store_wall_thickness, kRead, onBlock(ID_transducer_block_2, 144), {ID_trans2_store_wall_thickness}},
    {ID_write_trans2_store_wall_thickness, kWrite, onBlock(ID_transducer_block_2, 144), {
        ID_trans2_store_wall_thickness}},
    {ID_read_trans2_disp_sound_velo_liquid, kRead, onBlock(ID_transducer_block_2, 145), {
        ID_trans2_disp_sound_velo_liquid}},
    {ID_read_trans2_store_sound_velo_liquid, kRead, onBlock(ID_transducer_block_2, 146), {
        ID_trans2_store_sound_velo_liquid}},
    {ID_write_trans2_store_sound_velo_liquid, kWrite, onBlock(ID_transducer_block_2, 146), {
        ID_trans2_store_sound_velo_liquid}},
};

}  // namespace

void registerTrans2StoredMeasurementsRows(CFunctionTables& tables) { registerRows(tables, kCommands); }
