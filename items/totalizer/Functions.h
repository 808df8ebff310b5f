// The slot callbacks of the totalizer block, declared from its function
// lists, and the registration of its tables of rows.
#pragma once

#include "items/totalizer/Block.h"

#define SLOT(name) DECLARE_TOTALIZER_SLOT_ATTRIBUTES(name)
#define ROWS(name) void register##name##Rows(CFunctionTables& tables, const CTotalizerBlock& block);
#include "items/totalizer/functions.inc"
#undef ROWS
#undef SLOT

void registerTotalizerFunctions(CFunctionTables& tables);
