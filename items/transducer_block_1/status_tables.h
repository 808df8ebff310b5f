// What the measured-value records of the transducer blocks share: a float
// value followed by one status byte, whose bits 7 to 2 are the quality and
// bits 1 and 0 the limit state, the range limits of the value, the unit
// choices, and the shapes of these variables and of the signal strength as
// both channels declare them.
#pragma once

#include <cstddef>

#include "items/common/Attributes.h"
#include "items/common/StatusTables.h"
#include "items/units/unit_codes.h"


// The help of both halves of a status byte.
inline constexpr const char* kStatusHelp =
    "Contains the following states of quality: Good, Uncertain, Bad.  "
    "|de|Enthält folgende Qualtitätszustandsmeldungen: Gut, Unsicher, Schlecht.  "
    "|fr|Contient les messages d'état de qualité suivants : bon, douteux, mauvais.  "
    "|it|Contiene i seguenti messaggi di stato di qualità: buono, incerto, scarto.  "
    "|es|Contiene los siguientes mensajes de estado cualitativo: bueno, inseguro, malo.";

// The help of the value of a measured-value record.
inline constexpr const char* kMeasuredValueHelp =
    "The measured, corrected and trimmed value at the transmitter output.   The measured value is processed further "
    "in the function block.  "
    "|de|Der gemessene, korrigierte und abgeglichene Wert am Ausgang des Meßumformers.   Der Meßwert wird im "
    "Funktionsblock weiterverarbeitet.  "
    "|fr|La valeur mesurée, corrigée et compensée à la sortie du transmetteur.   La valeur de mesure est traitée "
    "dans le bloc fonctionnel.  "
    "|it|Valore di misura, corretto e adeguato all'uscita del trasduttore.   Il valore di misura viene elaborato "
    "ulteriormente nel blocco funzionale.  "
    "|es|El valor medido, corregido y calibrado a la salida del transductor   de medida. El valor medido se continúa "
    "procesando en el bloque de función.";

inline constexpr const char* kLowerLimitLabel =
    "Lower Value Min  |de|Anfangswert Min  |fr|Valeur initiale min.  |it|Valore iniziale min  |es|Valor inicial mín. ";

inline constexpr const char* kLowerLimitHelp =
    "Defines the minimum usable value for the measuring range (sensor).  "
    "|de|Definiert den minimal nutzbaren Wert des Meßbereichs (Sensor).  "
    "|fr|Définit la valeur minimale utilisable de la plage de mesure (capteur).  "
    "|it|Definisce il valore minimo utilizzabile del campo di misura (sensore).  "
    "|es|Define el valor mínimo utilizable del rango de medida (sensor).";

inline constexpr const char* kUpperLimitLabel =
    "Upper Value Max  |de|Endwert Max  |fr|Valeur finale max.  |it|Valore finale max  |es|Valor final máx";

inline constexpr const char* kUpperLimitHelp =
    "Defines the maximum usable value for the measuring range (sensor).  "
    "|de|Definiert den maximal nutzbaren Wert des Meßbereichs (Sensor).  "
    "|fr|Définit la valeur maximale utilisable de la plage de mesure (capteur).  "
    "|it|Definisce il valore massimo utilizzabile del campo di misura (sensore).  "
    "|es|Define el valor máximo utilizable del rango de medida (sensor).";

// The units of a velocity, metric first.
inline constexpr CEnumeratorRow soundVelocityUnitTable[] = {
    {1061, "m/s",
           "Meter per second  |de|Meter pro Sekunde  |fr|Mètre par seconde  |it|Metri al secondo  "
           "|es|Metros por segundo"},
    {1067, "ft/s",
           "Feet per second  |de|Fuss pro Sekunde  |fr|Pied par seconde  |it|Piedi (ft.) al secondo  "
           "|es|Pie por segundo"},
};

// The value of a record: a float without range, shown with four decimals;
// it is edited in the standard format.
inline CVariableAttributes& measuredValue(CVariableAttributes& v) {
    return v.floatType(kNoRange).defaultValue(0.0).displayFormat("16.4f");
}

// The quality half of a status byte: every code, Bad by default.
inline CVariableAttributes& statusQuality(CVariableAttributes& v) {
    return v.enumType(1, 0).defaultValue(0).enumerators(statusQualityTable);
}

