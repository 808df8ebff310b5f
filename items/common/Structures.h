// The common shape of the callbacks of blocks, menus, collections and unit
// relations.
//
// As for variables and commands, each step makes exactly the library calls of
// that step when it is called, so an item states its own steps in its own
// order, and conditions are plain C++ around the steps over `value(id)`,
// which asks the host anew every time:
//
//   CDDObject* attr_Table_Main(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
//       CMenuAttributes m(calc, context, object);
//       m.access(DD_ACCESS_1).label("Main  |de|Haupt").items();
//       m.item(ID_phys_tag_desc).item(qualified(ID_phys_measid));
//       if (m.value(ID_phys_measid) == 32) m.item(member(ID_stdView, "trans2_flow_direction"));
//       return m.done();
//   }
//
// Most of these items have no condition; they are rows of the tables in
// items/common/Tables.h, read by one engine that uses these same steps.
//
// Null safety: an object of another kind, or a host that answers null, makes
// the affected step do nothing; the object is always returned.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "calc/AttributeCalculation.h"
#include "items/common/ItemAttributes.h"

// --- Blocks ---------------------------------------------------------------

class CBlockAttributes : public CItemAttributes<CDDBlock> {
public:
    using CItemAttributes::CItemAttributes;

    CBlockAttributes& type(enumDDBlockType type);
    CBlockAttributes& number(DDLong number);
    CBlockAttributes& kind(enumDDBlockKind kind);
};

// --- Menus ----------------------------------------------------------------

// Menu-item qualifications.
constexpr enumDDMenuItemQualificationType kQualification1 = 1;
constexpr enumDDMenuItemQualificationType kQualification3 = 3;

// One entry of a menu: an item shown by its own definition, or the member of
// a collection (the item the member names, with the member's description and
// help), either optionally qualified.
struct CMenuEntry {
    constexpr CMenuEntry(ItemId shown) : item(shown) {}
    constexpr CMenuEntry(ItemId ofCollection, const char* memberName)
        : item(static_cast<ItemId>(0)), collection(ofCollection), member(memberName) {}

    ItemId item;
    ItemId collection = static_cast<ItemId>(0);
    const char* member = nullptr;
    enumDDMenuItemQualificationType qualification = 0;  // 0: not qualified
};

constexpr CMenuEntry member(ItemId collection, const char* name) { return CMenuEntry(collection, name); }
constexpr CMenuEntry qualified(CMenuEntry entry, enumDDMenuItemQualificationType code = kQualification1) {
    entry.qualification = code;
    return entry;
}

enum class MenuAction { PreRead, PostRead, PreWrite, PostWrite };

class CMenuAttributes : public CItemAttributes<CDDMenu> {
public:
    using CItemAttributes::CItemAttributes;

    CMenuAttributes& access(enumDDAccessType access);
    CMenuAttributes& emptyLabel();                // "" only
    CMenuAttributes& label(const char* text);     // "" then text
    CMenuAttributes& labelFromValue(int32_t id);  // "" then the current value of `id` as text
    CMenuAttributes& help(const char* text);      // "" then text
    // A new list of the given methods, handed to the matching setter.
    CMenuAttributes& actions(MenuAction kind, std::initializer_list<int32_t> methods);
    // A new, empty item list, handed to the menu before any item is added.
    CMenuAttributes& items();
    // Adds one entry at the end of the item list.
    CMenuAttributes& item(const CMenuEntry& entry);
    CMenuAttributes& items(std::initializer_list<CMenuEntry> entries);

private:
    void addPlain(const CMenuEntry& entry);
    void addMember(const CMenuEntry& entry);
    void add(CDDMenuItem& menuItem, const CMenuEntry& entry);
    CDDCollection* collection(ItemId id);
};

// --- Collections ----------------------------------------------------------

class CCollectionAttributes : public CItemAttributes<CDDCollection> {
public:
    using CItemAttributes::CItemAttributes;

    // The empty label, then a new, empty member set handed to the collection.
    CCollectionAttributes& begin();
    // A member named `name` standing for item `item`, with its description and the empty help.
    CCollectionAttributes& member(const char* name, ItemId item, const char* description);
};

// --- Unit relations -------------------------------------------------------

class CUnitAttributes : public CItemAttributes<CDDUnit> {
public:
    using CItemAttributes::CItemAttributes;

    CUnitAttributes& unit(ItemId unitVariable);
    // A new re-read set handed to the relation, then each variable inserted in order.
    CUnitAttributes& reread(std::initializer_list<ItemId> variables);
    CUnitAttributes& reread(const ItemId* variables, std::size_t count);
};
