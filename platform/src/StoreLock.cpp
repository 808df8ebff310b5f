#include "StoreLock.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>
#include <thread>

#include "StoreErrors.h"
#include "StoreNames.h"

namespace platform::store {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Opened for writing, as NFS needs for an exclusive lock, and not blocking,
// lest a pipe swapped in hold the call up.
constexpr int kLockFile = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
// Another writer's turn, or the lock file, only looked at.
constexpr int kLookAt = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
constexpr const char* kNoLockFileNode = "not a lock file (a pipe, a socket or a device is in the way)";
// How long a writer whose turn has come sleeps at most between two tries of the lock.
constexpr milliseconds kLongestNap(10);
// How long a writer waiting for its turn sleeps between two looks at the turn
// before it: the end of that turn wakes it at once (only one let go on
// another machine sharing the store, over NFS, or where the file cannot be
// watched, waits for the look). The naps are short at first and grow while
// the same turn stays: on a busy machine, a writer woken from a short nap
// gets the processor at once, one woken from a long one waits for it (three
// times fewer calls went through so measured); a long queue of waiters still
// leaves the processor to the writer whose turn it is.
constexpr milliseconds kFirstTurnNap(2);
constexpr milliseconds kLongestTurnNap(250);
// How often a lock file that may not be opened is tried again: another
// user's writer may have made it a moment ago and not yet given it the
// store's permissions.
constexpr int kDeniedTries = 20;
// How often a writer tries for a place in the queue before the lock alone decides.
constexpr int kJoinTries = 100;

// The number of turn `name` ("lock.<n>", n from 1); 0 where it is none.
uint64_t turnNumber(const char* name) {
    const std::size_t prefix = std::char_traits<char>::length(kTurnPrefix);
    if (std::strncmp(name, kTurnPrefix, prefix) != 0 || name[prefix] == '0') return 0;
    const char* last = name + std::strlen(name);
    uint64_t number = 0;
    const auto [end, error] = std::from_chars(name + prefix, last, number);
    return error == std::errc() && end == last ? number : 0;
}

// The highest turn in the folder open as `folder` below `below` (of any
// number where 0): its number (0 where there is none), name and kind as the
// listing tells it. False (errno set) where the folder cannot be listed.
struct Found {
    uint64_t number = 0;
    std::string name;
    unsigned char type = DT_UNKNOWN;
};
bool highestTurn(int folder, uint64_t below, Found& found) {
    found = Found();
    return forEachEntry(folder, [&](const char* name, unsigned char type) {
        const uint64_t number = turnNumber(name);
        if (number > found.number && (below == 0 || number < below)) found = Found{number, name, type};
    });
}

// How many hands the lock of the store open as `store` has passed through,
// as its lock file counts them (0 where it cannot be read). Read through a
// descriptor of its own, so that a count written on another machine sharing
// the store is seen.
uint64_t handsOf(int store) {
    const Fd file(openat(store, kLockName, kLookAt));
    uint64_t hands = 0;
    if (!file || pread(file.get(), &hands, sizeof hands, 0) != static_cast<ssize_t>(sizeof hands)) return 0;
    return hands;
}

// Counts one more hand in the lock file held as `lock`: writers waiting see that the lock moved.
void countHand(int lock) {
    uint64_t hands = 0;
    if (pread(lock, &hands, sizeof hands, 0) != static_cast<ssize_t>(sizeof hands)) hands = 0;
    ++hands;
    // Where it cannot be written (a full disk), waiters may fail a wait that moved: the writes fail anyway.
    if (pwrite(lock, &hands, sizeof hands, 0) != static_cast<ssize_t>(sizeof hands)) return;
}

// Sleeps until the turn open as `fd` is let go, changed or removed, or for
// `longest`, woken through `watch` (made at the first nap, and kept: closing
// it waits for the kernel, and is left for after the writer's call).
void napUntilChanged(int fd, milliseconds longest, Fd& watch) {
    if (!watch) watch.reset(inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    char events[4096];
    while (watch && read(watch.get(), events, sizeof events) > 0) {
    }
    // Watched through the descriptor held: the file itself, whatever its name now.
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    const int watched =
        watch ? inotify_add_watch(watch.get(), self.c_str(), IN_CLOSE_WRITE | IN_ATTRIB | IN_DELETE_SELF) : -1;
    // Looked at again once watched, so that a turn let go just before is not slept through.
    if (flock(fd, LOCK_SH | LOCK_NB) == 0) {
        flock(fd, LOCK_UN);
    } else if (watched < 0) {
        std::this_thread::sleep_for(std::min(longest, kLongestNap));
    } else {
        pollfd event{watch.get(), POLLIN, 0};
        poll(&event, 1, static_cast<int>(longest.count()));
    }
    if (watched >= 0) inotify_rm_watch(watch.get(), watched);
}

// Takes the lock on `fd` while `bound` lasts: 0 once it is ours,
// EWOULDBLOCK where the wait ran out, or the error of a file system that
// refuses locks.
int lockBefore(int fd, Bound& bound) {
    milliseconds pause(1);
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return errno;
        if (bound.over()) return EWOULDBLOCK;
        std::this_thread::sleep_for(bound.left(pause));
        pause = std::min(pause * 2, kLongestNap);
    }
    return 0;
}

// Whether someone holds the lock on `fd` (false where nobody does, or that cannot be told).
bool heldByAnother(int fd) {
    if (flock(fd, LOCK_SH | LOCK_NB) != 0) return errno == EWOULDBLOCK;
    flock(fd, LOCK_UN);
    return false;
}

LONG lockedByAnother(const std::string& path) {
    return failed(ERROR_WRITE_FAULT, path, "the store is locked by another process");
}

// Opens the lock file of `store` for writing, made where missing with the
// permissions of the store's folder.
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
    shareAs(lock.get(), folder, 0666);
    return ERROR_SUCCESS;
}

}  // namespace

