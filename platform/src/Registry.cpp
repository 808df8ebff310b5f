#include "platform/Registry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <new>

#include "StoreEntries.h"
#include "StoreErrors.h"
#include "StoreFolders.h"
#include "StoreLinks.h"
#include "StoreLock.h"
#include "StoreNames.h"
#include "StoreStaging.h"
#include "StoreWalk.h"

namespace {

using platform::RegistryValue;
using namespace platform::store;

// How long the store's lock may stay in one hand before the writers waiting
// for it fail: a call holds it for milliseconds.
constexpr std::chrono::milliseconds kLockWait(10000);

// The setting through which a program hands the store's folder, opened once,
// to every call of the process (see platform::HeldRegistryStore).
constexpr const char* kStoreFdSetting = "DTM_REGISTRY_STORE_FD";

struct OpenKey {
    HKEY root;
    std::vector<std::string> path;
    REGSAM access;
    uint64_t pending = 0;  // the key built aside that closing this handle puts into place
    // The store's folder of the connection the key was opened through.
    std::shared_ptr<Store> store;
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
    std::map<std::string, std::function<void()>> pauses;
    PendingKeys pending;
    std::chrono::milliseconds lockWait = kLockWait;
    // The key the current call failed on, for the report.
    std::string subject;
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

// The setting that hands the store's folder to every call of a process:
// "<descriptor>:<device>:<inode>", so that a descriptor number inherited by
// a program it means nothing to is never taken for the store.
std::string handedStoreSetting(int fd) {
    struct stat st {};
    if (fstat(fd, &st) != 0) return std::string();
    return std::to_string(fd) + ":" + std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
}

// The descriptor number at the start of setting `name` ("<n>" and what
// follows where `rest` says so); -1 where there is none.
int descriptorIn(const char* name, bool rest) {
    const char* text = std::getenv(name);
    if (text == nullptr) return -1;
    const char* last = text + std::strlen(text);
    int fd = -1;
    const auto [end, error] = std::from_chars(text, last, fd);
    return error == std::errc() && fd >= 0 && (rest ? *end == ':' : end == last) ? fd : -1;
}

// A descriptor of its own on the store's folder handed over by the setting
// (see handedStoreSetting); none where the setting hands none.
Fd handedStore() {
    const int fd = descriptorIn(kStoreFdSetting, true);
    struct stat st {};
    if (fd < 0 || fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode) || handedStoreSetting(fd) != std::getenv(kStoreFdSetting)) {
        return Fd();
    }
    return Fd(fcntl(fd, F_DUPFD_CLOEXEC, 0));
}

// The store's folder for a connection: the one the process was handed, or
// else the one its path names now, opened once. A store that is missing is
// made by the first writer; one that is there but cannot be opened as a
// folder (a file, a folder that may not be read) fails the connection.
LONG connectStore(std::shared_ptr<Store>& out) {
    auto store = std::make_shared<Store>();
    if (Fd handed = handedStore()) {
        // Its path only names it in messages.
        store->path = platform::registryStoreRoot();
        store->folder = Folder{std::move(handed), store->path};
    } else {
        store->path = storeFolder();
        if (store->path.empty()) return ERROR_PATH_NOT_FOUND;
        store->folder.path = store->path;
        const LONG reached = reachStore(*store, false);
        if (reached != ERROR_SUCCESS) return reached;
    }
    out = std::move(store);
    return ERROR_SUCCESS;
}

// Where a key lies: its folder, the folder that holds it and its name there,
// and whether it lies in a key still being built aside.
struct Located {
    Folder folder;
    Folder above;
    std::string name;
    bool aside = false;
    std::size_t depth = 0;  // how many names of the path were found
    FolderId store{};       // the store's folder it was looked for in
};

// Whether a folder that could not be opened is not there (or is no folder):
// anything else (too many open files, no right to read it) is a failed look.
bool notThere(int error) { return error == ENOENT || error == ENOTDIR || error == ELOOP; }

// A descriptor of its own on the folder open as `fd`, under `path`.
LONG copyOf(int fd, const std::string& path, Folder& folder) {
    folder = Folder{reopen(fd), path};
    return folder.fd ? ERROR_SUCCESS : failed(errno, path);
}

// Walks down `path` under `root` in `store` as far as its keys exist. Keys
// built aside by this process in this store are found; entries that are not
// real folders (links among them) are not keys. ERROR_FILE_NOT_FOUND where
// the root's folder is missing; a folder that cannot be looked through fails
// the call.
LONG walk(const Store& store, HKEY root, const std::vector<std::string>& path, Located& at) {
    at = Located();
    if (!store.folder.fd) return ERROR_FILE_NOT_FOUND;
    const bool linked = storeLinked(store);
    const PendingKeys& pending = state().pending;
    if (!idOf(store.folder.fd.get(), at.store)) return failed(errno, store.folder.path);
    const FolderId storeId = at.store;
    Folder current;
    Folder holder;
    std::string currentName = rootFolderName(root);
    bool aside = false;
    if (path.empty() || pending.top(storeId, root, path, 1) == nullptr) {
        if (!enter(store.folder, currentName, current)) {
            return notThere(errno) ? ERROR_FILE_NOT_FOUND : failedOn(store.folder.path, currentName);
        }
        const LONG copied = copyOf(store.folder.fd.get(), store.folder.path, holder);
        if (copied != ERROR_SUCCESS) return copied;
    }
    std::size_t depth = 0;
    for (; depth < path.size(); ++depth) {
        Folder next;
        std::string nextName;
        if (const Pending* top = pending.top(storeId, root, path, depth + 1)) {
            LONG copied = copyOf(top->folder.fd.get(), top->folder.path, holder);
            if (copied == ERROR_SUCCESS) copied = copyOf(top->staging.fd.get(), top->staging.path, next);
            if (copied != ERROR_SUCCESS) return copied;
            nextName = top->stagingName;
            aside = true;
        } else {
            // Keys built aside have their links, whatever the store's.
            const Look look = findKey(current.fd.get(), path[depth], linked || aside, nextName);
            if (look == Look::Failed) return failed(errno, current.path);
            if (look == Look::Missing) break;
            if (!enter(current, nextName, next)) {
                if (notThere(errno)) break;  // gone meanwhile
                return failedOn(current.path, nextName);
            }
            holder = std::move(current);
        }
        current = std::move(next);
        currentName = nextName;
    }
    at.folder = std::move(current);
    at.above = std::move(holder);
    at.name = currentName;
    at.aside = aside;
    at.depth = depth;
    return ERROR_SUCCESS;
}

// The folder of key `path`, whole: ERROR_FILE_NOT_FOUND where it is missing.
LONG locate(const Store& store, HKEY root, const std::vector<std::string>& path, Located& at) {
    const LONG walked = walk(store, root, path, at);
    if (walked != ERROR_SUCCESS) return walked;
    return at.depth == path.size() ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
}

// The folder of an open key: a key deleted since it was opened is gone for good.
LONG locateOpenKey(const OpenKey& key, Located& at) {
    const LONG located = locate(*key.store, key.root, key.path, at);
    if (located != ERROR_FILE_NOT_FOUND) return located;
    return key.path.empty() ? ERROR_FILE_NOT_FOUND : ERROR_KEY_DELETED;
}

// Makes the folder of a predefined root where missing, and opens it. It is
// part of the store: a link there is not followed.
LONG makeRootFolder(const Store& store, HKEY root, Folder& folder) {
    const std::string name = rootFolderName(root);
    const LONG result = makeFolder(store.folder, name);
    if (result != ERROR_SUCCESS || enter(store.folder, name, folder)) return result;
    return failedOn(store.folder.path, name);
}

// Removes what interrupted writes left aside, where `lock` holds the store's
// lock: without it, another writer's entry may be found before its maker has
// locked it. The keys this process is building aside are passed over.
void removeLeftoversIfLocked(const Store& store, const StoreLock& lock) {
    Folder aside;
    if (lock.held() && openAside(store, false, aside) == ERROR_SUCCESS) {
        removeLeftovers(aside, state().pending.folders());
    }
    failureReason().clear();
}

// --- Handles and faults (called with the state locked).

// The key a handle stands for. A predefined root used without a connection
// opens the store for this one call.
LONG resolve(HKEY key, OpenKey& out) {
    if (rootFolderName(key) != nullptr) {
        out = OpenKey{key, {}, KEY_ALL_ACCESS, 0, nullptr};
        return connectStore(out.store);
    }
    auto it = state().open.find(key);
    if (it == state().open.end()) return ERROR_INVALID_HANDLE;
    out = *it->second;
    return ERROR_SUCCESS;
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

void pauseHere(const char* function) {
    auto it = state().pauses.find(function);
    if (it == state().pauses.end()) return;
    const std::function<void()> hook = std::move(it->second);
    state().pauses.erase(it);
    hook();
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
    default: return "write fault";
    }
}

// One failure, one line: a line break in a key or a folder's name is written as \n or \r.
std::string oneLine(const std::string& text) {
    std::string line;
    for (char c : text) line += c == '\n' ? std::string("\\n") : c == '\r' ? std::string("\\r") : std::string(1, c);
    return line;
}

// A failed call is written as one line to the file descriptor named by
// DTM_REGISTRY_ERRORS_FD, when set: which call failed on which key and why.
void report(const char* function, LONG error) {
    const int fd = descriptorIn("DTM_REGISTRY_ERRORS_FD", false);
    if (fd < 0) return;
    const std::string failure = std::string(function) + " on " + (state().subject.empty() ? "?" : state().subject) +
                                ": " + (failureReason().empty() ? errorText(error) : failureReason()) + " (error " +
                                std::to_string(error) + ")";
    const std::string line = oneLine(failure) + '\n';
    const char* data = line.data();
    std::size_t left = line.size();
    while (left > 0) {
        const ssize_t n = write(fd, data, left);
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
        failureReason().clear();
        LONG error = ERROR_SUCCESS;
        if (takeFailure(function, error)) {
            failureReason() = "refused by the fault hook";
        } else {
            error = body();
        }
        if (error != ERROR_SUCCESS && !(missingIsAnswer && error == ERROR_FILE_NOT_FOUND)) report(function, error);
        // The state is never destroyed: it keeps no memory between calls.
        std::string().swap(state().subject);
        std::string().swap(failureReason());
        return error;
    } catch (const std::bad_alloc&) {
        return ERROR_NOT_ENOUGH_MEMORY;
    } catch (...) {
        return ERROR_WRITE_FAULT;
    }
}

// Deletes key `at` where it lies in a key being built aside, where nobody else sees it.
LONG deleteAside(const FolderId& store, HKEY root, const std::vector<std::string>& path, const Located& at) {
    if (const uint64_t top = state().pending.idOfTop(store, root, path)) {
        state().pending.discard(top);
        return ERROR_SUCCESS;
    }
    const Look here = isEntry(at.above.fd.get(), at.name, at.folder.fd.get());
    if (here == Look::Failed) return failed(errno, at.folder.path);
    if (here == Look::Missing) {
        return failed(ERROR_CANTWRITE, at.folder.path, "not the key looked at (removed or replaced meanwhile)");
    }
    if (!removeFolder(at.above.fd.get(), at.name, at.folder.fd.get())) return failed(errno, at.folder.path);
    removeLink(at.above.fd.get(), at.name);
    return ERROR_SUCCESS;
}

}  // namespace

