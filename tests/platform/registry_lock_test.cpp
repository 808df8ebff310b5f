// The store's lock where its calls fail or its file is taken away: one lock
// call that fails, whatever its error and wherever it comes, never lets a
// writer in while another holds the lock; only a file system without record
// locks lets writers go on as alone; and a writer whose lock file was removed
// or replaced meanwhile puts nothing in place.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/FcntlFaults.h"
#include "platform/Registry.h"
#include "platform/RegistryCalls.h"
#include "platform/StoreWriters.h"
#include "platform/TempRegistry.h"
#include "platform/Win32.h"

FcntlFaults& fcntlFaults() {
    static FcntlFaults faults;
    return faults;
}

// The program's own fcntl stands before the C library's, so every fcntl call
// of the store, linked into this program, comes here first.
extern "C" int fcntl(int fd, int command, ...) {
    va_list arguments;
    va_start(arguments, command);
    void* const argument = va_arg(arguments, void*);  // an int or a pointer, read as the C library reads it
    va_end(arguments);
    using Fcntl = int (*)(int, int, ...);
    static const auto real = reinterpret_cast<Fcntl>(dlsym(RTLD_NEXT, "fcntl"));
    FcntlFaults& faults = fcntlFaults();
    if (faults.armed) {
        const bool onALock = command == F_OFD_SETLK || command == F_OFD_SETLKW || command == F_OFD_GETLK;
        const bool counted = faults.command == 0 || faults.command == command;
        if ((counted && ++faults.calls == faults.failAt) || (faults.refuseLocks && onALock)) {
            ++faults.failed;
            errno = faults.error;
            return -1;
        }
    }
    return real(fd, command, argument);
}

namespace {

namespace fs = std::filesystem;

// Key K with value V "old", in the store of the test.
void makeKeyK() {
    HKEY root = nullptr;
    HKEY key = nullptr;
    ASSERT_EQ(RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &root), ERROR_SUCCESS);
    ASSERT_EQ(createKey(root, "K", &key), ERROR_SUCCESS);
    ASSERT_EQ(setString(key, "V", "old"), ERROR_SUCCESS);
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    RegCloseKey(root);
}

// One call that sets V of K to "new", with a wait of `waitMs`, as it went.
struct Tried {
    LONG result = ERROR_SUCCESS;
    bool gotIn = false;  // it came to put the value in place
    int calls = 0;       // of fcntl
    int failed = 0;      // of those, made to fail
    std::string failures;
};

// That call, with fcntl faults armed as `arm` sets them.
Tried setV(int32_t waitMs, const std::function<void(FcntlFaults&)>& arm) {
    Tried tried;
    HKEY root = nullptr;
    HKEY key = nullptr;
    EXPECT_EQ(RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &root), ERROR_SUCCESS);
    EXPECT_EQ(RegOpenKeyExA(root, "K", 0, KEY_WRITE, &key), ERROR_SUCCESS);
    platform::registrySetLockWait(waitMs);
    platform::registryPauseNext("RegSetValueExA", [&] { tried.gotIn = true; });
    FcntlFaults& faults = fcntlFaults();
    faults.command = 0;
    faults.calls = 0;
    faults.failed = 0;
    faults.failAt = 0;
    faults.refuseLocks = false;
    arm(faults);
    faults.armed = true;
    tried.failures = reportedFailures([&] { tried.result = setString(key, "V", "new"); });
    faults.armed = false;
    tried.calls = faults.calls;
    tried.failed = faults.failed;
    platform::registryClearFaults();
    RegCloseKey(key);
    RegCloseKey(root);
    return tried;
}

std::string failureOnV(const TempRegistry& store, const std::string& why, LONG code) {
    return "RegSetValueExA on HKEY_LOCAL_MACHINE\\K value \"V\": " + (store.root() / "lock").string() + ": " + why +
           " (error " + std::to_string(code) + ")\n";
}

