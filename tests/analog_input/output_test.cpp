// Analog-input block: the alarm hysteresis and limits, the OUT value with the
// two halves of its status, the PV and OUT scales, the OUT scale's unit
// relation, the decimal point, the characterization type and the fail-safe
// setting. The expectations take a block's item IDs and its own values, so
// that every block can be held against them.
#include <optional>
#include <string>
#include <vector>

#include "items/analog_input/Block.h"
#include "items/analog_input/Functions.h"
#include "support/Expectations.h"
#include "support/StatusExpectations.h"

namespace analog_input_output_test {
namespace {

// --- Texts -------------------------------------------------------------------

const char* const kHysteresisLabel =
    "Limit Hysteresis  "
    "|de|Grenzwert-Hysterese  "
    "|fr|Valeur limite de l'hystérèse   "
    "|it|Isteresi valore limite  "
    "|es|Valor límite de la histéresis";

// Each text holds the English wording first, then one part per further language behind a |xx|
// marker. The expectation rows pass these strings to label(), help() and enumerators() unchanged,
// so the runs of blanks inside sentences belong to the text as much as the words do.
const char* const kHysteresisHelp =
    "Hysteresis expressed in the engineering units of the output value   scale. An alarm occurs when a value "
    "exceeds an upper limit. The alarm's   status remains true until the value drops below the limit minus the   "
    "alarm hysteresis. The directions are reversed for low limit detection.   The hysteresis is also used for the "
    "warnings.  "
    "|de|Hysterese in der physikalischen Einheit der Ausgangswert-Skalierung.   Ein Alarm wird beim Überschreiten "
    "des oberen Alarmgrenzwerts erzeugt.   Der Alarm bleibt solange bestehen, bis der Ausgangswert unter die   "
    "Alarmgrenze minus der Hysterese sinkt. Die Hysterese wird bei dem   unteren Alarmgrenzwert addiert. Die "
    "Hysterese wird auch für die Warnungen   verwendet.  "
    "|fr|Hystérèse dans l'unité physique de l'échelle des valeurs de sortie.   Une alarme est générée si la "
    "limite d'alarme supérieure est dépassée.   L'alarme persiste jusqu'à ce que la valeur de sortie descende "
    "sous   la limite d'alarme inférieure de lhystérèse. L'hystérèse est additionnée   à la valeur d'alarme "
    "inférieure. L'hystérèse est également utilisée   pour les avertissements.  "
    "|it|Isteresi espressa nell'unità fisica della scala del valore di uscita.   Al superamento del valore limite "
    "superiore scatta un allarme. L'allarme   permane sino a che il valore di uscita non è sceso sotto al valore   "
    "limite detratta l'isteresi. L'isteresi viene sommata al valore limite   d'allarme inferiore. L'isteresi "
    "viene utilizzata anche per i messaggi   di allarme.  "
    "|es|histéresis representada en unidades técnicas de la escala de valor   de salida. Una alarma se activa al "
    "superarse el valor límite superior   de alarma. Una alarma persiste hasta que el valor inicial desciende   "
    "por debajo del límite de alarma menos la histéresis. La histéresis   se suma al valor límite inferior de "
    "alarma y se utiliza también para   generar advertencias. ";

const char* const kUpperAlarmLabel =
    "Upper Limit Alarm  "
    "|de|Alarmgrenze Oben  "
    "|fr|Limite d'alarme supérieure  "
    "|it|Limite allarme superiore  "
    "|es|Límite superior de alarma";

// Each limit has its own label and help pair. The hysteresis and all four limits carry the same
// flags, the float type with ".0f" and "%G", and the same post-edit check.
const char* const kUpperAlarmHelp =
    "The setting for the upper alarm limit in engineering units  "
    "|de|Ausgangswert, ab dem ein oberer Alarm erzeugt wird  "
    "|fr|Valeur de sortie à partir de laquelle une alarme supérieure est générée.  "
    "|it|Valore di uscita a partire dal quale viene generato un allarme superiore  "
    "|es|Valor de salida a partir del cual se genera una alarma superior";

const char* const kUpperWarningLabel =
    "Upper Limit Warning  "
    "|de|Warngrenze Oben  "
    "|fr|Limite d'avertissement supérieure  "
    "|it|Limite di avviso superiore  "
    "|es|Límite superior de advertencia";

const char* const kUpperWarningHelp =
    "The setting for the upper warning limit in engineering units  "
    "|de|Ausgangswert, ab dem eine obere Warnung erzeugt wird  "
    "|fr|Valeur de sortie à partir de laquelle un avertissement supérieur   est généré.  "
    "|it|Valore di uscita a partire dal quale viene generato un avviso superiore  "
    "|es|valor de salida a partir del cual se genera una advertencia superior";

const char* const kLowerWarningLabel =
    "Lower Limit Warning  "
    "|de|Warngrenze Unten  "
    "|fr|Limite d'avertissement inférieure  "
    "|it|Limite di avviso inferiore  "
    "|es|Límite inferior de advertencia";

const char* const kLowerWarningHelp =
    "The setting for the lower warning limit in engineering units  "
    "|de|Ausgangswert, ab dem eine untere Warnung erzeugt wird  "
    "|fr|Valeur de sortie à partir de laquelle un avertissement inférieur   est généré.  "
    "|it|Valore di uscita a partire dal quale viene generato un avviso inferiore  "
    "|es|Valor de salida a partir del cual se genera una advertencia inferior";

const char* const kLowerAlarmLabel =
    "Lower Limit Alarm  "
    "|de|Alarmgrenze Unten  "
    "|fr|Limite d'alarme inférieure  "
    "|it|Limite allarme inferiore  "
    "|es|Límite inferior de alarma";

const char* const kLowerAlarmHelp =
    "The setting for the lower alarm limit in engineering units  "
    "|de|Ausgangswert, ab dem ein unterer Alarm erzeugt wird  "
    "|fr|Valeur de sortie à partir de laquelle une alarme inférieure est générée.  "
    "|it|Valore di uscita a partire dal quale viene generato un allarme inferiore  "
    "|es|Valor de salida a partir del cual se genera una alarma inferior";

// The help of the OUT value is the same for every block. Only its label differs, and that label
// comes from OutputFacts::outLabel.
const char* const kOutValueHelpText =
    "Output Value: Process variable (including transfer function and damping   settings). In MAN mode the output "
    "value may be specified by an operator.  "
    "|de|Ausgangswert: Prozeßgröße (einschließlich Kennlinien- und Dämpfungseinstellungen).   Im MAN-Modus wird "
    "der Ausgangswert vom Anwender definiert.  "
    "|fr|Valeur de sortie : grandeur de processus (y compris caractéristique   et réglages d'amorti). en mode "
    "MAN, la valeur de sortie est définie   par l'utilisateur.  "
    "|it|Valore di uscita: grandezza di processo (incluse le curve caratteri    stiche e le impostazioni di "
    "smorzamento). In modalità MAN il valore   di uscita viene definito dall'utiente.  "
    "|es|Valor de salida: variable de proceso (incluye ajustes de características   y atenuación). En el modo "
    "MAN, el valor de salida lo especifica el   operador. ";

using status_expectations::kQualityLabel;

// This one help text serves both halves of the OUT status, the quality and the limit, although
// each half has its own label.
const char* const kStatusHelp =
    "Contains the following states of quality: Good, Uncertain, Bad.  "
    "|de|Enthält folgende Qualtitätszustandsmeldungen: Gut, Unsicher, Schlecht.  "
    "|fr|Contient les messages d'état de qualité suivants : bon, douteux, mauvais.  "
    "|it|Contiene i seguenti messaggi di stato di qualità: buono, incerto, scarto.  "
    "|es|Contienen los siguientes mensajes de estado cualitativo: bueno, inseguro, malo";

// The limit label is shared with the other status expectations rather than spelled out again here.
const char* const kLimitLabel = status_expectations::kLimitLabel;

// The upper and lower value labels are shared by the PV scale and the OUT scale. The two scales
// differ only in their help texts.
const char* const kUpperValueLabel =
    "Upper Value  |de|Endwert  |fr|Valeur finale  |it|Valore finale  |es|Valor final";

const char* const kLowerValueLabel =
    "Lower Value  |de|Anfangswert  |fr|Valeur initiale  |it|Valore iniziale  |es|Valor inicial";

const char* const kPvUpperHelp =
    "Defines the operational upper range value of the input value (100%)   in engineering units.  "
    "|de|Bestimmt den Betriebsendpunkt der Eingangsgröße (100%) in physikalischer Einheit.  "
    "|fr|Détermine le point final de fonctionnement de la grandeur d'entrée   (100%) en unité physique.  "
    "|it|Determina il valore finale di esercizio della grandezza di ingresso   (100%) in unità fisica.  "
    "|es|Define el alcance final de operación del valor de entrada (100%)   en unidades técnicas. ";

const char* const kPvLowerHelp =
    "Defines the operational lower range value of the input value (0%)   in engineering units.  "
    "|de|Bestimmt den Betriebsanfangspunkt der Eingangsgröße (0%) in physikalischer Einheit.  "
    "|fr|Détermine le point de départ de fonctionnement de la grandeur d'entrée   (0%) en unité physique.  "
    "|it|Determina il valore iniziale di esercizio della grandezza di ingresso   (0%) in unità fisica.  "
    "|es|Define el alcance inicial de operación del valor de entrada (0%)   en unidades técnicas. ";

const char* const kOutUpperHelp =
    "Upper Value (Output Signal Range): Upper range value of the process   variable (100%) in engineering units.  "
    "|de|Endwert (Ausgangssignal): Bestimmt den Betriebsendpunkt des Ausgangswertes   (100%) in physikalischer "
    "Einheit.  "
    "|fr|Valeur finale (sortie) : détermine le point final de fonctionnement   de la grandeur de sortie (100%) en "
    "unité physique.  "
    "|it|Valore finale (uscita): Determina il punto finale di esercizio del   valore di uscita (100%) in unità "
    "fisica.  "
    "|es|Valor final (señal de salida): define el alcance final del valor   de salida (100%) en unidades "
    "técnicas. ";

const char* const kOutLowerHelp =
    "Lower Value (Output Signal Range): Lower range value of the process   variable (0%) in engineering units.  "
    "|de|Anfangswert (Ausgangssignal): Bestimmt den Betriebsanfangspunkt des   Ausgangswertes (0%) in "
    "physikalischer Einheit.  "
    "|fr|Valeur initiale (sortie) : détermine le point de départ de fonctionnement   de la Valeur de sortie (0%) "
    "en unité physique.  "
    "|it|Valore iniziale (Uscita): Determina il punto iniziale di esercizio   del valore di uscita (0%) in unità "
    "fisica.  "
    "|es|Valor inicial (señal de salida): define el alcance inicial del valor   de salida (0%) en unidades "
    "técnicas. ";

const char* const kDecimalPointLabel =
    "Decimal Point  |de|Dezimalpunkt  |fr|Point décimal  |it|Punto decimale  |es|Punto decimal";

// The decimal point offers the dedicated values 0 to 7, and each one's description is just its
// digit. Its value also picks the row of kFormats used by every magnitude variable.
const char* const kDecimalPointHelp =
    "The number of digits to the right of the decimal point.  "
    "|de|Die Stellenanzahl nach dem Dezimalpunkt.  "
    "|fr|Nombre de positions à droite du point décimal.  "
    "|it|Cifre dopo la virgola.  "
    "|es|El número de dígitos a la derecha del punto decimal. ";

const char* const kLinTypeLabel =
    "Characterization Type  "
    "|de|Kennlinientyp  "
    "|fr|Type de caractéristique  "
    "|it|Tipo curve caratteristiche  "
    "|es|Tipo de característica";

const char* const kLinTypeHelp =
    "Selects the type of linearization. The selection LINEAR means no   linearization.  "
    "|de|Kennlinien-Typ: Bestimmt den Typ der Linearisierung. Die Auswahl   von LINEAR bedeutet, daß die "
    "Linearisierung ausgeschaltet ist.  "
    "|fr|Définit le type de linéarisation. LINEAIRE signifie que la linéarisation   est désactivée.  "
    "|it|Stabilisce il tipo di linearizzazione. La selezione di LINEAR indica   che la linearizzazione è "
    "disattivata.  "
    "|es|Determina el tipo de linelización. La selección de LINEAL significa   que la linealización está "
    "desactivada";

// Linear is the only enumerator of the characterization type and has the value 0, which is also
// its default.
const char* const kLinear =
    "Linear  |de|Linear  |fr|Linéaire  |it|Lineare  |es|Lineal";

const char* const kFailSafeModeLabel =
    "Fail Safe Mode  "
    "|de|Ausfallverhalten  "
    "|fr|Comportement en cas de panne  "
    "|it|Comportamento in caso di guasto  "
    "|es|Comportamiento en caso de fallo";

const char* const kFailSafeModeHelp =
    "Fail safe mode: Defines reaction of device if failure of the actual   used setpoint is still detected after "
    "'Fail safe time' or if the   status of the actual used setpoint is 'Initiate fail safe'.  "
    "|de|Ausfallverhalten: bestimmt die Reaktion des Gerätes, wenn der Ausfall   des aktuell verwendeten "
    "Sollwertes nach der 'Verzögerungszeit_ noch   besteht oder der Sollwert-Status 'Gehe in Fail-Safe' gemeldet "
    "wird.  "
    "|fr|Comportement en cas de panne : définit la réaction de l'appareil   lorsque la valeur de consigne "
    "actuellement utilisée est encore défectueuse   après le 'temps de retard' ou que l'état de consigne 'aller "
    "en position   de sécurité' est signalé.   "
    "|it|Comportamento in assenza valore: determina la reazione del dispositivo   quando l'assenza del set point "
    "(attualmente impiegato) persiste anche   dopo il superamento del tempo di sicurezza, oppure quando viene "
    "segnalato   lo stato set point 'Vai in posizione di sicurezza'.  "
    "|es|Reacción de fallo: determina la reacción del aparato, en caso de   que el actual valor nominal, "
    "utilizado después del 'Tiempo de retardo',   aún falte o si el estado del valor nominal indica 'Pasa a "
    "autoprotección'.";

// These three are the fail-safe mode's enumerators 0, 1 and 2 in that order. The expected default
// is 1, so a block with nothing set shows the second text.
const char* const kFailSafeMode0 =
    "Default value is used as output value.  "
    "|de|Der Ersatzwert wird in den Ausgangswert übernommen  "
    "|fr|La valeur de remplacement sera prise comme valeur de sortie  "
    "|it|Il valore sostitutivo viene acquisito dall'uscita  "
    "|es|El valor de salida adopta el valor de sustitución";

const char* const kFailSafeMode1 =
    "Storing last valid Output Value.  "
    "|de|Speichern des letzten gültigen Ausgangswerts.  "
    "|fr|Enregistrement de la dernière valeur de sortie  "
    "|it|Salvataggio dell'ultimo valore di uscita.  "
    "|es|Guardando el último valor de salida.";

const char* const kFailSafeMode2 =
    "The calculated output value is incorrect  "
    "|de|Am Ausgang liegt der falsch berechnete Meßwert an  "
    "|fr|La valeur de sortie est incorrecte  "
    "|it|Il valore di misura applicato all'uscita è errato  "
    "|es|La salida tiene aplicado un valor de medida incorrecto.";

const char* const kFailSafeValueLabel =
    "Fail Safe Default Value  "
    "|de|Sicherheits-Vorgabewert  "
    "|fr|Valeur de sécurité par défaut  "
    "|it|Valore di sicurezza prefissato  "
    "|es|Valor predeterminado de autoprotección";

// The fail-safe default value is expected to have no range and to be reread through the OUT unit
// relation, along with the OUT value and the limits.
const char* const kFailSafeValueHelp =
    "Default value for the OUT parameter, if sensor or sensor electronic   fault is detected. The unit of this "
    "parameter is the same as the OUT one.  "
    "|de|Der Vorgabe-Wert für den Parameter, wenn ein Sensor- oder Sensor-   Elektronik-Fehler entdeckt wurde. "
    "Die Einheit dieses Parameters ist   dieselbe wie die von OUT.   "
    "|fr|Valeur par défaut pour le paramètre de sortie si une défaillance   du capteur ou du capteur électrique "
    "est détectée. L'unité de ce paramètre   est la même que celle du paramètre de sortie.  "
    "|it|Valori di default per il paremetro d'uscita, se il guasto del trasduttore   o dei componenti elettronici "
    "è stato individuato. L'unità di questo   parametro è la stessa del parametro d'uscita";

// --- What differs between blocks ------------------------------------------

struct OutputFacts {
    // This is held as a std::string so that c_str() can be given both to the expectation row and
    // to a copied block record. Both facts objects live at namespace scope, so the pointer stays
    // valid for the whole run.
    std::string outLabel;            // label of the OUT value
    // The kind of this variant decides whether withDefault expects an integer or a double default,
    // so block 1 must stay Int and the averaged block must stay double.
    ExpectedVariant pvUpperDefault;  // default of the PV scale's upper value
    ExpectedVariant outUpperDefault; // default of the OUT scale's upper value
    // When true, hysteresisRange expects one range with an integer 0 minimum and an empty maximum.
    // When false, it expects no range at all.
    bool hysteresisMinimumZero;      // one range, minimum int 0, no maximum; else no range
};

// Block 1 defaults both upper values to the integers 10 and 36, and its hysteresis has no range.
// Its OUT label has no |es| part.
const OutputFacts kBlock1 = {
    "Volume flow CH1  |de|Volumenfluss K1  |fr|Débit volumétrique CH1  |it|Portata volumetrica CH1",
    integerVariant(10), integerVariant(36), false};

// Block 7's values, the one block whose upper values are doubles and whose
// hysteresis is bounded below.
const OutputFacts kAveragedVolumeFlow = {
    "Volume flow AVG  |de|Volumenfluss AVG  |fr|Débit volumétrique AVG  |it|Portata volumetrica AVG",
    doubleVariant(1.0), doubleVariant(1.0), true};

// The registered first block. Every test except PerBlockValuesComeFromTheBlocksRecord asks for its
// items through the ordinary registry path.
const CAnalogInputItems& block1Items() { return kAnalogInputBlocks[0]->items; }

// This narrows the expected number to int32_t only for Int variants, so integerVariant(36) becomes
// defaultInt(36) and doubleVariant(1.0) becomes defaultDouble(1.0). It returns the same row so
// that callers can keep chaining.
ExpectVariable& withDefault(ExpectVariable& row, const ExpectedVariant& value) {
    if (value.kind == CDDCommonVariant::Int) return row.defaultInt(static_cast<int32_t>(value.number));
    return row.defaultDouble(value.number);
}

// This changes the row in place. The caller ignores the returned reference and keeps using its own
// variable.
ExpectVariable& hysteresisRange(ExpectVariable& row, const OutputFacts& facts) {
    if (facts.hysteresisMinimumZero) return row.range(integerVariant(0), ExpectedVariant{});
    return row.noRange();
}

// The rows follow the order of `values`, not the order of kQualityEntries, because the outer loop
// runs over `values`. A value with no entry adds nothing, and a value listed twice in the table is
// added twice.
std::vector<std::pair<DDLong, std::string>> rowsOf(const std::vector<DDLong>& values) {
    std::vector<std::pair<DDLong, std::string>> rows;
    for (DDLong value : values) {
        for (const auto& row : status_expectations::kQualityEntries) {
            if (row.first == value) rows.push_back(row);
        }
    }
    return rows;
}

// There are 25 quality codes, and their order is the expected enumerator order, so reordering them
// changes both the row check and the enumValues comparison.
const std::vector<DDLong> kAllQualities = {32, 33, 34, 35, 36, 37, 38, 40, 41, 16, 17, 18, 19, 20, 21, 22, 23,
                                           0,  1,  2,  3,  4,  5,  6,  7};
// This is the same list without 2 and 5, leaving 23 codes. It is expected only for the target mode
// that OutAndItsStatusFollowTheTargetMode marks as manual.
const std::vector<DDLong> kManualQualities = {32, 33, 34, 35, 36, 37, 38, 40, 41, 16, 17, 18,
                                              19, 20, 21, 22, 23, 0,  1,  3,  4,  6,  7};
// All four limit enumerators are offered unless the quality narrows them.
const std::vector<int32_t> kAllLimits = {0, 1, 2, 3};
// Only 0 and 3 are offered when the quality is 32 or 48, as the cases in
// StatusLimitFollowsTheQuality show.
const std::vector<int32_t> kGoodLimits = {0, 3};

// --- Expectations -------------------------------------------------------------

// Every variable of these slots as a request finds it when the host holds no
// value yet (each reads as 0 of its type: target mode 0, quality 0, decimal
// point 0, floats 0.0).
std::vector<ExpectVariable> variablesWithNothingSet(const CAnalogInputItems& items, const OutputFacts& facts) {
    // This one action list is shared by the hysteresis and all four limits. The scales, the status
    // and the other variables get an empty list instead.
    const std::vector<int32_t> check = {items.method_check_func_AI_alarm_hys};
    // The hysteresis row is built as a named variable, unlike most rows, because its range depends
    // on the facts and has to be added after the chain.
    ExpectVariable hysteresis = ExpectVariable(items.func_AI_alarm_hys).label(kHysteresisLabel).help(kHysteresisHelp)
        .flags({14}).floatType(".0f", "%G").defaultDouble(0.0).handling(Handling::ReadWrite).postEdit(check);
    hysteresisRange(hysteresis, facts);
    // Both upper-value rows are kept apart for the same reason: their default is added afterwards,
    // in integer or double form, from the facts.
    ExpectVariable pvUpper = ExpectVariable(items.func_AI_pv_upper_range_value).label(kUpperValueLabel)
        .help(kPvUpperHelp).flags({14}).floatType().noRange().handling(Handling::ReadWrite).postEdit({});
    withDefault(pvUpper, facts.pvUpperDefault);
    ExpectVariable outUpper = ExpectVariable(items.func_AI_out_upper_range_value).label(kUpperValueLabel)
        .help(kOutUpperHelp).flags({14}).floatType().noRange().handling(Handling::ReadWrite).postEdit({});
    withDefault(outUpper, facts.outUpperDefault);
    // The limits default to plus and minus 3.4e38. The OUT value and both status halves are
    // read-only and flagged {9, 15}, while the rest are read-write and flagged {14}. The status
    // limit is the only row with noDefault().
    return {
        hysteresis,
        ExpectVariable(items.func_AI_hi_hi_lim).label(kUpperAlarmLabel).help(kUpperAlarmHelp).flags({14})
            .floatType(".0f", "%G").defaultDouble(3.4e38).noRange().handling(Handling::ReadWrite).postEdit(check),
        ExpectVariable(items.func_AI_hi_lim).label(kUpperWarningLabel).help(kUpperWarningHelp).flags({14})
            .floatType(".0f", "%G").defaultDouble(3.4e38).noRange().handling(Handling::ReadWrite).postEdit(check),
        ExpectVariable(items.func_AI_lo_lim).label(kLowerWarningLabel).help(kLowerWarningHelp).flags({14})
            .floatType(".0f", "%G").defaultDouble(-3.4e38).noRange().handling(Handling::ReadWrite).postEdit(check),
        ExpectVariable(items.func_AI_lo_lo_lim).label(kLowerAlarmLabel).help(kLowerAlarmHelp).flags({14})
            .floatType(".0f", "%G").defaultDouble(-3.4e38).noRange().handling(Handling::ReadWrite).postEdit(check),
        ExpectVariable(items.func_AI_out_value).label(facts.outLabel.c_str()).help(kOutValueHelpText).flags({9, 15})
            .floatType(".0f", "%G").defaultDouble(0.0).noRange().handling(Handling::Read).postEdit({}),
        ExpectVariable(items.func_AI_out_status_quality).label(kQualityLabel).help(kStatusHelp).flags({9, 15})
            .enumType(1, 0).defaultInt(0).enumerators(rowsOf(kAllQualities)).handling(Handling::Read).postEdit({}),
        ExpectVariable(items.func_AI_out_status_limit).label(kLimitLabel).help(kStatusHelp).flags({9, 15})
            .enumType(1, 3).noDefault()
            .enumerators({{0, "OK  |fr|OK  |it|OK  |es|OK"},
                          {1, "Limit underflow  |de|Grenzwert unterschritten  |fr|Valeur inférieure non atteinte  "
                              "|it|Valore limite superato verso il basso  |es|Por debajo del límite inferior"},
                          {2, "Limit overflow  |de|Grenzwert überschritten  |fr|Valeur inférieure dépassée  "
                              "|it|Valore limite superato verso l'alto  |es|Por encima del límite superior"},
                          {3, "Value constant  |de|Wert konstant  |fr|Valeur constante  |it|Valore costante  "
                              "|es|Valor constante"}})
            .handling(Handling::Read).postEdit({}),
        pvUpper,
        ExpectVariable(items.func_AI_pv_lower_range_value).label(kLowerValueLabel).help(kPvLowerHelp).flags({14})
            .floatType().noRange().defaultDouble(0.0).handling(Handling::ReadWrite).postEdit({}),
        outUpper,
        ExpectVariable(items.func_AI_out_lower_range_value).label(kLowerValueLabel).help(kOutLowerHelp).flags({14})
            .floatType().noRange().defaultDouble(0.0).handling(Handling::ReadWrite).postEdit({}),
        ExpectVariable(items.func_AI_out_decimal_point).label(kDecimalPointLabel).help(kDecimalPointHelp).flags({14})
            .signedType(1).noRange().defaultInt(2).enumerators({}).handling(Handling::ReadWrite).postEdit({}),
        ExpectVariable(items.func_AI_lin_type).label(kLinTypeLabel).help(kLinTypeHelp).flags({14}).enumType(1, 0)
            .defaultInt(0).enumerators({{0, kLinear}}).handling(Handling::ReadWrite).postEdit({}),
        ExpectVariable(items.func_AI_FSafeType).label(kFailSafeModeLabel).help(kFailSafeModeHelp).flags({14})
            .enumType(1, 0).defaultInt(1)
            .enumerators({{0, kFailSafeMode0}, {1, kFailSafeMode1}, {2, kFailSafeMode2}})
            .handling(Handling::ReadWrite).postEdit({}),
        ExpectVariable(items.func_AI_FSafeValue).label(kFailSafeValueLabel).help(kFailSafeValueHelp).flags({14})
            .floatType().noRange().defaultInt(0).handling(Handling::ReadWrite).postEdit({}),
    };
}

// The variables whose attributes depend on no current value.
std::vector<int32_t> constantVariables(const CAnalogInputItems& items) {
    // These are exactly the eight variables that the two constant-attribute tests check for
    // read-write handling from every start and for asking the host nothing.
    return {items.func_AI_pv_upper_range_value, items.func_AI_pv_lower_range_value,
            items.func_AI_out_upper_range_value, items.func_AI_out_lower_range_value,
            items.func_AI_out_decimal_point,     items.func_AI_lin_type,
            items.func_AI_FSafeType,             items.func_AI_FSafeValue};
}

// The OUT value and the limits, each shown by its own magnitude: what the host
// is asked before and after the own value and the decimal point.
struct MagnitudeVariable {
    // This is the variable whose display format depends on its own current value.
    int32_t id;
    // These reads come before the own value. The hysteresis first reads the OUT lower and upper
    // values to work out its default.
    std::vector<int32_t> before;
    // These reads come after the decimal point. Only the OUT value reads the target mode there,
    // which decides its write handling.
    std::vector<int32_t> after;
};

// All six of these share kFormats, so the display-format tests loop over this list instead of
// repeating the cases for each variable.
std::vector<MagnitudeVariable> magnitudeVariables(const CAnalogInputItems& items) {
    return {
        {items.func_AI_out_value, {}, {items.func_AI_target_mode}},
        {items.func_AI_alarm_hys, {items.func_AI_out_lower_range_value, items.func_AI_out_upper_range_value}, {}},
        {items.func_AI_hi_hi_lim, {}, {}},
        {items.func_AI_hi_lim, {}, {}},
        {items.func_AI_lo_lim, {}, {}},
        {items.func_AI_lo_lo_lim, {}, {}},
    };
}

// The display formats by decimal point 0 to 7, then any other: {beyond the
// bounds, within them}.
const char* const kFormats[9][2] = {{".1g", ".0f"}, {".2g", ".1f"}, {".3g", ".2f"}, {".4g", ".3f"}, {".5g", ".4f"},
                                    {".6g", ".5f"}, {".7g", ".6f"}, {".8g", ".7f"}, {"8.4g", "7.4f"}};

// This fixture adds two helpers on top of ItemTest, whose host, calc and requests these tests
// drive.
class AnalogInputOutputTest : public ItemTest {
public:
    // This turns IDs into host names so that expected read sequences can be compared with asked(),
    // which reports names in call order.
    std::vector<std::string> names(const std::vector<int32_t>& ids) const {
        std::vector<std::string> result;
        for (int32_t id : ids) result.push_back(host.nameOf(id));
        return result;
    }

