// The attribute callbacks of transducer block 2 (channel 2), declared from its
// function lists, and the registration of its tables of rows.
#pragma once

#include "calc/Functions.h"

#define ATTR(name) DECLARE_ATTRIBUTES(name)
#define ROWS(name) void register##name##Rows(CFunctionTables& tables);
#include "items/transducer_block_2/functions_a.inc"
#include "items/transducer_block_2/functions_b.inc"
#include "items/transducer_block_2/functions_c.inc"
#include "items/transducer_block_2/functions_d.inc"
#include "items/transducer_block_2/functions_e.inc"
#include "items/transducer_block_2/functions_f.inc"
#include "items/transducer_block_2/functions_g.inc"
#undef ROWS
#undef ATTR

void registerTransducerBlock2Functions(CFunctionTables& tables);
