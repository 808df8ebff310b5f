// The item catalogue and the definition builders: what the host receives
// through addObject, in which order, and what stays in the definition table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CatalogueTestSupport.h"

namespace {

using buildtest::built;
using buildtest::catalogue;
using buildtest::CatalogueEntry;

// Lower-case copy. Passing an unsigned char keeps tolower defined for bytes above 127.
std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The kinds in the order the host receives them, with their size and their
// first and last item.
struct KindRun {
    enumDDObjectKind kind;
    // Number of catalogue items of this kind. The seven counts add up to 3083.
    std::size_t count;
    int32_t firstId;
    const char* firstName;
    int32_t lastId;
    const char* lastName;
};
// Kinds in hand-over order: blocks, variables, commands, menus, methods, collections, units.
// Within each kind the IDs are interleaved, not contiguous.
const KindRun kKindRuns[] = {
    {DD_KIND_BLOCK, 14, 925, "physical_block", 2802, "transducer_block_2"},
    {DD_KIND_VARIABLE, 1245, 1, "__NQZ__phys_device_man_id", 3082, "_NQZGSD_ChannelProtectionSlot13"},
    {DD_KIND_COMMAND, 1008, 2, "read__NQZ__phys_device_man_id", 3033, "write_TB1_TB_INLINE_WALLTHICKNESS"},
    {DD_KIND_MENU, 683, 17, "Tab_s_KV_T47_Basic_Function_Process_Inline_Configuration_CH1", 3083,
     "_NQZGSD_channel_module_setup"},
    {DD_KIND_METHOD, 68, 195, "meth_abort", 2972, "set_unit_to_bus_online_post_edit"},
    {DD_KIND_COLLECTION, 37, 824, "refDialog", 2800, "trans2"},
    {DD_KIND_UNIT, 28, 196, "unitrelation_trans1_sim_value", 2875, "unitrelation_trans2_zero_point"},
};

// IDs run 1 to 3083 with no gap. Names are 5 to 67 characters of letters, digits and underscores,
// and no two names differ only in case.
TEST(Catalogue, EveryIdOnceWithUniqueWellFormedNames) {
    const std::vector<CatalogueEntry>& entries = catalogue();
    ASSERT_EQ(entries.size(), 3083u);
    std::set<std::string> lowerNames;
    int32_t reads = 0;
    int32_t writes = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const CatalogueEntry& entry = entries[i];
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(entry.id, static_cast<int32_t>(i) + 1);
        EXPECT_GE(entry.name.size(), 5u);
        EXPECT_LE(entry.name.size(), 67u);
        EXPECT_TRUE(std::all_of(entry.name.begin(), entry.name.end(),
                                [](unsigned char c) { return std::isalnum(c) || c == '_'; }));
        // A name that repeats in another case fails here, because the set already holds its
        // lower-case form.
        EXPECT_TRUE(lowerNames.insert(lowerCase(entry.name)).second) << "name repeated, ignoring case";
        if (entry.kind == DD_KIND_COMMAND) {
            EXPECT_GE(entry.name.size(), 13u);
            EXPECT_LE(entry.name.size(), 40u);
            // rfind with position 0 can only match at the start, so this is a prefix test.
            const bool read = entry.name.rfind("read_", 0) == 0;
            const bool write = entry.name.rfind("write_", 0) == 0;
            EXPECT_TRUE(read || write);
            reads += read ? 1 : 0;
            writes += write ? 1 : 0;
        }
    }
    // 601 reads plus 407 writes make up all 1008 commands, so no command carries both prefixes.
    EXPECT_EQ(reads, 601);
    EXPECT_EQ(writes, 407);
}

TEST(Catalogue, KindsTypesAndClassMasksHaveTheDescribedCounts) {
    std::map<enumDDObjectKind, std::vector<const CatalogueEntry*>> byKind;
    std::map<int32_t, int32_t> typeCounts;
    std::map<int32_t, int32_t> flagCounts;
    // Every variable mask is one of these seven; 0x4200, for example, sets bits 9 and 14.
    const std::set<uint32_t> allowedMasks = {0x4000u, 0x4200u, 0x4800u, 0x8200u, 0x1000u, 0x400u, 0x4u};
    for (const CatalogueEntry& entry : catalogue()) {
        byKind[entry.kind].push_back(&entry);
        if (entry.kind != DD_KIND_VARIABLE) continue;
        ++typeCounts[entry.type];
        EXPECT_EQ(allowedMasks.count(entry.mask), 1u) << entry.name;
        // Counts, over all variables, how often each mask bit is set.
        for (int32_t flag = 0; flag < 32; ++flag) {
            if ((entry.mask >> flag) & 1u) ++flagCounts[flag];
        }
    }
    for (const KindRun& run : kKindRuns) {
        SCOPED_TRACE(objectKindName(run.kind));
        const std::vector<const CatalogueEntry*>& items = byKind[run.kind];
        ASSERT_EQ(items.size(), run.count);
        EXPECT_EQ(items.front()->id, run.firstId);
        EXPECT_EQ(items.front()->name, run.firstName);
        EXPECT_EQ(items.back()->id, run.lastId);
        EXPECT_EQ(items.back()->name, run.lastName);
    }
    EXPECT_EQ(byKind.size(), 7u);
    // The type counts sum to 1245, the number of variables, so every variable has one of these
    // eight types.
    EXPECT_EQ(typeCounts, (std::map<int32_t, int32_t>{
                              {0, 285}, {2, 273}, {3, 172}, {4, 363}, {5, 72}, {7, 48}, {15, 4}, {18, 28}}));
    EXPECT_EQ(flagCounts, (std::map<int32_t, int32_t>{
                              {14, 1116}, {9, 381}, {12, 92}, {11, 40}, {15, 33}, {10, 2}, {2, 2}}));
}

