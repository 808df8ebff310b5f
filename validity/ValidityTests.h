// Shared shape of the validity functions.
#pragma once

#include <cstdint>

#include "calc/AttributeCalculation.h"
#include "validity/Functions.h"

// An item that is offered, or never offered, whatever the device holds: the
// function asks the host nothing and only opens and closes its temporaries list.
#define VALID_ALWAYS(name)                                                         \
    bool valid_##name(CAttributeCalculation&, int32_t, CDDObject*) {               \
        CTempObjectList temps;                                                     \
        return true;                                                               \
    }
#define VALID_NEVER(name)                                                          \
    bool valid_##name(CAttributeCalculation&, int32_t, CDDObject*) {               \
        CTempObjectList temps;                                                     \
        return false;                                                              \
    }

// The tests of one validity request. It owns the request's temporaries list,
// so every value the host hands over lives until the validity function
// returns. Each test asks the host anew (nothing is cached) and compares the
// current value, on the left, with the constant by the library's operator.
// Combine tests with && and || so that a decided condition asks no further.
class CValidityTests {
public:
    CValidityTests(CAttributeCalculation& calculation, int32_t context)
        : calculation_(calculation), context_(context) {}
    CValidityTests(const CValidityTests&) = delete;
    CValidityTests& operator=(const CValidityTests&) = delete;

    bool eq(int32_t id, int32_t constant);  // x == k
    bool ne(int32_t id, int32_t constant);  // x != k
    bool gt(int32_t id, int32_t constant);  // x > k
    bool ge(int32_t id, int32_t constant);  // x >= k
    bool le(int32_t id, int32_t constant);  // x <= k

    // low <= x <= high as two tests, the lower bound first; the upper bound is
    // asked for only when the lower one holds.
    bool within(int32_t id, int32_t low, int32_t high) { return ge(id, low) && le(id, high); }

    // A selection on x with the single case k: x is asked for once, its value
    // copied, and the copy compared with k.
    bool selects(int32_t id, int32_t constant);

private:
    CDDCommonVariant& current(int32_t id) { return calculation_.valueOf(context_, temps_, id); }

    CAttributeCalculation& calculation_;
    const int32_t context_;
    CTempObjectList temps_;
};
