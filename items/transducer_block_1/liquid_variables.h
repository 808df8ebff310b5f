// The liquid variables as both channels describe them: which liquid flows,
// its temperature, sound velocity and viscosity, and the bounds of its sound
// velocity. The channels differ only in their items and block indices; each
// channel's callback hands its request to the matching shape here. The
// numbers take their units from channel 1's unit variables through the unit
// relations; nothing here depends on a current value.
#pragma once

#include "items/common/Attributes.h"
#include "items/transducer_block_1/float_with_range.h"
#include "items/transducer_block_1/pipe_liquid_tables.h"

inline CDDObject* liquidKind(CVariableAttributes& v) {
    v.label("Liquid  |de|Flüssigkeit  |fr|Liquide  |it|Liquido")
        .help("Liquid")
        .classFlags({14})
        .enumType(1, 0).defaultValue(0);  // water
    return v.enumerators(liquidTable).readWrite().done();
}

// From absolute zero upwards.
inline CDDObject* liquidTemperature(CVariableAttributes& v) {
    v.label("Temperature  |de|Temperatur  |fr|Temperature  |it|Temperatura")
        .help("Temperature")
        .classFlags({14});
    return floatWithRange(v, 20.0, "6.2f", -273.15, 726.85).readWrite().done();
}

inline CDDObject* liquidSoundVelocity(CVariableAttributes& v) {
    v.label("Sound velocity liquid  |de|Schallgeschwindigkeit Flüssigkeit  |fr|Sound velocity liquide  "
            "|it|Velocita suono liquido")
        .help("Sound velocity liquid")
        .classFlags({14});
    return floatWithRange(v, 1485.0, "6.2f", 400.0, 3000.0).readWrite().done();
}

inline CDDObject* liquidViscosity(CVariableAttributes& v) {
    v.label("Viscosity  |de|Viskosität  |fr|Viscosite  |it|Viscosita")
        .help("Viscosity")
        .classFlags({14});
    return floatWithRange(v, 1.0, "5.4f", 0.0, 5000.0).readWrite().done();
}

// The two bounds are limited each on its own: neither range follows the
// other bound's value.
inline CDDObject* liquidMinSoundVelocity(CVariableAttributes& v) {
    v.label("Sound velocity negativ  |de|Schallgeschwindigkeit negativ  |fr|Min. sound velocity liquide  "
            "|it|Min. velocita suono liquido")
        .help("Min. sound velocity liquid")
        .classFlags({14});
    return floatWithRange(v, 800.0, "5.2f", 0.0, 3000.0).readWrite().done();
}

inline CDDObject* liquidMaxSoundVelocity(CVariableAttributes& v) {
    v.label("Sound velocity positiv  |de|Schallgeschwindigkeit positiv  |fr|Max. sound velocity liquide  "
            "|it|Max. velocita suono liquido")
        .help("Max. sound velocity liquid")
        .classFlags({14});
    return floatWithRange(v, 1800.0, "5.2f", 0.0, 3000.0).readWrite().done();
}
