#include "platform/Registry.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <thread>

namespace {

using platform::RegistryValue;

constexpr const char* kKeyPrefix = "k.";
constexpr const char* kValuePrefix = "v.";
// Temporary files and keys renamed away for deletion.
constexpr const char* kTempPrefix = "tmp.";
// Keys being built aside until the handle that made them is closed.
constexpr const char* kStagingPrefix = "new.";
constexpr std::size_t kMaxEntryName = 255;
// The store's lock: a file of the store's own folder, beside the roots'
// folders (keys and values lie below those, so no name of theirs clashes).
constexpr const char* kLockName = "lock";
// How long a writer waits for its turn before it fails: a registration holds
// the lock for milliseconds.
constexpr std::chrono::milliseconds kLockWait(10000);

struct OpenKey {
    HKEY root;
    std::vector<std::string> path;
    REGSAM access;
    uint64_t pending = 0;  // the key built aside that closing this handle puts into place
};

// Keys made by RegCreateKeyExA, built in a folder of their own beside where
// they belong. `top` is the first key that did not exist, `leaf` the key the
// call named; `staging` stands for `top` and holds the keys down to `leaf`.
struct Pending {
    HKEY root;
    std::vector<std::string> top;
    std::vector<std::string> leaf;
    std::string staging;
    std::string target;
    std::vector<std::string> madeFolders;  // the store's own folders made for it, outermost first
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
    std::map<uint64_t, Pending> pending;
    uint64_t pendingCounter = 0;
    uint64_t tempCounter = 0;
    std::chrono::milliseconds lockWait = kLockWait;
    // The store's lock file while the current call holds it, else -1.
    int lockFd = -1;
    // Why the current call failed, for the report.
    std::string subject;
    std::string reason;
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

// The failure of a file-system call on `path`, with its cause kept for the report.
LONG failed(int error, const std::string& path) {
    state().reason = path + ": " + std::strerror(error);
    return fromErrno(error);
}

LONG failed(LONG code, const std::string& path, const char* why) {
    state().reason = path + ": " + why;
    return code;
}

// Whether `path` names the file open as `fd`.
bool namesFile(const std::string& path, int fd) {
    struct stat held {};
    struct stat named {};
    return fstat(fd, &held) == 0 && lstat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

// Whether `folder` is the store whose lock the current call holds, with
// nothing else in it.
bool onlyOurLockIn(const std::string& folder) {
    if (state().lockFd < 0 || !namesFile(folder + "/" + kLockName, state().lockFd)) return false;
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) return false;
    bool only = true;
    while (dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        only = only && (name == "." || name == ".." || name == kLockName);
    }
    closedir(dir);
    return only;
}

// Removes the folders in `made` (outermost first) that are still empty. The
// store's folder counts as empty with only the lock we hold in it: the lock
// file goes first, still held, so that a writer waiting for it then finds it
// no longer names the store's lock and takes the new one.
void removeMade(const std::vector<std::string>& made) {
    for (auto it = made.rbegin(); it != made.rend(); ++it) {
        if (onlyOurLockIn(*it)) unlink((*it + "/" + kLockName).c_str());
        rmdir(it->c_str());
    }
}

// Makes `path` and its missing parents, noting the folders it made in `made`
// (outermost first); on failure it removes them again. ".." is resolved
// against what exists, so that "a/b/../c" makes no "b". Links in the path
// outside the store are followed: the user named them.
LONG makeFolders(const std::string& path, std::vector<std::string>& made) {
    std::error_code error;
    std::filesystem::path target = std::filesystem::weakly_canonical(std::filesystem::absolute(path, error), error);
    if (error) return failed(error.value(), path);
    std::vector<std::string> missing;
    for (std::filesystem::path part = target; !part.empty(); part = part.parent_path()) {
        struct stat st {};
        if (stat(part.c_str(), &st) == 0) {
            if (!S_ISDIR(st.st_mode)) return failed(ENOTDIR, part.string());
            break;
        }
        if (errno != ENOENT) return failed(errno, part.string());
        missing.push_back(part.string());
        if (part == part.parent_path()) break;
    }
    std::vector<std::string> ours;
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        if (mkdir(it->c_str(), 0755) != 0 && errno != EEXIST) {
            const LONG code = failed(errno, *it);
            removeMade(ours);
            return code;
        }
        ours.push_back(*it);
    }
    made.insert(made.end(), ours.begin(), ours.end());
    return ERROR_SUCCESS;
}

// Makes the folder of a predefined root (and the store) when missing. The
// root's folder is part of the store: a link there is not followed.
LONG makeRootFolder(const std::string& folder, std::vector<std::string>& made) {
    const std::size_t slash = folder.rfind('/');
    LONG result = makeFolders(folder.substr(0, slash), made);
    if (result != ERROR_SUCCESS) return result;
    if (mkdir(folder.c_str(), 0755) == 0) {
        made.push_back(folder);
    } else if (errno != EEXIST) {
        result = failed(errno, folder);
    } else if (!isKind(folder, true)) {
        result = failed(ERROR_CANTWRITE, folder, "not a folder (a file or a link is in the way)");
    }
    if (result != ERROR_SUCCESS) removeMade(made);
    return result;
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

// The store's folder ("" when none can be found), taken as the kernel
// resolves what exists of it, and the rest without "." and "..", so that
// "a/b/../c" means "a/c" whether or not "a/b" exists.
std::string storeFolder() {
    std::string store = platform::registryStoreRoot();
    if (store.empty()) return std::string();
    std::error_code error;
    std::filesystem::path resolved = std::filesystem::weakly_canonical(std::filesystem::absolute(store, error), error);
    if (!error && !resolved.empty()) store = resolved.string();
    return store;
}

// The folder of a predefined root.
std::string rootFolder(HKEY root) {
    const std::string store = storeFolder();
    if (store.empty()) return std::string();
    return store + "/" + rootFolderName(root);
}

// Takes the lock on `fd`, trying until `deadline`: 0 once it is ours,
// EWOULDBLOCK while another still holds it then, or the error of a file
// system that refuses locks.
int lockBefore(int fd, std::chrono::steady_clock::time_point deadline) {
    std::chrono::milliseconds pause(1);
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return errno;
        if (std::chrono::steady_clock::now() >= deadline) return EWOULDBLOCK;
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(10));
    }
    return 0;
}

