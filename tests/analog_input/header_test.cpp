// Analog-input block: the block object, the block-header record, the
// standard parameters, modes, alarm sums, batch information, filter time and
// channel. The expectations take a block's item IDs and what its own Parts
// give it, so that every block's test can run them.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "items/analog_input/Block.h"
#include "items/analog_input/Functions.h"
#include "support/BitSets.h"
#include "support/Expectations.h"

namespace ai_header_test {
namespace {

using I = CAnalogInputItems;
using Entries = std::vector<std::pair<DDLong, std::string>>;

// What a block's Parts give it of its own among these items.
struct BlockFacts {
    // The number the block object must report.
    int32_t number;
    // The channel's only enumerator value, which is also its default.
    int32_t channelCode;
    const char* channelText;  // the description of the channel's one enumerator
    // Compared by kind as well as by number: block 1 expects doubles here and block 4 integers.
    ExpectedVariant filterTimeDefault;
    ExpectedVariant filterTimeMaximum;
};

// Block 1's values. The record returned by block1() must hold them, and the same code and text
// appear in the blocks table's first column.
const BlockFacts kBlock1Facts = {
    1, 273, "Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica",
    doubleVariant(0.0), doubleVariant(300.0),
};

// Block 4's, for the record values block 1 does not show: an integer
// default and maximum of the filter time, and a channel text of its own.
const BlockFacts kBlock4Facts = {
    4, 529, "Volume flow CH2  |de|Volumenfluss K2  |fr|Débit volumétrique CH2",
    integerVariant(1), integerVariant(300),
};

// The first entry of the plug-in's block table. The block-object test checks that it reports
// number 1.
const CAnalogInputBlock& block1() { return *kAnalogInputBlocks[0]; }

// --- Texts ------------------------------------------------------------------

struct TextRow {
    // A pointer to the CAnalogInputItems member that holds the variable's id. It is read with .*
    // on the items of the block under test.
    AnalogInputSlot slot;
    // Label and help are compared as whole strings, with every language and every run of blanks,
    // exactly as written here.
    const char* label;
    const char* help;
};

// Every block's whole labels and helps, alike in all eight.
const TextRow kTexts[] = {
    {&I::func_AI_blk_reserve,
     "Reserved Profile Parameter  |de|Reservierter Profilparameter  |fr|Paramètre de profil réservé  "
     "|it|Parametro di profilo riservato  |es|Parámetro de perfil reservado",
     "Parameter is reserved and contains no relevant data.  |de|Parameter ist reserviert und enthält keine "
     "relevanten Daten.  |fr|Le paramètre est réservé et ne contient pas de données importantes.  "
     "|it|Questo parametro è riservato e non contiene dati di rilievo  |es|El parámetro está reservado y "
     "no contiene datos relevantes."},
    {&I::func_AI_blk_object,
     "Block Object  |de|Blockobjekt  |fr|Objet bloc  |it|Oggetto blocco  |es|Objeto bloque",
     "Type of related block.  |de|Typ des entsprechenden Blocks.  |fr|Type du bloc correspondant.  "
     "|it|Tipo del relativo blocco.  |es|Tipo del respectivo bloque"},
    {&I::func_AI_blk_parent_class,
     "Parent Class  |de|Hauptklasse  |fr|Catégorie principale  |it|Classe principale  |es|Clase principal",
     "Parent Class: Defines the function block parent class (Input, Output,   Control etc.).  "
     "|de|Hauptklasse: Bestimmt die Hauptklasse des Function Block (Eingang,   Ausgang, Steuerung usw.).  "
     "|fr|Catégorie principale : définit la catégorie principale du bloc de   fonctions (entrée, sortie, "
     "élément de réglage, etc.).  |it|Classe principale: determina la classe principale del blocco "
     "funzionale   (ingresso, uscita, elemento di posizionamento etc)  |es|Clase principal: define la "
     "clase principal del bloque de función   (entrada, salida, control, etc.)"},
    {&I::func_AI_blk_class,
     "Class  |de|Klasse  |fr|Catégorie  |it|Classe  |es|Clase",
     "Class: Defines the function block class (Analog Input, Discrete Input etc.).  |de|Klasse: Bestimmt "
     "die Klasse des Function Block (Analogeingang, Diskreter   Eingang usw.).  |fr|Catégorie : définit la "
     "catégorie principale du bloc de fonctions   (entrée analogique, entrée TOR, etc.)  |it|Classe: "
     "determina la funzione del blocco funzionale (ingresso analogico,   ingresso digitale etc.)  "
     "|es|Clase: Define la clase del bloque de función (entrada analógica,   entrada digital, etc.)."},
    {&I::func_AI_blk_dd_reference,
     "DD Reference  |de|DD-Referenz  |fr|Référence DD  |it|Referenza DD  |es|Referencia DD",
     "The DD Reference consists of the Manufacturer Code, the Device Type,   the Device Revision and the "
     "Revision of the Device Description.  |de|Die DD-Referenz setzt sich aus dem Herstellercode, dem "
     "Gerätetyp,   der Geräterevisionsnummer und der Device-Description-Revisionsnummer   zusammen.  "
     "|fr|La référence DD se compose du code du fabricant, du type d'appareil,   du numéro de révision de "
     "l'appareil et du numéro de révision de la   description de l'appareil.  |it|È composta dal codice "
     "del costruttore, dal tipo di dispositivo, dal   numero di versione del dispositivo e dal numero di "
     "revisione della   Device-Description.  |es|La referencia DD consta del código de fabricante, el "
     "modelo de aparato,   el número de revisión del aparato y el número de revisión de la descripció    n "
     "del aparato"},
    {&I::func_AI_blk_dd_rev,
     "DD Revision  |de|DD-Revision  |fr|Révision DD  |it|Revisione DD  |es|Revisión DD ",
     "Revision of the Device Description (e.g. modified menu structure,   this is not the Device "
     "Revision). There is only one DD Revision per   Device Type and per Device Revision in a Host.  "
     "|de|Revision der Gerätebeschreibung (z.B. andere Menüstruktur, das ist   nicht die Geräte-Revision). "
     "Pro Gerätetyp (Device Type) und Geräte-Revision   (Device Revision) ist immer nur eine Revision der "
     "Gerätebeschreibung   (DD-Revision) im Host möglich.  |fr|Révision de la description de l'appareil "
     "(par ex. structure de menu   différente, ce n'est pas la révision de l'appareil). Une seule "
     "révision   de la description d'appareil (révision DD) est possible dans un hôte   par type "
     "d'appareil et révision d'appareil.  |it|Revisione della Device Description (p.es. una modificata "
     "struttura   del menu, non si tratta della versione del dispositivo). Nell'host   è disponibile una "
     "sola DD per ogni tipo di dispositivo (Device Type)   e per ogni sua versione (Device Revision).   "
     "|es|Revisión DD: Revisión de la descripción del aparato (p.ej. estructura   de menú modificada, ésta "
     "no es la revisión del aparato). Hay una   sola revisión DD posible por tipo de aparato y por "
     "revisión de aparato   en un host."},
    {&I::func_AI_blk_profile,
     "Profile  |de|Profil  |fr|Profil  |it|Profilo  |es|Perfil",
     "Class and term of the profile associated with the block.  |de|Klasse und Bezeichnung des zum Block "
     "gehörenden Profils.  |fr|Catégorie et désignation du profil associé au bloc.  |it|Classe e "
     "denominazione del profilo appartenente al blocco.  |es|Clase y denominación del perfil asociado al "
     "bloque."},
    {&I::func_AI_blk_profile_rev,
     "Profile Revision  |de|Profil-Revision  |fr|Révision de profil  |it|Versione profilo  |es|Versión del "
     "perfil",
     "Revision number of the profile relating to the block.  |de|Revisionsnummer des Blockprofils.  "
     "|fr|Numéro de révision du profil de bloc.  |it|Versione del profilo blocco  |es|Versión del perfil "
     "referido al bloque."},
    {&I::func_AI_blk_execution_time,
     "Execution Time  |de|Ausführungszeit  |fr|Temps d'exécution  |it|Tempo di esecuzione  |es|Periodo de "
     "ejecución",
     "Parameter is reserved for future use and contains no relevant data.  |de|Parameter ist reserviert "
     "für künftige Anwendungen und enthält keine   relevanten Daten.  |fr|Ce paramètre est réservé aux "
     "applications futures et ne contient   pas de données importantes.   |it|Questo parametro è riservato "
     "per future applicazioni e non contiene   dati di rilievo.  |es|Parámetro reservado para usos "
     "futuros; no contiene datos relevantes."},
    {&I::func_AI_blk_num_parameters,
     "No. of Parameters  |de|Anzahl Parameter  |fr|Nombre de paramètres  |it|Numero parametri  "
     "|es|Cantidad de parámetros",
     "Number of used indices (parameters) of a block including the non-implemented   optional parameters.  "
     "|de|Anzahl der benuzten Indizes eines Blocks (Blockparameter). Diese   Zahl schließt die nicht "
     "implementierten optionalen Parameter eines   Blocks mit ein.  |fr|Nombre d'indices utilisés dans un "
     "bloc (paramètres de bloc). Ne comprend   pas les paramètres implémentés en option.  |it|Numero degli "
     "indici usati di un blocco (parametro blocco). Questo   numero contiene i parametri opzionali non "
     "implementati di un blocco.  |es|Cantidad de índices utilizados de un bloque, incluidos los "
     "parámetros   opcionales no implementados."},
    {&I::func_AI_blk_index_view_1,
     "Index of View_1  |de|Index of View_1  |fr|Index de visualisation_1  |it|Indice di visualizzazione_1  "
     "|es|Índice de View_1",
     "The index of the View 1.  |de|Index View_1: Index der Anzeigeliste 1.  |fr|Index de la liste "
     "d'affichage 1.  |it|Indice della lista di visualizzazione 1  |es|Indice de View_1: El índice del "
     "listado 1."},
    {&I::func_AI_blk_num_view_lists,
     "Number of View Lists  |de|Anzahl Anzeigelisten  |fr|Nombre de listes d'affichage  |it|Numero liste "
     "di visualizzazione  |es|Número de listados de visualización",
     "Number of view lists defined in a block.  |de|Anzahl der Anzeigelisten die in einem Block definiert "
     "sind.  |fr|Nombre de listes d'affichage définies dans un bloc.  |it|Numero delle liste di "
     "visualizzazione che sono definite in un blocco.  |es|Número de listados de visualización definidos "
     "en un bloque."},
    {&I::func_AI_st_rev,
     "Static Revision No.  |de|Statische Rev.-Nr.  |fr|N° de révision statique  |it|N° di revisione "
     "statica  |es|Revisión estática n°",
     "The revision level of the static data associated with the block.   The Static Revision No. is "
     "changed by the device each time data are   written to the static parameter.  |de|Der Revisionsstand "
     "von statischen Daten, die mit dem Block zusammenhängen.   Wird nach jeder Parameteränderung "
     "inkrementiert.  |fr|Date de révision des données statiques associées à un bloc. Est incrémentée   à "
     "chaque modification de paramètre.  |it|Lo stato di revisione di dati statici legati al blocco. Viene "
     "incrementato   dopo ogni modifica dei parametri.  |es|El nivel de revisión de datos estáticos "
     "relacionados con el bloque.   Se incrementa cada vez que se cambian parámetros. "},
    {&I::func_AI_tag_desc,
     "TAG  |fr|Repère de l'appareil  |it|TAG  |es|TAG",
     "Text; can be used in any way. A recommended use is as a unique label   for a field device in the "
     "plant.  |de|TAG: Betriebsmittelkennzeichen, das frei verwendet werden kann. Es   wird empfohlen, "
     "eine eindeutige Kennzeichnung für das Feldgerät in   der Anlage zu vergeben.  |fr|Repère "
     "d'identification dans l'installation : nom univoque donné   par l'utilisateur à l'appareil.  "
     "|it|Contrassegno dei dispositivi che può essere usato liberamente. Si   raccomanda di assegnare una "
     "denominazione univoca per l'apparecchio   di campo nell'impianto.  |es|Identificador de los medios "
     "de producción que se puede utilizar libremente.   Es aconsejable asignar un identificador unívoco al "
     "aparato de campo   dentro de la instalación. "},
    {&I::func_AI_strategy,
     "Strategy  |de|Strategie  |fr|Stratégie  |it|Strategia  |es|Estrategia",
     "The strategy field can be used to help group blocks. These data are   not checked or processed by "
     "the block.  |de|Das Strategie-Feld kann zur Blockgruppierung verwendet werden. Der   Wert wird nicht "
     "vom Block bearbeitet oder durch ihn geprüft.  |fr|Le champ Stratégie peut être utilisé pour "
     "regrouper des blocs. La   valeur n'est ni traitée, ni vérifiée par le bloc.  |it|Il campo strategia "
     "può essere utilizzato per il raggruppamento di   blocchi. Il valore non viene elaborato o verificato "
     "dal blocco.  |es|El campo de estrategia se puede utilizar para la agrupación de bloques.   Estos "
     "datos no son verificados o procesados por el bloque."},
    {&I::func_AI_alert_key,
     "Alert Key  |de|Alarmschlüssel  |fr|Clé d'alarme  |it|Chiave di allarme  |es|Clave de alarma",
     "The alert parameter (0 - 255) has a user-assigned value which may   be used in sorting alarms or "
     "events generated by a block.  |de|Der Alarmparameter (0 - 255) hat einen anwenderdefinierten Wert,   "
     "welcher zum Sortieren von Alarmen oder Ereignissen, die ein Block   generiert, benutzt werden kann.  "
     "|fr|Le paramètre d'alarme (0 à 255) possède une valeur définie par l'utilisateur,   utilisée pour "
     "trier les alarmes ou les événements générés par un bloc.  |it|Il parametro di allarme (0 - 255) ha "
     "un valore stabilito dall'utente   che può essere usato per la disposizione di allarmi o eventi "
     "generati   da un blocco.  |es|El parámetro de alarma (0 255) posee un valor asignado por el "
     "usuario   que se puede emplear para clasificar alarmas o eventos generados   por un bloque. "},
    {&I::func_AI_pv_ftime,
     "Filter Time Const  |de|Filterzeitkonstante  |fr|Constante de temps de filtre  |it|Costante tempo "
     "filtro  |es|Constante de periodo de filtro",
     "This parameter contains the time constant for the rise time of the   output up to a value of 63.21% "
     "resulting from a jump at the filter   input. The engineering unit of this parameter is always "
     "seconds.  |de|Zeitdauer für einen 63.21% Anstieg des Ausgangs als Folge einer Sprungänderung   am "
     "Filtereingang. Die Angabe erfolgt immer in Sekunden.  |fr|Temps requis pour que la sortie passe de 0 "
     "à 63.21% après la spécification   d'un nouvel échelon à l'entrée du filtre. Cette valeur est "
     "toujours   affichée en secondes.  |it|Questo parametro determina la costante del tempo per l'aumento "
     "da   0 a 63,21% della velocità d'uscita in seguito ad un cambiamento repentino   all'ingresso del "
     "filtro. L'informazione avviene sempre in secondi.  |es|Duración para un incremento de 63,21% de la "
     "salida como consecuencia   de un salto en la entrada del filtro. La unidad física en este caso   se "
     "expresa siempre en segundos "},
    {&I::func_AI_channel,
     "Channel  |de|Kanal  |fr|Voie  |it|Canale  |es|Canal",
     "The number of the channel that is connected to this function   block. It defines the associated "
     "transducer block.  |de|Die Nummer des Kanals der mit diesem Funktionsblock verbunden   ist. Sie "
     "bestimmt den zugehörigen Transducer Block.  |fr|Numéro de la voie du matériel associé à ce bloc "
     "fonctionnel. Il détermine   le bloc transmetteur correspondant.  |it|Il numero del canale collegato "
     "a questo blocco funzionale.   Il numero del canale determina il blocco trasduttore.  |es|El número "
     "del canal que esta conectado con este bloque   de funciones. Define el bloque transductor "
     "correspondiente. "},
    {&I::func_AI_target_mode,
     "Target Mode  |de|Zielmodus  |fr|Mode cible  |it|Modo di destinazione  |es|Modo de destino",
     "Defines the target mode of the block.  |de|Einstellbarer Modus für den Block.  |fr|Mode pouvant être "
     "défini pour un bloc.  |it|Modo operativo per il blocco.  |es|Modos de destino: Modo ajustable para "
     "el bloque."},
    {&I::func_AI_actual_mode,
     "Actual Mode  |de|Aktueller Modus  |fr|Mode actuel  |it|Modo attuale  |es|Modo actual",
     "The actual mode attribute reflects the mode of operation it is able   to achieve. Comparison of the "
     "actual with the target indicates whether   the target was achieved. The actual mode is set by the "
     "block.  |de|Der aktuelle Modus zeigt an welcher Betriebsmodus erreicht werden   kann. Der Vergleich "
     "des aktuellen Modus mit dem Zielmodus zeigt ob   der Zielmodus erreicht wurde. Der aktuelle Modus "
     "wird durch den Block gesetzt.  |fr|Le mode actuel indique le mode de fonctionnement qui peut être "
     "réalisé.   La comparaison entre le mode actuel et le mode cible indique si le   mode cible a été "
     "atteint. Le mode actuel est activé par le bloc.  |it|Il modo attuale indica il modo operativo in "
     "corso. Il confronto tra   modo attuale e modo di destinazione indica se il modo di destinazione   è "
     "stato raggiunto. Il modo attuale viene impostato dal gruppo.  |es|El modo actual indica el modo de "
     "operación que se puede alcanzar.   La comparación del modo actual con el modo de destino indica si "
     "ha   sido alcanzado el modo de destino. El modo actual lo establece el bloque. "},
    {&I::func_AI_permitted_mode,
     "Permitted Mode  |de|Erlaubter Modus  |fr|Mode autorisé  |it|Modo permesso  |es|Modo permitido",
     "The permitted mode attribute is the part of the mode parameter that   indicates what mode of "
     "operation is allowed for the block.  |de|Dieser Teil des Modusparameters zeigt an, welcher Modus für "
     "den Block   möglich ist.  |fr|Cette partie du paramètre de mode indique le mode possible pour le "
     "bloc.  |it|Questa parte del parametro indica il modo consentito per il gruppo.  |es|El atributo de "
     "modo permitido es la parte del parámetro que indica   cuál de los modos de servicio es compatible "
     "con el bloque. "},
    {&I::func_AI_normal_mode,
     "Normal Mode  |de|Normalmodus  |fr|Mode normal  |it|Modo normale  |es|Modo normal",
     "To help an operator select the normal mode of operation from those   available, a normal mode "
     "attribute is provided in the mode parameter.   This attribute may be used by a human interface "
     "application to help   guide the operator in setting the operation mode of a block. The   normal mode "
     "is the desired operating mode of the block.  |de|Um dem Operator eine Hilfe bei der Auswahl des "
     "normalen Beriebsmodus   geben zu können, wird ein entsprechendes Attribut im Modus-Parameter   zur "
     "Verfügung gestellt. Der Normalmodus stellt den gewünschten Betriebsmodus dar.  |fr|Pour assister "
     "l'opérateur lors de la sélection du mode de fonctionnement   normal, l'attribut correspondant est "
     "fourni dans le paramètre de   mode. Le mode normal représente le mode de fonctionnement souhaité.  "
     "|it|Per supportare l'operatore nella scelta del modo operativo normale,   nel parametro di modo "
     "viene messo a disposizione un relativo attributo.   Il modo normale rappresenta il modo operativo "
     "desiderato.  |es|Para ayudar al operador a seleccionar el modo normal de operación,   en el "
     "parámetro de modos se suministra el atributo correspondiente.   El modo normal constituye el modo de "
     "operación deseado. "},
    {&I::func_AI_current_state_alarm_sum,
     "Current State Alarm Sum  |de|Aktueller Summenalarm  |fr|Etat actuel de l'alarme groupée  |it|Allarme "
     "cumulativo attuale  |es|Alarma agrupada actual",
     "The alarm sum of the current alarm state.  |de|Summenalarm für Alarmstatus AKTUELL.  |fr|Alarme "
     "groupée pour l'état d'alarme ACTUEL  |it|Allarme cumulativo per lo stato di allarme ATTUALE  |es|La "
     "alarma agrupada para el status de alarma ACTUAL."},
    {&I::func_AI_unacknowledged_state_alarm_sum,
     "Unacknowledged State Alarm Sum  |de|Unquittierter Summenalarm  |fr|Alarme groupée non acquittée  "
     "|it|Allarme cumulativo non confermato  |es|Alarma agrupada sin confirmar",
     "The alarm sum of the unacknowledged alarm state.  |de|Summenalarm für Alarmstatus UNQUITTIERT.  "
     "|fr|Alarme groupée pour l'état d'alarme NON ACQUITTE.  |it|Allarme cumulativo per stato di allarme "
     "NON CONFERMATO.  |es|Alarma agrupada para el status IGNORADO."},
    {&I::func_AI_unreported_state_alarm_sum,
     "Unreported State Alarm Sum  |de|Ungemeldeter Summenalarm  |fr|Alarme groupée non signalée  "
     "|it|Allarme cumulativo non segnalato  |es|Alarma agrupada no declarada",
     "The alarm sum of the unreported alarm state.  |de|Summenalarm für Alarmstatus UNGEMELDET.  "
     "|fr|Alarme groupée pour l'état d'alarme NON SIGNALE.  |it|Allarme cumulativo per stato di allarme "
     "NON SEGNALATO  |es|Alarma agrupada para el status de alarma NO DECLARADA."},
    {&I::func_AI_disabled_state_alarm_sum,
     "Disabled State Alarm Sum  |de|Deaktivierter Summenalarm  |fr|Alarme groupée désactivée  |it|Allarme "
     "cumulativo disattivato  |es|Alarma agrupada desactivada",
     "The alarm sum of the disabled alarm state.  |de|Summenalarm für Alarmstatus DEAKTIVIERT.  |fr|Somme "
     "d'alarme pour l'état d'alarme DESACTIVE  |it|Allarme cumulativo per stato di allarme DISATTIVATO.  "
     "|es|Alarma agrupada para el status de alarma DESACTIVADA."},
    {&I::func_AI_batch_id,
     "Batch ID  |fr|Batch ID  |it|Batch ID  |es|Batch ID",
     "Identifies a certain batch to allow assignment of equipment-related   information (e.g. faults, "
     "alarms ...) to the batch.  |de|Batch ID: identifiziert eine bestimmte Charge, um eine Zuweisung   "
     "der gerätespezifischen Information (z. B. Fehler, Alarme,...) zu   erlauben.  |fr|Identifie un lot "
     "pour permettre l'affectation des informations spécifiques   à l'appareil (par ex. erreurs, "
     "alarmes,...).  |it|Batch ID: identifica un determinato batch, che permette la trasmissione   di "
     "informazioni specifiche del dispositivo (ad es. guasti, allarmi....).  |es|Batch ID: identifica una "
     "receta determinada que permite la asignación   de la información específica del aparato (p.ej. "
     "fallos, alarmas, ...)"},
    {&I::func_AI_batch_unit,
     "Batch Unit  |fr|Batch Unit  |it|Batch Unit  |es|Batch Unit",
     "Identifies the active Control Recipe Unit Procedure or the related   Unit (e.g. reactor, centrifuge, "
     "drier).  |de|Batch Unit: identifiziert das aktive Steuerrezeptverfahren oder die   zugeordnete "
     "Einheit (z. B. Reaktor, Zentrifuge, Trockner).  |fr|Identifie la procédure de recette de commande "
     "active ou l'entité   associée (par ex. réacteur, centrifigeuse, séchoir).  |it|Batch Unit: "
     "identifica la procedura attiva del programma di controllo   sull'unità assegnata (ad es. reattore, "
     "centrifuga, essiccatore).  |es|Batch Unit: identifica el proceso activo en la unidad de control   de "
     "la receta o la unidad correspondiente (p.ej. reactor, centrífuga,   secadora)."},
    {&I::func_AI_batch_operation,
     "Batch Operation  |fr|Batch Operation  |it|Batch Operation  |es|Batch Operation",
     "Identifies the active Control Recipe Operation.  |de|Batch Operation: identifiziert die aktive "
     "Steuerrezeptbedienung.  |fr|Identifie l'opération de recette de commande active.  |it|Batch "
     "Operation: identifica l'uso attivo del programma di controllo.  |es|Batch Operation: identifica la "
     "operación activa en el control de   la receta."},
    {&I::func_AI_batch_phase,
     "Batch Phase  |fr|Batch Phase  |it|Batch Phase  |es|Batch Phase",
     "Identifies the active Control Recipe Phase.  |de|Batch Phase: identifiziert die aktive "
     "Steuerrezeptphase.  |fr|Identifie la phase de recette de commande active  |it|Batch Phase: "
     "identifica la fase attiva del programma di controllo  |es|Batch Phase: identifica la fase activa en "
     "el control de la receta"},
};

// --- Constant variables -----------------------------------------------------

const Entries kModes = {
    {8, "AUTO"},
    {16, "MAN"},
    {128, "Out of Service (O/S)  |de|Außer Betrieb  |fr|Hors service  |it|Fuori servizio  |es|Fuera de servicio"},
};

// Three blanks stand before the Spanish part of the four limit texts.
const Entries kAlarmSumBits = {
    {512, "Upper Limit Alarm  |de|Oberer Alarmgrenzwert  |fr|Limite d'alarme supérieure  "
          "|it|Valore limite superiore allarme   |es|Valor límite superior de la alarma"},
    {1024, "Upper Limit Warning  |de|Oberer Warngrenzwert  |fr|Limite d'avertissement supérieure  "
           "|it|Valore limite superiore avviso   |es|Valor límite superior de advertencia"},
    {2048, "Lower Limit Alarm  |de|Unterer Alarmgrenzwert  |fr|Limite d'alarme inférieure  "
           "|it|Valore limite inferiore allarme   |es|Valor límite inferior de la alarma"},
    {4096, "Lower Limit Warning  |de|Unterer Warngrenzwert  |fr|Limite d'avertissement inférieure  "
           "|it|Valore limite inferiore avviso   |es|Valor límite inferior de advertencia"},
    {32768, "Parameter modification  |de|Parametersatz-Änderung  |fr|Modification du jeu de paramètres  "
            "|it|Modifica set di parametri  |es|Modificación de los parámetros"},
};

// A default of either kind.
ExpectVariable withDefault(ExpectVariable row, const ExpectedVariant& value) {
    // An integer default is narrowed to int32_t, so block 4's filter-time default, the integer 1,
    // becomes defaultInt(1). Any other kind is expected as a double.
    if (value.kind == CDDCommonVariant::Int) return row.defaultInt(static_cast<int32_t>(value.number));
    return row.defaultDouble(value.number);
}

ExpectVariable unsignedField(int32_t id, int32_t size) {
    // Every unsigned row shares class flag 14, an unsigned type of the given byte size, no range
    // and no unit. Callers add the default and the handling.
    return ExpectVariable(id).flags({14}).unsignedType(size).noRange().noUnit();
}

ExpectVariable enumField(int32_t id, int32_t size, DDLong maxEnumIndex) {
    // Leaves the class flags, default, enumerators and handling to the caller, and expects both
    // format strings empty. The last argument is the highest enumerator index the type must
    // report.
    return ExpectVariable(id).enumType(size, maxEnumIndex).formats("", "").noRange().noUnit();
}

// The block header, the standard parameters (the strategy where the block has
// it), the enumerated modes, the batch fields, the filter time and the channel.
std::vector<ExpectVariable> constantRows(const CAnalogInputItems& items, const BlockFacts& block) {
    // The order of the rows only decides the order in which they are checked. The strategy, when
    // present, is appended after all of them.
    std::vector<ExpectVariable> rows = {
        unsignedField(items.func_AI_blk_reserve, 1).noDefault().handling(Handling::Read),
        enumField(items.func_AI_blk_object, 1, 2).flags({14}).noDefault()
            .enumerators({{2, "Function Block  |de|Function Block  |fr|Bloc fonctionnel  |it|Blocco funzionale  "
                              "|es|Bloque de función"}})
            .handling(Handling::Read),
        enumField(items.func_AI_blk_parent_class, 1, 1).flags({14}).noDefault()
            .enumerators({{1, "Input  |de|Eingang  |fr|Entrée  |it|Ingresso  |es|Entrada"}})
            .handling(Handling::Read),
        enumField(items.func_AI_blk_class, 1, 1).flags({14}).noDefault()
            .enumerators({{1, "Analog Input  |de|Analogeingang  |fr|Entrée analogique  |it|Ingresso analogico  "
                              "|es|Entrada analógica"}})
            .handling(Handling::Read),
        unsignedField(items.func_AI_blk_dd_reference, 4).noDefault().handling(Handling::Read),
        unsignedField(items.func_AI_blk_dd_rev, 2).noDefault().handling(Handling::Read),
        // The highest index is the highest value, and there is no default.
        enumField(items.func_AI_blk_profile, 2, 16514).flags({14}).noDefault()
            .enumerators({
                {16385, "PROFIBUS PA, Compact Class A  |fr|PROFIBUS PA, Compact Classe A  "
                        "|it|PROFIBUS PA, Compact Class A  |es|PROFIBUS PA, Compact Class A"},
                {16386, "PROFIBUS PA, Compact Class B  |fr|PROFIBUS PA, Compact Classe B  "
                        "|it|PROFIBUS PA, Compact Class B  |es|PROFIBUS PA, Compact Class B"},
                {16513, "PROFIBUS PA, Simple Class A  |fr|PROFIBUS PA, Simple Classe A  "
                        "|it|PROFIBUS PA, Simple ClassA  |es|PROFIBUS PA, Simple Class A"},
                {16514, "PROFIBUS PA, Simple Class B  |fr|PROFIBUS PA, Simple Classe B  "
                        "|it|PROFIBUS PA, Simple Class B  |es|PROFIBUS PA, Simple Class B"},
            })
            .handling(Handling::Read),
        // Eleven revisions, 3.0 by default, under the highest index 0; 602 is 0x025A.
        enumField(items.func_AI_blk_profile_rev, 2, 0).flags({14}).defaultInt(768)
            .enumerators({{602, "2.90"}, {603, "2.91"}, {604, "2.92"}, {605, "2.93"}, {606, "2.94"}, {607, "2.95"},
                          {608, "2.96"}, {609, "2.97"}, {610, "2.98"}, {611, "2.99"}, {768, "3.0"}})
            .handling(Handling::Read),
        unsignedField(items.func_AI_blk_execution_time, 1).noDefault().handling(Handling::Read),
        unsignedField(items.func_AI_blk_num_parameters, 2).noDefault().handling(Handling::Read),
        unsignedField(items.func_AI_blk_index_view_1, 2).noDefault().handling(Handling::Read),
        unsignedField(items.func_AI_blk_num_view_lists, 1).noDefault().handling(Handling::Read),

        unsignedField(items.func_AI_st_rev, 2).defaultInt(0).handling(Handling::Read),
        ExpectVariable(items.func_AI_tag_desc).flags({14}).stringType(32).formats("", "").noRange().noDefault()
            .noUnit().handling(Handling::ReadWrite),
        // The alert key's 0 to 255 is the span of its byte: no range.
        unsignedField(items.func_AI_alert_key, 1).defaultInt(0).handling(Handling::ReadWrite),

        enumField(items.func_AI_target_mode, 1, 0).flags({14}).defaultInt(8).enumerators(kModes)
            .handling(Handling::ReadWrite),
        enumField(items.func_AI_actual_mode, 1, 0).flags({9, 14}).defaultInt(8).enumerators(kModes)
            .handling(Handling::Read),
        enumField(items.func_AI_normal_mode, 1, 0).flags({14}).defaultInt(8).enumerators(kModes)
            .handling(Handling::Read),

        unsignedField(items.func_AI_batch_id, 4).defaultInt(0).handling(Handling::ReadWrite),
        unsignedField(items.func_AI_batch_unit, 2).defaultInt(0).handling(Handling::ReadWrite),
        unsignedField(items.func_AI_batch_operation, 2).defaultInt(0).handling(Handling::ReadWrite),
        unsignedField(items.func_AI_batch_phase, 2).defaultInt(0).handling(Handling::ReadWrite),

        // Seconds, from the double 0.0 up; the block chooses the variants of
        // its default and maximum.
        withDefault(ExpectVariable(items.func_AI_pv_ftime).flags({14}).floatType()
                        .range(doubleVariant(0.0), block.filterTimeMaximum),
                    block.filterTimeDefault)
            .unit("s").handling(Handling::ReadWrite),
        // One value only, also the default, under the highest index 0.
        enumField(items.func_AI_channel, 2, 0).flags({14}).defaultInt(block.channelCode)
            .enumerators({{block.channelCode, block.channelText}})
            .handling(Handling::ReadWrite),
    };
    // A strategy id of 0 means the block has no strategy. No row is added then, so block 1's 25
    // rows would drop to 24.
    if (items.func_AI_strategy != 0) {
        rows.push_back(unsignedField(items.func_AI_strategy, 2).defaultInt(0).handling(Handling::ReadWrite));
    }
    // Returned by value; each caller builds a fresh list from the block's ids and facts.
    return rows;
}

// Every variable above and the four bit sets, each with the handling its
// request leaves.
std::vector<std::pair<int32_t, Handling>> variablesWithHandling(const CAnalogInputItems& items) {
    std::vector<std::pair<int32_t, Handling>> all;
    // Only the ids are taken from these rows, so the facts passed make no difference here;
    // kBlock1Facts just fills the parameter.
    for (const ExpectVariable& row : constantRows(items, kBlock1Facts)) {
        // The rows' own handling is not read back. The ten read-write ids are named again here and
        // must match the rows marked ReadWrite in constantRows, or the two tests that use this
        // list will disagree with the row checks.
        const bool writable = row.id() == items.func_AI_tag_desc || row.id() == items.func_AI_strategy ||
                              row.id() == items.func_AI_alert_key || row.id() == items.func_AI_target_mode ||
                              row.id() == items.func_AI_batch_id || row.id() == items.func_AI_batch_unit ||
                              row.id() == items.func_AI_batch_operation || row.id() == items.func_AI_batch_phase ||
                              row.id() == items.func_AI_pv_ftime || row.id() == items.func_AI_channel;
        all.emplace_back(row.id(), writable ? Handling::ReadWrite : Handling::Read);
    }
    // The permitted mode and the four alarm sums are not in constantRows, and all five are
    // read-only. Added to block 1's 25 rows, they make the 30 that the request test counts.
    for (int32_t id : {items.func_AI_permitted_mode, items.func_AI_current_state_alarm_sum,
                       items.func_AI_unacknowledged_state_alarm_sum, items.func_AI_unreported_state_alarm_sum,
                       items.func_AI_disabled_state_alarm_sum}) {
        all.emplace_back(id, Handling::Read);
    }
    return all;
}

// --- Bit-enumerated variables: the permitted modes and the four alarm sums --

using bit_sets::BitSetCase;
using bit_sets::checkBitSet;

std::vector<BitSetCase> bitSets(const CAnalogInputItems& items) {
    // The permitted mode comes first, and the four alarm sums follow in the same order as the
    // slots in AlarmSumsEndAlikeWithOrWithoutTheOpeningStep, which relies on that order when it
    // reads these cases from index 1.
    return {
        // The set of modes the block allows, AUTO alone by default.
        {items.func_AI_permitted_mode, flags({14}), 1, 0, 8, kModes},
        {items.func_AI_current_state_alarm_sum, flags({9, 14}), 2, 32768, std::nullopt, kAlarmSumBits},
        {items.func_AI_unacknowledged_state_alarm_sum, flags({9, 14}), 2, 32768, std::nullopt, kAlarmSumBits},
        {items.func_AI_unreported_state_alarm_sum, flags({9, 14}), 2, 32768, std::nullopt, kAlarmSumBits},
        {items.func_AI_disabled_state_alarm_sum, flags({9, 14}), 2, 32768, std::nullopt, kAlarmSumBits},
    };
}

// --- A slot run on a record of the test's own ----------------------------

// The slot's callback on a fresh copy of item `id`, for `block`: the object
// handed back must be the one handed in, complete.
std::unique_ptr<CDDVariable> runSlot(ItemTest& test, AnalogInputSlotFunction slot, const CAnalogInputBlock& block,
                                     int32_t id) {
    // The slot runs on an object the test made itself, not on one the plug-in has already filled
    // from its own request.
    std::unique_ptr<CDDObject> object = test.fresh(id);
    // An id the fixture cannot make gives null, which every caller asserts against.
    if (object == nullptr) return nullptr;
    // The slot receives the block record, the fixture's calc and 0, and must hand back the same
    // pointer it was given.
    EXPECT_EQ(slot(block, test.calc, 0, object.get()), object.get());
    EXPECT_TRUE(object->getAttributesAvailable());
    // Only a variable is returned. Any other object is freed when object goes out of scope, and
    // the caller gets null.
    auto* v = dynamic_cast<CDDVariable*>(object.get());
    if (v == nullptr) return nullptr;
    // Ownership moves from the base-class pointer to the derived one; releasing first keeps the
    // object with exactly one owner.
    object.release();
    return std::unique_ptr<CDDVariable>(v);
}

// --- Tests ------------------------------------------------------------------

class AnalogInputHeaderTest : public ItemTest {
protected:
    // Block 1's ids. Every test below asks the plug-in for block 1's items, except where a copied
    // record is changed.
    const CAnalogInputItems& items = block1().items;
};

TEST_F(AnalogInputHeaderTest, BlockObjectIsFunctionBlockOneOfKindZeroWithoutTexts) {
    // Clears earlier calls so the last check sees only calls made by this one block lookup.
    host.clearCalls();
    std::unique_ptr<CDDBlock> b = block(items.function_block_);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getType(), DD_BLOCK_FUNCTION);
    // Must equal kBlock1Facts' number, 1, which also confirms that block1() is the table's first
    // block.
    EXPECT_EQ(b->getNumber(), kBlock1Facts.number);
    // Block kind 0, and neither a label nor a help text.
    EXPECT_EQ(b->getBlockKind(), 0);
    EXPECT_FALSE(b->hasLabel());
    EXPECT_FALSE(b->hasHelp());
    // Building the block object must not ask the host anything.
    EXPECT_TRUE(host.calls().empty());
}

TEST_F(AnalogInputHeaderTest, EveryVariableHasItsWholeLabelAndHelp) {
    for (const TextRow& row : kTexts) {
        // Block 1's id for this row's slot.
        const int32_t id = items.*row.slot;
        // This lets the same table serve blocks that lack the strategy.
        if (id == 0) continue;  // a block without the strategy
        std::unique_ptr<CDDVariable> v = variable(id);
        ASSERT_NE(v, nullptr) << id;
        // On failure, host.nameOf prints the item's name instead of its bare id.
        EXPECT_EQ(v->getLabel().str(), row.label) << host.nameOf(id);
        EXPECT_EQ(v->getHelp().str(), row.help) << host.nameOf(id);
    }
}

TEST_F(AnalogInputHeaderTest, HeaderParametersModesBatchFilterTimeAndChannelAreConstant) {
    const std::vector<ExpectVariable> rows = constantRows(items, kBlock1Facts);
    // Block 1 has 25 rows: twelve header fields, the static revision, tag and alert key, the three
    // modes, the four batch fields, the filter time, the channel and the strategy.
    EXPECT_EQ(rows.size(), 25u);
    for (const ExpectVariable& row : rows) check(*this, row);
    std::vector<int32_t> ids;
    for (const ExpectVariable& row : rows) ids.push_back(row.id());
    // Collects all 25 ids so that one call can check that no enumerator of these variables carries
    // help text.
    expectNoEnumeratorHelp(*this, ids);

    // The numbers scale by 1; none of these variables names a method to run after an edit.
    for (const ExpectVariable& row : rows) {
        std::unique_ptr<CDDVariable> v = variable(row.id());
        ASSERT_NE(v, nullptr);
        ASSERT_NE(v->typeInfo(), nullptr);
        const enumDDVariableType type = v->typeInfo()->getType();
        // Only unsigned and float variables have their scaling factor checked; the enumerations
        // and the tag string are skipped.
        if (type == DD_TYPE_UNSIGNED || type == DD_TYPE_FLOAT) {
            EXPECT_DOUBLE_EQ(v->typeInfo()->getScalingFactor(), 1.0) << host.nameOf(row.id());
        }
        // Applies to all 25 rows, whatever their type.
        EXPECT_EQ(v->getPostEditActions(), nullptr) << host.nameOf(row.id());
    }
}

TEST_F(AnalogInputHeaderTest, PermittedModeAndAlarmSumsAreReadOnlyBitSets) {
    for (const BitSetCase& c : bitSets(items)) {
        std::unique_ptr<CDDVariable> v = variable(c.id);
        ASSERT_NE(v, nullptr);
        // checkBitSet compares the variable with every field of its case.
        checkBitSet(*v, c);
    }
}

TEST_F(AnalogInputHeaderTest, NoRequestAsksTheHostAnything) {
    std::vector<int32_t> ids;
    for (const auto& [id, handling] : variablesWithHandling(items)) ids.push_back(id);
    // 25 constant rows plus the permitted mode and the four alarm sums.
    EXPECT_EQ(ids.size(), 30u);
    // Requesting any of these 30 variables must leave the host with no calls.
    expectVariablesAskNothing(*this, ids);
}

// Whatever handling and class flags the host's object held, a request
// leaves the item's own.
TEST_F(AnalogInputHeaderTest, EveryRequestReplacesHandlingAndClassFlags) {
    for (const auto& [id, handling] : variablesWithHandling(items)) {
        // First, the handling is checked from every starting state the support helper tries.
        expectHandlingFromEveryStart(*this, id, handling);

        // Then a second, fresh object of the same id is used to check the class flags.
        std::unique_ptr<CDDObject> object = fresh(id);
        auto* v = dynamic_cast<CDDVariable*>(object.get());
        ASSERT_NE(v, nullptr);
        // Nine flags are set beforehand, 9 among them but not 14, so the request has to clear
        // flags as well as set 14.
        for (int32_t flag : {2, 9, 10, 11, 12, 13, 15, 16, 18}) v->getClass()->putClassInfo(flag, true);
        request(*object);
        // Only the actual mode and the four alarm sums keep flag 9 beside 14. Every other variable
        // ends with 14 alone.
        const bool actualModeOrAlarmSum =
            id == items.func_AI_actual_mode || id == items.func_AI_current_state_alarm_sum ||
            id == items.func_AI_unacknowledged_state_alarm_sum || id == items.func_AI_unreported_state_alarm_sum ||
            id == items.func_AI_disabled_state_alarm_sum;
        EXPECT_EQ(v->classFlags().getMask(), actualModeOrAlarmSum ? flags({9, 14}) : flags({14})) << host.nameOf(id);
    }
}

// Some blocks open their alarm sums with an empty label and flag 14 alone;
// the sums end the same either way.
TEST_F(AnalogInputHeaderTest, AlarmSumsEndAlikeWithOrWithoutTheOpeningStep) {
    // Each slot callback is paired with the id of the item it fills; the index into this array
    // matches the alarm-sum cases from bitSets.
    const std::pair<AnalogInputSlotFunction, int32_t> sums[] = {
        {&attr_func_AI_current_state_alarm_sum, items.func_AI_current_state_alarm_sum},
        {&attr_func_AI_unacknowledged_state_alarm_sum, items.func_AI_unacknowledged_state_alarm_sum},
        {&attr_func_AI_unreported_state_alarm_sum, items.func_AI_unreported_state_alarm_sum},
        {&attr_func_AI_disabled_state_alarm_sum, items.func_AI_disabled_state_alarm_sum},
    };
    const std::vector<BitSetCase> cases = bitSets(items);
    for (bool opening : {false, true}) {
        // Works on a copy, so changing the opening-step field leaves block1() unchanged for the
        // other tests.
        CAnalogInputBlock block = block1();
        block.header.alarmSumsOpenWithFlag14 = opening;
        for (std::size_t i = 0; i < 4; ++i) {
            // Messages inside the loop name which of the two runs failed.
            SCOPED_TRACE(testing::Message() << "opening step " << opening);
            // The plug-in's own answer for the item, the standard that label and help are compared
            // against.
            std::unique_ptr<CDDVariable> reference = variable(sums[i].second);
            std::unique_ptr<CDDVariable> v = runSlot(*this, sums[i].first, block, sums[i].second);
            ASSERT_NE(v, nullptr);
            ASSERT_NE(reference, nullptr);
            // cases[0] is the permitted mode, so sum i is checked against cases[i+1].
            checkBitSet(*v, cases[i + 1]);
            EXPECT_EQ(v->getLabel().str(), reference->getLabel().str());
            EXPECT_EQ(v->getHelp().str(), reference->getHelp().str());
        }
    }
}

// Blocks 1 to 3 put the filter time's default and maximum as doubles,
// blocks 4 to 8 as integers; the minimum is the double 0.0 in all.
TEST_F(AnalogInputHeaderTest, FilterTimeTakesTheVariantsOfItsBlock) {
    // A value put into block 1's record, and what the variable must then show.
    struct Case {
        CNumberVariant defaultValue, maximum;
        ExpectedVariant expectedDefault, expectedMaximum;
    };
    // The first case repeats block 1's own values. The second puts block 4's integers into block
    // 1's record, so the variants' kinds must come from the record, not from the block's number.
    const Case cases[] = {
        {CNumberVariant::ofDouble(0.0), CNumberVariant::ofDouble(300.0), kBlock1Facts.filterTimeDefault,
         kBlock1Facts.filterTimeMaximum},
        {CNumberVariant::ofInt(1), CNumberVariant::ofInt(300), kBlock4Facts.filterTimeDefault,
         kBlock4Facts.filterTimeMaximum},
    };
    for (const Case& c : cases) {
        CAnalogInputBlock block = block1();
        // Both fields are replaced before the slot runs, because the slot reads them from the
        // block it is given.
        block.header.filterTimeDefault = c.defaultValue;
        block.header.filterTimeMaximum = c.maximum;
        std::unique_ptr<CDDVariable> v = runSlot(*this, &attr_func_AI_pv_ftime, block, items.func_AI_pv_ftime);
        ASSERT_NE(v, nullptr);
        const CDDType* t = v->typeInfo();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->getType(), DD_TYPE_FLOAT);
        // There is a single range, so the highest range number is 0.
        EXPECT_EQ(t->getMaxRangeNo(), 0);
        ASSERT_TRUE(t->hasDefaultValue());
        expectVariant(t->getDefaultValue(), c.expectedDefault, "default");
        ASSERT_EQ(t->getRanges().size(), 1u);
        // The minimum is the double 0.0 in both cases, whatever kind the default and the maximum
        // have.
        expectVariant(t->getRanges()[0].min, doubleVariant(0.0), "minimum");
        expectVariant(t->getRanges()[0].max, c.expectedMaximum, "maximum");
        EXPECT_EQ(v->getConstantUnit().str(), "s");
    }
    // Block 1's record holds block 1's values.
    EXPECT_TRUE(block1().header.filterTimeDefault.isDouble);
    EXPECT_TRUE(block1().header.filterTimeMaximum.isDouble);
}

