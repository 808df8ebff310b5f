/*
 * Runs a compiled method's statements against the method context that the host creates for the
 * run. The constructor creates and begins the context. Value calls keep each context return in
 * status_, and guarded calls follow their context call with a failure check that can throw the
 * abort signal. finish reads the result and deletes the context. nameOf turns every identifier
 * into its definition's name before it reaches the context. describeMethod sets a method's access,
 * class flag, label and optional help in a chosen order, then its validity and availability.
 */
#include "methods/MethodRun.h"

MethodRun::MethodRun(const MethodFrame& frame)
    : calc_(frame.calc),
      noAbort_(frame.noAbort),
      status_(),
      context_(frame.host != nullptr ? frame.host->createMethodContext(frame.context) : nullptr),
      temps_() {
    // With no host, or no context from the host, begin is never called and execute returns -1; a
    // null method object passes a null definition to begin.
    if (context_ == nullptr) return;
    const CDDDefinition* definition = frame.method != nullptr ? frame.method->getcDefinition() : nullptr;
    context_->begin(frame.context, frame.host, definition, frame.runArgument);
}

// Members are otherwise destroyed in reverse declaration order, temps_ first and context_ after
// it; the reset reverses that. After finish, context_ is already null and this reset does nothing.
MethodRun::~MethodRun() {
    // The context goes before the temporaries and the status variant, also
    // when an exception other than the abort signal leaves the statements.
    context_.reset();
}

// Reached only from execute's catch, so every thrown abort signal ends in onAbort(-2), including
// after abortRun's abort(0).
void MethodRun::aborted() { context_->onAbort(-2); }

int32_t MethodRun::finish() {
    // The result is read before the context is deleted, and the reset leaves the destructor
    // nothing to delete.
    const int32_t result = context_->getResult();
    context_.reset();
    return result;
}

// An id with no definition yields an empty CStrPP, which is still passed to the context as the
// name.
CStrPP MethodRun::nameOf(int32_t id) const {
    const CDDDefinition* definition = calc_.definition(id);
    return definition != nullptr ? definition->getName() : CStrPP();
}

void MethodRun::abortRun() {
    // Both abort(0) and, through execute's catch, onAbort(-2) reach the context on this path.
    context_->abort(0);
    throw CMethodAbort;
}

void MethodRun::check() {
    // With noAbort set, a failure is ignored and the statements go on with whatever status_ the
    // call left.
    if (context_->lastCallFailed() && !noAbort_) abortRun();
}

void MethodRun::checkConfirmed() {
    if (context_->lastCallFailed()) abortRun();
}

// ---------------------------------------------------------------------------
// Values.

int32_t MethodRun::getInt(int32_t variable) {
    // status_ keeps this variant until the next value call overwrites it; getInt converts it for
    // the caller.
    status_ = CDDCommonVariant(context_->getIntValue(nameOf(variable)));
    return status_.getInt();
}

float MethodRun::getFloat(int32_t variable) {
    status_ = CDDCommonVariant(context_->getFloatValue(nameOf(variable)));
    return static_cast<float>(status_.getDouble());
}

int32_t MethodRun::getOwnInt() {
    status_ = CDDCommonVariant(context_->getOwnIntValue());
    return status_.getInt();
}

void MethodRun::getOwnString(char* buffer, int32_t size) {
    // The buffer must hold size + 1 bytes. The terminator at buffer[size] is written before and
    // again after the call, so it holds even if the context fills all size bytes; for example,
    // size 20 zeroes buffer[20]. The final getInt result is discarded.
    buffer[size] = '\0';
    status_ = CDDCommonVariant(context_->getOwnStringValue(buffer, size));
    buffer[size] = '\0';
    status_.getInt();
}

void MethodRun::putInt(int32_t variable, int32_t value) {
    status_ = CDDCommonVariant(context_->putIntValue(nameOf(variable), value));
    // The converted value is discarded; status_ keeps the context's return.
    status_.getBool();
}

void MethodRun::putFloat(int32_t variable, float value) {
    status_ = CDDCommonVariant(context_->putFloatValue(nameOf(variable), value));
    status_.getBool();
}

void MethodRun::putOwnInt(int32_t value) {
    status_ = CDDCommonVariant(context_->putOwnIntValue(value));
    status_.getInt();
}

void MethodRun::runMethod(int32_t method) {
    // No failure check follows, so a failing run request never stops the statements.
    status_ = CDDCommonVariant(context_->runMethod(nameOf(method)));
    status_.getBool();
}

// ---------------------------------------------------------------------------
// Guarded calls.

void MethodRun::sendRead(int32_t command) {
    // The command call's return is not stored, so status_ keeps its earlier value and only
    // lastCallFailed decides.
    context_->sendReadCommand(nameOf(command));
    check();
}

void MethodRun::sendWrite(int32_t command) {
    context_->sendWriteCommand(nameOf(command));
    check();
}

int32_t MethodRun::variableId(int32_t variable) {
    status_ = CDDCommonVariant(context_->getVariableId(nameOf(variable)));
    // The check runs before the value is read, so a failure without noAbort throws and no id is
    // returned.
    check();
    return status_.getInt();
}

