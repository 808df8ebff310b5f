// Transducer block 1 (channel 1): the block object, its collection, its
// diagnosis page and its block header, the record at relative index 0 that
// describes the block itself.
#include "items/common/Attributes.h"
#include "items/common/BlockHeaderTexts.h"
#include "items/common/BlockParameterShapes.h"
#include "items/common/Tables.h"
#include "items/transducer_block_1/Functions.h"

namespace {

// Names the block in its collection and on its diagnosis page.
constexpr const char* kTransducerBlock1Text =
    "Transducer Block 1  |de|Transducer Block 1  |fr|Bloc transducteur 1  |it|Blocco trasduttore 1  "
    "|es|Bloque transductor 1";

// A block item carries its type, number and kind and no texts.
const CBlockRow kBlocks[] = {
    {ID_transducer_block_1, DD_BLOCK_TRANSDUCER, 1, 0},
};

const CCollectionRow kCollections[] = {
    {ID_trans1, {{"actual_mode", ID_trans1_actual_mode, kTransducerBlock1Text}}},
};

// The header fields a user may want to see, then the revision and the mode.
const CMenuRow kMenus[] = {
    {ID_Page_diagnosis_trans1, DD_ACCESS_1, AccessStep::First, kTransducerBlock1Text, nullptr,
     {ID_trans1_blk_object, ID_trans1_blk_parent_class, ID_trans1_blk_class, ID_trans1_blk_dd_reference,
      ID_trans1_blk_dd_rev, ID_trans1_blk_profile, ID_trans1_blk_profile_rev, ID_trans1_st_rev,
      ID_trans1_actual_mode}},
};

// The whole 20-byte header in one read.
const CCommandRow kCommands[] = {
    {ID_read_trans1_blk, kRead, onBlock(ID_transducer_block_1, 0),
     {ID_trans1_blk_reserve, ID_trans1_blk_object, ID_trans1_blk_parent_class, ID_trans1_blk_class,
      ID_trans1_blk_dd_reference, ID_trans1_blk_dd_rev, ID_trans1_blk_profile, ID_trans1_blk_profile_rev,
      ID_trans1_blk_execution_time, ID_trans1_blk_highest_rel_offset, ID_trans1_blk_index_view_1,
      ID_trans1_blk_num_view_lists}},
};

// Class 252 of both lists.
constexpr const char* kUnknownText = "Unknown  |de|Unbekannt  |fr|Inconnu  |it|Sconosciuto  |es|Desconocido";

}  // namespace

void registerTrans1BlockRows(CFunctionTables& tables) {
    registerRows(tables, kBlocks);
    registerRows(tables, kCollections);
    registerRows(tables, kMenus);
    registerRows(tables, kCommands);
}

CDDObject* attr_trans1_blk_reserve(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return headerField(v, kBlockReserveLabel, kBlockReserveHelp)
        .unsignedType(1, kNoRange)
        .readOnly().done();
}

CDDObject* attr_trans1_blk_object(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return headerField(v, kBlockObjectLabel, kBlockObjectHelp)
        .enumType(1, 3)
        .enumerator(3, "Transducer Block  |de|Transducer Block  |fr|Bloc transducteur  |it|Blocco trasduttore  "
                       "|es|Bloque transductor")
        .readOnly().done();
}

