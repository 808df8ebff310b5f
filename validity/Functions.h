// The validity functions of every variable, method and menu, declared from
// validity/functions.inc.
#pragma once

#include "calc/Functions.h"

#define VALID_VARIABLE(name) DECLARE_VALIDITY(name)
#define VALID_METHOD(name) DECLARE_VALIDITY(name)
#define VALID_MENU(name) DECLARE_VALIDITY(name)
#include "validity/functions.inc"
#undef VALID_VARIABLE
#undef VALID_METHOD
#undef VALID_MENU

void registerValidityFunctions(CFunctionTables& tables);
