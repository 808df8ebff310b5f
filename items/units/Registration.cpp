/*
 * Registers each unit attribute callback listed in functions.inc under its item id.
 */
#include "catalogue/ItemIds.h"
#include "items/units/Functions.h"

void registerUnitFunctions(CFunctionTables& tables) {
#define ATTR(name) tables.addAttributes(ID_##name, &attr_##name);
#include "items/units/functions.inc"
#undef ATTR
}
