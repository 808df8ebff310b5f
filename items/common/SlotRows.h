// Rows in slot terms, for the blocks written once as a template and
// instantiated by records (the analog-input blocks, the totalizers).
//
// A slot is a member of the template's item struct (Block::Items) that holds
// each instance's item ID. One row serves every instance: the engine finds the
// instance whose item is being asked for and reads the row with its record.
// It makes the same library and host calls as the rows of Tables.h.
//
// A block record type provides:
//   using Items = ...;                    the item IDs by slot, with function_block_
//   const Block* blockOf(ItemId Items::* slot, int32_t id);   the instance whose
//                                         item `slot` is `id`, or null
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "items/common/Tables.h"

template <typename Items>
using SlotOf = ItemId Items::*;

// A text of an item: a constant, or the text the instance holds in a field of
// its record.
template <typename Block>
struct CBlockTextOf {
    constexpr CBlockTextOf(const char* constant) : text(constant) {}
    constexpr CBlockTextOf(const char* Block::*ofBlock) : field(ofBlock) {}
    const char* of(const Block& block) const { return field != nullptr ? block.*field : text; }

    const char* text = nullptr;
    const char* Block::*field = nullptr;
};

// The instance among `blocks` whose item `slot` is `id`; null when there is none.
template <typename Block>
const Block* instanceWithItem(const Block* const* blocks, int32_t count, SlotOf<typename Block::Items> slot,
                              int32_t id) {
    if (id <= 0) return nullptr;
    for (int32_t i = 0; i < count; ++i) {
        if (blocks[i]->items.*slot == id) return blocks[i];
    }
    return nullptr;
}

// --- Commands -------------------------------------------------------------

// A variable of the block carried by a command, with its mask.
template <typename Items>
struct CSlotDataItemOf {
    constexpr CSlotDataItemOf(SlotOf<Items> variable, DDLong bits = kWholeValue) : slot(variable), mask(bits) {}
    SlotOf<Items> slot;
    DDLong mask;
};

// A command addressed to the instance's own block object at a relative index.
template <typename Block>
struct CSlotCommandRowOf {
    SlotOf<typename Block::Items> id;
    enumDDCommandOperationType operation;
    DDLong index;
    std::initializer_list<CSlotDataItemOf<typename Block::Items>> items;  // the reply of a read, the request of a write
};

// --- Menus ----------------------------------------------------------------

template <typename Items>
struct CSlotMenuEntryOf {
    constexpr CSlotMenuEntryOf(SlotOf<Items> shown) : item(shown) {}
    constexpr CSlotMenuEntryOf(SlotOf<Items> ofCollection, const char* memberName)
        : collection(ofCollection), member(memberName) {}

    SlotOf<Items> item = nullptr;
    SlotOf<Items> collection = nullptr;
    const char* member = nullptr;
    enumDDMenuItemQualificationType qualification = 0;  // 0: not qualified
};

template <typename Items>
constexpr CSlotMenuEntryOf<Items> member(SlotOf<Items> collection, const char* name) {
    return CSlotMenuEntryOf<Items>(collection, name);
}
template <typename Items>
constexpr CSlotMenuEntryOf<Items> qualified(CSlotMenuEntryOf<Items> entry,
                                            enumDDMenuItemQualificationType code = kQualification1) {
    entry.qualification = code;
    return entry;
}
template <typename Items>
constexpr CSlotMenuEntryOf<Items> qualified(SlotOf<Items> item,
                                            enumDDMenuItemQualificationType code = kQualification1) {
    return qualified(CSlotMenuEntryOf<Items>(item), code);
}

template <typename Block>
struct CSlotMenuRowOf {
    SlotOf<typename Block::Items> id;
    enumDDAccessType access;
    AccessStep accessStep;
    CBlockTextOf<Block> label;  // null: the empty label only
    const char* help;           // null: no help
    std::initializer_list<CSlotMenuEntryOf<typename Block::Items>> items;
};

// --- Collections ----------------------------------------------------------

template <typename Block>
struct CSlotCollectionMemberOf {
    const char* name;
    SlotOf<typename Block::Items> item;
    CBlockTextOf<Block> description;
};

template <typename Block>
struct CSlotCollectionRowOf {
    SlotOf<typename Block::Items> id;
    std::initializer_list<CSlotCollectionMemberOf<Block>> members;
};

// --- Unit relations -------------------------------------------------------

