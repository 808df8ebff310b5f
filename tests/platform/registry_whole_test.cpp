// The store as a crash, a planted link or an unusable folder meets it: a key
// appears whole or not at all, nothing is made outside the store or where a
// call failed, and what interrupted writes left behind is cleaned up.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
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

const std::string kParent = "SOFTWARE\\Nequizer\\PB\\DTMs\\E15";
const std::string kKey = kParent + "\\Tarvix Flow / 47 / PA / V2.03.00";

HKEY connect() {
    HKEY root = nullptr;
    EXPECT_EQ(RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &root), ERROR_SUCCESS);
    return root;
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
        if (keyExists(kKey)) {
            ASSERT_EQ(valueNamesOf(kKey), kValueNames) << "round " << round;
            ++whole;
        } else {
            ++absent;
        }
        ASSERT_TRUE(subkeysOf(kParent).size() <= 1u);
    }
    EXPECT_EQ(whole + absent, 60);

    // The next writer removes what the killed ones left, and the store works on.
    EXPECT_EQ(DllRegisterServer(), kSelfRegOk);
    EXPECT_TRUE(temporaries(store.root()).empty()) << temporaries(store.root()).front();
    EXPECT_EQ(valueNamesOf(kKey), kValueNames);
    EXPECT_EQ(DllUnregisterServer(), kSelfRegOk);
    EXPECT_FALSE(keyExists(kKey));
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
    EXPECT_TRUE(keyExists("A\\B\\C"));
    const fs::path machine = store.root() / "HKEY_LOCAL_MACHINE";
    EXPECT_FALSE(fs::exists(machine / "k.A"));
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    EXPECT_TRUE(fs::is_directory(machine / "k.A" / "k.B" / "k.C"));
    EXPECT_EQ(valueOf("A\\B\\C", "V")->text(), "x");
    EXPECT_TRUE(temporaries(store.root()).empty());

    RegCloseKey(root);
}

