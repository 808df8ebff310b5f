/*
 * Exports the C entry point that creates a calculation object, giving null when that fails.
 */
#include <new>

#include "calc/AttributeCalculation.h"

extern "C" __attribute__((visibility("default"))) IAttributeCalculation* GetAttributeCalculation() {
    try {
        return new (std::nothrow) CAttributeCalculation();
    } catch (...) {
        return nullptr;
    }
}
