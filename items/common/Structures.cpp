/*
 * Writes the attributes of the host's block, menu, collection and unit-relation objects through
 * setters that return the attribute object, so calls chain. A setter acts only when the object is
 * of the item's kind; otherwise it returns unchanged. Referenced items are looked up by ID through
 * calc_.definition, and an ID with no definition is skipped without error. Menus and collections
 * need their list made first, by items() or begin(), before item() or member() can add to it.
 */
#include "items/common/Structures.h"

#include <memory>

// ---------------------------------------------------------------------------
// Blocks.

CBlockAttributes& CBlockAttributes::type(enumDDBlockType type) {
    // Acts only for an object of the block kind; for any other object it does nothing, as number
    // and kind below do.
    if (item_ != nullptr) item_->putType(type);
    return *this;
}

CBlockAttributes& CBlockAttributes::number(DDLong number) {
    if (item_ != nullptr) item_->putNumber(number);
    return *this;
}

CBlockAttributes& CBlockAttributes::kind(enumDDBlockKind kind) {
    if (item_ != nullptr) item_->putBlockKind(kind);
    return *this;
}

// ---------------------------------------------------------------------------
// Menus.

CMenuAttributes& CMenuAttributes::access(enumDDAccessType access) {
    // slot_rows::menu calls this first, after the label or last, as the row's accessStep says.
    if (item_ != nullptr) item_->putAccess(access);
    return *this;
}

CMenuAttributes& CMenuAttributes::emptyLabel() {
    // slot_rows::menu takes this path when the row's label field yields null.
    putEmptyThenLabel(nullptr);
    return *this;
}

CMenuAttributes& CMenuAttributes::label(const char* text) {
    putEmptyThenLabel(text);
    return *this;
}

CMenuAttributes& CMenuAttributes::labelFromValue(int32_t id) {
    // Same order as label(): the empty text first, then the current value of variable id as a
    // string. The value is asked of the host at this call, so it can differ from one callback to
    // the next.
    if (item_ == nullptr) return *this;
    item_->putLabel(CStrPP(""));
    item_->putLabel(value(id).getString());
    return *this;
}

CMenuAttributes& CMenuAttributes::help(const char* text) {
    putEmptyThenHelp(text);
    return *this;
}

CMenuAttributes& CMenuAttributes::actions(MenuAction kind, std::initializer_list<int32_t> methods) {
    if (item_ == nullptr) return *this;
    // A method ID without a definition is dropped, so the list can end up empty and is still set;
    // the other methods keep their given order.
    auto list = std::make_unique<CDDDefinitionList>();
    for (int32_t method : methods) {
        if (const CDDDefinition* definition = calc_.definition(method)) list->Add(*definition, -1, -1);
    }
    switch (kind) {
    case MenuAction::PreRead:
        // release hands the list to the item, so the unique_ptr no longer deletes it.
        item_->setPreReadActions(list.release());
        break;
    case MenuAction::PostRead:
        item_->setPostReadActions(list.release());
        break;
    case MenuAction::PreWrite:
        item_->setPreWriteActions(list.release());
        break;
    case MenuAction::PostWrite:
        item_->setPostWriteActions(list.release());
        break;
    }
    return *this;
}

CMenuAttributes& CMenuAttributes::items() {
    // Must come before item(): without this list, item() and items(entries) add nothing. Calling
    // it again puts a new empty list.
    if (item_ != nullptr) item_->setMenuItems(new CDDMenuItemList());
    return *this;
}

CMenuAttributes& CMenuAttributes::items(std::initializer_list<CMenuEntry> entries) {
    for (const CMenuEntry& entry : entries) item(entry);
    return *this;
}

CMenuAttributes& CMenuAttributes::item(const CMenuEntry& entry) {
    if (item_ == nullptr || item_->getMenuItems() == nullptr) return *this;
    // A member name selects the collection path; otherwise entry.item is shown directly.
    if (entry.member != nullptr) {
        addMember(entry);
    } else {
        addPlain(entry);
    }
    return *this;
}

void CMenuAttributes::addPlain(const CMenuEntry& entry) {
    const CDDDefinition* shown = calc_.definition(entry.item);
    // An ID without a definition leaves the entry out of the menu.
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
    // Made first, so every early return below lets the unique_ptr delete it unused.
    auto menuItem = std::make_unique<CDDMenuItem>();
    CDDCollection* first = collection(entry.collection);
    if (first == nullptr) return;
    temps_.add(first);
    IDefinitionProvider* provider = calc_.provider();
    CDDObject* shown = provider != nullptr ? provider->getCollectionMemberItem(context_, first, CStrPP(entry.member))
                                           : nullptr;
    if (shown == nullptr) return;
    temps_.add(shown);
    const CDDDefinition* definition = shown->getDefinition();
    if (definition == nullptr) return;
    menuItem->putDefinition(*definition);
    std::unique_ptr<CDDCollection> second(collection(entry.collection));
    CDDMemberSet* members = second != nullptr ? second->getMemberSet() : nullptr;
    // If the second copy lacks the member, the item keeps its definition but gets no description
    // or help.
    if (CDDMember* found = members != nullptr ? members->getItem(CStrPP(entry.member)) : nullptr) {
        menuItem->putDescription(found->getDescription());
        menuItem->putHelp(found->getHelp());
    }
    // Deletes the second copy before the item is added, not at the end of the method.
    second.reset();
    add(*menuItem, entry);
}

void CMenuAttributes::add(CDDMenuItem& menuItem, const CMenuEntry& entry) {
    if (entry.qualification != 0) menuItem.putQualification(entry.qualification, true);
    item_->getMenuItems()->Add(menuItem, -1, -1);
}

// ---------------------------------------------------------------------------
// Collections.

CCollectionAttributes& CCollectionAttributes::begin() {
    if (item_ == nullptr) return *this;
    // Puts the empty label first, then a new member set; member() adds nothing until this has run.
    putEmptyThenLabel(nullptr);
    item_->setMemberSet(new CDDMemberSet());
    return *this;
}

CCollectionAttributes& CCollectionAttributes::member(const char* name, ItemId item, const char* description) {
    if (item_ == nullptr || item_->getMemberSet() == nullptr) return *this;
    auto entry = std::make_unique<CDDMember>(CStrPP(name));
    if (const CDDDefinition* definition = calc_.definition(item)) entry->putDefinition(*definition);
    entry->putDescription(CStrPP(description));
    // Each member gets the empty help text; only its description comes from the caller.
    entry->putHelp(CStrPP(""));
    item_->getMemberSet()->Add(*entry);
    return *this;
}

// ---------------------------------------------------------------------------
// Unit relations.

CUnitAttributes& CUnitAttributes::unit(ItemId unitVariable) {
    if (item_ == nullptr) return *this;
    // An ID without a definition leaves the unit as it was.
    if (const CDDDefinition* definition = calc_.definition(unitVariable)) item_->putUnit(*definition);
    return *this;
}

CUnitAttributes& CUnitAttributes::reread(std::initializer_list<ItemId> variables) {
    return reread(variables.begin(), variables.size());
}

CUnitAttributes& CUnitAttributes::reread(const ItemId* variables, std::size_t count) {
    if (item_ == nullptr) return *this;
    // A new set is put even when count is 0, so for an object of the item's kind each call
    // replaces the reread set; IDs without a definition are skipped.
    item_->setReread(new CDDVariableDefinitionSet());
    for (std::size_t i = 0; i < count; ++i) {
        if (const CDDDefinition* definition = calc_.definition(variables[i])) item_->getReread()->Insert(*definition);
    }
    return *this;
}

