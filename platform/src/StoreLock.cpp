#include "StoreLock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>

#include "StoreErrors.h"
#include "StoreNames.h"

namespace platform::store {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Opened for writing, as NFS needs for an exclusive lock, and not blocking,
// lest a pipe swapped in hold the call up.
constexpr int kLockFileOpenFlags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
constexpr const char* kNoLockFileNode = "not a lock file (a pipe, a socket or a device is in the way)";
constexpr const char* kLockedByAnother = "the store is locked by another process";
constexpr const char* kStoreRemoved = "the store's folder was removed meanwhile";
constexpr const char* kHeldUpByATurn = "the store is held up by another writer's turn, which does not move";
// Said where lock calls fail as a file system without record locks fails them.
constexpr const char* kKeepItLocal = " (the file system may keep no record locks: keep the store on a local disk, "
                                     "named by --registry or DTM_REGISTRY_ROOT)";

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

// How often a call's wait is renewed at most (installers need far fewer):
// one who feigns writers served holds a call about three hours at most.
constexpr int kMostRenewals = 1024;
// How many ranges a look for the lowest turn asks about, each asking walking the kernel's list of locks.
constexpr int kMostLooks = 1024;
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

// What a look at a range finds, beside the start of a range held: none, or nothing known (the look failed).
constexpr off_t kFree = -1, kUnknown = -2;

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
// holds some of them, else the error of the call.
int lockRange(int fd, short type, off_t start, off_t length) {
    struct flock wanted = span(type, start, length);
    while (fcntl(fd, F_OFD_SETLK, &wanted) != 0) {
        if (errno != EINTR) return errno == EACCES ? EAGAIN : errno;
    }
    return 0;
}

// Where a range that another holds begins within `length` bytes at `start`
// of the file open as `fd`: kFree where nobody holds any of them, kUnknown
// where the look fails.
off_t heldIn(int fd, off_t start, off_t length) {
    if (length <= 0) return kFree;
    struct flock asked = span(F_WRLCK, start, length);
    if (fcntl(fd, F_OFD_GETLK, &asked) != 0) return kUnknown;
    return asked.l_type == F_UNLCK ? kFree : std::max(asked.l_start, start);
}

// The lowest turn held before number `number`, or `number` where none is,
// asked again below each range found, as the kernel names any one of those
// held; nothing where a look fails.
std::optional<uint64_t> lowestBefore(int fd, uint64_t number) {
    uint64_t lowest = number;
    for (int looks = 0; looks < kMostLooks; ++looks) {
        const off_t at = heldIn(fd, kFirstTurn, static_cast<off_t>(lowest));
        if (at == kUnknown) return std::nullopt;
        if (at == kFree) break;
        lowest = static_cast<uint64_t>(at - kFirstTurn);
    }
    return lowest;
}

// The count at `at`: 0 where the file ends before it, nothing where it cannot be read.
std::optional<uint64_t> readCount(int fd, off_t at) {
    uint64_t count = 0;
    const ssize_t got = pread(fd, &count, sizeof count, at);
    return got < 0 ? std::nullopt : std::optional<uint64_t>(got == static_cast<ssize_t>(sizeof count) ? count : 0);
}

bool writeCount(int fd, off_t at, uint64_t count) {
    return pwrite(fd, &count, sizeof count, at) == static_cast<ssize_t>(sizeof count);
}

// How many hands the lock of the store open as `store` has passed through, read through a
// descriptor of its own, so that a count written on another machine sharing the store is seen.
std::optional<uint64_t> handsOf(int store) {
    const Fd file(openat(store, kLockName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    return file ? readCount(file.get(), kHands) : std::nullopt;
}

// How long a writer may still wait: the wait runs out where, since it began
// or was last renewed, the lock has not changed hands (each writer that takes
// it counts a hand in the lock file) or the lowest turn held before the
// writer's has not risen (no writer before it was served). That turn rises at
// most to the writer's own number (none held), so a wait is renewed at most
// once for each number in between in each phase of the call: waiting for the
// next number (the turns before any number), then for its turn and the lock
// (those before its own); kMostRenewals times at most in all. A failed look
// renews nothing.
class Bound {
public:
    Bound(int store, int lock, milliseconds wait) : store_(store), lock_(lock), wait_(wait) {}

    // Whether the wait of the writer of `number` ran out; the first call begins it.
    bool ranOut(uint64_t number) {
        if (begun_ && !hands_) hands_ = handsOf(store_);  // a read or a look that failed is made again
        if (begun_ && !lowest_) lowest_ = lowestBefore(lock_, number);
        if (begun_ && Clock::now() < deadline_) return false;
        const std::optional<uint64_t> hands = handsOf(store_);
        const std::optional<uint64_t> lowest = lowestBefore(lock_, number);
        const bool moved = hands && hands_ && *hands != *hands_ && lowest && lowest_ && *lowest > *lowest_;
        if (begun_ && (!moved || ++renewals_ > kMostRenewals)) return true;
        begun_ = true;
        hands_ = hands;
        lowest_ = lowest;
        deadline_ = Clock::now() + wait_;
        return false;
    }
    // The writer has its number: its second phase begins, the turns before it
    // being those before that number, looked at next.
    void numbered() { lowest_.reset(); }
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
    std::optional<uint64_t> hands_;
    std::optional<uint64_t> lowest_;  // the lowest turn held before the writer's when the wait began or was last renewed
    int renewals_ = 0;
};

// Takes the 8 bytes at `start` (the lock, or the next number) for the writer
// of `number` while `bound` lasts: 0, else the error of the last try (EAGAIN
// where another held them). Any error is tried again as bytes held are.
int lockWithin(int lock, off_t start, Bound& bound, uint64_t number) {
    for (milliseconds nap(1);; nap = std::min(nap * 2, kLongestNap)) {
        const int error = lockRange(lock, F_WRLCK, start, 8);
        if (error == 0 || bound.ranOut(number)) return error;
        bound.nap(nap);
    }
}

// Takes the next number in the queue and holds its turn: the writer's
// number, or kNoTurn where it gets none (the next number or the turn cannot
// be locked, read or written, or the turn is held by someone else already):
// the lock alone keeps it apart then.
uint64_t joinQueue(int lock, Bound& bound) {
    if (lockWithin(lock, kNext, bound, kNoTurn) != 0) return kNoTurn;
    const std::optional<uint64_t> next = readCount(lock, kNext);
    const uint64_t number = next && *next != 0 && *next <= kLastNumber ? *next : 1;
    const bool taken = next && writeCount(lock, kNext, number + 1) &&
                       lockRange(lock, F_WRLCK, kFirstTurn + static_cast<off_t>(number), 1) == 0;
    lockRange(lock, F_UNLCK, kNext, 8);
    if (!taken) return kNoTurn;
    bound.numbered();
    return number;
}

// Waits until no turn before number `number` is held: 0, else, where `bound` runs out first, EAGAIN (a
// turn held) or the error of the last look, which failed (taken for a turn held right before meanwhile).
int turnComes(int lock, uint64_t number, Bound& bound) {
    for (;;) {
        const off_t at = heldIn(lock, kFirstTurn, static_cast<off_t>(number));
        if (at == kFree) return 0;
        const int error = at == kUnknown ? errno : EAGAIN;
        if (bound.ranOut(number)) return error;
        // Numbers left empty (writers killed, numbers skipped) do not count as places.
        const uint64_t places =
            at == kUnknown || heldIn(lock, at + 1, kFirstTurn + static_cast<off_t>(number) - at - 1) == kFree
                ? 1
                : number - static_cast<uint64_t>(at - kFirstTurn);
        bound.nap(std::min(kNapPerPlace * static_cast<int64_t>(places), kLongestTurnNap));
    }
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
        lock.reset(openat(folder, kLockName, kLockFileOpenFlags | O_CREAT, 0600));
        if (lock) break;
        const int error = errno;
        if (error == ENOENT && removed(folder)) {
            return failed(ERROR_CANTWRITE, store.path, kStoreRemoved);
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

// Why the wait for the lock of the file open as `lock` at `path` ended
// without it: `error`, the last lock call's (EAGAIN: the lock was held) where
// the writer's turn came, else the turn did not; a look that fails names its error.
LONG heldUp(int lock, const std::string& path, int error, bool turnCame) {
    const off_t holder = error == EAGAIN && !turnCame ? heldIn(lock, kHands, 8) : kHands;
    if (holder == kUnknown) error = errno;
    if (error == EAGAIN) return failed(ERROR_WRITE_FAULT, path, holder == kFree ? kHeldUpByATurn : kLockedByAnother);
    const LONG code = failed(error, path);
    if (error == ENOLCK || error == EINVAL || error == EOPNOTSUPP || error == ENOSYS) failureReason() += kKeepItLocal;
    return code;
}

}  // namespace

StoreLock::~StoreLock() {
    // Let go explicitly: a child forked meanwhile shares the descriptor, and must not keep the turn.
    if (file_) lockRange(file_.get(), F_UNLCK, 0, 0);
}

LONG StoreLock::take(Store& store, Making making, milliseconds wait) {
    const LONG reached = reachStore(store, making == Making::Store);
    if (reached != ERROR_SUCCESS || !store.folder.fd) return reached;  // no store: the call finds no key in it
    folder_ = store.folder.fd.get();
    path_ = store.folder.path + "/" + kLockName;
    const LONG opened = openLockFile(store.folder, file_);
    if (opened != ERROR_SUCCESS) return opened;
    Bound bound(folder_, file_.get(), wait);
    const uint64_t number = joinQueue(file_.get(), bound);
    const int waited = number == kNoTurn ? 0 : turnComes(file_.get(), number, bound);
    const int error = waited == 0 ? lockWithin(file_.get(), kHands, bound, number) : waited;
    if (removed(folder_)) return failed(ERROR_CANTWRITE, store.folder.path, kStoreRemoved);
    // Also where the wait ran out, a lock file taken away meanwhile is what to tell of.
    if (const LONG stands = lockFileStands(); stands != ERROR_SUCCESS) return stands;
    if (error != 0) return heldUp(file_.get(), path_, error, waited == 0);
    held_ = true;
    // Where it cannot be written (a full disk), waiters may fail a wait that moved: the writes fail anyway.
    if (const std::optional<uint64_t> hands = readCount(file_.get(), kHands)) writeCount(file_.get(), kHands, *hands + 1);
    return ERROR_SUCCESS;
}

LONG StoreLock::stillTheStores() const { return held_ ? lockFileStands() : ERROR_SUCCESS; }

LONG StoreLock::lockFileStands() const {
    struct stat ours {};
    struct stat there {};
    if (fstat(file_.get(), &ours) != 0) return failed(errno, path_);
    const bool found = fstatat(folder_, kLockName, &there, AT_SYMLINK_NOFOLLOW) == 0;
    if (!found && errno != ENOENT) return failed(errno, path_);
    if (found && ours.st_nlink > 0 && there.st_dev == ours.st_dev && there.st_ino == ours.st_ino) return ERROR_SUCCESS;
    return failed(ERROR_CANTWRITE, path_, "the lock file was removed or replaced meanwhile");
}

}  // namespace platform::store
