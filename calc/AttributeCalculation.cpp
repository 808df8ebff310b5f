/*
 * Serves a host's attribute, validity and method-execution requests by looking up a per-item
 * function by the item ID in the object's definition. The constructor empties both tables and lets
 * a registration function fill functions_; attach stores the host and copies the attribute
 * callbacks into callbackTable, so attribute requests find no callback before the first attach.
 * Every public entry catches all exceptions and gives a neutral answer: the object unchanged,
 * false, or -1. A missing validity or method function is reported to the host, which only happens
 * while a host is attached. The object deletes every non-null definitionTable entry when
 * destroyed.
 */
#include "calc/AttributeCalculation.h"

#include <new>

namespace {

// Prefix of every error report.
constexpr const char* kReportPrefix = ":   0,  0 : ";

// A null object or one without a definition yields -1, which every public entry treats as a
// rejection.
int32_t idOf(CDDObject* object) {
    if (object == nullptr) return -1;
    const CDDDefinition* definition = object->getcDefinition();
    return definition != nullptr ? definition->getID() : -1;
}

}  // namespace

// Both tables have kTableSize slots, one per item plus slot 0. With a null registration,
// functions_ is left as constructed.
CAttributeCalculation::CAttributeCalculation(FunctionRegistration registration) {
    for (int32_t i = 0; i < kTableSize; ++i) {
        callbackTable[i] = nullptr;
        definitionTable[i] = nullptr;
    }
    hostInterface = nullptr;
    if (registration != nullptr) registration(functions_);
}

CAttributeCalculation::~CAttributeCalculation() {
    for (int32_t i = 0; i < kTableSize; ++i) {
        if (definitionTable[i] != nullptr) delete definitionTable[i];
    }
    hostInterface = nullptr;
}

// The host is stored before the callbacks are copied and onAttached runs last, so onAttached
// already sees both the host and a filled callback table.
void CAttributeCalculation::attach(IHostContext* host) {
    hostInterface = host;
    registerCallbacks();
    onAttached();
}

bool CAttributeCalculation::isAvailable() { return true; }

// Only the host is cleared; callbackTable keeps its entries, so attribute requests still dispatch,
// while error reports are dropped and provider() returns null.
void CAttributeCalculation::detach() { hostInterface = nullptr; }

void CAttributeCalculation::registerCallbacks() {
    // Slot 0 is copied too, and a later attach copies every slot again from functions_.
    for (int32_t id = 0; id < kTableSize; ++id) callbackTable[id] = functions_.attributes(id);
}

CAttributeCalculation::AttributeCallback CAttributeCalculation::callbackAt(int32_t id) const {
    // Any ID outside 0 to kTableSize - 1, such as kTableSize itself, gives nullptr instead of
    // reading past the table.
    return id >= 0 && id < kTableSize ? callbackTable[id] : nullptr;
}

const CDDDefinition* CAttributeCalculation::definitionAt(int32_t id) const {
    return id >= 0 && id < kTableSize ? definitionTable[id] : nullptr;
}

IDefinitionProvider* CAttributeCalculation::provider() const {
    return hostInterface != nullptr ? hostInterface->getDefinitionProvider() : nullptr;
}

// ---------------------------------------------------------------------------
// Attribute requests.

CDDObject* CAttributeCalculation::calculateAttributes(int32_t context, CDDObject* object) {
    const int32_t id = idOf(object);
    // Outside the table, or an item whose callback does not exist yet: the object comes back as it was.
    if (id < 0 || id >= kTableSize || callbackTable[id] == nullptr) return object;
    // The callback's returned pointer goes back to the host as it is. An exception from the
    // callback is swallowed and the original pointer is returned.
    try {
        return callbackTable[id](*this, context, object);
    } catch (...) {
        return object;
    }
}

