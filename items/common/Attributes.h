// The common shape of variable and command attribute callbacks.
//
// Each step makes exactly the library calls of that step, at the moment it is
// called, so an item states its own steps in its own order (class or handling
// before the type, the default after the enumerators, and so on). Conditions
// are plain C++ around the steps: every `value(id)` asks the host anew, and
// `&&` / `||` stop at the first comparison that decides.
//
//   CDDObject* attr_phys_hmi_language(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
//       CVariableAttributes v(calc, context, object);
//       v.label("Language  |de|Sprache").help("Language").classFlags({14})
//           .enumType(1, 0).defaultValue(0)
//           .enumerator(0, "English");
//       if (v.value(ID_phys_hmi_language_group) == 1) v.enumerator(1, "Deutsch");
//       return v.readWrite().done();
//   }
//
//   CDDObject* attr_read_phys_measid(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
//       return CCommandAttributes(calc, context, object)
//           .block(ID_physical_block, 43).read({ID_phys_measid}).done();
//   }
//
// (Commands without conditions are rows of a command table: items/common/Tables.h.)
//
// Conditional handling: v.resetHandling(); then v.allowWrite().allowRead() or
// v.allowRead() in each branch. Data items: ID_x (mask 0), {ID_x, kQualityMask},
// {ID_y, kLimitMask}, constantItem(5).
//
// Null safety: an object of another kind, a missing type, a missing definition,
// or a host that answers null make the affected step do nothing; the object is
// always returned.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>

#include "calc/AttributeCalculation.h"
#include "items/common/ItemAttributes.h"

// One enumerator of a fixed list; its help is empty unless given.
struct CEnumeratorRow {
    DDLong value;
    const char* description;
    const char* help = "";
};

// A number an item states as an int variant or as a double variant.
struct CNumberVariant {
    bool isDouble;
    int32_t integer;
    double real;

    static constexpr CNumberVariant ofInt(int32_t value) { return {false, value, 0.0}; }
    static constexpr CNumberVariant ofDouble(double value) { return {true, 0, value}; }
    CDDCommonVariant variant() const { return isDouble ? CDDCommonVariant(real) : CDDCommonVariant(integer); }
};

// Highest range number of a number without range and with one range.
constexpr int32_t kNoRange = -1;
constexpr int32_t kOneRange = 0;

// Data-item masks on a status byte.
constexpr DDLong kWholeValue = 0;
constexpr DDLong kQualityMask = 0xFC;
constexpr DDLong kLimitMask = 0x03;

enum class ActionKind { PreEdit, PostEdit, PostRead, PostWrite };

// The method list of one kind of action, being filled.
class CActionList {
public:
    CActionList(CAttributeCalculation& calc, CDDDefinitionList& list) : calc_(calc), list_(list) {}
    // Adds the method's definition with the list arguments -1, -1.
    CActionList& add(int32_t methodId);

private:
    CAttributeCalculation& calc_;
    CDDDefinitionList& list_;
};

class CVariableAttributes : public CItemAttributes<CDDVariable> {
public:
    using CItemAttributes::CItemAttributes;

    // Texts: the empty text first, then the item's own.
    CVariableAttributes& emptyLabel();                 // "" only
    CVariableAttributes& label(const char* text);      // "" then text
    CVariableAttributes& help(const char* text);       // "" then text
    CVariableAttributes& constantUnit(const char* text);  // "" then text

    // Class: the ten-flag reset, then each flag set in the given order.
    CVariableAttributes& classFlags(std::initializer_list<int32_t> flags);

    // Type steps.
    CVariableAttributes& type(enumDDVariableType code);  // new CDDType via setTypeInfo
    CVariableAttributes& size(int32_t bytes);
    CVariableAttributes& standardFormats();  // scaling 1.0, then "%G" / "%d" / "%u" as display and edit format
    CVariableAttributes& maxRangeNo(int32_t highest);
    CVariableAttributes& maxEnumIndex(DDLong highest);
    CVariableAttributes& maxBitEnumIndex(DDLong highest);
    // The usual runs of type steps.
    CVariableAttributes& floatType(int32_t highestRange);                   // type 0, standard formats, range no.
    CVariableAttributes& signedType(int32_t bytes, int32_t highestRange);    // type 2, size, standard, range no.
    CVariableAttributes& unsignedType(int32_t bytes, int32_t highestRange);  // type 3, size, standard, range no.
    CVariableAttributes& enumType(int32_t bytes, DDLong highestEnumIndex);   // type 4, size, max enum index
    CVariableAttributes& bitEnumType(int32_t bytes, DDLong highestBitIndex); // type 5, size, max bit-enum index
    CVariableAttributes& stringType(int32_t bytes);                          // type 7, size

    // Default value, as an int, a double or a C-string variant.
    CVariableAttributes& defaultValue(int32_t value);
    CVariableAttributes& defaultValue(double value);
    CVariableAttributes& defaultValue(const char* text);
    CVariableAttributes& defaultValue(const CDDCommonVariant& value);

