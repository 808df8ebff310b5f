// The store's own folder as the calls of one connection hold it, and the
// folders a call makes: the store's folder and those above it, a root's
// folder and the folder aside; a call that fails removes them again.
#pragma once

#include <string>
#include <vector>

#include "StoreWalk.h"

namespace platform::store {

// The store's folder: opened once and held, so that every call that goes
// through it acts on the same folder whatever is put in place of its path
// meanwhile. Only where the folder held has been removed (a writer that made
// it and failed removes it) is its path looked up anew.
struct Store {
    std::string path;  // as the environment names it, resolved, for making it and for messages
    Folder folder;     // no descriptor while there is no store
};

// Opens the store's folder where none is held or the one held was removed;
// with `made` (a writer that may make the store), makes it and those above
// it first where missing, noting the folders it made (outermost first).
// ERROR_SUCCESS without a descriptor where there is no store and none is to
// be made.
LONG reachStore(Store& store, std::vector<MadeFolder>* made);
// Makes folder `name` of `at` where missing, noting it in `made`; an entry
// of that name that is no folder (a link among them) is in the way.
LONG makeFolder(const Folder& at, const std::string& name, std::vector<MadeFolder>& made);
// Gives the file or folder open as `fd`, where this user made it, the
// permission bits `mask` leaves of those of the folder open as `folder`, so
// that on a store shared between users every writer that may write the
// store's folder may use it.
void shareAs(int fd, int folder, unsigned mask);
// Removes the folders in `made` (outermost first) that hold nothing but
// empty folders and the lock file held as `lock` (-1: none), which goes last.
void removeMade(const std::vector<MadeFolder>& made, int lock = -1);

}  // namespace platform::store