    // A request for `id` answered by block `block`'s slot `F`, not by the
    // registered record.
    template <AnalogInputSlotFunction F>
    std::unique_ptr<CDDVariable> viaSlot(const CAnalogInputBlock& block, int32_t id) {
        // The slot is called with the given block record instead of the registered one. It must
        // fill in and return the same object it was handed.
        std::unique_ptr<CDDObject> object = fresh(id);
        EXPECT_EQ(F(block, calc, 0, object.get()), object.get());
        // The downcast gives null when the object is no CDDVariable, and callers assert against
        // null before using the result.
        return std::unique_ptr<CDDVariable>(dynamic_cast<CDDVariable*>(object.release()));
    }
};

// --- Constant attributes ----------------------------------------------------

TEST_F(AnalogInputOutputTest, VariablesAsTheyStandWithNothingSet) {
    // The block 1 facts set the integer upper-value defaults and a hysteresis without a range.
    const CAnalogInputItems& items = block1Items();
    for (const ExpectVariable& row : variablesWithNothingSet(items, kBlock1)) check(*this, row);
    // The enumerated variables are the two status halves, the characterization type and the
    // fail-safe mode, and none of their enumerators may carry help text.
    expectNoEnumeratorHelp(*this, {items.func_AI_out_status_quality, items.func_AI_out_status_limit,
                                   items.func_AI_lin_type, items.func_AI_FSafeType}, true);
    // The eight constant variables must stay read-write whichever start the helper tries.
    for (int32_t id : constantVariables(items)) expectHandlingFromEveryStart(*this, id, Handling::ReadWrite);
}

TEST_F(AnalogInputOutputTest, ScalesDecimalPointCharacterizationAndFailSafeAskTheHostNothing) {
    const CAnalogInputItems& items = block1Items();
    // Besides the eight constant variables, the helper gets four further variables and four values
    // for them, one each. The constant variables' attributes may not follow those values, and the
    // host may not be asked anything.
    expectAttributesFollowNoCurrentValue(*this, constantVariables(items),
                                         {items.func_AI_target_mode, items.func_AI_out_decimal_point,
                                          items.func_AI_out_status_quality, items.func_AI_FSafeType},
                                         {16, 0, 1, 8});
}

TEST_F(AnalogInputOutputTest, DecimalPointOffersTheDigitsZeroToSeven) {
    // The dedicated values of the decimal point must be exactly the integers 0 to 7, in order.
    // Each one is described by its own digit and has no help.
    std::unique_ptr<CDDVariable> v = variable(block1Items().func_AI_out_decimal_point);
    ASSERT_NE(v, nullptr);
    ASSERT_NE(v->typeInfo(), nullptr);
    const CDDDedicatedValueSet& values = v->typeInfo()->dedicatedValues();
    ASSERT_EQ(values.size(), 8);
    for (int32_t i = 0; i < values.size(); ++i) {
        expectVariant(values.at(i).getValue(), integerVariant(i), "dedicated value " + std::to_string(i));
        EXPECT_EQ(values.at(i).getDescription().str(), std::to_string(i));
        EXPECT_EQ(values.at(i).getHelp().str(), "");
    }
}

// The relation to the OUT scale's unit answers with the OUT unit variable and a fixed list of 13
// variables to reread.
TEST_F(AnalogInputOutputTest, UnitRelationRereadsTheValuesGivenInTheOutUnit) {
    const CAnalogInputItems& items = block1Items();
    std::unique_ptr<CDDUnit> relation = unitRelation(items.AI__OUT_SCALE_UNIT);
    ASSERT_NE(relation, nullptr);
    // Building the relation must not ask the host anything.
    EXPECT_TRUE(host.calls().empty());
    EXPECT_FALSE(relation->hasLabel());
    EXPECT_FALSE(relation->hasHelp());
    ASSERT_NE(relation->getUnit(), nullptr);
    EXPECT_EQ(relation->getUnit()->getID(), items.func_AI_out_unit);
    ASSERT_NE(relation->reread(), nullptr);
    std::vector<int32_t> reread;
    for (int32_t i = 0; i < relation->reread()->size(); ++i) reread.push_back(relation->reread()->at(i).getID());
    // The order is checked as well as the members. The PV scale values are not in the list, while
    // the four alarm values and the fail-safe value are.
    EXPECT_EQ(reread, (std::vector<int32_t>{items.func_AI_out_value, items.func_AI_out_upper_range_value,
                                            items.func_AI_out_lower_range_value, items.func_AI_alarm_hys,
                                            items.func_AI_hi_hi_lim, items.func_AI_hi_lim, items.func_AI_lo_lim,
                                            items.func_AI_lo_lo_lim, items.func_AI_hi_hi_alm_value,
                                            items.func_AI_hi_alm_value, items.func_AI_lo_alm_value,
                                            items.func_AI_lo_lo_alm_value, items.func_AI_FSafeValue}));
}

// A block whose upper values default to doubles and whose hysteresis is
// bounded below takes them from its record, as it takes the OUT value's label.
TEST_F(AnalogInputOutputTest, PerBlockValuesComeFromTheBlocksRecord) {
    // This copies block 1's record and changes only the fields that differ for the averaged block.
    // The items stay block 1's, so the IDs and host names are unchanged.
    CAnalogInputBlock averaged = *kAnalogInputBlocks[0];
    averaged.outLabel = kAveragedVolumeFlow.outLabel.c_str();
    averaged.output.pvUpperRangeDefault = CNumberVariant::ofDouble(1.0);
    averaged.output.outUpperRangeDefault = CNumberVariant::ofDouble(1.0);
    averaged.output.hysteresisMinimumZero = true;
    const CAnalogInputItems& items = averaged.items;

    // Going through viaSlot makes the slot read the changed copy rather than the registered
    // record, which still holds block 1's integer defaults.
    std::unique_ptr<CDDVariable> pvUpper =
        viaSlot<&attr_func_AI_pv_upper_range_value>(averaged, items.func_AI_pv_upper_range_value);
    std::unique_ptr<CDDVariable> outUpper =
        viaSlot<&attr_func_AI_out_upper_range_value>(averaged, items.func_AI_out_upper_range_value);
    for (const auto& [v, expected] : {std::pair{pvUpper.get(), kAveragedVolumeFlow.pvUpperDefault},
                                      std::pair{outUpper.get(), kAveragedVolumeFlow.outUpperDefault}}) {
        ASSERT_NE(v, nullptr);
        ASSERT_NE(v->typeInfo(), nullptr);
        ASSERT_TRUE(v->typeInfo()->hasDefaultValue());
        expectVariant(v->typeInfo()->getDefaultValue(), expected, v->getcDefinition()->name().str());
        // A result of -1 means the upper values have no range, even though the averaged block
        // bounds its hysteresis.
        EXPECT_EQ(v->typeInfo()->getMaxRangeNo(), -1);
    }

    std::unique_ptr<CDDVariable> value = viaSlot<&attr_func_AI_out_value>(averaged, items.func_AI_out_value);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->getLabel().str(), kAveragedVolumeFlow.outLabel);

