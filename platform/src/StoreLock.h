// The store's lock: writers of all processes take turns on the file "lock"
// in the store's own folder, in the order they came. What interrupted
// writes left is removed only by calls that hold it (see StoreEntries.h).
//
// The file's ranges are taken with locks of the open file description
// (fcntl F_OFD_*): the kernel lets go of a writer's ranges when its last
// descriptor of the file closes, however it ends, so a writer that dies
// leaves nothing to remove, and no folder is listed to find who waits.
//   bytes 0-7    the store's lock; they hold the count of hands it passed through
//   bytes 8-15   the number the next writer takes, under a short lock of its own
//   byte 16 + n  the turn of writer n, held from taking its number until the
//                lock is let go; its turn comes once no byte below is held
#pragma once

#include <chrono>
#include <string>

#include "StoreFolders.h"
#include "StoreWalk.h"

namespace platform::store {

// What StoreLock::take makes where it is missing, beside the lock file.
enum class Making {
    LockFile,  // nothing else: a store that is missing is left unlocked, and the call finds no key
    Store,     // the store's folder, and those above it
};

// The store's lock, held from take() until the object goes, on a lock file
// that every writer that may write the store may open for writing. A writer
// fails, naming what holds it up, where for one wait the lock has not changed
// hands or no writer before it was served: 1,025 waits at most (see Bound).
class StoreLock {
public:
    StoreLock() = default;
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    // Takes the lock of `store` in turn, making what `making` says where
    // missing; where no turn can be had, the lock alone keeps the writers
    // apart. A lock not had within the wait (whatever its lock calls fail
    // with), a lock file that cannot be made or opened for writing, an entry
    // "lock" that is no lock file, a store's folder removed since the
    // connection opened it and a lock file removed or replaced meanwhile (see
    // stillTheStores) fail the call, naming it: no writer goes on unlocked.
    LONG take(Store& store, Making making, std::chrono::milliseconds wait);
    // Whether take() succeeded holding the lock: it did wherever it succeeded on a store that is there.
    bool held() const { return held_; }
    // Whether the lock held is still that of the store's lock file, checked
    // right before anything is put in place: one removed or replaced ("a
    // stale lock" cleared) lets another writer in, so the call fails, naming
    // it. One taken away after the check goes unseen.
    LONG stillTheStores() const;

private:
    // Whether the file open as file_ is still the one the store's folder names "lock".
    LONG lockFileStands() const;
    Fd file_;
    int folder_ = -1;
    std::string path_;
    bool held_ = false;
};

}  // namespace platform::store
