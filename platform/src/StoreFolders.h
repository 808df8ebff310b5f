// The store's own folder as the calls of one connection hold it, and the
// folders a writer makes: the store's folder and those above it, a root's
// folder and the folder aside. Once made they stay, also where the call that
// made them fails: another writer may be building on them meanwhile, and an
// empty store holds nothing to take away.
#pragma once

#include <string>

#include "StoreWalk.h"

namespace platform::store {

// The store's folder: opened once and held, so that every call that goes
// through it acts on the same folder whatever is put in place of its path
// meanwhile.
struct Store {
    std::string path;  // as the environment names it, resolved, for making it and for messages
    Folder folder;     // no descriptor while there is no store
};

// Opens the store's folder where none is held yet; with `make` (a writer
// that may make the store), makes it and those above it first where
// missing. ERROR_SUCCESS without a descriptor where there is no store and
// none is to be made.
LONG reachStore(Store& store, bool make);
// Makes folder `name` of `at` where missing; an entry of that name that is
// no folder (a link among them) is in the way.
LONG makeFolder(const Folder& at, const std::string& name);
// Gives the folder open as `fd`, where this user made it, the permission
// bits of the folder open as `folder`, so that on a store shared between
// users every writer that may write the store's folder may use it.
void shareAs(int fd, int folder);

}  // namespace platform::store
