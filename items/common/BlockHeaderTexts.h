// Labels, helps and enumerator texts of the block header and the standard
// parameters after it, word for word the same in every block that has the
// parameter. Where a kind of block words a text its own way, the name begins
// with that kind; texts of one block alone stay with that block.
#pragma once

// Block header.
inline constexpr const char* kBlockReserveLabel =
    "Reserved Profile Parameter  |de|Reservierter Profilparameter  |fr|Paramètre de profil réservé  "
    "|it|Parametro di profilo riservato  |es|Parámetro de perfil reservado";
// Help for the reserved profile parameter, paired with kBlockReserveLabel. The English text comes
// first with no marker, then German, French, Italian and Spanish, each after its |code| marker.
// Being inline constexpr, each constant is one definition shared by every file that includes this
// header.
inline constexpr const char* kBlockReserveHelp =
    "Parameter is reserved and contains no relevant data.  "
    "|de|Parameter ist reserviert und enthält keine relevanten Daten.  "
    "|fr|Le paramètre est réservé et ne contient pas de données importantes.  "
    "|it|Questo parametro è riservato e non contiene dati di rilievo  "
    "|es|El parámetro está reservado y no contiene datos relevantes.";
// Label of the block object parameter: one short noun phrase in each of the five languages, held
// in a single literal.
inline constexpr const char* kBlockObjectLabel =
    "Block Object  |de|Blockobjekt  |fr|Objet bloc  |it|Oggetto blocco  |es|Objeto bloque";
// The two literals are joined at compile time with nothing added between them. That is why the
// first piece ends with the two spaces that lead into the |it| marker, and any new split has to
// keep those spaces on the earlier piece.
inline constexpr const char* kBlockObjectHelp =
    "Type of related block.  |de|Typ des entsprechenden Blocks.  |fr|Type du bloc correspondant.  "
    "|it|Tipo del relativo blocco.  |es|Tipo del respectivo bloque";
// Label of the parent-class parameter. Its help is not kept here as a shared text; it comes from
// the function-block or transducer-block variant below.
inline constexpr const char* kBlockParentClassLabel =
    "Parent Class  |de|Hauptklasse  |fr|Catégorie principale  |it|Classe principale  |es|Clase principal";
// Class label with no kind prefix, so one label serves every kind of block. The help comes from
// kFunctionBlockClassHelp or kTransducerBlockClassHelp.
inline constexpr const char* kBlockClassLabel = "Class  |de|Klasse  |fr|Catégorie  |it|Classe  |es|Clase";

// The function blocks' parent-class and class helps; the totalizers keep the
// analog input's examples.
inline constexpr const char* kFunctionBlockParentClassHelp =
    "Parent Class: Defines the function block parent class (Input, Output,   Control etc.).  "
    "|de|Hauptklasse: Bestimmt die Hauptklasse des Function Block (Eingang,   Ausgang, Steuerung usw.).  "
    "|fr|Catégorie principale : définit la catégorie principale du bloc de   fonctions (entrée, sortie, élément de "
    "réglage, etc.).  "
    "|it|Classe principale: determina la classe principale del blocco funzionale   (ingresso, uscita, elemento di "
    "posizionamento etc)  "
    "|es|Clase principal: define la clase principal del bloque de función   (entrada, salida, control, etc.)";
// Class help for function blocks. Its examples in parentheses, analog and discrete input, sit one
// level below the parent classes (input, output, control) named in kFunctionBlockParentClassHelp.
inline constexpr const char* kFunctionBlockClassHelp =
    "Class: Defines the function block class (Analog Input, Discrete Input etc.).  "
    "|de|Klasse: Bestimmt die Klasse des Function Block (Analogeingang, Diskreter   Eingang usw.).  "
    "|fr|Catégorie : définit la catégorie principale du bloc de fonctions   (entrée analogique, entrée TOR, etc.)  "
    "|it|Classe: determina la funzione del blocco funzionale (ingresso analogico,   ingresso digitale etc.)  "
    "|es|Clase: Define la clase del bloque de función (entrada analógica,   entrada digital, etc.).";

