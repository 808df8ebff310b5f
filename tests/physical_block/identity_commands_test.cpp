// The read and write commands of the physical block's identity, version and
// diagnostic items: addressing, operation and the one transaction's data items.
#include <set>

#include "identity_fixture.h"
#include "items/common/Attributes.h"

namespace identity_test {
namespace {

// Short aliases for the two operations, used by the table rows and by the reply-or-request choice
// in the addressing test.
constexpr enumDDCommandOperationType kRead = DD_OPERATION_READ;
constexpr enumDDCommandOperationType kWrite = DD_OPERATION_WRITE;

// One expected command: its ID, the operation, the relative index it must carry and the variable
// IDs expected in order in its one data list. Reads carry these items in the reply and writes in
// the request.
struct CommandCase {
    int32_t id;
    enumDDCommandOperationType operation;
    DDLong index;  // relative index in physical_block
    std::vector<int32_t> items;  // variable references, all with mask 0
};

// Every command of the identity, version and diagnostic items.
const std::vector<CommandCase> kCommands = {
    {ID_read__NQZ__phys_device_man_id, kRead, 10, {ID___NQZ__phys_device_man_id}},
    {ID_read__NQZ__phys_device_id, kRead, 11, {ID___NQZ__phys_device_id}},
    {ID_read__NQZ__software_rev, kRead, 8, {ID___NQZ__phys_software_rev}},
    {ID_read__NQZ__profile_rev, kRead, 0,
     {ID___NQZ__dummy__8bit, ID___NQZ__dummy__8bit, ID___NQZ__dummy__8bit, ID___NQZ__dummy__8bit,
      ID___NQZ__dummy__32bit, ID___NQZ__dummy__16bit, ID___NQZ__dummy__16bit, ID___NQZ__phys_profile_rev,
      ID___NQZ__dummy__8bit, ID___NQZ__dummy__16bit, ID___NQZ__dummy__16bit, ID___NQZ__dummy__8bit}},
    {ID_read_phys_write_locking_DIAGNOSTIC, kRead, 18, {ID_phys_write_locking_DIAGNOSTIC}},
    {ID_read_phys_actual_error_code, kRead, 33, {ID_phys_actual_error_code}},
    {ID_read_phys_dev_bus_addr, kRead, 38, {ID_phys_dev_bus_addr}},
    {ID_read_phys_set_unit_to_bus, kRead, 40, {ID_phys_set_unit_to_bus}},
    {ID_write_phys_set_unit_to_bus, kWrite, 40, {ID_phys_set_unit_to_bus}},
    {ID_read_phys_measid, kRead, 43, {ID_phys_measid}},
    {ID_read_phys_serial_num, kRead, 44, {ID_phys_serial_num}},
    {ID_write_phys_serial_num, kWrite, 44, {ID_phys_serial_num}},
    {ID_read_phys_sensor_type, kRead, 45, {ID_phys_sensor_type}},
    {ID_write_phys_sensor_type, kWrite, 45, {ID_phys_sensor_type}},
    {ID_read_phys_hw_rev_sensor, kRead, 46, {ID_phys_hw_rev_sensor}},
    {ID_write_phys_hw_rev_sensor, kWrite, 46, {ID_phys_hw_rev_sensor}},
    {ID_read_phys_hw_ident_sensor, kRead, 47, {ID_phys_hw_ident_sensor}},
    {ID_write_phys_hw_ident_sensor, kWrite, 47, {ID_phys_hw_ident_sensor}},
    {ID_read_phys_prod_num_sensor, kRead, 48, {ID_phys_prod_num_sensor}},
    {ID_write_phys_prod_num_sensor, kWrite, 48, {ID_phys_prod_num_sensor}},
    {ID_read_phys_sw_rev_holmem, kRead, 49, {ID_phys_sw_rev_holmem}},
    {ID_write_phys_sw_rev_holmem, kWrite, 49, {ID_phys_sw_rev_holmem}},
    {ID_read_phys_hw_rev_amp, kRead, 50, {ID_phys_hw_rev_amp}},
    {ID_write_phys_hw_rev_amp, kWrite, 50, {ID_phys_hw_rev_amp}},
    {ID_read_phys_hw_ident_amp, kRead, 51, {ID_phys_hw_ident_amp}},
    {ID_write_phys_hw_ident_amp, kWrite, 51, {ID_phys_hw_ident_amp}},
    {ID_read_phys_sw_rev_amp, kRead, 52, {ID_phys_sw_rev_amp}},
    {ID_write_phys_sw_rev_amp, kWrite, 52, {ID_phys_sw_rev_amp}},
    {ID_read_phys_sw_ident_amp, kRead, 53, {ID_phys_sw_ident_amp}},
    {ID_write_phys_sw_ident_amp, kWrite, 53, {ID_phys_sw_ident_amp}},
    {ID_read_phys_prod_num_amp, kRead, 54, {ID_phys_prod_num_amp}},
    {ID_write_phys_prod_num_amp, kWrite, 54, {ID_phys_prod_num_amp}},
    {ID_read_phys_io_type, kRead, 55, {ID_phys_io_type}},
    {ID_read_phys_hw_rev_io, kRead, 56, {ID_phys_hw_rev_io}},
    {ID_read_phys_hw_ident_io, kRead, 57, {ID_phys_hw_ident_io}},
    {ID_read_phys_sw_rev_io, kRead, 58, {ID_phys_sw_rev_io}},
    {ID_read_phys_sw_ident_io, kRead, 59, {ID_phys_sw_ident_io}},
    {ID_read_phys_prod_num_io, kRead, 60, {ID_phys_prod_num_io}},
    {ID_read_phys_sw_rev_varmem, kRead, 61, {ID_phys_sw_rev_varmem}},
    {ID_read_phys_hmi_language, kRead, 62, {ID_phys_hmi_language}},
    {ID_write_phys_hmi_language, kWrite, 62, {ID_phys_hmi_language}},
    {ID_read_phys_hmi_damping, kRead, 63, {ID_phys_hmi_damping}},
    {ID_write_phys_hmi_damping, kWrite, 63, {ID_phys_hmi_damping}},
    {ID_read_phys_hmi_lcd_contrast, kRead, 64, {ID_phys_hmi_lcd_contrast}},
    {ID_write_phys_hmi_lcd_contrast, kWrite, 64, {ID_phys_hmi_lcd_contrast}},
    {ID_read_phys_prev_sys_cond, kRead, 68, {ID_phys_prev_sys_cond}},
    {ID_read_phys_phys_troubleshooting, kRead, 72, {ID_phys_troubleshooting}},
    {ID_write_phys_troubleshooting, kWrite, 72, {ID_phys_troubleshooting}},
    {ID_read_phys_operation_hours, kRead, 73, {ID_phys_operation_hours}},
    {ID_read_phys_hmi_assign_line_1, kRead, 88, {ID_phys_hmi_assign_line_1}},
    {ID_write_phys_hmi_assign_line_1, kWrite, 88, {ID_phys_hmi_assign_line_1}},
    {ID_read_phys_hmi_100pc_value, kRead, 89, {ID_phys_hmi_100pc_value}},
    {ID_write_phys_hmi_100pc_value, kWrite, 89, {ID_phys_hmi_100pc_value}},
    {ID_read_phys_hmi_format, kRead, 90, {ID_phys_hmi_format}},
    {ID_write_phys_hmi_format, kWrite, 90, {ID_phys_hmi_format}},
};

// Builds a failure label from the host's name and the numeric ID, so a failing row names its
// command. For example, ID 5 named "x" gives "x (5)".
std::string nameOf(const host::RecordingHost& h, int32_t id) { return h.nameOf(id) + " (" + std::to_string(id) + ")"; }

// Checks a data item list against the parallel vectors ids and masks, item by item. Each item must
// be a reference whose definition is present and has the expected ID, with a mask equal to
// masks[i] and no constant value. Only the length of ids is compared with the list, so masks must
// hold at least as many entries as ids.
void expectReferences(const host::RecordingHost& h, const CDDDataItemList& list, const std::vector<int32_t>& ids,
                      const std::vector<DDLong>& masks) {
    // An ASSERT in this void helper ends only the helper, not the calling test. It stops the loop
    // from indexing past the shorter of the list and ids when their sizes differ.
    ASSERT_EQ(list.size(), static_cast<int32_t>(ids.size()));
    for (int32_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE("item " + std::to_string(i));
        const CDDDataItem& item = list.at(i);
        EXPECT_EQ(item.getKind(), DD_DATA_REFERENCE);
        // Stops this item before the definition is dereferenced on the next line.
        ASSERT_NE(item.reference().getDefinition(), nullptr);
        EXPECT_EQ(item.reference().getDefinition()->getID(), ids[i]) << nameOf(h, ids[i]);
        EXPECT_TRUE(item.hasMask());
        EXPECT_EQ(item.getMask(), masks[i]);
        EXPECT_FALSE(item.hasConstantValue());
    }
}

using CommandTest = IdentityTest;

// Each table ID must appear once. A failed set insert (second == false) reports a duplicate row by
// name. The host must know every ID as an object of command kind.
TEST_F(CommandTest, TableCoversEveryCommandOnce) {
    std::set<int32_t> ids;
    for (const CommandCase& c : kCommands) {
        EXPECT_TRUE(ids.insert(c.id).second) << nameOf(host, c.id);
        // ASSERT rather than EXPECT, because the next line dereferences the object.
        ASSERT_NE(host.object(c.id), nullptr);
        EXPECT_EQ(host.object(c.id)->objectKind(), DD_KIND_COMMAND) << nameOf(host, c.id);
    }
    // 4 identification reads, 15 identity, 19 module, 2 system-condition, 6 display, 3 troubleshooting, 6 main-line commands.
    EXPECT_EQ(ids.size(), 55u);
}

// Builds every table command with one context. Each must address the physical block with no slot
// and carry the table's index and operation. It must hold exactly one transaction, numbered 0,
// whose item list is the table's, while the opposite list is present but empty. The host calls
// made while building it are checked too.
TEST_F(CommandTest, EachCommandAddressesThePhysicalBlockAndCarriesItsItems) {
    // A distinct context value that must reach the host's getBlock call unchanged; this is checked
    // at the end of each row.
    constexpr int32_t kContext = 7;
    for (const CommandCase& c : kCommands) {
        SCOPED_TRACE(nameOf(host, c.id));
        // Clears the call log per row, so the sequence compared below holds only this command's
        // calls.
        host.clearCalls();
        std::unique_ptr<CDDCommand> command = this->command(c.id, kContext);
        ASSERT_NE(command, nullptr);

        ASSERT_NE(command->getBlock(), nullptr);
        EXPECT_EQ(command->getBlock()->getcDefinition()->getID(), ID_physical_block);
        EXPECT_EQ(command->getSlot(), nullptr);
        ASSERT_NE(command->getIndex(), nullptr);
        EXPECT_EQ(command->getIndex()->getValue(), c.index);
        EXPECT_EQ(command->getOperation(), c.operation);

        const CDDTransactionSet* set = command->transactionSet();
        ASSERT_NE(set, nullptr);
        ASSERT_EQ(set->size(), 1);
        const CDDTransaction& transaction = set->at(0);
        EXPECT_EQ(transaction.getNumber(), 0);
        ASSERT_NE(transaction.request(), nullptr);
        ASSERT_NE(transaction.reply(), nullptr);
        // The operation picks which list carries the items. For example, read_phys_serial_num
        // (index 44) fills the reply with phys_serial_num and leaves the request empty, while
        // write_phys_serial_num fills the request and leaves the reply empty.
        const CDDDataItemList& filled = c.operation == kRead ? *transaction.reply() : *transaction.request();
        const CDDDataItemList& empty = c.operation == kRead ? *transaction.request() : *transaction.reply();
        EXPECT_EQ(empty.size(), 0);
        // One zero mask per expected item, so the masks vector is exactly as long as ids.
        expectReferences(host, filled, c.items, std::vector<DDLong>(c.items.size(), 0));

        // The block is the only thing asked of the host, with the request's context.
        std::vector<std::string> ops;
        for (const host::HostCall& call : host.calls()) ops.push_back(call.op);
        // The exact order is the definition provider first, then the block. Any extra host call,
        // such as a value read, makes this comparison fail.
        EXPECT_EQ(ops, (std::vector<std::string>{"getDefinitionProvider", "getBlock"}));
        const std::vector<host::HostCall> blocks = host.callsOf("getBlock");
        ASSERT_EQ(blocks.size(), 1u);
        EXPECT_EQ(blocks[0].context, kContext);
        EXPECT_EQ(blocks[0].id, ID_physical_block);
    }
}

// Builds the same command twice. The host must be asked for the block on each request, and the two
// reply lists must name the same definitions in the same order. profile_rev has the longest list
// in the table, twelve items, so the order is compared across all of them.
TEST_F(CommandTest, RepeatedRequestsGiveEqualTransactionsAndAskForTheBlockEachTime) {
    std::unique_ptr<CDDCommand> first = command(ID_read__NQZ__profile_rev);
    std::unique_ptr<CDDCommand> second = command(ID_read__NQZ__profile_rev);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Two getBlock calls for two requests: the block is not kept from the first request to serve
    // the second.
    EXPECT_EQ(host.callsOf("getBlock").size(), 2u);
    const CDDDataItemList* a = first->transactionSet()->at(0).reply();
    const CDDDataItemList* b = second->transactionSet()->at(0).reply();
    ASSERT_EQ(a->size(), b->size());
    for (int32_t i = 0; i < a->size(); ++i) {
        EXPECT_EQ(a->at(i).reference().getDefinition()->getID(), b->at(i).reference().getDefinition()->getID());
    }
}

// For each of the two host operations, a null answer from that operation leaves the command
// without a block. Its index 44, write operation and single request item with mask 0 stay as
// described.
TEST_F(CommandTest, AHostWithoutBlockOrProviderLeavesTheBlockOutAndTheRestIntact) {
    for (const char* op : {"getBlock", "getDefinitionProvider"}) {
        SCOPED_TRACE(op);
        // Clears the previous iteration's fault, so only the current operation answers null.
        host.clearFaults();
        host.answerNull(op, 1);
        std::unique_ptr<CDDCommand> command = this->command(ID_write_phys_serial_num);
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(command->getBlock(), nullptr);
        ASSERT_NE(command->getIndex(), nullptr);
        EXPECT_EQ(command->getIndex()->getValue(), 44);
        EXPECT_EQ(command->getOperation(), kWrite);
        expectReferences(host, *command->transactionSet()->at(0).request(), {ID_phys_serial_num}, {0});
    }
}

// After calc.detach() the command is still built. It has no block, but it keeps index 68 and its
// reply item, and the host records no call of any kind.
TEST_F(CommandTest, WithoutAHostTheCommandIsStillDescribed) {
    calc.detach();
    std::unique_ptr<CDDCommand> command = this->command(ID_read_phys_prev_sys_cond);
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->getBlock(), nullptr);
    EXPECT_EQ(command->getIndex()->getValue(), 68);
    expectReferences(host, *command->transactionSet()->at(0).reply(), {ID_phys_prev_sys_cond}, {0});
    // The call log is empty, so after detaching not even getDefinitionProvider reaches the host.
    EXPECT_TRUE(host.calls().empty());
}

// The command shape beyond this block's commands: slot addressing, status
// masks and constant items.
TEST_F(CommandTest, SlotAddressingMasksAndConstants) {
    // The attribute builder is run directly on a fresh object. slot(2, 207) addresses slot 2 at
    // index 207. write(...) fills the request with a constant 5 and two masked references, and
    // done() must hand back the same object.
    std::unique_ptr<CDDObject> object = fresh(ID_write_phys_set_unit_to_bus);
    ASSERT_NE(object, nullptr);
    CDDObject* result = CCommandAttributes(calc, 3, object.get())
                            .slot(2, 207)
                            .write({constantItem(5), {ID_phys_measid, kQualityMask}, {ID_phys_io_type, kLimitMask}})
                            .done();
    EXPECT_EQ(result, object.get());
    // The static_cast relies on this ID being a command, which the table test checks for
    // write_phys_set_unit_to_bus.
    auto* command = static_cast<CDDCommand*>(object.get());
    // Slot addressing asks no block of the host, so getBlock is never called and the block stays
    // null.
    EXPECT_TRUE(host.callsOf("getBlock").empty());
    EXPECT_EQ(command->getBlock(), nullptr);
    ASSERT_NE(command->getSlot(), nullptr);
    EXPECT_EQ(command->getSlot()->getValue(), 2);
    EXPECT_EQ(command->getIndex()->getValue(), 207);
    const CDDTransaction& transaction = command->transactionSet()->at(0);
    // A write built this way leaves the reply empty, just as the table's writes do.
    EXPECT_EQ(transaction.reply()->size(), 0);
    const CDDDataItemList& request = *transaction.request();
    ASSERT_EQ(request.size(), 3);
    const CDDDataItem& constant = request.at(0);
    EXPECT_EQ(constant.getKind(), DD_DATA_CONSTANT);
    // A constant item has no definition and no mask; only its value is set, here the Int 5.
    EXPECT_EQ(constant.reference().getDefinition(), nullptr);
    EXPECT_FALSE(constant.hasMask());
    ASSERT_TRUE(constant.hasConstantValue());
    EXPECT_EQ(constant.getConstantValue().getKind(), CDDCommonVariant::Int);
    EXPECT_EQ(constant.getConstantValue().getInt(), 5);
    // The named masks reach the items as 0xFC and 0x03. Together they cover the eight low bits
    // without overlap: 0xFC | 0x03 = 0xFF and 0xFC & 0x03 = 0.
    EXPECT_EQ(request.at(1).getMask(), 0xFC);
    EXPECT_EQ(request.at(1).reference().getDefinition()->getID(), ID_phys_measid);
    EXPECT_EQ(request.at(2).getMask(), 0x03);
    EXPECT_EQ(request.at(2).reference().getDefinition()->getID(), ID_phys_io_type);
}

}  // namespace
}  // namespace identity_test
