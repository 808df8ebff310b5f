// What both transducer blocks' object, collection, block header and standard
// parameters answer: texts, types, defaults, enumerations, handling, the
// commands that carry them, and the class list that follows the parent class.
// Each channel's test passes its own items; the profile, which the channels
// state differently, and channel 2's whole helps stay with each channel.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/Expectations.h"
#include "transducer_block_1/channel_items.h"

namespace block_header_expectations {

using Entries = std::vector<std::pair<DDLong, std::string>>;

// One channel's block, collection and header items.
struct BlockHeaderItems {
    // Id of the block itself, checked in checkBlockAndCollection and used as the block every
    // command in headerCommands addresses.
    int32_t block;
    // Compared with the block's getNumber in checkBlockAndCollection.
    int32_t number;  // the block's number, 1 or 2
    // Id of the collection whose single member checkBlockAndCollection expects to be the actual
    // mode.
    int32_t collection;
    // Id of the menu that diagnosisPage describes.
    int32_t diagnosisPage;
    // Also the exact description expected on the collection's actual_mode member and the title of
    // the diagnosis page.
    const char* blockText;  // the block's name in five languages
    // Joined with a suffix to give the item names the checks expect, e.g. "trans1" +
    // "_blk_parent_class" gives "trans1_blk_parent_class".
    const char* prefix;     // the beginning of its items' names, "trans<n>"
    // The twelve header fields, in the order the readHeader command must carry them.
    int32_t reserve, object, parentClass, blockClass, ddReference, ddRev, profile, profileRev, executionTime,
        highestRelOffset, indexView1, numViewLists;
    // Id of the command that reads all twelve header fields at once.
    int32_t readHeader;
    // Each Setting keeps its variable in .variable together with what settingCommands needs;
    // st_rev is built by TB_READ_ONLY, the other four by TB_SETTING.
    Setting stRev, tagDesc, strategy, alertKey, targetMode;
    // The three mode variables, which readMode reads together, actual first.
    int32_t actualMode, permittedMode, normalMode, readMode;
    // The four alarm sums, which readAlarm reads together in this order.
    int32_t currentAlarmSum, unacknowledgedAlarmSum, unreportedAlarmSum, disabledAlarmSum, readAlarm;
};

// Builds a channel's items by token pasting, so channel 2 gives ID_trans2_blk_reserve and so on,
// and "Transducer Block " #n becomes "Transducer Block 2". The initialisers are positional, so
// they must follow the field order of BlockHeaderItems exactly; most fields are int32_t, so two
// ids that swap places would still compile.
#define TB_BLOCK_HEADER_ITEMS(n)                                                                                     \
    BlockHeaderItems {                                                                                               \
        ID_transducer_block_##n, n, ID_trans##n, ID_Page_diagnosis_trans##n,                                         \
            "Transducer Block " #n "  |de|Transducer Block " #n "  |fr|Bloc transducteur " #n                       \
            "  |it|Blocco trasduttore " #n "  |es|Bloque transductor " #n,                                           \
            "trans" #n, ID_trans##n##_blk_reserve, ID_trans##n##_blk_object, ID_trans##n##_blk_parent_class,         \
            ID_trans##n##_blk_class, ID_trans##n##_blk_dd_reference, ID_trans##n##_blk_dd_rev,                       \
            ID_trans##n##_blk_profile, ID_trans##n##_blk_profile_rev, ID_trans##n##_blk_execution_time,              \
            ID_trans##n##_blk_highest_rel_offset, ID_trans##n##_blk_index_view_1, ID_trans##n##_blk_num_view_lists,  \
            ID_read_trans##n##_blk, TB_READ_ONLY(n, st_rev), TB_SETTING(n, tag_desc), TB_SETTING(n, strategy),       \
            TB_SETTING(n, alert_key), TB_SETTING(n, target_mode), ID_trans##n##_actual_mode,                         \
            ID_trans##n##_permitted_mode, ID_trans##n##_normal_mode, ID_read_trans##n##_mode,                        \
            ID_trans##n##_current_state_alarm_sum, ID_trans##n##_unacknowledged_state_alarm_sum,                     \
            ID_trans##n##_unreported_state_alarm_sum, ID_trans##n##_disabled_state_alarm_sum,                        \
            ID_read_trans##n##_alarm                                                                                 \
    }

// Inline variables, so every test file that includes this header shares one definition of each
// channel.
inline const BlockHeaderItems kChannel1 = TB_BLOCK_HEADER_ITEMS(1);
inline const BlockHeaderItems kChannel2 = TB_BLOCK_HEADER_ITEMS(2);

// --- Texts ------------------------------------------------------------------

// A variable's whole label, and the English segment its help begins with.
struct TextCase {
    // Variable id whose label and help are checked.
    int32_t id;
    // The whole label, compared character for character.
    const char* label;
    // Only the English segment; checkText appends "  |de|" so the help must switch to German
    // directly after it.
    const char* english;
};

// One case for each of the 24 variables in BlockHeaderItems, profile included. Labels are compared
// whole, so odd spacing such as the trailing space after the Spanish DD Revision, and the TAG
// label that has no German segment, are part of the expectation. tagsOf is applied only to helps,
// never to labels. The English texts keep their runs of three spaces, e.g. "Pressure,
// Temperature".
inline std::vector<TextCase> headerTexts(const BlockHeaderItems& items) {
    return {
        {items.reserve,
         "Reserved Profile Parameter  |de|Reservierter Profilparameter  |fr|Paramètre de profil réservé  "
         "|it|Parametro di profilo riservato  |es|Parámetro de perfil reservado",
         "Parameter is reserved and contains no relevant data."},
        {items.object, "Block Object  |de|Blockobjekt  |fr|Objet bloc  |it|Oggetto blocco  |es|Objeto bloque",
         "Type of related block."},
        {items.parentClass,
         "Parent Class  |de|Hauptklasse  |fr|Catégorie principale  |it|Classe principale  |es|Clase principal",
         "Parent Class: Defines the transducer block parent class (Pressure,   Temperature, Flow etc.)."},
        {items.blockClass, "Class  |de|Klasse  |fr|Catégorie  |it|Classe  |es|Clase",
         "Class: Defines the transducer block class (Differential, Absolute, Gage)."},
        {items.ddReference, "DD Reference  |de|DD-Referenz  |fr|Référence DD  |it|Referenza DD  |es|Referencia DD",
         "The DD Reference consists of the Manufacturer Code, the Device Type,   the Device Revision and the Revision "
         "of the Device Description."},
        {items.ddRev, "DD Revision  |de|DD-Revision  |fr|Révision DD  |it|Revisione DD  |es|Revisión DD ",
         "Revision of the Device Description (e.g. modified menu structure,   this is not the Device Revision). There "
         "is only one DD Revision per   Device Type and per Device Revision in a Host."},
        {items.profile, "Profile  |de|Profil  |fr|Profil  |it|Profilo  |es|Perfil",
         "Class and term of the profile associated with the block."},
        {items.profileRev,
         "Profile Revision  |de|Profil-Revision  |fr|Révision de profil  |it|Versione profilo  |es|Versión del perfil",
         "Revision number of the profile relating to the block."},
        {items.executionTime,
         "Execution Time  |de|Ausführungszeit  |fr|Temps d'exécution  |it|Tempo di esecuzione  |es|Periodo de ejecución",
         "Parameter is reserved for future use and contains no relevant data."},
        {items.highestRelOffset,
         "No. of Parameters  |de|Anzahl Parameter  |fr|Nombre de paramètres  |it|Numero parametri  "
         "|es|Número de parámetros",
         "Number of used indices (parameters) of a block including the non-implemented   optional parameters. HIGH "
         "BYTE = highest index, LOW BYTE = highest offset."},
        {items.indexView1,
         "Index of View_1  |de|Index of View_1  |fr|Index de visualisation_1  |it|Indice di visualizzazione_1  "
         "|es|Índice de View_1",
         "The index of the View 1."},
        {items.numViewLists,
         "Number of View Lists  |de|Anzahl Anzeigelisten  |fr|Nombre de listes d'affichage  "
         "|it|Numero liste di visualizzazione  |es|Número de listados de visualización",
         "Number of view lists defined in a block."},
        {items.stRev.variable,
         "Static Revision No.  |de|Statische Rev.-Nr.  |fr|N° de révision statique  |it|N° di revisione statica  "
         "|es|Revisión estática n°",
         "The revision level of the static data associated with the block.   The Static Revision No. is changed by "
         "the device each time data are   written to the static parameter."},
        {items.tagDesc.variable, "TAG  |fr|Repère de l'appareil  |it|TAG  |es|TAG",
         "Text; can be used in any way. A recommended use is as a unique label   for a field device in the plant."},
        {items.strategy.variable, "Strategy  |de|Strategie  |fr|Stratégie  |it|Strategia  |es|Estrategia",
         "The strategy field can be used to help group blocks. These data are   not checked or processed by the "
         "block."},
        {items.alertKey.variable,
         "Alert Key  |de|Alarmschlüssel  |fr|Clé d'alarme  |it|Chiave di allarme  |es|Clave de alarma",
         "The alert parameter (0 - 255) has a user-assigned value which may   be used in sorting alarms or events "
         "generated by a block."},
        {items.targetMode.variable,
         "Target Mode  |de|Zielmodus  |fr|Mode cible  |it|Modo di destinazione  |es|Modo de destino",
         "Defines the target mode of the block."},
        {items.actualMode, "Actual Mode  |de|Aktueller Modus  |fr|Mode actuel  |it|Modo attuale  |es|Modo actual",
         "The actual mode attribute reflects the mode of operation it is able   to achieve. Comparison of the actual "
         "with the target indicates whether   the target was achieved. The actual mode is set by the block."},
        {items.permittedMode,
         "Permitted Mode  |de|Erlaubter Modus  |fr|Mode autorisé  |it|Modo permesso  |es|Modo permitido",
         "The permitted mode attribute is the part of the mode parameter that   indicates what mode of operation is "
         "allowed for the block."},
        {items.normalMode, "Normal Mode  |de|Normalmodus  |fr|Mode normal  |it|Modo normale  |es|Modo normal",
         "To help an operator select the normal mode of operation from those   available, a normal mode attribute is "
         "provided in the mode parameter.   This attribute may be used by a human interface application to help   "
         "guide the operator in setting the operation mode of a block. The   normal mode is the desired operating "
         "mode of the block."},
        {items.currentAlarmSum,
         "Current State Alarm Sum  |de|Aktueller Summenalarm  |fr|Etat actuel de l'alarme groupée  "
         "|it|Allarme cumulativo attuale  |es|Alarma agrupada actual",
         "The alarm sum of the current alarm state."},
        {items.unacknowledgedAlarmSum,
         "Unacknowledged State Alarm Sum  |de|Unquittierter Summenalarm  |fr|Alarme groupée non acquittée  "
         "|it|Allarme cumulativo non confermato  |es|Alarma agrupada sin confirmar",
         "The alarm sum of the unacknowledged alarm state."},
        {items.unreportedAlarmSum,
         "Unreported State Alarm Sum  |de|Ungemeldeter Summenalarm  |fr|Alarme groupée non signalée  "
         "|it|Allarme cumulativo non segnalato  |es|Alarma agrupada no declarada",
         "The alarm sum of the unreported alarm state."},
        {items.disabledAlarmSum,
         "Disabled State Alarm Sum  |de|Deaktivierter Summenalarm  |fr|Alarme groupée désactivée  "
         "|it|Allarme cumulativo disattivato  |es|Alarma agrupada desactivada",
         "The alarm sum of the disabled alarm state."},
    };
}

// The language tags of a text, in order.
inline std::vector<std::string> tagsOf(const std::string& text) {
    // Tags are collected in the order they appear; a text with no bar gives an empty list.
    std::vector<std::string> tags;
    // The search resumes four characters past each bar so the tag's own closing bar is not taken
    // as a new tag. For "a  |de|b  |fr|c" the bars found are at 3 and 10, giving "|de|" and
    // "|fr|".
    for (std::size_t at = text.find('|'); at != std::string::npos; at = text.find('|', at + 4)) {
        // Takes the bar and the three characters after it; a stray bar inside a segment would add
        // a four-character piece that is not a language tag.
        tags.push_back(text.substr(at, 4));
    }
    return tags;
}

// The variable's label, and a help that begins with the English text and goes
// on in German, French, Italian and Spanish, no segment empty. Returns the help.
inline std::string checkText(ItemTest& test, const TextCase& c) {
    // The tags the help must carry, exactly these four and in this order.
    const std::vector<std::string> languages = {"|de|", "|fr|", "|it|", "|es|"};
    std::unique_ptr<CDDVariable> v = test.variable(c.id);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return void and this function
    // returns a string; the early return lets the other text cases go on running.
    EXPECT_NE(v, nullptr) << c.id;
    if (v == nullptr) return "";
    // The definition's name tags every failure message, so the variable at fault can be
    // identified.
    const std::string name = v->getcDefinition()->name().str();
    EXPECT_EQ(v->getLabel().str(), c.label) << name;
    const std::string help = v->getHelp().str();
    // For the help to begin with this prefix, the English text must be followed at once by two
    // spaces and the German tag.
    const std::string english = std::string(c.english) + "  |de|";
    // Compares only the first english.size() characters; a help shorter than that yields the whole
    // help and therefore fails.
    EXPECT_EQ(help.substr(0, english.size()), english) << name;
    // Any missing, extra, repeated or reordered language tag fails here.
    EXPECT_EQ(tagsOf(help), languages) << name;
    // A tag followed by two spaces and another bar would mark an empty segment, e.g. "|de|  |fr|".
    EXPECT_EQ(help.find("|  |"), std::string::npos) << name;
    // The Spanish segment comes last, so a help that ends right after "|es|" has an empty Spanish
    // text.
    EXPECT_NE(help.substr(help.size() - 4), "|es|") << name;
    // Returned so a channel's own test can check the rest of the help.
    return help;
}

// --- Constant variables -----------------------------------------------------

inline const Entries kModes = {
    {2, "Remote Cascade (RCAS)  |de|Fernkaskade  |fr|Cascade déportée  |it|Cascata remota  |es|Cascada remota "},
    {8, "AUTO"},
    {16, "MAN"},
    {32, "Local Override (LO)  |de|Lokale Überlagerung  |fr|Commande de hevauchement locale prioritaire  "
         "|it|Comando locale (il comando locale ha priorità sul comando automatico)  |es|Superposición local"},
    {128, "Out of Service (O/S)  |de|Außer Betrieb  |fr|Hors service  |it|Fuori servizio  |es|Fuera de servicio"},
};

// Every header field and standard parameter but the profile, which the
// channels state differently.
inline std::vector<ExpectVariable> headerRows(const BlockHeaderItems& items) {
    // Expected type, default, enumerators and handling of each header field and standard
    // parameter; their texts are checked by headerTexts. The class is missing because its
    // enumerators depend on the parent class (see checkClassList), and the permitted mode and the
    // alarm sums because they are bit-enumerated (see checkBitSets). Only the tag, strategy, alert
    // key and target mode may be written. The target mode offers only 8 and 16, while the actual
    // mode lists all of kModes and carries flag 9 besides 14.
    return {
        ExpectVariable(items.reserve).flags({14}).unsignedType(1).noRange().noDefault().noUnit()
            .handling(Handling::Read),
        ExpectVariable(items.object).flags({14}).enumType(1, 3).noDefault().noUnit()
            .enumerators({{3, "Transducer Block  |de|Transducer Block  |fr|Bloc transducteur  "
                              "|it|Blocco trasduttore  |es|Bloque transductor"}})
            .handling(Handling::Read),
        ExpectVariable(items.parentClass).flags({14}).enumType(1, 0).defaultInt(3).noUnit()
            .enumerators({
                {1, "Pressure  |de|Druck  |fr|Pression  |it|Pressione  |es|Presión"},
                {2, "Temperature  |de|Temperatur  |fr|Température  |it|Temperatura  |es|Temperatura"},
                {3, "Flow  |de|Durchfluß  |fr|Débit  |it|Portata  |es|Caudal"},
                {4, "Level  |de|Füllstand  |fr|Niveau  |it|Livello di riempimento  |es|Nivel"},
                {6, "Binary I/O  |de|Binäre Ein-/Ausgabe  |fr|Entrée/sortie binaire  |it|Ingresso/uscita digitale  "
                    "|es|Entrada/Salida binaria"},
                {7, "Analyser  |de|Analysentechnik  |fr|Technique d'analyse  |it|Tecnica di analisi  |es|Analizadores"},
                {252, "Unknown  |de|Unbekannt  |fr|Inconnu  |it|Sconosciuto  |es|Desconocido"},
            })
            .handling(Handling::Read),
        ExpectVariable(items.ddReference).flags({14}).unsignedType(4).noRange().noDefault().noUnit()
            .handling(Handling::Read),
        ExpectVariable(items.ddRev).flags({14}).unsignedType(2).noRange().noDefault().noUnit()
            .handling(Handling::Read),
        ExpectVariable(items.profileRev).flags({14}).enumType(2, 0).defaultInt(768).noUnit()
            .enumerators({{512, "2.0"}, {605, "2.93"}, {607, "2.95"}, {768, "3.0"}})
            .handling(Handling::Read),
        ExpectVariable(items.executionTime).flags({14}).unsignedType(1).noRange().noDefault().noUnit()
            .handling(Handling::Read),
        ExpectVariable(items.highestRelOffset).flags({14}).unsignedType(2).noRange().noDefault().noUnit()
            .handling(Handling::Read),
        ExpectVariable(items.indexView1).flags({14}).unsignedType(2).noRange().noDefault().noUnit()
            .handling(Handling::Read),
        ExpectVariable(items.numViewLists).flags({14}).unsignedType(1).noRange().noDefault().noUnit()
            .handling(Handling::Read),

        ExpectVariable(items.stRev.variable).flags({14}).unsignedType(2).noRange().defaultInt(0).noUnit()
            .handling(Handling::Read),
        ExpectVariable(items.tagDesc.variable).flags({14}).stringType(32).formats("", "").noDefault().noUnit()
            .handling(Handling::ReadWrite),
        ExpectVariable(items.strategy.variable).flags({14}).unsignedType(2).noRange().noDefault().noUnit()
            .handling(Handling::ReadWrite),
        ExpectVariable(items.alertKey.variable).flags({14}).unsignedType(1).noRange().noDefault().noUnit()
            .handling(Handling::ReadWrite),
        ExpectVariable(items.targetMode.variable).flags({14}).enumType(1, 0).defaultInt(8).noUnit()
            .enumerators({{8, "AUTO"}, {16, "MAN"}})
            .handling(Handling::ReadWrite),
        ExpectVariable(items.actualMode).flags({9, 14}).enumType(1, 0).defaultInt(8).noUnit()
            .enumerators(kModes)
            .handling(Handling::Read),
        ExpectVariable(items.normalMode).flags({14}).enumType(1, 8).noDefault().noUnit()
            .enumerators({{8, "AUTO"}})
            .handling(Handling::Read),
    };
}

// Each row, an unsigned one's scaling factor of 1, enumerators without help,
// and no value asked of the host.
inline void checkConstantRows(ItemTest& test, const std::vector<ExpectVariable>& rows) {
    // Rows are checked in order, and the first ASSERT below that fails ends the whole function.
    for (const ExpectVariable& row : rows) {
        // Applies what the ExpectVariable row states; the lines below add checks the row does not
        // express.
        check(test, row);
        // Fetched again to look at type details that check does not cover.
        std::unique_ptr<CDDVariable> v = test.variable(row.id());
        // Because this is a void function, an ASSERT here stops the remaining rows and the final
        // asked check.
        ASSERT_NE(v, nullptr);
        ASSERT_NE(v->typeInfo(), nullptr);
        // The scaling factor is checked only on unsigned types, so enumerated and string rows skip
        // it.
        if (v->typeInfo()->getType() == DD_TYPE_UNSIGNED) {
            EXPECT_DOUBLE_EQ(v->typeInfo()->getScalingFactor(), 1.0) << row.id();
        }
        // Every enumerator of every row must have an empty help, even when its description holds
        // five languages.
        for (int32_t i = 0; i < v->typeInfo()->enumerators().size(); ++i) {
            EXPECT_EQ(v->typeInfo()->enumerators().at(i).getHelp().str(), "") << row.id();
        }
    }
    // None of these rows may have asked the host for a current value, unlike the class, whose list
    // depends on the parent class.
    EXPECT_TRUE(test.asked().empty());
}

// --- Bit-enumerated variables: the permitted modes and the four alarm sums --

struct BitCase {
    // Id of the bit-enumerated variable.
    int32_t id;
    // Compared with the whole class-flag mask, so an extra or missing flag fails.
    uint32_t classFlags;
    // Expected type size: 1 for the permitted mode, 2 for each alarm sum.
    int32_t size;
    // Compared with getMaxBitEnumIndex; for the alarm sums it is 32768, the same value as the mask
    // 0x8000 of the one non-zero bit.
    DDLong maxBitIndex;
    // Empty means the type must have no default; a value means it must have one equal to that
    // value.
    std::optional<int32_t> defaultValue;
    // Mask and description pairs, in the order the type lists them.
    Entries bits;
};

// Bit-enumerated variables are checked field by field here, not through ExpectVariable.
inline void checkBitSets(ItemTest& test, const BlockHeaderItems& items) {
    // Shared by all four alarm sums: a zero entry and the single bit 0x8000.
    const Entries alarmBits = {
        {0, "No Alarm  |de|Kein Alarm  |fr|Pas d'alarme  |it|Nessun allarme  |es|No alarma"},
        {0x8000, "Parameter modification  |de|Parametersatz-Änderung  |fr|Modification du jeu de paramètres  "
                 "|it|Modifica set di parametri  |es|Modificación de los parámetros"},
    };
    // The permitted mode uses the same masks and texts as the actual mode's enumerators, but as
    // bits, with one byte and default 8; each alarm sum has two bytes, no default and flags 9 and
    // 14.
    const std::vector<BitCase> cases = {
        {items.permittedMode, flags({14}), 1, 0, 8, kModes},
        {items.currentAlarmSum, flags({9, 14}), 2, 32768, std::nullopt, alarmBits},
        {items.unacknowledgedAlarmSum, flags({9, 14}), 2, 32768, std::nullopt, alarmBits},
        {items.unreportedAlarmSum, flags({9, 14}), 2, 32768, std::nullopt, alarmBits},
        {items.disabledAlarmSum, flags({9, 14}), 2, 32768, std::nullopt, alarmBits},
    };
    for (const BitCase& c : cases) {
        std::unique_ptr<CDDVariable> v = test.variable(c.id);
        ASSERT_NE(v, nullptr);
        const std::string name = v->getcDefinition()->name().str();
        // The mask built by flags from the listed numbers must match exactly.
        EXPECT_EQ(v->classFlags().getMask(), c.classFlags) << name;
        // Readable but not writable, like every header field except the settings.
        EXPECT_TRUE(v->getHandling(DD_HANDLING_READ)) << name;
        EXPECT_FALSE(v->getHandling(DD_HANDLING_WRITE)) << name;
        EXPECT_FALSE(v->hasConstantUnit()) << name;
        const CDDType* t = v->typeInfo();
        ASSERT_NE(t, nullptr) << name;
        EXPECT_EQ(t->getType(), DD_TYPE_BIT_ENUMERATED) << name;
        EXPECT_EQ(t->getSize(), c.size) << name;
        EXPECT_EQ(t->getMaxBitEnumIndex(), c.maxBitIndex) << name;
        // ASSERT so that the default is read only when its presence matches the case; a mismatch
        // ends the whole check, and later cases are not run.
        ASSERT_EQ(t->hasDefaultValue(), c.defaultValue.has_value()) << name;
        if (c.defaultValue) expectVariant(t->getDefaultValue(), integerVariant(*c.defaultValue), name);
        // The actual bits are gathered so that order, count and texts are compared in one step at
        // the end of the loop.
        Entries bits;
        for (int32_t i = 0; i < t->bitEnumerators().size(); ++i) {
            const CDDBitEnumerator& bit = t->bitEnumerators().at(i);
            // The mask is stored as the entry's key, so 0x8000 appears as 32768 in the comparison.
            bits.emplace_back(bit.getMask(), bit.getDescription().str());
            // Like the enumerators of constant rows, bits carry no help.
            EXPECT_EQ(bit.getHelp().str(), "") << name;
            // No bit names a method: each carries the empty definition.
            EXPECT_EQ(bit.getMethod().getID(), 0) << name;
            EXPECT_EQ(bit.getMethod().name().str(), "") << name;
        }
        // A duplicate or reordered bit, or one extra or missing, fails this single comparison.
        EXPECT_EQ(bits, c.bits) << name;
    }
    // No bit-enumerated variable may have asked the host for a value.
    EXPECT_TRUE(test.asked().empty());
}

// --- The class list ---------------------------------------------------------

inline const Entries kStandardClass = {{1, "Standard  |de|Standard  |fr|Standard  |it|Standard  |es|Estándar"}};

// Parent class as the host answers it (none: the host answers null), and
// the classes offered before the four that always follow.
struct ClassCase {
    // Set in the host before the check; when empty, the host is made to answer null instead.
    std::optional<int32_t> parentClass;
    // The entries expected before the four shared ones.
    Entries classes;
};

// The class list follows the parent class, which is asked once, whichever list it chooses.
inline void checkClassList(ItemTest& test, const BlockHeaderItems& items) {
    // Appended after every case's own list, in this order, so every expected list ends with 250 to
    // 253.
    const Entries always = {
        {250, "Not used  |de|Nicht verwendet  |fr|Non utilisé  |it|Non utilizzato  |es|No utilizado"},
        {251, "None  |de|Kein  |fr|Aucun  |it|Non previsto  |es|Sin"},
        {252, "Unknown  |de|Unbekannt  |fr|Inconnu  |it|Sconosciuto  |es|Desconocido"},
        {253, "Special  |de|Sonder  |fr|Spécial  |it|Speciale  |es|Especial"},
    };
    // Parent classes 1, 2, 3, 4 and 6 have lists of their own; every other value, including 0 and
    // 5, which the parent class does not offer, falls back to the single Standard entry.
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
         {{1, "Electromagnetic Flow  |de|Elektromagnetische Durchflußmessung  |fr|Mesure de débit électromagnétique  "
              "|it|Misurazione di portata elettromagnetica  |es|Medición de flujo electromagnética"},
          {2, "Vortex Flow  |de|Vortex Durchflußmessung  |fr|Mesure de débit vortex  |it|Misurazione di portata Vortex  "
              "|es|Medición de caudal Vortex"},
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
        {5, kStandardClass},
        {7, kStandardClass},
        {252, kStandardClass},
        {0, kStandardClass},
        {std::nullopt, kStandardClass},
    };
    // The one request expected in every case, e.g. "trans2_blk_parent_class" for channel 2.
    const std::string parentClassName = std::string(items.prefix) + "_blk_parent_class";
    for (const ClassCase& c : cases) {
        // Labels each failure with the parent class tried, or "null".
        const std::string what = c.parentClass ? std::to_string(*c.parentClass) : "null";
        // Host faults are cleared before each case, so a null answer prepared for one case does
        // not carry over into another.
        test.host.clearFaults();
        if (c.parentClass) {
            // Stores the value the host will give for the parent class.
            test.set(items.parentClass, *c.parentClass);
        } else {
            // Makes the host answer getCurrentValue with null instead of a stored value.
            test.host.answerNull("getCurrentValue", 1);
        }
        // Cleared after the set, so only the requests made while the class is resolved are counted
        // in asked.
        test.host.clearCalls();
        Entries expected = c.classes;
        // For parent class 6, for instance, the expected list is trans_DI_blk_class_IO (1)
        // followed by 250, 251, 252 and 253: five entries.
        expected.insert(expected.end(), always.begin(), always.end());
        // Type, flags, default 5 and read-only handling stay the same in every case; only the
        // enumerators change.
        check(test, ExpectVariable(items.blockClass).flags({14}).enumType(1, 0).defaultInt(5).noUnit()
                        .enumerators(expected).handling(Handling::Read));
        // Exactly one request, for the parent class, whether the value is known, unknown, not
        // offered or null.
        EXPECT_EQ(test.asked(), std::vector<std::string>{parentClassName}) << what;
    }
}

// --- Block, collection and commands ----------------------------------------

// The block without texts, and the collection whose one member is the actual mode.
inline void checkBlockAndCollection(ItemTest& test, const BlockHeaderItems& items) {
    // Fetched by the channel's block id.
    std::unique_ptr<CDDBlock> b = test.block(items.block);
    ASSERT_NE(b, nullptr);
    // A transducer block whose number is the channel's and whose kind is 0.
    EXPECT_EQ(b->getType(), DD_BLOCK_TRANSDUCER);
    EXPECT_EQ(b->getNumber(), items.number);
    EXPECT_EQ(b->getBlockKind(), 0);
    // The block has no texts of its own; its name is the description of the collection's member.
    EXPECT_FALSE(b->hasLabel());
    EXPECT_FALSE(b->hasHelp());

    std::unique_ptr<CDDCollection> c = test.collection(items.collection);
    ASSERT_NE(c, nullptr);
    // The collection has a label, but an empty one, which is not the same as having none.
    EXPECT_TRUE(c->hasLabel());
    EXPECT_EQ(c->getLabel().str(), "");
    EXPECT_FALSE(c->hasHelp());
    ASSERT_NE(c->memberSet(), nullptr);
    // ASSERT on the size, so that at(0) below is only reached when exactly one member exists.
    ASSERT_EQ(c->memberSet()->size(), 1);
    const CDDMember& actualMode = c->memberSet()->at(0);
    // The member is named actual_mode, points to the channel's actual-mode variable and is
    // described by the block's name.
    EXPECT_EQ(actualMode.getName().str(), "actual_mode");
    ASSERT_NE(actualMode.getDefinition(), nullptr);
    EXPECT_EQ(actualMode.getDefinition()->getID(), items.actualMode);
    EXPECT_EQ(actualMode.getDescription().str(), items.blockText);
    EXPECT_EQ(actualMode.getHelp().str(), "");
    // Reading the block and the collection must not ask the host for any value.
    EXPECT_TRUE(test.asked().empty());
}

// The diagnosis page, under the block's name: the header fields it shows, then
// the static revision and the actual mode.
inline ExpectMenu diagnosisPage(const BlockHeaderItems& items) {
    // Item names in the order the page must show them.
    std::vector<std::string> lines;
    // Seven of the twelve header fields appear; the reserve, execution time, highest offset, view
    // index and view-list count are left out.
    for (const char* field : {"_blk_object", "_blk_parent_class", "_blk_class", "_blk_dd_reference", "_blk_dd_rev",
                              "_blk_profile", "_blk_profile_rev", "_st_rev", "_actual_mode"}) {
        // The const char* prefix joined to a std::string suffix, e.g. "trans1" + "_blk_object"
        // gives "trans1_blk_object".
        lines.push_back(items.prefix + std::string(field));
    }
    // The page id, DD_ACCESS_1, the block's five-language name as title, and the names.
    return {items.diagnosisPage, DD_ACCESS_1, items.blockText, lines};
}

inline std::vector<ExpectCommand> headerCommands(const BlockHeaderItems& items) {
    // The fourth value of a command row runs 0 for the header, 1 to 5 for the settings, and 6 and
    // 7 for the mode and alarm reads, each used once.
    std::vector<ExpectCommand> rows = {
        // All twelve header fields, also those the page leaves out: 20 bytes.
        {items.readHeader, DD_OPERATION_READ, items.block, 0,
         {items.reserve, items.object, items.parentClass, items.blockClass, items.ddReference, items.ddRev,
          items.profile, items.profileRev, items.executionTime, items.highestRelOffset, items.indexView1,
          items.numViewLists}},
    };
    // Each setting is passed with its number, and every row settingCommands returns is appended in
    // order after the header read.
    for (const ExpectCommand& row : settingCommands(items.block, {{items.stRev, 1},
                                                                  {items.tagDesc, 2},
                                                                  {items.strategy, 3},
                                                                  {items.alertKey, 4},
                                                                  {items.targetMode, 5}})) {
        rows.push_back(row);
    }
    // Reads the three modes in one command, in the same order as their fields.
    rows.push_back({items.readMode, DD_OPERATION_READ, items.block, 6,
                    {items.actualMode, items.permittedMode, items.normalMode}});
    // Reads the four alarm sums in one command, current sum first.
    rows.push_back({items.readAlarm, DD_OPERATION_READ, items.block, 7,
                    {items.currentAlarmSum, items.unacknowledgedAlarmSum, items.unreportedAlarmSum,
                     items.disabledAlarmSum}});
    // Header read, then the setting rows, then the mode and alarm reads.
    return rows;
}

}  // namespace block_header_expectations
