// A look at the store that fails is never taken for an answer: a folder that
// cannot be listed fails the call that needed its list; and the links that
// let a key be found in any case with one look are kept as keys come and go,
// and given to a store made before them by its first writer.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dtm/Exports.h"
#include "platform/Registry.h"
#include "platform/RegistryCalls.h"
#include "platform/StoreWriters.h"
#include "platform/TempRegistry.h"
#include "platform/Win32.h"
#include "support/DeviceRegistration.h"

namespace {

namespace fs = std::filesystem;

const std::string kKey = "SOFTWARE\\Nequizer\\PB\\DTMs\\E15\\Tarvix Flow / 47 / PA / V2.03.00";

// The lowest descriptor number not open in this process.
int lowestFreeDescriptor() {
    for (int fd = 0;; ++fd) {
        if (fcntl(fd, F_GETFD) < 0) return fd;
    }
}

// Leaves this process only `spare` more descriptors to open, as a process
// that runs out of them is left (a folder then cannot be opened to be
// listed, among others).
void leaveSpareDescriptors(int spare) {
    rlimit current {};
    getrlimit(RLIMIT_NOFILE, &current);
    const rlimit lowered{static_cast<rlim_t>(lowestFreeDescriptor() + spare), current.rlim_max};
    if (setrlimit(RLIMIT_NOFILE, &lowered) != 0) _exit(3);
}

// Runs `run` in a child process; what it returned (-1 where it did not end).
LONG inChild(const std::function<LONG()>& run) {
    const std::optional<std::string> answer = answerInChild([&] { return std::to_string(run()); }, kEventually);
    return answer ? static_cast<LONG>(std::stol(*answer)) : -1;
}

// Every key below `folder` (a root's folder) has its link.
bool everyKeyLinked(const fs::path& folder) {
    for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().filename().string();
        if (name == ".links") {
            it.disable_recursion_pending();
        } else if (name.rfind("k.", 0) == 0 && it->is_directory()) {
            // The name in lower case, as encoded: "%XX" stands as it is.
            std::string lower = name.substr(2);
            for (std::size_t i = 0; i < lower.size(); ++i) {
                if (lower[i] == '%') {
                    i += 2;
                } else {
                    lower[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(lower[i])));
                }
            }
            const fs::path link = it->path().parent_path() / ".links" / lower;
            if (!fs::is_symlink(link) || fs::read_symlink(link) != name) return false;
        }
    }
    return true;
}

