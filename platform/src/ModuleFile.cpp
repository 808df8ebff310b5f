/*
 * Gives POSIX programs Win32-style GetLastError/SetLastError, GetModuleFileNameA and
 * FindFirstFileA/FindClose. The last error is kept per thread. The other calls share one
 * process-wide State behind a mutex, which holds optional override callbacks for naming modules
 * and finding files, plus the open find handles. Each call copies an override out under the lock
 * and runs it without the lock; an empty override falls back to the real lookups through /proc,
 * dladdr1 and lstat.
 */
#include "platform/ModuleFile.h"

#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// Empty: a token exists only so its heap address can serve as a unique find handle.
struct FindToken {};

struct State {
    std::mutex mutex;
    platform::ModuleFileNameSource moduleFileName;
    platform::FindFileSource findFile;
    // Keyed by each token's own address, so erasing an entry both invalidates the handle and frees
    // the token.
    std::map<HANDLE, std::unique_ptr<FindToken>> findHandles;
};

// Never destroyed: lookups may still be closed while other globals go away.
State& state() {
    // Built in static storage and never destroyed, so that nothing is
    // reported as lost when the module is unloaded.
    alignas(State) static unsigned char storage[sizeof(State)];
    static State* instance = new (storage) State;
    return *instance;
}

// Per thread, so one thread's failure never overwrites the error another thread is about to read.
thread_local DWORD lastError = 0;

// readlink does not terminate the text, and a result that fills the buffer may be cut short. In
// that case the buffer doubles and the read repeats (4096 bytes full, then 8192). A failed read
// gives an empty string.
std::string runningProgram() {
    std::vector<char> buffer(PATH_MAX);
    for (;;) {
        ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0) return std::string();
        if (static_cast<std::size_t>(n) < buffer.size()) return std::string(buffer.data(), static_cast<std::size_t>(n));
        buffer.resize(buffer.size() * 2);
    }
}

bool realModuleFileName(HMODULE module, std::string& fileName) {
    std::string name;
    if (module == nullptr) {
        name = runningProgram();
    } else {
        Dl_info info{};
        link_map* map = nullptr;
        // With RTLD_DL_LINKMAP, dladdr1 yields the link map of the loaded object that contains the
        // address; 0 means no loaded object contains it.
        if (dladdr1(module, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) == 0) return false;
        // The running program's own entry has no name of its own.
        name = map != nullptr && map->l_name != nullptr && map->l_name[0] != '\0' ? map->l_name : runningProgram();
    }
    if (name.empty()) return false;
    // If realpath fails, the unresolved name is kept rather than failing the lookup.
    if (char* real = realpath(name.c_str(), nullptr)) {
        name = real;
        std::free(real);
    }
    fileName = name;
    return true;
}

// Windows file times count 100 ns steps since 1601-01-01.
FILETIME fileTime(const timespec& time) {
    constexpr uint64_t kEpochDifference = 11644473600ull;
    // Worked example: the Unix epoch (tv_sec 0, tv_nsec 0) gives 11644473600 × 10^7 =
    // 116444736000000000 ticks, split into low and high 32 bits.
    uint64_t ticks = (static_cast<uint64_t>(time.tv_sec) + kEpochDifference) * 10000000ull +
                     static_cast<uint64_t>(time.tv_nsec) / 100u;
    return FILETIME{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
}

bool realFindFile(const std::string& path, WIN32_FIND_DATAA& found) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0) return false;
    // If there is no "/", rfind gives npos, and npos + 1 wraps to 0.
    std::string name = path.substr(path.rfind('/') + 1);  // whole path when it has no "/"
    // The name plus its terminator must fit in cFileName.
    if (name.empty() || name.size() >= MAX_PATH) return false;
    std::memcpy(found.cFileName, name.c_str(), name.size() + 1);
    // Because lstat does not follow links, a link to a folder is reported as a normal file.
    found.dwFileAttributes = S_ISDIR(st.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
    found.nFileSizeHigh = static_cast<DWORD>(static_cast<uint64_t>(st.st_size) >> 32);
    found.nFileSizeLow = static_cast<DWORD>(st.st_size);
    found.ftCreationTime = fileTime(st.st_ctim);
    found.ftLastAccessTime = fileTime(st.st_atim);
    found.ftLastWriteTime = fileTime(st.st_mtim);
    return true;
}

}  // namespace

