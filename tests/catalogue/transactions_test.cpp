// Command transaction sets: every command's request and reply variables as the
// host receives them, and the shape of each hand-over.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CatalogueTestSupport.h"

namespace {

using buildtest::built;
using buildtest::catalogue;
using buildtest::CatalogueEntry;
using buildtest::entryNamed;
using buildtest::isVariable;

using Names = std::vector<std::string>;

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::string cut(const std::string& text, const std::string& tail) { return text.substr(0, text.size() - tail.size()); }

Names withPrefix(const std::string& prefix, const Names& fields) {
    Names names;
    for (const std::string& field : fields) names.push_back(prefix + field);
    return names;
}

// Commands whose variables their name does not tell.
const std::map<std::string, Names> kIrregular = {
    {"read__NQZ__phys_device_man_id", {"__NQZ__phys_device_man_id"}},
    {"read__NQZ__phys_device_id", {"__NQZ__phys_device_id"}},
    {"read__NQZ__software_rev", {"__NQZ__phys_software_rev"}},
    {"read__NQZ__profile_rev",
     {"__NQZ__dummy__8bit", "__NQZ__dummy__8bit", "__NQZ__dummy__8bit", "__NQZ__dummy__8bit", "__NQZ__dummy__32bit",
      "__NQZ__dummy__16bit", "__NQZ__dummy__16bit", "__NQZ__phys_profile_rev", "__NQZ__dummy__8bit",
      "__NQZ__dummy__16bit", "__NQZ__dummy__16bit", "__NQZ__dummy__8bit"}},
    {"read_phys_phys_troubleshooting", {"phys_troubleshooting"}},
    {"read_phys_software_rev_numeric",
     {"phys_software_rev_000", "phys_software_rev_001", "phys_software_rev_002", "phys_software_rev_003",
      "phys_software_rev_004", "phys_software_rev_005", "phys_software_rev_rest"}},
    {"write_phys_pa_set_unit_to_bus", {}},  // writes a constant
};

// Measured values named like their own variable that also carry the two status parts.
const std::set<std::string> kValueWithStatus = {
    "trans1_profibus_out_value", "trans2_volume_flow_avg",    "trans2_volume_flow_sum",
    "trans2_volume_flow_diff",   "trans2_sound_velocity_avg", "trans2_flow_velocity_avg",
};

// "func5_AI" -> "5", "func1_AI" -> "" (block 1's dummies carry no number).
std::string dummySuffix(const std::string& block) {
    const std::string number = block.substr(4, block.find('_') - 4);
    return number == "1" ? "" : number;
}

// The variables of a parameter record, from the record's name.
Names recordParts(const std::string& record, bool write) {
    if (endsWith(record, "_blk")) {
        const std::string count =
            isVariable(record + "_num_parameters") ? "num_parameters" : "highest_rel_offset";
        return withPrefix(record + "_", {"reserve", "object", "parent_class", "class", "dd_reference", "dd_rev",
                                         "profile", "profile_rev", "execution_time", count, "index_view_1",
                                         "num_view_lists"});
    }
    if (endsWith(record, "_mode")) {
        return withPrefix(cut(record, "mode"), {"actual_mode", "permitted_mode", "normal_mode"});
    }
    if (endsWith(record, "_alarm")) {
        return withPrefix(cut(record, "alarm"), {"current_state_alarm_sum", "unacknowledged_state_alarm_sum",
                                                 "unreported_state_alarm_sum", "disabled_state_alarm_sum"});
    }
    if (endsWith(record, "_batch_information")) {
        return withPrefix(cut(record, "information"), {"id", "unit", "operation", "phase"});
    }
    // The simulation record puts its status before its value.
    if (endsWith(record, "_simulate")) {
        return {record + "_status_quality", record + "_status_limit", record + "_value",
                cut(record, "simulate") + "simulation_enabled"};
    }
    if (isVariable(record + "_value") && isVariable(record + "_status_quality")) {
        return withPrefix(record + "_", {"value", "status_quality", "status_limit"});
    }
    if (endsWith(record, "_pv")) return withPrefix(record + "_", {"upper_range_value", "lower_range_value"});
    if (endsWith(record, "_alm")) {
        return withPrefix(record + "_", {"unacknowledged", "state", "time_stamp", "subcode", "value"});
    }
    if (endsWith(record, "_out_scale")) {
        // Unit and decimal point go to the block's dummies on a read where it has them.
        const std::string block = cut(record, "_out_scale");
        const std::string suffix = dummySuffix(block);
        Names names = withPrefix(block + "_out_", {"upper_range_value", "lower_range_value"});
        if (!write && isVariable("dummy_2bytes_value" + suffix)) {
            names.push_back("dummy_2bytes_value" + suffix);
            names.push_back("dummy_1byte_value" + suffix);
        } else {
            names.push_back(block + "_out_unit");
            names.push_back(block + "_out_decimal_point");
        }
        return names;
    }
    if (endsWith(record, "_out_scale_2")) {
        // Both range values go to one float dummy; blocks without one use block 2's.
        const std::string block = cut(record, "_out_scale_2");
        std::string dummy = "dummy_float_value" + dummySuffix(block);
        if (!isVariable(dummy)) dummy = "dummy_float_value2";
        return {dummy, dummy, block + "_out_unit", block + "_out_decimal_point"};
    }
    return {};
}

struct Expected {
    Names request;
    Names reply;
    bool namingRule = false;  // read_X / write_X carrying the one variable X
};

Expected expectedFor(const std::string& command) {
    const bool write = command.rfind("write_", 0) == 0;
    const std::string rest = command.substr(write ? 6 : 5);
    Expected expected;
    Names carried;
    const auto irregular = kIrregular.find(command);
    if (irregular != kIrregular.end()) {
        carried = irregular->second;
    } else if (kValueWithStatus.count(rest) != 0) {
        carried = {rest, rest + "_status_quality", rest + "_status_limit"};
    } else if (isVariable(rest)) {
        carried = {rest};
        expected.namingRule = true;
    } else {
        carried = recordParts(rest, write);
    }
    (write ? expected.request : expected.reply) = carried;
    return expected;
}

Names namesOf(const std::vector<int32_t>& ids) {
    Names names;
    for (int32_t id : ids) names.push_back(catalogue().at(static_cast<std::size_t>(id - 1)).name);
    return names;
}

TEST(Transactions, EveryCommandCarriesTheVariablesItsNameOrRecordGives) {
    const host::RecordingHost& host = built().host;
    int32_t commands = 0;
    int32_t namingRule = 0;
    int32_t insertions = 0;
    for (const CatalogueEntry& entry : catalogue()) {
        if (entry.kind != DD_KIND_COMMAND) continue;
        SCOPED_TRACE(entry.name);
        ++commands;
        const Expected expected = expectedFor(entry.name);
        for (const std::string& name : expected.request) ASSERT_TRUE(isVariable(name)) << name;
        for (const std::string& name : expected.reply) ASSERT_TRUE(isVariable(name)) << name;
        if (entry.name != "write_phys_pa_set_unit_to_bus") {
            ASSERT_FALSE(expected.request.empty() && expected.reply.empty()) << "no rule for this command";
        }
        const host::TransactionSets* sets = host.transactionSets(entry.id);
        ASSERT_NE(sets, nullptr);
        EXPECT_EQ(sets->requestCalls, 1);
        EXPECT_EQ(sets->replyCalls, 1);
        EXPECT_EQ(namesOf(sets->request), expected.request);
        EXPECT_EQ(namesOf(sets->reply), expected.reply);
        namingRule += expected.namingRule ? 1 : 0;
        insertions += static_cast<int32_t>(sets->request.size() + sets->reply.size());
    }
    EXPECT_EQ(commands, 1008);
    EXPECT_EQ(namingRule, 803);
    EXPECT_EQ(insertions, 1694);
}

// The cases most easily got wrong, spelled out by ID.
struct SetExample {
    int32_t command;
    std::vector<int32_t> request;
    std::vector<int32_t> reply;
};
const SetExample kSetExamples[] = {
    // Twelve insertions, repeats and order kept; the phys_ variables, not their neighbours.
    {14, {}, {10, 10, 10, 10, 12, 11, 11, 13, 10, 11, 11, 10}},
    {2, {}, {1}},
    {8, {}, {7}},
    // Record reads: the value first, then status quality and status limit.
    {340, {}, {337, 338, 339}},
    {357, {}, {354, 355, 356}},
    // A constant only: both sets empty.
    {2969, {}, {}},
    {2968, {}, {2967}},
    // The seven parts, not phys_software_rev_numeric (911).
    {919, {}, {912, 913, 914, 915, 916, 917, 918}},
    // The float dummy twice; blocks 4, 7 and 8 borrow block 2's (1298).
    {1140, {}, {1139, 1139, 1087, 1089}},
    {2974, {}, {1298, 1298, 1711, 1713}},
    {2084, {}, {2083, 2083, 2031, 2033}},
    // Record order, not ID order.
    {1118, {}, {1052, 1053, 1054, 1055, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011}},
    {1163, {1114, 1115, 1113, 1116}, {}},
    {324, {}, {323}},
};

TEST(Transactions, SpelledOutExamples) {
    const host::RecordingHost& host = built().host;
    for (const SetExample& example : kSetExamples) {
        SCOPED_TRACE(example.command);
        const host::TransactionSets* sets = host.transactionSets(example.command);
        ASSERT_NE(sets, nullptr);
        EXPECT_EQ(sets->request, example.request);
        EXPECT_EQ(sets->reply, example.reply);
    }
}

// Records, per unit, the reference both calls get and what dies between the
// unit's second call and the next provider fetch.
class UnitProbe : public host::RecordingHost {
public:
    struct Unit {
        int32_t command = 0;
        const CDDTransactionRef* requestRef = nullptr;
        const CDDTransactionRef* replyRef = nullptr;
        int32_t number = -1;
        std::vector<int32_t> members;      // request then reply members
        std::vector<int32_t> deathsAfter;  // IDs of definitions deleted after the second call, up to the next fetch
    };

