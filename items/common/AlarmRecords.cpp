/*
 * Holds the texts of the four limit-alarm records and the five builders that turn one record's
 * texts into the attributes of one of its fields. Each builder wraps the object in a
 * CVariableAttributes, runs recordField for the label, help and class, then adds the field's type
 * and read-only handling and returns done(). Texts common to all four records are constants here.
 * The per-record texts come in as a CAlarmRecordTexts, except for the time stamp, which takes its
 * type and size from the caller instead.
 */
#include "items/common/AlarmRecords.h"

#include "items/common/BlockHeaderTexts.h"
#include "items/common/LimitTexts.h"

namespace {

// The texts the two alarms or the two warnings share.
constexpr const char* kUnacknowledgedAlarmsLabel =
    "Unacknowledged Alarms  |de|Unquittierte Alarme  |fr|Alarme non validée  |it|Allarmi non confermati  "
    "|es|Alarmas ignoradas";
// Label of the unacknowledged count in both warning records; the two alarm records share
// kUnacknowledgedAlarmsLabel instead.
constexpr const char* kUnacknowledgedWarningsLabel =
    "Unacknowledged Warnings  |de|Unquittierte Warnungen  |fr|Messages non validés  |it|Avvisi non confermati  "
    "|es|Advertencias ignoradas";
// State 0 text of both warning records; the alarm records take kNoAlarmText from an included
// header.
constexpr const char* kNoWarningText =
    "No Warning  |de|Keine Warnung  |fr|Pas de message  |it|Nessun avviso  |es|No advertencia";
// Value-field label of both alarm records; the warnings use kWarningOutputValueLabel below.
constexpr const char* kAlarmOutputValueLabel =
    "Alarm Output Value  |de|Alarm-Ausgangswert  |fr|Valeur de sortie d'alarme  |it|Valore di uscita allarme  "
    "|es|Valor de salida de la alarma";
constexpr const char* kWarningOutputValueLabel =
    "Warning Output Value  |de|Warn-Ausgangswert  |fr|Valeur de sortie d'avertissement  "
    "|it|Valore di uscita avviso  |es|Valor de salida de advertencia";

// The texts all four records share. The unacknowledged count's help is one
// blank.
constexpr const char* kUnacknowledgedHelp = " ";
// Every state field gets this one label; only its help and its two enumerator texts differ per
// record.
constexpr const char* kStateLabel = "Status  |de|Status  |fr|Etat  |it|Stato  |es|Status";
// The time stamp's label and help are the same in all four records, which is why
// alarmRecordTimeStamp takes no CAlarmRecordTexts.
constexpr const char* kTimeStampLabel = "Time Stamp  |de|Zeitpunkt  |fr|Moment  |it|Data e ora  |es|Fecha y hora";
constexpr const char* kTimeStampHelp =
    "The time of day when a change in limit state was detected that was   unreported.  "
    "|de|Der Zeitpunkt einer Änderung des Grenzwertstatus, der ungemeldet war.  "
    "|fr|Moment d'une modification d'un état de valeur limite qui n'a pas   été signalé.  "
    "|it|Data e ora in cui si è verificato un cambiamento non segnalato dello   stato del valore limite .  "
    "|es|La fecha y hora en que se detectó un cambio de estado límite que   no se había declarado. ";
// Label of each record's cause field; the per-record part is only its help.
constexpr const char* kSubcodeLabel = "Cause  |de|Ursache  |fr|Cause  |it|Causa  |es|Causa";

// Every field starts alike: its texts, then the class of a read-only
// diagnostic value.
CVariableAttributes& recordField(CVariableAttributes& v, const char* label, const char* help) {
    // Returns the same v so callers keep chaining. classFlags resets the variable class before
    // setting, so each field ends with exactly flags 9 and 14, whatever class it had before.
    return v.label(label).help(help).classFlags({9, 14});
}

}  // namespace

