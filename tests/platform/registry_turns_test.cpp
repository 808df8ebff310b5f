// The order in which writers get the store's lock, and how long one waits:
// writers are served in the order they come, and one fails only where, for
// one wait, the lock has not changed hands or no writer before it has been
// served, however many came before.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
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

// Whether process `pid` holds a place in the queue of `store`: the lock of
// a file "lock.<n>" there, as the kernel's table of locks shows it.
bool holdsATurn(pid_t pid, const fs::path& store) {
    std::vector<ino_t> turns;
    for (const auto& entry : fs::directory_iterator(store)) {
        struct stat st {};
        if (entry.path().filename().string().rfind("lock.", 0) == 0 && stat(entry.path().c_str(), &st) == 0) {
            turns.push_back(st.st_ino);
        }
    }
    // "1: FLOCK  ADVISORY  WRITE <pid> <major>:<minor>:<inode> 0 EOF"
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
        std::istringstream fields(line);
        std::string number, kind, advisory, mode, holder, file;
        fields >> number >> kind >> advisory >> mode >> holder >> file;
        if (kind != "FLOCK" || mode != "WRITE" || holder != std::to_string(pid)) continue;
        const ino_t inode = std::stoull(file.substr(file.rfind(':') + 1));
        if (std::find(turns.begin(), turns.end(), inode) != turns.end()) return true;
    }
    return false;
}