// The transducer blocks' parent-class and class helps.
inline constexpr const char* kTransducerBlockParentClassHelp =
    "Parent Class: Defines the transducer block parent class (Pressure,   Temperature, Flow etc.).  "
    "|de|Hauptklasse: Bestimmt die Hauptklasse des Transducer Block (Druck, Temperatur, "
    "Durchfluß usw.).  "
    "|fr|Catégorie principale : définit la catégorie principale du bloc transducteur (pression, "
    "température, débit, etc.).  "
    "|it|Classe principale: determina la classe principale del blocco trasduttore (pressione, "
    "temperatura, portata etc.)  "
    "|es|Clase principal: define la clase principal del bloque transductor (presión, temperatura, "
    "caudal, etc.)";
// Transducer counterpart of kFunctionBlockClassHelp. Its examples are the kinds of pressure
// (differential, absolute, gauge), which fit Pressure, the first parent class named in
// kTransducerBlockParentClassHelp.
inline constexpr const char* kTransducerBlockClassHelp =
    "Class: Defines the transducer block class (Differential, Absolute, Gage).  "
    "|de|Klasse: Bestimmt die Klasse des Transducer Block (Differenzdruck, Absolutdruck, Überdruck).  "
    "|fr|Catégorie : définit la catégorie du bloc transducteur (pression différentielle, pression "
    "absolue, pression).  "
    "|it|Classe: determina la classe del blocco trasduttore (pressione differenziale, pressione "
    "assoluta, pressione).  "
    "|es|Clase: define la clase del bloque transductor (presión diferencial, presión absoluta, "
    "sobrepresión).";

// Label of the DD reference parameter, whose parts kBlockDdReferenceHelp spells out.
inline constexpr const char* kBlockDdReferenceLabel =
    "DD Reference  |de|DD-Referenz  |fr|Référence DD  |it|Referenza DD  |es|Referencia DD";
// Help that lists the four parts of the DD reference: manufacturer code, device type, device
// revision and the revision of the device description. kBlockDdRevisionHelp then keeps the last
// part apart from the device revision.
inline constexpr const char* kBlockDdReferenceHelp =
    "The DD Reference consists of the Manufacturer Code, the Device Type,   the Device Revision and the Revision of "
    "the Device Description.  "
    "|de|Die DD-Referenz setzt sich aus dem Herstellercode, dem Gerätetyp,   der Geräterevisionsnummer und der "
    "Device-Description-Revisionsnummer   zusammen.  "
    "|fr|La référence DD se compose du code du fabricant, du type d'appareil,   du numéro de révision de l'appareil "
    "et du numéro de révision de la   description de l'appareil.  "
    "|it|È composta dal codice del costruttore, dal tipo di dispositivo, dal   numero di versione del dispositivo e "
    "dal numero di revisione della   Device-Description.  "
    "|es|La referencia DD consta del código de fabricante, el modelo de aparato,   el número de revisión del aparato "
    "y el número de revisión de la descripció    n del aparato";
// Label of the DD revision parameter, the fourth part named in kBlockDdReferenceHelp.
inline constexpr const char* kBlockDdRevisionLabel =
    "DD Revision  |de|DD-Revision  |fr|Révision DD  |it|Revisione DD  |es|Revisión DD ";
// Help that keeps the description's revision apart from the device revision and states that a host
// holds only one DD revision per device type and device revision.
inline constexpr const char* kBlockDdRevisionHelp =
    "Revision of the Device Description (e.g. modified menu structure,   this is not the Device Revision). There is "
    "only one DD Revision per   Device Type and per Device Revision in a Host.  "
    "|de|Revision der Gerätebeschreibung (z.B. andere Menüstruktur, das ist   nicht die Geräte-Revision). Pro "
    "Gerätetyp (Device Type) und Geräte-Revision   (Device Revision) ist immer nur eine Revision der "
    "Gerätebeschreibung   (DD-Revision) im Host möglich.  "
    "|fr|Révision de la description de l'appareil (par ex. structure de menu   différente, ce n'est pas la révision "
    "de l'appareil). Une seule révision   de la description d'appareil (révision DD) est possible dans un hôte   par "
    "type d'appareil et révision d'appareil.  "
    "|it|Revisione della Device Description (p.es. una modificata struttura   del menu, non si tratta della versione "
    "del dispositivo). Nell'host   è disponibile una sola DD per ogni tipo di dispositivo (Device Type)   e per ogni "
    "sua versione (Device Revision).   "
    "|es|Revisión DD: Revisión de la descripción del aparato (p.ej. estructura   de menú modificada, ésta no es la "
    "revisión del aparato). Hay una   sola revisión DD posible por tipo de aparato y por revisión de aparato   en un "
    "host.";
