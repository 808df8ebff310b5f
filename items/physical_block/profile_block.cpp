// The physical block's object and its block header, the record at relative
// index 0 that describes the block itself.
#include "items/common/Attributes.h"
#include "items/common/Structures.h"
#include "items/physical_block/Functions.h"

// A block item carries its type, number and kind and nothing else; its label
// and help stay as the host's object has them.
CDDObject* attr_physical_block(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CBlockAttributes(calc, context, object).type(DD_BLOCK_PHYSICAL).number(1).kind(0).done();
}

namespace {

// Every header field is a read-only profile parameter with class flag 14,
// filled by the device.
CVariableAttributes& headerField(CVariableAttributes& v, const char* label, const char* help) {
    return v.label(label).help(help).classFlags({14});
}

}  // namespace

CDDObject* attr_phys_blk_reserve(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return headerField(v,
                       "Reserved Profile Parameter  |de|Reservierter Profilparameter  |fr|Paramètre de profil réservé  "
                       "|it|Parametro di profilo riservato  |es|Parámetro de perfil reservado",
                       "Parameter is reserved and contains no relevant data.  "
                       "|de|Parameter ist reserviert und enthält keine relevanten Daten.  "
                       "|fr|Le paramètre est réservé et ne contient aucune donnée pertinente.  "
                       "|it|Il parametro è riservato e non contiene dati rilevanti.  "
                       "|es|El parámetro está reservado y no contiene datos relevantes.")
        .unsignedType(1, kNoRange)
        .readOnly().done();
}

CDDObject* attr_phys_blk_object(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return headerField(v, "Block Object  |de|Blockobjekt  |fr|Objet bloc  |it|Oggetto blocco  |es|Objeto bloque",
                       "Type of related block.  |de|Typ des entsprechenden Blocks.  |fr|Type du bloc correspondant.  "
                       "|it|Tipo del relativo blocco.  |es|Tipo del respectivo bloque")
        .enumType(1, 1)
        .enumerator(1, "Physical Block  |de|Physical Block  |fr|Bloc physique  |it|Blocco fisico  |es|Bloque físico")
        .readOnly().done();
}

CDDObject* attr_phys_blk_parent_class(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return headerField(v,
                       "Parent Class  |de|Hauptklasse  |fr|Catégorie principale  |it|Classe principale  "
                       "|es|Clase principal",
                       "Parent Class: Defines the physical block parent class (Transmitter,   "
                       "Actuator, Controller etc.).  "
                       "|de|Hauptklasse: Legt die Hauptklasse des Physical Blocks fest "
                       "(Meßumformer, Stellgerät, Regler usw.).  "
                       "|fr|Catégorie principale : définit la catégorie principale du bloc physique "
                       "(transmetteur, actionneur, régulateur, etc.).  "
                       "|it|Classe principale: definisce la classe principale del blocco fisico "
                       "(trasduttore, attuatore, regolatore ecc.).  "
                       "|es|Clase principal: define la clase principal del bloque físico "
                       "(transductor, actuador, regulador, etc.).")
        .enumType(1, 1)
        .enumerator(1, "Transmitter  |de|Meßumformer  |fr|Transmetteur  |it|Trasduttore di misura  "
                       "|es|Transductor de medida")
        .readOnly().done();
}

CDDObject* attr_phys_blk_class(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return headerField(v, "Class  |de|Klasse  |fr|Catégorie  |it|Classe  |es|Clase",
                       "Class: Defines the physical block class (Device type).  "
                       "|de|Klasse: Legt die Klasse des Physical Blocks fest (Gerätetyp).  "
                       "|fr|Catégorie : définit la catégorie du bloc physique (type d'appareil).  "
                       "|it|Classe: definisce la classe del blocco fisico (tipo di apparecchio).  "
                       "|es|Clase: define la clase del bloque físico (tipo de aparato).")
        .enumType(1, 0).defaultValue(250)
        .enumerator(250, "Not used  |de|Nicht verwendet  |fr|Non utilisé  |it|Non utilizzato  |es|No utilizado")
        .readOnly().done();
}