// A writer that came first is served first, also where it is held up after
// it came (here stopped) while the lock is free: the one after it waits.
// (So a writer stopped while it waits holds those after it up as a holder
// of the lock does.)
TEST(RegistryTurns, WritersAreServedInTheOrderTheyCame) {
    const TempRegistry store;
    makeKeyK();
    const fs::path order = store.outside() / "order";
    // Stray files of numbers no writer takes play no part: a writer's number
    // is one above the highest turn held, and is never larger than
    // 4294967296 (a file of that number nobody holds, and one above it, held).
    std::ofstream(store.root() / "lock.4294967296").close();
    std::ofstream(store.root() / "lock.18446744073709551614").close();
    const int stray = holdEntry(store.root() / "lock.18446744073709551614");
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
    close(stray);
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

// A call made in a child process, so that a wait that never ends fails the
// test rather than hang it: its result, how long it took and the failures it
// reported; nothing where it did not end within ten seconds.
struct Called {
    LONG result;
    milliseconds took;
    std::string failures;
};
std::optional<Called> callInChild(const std::function<LONG()>& call) {
    int out[2];
    if (pipe(out) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        alarm(30);
        close(out[0]);
        LONG result = ERROR_SUCCESS;
        const auto start = Clock::now();
        const std::string failures = reportedFailures([&] { result = call(); });
        const long took = std::chrono::duration_cast<milliseconds>(Clock::now() - start).count();
        const std::string text = std::to_string(result) + ' ' + std::to_string(took) + '\n' + failures;
        _exit(write(out[1], text.data(), text.size()) == static_cast<ssize_t>(text.size()) ? 0 : 1);
    }
    close(out[1]);
    const std::optional<int> ended = endsWithin(child, std::chrono::seconds(10));
    if (!ended) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    std::string text;
    char buffer[4096];
    for (ssize_t n; ended && (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    if (ended != 0) return std::nullopt;
    std::istringstream in(text);
    long result = 0;
    long took = 0;
    in >> result >> took;
    in.ignore(1);
    return Called{static_cast<LONG>(result), milliseconds(took), text.substr(static_cast<std::size_t>(in.tellg()))};
}

// What may stand in the queue before a writer: a turn held (of another
// user's, where the test runs as root) holds it up no longer than the
// lock held does, and the failure names what held it up; a turn nobody
// holds is its ended writer's, and removed; what is no turn file, and a
// stray file of a number no writer takes, are passed over and left as they
// are, also where a turn held stands below them. A turn held at the last
// number, or files of every number above the highest turn held, leave no
// number to take: a writer waits right behind that turn, as behind any.
TEST(RegistryTurns, WhatStandsInTheQueueHoldsAWriterUpNoLongerThanTheLock) {
    struct Case {
        const char* name;
        const char* entry;                               // where it stands in the store's folder
        std::function<int(const fs::path& turn)> plant;  // what it holds: closed afterwards (-1: nothing)
        const char* heldBelow;                           // a turn held that stands below it ("": none)
        bool holdLock;                                   // the lock held too
        bool stays;                                      // the entry is left as it is
        const char* why;  // where it holds the writer up: what the failure names, and why ("": nowhere)
    };
    const auto heldTurn = [](const fs::path& turn) {
        std::ofstream(turn).close();
        if (geteuid() == 0) {
            EXPECT_EQ(chown(turn.c_str(), 65534, 65534), 0);
        }
        return holdEntry(turn);
    };
    const auto file = [](const fs::path& turn) {
        std::ofstream(turn).close();
        return -1;
    };
    const auto folder = [](const fs::path& turn) {
        fs::create_directory(turn);
        return -1;
    };
    const char* const heldUpByATurn = "lock.1: the store is held up by another writer's turn, which does not move";
    const char* const largest = "lock.18446744073709551615";
    const Case cases[] = {
        {"a turn held", "lock.1", heldTurn, "", false, true, heldUpByATurn},
        {"a turn held, waiting for the lock held", "lock.1", heldTurn, "", true, true,
         "lock: the store is locked by another process"},
        {"a turn nobody holds", "lock.1", file, "", false, false, ""},
        {"a turn nobody holds, above a turn held", "lock.2", file, "lock.1", false, false, heldUpByATurn},
        {"a folder", "lock.1", folder, "", false, true, ""},
        {"a folder, above a turn held", "lock.2", folder, "lock.1", false, true, heldUpByATurn},
        {"a pipe", "lock.1",
         [](const fs::path& turn) {
             EXPECT_EQ(mkfifo(turn.c_str(), 0600), 0);
             return -1;
         },
         "", false, true, ""},
        {"a link", "lock.1",
         [](const fs::path& turn) {
             fs::create_symlink(turn.parent_path() / "lock", turn);
             return -1;
         },
         "", false, true, ""},
        {"a turn held at the last number", "lock.4294967296", heldTurn, "", false, true,
         "lock.4294967296: the store is held up by another writer's turn, which does not move"},
        {"a turn nobody holds at the last number, above a turn held", "lock.4294967296", file, "lock.4294967295", false,
         true, "lock.4294967295: the store is held up by another writer's turn, which does not move"},
        {"a stray file of the largest number", largest, file, "", false, true, ""},
        {"a stray file of the largest number held", largest, heldTurn, "", false, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempRegistry store;
        makeKeyK();
        platform::registrySetLockWait(300);
        const fs::path entry = store.root() / c.entry;
        const int below = *c.heldBelow != '\0' ? heldTurn(store.root() / c.heldBelow) : -1;
        const int held = c.plant(entry);
        const int lock = c.holdLock ? holdLock(store.root()) : -1;
        HKEY root = nullptr;
        HKEY key = nullptr;
        ASSERT_EQ(RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &root), ERROR_SUCCESS);
        ASSERT_EQ(RegOpenKeyExA(root, "K", 0, KEY_WRITE, &key), ERROR_SUCCESS);
        const std::optional<Called> called = callInChild([&] { return setString(key, "V", "x"); });
        ASSERT_TRUE(called) << "the wait did not end";
        if (*c.why != '\0') {
            EXPECT_EQ(called->result, ERROR_WRITE_FAULT);
            EXPECT_GE(called->took.count(), 300);
            EXPECT_EQ(called->failures, "RegSetValueExA on HKEY_LOCAL_MACHINE\\K value \"V\": " +
                                            store.root().string() + "/" + c.why + " (error 29)\n");
        } else {
            EXPECT_EQ(called->result, ERROR_SUCCESS) << called->failures;
            EXPECT_LT(called->took.count(), 300);
        }
        EXPECT_EQ(fs::exists(fs::symlink_status(entry)), c.stays);
        for (const int fd : {below, held, lock}) {
            if (fd >= 0) close(fd);
        }
        // Let go, the turns are nobody's: the next writer passes them.
        EXPECT_EQ(setString(key, "V", "y"), ERROR_SUCCESS);
        RegCloseKey(key);
        RegCloseKey(root);
    }
}

// Sets value V of K in a child process beside `other`, which is then ended,
// while the test holds the store's lock as `lock`, let go afterwards: the
// writer fails naming the lock, after one wait of 300 ms and within `withinMs`.
void failsNamingTheLockBeside(const TempRegistry& store, pid_t other, int lock, long withinMs) {
    HKEY root = nullptr;
    HKEY key = nullptr;
    const bool opened = RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &root) == ERROR_SUCCESS &&
                        RegOpenKeyExA(root, "K", 0, KEY_WRITE, &key) == ERROR_SUCCESS;
    const std::optional<Called> called =
        opened ? callInChild([&] { return setString(key, "V", "x"); }) : std::nullopt;
    kill(other, SIGKILL);
    waitpid(other, nullptr, 0);
    close(lock);
    ASSERT_TRUE(opened);
    ASSERT_TRUE(called) << "the wait did not end";
    EXPECT_EQ(called->result, ERROR_WRITE_FAULT);
    EXPECT_GE(called->took.count(), 300);
    EXPECT_LT(called->took.count(), withinMs);
    EXPECT_EQ(called->failures, "RegSetValueExA on HKEY_LOCAL_MACHINE\\K value \"V\": " + store.root().string() +
                                    "/lock: the store is locked by another process (error 29)\n");
    RegCloseKey(key);
    RegCloseKey(root);
}

// The count of hands in the lock file may be written by anyone who may
// write the store: one who holds the lock and keeps counting holds a writer
// up no longer than where no writer before it is served, however many
// entries that are no turns stand in the queue.
TEST(RegistryTurns, ACountOfHandsKeptMovingDoesNotMakeTheWaitEndless) {
    const TempRegistry store;
    makeKeyK();
    platform::registrySetLockWait(300);
    for (int n = 1; n <= 20; ++n) fs::create_directory(store.root() / ("lock." + std::to_string(n)));
    const int lock = holdLock(store.root());
    // Counting in a process of its own, so that the writer's process is forked from one without threads.
    const pid_t counter = fork();
    if (counter == 0) {
        alarm(30);
        for (uint64_t hands = 1000;; ++hands) {
            if (pwrite(lock, &hands, sizeof hands, 0) != static_cast<ssize_t>(sizeof hands)) _exit(1);
            std::this_thread::sleep_for(milliseconds(50));
        }
    }
    ASSERT_GT(counter, 0);
    failsNamingTheLockBeside(store, counter, lock, 2000);
}

// What moves beside a lock held in one hand renews a writer's wait only
// where both move: the lock's count of hands, and the turns held before the
// writer's when it came. Turns made before its own after it came count
// against it, so that they cannot stretch its wait.
TEST(RegistryTurns, AWaitIsRenewedOnlyWhereTheHandsAndTheWritersBeforeItMove) {
    struct Case {
        const char* name;
        std::vector<int> heldFirst;  // turns held before the writer comes
        std::vector<int> heldLater;  // turns made and held once the writer has its place
        int countEvery;              // ticks of 50 ms between two hands counted (0: only one, at the third)
        int leaveEvery;              // ticks between two of these turns let go
    };
    const Case cases[] = {
        {"the writers before it leave, one hand counted", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {}, 0, 3},
        {"turns made before its own after it came leave, the hands counted all along",
         {100},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
         1,
         5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempRegistry store;
        makeKeyK();
        platform::registrySetLockWait(300);
        const int lock = holdLock(store.root());
        const auto turn = [&](int number) { return store.root() / ("lock." + std::to_string(number)); };
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        // Holds the turns in a process of its own, so that letting one go there lets it go.
        const pid_t meddler = fork();
        if (meddler == 0) {
            alarm(30);
            std::vector<int> held;
            const auto hold = [&](int number) {
                std::ofstream(turn(number)).close();
                held.push_back(holdEntry(turn(number)));
            };
            for (const int number : c.heldFirst) hold(number);
            if (write(ready[1], "x", 1) != 1) _exit(1);
            if (!c.heldLater.empty()) {
                while (!fs::exists(turn(c.heldFirst.back() + 1))) std::this_thread::sleep_for(milliseconds(1));
                std::this_thread::sleep_for(milliseconds(200));  // past the writer's look at those before it
                for (const int number : c.heldLater) hold(number);
            }
            for (uint64_t tick = 1;; ++tick) {
                std::this_thread::sleep_for(milliseconds(50));
                const uint64_t hands = 1000 + tick;
                if ((c.countEvery == 0 ? tick == 3 : tick % c.countEvery == 0) &&
                    pwrite(lock, &hands, sizeof hands, 0) != static_cast<ssize_t>(sizeof hands)) {
                    _exit(1);
                }
                if (tick % c.leaveEvery == 0 && !held.empty()) {
                    close(held.back());
                    held.pop_back();
                }
            }
        }
        ASSERT_GT(meddler, 0);
        char byte = 0;
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        close(ready[0]);
        close(ready[1]);
        failsNamingTheLockBeside(store, meddler, lock, 900);
    }
}

// A writer that found no number left waits for the turn of the last number
// alone: once that is let go, it is not held up by the turns of writers that
// came after it.
TEST(RegistryTurns, AWriterThatFoundNoNumberLeftWaitsOnlyForTheLastNumbersTurn) {
    const TempRegistry store;
    makeKeyK();
    platform::registrySetLockWait(3000);
    const fs::path last = store.root() / "lock.4294967296";
    std::ofstream(last).close();
    const pid_t holder = startChild([&last] {
        const int held = holdEntry(last);
        pause();
        return held >= 0;
    });
    ASSERT_GT(holder, 0);
    EXPECT_TRUE(comesTrue([&] { return holdsATurn(holder, store.root()); }));
    const pid_t writer = startChild([] {
        HKEY root = nullptr;
        HKEY key = nullptr;
        return RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &root) == ERROR_SUCCESS &&
               RegOpenKeyExA(root, "K", 0, KEY_WRITE, &key) == ERROR_SUCCESS && setString(key, "V", "x") == ERROR_SUCCESS;
    });
    ASSERT_GT(writer, 0);
    EXPECT_TRUE(comesToWaitForLock(writer, last));
    EXPECT_FALSE(endsWithin(writer, milliseconds(100))) << "the writer did not wait for the last number's turn";
    std::ofstream(store.root() / "lock.1").close();
    const int later = holdEntry(store.root() / "lock.1");  // a writer that came after it, and stays
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    std::optional<int> ended = endsWithin(writer, milliseconds(1500));
    EXPECT_EQ(ended, 0) << "the writer waited for a turn that came after it";
    if (!ended) {
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
    }
    close(later);
}

}  // namespace
