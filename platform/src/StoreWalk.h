// Walking the registry store by folder descriptors: each folder inside the
// store is opened relative to the folder it was found in, without following
// a link, and everything made, renamed or removed in it is made relative to
// that descriptor. A link swapped in after a folder was looked at is then
// never followed: the call fails, or acts in the folder it looked at.
#pragma once

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/Win32.h"

namespace platform::store {

// Trees deeper than this are left as they are rather than run out of descriptors.
constexpr int kMaxDepth = 512;

// A file descriptor, closed when it goes.
class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() { reset(); }
    Fd(Fd&& other) noexcept : fd_(other.release()) {}
    Fd& operator=(Fd&& other) noexcept {
        if (this != &other) reset(other.release());
        return *this;
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    // Closes the descriptor held (errno is kept) and holds `fd` instead.
    void reset(int fd = -1);

private:
    int fd_ = -1;
};

// A folder: its descriptor, and its path for messages.
struct Folder {
    Fd fd;
    std::string path;
};

// An entry of a folder as a listing gives it: its name and its kind as
// readdir() tells it (DT_UNKNOWN where the file system does not).
struct Entry {
    std::string name;
    unsigned char type;
};

// What a look found: the entry looked for; none (nothing of that name, or
// something else there); or nothing that can be told, errno saying why.
enum class Look { Found, Missing, Failed };

// The identity of a file or folder, as fstat() gives it.
struct FolderId {
    dev_t dev;
    ino_t ino;
    bool operator==(const FolderId& other) const { return dev == other.dev && ino == other.ino; }
};

// The identity of what is open as `fd`; false (errno set) where it cannot be told.
bool idOf(int fd, FolderId& id);

// The store's own folder, opened as the user named it, links and all; no
// descriptor where there is none (errno as open() left it).
Folder openStore(const std::string& path);
// Folder `name` of `at`, a link there not followed; false where it is no folder.
bool enter(const Folder& at, const std::string& name, Folder& folder);
Fd openFolder(int at, const std::string& name);
// A descriptor of its own on the folder open as `fd`.
Fd reopen(int fd);
// Whether `at` has an entry `name` of any kind, a link (even one that leads nowhere) included.
bool anyEntry(int at, const std::string& name);
// Whether entry `name` of `at` is a folder (or a regular file), a link not
// followed: Missing where it is absent or of another kind.
Look kindOf(int at, const std::string& name, bool folder);
// Whether entry `name` of `at` is the file open as `fd`, a link there not
// followed: Missing where it is absent (errno says so) or another (errno 0).
Look isEntry(int at, const std::string& name, int fd);
// Whether the folder open as `fd` has been removed.
bool removed(int fd);
// The entries of the folder open as `fd`, "." and ".." left out; false
// (errno set) where it cannot be read whole.
bool listing(int fd, std::vector<Entry>& found);
// Test hook: the `nth` listing of a folder from now (1: the next) fails with
// `error`, as where the process has run out of descriptors.
void failListing(int nth, int error);
// The names of the entries of `folder` that carry `prefix` and decode, with
// their names on disk; only folders, or only regular files. False (errno
// set) where the folder cannot be read whole.
bool entries(int folder, const char* prefix, bool folders, std::vector<std::pair<std::string, std::string>>& found);
// How many keys the folder open as `fd` holds, counted in one listing that
// keeps no names; false (errno set) where it cannot be read whole.
bool countKeys(int fd, std::size_t& count);
// The entry of `folder` that carries `prefix` (only folders, or only regular
// files) and whose name matches `name` in any ASCII case, as named on disk,
// found by looking at every entry.
Look findListed(int folder, const char* prefix, bool folders, const std::string& name, std::string& onDisk);
// The file of value `name` (any ASCII case) in `folder`, as named on disk.
Look findValue(int folder, const std::string& name, std::string& onDisk);
// The content of regular file `name` of `folder`: Missing where there is
// none (gone, a link, no regular file).
Look readFile(int folder, const std::string& name, std::vector<BYTE>& bytes);
void syncFolder(int fd);
// Renames entry `from` of `fromFolder` to `to` of `toFolder` unless `to` exists (errno EEXIST then).
int moveNoReplace(int fromFolder, const std::string& from, int toFolder, const std::string& to);
// Removes folder `name` of `folder`, all it holds included, where it is
// still the folder open as `fd`; false where something stays.
bool removeFolder(int folder, const std::string& name, int fd);
// Removes entry `name` of `folder` and, where it is a folder, all it holds.
void removeTree(int folder, const std::string& name);

}  // namespace platform::store
