// Writers in several processes at once on one store, as installers started
// together are: they take turns on the store, keys that two of them make at
// once end as one key holding what both wrote, and a key deleted beside one
// being written ends whole or absent.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "dtm/Exports.h"
#include "platform/Registry.h"
#include "platform/TempRegistry.h"
#include "platform/Win32.h"
#include "support/StartTogether.h"

namespace {

namespace fs = std::filesystem;

const std::string kKey = "SOFTWARE\\Nequizer\\PB\\DTMs\\E15\\Tarvix Flow / 47 / PA / V2.03.00";
const std::vector<std::string> kValueNames = {"BottomBarStyle", "DLLPATH", "Description", "TechnicalDescription",
                                              "WriteNotAvailableVariablesToDevice"};

// Each job in a process of its own, all released at once; 0 where the job succeeded.
std::vector<int> runTogether(const std::vector<std::function<bool()>>& jobs) {
    std::vector<std::function<int()>> processes;
    for (const auto& job : jobs) processes.push_back([job] { return job() ? 0 : 1; });
    return startTogether(processes, 30);
}

bool registers() { return DllRegisterServer() == kSelfRegOk; }
bool unregisters() { return DllUnregisterServer() == kSelfRegOk; }

// A registration that succeeds, or fails only because the key it was writing
// was deleted under it (as the store reports its failures).
bool registersUnlessDeleted() {
    std::FILE* log = std::tmpfile();
    if (log == nullptr) return false;
    setenv("DTM_REGISTRY_ERRORS_FD", std::to_string(fileno(log)).c_str(), 1);
    const bool registered = registers();
    std::rewind(log);
    std::string failures;
    for (int c; (c = std::fgetc(log)) != EOF;) failures += static_cast<char>(c);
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
        EXPECT_EQ(platform::registryValueNames(HKEY_LOCAL_MACHINE, kKey), kValueNames);
        EXPECT_EQ(store.temporaries(), std::vector<std::string>{});
    }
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
        if (platform::registryKeyExists(HKEY_LOCAL_MACHINE, kKey)) {
            ASSERT_EQ(platform::registryValueNames(HKEY_LOCAL_MACHINE, kKey), kValueNames);
        }
        EXPECT_EQ(store.temporaries(), std::vector<std::string>{});
    }
}

// Whether process `pid` waits for a lock on the folder `folder` (as the
// kernel lists the locks: a waiter's line has "->" after its number).
bool waitsForLock(pid_t pid, const fs::path& folder) {
    struct stat st {};
    if (stat(folder.c_str(), &st) != 0) return false;
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
        std::istringstream fields(line);
        std::string number, arrow, kind, mode, access, holder, file;
        fields >> number >> arrow >> kind >> mode >> access >> holder >> file;
        if (arrow == "->" && holder == std::to_string(pid) &&
            file.substr(file.rfind(':') + 1) == std::to_string(st.st_ino)) {
            return true;
        }
    }
    return false;
}

bool comesToWaitForLock(pid_t pid, const fs::path& folder) {
    for (int i = 0; i < 500; ++i) {
        if (waitsForLock(pid, folder)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// A writer waits while another holds the store. A writer that fails removes
// the store's folder where it made it, and another may make it anew while one
// waits for the old folder's lock: that one then waits for the new folder's.
TEST(RegistryWriters, AWriterWaitsForTheLockOfTheFolderTheStoreIsNow) {
    const TempRegistry store;
    fs::create_directories(store.root());
    const int old = open(store.root().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(flock(old, LOCK_EX), 0);
    const pid_t child = fork();
    if (child == 0) {
        alarm(30);
        close(old);  // the lock is the test's, not shared with the child
        _exit(registers() ? 0 : 1);
    }
    ASSERT_GT(child, 0);
    EXPECT_TRUE(comesToWaitForLock(child, store.root()));

    fs::rename(store.root(), store.outside() / "old");
    fs::create_directory(store.root());
    const int now = open(store.root().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    EXPECT_EQ(flock(now, LOCK_EX), 0);
    close(old);
    EXPECT_TRUE(comesToWaitForLock(child, store.root()));
    EXPECT_TRUE(fs::is_empty(store.root()));  // it waited before it made anything

    close(now);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(platform::registryValueNames(HKEY_LOCAL_MACHINE, kKey), kValueNames);
    EXPECT_TRUE(fs::is_empty(store.outside() / "old"));
}

}  // namespace
