#include "items/common/Structures.h"

#include <memory>

namespace {

CDDObject* markAvailable(CDDObject* object) {
    if (object != nullptr) object->putAttributesAvailable(true);
    return object;
}

}  // namespace

// ---------------------------------------------------------------------------
// Blocks.

CBlockAttributes::CBlockAttributes(CAttributeCalculation& calc, int32_t context, CDDObject* object)
    : calc_(calc), context_(context), object_(object), block_(dynamic_cast<CDDBlock*>(object)) {}

const CDDCommonVariant& CBlockAttributes::value(int32_t id) { return calc_.valueOf(context_, temps_, id); }

CBlockAttributes& CBlockAttributes::type(enumDDBlockType type) {
    if (block_ != nullptr) block_->putType(type);
    return *this;
}

CBlockAttributes& CBlockAttributes::number(DDLong number) {
    if (block_ != nullptr) block_->putNumber(number);
    return *this;
}

CBlockAttributes& CBlockAttributes::kind(enumDDBlockKind kind) {
    if (block_ != nullptr) block_->putBlockKind(kind);
    return *this;
}

CDDObject* CBlockAttributes::done() { return markAvailable(object_); }

// ---------------------------------------------------------------------------
// Menus.

CMenuAttributes::CMenuAttributes(CAttributeCalculation& calc, int32_t context, CDDObject* object)
    : calc_(calc), context_(context), object_(object), menu_(dynamic_cast<CDDMenu*>(object)) {}

const CDDCommonVariant& CMenuAttributes::value(int32_t id) { return calc_.valueOf(context_, temps_, id); }

CMenuAttributes& CMenuAttributes::access(enumDDAccessType access) {
    if (menu_ != nullptr) menu_->putAccess(access);
    return *this;
}

CMenuAttributes& CMenuAttributes::emptyLabel() {
    if (menu_ != nullptr) menu_->putLabel(CStrPP(""));
    return *this;
}

CMenuAttributes& CMenuAttributes::label(const char* text) {
    if (menu_ == nullptr) return *this;
    menu_->putLabel(CStrPP(""));
    menu_->putLabel(CStrPP(text));
    return *this;
}

CMenuAttributes& CMenuAttributes::labelFromValue(int32_t id) {
    if (menu_ == nullptr) return *this;
    menu_->putLabel(CStrPP(""));
    menu_->putLabel(value(id).getString());
    return *this;
}

CMenuAttributes& CMenuAttributes::help(const char* text) {
    if (menu_ == nullptr) return *this;
    menu_->putHelp(CStrPP(""));
    menu_->putHelp(CStrPP(text));
    return *this;
}

CMenuAttributes& CMenuAttributes::actions(MenuAction kind, std::initializer_list<int32_t> methods) {
    if (menu_ == nullptr) return *this;
    auto list = std::make_unique<CDDDefinitionList>();
    for (int32_t method : methods) {
        if (const CDDDefinition* definition = calc_.definition(method)) list->Add(*definition, -1, -1);
    }
    switch (kind) {
    case MenuAction::PreRead:
        menu_->setPreReadActions(list.release());
        break;
    case MenuAction::PostRead:
        menu_->setPostReadActions(list.release());
        break;
    case MenuAction::PreWrite:
        menu_->setPreWriteActions(list.release());
        break;
    case MenuAction::PostWrite:
        menu_->setPostWriteActions(list.release());
        break;
    }
    return *this;
}

CMenuAttributes& CMenuAttributes::items() {
    if (menu_ != nullptr) menu_->setMenuItems(new CDDMenuItemList());
    return *this;
}

CMenuAttributes& CMenuAttributes::items(std::initializer_list<CMenuEntry> entries) {
    for (const CMenuEntry& entry : entries) item(entry);
    return *this;
}

CMenuAttributes& CMenuAttributes::item(const CMenuEntry& entry) {
    if (menu_ == nullptr || menu_->getMenuItems() == nullptr) return *this;
    if (entry.member != nullptr) {
        addMember(entry);
    } else {
        addPlain(entry);
    }
    return *this;
}

void CMenuAttributes::addPlain(const CMenuEntry& entry) {
    const CDDDefinition* shown = calc_.definition(entry.item);
    if (shown == nullptr) return;
    auto menuItem = std::make_unique<CDDMenuItem>(*shown);
    add(*menuItem, entry);
}

