// Transducer block 1's object, collection, diagnosis page, block header and
// standard parameters: texts, types, defaults, enumerations, handling, the
// commands that carry them, and the class list that follows the parent class.
#include <string>
#include <vector>

#include "block_header_expectations.h"

namespace trans1_block_header_test {
namespace {

using namespace block_header_expectations;

// Fixture with nothing of its own: each test passes itself as `*this` to the shared checks, which
// take an `ItemTest&`.
class Trans1BlockHeaderTest : public ItemTest {};

TEST_F(Trans1BlockHeaderTest, EveryVariableHasItsLabelAndAHelpInFiveLanguages) {
    // Each text case that `headerTexts` builds for channel 1 goes to `checkText` in turn, with
    // this fixture.
    for (const TextCase& c : headerTexts(kChannel1)) checkText(*this, c);
}

TEST_F(Trans1BlockHeaderTest, HeaderAndStandardParametersAreConstant) {
    // The test starts from the rows shared by both channels and appends channel 1's profile. The
    // profile is a 2-byte enumeration of four PROFIBUS PA classes. Its default, 16385, is its
    // first entry, and its handling is read only.
    std::vector<ExpectVariable> rows = headerRows(kChannel1);
    // Channel 1 offers its profile as a choice of four.
    rows.push_back(ExpectVariable(ID_trans1_blk_profile).flags({14}).enumType(2, 0).defaultInt(16385).noUnit()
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
                       .handling(Handling::Read));
    // The shared rows and the profile are checked together as one list, so the profile is held to
    // the same constant-row check as the header.
    checkConstantRows(*this, rows);
}

TEST_F(Trans1BlockHeaderTest, PermittedModeAndAlarmSumsAreReadOnlyBitSets) { checkBitSets(*this, kChannel1); }

TEST_F(Trans1BlockHeaderTest, ClassListFollowsTheParentClassReadOnce) { checkClassList(*this, kChannel1); }

TEST_F(Trans1BlockHeaderTest, BlockCollectionAndDiagnosisPage) {
    checkBlockAndCollection(*this, kChannel1);
    check(*this, diagnosisPage(kChannel1));
    // This runs after both checks above, so it requires `asked()` to be empty in the state those
    // two checks leave behind.
    EXPECT_TRUE(asked().empty());
}

TEST_F(Trans1BlockHeaderTest, CommandsReadTheHeaderAndReadOrWriteTheStandardParameters) {
    // Channel 1's expected command rows come from the shared `headerCommands`, and the shared
    // `checkCommands` compares them.
    checkCommands(*this, headerCommands(kChannel1));
}

}  // namespace
}  // namespace trans1_block_header_test