// ---------------------------------------------------------------------------

// Connecting makes nothing: folders are made when a key or value is written.
// The store's folder is opened here, once, and every call through the
// connection acts on it.
LSTATUS RegConnectRegistryA(LPCSTR machineName, HKEY key, PHKEY result) {
    return guarded("RegConnectRegistryA", [&]() -> LONG {
        if (result == nullptr) return ERROR_INVALID_PARAMETER;
        if (machineName != nullptr && *machineName != '\0') return ERROR_BAD_NETPATH;
        if (key != HKEY_LOCAL_MACHINE && key != HKEY_USERS) return ERROR_INVALID_HANDLE;
        state().subject = keyText(key, {});
        std::shared_ptr<Store> store;
        const LONG connected = connectStore(store);
        if (connected != ERROR_SUCCESS) return connected;
        *result = newHandle(OpenKey{key, {}, KEY_ALL_ACCESS, 0, std::move(store)});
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
        const LONG resolved = resolve(key, parent);
        std::vector<std::string> names;
        LONG split = splitPath(subKey, names);
        if (resolved == ERROR_INVALID_HANDLE) return resolved;
        state().subject = keyText(parent.root, parent.path) + (*subKey != '\0' ? "\\" : "") + subKey;
        if (resolved != ERROR_SUCCESS) return resolved;
        if (split != ERROR_SUCCESS) return split;
        if (!names.empty() && (parent.access & KEY_CREATE_SUB_KEY) == 0) return ERROR_ACCESS_DENIED;
        const std::vector<std::string> path = joined(parent.path, names);
        Store& store = *parent.store;
        StoreLock lock;
        const LONG locked = lock.take(store, parent.path.empty() ? Making::Store : Making::LockFile, state().lockWait);
        if (locked != ERROR_SUCCESS) return locked;
        removeLeftoversIfLocked(store, lock);

        // The keys that exist, down to the first that does not, with the folder that holds it.
        Located at;
        LONG walked = walk(store, parent.root, path, at);
        if (walked == ERROR_FILE_NOT_FOUND) {
            if (!parent.path.empty()) return ERROR_KEY_DELETED;
            if (!store.folder.fd) return ERROR_PATH_NOT_FOUND;
            walked = makeRootFolder(store, parent.root, at.folder);
            if (walked == ERROR_SUCCESS) walked = copyOf(store.folder.fd.get(), store.folder.path, at.above);
            at.name = rootFolderName(parent.root);
        }
        if (walked != ERROR_SUCCESS) return walked;
        if (at.depth < parent.path.size()) return ERROR_KEY_DELETED;
        if (at.depth == path.size()) {
            *result = newHandle(OpenKey{parent.root, path, desired, 0, parent.store});
            if (disposition != nullptr) *disposition = REG_OPENED_EXISTING_KEY;
            return ERROR_SUCCESS;
        }

        // A folder of the same name that is no key (a file or a link) is in the way.
        const std::string firstName = kKeyPrefix + encode(path[at.depth]);
        if (anyEntry(at.folder.fd.get(), firstName)) {
            return failed(ERROR_CANTWRITE, at.folder.path + "/" + firstName,
                          "not a key folder (a file or a link is in the way)");
        }
        pauseHere("RegCreateKeyExA");
        uint64_t id = 0;
        Folder top;
        if (at.aside) {
            // Inside a key that is itself still being built aside: nobody else sees it yet.
            const LONG inside = makeKeyAside(at.folder, path[at.depth], top);
            if (inside != ERROR_SUCCESS) return inside;
        } else {
            Folder aside;
            const LONG opened = openAside(store, true, aside);
            if (opened != ERROR_SUCCESS) return opened;
            Pending pending{at.store,
                            parent.root,
                            std::vector<std::string>(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(at.depth) + 1),
                            std::move(at.above),
                            at.name,
                            std::move(at.folder),
                            firstName,
                            std::move(aside),
                            std::string(),
                            Folder(),
                            Fd()};
            const LONG staged = makeStaging(pending.aside, pending.stagingName, pending.staging, pending.live);
            if (staged != ERROR_SUCCESS) return staged;
            const LONG copied = copyOf(pending.staging.fd.get(), pending.staging.path, top);
            id = state().pending.add(std::move(pending));
            if (copied != ERROR_SUCCESS) {
                state().pending.discard(id);
                return copied;
            }
        }
        for (std::size_t i = at.depth + 1; i < path.size(); ++i) {
            Folder below;
            const LONG inside = makeKeyAside(top, path[i], below);
            if (inside != ERROR_SUCCESS) {
                if (id != 0) {
                    state().pending.discard(id);
                } else {
                    removeTree(at.folder.fd.get(), firstName);
                    removeLink(at.folder.fd.get(), firstName);
                }
                return inside;
            }
            top = std::move(below);
        }
        *result = newHandle(OpenKey{parent.root, path, desired, id, parent.store});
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
            const LONG resolved = resolve(key, parent);
            if (resolved == ERROR_INVALID_HANDLE) return resolved;
            std::vector<std::string> names;
            LONG split = splitPath(subKey, names);
            std::vector<std::string> path = joined(parent.path, names);
            state().subject = keyText(parent.root, path);
            if (resolved != ERROR_SUCCESS) return resolved;
            if (split != ERROR_SUCCESS) return split;
            Located at;
            const LONG located = locate(*parent.store, parent.root, path, at);
            if (located != ERROR_SUCCESS) return located;
            *result = newHandle(OpenKey{parent.root, path, desired, 0, parent.store});
            return ERROR_SUCCESS;
        },
        true);
}

