#include "StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

#include "StoreErrors.h"
#include "StoreNames.h"

namespace platform::store {

namespace {

// Opened for writing, as NFS needs for an exclusive lock, and not blocking,
// lest a pipe swapped in hold the call up.
constexpr int kLockFile = O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
// How long a writer waiting for the lock sleeps at most between two tries.
constexpr std::chrono::milliseconds kLongestNap(10);
// How often a lock file that may not be opened is tried again: another
// user's writer may have made it a moment ago and not yet given it the
// store's permissions.
constexpr int kDeniedTries = 20;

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

}  // namespace

LONG StoreLock::take(Store& store, Making making, std::chrono::milliseconds wait, std::vector<MadeFolder>& made) {
    if (store.path.empty()) return ERROR_SUCCESS;  // the call itself says that there is no store
    const auto deadline = std::chrono::steady_clock::now() + wait;
    std::vector<MadeFolder> ours;
    const auto refuse = [&](LONG code) {
        store::removeMade(ours);
        return code;
    };
    const auto late = [&] { return std::chrono::steady_clock::now() >= deadline; };
    for (int denied = 0;;) {
        const LONG reached = reachStore(store, making == Making::Store ? &ours : nullptr);
        if (reached != ERROR_SUCCESS) return refuse(reached);
        if (!store.folder.fd) break;  // no store: the call finds no key in it
        const int folder = store.folder.fd.get();
        const std::string path = store.folder.path + "/" + kLockName;
        Fd lock(openat(folder, kLockName, kLockFile, 0600));
        if (!lock) {
            const int error = errno;
            if (error == ENOENT && removed(folder) && !late()) continue;  // gone with the store: looked up again
            if (error == ENOENT) {
                // A folder in which no file can be made (as /proc): waiting would not help.
                return refuse(failed(ERROR_CANTWRITE, path, "the lock file cannot be made there (No such file or directory)"));
            }
            if ((error == EACCES || error == EPERM) && ++denied < kDeniedTries) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            if (error == EISDIR || error == ELOOP) {
                return refuse(failed(ERROR_CANTWRITE, path, "not a lock file (a folder or a link is in the way)"));
            }
            if (error != ENXIO) return refuse(failed(error, path));
        }
        struct stat st {};
        if (lock && fstat(lock.get(), &st) != 0) return refuse(failed(errno, path));
        if (!lock || !S_ISREG(st.st_mode)) {
            return refuse(failed(ERROR_CANTWRITE, path, "not a lock file (a pipe, a socket or a device is in the way)"));
        }
        shareAs(lock.get(), folder, 0666);
        const int error = lockBefore(lock.get(), deadline);
        if (error == EWOULDBLOCK) return refuse(failed(ERROR_WRITE_FAULT, path, "the store is locked by another process"));
        if (error != 0) break;  // the file system refuses locks: on as alone
        // A writer that made the store and failed removes it, lock file and
        // all, possibly while others wait for that lock: the lock that counts
        // is that of the file in the store's folder once the lock is ours.
        const Look here = isEntry(folder, kLockName, lock.get());
        if (here == Look::Failed) return refuse(failed(errno, path));
        if (here == Look::Found && !removed(folder)) {
            lock_ = std::move(lock);
            break;
        }
        if (late()) return refuse(failed(ERROR_WRITE_FAULT, path, "the store is locked by another process"));
    }
    for (MadeFolder& folder : ours) made.push_back(std::move(folder));
    return ERROR_SUCCESS;
}

}  // namespace platform::store
