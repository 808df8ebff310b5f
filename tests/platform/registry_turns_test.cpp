// The order in which writers get the store's lock, and how long one waits:
// writers are served in the order they come, and one fails only when the
// lock has not changed hands for the whole wait, however many came before.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/Registry.h"
#include "platform/RegistryCalls.h"
#include "platform/StoreWriters.h"
#include "platform/TempRegistry.h"
#include "platform/Win32.h"
#include "support/StartTogether.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Key K of a store of its own, made before the writers start.
void makeKeyK() {
    HKEY root = nullptr;
    HKEY key = nullptr;
    ASSERT_EQ(RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &root), ERROR_SUCCESS);
    ASSERT_EQ(createKey(root, "K", &key), ERROR_SUCCESS);
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    RegCloseKey(root);
}

// How one writer fared: its calls, those that failed, and its longest call.
struct Fared {
    std::string who;
    int calls = 0;
    int failures = 0;
    long longestMs = 0;
};

// Sets value `name` of K until `end`, waiting `pause` between two calls
// (after waiting until `begin`), and appends how it fared to `results`.
int setValuesUntil(const fs::path& results, const std::string& who, Clock::time_point begin, Clock::time_point end,
                   milliseconds pause) {
    HKEY root = nullptr;
    HKEY key = nullptr;
    if (RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &root) != ERROR_SUCCESS ||
        RegOpenKeyExA(root, "K", 0, KEY_WRITE, &key) != ERROR_SUCCESS) {
        return 1;
    }
    std::this_thread::sleep_until(begin);
    Fared fared;
    while (Clock::now() < end) {
        const auto start = Clock::now();
        if (setString(key, who.c_str(), std::to_string(fared.calls)) != ERROR_SUCCESS) ++fared.failures;
        ++fared.calls;
        fared.longestMs = std::max<long>(
            fared.longestMs, std::chrono::duration_cast<milliseconds>(Clock::now() - start).count());
        std::this_thread::sleep_for(pause);
    }
    std::ofstream(results, std::ios::app) << who << ' ' << fared.calls << ' ' << fared.failures << ' '
                                          << fared.longestMs << '\n';
    return 0;
}

std::vector<Fared> faredOf(const fs::path& results) {
    std::vector<Fared> all;
    std::ifstream in(results);
    for (Fared fared; in >> fared.who >> fared.calls >> fared.failures >> fared.longestMs;) all.push_back(fared);
    return all;
}

// Ten writers set a value again and again, and a late one sets a value every
// tenth of a second beside them: each of its calls is served within about a
// second, as every writer's turn comes in the order they came, and no
// writer fails.
TEST(RegistryTurns, ALateWriterBesideLoopingWritersIsServedWithinASecond) {
    const TempRegistry store;
    makeKeyK();
    const fs::path results = store.outside() / "results";
    const auto begin = Clock::now() + milliseconds(200);
    const auto end = begin + milliseconds(3000);
    std::vector<std::function<int()>> jobs;
    for (int i = 0; i < 10; ++i) {
        jobs.push_back([=] { return setValuesUntil(results, "L" + std::to_string(i), begin, end, milliseconds(0)); });
    }
    jobs.push_back([=] { return setValuesUntil(results, "late", begin + milliseconds(300), end, milliseconds(100)); });
    EXPECT_EQ(startTogether(jobs, 60), std::vector<int>(jobs.size(), 0));
    const std::vector<Fared> all = faredOf(results);
    ASSERT_EQ(all.size(), jobs.size());
    for (const Fared& fared : all) {
        SCOPED_TRACE(fared.who + ": " + std::to_string(fared.calls) + " calls, the longest " +
                     std::to_string(fared.longestMs) + " ms");
        EXPECT_EQ(fared.failures, 0);
        EXPECT_GT(fared.calls, 0);
        if (fared.who == "late") {
            EXPECT_GE(fared.calls, 10);
            EXPECT_LT(fared.longestMs, 1000);
        }
    }
}

// Whether process `pid` holds a place in the queue of `store` (a file
// "lock.<n>" there open).
bool holdsATurn(pid_t pid, const fs::path& store) {
    const fs::path fds = "/proc/" + std::to_string(pid) + "/fd";
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(fds, error)) {
        const fs::path target = fs::read_symlink(entry.path(), error);
        if (!error && target.parent_path() == store && target.filename().string().rfind("lock.", 0) == 0) return true;
    }
    return false;
}

// A writer that came first is served first, also where it is held up after
// it came (here stopped) while the lock is free: the one after it waits.
TEST(RegistryTurns, WritersAreServedInTheOrderTheyCame) {
    const TempRegistry store;
    makeKeyK();
    const fs::path order = store.outside() / "order";
    const int held = holdLock(store.root());
    const auto writer = [&](const char* name) {
        return startChild([&order, name] {
            HKEY root = nullptr;
            HKEY key = nullptr;
            if (RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &root) != ERROR_SUCCESS ||
                RegOpenKeyExA(root, "K", 0, KEY_WRITE, &key) != ERROR_SUCCESS || setString(key, "V", name) != ERROR_SUCCESS) {
                return false;
            }
            std::ofstream(order, std::ios::app) << name;
            return true;
        }, held);
    };
    const pid_t first = writer("A");
    ASSERT_GT(first, 0);
    EXPECT_TRUE(comesTrue([&] { return holdsATurn(first, store.root()); }));
    const pid_t second = writer("B");
    ASSERT_GT(second, 0);
    EXPECT_TRUE(comesTrue([&] { return holdsATurn(second, store.root()); }));
    kill(first, SIGSTOP);
    close(held);
    std::optional<int> secondEnded = endsWithin(second, milliseconds(700));
    EXPECT_FALSE(secondEnded) << "the second was served first";
    kill(first, SIGCONT);
    EXPECT_EQ(endsWithin(first, std::chrono::seconds(30)), 0);
    if (!secondEnded) secondEnded = endsWithin(second, std::chrono::seconds(30));
    EXPECT_EQ(secondEnded, 0);
    std::ifstream written(order);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), "AB");
}