    // The item's own formats, replacing the standard ones.
    CVariableAttributes& displayFormat(const char* format);
    CVariableAttributes& editFormat(const char* format);
    // A display format chosen at run time: the working string starts as
    // `initial`, `choose(CStrPP&)` may assign another text to it
    // (assignFromText), and the result is put once.
    template <typename Choose>
    CVariableAttributes& chosenDisplayFormat(const char* initial, Choose choose) {
        workingFormat_.assignFromText(initial);
        choose(workingFormat_);
        if (CDDType* t = typeInfo()) t->putDisplayFormat(workingFormat_);
        return *this;
    }

    // Limits of range 0, as int or double variants.
    CVariableAttributes& range(int32_t low, int32_t high);
    CVariableAttributes& range(double low, double high);
    CVariableAttributes& range(const CDDCommonVariant& low, const CDDCommonVariant& high);
    // Only the lower limit of range 0.
    CVariableAttributes& minimum(int32_t low);
    CVariableAttributes& minimum(double low);

    // Value lists; each entry is made, added (a copy) and deleted at once.
    CVariableAttributes& enumerator(DDLong value, const char* description, const char* help = "");
    CVariableAttributes& bitEnumerator(DDLong mask, const char* description, const char* help = "");
    // Every row of a fixed list, in list order.
    template <std::size_t N>
    CVariableAttributes& enumerators(const CEnumeratorRow (&rows)[N]) {
        for (const CEnumeratorRow& row : rows) enumerator(row.value, row.description, row.help);
        return *this;
    }
    // The row of a fixed list that has `value`; none, nothing is added.
    template <std::size_t N>
    CVariableAttributes& enumeratorOf(const CEnumeratorRow (&rows)[N], DDLong value) {
        for (const CEnumeratorRow& row : rows) {
            if (row.value == value) return enumerator(row.value, row.description, row.help);
        }
        return *this;
    }
    CVariableAttributes& dedicatedValue(int32_t value, const char* description, const char* help = "");

    // Handling.
    CVariableAttributes& readOnly();   // reset, read
    CVariableAttributes& readWrite();  // reset, read, write
    CVariableAttributes& resetHandling();
    CVariableAttributes& allowRead();
    CVariableAttributes& allowWrite();

    // Actions: a new list of the given methods, handed to the matching setter.
    CVariableAttributes& actions(ActionKind kind, std::initializer_list<int32_t> methods);
    // The list is made first; `fill(CActionList&)` adds what its conditions
    // allow, and the list is handed over even when it stays empty.
    template <typename Fill>
    CVariableAttributes& actions(ActionKind kind, Fill fill) {
        if (item_ == nullptr) return *this;
        auto list = std::make_unique<CDDDefinitionList>();
        CActionList adder(calc_, *list);
        fill(adder);
        setActions(kind, list.release());
        return *this;
    }

    CAttributeCalculation& calc() { return calc_; }
    int32_t context() const { return context_; }
    CTempObjectList& temps() { return temps_; }
    CDDVariable* variable() { return item_; }
    CDDType* typeInfo() { return item_ != nullptr ? item_->getTypeInfo() : nullptr; }

private:
    void setActions(ActionKind kind, CDDDefinitionList* list);

    CStrPP workingFormat_;
};

// One data item of a command's transaction: a variable reference with its
// mask, or an integer constant.
struct CDataItem {
    constexpr CDataItem(ItemId variable, DDLong mask = kWholeValue)
        : kind(DD_DATA_REFERENCE), id(variable), mask(mask) {}
    enumDDDataItemType kind;
    int32_t id = 0;
    DDLong mask = kWholeValue;
    int32_t constant = 0;
};

constexpr CDataItem constantItem(int32_t value) {
    CDataItem item(static_cast<ItemId>(0));
    item.kind = DD_DATA_CONSTANT;
    item.constant = value;
    return item;
}

class CCommandAttributes : public CItemAttributes<CDDCommand> {
public:
    using CItemAttributes::CItemAttributes;

    // Addressing: the block from the host (skipped when it answers null) and the relative index ...
    CCommandAttributes& block(int32_t blockId, DDLong index);
    // ... or a slot and the index within it, with no block.
    CCommandAttributes& slot(DDLong slotNumber, DDLong index);

    // Operation and the one transaction 0: a read fills the reply, a write the request.
    CCommandAttributes& read(std::initializer_list<CDataItem> reply);
    CCommandAttributes& write(std::initializer_list<CDataItem> request);
    // The same, for items held elsewhere.
    CCommandAttributes& read(const CDataItem* reply, std::size_t count);
    CCommandAttributes& write(const CDataItem* request, std::size_t count);

private:
    CCommandAttributes& transaction(enumDDCommandOperationType operation, const CDataItem* items, std::size_t count);
    void addItems(CDDDataItemList* list, const CDataItem* items, std::size_t count);
};
