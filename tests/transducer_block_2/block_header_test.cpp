// Transducer block 2's object, collection, block header and standard
// parameters: texts, types, defaults, value lists, handling, the commands that
// carry them, and the class list that follows the parent class.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/Expectations.h"

namespace trans2_block_header_test {
namespace {

using Entries = std::vector<std::pair<DDLong, std::string>>;

class Trans2BlockHeaderTest : public ItemTest {};

// --- Texts ------------------------------------------------------------------

// A variable's whole label and its help: whole where it is known word for
// word, else its English beginning, in which case the help must be channel
// 1's twin's, word for word.
struct TextCase {
    int32_t id;
    const char* label;
    const char* help;
    int32_t twinWithSameHelp;  // 0: `help` is the whole help
};

const TextCase kTexts[] = {
    {ID_trans2_blk_reserve,
     "Reserved Profile Parameter  |de|Reservierter Profilparameter  |fr|Paramètre de profil réservé  "
     "|it|Parametro di profilo riservato  |es|Parámetro de perfil reservado",
     "Parameter is reserved and contains no relevant data.  "
     "|de|Parameter ist reserviert und enthält keine relevanten Daten.  "
     "|fr|Le paramètre est réservé et ne contient pas de données importantes.  "
     "|it|Questo parametro è riservato e non contiene dati di rilievo  "
     "|es|El parámetro está reservado y no contiene datos relevantes.",
     0},
    {ID_trans2_blk_object,
     "Block Object  |de|Blockobjekt  |fr|Objet bloc  |it|Oggetto blocco  |es|Objeto bloque",
     "Type of related block.  |de|Typ des entsprechenden Blocks.  |fr|Type du bloc correspondant.  "
     "|it|Tipo del relativo blocco.  |es|Tipo del respectivo bloque",
     0},
    {ID_trans2_blk_parent_class,
     "Parent Class  |de|Hauptklasse  |fr|Catégorie principale  |it|Classe principale  |es|Clase principal",
     "Parent Class: Defines the transducer block parent class (Pressure,   Temperature, Flow etc.).",
     ID_trans1_blk_parent_class},
    {ID_trans2_blk_class,
     "Class  |de|Klasse  |fr|Catégorie  |it|Classe  |es|Clase",
     "Class: Defines the transducer block class (Differential, Absolute, Gage).",
     ID_trans1_blk_class},
    {ID_trans2_blk_dd_reference,
     "DD Reference  |de|DD-Referenz  |fr|Référence DD  |it|Referenza DD  |es|Referencia DD",
     "The DD Reference consists of the Manufacturer Code, the Device Type,   the Device Revision and the "
     "Revision of the Device Description.",
     ID_trans1_blk_dd_reference},
    {ID_trans2_blk_dd_rev,
     "DD Revision  |de|DD-Revision  |fr|Révision DD  |it|Revisione DD  |es|Revisión DD ",
     "Revision of the Device Description (e.g. modified menu structure,   this is not the Device Revision). "
     "There is only one DD Revision per   Device Type and per Device Revision in a Host.",
     ID_trans1_blk_dd_rev},
    {ID_trans2_blk_profile,
     "Profile  |de|Profil  |fr|Profil  |it|Profilo  |es|Perfil",
     "Class and term of the profile associated with the block.  "
     "|de|Klasse und Bezeichnung des zum Block gehörenden Profils.  "
     "|fr|Catégorie et désignation du profil associé au bloc.  "
     "|it|Classe e denominazione del profilo appartenente al blocco.  "
     "|es|Clase y denominación del perfil asociado al bloque.",
     0},
    {ID_trans2_blk_profile_rev,
     "Profile Revision  |de|Profil-Revision  |fr|Révision de profil  |it|Versione profilo  |es|Versión del perfil",
     "Revision number of the profile relating to the block.  |de|Revisionsnummer des Blockprofils.  "
     "|fr|Numéro de révision du profil de bloc.  |it|Versione del profilo blocco  "
     "|es|Versión del perfil referido al bloque.",
     0},
    {ID_trans2_blk_execution_time,
     "Execution Time  |de|Ausführungszeit  |fr|Temps d'exécution  |it|Tempo di esecuzione  "
     "|es|Periodo de ejecución",
     "Parameter is reserved for future use and contains no relevant data.",
     ID_trans1_blk_execution_time},
    {ID_trans2_blk_highest_rel_offset,
     "No. of Parameters  |de|Anzahl Parameter  |fr|Nombre de paramètres  |it|Numero parametri  "
     "|es|Número de parámetros",
     "Number of used indices (parameters) of a block including the non-implemented   optional parameters. HIGH "
     "BYTE = highest index, LOW BYTE = highest offset.",
     ID_trans1_blk_highest_rel_offset},
    {ID_trans2_blk_index_view_1,
     "Index of View_1  |de|Index of View_1  |fr|Index de visualisation_1  |it|Indice di visualizzazione_1  "
     "|es|Índice de View_1",
     "The index of the View 1.  |de|Index View_1: Index der Anzeigeliste 1.  "
     "|fr|Index de la liste d'affichage 1.  |it|Indice della lista di visualizzazione 1  "
     "|es|Indice de View_1: El índice del listado 1.",
     0},
    {ID_trans2_blk_num_view_lists,
     "Number of View Lists  |de|Anzahl Anzeigelisten  |fr|Nombre de listes d'affichage  "
     "|it|Numero liste di visualizzazione  |es|Número de listados de visualización",
     "Number of view lists defined in a block.  |de|Anzahl der Anzeigelisten die in einem Block definiert sind.  "
     "|fr|Nombre de listes d'affichage définies dans un bloc.  "
     "|it|Numero delle liste di visualizzazione che sono definite in un blocco.  "
     "|es|Número de listados de visualización definidos en un bloque.",
     0},
    {ID_trans2_st_rev,
     "Static Revision No.  |de|Statische Rev.-Nr.  |fr|N° de révision statique  |it|N° di revisione statica  "
     "|es|Revisión estática n°",
     "The revision level of the static data associated with the block.   The Static Revision No. is changed by "
     "the device each time data are   written to the static parameter.",
     ID_trans1_st_rev},
    {ID_trans2_tag_desc,
     "TAG  |fr|Repère de l'appareil  |it|TAG  |es|TAG",
     "Text; can be used in any way. A recommended use is as a unique label   for a field device in the plant.",
     ID_trans1_tag_desc},
    {ID_trans2_strategy,
     "Strategy  |de|Strategie  |fr|Stratégie  |it|Strategia  |es|Estrategia",
     "The strategy field can be used to help group blocks. These data are   not checked or processed by the "
     "block.",
     ID_trans1_strategy},
    {ID_trans2_alert_key,
     "Alert Key  |de|Alarmschlüssel  |fr|Clé d'alarme  |it|Chiave di allarme  |es|Clave de alarma",
     "The alert parameter (0 - 255) has a user-assigned value which may   be used in sorting alarms or events "
     "generated by a block.",
     ID_trans1_alert_key},
    {ID_trans2_target_mode,
     "Target Mode  |de|Zielmodus  |fr|Mode cible  |it|Modo di destinazione  |es|Modo de destino",
     "Defines the target mode of the block.  |de|Einstellbarer Modus für den Block.  "
     "|fr|Mode pouvant être défini pour un bloc.  |it|Modo operativo per il blocco.  "
     "|es|Modos de destino: Modo ajustable para el bloque.",
     0},
    {ID_trans2_actual_mode,
     "Actual Mode  |de|Aktueller Modus  |fr|Mode actuel  |it|Modo attuale  |es|Modo actual",
     "The actual mode attribute reflects the mode of operation it is able   to achieve. Comparison of the actual "
     "with the target indicates whether   the target was achieved. The actual mode is set by the block.",
     ID_trans1_actual_mode},
    {ID_trans2_permitted_mode,
     "Permitted Mode  |de|Erlaubter Modus  |fr|Mode autorisé  |it|Modo permesso  |es|Modo permitido",
     "The permitted mode attribute is the part of the mode parameter that   indicates what mode of operation is "
     "allowed for the block.",
     ID_trans1_permitted_mode},
    {ID_trans2_normal_mode,
     "Normal Mode  |de|Normalmodus  |fr|Mode normal  |it|Modo normale  |es|Modo normal",
     "To help an operator select the normal mode of operation from those   available, a normal mode attribute is "
     "provided in the mode parameter.   This attribute may be used by a human interface application to help   "
     "guide the operator in setting the operation mode of a block. The   normal mode is the desired operating "
     "mode of the block.",
     ID_trans1_normal_mode},
    {ID_trans2_current_state_alarm_sum,
     "Current State Alarm Sum  |de|Aktueller Summenalarm  |fr|Etat actuel de l'alarme groupée  "
     "|it|Allarme cumulativo attuale  |es|Alarma agrupada actual",
     "The alarm sum of the current alarm state.  |de|Summenalarm für Alarmstatus AKTUELL.  "
     "|fr|Alarme groupée pour l'état d'alarme ACTUEL  |it|Allarme cumulativo per lo stato di allarme ATTUALE  "
     "|es|La alarma agrupada para el status de alarma ACTUAL.",
     0},
    {ID_trans2_unacknowledged_state_alarm_sum,
     "Unacknowledged State Alarm Sum  |de|Unquittierter Summenalarm  |fr|Alarme groupée non acquittée  "
     "|it|Allarme cumulativo non confermato  |es|Alarma agrupada sin confirmar",
     "The alarm sum of the unacknowledged alarm state.  |de|Summenalarm für Alarmstatus UNQUITTIERT.  "
     "|fr|Alarme groupée pour l'état d'alarme NON ACQUITTE.  "
     "|it|Allarme cumulativo per stato di allarme NON CONFERMATO.  |es|Alarma agrupada para el status IGNORADO.",
     0},
    {ID_trans2_unreported_state_alarm_sum,
     "Unreported State Alarm Sum  |de|Ungemeldeter Summenalarm  |fr|Alarme groupée non signalée  "
     "|it|Allarme cumulativo non segnalato  |es|Alarma agrupada no declarada",
     "The alarm sum of the unreported alarm state.  |de|Summenalarm für Alarmstatus UNGEMELDET.  "
     "|fr|Alarme groupée pour l'état d'alarme NON SIGNALE.  "
     "|it|Allarme cumulativo per stato di allarme NON SEGNALATO  "
     "|es|Alarma agrupada para el status de alarma NO DECLARADA.",
     0},
    {ID_trans2_disabled_state_alarm_sum,
     "Disabled State Alarm Sum  |de|Deaktivierter Summenalarm  |fr|Alarme groupée désactivée  "
     "|it|Allarme cumulativo disattivato  |es|Alarma agrupada desactivada",
     "The alarm sum of the disabled alarm state.  |de|Summenalarm für Alarmstatus DEAKTIVIERT.  "
     "|fr|Somme d'alarme pour l'état d'alarme DESACTIVE  "
     "|it|Allarme cumulativo per stato di allarme DISATTIVATO.  "
     "|es|Alarma agrupada para el status de alarma DESACTIVADA.",
     0},
};

// The language tags of a text, in order.
std::vector<std::string> tagsOf(const std::string& text) {
    std::vector<std::string> tags;
    for (std::size_t at = text.find('|'); at != std::string::npos; at = text.find('|', at + 4)) {
        tags.push_back(text.substr(at, 4));
    }
    return tags;
}

TEST_F(Trans2BlockHeaderTest, EveryVariableHasItsLabelAndItsHelpInFiveLanguages) {
    const std::vector<std::string> languages = {"|de|", "|fr|", "|it|", "|es|"};
    for (const TextCase& c : kTexts) {
        std::unique_ptr<CDDVariable> v = variable(c.id);
        ASSERT_NE(v, nullptr) << c.id;
        const std::string name = v->getcDefinition()->name().str();
        EXPECT_EQ(v->getLabel().str(), c.label) << name;
        const std::string help = v->getHelp().str();
        if (c.twinWithSameHelp == 0) {
            EXPECT_EQ(help, c.help) << name;
            continue;
        }
        const std::string english = std::string(c.help) + "  |de|";
        EXPECT_EQ(help.substr(0, english.size()), english) << name;
        EXPECT_EQ(tagsOf(help), languages) << name;
        EXPECT_EQ(help.find("|  |"), std::string::npos) << name;
        std::unique_ptr<CDDVariable> twin = variable(c.twinWithSameHelp);
        ASSERT_NE(twin, nullptr) << name;
        EXPECT_EQ(help, twin->getHelp().str()) << name;
    }
}

// --- Constant variables -----------------------------------------------------

const Entries kModes = {
    {2, "Remote Cascade (RCAS)  |de|Fernkaskade  |fr|Cascade déportée  |it|Cascata remota  |es|Cascada remota "},
    {8, "AUTO"},
    {16, "MAN"},
    {32, "Local Override (LO)  |de|Lokale Überlagerung  |fr|Commande de hevauchement locale prioritaire  "
         "|it|Comando locale (il comando locale ha priorità sul comando automatico)  |es|Superposición local"},
    {128, "Out of Service (O/S)  |de|Außer Betrieb  |fr|Hors service  |it|Fuori servizio  |es|Fuera de servicio"},
};

TEST_F(Trans2BlockHeaderTest, HeaderAndStandardParametersAreConstant) {
    const std::vector<ExpectVariable> rows = {
        ExpectVariable(ID_trans2_blk_reserve).flags({14}).unsignedType(1).noRange().noDefault().noUnit()
            .handling(Handling::Read),
        ExpectVariable(ID_trans2_blk_object).flags({14}).enumType(1, 3).noDefault().noUnit()
            .enumerators({{3, "Transducer Block  |de|Transducer Block  |fr|Bloc transducteur  "
                              "|it|Blocco trasduttore  |es|Bloque transductor"}})
            .handling(Handling::Read),
        ExpectVariable(ID_trans2_blk_parent_class).flags({14}).enumType(1, 0).defaultInt(3).noUnit()
            .enumerators({
                {1, "Pressure  |de|Druck  |fr|Pression  |it|Pressione  |es|Presión"},
                {2, "Temperature  |de|Temperatur  |fr|Température  |it|Temperatura  |es|Temperatura"},
                {3, "Flow  |de|Durchfluß  |fr|Débit  |it|Portata  |es|Caudal"},
                {4, "Level  |de|Füllstand  |fr|Niveau  |it|Livello di riempimento  |es|Nivel"},
                {6, "Binary I/O  |de|Binäre Ein-/Ausgabe  |fr|Entrée/sortie binaire  "
                    "|it|Ingresso/uscita digitale  |es|Entrada/Salida binaria"},
                {7, "Analyser  |de|Analysentechnik  |fr|Technique d'analyse  |it|Tecnica di analisi  "
                    "|es|Analizadores"},
                {252, "Unknown  |de|Unbekannt  |fr|Inconnu  |it|Sconosciuto  |es|Desconocido"},
            })
            .handling(Handling::Read),
        ExpectVariable(ID_trans2_blk_dd_reference).flags({14}).unsignedType(4).noRange().noDefault().noUnit()
            .handling(Handling::Read),
        ExpectVariable(ID_trans2_blk_dd_rev).flags({14}).unsignedType(2).noRange().noDefault().noUnit()
            .handling(Handling::Read),
        ExpectVariable(ID_trans2_blk_profile_rev).flags({14}).enumType(2, 0).defaultInt(768).noUnit()
            .enumerators({{512, "2.0"}, {605, "2.93"}, {607, "2.95"}, {768, "3.0"}})
            .handling(Handling::Read),
        ExpectVariable(ID_trans2_blk_execution_time).flags({14}).unsignedType(1).noRange().noDefault().noUnit()
            .handling(Handling::Read),
        ExpectVariable(ID_trans2_blk_highest_rel_offset).flags({14}).unsignedType(2).noRange().noDefault().noUnit()
            .handling(Handling::Read),
        ExpectVariable(ID_trans2_blk_index_view_1).flags({14}).unsignedType(2).noRange().noDefault().noUnit()
            .handling(Handling::Read),
        ExpectVariable(ID_trans2_blk_num_view_lists).flags({14}).unsignedType(1).noRange().noDefault().noUnit()
            .handling(Handling::Read),

        ExpectVariable(ID_trans2_st_rev).flags({14}).unsignedType(2).noRange().defaultInt(0).noUnit()
            .handling(Handling::Read),
        ExpectVariable(ID_trans2_tag_desc).flags({14}).stringType(32).formats("", "").noDefault().noUnit()
            .handling(Handling::ReadWrite),
        ExpectVariable(ID_trans2_strategy).flags({14}).unsignedType(2).noRange().noDefault().noUnit()
            .handling(Handling::ReadWrite),
        ExpectVariable(ID_trans2_alert_key).flags({14}).unsignedType(1).noRange().noDefault().noUnit()
            .handling(Handling::ReadWrite),
        ExpectVariable(ID_trans2_target_mode).flags({14}).enumType(1, 0).defaultInt(8).noUnit()
            .enumerators({{8, "AUTO"}, {16, "MAN"}})
            .handling(Handling::ReadWrite),
        ExpectVariable(ID_trans2_actual_mode).flags({9, 14}).enumType(1, 0).defaultInt(8).noUnit()
            .enumerators(kModes)
            .handling(Handling::Read),
        ExpectVariable(ID_trans2_normal_mode).flags({14}).enumType(1, 8).noDefault().noUnit()
            .enumerators({{8, "AUTO"}})
            .handling(Handling::Read),
    };
    for (const ExpectVariable& row : rows) {
        check(*this, row);
        std::unique_ptr<CDDVariable> v = variable(row.id());
        ASSERT_NE(v, nullptr);
        ASSERT_NE(v->typeInfo(), nullptr);
        if (v->typeInfo()->getType() == DD_TYPE_UNSIGNED) {
            EXPECT_DOUBLE_EQ(v->typeInfo()->getScalingFactor(), 1.0) << row.id();
        }
        for (int32_t i = 0; i < v->typeInfo()->enumerators().size(); ++i) {
            EXPECT_EQ(v->typeInfo()->enumerators().at(i).getHelp().str(), "") << row.id();
        }
    }
    EXPECT_TRUE(asked().empty());
}

// Channel 2 states its profile as a number with four named values, where
// channel 1 offers the same four as a choice.
TEST_F(Trans2BlockHeaderTest, ProfileIsANumberWithFourDedicatedValues) {
    check(*this, ExpectVariable(ID_trans2_blk_profile).flags({14}).unsignedType(2).noRange().defaultInt(16385)
                     .enumerators({}).noUnit().handling(Handling::Read));
    std::unique_ptr<CDDVariable> v = variable(ID_trans2_blk_profile);
    ASSERT_NE(v, nullptr);
    ASSERT_NE(v->typeInfo(), nullptr);
    EXPECT_DOUBLE_EQ(v->typeInfo()->getScalingFactor(), 1.0);
    EXPECT_EQ(v->typeInfo()->getMaxEnumIndex(), 0);
    const Entries expected = {
        {0x4001, "PROFIBUS PA, Compact Class A  |fr|PROFIBUS PA, Compact Classe A  "
                 "|it|PROFIBUS PA, Compact Class A  |es|PROFIBUS PA, Compact Class A"},
        {0x4002, "PROFIBUS PA, Compact Class B  |fr|PROFIBUS PA, Compact Classe B  "
                 "|it|PROFIBUS PA, Compact Class B  |es|PROFIBUS PA, Compact Class B"},
        {0x4081, "PROFIBUS PA, Simple Class A  |fr|PROFIBUS PA, Simple Classe A  |it|PROFIBUS PA, Simple ClassA  "
                 "|es|PROFIBUS PA, Simple Class A"},
        {0x4082, "PROFIBUS PA, Simple Class B  |fr|PROFIBUS PA, Simple Classe B  "
                 "|it|PROFIBUS PA, Simple Class B  |es|PROFIBUS PA, Simple Class B"},
    };
    Entries named;
    const CDDDedicatedValueSet& values = v->typeInfo()->dedicatedValues();
    for (int32_t i = 0; i < values.size(); ++i) {
        const CDDDedicatedValue& value = values.at(i);
        // Each value is an integer variant.
        EXPECT_EQ(value.getValue().getKind(), CDDCommonVariant::Int) << i;
        named.emplace_back(value.getValue().getInt(), value.getDescription().str());
        EXPECT_EQ(value.getHelp().str(), "") << i;
    }
    EXPECT_EQ(named, expected);
    EXPECT_TRUE(asked().empty());
}

// Bit-enumerated variables: the permitted modes and the four alarm sums.
struct BitCase {
    int32_t id;
    uint32_t classFlags;
    int32_t size;
    DDLong maxBitIndex;
    std::optional<int32_t> defaultValue;
    Entries bits;
};

TEST_F(Trans2BlockHeaderTest, PermittedModeAndAlarmSumsAreReadOnlyBitSets) {
    const Entries alarmBits = {
        {0, "No Alarm  |de|Kein Alarm  |fr|Pas d'alarme  |it|Nessun allarme  |es|No alarma"},
        {0x8000, "Parameter modification  |de|Parametersatz-Änderung  |fr|Modification du jeu de paramètres  "
                 "|it|Modifica set di parametri  |es|Modificación de los parámetros"},
    };
    const std::vector<BitCase> cases = {
        {ID_trans2_permitted_mode, flags({14}), 1, 0, 8, kModes},
        {ID_trans2_current_state_alarm_sum, flags({9, 14}), 2, 32768, std::nullopt, alarmBits},
        {ID_trans2_unacknowledged_state_alarm_sum, flags({9, 14}), 2, 32768, std::nullopt, alarmBits},
        {ID_trans2_unreported_state_alarm_sum, flags({9, 14}), 2, 32768, std::nullopt, alarmBits},
        {ID_trans2_disabled_state_alarm_sum, flags({9, 14}), 2, 32768, std::nullopt, alarmBits},
    };
    for (const BitCase& c : cases) {
        std::unique_ptr<CDDVariable> v = variable(c.id);
        ASSERT_NE(v, nullptr);
        const std::string name = v->getcDefinition()->name().str();
        EXPECT_EQ(v->classFlags().getMask(), c.classFlags) << name;
        EXPECT_TRUE(v->getHandling(DD_HANDLING_READ)) << name;
        EXPECT_FALSE(v->getHandling(DD_HANDLING_WRITE)) << name;
        EXPECT_FALSE(v->hasConstantUnit()) << name;
        const CDDType* t = v->typeInfo();
        ASSERT_NE(t, nullptr) << name;
        EXPECT_EQ(t->getType(), DD_TYPE_BIT_ENUMERATED) << name;
        EXPECT_EQ(t->getSize(), c.size) << name;
        EXPECT_EQ(t->getMaxBitEnumIndex(), c.maxBitIndex) << name;
        ASSERT_EQ(t->hasDefaultValue(), c.defaultValue.has_value()) << name;
        if (c.defaultValue) expectVariant(t->getDefaultValue(), integerVariant(*c.defaultValue), name);
        Entries bits;
        for (int32_t i = 0; i < t->bitEnumerators().size(); ++i) {
            const CDDBitEnumerator& bit = t->bitEnumerators().at(i);
            bits.emplace_back(bit.getMask(), bit.getDescription().str());
            EXPECT_EQ(bit.getHelp().str(), "") << name;
            // No bit names a method: each carries the empty definition.
            EXPECT_EQ(bit.getMethod().getID(), 0) << name;
        }
        EXPECT_EQ(bits, c.bits) << name;
    }
    EXPECT_TRUE(asked().empty());
}

// --- The class list ---------------------------------------------------------

const Entries kStandardClass = {{1, "Standard  |de|Standard  |fr|Standard  |it|Standard  |es|Estándar"}};

// Parent class as the host answers it (none: the host answers null), and
// the classes offered before the four that always follow.
struct ClassCase {
    std::optional<int32_t> parentClass;
    Entries classes;
};

TEST_F(Trans2BlockHeaderTest, ClassListFollowsTheParentClassReadOnce) {
    const Entries always = {
        {250, "Not used  |de|Nicht verwendet  |fr|Non utilisé  |it|Non utilizzato  |es|No utilizado"},
        {251, "None  |de|Kein  |fr|Aucun  |it|Non previsto  |es|Sin"},
        {252, "Unknown  |de|Unbekannt  |fr|Inconnu  |it|Sconosciuto  |es|Desconocido"},
        {253, "Special  |de|Sonder  |fr|Spécial  |it|Speciale  |es|Especial"},
    };
    const std::vector<ClassCase> cases = {
        {1,
         {{1, "Differential  |de|Differenzdruck  |fr|Pression différentielle  |it|Pressione differenziale  "
              "|es|Presión diferencial"},
          {2, "Absolute  |de|Absolutdruck  |fr|Pression absolue  |it|Pressione assoluta  |es|Presión absoluta"},
          {3, "Gage  |de|Überdruck  |fr|Pression  |it|Pressione  |es|Sobrepresión"}}},
        {2,
         {{1, "Thermocouple (TC)  |de|Thermoelement (TC)  |fr|Thermocouple (TC)  |it|Termocoppia (TC)  "
              "|es|Termopar (TC)"},
          {2, "Thermoresistance (RTD)  |de|Widerstandsthermometer (RTD)  |fr|Thermorésistance (RTD)  "
              "|it|Termoresistenza (RTD)  |es|Termorresistencia (RTD)"},
          {3, "Pyrometer  |de|Pyrometer  |fr|Pyromètre  |it|Pirometro  |es|Pirómetro"},
          {16, "TC + DC U"},
          {17, "RTD + R"},
          {18, "TC + RTD + R + DC U"}}},
        // The default 5 is then the ultrasonic-flow class.
        {3,
         {{1, "Electromagnetic Flow  |de|Elektromagnetische Durchflußmessung  "
              "|fr|Mesure de débit électromagnétique  |it|Misurazione di portata elettromagnetica  "
              "|es|Medición de flujo electromagnética"},
          {2, "Vortex Flow  |de|Vortex Durchflußmessung  |fr|Mesure de débit vortex  "
              "|it|Misurazione di portata Vortex  |es|Medición de caudal Vortex"},
          {3, "Coriolis Flow  |de|Coriolis Durchflußmessung  |fr|Mesure de débit coriolis  "
              "|it|Misurazione di portata Coriolis  |es|Medición de caudal por efecto Coriolis"},
          {4, "Thermal Mass Flow  |de|Thermische Durchflußmessung  |fr|Mesure de débit thermique  "
              "|it|Misurazione di portata termica  |es|Medición térmica de caudal"},
          {5, "Ultrasonic Flow  |de|Ultraschall Durchflußmessung  |fr|Mesure de débit par ulra-sons  "
              "|it|Misurazione di portata a ultrasuoni  |es|Medición de caudal por ultrasonido"}}},
        // No class 3 for level.
        {4,
         {{1, "Hydrostatic Level Meter  |de|Hydrostatische Füllstandsmessung  |fr|Mesure de débit hydrostatique  "
              "|it|Misurazione di portata idrostatica  |es|Medición hidróstatica de nivel"},
          {2, "Echo Level  |de|Echopegel  |fr|Niveau d'écho  |it|Livello eco  |es|Nivel de eco"},
          {4, "Capacitive  |de|Kapazitiv  |fr|Capacitif"}}},
        {6, {{1, "trans_DI_blk_class_IO"}}},
        // Parent classes without a list of their own, offered or not, and no answer at all.
        {7, kStandardClass},
        {252, kStandardClass},
        {0, kStandardClass},
        {5, kStandardClass},
        {std::nullopt, kStandardClass},
    };
    for (const ClassCase& c : cases) {
        const std::string what = c.parentClass ? std::to_string(*c.parentClass) : "null";
        host.clearFaults();
        if (c.parentClass) {
            set(ID_trans2_blk_parent_class, *c.parentClass);
        } else {
            host.answerNull("getCurrentValue", 1);
        }
        host.clearCalls();
        Entries expected = c.classes;
        expected.insert(expected.end(), always.begin(), always.end());
        check(*this, ExpectVariable(ID_trans2_blk_class).flags({14}).enumType(1, 0).defaultInt(5).noUnit()
                         .enumerators(expected).handling(Handling::Read));
        // Asked once, whichever list it chooses.
        EXPECT_EQ(asked(), std::vector<std::string>{"trans2_blk_parent_class"}) << what;
    }
}

// --- Block, collection and commands ----------------------------------------

TEST_F(Trans2BlockHeaderTest, BlockAndCollection) {
    std::unique_ptr<CDDBlock> b = block(ID_transducer_block_2);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getType(), DD_BLOCK_TRANSDUCER);
    EXPECT_EQ(b->getNumber(), 2);
    EXPECT_EQ(b->getBlockKind(), 0);
    EXPECT_FALSE(b->hasLabel());
    EXPECT_FALSE(b->hasHelp());