// A key still built aside is deleted as a key in place is: one with subkeys
// stays, and only the key named goes; the keys made above it appear when its
// handle is closed, and the handle writes no more.
TEST_F(RegistryWhole, DeletingAKeyBuiltAsideFollowsTheRulesOfAKeyInPlace) {
    HKEY root = connect();
    HKEY key = nullptr;
    ASSERT_EQ(createKey(root, "A\\B", &key), ERROR_SUCCESS);
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);

    ASSERT_EQ(createKey(root, "A\\D\\E", &key), ERROR_SUCCESS);
    EXPECT_EQ(setString(key, "V", "x"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKeyA(root, "A\\D"), ERROR_ACCESS_DENIED);  // it has E
    EXPECT_EQ(setString(key, "V", "y"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKeyA(root, "A\\D\\E"), ERROR_SUCCESS);
    EXPECT_EQ(setString(key, "W", "y"), ERROR_KEY_DELETED);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    EXPECT_EQ(subkeysOf("A"), (std::vector<std::string>{"B", "D"}));
    EXPECT_TRUE(subkeysOf("A\\D").empty());

    // A key in place with a subkey still built aside below it has a subkey.
    HKEY below = nullptr;
    ASSERT_EQ(createKey(root, "A\\B\\C", &below), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKeyA(root, "A\\B"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegCloseKey(below), ERROR_SUCCESS);
    EXPECT_TRUE(keyExists("A\\B\\C"));

    // The key the handle made, deleted: nothing appears.
    ASSERT_EQ(createKey(root, "N", &key), ERROR_SUCCESS);
    EXPECT_EQ(setString(key, "V", "x"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKeyA(root, "N"), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    EXPECT_FALSE(keyExists("N"));
    EXPECT_TRUE(temporaries(store.root()).empty());
    RegCloseKey(root);
}

// A key built aside belongs to the store it is built for: another store's
// key of the same name, made meanwhile through another connection, is made
// in that store, and each appears in its own.
TEST_F(RegistryWhole, AKeyBuiltAsideBelongsToItsStore) {
    HKEY first = connect();
    HKEY ours = nullptr;
    ASSERT_EQ(createKey(first, "X", &ours), ERROR_SUCCESS);
    const fs::path other = store.outside() / "other";
    setenv("DTM_REGISTRY_ROOT", other.c_str(), 1);
    HKEY second = connect();
    HKEY theirs = nullptr;
    DWORD disposition = 0;
    ASSERT_EQ(RegCreateKeyExA(second, "X\\Y", 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, &theirs,
                              &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    EXPECT_EQ(RegCloseKey(theirs), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(ours), ERROR_SUCCESS);
    RegCloseKey(second);
    RegCloseKey(first);
    EXPECT_TRUE(fs::is_directory(other / "HKEY_LOCAL_MACHINE" / "k.X" / "k.Y"));
    EXPECT_TRUE(fs::is_directory(store.root() / "HKEY_LOCAL_MACHINE" / "k.X"));
    EXPECT_FALSE(fs::exists(store.root() / "HKEY_LOCAL_MACHINE" / "k.X" / "k.Y"));
    setenv("DTM_REGISTRY_ROOT", store.root().c_str(), 1);
}

// A key built aside whose parent another process deletes, or deletes and
// makes anew, before its handle is closed: closing it puts nothing into
// place, and says that the key was deleted.
TEST_F(RegistryWhole, ANewKeyWhoseParentGoesMeanwhileIsNotPutIntoPlace) {
    const fs::path parent = store.root() / "HKEY_LOCAL_MACHINE" / "k.P";
    for (const bool madeAnew : {false, true}) {
        SCOPED_TRACE(madeAnew ? "deleted and made anew" : "deleted");
        HKEY root = connect();
        HKEY key = nullptr;
        ASSERT_EQ(createKey(root, "P", &key), ERROR_SUCCESS);
        ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
        ASSERT_EQ(createKey(root, "P\\Q", &key), ERROR_SUCCESS);
        ASSERT_EQ(setString(key, "V", "x"), ERROR_SUCCESS);
        fs::remove_all(parent);
        if (madeAnew) fs::create_directory(parent);
        EXPECT_EQ(RegCloseKey(key), ERROR_KEY_DELETED);
        RegCloseKey(root);
        EXPECT_EQ(keyExists("P"), madeAnew);
        EXPECT_FALSE(keyExists("P\\Q"));
        EXPECT_TRUE(temporaries(store.root()).empty());
        fs::remove_all(parent);
    }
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
    EXPECT_EQ(subkeysOf("A\\B"), (std::vector<std::string>{"C", "Other"}));
    EXPECT_EQ(valueOf("A\\B\\C", "V")->text(), "mine");
    EXPECT_TRUE(temporaries(store.root()).empty());
    RegCloseKey(root);
}

// Two writers on a store that is not there yet: the first makes the store
// and its root's folder for a key right below the root, and the second builds
// its own key there meanwhile. The first key dropped before it appears (as a
// registration whose value is refused drops its key) takes away nothing the
// second builds on: the second key is put in place. What a writer made of the
// store stays, also where nothing of its own is left in it.
TEST_F(RegistryWhole, WhatAWriterMadeOfTheStoreStaysForOthers) {
    HKEY first = connect();
    HKEY second = connect();
    HKEY a = nullptr;
    HKEY b = nullptr;
    ASSERT_EQ(createKey(first, "A", &a), ERROR_SUCCESS);
    ASSERT_EQ(createKey(second, "B", &b), ERROR_SUCCESS);
    ASSERT_EQ(setString(b, "V", "b"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKeyA(first, "A"), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(a), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(b), ERROR_SUCCESS);
    EXPECT_EQ(subkeysOf(""), std::vector<std::string>{"B"});
    EXPECT_EQ(textOf("B", "V"), "b");

    EXPECT_EQ(RegDeleteKeyA(second, "B"), ERROR_SUCCESS);
    RegCloseKey(first);
    RegCloseKey(second);
    const fs::path machine = store.root() / "HKEY_LOCAL_MACHINE";
    EXPECT_EQ(store.everything(), (std::vector<fs::path>{store.root(), store.root() / "HKEY_LOCAL_MACHINE",
                                                         machine / ".links", store.root() / "aside",
                                                         store.root() / "lock"}));
}

// A value file as the store writes it: the type, then the text with its zero.
void writeValue(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out.write("\x01\0\0\0", 4);
    out << text << '\0';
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
    // As a writer puts a key in place: its link first.
    fs::create_directories(theirs.parent_path() / ".links");
    fs::create_symlink("k.d", theirs.parent_path() / ".links" / "d");
    writeValue(theirs / "v.v", "theirs");
    writeValue(theirs / "v.Theirs", "theirs");
    writeValue(theirs / "k.E" / "v.W", "theirs");
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);

    EXPECT_EQ(subkeysOf("A"), std::vector<std::string>{"d"});
    EXPECT_EQ(valueNamesOf("A\\D"),
              (std::vector<std::string>{"Mine", "Theirs", "v"}));
    EXPECT_EQ(textOf("A\\D", "V"), "mine");
    EXPECT_EQ(textOf("A\\D", "Theirs"), "theirs");
    EXPECT_EQ(subkeysOf("A\\D\\E"), std::vector<std::string>{"F"});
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

// What interrupted writes left is removed by the next writer that makes or
// deletes a key; what a live writer holds stays, whatever the process its
// name carries: one that does not exist here may run in another PID
// namespace or on another machine. This process's own entries count alike.
// A value's temporary file and a key renamed away live only within one call
// under the store's lock, so the next writer finds any of them a leftover,
// held or not. A key built aside lives from one call to another and counts
// as live by its lock file, the lock on its folder not at all: over NFS, only
// a file's lock reaches the other machines. Only what the clean-up can tell
// is a leftover of this user's goes: a name none of the store's, one kept as
// found in place of a writer's own, a lock file that cannot be tried,
// anything named as another user's or owned by another user, and a link all
// stay.
TEST_F(RegistryWhole, TemporaryEntriesNobodyHoldsAreRemoved) {
    HKEY root = connect();
    HKEY key = nullptr;
    ASSERT_EQ(createKey(root, "K", &key), ERROR_SUCCESS);
    ASSERT_EQ(setString(key, "V", "kept"), ERROR_SUCCESS);
    RegCloseKey(key);
    const fs::path aside = store.root() / "aside";
    ASSERT_TRUE(fs::is_directory(aside));
    const fs::path elsewhere = store.outside() / "elsewhere";
    fs::create_directories(elsewhere);
    std::ofstream(elsewhere / "v.Secret") << "abcdvalue";
    const std::string me = std::to_string(geteuid()) + ".";
    const std::string dead = me + std::to_string(deadProcess());
    const std::string own = me + std::to_string(getpid());
    constexpr uid_t kOther = 65534;
    enum Kind { kFile, kFolder, kMarked, kMarkedByAFolder };
    enum Held { kNone, kEntry, kMark };
    enum Other { kNobody, kWhole, kMarkOnly };  // what another user owns
    struct Case {
        std::string name;
        Kind kind;
        Held held;
        Other other;
        bool stays;
    };
    std::vector<Case> cases = {
        {"tmp." + dead + ".1", kFile, kNone, kNobody, false},  // half a value
        {"tmp." + dead + ".5", kFile, kEntry, kNobody, false},
        {"tmp." + own + ".7", kFile, kNone, kNobody, false},  // left by a call of this process that crashed
        {"tmp.65533.1.1", kFile, kNone, kNobody, true},        // named as another user's
        {"del." + dead + ".2", kMarked, kMark, kNobody, false},  // a key renamed away
        {"del." + dead + ".13", kFolder, kNone, kNobody, false},
        {"new." + dead + ".3", kMarked, kNone, kNobody, false},
        {"new." + dead + ".4", kMarked, kMark, kNobody, true},  // built aside by a writer this process cannot see
        {"new." + own + ".9", kMarked, kEntry, kNobody, false},
        {"new." + dead + ".10", kFolder, kNone, kNobody, false},  // its writer ended before it locked it
        {"new." + dead + ".12", kMarkedByAFolder, kNone, kNobody, true},  // a lock file that cannot be tried
        {"mk." + dead + ".14", kMarked, kNone, kNobody, true},  // no name of the store's
        {"left." + dead + ".15", kFolder, kNone, kNobody, true},  // found in place of a writer's own
    };
    // Only root can plant another user's entries: another user's key built
    // aside, whatever its name says, even with its lock file let go.
    if (geteuid() == 0) {
        const std::vector<Case> others = {
            {"new." + dead + ".20", kMarked, kNone, kWhole, true},
            {"new." + dead + ".21", kMarked, kNone, kMarkOnly, true},
            {"new." + dead + ".24", kFolder, kNone, kWhole, true},
            {"tmp." + dead + ".22", kFile, kNone, kWhole, true},
            {"del." + dead + ".23", kFolder, kNone, kWhole, true},
        };
        cases.insert(cases.end(), others.begin(), others.end());
    }
    std::vector<int> held;
    std::vector<std::string> live;
    for (const Case& c : cases) {
        const fs::path path = aside / c.name;
        if (c.kind == kFile) {
            std::ofstream(path) << "half a value";
        } else {
            fs::create_directories(path / "k.X");
            std::ofstream(path / "k.X" / "v.V") << "x";
        }
        if (c.kind == kMarked) std::ofstream(path / ".live").close();
        if (c.kind == kMarkedByAFolder) fs::create_directory(path / ".live");
        if (c.other == kWhole) {
            ASSERT_EQ(lchown(path.c_str(), kOther, kOther), 0);
        }
        if (c.other != kNobody && c.kind == kMarked) {
            ASSERT_EQ(lchown((path / ".live").c_str(), kOther, kOther), 0);
        }
        if (c.held != kNone) {
            held.push_back(holdEntry(c.held == kMark ? path / ".live" : path));
            EXPECT_GE(held.back(), 0) << path;
        }
        if (c.stays) live.push_back(path.string());
    }
    // A link is no entry of ours: it is left alone, and what it leads to too.
    const fs::path link = aside / ("tmp." + dead + ".8");
    fs::create_directory_symlink(elsewhere, link);
    live.push_back(link.string());
    std::sort(live.begin(), live.end());

    ASSERT_EQ(createKey(root, "K", &key), ERROR_SUCCESS);
    RegCloseKey(key);
    std::vector<std::string> left = temporaries(store.root());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, live);
    EXPECT_EQ(valueOf("K", "V")->text(), "kept");

    // Let go, they are leftovers for the next writer, this process included;
    // what is not told to be a leftover still stays.
    for (const int fd : held) close(fd);
    EXPECT_EQ(createKey(root, "K", &key), ERROR_SUCCESS);
    RegCloseKey(key);
    RegCloseKey(root);
    left = temporaries(store.root());
    std::sort(left.begin(), left.end());
    std::vector<std::string> kept = {link.string()};
    for (const Case& c : cases) {
        if (c.stays && c.held == kNone) kept.push_back((aside / c.name).string());
    }
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(left, kept);
    EXPECT_TRUE(fs::is_symlink(link));
    std::vector<fs::path> outside;
    for (const auto& entry : fs::recursive_directory_iterator(elsewhere)) outside.push_back(entry.path());
    EXPECT_EQ(outside, std::vector<fs::path>{elsewhere / "v.Secret"});
}

// Makes the next child of this process the first of a new PID namespace:
// as root, or else in a user namespace of its own where those are allowed.
bool newPidNamespace() {
    if (unshare(CLONE_NEWPID) == 0) return true;
    const std::string uid = std::to_string(geteuid());
    const std::string gid = std::to_string(getegid());
    if (unshare(CLONE_NEWUSER | CLONE_NEWPID) != 0) return false;
    std::ofstream("/proc/self/setgroups") << "deny";
    std::ofstream uidMap("/proc/self/uid_map");
    uidMap << uid << " " << uid << " 1";
    uidMap.close();
    std::ofstream gidMap("/proc/self/gid_map");
    gidMap << gid << " " << gid << " 1";
    gidMap.close();
    return uidMap.good() && gidMap.good();
}

// Set for the fresh process that plays the writer in another PID namespace
// below; the helper test runs only there.
constexpr const char* kOtherWriter = "DTM_TEST_OTHER_WRITER";

// The writer in another PID namespace, a fresh program that shares nothing
// with the test process but the store: it makes a key of its own, which
// removes what it takes for leftovers.
TEST(RegistryWholeOtherWriter, MakesAKeyOfItsOwn) {
    if (std::getenv(kOtherWriter) == nullptr) GTEST_SKIP() << "run only by the test of another PID namespace";
    ASSERT_EQ(getpid(), 1);
    HKEY root = connect();
    HKEY key = nullptr;
    ASSERT_EQ(createKey(root, "Other", &key), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    RegCloseKey(root);
}

// A writer in another PID namespace sees none of this one's processes: the
// key this process is building aside is kept all the same, and appears
// whole when its handle is closed. So it is for this process's own writing
// calls meanwhile, which do not even try its lock.
TEST_F(RegistryWhole, AWriterInAnotherPidNamespaceKeepsALiveWritersKey) {
    HKEY root = connect();
    HKEY key = nullptr;
    ASSERT_EQ(createKey(root, "Live", &key), ERROR_SUCCESS);
    ASSERT_EQ(setString(key, "V", "whole"), ERROR_SUCCESS);
    HKEY mine = nullptr;
    ASSERT_EQ(createKey(root, "Mine", &mine), ERROR_SUCCESS);
    RegCloseKey(mine);
    ASSERT_EQ(RegOpenKeyExA(root, "Mine", 0, KEY_WRITE, &mine), ERROR_SUCCESS);
    RegCloseKey(mine);
    EXPECT_EQ(RegDeleteKeyA(root, "Mine"), ERROR_SUCCESS);
    EXPECT_EQ(temporaries(store.root()).size(), 1U);

    const std::string self = fs::read_symlink("/proc/self/exe").string();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        alarm(kChildAlarm);  // it starts the whole test program, on a busy machine too
        if (!newPidNamespace()) _exit(77);
        const pid_t writer = fork();
        if (writer == 0) {
            // A fresh program: neither this process's keys nor its descriptors go with it.
            setenv(kOtherWriter, "1", 1);
            execl(self.c_str(), self.c_str(), "--gtest_brief=1", "--gtest_filter=RegistryWholeOtherWriter.*",
                  static_cast<char*>(nullptr));
            _exit(3);
        }
        int status = 0;
        if (writer < 0 || waitpid(writer, &status, 0) != writer || !WIFEXITED(status)) _exit(2);
        _exit(WEXITSTATUS(status));
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) {
        RegCloseKey(key);
        RegCloseKey(root);
        GTEST_SKIP() << "no PID namespace can be made here";
    }
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(keyExists("Other"));
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    EXPECT_EQ(textOf("Live", "V"), "whole");
    EXPECT_TRUE(temporaries(store.root()).empty());
    RegCloseKey(root);
}

// The file's content after the 4 bytes of its type.
std::string valueText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    return bytes.size() < 4 ? "(no value)" : bytes.substr(4);
}

// A key's folder swapped for a link to a folder outside the store between
// the moment a call looks at it and the moment it acts there: a value goes
// into the folder it looked at; a key made there is never put into place, its
// parent being gone from where it was; a deletion fails and leaves the link
// as it found it. Nothing outside the store is made, replaced or removed.
TEST_F(RegistryWhole, AKeyFolderSwappedForALinkMeanwhileIsNotFollowed) {
    const fs::path machine = store.root() / "HKEY_LOCAL_MACHINE";
    const fs::path elsewhere = store.outside() / "elsewhere";
    const struct {
        const char* function;  // the call the link is swapped in during
        std::function<std::vector<LONG>(HKEY root, HKEY device)> calls;
        std::vector<LONG> results;
        std::string reported;  // in the failures reported ("": none)
        const char* moved;     // the value of the folder looked at, afterwards
    } cases[] = {
        {"RegSetValueExA", [](HKEY, HKEY device) { return std::vector<LONG>{setString(device, "DLLPATH", "written")}; },
         {ERROR_SUCCESS}, "", "written"},
        {"RegCreateKeyExA",
         [](HKEY, HKEY device) {
             HKEY sub = nullptr;
             const LONG created = createKey(device, "Sub", &sub);
             const LONG set = setString(sub, "DLLPATH", "written");
             return std::vector<LONG>{created, set, RegCloseKey(sub)};
         },
         {ERROR_SUCCESS, ERROR_KEY_DELETED, ERROR_KEY_DELETED}, "the key was deleted (error 1018)\n", "inside"},
        {"RegDeleteKeyA", [](HKEY root, HKEY) { return std::vector<LONG>{RegDeleteKeyA(root, "Device")}; },
         {ERROR_CANTWRITE},
         (machine / "k.Device").string() + ": not a key folder (a file or a link is in the way) (error 1013)\n",
         "inside"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.function);
        fs::remove_all(machine);
        fs::remove_all(elsewhere);
        fs::create_directories(elsewhere);
        writeValue(elsewhere / "v.DLLPATH", "outside");
        HKEY root = connect();
        HKEY device = nullptr;
        ASSERT_EQ(createKey(root, "Device", &device), ERROR_SUCCESS);
        ASSERT_EQ(setString(device, "DLLPATH", "inside"), ERROR_SUCCESS);
        ASSERT_EQ(RegCloseKey(device), ERROR_SUCCESS);
        ASSERT_EQ(RegOpenKeyExA(root, "Device", 0, KEY_WRITE, &device), ERROR_SUCCESS);

        platform::registryPauseNext(c.function, [&] {
            fs::rename(machine / "k.Device", machine / "k.Moved");
            fs::create_directory_symlink(elsewhere, machine / "k.Device");
        });
        std::vector<LONG> results;
        const std::string failures = reportedFailures([&] { results = c.calls(root, device); });
        RegCloseKey(device);
        RegCloseKey(root);

        EXPECT_EQ(results, c.results);
        if (c.reported.empty()) {
            EXPECT_EQ(failures, "");
        } else {
            EXPECT_NE(failures.find(c.reported), std::string::npos) << failures;
        }
        std::vector<fs::path> outside;
        for (const auto& entry : fs::recursive_directory_iterator(elsewhere)) outside.push_back(entry.path());
        EXPECT_EQ(outside, std::vector<fs::path>{elsewhere / "v.DLLPATH"});
        EXPECT_EQ(valueText(elsewhere / "v.DLLPATH"), std::string("outside") + '\0');
        EXPECT_TRUE(fs::is_symlink(machine / "k.Device"));
        std::vector<fs::path> moved;
        for (const auto& entry : fs::directory_iterator(machine / "k.Moved")) moved.push_back(entry.path());
        EXPECT_EQ(moved, std::vector<fs::path>{machine / "k.Moved" / "v.DLLPATH"});
        EXPECT_EQ(valueText(machine / "k.Moved" / "v.DLLPATH"), c.moved + std::string(1, '\0'));
        EXPECT_TRUE(temporaries(store.root()).empty());
    }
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
    EXPECT_FALSE(keyExists("SOFTWARE"));

    // A value that is a link is neither read nor written through.
    EXPECT_FALSE(valueOf("Real", "Planted"));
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
// file system as it was; unregistering and reading make nothing at all. A
// store that is there but is no folder fails even an unregistration: whether
// the device is registered cannot be told.
TEST(RegistryStoreFolder, FailuresLeaveNothingBehind) {
    TempRegistry base;
    const fs::path outside = base.outside();
    struct Case {
        const char* name;
        std::string store;  // below the test's folder
        bool plantFile;     // a file where the store's parent would be
        bool readOnly;      // the store's parent cannot be written
        bool unregisters;   // unregistering succeeds: nothing is registered
    };
    const Case cases[] = {
        {"a file on the way", "file/store", true, false, false},
        {"the store is a file", "file", true, false, false},
        {"a name too long", "a/" + std::string(300, 'x') + "/store", false, false, true},  // no "a": no store
        {"read-only", "ro/store", false, true, true},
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

        EXPECT_EQ(DllUnregisterServer() == kSelfRegOk, c.unregisters);
        EXPECT_NE(DllRegisterServer(), kSelfRegOk);
        HKEY root = nullptr;
        if (RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &root) == ERROR_SUCCESS) {
            EXPECT_NE(RegSetValueExA(root, "V", 0, REG_SZ, reinterpret_cast<const BYTE*>("x"), 2), ERROR_SUCCESS);
            RegCloseKey(root);
        }

        std::vector<std::string> after;
        for (const auto& entry : fs::recursive_directory_iterator(outside)) after.push_back(entry.path().string());
        EXPECT_EQ(after, before);
        if (c.readOnly) fs::permissions(outside / "ro", fs::perms::owner_all);
    }
    EXPECT_EQ(platform::registryOpenHandles(), 0);
}

// Unregistering on a mistyped store or an empty one, and a store named with
// "..", make nothing that was not asked for.
TEST(RegistryStoreFolder, UnregisteringMakesNothingAndDotDotMakesNoStrayFolder) {
    TempRegistry base;
    fs::create_directory(base.outside() / "empty");
    for (const char* store : {"mistyped/store", "empty"}) {
        SCOPED_TRACE(store);
        setenv("DTM_REGISTRY_ROOT", (base.outside() / store).c_str(), 1);
        const std::vector<fs::path> before = base.everything();
        EXPECT_EQ(DllUnregisterServer(), kSelfRegOk);
        EXPECT_EQ(base.everything(), before);
    }

    setenv("DTM_REGISTRY_ROOT", (base.outside() / "a" / "reg" / ".." / "reg2").c_str(), 1);
    EXPECT_EQ(DllRegisterServer(), kSelfRegOk);
    EXPECT_TRUE(keyExists(kKey));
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
        EXPECT_EQ(DllUnregisterServer(), static_cast<int32_t>(0x80040201u));
    });
    const std::string line = "RegConnectRegistryA on HKEY_LOCAL_MACHINE: " + (base.outside() / "file").string() +
                             ": Not a directory (error 1013)\n";
    EXPECT_EQ(text, line + line);
}

// A failure is one line, whatever line breaks the store's folder holds.
TEST(RegistryStoreFolder, AFailureIsOneLine) {
    TempRegistry base;
    const fs::path file = base.outside() / "two\nlines\r";
    std::ofstream(file) << "x";
    setenv("DTM_REGISTRY_ROOT", file.c_str(), 1);
    const std::string text =
        reportedFailures([] { EXPECT_EQ(DllRegisterServer(), static_cast<int32_t>(0x80040201u)); });
    EXPECT_EQ(text, "RegConnectRegistryA on HKEY_LOCAL_MACHINE: " + base.outside().string() +
                        "/two\\nlines\\r: Not a directory (error 1013)\n");
}

}  // namespace
