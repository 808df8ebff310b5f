#include "catalogue/ItemIds.h"
#include "items/configuration/Functions.h"

// Expands functions.inc twice: attribute callbacks by item ID, then each table's row registration.
void registerConfigurationFunctions(CFunctionTables& tables) {
#define ATTR(name) tables.addAttributes(ID_##name, &attr_##name);
#define ROWS(name) register##name##Rows(tables);
#include "items/configuration/functions.inc"
#undef ROWS
#undef ATTR
    // Keeps tables used if functions.inc lists nothing.
    static_cast<void>(tables);
}