template <typename Block>
struct CSlotUnitRowOf {
    SlotOf<typename Block::Items> id;
    SlotOf<typename Block::Items> unit;
    std::initializer_list<SlotOf<typename Block::Items>> reread;
};

// --- The engine -----------------------------------------------------------

namespace slot_rows {

// The row registered for the object's item and the instance it belongs to;
// both null when there is none.
template <typename Row, typename Block>
struct CRowOfBlock {
    const Row* row = nullptr;
    const Block* block = nullptr;
};

template <typename Block, typename Row>
CRowOfBlock<Row, Block> rowOf(const CAttributeCalculation& calc, const CDDObject* object) {
    const CDDDefinition* definition = object != nullptr ? object->getcDefinition() : nullptr;
    const int32_t id = definition != nullptr ? definition->getID() : 0;
    const Row* row = static_cast<const Row*>(calc.tableRow(id));
    if (row == nullptr || id <= 0) return {};
    const Block* block = blockOf(row->id, id);
    if (block == nullptr) return {};
    return {row, block};
}

template <typename Block>
CDDObject* command(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    const auto [row, block] = rowOf<Block, CSlotCommandRowOf<Block>>(calc, object);
    if (row == nullptr) return object;
    std::vector<CDataItem> items;
    items.reserve(row->items.size());
    for (const auto& item : row->items) items.emplace_back(block->items.*item.slot, item.mask);
    CCommandAttributes c(calc, context, object);
    c.block(block->items.function_block_, row->index);
    if (row->operation == kRead) {
        c.read(items.data(), items.size());
    } else {
        c.write(items.data(), items.size());
    }
    return c.done();
}

template <typename Block>
CDDObject* menu(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    const auto [row, block] = rowOf<Block, CSlotMenuRowOf<Block>>(calc, object);
    if (row == nullptr) return object;
    CMenuAttributes m(calc, context, object);
    if (row->accessStep == AccessStep::First) m.access(row->access);
    if (const char* label = row->label.of(*block)) {
        m.label(label);
    } else {
        m.emptyLabel();
    }
    if (row->accessStep == AccessStep::AfterLabel) m.access(row->access);
    if (row->help != nullptr) m.help(row->help);
    m.items();
    for (const auto& slotEntry : row->items) {
        CMenuEntry entry = slotEntry.member != nullptr
                               ? CMenuEntry(block->items.*slotEntry.collection, slotEntry.member)
                               : CMenuEntry(block->items.*slotEntry.item);
        entry.qualification = slotEntry.qualification;
        m.item(entry);
    }
    if (row->accessStep == AccessStep::Last) m.access(row->access);
    return m.done();
}

template <typename Block>
CDDObject* collection(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    const auto [row, block] = rowOf<Block, CSlotCollectionRowOf<Block>>(calc, object);
    if (row == nullptr) return object;
    CCollectionAttributes c(calc, context, object);
    c.begin();
    for (const auto& member : row->members) {
        c.member(member.name, block->items.*member.item, member.description.of(*block));
    }
    return c.done();
}

template <typename Block>
CDDObject* unit(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    const auto [row, block] = rowOf<Block, CSlotUnitRowOf<Block>>(calc, object);
    if (row == nullptr) return object;
    std::vector<ItemId> reread;
    reread.reserve(row->reread.size());
    for (const auto variable : row->reread) reread.push_back(block->items.*variable);
    return CUnitAttributes(calc, context, object)
        .unit(block->items.*row->unit)
        .reread(reread.data(), reread.size())
        .done();
}

}  // namespace slot_rows

template <typename Block>
AttributeFunction engineOf(const CSlotCommandRowOf<Block>&) { return &slot_rows::command<Block>; }
template <typename Block>
AttributeFunction engineOf(const CSlotMenuRowOf<Block>&) { return &slot_rows::menu<Block>; }
template <typename Block>
AttributeFunction engineOf(const CSlotCollectionRowOf<Block>&) { return &slot_rows::collection<Block>; }
template <typename Block>
AttributeFunction engineOf(const CSlotUnitRowOf<Block>&) { return &slot_rows::unit<Block>; }

// Registers the instance's item of every row; a row whose item the instance
// lacks is left out.
template <typename Block, typename Row, std::size_t N>
void registerSlotRows(CFunctionTables& tables, const Block& block, const Row (&rows)[N]) {
    for (const Row& row : rows) {
        if (block.items.*row.id != 0) tables.addAttributes(block.items.*row.id, engineOf(row), &row);
    }
}
