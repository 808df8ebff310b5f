// Channel 1's pipe and liner data, liquid data and flow processing: every
// variable's constant attributes, that none of them asks the host for a
// value, and the read and write commands at their relative indices.
#include <vector>

#include "pipe_liquid_expectations.h"

namespace pipe_liquid_processing_test {
namespace {

using namespace pipe_liquid_expectations;

class PipeLiquidProcessingTest : public ItemTest {};

std::vector<ExpectVariable> variableRows() {
    return joined({pipeRows(kChannel1), linerRows(kChannel1), liquidRows(kChannel1), flowProcessingRows(kChannel1)});
}

// Every enumerator of the five enumerated variables has an empty help.
TEST_F(PipeLiquidProcessingTest, VariablesCarryTheirConstantAttributes) {
    const std::vector<ExpectVariable> rows = variableRows();
    ASSERT_EQ(rows.size(), 21u);
    for (const ExpectVariable& row : rows) check(*this, row);
    expectNoEnumeratorHelp(*this, {ID_trans1_pipe_material, ID_trans1_liner_material, ID_trans1_liquid,
                                   ID_trans1_low_flow_cutoff_assign, ID_trans1_system_positive_zero_return});
}

// Values that decide validity elsewhere (measuring mode, liner, cut-off off)
// change nothing here: no variable asks the host anything.
TEST_F(PipeLiquidProcessingTest, NoVariableAsksTheHost) {
    set(ID_trans1_sensor_measurement, 4);
    set(ID_trans1_liner_material, 3);
    set(ID_trans1_low_flow_cutoff_assign, 0);
    checkAskingNothing(*this, variableRows());
}

// Each command asks the host for the block once, with the request's context,
// and for nothing else.
TEST_F(PipeLiquidProcessingTest, CommandsAddressTheirVariableInTheBlock) {
    const std::vector<ExpectCommand> rows =
        commandsOf(kChannel1, {pipeSettings(kChannel1), linerSettings(kChannel1), liquidSettings(kChannel1),
                               flowProcessingSettings(kChannel1)});
    ASSERT_EQ(rows.size(), 42u);
    checkCommands(*this, rows, 9);
}

}  // namespace
}  // namespace pipe_liquid_processing_test
