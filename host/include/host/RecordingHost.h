// The reference host: implements the host side of the plug-in boundary as a
// real host would, keeps copies of everything the plug-in hands it, answers
// current values from a value store, simulates a device for method runs, and
// records every call made on its interfaces.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <unordered_map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dtm/AttributeCalculation.h"
#include "dtm/HostInterfaces.h"
#include "dtm/MethodContext.h"

namespace host {

// One call on a host interface, in the order it was made.
//
// toString() forms, empty parts left out:
//   calls with a request context (getCurrentValue, getBlock, getCollection,
//   getCollectionMemberItem, createMethodContext, begin):
//       "op(context, name, detail)"   e.g. "getCurrentValue(7, phys_measid)",
//                                          "getCollectionMemberItem(0, collection, member)"
//   addObject:                      "addObject(id, name)"      e.g. "addObject(925, physical_block)"
//   setRequestSet, setReplySet, setDependencySet:
//       "op(id, name: members)" with the set's names joined by ", ", possibly none,
//       e.g. "setRequestSet(2, read__NQZ__phys_device_man_id: )"
//   every other call:               "op(name, detail)"         e.g. "putIntValue(local_abort, 1)",
//                                          "getDefinitionProvider()", "onAbort(-2)"
// The name of a prompt or message is its text as given (before %{n} is
// replaced); a guarded call that failed carries "failed" in its detail (a
// cancelled prompt or request "cancelled", a refused entry "refused 'text'");
// a call made to throw
// carries "throws"; the deletion of a method context is logged as
// "deleteMethodContext()".
//
// traceString() adds, after " -> ", what the call handed back or took to the
// device, for a trace a user reads:
//   getCurrentValue         the value (texts quoted) or "no value"
//   getBlock, getCollection, getCollectionMemberItem
//                           the name of the item handed back, or "no value"
//   addObject, setRequestSet, setReplySet, setDependencySet, report
//                           the number returned
//   getDefinitionProvider, createErrorReport, createMethodContext
//                           "null" when no interface was handed back
//   sendWriteCommand        the values written: "flow=2.5, mode=16"
// A call that threw hands back nothing.
struct HostCall {
    std::string op;         // operation name, e.g. "getCurrentValue", "addObject", "sendWriteCommand"
    int32_t context = 0;    // request context where the operation has one, else 0
    int32_t id = 0;         // item ID the call names (variable, block, command, method...), else 0
    std::string name;       // item name, or the text/key/message the call carries
    std::string detail;     // anything else worth showing (value written, result given...)
    std::string written{};  // the values a write command took to the device: "flow=2.5, mode=16"
    std::string returned{}; // what the call handed back, as a trace shows it: "32", "\"text\"", "no value"
    std::string toString() const;  // e.g. "getCurrentValue(7, phys_measid)"
    // toString() with what the call handed back or wrote:
    // "getCurrentValue(7, phys_measid) -> 32", "sendWriteCommand(write_flow) -> flow=2.5, mode=16"
    std::string traceString() const;
};

// How the latest method run ended, as its method context saw it.
struct MethodEnding {
    enum class Cause {
        None,       // the run completed
        Cancelled,  // the user cancelled a prompt or value request, and the method aborted on it
        Failed,     // a host call failed, and the method aborted on it
        Method,     // the method aborted of its own accord
    };
    bool aborted = false;  // abort, abortWithText, abortProcess or onAbort came
    Cause cause = Cause::None;
    // Cancelled and Failed: the call ("displayPrompt", "sendWriteCommand")
    // and what it named (the prompt's text, the command); Method: the call
    // the method aborted with ("abort", "abortWithText", "abortProcess",
    // "onAbort") and what it carried (the code, the text; "" for abortProcess).
    std::string call;
    std::string name;
    // Every guarded call of the run that failed or was cancelled, in order,
    // as the log writes it ("sendWriteCommand(write_flow, failed)"); with
    // noAbort set a run can complete with some.
    std::vector<std::string> failedCalls;
};

// What the plug-in handed over at build time for one command.
struct TransactionSets {
    std::vector<int32_t> request;  // variable IDs in insertion order, repeats kept
    std::vector<int32_t> reply;
    int32_t requestCalls = 0;       // how often setRequestSet came for this command
    int32_t replyCalls = 0;
};

class RecordingHost;

// An integer in decimal or with 0x in hexadecimal, optionally signed; null
// when the text is anything else or beyond 64 bits.
std::optional<int64_t> parseInteger(const std::string& text);
// Whether the text is written as parseInteger reads an integer, whatever its
// size; and as parseEntry reads a float, in plain decimal notation (no
// blanks, hexadecimal, "inf" or "nan"), whatever its size. What tells a
// mistyped number from one out of reach.
bool isIntegerText(const std::string& text);
bool isDecimalFloatText(const std::string& text);

// --- A user's entry for a variable, checked as a host checks it.
// `size` is the variable's size in bytes (0 or less: the type's widest).
// The text as a value the type and size can hold (floats: what a 4-byte
// float can hold, denormals included, or an 8-byte one where the size says 8; integers: decimal or 0x hex within
// the size; text: code-page text of at most `size` characters); null when it
// cannot be held. A float takes "inf", "-inf" and "nan" only with
// `nonFinite`: a user's entry never does, as no range could hold them.
std::optional<CDDCommonVariant> parseEntry(enumDDVariableType type, int32_t size, const std::string& text,
                                           bool nonFinite = false);
// A double as a person reads it: the shortest text that reads back as the
// same value (as the same 4-byte float where `single`), a whole number below
// 2^53 in plain digits with ".0" ("300.0", not "3e+02" or "300").
std::string numberText(double value, bool single = false);
// A value as a trace shows it: a text quoted, its quotes and backslashes
// escaped with a backslash, its control characters as \n, \r, \t or \xNN, so
// that a call stays on one line; a float as numberText() writes it (as a
// 4-byte float where the value is one).
std::string traceValue(const CDDCommonVariant& value);
// A value as a variable of this type and size holds it: a float as a double
// (rounded to a 4-byte float unless the size says 8), a text as text, every
// other type as an integer.
CDDCommonVariant valueOfType(enumDDVariableType type, int32_t size, const CDDCommonVariant& value);
// What such a variable holds, for messages: "4-byte float", "signed 2-byte integer"...
std::string typeDescription(enumDDVariableType type, int32_t size);
// Whether a value lies within one of the type's ranges and, for enumerated
// and bit-enumerated types, among its enumerators; else "" is replaced by
// the reason ("below the minimum 0", "not one of the enumerated values").
bool withinLimits(const CDDType& type, const CDDCommonVariant& value, std::string* reason);

// The per-run method-execution context the reference host gives a method body.
class MethodContext : public IMethodContext {
public:
    explicit MethodContext(RecordingHost& host, int32_t context);
    ~MethodContext() override;

