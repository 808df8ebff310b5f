// Writers in several processes at once on one store, as installers started
// together are: they take turns on the store, keys that two of them make at
// once end as one key holding what both wrote, and a key deleted beside one
// being written ends whole or absent.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "dtm/Exports.h"
#include "platform/Registry.h"
#include "platform/RegistryCalls.h"
#include "platform/StoreWriters.h"
#include "platform/TempRegistry.h"
#include "platform/Win32.h"
#include "support/DeviceRegistration.h"
#include "support/StartTogether.h"

namespace {

namespace fs = std::filesystem;

const std::string kKey = "SOFTWARE\\Nequizer\\PB\\DTMs\\E15\\Tarvix Flow / 47 / PA / V2.03.00";

// Each job in a process of its own, all released at once; 0 where the job
// succeeded. The alarm only guards against a hang: 64 registrations beside a
// machine's worth of busy processes take a minute or two.
std::vector<int> runTogether(const std::vector<std::function<bool()>>& jobs) {
    std::vector<std::function<int()>> processes;
    for (const auto& job : jobs) processes.push_back([job] { return job() ? 0 : 1; });
    return startTogether(processes, kChildAlarm);
}

bool registers() { return DllRegisterServer() == kSelfRegOk; }
bool unregisters() { return DllUnregisterServer() == kSelfRegOk; }

// A registration that succeeds, or fails only because the key it was writing
// was deleted under it (as the store reports its failures).
bool registersUnlessDeleted() {
    bool registered = false;
    const std::string failures = reportedFailures([&] { registered = registers(); });
    std::istringstream lines(failures);
    bool deletedOnly = !failures.empty();
    for (std::string line; std::getline(lines, line);) {
        deletedOnly = deletedOnly && line.size() > 12 && line.compare(line.size() - 12, 12, "(error 1018)") == 0;
    }
    return registered || deletedOnly;
}

// Eight registrations on a new store, round after round: all succeed, though
// all but one find the keys above the device's key made meanwhile.
TEST(RegistryWriters, RegistrationsStartedTogetherAllSucceed) {
    const TempRegistry store;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        fs::remove_all(store.root());
        EXPECT_EQ(runTogether(std::vector<std::function<bool()>>(8, registers)), std::vector<int>(8, 0));
        EXPECT_EQ(valueNamesOf(kKey), kValueNames);
        EXPECT_EQ(store.temporaries(), std::vector<std::string>{});
    }
}

// Sixty-four registrations at once on a store that holds the keys of 5,000
// other devices: a writer's work under the store's lock does not grow with
// what else the store holds, so none waits past its limit for the lock.
TEST(RegistryWriters, ManyRegistrationsOnALargeStoreAllSucceed) {
    const TempRegistry store;
    // Instrumented, or on a busy machine, each turn takes many times its
    // real length: the wait, not the order, would decide.
    platform::registrySetLockWait(60000);
    plantOtherDevices(store.root(), 5000);
    EXPECT_EQ(runTogether(std::vector<std::function<bool()>>(64, registers)), std::vector<int>(64, 0));
    EXPECT_EQ(valueNamesOf(kKey), kValueNames);
    EXPECT_EQ(subkeysOf("SOFTWARE\\Nequizer\\PB\\DTMs\\E15").size(), 5001u);
    EXPECT_EQ(store.temporaries(), std::vector<std::string>{});
}

// Registrations beside unregistrations, on a store where the key is now
// there, now not: it ends whole or absent. Unregistering always succeeds; a
// registration fails only where the key it writes is deleted under it.
TEST(RegistryWriters, RegisterBesideUnregisterEndsWholeOrAbsent) {
    const TempRegistry store;
    const std::vector<std::function<bool()>> jobs = {registersUnlessDeleted, unregisters, registersUnlessDeleted,
                                                     unregisters, unregisters, registersUnlessDeleted,
                                                     registersUnlessDeleted, unregisters};
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        EXPECT_EQ(runTogether(jobs), std::vector<int>(jobs.size(), 0));
        if (keyExists(kKey)) {
            ASSERT_EQ(valueNamesOf(kKey), kValueNames);
        }
        EXPECT_EQ(store.temporaries(), std::vector<std::string>{});
    }
}