    // With the lower value at 150 and the upper at 50, the hysteresis default works out to (50 -
    // 150) / 100 = -1.0.
    host.setValue(items.func_AI_out_lower_range_value, CDDCommonVariant(150.0));
    host.setValue(items.func_AI_out_upper_range_value, CDDCommonVariant(50.0));
    std::unique_ptr<CDDVariable> hysteresis = viaSlot<&attr_func_AI_alarm_hys>(averaged, items.func_AI_alarm_hys);
    ASSERT_NE(hysteresis, nullptr);
    const CDDType* t = hysteresis->typeInfo();
    ASSERT_NE(t, nullptr);
    // A result of 0 here means one range, and the next assertion confirms that there is exactly
    // one.
    EXPECT_EQ(t->getMaxRangeNo(), 0);
    ASSERT_EQ(t->getRanges().size(), 1u);
    expectVariant(t->getRanges()[0].min, integerVariant(0), "hysteresis minimum");
    expectVariant(t->getRanges()[0].max, ExpectedVariant{}, "hysteresis maximum");
    // The default is not held against the minimum.
    expectVariant(t->getDefaultValue(), doubleVariant(-1.0), "hysteresis default");
    // Nothing sets the decimal point or the hysteresis, so both read as 0: the value is within the
    // bounds and row 0 gives ".0f".
    EXPECT_EQ(t->getDisplayFormat().str(), ".0f");
    EXPECT_EQ(actionIds(hysteresis->getPostEditActions()),
              std::vector<int32_t>{items.method_check_func_AI_alarm_hys});
}

// --- Display format by magnitude and decimal point ------------------------------

TEST_F(AnalogInputOutputTest, DisplayFormatFollowsOwnMagnitudeAndTheDecimalPoint) {
    // Each case pairs a value with the column of kFormats it should pick and the number of times
    // its own value is read.
    struct ValueCase {
        CDDCommonVariant value;
        // Both bounds are inclusive, so plus or minus 999,999,999.0 is still within them and only
        // values past them switch to significant digits.
        bool beyond;       // beyond +-999,999,999: significant digits
        // The cases show that a value above +999,999,999 stops after one read, while values within
        // the bounds or below -999,999,999 are read a second time for the lower bound.
        int32_t ownReads;  // the second bound asks for the value again
    };
    const ValueCase values[] = {
        {CDDCommonVariant(12.5), false, 2},
        {CDDCommonVariant(0.0), false, 2},
        {CDDCommonVariant(999999999.0), false, 2},
        {CDDCommonVariant(-999999999.0), false, 2},
        {CDDCommonVariant(999999999.5), true, 1},
        {CDDCommonVariant(-999999999.5), true, 2},
        {CDDCommonVariant(1e9), true, 1},
        {CDDCommonVariant(3.4e38), true, 1},
        {CDDCommonVariant(-3.4e38), true, 2},
        {CDDCommonVariant(int32_t{1000000000}), true, 1},
        {CDDCommonVariant(int32_t{999999999}), false, 2},
    };
    // Decimal point and the row of kFormats it picks.
    const std::pair<int32_t, int32_t> decimalPoints[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4},  {5, 5},
                                                         {6, 6}, {7, 7}, {8, 8}, {-1, 8}, {100, 8}};
    // The loop covers six variables, eleven values and eleven decimal points, which is 726 cases,
    // each built from a blank host.
    const CAnalogInputItems& items = block1Items();
    for (const MagnitudeVariable& variable : magnitudeVariables(items)) {
        for (const ValueCase& value : values) {
            for (const auto& [digits, row] : decimalPoints) {
                SCOPED_TRACE(testing::Message() << host.nameOf(variable.id) << " = " << value.value.describe()
                                                << ", decimal point " << digits);
                // Values are cleared first so that no earlier case's decimal point or own value
                // can leak into this one.
                host.clearValues();
                host.setValue(variable.id, value.value);
                set(items.func_AI_out_decimal_point, digits);
                // Calls are cleared after the setup so that asked() records only the reads made by
                // the variable request.
                host.clearCalls();
                std::unique_ptr<CDDVariable> v = this->variable(variable.id);
                ASSERT_NE(v, nullptr);
                ASSERT_NE(v->typeInfo(), nullptr);
                // For example, 12.5 with decimal point 2 gives ".2f", and 1e9 with 2 gives ".3g".
                // Decimal points of 8, -1 or 100 all land on row 8, giving "7.4f" or "8.4g".
                EXPECT_EQ(v->typeInfo()->getDisplayFormat().str(), kFormats[row][value.beyond ? 0 : 1]);
                EXPECT_EQ(v->typeInfo()->getEditFormat().str(), "%G");
                // The expected sequence is the reads before the own value, then the own reads,
                // then the decimal point, then the reads after it. For the OUT value at 12.5 that
                // is own, own, decimal point, target mode.
                std::vector<int32_t> asks = variable.before;
                asks.insert(asks.end(), static_cast<std::size_t>(value.ownReads), variable.id);
                asks.push_back(items.func_AI_out_decimal_point);
                asks.insert(asks.end(), variable.after.begin(), variable.after.end());
                EXPECT_EQ(asked(), names(asks));
            }
        }
    }
}

