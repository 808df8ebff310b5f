// The folder aside, where the registry store's temporary entries live, and
// how a writer tells a live one from a leftover. Each entry's name carries
// the user who made it. A value's temporary file and a key renamed away to
// be deleted live only within one call, which holds the store's lock
// throughout: a writer holding that lock finds any of them a leftover. A key
// built aside lives from the call that makes it to the one that puts it in
// place, and holds a lock file of its own, kLiveName, locked by its writer
// meanwhile (folders cannot be locked across machines over NFS; files opened
// for writing can). Such a lock is seen by every process that shares the
// file system, whatever its process IDs: a key built aside of this user's
// whose lock can be taken is what a writer left when it ended; so is one
// without its lock file, which only an interrupted writer leaves (the lock
// file is made under the store's lock, and removed under it just before the
// key is put in place). Only writers holding the store's lock remove
// leftovers, and never another user's entry or what a writer found in place
// of its own and kept. Over NFS, locks belong to the process, not the
// descriptor: the process's own keys built aside are never tried, as trying
// would succeed and closing the file would let their lock go.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "StoreFolders.h"
#include "StoreWalk.h"

namespace platform::store {

// The store's folder aside, open as `aside`. With `make`, it is made where
// missing, every key of the store given its link first. Once made, it stays.
LONG openAside(const Store& store, bool make, Folder& aside);
// Whether every key of the store has its link beside it: a store has its
// folder aside once they have.
bool storeLinked(const Store& store);
// Makes the lock file of the key built aside open as `folder`, locked as
// live while `live` stays open.
LONG markLive(const Folder& folder, Fd& live);
// Moves entry `from` of `source`, the file or folder open as `held`, to `to`
// of `folder`. Where `to` exists, it is replaced only with `replace`: the two
// are exchanged, so that the old one stands at `from` afterwards (`replaced`
// says so) for the caller to remove. What stands at `to` afterwards is
// checked to be `held`: where something else was put in its place meanwhile,
// what was replaced goes back, the stranger is kept in `aside` (see
// keepAside) and the call fails; where that cannot be told, the move is
// undone and the call fails.
LONG putInPlace(const Folder& source, const std::string& from, int held, const Folder& folder, const std::string& to,
                bool replace, bool& replaced, const Folder& aside);
// Writes `bytes` to a temporary file aside and puts it in place as value
// file `name` of `folder`. With `crash`, it stops before that, the file
// left behind as after a crash. `beforePlacing` runs once the file is
// written, before it is put in place, which it may refuse with a failure.
LONG writeAtomically(const Folder& aside, const Folder& folder, const std::string& name,
                     const std::vector<BYTE>& bytes, bool crash, const std::function<LONG()>& beforePlacing);
// Renames the key `name` of `folder`, open as `key`, aside under a
// temporary name (in `away`), so that it vanishes at once while it is
// removed. Where something else has taken the key's place since it was
// opened, or what was renamed cannot be told, it is put back and the call
// fails; where a stranger's name has been taken again meanwhile, it is kept
// aside under a name the clean-up leaves alone, and the failure names it.
// `beforePuttingBack` runs once something else is found renamed aside,
// before it is put back.
LONG renameAway(const Folder& folder, const std::string& name, const Folder& key, const Folder& aside,
                std::string& away, const std::function<void()>& beforePuttingBack);
// Moves something found in place of our own entry (name `name` of `folder`)
// aside under a name that the clean-up leaves alone, and says where in `why`.
void keepAside(const Folder& folder, const std::string& name, const Folder& aside, std::string& why);

// Removes the temporary entries of this user's that are leftovers from the
// folder aside; the caller holds the store's lock. The keys built aside by
// this process, `ours`, are left alone.
void removeLeftovers(const Folder& aside, const std::vector<FolderId>& ours);

}  // namespace platform::store
