// The compiled methods (attribute function, entry and body of each) and the
// other items of this folder, declared from methods/functions.inc.
#pragma once

#include "calc/Functions.h"

#define ATTR(name) DECLARE_ATTRIBUTES(name)
#define METHOD(name)                                                                                           \
    DECLARE_ATTRIBUTES(name)                                                                                   \
    int32_t exec_##name(CAttributeCalculation& calc, int32_t context, CDDObject* method, int32_t runArgument,  \
                        bool noAbort);                                                                         \
    int32_t body_##name(CAttributeCalculation& calc, int32_t context, CDDObject* method, int32_t runArgument,  \
                        bool noAbort, IHostContext* host);
// A method whose body takes two parameter values first.
#define METHOD_WITH_PARAMS(name)                                                                               \
    DECLARE_ATTRIBUTES(name)                                                                                   \
    int32_t exec_##name(CAttributeCalculation& calc, int32_t context, CDDObject* method, int32_t runArgument,  \
                        bool noAbort);                                                                         \
    int32_t body_##name(CAttributeCalculation& calc, int32_t first, int32_t second, int32_t context,           \
                        CDDObject* method, int32_t runArgument, bool noAbort, IHostContext* host);
#include "methods/functions.inc"
#undef ATTR
#undef METHOD
#undef METHOD_WITH_PARAMS

// Adds each ATTR's attribute function, and each METHOD or METHOD_WITH_PARAMS entry's attribute
// function and exec_ entry, to the tables under its ID_ identifier.
void registerMethodFunctions(CFunctionTables& tables);
