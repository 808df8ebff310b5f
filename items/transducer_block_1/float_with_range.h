// A float with one range: the standard "%G" formats, its
// default, its own display format (the edit format stays "%G"), then the
// lower and upper limit of range 0.
#pragma once

#include <cstdint>
#include <type_traits>

#include "items/common/Attributes.h"

// The default keeps its kind: an int default reaches the host as an int.
template <typename Default>
CVariableAttributes& floatWithRange(CVariableAttributes& v, Default byDefault, const char* display, double low,
                                    double high) {
    static_assert(std::is_same<Default, int32_t>::value || std::is_same<Default, double>::value,
                  "a default is an int or a double");
    return v.floatType(kOneRange).defaultValue(byDefault).displayFormat(display).range(low, high);
}
