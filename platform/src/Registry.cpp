#include "platform/Registry.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <new>

namespace {

using platform::RegistryValue;

constexpr const char* kKeyPrefix = "k.";
constexpr const char* kValuePrefix = "v.";
constexpr const char* kTempPrefix = "tmp.";
constexpr std::size_t kMaxEntryName = 255;

struct OpenKey {
    HKEY root;
    std::vector<std::string> path;
    REGSAM access;
};

struct Fault {
    int32_t count;
    LONG error;
};

struct State {
    std::mutex mutex;
    std::map<HKEY, std::unique_ptr<OpenKey>> open;
    std::map<std::string, Fault> failures;
    std::map<std::string, int32_t> crashes;
    uint64_t tempCounter = 0;
};

// Never destroyed: keys may still be closed while other globals go away.
State& state() {
    // Built in static storage and never destroyed, so that nothing is
    // reported as lost when the module is unloaded.
    alignas(State) static unsigned char storage[sizeof(State)];
    static State* instance = new (storage) State;
    return *instance;
}

const char* rootFolderName(HKEY key) {
    if (key == HKEY_CLASSES_ROOT) return "HKEY_CLASSES_ROOT";
    if (key == HKEY_CURRENT_USER) return "HKEY_CURRENT_USER";
    if (key == HKEY_LOCAL_MACHINE) return "HKEY_LOCAL_MACHINE";
    if (key == HKEY_USERS) return "HKEY_USERS";
    return nullptr;
}

// --- Names on disk. Letters, digits, blank, "_" and "-" stand as they are,
// every other byte as %XX, so "." never starts a name and "/" never occurs.

bool standsAsItIs(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '_' ||
           c == '-';
}

std::string encode(const std::string& name) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : name) {
        if (standsAsItIs(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        }
    }
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool decode(const std::string& encoded, std::string& name) {
    name.clear();
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        if (encoded[i] != '%') {
            name += encoded[i];
            continue;
        }
        if (i + 2 >= encoded.size()) return false;
        int high = hexDigit(encoded[i + 1]);
        int low = hexDigit(encoded[i + 2]);
        if (high < 0 || low < 0) return false;
        name += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return true;
}

bool sameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

bool fitsEntry(const std::string& name) { return 2 + encode(name).size() <= kMaxEntryName; }

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

bool isKind(const std::string& path, bool folder) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0) return false;
    return folder ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode);
}

// The names of the entries of `folder` that carry `prefix` and decode, with
// their names on disk.
std::vector<std::pair<std::string, std::string>> entries(const std::string& folder, const char* prefix, bool folders) {
    std::vector<std::pair<std::string, std::string>> found;
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) return found;
    while (dirent* entry = readdir(dir)) {
        std::string onDisk = entry->d_name;
        std::string name;
        // Only names as encode() writes them count; anything else is not ours.
        if (!startsWith(onDisk, prefix) || !decode(onDisk.substr(2), name) || encode(name) != onDisk.substr(2)) {
            continue;
        }
        if (isKind(folder + "/" + onDisk, folders)) found.emplace_back(name, onDisk);
    }
    closedir(dir);
    return found;
}

// The entry of `folder` for `name` (any ASCII case), as named on disk.
bool findEntry(const std::string& folder, const char* prefix, const std::string& name, bool isFolder,
               std::string& onDisk) {
    std::string exact = prefix + encode(name);
    if (isKind(folder + "/" + exact, isFolder)) {
        onDisk = exact;
        return true;
    }
    for (const auto& entry : entries(folder, prefix, isFolder)) {
        if (sameName(entry.first, name)) {
            onDisk = entry.second;
            return true;
        }
    }
    return false;
}