// Writers of all processes take turns: a writing call holds an exclusive
// flock on the store's lock file while it runs, so that a key being merged
// into place and a key being deleted never interleave. Readers take none.
// The file is opened for writing, as NFS needs for an exclusive lock, and
// only its owner may open it, so one who may only read the store cannot hold
// the writers up. Nor can anything else for long: the wait is bounded, and a
// call that times out fails naming the lock rather than hang.
class StoreLock {
public:
    StoreLock() = default;
    ~StoreLock() {
        if (fd_ < 0) return;
        state().lockFd = -1;
        close(fd_);  // which releases the lock
    }
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    // Waits for the lock. With `make`, the store's folder is made first where
    // missing, the folders made noted in `made` (outermost first). A store
    // that is missing and not to be made, whose lock file cannot be opened
    // for writing, or whose file system refuses locks, is left unlocked: the
    // call goes on as it would alone.
    LONG take(bool make, std::vector<std::string>& made) {
        const std::string store = storeFolder();
        if (store.empty()) return ERROR_SUCCESS;  // the call itself says that there is no store
        const std::string path = store + "/" + kLockName;
        const auto deadline = std::chrono::steady_clock::now() + state().lockWait;
        std::vector<std::string> ours;
        // A failed call removes the store's folder where it made it, lock file
        // and all, possibly while others wait for that lock: the lock that
        // counts is that of the file the path names once the lock is ours.
        for (;;) {
            if (make) {
                const LONG result = makeFolders(store, ours);
                if (result != ERROR_SUCCESS) {
                    removeMade(ours);
                    return result;
                }
            }
            const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
            if (fd >= 0) {
                const int error = lockBefore(fd, deadline);
                if (error == 0 && namesFile(path, fd)) {
                    fd_ = fd;
                    state().lockFd = fd;
                    break;
                }
                close(fd);
                if (error != 0 && error != EWOULDBLOCK) break;  // the file system refuses locks
            } else if (errno != ENOENT || !make) {
                break;  // a store that is missing, or that this process may not write
            }
            // Still held at the deadline, or replaced or removed meanwhile: tried again while there is time.
            if (std::chrono::steady_clock::now() >= deadline) {
                removeMade(ours);
                return failed(ERROR_WRITE_FAULT, path, "the store is locked by another process");
            }
        }
        made.insert(made.end(), ours.begin(), ours.end());
        return ERROR_SUCCESS;
    }

private:
    int fd_ = -1;
};

