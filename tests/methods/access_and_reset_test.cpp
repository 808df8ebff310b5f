// Access-code and private-code entry, and the factory resets.
#include <cstdlib>

#include "MethodHarness.h"
#include "support/ScopedSetting.h"

namespace {

// The service access code comes from the environment for the length of a test.
class ServiceCodeSetting : public ScopedSetting {
public:
    // A null value is handed on as is, which gives the unset case of
    // ServiceAccessNeedsAValidSetting.
    explicit ServiceCodeSetting(const char* value) : ScopedSetting("DTM_SERVICE_ACCESS_CODE", value) {}
};

// The status decision after the entered code was stored.
Trace decision(int32_t entered, int32_t privateCode, int32_t status) {
    // The method reads the private code, then the stored access code, and compares them. Only on a
    // mismatch does it read the access code a second time, for the service code check. With
    // entered 4711 and private 1234 the log has three reads and status 2. With 4711 and 4711 it
    // has two reads and status 1, so the private code wins.
    Trace t = {getInt("trans1_lock_private_code", privateCode), getInt("trans1_lock_access_code", entered)};
    if (entered != privateCode) t.push_back(getInt("trans1_lock_access_code", entered));
    t.push_back(putInt("trans1_lock_access_status", status));
    t.push_back(end());
    return t;
}

// The PEA variant reads the private code from the device and copies the entry field into
// trans1_lock_access_code. It writes that to the device and clears the entry field to 0 before the
// status decision.
Trace accessCodePEA(int32_t entered, int32_t privateCode, int32_t status) {
    return concat({{sendRead("read_trans1_lock_private_code"), checked(), getInt("local_access_code", entered),
                    putInt("trans1_lock_access_code", entered), sendWrite("write_trans1_lock_access_code"), checked(),
                    putInt("local_access_code", 0)},
                   decision(entered, privateCode, status)});
}

// Sets the codes on host and device alike, so the read command returns the same private code. It
// marks local_access_code as the method's own variable, which ID_enter_access_code reaches through
// getOwnIntValue and putOwnIntValue.
std::function<void(MethodSession&)> codes(int32_t entered, int32_t privateCode) {
    return [=](MethodSession& s) {
        s.setBoth(ID_local_access_code, entered);
        s.setBoth(ID_trans1_lock_private_code, privateCode);
        s.host.setOwnVariable(ID_local_access_code);
    };
}

}  // namespace

// The service code is 4711 for every case below. Each expectStatements case runs on a fresh
// session, so the setting and failures do not carry over.
TEST(AccessCodeMethods, Statements) {
    ServiceCodeSetting service("4711");
    expectStatements({
        {"private code gives customer access", ID_enter_access_code_PEA, codes(1234, 1234), false,
         accessCodePEA(1234, 1234, 1)},
        {"service code gives service access", ID_enter_access_code_PEA, codes(4711, 1234), false,
         accessCodePEA(4711, 1234, 2)},
        {"neither locks", ID_enter_access_code_PEA, codes(5, 1234), false, accessCodePEA(5, 1234, 0)},
        {"private code equal to the service code gives customer access", ID_enter_access_code_PEA, codes(4711, 4711),
         false, accessCodePEA(4711, 4711, 1)},
        {"own variable, nothing written", ID_enter_access_code, codes(4711, 1), false,
         concat({{sendRead("read_trans1_lock_private_code"), checked(),
                  call("getOwnIntValue", "local_access_code", "4711"), putInt("trans1_lock_access_code", 4711),
                  call("putOwnIntValue", "local_access_code", "0")},
                 decision(4711, 1, 2)})},
        {"read of the private code fails", ID_enter_access_code_PEA,
         [](MethodSession& s) { s.host.failCall("sendReadCommand"); }, false,
         concat({{sendRead("read_trans1_lock_private_code", true)}, abortedHere()})},
        {"write of the access code fails: status and entry field untouched", ID_enter_access_code_PEA,
         [](MethodSession& s) {
             // The write fails after the access code was put. The trace therefore stops at
             // abortedHere, with no clearing of local_access_code and no status put.
             codes(7, 1)(s);
             s.host.failCall("sendWriteCommand");
         },
         false,
         concat({{sendRead("read_trans1_lock_private_code"), checked(), getInt("local_access_code", 7),
                  putInt("trans1_lock_access_code", 7), sendWrite("write_trans1_lock_access_code", true)},
                 abortedHere()})},
        {"private code by name",
         ID_enter_private_code_PEA,
         values({{ID_local_lock_private_code, 4321}}),
         false,
         {getInt("local_lock_private_code", 4321), putInt("trans1_lock_private_code", 4321),
          getInt("local_lock_private_code", 4321), putInt("trans1_lock_access_code", 4321),
          sendWrite("write_trans1_lock_private_code"), checked(), putInt("local_lock_private_code", 0), end()}},
        {"private code into the own variable",
         ID_enter_private_code,
         [](MethodSession& s) {
             // `set` stores this on the host only, not the device. The method reads the value
             // without a read command, so no device value is needed.
             s.set(ID_local_lock_private_code, 99);
             // The own variable here is the private code, so its put shows as putOwnIntValue while
             // the access code put stays by name.
             s.host.setOwnVariable(ID_trans1_lock_private_code);
         },
         false,
         {getInt("local_lock_private_code", 99), call("putOwnIntValue", "trans1_lock_private_code", "99"),
          getInt("local_lock_private_code", 99), putInt("trans1_lock_access_code", 99),
          sendWrite("write_trans1_lock_private_code"), checked(), putInt("local_lock_private_code", 0), end()}},
    });
}