// Label of the profile parameter; its four values are the kProfile texts further down.
inline constexpr const char* kBlockProfileLabel = "Profile  |de|Profil  |fr|Profil  |it|Profilo  |es|Perfil";
// Help for the profile parameter: the class and term of the block's profile. The four kProfile
// texts name these as Compact or Simple, Class A or Class B.
inline constexpr const char* kBlockProfileHelp =
    "Class and term of the profile associated with the block.  "
    "|de|Klasse und Bezeichnung des zum Block gehörenden Profils.  "
    "|fr|Catégorie et désignation du profil associé au bloc.  "
    "|it|Classe e denominazione del profilo appartenente al blocco.  "
    "|es|Clase y denominación del perfil asociado al bloque.";

// The profile's four values; none has a German text.
inline constexpr const char* kProfileCompactClassA =
    "PROFIBUS PA, Compact Class A  |fr|PROFIBUS PA, Compact Classe A  |it|PROFIBUS PA, Compact Class A  "
    "|es|PROFIBUS PA, Compact Class A";
// Compact Class B. It differs from Class A only in the final letter of each segment, and French
// writes Classe here as in every profile text.
inline constexpr const char* kProfileCompactClassB =
    "PROFIBUS PA, Compact Class B  |fr|PROFIBUS PA, Compact Classe B  |it|PROFIBUS PA, Compact Class B  "
    "|es|PROFIBUS PA, Compact Class B";
// First of the two Simple profiles. It follows the same segment pattern as the Compact texts: the
// English text is followed directly by the French segment.
inline constexpr const char* kProfileSimpleClassA =
    "PROFIBUS PA, Simple Class A  |fr|PROFIBUS PA, Simple Classe A  |it|PROFIBUS PA, Simple ClassA  "
    "|es|PROFIBUS PA, Simple Class A";
// Simple Class B, the last of the four profile values, with the same segment order fr, it, es as
// the other three.
inline constexpr const char* kProfileSimpleClassB =
    "PROFIBUS PA, Simple Class B  |fr|PROFIBUS PA, Simple Classe B  |it|PROFIBUS PA, Simple Class B  "
    "|es|PROFIBUS PA, Simple Class B";

// Label of the profile revision parameter; the Italian and Spanish segments word it as a version
// rather than a revision.
inline constexpr const char* kBlockProfileRevisionLabel =
    "Profile Revision  |de|Profil-Revision  |fr|Révision de profil  |it|Versione profilo  |es|Versión del perfil";
// Help for the profile revision: the revision number of the profile that kBlockProfileHelp
// describes.
inline constexpr const char* kBlockProfileRevisionHelp =
    "Revision number of the profile relating to the block.  |de|Revisionsnummer des Blockprofils.  "
    "|fr|Numéro de révision du profil de bloc.  |it|Versione del profilo blocco  "
    "|es|Versión del perfil referido al bloque.";
// Label of the execution time parameter. Its help says nothing about timing; it marks the
// parameter as reserved, much like kBlockReserveHelp.
inline constexpr const char* kBlockExecutionTimeLabel =
    "Execution Time  |de|Ausführungszeit  |fr|Temps d'exécution  |it|Tempo di esecuzione  |es|Periodo de ejecución";
// Help for the execution time: reserved, with no relevant data. Unlike kBlockReserveHelp, it says
// the reservation is for future use.
inline constexpr const char* kBlockExecutionTimeHelp =
    "Parameter is reserved for future use and contains no relevant data.  "
    "|de|Parameter ist reserviert für künftige Anwendungen und enthält keine   relevanten Daten.  "
    "|fr|Ce paramètre est réservé aux applications futures et ne contient   pas de données importantes.   "
    "|it|Questo parametro è riservato per future applicazioni e non contiene   dati di rilievo.  "
    "|es|Parámetro reservado para usos futuros; no contiene datos relevantes.";

// The transducer blocks put their highest offset here, under a label that
// differs in Spanish, and say so in a help of their own.
inline constexpr const char* kBlockNumParametersLabel =
    "No. of Parameters  |de|Anzahl Parameter  |fr|Nombre de paramètres  |it|Numero parametri  "
    "|es|Cantidad de parámetros";
// Transducer-block label for the parameter count. Every segment except the Spanish one matches
// kBlockNumParametersLabel character for character; Spanish says Número where the general label
// says Cantidad.
inline constexpr const char* kTransducerBlockNumParametersLabel =
    "No. of Parameters  |de|Anzahl Parameter  |fr|Nombre de paramètres  |it|Numero parametri  "
    "|es|Número de parámetros";
