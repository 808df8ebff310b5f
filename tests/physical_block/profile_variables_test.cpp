// The physical block's profile parameters and their copies: every variable's
// type, size, class, handling, default, formats and texts, then the irregular
// enumerations, bit enumerations and actions.
#include <map>
#include <numeric>

#include "profile_fixture.h"

namespace profile_test {
namespace {

// A default-constructed variant, which the rows use for "no default value"; the attribute test
// depends on isEmpty() being true for it and false for every other default in the table.
const CDDCommonVariant kNone;  // no default value
// The value with only bit 31 set, built from an unsigned literal and cast to DDLong; it is both
// the diagnosis mask's highest bit-enumerator index and the eighth entry of kDiagnosisMasks.
constexpr DDLong kLowestLong = static_cast<DDLong>(0x80000000u);

// One row of the expected attributes of a profile variable. ProfileVariablesDeclareTheirAttributes
// checks every field, and the other two table-driven tests use only the id.
struct VariableCase {
    // The variable's identifier; the tests use it to build the variable and as the trace shown on
    // failure.
    int32_t id;
    // The expected type; DD_TYPE_BIT_ENUMERATED also decides whether maxIndex and entries are
    // checked against the bit-enumerator side or the enumerator side.
    enumDDVariableType type;
    // The expected size reported by the type; for the ASCII rows this is the string length, for
    // example 32 for the tag and 16 for the revisions.
    int32_t size;
    // Compared whole against classFlags().getMask(), so an extra or a missing flag fails the row.
    uint32_t classFlags;
    // Compared with getHandling(DD_HANDLING_WRITE); the read handling is checked separately as
    // always true.
    bool writable;  // every variable here is readable
    // When not empty, the type must report a default whose kind and value both match. When empty,
    // the type must report no default at all.
    CDDCommonVariant defaultValue;
    const char* format;     // display and edit format; "" where none is put
    DDLong maxIndex;        // highest enumerator or bit-enumerator index
    // The same count must hold for the matching set alone and for both sets added together, so the
    // other set has to be empty.
    int32_t entries;        // enumerators or bit enumerators
    // Compared as the whole text, with all its "|xx|" language parts, not just the first language.
    const char* label;
    const char* help;  // the whole help, or its default text where it has translations of its own; null: none put
};

// One row per profile parameter and per local or diagnostic copy. Its texts keep their double
// blanks, since the label and help comparisons are exact. A null help marks the rows whose
// variable must leave the host's help unchanged.
const VariableCase kVariables[] = {
    {ID_phys_blk_reserve, DD_TYPE_UNSIGNED, 1, flags({14}), false, kNone, "%u", 0, 0,
     "Reserved Profile Parameter  |de|Reservierter Profilparameter  |fr|Paramètre de profil réservé  "
     "|it|Parametro di profilo riservato  |es|Parámetro de perfil reservado",
     "Parameter is reserved and contains no relevant data.  "
     "|de|Parameter ist reserviert und enthält keine relevanten Daten.  "
     "|fr|Le paramètre est réservé et ne contient pas de données importantes.  "
     "|it|Questo parametro è riservato e non contiene dati di rilievo  "
     "|es|El parámetro está reservado y no contiene datos relevantes."},
    {ID_phys_blk_object, DD_TYPE_ENUMERATED, 1, flags({14}), false, kNone, "", 1, 1,
     "Block Object  |de|Blockobjekt  |fr|Objet bloc  |it|Oggetto blocco  |es|Objeto bloque",
     "Type of related block.  |de|Typ des entsprechenden Blocks.  |fr|Type du bloc correspondant.  "
     "|it|Tipo del relativo blocco.  |es|Tipo del respectivo bloque"},
    {ID_phys_blk_parent_class, DD_TYPE_ENUMERATED, 1, flags({14}), false, kNone, "", 1, 1,
     "Parent Class  |de|Hauptklasse  |fr|Catégorie principale  |it|Classe principale  |es|Clase principal",
     "Parent Class: Defines the physical block parent class (Transmitter,   Actuator, Controller etc.).  "},
    {ID_phys_blk_class, DD_TYPE_ENUMERATED, 1, flags({14}), false, CDDCommonVariant(250), "", 0, 1,
     "Class  |de|Klasse  |fr|Catégorie  |it|Classe  |es|Clase",
     "Class: Defines the physical block class (Device type).  "},
    {ID_phys_blk_dd_reference, DD_TYPE_UNSIGNED, 4, flags({14}), false, kNone, "%u", 0, 0,
     "DD Reference  |de|DD-Referenz  |fr|Référence DD  |it|Referenza DD  |es|Referencia DD",
     "The DD Reference consists of the Manufacturer Code, the Device Type,   the Device Revision and the Revision of "
     "the Device Description.  "
     "|de|Die DD-Referenz setzt sich aus dem Herstellercode, dem Gerätetyp,   der Geräterevisionsnummer und der "
     "Device-Description-Revisionsnummer   zusammen.  "
     "|fr|La référence DD se compose du code du fabricant, du type d'appareil,   du numéro de révision de l'appareil "
     "et du numéro de révision de la   description de l'appareil.  "
     "|it|È composta dal codice del costruttore, dal tipo di dispositivo, dal   numero di versione del dispositivo e "
     "dal numero di revisione della   Device-Description.  "
     "|es|La referencia DD consta del código de fabricante, el modelo de aparato,   el número de revisión del "
     "aparato y el número de revisión de la descripció    n del aparato"},
    {ID_phys_blk_dd_rev, DD_TYPE_UNSIGNED, 2, flags({14}), false, kNone, "%u", 0, 0,
     "DD Revision  |de|DD-Revision  |fr|Révision DD  |it|Revisione DD  |es|Revisión DD ",
     "Revision of the Device Description (e.g. modified menu structure,   this is not the Device Revision). There is "
     "only one DD Revision per   Device Type and per Device Revision in a Host.  "
     "|de|Revision der Gerätebeschreibung (z.B. andere Menüstruktur, das ist   nicht die Geräte-Revision). Pro "
     "Gerätetyp (Device Type) und Geräte-Revision   (Device Revision) ist immer nur eine Revision der "
     "Gerätebeschreibung   (DD-Revision) im Host möglich.  "
     "|fr|Révision de la description de l'appareil (par ex. structure de menu   différente, ce n'est pas la révision "
     "de l'appareil). Une seule révision   de la description d'appareil (révision DD) est possible dans un hôte   "
     "par type d'appareil et révision d'appareil.  "
     "|it|Revisione della Device Description (p.es. una modificata struttura   del menu, non si tratta della "
     "versione del dispositivo). Nell'host   è disponibile una sola DD per ogni tipo di dispositivo (Device Type)   "
     "e per ogni sua versione (Device Revision).   "
     "|es|Revisión DD: Revisión de la descripción del aparato (p.ej. estructura   de menú modificada, ésta no es la "
     "revisión del aparato). Hay una   sola revisión DD posible por tipo de aparato y por revisión de aparato   en "
     "un host."},
    {ID_phys_blk_profile, DD_TYPE_ENUMERATED, 2, flags({14}), false, kNone, "", 16514, 4,
     "Profile  |de|Profil  |fr|Profil  |it|Profilo  |es|Perfil",
     "Class and term of the profile associated with the block.  "
     "|de|Klasse und Bezeichnung des zum Block gehörenden Profils.  "
     "|fr|Catégorie et désignation du profil associé au bloc.  "
     "|it|Classe e denominazione del profilo appartenente al blocco.  "
     "|es|Clase y denominación del perfil asociado al bloque."},
    {ID_phys_blk_profile_rev, DD_TYPE_ENUMERATED, 2, flags({14}), false, CDDCommonVariant(768), "", 0, 11,
     "Profile Revision  |de|Profil-Revision  |fr|Révision de profil  |it|Versione profilo  |es|Versión del perfil",
     "Revision number of the profile relating to the block.  |de|Revisionsnummer des Blockprofils.  "
     "|fr|Numéro de révision du profil de bloc.  |it|Versione del profilo blocco  "
     "|es|Versión del perfil referido al bloque."},
    {ID_phys_blk_execution_time, DD_TYPE_UNSIGNED, 1, flags({14}), false, kNone, "%u", 0, 0,
     "Execution Time  |de|Ausführungszeit  |fr|Temps d'exécution  |it|Tempo di esecuzione  |es|Periodo de ejecución",
     "Parameter is reserved for future use and contains no relevant data.  "
     "|de|Parameter ist reserviert für künftige Anwendungen und enthält keine   relevanten Daten.  "
     "|fr|Ce paramètre est réservé aux applications futures et ne contient   pas de données importantes.   "
     "|it|Questo parametro è riservato per future applicazioni e non contiene   dati di rilievo.  "
     "|es|Parámetro reservado para usos futuros; no contiene datos relevantes."},
    {ID_phys_blk_num_parameters, DD_TYPE_UNSIGNED, 2, flags({14}), false, kNone, "%u", 0, 0,
     "No. of Parameters  |de|Anzahl Parameter  |fr|Nombre de paramètres  |it|Numero parametri  "
     "|es|Cantidad de parámetros",
     "Number of used indices (parameters) of a block including the non-implemented   optional parameters.  "
     "|de|Anzahl der benuzten Indizes eines Blocks (Blockparameter). Diese   Zahl schließt die nicht implementierten "
     "optionalen Parameter eines   Blocks mit ein.  "
     "|fr|Nombre d'indices utilisés dans un bloc (paramètres de bloc). Ne comprend   pas les paramètres implémentés "
     "en option.  "
     "|it|Numero degli indici usati di un blocco (parametro blocco). Questo   numero contiene i parametri opzionali "
     "non implementati di un blocco.  "
     "|es|Cantidad de índices utilizados de un bloque, incluidos los parámetros   opcionales no implementados."},
    {ID_phys_blk_index_view_1, DD_TYPE_UNSIGNED, 2, flags({14}), false, kNone, "%u", 0, 0,
     "Index of View_1  |de|Index of View_1  |fr|Index de visualisation_1  |it|Indice di visualizzazione_1  "
     "|es|Índice de View_1",
     "The index of the View 1.  |de|Index View_1: Index der Anzeigeliste 1.  |fr|Index de la liste d'affichage 1.  "
     "|it|Indice della lista di visualizzazione 1  |es|Indice de View_1: El índice del listado 1."},
    {ID_phys_blk_num_view_lists, DD_TYPE_UNSIGNED, 1, flags({14}), false, kNone, "%u", 0, 0,
     "Number of View Lists  |de|Anzahl Anzeigelisten  |fr|Nombre de listes d'affichage  "
     "|it|Numero liste di visualizzazione  |es|Número de listados de visualización",
     "Number of view lists defined in a block.  |de|Anzahl der Anzeigelisten die in einem Block definiert sind.  "
     "|fr|Nombre de listes d'affichage définies dans un bloc.  "
     "|it|Numero delle liste di visualizzazione che sono definite in un blocco.  "
     "|es|Número de listados de visualización definidos en un bloque."},
    {ID_phys_st_rev, DD_TYPE_UNSIGNED, 2, flags({14}), false, CDDCommonVariant(0), "%u", 0, 0,
     "Static Revision No.  |de|Statische Rev.-Nr.  |fr|N° de révision statique  |it|N° di revisione statica  "
     "|es|Revisión estática n°",
     "The revision level of the static data associated with the block.   The Static Revision No. is changed by the "
     "device each time data are   written to the static parameter.  "
     "|de|Der Revisionsstand von statischen Daten, die mit dem Block zusammenhängen.   Wird nach jeder "
     "Parameteränderung inkrementiert.  "
     "|fr|Date de révision des données statiques associées à un bloc. Est incrémentée   à chaque modification de "
     "paramètre.  "
     "|it|Lo stato di revisione di dati statici legati al blocco. Viene incrementato   dopo ogni modifica dei "
     "parametri.  "
     "|es|El nivel de revisión de datos estáticos relacionados con el bloque.   Se incrementa cada vez que se "
     "cambian parámetros. "},
    {ID_phys_tag_desc, DD_TYPE_ASCII, 32, flags({14}), true, kNone, "", 0, 0,
     "TAG  |fr|Repère de l'appareil  |it|TAG  |es|TAG",
     "Text; can be used in any way. A recommended use is as a unique label   for a field device in the plant.  "
     "|de|TAG: Betriebsmittelkennzeichen, das frei verwendet werden kann. Es   wird empfohlen, eine eindeutige "
     "Kennzeichnung für das Feldgerät in   der Anlage zu vergeben.  "
     "|fr|Repère d'identification dans l'installation : nom univoque donné   par l'utilisateur à l'appareil.  "
     "|it|Contrassegno dei dispositivi che può essere usato liberamente. Si   raccomanda di assegnare una "
     "denominazione univoca per l'apparecchio   di campo nell'impianto.  "
     "|es|Identificador de los medios de producción que se puede utilizar libremente.   Es aconsejable asignar un "
     "identificador unívoco al aparato de campo   dentro de la instalación. "},
    {ID_phys_strategy, DD_TYPE_UNSIGNED, 2, flags({14}), true, CDDCommonVariant(0), "%u", 0, 0,
     "Strategy  |de|Strategie  |fr|Stratégie  |it|Strategia  |es|Estrategia",
     "The strategy field can be used to help group blocks. These data are   not checked or processed by the block.  "
     "|de|Das Strategie-Feld kann zur Blockgruppierung verwendet werden. Der   Wert wird nicht vom Block bearbeitet "
     "oder durch ihn geprüft.  "
     "|fr|Le champ Stratégie peut être utilisé pour regrouper des blocs. La   valeur n'est ni traitée, ni vérifiée "
     "par le bloc.  "
     "|it|Il campo strategia può essere utilizzato per il raggruppamento di   blocchi. Il valore non viene elaborato "
     "o verificato dal blocco.  "
     "|es|El campo de estrategia se puede utilizar para la agrupación de bloques.   Estos datos no son verificados o "
     "procesados por el bloque."},
    {ID_phys_alert_key, DD_TYPE_UNSIGNED, 1, flags({14}), true, CDDCommonVariant(0), "%u", 0, 0,
     "Alert Key  |de|Alarmschlüssel  |fr|Clé d'alarme  |it|Chiave di allarme  |es|Clave de alarma",
     "The alert parameter (0 - 255) has a user-assigned value which may   be used in sorting alarms or events "
     "generated by a block.  "
     "|de|Der Alarmparameter (0 - 255) hat einen anwenderdefinierten Wert,   welcher zum Sortieren von Alarmen oder "
     "Ereignissen, die ein Block   generiert, benutzt werden kann.  "
     "|fr|Le paramètre d'alarme (0 à 255) possède une valeur définie par l'utilisateur,   utilisée pour trier les "
     "alarmes ou les événements générés par un bloc.  "
     "|it|Il parametro di allarme (0 - 255) ha un valore stabilito dall'utente   che può essere usato per la "
     "disposizione di allarmi o eventi generati   da un blocco.  "
     "|es|El parámetro de alarma (0 255) posee un valor asignado por el usuario   que se puede emplear para "
     "clasificar alarmas o eventos generados   por un bloque. "},
    {ID_phys_target_mode, DD_TYPE_ENUMERATED, 1, flags({14}), true, CDDCommonVariant(8), "", 0, 5,
     "Target Mode  |de|Zielmodus  |fr|Mode cible  |it|Modo di destinazione  |es|Modo de destino",
     "Defines the target mode of the block.  |de|Einstellbarer Modus für den Block.  "
     "|fr|Mode pouvant être défini pour un bloc.  |it|Modo operativo per il blocco.  "
     "|es|Modos de destino: Modo ajustable para el bloque."},
    {ID_phys_actual_mode, DD_TYPE_ENUMERATED, 1, flags({9, 14}), false, CDDCommonVariant(8), "", 0, 5,
     "Actual Mode  |de|Aktueller Modus  |fr|Mode actuel  |it|Modo attuale  |es|Modo actual",
     "The actual mode attribute reflects the mode of operation it is able   to achieve. Comparison of the actual "
     "with the target indicates whether   the target was achieved. The actual mode is set by the block.  "
     "|de|Der aktuelle Modus zeigt an welcher Betriebsmodus erreicht werden   kann. Der Vergleich des aktuellen "
     "Modus mit dem Zielmodus zeigt ob   der Zielmodus erreicht wurde. Der aktuelle Modus wird durch den Block "
     "gesetzt.  "
     "|fr|Le mode actuel indique le mode de fonctionnement qui peut être réalisé.   La comparaison entre le mode "
     "actuel et le mode cible indique si le   mode cible a été atteint. Le mode actuel est activé par le bloc.  "
     "|it|Il modo attuale indica il modo operativo in corso. Il confronto tra   modo attuale e modo di destinazione "
     "indica se il modo di destinazione   è stato raggiunto. Il modo attuale viene impostato dal gruppo.  "
     "|es|El modo actual indica el modo de operación que se puede alcanzar.   La comparación del modo actual con el "
     "modo de destino indica si ha   sido alcanzado el modo de destino. El modo actual lo establece el bloque. "},
    {ID_phys_permitted_mode, DD_TYPE_BIT_ENUMERATED, 1, flags({14}), false, CDDCommonVariant(8), "", 0, 5,
     "Permitted Mode  |de|Erlaubter Modus  |fr|Mode autorisé  |it|Modo permesso  |es|Modo permitido",
     "The permitted mode attribute is the part of the mode parameter that   indicates what mode of operation is "
     "allowed for the block.  "
     "|de|Dieser Teil des Modusparameters zeigt an, welcher Modus für den Block   möglich ist.  "
     "|fr|Cette partie du paramètre de mode indique le mode possible pour le bloc.  "
     "|it|Questa parte del parametro indica il modo consentito per il gruppo.  "
     "|es|El atributo de modo permitido es la parte del parámetro que indica   cuál de los modos de servicio es "
     "compatible con el bloque. "},
    {ID_phys_normal_mode, DD_TYPE_ENUMERATED, 1, flags({14}), false, CDDCommonVariant(8), "", 0, 5,
     "Normal Mode  |de|Normalmodus  |fr|Mode normal  |it|Modo normale  |es|Modo normal",
     "To help an operator select the normal mode of operation from those   available, a normal mode attribute is "
     "provided in the mode parameter.   This attribute may be used by a human interface application to help   guide "
     "the operator in setting the operation mode of a block. The   normal mode is the desired operating mode of the "
     "block.  "
     "|de|Um dem Operator eine Hilfe bei der Auswahl des normalen Beriebsmodus   geben zu können, wird ein "
     "entsprechendes Attribut im Modus-Parameter   zur Verfügung gestellt. Der Normalmodus stellt den gewünschten "
     "Betriebsmodus dar.  "
     "|fr|Pour assister l'opérateur lors de la sélection du mode de fonctionnement   normal, l'attribut "
     "correspondant est fourni dans le paramètre de   mode. Le mode normal représente le mode de fonctionnement "
     "souhaité.  "
     "|it|Per supportare l'operatore nella scelta del modo operativo normale,   nel parametro di modo viene messo a "
     "disposizione un relativo attributo.   Il modo normale rappresenta il modo operativo desiderato.  "
     "|es|Para ayudar al operador a seleccionar el modo normal de operación,   en el parámetro de modos se "
     "suministra el atributo correspondiente.   El modo normal constituye el modo de operación deseado. "},
    {ID_phys_current_state_alarm_sum, DD_TYPE_BIT_ENUMERATED, 2, flags({9, 14}), false, CDDCommonVariant(0), "", 0, 2,
     "Current State Alarm Sum  |de|Aktueller Summenalarm  |fr|Etat actuel de l'alarme groupée  "
     "|it|Allarme cumulativo attuale  |es|Alarma agrupada actual",
     "The alarm sum of the current alarm state.  |de|Summenalarm für Alarmstatus AKTUELL.  "
     "|fr|Alarme groupée pour l'état d'alarme ACTUEL  |it|Allarme cumulativo per lo stato di allarme ATTUALE  "
     "|es|La alarma agrupada para el status de alarma ACTUAL."},
    {ID_phys_unacknowledged_state_alarm_sum, DD_TYPE_BIT_ENUMERATED, 2, flags({9, 14}), false, CDDCommonVariant(0), "", 0, 2,
     "Unacknowledged State Alarm Sum  |de|Unquittierter Summenalarm  |fr|Alarme groupée non acquittée  "
     "|it|Allarme cumulativo non confermato  |es|Alarma agrupada sin confirmar",
     "The alarm sum of the unacknowledged alarm state.  |de|Summenalarm für Alarmstatus UNQUITTIERT.  "
     "|fr|Alarme groupée pour l'état d'alarme NON ACQUITTE.  "
     "|it|Allarme cumulativo per stato di allarme NON CONFERMATO.  |es|Alarma agrupada para el status IGNORADO."},
    {ID_phys_unreported_state_alarm_sum, DD_TYPE_BIT_ENUMERATED, 2, flags({9, 14}), false, CDDCommonVariant(0), "", 0, 2,
     "Unreported State Alarm Sum  |de|Ungemeldeter Summenalarm  |fr|Alarme groupée non signalée  "
     "|it|Allarme cumulativo non segnalato  |es|Alarma agrupada no declarada",
     "The alarm sum of the unreported alarm state.  |de|Summenalarm für Alarmstatus UNGEMELDET.  "
     "|fr|Alarme groupée pour l'état d'alarme NON SIGNALE.  |it|Allarme cumulativo per stato di allarme NON SEGNALATO  "
     "|es|Alarma agrupada para el status de alarma NO DECLARADA."},
    {ID_phys_disabled_state_alarm_sum, DD_TYPE_BIT_ENUMERATED, 2, flags({9, 14}), false, CDDCommonVariant(0), "", 0, 2,
     "Disabled State Alarm Sum  |de|Deaktivierter Summenalarm  |fr|Alarme groupée désactivée  "
     "|it|Allarme cumulativo disattivato  |es|Alarma agrupada desactivada",
     "The alarm sum of the disabled alarm state.  |de|Summenalarm für Alarmstatus DEAKTIVIERT.  "
     "|fr|Somme d'alarme pour l'état d'alarme DESACTIVE  |it|Allarme cumulativo per stato di allarme DISATTIVATO.  "
     "|es|Alarma agrupada para el status de alarma DESACTIVADA."},
    {ID_phys_software_rev, DD_TYPE_ASCII, 16, flags({14}), false, CDDCommonVariant("1"), "", 0, 0,
     "Software Revision  |de|Software-Revision  |fr|Révision logiciel  |it|Versione software  |es|Revisión de software",
     "This revision corresponds to the software or firmware that is embedded   in the Field Device.  "},
    {ID_phys_hardware_rev, DD_TYPE_ASCII, 16, flags({14}), false, CDDCommonVariant("1"), "", 0, 0,
     "Hardware Revision  |de|Hardware-Revision  |fr|Révision matériel  |it|Versione hardware  |es|Revisión de hardware",
     "Revision that corresponds to the electronics hardware of the Field Device.  "},
    {ID_phys_device_man_id, DD_TYPE_ENUMERATED, 2, flags({14}), false, CDDCommonVariant(17), "", 253, 117,
     "Manufacturer  |de|Hersteller  |fr|Constructeur  |it|Costruttore  |es|Fabricante",
     "References a specific manufacturer, which is usually a company name,   "
     "that is responsible for the manufacture of this Field Device.  "},
    {ID_phys_device_id, DD_TYPE_ASCII, 16, flags({14}), false, CDDCommonVariant("TARVIX 47 PBUS"), "", 0, 0,
     "Product designation  |de|Produktname  |fr|Nom de l'appareil  |it|Nome prodotto  |es|Nombre del aparato",
     "References the type of Field Device, usually an advertised model   "
     "number, that is unique to a single manufacturer.  "},
    {ID_phys_device_ser_num, DD_TYPE_ASCII, 16, flags({14}), false, kNone, "", 0, 0,
     "Device Serial Num  |de|Geräte-Seriennummer  |fr|Numéro de série de l'appareil  "
     "|it|Numero di serie dell'apparecchio  |es|Número de serie del aparato",
     "Uniquely identifies the Field Device. Therefore, this variable cannot   be modified by the Host.  "},
    {ID_phys_diagnosis, DD_TYPE_BIT_ENUMERATED, 4, flags({9, 14}), false, CDDCommonVariant(0), "", 0, 18,
     "Diagnosis  |de|Diagnose  |fr|Diagnostic de l'appareil   |it|Stato del dispositivo  |es|Estado del aparato",
     "Detailed status information about the field device's operating condition.   Health of device (not process).  "},
    {ID_phys_diagnosis_mask, DD_TYPE_BIT_ENUMERATED, 4, flags({14}), false, kNone, "", kLowestLong, 17,
     "Diagnosis Mask   |de|Diagnosemaske  |fr|Masque de diagnostic  |it|Maschera di diagnostica  "
     "|es|Máscara de diagnóstico",
     "Diagnosis Mask: Definition of supported Diagnosis information bits.   0 = not supported, 1 = supported.  "},
    {ID_phys_diagnosis_extension, DD_TYPE_ASCII, 6, flags({9, 14}), false, kNone, "", 0, 0,
     "Diagnosis Extension  |de|Erweiterter Diagnose  |fr|Diagnostic étendu  |it|Ulteriori comunicazioni di errore  "
     "|es|Estado detallado del aparato",
     "additional manufacturer-specific information of the device, coded   "
     "bit-by-bit. More than one message possible at once.  "},
    {ID_phys_diagnosis_extension_mask, DD_TYPE_ASCII, 6, flags({14}), false, kNone, "", 0, 0,
     "Extended Diagnosis Mask  |de|Erweiterte Diagnosemaske  |fr|Masque de diagnostic étendu  "
     "|it|Maschera dettagliata di diagnostica   |es|Máscara detallada de diagnóstico",
     "Definition of supported Diagnosis extension bits.  "},
    {ID_phys_device_certification, DD_TYPE_ASCII, 32, flags({14}), false, CDDCommonVariant("CE,NE21, Exmarking see plate"), "", 0, 0,
     "Device Certification  |de|Zertifikation Gerät  |fr|Certification appareil  |it|Certificato apparecchio  "
     "|es|Certificación del aparato",
     "Certification of the device.  |de|Zertifikation des Gerätes.  |fr|Certification de l'appareil.  "
     "|it|Certificato dell'apparecchio  |es|Certificación del aparato."},
    {ID_phys_write_locking, DD_TYPE_ENUMERATED, 2, flags({14}), true, CDDCommonVariant(4808), "", 0, 2,
     "Write Locking  |de|Schreibverriegelung  |fr|Verrouillage de sécurité  |it|Chiusura di sicurezza  "
     "|es|Cierre de seguridad",
     "Storage location for a password used by the host software to check   if the device parameters are accessible.  "
     "|de|Speicherstelle für ein Paßwort zur Verwendung für den Host, dient   zur Überprüfung der Zugriffsrechte.  "
     "|fr|Emplacement de mémoire pour le mot de passe utilisé par le logiciel   hôte pour vérifier les droits "
     "d'accès.  "
     "|it|Luogo di memoria per una parola d'ordine per l'uso in un host, serve   per il controllo dei diritti di "
     "accesso.  "
     "|es|Posición de memoria para una contraseña destinada al host; sirve   para verificar los derechos de acceso. "},
    {ID_phys_factory_reset, DD_TYPE_INTEGER, 2, flags({14}), true, kNone, "%d", 0, 0,
     "Factory Reset  |de|Rücksetzen in Auslieferzustand  |fr|Remise à l'état de livraison  "
     "|it|Reset allo stato d fornitura  |es|Reposición al estado original de suministro",
     "Command for setting device for default value.  "},
    {ID_phys_descriptor, DD_TYPE_ASCII, 32, flags({14}), true, CDDCommonVariant(""), "", 0, 0,
     "Descriptor  |de|Beschreibung  |fr|Description  |it|Descrizione  |es|Descripción",
     "Text that is associated with the Field Device. This text can be used   "
     "by the user in any way. There is no specific recommended use.  "},
    {ID_phys_message, DD_TYPE_ASCII, 32, flags({14}), true, CDDCommonVariant(""), "", 0, 0,
     "Message  |de|Nachricht  |fr|Message  |it|Messaggio  |es|Mensaje",
     "Text that is associated with the Field Device. This text can be used   "
     "by the user in any way. There is no recommended use.  "},
    {ID_phys_install_date, DD_TYPE_ASCII, 16, flags({14}), true, CDDCommonVariant("19.04.2000"), "", 0, 0,
     "Installation Date  |de|Einbaudatum  |fr|Date d'installation  |it|Data di installazione  |es|Fecha de montaje",
     "Date, on which the device was installed.  |de|Datum, an dem das Gerät eingebaut wurde.  "
     "|fr|Date d'installation de l'appareil  |it|Data in cui l'apparecchio è stato installato.  "
     "|es|Fecha en que fue montado el aparato."},
    {ID_phys_ident_number, DD_TYPE_ENUMERATED, 1, flags({14}), true, CDDCommonVariant(1), "", 0, 2,
     "PROFIBUS Ident Number  |fr|Numéro d'indentification PROFIBUS  |it|Numero di identificazione PROFIBUS  "
     "|es|Nº de identificación PROFIBUS",
     "Each PROFIBUS-DP /EN50170/ device shall have an Ident_Number provided  "
     " by the PNO. There are profile specific Ident_Numbers. A device may   "
     "have a profile specific one and the manufacturer specific one. The   "
     "user is able to chose one of both using this parameters.  "},
    {ID_phys_hw_write_protection, DD_TYPE_ENUMERATED, 1, flags({14}), false, CDDCommonVariant(0), "", 0, 2,
     "HW Write Protection  |de|Hardware-Schreibschutz  |fr|Protection en écriture matérielle  "
     "|it|Protezione scrittura hardware  |es|Protección contra escritura del hardware",
     "Indicates the position of a hardware jumper which protects all writeable   parameters of the device.  "},
    {ID_phys_ident_number_LOCAL, DD_TYPE_ENUMERATED, 1, flags({12}), true, CDDCommonVariant(1), "", 0, 2,
     "PROFIBUS Ident Number  |fr|Numéro d'indentification PROFIBUS  |it|Numero di identificazione PROFIBUS  "
     "|es|Nº de identificación PROFIBUS",
     "Each PROFIBUS-DP /EN50170/ device shall have an Ident_Number provided  "
     " by the PNO. There are profile specific Ident_Numbers. A device may   "
     "have a profile specific one and the manufacturer specific one. The   "
     "user is able to chose one of both using this parameters."},
    {ID_phys_ident_number_DIAGNOSTIC, DD_TYPE_ENUMERATED, 1, flags({10}), true, CDDCommonVariant(1), "", 0, 2,
     "PROFIBUS Ident Number  |fr|Numéro d'indentification PROFIBUS  |it|Numero di identificazione PROFIBUS  "
     "|es|Nº de identificación PROFIBUS",
     "Each PROFIBUS-DP /EN50170/ device shall have an Ident_Number provided  "
     " by the PNO. There are profile specific Ident_Numbers. A device may   "
     "have a profile specific one and the manufacturer specific one. The   "
     "user is able to chose one of both using this parameters."},
    {ID_phys_software_rev_numeric, DD_TYPE_UNSIGNED, 2, flags({12}), false, CDDCommonVariant(0), "%u", 0, 0,
     "Software Revision  |de|Software-Revision  |fr|Révision logiciel  |it|Versione software  |es|Revisión de software",
     nullptr},
    {ID_phys_software_rev_000, DD_TYPE_UNSIGNED, 1, flags({14}), false, kNone, "%u", 0, 0,
     "Software Revision  |de|Software-Revision  |fr|Révision logiciel  |it|Versione software  |es|Revisión de software",
     nullptr},
    {ID_phys_software_rev_001, DD_TYPE_UNSIGNED, 1, flags({14}), false, kNone, "%u", 0, 0,
     "Software Revision  |de|Software-Revision  |fr|Révision logiciel  |it|Versione software  |es|Revisión de software",
     nullptr},
    {ID_phys_software_rev_002, DD_TYPE_UNSIGNED, 1, flags({14}), false, kNone, "%u", 0, 0,
     "Software Revision  |de|Software-Revision  |fr|Révision logiciel  |it|Versione software  |es|Revisión de software",
     nullptr},
    {ID_phys_software_rev_003, DD_TYPE_UNSIGNED, 1, flags({14}), false, kNone, "%u", 0, 0,
     "Software Revision  |de|Software-Revision  |fr|Révision logiciel  |it|Versione software  |es|Revisión de software",
     nullptr},
    {ID_phys_software_rev_004, DD_TYPE_UNSIGNED, 1, flags({14}), false, kNone, "%u", 0, 0,
     "Software Revision  |de|Software-Revision  |fr|Révision logiciel  |it|Versione software  |es|Revisión de software",
     nullptr},
    {ID_phys_software_rev_005, DD_TYPE_UNSIGNED, 1, flags({14}), false, kNone, "%u", 0, 0,
     "Software Revision  |de|Software-Revision  |fr|Révision logiciel  |it|Versione software  |es|Revisión de software",
     nullptr},
    {ID_phys_software_rev_rest, DD_TYPE_ASCII, 10, flags({14}), false, kNone, "", 0, 0,
     "Software Revision  |de|Software-Revision  |fr|Révision logiciel  |it|Versione software  |es|Revisión de software",
     nullptr},
    {ID_phys_software_rev_integer, DD_TYPE_INTEGER, 4, flags({12}), false, kNone, "%d", 0, 0,
     "",
     nullptr},
};

// The help's translations follow its default text, each after two blanks, in this order.
void expectTranslatedHelp(const std::string& help) {
    // The search start moves past each tag found, so the four tags must appear in the listed
    // order. For example, a help with "|fr|" before "|de|" fails at "|fr|", because that search
    // starts after "|de|".
    size_t from = 0;
    // Each tag includes the two blanks before it, so a language part glued to the text in front of
    // it is not counted.
    for (const char* tag : {"  |de|", "  |fr|", "  |it|", "  |es|"}) {
        const size_t at = help.find(tag, from);
        // ASSERT_NE in this void helper only returns from the helper; the calling test goes on
        // with its remaining checks for the same row.
        ASSERT_NE(at, std::string::npos) << tag;
        // Moving one past the match, not past the whole tag, is enough: the next tag has to start
        // later and can never overlap this one.
        from = at + 1;
    }
}

// For every row, a freshly built variable is given a help by the host and then requested. The test
// then compares type, size, class, handling, default, formats, scaling, ranges, enumerations,
// label, help and unit with the row. Finally it checks that nothing was asked of the host.
TEST_F(ProfileTest, ProfileVariablesDeclareTheirAttributes) {
    for (const VariableCase& c : kVariables) {
        // The id is shown with every failure inside the loop, because the rows are not otherwise
        // told apart in the output.
        SCOPED_TRACE(c.id);
        // Each row builds its own object, so a help put by one row cannot leak into the next.
        std::unique_ptr<CDDObject> object = fresh(c.id);
        ASSERT_NE(object, nullptr);
        // The host's help is put before the request. This shows whether the variable keeps it
        // (rows with a null help) or replaces it with its own text.
        object->putHelp(CStrPP("host's own help"));
        // The object is moved into the request. From here only the returned variable is used, and
        // a null result means the request did not produce a CDDVariable.
        auto v = request<CDDVariable>(std::move(object));
        ASSERT_NE(v, nullptr);
        // Every later check goes through the type info, so a missing one stops the row here rather
        // than crashing on the dereference below.
        ASSERT_NE(v->typeInfo(), nullptr);
        const CDDType& type = *v->typeInfo();

        EXPECT_EQ(type.getType(), c.type);
        EXPECT_EQ(type.getSize(), c.size);
        EXPECT_EQ(v->classFlags().getMask(), c.classFlags);
        // Every row expects read handling, whatever its write handling is.
        EXPECT_TRUE(v->getHandling(DD_HANDLING_READ));
        EXPECT_EQ(v->getHandling(DD_HANDLING_WRITE), c.writable);

        // hasDefaultValue must agree with the row. For example, ID_phys_blk_reserve uses kNone and
        // must report no default, while ID_phys_st_rev must report its 0.
        EXPECT_EQ(type.hasDefaultValue(), !c.defaultValue.isEmpty());
        if (!c.defaultValue.isEmpty()) {
            // The kind is compared separately from the value, so a default of another kind that
            // still compares equal, such as a number where a text is expected, fails the row.
            EXPECT_EQ(type.getDefaultValue().getKind(), c.defaultValue.getKind());
            // describe() prints the default the type actually holds, so a mismatch shows its value
            // in the failure.
            EXPECT_TRUE(type.getDefaultValue() == c.defaultValue) << type.getDefaultValue().describe();
        }
        // The display and edit formats must both equal the row's single format. For example, the
        // unsigned rows expect "%u", the integer rows "%d", and the ASCII and enumerated rows an
        // empty string.
        EXPECT_EQ(type.getDisplayFormat().str(), c.format);
        EXPECT_EQ(type.getEditFormat().str(), c.format);
        // No variable here scales its value, and none declares a range, so the highest range
        // number stays at -1 with an empty range list.
        EXPECT_EQ(type.getScalingFactor(), 1.0);
        EXPECT_EQ(type.getMaxRangeNo(), -1);
        EXPECT_TRUE(type.getRanges().empty());
        // Bit enumerations keep their entries and highest index apart from plain enumerations, so
        // this flag picks the side to compare.
        const bool bits = c.type == DD_TYPE_BIT_ENUMERATED;
        // The expected maximum is compared with whichever getter matches the type. For example,
        // ID_phys_blk_profile expects 16514, which is 0x4082, the last of the four values listed
        // in BlockHeaderEnumerations.
        EXPECT_EQ(bits ? type.getMaxBitEnumIndex() : type.getMaxEnumIndex(), c.maxIndex);
        // For example, ID_phys_device_man_id expects 117 enumerators and no bit enumerators, and
        // ID_phys_diagnosis expects 18 bit enumerators and no enumerators.
        EXPECT_EQ(type.enumerators().size() + type.bitEnumerators().size(), c.entries);
        EXPECT_EQ(bits ? type.bitEnumerators().size() : type.enumerators().size(), c.entries);

        // The label must match exactly, including the double blank before each "|xx|" tag and any
        // trailing blank in the row.
        EXPECT_EQ(v->getLabel().str(), c.label);
        if (c.help == nullptr) {
            EXPECT_EQ(v->getHelp().str(), "host's own help");
        } else if (std::string(c.help).find("|de|") != std::string::npos) {
            EXPECT_EQ(v->getHelp().str(), c.help);
        } else {
            // Otherwise the row holds only the default text. The variable's help must start with
            // it, followed directly by the German tag; the translations after that are not
            // compared.
            std::string start = c.help;
            // The default text is padded to end with two blanks, because the translations always
            // follow after two blanks. For example, the ident number copies' help ends in
            // "parameters." and gets "  " appended, while the parent class help already ends in
            // two blanks and stays as it is. The size check keeps compare() from being called on a
            // string shorter than two characters.
            if (start.size() < 2 || start.compare(start.size() - 2, 2, "  ") != 0) start += "  ";
            // The four added characters are the length of "|de|". For example, a 50-character
            // default text gives a 54-character prefix to compare with start + "|de|".
            EXPECT_EQ(v->getHelp().str().substr(0, start.size() + 4), start + "|de|");
        }
        // Every help the variable puts itself must carry all four translations in order. The
        // host's own help is skipped, because it has no tags.
        if (c.help != nullptr) expectTranslatedHelp(v->getHelp().str());
        // No variable in the table has a constant unit, including the numeric ones.
        EXPECT_FALSE(v->hasConstantUnit());
    }
    // Building the variables and reading their attributes must not have made a single host call.
    EXPECT_TRUE(host.calls().empty());
}

// Only the three ident number variables have pre-edit and post-edit actions, each a single
// reference to the remember method. Only ID_phys_software_rev has a post-read action, its
// conversion to an integer. Every other action list of every row is null.
TEST_F(ProfileTest, OnlyTheIdentNumberAndTheSoftwareRevisionHaveActions) {
    for (const VariableCase& c : kVariables) {
        SCOPED_TRACE(c.id);
        // Only the id of each row is used here; the attributes themselves are covered by the test
        // above.
        auto v = variable(c.id);
        ASSERT_NE(v, nullptr);
        // The ident number and its local and diagnostic copies are checked together, because they
        // must carry the same edit actions.
        const bool ident = c.id == ID_phys_ident_number || c.id == ID_phys_ident_number_LOCAL ||
                           c.id == ID_phys_ident_number_DIAGNOSTIC;
        // The same rules apply to both lists, so they are walked in one loop; a null pointer means
        // no actions at all.
        for (const CDDDefinitionList* list : {v->getPreEditActions(), v->getPostEditActions()}) {
            if (!ident) {
                EXPECT_EQ(list, nullptr);
                continue;
            }
            // The ident lists must exist and hold exactly one entry each; the ASSERTs stop before
            // at(0) could be read on a missing or empty list.
            ASSERT_NE(list, nullptr);
            ASSERT_EQ(list->size(), 1);
            // The entry is checked by both its ID and its name, so an entry that pointed at
            // another definition with the same name would fail.
            EXPECT_EQ(list->at(0).definition.getID(), ID_method_phys_ident_number_remember);
            EXPECT_EQ(list->at(0).definition.name().str(), "method_phys_ident_number_remember");
            // Both numbers of the entry are expected to be -1 for every action named in this
            // table.
            EXPECT_EQ(list->at(0).first, -1);
            EXPECT_EQ(list->at(0).second, -1);
        }
        const CDDDefinitionList* postRead = v->getPostReadActions();
        // Among the software revision rows, only the ASCII ID_phys_software_rev has the post-read
        // conversion; its numeric, split and integer forms must have none.
        if (c.id == ID_phys_software_rev) {
            ASSERT_NE(postRead, nullptr);
            ASSERT_EQ(postRead->size(), 1);
            EXPECT_EQ(postRead->at(0).definition.getID(), ID_convertphys_software_rev2integer);
            EXPECT_EQ(postRead->at(0).first, -1);
            EXPECT_EQ(postRead->at(0).second, -1);
        } else {
            EXPECT_EQ(postRead, nullptr);
        }
        // No row has a pre-read, pre-write or post-write action, the ident number included.
        EXPECT_EQ(v->getPreReadActions(), nullptr);
        EXPECT_EQ(v->getPreWriteActions(), nullptr);
        EXPECT_EQ(v->getPostWriteActions(), nullptr);
    }
}

// The host is given channel modes and an ident number value before two requests per row that
// differ only in their second argument. The enumerations, bit masks and help must not change
// between the requests, and the host must not be asked for any of its values.
TEST_F(ProfileTest, AttributesDoNotDependOnTheRequest) {
    // Both channels are given mode 1, so any attribute that read the modes would see a value here
    // rather than nothing.
    setModes(1, 1);
    // The ident number is set to 0 on the host; a help or an enumeration built from it would
    // reveal itself through a host call or a difference.
    host.setValue(ID_phys_ident_number, CDDCommonVariant(0));
    for (const VariableCase& c : kVariables) {
        auto once = variable(c.id, 3);
        auto again = variable(c.id, 4);
        ASSERT_NE(once, nullptr);
        ASSERT_NE(again, nullptr);
        // enumValues and bitMasks compare the value lists in their order, so a reordered set also
        // counts as a difference.
        EXPECT_EQ(enumValues(*once), enumValues(*again)) << c.id;
        EXPECT_EQ(bitMasks(*once), bitMasks(*again)) << c.id;
        EXPECT_EQ(once->getHelp().str(), again->getHelp().str()) << c.id;
    }
    // Setting values on the host is expected to leave its call list empty, and so must all the
    // requests in the loop.
    EXPECT_TRUE(host.calls().empty());
}

// ---------------------------------------------------------------------------
// Enumerations.

TEST_F(ProfileTest, BlockHeaderEnumerations) {
    // The profile enumeration has four values, listed in the order below and compared as exactly
    // that list.
    auto profile = variable(ID_phys_blk_profile);
    ASSERT_NE(profile, nullptr);
    // The values are written in hexadecimal as the enumeration holds them; the highest, 0x4082, is
    // the 16514 expected as the maximum index in the table.
    EXPECT_EQ(enumValues(*profile), (std::vector<int32_t>{0x4001, 0x4002, 0x4081, 0x4082}));
    // No German text; "ClassA" without a blank in Italian.
    EXPECT_EQ(describe(*profile, 0x4081),
              "PROFIBUS PA, Simple Class A  |fr|PROFIBUS PA, Simple Classe A  |it|PROFIBUS PA, Simple ClassA  "
              "|es|PROFIBUS PA, Simple Class A");

    // The profile revision lists ten consecutive values from 602 to 611, then 768, which is also
    // the variable's default in the table.
    auto revision = variable(ID_phys_blk_profile_rev);
    ASSERT_NE(revision, nullptr);
    EXPECT_EQ(enumValues(*revision), (std::vector<int32_t>{602, 603, 604, 605, 606, 607, 608, 609, 610, 611, 768}));
    // The endpoints of the consecutive run and the last value are checked; the values in between
    // are covered only by enumValues.
    EXPECT_EQ(describe(*revision, 602), "2.90");
    EXPECT_EQ(describe(*revision, 611), "2.99");
    EXPECT_EQ(describe(*revision, 768), "3.0");

    // Each of these block header enumerations has exactly one value. Its text is checked here with
    // all five language parts.
    auto objectKind = variable(ID_phys_blk_object);
    auto parent = variable(ID_phys_blk_parent_class);
    auto blockClass = variable(ID_phys_blk_class);
    ASSERT_TRUE(objectKind && parent && blockClass);
    EXPECT_EQ(describe(*objectKind, 1),
              "Physical Block  |de|Physical Block  |fr|Bloc physique  |it|Blocco fisico  |es|Bloque físico");
    EXPECT_EQ(describe(*parent, 1),
              "Transmitter  |de|Meßumformer  |fr|Transmetteur  |it|Trasduttore di misura  |es|Transductor de medida");
    EXPECT_EQ(describe(*blockClass, 250),
              "Not used  |de|Nicht verwendet  |fr|Non utilisé  |it|Non utilizzato  |es|No utilizado");
}

// The mode values in the order every mode enumeration lists them; the permitted mode's bit masks
// must be this same list.
const std::vector<int32_t> kModeValues = {2, 8, 16, 32, 128};

// Target, actual and normal modes share one set of five enumerators. The permitted mode offers the
// same five as bit enumerators, with the same descriptions in the same order and no help.
TEST_F(ProfileTest, ModesOfferTheFiveProfileModes) {
    for (int32_t id : {ID_phys_target_mode, ID_phys_actual_mode, ID_phys_normal_mode}) {
        auto v = variable(id);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(enumValues(*v), kModeValues) << id;
        // The texts are exact, including the trailing blank after the last language of the first
        // mode.
        EXPECT_EQ(describe(*v, 2),
                  "Remote Cascade (RCAS)  |de|Fernkaskade  |fr|Cascade déportée  |it|Cascata remota  "
                  "|es|Cascada remota ");
        // AUTO and MAN carry no language tags at all, unlike the other three modes.
        EXPECT_EQ(describe(*v, 8), "AUTO");
        EXPECT_EQ(describe(*v, 16), "MAN");
        EXPECT_EQ(describe(*v, 32),
                  "Local Override (LO)  |de|Lokale Überlagerung  |fr|Commande de hevauchement locale prioritaire  "
                  "|it|Comando locale (il comando locale ha priorità sul comando automatico)  |es|Superposición local");
        EXPECT_EQ(describe(*v, 128),
                  "Out of Service (O/S)  |de|Außer Betrieb  |fr|Hors service  |it|Fuori servizio  |es|Fuera de servicio");
    }

    // The target mode serves as the reference for comparing the permitted mode's bit descriptions
    // position by position.
    auto target = variable(ID_phys_target_mode);
    auto permitted = variable(ID_phys_permitted_mode);
    ASSERT_TRUE(target && permitted);
    EXPECT_EQ(bitMasks(*permitted), kModeValues);
    const CDDBitEnumeratorSet& bits = permitted->typeInfo()->bitEnumerators();
    for (int32_t i = 0; i < bits.size(); ++i) {
        EXPECT_EQ(bits.at(i).getDescription().str(), target->typeInfo()->enumerators().at(i).getDescription().str());
        // The mode bits carry no help of their own, in any language.
        EXPECT_EQ(bits.at(i).getHelp().str(), "");
    }
}

// All four alarm sums share two bit enumerators: one with mask 0 and one with mask 0x8000. Each
// has the same exact description texts.
TEST_F(ProfileTest, AlarmSumsOfferNoAlarmAndParameterModification) {
    for (int32_t id : {ID_phys_current_state_alarm_sum, ID_phys_unacknowledged_state_alarm_sum,
                       ID_phys_unreported_state_alarm_sum, ID_phys_disabled_state_alarm_sum}) {
        auto v = variable(id);
        ASSERT_NE(v, nullptr);
        // The first bit enumerator has mask 0, so it stands for the state with no bit set.
        EXPECT_EQ(bitMasks(*v), (std::vector<int32_t>{0, 0x8000})) << id;
        const CDDBitEnumeratorSet& bits = v->typeInfo()->bitEnumerators();
        // Index 0 and index 1 follow the order of the masks above, so the texts are paired with 0
        // and 0x8000 respectively.
        EXPECT_EQ(bits.at(0).getDescription().str(),
                  "No Alarm  |de|Kein Alarm  |fr|Pas d'alarme  |it|Nessun allarme  |es|No alarma");
        EXPECT_EQ(bits.at(1).getDescription().str(),
                  "Parameter modification  |de|Parametersatz-Änderung  |fr|Modification du jeu de paramètres  "
                  "|it|Modifica set di parametri  |es|Modificación de los parámetros");
    }
}

// For one of each kind of bit enumeration (modes, alarm sum, diagnosis, diagnosis mask), every bit
// enumerator names no method: ID 0 and an empty name.
TEST_F(ProfileTest, BitEnumeratorsNameNoMethod) {
    for (int32_t id : {ID_phys_permitted_mode, ID_phys_current_state_alarm_sum, ID_phys_diagnosis,
                       ID_phys_diagnosis_mask}) {
        auto v = variable(id);
        ASSERT_NE(v, nullptr);
        const CDDBitEnumeratorSet& bits = v->typeInfo()->bitEnumerators();
        // The set must not be empty, or the loop below would pass without checking anything.
        ASSERT_GT(bits.size(), 0);
        for (int32_t i = 0; i < bits.size(); ++i) {
            // Both the ID and the name are checked, since either alone could be left over from
            // another reference.
            EXPECT_EQ(bits.at(i).getMethod().getID(), 0) << id;
            EXPECT_EQ(bits.at(i).getMethod().name().str(), "") << id;
        }
    }
}

// The manufacturer table has the codes 1 to 113 in sequence, then 250 to 253, which makes the 117
// entries with highest index 253 expected in kVariables. Only those four high codes carry language
// tags, and no entry has a help.
TEST_F(ProfileTest, ManufacturerTableHas117Codes) {
    auto v = variable(ID_phys_device_man_id);
    ASSERT_NE(v, nullptr);
    // std::iota fills the 113 slots with 1, 2, …, 113. Adding the four high codes makes 117 values
    // in the order the enumeration must list them.
    std::vector<int32_t> expected(113);
    std::iota(expected.begin(), expected.end(), 1);
    for (int32_t code : {250, 251, 252, 253}) expected.push_back(code);
    EXPECT_EQ(enumValues(*v), expected);

    // Only the codes whose texts are to be checked exactly are listed; the remaining codes are
    // checked only by value.
    const std::map<int32_t, std::string> irregular = {
        {1, "Acromag"},
        {5, "Elsag Bailey"},
        {17, "Korvath"},
        {18, "Elsag Bailey"},
        {22, "Elsag Bailey"},
        {63, "FOXBORO ECKARDT"},
        {93, "PEPPERL+FUCHS"},
        {99, "MTS Systems Corp., Sensors NA & GmbH"},
        {105, "rittmeyer instrumentation"},
        {108, "Bopp&Reuther Heinrichs"},
        {113, "Apparatebau Hundsbach"},
        {250, "Not used  |de|Nicht verwendet  |fr|Non utilisé  |it|Non utilizzato  |es|No utilizado"},
        {251, "None  |de|Kein  |fr|Aucun  |it|Non previsto  |es|Sin"},
        {252, "Unknown  |de|Unbekannt  |fr|Inconnu  |it|Sconosciuto  |es|Desconocido"},
        {253, "Special  |de|Sonder  |fr|Spécial  |it|Speciale  |es|Especial"},
    };
    // Each listed code must be described by exactly its text, with the code shown on failure.
    for (const auto& [code, text] : irregular) EXPECT_EQ(describe(*v, code), text) << code;

    // Every enumerator is walked by position, not by code, so each of the 117 entries is checked.
    const CDDEnumeratorSet& set = v->typeInfo()->enumerators();
    for (int32_t i = 0; i < set.size(); ++i) {
        // No manufacturer enumerator has a help, in any language.
        EXPECT_EQ(set.at(i).getHelp().str(), "");
        // Only the four special codes carry language tags.
        const bool tagged = set.at(i).getDescription().str().find('|') != std::string::npos;
        // A '|' anywhere in the description counts as a language tag. Codes from 250 up must have
        // one and all lower codes must not, so a lower code whose name contained '|' would fail
        // here.
        EXPECT_EQ(tagged, set.at(i).getValue() >= 250) << set.at(i).getValue();
    }
}

// The diagnosis bits: the top byte from its lowest bit, the second byte, then bit 7.
const std::vector<int32_t> kDiagnosisMasks = {
    0x01000000, 0x02000000, 0x04000000, 0x08000000, 0x10000000, 0x20000000, 0x40000000, kLowestLong,
    0x00010000, 0x00020000, 0x00040000, 0x00080000, 0x00100000, 0x00200000, 0x00400000, 0x00800000,
    0x00000080};

TEST_F(ProfileTest, DiagnosisAndItsMaskShareTheDiagnosisBits) {
    auto diagnosis = variable(ID_phys_diagnosis);
    auto mask = variable(ID_phys_diagnosis_mask);
    ASSERT_TRUE(diagnosis && mask);
    // The diagnosis list is the mask list with 0 put in front. This gives the 18 entries of
    // ID_phys_diagnosis against the 17 of its mask in kVariables.
    std::vector<int32_t> withStatusOk = {0};
    withStatusOk.insert(withStatusOk.end(), kDiagnosisMasks.begin(), kDiagnosisMasks.end());
    EXPECT_EQ(bitMasks(*diagnosis), withStatusOk);
    EXPECT_EQ(bitMasks(*mask), kDiagnosisMasks);

    const CDDBitEnumeratorSet& own = diagnosis->typeInfo()->bitEnumerators();
    const CDDBitEnumeratorSet& masked = mask->typeInfo()->bitEnumerators();
    // The extra mask-0 entry of the diagnosis carries its own text; the mask has no such entry.
    EXPECT_EQ(own.at(0).getDescription().str(), "Status OK  |de|Zustand OK  |fr|Etat OK  |it|Stato OK.  |es|Estado OK");
    // Diagnosis entry i + 1 is compared with mask entry i, skipping the leading entry. For
    // example, diagnosis row 1 (mask 0x01000000) must equal mask row 0.
    for (int32_t i = 0; i < masked.size(); ++i) {
        EXPECT_EQ(own.at(i + 1).getDescription().str(), masked.at(i).getDescription().str());
        EXPECT_EQ(own.at(i + 1).getHelp().str(), masked.at(i).getHelp().str());
    }

    // Row by row: the irregular texts and the five rows with a help of their own.
    const auto row = [&](int32_t index) -> const CDDBitEnumerator& { return masked.at(index); };
    // Row 1 of the mask is its second entry, mask 0x02000000. Its Italian part ends with three
    // blanks, which the exact comparison keeps.
    EXPECT_EQ(row(1).getDescription().str(),
              "Hardware failure mechanics.  |de|Hardware-Fehler Mechanik.  |fr|Erreur du matériel, mécanique  "
              "|it|Errore meccanica hardware.   |es|Error mecánica del hardware.");
    // Row 7 is the entry with mask kLowestLong. Its description ends with a blank, while its help
    // at row 7 below has none.
    EXPECT_EQ(row(7).getDescription().str(),
              "Selfcalibration failed.  |de|Selbstabgleich fehlerhaft.  |fr|Autocalibrage erroné  "
              "|it|Autocompensazione errata.  |es|Error en la autocompensación. ");
    // Row 16 is the last entry, mask 0x00000080, the bit that follows the two full bytes in
    // kDiagnosisMasks.
    EXPECT_EQ(row(16).getDescription().str(),
              "More information available.  |de|Weitere Informationen verfügbar.  "
              "|fr|Informations supplémentaires disponibles  |it|Ulteriori informazioni disponibili.  "
              "|es|Más información disponible.");
    // The rows, by mask index, that have a help of their own. Several begin with two blanks and a
    // tag, so their default text is empty and only later languages follow. Row 15 holds a full
    // five-language help.
    const std::map<int32_t, std::string> helps = {
        {5, "  |es|Error de medición. "},
        {7, "  |it|Autocompensazione errata.  |es|Error en la autocompensación."},
        {10, "  |es|Configuración no válida. "},
        {11, "  |es|Ejecutado reinicio (arranque en caliente)"},
        {15, "Ident Number Violation: Message during cyclical operation, if the   ident number is changed "
             "acyclicly.  |de|Identnummer Verletzung: Meldung beim zyklischen Betrieb, wenn die   Identnummer "
             "azyklisch geändert wurde.  |fr|Violation du numéro d'identification : message en fonctionnement   "
             "cyclique  si le numéro d'identification acyclique a été modifié.   |it|Violazione del numero ID: "
             "segnalazione con funzionamento ciclico,   se il numero ID è stato modificato con un comando "
             "aciclico.  |es|Violación del n° de identificación: Mensaje que aparece en funcionamiento   cíclico "
             "cuando el n° de identificación cambia acíclicamente."},
    };
    // Every row not listed in the map must have an empty help. A help added to any other row, or
    // one missing from a listed row, fails with the row index shown.
    for (int32_t i = 0; i < masked.size(); ++i) {
        auto found = helps.find(i);
        EXPECT_EQ(masked.at(i).getHelp().str(), found != helps.end() ? found->second : "") << i;
    }
}

// Write locking and the hardware jumper share the "On" and "Off" texts but not their values.
// Locking uses 4808 for off (its default in the table) and 0 for on. The jumper uses 1 for on and
// 0 for off, each listed in this order.
TEST_F(ProfileTest, OnAndOffDifferBetweenLockingAndJumper) {
    const std::string off = "Off  |de|Aus  |fr|Désactiver  |it|Disattivato  |es|Off";
    // The "On" text has no Spanish part, and both variables must use it exactly like that.
    const std::string on = "On  |de|Ein  |fr|Activé  |it|Attivato";
    auto locking = variable(ID_phys_write_locking);
    auto jumper = variable(ID_phys_hw_write_protection);
    ASSERT_TRUE(locking && jumper);
    // The values are compared in their listed order, so locking must offer 4808 before 0 and the
    // jumper 1 before 0.
    EXPECT_EQ(enumValues(*locking), (std::vector<int32_t>{4808, 0}));
    EXPECT_EQ(describe(*locking, 4808), off);
    EXPECT_EQ(describe(*locking, 0), on);
    EXPECT_EQ(enumValues(*jumper), (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(describe(*jumper, 1), on);
    EXPECT_EQ(describe(*jumper, 0), off);
}

// The ident number offers 0 and 1 with the texts below. Its local and diagnostic copies, which
// differ from it only in their class flags, must show the same label, help and descriptions.
TEST_F(ProfileTest, IdentNumberAndItsCopiesLookAlike) {
    auto ident = variable(ID_phys_ident_number);
    ASSERT_NE(ident, nullptr);
    // 0 is the profile-specific choice and 1 the manufacturer-specific choice; 1 is also the
    // default of all three variables in the table.
    EXPECT_EQ(enumValues(*ident), (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(describe(*ident, 0),
              "Profile specific  |de|Profil-spezifisch  |fr|Spécifique au profil  |it|Specifico del profilo  "
              "|es|Específico del perfil");
    EXPECT_EQ(describe(*ident, 1),
              "Manufacturer specific  |de|Hersteller-spezifisch  |fr|Spécifique au constructeur  "
              "|it|Specifico del costruttore  |es|Específico del fabricante");
    // The copies are compared with the original rather than with literals, so a change to the
    // original's texts must be made in the copies as well.
    for (int32_t id : {ID_phys_ident_number_LOCAL, ID_phys_ident_number_DIAGNOSTIC}) {
        auto copy = variable(id);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->getLabel().str(), ident->getLabel().str());
        EXPECT_EQ(copy->getHelp().str(), ident->getHelp().str());
        EXPECT_EQ(describe(*copy, 0), describe(*ident, 0));
        EXPECT_EQ(describe(*copy, 1), describe(*ident, 1));
    }
}

// Removing the first "specific " from the descriptor's help must give the message's help exactly.
// If the word were absent, find would return npos and erase would throw std::out_of_range, failing
// the test.
TEST_F(ProfileTest, DescriptorAndMessageDifferOnlyInOneWord) {
    auto descriptor = variable(ID_phys_descriptor);
    auto message = variable(ID_phys_message);
    ASSERT_TRUE(descriptor && message);
    std::string help = descriptor->getHelp().str();
    const std::string word = "specific ";
    // Only the first occurrence is removed; erase takes the word's length, so the blank after it
    // goes too and the text joins without a double blank.
    help.erase(help.find(word), word.size());
    EXPECT_EQ(help, message->getHelp().str());
}

}  // namespace
}  // namespace profile_test
