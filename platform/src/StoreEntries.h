// The temporary entries of the registry store and how a writer tells a live
// one from a leftover. A writer locks what it works on while it lives: a
// value's temporary file and a key renamed away for deletion are locked
// themselves; a key built aside (a folder that outlives the call that made
// it) holds a lock file of its own, kLiveName, as folders cannot be locked
// across machines over NFS while files opened for writing can. Such a lock is
// seen by every process that shares the file system, whatever its process
// IDs: an entry whose lock can be taken, or a key built aside without its
// lock file, is what a writer left when it ended, and the next writer removes
// it. Entries are made and leftovers removed only under the store's lock, so
// no remover finds an entry before its maker has locked it.
#pragma once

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
// key's place since it was opened, that is put back and the call fails.
LONG renameAway(const Folder& folder, const std::string& name, int key, std::string& away);
// Removes the temporary entries that nobody holds from the folder open as
// `fd` and the keys below it.
void removeLeftovers(int fd);

}  // namespace platform::store
