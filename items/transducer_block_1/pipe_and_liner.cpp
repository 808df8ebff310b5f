// Channel 1's pipe and liner: the two materials, the pipe's dimensions and
// sound velocities, the liner's sound velocity and thickness, and the
// reference value, with their read and write commands. The host shows the
// lengths and sound velocities in the channel's units through the unit
// relations; nothing here depends on a current value.
#include "catalogue/ItemIds.h"
#include "items/common/Tables.h"
#include "items/transducer_block_1/Functions.h"
#include "items/transducer_block_1/float_with_range.h"
#include "items/transducer_block_1/pipe_liquid_tables.h"

// --- Materials --------------------------------------------------------------

CDDObject* attr_trans1_pipe_material(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label("Pipe material  |de|Rohrmaterial  |fr|Materiau tuyau.  |it|Materiale tubo")
        .help("Pipe material")
        .classFlags({14})
        .enumType(1, 0).defaultValue(2);  // stainless steel
    return v.enumerators(pipeMaterialTable).readWrite().done();
}

CDDObject* attr_trans1_liner_material(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label("Liner material  |de|Auskleidungsmaterial  |fr|Liner material  |it|Materiale rivestim.")
        .help("Liner material")
        .classFlags({14})
        .enumType(1, 0).defaultValue(0);  // no liner
    return v.enumerators(linerMaterialTable).readWrite().done();
}

// --- Dimensions and sound velocities ------------------------------------------

// Open upwards: only the lower limit is put.
CDDObject* attr_trans1_reference_value(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label("Reference value  |de|Referenzwert  |fr|Valeur reference  |it|Valore riferimen")
        .help("Reference value")
        .classFlags({14})
        .floatType(kOneRange).defaultValue(5).displayFormat("5.4f").minimum(0.0)
        .readWrite().done();
}

CDDObject* attr_trans1_sound_velocity_pipe(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label("Sound velocity pipe  |de|Schallgeschwindigkeit Rohr  |fr|Vitesse son cond.  |it|Velocita suono tubo")
        .help("Sound velocity pipe")
        .classFlags({14});
    return floatWithRange(v, 3120, "5.0f", 800.0, 6500.0).readWrite().done();
}

// Limits and default are pi times those of the pipe diameter, rounded.
CDDObject* attr_trans1_circumference(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label("Circumference  |de|Rohrumfang  |fr|Circonf. condvite  |it|Circonferen. tubo")
        .help("Circumference")
        .classFlags({14});
    return floatWithRange(v, 279.3, "6.2f", 31.42, 15708.0).readWrite().done();
}

CDDObject* attr_trans1_pipe_diameter(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label("Pipe diameter  |de|Rohrdurchmesser  |fr|Diametre condvite  |it|Diametro tubo")
        .help("Pipe diameter")
        .classFlags({14});
    return floatWithRange(v, 88.9, "6.2f", 10.0, 5000.0).readWrite().done();
}

CDDObject* attr_trans1_wall_thickness(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label("Wall thickness  |de|Wandstärke  |fr|Épaisseur paroi  |it|Spessore tubo")
        .help("Wall thickness")
        .classFlags({14});
    return floatWithRange(v, 3.2, "6.3f", 0.1, 100.0).readWrite().done();
}

CDDObject* attr_trans1_sound_velocity_liner(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label("Sound velocity liner  |de|Schallgeschwindigkeit Auskleidung  |fr|Sound velocity liner  |it|Velocita suono rivestim.")
        .help("Sound velocity liner")
        .classFlags({14});
    return floatWithRange(v, 2000.0, "5.0f", 800.0, 6500.0).readWrite().done();
}

CDDObject* attr_trans1_liner_thickness(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label("Liner thickness  |de|Auskleidungsstärke   |fr|Liner thickness  |it|Spessore  rivestim.")
        .help("Liner thickness")
        .classFlags({14});
    return floatWithRange(v, 0.0, "5.2f", 0.0, 100.0).readWrite().done();
}

// English and German texts only.
CDDObject* attr_trans1_sound_velocity_pipe_long(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label("Sound velocity pipe (longi.)  |de|Schallgeschwindigkeit Rohr (longi.)")
        .help("Sound velocity pipe (longi.)")
        .classFlags({14});
    return floatWithRange(v, 3120, "5.0f", 800.0, 6500.0).readWrite().done();
}

// --- Commands ---------------------------------------------------------------

namespace {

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

void registerTrans1PipeAndLinerRows(CFunctionTables& tables) { registerRows(tables, kCommands); }
