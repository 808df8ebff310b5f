#include "host/RecordingHost.h"

#include <stdexcept>
#include <utility>

namespace host {

namespace {

bool hasRequestContext(const std::string& op) {
    return op == "getCurrentValue" || op == "getBlock" || op == "getCollection" || op == "getCollectionMemberItem" ||
           op == "createMethodContext" || op == "begin";
}

bool isSetCall(const std::string& op) {
    return op == "setRequestSet" || op == "setReplySet" || op == "setDependencySet";
}

std::string joinParts(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) {
        if (part.empty()) continue;
        if (!text.empty()) text += ", ";
        text += part;
    }
    return text;
}

// The names of a set's members, joined for the log, and their IDs.
std::string memberNames(const CDDDefinitionSet& set, std::vector<int32_t>* ids) {
    std::string names;
    for (int32_t i = 0; i < set.size(); ++i) {
        if (i > 0) names += ", ";
        names += set.at(i).name().str();
        if (ids != nullptr) ids->push_back(set.at(i).getID());
    }
    return names;
}

// A counted fault: count < 0 never runs out.
bool consume(int32_t& count) {
    if (count == 0) return false;
    if (count > 0) --count;
    return true;
}

}  // namespace

std::string HostCall::toString() const {
    if (op == "addObject") return op + "(" + std::to_string(id) + ", " + name + ")";
    if (isSetCall(op)) return op + "(" + std::to_string(id) + ", " + name + ": " + detail + ")";
    if (hasRequestContext(op)) return op + "(" + joinParts({std::to_string(context), name, detail}) + ")";
    return op + "(" + joinParts({name, detail}) + ")";
}

struct RecordingHost::Impl {
    struct Failure {
        std::string op;
        std::string name;
        int32_t count;
    };

    std::map<int32_t, std::unique_ptr<CDDObject>> objects;
    std::map<std::string, int32_t> idsByName;
    std::vector<int32_t> added;
    std::map<int32_t, TransactionSets> transactions;
    std::map<int32_t, std::vector<int32_t>> dependencies;
    int32_t dependencyCalls = 0;

    std::map<int32_t, CDDCommonVariant> values;                             // for every context
    std::map<std::pair<int32_t, int32_t>, CDDCommonVariant> contextValues;  // (context, id)
    std::map<int32_t, CDDCommonVariant> device;
    std::deque<std::string> answers;
    std::vector<std::string> dialogue;

    std::map<std::string, int32_t> nulls;
    std::vector<Failure> failures;
    std::map<std::string, int32_t> throws;
    int32_t faultCountdown = 0;  // calls until the positioned fault; 0: none armed
    CallFault armedFault = CallFault::AnswerNull;
    bool nullPending = false;    // the call being made answers null
    bool throwPending = false;   // the call being made throws
    IAttributeCalculation* plugin = nullptr;
    int32_t methodResult = 0;
    int32_t ownVariable = 0;

    std::vector<HostCall> calls;
    std::vector<std::string> reports;
    int32_t liveContexts = 0;

    // 0 of the variable's build-time type: float, string or (everything else) integer.
    CDDCommonVariant zeroOf(int32_t id) const {
        auto found = objects.find(id);
        const auto* variable = found != objects.end() ? dynamic_cast<const CDDVariable*>(found->second.get()) : nullptr;
        const CDDType* type = variable != nullptr ? variable->typeInfo() : nullptr;
        if (type == nullptr) return CDDCommonVariant(int32_t{0});
        switch (type->getType()) {
        case DD_TYPE_FLOAT:
            return CDDCommonVariant(0.0);
        case DD_TYPE_ASCII:
            return CDDCommonVariant("");
        default:
            return CDDCommonVariant(int32_t{0});
        }
    }
};

RecordingHost::RecordingHost() : impl_(std::make_unique<Impl>()) {}
RecordingHost::~RecordingHost() = default;

// ---------------------------------------------------------------------------
// IHostContext

IMethodContext* RecordingHost::createMethodContext(int32_t context) {
    HostCall call{"createMethodContext", context, 0, "", ""};
    record(call);
    maybeThrow(call.op);
    if (takeNull(call.op)) return nullptr;
    return new MethodContext(*this, context);
}

IDefinitionProvider* RecordingHost::getDefinitionProvider() {
    record(HostCall{"getDefinitionProvider", 0, 0, "", ""});
    maybeThrow("getDefinitionProvider");
    if (takeNull("getDefinitionProvider")) return nullptr;
    return this;
}

