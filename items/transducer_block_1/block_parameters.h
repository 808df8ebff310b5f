// What the block headers and standard parameters of both transducer blocks
// state alike: the header's value lists, the class list that follows the
// parent class, the header fields and standard parameters as whole variables,
// and the alarm sums. Texts and fields shared with the other blocks are in
// items/common/BlockHeaderTexts.h and items/common/BlockParameterShapes.h.
#pragma once

#include "items/common/Attributes.h"
#include "items/common/BlockParameterShapes.h"

// The block object's one value.
inline constexpr const char* kTransducerBlockObjectText =
    "Transducer Block  |de|Transducer Block  |fr|Bloc transducteur  |it|Blocco trasduttore  |es|Bloque transductor";

// Class 252 of both lists.
inline constexpr const char* kTransducerUnknownClassText =
    "Unknown  |de|Unbekannt  |fr|Inconnu  |it|Sconosciuto  |es|Desconocido";

// The profile's parent classes; there is no class 5.
inline constexpr CEnumeratorRow transducerParentClassTable[] = {
    {1, "Pressure  |de|Druck  |fr|Pression  |it|Pressione  |es|Presión"},
    {2, "Temperature  |de|Temperatur  |fr|Température  |it|Temperatura  |es|Temperatura"},
    {3, "Flow  |de|Durchfluß  |fr|Débit  |it|Portata  |es|Caudal"},
    {4, "Level  |de|Füllstand  |fr|Niveau  |it|Livello di riempimento  |es|Nivel"},
    {6, "Binary I/O  |de|Binäre Ein-/Ausgabe  |fr|Entrée/sortie binaire  |it|Ingresso/uscita digitale  "
        "|es|Entrada/Salida binaria"},
    {7, "Analyser  |de|Analysentechnik  |fr|Technique d'analyse  |it|Tecnica di analisi  |es|Analizadores"},
    {252, kTransducerUnknownClassText},
};

// Values are the revision's major number times 256 plus its minor number.
inline constexpr CEnumeratorRow transducerProfileRevisionTable[] = {
    {512, "2.0"},
    {605, "2.93"},
    {607, "2.95"},
    {768, "3.0"},
};

// The classes offered for the parent class the device reports; any parent
// class without a list of its own, and no answer at all, gets the standard
// class. The four general classes follow every list.
inline CVariableAttributes& transducerClassEnumerators(CVariableAttributes& v, const CDDCommonVariant& parentClass) {
    if (parentClass == 1) {
        v.enumerator(1, "Differential  |de|Differenzdruck  |fr|Pression différentielle  "
                        "|it|Pressione differenziale  |es|Presión diferencial")
            .enumerator(2, "Absolute  |de|Absolutdruck  |fr|Pression absolue  |it|Pressione assoluta  "
                           "|es|Presión absoluta")
            .enumerator(3, "Gage  |de|Überdruck  |fr|Pression  |it|Pressione  |es|Sobrepresión");
    } else if (parentClass == 2) {
        v.enumerator(1, "Thermocouple (TC)  |de|Thermoelement (TC)  |fr|Thermocouple (TC)  |it|Termocoppia (TC)  "
                        "|es|Termopar (TC)")
            .enumerator(2, "Thermoresistance (RTD)  |de|Widerstandsthermometer (RTD)  |fr|Thermorésistance (RTD)  "
                           "|it|Termoresistenza (RTD)  |es|Termorresistencia (RTD)")
            .enumerator(3, "Pyrometer  |de|Pyrometer  |fr|Pyromètre  |it|Pirometro  |es|Pirómetro")
            .enumerator(16, "TC + DC U")
            .enumerator(17, "RTD + R")
            .enumerator(18, "TC + RTD + R + DC U");
    } else if (parentClass == 3) {
        v.enumerator(1, "Electromagnetic Flow  |de|Elektromagnetische Durchflußmessung  "
                        "|fr|Mesure de débit électromagnétique  |it|Misurazione di portata elettromagnetica  "
                        "|es|Medición de flujo electromagnética")
            .enumerator(2, "Vortex Flow  |de|Vortex Durchflußmessung  |fr|Mesure de débit vortex  "
                           "|it|Misurazione di portata Vortex  |es|Medición de caudal Vortex")
            .enumerator(3, "Coriolis Flow  |de|Coriolis Durchflußmessung  |fr|Mesure de débit coriolis  "
                           "|it|Misurazione di portata Coriolis  |es|Medición de caudal por efecto Coriolis")
            .enumerator(4, "Thermal Mass Flow  |de|Thermische Durchflußmessung  |fr|Mesure de débit thermique  "
                           "|it|Misurazione di portata termica  |es|Medición térmica de caudal")
            .enumerator(5, "Ultrasonic Flow  |de|Ultraschall Durchflußmessung  |fr|Mesure de débit par ulra-sons  "
                           "|it|Misurazione di portata a ultrasuoni  |es|Medición de caudal por ultrasonido");
    } else if (parentClass == 4) {
        v.enumerator(1, "Hydrostatic Level Meter  |de|Hydrostatische Füllstandsmessung  "
                        "|fr|Mesure de débit hydrostatique  |it|Misurazione di portata idrostatica  "
                        "|es|Medición hidróstatica de nivel")
            .enumerator(2, "Echo Level  |de|Echopegel  |fr|Niveau d'écho  |it|Livello eco  |es|Nivel de eco")
            .enumerator(4, "Capacitive  |de|Kapazitiv  |fr|Capacitif");
    } else if (parentClass == 6) {
        v.enumerator(1, "trans_DI_blk_class_IO");
    } else {
        v.enumerator(1, "Standard  |de|Standard  |fr|Standard  |it|Standard  |es|Estándar");
    }

    return v.enumerator(250, "Not used  |de|Nicht verwendet  |fr|Non utilisé  |it|Non utilizzato  |es|No utilizado")
        .enumerator(251, "None  |de|Kein  |fr|Aucun  |it|Non previsto  |es|Sin")
        .enumerator(252, kTransducerUnknownClassText)
        .enumerator(253, "Special  |de|Sonder  |fr|Spécial  |it|Speciale  |es|Especial");
}