// Uses the shared built plugin. Its calls alternate provider fetch and addObject, item by item in
// kKindRuns order, with ascending IDs inside each kind; each object the host kept has the item's
// kind, and blocks have block kind 0.
TEST(Builders, HandOverEveryItemKindByKindInAscendingIdOncePerProviderFetch) {
    const host::RecordingHost& host = built().host;
    std::vector<const CatalogueEntry*> expected;
    for (const KindRun& run : kKindRuns) {
        for (const CatalogueEntry& entry : catalogue()) {
            if (entry.kind == run.kind) expected.push_back(&entry);
        }
    }
    const std::vector<host::HostCall>& calls = host.calls();
    // Each item contributes two calls, and the later build phases add more after them.
    ASSERT_GE(calls.size(), 2 * expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const CatalogueEntry& entry = *expected[i];
        SCOPED_TRACE(entry.name);
        // Each item: one provider fetch, then its addObject.
        ASSERT_EQ(calls[2 * i].op, "getDefinitionProvider");
        ASSERT_EQ(calls[2 * i + 1].op, "addObject");
        EXPECT_EQ(calls[2 * i + 1].id, entry.id);
        EXPECT_EQ(calls[2 * i + 1].name, entry.name);
        const CDDObject* object = host.object(entry.id);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->objectKind(), entry.kind);
        EXPECT_EQ(object->getcDefinition()->getKind(), entry.kind);
        if (entry.kind == DD_KIND_BLOCK) {
            EXPECT_EQ(dynamic_cast<const CDDBlock&>(*object).getBlockKind(), 0);
        }
    }
    EXPECT_EQ(host.callsOf("addObject").size(), expected.size());
    EXPECT_NE(calls[2 * expected.size()].op, "addObject");
}

// A written mask of 0x7FFFF means all nineteen flags, bits 0 to 18, were set explicitly, whether
// true or false.
TEST(Builders, EveryVariableCarriesItsBuildTypeAndAllNineteenFlags) {
    const host::RecordingHost& host = built().host;
    for (const CatalogueEntry& entry : catalogue()) {
        if (entry.kind != DD_KIND_VARIABLE) continue;
        SCOPED_TRACE(entry.name);
        const auto* variable = dynamic_cast<const CDDVariable*>(host.object(entry.id));
        ASSERT_NE(variable, nullptr);
        ASSERT_NE(variable->typeInfo(), nullptr);
        EXPECT_EQ(variable->typeInfo()->getType(), entry.type);
        EXPECT_EQ(variable->classFlags().writtenMask(), 0x7FFFFu);
        EXPECT_EQ(variable->classFlags().getMask(), entry.mask);
    }
}

// Variables whose build-time type or flags are easy to get wrong.
struct VariableExample {
    // Item ID looked up in the host.
    int32_t id;
    const char* name;
    enumDDVariableType type;
    // Flag indices that must be set; every other flag below kClassFlagCount must be clear.
    std::vector<int32_t> flags;
};
// Entries pair similar names with different types, such as the two time stamps and the two tag
// descriptions, and cover each flag the catalogue uses.
const VariableExample kVariableExamples[] = {
    {1, "__NQZ__phys_device_man_id", DD_TYPE_INTEGER, {14}},
    {341, "trans1_signalstrength", DD_TYPE_FLOAT, {9, 14}},            // mask 0x4200
    {1256, "func2_AI_hi_hi_alm_time_stamp", DD_TYPE_TIME_VALUE, {9, 14}},  // code 15 ...
    {1095, "func1_AI_hi_hi_alm_time_stamp", DD_TYPE_DATE_AND_TIME, {9, 14}},  // ... its twin code 18
    {1013, "func1_AI_tag_desc", DD_TYPE_ASCII, {14}},
    {1215, "func2_AI_tag_desc", DD_TYPE_INTEGER, {14}},  // its callback makes a string all the same
    {323, "phys_troubleshooting", DD_TYPE_ENUMERATED, {2}},
    {528, "phys_hmi_xline_calc_m_val", DD_TYPE_ENUMERATED, {2}},
    {201, "phys_write_locking_DIAGNOSTIC", DD_TYPE_INTEGER, {10}},
    {835, "phys_ident_number_DIAGNOSTIC", DD_TYPE_INTEGER, {10}},
    {1080, "func1_AI_out_value", DD_TYPE_FLOAT, {9, 15}},
    {1087, "func1_AI_out_unit", DD_TYPE_ENUMERATED, {11, 14}},
    {911, "phys_software_rev_numeric", DD_TYPE_UNSIGNED, {12}},
};

