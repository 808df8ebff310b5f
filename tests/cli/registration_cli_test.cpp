// dtmhost register and unregister where the store cannot be used: the exit
// status, and a message that says which call failed on which key and why.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/JsonReader.h"
#include "cli/ToolRun.h"
#include "host/cli/Cli.h"
#include "host/cli/Text.h"
#include "platform/Registry.h"
#include "platform/TempRegistry.h"
#include "support/ScopedSetting.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "dtmhost-registry-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ignored;
        fs::permissions(path_, fs::perms::owner_all, ignored);
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }
    std::vector<std::string> everything() const {
        std::vector<std::string> paths;
        for (const auto& entry : fs::recursive_directory_iterator(path_)) paths.push_back(entry.path().string());
        return paths;
    }

private:
    fs::path path_;
};

const char* const kDeviceKey =
    "HKEY_LOCAL_MACHINE\\SOFTWARE\\Nequizer\\PB\\DTMs\\E15\\Tarvix Flow / 47 / PA / V2.03.00";

// An empty folder would mean the user's own store: refused before anything is done.
TEST(CliRegistry, AnEmptyStoreFolderIsRefused) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--registry=", "unregister"},
                                                 std::vector<std::string>{"--registry", "", "register"}}) {
        const ToolRun run = tool(args);
        EXPECT_EQ(run.status, cli::kExitUsage);
        EXPECT_EQ(run.out, "");
        EXPECT_THAT(run.err, HasSubstr("--registry needs a folder, got an empty value"));
    }
}

// File names are shown as the system names them (UTF-8), never as device
// texts, and a byte that is not UTF-8 as \xNN: the JSON stays UTF-8.
TEST(CliRegistry, FileNamesAreShownAsTheSystemNamesThem) {
    const TempFolder temp;
    const fs::path folder = temp.path() / u8"café";
    fs::create_directory(folder);
    const fs::path plugin = folder / "p.so";
    fs::copy_file(DTM_PLUGIN_PATH, plugin);
    const std::string store = (temp.path() / "st\xFFore").string();
    const std::string storeShown = temp.path().string() + "/st\\xFFore";

    auto run = [&](std::vector<std::string> args) {
        args.insert(args.begin(), {"--plugin", plugin.string()});
        std::ostringstream out, err;
        const int status = cli::runTool(args, out, err);
        EXPECT_EQ(status, cli::kExitOk) << err.str();
        EXPECT_EQ(cli::fileNameText(out.str()), out.str()) << "not UTF-8: " << out.str().substr(0, 300);
        return out.str();
    };
    const cli::Value info = clitest::parseJson(run({"--json", "info"}));
    EXPECT_EQ(info.find("modulePath")->asString(), plugin.string());
    EXPECT_EQ(info.find("moduleBasePath")->asString(), (folder / "p").string());
    const cli::Value registered = clitest::parseJson(run({"--json", "--registry", store, "register"}));
    EXPECT_EQ(registered.find("store")->asString(), storeShown);
    EXPECT_EQ(registered.find("device")->find("values")->find("DLLPATH")->asString(), plugin.string());
    EXPECT_THAT(run({"--registry", store, "unregister"}), HasSubstr("registry store: " + storeShown + "\n"));

    // For people, a path stays on its line whatever it holds.
    const fs::path odd = temp.path() / "a\tb\nc";
    fs::create_directory(odd);
    fs::copy_file(DTM_PLUGIN_PATH, odd / "p.so");
    std::ostringstream out, err;
    EXPECT_EQ(cli::runTool({"--plugin", (odd / "p.so").string(), "--registry", store, "register"}, out, err), cli::kExitOk);
    const std::string shown = temp.path().string() + "/a\\tb\\nc/p.so\n";
    EXPECT_THAT(out.str(), HasSubstr("\n  DLLPATH = " + shown));
    std::ostringstream infoOut, infoErr;
    EXPECT_EQ(cli::runTool({"--plugin", (odd / "p.so").string(), "info"}, infoOut, infoErr), cli::kExitOk);
    EXPECT_THAT(infoOut.str(), HasSubstr("module path:            " + shown));
}

