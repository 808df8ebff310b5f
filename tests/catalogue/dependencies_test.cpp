// Variable dependency sets: one per variable, in the fixed hand-over order,
// all empty but channel 1's block selection.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CatalogueTestSupport.h"

namespace {

using buildtest::built;

// The calls from the first dependency hand-over on.
std::vector<host::HostCall> dependencyPhase(const host::RecordingHost& host) {
    // Walks back from the end to just after the last setReplySet call. If there is no such call,
    // every call is returned.
    const std::vector<host::HostCall>& calls = host.calls();
    std::size_t start = calls.size();
    while (start > 0 && calls[start - 1].op != "setReplySet") --start;
    return std::vector<host::HostCall>(calls.begin() + static_cast<std::ptrdiff_t>(start), calls.end());
}

// Exactly one set per variable, sorted IDs equal to the variable IDs. Only ID 351 has a member,
// 828; every other set is empty.
TEST(Dependencies, OneSetPerVariableAndOnlyTheBlockSelectionHasAMember) {
    const host::RecordingHost& host = built().host;
    const std::vector<host::HostCall> handOvers = host.callsOf("setDependencySet");
    ASSERT_EQ(handOvers.size(), 1245u);
    EXPECT_EQ(host.dependencySetCalls(), 1245);
    std::vector<int32_t> ids;
    for (const host::HostCall& call : handOvers) ids.push_back(call.id);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, buildtest::idsOfKind(DD_KIND_VARIABLE));
    for (int32_t id : ids) {
        const std::vector<int32_t>* members = host.dependencySet(id);
        ASSERT_NE(members, nullptr) << id;
        if (id == 351) {
            EXPECT_EQ(*members, std::vector<int32_t>{828});
        } else {
            EXPECT_TRUE(members->empty()) << id;
        }
    }
}

TEST(Dependencies, FixedPositionsOfTheHandOverOrder) {
    const std::vector<host::HostCall> handOvers = built().host.callsOf("setDependencySet");
    ASSERT_EQ(handOvers.size(), 1245u);
    struct Run {
        // Positions are 1-based, so entry p is handOvers[p - 1].
        std::size_t position;  // 1-based
        std::vector<int32_t> ids;
    };
    std::vector<int32_t> identification = {1, 3, 4, 6, 7, 9, 10, 11, 12, 13, 15, 16, 2989, 2990};
    std::vector<int32_t> cyclic;
    // IDs 3034 to 3082 are 49 items; starting at position 1197, they end at 1245, the last
    // hand-over.
    for (int32_t id = 3034; id <= 3082; ++id) cyclic.push_back(id);
    const Run runs[] = {
        {1, {351, 2967}},
        {3, {3013, 3016, 3019, 3022, 3025, 3028, 3031}},
        {10, {2992, 2995, 2998, 3001, 3004, 3007, 3010}},
        {17, {2980, 2977, 2982, 2984, 2986}},
        {1000, {1997, 1998}},
        {1180, {2973, 2936, 2971}},
        {1183, identification},
        {1197, cyclic},
    };
    for (const Run& run : runs) {
        for (std::size_t i = 0; i < run.ids.size(); ++i) {
            EXPECT_EQ(handOvers[run.position - 1 + i].id, run.ids[i]) << "position " << run.position + i;
        }
    }
    // The detail of the first hand-over names its single member.
    EXPECT_EQ(handOvers.front().name, "trans1_profibus_block_selection");
    EXPECT_EQ(handOvers.front().detail, "unitrelation_trans1_profibus_out_value");
    EXPECT_EQ(handOvers.back().name, "_NQZGSD_ChannelProtectionSlot13");
}

// 1247 calls are 1245 hand-overs plus two provider fetches: one at index 0 before hand-overs 1 to
// 1000, and one at index 1001 before the remaining 245.
TEST(Dependencies, ProviderFetchedOnceForTheFirstThousandAndOnceForTheRest) {
    const std::vector<host::HostCall> phase = dependencyPhase(built().host);
    ASSERT_EQ(phase.size(), 1247u);
    for (std::size_t i = 0; i < phase.size(); ++i) {
        const bool fetch = i == 0 || i == 1001;
        EXPECT_EQ(phase[i].op, fetch ? "getDefinitionProvider" : "setDependencySet") << i;
    }
    // Index 1000 is the thousandth hand-over, and index 1002 is the first one after the second
    // fetch.
    EXPECT_EQ(phase[1000].name, "func6_AI_tag_desc");
    EXPECT_EQ(phase[1002].name, "func6_AI_strategy");
}

}  // namespace
