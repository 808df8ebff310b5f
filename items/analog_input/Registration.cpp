#include "items/analog_input/Functions.h"

#include "calc/AttributeCalculation.h"

namespace {

// The callback of slot F for the block registered with the object's item.
template <AnalogInputSlotFunction F>
CDDObject* slotEntry(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    const CDDDefinition* definition = object != nullptr ? object->getcDefinition() : nullptr;
    const auto* block =
        definition != nullptr ? static_cast<const CAnalogInputBlock*>(calc.tableRow(definition->getID())) : nullptr;
    return block != nullptr ? F(*block, calc, context, object) : object;
}

// A block without the slot's item registers nothing for it.
void bind(CFunctionTables& tables, ItemId id, AttributeFunction function, const CAnalogInputBlock& block) {
    if (id != 0) tables.addAttributes(id, function, &block);
}

}  // namespace

void registerAnalogInputFunctions(CFunctionTables& tables) {
    for (int32_t i = 0; i < kAnalogInputBlockCount; ++i) {
        const CAnalogInputBlock& block = *kAnalogInputBlocks[i];
#define SLOT(name) bind(tables, block.items.name, &slotEntry<&attr_##name>, block);
#define ROWS(name) register##name##Rows(tables, block);
#include "items/analog_input/functions.inc"
#undef ROWS
#undef SLOT
    }
}