// Without a valid setting no code opens service access.
TEST(AccessCodeMethods, ServiceAccessNeedsAValidSetting) {
    // The private code is always 1234, so no entry below can reach customer access. Only the
    // service check decides between status 0 and 2.
    struct Case {
        const char* setting;
        int32_t entered;
        int32_t status;
    };
    // An unset or empty setting opens nothing even for entry 0. "47a1" does not count as 47, and
    // the overlong number gives no access to -1. A leading zero is allowed: "0815" and "815" both
    // match 815.
    for (const Case& c : {Case{nullptr, 0, 0}, Case{"", 0, 0}, Case{"47a1", 47, 0}, Case{"99999999999", -1, 0},
                          Case{"0815", 815, 2}, Case{"815", 815, 2}}) {
        SCOPED_TRACE(c.setting != nullptr ? c.setting : "unset");
        ServiceCodeSetting service(c.setting);
        MethodSession s;
        codes(c.entered, 1234)(s);
        s.run(ID_enter_access_code_PEA);
        EXPECT_EQ(s.host.value(ID_trans1_lock_access_status).getInt(), c.status);
    }
}

// Entered 1234 matches neither the private code 5678 nor 4711. The run still does the service
// comparison, yet 4711 must appear in no logged call and no host dialogue line.
TEST(AccessCodeMethods, TheServiceCodeIsNeverShownOrHandedOver) {
    ServiceCodeSetting service("4711");
    for (int32_t method : {ID_enter_access_code, ID_enter_access_code_PEA}) {
        MethodSession s;
        codes(1234, 5678)(s);
        s.run(method);
        for (const std::string& line : s.calls()) EXPECT_EQ(line.find("4711"), std::string::npos) << line;
        for (const std::string& line : s.host.dialogue()) EXPECT_EQ(line.find("4711"), std::string::npos) << line;
        EXPECT_EQ(s.host.value(ID_trans1_lock_access_status).getInt(), 0);
    }
}

// `run` clears the call log but not the values, so the second run starts from the first run's
// results.
TEST(AccessCodeMethods, CompleteRunsLeaveTheValues) {
    ServiceCodeSetting service("4711");
    MethodSession s;
    codes(4711, 1234)(s);
    s.run(ID_enter_access_code_PEA);
    EXPECT_EQ(s.host.value(ID_local_access_code).getInt(), 0);
    EXPECT_EQ(s.host.value(ID_trans1_lock_access_code).getInt(), 4711);
    EXPECT_EQ(s.host.value(ID_trans1_lock_access_status).getInt(), 2);

    s.set(ID_local_lock_private_code, 2222);
    // The status is set to 1 by hand to show that private code entry leaves it untouched.
    s.set(ID_trans1_lock_access_status, 1);
    s.run(ID_enter_private_code_PEA);
    EXPECT_EQ(s.host.value(ID_trans1_lock_private_code).getInt(), 2222);
    EXPECT_EQ(s.host.value(ID_trans1_lock_access_code).getInt(), 2222);
    EXPECT_EQ(s.host.value(ID_local_lock_private_code).getInt(), 0);
    EXPECT_EQ(s.host.value(ID_trans1_lock_access_status).getInt(), 1);
    // Only write_trans1_lock_private_code is sent. The access code is put on the host but gets no
    // write command of its own.
    EXPECT_EQ(s.host.callsOf("sendWriteCommand").size(), 1u);
}

