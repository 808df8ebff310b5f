/*
 * Exercises RecordingHost, the test double that stands in for the host. It logs each call the
 * plug-in makes, keeps its own copies of published objects and transaction sets, holds variable
 * values both shared and per method context, and simulates a device that answers read and write
 * commands. Tests drive it either through a full CAttributeCalculation build or through the
 * HostTest fixture's small set of published items. Fault hooks make chosen calls answer null or
 * throw, and traceStrings adds each call's result to the plain log from callStrings. Objects
 * handed back by requests are fresh heap copies that the caller deletes, so results are wrapped in
 * unique_ptr or passed to a deleting lambda.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <stdexcept>

#include "HostFixture.h"
#include "calc/AttributeCalculation.h"

using host::HostCall;
using host::RecordingHost;
using namespace hosttest;

namespace {

// Reads a variable's value in a given context through the host's own interface, so the read is
// logged like a plug-in call. The id must already be published, since its definition is taken from
// h.object(id). Returns null when the host answers null.
std::unique_ptr<CDDCommonVariant> current(RecordingHost& h, int32_t context, int32_t id) {
    return std::unique_ptr<CDDCommonVariant>(h.getCurrentValue(context, h.object(id)->getcDefinition()));
}

}  // namespace

// The whole build of the plug-in, as the host sees it.
TEST(RecordingHostBuild, LogsEveryItemInOrderWithAProviderFetchBeforeEach) {
    RecordingHost h;
    {
        // The inner scope destroys calc before any check, so everything inspected below must come
        // from the host's own records.
        CAttributeCalculation calc;
        calc.attach(&h);
        calc.buildDefinitions();
        calc.detach();
    }
    const std::vector<HostCall>& calls = h.calls();
    int32_t objects = 0;
    std::set<int32_t> ids;
    // Each addObject entry must sit directly after a getDefinitionProvider fetch. The ASSERT on i
    // keeps the i - 1 index from underflowing if the log ever began with addObject.
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].op != "addObject") continue;
        ++objects;
        ids.insert(calls[i].id);
        ASSERT_GT(i, 0u);
        EXPECT_EQ(calls[i - 1].op, "getDefinitionProvider") << "before call " << i;
        EXPECT_EQ(h.nameOf(calls[i].id), calls[i].name);
    }
    // 3083 calls, 3083 distinct ids, a smallest id of 1 and a largest of 3083 together mean the
    // ids are exactly 1 through 3083, each added once.
    EXPECT_EQ(objects, 3083);
    EXPECT_EQ(ids.size(), 3083u);
    EXPECT_EQ(*ids.begin(), 1);
    EXPECT_EQ(*ids.rbegin(), 3083);
    ASSERT_EQ(h.addedIds().size(), 3083u);
    // Objects are not added in id order: the first is the block 925, and the last is the unit
    // 2875.
    EXPECT_EQ(h.callStrings()[0], "getDefinitionProvider()");
    EXPECT_EQ(h.callStrings()[1], "addObject(925, physical_block)");
    EXPECT_EQ(h.addedIds().back(), 2875);
    EXPECT_EQ(h.nameOf(2875), "unitrelation_trans2_zero_point");
    // The host keeps its own copies, alive after the plug-in's object is gone.
    const auto* variable = dynamic_cast<const CDDVariable*>(h.object("__NQZ__phys_device_man_id"));
    ASSERT_NE(variable, nullptr);
    EXPECT_EQ(variable->getcDefinition()->getID(), 1);
    ASSERT_NE(variable->typeInfo(), nullptr);
    EXPECT_EQ(h.object(925)->objectKind(), DD_KIND_BLOCK);
    EXPECT_EQ(h.object(2875)->objectKind(), DD_KIND_UNIT);
    EXPECT_EQ(h.object(0), nullptr);
    // Every command's sets come as a request then a reply for the same command.
    const std::vector<HostCall> requests = h.callsOf("setRequestSet");
    const std::vector<HostCall> replies = h.callsOf("setReplySet");
    ASSERT_EQ(requests.size(), replies.size());
    for (std::size_t i = 0; i < requests.size(); ++i) EXPECT_EQ(requests[i].id, replies[i].id);
    const std::vector<std::string> lines = h.callStrings();
    // The entries at +1 and +2 show that a provider fetch sits between a command's request set and
    // its reply set.
    auto at = std::find(lines.begin(), lines.end(), "setRequestSet(2, read__NQZ__phys_device_man_id: )");
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(*(at + 1), "getDefinitionProvider()");
    EXPECT_EQ(*(at + 2), "setReplySet(2, read__NQZ__phys_device_man_id: __NQZ__phys_device_man_id)");

    // The simulated device answers through the sets the plug-in registered.
    std::unique_ptr<IMethodContext> context(h.createMethodContext(0));
    h.setDeviceValue(1, CDDCommonVariant(42));
    context->sendReadCommand("read__NQZ__phys_device_man_id");
    EXPECT_FALSE(context->lastCallFailed());
    EXPECT_EQ(context->getIntValue("__NQZ__phys_device_man_id"), 42);
    context->putIntValue("phys_write_locking", 2457);
    context->sendWriteCommand("write_phys_write_locking");
    EXPECT_EQ(h.deviceValue(h.idOf("phys_write_locking")).getInt(), 2457);
}

// The form differs by call: some calls show the context, addObject shows only the id, the put and
// send calls drop both numbers, and setRequestSet and setReplySet add the set's names after a
// colon.
TEST(RecordingHostLog, CallsReadAsOneLineEach) {
    struct Case {
        HostCall call;
        const char* text;
    };
    const Case cases[] = {
        {{"getCurrentValue", 7, 265, "phys_measid", ""}, "getCurrentValue(7, phys_measid)"},
        {{"getDefinitionProvider", 0, 0, "", ""}, "getDefinitionProvider()"},
        {{"getBlock", 0, 925, "physical_block", ""}, "getBlock(0, physical_block)"},
        {{"addObject", 0, 925, "physical_block", ""}, "addObject(925, physical_block)"},
        {{"setRequestSet", 0, 2, "read__NQZ__phys_device_man_id", ""}, "setRequestSet(2, read__NQZ__phys_device_man_id: )"},
        {{"setReplySet", 0, 2, "read__NQZ__phys_device_man_id", "__NQZ__phys_device_man_id"},
         "setReplySet(2, read__NQZ__phys_device_man_id: __NQZ__phys_device_man_id)"},
        {{"putIntValue", 3, 194, "local_abort", "1"}, "putIntValue(local_abort, 1)"},
        {{"sendWriteCommand", 0, 990, "write_phys_write_locking", ""}, "sendWriteCommand(write_phys_write_locking)"},
        {{"displayPrompt", 0, 0, "<text>", ""}, "displayPrompt(<text>)"},
        {{"onAbort", 0, 0, "", "-2"}, "onAbort(-2)"},
        {{"createMethodContext", 4, 0, "", ""}, "createMethodContext(4)"},
        {{"begin", 4, 195, "meth_abort", "9"}, "begin(4, meth_abort, 9)"},
        {{"getCollectionMemberItem", 1, 21, "views", "FLOW"}, "getCollectionMemberItem(1, views, FLOW)"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.call.toString(), c.text);
}

// publishSets comes from the fixture and issues one request set and one reply set for the command;
// kReadFlow is 10 and kFlow is 1, as the expected lines show.
TEST_F(HostTest, BuildTimeCallsAreLoggedAndKeptAsIds) {
    publishSets(host, kReadFlow, {}, {kFlow, kMode, kFlow});
    CDDDefinitionSet dependents;
    dependents.Insert(*host.object(kMode)->getcDefinition());
    host.setDependencySet(host.object(kFlow)->getcDefinition(), &dependents);
    EXPECT_EQ(host.callStrings(), (std::vector<std::string>{
                                      "setRequestSet(10, read_flow: )",
                                      "setReplySet(10, read_flow: flow, mode, flow)",
                                      "setDependencySet(1, flow: mode)",
                                  }));
    const host::TransactionSets* sets = host.transactionSets(kReadFlow);
    ASSERT_NE(sets, nullptr);
    EXPECT_TRUE(sets->request.empty());
    // The reply keeps every entry in order, duplicates included, as ids rather than definition
    // pointers.
    EXPECT_EQ(sets->reply, (std::vector<int32_t>{kFlow, kMode, kFlow}));  // repeats kept
    EXPECT_EQ(sets->requestCalls, 2);
    EXPECT_EQ(sets->replyCalls, 2);
    EXPECT_EQ(host.transactionSets(kFlow), nullptr);
    ASSERT_NE(host.dependencySet(kFlow), nullptr);
    EXPECT_EQ(*host.dependencySet(kFlow), std::vector<int32_t>{kMode});
    EXPECT_EQ(host.dependencySetCalls(), 1);
}

// Each kind reads back as its own zero: a Double or Int gives the text "0", and a String gives an
// empty text.
TEST_F(HostTest, UnsetVariablesReadAsZeroOfTheirType) {
    struct Case {
        int32_t id;
        CDDCommonVariant::Kind kind;
    };
    for (const Case& c : {Case{kFlow, CDDCommonVariant::Double}, Case{kTag, CDDCommonVariant::String},
                          Case{kMode, CDDCommonVariant::Int}, Case{kCount, CDDCommonVariant::Int},
                          Case{kTotal, CDDCommonVariant::Int}, Case{kAlarms, CDDCommonVariant::Int}}) {
        auto value = current(host, 0, c.id);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->getKind(), c.kind) << host.nameOf(c.id);
        EXPECT_EQ(value->getString().str(), c.kind == CDDCommonVariant::String ? "" : "0");
    }
    // A definition the host never received is an integer 0 as well.
    CDDDefinition unknown(99, "unknown", DD_KIND_VARIABLE);
    // A definition never passed to addObject still gets an answer, and the call is still logged
    // under its name.
    std::unique_ptr<CDDCommonVariant> value(host.getCurrentValue(0, &unknown));
    EXPECT_EQ(value->getKind(), CDDCommonVariant::Int);
    EXPECT_EQ(host.callStrings().back(), "getCurrentValue(0, unknown)");
}

// Per-context values override the shared value; a context without its own value falls back to the
// shared one.
TEST_F(HostTest, ValuesApplyPerContextWithTheSharedValueAsFallback) {
    host.setValue(kMode, CDDCommonVariant(16));
    host.setValue(7, kMode, CDDCommonVariant(32));
    EXPECT_EQ(current(host, 7, kMode)->getInt(), 32);
    EXPECT_EQ(current(host, 0, kMode)->getInt(), 16);
    EXPECT_EQ(current(host, 8, kMode)->getInt(), 16);
    EXPECT_EQ(host.value(kMode, 7).getInt(), 32);
    // storeValue writes to the context's own value when one exists, and otherwise to the shared
    // value. So storing 17 through context 8 changes what context 9 reads, while context 7 keeps
    // 33.
    host.storeValue(7, kMode, CDDCommonVariant(33));  // replaces the context's own value
    host.storeValue(8, kMode, CDDCommonVariant(17));  // the context has none: the shared one
    EXPECT_EQ(host.value(kMode, 7).getInt(), 33);
    EXPECT_EQ(host.value(kMode, 9).getInt(), 17);
    // clearValues drops both shared and per-context values, so context 7 falls back to the typed
    // zero.
    host.clearValues();
    EXPECT_EQ(current(host, 7, kMode)->getInt(), 0);
}

TEST_F(HostTest, RequestsAnswerWithNewCopiesOfWhatWasPublished) {
    // The block comes back as a new object with the same definition id, not as the published
    // pointer.
    std::unique_ptr<CDDBlock> block(host.getBlock(3, host.object(kBlock)->getcDefinition()));
    ASSERT_NE(block, nullptr);
    EXPECT_NE(block.get(), host.object(kBlock));
    EXPECT_EQ(block->getcDefinition()->getID(), kBlock);
    // A definition of another kind is no block.
    EXPECT_EQ(host.getBlock(3, host.object(kFlow)->getcDefinition()), nullptr);

    std::unique_ptr<CDDCollection> views(host.getCollection(3, host.object(kCollection)->getcDefinition()));
    ASSERT_NE(views, nullptr);
    // Members are looked up by name within the collection: FLOW resolves to the variable kFlow,
    // while an unknown name, or any name in a collection without members, gives null.
    std::unique_ptr<CDDObject> member(host.getCollectionMemberItem(3, views.get(), CStrPP("FLOW")));
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->getDefinition()->getID(), kFlow);
    EXPECT_EQ(member->objectKind(), DD_KIND_VARIABLE);
    EXPECT_EQ(host.getCollectionMemberItem(3, views.get(), CStrPP("NONE")), nullptr);
    std::unique_ptr<CDDCollection> bare(host.getCollection(3, host.object(kBareCollection)->getcDefinition()));
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(host.getCollectionMemberItem(3, bare.get(), CStrPP("FLOW")), nullptr);
    // Requests that answer null are logged all the same.
    EXPECT_EQ(host.callStrings(), (std::vector<std::string>{
                                      "getBlock(3, block)",
                                      "getBlock(3, flow)",
                                      "getCollection(3, views)",
                                      "getCollectionMemberItem(3, views, FLOW)",
                                      "getCollectionMemberItem(3, views, NONE)",
                                      "getCollection(3, bare)",
                                      "getCollectionMemberItem(3, bare, FLOW)",
                                  }));
}

TEST_F(HostTest, ErrorReportsKeepTheirTexts) {
    // The report keeps its text until report() is called; only then is it added to reports(), and
    // the report call is logged.
    IErrorReport* report = host.createErrorReport(CStrPP(":   0,  0 : illegal method ID (execute)"));
    ASSERT_NE(report, nullptr);
    report->report();
    EXPECT_EQ(host.reports(), std::vector<std::string>{":   0,  0 : illegal method ID (execute)"});
    EXPECT_EQ(host.callsOf("report").size(), 1u);
}

TEST_F(HostTest, AnswerNullCountsDownOrLastsForever) {
    const CDDDefinition* flow = host.object(kFlow)->getcDefinition();
    // With a count, only the next two calls answer null and the third gets a real value; every one
    // of the three is logged.
    host.answerNull("getCurrentValue", 2);
    EXPECT_EQ(host.getCurrentValue(0, flow), nullptr);
    EXPECT_EQ(host.getCurrentValue(0, flow), nullptr);
    std::unique_ptr<CDDCommonVariant> third(host.getCurrentValue(0, flow));
    EXPECT_NE(third, nullptr);
    EXPECT_EQ(host.callsOf("getCurrentValue").size(), 3u);

    // Without a count, the null answers last until clearFaults.
    host.answerNull("getDefinitionProvider");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(host.getDefinitionProvider(), nullptr);
    host.answerNull("createMethodContext", 1);
    // A context that was never created does not count as live.
    EXPECT_EQ(host.createMethodContext(0), nullptr);
    EXPECT_EQ(host.liveMethodContexts(), 0);
    host.answerNull("createErrorReport", 1);
    EXPECT_EQ(host.createErrorReport(CStrPP("x")), nullptr);
    EXPECT_TRUE(host.reports().empty());
    host.clearFaults();
    EXPECT_NE(host.getDefinitionProvider(), nullptr);
}

TEST_F(HostTest, ThrowOnRaisesAfterLoggingTheCall) {
    // A count of 1 makes only the next getBlock throw; the thrown call is still logged, with a
    // throws marker.
    host.throwOn("getBlock", 1);
    EXPECT_THROW(host.getBlock(0, host.object(kBlock)->getcDefinition()), std::runtime_error);
    std::unique_ptr<CDDBlock> block(host.getBlock(0, host.object(kBlock)->getcDefinition()));
    EXPECT_NE(block, nullptr);
    EXPECT_EQ(host.callStrings(), (std::vector<std::string>{"getBlock(0, block, throws)", "getBlock(0, block)"}));

    // A build that meets a throwing host stops there; the plug-in keeps its own state sound.
    RecordingHost h;
    // The first addObject throws. It is logged, but addedIds stays empty, so the host keeps no
    // object from a call that threw.
    h.throwOn("addObject");
    CAttributeCalculation calc;
    calc.attach(&h);
    try {
        calc.buildDefinitions();
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(h.callsOf("addObject").size(), 1u);
    EXPECT_TRUE(h.addedIds().empty());
}

namespace {

TEST_F(HostTest, WithoutALogTheHostAnswersAlikeAndPositionedFaultsStillCount) {
    const CDDDefinition* mode = host.object(kMode)->getcDefinition();
    host.setValue(kMode, CDDCommonVariant(16));
    host.recordCalls(false);
    EXPECT_FALSE(host.recordsCalls());
    // The third call from now answers null: calls are counted, not logged.
    host.faultAtCall(3, RecordingHost::CallFault::AnswerNull);
    EXPECT_NE(host.getDefinitionProvider(), nullptr);
    std::unique_ptr<CDDCommonVariant> first(host.getCurrentValue(0, mode));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getInt(), 16);
    EXPECT_EQ(host.getCurrentValue(0, mode), nullptr);
    host.throwOn("getBlock", 1);
    EXPECT_THROW(host.getBlock(0, host.object(kBlock)->getcDefinition()), std::runtime_error);
    // With logging off, sets are still stored and throwOn still fires; only the log stays empty.
    publishSets(host, kReadFlow, {kCount}, {kFlow});
    EXPECT_EQ(host.transactionSets(kReadFlow)->request, std::vector<int32_t>{kCount});
    EXPECT_TRUE(host.calls().empty());

    // Turning logging back on records only the calls made from then on.
    host.recordCalls(true);
    std::unique_ptr<CDDCommonVariant> logged(host.getCurrentValue(2, mode));
    EXPECT_EQ(host.callStrings(), std::vector<std::string>{"getCurrentValue(2, mode)"});
}

TEST(RecordingHostIds, ItemsAndValuesOfAnyIdAreKeptApart) {
    RecordingHost h;
    // The ids cover zero, a negative number, both sides of 65535/65536 and a large power of two.
    // Each gets id / 2 + 1, so -7 gets -2, because integer division rounds toward zero, and 65536
    // gets 32769.
    for (int32_t id : {0, 5, 65535, 65536, 1 << 30, -7}) {
        const std::string name = "v" + std::to_string(id);
        CDDVariable variable(CDDDefinition(id, CStrPP(name.c_str()), DD_KIND_VARIABLE));
        variable.setTypeInfo(new CDDType(DD_TYPE_INTEGER));
        h.addObject(&variable);
        h.setValue(id, CDDCommonVariant(id / 2 + 1));
    }
    for (int32_t id : {0, 5, 65535, 65536, 1 << 30, -7}) {
        ASSERT_NE(h.object(id), nullptr) << id;
        EXPECT_EQ(h.object(id)->getcDefinition()->getID(), id);
        EXPECT_EQ(h.idOf("v" + std::to_string(id)), id);
        EXPECT_EQ(h.value(id).getInt(), id / 2 + 1) << id;
    }
    // Neighbouring ids that were never added have no object and read as 0.
    for (int32_t id : {1, 65534, 65537, -1}) {
        EXPECT_EQ(h.object(id), nullptr) << id;
        EXPECT_EQ(h.value(id).getInt(), 0) << id;
    }
    h.clearValues();
    EXPECT_EQ(h.value(65536).getInt(), 0);
    EXPECT_EQ(h.value(5).getInt(), 0);
}

}  // namespace

// The trace form adds what each call handed back; the log's own form stays.
TEST_F(HostTest, TraceStringsShowWhatEachCallHandedBack) {
    RecordingHost& h = host;
    h.setValue(kFlow, CDDCommonVariant(0.1f));
    h.setValue(kTag, CDDCommonVariant("FT 01"));
    h.setValue(kCount, CDDCommonVariant(-7));
    const CDDDefinition* flow = h.object(kFlow)->getcDefinition();
    auto collection = std::unique_ptr<CDDCollection>(h.getCollection(0, h.object(kCollection)->getcDefinition()));
    // Every request returns a heap object or null; the lambda deletes it at once, and deleting
    // null does nothing.
    const auto hand = [](auto* object) { delete object; };
    hand(h.getCurrentValue(0, flow));
    hand(h.getCurrentValue(0, h.object(kTag)->getcDefinition()));
    hand(h.getCurrentValue(0, h.object(kCount)->getcDefinition()));
    hand(h.getCurrentValue(0, h.object(kMode)->getcDefinition()));  // never set: zero
    // After removeValue the variable has no value at all, so the next read answers null and is
    // traced as no value, not as zero.
    h.removeValue(kMode);
    hand(h.getCurrentValue(0, h.object(kMode)->getcDefinition()));
    h.answerNull("getCurrentValue", 1);
    hand(h.getCurrentValue(0, flow));
    hand(h.getBlock(0, h.object(kBlock)->getcDefinition()));
    hand(h.getBlock(0, flow));  // not a block
    hand(h.getCollectionMemberItem(0, collection.get(), "FLOW"));
    hand(h.getCollectionMemberItem(0, collection.get(), "NONE"));
    // A provider call answered null traces as null, while a real provider has no result part, as
    // the expected trace shows.
    h.answerNull("getDefinitionProvider", 1);
    h.getDefinitionProvider();
    h.getDefinitionProvider();
    EXPECT_EQ(h.traceStrings(), (std::vector<std::string>{
                                    "getCollection(0, views) -> views",
                                    "getCurrentValue(0, flow) -> 0.1",
                                    "getCurrentValue(0, tag) -> \"FT 01\"",
                                    "getCurrentValue(0, count) -> -7",
                                    "getCurrentValue(0, mode) -> 0",
                                    "getCurrentValue(0, mode) -> no value",
                                    "getCurrentValue(0, flow) -> no value",
                                    "getBlock(0, block) -> block",
                                    "getBlock(0, flow) -> no value",
                                    "getCollectionMemberItem(0, views, FLOW) -> flow",
                                    "getCollectionMemberItem(0, views, NONE) -> no value",
                                    "getDefinitionProvider() -> null",
                                    "getDefinitionProvider()",
                                }));
    // The arrow and result appear only in traceStrings; callStrings keeps the plain log form.
    for (const std::string& line : h.callStrings()) EXPECT_EQ(line.find(" -> "), std::string::npos) << line;

    // Build-time calls show the number they returned; a call that threw, nothing.
    h.clearCalls();
    publishSets(h, kReadFlow, {}, {kFlow});
    // Passing null for both arguments is traced as id 0 with empty names, and it returns -1 where
    // the published sets returned 0.
    h.setRequestSet(nullptr, nullptr);
    h.throwOn("getCurrentValue", 1);
    EXPECT_THROW(h.getCurrentValue(0, flow), std::runtime_error);
    EXPECT_EQ(h.traceStrings(), (std::vector<std::string>{
                                    "setRequestSet(10, read_flow: ) -> 0",
                                    "setReplySet(10, read_flow: flow) -> 0",
                                    "setRequestSet(0, : ) -> -1",
                                    "getCurrentValue(0, flow, throws)",
                                }));
}

// A text keeps its call on one line and its end plain: quotes, backslashes,
// C0 controls and DEL escaped; the Windows-1252 bytes 0x80..0x9F are
// characters there (the euro sign, curly quotes), not controls, and stay.
TEST(TraceValue, TextsAreQuotedOnOneLine) {
    struct Case {
        const char* text;
        const char* shown;
    };
    // A control such as ESC (0x1B) is written as \x1B in uppercase hex, so the escape sequence
    // reaches the log as plain text, while bytes from 0x80 up are copied through unchanged.
    const Case cases[] = {
        {"", "\"\""},
        {"say \"hi\" \\ bye", "\"say \\\"hi\\\" \\\\ bye\""},
        {"a\nb\rc\td", "\"a\\nb\\rc\\td\""},
        {"\x01\x1B[2J\x1F\x7F", "\"\\x01\\x1B[2J\\x1F\\x7F\""},
        {"\x80\x85\x93\x9F\xA0\xE9\xFF", "\"\x80\x85\x93\x9F\xA0\xE9\xFF\""},
    };
    for (const Case& c : cases) EXPECT_EQ(host::traceValue(CDDCommonVariant(c.text)), c.shown) << c.text;
}

// A variable without a value answers null until a value is set or stored.
TEST_F(HostTest, RemovedValuesAnswerNullUntilAValueComes) {
    // This lambda shadows the file-level helper and always reads in context 0.
    const auto current = [&](int32_t id) {
        return std::unique_ptr<CDDCommonVariant>(host.getCurrentValue(0, host.object(id)->getcDefinition()));
    };
    host.setValue(kCount, CDDCommonVariant(4));
    host.removeValue(kCount);
    host.removeValue(kMode);
    host.removeValue(kTag);
    host.setValue(7, kCount, CDDCommonVariant(6));
    // This second removal also drops context 7's value, which was set after the first removal.
    host.removeValue(kCount);
    EXPECT_EQ(current(kCount), nullptr);
    // value() never answers null: a removed value reads as the zero of its type, for the shared
    // value and for context 7 alike.
    EXPECT_EQ(host.value(kCount).getInt(), 0);  // what was held is gone, for every context
    EXPECT_EQ(host.value(kCount, 7).getInt(), 0);
    EXPECT_EQ(host.value(kTag).getString().str(), "");
    host.setValue(kCount, CDDCommonVariant(5));
    ASSERT_NE(current(kCount), nullptr);
    EXPECT_EQ(current(kCount)->getInt(), 5);
    host.storeValue(0, kMode, CDDCommonVariant(16));  // a method run writes it
    ASSERT_NE(current(kMode), nullptr);
    // clearValues also undoes removals, so kTag reads as a value again, not null.
    host.clearValues();
    EXPECT_NE(current(kTag), nullptr);
}

// What the script and the armed failures left unused after a run.
TEST_F(HostTest, UnusedAnswersAndUnmatchedFailuresAreKnown) {
    // The answers form a queue: the prompt uses "1", which leaves the cancel (nullopt) and "2"
    // unused, in the order they were added.
    host.addAnswer("1");
    host.addCancel();
    host.addAnswer("2");
    // A failure armed with a command name and a count of 1 matches only that command, once. The
    // read failure is never met, and the prompt failure never matches the text "Go?", so both stay
    // unmatched, in the order they were armed.
    host.failCall("sendWriteCommand", "write_flow", 1);
    host.failCall("sendReadCommand");
    host.failCall("displayPrompt", "Never shown");
    std::unique_ptr<IMethodContext> context(host.createMethodContext(0));
    context->displayPrompt("Go?", nullptr);
    context->sendWriteCommand("write_flow");
    context->sendWriteCommand("write_flow");  // the failure was used up: this one goes through
    EXPECT_EQ(host.unusedAnswers(), (std::vector<std::optional<std::string>>{std::nullopt, "2"}));
    EXPECT_EQ(host.unmatchedFailures(), (std::vector<std::pair<std::string, std::string>>{
                                            {"sendReadCommand", ""}, {"displayPrompt", "Never shown"}}));
}
