// The physical block's commands: one table of every command with its
// relative index, operation and data items, checked against the filled
// command objects, and the block object the commands address.
#include <algorithm>
#include <map>
#include <numeric>
#include <set>

#include "host/PluginModule.h"
#include "profile_fixture.h"

namespace profile_test {
namespace {

constexpr enumDDCommandOperationType kRead = DD_OPERATION_READ;
constexpr enumDDCommandOperationType kWrite = DD_OPERATION_WRITE;

struct CommandCase {
    int32_t id;
    enumDDCommandOperationType operation;
    DDLong index;                // relative index in physical_block
    std::vector<int32_t> items;  // variable references, each with mask 0, in list order
};

// The profile parameters, indices 0 to 25 (no command addresses 23).
const std::vector<CommandCase> kProfileCommands = {
    {ID_read_phys_blk, kRead, 0,
     {ID_phys_blk_reserve,
      ID_phys_blk_object,
      ID_phys_blk_parent_class,
      ID_phys_blk_class,
      ID_phys_blk_dd_reference,
      ID_phys_blk_dd_rev,
      ID_phys_blk_profile,
      ID_phys_blk_profile_rev,
      ID_phys_blk_execution_time,
      ID_phys_blk_num_parameters,
      ID_phys_blk_index_view_1,
      ID_phys_blk_num_view_lists}},
    {ID_read_phys_st_rev, kRead, 1, {ID_phys_st_rev}},
    {ID_read_phys_tag_desc, kRead, 2, {ID_phys_tag_desc}},
    {ID_write_phys_tag_desc, kWrite, 2, {ID_phys_tag_desc}},
    {ID_read_phys_strategy, kRead, 3, {ID_phys_strategy}},
    {ID_write_phys_strategy, kWrite, 3, {ID_phys_strategy}},
    {ID_read_phys_alert_key, kRead, 4, {ID_phys_alert_key}},
    {ID_write_phys_alert_key, kWrite, 4, {ID_phys_alert_key}},
    {ID_read_phys_target_mode, kRead, 5, {ID_phys_target_mode}},
    {ID_write_phys_target_mode, kWrite, 5, {ID_phys_target_mode}},
    {ID_read_phys_mode, kRead, 6, {ID_phys_actual_mode, ID_phys_permitted_mode, ID_phys_normal_mode}},
    {ID_read_phys_alarm, kRead, 7,
     {ID_phys_current_state_alarm_sum,
      ID_phys_unacknowledged_state_alarm_sum,
      ID_phys_unreported_state_alarm_sum,
      ID_phys_disabled_state_alarm_sum}},
    {ID_read_phys_software_rev, kRead, 8, {ID_phys_software_rev}},
    {ID_read_phys_software_rev_numeric, kRead, 8,
     {ID_phys_software_rev_000,
      ID_phys_software_rev_001,
      ID_phys_software_rev_002,
      ID_phys_software_rev_003,
      ID_phys_software_rev_004,
      ID_phys_software_rev_005,
      ID_phys_software_rev_rest}},
    {ID_read_phys_hardware_rev, kRead, 9, {ID_phys_hardware_rev}},
    {ID_read_phys_device_man_id, kRead, 10, {ID_phys_device_man_id}},
    {ID_read_phys_device_id, kRead, 11, {ID_phys_device_id}},
    {ID_read_phys_device_ser_num, kRead, 12, {ID_phys_device_ser_num}},
    {ID_read_phys_diagnosis, kRead, 13, {ID_phys_diagnosis}},
    {ID_read_phys_diagnosis_extension, kRead, 14, {ID_phys_diagnosis_extension}},
    {ID_read_phys_diagnosis_mask, kRead, 15, {ID_phys_diagnosis_mask}},
    {ID_read_phys_diagnosis_extension_mask, kRead, 16, {ID_phys_diagnosis_extension_mask}},
    {ID_read_phys_device_certification, kRead, 17, {ID_phys_device_certification}},
    {ID_read_phys_write_locking, kRead, 18, {ID_phys_write_locking}},
    {ID_write_phys_write_locking, kWrite, 18, {ID_phys_write_locking}},
    {ID_read_phys_factory_reset, kRead, 19, {ID_phys_factory_reset}},
    {ID_write_phys_factory_reset, kWrite, 19, {ID_phys_factory_reset}},
    {ID_read_phys_descriptor, kRead, 20, {ID_phys_descriptor}},
    {ID_write_phys_descriptor, kWrite, 20, {ID_phys_descriptor}},
    {ID_read_phys_message, kRead, 21, {ID_phys_message}},
    {ID_write_phys_message, kWrite, 21, {ID_phys_message}},
    {ID_read_phys_install_date, kRead, 22, {ID_phys_install_date}},
    {ID_write_phys_install_date, kWrite, 22, {ID_phys_install_date}},
    {ID_read_phys_ident_number, kRead, 24, {ID_phys_ident_number}},
    {ID_read_phys_ident_number_DIAGNOSTIC, kRead, 24, {ID_phys_ident_number_DIAGNOSTIC}},
    {ID_write_phys_ident_number, kWrite, 24, {ID_phys_ident_number}},
    {ID_read_phys_hw_write_protection, kRead, 25, {ID_phys_hw_write_protection}},
};

// The display-line settings, indices 99 to 118.
const std::vector<CommandCase> kDisplayCommands = {
    {ID_read_phys_hmi_mult_assign_line, kRead, 99, {ID_phys_hmi_mult_assign_line}},
    {ID_write_phys_hmi_mult_assign_line, kWrite, 99, {ID_phys_hmi_mult_assign_line}},
    {ID_read_phys_hmi_mult_100pc_value, kRead, 100, {ID_phys_hmi_mult_100pc_value}},
    {ID_write_phys_hmi_mult_100pc_value, kWrite, 100, {ID_phys_hmi_mult_100pc_value}},
    {ID_read_phys_hmi_mult_format, kRead, 101, {ID_phys_hmi_mult_format}},
    {ID_write_phys_hmi_mult_format, kWrite, 101, {ID_phys_hmi_mult_format}},
    {ID_read_phys_hmi_assign_line_add, kRead, 102, {ID_phys_hmi_assign_line_add}},
    {ID_write_phys_hmi_assign_line_add, kWrite, 102, {ID_phys_hmi_assign_line_add}},
    {ID_read_phys_hmi_100pc_value_add, kRead, 103, {ID_phys_hmi_100pc_value_add}},
    {ID_write_phys_hmi_100pc_value_add, kWrite, 103, {ID_phys_hmi_100pc_value_add}},
    {ID_read_phys_hmi_format_add, kRead, 104, {ID_phys_hmi_format_add}},
    {ID_write_phys_hmi_format_add, kWrite, 104, {ID_phys_hmi_format_add}},
    {ID_read_phys_hmi_display_mode_add, kRead, 105, {ID_phys_hmi_display_mode_add}},
    {ID_write_phys_hmi_display_mode_add, kWrite, 105, {ID_phys_hmi_display_mode_add}},
    {ID_read_phys_hmi_mult_assign_line_add, kRead, 106, {ID_phys_hmi_mult_assign_line_add}},
    {ID_write_phys_hmi_mult_assign_line_add, kWrite, 106, {ID_phys_hmi_mult_assign_line_add}},
    {ID_read_phys_hmi_mult_100pc_value_add, kRead, 107, {ID_phys_hmi_mult_100pc_value_add}},
    {ID_write_phys_hmi_mult_100pc_value_add, kWrite, 107, {ID_phys_hmi_mult_100pc_value_add}},
    {ID_read_phys_hmi_mult_format_add, kRead, 108, {ID_phys_hmi_mult_format_add}},
    {ID_write_phys_hmi_mult_format_add, kWrite, 108, {ID_phys_hmi_mult_format_add}},
    {ID_read_phys_hmi_mult_display_mode_add, kRead, 109, {ID_phys_hmi_mult_display_mode_add}},
    {ID_write_phys_hmi_mult_display_mode_add, kWrite, 109, {ID_phys_hmi_mult_display_mode_add}},
    {ID_read_phys_hmi_assign_line_info, kRead, 110, {ID_phys_hmi_assign_line_info}},
    {ID_write_phys_hmi_assign_line_info, kWrite, 110, {ID_phys_hmi_assign_line_info}},
    {ID_read_phys_hmi_100pc_value_info, kRead, 111, {ID_phys_hmi_100pc_value_info}},
    {ID_write_phys_hmi_100pc_value_info, kWrite, 111, {ID_phys_hmi_100pc_value_info}},
    {ID_read_phys_hmi_format_info, kRead, 112, {ID_phys_hmi_format_info}},
    {ID_write_phys_hmi_format_info, kWrite, 112, {ID_phys_hmi_format_info}},
    {ID_read_phys_hmi_display_mode_info, kRead, 113, {ID_phys_hmi_display_mode_info}},
    {ID_write_phys_hmi_display_mode_info, kWrite, 113, {ID_phys_hmi_display_mode_info}},
    {ID_read_phys_hmi_mult_assign_line_info, kRead, 114, {ID_phys_hmi_mult_assign_line_info}},
    {ID_write_phys_hmi_mult_assign_line_info, kWrite, 114, {ID_phys_hmi_mult_assign_line_info}},
    {ID_read_phys_hmi_mult_100pc_value_info, kRead, 115, {ID_phys_hmi_mult_100pc_value_info}},
    {ID_write_phys_hmi_mult_100pc_value_info, kWrite, 115, {ID_phys_hmi_mult_100pc_value_info}},
    {ID_read_phys_hmi_mult_format_info, kRead, 116, {ID_phys_hmi_mult_format_info}},
    {ID_write_phys_hmi_mult_format_info, kWrite, 116, {ID_phys_hmi_mult_format_info}},
    {ID_read_phys_hmi_mult_display_mode_info, kRead, 117, {ID_phys_hmi_mult_display_mode_info}},
    {ID_write_phys_hmi_mult_display_mode_info, kWrite, 117, {ID_phys_hmi_mult_display_mode_info}},
    {ID_read_phys_hmi_xline_calc_m_val, kRead, 118, {ID_phys_hmi_xline_calc_m_val}},
    {ID_write_phys_hmi_xline_calc_m_val, kWrite, 118, {ID_phys_hmi_xline_calc_m_val}},
};

std::vector<CommandCase> allCommands() {
    std::vector<CommandCase> all = kProfileCommands;
    all.insert(all.end(), kDisplayCommands.begin(), kDisplayCommands.end());
    return all;
}

TEST_F(ProfileTest, CommandsAddressTheirParameterInThePhysicalBlock) {
    const std::vector<CommandCase> commands = allCommands();
    // The combined table holds 37 profile commands and 40 display commands (a read and a write for
    // each of the indices 99 to 118), so a row added to or dropped from either table fails here
    // first.
    ASSERT_EQ(commands.size(), 77u);
    for (const CommandCase& c : commands) {
        // Tags every failure inside the loop with the command ID, since the loop runs one
        // assertion set per table row.
        SCOPED_TRACE(c.id);
        // Clears the host's call log so that the getBlock and getCurrentValue checks below count
        // only the calls made while this one command is filled.
        host.clearCalls();
        auto command = this->command(c.id, 5);
        ASSERT_NE(command, nullptr);

        // One block request with the request's context; the command keeps its own copy.
        const std::vector<host::HostCall> blocks = host.callsOf("getBlock");
        ASSERT_EQ(blocks.size(), 1u);
        EXPECT_EQ(blocks[0].context, 5);
        EXPECT_EQ(blocks[0].id, ID_physical_block);
        ASSERT_NE(command->getBlock(), nullptr);
        EXPECT_EQ(command->getBlock()->getcDefinition()->getID(), ID_physical_block);
        // None of these commands address a slot, so it stays null even though a block is set.
        EXPECT_EQ(command->getSlot(), nullptr);

        ASSERT_NE(command->getIndex(), nullptr);
        EXPECT_EQ(command->getIndex()->getValue(), c.index);
        EXPECT_EQ(command->getOperation(), c.operation);
        ASSERT_NE(command->transactionSet(), nullptr);
        // Each command has exactly one transaction, numbered 0, and all its data items sit in that
        // one transaction.
        ASSERT_EQ(command->transactionSet()->size(), 1);
        const CDDTransaction& transaction = command->transactionSet()->at(0);
        EXPECT_EQ(transaction.getNumber(), 0);
        ASSERT_NE(transaction.request(), nullptr);
        ASSERT_NE(transaction.reply(), nullptr);
        // A read carries its variables in the reply and a write carries them in the request. The
        // other list must be empty, so a read cannot also send data.
        const CDDDataItemList& carried = c.operation == kRead ? *transaction.reply() : *transaction.request();
        const CDDDataItemList& empty = c.operation == kRead ? *transaction.request() : *transaction.reply();
        EXPECT_EQ(empty.size(), 0);
        // The count is checked first so that the indexed loop below cannot run past the expected
        // list; the cast matches the list's int32_t size.
        ASSERT_EQ(carried.size(), static_cast<int32_t>(c.items.size()));
        for (int32_t i = 0; i < carried.size(); ++i) {
            const CDDDataItem& item = carried.at(i);
            EXPECT_EQ(item.getKind(), DD_DATA_REFERENCE);
            EXPECT_TRUE(item.hasMask());
            EXPECT_EQ(item.getMask(), 0);
            EXPECT_FALSE(item.hasConstantValue());
            ASSERT_NE(item.reference().getDefinition(), nullptr);
            // Order matters: item i must name the i-th expected variable. For example, the header
            // read's item 4 must be ID_phys_blk_dd_reference.
            EXPECT_EQ(item.reference().getDefinition()->getID(), c.items[static_cast<size_t>(i)]) << i;
        }
        // The plug-in gives these commands neither a label nor a help text.
        EXPECT_FALSE(command->hasLabel());
        EXPECT_FALSE(command->hasHelp());
        // Filling a command must not ask the host for any variable's current value.
        EXPECT_TRUE(host.callsOf("getCurrentValue").empty());
    }
}

// Checks the tables themselves for consistency, so it needs no command objects from the plug-in.
TEST_F(ProfileTest, CommandTableKeepsTheParameterMap) {
    // Every write has a read of the same variable at the same index; index 23 is free.
    std::map<int32_t, std::set<DDLong>> readIndices;
    for (const CommandCase& c : allCommands()) {
        // No command may address index 23, the one gap in the profile range 0 to 25.
        EXPECT_NE(c.index, 23);
        if (c.operation == kRead) {
            for (int32_t item : c.items) readIndices[item].insert(c.index);
        }
    }
    for (const CommandCase& c : allCommands()) {
        // Only writes are checked; each write must carry exactly one variable.
        if (c.operation != kWrite) continue;
        ASSERT_EQ(c.items.size(), 1u);
        // The variable must be read at this index and at no other. A write with no matching read
        // gets an empty set from operator[] and fails. Example: ID_phys_tag_desc is read only at
        // 2, and its write is at 2.
        EXPECT_EQ(readIndices[c.items[0]], std::set<DDLong>{c.index}) << c.id;
    }
    // Display settings: the variables 529..547 at 99 onwards, the selection 528 last; read IDs even.
    for (const CommandCase& c : kDisplayCommands) {
        // Every display command carries exactly one variable, so items[0] is the whole list.
        const int32_t variable = c.items[0];
        // Variable 532 gives index 99 + (532 - 529) = 102. ID_phys_hmi_xline_calc_m_val sits
        // outside that run and is pinned to 118.
        EXPECT_EQ(c.index, variable == ID_phys_hmi_xline_calc_m_val ? 118 : 99 + (variable - 529)) << c.id;
        // The IDs go in read/write pairs by index. At index 102 the read is 548 + 2*3 = 554 and
        // the write is 555, so every read ID is even.
        EXPECT_EQ(c.id, 548 + 2 * (c.index - 99) + (c.operation == kWrite ? 1 : 0));
    }
}

TEST_F(ProfileTest, OnlyVariablesOfWriteCommandsAreWritable) {
    std::set<int32_t> written;
    std::set<int32_t> carried;
    // Only the profile table is scanned here; the display variables are not checked by this test.
    for (const CommandCase& c : kProfileCommands) {
        carried.insert(c.items.begin(), c.items.end());
        if (c.operation == kWrite) written.insert(c.items.begin(), c.items.end());
    }
    // Ten distinct variables are written: tag, strategy, alert key, target mode, write locking,
    // factory reset, descriptor, message, install date and ident number.
    EXPECT_EQ(written.size(), 10u);
    for (int32_t id : carried) {
        auto v = variable(id);
        ASSERT_NE(v, nullptr);
        // The device's own ident number is writable in the plug-in but no command sends it.
        const bool writable = written.count(id) != 0 || id == ID_phys_ident_number_DIAGNOSTIC;
        EXPECT_EQ(v->getHandling(DD_HANDLING_WRITE), writable) << id;
        // Every variable carried by a profile command must stay readable, written or not.
        EXPECT_TRUE(v->getHandling(DD_HANDLING_READ)) << id;
    }
}

TEST_F(ProfileTest, RecordReadsCoverTheirParameterByteForByte) {
    std::map<int32_t, std::vector<int32_t>> items;
    // Maps each profile command ID to its item list; only profile commands are looked up below.
    for (const CommandCase& c : kProfileCommands) items[c.id] = c.items;
    // A missing variable or type gives size -1, so the sums and offsets below come out wrong and
    // the test fails instead of crashing.
    auto sizesOf = [&](int32_t command) {
        std::vector<int32_t> sizes;
        for (int32_t id : items[command]) {
            auto v = variable(id);
            sizes.push_back(v != nullptr && v->typeInfo() != nullptr ? v->typeInfo()->getSize() : -1);
        }
        return sizes;
    };

    // The header read's items are laid end to end, so their running sum gives each field's byte
    // offset within the record.
    const std::vector<int32_t> header = sizesOf(ID_read_phys_blk);
    std::vector<int32_t> offsets;
    int32_t offset = 0;
    for (int32_t size : header) {
        offsets.push_back(offset);
        offset += size;
    }
    // The expected offsets mean the sizes are 1,1,1,1,4,2,2,2,1,2,2,1. For example,
    // ID_phys_blk_dd_reference starts at 4 and takes 4 bytes, so ID_phys_blk_dd_rev starts at 8.
    EXPECT_EQ(offsets, (std::vector<int32_t>{0, 1, 2, 3, 4, 8, 10, 12, 14, 15, 17, 19}));
    // After the last 1-byte field at 19, the header ends at 20 bytes.
    EXPECT_EQ(offset, 20);

    auto total = [](const std::vector<int32_t>& sizes) { return std::accumulate(sizes.begin(), sizes.end(), 0); };
    // The three mode variables together fill 3 bytes, and the four alarm summaries fill 8.
    EXPECT_EQ(total(sizesOf(ID_read_phys_mode)), 3);
    EXPECT_EQ(total(sizesOf(ID_read_phys_alarm)), 8);
    // The numeric record and the string read the same 16 bytes.
    EXPECT_EQ(total(sizesOf(ID_read_phys_software_rev_numeric)), total(sizesOf(ID_read_phys_software_rev)));
    // Pins the shared width so that the equality above cannot pass with both reads wrong in the
    // same way.
    EXPECT_EQ(total(sizesOf(ID_read_phys_software_rev)), 16);
}

TEST_F(ProfileTest, CommandWithoutABlockFromTheHostStillAddressesItsIndex) {
    // The host answers the block request with null, and the command must still be built.
    host.answerNull("getBlock");
    auto withoutBlock = command(ID_write_phys_factory_reset);
    ASSERT_NE(withoutBlock, nullptr);
    EXPECT_EQ(withoutBlock->getBlock(), nullptr);
    ASSERT_NE(withoutBlock->getIndex(), nullptr);
    // The index and operation come from the command itself, not from the block, so they survive a
    // missing block.
    EXPECT_EQ(withoutBlock->getIndex()->getValue(), 19);
    EXPECT_EQ(withoutBlock->getOperation(), kWrite);

    // Drops the null answer for getBlock and the old call log before the second case.
    host.clearFaults();
    host.clearCalls();
    // With no definition provider, the test expects that the host is never asked for the block at
    // all.
    host.answerNull("getDefinitionProvider");
    auto withoutProvider = command(ID_read_phys_hmi_xline_calc_m_val);
    ASSERT_NE(withoutProvider, nullptr);
    EXPECT_EQ(withoutProvider->getBlock(), nullptr);
    EXPECT_TRUE(host.callsOf("getBlock").empty());
    ASSERT_NE(withoutProvider->transactionSet(), nullptr);
    // The transaction is still filled; this single-variable read carries one reply item.
    EXPECT_EQ(withoutProvider->transactionSet()->at(0).reply()->size(), 1);
}

TEST_F(ProfileTest, PhysicalBlockObjectCarriesTypeNumberAndKindOnly) {
    // Both modes are set to 1 before any request; the host call check at the end covers this
    // setting too.
    setModes(1, 1);
    // Contexts 0 and 9 must give the same result, so the block does not depend on the context.
    for (int32_t context : {0, 9}) {
        std::unique_ptr<CDDObject> object = fresh(ID_physical_block);
        ASSERT_NE(object, nullptr);
        object->putLabel(CStrPP("host's label"));
        auto block = request<CDDBlock>(std::move(object), context);
        ASSERT_NE(block, nullptr);
        EXPECT_TRUE(block->hasType());
        EXPECT_EQ(block->getType(), DD_BLOCK_PHYSICAL);
        // The block number is always 1 and the kind 0; the test expects no help text on the block.
        EXPECT_EQ(block->getNumber(), 1);
        EXPECT_EQ(block->getBlockKind(), 0);
        EXPECT_EQ(block->getLabel().str(), "host's label");
        EXPECT_FALSE(block->hasHelp());
    }
    // Filling the block object makes no host calls at all.
    EXPECT_TRUE(host.calls().empty());
}

// Through the loaded plug-in, as a host sees it.
TEST(ProfileThroughPlugin, DisplayLineAndItsReadCommand) {
    // Loads the real plug-in from DTM_PLUGIN_PATH, unlike the fixture tests above.
    host::Session session(DTM_PLUGIN_PATH);
    // Both sensor measurements are set to 1 before the display line is asked for; the 38
    // enumerators expected below hold for these host values.
    session.host().setValue(ID_trans1_sensor_measurement, CDDCommonVariant(1));
    session.host().setValue(ID_trans2_sensor_measurement, CDDCommonVariant(1));
    std::unique_ptr<CDDObject> line = session.attributes(ID_phys_hmi_assign_line_add);
    auto* variable = dynamic_cast<CDDVariable*>(line.get());
    ASSERT_NE(variable, nullptr);
    ASSERT_NE(variable->typeInfo(), nullptr);
    // The display line variable comes back as an enumerated type whose list depends on the
    // plug-in's answer.
    EXPECT_EQ(variable->typeInfo()->enumerators().size(), 38);

    std::unique_ptr<CDDObject> read = session.attributes(ID_read_phys_hmi_assign_line_add);
    auto* command = dynamic_cast<CDDCommand*>(read.get());
    ASSERT_NE(command, nullptr);
    ASSERT_NE(command->getIndex(), nullptr);
    // Through the plug-in, the read command still addresses index 102 and has a block set.
    EXPECT_EQ(command->getIndex()->getValue(), 102);
    ASSERT_NE(command->getBlock(), nullptr);
}

}  // namespace
}  // namespace profile_test
