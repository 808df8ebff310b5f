/*
 * Inspects, lists, reads, renames and removes the store's entries through descriptors, so each
 * step acts on the folder looked at and not on whatever a name leads to later. listing() and
 * countKeys() both go through forEachEntry(), which reads a reopened descriptor of its own and
 * leaves the caller's untouched. entries() filters a listing by prefix, by exact encoding and by
 * kind, and findListed() and findValue() build on it. removeFolder() checks that the name still
 * stands for the held descriptor before emptying it depth-first with emptyFolder().
 */
#include "StoreWalk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

#include "StoreNames.h"

namespace platform::store {

namespace {

// With O_DIRECTORY and O_NOFOLLOW, opening fails where the name is a link or no folder, so callers
// get no descriptor rather than a followed one.
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// The listing the test hook makes fail, counted down; 0: none.
struct ListingFault {
    // Counted down once for each listing while above 0; the listing that brings it to 0 fails with
    // `error`.
    int nth;
    int error;
};
ListingFault listingFault{0, 0};

struct CloseDir {
    void operator()(DIR* dir) const { closedir(dir); }
};

// DT_UNKNOWN passes because some file systems leave d_type unset; callers then confirm the kind
// with kindOf(). A link (DT_LNK) passes for neither kind.
bool mayBe(unsigned char type, bool folder) {
    return type == DT_UNKNOWN || type == (folder ? DT_DIR : DT_REG);
}

// Removes what it can even after a failure and reports false where anything stays: an unreadable
// listing, a subfolder past kMaxDepth (skipped, not removed), or a failed unlink.
bool emptyFolder(int fd, int depth) {
    std::vector<Entry> found;
    bool whole = listing(fd, found);
    for (const Entry& entry : found) {
        const char* name = entry.name.c_str();
        if (entry.type == DT_DIR || (entry.type == DT_UNKNOWN && kindOf(fd, entry.name, true) == Look::Found)) {
            if (depth >= kMaxDepth) {
                whole = false;
                continue;
            }
            const Fd inner = openFolder(fd, entry.name);
            if (!inner || !emptyFolder(inner.get(), depth + 1)) whole = false;
            // Fails where the inner folder was not emptied, which also marks this folder as not
            // whole.
            if (unlinkat(fd, name, AT_REMOVEDIR) != 0) whole = false;
        } else if (unlinkat(fd, name, 0) != 0) {
            whole = false;
        }
    }
    return whole;
}

}  // namespace

void Fd::reset(int fd) {
    if (fd_ >= 0) {
        // close() may change errno; keeping it lets a caller reset after a failed call and still
        // read that call's errno.
        const int saved = errno;
        close(fd_);
        errno = saved;
    }
    fd_ = fd;
}

Folder openStore(const std::string& path) {
    Folder store{Fd(), path};
    // An empty path makes no call and leaves no descriptor.
    if (!path.empty()) store.fd.reset(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return store;
}

Fd openFolder(int at, const std::string& name) { return Fd(openat(at, name.c_str(), kFolderFlags)); }

bool enter(const Folder& at, const std::string& name, Folder& folder) {
    Fd fd = openFolder(at.fd.get(), name);
    if (!fd) return false;
    folder.fd = std::move(fd);
    folder.path = at.path + "/" + name;
    return true;
}

// Opening "." gives a new open file description, so its listing position is its own.
Fd reopen(int fd) { return Fd(openat(fd, ".", kFolderFlags)); }

bool idOf(int fd, FolderId& id) {
    struct stat st {};
    if (fstat(fd, &st) != 0) return false;
    id = FolderId{st.st_dev, st.st_ino};
    return true;
}

bool anyEntry(int at, const std::string& name) {
    struct stat st {};
    return fstatat(at, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

Look kindOf(int at, const std::string& name, bool folder) {
    struct stat st {};
    if (fstatat(at, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        // ENOTDIR (part of the name is no folder) counts as absent, like ENOENT.
        return errno == ENOENT || errno == ENOTDIR ? Look::Missing : Look::Failed;
    }
    return (folder ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode)) ? Look::Found : Look::Missing;
}

Look isEntry(int at, const std::string& name, int fd) {
    struct stat named {};
    struct stat held {};
    if (fstat(fd, &held) != 0) return Look::Failed;
    if (fstatat(at, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0) {
        return errno == ENOENT || errno == ENOTDIR ? Look::Missing : Look::Failed;
    }
    if (named.st_dev == held.st_dev && named.st_ino == held.st_ino) return Look::Found;
    // Lets callers tell another entry under the name (errno 0) from no entry at all (ENOENT).
    errno = 0;  // another stands there
    return Look::Missing;
}

bool removed(int fd) {
    struct stat st {};
    // Over NFS a file deleted on the server gives ESTALE, taken as removed; otherwise no remaining
    // name (link count 0) means removed.
    if (fstat(fd, &st) != 0) return errno == ESTALE;  // over NFS
    return st.st_nlink == 0;
}

// Calls `visit` with each entry of the folder open as `fd` ("." and ".."
// left out) and its kind as readdir() tells it; false (errno set) where the
// folder cannot be read whole.
static bool forEachEntry(int fd, const std::function<void(const char* name, unsigned char type)>& visit) {
    if (listingFault.nth > 0 && --listingFault.nth == 0) {
        errno = listingFault.error;
        return false;
    }
    // A descriptor of its own: the listing moves and closes it.
    Fd own = reopen(fd);
    if (!own) return false;
    const std::unique_ptr<DIR, CloseDir> dir(fdopendir(own.get()));
    if (!dir) return false;
    // From here the DIR owns the descriptor and closedir() closes it; releasing keeps Fd from
    // closing it twice. Where fdopendir() failed, `own` still closes it.
    own.release();
    for (;;) {
        // readdir() returns null both at the end and on an error; clearing errno first tells the
        // two apart.
        errno = 0;
        const dirent* entry = readdir(dir.get());
        if (entry == nullptr) return errno == 0;
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
            visit(entry->d_name, entry->d_type);
        }
    }
}

bool listing(int fd, std::vector<Entry>& found) {
    found.clear();
    return forEachEntry(fd, [&](const char* name, unsigned char type) { found.push_back(Entry{name, type}); });
}

void failListing(int nth, int error) { listingFault = ListingFault{nth, error}; }

bool entries(int folder, const char* prefix, bool folders, std::vector<std::pair<std::string, std::string>>& found) {
    found.clear();
    std::vector<Entry> all;
    if (!listing(folder, all)) return false;
    for (const Entry& entry : all) {
        std::string name;
        // Names that do not decode to exactly what encode() writes are skipped, so stray entries
        // never count as keys or values.
        if (!mayBe(entry.type, folders) || !nameOf(entry.name, prefix, name)) continue;
        if (entry.type != DT_UNKNOWN || kindOf(folder, entry.name, folders) == Look::Found) {
            found.emplace_back(name, entry.name);
        }
    }
    return true;
}

bool countKeys(int fd, std::size_t& count) {
    count = 0;
    const std::size_t prefix = std::char_traits<char>::length(kKeyPrefix);
    return forEachEntry(fd, [&](const char* name, unsigned char type) {
        // isEncoded() checks the rest of the name without building the decoded string.
        if (mayBe(type, true) && std::strncmp(name, kKeyPrefix, prefix) == 0 && isEncoded(name + prefix) &&
            (type == DT_DIR || kindOf(fd, name, true) == Look::Found)) {
            ++count;
        }
    });
}

Look findListed(int folder, const char* prefix, bool folders, const std::string& name, std::string& onDisk) {
    std::vector<std::pair<std::string, std::string>> found;
    if (!entries(folder, prefix, folders, found)) return Look::Failed;
    for (const auto& entry : found) {
        if (sameName(entry.first, name)) {
            onDisk = entry.second;
            return Look::Found;
        }
    }
    return Look::Missing;
}

Look findValue(int folder, const std::string& name, std::string& onDisk) {
    const std::string exact = kValuePrefix + encode(name);
    // A value written in the same case as asked is found by one fstatat(); only Missing falls back
    // to a full listing. Asked for "PATH" with "v.Path" on disk, the exact look misses and the
    // listing finds it.
    const Look look = kindOf(folder, exact, false);
    if (look != Look::Missing) {
        onDisk = exact;
        return look;
    }
    return findListed(folder, kValuePrefix, false, name, onDisk);
}

Look readFile(int folder, const std::string& name, std::vector<BYTE>& bytes) {
    // Not blocking, lest a pipe swapped in hold the reader up; only a regular file is read.
    Fd fd(openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    // O_NOFOLLOW makes a link fail with ELOOP, reported as no file.
    if (!fd) return errno == ENOENT || errno == ELOOP ? Look::Missing : Look::Failed;
    struct stat st {};
    if (fstat(fd.get(), &st) != 0) return Look::Failed;
    // A folder or pipe under the name counts as no file, so read() only ever reads a regular file.
    if (!S_ISREG(st.st_mode)) return Look::Missing;
    bytes.clear();
    BYTE buffer[4096];
    for (;;) {
        ssize_t n = read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Look::Failed;
        if (n == 0) return Look::Found;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
}

void syncFolder(int fd) { fsync(fd); }

int moveNoReplace(int fromFolder, const std::string& from, int toFolder, const std::string& to) {
    int result = renameat2(fromFolder, from.c_str(), toFolder, to.c_str(), RENAME_NOREPLACE);
    if (result != 0 && (errno == EINVAL || errno == ENOSYS)) {
        // A file system without the flag: the check and the rename are two steps.
        if (anyEntry(toFolder, to)) {
            // `result` keeps renameat2()'s failure, so the caller sees -1 with EEXIST.
            errno = EEXIST;
        } else {
            result = renameat(fromFolder, from.c_str(), toFolder, to.c_str());
        }
    }
    return result;
}

bool removeFolder(int folder, const std::string& name, int fd) {
    // A folder swapped in under the name since it was opened is left alone.
    if (isEntry(folder, name, fd) != Look::Found) return false;
    const bool emptied = emptyFolder(fd, 0);
    // The folder is unlinked even where emptying was partial; true only where both succeeded.
    return unlinkat(folder, name.c_str(), AT_REMOVEDIR) == 0 && emptied;
}

void removeTree(int folder, const std::string& name) {
    if (Fd inner = openFolder(folder, name)) {
        removeFolder(folder, name, inner.get());
    } else {
        // Not openable as a folder (a file or a link): removed as a plain entry.
        unlinkat(folder, name.c_str(), 0);
    }
}

}  // namespace platform::store