// However few descriptors are left, a call either does what it says or
// fails, saying why: never a deletion of a key with subkeys, never a key
// merged into one put in place meanwhile without the values written into it,
// never an unregistration that says it is done with the key still there, and
// never a store whose keys lack their links taken for one whose keys all
// have them. Each call runs with 0, 1, 2... descriptors to spare, each
// count running out at a later point of the call, until the call answers
// as it does with enough of them.
TEST(RegistryLooks, RunningOutOfDescriptorsFailsTheCall) {
    const TempRegistry store;
    const fs::path machine = store.root() / "HKEY_LOCAL_MACHINE";
    struct Scenario {
        const char* name;
        std::function<void()> prepare;
        std::function<LONG(int spare)> call;  // in a child process
        LONG answer;                          // what the call answers with enough descriptors
        std::function<void(bool answered)> check;
    };
    const auto linkedWhereAside = [&](bool) {
        if (fs::exists(store.root() / "aside")) {
            EXPECT_TRUE(everyKeyLinked(machine));
        }
    };
    const Scenario scenarios[] = {
        {"a key with a subkey deleted",
         [] {
             HKEY key = nullptr;
             ASSERT_EQ(createKey(HKEY_LOCAL_MACHINE, "P\\Q", &key), ERROR_SUCCESS);
             ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
         },
         [](int spare) {
             leaveSpareDescriptors(spare);
             return RegDeleteKeyA(HKEY_LOCAL_MACHINE, "P");
         },
         ERROR_ACCESS_DENIED, [](bool) { EXPECT_TRUE(keyExists("P\\Q")); }},
        // Ours built aside with two values; theirs put in place meanwhile, as a writer does, with one.
        {"ours merged into theirs",
         [&] {
             fs::remove_all(machine / "k.M");
             fs::remove(machine / ".links" / "m");
         },
         [&](int spare) {
             HKEY ours = nullptr;
             if (createKey(HKEY_LOCAL_MACHINE, "M", &ours) != ERROR_SUCCESS || setString(ours, "V", "ours") != ERROR_SUCCESS ||
                 setString(ours, "W", "ours") != ERROR_SUCCESS) {
                 return LONG(-1);
             }
             fs::create_directory(machine / "k.M");
             fs::create_directories(machine / ".links");
             fs::create_symlink("k.M", machine / ".links" / "m");
             std::ofstream(machine / "k.M" / "v.Theirs", std::ios::binary) << std::string("\1\0\0\0theirs\0", 11);
             leaveSpareDescriptors(spare);
             return RegCloseKey(ours);
         },
         ERROR_SUCCESS,
         [](bool answered) {
             EXPECT_EQ(textOf("M", "Theirs"), "theirs");
             if (answered) {
                 EXPECT_EQ(textOf("M", "V") + textOf("M", "W"), "oursours");
             }
         }},
        {"an unregistration", [] { ASSERT_EQ(DllRegisterServer(), kSelfRegOk); },
         [](int spare) {
             leaveSpareDescriptors(spare);
             return LONG(DllUnregisterServer() == kSelfRegOk ? ERROR_SUCCESS : ERROR_WRITE_FAULT);
         },
         ERROR_SUCCESS, [](bool answered) { EXPECT_EQ(keyExists(kKey), !answered); }},
        // A store made before links were kept, given them by its first
        // writer: keys side by side, and keys one in another, where the last
        // key a folder holds is the one that cannot be opened.
        {"the first writer of keys side by side",
         [&] {
             fs::remove_all(store.root());
             for (const char* key : {"k.A/k.B/k.C", "k.A/k.D", "k.E"}) fs::create_directories(machine / key);
         },
         [](int spare) {
             leaveSpareDescriptors(spare);
             return LONG(DllRegisterServer() == kSelfRegOk ? ERROR_SUCCESS : ERROR_WRITE_FAULT);
         },
         ERROR_SUCCESS, linkedWhereAside},
        {"the first writer of keys one in another",
         [&] {
             fs::remove_all(store.root());
             fs::create_directories(machine / "k.A/k.B/k.C");
         },
         [](int spare) {
             leaveSpareDescriptors(spare);
             return LONG(DllRegisterServer() == kSelfRegOk ? ERROR_SUCCESS : ERROR_WRITE_FAULT);
         },
         ERROR_SUCCESS, linkedWhereAside},
    };
    for (const Scenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.name);
        bool answered = false;
        int spare = 0;
        for (; spare < 40 && !answered; ++spare) {
            SCOPED_TRACE("spare descriptors: " + std::to_string(spare));
            scenario.prepare();
            LONG result = ERROR_SUCCESS;
            const std::string failures = reportedFailures([&] { result = inChild([&] { return scenario.call(spare); }); });
            answered = result == scenario.answer;
            if (!answered) {
                EXPECT_NE(result, -1) << "the child did not answer";
                EXPECT_NE(result, ERROR_SUCCESS);
                EXPECT_NE(result, ERROR_FILE_NOT_FOUND);
                EXPECT_EQ(failures.find("(error 2)"), std::string::npos) << failures;
            }
            scenario.check(answered);
        }
        EXPECT_TRUE(answered) << "with 40 descriptors to spare, it still fails";
        EXPECT_GT(spare, 1) << "it needs no descriptor at all";
    }
}

// A folder whose listing fails, one listing after another: the call fails,
// or does what it says, whichever folder it was.
TEST(RegistryLooks, AFolderThatCannotBeListedFailsTheCall) {
    const TempRegistry store;
    HKEY root = nullptr;
    ASSERT_EQ(RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &root), ERROR_SUCCESS);
    int deletions = 0;
    int merges = 0;
    for (int nth = 1; nth <= 12; ++nth) {
        SCOPED_TRACE("failing listing: " + std::to_string(nth));
        HKEY key = nullptr;
        ASSERT_EQ(createKey(root, "P\\Q", &key), ERROR_SUCCESS);
        ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
        platform::registryFailListing(nth, EMFILE);
        const LONG deleted = RegDeleteKeyA(root, "P");
        platform::registryClearFaults();
        EXPECT_NE(deleted, ERROR_SUCCESS);
        EXPECT_TRUE(keyExists("P\\Q"));
        deletions += deleted == ERROR_ACCESS_DENIED;

        // Ours built aside, merged into theirs made meanwhile.
        ASSERT_EQ(createKey(root, "M", &key), ERROR_SUCCESS);
        ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
        ASSERT_EQ(RegDeleteKeyA(root, "M"), ERROR_SUCCESS);
        ASSERT_EQ(createKey(root, "M", &key), ERROR_SUCCESS);
        EXPECT_EQ(setString(key, "V", "ours"), ERROR_SUCCESS);
        EXPECT_EQ(setString(key, "W", "ours"), ERROR_SUCCESS);
        const fs::path machine = store.root() / "HKEY_LOCAL_MACHINE";
        fs::create_directory(machine / "k.M");
        fs::create_symlink("k.M", machine / ".links" / "m");
        std::ofstream(machine / "k.M" / "v.Theirs", std::ios::binary) << std::string("\1\0\0\0theirs\0", 11);
        platform::registryFailListing(nth, EMFILE);
        const LONG closed = RegCloseKey(key);
        platform::registryClearFaults();
        EXPECT_EQ(textOf("M", "Theirs"), "theirs");
        if (closed == ERROR_SUCCESS) {
            ++merges;
            EXPECT_EQ(textOf("M", "V"), "ours");
            EXPECT_EQ(textOf("M", "W"), "ours");
        }
        ASSERT_EQ(RegDeleteKeyA(root, "M"), ERROR_SUCCESS);
    }
    RegCloseKey(root);
    EXPECT_GT(deletions, 0);  // past the listings it makes, the key's subkeys are seen
    EXPECT_GT(merges, 0);
}