// Every numbered variant forwards to the same dispatch, so the number never changes the result.
CDDObject* CAttributeCalculation::calculateAttributes5(int32_t c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* CAttributeCalculation::calculateAttributes6(int32_t c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* CAttributeCalculation::calculateAttributes7(int32_t c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* CAttributeCalculation::calculateAttributes8(int32_t c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* CAttributeCalculation::calculateAttributes9(int32_t c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* CAttributeCalculation::calculateAttributes10(int32_t c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* CAttributeCalculation::calculateAttributes11(int32_t c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* CAttributeCalculation::calculateAttributes12(int32_t c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* CAttributeCalculation::calculateAttributes13(int32_t c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* CAttributeCalculation::calculateAttributes15(int32_t c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* CAttributeCalculation::calculateAttributes18(int32_t c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* CAttributeCalculation::calculateAttributes19(int32_t c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* CAttributeCalculation::calculateAttributes20(int32_t c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* CAttributeCalculation::calculateAttributes21(int32_t c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* CAttributeCalculation::calculateAttributes22(int32_t c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* CAttributeCalculation::calculateAttributes24(int32_t c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* CAttributeCalculation::calculateAttributes25(int32_t c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* CAttributeCalculation::calculateAttributes26(int32_t c, CDDObject* o) { return calculateAttributes(c, o); }

// ---------------------------------------------------------------------------
// Error reports.

void CAttributeCalculation::reportError(const CStrPP& message) {
    // With no host the message is dropped; report() runs only when the host returns a report
    // object.
    if (hostInterface == nullptr) return;
    IErrorReport* report = hostInterface->createErrorReport(message);
    if (report != nullptr) report->report();
}

void CAttributeCalculation::reportIllegalObject(CDDObject* object, const char* text) {
    // Object and definition are dereferenced unchecked. The public validity entries reject a
    // negative idOf first, so both are non-null when reached from there. The message is the
    // prefix, then the text, then the item's name.
    CStrPP name = object->getcDefinition()->getName();
    CStrPP operationText(text);
    CStrPP prefix(kReportPrefix);
    CStrPP head = addStrings(prefix, operationText);
    CStrPP message = addStrings(head, name);
    reportError(message);
}

// ---------------------------------------------------------------------------
// Validity.

bool CAttributeCalculation::variableValidity(int32_t context, CDDObject* object) {
    // The validity function is looked up by item ID. When none exists, the failure is reported
    // with the object's name and the answer is false.
    if (ValidityFunction function = functions_.variableValidity(idOf(object))) return function(*this, context, object);
    reportIllegalObject(object, "illegal object ID (calculate Variable validity) for object ");
    return false;
}

bool CAttributeCalculation::methodValidity(int32_t context, CDDObject* object) {
    if (ValidityFunction function = functions_.methodValidity(idOf(object))) return function(*this, context, object);
    reportIllegalObject(object, "illegal object ID (calculate Method validity) for object ");
    return false;
}

bool CAttributeCalculation::menuValidity(int32_t context, CDDObject* object) {
    if (ValidityFunction function = functions_.menuValidity(idOf(object))) return function(*this, context, object);
    reportIllegalObject(object, "illegal object ID (calculate Menu validity) for object ");
    return false;
}

bool CAttributeCalculation::calculateVariableValidity(int32_t context, CDDObject* object) {
    // A null or definitionless object gets false without any report, since the report needs the
    // object's name.
    if (idOf(object) < 0) return false;
    try {
        return variableValidity(context, object);
    } catch (...) {
        return false;
    }
}

bool CAttributeCalculation::calculateMethodValidity(int32_t context, CDDObject* object) {
    if (idOf(object) < 0) return false;
    try {
        return methodValidity(context, object);
    } catch (...) {
        return false;
    }
}

bool CAttributeCalculation::calculateMenuValidity(int32_t context, CDDObject* object) {
    if (idOf(object) < 0) return false;
    try {
        return menuValidity(context, object);
    } catch (...) {
        return false;
    }
}

// ---------------------------------------------------------------------------
// Method execution.

int32_t CAttributeCalculation::methodExecution(int32_t context, CDDObject* method, int32_t argument, bool noAbort) {
    if (MethodEntry entry = functions_.method(idOf(method))) return entry(*this, context, method, argument, noAbort);
    // Unlike the validity reports, this message does not name the method.
    reportError(CStrPP(":   0,  0 : illegal method ID (execute)"));
    return -1;
}

int32_t CAttributeCalculation::executeMethod(int32_t context, CDDObject* method, int32_t argument, bool noAbort) {
    // -1 covers three cases: a null or definitionless method, a missing method function, and an
    // exception thrown while the method runs.
    if (idOf(method) < 0) return -1;
    try {
        return methodExecution(context, method, argument, noAbort);
    } catch (...) {
        return -1;
    }
}

// ---------------------------------------------------------------------------
// Support.

CDDCommonVariant& CAttributeCalculation::valueOf(int32_t context, CTempObjectList& temps, int32_t id) {
    CDDCommonVariant* value = nullptr;
    // When detached, when no provider exists, or when the provider returns null, a new empty
    // variant is used instead. Either value is added to temps, and the reference returned is the
    // one temps.add gives back. An out-of-range id passes a null definition to the provider.
    IDefinitionProvider* definitions = provider();
    if (definitions != nullptr) value = definitions->getCurrentValue(context, definitionAt(id));
    if (value == nullptr) value = new CDDCommonVariant();
    return *temps.add(value);
}

namespace {

// The ten class flags a callback clears before it sets its own, in this order.
void clearOwnClassFlags(CDDClassFlags* flags) {
    for (int32_t flag : {2, 15, 14, 9, 10, 11, 16, 13, 18, 12}) flags->putClassInfo(flag, false);
}

}  // namespace

// Variable and method classes clear the same ten flags through the shared helper.
void CAttributeCalculation::resetVariableClass(CDDVariableClass* variableClass) { clearOwnClassFlags(variableClass); }

void CAttributeCalculation::resetMethodClass(CDDMethodClass* methodClass) { clearOwnClassFlags(methodClass); }

void CAttributeCalculation::resetHandling(CDDVariable* variable) {
    // Both handlings are cleared, write first, then read.
    variable->putHandling(DD_HANDLING_WRITE, false);
    variable->putHandling(DD_HANDLING_READ, false);
}