// However long the store's path, the answer's line that names it is bounded
// as a message is, and the failure keeps its reason.
TEST(CliRegistry, ALongStorePathIsShownInPart) {
    const std::string store = "/nowhere/" + std::string(100000, 's');
    const ToolRun run = tool({"--registry", store, "register"});
    EXPECT_EQ(run.status, cli::kExitFailure);
    EXPECT_LT(run.out.size(), 2000u);
    EXPECT_THAT(run.out, HasSubstr("registry store: /nowhere/sss"));
    EXPECT_THAT(run.out, HasSubstr(" characters left out) ... sss"));
    EXPECT_LT(run.err.size(), 3000u);
    EXPECT_THAT(run.err, HasSubstr("sss: File name too long (error 206: ERROR_FILENAME_EXCED_RANGE)\n"));
}

// A store that is a file fails registering and unregistering alike: whether
// the device is registered there cannot be told.
TEST(CliRegistry, AStoreThatIsAFileIsNamedInTheFailure) {
    TempFolder folder;
    const fs::path file = folder.path() / "store";
    std::ofstream(file) << "not a folder";
    for (const char* subcommand : {"register", "unregister"}) {
        SCOPED_TRACE(subcommand);
        const std::string function = subcommand == std::string("register") ? "DllRegisterServer" : "DllUnregisterServer";
        const ToolRun run = tool({"--registry", file.string(), subcommand});
        EXPECT_EQ(run.status, cli::kExitFailure);
        // The return code in hexadecimal beside the decimal, the store's error by its name.
        EXPECT_THAT(run.out, HasSubstr(function + " returned -2147220991 (0x80040201)\n"));
        // What was not read is not answered.
        EXPECT_THAT(run.out, HasSubstr(std::string(kDeviceKey) + ": unknown\nother device keys: unknown\n"));
        EXPECT_EQ(run.err, std::string("dtmhost: ") + (function == "DllRegisterServer" ? "" : "un") +
                               "registration failed: " + function +
                               " returned -2147220991 (0x80040201)\n"
                               "  RegConnectRegistryA on HKEY_LOCAL_MACHINE: " +
                               file.string() + ": Not a directory (error 1013: ERROR_CANTWRITE)\n"
                               "  cannot read the registry store back: " + file.string() + ": Not a directory\n");

        const ToolRun json = tool({"--json", "--registry", file.string(), subcommand});
        EXPECT_EQ(json.status, cli::kExitFailure);
        const cli::Value answer = clitest::parseJson(json.out);
        EXPECT_EQ(answer.find("status")->asInt(), -2147220991);
        EXPECT_EQ(answer.find("statusHex")->asString(), "0x80040201");
        EXPECT_EQ(answer.find("device")->find("registered")->type(), cli::Value::Type::Null);
        EXPECT_EQ(answer.find("device")->find("values")->type(), cli::Value::Type::Null);
        EXPECT_EQ(answer.find("otherDevices")->type(), cli::Value::Type::Null);
        ASSERT_EQ(answer.find("errors")->elements().size(), 2u);
        EXPECT_THAT(answer.find("errors")->elements()[0].asString(), HasSubstr("RegConnectRegistryA on "));
        EXPECT_THAT(answer.find("errors")->elements()[1].asString(), HasSubstr("cannot read the registry store back: "));
        EXPECT_EQ(folder.everything(), std::vector<std::string>{file.string()});
    }
}

// The tool run in a child process as another user (65534, as root plays it).
ToolRun toolAsAnotherUser(const std::vector<std::string>& args) {
    int out[2];
    int err[2];
    if (pipe(out) != 0 || pipe(err) != 0) return {-1, "", ""};
    const pid_t child = fork();
    if (child == 0) {
        alarm(60);
        if (setgroups(0, nullptr) != 0 || setresgid(65534, 65534, 65534) != 0 || setresuid(65534, 65534, 65534) != 0) {
            _exit(125);
        }
        const ToolRun run = tool(args);
        // The answers are short: each fits into its pipe whole.
        if (write(out[1], run.out.data(), run.out.size()) < 0 || write(err[1], run.err.data(), run.err.size()) < 0) {
            _exit(124);
        }
        _exit(run.status);
    }
    close(out[1]);
    close(err[1]);
    int status = 0;
    waitpid(child, &status, 0);
    const auto drain = [](int fd) {
        std::string text;
        char buffer[4096];
        for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
        close(fd);
        return text;
    };
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, drain(out[0]), drain(err[0])};
}

