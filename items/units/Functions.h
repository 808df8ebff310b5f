// The attribute callbacks of the engineering-unit enumerations, declared from
// their function list.
#pragma once

#include "calc/Functions.h"

#define ATTR(name) DECLARE_ATTRIBUTES(name)
#include "items/units/functions.inc"
#undef ATTR

void registerUnitFunctions(CFunctionTables& tables);