    IDefinitionProvider* getDefinitionProvider() override {
        closeUnit();
        return RecordingHost::getDefinitionProvider();
    }
    int32_t setRequestSet(CDDTransactionRef* transaction, CDDDefinitionSet* set) override {
        Unit unit;
        unit.command = transaction->getCommand().getID();
        unit.requestRef = transaction;
        unit.number = transaction->getNumber();
        for (int32_t i = 0; i < set->size(); ++i) unit.members.push_back(set->at(i).getID());
        units.push_back(unit);
        return RecordingHost::setRequestSet(transaction, set);
    }
    int32_t setReplySet(CDDTransactionRef* transaction, CDDDefinitionSet* set) override {
        if (!units.empty()) {
            Unit& unit = units.back();
            unit.replyRef = transaction;
            for (int32_t i = 0; i < set->size(); ++i) unit.members.push_back(set->at(i).getID());
        }
        const int32_t result = RecordingHost::setReplySet(transaction, set);
        deathsSeen_ = log_.deaths.size();
        open_ = true;
        return result;
    }
    void closeUnit() {
        if (!open_) return;
        for (std::size_t i = deathsSeen_; i < log_.deaths.size(); ++i) {
            units.back().deathsAfter.push_back(log_.deaths[i].id);
        }
        open_ = false;
    }