Bound::Bound(int store, milliseconds wait)
    : store_(store), wait_(wait), deadline_(Clock::now() + wait), hands_(handsOf(store)) {}

bool Bound::over() {
    if (Clock::now() < deadline_) return false;
    const uint64_t hands = handsOf(store_);
    if (hands == hands_) return true;
    hands_ = hands;
    deadline_ = Clock::now() + wait_;
    return false;
}

milliseconds Bound::left(milliseconds longest) const {
    const auto left = std::chrono::duration_cast<milliseconds>(deadline_ - Clock::now()) + milliseconds(1);
    return std::clamp(left, milliseconds(1), std::max(longest, milliseconds(1)));
}

LONG Turn::join(const Folder& store) {
    leave();
    const int at = store.fd.get();
    for (int tries = 0; tries < kJoinTries; ++tries) {
        Found last;
        if (!highestTurn(at, 0, last)) return failed(errno, store.path);
        if (last.number == std::numeric_limits<uint64_t>::max()) return ERROR_SUCCESS;  // no number left
        const uint64_t number = last.number + 1;
        const std::string name = kTurnPrefix + std::to_string(number);
        Fd file(openat(at, name.c_str(), kLockFile | O_CREAT | O_EXCL, 0644));
        if (!file) {
            if (errno == EEXIST) continue;                           // taken meanwhile: the next one
            if (errno == EACCES || errno == EPERM) return ERROR_SUCCESS;  // the folder may not be written here
            return failedOn(store.path, name);
        }
        // Locked at once. A writer that found it unlocked meanwhile took it
        // for nobody's, and may have removed it: then another number.
        const int locked = flock(file.get(), LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
        const bool there = isEntry(at, name, file.get()) == Look::Found;
        if (locked == 0 && there) {
            shareAs(file.get(), at, 0644);  // so that writers of other users may look at it
            folder_ = at;
            path_ = store.path;
            name_ = name;
            number_ = number;
            file_ = std::move(file);
            return ERROR_SUCCESS;
        }
        if (there) unlinkat(at, name.c_str(), 0);
        if (locked != 0 && locked != EWOULDBLOCK && locked != EINTR) return ERROR_SUCCESS;  // locks refused
    }
    return ERROR_SUCCESS;  // others keep taking every number
}

LONG Turn::wait(Bound& bound, int lock) {
    if (!file_) return ERROR_SUCCESS;
    uint64_t below = number_;
    milliseconds nap = kFirstTurnNap;
    std::string waitedFor;
    for (;;) {
        Found before;
        if (!highestTurn(folder_, below, before)) return failed(errno, path_);
        if (before.number == 0) return ERROR_SUCCESS;
        below = before.number;  // unless it is a live writer's turn, the next lower one counts
        if (before.type != DT_REG && before.type != DT_UNKNOWN) continue;  // no turn (a folder, a link, a pipe)
        // Gone meanwhile, or one not ours to look at: the next lower one counts.
        const Fd file(openat(folder_, before.name.c_str(), kLookAt));
        struct stat st {};
        if (!file || fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (flock(file.get(), LOCK_SH | LOCK_NB) == 0) {
            // Nobody holds it: its writer has ended. Where it cannot be
            // removed (another user's, in a folder that keeps them), it is
            // passed over all the same.
            if (isEntry(folder_, before.name, file.get()) == Look::Found) unlinkat(folder_, before.name.c_str(), 0);
            continue;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) return ERROR_SUCCESS;  // the file system refuses locks
        if (bound.over()) {
            if (heldByAnother(lock)) return lockedByAnother(path_ + "/" + kLockName);
            return failed(ERROR_WRITE_FAULT, path_ + "/" + before.name,
                          "the store is held up by another writer's turn, which does not move");
        }
        nap = before.name == waitedFor ? std::min(nap * 2, kLongestTurnNap) : kFirstTurnNap;
        waitedFor = before.name;
        napUntilChanged(file.get(), bound.left(nap), watch_);
        below = number_;
    }
}

void Turn::leave() {
    if (file_ && isEntry(folder_, name_, file_.get()) == Look::Found) unlinkat(folder_, name_.c_str(), 0);
    file_.reset();
    watch_.reset();
    folder_ = -1;
    number_ = 0;
}

LONG StoreLock::take(Store& store, Making making, milliseconds wait) {
    const LONG reached = reachStore(store, making == Making::Store);
    if (reached != ERROR_SUCCESS || !store.folder.fd) return reached;  // no store: the call finds no key in it
    const int folder = store.folder.fd.get();
    Fd lock;
    LONG result = openLockFile(store.folder, lock);
    Bound bound(folder, wait);
    if (result == ERROR_SUCCESS) result = turn_.join(store.folder);
    if (result == ERROR_SUCCESS) result = turn_.wait(bound, lock.get());
    if (result != ERROR_SUCCESS) {
        turn_.leave();
        return result;
    }
    const int error = lockBefore(lock.get(), bound);
    if (error == EWOULDBLOCK) {
        turn_.leave();
        return lockedByAnother(store.folder.path + "/" + kLockName);
    }
    if (error != 0) {
        turn_.leave();
        return ERROR_SUCCESS;  // the file system refuses locks: on as alone
    }
    if (removed(folder)) return failed(ERROR_CANTWRITE, store.folder.path, "the store's folder was removed meanwhile");
    countHand(lock.get());
    lock_ = std::move(lock);
    return ERROR_SUCCESS;
}

}  // namespace platform::store