LSTATUS RegSetValueExA(HKEY key, LPCSTR valueName, DWORD reserved, DWORD type, const BYTE* data, DWORD size) {
    return guarded("RegSetValueExA", [&]() -> LONG {
        OpenKey target;
        const LONG resolved = resolve(key, target);
        if (resolved == ERROR_INVALID_HANDLE) return resolved;
        state().subject = keyText(target.root, target.path);
        if (resolved != ERROR_SUCCESS) return resolved;
        if (reserved != 0 || (data == nullptr && size > 0)) return ERROR_INVALID_PARAMETER;
        if ((target.access & KEY_SET_VALUE) == 0) return ERROR_ACCESS_DENIED;
        std::string name = valueName != nullptr ? valueName : "";
        state().subject += " value \"" + name + "\"";
        if (!fitsEntry(name)) return ERROR_INVALID_PARAMETER;
        Store& store = *target.store;
        StoreLock lock;
        const LONG locked = lock.take(store, target.path.empty() ? Making::Store : Making::LockFile, state().lockWait);
        if (locked != ERROR_SUCCESS) return locked;
        Located at;
        LONG located = locateOpenKey(target, at);
        if (located == ERROR_FILE_NOT_FOUND && target.path.empty()) {
            // A value of a predefined root: its folder is made now.
            if (!store.folder.fd) return ERROR_PATH_NOT_FOUND;
            located = makeRootFolder(store, target.root, at.folder);
        }
        if (located != ERROR_SUCCESS) return located;
        Folder aside;
        const LONG opened = openAside(store, true, aside);
        if (opened != ERROR_SUCCESS) return opened;
        std::string onDisk;
        const Look look = findValue(at.folder.fd.get(), name, onDisk);
        if (look != Look::Found) {
            const LONG code = look == Look::Failed ? failed(errno, at.folder.path) : ERROR_SUCCESS;
            onDisk = kValuePrefix + encode(name);
            if (code == ERROR_SUCCESS && anyEntry(at.folder.fd.get(), onDisk)) {
                return failed(ERROR_CANTWRITE, at.folder.path + "/" + onDisk,
                              "not a value file (a folder or a link is in the way)");
            }
            if (code != ERROR_SUCCESS) return code;
        }
        // Stored as the type (4 bytes, little-endian) followed by the data.
        std::vector<BYTE> bytes;
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<BYTE>(type >> shift));
        if (size > 0) bytes.insert(bytes.end(), data, data + size);
        const auto placing = [&lock] { pauseHere("RegSetValueExA"); return lock.stillTheStores(); };
        return writeAtomically(aside, at.folder, onDisk, bytes, takeCrash("RegSetValueExA"), placing);
    });
}

