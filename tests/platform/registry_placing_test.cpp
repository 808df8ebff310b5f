// What the store puts in place is what it built, in the store it opened: a
// file or a link swapped in for a value or a key being put in place goes back
// where it was and the call fails; what cannot be put back is kept aside and
// named; and a connection's calls all go to the store's folder it opened,
// whatever is put at the store's path meanwhile.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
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

// The entries of `folder` whose names start with `prefix`.
std::vector<fs::path> entriesOf(const fs::path& folder, const std::string& prefix) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
    }
    return found;
}

// Every path below `folder`, with what each file holds.
std::vector<std::string> contentOf(const fs::path& folder) {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        std::string line = entry.path().string();
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            line += "=" + std::string(std::istreambuf_iterator<char>(in), {});
        }
        found.push_back(line);
    }
    std::sort(found.begin(), found.end());
    return found;
}

class RegistryPlacing : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(elsewhere / "k.Inner");
        std::ofstream(elsewhere / "v.DLLPATH") << "abcdoutside";
        outside = contentOf(elsewhere);
    }
    void TearDown() override { EXPECT_EQ(platform::registryOpenHandles(), 0); }
    TempRegistry store;
    const fs::path elsewhere = store.outside() / "elsewhere";
    std::vector<std::string> outside;  // what lies outside the store, before
};

// A link swapped in, between the moment a call has built its entry and the
// moment it puts it in place, for the value's temporary file or for the key
// built aside: once in place, it is found not to be what was built, the old
// value goes back, the link is kept aside under a name of its own that the
// failure names, and the call fails. The old value, or no key, stays.
TEST_F(RegistryPlacing, WhatIsPutInPlaceIsCheckedAfterwards) {
    const fs::path aside = store.root() / "aside";
    const fs::path machine = store.root() / "HKEY_LOCAL_MACHINE";
    struct Case {
        const char* name;
        const char* function;  // whose moment the swap happens at
        const char* prefix;    // of the entry swapped, aside
        std::function<LONG(HKEY root)> call;
        std::function<void()> afterwards;
    };
    const Case cases[] = {
        {"a value in place", "RegSetValueExA", "tmp.",
         [](HKEY root) {
             HKEY key = nullptr;
             EXPECT_EQ(RegOpenKeyExA(root, "Device", 0, KEY_WRITE, &key), ERROR_SUCCESS);
             const LONG set = setString(key, "DLLPATH", "new");
             RegCloseKey(key);
             return set;
         },
         [] { EXPECT_EQ(textOf("Device", "DLLPATH"), "old"); }},
        {"a new value", "RegSetValueExA", "tmp.",
         [](HKEY root) {
             HKEY key = nullptr;
             EXPECT_EQ(RegOpenKeyExA(root, "Device", 0, KEY_WRITE, &key), ERROR_SUCCESS);
             const LONG set = setString(key, "New", "new");
             RegCloseKey(key);
             return set;
         },
         [] { EXPECT_EQ(valueNamesOf("Device"), std::vector<std::string>{"DLLPATH"}); }},
        {"a new key", "RegCloseKey", "new.",
         [](HKEY root) {
             HKEY key = nullptr;
             EXPECT_EQ(createKey(root, "NewDevice", &key), ERROR_SUCCESS);
             EXPECT_EQ(setString(key, "DLLPATH", "new"), ERROR_SUCCESS);
             return RegCloseKey(key);
         },
         [] { EXPECT_FALSE(keyExists("NewDevice")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(store.root());
        HKEY root = nullptr;
        ASSERT_EQ(RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &root), ERROR_SUCCESS);
        HKEY device = nullptr;
        ASSERT_EQ(createKey(root, "Device", &device), ERROR_SUCCESS);
        ASSERT_EQ(setString(device, "DLLPATH", "old"), ERROR_SUCCESS);
        ASSERT_EQ(RegCloseKey(device), ERROR_SUCCESS);

        fs::path swapped;
        platform::registryPauseNext(c.function, [&] {
            const std::vector<fs::path> ours = entriesOf(aside, c.prefix);
            ASSERT_EQ(ours.size(), 1u);
            swapped = ours.front();
            fs::rename(swapped, aside / "moved");
            fs::create_symlink(c.prefix == std::string("tmp.") ? elsewhere / "v.DLLPATH" : elsewhere, swapped);
        });
        std::string failures;
        LONG result = ERROR_SUCCESS;
        failures = reportedFailures([&] { result = c.call(root); });
        RegCloseKey(root);
        platform::registryClearFaults();

        ASSERT_FALSE(swapped.empty()) << "nothing was built aside to swap";
        EXPECT_EQ(result, ERROR_CANTWRITE);
        const std::vector<fs::path> kept = entriesOf(aside, "left.");
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_TRUE(fs::is_symlink(kept.front()));
        EXPECT_NE(failures.find(": not the entry written (a file or a link was put in its place); it is kept as " +
                                kept.front().string() + " (error 1013)"),
                  std::string::npos)
            << failures;
        c.afterwards();
        EXPECT_EQ(entriesOf(machine, "k.").size(), 1u);
        // No key or value is a link (the links beside the keys are the store's own).
        for (const auto& entry : fs::recursive_directory_iterator(machine)) {
            if (entry.path().parent_path().filename() != ".links") {
                EXPECT_FALSE(fs::is_symlink(entry)) << entry;
            }
        }
        EXPECT_EQ(contentOf(elsewhere), outside);
    }
}

// A deletion that finds something else renamed aside in the key's place puts
// it back; where the key's name has been taken again meanwhile, it is kept
// aside under a name of its own, which the failure names, and no clean-up
// removes it.
TEST_F(RegistryPlacing, WhatCannotBePutBackIsKeptAsideAndNamed) {
    const fs::path machine = store.root() / "HKEY_LOCAL_MACHINE";
    HKEY root = nullptr;
    ASSERT_EQ(RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &root), ERROR_SUCCESS);
    HKEY key = nullptr;
    ASSERT_EQ(createKey(root, "Device", &key), ERROR_SUCCESS);
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);

    platform::registryPauseNext("RegDeleteKeyA", [&] {
        fs::rename(machine / "k.Device", machine / "k.Moved");
        fs::create_directory_symlink(elsewhere, machine / "k.Device");
    });
    platform::registryPauseNext("RegDeleteKeyA put back", [&] { fs::create_directory(machine / "k.Device"); });
    LONG deleted = ERROR_SUCCESS;
    const std::string failures = reportedFailures([&] { deleted = RegDeleteKeyA(root, "Device"); });
    platform::registryClearFaults();

    EXPECT_EQ(deleted, ERROR_CANTWRITE);
    const std::vector<fs::path> kept = entriesOf(store.root() / "aside", "left.");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(fs::is_symlink(kept.front()));
    EXPECT_EQ(failures, "RegDeleteKeyA on HKEY_LOCAL_MACHINE\\Device: " + (machine / "k.Device").string() +
                            ": not a key folder (a file or a link is in the way); it could not be put back; it "
                            "is kept as " +
                            kept.front().string() + " (error 1013)\n");

    // The next writers keep it, and nothing outside is touched.
    ASSERT_EQ(createKey(root, "Other", &key), ERROR_SUCCESS);
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKeyA(root, "Other"), ERROR_SUCCESS);
    RegCloseKey(root);
    EXPECT_EQ(entriesOf(store.root() / "aside", "left."), kept);
    EXPECT_EQ(contentOf(elsewhere), outside);
}