// The profile's parent classes; there is no class 5.
CDDObject* attr_trans1_blk_parent_class(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return headerField(v, kBlockParentClassLabel,
                       "Parent Class: Defines the transducer block parent class (Pressure,   Temperature, Flow etc.).  "
                       "|de|Hauptklasse: Bestimmt die Hauptklasse des Transducer Block (Druck, Temperatur, "
                       "Durchfluß usw.).  "
                       "|fr|Catégorie principale : définit la catégorie principale du bloc transducteur (pression, "
                       "température, débit, etc.).  "
                       "|it|Classe principale: determina la classe principale del blocco trasduttore (pressione, "
                       "temperatura, portata etc.)  "
                       "|es|Clase principal: define la clase principal del bloque transductor (presión, temperatura, "
                       "caudal, etc.)")
        .enumType(1, 0).defaultValue(3)
        .enumerator(1, "Pressure  |de|Druck  |fr|Pression  |it|Pressione  |es|Presión")
        .enumerator(2, "Temperature  |de|Temperatur  |fr|Température  |it|Temperatura  |es|Temperatura")
        .enumerator(3, "Flow  |de|Durchfluß  |fr|Débit  |it|Portata  |es|Caudal")
        .enumerator(4, "Level  |de|Füllstand  |fr|Niveau  |it|Livello di riempimento  |es|Nivel")
        .enumerator(6, "Binary I/O  |de|Binäre Ein-/Ausgabe  |fr|Entrée/sortie binaire  "
                       "|it|Ingresso/uscita digitale  |es|Entrada/Salida binaria")
        .enumerator(7, "Analyser  |de|Analysentechnik  |fr|Technique d'analyse  |it|Tecnica di analisi  "
                       "|es|Analizadores")
        .enumerator(252, kUnknownText)
        .readOnly().done();
}

// The classes offered depend on the parent class the device reports; any
// parent class without a list of its own gets the standard class. The
// default 5 (ultrasonic flow) is then not among the values offered.
CDDObject* attr_trans1_blk_class(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    headerField(v, kBlockClassLabel,
                "Class: Defines the transducer block class (Differential, Absolute, Gage).  "
                "|de|Klasse: Bestimmt die Klasse des Transducer Block (Differenzdruck, Absolutdruck, Überdruck).  "
                "|fr|Catégorie : définit la catégorie du bloc transducteur (pression différentielle, pression "
                "absolue, pression).  "
                "|it|Classe: determina la classe del blocco trasduttore (pressione differenziale, pressione "
                "assoluta, pressione).  "
                "|es|Clase: define la clase del bloque transductor (presión diferencial, presión absoluta, "
                "sobrepresión).")
        .enumType(1, 0).defaultValue(5);

    // One answer, copied into a local variant, serves every comparison.
    CDDCommonVariant parentClass;
    parentClass = v.value(ID_trans1_blk_parent_class);
    if (parentClass == 1) {
        v.enumerator(1, "Differential  |de|Differenzdruck  |fr|Pression différentielle  "
                        "|it|Pressione differenziale  |es|Presión diferencial")
            .enumerator(2, "Absolute  |de|Absolutdruck  |fr|Pression absolue  |it|Pressione assoluta  "
                           "|es|Presión absoluta")
            .enumerator(3, "Gage  |de|Überdruck  |fr|Pression  |it|Pressione  |es|Sobrepresión");
    } else if (parentClass == 2) {
        v.enumerator(1, "Thermocouple (TC)  |de|Thermoelement (TC)  |fr|Thermocouple (TC)  |it|Termocoppia (TC)  "
                        "|es|Termopar (TC)")
            .enumerator(2, "Thermoresistance (RTD)  |de|Widerstandsthermometer (RTD)  |fr|Thermorésistance (RTD)  "
                           "|it|Termoresistenza (RTD)  |es|Termorresistencia (RTD)")
            .enumerator(3, "Pyrometer  |de|Pyrometer  |fr|Pyromètre  |it|Pirometro  |es|Pirómetro")
            .enumerator(16, "TC + DC U")
            .enumerator(17, "RTD + R")
            .enumerator(18, "TC + RTD + R + DC U");
    } else if (parentClass == 3) {
        v.enumerator(1, "Electromagnetic Flow  |de|Elektromagnetische Durchflußmessung  "
                        "|fr|Mesure de débit électromagnétique  |it|Misurazione di portata elettromagnetica  "
                        "|es|Medición de flujo electromagnética")
            .enumerator(2, "Vortex Flow  |de|Vortex Durchflußmessung  |fr|Mesure de débit vortex  "
                           "|it|Misurazione di portata Vortex  |es|Medición de caudal Vortex")
            .enumerator(3, "Coriolis Flow  |de|Coriolis Durchflußmessung  |fr|Mesure de débit coriolis  "
                           "|it|Misurazione di portata Coriolis  |es|Medición de caudal por efecto Coriolis")
            .enumerator(4, "Thermal Mass Flow  |de|Thermische Durchflußmessung  |fr|Mesure de débit thermique  "
                           "|it|Misurazione di portata termica  |es|Medición térmica de caudal")
            .enumerator(5, "Ultrasonic Flow  |de|Ultraschall Durchflußmessung  |fr|Mesure de débit par ulra-sons  "
                           "|it|Misurazione di portata a ultrasuoni  |es|Medición de caudal por ultrasonido");
    } else if (parentClass == 4) {
        v.enumerator(1, "Hydrostatic Level Meter  |de|Hydrostatische Füllstandsmessung  "
                        "|fr|Mesure de débit hydrostatique  |it|Misurazione di portata idrostatica  "
                        "|es|Medición hidróstatica de nivel")
            .enumerator(2, "Echo Level  |de|Echopegel  |fr|Niveau d'écho  |it|Livello eco  |es|Nivel de eco")
            .enumerator(4, "Capacitive  |de|Kapazitiv  |fr|Capacitif");
    } else if (parentClass == 6) {
        v.enumerator(1, "trans_DI_blk_class_IO");
    } else {
        v.enumerator(1, "Standard  |de|Standard  |fr|Standard  |it|Standard  |es|Estándar");
    }

    return v.enumerator(250, "Not used  |de|Nicht verwendet  |fr|Non utilisé  |it|Non utilizzato  |es|No utilizado")
        .enumerator(251, "None  |de|Kein  |fr|Aucun  |it|Non previsto  |es|Sin")
        .enumerator(252, kUnknownText)
        .enumerator(253, "Special  |de|Sonder  |fr|Spécial  |it|Speciale  |es|Especial")
        .readOnly().done();
}