DWORD GetLastError() { return lastError; }
void SetLastError(DWORD error) { lastError = error; }

DWORD GetModuleFileNameA(HMODULE module, LPSTR fileName, DWORD size) {
    // With no room for even a terminator, nothing is written.
    if (fileName == nullptr || size == 0) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::string path;
    bool known = false;
    try {
        platform::ModuleFileNameSource source;
        {
            std::lock_guard<std::mutex> lock(state().mutex);
            source = state().moduleFileName;
        }
        // The override runs outside the lock, so a slow override never blocks other calls and may
        // itself call the setters.
        known = source ? source(module, path) : realModuleFileName(module, path);
    } catch (...) {
        known = false;
    }
    if (!known) {
        fileName[0] = '\0';
        SetLastError(ERROR_MOD_NOT_FOUND);
        return 0;
    }
    // Too long for the buffer: cut, terminated, and the buffer's size as the result.
    if (path.size() >= size) {
        // Example: a 10-character path with size 4 copies 3 characters plus the terminator and
        // returns 4.
        std::memcpy(fileName, path.data(), size - 1);
        fileName[size - 1] = '\0';
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return size;
    }
    std::memcpy(fileName, path.c_str(), path.size() + 1);
    SetLastError(ERROR_SUCCESS);
    // The length excludes the terminator.
    return static_cast<DWORD>(path.size());
}

HANDLE FindFirstFileA(LPCSTR fileName, LPWIN32_FIND_DATAA findData) {
    if (fileName == nullptr || findData == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    try {
        WIN32_FIND_DATAA found{};
        platform::FindFileSource source;
        {
            std::lock_guard<std::mutex> lock(state().mutex);
            source = state().findFile;
        }
        bool exists = false;
        if (source) {
            std::string name;
            // An override reports only a name, which must be non-empty and fit; size and times
            // stay zero.
            exists = source(fileName, name) && !name.empty() && name.size() < MAX_PATH;
            if (exists) {
                std::memcpy(found.cFileName, name.c_str(), name.size() + 1);
                found.dwFileAttributes = FILE_ATTRIBUTE_NORMAL;
            }
        } else {
            exists = realFindFile(fileName, found);
        }
        if (!exists) {
            SetLastError(ERROR_FILE_NOT_FOUND);
            return INVALID_HANDLE_VALUE;
        }
        // A handle is registered only after a successful lookup, so failed lookups leave nothing
        // to close.
        auto token = std::make_unique<FindToken>();
        HANDLE handle = token.get();
        {
            std::lock_guard<std::mutex> lock(state().mutex);
            state().findHandles.emplace(handle, std::move(token));
        }
        *findData = found;
        SetLastError(ERROR_SUCCESS);
        return handle;
    } catch (...) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return INVALID_HANDLE_VALUE;
    }
}

BOOL FindClose(HANDLE findFile) {
    std::lock_guard<std::mutex> lock(state().mutex);
    // An unknown or already-closed handle, including INVALID_HANDLE_VALUE, erases nothing and
    // fails.
    if (state().findHandles.erase(findFile) != 1) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}

namespace platform {

// Passing an empty source brings back the real lookup.
void setModuleFileNameOverride(ModuleFileNameSource source) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().moduleFileName = std::move(source);
}

void setFindFileOverride(FindFileSource source) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().findFile = std::move(source);
}

// Counts handles returned by FindFirstFileA and not yet closed.
int32_t openFindHandles() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return static_cast<int32_t>(state().findHandles.size());
}

}  // namespace platform