// Each call that writes takes its turn on the store: run in a child while
// the test holds the store's lock, it waits for it, and succeeds once the
// lock is free. Readers do not wait.
TEST(RegistryWriters, EachWritingCallWaitsForTheLockAndNoReaderDoes) {
    struct Case {
        const char* name;
        bool waits;
        std::function<HKEY(HKEY root)> before;          // in the child, before the test takes the lock
        std::function<LONG(HKEY root, HKEY key)> call;  // in the child, while the test holds it
    };
    const auto rootItself = [](HKEY root) { return root; };
    const Case cases[] = {
        {"RegCreateKeyExA", true, rootItself, [](HKEY root, HKEY) {
             HKEY key = nullptr;
             return createKey(root, "K\\New", &key);
         }},
        {"RegSetValueExA", true,
         [](HKEY root) {
             HKEY key = nullptr;
             RegOpenKeyExA(root, "K", 0, KEY_WRITE, &key);
             return key;
         },
         [](HKEY, HKEY key) { return setString(key, "W", "x"); }},
        {"RegDeleteKeyA", true, rootItself, [](HKEY root, HKEY) { return RegDeleteKeyA(root, "K"); }},
        {"RegCloseKey of a new key", true,
         [](HKEY root) {
             HKEY key = nullptr;
             createKey(root, "New", &key);
             return key;
         },
         [](HKEY, HKEY key) { return RegCloseKey(key); }},
        {"RegOpenKeyExA for reading", false, rootItself, [](HKEY root, HKEY) {
             HKEY key = nullptr;
             return RegOpenKeyExA(root, "K", 0, KEY_READ, &key);
         }},
        {"registryKey", false, rootItself, [](HKEY, HKEY) -> LONG {
             return valueOf("K", "V") ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempRegistry store;
        HKEY root = nullptr;
        HKEY key = nullptr;
        ASSERT_EQ(RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &root), ERROR_SUCCESS);
        ASSERT_EQ(createKey(root, "K", &key), ERROR_SUCCESS);
        ASSERT_EQ(setString(key, "V", "x"), ERROR_SUCCESS);
        ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);

        int ready[2];
        int go[2];
        ASSERT_EQ(pipe(ready), 0);
        ASSERT_EQ(pipe(go), 0);
        const pid_t child = fork();
        if (child == 0) {
            alarm(kChildAlarm);
            platform::registrySetLockWait(kPatientWait);
            const HKEY handle = c.before(root);
            char byte = 0;
            if (write(ready[1], "r", 1) != 1 || read(go[0], &byte, 1) != 1) _exit(126);
            _exit(c.call(root, handle) == ERROR_SUCCESS ? 0 : 1);
        }
        ASSERT_GT(child, 0);
        close(ready[1]);  // so that a child that died unready ends the read
        char byte = 0;
        EXPECT_EQ(read(ready[0], &byte, 1), 1);
        const int held = holdLock(store.root());
        EXPECT_EQ(write(go[1], "g", 1), 1);
        std::optional<int> ended;
        if (c.waits) {
            EXPECT_TRUE(comesToWaitForLock(child, store.root() / "lock"));
        } else {
            ended = endsWithin(child, kEventually);
            EXPECT_TRUE(ended) << "it waited for the lock";
        }
        close(held);
        if (!ended) ended = endsWithin(child, kEventually);
        EXPECT_EQ(ended, 0);
        for (const int fd : {ready[0], go[0], go[1]}) close(fd);
        RegCloseKey(root);
    }
}

// A lock held longer than a writer waits makes its call fail, naming the
// lock, rather than hang; nothing is made meanwhile.
TEST(RegistryWriters, ALockHeldTooLongMakesAWriterFail) {
    const TempRegistry store;
    fs::create_directories(store.root());
    // Held until the writer is done: one that waited on is caught by the guard.
    const int held = holdLock(store.root());
    const std::optional<std::string> answer = answerInChild([] {
        platform::registrySetLockWait(200);
        bool registered = true;
        const auto start = std::chrono::steady_clock::now();
        const std::string failures = reportedFailures([&] { registered = registers(); });
        const bool waited = std::chrono::steady_clock::now() - start >= std::chrono::milliseconds(200);
        return std::string(registered ? "registered\n" : "") + (waited ? "" : "gave up before its wait\n") + failures;
    }, kEventually);
    close(held);
    EXPECT_EQ(answer, "RegCreateKeyExA on HKEY_LOCAL_MACHINE\\" + kKey + ": " + (store.root() / "lock").string() +
                          ": the store is locked by another process (error 29)\n");
    EXPECT_EQ(store.everything(), (std::vector<fs::path>{store.root(), store.root() / "lock"}));
}