    std::unique_ptr<CDDCollection> c = collection(ID_trans2);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->hasLabel());
    EXPECT_EQ(c->getLabel().str(), "");
    EXPECT_FALSE(c->hasHelp());
    ASSERT_NE(c->memberSet(), nullptr);
    ASSERT_EQ(c->memberSet()->size(), 1);
    const CDDMember& actualMode = c->memberSet()->at(0);
    EXPECT_EQ(actualMode.getName().str(), "actual_mode");
    ASSERT_NE(actualMode.getDefinition(), nullptr);
    EXPECT_EQ(actualMode.getDefinition()->getID(), ID_trans2_actual_mode);
    EXPECT_EQ(actualMode.getDescription().str(), "Transducer Block 2  |de|Transducer Block 2  "
                                                 "|fr|Bloc transducteur 2  |it|Blocco trasduttore 2  "
                                                 "|es|Bloque transductor 2");
    EXPECT_EQ(actualMode.getHelp().str(), "");
    EXPECT_TRUE(asked().empty());
}

TEST_F(Trans2BlockHeaderTest, CommandsReadTheHeaderAndReadOrWriteTheStandardParameters) {
    const std::vector<ExpectCommand> rows = {
        // All twelve header fields: 20 bytes.
        {ID_read_trans2_blk, DD_OPERATION_READ, ID_transducer_block_2, 0,
         {ID_trans2_blk_reserve, ID_trans2_blk_object, ID_trans2_blk_parent_class, ID_trans2_blk_class,
          ID_trans2_blk_dd_reference, ID_trans2_blk_dd_rev, ID_trans2_blk_profile, ID_trans2_blk_profile_rev,
          ID_trans2_blk_execution_time, ID_trans2_blk_highest_rel_offset, ID_trans2_blk_index_view_1,
          ID_trans2_blk_num_view_lists}},
        {ID_read_trans2_st_rev, DD_OPERATION_READ, ID_transducer_block_2, 1, {ID_trans2_st_rev}},
        {ID_read_trans2_tag_desc, DD_OPERATION_READ, ID_transducer_block_2, 2, {ID_trans2_tag_desc}},
        {ID_write_trans2_tag_desc, DD_OPERATION_WRITE, ID_transducer_block_2, 2, {ID_trans2_tag_desc}},
        {ID_read_trans2_strategy, DD_OPERATION_READ, ID_transducer_block_2, 3, {ID_trans2_strategy}},
        {ID_write_trans2_strategy, DD_OPERATION_WRITE, ID_transducer_block_2, 3, {ID_trans2_strategy}},
        {ID_read_trans2_alert_key, DD_OPERATION_READ, ID_transducer_block_2, 4, {ID_trans2_alert_key}},
        {ID_write_trans2_alert_key, DD_OPERATION_WRITE, ID_transducer_block_2, 4, {ID_trans2_alert_key}},
        {ID_read_trans2_target_mode, DD_OPERATION_READ, ID_transducer_block_2, 5, {ID_trans2_target_mode}},
        {ID_write_trans2_target_mode, DD_OPERATION_WRITE, ID_transducer_block_2, 5, {ID_trans2_target_mode}},
        {ID_read_trans2_mode, DD_OPERATION_READ, ID_transducer_block_2, 6,
         {ID_trans2_actual_mode, ID_trans2_permitted_mode, ID_trans2_normal_mode}},
        {ID_read_trans2_alarm, DD_OPERATION_READ, ID_transducer_block_2, 7,
         {ID_trans2_current_state_alarm_sum, ID_trans2_unacknowledged_state_alarm_sum,
          ID_trans2_unreported_state_alarm_sum, ID_trans2_disabled_state_alarm_sum}},
    };
    for (const ExpectCommand& row : rows) {
        host.clearCalls();
        check(*this, row);
        EXPECT_EQ(host.callsOf("getBlock").size(), 1u) << row.id;
        EXPECT_TRUE(asked().empty()) << row.id;
    }
}

}  // namespace
}  // namespace trans2_block_header_test
