// The flow settings that both transducer blocks carry alike: the gain
// compensation factor, the low-flow cut-off, the nominal size and its unit,
// the flow direction's texts, the zero point (offset, adjustment and unit) and
// the measurement mode. Each channel adds only what is its own: the flow
// direction's choices, the method that keeps the zero point in step, and
// whether the nominal size's help ends with a blank.
#pragma once

#include <cstddef>
#include <cstdint>

#include "items/common/Attributes.h"
#include "items/transducer_block_1/status_tables.h"

// Every help text is one string in which "|de|", "|fr|", "|it|" and "|es|" start the other
// languages' parts after the English. The runs of blanks inside the English part are part of the
// value and stay as they are.
inline constexpr const char* kCalibrationFactorHelp =
    "Gain compensation value for the flow sensor, so that flow indication   is accurate as specified by the "
    "manufacturer.  "
    "|de|Kompensationswert der Verstärkung für den Durchflußsensor, damit die Durchflußanzeige so genau ist, "
    "wie vom Hersteller angegeben.  "
    "|fr|Valeur de compensation du gain du capteur de débit, afin que l'indication du débit soit aussi "
    "précise que spécifié par le fabricant.  "
    "|it|Valore di compensazione del guadagno del sensore di portata, affinché l'indicazione della portata "
    "sia precisa come specificato dal costruttore.  "
    "|es|Valor de compensación de la ganancia del sensor de caudal, para que la indicación del caudal tenga "
    "la precisión especificada por el fabricante.";

// The Spanish part ends with a blank, which is part of the text; kMeasurementModeHelp ends the
// same way.
inline constexpr const char* kLowFlowCutoffHelp =
    "Low flow threshold value underneath which the transmitter indicates   zero flow.  "
    "|de|Schwellwert für Schleichmengen, unterhalb dessen der Meßumformer den Durchfluß Null anzeigt.  "
    "|fr|Seuil de débit faible en dessous duquel le transmetteur indique un débit nul.  "
    "|it|Valore di soglia della portata minima al di sotto del quale il trasmettitore indica portata zero.  "
    "|es|Valor umbral de flujo lento por debajo del cual el transmisor indica caudal cero. ";

// Channel 2's help of the nominal size; channel 1's is the same text with one
// blank after it.
inline constexpr char kNominalSizeHelp[] =
    "Ideal size of the measuring pipe, or process pipe size for insertion   type flow transmitter.  "
    "|de|Nenngröße des Meßrohrs, oder Größe der Prozeßrohrleitung bei Durchfluß-Meßumformern in "
    "Einstecktechnik.  "
    "|fr|Taille nominale du tube de mesure, ou taille de la conduite de process pour un transmetteur de "
    "débit à insertion.  "
    "|it|Dimensione nominale del tubo di misura, o dimensione della tubazione di processo per trasmettitori "
    "di portata a inserzione.  "
    "|es|Tamaño nominal del tubo de medida, o tamaño de la tubería de proceso para transmisores de caudal "
    "de inserción.";

// A text with one blank after it, made when compiling.
template <std::size_t N>
struct CBlankEndedText {
    // This holds N + 1 chars: the stem's N - 1 characters, the blank and a terminating zero. The
    // constructor never writes text[N], so that zero comes from the {} initialiser.
    char text[N + 1] = {};
    // The parameter binds to an array, so N is deduced from the literal and counts its terminating
    // zero.
    constexpr explicit CBlankEndedText(const char (&stem)[N]) {
        // The loop copies every character except the stem's terminating zero. For an empty stem (N
        // = 1) it copies nothing and the result is " ".
        for (std::size_t i = 0; i + 1 < N; ++i) text[i] = stem[i];
        // Worked example: stem "ab" gives N = 3, so text becomes 'a', 'b', ' ', '\0'.
        text[N - 1] = ' ';
    }
};

inline constexpr CBlankEndedText kNominalSizeHelpBlankEnded(kNominalSizeHelp);

// This help is shared by both channels as it stands.
inline constexpr const char* kNominalSizeUnitsHelp =
    "Unit for the ideal size of the measuring pipe, or process pipe size   for insertion type flow "
    "transmitter.  "
    "|de|Einheit für die Nenngröße des Meßrohrs, oder für die Größe der Prozeßrohrleitung bei "
    "Durchfluß-Meßumformern in Einstecktechnik.  "
    "|fr|Unité de la taille nominale du tube de mesure, ou de la taille de la conduite de process pour un "
    "transmetteur de débit à insertion.  "
    "|it|Unità della dimensione nominale del tubo di misura, o della dimensione della tubazione di processo "
    "per trasmettitori di portata a inserzione.  "
    "|es|Unidad del tamaño nominal del tubo de medida, o del tamaño de la tubería de proceso para "
    "transmisores de caudal de inserción.";

