// A registry store of its own for one test: a fresh folder named by
// DTM_REGISTRY_ROOT while the object lives; faults cleared and the folder
// removed afterwards.
#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Registry.h"
#include "support/OtherDevices.h"

// The entries of the store `folder` that writes in progress or interrupted
// leave: all that its folder aside holds (temporary files, keys built aside
// or renamed away for deletion, what a writer found in place of its own and
// kept), and a key's lock file ".live" in a key in place.
inline std::vector<std::string> temporaries(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::vector<std::string> found;
    if (!fs::is_directory(folder)) return found;
    if (fs::is_directory(folder / "aside")) {
        for (const auto& entry : fs::directory_iterator(folder / "aside")) found.push_back(entry.path().string());
    }
    for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it) {
        if (it->path() == folder / "aside") {
            it.disable_recursion_pending();
        } else if (it->path().filename() == ".live") {
            found.push_back(it->path().string());
        }
    }
    return found;
}

// The id of a process that has ended and been reaped, for entries named as
// a writer that is gone would have left them.
inline pid_t deadProcess() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    int status = 0;
    waitpid(child, &status, 0);
    return child;
}

// Takes the lock on the store's entry `path` as its live writer holds it,
// through a descriptor of its own (-1 where that fails); closing the
// descriptor lets it go.
inline int holdEntry(const std::filesystem::path& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// The failures the store reports while `run` runs (through
// DTM_REGISTRY_ERRORS_FD), one a line.
inline std::string reportedFailures(const std::function<void()>& run) {
    std::FILE* log = std::tmpfile();
    if (log == nullptr) throw std::runtime_error("tmpfile failed");
    setenv("DTM_REGISTRY_ERRORS_FD", std::to_string(fileno(log)).c_str(), 1);
    run();
    unsetenv("DTM_REGISTRY_ERRORS_FD");
    std::rewind(log);
    std::string text;
    for (int c; (c = std::fgetc(log)) != EOF;) text += static_cast<char>(c);
    std::fclose(log);
    return text;
}

// An entry "lock" in the store that is no lock file, and what a writer that
// meets it says of it. `plant` puts it at `lock`; a link leads to `target`,
// outside the store, which it may make.
struct LockInTheWay {
    const char* name;
    std::function<void(const std::filesystem::path& lock, const std::filesystem::path& target)> plant;
    const char* why;
};

inline std::vector<LockInTheWay> locksInTheWay() {
    namespace fs = std::filesystem;
    const char* const linkOrFolder = "not a lock file (a folder or a link is in the way)";
    return {
        {"a folder", [](const fs::path& lock, const fs::path&) { fs::create_directory(lock); }, linkOrFolder},
        {"a link to a file",
         [](const fs::path& lock, const fs::path& target) {
             std::ofstream(target) << "not ours";
             fs::create_symlink(target, lock);
         },
         linkOrFolder},
        {"a dangling link", [](const fs::path& lock, const fs::path& target) { fs::create_symlink(target, lock); },
         linkOrFolder},
        {"a pipe",
         [](const fs::path& lock, const fs::path&) {
             if (mkfifo(lock.c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed");
         },
         "not a lock file (a pipe, a socket or a device is in the way)"},
    };
}

class TempRegistry {
public:
    TempRegistry() {
        const char* previous = std::getenv("DTM_REGISTRY_ROOT");
        if (previous != nullptr) previous_ = previous;
        std::filesystem::path base = std::filesystem::temp_directory_path();
        std::string pattern = (base / "dtm-registry-test-XXXXXX").string();
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        folder_ = std::filesystem::canonical(name.data());
        // The store lies one level down, so that an escape into its parent shows.
        root_ = folder_ / "store";
        setenv("DTM_REGISTRY_ROOT", root_.c_str(), 1);
        platform::registryClearFaults();
    }
    ~TempRegistry() {
        platform::registryClearFaults();
        if (previous_) {
            setenv("DTM_REGISTRY_ROOT", previous_->c_str(), 1);
        } else {
            unsetenv("DTM_REGISTRY_ROOT");
        }
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    TempRegistry(const TempRegistry&) = delete;
    TempRegistry& operator=(const TempRegistry&) = delete;

    // The store's folder, and the folder that holds it (and nothing else).
    const std::filesystem::path& root() const { return root_; }
    const std::filesystem::path& outside() const { return folder_; }

    // Every path below the folder that holds the store, store included, sorted.
    std::vector<std::filesystem::path> everything() const {
        std::vector<std::filesystem::path> paths;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_)) paths.push_back(entry.path());
        std::sort(paths.begin(), paths.end());
        return paths;
    }

    // The entries of the store that writes in progress or interrupted leave.
    std::vector<std::string> temporaries() const { return ::temporaries(root_); }

private:
    std::optional<std::string> previous_;
    std::filesystem::path folder_;
    std::filesystem::path root_;
};
