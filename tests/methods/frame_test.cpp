// The frame every method shares: context creation and deletion, begin,
// result, the abort protocol at every guarded call, and foreign exceptions.
#include <cstddef>
#include <functional>
#include <map>
#include <set>

#include "MethodHarness.h"

namespace {

// Host calls that can fail and be followed by the abort check. The big frame test finds them in a
// trace by their operation name alone.
const std::set<std::string> kGuardedOps = {
    "displayPrompt",        "displayTimedPrompt", "displayDictionaryPrompt", "displayDictionaryMessage",
    "requestVariableValue", "getVariableId",      "sendReadCommand",         "sendWriteCommand"};

// Cuts a trace line at its first '(' to get the operation name, e.g. "displayPrompt(x)" gives
// "displayPrompt". A line without '(' comes back whole, because find returns npos and substr(0,
// npos) keeps everything.
std::string opOf(const std::string& line) { return line.substr(0, line.find('(')); }

// The log line of a guarded call as the reference host writes it when the call fails.
std::string failedLine(const std::string& line) { return line.substr(0, line.size() - 1) + ", failed)"; }

// Values that lead each method down its longest path of guarded calls.
void prepareLongestPath(MethodSession& s, int32_t id) {
    // Only the methods listed here need set-up; every other method already takes its longest path
    // on the values left by clearValues.
    switch (id) {
    case ID_meth_set_trans1_nominal_diameter:
        // Diameter 2 is kept only by pipe standards 0, 1, 6 and 7 (see kKeptBy), so standard 11
        // drives the run through all the standard tests and on to the invalid-setting message, a
        // guarded call.
        s.set(ID_trans1_nominal_diameter, 2);
        s.set(ID_trans1_pipe_standard, 11);
        break;
    case ID_meth_set_trans2_nominal_diameter:
        s.set(ID_trans2_nominal_diameter, 2);
        s.set(ID_trans2_pipe_standard, 11);
        break;
    case ID_set_unit_to_bus_online_post_edit:
        // Ident number 1 makes the off branch test all three totalizers, not just the first one
        // (see ReadsOfChannelOff), so every totalizer switch-off becomes reachable.
        s.setBoth(ID_phys_ident_number, 1);
        break;
    case ID_meth_changed_trans1_sensor_measurement:
    case ID_meth_changed_trans2_sensor_measurement: {
        // In the Effects cases, 273 is switched off when channel 1 goes off and 529 when channel 2
        // goes off. Giving all three totalizers the value for this method's own channel makes
        // every one of them go off.
        const int32_t fedByThisChannelOnly = id == ID_meth_changed_trans1_sensor_measurement ? 273 : 529;
        s.setBoth(ID_phys_ident_number, 1);
        for (int32_t totalizer : {ID_func11_TOT_channel, ID_func12_TOT_channel, ID_func13_TOT_channel}) {
            s.setBoth(totalizer, fedByThisChannelOnly);
        }
        for (int32_t line :
             {ID_phys_hmi_assign_line_1, ID_phys_hmi_mult_assign_line, ID_phys_hmi_assign_line_add,
              ID_phys_hmi_mult_assign_line_add, ID_phys_hmi_assign_line_info, ID_phys_hmi_mult_assign_line_info}) {
            // The value 3 is switched off for both channels in the Effects cases. Setting all six
            // display lines to it adds a put and a guarded write for each line.
            s.setBoth(line, 3);
        }
        break;
    }
    default:
        break;
    }
}

// Prompts the user must confirm: their failure stops the run whatever noAbort says.
bool isConfirmation(int32_t id, const std::string& op) {
    // Built once on first use. Each method maps to at most one operation, so a failure of any
    // other guarded call in these methods still obeys noAbort.
    static const std::map<int32_t, std::string> confirmations = {
        {ID_meth_trans1_store_sound_velo_pipe, "displayPrompt"},
        {ID_meth_trans1_store_sound_velo_liquid, "displayPrompt"},
        {ID_meth_trans1_store_wall_thickness, "displayPrompt"},
        {ID_meth_trans2_store_sound_velo_pipe, "displayPrompt"},
        {ID_meth_trans2_store_sound_velo_liquid, "displayPrompt"},
        {ID_meth_trans2_store_wall_thickness, "displayPrompt"},
        {ID_method_phys_factory_reset_params, "displayPrompt"},
        {ID_method_phys_factory_reset_warm, "displayPrompt"},
        {ID_method_phys_factory_reset_device_specific, "requestVariableValue"},
    };
    auto it = confirmations.find(id);
    // Requires both the method and the operation to match. A method missing from the map is never
    // a confirmation.
    return it != confirmations.end() && it->second == op;
}

}  // namespace

