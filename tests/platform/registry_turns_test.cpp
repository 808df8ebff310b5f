// The order in which writers get the store's lock, and how long one waits:
// writers are served in the order they come, a writer that ends leaves
// nothing in the queue, and one fails only where, for one wait, the lock has
// not changed hands or no writer before it has been served, however many
// came before.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/LockCallFaults.h"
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

// Sets value V of K to `value`; true where it succeeded.
bool setsV(const char* value) {
    HKEY root = nullptr;
    HKEY key = nullptr;
    const bool set = RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &root) == ERROR_SUCCESS &&
                     RegOpenKeyExA(root, "K", 0, KEY_WRITE, &key) == ERROR_SUCCESS &&
                     setString(key, "V", value) == ERROR_SUCCESS;
    if (key != nullptr) RegCloseKey(key);
    if (root != nullptr) RegCloseKey(root);
    return set;
}

// One call as the writer saw it while it held the lock: the count of hands
// then, the turn it had, and who it was.
struct Served {
    uint64_t hands;
    uint64_t turn;  // 0: it had none
    std::string who;
};

// Sets value `who` of K from `begin` until `end`, waiting `pause` between
// two calls; each call notes how it was served in `log`. The number of
// calls that failed.
int setValuesUntil(const fs::path& store, const fs::path& log, const std::string& who, Clock::time_point begin,
                   Clock::time_point end, milliseconds pause) {
    HKEY root = nullptr;
    HKEY key = nullptr;
    if (RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &root) != ERROR_SUCCESS ||
        RegOpenKeyExA(root, "K", 0, KEY_WRITE, &key) != ERROR_SUCCESS) {
        return 1;
    }
    std::this_thread::sleep_until(begin);
    int failures = 0;
    do {  // once at least, however late a busy machine lets it start
        platform::registryPauseNext("RegSetValueExA", [&] {
            std::ofstream(log, std::ios::app) << readCount(store, kHandsAt) << ' ' << turnOf(getpid(), store).value_or(0)
                                              << ' ' << who << '\n';
        });
        failures += setString(key, who.c_str(), "x") != ERROR_SUCCESS;
        std::this_thread::sleep_for(pause);
    } while (Clock::now() < end);
    return std::min(failures, 100);
}

// Ten writers set a value again and again, and a late one sets a value every
// tenth of a second beside them: the lock passes from hand to hand in the
// order of the writers' turns, each had one, and none fails.
TEST(RegistryTurns, WritersAreServedInTheOrderOfTheirTurns) {
    const TempRegistry store;
    makeKeyK();
    const fs::path log = store.outside() / "served";
    const auto begin = Clock::now() + milliseconds(200);
    const auto end = begin + milliseconds(1200);
    std::vector<std::function<int()>> jobs;
    for (int i = 0; i < 10; ++i) {
        jobs.push_back([&, i] { return setValuesUntil(store.root(), log, "L" + std::to_string(i), begin, end, milliseconds(0)); });
    }
    jobs.push_back([&] { return setValuesUntil(store.root(), log, "late", begin + milliseconds(300), end, milliseconds(100)); });
    EXPECT_EQ(startTogether(jobs, kChildAlarm), std::vector<int>(jobs.size(), 0));
    std::vector<Served> served;
    std::ifstream in(log);
    for (Served call; in >> call.hands >> call.turn >> call.who;) served.push_back(call);
    ASSERT_FALSE(served.empty());
    std::sort(served.begin(), served.end(), [](const Served& a, const Served& b) { return a.hands < b.hands; });
    std::map<std::string, int> calls;
    for (std::size_t i = 0; i < served.size(); ++i) {
        SCOPED_TRACE(served[i].who + " with turn " + std::to_string(served[i].turn) + " at hand " +
                     std::to_string(served[i].hands));
        ++calls[served[i].who];
        EXPECT_NE(served[i].turn, 0u);
        if (i == 0) continue;
        EXPECT_EQ(served[i].hands, served[i - 1].hands + 1) << "a hand that noted nothing";
        EXPECT_GT(served[i].turn, served[i - 1].turn) << "served before a writer whose turn came first";
    }
    EXPECT_EQ(calls.size(), jobs.size());
    EXPECT_GT(calls["late"], 0);
}