LONG fromErrno(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return ERROR_FILE_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EROFS:
        return ERROR_ACCESS_DENIED;
    case ENOSPC:
    case EDQUOT:
        return ERROR_DISK_FULL;
    case ENAMETOOLONG:
        return ERROR_FILENAME_EXCED_RANGE;
    case ENOMEM:
        return ERROR_NOT_ENOUGH_MEMORY;
    default:
        return ERROR_WRITE_FAULT;
    }
}

LONG makeFolders(const std::string& path) {
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        std::string part = path.substr(0, slash);
        if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return fromErrno(errno);
        if (slash == std::string::npos) break;
    }
    return isKind(path, true) ? ERROR_SUCCESS : ERROR_PATH_NOT_FOUND;
}

// "a\b\c" into its names. One "\" at the end is allowed; other empty names
// and names too long for the store are not.
LONG splitPath(std::string path, std::vector<std::string>& names) {
    names.clear();
    if (path.empty()) return ERROR_SUCCESS;
    if (path.back() == '\\') path.pop_back();
    std::size_t start = 0;
    for (;;) {
        std::size_t end = path.find('\\', start);
        std::string name = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (name.empty() || !fitsEntry(name)) return ERROR_INVALID_PARAMETER;
        names.push_back(name);
        if (end == std::string::npos) return ERROR_SUCCESS;
        start = end + 1;
    }
}

LONG splitPath(const char* subKey, std::vector<std::string>& names) {
    return splitPath(std::string(subKey != nullptr ? subKey : ""), names);
}

std::string rootFolder(HKEY root) {
    std::string store = platform::registryStoreRoot();
    if (store.empty()) return std::string();
    return store + "/" + rootFolderName(root);
}

// The folder of key `path` under `root`.
LONG keyFolder(HKEY root, const std::vector<std::string>& path, std::string& folder) {
    folder = rootFolder(root);
    if (folder.empty()) return ERROR_PATH_NOT_FOUND;
    for (const std::string& name : path) {
        std::string onDisk;
        if (!findEntry(folder, kKeyPrefix, name, true, onDisk)) return ERROR_FILE_NOT_FOUND;
        folder += "/" + onDisk;
    }
    return ERROR_SUCCESS;
}

// The folder of an open key; predefined roots are made when missing.
LONG openKeyFolder(const OpenKey& key, std::string& folder) {
    if (key.path.empty()) {
        folder = rootFolder(key.root);
        return folder.empty() ? ERROR_PATH_NOT_FOUND : makeFolders(folder);
    }
    return keyFolder(key.root, key.path, folder) == ERROR_SUCCESS ? ERROR_SUCCESS : ERROR_KEY_DELETED;
}

std::string tempName(const std::string& folder) {
    return folder + "/" + kTempPrefix + std::to_string(getpid()) + "." + std::to_string(++state().tempCounter);
}

void syncFolder(const std::string& folder) {
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// Writes `bytes` to a temporary file of `folder` and renames it to `name`.
LONG writeAtomically(const std::string& folder, const std::string& name, const std::vector<BYTE>& bytes,
                     bool crash) {
    std::string temp;
    int fd = -1;
    while (fd < 0) {
        temp = tempName(folder);
        fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) return fromErrno(errno);
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            LONG error = fromErrno(n < 0 ? errno : ENOSPC);
            close(fd);
            unlink(temp.c_str());
            return error;
        }
        written += static_cast<std::size_t>(n);
    }
    if (fsync(fd) != 0 || close(fd) != 0) {
        LONG error = fromErrno(errno);
        unlink(temp.c_str());
        return error;
    }
    if (crash) return ERROR_WRITE_FAULT;  // the temporary file stays, as after a real crash
    if (rename(temp.c_str(), (folder + "/" + name).c_str()) != 0) {
        LONG error = fromErrno(errno);
        unlink(temp.c_str());
        return error;
    }
    syncFolder(folder);
    return ERROR_SUCCESS;
}

bool readFile(const std::string& path, std::vector<BYTE>& bytes) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    bytes.clear();
    BYTE buffer[4096];
    for (;;) {
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            close(fd);
            return false;
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    close(fd);
    return true;
}

