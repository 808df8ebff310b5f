#include "StoreLock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "StoreErrors.h"
#include "StoreNames.h"

namespace platform::store {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Opened for writing, as NFS needs for an exclusive lock, and not blocking,
// lest a pipe swapped in hold the call up.
constexpr int kLockFile = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
constexpr const char* kNoLockFileNode = "not a lock file (a pipe, a socket or a device is in the way)";

// The lock file's ranges (see StoreLock.h).
constexpr off_t kHands = 0;
constexpr off_t kNext = 8;
constexpr off_t kFirstTurn = 16;
// Numbers start again from 1 past this, far below the largest file offset,
// so that a count written huge by someone who may write the store cannot
// make a turn that no byte stands for.
constexpr uint64_t kLastNumber = uint64_t{1} << 48;
// The number of a writer without a turn: every turn held stands before it.
constexpr uint64_t kNoTurn = kLastNumber + 1;

// How many ranges a wait that runs out counts at most, and how often a call's
// wait is renewed at most: a queue of installers is far shorter, and one who
// may write the store and feigns writers served cannot hold a call longer
// (about three hours).
constexpr uint64_t kMostCounted = 1024;
// How long a writer sleeps at most between two tries of a range that another holds.
constexpr milliseconds kLongestNap(10);
// How long a writer waiting for its turn sleeps between two looks at the
// turns before it, for each place it stands from the front: the writer next
// in line looks often, those behind it seldom, so a hand-over costs the same
// however long the queue.
constexpr milliseconds kNapPerPlace(1);
constexpr milliseconds kLongestTurnNap(250);
// How often a lock file that may not be opened is tried again: another
// user's writer may have made it a moment ago and not yet given it the
// store's permissions.
constexpr int kDeniedTries = 20;

struct flock span(short type, off_t start, off_t length) {
    struct flock span {};
    span.l_type = type;
    span.l_whence = SEEK_SET;
    span.l_start = start;
    span.l_len = length;
    return span;
}

// Locks (F_WRLCK) or lets go (F_UNLCK) `length` bytes at `start` of the file
// open as `fd`, for its open file description: 0, EAGAIN where another
// holds some of them, else the error of a file system that refuses such locks.
int lockRange(int fd, short type, off_t start, off_t length) {
    struct flock wanted = span(type, start, length);
    while (fcntl(fd, F_OFD_SETLK, &wanted) != 0) {
        if (errno != EINTR) return errno == EACCES ? EAGAIN : errno;
    }
    return 0;
}

// Where a range that another holds begins within `length` bytes at `start`
// of the file open as `fd`; -1 where nobody holds any of them.
off_t heldIn(int fd, off_t start, off_t length) {
    struct flock asked = span(F_WRLCK, start, length);
    if (length <= 0 || fcntl(fd, F_OFD_GETLK, &asked) != 0 || asked.l_type == F_UNLCK) return -1;
    return std::max(asked.l_start, start);
}

// The lowest turn held before number `number` (kNoTurn: none), asked again
// below each range found, as the kernel names any one of those held: at most
// kMostCounted times, each look walking the kernel's list of the file's locks.
uint64_t lowestBefore(int fd, uint64_t number) {
    uint64_t lowest = kNoTurn;
    off_t at = heldIn(fd, kFirstTurn, static_cast<off_t>(number));
    for (uint64_t looks = 1; at >= 0 && looks <= kMostCounted; ++looks) {
        lowest = static_cast<uint64_t>(at - kFirstTurn);
        at = heldIn(fd, kFirstTurn, at - kFirstTurn);
    }
    return lowest;
}

// Turns held before a writer's, and the ranges they lie in.
struct Held {
    uint64_t ranges = 0;
    uint64_t turns = 0;
};

// Whether fewer turns than `base`, in fewer ranges, are held among turns
// `from` to `number` (not included); where so, `base` becomes what is held.
// Each part left beside a range found is asked again, while the count stays
// below `base` and below kMostCounted ranges.
bool fewerHeld(int fd, uint64_t from, uint64_t number, Held& base) {
    Held held;
    std::vector<std::pair<off_t, off_t>> parts;
    if (from < number) parts.emplace_back(kFirstTurn + static_cast<off_t>(from), kFirstTurn + static_cast<off_t>(number));
    for (;;) {
        if (held.ranges >= std::min(base.ranges, kMostCounted) || held.turns >= base.turns) return false;
        if (parts.empty()) break;
        const auto [start, end] = parts.back();
        parts.pop_back();
        struct flock asked = span(F_WRLCK, start, end - start);
        if (end <= start || fcntl(fd, F_OFD_GETLK, &asked) != 0 || asked.l_type == F_UNLCK) continue;
        const off_t first = std::max(asked.l_start, start);
        const off_t last = asked.l_len == 0 ? end : std::min(end, asked.l_start + asked.l_len);
        ++held.ranges;
        held.turns += static_cast<uint64_t>(last - first);
        parts.emplace_back(start, first);
        parts.emplace_back(last, end);
    }
    base = held;
    return true;
}

uint64_t readCount(int fd, off_t at) {
    uint64_t count = 0;
    return pread(fd, &count, sizeof count, at) == static_cast<ssize_t>(sizeof count) ? count : 0;
}

bool writeCount(int fd, off_t at, uint64_t count) {
    return pwrite(fd, &count, sizeof count, at) == static_cast<ssize_t>(sizeof count);
}

// How many hands the lock of the store open as `store` has passed through.
// Read through a descriptor of its own, so that a count written on another
// machine sharing the store is seen.
uint64_t handsOf(int store) {
    const Fd file(openat(store, kLockName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    return file ? readCount(file.get(), kHands) : 0;
}

// How long a writer may still wait: the wait runs out where, since it began
// or was last renewed, the store's lock has not changed hands or no writer
// before this one has been served, however many come first. Each writer that
// takes the lock counts one more hand in the lock file; as anyone who may
// write the store may write that count, fewer turns must be held before this
// writer's too, in fewer ranges (each writer holds one of its own), so that
// neither filling the gaps between one's ranges nor letting go of part of a
// range counts. The turns counted lie between the lowest held when the wait
// began and the writer's own number: turns taken below them, or taken as
// others are let go, cannot renew it. The wait begins at the first look that
// finds the writer held up, counting at first every number in between rather
// than looking at each; the turns are counted only where it runs out. A
// call's wait is renewed kMostCounted times at most.
class Bound {
public:
    Bound(int store, int lock, milliseconds wait) : store_(store), lock_(lock), wait_(wait) {}

    // Whether the wait of the writer of `number` is over.
    bool over(uint64_t number) {
        if (!begun_) {
            begun_ = true;
            hands_ = handsOf(store_);
            deadline_ = Clock::now() + wait_;
            numbered(number);
            return false;
        }
        if (Clock::now() < deadline_) return false;
        const uint64_t hands = handsOf(store_);
        if (hands == hands_ || renewals_ >= kMostCounted || !fewerHeld(lock_, from_, number, before_)) return true;
        ++renewals_;
        hands_ = hands;
        deadline_ = Clock::now() + wait_;
        return false;
    }
    // Where the wait began before the writer had its number (waiting for
    // the count of numbers), the turns before it are those before that number.
    void numbered(uint64_t number) {
        if (!begun_) return;
        from_ = lowestBefore(lock_, number);
        const uint64_t between = from_ < number ? number - from_ : 0;
        before_ = Held{between, between};
    }
    // Sleeps for `nap`, or until the wait runs out where that comes first.
    void nap(milliseconds nap) const {
        const auto left = std::chrono::duration_cast<milliseconds>(deadline_ - Clock::now()) + milliseconds(1);
        std::this_thread::sleep_for(std::clamp(left, milliseconds(1), std::max(nap, milliseconds(1))));
    }

private:
    int store_;
    int lock_;
    milliseconds wait_;
    bool begun_ = false;
    Clock::time_point deadline_;
    uint64_t hands_ = 0;
    uint64_t renewals_ = 0;
    uint64_t from_ = 0;  // the lowest turn held before this writer's when the wait began
    Held before_;        // what may be held between that and its own then, what was at the last renewal
};

// Takes `length` bytes at `start` of `fd` while `bound` lasts, for the writer
// of `number`: 0 once they are ours, EAGAIN where the wait ran out, or the
// error of a file system that refuses locks.
int lockWithin(int fd, off_t start, off_t length, Bound& bound, uint64_t number) {
    for (milliseconds nap(1);; nap = std::min(nap * 2, kLongestNap)) {
        const int error = lockRange(fd, F_WRLCK, start, length);
        if (error != EAGAIN || bound.over(number)) return error;
        bound.nap(nap);
    }
}

// Takes the next number in the queue and holds its turn, in `number`;
// kNoTurn where the counter cannot be written (a full disk) or the turn is
// held by someone else already: the lock alone keeps the writer apart then.
// The error of a file system that refuses locks.
int joinQueue(int lock, Bound& bound, uint64_t& number) {
    number = kNoTurn;
    const int error = lockWithin(lock, kNext, 8, bound, kNoTurn);
    if (error != 0) return error == EAGAIN ? 0 : error;
    uint64_t next = readCount(lock, kNext);
    if (next == 0 || next > kLastNumber) next = 1;
    if (writeCount(lock, kNext, next + 1) && lockRange(lock, F_WRLCK, kFirstTurn + static_cast<off_t>(next), 1) == 0) {
        number = next;
    }
    lockRange(lock, F_UNLCK, kNext, 8);
    if (number != kNoTurn) bound.numbered(number);
    return 0;
}

// Waits until no turn before number `number` is held, or `bound` runs out.
bool turnComes(int lock, uint64_t number, Bound& bound) {
    for (;;) {
        const off_t at = heldIn(lock, kFirstTurn, static_cast<off_t>(number));
        if (at < 0) return true;
        if (bound.over(number)) return false;
        // Numbers left empty (writers killed, numbers skipped) do not count as places.
        const uint64_t places = heldIn(lock, at + 1, kFirstTurn + static_cast<off_t>(number) - at - 1) < 0
                                    ? 1
                                    : number - static_cast<uint64_t>(at - kFirstTurn);
        bound.nap(std::min(kNapPerPlace * static_cast<int64_t>(std::min<uint64_t>(places, 1000)), kLongestTurnNap));
    }
}

LONG lockedByAnother(const std::string& path) {
    return failed(ERROR_WRITE_FAULT, path, "the store is locked by another process");
}

// Gives the lock file open as `lock`, where this user made it, reading and
// writing for each class of users that may write the store's folder open as
// `folder`, and nothing for the others: one who may only read the store could
// otherwise hold its lock.
void shareLockFile(int lock, int folder) {
    struct stat st {};
    struct stat store {};
    if (fstat(lock, &st) != 0 || st.st_uid != geteuid() || fstat(folder, &store) != 0) return;
    mode_t mode = S_IRUSR | S_IWUSR;
    for (const mode_t write : {S_IWGRP, S_IWOTH}) {
        if ((store.st_mode & write) != 0) mode |= write | (write << 1);  // its class's read bit is the next above
    }
    if ((st.st_mode & 07777) != mode) fchmod(lock, mode);
}

// Opens the lock file of `store` for writing, made where missing with the
// permissions of the store's folder (see shareLockFile).
LONG openLockFile(const Folder& store, Fd& lock) {
    const int folder = store.fd.get();
    const std::string path = store.path + "/" + kLockName;
    for (int denied = 0;;) {
        lock.reset(openat(folder, kLockName, kLockFile | O_CREAT, 0600));
        if (lock) break;
        const int error = errno;
        if (error == ENOENT && removed(folder)) {
            return failed(ERROR_CANTWRITE, store.path, "the store's folder was removed meanwhile");
        }
        if (error == ENOENT) {
            // A folder in which no file can be made (as /proc): waiting would not help.
            return failed(ERROR_CANTWRITE, path, "the lock file cannot be made there (No such file or directory)");
        }
        if ((error == EACCES || error == EPERM) && ++denied < kDeniedTries) {
            std::this_thread::sleep_for(milliseconds(5));
            continue;
        }
        if (error == EISDIR || error == ELOOP) {
            return failed(ERROR_CANTWRITE, path, "not a lock file (a folder or a link is in the way)");
        }
        return error == ENXIO ? failed(ERROR_CANTWRITE, path, kNoLockFileNode) : failed(error, path);
    }
    struct stat st {};
    if (fstat(lock.get(), &st) != 0) return failed(errno, path);
    if (!S_ISREG(st.st_mode)) return failed(ERROR_CANTWRITE, path, kNoLockFileNode);
    shareLockFile(lock.get(), folder);
    return ERROR_SUCCESS;
}

}  // namespace

StoreLock::~StoreLock() {
    // Let go explicitly: a child forked meanwhile shares the descriptor, and must not keep the turn.
    if (file_) lockRange(file_.get(), F_UNLCK, 0, 0);
}

LONG StoreLock::take(Store& store, Making making, milliseconds wait) {
    const LONG reached = reachStore(store, making == Making::Store);
    if (reached != ERROR_SUCCESS || !store.folder.fd) return reached;  // no store: the call finds no key in it
    const int folder = store.folder.fd.get();
    const std::string path = store.folder.path + "/" + kLockName;
    const LONG opened = openLockFile(store.folder, file_);
    if (opened != ERROR_SUCCESS) return opened;
    const int lock = file_.get();
    Bound bound(folder, lock, wait);
    uint64_t number = kNoTurn;
    int error = joinQueue(lock, bound, number);
    if (error == 0 && number != kNoTurn && !turnComes(lock, number, bound)) {
        if (heldIn(lock, kHands, 8) >= 0) return lockedByAnother(path);
        return failed(ERROR_WRITE_FAULT, path, "the store is held up by another writer's turn, which does not move");
    }
    if (error == 0) error = lockWithin(lock, kHands, 8, bound, number);
    if (error == EAGAIN) return lockedByAnother(path);
    if (error != 0) return ERROR_SUCCESS;  // the file system refuses locks: on as alone
    if (removed(folder)) return failed(ERROR_CANTWRITE, store.folder.path, "the store's folder was removed meanwhile");
    // Where it cannot be written (a full disk), waiters may fail a wait that moved: the writes fail anyway.
    writeCount(lock, kHands, readCount(lock, kHands) + 1);
    held_ = true;
    return ERROR_SUCCESS;
}

}  // namespace platform::store
