// The store's lock: writers of all processes take turns on the file "lock"
// in the store's own folder, in the order they came. What interrupted writes
// left is removed only by calls that hold it (see StoreEntries.h).
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "StoreFolders.h"
#include "StoreWalk.h"

namespace platform::store {

// What StoreLock::take makes where it is missing.
enum class Making {
    Nothing,   // not even the lock file: a store without one is left unlocked
    LockFile,  // the lock file, in a store that exists
    Store,     // the store's folder (and those above it) and its lock file
};

// A writer's place in the queue for the store's lock: a file "lock.<n>" in
// the store's folder, locked while its writer waits or writes. A writer's
// turn comes once every lower number is gone; one whose writer ended without
// removing it counts as gone, as nobody holds its lock. Where the store's
// folder may not be written, writers go on without a place, as before the
// queue.
class Turn {
public:
    Turn() = default;
    ~Turn() { leave(); }
    Turn(Turn&& other) noexcept = default;
    Turn& operator=(Turn&& other) noexcept {
        if (this != &other) {
            leave();
            folder_ = std::move(other.folder_);
            name_ = std::move(other.name_);
            number_ = other.number_;
            file_ = std::move(other.file_);
        }
        return *this;
    }
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;

    // Whether this writer has a place.
    explicit operator bool() const { return static_cast<bool>(file_); }
    // Takes the next place in the queue of the store open as `store`, in
    // `turn`: 0 then, also where no place can be had as the store's folder
    // is not ours to write (the lock alone decides), or the error that keeps
    // the queue from being read or joined.
    static int join(int store, Turn& turn);
    // Waits until every writer before this one has had its turn: 0 then,
    // EWOULDBLOCK where one still has it at `deadline`, or the error that
    // keeps the turns from being told (the store's folder cannot be listed).
    int wait(std::chrono::steady_clock::time_point deadline) const;
    // Leaves the queue: the next writer's turn comes.
    void leave();
    // This turn's file in `folder`, which is the folder the queue is in.
    bool isIn(int folder, const std::string& name) const;

private:
    Fd folder_;
    std::string name_;
    uint64_t number_ = 0;
    Fd file_;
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
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    // Waits up to `wait` for the lock of `store`, making what `making` says
    // where missing; the folders made are noted in `made` (outermost first).
    // A store that is missing and not to be made, whose lock file is missing
    // and not to be made or may not be opened for writing, or whose file
    // system refuses locks, is left unlocked: the call goes on as it would
    // alone. An entry "lock" that is no lock file (a folder, a link, a pipe)
    // is in the way, and so is a lock file that cannot be opened for another
    // cause (a full disk, too many open files): the call fails, naming it,
    // rather than go on unlocked.
    LONG take(Store& store, Making making, std::chrono::milliseconds wait, std::vector<MadeFolder>& made);
    // Whether take() got the lock.
    bool held() const { return static_cast<bool>(lock_); }
    // Where the store's folder open as `fd` holds nothing but what this lock
    // keeps there (the lock file, this writer's turn) and an empty folder
    // aside, removes them, the lock file last and still held, so that the
    // store's folder can go; a writer waiting for that file then finds that
    // it no longer names the store's lock and takes the new one.
    void leaveEmptyStore(int fd);
    // Removes the folders in `made` that are still empty (see store::removeMade),
    // the store's folder where it holds nothing but what this lock keeps there.
    void removeMade(const std::vector<MadeFolder>& made);

private:
    Turn turn_;  // declared first, so that it is left after the lock is let go
    Fd lock_;
};

}  // namespace platform::store
