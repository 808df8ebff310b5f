// The item folders of the plug-in: each registers its own functions.
#include "calc/Functions.h"

// Each folder's registration function is defined in that folder's own unit and adds its functions
// to the tables it is given.
void registerPhysicalBlockFunctions(CFunctionTables& tables);
void registerTransducerBlock1Functions(CFunctionTables& tables);
void registerTransducerBlock2Functions(CFunctionTables& tables);
void registerAnalogInputFunctions(CFunctionTables& tables);
void registerUnitFunctions(CFunctionTables& tables);
void registerTotalizerFunctions(CFunctionTables& tables);
void registerConfigurationFunctions(CFunctionTables& tables);
void registerMenuFunctions(CFunctionTables& tables);
void registerMethodFunctions(CFunctionTables& tables);
void registerValidityFunctions(CFunctionTables& tables);

// Calls every folder's registration once, all into the same tables, in this fixed order. Adding a
// folder takes both a declaration above and a call here, or its functions never reach the tables.
void registerPluginFunctions(CFunctionTables& tables) {
    registerPhysicalBlockFunctions(tables);
    registerTransducerBlock1Functions(tables);
    registerTransducerBlock2Functions(tables);
    registerAnalogInputFunctions(tables);
    registerUnitFunctions(tables);
    registerTotalizerFunctions(tables);
    registerConfigurationFunctions(tables);
    registerMenuFunctions(tables);
    registerMethodFunctions(tables);
    registerValidityFunctions(tables);
}
