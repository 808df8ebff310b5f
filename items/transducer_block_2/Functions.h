// The attribute callbacks of transducer block 2 (channel 2), declared from its
// function lists, and the registration of its tables of rows.
#pragma once

#include "calc/Functions.h"

#define ATTR(name) DECLARE_ATTRIBUTES(name)
#define ROWS(name) void register##name##Rows(CFunctionTables& tables);
#include "items/transducer_block_2/functions.inc"
#undef ROWS
#undef ATTR

void registerTransducerBlock2Functions(CFunctionTables& tables);
