#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "host/RecordingHost.h"

namespace host {

namespace {

std::string text(int32_t value) { return std::to_string(value); }
std::string text(float value) { return numberText(value, true); }
std::string text(bool value) { return value ? "true" : "false"; }
// A local as the log shows it: numbers as the rest of the trace writes them.
std::string text(const CDDCommonVariant& value) {
    return value.getKind() == CDDCommonVariant::Double ? traceValue(value) : value.describe();
}

bool isKind(const RecordingHost& host, int32_t id, enumDDObjectKind kind) {
    const CDDObject* published = host.object(id);
    return published != nullptr && published->objectKind() == kind;
}

}  // namespace

struct MethodContext::Impl {
    RecordingHost& host;
    int32_t context;
    bool lastFailed = false;
    std::unique_ptr<CVBCollection> locals;
    // The latest guarded call that failed, and whether it was cancelled.
    HostCall lastFailure;
    bool lastFailureCancelled = false;
    // Whether the call before this one was lastCallFailed() answering true:
    // an abort right after it is the method giving up on that failure.
    bool failureJustAnswered = false;
    bool abortFollowsFailure = false;

    Impl(RecordingHost& owner, int32_t requestContext) : host(owner), context(requestContext) {}

    // Every call starts here: a throw armed for the operation is logged and raised.
    void enter(HostCall call) {
        abortFollowsFailure = failureJustAnswered;
        failureJustAnswered = false;
        if (!host.takeThrow(call.op)) return;
        call.detail += call.detail.empty() ? "throws" : ", throws";
        host.record(call);
        throw std::runtime_error("injected fault in " + call.op);
    }

    // A guarded call: decides whether it fails (lastCallFailed answers for it).
    bool guard(const HostCall& call, const std::string& otherName = std::string()) {
        enter(call);
        lastFailed = host.takeFailure(call.op, call.name) ||
                     (!otherName.empty() && host.takeFailure(call.op, otherName));
        return !lastFailed;
    }

    // A guarded call that fails: it has no effect beyond the log.
    void failed(HostCall call, const char* how = "failed") {
        lastFailed = true;
        lastFailure = call;
        lastFailureCancelled = std::strcmp(how, "cancelled") == 0;
        call.detail += call.detail.empty() ? how : std::string(", ") + how;
        host.ending().failedCalls.push_back(call.toString());
        host.record(std::move(call));
    }

    // The text with every %{n} replaced by the current value of variable ids[n].
    //
    // How many entries the array has cannot be known: the call passes a bare
    // pointer, and the locals hand over the same array as an address without
    // a length. The host has to trust the method for the entries its text
    // names. It does bound how far a wrong number can make it read: a
    // placeholder numbered kIdentifiers or more is left in the text as
    // written, as is any placeholder when there is no array.
    static constexpr std::size_t kIdentifiers = 16;  // prompts of this device name two

    std::string shown(const std::string& raw, const int32_t* ids) const {
        if (ids == nullptr) return raw;
        std::string out;
        std::size_t i = 0;
        while (i < raw.size()) {
            if (raw.compare(i, 2, "%{") == 0) {
                std::size_t close = raw.find('}', i + 2);
                const std::string digits = close != std::string::npos ? raw.substr(i + 2, close - i - 2) : "";
                const bool number = !digits.empty() && digits.size() < 6 &&
                                    digits.find_first_not_of("0123456789") == std::string::npos;
                const std::size_t entry = number ? std::strtoul(digits.c_str(), nullptr, 10) : kIdentifiers;
                if (entry < kIdentifiers) {
                    const int32_t id = ids[entry];
                    out += host.value(id, context).getString().str();
                    i = close + 1;
                    continue;
                }
            }
            out += raw[i++];
        }
        return out;
    }

    // Shows a prompt or message to the user (guarded; a failed one shows nothing).
    bool show(HostCall call, const int32_t* ids) {
        if (!guard(call)) {
            failed(std::move(call));
            return false;
        }
        host.say(shown(call.name, ids));
        host.record(std::move(call));
        return true;
    }

    int32_t idOf(const CStrPP& name) const { return host.idOf(name.str()); }

