// The store's own folder as the calls of one connection hold it, and the
// folders a call makes: the store's folder and those above it, a root's
// folder and the folder aside; a call that fails removes them again.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "StoreWalk.h"

namespace platform::store {

// The store's folder: opened once and held, so that every call that goes
// through it acts on the same folder whatever is put in place of its path
// meanwhile. Only where the folder held has been removed (a writer that made
// it and failed removes it again) is its path looked up anew.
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
// Whether every key of the store has its link beside it: a store has its
// folder aside once they have.
bool storeLinked(const Store& store);
// Makes folder `name` of `at` where missing, noting it in `made`; an entry
// of that name that is no folder (a link among them) is in the way.
LONG makeFolder(const Folder& at, const std::string& name, std::vector<MadeFolder>& made);
// Removes the folders in `made` (outermost first) that are still empty, an
// empty folder of links in one counting as nothing. `emptying`, where given,
// runs on each first (see StoreLock::removeMade).
void removeMade(const std::vector<MadeFolder>& made, const std::function<void(int folder)>& emptying = {});

}  // namespace platform::store