// General help for the parameter count: the number of used indices, including optional parameters
// that are not implemented. It has no byte split.
inline constexpr const char* kBlockNumParametersHelp =
    "Number of used indices (parameters) of a block including the non-implemented   optional parameters.  "
    "|de|Anzahl der benuzten Indizes eines Blocks (Blockparameter). Diese   Zahl schließt die nicht implementierten "
    "optionalen Parameter eines   Blocks mit ein.  "
    "|fr|Nombre d'indices utilisés dans un bloc (paramètres de bloc). Ne comprend   pas les paramètres implémentés "
    "en option.  "
    "|it|Numero degli indici usati di un blocco (parametro blocco). Questo   numero contiene i parametri opzionali "
    "non implementati di un blocco.  "
    "|es|Cantidad de índices utilizados de un bloque, incluidos los parámetros   opcionales no implementados.";
// Transducer-block help: the general text plus the byte split, repeated in each language. For
// example, by this text a value of 0x2A0C reads as highest index 0x2A in the high byte and highest
// offset 0x0C in the low byte.
inline constexpr const char* kTransducerBlockNumParametersHelp =
    "Number of used indices (parameters) of a block including the non-implemented   optional "
    "parameters. HIGH BYTE = highest index, LOW BYTE = highest offset.  "
    "|de|Anzahl der benuzten Indizes eines Blocks (Blockparameter). Diese   Zahl schließt die "
    "nicht implementierten optionalen Parameter eines   Blocks mit ein. HIGH BYTE = höchster "
    "Index, LOW BYTE = höchster Offset.  "
    "|fr|Nombre d'indices utilisés dans un bloc (paramètres de bloc). Ne comprend   pas les "
    "paramètres implémentés en option. HIGH BYTE = index le plus élevé, LOW BYTE = offset le "
    "plus élevé.  "
    "|it|Numero degli indici usati di un blocco (parametro blocco). Questo   numero contiene i "
    "parametri opzionali non implementati di un blocco. HIGH BYTE = indice più alto, LOW BYTE = "
    "offset più alto.  "
    "|es|Cantidad de índices utilizados de un bloque, incluidos los parámetros   opcionales no "
    "implementados. HIGH BYTE = índice más alto, LOW BYTE = offset más alto.";

// Label of the index of view 1. German keeps the English words, while French and Italian translate
// view as visualisation.
inline constexpr const char* kBlockIndexView1Label =
    "Index of View_1  |de|Index of View_1  |fr|Index de visualisation_1  |it|Indice di visualizzazione_1  "
    "|es|Índice de View_1";
// Help for the view-1 index; it pairs with kBlockNumViewListsHelp, which gives how many view lists
// the block defines.
inline constexpr const char* kBlockIndexView1Help =
    "The index of the View 1.  |de|Index View_1: Index der Anzeigeliste 1.  |fr|Index de la liste d'affichage 1.  "
    "|it|Indice della lista di visualizzazione 1  |es|Indice de View_1: El índice del listado 1.";
// Label of the number of view lists defined in a block.
inline constexpr const char* kBlockNumViewListsLabel =
    "Number of View Lists  |de|Anzahl Anzeigelisten  |fr|Nombre de listes d'affichage  "
    "|it|Numero liste di visualizzazione  |es|Número de listados de visualización";
// Help for the view list count, worded in every language as the lists defined in one block.
inline constexpr const char* kBlockNumViewListsHelp =
    "Number of view lists defined in a block.  |de|Anzahl der Anzeigelisten die in einem Block definiert sind.  "
    "|fr|Nombre de listes d'affichage définies dans un bloc.  "
    "|it|Numero delle liste di visualizzazione che sono definite in un blocco.  "
    "|es|Número de listados de visualización definidos en un bloque.";

// Standard parameters.
inline constexpr const char* kStaticRevisionLabel =
    "Static Revision No.  |de|Statische Rev.-Nr.  |fr|N° de révision statique  |it|N° di revisione statica  "
    "|es|Revisión estática n°";
