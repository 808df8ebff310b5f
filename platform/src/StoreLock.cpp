#include "StoreLock.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <thread>

#include "StoreErrors.h"
#include "StoreNames.h"

namespace platform::store {

namespace {

constexpr const char* kNoLockFileNode = "not a lock file (a pipe, a socket or a device is in the way)";
// Turn files are opened for writing, as NFS needs for an exclusive lock, and
// not blocking, lest a pipe swapped in hold the call up.
constexpr int kTurnFile = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
// How long a writer waiting for the lock file sleeps at most between two tries.
constexpr std::chrono::milliseconds kLongestNap(10);
// How long a writer waiting for its turn sleeps at most between two looks at
// the turn before it. A change of that file wakes it at once; only one made
// on another machine sharing the store (over NFS) waits for the look. The
// naps grow while the same turn stays, so that a long queue of waiters does
// not keep the processor from the writer whose turn it is.
constexpr std::chrono::milliseconds kFirstTurnNap(2);
constexpr std::chrono::milliseconds kLongestTurnNap(250);

// The number of turn file `name` ("lock.<n>", n from 1); 0 where it is none.
uint64_t turnNumber(const std::string& name) {
    if (!startsWith(name, kTurnPrefix)) return 0;
    const std::string digits = name.substr(std::char_traits<char>::length(kTurnPrefix));
    if (digits.empty() || digits.size() > 19 || digits[0] == '0' ||
        digits.find_first_not_of("0123456789") != std::string::npos) {
        return 0;
    }
    return std::strtoull(digits.c_str(), nullptr, 10);
}

std::string turnName(uint64_t number) { return kTurnPrefix + std::to_string(number); }

// Sleeps until the file open as `fd` is closed, changed or removed, or for
// `longest` (kLongestNap where no change can wake it), `deadline` at the
// latest; false where no change could wake it.
bool napUntilChanged(int fd, std::chrono::milliseconds longest, std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // Watched through the descriptor held: the file itself, whatever its name now.
    const Fd watch(inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    const bool watched =
        watch && inotify_add_watch(watch.get(), self.c_str(), IN_CLOSE_WRITE | IN_ATTRIB | IN_DELETE_SELF) >= 0;
    const auto nap = std::max(std::chrono::milliseconds(1), std::min(left, watched ? longest : kLongestNap));
    if (flock(fd, LOCK_SH | LOCK_NB) == 0) {
        flock(fd, LOCK_UN);  // let go before the watch began: the caller looks again at once
        return watched;
    }
    if (!watched) {
        std::this_thread::sleep_for(nap);
        return false;
    }
    pollfd event{watch.get(), POLLIN, 0};
    poll(&event, 1, static_cast<int>(nap.count()));
    return true;
}

// Takes the lock on `fd`, trying until `deadline`: 0 once it is ours,
// EWOULDBLOCK while another still holds it then, or the error of a file
// system that refuses locks.
int lockBefore(int fd, std::chrono::steady_clock::time_point deadline) {
    std::chrono::milliseconds pause(1);
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return errno;
        if (std::chrono::steady_clock::now() >= deadline) return EWOULDBLOCK;
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, kLongestNap);
    }
    return 0;
}

// The highest number of a turn in `all` below `below` (any number where 0), and its name.
uint64_t highestTurn(const std::vector<Entry>& all, uint64_t below, std::string& name) {
    uint64_t highest = 0;
    for (const Entry& entry : all) {
        const uint64_t number = turnNumber(entry.name);
        if (number > highest && (below == 0 || number < below)) {
            highest = number;
            name = entry.name;
        }
    }
    return highest;
}

}  // namespace

