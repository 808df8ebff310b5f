/*
 * Expands functions.inc with each ATTR entry adding its attr_ callback under ID_name and each ROWS
 * entry registering its rows.
 */
#include "catalogue/ItemIds.h"
#include "items/transducer_block_2/Functions.h"

void registerTransducerBlock2Functions(CFunctionTables& tables) {
#define ATTR(name) tables.addAttributes(ID_##name, &attr_##name);
#define ROWS(name) register##name##Rows(tables);
#include "items/transducer_block_2/functions.inc"
#undef ROWS
#undef ATTR
}
