// The totalizer's three switches (what it does now, how it counts, what it
// does while its input is bad) and the preset value it starts from after a
// preset. The reset and preset methods drive the first switch by name.
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "items/common/Attributes.h"
#include "items/totalizer/Functions.h"

namespace {

// The label of the start, reset and preset switch; like every text here it holds the English text
// first, then each further language after its |de|, |fr|, |it| or |es| tag.
constexpr const char* kSetTotalizerLabel =
    "Totalizer Value  |de|Zählwerkausgang  |fr|Sortie compteur  |it|Uscita contatore  |es|Valor totalizador";
constexpr const char* kSetTotalizerHelp =
    "Start, reset or preset the totalizer  |de|Zählwerk starten, rücksetzen oder vorladen  "
    "|fr|Démarrer, remettre à zéro ou  prérégler le comptage  "
    "|it|Avvio, reset o preimpostazione del contatore";
// Each row pairs the value sent to the device with its text; controlSwitch gives every switch the
// default 0, so a new set switch reads Totalize.
constexpr CEnumeratorRow kSetTotalizerCommands[] = {
    {0, "Totalize  |de|Zählen  |fr|Compter  |it|Contatore"},
    {1, "Reset  |de|Rücksetzen  |fr|Remise à zéro  |it|Reset  |es|Reset"},
    {2, "Preset  |de|Vorladen  |fr|Initialiser  |it|Preimposta  |es|Predeterminar"},
};

// Three blanks stand before the Italian part.
constexpr const char* kModeLabel = "Mode  |de|Betriebsart  |fr|Mode   |it|Modo  |es|Modo";
constexpr const char* kModeHelp =
    "Operating mode switch for the totalizer.  |de|Betriebsartenschalter des Zählwerks.  "
    "|fr|Sélecteur du mode d'opération du compteur.  "
    "|it|Interruttore per le modalità d'esercizio del contatore.  "
    "|es|Conmutador de modos de operación del totalizador.";
// Values 0 to 3; with the switch default of 0, the mode starts at Balance until one is chosen.
constexpr CEnumeratorRow kTotalizingModes[] = {
    {0, "Balance  |de|Bilanz  |fr|Sortie corrigée  |it|Compen. flus. ind."},
    {1, "Positive  |de|Positiv  |fr|Positive  |it|Positivo"},
    {2, "Negative  |de|Negativ  |fr|Négative  |it|Negativo"},
    {3, "Hold value  |de|Letzter Wert  |fr|Blocage dernière valeur  |it|Ultimo valore"},
};

constexpr const char* kFailSafeLabel =
    "Fail Safe Mode  |de|Ausfallverhalten  |fr|Comportement en cas de panne  "
    "|it|Comportamento in caso di caduta  |es|Comportamiento en caso de fallo";
// The help names RUN, HOLD and MEMORY in the order of the values 0, 1 and 2 in
// kFailSafeBehaviours, so the text and that table must be reordered together.
constexpr const char* kFailSafeHelp =
    "This parameter governs the behavior of the totalizer function during   the occurrence of a bad status. RUN: "
    "Totalizer not affected by bad   status of incoming values. HOLD: Totalizer frozen during occurrence   of bad "
    "status of incoming values. MEMORY: Totalizer works based on   the last incoming value with good status during "
    "occurrence of bad status.  "
    "|de|Dieser Parameter steuert das Verhalten des Zählwerks, wenn ein Wert   mit ungültigem Status ansteht. "
    "Betrieb: Zählwerk ignoriert ungültige   Stati der Eingangswerte. Halten: Zählwerk hält Wert bei ungültigen   "
    "Stati. Sicherer Betrieb: Zählwerk arbeitet nur auf Basis gültiger   Eingangswerte.  "
    "|fr|Ce paramètre commande le comportement du compteur lorsqu'une valeur   dont l'état n'est pas valable se "
    "présente. RUN Fonctionnement : le   compteur ignore les états non valables des valeurs d'entrée. Garder   "
    "HOLD : le compteur garde la valeur dans les états non valables. MEMORY   Sécurité: le compteur ne travaille "
    "que sur la base de valeurs d'entrée   correctes.  "
    "|it|Questo parametro determina il comportamento del contatore se è presente   un valore con uno stato non "
    "valido. Funzionamento: il contatore ignora   gli stati non validi dei valori di ingresso. Mantieni: il "
    "contatore   mantiene il valore in caso di stati non validi. Funzionamento di   sicurezza: il contatore lavora "
    "solo sulla base di valori di ingresso validi.  "
    "|es|Este parámetro gobierna el comportamiento del totalizador al presentarse   un valor no válido. "
    "EJECUCIÓN: el contador ignora el status no válido   de los valores entrantes. SUSPENSIÓN: el totalizador se "
    "paraliza   mientras persiste el estado no válido de los valores entrantes. SEGURIDAD:   el contador funciona "
    "sólo a base del último valor válido de entrada   mientras persiste el estado no válido.";
// Run is value 0 and so the default.
constexpr CEnumeratorRow kFailSafeBehaviours[] = {
    {0, "Run  |de|Betrieb  |fr|Fonctionnement  |it|Funzionamento  |es|Ejecución"},
    {1, "Hold  |de|Halten  |fr|Garder  |it|Mantieni  |es|Suspensión"},
    {2, "Memory  |de|Sicherer Betrieb  |fr|Sécurité  |it|Funzionamento di sicurezza  |es|Seguridad"},
};

// Used only by attr_func_TOT_preset_tot, which builds the float the switches start from after a
// preset.
constexpr const char* kPresetLabel =
    "Preset Value  |de|Vorladewert  |fr|Valeur d'initialisation  |it|Valore di preimpostazione  "
    "|es|Valor predeterminado";
constexpr const char* kPresetHelp =
    "Preset of the Totalizer Value.  |de|Startwert des Zählwerkausgangs.  "
    "|fr|Valeur de démarrage de la sortie compteur  |it|Valore iniziale dell'uscita contatore  "
    "|es|Predetermina el valor a la salida del totalizador";

// The channel value that totalizes nothing.
constexpr int32_t kChannelOff = 0;

// A switch: one byte, its first value by default, read and written.
template <std::size_t N>
CDDObject* controlSwitch(CAttributeCalculation& calc, int32_t context, CDDObject* object, const char* label,
                         const char* help, std::initializer_list<int32_t> classFlags, const CEnumeratorRow (&values)[N]) {
    // N is deduced from the array passed as values, so a row added to a table appears in its
    // switch with no other change; done() ends the chain, and its result is what the caller
    // returns.
    CVariableAttributes v(calc, context, object);
    return v.label(label).help(help).classFlags(classFlags)
        .enumType(1, 0).defaultValue(0)
        .enumerators(values)
        .readWrite()
        .done();
}

}  // namespace

