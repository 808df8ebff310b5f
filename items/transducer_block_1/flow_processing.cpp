// Channel 1's flow processing: the low flow cut-off's assignment and off
// value, the pressure shock suppression, the flow damping and the positive
// zero return, with their read and write commands. Nothing here depends on a
// current value; hiding the off value while the cut-off is off is left to
// its validity.
#include "catalogue/ItemIds.h"
#include "items/common/Tables.h"
#include "items/transducer_block_1/Functions.h"
#include "items/transducer_block_1/float_with_range.h"

CDDObject* attr_trans1_low_flow_cutoff_assign(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label("Assign low flow cut off  |de|Zuordnung Schleichmenge  |fr|Affectation débit fuite  |it|Ass. tag. bas. por.")
        .help("Assign low flow cut off")
        .classFlags({14})
        .enumType(1, 0).defaultValue(1)  // volume flow
        .enumerator(0, "Off  |de|Aus  |fr|Fermé  |it|Più distante")
        .enumerator(1, "Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica")
        .readWrite().done();
}

// In percent; the default is the int 50.
CDDObject* attr_trans1_low_flow_cutoff_off_value(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label("Off value low flow cut off  |de|Ausschaltpunkt Schleichmenge  |fr|Valeur off débit fuite  |it|Valore disec. t.b.por.")
        .help("Off value low flow cut off")
        .classFlags({14});
    return floatWithRange(v, 50, "4.0f", 0.0, 100.0).constantUnit("%").readWrite().done();
}

// The range limits come before its own formats, and it is the one float here
// whose edit format is its own too.
CDDObject* attr_trans1_pressure_shock_surpres(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label("Pressur shock suppres  |de|Druckstossunterdrückung")
        .help("Pressur shock suppres  |de|Druckstossunterdrückung")
        .classFlags({14})
        .floatType(kOneRange).defaultValue(0.0).range(0.0, 100.0).displayFormat("5.1f").editFormat("5.1f")
        .constantUnit("s")
        .readWrite().done();
}

CDDObject* attr_trans1_system_flow_damping(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label("Flow damping  |de|Durchfluss Dämpfung  |fr|FLOW DAMPING  |it|Smorzam. portata")
        .help("Flow damping")
        .classFlags({14});
    return floatWithRange(v, 0.0, "5.2f", 0.0, 100.0).constantUnit("s").readWrite().done();
}

// No default value, and highest enumerator index 1.
CDDObject* attr_trans1_system_positive_zero_return(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label("Positive zero return  |de|Messwertunterdrückung  |fr|Blocage mesure  |it|Sistema inattesa")
        .help("Positive zero return")
        .classFlags({14})
        .enumType(1, 1)
        .enumerator(0, "Off  |de|Aus  |fr|Désactiver  |it|Disattivato  |es|Off")
        .enumerator(1, "On  |de|Ein  |fr|Activé  |it|Attivato")
        .readWrite().done();
}

namespace {

const CCommandRow kCommands[] = {
    {ID_read_trans1_low_flow_cutoff_assign, kRead, onBlock(ID_transducer_block_1, 81), {
        ID_trans1_low_flow_cutoff_assign}},
    {ID_write_trans1_low_flow_cutoff_assign, kWrite, onBlock(ID_transducer_block_1, 81), {
        ID_trans1_low_flow_cutoff_assign}},
    {ID_read_trans1_low_flow_cutoff_off_value, kRead, onBlock(ID_transducer_block_1, 82), {
        ID_trans1_low_flow_cutoff_off_value}},
    {ID_write_trans1_low_flow_cutoff_off_value, kWrite, onBlock(ID_transducer_block_1, 82), {
        ID_trans1_low_flow_cutoff_off_value}},
    {ID_read_trans1_pressure_shock_surpres, kRead, onBlock(ID_transducer_block_1, 83), {
        ID_trans1_pressure_shock_surpres}},
    {ID_write_trans1_pressure_shock_surpres, kWrite, onBlock(ID_transducer_block_1, 83), {
        ID_trans1_pressure_shock_surpres}},
    {ID_read_trans1_system_flow_damping, kRead, onBlock(ID_transducer_block_1, 104), {
        ID_trans1_system_flow_damping}},
    {ID_write_trans1_system_flow_damping, kWrite, onBlock(ID_transducer_block_1, 104), {
        ID_trans1_system_flow_damping}},
    {ID_read_trans1_system_positive_zero_return, kRead, onBlock(ID_transducer_block_1, 105), {
        ID_trans1_system_positive_zero_return}},
    {ID_write_trans1_system_positive_zero_return, kWrite, onBlock(ID_transducer_block_1, 105), {
        ID_trans1_system_positive_zero_return}},
};

}  // namespace

void registerTrans1FlowProcessingRows(CFunctionTables& tables) { registerRows(tables, kCommands); }
