/*
 * Registers every attribute callback and row table named in functions.inc with the given tables.
 */
#include "catalogue/ItemIds.h"
#include "items/menus/Functions.h"

void registerMenuFunctions(CFunctionTables& tables) {
#define ATTR(name) tables.addAttributes(ID_##name, &attr_##name);
#define ROWS(name) register##name##Rows(tables);
#include "items/menus/functions.inc"
#undef ROWS
#undef ATTR
    static_cast<void>(tables);
}