int Turn::join(int store, Turn& turn) {
    turn = Turn();
    Fd folder = reopen(store);
    if (!folder) return errno;
    for (int tries = 0; tries < 1000; ++tries) {
        std::vector<Entry> all;
        std::string last;
        if (!listing(store, all)) return errno;
        const uint64_t number = highestTurn(all, 0, last) + 1;
        const std::string name = turnName(number);
        Fd file(openat(store, name.c_str(), kTurnFile | O_CREAT | O_EXCL, 0600));
        if (!file) {
            if (errno == EEXIST) continue;  // taken by another meanwhile: the next one
            // The store's folder is not ours to write: no queue, as without the lock.
            return errno == EACCES || errno == EPERM || errno == EROFS ? 0 : errno;
        }
        // One who took it for a turn left behind may hold it for a moment, and remove it.
        int locked = 0;
        while ((locked = flock(file.get(), LOCK_EX)) != 0 && errno == EINTR) {
        }
        if (locked != 0) {
            unlinkat(store, name.c_str(), 0);  // the file system refuses locks: no queue
            return 0;
        }
        if (!sameEntry(store, name, file.get())) continue;
        turn.folder_ = std::move(folder);
        turn.name_ = name;
        turn.number_ = number;
        turn.file_ = std::move(file);
        return 0;
    }
    return 0;  // others keep taking every number: the lock alone decides
}

int Turn::wait(std::chrono::steady_clock::time_point deadline) const {
    if (!file_) return 0;
    uint64_t below = number_;  // turns at or above this one are passed over
    std::string waitedFor;
    std::chrono::milliseconds nap = kFirstTurnNap;
    for (;;) {
        if (std::chrono::steady_clock::now() >= deadline) return EWOULDBLOCK;
        std::vector<Entry> all;
        std::string before;
        if (!listing(folder_.get(), all)) return errno;  // who comes before cannot be told
        below = highestTurn(all, below, before);
        if (below == 0) return 0;
        // Gone meanwhile: the turns are looked at anew. No turn file (a
        // folder of that name), or one not ours to look at (another user's,
        // whose writer goes on without the store's lock anyway): the next
        // lower one counts.
        struct stat st {};
        if (fstatat(folder_.get(), before.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT) below = number_;
            continue;
        }
        if (!S_ISREG(st.st_mode)) continue;
        const Fd file(openat(folder_.get(), before.c_str(), kTurnFile));
        if (!file) {
            if (errno == ENOENT) below = number_;
            continue;
        }
        if (flock(file.get(), LOCK_SH | LOCK_NB) == 0) {
            // Nobody holds it: its writer ended without removing it. Where it
            // cannot be removed (another user's, in a store shared with them),
            // it is passed over.
            if (sameEntry(folder_.get(), before, file.get()) && unlinkat(folder_.get(), before.c_str(), 0) != 0) continue;
            below = number_;
            continue;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) return 0;  // the file system refuses locks
        if (std::chrono::steady_clock::now() >= deadline) return EWOULDBLOCK;
        nap = before == waitedFor ? std::min(nap * 2, kLongestTurnNap) : kFirstTurnNap;
        waitedFor = before;
        if (!napUntilChanged(file.get(), nap, deadline)) nap = kFirstTurnNap;  // only a watched wait grows
        below = number_;
    }
}

void Turn::leave() {
    if (file_ && sameEntry(folder_.get(), name_, file_.get())) unlinkat(folder_.get(), name_.c_str(), 0);
    file_.reset();
    folder_.reset();
}

bool Turn::isIn(int folder, const std::string& name) const {
    return file_ && name == name_ && sameEntry(folder, name, file_.get());
}

void StoreLock::leaveEmptyStore(int fd) {
    if (!lock_ || !sameEntry(fd, kLockName, lock_.get())) return;
    std::vector<Entry> all;
    if (!listing(fd, all)) return;
    bool aside = false;
    for (const Entry& entry : all) {
        if (entry.name == kAsideName) {
            aside = true;
        } else if (entry.name != kLockName && !turn_.isIn(fd, entry.name)) {
            return;
        }
    }
    if (aside && unlinkat(fd, kAsideName, AT_REMOVEDIR) != 0) return;
    turn_.leave();
    unlinkat(fd, kLockName, 0);
}

