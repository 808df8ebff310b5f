// Channel 1's flow settings (gain compensation, low-flow cut-off, nominal
// size, flow direction, zero point, measurement mode), their commands and unit
// relations, and the views that show them.
#include <string>
#include <vector>

#include "flow_settings_expectations.h"

namespace flow_views_test {
namespace {

using namespace flow_settings_expectations;

class FlowSettingsTest : public ItemTest {};

TEST_F(FlowSettingsTest, VariablesHaveTheirTypeFormatsRangeDefaultEnumeratorsAndHandling) {
    for (const ExpectVariable& row : variableRows(kChannel1)) check(*this, row);
    check(*this, ExpectVariable(ID_trans1_flow_direction)
                     .enumerators({{0, "Normal (Forward)|de|Normal (Vorwärts)"},
                                   {1, "Inverse (Reverse)|de|Invers (Rückwärts)"}}));
}

// The English text stands first, as the device gives it, followed by the four
// other languages in order; three of the texts end with one blank.
TEST_F(FlowSettingsTest, HelpsStartWithTheEnglishTextAndCarryFourMoreLanguages) {
    for (const HelpCase& c : helpCases(kChannel1)) checkHelp(*this, c.id, c.english, c.endsWithBlank);
}

TEST_F(FlowSettingsTest, EnumeratorHelpsAreTheUnitNamesOrEmpty) { checkEnumeratorHelps(*this, kChannel1); }

// The gain compensation factor leaves the handling as the host handed it in,
// whatever it is; the other settings always end read and write.
TEST_F(FlowSettingsTest, GainCompensationFactorKeepsTheHostsHandling) {
    expectHandlingFromEveryStart(*this, ID_trans1_calibration_factor, Handling::Untouched);
}

TEST_F(FlowSettingsTest, TheZeroPointHasOnlyItsPostEditAction) { checkActions(*this, kChannel1); }

// No variable of these settings asks the host for anything.
TEST_F(FlowSettingsTest, VariablesAskTheHostNothing) { expectVariablesAskNothing(*this, kChannel1.variables()); }

TEST_F(FlowSettingsTest, CommandsReadAndWriteEachSettingAtItsIndex) { checkCommands(*this, commandRows(kChannel1)); }

TEST_F(FlowSettingsTest, UnitRelationsNameTheirUnitAndRereadTheirValuesInOrder) {
    checkUnitRelations(*this, kChannel1, ID_trans1_nominal_size_units);
}

// --- Views ----------------------------------------------------------------

TEST_F(FlowSettingsTest, MenusPutAccessLabelAndTheirItemsInOrder) {
    std::vector<ExpectMenu> rows = displayMenus(kChannel1);
    rows.push_back({ID_Tab_m_trans1, DD_ACCESS_1, "Flow  |de|Durchfluß  |fr|Débit  |it|Portata  |es|Caudal",
                    {"trans1_sensor_correction_factor", "trans1_volume_flow_units", "trans1_sound_velocity_units q1",
                     "trans1_flow_direction", "trans1_low_flow_cutoff", "trans1_measurement_mode",
                     "trans1_nominal_size q1", "trans1_nominal_size_units q1", "trans1_volume_flow_lower_limit q1",
                     "trans1_volume_flow_upper_limit q1"}});
    for (const ExpectMenu& row : rows) check(*this, row);
}

TEST_F(FlowSettingsTest, FlowTabFollowsThePlugInsOwnStandardView) { checkFlowTabOnThePlugInsOwnView(*this, kChannel1); }

// The tab's member item with and without the member, whatever the plug-in's
// standard view holds.
class FlowTabWithDirectionTest : public standard_view::WithFlowDirections {};
class FlowTabWithoutDirectionTest : public standard_view::WithoutFlowDirections {};

TEST_F(FlowTabWithDirectionTest, TheFourthItemIsTheMembersItemWithItsDescriptionAndEmptyHelp) {
    checkFlowTabWithTheMember(*this, kChannel1);
}

TEST_F(FlowTabWithDirectionTest, AHostThatAnswersNullLeavesOutOnlyWhatItCannotGive) {
    checkFlowTabWithNullAnswers(*this, kChannel1);
}

TEST_F(FlowTabWithoutDirectionTest, AViewWithoutTheMemberLeavesOutOnlyThatItem) {
    checkFlowTabWithoutTheMember(*this, kChannel1);
}

}  // namespace
}  // namespace flow_views_test
