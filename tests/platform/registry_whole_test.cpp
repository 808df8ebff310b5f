// The store as a crash, a planted link or an unusable folder meets it: a key
// appears whole or not at all, nothing is made outside the store or where a
// call failed, and what interrupted writes left behind is cleaned up.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "dtm/Exports.h"
#include "platform/Registry.h"
#include "platform/TempRegistry.h"
#include "platform/Win32.h"
#include "support/DeviceRegistration.h"

namespace {

namespace fs = std::filesystem;

const std::string kParent = "SOFTWARE\\Nequizer\\PB\\DTMs\\E15";
const std::string kKey = kParent + "\\Tarvix Flow / 47 / PA / V2.03.00";

LONG createKey(HKEY parent, const char* path, HKEY* key, DWORD* disposition = nullptr) {
    return RegCreateKeyExA(parent, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, key, disposition);
}

LONG setString(HKEY key, const char* name, const std::string& text) {
    return RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                          static_cast<DWORD>(text.size() + 1));
}

HKEY connect() {
    HKEY root = nullptr;
    EXPECT_EQ(RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &root), ERROR_SUCCESS);
    return root;
}

// The id of a process that has ended and been reaped.
pid_t deadProcess() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    int status = 0;
    waitpid(child, &status, 0);
    return child;
}

class RegistryWhole : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(platform::registryOpenHandles(), 0); }
    TempRegistry store;
};

