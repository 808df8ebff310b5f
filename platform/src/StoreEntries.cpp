#include "StoreEntries.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "StoreErrors.h"
#include "StoreLinks.h"
#include "StoreNames.h"

namespace platform::store {

namespace {

// Regular files are opened for writing to be locked, as NFS needs for an
// exclusive lock; not blocking, lest a pipe swapped in hold the call up.
constexpr int kLockableFile = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// Whether the lock on `fd` could be taken: nobody holds it. It stays ours
// while `fd` is open. Where the file system refuses the lock, others cannot
// tell, and keep the entry.
bool nobodyHolds(int fd) { return flock(fd, LOCK_EX | LOCK_NB) == 0; }

bool ownedHere(const struct stat& st) { return st.st_uid == geteuid(); }

bool isOneOf(const struct stat& st, const std::vector<FolderId>& ids) {
    for (const FolderId& id : ids) {
        if (id.dev == st.st_dev && id.ino == st.st_ino) return true;
    }
    return false;
}

// Removes a value's temporary file `name` of `aside` where nobody holds it:
// its lock is taken, and held while it goes.
void removeTemporaryIfLeft(int aside, const std::string& name) {
    struct stat st {};
    if (fstatat(aside, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) || !ownedHere(st)) return;
    const Fd fd(openat(aside, name.c_str(), kLockableFile));
    if (fd && nobodyHolds(fd.get()) && sameEntry(aside, name, fd.get())) unlinkat(aside, name.c_str(), 0);
}

// Removes the key built aside or renamed away `name` of `aside` where its
// writer has gone: its lock file, made by this user, is there and its lock
// is taken (and held while it goes), or it has none. Writers holding the
// store's lock make such folders under that lock, so no clean-up sees one
// before it is locked; writers without it show one only once it is locked;
// and a removal takes the lock file last, so that what an interrupted one
// leaves has none. This process's own keys built aside, `ours`, are not
// even tried.
void removeFolderIfLeft(int aside, const std::string& name, const std::vector<FolderId>& ours) {
    const Fd fd = openFolder(aside, name);
    struct stat st {};
    if (!fd || fstat(fd.get(), &st) != 0 || !ownedHere(st) || isOneOf(st, ours)) return;
    struct stat mark {};
    if (fstatat(fd.get(), kLiveName, &mark, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) removeFolder(aside, name, fd.get());
        return;
    }
    if (!S_ISREG(mark.st_mode) || !ownedHere(mark)) return;
    const Fd live(openat(fd.get(), kLiveName, kLockableFile));
    if (live && nobodyHolds(live.get())) removeFolder(aside, name, fd.get());
}

}  // namespace

FolderId idOf(int fd) {
    struct stat st {};
    if (fstat(fd, &st) != 0) return FolderId{0, 0};
    return FolderId{st.st_dev, st.st_ino};
}

LONG openAside(const Store& store, bool make, Folder& aside) {
    if (enter(store.folder, kAsideName, aside)) return ERROR_SUCCESS;
    if (errno != ENOENT) return failed(errno, store.folder.path + "/" + kAsideName);
    if (!make) return ERROR_FILE_NOT_FOUND;
    // Its being there tells every reader that every key has its link.
    const LONG linked = linkEveryKey(store.folder);
    if (linked != ERROR_SUCCESS) return linked;
    // Not noted among the folders the call made: it stays, unless the store's folder goes.
    std::vector<MadeFolder> kept;
    const LONG result = makeFolder(store.folder, kAsideName, kept);
    if (result != ERROR_SUCCESS) return result;
    if (!enter(store.folder, kAsideName, aside)) return failed(errno, store.folder.path + "/" + kAsideName);
    // Whoever may write the store's folder may write here too: the writers of
    // a store shared between users all keep their temporary entries here.
    struct stat st {};
    if (!kept.empty() && fstat(store.folder.fd.get(), &st) == 0) fchmod(aside.fd.get(), st.st_mode & 07777);
    return ERROR_SUCCESS;
}

LONG markLive(const Folder& folder, Fd& live) {
    live.reset(openat(folder.fd.get(), kLiveName, kLockableFile | O_CREAT | O_EXCL, 0600));
    if (!live && errno == EEXIST) live.reset(openat(folder.fd.get(), kLiveName, kLockableFile));
    struct stat st {};
    if (!live || fstat(live.get(), &st) != 0) return failed(errno, folder.path + "/" + kLiveName);
    if (!S_ISREG(st.st_mode)) {
        return failed(ERROR_CANTWRITE, folder.path + "/" + kLiveName, "not a lock file (a pipe or a device is in the way)");
    }
    if (flock(live.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        return failed(ERROR_CANTWRITE, folder.path, "another writer is working on it");
    }
    return ERROR_SUCCESS;
}

void keepAside(const Folder& folder, const std::string& name, const Folder& aside, std::string& why) {
    const std::string kept = temporaryName(kLeftPrefix);
    if (moveNoReplace(folder.fd.get(), name.c_str(), aside.fd.get(), kept) == 0) {
        why += "; it is kept as " + aside.path + "/" + kept;
    } else {
        why += "; it could not be moved, and is left as " + folder.path + "/" + name;
    }
}

LONG putInPlace(const Folder& source, const std::string& from, int held, const Folder& folder, const std::string& to,
                bool replace, bool& replaced, const Folder& aside) {
    const int at = source.fd.get();
    const int into = folder.fd.get();
    replaced = false;
    bool exchanged = false;
    int result = -1;
    if (replace && anyEntry(into, to)) {
        result = renameat2(at, from.c_str(), into, to.c_str(), RENAME_EXCHANGE);
        exchanged = result == 0;
        // A file system without the flag: replaced at once, the old one gone.
        if (result != 0 && (errno == EINVAL || errno == ENOSYS)) result = renameat(at, from.c_str(), into, to.c_str());
    }
    if (result != 0 && (!replace || errno == ENOENT || !anyEntry(into, to))) {
        result = moveNoReplace(at, from, into, to);
        if (result != 0 && errno == EEXIST && replace) {
            result = renameat2(at, from.c_str(), into, to.c_str(), RENAME_EXCHANGE);
            exchanged = result == 0;
        }
    }
    if (result != 0) return failed(errno, folder.path + "/" + to);
    if (sameEntry(into, to, held)) {
        replaced = exchanged;
        return ERROR_SUCCESS;
    }
    // Something else was put in place of ours since we looked: what was there
    // goes back, and the stranger is kept aside under a name the clean-up
    // leaves alone, and named.
    std::string why = "not the entry written (a file or a link was put in its place)";
    if (exchanged && renameat2(at, from.c_str(), into, to.c_str(), RENAME_EXCHANGE) == 0) {
        keepAside(source, from, aside, why);
    } else {
        keepAside(folder, to, aside, why);
    }
    return failed(ERROR_CANTWRITE, folder.path + "/" + to, why.c_str());
}

LONG writeAtomically(const Folder& aside, const Folder& folder, const std::string& name,
                     const std::vector<BYTE>& bytes, bool crash, const std::function<void()>& beforePlacing) {
    const int at = aside.fd.get();
    std::string temp;
    Fd fd;
    while (!fd) {
        temp = temporaryName(kTempPrefix);
        fd = Fd(openat(at, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644));
        if (!fd && errno != EEXIST) return failed(errno, aside.path + "/" + temp);
    }
    flock(fd.get(), LOCK_EX | LOCK_NB);  // live until it is in place
    const std::string tempPath = aside.path + "/" + temp;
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
    // Closed before it is put in place, as some write errors show only then
    // (over NFS). Locally, a copy of the descriptor keeps the file live until
    // it is in place; over NFS, closing any descriptor of a file lets go of
    // the process's lock on it, so from here on a writer holding the store's
    // lock may take it for a leftover where this one does not hold that lock:
    // putting it in place then fails.
    const Fd live(fcntl(fd.get(), F_DUPFD_CLOEXEC, 0));
    if (!live) return fail(errno, tempPath);
    const int synced = fsync(fd.get()) == 0 ? 0 : errno;
    const int closed = close(fd.release()) == 0 ? 0 : errno;
    if (synced != 0 || closed != 0) return fail(synced != 0 ? synced : closed, tempPath);
    if (crash) return ERROR_WRITE_FAULT;  // the temporary file stays, as after a real crash
    beforePlacing();
    bool replaced = false;
    const LONG placed = putInPlace(aside, temp, live.get(), folder, name, true, replaced, aside);
    if (placed != ERROR_SUCCESS) {
        if (sameEntry(at, temp, live.get())) unlinkat(at, temp.c_str(), 0);
        return placed;
    }
    // The old value now stands where ours was written; anything but a file stays, kept.
    if (replaced && unlinkat(at, temp.c_str(), 0) != 0) {
        std::string ignored;
        keepAside(aside, temp, aside, ignored);
    }
    syncFolder(folder.fd.get());
    return ERROR_SUCCESS;
}

LONG renameAway(const Folder& folder, const std::string& name, const Folder& key, const Folder& aside,
                std::string& away, Fd& live, const std::function<void()>& beforePuttingBack) {
    // Live before it is aside, so that no clean-up ever finds it unlocked.
    const LONG marked = markLive(key, live);
    if (marked != ERROR_SUCCESS) return marked;
    const auto unmark = [&] {
        unlinkat(key.fd.get(), kLiveName, 0);
        live.reset();
    };
    // Never over another's entry: a folder renamed over an empty one would replace it.
    for (;;) {
        away = temporaryName(kAwayPrefix);
        if (moveNoReplace(folder.fd.get(), name, aside.fd.get(), away) == 0) break;
        if (errno != EEXIST && errno != ENOTEMPTY) {
            const LONG code = failed(errno, folder.path + "/" + name);
            unmark();
            return code;
        }
    }
    if (!sameEntry(aside.fd.get(), away, key.fd.get())) {
        // Swapped for something else since the key was looked at: that goes
        // back where it was, and the key stays. It is not ours to remove.
        unmark();
        beforePuttingBack();
        std::string why = "not a key folder (a file or a link is in the way)";
        if (moveNoReplace(aside.fd.get(), away, folder.fd.get(), name) != 0) {
            why += "; it could not be put back";
            keepAside(aside, away, aside, why);
        }
        return failed(ERROR_CANTWRITE, folder.path + "/" + name, why.c_str());
    }
    syncFolder(folder.fd.get());
    return ERROR_SUCCESS;
}

void removeLeftovers(const Folder& aside, const std::vector<FolderId>& ours) {
    std::vector<Entry> all;
    listing(aside.fd.get(), all);  // what cannot be listed stays for a later writer
    for (const Entry& entry : all) {
        if (ofThisUser(entry.name, kTempPrefix)) {
            removeTemporaryIfLeft(aside.fd.get(), entry.name);
        } else if (ofThisUser(entry.name, kStagingPrefix) || ofThisUser(entry.name, kAwayPrefix)) {
            removeFolderIfLeft(aside.fd.get(), entry.name, ours);
        }
    }
}

}  // namespace platform::store
