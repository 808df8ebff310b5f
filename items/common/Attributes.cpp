/*
 * Implements the chained attribute builders: CActionList gathers method definitions,
 * CVariableAttributes fills a variable item's texts, class, type, formats, ranges, enumerators,
 * handling and actions, and CCommandAttributes fills a command's block or slot, its index and one
 * read or write transaction. Each public setter returns *this and does nothing when item_ is null.
 * Setters that work on the type also do nothing while typeInfo() yields none, so type() must come
 * before size, formats, ranges, defaults and enumerators. The composite type helpers run these
 * steps in that order.
 */
#include "items/common/Attributes.h"

#include <memory>

CActionList& CActionList::add(int32_t methodId) {
    // An id with no definition is skipped without error, so the list simply ends up shorter.
    if (const CDDDefinition* method = calc_.definition(methodId)) list_.Add(*method, -1, -1);
    return *this;
}

// ---------------------------------------------------------------------------
// Variables.

CVariableAttributes& CVariableAttributes::emptyLabel() {
    // Same call as label(), but with a null text.
    putEmptyThenLabel(nullptr);
    return *this;
}

CVariableAttributes& CVariableAttributes::label(const char* text) {
    putEmptyThenLabel(text);
    return *this;
}

CVariableAttributes& CVariableAttributes::help(const char* text) {
    putEmptyThenHelp(text);
    return *this;
}

CVariableAttributes& CVariableAttributes::constantUnit(const char* text) {
    if (item_ == nullptr) return *this;
    // Puts an empty unit first and then the text, the same empty-then-text pattern that label()
    // and help() follow.
    item_->putConstantUnit(CStrPP(""));
    item_->putConstantUnit(CStrPP(text));
    return *this;
}

CVariableAttributes& CVariableAttributes::classFlags(std::initializer_list<int32_t> flags) {
    if (item_ == nullptr) return *this;
    // Resetting first means the flags given here replace any earlier class. For example,
    // classFlags({14}) leaves flag 14 alone set.
    calc_.resetVariableClass(item_->getClass());
    for (int32_t flag : flags) item_->getClass()->putClassInfo(flag, true);
    return *this;
}

CVariableAttributes& CVariableAttributes::type(enumDDVariableType code) {
    // Each call sets a fresh CDDType carrying only the code. Size, formats, range number and
    // defaults therefore have to be put after it.
    if (item_ != nullptr) item_->setTypeInfo(new CDDType(code));
    return *this;
}

CVariableAttributes& CVariableAttributes::size(int32_t bytes) {
    if (CDDType* t = typeInfo()) t->putSize(bytes);
    return *this;
}

CVariableAttributes& CVariableAttributes::standardFormats() {
    CDDType* t = typeInfo();
    if (t == nullptr) return *this;
    // %G is the fallback for every type that is neither integer nor unsigned, for example float.
    // unsignedType(2, …) gives %u for both display and edit formats.
    const char* format = "%G";
    if (t->getType() == DD_TYPE_INTEGER) format = "%d";
    if (t->getType() == DD_TYPE_UNSIGNED) format = "%u";
    t->putScalingFactor(1.0);
    t->putDisplayFormat(CStrPP(format));
    t->putEditFormat(CStrPP(format));
    return *this;
}

// The highest range number. The range slots themselves are filled by range() and minimum().
CVariableAttributes& CVariableAttributes::maxRangeNo(int32_t highest) {
    if (CDDType* t = typeInfo()) t->putMaxRangeNo(highest);
    return *this;
}

CVariableAttributes& CVariableAttributes::maxEnumIndex(DDLong highest) {
    if (CDDType* t = typeInfo()) t->putMaxEnumIndex(highest);
    return *this;
}

CVariableAttributes& CVariableAttributes::maxBitEnumIndex(DDLong highest) {
    if (CDDType* t = typeInfo()) t->putMaxBitEnumIndex(highest);
    return *this;
}

// Unlike the integer helpers, no size is put here.
CVariableAttributes& CVariableAttributes::floatType(int32_t highestRange) {
    return type(DD_TYPE_FLOAT).standardFormats().maxRangeNo(highestRange);
}

CVariableAttributes& CVariableAttributes::signedType(int32_t bytes, int32_t highestRange) {
    return type(DD_TYPE_INTEGER).size(bytes).standardFormats().maxRangeNo(highestRange);
}

CVariableAttributes& CVariableAttributes::unsignedType(int32_t bytes, int32_t highestRange) {
    return type(DD_TYPE_UNSIGNED).size(bytes).standardFormats().maxRangeNo(highestRange);
}

// Enumerated and bit-enumerated types get no standard formats; the highest index is declared
// separately from the enumerators added later.
CVariableAttributes& CVariableAttributes::enumType(int32_t bytes, DDLong highestEnumIndex) {
    return type(DD_TYPE_ENUMERATED).size(bytes).maxEnumIndex(highestEnumIndex);
}