CDDObject* attr_phys_blk_dd_reference(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return headerField(v, "DD Reference  |de|DD-Referenz  |fr|Référence DD  |it|Referenza DD  |es|Referencia DD",
                       "The DD Reference consists of the Manufacturer Code, the Device Type,   "
                       "the Device Revision and the Revision of the Device Description.  "
                       "|de|Die DD-Referenz besteht aus dem Herstellercode, dem Gerätetyp, der Geräterevision "
                       "und der Revision der Gerätebeschreibung.  "
                       "|fr|La référence DD se compose du code constructeur, du type d'appareil, de la révision "
                       "de l'appareil et de la révision de la description d'appareil.  "
                       "|it|La referenza DD è composta dal codice del costruttore, dal tipo di apparecchio, dalla "
                       "revisione dell'apparecchio e dalla revisione della descrizione dell'apparecchio.  "
                       "|es|La referencia DD se compone del código del fabricante, del tipo de aparato, de la "
                       "revisión del aparato y de la revisión de la descripción del aparato.")
        .unsignedType(4, kNoRange)
        .readOnly().done();
}

CDDObject* attr_phys_blk_dd_rev(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return headerField(v, "DD Revision  |de|DD-Revision  |fr|Révision DD  |it|Revisione DD  |es|Revisión DD ",
                       "Revision of the Device Description (e.g. modified menu structure,   "
                       "this is not the Device Revision). There is only one DD Revision per   "
                       "Device Type and per Device Revision in a Host.  "
                       "|de|Revision der Gerätebeschreibung (z.B. geänderte Menüstruktur, nicht die Geräterevision). "
                       "Pro Gerätetyp und Geräterevision gibt es in einem Host nur eine DD-Revision.  "
                       "|fr|Révision de la description d'appareil (p. ex. structure de menu modifiée, ce n'est pas "
                       "la révision de l'appareil). Un hôte ne connaît qu'une révision DD par type et par révision "
                       "d'appareil.  "
                       "|it|Revisione della descrizione dell'apparecchio (ad es. struttura dei menu modificata, non "
                       "è la revisione dell'apparecchio). In un host esiste una sola revisione DD per tipo e per "
                       "revisione di apparecchio.  "
                       "|es|Revisión de la descripción del aparato (p. ej. estructura de menú modificada, no es la "
                       "revisión del aparato). En un host sólo existe una revisión DD por tipo y por revisión de "
                       "aparato.")
        .unsignedType(2, kNoRange)
        .readOnly().done();
}

CDDObject* attr_phys_blk_profile(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return headerField(v, "Profile  |de|Profil  |fr|Profil  |it|Profilo  |es|Perfil",
                       "Class and term of the profile associated with the block.  "
                       "|de|Klasse und Bezeichnung des zum Block gehörenden Profils.  "
                       "|fr|Catégorie et désignation du profil associé au bloc.  "
                       "|it|Classe e denominazione del profilo appartenente al blocco.  "
                       "|es|Clase y denominación del perfil asociado al bloque.")
        .enumType(2, 16514)
        .enumerator(0x4001, "PROFIBUS PA, Compact Class A  |fr|PROFIBUS PA, Compact Classe A  "
                            "|it|PROFIBUS PA, Compact Class A  |es|PROFIBUS PA, Compact Class A")
        .enumerator(0x4002, "PROFIBUS PA, Compact Class B  |fr|PROFIBUS PA, Compact Classe B  "
                            "|it|PROFIBUS PA, Compact Class B  |es|PROFIBUS PA, Compact Class B")
        .enumerator(0x4081, "PROFIBUS PA, Simple Class A  |fr|PROFIBUS PA, Simple Classe A  "
                            "|it|PROFIBUS PA, Simple ClassA  |es|PROFIBUS PA, Simple Class A")
        .enumerator(0x4082, "PROFIBUS PA, Simple Class B  |fr|PROFIBUS PA, Simple Classe B  "
                            "|it|PROFIBUS PA, Simple Class B  |es|PROFIBUS PA, Simple Class B")
        .readOnly().done();
}

