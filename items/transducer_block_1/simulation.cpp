// Simulation of channel 1: what is simulated, the value fed in and the
// simulated fail-safe state.
//
// The simulated value is one device parameter (index 139) seen through two
// host variables, one per measurand, so that each can carry its own unit
// relation and validity; each has its own read and write command.
#include "items/common/Attributes.h"
#include "items/common/Tables.h"
#include "items/transducer_block_1/Functions.h"

namespace {

// The simulated value in either view: the same attributes, shown with six decimals.
CVariableAttributes& simulatedValue(CVariableAttributes& v) {
    return v.label("Value simulation measured variable  |de|Wert Simulation Messgröße  "
                   "|fr|Simulation valeur mesurée  |it|Valore misura simulazione")
        .help("Value simulation measured variable")
        .classFlags({14})
        .floatType(kNoRange)
        .displayFormat("7.6f").editFormat("7.6f")
        .readWrite();
}

const CCommandRow kCommands[] = {
    {ID_read_trans1_sim_measurand, kRead, onBlock(ID_transducer_block_1, 138), {ID_trans1_sim_measurand}},
    {ID_write_trans1_sim_measurand, kWrite, onBlock(ID_transducer_block_1, 138), {ID_trans1_sim_measurand}},
    {ID_read_trans1_sim_value, kRead, onBlock(ID_transducer_block_1, 139), {ID_trans1_sim_value}},
    {ID_read_trans1_sim_value_flow, kRead, onBlock(ID_transducer_block_1, 139), {ID_trans1_sim_value_flow}},
    {ID_write_trans1_sim_value, kWrite, onBlock(ID_transducer_block_1, 139), {ID_trans1_sim_value}},
    {ID_write_trans1_sim_value_flow, kWrite, onBlock(ID_transducer_block_1, 139), {ID_trans1_sim_value_flow}},
    {ID_read_trans1_sim_fsafe_mode, kRead, onBlock(ID_transducer_block_1, 140), {ID_trans1_sim_fsafe_mode}},
    {ID_write_trans1_sim_fsafe_mode, kWrite, onBlock(ID_transducer_block_1, 140), {ID_trans1_sim_fsafe_mode}},
};

}  // namespace

void registerTrans1SimulationRows(CFunctionTables& tables) { registerRows(tables, kCommands); }

// There is no value 2: the device simulates a volume flow or a sound velocity.
CDDObject* attr_trans1_sim_measurand(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label("Simulation measured variable  |de|Simulation Messgrösse  |fr|Simulation grandeur mesurée  "
               "|it|Simulazione misura attuale")
        .help("Simulation measured variable")
        .classFlags({14})
        .enumType(1, 0).defaultValue(0)
        .enumerator(0, "Off  |de|Aus  |fr|Désactiver  |it|Disattivato  |es|Off")
        .enumerator(1, "Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica")
        .enumerator(3, "Sound velocity  |de|Schallgeschwindigkeit  |fr|Sound velocity  |it|Velocita suono")
        .readWrite().done();
}

// The simulated sound velocity.
CDDObject* attr_trans1_sim_value(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return simulatedValue(v).done();
}

// The simulated volume flow.
CDDObject* attr_trans1_sim_value_flow(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return simulatedValue(v).done();
}

CDDObject* attr_trans1_sim_fsafe_mode(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label("Simulation fail safe mode  |de|Simulation Fehlerverhalten  |fr|Simulation mode defaut  "
               "|it|Simulazione modo fail safe")
        .help("Simulation fail safe mode")
        .classFlags({14})
        .enumType(1, 0).defaultValue(0)
        .enumerator(0, "Off  |de|Aus  |fr|Fermé  |it|Più distante")
        .enumerator(1, "On  |de|Ein  |fr|Allumé  |it|Acceso")
        .enumerator(2, "|en|Failure CH1|de|Störung CH1")
        .readWrite().done();
}
