// What the plug-in's registration writes into the registry store.
#pragma once

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "dtm/Exports.h"

// The names of the values of the device's key, as the store lists them (sorted).
inline const std::vector<std::string> kValueNames = [] {
    std::vector<std::string> names(std::begin(kRegistrationValues), std::end(kRegistrationValues));
    std::sort(names.begin(), names.end());
    return names;
}();