    // The run aborts: the first abort call of the run says why. `argument`
    // is what the call carried (a code, a text).
    void aborting(const char* call, const std::string& argument = std::string()) {
        MethodEnding& ending = host.ending();
        if (ending.aborted) return;
        ending.aborted = true;
        if (abortFollowsFailure && std::strcmp(call, "abort") == 0) {
            ending.cause = lastFailureCancelled ? MethodEnding::Cause::Cancelled : MethodEnding::Cause::Failed;
            ending.call = lastFailure.op;
            ending.name = lastFailure.name;
            return;
        }
        ending.cause = MethodEnding::Cause::Method;
        ending.call = call;
        ending.name = argument;
    }

    void write(int32_t id, const CDDCommonVariant& value) { host.storeValue(context, id, value); }
};

MethodContext::MethodContext(RecordingHost& host, int32_t context) : impl_(std::make_unique<Impl>(host, context)) {
    host.contextCreated();
}

MethodContext::~MethodContext() {
    impl_->host.record(HostCall{"deleteMethodContext", 0, 0, "", ""});
    impl_->host.contextGone();
}

const CVBCollection* MethodContext::locals() const { return impl_->locals.get(); }

void MethodContext::begin(int32_t context, IHostContext*, const CDDDefinition* method, int32_t runArgument) {
    HostCall call{"begin", context, method != nullptr ? method->getID() : 0,
                  method != nullptr ? method->name().str() : std::string(), text(runArgument)};
    impl_->enter(call);
    impl_->host.record(std::move(call));
}

void MethodContext::setLocals(CVBCollection* locals) {
    impl_->locals.reset(locals);  // the context owns it from here on, whatever follows
    HostCall call{"setLocals", impl_->context, 0, "", ""};
    if (locals == nullptr) call.detail = "null";
    for (int32_t i = 0; locals != nullptr && i < locals->Count(); ++i) {
        if (i > 0) call.detail += ", ";
        call.detail += locals->keyAt(i).str() + "=" + text(locals->itemAt(i));
    }
    impl_->enter(call);
    impl_->host.record(std::move(call));
}

int32_t MethodContext::getResult() {
    const int32_t result = impl_->host.methodResult();
    HostCall call{"getResult", impl_->context, 0, "", text(result)};
    impl_->enter(call);
    impl_->host.record(std::move(call));
    return result;
}

void MethodContext::onAbort(int32_t code) {
    HostCall call{"onAbort", impl_->context, 0, "", text(code)};
    impl_->enter(call);
    impl_->aborting("onAbort", text(code));
    impl_->host.record(std::move(call));
}

bool MethodContext::lastCallFailed() {
    HostCall call{"lastCallFailed", impl_->context, 0, "", text(impl_->lastFailed)};
    impl_->enter(call);
    impl_->failureJustAnswered = impl_->lastFailed;
    impl_->host.record(std::move(call));
    return impl_->lastFailed;
}

void MethodContext::abortWithText(const CStrPP& message) {
    HostCall call{"abortWithText", impl_->context, 0, message.str(), ""};
    impl_->enter(call);
    impl_->aborting("abortWithText", message.str());
    impl_->host.say(message.str());
    impl_->host.record(std::move(call));
}

void MethodContext::abort(int32_t code) {
    HostCall call{"abort", impl_->context, 0, "", text(code)};
    impl_->enter(call);
    impl_->aborting("abort", text(code));
    impl_->host.record(std::move(call));
}

int32_t MethodContext::displayPrompt(const CStrPP& prompt, int32_t* ids) {
    HostCall call{"displayPrompt", impl_->context, 0, prompt.str(), ""};
    if (!impl_->guard(call)) {
        impl_->failed(std::move(call));
        return 0;
    }
    impl_->host.say(impl_->shown(call.name, ids));
    bool answered = false;
    bool cancelled = false;
    const std::string answer = impl_->host.nextAnswer(&answered, &cancelled);
    // A cancelled prompt fails as a refused call does.
    if (cancelled) {
        impl_->failed(std::move(call), "cancelled");
        return 0;
    }
    impl_->host.record(std::move(call));
    return answered ? static_cast<int32_t>(std::strtol(answer.c_str(), nullptr, 10)) : 0;
}

bool MethodContext::runMethod(const CStrPP& methodName) {
    const int32_t id = impl_->idOf(methodName);
    const bool known = isKind(impl_->host, id, DD_KIND_METHOD);
    HostCall call{"runMethod", impl_->context, id, methodName.str(), known ? "" : "unknown"};
    impl_->enter(call);
    impl_->host.record(std::move(call));
    return known;
}

void MethodContext::displayTimedPrompt(int32_t mode, const CStrPP& prompt, int32_t* ids) {
    impl_->show(HostCall{"displayTimedPrompt", impl_->context, 0, prompt.str(), text(mode)}, ids);
}

void MethodContext::displayDictionaryPrompt(const CStrPP& key, int32_t* ids) {
    impl_->show(HostCall{"displayDictionaryPrompt", impl_->context, 0, key.str(), ""}, ids);
}

bool MethodContext::putFloatValue(const CStrPP& name, float value) {
    const int32_t id = impl_->idOf(name);
    HostCall call{"putFloatValue", impl_->context, id, name.str(), text(value)};
    impl_->enter(call);
    if (id != 0) impl_->write(id, CDDCommonVariant(value));
    impl_->host.record(std::move(call));
    return id != 0;
}

float MethodContext::getFloatValue(const CStrPP& name) {
    const int32_t id = impl_->idOf(name);
    HostCall call{"getFloatValue", impl_->context, id, name.str(), ""};
    impl_->enter(call);
    const float value = static_cast<float>(impl_->host.value(id, impl_->context).getDouble());
    call.detail = text(value);
    impl_->host.record(std::move(call));
    return value;
}

int32_t MethodContext::requestVariableValue(const CStrPP& prompt, int32_t* ids, const CStrPP& name) {
    const int32_t id = impl_->idOf(name);
    HostCall call{"requestVariableValue", impl_->context, id, name.str(), prompt.str()};
    if (!impl_->guard(call, prompt.str()) || !isKind(impl_->host, id, DD_KIND_VARIABLE)) {
        impl_->failed(std::move(call));
        return 0;
    }
    const std::string question = impl_->shown(prompt.str(), ids);
    impl_->host.say(question);
    // An entry is checked against the variable as it stands now: type, size,
    // ranges and enumerators. A refused one is asked again; nothing is written.
    std::unique_ptr<CDDObject> attributes;
    bool refused = false;
    for (;;) {
        bool answered = false;
        bool cancelled = false;
        const std::string answer = impl_->host.nextAnswer(&answered, &cancelled);
        if (cancelled || (!answered && refused)) {
            impl_->failed(std::move(call), "cancelled");
            return 0;
        }
        // Without an answer the user left the value as it was.
        if (!answered) break;
        if (attributes == nullptr) attributes = impl_->host.currentAttributes(impl_->context, id);
        const auto* variable = dynamic_cast<const CDDVariable*>(attributes.get());
        const CDDType* type = variable != nullptr ? variable->typeInfo() : nullptr;
        const enumDDVariableType kind = type != nullptr ? type->getType() : DD_TYPE_INTEGER;
        const int32_t size = type != nullptr ? type->getSize() : 0;
        const std::optional<CDDCommonVariant> value = parseEntry(kind, size, answer);
        std::string reason;
        if (!value) {
            reason = "expected a " + typeDescription(kind, size);
        } else if (type == nullptr || withinLimits(*type, *value, &reason)) {
            impl_->write(id, *value);
            break;
        }
        refused = true;
        call.detail += ", refused '" + answer + "'";
        impl_->host.say("'" + answer + "' refused for " + name.str() + ": " + reason);
        impl_->host.say(question);
    }
    impl_->host.record(std::move(call));
    return 0;
}

int32_t MethodContext::getOwnStringValue(char* buffer, int32_t size) {
    const int32_t own = impl_->host.ownVariable();
    const std::string value = impl_->host.value(own, impl_->context).getString().str();
    HostCall call{"getOwnStringValue", impl_->context, own, impl_->host.nameOf(own), value};
    impl_->enter(call);
    impl_->host.record(std::move(call));
    if (buffer == nullptr || size < 0) return 0;
    // The caller's buffer holds size characters and the terminating zero.
    const std::size_t length = std::min(value.size(), static_cast<std::size_t>(size));
    std::memcpy(buffer, value.data(), length);
    buffer[length] = '\0';
    return static_cast<int32_t>(length);
}

bool MethodContext::putIntValue(const CStrPP& name, int32_t value) {
    const int32_t id = impl_->idOf(name);
    HostCall call{"putIntValue", impl_->context, id, name.str(), text(value)};
    impl_->enter(call);
    if (id != 0) impl_->write(id, CDDCommonVariant(value));
    impl_->host.record(std::move(call));
    return id != 0;
}

int32_t MethodContext::getOwnIntValue() {
    const int32_t own = impl_->host.ownVariable();
    HostCall call{"getOwnIntValue", impl_->context, own, impl_->host.nameOf(own), ""};
    impl_->enter(call);
    const int32_t value = impl_->host.value(own, impl_->context).getInt();
    call.detail = text(value);
    impl_->host.record(std::move(call));
    return value;
}

int32_t MethodContext::putOwnIntValue(int32_t value) {
    const int32_t own = impl_->host.ownVariable();
    HostCall call{"putOwnIntValue", impl_->context, own, impl_->host.nameOf(own), text(value)};
    impl_->enter(call);
    if (own != 0) impl_->write(own, CDDCommonVariant(value));
    impl_->host.record(std::move(call));
    return own != 0 ? 1 : 0;
}

int32_t MethodContext::getIntValue(const CStrPP& name) {
    const int32_t id = impl_->idOf(name);
    HostCall call{"getIntValue", impl_->context, id, name.str(), ""};
    impl_->enter(call);
    const int32_t value = impl_->host.value(id, impl_->context).getInt();
    call.detail = text(value);
    impl_->host.record(std::move(call));
    return value;
}

void MethodContext::abortProcess() {
    HostCall call{"abortProcess", impl_->context, 0, "", ""};
    impl_->enter(call);
    impl_->aborting("abortProcess");
    impl_->host.record(std::move(call));
}

void MethodContext::displayDictionaryMessage(const CStrPP& key, int32_t* ids) {
    impl_->show(HostCall{"displayDictionaryMessage", impl_->context, 0, key.str(), ""}, ids);
}

void MethodContext::end() {
    HostCall call{"end", impl_->context, 0, "", ""};
    impl_->enter(call);
    impl_->host.record(std::move(call));
}

int32_t MethodContext::getVariableId(const CStrPP& name) {
    const int32_t id = impl_->idOf(name);
    HostCall call{"getVariableId", impl_->context, id, name.str(), text(id)};
    if (!impl_->guard(call) || !isKind(impl_->host, id, DD_KIND_VARIABLE)) {
        impl_->failed(std::move(call));
        return 0;
    }
    impl_->host.record(std::move(call));
    return id;
}

void MethodContext::sendReadCommand(const CStrPP& commandName) {
    const int32_t id = impl_->idOf(commandName);
    HostCall call{"sendReadCommand", impl_->context, id, commandName.str(), ""};
    if (!impl_->guard(call) || !isKind(impl_->host, id, DD_KIND_COMMAND)) return impl_->failed(std::move(call));
    // The device answers with its values of the reply's variables.
    if (const TransactionSets* sets = impl_->host.transactionSets(id)) {
        for (int32_t variable : sets->reply) impl_->write(variable, impl_->host.deviceValue(variable));
    }
    impl_->host.record(std::move(call));
}

void MethodContext::sendWriteCommand(const CStrPP& commandName) {
    const int32_t id = impl_->idOf(commandName);
    HostCall call{"sendWriteCommand", impl_->context, id, commandName.str(), ""};
    if (!impl_->guard(call) || !isKind(impl_->host, id, DD_KIND_COMMAND)) return impl_->failed(std::move(call));
    // The device takes the host's values of the request's variables; the log shows each.
    if (const TransactionSets* sets = impl_->host.transactionSets(id)) {
        for (int32_t variable : sets->request) {
            const CDDCommonVariant value = impl_->host.value(variable, impl_->context);
            impl_->host.setDeviceValue(variable, value);
            if (!call.written.empty()) call.written += ", ";
            call.written += impl_->host.nameOf(variable) + "=" + traceValue(value);
        }
    }
    impl_->host.record(std::move(call));
}

}  // namespace host