// --- Handles and faults (called with the state locked).

bool resolve(HKEY key, OpenKey& out) {
    if (rootFolderName(key) != nullptr) {
        out = OpenKey{key, {}, KEY_ALL_ACCESS};
        return true;
    }
    auto it = state().open.find(key);
    if (it == state().open.end()) return false;
    out = *it->second;
    return true;
}

HKEY newHandle(OpenKey key) {
    auto owned = std::make_unique<OpenKey>(std::move(key));
    HKEY handle = reinterpret_cast<HKEY>(owned.get());
    state().open.emplace(handle, std::move(owned));
    return handle;
}

bool takeFailure(const char* function, LONG& error) {
    auto it = state().failures.find(function);
    if (it == state().failures.end()) return false;
    error = it->second.error;
    if (it->second.count > 0 && --it->second.count == 0) state().failures.erase(it);
    return true;
}

bool takeCrash(const char* function) {
    auto it = state().crashes.find(function);
    if (it == state().crashes.end()) return false;
    if (it->second > 0 && --it->second == 0) state().crashes.erase(it);
    return true;
}

std::vector<std::string> joined(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    std::vector<std::string> path = a;
    path.insert(path.end(), b.begin(), b.end());
    return path;
}

// Runs `body` with the state locked, after the fault hook of `function`;
// nothing escapes as an exception.
template <typename Body>
LSTATUS guarded(const char* function, Body body) {
    try {
        std::lock_guard<std::mutex> lock(state().mutex);
        LONG error = ERROR_SUCCESS;
        if (takeFailure(function, error)) return error;
        return body();
    } catch (const std::bad_alloc&) {
        return ERROR_NOT_ENOUGH_MEMORY;
    } catch (...) {
        return ERROR_WRITE_FAULT;
    }
}

}  // namespace

// ---------------------------------------------------------------------------

LSTATUS RegConnectRegistryA(LPCSTR machineName, HKEY key, PHKEY result) {
    return guarded("RegConnectRegistryA", [&]() -> LONG {
        if (result == nullptr) return ERROR_INVALID_PARAMETER;
        if (machineName != nullptr && *machineName != '\0') return ERROR_BAD_NETPATH;
        if (key != HKEY_LOCAL_MACHINE && key != HKEY_USERS) return ERROR_INVALID_HANDLE;
        std::string folder = rootFolder(key);
        if (folder.empty()) return ERROR_PATH_NOT_FOUND;
        LONG made = makeFolders(folder);
        if (made != ERROR_SUCCESS) return made;
        *result = newHandle(OpenKey{key, {}, KEY_ALL_ACCESS});
        return ERROR_SUCCESS;
    });
}

LSTATUS RegCreateKeyExA(HKEY key, LPCSTR subKey, DWORD reserved, LPSTR /*keyClass*/, DWORD options, REGSAM desired,
                        const LPSECURITY_ATTRIBUTES /*security*/, PHKEY result, LPDWORD disposition) {
    return guarded("RegCreateKeyExA", [&]() -> LONG {
        if (result == nullptr || subKey == nullptr || reserved != 0 || options != REG_OPTION_NON_VOLATILE) {
            return ERROR_INVALID_PARAMETER;
        }
        OpenKey parent;
        if (!resolve(key, parent)) return ERROR_INVALID_HANDLE;
        std::vector<std::string> names;
        LONG split = splitPath(subKey, names);
        if (split != ERROR_SUCCESS) return split;
        if (!names.empty() && (parent.access & KEY_CREATE_SUB_KEY) == 0) return ERROR_ACCESS_DENIED;
        std::string folder;
        LONG located = openKeyFolder(parent, folder);
        if (located != ERROR_SUCCESS) return located;
        bool created = false;
        for (const std::string& name : names) {
            std::string onDisk;
            if (!findEntry(folder, kKeyPrefix, name, true, onDisk)) {
                // A folder appears whole or not at all: no half-made key.
                onDisk = kKeyPrefix + encode(name);
                if (mkdir((folder + "/" + onDisk).c_str(), 0755) != 0 && errno != EEXIST) return fromErrno(errno);
                created = true;
            }
            folder += "/" + onDisk;
        }
        *result = newHandle(OpenKey{parent.root, joined(parent.path, names), desired});
        if (disposition != nullptr) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
        return ERROR_SUCCESS;
    });
}