bool samePath(const std::vector<std::string>& a, const std::vector<std::string>& b, std::size_t length) {
    if (a.size() != length || b.size() < length) return false;
    for (std::size_t i = 0; i < length; ++i) {
        if (!sameName(a[i], b[i])) return false;
    }
    return true;
}

// The key being built aside whose first key is `path`'s first `length` names.
const Pending* pendingTop(HKEY root, const std::vector<std::string>& path, std::size_t length) {
    for (const auto& entry : state().pending) {
        if (entry.second.root == root && samePath(entry.second.top, path, length)) return &entry.second;
    }
    return nullptr;
}

// The folder of key `path` under `root`, and whether it lies in a key still
// being built aside. Keys built aside by this process are found; entries that
// are not real folders (links among them) are not keys.
LONG keyFolder(HKEY root, const std::vector<std::string>& path, std::string& folder, bool* aside = nullptr) {
    folder = rootFolder(root);
    if (folder.empty()) return ERROR_PATH_NOT_FOUND;
    if (aside != nullptr) *aside = false;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (const Pending* pending = pendingTop(root, path, i + 1)) {
            folder = pending->staging;
            if (aside != nullptr) *aside = true;
            continue;
        }
        if (i == 0 && !isKind(folder, true)) return ERROR_FILE_NOT_FOUND;
        std::string onDisk;
        if (!findEntry(folder, kKeyPrefix, path[i], true, onDisk)) return ERROR_FILE_NOT_FOUND;
        folder += "/" + onDisk;
    }
    if (path.empty() && !isKind(folder, true)) return ERROR_FILE_NOT_FOUND;
    return ERROR_SUCCESS;
}

// The folder of an open key.
LONG openKeyFolder(const OpenKey& key, std::string& folder) {
    if (keyFolder(key.root, key.path, folder) == ERROR_SUCCESS) return ERROR_SUCCESS;
    return key.path.empty() ? ERROR_FILE_NOT_FOUND : ERROR_KEY_DELETED;
}

// Names of temporary entries carry the process that made them, so that a
// later writer can tell a leftover of a dead process from work in progress.
std::string tempName(const std::string& folder, const char* prefix = kTempPrefix) {
    return folder + "/" + prefix + std::to_string(getpid()) + "." + std::to_string(++state().tempCounter);
}

// Whether a temporary entry's maker is gone.
bool leftover(const std::string& name) {
    const char* prefix = startsWith(name, kTempPrefix)      ? kTempPrefix
                         : startsWith(name, kStagingPrefix) ? kStagingPrefix
                                                            : nullptr;
    if (prefix == nullptr) return false;
    const std::string rest = name.substr(std::strlen(prefix));
    const std::size_t dot = rest.find('.');
    if (dot == 0 || dot == std::string::npos || rest.find_first_not_of("0123456789") != dot || dot > 9) return false;
    const pid_t pid = static_cast<pid_t>(std::stol(rest.substr(0, dot)));
    if (pid <= 0 || pid == getpid()) return false;
    return kill(pid, 0) != 0 && errno == ESRCH;
}