LSTATUS RegDeleteKeyA(HKEY key, LPCSTR subKey) {
    return guarded(
        "RegDeleteKeyA",
        [&]() -> LONG {
            OpenKey parent;
            const LONG resolved = resolve(key, parent);
            if (resolved == ERROR_INVALID_HANDLE) return resolved;
            std::vector<std::string> names;
            LONG split = splitPath(subKey, names);
            const std::vector<std::string> path = joined(parent.path, names);
            state().subject = keyText(parent.root, path);
            if (resolved != ERROR_SUCCESS) return resolved;
            if (split != ERROR_SUCCESS) return split;
            if (names.empty()) return ERROR_INVALID_PARAMETER;
            Store& store = *parent.store;
            StoreLock lock;
            const LONG locked = lock.take(store, Making::LockFile, state().lockWait);
            if (locked != ERROR_SUCCESS) return locked;
            // Before the key is looked for: what a deletion that was killed left
            // aside is cleared also where its key is gone.
            removeLeftoversIfLocked(store, lock);
            Located at;
            const LONG located = locate(store, parent.root, path, at);
            if (located != ERROR_SUCCESS) return located;
            Folder aside;
            if (!at.aside) {
                const LONG opened = openAside(store, true, aside);
                if (opened != ERROR_SUCCESS) return opened;
            }
            // Keys with subkeys stay, those this process is building aside below it included.
            std::vector<std::pair<std::string, std::string>> subkeys;
            if (!entries(at.folder.fd.get(), kKeyPrefix, true, subkeys)) return failed(errno, at.folder.path);
            if (!subkeys.empty() || state().pending.anyBelow(at.store, parent.root, path)) {
                return failed(ERROR_ACCESS_DENIED, at.folder.path, "the key has subkeys");
            }
            if (at.aside) return deleteAside(at.store, parent.root, path, at);
            pauseHere("RegDeleteKeyA");
            if (const LONG kept = lock.stillTheStores(); kept != ERROR_SUCCESS) return kept;
            // Renamed away first, so the key vanishes at once; the rest is cleaned later if need be.
            std::string away;
            const LONG moved =
                renameAway(at.above, at.name, at.folder, aside, away, [] { pauseHere("RegDeleteKeyA put back"); });
            if (moved != ERROR_SUCCESS) return moved;
            removeLink(at.above.fd.get(), at.name);
            if (takeCrash("RegDeleteKeyA")) return ERROR_WRITE_FAULT;
            removeFolder(aside.fd.get(), away, at.folder.fd.get());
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
        const uint64_t id = it->second->pending;
        const std::shared_ptr<Store> store = it->second->store;
        state().open.erase(it);
        const Pending* pending = state().pending.find(id);
        if (pending == nullptr) return ERROR_SUCCESS;  // nothing to put into place
        state().subject = keyText(pending->root, pending->top);
        StoreLock lock;
        const LONG locked = lock.take(*store, Making::LockFile, state().lockWait);
        if (locked != ERROR_SUCCESS) {
            state().pending.discard(id);
            return locked;
        }
        const auto placing = [&lock] { pauseHere("RegCloseKey"); return lock.stillTheStores(); };
        return state().pending.publish(id, storeLinked(*store), placing);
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

namespace {

// `path` without the "/" at its end ("" for "/" itself), so that one more name is added with one "/".
std::string withoutTrailingSlashes(std::string path) {
    while (!path.empty() && path.back() == '/') path.pop_back();
    return path;
}

}  // namespace

// DTM_REGISTRY_ROOT is taken as given, relative or not: the user named it,
// as with a folder on the command line. XDG_DATA_HOME and HOME count only
// when absolute, lest the store be made below whatever folder is current.
std::string registryStoreRoot() {
    const char* root = std::getenv("DTM_REGISTRY_ROOT");
    if (root != nullptr && *root != '\0') return root;
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data != nullptr && *data == '/') return withoutTrailingSlashes(data) + "/dtm-registry";
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home == '/') return withoutTrailingSlashes(home) + "/.local/share/dtm-registry";
    return std::string();
}

HeldRegistryStore::HeldRegistryStore() {
    const char* previous = std::getenv(kStoreFdSetting);
    if (previous != nullptr) previous_ = previous;
    const std::string path = storeFolder();
    fd_ = path.empty() ? -1 : open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) failure_ = path.empty() ? errorText(ERROR_PATH_NOT_FOUND) : oneLine(path + ": " + std::strerror(errno));
    // None handed from outside counts: where there is no store yet, the calls find or make it by its path.
    if (fd_ >= 0) {
        setenv(kStoreFdSetting, handedStoreSetting(fd_).c_str(), 1);
    } else {
        unsetenv(kStoreFdSetting);
    }
}