CDDCollection* CMenuAttributes::collection(ItemId id) {
    IDefinitionProvider* provider = calc_.provider();
    return provider != nullptr ? provider->getCollection(context_, calc_.definition(id)) : nullptr;
}

// The item shows what the member names, with the member's description and
// help. The collection is asked for twice, as the host expects: once to
// resolve the member's item (kept until the callback returns), once for the
// member's texts (deleted at once). An entry that resolves to no item is left
// out: the host may not hold the collection, or the collection not the member
// (a channel-2 member of a one-channel device, say).
void CMenuAttributes::addMember(const CMenuEntry& entry) {
    auto menuItem = std::make_unique<CDDMenuItem>();
    CDDCollection* first = collection(entry.collection);
    if (first == nullptr) return;
    temps_.add(first);
    IDefinitionProvider* provider = calc_.provider();
    CDDObject* shown = provider != nullptr ? provider->getCollectionMemberItem(context_, first, CStrPP(entry.member))
                                           : nullptr;
    if (shown == nullptr) return;
    temps_.add(shown);
    const CDDDefinition* definition = shown->getcDefinition();
    if (definition == nullptr) return;
    menuItem->putDefinition(*definition);
    std::unique_ptr<CDDCollection> second(collection(entry.collection));
    CDDMemberSet* members = second != nullptr ? second->getMemberSet() : nullptr;
    if (CDDMember* found = members != nullptr ? members->getItem(CStrPP(entry.member)) : nullptr) {
        menuItem->putDescription(found->getDescription());
        menuItem->putHelp(found->getHelp());
    }
    second.reset();
    add(*menuItem, entry);
}

void CMenuAttributes::add(CDDMenuItem& menuItem, const CMenuEntry& entry) {
    if (entry.qualification != 0) menuItem.putQualification(entry.qualification, true);
    menu_->getMenuItems()->Add(menuItem, -1, -1);
}

CDDObject* CMenuAttributes::done() { return markAvailable(object_); }

// ---------------------------------------------------------------------------
// Collections.

CCollectionAttributes::CCollectionAttributes(CAttributeCalculation& calc, int32_t context, CDDObject* object)
    : calc_(calc), context_(context), object_(object), collection_(dynamic_cast<CDDCollection*>(object)) {}

const CDDCommonVariant& CCollectionAttributes::value(int32_t id) { return calc_.valueOf(context_, temps_, id); }

CCollectionAttributes& CCollectionAttributes::begin() {
    if (collection_ == nullptr) return *this;
    collection_->putLabel(CStrPP(""));
    collection_->setMemberSet(new CDDMemberSet());
    return *this;
}

CCollectionAttributes& CCollectionAttributes::member(const char* name, ItemId item, const char* description) {
    if (collection_ == nullptr || collection_->getMemberSet() == nullptr) return *this;
    auto entry = std::make_unique<CDDMember>(CStrPP(name));
    if (const CDDDefinition* definition = calc_.definition(item)) entry->putDefinition(*definition);
    entry->putDescription(CStrPP(description));
    entry->putHelp(CStrPP(""));
    collection_->getMemberSet()->Add(*entry);
    return *this;
}

CDDObject* CCollectionAttributes::done() { return markAvailable(object_); }

// ---------------------------------------------------------------------------
// Unit relations.

CUnitAttributes::CUnitAttributes(CAttributeCalculation& calc, int32_t context, CDDObject* object)
    : calc_(calc), context_(context), object_(object), unit_(dynamic_cast<CDDUnit*>(object)) {}

const CDDCommonVariant& CUnitAttributes::value(int32_t id) { return calc_.valueOf(context_, temps_, id); }

CUnitAttributes& CUnitAttributes::unit(ItemId unitVariable) {
    if (unit_ == nullptr) return *this;
    if (const CDDDefinition* definition = calc_.definition(unitVariable)) unit_->putUnit(*definition);
    return *this;
}

CUnitAttributes& CUnitAttributes::reread(std::initializer_list<ItemId> variables) {
    if (unit_ == nullptr) return *this;
    unit_->setReread(new CDDVariableDefinitionSet());
    for (ItemId variable : variables) {
        if (const CDDDefinition* definition = calc_.definition(variable)) unit_->getReread()->Insert(*definition);
    }
    return *this;
}

CDDObject* CUnitAttributes::done() { return markAvailable(object_); }
