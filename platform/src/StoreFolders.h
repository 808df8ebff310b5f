// The folders a call makes for the registry store: the store's own folder and
// those above it, and a root's folder; a call that fails removes them again.
#pragma once

#include <string>
#include <vector>

#include "StoreWalk.h"

namespace platform::store {

// Makes folder `path` and its missing parents, noting the folders it made in
// `made` (outermost first); on failure it removes them again. ".." is
// resolved against what exists, so that "a/b/../c" makes no "b". These lie
// outside the store: links on the way are followed, the user named them.
LONG makeFolders(const std::string& path, std::vector<MadeFolder>& made);
// Makes folder `name` of `at` where missing, noting it in `made`; an entry
// of that name that is no folder (a link among them) is in the way.
LONG makeFolder(const Folder& at, const std::string& name, std::vector<MadeFolder>& made);
// Removes the folders in `made` (outermost first) that are still empty. The
// store's folder counts as empty with only the lock we hold in it: the lock
// file goes first, still held, so that a writer waiting for it then finds it
// no longer names the store's lock and takes the new one.
void removeMade(const std::vector<MadeFolder>& made);

}  // namespace platform::store
