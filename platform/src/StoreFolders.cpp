#include "StoreFolders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "StoreErrors.h"
#include "StoreNames.h"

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
    if (made != nullptr) {
        const LONG result = makeFolders(store.path, *made);
        if (result != ERROR_SUCCESS) return result;
    }
    store.folder = openStore(store.path);
    if (!store.folder.fd && (made != nullptr || errno != ENOENT)) return failed(errno, store.path);
    return ERROR_SUCCESS;
}

bool storeLinked(const Store& store) { return store.folder.fd && isKind(store.folder.fd.get(), kAsideName, true); }

LONG makeFolder(const Folder& at, const std::string& name, std::vector<MadeFolder>& made) {
    if (mkdirat(at.fd.get(), name.c_str(), 0755) == 0) {
        made.push_back(MadeFolder{reopen(at.fd.get()), name});
    } else if (errno != EEXIST) {
        return failed(errno, at.path + "/" + name);
    } else if (!isKind(at.fd.get(), name, true)) {
        return failed(ERROR_CANTWRITE, at.path + "/" + name, "not a folder (a file or a link is in the way)");
    }
    return ERROR_SUCCESS;
}

void removeMade(const std::vector<MadeFolder>& made, const std::function<void(int folder)>& emptying) {
    for (auto it = made.rbegin(); it != made.rend(); ++it) {
        const Fd folder = openFolder(it->parent.get(), it->name);
        if (folder) {
            unlinkat(folder.get(), kLinksName, AT_REMOVEDIR);  // where a failed call left it empty
            if (emptying) emptying(folder.get());
        }
        unlinkat(it->parent.get(), it->name.c_str(), AT_REMOVEDIR);
    }
}

}  // namespace platform::store
