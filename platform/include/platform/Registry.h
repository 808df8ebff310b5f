// The registry store behind the Reg* calls, and what hosts and tests may do
// with it beyond them.
//
// The store is a folder: DTM_REGISTRY_ROOT when set (taken as given, so a
// relative one lies below the current folder), else
// $XDG_DATA_HOME/dtm-registry, else $HOME/.local/share/dtm-registry, these
// two only where XDG_DATA_HOME or HOME is an absolute path. RegConnectRegistryA
// opens it once (where it is there; else the first writer makes it), and
// every call through that connection acts on that folder, whatever is put in
// place of its path meanwhile; only a folder removed meanwhile is looked up
// anew by its path. A store that is there but cannot be opened as a folder (a
// file, a folder that may not be read) fails the connection. A program may
// open it once for the whole process (HeldRegistryStore below). Each
// predefined root (HKEY_LOCAL_MACHINE...) is a subfolder, each key a folder
// below it, each value a file in its key's folder. Key and value names may
// hold any bytes: every name is encoded into one file name that is never "."
// or ".." and never holds "/", so no name can reach outside its key. Names
// match without regard to ASCII case, as on Windows: beside each key's
// folder, in a folder ".links", lies a link named after its name in lower
// case, which leads to it, so that a key is found in any case with one look,
// however many keys its folder holds. A store made before these links were kept has no folder
// "aside"; the first writer that needs that folder gives every key its link
// first, and readers meanwhile look at every key.
//
// Every temporary entry lies in the folder "aside" of the store's folder, so
// that a writer finds them with one look whatever the store holds. A value
// is written to a temporary file there and put in place in one exchange with
// the old one. A key that RegCreateKeyExA makes is built aside, with the keys
// it makes above it, and put in place in one rename when the handle that made
// it is closed: other processes see it whole, values and all, or not at all
// (this process finds it at once). Deleting it before then follows the rules
// of a key in place: a key with subkeys stays, and only the key named goes.
// Where the key it goes into was deleted or replaced meanwhile, closing the
// handle fails with ERROR_KEY_DELETED and puts nothing into place. A key is
// deleted by renaming it aside first. After putting a key or a value in place,
// the store checks that what stands there is what it built; where something
// else was put in its place meanwhile, what it replaced goes back, it is kept
// aside under a name of its own that the failure names, and the call fails
// (ERROR_CANTWRITE). A deletion where something else has taken the key's
// place puts that back and fails alike.
//
// Each temporary entry carries in its name the user who made it, and is
// locked while its writer lives: a value's temporary file itself, a key built
// aside or renamed away by a lock file ".live" in it, made by its writer.
// Writers holding the store's lock make them under it, so no clean-up (which
// holds it too) sees one before it is locked; a writer without it builds a
// key aside under a name the clean-up leaves alone until its ".live" is
// locked. What an interrupted write left is an entry of this user's whose
// lock nobody holds, or a folder of this user's without its ".live", which
// the next RegCreateKeyExA or RegDeleteKeyA, or RegOpenKeyExA for writing,
// removes while it holds the store's lock (RegOpenKeyExA only where the lock
// file is there and free at once: it neither makes nor waits for it); a
// writer going on without the store's lock removes nothing, and nobody
// removes another user's entry, one whose ".live" another user made, or what
// a writer found in place of its own and kept aside (named in the failure). Process IDs play no
// part, so writers in other PID namespaces tell a live writer's entry from a
// leftover alike, and so do writers on other machines sharing the store over
// a network file system (a lock on a file opened for writing reaches them).
// Where the file system refuses the lock, no entry can be told from a live
// one and all stay. Connecting and reading make no folders; a failed call
// removes the folders it made. Entries inside the store that are links are
// not followed (nor taken for keys or values): each folder of the store is
// opened without following a link and held open while the call writes in
// it, so that a link put in place of a folder meanwhile leads nowhere else. A
// folder that cannot be listed whole fails the call that needed its list.
//
// Writers in several processes may work at once, as on Windows: two that make
// the same key both succeed. Where both make it new, the one whose handle is
// closed last stands with all it wrote; in a key that exists, each value
// written replaces the one before. They take turns on the store, in the
// order they came: RegCreateKeyExA, RegSetValueExA, RegDeleteKeyA, and
// RegCloseKey where it puts a key into place, each take a place in the queue
// (a file "lock.<n>" in the store's folder, locked while its writer waits or
// writes; one whose writer ended counts as gone), and once every writer before
// theirs is done, an exclusive lock on the file "lock" in the store's folder
// (beside the roots' folders) while they run. One that waits longer than 10
// seconds fails, naming the lock. An entry "lock" that is no lock file (a
// folder, a link, a pipe), or a lock file that cannot be opened for another
// cause than those below (a full disk, too many open files, an I/O error),
// makes them fail, naming it, rather than go on unlocked. A failed call that
// made the store's folder removes the lock file with it. Where another writer
// made the same key (or one above it) while ours was built aside, ours is
// merged into theirs when its handle is closed: each of our values replaces
// theirs of the same name in one exchange, subkeys alike, so their key keeps
// all its values throughout. A key deleted beside one being written thus ends
// whole or absent. Readers take no lock. Where the lock file may not be
// opened for writing (another user's, or a read-only file system), or the
// file system refuses the lock, writers go on without it (and without a
// place in the queue where they may not write the store's folder), and two
// of them at once may then fail or leave a key with part of its values.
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
// A key's values as one look at its folder found them.
struct RegistryKeyValues {
    bool found = false;                                          // the key is there
    std::vector<std::pair<std::string, RegistryValue>> values;  // sorted by name
    std::string failure;                                         // why the look failed ("" where it did not)
};
RegistryKeyValues registryKeyValues(HKEY root, const std::string& path);
// How many subkeys a key has (0 where it or the store is missing), counted in one listing.
struct RegistrySubkeyCount {
    std::size_t count = 0;
    std::string failure;  // why the count failed ("" where it did not)
};
RegistrySubkeyCount registrySubkeyCount(HKEY root, const std::string& path);