// The limit half of a status byte: every code, no default.
inline CVariableAttributes& statusLimit(CVariableAttributes& v) {
    return v.enumType(1, 3).enumerators(statusLimitTable);
}

// --- What both channels' records, signal strengths, units and limits say ---

inline constexpr const char* kFlowVelocityLabel =
    "Flow velocity  |de|Durchflussgeschwindigkeit  |fr|Vitesse ecoul.  |it|Velocita flus.";

// The label of the volume-flow value.
inline constexpr const char* kVolumeFlowValueLabel =
    "Measured Value  |de|Meßwert  |fr|Valeur de mesure  |it|Valore di misura  |es|Valor medido";

inline constexpr const char* kSoundVelocityLabel =
    "Sound Velocity  |de|Schallgeschwindigkeit  |fr|Vitesse US  |it|Veloc. Suono  |es|Velocidad ultrasónica";

// The sensor's usable sound velocities, the defaults of the range limits.
inline constexpr double kSoundVelocityLowerLimit = 600.0;
inline constexpr double kSoundVelocityUpperLimit = 2000.0;

// The value variable of a record, read only.
inline CVariableAttributes& recordValue(CVariableAttributes& v, const char* label, const char* help) {
    v.label(label).help(help).classFlags({9, 14});
    return measuredValue(v).readOnly();
}

// The quality variable of a record, read only.
inline CVariableAttributes& recordQuality(CVariableAttributes& v) {
    v.label(kStatusQualityLabel).help(kStatusHelp).classFlags({9, 14});
    return statusQuality(v).readOnly();
}

// The limit variable of a record, read only.
inline CVariableAttributes& recordLimit(CVariableAttributes& v) {
    v.label(kStatusLimitLabel).help(kStatusHelp).classFlags({9, 14});
    return statusLimit(v).readOnly();
}

// The received signal's strength: a bare float, no default, shown as it comes.
inline CVariableAttributes& signalStrength(CVariableAttributes& v) {
    return v.label("Signal strength  |de|Signalstärke  |fr|Ampl. signal  |it|Intensita segnale")
        .help("Signal strength")
        .classFlags({9, 14})
        .floatType(kNoRange)
        .readOnly();
}

// A velocity unit: metres per second by default.
inline CVariableAttributes& soundVelocityUnitChoice(CVariableAttributes& v) {
    return v.enumType(2, 0).defaultValue(1061).enumerators(soundVelocityUnitTable);
}

// A limit of the measuring range: read only, the sensor's limit by default.
inline CVariableAttributes& rangeLimit(CVariableAttributes& v, const char* label, const char* help, double byDefault) {
    return v.label(label)
        .help(help)
        .classFlags({11, 14})
        .floatType(kNoRange).defaultValue(byDefault)
        .readOnly();
}

inline CVariableAttributes& rangeLowerLimit(CVariableAttributes& v, double byDefault) {
    return rangeLimit(v, kLowerLimitLabel, kLowerLimitHelp, byDefault);
}

inline CVariableAttributes& rangeUpperLimit(CVariableAttributes& v, double byDefault) {
    return rangeLimit(v, kUpperLimitLabel, kUpperLimitHelp, byDefault);
}

// Label, help and class of the unit of a measured value; the channels word
// the label their own way.
inline CVariableAttributes& unitHead(CVariableAttributes& v, const char* label) {
    return v.label(label).help(kUnitHelp).classFlags({14});
}

// --- The sound velocity, alike on both channels but for its unit's label ----

inline CVariableAttributes& soundVelocityValue(CVariableAttributes& v) {
    return recordValue(v, kSoundVelocityLabel, kMeasuredValueHelp);
}

inline CVariableAttributes& soundVelocityUnits(CVariableAttributes& v, const char* label) {
    return soundVelocityUnitChoice(unitHead(v, label)).readWrite();
}

inline CVariableAttributes& soundVelocityLowerLimit(CVariableAttributes& v) {
    return rangeLowerLimit(v, kSoundVelocityLowerLimit);
}

inline CVariableAttributes& soundVelocityUpperLimit(CVariableAttributes& v) {
    return rangeUpperLimit(v, kSoundVelocityUpperLimit);
}
