// Channel 1's measured pipe sound velocity, wall thickness and liquid sound
// velocity, each with the flag that stores it, at relative indices 147 to 152.
// The measuring mode decides which pair the host offers; the attributes stay
// the same in every mode.
#include "items/common/Tables.h"
#include "items/transducer_block_1/Functions.h"

namespace {

// A measured value: read from the device, shown in the unit its unit relation gives.
CDDObject* measuredValue(CVariableAttributes& v) {
    return v.classFlags({9, 14})
        .floatType(kOneRange)
        .displayFormat("5.4f")
        .range(0.0, 9999.0)
        .readOnly().done();
}

// A store flag: the user answers whether the measured value is to be stored.
CDDObject* storeFlag(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label("Store ?  |de|Speichern ?  |fr|Store ?  |it|Store ?")
        .help("Store ?")
        .classFlags({14})
        .enumType(1, 0).defaultValue(0)
        .enumerator(0, "No  |de|Nein  |fr|Non  |it|No  |es|No")
        .enumerator(1, "Yes  |de|Ja  |fr|Oui  |it|Sì  |es|Sí")
        .readWrite().done();
}

}  // namespace

// Sound velocity of the pipe.

CDDObject* attr_trans1_disp_sound_velo_pipe(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label("Sound velocity longi.  |de|Schallgeschwindigkeit longi.  |fr|Sound velocity longi.  "
            "|it|Velocita suono longi.")
        .help("Sound velocity longi.");
    return measuredValue(v);
}

CDDObject* attr_trans1_store_sound_velo_pipe(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return storeFlag(calc, context, object);
}

// Wall thickness.

CDDObject* attr_trans1_disp_wall_thickness(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label("Wall thickness  |de|Wandstärke  |fr|Épaisseur paroi  |it|Spessore tubo").help("Wall thickness");
    return measuredValue(v);
}

CDDObject* attr_trans1_store_wall_thickness(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return storeFlag(calc, context, object);
}

// Sound velocity of the liquid.

CDDObject* attr_trans1_disp_sound_velo_liquid(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label("Sound velocity liquid  |de|Schallgeschwindigkeit Flüssigkeit  |fr|Sound velocity liquide  "
            "|it|Velocita suono liquido")
        .help("Sound velocity liquid");
    return measuredValue(v);
}

CDDObject* attr_trans1_store_sound_velo_liquid(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return storeFlag(calc, context, object);
}

namespace {

const CCommandRow kCommands[] = {
    {ID_read_trans1_disp_sound_velo_pipe, kRead, onBlock(ID_transducer_block_1, 147), {ID_trans1_disp_sound_velo_pipe}},
    {ID_read_trans1_store_sound_velo_pipe, kRead, onBlock(ID_transducer_block_1, 148), {
        ID_trans1_store_sound_velo_pipe}},
    {ID_write_trans1_store_sound_velo_pipe, kWrite, onBlock(ID_transducer_block_1, 148), {
        ID_trans1_store_sound_velo_pipe}},
    {ID_read_trans1_disp_wall_thickness, kRead, onBlock(ID_transducer_block_1, 149), {ID_trans1_disp_wall_thickness}},
    {ID_read_trans1_store_wall_thickness, kRead, onBlock(ID_transducer_block_1, 150), {ID_trans1_store_wall_thickness}},
    {ID_write_trans1_store_wall_thickness, kWrite, onBlock(ID_transducer_block_1, 150), {
        ID_trans1_store_wall_thickness}},
    {ID_read_trans1_disp_sound_velo_liquid, kRead, onBlock(ID_transducer_block_1, 151), {
        ID_trans1_disp_sound_velo_liquid}},
    {ID_read_trans1_store_sound_velo_liquid, kRead, onBlock(ID_transducer_block_1, 152), {
        ID_trans1_store_sound_velo_liquid}},
    {ID_write_trans1_store_sound_velo_liquid, kWrite, onBlock(ID_transducer_block_1, 152), {
        ID_trans1_store_sound_velo_liquid}},
};

}  // namespace

void registerTrans1StoredMeasurementsRows(CFunctionTables& tables) { registerRows(tables, kCommands); }