// Another holds the store's lock, through a descriptor of its own; one call
// of fcntl that the writer makes fails, each call in turn, with each error
// the kernel names. However it fails, the writer never gets in beside the
// holder: it fails, V keeps its value, and nothing is left aside. Where the
// lock file is new (no writer ever had the lock on it), where it is not, and
// where a turn before the writer's is held as well.
TEST(RegistryLock, OneFailedLockCallNeverLetsAWriterInBesideTheHolder) {
    struct Case {
        const char* name;
        std::function<std::vector<int>(const fs::path& store)> hold;  // descriptors closed afterwards
    };
    const Case cases[] = {
        {"the lock held", [](const fs::path& s) { return std::vector<int>{holdLock(s)}; }},
        {"the lock held on a new lock file",
         [](const fs::path& s) {
             fs::remove(s / "lock");
             return std::vector<int>{holdLock(s)};
         }},
        {"the lock and a turn before the writer's held",
         [](const fs::path& s) { return std::vector<int>{holdTurns(s, 1), holdLock(s)}; }},
    };
    constexpr int kLastErrno = 133;  // EHWPOISON, the highest Linux names
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempRegistry store;
        makeKeyK();
        const std::vector<int> held = c.hold(store.root());
        const Tried clean = setV(1, [](FcntlFaults&) {});
        ASSERT_EQ(clean.failures, failureOnV(store, "the store is locked by another process", ERROR_WRITE_FAULT));
        // Each call up to the writer's first wait, and those after it that
        // its wait leaves time for (fewer or more on a busy machine).
        constexpr int kBeforeItsWait = 6;
        ASSERT_GE(clean.calls, kBeforeItsWait);
        int positions = 0;
        for (int error = 1; error <= kLastErrno; ++error) {
            for (int at = 1; at <= std::max(clean.calls, kBeforeItsWait) + 4; ++at) {
                const Tried tried = setV(1, [&](FcntlFaults& faults) {
                    faults.failAt = at;
                    faults.error = error;
                });
                if (tried.failed == 0) continue;  // it made fewer calls this time
                positions = std::max(positions, at);
                SCOPED_TRACE("fcntl call " + std::to_string(at) + " failing with " + std::strerror(error));
                EXPECT_FALSE(tried.gotIn);
                EXPECT_NE(tried.result, ERROR_SUCCESS);
                if (tried.gotIn || tried.result == ERROR_SUCCESS) break;
            }
        }
        EXPECT_GE(positions, kBeforeItsWait) << "the calls a writer makes before its wait were not all made to fail";
        for (const int fd : held) close(fd);
        EXPECT_EQ(textOf("K", "V"), "old");
        EXPECT_EQ(store.temporaries(), std::vector<std::string>{});
    }
}

// A file system without record locks refuses every lock call with the same
// error. Where no writer ever had the lock on the lock file, the writer goes
// on as alone (as it would on such a file system) and sets the value; where
// one did (the count of hands is not 0), the locks worked there once, and the
// writer fails after its wait, naming the error, rather than go on unlocked.
TEST(RegistryLock, OnlyAFileSystemWithoutRecordLocksLetsWritersGoOnAlone) {
    for (const int error : {ENOLCK, EINVAL, EOPNOTSUPP}) {
        for (const bool lockedBefore : {false, true}) {
            SCOPED_TRACE(std::string(std::strerror(error)) + (lockedBefore ? ", the lock taken before" : ""));
            const TempRegistry store;
            makeKeyK();
            if (!lockedBefore) fs::remove(store.root() / "lock");
            const Tried tried = setV(200, [&](FcntlFaults& faults) {
                faults.refuseLocks = true;
                faults.error = error;
            });
            EXPECT_GT(tried.failed, 0);
            if (lockedBefore) {
                EXPECT_EQ(tried.failures, failureOnV(store, std::strerror(error), ERROR_WRITE_FAULT));
                EXPECT_EQ(textOf("K", "V"), "old");
            } else {
                EXPECT_EQ(tried.result, ERROR_SUCCESS) << tried.failures;
                EXPECT_EQ(textOf("K", "V"), "new");
            }
            EXPECT_EQ(store.temporaries(), std::vector<std::string>{});
        }
    }
}

// Removes the store's lock file, or puts another in its place, as one
// clearing "a stale lock" would.
using TakeAway = std::function<void(const fs::path& store)>;
const std::pair<const char*, TakeAway> kTakenAway[] = {
    {"removed", [](const fs::path& store) { fs::remove(store / "lock"); }},
    {"replaced",
     [](const fs::path& store) {
         std::ofstream(store / "lock.new").close();
         fs::rename(store / "lock.new", store / "lock");
     }},
};