CDDObject* attr_trans1_blk_dd_reference(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return headerField(v, kBlockDdReferenceLabel, kBlockDdReferenceHelp)
        .unsignedType(4, kNoRange)
        .readOnly().done();
}

CDDObject* attr_trans1_blk_dd_rev(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return headerField(v, kBlockDdRevisionLabel, kBlockDdRevisionHelp)
        .unsignedType(2, kNoRange)
        .readOnly().done();
}

CDDObject* attr_trans1_blk_profile(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return headerField(v, kBlockProfileLabel, kBlockProfileHelp)
        .enumType(2, 0).defaultValue(16385)
        .enumerator(16385, kProfileCompactClassA)
        .enumerator(16386, kProfileCompactClassB)
        .enumerator(16513, kProfileSimpleClassA)
        .enumerator(16514, kProfileSimpleClassB)
        .readOnly().done();
}

// Values are the revision's major number times 256 plus its minor number.
CDDObject* attr_trans1_blk_profile_rev(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return headerField(v, kBlockProfileRevisionLabel, kBlockProfileRevisionHelp)
        .enumType(2, 0).defaultValue(768)
        .enumerator(512, "2.0")
        .enumerator(605, "2.93")
        .enumerator(607, "2.95")
        .enumerator(768, "3.0")
        .readOnly().done();
}

CDDObject* attr_trans1_blk_execution_time(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return headerField(v, kBlockExecutionTimeLabel, kBlockExecutionTimeHelp)
        .unsignedType(1, kNoRange)
        .readOnly().done();
}

// The transducer blocks report their highest index and offset here, and
// their help says so.
CDDObject* attr_trans1_blk_highest_rel_offset(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return headerField(v, kTransducerBlockNumParametersLabel,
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
                       "implementados. HIGH BYTE = índice más alto, LOW BYTE = offset más alto.")
        .unsignedType(2, kNoRange)
        .readOnly().done();
}

CDDObject* attr_trans1_blk_index_view_1(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return headerField(v, kBlockIndexView1Label, kBlockIndexView1Help)
        .unsignedType(2, kNoRange)
        .readOnly().done();
}

CDDObject* attr_trans1_blk_num_view_lists(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return headerField(v, kBlockNumViewListsLabel, kBlockNumViewListsHelp)
        .unsignedType(1, kNoRange)
        .readOnly().done();
}