// A writer that came first is served first, also where it is held up after
// it came (here stopped) while the lock is free: the writers after it wait,
// also where one between them is killed, so that a writer looks at every turn
// before its own, not at the one next to it, and where the last one's first
// look at the turns before its own fails, which tells it nothing. Numbers
// come from the queue's count, above every turn given before, not from a
// free place below a turn held.
TEST(RegistryTurns, AWriterHeldUpAfterItCameIsNotOvertaken) {
    struct Case {
        const char* name;
        std::vector<const char*> writers;  // in the order they come, the first stopped
        std::vector<std::size_t> killed;   // by their place among them
        bool lookFails;                    // the last one's first look at the turns
        const char* order;                 // in which those left are served
    };
    const Case cases[] = {
        {"the one before it stopped", {"A", "B"}, {}, false, "AB"},
        {"the one before it stopped, the one between them killed", {"A", "B", "C"}, {1}, false, "AC"},
        {"the one before it stopped, its first look failing", {"A", "B"}, {}, true, "AB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempRegistry store;
        makeKeyK();
        const fs::path order = store.outside() / "order";
        const int held = holdLock(store.root());
        writeCount(store.root(), kNextAt, 5);  // turns 1 to 4 free below the first writer's
        std::vector<pid_t> writers;
        for (const char* name : c.writers) {
            const bool lookFails = c.lookFails && name == c.writers.back();
            writers.push_back(startChild([&order, name, lookFails] {
                // Noted while it holds the lock, so that the order is the lock's own.
                platform::registryPauseNext("RegSetValueExA", [&] { std::ofstream(order, std::ios::app) << name; });
                LockCallFaults& faults = lockCallFaults();
                faults.clear();
                faults.command = F_OFD_GETLK;
                faults.failAt = lookFails ? 1 : 0;
                faults.error = EIO;
                faults.armed = lookFails;
                return setsV(name);
            }, held));
            ASSERT_GT(writers.back(), 0);
            const uint64_t turn = 4 + writers.size();
            EXPECT_TRUE(comesTrue([&] { return turnOf(writers.back(), store.root()) == turn; }));
        }
        // In a group of its own: the kernel hangs up the stopped members of a
        // group its starting shell left, which the test's may be; this one is
        // left only when the test ends, and a writer still stopped goes with it.
        EXPECT_EQ(setpgid(writers.front(), writers.front()), 0);
        kill(writers.front(), SIGSTOP);
        for (const std::size_t place : c.killed) {
            kill(writers[place], SIGKILL);
            EXPECT_EQ(endsWithin(writers[place], kEventually), -1);
        }
        close(held);
        std::optional<int> lastEnded = endsWithin(writers.back(), milliseconds(500));
        EXPECT_FALSE(lastEnded) << "the last was served first";
        kill(writers.front(), SIGCONT);
        EXPECT_EQ(endsWithin(writers.front(), kEventually), 0);
        if (!lastEnded) lastEnded = endsWithin(writers.back(), kEventually);
        EXPECT_EQ(lastEnded, 0);
        std::ifstream written(order);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), c.order);
    }
}

// Writers killed while they wait, however they are killed, leave nothing
// behind: the writer before them and the next one are served, no turn stays
// held, and the store's folder holds what it held before.
TEST(RegistryTurns, NothingAWriterKilledWhileItWaitsLeavesStays) {
    const TempRegistry store;
    makeKeyK();
    std::set<fs::path> before;
    for (const auto& entry : fs::directory_iterator(store.root())) before.insert(entry.path());
    const int held = holdLock(store.root());
    const uint64_t next = readCount(store.root(), kNextAt);
    std::vector<pid_t> writers;
    for (uint64_t turn = next; turn < next + 4; ++turn) {
        writers.push_back(startChild([] { return setsV("x"); }, held));
        ASSERT_GT(writers.back(), 0);
        EXPECT_TRUE(comesTrue([&] { return turnOf(writers.back(), store.root()) == turn; }));
    }
    const int signals[] = {SIGTERM, SIGKILL, SIGINT};
    for (int i = 0; i < 3; ++i) {
        kill(writers[i + 1], signals[i]);
        EXPECT_EQ(endsWithin(writers[i + 1], kEventually), -1);
    }
    close(held);
    EXPECT_EQ(endsWithin(writers[0], kEventually), 0);
    EXPECT_EQ(endsWithin(startChild([] { return setsV("y"); }), kEventually), 0);
    const int look = open((store.root() / "lock").c_str(), O_RDWR | O_CLOEXEC);
    struct flock range {};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    ASSERT_EQ(fcntl(look, F_OFD_GETLK, &range), 0);
    EXPECT_EQ(range.l_type, F_UNLCK) << "a range held from byte " << range.l_start;
    close(look);
    std::set<fs::path> after;
    for (const auto& entry : fs::directory_iterator(store.root())) after.insert(entry.path());
    EXPECT_EQ(after, before);
}