    std::vector<Unit> units;

private:
    buildtest::DeathLog log_;
    std::size_t deathsSeen_ = 0;
    bool open_ = false;
};

TEST(Transactions, EachCommandOnceInAscendingIdWithOneReferenceAndItsObjectsDeletedAfter) {
    CAttributeCalculation calc;
    UnitProbe host;
    calc.attach(&host);
    calc.buildDefinitions();
    host.closeUnit();

    const std::vector<int32_t> commands = buildtest::idsOfKind(DD_KIND_COMMAND);
    ASSERT_EQ(host.units.size(), commands.size());
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const UnitProbe::Unit& unit = host.units[i];
        SCOPED_TRACE(commands[i]);
        ASSERT_EQ(unit.command, commands[i]);
        EXPECT_EQ(unit.number, 0);
        EXPECT_NE(unit.requestRef, nullptr);
        EXPECT_EQ(unit.requestRef, unit.replyRef);
        // Before the next unit begins: the sets' members die, then the reference on the command.
        std::vector<int32_t> members = unit.members;
        ASSERT_GT(unit.deathsAfter.size(), members.size());
        EXPECT_EQ(unit.deathsAfter[members.size()], unit.command);
        std::vector<int32_t> dead(unit.deathsAfter.begin(),
                                  unit.deathsAfter.begin() + static_cast<std::ptrdiff_t>(members.size()));
        std::sort(dead.begin(), dead.end());
        std::sort(members.begin(), members.end());
        EXPECT_EQ(dead, members);
    }

    // The host sees four calls per unit, right after the last item and with nothing between.
    const std::vector<host::HostCall>& calls = host.calls();
    const std::size_t first = 2 * static_cast<std::size_t>(kItemCount);
    ASSERT_GE(calls.size(), first + 4 * commands.size());
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const host::HostCall* unit = &calls[first + 4 * i];
        SCOPED_TRACE(commands[i]);
        EXPECT_EQ(unit[0].op, "getDefinitionProvider");
        EXPECT_EQ(unit[1].op, "setRequestSet");
        EXPECT_EQ(unit[1].id, commands[i]);
        EXPECT_EQ(unit[2].op, "getDefinitionProvider");
        EXPECT_EQ(unit[3].op, "setReplySet");
        EXPECT_EQ(unit[3].id, commands[i]);
    }
}

}  // namespace
