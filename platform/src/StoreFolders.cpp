#include "StoreFolders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <string>

#include "StoreErrors.h"

namespace platform::store {

namespace {

// Makes folder `path` and its missing parents. ".." is resolved against
// what exists, so that "a/b/../c" makes no "b". These lie outside the
// store: links on the way are followed, the user named them. A name too
// long for any folder fails before anything is made.
LONG makeFolders(const std::string& path) {
    namespace fs = std::filesystem;
    // errno read before the path's text is made.
    const auto fail = [](const fs::path& at) {
        const int error = errno;
        return failed(error, at.string());
    };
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
        if (errno != ENOENT) return fail(part);
        if (part.filename().string().size() > NAME_MAX) return failed(ENAMETOOLONG, part.string());
        missing.push_back(part);
        if (part == part.parent_path()) return failed(ENOENT, part.string());
    }
    if (missing.empty()) return ERROR_SUCCESS;
    Fd at(open(part.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!at) return fail(part);
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        const std::string name = it->filename().string();
        if (mkdirat(at.get(), name.c_str(), 0755) != 0 && errno != EEXIST) return fail(*it);
        at = openFolder(at.get(), name);
        if (!at) return fail(*it);
    }
    return ERROR_SUCCESS;
}

}  // namespace

LONG reachStore(Store& store, bool make) {
    if (store.folder.fd || store.path.empty()) return ERROR_SUCCESS;  // an empty path: the call says there is no store
    if (make) {
        const LONG result = makeFolders(store.path);
        if (result != ERROR_SUCCESS) return result;
    }
    store.folder = openStore(store.path);
    if (store.folder.fd || (errno == ENOENT && !make)) return ERROR_SUCCESS;
    return failed(errno, store.path);
}

LONG makeFolder(const Folder& at, const std::string& name) {
    if (mkdirat(at.fd.get(), name.c_str(), 0755) == 0) return ERROR_SUCCESS;
    if (errno != EEXIST) return failedOn(at.path, name);
    const Look look = kindOf(at.fd.get(), name, true);
    if (look == Look::Failed) return failedOn(at.path, name);
    if (look == Look::Missing) {
        return failed(ERROR_CANTWRITE, at.path + "/" + name, "not a folder (a file or a link is in the way)");
    }
    return ERROR_SUCCESS;
}

void shareAs(int fd, int folder) {
    struct stat st {};
    struct stat shared {};
    if (fstat(fd, &st) != 0 || st.st_uid != geteuid() || fstat(folder, &shared) != 0) return;
    if ((st.st_mode & 07777) != (shared.st_mode & 07777)) fchmod(fd, shared.st_mode & 07777);
}

}  // namespace platform::store
