// Channel 2's simulation and its measured pipe and liquid references with
// their store flags: constant items, as rows, and the host calls they make.
// The fail-safe simulation is addressed by slot, not through the block.
#include <vector>

#include "transducer_block_1/installation_expectations.h"
#include "transducer_block_1/simulation_expectations.h"

namespace simulation_stored_test {
namespace {

const simulation_expectations::SimulationItems& kSimulation = simulation_expectations::kChannel2;
const installation_expectations::InstallationItems& kStored = installation_expectations::kChannel2;

class SimulationStoredTest : public ItemTest {};

// The simulation's commands: on the block but for the fail-safe mode, which is
// reached at index 207 of slot 2.
std::vector<ExpectCommand> simulationCommands() {
    std::vector<ExpectCommand> rows = simulation_expectations::simulationCommands(kSimulation);
    rows.push_back(onSlot(ID_read_trans2_sim_fsafe_mode, DD_OPERATION_READ, 2, 207, {ID_trans2_sim_fsafe_mode}));
    rows.push_back(onSlot(ID_write_trans2_sim_fsafe_mode, DD_OPERATION_WRITE, 2, 207, {ID_trans2_sim_fsafe_mode}));
    return rows;
}

// Pipe, wall thickness, liquid at 141 to 146.
std::vector<ExpectCommand> measuredReferenceCommands() {
    return installation_expectations::measuredValueCommands(kStored, 141);
}

// ---------------------------------------------------------------------------
// Simulation.

TEST_F(SimulationStoredTest, SimulationVariables) {
    for (const ExpectVariable& row : simulation_expectations::simulationRows(kSimulation)) check(*this, row);
}

// A block command carries its block alone, never a slot as well; a slot
// command no block.
TEST_F(SimulationStoredTest, SimulationCommands) {
    for (const ExpectCommand& row : simulationCommands()) check(*this, row);
}

// ---------------------------------------------------------------------------
// Measured pipe and liquid references and their store flags.

TEST_F(SimulationStoredTest, MeasuredReferencesAndStoreFlags) {
    for (const ExpectVariable& row : installation_expectations::measuredValueRows(kStored)) check(*this, row);
}

TEST_F(SimulationStoredTest, MeasuredReferenceAndStoreFlagCommands) {
    for (const ExpectCommand& row : measuredReferenceCommands()) check(*this, row);
}

// ---------------------------------------------------------------------------
// Both groups.

// The variables ask the host nothing, whatever the measurand and the measuring
// mode; a block command asks only for its block, in the request's context; a
// slot command asks the host nothing at all. Every entry's help is empty.
TEST_F(SimulationStoredTest, HostCallsAndEntryHelps) {
    set(ID_trans2_sim_measurand, 3);
    set(ID_trans2_sensor_measurement, 4);
    std::vector<int32_t> variables = {kSimulation.measurand.variable, kSimulation.value.variable,
                                      kSimulation.valueFlow.variable, kSimulation.fsafeMode.variable};
    for (int32_t id : kStored.measuredValueVariables()) variables.push_back(id);
    expectVariablesAskNothing(*this, variables);
    expectNoEnumeratorHelp(*this, variables);

    std::vector<ExpectCommand> commands = simulationCommands();
    for (const ExpectCommand& row : measuredReferenceCommands()) commands.push_back(row);
    for (const ExpectCommand& row : commands) expectHostCallsOf(*this, row, 7);
}

// A host that answers no block leaves the command without one; the index and
// the transaction are built all the same.
TEST_F(SimulationStoredTest, CommandWithoutBlockFromHost) {
    checkWithoutBlock(*this, {ID_write_trans2_store_wall_thickness, DD_OPERATION_WRITE, ID_transducer_block_2, 144,
                              {ID_trans2_store_wall_thickness}});
}

}  // namespace
}  // namespace simulation_stored_test