// Registering, registering again and unregistering without end in a child
// that is killed at a random moment: after each kill the device key is whole
// or absent.
TEST_F(RegistryWhole, AKilledRegistrationLeavesTheKeyWholeOrAbsent) {
    std::mt19937 random(18);  // the same moments on every run
    std::uniform_int_distribution<int> delay(0, 20000);
    int whole = 0;
    int absent = 0;
    for (int round = 0; round < 60; ++round) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(started[0]);
            if (write(started[1], "s", 1) != 1) _exit(1);
            for (;;) {
                DllRegisterServer();
                DllRegisterServer();  // over the existing key
                DllUnregisterServer();
            }
        }
        close(started[1]);
        char byte = 0;
        ASSERT_EQ(read(started[0], &byte, 1), 1);
        close(started[0]);
        usleep(static_cast<useconds_t>(delay(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (platform::registryKeyExists(HKEY_LOCAL_MACHINE, kKey)) {
            ASSERT_EQ(platform::registryValueNames(HKEY_LOCAL_MACHINE, kKey), kValueNames) << "round " << round;
            ++whole;
        } else {
            ++absent;
        }
        ASSERT_TRUE(platform::registrySubkeys(HKEY_LOCAL_MACHINE, kParent).size() <= 1u);
    }
    EXPECT_EQ(whole + absent, 60);

    // The next writer removes what the killed ones left, and the store works on.
    EXPECT_EQ(DllRegisterServer(), kSelfRegOk);
    EXPECT_TRUE(temporaries(store.root()).empty()) << temporaries(store.root()).front();
    EXPECT_EQ(platform::registryValueNames(HKEY_LOCAL_MACHINE, kKey), kValueNames);
    EXPECT_EQ(DllUnregisterServer(), kSelfRegOk);
    EXPECT_FALSE(platform::registryKeyExists(HKEY_LOCAL_MACHINE, kKey));
}

// A new key is not on disk under its name until its handle is closed; then it
// is there with all it was given.
TEST_F(RegistryWhole, ANewKeyAppearsWhenItsHandleIsClosed) {
    HKEY root = connect();
    HKEY key = nullptr;
    DWORD disposition = 0;
    ASSERT_EQ(createKey(root, "A\\B\\C", &key, &disposition), ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    EXPECT_EQ(setString(key, "V", "x"), ERROR_SUCCESS);
    // This process finds it already; the folder of the first new key does not exist.
    EXPECT_TRUE(platform::registryKeyExists(HKEY_LOCAL_MACHINE, "A\\B\\C"));
    const fs::path machine = store.root() / "HKEY_LOCAL_MACHINE";
    EXPECT_FALSE(fs::exists(machine / "k.A"));
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    EXPECT_TRUE(fs::is_directory(machine / "k.A" / "k.B" / "k.C"));
    EXPECT_EQ(platform::registryValue(HKEY_LOCAL_MACHINE, "A\\B\\C", "V")->text(), "x");
    EXPECT_TRUE(temporaries(store.root()).empty());

    // Deleted before its handle is closed, it never appears, nor do the keys made for it.
    ASSERT_EQ(createKey(root, "A\\D\\E", &key), ERROR_SUCCESS);
    EXPECT_EQ(setString(key, "V", "x"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKeyA(root, "A\\D\\E"), ERROR_SUCCESS);
    EXPECT_EQ(setString(key, "W", "y"), ERROR_KEY_DELETED);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    EXPECT_EQ(platform::registrySubkeys(HKEY_LOCAL_MACHINE, "A"), std::vector<std::string>{"B"});
    EXPECT_TRUE(temporaries(store.root()).empty());
    RegCloseKey(root);
}

// Two writers making keys in a new store: the keys above both are made by
// whichever comes first, and the other's key is moved in below them.
TEST_F(RegistryWhole, KeysMadeMeanwhileAboveANewKeyAreShared) {
    HKEY root = connect();
    HKEY key = nullptr;
    ASSERT_EQ(createKey(root, "A\\B\\C", &key), ERROR_SUCCESS);
    ASSERT_EQ(setString(key, "V", "mine"), ERROR_SUCCESS);
    // Meanwhile another process puts "A\B\Other" into place.
    const fs::path machine = store.root() / "HKEY_LOCAL_MACHINE";
    fs::create_directories(machine / "k.A" / "k.B" / "k.Other");
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    EXPECT_EQ(platform::registrySubkeys(HKEY_LOCAL_MACHINE, "A\\B"), (std::vector<std::string>{"C", "Other"}));
    EXPECT_EQ(platform::registryValue(HKEY_LOCAL_MACHINE, "A\\B\\C", "V")->text(), "mine");
    EXPECT_TRUE(temporaries(store.root()).empty());
    RegCloseKey(root);
}

// A value file as the store writes it: the type, then the text with its zero.
void writeValue(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out.write("\x01\0\0\0", 4);
    out << text << '\0';
}

std::string textOf(const std::string& key, const char* name) {
    const auto value = platform::registryValue(HKEY_LOCAL_MACHINE, key, name);
    return value ? value->text() : "(no value)";
}

// The key itself made meanwhile by another writer (here in another case):
// ours is merged into it. Our values replace theirs of the same name in any
// case, theirs that we did not write stay, and subkeys are merged alike.
TEST_F(RegistryWhole, AKeyMadeMeanwhileIsMergedWithOurs) {
    HKEY root = connect();
    HKEY key = nullptr;
    HKEY sub = nullptr;
    ASSERT_EQ(createKey(root, "A\\D", &key), ERROR_SUCCESS);
    ASSERT_EQ(createKey(key, "E", &sub), ERROR_SUCCESS);
    ASSERT_EQ(setString(key, "V", "mine"), ERROR_SUCCESS);
    ASSERT_EQ(setString(key, "Mine", "mine"), ERROR_SUCCESS);
    ASSERT_EQ(setString(sub, "W", "mine"), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(sub), ERROR_SUCCESS);
    const fs::path theirs = store.root() / "HKEY_LOCAL_MACHINE" / "k.A" / "k.d";
    fs::create_directories(theirs / "k.E" / "k.F");
    writeValue(theirs / "v.v", "theirs");
    writeValue(theirs / "v.Theirs", "theirs");
    writeValue(theirs / "k.E" / "v.W", "theirs");
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);

    EXPECT_EQ(platform::registrySubkeys(HKEY_LOCAL_MACHINE, "A"), std::vector<std::string>{"d"});
    EXPECT_EQ(platform::registryValueNames(HKEY_LOCAL_MACHINE, "A\\D"),
              (std::vector<std::string>{"Mine", "Theirs", "v"}));
    EXPECT_EQ(textOf("A\\D", "V"), "mine");
    EXPECT_EQ(textOf("A\\D", "Theirs"), "theirs");
    EXPECT_EQ(platform::registrySubkeys(HKEY_LOCAL_MACHINE, "A\\D\\E"), std::vector<std::string>{"F"});
    EXPECT_EQ(textOf("A\\D\\E", "W"), "mine");
    EXPECT_TRUE(temporaries(store.root()).empty());

    // Something that is no key or no value in the way: the call fails, ours
    // is dropped and what was there stays.
    const struct {
        const char* name;
        fs::path planted;
        bool folder;
    } cases[] = {
        {"a file where the key goes", theirs.parent_path() / "k.G", false},
        {"a folder where a value goes", theirs.parent_path() / "k.G" / "v.V", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(theirs.parent_path() / "k.G");
        ASSERT_EQ(createKey(root, "A\\G", &key), ERROR_SUCCESS);
        ASSERT_EQ(setString(key, "V", "mine"), ERROR_SUCCESS);
        if (c.folder) {
            fs::create_directories(c.planted);
        } else {
            std::ofstream(c.planted) << "x";
        }
        EXPECT_EQ(RegCloseKey(key), ERROR_CANTWRITE);
        EXPECT_TRUE(c.folder ? fs::is_directory(c.planted) : fs::is_regular_file(c.planted));
        EXPECT_TRUE(temporaries(store.root()).empty());
    }
    RegCloseKey(root);
}

// What dead processes left is removed when the store is next opened for
// writing; what a live process is working on stays.
TEST_F(RegistryWhole, LeftoversOfDeadProcessesAreRemoved) {
    HKEY root = connect();
    HKEY key = nullptr;
    ASSERT_EQ(createKey(root, "K", &key), ERROR_SUCCESS);
    ASSERT_EQ(setString(key, "V", "kept"), ERROR_SUCCESS);
    RegCloseKey(key);
    const fs::path folder = store.root() / "HKEY_LOCAL_MACHINE" / "k.K";
    const std::string dead = std::to_string(deadProcess());
    const std::string live = std::to_string(getpid());
    std::ofstream(folder / ("tmp." + dead + ".1")) << "half a value";
    fs::create_directories(folder / ("tmp." + dead + ".2") / "v.V");  // a key renamed away
    fs::create_directories(store.root() / "HKEY_LOCAL_MACHINE" / ("new." + dead + ".3") / "k.X");
    std::ofstream(folder / ("tmp." + live + ".4")) << "in progress";

    ASSERT_EQ(RegOpenKeyExA(root, "K", 0, KEY_WRITE, &key), ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_EQ(temporaries(store.root()), std::vector<std::string>{(folder / ("tmp." + live + ".4")).string()});
    EXPECT_EQ(platform::registryValue(HKEY_LOCAL_MACHINE, "K", "V")->text(), "kept");
    RegCloseKey(root);
}

// Links planted inside the store are not followed: nothing is made or read
// outside it, and the calls that would need them fail.
TEST_F(RegistryWhole, LinksInsideTheStoreAreNotFollowed) {
    const fs::path machine = store.root() / "HKEY_LOCAL_MACHINE";
    const fs::path elsewhere = store.outside() / "elsewhere";
    fs::create_directories(elsewhere / "k.Inner");
    std::ofstream(elsewhere / "v.Secret") << "abcdvalue";
    fs::create_directories(machine / "k.Real");
    fs::create_directory_symlink(elsewhere, machine / "k.SOFTWARE");
    fs::create_symlink(elsewhere / "v.Secret", machine / "k.Real" / "v.Planted");

    HKEY root = connect();
    HKEY key = nullptr;
    EXPECT_NE(createKey(root, "SOFTWARE\\Nequizer", &key), ERROR_SUCCESS);
    EXPECT_NE(createKey(root, "SOFTWARE", &key), ERROR_SUCCESS);
    EXPECT_EQ(RegOpenKeyExA(root, "SOFTWARE\\Inner", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    EXPECT_NE(DllRegisterServer(), kSelfRegOk);
    EXPECT_FALSE(platform::registryKeyExists(HKEY_LOCAL_MACHINE, "SOFTWARE"));

    // A value that is a link is neither read nor written through.
    EXPECT_FALSE(platform::registryValue(HKEY_LOCAL_MACHINE, "Real", "Planted"));
    ASSERT_EQ(RegOpenKeyExA(root, "Real", 0, KEY_WRITE, &key), ERROR_SUCCESS);
    EXPECT_NE(setString(key, "Planted", "overwritten"), ERROR_SUCCESS);
    RegCloseKey(key);
    RegCloseKey(root);

    std::vector<std::string> outside;
    for (const auto& entry : fs::recursive_directory_iterator(elsewhere)) outside.push_back(entry.path().string());
    EXPECT_EQ(outside.size(), 2u);
    std::ifstream secret(elsewhere / "v.Secret");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(secret), {}), "abcdvalue");

    // The root's own folder as a link is no store either.
    fs::remove_all(machine);
    fs::create_directory_symlink(elsewhere, machine);
    root = connect();
    EXPECT_NE(createKey(root, "New", &key), ERROR_SUCCESS);
    RegCloseKey(root);
    EXPECT_FALSE(fs::exists(elsewhere / "k.New"));
    EXPECT_TRUE(temporaries(elsewhere).empty());
}

// Where the store cannot be made or written, the calls fail and leave the
// file system as it was; unregistering and reading make nothing at all.
TEST(RegistryStoreFolder, FailuresLeaveNothingBehind) {
    TempRegistry base;
    const fs::path outside = base.outside();
    struct Case {
        const char* name;
        std::string store;     // below the test's folder
        bool plantFile;        // a file where the store's parent would be
        bool readOnly;         // the store's parent cannot be written
    };
    const Case cases[] = {
        {"a file on the way", "file/store", true, false},
        {"the store is a file", "file", true, false},
        {"a name too long", "a/" + std::string(300, 'x') + "/store", false, false},
        {"read-only", "ro/store", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.readOnly && geteuid() == 0) continue;  // permissions do not hold for root
        fs::remove_all(outside);
        fs::create_directories(outside);
        if (c.plantFile) std::ofstream(outside / "file") << "x";
        if (c.readOnly) {
            fs::create_directories(outside / "ro");
            fs::permissions(outside / "ro", fs::perms::owner_read | fs::perms::owner_exec);
        }
        setenv("DTM_REGISTRY_ROOT", (outside / c.store).c_str(), 1);
        std::vector<std::string> before;
        for (const auto& entry : fs::recursive_directory_iterator(outside)) before.push_back(entry.path().string());

        EXPECT_EQ(DllUnregisterServer(), kSelfRegOk);  // nothing registered, nothing made
        EXPECT_NE(DllRegisterServer(), kSelfRegOk);
        HKEY root = connect();
        HKEY key = nullptr;
        EXPECT_NE(RegSetValueExA(root, "V", 0, REG_SZ, reinterpret_cast<const BYTE*>("x"), 2), ERROR_SUCCESS);
        RegCloseKey(root);

        std::vector<std::string> after;
        for (const auto& entry : fs::recursive_directory_iterator(outside)) after.push_back(entry.path().string());
        EXPECT_EQ(after, before);
        if (c.readOnly) fs::permissions(outside / "ro", fs::perms::owner_all);
        (void)key;
    }
    EXPECT_EQ(platform::registryOpenHandles(), 0);
}

// Unregistering on a mistyped store, and a store named with "..", make no
// folder that was not asked for.
TEST(RegistryStoreFolder, UnregisteringMakesNothingAndDotDotMakesNoStrayFolder) {
    TempRegistry base;
    setenv("DTM_REGISTRY_ROOT", (base.outside() / "mistyped" / "store").c_str(), 1);
    EXPECT_EQ(DllUnregisterServer(), kSelfRegOk);
    EXPECT_FALSE(fs::exists(base.outside() / "mistyped"));

    setenv("DTM_REGISTRY_ROOT", (base.outside() / "a" / "reg" / ".." / "reg2").c_str(), 1);
    EXPECT_EQ(DllRegisterServer(), kSelfRegOk);
    EXPECT_TRUE(platform::registryKeyExists(HKEY_LOCAL_MACHINE, kKey));
    EXPECT_TRUE(fs::is_directory(base.outside() / "a" / "reg2" / "HKEY_LOCAL_MACHINE"));
    EXPECT_FALSE(fs::exists(base.outside() / "a" / "reg"));
    EXPECT_EQ(platform::registryOpenHandles(), 0);
}

// With DTM_REGISTRY_ERRORS_FD set, a failure says which call failed on which key and why.
TEST(RegistryStoreFolder, FailuresAreReportedWithTheirCause) {
    TempRegistry base;
    std::ofstream(base.outside() / "file") << "x";
    setenv("DTM_REGISTRY_ROOT", (base.outside() / "file").c_str(), 1);
    const std::string text = reportedFailures([] {
        EXPECT_EQ(DllRegisterServer(), static_cast<int32_t>(0x80040201u));
        EXPECT_EQ(DllUnregisterServer(), kSelfRegOk);  // a missing key is an answer, not a failure
    });
    EXPECT_EQ(text, "RegCreateKeyExA on HKEY_LOCAL_MACHINE\\" + kKey + ": " + (base.outside() / "file").string() +
                        ": Not a directory (error 2)\n");
}

// A failure is one line, whatever line breaks the store's folder holds.
TEST(RegistryStoreFolder, AFailureIsOneLine) {
    TempRegistry base;
    const fs::path file = base.outside() / "two\nlines\r";
    std::ofstream(file) << "x";
    setenv("DTM_REGISTRY_ROOT", file.c_str(), 1);
    const std::string text =
        reportedFailures([] { EXPECT_EQ(DllRegisterServer(), static_cast<int32_t>(0x80040201u)); });
    EXPECT_EQ(text, "RegCreateKeyExA on HKEY_LOCAL_MACHINE\\" + kKey + ": " + base.outside().string() +
                        "/two\\nlines\\r: Not a directory (error 2)\n");
}

}  // namespace
