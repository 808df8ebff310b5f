// The registry store behind the Reg* calls, and what hosts and tests may do
// with it beyond them.
//
// The store is a folder: DTM_REGISTRY_ROOT when set (taken as given, so a
// relative one lies below the current folder), else
// $XDG_DATA_HOME/dtm-registry, else $HOME/.local/share/dtm-registry, these
// two only where XDG_DATA_HOME or HOME is an absolute path; read
// anew on every call. Each predefined root (HKEY_LOCAL_MACHINE...) is a
// subfolder, each key a folder below it, each value a file in its key's
// folder. Key and value names may hold any bytes: every name is encoded into
// one file name that is never "." or ".." and never holds "/", so no name can
// reach outside its key. Names match without regard to ASCII case, as on
// Windows. A value is written to a temporary file and renamed into place. A
// key that RegCreateKeyExA makes is built aside, with the keys it makes above
// it, and moved into place in one rename when the handle that made it is
// closed: other processes see it whole, values and all, or not at all (this
// process finds it at once). Deleting it before then drops it; where the key
// it goes into was deleted or replaced meanwhile, closing the handle fails
// with ERROR_KEY_DELETED and puts nothing into place. A key is deleted by
// renaming it away first; where something else has taken its place since it
// was looked at, that is put back and the call fails (ERROR_CANTWRITE).
// While a writer works on a temporary entry it holds an exclusive flock: on
// a value's temporary file or a key renamed away, itself; on a key built
// aside, on a file ".live" in it, which goes just before the key is put into
// place. What interrupted writes left behind is an entry whose lock nobody
// holds, or a key built aside without its ".live", which the next call that
// holds the store's lock removes (RegOpenKeyExA only where the lock file is
// there and free at once: it neither makes nor waits for it); a writer going
// on without the store's lock removes nothing. Process IDs play no part, so
// writers in other PID namespaces tell a live writer's entry from a leftover
// alike, and so do writers on other machines sharing the store over a
// network file system for keys built aside (a lock on a file opened for
// writing reaches them; one on a folder may not, but the other entries live
// only within a call that holds the store's lock). Where the file system
// refuses the lock, no entry can be told from a live one and all stay.
// Connecting and reading make no folders; a failed call removes the folders
// it made. Entries inside the store that are links are not followed (nor
// taken for keys or values): each folder of the store is opened without
// following a link and held open while the call writes in it, so that a link
// put in place of a folder meanwhile leads nowhere else.
//
// Writers in several processes may work at once, as on Windows: two that make
// the same key both succeed. Where both make it new, the one whose handle is
// closed last stands with all it wrote; in a key that exists, each value
// written replaces the one before. They take turns on the store:
// RegCreateKeyExA, RegSetValueExA, RegDeleteKeyA, and RegCloseKey where it
// puts a key into place, each hold an exclusive lock on the file "lock" in
// the store's folder (beside the roots' folders) while they run. One that
// waits for it longer than 10 seconds fails, naming the lock. An entry "lock"
// that is no lock file (a folder, a link, a pipe), or a lock file that cannot
// be opened for another cause than those below (a full disk, too many open
// files, an I/O error), makes them fail, naming it, rather than go on
// unlocked. A failed call that made the store's folder removes the lock file
// with it. Where another writer made the same key (or one above it) while
// ours was built aside, ours is merged into theirs when its handle is closed:
// each of our values replaces theirs of the same name in one rename, subkeys
// alike, so their key keeps all its values throughout.
// A key deleted beside one being written thus ends whole or absent. Readers
// take no lock. Where the lock file may not be opened for writing (another
// user's, or a read-only file system), or the file system refuses the lock,
// writers go on without it, and two of them at once may then fail or leave a
// key with part of its values.
//
// When DTM_REGISTRY_ERRORS_FD names an open file descriptor, every failed
// call writes one line to it: the call, the key and the cause.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Win32.h"

#pragma GCC visibility push(hidden)

namespace platform {

struct RegistryValue {
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
    // The text of a REG_SZ value, up to its terminating zero.
    std::string text() const;
    // A REG_DWORD value (0 when the data is not 4 bytes).
    DWORD dword() const;
};

// The store's folder as the environment gives it now ("" when none can be found).
std::string registryStoreRoot();

// Reading. `root` is a predefined key; `path` names a key below it with "\"
// between the names ("" for the root itself).
bool registryKeyExists(HKEY root, const std::string& path);
std::vector<std::string> registrySubkeys(HKEY root, const std::string& path);      // sorted
std::vector<std::string> registryValueNames(HKEY root, const std::string& path);   // sorted
std::optional<RegistryValue> registryValue(HKEY root, const std::string& path, const std::string& name);

// Fault injection. `function` is the name of a Reg* call. count < 0: every call.
// The next `count` calls of `function` do nothing and answer `error`.
void registryFailNext(const std::string& function, int32_t count = 1, LONG error = ERROR_ACCESS_DENIED);
// The next `count` calls of RegSetValueExA or RegDeleteKeyA stop as a crash
// would between their two steps (value: after the temporary file is written,
// before it is renamed into place; key: after it is renamed away, before its
// folder is removed) and answer ERROR_WRITE_FAULT.
void registryCrashNext(const std::string& function, int32_t count = 1);
// How long a writing call waits for the store's lock before it fails (10
// seconds until set), for tests of a lock held too long.
void registrySetLockWait(int32_t milliseconds);
// Test hook: the next call of `function` (RegSetValueExA, RegCreateKeyExA or
// RegDeleteKeyA) runs `hook` once it has found the key's folder it writes in
// (or the key it deletes) and before it makes or renames anything there, as
// another process could act at that moment. The hook runs inside the call: it
// must not call the registry itself.
void registryPauseNext(const std::string& function, std::function<void()> hook);
// Clears the faults above and sets the lock's wait back to 10 seconds.
void registryClearFaults();
// Keys opened and not yet closed (predefined roots do not count).
int32_t registryOpenHandles();

}  // namespace platform

#pragma GCC visibility pop