    void begin(int32_t context, IHostContext* host, const CDDDefinition* method, int32_t runArgument) override;
    void setLocals(CVBCollection* locals) override;
    int32_t getResult() override;
    void onAbort(int32_t code) override;
    bool lastCallFailed() override;
    void abortWithText(const CStrPP& text) override;
    void abort(int32_t code) override;
    int32_t displayPrompt(const CStrPP& text, int32_t* ids) override;
    bool runMethod(const CStrPP& methodName) override;
    void displayTimedPrompt(int32_t mode, const CStrPP& text, int32_t* ids) override;
    void displayDictionaryPrompt(const CStrPP& key, int32_t* ids) override;
    bool putFloatValue(const CStrPP& name, float value) override;
    float getFloatValue(const CStrPP& name) override;
    int32_t requestVariableValue(const CStrPP& prompt, int32_t* ids, const CStrPP& name) override;
    int32_t getOwnStringValue(char* buffer, int32_t size) override;
    bool putIntValue(const CStrPP& name, int32_t value) override;
    int32_t getOwnIntValue() override;
    int32_t putOwnIntValue(int32_t value) override;
    int32_t getIntValue(const CStrPP& name) override;
    void abortProcess() override;
    void displayDictionaryMessage(const CStrPP& key, int32_t* ids) override;
    void end() override;
    int32_t getVariableId(const CStrPP& name) override;
    void sendReadCommand(const CStrPP& commandName) override;
    void sendWriteCommand(const CStrPP& commandName) override;

