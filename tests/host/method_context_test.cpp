/*
 * Drives a method context made by the recording host through the calls a method makes, and checks
 * the effects on the host's value stores, device values and dialogue, and the host's log of each
 * call with its outcome. Most tests use a context made for context 5, with the setup's calls
 * cleared from the log. Failures, cancels and throws are scripted on the host before the calls
 * they target. The last test reads the host's record of how each run ended.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <stdexcept>

#include "HostFixture.h"

using host::RecordingHost;
using namespace hosttest;

namespace {

class ContextTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        // The 5 is the context whose values the run reads and writes: a value set for context 5
        // and another for the default context show only the former through this context.
        context.reset(host.createMethodContext(5));
        // Keeps whatever the setup logged out of the call log, so each expected log starts with
        // the test's own first call.
        host.clearCalls();
    }
    // Owned here so the context is deleted at teardown, or earlier where a test resets it to see
    // the host record the deletion.
    std::unique_ptr<IMethodContext> context;
};

}  // namespace

TEST_F(ContextTest, WriteThenReadTravelsThroughTheCommandSets) {
    context->putFloatValue("flow", 2.5f);
    context->putIntValue("mode", 16);
    context->sendWriteCommand("write_flow");
    EXPECT_FALSE(context->lastCallFailed());
    EXPECT_DOUBLE_EQ(host.deviceValue(kFlow).getDouble(), 2.5);
    EXPECT_EQ(host.deviceValue(kMode).getInt(), 16);

    // The device changes; a read brings its values into the host's store.
    host.setDeviceValue(kMode, CDDCommonVariant(32));
    // Mode is set to 0 first, so a 32 read back can only have come from the read, not from the
    // earlier put.
    context->putIntValue("mode", 0);
    context->putIntValue("count", 9);
    context->sendReadCommand("read_flow");
    EXPECT_EQ(context->getIntValue("mode"), 32);
    EXPECT_FLOAT_EQ(context->getFloatValue("flow"), 2.5f);
    EXPECT_EQ(context->getIntValue("count"), 9);  // not in the reply: untouched
    // Getters and lastCallFailed are logged with the answer they gave, setters with the value they
    // were given.
    EXPECT_EQ(host.callStrings(), (std::vector<std::string>{
                                      "putFloatValue(flow, 2.5)",
                                      "putIntValue(mode, 16)",
                                      "sendWriteCommand(write_flow)",
                                      "lastCallFailed(false)",
                                      "putIntValue(mode, 0)",
                                      "putIntValue(count, 9)",
                                      "sendReadCommand(read_flow)",
                                      "getIntValue(mode, 32)",
                                      "getFloatValue(flow, 2.5)",
                                      "getIntValue(count, 9)",
                                  }));
}

TEST_F(ContextTest, ValuesAreReadAndWrittenForTheRunsContext) {
    // Context 5 holds 7 and the default context holds 1, so reading 7 shows the context reads its
    // own context's value.
    host.setValue(5, kCount, CDDCommonVariant(7));
    host.setValue(kCount, CDDCommonVariant(1));
    EXPECT_EQ(context->getIntValue("count"), 7);
    context->putIntValue("count", 8);
    // The put lands in context 5 only; the default context still holds 1.
    EXPECT_EQ(host.value(kCount, 5).getInt(), 8);
    EXPECT_EQ(host.value(kCount, 0).getInt(), 1);
    EXPECT_EQ(context->getVariableId("count"), kCount);
    // An unknown name is refused on a put and reads as 0, without throwing.
    EXPECT_FALSE(context->putIntValue("nothing", 1));
    EXPECT_EQ(context->getIntValue("nothing"), 0);
}

TEST_F(ContextTest, PromptsShowCurrentValuesAndTakeScriptedAnswers) {
    host.setValue(kFlow, CDDCommonVariant(1.5));
    host.setValue(kTag, CDDCommonVariant("FT-01"));
    int32_t ids[] = {kFlow, kTag};
    host.addAnswer("3");
    // Each %{n} takes the current value of the variable at ids[n], so %{0} shows 1.5 twice; %{x}
    // and the unclosed %{ at the end are not placeholders and stay as written. The scripted answer
    // "3" comes back as the number 3.
    EXPECT_EQ(context->displayPrompt("Flow %{0} at %{1}, again %{0}; 100%{x} %{", ids), 3);
    // With the answer script used up the prompt returns 0, yet its text is still shown.
    EXPECT_EQ(context->displayPrompt("No answer left", nullptr), 0);
    context->displayTimedPrompt(1, "Wait %{0}", nullptr);  // no array: the text stays as it is
    context->displayDictionaryPrompt("mess_invalide_setting", nullptr);
    context->displayDictionaryMessage("mess_done", nullptr);
    context->abortWithText("Stopped");
    EXPECT_EQ(host.dialogue(), (std::vector<std::string>{
                                   "Flow 1.5 at FT-01, again 1.5; 100%{x} %{",
                                   "No answer left",
                                   "Wait %{0}",
                                   "mess_invalide_setting",
                                   "mess_done",
                                   "Stopped",
                               }));
    // The log keeps the text as the method gave it.
    EXPECT_EQ(host.callStrings()[0], "displayPrompt(Flow %{0} at %{1}, again %{0}; 100%{x} %{)");
    // The timed prompt logs its text before its duration, the reverse of its parameter order.
    EXPECT_EQ(host.callStrings()[2], "displayTimedPrompt(Wait %{0}, 1)");
}

// The array comes without its length: the host reads no further than its own
// bound of 16 entries, and leaves a placeholder beyond it as written.
TEST_F(ContextTest, PlaceholdersBeyondTheHostsBoundStayAsWritten) {
    host.setValue(kCount, CDDCommonVariant(42));
    // Exactly the 16 entries the host reads, all naming count, so any placeholder it fills shows
    // 42.
    int32_t ids[16];
    std::fill(std::begin(ids), std::end(ids), kCount);
    // Only %{15} is within the bound; 16, 99999 and 100000 are past it, and 4294967296 is 2^32,
    // which stays as written rather than being taken as index 0.
    context->displayDictionaryMessage("%{15} %{16} %{99999} %{100000} %{4294967296}", ids);
    context->displayTimedPrompt(1, "%{0}%{16}", ids);
    EXPECT_EQ(host.dialogue(), (std::vector<std::string>{"42 %{16} %{99999} %{100000} %{4294967296}", "42%{16}"}));
}

// Each answer is stored in the variable's type: "2.75" as a double for flow, "TAG 7" as a string
// with its space, "12" as an int for mode.
TEST_F(ContextTest, RequestedValuesAreWrittenInTheVariablesType) {
    host.setValue(kCount, CDDCommonVariant(4));
    host.addAnswer("2.75");
    host.addAnswer("TAG 7");
    host.addAnswer("12");
    context->requestVariableValue("Flow?", nullptr, "flow");
    context->requestVariableValue("Tag?", nullptr, "tag");
    context->requestVariableValue("Mode?", nullptr, "mode");
    context->requestVariableValue("Count?", nullptr, "count");  // script exhausted: kept
    EXPECT_EQ(host.value(kFlow, 5).getKind(), CDDCommonVariant::Double);
    EXPECT_DOUBLE_EQ(host.value(kFlow, 5).getDouble(), 2.75);
    EXPECT_EQ(host.value(kTag, 5).getString().str(), "TAG 7");
    EXPECT_EQ(host.value(kMode, 5).getKind(), CDDCommonVariant::Int);
    EXPECT_EQ(host.value(kMode, 5).getInt(), 12);
    EXPECT_EQ(host.value(kCount, 5).getInt(), 4);
    EXPECT_EQ(host.dialogue(), (std::vector<std::string>{"Flow?", "Tag?", "Mode?", "Count?"}));
    // Running out of answers does not count as a failed request.
    EXPECT_FALSE(context->lastCallFailed());
}

TEST_F(ContextTest, FailuresAnswerForTheLastGuardedCallOnly) {
    // Scoped to read_flow and to one call, so the second read below succeeds.
    host.failCall("sendReadCommand", "read_flow", 1);
    // Given without a name or a count, this fault covers the displayPrompt further down.
    host.failCall("displayPrompt");
    host.setDeviceValue(kMode, CDDCommonVariant(3));
    context->sendReadCommand("read_flow");
    EXPECT_TRUE(context->lastCallFailed());
    EXPECT_EQ(host.value(kMode, 5).getInt(), 0);  // a failed read brings nothing
    context->putIntValue("count", 1);             // unguarded: the answer stays
    EXPECT_TRUE(context->lastCallFailed());
    context->sendReadCommand("read_flow");  // the count ran out
    EXPECT_FALSE(context->lastCallFailed());
    EXPECT_EQ(host.value(kMode, 5).getInt(), 3);

    host.addAnswer("4");
    EXPECT_EQ(context->displayPrompt("Go?", nullptr), 0);
    EXPECT_TRUE(context->lastCallFailed());
    EXPECT_TRUE(host.dialogue().empty());  // nothing shown, the answer unused

    // Names the host does not know fail like a refused call.
    struct Case {
        std::function<void()> call;
        const char* what;
    };
    // Each name is one the host has no entry of that kind for: a variable given as a command, a
    // command given as a variable, or a name it lacks altogether.
    const Case unknown[] = {
        {[&] { context->sendWriteCommand("write_nothing"); }, "write command"},
        {[&] { context->sendReadCommand("flow"); }, "variable as command"},
        {[&] { context->getVariableId("read_flow"); }, "command as variable"},
        {[&] { context->requestVariableValue("?", nullptr, "nothing"); }, "request"},
    };
    for (const Case& c : unknown) {
        // A successful read first resets the answer to false, so a true afterwards can only come
        // from the case's own call.
        context->sendReadCommand("read_flow");
        ASSERT_FALSE(context->lastCallFailed());
        c.call();
        EXPECT_TRUE(context->lastCallFailed()) << c.what;
    }
    EXPECT_EQ(host.callsOf("sendWriteCommand")[0].toString(), "sendWriteCommand(write_nothing, failed)");
}

TEST_F(ContextTest, OwnStringValueStaysInsideTheBuffer) {
    host.setOwnVariable(kTag);
    host.setValue(kTag, CDDCommonVariant("ABCDEFGHIJKLMNOPQRST"));
    // Two bytes beyond the 17 the call may use, all set to '#', show whether anything lands past
    // the terminator.
    char buffer[17 + 2];
    std::memset(buffer, '#', sizeof buffer);
    // With a limit of 16 the 20-character value is cut to its first 16 characters, the terminator
    // at buffer[16].
    context->getOwnStringValue(buffer, 16);
    EXPECT_STREQ(buffer, "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(buffer[17], '#');
    host.setValue(kTag, CDDCommonVariant("AB"));
    std::memset(buffer, '#', sizeof buffer);
    // The return is the length copied, 2 here, not the limit.
    EXPECT_EQ(context->getOwnStringValue(buffer, 16), 2);
    EXPECT_STREQ(buffer, "AB");

    host.setOwnVariable(kCount);
    context->putOwnIntValue(41);
    EXPECT_EQ(context->getOwnIntValue(), 41);
    // Own-variable calls are logged under the own variable's name, count here.
    EXPECT_EQ(host.callStrings().back(), "getOwnIntValue(count, 41)");
}

TEST_F(ContextTest, LocalsAreOwnedAndLoggedAndTheRunIsRecorded) {
    auto* first = new CVBCollection();
    first->Add(CDDCommonVariant(3), "nIndex");
    first->Add(CDDCommonVariant("abc"), "szText");
    // setLocals takes the collection over; the test never deletes it.
    context->setLocals(first);
    auto* second = new CVBCollection();
    int32_t ids[2] = {0, 0};
    second->Add(CDDCommonVariant::fromAddress(ids), "ids");
    context->setLocals(second);  // the first is released here
    context->setLocals(new CVBCollection());
    // The cast reaches the host's own context type to see which locals it holds: only the last,
    // empty collection.
    auto* methodContext = static_cast<host::MethodContext*>(context.get());
    ASSERT_NE(methodContext->locals(), nullptr);
    EXPECT_EQ(methodContext->locals()->Count(), 0);

    host.setMethodResult(-7);
    CDDDefinition method(kMethod, "meth_store", DD_KIND_METHOD);
    // The log records the context, the method's name and the last argument, not the host pointer.
    context->begin(5, &host, &method, 12);
    context->onAbort(-2);
    context->abort(0);
    context->end();
    context->abortProcess();
    // runMethod succeeds for a method's name and fails for flow, a variable, which the log marks
    // unknown.
    EXPECT_TRUE(context->runMethod("meth_store"));
    EXPECT_FALSE(context->runMethod("flow"));
    EXPECT_EQ(context->getResult(), -7);
    EXPECT_EQ(host.liveMethodContexts(), 1);
    // Deleting the context brings the host's live count to 0 and logs deleteMethodContext.
    context.reset();
    EXPECT_EQ(host.liveMethodContexts(), 0);
    EXPECT_EQ(host.callStrings(), (std::vector<std::string>{
                                      "setLocals(nIndex=3, szText=abc)",
                                      "setLocals(ids=address)",
                                      "setLocals()",
                                      "begin(5, meth_store, 12)",
                                      "onAbort(-2)",
                                      "abort(0)",
                                      "end()",
                                      "abortProcess()",
                                      "runMethod(meth_store)",
                                      "runMethod(flow, unknown)",
                                      "getResult(-7)",
                                      "deleteMethodContext()",
                                  }));
}

TEST_F(ContextTest, ThrowOnReachesContextOperations) {
    // Set for one call: the first getIntValue throws, and the next returns count's value, 0.
    host.throwOn("getIntValue", 1);
    EXPECT_THROW(context->getIntValue("count"), std::runtime_error);
    EXPECT_EQ(context->getIntValue("count"), 0);
    EXPECT_EQ(host.callStrings(), (std::vector<std::string>{"getIntValue(count, throws)", "getIntValue(count, 0)"}));
}

// The ending names what aborted a run: the failure the method gave up on
// right after asking, else the method's own abort call.
TEST_F(HostTest, TheEndingSaysWhatAbortedTheRun) {
    using Cause = host::MethodEnding::Cause;
    // call and name are what the ending records of the aborting call, its name and the argument it
    // was given, or empty for a run that was not aborted.
    struct Case {
        const char* what;
        std::function<void(IMethodContext&)> calls;
        bool aborted;
        Cause cause;
        const char* call;
        const char* name;
    };
    // Stands for a method that asks right after a call whether it failed and aborts if so, then
    // runs its abort handler either way; an abort that follows the failure answer directly is put
    // down to the failure.
    const auto giveUp = [](IMethodContext& c) {
        if (c.lastCallFailed()) c.abort(0);
        c.onAbort(-2);
    };
    const Case cases[] = {
        {"completed", [](IMethodContext& c) { c.end(); }, false, Cause::None, "", ""},
        {"a cancelled prompt",
         [&](IMethodContext& c) {
             host.addCancel();
             c.displayPrompt("Go?", nullptr);
             giveUp(c);
         },
         true, Cause::Cancelled, "displayPrompt", "Go?"},
        {"a cancelled value request",
         [&](IMethodContext& c) {
             host.addCancel();
             // A cancelled value request is recorded under the variable asked for, not the prompt
             // text.
             c.requestVariableValue("Count?", nullptr, "count");
             giveUp(c);
         },
         true, Cause::Cancelled, "requestVariableValue", "count"},
        {"a failed write",
         [&](IMethodContext& c) {
             host.failCall("sendWriteCommand", "write_flow", 1);
             c.sendWriteCommand("write_flow");
             giveUp(c);
         },
         true, Cause::Failed, "sendWriteCommand", "write_flow"},
        {"a command never published",
         [&](IMethodContext& c) {
             c.sendReadCommand("read_nothing");
             giveUp(c);
         },
         true, Cause::Failed, "sendReadCommand", "read_nothing"},
        {"an abort that does not follow the failure answer",
         [&](IMethodContext& c) {
             host.failCall("sendWriteCommand", "write_flow", 1);
             c.sendWriteCommand("write_flow");
             c.lastCallFailed();
             // The put between the failure answer and the abort breaks that link, so the abort is
             // put down to the method itself.
             c.putIntValue("count", 1);
             c.abort(0);
         },
         true, Cause::Method, "abort", "0"},
        {"abortWithText", [](IMethodContext& c) { c.abortWithText("Stop here"); }, true, Cause::Method, "abortWithText",
         "Stop here"},
        {"end and abortProcess",
         [](IMethodContext& c) {
             // abortProcess after end still marks the run aborted, and the later onAbort does not
             // replace it as the cause.
             c.end();
             c.abortProcess();
             c.onAbort(-2);
         },
         true, Cause::Method, "abortProcess", ""},
        {"onAbort alone", [](IMethodContext& c) { c.onAbort(-2); }, true, Cause::Method, "onAbort", "-2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears any fault or cancel a previous case left unused.
        host.clearFaults();
        {
            // The context lives only within this block, so each run is over before its ending is
            // read.
            std::unique_ptr<IMethodContext> context(host.createMethodContext(0));
            c.calls(*context);
        }
        const host::MethodEnding& ending = host.methodEnding();
        EXPECT_EQ(ending.aborted, c.aborted);
        EXPECT_EQ(ending.cause, c.cause);
        EXPECT_EQ(ending.call, c.call);
        EXPECT_EQ(ending.name, c.name);
    }
    // Every failed or cancelled call of a run is kept, also where the run goes on.
    {
        host.clearFaults();
        // Every write fails and the prompt is cancelled, yet the run ends normally; only those two
        // calls are listed, not the successful read.
        host.failCall("sendWriteCommand");
        host.addCancel();
        std::unique_ptr<IMethodContext> context(host.createMethodContext(0));
        context->sendWriteCommand("write_flow");
        context->displayPrompt("Go?", nullptr);
        context->sendReadCommand("read_flow");
        context->end();
    }
    EXPECT_FALSE(host.methodEnding().aborted);
    EXPECT_EQ(host.methodEnding().failedCalls,
              (std::vector<std::string>{"sendWriteCommand(write_flow, failed)", "displayPrompt(Go?, cancelled)"}));
    host.clearFaults();

    // The next run starts afresh, and the log kept nothing of it.
    host.recordCalls(false);
    // With logging off, the new run starts with no abort recorded, and abortWithText marks it
    // aborted at once, while the context still lives.
    std::unique_ptr<IMethodContext> context(host.createMethodContext(0));
    EXPECT_FALSE(host.methodEnding().aborted);
    context->abortWithText("Stop");
    EXPECT_TRUE(host.methodEnding().aborted);
}
