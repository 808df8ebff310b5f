// dtmhost register and unregister with one call on the store made to fail,
// each call in turn, as a failing disk or a stranger who removes or replaces
// the store's own entries makes it fail: only a key that is looked up and not
// there is taken for "no such key", what the store built itself is never
// kept as a stranger's, and the tool never says done where the store, read
// back, does not show it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "cli/JsonReader.h"
#include "platform/TempRegistry.h"
#include "support/DeviceRegistration.h"
#include "support/OtherDevices.h"

namespace {

namespace fs = std::filesystem;

// The calls that look at, make, rename and remove the store's entries.
const std::vector<std::string> kCalls = {"openat", "newfstatat", "unlinkat", "renameat2", "mkdirat", "readlinkat"};
// Runs at once, each on a store of its own.
constexpr unsigned kWorkers = 4;

struct Ran {
    int status;  // -1 where it did not exit by itself
    std::string out;
};

// Runs a program with `args`, its standard output kept and its errors
// dropped. Spawned, not forked: the test process is large, and other
// threads may hold the allocator's lock.
Ran run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) return {-1, ""};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    Ran ran{-1, ""};
    char buffer[4096];
    for (ssize_t n; spawned == 0 && (n = read(out[0], buffer, sizeof buffer)) > 0;) {
        ran.out.append(buffer, static_cast<std::size_t>(n));
    }
    close(out[0]);
    int status = 0;
    if (spawned == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) ran.status = WEXITSTATUS(status);
    return ran;
}

std::vector<std::string> tool(const fs::path& store, const std::string& subcommand) {
    return {DTM_HOST_TOOL_PATH, "--json", "--plugin", DTM_PLUGIN_PATH, "--registry", store.string(), subcommand};
}

// `args` run under strace with `options`.
Ran traced(const std::vector<std::string>& options, const std::vector<std::string>& args) {
    std::vector<std::string> all = {"strace", "-o", "/dev/null"};
    all.insert(all.end(), options.begin(), options.end());
    all.insert(all.end(), args.begin(), args.end());
    return run(all);
}

// One call a traced run made on the store: its name, its number among the
// calls of that name, and the line the trace shows it in.
struct Call {
    std::string name;
    int number;
    std::string line;
};

// The calls of `names` that the tool made on `store` in a run of
// `subcommand`, from the first that names the store's folder on.
std::vector<Call> callsOnTheStore(const fs::path& store, const std::string& subcommand,
                                  const std::vector<std::string>& names) {
    const fs::path trace = store.parent_path() / "trace";
    std::string set;
    for (const std::string& name : names) set += (set.empty() ? "" : ",") + name;
    std::vector<std::string> args = {"strace", "-o", trace.string(), "-e", "trace=" + set};
    for (const std::string& arg : tool(store, subcommand)) args.push_back(arg);
    EXPECT_EQ(run(args).status, 0) << subcommand;
    std::ifstream in(trace);
    std::map<std::string, int> counted;
    std::vector<Call> calls;
    for (std::string line; std::getline(in, line);) {
        const std::string name = line.substr(0, line.find('('));
        if (std::find(names.begin(), names.end(), name) == names.end()) continue;
        const int number = ++counted[name];
        if (calls.empty() && line.find(store.string()) == std::string::npos) continue;
        calls.push_back(Call{name, number, line});
    }
    return calls;
}

// The tool's answer to `subcommand` on `store` where `call` fails with
// `error`, and the line of the call that failed ("" where none did).
struct Failed {
    Ran ran;
    std::string line;
};

Failed failing(const fs::path& store, const Call& call, const std::string& error, const std::string& subcommand) {
    const std::string trace = store.string() + ".trace";
    const std::string when = ":error=" + error + ":when=" + std::to_string(call.number);
    std::vector<std::string> args = {"strace", "-o", trace, "-e", "trace=" + call.name, "-e", "inject=" + call.name + when};
    for (const std::string& arg : tool(store, subcommand)) args.push_back(arg);
    Failed failed{run(args), ""};
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        if (line.find("(INJECTED)") != std::string::npos) failed.line = line;
    }
    return failed;
}

// Whether the call on trace line `line` looks a key up: a root's folder or
// a key's folder by name, or a key's link.
bool looksUpAKey(const std::string& line) {
    const std::size_t quote = line.find('"');
    const std::string named = quote == std::string::npos ? "" : line.substr(quote + 1);
    for (const char* start : {"k.", ".links\"", "HKEY_"}) {
        if (named.rfind(start, 0) == 0) return true;
    }
    return line.rfind("readlinkat(", 0) == 0;
}

