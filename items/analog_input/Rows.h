// The analog-input items that are pure data, as rows in slot terms: one row
// serves every block, and the engine reads the row with the block whose item
// is being asked for. The engine makes the same library and host calls as the
// rows of items/common/Tables.h.
//
//   using I = CAnalogInputItems;
//   const CAnalogInputCommandRow kCommands[] = {
//       {&I::read_func_AI_pv, kRead, 11, {&I::func_AI_pv_upper_range_value, &I::func_AI_pv_lower_range_value}},
//       {&I::read_func_AI_out, kRead, 10, {&I::func_AI_out_value, {&I::func_AI_out_status_quality, kQualityMask}}},
//   };
//   const CAnalogInputMenuRow kMenus[] = {
//       {&I::Tab_s_func, DD_ACCESS_1, AccessStep::First, kOutLabel, nullptr, {&I::func_AI_st_rev, qualified(&I::func_AI_channel)}},
//   };
//   void registerAnalogInputXRows(CFunctionTables& tables, const CAnalogInputBlock& block) {
//       registerSlotRows(tables, block, kCommands);
//       registerSlotRows(tables, block, kMenus);
//   }
#pragma once

#include <cstddef>
#include <initializer_list>

#include "items/analog_input/Block.h"
#include "items/common/Tables.h"

// A text of an item: a constant, or the text the block holds in a field of
// its record.
struct CBlockText {
    constexpr CBlockText(const char* constant) : text(constant) {}
    constexpr CBlockText(const char* CAnalogInputBlock::*ofBlock) : field(ofBlock) {}
    const char* of(const CAnalogInputBlock& block) const { return field != nullptr ? block.*field : text; }

    const char* text = nullptr;
    const char* CAnalogInputBlock::*field = nullptr;
};

inline constexpr CBlockText kOutLabel{&CAnalogInputBlock::outLabel};
inline constexpr CBlockText kChannelLabel{&CAnalogInputBlock::channelLabel};

// --- Commands -------------------------------------------------------------

// A variable of the block carried by a command, with its mask.
struct CSlotDataItem {
    constexpr CSlotDataItem(AnalogInputSlot variable, DDLong bits = kWholeValue) : slot(variable), mask(bits) {}
    AnalogInputSlot slot;
    DDLong mask;
};

// A command addressed to the block's own block object at a relative index.
struct CAnalogInputCommandRow {
    AnalogInputSlot id;
    enumDDCommandOperationType operation;
    DDLong index;
    std::initializer_list<CSlotDataItem> items;  // the reply of a read, the request of a write
};

// --- Menus ----------------------------------------------------------------

struct CSlotMenuEntry {
    constexpr CSlotMenuEntry(AnalogInputSlot shown) : item(shown) {}
    constexpr CSlotMenuEntry(AnalogInputSlot ofCollection, const char* memberName)
        : collection(ofCollection), member(memberName) {}

    AnalogInputSlot item = nullptr;
    AnalogInputSlot collection = nullptr;
    const char* member = nullptr;
    enumDDMenuItemQualificationType qualification = 0;  // 0: not qualified
};

constexpr CSlotMenuEntry member(AnalogInputSlot collection, const char* name) {
    return CSlotMenuEntry(collection, name);
}
constexpr CSlotMenuEntry qualified(CSlotMenuEntry entry, enumDDMenuItemQualificationType code = kQualification1) {
    entry.qualification = code;
    return entry;
}

struct CAnalogInputMenuRow {
    AnalogInputSlot id;
    enumDDAccessType access;
    AccessStep accessStep;
    CBlockText label;
    const char* help;  // null: no help
    std::initializer_list<CSlotMenuEntry> items;
};

// --- Collections ----------------------------------------------------------

struct CSlotCollectionMember {
    const char* name;
    AnalogInputSlot item;
    CBlockText description;
};

struct CAnalogInputCollectionRow {
    AnalogInputSlot id;
    std::initializer_list<CSlotCollectionMember> members;
};

// --- Unit relations -------------------------------------------------------

struct CAnalogInputUnitRow {
    AnalogInputSlot id;
    AnalogInputSlot unit;
    std::initializer_list<AnalogInputSlot> reread;
};

// --- The engine -----------------------------------------------------------

CDDObject* attributesOfAnalogInputCommandRow(CAttributeCalculation& calc, int32_t context, CDDObject* object);
CDDObject* attributesOfAnalogInputMenuRow(CAttributeCalculation& calc, int32_t context, CDDObject* object);
CDDObject* attributesOfAnalogInputCollectionRow(CAttributeCalculation& calc, int32_t context, CDDObject* object);
CDDObject* attributesOfAnalogInputUnitRow(CAttributeCalculation& calc, int32_t context, CDDObject* object);

inline AttributeFunction engineOf(const CAnalogInputCommandRow&) { return &attributesOfAnalogInputCommandRow; }
inline AttributeFunction engineOf(const CAnalogInputMenuRow&) { return &attributesOfAnalogInputMenuRow; }
inline AttributeFunction engineOf(const CAnalogInputCollectionRow&) { return &attributesOfAnalogInputCollectionRow; }
inline AttributeFunction engineOf(const CAnalogInputUnitRow&) { return &attributesOfAnalogInputUnitRow; }

// Registers the block's item of every row; a row whose item the block lacks
// is left out.
template <typename Row, std::size_t N>
void registerSlotRows(CFunctionTables& tables, const CAnalogInputBlock& block, const Row (&rows)[N]) {
    for (const Row& row : rows) {
        if (block.items.*row.id != 0) tables.addAttributes(block.items.*row.id, engineOf(row), &row);
    }
}
