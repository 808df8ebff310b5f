// Channel 1's liquid: which liquid flows, its temperature, sound velocity and
// viscosity, and the bounds of its sound velocity, with their read and write
// commands. The numbers take their units from the channel's unit variables
// through the unit relations; nothing here depends on a current value.
#include "catalogue/ItemIds.h"
#include "items/common/Tables.h"
#include "items/transducer_block_1/Functions.h"
#include "items/transducer_block_1/float_with_range.h"
#include "items/transducer_block_1/pipe_liquid_tables.h"

CDDObject* attr_trans1_liquid(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label("Liquid  |de|Flüssigkeit  |fr|Liquide  |it|Liquido")
        .help("Liquid")
        .classFlags({14})
        .enumType(1, 0).defaultValue(0);  // water
    return v.enumerators(liquidTable).readWrite().done();
}

// From absolute zero upwards.
CDDObject* attr_trans1_liquid_temperature(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label("Temperature  |de|Temperatur  |fr|Temperature  |it|Temperatura")
        .help("Temperature")
        .classFlags({14});
    return floatWithRange(v, 20.0, "6.2f", -273.15, 726.85).readWrite().done();
}

CDDObject* attr_trans1_liquid_sound_velocity(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label("Sound velocity liquid  |de|Schallgeschwindigkeit Flüssigkeit  |fr|Sound velocity liquide  |it|Velocita suono liquido")
        .help("Sound velocity liquid")
        .classFlags({14});
    return floatWithRange(v, 1485.0, "6.2f", 400.0, 3000.0).readWrite().done();
}

CDDObject* attr_trans1_liquid_viscosity(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label("Viscosity  |de|Viskosität  |fr|Viscosite  |it|Viscosita")
        .help("Viscosity")
        .classFlags({14});
    return floatWithRange(v, 1.0, "5.4f", 0.0, 5000.0).readWrite().done();
}

// The two bounds are limited each on its own: neither range follows the
// other bound's value.
CDDObject* attr_trans1_min_sound_velocity_liquid(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label("Sound velocity negativ  |de|Schallgeschwindigkeit negativ  |fr|Min. sound velocity liquide  |it|Min. velocita suono liquido")
        .help("Min. sound velocity liquid")
        .classFlags({14});
    return floatWithRange(v, 800.0, "5.2f", 0.0, 3000.0).readWrite().done();
}

CDDObject* attr_trans1_max_sound_velocity_liquid(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label("Sound velocity positiv  |de|Schallgeschwindigkeit positiv  |fr|Max. sound velocity liquide  |it|Max. velocita suono liquido")
        .help("Max. sound velocity liquid")
        .classFlags({14});
    return floatWithRange(v, 1800.0, "5.2f", 0.0, 3000.0).readWrite().done();
}

namespace {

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

void registerTrans1LiquidRows(CFunctionTables& tables) { registerRows(tables, kCommands); }
