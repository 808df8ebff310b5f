// Channel 2's measuring mode, sensor model, sensor arrangement, pipe standard
// and nominal diameter: the fixed attributes, the entries and defaults that
// the current values give, and the host's value requests in order.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "transducer_block_1/sensor_expectations.h"

namespace tb2_sensor_test {
namespace {

using namespace sensor_expectations;

const std::string M = "trans2_sensor_measurement";

// Every channel-2 sensor model; there is no 13.
const std::map<DDLong, std::string> kSensorTypeTexts = {
    {15, "|en|SNR-A01"}, {0, "|en|SNR-A02"},  {1, "|en|SNR-A03"},  {2, "|en|SNR-A04"},  {3, "|en|SNR-A05"},
    {4, "|en|SNR-A06"},  {5, "|en|SNR-A07"},  {6, "|en|SNR-A08"},  {7, "|en|SNR-A09"},  {8, "|en|SNR-A10"},
    {9, "|en|SNR-A11"},  {10, "|en|SNR-A12"}, {11, "|en|SNR-A13"}, {12, "|en|SNR-A14"},
    {14, "|en|Demonstration|de|Demonstration|fr|Demonstration|it|Demonstration"},
    {16, "|en|SNR-A15"}, {17, "|en|"},
};

class Trans2SensorTest : public SensorLists {};

TEST_F(Trans2SensorTest, FixedAttributesOfTheNineVariables) {
    std::vector<ExpectVariable> rows = fixedRows(kChannel2);
    rows.push_back(measurementRow(kChannel2).defaultInt(0).postEdit({}).postRead({}));
    for (const ExpectVariable& row : rows) {
        check(*this, row);
        // Only the measuring mode acts after a write, and no variable before an edit.
        std::unique_ptr<CDDVariable> v = variable(row.id());
        ASSERT_NE(v, nullptr);
        const std::vector<int32_t> postWrite =
            row.id() == ID_trans2_sensor_measurement ? std::vector<int32_t>{ID_meth_changed_trans2_sensor_measurement}
                                                     : std::vector<int32_t>{};
        EXPECT_EQ(actionIds(v->getPostWriteActions()), postWrite) << host.nameOf(row.id());
        EXPECT_EQ(actionIds(v->getPreEditActions()), std::vector<int32_t>{}) << host.nameOf(row.id());
    }
}

TEST_F(Trans2SensorTest, CommandsAddressTheirIndexAndAskForNoValue) { checkCommands(*this, sensorCommands(kChannel2)); }

// Off to wall thickness always; inline only with a firmware other than 20001 and 20100.
TEST_F(Trans2SensorTest, MeasuringModesFollowTheFirmware) {
    struct Case {
        int32_t firmware;
        Values offered;
        Names asked;
    };
    const std::vector<Case> cases = {
        {20002, range(0, 6), {S, S}},
        {0, range(0, 6), {S, S}},
        {-1, range(0, 6), {S, S}},
        // 20001 decides at the first comparison: the firmware is asked once.
        {20001, range(0, 5), {S}},
        {20100, range(0, 5), {S, S}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("firmware " + std::to_string(c.firmware));
        given({{ID_phys_sw_rev_io_integer, c.firmware}, {ID_phys_measid, 16}});
        const Answer a = ask(ID_trans2_sensor_measurement);
        EXPECT_EQ(a.offered, c.offered);
        EXPECT_EQ(a.defaultValue, 0);
        EXPECT_EQ(a.asked, c.asked);
    }
    given({{ID_phys_sw_rev_io_integer, 20002}});
    EXPECT_EQ(ask(ID_trans2_sensor_measurement).entries, kModeTexts);
}

// The lists of the three sensor-type variables and their defaults; the
// device model plays no part on channel 2.
TEST_F(Trans2SensorTest, SensorTypesFollowModeFirmwareAndAccess) {
    struct Case {
        int32_t mode, firmware, access;
        Values offered;
        int32_t defaultType;  // trans2_sensor_type and local2_sensor_type_1
    };
    const Values clampOn = range(0, 8);
    const std::vector<Case> cases = {
        {0, 20002, 1, {17}, 14},
        {0, 20002, 2, {14, 17}, 14},
        {1, 20002, 1, join({{15}, clampOn}), 2},
        {1, 20100, 1, join({{15}, clampOn}), 2},
        {1, 20001, 1, clampOn, 2},
        {1, 20001, 2, join({clampOn, {14}}), 2},
        {1, 20002, 3, join({{15}, clampOn}), 2},
        {2, 20002, 1, {9}, 14},
        {2, 20002, 2, {9, 14}, 14},
        {3, 20002, 1, {10, 11}, 14},
        {4, 20002, 1, {12}, 14},
        {5, 20002, 2, {12, 14}, 14},
        {6, 20002, 1, {16}, 14},
        {6, 20002, 2, {14, 16}, 14},
        {7, 20002, 1, {}, 14},
        {255, 20002, 2, {14}, 14},
        {-1, 20002, 3, {}, 14},
    };
    for (const Case& c : cases) {
        given({{ID_trans2_sensor_measurement, c.mode}, {ID_phys_sw_rev_io_integer, c.firmware},
               {ID_trans1_lock_access_status, c.access}, {ID_phys_measid, 16}});
        expectSensorTypeLists(*this, kChannel2, c.offered, c.defaultType,
                              "mode " + std::to_string(c.mode) + " firmware " + std::to_string(c.firmware) +
                                  " access " + std::to_string(c.access));
    }
}

// Every model that any mode offers, with its text; 13 never appears.
TEST_F(Trans2SensorTest, SensorTypeTexts) {
    std::map<DDLong, std::string> seen;
    for (int32_t mode : {0, 1, 2, 3, 4, 5, 6}) {
        given({{ID_trans2_sensor_measurement, mode}, {ID_phys_sw_rev_io_integer, 20002},
               {ID_trans1_lock_access_status, 2}});
        for (const auto& [value, text] : ask(ID_trans2_sensor_type).entries) seen[value] = text;
    }
    EXPECT_EQ(seen, kSensorTypeTexts);
}

// Each comparison asks anew, the default's first; the clamp-on mode is tested
// twice; "or" and "and" stop as soon as they decide.
TEST_F(Trans2SensorTest, SensorTypeValueRequests) {
    struct Case {
        int32_t mode;
        Names asked;  // of trans2_sensor_type and local2_sensor_type_1
    };
    const std::vector<Case> cases = {
        {1, {M, M, S, M, M, M, M, M, A, M, M}},
        {0, {M, M, M, M, M, M, M, A, M, M}},
        {2, {M, M, M, M, M, M, M, A, M, M}},
        // Mode 4 settles the "4 or 5" test: the host is not asked for the 5.
        {4, {M, M, M, M, M, M, A, M, M}},
        {5, {M, M, M, M, M, M, M, A, M, M}},
        {6, {M, M, M, M, M, M, M, A, M, M}},
    };
    for (const Case& c : cases) {
        given({{ID_trans2_sensor_measurement, c.mode}, {ID_phys_sw_rev_io_integer, 20002}});
        expectSensorTypeRequests(*this, kChannel2, c.asked, "mode " + std::to_string(c.mode));
    }
}

TEST_F(Trans2SensorTest, SensorConfigurationsFollowTheMode) { checkSensorConfigurations(*this, kChannel2); }

// The sizes per standard, in ascending order, and the host's requests: every
// comparison asks for the pipe standard anew and stops as soon as it decides.
// Channel 1's pipe standard plays no part.
TEST_F(Trans2SensorTest, NominalDiametersFollowThePipeStandard) {
    expectNominalDiameterLists(*this, kChannel2, {{ID_trans1_pipe_standard, 0}});
    expectNominalDiameterRequests(*this, kChannel2, {{ID_trans1_pipe_standard, 0}});
}

// A value the host does not give satisfies no comparison, = and != alike:
// an unknown firmware offers neither the inline mode nor model 15.
TEST_F(Trans2SensorTest, NullAnswersOfferOnlyWhatNeedsNoCondition) {
    given({{ID_phys_sw_rev_io_integer, 20002}});
    nullAtValueRequest(1);
    const Answer modes = ask(ID_trans2_sensor_measurement);
    EXPECT_EQ(modes.offered, range(0, 5));
    EXPECT_EQ(modes.asked, (Names{S}));

    expectSensorTypesWithANullAnswer(
        *this, kChannel2,
        {{ID_trans2_sensor_measurement, 1}, {ID_phys_sw_rev_io_integer, 20002},
         {ID_trans1_lock_access_status, 2}},
        {
            {1, join({{15}, range(0, 8), {14}}), 14},  // the mode for the default
            {2, join({range(0, 8), {14}}), 2},         // the mode for model 15
            {3, join({range(0, 8), {14}}), 2},         // the firmware
            {4, join({{15}, {14}}), 2},                // the mode for models 0 to 8
            {9, join({{15}, range(0, 8)}), 2},         // the access level
        });

    // No value given at all: no sensor model either, with the defaults.
    given({{ID_trans2_sensor_measurement, 1}, {ID_trans2_pipe_standard, 0}, {ID_trans1_lock_access_status, 2}});
    host.answerNull("getCurrentValue");
    for (int32_t id : kChannel2.sensorTypeVariables()) {
        const Answer a = ask(id);
        EXPECT_EQ(a.offered, Values{}) << host.nameOf(id);
        EXPECT_EQ(a.defaultValue, id == ID_local2_sensor_type_2 ? 9 : 14) << host.nameOf(id);
    }
    host.clearFaults();
    expectNoConfigurationAndTheUnconditionedSizesWithoutValues(*this, kChannel2);
}

}  // namespace
}  // namespace tb2_sensor_test
