// The registry store behind the Reg* calls, and what hosts and tests may do
// with it beyond them.
//
// The store is a folder: DTM_REGISTRY_ROOT when set (taken as given, so a
// relative one lies below the current folder), else
// $XDG_DATA_HOME/dtm-registry, else $HOME/.local/share/dtm-registry, these
// two only where XDG_DATA_HOME or HOME is an absolute path. RegConnectRegistryA
// opens it once (where it is there; else the first writer makes it), and
// every call through that connection acts on that folder, whatever is put in
// place of its path meanwhile; a folder removed meanwhile fails the writers
// that come after, naming it. A store that is there but cannot be opened as
// a folder (a file, a folder that may not be read) fails the connection. A program may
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
// Each temporary entry carries in its name the user who made it. A key
// built aside holds a lock file ".live", locked by its writer until the key
// is put in place; a value's temporary file and a key renamed away live only
// within one call. What an interrupted write left (an entry of this user's
// other than a key built aside whose ".live" is locked) is removed by the
// next RegCreateKeyExA or RegDeleteKeyA, under the store's lock; nobody
// removes another user's entry, or what a writer found in place of its own
// and kept aside (named in the failure). Process IDs play no part, so
// writers in other PID namespaces tell a live writer's key from a leftover
// alike, and so do writers on other machines sharing the store over a
// network file system (a lock on a file opened for writing reaches them).
// Connecting, reading and deleting make no folders. The store's folder (and
// those above it), its lock file, its folder aside and its roots' folders,
// once a writer made them, stay, also where that writer's call fails:
// another writer may be building on them meanwhile, and an empty store is
// harmless. Entries inside the store that are links are not followed (nor
// taken for keys or values): each folder of the store is opened without
// following a link and held open while the call writes in it, so that a
// link put in place of a folder meanwhile leads nowhere else. A folder that
// cannot be listed whole fails the call that needed its list, and only a key
// that is looked up and not there is "no such key" (ERROR_FILE_NOT_FOUND): a
// failure on any other entry of the store fails the call, naming it.
//
// Writers in several processes may work at once, as on Windows: two that make
// the same key both succeed. Where both make it new, the one whose handle is
// closed last stands with all it wrote; in a key that exists, each value
// written replaces the one before. They take turns on the store, in the
// order they come: RegCreateKeyExA, RegSetValueExA, RegDeleteKeyA, and
// RegCloseKey where it puts a key into place, each hold the store's lock, a
// lock of its open file description on the file "lock" in the store's
// folder (beside the roots' folders), while they run, and wait for it in a
// queue kept in the same file: each takes the next number and holds the byte
// of its turn until it has let the lock go, and its turn comes once no lower
// turn is held (where no turn can be had, the lock alone keeps it apart). The
// kernel lets go of what a writer holds however it ends, so a dead writer
// leaves nothing in the queue. The lock file may be read and written by each
// class of users that may write the store's folder, and by no other, so that
// every writer that may write the store may take it and nobody who may only
// read it can hold it; it counts the hands it passes through. A writer fails
// only where, for 10 seconds, the lock has not changed hands or the lowest
// turn held before its own has not risen (1,024 renewals at most in a call),
// naming what held it up. No writer goes on unlocked: lock calls that keep
// failing (a file system without record locks), a lock file that cannot be
// made or opened for writing, an entry "lock" that is no lock file, or one
// removed or replaced meanwhile, where seen before anything is put in place
// (one removed after that check goes unseen), make them fail, naming it.
// Where another writer made the same key (or one above it) while ours was
// built aside, ours is merged into theirs when its handle is closed: each of
// our values replaces theirs of the same name in one exchange, subkeys
// alike, so their key keeps all its values throughout. A key deleted beside
// one being written thus ends whole or absent. Readers take no lock.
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
struct RegistryKey {
    bool found = false;                                          // the key is there
    std::vector<std::string> subkeys;                            // sorted
    std::vector<std::pair<std::string, RegistryValue>> values;  // sorted by name
    std::string failure;                                         // why the look failed ("" where it did not)
};
// A key as one look at its folder found it.
RegistryKey registryKey(HKEY root, const std::string& path);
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
// meanwhile. Where it cannot be opened, nothing is held (and a setting
// inherited from outside is taken away): the first writer makes a missing
// store. The setting is restored when the object goes.
class HeldRegistryStore {
public:
    HeldRegistryStore();
    ~HeldRegistryStore();
    HeldRegistryStore(const HeldRegistryStore&) = delete;
    HeldRegistryStore& operator=(const HeldRegistryStore&) = delete;

    // Why the store's folder could not be opened ("" where it is held).
    const std::string& failure() const { return failure_; }

private:
    int fd_ = -1;
    std::string failure_;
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
// How long the store's lock may stay in one hand before the writers waiting
// for it fail (10 seconds until set), for tests of a lock held too long.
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
