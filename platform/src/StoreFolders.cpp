#include "StoreFolders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "StoreErrors.h"
#include "StoreLock.h"

namespace platform::store {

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

void removeMade(const std::vector<MadeFolder>& made) {
    for (auto it = made.rbegin(); it != made.rend(); ++it) {
        const Fd folder = openFolder(it->parent.get(), it->name);
        if (folder) letGoOfStoreLockIn(folder.get());
        unlinkat(it->parent.get(), it->name.c_str(), AT_REMOVEDIR);
    }
}

}  // namespace platform::store
