// The simulation record: a value and a status that the block takes in place
// of the transducer's output while simulation is enabled. The status travels
// as one byte, split into its quality and its limit.
#include "items/analog_input/Functions.h"
#include "items/common/Attributes.h"
#include "items/common/DeviceMenuTexts.h"
#include "items/common/StatusTables.h"

namespace {

constexpr const char* kSimulationValueLabel =
    "Simulation Value  |de|Simulationswert  |fr|Valeur de simulation  |it|Valore di simulazione  "
    "|es|Valor de simulación";
// Shown with the simulate value item. It says the simulated value replaces the transmitter's
// output as the block's input.
constexpr const char* kSimulationValueHelp =
    "Simulation Value: Instead of the transmitter output value, the simulation   value is used as the input to "
    "the function block.  "
    "|de|Simulationswert: Anstatt des Meßumformer-Ausgangs wird der Simulationswert   als Eingang für den "
    "Funktionsblock verwendet.  "
    "|fr|Valeur de simulation : la valeur de simulation est utilisée en tant   qu'entrée du bloc fonctionnel à "
    "la place de la sortie du transmetteur.  "
    "|it|Valore di simulazione: Anziché il valore d'uscita del trasduttore   viene utilizzato il valore di "
    "simulazione come ingresso per il blocco   funzionale.  "
    "|es|Valor de simulación: el lugar del valor inicial del transductor de   medida, el valor de simulación es "
    "usa como la entrada al bloque funcional. ";
// Both halves of the status byte share their help.
constexpr const char* kStatusHelp =
    "Contains the following states of quality: Good, Uncertain, Bad.  "
    "|de|Enthält folgende Qualtitätszustandsmeldungen: Gut, Unsicher, Schlecht.  "
    "|fr|Contient les messages d'état de qualité suivants : bon, douteux, mauvais.  "
    "|it|Contiene i seguenti messaggi di stato di qualità: buono, incerto, scarto.  "
    "|es|Contiene los siguientes mensajes de estado cualitativo: bueno, inseguro, malo";
constexpr const char* kSimulationHelp =
    "Enable or disable of the Simulation  |de|Simulation freigeben oder sperren.  "
    "|fr|Libérer ou verrouiller la simulation.  |it|Abilita o blocca la simulazione.  "
    "|es|Habilitar o inhabilitar la simulación.";
// These are the texts for codes 0 and 1 of the simulation switch.
constexpr const char* kDisabledText =
    "Disabled  |de|Gesperrt  |fr|Inhibé  |it|Disabilitato  |es|Inhibido";
constexpr const char* kEnabledText =
    "Enabled  |de|Freigegeben  |fr|Validé  |it|Abilitato  |es|Habilitado";

// The quality codes a simulation may set: all but 2 (not connected) and 5
// (last usable value, no communication), which only the OUT status offers.
constexpr bool isSimulatedQuality(DDLong code) { return code != 2 && code != 5; }

// A quality of 32 (good) or 48 leaves the limit only OK (0) and constant (3).
bool qualityRestrictsLimit(CVariableAttributes& v, ItemId quality) {
    // The quality is read twice and compared with plain integer literals. For example, a quality
    // of 32 gives true, and the limit list shrinks to 0 and 3. A quality of 0 gives false, and the
    // full table is shown.
    return v.value(quality) == 32 || v.value(quality) == 48;
}

}  // namespace

// The value is read-write with a default of 0.0 and has no mode check. Unlike OUT, it stays
// editable in every target mode.
CDDObject* attr_func_AI_simulate_value(const CAnalogInputBlock&, CAttributeCalculation& calc, int32_t context,
                                       CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return v.label(kSimulationValueLabel)
        .help(kSimulationValueHelp)
        .classFlags({11, 14})
        .floatType(kNoRange).defaultValue(0.0)
        .readWrite()
        .done();
}

CDDObject* attr_func_AI_simulate_status_quality(const CAnalogInputBlock&, CAttributeCalculation& calc,
                                                int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    // The default quality code is 0.
    v.label(kStatusQualityLabel).help(kStatusHelp).classFlags({11, 14}).enumType(1, 0).defaultValue(0);
    // The table is filtered through isSimulatedQuality, keeping its row order and dropping only
    // codes 2 and 5.
    for (const CEnumeratorRow& row : statusQualityTable) {
        if (isSimulatedQuality(row.value)) v.enumerator(row.value, row.description, row.help);
    }
    // After the quality is edited, the set-status-limit method runs, because the list of valid
    // limits depends on the quality.
    return v.actions(ActionKind::PostEdit, {ID_method_set_status_limit_1}).readWrite().done();
}

CDDObject* attr_func_AI_simulate_status_limit(const CAnalogInputBlock& block, CAttributeCalculation& calc,
                                              int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label(kStatusLimitLabel).help(kStatusHelp).classFlags({11, 14}).enumType(1, 3);
    // The quality item is looked up through the block, and only its current value decides which
    // limit rows are listed.
    if (qualityRestrictsLimit(v, block.items.func_AI_simulate_status_quality)) {
        v.enumeratorOf(statusLimitTable, 0).enumeratorOf(statusLimitTable, 3);
    } else {
        v.enumerators(statusLimitTable);
    }
    // The limit half registers the same post-edit method as the quality half, so an edit of either
    // half runs it.
    return v.actions(ActionKind::PostEdit, {ID_method_set_status_limit_1}).readWrite().done();
}

// The simulation switch has two enumerators, 0 for disabled and 1 for enabled. It defaults to
// disabled and stays read-write.
CDDObject* attr_func_AI_simulation_enabled(const CAnalogInputBlock&, CAttributeCalculation& calc, int32_t context,
                                           CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return v.label(kSimulationLabel)
        .help(kSimulationHelp)
        .classFlags({14})
        .enumType(1, 0).defaultValue(0)
        .enumerator(0, kDisabledText)
        .enumerator(1, kEnabledText)
        .readWrite()
        .done();
}