    // The latest locals collection handed over (null before the first).
    const CVBCollection* locals() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

class RecordingHost : public IHostContext, public IDefinitionProvider, public IErrorReport {
public:
    RecordingHost();
    virtual ~RecordingHost();
    RecordingHost(const RecordingHost&) = delete;
    RecordingHost& operator=(const RecordingHost&) = delete;

    // --- IHostContext
    IMethodContext* createMethodContext(int32_t context) override;
    IDefinitionProvider* getDefinitionProvider() override;
    IErrorReport* createErrorReport(const CStrPP& message) override;
    // --- IDefinitionProvider
    int32_t addObject(CDDObject* object) override;
    int32_t setRequestSet(CDDTransactionRef* transaction, CDDDefinitionSet* set) override;
    int32_t setReplySet(CDDTransactionRef* transaction, CDDDefinitionSet* set) override;
    int32_t setDependencySet(const CDDDefinition* variable, CDDDefinitionSet* set) override;
    CDDBlock* getBlock(int32_t context, const CDDDefinition* block) override;
    CDDCollection* getCollection(int32_t context, const CDDDefinition* collection) override;
    CDDObject* getCollectionMemberItem(int32_t context, CDDCollection* collection, CStrPP memberName) override;
    CDDCommonVariant* getCurrentValue(int32_t context, const CDDDefinition* variable) override;
    // --- IErrorReport (the host is its own report object; every report's text is kept)
    int32_t report() override;

    // --- The plug-in this host serves. getCollection hands out the collection
    // as the plug-in's own attribute request fills it, with the caller's
    // request context (the request's host calls are logged like any other);
    // without a plug-in it hands out the collection as it was published.
    void serve(IAttributeCalculation* plugin);

    // --- What the plug-in published (copies owned by the host).
    const CDDObject* object(int32_t id) const;      // null when never added
    const CDDObject* object(const std::string& name) const;
    int32_t idOf(const std::string& name) const;    // 0 when unknown
    std::string nameOf(int32_t id) const;           // "" when unknown
    const std::vector<int32_t>& addedIds() const;   // addObject order
    const TransactionSets* transactionSets(int32_t commandId) const;
    const std::vector<int32_t>* dependencySet(int32_t variableId) const;
    int32_t dependencySetCalls() const;
    // A fresh copy of a published object, for a request (caller owns it).
    std::unique_ptr<CDDObject> newObject(int32_t id) const;

    // --- Current values. An unset variable reads as 0 (an empty string for a
    // string variable), of its build-time type. A value set for a context
    // applies to requests with that context; one set for all contexts applies
    // where the context has none.
    void setValue(int32_t id, const CDDCommonVariant& value);
    void setValue(int32_t context, int32_t id, const CDDCommonVariant& value);
    // The host holds no value for the variable: what it held is dropped,
    // getCurrentValue answers null for it and other reads see 0 (or the
    // empty text), until a value is set or stored. The device keeps its own.
    void removeValue(int32_t id);
    void clearValues();
    // A value written during a method run: it replaces the context's own
    // value where the context has one, else the one for all contexts.
    void storeValue(int32_t context, int32_t id, const CDDCommonVariant& value);
    CDDCommonVariant value(int32_t id, int32_t context = 0) const;

