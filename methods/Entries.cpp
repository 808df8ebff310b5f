// The entries of the compiled methods: each hands the request's four values
// and the host to its body and returns the body's result unchanged.
// method_integer_sync has an entry of its own (sync_and_revision.cpp).
#include "calc/AttributeCalculation.h"

#define METHOD(name)                                                                              \
    int32_t CAttributeCalculation::exec_##name(int32_t context, CDDObject* method, int32_t runArgument, \
                                               bool noAbort) {                                    \
        return body_##name(context, method, runArgument, noAbort, hostInterface);                  \
    }
#define ATTR(name)
#define METHOD_WITH_PARAMS(name)
#include "methods/functions.inc"
#undef METHOD
#undef ATTR
#undef METHOD_WITH_PARAMS
