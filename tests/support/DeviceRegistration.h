// What the plug-in's registration writes into the registry store.
#pragma once

#include <string>
#include <vector>

// The names of the values of the device's key, as the store lists them.
inline const std::vector<std::string> kValueNames = {"BottomBarStyle", "DLLPATH", "Description",
                                                     "TechnicalDescription", "WriteNotAvailableVariablesToDevice"};
