// Channel 1's liquid: which liquid flows, its temperature, sound velocity and
// viscosity, and the bounds of its sound velocity, with their read and write
// commands. Channel 2 describes its liquid the same way (liquid_variables.h).
#include "catalogue/ItemIds.h"
#include "items/common/Tables.h"
#include "items/transducer_block_1/Functions.h"
#include "items/transducer_block_1/liquid_variables.h"

// Each callback binds a CVariableAttributes to the host's calculation, context and object, then
// hands it to the shared shape in liquid_variables.h. Channel 2 uses the same shapes. Unlike the
// pipe and liner shapes, these return the finished object themselves, so no done() call follows
// here.
CDDObject* attr_trans1_liquid(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return liquidKind(v);
}

// The limits -273.15 and 726.85 span exactly 1000 degrees, and the default is 20.0 with two
// decimals.
CDDObject* attr_trans1_liquid_temperature(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return liquidTemperature(v);
}

// The default 1485.0 lies well inside the allowed 400.0 to 3000.0.
CDDObject* attr_trans1_liquid_sound_velocity(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return liquidSoundVelocity(v);
}

// The viscosity runs from 0.0 to 5000.0 and defaults to 1.0. It is shown with four decimals, finer
// than the other liquid numbers.
CDDObject* attr_trans1_liquid_viscosity(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return liquidViscosity(v);
}

// The minimum defaults to 800.0 and the maximum to 1800.0. Both are confined to 0.0 to 3000.0, so
// each default already sits inside the other's range.
CDDObject* attr_trans1_min_sound_velocity_liquid(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return liquidMinSoundVelocity(v);
}

CDDObject* attr_trans1_max_sound_velocity_liquid(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return liquidMaxSoundVelocity(v);
}

namespace {

// Each liquid item has one read row and one write row on the same block index, 97 to 102 in the
// order the callbacks appear. Both rows of a pair name the same single variable, so reading and
// writing move the same value.
const CCommandRow kCommands[] = {
    {ID_read_trans1_liquid, kRead, onBlock(ID_transducer_block_1, 97), {ID_trans1_liquid}},
    {ID_write_trans1_liquid, kWrite, onBlock(ID_transducer_block_1, 97), {ID_trans1_liquid}},
    {ID_read_trans1_liquid_temperature, kRead, onBlock(ID_transducer_block_1, 98), {ID_trans1_liquid_temperature}},
    {ID_write_trans1_liquid_temperature, kWrite, onBlock(ID_transducer_block_1, 98), {ID_trans1_liquid_temperature}},
    {ID_read_trans1_liquid_sound_velocity, kRead, onBlock(ID_transducer_block_1, 99), {
        ID_trans1_liquid_sound_velocity}},
    {ID_write_trans1_liquid_sound_velocity, kWrite, onBlock(ID_transducer_block_1, 99), {
        ID_trans1_liquid_sound_velocity}},
    {ID_read_trans1_liquid_viscosity, kRead, onBlock(ID_transducer_block_1, 100), {ID_trans1_liquid_viscosity}},
    {ID_write_trans1_liquid_viscosity, kWrite, onBlock(ID_transducer_block_1, 100), {ID_trans1_liquid_viscosity}},
    {ID_read_trans1_min_sound_velocity_liquid, kRead, onBlock(ID_transducer_block_1, 101), {
        ID_trans1_min_sound_velocity_liquid}},
    {ID_write_trans1_min_sound_velocity_liquid, kWrite, onBlock(ID_transducer_block_1, 101), {
        ID_trans1_min_sound_velocity_liquid}},
    {ID_read_trans1_max_sound_velocity_liquid, kRead, onBlock(ID_transducer_block_1, 102), {
        ID_trans1_max_sound_velocity_liquid}},
    {ID_write_trans1_max_sound_velocity_liquid, kWrite, onBlock(ID_transducer_block_1, 102), {
        ID_trans1_max_sound_velocity_liquid}},
};

}  // namespace

// kCommands is file-local in an anonymous namespace, so this function is the only way its rows
// reach the tables. Other files of the block define their own kCommands without a clash.
void registerTrans1LiquidRows(CFunctionTables& tables) { registerRows(tables, kCommands); }
