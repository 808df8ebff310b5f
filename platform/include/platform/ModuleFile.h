// Where GetModuleFileNameA and FindFirstFileA take their answers from, and
// how tests replace them (e.g. to exercise Windows paths with short names).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Win32.h"

#pragma GCC visibility push(hidden)

namespace platform {

// Gives the full file name of `module`; false when the module is unknown.
// Without an override the real one is used: the file that holds the address
// `module` stands for (the running program for null), with links resolved.
using ModuleFileNameSource = std::function<bool(HMODULE module, std::string& fileName)>;
void setModuleFileNameOverride(ModuleFileNameSource source);  // empty: the real one again

// Gives the name, as stored, of the directory entry `path` names; false when
// there is none. Without an override the real file system is asked.
using FindFileSource = std::function<bool(const std::string& path, std::string& name)>;
void setFindFileOverride(FindFileSource source);  // empty: the real one again

// Lookup handles given by FindFirstFileA and not yet closed.
int32_t openFindHandles();

}  // namespace platform

#pragma GCC visibility pop
