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
#include <thread>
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
// Higher numbers are no turns: a writer takes the number above the highest
// held, which stays far below, so that a stray file cannot use them up.
constexpr uint64_t kLargestTurn = uint64_t{1} << 32;

// The number of turn `name` ("lock.<n>", n from 1); 0 where it is none.
uint64_t turnNumber(const char* name) {
    const std::size_t prefix = std::char_traits<char>::length(kTurnPrefix);
    if (std::strncmp(name, kTurnPrefix, prefix) != 0 || name[prefix] == '0') return 0;
    const char* last = name + std::strlen(name);
    uint64_t number = 0;
    const auto [end, error] = std::from_chars(name + prefix, last, number);
    return error == std::errc() && end == last && number <= kLargestTurn ? number : 0;
}

// A turn as the listing of the store's folder gives it.
struct Listed {
    uint64_t number;
    std::string name;
    unsigned char type;
};

// The turns in the folder open as `folder`, highest first; false (errno set)
// where it cannot be listed.
bool turnsIn(int folder, std::vector<Listed>& turns) {
    turns.clear();
    const bool listed = forEachEntry(folder, [&](const char* name, unsigned char type) {
        if (const uint64_t number = turnNumber(name)) turns.push_back(Listed{number, name, type});
    });
    std::sort(turns.begin(), turns.end(), [](const Listed& a, const Listed& b) { return a.number > b.number; });
    return listed;
}

// Turn `turn` of `folder`, opened to be looked at: none where it is gone, no
// file (a folder, a link, a pipe) or not ours to look at.
Fd lookAt(int folder, const Listed& turn) {
    if (turn.type != DT_REG && turn.type != DT_UNKNOWN) return Fd();
    Fd file(openat(folder, turn.name.c_str(), kLookAt));
    struct stat st {};
    if (file && (fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode))) file.reset();
    return file;
}

// Whether another holds the lock on the file open as `fd` (a turn, the lock
// file): 1 where one does, 0 where nobody does (a turn's writer has ended),
// -1 where the file system refuses locks. A lock taken to tell is let go
// with the descriptor.
int heldTurn(int fd) {
    if (flock(fd, LOCK_SH | LOCK_NB) == 0) return 0;
    return errno == EWOULDBLOCK || errno == EINTR ? 1 : -1;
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

// How many turns of the store open as `store` stand before number `number` (0: all); `held`: those held alone.
std::size_t turnsBefore(int store, uint64_t number, bool held) {
    std::vector<Listed> turns;
    turnsIn(store, turns);
    return static_cast<std::size_t>(std::count_if(turns.begin(), turns.end(), [&](const Listed& turn) {
        if (number != 0 && turn.number >= number) return false;
        const Fd file = held ? lookAt(store, turn) : Fd();
        return !held || (file && heldTurn(file.get()) == 1);
    }));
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
// it waits for the kernel, and is left until this writer leaves its turn,
// once the next writer is woken).
void napUntilChanged(int fd, milliseconds longest, Fd& watch) {
    if (!watch) watch.reset(inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    for (char events[4096]; watch && read(watch.get(), events, sizeof events) > 0;) continue;  // those of earlier naps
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

Bound::Bound(int store, milliseconds wait, uint64_t number)
    : store_(store), wait_(wait), deadline_(Clock::now() + wait), hands_(handsOf(store)), number_(number),
      before_(turnsBefore(store, number, false)) {}

bool Bound::over() {
    if (Clock::now() < deadline_) return false;
    const uint64_t hands = handsOf(store_);
    const std::size_t before = turnsBefore(store_, number_, true);
    if (hands == hands_ || before >= before_) return true;
    before_ = before;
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
    folder_ = at;
    path_ = store.path;
    std::vector<Listed> turns;
    for (int tries = 0; tries < kJoinTries; ++tries) {
        if (!turnsIn(at, turns)) return failed(errno, store.path);
        // The first free number above the highest turn a writer holds.
        uint64_t number = 1;
        for (const Listed& turn : turns) {
            const Fd file = lookAt(at, turn);
            if (file && heldTurn(file.get()) == 1) {
                number = turn.number + 1;
                break;
            }
        }
        const auto taken = [&](uint64_t n) {
            return std::any_of(turns.begin(), turns.end(), [n](const Listed& turn) { return turn.number == n; });
        };
        const uint64_t aboveHeld = number;
        while (taken(number)) ++number;
        // No number left: right behind the highest turn held, without a file of its own.
        if (number > kLargestTurn) {
            number_ = aboveHeld;
            return ERROR_SUCCESS;
        }
        const std::string name = kTurnPrefix + std::to_string(number);
        Fd file(openat(at, name.c_str(), kLockFile | O_CREAT | O_EXCL, 0644));
        if (!file && errno == EEXIST) continue;  // taken meanwhile: the next one
        if (!file) return ERROR_SUCCESS;         // not to be made (a full disk): the lock alone keeps writers apart
        // Locked at once. A writer that found it unlocked meanwhile took it
        // for nobody's, and may have removed it: then another number.
        const int locked = flock(file.get(), LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
        const bool there = isEntry(at, name, file.get()) == Look::Found;
        if (locked == 0 && there) {
            shareAs(file.get(), at, 0644);  // so that writers of other users may look at it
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
    if (number_ == 0) return ERROR_SUCCESS;
    milliseconds nap = kFirstTurnNap;
    std::string waitedFor;
    std::vector<Listed> turns;
    for (;;) {
        if (!turnsIn(folder_, turns)) return failed(errno, path_);
        // The highest turn before this one that a writer holds; those nobody
        // holds are their ended writers', removed where they may be. Without a
        // file of its own (no number was left), only the one right before counts.
        Fd file;
        const Listed* before = nullptr;
        for (const Listed& turn : turns) {
            const bool passed = turn.number >= number_ || (!file_ && turn.number + 1 < number_);
            if (passed || !(file = lookAt(folder_, turn))) continue;
            const int held = heldTurn(file.get());
            if (held < 0) return ERROR_SUCCESS;  // the file system refuses locks
            if (held == 1) {
                before = &turn;
                break;
            }
            if (isEntry(folder_, turn.name, file.get()) == Look::Found) unlinkat(folder_, turn.name.c_str(), 0);
        }
        if (before == nullptr) return ERROR_SUCCESS;
        if (bound.over()) {
            if (heldTurn(lock) == 1) return lockedByAnother(path_ + "/" + kLockName);
            return failed(ERROR_WRITE_FAULT, path_ + "/" + before->name,
                          "the store is held up by another writer's turn, which does not move");
        }
        nap = before->name == waitedFor ? std::min(nap * 2, kLongestTurnNap) : kFirstTurnNap;
        waitedFor = before->name;
        napUntilChanged(file.get(), bound.left(nap), watch_);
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
    if (result == ERROR_SUCCESS) result = turn_.join(store.folder);
    Bound bound(folder, wait, turn_.number());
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
    if (error != 0) return ERROR_SUCCESS;  // the file system refuses locks: on as alone
    if (removed(folder)) return failed(ERROR_CANTWRITE, store.folder.path, "the store's folder was removed meanwhile");
    countHand(lock.get());
    lock_ = std::move(lock);
    return ERROR_SUCCESS;
}

}  // namespace platform::store
