#include "validity/ValidityTests.h"

// Each test makes its constant, then asks the host, then compares with the
// host's value as the left operand.

bool CValidityTests::eq(int32_t id, int32_t constant) {
    const CDDCommonVariant k(constant);
    return current(id) == k;
}

bool CValidityTests::ne(int32_t id, int32_t constant) {
    const CDDCommonVariant k(constant);
    return current(id) != k;
}

bool CValidityTests::gt(int32_t id, int32_t constant) {
    const CDDCommonVariant k(constant);
    return current(id) > k;
}

bool CValidityTests::ge(int32_t id, int32_t constant) {
    const CDDCommonVariant k(constant);
    return current(id) >= k;
}

bool CValidityTests::le(int32_t id, int32_t constant) {
    const CDDCommonVariant k(constant);
    return current(id) <= k;
}

bool CValidityTests::selects(int32_t id, int32_t constant) {
    CDDCommonVariant selector;
    selector = current(id);
    const CDDCommonVariant k(constant);
    return selector == k;
}