// Removes what interrupted writes of dead processes left in `folder` and the
// keys below it.
void removeLeftovers(const std::string& folder, int depth = 0) {
    if (depth > 512) return;
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) return;
    std::vector<std::string> doomed;
    std::vector<std::string> keys;
    while (dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (leftover(name)) {
            doomed.push_back(folder + "/" + name);
        } else if (startsWith(name, kKeyPrefix) && isKind(folder + "/" + name, true)) {
            keys.push_back(folder + "/" + name);
        }
    }
    closedir(dir);
    std::error_code ignored;
    for (const std::string& path : doomed) std::filesystem::remove_all(path, ignored);
    for (const std::string& key : keys) removeLeftovers(key, depth + 1);
}

void removeLeftovers(HKEY root) {
    const std::string folder = rootFolder(root);
    if (!folder.empty() && isKind(folder, true)) removeLeftovers(folder);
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
        fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd < 0 && errno != EEXIST) return failed(errno, temp);
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            LONG error = failed(n < 0 ? errno : ENOSPC, temp);
            close(fd);
            unlink(temp.c_str());
            return error;
        }
        written += static_cast<std::size_t>(n);
    }
    // The descriptor is closed whether or not the flush succeeded.
    const int synced = fsync(fd) == 0 ? 0 : errno;
    const int closed = close(fd) == 0 ? 0 : errno;
    if (synced != 0 || closed != 0) {
        LONG error = failed(synced != 0 ? synced : closed, temp);
        unlink(temp.c_str());
        return error;
    }
    if (crash) return ERROR_WRITE_FAULT;  // the temporary file stays, as after a real crash
    if (rename(temp.c_str(), (folder + "/" + name).c_str()) != 0) {
        LONG error = failed(errno, folder + "/" + name);
        unlink(temp.c_str());
        return error;
    }
    syncFolder(folder);
    return ERROR_SUCCESS;
}

bool readFile(const std::string& path, std::vector<BYTE>& bytes) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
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

std::string keyText(HKEY root, const std::vector<std::string>& path) {
    std::string text = rootFolderName(root) != nullptr ? rootFolderName(root) : "?";
    for (const std::string& name : path) text += "\\" + name;
    return text;
}

const char* errorText(LONG error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND: return "no such key";
    case ERROR_PATH_NOT_FOUND:
        return "no registry store (none of DTM_REGISTRY_ROOT, an absolute XDG_DATA_HOME or an absolute HOME is set)";
    case ERROR_ACCESS_DENIED: return "access denied";
    case ERROR_INVALID_HANDLE: return "invalid key handle";
    case ERROR_NOT_ENOUGH_MEMORY: return "out of memory";
    case ERROR_INVALID_PARAMETER: return "invalid argument or name";
    case ERROR_DISK_FULL: return "disk full";
    case ERROR_KEY_DELETED: return "the key was deleted";
    case ERROR_ALREADY_EXISTS: return "the key was made by someone else meanwhile";
    default: return "write fault";
    }
}

