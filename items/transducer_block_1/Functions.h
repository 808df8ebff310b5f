// The attribute callbacks of transducer block 1 (channel 1), declared from its
// function lists, and the registration of its tables of rows.
#pragma once

#include "calc/Functions.h"

#define ATTR(name) DECLARE_ATTRIBUTES(name)
#define ROWS(name) void register##name##Rows(CFunctionTables& tables);
#include "items/transducer_block_1/functions.inc"
#undef ROWS
#undef ATTR

void registerTransducerBlock1Functions(CFunctionTables& tables);