// The channel offers the block's one code; its text is the block's short
// label unless the block has a text of its own for it (block 4).
TEST_F(AnalogInputHeaderTest, ChannelOffersTheOneCodeOfItsBlock) {
    struct Case {
        int32_t code;
        const char* channelText;
        // Held by reference; both facts it points to are namespace-level constants that outlive
        // the loop.
        const BlockFacts& expected;
    };
    // With a null text, code 273 must give block 1's channel text. With block 4's code and text in
    // block 1's record, the result must be block 4's facts.
    const Case cases[] = {
        {273, nullptr, kBlock1Facts},
        {529, "Volume flow CH2  |de|Volumenfluss K2  |fr|Débit volumétrique CH2", kBlock4Facts},
    };
    for (const Case& c : cases) {
        CAnalogInputBlock block = block1();
        // Both the code and the text are set on the copy, so the slot sees block 4's values under
        // block 1's number.
        block.channelCode = c.code;
        block.header.channelText = c.channelText;
        std::unique_ptr<CDDVariable> v = runSlot(*this, &attr_func_AI_channel, block, items.func_AI_channel);
        ASSERT_NE(v, nullptr);
        ASSERT_NE(v->typeInfo(), nullptr);
        // There must be exactly one enumerator, the block's code.
        EXPECT_EQ(enumValues(*v), std::vector<int32_t>{c.expected.channelCode});
        EXPECT_EQ(describe(*v, c.expected.channelCode), c.expected.channelText);
        ASSERT_TRUE(v->typeInfo()->hasDefaultValue());
        expectVariant(v->typeInfo()->getDefaultValue(), integerVariant(c.expected.channelCode), "default");
        // The highest enumerator index stays 0 whatever the code, 273 or 529.
        EXPECT_EQ(v->typeInfo()->getMaxEnumIndex(), 0);
    }
}

}  // namespace
}  // namespace ai_header_test