// A failed call is written as one line to the file descriptor named by
// DTM_REGISTRY_ERRORS_FD, when set: which call failed on which key and why.
void report(const char* function, LONG error) {
    const char* fdText = std::getenv("DTM_REGISTRY_ERRORS_FD");
    if (fdText == nullptr || *fdText == '\0') return;
    char* end = nullptr;
    const long fd = std::strtol(fdText, &end, 10);
    if (*end != '\0' || fd < 0 || fd > 65535) return;
    const std::string failure = std::string(function) + " on " + (state().subject.empty() ? "?" : state().subject) +
                                ": " + (state().reason.empty() ? errorText(error) : state().reason) + " (error " +
                                std::to_string(error) + ")";
    // One failure, one line: a line break in a key or a folder's name is written as \n or \r.
    std::string line;
    for (char c : failure) line += c == '\n' ? std::string("\\n") : c == '\r' ? std::string("\\r") : std::string(1, c);
    line += '\n';
    const char* data = line.data();
    std::size_t left = line.size();
    while (left > 0) {
        const ssize_t n = write(static_cast<int>(fd), data, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        data += n;
        left -= static_cast<std::size_t>(n);
    }
}

// Runs `body` with the state locked, after the fault hook of `function`;
// nothing escapes as an exception. Failures are reported, except a missing
// key where that is an answer rather than a failure.
template <typename Body>
LSTATUS guarded(const char* function, Body body, bool missingIsAnswer = false) {
    try {
        std::lock_guard<std::mutex> lock(state().mutex);
        state().subject.clear();
        state().reason.clear();
        LONG error = ERROR_SUCCESS;
        if (takeFailure(function, error)) {
            state().reason = "refused by the fault hook";
        } else {
            error = body();
        }
        if (error != ERROR_SUCCESS && !(missingIsAnswer && error == ERROR_FILE_NOT_FOUND)) report(function, error);
        // The state is never destroyed: it keeps no memory between calls.
        std::string().swap(state().subject);
        std::string().swap(state().reason);
        return error;
    } catch (const std::bad_alloc&) {
        return ERROR_NOT_ENOUGH_MEMORY;
    } catch (...) {
        return ERROR_WRITE_FAULT;
    }
}

// Drops a key built aside, with the store folders made for it.
void discard(uint64_t id) {
    auto it = state().pending.find(id);
    if (it == state().pending.end()) return;
    std::error_code ignored;
    std::filesystem::remove_all(it->second.staging, ignored);
    removeMade(it->second.madeFolders);
    state().pending.erase(it);
}

// Renames `from` to `to` unless `to` exists.
int moveNoReplace(const std::string& from, const std::string& to) {
    int result = renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
    if (result != 0 && (errno == EINVAL || errno == ENOSYS)) {
        // A file system without the flag: the check and the rename are two steps.
        struct stat st {};
        if (lstat(to.c_str(), &st) == 0) {
            errno = EEXIST;
        } else {
            result = rename(from.c_str(), to.c_str());
        }
    }
    return result;
}

// Puts our key `ours`, a folder nobody else uses, into `folder` as `entry`.
// Where no key of that name is there, one rename puts it in place whole.
// Where someone else made one meanwhile, ours is merged into it: each of our
// values replaces theirs of the same name (in any case) in one rename, and
// our subkeys are put in place alike. Their key keeps all its values
// throughout, each theirs or ours.
LONG place(const std::string& ours, const std::string& folder, const std::string& entry) {
    std::string name;
    decode(entry.substr(std::strlen(kKeyPrefix)), name);
    std::string there;
    if (!findEntry(folder, kKeyPrefix, name, true, there)) {
        if (moveNoReplace(ours, folder + "/" + entry) == 0) return ERROR_SUCCESS;
        if (errno != EEXIST && errno != ENOTEMPTY) return failed(errno, folder + "/" + entry);
        // Something of that name appeared since we looked.
        if (!findEntry(folder, kKeyPrefix, name, true, there)) {
            return failed(ERROR_CANTWRITE, folder + "/" + entry, "not a key folder (a file or a link is in the way)");
        }
    }
    const std::string target = folder + "/" + there;
    for (const auto& value : entries(ours, kValuePrefix, false)) {
        std::string theirs;
        if (!findEntry(target, kValuePrefix, value.first, false, theirs)) {
            theirs = value.second;
            struct stat st {};
            if (lstat((target + "/" + theirs).c_str(), &st) == 0) {
                return failed(ERROR_CANTWRITE, target + "/" + theirs,
                              "not a value file (a folder or a link is in the way)");
            }
        }
        if (rename((ours + "/" + value.second).c_str(), (target + "/" + theirs).c_str()) != 0) {
            return failed(errno, target + "/" + theirs);
        }
    }
    for (const auto& key : entries(ours, kKeyPrefix, true)) {
        const LONG placed = place(ours + "/" + key.second, target, key.second);
        if (placed != ERROR_SUCCESS) return placed;
    }
    syncFolder(target);
    return ERROR_SUCCESS;
}

// Puts a key built aside into place (see place()). Writers hold the store's
// lock, so nobody deletes the key or makes it anew while ours is merged in.
LONG publish(uint64_t id) {
    auto it = state().pending.find(id);
    if (it == state().pending.end()) return ERROR_SUCCESS;  // deleted before it appeared
    const Pending& pending = it->second;
    state().subject = keyText(pending.root, pending.top);
    syncFolder(pending.staging);
    const std::size_t slash = pending.target.rfind('/');
    const std::string folder = pending.target.substr(0, slash);
    const LONG placed = place(pending.staging, folder, pending.target.substr(slash + 1));
    if (placed != ERROR_SUCCESS) {
        discard(id);
        return placed;
    }
    // After a merge, what is left of ours are the folders of keys someone else made.
    std::error_code ignored;
    std::filesystem::remove_all(pending.staging, ignored);
    syncFolder(folder);
    state().pending.erase(it);
    return ERROR_SUCCESS;
}

}  // namespace

