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
#include <string>
#include <vector>

#include "dtm/Exports.h"
#include "platform/Registry.h"
#include "platform/RegistryCalls.h"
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

// Runs `run` in a child process; its exit status: 0 where `run` succeeded.
int inChild(const std::function<LONG()>& run) {
    const pid_t child = fork();
    if (child == 0) {
        alarm(30);
        _exit(run() == ERROR_SUCCESS ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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
// fails: never a deletion of a key with subkeys, never a key merged into one
// put in place meanwhile without the values written into it, never an
// unregistration that says it is done with the key still there, and never a
// store whose keys lack their links taken for one whose keys all have them.
TEST(RegistryLooks, RunningOutOfDescriptorsFailsTheCall) {
    const TempRegistry store;
    const fs::path machine = store.root() / "HKEY_LOCAL_MACHINE";
    int merges = 0;
    int unregistered = 0;
    for (int spare = 0; spare < 40; ++spare) {
        SCOPED_TRACE("spare descriptors: " + std::to_string(spare));
        HKEY root = nullptr;
        ASSERT_EQ(RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &root), ERROR_SUCCESS);
        HKEY key = nullptr;
        ASSERT_EQ(createKey(root, "P\\Q", &key), ERROR_SUCCESS);
        ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
        RegCloseKey(root);
        EXPECT_NE(inChild([spare] {
                      leaveSpareDescriptors(spare);
                      return RegDeleteKeyA(HKEY_LOCAL_MACHINE, "P");
                  }),
                  0);
        EXPECT_TRUE(platform::registryKeyExists(HKEY_LOCAL_MACHINE, "P\\Q"));

        // Ours built aside with two values; theirs put in place meanwhile, as a writer does, with one.
        fs::remove_all(machine / "k.M");
        fs::remove(machine / ".links" / "m");
        const int merged = inChild([&] {
            HKEY connected = nullptr;
            HKEY ours = nullptr;
            if (RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &connected) != ERROR_SUCCESS ||
                createKey(connected, "M", &ours) != ERROR_SUCCESS || setString(ours, "V", "ours") != ERROR_SUCCESS ||
                setString(ours, "W", "ours") != ERROR_SUCCESS) {
                return ERROR_WRITE_FAULT;
            }
            fs::create_directory(machine / "k.M");
            fs::create_directories(machine / ".links");
            fs::create_symlink("k.M", machine / ".links" / "m");
            std::ofstream(machine / "k.M" / "v.Theirs", std::ios::binary) << std::string("\1\0\0\0theirs\0", 11);
            leaveSpareDescriptors(spare);
            return RegCloseKey(ours);
        });
        EXPECT_EQ(textOf("M", "Theirs"), "theirs");
        if (merged == 0) {
            ++merges;
            EXPECT_EQ(textOf("M", "V"), "ours");
            EXPECT_EQ(textOf("M", "W"), "ours");
        }

        ASSERT_EQ(DllRegisterServer(), kSelfRegOk);
        const int removed = inChild([spare] {
            leaveSpareDescriptors(spare);
            return DllUnregisterServer() == kSelfRegOk ? ERROR_SUCCESS : ERROR_WRITE_FAULT;
        });
        EXPECT_EQ(platform::registryKeyExists(HKEY_LOCAL_MACHINE, kKey), removed != 0);
        unregistered += removed == 0;
    }
    EXPECT_GT(merges, 0);  // with enough descriptors, it merges
    EXPECT_GT(unregistered, 0);

    // A store made before links were kept, given them by its first writer:
    // keys side by side, and keys one in another, where the last key a
    // folder holds is the one that cannot be opened.
    for (const std::vector<const char*>& keys : {std::vector<const char*>{"k.A/k.B/k.C", "k.A/k.D", "k.E"},
                                                 std::vector<const char*>{"k.A/k.B/k.C"}}) {
        for (int spare = 0; spare < 40; ++spare) {
            SCOPED_TRACE("spare descriptors, first writer: " + std::to_string(spare));
            fs::remove_all(store.root());
            for (const char* key : keys) fs::create_directories(machine / key);
            inChild([spare] {
                leaveSpareDescriptors(spare);
                return DllRegisterServer() == kSelfRegOk ? ERROR_SUCCESS : ERROR_WRITE_FAULT;
            });
            if (fs::exists(store.root() / "aside")) {
                EXPECT_TRUE(everyKeyLinked(machine));
            }
        }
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
        EXPECT_TRUE(platform::registryKeyExists(HKEY_LOCAL_MACHINE, "P\\Q"));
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
    EXPECT_EQ(platform::registrySubkeys(HKEY_LOCAL_MACHINE, "SOFTWARE\\Maker"),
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
    EXPECT_FALSE(platform::registryKeyExists(HKEY_LOCAL_MACHINE, "Software\\Maker\\OLD DEVICE"));
    ASSERT_EQ(createKey(root, "Software\\Maker\\OLD DEVICE", &key), ERROR_SUCCESS);
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    EXPECT_EQ(linkOf(maker, "old device"), "k.OLD DEVICE");
    EXPECT_EQ(platform::registrySubkeys(HKEY_LOCAL_MACHINE, "SOFTWARE\\Maker"), std::vector<std::string>{"OLD DEVICE"});
    RegCloseKey(root);
}

}  // namespace
