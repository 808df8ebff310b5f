// What the host does against a damaged plug-in file, shared by the checks of
// the file (FileChecks.cpp), the trial load in a child process
// (TrialLoad.cpp) and the real load (PluginModule.cpp), so that the three
// see the same file the same way.
#pragma once

#include <dlfcn.h>
#include <unistd.h>

#include <string>

#include "host/PluginModule.h"

namespace host::defences {

// A plug-in is named by its path: a bare name is a file in the current
// folder, never one the loader would look for along the library path.
inline std::string pluginFile(const std::string& path) {
    return path.find('/') == std::string::npos ? "./" + path : path;
}

// How the plug-in is loaded, in the trial and for real alike. It stays
// loaded until the program ends: the library may leave clean-up for the
// program's exit (the C++ runtime does for its static objects) that only its
// own finalizers would take back at dlclose, and a program that unloaded it
// would then call into unmapped code as it exits.
constexpr int kLoadFlags = RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE;

// The exports a host looks up, in the order PluginModule looks them up.
constexpr const char* kExportNames[] = {"DllRegisterServer", "DllUnregisterServer", "GetAttributeCalcDataCategory",
                                        "GetAttributeCalculation", "GetInformation"};

// A file descriptor, closed when it goes out of scope (-1: none).
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor() {
        if (descriptor_ >= 0) close(descriptor_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return descriptor_; }

private:
    int descriptor_;
};

// A plug-in file refused: "FILE: reason".
[[noreturn]] inline void refuse(const std::string& file, const std::string& reason) {
    throw LoadError(file + ": " + reason);
}

// Refuses (LoadError "FILE: reason") a file that is no regular file, is for
// another machine, or is damaged as far as its headers, its dynamic section
// and the tables and relocations it names tell, without loading it. A file
// that cannot be found or opened passes: dlopen reports it with its own reason.
void checkLoadable(const std::string& file);


}  // namespace host::defences