    // --- The simulated device behind the method context.
    void setDeviceValue(int32_t id, const CDDCommonVariant& value);
    CDDCommonVariant deviceValue(int32_t id) const;
    // Prompts and value requests take their answers from this script, in order;
    // an exhausted script answers 0 (an empty value for requestVariableValue: the variable keeps its value).
    // An entry that the variable asked for cannot take is refused with a
    // message and the request asks again with the next answer; with none
    // left the request is cancelled.
    void addAnswer(const std::string& answer);
    // The user cancels (declines) the prompt or value request that takes this
    // place in the script: the call fails as a cancelled dialogue does.
    void addCancel();
    // Dialogue shown to the user during method runs (prompts, messages, aborts), in order.
    const std::vector<std::string>& dialogue() const;
    // The script's entries no prompt or request has taken yet, in order
    // (null: a cancel).
    std::vector<std::optional<std::string>> unusedAnswers() const;
    // How the latest method run ended (reset when a method context is created).
    const MethodEnding& methodEnding() const;

    // --- Fault injection.
    // Make the next `count` calls of `op` answer null (getDefinitionProvider,
    // getCurrentValue, getBlock, getCollection, getCollectionMemberItem,
    // createErrorReport, createMethodContext). count < 0: every call.
    void answerNull(const std::string& op, int32_t count = -1);
    // Make the next `count` calls of a method-context operation fail
    // (lastCallFailed() then answers true). With `name`, only calls naming that
    // item or carrying that text count. count < 0: every call.
    // A failed call has no effect: nothing is shown, no answer is taken, no
    // command reaches the device. A command, variable or request naming an
    // item of the wrong kind or one never published fails the same way.
    void failCall(const std::string& op, const std::string& name = "", int32_t count = -1);
    // The (op, name) of every failCall that no call has matched yet.
    std::vector<std::pair<std::string, std::string>> unmatchedFailures() const;
    // Make the next `count` calls of `op` throw std::runtime_error.
    void throwOn(const std::string& op, int32_t count = -1);
    // Make the n-th call logged from now (1: the next) answer null or throw,
    // whatever its operation. A call that cannot answer null (addObject, a
    // method-context operation...) is made normally.
    enum class CallFault { AnswerNull, Throw };
    void faultAtCall(int32_t n, CallFault fault);
    void clearFaults();
    // The result method contexts give from getResult (default 0).
    void setMethodResult(int32_t result);
    // The variable whose action runs a method (for getOwn*/putOwn* calls).
    void setOwnVariable(int32_t id);

    // --- The call log. It is kept from the start; a host that is asked for
    // no trace switches it off and then records nothing (a positioned fault
    // still counts every call).
    void recordCalls(bool on);
    bool recordsCalls() const;
    const std::vector<HostCall>& calls() const;
    std::vector<std::string> callStrings() const;
    std::vector<std::string> traceStrings() const;  // traceString() of each call
    // Calls of one operation only.
    std::vector<HostCall> callsOf(const std::string& op) const;
    void clearCalls();
    const std::vector<std::string>& reports() const;  // texts of createErrorReport
    int32_t liveMethodContexts() const;               // created and not yet deleted

    // Used by MethodContext.
    void record(HostCall call);
    bool takeNull(std::string_view op);
    bool takeFailure(const std::string& op, const std::string& name);
    void maybeThrow(std::string_view op);
    bool takeThrow(std::string_view op);  // consumes one armed throw of `op`
    std::string nextAnswer(bool* had, bool* cancelled = nullptr);
    // The variable as an attribute request fills it (type, size, ranges,
    // enumerators) for the context; without a plug-in served, as published.
    std::unique_ptr<CDDObject> currentAttributes(int32_t context, int32_t id);
    void say(const std::string& line);
    void contextCreated();
    void contextGone();
    MethodEnding& ending();
    int32_t methodResult() const;
    int32_t ownVariable() const;

private:
    int32_t storeTransactionSet(const char* op, CDDTransactionRef* transaction, CDDDefinitionSet* set, bool request);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace host
