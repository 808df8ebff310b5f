// Writers in other processes, as the store's tests start them and watch
// them wait: the store's lock and turns in its queue held as other writers
// hold them, a child started as another user, and waits for what comes true.
#pragma once

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "platform/Registry.h"

// The bytes of the store's lock file: the lock, with its count of hands;
// the next writer's number; then one byte for each writer's turn.
constexpr off_t kHandsAt = 0;
constexpr off_t kNextAt = 8;
constexpr off_t kFirstTurnAt = 16;

// What a writer's failure says held it up.
constexpr const char* kLockedByAnother = "the store is locked by another process";
constexpr const char* kHeldUpByATurn = "the store is held up by another writer's turn, which does not move";
// What a writer's failure adds where its lock calls fail as they fail on a file system without record locks.
constexpr const char* kKeepItLocal =
    " (the file system may keep no record locks: keep the store on a local disk, named by --registry or "
    "DTM_REGISTRY_ROOT)";

// How long a test gives a child to come to a point or to end where all goes
// well: milliseconds on a quiet machine, many seconds beside hundreds of busy
// processes; only a broken behaviour waits it out.
constexpr std::chrono::seconds kEventually{120};

// `length` bytes at `start` of the store's lock file, held as a writer holds
// them, through a descriptor of its own; closing it lets them go. Where
// another holds some of them for kEventually, the test fails rather than wait on.
inline int holdRange(const std::filesystem::path& store, off_t start, off_t length) {
    const int fd = open((store / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    struct flock range {};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    range.l_start = start;
    range.l_len = length;
    EXPECT_GE(fd, 0);
    const auto deadline = std::chrono::steady_clock::now() + kEventually;
    while (fd >= 0 && fcntl(fd, F_OFD_SETLK, &range) != 0) {
        if ((errno != EAGAIN && errno != EACCES) || std::chrono::steady_clock::now() >= deadline) {
            ADD_FAILURE() << "bytes " << start << " to " << start + length << " of the lock file cannot be held: "
                          << std::strerror(errno);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return fd;
}

// The store's lock, taken as another writer would take it.
inline int holdLock(const std::filesystem::path& store) { return holdRange(store, kHandsAt, 8); }

// Takes the next `count` numbers of the store's queue as writers coming one
// after the other would, and holds their turns.
inline int holdTurns(const std::filesystem::path& store, uint64_t count) {
    const int fd = holdRange(store, kNextAt, 8);
    uint64_t next = 0;
    if (pread(fd, &next, sizeof next, kNextAt) != static_cast<ssize_t>(sizeof next) || next == 0) next = 1;
    struct flock turns {};
    turns.l_type = F_WRLCK;
    turns.l_whence = SEEK_SET;
    turns.l_start = kFirstTurnAt + static_cast<off_t>(next);
    turns.l_len = static_cast<off_t>(count);
    EXPECT_EQ(fcntl(fd, F_OFD_SETLK, &turns), 0);
    next += count;
    EXPECT_EQ(pwrite(fd, &next, sizeof next, kNextAt), static_cast<ssize_t>(sizeof next));
    struct flock counter {};
    counter.l_type = F_UNLCK;
    counter.l_whence = SEEK_SET;
    counter.l_start = kNextAt;
    counter.l_len = 8;
    EXPECT_EQ(fcntl(fd, F_OFD_SETLK, &counter), 0);
    return fd;
}

// Writes `count` at byte `at` of the store's lock file (the count of hands, the next number).
inline void writeCount(const std::filesystem::path& store, off_t at, uint64_t count) {
    const int fd = open((store / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    EXPECT_EQ(pwrite(fd, &count, sizeof count, at), static_cast<ssize_t>(sizeof count));
    close(fd);
}

inline uint64_t readCount(const std::filesystem::path& store, off_t at) {
    const int fd = open((store / "lock").c_str(), O_RDONLY | O_CLOEXEC);
    uint64_t count = 0;
    if (fd >= 0 && pread(fd, &count, sizeof count, at) != static_cast<ssize_t>(sizeof count)) count = 0;
    if (fd >= 0) close(fd);
    return count;
}

// The turn process `pid` holds in the queue of `store`, as /proc/<pid>/fdinfo
// lists the locks of its descriptor of the lock file; nothing where it holds none.
inline std::optional<uint64_t> turnOf(pid_t pid, const std::filesystem::path& store) {
    struct stat lock {};
    if (stat((store / "lock").c_str(), &lock) != 0) return std::nullopt;
    const std::string inode = ":" + std::to_string(lock.st_ino);
    const std::string fds = "/proc/" + std::to_string(pid) + "/fdinfo";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(fds, error)) {
        std::ifstream info(entry.path());
        // "lock:\t1: OFDLCK ADVISORY  WRITE -1 fe:00:1234 17 17"
        for (std::string line; std::getline(info, line);) {
            std::istringstream fields(line);
            std::string label, number, kind, advisory, mode, holder, file;
            uint64_t start = 0;
            if (fields >> label >> number >> kind >> advisory >> mode >> holder >> file >> start && label == "lock:" &&
                kind == "OFDLCK" && file.size() > inode.size() &&
                file.compare(file.size() - inode.size(), inode.size(), inode) == 0 &&
                start >= static_cast<uint64_t>(kFirstTurnAt)) {
                return start - static_cast<uint64_t>(kFirstTurnAt);
            }
        }
    }
    return std::nullopt;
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

// Whether `holds` comes true within kEventually.
inline bool comesTrue(const std::function<bool()>& holds) {
    const auto deadline = std::chrono::steady_clock::now() + kEventually;
    for (;;) {
        if (holds()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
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

// A writer's wait where the test decides when the writer must be done:
// longer than kEventually, so that however slowly a busy machine starts a
// writer while the test holds the lock, the wait does not run out first.
constexpr int32_t kPatientWait = 300000;
static_assert(std::chrono::milliseconds(kPatientWait) > kEventually, "a writer's wait outlasts the test's guards");
// How long a child may run before its alarm ends it: a guard against a hang only.
constexpr unsigned kChildAlarm = 600;

// Starts `job` in a child process, as another user (65534, as root plays
// it) where `anotherUser` and this process is root, with a writer's wait of
// kPatientWait. The child lets go of the test's lock `held` first, and the
// call returns once it has, so that only a lock file the child opens itself
// counts as its waiting.
inline pid_t startChild(const std::function<bool()>& job, int held = -1, bool anotherUser = false) {
    int closed[2];
    if (pipe(closed) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        alarm(kChildAlarm);
        // Killed by the signals the tests send, also where the test program was started ignoring them.
        signal(SIGINT, SIG_DFL);
        signal(SIGTERM, SIG_DFL);
        platform::registrySetLockWait(kPatientWait);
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

// What `run` answers, run in a child process, so that a call that never ends
// fails the test rather than hang it; nothing where the child did not write
// its whole answer within `guard` (or then end within kEventually), or could
// not be started. The answer is read while the child runs, so that one
// larger than a pipe holds does not keep it from ending.
inline std::optional<std::string> answerInChild(const std::function<std::string()>& run,
                                                std::chrono::seconds guard) {
    int out[2];
    if (pipe(out) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child < 0) {
        close(out[0]);
        close(out[1]);
        return std::nullopt;
    }
    if (child == 0) {
        alarm(kChildAlarm);
        close(out[0]);
        const std::string answer = run();
        _exit(write(out[1], answer.data(), answer.size()) == static_cast<ssize_t>(answer.size()) ? 0 : 1);
    }
    close(out[1]);
    const auto deadline = std::chrono::steady_clock::now() + guard;
    const auto left = [&] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    };
    std::string answer;
    bool whole = false;  // the child closed its end
    while (!whole && left().count() > 0) {
        pollfd ready{out[0], POLLIN, 0};
        const int polled = poll(&ready, 1, static_cast<int>(std::min<int64_t>(left().count(), 1000)));
        if (polled < 0 && errno != EINTR) break;
        if (polled <= 0) continue;
        char buffer[4096];
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n > 0) answer.append(buffer, static_cast<std::size_t>(n));
        whole = n == 0 || (n < 0 && errno != EINTR);
    }
    close(out[0]);
    // A child that has written its whole answer only has to end.
    const std::optional<int> ended = whole ? endsWithin(child, kEventually) : std::nullopt;
    if (!ended) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    return ended == 0 ? std::optional<std::string>(answer) : std::nullopt;
}
