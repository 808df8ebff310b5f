#include "platform/Registry.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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
#include "StoreLock.h"
#include "StoreNames.h"
#include "StoreWalk.h"

namespace {

using platform::RegistryValue;
using namespace platform::store;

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
// Held open, so that what is written into it and its placing happen where it
// was made, whatever links are put on the way meanwhile; `live` holds the
// lock that marks it as live.
struct Pending {
    HKEY root;
    std::vector<std::string> top;
    std::vector<std::string> leaf;
    Folder above;            // the folder that holds `folder`
    std::string folderName;  // `folder`'s name in `above`
    Folder folder;           // where `top` goes, as `entry`
    std::string entry;
    std::string stagingName;  // in `folder`
    Folder staging;
    std::vector<MadeFolder> madeFolders;  // the store's own folders made for it, outermost first
    Fd live;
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
    std::map<uint64_t, Pending> pending;
    uint64_t pendingCounter = 0;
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

// The folder of key `path` under `root` in `store`, and whether it lies in a
// key still being built aside. Keys built aside by this process are found;
// entries that are not real folders (links among them) are not keys. With
// `above` and `name`, also the folder that holds it and its name there.
LONG keyFolder(const Folder& store, HKEY root, const std::vector<std::string>& path, Folder& folder,
               bool* aside = nullptr, Folder* above = nullptr, std::string* name = nullptr) {
    if (aside != nullptr) *aside = false;
    Folder current;
    Folder holder;
    std::string currentName = rootFolderName(root);
    if (path.empty() || pendingTop(root, path, 1) == nullptr) {
        if (!store.fd || !enter(store, currentName, current)) return ERROR_FILE_NOT_FOUND;
        holder = Folder{reopen(store.fd.get()), store.path};
    }
    for (std::size_t i = 0; i < path.size(); ++i) {
        Folder next;
        std::string nextName;
        if (const Pending* pending = pendingTop(root, path, i + 1)) {
            holder = Folder{reopen(pending->folder.fd.get()), pending->folder.path};
            next = Folder{reopen(pending->staging.fd.get()), pending->staging.path};
            nextName = pending->stagingName;
            if (aside != nullptr) *aside = true;
        } else if (findEntry(current.fd.get(), kKeyPrefix, path[i], true, nextName) &&
                   enter(current, nextName, next)) {
            holder = std::move(current);
        }
        if (!next.fd) return ERROR_FILE_NOT_FOUND;
        current = std::move(next);
        currentName = nextName;
    }
    folder = std::move(current);
    if (above != nullptr) *above = std::move(holder);
    if (name != nullptr) *name = currentName;
    return ERROR_SUCCESS;
}

// The folder of an open key.
LONG openKeyFolder(const Folder& store, const OpenKey& key, Folder& folder) {
    if (keyFolder(store, key.root, key.path, folder) == ERROR_SUCCESS) return ERROR_SUCCESS;
    return key.path.empty() ? ERROR_FILE_NOT_FOUND : ERROR_KEY_DELETED;
}

// Makes the folder of a predefined root where missing, and opens it. It is
// part of the store: a link there is not followed.
LONG makeRootFolder(const Folder& store, HKEY root, std::vector<MadeFolder>& made, Folder& folder) {
    const std::string name = rootFolderName(root);
    LONG result = makeFolder(store, name, made);
    if (result == ERROR_SUCCESS && !enter(store, name, folder)) result = failed(errno, store.path + "/" + name);
    if (result != ERROR_SUCCESS) removeMade(made);
    return result;
}

// Removes what interrupted writes left in the folder of `root` and the keys
// below it, where `lock` holds the store's lock: without it, another writer's
// entry may be found before its maker has locked it. The keys this process is
// building aside are passed over by their folders.
void removeLeftoversIfLocked(const StoreLock& lock, HKEY root) {
    Folder folder;
    if (!lock.held() || !enter(lock.store(), rootFolderName(root), folder)) return;
    std::vector<FolderId> ours;
    for (const auto& entry : state().pending) {
        struct stat st {};
        if (fstat(entry.second.staging.fd.get(), &st) == 0) ours.push_back(FolderId{st.st_dev, st.st_ino});
    }
    removeLeftoversBelow(folder.fd.get(), ours);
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
                                ": " + (failureReason().empty() ? errorText(error) : failureReason()) + " (error " +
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

// Drops a key built aside, with the store folders made for it.
void discard(uint64_t id) {
    auto it = state().pending.find(id);
    if (it == state().pending.end()) return;
    const Pending& pending = it->second;
    removeFolder(pending.folder.fd.get(), pending.stagingName, pending.staging.fd.get());
    removeMade(pending.madeFolders);
    state().pending.erase(it);
}

// Puts our key `ours` (entry `oursName` of `from`), a folder nobody else
// uses, into `folder` as `entry`. Where no key of that name is there, one
// rename puts it in place whole. Where someone else made one meanwhile, ours
// is merged into it: each of our values replaces theirs of the same name (in
// any case) in one rename, and our subkeys are put in place alike. Their key
// keeps all its values throughout, each theirs or ours.
LONG place(const Folder& ours, int from, const std::string& oursName, const Folder& folder,
           const std::string& entry) {
    std::string name;
    decode(entry.substr(std::strlen(kKeyPrefix)), name);
    std::string there;
    if (!findEntry(folder.fd.get(), kKeyPrefix, name, true, there)) {
        if (moveNoReplace(from, oursName, folder.fd.get(), entry) == 0) return ERROR_SUCCESS;
        if (errno != EEXIST && errno != ENOTEMPTY) return failed(errno, folder.path + "/" + entry);
        // Something of that name appeared since we looked.
        if (!findEntry(folder.fd.get(), kKeyPrefix, name, true, there)) {
            return failed(ERROR_CANTWRITE, folder.path + "/" + entry,
                          "not a key folder (a file or a link is in the way)");
        }
    }
    Folder target;
    if (!enter(folder, there, target)) return failed(errno, folder.path + "/" + there);
    for (const auto& value : entries(ours.fd.get(), kValuePrefix, false)) {
        std::string theirs;
        if (!findEntry(target.fd.get(), kValuePrefix, value.first, false, theirs)) {
            theirs = value.second;
            if (anyEntry(target.fd.get(), theirs)) {
                return failed(ERROR_CANTWRITE, target.path + "/" + theirs,
                              "not a value file (a folder or a link is in the way)");
            }
        }
        if (renameat(ours.fd.get(), value.second.c_str(), target.fd.get(), theirs.c_str()) != 0) {
            return failed(errno, target.path + "/" + theirs);
        }
    }
    for (const auto& key : entries(ours.fd.get(), kKeyPrefix, true)) {
        Folder sub;
        if (!enter(ours, key.second, sub)) return failed(errno, ours.path + "/" + key.second);
        const LONG placed = place(sub, ours.fd.get(), key.second, target, key.second);
        if (placed != ERROR_SUCCESS) return placed;
    }
    syncFolder(target.fd.get());
    return ERROR_SUCCESS;
}

// Puts a key built aside into place (see place()). Writers hold the store's
// lock, so nobody deletes the key or makes it anew while ours is merged in.
LONG publish(uint64_t id) {
    auto it = state().pending.find(id);
    if (it == state().pending.end()) return ERROR_SUCCESS;  // deleted before it appeared
    const Pending& pending = it->second;
    state().subject = keyText(pending.root, pending.top);
    syncFolder(pending.staging.fd.get());
    // The key it goes into deleted meanwhile by another process (renamed
    // away, and ours removed with it): nothing to put it into.
    if (!sameEntry(pending.above.fd.get(), pending.folderName, pending.folder.fd.get()) ||
        !sameEntry(pending.folder.fd.get(), pending.stagingName, pending.staging.fd.get())) {
        discard(id);
        return ERROR_KEY_DELETED;
    }
    LONG placed = endStaging(pending.staging);
    if (placed == ERROR_SUCCESS) {
        placed = place(pending.staging, pending.folder.fd.get(), pending.stagingName, pending.folder, pending.entry);
    }
    if (placed != ERROR_SUCCESS) {
        discard(id);
        return placed;
    }
    // After a merge, what is left of ours are the folders of keys someone else made.
    removeFolder(pending.folder.fd.get(), pending.stagingName, pending.staging.fd.get());
    syncFolder(pending.folder.fd.get());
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
        if (storeFolder().empty()) return ERROR_PATH_NOT_FOUND;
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
        std::vector<MadeFolder> made;
        StoreLock lock;
        const LONG locked =
            lock.take(storeFolder(), parent.path.empty() ? Making::Store : Making::LockFile, state().lockWait, made);
        if (locked != ERROR_SUCCESS) return locked;
        const Folder& store = lock.store();
        removeLeftoversIfLocked(lock, parent.root);

        // The keys that exist, down to the first that does not, with the folder that holds it.
        Folder folder;
        Folder above;
        std::string folderName;
        bool aside = false;
        std::size_t existing = 0;
        if (keyFolder(store, parent.root, {}, folder, nullptr, &above, &folderName) != ERROR_SUCCESS) {
            if (!parent.path.empty()) return ERROR_KEY_DELETED;
            if (!store.fd) return ERROR_PATH_NOT_FOUND;
            const LONG rooted = makeRootFolder(store, parent.root, made, folder);
            if (rooted != ERROR_SUCCESS) return rooted;
            above = Folder{reopen(store.fd.get()), store.path};
            folderName = rootFolderName(parent.root);
        }
        for (; existing < path.size(); ++existing) {
            std::vector<std::string> prefix(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(existing) + 1);
            Folder next;
            Folder nextAbove;
            std::string nextName;
            bool nextAside = false;
            if (keyFolder(store, parent.root, prefix, next, &nextAside, &nextAbove, &nextName) != ERROR_SUCCESS) break;
            folder = std::move(next);
            above = std::move(nextAbove);
            folderName = nextName;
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
        if (anyEntry(folder.fd.get(), firstName)) {
            removeMade(made);
            return failed(ERROR_CANTWRITE, folder.path + "/" + firstName,
                          "not a key folder (a file or a link is in the way)");
        }
        pauseHere("RegCreateKeyExA");
        uint64_t id = 0;
        Folder top;
        if (aside) {
            // Inside a key that is itself still being built aside: nobody else sees it yet.
            if (mkdirat(folder.fd.get(), firstName.c_str(), 0755) != 0) {
                return failed(errno, folder.path + "/" + firstName);
            }
            if (!enter(folder, firstName, top)) {
                const LONG error = failed(errno, folder.path + "/" + firstName);
                removeTree(folder.fd.get(), firstName);
                return error;
            }
        } else {
            std::string stagingName;
            Fd staging;
            Fd live;
            const LONG staged = makeStagingFolder(folder, stagingName, staging, live);
            if (staged != ERROR_SUCCESS) {
                removeMade(made);
                return staged;
            }
            top = Folder{reopen(staging.get()), folder.path + "/" + stagingName};
            id = ++state().pendingCounter;
            std::vector<std::string> topPath(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(existing) + 1);
            state().pending.emplace(
                id, Pending{parent.root, topPath, path, std::move(above), folderName, std::move(folder), firstName,
                            stagingName, Folder{std::move(staging), top.path}, std::move(made), std::move(live)});
        }
        for (std::size_t i = existing + 1; i < path.size(); ++i) {
            const std::string name = kKeyPrefix + encode(path[i]);
            Folder below;
            if (mkdirat(top.fd.get(), name.c_str(), 0755) != 0 || !enter(top, name, below)) {
                const LONG error = failed(errno, top.path + "/" + name);
                if (id != 0) {
                    discard(id);
                } else {
                    removeTree(folder.fd.get(), firstName);
                }
                return error;
            }
            top = std::move(below);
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
            if ((desired & (KEY_SET_VALUE | KEY_CREATE_SUB_KEY)) != 0) {
                // Leftovers go only under the store's lock; opening neither waits for it nor makes its file.
                StoreLock lock;
                std::vector<MadeFolder> none;
                if (lock.take(storeFolder(), Making::Nothing, std::chrono::milliseconds(0), none) == ERROR_SUCCESS) {
                    removeLeftoversIfLocked(lock, parent.root);
                }
                failureReason().clear();
            }
            Folder folder;
            if (keyFolder(openStore(storeFolder()), parent.root, path, folder) != ERROR_SUCCESS) {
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
        std::vector<MadeFolder> made;
        StoreLock lock;
        const LONG locked =
            lock.take(storeFolder(), target.path.empty() ? Making::Store : Making::LockFile, state().lockWait, made);
        if (locked != ERROR_SUCCESS) return locked;
        const Folder& store = lock.store();
        Folder folder;
        if (target.path.empty() && keyFolder(store, target.root, {}, folder) != ERROR_SUCCESS) {
            // A value of a predefined root: its folder is made now.
            if (!store.fd) return ERROR_PATH_NOT_FOUND;
            const LONG rooted = makeRootFolder(store, target.root, made, folder);
            if (rooted != ERROR_SUCCESS) return rooted;
        } else {
            const LONG located = openKeyFolder(store, target, folder);
            if (located != ERROR_SUCCESS) return located;
        }
        std::string onDisk;
        if (!findEntry(folder.fd.get(), kValuePrefix, name, false, onDisk)) {
            onDisk = kValuePrefix + encode(name);
            if (anyEntry(folder.fd.get(), onDisk)) {
                removeMade(made);
                return failed(ERROR_CANTWRITE, folder.path + "/" + onDisk,
                              "not a value file (a folder or a link is in the way)");
            }
        }
        pauseHere("RegSetValueExA");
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
            std::vector<MadeFolder> none;
            const LONG locked = lock.take(storeFolder(), Making::LockFile, state().lockWait, none);
            if (locked != ERROR_SUCCESS) return locked;
            // A key still being built aside is dropped with the keys made for it.
            for (const auto& entry : state().pending) {
                if (entry.second.root == parent.root && samePath(entry.second.leaf, path, path.size())) {
                    discard(entry.first);
                    return ERROR_SUCCESS;
                }
            }
            removeLeftoversIfLocked(lock, parent.root);
            Folder folder;
            Folder above;
            std::string name;
            if (keyFolder(lock.store(), parent.root, path, folder, nullptr, &above, &name) != ERROR_SUCCESS) {
                return ERROR_FILE_NOT_FOUND;
            }
            if (!entries(folder.fd.get(), kKeyPrefix, true).empty()) {
                return failed(ERROR_ACCESS_DENIED, folder.path, "the key has subkeys");  // keys with subkeys stay
            }
            pauseHere("RegDeleteKeyA");
            // Renamed away first, so the key vanishes at once; the rest is cleaned later if need be.
            std::string away;
            const LONG moved = renameAway(above, name, folder.fd.get(), away);
            if (moved != ERROR_SUCCESS) return moved;
            if (takeCrash("RegDeleteKeyA")) return ERROR_WRITE_FAULT;
            removeFolder(above.fd.get(), away, folder.fd.get());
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
        std::vector<MadeFolder> none;
        const LONG locked = lock.take(storeFolder(), Making::LockFile, state().lockWait, none);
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

namespace {

bool readableFolder(HKEY root, const std::string& path, Folder& folder) {
    if (rootFolderName(root) == nullptr) return false;
    std::vector<std::string> names;
    if (splitPath(path, names) != ERROR_SUCCESS) return false;
    return keyFolder(openStore(storeFolder()), root, names, folder) == ERROR_SUCCESS;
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
    Folder folder;
    return readableFolder(root, path, folder);
}

std::vector<std::string> registrySubkeys(HKEY root, const std::string& path) {
    std::lock_guard<std::mutex> lock(state().mutex);
    Folder folder;
    if (!readableFolder(root, path, folder)) return {};
    return sortedNames(entries(folder.fd.get(), kKeyPrefix, true));
}

std::vector<std::string> registryValueNames(HKEY root, const std::string& path) {
    std::lock_guard<std::mutex> lock(state().mutex);
    Folder folder;
    if (!readableFolder(root, path, folder)) return {};
    return sortedNames(entries(folder.fd.get(), kValuePrefix, false));
}

std::optional<RegistryValue> registryValue(HKEY root, const std::string& path, const std::string& name) {
    std::lock_guard<std::mutex> lock(state().mutex);
    Folder folder;
    std::string onDisk;
    if (!readableFolder(root, path, folder) || !findEntry(folder.fd.get(), kValuePrefix, name, false, onDisk)) {
        return std::nullopt;
    }
    std::vector<BYTE> bytes;
    if (!readFile(folder.fd.get(), onDisk, bytes) || bytes.size() < 4) return std::nullopt;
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

void registryPauseNext(const std::string& function, std::function<void()> hook) {
    std::lock_guard<std::mutex> lock(state().mutex);
    if (hook) {
        state().pauses[function] = std::move(hook);
    } else {
        state().pauses.erase(function);
    }
}

void registryClearFaults() {
    std::lock_guard<std::mutex> lock(state().mutex);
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