CVariableAttributes& CVariableAttributes::bitEnumType(int32_t bytes, DDLong highestBitIndex) {
    return type(DD_TYPE_BIT_ENUMERATED).size(bytes).maxBitEnumIndex(highestBitIndex);
}

// An ASCII type with a size in bytes; no formats, default or range are put.
CVariableAttributes& CVariableAttributes::stringType(int32_t bytes) { return type(DD_TYPE_ASCII).size(bytes); }

CVariableAttributes& CVariableAttributes::defaultValue(int32_t value) { return defaultValue(CDDCommonVariant(value)); }

CVariableAttributes& CVariableAttributes::defaultValue(double value) { return defaultValue(CDDCommonVariant(value)); }

CVariableAttributes& CVariableAttributes::defaultValue(const char* text) { return defaultValue(CDDCommonVariant(text)); }

// All three overloads funnel here, and they are no-ops until type() has run.
CVariableAttributes& CVariableAttributes::defaultValue(const CDDCommonVariant& value) {
    if (CDDType* t = typeInfo()) t->putDefaultValue(value);
    return *this;
}

CVariableAttributes& CVariableAttributes::displayFormat(const char* format) {
    if (CDDType* t = typeInfo()) t->putDisplayFormat(CStrPP(format));
    return *this;
}

CVariableAttributes& CVariableAttributes::editFormat(const char* format) {
    if (CDDType* t = typeInfo()) t->putEditFormat(CStrPP(format));
    return *this;
}

CVariableAttributes& CVariableAttributes::range(int32_t low, int32_t high) {
    return range(CDDCommonVariant(low), CDDCommonVariant(high));
}

CVariableAttributes& CVariableAttributes::range(double low, double high) {
    return range(CDDCommonVariant(low), CDDCommonVariant(high));
}

// Writes range slot 0 only, so these helpers describe at most one range.
CVariableAttributes& CVariableAttributes::range(const CDDCommonVariant& low, const CDDCommonVariant& high) {
    CDDType* t = typeInfo();
    if (t == nullptr) return *this;
    t->putMinValues(0, low);
    t->putMaxValues(0, high);
    return *this;
}

// Puts only the lower bound of slot 0 and leaves the upper bound unset, giving a range bounded
// below and open above.
CVariableAttributes& CVariableAttributes::minimum(int32_t low) {
    if (CDDType* t = typeInfo()) t->putMinValues(0, CDDCommonVariant(low));
    return *this;
}

CVariableAttributes& CVariableAttributes::minimum(double low) {
    if (CDDType* t = typeInfo()) t->putMinValues(0, CDDCommonVariant(low));
    return *this;
}

CVariableAttributes& CVariableAttributes::enumerator(DDLong value, const char* description, const char* help) {
    CDDType* t = typeInfo();
    if (t == nullptr) return *this;
    // Built on the heap and added to the type's enumerator set. The help is stored even when it is
    // the caller's default.
    auto entry = std::make_unique<CDDEnumerator>();
    entry->putValue(value);
    entry->putDescription(CStrPP(description));
    entry->putHelp(CStrPP(help));
    t->getEnumeratorSet()->Add(*entry);
    return *this;
}

CVariableAttributes& CVariableAttributes::bitEnumerator(DDLong mask, const char* description, const char* help) {
    CDDType* t = typeInfo();
    if (t == nullptr) return *this;
    auto entry = std::make_unique<CDDBitEnumerator>(mask);
    entry->putDescription(CStrPP(description));
    entry->putHelp(CStrPP(help));
    // No bit enumerator of this device names a method: it carries the empty definition.
    entry->putMethod(*temps_.add(new CDDDefinition()));
    t->getBitEnumeratorSet()->Add(*entry);
    return *this;
}

CVariableAttributes& CVariableAttributes::dedicatedValue(int32_t value, const char* description, const char* help) {
    CDDType* t = typeInfo();
    if (t == nullptr) return *this;
    // Dedicated values take integers only, wrapped as a CDDCommonVariant.
    auto entry = std::make_unique<CDDDedicatedValue>(CDDCommonVariant(value));
    entry->putDescription(CStrPP(description));
    entry->putHelp(CStrPP(help));
    t->getDedicatedValues()->Add(*entry);
    return *this;
}

// Resetting first makes the last handling call win: readOnly() after readWrite() leaves read
// alone.
CVariableAttributes& CVariableAttributes::readOnly() { return resetHandling().allowRead(); }

CVariableAttributes& CVariableAttributes::readWrite() { return resetHandling().allowRead().allowWrite(); }

CVariableAttributes& CVariableAttributes::resetHandling() {
    if (item_ != nullptr) calc_.resetHandling(item_);
    return *this;
}