// A store that is there, the device registered in it, that the user may not
// open (its folder for its owner alone): unregistering fails, and the answer
// says neither that the device is not registered nor how many other devices
// are.
TEST(CliRegistry, AStoreThatMayNotBeOpenedIsNoAnswer) {
    if (geteuid() != 0) GTEST_SKIP() << "another user's run needs root to play it";
    TempFolder folder;
    fs::permissions(folder.path(), fs::perms::all);
    const fs::path store = folder.path() / "store";
    ASSERT_EQ(tool({"--registry", store.string(), "register"}).status, cli::kExitOk);
    fs::permissions(store, fs::perms::owner_all);
    const ToolRun run = toolAsAnotherUser({"--registry", store.string(), "unregister"});
    EXPECT_EQ(run.status, cli::kExitFailure) << run.err;
    EXPECT_THAT(run.out, HasSubstr(std::string(kDeviceKey) + ": unknown\nother device keys: unknown\n"));
    EXPECT_THAT(run.err, HasSubstr("cannot read the registry store back: " + store.string() + ": Permission denied"));
    const ToolRun json = toolAsAnotherUser({"--json", "--registry", store.string(), "unregister"});
    EXPECT_EQ(json.status, cli::kExitFailure);
    const cli::Value answer = clitest::parseJson(json.out);
    EXPECT_EQ(answer.find("device")->find("registered")->type(), cli::Value::Type::Null);
    EXPECT_EQ(answer.find("otherDevices")->type(), cli::Value::Type::Null);
    EXPECT_TRUE(fs::is_directory(store / "HKEY_LOCAL_MACHINE" / "k.SOFTWARE" / "k.Nequizer" / "k.PB" / "k.DTMs" /
                                 "k.E15" / "k.Tarvix Flow %2F 47 %2F PA %2F V2%2E03%2E00"));
}

// Where only the other device keys cannot be counted (the listing of their
// folder fails, as where the tool has run out of descriptors), the answer
// says so of them alone, and what it read stands. The export fails here (a
// folder stands in the way of the lock file), so that an answer is written.
TEST(CliRegistry, OtherKeysThatCannotBeCountedAreNoAnswer) {
    TempFolder folder;
    const fs::path store = folder.path() / "store";
    ASSERT_EQ(tool({"--registry", store.string(), "register"}).status, cli::kExitOk);
    fs::remove(store / "lock");
    fs::create_directory(store / "lock");
    for (const bool json : {false, true}) {
        SCOPED_TRACE(json ? "JSON" : "text");
        // The tool's fifth listing: after its reads of the key before and after the call, the count.
        platform::registryFailListing(5, EMFILE);
        std::vector<std::string> args = {"--registry", store.string(), "unregister"};
        if (json) args.insert(args.begin(), "--json");
        const ToolRun run = tool(args);
        platform::registryClearFaults();
        EXPECT_EQ(run.status, cli::kExitFailure);
        EXPECT_THAT(run.err, HasSubstr("cannot read the registry store back: "));
        EXPECT_THAT(run.err, HasSubstr(": Too many open files\n"));
        if (json) {
            const cli::Value answer = clitest::parseJson(run.out);
            EXPECT_TRUE(answer.find("device")->find("registered")->asBool());
            EXPECT_EQ(answer.find("otherDevices")->type(), cli::Value::Type::Null);
        } else {
            EXPECT_THAT(run.out, HasSubstr(std::string(kDeviceKey) + ": registered\n  BottomBarStyle = 1\n"));
            EXPECT_THAT(run.out, HasSubstr("\nother device keys: unknown\n"));
        }
    }
}

