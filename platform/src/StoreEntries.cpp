#include "StoreEntries.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "StoreErrors.h"
#include "StoreLinks.h"
#include "StoreNames.h"

namespace platform::store {

namespace {

// Not blocking, lest a pipe swapped in hold the call up.
constexpr int kLockableFile = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

bool isOneOf(int fd, const std::vector<FolderId>& ids) {
    FolderId id{};
    return idOf(fd, id) && std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Whether nobody holds the lock file of the key built aside open as
// `folder`, or it has none: its writer has gone. The lock taken is let go
// as the call ends. Where the file system refuses the lock, others cannot
// tell, and keep the key.
bool writerGone(int folder) {
    struct stat mark {};
    if (fstatat(folder, kLiveName, &mark, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT;
    if (!S_ISREG(mark.st_mode) || mark.st_uid != geteuid()) return false;
    const Fd live(openat(folder, kLiveName, kLockableFile));
    return live && flock(live.get(), LOCK_EX | LOCK_NB) == 0;
}

}  // namespace

LONG openAside(const Store& store, bool make, Folder& aside) {
    if (enter(store.folder, kAsideName, aside)) return ERROR_SUCCESS;
    if (errno != ENOENT) return failedOn(store.folder.path, kAsideName);
    if (!make) return ERROR_FILE_NOT_FOUND;
    // Its being there tells every reader that every key has its link.
    const LONG linked = linkEveryKey(store.folder);
    if (linked != ERROR_SUCCESS) return linked;
    const LONG result = makeFolder(store.folder, kAsideName);
    if (result != ERROR_SUCCESS) return result;
    if (!enter(store.folder, kAsideName, aside)) return failedOn(store.folder.path, kAsideName);
    shareAs(aside.fd.get(), store.folder.fd.get());
    return ERROR_SUCCESS;
}

bool storeLinked(const Store& store) {
    return store.folder.fd && kindOf(store.folder.fd.get(), kAsideName, true) == Look::Found;
}

LONG markLive(const Folder& folder, Fd& live) {
    live.reset(openat(folder.fd.get(), kLiveName, kLockableFile | O_CREAT | O_EXCL, 0600));
    if (!live) return failedOn(folder.path, kLiveName);
    flock(live.get(), LOCK_EX | LOCK_NB);  // a file system that refuses locks: nobody can tell, and nobody removes it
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
    if (result != 0) return failedOn(folder.path, to);
    Look check = isEntry(into, to, held);
    if (check == Look::Found) {
        replaced = exchanged;
        return ERROR_SUCCESS;
    }
    if (check == Look::Missing && errno != 0) check = Look::Failed;  // ours gone at once: no look to trust
    if (check == Look::Failed) {
        // What stands there cannot be told: it is taken for ours, and the move undone.
        const int error = errno;
        if (exchanged) {
            renameat2(at, from.c_str(), into, to.c_str(), RENAME_EXCHANGE);
        } else {
            moveNoReplace(into, to, at, from);
        }
        return failed(error, folder.path + "/" + to);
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
                     const std::vector<BYTE>& bytes, bool crash, const std::function<LONG()>& beforePlacing) {
    const int at = aside.fd.get();
    std::string temp;
    Fd fd;
    while (!fd) {
        temp = temporaryName(kTempPrefix);
        fd = Fd(openat(at, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644));
        if (!fd && errno != EEXIST) return failedOn(aside.path, temp);
    }
    const std::string tempPath = aside.path + "/" + temp;
    const auto fail = [&](int error) {
        const LONG code = failed(error, tempPath);
        unlinkat(at, temp.c_str(), 0);
        return code;
    };
    std::size_t written = 0;
    while (written < bytes.size()) {
        ssize_t n = write(fd.get(), bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return fail(n < 0 ? errno : ENOSPC);
        written += static_cast<std::size_t>(n);
    }
    // Closed before it is put in place, as some write errors show only then
    // (over NFS); a copy of the descriptor tells it from what may be put in
    // its place meanwhile.
    const Fd held(fcntl(fd.get(), F_DUPFD_CLOEXEC, 0));
    if (!held) return fail(errno);
    const int synced = fsync(fd.get()) == 0 ? 0 : errno;
    const int closed = close(fd.release()) == 0 ? 0 : errno;
    if (synced != 0 || closed != 0) return fail(synced != 0 ? synced : closed);
    if (crash) return ERROR_WRITE_FAULT;  // the temporary file stays, as after a real crash
    if (const LONG refused = beforePlacing(); refused != ERROR_SUCCESS) {
        unlinkat(at, temp.c_str(), 0);
        return refused;
    }
    bool replaced = false;
    const LONG placed = putInPlace(aside, temp, held.get(), folder, name, true, replaced, aside);
    if (placed != ERROR_SUCCESS) {
        if (isEntry(at, temp, held.get()) == Look::Found) unlinkat(at, temp.c_str(), 0);
        return placed;
    }
    // The old value now stands where ours was written: it goes (where that
    // fails, the next writer removes it as a leftover); a folder swapped in
    // there meanwhile is a stranger's, kept.
    if (replaced && unlinkat(at, temp.c_str(), 0) != 0 && errno == EISDIR) {
        std::string ignored;
        keepAside(aside, temp, aside, ignored);
    }
    syncFolder(folder.fd.get());
    return ERROR_SUCCESS;
}

LONG renameAway(const Folder& folder, const std::string& name, const Folder& key, const Folder& aside,
                std::string& away, const std::function<void()>& beforePuttingBack) {
    // Never over another's entry: a folder renamed over an empty one would replace it.
    for (;;) {
        away = temporaryName(kAwayPrefix);
        if (moveNoReplace(folder.fd.get(), name, aside.fd.get(), away) == 0) break;
        if (errno != EEXIST && errno != ENOTEMPTY) return failedOn(folder.path, name);
    }
    Look check = isEntry(aside.fd.get(), away, key.fd.get());
    if (check == Look::Missing && errno != 0) check = Look::Failed;  // gone at once: no look to trust
    if (check == Look::Found) {
        syncFolder(folder.fd.get());
        return ERROR_SUCCESS;
    }
    // Swapped for something else since the key was looked at, or what was
    // renamed cannot be told: it goes back where it was, and the key stays.
    const std::string path = folder.path + "/" + name;
    if (check == Look::Failed) {
        const LONG code = failed(errno, path);
        // Where it cannot go back, it is taken for ours: a leftover the next writer removes.
        if (moveNoReplace(aside.fd.get(), away, folder.fd.get(), name) != 0) failureReason() += "; it could not be put back";
        return code;
    }
    beforePuttingBack();
    std::string why = "not a key folder (a file or a link is in the way)";
    if (moveNoReplace(aside.fd.get(), away, folder.fd.get(), name) != 0) {
        why += "; it could not be put back";
        keepAside(aside, away, aside, why);
    }
    return failed(ERROR_CANTWRITE, path, why.c_str());
}

void removeLeftovers(const Folder& aside, const std::vector<FolderId>& ours) {
    std::vector<Entry> all;
    listing(aside.fd.get(), all);  // what cannot be listed stays for a later writer
    for (const Entry& entry : all) {
        const char* name = entry.name.c_str();
        const bool temporary = ofThisUser(entry.name, kTempPrefix);
        const bool building = ofThisUser(entry.name, kStagingPrefix);
        struct stat st {};
        if ((!temporary && !building && !ofThisUser(entry.name, kAwayPrefix)) ||
            fstatat(aside.fd.get(), name, &st, AT_SYMLINK_NOFOLLOW) != 0 || st.st_uid != geteuid()) {
            continue;
        }
        if (temporary) {
            if (S_ISREG(st.st_mode)) unlinkat(aside.fd.get(), name, 0);
            continue;
        }
        const Fd fd = openFolder(aside.fd.get(), entry.name);
        if (fd && !isOneOf(fd.get(), ours) && (!building || writerGone(fd.get()))) {
            removeFolder(aside.fd.get(), entry.name, fd.get());
        }
    }
}

}  // namespace platform::store
