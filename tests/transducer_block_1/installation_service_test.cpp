// Channel 1's sensor installation and calibration, service values, measured
// sound velocities and wall thickness with their store flags: constant
// attributes, handling that is left alone, and commands.
#include <vector>

#include "installation_expectations.h"

namespace installation_service_test {
namespace {

using namespace installation_expectations;

class InstallationServiceTest : public ItemTest {};

// --- Sensor installation and calibration -----------------------------------

TEST_F(InstallationServiceTest, SensorInstallationVariables) {
    for (const ExpectVariable& row : sensorInstallationRows(kChannel1)) check(*this, row);
}

TEST_F(InstallationServiceTest, SensorInstallationCommands) {
    checkCommands(*this, sensorInstallationCommands(kChannel1));
}

// --- Service values -----------------------------------------------------------

TEST_F(InstallationServiceTest, ServiceValueVariables) {
    // The maximum carries the minimum's help.
    for (const ExpectVariable& row : serviceValueRows(kChannel1, "Time flight min.")) check(*this, row);
}

TEST_F(InstallationServiceTest, ServiceValueCommands) { checkCommands(*this, serviceValueCommands(kChannel1)); }

// --- Measured values and store flags -------------------------------------------

TEST_F(InstallationServiceTest, MeasuredValuesAndStoreFlags) {
    for (const ExpectVariable& row : measuredValueRows(kChannel1)) check(*this, row);
}

TEST_F(InstallationServiceTest, MeasuredValueAndStoreFlagCommands) {
    checkCommands(*this, measuredValueCommands(kChannel1, 147));
}

// --- Across the three groups ---------------------------------------------------

std::vector<int32_t> allVariables() {
    std::vector<int32_t> ids = kChannel1.sensorInstallationVariables();
    for (const std::vector<int32_t>& group : {kChannel1.serviceValueVariables(), kChannel1.measuredValueVariables()}) {
        ids.insert(ids.end(), group.begin(), group.end());
    }
    return ids;
}

// The handling a request leaves, for each handling the object held before it:
// items that set none keep what they had, the others replace it whole.
TEST_F(InstallationServiceTest, HandlingIsSetOrLeftAsItWas) {
    std::vector<HandlingCase> cases = handlingCases(kChannel1);
    cases.push_back({ID_trans1_disp_wall_thickness, Handling::Read});
    cases.push_back({ID_trans1_store_sound_velo_liquid, Handling::ReadWrite});
    for (const HandlingCase& c : cases) expectHandlingFromEveryStart(*this, c.id, c.handling);
}

// No item here depends on another variable: the host is never asked for a
// value, and the attributes are the same whatever the measuring mode or the
// access level.
TEST_F(InstallationServiceTest, AttributesFollowNoCurrentValue) {
    expectAttributesFollowNoCurrentValue(*this, allVariables(),
                                         {ID_trans1_sensor_measurement, ID_trans1_lock_access_status},
                                         {0, 2, 3, 4, 5, 6});
}

// The enumerators of the cable length and of the store flags carry the empty help.
TEST_F(InstallationServiceTest, EnumeratorsHaveTheEmptyHelp) {
    expectNoEnumeratorHelp(*this,
                           {ID_trans1_sensor_cable_length, ID_trans1_store_sound_velo_pipe,
                            ID_trans1_store_wall_thickness, ID_trans1_store_sound_velo_liquid},
                           true);
}

// A host that gives no block still gets the rest of the command; the block is
// asked for once per request.
TEST_F(InstallationServiceTest, CommandWithoutBlock) {
    checkWithoutBlock(*this, {ID_write_trans1_sensor_zero_point, DD_OPERATION_WRITE, ID_transducer_block_1, 117,
                              {ID_trans1_sensor_zero_point}});
}

}  // namespace
}  // namespace installation_service_test