// ---------------------------------------------------------------------------

// Connecting makes nothing: folders are made when a key or value is written.
LSTATUS RegConnectRegistryA(LPCSTR machineName, HKEY key, PHKEY result) {
    return guarded("RegConnectRegistryA", [&]() -> LONG {
        if (result == nullptr) return ERROR_INVALID_PARAMETER;
        if (machineName != nullptr && *machineName != '\0') return ERROR_BAD_NETPATH;
        if (key != HKEY_LOCAL_MACHINE && key != HKEY_USERS) return ERROR_INVALID_HANDLE;
        state().subject = keyText(key, {});
        if (rootFolder(key).empty()) return ERROR_PATH_NOT_FOUND;
        *result = newHandle(OpenKey{key, {}, KEY_ALL_ACCESS});
        return ERROR_SUCCESS;
    });
}

// Keys that do not exist yet are built aside and appear, all together with
// what was written into them, when the returned handle is closed.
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
        state().subject = keyText(parent.root, parent.path) + (subKey != nullptr && *subKey != '\0' ? "\\" : "") +
                          (subKey != nullptr ? subKey : "");
        if (split != ERROR_SUCCESS) return split;
        if (!names.empty() && (parent.access & KEY_CREATE_SUB_KEY) == 0) return ERROR_ACCESS_DENIED;
        const std::vector<std::string> path = joined(parent.path, names);
        std::vector<std::string> made;
        StoreLock lock;
        const LONG locked = lock.take(parent.path.empty(), made);
        if (locked != ERROR_SUCCESS) return locked;
        removeLeftovers(parent.root);

        // The keys that exist, down to the first that does not.
        std::string folder;
        bool aside = false;
        std::size_t existing = 0;
        if (keyFolder(parent.root, {}, folder) != ERROR_SUCCESS) {
            if (!parent.path.empty()) return ERROR_KEY_DELETED;
            if (rootFolder(parent.root).empty()) return ERROR_PATH_NOT_FOUND;
            LONG rooted = makeRootFolder(folder, made);
            if (rooted != ERROR_SUCCESS) return rooted;
        }
        for (; existing < path.size(); ++existing) {
            std::vector<std::string> prefix(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(existing) + 1);
            std::string next;
            bool nextAside = false;
            if (keyFolder(parent.root, prefix, next, &nextAside) != ERROR_SUCCESS) break;
            folder = next;
            aside = nextAside;
        }
        if (existing < parent.path.size()) {
            removeMade(made);
            return ERROR_KEY_DELETED;
        }
        if (existing == path.size()) {
            removeMade(made);
            *result = newHandle(OpenKey{parent.root, path, desired});
            if (disposition != nullptr) *disposition = REG_OPENED_EXISTING_KEY;
            return ERROR_SUCCESS;
        }

        // A folder of the same name that is no key (a file or a link) is in the way.
        const std::string firstName = kKeyPrefix + encode(path[existing]);
        struct stat st {};
        if (lstat((folder + "/" + firstName).c_str(), &st) == 0) {
            removeMade(made);
            return failed(ERROR_CANTWRITE, folder + "/" + firstName,
                          "not a key folder (a file or a link is in the way)");
        }
        uint64_t id = 0;
        std::string top;
        if (aside) {
            // Inside a key that is itself still being built aside: nobody else sees it yet.
            top = folder + "/" + firstName;
            if (mkdir(top.c_str(), 0755) != 0) return failed(errno, top);
        } else {
            top = tempName(folder, kStagingPrefix);
            if (mkdir(top.c_str(), 0755) != 0) {
                const LONG error = failed(errno, top);
                removeMade(made);
                return error;
            }
            id = ++state().pendingCounter;
            std::vector<std::string> topPath(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(existing) + 1);
            state().pending.emplace(id, Pending{parent.root, topPath, path, top, folder + "/" + firstName, made});
        }
        std::string below = top;
        for (std::size_t i = existing + 1; i < path.size(); ++i) {
            below += "/" + (kKeyPrefix + encode(path[i]));
            if (mkdir(below.c_str(), 0755) != 0) {
                const LONG error = failed(errno, below);
                if (id != 0) {
                    discard(id);
                } else {
                    std::error_code ignored;
                    std::filesystem::remove_all(top, ignored);
                }
                return error;
            }
        }
        *result = newHandle(OpenKey{parent.root, path, desired, id});
        if (disposition != nullptr) *disposition = REG_CREATED_NEW_KEY;
        return ERROR_SUCCESS;
    });
}