// The lock file may be written by every class of users that may write the
// store's folder, so that on a store shared between users every writer that
// may write the store takes the lock (here, waiting for it while the test
// holds it). One made for its owner only fails another user's writer after
// its tries, naming it, rather than let it go on unlocked, until its owner's
// next write gives it the store's permissions.
TEST(RegistryWriters, EveryWriterThatMayWriteTheStoreTakesItsLock) {
    const TempRegistry store;
    const fs::path lock = store.root() / "lock";
    fs::create_directories(store.root());
    fs::permissions(store.outside(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::permissions(store.root(), fs::perms::all);
    ASSERT_TRUE(registers());
    EXPECT_EQ(fs::status(lock).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                                 fs::perms::group_write | fs::perms::others_read |
                                                 fs::perms::others_write);
    EXPECT_EQ(fs::status(store.root() / "aside").permissions(), fs::perms::all);
    if (geteuid() != 0) GTEST_SKIP() << "another user's writer needs root to play it";
    // The keys too, as a store shared by a group is (umask 002, group-writable).
    for (const auto& entry : fs::recursive_directory_iterator(store.root() / "HKEY_LOCAL_MACHINE")) {
        if (!entry.is_symlink()) fs::permissions(entry.path(), fs::perms::all);
    }
    fs::permissions(store.root() / "HKEY_LOCAL_MACHINE", fs::perms::all);
    const int held = holdLock(store.root());
    const pid_t child = startChild(unregisters, held, true);
    EXPECT_TRUE(comesToWaitForLock(child, lock));
    close(held);
    EXPECT_EQ(endsWithin(child, kEventually), 0);
    EXPECT_FALSE(keyExists(kKey));

    fs::permissions(lock, fs::perms::owner_read | fs::perms::owner_write);
    const auto refused = [&] {
        bool registered = true;
        const std::string reported = reportedFailures([&] { registered = registers(); });
        return !registered && reported.find(lock.string() + ": Permission denied (error 5)") != std::string::npos;
    };
    // Ended within kEventually, short of the child's wait of kPatientWait: not after the lock's wait.
    EXPECT_EQ(endsWithin(startChild(refused, -1, true), kEventually), 0);
    EXPECT_FALSE(keyExists(kKey));
    ASSERT_TRUE(unregisters());
    EXPECT_EQ(endsWithin(startChild(registers, -1, true), kEventually), 0);
    EXPECT_EQ(valueNamesOf(kKey), kValueNames);
}

// The lock file may be read and written by each class of users that may
// write the store's folder, and by no other: one who may only read the store
// cannot open it, and so cannot hold its lock. A lock file of wider modes is
// narrowed by its owner's next write.
TEST(RegistryWriters, OnlyWhoMayWriteTheStoreMayOpenItsLock) {
    using fs::perms;
    const perms rw = perms::owner_read | perms::owner_write;
    struct Case {
        perms folder;
        std::optional<perms> before;  // the lock file's, where one is there before
        perms lock;
    };
    const Case cases[] = {
        {perms::all, std::nullopt, rw | perms::group_read | perms::group_write | perms::others_read | perms::others_write},
        {perms::owner_all | perms::group_all | perms::others_read | perms::others_exec, std::nullopt,
         rw | perms::group_read | perms::group_write},
        {perms::owner_all | perms::group_read | perms::group_exec | perms::others_all, std::nullopt,
         rw | perms::others_read | perms::others_write},
        {perms::owner_all | perms::group_read | perms::group_exec | perms::others_read | perms::others_exec, std::nullopt,
         rw},
        {perms::owner_all | perms::group_read | perms::group_exec | perms::others_read | perms::others_exec,
         rw | perms::group_read | perms::group_write | perms::others_read | perms::others_write, rw},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.folder));
        const TempRegistry store;
        const fs::path path = store.root() / "lock";
        fs::create_directories(store.root());
        fs::permissions(store.outside(), perms::owner_all | perms::group_exec | perms::others_exec);
        fs::permissions(store.root(), c.folder);
        if (c.before) {
            std::ofstream(path).close();
            fs::permissions(path, *c.before);
        }
        ASSERT_TRUE(registers());
        EXPECT_EQ(fs::status(path).permissions(), c.lock);
        if (geteuid() != 0 || (c.folder & perms::others_write) != perms::none) continue;
        EXPECT_EQ(endsWithin(startChild([&path] { return open(path.c_str(), O_RDONLY) < 0 && errno == EACCES; }, -1, true),
                             kEventually),
                  0);
    }
}

// A writer waiting for the lock while the store's folder is taken away, lock
// file and all (nothing of the store's own does that; a user may): once the
// lock is free, it fails naming the store, rather than write into a folder
// that is gone or make another in its place.
TEST(RegistryWriters, AStoreRemovedWhileAWriterWaitsFailsIt) {
    const TempRegistry store;
    fs::create_directories(store.root());
    const int held = holdLock(store.root());
    const std::string expected = "RegCreateKeyExA on HKEY_LOCAL_MACHINE\\" + kKey + ": " + store.root().string() +
                                 ": the store's folder was removed meanwhile (error 1013)\n";
    const pid_t child = startChild([&] {
        bool registered = true;
        const std::string failures = reportedFailures([&] { registered = registers(); });
        return !registered && failures == expected;
    }, held);
    ASSERT_GT(child, 0);
    EXPECT_TRUE(comesToWaitForLock(child, store.root() / "lock"));
    fs::remove_all(store.root());
    close(held);
    EXPECT_EQ(endsWithin(child, kEventually), 0);
    EXPECT_FALSE(fs::exists(store.root()));
}

