// The enumerations that follow current values: display language, troubleshooting
// group and main-line assignment. Each case gives the current values, the
// entries offered and the host's value requests in order.
#include <algorithm>

#include "identity_fixture.h"

namespace identity_test {
namespace {

// One scenario: the variable values put on the host before the request, and the enumerator values
// expected in order.
struct ListCase {
    std::vector<std::pair<int32_t, int32_t>> state;  // current values; others read 0
    std::vector<int32_t> offered;
};

// Adds check(), which runs one ListCase and returns what the host was asked, for the tests to
// compare.
class ConditionTest : public IdentityTest {
protected:
    // Requests `id` in `c.state` and checks the offered values; returns the host's value requests.
    std::vector<std::string> check(int32_t id, const ListCase& c) {
        // The trace names the variable and each state pair, e.g. "phys_hmi_language
        // phys_hmi_language_group=1", so a failing case shows its inputs.
        std::string trace = host.nameOf(id);
        for (const auto& [variable, value] : c.state) trace += " " + host.nameOf(variable) + "=" + std::to_string(value);
        SCOPED_TRACE(trace);
        // Values are cleared before the case's values are set, so nothing leaks from an earlier
        // case and unset variables read 0. The call log is cleared after setting, so asked()
        // covers only the request itself.
        host.clearValues();
        for (const auto& [variable, value] : c.state) host.setValue(variable, CDDCommonVariant(value));
        host.clearCalls();
        std::unique_ptr<CDDVariable> v = variable(id);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros can be used only in void
        // functions. A null variable yields an empty request list, which then fails the caller's
        // comparison.
        EXPECT_NE(v, nullptr);
        if (v == nullptr) return {};
        EXPECT_EQ(enumValues(*v), c.offered);
        const CDDEnumeratorSet& set = v->typeInfo()->enumerators();
        // No offered entry may carry help text.
        for (int32_t i = 0; i < set.size(); ++i) EXPECT_EQ(set.at(i).getHelp().str(), "");
        return asked();
    }
};

// Language groups 1 to 3 each offer English (0) plus their own languages. Group 4, group -1 and an
// unset group offer English alone. Every case reads the group three times, whatever its value.
TEST_F(ConditionTest, LanguagesFollowTheLanguageGroupWithThreeSeparateTests) {
    const std::vector<int32_t> english = {0};
    const std::vector<ListCase> cases = {
        {{}, english},
        {{{ID_phys_hmi_language_group, 1}}, {0, 1, 2, 3, 4, 5, 12}},
        {{{ID_phys_hmi_language_group, 2}}, {0, 7, 8, 9, 13, 14, 15}},
        {{{ID_phys_hmi_language_group, 3}}, {0, 10, 11}},
        {{{ID_phys_hmi_language_group, 4}}, english},
        {{{ID_phys_hmi_language_group, -1}}, english},
    };
    // The expected requests are the same for every case, since each of the three group tests reads
    // the value afresh.
    const std::vector<std::string> threeTimes(3, "phys_hmi_language_group");
    for (const ListCase& c : cases) EXPECT_EQ(check(ID_phys_hmi_language, c), threeTimes);
}

// Cancel (0) is always offered, plus the current value when it is between 1 and 23. Values 24 and
// 255 offer Cancel alone.
TEST_F(ConditionTest, TroubleshootingOffersCancelAndOnlyTheCurrentGroup) {
    const std::vector<ListCase> cases = {
        {{}, {0}},
        {{{ID_phys_troubleshooting, 1}}, {0, 1}},
        {{{ID_phys_troubleshooting, 6}}, {0, 6}},
        {{{ID_phys_troubleshooting, 23}}, {0, 23}},
        {{{ID_phys_troubleshooting, 24}}, {0}},
        {{{ID_phys_troubleshooting, 255}}, {0}},
    };
    // The variable tests its own value 23 times, once per group, whatever the value.
    const std::vector<std::string> ownValue(23, "phys_troubleshooting");
    for (const ListCase& c : cases) EXPECT_EQ(check(ID_phys_troubleshooting, c), ownValue);
}

// The text of entry 1 follows the current value: 6 gives the totalizer text and 23 the
// filter-parameter text. Each text is English, two blanks, "|de|", then German.
TEST_F(ConditionTest, TroubleshootingTexts) {
    host.setValue(ID_phys_troubleshooting, CDDCommonVariant(6));
    std::unique_ptr<CDDVariable> v = variable(ID_phys_troubleshooting);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->typeInfo()->enumerators().at(0).getDescription().str(), "Cancel  |de|Abbrechen");
    EXPECT_EQ(v->typeInfo()->enumerators().at(1).getDescription().str(), "Totalizer  |de|Summenzähler");
    host.setValue(ID_phys_troubleshooting, CDDCommonVariant(23));
    v = variable(ID_phys_troubleshooting);
    EXPECT_EQ(v->typeInfo()->enumerators().at(1).getDescription().str(), "Filter parameter  |de|Filterparameter");
}

// The entries of the main line, by what guards them.
const std::vector<int32_t> kAlways = {0, 69, 73, 80, 81, 82, 83, 84, 85, 86, 87, 90, 91, 92, 93};
// The entries offered only when channel 1's measuring mode is nonzero.
const std::vector<int32_t> kChannel1 = {1, 4, 19, 22, 33};
// The entries offered only when channel 2's mode is nonzero.
const std::vector<int32_t> kChannel2 = {2, 5, 20, 23, 34};
// The entries offered only when both modes are nonzero.
const std::vector<int32_t> kBoth = {3, 6, 21, 35};

// Builds the expected main-line list and sorts it into ascending value order. For example,
// offered(true, false) gives 15 + 5 = 20 values, and offered(true, true) gives 15 + 5 + 5 + 4 =
// 29.
std::vector<int32_t> offered(bool one, bool two) {
    std::vector<int32_t> values = kAlways;
    if (one) values.insert(values.end(), kChannel1.begin(), kChannel1.end());
    if (two) values.insert(values.end(), kChannel2.begin(), kChannel2.end());
    if (one && two) values.insert(values.end(), kBoth.begin(), kBoth.end());
    std::sort(values.begin(), values.end());
    return values;
}

// The host's value requests: the guards in list order (1, 2, both, 4, 5, both,
// 19, 20, both, 22, 23, 33, 34, both); "both" asks channel 2 only when channel 1 is on.
std::vector<std::string> mainLineRequests(bool one) {
    // Traced over the 14 guards (five '1', five '2', four 'b'): with channel 1 off, each 'b' asks
    // only m1, giving 9 m1 and 5 m2 requests, 14 in all. With it on, each 'b' asks both, giving 9
    // + 9 = 18.
    const std::string m1 = "trans1_sensor_measurement";
    const std::string m2 = "trans2_sensor_measurement";
    std::vector<std::string> names;
    // One character per guard in list order: '1' channel 1, '2' channel 2, 'b' both.
    for (char guard : std::string("12b12b12b1212b")) {
        if (guard == '1' || guard == 'b') names.push_back(m1);
        if (guard == '2' || (guard == 'b' && one)) names.push_back(m2);
    }
    return names;
}

// Any nonzero mode counts as on, so modes 3 and 7 give the same 29 entries as 1 and 1, and 255
// with 0 gives the same as 1 with 0.
TEST_F(ConditionTest, MainLineEntriesFollowBothChannelsMeasuringModes) {
    struct Modes {
        int32_t one, two;
        size_t entries, requests;
    };
    // Built from the list of entries: 15 always, 20 with one channel (the edge-case
    // counts of 17 and 22 do not match that list).
    const std::vector<Modes> modes = {
        {0, 0, 15, 14}, {1, 0, 20, 18}, {0, 1, 20, 14}, {1, 1, 29, 18}, {3, 7, 29, 18}, {255, 0, 20, 18},
    };
    for (const Modes& m : modes) {
        // The expected list is derived from the same on/off flags the modes produce, so the counts
        // below also check the builder's totals.
        const ListCase c{{{ID_trans1_sensor_measurement, m.one}, {ID_trans2_sensor_measurement, m.two}},
                         offered(m.one != 0, m.two != 0)};
        const std::vector<std::string> requests = check(ID_phys_hmi_assign_line_1, c);
        EXPECT_EQ(c.offered.size(), m.entries);
        EXPECT_EQ(requests.size(), m.requests);
        EXPECT_EQ(requests, mainLineRequests(m.one != 0));
    }
}

// With no values set, only kAlways is offered, and it lacks 1. The type's default is still 1.
TEST_F(ConditionTest, MainLineDefaultStaysOneWhenEntryOneIsNotOffered) {
    std::unique_ptr<CDDVariable> v = variable(ID_phys_hmi_assign_line_1);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(enumValues(*v), offered(false, false));
    EXPECT_EQ(v->typeInfo()->getDefaultValue().getInt(), 1);
}

// Context 9 has the group set to 3, giving English plus 10 and 11. Every value request must carry
// context 9.
TEST_F(ConditionTest, TheRequestContextReachesTheHost) {
    constexpr int32_t kContext = 9;
    host.setValue(kContext, ID_phys_hmi_language_group, CDDCommonVariant(3));
    std::unique_ptr<CDDVariable> v = variable(ID_phys_hmi_language, kContext);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(enumValues(*v), (std::vector<int32_t>{0, 10, 11}));
    for (const host::HostCall& call : host.callsOf("getCurrentValue")) EXPECT_EQ(call.context, kContext);
    // The same variable in another context reads its own value.
    EXPECT_EQ(enumValues(*variable(ID_phys_hmi_language, 0)), (std::vector<int32_t>{0}));
}

// Values are set that would open every guard (language group 1, troubleshooting 6, both channels
// on). A null answer from either host operation still reduces each list to its unguarded entries.
TEST_F(ConditionTest, WithoutValuesOnlyTheUnguardedEntriesRemain) {
    host.setValue(ID_phys_hmi_language_group, CDDCommonVariant(1));
    host.setValue(ID_phys_troubleshooting, CDDCommonVariant(6));
    host.setValue(ID_trans1_sensor_measurement, CDDCommonVariant(1));
    host.setValue(ID_trans2_sensor_measurement, CDDCommonVariant(1));
    for (const char* fault : {"getCurrentValue", "getDefinitionProvider"}) {
        SCOPED_TRACE(fault);
        host.clearFaults();
        // Without a count argument, unlike the command tests' answerNull(op, 1).
        host.answerNull(fault);
        EXPECT_EQ(enumValues(*variable(ID_phys_hmi_language)), (std::vector<int32_t>{0}));
        EXPECT_EQ(enumValues(*variable(ID_phys_troubleshooting)), (std::vector<int32_t>{0}));
        std::unique_ptr<CDDVariable> line = variable(ID_phys_hmi_assign_line_1);
        EXPECT_EQ(enumValues(*line), kAlways);
        // The default is put regardless of the conditions.
        EXPECT_EQ(line->typeInfo()->getDefaultValue().getInt(), 1);
    }
    // Faults are cleared before detaching, so the last check shows the effect of the detach alone.
    host.clearFaults();
    calc.detach();
    EXPECT_EQ(enumValues(*variable(ID_phys_hmi_assign_line_1)), kAlways);
}

// Group 1's entry 2 must be exactly eight bytes, with ç stored as the one byte 0xE7 at index 4
// ("Fran" fills 0 to 3). Group 3's entry 1 keeps its double blank.
TEST_F(ConditionTest, LanguageNamesKeepTheirLettersAndBlanks) {
    host.setValue(ID_phys_hmi_language_group, CDDCommonVariant(1));
    std::unique_ptr<CDDVariable> v = variable(ID_phys_hmi_language);
    ASSERT_NE(v, nullptr);
    const CDDEnumeratorSet& group1 = v->typeInfo()->enumerators();
    const std::string french = group1.at(2).getDescription().str();
    EXPECT_EQ(french, "Français");
    // One byte per letter: the device's texts are single-byte Windows-1252.
    ASSERT_EQ(french.size(), 8u);
    EXPECT_EQ(static_cast<unsigned char>(french[4]), 0xE7);
    EXPECT_EQ(group1.at(3).getDescription().str(), "Español");
    host.setValue(ID_phys_hmi_language_group, CDDCommonVariant(3));
    v = variable(ID_phys_hmi_language);
    EXPECT_EQ(v->typeInfo()->enumerators().at(1).getDescription().str(), "Bahasa  Indonesia");
}

}  // namespace
}  // namespace identity_test
