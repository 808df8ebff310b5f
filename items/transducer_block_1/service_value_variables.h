// The service values as both channels describe them: the figures of the
// transit-time measurement and of the amplifier. Each channel's callback
// hands its request to the matching shape here. The host shows them at the
// service access level only; their attributes are the same at every level.
#pragma once

#include "items/common/Attributes.h"

// A transit-time figure: measured by the device, read only.
inline CDDObject* serviceTransitTime(CVariableAttributes& v, const char* unit) {
    return v.classFlags({14})
        .floatType(kNoRange)
        .displayFormat("5.2f")
        .constantUnit(unit)
        .readOnly().done();
}

// An amplifier figure; the item adds its unit, if any. Its handling is left
// to the host although it has a write command.
inline CVariableAttributes& serviceAmplifierValue(CVariableAttributes& v) {
    return v.classFlags({14})
        .floatType(kNoRange).defaultValue(0.0)
        .displayFormat("5.4f");
}

// Transit times.

inline CDDObject* serviceDeltaT(CVariableAttributes& v) {
    v.label("Delta T").help("Delta T");
    return serviceTransitTime(v, "ns");
}

inline CDDObject* serviceActTransitTime(CVariableAttributes& v) {
    v.label("Actual transit time  |de|Gemessene Laufzeit  |fr|Temps trans. inst  |it|Tempo transito attuale")
        .help("Actual transit time");
    return serviceTransitTime(v, "µs");
}

inline CDDObject* serviceNomTransitTime(CVariableAttributes& v) {
    v.label("Nom. transit time  |de|Soll-Laufzeit  |fr|Temps trans. nom.  |it|Tempo transito nom.")
        .help("Nom. transit time");
    return serviceTransitTime(v, "µs");
}

inline CDDObject* serviceTimeFlightMin(CVariableAttributes& v) {
    v.label("Time flight min.  |de|Min. Laufzeit").help("Time flight min.");
    return serviceTransitTime(v, "µs");
}

// The channels word the maximum's help differently, so each gives its own.
inline CDDObject* serviceTimeFlightMax(CVariableAttributes& v, const char* help) {
    v.label("Time flight max.  |de|Max. Laufzeit").help(help);
    return serviceTransitTime(v, "µs");
}

// Amplifier operation.

inline CDDObject* serviceBurstFrequency(CVariableAttributes& v) {
    v.label("Burst frequency  |de|Anregungsfrequenz").help("Burst frequency");
    return serviceAmplifierValue(v).constantUnit("Hz").done();
}

inline CDDObject* serviceRcvFrequency(CVariableAttributes& v) {
    v.label("Rcv. frequency  |de|Empfangsfrequenz").help("Rcv. frequency");
    return serviceAmplifierValue(v).constantUnit("Hz").done();
}

inline CDDObject* serviceResonFrequency(CVariableAttributes& v) {
    v.label("Reson. frequency  |de|Resonanzfrequenz").help("Reson. frequency");
    return serviceAmplifierValue(v).constantUnit("Hz").done();
}

inline CDDObject* serviceBurstVoltage(CVariableAttributes& v) {
    v.label("Burst voltage  |de|Sendespannung").help("Burst voltage");
    return serviceAmplifierValue(v).constantUnit("V").done();
}

inline CDDObject* serviceGainAmp(CVariableAttributes& v) {
    v.label("Gain amplifier  |de|Verstärker Elektr.").help("Gain amplifier");
    return serviceAmplifierValue(v).done();
}

inline CDDObject* serviceStatusAmp(CVariableAttributes& v) {
    v.label("Status amplifier  |de|Status Verstärker").help("Status amplifier");
    return serviceAmplifierValue(v).done();
}