CVariableAttributes& CVariableAttributes::allowRead() {
    if (item_ != nullptr) item_->putHandling(DD_HANDLING_READ, true);
    return *this;
}

CVariableAttributes& CVariableAttributes::allowWrite() {
    if (item_ != nullptr) item_->putHandling(DD_HANDLING_WRITE, true);
    return *this;
}

CVariableAttributes& CVariableAttributes::actions(ActionKind kind, std::initializer_list<int32_t> methods) {
    // Turns the id list into a callback that adds each id through CActionList::add, so unknown ids
    // are dropped there.
    return actions(kind, [methods](CActionList& list) {
        for (int32_t method : methods) list.add(method);
    });
}

// Uses item_ without a null check, so callers must have checked item_ themselves.
void CVariableAttributes::setActions(ActionKind kind, CDDDefinitionList* list) {
    switch (kind) {
    case ActionKind::PreEdit:
        item_->setPreEditActions(list);
        break;
    case ActionKind::PostEdit:
        item_->setPostEditActions(list);
        break;
    case ActionKind::PostRead:
        item_->setPostReadActions(list);
        break;
    case ActionKind::PostWrite:
        item_->setPostWriteActions(list);
        break;
    }
}

// ---------------------------------------------------------------------------
// Commands.

CCommandAttributes& CCommandAttributes::block(int32_t blockId, DDLong index) {
    if (item_ == nullptr) return *this;
    // Without a provider, or when the block isn't found, no block is put; the index below is set
    // either way.
    if (IDefinitionProvider* provider = calc_.provider()) {
        CDDBlock* block = provider->getBlock(context_, calc_.definition(blockId));
        if (block != nullptr) item_->putBlock(*temps_.add(block));
    }
    item_->setIndex(new CDDIndex(index));
    return *this;
}

CCommandAttributes& CCommandAttributes::slot(DDLong slotNumber, DDLong index) {
    if (item_ == nullptr) return *this;
    // Slot and index are set as a pair; the slot comes from the number, not from a looked-up
    // definition.
    item_->setSlot(new CDDSlot(slotNumber));
    item_->setIndex(new CDDIndex(index));
    return *this;
}

CCommandAttributes& CCommandAttributes::read(std::initializer_list<CDataItem> reply) {
    // Both initializer-list forms pass the list's array and size to the pointer-and-count path.
    return transaction(DD_OPERATION_READ, reply.begin(), reply.size());
}

CCommandAttributes& CCommandAttributes::write(std::initializer_list<CDataItem> request) {
    return transaction(DD_OPERATION_WRITE, request.begin(), request.size());
}

CCommandAttributes& CCommandAttributes::read(const CDataItem* reply, std::size_t count) {
    return transaction(DD_OPERATION_READ, reply, count);
}

CCommandAttributes& CCommandAttributes::write(const CDataItem* request, std::size_t count) {
    return transaction(DD_OPERATION_WRITE, request, count);
}

CCommandAttributes& CCommandAttributes::transaction(enumDDCommandOperationType operation, const CDataItem* items,
                                                    std::size_t count) {
    // Each call installs a new transaction set holding the single transaction 0. Calling read()
    // and then write() on one command therefore leaves only the write.
    if (item_ == nullptr) return *this;
    item_->putOperation(operation);
    item_->setTransactionSet(new CDDTransactionSet());
    auto transaction = std::make_unique<CDDTransaction>(0);
    // Both lists always exist, and only the one matching the operation is filled. For example,
    // read({a, b}) gives an empty request and a reply of a and b.
    transaction->setRequest(new CDDDataItemList());
    if (operation == DD_OPERATION_WRITE) addItems(transaction->getRequest(), items, count);
    transaction->setReply(new CDDDataItemList());
    if (operation == DD_OPERATION_READ) addItems(transaction->getReply(), items, count);
    item_->getTransactionSet()->Insert(*transaction);
    return *this;
}

void CCommandAttributes::addItems(CDDDataItemList* list, const CDataItem* items, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const CDataItem& item = items[i];
        auto dataItem = std::make_unique<CDDDataItem>();
        dataItem->putKind(item.kind);
        // A reference whose id has no definition is still added, carrying its kind and mask but no
        // definition.
        if (item.kind == DD_DATA_REFERENCE) {
            if (const CDDDefinition* variable = calc_.definition(item.id)) {
                dataItem->getReference()->putDefinition(*variable);
            }
            dataItem->putMask(item.mask);
        } else {
            // Any non-reference item is taken as a constant; its mask is not put.
            dataItem->putConstantValue(CDDCommonVariant(item.constant));
        }
        // Items keep the caller's order, since each is appended after the last one.
        list->Add(*dataItem, -1, -1);
    }
}