// Opens the store's folder once for the rest of this process, where it is
// there, and hands it to every later call through the setting
// DTM_REGISTRY_STORE_FD, the calls of a plug-in loaded in the process
// included: they act on that folder, whatever is put in place of its path
// meanwhile. Where the store is missing, nothing is held (and a setting
// inherited from outside is taken away): the first writer makes it. The
// setting is restored when the object goes.
class HeldRegistryStore {
public:
    HeldRegistryStore();
    ~HeldRegistryStore();
    HeldRegistryStore(const HeldRegistryStore&) = delete;
    HeldRegistryStore& operator=(const HeldRegistryStore&) = delete;

private:
    int fd_ = -1;
    std::optional<std::string> previous_;
};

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
// Test hook: the next call of `function` runs `hook` at one moment, as
// another process could act then: RegCreateKeyExA once it has found the
// key's folder it makes a key in, before it makes anything there;
// RegSetValueExA once the value's temporary file is written, before it is put
// in place; RegDeleteKeyA once it has found the key it deletes, before it
// renames it aside ("RegDeleteKeyA put back": once it has found that
// something else was renamed aside in its place, before it puts that back);
// RegCloseKey once the key built aside is checked, before it is put in place. The hook runs inside the call: it
// must not call the registry itself.
void registryPauseNext(const std::string& function, std::function<void()> hook);
// Test hook: the `nth` listing of a folder of the store from now (1: the
// next) fails with `error`, as where the process has run out of descriptors.
void registryFailListing(int32_t nth, int error);
// Clears the faults above and sets the lock's wait back to 10 seconds.
void registryClearFaults();
// Keys opened and not yet closed (predefined roots do not count).
int32_t registryOpenHandles();

}  // namespace platform

#pragma GCC visibility pop
