/*
 * Turns a row shared by all blocks, plus one block, into the library calls that build a command,
 * menu, collection or unit item. rowOf looks up the row registered for the requested item's ID.
 * analogInputBlockOf then scans the blocks for the one whose item in the row's slot holds that ID.
 * Each member pointer in the row is read through that block to get the block's own IDs. When
 * either lookup fails, the object goes back to the caller unchanged. The vectors built here stay
 * alive until the builder's done() returns.
 */
#include "items/analog_input/Rows.h"

#include <vector>

namespace {

// Gives 0 for a null object or a null definition, and no block's item can match 0.
int32_t idOf(const CDDObject* object) {
    const CDDDefinition* definition = object != nullptr ? object->getcDefinition() : nullptr;
    return definition != nullptr ? definition->getID() : 0;
}

// The row registered for the object's item and the block it belongs to;
// both null when there is none.
template <typename Row>
struct CRowOfBlock {
    const Row* row = nullptr;
    const CAnalogInputBlock* block = nullptr;
};

template <typename Row>
CRowOfBlock<Row> rowOf(const CAttributeCalculation& calc, const CDDObject* object) {
    const int32_t id = idOf(object);
    const Row* row = static_cast<const Row*>(calc.tableRow(id));
    if (row == nullptr) return {};
    // One row serves every block, so only the ID picks the block: for the slot func_AI_out_value,
    // the ID of func4_AI_out_value matches only the block that holds it.
    const CAnalogInputBlock* block = analogInputBlockOf(row->id, id);
    if (block == nullptr) return {};
    return {row, block};
}

CMenuEntry entryOf(const CAnalogInputBlock& block, const CSlotMenuEntry& slotEntry) {
    CMenuEntry entry = slotEntry.member != nullptr ? CMenuEntry(block.items.*slotEntry.collection, slotEntry.member)
                                                   : CMenuEntry(block.items.*slotEntry.item);
    entry.qualification = slotEntry.qualification;
    return entry;
}

}  // namespace

const CAnalogInputBlock* analogInputBlockOf(AnalogInputSlot slot, int32_t id) {
    // Blocks that lack an item hold 0 in its slot, so without this check ID 0 would match the
    // first such block.
    if (id <= 0) return nullptr;
    for (int32_t i = 0; i < kAnalogInputBlockCount; ++i) {
        // The first match in block order is returned, so an ID held by two blocks would always
        // resolve to the earlier one.
        if (kAnalogInputBlocks[i]->items.*slot == id) return kAnalogInputBlocks[i];
    }
    return nullptr;
}

CDDObject* attributesOfAnalogInputCommandRow(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    const auto [row, block] = rowOf<CAnalogInputCommandRow>(calc, object);
    if (row == nullptr) return object;
    std::vector<CDataItem> items;
    items.reserve(row->items.size());
    for (const CSlotDataItem& item : row->items) items.emplace_back(block->items.*item.slot, item.mask);
    CCommandAttributes c(calc, context, object);
    c.block(block->items.function_block_, row->index);
    // Any operation other than kRead is sent as a write.
    if (row->operation == kRead) {
        c.read(items.data(), items.size());
    } else {
        c.write(items.data(), items.size());
    }
    return c.done();
}

CDDObject* attributesOfAnalogInputMenuRow(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    const auto [row, block] = rowOf<CAnalogInputMenuRow>(calc, object);
    if (row == nullptr) return object;
    CMenuAttributes m(calc, context, object);
    // accessStep places the single access call first, after the label, or last. Together with the
    // other calls, this reaches CMenuAttributes in the order the row lays down.
    if (row->accessStep == AccessStep::First) m.access(row->access);
    // A null text from the row's label leads to emptyLabel, so the menu still receives a label
    // call.
    if (const char* label = row->label.of(*block)) {
        m.label(label);
    } else {
        m.emptyLabel();
    }
    if (row->accessStep == AccessStep::AfterLabel) m.access(row->access);
    if (row->help != nullptr) m.help(row->help);
    m.items();
    for (const CSlotMenuEntry& entry : row->items) m.item(entryOf(*block, entry));
    if (row->accessStep == AccessStep::Last) m.access(row->access);
    return m.done();
}

CDDObject* attributesOfAnalogInputCollectionRow(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    const auto [row, block] = rowOf<CAnalogInputCollectionRow>(calc, object);
    if (row == nullptr) return object;
    CCollectionAttributes c(calc, context, object);
    c.begin();
    for (const CSlotCollectionMember& member : row->members) {
        c.member(member.name, block->items.*member.item, member.description.of(*block));
    }
    return c.done();
}

CDDObject* attributesOfAnalogInputUnitRow(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    const auto [row, block] = rowOf<CAnalogInputUnitRow>(calc, object);
    if (row == nullptr) return object;
    std::vector<ItemId> reread;
    reread.reserve(row->reread.size());
    for (AnalogInputSlot variable : row->reread) reread.push_back(block->items.*variable);
    return CUnitAttributes(calc, context, object)
        .unit(block->items.*row->unit)
        .reread(reread.data(), reread.size())
        .done();
}