// A host that answers nothing for the value or the decimal point: the value
// counts as within the bounds, the decimal point as none of 0 to 7.
TEST_F(AnalogInputOutputTest, DisplayFormatWithoutAnAnswer) {
    const CAnalogInputItems& items = block1Items();
    for (const MagnitudeVariable& variable : magnitudeVariables(items)) {
        SCOPED_TRACE(host.nameOf(variable.id));
        // This is the one-based position of the first own read: 3 for the hysteresis, which reads
        // the two OUT scale values first, and 1 for the others.
        const int32_t ownFirst = static_cast<int32_t>(variable.before.size()) + 1;
        // 5e9 is past the upper bound, so a ".3f" result shows that the unanswered read was taken
        // as within the bounds, not as the stored value.
        host.setValue(variable.id, CDDCommonVariant(5e9));
        set(items.func_AI_out_decimal_point, 3);

        // No own value (both reads): within the bounds, decimal point 3.
        host.answerNull("getCurrentValue", ownFirst + 1);
        std::unique_ptr<CDDVariable> v = this->variable(variable.id);
        ASSERT_NE(v, nullptr);
        ASSERT_NE(v->typeInfo(), nullptr);
        EXPECT_EQ(v->typeInfo()->getDisplayFormat().str(), ".3f");
        host.clearFaults();

        // No decimal point: the fallback of the significant digits.
        host.clearCalls();
        // With 5e9 above the upper bound the own value is read once, so the decimal point is read
        // number ownFirst + 1. The fault position is derived from that count, so only the decimal
        // point read gets no answer.
        host.faultAtCall(2 * (ownFirst + 1), host::RecordingHost::CallFault::AnswerNull);
        v = this->variable(variable.id);
        ASSERT_NE(v, nullptr);
        ASSERT_NE(v->typeInfo(), nullptr);
        // With no decimal point the format falls to row 8, and the beyond-the-bounds column gives
        // "8.4g".
        EXPECT_EQ(v->typeInfo()->getDisplayFormat().str(), "8.4g");
        host.clearFaults();
        // Values and faults are cleared at the end of each pass so that the next variable starts
        // from a blank host.
        host.clearValues();
    }
}