// Twelve writers at once, each holding the lock for 500 ms, with a wait of
// 2,500 ms (two seconds of room for each hand-over, as on a busy machine):
// the last waits more than twice as long as that, yet none fails, as the
// lock changes hands all along.
TEST(RegistryTurns, AWaitRunsOutOnlyWhileTheLockStaysInOneHand) {
    const TempRegistry store;
    makeKeyK();
    platform::registrySetLockWait(2500);
    std::vector<std::function<int()>> jobs;
    for (int i = 0; i < 12; ++i) {
        jobs.push_back([i] {
            platform::registryPauseNext("RegSetValueExA", [] { std::this_thread::sleep_for(milliseconds(500)); });
            HKEY root = nullptr;
            HKEY key = nullptr;
            return RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &root) == ERROR_SUCCESS &&
                           RegOpenKeyExA(root, "K", 0, KEY_WRITE, &key) == ERROR_SUCCESS &&
                           setString(key, ("W" + std::to_string(i)).c_str(), "x") == ERROR_SUCCESS
                       ? 0
                       : 1;
        });
    }
    const auto start = Clock::now();
    EXPECT_EQ(startTogether(jobs, kChildAlarm), std::vector<int>(jobs.size(), 0));
    EXPECT_GE(Clock::now() - start, milliseconds(6000));
    std::vector<std::string> names;
    for (int i = 0; i < 12; ++i) names.push_back("W" + std::to_string(i));
    std::sort(names.begin(), names.end());
    EXPECT_EQ(valueNamesOf("K"), names);
}

// A call made in a child process, so that a wait that never ends fails the
// test rather than hang it: its result, how long it took and the failures it
// reported; nothing where it did not end within kEventually.
struct Called {
    LONG result;
    milliseconds took;
    std::string failures;
};
std::optional<Called> callInChild(const std::function<LONG()>& call) {
    const std::optional<std::string> text = answerInChild([&] {
        LONG result = ERROR_SUCCESS;
        const auto start = Clock::now();
        const std::string failures = reportedFailures([&] { result = call(); });
        const long took = std::chrono::duration_cast<milliseconds>(Clock::now() - start).count();
        return std::to_string(result) + ' ' + std::to_string(took) + '\n' + failures;
    }, kEventually);
    if (!text) return std::nullopt;
    std::istringstream in(*text);
    long result = 0;
    long took = 0;
    in >> result >> took;
    in.ignore(1);
    return Called{static_cast<LONG>(result), milliseconds(took), text->substr(static_cast<std::size_t>(in.tellg()))};
}

// A writer's wait in the tests where it must run out: far shorter than the
// 10 s a writer waits, long beside a quiet machine's hand-over.
constexpr int32_t kShortWait = 200;

// Sets value V of K in a child process with a wait of `waitMs`, running
// `comes` in it right before.
std::optional<Called> setVInChild(int32_t waitMs = kShortWait, const std::function<void()>& comes = [] {}) {
    HKEY root = nullptr;
    HKEY key = nullptr;
    if (RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &root) != ERROR_SUCCESS ||
        RegOpenKeyExA(root, "K", 0, KEY_WRITE, &key) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    platform::registrySetLockWait(waitMs);
    std::optional<Called> called = callInChild([&] {
        comes();
        return setString(key, "V", "x");
    });
    platform::registrySetLockWait(10000);
    RegCloseKey(key);
    RegCloseKey(root);
    return called;
}