namespace {

// The prompts are compared character for character with the logged displayPrompt and
// requestVariableValue text, spacing included.
const std::string kFactoryResetText =
    "Factory Reset  |de|Rücksetzen in Auslieferzustand  |fr|Remise à l'état de livraison  |it|Reset allo stato d "
    "fornitura  |es|Reposición al estado original de suministro";
const std::string kWarmStartText =
    "Warm start|de|Warmstart|fr|Démarrage à chaud|it|Avvio a caldo|sp|Arranque en caliente";
const std::string kResetPrompt = "Reset  |de|Rücksetzen  |fr|Remise à zéro  |it|Reset  |es|Reset";

// Code 0 stands for the device specific reset, whose value comes from requestVariableValue, so no
// putInt is logged. Every successful reset ends with two end() lines.
Trace resetWritten(int32_t code) {
    Trace t;
    if (code != 0) t.push_back(putInt("phys_factory_reset", code));
    t.insert(t.end(), {sendWrite("write_phys_factory_reset"), checked(), end(), end()});
    return t;
}

// Makes the first call of the named operation fail on the reference host. The method then sees
// lastCallFailed true.
std::function<void(MethodSession&)> failing(const char* op) {
    return [op](MethodSession& s) { s.host.failCall(op, "", 1); };
}

// The warm start method gets its prompt text through the local sz with length 512, not as a
// literal.
const std::string kWarmLocals = "setLocals(sz=" + kWarmStartText + ", iLen=512)";

}  // namespace

TEST(FactoryResetMethods, Statements) {
    const std::string paramsPrompt = call("displayPrompt", kFactoryResetText);
    const std::string paramsPromptFailed = call("displayPrompt", kFactoryResetText, "failed");
    const std::string request = call("requestVariableValue", "phys_factory_reset", kResetPrompt);
    const std::string requestFailed = call("requestVariableValue", "phys_factory_reset", kResetPrompt + ", failed");
    // A failed prompt or request aborts even with noAbort true, so nothing is reset. A failed
    // write with noAbort true is only checked and the run ends normally.
    expectStatements({
        {"factory settings", ID_method_phys_factory_reset_params, nullptr, false,
         concat({{"setLocals()", paramsPrompt, checked()}, resetWritten(1)})},
        {"factory settings, prompt fails", ID_method_phys_factory_reset_params, failing("displayPrompt"), false,
         concat({{"setLocals()", paramsPromptFailed}, abortedHere()})},
        {"factory settings, prompt fails, noAbort: still nothing reset", ID_method_phys_factory_reset_params,
         failing("displayPrompt"), true, concat({{"setLocals()", paramsPromptFailed}, abortedHere()})},
        {"factory settings, write fails", ID_method_phys_factory_reset_params, failing("sendWriteCommand"), false,
         concat({{"setLocals()", paramsPrompt, checked(), putInt("phys_factory_reset", 1),
                  sendWrite("write_phys_factory_reset", true)},
                 abortedHere()})},
        {"factory settings, write fails, noAbort",
         ID_method_phys_factory_reset_params,
         failing("sendWriteCommand"),
         true,
         {"setLocals()", paramsPrompt, checked(), putInt("phys_factory_reset", 1),
          sendWrite("write_phys_factory_reset", true), checked(true), end(), end()}},
        {"warm start: the prompt is the text of sz", ID_method_phys_factory_reset_warm, nullptr, false,
         concat({{kWarmLocals, call("displayPrompt", kWarmStartText), checked()}, resetWritten(2506)})},
        {"warm start, prompt fails, noAbort", ID_method_phys_factory_reset_warm, failing("displayPrompt"), true,
         concat({{kWarmLocals, call("displayPrompt", kWarmStartText, "failed")}, abortedHere()})},
        {"bus address: no prompt", ID_method_phys_factory_reset_address, nullptr, true, resetWritten(2712)},
        {"device specific", ID_method_phys_factory_reset_device_specific, nullptr, false,
         concat({{"setLocals(sz=)", request, checked()}, resetWritten(0)})},
        {"device specific, request fails, noAbort: nothing written", ID_method_phys_factory_reset_device_specific,
         failing("requestVariableValue"), true, concat({{"setLocals(sz=)", requestFailed}, abortedHere()})},
    });
}

TEST(FactoryResetMethods, TheEnteredCodeIsWritten) {
    // -32768 and 77 check that any entered code, not only the known reset codes, goes through
    // unchanged.
    for (const char* answer : {"1", "2506", "2712", "-32768", "77"}) {
        SCOPED_TRACE(answer);
        MethodSession s;
        s.host.addAnswer(answer);
        s.run(ID_method_phys_factory_reset_device_specific);
        // The host parses the answer into phys_factory_reset. Exactly one write command follows in
        // each run.
        EXPECT_EQ(s.host.value(ID_phys_factory_reset).getInt(), std::atoi(answer));
        EXPECT_EQ(s.host.callsOf("sendWriteCommand").size(), 1u);
    }
}
