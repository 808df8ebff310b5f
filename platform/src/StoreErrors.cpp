#include "StoreErrors.h"

#include <cerrno>
#include <cstring>
#include <new>

namespace platform::store {

namespace {

LONG fromErrno(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        // Not "no such key": a key that is looked up and not there is told
        // apart where it is looked up; here an entry of the store's own is
        // missing or of the wrong kind.
        return ERROR_CANTWRITE;
    case EACCES:
    case EPERM:
    case EROFS:
        return ERROR_ACCESS_DENIED;
    case ENOSPC:
    case EDQUOT:
        return ERROR_DISK_FULL;
    case ENAMETOOLONG:
        return ERROR_FILENAME_EXCED_RANGE;
    case ENOMEM:
        return ERROR_NOT_ENOUGH_MEMORY;
    default:
        return ERROR_WRITE_FAULT;
    }
}

}  // namespace

std::string& failureReason() {
    // Never destroyed, as the calls' state: keys may still be closed while other globals go away.
    alignas(std::string) static unsigned char storage[sizeof(std::string)];
    static std::string* reason = new (storage) std::string;
    return *reason;
}

LONG failed(int error, const std::string& path) {
    failureReason() = path + ": " + std::strerror(error);
    errno = error;
    return fromErrno(error);
}

LONG failedOn(std::string_view folder, std::string_view name) {
    const int error = errno;
    std::string path(folder);
    path.append("/").append(name);
    return failed(error, path);
}

LONG failed(LONG code, const std::string& path, const char* why) {
    const int error = errno;
    failureReason() = path + ": " + why;
    errno = error;
    return code;
}

}  // namespace platform::store
