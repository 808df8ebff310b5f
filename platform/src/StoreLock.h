// The store's lock: writers of all processes take turns on the file "lock"
// in the store's own folder, in the order they came. What interrupted
// writes left is removed only by calls that hold it (see StoreEntries.h).
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

#include "StoreFolders.h"
#include "StoreWalk.h"

namespace platform::store {

// What StoreLock::take makes where it is missing, beside the lock file.
enum class Making {
    LockFile,  // nothing else: a store that is missing is left unlocked, and the call finds no key
    Store,     // the store's folder, and those above it
};

// How long a writer may still wait: the wait runs out where, since it began
// or was last renewed, the store's lock has not changed hands or no writer
// before this one has been served, however many come first. Each writer that
// takes the lock counts one more hand in the lock file; as anyone who may
// write the store may write that count, the turns held before its own count too.
class Bound {
public:
    // For the writer of number `number` in the queue (0: none, every turn held is before it).
    Bound(int store, std::chrono::milliseconds wait, uint64_t number);
    // Whether the wait is over; where the lock changed hands and fewer turns
    // are held before this writer's since the wait began or was last renewed,
    // it begins anew.
    bool over();
    // How long until over() looks again, `longest` at most.
    std::chrono::milliseconds left(std::chrono::milliseconds longest) const;

private:
    int store_;
    std::chrono::milliseconds wait_;
    std::chrono::steady_clock::time_point deadline_;
    uint64_t hands_;
    uint64_t number_;
    std::size_t before_;  // turns listed before this writer's when it came, then those held at the last renewal
};

// A writer's place in the queue for the store's lock: a file "lock.<n>" in
// the store's folder, locked by its writer while it waits and writes, its
// number the first free one above the highest held. Its turn comes once no lower number is
// held: a turn whose writer has ended is nobody's, and removed by the writer
// that finds it; an entry of that name that is no file is passed over.
class Turn {
public:
    Turn() = default;
    ~Turn() { leave(); }
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;

    // Takes the next place in the queue of `store`; where no number is left,
    // one right behind the highest turn held, without a file. ERROR_SUCCESS without a place
    // where none can be had (the file cannot be made, the file system refuses
    // locks, others keep taking every number): the lock alone keeps the
    // writers apart then. Fails only where the folder cannot be listed.
    LONG join(const Folder& store);
    // This writer's number in the queue (0: it has no place).
    uint64_t number() const { return number_; }
    // Waits until every writer before this one has had its turn, or `bound`
    // runs out: the call fails then, naming the lock where someone holds it
    // (open as `lock`), else the turn that did not move.
    LONG wait(Bound& bound, int lock);
    // Leaves the queue: the next writer's turn comes.
    void leave();

private:
    int folder_ = -1;   // the store's folder, held by the connection
    std::string path_;  // its path, for messages
    std::string name_;
    uint64_t number_ = 0;
    Fd file_;
    Fd watch_;  // wakes the writer when the turn before it ends
};

// The store's lock, held from take() until the object goes. The file is
// "lock" in the store's own folder, opened for writing, as NFS needs for an
// exclusive lock, and made with the permissions of the store's folder, so
// that every writer that may write the store may take it. Nothing can hold
// the writers up for long: a writer fails, naming what holds it up, where
// for one wait the lock has not changed hands or no writer before it moved.
class StoreLock {
public:
    StoreLock() = default;
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    // Takes the lock of `store` in turn, making what `making` says where
    // missing. Where the file system refuses locks, the call goes on
    // unlocked, as it would alone. A lock file that cannot be made or opened
    // for writing, or an entry "lock" that is no lock file, fails the call,
    // naming it, rather than let it go on unlocked; so does a store's folder
    // removed since the connection opened it.
    LONG take(Store& store, Making making, std::chrono::milliseconds wait);
    // Whether take() got the lock.
    bool held() const { return static_cast<bool>(lock_); }

private:
    Turn turn_;  // declared first, so that the turn is left after the lock is let go
    Fd lock_;
};

}  // namespace platform::store