// --- Hysteresis default ----------------------------------------------------------

TEST_F(AnalogInputOutputTest, HysteresisDefaultIsAHundredthOfTheOutSpan) {
    // The default is (upper - lower) / 100. For example, -50 to 150 gives 200 / 100 = 2.0, and 0
    // to 36 gives 0.36.
    struct SpanCase {
        std::optional<CDDCommonVariant> lower, upper;  // none: the host holds no value (a float 0.0)
        ExpectedVariant hysteresis;
    };
    // A reversed scale gives a negative default and an empty span gives 0.0, with no clamping.
    // Integer inputs such as 0 and 10 still give 0.1, not 0.
    const SpanCase cases[] = {
        {std::nullopt, std::nullopt, doubleVariant(0.0)},
        {CDDCommonVariant(0.0), CDDCommonVariant(36.0), doubleVariant(0.36)},
        {CDDCommonVariant(0.0), CDDCommonVariant(10.0), doubleVariant(0.1)},
        // A host that answers the upper value's own default, the integer 36.
        {std::nullopt, CDDCommonVariant(int32_t{36}), doubleVariant(0.36)},
        // Both answered as integers: the hundredth keeps its fraction.
        {CDDCommonVariant(int32_t{0}), CDDCommonVariant(int32_t{10}), doubleVariant(0.1)},
        {CDDCommonVariant(int32_t{0}), CDDCommonVariant(int32_t{36}), doubleVariant(0.36)},
        {CDDCommonVariant(0.0), CDDCommonVariant(100.0), doubleVariant(1.0)},
        {CDDCommonVariant(-50.0), CDDCommonVariant(150.0), doubleVariant(2.0)},
        {CDDCommonVariant(150.0), CDDCommonVariant(50.0), doubleVariant(-1.0)},
        {CDDCommonVariant(5.0), CDDCommonVariant(5.0), doubleVariant(0.0)},
        {CDDCommonVariant(0.0), CDDCommonVariant(72.0), doubleVariant(0.72)},
    };
    const CAnalogInputItems& items = block1Items();
    for (const SpanCase& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.lower ? c.lower->describe() : "none") << " to "
                                        << (c.upper ? c.upper->describe() : "none"));
        // Each case starts from no values, so a side left as nullopt reads as the float 0.0.
        host.clearValues();
        if (c.lower) host.setValue(items.func_AI_out_lower_range_value, *c.lower);
        if (c.upper) host.setValue(items.func_AI_out_upper_range_value, *c.upper);
        host.clearCalls();
        std::unique_ptr<CDDVariable> v = variable(items.func_AI_alarm_hys);
        ASSERT_NE(v, nullptr);
        ASSERT_NE(v->typeInfo(), nullptr);
        ASSERT_TRUE(v->typeInfo()->hasDefaultValue());
        expectVariant(v->typeInfo()->getDefaultValue(), c.hysteresis, "default");
        // Only the first two reads are pinned down: lower before upper. Whatever the display
        // format reads after them is left to the display-format tests.
        const std::vector<std::string> asks = asked();
        ASSERT_GE(asks.size(), 2u);
        EXPECT_EQ(std::vector<std::string>(asks.begin(), asks.begin() + 2),
                  names({items.func_AI_out_lower_range_value, items.func_AI_out_upper_range_value}));
    }
}

