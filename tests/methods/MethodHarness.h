// A plug-in object attached to the reference host, with its definitions
// built, for running methods and reading back the calls they made.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "calc/AttributeCalculation.h"
#include "host/RecordingHost.h"

// Stands between the plug-in and the reference host, and can make the k-th
// guarded call of a run fail (the reference host logs it as failed).
class StepFailingHost : public IHostContext {
public:
    explicit StepFailingHost(host::RecordingHost& inner) : inner_(inner) {}
    // k counts the guarded calls of the next runs from 1; 0 fails none.
    void failGuardedCall(int32_t k) {
        target_ = k;
        seen_ = 0;
    }
    int32_t guardedCalls() const { return seen_; }

    IMethodContext* createMethodContext(int32_t context) override {
        IMethodContext* inner = inner_.createMethodContext(context);
        return inner != nullptr ? new Context(*this, inner) : nullptr;
    }
    IDefinitionProvider* getDefinitionProvider() override { return inner_.getDefinitionProvider(); }
    IErrorReport* createErrorReport(const CStrPP& message) override { return inner_.createErrorReport(message); }

private:
    void guarded(const char* op) {
        if (++seen_ == target_) inner_.failCall(op, "", 1);
    }

    class Context : public IMethodContext {
    public:
        Context(StepFailingHost& owner, IMethodContext* inner) : owner_(owner), inner_(inner) {}
        void begin(int32_t c, IHostContext* h, const CDDDefinition* m, int32_t a) override {
            inner_->begin(c, h, m, a);
        }
        void setLocals(CVBCollection* locals) override { inner_->setLocals(locals); }
        int32_t getResult() override { return inner_->getResult(); }
        void onAbort(int32_t code) override { inner_->onAbort(code); }
        bool lastCallFailed() override { return inner_->lastCallFailed(); }
        void abortWithText(const CStrPP& text) override { inner_->abortWithText(text); }
        void abort(int32_t code) override { inner_->abort(code); }
        int32_t displayPrompt(const CStrPP& text, int32_t* ids) override {
            owner_.guarded("displayPrompt");
            return inner_->displayPrompt(text, ids);
        }
        bool runMethod(const CStrPP& name) override { return inner_->runMethod(name); }
        void displayTimedPrompt(int32_t mode, const CStrPP& text, int32_t* ids) override {
            owner_.guarded("displayTimedPrompt");
            inner_->displayTimedPrompt(mode, text, ids);
        }
        void displayDictionaryPrompt(const CStrPP& key, int32_t* ids) override {
            owner_.guarded("displayDictionaryPrompt");
            inner_->displayDictionaryPrompt(key, ids);
        }
        bool putFloatValue(const CStrPP& name, float value) override { return inner_->putFloatValue(name, value); }
        float getFloatValue(const CStrPP& name) override { return inner_->getFloatValue(name); }
        int32_t requestVariableValue(const CStrPP& prompt, int32_t* ids, const CStrPP& name) override {
            owner_.guarded("requestVariableValue");
            return inner_->requestVariableValue(prompt, ids, name);
        }
        int32_t getOwnStringValue(char* buffer, int32_t size) override {
            return inner_->getOwnStringValue(buffer, size);
        }
        bool putIntValue(const CStrPP& name, int32_t value) override { return inner_->putIntValue(name, value); }
        int32_t getOwnIntValue() override { return inner_->getOwnIntValue(); }
        int32_t putOwnIntValue(int32_t value) override { return inner_->putOwnIntValue(value); }
        int32_t getIntValue(const CStrPP& name) override { return inner_->getIntValue(name); }
        void abortProcess() override { inner_->abortProcess(); }
        void displayDictionaryMessage(const CStrPP& key, int32_t* ids) override {
            owner_.guarded("displayDictionaryMessage");
            inner_->displayDictionaryMessage(key, ids);
        }
        void end() override { inner_->end(); }
        int32_t getVariableId(const CStrPP& name) override {
            owner_.guarded("getVariableId");
            return inner_->getVariableId(name);
        }
        void sendReadCommand(const CStrPP& name) override {
            owner_.guarded("sendReadCommand");
            inner_->sendReadCommand(name);
        }
        void sendWriteCommand(const CStrPP& name) override {
            owner_.guarded("sendWriteCommand");
            inner_->sendWriteCommand(name);
        }

    private:
        StepFailingHost& owner_;
        std::unique_ptr<IMethodContext> inner_;
    };

    host::RecordingHost& inner_;
    int32_t target_ = 0;
    int32_t seen_ = 0;
};

