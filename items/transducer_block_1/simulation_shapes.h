// What the simulation variables of both channels share: the choice of the
// simulated measurand, the simulated value and the simulated fail-safe mode.
// Each channel has its own parameters; only the fail-safe mode's failure
// entry names the channel.
#pragma once

#include "items/common/Attributes.h"
#include "items/common/DeviceMenuTexts.h"

// There is no value 2: the device simulates a volume flow or a sound velocity.
inline CDDObject* simulationMeasurand(CVariableAttributes& v) {
    return v.label(kSimulationMeasurandLabel)
        .help("Simulation measured variable")
        .classFlags({14})
        .enumType(1, 0).defaultValue(0)
        .enumerator(0, "Off  |de|Aus  |fr|Désactiver  |it|Disattivato  |es|Off")
        .enumerator(1, "Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica")
        .enumerator(3, "Sound velocity  |de|Schallgeschwindigkeit  |fr|Sound velocity  |it|Velocita suono")
        .readWrite().done();
}

// The simulated value, seen as a sound velocity or as a volume flow: the same
// attributes, shown with six decimals; its unit comes from a unit relation.
inline CDDObject* simulatedValue(CVariableAttributes& v) {
    return v.label(kSimulationMeasurandValueLabel)
        .help("Value simulation measured variable")
        .classFlags({14})
        .floatType(kNoRange)
        .displayFormat("7.6f").editFormat("7.6f")
        .readWrite().done();
}

// Off, on, or a failure of the channel itself (`channelFailure` names it).
inline CDDObject* simulationFailSafeMode(CVariableAttributes& v, const char* channelFailure) {
    return v.label(kSimulationFailSafeModeLabel)
        .help("Simulation fail safe mode")
        .classFlags({14})
        .enumType(1, 0).defaultValue(0)
        .enumerator(0, "Off  |de|Aus  |fr|Fermé  |it|Più distante")
        .enumerator(1, "On  |de|Ein  |fr|Allumé  |it|Acceso")
        .enumerator(2, channelFailure)
        .readWrite().done();
}