HeldRegistryStore::~HeldRegistryStore() {
    if (previous_) {
        setenv(kStoreFdSetting, previous_->c_str(), 1);
    } else {
        unsetenv(kStoreFdSetting);
    }
    if (fd_ >= 0) close(fd_);
}

namespace {

// The folder of key `path` under `root`, looked up through the store's
// folder as a connection opens it: ERROR_FILE_NOT_FOUND where the key or the
// store is missing; any other failure with its reason in failureReason().
LONG findFolder(HKEY root, const std::string& path, Folder& folder) {
    if (rootFolderName(root) == nullptr) return ERROR_INVALID_HANDLE;
    std::vector<std::string> names;
    std::shared_ptr<Store> store;
    Located at;
    LONG result = splitPath(path, names);
    if (result == ERROR_SUCCESS) result = connectStore(store);
    if (result == ERROR_SUCCESS) result = locate(*store, root, names, at);
    if (result == ERROR_SUCCESS) folder = std::move(at.folder);
    return result;
}

// Why a reader's look failed, for its caller.
std::string readFailure(LONG error) {
    std::string why = failureReason().empty() ? errorText(error) : failureReason();
    failureReason().clear();
    return oneLine(why);
}

// The names of `found`, sorted.
std::vector<std::string> sortedNames(const std::vector<std::pair<std::string, std::string>>& found) {
    std::vector<std::string> names;
    for (const auto& entry : found) names.push_back(entry.first);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

RegistryKey registryKey(HKEY root, const std::string& path) {
    std::lock_guard<std::mutex> lock(state().mutex);
    RegistryKey read;
    Folder folder;
    const LONG found = findFolder(root, path, folder);
    if (found == ERROR_FILE_NOT_FOUND) return read;
    std::vector<std::pair<std::string, std::string>> values;
    std::vector<std::pair<std::string, std::string>> keys;
    const auto fail = [&](LONG error) {
        read.failure = error != ERROR_SUCCESS ? readFailure(error) : oneLine(folder.path + ": " + std::strerror(errno));
        return read;
    };
    if (found != ERROR_SUCCESS || !entries(folder.fd.get(), kValuePrefix, false, values) ||
        !entries(folder.fd.get(), kKeyPrefix, true, keys)) {
        return fail(found);
    }
    std::sort(values.begin(), values.end());
    for (const auto& entry : values) {
        // Stored as the type (4 bytes, little-endian) followed by the data. One
        // gone meanwhile, or no value file as the store writes it, is left out.
        std::vector<BYTE> bytes;
        const Look look = readFile(folder.fd.get(), entry.second, bytes);
        if (look == Look::Failed) return fail(ERROR_SUCCESS);
        if (look == Look::Missing || bytes.size() < 4) continue;
        RegistryValue value;
        value.data.assign(bytes.begin(), bytes.begin() + 4);
        value.type = value.dword();
        value.data.assign(bytes.begin() + 4, bytes.end());
        read.values.emplace_back(entry.first, std::move(value));
    }
    read.found = true;
    read.subkeys = sortedNames(keys);
    return read;
}

RegistrySubkeyCount registrySubkeyCount(HKEY root, const std::string& path) {
    std::lock_guard<std::mutex> lock(state().mutex);
    RegistrySubkeyCount counted;
    Folder folder;
    const LONG found = findFolder(root, path, folder);
    if (found == ERROR_FILE_NOT_FOUND) return counted;
    if (found != ERROR_SUCCESS) {
        counted.failure = readFailure(found);
    } else if (!countKeys(folder.fd.get(), counted.count)) {
        counted.failure = oneLine(folder.path + ": " + std::strerror(errno));
    }
    return counted;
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

void registryPauseNext(const std::string& function, std::function<void()> hook) {
    std::lock_guard<std::mutex> lock(state().mutex);
    if (hook) {
        state().pauses[function] = std::move(hook);
    } else {
        state().pauses.erase(function);
    }
}

void registryFailListing(int32_t nth, int error) {
    std::lock_guard<std::mutex> lock(state().mutex);
    failListing(nth, error);
}

void registryClearFaults() {
    std::lock_guard<std::mutex> lock(state().mutex);
    failListing(0, 0);
    state().failures.clear();
    state().crashes.clear();
    state().pauses.clear();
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
