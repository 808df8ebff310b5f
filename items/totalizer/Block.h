// The totalizer block, written once: every item is a slot of the template,
// and each of the three totalizers is a record of its own values, read by the
// slots.
//
// A slot is the item's name without its block number (items/totalizer/slots.inc):
// func11_TOT_total_value and func13_TOT_total_value are the slot
// func_TOT_total_value, whose callback is
// attr_func_TOT_total_value(block, calc, context, object).
// Items that are pure data are rows in slot terms (items/totalizer/Rows.h),
// read by one engine for every totalizer.
#pragma once

#include <cstdint>

#include "catalogue/ItemIds.h"
#include "calc/Functions.h"
#include "calc/AttributeCalculation.h"
#include "items/totalizer/values_control.h"
#include "items/totalizer/values_header.h"
#include "items/totalizer/values_value.h"
#include "items/totalizer/values_views.h"

// The item IDs of one totalizer by slot.
struct CTotalizerItems {
#define TOT_SLOT(prefix, suffix) ItemId prefix##suffix = static_cast<ItemId>(0);
#include "items/totalizer/slots.inc"
#undef TOT_SLOT
};

// A slot of the template, as the member of CTotalizerItems that holds each
// totalizer's ID for it.
using TotalizerSlot = ItemId CTotalizerItems::*;

// What one totalizer is: its items and every value in which it differs from
// the other two.
struct CTotalizerBlock {
    using Items = CTotalizerItems;

    int32_t totalizer;  // 1, 2 or 3: the number the texts carry
    CTotalizerItems items;
    // "Totalizer N": the member descriptions of the collection funcNN and the
    // labels of most of the block's menus.
    const char* totalizerLabel;
    const char* totalValueLabel;  // the total value's label

    // Block object, header, modes, alarm summaries, batch, collections, unit relation.
    CTotalizerHeaderValues header;

    // Total value and status, unit, channel, overflow counter.
    CTotalizerValueValues value;

    // Totalizer control, hysteresis, limits, alarm records.
    CTotalizerControlValues control;

    // Menus and commands.
    CTotalizerViewsValues views;
};

// The totalizers, in block order.
extern const CTotalizerBlock* const kTotalizerBlocks[];
extern const int32_t kTotalizerBlockCount;

// The totalizer whose item `slot` is `id`; null when there is none.
const CTotalizerBlock* blockOf(TotalizerSlot slot, int32_t id);

// A slot's hand-written callback: the item's attributes for the given totalizer.
using TotalizerSlotFunction = CDDObject* (*)(const CTotalizerBlock& block, CAttributeCalculation& calc,
                                             int32_t context, CDDObject* object);

#define DECLARE_TOTALIZER_SLOT_ATTRIBUTES(slot)                                                              \
    CDDObject* attr_##slot(const CTotalizerBlock& block, CAttributeCalculation& calc, int32_t context,      \
                           CDDObject* object);