// The read-back names values as the store does, in any case: a device key
// whose path value another program wrote as "DllPath" is registered whole
// again, and shown as it is named.
TEST(CliRegistry, TheReadBackMatchesValueNamesInAnyCase) {
    TempFolder folder;
    const fs::path store = folder.path() / "store";
    ASSERT_EQ(tool({"--registry", store.string(), "register"}).status, cli::kExitOk);
    const fs::path key = store / "HKEY_LOCAL_MACHINE" / "k.SOFTWARE" / "k.Nequizer" / "k.PB" / "k.DTMs" / "k.E15" /
                         "k.Tarvix Flow %2F 47 %2F PA %2F V2%2E03%2E00";
    fs::rename(key / "v.DLLPATH", key / "v.DllPath");
    const ToolRun run = tool({"--registry", store.string(), "register"});
    EXPECT_EQ(run.status, cli::kExitOk) << run.err;
    EXPECT_THAT(run.out, HasSubstr("\n  DllPath = " + fs::canonical(DTM_PLUGIN_PATH).string() + "\n"));
    EXPECT_EQ(run.err, "");
}

TEST(CliRegistry, AReadOnlyStoreIsNamedInTheFailure) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not hold for root";
    TempFolder folder;
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    const fs::path store = folder.path() / "store";
    const ToolRun run = tool({"--registry", store.string(), "register"});
    EXPECT_EQ(run.status, cli::kExitFailure);
    EXPECT_THAT(run.err, HasSubstr(std::string("RegCreateKeyExA on ") + kDeviceKey + ": " + store.string() +
                                   ": Permission denied (error 5: ERROR_ACCESS_DENIED)"));
    EXPECT_TRUE(folder.everything().empty());
}

// An entry "lock" in the store that is no lock file fails the registration,
// naming it, rather than let it go on unlocked; nothing is made, nor written
// where a link leads.
TEST(CliRegistry, ALockEntryThatIsNoLockFileIsNamedInTheFailure) {
    for (const LockInTheWay& c : locksInTheWay()) {
        SCOPED_TRACE(c.name);
        const TempFolder folder;
        const fs::path store = folder.path() / "store";
        fs::create_directory(store);
        c.plant(store / "lock", folder.path() / "target");
        const std::vector<std::string> before = folder.everything();
        const ToolRun run = tool({"--registry", store.string(), "register"});
        EXPECT_EQ(run.status, cli::kExitFailure);
        EXPECT_THAT(run.err, HasSubstr((store / "lock").string() + ": " + c.why + " (error 1013: ERROR_CANTWRITE)\n"));
        EXPECT_EQ(folder.everything(), before);
        if (fs::exists(folder.path() / "target")) {
            std::ifstream target(folder.path() / "target");
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(target), {}), "not ours");
        }
    }
}

// A store that cannot be read back after the call (here: its folders cannot
// be listed, as where the tool has run out of descriptors) fails the run,
// naming why, rather than answer that the device is not registered.
TEST(CliRegistry, AStoreThatCannotBeReadBackFailsTheRun) {
    const TempFolder folder;
    const std::string store = (folder.path() / "store").string();
    for (const char* subcommand : {"register", "unregister"}) {
        SCOPED_TRACE(subcommand);
        // Only the tool's own reads fail: the plug-in keeps the store's code of its own.
        platform::registryFailListing(1, EMFILE);
        std::ostringstream out, err;
        const int status = cli::runTool({"--plugin", DTM_PLUGIN_PATH, "--registry", store, subcommand}, out, err);
        platform::registryClearFaults();
        EXPECT_EQ(status, cli::kExitFailure);
        EXPECT_THAT(err.str(), HasSubstr("dtmhost: cannot read the registry store back: "));
        EXPECT_THAT(err.str(), HasSubstr(": Too many open files\n"));
        EXPECT_EQ(out.str(), "");
    }
}

