/*
 * Tests a registry emulation kept in a file-system store: creating, opening and deleting keys,
 * reading and writing values, name matching, refusal of bad calls, injected failures and crashes,
 * and how the store's folder is chosen from the environment. Each fixture test gets its own
 * TempRegistry member, writes through the Win32-style calls, and reads back through subkeysOf,
 * valueNamesOf, valueOf and keyExists. TearDown then requires that no registry handle is left
 * open, so every test must close what it opens.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Registry.h"
#include "platform/RegistryCalls.h"
#include "platform/TempRegistry.h"
#include "platform/Win32.h"

namespace {


// A connected local-machine root, closed at the end of the scope.
class Root {
public:
    // EXPECT rather than ASSERT, since a constructor cannot leave the test early; a failed
    // connection leaves key null and the test carries on.
    Root() { EXPECT_EQ(RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &key), ERROR_SUCCESS); }
    ~Root() { RegCloseKey(key); }
    HKEY key = nullptr;
};

// A key created under HKEY_LOCAL_MACHINE and closed at once.
void makeKey(const char* path) {
    // An ASSERT failure here returns only from this helper, not from the calling test; the created
    // key is closed at once so the open-handle count stays at zero.
    Root root;
    HKEY key = nullptr;
    ASSERT_EQ(createKey(root.key, path, &key), ERROR_SUCCESS) << path;
    RegCloseKey(key);
}

class RegistryTest : public ::testing::Test {
protected:
    // Runs after every local Root in the test has been destroyed, so a nonzero count means a
    // handle the test body itself left open.
    void TearDown() override { EXPECT_EQ(platform::registryOpenHandles(), 0); }
    TempRegistry store;
};

TEST_F(RegistryTest, CreatesOpensWritesAndReadsKeys) {
    Root root;
    HKEY key = nullptr;
    DWORD disposition = 0;
    // Creating the nested path also makes SOFTWARE and Maker, as the later open of SOFTWARE\Maker
    // and its subkey list show.
    ASSERT_EQ(createKey(root.key, "SOFTWARE\\Maker\\Device", &key, &disposition), ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    EXPECT_EQ(setString(key, "Path", "C:\\x.dll"), ERROR_SUCCESS);
    const BYTE one[4] = {1, 0, 0, 0};
    // A REG_DWORD written as the four bytes 1,0,0,0; dword() reads it back as 1.
    EXPECT_EQ(RegSetValueExA(key, "Flag", 0, REG_DWORD, one, 4), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);

    // Creating the same path again opens the existing key, and the disposition tells the two cases
    // apart.
    ASSERT_EQ(createKey(root.key, "SOFTWARE\\Maker\\Device", &key, &disposition), ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);

    HKEY opened = nullptr;
    ASSERT_EQ(RegOpenKeyExA(root.key, "SOFTWARE\\Maker", 0, KEY_WRITE, &opened), ERROR_SUCCESS);
    // The empty value name is the key's default value, read back with valueOf(..., "").
    EXPECT_EQ(setString(opened, "", "default"), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(opened), ERROR_SUCCESS);

    EXPECT_EQ(subkeysOf("SOFTWARE\\Maker"), std::vector<std::string>{"Device"});
    // Names come back sorted: Flag before Path, though Path was written first.
    EXPECT_EQ(valueNamesOf("SOFTWARE\\Maker\\Device"),
              (std::vector<std::string>{"Flag", "Path"}));
    auto path = valueOf("SOFTWARE\\Maker\\Device", "Path");
    ASSERT_TRUE(path);
    EXPECT_EQ(path->type, REG_SZ);
    // "C:\x.dll" is 8 characters, stored as 9 bytes.
    EXPECT_EQ(path->data.size(), 9u);  // with its terminating zero
    EXPECT_EQ(path->text(), "C:\\x.dll");
    auto flag = valueOf("SOFTWARE\\Maker\\Device", "Flag");
    ASSERT_TRUE(flag);
    EXPECT_EQ(flag->type, REG_DWORD);
    EXPECT_EQ(flag->dword(), 1u);
    EXPECT_EQ(valueOf("SOFTWARE\\Maker", "")->text(), "default");
    EXPECT_FALSE(valueOf("SOFTWARE\\Maker\\Device", "Missing"));
}

TEST_F(RegistryTest, NamesMatchWithoutRegardToCaseAndKeepTheirOwn) {
    makeKey("Software\\Maker");
    Root root;
    HKEY key = nullptr;
    // The key was created as Software\Maker and is opened here in capitals. The second setString
    // names "VALUE", which matches "Value", so it overwrites that value. Enumeration keeps the
    // first spelling ("Value", "Software"), while the data is the last written ("second").
    ASSERT_EQ(RegOpenKeyExA(root.key, "SOFTWARE\\MAKER", 0, KEY_WRITE, &key), ERROR_SUCCESS);
    EXPECT_EQ(setString(key, "Value", "first"), ERROR_SUCCESS);
    EXPECT_EQ(setString(key, "VALUE", "second"), ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_EQ(subkeysOf(""), std::vector<std::string>{"Software"});
    EXPECT_EQ(valueNamesOf("software\\maker"), std::vector<std::string>{"Value"});
    EXPECT_EQ(valueOf("Software\\Maker", "value")->text(), "second");
}

// Names that would mean something to a file system are only names here.
TEST_F(RegistryTest, NoNameReachesOutsideItsKey) {
    // Dots, slashes, percent signs, a non-ASCII word, a space and 80 slashes. Each name is used as
    // a subkey of Parent, as a value in that subkey and as a value of Parent.
    const std::vector<std::string> names = {
        "..", ".", "...", "a/../../escape", "/", "/etc", "%2E%2E", "%", "tmp.1.1", "k.x", "Tarvix Flow / 47 / PA / V2.03.00",
        "Flüssigkeit", " ", std::string(80, '/'),
    };
    Root root;
    HKEY parent = nullptr;
    ASSERT_EQ(createKey(root.key, "Parent", &parent), ERROR_SUCCESS);
    for (const std::string& name : names) {
        HKEY key = nullptr;
        // Succeeds even for names holding '/', so only '\' separates path parts.
        ASSERT_EQ(createKey(parent, name.c_str(), &key), ERROR_SUCCESS) << name;
        EXPECT_EQ(setString(key, name.c_str(), name), ERROR_SUCCESS) << name;
        EXPECT_EQ(setString(parent, name.c_str(), name), ERROR_SUCCESS) << name;
        RegCloseKey(key);
    }
    RegCloseKey(parent);

    // The expected order is std::sort's byte order, which is how subkeysOf and valueNamesOf must
    // return names.
    std::vector<std::string> sorted = names;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(subkeysOf("Parent"), sorted);
    EXPECT_EQ(valueNamesOf("Parent"), sorted);
    for (const std::string& name : names) {
        EXPECT_EQ(valueNamesOf("Parent\\" + name), std::vector<std::string>{name}) << name;
        EXPECT_EQ(valueOf("Parent", name)->text(), name);
    }
    // Everything lies inside the store, and the store's own folder holds nothing else.
    for (const auto& path : store.everything()) {
        const std::string text = path.string();
        // rfind(prefix, 0) == 0 is a starts-with test: every entry of the store must lie under its
        // root.
        EXPECT_EQ(text.rfind(store.root().string(), 0), 0u) << text;
    }
    // Only Parent at the top: no name created anything beside it.
    EXPECT_EQ(subkeysOf(""), std::vector<std::string>{"Parent"});
}

TEST_F(RegistryTest, NamesWithAZeroInsideAreNotShortened) {
    makeKey("a");
    // Three bytes with a zero inside. Cut at the zero it would read "a", which exists, so a false
    // result shows the full length is used.
    const std::string withZero("a\0b", 3);
    EXPECT_FALSE(keyExists(withZero));
    EXPECT_FALSE(valueOf("a", withZero));
    EXPECT_TRUE(keyExists("a"));
}

TEST_F(RegistryTest, RefusesInvalidCalls) {
    Root root;
    HKEY key = nullptr;
    const std::string tooLong(300, 'x');
    // An empty part, a leading '\', a 300-character name and a null result pointer are each
    // refused as ERROR_INVALID_PARAMETER.
    EXPECT_EQ(createKey(root.key, "A\\\\B", &key), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(createKey(root.key, "\\A", &key), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(createKey(root.key, tooLong.c_str(), &key), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(createKey(root.key, "A", nullptr), ERROR_INVALID_PARAMETER);
    // The address of a local variable is not a handle the registry gave out.
    EXPECT_EQ(createKey(reinterpret_cast<HKEY>(&key), "A", &key), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegOpenKeyExA(root.key, "Missing", 0, KEY_WRITE, &key), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegConnectRegistryA("\\\\elsewhere", HKEY_LOCAL_MACHINE, &key), ERROR_BAD_NETPATH);
    // Connecting HKEY_CURRENT_USER is refused, as is a remote machine name.
    EXPECT_EQ(RegConnectRegistryA(nullptr, HKEY_CURRENT_USER, &key), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegDeleteKeyA(root.key, "Missing"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegDeleteKeyA(root.key, ""), ERROR_INVALID_PARAMETER);

    // One "\" at the end is allowed.
    ASSERT_EQ(createKey(root.key, "A\\", &key), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    // A closed handle cannot be closed again.
    EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);

    // A key opened for reading takes no values.
    ASSERT_EQ(RegOpenKeyExA(root.key, "A", 0, KEY_READ, &key), ERROR_SUCCESS);
    // A KEY_READ handle refuses writes, and the check at the end shows nothing was stored.
    EXPECT_EQ(setString(key, "v", "x"), ERROR_ACCESS_DENIED);
    RegCloseKey(key);
    EXPECT_TRUE(valueNamesOf("A").empty());
}

TEST_F(RegistryTest, DeletesOnlyKeysWithoutSubkeys) {
    makeKey("P\\Q\\R");
    Root root;
    HKEY q = nullptr;
    // q stays open across both deletions. Deleting P\Q fails while it still has subkey R, then
    // succeeds once R is gone.
    ASSERT_EQ(RegOpenKeyExA(root.key, "P\\Q", 0, KEY_WRITE, &q), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKeyA(root.key, "P\\Q"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteKeyA(root.key, "P\\Q\\R"), ERROR_SUCCESS);
    EXPECT_TRUE(keyExists("P\\Q"));
    EXPECT_FALSE(keyExists("P\\Q\\R"));
    EXPECT_EQ(RegDeleteKeyA(root.key, "P\\Q"), ERROR_SUCCESS);
    // A handle on a deleted key writes nothing.
    EXPECT_EQ(setString(q, "v", "x"), ERROR_KEY_DELETED);
    RegCloseKey(q);
    // Deleting Q leaves its now-empty parent P in place.
    EXPECT_EQ(subkeysOf(""), std::vector<std::string>{"P"});
}

TEST_F(RegistryTest, FailureHookRefusesTheNextCalls) {
    Root root;
    HKEY key = nullptr;
    ASSERT_EQ(createKey(root.key, "K", &key), ERROR_SUCCESS);

    // The next two RegSetValueExA calls fail with ERROR_ACCESS_DENIED and the third succeeds. The
    // failed calls store nothing, so only "c" is listed.
    platform::registryFailNext("RegSetValueExA", 2);
    EXPECT_EQ(setString(key, "a", "1"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(setString(key, "b", "2"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(setString(key, "c", "3"), ERROR_SUCCESS);
    EXPECT_EQ(valueNamesOf("K"), std::vector<std::string>{"c"});

    // A count of -1 with an explicit error fails every call until registryClearFaults.
    platform::registryFailNext("RegOpenKeyExA", -1, ERROR_WRITE_FAULT);
    HKEY opened = nullptr;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(RegOpenKeyExA(root.key, "K", 0, KEY_WRITE, &opened), ERROR_WRITE_FAULT);
    platform::registryClearFaults();
    EXPECT_EQ(RegOpenKeyExA(root.key, "K", 0, KEY_WRITE, &opened), ERROR_SUCCESS);
    RegCloseKey(opened);
    RegCloseKey(key);
}

// A crash between writing the temporary file and renaming it leaves the old
// value whole; the leftover is never taken for a value.
TEST_F(RegistryTest, CrashBetweenWriteAndRenameKeepsTheOldValue) {
    Root root;
    HKEY key = nullptr;
    ASSERT_EQ(createKey(root.key, "K", &key), ERROR_SUCCESS);
    ASSERT_EQ(setString(key, "V", "old"), ERROR_SUCCESS);

    // The simulated crash makes the call report ERROR_WRITE_FAULT; the 5000-character value is
    // what would have replaced "old".
    platform::registryCrashNext("RegSetValueExA");
    EXPECT_EQ(setString(key, "V", std::string(5000, 'n')), ERROR_WRITE_FAULT);
    platform::registryCrashNext("RegSetValueExA");
    EXPECT_EQ(setString(key, "W", "never"), ERROR_WRITE_FAULT);

    EXPECT_EQ(store.temporaries().size(), 3u);  // the key, still built aside, and a file of each crash
    // W, whose write crashed, never appears, and V keeps its old data.
    EXPECT_EQ(valueNamesOf("K"), std::vector<std::string>{"V"});
    EXPECT_EQ(valueOf("K", "V")->text(), "old");

    EXPECT_EQ(setString(key, "V", "new"), ERROR_SUCCESS);
    EXPECT_EQ(valueOf("K", "V")->text(), "new");
    RegCloseKey(key);
    // The new value outlives the handle it was written through.
    EXPECT_EQ(valueOf("K", "V")->text(), "new");
    // The files of the crashed calls are nobody's now, even in this process:
    // the next writer removes them, and keeps the key it builds itself.
    EXPECT_EQ(store.temporaries().size(), 2u);
    HKEY other = nullptr;
    ASSERT_EQ(createKey(root.key, "Other", &other), ERROR_SUCCESS);
    // Creating Other removes both crash leftovers and leaves one temporary, Other's own, which
    // goes when Other is closed.
    EXPECT_EQ(store.temporaries().size(), 1u);
    RegCloseKey(other);
    EXPECT_TRUE(store.temporaries().empty());
    EXPECT_EQ(valueNamesOf("K"), std::vector<std::string>{"V"});
}

TEST_F(RegistryTest, CrashWhileDeletingLeavesNoKeyBehind) {
    // A key renamed away lives only within the call that deletes it, whoever
    // holds it now: the next writer of either kind removes what is left, the
    // next deletion also where the key it names is gone (as a second
    // unregistration after one that was killed), and the key can be made
    // again and its parent deleted.
    const std::pair<const char*, std::function<void()>> nextWriters[] = {
        {"the key made again", [] { makeKey("P\\Q"); }},
        {"the key that is gone deleted again",
         [] {
             Root root;
             EXPECT_EQ(RegDeleteKeyA(root.key, "P\\Q"), ERROR_FILE_NOT_FOUND);
         }},
    };
    // Each pass makes the same crashed deletion, then runs a different next writer.
    for (const auto& [name, nextWriter] : nextWriters) {
        SCOPED_TRACE(name);
        makeKey("P\\Q");
        {
            Root root;
            HKEY q = nullptr;
            ASSERT_EQ(RegOpenKeyExA(root.key, "P\\Q", 0, KEY_WRITE, &q), ERROR_SUCCESS);
            ASSERT_EQ(setString(q, "V", "x"), ERROR_SUCCESS);
            RegCloseKey(q);
            platform::registryCrashNext("RegDeleteKeyA");
            // The crashed deletion still reports failure, yet P\Q is already gone from P. One
            // temporary, the key renamed away, is all that remains.
            EXPECT_EQ(RegDeleteKeyA(root.key, "P\\Q"), ERROR_WRITE_FAULT);
        }
        EXPECT_FALSE(keyExists("P\\Q"));
        EXPECT_TRUE(subkeysOf("P").empty());
        ASSERT_EQ(store.temporaries().size(), 1u);

        // Keeps the leftover open through a descriptor of this process, so the next writer must
        // remove it while it is still held.
        const int held = holdEntry(std::filesystem::path(store.temporaries().front()));
        EXPECT_GE(held, 0);
        nextWriter();
        EXPECT_TRUE(store.temporaries().empty());
        // Closed only after the next writer has removed the leftover.
        close(held);
        makeKey("P\\Q");
        Root root;
        EXPECT_EQ(RegDeleteKeyA(root.key, "P\\Q"), ERROR_SUCCESS);
        // P can be deleted only because the leftover no longer counts as its subkey.
        EXPECT_EQ(RegDeleteKeyA(root.key, "P"), ERROR_SUCCESS);
        EXPECT_TRUE(subkeysOf("").empty());
        EXPECT_TRUE(store.temporaries().empty());
    }
}

// Where the store lies: DTM_REGISTRY_ROOT, else XDG_DATA_HOME, else HOME; the
// last two only when absolute, lest the store lie below the current folder.
TEST(RegistryStoreRoot, FollowsTheEnvironment) {
    // A null pointer leaves the variable unset, and an empty expected string means no store at
    // all.
    struct Case {
        const char* root;
        const char* data;
        const char* home;
        std::string expected;
    };
    // Examples: with {nullptr, "d", "/h"}, the relative XDG_DATA_HOME is skipped and HOME gives
    // "/h/.local/share/dtm-registry". "/d/" gives "/d/dtm-registry" without a doubled slash. An
    // empty DTM_REGISTRY_ROOT counts as unset.
    const Case cases[] = {
        {"/r", "/d", "/h", "/r"},
        {nullptr, "/d", "/h", "/d/dtm-registry"},
        {"", "/d", "/h", "/d/dtm-registry"},
        {nullptr, nullptr, "/h", "/h/.local/share/dtm-registry"},
        {nullptr, "", "/h", "/h/.local/share/dtm-registry"},
        {nullptr, "d", "/h", "/h/.local/share/dtm-registry"},
        {nullptr, nullptr, "h", ""},
        {nullptr, "./d", "../h", ""},
        {"r", "/d", "/h", "r"},  // named by the user: taken as given
        {nullptr, nullptr, nullptr, ""},
        {nullptr, "/d/", "/h", "/d/dtm-registry"},
        {nullptr, "/", "/h", "/dtm-registry"},
        {nullptr, nullptr, "/", "/.local/share/dtm-registry"},
        {nullptr, nullptr, "//h//", "//h/.local/share/dtm-registry"},
        {"/r/", "/d", "/h", "/r/"},
        {nullptr, "d", "h", ""},  // the last: no store for what follows
    };
    const char* names[] = {"DTM_REGISTRY_ROOT", "XDG_DATA_HOME", "HOME"};
    // An empty optional means the variable was unset, so restoring unsets it rather than setting
    // it to "".
    std::optional<std::string> saved[3];
    for (int i = 0; i < 3; ++i) {
        if (const char* value = std::getenv(names[i])) saved[i] = value;
    }
    for (const Case& c : cases) {
        const char* values[] = {c.root, c.data, c.home};
        // All three variables are set or unset for every case, so no value carries over from the
        // case before.
        for (int i = 0; i < 3; ++i) {
            if (values[i] != nullptr) {
                setenv(names[i], values[i], 1);
            } else {
                unsetenv(names[i]);
            }
        }
        // The result follows each case's variables, so the root is worked out from the current
        // environment at each call.
        EXPECT_EQ(platform::registryStoreRoot(), c.expected);
    }
    // Without any store, connecting is refused, and the failure says what would give one.
    const std::string text = reportedFailures([] {
        HKEY key = nullptr;
        EXPECT_EQ(RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &key), ERROR_PATH_NOT_FOUND);
        if (key != nullptr) RegCloseKey(key);
    });
    EXPECT_NE(text.find("none of DTM_REGISTRY_ROOT, an absolute XDG_DATA_HOME or an absolute HOME is set"),
              std::string::npos)
        << text;
    // Puts back the environment this test found, for the tests that run after it.
    for (int i = 0; i < 3; ++i) {
        if (saved[i]) {
            setenv(names[i], saved[i]->c_str(), 1);
        } else {
            unsetenv(names[i]);
        }
    }
}

}  // namespace