IErrorReport* RecordingHost::createErrorReport(const CStrPP& message) {
    record(HostCall{"createErrorReport", 0, 0, message.str(), ""});
    maybeThrow("createErrorReport");
    if (takeNull("createErrorReport")) return nullptr;
    impl_->reports.push_back(message.str());
    return this;
}

// ---------------------------------------------------------------------------
// IDefinitionProvider: build time

int32_t RecordingHost::addObject(CDDObject* object) {
    const CDDDefinition* definition = object != nullptr ? object->getcDefinition() : nullptr;
    const int32_t id = definition != nullptr ? definition->getID() : 0;
    const std::string name = definition != nullptr ? definition->name().str() : std::string();
    record(HostCall{"addObject", 0, id, name, ""});
    maybeThrow("addObject");
    if (definition == nullptr) return -1;
    impl_->objects[id].reset(object->clone());
    impl_->idsByName[name] = id;
    impl_->added.push_back(id);
    return 0;
}

int32_t RecordingHost::setRequestSet(CDDTransactionRef* transaction, CDDDefinitionSet* set) {
    const int32_t id = transaction != nullptr ? transaction->getCommand().getID() : 0;
    const std::string name = transaction != nullptr ? transaction->getCommand().name().str() : std::string();
    std::vector<int32_t> ids;
    record(HostCall{"setRequestSet", 0, id, name, set != nullptr ? memberNames(*set, &ids) : std::string()});
    maybeThrow("setRequestSet");
    if (transaction == nullptr || set == nullptr) return -1;
    TransactionSets& sets = impl_->transactions[id];
    sets.request = std::move(ids);
    ++sets.requestCalls;
    return 0;
}

int32_t RecordingHost::setReplySet(CDDTransactionRef* transaction, CDDDefinitionSet* set) {
    const int32_t id = transaction != nullptr ? transaction->getCommand().getID() : 0;
    const std::string name = transaction != nullptr ? transaction->getCommand().name().str() : std::string();
    std::vector<int32_t> ids;
    record(HostCall{"setReplySet", 0, id, name, set != nullptr ? memberNames(*set, &ids) : std::string()});
    maybeThrow("setReplySet");
    if (transaction == nullptr || set == nullptr) return -1;
    TransactionSets& sets = impl_->transactions[id];
    sets.reply = std::move(ids);
    ++sets.replyCalls;
    return 0;
}

int32_t RecordingHost::setDependencySet(const CDDDefinition* variable, CDDDefinitionSet* set) {
    const int32_t id = variable != nullptr ? variable->getID() : 0;
    const std::string name = variable != nullptr ? variable->name().str() : std::string();
    std::vector<int32_t> ids;
    record(HostCall{"setDependencySet", 0, id, name, set != nullptr ? memberNames(*set, &ids) : std::string()});
    maybeThrow("setDependencySet");
    ++impl_->dependencyCalls;
    if (variable == nullptr || set == nullptr) return -1;
    impl_->dependencies[id] = std::move(ids);
    return 0;
}

// ---------------------------------------------------------------------------
// IDefinitionProvider: requests (every result belongs to the caller)

CDDBlock* RecordingHost::getBlock(int32_t context, const CDDDefinition* block) {
    const int32_t id = block != nullptr ? block->getID() : 0;
    record(HostCall{"getBlock", context, id, block != nullptr ? block->name().str() : std::string(), ""});
    maybeThrow("getBlock");
    if (takeNull("getBlock")) return nullptr;
    std::unique_ptr<CDDObject> copy = newObject(id);
    if (dynamic_cast<CDDBlock*>(copy.get()) == nullptr) return nullptr;
    return static_cast<CDDBlock*>(copy.release());
}

CDDCollection* RecordingHost::getCollection(int32_t context, const CDDDefinition* collection) {
    const int32_t id = collection != nullptr ? collection->getID() : 0;
    record(HostCall{"getCollection", context, id, collection != nullptr ? collection->name().str() : std::string(), ""});
    maybeThrow("getCollection");
    if (takeNull("getCollection")) return nullptr;
    std::unique_ptr<CDDObject> copy = newObject(id);
    if (dynamic_cast<CDDCollection*>(copy.get()) == nullptr) return nullptr;
    // The plug-in's attribute operations hand back the object they were given.
    if (impl_->plugin != nullptr) impl_->plugin->calculateAttributes5(context, copy.get());
    return static_cast<CDDCollection*>(copy.release());
}