LSTATUS RegOpenKeyExA(HKEY key, LPCSTR subKey, DWORD options, REGSAM desired, PHKEY result) {
    return guarded(
        "RegOpenKeyExA",
        [&]() -> LONG {
            if (result == nullptr || options != 0) return ERROR_INVALID_PARAMETER;
            OpenKey parent;
            if (!resolve(key, parent)) return ERROR_INVALID_HANDLE;
            std::vector<std::string> names;
            LONG split = splitPath(subKey, names);
            std::vector<std::string> path = joined(parent.path, names);
            state().subject = keyText(parent.root, path);
            if (split != ERROR_SUCCESS) return split;
            if ((desired & (KEY_SET_VALUE | KEY_CREATE_SUB_KEY)) != 0) removeLeftovers(parent.root);
            std::string folder;
            if (keyFolder(parent.root, path, folder) != ERROR_SUCCESS || !isKind(folder, true)) {
                return ERROR_FILE_NOT_FOUND;
            }
            *result = newHandle(OpenKey{parent.root, path, desired});
            return ERROR_SUCCESS;
        },
        true);
}

LSTATUS RegSetValueExA(HKEY key, LPCSTR valueName, DWORD reserved, DWORD type, const BYTE* data, DWORD size) {
    return guarded("RegSetValueExA", [&]() -> LONG {
        OpenKey target;
        if (!resolve(key, target)) return ERROR_INVALID_HANDLE;
        state().subject = keyText(target.root, target.path);
        if (reserved != 0 || (data == nullptr && size > 0)) return ERROR_INVALID_PARAMETER;
        if ((target.access & KEY_SET_VALUE) == 0) return ERROR_ACCESS_DENIED;
        std::string name = valueName != nullptr ? valueName : "";
        state().subject += " value \"" + name + "\"";
        if (!fitsEntry(name)) return ERROR_INVALID_PARAMETER;
        std::string folder;
        std::vector<std::string> made;
        StoreLock lock;
        const LONG locked = lock.take(target.path.empty(), made);
        if (locked != ERROR_SUCCESS) return locked;
        if (target.path.empty() && keyFolder(target.root, {}, folder) != ERROR_SUCCESS) {
            // A value of a predefined root: its folder is made now.
            if (folder.empty()) return ERROR_PATH_NOT_FOUND;
            LONG rooted = makeRootFolder(folder, made);
            if (rooted != ERROR_SUCCESS) return rooted;
        } else {
            LONG located = openKeyFolder(target, folder);
            if (located != ERROR_SUCCESS) return located;
        }
        std::string onDisk;
        if (!findEntry(folder, kValuePrefix, name, false, onDisk)) {
            onDisk = kValuePrefix + encode(name);
            struct stat st {};
            if (lstat((folder + "/" + onDisk).c_str(), &st) == 0) {
                removeMade(made);
                return failed(ERROR_CANTWRITE, folder + "/" + onDisk,
                              "not a value file (a folder or a link is in the way)");
            }
        }
        // Stored as the type (4 bytes, little-endian) followed by the data.
        std::vector<BYTE> bytes;
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<BYTE>(type >> shift));
        if (size > 0) bytes.insert(bytes.end(), data, data + size);
        const LONG written = writeAtomically(folder, onDisk, bytes, takeCrash("RegSetValueExA"));
        if (written != ERROR_SUCCESS) removeMade(made);
        return written;
    });
}

