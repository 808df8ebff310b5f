// The menu tree's attribute callbacks (menus, dialogs, collections and unit
// relations), declared from their function lists, and the registration of
// their tables of rows.
#pragma once

#include "calc/Functions.h"

#define ATTR(name) DECLARE_ATTRIBUTES(name)
#define ROWS(name) void register##name##Rows(CFunctionTables& tables);
#include "items/menus/functions.inc"
#undef ROWS
#undef ATTR

void registerMenuFunctions(CFunctionTables& tables);
