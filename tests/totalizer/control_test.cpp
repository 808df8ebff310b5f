// Totalizer control: the three switches, the preset value, the hysteresis,
// the four limits and the four limit records. The expectations take a
// totalizer's item IDs and what its own Parts give it, and run for all three.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "items/totalizer/Block.h"
#include "support/Expectations.h"

namespace tot_control_test {
namespace {

using I = CTotalizerItems;
using Entries = std::vector<std::pair<DDLong, std::string>>;

// What each totalizer's own Parts give it among these items: only the first
// one locks its preset value while its channel is Off.
struct TotalizerFacts {
    // True only for totalizer 1. It decides whether channel 0 turns the preset value read only.
    bool presetLockedWhileChannelOff;
};

// Indexed like kTotalizerBlocks: element 0 is totalizer 1.
const TotalizerFacts kFacts[] = {{true}, {false}, {false}};

// i is a 0-based index with no bounds check; every caller loops below kTotalizerBlockCount.
const CTotalizerItems& itemsOf(int32_t i) { return kTotalizerBlocks[i]->items; }

// --- Texts ------------------------------------------------------------------

const char* const kUnacknowledgedAlarms =
    "Unacknowledged Alarms  |de|Unquittierte Alarme  |fr|Alarme non validée  |it|Allarmi non confermati  "
    "|es|Alarmas ignoradas";
// Shared by the upper and lower warning records; kUnacknowledgedAlarms is shared by the two alarm
// records.
const char* const kUnacknowledgedWarnings =
    "Unacknowledged Warnings  |de|Unquittierte Warnungen  |fr|Messages non validés  |it|Avvisi non "
    "confermati  |es|Advertencias ignoradas";
const char* const kStateLabel =
    "Status  |de|Status  |fr|Etat  |it|Stato  |es|Status";
// This label and kTimeStampHelp belong to all four records' time stamps.
const char* const kTimeStampLabel =
    "Time Stamp  |de|Zeitpunkt  |fr|Moment  |it|Data e ora  |es|Fecha y hora";
// The runs of blanks inside the text are part of the expected help, because the help is compared
// as a whole string.
const char* const kTimeStampHelp =
    "The time of day when a change in limit state was detected that was   unreported.  |de|Der Zeitpunkt "
    "einer Änderung des Grenzwertstatus, der ungemeldet war.  |fr|Moment d'une modification d'un état de "
    "valeur limite qui n'a pas   été signalé.  |it|Data e ora in cui si è verificato un cambiamento non "
    "segnalato dello   stato del valore limite .  |es|La fecha y hora en que se detectó un cambio de "
    "estado límite que   no se había declarado. ";
const char* const kSubcodeLabel =
    "Cause  |de|Ursache  |fr|Cause  |it|Causa  |es|Causa";
const char* const kAlarmValueLabel =
    "Alarm Output Value  |de|Alarm-Ausgangswert  |fr|Valeur de sortie d'alarme  |it|Valore di uscita "
    "allarme  |es|Valor de salida de la alarma";
const char* const kWarningValueLabel =
    "Warning Output Value  |de|Warn-Ausgangswert  |fr|Valeur de sortie d'avertissement  |it|Valore di "
    "uscita avviso  |es|Valor de salida de advertencia";
// The state-0 text of both alarm records; kNoWarning is that of both warning records. The state-1
// text is given per record in constantRows.
const char* const kNoAlarm =
    "No Alarm  |de|Kein Alarm  |fr|Pas d'alarme  |it|Nessun allarme  |es|No alarma";
const char* const kNoWarning =
    "No Warning  |de|Keine Warnung  |fr|Pas de message  |it|Nessun avviso  |es|No advertencia";

struct TextRow {
    // A pointer to a member of CTotalizerItems. It is applied to each totalizer's items, so one
    // row serves all three.
    TotalizerSlot slot;
    const char* label;
    const char* help;
};

// Every item's whole label and help, alike in all three totalizers. The
// unacknowledged counts' help is one blank.
const TextRow kTexts[] = {
    {&I::func_TOT_set_tot,
     "Totalizer Value  |de|Zählwerkausgang  |fr|Sortie compteur  |it|Uscita contatore  |es|Valor "
     "totalizador",
     "Start, reset or preset the totalizer  |de|Zählwerk starten, rücksetzen oder vorladen  |fr|Démarrer, "
     "remettre à zéro ou  prérégler le comptage  |it|Avvio, reset o preimpostazione del contatore"},
    {&I::func_TOT_mode_tot,
     "Mode  |de|Betriebsart  |fr|Mode   |it|Modo  |es|Modo",
     "Operating mode switch for the totalizer.  |de|Betriebsartenschalter des Zählwerks.  |fr|Sélecteur du "
     "mode d'opération du compteur.  |it|Interruttore per le modalità d'esercizio del contatore.  "
     "|es|Conmutador de modos de operación del totalizador."},
    {&I::func_TOT_fail_tot,
     "Fail Safe Mode  |de|Ausfallverhalten  |fr|Comportement en cas de panne  |it|Comportamento in caso di "
     "caduta  |es|Comportamiento en caso de fallo",
     "This parameter governs the behavior of the totalizer function during   the occurrence of a bad "
     "status. RUN: Totalizer not affected by bad   status of incoming values. HOLD: Totalizer frozen "
     "during occurrence   of bad status of incoming values. MEMORY: Totalizer works based on   the last "
     "incoming value with good status during occurrence of bad status.  |de|Dieser Parameter steuert das "
     "Verhalten des Zählwerks, wenn ein Wert   mit ungültigem Status ansteht. Betrieb: Zählwerk ignoriert "
     "ungültige   Stati der Eingangswerte. Halten: Zählwerk hält Wert bei ungültigen   Stati. Sicherer "
     "Betrieb: Zählwerk arbeitet nur auf Basis gültiger   Eingangswerte.  |fr|Ce paramètre commande le "
     "comportement du compteur lorsqu'une valeur   dont l'état n'est pas valable se présente. RUN "
     "Fonctionnement : le   compteur ignore les états non valables des valeurs d'entrée. Garder   HOLD : "
     "le compteur garde la valeur dans les états non valables. MEMORY   Sécurité: le compteur ne travaille "
     "que sur la base de valeurs d'entrée   correctes.  |it|Questo parametro determina il comportamento "
     "del contatore se è presente   un valore con uno stato non valido. Funzionamento: il contatore ignora "
     "  gli stati non validi dei valori di ingresso. Mantieni: il contatore   mantiene il valore in caso "
     "di stati non validi. Funzionamento di   sicurezza: il contatore lavora solo sulla base di valori di "
     "ingresso validi.  |es|Este parámetro gobierna el comportamiento del totalizador al presentarse   un "
     "valor no válido. EJECUCIÓN: el contador ignora el status no válido   de los valores entrantes. "
     "SUSPENSIÓN: el totalizador se paraliza   mientras persiste el estado no válido de los valores "
     "entrantes. SEGURIDAD:   el contador funciona sólo a base del último valor válido de entrada   "
     "mientras persiste el estado no válido."},
    {&I::func_TOT_preset_tot,
     "Preset Value  |de|Vorladewert  |fr|Valeur d'initialisation  |it|Valore di preimpostazione  |es|Valor "
     "predeterminado",
     "Preset of the Totalizer Value.  |de|Startwert des Zählwerkausgangs.  |fr|Valeur de démarrage de la "
     "sortie compteur  |it|Valore iniziale dell'uscita contatore  |es|Predetermina el valor a la salida "
     "del totalizador"},
    {&I::func_TOT_alarm_hys,
     "Limit Hysteresis  |de|Grenzwert-Hysterese  |fr|Valeur limite de l'hystérèse   |it|Isteresi valore "
     "limite  |es|Valor límite de la histéresis",
     "Hysteresis expressed in the engineering units of the output value   scale. An alarm occurs when a "
     "value exceeds an upper limit. The alarm's   status remains true until the value drops below the "
     "limit minus the   alarm hysteresis. The directions are reversed for low limit detection.   The "
     "hysteresis is also used for the warnings.  |de|Hysterese in der physikalischen Einheit der "
     "Ausgangswert-Skalierung.   Ein Alarm wird beim Überschreiten des oberen Alarmgrenzwerts erzeugt.   "
     "Der Alarm bleibt solange bestehen, bis der Ausgangswert unter die   Alarmgrenze minus der Hysterese "
     "sinkt. Die Hysterese wird bei dem   unteren Alarmgrenzwert addiert. Die Hysterese wird auch für die "
     "Warnungen   verwendet.  |fr|Hystérèse dans l'unité physique de l'échelle des valeurs de sortie.   "
     "Une alarme est générée si la limite d'alarme supérieure est dépassée.   L'alarme persiste jusqu'à ce "
     "que la valeur de sortie descende sous   la limite d'alarme inférieure de lhystérèse. L'hystérèse est "
     "additionnée   à la valeur d'alarme inférieure. L'hystérèse est également utilisée   pour les "
     "avertissements.  |it|Isteresi espressa nell'unità fisica della scala del valore di uscita.   Al "
     "superamento del valore limite superiore scatta un allarme. L'allarme   permane sino a che il valore "
     "di uscita non è sceso sotto al valore   limite detratta l'isteresi. L'isteresi viene sommata al "
     "valore limite   d'allarme inferiore. L'isteresi viene utilizzata anche per i messaggi   di allarme.  "
     "|es|histéresis representada en unidades técnicas de la escala de valor   de salida. Una alarma se "
     "activa al superarse el valor límite superior   de alarma. Una alarma persiste hasta que el valor "
     "inicial desciende   por debajo del límite de alarma menos la histéresis. La histéresis   se suma al "
     "valor límite inferior de alarma y se utiliza también para   generar advertencias. "},
    {&I::func_TOT_hi_hi_lim,
     "Upper Limit Alarm  |de|Alarmgrenze Oben  |fr|Limite d'alarme supérieure  |it|Limite allarme "
     "superiore  |es|Límite superior de alarma",
     "The setting for the upper alarm limit in engineering units  |de|Ausgangswert, ab dem ein oberer "
     "Alarm erzeugt wird  |fr|Valeur de sortie à partir de laquelle une alarme supérieure est générée.  "
     "|it|Valore di uscita a partire dal quale viene generato un allarme superiore  |es|Valor de salida a "
     "partir del cual se genera una alarma superior"},
    {&I::func_TOT_hi_lim,
     "Upper Limit Warning  |de|Warngrenze Oben  |fr|Limite d'avertissement supérieure  |it|Limite di "
     "avviso superiore  |es|Límite superior de advertencia",
     "The setting for the upper warning limit in engineering units  |de|Ausgangswert, ab dem eine obere "
     "Warnung erzeugt wird  |fr|Valeur de sortie à partir de laquelle un avertissement supérieur   est "
     "généré.  |it|Valore di uscita a partire dal quale viene generato un avviso superiore  |es|valor de "
     "salida a partir del cual se genera una advertencia superior"},
    {&I::func_TOT_lo_lim,
     "Lower Limit Warning  |de|Warngrenze Unten  |fr|Limite d'avertissement inférieure  |it|Limite di "
     "avviso inferiore  |es|Límite inferior de advertencia",
     "The setting for the lower warning limit in engineering units  |de|Ausgangswert, ab dem eine untere "
     "Warnung erzeugt wird  |fr|Valeur de sortie à partir de laquelle un avertissement inférieur   est "
     "généré.  |it|Valore di uscita a partire dal quale viene generato un avviso inferiore  |es|Valor de "
     "salida a partir del cual se genera una advertencia inferior"},
    {&I::func_TOT_lo_lo_lim,
     "Lower Limit Alarm  |de|Alarmgrenze Unten  |fr|Limite d'alarme inférieure  |it|Limite allarme "
     "inferiore  |es|Límite inferior de alarma",
     "The setting for the lower alarm limit in engineering units  |de|Ausgangswert, ab dem ein unterer "
     "Alarm erzeugt wird  |fr|Valeur de sortie à partir de laquelle une alarme inférieure est générée.  "
     "|it|Valore di uscita a partire dal quale viene generato un allarme inferiore  |es|Valor de salida a "
     "partir del cual se genera una alarma inferior"},

    {&I::func_TOT_hi_hi_alm_unacknowledged, kUnacknowledgedAlarms, " "},
    {&I::func_TOT_hi_hi_alm_state, kStateLabel,
     "Status: The status for the upper alarm.  |de|Status: Der Status für den oberen Alarmgrenzwert.  "
     "|fr|Etat : Etat de la valeur d'alarme supérieure  |it|Stato: stato per il valore limite superiore "
     "allarme  |es|Status: El status del valor límite superior de la alarma."},
    {&I::func_TOT_hi_hi_alm_time_stamp, kTimeStampLabel, kTimeStampHelp},
    {&I::func_TOT_hi_hi_alm_subcode, kSubcodeLabel,
     "Cause: The cause of the upper alarm.  |de|Ursache: Die Ursache der Alarmgrenzwert-Überschreitung.  "
     "|fr|Cause : cause du dépassement de la valeur limite d'alarme   |it|Causa del superamento verso "
     "l'alto del valore limite allarme.  |es|Causa: la causa para haberse sobrepasado el valor límite de "
     "alarma   superior."},
    {&I::func_TOT_hi_hi_alm_value, kAlarmValueLabel,
     "Alarm Output Value: The output value at the time of the upper alarm  |de|Alarm-Ausgangswert: Der "
     "Ausgangswert zum Zeitpunkt der Alarmgrenzwert-Überschreitung  |fr|Valeur de sortie d'alarme : valeur "
     "de sortie au moment du dépassement   de la valeur limite d'alarme  |it|Valore di uscita allarme: "
     "valore di uscita al momento del superamento   verso l'alto del valore limite allarme  |es|Valor "
     "inicial de la alarma: el valor de salida en el momento de sobrepasarse   el límite superior de la "
     "alarma "},

    {&I::func_TOT_hi_alm_unacknowledged, kUnacknowledgedWarnings, " "},
    {&I::func_TOT_hi_alm_state, kStateLabel,
     "Status: The status for upper warning.  |de|Status: Der Status für den oberen Warngrenzwert.  "
     "|fr|Etat : Etat de la valeur d'avertissement inférieure  |it|Stato: Stato per il valore limite "
     "superiore avviso  |es|Status: El status del valor limite superior de advertencia. "},
    {&I::func_TOT_hi_alm_time_stamp, kTimeStampLabel, kTimeStampHelp},
    {&I::func_TOT_hi_alm_subcode, kSubcodeLabel,
     "Cause: The cause of the upper warning.  |de|Ursache: Die Ursache der Warngrenz-Überschreitung.  "
     "|fr|Cause : cause du dépassement de la valeur limite d'avertissement  |it|Causa del superamento "
     "verso l'alto del valore limite avviso.  |es|Causa: la causa para haberse sobrepasado el valor límite "
     "de advertencia superior"},
    {&I::func_TOT_hi_alm_value, kWarningValueLabel,
     "Warning Output Value: The output value at the time of the upper warning  |de|Warn-Ausgangswert: "
     "Ausgangswert zum Zeitpunkt der Warngrenzwert-Überschreitung  |fr|Valeur de sortie d'avertissement : "
     "valeur de sortie au moment du   dépassement de la valeur limite d'avertissement  |it|Valore di "
     "uscita avviso: valore di uscita al momento del superamento   verso l'alto del valore limite avviso  "
     "|es|Valor inicial de advertencia: valor de salida en el momento de sobrepasarse   el límite superior "
     "de advertencia"},

    {&I::func_TOT_lo_alm_unacknowledged, kUnacknowledgedWarnings, " "},
    {&I::func_TOT_lo_alm_state, kStateLabel,
     "Status: The status for lower warning.  |de|Status: Der Status für den unteren Warngrenzwert.  "
     "|fr|Etat : Etat de la valeur d'avertissement supérieure  |it|Stato: stato per il valore limite "
     "inferiore avviso  |es|Status: El status del valor límite inferior de advertencia."},
    {&I::func_TOT_lo_alm_time_stamp, kTimeStampLabel, kTimeStampHelp},
    {&I::func_TOT_lo_alm_subcode, kSubcodeLabel,
     "Cause: The cause of the lower warning.  |de|Ursache: Die Ursache der Warngrenz-Unterschreitung.  "
     "|fr|Cause : cause du non dépassement de la valeur limite d'avertissement  |it|Causa del superamento "
     "verso il basso del valore limite avviso.  |es|Causa para haber quedado por debajo del valor límite "
     "inferior de   advertencia "},
    {&I::func_TOT_lo_alm_value, kWarningValueLabel,
     "Warning Output Value: The output value at the time of the lower warning  |de|Warn-Ausgangswert: "
     "Ausgangswert zum Zeitpunkt der Warngrenzwert-Unterschreitung  |fr|Valeur de sortie d'avertissement : "
     "valeur de sortie au moment du   passage en dessous de la valeur limite d'avertissement  |it|Valore "
     "di uscita avviso: valore di uscita al momento del superamento   verso il basso del valore limite "
     "avviso  |es|Valor inicial de advertencia: valor de salida en el momento que quedar   por debajo del "
     "límite inferior de advertencia."},

    {&I::func_TOT_lo_lo_alm_unacknowledged, kUnacknowledgedAlarms, " "},
    {&I::func_TOT_lo_lo_alm_state, kStateLabel,
     "Status: The status for the lower alarm.  |de|Status: Der Status für den unteren Alarmgrenzwert.  "
     "|fr|Etat : Etat de la valeur d'alarme inférieure  |it|Stato: stato per il valore limite inferiore "
     "allarme  |es|Status: el status del valor límite inferior de la alarma. "},
    {&I::func_TOT_lo_lo_alm_time_stamp, kTimeStampLabel, kTimeStampHelp},
    {&I::func_TOT_lo_lo_alm_subcode, kSubcodeLabel,
     "Cause: The cause of the lower alarm.  |de|Ursache: Die Ursache der Alarmgrenzwert-Unterschreitung.  "
     "|fr|Cause : cause du non dépassement de la valeur limite d'alarme  |it|Causa del superamento verso "
     "il basso del valore limite allarme.  |es|Causa: la causa para haber quedado por debajo del valor "
     "límite inferior   de alarma. "},
    {&I::func_TOT_lo_lo_alm_value, kAlarmValueLabel,
     "Alarm Output Value: The output value at the time of the lower alarm  |de|Alarm-Ausgangswert: "
     "Ausgangswert zum Zeitpunkt der Alarmgrenzwert-Unterschreitung  |fr|Valeur de sortie d'alarme : "
     "valeur de sortie au moment du passage   en dessous de la valeur limite d'alarme  |it|Valore di "
     "uscita allarme: valore di uscita al momento del superamento   verso il basso del valore limite "
     "d'allarme  |es|Valor inicial de la alarma: valor de salida en el momento que quedar   por debajo del "
     "límite inferior de alarma. "},
};

// --- Constant variables -----------------------------------------------------

ExpectVariable enumSwitch(int32_t id, std::initializer_list<int32_t> classFlags, Entries values) {
    // Only the flags and the enumerators differ between the switches. All are read-write with
    // default 0, empty formats, and no range or unit.
    return ExpectVariable(id).flags(classFlags).enumType(1, 0).formats("", "").noRange().defaultInt(0)
        .enumerators(std::move(values)).noUnit().handling(Handling::ReadWrite);
}

// One limit record: the count, the state (two values under the highest index
// 0), the bare time stamp, the cause and the total at the time; all read only.
void addRecord(std::vector<ExpectVariable>& rows, int32_t unacknowledged, int32_t state, int32_t timeStamp,
               int32_t subcode, int32_t value, const char* clear, const char* set) {
    // Adds five rows in a fixed order, all with flags {9, 14} and all read only. Only the state
    // has a default (0) and enumerators.
    rows.push_back(ExpectVariable(unacknowledged).flags({9, 14}).unsignedType(1).noRange().noDefault().noUnit()
                       .handling(Handling::Read));
    rows.push_back(ExpectVariable(state).flags({9, 14}).enumType(1, 0).formats("", "").noRange().defaultInt(0)
                       .enumerators({{0, clear}, {1, set}}).noUnit().handling(Handling::Read));
    rows.push_back(ExpectVariable(timeStamp).flags({9, 14}).type(DD_TYPE_DATE_AND_TIME).formats("", "")
                       .noDefault().noUnit().handling(Handling::Read));
    rows.push_back(ExpectVariable(subcode).flags({9, 14}).unsignedType(2).noRange().noDefault().noUnit()
                       .handling(Handling::Read));
    rows.push_back(ExpectVariable(value).flags({9, 14}).floatType().noRange().noDefault().noUnit()
                       .handling(Handling::Read));
}

// Every item here whose attributes follow no current value.
std::vector<ExpectVariable> constantRows(const CTotalizerItems& items) {
    // Four rows here plus four records of five rows each make the 24 rows that the constant-item
    // test asserts.
    std::vector<ExpectVariable> rows = {
        enumSwitch(items.func_TOT_set_tot, {9, 14},
                   {{0, "Totalize  |de|Zählen  |fr|Compter  |it|Contatore"},
                    {1, "Reset  |de|Rücksetzen  |fr|Remise à zéro  |it|Reset  |es|Reset"},
                    {2, "Preset  |de|Vorladen  |fr|Initialiser  |it|Preimposta  |es|Predeterminar"}}),
        enumSwitch(items.func_TOT_mode_tot, {9, 14},
                   {{0, "Balance  |de|Bilanz  |fr|Sortie corrigée  |it|Compen. flus. ind."},
                    {1, "Positive  |de|Positiv  |fr|Positive  |it|Positivo"},
                    {2, "Negative  |de|Negativ  |fr|Négative  |it|Negativo"},
                    {3, "Hold value  |de|Letzter Wert  |fr|Blocage dernière valeur  |it|Ultimo valore"}}),
        // Not a diagnostic value: flag 14 alone.
        enumSwitch(items.func_TOT_fail_tot, {14},
                   {{0, "Run  |de|Betrieb  |fr|Fonctionnement  |it|Funzionamento  |es|Ejecución"},
                    {1, "Hold  |de|Halten  |fr|Garder  |it|Mantieni  |es|Suspensión"},
                    {2, "Memory  |de|Sicherer Betrieb  |fr|Sécurité  |it|Funzionamento di sicurezza  "
                        "|es|Seguridad"}}),
        // Shown with two decimals, edited as "%G"; its default is the integer 1.
        ExpectVariable(items.func_TOT_alarm_hys).flags({14}).floatType(".2f", "%G").noRange().defaultInt(1)
            .noUnit().handling(Handling::ReadWrite),
    };
    // The records come in the order upper alarm, upper warning, lower warning, lower alarm.
    addRecord(rows, items.func_TOT_hi_hi_alm_unacknowledged, items.func_TOT_hi_hi_alm_state,
              items.func_TOT_hi_hi_alm_time_stamp, items.func_TOT_hi_hi_alm_subcode, items.func_TOT_hi_hi_alm_value,
              kNoAlarm, "Upper Limit Alarm  |de|Oberer Alarmgrenzwert  |fr|Limite d'alarme supérieure  "
                        "|it|Valore limite superiore allarme   |es|Valor límite superior de la alarma");
    addRecord(rows, items.func_TOT_hi_alm_unacknowledged, items.func_TOT_hi_alm_state,
              items.func_TOT_hi_alm_time_stamp, items.func_TOT_hi_alm_subcode, items.func_TOT_hi_alm_value,
              kNoWarning, "Upper Limit Warning  |de|Oberer Warngrenzwert  |fr|Limite d'avertissement "
                          "supérieure  |it|Valore limite superiore avviso   |es|Valor límite superior de "
                          "advertencia");
    addRecord(rows, items.func_TOT_lo_alm_unacknowledged, items.func_TOT_lo_alm_state,
              items.func_TOT_lo_alm_time_stamp, items.func_TOT_lo_alm_subcode, items.func_TOT_lo_alm_value,
              kNoWarning, "Lower Limit Warning  |de|Unterer Warngrenzwert  |fr|Limite d'avertissement "
                          "inférieure  |it|Valore limite inferiore avviso   |es|Valor límite inferior de "
                          "advertencia");
    addRecord(rows, items.func_TOT_lo_lo_alm_unacknowledged, items.func_TOT_lo_lo_alm_state,
              items.func_TOT_lo_lo_alm_time_stamp, items.func_TOT_lo_lo_alm_subcode, items.func_TOT_lo_lo_alm_value,
              kNoAlarm, "Lower Limit Alarm  |de|Unterer Alarmgrenzwert  |fr|Limite d'alarme inférieure  "
                        "|it|Valore limite inferiore allarme   |es|Valor límite inferior de la alarma");
    return rows;
}

// The preset value apart from its handling.
ExpectVariable presetShape(const CTotalizerItems& items) {
    // The handling is left unset, so that each test adds the handling the channel calls for.
    return ExpectVariable(items.func_TOT_preset_tot).flags({14}).floatType("%G", "%G").noRange().defaultDouble(0.0)
        .noUnit();
}

// A limit apart from its display format: the double +-3.4e38 by default, not
// the largest float.
struct LimitRow {
    TotalizerSlot slot;
    // Compared as a double: +3.4e38 for the two upper limits and -3.4e38 for the two lower ones.
    double byDefault;
};

const LimitRow kLimits[] = {
    {&I::func_TOT_hi_hi_lim, 3.4e38},
    {&I::func_TOT_hi_lim, 3.4e38},
    {&I::func_TOT_lo_lim, -3.4e38},
    {&I::func_TOT_lo_lo_lim, -3.4e38},
};

// A limit's own current value, the display format it gives, and how often a
// request reads it: once when it lies above the upper bound, twice otherwise.
struct MagnitudeCase {
    CDDCommonVariant value;
    const char* display;
    // 1 when the value lies above the upper bound, 2 otherwise; these are the reads that
    // freshRequest's call log must show.
    std::size_t reads;
};

const std::vector<MagnitudeCase>& magnitudeCases() {
    // 1e9 and above, including the integer 1000000000, give .2g after one read. From -999999999 to
    // 999999999, integer or double, give .2f after two reads. -1e9 and below give .2g, still after
    // two reads.
    static const std::vector<MagnitudeCase> cases = {
        {CDDCommonVariant(3.4e38), ".2g", 1},
        {CDDCommonVariant(2e9), ".2g", 1},
        {CDDCommonVariant(1e9), ".2g", 1},
        {CDDCommonVariant(1000000000), ".2g", 1},
        {CDDCommonVariant(999999999), ".2f", 2},
        {CDDCommonVariant(999999999.0), ".2f", 2},
        {CDDCommonVariant(12.5), ".2f", 2},
        {CDDCommonVariant(0), ".2f", 2},
        {CDDCommonVariant(-999999999), ".2f", 2},
        {CDDCommonVariant(-999999999.0), ".2f", 2},
        {CDDCommonVariant(-1e9), ".2g", 2},
        {CDDCommonVariant(-3.4e38), ".2g", 2},
    };
    return cases;
}

// The host calls of `count` reads of variable `name` made with `context`.
std::vector<std::string> reads(const std::string& name, int32_t context, std::size_t count) {
    // Each read is a new getDefinitionProvider() followed by getCurrentValue(context, name). So a
    // count of 2 gives four strings, and a count of 0 gives none.
    std::vector<std::string> calls;
    for (std::size_t i = 0; i < count; ++i) {
        calls.push_back("getDefinitionProvider()");
        calls.push_back("getCurrentValue(" + std::to_string(context) + ", " + name + ")");
    }
    return calls;
}

class TotalizerControlTest : public ItemTest {
protected:
    // One request for item `id` with `context`, after the call log is cleared.
    std::unique_ptr<CDDVariable> freshRequest(int32_t id, int32_t context = 0) {
        // The log is cleared first, so that afterwards it holds only this request's calls.
        host.clearCalls();
        return variable(id, context);
    }
};

// --- Tests ------------------------------------------------------------------

TEST_F(TotalizerControlTest, EveryItemHasItsWholeLabelAndHelp) {
    for (int32_t i = 0; i < kTotalizerBlockCount; ++i) {
        for (const TextRow& row : kTexts) {
            // The row's member pointer is applied to totalizer i's items to get that totalizer's
            // ID.
            const int32_t id = itemsOf(i).*row.slot;
            std::unique_ptr<CDDVariable> v = variable(id);
            ASSERT_NE(v, nullptr) << id;
            EXPECT_EQ(v->getLabel().str(), row.label) << host.nameOf(id);
            EXPECT_EQ(v->getHelp().str(), row.help) << host.nameOf(id);
        }
    }
}

TEST_F(TotalizerControlTest, SwitchesHysteresisAndRecordsAreConstantAndAskNothing) {
    for (int32_t i = 0; i < kTotalizerBlockCount; ++i) {
        SCOPED_TRACE(testing::Message() << "totalizer " << i + 1);
        const CTotalizerItems& items = itemsOf(i);
        const std::vector<ExpectVariable> rows = constantRows(items);
        // Every later check relies on exactly 24 rows, so a wrong count stops here for this
        // totalizer.
        ASSERT_EQ(rows.size(), 24u);
        std::vector<int32_t> ids;
        for (const ExpectVariable& row : rows) {
            check(*this, row);
            ids.push_back(row.id());
        }
        // All 24 IDs are passed together once their attributes have been checked.
        expectVariablesAskNothing(*this, ids);
        // Every enumerator has the empty help.
        expectNoEnumeratorHelp(*this,
                               {items.func_TOT_set_tot, items.func_TOT_mode_tot, items.func_TOT_fail_tot,
                                items.func_TOT_hi_hi_alm_state, items.func_TOT_hi_alm_state,
                                items.func_TOT_lo_alm_state, items.func_TOT_lo_lo_alm_state},
                               true);
    }
}

TEST_F(TotalizerControlTest, HandlingReplacesWhateverTheObjectHeld) {
    for (int32_t i = 0; i < kTotalizerBlockCount; ++i) {
        const CTotalizerItems& items = itemsOf(i);
        for (const ExpectVariable& row : constantRows(items)) {
            // Only the three switches and the hysteresis are writable; every record item is read
            // only.
            const bool writable = row.id() == items.func_TOT_set_tot || row.id() == items.func_TOT_mode_tot ||
                                  row.id() == items.func_TOT_fail_tot || row.id() == items.func_TOT_alarm_hys;
            expectHandlingFromEveryStart(*this, row.id(), writable ? Handling::ReadWrite : Handling::Read);
        }
        // The preset value while the channel is Off.
        set(items.func_TOT_channel, 0);
        // Channel 0 was set just above. The preset is read only for the locking totalizer and
        // read-write for the other two.
        expectHandlingFromEveryStart(*this, items.func_TOT_preset_tot,
                                     kFacts[i].presetLockedWhileChannelOff ? Handling::Read : Handling::ReadWrite);
    }
}

TEST_F(TotalizerControlTest, PresetFollowsTheChannelWhereTheTotalizerLocksIt) {
    // Channel values, offered or not: only 0 (Off) locks.
    const std::pair<int32_t, bool> channels[] = {{0, true},    {273, false}, {529, false}, {567, false},
                                                 {568, false}, {569, false}, {1, false},   {-1, false}};
    for (int32_t i = 0; i < kTotalizerBlockCount; ++i) {
        const CTotalizerItems& items = itemsOf(i);
        const bool locking = kFacts[i].presetLockedWhileChannelOff;
        for (const auto& [channel, off] : channels) {
            SCOPED_TRACE(testing::Message() << "totalizer " << i + 1 << ", channel " << channel);
            set(items.func_TOT_channel, channel);
            // The row is built fresh for each channel before its handling is chosen.
            ExpectVariable row = presetShape(items);
            row.handling(locking && off ? Handling::Read : Handling::ReadWrite);
            host.clearCalls();
            check(*this, row);
            // The lock asks for the block's own channel once, with the request's context.
            ASSERT_NE(freshRequest(items.func_TOT_preset_tot, 7), nullptr);
            // The locking totalizer reads its channel once in context 7, which is two calls. The
            // other totalizers make no call, so the list is empty.
            EXPECT_EQ(host.callStrings(), reads(host.nameOf(items.func_TOT_channel), 7, locking ? 1 : 0));
        }
    }
}

TEST_F(TotalizerControlTest, PresetWithoutAChannelAnswerIsWritable) {
    const CTotalizerItems& items = itemsOf(0);
    // If totalizer 1 stopped locking, the loop below would prove nothing, so the test stops here.
    ASSERT_TRUE(kFacts[0].presetLockedWhileChannelOff);
    set(items.func_TOT_channel, 0);
    // No value, then no provider for the value: a missing channel is not Off.
    for (int32_t at : {2, 1}) {
        SCOPED_TRACE(testing::Message() << "null at call " << at);
        host.clearCalls();
        // Call 1 is the provider and call 2 is the channel's value, as in reads(). Either one
        // answering null leaves the preset writable, even though the host holds 0.
        host.faultAtCall(at, host::RecordingHost::CallFault::AnswerNull);
        std::unique_ptr<CDDVariable> v = variable(items.func_TOT_preset_tot);
        // Faults are cleared right after the request, so the checks that follow see none.
        host.clearFaults();
        ASSERT_NE(v, nullptr);
        EXPECT_TRUE(v->getHandling(DD_HANDLING_READ));
        EXPECT_TRUE(v->getHandling(DD_HANDLING_WRITE));
    }
}

TEST_F(TotalizerControlTest, LimitDisplayFollowsItsOwnMagnitude) {
    for (int32_t i = 0; i < kTotalizerBlockCount; ++i) {
        const CTotalizerItems& items = itemsOf(i);
        for (const LimitRow& limit : kLimits) {
            const int32_t id = items.*limit.slot;
            for (const MagnitudeCase& c : magnitudeCases()) {
                SCOPED_TRACE(testing::Message() << host.nameOf(id) << " at " << c.value.getDouble());
                host.setValue(id, c.value);
                // The attributes are checked first; then a separate request in context 5 checks
                // which host calls it makes.
                check(*this, ExpectVariable(id).flags({14}).floatType(c.display, "%G").noRange()
                                 .defaultDouble(limit.byDefault).noUnit().handling(Handling::ReadWrite));
                // Only its own value, with the request's context, once or twice;
                // the provider is asked anew before each read.
                ASSERT_NE(freshRequest(id, 5), nullptr);
                EXPECT_EQ(host.callStrings(), reads(host.nameOf(id), 5, c.reads));
            }
        }
    }
}

TEST_F(TotalizerControlTest, LimitWithoutAnAnswerIsNotBeyondTheBounds) {
    // Which of the two reads answers null, the value the host holds, the format.
    struct NullCase {
        // That read's getCurrentValue answers null: 1 for the first read, 2 for the second, 0 for
        // both.
        int32_t nullRead;  // 1 or 2: that read of the value; 0: both
        CDDCommonVariant value;
        const char* display;
    };
    // Traced: both reads null means 3.4e38 is never seen, giving .2f. A first read null with 2e9
    // is not found beyond, and 2e9 is not below the lower bound, giving .2f. A first read null
    // with -2e9 lets the second read find it below, giving .2g. A second read null with -2e9
    // leaves the first read finding it not above, giving .2f.
    const NullCase cases[] = {
        {0, CDDCommonVariant(3.4e38), ".2f"},
        {1, CDDCommonVariant(2e9), ".2f"},
        {1, CDDCommonVariant(-2e9), ".2g"},
        {2, CDDCommonVariant(-2e9), ".2f"},
    };
    for (int32_t i = 0; i < kTotalizerBlockCount; ++i) {
        // Only the lower warning limit is tried, in each of the three totalizers.
        const int32_t id = itemsOf(i).func_TOT_lo_lim;
        for (const NullCase& c : cases) {
            SCOPED_TRACE(testing::Message() << host.nameOf(id) << ", null read " << c.nullRead << ", value "
                                            << c.value.getDouble());
            host.setValue(id, c.value);
            host.clearCalls();
            if (c.nullRead == 0) {
                host.answerNull("getCurrentValue");
            } else {
                // Each read is the provider, then the value.
                host.faultAtCall(2 * c.nullRead, host::RecordingHost::CallFault::AnswerNull);
            }
            std::unique_ptr<CDDVariable> v = variable(id);
            host.clearFaults();
            ASSERT_NE(v, nullptr);
            ASSERT_NE(v->typeInfo(), nullptr);
            EXPECT_EQ(v->typeInfo()->getDisplayFormat().str(), c.display);
            EXPECT_EQ(v->typeInfo()->getEditFormat().str(), "%G");
            // Every case shows two asks: a null answer counts as not beyond the upper bound, so
            // the second read always follows.
            EXPECT_EQ(asked().size(), 2u);
        }
    }
}

}  // namespace
}  // namespace tot_control_test
