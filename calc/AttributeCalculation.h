// The attribute-calculation object: the host's way into the device description.
#pragma once

#include <cstdint>

#include "calc/Functions.h"
#include "calc/Support.h"
#include "catalogue/ItemIds.h"
#include "dtm/AttributeCalculation.h"
#include "dtm/HostInterfaces.h"
#include "dtm/MethodContext.h"

class CAttributeCalculation : public IAttributeCalculation {
public:
    using AttributeCallback = AttributeFunction;

    // Registers the functions of every item folder of the plug-in; tests may
    // register a small set of their own instead.
    using FunctionRegistration = void (*)(CFunctionTables& tables);
    explicit CAttributeCalculation(FunctionRegistration registration = &registerPluginFunctions);
    ~CAttributeCalculation() override;
    CAttributeCalculation(const CAttributeCalculation&) = delete;
    CAttributeCalculation& operator=(const CAttributeCalculation&) = delete;

    // IAttributeCalculation
    void attach(IHostContext* host) override;
    bool isAvailable() override;
    void detach() override;
    void buildDefinitions() override;
    CDDObject* calculateAttributes5(int32_t context, CDDObject* object) override;
    CDDObject* calculateAttributes6(int32_t context, CDDObject* object) override;
    CDDObject* calculateAttributes7(int32_t context, CDDObject* object) override;
    CDDObject* calculateAttributes8(int32_t context, CDDObject* object) override;
    CDDObject* calculateAttributes9(int32_t context, CDDObject* object) override;
    CDDObject* calculateAttributes10(int32_t context, CDDObject* object) override;
    CDDObject* calculateAttributes11(int32_t context, CDDObject* object) override;
    CDDObject* calculateAttributes12(int32_t context, CDDObject* object) override;
    CDDObject* calculateAttributes13(int32_t context, CDDObject* object) override;
    bool calculateMenuValidity(int32_t context, CDDObject* menu) override;
    CDDObject* calculateAttributes15(int32_t context, CDDObject* object) override;
    bool calculateMethodValidity(int32_t context, CDDObject* method) override;
    int32_t executeMethod(int32_t context, CDDObject* method, int32_t argument, bool noAbort) override;
    CDDObject* calculateAttributes18(int32_t context, CDDObject* object) override;
    CDDObject* calculateAttributes19(int32_t context, CDDObject* object) override;
    CDDObject* calculateAttributes20(int32_t context, CDDObject* object) override;
    CDDObject* calculateAttributes21(int32_t context, CDDObject* object) override;
    CDDObject* calculateAttributes22(int32_t context, CDDObject* object) override;
    bool calculateVariableValidity(int32_t context, CDDObject* variable) override;
    CDDObject* calculateAttributes24(int32_t context, CDDObject* object) override;
    CDDObject* calculateAttributes25(int32_t context, CDDObject* object) override;
    CDDObject* calculateAttributes26(int32_t context, CDDObject* object) override;

    // Read-only views for hosts and tests.
    AttributeCallback callbackAt(int32_t id) const;
    // The table row the callback of item `id` reads, for table-driven items.
    const void* tableRow(int32_t id) const { return functions_.tableRow(id); }
    const CDDDefinition* definitionAt(int32_t id) const;
    IHostContext* host() const { return hostInterface; }

    // Support of the generated code.
    // The current value of variable `id` for this request; the list owns it.
    // Without a host, a provider or a value, an empty variant (which compares
    // false with everything) stands in.
    CDDCommonVariant& valueOf(int32_t context, CTempObjectList& temps, int32_t id);
    void resetVariableClass(CDDVariableClass* variableClass);
    void resetMethodClass(CDDMethodClass* methodClass);
    void resetHandling(CDDVariable* variable);
    // The definition of item `id` (null outside 1..3083 or before the build).
    const CDDDefinition* definition(int32_t id) const { return definitionAt(id); }
    // The host's definition provider, asked anew; null without a host.
    IDefinitionProvider* provider() const;

    // Definition builders.
    void buildVariableLists() {}
    void buildBlocks();
    void buildConnections() {}
    void buildItemArrays() {}
    void buildArrays() {}
    void buildRecords() {}
    void buildVariables();
    void buildCommands();
    void buildMenus();
    void buildMethods();
    void buildCollections();
    void buildRelations();
    void buildResponseCodes() {}
    void buildEditDisplays() {}

    void makeVariable(CStrPP name, int32_t id, enumDDVariableType type, uint32_t classMask);
    void makeCommand(CStrPP name, int32_t id);
    void makeMenu(CStrPP name, int32_t id);
    void makeMethod(CStrPP name, int32_t id);
    void makeUnit(CStrPP name, int32_t id);
    void makeCollection(CStrPP name, int32_t id);
    void makeBlock(CStrPP name, int32_t id);
    void makeEditDisplay(CStrPP name, int32_t id);
    void makeRefresh(CStrPP name, int32_t id);
    void makeWriteAsOne(CStrPP name, int32_t id);
    void makeArray(CStrPP name, int32_t id);
    void makeItemArray(CStrPP name, int32_t id);
    void makeConnection(CStrPP name, int32_t id);
    void makeRecord(CStrPP name, int32_t id);
    void makeVariableList(CStrPP name, int32_t id);
    void makeResponseCodes(CStrPP name, int32_t id);

    // Command transaction sets and variable dependency sets (catalogue/).
    void buildTransactions();
    void buildTransactions2();
    void buildTransactions3();
    void buildTransactions4();
    void buildTransactions5();
    void buildTransactions6();
    void buildTransactions7();
    void buildTransactions8();
    void buildTransactions9();
    void buildTransactions10();
    void buildTransactions11();
    void buildVariableDependencies();
    void buildVariableDependencies2();
    // One command's request and reply sets, as item IDs of variables.
    void registerTransaction(int32_t command, std::initializer_list<int32_t> request,
                             std::initializer_list<int32_t> reply);

private:
    CDDObject* calculateAttributes(int32_t context, CDDObject* object);
    bool variableValidity(int32_t context, CDDObject* object);
    bool methodValidity(int32_t context, CDDObject* object);
    bool menuValidity(int32_t context, CDDObject* object);
    int32_t methodExecution(int32_t context, CDDObject* method, int32_t argument, bool noAbort);
    // Reports an ID without a function; skipped when no host or report comes.
    void reportError(const CStrPP& message);
    void reportIllegalObject(CDDObject* object, const char* text);
    void registerCallbacks();
    void onAttached() {}
    template <typename Object>
    void handOver(Object& object);

    IHostContext* hostInterface = nullptr;
    CFunctionTables functions_;
    AttributeCallback callbackTable[kTableSize];
    CDDDefinition* definitionTable[kTableSize];
    bool definitionsBuilt_ = false;
};