inline constexpr const char* kFlowDirectionHelp =
    "Assigns an arbitrary positive or negative sign to the measured Flow   Rate value.  "
    "|de|Ordnet dem gemessenen Durchflußwert ein beliebiges positives oder negatives Vorzeichen zu.  "
    "|fr|Attribue un signe positif ou négatif arbitraire à la valeur de débit mesurée.  "
    "|it|Assegna un segno positivo o negativo arbitrario al valore di portata misurato.  "
    "|es|Asigna un signo positivo o negativo arbitrario al valor de caudal medido.";

inline constexpr const char* kZeroPointHelp =
    "Offset compensation value for the flow sensor so that true zero flow   value can be indicated during no "
    "flow condition.  "
    "|de|Offset-Kompensationswert für den Durchflußsensor, damit bei stehendem Medium der wahre "
    "Nulldurchfluß angezeigt werden kann.  "
    "|fr|Valeur de compensation d'offset du capteur de débit, afin que le débit nul réel puisse être "
    "indiqué en l'absence d'écoulement.  "
    "|it|Valore di compensazione dell'offset del sensore di portata, affinché in assenza di flusso possa "
    "essere indicata la vera portata zero.  "
    "|es|Valor de compensación del offset del sensor de caudal, para que se pueda indicar el caudal cero "
    "real en ausencia de flujo.";

inline constexpr const char* kZeroPointAdjustHelp =
    "Initiates an adjustment cycle that determines the true zero point   offset value during no-flow process "
    "conditions.  "
    "|de|Startet einen Abgleichzyklus, der bei stehendem Medium den wahren Nullpunkt-Offset ermittelt.  "
    "|fr|Lance un cycle de réglage qui détermine la valeur réelle de l'offset du point zéro en l'absence "
    "d'écoulement.  "
    "|it|Avvia un ciclo di regolazione che determina il vero valore di offset del punto zero in assenza di "
    "flusso.  "
    "|es|Inicia un ciclo de ajuste que determina el valor real del offset del punto cero en ausencia de "
    "flujo.";

inline constexpr const char* kMeasurementModeHelp =
    "Mode of flow measurement, either unidirectional or bidirectional   measurement.  "
    "|de|Art der Durchflußmessung, entweder in einer Richtung oder in beiden Richtungen.  "
    "|fr|Mode de mesure du débit, unidirectionnel ou bidirectionnel.  "
    "|it|Modo di misura della portata, in una direzione o in entrambe le direzioni.  "
    "|es|Modo de medida del caudal, unidireccional o bidireccional. ";

// PROFIBUS PA unit codes of the nominal size and of the zero point.
inline constexpr int32_t kNominalSizeMillimetre = 1013;
// nominalSizeUnits offers only these two codes. A change between them makes flow_settings.cpp's
// unit relation read channel 1's lengths again.
inline constexpr int32_t kNominalSizeInch = 1019;
// zeroPointUnits offers this code alone, so it is both its default and its only choice.
inline constexpr int32_t kZeroPointMillimetrePerSecond = 1062;

// A one-byte choice between 0 and 1, 0 by default, read and written.
inline CDDObject* twoWayChoice(CVariableAttributes& v, const char* zero, const char* one) {
    // This ends in done() and returns the finished object, so a caller must put the label, help
    // and class on v before calling it. Nothing can be chained after it.
    return v.enumType(1, 0).defaultValue(0)
        .enumerator(0, zero)
        .enumerator(1, one)
        .readWrite().done();
}

// Puts no handling: the object keeps the read and write handling the host handed in.
inline CDDObject* gainCompensationFactor(CVariableAttributes& v) {
    // The range 0.1 to 9.9 contains the default 1.0. Its edit format "8.6f" sets a width, while
    // the display format ".6f" sets only the precision; the default displays as 1.000000.
    return v.label("Gain Compensation Factor  |de|Kompensationsfaktor  |fr|Facteur de compensation  "
                   "|it|Fattore di compensazione  |es|Factor de compensación")
        .help(kCalibrationFactorHelp)
        .classFlags({14})
        .floatType(kOneRange).defaultValue(1.0)
        .range(0.1, 9.9)
        .editFormat("8.6f").displayFormat(".6f")
        .done();
}

// The default 0.0 is the low end of the 0 to 999999 range. Only the display format "7.6f" is set,
// with no edit format of its own.
inline CDDObject* lowFlowCutoff(CVariableAttributes& v) {
    // Unlike the other labels here, this one has no French part.
    return v.label("Low Flow Cut Off  |de|Einpkt. Schleichm.  |it|Soppressione delle quantità diffuse  "
                   "|es|Supresión de flujo lento")
        .help(kLowFlowCutoffHelp)
        .classFlags({14})
        .floatType(kOneRange).defaultValue(0.0)
        .displayFormat("7.6f")
        .range(0.0, 999999.0)
        .readWrite().done();
}

