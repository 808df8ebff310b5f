/*
 * Registers each attribute callback from the physical block's function lists under its ID, then
 * the block's commands.
 */
#include "catalogue/ItemIds.h"
#include "items/physical_block/Functions.h"

void registerPhysicalBlockFunctions(CFunctionTables& tables) {
#define ATTR(name) tables.addAttributes(ID_##name, &attr_##name);
#include "items/physical_block/functions.inc"
#include "items/physical_block/functions_profile.inc"
#undef ATTR
    registerPhysicalBlockCommands(tables);
}
