// The folder aside, where the registry store's temporary entries live, and
// how a writer tells a live one from a leftover. Each entry's name carries
// the user who made it; a writer locks what it works on while it lives: a
// value's temporary file is locked itself, a key built aside or renamed away
// (a folder) holds a lock file of its own, kLiveName, made by its writer, as
// folders cannot be locked across machines over NFS while files opened for
// writing can. Such a lock is seen by every process that shares the file
// system, whatever its process IDs: an entry of this user's whose lock can
// be taken is what a writer left when it ended, and the next writer removes
// it; so is a folder of this user's without its lock file, which only an
// interrupted writer leaves (see removeFolderIfLeft). Anything else stays:
// another user's entry, a key built aside not yet claimed (a writer without
// the store's lock builds it under a name of its own until its lock file is
// locked), a lock file that cannot be tried, an entry that is no file or
// folder, or one a writer found in place of its own and kept. Only writers
// holding the store's lock remove leftovers, and writers holding it make
// their entries under it. Over NFS, locks belong to the process, not the
// descriptor: the process's own keys built aside are never tried, as trying
// would succeed and closing the file would let their lock go.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "StoreFolders.h"
#include "StoreWalk.h"

namespace platform::store {

// The store's folder aside, open as `aside`. With `make`, it is made where
// missing, every key of the store given its link first (see storeLinked). It
// goes only with the store's folder (see StoreLock::leaveEmptyStore).
LONG openAside(const Store& store, bool make, Folder& aside);
// Makes the lock file of the folder open as `folder`, locked as live while
// `live` stays open; where one is there already (left by a writer that
// ended), it is taken over once its lock can be taken.
LONG markLive(const Folder& folder, Fd& live);
// Moves entry `from` of `source`, the file or folder open as `held`, to `to`
// of `folder`. Where `to` exists, it is replaced only with `replace`: the two
// are exchanged, so that the old one stands at `from` afterwards (`replaced`
// says so) for the caller to remove. What stands at `to` afterwards is
// checked to be `held`; where something else was put in its place meanwhile,
// what was replaced goes back, the stranger is kept in `aside` (see
// keepAside) and the call fails.
LONG putInPlace(const Folder& source, const std::string& from, int held, const Folder& folder, const std::string& to,
                bool replace, bool& replaced, const Folder& aside);
// Writes `bytes` to a live temporary file aside and puts it in place as
// value file `name` of `folder`. With `crash`, it stops before that, the file
// left behind as after a crash (and no longer live).
// `beforePlacing` runs once the file is written, before it is put in place.
LONG writeAtomically(const Folder& aside, const Folder& folder, const std::string& name,
                     const std::vector<BYTE>& bytes, bool crash, const std::function<void()>& beforePlacing);
// Renames the key `name` of `folder`, open as `key`, aside under a live
// temporary name (in `away`; live while `live` stays open), so that it
// vanishes at once while it is removed. Where something else has taken the
// key's place since it was opened, that is put back and the call fails;
// where its name has been taken again meanwhile, it is kept aside under a
// name the clean-up leaves alone, and the failure names it.
// `beforePuttingBack` runs once something else is found renamed aside,
// before it is put back.
LONG renameAway(const Folder& folder, const std::string& name, const Folder& key, const Folder& aside,
                std::string& away, Fd& live, const std::function<void()>& beforePuttingBack);
// Moves something found in place of our own entry (name `name` of `folder`)
// aside under a name that the clean-up leaves alone, and says where in `why`.
void keepAside(const Folder& folder, const std::string& name, const Folder& aside, std::string& why);

// The identity of a folder, as fstat() gives it.
struct FolderId {
    dev_t dev;
    ino_t ino;
    bool operator==(const FolderId& other) const { return dev == other.dev && ino == other.ino; }
};

// The identity of the folder open as `fd` ({0, 0} where it cannot be told).
FolderId idOf(int fd);

// Removes the temporary entries of this user's that nobody holds from the
// folder aside. The keys built aside by this process, `ours`, are left alone.
void removeLeftovers(const Folder& aside, const std::vector<FolderId>& ours);

}  // namespace platform::store