// Without an answer for the scale the hysteresis is still complete.
TEST_F(AnalogInputOutputTest, HysteresisWithoutTheScale) {
    const CAnalogInputItems& items = block1Items();
    // Both OUT scale reads get no answer. The hysteresis must still come back with its display
    // format, read and write handling, and post-edit check.
    host.answerNull("getCurrentValue", 2);
    std::unique_ptr<CDDVariable> v = variable(items.func_AI_alarm_hys);
    ASSERT_NE(v, nullptr);
    ASSERT_NE(v->typeInfo(), nullptr);
    EXPECT_EQ(v->typeInfo()->getDisplayFormat().str(), ".0f");
    EXPECT_TRUE(v->getHandling(DD_HANDLING_READ));
    EXPECT_TRUE(v->getHandling(DD_HANDLING_WRITE));
    EXPECT_EQ(actionIds(v->getPostEditActions()), std::vector<int32_t>{items.method_check_func_AI_alarm_hys});
}

// --- OUT and its status by target mode and quality ------------------------------

TEST_F(AnalogInputOutputTest, OutAndItsStatusFollowTheTargetMode) {
    // Only 16 is marked manual among these cases. 17 is not, so the manual case is one exact
    // value, not a set bit. No answer counts as not manual.
    struct ModeCase {
        std::optional<int32_t> targetMode;  // none: the host answers no value at all
        bool manual;
    };
    // Every case is checked against all three variables: the OUT value, the quality and the limit.
    const ModeCase cases[] = {{16, true}, {8, false}, {128, false}, {0, false}, {17, false}, {std::nullopt, false}};
    const CAnalogInputItems& items = block1Items();
    const int32_t mode = items.func_AI_target_mode;
    const int32_t quality = items.func_AI_out_status_quality;
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "target mode " << (c.targetMode ? std::to_string(*c.targetMode) : "none"));
        host.clearValues();
        if (c.targetMode) set(mode, *c.targetMode);
        // Only in the manual case do the status halves carry the status-limit method as a
        // post-edit action.
        const std::vector<int32_t> statusActions =
            c.manual ? std::vector<int32_t>{ID_method_set_status_limit_1} : std::vector<int32_t>{};
        struct Expected {
            int32_t id;
            std::vector<int32_t> asks;
            std::vector<int32_t> values;
            bool statusActions;
        };
        // The OUT value reads itself twice because nothing set makes it 0, within the bounds, then
        // reads the decimal point and the target mode. It has no enumerators and no action list.
        // The quality reads the target mode three times, and the limit reads the quality twice and
        // then the target mode twice.
        const Expected expected[] = {
            {items.func_AI_out_value,
             {items.func_AI_out_value, items.func_AI_out_value, items.func_AI_out_decimal_point, mode}, {}, false},
            {quality, {mode, mode, mode},
             std::vector<int32_t>((c.manual ? kManualQualities : kAllQualities).begin(),
                                  (c.manual ? kManualQualities : kAllQualities).end()),
             true},
            {items.func_AI_out_status_limit, {quality, quality, mode, mode}, kAllLimits, true},
        };
        for (const Expected& e : expected) {
            SCOPED_TRACE(host.nameOf(e.id));
            // When there is no target mode, every value read during this one request gets a null
            // answer, and the faults are cleared right after it.
            if (!c.targetMode) host.answerNull("getCurrentValue");
            host.clearCalls();
            std::unique_ptr<CDDVariable> v = variable(e.id);
            host.clearFaults();
            ASSERT_NE(v, nullptr);
            EXPECT_TRUE(v->getHandling(DD_HANDLING_READ));
            // Write handling follows the manual case for all three variables, OUT included.
            EXPECT_EQ(v->getHandling(DD_HANDLING_WRITE), c.manual);
            EXPECT_EQ(asked(), names(e.asks));
            EXPECT_EQ(enumValues(*v), e.values);
            if (e.statusActions) {
                // The list is there even when it stays empty.
                ASSERT_NE(v->getPostEditActions(), nullptr);
                EXPECT_EQ(actionIds(v->getPostEditActions()), statusActions);
            } else {
                EXPECT_EQ(v->getPostEditActions(), nullptr);
            }
        }
    }
}

