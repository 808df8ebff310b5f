// What the host lets a user enter for a variable, by --set or at a prompt:
// values the type and size can hold; at a prompt also only those within the
// variable's ranges and enumerators, a refused entry being asked again.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "HostFixture.h"

namespace hosttest {
namespace {

// Each row states whether parseEntry accepts the text for that type and size; the failure message
// names the type as typeDescription spells it.
TEST(EntryParsing, AcceptsExactlyWhatTheTypeAndSizeCanHold) {
    struct Case {
        enumDDVariableType type;
        int32_t size;
        const char* text;
        bool accepted;
    };
    // Integers and unsigneds take hex, as -0x10 for a 2-byte integer shows, while floats refuse
    // it; each signed size accepts its minimum and refuses one past its maximum, unsigned refuses
    // -1, and enumerated and bit-enumerated values are bounded by their size like unsigneds.
    const Case cases[] = {
        // 4-byte float: up to the largest float (and what rounds to it), denormals too
        {DD_TYPE_FLOAT, 4, "3.4028235e+38", true},
        {DD_TYPE_FLOAT, 4, "-3.4028235e+38", true},
        {DD_TYPE_FLOAT, 4, "3.5e+38", false},
        {DD_TYPE_FLOAT, 4, "1e-40", true},
        {DD_TYPE_FLOAT, 4, "1.4e-45", true},
        {DD_TYPE_FLOAT, 4, "1e-50", false},  // would become 0
        {DD_TYPE_FLOAT, 4, "0.0e-50", true},
        {DD_TYPE_FLOAT, 0, "3.5e+38", false},  // a float without a size is a 4-byte one
        {DD_TYPE_FLOAT, 0, "1e-40", true},
        {DD_TYPE_FLOAT, 8, "3.5e+38", true},
        {DD_TYPE_FLOAT, 8, "4.9e-324", true},
        {DD_TYPE_FLOAT, 8, "1e999", false},
        {DD_TYPE_FLOAT, 4, "nan", false},
        {DD_TYPE_FLOAT, 4, "inf", false},
        {DD_TYPE_FLOAT, 4, " 1", false},
        {DD_TYPE_FLOAT, 4, "0x10", false},
        {DD_TYPE_FLOAT, 4, "", false},
        // signed integers by size
        {DD_TYPE_INTEGER, 1, "-128", true},
        {DD_TYPE_INTEGER, 1, "127", true},
        {DD_TYPE_INTEGER, 1, "128", false},
        {DD_TYPE_INTEGER, 2, "-32768", true},
        {DD_TYPE_INTEGER, 2, "40000", false},
        {DD_TYPE_INTEGER, 2, "99999999999", false},
        {DD_TYPE_INTEGER, 4, "-2147483648", true},
        {DD_TYPE_INTEGER, 4, "2147483648", false},
        {DD_TYPE_INTEGER, 8, "-9223372036854775808", true},
        {DD_TYPE_INTEGER, 8, "9223372036854775808", false},
        {DD_TYPE_INTEGER, 2, "abc", false},
        {DD_TYPE_INTEGER, 2, "1.5", false},
        {DD_TYPE_INTEGER, 2, "--1", false},
        {DD_TYPE_INTEGER, 2, "-0x10", true},
        // unsigned, enumerated and bit-enumerated by size
        {DD_TYPE_UNSIGNED, 1, "255", true},
        {DD_TYPE_UNSIGNED, 1, "256", false},
        {DD_TYPE_UNSIGNED, 2, "0xFFFF", true},
        {DD_TYPE_UNSIGNED, 4, "4294967295", true},
        {DD_TYPE_UNSIGNED, 4, "4294967296", false},
        {DD_TYPE_UNSIGNED, 4, "-1", false},
        {DD_TYPE_ENUMERATED, 1, "300", false},
        {DD_TYPE_BIT_ENUMERATED, 2, "0x10000", false},
        // text within its size
        {DD_TYPE_ASCII, 4, "ABCD", true},
        {DD_TYPE_ASCII, 4, "ABCDE", false},
        {DD_TYPE_ASCII, 4, "", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(host::parseEntry(c.type, c.size, c.text).has_value(), c.accepted)
            << host::typeDescription(c.type, c.size) << " '" << c.text << "'";
    }
    // A 4-byte float keeps the value as that float holds it.
    EXPECT_EQ(host::parseEntry(DD_TYPE_FLOAT, 4, "3.4028235e+38")->getDouble(), static_cast<double>(FLT_MAX));
    // Rounded once, straight to a 4-byte float: just below half a step above
    // the largest float (or the smallest denormal) still rounds to it, though
    // the nearest double is that halfway point itself.
    const auto largest = host::parseEntry(DD_TYPE_FLOAT, 4, "3.40282356779733661637539395458142568447e38");
    ASSERT_TRUE(largest.has_value());
    EXPECT_EQ(largest->getDouble(), static_cast<double>(FLT_MAX));
    // The same rounding at the bottom end: a text a hair above half the smallest denormal becomes
    // that denormal rather than 0.
    const auto smallest = host::parseEntry(DD_TYPE_FLOAT, 4, "7.006492321624085354618647916449580656402e-46");
    ASSERT_TRUE(smallest.has_value());
    EXPECT_EQ(smallest->getDouble(), static_cast<double>(std::numeric_limits<float>::denorm_min()));
    // Written out in full, the halfway point itself rounds to 0 and is refused, as 1e-50 is.
    EXPECT_FALSE(host::parseEntry(DD_TYPE_FLOAT, 4, "7.00649232162408535461864791644958065640130970938257885878534141944895541342930300743319094181060791015625e-46"));
    // These are the spellings the refusal messages in the prompt tests below quote.
    EXPECT_EQ(host::typeDescription(DD_TYPE_FLOAT, 4), "4-byte float");
    EXPECT_EQ(host::typeDescription(DD_TYPE_INTEGER, 2), "signed 2-byte integer");
}

// Infinities and NaN are taken only where the caller asks for them (a set
// value); a user's entry never holds one, and an integer never does.
TEST(EntryParsing, NonFiniteFloatsOnlyWhenAsked) {
    struct Case {
        enumDDVariableType type;
        int32_t size;
        const char* text;
        bool asked;    // accepted with nonFinite
        bool entered;  // accepted without
    };
    const Case cases[] = {
        {DD_TYPE_FLOAT, 4, "inf", true, false},       {DD_TYPE_FLOAT, 4, "-INF", true, false},
        {DD_TYPE_FLOAT, 4, "+inf", true, false},      {DD_TYPE_FLOAT, 8, "NaN", true, false},
        {DD_TYPE_FLOAT, 4, "1.5", true, true},        {DD_TYPE_FLOAT, 4, "infinity", false, false},
        {DD_TYPE_FLOAT, 4, "-nan", false, false},     {DD_TYPE_FLOAT, 4, "1e999", false, false},
        {DD_TYPE_INTEGER, 4, "inf", false, false},    {DD_TYPE_UNSIGNED, 4, "nan", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(host::parseEntry(c.type, c.size, c.text, true).has_value(), c.asked) << c.text;
        EXPECT_EQ(host::parseEntry(c.type, c.size, c.text).has_value(), c.entered) << c.text;
    }
    // When asked for, nan comes back as a NaN double and -inf as negative infinity.
    EXPECT_TRUE(std::isnan(host::parseEntry(DD_TYPE_FLOAT, 4, "nan", true)->getDouble()));
    EXPECT_EQ(host::parseEntry(DD_TYPE_FLOAT, 4, "-inf", true)->getDouble(), -std::numeric_limits<double>::infinity());
}

// A value as a variable of the type holds it.
TEST(EntryParsing, ValuesTakeTheirVariablesType) {
    // valueOfType converts by type: floats become doubles, enumerated and integer types ints,
    // texts strings.
    struct Case {
        enumDDVariableType type;
        int32_t size;
        CDDCommonVariant value;
        CDDCommonVariant::Kind kind;
        const char* shown;
    };
    const Case cases[] = {
        {DD_TYPE_FLOAT, 4, CDDCommonVariant(int32_t{50}), CDDCommonVariant::Double, "50"},
        {DD_TYPE_FLOAT, 4, CDDCommonVariant(0.1), CDDCommonVariant::Double, "0.1"},
        {DD_TYPE_FLOAT, 8, CDDCommonVariant(0.1), CDDCommonVariant::Double, "0.1"},
        {DD_TYPE_ASCII, 8, CDDCommonVariant("V2"), CDDCommonVariant::String, "V2"},
        {DD_TYPE_ENUMERATED, 1, CDDCommonVariant(32.0), CDDCommonVariant::Int, "32"},
        {DD_TYPE_INTEGER, 1, CDDCommonVariant(int32_t{136}), CDDCommonVariant::Int, "136"},  // kept as given
        {DD_TYPE_UNSIGNED, 4, CDDCommonVariant(4294967295LL), CDDCommonVariant::Int, "4294967295"},
    };
    for (const Case& c : cases) {
        // The converted value must describe itself as the row's shown text; the 1-byte enumerated
        // row, for example, turns 32.0 into the int 32.
        const CDDCommonVariant held = host::valueOfType(c.type, c.size, c.value);
        EXPECT_EQ(held.getKind(), c.kind) << c.shown;
        EXPECT_EQ(held.describe(), c.shown);
    }
    // A 4-byte float is rounded as one; an 8-byte one is not.
    EXPECT_EQ(host::valueOfType(DD_TYPE_FLOAT, 4, CDDCommonVariant(0.1)).getDouble(), static_cast<double>(0.1f));
    EXPECT_EQ(host::valueOfType(DD_TYPE_FLOAT, 8, CDDCommonVariant(0.1)).getDouble(), 0.1);
}

// Range and enumerators both apply: 5 passes, 3 lies in the range but is no enumerator, and 11,
// though no enumerator either, reports the range, so the range reason wins.
TEST(EntryLimits, AnEnumeratedValueWithinARangeMustStillBeAnEnumerator) {
    CDDType type(DD_TYPE_ENUMERATED);
    type.putSize(1);
    type.putMinValues(0, CDDCommonVariant(0));
    type.putMaxValues(0, CDDCommonVariant(10));
    for (DDLong value : {1, 5}) {
        CDDEnumerator entry;
        entry.putValue(value);
        type.getEnumeratorSet()->Add(entry);
    }
    // reason is written on each refusal and read right after it.
    std::string reason;
    EXPECT_TRUE(host::withinLimits(type, CDDCommonVariant(5), &reason));
    EXPECT_FALSE(host::withinLimits(type, CDDCommonVariant(3), &reason));
    EXPECT_EQ(reason, "not one of its values 1, 5");
    EXPECT_FALSE(host::withinLimits(type, CDDCommonVariant(11), &reason));
    EXPECT_EQ(reason, "outside its range 0..10");
}

// A variable with a size, a range and enumerators, as an attribute request would give it.
void publishChecked(host::RecordingHost& h, int32_t id, const char* name, enumDDVariableType kind) {
    CDDVariable variable(CDDDefinition(id, name, DD_KIND_VARIABLE));
    auto* type = new CDDType(kind);
    type->putSize(2);
    if (kind == DD_TYPE_INTEGER) {
        type->putMinValues(0, CDDCommonVariant(-10));
        type->putMaxValues(0, CDDCommonVariant(100));
    } else {
        for (DDLong value : {1, 5}) {
            CDDEnumerator entry;
            entry.putValue(value);
            type->getEnumeratorSet()->Add(entry);
        }
    }
    variable.setTypeInfo(type);
    h.addObject(&variable);
}

// Ids outside those of the small device.
constexpr int32_t kLevel = 40;
constexpr int32_t kChoice = 41;

class EntryTest : public HostTest {
protected:
    // The starting values, level 7 and choice 1, go in before the call log is cleared, so tests
    // see only their own calls and can tell an unwritten variable by its old value.
    void SetUp() override {
        HostTest::SetUp();
        publishChecked(host, kLevel, "level", DD_TYPE_INTEGER);
        publishChecked(host, kChoice, "choice", DD_TYPE_ENUMERATED);
        // Context 5 is the one the tests read values back from.
        context.reset(host.createMethodContext(5));
        host.setValue(kLevel, CDDCommonVariant(7));
        host.setValue(kChoice, CDDCommonVariant(1));
        host.clearCalls();
    }
    std::unique_ptr<IMethodContext> context;
};

// Answers are queued ahead and used in order. The five bad ones each add a refusal and a repeated
// Level?, so -10, the lower bound, is taken after entry 10; Choice? follows at 11, the refusal of
// 3 at 12 and Choice? again at 13, 14 entries in all. 40000 fails the type, while 101 and -11 fit
// it but not the range.
TEST_F(EntryTest, ARefusedEntryIsAskedAgainAndNothingIsWrittenUntilOneFits) {
    for (const char* bad : {"abc", "40000", "101", "-11", "2.5"}) host.addAnswer(bad);
    host.addAnswer("-10");
    host.addAnswer("3");  // not an enumerator of choice
    host.addAnswer("5");
    context->requestVariableValue("Level?", nullptr, "level");
    EXPECT_FALSE(context->lastCallFailed());
    EXPECT_EQ(host.value(kLevel, 5).getInt(), -10);
    context->requestVariableValue("Choice?", nullptr, "choice");
    EXPECT_FALSE(context->lastCallFailed());
    EXPECT_EQ(host.value(kChoice, 5).getInt(), 5);
    const std::vector<std::string>& dialogue = host.dialogue();
    ASSERT_EQ(dialogue.size(), 14u);
    EXPECT_EQ(dialogue[0], "Level?");
    EXPECT_EQ(dialogue[1], "'abc' refused for level: expected a signed 2-byte integer");
    EXPECT_EQ(dialogue[2], "Level?");
    EXPECT_EQ(dialogue[3], "'40000' refused for level: expected a signed 2-byte integer");
    EXPECT_EQ(dialogue[5], "'101' refused for level: outside its range -10..100");
    EXPECT_EQ(dialogue[7], "'-11' refused for level: outside its range -10..100");
    EXPECT_EQ(dialogue[12], "'3' refused for choice: not one of its values 1, 5");
    // The first call log entry holds the whole exchange, with the refusals in order; the accepted
    // answer does not appear in it.
    EXPECT_EQ(host.callStrings()[0], "requestVariableValue(level, Level?, refused 'abc', refused '40000', refused '101', "
                                     "refused '-11', refused '2.5')");
}

// A refusal with no answer left cancels the request: it fails, and level keeps its starting 7.
TEST_F(EntryTest, WithNoAnswerLeftAfterARefusalTheRequestIsCancelled) {
    host.addAnswer("99999999999");
    context->requestVariableValue("Level?", nullptr, "level");
    EXPECT_TRUE(context->lastCallFailed());
    EXPECT_EQ(host.value(kLevel, 5).getInt(), 7);
    EXPECT_EQ(host.callsOf("requestVariableValue")[0].toString(),
              "requestVariableValue(level, Level?, refused '99999999999', cancelled)");
}

// Each cancel is taken by the next prompt or request in order; the answer 2 then reaches Again?,
// the only one of the three to succeed, while a cancelled prompt returns 0.
TEST_F(EntryTest, ACancelledPromptOrRequestFailsAndTakesNoAnswer) {
    host.addCancel();
    host.addCancel();
    host.addAnswer("2");
    EXPECT_EQ(context->displayPrompt("Go?", nullptr), 0);
    EXPECT_TRUE(context->lastCallFailed());
    context->requestVariableValue("Level?", nullptr, "level");
    EXPECT_TRUE(context->lastCallFailed());
    EXPECT_EQ(host.value(kLevel, 5).getInt(), 7);
    EXPECT_EQ(context->displayPrompt("Again?", nullptr), 2);
    EXPECT_FALSE(context->lastCallFailed());
    // The dialogue holds one entry per prompt shown, and here there are no refusals.
    EXPECT_EQ(host.dialogue(), (std::vector<std::string>{"Go?", "Level?", "Again?"}));
    EXPECT_EQ(host.callStrings()[0], "displayPrompt(Go?, cancelled)");
    EXPECT_EQ(host.callStrings()[2], "requestVariableValue(level, Level?, cancelled)");
}

// The trace lists the request set values in the order publishSets gave them, flow then mode, while
// the call log shows the command name only.
TEST_F(EntryTest, AWriteCommandShowsTheValuesThatReachedTheDevice) {
    host.setValue(kFlow, CDDCommonVariant(2.5));
    host.setValue(kMode, CDDCommonVariant(4));
    context->sendWriteCommand("write_flow");
    EXPECT_EQ(host.traceStrings().back(), "sendWriteCommand(write_flow) -> flow=2.5, mode=4");
    EXPECT_EQ(host.callStrings().back(), "sendWriteCommand(write_flow)");
    // Once failCall is armed, the trace marks the send as failed and lists no values.
    host.failCall("sendWriteCommand");
    context->sendWriteCommand("write_flow");  // nothing reaches the device
    EXPECT_EQ(host.traceStrings().back(), "sendWriteCommand(write_flow, failed)");
}

}  // namespace
}  // namespace hosttest
