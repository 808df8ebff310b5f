// The sensor installation and calibration variables as both channels
// describe them: cable length, sensor position, wire length, sensor
// distance, path length, the calibration and correction factors, the zero
// point, the two deviations and the Reynolds number. Each channel's callback
// hands its request to the matching shape here; the lengths take the
// nominal-size unit through the unit relations.
#pragma once

#include <cstdint>

#include "items/common/Attributes.h"

// The device's upper limit for values that have no practical maximum.
inline constexpr double kSensorUnboundedMaximum = 1.0e21;

inline CDDObject* sensorCableLength(CVariableAttributes& v) {
    return v.label("Cable length  |de|Kabellänge  |fr|Longueur cable  |it|Lunghezza cavo")
        .help("Cable length")
        .classFlags({14})
        .enumType(1, 0).defaultValue(0)
        .enumerator(0, "Length  5 m / 15 feet|de|Länge  5 m / 15 feet|fr|Len.  5 m / 15 feet|it|Len.  5 m / 15 feet")
        .enumerator(1, "Length 10 m / 30 feet|de|Länge 10 m / 30 feet|fr|Len. 10 m / 30 feet|it|Len. 10 m / 30 feet")
        .enumerator(2, "Length 15 m / 45 feet|de|Länge 15 m / 45 feet|fr|Len. 15 m / 45 feet|it|Len. 15 m / 45 feet")
        .enumerator(3, "Length 30 m / 90 feet|de|Länge 30 m / 90 feet|fr|Len. 30 m / 90 feet|it|Len. 30 m / 90 feet")
        .readWrite().done();
}

inline CDDObject* sensorPosition(CVariableAttributes& v) {
    return v.label("Position sensor  |de|Position Sensor")
        .help("Position sensor")
        .classFlags({9, 14})
        .stringType(16)
        .readOnly().done();
}

// A write command exists, but the user only reads it.
inline CDDObject* sensorWireLength(CVariableAttributes& v) {
    return v.label("Wire length  |de|Schnurlänge  |fr|Long. cordelette  |it|Lunghezza filo")
        .help("Wire length")
        .classFlags({14})
        .floatType(kOneRange)
        .displayFormat("5.2f")
        .range(0.0, kSensorUnboundedMaximum)
        .readOnly().done();
}

inline CDDObject* sensorDistance(CVariableAttributes& v) {
    return v.label("Sensor distance  |de|Sensorabstand  |fr|Distance capteurs  |it|Distanza sensore")
        .help("Sensor distance")
        .classFlags({14})
        .floatType(kOneRange)
        .displayFormat("5.2f")
        .range(0.0, 9999.0)
        .readOnly().done();
}

// The help is the device description's key itself: there is no text behind it.
inline CDDObject* sensorPathLength(CVariableAttributes& v) {
    return v.label("Path length  |de|Spurlänge  |fr|Long. traverse  |it|Lunghezza fascio")
        .help("trans_sensor_path_length_help")
        .classFlags({14})
        .floatType(kOneRange)
        .displayFormat("5.2f")
        .range(0.0, 9999.0)
        .readOnly().done();
}

inline CDDObject* sensorCalibrationFactor(CVariableAttributes& v) {
    return v.label("Calibration factor  |de|K-Faktor  |fr|Facteur calibration  |it|Fattore calibraz")
        .help("Calibration factor")
        .classFlags({9, 14})
        .floatType(kOneRange)
        .displayFormat("5.4f")
        .range(0.0, kSensorUnboundedMaximum)
        .readOnly().done();
}

// Each channel keeps a second zero point; `copyToZeroPoint` is the method
// that copies an edit here into it. The handling is left to the host.
inline CDDObject* sensorZeroPoint(CVariableAttributes& v, int32_t copyToZeroPoint) {
    return v.label("Zero point  |de|Nullpunkt  |fr|Zero  |it|Punto di zero")
        .help("Zero point")
        .classFlags({14})
        .floatType(kNoRange).defaultValue(0.0)
        .displayFormat("5.4f")
        .constantUnit("ns")
        .actions(ActionKind::PostEdit, {copyToZeroPoint})
        .done();
}

// A factor has no upper limit.
inline CDDObject* sensorCorrectionFactor(CVariableAttributes& v) {
    return v.label("Correction factor  |de|Korrekturfaktor  |fr|Facteur correction  |it|Fattore correz.")
        .help("Correction factor")
        .classFlags({14})
        .floatType(kOneRange).defaultValue(1.0)
        .displayFormat("5.4f")
        .minimum(0.0)
        .readWrite().done();
}

// The deviations leave the handling to the host.
inline CDDObject* sensorDevSensor(CVariableAttributes& v) {
    return v.label("Deviation sensor distance  |de|Differenz Sensorabstand  |fr|Déviation distance capteur  "
                   "|it|Deviazione distanza sensore")
        .help("Deviation sensor distance")
        .classFlags({14})
        .floatType(kNoRange)
        .displayFormat("5.4f")
        .done();
}

inline CDDObject* sensorDevPathLength(CVariableAttributes& v) {
    return v.label("Deviation path length  |de|Differenz Spurlänge  |fr|Déviation long. traverse  "
                   "|it|Deviazione lunghezza fascio")
        .help("Deviation path length")
        .classFlags({14})
        .floatType(kNoRange)
        .displayFormat("5.4f")
        .done();
}

// Only the edit format is the item's own; it is shown with the standard one.
// A write command exists, but the user only reads it.
inline CDDObject* sensorReynoldsNumber(CVariableAttributes& v) {
    return v.label("Reynolds no. LOG  |de|Reynoldszahl LOG  |fr|Reynolds no. LOG  |it|No. Reynolds LOG")
        .help("Reynolds no. LOG")
        .classFlags({14})
        .floatType(kOneRange)
        .editFormat("5.4f")
        .range(0.0, kSensorUnboundedMaximum)
        .readOnly().done();
}
