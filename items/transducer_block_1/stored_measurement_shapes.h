// What both channels' measured pipe and liquid references share: the
// read-only measured value of each reference mode with its label and help,
// and the flag that stores it. Each shape is the whole variable, so a
// channel's callback only states which one it answers.
#pragma once

#include "items/common/Attributes.h"

// Labels and helps of the three measured values.
inline constexpr const char* kDispSoundVeloPipeLabel =
    "Sound velocity longi.  |de|Schallgeschwindigkeit longi.  |fr|Sound velocity longi.  |it|Velocita suono longi.";
inline constexpr const char* kDispSoundVeloPipeHelp = "Sound velocity longi.";
inline constexpr const char* kDispWallThicknessLabel =
    "Wall thickness  |de|Wandstärke  |fr|Épaisseur paroi  |it|Spessore tubo";
inline constexpr const char* kDispWallThicknessHelp = "Wall thickness";
inline constexpr const char* kDispSoundVeloLiquidLabel =
    "Sound velocity liquid  |de|Schallgeschwindigkeit Flüssigkeit  |fr|Sound velocity liquide  "
    "|it|Velocita suono liquido";
inline constexpr const char* kDispSoundVeloLiquidHelp = "Sound velocity liquid";

// A measured reference: read from the device, shown with four decimals in the
// unit its unit relation gives, and edited in the standard format.
inline CDDObject* measuredReference(CVariableAttributes& v, const char* label, const char* help) {
    return v.label(label).help(help)
        .classFlags({9, 14})
        .floatType(kOneRange)
        .displayFormat("5.4f")
        .range(0.0, 9999.0)
        .readOnly().done();
}

inline CDDObject* measuredPipeSoundVelocity(CVariableAttributes& v) {
    return measuredReference(v, kDispSoundVeloPipeLabel, kDispSoundVeloPipeHelp);
}

inline CDDObject* measuredWallThickness(CVariableAttributes& v) {
    return measuredReference(v, kDispWallThicknessLabel, kDispWallThicknessHelp);
}

inline CDDObject* measuredLiquidSoundVelocity(CVariableAttributes& v) {
    return measuredReference(v, kDispSoundVeloLiquidLabel, kDispSoundVeloLiquidHelp);
}

// A store flag: the user answers whether the measured value is to be stored.
inline CDDObject* storeFlag(CVariableAttributes& v) {
    return v.label("Store ?  |de|Speichern ?  |fr|Store ?  |it|Store ?")
        .help("Store ?")
        .classFlags({14})
        .enumType(1, 0).defaultValue(0)
        .enumerator(0, "No  |de|Nein  |fr|Non  |it|No  |es|No")
        .enumerator(1, "Yes  |de|Ja  |fr|Oui  |it|Sì  |es|Sí")
        .readWrite().done();
}