void StoreLock::removeMade(const std::vector<MadeFolder>& made) {
    store::removeMade(made, [this](int folder) { leaveEmptyStore(folder); });
}

LONG StoreLock::take(Store& store, Making making, std::chrono::milliseconds wait, std::vector<MadeFolder>& made) {
    if (store.path.empty()) return ERROR_SUCCESS;  // the call itself says that there is no store
    const auto deadline = std::chrono::steady_clock::now() + wait;
    const int create = making == Making::Nothing ? 0 : O_CREAT;
    std::vector<MadeFolder> ours;
    const auto refuse = [&](LONG code) {
        turn_.leave();
        store::removeMade(ours);
        return code;
    };
    // A failed call removes the store's folder where it made it, lock file
    // and all, possibly while others wait for that lock: the lock that
    // counts is that of the file in the store's folder once the lock is ours.
    for (;;) {
        const LONG reached = reachStore(store, making == Making::Store ? &ours : nullptr);
        if (reached != ERROR_SUCCESS) return refuse(reached);
        if (!store.folder.fd) break;  // no store: the call finds no key in it
        const int folder = store.folder.fd.get();
        const std::string lockPath = store.folder.path + "/" + kLockName;
        Fd lock{openat(folder, kLockName, O_RDWR | create | O_NOFOLLOW | O_CLOEXEC, 0600)};
        const int opened = lock ? 0 : errno;
        const bool gone = opened == ENOENT && removed(folder);  // with the store, by a writer that made it and failed
        if (lock) {
            struct stat st {};
            if (fstat(lock.get(), &st) == 0 && !S_ISREG(st.st_mode)) {
                return refuse(failed(ERROR_CANTWRITE, lockPath, kNoLockFileNode));
            }
            // In the order writers came; a call that only tries the lock takes no place.
            int error = 0;
            if (making != Making::Nothing && wait.count() > 0) {
                if (!turn_) error = Turn::join(folder, turn_);
                if (error == 0) error = turn_.wait(deadline);
                if (error != 0 && error != EWOULDBLOCK) return refuse(failed(error, store.folder.path));
            }
            if (error == 0) error = lockBefore(lock.get(), deadline);
            if (error == 0 && !removed(folder) && sameEntry(folder, kLockName, lock.get())) {
                lock_ = std::move(lock);
                break;
            }
            if (error != 0 && error != EWOULDBLOCK) break;  // the file system refuses locks
            turn_.leave();
        } else if (opened == EACCES || opened == EPERM || opened == EROFS ||
                   (opened == ENOENT && (making == Making::Nothing || (making == Making::LockFile && gone)))) {
            // Not ours to write, no lock file where none is to be made, or
            // gone with the store meanwhile: on as alone.
            break;
        } else if (opened == ENOENT && !gone) {
            // A folder in which no file can be made (as /proc): waiting would not help.
            return refuse(failed(ENOENT, lockPath));
        } else if (opened == EISDIR || opened == ELOOP) {
            return refuse(failed(ERROR_CANTWRITE, lockPath, "not a lock file (a folder or a link is in the way)"));
        } else if (opened == ENXIO) {
            return refuse(failed(ERROR_CANTWRITE, lockPath, kNoLockFileNode));  // a socket
        } else if (opened != ENOENT) {
            return refuse(failed(opened, lockPath));
        }
        // Still held at the deadline, or replaced or removed meanwhile: tried again while there is time.
        if (std::chrono::steady_clock::now() >= deadline) {
            return refuse(failed(ERROR_WRITE_FAULT, lockPath, "the store is locked by another process"));
        }
    }
    for (MadeFolder& folder : ours) made.push_back(std::move(folder));
    return ERROR_SUCCESS;
}

}  // namespace platform::store
