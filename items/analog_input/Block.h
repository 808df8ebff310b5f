// The analog-input block, written once: every item is a slot of the template,
// and each of the blocks is a record of its own values, read by the slots.
//
// A slot is the item's name without its block number (items/analog_input/slots.inc):
// func1_AI_out_value and func4_AI_out_value are the slot func_AI_out_value,
// whose callback is attr_func_AI_out_value(block, calc, context, object).
// Items that are pure data are rows in slot terms (items/analog_input/Rows.h),
// read by one engine for every block.
#pragma once

#include <cstdint>

#include "catalogue/ItemIds.h"
#include "calc/Functions.h"
#include "calc/AttributeCalculation.h"
#include "items/analog_input/values_header.h"
#include "items/analog_input/values_output.h"
#include "items/analog_input/values_records.h"
#include "items/analog_input/values_views.h"

// The item IDs of one block by slot; 0 where the block lacks the item.
struct CAnalogInputItems {
#define AI_SLOT(prefix, suffix) ItemId prefix##suffix = static_cast<ItemId>(0);
#define AI_STRATEGY_SLOT(prefix, suffix) AI_SLOT(prefix, suffix)
#define AI_ONLINE_BATCH_FSAFE_SLOT(prefix, suffix) AI_SLOT(prefix, suffix)
#define AI_FILLER_SLOT(name) AI_SLOT(name, )
#include "items/analog_input/slots.inc"
#undef AI_FILLER_SLOT
#undef AI_ONLINE_BATCH_FSAFE_SLOT
#undef AI_STRATEGY_SLOT
#undef AI_SLOT
};

// A slot of the template, as the member of CAnalogInputItems that holds each
// block's ID for it.
using AnalogInputSlot = ItemId CAnalogInputItems::*;

// What a block's main tab of the online profile tree lists after the static
// revision.
enum class AnalogInputOnlineMainTab {
    OwnTabs,         // channel, OUT unit and its text, filter time, then the block's online sub-tabs
    WithoutChannel,  // filter time, then the block's online sub-tabs
    OfflineTabs,     // as OwnTabs, but with the sub-tabs of the block's offline main tab
};

// What one analog-input block is: its items and every value in which it
// differs from the other blocks.
struct CAnalogInputBlock {
    using Items = CAnalogInputItems;

    DDLong number;                // the block object's number
    CAnalogInputItems items;
    // The transducer value the block publishes: the channel's only enumerator
    // and its default (high byte the transducer block, low byte the index of
    // the value in it).
    int32_t channelCode;
    const char* outLabel;      // the OUT value, the windows and the main tabs
    const char* channelLabel;  // the channel's enumerator, the collection, value display and display group

    // Header, modes, alarm summaries, batch, filter time and channel.
    CAnalogInputHeaderValues header;

    // Collections and menus.
    CAnalogInputViewsValues views;

    // Limits and hysteresis, OUT value and scales, unit relation, decimal point, fail safe.
    CAnalogInputOutputValues output;

    // Alarm records, simulation, OUT-unit text, reply fillers, commands.
    CAnalogInputRecordsValues records;

    // The online profile tree's main tab.
    AnalogInputOnlineMainTab onlineMainTab;
};

// The blocks built, in block order.
extern const CAnalogInputBlock* const kAnalogInputBlocks[];
extern const int32_t kAnalogInputBlockCount;

// The block whose item `slot` is `id`; null when there is none.
const CAnalogInputBlock* blockOf(AnalogInputSlot slot, int32_t id);

// A slot's hand-written callback: the item's attributes for the given block.
using AnalogInputSlotFunction = CDDObject* (*)(const CAnalogInputBlock& block, CAttributeCalculation& calc,
                                               int32_t context, CDDObject* object);

#define DECLARE_SLOT_ATTRIBUTES(slot)                                                                        \
    CDDObject* attr_##slot(const CAnalogInputBlock& block, CAttributeCalculation& calc, int32_t context,     \
                           CDDObject* object);