CDDObject* RecordingHost::getCollectionMemberItem(int32_t context, CDDCollection* collection, CStrPP memberName) {
    const CDDDefinition* definition = collection != nullptr ? collection->getcDefinition() : nullptr;
    record(HostCall{"getCollectionMemberItem", context, definition != nullptr ? definition->getID() : 0,
                    definition != nullptr ? definition->name().str() : std::string(), memberName.str()});
    maybeThrow("getCollectionMemberItem");
    if (takeNull("getCollectionMemberItem")) return nullptr;
    CDDMemberSet* members = collection != nullptr ? collection->getMemberSet() : nullptr;
    CDDMember* member = members != nullptr ? members->getItem(memberName) : nullptr;
    const CDDDefinition* target = member != nullptr ? member->getDefinition() : nullptr;
    return target != nullptr ? newObject(target->getID()).release() : nullptr;
}

CDDCommonVariant* RecordingHost::getCurrentValue(int32_t context, const CDDDefinition* variable) {
    const int32_t id = variable != nullptr ? variable->getID() : 0;
    record(HostCall{"getCurrentValue", context, id, variable != nullptr ? variable->name().str() : std::string(), ""});
    maybeThrow("getCurrentValue");
    if (takeNull("getCurrentValue")) return nullptr;
    return new CDDCommonVariant(value(id, context));
}

// ---------------------------------------------------------------------------
// IErrorReport

int32_t RecordingHost::report() {
    record(HostCall{"report", 0, 0, impl_->reports.empty() ? std::string() : impl_->reports.back(), ""});
    maybeThrow("report");
    return 0;
}

// ---------------------------------------------------------------------------
// What the plug-in published

const CDDObject* RecordingHost::object(int32_t id) const {
    auto found = impl_->objects.find(id);
    return found != impl_->objects.end() ? found->second.get() : nullptr;
}

const CDDObject* RecordingHost::object(const std::string& name) const { return object(idOf(name)); }

int32_t RecordingHost::idOf(const std::string& name) const {
    auto found = impl_->idsByName.find(name);
    return found != impl_->idsByName.end() ? found->second : 0;
}

std::string RecordingHost::nameOf(int32_t id) const {
    const CDDObject* published = object(id);
    return published != nullptr ? published->getcDefinition()->name().str() : std::string();
}

const std::vector<int32_t>& RecordingHost::addedIds() const { return impl_->added; }

const TransactionSets* RecordingHost::transactionSets(int32_t commandId) const {
    auto found = impl_->transactions.find(commandId);
    return found != impl_->transactions.end() ? &found->second : nullptr;
}

const std::vector<int32_t>* RecordingHost::dependencySet(int32_t variableId) const {
    auto found = impl_->dependencies.find(variableId);
    return found != impl_->dependencies.end() ? &found->second : nullptr;
}

int32_t RecordingHost::dependencySetCalls() const { return impl_->dependencyCalls; }

std::unique_ptr<CDDObject> RecordingHost::newObject(int32_t id) const {
    const CDDObject* published = object(id);
    return std::unique_ptr<CDDObject>(published != nullptr ? published->clone() : nullptr);
}

// ---------------------------------------------------------------------------
// Current values

void RecordingHost::setValue(int32_t id, const CDDCommonVariant& value) { impl_->values[id] = value; }

void RecordingHost::setValue(int32_t context, int32_t id, const CDDCommonVariant& value) {
    impl_->contextValues[{context, id}] = value;
}

void RecordingHost::storeValue(int32_t context, int32_t id, const CDDCommonVariant& value) {
    auto inContext = impl_->contextValues.find({context, id});
    if (inContext != impl_->contextValues.end()) {
        inContext->second = value;
    } else {
        impl_->values[id] = value;
    }
}

void RecordingHost::clearValues() {
    impl_->values.clear();
    impl_->contextValues.clear();
}

CDDCommonVariant RecordingHost::value(int32_t id, int32_t context) const {
    auto inContext = impl_->contextValues.find({context, id});
    if (inContext != impl_->contextValues.end()) return inContext->second;
    auto anyContext = impl_->values.find(id);
    if (anyContext != impl_->values.end()) return anyContext->second;
    return impl_->zeroOf(id);
}

// ---------------------------------------------------------------------------
// The simulated device and the user's script

void RecordingHost::setDeviceValue(int32_t id, const CDDCommonVariant& value) { impl_->device[id] = value; }

CDDCommonVariant RecordingHost::deviceValue(int32_t id) const {
    auto found = impl_->device.find(id);
    return found != impl_->device.end() ? found->second : impl_->zeroOf(id);
}

