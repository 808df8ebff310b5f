/*
 * Registers transducer block 1's callbacks by expanding its function lists with ATTR and ROWS
 * redefined: each attribute is added under its item ID.
 */
#include "catalogue/ItemIds.h"
#include "items/transducer_block_1/Functions.h"

void registerTransducerBlock1Functions(CFunctionTables& tables) {
#define ATTR(name) tables.addAttributes(ID_##name, &attr_##name);
// Each ROWS entry calls its table's registration function.
#define ROWS(name) register##name##Rows(tables);
#include "items/transducer_block_1/functions_a.inc"
#include "items/transducer_block_1/functions_b.inc"
#include "items/transducer_block_1/functions_c.inc"
#include "items/transducer_block_1/functions_d.inc"
#include "items/transducer_block_1/functions_e.inc"
#include "items/transducer_block_1/functions_f.inc"
#include "items/transducer_block_1/functions_g.inc"
#undef ROWS
#undef ATTR
}