// Help for the static revision number. The English says the device changes it on each write to a
// static parameter; the other languages say it is incremented after each parameter change.
inline constexpr const char* kStaticRevisionHelp =
    "The revision level of the static data associated with the block.   The Static Revision No. is changed by the "
    "device each time data are   written to the static parameter.  "
    "|de|Der Revisionsstand von statischen Daten, die mit dem Block zusammenhängen.   Wird nach jeder "
    "Parameteränderung inkrementiert.  "
    "|fr|Date de révision des données statiques associées à un bloc. Est incrémentée   à chaque modification de "
    "paramètre.  "
    "|it|Lo stato di revisione di dati statici legati al blocco. Viene incrementato   dopo ogni modifica dei "
    "parametri.  "
    "|es|El nivel de revisión de datos estáticos relacionados con el bloque.   Se incrementa cada vez que se cambian "
    "parámetros. ";
// Label for the tag. It has no German segment, and French alone translates it, as a mark of the
// device.
inline constexpr const char* kTagLabel = "TAG  |fr|Repère de l'appareil  |it|TAG  |es|TAG";
// Help for the tag: free text, with the recommended use as a unique name for the field device in
// the plant.
inline constexpr const char* kTagHelp =
    "Text; can be used in any way. A recommended use is as a unique label   for a field device in the plant.  "
    "|de|TAG: Betriebsmittelkennzeichen, das frei verwendet werden kann. Es   wird empfohlen, eine eindeutige "
    "Kennzeichnung für das Feldgerät in   der Anlage zu vergeben.  "
    "|fr|Repère d'identification dans l'installation : nom univoque donné   par l'utilisateur à l'appareil.  "
    "|it|Contrassegno dei dispositivi che può essere usato liberamente. Si   raccomanda di assegnare una "
    "denominazione univoca per l'apparecchio   di campo nell'impianto.  "
    "|es|Identificador de los medios de producción que se puede utilizar libremente.   Es aconsejable asignar un "
    "identificador unívoco al aparato de campo   dentro de la instalación. ";
// Label of the strategy parameter, the same word in each language.
inline constexpr const char* kStrategyLabel = "Strategy  |de|Strategie  |fr|Stratégie  |it|Strategia  |es|Estrategia";
// Help for strategy: a field for grouping blocks that the block itself neither checks nor
// processes.
inline constexpr const char* kStrategyHelp =
    "The strategy field can be used to help group blocks. These data are   not checked or processed by the block.  "
    "|de|Das Strategie-Feld kann zur Blockgruppierung verwendet werden. Der   Wert wird nicht vom Block bearbeitet "
    "oder durch ihn geprüft.  "
    "|fr|Le champ Stratégie peut être utilisé pour regrouper des blocs. La   valeur n'est ni traitée, ni vérifiée "
    "par le bloc.  "
    "|it|Il campo strategia può essere utilizzato per il raggruppamento di   blocchi. Il valore non viene elaborato "
    "o verificato dal blocco.  "
    "|es|El campo de estrategia se puede utilizar para la agrupación de bloques.   Estos datos no son verificados o "
    "procesados por el bloque.";
// Label of the alert key parameter.
inline constexpr const char* kAlertKeyLabel =
    "Alert Key  |de|Alarmschlüssel  |fr|Clé d'alarme  |it|Chiave di allarme  |es|Clave de alarma";
// Help for the alert key: a user-assigned value used to sort the alarms and events a block
// generates. Its stated range, 0 to 255, is the range of one unsigned byte.
inline constexpr const char* kAlertKeyHelp =
    "The alert parameter (0 - 255) has a user-assigned value which may   be used in sorting alarms or events "
    "generated by a block.  "
    "|de|Der Alarmparameter (0 - 255) hat einen anwenderdefinierten Wert,   welcher zum Sortieren von Alarmen oder "
    "Ereignissen, die ein Block   generiert, benutzt werden kann.  "
    "|fr|Le paramètre d'alarme (0 à 255) possède une valeur définie par l'utilisateur,   utilisée pour trier les "
    "alarmes ou les événements générés par un bloc.  "
    "|it|Il parametro di allarme (0 - 255) ha un valore stabilito dall'utente   che può essere usato per la "
    "disposizione di allarmi o eventi generati   da un blocco.  "
    "|es|El parámetro de alarma (0 255) posee un valor asignado por el usuario   que se puede emplear para "
    "clasificar alarmas o eventos generados   por un bloque. ";

// Modes.
inline constexpr const char* kTargetModeLabel =
    "Target Mode  |de|Zielmodus  |fr|Mode cible  |it|Modo di destinazione  |es|Modo de destino";