void RecordingHost::addAnswer(const std::string& answer) { impl_->answers.push_back(answer); }

const std::vector<std::string>& RecordingHost::dialogue() const { return impl_->dialogue; }

std::string RecordingHost::nextAnswer(bool* had) {
    const bool available = !impl_->answers.empty();
    if (had != nullptr) *had = available;
    if (!available) return std::string();
    std::string answer = impl_->answers.front();
    impl_->answers.pop_front();
    return answer;
}

void RecordingHost::say(const std::string& line) { impl_->dialogue.push_back(line); }

// ---------------------------------------------------------------------------
// Fault injection

void RecordingHost::answerNull(const std::string& op, int32_t count) { impl_->nulls[op] = count; }

void RecordingHost::failCall(const std::string& op, const std::string& name, int32_t count) {
    impl_->failures.push_back(Impl::Failure{op, name, count});
}

void RecordingHost::throwOn(const std::string& op, int32_t count) { impl_->throws[op] = count; }

void RecordingHost::faultAtCall(int32_t n, CallFault fault) {
    impl_->faultCountdown = n > 0 ? n : 0;
    impl_->armedFault = fault;
}

void RecordingHost::clearFaults() {
    impl_->nulls.clear();
    impl_->failures.clear();
    impl_->throws.clear();
    impl_->faultCountdown = 0;
    impl_->nullPending = false;
    impl_->throwPending = false;
}

void RecordingHost::serve(IAttributeCalculation* plugin) { impl_->plugin = plugin; }

bool RecordingHost::takeNull(const std::string& op) {
    if (impl_->nullPending) {
        impl_->nullPending = false;
        return true;
    }
    auto found = impl_->nulls.find(op);
    return found != impl_->nulls.end() && consume(found->second);
}

bool RecordingHost::takeFailure(const std::string& op, const std::string& name) {
    for (Impl::Failure& failure : impl_->failures) {
        if (failure.op != op || (!failure.name.empty() && failure.name != name)) continue;
        if (consume(failure.count)) return true;
    }
    return false;
}

bool RecordingHost::takeThrow(const std::string& op) {
    auto found = impl_->throws.find(op);
    return found != impl_->throws.end() && consume(found->second);
}

void RecordingHost::maybeThrow(const std::string& op) {
    const bool positioned = impl_->throwPending;
    impl_->throwPending = false;
    if (!positioned && !takeThrow(op)) return;
    if (!impl_->calls.empty() && impl_->calls.back().op == op) {
        std::string& detail = impl_->calls.back().detail;
        detail += detail.empty() ? "throws" : ", throws";
    }
    throw std::runtime_error("injected fault in " + op);
}

void RecordingHost::setMethodResult(int32_t result) { impl_->methodResult = result; }
void RecordingHost::setOwnVariable(int32_t id) { impl_->ownVariable = id; }
int32_t RecordingHost::methodResult() const { return impl_->methodResult; }
int32_t RecordingHost::ownVariable() const { return impl_->ownVariable; }

// ---------------------------------------------------------------------------
// The call log

void RecordingHost::record(HostCall call) {
    // A positioned fault belongs to the call at its position only.
    impl_->nullPending = false;
    impl_->throwPending = false;
    if (impl_->faultCountdown > 0 && --impl_->faultCountdown == 0) {
        impl_->nullPending = impl_->armedFault == CallFault::AnswerNull;
        impl_->throwPending = impl_->armedFault == CallFault::Throw;
    }
    impl_->calls.push_back(std::move(call));
}

const std::vector<HostCall>& RecordingHost::calls() const { return impl_->calls; }

std::vector<std::string> RecordingHost::callStrings() const {
    std::vector<std::string> lines;
    lines.reserve(impl_->calls.size());
    for (const HostCall& call : impl_->calls) lines.push_back(call.toString());
    return lines;
}

std::vector<HostCall> RecordingHost::callsOf(const std::string& op) const {
    std::vector<HostCall> selected;
    for (const HostCall& call : impl_->calls) {
        if (call.op == op) selected.push_back(call);
    }
    return selected;
}

void RecordingHost::clearCalls() { impl_->calls.clear(); }

const std::vector<std::string>& RecordingHost::reports() const { return impl_->reports; }

int32_t RecordingHost::liveMethodContexts() const { return impl_->liveContexts; }

void RecordingHost::contextCreated() { ++impl_->liveContexts; }

void RecordingHost::contextGone() { --impl_->liveContexts; }

}  // namespace host