LSTATUS RegOpenKeyExA(HKEY key, LPCSTR subKey, DWORD options, REGSAM desired, PHKEY result) {
    return guarded("RegOpenKeyExA", [&]() -> LONG {
        if (result == nullptr || options != 0) return ERROR_INVALID_PARAMETER;
        OpenKey parent;
        if (!resolve(key, parent)) return ERROR_INVALID_HANDLE;
        std::vector<std::string> names;
        LONG split = splitPath(subKey, names);
        if (split != ERROR_SUCCESS) return split;
        std::vector<std::string> path = joined(parent.path, names);
        std::string folder;
        if (keyFolder(parent.root, path, folder) != ERROR_SUCCESS || !isKind(folder, true)) {
            return ERROR_FILE_NOT_FOUND;
        }
        *result = newHandle(OpenKey{parent.root, path, desired});
        return ERROR_SUCCESS;
    });
}

LSTATUS RegSetValueExA(HKEY key, LPCSTR valueName, DWORD reserved, DWORD type, const BYTE* data, DWORD size) {
    return guarded("RegSetValueExA", [&]() -> LONG {
        OpenKey target;
        if (!resolve(key, target)) return ERROR_INVALID_HANDLE;
        if (reserved != 0 || (data == nullptr && size > 0)) return ERROR_INVALID_PARAMETER;
        if ((target.access & KEY_SET_VALUE) == 0) return ERROR_ACCESS_DENIED;
        std::string name = valueName != nullptr ? valueName : "";
        if (!fitsEntry(name)) return ERROR_INVALID_PARAMETER;
        std::string folder;
        LONG located = openKeyFolder(target, folder);
        if (located != ERROR_SUCCESS) return located;
        std::string onDisk;
        if (!findEntry(folder, kValuePrefix, name, false, onDisk)) onDisk = kValuePrefix + encode(name);
        // Stored as the type (4 bytes, little-endian) followed by the data.
        std::vector<BYTE> bytes;
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<BYTE>(type >> shift));
        if (size > 0) bytes.insert(bytes.end(), data, data + size);
        return writeAtomically(folder, onDisk, bytes, takeCrash("RegSetValueExA"));
    });
}

LSTATUS RegDeleteKeyA(HKEY key, LPCSTR subKey) {
    return guarded("RegDeleteKeyA", [&]() -> LONG {
        OpenKey parent;
        if (!resolve(key, parent)) return ERROR_INVALID_HANDLE;
        std::vector<std::string> names;
        LONG split = splitPath(subKey, names);
        if (split != ERROR_SUCCESS) return split;
        if (names.empty()) return ERROR_INVALID_PARAMETER;
        std::string folder;
        if (keyFolder(parent.root, joined(parent.path, names), folder) != ERROR_SUCCESS) return ERROR_FILE_NOT_FOUND;
        if (!entries(folder, kKeyPrefix, true).empty()) return ERROR_ACCESS_DENIED;  // keys with subkeys stay
        // Renamed away first, so the key vanishes at once; its leftovers are ignored.
        std::string parentFolder = folder.substr(0, folder.rfind('/'));
        std::string doomed = tempName(parentFolder);
        if (rename(folder.c_str(), doomed.c_str()) != 0) return fromErrno(errno);
        syncFolder(parentFolder);
        if (takeCrash("RegDeleteKeyA")) return ERROR_WRITE_FAULT;
        std::error_code ignored;
        std::filesystem::remove_all(doomed, ignored);
        return ERROR_SUCCESS;
    });
}