// The status the export returned, as the tool's JSON answer gives it; -1 where it gave none.
int64_t exportStatus(const Ran& ran) {
    if (ran.out.empty()) return -1;
    return clitest::JsonReader(ran.out).document().find("status")->asInt();
}

// The device's key's folder in `store`.
fs::path deviceKey(const fs::path& store) {
    return store / "HKEY_LOCAL_MACHINE" / "k.SOFTWARE" / "k.Nequizer" / "k.PB" / "k.DTMs" / "k.E15" /
           "k.Tarvix Flow %2F 47 %2F PA %2F V2%2E03%2E00";
}

bool registered(const fs::path& store) { return fs::is_directory(deviceKey(store)); }

// The values of the device's key in `store`, as files on disk; none where there is no key.
std::vector<std::string> deviceValues(const fs::path& store) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(deviceKey(store), error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("v.", 0) == 0) names.push_back(name.substr(2));
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Puts the device's key into `store` as a registration leaves it (its five
// values, its link beside it), or takes it away as an unregistration does:
// far faster than the tool, so that each case starts from the same store.
void setRegistered(const fs::path& store, bool registered) {
    const fs::path key = deviceKey(store);
    const fs::path link = key.parent_path() / ".links" / "tarvix flow %2F 47 %2F pa %2F v2%2E03%2E00";
    fs::remove_all(key);
    fs::remove(link);
    if (!registered) return;
    fs::create_directories(key);
    fs::create_directories(link.parent_path());
    fs::create_symlink(key.filename(), link);
    for (const std::string& name : kValueNames) {
        std::ofstream(key / ("v." + name), std::ios::binary) << std::string("\1\0\0\0x\0", 6);
    }
}

// Runs `check` for each of `count` cases on kWorkers threads, each with a
// store of its own, a copy of `store`.
void inParallel(const TempRegistry& store, std::size_t count,
                const std::function<void(std::size_t item, const fs::path& store)>& check) {
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (unsigned worker = 0; worker < kWorkers; ++worker) {
        const fs::path own = store.outside() / ("worker" + std::to_string(worker));
        // Linked, not copied: the store replaces a value file, never writes into it. But for
        // the lock file, which it writes: shared, the workers would wait for each other.
        fs::copy(store.root(), own,
                 fs::copy_options::recursive | fs::copy_options::copy_symlinks | fs::copy_options::create_hard_links);
        fs::remove(own / "lock");
        fs::copy_file(store.root() / "lock", own / "lock");
        workers.emplace_back([&, own] {
            for (std::size_t item; (item = next++) < count;) check(item, own);
        });
    }
    for (std::thread& worker : workers) worker.join();
}

bool faultsCanBeInjected() {
    return traced({"-e", "trace=openat", "-e", "inject=openat:error=ENOENT:when=1000"}, {"true"}).status == 0;
}

// Every call an unregistration makes on a store beside 1,000 other device
// keys fails in turn, as missing (ENOENT) or as no folder (ENOTDIR). The
// store answers "no such key" only where a key is looked up: a failure on
// any other entry of its own fails the export. Where a look for a key is
// answered "missing", the export says done, and the tool, reading the store
// back, finds the key still there, says so and fails.
TEST(CliRegistryFaults, OnlyAKeyThatIsLookedUpIsNoSuchKey) {
    if (!faultsCanBeInjected()) GTEST_SKIP() << "strace cannot inject faults here";
    const TempRegistry store;
    plantOtherDevices(store.root(), 1000);
    ASSERT_EQ(run(tool(store.root(), "register")).status, 0);
    const std::vector<Call> calls = callsOnTheStore(store.root(), "unregister", kCalls);
    ASSERT_GT(calls.size(), 50u);
    const char* const errors[] = {"ENOENT", "ENOTDIR"};
    std::atomic<int> caughtByTheTool{0};
    inParallel(store, calls.size() * 2, [&](std::size_t item, const fs::path& own) {
        const Call& call = calls[item / 2];
        const std::string error = errors[item % 2];
        setRegistered(own, true);
        const Failed failed = failing(own, call, error, "unregister");
        SCOPED_TRACE(error + " for " + failed.line);
        EXPECT_FALSE(failed.line.empty()) << "no call failed where " << call.line << " was to";
        if (!registered(own)) return;
        EXPECT_NE(failed.ran.status, 0);
        const int64_t status = exportStatus(failed.ran);
        if (!looksUpAKey(failed.line)) {
            EXPECT_NE(status, 0);
        }
        caughtByTheTool += status == 0 && failed.ran.status == 1;
    });
    EXPECT_GT(caughtByTheTool, 0);
}