// Help for the target mode: the mode set for the block. kActualModeHelp describes how it is
// compared with the actual mode.
inline constexpr const char* kTargetModeHelp =
    "Defines the target mode of the block.  |de|Einstellbarer Modus für den Block.  "
    "|fr|Mode pouvant être défini pour un bloc.  |it|Modo operativo per il blocco.  "
    "|es|Modos de destino: Modo ajustable para el bloque.";
// Label of the actual mode, the mode the block sets itself.
inline constexpr const char* kActualModeLabel =
    "Actual Mode  |de|Aktueller Modus  |fr|Mode actuel  |it|Modo attuale  |es|Modo actual";
// Help for the actual mode: the mode of operation the block achieves. Comparing it with the target
// mode shows whether the target was reached.
inline constexpr const char* kActualModeHelp =
    "The actual mode attribute reflects the mode of operation it is able   to achieve. Comparison of the actual with "
    "the target indicates whether   the target was achieved. The actual mode is set by the block.  "
    "|de|Der aktuelle Modus zeigt an welcher Betriebsmodus erreicht werden   kann. Der Vergleich des aktuellen Modus "
    "mit dem Zielmodus zeigt ob   der Zielmodus erreicht wurde. Der aktuelle Modus wird durch den Block gesetzt.  "
    "|fr|Le mode actuel indique le mode de fonctionnement qui peut être réalisé.   La comparaison entre le mode "
    "actuel et le mode cible indique si le   mode cible a été atteint. Le mode actuel est activé par le bloc.  "
    "|it|Il modo attuale indica il modo operativo in corso. Il confronto tra   modo attuale e modo di destinazione "
    "indica se il modo di destinazione   è stato raggiunto. Il modo attuale viene impostato dal gruppo.  "
    "|es|El modo actual indica el modo de operación que se puede alcanzar.   La comparación del modo actual con el "
    "modo de destino indica si ha   sido alcanzado el modo de destino. El modo actual lo establece el bloque. ";
// Label of the permitted mode.
inline constexpr const char* kPermittedModeLabel =
    "Permitted Mode  |de|Erlaubter Modus  |fr|Mode autorisé  |it|Modo permesso  |es|Modo permitido";
// Help for the permitted mode: the part of the mode parameter that states which modes of operation
// the block allows.
inline constexpr const char* kPermittedModeHelp =
    "The permitted mode attribute is the part of the mode parameter that   indicates what mode of operation is "
    "allowed for the block.  "
    "|de|Dieser Teil des Modusparameters zeigt an, welcher Modus für den Block   möglich ist.  "
    "|fr|Cette partie du paramètre de mode indique le mode possible pour le bloc.  "
    "|it|Questa parte del parametro indica il modo consentito per il gruppo.  "
    "|es|El atributo de modo permitido es la parte del parámetro que indica   cuál de los modos de servicio es "
    "compatible con el bloque. ";
// Label of the normal mode.
inline constexpr const char* kNormalModeLabel =
    "Normal Mode  |de|Normalmodus  |fr|Mode normal  |it|Modo normale  |es|Modo normal";
// Help for the normal mode: the desired operating mode, offered so that an interface can guide the
// operator when setting the block's mode.
inline constexpr const char* kNormalModeHelp =
    "To help an operator select the normal mode of operation from those   available, a normal mode attribute is "
    "provided in the mode parameter.   This attribute may be used by a human interface application to help   guide "
    "the operator in setting the operation mode of a block. The   normal mode is the desired operating mode of the "
    "block.  "
    "|de|Um dem Operator eine Hilfe bei der Auswahl des normalen Beriebsmodus   geben zu können, wird ein "
    "entsprechendes Attribut im Modus-Parameter   zur Verfügung gestellt. Der Normalmodus stellt den gewünschten "
    "Betriebsmodus dar.  "
    "|fr|Pour assister l'opérateur lors de la sélection du mode de fonctionnement   normal, l'attribut correspondant "
    "est fourni dans le paramètre de   mode. Le mode normal représente le mode de fonctionnement souhaité.  "
    "|it|Per supportare l'operatore nella scelta del modo operativo normale,   nel parametro di modo viene messo a "
    "disposizione un relativo attributo.   Il modo normale rappresenta il modo operativo desiderato.  "
    "|es|Para ayudar al operador a seleccionar el modo normal de operación,   en el parámetro de modos se suministra "
    "el atributo correspondiente.   El modo normal constituye el modo de operación deseado. ";

// Every block offers AUTO, MAN and O/S; only the physical and transducer
// blocks add remote cascade and local override.
inline constexpr const char* kRemoteCascadeModeText =
    "Remote Cascade (RCAS)  |de|Fernkaskade  |fr|Cascade déportée  |it|Cascata remota  |es|Cascada remota ";
