/*
 * Each engine looks up the constant row registered for the object's item and replays that row as
 * builder steps, in the same order a hand-written callback would use. The kinds are commands,
 * blocks, menus, collections and unit relations. An object with no definition, or an item with no
 * row, is returned untouched and no step runs.
 */
#include "items/common/Tables.h"

namespace {

// The row registered for the object's item; null when there is none.
template <typename Row>
const Row* rowOf(const CAttributeCalculation& calc, const CDDObject* object) {
    // An object with no definition gives a null row, not a lookup. The cast depends on
    // registerRows pairing each row type with its own engine through engineOf.
    const CDDDefinition* definition = object != nullptr ? object->getcDefinition() : nullptr;
    return definition != nullptr ? static_cast<const Row*>(calc.tableRow(definition->getID())) : nullptr;
}

}  // namespace

CDDObject* attributesOfCommandRow(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    const CCommandRow* row = rowOf<CCommandRow>(calc, object);
    if (row == nullptr) return object;
    CCommandAttributes c(calc, context, object);
    // A nonzero block ID selects block addressing. For example, onBlock(ID_transducer_block_2,
    // 152) calls block with index 152, while onSlot(2, 207) leaves block at 0 and calls slot(2,
    // 207).
    if (row->address.block != 0) {
        c.block(row->address.block, row->address.index);
    } else {
        c.slot(row->address.slot, row->address.index);
    }
    // Any operation other than kRead is built as a write.
    if (row->operation == kRead) {
        c.read(row->items);
    } else {
        c.write(row->items);
    }
    return c.done();
}

CDDObject* attributesOfBlockRow(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    const CBlockRow* row = rowOf<CBlockRow>(calc, object);
    if (row == nullptr) return object;
    return CBlockAttributes(calc, context, object).type(row->type).number(row->number).kind(row->kind).done();
}

CDDObject* attributesOfMenuRow(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    const CMenuRow* row = rowOf<CMenuRow>(calc, object);
    if (row == nullptr) return object;
    CMenuAttributes m(calc, context, object);
    // Exactly one of the three access checks matches, so access is set once. Where it is set,
    // before the label, after it or at the end, follows the row.
    if (row->accessStep == AccessStep::First) m.access(row->access);
    if (row->label != nullptr) {
        m.label(row->label);
    } else {
        m.emptyLabel();
    }
    if (row->accessStep == AccessStep::AfterLabel) m.access(row->access);
    if (row->help != nullptr) m.help(row->help);
    // The empty item list is handed to the menu first, and then the row's entries are appended in
    // table order.
    m.items().items(row->items);
    if (row->accessStep == AccessStep::Last) m.access(row->access);
    return m.done();
}

CDDObject* attributesOfCollectionRow(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    const CCollectionRow* row = rowOf<CCollectionRow>(calc, object);
    if (row == nullptr) return object;
    CCollectionAttributes c(calc, context, object);
    // begin must come first so that members go into the new set.
    c.begin();
    for (const CCollectionMember& member : row->members) c.member(member.name, member.item, member.description);
    return c.done();
}

CDDObject* attributesOfUnitRow(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    const CUnitRow* row = rowOf<CUnitRow>(calc, object);
    if (row == nullptr) return object;
    return CUnitAttributes(calc, context, object).unit(row->unit).reread(row->reread).done();
}
