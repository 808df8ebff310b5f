#include "StoreEntries.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "StoreErrors.h"
#include "StoreNames.h"

namespace platform::store {

namespace {

// Regular files are opened for writing to be locked, as NFS needs for an
// exclusive lock; not blocking, lest a pipe swapped in hold the call up.
constexpr int kLockableFile = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

uint64_t temporaryCounter = 0;

// Names of temporary entries carry the process that made them and a count of
// its own, so that they differ from those of other processes of this
// system; processes elsewhere (another PID namespace, another machine) may
// hit the same name, and the maker then takes the next count.
std::string temporaryName(const char* prefix) {
    return prefix + std::to_string(getpid()) + "." + std::to_string(++temporaryCounter);
}

// Marks the entry open as `fd` as live for as long as it stays open. Where
// the file system refuses the lock, others cannot tell, and keep it.
void markLive(int fd) { flock(fd, LOCK_EX | LOCK_NB); }

// Whether the lock on `fd` could be taken: nobody holds it. It stays ours
// while `fd` is open.
bool nobodyHolds(int fd) { return flock(fd, LOCK_EX | LOCK_NB) == 0; }

// Removes temporary entry `name` of `folder` (a value's temporary file, or a
// key renamed away) where nobody holds it: its lock is taken, and held while
// it goes. One whose lock cannot be tried stays, as may be live; so does
// anything that is no file or folder, or another user's, being none of ours
// (something swapped in where a key was deleted may be left under such a
// name, see renameAway()).
void removeTemporaryIfLeft(int folder, const std::string& name) {
    struct stat st {};
    if (fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || st.st_uid != geteuid()) return;
    if (S_ISDIR(st.st_mode)) {
        const Fd fd = openFolder(folder, name);
        if (fd && nobodyHolds(fd.get())) removeFolder(folder, name, fd.get());
    } else if (S_ISREG(st.st_mode)) {
        const Fd fd(openat(folder, name.c_str(), kLockableFile));
        if (fd && nobodyHolds(fd.get()) && sameEntry(folder, name, fd.get())) unlinkat(folder, name.c_str(), 0);
    }
}

bool isOneOf(const struct stat& st, const std::vector<FolderId>& ids) {
    for (const FolderId& id : ids) {
        if (id.dev == st.st_dev && id.ino == st.st_ino) return true;
    }
    return false;
}

// Removes the key built aside `name` of `folder` where its writer has gone:
// its lock file's lock is taken (and held while it goes), or it has none, as
// where its writer ended between making the folder and locking it, or
// between removing the lock file and putting the key into place. A writer
// without the store's lock may be in either step right now, so a folder
// without its lock file counts as left only where it is this user's. Where
// the lock file cannot be tried, it stays, and so do this process's own keys
// built aside, `ours`, whose lock file is not even opened.
void removeStagingIfLeft(int folder, const std::string& name, const std::vector<FolderId>& ours) {
    const Fd fd = openFolder(folder, name);
    struct stat st {};
    if (!fd || fstat(fd.get(), &st) != 0 || isOneOf(st, ours)) return;  // no folder: none of ours
    const Fd live(openat(fd.get(), kLiveName, kLockableFile));
    const bool left = live ? nobodyHolds(live.get()) : errno == ENOENT && st.st_uid == geteuid();
    if (left) removeFolder(folder, name, fd.get());
}

void removeLeftoversBelow(int fd, const std::vector<FolderId>& ours, int depth) {
    if (depth > kMaxDepth) return;
    std::vector<std::string> keys;
    for (const std::string& name : listing(fd)) {
        if (startsWith(name, kTempPrefix)) {
            removeTemporaryIfLeft(fd, name);
        } else if (startsWith(name, kStagingPrefix)) {
            removeStagingIfLeft(fd, name, ours);
        } else if (startsWith(name, kKeyPrefix)) {
            keys.push_back(name);
        }
    }
    for (const std::string& key : keys) {
        if (Fd inner = openFolder(fd, key)) removeLeftoversBelow(inner.get(), ours, depth + 1);
    }
}

}  // namespace

LONG makeStagingFolder(const Folder& folder, std::string& name, Fd& fd, Fd& live) {
    for (;;) {
        name = temporaryName(kStagingPrefix);
        if (mkdirat(folder.fd.get(), name.c_str(), 0755) == 0) break;
        if (errno != EEXIST) return failed(errno, folder.path + "/" + name);
    }
    const std::string path = folder.path + "/" + name;
    fd = openFolder(folder.fd.get(), name);
    if (!fd) {
        const LONG code = failed(errno, path);
        unlinkat(folder.fd.get(), name.c_str(), AT_REMOVEDIR);
        return code;
    }
    live = Fd(openat(fd.get(), kLiveName, kLockableFile | O_CREAT | O_EXCL, 0600));
    if (!live) {
        const LONG code = failed(errno, path + "/" + kLiveName);
        removeFolder(folder.fd.get(), name, fd.get());
        return code;
    }
    markLive(live.get());
    return ERROR_SUCCESS;
}

LONG endStaging(const Folder& staging) {
    if (unlinkat(staging.fd.get(), kLiveName, 0) != 0 && errno != ENOENT) {
        return failed(errno, staging.path + "/" + kLiveName);
    }
    return ERROR_SUCCESS;
}

LONG writeAtomically(const Folder& folder, const std::string& name, const std::vector<BYTE>& bytes, bool crash) {
    const int at = folder.fd.get();
    std::string temp;
    Fd fd;
    while (!fd) {
        temp = temporaryName(kTempPrefix);
        fd = Fd(openat(at, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644));
        if (!fd && errno != EEXIST) return failed(errno, folder.path + "/" + temp);
    }
    markLive(fd.get());
    const std::string tempPath = folder.path + "/" + temp;
    const auto fail = [&](int error, const std::string& path) {
        const LONG code = failed(error, path);
        unlinkat(at, temp.c_str(), 0);
        return code;
    };
    std::size_t written = 0;
    while (written < bytes.size()) {
        ssize_t n = write(fd.get(), bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return fail(n < 0 ? errno : ENOSPC, tempPath);
        written += static_cast<std::size_t>(n);
    }
    // Closed before the rename, as some write errors show only then (over
    // NFS). Locally, a copy of the descriptor keeps the file live until it is
    // in place; over NFS, closing any descriptor of a file lets go of the
    // process's lock on it, so from here on a writer holding the store's lock
    // may take it for a leftover where this one does not hold that lock: the
    // rename then fails.
    const Fd live(fcntl(fd.get(), F_DUPFD_CLOEXEC, 0));
    if (!live) return fail(errno, tempPath);
    const int synced = fsync(fd.get()) == 0 ? 0 : errno;
    const int closed = close(fd.release()) == 0 ? 0 : errno;
    if (synced != 0 || closed != 0) return fail(synced != 0 ? synced : closed, tempPath);
    if (crash) return ERROR_WRITE_FAULT;  // the temporary file stays, as after a real crash
    if (renameat(at, temp.c_str(), at, name.c_str()) != 0) return fail(errno, folder.path + "/" + name);
    syncFolder(at);
    return ERROR_SUCCESS;
}

LONG renameAway(const Folder& folder, const std::string& name, int key, std::string& away) {
    const int at = folder.fd.get();
    markLive(key);
    // Never over another's entry: a folder renamed over an empty one would replace it.
    for (;;) {
        away = temporaryName(kTempPrefix);
        if (moveNoReplace(at, name, at, away) == 0) break;
        if (errno != EEXIST && errno != ENOTEMPTY) return failed(errno, folder.path + "/" + name);
    }
    if (!sameEntry(at, away, key)) {
        // Swapped for something else since the key was looked at: that goes
        // back where it was, and the key stays. It is not ours to remove:
        // where its name was taken again meanwhile, it stays where it is.
        const char* const inTheWay = "not a key folder (a file or a link is in the way)";
        if (moveNoReplace(at, away, at, name) != 0) {
            const std::string why = std::string(inTheWay) + "; it could not be put back, and is left as " + away;
            return failed(ERROR_CANTWRITE, folder.path + "/" + name, why.c_str());
        }
        return failed(ERROR_CANTWRITE, folder.path + "/" + name, inTheWay);
    }
    syncFolder(at);
    return ERROR_SUCCESS;
}

void removeLeftoversBelow(int fd, const std::vector<FolderId>& ours) { removeLeftoversBelow(fd, ours, 0); }

}  // namespace platform::store