// The block argument is ignored, so all three totalizers get the same switch.
CDDObject* attr_func_TOT_set_tot(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                 CDDObject* object) {
    // Shares class flags 9 and 14 with the mode switch; the fail-safe switch and the preset value
    // carry 14 alone.
    return controlSwitch(calc, context, object, kSetTotalizerLabel, kSetTotalizerHelp, {9, 14},
                         kSetTotalizerCommands);
}

// Same shape and flags as the set switch; only the texts and the four modes differ.
CDDObject* attr_func_TOT_mode_tot(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                  CDDObject* object) {
    return controlSwitch(calc, context, object, kModeLabel, kModeHelp, {9, 14}, kTotalizingModes);
}

CDDObject* attr_func_TOT_fail_tot(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                  CDDObject* object) {
    // The only switch with a single class flag.
    return controlSwitch(calc, context, object, kFailSafeLabel, kFailSafeHelp, {14}, kFailSafeBehaviours);
}

// In the totalizer's unit, through the block's unit relation.
CDDObject* attr_func_TOT_preset_tot(const CTotalizerBlock& block, CAttributeCalculation& calc, int32_t context,
                                    CDDObject* object) {
    // Unlike the switches, the preset value is a float with no range, default 0.0 and reset
    // handling, and its access is decided below instead of by readWrite().
    CVariableAttributes v(calc, context, object);
    v.label(kPresetLabel).help(kPresetHelp).classFlags({14})
        .floatType(kNoRange).defaultValue(0.0)
        .resetHandling();
    // Only a block whose control record sets presetLockedWhileChannelOff looks at the channel;
    // among the blocks listed, that is Totalizer 1, while Totalizers 2 and 3 always get read and
    // write.
    if (!block.control.presetLockedWhileChannelOff) return v.allowRead().allowWrite().done();
    // A totalizer on no channel keeps the value it has.
    if (v.value(block.items.func_TOT_channel) == CDDCommonVariant(kChannelOff)) return v.allowRead().done();
    // Reached only by a locked block whose channel differs from kChannelOff: Totalizer 1 on
    // channel 12, say, gets write and read, while on channel 0 it returned read only above.
    return v.allowWrite().allowRead().done();
}
