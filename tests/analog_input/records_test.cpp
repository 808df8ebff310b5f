// Analog-input block: the alarm records, the simulation record, the OUT-unit
// text, the reply fillers and the block's commands.
//
// The expectations take a block's item IDs and the values in which the Parts
// let blocks differ, so that every block can be checked with them.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "items/analog_input/Block.h"
#include "items/analog_input/Functions.h"
#include "items/common/Tables.h"
#include "support/Expectations.h"
#include "support/StatusExpectations.h"

namespace records_test {

using Entries = std::vector<std::pair<DDLong, std::string>>;
using I = CAnalogInputItems;

// --- Alarm records ---------------------------------------------------------

// The type code of a block's alarm time stamps and their size (0: none).
struct TimeStampType {
    // Type code given to the type info of each of the four alarm time-stamp variables;
    // alarmRecordRows expects it through `type(code, size)`, and variantOfBlock1 copies it into
    // the block's records.
    enumDDVariableType code;
    // Size that goes with the code. kDateAndTime carries 0, and ATimeValueStampHasASize expects
    // `getSize()` to return 1 for a time value.
    int32_t size;
};

// Passed as `timeStamp` to alarmRecordRows and to variantOfBlock1.
const TimeStampType kDateAndTime = {DD_TYPE_DATE_AND_TIME, 0};  // blocks 1 and 3 to 8
const TimeStampType kTimeValue = {DD_TYPE_TIME_VALUE, 1};       // block 2

// Unacknowledged-flag label of the hi-hi and lo-lo records in kRecords; the hi and lo records use
// kUnacknowledgedWarnings instead.
const char* const kUnacknowledgedAlarms =
    "Unacknowledged Alarms  |de|Unquittierte Alarme  |fr|Alarme non validée  |it|Allarmi non confermati  "
    "|es|Alarmas ignoradas";
const char* const kUnacknowledgedWarnings =
    "Unacknowledged Warnings  |de|Unquittierte Warnungen  |fr|Messages non validés  |it|Avvisi non confermati  "
    "|es|Advertencias ignoradas";
// Label of every record's state variable. It is taken from status_expectations so the text matches
// the limit expectations there.
const char* const kStatusLabel = status_expectations::kLimitLabel;
// Enumerator 0 of the hi-hi and lo-lo states; kNoWarning fills the same place for the hi and lo
// states.
const char* const kNoAlarm =
    "No Alarm  |de|Kein Alarm  |fr|Pas d'alarme  |it|Nessun allarme  |es|No alarma";
const char* const kNoWarning =
    "No Warning  |de|Keine Warnung  |fr|Pas de message  |it|Nessun avviso  |es|No advertencia";
// This label and the help below are shared by all four time stamps, so only their type differs
// between blocks.
const char* const kTimeStampLabel =
    "Time Stamp  |de|Zeitpunkt  |fr|Moment  |it|Data e ora  |es|Fecha y hora";
const char* const kTimeStampHelp =
    "The time of day when a change in limit state was detected that was   unreported.  "
    "|de|Der Zeitpunkt einer Änderung des Grenzwertstatus, der ungemeldet war.  "
    "|fr|Moment d'une modification d'un état de valeur limite qui n'a pas   été signalé.  "
    "|it|Data e ora in cui si è verificato un cambiamento non segnalato dello   stato del valore limite .  "
    "|es|La fecha y hora en que se detectó un cambio de estado límite que   no se había declarado. ";
// Label of the subcode variable in all four records.
const char* const kCauseLabel =
    "Cause  |de|Ursache  |fr|Cause  |it|Causa  |es|Causa";
// Value label of the two alarm records; kWarningOutputValue serves the two warning records.
const char* const kAlarmOutputValue =
    "Alarm Output Value  |de|Alarm-Ausgangswert  |fr|Valeur de sortie d'alarme  |it|Valore di uscita allarme  "
    "|es|Valor de salida de la alarma";
const char* const kWarningOutputValue =
    "Warning Output Value  |de|Warn-Ausgangswert  |fr|Valeur de sortie d'avertissement  "
    "|it|Valore di uscita avviso  |es|Valor de salida de advertencia";

// One record: its five variables and the texts it does not share.
struct AlarmRecord {
    // Pointers to members of CAnalogInputItems, resolved with `items.*slot`, so one table yields
    // the IDs of whichever block's items are passed in.
    AnalogInputSlot unacknowledged, state, timeStamp, subcode, value;
    // Differs between the alarm and warning records; the state, subcode and value texts below
    // differ per record.
    const char* unacknowledgedLabel;
    const char* stateHelp;
    // state0 and state1 become the texts of enumerators 0 and 1 of the state variable; the default
    // of 0 selects state0.
    const char* state0;
    const char* state1;
    const char* subcodeHelp;
    const char* valueLabel;
    const char* valueHelp;
};

// The four records in the order hi-hi, hi, lo, lo-lo. alarmRecordRows keeps this order, so the
// rows of record r sit at indices 5r to 5r+4. For example, the lo record's time stamp is row 12.
const AlarmRecord kRecords[] = {
    {&I::func_AI_hi_hi_alm_unacknowledged, &I::func_AI_hi_hi_alm_state, &I::func_AI_hi_hi_alm_time_stamp,
     &I::func_AI_hi_hi_alm_subcode, &I::func_AI_hi_hi_alm_value, kUnacknowledgedAlarms,
     "Status: The status for the upper alarm.  |de|Status: Der Status für den oberen Alarmgrenzwert.  "
     "|fr|Etat : Etat de la valeur d'alarme supérieure  |it|Stato: stato per il valore limite superiore allarme  "
     "|es|Status: El status del valor límite superior de la alarma.",
     kNoAlarm,
     "Upper Limit Alarm  |de|Oberer Alarmgrenzwert  |fr|Limite d'alarme supérieure  "
     "|it|Valore limite superiore allarme   |es|Valor límite superior de la alarma",
     "Cause: The cause of the upper alarm.  |de|Ursache: Die Ursache der Alarmgrenzwert-Überschreitung.  "
     "|fr|Cause : cause du dépassement de la valeur limite d'alarme   "
     "|it|Causa del superamento verso l'alto del valore limite allarme.  "
     "|es|Causa: la causa para haberse sobrepasado el valor límite de alarma   superior.",
     kAlarmOutputValue,
     "Alarm Output Value: The output value at the time of the upper alarm  "
     "|de|Alarm-Ausgangswert: Der Ausgangswert zum Zeitpunkt der Alarmgrenzwert-Überschreitung  "
     "|fr|Valeur de sortie d'alarme : valeur de sortie au moment du dépassement   de la valeur limite d'alarme  "
     "|it|Valore di uscita allarme: valore di uscita al momento del superamento   verso l'alto del valore limite "
     "allarme  "
     "|es|Valor inicial de la alarma: el valor de salida en el momento de sobrepasarse   el límite superior de "
     "la alarma "},
    {&I::func_AI_hi_alm_unacknowledged, &I::func_AI_hi_alm_state, &I::func_AI_hi_alm_time_stamp,
     &I::func_AI_hi_alm_subcode, &I::func_AI_hi_alm_value, kUnacknowledgedWarnings,
     "Status: The status for upper warning.  |de|Status: Der Status für den oberen Warngrenzwert.  "
     "|fr|Etat : Etat de la valeur d'avertissement inférieure  "
     "|it|Stato: Stato per il valore limite superiore avviso  "
     "|es|Status: El status del valor limite superior de advertencia. ",
     kNoWarning,
     "Upper Limit Warning  |de|Oberer Warngrenzwert  |fr|Limite d'avertissement supérieure  "
     "|it|Valore limite superiore avviso   |es|Valor límite superior de advertencia",
     "Cause: The cause of the upper warning.  |de|Ursache: Die Ursache der Warngrenz-Überschreitung.  "
     "|fr|Cause : cause du dépassement de la valeur limite d'avertissement  "
     "|it|Causa del superamento verso l'alto del valore limite avviso.  "
     "|es|Causa: la causa para haberse sobrepasado el valor límite de advertencia superior",
     kWarningOutputValue,
     "Warning Output Value: The output value at the time of the upper warning  "
     "|de|Warn-Ausgangswert: Ausgangswert zum Zeitpunkt der Warngrenzwert-Überschreitung  "
     "|fr|Valeur de sortie d'avertissement : valeur de sortie au moment du   dépassement de la valeur limite "
     "d'avertissement  "
     "|it|Valore di uscita avviso: valore di uscita al momento del superamento   verso l'alto del valore limite "
     "avviso  "
     "|es|Valor inicial de advertencia: valor de salida en el momento de sobrepasarse   el límite superior de "
     "advertencia"},
    {&I::func_AI_lo_alm_unacknowledged, &I::func_AI_lo_alm_state, &I::func_AI_lo_alm_time_stamp,
     &I::func_AI_lo_alm_subcode, &I::func_AI_lo_alm_value, kUnacknowledgedWarnings,
     "Status: The status for lower warning.  |de|Status: Der Status für den unteren Warngrenzwert.  "
     "|fr|Etat : Etat de la valeur d'avertissement supérieure  "
     "|it|Stato: stato per il valore limite inferiore avviso  "
     "|es|Status: El status del valor límite inferior de advertencia.",
     kNoWarning,
     "Lower Limit Warning  |de|Unterer Warngrenzwert  |fr|Limite d'avertissement inférieure  "
     "|it|Valore limite inferiore avviso   |es|Valor límite inferior de advertencia",
     "Cause: The cause of the lower warning.  |de|Ursache: Die Ursache der Warngrenz-Unterschreitung.  "
     "|fr|Cause : cause du non dépassement de la valeur limite d'avertissement  "
     "|it|Causa del superamento verso il basso del valore limite avviso.  "
     "|es|Causa para haber quedado por debajo del valor límite inferior de   advertencia ",
     kWarningOutputValue,
     "Warning Output Value: The output value at the time of the lower warning  "
     "|de|Warn-Ausgangswert: Ausgangswert zum Zeitpunkt der Warngrenzwert-Unterschreitung  "
     "|fr|Valeur de sortie d'avertissement : valeur de sortie au moment du   passage en dessous de la valeur "
     "limite d'avertissement  "
     "|it|Valore di uscita avviso: valore di uscita al momento del superamento   verso il basso del valore "
     "limite avviso  "
     "|es|Valor inicial de advertencia: valor de salida en el momento que quedar   por debajo del límite "
     "inferior de advertencia."},
    {&I::func_AI_lo_lo_alm_unacknowledged, &I::func_AI_lo_lo_alm_state, &I::func_AI_lo_lo_alm_time_stamp,
     &I::func_AI_lo_lo_alm_subcode, &I::func_AI_lo_lo_alm_value, kUnacknowledgedAlarms,
     "Status: The status for the lower alarm.  |de|Status: Der Status für den unteren Alarmgrenzwert.  "
     "|fr|Etat : Etat de la valeur d'alarme inférieure  |it|Stato: stato per il valore limite inferiore allarme  "
     "|es|Status: el status del valor límite inferior de la alarma. ",
     kNoAlarm,
     "Lower Limit Alarm  |de|Unterer Alarmgrenzwert  |fr|Limite d'alarme inférieure  "
     "|it|Valore limite inferiore allarme   |es|Valor límite inferior de la alarma",
     "Cause: The cause of the lower alarm.  |de|Ursache: Die Ursache der Alarmgrenzwert-Unterschreitung.  "
     "|fr|Cause : cause du non dépassement de la valeur limite d'alarme  "
     "|it|Causa del superamento verso il basso del valore limite allarme.  "
     "|es|Causa: la causa para haber quedado por debajo del valor límite inferior   de alarma. ",
     kAlarmOutputValue,
     "Alarm Output Value: The output value at the time of the lower alarm  "
     "|de|Alarm-Ausgangswert: Ausgangswert zum Zeitpunkt der Alarmgrenzwert-Unterschreitung  "
     "|fr|Valeur de sortie d'alarme : valeur de sortie au moment du passage   en dessous de la valeur limite "
     "d'alarme  "
     "|it|Valore di uscita allarme: valore di uscita al momento del superamento   verso il basso del valore "
     "limite d'allarme  "
     "|es|Valor inicial de la alarma: valor de salida en el momento que quedar   por debajo del límite inferior "
     "de alarma. "},
};

// The twenty fields of a block's four records, in record order: read only,
// class 9 and 14, no unit.
inline std::vector<ExpectVariable> alarmRecordRows(const CAnalogInputItems& items, TimeStampType timeStamp) {
    // Filled five rows per record, in the order unacknowledged, state, time stamp, subcode, value.
    std::vector<ExpectVariable> rows;
    for (const AlarmRecord& r : kRecords) {
        // Sets what all twenty rows share (label, help, flags 9 and 14, no unit, read-only
        // handling); each push below chains the type-specific attributes on top.
        const auto field = [](int32_t id, const char* label, const char* help) {
            return ExpectVariable(id).label(label).help(help).flags({9, 14}).noUnit().handling(Handling::Read);
        };
        // The unacknowledged flag's help is one blank.
        rows.push_back(
            field(items.*r.unacknowledged, r.unacknowledgedLabel, " ").unsignedType(1).noDefault().noRange());
        // The state is an enum of size 1 whose default 0 selects the record's state0 text.
        rows.push_back(field(items.*r.state, kStatusLabel, r.stateHelp)
                           .enumType(1, 0).defaultInt(0).enumerators({{0, r.state0}, {1, r.state1}}));
        // Only the time stamp depends on the block: its type code and size come from `timeStamp`.
        // It has empty formats, no default and an empty enumerator list.
        rows.push_back(field(items.*r.timeStamp, kTimeStampLabel, kTimeStampHelp)
                           .type(timeStamp.code, timeStamp.size).formats("", "").noDefault().enumerators({}));
        // Subcode is an unsigned of size 2; the value on the next line is a float, and neither has
        // a default or range.
        rows.push_back(field(items.*r.subcode, kCauseLabel, r.subcodeHelp).unsignedType(2).noDefault().noRange());
        rows.push_back(field(items.*r.value, r.valueLabel, r.valueHelp).floatType().noDefault().noRange());
    }
    // Four records times five fields gives the 20 rows that AlarmRecordsAreReadOnlyDeviceValues
    // asserts.
    return rows;
}

// --- Simulation ------------------------------------------------------------

using status_expectations::kQualityLabel;
// Help shared by the simulated quality and the simulated limit (simulateLimitRow).
const char* const kStatusHelp =
    "Contains the following states of quality: Good, Uncertain, Bad.  "
    "|de|Enthält folgende Qualtitätszustandsmeldungen: Gut, Unsicher, Schlecht.  "
    "|fr|Contient les messages d'état de qualité suivants : bon, douteux, mauvais.  "
    "|it|Contiene i seguenti messaggi di stato di qualità: buono, incerto, scarto.  "
    "|es|Contiene los siguientes mensajes de estado cualitativo: bueno, inseguro, malo";

// The simulated quality offers every code but 2 and 5.
Entries simulatedQualities() {
    // Copies kQualityEntries in its own order, dropping only the entries whose code is 2 or 5.
    Entries rows;
    for (const auto& row : status_expectations::kQualityEntries) {
        if (row.first != 2 && row.first != 5) rows.push_back(row);
    }
    return rows;
}
// Computed once, when the namespace-scope constants are initialised, and reused by every
// simulationRows call.
const Entries kQualities = simulatedQualities();

// A reference, not a copy: the full limit list the simulated limit offers unless the quality found
// allows only kGoodLimits.
const Entries& kAllLimits = status_expectations::kLimitEntries;
// The first and fourth entries of the limit list. The cases with quality 32 or 48 expect exactly
// these two.
const Entries kGoodLimits = {kAllLimits[0], kAllLimits[3]};

// The simulated value, its status quality and the switch: the same on every
// request; the two status halves name the method that keeps them apart.
inline std::vector<ExpectVariable> simulationRows(const CAnalogInputItems& items) {
    // Three rows, in the order value, quality, switch. Only the quality names a post-edit method,
    // ID_method_set_status_limit_1, so editing the quality re-runs the limit's attribute logic.
    // The value and the switch have empty post-edit lists.
    return {
        ExpectVariable(items.func_AI_simulate_value)
            .label("Simulation Value  |de|Simulationswert  |fr|Valeur de simulation  |it|Valore di simulazione  "
                   "|es|Valor de simulación")
            .help("Simulation Value: Instead of the transmitter output value, the simulation   value is used as "
                  "the input to the function block.  "
                  "|de|Simulationswert: Anstatt des Meßumformer-Ausgangs wird der Simulationswert   als Eingang "
                  "für den Funktionsblock verwendet.  "
                  "|fr|Valeur de simulation : la valeur de simulation est utilisée en tant   qu'entrée du bloc "
                  "fonctionnel à la place de la sortie du transmetteur.  "
                  "|it|Valore di simulazione: Anziché il valore d'uscita del trasduttore   viene utilizzato il "
                  "valore di simulazione come ingresso per il blocco   funzionale.  "
                  "|es|Valor de simulación: el lugar del valor inicial del transductor de   medida, el valor de "
                  "simulación es usa como la entrada al bloque funcional. ")
            .flags({11, 14}).floatType().defaultDouble(0.0).noRange().noUnit()
            .handling(Handling::ReadWrite).postEdit({}),
        ExpectVariable(items.func_AI_simulate_status_quality)
            .label(kQualityLabel).help(kStatusHelp).flags({11, 14})
            .enumType(1, 0).defaultInt(0).enumerators(kQualities).noUnit()
            .handling(Handling::ReadWrite).postEdit({ID_method_set_status_limit_1}),
        ExpectVariable(items.func_AI_simulation_enabled)
            .label("Simulation  |de|Simulation  |fr|Simulation  |it|Simulazione  |es|Simulación")
            .help("Enable or disable of the Simulation  |de|Simulation freigeben oder sperren.  "
                  "|fr|Libérer ou verrouiller la simulation.  |it|Abilita o blocca la simulazione.  "
                  "|es|Habilitar o inhabilitar la simulación.")
            .flags({14}).enumType(1, 0).defaultInt(0)
            .enumerators({{0, "Disabled  |de|Gesperrt  |fr|Inhibé  |it|Disabilitato  |es|Inhibido"},
                          {1, "Enabled  |de|Freigegeben  |fr|Validé  |it|Abilitato  |es|Habilitado"}})
            .noUnit().handling(Handling::ReadWrite).postEdit({}),
    };
}

// The simulated status limit, offering `limits`.
inline ExpectVariable simulateLimitRow(const CAnalogInputItems& items, const Entries& limits) {
    // Unlike the quality it has no default, and its enum takes 3 as second argument. Its
    // enumerators are whatever `limits` the caller picks from kLimitCases, and it re-runs the same
    // post-edit method as the quality.
    return ExpectVariable(items.func_AI_simulate_status_limit)
        .label("Status  |de|Status  |fr|Etat  |it|Stato  |es|Status")
        .help(kStatusHelp).flags({11, 14}).enumType(1, 3).noDefault().enumerators(limits).noUnit()
        .handling(Handling::ReadWrite).postEdit({ID_method_set_status_limit_1});
}

// --- OUT-unit text and fillers ---------------------------------------------

inline ExpectVariable outUnitTextRow(const CAnalogInputItems& items) {
    // A string of 16 with flag 14, empty formats, no default or unit, read-write.
    return ExpectVariable(items.func_AI_out_unit_text)
        .label("Out unit text  |de|Benutzerspezifische Einheit  |fr|Unité spécifique à l'utilisateur  "
               "|it|Unità specificata dall'utente  |es|Unidad personalizada")
        .help("If a specific unit of OUT parameter is not in the code list (see   General Requirement) the user "
              "has the possibility to write the specific   text in this parameter. The unit code is then equal "
              "to the 'textual   unit definition'.  "
              "|de|Wenn eine spezielle Einheit für den Ausgang nicht in der Liste der   Einheiten zu finden ist, "
              "hat der Benutzer die Möglichkeit eine Text   für diese Einheit festzulegen. Der Einheitencode ist "
              "dann gleich   'textual unit definition'.  "
              "|fr|Lorsqu'une unité de paramètre de sortie spécifique ne figure pas   sur la liste des unités "
              "(voir General Requirement), l'utilisateur   a la possibilité de définir lui-même le texte de "
              "cette unité. Le   code d'unité est alors le même que la définition textuelle de l'unité   "
              "('textual unit definition')  "
              "|it|Se una determinata unità d'uscita non è presente nell'elenco delle   unità, l'utente può "
              "creare per quest'unità un testo specifico. Il   codice delle unità sarà quindi uguale alla "
              "definizione unitaria testuale.  "
              "|es|El usuario puede complementar textos específicos a los parámetros   de salida en la lista de "
              "códigos (v. General Requirement). El código   de la unidad es 'definición textual de la unidad'.")
        .flags({14}).stringType(16).formats("", "").noDefault().noUnit().handling(Handling::ReadWrite);
}

// The fillers of a block that has them: the empty label, flag 14, no range,
// no default, and the handling the host's object had.
inline std::vector<ExpectVariable> fillerRows(const CAnalogInputItems& items) {
    // Every filler gets empty label and help, flag 14 and Handling::Untouched; only the type
    // differs, chained per row below.
    const auto filler = [](int32_t id) {
        return ExpectVariable(id).label("").help("").flags({14}).noDefault().noRange().noUnit()
            .handling(Handling::Untouched);
    };
    // Three fillers: a two-byte unsigned, a one-byte unsigned and a float. The first two are what
    // the Fillers form of the out-scale read replies into.
    return {filler(items.dummy_2bytes_value).unsignedType(2), filler(items.dummy_1byte_value).unsignedType(1),
            filler(items.dummy_float_value).floatType()};
}

// --- Commands --------------------------------------------------------------

// What a block's out-scale read replies into besides the two range values.
enum class OutScaleRead {
    Fillers,      // the block's two-byte and one-byte fillers (blocks 1, 2, 3, 5, 6)
    UnitAndPoint  // the block's unit and decimal point (blocks 4, 7, 8)
};

// The block's commands: the strategy pair where the block has a strategy,
// the second out-scale read where the block has it, replying both range
// values into `rangeFiller`.
inline std::vector<ExpectCommand> commandRows(const CAnalogInputItems& i, OutScaleRead outScaleRead,
                                              int32_t rangeFiller) {
    // The function-block ID; every command below addresses it, with the parameter's index as
    // fourth field.
    const int32_t b = i.function_block_;
    // Builds a read and a write command with the same index and the same item list, so each pair
    // adds exactly two rows.
    const auto pair = [b](int32_t read, int32_t write, DDLong index, std::vector<ExpectDataItem> items) {
        return std::vector<ExpectCommand>{{read, kRead, b, index, items}, {write, kWrite, b, index, items}};
    };
    // Ten fixed commands: block header (index 0), static revision (1), mode (6), alarm summary
    // (7), out-scale read and write (12), and the four alarm-record reads (30 to 33). The record
    // reads carry their five items in kRecords' field order.
    std::vector<ExpectCommand> rows = {
        {i.read_func_AI_blk, kRead, b, 0,
         {i.func_AI_blk_reserve, i.func_AI_blk_object, i.func_AI_blk_parent_class, i.func_AI_blk_class,
          i.func_AI_blk_dd_reference, i.func_AI_blk_dd_rev, i.func_AI_blk_profile, i.func_AI_blk_profile_rev,
          i.func_AI_blk_execution_time, i.func_AI_blk_num_parameters, i.func_AI_blk_index_view_1,
          i.func_AI_blk_num_view_lists}},
        {i.read_func_AI_st_rev, kRead, b, 1, {i.func_AI_st_rev}},
        {i.read_func_AI_mode, kRead, b, 6, {i.func_AI_actual_mode, i.func_AI_permitted_mode, i.func_AI_normal_mode}},
        {i.read_func_AI_alarm, kRead, b, 7,
         {i.func_AI_current_state_alarm_sum, i.func_AI_unacknowledged_state_alarm_sum,
          i.func_AI_unreported_state_alarm_sum, i.func_AI_disabled_state_alarm_sum}},
        {i.read_func_AI_out_scale, kRead, b, 12,
         outScaleRead == OutScaleRead::Fillers
             ? std::vector<ExpectDataItem>{i.func_AI_out_upper_range_value, i.func_AI_out_lower_range_value,
                                           i.dummy_2bytes_value, i.dummy_1byte_value}
             : std::vector<ExpectDataItem>{i.func_AI_out_upper_range_value, i.func_AI_out_lower_range_value,
                                           i.func_AI_out_unit, i.func_AI_out_decimal_point}},
        {i.write_func_AI_out_scale, kWrite, b, 12,
         {i.func_AI_out_upper_range_value, i.func_AI_out_lower_range_value, i.func_AI_out_unit,
          i.func_AI_out_decimal_point}},
        {i.read_func_AI_hi_hi_alm, kRead, b, 30,
         {i.func_AI_hi_hi_alm_unacknowledged, i.func_AI_hi_hi_alm_state, i.func_AI_hi_hi_alm_time_stamp,
          i.func_AI_hi_hi_alm_subcode, i.func_AI_hi_hi_alm_value}},
        {i.read_func_AI_hi_alm, kRead, b, 31,
         {i.func_AI_hi_alm_unacknowledged, i.func_AI_hi_alm_state, i.func_AI_hi_alm_time_stamp,
          i.func_AI_hi_alm_subcode, i.func_AI_hi_alm_value}},
        {i.read_func_AI_lo_alm, kRead, b, 32,
         {i.func_AI_lo_alm_unacknowledged, i.func_AI_lo_alm_state, i.func_AI_lo_alm_time_stamp,
          i.func_AI_lo_alm_subcode, i.func_AI_lo_alm_value}},
        {i.read_func_AI_lo_lo_alm, kRead, b, 33,
         {i.func_AI_lo_lo_alm_unacknowledged, i.func_AI_lo_lo_alm_state, i.func_AI_lo_lo_alm_time_stamp,
          i.func_AI_lo_lo_alm_subcode, i.func_AI_lo_lo_alm_value}},
    };
    // An ID of 0 means the block has no second out-scale read. When present, it replies both range
    // values into `rangeFiller`, then unit and decimal point, all at index 12.
    if (i.read_func_AI_out_scale_2 != 0) {
        rows.push_back({i.read_func_AI_out_scale_2, kRead, b, 12,
                        {rangeFiller, rangeFiller, i.func_AI_out_unit, i.func_AI_out_decimal_point}});
    }
    // Nineteen pairs, or 38 commands. The strategy entry is an empty vector when func_AI_strategy
    // is 0. Block 1 gives 10 + 38 + 1 = 49 rows, which the command test asserts; a block lacking
    // both strategy and second read would give 10 + 36 = 46.
    const std::vector<std::vector<ExpectCommand>> pairs = {
        pair(i.read_func_AI_pv_ftime, i.write_func_AI_pv_ftime, 16, {i.func_AI_pv_ftime}),
        pair(i.read_func_AI_channel, i.write_func_AI_channel, 14, {i.func_AI_channel}),
        pair(i.read_func_AI_tag_desc, i.write_func_AI_tag_desc, 2, {i.func_AI_tag_desc}),
        i.func_AI_strategy != 0 ? pair(i.read_func_AI_strategy, i.write_func_AI_strategy, 3, {i.func_AI_strategy})
                                : std::vector<ExpectCommand>{},
        pair(i.read_func_AI_alert_key, i.write_func_AI_alert_key, 4, {i.func_AI_alert_key}),
        pair(i.read_func_AI_target_mode, i.write_func_AI_target_mode, 5, {i.func_AI_target_mode}),
        pair(i.read_func_AI_batch_information, i.write_func_AI_batch_information, 8,
             {i.func_AI_batch_id, i.func_AI_batch_unit, i.func_AI_batch_operation, i.func_AI_batch_phase}),
        // The OUT value's status byte follows the value ...
        pair(i.read_func_AI_out, i.write_func_AI_out, 10,
             {i.func_AI_out_value, {i.func_AI_out_status_quality, 0xFC}, {i.func_AI_out_status_limit, 0x03}}),
        pair(i.read_func_AI_pv, i.write_func_AI_pv, 11,
             {i.func_AI_pv_upper_range_value, i.func_AI_pv_lower_range_value}),
        pair(i.read_func_AI_lin_type, i.write_func_AI_lin_type, 13, {i.func_AI_lin_type}),
        pair(i.read_func_AI_FSafeType, i.write_func_AI_FSafeType, 17, {i.func_AI_FSafeType}),
        pair(i.read_func_AI_FSafeValue, i.write_func_AI_FSafeValue, 18, {i.func_AI_FSafeValue}),
        pair(i.read_func_AI_alarm_hys, i.write_func_AI_alarm_hys, 19, {i.func_AI_alarm_hys}),
        pair(i.read_func_AI_hi_hi_lim, i.write_func_AI_hi_hi_lim, 21, {i.func_AI_hi_hi_lim}),
        pair(i.read_func_AI_hi_lim, i.write_func_AI_hi_lim, 23, {i.func_AI_hi_lim}),
        pair(i.read_func_AI_lo_lim, i.write_func_AI_lo_lim, 25, {i.func_AI_lo_lim}),
        pair(i.read_func_AI_lo_lo_lim, i.write_func_AI_lo_lo_lim, 27, {i.func_AI_lo_lo_lim}),
        // ... the simulation's comes first.
        pair(i.read_func_AI_simulate, i.write_func_AI_simulate, 34,
             {{i.func_AI_simulate_status_quality, 0xFC}, {i.func_AI_simulate_status_limit, 0x03},
              i.func_AI_simulate_value, i.func_AI_simulation_enabled}),
        pair(i.read_func_AI_out_unit_text, i.write_func_AI_out_unit_text, 35, {i.func_AI_out_unit_text}),
    };
    // Flattens the pairs in list order after the fixed rows; an empty strategy vector contributes
    // nothing and shifts the later pairs up by two.
    for (const std::vector<ExpectCommand>& p : pairs) rows.insert(rows.end(), p.begin(), p.end());
    return rows;
}

namespace {

// Block 1 is the first entry of kAnalogInputBlocks; all tests in this namespace take their item
// IDs from it.
const CAnalogInputItems& block1() { return kAnalogInputBlocks[0]->items; }

// Shared fixture of the block-1 tests. `ids` lists a row set's variable IDs in row order, for the
// helpers that take IDs.
class RecordsTest : public ItemTest {
protected:
    std::vector<int32_t> ids(const std::vector<ExpectVariable>& rows) {
        std::vector<int32_t> result;
        for (const ExpectVariable& row : rows) result.push_back(row.id());
        return result;
    }
};

// --- Block 1 ---------------------------------------------------------------

TEST_F(RecordsTest, AlarmRecordsAreReadOnlyDeviceValues) {
    // With kDateAndTime, block 1's time stamps expect the date-and-time type with size 0.
    const std::vector<ExpectVariable> rows = alarmRecordRows(block1(), kDateAndTime);
    // Asserted first so a wrong count stops the test before per-row checks misreport.
    ASSERT_EQ(rows.size(), 20u);
    for (const ExpectVariable& row : rows) check(*this, row);
    // The twenty IDs are handed to expectVariablesAskNothing, the counterpart of the limit test,
    // which counts the quality's requests.
    expectVariablesAskNothing(*this, ids(rows));
    expectNoEnumeratorHelp(*this, {block1().func_AI_hi_hi_alm_state, block1().func_AI_hi_alm_state,
                                   block1().func_AI_lo_alm_state, block1().func_AI_lo_lo_alm_state}, true);
    // Writable before, read only after.
    for (const ExpectVariable& row : rows) expectHandlingFromEveryStart(*this, row.id(), Handling::Read);
}

TEST_F(RecordsTest, SimulationValueQualityAndSwitchAreConstant) {
    // Each row is checked whole, and then the helper below varies other variables' values.
    const std::vector<ExpectVariable> rows = simulationRows(block1());
    for (const ExpectVariable& row : rows) check(*this, row);
    expectNoEnumeratorHelp(*this, {block1().func_AI_simulate_status_quality, block1().func_AI_simulation_enabled},
                           true);
    // The simulated quality offers its 23 codes whatever the block's mode or the OUT status.
    expectAttributesFollowNoCurrentValue(*this, ids(rows),
                                         {block1().func_AI_target_mode, block1().func_AI_out_status_quality,
                                          block1().func_AI_simulate_status_quality},
                                         {0, 8, 16, 32, 48});
}

// The limit asks for the simulated quality, and again for a second test
// unless the first found 32; only 32 and 48 leave OK and constant alone.
struct LimitCase {
    // Name shown through SCOPED_TRACE when a case fails.
    const char* what;
    // Value set into the simulated quality before the limit is built.
    int32_t quality;
    int32_t nullAnswers;  // the first n value requests answer null
    // Enumerators the limit must offer: kGoodLimits or kAllLimits.
    const Entries* limits;
    // How many times building the limit must request the simulated quality's current value.
    std::size_t asked;
};

// Worked cases: quality 32 with answers gives one request and the good limits. Quality 48 needs
// the second test, so two requests, still good limits. A null first answer then 48 also gives two
// requests and good limits. Null twice gives all limits although 32 is set, and 33, 16, 0 and 2
// give all limits after two requests.
const LimitCase kLimitCases[] = {
    {"good", 32, 0, &kGoodLimits, 1},
    {"48, no code of the quality's", 48, 0, &kGoodLimits, 2},
    {"good: update event", 33, 0, &kAllLimits, 2},
    {"uncertain", 16, 0, &kAllLimits, 2},
    {"bad, the default", 0, 0, &kAllLimits, 2},
    {"not connected", 2, 0, &kAllLimits, 2},
    {"no answer, then 48", 48, 1, &kGoodLimits, 2},
    {"no answer to either test", 32, 2, &kAllLimits, 2},
};

TEST_F(RecordsTest, SimulatedLimitFollowsTheSimulatedQuality) {
    // Each case arranges values and null answers, builds the limit once to count requests, then
    // builds it again through `check` to compare every attribute.
    for (const LimitCase& c : kLimitCases) {
        SCOPED_TRACE(c.what);
        set(block1().func_AI_simulate_status_quality, c.quality);
        // Neither the OUT status nor the mode takes part.
        set(block1().func_AI_out_status_quality, 32);
        set(block1().func_AI_target_mode, 16);
        // Null answers are armed before clearCalls, so only the requests made by the build below
        // are recorded.
        if (c.nullAnswers > 0) host.answerNull("getCurrentValue", c.nullAnswers);
        host.clearCalls();
        // Built with context 5, which every getCurrentValue call must pass on.
        std::unique_ptr<CDDVariable> v = variable(block1().func_AI_simulate_status_limit, 5);
        ASSERT_NE(v, nullptr);
        // The request count is checked as a list of repeated variable names, so a request for any
        // other variable also fails it.
        EXPECT_EQ(asked(), std::vector<std::string>(c.asked, "func1_AI_simulate_status_quality"));
        for (const host::HostCall& call : host.callsOf("getCurrentValue")) EXPECT_EQ(call.context, 5);
        // Clears any null answers the build did not use before re-arming them for the second
        // build.
        host.clearFaults();
        // The same request once more, checked whole.
        if (c.nullAnswers > 0) host.answerNull("getCurrentValue", c.nullAnswers);
        check(*this, simulateLimitRow(block1(), *c.limits));
        // Faults and set values are cleared so the next case starts from defaults and not from
        // this case's quality.
        host.clearFaults();
        host.clearValues();
    }
    // Checked after the loop, when all values are cleared.
    expectNoEnumeratorHelp(*this, {block1().func_AI_simulate_status_limit}, true);
}

TEST_F(RecordsTest, OutUnitTextIsAStringOfSixteen) {
    // One row covers the whole variable; the next line expects building it to ask for no values
    // either.
    check(*this, outUnitTextRow(block1()));
    expectVariablesAskNothing(*this, {block1().func_AI_out_unit_text});
}

// Fillers must keep a label yet report no help, and leave handling Untouched from every starting
// handling.
TEST_F(RecordsTest, FillersHaveNoTextsAndLeaveTheHandlingAlone) {
    const std::vector<ExpectVariable> rows = fillerRows(block1());
    for (const ExpectVariable& row : rows) {
        check(*this, row);
        std::unique_ptr<CDDVariable> v = variable(row.id());
        ASSERT_NE(v, nullptr);
        // The expected label is the empty string, yet hasLabel must be true: an empty label still
        // counts as present, while the empty help must count as absent.
        EXPECT_TRUE(v->hasLabel());
        // The host name of the filler is streamed into the failure message to tell the three
        // fillers apart.
        EXPECT_FALSE(v->hasHelp()) << host.nameOf(row.id());
        expectHandlingFromEveryStart(*this, row.id(), Handling::Untouched);
    }
    expectVariablesAskNothing(*this, ids(rows));
}

TEST_F(RecordsTest, CommandsMoveEachParameterAtItsIndex) {
    // Block 1 has a strategy, so all 19 pairs are present (38 rows), plus 10 fixed rows and the
    // second out-scale read, making 49.
    const std::vector<ExpectCommand> rows = commandRows(block1(), OutScaleRead::Fillers, ID_dummy_float_value);
    ASSERT_EQ(rows.size(), 49u);
    checkCommands(*this, rows, 3);
}

// Compares each command's item list with the transaction sets recorded for it at build time.
TEST_F(RecordsTest, CommandsCarryTheVariablesTheirBuildTimeSetsName) {
    for (const ExpectCommand& row : commandRows(block1(), OutScaleRead::Fillers, ID_dummy_float_value)) {
        const host::TransactionSets* sets = host.transactionSets(row.id);
        ASSERT_NE(sets, nullptr) << row.id;
        std::vector<int32_t> carried;
        for (const ExpectDataItem& item : row.items) carried.push_back(item.id);
        // A read must carry its items in the reply set and a write in the request set, in the same
        // order as `row.items`. The masks are not part of this comparison.
        EXPECT_EQ(row.operation == kRead ? sets->reply : sets->request, carried) << host.nameOf(row.id);
        // The other set must be empty, so no command both sends and receives items.
        EXPECT_TRUE((row.operation == kRead ? sets->request : sets->reply).empty()) << host.nameOf(row.id);
    }
}

TEST_F(RecordsTest, ACommandWithoutItsBlockStillCarriesItsParameter) {
    for (const ExpectCommand& row : commandRows(block1(), OutScaleRead::Fillers, ID_dummy_float_value)) {
        // Each command is checked once more without its block being supplied.
        checkWithoutBlock(*this, row);
    }
}

// --- What the record lets other blocks say ----------------------------------

// Block 1's record with the values another block's Parts give.
CAnalogInputBlock variantOfBlock1(TimeStampType timeStamp, AnalogInputOutScaleRead outScaleRead, ItemId rangeFiller) {
    CAnalogInputBlock block = *kAnalogInputBlocks[0];
    // These four fields are the only ones changed; all item IDs stay block 1's.
    block.records.alarmTimeStampType = timeStamp.code;
    block.records.alarmTimeStampSize = timeStamp.size;
    block.records.outScaleRead = outScaleRead;
    block.records.outScaleRangeFiller = rangeFiller;
    return block;
}

TEST_F(RecordsTest, ATimeValueStampHasASize) {
    // Time value with size 1, as block 2 has; the out-scale settings do not affect the time stamp.
    const CAnalogInputBlock block = variantOfBlock1(kTimeValue, AnalogInputOutScaleRead::RangeValues,
                                                    ID_dummy_float_value);
    std::unique_ptr<CDDObject> object = fresh(block1().func_AI_lo_alm_time_stamp);
    // The attribute function is called directly with calc and context 0; it must fill and return
    // the object it was given, not a new one.
    ASSERT_EQ(attr_func_AI_lo_alm_time_stamp(block, calc, 0, object.get()), object.get());
    const auto* v = dynamic_cast<const CDDVariable*>(object.get());
    ASSERT_NE(v, nullptr);
    ASSERT_NE(v->typeInfo(), nullptr);
    EXPECT_EQ(v->typeInfo()->getType(), DD_TYPE_TIME_VALUE);
    EXPECT_EQ(v->typeInfo()->getSize(), 1);
    EXPECT_EQ(v->getLabel().str(), kTimeStampLabel);
    // Besides type and size, the label must be the shared time-stamp label and the attributes
    // marked available.
    EXPECT_TRUE(v->getAttributesAvailable());
}

TEST_F(RecordsTest, ASecondOutScaleReadMayFillAnotherBlocksFiller) {
    // Blocks 4, 7 and 8 have no fillers: theirs reply into block 2's.
    const CAnalogInputBlock block = variantOfBlock1(kDateAndTime, AnalogInputOutScaleRead::WholeRecord,
                                                    ID_dummy_float_value2);
    std::unique_ptr<CDDObject> object = fresh(block1().read_func_AI_out_scale_2);
    // Called directly on a fresh command object, as for the time stamp above.
    ASSERT_EQ(attr_read_func_AI_out_scale_2(block, calc, 0, object.get()), object.get());
    const auto* c = dynamic_cast<const CDDCommand*>(object.get());
    ASSERT_NE(c, nullptr);
    // Both range values must land in ID_dummy_float_value2, followed by block 1's own unit and
    // decimal point, at index 12 of function block 1.
    expectDataItems(*c,
                    {ID_read_func1_AI_out_scale_2, kRead, ID_function_block_1, 12,
                     {ID_dummy_float_value2, ID_dummy_float_value2, ID_func1_AI_out_unit,
                      ID_func1_AI_out_decimal_point}},
                    "second out-scale read");
}

// Block 1 registered as a block without fillers, before the plug-in's own
// registration, which then leaves the taken items alone.
void registerAsWholeRecordReader(CFunctionTables& tables) {
    // Static, so the block exists for the whole program rather than only during this call.
    static const CAnalogInputBlock block =
        variantOfBlock1(kDateAndTime, AnalogInputOutScaleRead::WholeRecord, ID_dummy_float_value2);
    // Registered first so that these command rows hold the out-scale items when
    // registerPluginFunctions runs next.
    registerAnalogInputCommandRows(tables, block);
    registerPluginFunctions(tables);
}

class WholeRecordReaderTest : public ItemTest {
protected:
    // Runs registerAsWholeRecordReader in place of the default registration, so every test of this
    // fixture sees block 1 as a whole-record reader.
    WholeRecordReaderTest() : ItemTest(&registerAsWholeRecordReader) {}
};

TEST_F(WholeRecordReaderTest, OutScaleReadTakesUnitAndDecimalPoint) {
    // The UnitAndPoint rows are built, but only the two out-scale commands are checked. The read
    // must now reply unit and decimal point instead of the fillers; the write carries those items
    // either way.
    for (const ExpectCommand& row : commandRows(block1(), OutScaleRead::UnitAndPoint, ID_dummy_float_value)) {
        if (row.id == ID_read_func1_AI_out_scale || row.id == ID_write_func1_AI_out_scale) check(*this, row);
    }
}

}  // namespace
}  // namespace records_test
