// What the host does against a damaged plug-in file, shared by the checks of
// the file (FileChecks.cpp), the trial load in a child process
// (TrialLoad.cpp) and the real load (PluginModule.cpp), so that the three
// see the same file the same way.
#pragma once

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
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

// A file as the system names it: a file replaced since has another inode, a
// file rewritten in place other times. It is as fine as the file system's
// timestamps: a rewrite in place to the same size within one tick of them
// leaves it as it was.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const FileIdentity& other) const {
        return device == other.device && inode == other.inode && size == other.size &&
               modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec &&
               changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
    }
};

inline FileIdentity identityOf(const struct stat& status) {
    return FileIdentity{status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
}

inline std::optional<FileIdentity> identityOf(const std::string& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) return std::nullopt;
    return identityOf(status);
}

// A plug-in file refused: "FILE: reason".
[[noreturn]] inline void refuse(const std::string& file, const std::string& reason) {
    throw LoadError(file + ": " + reason);
}

// Refuses (LoadError "FILE: reason") a file that is no regular file, is for
// another machine, or is damaged as far as its headers, its dynamic section
// and the tables and relocations it names tell, without loading it. A file
// that cannot be found passes (null): dlopen reports it with its own reason.
// One found that cannot be opened is refused, saying why, never left for the
// loader to open unchecked; a lease another process holds on it is waited
// for as the loader's own open waits. Otherwise the identity of the file
// whose bytes were checked, taken from the descriptor they were read
// through: the path may name another file by now.
std::optional<FileIdentity> checkLoadable(const std::string& file);

// The checks once per opening: the trial checks the file and leaves it
// marked, and the real load that follows takes the mark instead of checking
// again, while the path still names the file checked. A mark is taken once;
// a load without one checks. The identity is as checkLoadable gives it.
std::optional<FileIdentity> checkLoadableAndMark(const std::string& file);
void checkLoadableUnlessMarked(const std::string& file);


}  // namespace host::defences