// A store is DTM_REGISTRY_ROOT (relative or not), else $XDG_DATA_HOME or
// $HOME where absolute, or what --registry names. With none of them there is
// no store to register into or read back: register and unregister refuse
// the run as a setting left out, before the plug-in is loaded, and make
// nothing (a relative setting is not taken below the current folder).
TEST(CliRegistry, NoStoreLocationIsASettingLeftOut) {
    TempFolder folder;
    const std::string at = folder.path().string();
    struct Case {
        const char* name;
        const char* root;  // DTM_REGISTRY_ROOT (null: unset)
        const char* data;  // XDG_DATA_HOME
        const char* home;  // HOME
        const char* registry;  // --registry (null: not given)
        std::string store;  // where the store is, relative to the folder ("": refused)
    };
    const std::string data = at + "/data";
    const std::string home = at + "/home";
    const Case cases[] = {
        {"nothing set", nullptr, nullptr, nullptr, nullptr, ""},
        {"a relative HOME", nullptr, nullptr, "home", nullptr, ""},
        {"a relative XDG_DATA_HOME, no HOME", nullptr, "data", nullptr, nullptr, ""},
        {"both relative", nullptr, "data", "home", nullptr, ""},
        {"an absolute XDG_DATA_HOME", nullptr, data.c_str(), "home", nullptr, "data/dtm-registry"},
        {"an absolute HOME", nullptr, "data", home.c_str(), nullptr, "home/.local/share/dtm-registry"},
        {"a relative DTM_REGISTRY_ROOT", "root", nullptr, nullptr, nullptr, "root"},
        {"--registry", nullptr, nullptr, nullptr, "given", "given"},
    };
    struct InFolder {
        const fs::path before = fs::current_path();
        explicit InFolder(const fs::path& folder) { fs::current_path(folder); }
        ~InFolder() { fs::current_path(before); }
    } inFolder(folder.path());
    for (const Case& c : cases) {
        for (const std::string subcommand : {"register", "unregister"}) {
            SCOPED_TRACE(std::string(c.name) + ", " + subcommand);
            const ScopedSetting root("DTM_REGISTRY_ROOT", c.root);
            const ScopedSetting xdg("XDG_DATA_HOME", c.data);
            const ScopedSetting user("HOME", c.home);
            std::vector<std::string> args = {"--json", subcommand};
            if (c.registry != nullptr) args.insert(args.begin(), {"--registry", c.registry});
            const ToolRun run = tool(args);
            if (c.store.empty()) {
                EXPECT_EQ(run.status, cli::kExitUsage);
                EXPECT_EQ(run.out, "");
                EXPECT_EQ(run.err, "dtmhost: " + subcommand +
                                       " needs a registry store: give --registry, or set DTM_REGISTRY_ROOT, or "
                                       "XDG_DATA_HOME or HOME to an absolute path\n"
                                       "(dtmhost --help lists subcommands and options)\n");
                EXPECT_TRUE(folder.everything().empty());
            } else {
                EXPECT_EQ(run.status, cli::kExitOk) << run.err;
                const cli::Value answer = clitest::parseJson(run.out);
                const fs::path store = fs::absolute(answer.find("store")->asString());
                EXPECT_EQ(store.lexically_relative(folder.path()).string(), c.store);
                EXPECT_EQ(answer.find("device")->find("registered")->asBool(), subcommand == "register");
                EXPECT_EQ(fs::is_directory(folder.path() / c.store), subcommand == "register");
                fs::remove_all(folder.path() / c.store);
            }
            fs::remove_all(folder.path() / "data");
            fs::remove_all(folder.path() / "home");
        }
    }
    // Refused before the plug-in is loaded: one that cannot be opened is not named.
    const ScopedSetting root("DTM_REGISTRY_ROOT", nullptr);
    const ScopedSetting xdg("XDG_DATA_HOME", nullptr);
    const ScopedSetting user("HOME", nullptr);
    const ToolRun missing = toolAsGiven({"--plugin", (folder.path() / "nosuch.so").string(), "register"});
    EXPECT_EQ(missing.status, cli::kExitUsage);
    EXPECT_THAT(missing.err, HasSubstr("register needs a registry store"));
    EXPECT_THAT(missing.err, Not(HasSubstr("nosuch.so")));
}

// A mistyped store is not made by unregistering: there is nothing to remove.
TEST(CliRegistry, UnregisteringFromAMistypedStoreMakesNothing) {
    TempFolder folder;
    const ToolRun run = tool({"--registry", (folder.path() / "mistyped" / "store").string(), "unregister"});
    EXPECT_EQ(run.status, cli::kExitOk) << run.err;
    EXPECT_THAT(run.out, HasSubstr(std::string(kDeviceKey) + ": not registered\nother device keys: 0\n"));
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(folder.everything().empty());
}

}  // namespace