LSTATUS RegCloseKey(HKEY key) {
    return guarded("RegCloseKey", [&]() -> LONG {
        if (rootFolderName(key) != nullptr) return ERROR_SUCCESS;
        return state().open.erase(key) == 1 ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
    });
}

// ---------------------------------------------------------------------------

namespace platform {

std::string RegistryValue::text() const {
    std::string value(data.begin(), data.end());
    return value.substr(0, value.find('\0'));
}

DWORD RegistryValue::dword() const {
    if (data.size() != 4) return 0;
    return static_cast<DWORD>(data[0]) | static_cast<DWORD>(data[1]) << 8 | static_cast<DWORD>(data[2]) << 16 |
           static_cast<DWORD>(data[3]) << 24;
}

std::string registryStoreRoot() {
    const char* root = std::getenv("DTM_REGISTRY_ROOT");
    if (root != nullptr && *root != '\0') return root;
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data != nullptr && *data != '\0') return std::string(data) + "/dtm-registry";
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return std::string(home) + "/.local/share/dtm-registry";
    return std::string();
}

namespace {

bool readableFolder(HKEY root, const std::string& path, std::string& folder) {
    if (rootFolderName(root) == nullptr) return false;
    std::vector<std::string> names;
    if (splitPath(path, names) != ERROR_SUCCESS) return false;
    return keyFolder(root, names, folder) == ERROR_SUCCESS && isKind(folder, true);
}

std::vector<std::string> sortedNames(const std::vector<std::pair<std::string, std::string>>& found) {
    std::vector<std::string> names;
    for (const auto& entry : found) names.push_back(entry.first);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

bool registryKeyExists(HKEY root, const std::string& path) {
    std::lock_guard<std::mutex> lock(state().mutex);
    std::string folder;
    return readableFolder(root, path, folder);
}

std::vector<std::string> registrySubkeys(HKEY root, const std::string& path) {
    std::lock_guard<std::mutex> lock(state().mutex);
    std::string folder;
    if (!readableFolder(root, path, folder)) return {};
    return sortedNames(entries(folder, kKeyPrefix, true));
}

std::vector<std::string> registryValueNames(HKEY root, const std::string& path) {
    std::lock_guard<std::mutex> lock(state().mutex);
    std::string folder;
    if (!readableFolder(root, path, folder)) return {};
    return sortedNames(entries(folder, kValuePrefix, false));
}

std::optional<RegistryValue> registryValue(HKEY root, const std::string& path, const std::string& name) {
    std::lock_guard<std::mutex> lock(state().mutex);
    std::string folder;
    std::string onDisk;
    if (!readableFolder(root, path, folder) || !findEntry(folder, kValuePrefix, name, false, onDisk)) {
        return std::nullopt;
    }
    std::vector<BYTE> bytes;
    if (!readFile(folder + "/" + onDisk, bytes) || bytes.size() < 4) return std::nullopt;
    RegistryValue value;
    value.data.assign(bytes.begin(), bytes.begin() + 4);
    value.type = value.dword();
    value.data.assign(bytes.begin() + 4, bytes.end());
    return value;
}

void registryFailNext(const std::string& function, int32_t count, LONG error) {
    std::lock_guard<std::mutex> lock(state().mutex);
    if (count == 0) {
        state().failures.erase(function);
    } else {
        state().failures[function] = Fault{count, error};
    }
}

void registryCrashNext(const std::string& function, int32_t count) {
    std::lock_guard<std::mutex> lock(state().mutex);
    if (count == 0) {
        state().crashes.erase(function);
    } else {
        state().crashes[function] = count;
    }
}

void registryClearFaults() {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().failures.clear();
    state().crashes.clear();
}

int32_t registryOpenHandles() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return static_cast<int32_t>(state().open.size());
}

}  // namespace platform
