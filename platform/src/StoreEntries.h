// The temporary entries of the registry store and how a writer tells a live
// one from a leftover. A writer locks what it works on while it lives: a
// value's temporary file and a key renamed away for deletion are locked
// themselves; a key built aside (a folder that outlives the call that made
// it) holds a lock file of its own, kLiveName, as folders cannot be locked
// across machines over NFS while files opened for writing can. Such a lock is
// seen by every process that shares the file system, whatever its process
// IDs: an entry of ours whose lock can be taken, or a key built aside of ours
// without its lock file, is what a writer left when it ended, and the next
// writer removes it. Only writers holding the store's lock remove leftovers,
// and writers holding it make their entries under it, so such a remover never
// finds their entries before they are locked. A writer that may not open the
// store's lock file goes on without it; its key built aside lacks its lock
// file for a moment when made and when put into place, so a key built aside
// without one counts as left only where it belongs to this user: another
// user's stays. Over NFS, locks belong to the process, not the descriptor:
// the process's own keys built aside are never tried, as trying would succeed
// and closing the file would let their lock go.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "StoreWalk.h"

namespace platform::store {

// Makes a folder named new.<pid>.<n> in `folder` for a key built aside, open
// as `fd`, and its lock file, locked as live while `live` stays open.
LONG makeStagingFolder(const Folder& folder, std::string& name, Fd& fd, Fd& live);
// Removes the lock file of the key built aside open as `staging`, just
// before it is put into place, so that no key in place holds one.
LONG endStaging(const Folder& staging);
// Writes `bytes` to a live temporary file of `folder` and renames it to
// `name`. With `crash`, it stops before the rename, the file left behind as
// after a crash (and no longer live).
LONG writeAtomically(const Folder& folder, const std::string& name, const std::vector<BYTE>& bytes, bool crash);
// Renames the key `name` of `folder`, open as `key`, away to a live
// temporary name (in `away`), so that it vanishes at once while it is
// removed; live while `key` stays open. Where something else has taken the
// key's place since it was opened, that is put back and the call fails;
// where its name has been taken again meanwhile, it is left under the
// temporary name, and the failure names it.
LONG renameAway(const Folder& folder, const std::string& name, int key, std::string& away);
// The identity of a folder, as fstat() gives it.
struct FolderId {
    dev_t dev;
    ino_t ino;
};

// Removes the temporary entries of this user's that nobody holds from the
// folder open as `fd` and the keys below it. The keys built aside by this
// process, `ours`, are left alone.
void removeLeftoversBelow(int fd, const std::vector<FolderId>& ours);

}  // namespace platform::store