// The channels' helps differ in their last blank: each names its own.
inline CDDObject* nominalSize(CVariableAttributes& v, const char* help) {
    // kNoRange with no range call puts no limits on the value. The default 50.0 is read in the
    // unit chosen by nominalSizeUnits, which defaults to millimetres.
    return v.label("Normal Size  |de|Nenndurchmesser  |fr|Diamètre nominal   |it|Diametro nominale  "
                   "|es|Diámetro nominal")
        .help(help)
        .classFlags({14})
        .floatType(kNoRange).defaultValue(50.0)
        .readWrite().done();
}

// This is a two-byte enum of unit codes. Each enumerator takes a short unit text and then a longer
// description.
inline CDDObject* nominalSizeUnits(CVariableAttributes& v) {
    // The default code has to be one of the enumerators listed below; here it is millimetres.
    return v.label("Normal Size Unit  |de|Einheit Nenndurchmesser  |fr|Unité Diamètre nominal  "
                   "|it|Unità Diametro nominale  |es|Unidad Diámetro nominal")
        .help(kNominalSizeUnitsHelp)
        .classFlags({14})
        .enumType(2, 0).defaultValue(kNominalSizeMillimetre)
        .enumerator(kNominalSizeMillimetre, "mm", "Millimeter  |fr|Millimètre  |it|Millimetri  |es|Milímentros")
        .enumerator(kNominalSizeInch, "inch", "inch  |de|Zoll  |fr|Pouce  |it|Pollice (in.)  |es|Pulgadas")
        .readWrite().done();
}

// The flow direction's label, help and class; each channel names its own choices.
inline CVariableAttributes& flowDirectionTexts(CVariableAttributes& v) {
    // This returns the attributes unfinished: there is no type, no access and no done(). The
    // caller must add the choices, the access and done() to get the object.
    return v.label("Flow Direction  |de|Durchflußrichtung  |fr|Sens de débit  |it|Direzione della portata  "
                   "|es|Sentido del flujo")
        .help(kFlowDirectionHelp)
        .classFlags({14});
}

// An edited offset runs `syncMethod`, which copies it into the channel's sensor zero point.
inline CDDObject* zeroPoint(CVariableAttributes& v, int32_t syncMethod) {
    // The single method id passed in becomes the only PostEdit action. The value has no range and
    // shows as "5.4f"; its unit is the separate zeroPointUnits variable.
    return v.label("Zero Point Offset  |de|Nullpunkt Offset  |fr|Offset point zéro  |it|Offset punto zero  "
                   "|es|Offset punto cero")
        .help(kZeroPointHelp)
        .classFlags({14})
        .floatType(kNoRange).defaultValue(0.0)
        .displayFormat("5.4f")
        .readWrite()
        .actions(ActionKind::PostEdit, {syncMethod})
        .done();
}

// Writing 1 starts the device's zero-point adjustment.
inline CDDObject* zeroPointAdjust(CVariableAttributes& v) {
    // The texts are set as their own statement because twoWayChoice finishes the object and
    // returns it, which ends the chain.
    v.label("Zero Point Adjust  |de|Nullpunkteinstellung  |fr|Réglage du point zéro  "
            "|it|Impostazione del punto zero  |es|Ajuste punto cero")
        .help(kZeroPointAdjustHelp)
        .classFlags({14});
    // twoWayChoice defaults to 0, so an untouched value is Cancel and no adjustment starts.
    return twoWayChoice(v, "Cancel  |de|Abbrechen  |fr|Annuler  |it|Annulla  |es|Cancelar",
                        "Execute  |de|Ausführen  |fr|Exécuter  |it|Esegui  |es|Ejecutar");
}

// The list has one enumerator, so mm/s (1062) is the only unit the host can offer.
inline CDDObject* zeroPointUnits(CVariableAttributes& v) {
    // The same label is used by any variable built with this shape, so the help, not the label,
    // tells which unit it is.
    return v.label("Unit  |de|Einheit  |fr|Unité  |it|Unità  |es|Unidad")
        .help(kUnitHelp)
        .classFlags({14})
        .enumType(2, 0).defaultValue(kZeroPointMillimetrePerSecond)
        .enumerator(kZeroPointMillimetrePerSecond, "mm/s",
                    "Millimeter per second  |de|Millimeter pro Sekunde  |fr|Millimètre par seconde  "
                    "|it|Millimetri al secondo  |es|Milimetros por segundo")
        .readWrite().done();
}

// As with zeroPointAdjust, the texts are set first and twoWayChoice finishes the object.
inline CDDObject* measurementMode(CVariableAttributes& v) {
    v.label("Mode  |de|Modus  |fr|Mode  |it|Modo  |es|Modo")
        .help(kMeasurementModeHelp)
        .classFlags({14});
    // 0 is unidirectional and 1 is bidirectional. The default of 0 makes unidirectional
    // measurement the starting mode.
    return twoWayChoice(v, "Unidirectional  |de|Eine Richtung  |fr|Unidirectionnel  |it|Una direzione  "
                           "|es|Unidireccional",
                        "Bidirectional  |de|Beide Richtungen  |fr|Bidirectionnel  |it|Entrambe le direzioni  "
                        "|es|Bidireccional");
}