// Keys planted as a store made before links were kept holds them: no link,
// no folder aside. Readers find them in any case by looking at every key;
// the first writer that needs the folder aside gives every key its link
// first, and from then on a key is found in any case by its link, as keys
// come and go.
TEST(RegistryLooks, EveryKeyHasItsLinkOnceTheStoreHasItsFolderAside) {
    const TempRegistry store;
    const fs::path machine = store.root() / "HKEY_LOCAL_MACHINE";
    fs::create_directories(machine / "k.SOFTWARE" / "k.Maker" / "k.Old Device");
    std::ofstream(machine / "k.SOFTWARE" / "k.Maker" / "k.Old Device" / "v.Path", std::ios::binary)
        << std::string("\1\0\0\0old\0", 8);
    ASSERT_FALSE(fs::exists(store.root() / "aside"));
    EXPECT_EQ(textOf("software\\MAKER\\old device", "Path"), "old");
    // A look at every key that fails is no answer: neither a reader's nor a call's.
    for (int nth = 1; nth <= 3; ++nth) {
        SCOPED_TRACE("failing listing: " + std::to_string(nth));
        platform::registryFailListing(nth, EMFILE);
        const platform::RegistryKey read = platform::registryKey(HKEY_LOCAL_MACHINE, "software\\MAKER\\old device");
        platform::registryClearFaults();
        EXPECT_FALSE(read.found);
        EXPECT_NE(read.failure.find("Too many open files"), std::string::npos) << read.failure;
        HKEY opened = nullptr;
        platform::registryFailListing(nth, EMFILE);
        EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "software\\MAKER\\old device", 0, KEY_READ, &opened),
                  ERROR_WRITE_FAULT);
        platform::registryClearFaults();
    }

    HKEY root = nullptr;
    ASSERT_EQ(RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &root), ERROR_SUCCESS);
    HKEY key = nullptr;
    ASSERT_EQ(createKey(root, "Software\\Maker\\New Device", &key), ERROR_SUCCESS);
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    EXPECT_TRUE(fs::is_directory(store.root() / "aside"));
    const auto linkOf = [&](const fs::path& folder, const char* lowered) {
        const fs::path link = folder / ".links" / lowered;
        return fs::is_symlink(link) ? fs::read_symlink(link).string() : "(no link)";
    };
    const fs::path maker = machine / "k.SOFTWARE" / "k.Maker";
    EXPECT_EQ(linkOf(machine, "software"), "k.SOFTWARE");
    EXPECT_EQ(linkOf(machine / "k.SOFTWARE", "maker"), "k.Maker");
    EXPECT_EQ(linkOf(maker, "old device"), "k.Old Device");
    EXPECT_EQ(linkOf(maker, "new device"), "k.New Device");
    EXPECT_EQ(subkeysOf("SOFTWARE\\Maker"),
              (std::vector<std::string>{"New Device", "Old Device"}));

    // Found in any case, opened and made as the one key.
    EXPECT_EQ(textOf("software\\MAKER\\OLD DEVICE", "Path"), "old");
    DWORD disposition = 0;
    ASSERT_EQ(RegCreateKeyExA(root, "SOFTWARE\\maker\\old DEVICE", 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE,
                              nullptr, &key, &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
    RegCloseKey(key);

    // A deletion takes the link with the key; a link its key has left leads
    // nowhere and tells that there is none, and the key made anew takes it.
    EXPECT_EQ(RegDeleteKeyA(root, "software\\maker\\NEW DEVICE"), ERROR_SUCCESS);
    EXPECT_EQ(linkOf(maker, "new device"), "(no link)");
    fs::remove_all(maker / "k.Old Device");
    EXPECT_FALSE(keyExists("Software\\Maker\\OLD DEVICE"));
    ASSERT_EQ(createKey(root, "Software\\Maker\\OLD DEVICE", &key), ERROR_SUCCESS);
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    EXPECT_EQ(linkOf(maker, "old device"), "k.OLD DEVICE");
    EXPECT_EQ(subkeysOf("SOFTWARE\\Maker"), std::vector<std::string>{"OLD DEVICE"});
    RegCloseKey(root);
}

}  // namespace