// For each of the 68 methods, a run must open exactly one context, begin it, fetch the result and
// delete the context, in that order. The host result of 7 must be returned unchanged.
TEST(MethodFrame, EveryMethodCreatesBeginsAndDeletesOneContext) {
    MethodSession s;
    s.host.setMethodResult(7);
    for (const MethodItem& method : allMethods()) {
        SCOPED_TRACE(method.name);
        // Clears stored values between methods, so no method sees values an earlier method left
        // behind.
        s.host.clearValues();
        // The 9 and 5 are passed through: the context is created with 5 and begin receives 5, the
        // method name and 9.
        EXPECT_EQ(s.run(method.id, false, 9, 5), 7);
        const Trace calls = s.calls();
        // Four is the frame alone: create, begin, getResult and delete. Methods without statements
        // have exactly these four calls.
        ASSERT_GE(calls.size(), 4u);
        EXPECT_EQ(calls[0], "createMethodContext(5)");
        EXPECT_EQ(calls[1], std::string("begin(5, ") + method.name + ", 9)");
        EXPECT_EQ(calls[calls.size() - 2], "getResult(7)");
        EXPECT_EQ(calls.back(), "deleteMethodContext()");
        EXPECT_EQ(s.host.callsOf("createMethodContext").size(), 1u);
        EXPECT_EQ(s.host.callsOf("getResult").size(), 1u);
        // Zero live contexts after each run proves the delete matched the single create.
        EXPECT_EQ(s.host.liveMethodContexts(), 0);
    }
    EXPECT_EQ(allMethods().size(), 68u);
}

// Methods without statements must produce the frame and nothing else, even with noAbort set.
TEST(MethodFrame, MethodsWithoutStatementsOnlyBeginAndFinish) {
    MethodSession s;
    for (int32_t id : {ID_std_NodeAddress, ID_std_LoadinDevice, ID_std_LoadinPC, ID_std_Funktionsleiste,
                       ID_std_Statuszeile, ID_std_Update, ID_SEPARATOR, ID_method_set}) {
        SCOPED_TRACE(id);
        s.run(id, true);
        EXPECT_EQ(s.calls().size(), 4u);
        EXPECT_TRUE(s.statements().empty());
    }
}

