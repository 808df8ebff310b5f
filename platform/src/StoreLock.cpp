#include "StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

#include "StoreErrors.h"
#include "StoreFolders.h"

namespace platform::store {

namespace {

// A file of the store's own folder, beside the roots' folders (keys and
// values lie below those, so no name of theirs clashes).
constexpr const char* kLockName = "lock";
constexpr const char* kNoLockFileNode = "not a lock file (a pipe, a socket or a device is in the way)";

// The store's lock file while the current call holds it, else -1.
int heldLock = -1;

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
        pause = std::min(pause * 2, std::chrono::milliseconds(10));
    }
    return 0;
}

}  // namespace

void letGoOfStoreLockIn(int fd) {
    if (heldLock >= 0 && sameEntry(fd, kLockName, heldLock) && listing(fd) == std::vector<std::string>{kLockName}) {
        unlinkat(fd, kLockName, 0);
    }
}

StoreLock::~StoreLock() {
    if (lock_) heldLock = -1;  // closing the file releases the lock
}

LONG StoreLock::take(const std::string& path, Making making, std::chrono::milliseconds wait,
                     std::vector<MadeFolder>& made) {
    if (path.empty()) return ERROR_SUCCESS;  // the call itself says that there is no store
    const std::string lockPath = path + "/" + kLockName;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    const int create = making == Making::Nothing ? 0 : O_CREAT;
    std::vector<MadeFolder> ours;
    const auto refuse = [&](LONG code) {
        removeMade(ours);
        return code;
    };
    // A failed call removes the store's folder where it made it, lock file
    // and all, possibly while others wait for that lock: the lock that
    // counts is that of the file the store names once the lock is ours.
    for (;;) {
        if (making == Making::Store) {
            const LONG result = makeFolders(path, ours);
            if (result != ERROR_SUCCESS) return refuse(result);
        }
        Folder store = openStore(path);
        if (!store.fd) {
            // A store that is missing, or no folder, is left for the call to find no key in.
            if (making != Making::Store) break;
            if (errno != ENOENT) return refuse(failed(errno, path));
            // Removed meanwhile: made anew.
        } else if (Fd lock{openat(store.fd.get(), kLockName, O_RDWR | create | O_NOFOLLOW | O_CLOEXEC, 0600)}) {
            struct stat st {};
            if (fstat(lock.get(), &st) == 0 && !S_ISREG(st.st_mode)) {
                return refuse(failed(ERROR_CANTWRITE, lockPath, kNoLockFileNode));
            }
            const int error = lockBefore(lock.get(), deadline);
            if (error == 0 && sameEntry(AT_FDCWD, path, store.fd.get(), true) &&
                sameEntry(store.fd.get(), kLockName, lock.get())) {
                heldLock = lock.get();
                lock_ = std::move(lock);
                store_ = std::move(store);
                break;
            }
            if (error != 0 && error != EWOULDBLOCK) {
                store_ = std::move(store);  // the file system refuses locks
                break;
            }
        } else if (errno == EACCES || errno == EPERM || errno == EROFS ||
                   (errno == ENOENT && making != Making::Store)) {
            // Not ours to write, no lock file where none is to be made, or
            // gone with the store meanwhile: on as alone.
            store_ = std::move(store);
            break;
        } else if (errno == EISDIR || errno == ELOOP) {
            return refuse(failed(ERROR_CANTWRITE, lockPath, "not a lock file (a folder or a link is in the way)"));
        } else if (errno == ENXIO) {
            return refuse(failed(ERROR_CANTWRITE, lockPath, kNoLockFileNode));  // a socket
        } else if (errno != ENOENT) {
            return refuse(failed(errno, lockPath));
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