// A store's folder in which no lock file can be made (as /proc, where making
// a file gives "No such file or directory") fails a writer at once, saying
// why, rather than after the wait for a lock that is never there.
TEST(RegistryWriters, ALockFileThatCannotBeMadeFailsAWriterAtOnce) {
    const TempRegistry store;
    setenv("DTM_REGISTRY_ROOT", "/proc", 1);
    // Answered within kEventually, short of the child's wait of kPatientWait: not after the lock's wait.
    const std::optional<std::string> failures = answerInChild([] {
        platform::registrySetLockWait(kPatientWait);
        bool registered = true;
        const std::string reported = reportedFailures([&] { registered = registers(); });
        return (registered ? "registered\n" : "") + reported;
    }, kEventually);
    EXPECT_EQ(failures, "RegCreateKeyExA on HKEY_LOCAL_MACHINE\\" + kKey +
                            ": /proc/lock: the lock file cannot be made there (No such file or directory) (error 1013)\n");
}

// An entry "lock" that is no lock file is in the way: rather than go on
// unlocked, each writer fails naming it, writes nothing, and makes nothing
// where a link leads.
TEST(RegistryWriters, ALockEntryThatIsNoLockFileRefusesWriters) {
    for (const LockInTheWay& c : locksInTheWay()) {
        SCOPED_TRACE(c.name);
        const TempRegistry store;
        fs::create_directories(store.root());
        const fs::path lock = store.root() / "lock";
        c.plant(lock, store.outside() / "target");
        const std::vector<fs::path> before = store.everything();

        const std::string failures = reportedFailures([] {
            HKEY root = nullptr;
            HKEY key = nullptr;
            ASSERT_EQ(RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &root), ERROR_SUCCESS);
            EXPECT_EQ(createKey(root, "K", &key), ERROR_CANTWRITE);
            if (key != nullptr) RegCloseKey(key);
            RegCloseKey(root);
        });
        EXPECT_EQ(failures, "RegCreateKeyExA on HKEY_LOCAL_MACHINE\\K: " + lock.string() + ": " + c.why +
                                " (error 1013)\n");
        EXPECT_EQ(store.everything(), before);
    }
}

// A connection keeps to the store's folder it opened: a writer waiting for
// the lock while the store's path is given another folder goes on in the
// folder it opened, so that one registration never ends up split between two
// stores. A folder removed meanwhile is not looked up anew by its path.
TEST(RegistryWriters, AConnectionKeepsToTheStoreFolderItOpened) {
    const TempRegistry store;
    fs::create_directories(store.root());
    const int old = holdLock(store.root());
    const pid_t child = startChild(registers, old);
    ASSERT_GT(child, 0);
    EXPECT_TRUE(comesToWaitForLock(child, store.root() / "lock"));

    const fs::path moved = store.outside() / "old";
    fs::rename(store.root(), moved);
    fs::create_directory(store.root());
    const int now = holdLock(store.root());
    close(old);
    EXPECT_EQ(endsWithin(child, kEventually), 0);
    close(now);
    // All of it in the folder it opened, nothing in the one put at its path.
    std::vector<std::string> values;
    const fs::path key = moved / "HKEY_LOCAL_MACHINE" / "k.SOFTWARE" / "k.Nequizer" / "k.PB" / "k.DTMs" / "k.E15" /
                         "k.Tarvix Flow %2F 47 %2F PA %2F V2%2E03%2E00";
    for (const auto& entry : fs::directory_iterator(key)) values.push_back(entry.path().filename().string());
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, (std::vector<std::string>{"v.BottomBarStyle", "v.DLLPATH", "v.Description",
                                                "v.TechnicalDescription", "v.WriteNotAvailableVariablesToDevice"}));
    std::vector<fs::path> there;
    for (const auto& entry : fs::directory_iterator(store.root())) there.push_back(entry.path());
    EXPECT_EQ(there, std::vector<fs::path>{store.root() / "lock"});

    // Removed meanwhile: the next writing call fails naming it, and makes nothing anew.
    HKEY root = nullptr;
    ASSERT_EQ(RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &root), ERROR_SUCCESS);
    fs::remove_all(store.root());
    HKEY made = nullptr;
    EXPECT_EQ(reportedFailures([&] { EXPECT_EQ(createKey(root, "K", &made), ERROR_CANTWRITE); }),
              "RegCreateKeyExA on HKEY_LOCAL_MACHINE\\K: " + store.root().string() +
                  ": the store's folder was removed meanwhile (error 1013)\n");
    RegCloseKey(root);
    EXPECT_FALSE(fs::exists(store.root()));
}

}  // namespace
