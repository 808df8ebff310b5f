// The store's lock: writers of all processes take turns on the file "lock"
// in the store's own folder. What interrupted writes left is removed only by
// calls that hold it (see StoreEntries.h).
#pragma once

#include <chrono>
#include <vector>

#include "StoreFolders.h"
#include "StoreWalk.h"

namespace platform::store {

// What StoreLock::take makes where it is missing, beside the lock file.
enum class Making {
    LockFile,  // nothing else: a store that is missing is left unlocked, and the call finds no key
    Store,     // the store's folder, and those above it
};

// The store's lock, held from take() until the object goes. The file is
// "lock" in the store's own folder, opened for writing, as NFS needs for an
// exclusive lock, and made with the permissions of the store's folder, so
// that every writer that may write the store may take it. Nothing can hold
// the writers up for long: the wait is bounded, and a call that times out
// fails naming the lock rather than hang.
class StoreLock {
public:
    StoreLock() = default;
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    // Waits up to `wait` for the lock of `store`, making what `making` says
    // where missing; the folders made are noted in `made` (outermost first).
    // A store or a lock that goes meanwhile (a writer that made the store and
    // failed removes it) is looked up again. Where the file system refuses
    // locks, the call goes on unlocked, as it would alone. A lock file that
    // cannot be made or opened for writing, or an entry "lock" that is no
    // lock file, fails the call, naming it, rather than let it go on unlocked.
    LONG take(Store& store, Making making, std::chrono::milliseconds wait, std::vector<MadeFolder>& made);
    // Whether take() got the lock.
    bool held() const { return static_cast<bool>(lock_); }
    // Removes the folders in `made` that are still empty (see store::removeMade),
    // the store's folder with the lock file where it holds nothing else.
    void removeMade(const std::vector<MadeFolder>& made) const { store::removeMade(made, lock_.get()); }

private:
    Fd lock_;
};

}  // namespace platform::store
