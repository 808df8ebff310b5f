// The store's lock: writers of all processes take turns on the file "lock"
// in the store's own folder. What interrupted writes left is removed only by
// calls that hold it (see StoreEntries.h).
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "StoreWalk.h"

namespace platform::store {

// What StoreLock::take makes where it is missing.
enum class Making {
    Nothing,   // not even the lock file: a store without one is left unlocked
    LockFile,  // the lock file, in a store that exists
    Store,     // the store's folder (and those above it) and its lock file
};

// The store's lock, held from take() until the object goes. The file is
// "lock" in the store's own folder, opened for writing, as NFS needs for an
// exclusive lock, and only its owner may open it, so one who may only read
// the store cannot hold the writers up. Nor can anything else for long: the
// wait is bounded, and a call that times out fails naming the lock rather
// than hang.
class StoreLock {
public:
    StoreLock() = default;
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    // Waits up to `wait` for the lock of store `path`, making what `making`
    // says where missing; the folders made are noted in `made` (outermost
    // first). A store that is missing and not to be made, whose lock file is
    // missing and not to be made or may not be opened for writing, or whose
    // file system refuses locks, is left unlocked: the call goes on as it
    // would alone. An entry "lock" that is no lock file (a folder, a link, a
    // pipe) is in the way, and so is a lock file that cannot be opened for
    // another cause (a full disk, too many open files): the call fails,
    // naming it, rather than go on unlocked.
    LONG take(const std::string& path, Making making, std::chrono::milliseconds wait, std::vector<MadeFolder>& made);
    // Whether take() got the lock.
    bool held() const { return static_cast<bool>(lock_); }
    // The store's folder as take() found it; no descriptor where it is missing.
    const Folder& store() const { return store_; }

private:
    Folder store_;
    Fd lock_;
};

// Where the folder open as `fd` holds nothing but the lock file this call
// holds, removes that file, still held, so that the folder can go.
void letGoOfStoreLockIn(int fd);

}  // namespace platform::store
