/*
 * Registers the slot callbacks and row tables of every totalizer in kTotalizerBlocks, with the
 * block as each entry's data; slotEntry later gets that block back through the item's definition
 * ID and passes it to the slot's callback.
 */
#include "items/totalizer/Functions.h"

#include "calc/AttributeCalculation.h"

namespace {

// The callback of slot F for the totalizer registered with the object's item.
template <TotalizerSlotFunction F>
CDDObject* slotEntry(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    const CDDDefinition* definition = object != nullptr ? object->getcDefinition() : nullptr;
    const auto* block =
        definition != nullptr ? static_cast<const CTotalizerBlock*>(calc.tableRow(definition->getID())) : nullptr;
    // Without an object, definition or block, the object comes back unchanged.
    return block != nullptr ? F(*block, calc, context, object) : object;
}

}  // namespace

void registerTotalizerFunctions(CFunctionTables& tables) {
    for (int32_t i = 0; i < kTotalizerBlockCount; ++i) {
        const CTotalizerBlock& block = *kTotalizerBlocks[i];
#define SLOT(name) tables.addAttributes(block.items.name, &slotEntry<&attr_##name>, &block);
#define ROWS(name) register##name##Rows(tables, block);
#include "items/totalizer/functions.inc"
#undef ROWS
#undef SLOT
    }
}
