// Transducer block 2's object, collection, block header and standard
// parameters: texts, types, defaults, value lists, handling, the commands that
// carry them, and the class list that follows the parent class.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "transducer_block_1/block_header_expectations.h"

namespace trans2_block_header_test {
namespace {

using namespace block_header_expectations;

// Checks transducer block 2's header and standard parameters for channel 2 against the shared
// expectations in block_header_expectations, using the same helpers channel 1's tests use but with
// kChannel2. Each text row goes through checkText. The help it returns must either equal a literal
// from kWholeHelps or match the help of channel 1's variable at the same position. The profile
// test reads its type info directly and collects its dedicated values into value and description
// pairs, then compares them as a list. The remaining tests each hand kChannel2 to one shared
// check.
class Trans2BlockHeaderTest : public ItemTest {};

// The helps channel 2 gives word for word; every other help is channel 1's
// twin's, word for word.
const std::map<int32_t, std::string> kWholeHelps = {
    {ID_trans2_blk_reserve,
     "Parameter is reserved and contains no relevant data.  "
     "|de|Parameter ist reserviert und enthält keine relevanten Daten.  "
     "|fr|Le paramètre est réservé et ne contient pas de données importantes.  "
     "|it|Questo parametro è riservato e non contiene dati di rilievo  "
     "|es|El parámetro está reservado y no contiene datos relevantes."},
    {ID_trans2_blk_object,
     "Type of related block.  |de|Typ des entsprechenden Blocks.  |fr|Type du bloc correspondant.  "
     "|it|Tipo del relativo blocco.  |es|Tipo del respectivo bloque"},
    {ID_trans2_blk_profile,
     "Class and term of the profile associated with the block.  "
     "|de|Klasse und Bezeichnung des zum Block gehörenden Profils.  "
     "|fr|Catégorie et désignation du profil associé au bloc.  "
     "|it|Classe e denominazione del profilo appartenente al blocco.  "
     "|es|Clase y denominación del perfil asociado al bloque."},
    {ID_trans2_blk_profile_rev,
     "Revision number of the profile relating to the block.  |de|Revisionsnummer des Blockprofils.  "
     "|fr|Numéro de révision du profil de bloc.  |it|Versione del profilo blocco  "
     "|es|Versión del perfil referido al bloque."},
    {ID_trans2_blk_index_view_1,
     "The index of the View 1.  |de|Index View_1: Index der Anzeigeliste 1.  "
     "|fr|Index de la liste d'affichage 1.  |it|Indice della lista di visualizzazione 1  "
     "|es|Indice de View_1: El índice del listado 1."},
    {ID_trans2_blk_num_view_lists,
     "Number of view lists defined in a block.  |de|Anzahl der Anzeigelisten die in einem Block definiert sind.  "
     "|fr|Nombre de listes d'affichage définies dans un bloc.  "
     "|it|Numero delle liste di visualizzazione che sono definite in un blocco.  "
     "|es|Número de listados de visualización definidos en un bloque."},
    {ID_trans2_target_mode,
     "Defines the target mode of the block.  |de|Einstellbarer Modus für den Block.  "
     "|fr|Mode pouvant être défini pour un bloc.  |it|Modo operativo per il blocco.  "
     "|es|Modos de destino: Modo ajustable para el bloque."},
    {ID_trans2_current_state_alarm_sum,
     "The alarm sum of the current alarm state.  |de|Summenalarm für Alarmstatus AKTUELL.  "
     "|fr|Alarme groupée pour l'état d'alarme ACTUEL  |it|Allarme cumulativo per lo stato di allarme ATTUALE  "
     "|es|La alarma agrupada para el status de alarma ACTUAL."},
    {ID_trans2_unacknowledged_state_alarm_sum,
     "The alarm sum of the unacknowledged alarm state.  |de|Summenalarm für Alarmstatus UNQUITTIERT.  "
     "|fr|Alarme groupée pour l'état d'alarme NON ACQUITTE.  "
     "|it|Allarme cumulativo per stato di allarme NON CONFERMATO.  |es|Alarma agrupada para el status IGNORADO."},
    {ID_trans2_unreported_state_alarm_sum,
     "The alarm sum of the unreported alarm state.  |de|Summenalarm für Alarmstatus UNGEMELDET.  "
     "|fr|Alarme groupée pour l'état d'alarme NON SIGNALE.  "
     "|it|Allarme cumulativo per stato di allarme NON SEGNALATO  "
     "|es|Alarma agrupada para el status de alarma NO DECLARADA."},
    {ID_trans2_disabled_state_alarm_sum,
     "The alarm sum of the disabled alarm state.  |de|Summenalarm für Alarmstatus DEAKTIVIERT.  "
     "|fr|Somme d'alarme pour l'état d'alarme DESACTIVE  "
     "|it|Allarme cumulativo per stato di allarme DISATTIVATO.  "
     "|es|Alarma agrupada para el status de alarma DESACTIVADA."},
};

TEST_F(Trans2BlockHeaderTest, EveryVariableHasItsLabelAndItsHelpInFiveLanguages) {
    const std::vector<TextCase> own = headerTexts(kChannel2);
    const std::vector<TextCase> twins = headerTexts(kChannel1);
    // Rows are paired by position, so both channels must yield the same number of text rows in
    // matching order; otherwise twins[i] would name the wrong variable or run past the end.
    ASSERT_EQ(own.size(), twins.size());
    for (std::size_t i = 0; i < own.size(); ++i) {
        // checkText verifies the label and returns the help text, which the rest of the loop
        // compares instead of re-reading the variable.
        const std::string help = checkText(*this, own[i]);
        const auto whole = kWholeHelps.find(own[i].id);
        // Ids listed in kWholeHelps are compared to the whole literal and skip the twin lookup, so
        // no channel 1 variable is needed for them.
        if (whole != kWholeHelps.end()) {
            EXPECT_EQ(help, whole->second) << own[i].id;
            continue;
        }
        // Any other help must match channel 1's twin exactly, character for character, including
        // trailing blanks.
        std::unique_ptr<CDDVariable> twin = variable(twins[i].id);
        ASSERT_NE(twin, nullptr) << own[i].id;
        EXPECT_EQ(help, twin->getHelp().str()) << own[i].id;
    }
}

TEST_F(Trans2BlockHeaderTest, HeaderAndStandardParametersAreConstant) {
    checkConstantRows(*this, headerRows(kChannel2));
}

// Channel 2 states its profile as a number with four named values, where
// channel 1 offers the same four as a choice.
TEST_F(Trans2BlockHeaderTest, ProfileIsANumberWithFourDedicatedValues) {
    // The profile is an unsigned two-byte number with no enumerators. Its default is 16385, which
    // is 0x4001, the first of the four dedicated values below. It is read-only.
    check(*this, ExpectVariable(ID_trans2_blk_profile).flags({14}).unsignedType(2).noRange().defaultInt(16385)
                     .enumerators({}).noUnit().handling(Handling::Read));
    std::unique_ptr<CDDVariable> v = variable(ID_trans2_blk_profile);
    ASSERT_NE(v, nullptr);
    ASSERT_NE(v->typeInfo(), nullptr);
    EXPECT_DOUBLE_EQ(v->typeInfo()->getScalingFactor(), 1.0);
    // A maximum enum index of 0 agrees with the empty enumerator list, since the four names are
    // dedicated values, not enumerators.
    EXPECT_EQ(v->typeInfo()->getMaxEnumIndex(), 0);
    // The comparison at the end is on a vector, so the four values must also appear in this order:
    // 0x4001, 0x4002, 0x4081, 0x4082.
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
    // The set's size comes from the type info, so an extra or missing value shows up as a
    // difference against the expected list, not as a failed assertion here.
    for (int32_t i = 0; i < values.size(); ++i) {
        const CDDDedicatedValue& value = values.at(i);
        // Each value is an integer variant.
        EXPECT_EQ(value.getValue().getKind(), CDDCommonVariant::Int) << i;
        named.emplace_back(value.getValue().getInt(), value.getDescription().str());
        // Dedicated values carry a description but no help, so each help must be the empty string.
        EXPECT_EQ(value.getHelp().str(), "") << i;
    }
    EXPECT_EQ(named, expected);
    // Reading the type info and the dedicated values must not make the variable ask the host for
    // anything.
    EXPECT_TRUE(asked().empty());
}

// The permitted mode and the alarm sums are checked as read-only bit sets by the shared helper,
// using channel 2's ids.
TEST_F(Trans2BlockHeaderTest, PermittedModeAndAlarmSumsAreReadOnlyBitSets) { checkBitSets(*this, kChannel2); }

TEST_F(Trans2BlockHeaderTest, ClassListFollowsTheParentClassReadOnce) { checkClassList(*this, kChannel2); }

TEST_F(Trans2BlockHeaderTest, BlockAndCollection) { checkBlockAndCollection(*this, kChannel2); }

TEST_F(Trans2BlockHeaderTest, CommandsReadTheHeaderAndReadOrWriteTheStandardParameters) {
    // headerCommands builds the expected read commands for the header and the read and write
    // commands for the standard parameters, all for channel 2's block.
    checkCommands(*this, headerCommands(kChannel2));
}

}  // namespace
}  // namespace trans2_block_header_test