// Positional aggregate: the seven strings fill CAlarmRecordTexts in its declared order
// (unacknowledged label, state help, state 0 and 1 texts, cause help, value label, value help).
// All members are const char*, so a misordered entry compiles and silently lands in the wrong
// field.
const CAlarmRecordTexts kUpperAlarmRecord = {
    kUnacknowledgedAlarmsLabel,
    "Status: The status for the upper alarm.  |de|Status: Der Status für den oberen Alarmgrenzwert.  "
    "|fr|Etat : Etat de la valeur d'alarme supérieure  |it|Stato: stato per il valore limite superiore allarme  "
    "|es|Status: El status del valor límite superior de la alarma.",
    kNoAlarmText,
    kUpperLimitAlarmText,
    "Cause: The cause of the upper alarm.  |de|Ursache: Die Ursache der Alarmgrenzwert-Überschreitung.  "
    "|fr|Cause : cause du dépassement de la valeur limite d'alarme   "
    "|it|Causa del superamento verso l'alto del valore limite allarme.  "
    "|es|Causa: la causa para haberse sobrepasado el valor límite de alarma   superior.",
    kAlarmOutputValueLabel,
    "Alarm Output Value: The output value at the time of the upper alarm  "
    "|de|Alarm-Ausgangswert: Der Ausgangswert zum Zeitpunkt der Alarmgrenzwert-Überschreitung  "
    "|fr|Valeur de sortie d'alarme : valeur de sortie au moment du dépassement   de la valeur limite d'alarme  "
    "|it|Valore di uscita allarme: valore di uscita al momento del superamento   verso l'alto del valore limite "
    "allarme  "
    "|es|Valor inicial de la alarma: el valor de salida en el momento de sobrepasarse   el límite superior de la "
    "alarma ",
};

// Its French state help speaks of the lower warning, as the device has it.
const CAlarmRecordTexts kUpperWarningRecord = {
    kUnacknowledgedWarningsLabel,
    "Status: The status for upper warning.  |de|Status: Der Status für den oberen Warngrenzwert.  "
    "|fr|Etat : Etat de la valeur d'avertissement inférieure  "
    "|it|Stato: Stato per il valore limite superiore avviso  "
    "|es|Status: El status del valor limite superior de advertencia. ",
    kNoWarningText,
    kUpperLimitWarningText,
    "Cause: The cause of the upper warning.  |de|Ursache: Die Ursache der Warngrenz-Überschreitung.  "
    "|fr|Cause : cause du dépassement de la valeur limite d'avertissement  "
    "|it|Causa del superamento verso l'alto del valore limite avviso.  "
    "|es|Causa: la causa para haberse sobrepasado el valor límite de advertencia superior",
    kWarningOutputValueLabel,
    "Warning Output Value: The output value at the time of the upper warning  "
    "|de|Warn-Ausgangswert: Ausgangswert zum Zeitpunkt der Warngrenzwert-Überschreitung  "
    "|fr|Valeur de sortie d'avertissement : valeur de sortie au moment du   dépassement de la valeur limite "
    "d'avertissement  "
    "|it|Valore di uscita avviso: valore di uscita al momento del superamento   verso l'alto del valore limite "
    "avviso  "
    "|es|Valor inicial de advertencia: valor de salida en el momento de sobrepasarse   el límite superior de "
    "advertencia",
};

// Its French state help speaks of the upper warning, as the device has it.
const CAlarmRecordTexts kLowerWarningRecord = {
    kUnacknowledgedWarningsLabel,
    "Status: The status for lower warning.  |de|Status: Der Status für den unteren Warngrenzwert.  "
    "|fr|Etat : Etat de la valeur d'avertissement supérieure  "
    "|it|Stato: stato per il valore limite inferiore avviso  "
    "|es|Status: El status del valor límite inferior de advertencia.",
    kNoWarningText,
    kLowerLimitWarningText,
    "Cause: The cause of the lower warning.  |de|Ursache: Die Ursache der Warngrenz-Unterschreitung.  "
    "|fr|Cause : cause du non dépassement de la valeur limite d'avertissement  "
    "|it|Causa del superamento verso il basso del valore limite avviso.  "
    "|es|Causa para haber quedado por debajo del valor límite inferior de   advertencia ",
    kWarningOutputValueLabel,
    "Warning Output Value: The output value at the time of the lower warning  "
    "|de|Warn-Ausgangswert: Ausgangswert zum Zeitpunkt der Warngrenzwert-Unterschreitung  "
    "|fr|Valeur de sortie d'avertissement : valeur de sortie au moment du   passage en dessous de la valeur "
    "limite d'avertissement  "
    "|it|Valore di uscita avviso: valore di uscita al momento del superamento   verso il basso del valore limite "
    "avviso  "
    "|es|Valor inicial de advertencia: valor de salida en el momento que quedar   por debajo del límite inferior "
    "de advertencia.",
};