// Six writers at once, each holding the lock for 150 ms, with a wait of
// 300 ms: the last waits far longer than that, yet none fails, as the lock
// changes hands all along.
TEST(RegistryTurns, AWaitRunsOutOnlyWhileTheLockStaysInOneHand) {
    const TempRegistry store;
    makeKeyK();
    platform::registrySetLockWait(300);
    const auto slowWriter = [](int i) {
        return [i] {
            HKEY root = nullptr;
            HKEY key = nullptr;
            if (RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &root) != ERROR_SUCCESS ||
                RegOpenKeyExA(root, "K", 0, KEY_WRITE, &key) != ERROR_SUCCESS) {
                return 1;
            }
            platform::registryPauseNext("RegSetValueExA", [] { std::this_thread::sleep_for(milliseconds(150)); });
            return setString(key, ("W" + std::to_string(i)).c_str(), "x") == ERROR_SUCCESS ? 0 : 1;
        };
    };
    std::vector<std::function<int()>> jobs;
    for (int i = 0; i < 6; ++i) jobs.push_back(slowWriter(i));
    const auto start = Clock::now();
    EXPECT_EQ(startTogether(jobs, 60), std::vector<int>(jobs.size(), 0));
    EXPECT_GE(Clock::now() - start, milliseconds(900));
    EXPECT_EQ(valueNamesOf("K"), (std::vector<std::string>{"W0", "W1", "W2", "W3", "W4", "W5"}));
}

// What may stand in the queue before a writer: a turn held (of another
// user's, where the test runs as root) holds it up no longer than the
// lock held does, and the failure names what held it up; a turn nobody
// holds is its ended writer's, and removed; what is no turn file is passed
// over and left as it is.
TEST(RegistryTurns, WhatStandsInTheQueueHoldsAWriterUpNoLongerThanTheLock) {
    enum class Then { HeldUp, Removed, Left };
    struct Case {
        const char* name;
        std::function<int(const fs::path& turn)> plant;  // what it holds: closed afterwards (-1: nothing)
        bool holdLock;                                   // the lock held too
        Then then;
        const char* why;  // where it is held up: what the failure names, and why
    };
    const auto heldTurn = [](const fs::path& turn) {
        std::ofstream(turn).close();
        if (geteuid() == 0) EXPECT_EQ(chown(turn.c_str(), 65534, 65534), 0);
        return holdEntry(turn);
    };
    const Case cases[] = {
        {"a turn held", heldTurn, false, Then::HeldUp,
         "lock.1: the store is held up by another writer's turn, which does not move"},
        {"a turn held, waiting for the lock held", heldTurn, true, Then::HeldUp,
         "lock: the store is locked by another process"},
        {"a turn nobody holds",
         [](const fs::path& turn) {
             std::ofstream(turn).close();
             return -1;
         },
         false, Then::Removed, ""},
        {"a folder",
         [](const fs::path& turn) {
             fs::create_directory(turn);
             return -1;
         },
         false, Then::Left, ""},
        {"a pipe",
         [](const fs::path& turn) {
             EXPECT_EQ(mkfifo(turn.c_str(), 0600), 0);
             return -1;
         },
         false, Then::Left, ""},
        {"a link",
         [](const fs::path& turn) {
             fs::create_symlink(turn.parent_path() / "lock", turn);
             return -1;
         },
         false, Then::Left, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempRegistry store;
        makeKeyK();
        platform::registrySetLockWait(300);
        const fs::path turn = store.root() / "lock.1";
        const int held = c.plant(turn);
        const int lock = c.holdLock ? holdLock(store.root()) : -1;
        HKEY root = nullptr;
        HKEY key = nullptr;
        ASSERT_EQ(RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &root), ERROR_SUCCESS);
        ASSERT_EQ(RegOpenKeyExA(root, "K", 0, KEY_WRITE, &key), ERROR_SUCCESS);
        LONG result = ERROR_SUCCESS;
        const auto start = Clock::now();
        const std::string failures = reportedFailures([&] { result = setString(key, "V", "x"); });
        const auto waited = Clock::now() - start;
        if (c.then == Then::HeldUp) {
            EXPECT_EQ(result, ERROR_WRITE_FAULT);
            EXPECT_GE(waited, milliseconds(300));
            EXPECT_EQ(failures, "RegSetValueExA on HKEY_LOCAL_MACHINE\\K value \"V\": " + store.root().string() + "/" +
                                    c.why + " (error 29)\n");
        } else {
            EXPECT_EQ(result, ERROR_SUCCESS) << failures;
            EXPECT_LT(waited, milliseconds(300));
            EXPECT_EQ(fs::exists(fs::symlink_status(turn)), c.then == Then::Left);
        }
        if (held >= 0) close(held);
        if (lock >= 0) close(lock);
        // Let go, the turn is nobody's: the next writer passes it.
        EXPECT_EQ(setString(key, "V", "y"), ERROR_SUCCESS);
        RegCloseKey(key);
        RegCloseKey(root);
    }
}

}  // namespace
