// Channel 2's liquid and temperature unit, sensor installation and
// calibration, and service values: constant attributes, handling that is set
// or left as the host had it, and commands.
#include <string>
#include <utility>
#include <vector>

#include "transducer_block_1/installation_expectations.h"
#include "transducer_block_1/pipe_liquid_expectations.h"

namespace liquid_installation_service_test {
namespace {

using installation_expectations::HandlingCase;

const installation_expectations::InstallationItems& kInstallation = installation_expectations::kChannel2;
const pipe_liquid_expectations::PipeLiquidItems& kLiquid = pipe_liquid_expectations::kChannel2;

class Trans2LiquidInstallationServiceTest : public ItemTest {};

// --- Liquid and temperature unit ----------------------------------------------

TEST_F(Trans2LiquidInstallationServiceTest, LiquidVariables) {
    std::vector<ExpectVariable> rows = {
        ExpectVariable(ID_trans2_temp_units).label("").flags({14}).signedType(1).noDefault().noRange().noUnit()
            .handling(Handling::Untouched).postEdit({}),
    };
    for (const ExpectVariable& row : pipe_liquid_expectations::liquidRows(kLiquid)) rows.push_back(row);
    for (const ExpectVariable& row : rows) check(*this, row);
}

// The temperature unit is a bare number: the empty label and no help at all,
// the standard integer formats, no range and no default.
TEST_F(Trans2LiquidInstallationServiceTest, TemperatureUnitIsABareInteger) {
    std::unique_ptr<CDDVariable> v = variable(ID_trans2_temp_units);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->hasLabel());
    EXPECT_EQ(v->getLabel().str(), "");
    EXPECT_FALSE(v->hasHelp());
    ASSERT_NE(v->typeInfo(), nullptr);
    EXPECT_DOUBLE_EQ(v->typeInfo()->getScalingFactor(), 1.0);
    EXPECT_EQ(v->typeInfo()->getMaxRangeNo(), -1);
    EXPECT_TRUE(v->typeInfo()->getRanges().empty());
    EXPECT_FALSE(v->typeInfo()->hasDefaultValue());
    EXPECT_FALSE(v->hasConstantUnit());
}

TEST_F(Trans2LiquidInstallationServiceTest, LiquidCommands) {
    checkCommands(*this, settingCommands(kLiquid.block, pipe_liquid_expectations::liquidSettings(kLiquid)));
}

// --- Sensor installation and calibration -----------------------------------------

TEST_F(Trans2LiquidInstallationServiceTest, SensorInstallationVariables) {
    for (const ExpectVariable& row : installation_expectations::sensorInstallationRows(kInstallation)) {
        check(*this, row);
    }
}

// Indices 114 and 120 are skipped; the position, distance, path length and
// calibration factor have no write command.
TEST_F(Trans2LiquidInstallationServiceTest, SensorInstallationCommands) {
    checkCommands(*this, installation_expectations::sensorInstallationCommands(kInstallation));
}

// --- Service values ------------------------------------------------------------

TEST_F(Trans2LiquidInstallationServiceTest, ServiceValueVariables) {
    // Channel 2's maximum has a help of its own.
    for (const ExpectVariable& row : installation_expectations::serviceValueRows(kInstallation, "Time flight max.")) {
        check(*this, row);
    }
}

// Only the amplifier values have a write command.
TEST_F(Trans2LiquidInstallationServiceTest, ServiceValueCommands) {
    checkCommands(*this, installation_expectations::serviceValueCommands(kInstallation));
}

// --- Across the three groups ---------------------------------------------------

const std::vector<int32_t> kLiquidVariables = {
    ID_trans2_temp_units, ID_trans2_liquid, ID_trans2_liquid_temperature, ID_trans2_liquid_sound_velocity,
    ID_trans2_liquid_viscosity, ID_trans2_min_sound_velocity_liquid, ID_trans2_max_sound_velocity_liquid,
};

std::vector<int32_t> allVariables() {
    std::vector<int32_t> ids = kLiquidVariables;
    for (const std::vector<int32_t>& group :
         {kInstallation.sensorInstallationVariables(), kInstallation.serviceValueVariables()}) {
        ids.insert(ids.end(), group.begin(), group.end());
    }
    return ids;
}

// The handling a request leaves, for each handling the object held before it:
// items that set none keep what they had, the others replace it whole.
TEST_F(Trans2LiquidInstallationServiceTest, HandlingIsSetOrLeftAsItWas) {
    std::vector<HandlingCase> cases = installation_expectations::handlingCases(kInstallation);
    cases.push_back({ID_trans2_temp_units, Handling::Untouched});
    // The liquid's settings all end read and write.
    for (std::size_t i = 1; i < kLiquidVariables.size(); ++i) {
        cases.push_back({kLiquidVariables[i], Handling::ReadWrite});
    }
    ASSERT_EQ(cases.size(), allVariables().size());
    for (const HandlingCase& c : cases) expectHandlingFromEveryStart(*this, c.id, c.handling);
}

// No item here depends on another variable: the host is never asked for a
// value, and the attributes are the same whatever the measuring mode, the
// sensor configuration, the access level or the units.
TEST_F(Trans2LiquidInstallationServiceTest, AttributesFollowNoCurrentValue) {
    expectAttributesFollowNoCurrentValue(*this, allVariables(),
                                         {ID_trans2_sensor_measurement, ID_trans2_sensor_config,
                                          ID_trans1_lock_access_status, ID_trans1_temp_units, ID_trans2_temp_units,
                                          ID_trans2_liquid},
                                         {1, 2, 3, 4, 6});
}

// Every item of the liquid (660 to 677) and of the sensor and service values
// (700 to 756) with the host calls one request makes: a variable none, a
// command the provider and then its block, asked with the request's context.
TEST_F(Trans2LiquidInstallationServiceTest, HostCallsOfEveryRequest) {
    const std::vector<std::string> blockOnly = {"getDefinitionProvider()", "getBlock(7, transducer_block_2)"};
    int32_t variables = 0;
    int32_t commands = 0;
    for (const auto& [first, last] : {std::pair<int32_t, int32_t>{660, 677}, {700, 756}}) {
        for (int32_t id = first; id <= last; ++id) {
            SCOPED_TRACE(testing::Message() << "item " << id);
            std::unique_ptr<CDDObject> object = fresh(id);
            ASSERT_NE(object, nullptr);
            const bool isCommand = dynamic_cast<CDDCommand*>(object.get()) != nullptr;
            ASSERT_TRUE(isCommand || dynamic_cast<CDDVariable*>(object.get()) != nullptr);
            (isCommand ? commands : variables) += 1;
            host.clearCalls();
            request(*object, 7);
            EXPECT_EQ(host.callStrings(), isCommand ? blockOnly : std::vector<std::string>{});
        }
    }
    EXPECT_EQ(variables, 28);  // with the temperature unit (189): 29
    EXPECT_EQ(commands, 47);
    host.clearCalls();
    std::unique_ptr<CDDObject> unit = fresh(ID_trans2_temp_units);
    ASSERT_NE(unit, nullptr);
    request(*unit, 7);
    EXPECT_TRUE(host.calls().empty());
}

// The enumerators of the liquid and of the cable length carry the empty help.
TEST_F(Trans2LiquidInstallationServiceTest, EnumeratorsHaveTheEmptyHelp) {
    expectNoEnumeratorHelp(*this, {ID_trans2_liquid, ID_trans2_sensor_cable_length}, true);
}

// Each command asks for its block once; a host that gives none still gets the
// rest of the command.
TEST_F(Trans2LiquidInstallationServiceTest, CommandWithoutBlock) {
    const std::vector<ExpectCommand> rows = {
        {ID_read_trans2_liquid_viscosity, DD_OPERATION_READ, kLiquid.block, 100, {ID_trans2_liquid_viscosity}},
        {ID_write_trans2_sensor_reynolds_number, DD_OPERATION_WRITE, kInstallation.block, 122,
         {ID_trans2_sensor_reynolds_number}},
        {ID_write_trans2_srv_status_amp, DD_OPERATION_WRITE, kInstallation.block, 133, {ID_trans2_srv_status_amp}},
    };
    for (const ExpectCommand& row : rows) checkWithoutBlock(*this, row);
}

}  // namespace
}  // namespace liquid_installation_service_test