// Every look a new registration makes at the store's entries fails in turn
// with an I/O error, and so does each look a registration over one makes at
// what it has just put in place, and each removal; the looks at what was
// just put in place also find nothing there. What the store built and then could not
// check is its own work, removed or put back, never kept aside as a
// stranger's; the call fails naming the error, never the key as deleted; the
// tool says done only where the key is there whole, and no key in place
// keeps the lock file of a key built aside.
TEST(CliRegistryFaults, WhatTheStoreCannotCheckIsItsOwnWork) {
    if (!faultsCanBeInjected()) GTEST_SKIP() << "strace cannot inject faults here";
    for (const char* before : {"unregister", "register"}) {
        SCOPED_TRACE(std::string("a registration after ") + before);
        const TempRegistry store;
        ASSERT_EQ(run(tool(store.root(), "register")).status, 0);
        ASSERT_EQ(run(tool(store.root(), before)).status, 0);
        const std::vector<Call> all =
            callsOnTheStore(store.root(), "register", {"newfstatat", "renameat2", "unlinkat"});
        ASSERT_EQ(run(tool(store.root(), before)).status, 0);
        const bool anew = before == std::string("unregister");
        // The looks at what was just put in place also find nothing there.
        std::vector<std::pair<Call, const char*>> cases;
        for (std::size_t i = 0; i < all.size(); ++i) {
            const bool checking = (i >= 1 && all[i - 1].name == "renameat2") || (i >= 2 && all[i - 2].name == "renameat2");
            if ((all[i].name == "newfstatat" && (anew || checking)) || all[i].name == "unlinkat") {
                cases.emplace_back(all[i], "EIO");
            }
            if (all[i].name == "newfstatat" && checking) cases.emplace_back(all[i], "ENOENT");
        }
        ASSERT_GT(cases.size(), 10u);
        inParallel(store, cases.size(), [&](std::size_t item, const fs::path& own) {
            setRegistered(own, !anew);
            const Failed failed = failing(own, cases[item].first, cases[item].second, "register");
            SCOPED_TRACE(failed.line);
            EXPECT_EQ(failed.ran.out.find("ERROR_KEY_DELETED"), std::string::npos) << failed.ran.out;
            std::vector<std::string> kept;
            for (const auto& entry : fs::directory_iterator(own / "aside")) {
                if (entry.path().filename().string().rfind("left.", 0) == 0) kept.push_back(entry.path().string());
            }
            for (const auto& entry : fs::recursive_directory_iterator(own / "HKEY_LOCAL_MACHINE")) {
                if (entry.path().filename() == ".live") kept.push_back(entry.path().string());
            }
            EXPECT_EQ(kept, std::vector<std::string>{});
            for (const std::string& path : kept) fs::remove_all(path);  // each case stands for itself
            if (failed.ran.status == 0 || registered(own)) {
                EXPECT_EQ(deviceValues(own), kValueNames);
            }
        });
    }
}

// Picks one call out of those a traced run made on the store (its index; past the end where none fits).
using Pick = std::function<std::size_t(const std::vector<Call>&)>;

// The `nth` call whose line holds `text` (from the end where `nth` < 0).
Pick naming(const std::string& text, int nth) {
    return [=](const std::vector<Call>& calls) {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < calls.size(); ++i) {
            if (calls[i].line.find(text) != std::string::npos) found.push_back(i);
        }
        const int index = nth > 0 ? nth - 1 : static_cast<int>(found.size()) + nth;
        return index >= 0 && index < static_cast<int>(found.size()) ? found[static_cast<std::size_t>(index)] : calls.size();
    };
}

// The look by name at what the first rename put in place: the first
// value a registration over one writes.
std::size_t checkAfterFirstRename(const std::vector<Call>& calls) {
    bool renamed = false;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].name == "renameat2") renamed = true;
        if (renamed && calls[i].name == "newfstatat" && calls[i].line.find("\"v.DLLPATH\", {") != std::string::npos) {
            return i;
        }
    }
    return calls.size();
}