std::string failureOnV(const TempRegistry& store, const std::string& why) {
    return "RegSetValueExA on HKEY_LOCAL_MACHINE\\K value \"V\": " + store.root().string() + "/lock: " + why +
           " (error 29)\n";
}


// What may stand in the queue before a writer: a turn held holds it up no
// longer than the lock held does, and the failure names what held it up; a
// turn whose writer has ended holds nobody up. Where its own turn is held
// already, or the count of numbers has run past the last, the writer still
// gets the lock; so it does, after one wait, where the count stays locked.
// Entries named like turns in the store's folder play no part.
TEST(RegistryTurns, WhatStandsInTheQueueHoldsAWriterUpNoLongerThanTheLock) {
    struct Case {
        const char* name;
        std::function<std::vector<int>(const fs::path& store)> plant;  // descriptors closed afterwards
        const char* why;  // what the failure says ("": the call succeeds)
    };
    using Fds = std::vector<int>;
    const Case cases[] = {
        {"a turn held", [](const fs::path& s) { return Fds{holdTurns(s, 1)}; }, kHeldUpByATurn},
        {"a turn held, waiting for the lock held",
         [](const fs::path& s) { return Fds{holdTurns(s, 1), holdLock(s)}; }, kLockedByAnother},
        {"a turn whose writer ended", [](const fs::path& s) { close(holdTurns(s, 1)); return Fds{}; }, ""},
        {"the writer's own turn held by a stranger",
         [](const fs::path& s) { return Fds{holdRange(s, kFirstTurnAt + static_cast<off_t>(readCount(s, kNextAt)), 1)}; },
         ""},
        {"every turn held by a stranger", [](const fs::path& s) { return Fds{holdRange(s, kFirstTurnAt, 0)}; }, ""},
        {"the count of numbers past the last",
         [](const fs::path& s) {
             writeCount(s, kNextAt, ~uint64_t{0});
             return Fds{holdRange(s, kFirstTurnAt + 2, 1)};  // a stranger's turn past the writer's
         },
         ""},
        {"the count of numbers locked", [](const fs::path& s) { return Fds{holdRange(s, kNextAt, 8)}; }, ""},
        {"the count of numbers locked, and the lock",
         [](const fs::path& s) { return Fds{holdRange(s, kNextAt, 8), holdLock(s)}; }, kLockedByAnother},
        {"entries named as turns of files",
         [](const fs::path& s) {
             for (int n = 1; n <= 50; ++n) fs::create_directory(s / ("lock." + std::to_string(n)));
             std::ofstream(s / "lock.51").close();
             return Fds{holdEntry(s / "lock.51")};
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempRegistry store;
        makeKeyK();
        const std::vector<int> held = c.plant(store.root());
        const std::optional<Called> called = setVInChild();
        ASSERT_TRUE(called) << "the wait did not end";
        if (*c.why != '\0') {
            EXPECT_EQ(called->result, ERROR_WRITE_FAULT);
            EXPECT_GE(called->took.count(), kShortWait);
            EXPECT_EQ(called->failures, failureOnV(store, c.why));
        } else {
            EXPECT_EQ(called->result, ERROR_SUCCESS) << called->failures;
        }
        for (const int fd : held) close(fd);
        // Let go, they hold nobody up.
        EXPECT_TRUE(setsV("y"));
    }
}

// Takes (F_WRLCK) or lets go of (F_UNLCK) turn `turn` through `fd`.
void setTurn(int fd, short type, uint64_t turn) {
    struct flock range {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = kFirstTurnAt + static_cast<off_t>(turn);
    range.l_len = 1;
    EXPECT_EQ(fcntl(fd, F_OFD_SETLK, &range), 0);
}

void letGo(int fd, uint64_t turn) { setTurn(fd, F_UNLCK, turn); }

// Holds the next `count` turns but one in two, in one hand, each a range of
// its own: the descriptor, and the first's number (the next is the first's
// plus twice `count`).
std::pair<int, uint64_t> holdEveryOther(const fs::path& store, uint64_t count) {
    const uint64_t first = readCount(store, kNextAt);
    const int held = holdRange(store, kFirstTurnAt + static_cast<off_t>(first), 1);
    for (uint64_t n = 1; n < count; ++n) setTurn(held, F_WRLCK, first + 2 * n);
    writeCount(store, kNextAt, first + 2 * count);
    return {held, first};
}

// A writer with a wait of `waitMs` beside a meddler: a process of its own
// that holds the store's lock, counts a hand every `countEvery` ticks of
// 50 ms (0: only at the third), runs `meddle` at each tick (and at tick 0,
// before the writer comes) and lets the lock go at tick `letGoAt`. The
// ticks begin once the writer has the lock file open, however long a busy
// machine takes to start it.
std::optional<Called> besideAMeddler(const TempRegistry& store, int32_t waitMs, int countEvery, int letGoAt,
                                     const std::function<void(int tick)>& meddle) {
    int ready[2];
    int writer[2];
    if (pipe(ready) != 0) return std::nullopt;
    if (pipe(writer) != 0) {
        close(ready[0]);
        close(ready[1]);
        return std::nullopt;
    }
    const pid_t meddler = fork();
    if (meddler == 0) {
        alarm(kChildAlarm);
        close(writer[1]);
        const int lock = holdLock(store.root());
        meddle(0);
        pid_t comes = 0;
        if (write(ready[1], "x", 1) != 1 || read(writer[0], &comes, sizeof comes) != sizeof comes ||
            !comesToWaitForLock(comes, store.root() / "lock")) {
            _exit(1);
        }
        for (int tick = 1;; ++tick) {
            std::this_thread::sleep_for(milliseconds(50));
            const uint64_t hands = 1000 + static_cast<uint64_t>(tick);
            if ((countEvery == 0 ? tick == 3 : tick % countEvery == 0) &&
                pwrite(lock, &hands, sizeof hands, kHandsAt) != static_cast<ssize_t>(sizeof hands)) {
                _exit(1);
            }
            meddle(tick);
            if (tick == letGoAt) close(lock);
        }
    }
    close(ready[1]);  // so that a meddler that died unready ends the read
    close(writer[0]);
    char byte = 0;
    const bool started = meddler > 0 && read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    const std::optional<Called> called = started ? setVInChild(waitMs, [&] {
        const pid_t me = getpid();
        if (write(writer[1], &me, sizeof me) != sizeof me) _exit(1);
    }) : std::nullopt;
    close(writer[1]);
    if (meddler > 0) {
        kill(meddler, SIGKILL);
        waitpid(meddler, nullptr, 0);
    }
    return called;
}

// The writer beside a meddler (see besideAMeddler) fails after one wait of
// kShortWait, naming the lock, long before the meddler lets it go, which a
// writer whose wait was renewed would get.
void failsNamingTheLockBeside(const TempRegistry& store, int countEvery, int letGoAt,
                              const std::function<void(int tick)>& meddle) {
    const std::optional<Called> called = besideAMeddler(store, kShortWait, countEvery, letGoAt, meddle);
    ASSERT_TRUE(called) << "the wait did not end";
    EXPECT_EQ(called->result, ERROR_WRITE_FAULT);
    EXPECT_GE(called->took.count(), kShortWait);
    EXPECT_EQ(called->failures, failureOnV(store, kLockedByAnother));
}

// The count of hands in the lock file may be written by anyone who may
// write the store: one who holds the lock and keeps counting holds a writer
// up no longer than where no writer before it is served.
TEST(RegistryTurns, ACountOfHandsKeptMovingDoesNotMakeTheWaitEndless) {
    const TempRegistry store;
    makeKeyK();
    failsNamingTheLockBeside(store, 1, 60, [](int) {});
}

// What moves beside a lock held in one hand renews a writer's wait only
// where both move: the lock's count of hands, and the lowest turn held
// before the writer's, up; and that at most once for each number between
// the lowest when the wait began and its own. Each case lets the lock go
// once what it moves is over, which a writer renewed otherwise would still
// be waiting for. Turns made below those before it after it came, and let go
// one by one, do not count, nor does a turn taken lower and lower, nor do the
// gaps between turns filled, nor turns let go behind the lowest; a turn slid
// up as it is let go renews the wait once for each number it passes, as do
// the turns of one range let go from its front, which are writers served.
TEST(RegistryTurns, AWaitIsRenewedOnlyWhereTheHandsAndTheWritersBeforeItMove) {
    struct Case {
        const char* name;
        int countEvery;  // see failsNamingTheLockBeside
        int letGoAt;
        // Sets the queue up at tick 0 in the meddler (the writer's number comes
        // next), and moves it at each later tick.
        std::function<void(const fs::path& store, int tick)> meddle;
    };
    const auto tenBefore = [](const fs::path& store, int tick, std::vector<int>& turns) {
        if (tick == 0) {
            for (int i = 0; i < 10; ++i) turns.push_back(holdTurns(store, 1));
        }
    };
    const Case cases[] = {
        {"the writers before it leave from the last, one hand counted", 0, 32,
         [&, turns = std::vector<int>()](const fs::path& store, int tick) mutable {
             tenBefore(store, tick, turns);
             if (tick > 0 && tick % 3 == 0 && !turns.empty()) {
                 close(turns.back());
                 turns.pop_back();
             }
         }},
        {"the writers before it leave from the first, no hand counted", 1000000, 22,
         [&, turns = std::vector<int>()](const fs::path& store, int tick) mutable {
             tenBefore(store, tick, turns);
             if (tick > 0 && tick % 2 == 0 && !turns.empty()) {
                 close(turns.front());
                 turns.erase(turns.begin());
             }
         }},
        {"turns made below those before it after it came leave one by one, the hands counted all along", 1, 20,
         [later = std::vector<int>()](const fs::path& store, int tick) mutable {
             if (tick == 0) {
                 writeCount(store, kNextAt, 50);
                 holdTurns(store, 1);  // turn 50, and numbers left empty up to the writer's, 100
                 writeCount(store, kNextAt, 100);
             } else if (tick == 1) {
                 while (readCount(store, kNextAt) != 101) std::this_thread::sleep_for(milliseconds(1));
                 for (off_t turn = 1; turn <= 12; ++turn) later.push_back(holdRange(store, kFirstTurnAt + turn, 1));
             } else if (!later.empty()) {
                 close(later.front());
                 later.erase(later.begin());
             }
         }},
        {"the gaps between the turns before it filled, none let go, the hands counted all along", 1, 26,
         [held = -1, first = uint64_t{0}](const fs::path& store, int tick) mutable {
             if (tick == 0) {  // turns first, first + 2, ... first + 18; the writer's is first + 20
                 std::tie(held, first) = holdEveryOther(store, 10);
             } else if (tick == 26) {
                 close(held);
             } else if (tick % 3 == 1) {  // one gap every 150 ms
                 setTurn(held, F_WRLCK, first + 1 + 2 * static_cast<uint64_t>(tick / 3));
             }
         }},
        {"two thousand ranges before it in one hand let go one by one, the hands counted all along", 1, 20,
         [held = -1, first = uint64_t{0}](const fs::path& store, int tick) mutable {
             if (tick == 0) {  // past what a wait counts
                 std::tie(held, first) = holdEveryOther(store, 2000);
             } else if (tick == 20) {
                 close(held);
             } else {
                 letGo(held, first + 4000 - 2 * static_cast<uint64_t>(tick));
             }
         }},
        {"a turn before its own taken lower and lower as the one above is let go, the hands counted all along", 1, 40,
         [held = -1, turn = uint64_t{60}](const fs::path& store, int tick) mutable {
             if (tick == 0) {
                 held = holdRange(store, kFirstTurnAt + static_cast<off_t>(turn), 1);
                 writeCount(store, kNextAt, 100);  // the writer's is 100
             } else if (turn > 1) {
                 const int next = holdRange(store, kFirstTurnAt + static_cast<off_t>(--turn), 1);
                 close(held);
                 held = next;
             }
         }},
        {"a turn before its own taken as another is let go, on and on, the hands counted all along", 1, 40,
         [rolled = -1, turn = uint64_t{0}, writers = uint64_t{0}](const fs::path& store, int tick) mutable {
             if (tick == 0) {
                 rolled = holdTurns(store, 1);
                 turn = readCount(store, kNextAt) - 1;
                 writers = turn + 4;  // three numbers between: renewed three times at most
                 writeCount(store, kNextAt, writers);
             } else if (turn + 1 < writers) {
                 const int next = holdRange(store, kFirstTurnAt + static_cast<off_t>(++turn), 1);
                 close(rolled);
                 rolled = next;
             } else {  // right before the writer's, taken anew: no place left to rise to
                 close(rolled);
                 rolled = holdRange(store, kFirstTurnAt + static_cast<off_t>(turn), 1);
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempRegistry store;
        makeKeyK();
        auto meddle = c.meddle;
        failsNamingTheLockBeside(store, c.countEvery, c.letGoAt, [&](int tick) { meddle(store.root(), tick); });
    }
}

// A writer that came while the count of numbers was locked, and waited for
// it, counts the writers before the number it then takes: as they are served
// and the lock changes hands, its wait is renewed.
TEST(RegistryTurns, AWriterThatWaitedForItsNumberCountsTheWritersBeforeIt) {
    const TempRegistry store;
    makeKeyK();
    const std::optional<Called> called =
        besideAMeddler(store, 2000, 1, 60, [counter = -1, turns = std::vector<int>()](int tick) mutable {
            const fs::path root = fs::path(std::getenv("DTM_REGISTRY_ROOT"));
            if (tick == 0) counter = holdRange(root, kNextAt, 8);
            if (tick == 2) {  // 57 writers take their numbers before it
                const uint64_t next = readCount(root, kNextAt);
                for (uint64_t n = next; n < next + 57; ++n) turns.push_back(holdRange(root, kFirstTurnAt + static_cast<off_t>(n), 1));
                writeCount(root, kNextAt, next + 57);
                close(counter);
            }
            // One served at each tick up to right before the lock is let go, half as long again as the
            // wait: the wait runs out only where it is not renewed, or where a tick takes half of it.
            if (tick > 2 && !turns.empty()) {
                close(turns.front());
                turns.erase(turns.begin());
            }
        });
    ASSERT_TRUE(called) << "the wait did not end";
    EXPECT_EQ(called->result, ERROR_SUCCESS) << called->failures;
}

// What a writer holds goes with its call, in the process that lives on after
// it: a call that failed on the lock or on the turn before its own, and a
// call that forked a child meanwhile, hold nobody up.
TEST(RegistryTurns, WhatAWriterHeldGoesWithItsCall) {
    const std::pair<const char*, std::function<int(const fs::path&)>> holdsItUp[] = {
        {"a call that failed on the lock", holdLock},
        {"a call that failed waiting for its turn", [](const fs::path& store) { return holdTurns(store, 1); }},
    };
    for (const auto& [name, holdUp] : holdsItUp) {
        SCOPED_TRACE(name);
        const TempRegistry store;
        makeKeyK();
        const int held = holdUp(store.root());
        platform::registrySetLockWait(kShortWait);
        EXPECT_FALSE(setsV("x"));
        platform::registrySetLockWait(10000);
        close(held);
        const std::optional<Called> called = setVInChild();
        ASSERT_TRUE(called) << "the wait did not end";
        EXPECT_EQ(called->result, ERROR_SUCCESS) << called->failures;
    }
    {
        SCOPED_TRACE("a call that forked a child while it held the lock");
        const TempRegistry store;
        makeKeyK();
        pid_t child = -1;
        platform::registryPauseNext("RegSetValueExA", [&] {
            child = fork();
            if (child == 0) {
                alarm(kChildAlarm);
                pause();
                _exit(0);
            }
        });
        EXPECT_TRUE(setsV("x"));
        const std::optional<Called> called = setVInChild();
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        ASSERT_TRUE(called) << "the wait did not end";
        EXPECT_EQ(called->result, ERROR_SUCCESS) << called->failures;
    }
}

}  // namespace