// Same seven-field layout as kUpperAlarmRecord, with the lower-limit state text as state 1.
const CAlarmRecordTexts kLowerAlarmRecord = {
    kUnacknowledgedAlarmsLabel,
    "Status: The status for the lower alarm.  |de|Status: Der Status für den unteren Alarmgrenzwert.  "
    "|fr|Etat : Etat de la valeur d'alarme inférieure  |it|Stato: stato per il valore limite inferiore allarme  "
    "|es|Status: el status del valor límite inferior de la alarma. ",
    kNoAlarmText,
    kLowerLimitAlarmText,
    "Cause: The cause of the lower alarm.  |de|Ursache: Die Ursache der Alarmgrenzwert-Unterschreitung.  "
    "|fr|Cause : cause du non dépassement de la valeur limite d'alarme  "
    "|it|Causa del superamento verso il basso del valore limite allarme.  "
    "|es|Causa: la causa para haber quedado por debajo del valor límite inferior   de alarma. ",
    kAlarmOutputValueLabel,
    "Alarm Output Value: The output value at the time of the lower alarm  "
    "|de|Alarm-Ausgangswert: Ausgangswert zum Zeitpunkt der Alarmgrenzwert-Unterschreitung  "
    "|fr|Valeur de sortie d'alarme : valeur de sortie au moment du passage   en dessous de la valeur limite "
    "d'alarme  "
    "|it|Valore di uscita allarme: valore di uscita al momento del superamento   verso il basso del valore "
    "limite d'allarme  "
    "|es|Valor inicial de la alarma: valor de salida en el momento que quedar   por debajo del límite inferior "
    "de alarma. ",
};

// One unsigned byte with kNoRange as its highest range number; unsignedType also puts %u display
// and edit formats and scaling 1.0.
CDDObject* alarmRecordUnacknowledged(CAttributeCalculation& calc, int32_t context, CDDObject* object,
                                     const CAlarmRecordTexts& record) {
    CVariableAttributes v(calc, context, object);
    return recordField(v, record.unacknowledgedLabel, kUnacknowledgedHelp)
        .unsignedType(1, kNoRange)
        .readOnly()
        .done();
}

// The enum is one byte and is declared with highest enumerator index 0 even though two
// enumerators, 0 and 1, are added. The default 0 selects the record's stateClear text.
CDDObject* alarmRecordState(CAttributeCalculation& calc, int32_t context, CDDObject* object,
                            const CAlarmRecordTexts& record) {
    CVariableAttributes v(calc, context, object);
    return recordField(v, kStateLabel, record.stateHelp)
        .enumType(1, 0).defaultValue(0)
        .enumerator(0, record.stateClear)
        .enumerator(1, record.stateSet)
        .readOnly()
        .done();
}

// Unlike the other builders, this one calls recordField as a statement and continues on v, because
// the size step is conditional. It sets the type through the plain type() call, so no standard
// formats or range number are put.
CDDObject* alarmRecordTimeStamp(CAttributeCalculation& calc, int32_t context, CDDObject* object,
                                enumDDVariableType type, int32_t size) {
    CVariableAttributes v(calc, context, object);
    recordField(v, kTimeStampLabel, kTimeStampHelp).type(type);
    // Example: size 0 skips putSize, so the type keeps the size its new CDDType starts with; size
    // 8 puts 8.
    if (size != 0) v.size(size);
    return v.readOnly().done();
}

// The cause is a two-byte unsigned with %u formats and no range.
CDDObject* alarmRecordSubcode(CAttributeCalculation& calc, int32_t context, CDDObject* object,
                              const CAlarmRecordTexts& record) {
    CVariableAttributes v(calc, context, object);
    return recordField(v, kSubcodeLabel, record.subcodeHelp)
        .unsignedType(2, kNoRange)
        .readOnly()
        .done();
}

// floatType puts %G display and edit formats, scaling 1.0 and kNoRange, but no size.
CDDObject* alarmRecordValue(CAttributeCalculation& calc, int32_t context, CDDObject* object,
                            const CAlarmRecordTexts& record) {
    CVariableAttributes v(calc, context, object);
    return recordField(v, record.valueLabel, record.valueHelp)
        .floatType(kNoRange)
        .readOnly()
        .done();
}

