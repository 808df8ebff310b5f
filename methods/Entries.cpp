// The entries of the compiled methods: each hands the request's four values
// and the host to its body and returns the body's result unchanged.
// method_integer_sync has an entry of its own (sync_and_revision.cpp).
// Registration of every function of this folder.
#include "calc/AttributeCalculation.h"
#include "methods/Functions.h"

#define ATTR(name)
#define METHOD(name)                                                                                         \
    int32_t exec_##name(CAttributeCalculation& calc, int32_t context, CDDObject* method, int32_t runArgument, \
                        bool noAbort) {                                                                      \
        return body_##name(calc, context, method, runArgument, noAbort, calc.host());                        \
    }
#define METHOD_WITH_PARAMS(name)
#include "methods/functions.inc"
#undef ATTR
#undef METHOD
#undef METHOD_WITH_PARAMS

void registerMethodFunctions(CFunctionTables& tables) {
#define ATTR(name) tables.addAttributes(ID_##name, &attr_##name);
#define METHOD(name) ATTR(name) tables.addMethod(ID_##name, &exec_##name);
#define METHOD_WITH_PARAMS(name) METHOD(name)
#include "methods/functions.inc"
#undef ATTR
#undef METHOD
#undef METHOD_WITH_PARAMS
}
