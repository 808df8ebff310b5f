// The slot callbacks of the analog-input block, declared from its function
// lists, and the registration of its tables of rows.
#pragma once

#include "items/analog_input/Block.h"

#define SLOT(name) DECLARE_SLOT_ATTRIBUTES(name)
#define ROWS(name) void register##name##Rows(CFunctionTables& tables, const CAnalogInputBlock& block);
#include "items/analog_input/functions.inc"
#undef ROWS
#undef SLOT

void registerAnalogInputFunctions(CFunctionTables& tables);
