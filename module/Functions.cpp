// The item folders of the plug-in: each registers its own functions.
#include "calc/Functions.h"

void registerPhysicalBlockFunctions(CFunctionTables& tables);
void registerMethodFunctions(CFunctionTables& tables);
void registerValidityFunctions(CFunctionTables& tables);

void registerPluginFunctions(CFunctionTables& tables) {
    registerPhysicalBlockFunctions(tables);
    registerMethodFunctions(tables);
    registerValidityFunctions(tables);
}
