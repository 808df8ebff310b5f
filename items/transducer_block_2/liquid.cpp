// Channel 2's liquid, described as channel 1 describes its own
// (liquid_variables.h), with the read and write commands at relative indices
// 97 to 102; and the channel's temperature unit, an integer that no command
// or unit relation uses: the liquid temperature takes channel 1's unit.
#include "catalogue/ItemIds.h"
#include "items/common/Tables.h"
#include "items/transducer_block_1/liquid_variables.h"
#include "items/transducer_block_2/Functions.h"

// A bare number: only the empty label, no help, no default; the host keeps
// its own handling.
CDDObject* attr_trans2_temp_units(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // The builder is a temporary rather than a named variable because nothing is added after the
    // chain. The temporary lives to the end of the full expression, so done() runs before it is
    // destroyed. The arguments to classFlags and signedType are written here, not taken from a
    // shared helper, so changing them affects only this variable.
    return CVariableAttributes(calc, context, object)
        .emptyLabel()
        .classFlags({14})
        .signedType(1, kNoRange)
        .done();
}

// The liquid helpers from liquid_variables.h return the finished object themselves. No done()
// follows here, as it does for the pipe and liner helpers, and this wrapper cannot chain any
// further attribute after them.
CDDObject* attr_trans2_liquid(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return liquidKind(v);
}

// The wrapper only binds channel 2's callback arguments to the shared description. Its read and
// write rows sit at index 98.
CDDObject* attr_trans2_liquid_temperature(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return liquidTemperature(v);
}

// Sound velocity is at index 99. The minimum and maximum below are separate variables with their
// own rows at 101 and 102, not attributes of this one.
CDDObject* attr_trans2_liquid_sound_velocity(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return liquidSoundVelocity(v);
}

// Viscosity is at index 100. Any change to its description belongs in liquidViscosity and reaches
// every caller of that helper.
CDDObject* attr_trans2_liquid_viscosity(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return liquidViscosity(v);
}

CDDObject* attr_trans2_min_sound_velocity_liquid(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return liquidMinSoundVelocity(v);
}

CDDObject* attr_trans2_max_sound_velocity_liquid(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return liquidMaxSoundVelocity(v);
}

namespace {

// Each variable has two rows, read then write, sharing one block index from 97 to 102 and naming
// only that variable. That makes twelve rows for six variables.
const CCommandRow kCommands[] = {
    {ID_read_trans2_liquid, kRead, onBlock(ID_transducer_block_2, 97), {ID_trans2_liquid}},
    {ID_write_trans2_liquid, kWrite, onBlock(ID_transducer_block_2, 97), {ID_trans2_liquid}},
    {ID_read_trans2_liquid_temperature, kRead, onBlock(ID_transducer_block_2, 98), {ID_trans2_liquid_temperature}},
    {ID_write_trans2_liquid_temperature, kWrite, onBlock(ID_transducer_block_2, 98), {ID_trans2_liquid_temperature}},
    {ID_read_trans2_liquid_sound_velocity, kRead, onBlock(ID_transducer_block_2, 99), {
        ID_trans2_liquid_sound_velocity}},
    {ID_write_trans2_liquid_sound_velocity, kWrite, onBlock(ID_transducer_block_2, 99), {
        ID_trans2_liquid_sound_velocity}},
    {ID_read_trans2_liquid_viscosity, kRead, onBlock(ID_transducer_block_2, 100), {ID_trans2_liquid_viscosity}},
    {ID_write_trans2_liquid_viscosity, kWrite, onBlock(ID_transducer_block_2, 100), {ID_trans2_liquid_viscosity}},
    {ID_read_trans2_min_sound_velocity_liquid, kRead, onBlock(ID_transducer_block_2, 101), {
        ID_trans2_min_sound_velocity_liquid}},
    {ID_write_trans2_min_sound_velocity_liquid, kWrite, onBlock(ID_transducer_block_2, 101), {
        ID_trans2_min_sound_velocity_liquid}},
    {ID_read_trans2_max_sound_velocity_liquid, kRead, onBlock(ID_transducer_block_2, 102), {
        ID_trans2_max_sound_velocity_liquid}},
    {ID_write_trans2_max_sound_velocity_liquid, kWrite, onBlock(ID_transducer_block_2, 102), {
        ID_trans2_max_sound_velocity_liquid}},
};

}  // namespace

// Registers every row of this file's kCommands in one call, so a row added to the array needs no
// change here.
void registerTrans2LiquidRows(CFunctionTables& tables) { registerRows(tables, kCommands); }
