// The pipe and liner variables, alike on both channels: the two materials,
// the pipe's dimensions and sound velocities, the liner's sound velocity and
// thickness, and the reference value. Each shape is the whole variable, so a
// channel's callback only states which one it answers. No unit is put: the
// host shows the lengths and sound velocities in the channel's units through
// the unit relations. Nothing here depends on a current value.
#pragma once

#include "items/common/Attributes.h"
#include "items/transducer_block_1/float_with_range.h"
#include "items/transducer_block_1/pipe_liquid_tables.h"

// --- Materials --------------------------------------------------------------

inline CVariableAttributes& pipeMaterial(CVariableAttributes& v) {
    v.label("Pipe material  |de|Rohrmaterial  |fr|Materiau tuyau.  |it|Materiale tubo")
        .help("Pipe material")
        .classFlags({14})
        .enumType(1, 0).defaultValue(2);  // stainless steel
    return v.enumerators(pipeMaterialTable).readWrite();
}

inline CVariableAttributes& linerMaterial(CVariableAttributes& v) {
    v.label("Liner material  |de|Auskleidungsmaterial  |fr|Liner material  |it|Materiale rivestim.")
        .help("Liner material")
        .classFlags({14})
        .enumType(1, 0).defaultValue(0);  // no liner
    return v.enumerators(linerMaterialTable).readWrite();
}

// --- Dimensions and sound velocities ----------------------------------------

// Open upwards: only the lower limit is put.
inline CVariableAttributes& pipeReferenceValue(CVariableAttributes& v) {
    return v.label("Reference value  |de|Referenzwert  |fr|Valeur reference  |it|Valore riferimen")
        .help("Reference value")
        .classFlags({14})
        .floatType(kOneRange).defaultValue(5).displayFormat("5.4f").minimum(0.0)
        .readWrite();
}

inline CVariableAttributes& pipeSoundVelocity(CVariableAttributes& v) {
    v.label("Sound velocity pipe  |de|Schallgeschwindigkeit Rohr  |fr|Vitesse son cond.  |it|Velocita suono tubo")
        .help("Sound velocity pipe")
        .classFlags({14});
    return floatWithRange(v, 3120, "5.0f", 800.0, 6500.0).readWrite();
}

// Limits and default are pi times those of the pipe diameter, rounded.
inline CVariableAttributes& pipeCircumference(CVariableAttributes& v) {
    v.label("Circumference  |de|Rohrumfang  |fr|Circonf. condvite  |it|Circonferen. tubo")
        .help("Circumference")
        .classFlags({14});
    return floatWithRange(v, 279.3, "6.2f", 31.42, 15708.0).readWrite();
}

inline CVariableAttributes& pipeDiameter(CVariableAttributes& v) {
    v.label("Pipe diameter  |de|Rohrdurchmesser  |fr|Diametre condvite  |it|Diametro tubo")
        .help("Pipe diameter")
        .classFlags({14});
    return floatWithRange(v, 88.9, "6.2f", 10.0, 5000.0).readWrite();
}

inline CVariableAttributes& pipeWallThickness(CVariableAttributes& v) {
    v.label("Wall thickness  |de|Wandstärke  |fr|Épaisseur paroi  |it|Spessore tubo")
        .help("Wall thickness")
        .classFlags({14});
    return floatWithRange(v, 3.2, "6.3f", 0.1, 100.0).readWrite();
}

inline CVariableAttributes& linerSoundVelocity(CVariableAttributes& v) {
    v.label("Sound velocity liner  |de|Schallgeschwindigkeit Auskleidung  |fr|Sound velocity liner  |it|Velocita suono rivestim.")
        .help("Sound velocity liner")
        .classFlags({14});
    return floatWithRange(v, 2000.0, "5.0f", 800.0, 6500.0).readWrite();
}

inline CVariableAttributes& linerThickness(CVariableAttributes& v) {
    v.label("Liner thickness  |de|Auskleidungsstärke   |fr|Liner thickness  |it|Spessore  rivestim.")
        .help("Liner thickness")
        .classFlags({14});
    return floatWithRange(v, 0.0, "5.2f", 0.0, 100.0).readWrite();
}

// English and German texts only.
inline CVariableAttributes& pipeLongitudinalSoundVelocity(CVariableAttributes& v) {
    v.label("Sound velocity pipe (longi.)  |de|Schallgeschwindigkeit Rohr (longi.)")
        .help("Sound velocity pipe (longi.)")
        .classFlags({14});
    return floatWithRange(v, 3120, "5.0f", 800.0, 6500.0).readWrite();
}
