// Channel 2's flow settings (gain compensation, low-flow cut-off, measurement
// mode, flow direction, zero point, nominal size), their commands and unit
// relations, and the views of transducer block 2.
#include <string>
#include <vector>

#include "transducer_block_1/block_header_expectations.h"
#include "transducer_block_1/flow_settings_expectations.h"

namespace trans2_flow_views_test {
namespace {

using namespace flow_settings_expectations;

class Trans2FlowSettingsTest : public ItemTest {};

TEST_F(Trans2FlowSettingsTest, VariablesHaveTheirTypeFormatsRangeDefaultEnumeratorsAndHandling) {
    for (const ExpectVariable& row : variableRows(kChannel2)) check(*this, row);
    check(*this, ExpectVariable(ID_trans2_flow_direction)
                     .enumerators({{0, "+Direction  |de|+Richtung  |fr|Direction +  |it|+Direzione  |es|+ sentido"},
                                   {1, "-Direction  |de|-Richtung  |fr|Direction -  |it|Direzione -  |es|- sentido"}}));
}

// Each help starts with the English text the device gives and goes on in the
// same four languages as its channel-1 twin, so that both channels say the
// same; two of them end with one blank. The nominal size's does not, while its
// twin's does: the twin is the same text with one blank after it.
TEST_F(Trans2FlowSettingsTest, HelpsStartWithTheEnglishTextAndSayTheSameAsChannelOne) {
    const std::vector<HelpCase> own = helpCases(kChannel2);
    const std::vector<HelpCase> twins = helpCases(kChannel1);
    ASSERT_EQ(own.size(), twins.size());
    for (std::size_t i = 0; i < own.size(); ++i) {
        const bool trimmed = own[i].id == ID_trans2_nominal_size;
        const std::string help = checkHelp(*this, own[i].id, own[i].english, own[i].endsWithBlank && !trimmed);
        std::unique_ptr<CDDVariable> twin = variable(twins[i].id);
        ASSERT_NE(twin, nullptr);
        EXPECT_EQ(help + (trimmed ? " " : ""), twin->getHelp().str()) << own[i].id;
    }
}

TEST_F(Trans2FlowSettingsTest, EnumeratorHelpsAreTheUnitNamesOrEmpty) { checkEnumeratorHelps(*this, kChannel2); }

// The gain compensation factor leaves the handling as the host handed it in,
// whatever it is.
TEST_F(Trans2FlowSettingsTest, GainCompensationFactorKeepsTheHostsHandling) {
    expectHandlingFromEveryStart(*this, ID_trans2_calibration_factor, Handling::Untouched);
}

// The zero point's edit runs the method that copies it into the sensor's zero
// point; no other setting has an action, and none asks the host for anything.
TEST_F(Trans2FlowSettingsTest, OnlyTheZeroPointHasAnActionAndNoVariableAsksTheHost) {
    checkActions(*this, kChannel2);
    expectVariablesAskNothing(*this, kChannel2.variables());
}

TEST_F(Trans2FlowSettingsTest, CommandsReadAndWriteEachSettingOfBlockTwoAtItsIndex) {
    checkCommands(*this, commandRows(kChannel2));
}

// Channel 2's lengths follow channel 1's nominal-size unit; the zero point its
// own unit.
TEST_F(Trans2FlowSettingsTest, UnitRelationsNameTheirUnitAndRereadTheirValuesInOrder) {
    checkUnitRelations(*this, kChannel2, ID_trans1_nominal_size_units);
}

// --- Views ----------------------------------------------------------------

class Trans2ViewsTest : public ItemTest {};

TEST_F(Trans2ViewsTest, MenusPutAccessLabelAndTheirItemsInOrder) {
    std::vector<ExpectMenu> rows = {block_header_expectations::diagnosisPage(block_header_expectations::kChannel2)};
    for (const ExpectMenu& row : displayMenus(kChannel2)) rows.push_back(row);
    rows.push_back({ID_Tab_m_trans2, DD_ACCESS_1, kChannel2.flowTabLabel,
                    {"trans2_sensor_correction_factor q1", "trans1_volume_flow_units q1",
                     "trans1_sound_velocity_units q1", "trans2_flow_direction", "trans2_low_flow_cutoff",
                     "trans2_measurement_mode", "trans2_nominal_size q1", "trans1_nominal_size_units q1",
                     "trans2_volume_flow_lower_limit q1", "trans2_volume_flow_upper_limit q1"}});
    for (const ExpectMenu& row : rows) check(*this, row);
}

TEST_F(Trans2ViewsTest, FlowTabFollowsThePlugInsOwnStandardView) { checkFlowTabOnThePlugInsOwnView(*this, kChannel2); }

class Trans2FlowTabWithDirectionTest : public standard_view::WithFlowDirections {};
class Trans2FlowTabWithoutDirectionTest : public standard_view::WithoutFlowDirections {};

TEST_F(Trans2FlowTabWithDirectionTest, TheFourthItemIsTheMembersItemWithItsDescriptionAndEmptyHelp) {
    checkFlowTabWithTheMember(*this, kChannel2);
}

TEST_F(Trans2FlowTabWithDirectionTest, AHostThatAnswersNullLeavesOutOnlyWhatItCannotGive) {
    checkFlowTabWithNullAnswers(*this, kChannel2);
}

TEST_F(Trans2FlowTabWithoutDirectionTest, AViewWithoutTheMemberLeavesOutOnlyThatItem) {
    checkFlowTabWithoutTheMember(*this, kChannel2);
}

}  // namespace
}  // namespace trans2_flow_views_test
