// Channel 2's flow processing, pipe data and liner data: every variable's
// constant attributes, that none of them asks the host for a value, and the
// read and write commands at their relative indices of channel 2's block.
#include <vector>

#include "transducer_block_1/pipe_liquid_expectations.h"

namespace trans2_pipe_liner_processing_test {
namespace {

using namespace pipe_liquid_expectations;

class Trans2PipeLinerProcessingTest : public ItemTest {};

std::vector<ExpectVariable> variableRows() {
    return joined({flowProcessingRows(kChannel2), pipeRows(kChannel2), linerRows(kChannel2)});
}

std::vector<ExpectCommand> commandRows() {
    return commandsOf(kChannel2,
                      {flowProcessingSettings(kChannel2), pipeSettings(kChannel2), linerSettings(kChannel2)});
}

// Every enumerator of the four enumerated variables has an empty help.
TEST_F(Trans2PipeLinerProcessingTest, VariablesCarryTheirConstantAttributes) {
    const std::vector<ExpectVariable> rows = variableRows();
    ASSERT_EQ(rows.size(), 15u);
    for (const ExpectVariable& row : rows) check(*this, row);
    expectNoEnumeratorHelp(*this, {ID_trans2_low_flow_cutoff_assign, ID_trans2_system_positive_zero_return,
                                   ID_trans2_pipe_material, ID_trans2_liner_material});
}

// The values that decide validity elsewhere (measuring mode, liner material,
// cut-off assignment) change nothing here: no variable asks the host
// anything, and a second request answers the same.
TEST_F(Trans2PipeLinerProcessingTest, NoVariableAsksTheHost) {
    set(ID_trans2_sensor_measurement, 4);
    set(ID_trans2_liner_material, 3);
    set(ID_trans2_low_flow_cutoff_assign, 0);
    set(ID_trans2_pipe_material, 20);
    checkAskingNothing(*this, variableRows());
}

// Each command asks the host for channel 2's block once, with the request's
// context, through one provider, and for nothing else.
TEST_F(Trans2PipeLinerProcessingTest, CommandsAddressTheirVariableInChannel2sBlock) {
    const std::vector<ExpectCommand> rows = commandRows();
    ASSERT_EQ(rows.size(), 30u);
    checkCommands(*this, rows, 9);
}

// A host that hands back no block leaves the command without one; the index,
// the operation and the transaction with its data item are built all the same.
TEST_F(Trans2PipeLinerProcessingTest, ACommandWithoutItsBlockKeepsTheRest) {
    const std::vector<ExpectCommand> rows = commandRows();
    for (const ExpectCommand& row : {rows[0], rows[13]}) checkWithoutBlock(*this, row);
}

}  // namespace
}  // namespace trans2_pipe_liner_processing_test
