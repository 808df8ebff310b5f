// The physical block's attribute callbacks, declared from its function lists.
#pragma once

#include "calc/Functions.h"

#define ATTR(name) DECLARE_ATTRIBUTES(name)
#include "items/physical_block/functions.inc"
#include "items/physical_block/functions_profile.inc"
#undef ATTR

void registerPhysicalBlockFunctions(CFunctionTables& tables);
void registerPhysicalBlockCommands(CFunctionTables& tables);
