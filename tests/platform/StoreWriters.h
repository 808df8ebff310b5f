// Writers in other processes, as the store's tests start them and watch
// them wait: the store's lock held as another writer holds it, a child
// started as another user, and waits for what comes true.
#pragma once

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>

// The store's lock, taken as another writer would take it; closing the
// descriptor releases it.
inline int holdLock(const std::filesystem::path& store) {
    const int fd = open((store / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(flock(fd, LOCK_EX), 0);
    return fd;
}

// Whether process `pid` has the file `lock` open: while the test holds that
// lock, it then waits for it.
inline bool waitsForLock(pid_t pid, const std::filesystem::path& lock) {
    struct stat wanted {};
    if (stat(lock.c_str(), &wanted) != 0) return false;
    const std::string fds = "/proc/" + std::to_string(pid) + "/fd";
    DIR* dir = opendir(fds.c_str());
    if (dir == nullptr) return false;
    bool found = false;
    while (dirent* entry = readdir(dir)) {
        struct stat st {};
        found = found || (stat((fds + "/" + entry->d_name).c_str(), &st) == 0 && st.st_dev == wanted.st_dev &&
                          st.st_ino == wanted.st_ino);
    }
    closedir(dir);
    return found;
}

// Whether `holds` comes true within five seconds.
inline bool comesTrue(const std::function<bool()>& holds) {
    for (int i = 0; i < 500; ++i) {
        if (holds()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

inline bool comesToWaitForLock(pid_t pid, const std::filesystem::path& lock) {
    return comesTrue([&] { return waitsForLock(pid, lock); });
}

// The exit status of child `pid` once it ends within `wait` (-1 where it was
// killed); nothing while it runs on.
inline std::optional<int> endsWithin(pid_t pid, std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Starts `job` in a child process, as another user (65534, as root plays
// it) where `anotherUser` and this process is root. The child lets go of the
// test's lock `held` first, and the call returns once it has, so that only a
// lock file the child opens itself counts as its waiting.
inline pid_t startChild(const std::function<bool()>& job, int held = -1, bool anotherUser = false) {
    int closed[2];
    if (pipe(closed) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        alarm(30);
        if (held >= 0) close(held);
        close(closed[0]);
        close(closed[1]);
        if (anotherUser && geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setresgid(65534, 65534, 65534) != 0 || setresuid(65534, 65534, 65534) != 0)) {
            _exit(3);
        }
        _exit(job() ? 0 : 1);
    }
    close(closed[1]);
    char byte = 0;
    while (read(closed[0], &byte, 1) > 0) {
    }
    close(closed[0]);
    return child;
}