int32_t MethodRun::prompt(const CStrPP& text, int32_t* ids) {
    status_ = CDDCommonVariant(context_->displayPrompt(text, ids));
    check();
    return status_.getInt();
}

void MethodRun::timedPrompt(int32_t mode, const CStrPP& text, int32_t* ids) {
    context_->displayTimedPrompt(mode, text, ids);
    check();
}

void MethodRun::dictionaryPrompt(const CStrPP& key, int32_t* ids) {
    context_->displayDictionaryPrompt(key, ids);
    check();
}

void MethodRun::dictionaryMessage(const CStrPP& key, int32_t* ids) {
    context_->displayDictionaryMessage(key, ids);
    check();
}

int32_t MethodRun::requestValue(const CStrPP& text, int32_t* ids, int32_t variable) {
    status_ = CDDCommonVariant(context_->requestVariableValue(text, ids, nameOf(variable)));
    check();
    return status_.getInt();
}

int32_t MethodRun::confirmPrompt(const CStrPP& text, int32_t* ids) {
    // The same displayPrompt as prompt; only the check that follows differs.
    status_ = CDDCommonVariant(context_->displayPrompt(text, ids));
    checkConfirmed();
    return status_.getInt();
}

int32_t MethodRun::confirmRequestValue(const CStrPP& text, int32_t* ids, int32_t variable) {
    status_ = CDDCommonVariant(context_->requestVariableValue(text, ids, nameOf(variable)));
    checkConfirmed();
    return status_.getInt();
}

// ---------------------------------------------------------------------------
// Locals and ending.

void MethodRun::setLocals(std::initializer_list<MethodLocal> locals) {
    // Each value is copied into a new variant owned by temps_ until the run's destructor, and the
    // collection is released to the context. An empty list still hands over an empty collection.
    auto collection = std::make_unique<CVBCollection>();
    for (const MethodLocal& local : locals) {
        CDDCommonVariant* value = temps_.add(new CDDCommonVariant(local.value));
        collection->Add(*value, CStrPP(local.name));
    }
    // The context keeps the collection.
    context_->setLocals(collection.release());
}

void MethodRun::end() { context_->end(); }

void MethodRun::abortWithText(const CStrPP& text) {
    // Unlike abortRun, abort(0) is not called; the context gets the text and then onAbort(-2) from
    // execute.
    context_->abortWithText(text);
    throw CMethodAbort;
}

void MethodRun::endAndAbortProcess() {
    // end comes before abortProcess, and the throw still leads to onAbort(-2) in execute.
    context_->end();
    context_->abortProcess();
    throw CMethodAbort;
}

// ---------------------------------------------------------------------------
// Attribute function.

namespace {

// Holds the attribute function's arguments so that describeMethod's switch can call the setters in
// any order.
class MethodSetters {
public:
    MethodSetters(CAttributeCalculation& calc, CDDMethod& method, enumDDAccessType access, int32_t classFlag,
                  const char* label, const char* help)
        : calc_(calc), method_(method), access_(access), classFlag_(classFlag), label_(label), help_(help) {}

    void access() { method_.putAccess(access_); }
    void classFlags() {
        // The class is reset through calc before the one flag is set true.
        calc_.resetMethodClass(method_.getClass());
        method_.getClass()->putClassInfo(classFlag_, true);
    }
    void label() { method_.putLabel(CStrPP(label_)); }
    void help() {
        // Reached only in the AccessClassLabelHelp order; a null help sets nothing.
        if (help_ != nullptr) method_.putHelp(CStrPP(help_));
    }

private:
    CAttributeCalculation& calc_;
    CDDMethod& method_;
    enumDDAccessType access_;
    int32_t classFlag_;
    const char* label_;
    const char* help_;
};

}  // namespace

CDDObject* describeMethod(CAttributeCalculation& calc, int32_t context, CDDObject* object, SetterOrder order,
                          enumDDAccessType access, int32_t classFlag, const char* label, const char* help) {
    auto* method = dynamic_cast<CDDMethod*>(object);
    // An object that is not a CDDMethod comes back unchanged, with no setter, validity or
    // availability applied.
    if (method == nullptr) return object;
    CTempObjectList temps;
    MethodSetters set(calc, *method, access, classFlag, label, help);
    // clang-format off
    switch (order) {
    case SetterOrder::AccessClassLabel: set.access(); set.classFlags(); set.label(); break;
    case SetterOrder::LabelClassAccess: set.label(); set.classFlags(); set.access(); break;
    case SetterOrder::LabelAccessClass: set.label(); set.access(); set.classFlags(); break;
    case SetterOrder::ClassAccessLabel: set.classFlags(); set.access(); set.label(); break;
    case SetterOrder::AccessLabelClass: set.access(); set.label(); set.classFlags(); break;
    case SetterOrder::AccessClassLabelHelp: set.access(); set.classFlags(); set.label(); set.help(); break;
    case SetterOrder::ClassLabelAccess: set.classFlags(); set.label(); set.access(); break;
    }
    // clang-format on
    method->putValidity(calc.calculateMethodValidity(context, object));
    // Validity is calculated only after the setters of the chosen order have run, and attributes
    // are then marked available.
    method->putAttributesAvailable(true);
    return object;
}