// AUTO has no language segments, so this one text stands in every language; MAN below is the same.
inline constexpr const char* kAutoModeText = "AUTO";
// Manual mode text; like AUTO, a single segment with no markers.
inline constexpr const char* kManualModeText = "MAN";
// Local override. Its abbreviation LO appears only in the English segment, just as RCAS does for
// remote cascade.
inline constexpr const char* kLocalOverrideModeText =
    "Local Override (LO)  |de|Lokale Überlagerung  |fr|Commande de hevauchement locale prioritaire  "
    "|it|Comando locale (il comando locale ha priorità sul comando automatico)  |es|Superposición local";
// Out-of-service text; its abbreviation O/S appears only in the English segment.
inline constexpr const char* kOutOfServiceModeText =
    "Out of Service (O/S)  |de|Außer Betrieb  |fr|Hors service  |it|Fuori servizio  |es|Fuera de servicio";

// Alarm summary.
inline constexpr const char* kCurrentStateAlarmSumLabel =
    "Current State Alarm Sum  |de|Aktueller Summenalarm  |fr|Etat actuel de l'alarme groupée  "
    "|it|Allarme cumulativo attuale  |es|Alarma agrupada actual";
// Help for the current-state alarm summary. This help and the next three share one sentence
// pattern and differ only in the state they name.
inline constexpr const char* kCurrentStateAlarmSumHelp =
    "The alarm sum of the current alarm state.  |de|Summenalarm für Alarmstatus AKTUELL.  "
    "|fr|Alarme groupée pour l'état d'alarme ACTUEL  |it|Allarme cumulativo per lo stato di allarme ATTUALE  "
    "|es|La alarma agrupada para el status de alarma ACTUAL.";
// Label of the unacknowledged-state alarm summary.
inline constexpr const char* kUnacknowledgedStateAlarmSumLabel =
    "Unacknowledged State Alarm Sum  |de|Unquittierter Summenalarm  |fr|Alarme groupée non acquittée  "
    "|it|Allarme cumulativo non confermato  |es|Alarma agrupada sin confirmar";
// Help for the unacknowledged state; the Spanish names the state IGNORADO rather than
// unacknowledged.
inline constexpr const char* kUnacknowledgedStateAlarmSumHelp =
    "The alarm sum of the unacknowledged alarm state.  |de|Summenalarm für Alarmstatus UNQUITTIERT.  "
    "|fr|Alarme groupée pour l'état d'alarme NON ACQUITTE.  "
    "|it|Allarme cumulativo per stato di allarme NON CONFERMATO.  |es|Alarma agrupada para el status IGNORADO.";
// Label of the unreported-state alarm summary.
inline constexpr const char* kUnreportedStateAlarmSumLabel =
    "Unreported State Alarm Sum  |de|Ungemeldeter Summenalarm  |fr|Alarme groupée non signalée  "
    "|it|Allarme cumulativo non segnalato  |es|Alarma agrupada no declarada";
// Help for the unreported state; like the other summary helps, it writes the state name in
// capitals.
inline constexpr const char* kUnreportedStateAlarmSumHelp =
    "The alarm sum of the unreported alarm state.  |de|Summenalarm für Alarmstatus UNGEMELDET.  "
    "|fr|Alarme groupée pour l'état d'alarme NON SIGNALE.  "
    "|it|Allarme cumulativo per stato di allarme NON SEGNALATO  "
    "|es|Alarma agrupada para el status de alarma NO DECLARADA.";
// Label of the disabled-state alarm summary, the last of the four summary states.
inline constexpr const char* kDisabledStateAlarmSumLabel =
    "Disabled State Alarm Sum  |de|Deaktivierter Summenalarm  |fr|Alarme groupée désactivée  "
    "|it|Allarme cumulativo disattivato  |es|Alarma agrupada desactivada";
// Help for the disabled state. The French segment says somme d'alarme here, where the other French
// summary helps say alarme groupée.
inline constexpr const char* kDisabledStateAlarmSumHelp =
    "The alarm sum of the disabled alarm state.  |de|Summenalarm für Alarmstatus DEAKTIVIERT.  "
    "|fr|Somme d'alarme pour l'état d'alarme DESACTIVE  |it|Allarme cumulativo per stato di allarme DISATTIVATO.  "
    "|es|Alarma agrupada para el status de alarma DESACTIVADA.";