// For every method, a failure of each guarded call in turn: with noAbort 0
// the run stops there (abort, onAbort), with noAbort 1 it goes on as before,
// except at a confirmation prompt, which always stops it.
TEST(MethodFrame, EachGuardedCallThatFailsAbortsUnlessNoAbort) {
    // Counts the methods whose longest path contains at least one guarded call. It must come to 40
    // of the 68 methods.
    int32_t methodsWithGuardedCalls = 0;
    for (const MethodItem& method : allMethods()) {
        SCOPED_TRACE(method.name);
        // A new session for each method, so failAt and the host state from the previous method
        // cannot leak into this one.
        MethodSession s;
        // Every run is re-prepared from cleared values, so the failing runs take the same path as
        // the reference run up to the failure.
        auto runPrepared = [&](bool noAbort, int32_t failAt) {
            s.host.clearValues();
            prepareLongestPath(s, method.id);
            // failAt is the 1-based index of the guarded call to fail, counted in trace order; 0
            // fails nothing.
            s.failAt = failAt;
            s.run(method.id, noAbort);
            return s.calls();
        };
        // The reference trace. Each failing run below is compared with an edit of it.
        const Trace normal = runPrepared(false, 0);
        std::vector<std::size_t> guardedLines;
        for (std::size_t i = 0; i < normal.size(); ++i) {
            if (kGuardedOps.count(opOf(normal[i])) != 0) guardedLines.push_back(i);
        }
        // The guarded calls found by name must equal the count the harness itself recorded. This
        // catches a guarded call that is missing from kGuardedOps or logged under another name.
        ASSERT_EQ(static_cast<int32_t>(guardedLines.size()), s.steps.guardedCalls());
        if (!guardedLines.empty()) ++methodsWithGuardedCalls;

        for (std::size_t k = 0; k < guardedLines.size(); ++k) {
            SCOPED_TRACE("guarded call " + std::to_string(k + 1) + ": " + normal[guardedLines[k]]);
            const std::size_t at = guardedLines[k];
            ASSERT_LT(at + 1, normal.size());
            // Every guarded call must be followed at once by a passed abort check.
            ASSERT_EQ(normal[at + 1], checked(false));
            // Expected stop: the trace before the failing call, then the call rewritten by
            // failedLine (e.g. "sendWriteCommand(x)" becomes "sendWriteCommand(x, failed)"), a
            // failed check, abort(0) and onAbort(-2). It then ends with getResult(0) and the
            // context deletion.
            Trace stopped(normal.begin(), normal.begin() + static_cast<std::ptrdiff_t>(at));
            stopped.insert(stopped.end(), {failedLine(normal[at]), checked(true), "abort(0)", "onAbort(-2)",
                                           "getResult(0)", "deleteMethodContext()"});
            // Expected pass-over: the reference trace with only the call and its check changed.
            // Every later call must be exactly as in the reference run.
            Trace passedOver = normal;
            passedOver[at] = failedLine(normal[at]);
            passedOver[at + 1] = checked(true);

            for (bool noAbort : {false, true}) {
                // Each guarded call is tried with noAbort both off and on. A confirmation prompt
                // stops the run in both cases.
                const bool stops = !noAbort || isConfirmation(method.id, opOf(normal[at]));
                EXPECT_EQ(runPrepared(noAbort, static_cast<int32_t>(k + 1)), stops ? stopped : passedOver)
                    << "noAbort " << noAbort;
                EXPECT_EQ(s.host.liveMethodContexts(), 0);
            }
        }
    }
    EXPECT_EQ(methodsWithGuardedCalls, 40);
}

// If the host answers the first createMethodContext with null, the run returns -1 and makes no
// other call: no begin, no getResult and no deletion. Under the default arguments the context is
// requested with 0.
TEST(MethodFrame, NoContextFromTheHostGivesMinusOne) {
    MethodSession s;
    s.host.answerNull("createMethodContext", 1);
    EXPECT_EQ(s.run(ID_meth_abort), -1);
    EXPECT_EQ(s.calls(), Trace{"createMethodContext(0)"});
}

// A host exception thrown from begin, putIntValue, displayPrompt or end must still end with the
// context deleted and a result of -1. Neither onAbort nor getResult may be called on that path.
TEST(MethodFrame, AForeignExceptionStillDeletesTheContext) {
    for (const char* op : {"begin", "putIntValue", "displayPrompt", "end"}) {
        SCOPED_TRACE(op);
        MethodSession s;
        s.host.throwOn(op, 1);
        EXPECT_EQ(s.run(ID_meth_abort), -1);
        EXPECT_EQ(s.host.liveMethodContexts(), 0);
        EXPECT_EQ(s.calls().back(), "deleteMethodContext()");
        EXPECT_TRUE(s.host.callsOf("onAbort").empty());
        EXPECT_TRUE(s.host.callsOf("getResult").empty());
    }
}

// After a failed prompt has aborted the run, the return value is still the host's stored result
// (-12), not the 0 or -2 the abort calls carry.
TEST(MethodFrame, TheResultIsTheContextsAlsoAfterAnAbort) {
    MethodSession s;
    s.host.setMethodResult(-12);
    s.host.failCall("displayPrompt");
    EXPECT_EQ(s.run(ID_meth_abort), -12);
    EXPECT_EQ(s.host.callsOf("onAbort").size(), 1u);
}