// Compares each flag individually, so an extra flag fails just like a missing one.
TEST(Builders, ExamplesGetTheirTypeAndExactlyTheirFlags) {
    const host::RecordingHost& host = built().host;
    for (const VariableExample& example : kVariableExamples) {
        SCOPED_TRACE(example.name);
        const auto* variable = dynamic_cast<const CDDVariable*>(host.object(example.id));
        ASSERT_NE(variable, nullptr);
        EXPECT_EQ(variable->getcDefinition()->name().str(), example.name);
        EXPECT_EQ(variable->typeInfo()->getType(), example.type);
        for (int32_t flag = 0; flag < kClassFlagCount; ++flag) {
            const bool expected = std::count(example.flags.begin(), example.flags.end(), flag) > 0;
            EXPECT_EQ(variable->classFlags().getClassInfo(flag), expected) << "flag " << flag;
        }
    }
}

// Slots 0 and kItemCount + 1 are empty. Every catalogue ID has its own definition, with matching
// ID, name and kind.
TEST(Builders, TableHoldsEveryDefinitionAfterTheBuild) {
    const CAttributeCalculation& calc = built().calc;
    EXPECT_EQ(calc.definition(0), nullptr);
    EXPECT_EQ(calc.definition(kItemCount + 1), nullptr);
    for (const CatalogueEntry& entry : catalogue()) {
        const CDDDefinition* definition = calc.definition(entry.id);
        ASSERT_NE(definition, nullptr) << entry.name;
        EXPECT_EQ(definition->getID(), entry.id);
        EXPECT_EQ(definition->name().str(), entry.name);
        EXPECT_EQ(definition->getKind(), entry.kind);
    }
}

// Checks, at each addObject, that the table already holds the item's
// definition and that the previous item object has been deleted since.
class AddObjectProbe : public host::RecordingHost {
public:
    // Keeps a reference to calc, which must outlive the probe. The DeathLog member watches
    // definition deaths for the probe's whole life.
    explicit AddObjectProbe(const CAttributeCalculation& calc) : calc_(calc) {}

    // At each hand-over the probe checks three things. The table must hold a distinct definition
    // with the same ID, name and kind. The previous item must have died since its own addObject.
    // Then it records this item's ID, address and the current death count, so only later deaths
    // count for it.
    int32_t addObject(CDDObject* object) override {
        const CDDDefinition& definition = *object->getcDefinition();
        const CDDDefinition* held = calc_.definition(definition.getID());
        // A table entry at the item's own address counts as not held, because the item's
        // definition must die with the item while the table's copy stays.
        if (held == nullptr || held == &definition || held->name().str() != definition.name().str() ||
            held->getKind() != definition.getKind()) {
            ++notHeld;
        }
        if (!previousGone()) ++previousAlive;
        pendingId_ = definition.getID();
        pendingAddress_ = &definition;
        deathsSeen_ = log_.deaths.size();
        return RecordingHost::addObject(object);
    }

    // True when the item object last handed over has been destroyed since.
    bool previousGone() const {
        // Before the first addObject nothing is pending.
        if (pendingAddress_ == nullptr) return true;
        for (std::size_t i = deathsSeen_; i < log_.deaths.size(); ++i) {
            // Requiring both address and ID means a later definition that reuses a freed address
            // cannot be mistaken for the pending item.
            if (log_.deaths[i].address == pendingAddress_ && log_.deaths[i].id == pendingId_) return true;
        }
        return false;
    }

    int32_t notHeld = 0;
    int32_t previousAlive = 0;

private:
    const CAttributeCalculation& calc_;
    buildtest::DeathLog log_;
    int32_t pendingId_ = 0;
    const CDDDefinition* pendingAddress_ = nullptr;
    std::size_t deathsSeen_ = 0;
};

// After the build returns, the last item handed over has died too.
TEST(Builders, DefinitionIsHeldBeforeTheHostSeesTheItemAndTheItemDiesRightAfter) {
    CAttributeCalculation calc;
    AddObjectProbe host(calc);
    calc.attach(&host);
    calc.buildDefinitions();
    EXPECT_EQ(host.callsOf("addObject").size(), 3083u);
    EXPECT_EQ(host.notHeld, 0);
    EXPECT_EQ(host.previousAlive, 0);
    EXPECT_TRUE(host.previousGone());
}

}  // namespace
