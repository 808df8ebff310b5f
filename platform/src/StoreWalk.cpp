#include "StoreWalk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "StoreNames.h"

namespace platform::store {

namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

void emptyFolder(int fd, int depth) {
    for (const std::string& name : listing(fd)) {
        if (isKind(fd, name, true)) {
            if (depth >= kMaxDepth) continue;
            if (Fd inner = openFolder(fd, name)) emptyFolder(inner.get(), depth + 1);
            unlinkat(fd, name.c_str(), AT_REMOVEDIR);
        } else {
            unlinkat(fd, name.c_str(), 0);
        }
    }
}

}  // namespace

void Fd::reset(int fd) {
    if (fd_ >= 0) {
        const int saved = errno;
        close(fd_);
        errno = saved;
    }
    fd_ = fd;
}

Folder openStore(const std::string& path) {
    Folder store{Fd(), path};
    if (!path.empty()) store.fd.reset(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return store;  // errno as open() left it
}

Fd openFolder(int at, const std::string& name) { return Fd(openat(at, name.c_str(), kFolderFlags)); }

bool enter(const Folder& at, const std::string& name, Folder& folder) {
    Fd fd = openFolder(at.fd.get(), name);
    if (!fd) return false;
    folder.fd = std::move(fd);
    folder.path = at.path + "/" + name;
    return true;
}

Fd reopen(int fd) { return Fd(openat(fd, ".", kFolderFlags)); }

bool anyEntry(int at, const std::string& name) {
    struct stat st {};
    return fstatat(at, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

bool isKind(int at, const std::string& name, bool folder) {
    struct stat st {};
    if (fstatat(at, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return false;
    return folder ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode);
}

bool sameEntry(int at, const std::string& name, int fd, bool followLinks) {
    struct stat named {};
    struct stat held {};
    return fstatat(at, name.c_str(), &named, followLinks ? 0 : AT_SYMLINK_NOFOLLOW) == 0 && fstat(fd, &held) == 0 &&
           named.st_dev == held.st_dev && named.st_ino == held.st_ino;
}

std::vector<std::string> listing(int fd) {
    std::vector<std::string> names;
    // A descriptor of its own: the listing moves and closes it.
    Fd own = reopen(fd);
    DIR* dir = fdopendir(own.get());
    if (dir == nullptr) return names;
    own.release();
    while (dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    closedir(dir);
    return names;
}

std::vector<std::pair<std::string, std::string>> entries(int folder, const char* prefix, bool folders) {
    std::vector<std::pair<std::string, std::string>> found;
    for (const std::string& onDisk : listing(folder)) {
        std::string name;
        // Only names as encode() writes them count; anything else is not ours.
        if (!startsWith(onDisk, prefix) || !decode(onDisk.substr(2), name) || encode(name) != onDisk.substr(2)) {
            continue;
        }
        if (isKind(folder, onDisk, folders)) found.emplace_back(name, onDisk);
    }
    return found;
}

bool findEntry(int folder, const char* prefix, const std::string& name, bool isFolder, std::string& onDisk) {
    const std::string exact = prefix + encode(name);
    if (isKind(folder, exact, isFolder)) {
        onDisk = exact;
        return true;
    }
    for (const auto& entry : entries(folder, prefix, isFolder)) {
        if (sameName(entry.first, name)) {
            onDisk = entry.second;
            return true;
        }
    }
    return false;
}

bool readFile(int folder, const std::string& name, std::vector<BYTE>& bytes) {
    // Not blocking, lest a pipe swapped in hold the reader up; only a regular file is read.
    Fd fd(openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (!fd || fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    bytes.clear();
    BYTE buffer[4096];
    for (;;) {
        ssize_t n = read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
}

void syncFolder(int fd) { fsync(fd); }

int moveNoReplace(int fromFolder, const std::string& from, int toFolder, const std::string& to) {
    int result = renameat2(fromFolder, from.c_str(), toFolder, to.c_str(), RENAME_NOREPLACE);
    if (result != 0 && (errno == EINVAL || errno == ENOSYS)) {
        // A file system without the flag: the check and the rename are two steps.
        if (anyEntry(toFolder, to)) {
            errno = EEXIST;
        } else {
            result = renameat(fromFolder, from.c_str(), toFolder, to.c_str());
        }
    }
    return result;
}

void emptyFolder(int fd) { emptyFolder(fd, 0); }

void removeFolder(int folder, const std::string& name, int fd) {
    if (!sameEntry(folder, name, fd)) return;
    emptyFolder(fd);
    unlinkat(folder, name.c_str(), AT_REMOVEDIR);
}

void removeTree(int folder, const std::string& name) {
    if (Fd inner = openFolder(folder, name)) {
        removeFolder(folder, name, inner.get());
    } else {
        unlinkat(folder, name.c_str(), 0);
    }
}

}  // namespace platform::store
