// The host's per-run object through which a method body reaches the device
// and the user. Names are item names; an identifier array points to 32-bit
// entries, or is null.
#pragma once

#include <cstdint>

#include "ddrt/Objects.h"

// The host passed to begin is the same kind of object that hands out these contexts through
// createMethodContext.
class IHostContext;

// Calls go through the virtual table the host filled, so the declaration order must match the
// host's exactly; adding or moving a member redirects every later call.
class IMethodContext {
public:
    // Public and virtual, unlike the protected destructors of the host's other interfaces, so this
    // object can be deleted through an IMethodContext pointer.
    virtual ~IMethodContext() = default;
    virtual void begin(int32_t context, IHostContext* host, const CDDDefinition* method, int32_t runArgument) = 0;
    virtual void setLocals(CVBCollection* locals) = 0;  // the context keeps it
    virtual int32_t getResult() = 0;
    virtual void onAbort(int32_t code) = 0;
    virtual bool lastCallFailed() = 0;
    virtual void abortWithText(const CStrPP& text) = 0;
    virtual void abort(int32_t code) = 0;
    virtual int32_t displayPrompt(const CStrPP& text, int32_t* ids) = 0;
    virtual bool runMethod(const CStrPP& methodName) = 0;
    virtual void displayTimedPrompt(int32_t mode, const CStrPP& text, int32_t* ids) = 0;
    virtual void displayDictionaryPrompt(const CStrPP& key, int32_t* ids) = 0;
    virtual bool putFloatValue(const CStrPP& name, float value) = 0;
    virtual float getFloatValue(const CStrPP& name) = 0;
    virtual int32_t requestVariableValue(const CStrPP& prompt, int32_t* ids, const CStrPP& name) = 0;
    virtual int32_t getOwnStringValue(char* buffer, int32_t size) = 0;
    virtual bool putIntValue(const CStrPP& name, int32_t value) = 0;
    virtual int32_t getOwnIntValue() = 0;
    virtual int32_t putOwnIntValue(int32_t value) = 0;
    virtual int32_t getIntValue(const CStrPP& name) = 0;
    virtual void abortProcess() = 0;
    virtual void displayDictionaryMessage(const CStrPP& key, int32_t* ids) = 0;
    virtual void end() = 0;
    virtual int32_t getVariableId(const CStrPP& name) = 0;
    virtual void sendReadCommand(const CStrPP& commandName) = 0;
    virtual void sendWriteCommand(const CStrPP& commandName) = 0;
};