// The lock file removed or replaced while a writer holds its lock, right
// before the writer puts its work in place: another writer may hold the
// store's lock on the file now there, so the writer puts nothing in place,
// fails naming the lock file, and leaves nothing aside. For a value, a key
// made, and a key deleted.
TEST(RegistryLock, AWriterWhoseLockFileWasTakenAwayPutsNothingInPlace) {
    struct Case {
        const char* pause;
        std::function<LONG(HKEY root)> call;
        const char* function;
        const char* subject;
    };
    const Case cases[] = {
        {"RegSetValueExA",
         [](HKEY root) {
             HKEY key = nullptr;
             EXPECT_EQ(RegOpenKeyExA(root, "K", 0, KEY_WRITE, &key), ERROR_SUCCESS);
             const LONG result = setString(key, "V", "new");
             RegCloseKey(key);
             return result;
         },
         "RegSetValueExA", "K value \"V\""},
        {"RegCloseKey",
         [](HKEY root) {
             HKEY key = nullptr;
             EXPECT_EQ(createKey(root, "K\\New", &key), ERROR_SUCCESS);
             return RegCloseKey(key);
         },
         "RegCloseKey", "K\\New"},
        {"RegDeleteKeyA", [](HKEY root) { return RegDeleteKeyA(root, "K\\Sub"); }, "RegDeleteKeyA", "K\\Sub"},
    };
    for (const Case& c : cases) {
        for (const auto& [how, takeAway] : kTakenAway) {
            SCOPED_TRACE(std::string(c.function) + ", the lock file " + how);
            const TempRegistry store;
            makeKeyK();
            HKEY root = nullptr;
            HKEY sub = nullptr;
            ASSERT_EQ(RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &root), ERROR_SUCCESS);
            ASSERT_EQ(createKey(root, "K\\Sub", &sub), ERROR_SUCCESS);
            ASSERT_EQ(RegCloseKey(sub), ERROR_SUCCESS);
            platform::registryPauseNext(c.pause, [&, takeAway = takeAway] { takeAway(store.root()); });
            LONG result = ERROR_SUCCESS;
            const std::string failures = reportedFailures([&] { result = c.call(root); });
            RegCloseKey(root);
            EXPECT_EQ(result, ERROR_CANTWRITE);
            EXPECT_EQ(failures, std::string(c.function) + " on HKEY_LOCAL_MACHINE\\" + c.subject + ": " +
                                    (store.root() / "lock").string() +
                                    ": the lock file was removed or replaced meanwhile (error 1013)\n");
            EXPECT_EQ(textOf("K", "V"), "old");
            EXPECT_EQ(subkeysOf("K"), std::vector<std::string>{"Sub"});
            EXPECT_EQ(store.temporaries(), std::vector<std::string>{});
        }
    }
}

// The lock file removed or replaced while a writer waits for its lock, and
// the new one held by the next writer, as it makes it: when the old one is
// let go, the writer holds the lock of a file that is no longer the store's,
// beside the one who holds the store's; it fails, naming the lock file, and
// writes nothing.
TEST(RegistryLock, AWriterWaitingOnALockFileTakenAwayFails) {
    for (const auto& [how, takeAway] : kTakenAway) {
        SCOPED_TRACE(std::string("the lock file ") + how);
        const TempRegistry store;
        makeKeyK();
        const std::string expected = failureOnV(store, "the lock file was removed or replaced meanwhile", ERROR_CANTWRITE);
        const int old = holdLock(store.root());
        const pid_t writer = startChild([&] {
            HKEY root = nullptr;
            HKEY key = nullptr;
            LONG result = ERROR_SUCCESS;
            const std::string failures = reportedFailures([&] {
                if (RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &root) == ERROR_SUCCESS &&
                    RegOpenKeyExA(root, "K", 0, KEY_WRITE, &key) == ERROR_SUCCESS) {
                    result = setString(key, "V", "new");
                }
            });
            return result == ERROR_CANTWRITE && failures == expected;
        }, old);
        ASSERT_GT(writer, 0);
        EXPECT_TRUE(comesToWaitForLock(writer, store.root() / "lock"));
        takeAway(store.root());
        const int now = holdLock(store.root());
        close(old);
        EXPECT_EQ(endsWithin(writer, std::chrono::seconds(30)), 0);
        close(now);
        EXPECT_EQ(textOf("K", "V"), "old");
        EXPECT_EQ(store.temporaries(), std::vector<std::string>{});
    }
}

}  // namespace