TEST_F(AnalogInputOutputTest, StatusLimitFollowsTheQuality) {
    struct QualityCase {
        std::optional<int32_t> quality;  // none: the host answers no quality
        int32_t targetMode;
        std::vector<int32_t> limits;
        int32_t qualityReads;
    };
    // Quality 32 is settled on the first read. Every other case reads the quality twice, and 48
    // also ends at the good limits. The target mode changes only the write handling and the action
    // list, not the offered limits.
    const QualityCase cases[] = {
        {32, 8, kGoodLimits, 1},   {48, 8, kGoodLimits, 2},  {33, 8, kAllLimits, 2},
        {0, 8, kAllLimits, 2},     {16, 8, kAllLimits, 2},   {2, 8, kAllLimits, 2},
        {32, 16, kGoodLimits, 1},  {33, 16, kAllLimits, 2},  {std::nullopt, 8, kAllLimits, 2},
    };
    const CAnalogInputItems& items = block1Items();
    const int32_t quality = items.func_AI_out_status_quality;
    for (const QualityCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "quality " << (c.quality ? std::to_string(*c.quality) : "none")
                                        << ", target mode " << c.targetMode);
        host.clearValues();
        set(items.func_AI_target_mode, c.targetMode);
        if (c.quality) {
            set(quality, *c.quality);
        } else {
            // This nulls two value answers, which is the number of quality reads this case
            // expects. No quality then leads to all four limits.
            host.answerNull("getCurrentValue", 2);
        }
        host.clearCalls();
        std::unique_ptr<CDDVariable> v = variable(items.func_AI_out_status_limit);
        host.clearFaults();
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(enumValues(*v), c.limits);
        // The expected reads are the quality, read once or twice as the case says, and then the
        // target mode twice.
        std::vector<int32_t> asks(static_cast<std::size_t>(c.qualityReads), quality);
        asks.insert(asks.end(), 2, items.func_AI_target_mode);
        EXPECT_EQ(asked(), names(asks));
        // The action list always exists. It holds the status-limit method only for target mode 16.
        ASSERT_NE(v->getPostEditActions(), nullptr);
        EXPECT_EQ(actionIds(v->getPostEditActions()),
                  c.targetMode == 16 ? std::vector<int32_t>{ID_method_set_status_limit_1} : std::vector<int32_t>{});
        EXPECT_EQ(v->getHandling(DD_HANDLING_WRITE), c.targetMode == 16);
        ASSERT_NE(v->typeInfo(), nullptr);
        // The limit has no default and its highest enumerator index is 3, whatever the quality
        // narrows the offered values to.
        EXPECT_FALSE(v->typeInfo()->hasDefaultValue());
        EXPECT_EQ(v->typeInfo()->getMaxEnumIndex(), 3);
    }
}

}  // namespace
}  // namespace analog_input_output_test