struct MethodSession {
    host::RecordingHost host;
    StepFailingHost steps{host};
    CAttributeCalculation calc;

    MethodSession() {
        calc.attach(&steps);
        calc.buildDefinitions();
        host.clearCalls();
    }
    ~MethodSession() { calc.detach(); }

    // The guarded call that fails in the next runs (from 1; 0 none).
    int32_t failAt = 0;
    MethodSession(const MethodSession&) = delete;
    MethodSession& operator=(const MethodSession&) = delete;

    // Runs method `id` on a fresh copy of its object, with a clean call log.
    int32_t run(int32_t id, bool noAbort = false, int32_t argument = 0, int32_t context = 0) {
        std::unique_ptr<CDDObject> method = host.newObject(id);
        host.clearCalls();
        steps.failGuardedCall(failAt);
        return calc.executeMethod(context, method.get(), argument, noAbort);
    }

    // The attribute function of item `id` on a fresh copy of its object.
    std::unique_ptr<CDDObject> attributes(int32_t id, int32_t context = 0) {
        std::unique_ptr<CDDObject> object = host.newObject(id);
        calc.calculateAttributes5(context, object.get());
        return object;
    }

    // The whole log of the last run.
    std::vector<std::string> calls() const { return host.callStrings(); }

    // The body's own calls: after `begin`, before `getResult`.
    std::vector<std::string> statements() const {
        std::vector<std::string> all = host.callStrings();
        std::vector<std::string> body;
        bool begun = false;
        for (const std::string& call : all) {
            if (call.rfind("getResult(", 0) == 0) break;
            if (begun) body.push_back(call);
            if (call.rfind("begin(", 0) == 0) begun = true;
        }
        return body;
    }

    void set(int32_t id, const CDDCommonVariant& value) { host.setValue(id, value); }
    // A variable the device and the host agree on (a read command brings the device's value).
    void setBoth(int32_t id, const CDDCommonVariant& value) {
        host.setValue(id, value);
        host.setDeviceValue(id, value);
    }
};

// Expected log lines.
inline std::string call(const std::string& op, const std::string& name = "", const std::string& detail = "") {
    std::string parts = name;
    if (!detail.empty()) parts += (parts.empty() ? "" : ", ") + detail;
    return op + "(" + parts + ")";
}
inline std::string getInt(const std::string& name, int64_t value) {
    return call("getIntValue", name, std::to_string(value));
}
inline std::string putInt(const std::string& name, int64_t value) {
    return call("putIntValue", name, std::to_string(value));
}
inline std::string checked(bool failed = false) { return call("lastCallFailed", "", failed ? "true" : "false"); }
inline std::string sendWrite(const std::string& command, bool failed = false) {
    return call("sendWriteCommand", command, failed ? "failed" : "");
}
inline std::string sendRead(const std::string& command, bool failed = false) {
    return call("sendReadCommand", command, failed ? "failed" : "");
}
inline std::string end() { return "end()"; }

using Trace = std::vector<std::string>;

// The parts, one after the other.
inline Trace concat(std::initializer_list<Trace> parts) {
    Trace all;
    for (const Trace& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The failure check of a guarded call that failed with noAbort 0.
inline Trace abortedHere() { return {checked(true), "abort(0)", "onAbort(-2)"}; }

// Every method of the catalogue, in ID order.
struct MethodItem {
    int32_t id;
    const char* name;
};

inline const std::vector<MethodItem>& allMethods() {
    static const std::vector<MethodItem> methods = {
#define DD_ITEM(id, name)
#define DD_METHOD(id, name) {id, #name},
#include "catalogue/catalogue.def"
#undef DD_ITEM
    };
    return methods;
}

// One run of a method and the body's calls it must make (between begin and getResult).
struct TraceCase {
    const char* what;
    int32_t method;
    std::function<void(MethodSession&)> setup;
    bool noAbort;
    std::vector<std::string> statements;
};

// Runs each case on a fresh session and compares the body's calls.
inline void expectStatements(const std::vector<TraceCase>& cases) {
    for (const TraceCase& c : cases) {
        SCOPED_TRACE(c.what);
        MethodSession s;
        if (c.setup) c.setup(s);
        s.run(c.method, c.noAbort);
        EXPECT_EQ(s.statements(), c.statements);
        EXPECT_EQ(s.host.liveMethodContexts(), 0);
    }
}

// Setting a few variables (host and device alike).
inline std::function<void(MethodSession&)> values(std::vector<std::pair<int32_t, CDDCommonVariant>> list) {
    return [list](MethodSession& s) {
        for (const auto& entry : list) s.setBoth(entry.first, entry.second);
    };
}
