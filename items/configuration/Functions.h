// The configuration items' attribute callbacks, declared from their function
// lists, and the registration of their tables of rows.
#pragma once

#include "calc/Functions.h"

#define ATTR(name) DECLARE_ATTRIBUTES(name)
#define ROWS(name) void register##name##Rows(CFunctionTables& tables);
#include "items/configuration/functions.inc"
#undef ROWS
#undef ATTR

void registerConfigurationFunctions(CFunctionTables& tables);