// Every block has the parameter-change bit; the physical and transducer blocks
// also name the empty summary, the function blocks their limit bits instead.
inline constexpr const char* kNoAlarmText =
    "No Alarm  |de|Kein Alarm  |fr|Pas d'alarme  |it|Nessun allarme  |es|No alarma";
// Text for the parameter-change bit that every block has; the German and French segments speak of
// a change of the parameter set.
inline constexpr const char* kParameterModificationText =
    "Parameter modification  |de|Parametersatz-Änderung  |fr|Modification du jeu de paramètres  "
    "|it|Modifica set di parametri  |es|Modificación de los parámetros";

// Batch fields: function blocks only. Their labels have no German text.
inline constexpr const char* kBatchIdLabel = "Batch ID  |fr|Batch ID  |it|Batch ID  |es|Batch ID";
// Help for the batch ID: it names a batch so that device information such as faults and alarms can
// be assigned to it.
inline constexpr const char* kBatchIdHelp =
    "Identifies a certain batch to allow assignment of equipment-related   information (e.g. faults, alarms ...) to "
    "the batch.  "
    "|de|Batch ID: identifiziert eine bestimmte Charge, um eine Zuweisung   der gerätespezifischen Information (z. "
    "B. Fehler, Alarme,...) zu   erlauben.  "
    "|fr|Identifie un lot pour permettre l'affectation des informations spécifiques   à l'appareil (par ex. erreurs, "
    "alarmes,...).  "
    "|it|Batch ID: identifica un determinato batch, che permette la trasmissione   di informazioni specifiche del "
    "dispositivo (ad es. guasti, allarmi....).  "
    "|es|Batch ID: identifica una receta determinada que permite la asignación   de la información específica del "
    "aparato (p.ej. fallos, alarmas, ...)";
// Label of the batch unit; the French, Italian and Spanish segments repeat the English words.
inline constexpr const char* kBatchUnitLabel = "Batch Unit  |fr|Batch Unit  |it|Batch Unit  |es|Batch Unit";
// Help for the batch unit: the active control recipe unit procedure or its unit, with reactor,
// centrifuge and drier as examples.
inline constexpr const char* kBatchUnitHelp =
    "Identifies the active Control Recipe Unit Procedure or the related   Unit (e.g. reactor, centrifuge, drier).  "
    "|de|Batch Unit: identifiziert das aktive Steuerrezeptverfahren oder die   zugeordnete Einheit (z. B. Reaktor, "
    "Zentrifuge, Trockner).  "
    "|fr|Identifie la procédure de recette de commande active ou l'entité   associée (par ex. réacteur, "
    "centrifigeuse, séchoir).  "
    "|it|Batch Unit: identifica la procedura attiva del programma di controllo   sull'unità assegnata (ad es. "
    "reattore, centrifuga, essiccatore).  "
    "|es|Batch Unit: identifica el proceso activo en la unidad de control   de la receta o la unidad correspondiente "
    "(p.ej. reactor, centrífuga,   secadora).";
// Label of the batch operation; like the other batch labels, every segment repeats the English
// words.
inline constexpr const char* kBatchOperationLabel =
    "Batch Operation  |fr|Batch Operation  |it|Batch Operation  |es|Batch Operation";
// Help for the batch operation: the active control recipe operation.
inline constexpr const char* kBatchOperationHelp =
    "Identifies the active Control Recipe Operation.  "
    "|de|Batch Operation: identifiziert die aktive Steuerrezeptbedienung.  "
    "|fr|Identifie l'opération de recette de commande active.  "
    "|it|Batch Operation: identifica l'uso attivo del programma di controllo.  "
    "|es|Batch Operation: identifica la operación activa en el control de   la receta.";
// Label of the batch phase.
inline constexpr const char* kBatchPhaseLabel = "Batch Phase  |fr|Batch Phase  |it|Batch Phase  |es|Batch Phase";
// Help for the batch phase: the active control recipe phase. It is the last of the four batch
// fields, after ID, unit and operation.
inline constexpr const char* kBatchPhaseHelp =
    "Identifies the active Control Recipe Phase.  |de|Batch Phase: identifiziert die aktive Steuerrezeptphase.  "
    "|fr|Identifie la phase de recette de commande active  "
    "|it|Batch Phase: identifica la fase attiva del programma di controllo  "
    "|es|Batch Phase: identifica la fase activa en el control de la receta";
