// Interfaces the host supplies to the plug-in. Slots are in the fixed order
// both sides are compiled with.
#pragma once

#include <cstdint>

#include "ddrt/Objects.h"

class IMethodContext;
class IDefinitionProvider;
class IErrorReport;

class IHostContext {
public:
    virtual IMethodContext* createMethodContext(int32_t context) = 0;
    virtual IDefinitionProvider* getDefinitionProvider() = 0;
    virtual IErrorReport* createErrorReport(const CStrPP& message) = 0;

protected:
    ~IHostContext() = default;  // owned by the host
};

class IDefinitionProvider {
public:
    // Build time: the host copies what it keeps; the caller deletes its objects after the call.
    virtual int32_t addObject(CDDObject* object) = 0;
    virtual int32_t setRequestSet(CDDTransactionRef* transaction, CDDDefinitionSet* set) = 0;
    virtual int32_t setReplySet(CDDTransactionRef* transaction, CDDDefinitionSet* set) = 0;
    virtual int32_t setDependencySet(const CDDDefinition* variable, CDDDefinitionSet* set) = 0;
    // Requests: every returned object belongs to the caller.
    virtual CDDBlock* getBlock(int32_t context, const CDDDefinition* block) = 0;
    virtual CDDCollection* getCollection(int32_t context, const CDDDefinition* collection) = 0;
    virtual CDDObject* getCollectionMemberItem(int32_t context, CDDCollection* collection, CStrPP memberName) = 0;
    virtual CDDCommonVariant* getCurrentValue(int32_t context, const CDDDefinition* variable) = 0;

protected:
    ~IDefinitionProvider() = default;  // owned by the host
};

class IErrorReport {
public:
    virtual int32_t report() = 0;

protected:
    ~IErrorReport() = default;  // owned by the host
};
