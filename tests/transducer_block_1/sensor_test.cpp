// Channel 1's measuring mode, sensor model, sensor arrangement, pipe standard
// and nominal diameter: the fixed attributes, the entries and defaults that
// the current values give, and the host's value requests in order.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "sensor_expectations.h"

namespace sensor_test {
namespace {

using namespace sensor_expectations;

const std::string M = "trans1_sensor_measurement";
const std::string P = "phys_measid";

const std::map<DDLong, std::string> kSensorTypeTexts = {
    {0, "SNR-A02"}, {1, "SNR-A03"}, {2, "SNR-A04"}, {3, "SNR-A05"}, {4, "SNR-A06"}, {5, "SNR-A07"},
    {6, "SNR-A08"}, {7, "SNR-A09"}, {8, "SNR-A10"}, {9, "SNR-A11"}, {10, "SNR-A12"}, {11, "SNR-A13"},
    {12, "SNR-A14"}, {15, "SNR-A01"},
    {13, "Simulation|de|Simulation"},
    {14, "Demonstration|de|Demonstration|fr|Demonstration|it|Demonstration"},
};

class SensorListsTest : public SensorLists {};

TEST_F(SensorListsTest, FixedAttributesOfTheNineVariables) {
    std::vector<ExpectVariable> rows = fixedRows(kChannel1);
    rows.push_back(measurementRow(kChannel1).defaultInt(1)
                       .postEdit({ID_meth_changed_trans1_sensor_measurement}).postRead({}));
    for (const ExpectVariable& row : rows) check(*this, row);
}

TEST_F(SensorListsTest, CommandsAddressTheirIndexAndAskForNoValue) { checkCommands(*this, sensorCommands(kChannel1)); }

TEST_F(SensorListsTest, MeasuringModesFollowDeviceModelAndFirmware) {
    struct Case {
        int32_t model, firmware;
        Values offered;
        Names asked;
    };
    const std::vector<Case> cases = {
        {32, 20002, range(0, 6), {P, S, S}},
        {32, 0, range(0, 6), {P, S, S}},
        // 20001 decides at the first comparison: the firmware is asked once.
        {32, 20001, range(0, 5), {P, S}},
        {32, 20100, range(0, 5), {P, S, S}},
        {16, 20002, {1, 2}, {P}},
        {0, 0, {1, 2}, {P}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("model " + std::to_string(c.model) + " firmware " + std::to_string(c.firmware));
        given({{ID_phys_measid, c.model}, {ID_phys_sw_rev_io_integer, c.firmware}});
        const Answer a = ask(ID_trans1_sensor_measurement);
        EXPECT_EQ(a.offered, c.offered);
        EXPECT_EQ(a.defaultValue, 1);
        EXPECT_EQ(a.asked, c.asked);
    }
    given({{ID_phys_measid, 32}, {ID_phys_sw_rev_io_integer, 20002}});
    EXPECT_EQ(ask(ID_trans1_sensor_measurement).entries, kModeTexts);
}

// The lists of the three sensor-type variables and their defaults.
TEST_F(SensorListsTest, SensorTypesFollowModelModeFirmwareAndAccess) {
    struct Case {
        int32_t model, mode, firmware, access;
        Values offered;
        int32_t defaultType;  // trans1_sensor_type and local_sensor_type_1
    };
    const Values clampOn = range(0, 8);
    const std::vector<Case> cases = {
        {32, 1, 20002, 1, join({{15}, clampOn}), 2},
        {32, 1, 20001, 1, clampOn, 2},
        {32, 1, 20100, 1, join({{15}, clampOn}), 2},
        {32, 1, 20002, 2, join({{15}, clampOn, {14}}), 2},
        {32, 1, 20002, 3, join({{15}, clampOn}), 2},
        {32, 2, 20002, 1, {9}, 14},
        {32, 3, 20002, 1, {10, 11}, 14},
        {32, 4, 20002, 1, {12}, 14},
        {32, 5, 20002, 1, {12}, 14},
        {32, 5, 20002, 2, {12, 14}, 14},
        {32, 0, 20002, 1, {}, 14},
        {32, 6, 20002, 1, {}, 14},
        {32, 6, 20002, 2, {14}, 14},
        {32, 255, 20002, 3, {}, 14},
        {16, 1, 20002, 1, {15, 0, 1, 2}, 2},
        {16, 1, 20002, 3, {15, 0, 1, 2, 13}, 2},
        {16, 1, 20001, 2, {0, 1, 2, 14}, 2},
        {16, 2, 20002, 3, {9, 13}, 14},
        {16, 3, 20002, 1, {}, 14},
        {16, 4, 20002, 2, {14}, 14},
        {16, 0, 20002, 1, {}, 14},
        {16, 6, 20002, 3, {13}, 14},
    };
    for (const Case& c : cases) {
        given({{ID_phys_measid, c.model}, {ID_trans1_sensor_measurement, c.mode},
               {ID_phys_sw_rev_io_integer, c.firmware}, {ID_trans1_lock_access_status, c.access}});
        expectSensorTypeLists(*this, kChannel1, c.offered, c.defaultType,
                              "model " + std::to_string(c.model) + " mode " + std::to_string(c.mode) + " firmware " +
                                  std::to_string(c.firmware) + " access " + std::to_string(c.access));
    }
}

TEST_F(SensorListsTest, SensorTypeTexts) {
    std::map<DDLong, std::string> seen;
    const std::vector<std::pair<int32_t, int32_t>> modelAndMode = {{32, 1}, {32, 2}, {32, 3}, {32, 4}, {16, 1}};
    for (const auto& [model, mode] : modelAndMode) {
        for (int32_t access : {2, 3}) {
            given({{ID_phys_measid, model}, {ID_trans1_sensor_measurement, mode},
                   {ID_phys_sw_rev_io_integer, 20002}, {ID_trans1_lock_access_status, access}});
            for (const auto& [value, text] : ask(ID_trans1_sensor_type).entries) seen[value] = text;
        }
    }
    EXPECT_EQ(seen, kSensorTypeTexts);
}

// Each comparison asks anew, the default's first; "or" and "and" stop as soon as they decide.
TEST_F(SensorListsTest, SensorTypeValueRequests) {
    struct Case {
        int32_t model, mode, firmware;
        Names asked;  // of trans1_sensor_type and local_sensor_type_1
    };
    const std::vector<Case> cases = {
        {32, 1, 20002, {M, P, M, S, M, M, M, M, A}},
        {32, 2, 20002, {M, P, M, M, M, M, M, A}},
        // Mode 4 settles the "4 or 5" test: the host is not asked for the 5.
        {32, 4, 20002, {M, P, M, M, M, M, A}},
        {32, 5, 20002, {M, P, M, M, M, M, M, A}},
        {32, 0, 20002, {M, P, M, M, M, M, M, A}},
        {16, 1, 20001, {M, P, M, S, M, A, A}},
        {16, 2, 20002, {M, P, M, M, A, A}},
    };
    for (const Case& c : cases) {
        given({{ID_phys_measid, c.model}, {ID_trans1_sensor_measurement, c.mode}, {ID_phys_sw_rev_io_integer, c.firmware}});
        expectSensorTypeRequests(*this, kChannel1, c.asked,
                                 "model " + std::to_string(c.model) + " mode " + std::to_string(c.mode));
    }
}

TEST_F(SensorListsTest, SensorConfigurationsFollowTheMode) { checkSensorConfigurations(*this, kChannel1); }

TEST_F(SensorListsTest, NominalDiametersFollowThePipeStandard) { expectNominalDiameterLists(*this, kChannel1); }

// Every comparison asks for the pipe standard anew and stops as soon as it decides.
TEST_F(SensorListsTest, NominalDiameterValueRequests) { expectNominalDiameterRequests(*this, kChannel1); }

// A value the host does not give satisfies no comparison, = and != alike.
TEST_F(SensorListsTest, NullAnswersOfferOnlyWhatNeedsNoCondition) {
    // The device model unknown: the list of the other model, which both models measure.
    given({{ID_phys_measid, 32}, {ID_phys_sw_rev_io_integer, 20002}});
    nullAtValueRequest(1);
    EXPECT_EQ(ask(ID_trans1_sensor_measurement).offered, (Values{1, 2}));
    // The firmware unknown: no inline mode, and the host is not asked again.
    given({{ID_phys_measid, 32}, {ID_phys_sw_rev_io_integer, 20002}});
    nullAtValueRequest(2);
    const Answer modes = ask(ID_trans1_sensor_measurement);
    EXPECT_EQ(modes.offered, range(0, 5));
    EXPECT_EQ(modes.asked, (Names{P, S}));

    expectSensorTypesWithANullAnswer(
        *this, kChannel1,
        {{ID_phys_measid, 32}, {ID_trans1_sensor_measurement, 1}, {ID_phys_sw_rev_io_integer, 20002},
         {ID_trans1_lock_access_status, 2}},
        {
            {1, join({{15}, range(0, 8), {14}}), 14},  // the mode for the default
            {2, {15, 0, 1, 2, 14}, 2},                 // the device model
            {4, join({range(0, 8), {14}}), 2},         // the firmware: no model 15
        });

    expectNoConfigurationAndTheUnconditionedSizesWithoutValues(*this, kChannel1);
}

}  // namespace
}  // namespace sensor_test