// A link swapped in for the store's folder itself in the middle of a
// registration: every call of that registration goes on in the folder it
// opened, so that the key ends whole in one store, and nothing lands in the
// other.
TEST_F(RegistryPlacing, ARegistrationKeepsToTheStoreFolderItOpened) {
    const fs::path other = store.outside() / "other";
    fs::create_directories(other);
    const fs::path moved = store.outside() / "moved";
    ASSERT_EQ(DllRegisterServer(), kSelfRegOk);  // registered once: this is a registration over it
    platform::registryPauseNext("RegSetValueExA", [&] {
        fs::rename(store.root(), moved);
        fs::create_directory_symlink(other, store.root());
    });
    EXPECT_EQ(DllRegisterServer(), kSelfRegOk);
    platform::registryClearFaults();
    EXPECT_TRUE(fs::is_empty(other));
    fs::remove(store.root());
    fs::rename(moved, store.root());
    EXPECT_EQ(valueNamesOf(kKey), kValueNames);
    EXPECT_TRUE(store.temporaries().empty());
}

// A program may open the store's folder once for all the calls of its
// process, a plug-in's included, as dtmhost does for a registration and its
// answer: they act on that folder whatever is put at its path meanwhile.
// Where there is no store yet, nothing is held, and a folder handed from
// outside plays no part: the registration makes the store at its path.
TEST_F(RegistryPlacing, AStoreFolderHeldForTheProcessIsTheOneEveryCallActsOn) {
    const fs::path other = store.outside() / "other";
    fs::create_directories(other);
    const fs::path moved = store.outside() / "moved";
    ASSERT_EQ(DllRegisterServer(), kSelfRegOk);
    {
        const platform::HeldRegistryStore held;
        fs::rename(store.root(), moved);
        fs::create_directory_symlink(other, store.root());
        EXPECT_EQ(DllRegisterServer(), kSelfRegOk);
        const platform::RegistryKey read = readKey(kKey);
        EXPECT_TRUE(read.found);
        EXPECT_EQ(read.values.size(), kValueNames.size());
        EXPECT_EQ(platform::registrySubkeyCount(HKEY_LOCAL_MACHINE, "SOFTWARE\\Nequizer\\PB\\DTMs\\E15").count, 1u);
        EXPECT_TRUE(fs::is_empty(other));
    }
    EXPECT_FALSE(keyExists(kKey));  // the path leads to the other folder now

    fs::remove(store.root());
    const fs::path decoy = store.outside() / "decoy";
    fs::create_directories(decoy);
    const int handed = open(decoy.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(handed, 0);
    // A descriptor number inherited from outside names no store, with or
    // without the identity of a folder it is not.
    for (const std::string& setting : {std::to_string(handed), std::to_string(handed) + ":1:2"}) {
        setenv("DTM_REGISTRY_STORE_FD", setting.c_str(), 1);
        EXPECT_EQ(DllRegisterServer(), kSelfRegOk);
        EXPECT_TRUE(fs::is_empty(decoy));
        EXPECT_EQ(DllUnregisterServer(), kSelfRegOk);
        fs::remove_all(store.root());
    }
    setenv("DTM_REGISTRY_STORE_FD", std::to_string(handed).c_str(), 1);
    {
        const platform::HeldRegistryStore held;
        EXPECT_EQ(DllRegisterServer(), kSelfRegOk);
    }
    EXPECT_EQ(std::getenv("DTM_REGISTRY_STORE_FD"), std::to_string(handed));
    unsetenv("DTM_REGISTRY_STORE_FD");
    close(handed);
    EXPECT_TRUE(fs::is_empty(decoy));
    EXPECT_EQ(valueNamesOf(kKey), kValueNames);
}

}  // namespace
