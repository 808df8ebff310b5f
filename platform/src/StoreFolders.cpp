#include "StoreFolders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "StoreErrors.h"

namespace platform::store {

namespace {

// Makes folder `path` and its missing parents, noting the folders it made in
// `made` (outermost first); on failure it removes them again. ".." is
// resolved against what exists, so that "a/b/../c" makes no "b". These lie
// outside the store: links on the way are followed, the user named them.
LONG makeFolders(const std::string& path, std::vector<MadeFolder>& made) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path target = fs::weakly_canonical(fs::absolute(path, error), error);
    if (error) return failed(error.value(), path);
    if (!target.has_filename() && target.has_relative_path()) target = target.parent_path();  // "a/b/"
    std::vector<fs::path> missing;
    fs::path part = target;
    for (; !part.empty(); part = part.parent_path()) {
        struct stat st {};
        if (stat(part.c_str(), &st) == 0) {
            if (!S_ISDIR(st.st_mode)) return failed(ENOTDIR, part.string());
            break;
        }
        if (errno != ENOENT) return failed(errno, part.string());
        missing.push_back(part);
        if (part == part.parent_path()) return failed(ENOENT, part.string());
    }
    if (missing.empty()) return ERROR_SUCCESS;
    Fd at(open(part.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!at) return failed(errno, part.string());
    std::vector<MadeFolder> ours;
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        const std::string name = it->filename().string();
        if (mkdirat(at.get(), name.c_str(), 0755) == 0) {
            ours.push_back(MadeFolder{reopen(at.get()), name});
        } else if (errno != EEXIST) {
            const LONG code = failed(errno, it->string());
            removeMade(ours);
            return code;
        }
        at = openFolder(at.get(), name);
        if (!at) {
            const LONG code = failed(errno, it->string());
            removeMade(ours);
            return code;
        }
    }
    for (MadeFolder& folder : ours) made.push_back(std::move(folder));
    return ERROR_SUCCESS;
}

}  // namespace

LONG reachStore(Store& store, std::vector<MadeFolder>* made) {
    if (store.folder.fd && !removed(store.folder.fd.get())) return ERROR_SUCCESS;
    store.folder.fd.reset();
    if (store.path.empty()) return ERROR_SUCCESS;  // the call itself says that there is no store
    // A writer that made the store and failed removes it again: one found
    // there may be gone before it is opened, and is then made anew.
    for (int tries = 0; tries < 100; ++tries) {
        if (made != nullptr) {
            const LONG result = makeFolders(store.path, *made);
            if (result != ERROR_SUCCESS) return result;
        }
        store.folder = openStore(store.path);
        if (store.folder.fd || errno != ENOENT) break;
        if (made == nullptr) return ERROR_SUCCESS;  // no store
    }
    return store.folder.fd ? ERROR_SUCCESS : failed(errno, store.path);
}

LONG makeFolder(const Folder& at, const std::string& name, std::vector<MadeFolder>& made) {
    if (mkdirat(at.fd.get(), name.c_str(), 0755) == 0) {
        made.push_back(MadeFolder{reopen(at.fd.get()), name});
        return ERROR_SUCCESS;
    }
    if (errno != EEXIST) return failed(errno, at.path + "/" + name);
    const Look look = kindOf(at.fd.get(), name, true);
    if (look == Look::Failed) return failed(errno, at.path + "/" + name);
    if (look == Look::Missing) {
        return failed(ERROR_CANTWRITE, at.path + "/" + name, "not a folder (a file or a link is in the way)");
    }
    return ERROR_SUCCESS;
}

void shareAs(int fd, int folder, unsigned mask) {
    struct stat st {};
    struct stat shared {};
    if (fstat(fd, &st) != 0 || st.st_uid != geteuid() || fstat(folder, &shared) != 0) return;
    if ((st.st_mode & 07777) != (shared.st_mode & mask)) fchmod(fd, shared.st_mode & mask);
}

void removeMade(const std::vector<MadeFolder>& made, int lock) {
    for (auto it = made.rbegin(); it != made.rend(); ++it) {
        const Fd folder = openFolder(it->parent.get(), it->name);
        std::vector<Entry> all;
        if (!folder || !listing(folder.get(), all)) continue;
        std::string lockName;
        bool empty = true;
        for (const Entry& entry : all) {
            std::vector<Entry> inside;
            if (lock >= 0 && isEntry(folder.get(), entry.name, lock) == Look::Found) {
                lockName = entry.name;
            } else if (const Fd inner = openFolder(folder.get(), entry.name)) {
                empty = empty && listing(inner.get(), inside) && inside.empty();
            } else {
                empty = false;
            }
        }
        if (!empty) continue;
        for (const Entry& entry : all) {
            if (entry.name != lockName) unlinkat(folder.get(), entry.name.c_str(), AT_REMOVEDIR);
        }
        // Still held: a writer waiting for it finds, once it has it, that it no longer names the store's lock.
        if (!lockName.empty()) unlinkat(folder.get(), lockName.c_str(), 0);
        unlinkat(it->parent.get(), it->name.c_str(), AT_REMOVEDIR);
    }
}

}  // namespace platform::store
