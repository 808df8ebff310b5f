/*
 * Builds the validity function tables by expanding each entry listed in functions.inc into a
 * variable, method or menu registration keyed by its item ID.
 */
#include "catalogue/ItemIds.h"
#include "validity/Functions.h"

// The three macros are defined only inside this body and undefined after the include, so
// functions.inc expands into registration calls here and nowhere else.
void registerValidityFunctions(CFunctionTables& tables) {
#define VALID_VARIABLE(name) tables.addVariableValidity(ID_##name, &valid_##name);
#define VALID_METHOD(name) tables.addMethodValidity(ID_##name, &valid_##name);
#define VALID_MENU(name) tables.addMenuValidity(ID_##name, &valid_##name);
#include "validity/functions.inc"
#undef VALID_VARIABLE
#undef VALID_METHOD
#undef VALID_MENU
}
