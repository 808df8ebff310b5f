// Channel 2's simulation and its measured pipe and liquid references with
// their store flags: constant items, as rows, and the host calls they make.
// The fail-safe simulation is addressed by slot, not through the block.
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/Expectations.h"

namespace simulation_stored_test {
namespace {

class SimulationStoredTest : public ItemTest {};

// A command addressed by slot: no block, the slot and the index within it,
// then the one transaction as on a block.
struct ExpectSlotCommand {
    int32_t id;
    enumDDCommandOperationType operation;
    DDLong slot;
    DDLong index;
    std::vector<ExpectDataItem> items;
};

void check(ItemTest& test, const ExpectSlotCommand& row) {
    std::unique_ptr<CDDCommand> c = test.command(row.id);
    ASSERT_NE(c, nullptr) << row.id;
    const std::string where = c->getcDefinition()->name().str();
    EXPECT_EQ(c->getBlock(), nullptr) << where;
    ASSERT_NE(c->getSlot(), nullptr) << where;
    EXPECT_EQ(c->getSlot()->getValue(), row.slot) << where;
    ASSERT_NE(c->getIndex(), nullptr) << where;
    EXPECT_EQ(c->getIndex()->getValue(), row.index) << where;
    EXPECT_EQ(c->getOperation(), row.operation) << where;
    EXPECT_FALSE(c->hasLabel()) << where;
    EXPECT_FALSE(c->hasHelp()) << where;
    ASSERT_NE(c->transactionSet(), nullptr) << where;
    ASSERT_EQ(c->transactionSet()->size(), 1) << where;
    const CDDTransaction& transaction = c->transactionSet()->at(0);
    EXPECT_EQ(transaction.getNumber(), 0) << where;
    ASSERT_NE(transaction.request(), nullptr) << where;
    ASSERT_NE(transaction.reply(), nullptr) << where;
    const bool isRead = row.operation == DD_OPERATION_READ;
    const CDDDataItemList& filled = isRead ? *transaction.reply() : *transaction.request();
    const CDDDataItemList& empty = isRead ? *transaction.request() : *transaction.reply();
    EXPECT_EQ(empty.size(), 0) << where;
    ASSERT_EQ(filled.size(), static_cast<int32_t>(row.items.size())) << where;
    for (int32_t i = 0; i < filled.size(); ++i) {
        const CDDDataItem& item = filled.at(i);
        const ExpectDataItem& expected = row.items[static_cast<std::size_t>(i)];
        EXPECT_EQ(item.getKind(), DD_DATA_REFERENCE) << where << " item " << i;
        ASSERT_NE(item.reference().getDefinition(), nullptr) << where << " item " << i;
        EXPECT_EQ(item.reference().getDefinition()->getID(), expected.id) << where << " item " << i;
        EXPECT_EQ(item.getMask(), expected.mask) << where << " item " << i;
    }
}

// A block command carries its block alone, never a slot as well.
void checkOnBlock(ItemTest& test, const ExpectCommand& row) {
    check(test, row);
    std::unique_ptr<CDDCommand> c = test.command(row.id);
    ASSERT_NE(c, nullptr) << row.id;
    EXPECT_EQ(c->getSlot(), nullptr) << c->getcDefinition()->name().str();
}

// ---------------------------------------------------------------------------
// Simulation.

ExpectVariable simulatedValue(int32_t id) {
    return ExpectVariable(id)
        .label("Value simulation measured variable  |de|Wert Simulation Messgröße  |fr|Simulation valeur mesurée  "
               "|it|Valore misura simulazione")
        .help("Value simulation measured variable")
        .flags({14})
        .floatType("7.6f", "7.6f")
        .noDefault()
        .noRange()
        .noUnit()
        .handling(Handling::ReadWrite)
        .postEdit({})
        .postRead({});
}

// The measurand has no value 2; the fail-safe failure entry names channel 2,
// with its explicit English tag and no blanks before the German one.
TEST_F(SimulationStoredTest, SimulationVariables) {
    const std::vector<ExpectVariable> rows = {
        ExpectVariable(ID_trans2_sim_measurand)
            .label("Simulation measured variable  |de|Simulation Messgrösse  |fr|Simulation grandeur mesurée  "
                   "|it|Simulazione misura attuale")
            .help("Simulation measured variable").flags({14}).enumType(1, 0).defaultInt(0)
            .enumerators({{0, "Off  |de|Aus  |fr|Désactiver  |it|Disattivato  |es|Off"},
                          {1, "Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica"},
                          {3, "Sound velocity  |de|Schallgeschwindigkeit  |fr|Sound velocity  |it|Velocita suono"}})
            .noUnit().handling(Handling::ReadWrite).postEdit({}).postRead({}),
        simulatedValue(ID_trans2_sim_value),
        simulatedValue(ID_trans2_sim_value_flow),
        ExpectVariable(ID_trans2_sim_fsafe_mode)
            .label("Simulation fail safe mode  |de|Simulation Fehlerverhalten  |fr|Simulation mode defaut  "
                   "|it|Simulazione modo fail safe")
            .help("Simulation fail safe mode").flags({14}).enumType(1, 0).defaultInt(0)
            .enumerators({{0, "Off  |de|Aus  |fr|Fermé  |it|Più distante"},
                          {1, "On  |de|Ein  |fr|Allumé  |it|Acceso"},
                          {2, "|en|Failure CH2|de|Störung CH2"}})
            .noUnit().handling(Handling::ReadWrite).postEdit({}).postRead({}),
    };
    for (const ExpectVariable& row : rows) check(*this, row);
}

// Four commands address the one parameter at 139, each with its own variable
// alone; the fail-safe mode is reached at index 207 of slot 2.
TEST_F(SimulationStoredTest, SimulationCommands) {
    const int32_t block = ID_transducer_block_2;
    const std::vector<ExpectCommand> onBlock = {
        {ID_read_trans2_sim_measurand, DD_OPERATION_READ, block, 138, {ID_trans2_sim_measurand}},
        {ID_write_trans2_sim_measurand, DD_OPERATION_WRITE, block, 138, {ID_trans2_sim_measurand}},
        {ID_read_trans2_sim_value, DD_OPERATION_READ, block, 139, {ID_trans2_sim_value}},
        {ID_read_trans2_sim_value_flow, DD_OPERATION_READ, block, 139, {ID_trans2_sim_value_flow}},
        {ID_write_trans2_sim_value, DD_OPERATION_WRITE, block, 139, {ID_trans2_sim_value}},
        {ID_write_trans2_sim_value_flow, DD_OPERATION_WRITE, block, 139, {ID_trans2_sim_value_flow}},
    };
    for (const ExpectCommand& row : onBlock) checkOnBlock(*this, row);

    const std::vector<ExpectSlotCommand> onSlot = {
        {ID_read_trans2_sim_fsafe_mode, DD_OPERATION_READ, 2, 207, {ID_trans2_sim_fsafe_mode}},
        {ID_write_trans2_sim_fsafe_mode, DD_OPERATION_WRITE, 2, 207, {ID_trans2_sim_fsafe_mode}},
    };
    for (const ExpectSlotCommand& row : onSlot) check(*this, row);
}

// ---------------------------------------------------------------------------
// Measured pipe and liquid references and their store flags.

ExpectVariable measuredReference(int32_t id, const char* label, const char* help) {
    return ExpectVariable(id).label(label).help(help).flags({9, 14}).floatType("5.4f", "%G").noDefault()
        .rangeDouble(0.0, 9999.0).noUnit().handling(Handling::Read).postEdit({}).postRead({});
}

ExpectVariable storeFlag(int32_t id) {
    return ExpectVariable(id).label("Store ?  |de|Speichern ?  |fr|Store ?  |it|Store ?").help("Store ?")
        .flags({14}).enumType(1, 0).defaultInt(0)
        .enumerators({{0, "No  |de|Nein  |fr|Non  |it|No  |es|No"}, {1, "Yes  |de|Ja  |fr|Oui  |it|Sì  |es|Sí"}})
        .noUnit().handling(Handling::ReadWrite).postEdit({}).postRead({});
}

// A measured value is read-only and edited in the standard format; the three
// store flags are alike.
TEST_F(SimulationStoredTest, MeasuredReferencesAndStoreFlags) {
    const std::vector<ExpectVariable> rows = {
        measuredReference(ID_trans2_disp_sound_velo_pipe,
                          "Sound velocity longi.  |de|Schallgeschwindigkeit longi.  |fr|Sound velocity longi.  "
                          "|it|Velocita suono longi.",
                          "Sound velocity longi."),
        measuredReference(ID_trans2_disp_wall_thickness,
                          "Wall thickness  |de|Wandstärke  |fr|Épaisseur paroi  |it|Spessore tubo", "Wall thickness"),
        measuredReference(ID_trans2_disp_sound_velo_liquid,
                          "Sound velocity liquid  |de|Schallgeschwindigkeit Flüssigkeit  |fr|Sound velocity liquide  "
                          "|it|Velocita suono liquido",
                          "Sound velocity liquid"),
        storeFlag(ID_trans2_store_sound_velo_pipe),
        storeFlag(ID_trans2_store_wall_thickness),
        storeFlag(ID_trans2_store_sound_velo_liquid),
    };
    for (const ExpectVariable& row : rows) check(*this, row);
}

// Pipe, wall thickness, liquid at 141 to 146; a measured value is only read.
TEST_F(SimulationStoredTest, MeasuredReferenceAndStoreFlagCommands) {
    const int32_t block = ID_transducer_block_2;
    const std::vector<ExpectCommand> rows = {
        {ID_read_trans2_disp_sound_velo_pipe, DD_OPERATION_READ, block, 141, {ID_trans2_disp_sound_velo_pipe}},
        {ID_read_trans2_store_sound_velo_pipe, DD_OPERATION_READ, block, 142, {ID_trans2_store_sound_velo_pipe}},
        {ID_write_trans2_store_sound_velo_pipe, DD_OPERATION_WRITE, block, 142, {ID_trans2_store_sound_velo_pipe}},
        {ID_read_trans2_disp_wall_thickness, DD_OPERATION_READ, block, 143, {ID_trans2_disp_wall_thickness}},
        {ID_read_trans2_store_wall_thickness, DD_OPERATION_READ, block, 144, {ID_trans2_store_wall_thickness}},
        {ID_write_trans2_store_wall_thickness, DD_OPERATION_WRITE, block, 144, {ID_trans2_store_wall_thickness}},
        {ID_read_trans2_disp_sound_velo_liquid, DD_OPERATION_READ, block, 145, {ID_trans2_disp_sound_velo_liquid}},
        {ID_read_trans2_store_sound_velo_liquid, DD_OPERATION_READ, block, 146, {ID_trans2_store_sound_velo_liquid}},
        {ID_write_trans2_store_sound_velo_liquid, DD_OPERATION_WRITE, block, 146,
         {ID_trans2_store_sound_velo_liquid}},
    };
    for (const ExpectCommand& row : rows) checkOnBlock(*this, row);
}

// ---------------------------------------------------------------------------
// Both groups.

// The variables ask the host nothing, whatever the measurand and the measuring
// mode; a block command asks only for its block, in the request's context; a
// slot command asks the host nothing at all. Every entry's help is empty.
TEST_F(SimulationStoredTest, HostCallsAndEntryHelps) {
    set(ID_trans2_sim_measurand, 3);
    set(ID_trans2_sensor_measurement, 4);
    const int32_t variables[] = {
        ID_trans2_sim_measurand, ID_trans2_sim_value, ID_trans2_sim_value_flow, ID_trans2_sim_fsafe_mode,
        ID_trans2_disp_sound_velo_pipe, ID_trans2_store_sound_velo_pipe, ID_trans2_disp_wall_thickness,
        ID_trans2_store_wall_thickness, ID_trans2_disp_sound_velo_liquid, ID_trans2_store_sound_velo_liquid,
    };
    for (int32_t id : variables) {
        host.clearCalls();
        std::unique_ptr<CDDVariable> v = variable(id);
        ASSERT_NE(v, nullptr);
        EXPECT_TRUE(host.calls().empty()) << host.nameOf(id);
        const CDDEnumeratorSet& set = v->typeInfo()->enumerators();
        for (int32_t i = 0; i < set.size(); ++i) EXPECT_EQ(set.at(i).getHelp().str(), "") << host.nameOf(id);
    }

    const int32_t onBlock[] = {
        ID_read_trans2_sim_measurand, ID_write_trans2_sim_measurand, ID_read_trans2_sim_value,
        ID_read_trans2_sim_value_flow, ID_write_trans2_sim_value, ID_write_trans2_sim_value_flow,
        ID_read_trans2_disp_sound_velo_pipe, ID_read_trans2_store_sound_velo_pipe,
        ID_write_trans2_store_sound_velo_pipe, ID_read_trans2_disp_wall_thickness,
        ID_read_trans2_store_wall_thickness, ID_write_trans2_store_wall_thickness,
        ID_read_trans2_disp_sound_velo_liquid, ID_read_trans2_store_sound_velo_liquid,
        ID_write_trans2_store_sound_velo_liquid,
    };
    for (int32_t id : onBlock) {
        host.clearCalls();
        EXPECT_NE(command(id, 7), nullptr);
        const std::vector<host::HostCall> blocks = host.callsOf("getBlock");
        ASSERT_EQ(blocks.size(), 1u) << host.nameOf(id);
        EXPECT_EQ(blocks[0].id, ID_transducer_block_2) << host.nameOf(id);
        EXPECT_EQ(blocks[0].context, 7) << host.nameOf(id);
        EXPECT_TRUE(asked().empty()) << host.nameOf(id);
    }

    for (int32_t id : {ID_read_trans2_sim_fsafe_mode, ID_write_trans2_sim_fsafe_mode}) {
        host.clearCalls();
        EXPECT_NE(command(id, 7), nullptr);
        EXPECT_TRUE(host.calls().empty()) << host.nameOf(id);
    }
}

// A host that answers no block leaves the command without one; the index and
// the transaction are built all the same.
TEST_F(SimulationStoredTest, CommandWithoutBlockFromHost) {
    host.answerNull("getBlock", 1);
    std::unique_ptr<CDDCommand> c = command(ID_write_trans2_store_wall_thickness);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->getBlock(), nullptr);
    EXPECT_EQ(c->getSlot(), nullptr);
    ASSERT_NE(c->getIndex(), nullptr);
    EXPECT_EQ(c->getIndex()->getValue(), 144);
    EXPECT_EQ(c->getOperation(), DD_OPERATION_WRITE);
    ASSERT_NE(c->transactionSet(), nullptr);
    ASSERT_EQ(c->transactionSet()->size(), 1);
    const CDDDataItemList* request = c->transactionSet()->at(0).request();
    ASSERT_NE(request, nullptr);
    ASSERT_EQ(request->size(), 1);
    EXPECT_EQ(request->at(0).reference().getDefinition()->getID(), ID_trans2_store_wall_thickness);
}

}  // namespace
}  // namespace simulation_stored_test