// Values are the revision's major number times 256 plus its minor number.
CDDObject* attr_phys_blk_profile_rev(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return headerField(v,
                       "Profile Revision  |de|Profil-Revision  |fr|Révision de profil  |it|Versione profilo  "
                       "|es|Versión del perfil",
                       "Revision number of the profile relating to the block.  |de|Revisionsnummer des Blockprofils.  "
                       "|fr|Numéro de révision du profil de bloc.  |it|Versione del profilo blocco  "
                       "|es|Versión del perfil referido al bloque.")
        .enumType(2, 0).defaultValue(768)
        .enumerator(602, "2.90")
        .enumerator(603, "2.91")
        .enumerator(604, "2.92")
        .enumerator(605, "2.93")
        .enumerator(606, "2.94")
        .enumerator(607, "2.95")
        .enumerator(608, "2.96")
        .enumerator(609, "2.97")
        .enumerator(610, "2.98")
        .enumerator(611, "2.99")
        .enumerator(768, "3.0")
        .readOnly().done();
}

CDDObject* attr_phys_blk_execution_time(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return headerField(v,
                       "Execution Time  |de|Ausführungszeit  |fr|Temps d'exécution  |it|Tempo di esecuzione  "
                       "|es|Periodo de ejecución",
                       "Parameter is reserved for future use and contains no relevant data.  "
                       "|de|Parameter ist für zukünftige Verwendung reserviert und enthält keine relevanten Daten.  "
                       "|fr|Le paramètre est réservé pour une utilisation future et ne "
                       "contient aucune donnée pertinente.  "
                       "|it|Il parametro è riservato per un uso futuro e non contiene dati rilevanti.  "
                       "|es|El parámetro está reservado para uso futuro y no contiene datos relevantes.")
        .unsignedType(1, kNoRange)
        .readOnly().done();
}

CDDObject* attr_phys_blk_num_parameters(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return headerField(v,
                       "No. of Parameters  |de|Anzahl Parameter  |fr|Nombre de paramètres  |it|Numero parametri  "
                       "|es|Cantidad de parámetros",
                       "Number of used indices (parameters) of a block including the non-implemented   "
                       "optional parameters.  "
                       "|de|Anzahl der belegten Indizes (Parameter) eines Blocks einschließlich der nicht "
                       "implementierten optionalen Parameter.  "
                       "|fr|Nombre d'index (paramètres) utilisés d'un bloc, y compris les paramètres optionnels "
                       "non implémentés.  "
                       "|it|Numero degli indici (parametri) utilizzati di un blocco, compresi i parametri opzionali "
                       "non implementati.  "
                       "|es|Cantidad de índices (parámetros) utilizados de un bloque, incluidos los parámetros "
                       "opcionales no implementados.")
        .unsignedType(2, kNoRange)
        .readOnly().done();
}

CDDObject* attr_phys_blk_index_view_1(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return headerField(v,
                       "Index of View_1  |de|Index of View_1  |fr|Index de visualisation_1  "
                       "|it|Indice di visualizzazione_1  |es|Índice de View_1",
                       "The index of the View 1.  |de|Index View_1: Index der Anzeigeliste 1.  "
                       "|fr|Index de la liste d'affichage 1.  |it|Indice della lista di visualizzazione 1  "
                       "|es|Indice de View_1: El índice del listado 1.")
        .unsignedType(2, kNoRange)
        .readOnly().done();
}

CDDObject* attr_phys_blk_num_view_lists(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return headerField(v,
                       "Number of View Lists  |de|Anzahl Anzeigelisten  |fr|Nombre de listes d'affichage  "
                       "|it|Numero liste di visualizzazione  |es|Número de listados de visualización",
                       "Number of view lists defined in a block.  "
                       "|de|Anzahl der in einem Block definierten Anzeigelisten.  "
                       "|fr|Nombre de listes d'affichage définies dans un bloc.  "
                       "|it|Numero delle liste di visualizzazione definite in un blocco.  "
                       "|es|Cantidad de listados de visualización definidos en un bloque.")
        .unsignedType(1, kNoRange)
        .readOnly().done();
}
