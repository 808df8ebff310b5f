// What both channels' simulation answers: the measurand, the two simulated
// values and the fail-safe mode, and the commands on the block. The fail-safe
// mode's commands, which the channels address differently, stay with each
// channel.
#pragma once

#include <cstdint>
#include <vector>

#include "support/Expectations.h"
#include "transducer_block_1/channel_items.h"

namespace simulation_expectations {

// One channel's simulation.
struct SimulationItems {
    int32_t block;
    Setting measurand, value, valueFlow, fsafeMode;
    const char* failureEntry;  // the fail-safe mode's failure entry, which names the channel
};

#define TB_SIMULATION_ITEMS(n)                                                                                       \
    SimulationItems {                                                                                                \
        ID_transducer_block_##n, TB_SETTING(n, sim_measurand), TB_SETTING(n, sim_value),                             \
            TB_SETTING(n, sim_value_flow), TB_SETTING(n, sim_fsafe_mode), "|en|Failure CH" #n "|de|Störung CH" #n    \
    }

inline const SimulationItems kChannel1 = TB_SIMULATION_ITEMS(1);
inline const SimulationItems kChannel2 = TB_SIMULATION_ITEMS(2);

// The measurand has no value 2; the fail-safe failure entry names the channel,
// with its explicit English tag and no blanks before the German one.
inline std::vector<ExpectVariable> simulationRows(const SimulationItems& items) {
    const auto simulatedValue = [](int32_t id) {
        return ExpectVariable(id)
            .label("Value simulation measured variable  |de|Wert Simulation Messgröße  "
                   "|fr|Simulation valeur mesurée  |it|Valore misura simulazione")
            .help("Value simulation measured variable")
            .flags({14})
            .floatType("7.6f", "7.6f")
            .noDefault()
            .noRange()
            .noUnit()
            .handling(Handling::ReadWrite)
            .postEdit({})
            .postRead({});
    };
    return {
        ExpectVariable(items.measurand.variable)
            .label("Simulation measured variable  |de|Simulation Messgrösse  |fr|Simulation grandeur mesurée  "
                   "|it|Simulazione misura attuale")
            .help("Simulation measured variable").flags({14}).enumType(1, 0).defaultInt(0)
            .enumerators({{0, "Off  |de|Aus  |fr|Désactiver  |it|Disattivato  |es|Off"},
                          {1, "Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica"},
                          {3, "Sound velocity  |de|Schallgeschwindigkeit  |fr|Sound velocity  |it|Velocita suono"}})
            .noUnit().handling(Handling::ReadWrite).postEdit({}).postRead({}),
        simulatedValue(items.value.variable),
        simulatedValue(items.valueFlow.variable),
        ExpectVariable(items.fsafeMode.variable)
            .label("Simulation fail safe mode  |de|Simulation Fehlerverhalten  |fr|Simulation mode defaut  "
                   "|it|Simulazione modo fail safe")
            .help("Simulation fail safe mode").flags({14}).enumType(1, 0).defaultInt(0)
            .enumerators({{0, "Off  |de|Aus  |fr|Fermé  |it|Più distante"},
                          {1, "On  |de|Ein  |fr|Allumé  |it|Acceso"},
                          {2, items.failureEntry}})
            .noUnit().handling(Handling::ReadWrite).postEdit({}).postRead({}),
    };
}

// The measurand at 138; four commands address the one parameter at 139, each
// with its own variable alone.
inline std::vector<ExpectCommand> simulationCommands(const SimulationItems& items) {
    return settingCommands(items.block, {{items.measurand, 138}, {items.value, 139}, {items.valueFlow, 139}});
}

}  // namespace simulation_expectations