// One call of a registration or an unregistration fails, each case on a
// store where the device is registered beside other devices' keys, or where
// there is no store:
// - the tool's own look for the device's key when it reads the store back
//   after a registration, as missing or as no folder: the export said done,
//   and the run fails saying that the store does not hold the key whole,
//   rather than answer that a registration it did not see done is; the other
//   keys are not counted, as the listing of them may hold the device's own;
// - the lock file's, refused as one that another user's writer made a moment
//   ago and has not yet given the store's permissions: it is tried again;
// - the tool's open, for the read-back, of the store the registration made:
//   the run fails with no answer, rather than say that nothing is registered;
// - the unregistration's own look for the device's key, answered "missing":
//   the export says done, and the tool, reading the store back, finds the
//   key still there and fails;
// - the writing of the writer's number in the queue (a full disk): the lock
//   alone keeps it apart from other writers, and the registration is done;
// - the look at a value just put in place, which fails or finds it gone:
//   what was put in place is the store's own work, undone (the old value
//   back, nothing kept aside as a stranger's), and the registration fails.
TEST(CliRegistryFaults, OneFailedCallOfARegistration) {
    if (!faultsCanBeInjected()) GTEST_SKIP() << "strace cannot inject faults here";
    const std::string key = "\"k.Tarvix Flow %2F 47 %2F PA %2F V2%2E03%2E00\"";
    struct Case {
        const char* name;
        const char* subcommand;
        bool storeThere;  // registered once before; else there is no store
        std::vector<std::string> calls;
        Pick pick;
        const char* error;
        int status;
        int64_t exported;  // what the export returned, as the answer gives it (kNoAnswer: no answer)
        int64_t others;    // the other device keys the answer counts (kUncounted: null)
    };
    constexpr int64_t kDone = 0;
    constexpr int64_t kRefused = -2147220991;
    constexpr int64_t kNoAnswer = -1;
    constexpr int64_t kUncounted = -1;
    constexpr int64_t kOthers = 3;
    const std::vector<Case> cases = {
        {"the read-back's look for the key", "register", true, {"openat"}, naming(key, -1), "ENOENT", 1, kDone,
         kUncounted},
        {"the read-back's look for the key, no folder", "register", true, {"openat"}, naming(key, -1), "ENOTDIR", 1,
         kDone, kUncounted},
        {"the lock file", "register", true, {"openat"}, naming("\"lock\", O_RDWR", 1), "EACCES", 0, kDone, kOthers},
        {"the read-back's open of the store made", "register", false, {"openat"}, nullptr, "ENOENT", 1, kNoAnswer,
         kUncounted},
        {"the unregistration's look for the key", "unregister", true, {"openat"}, naming(key, 2), "ENOENT", 1, kDone,
         kOthers},
        {"the writer's number, which cannot be written", "register", true, {"openat", "pwrite64"},
         naming(", 8, 8)", 1), "ENOSPC", 0, kDone, kOthers},
        {"the look at a value put in place fails", "register", true, {"renameat2", "newfstatat"}, checkAfterFirstRename,
         "EIO", 1, kRefused, kOthers},
        {"the look at a value put in place finds nothing", "register", true, {"renameat2", "newfstatat"},
         checkAfterFirstRename, "ENOENT", 1, kRefused, kOthers},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempRegistry store;
        if (c.storeThere) {
            plantOtherDevices(store.root(), kOthers);
            ASSERT_EQ(run(tool(store.root(), "register")).status, 0);
        }
        const std::vector<Call> calls = callsOnTheStore(store.root(), c.subcommand, c.calls);
        if (c.storeThere) {
            setRegistered(store.root(), true);
        } else {
            fs::remove_all(store.root());
        }
        const Pick pick = c.pick ? c.pick : naming("openat(AT_FDCWD, \"" + store.root().string() + "\"", -1);
        const std::size_t index = pick(calls);
        ASSERT_LT(index, calls.size());
        const Failed failed = failing(store.root(), calls[index], c.error, c.subcommand);
        EXPECT_FALSE(failed.line.empty());
        EXPECT_EQ(failed.ran.status, c.status);
        EXPECT_EQ(exportStatus(failed.ran), c.exported);
        if (c.exported != kNoAnswer) {
            const cli::Value answer = clitest::JsonReader(failed.ran.out).document();
            const cli::Value* others = answer.find("otherDevices");
            ASSERT_NE(others, nullptr);
            EXPECT_EQ(others->type() == cli::Value::Type::Null ? kUncounted : others->asInt(), c.others);
        }
        EXPECT_EQ(deviceValues(store.root()), kValueNames);
        EXPECT_EQ(temporaries(store.root()), std::vector<std::string>{});
    }
}

}  // namespace
