#include "catalogue/ItemIds.h"
#include "items/transducer_block_2/Functions.h"

void registerTransducerBlock2Functions([[maybe_unused]] CFunctionTables& tables) {
#define ATTR(name) tables.addAttributes(ID_##name, &attr_##name);
#define ROWS(name) register##name##Rows(tables);
#include "items/transducer_block_2/functions_a.inc"
#include "items/transducer_block_2/functions_b.inc"
#include "items/transducer_block_2/functions_c.inc"
#include "items/transducer_block_2/functions_d.inc"
#include "items/transducer_block_2/functions_e.inc"
#include "items/transducer_block_2/functions_f.inc"
#include "items/transducer_block_2/functions_g.inc"
#undef ROWS
#undef ATTR
}