// An alarm sum of a transducer block: 16 bits, no default.
inline CVariableAttributes& transducerAlarmSum(CVariableAttributes& v, const char* label, const char* help) {
    return alarmSumBits(v.label(label).help(help).classFlags({9, 14}).bitEnumType(2, 32768));
}

// --- Block header -----------------------------------------------------------

inline CVariableAttributes& transducerBlockObject(CVariableAttributes& v) {
    return headerField(v, kBlockObjectLabel, kBlockObjectHelp)
        .enumType(1, 3)
        .enumerator(3, kTransducerBlockObjectText)
        .readOnly();
}

inline CVariableAttributes& transducerBlockParentClass(CVariableAttributes& v) {
    return headerField(v, kBlockParentClassLabel, kTransducerBlockParentClassHelp)
        .enumType(1, 0).defaultValue(3)
        .enumerators(transducerParentClassTable)
        .readOnly();
}

// Label to default of the class; the classes offered follow the parent class
// (transducerClassEnumerators). The default 5 (ultrasonic flow) is put before
// the parent class is read and stays 5 also where the list offers no class 5.
inline CVariableAttributes& transducerBlockClassHead(CVariableAttributes& v) {
    return headerField(v, kBlockClassLabel, kTransducerBlockClassHelp)
        .enumType(1, 0).defaultValue(5);
}

inline CVariableAttributes& transducerBlockProfileRevision(CVariableAttributes& v) {
    return headerField(v, kBlockProfileRevisionLabel, kBlockProfileRevisionHelp)
        .enumType(2, 0).defaultValue(768)
        .enumerators(transducerProfileRevisionTable)
        .readOnly();
}

// The transducer blocks report their highest index and offset here, and
// their help says so.
inline CVariableAttributes& transducerBlockHighestRelativeOffset(CVariableAttributes& v) {
    return headerField(v, kTransducerBlockNumParametersLabel, kTransducerBlockNumParametersHelp)
        .unsignedType(2, kNoRange)
        .readOnly();
}

// --- Standard parameters ----------------------------------------------------

inline CVariableAttributes& transducerStrategy(CVariableAttributes& v) {
    return v.label(kStrategyLabel)
        .help(kStrategyHelp)
        .classFlags({14})
        .unsignedType(2, kNoRange)
        .readWrite();
}

// The single byte bounds the value; no range is put.
inline CVariableAttributes& transducerAlertKey(CVariableAttributes& v) {
    return v.label(kAlertKeyLabel)
        .help(kAlertKeyHelp)
        .classFlags({14})
        .unsignedType(1, kNoRange)
        .readWrite();
}

// The only writable mode; the block can be set to AUTO or MAN only.
inline CVariableAttributes& transducerTargetMode(CVariableAttributes& v) {
    return v.label(kTargetModeLabel)
        .help(kTargetModeHelp)
        .classFlags({14})
        .enumType(1, 0).defaultValue(kModeAuto)
        .enumerator(kModeAuto, kAutoModeText)
        .enumerator(kModeManual, kManualModeText)
        .readWrite();
}

// AUTO is the only normal mode; highest enumerator index 8, no default.
inline CVariableAttributes& transducerNormalMode(CVariableAttributes& v) {
    return v.label(kNormalModeLabel)
        .help(kNormalModeHelp)
        .classFlags({14})
        .enumType(1, 8)
        .enumerator(kModeAuto, kAutoModeText)
        .readOnly();
}

inline CVariableAttributes& transducerCurrentStateAlarmSum(CVariableAttributes& v) {
    return transducerAlarmSum(v, kCurrentStateAlarmSumLabel, kCurrentStateAlarmSumHelp).readOnly();
}

inline CVariableAttributes& transducerUnacknowledgedStateAlarmSum(CVariableAttributes& v) {
    return transducerAlarmSum(v, kUnacknowledgedStateAlarmSumLabel, kUnacknowledgedStateAlarmSumHelp).readOnly();
}

inline CVariableAttributes& transducerUnreportedStateAlarmSum(CVariableAttributes& v) {
    return transducerAlarmSum(v, kUnreportedStateAlarmSumLabel, kUnreportedStateAlarmSumHelp).readOnly();
}

inline CVariableAttributes& transducerDisabledStateAlarmSum(CVariableAttributes& v) {
    return transducerAlarmSum(v, kDisabledStateAlarmSumLabel, kDisabledStateAlarmSumHelp).readOnly();
}