LSTATUS RegDeleteKeyA(HKEY key, LPCSTR subKey) {
    return guarded(
        "RegDeleteKeyA",
        [&]() -> LONG {
            OpenKey parent;
            if (!resolve(key, parent)) return ERROR_INVALID_HANDLE;
            std::vector<std::string> names;
            LONG split = splitPath(subKey, names);
            const std::vector<std::string> path = joined(parent.path, names);
            state().subject = keyText(parent.root, path);
            if (split != ERROR_SUCCESS) return split;
            if (names.empty()) return ERROR_INVALID_PARAMETER;
            StoreLock lock;
            std::vector<std::string> none;
            const LONG locked = lock.take(false, none);
            if (locked != ERROR_SUCCESS) return locked;
            // A key still being built aside is dropped with the keys made for it.
            for (const auto& entry : state().pending) {
                if (entry.second.root == parent.root && samePath(entry.second.leaf, path, path.size())) {
                    discard(entry.first);
                    return ERROR_SUCCESS;
                }
            }
            removeLeftovers(parent.root);
            std::string folder;
            if (keyFolder(parent.root, path, folder) != ERROR_SUCCESS) return ERROR_FILE_NOT_FOUND;
            if (!entries(folder, kKeyPrefix, true).empty()) {
                return failed(ERROR_ACCESS_DENIED, folder, "the key has subkeys");  // keys with subkeys stay
            }
            // Renamed away first, so the key vanishes at once; the rest is cleaned later if need be.
            std::string parentFolder = folder.substr(0, folder.rfind('/'));
            std::string doomed = tempName(parentFolder);
            if (rename(folder.c_str(), doomed.c_str()) != 0) return failed(errno, folder);
            syncFolder(parentFolder);
            if (takeCrash("RegDeleteKeyA")) return ERROR_WRITE_FAULT;
            std::error_code ignored;
            std::filesystem::remove_all(doomed, ignored);
            return ERROR_SUCCESS;
        },
        true);
}

// Closing the handle that made a key puts the key into place.
LSTATUS RegCloseKey(HKEY key) {
    return guarded("RegCloseKey", [&]() -> LONG {
        if (rootFolderName(key) != nullptr) return ERROR_SUCCESS;
        auto it = state().open.find(key);
        if (it == state().open.end()) return ERROR_INVALID_HANDLE;
        const uint64_t pending = it->second->pending;
        state().open.erase(it);
        if (state().pending.find(pending) == state().pending.end()) return ERROR_SUCCESS;  // nothing to put into place
        StoreLock lock;
        std::vector<std::string> none;
        const LONG locked = lock.take(false, none);
        if (locked != ERROR_SUCCESS) {
            discard(pending);
            return locked;
        }
        return publish(pending);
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

// DTM_REGISTRY_ROOT is taken as given, relative or not: the user named it,
// as with a folder on the command line. XDG_DATA_HOME and HOME count only
// when absolute, lest the store be made below whatever folder is current.
std::string registryStoreRoot() {
    const char* root = std::getenv("DTM_REGISTRY_ROOT");
    if (root != nullptr && *root != '\0') return root;
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data != nullptr && *data == '/') return std::string(data) + "/dtm-registry";
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home == '/') return std::string(home) + "/.local/share/dtm-registry";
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
    state().lockWait = kLockWait;
}

void registrySetLockWait(int32_t milliseconds) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().lockWait = std::chrono::milliseconds(milliseconds);
}

int32_t registryOpenHandles() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return static_cast<int32_t>(state().open.size());
}

}  // namespace platform
