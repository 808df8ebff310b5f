// What registering and unregistering cost as the registry store grows: a
// machine with an engineering tool installed holds the keys of hundreds to
// thousands of other devices beside this one's. Each operation runs on
// stores holding 0, 1,000, 5,000 and 20,000 other device keys (five values
// each), so that its time at each size can be set beside its time on the
// empty store:
//
//   Register    DllRegisterServer of the loaded plug-in, its key not there
//               before (the key is removed again between iterations, untimed);
//   Unregister  DllUnregisterServer of the loaded plug-in, its key there
//               before (made again between iterations, untimed);
//   Tool        `dtmhost --registry STORE register` as a user runs it: the
//               tool's start, the plug-in's checks and load, the registration
//               and the answer, which counts the other device keys.
//
// The stores are made once, in the folder "store-bench-stores" beside the
// benchmark program, in its build folder, and go at the end; a run stopped
// by a signal leaves them there, and the next run removes them first (runs
// of one build folder take turns: bench/run).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "host/PluginModule.h"
#include "support/OtherDevices.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

const std::vector<int64_t> kSizes = {0, 1000, 5000, 20000};

// The stores, one per size, made at the first use of each.
class Stores {
public:
    ~Stores() {
        std::error_code ignored;
        if (!folder_.empty()) fs::remove_all(folder_, ignored);
    }
    // The store holding `others` other device keys, named by DTM_REGISTRY_ROOT from now on.
    const fs::path& use(int64_t others) {
        if (folder_.empty()) {
            const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / "store-bench-stores";
            fs::remove_all(folder);  // left by a run that was stopped
            fs::create_directory(folder);
            folder_ = folder;
        }
        auto found = stores_.find(others);
        if (found == stores_.end()) {
            const fs::path store = folder_ / std::to_string(others);
            plantOtherDevices(store, static_cast<int>(others));
            found = stores_.emplace(others, store).first;
        }
        setenv("DTM_REGISTRY_ROOT", found->second.c_str(), 1);
        return found->second;
    }

private:
    fs::path folder_;
    std::map<int64_t, fs::path> stores_;
};

Stores& stores() {
    static Stores instance;
    return instance;
}

host::PluginModule& plugin() {
    static host::PluginModule module(DTM_PLUGIN_PATH);
    return module;
}

void Register(benchmark::State& state) {
    stores().use(state.range(0));
    host::PluginModule& module = plugin();
    module.unregisterServer();
    for (auto _ : state) {
        if (module.registerServer() != 0) state.SkipWithError("DllRegisterServer failed");
        state.PauseTiming();
        module.unregisterServer();
        state.ResumeTiming();
    }
}

void Unregister(benchmark::State& state) {
    stores().use(state.range(0));
    host::PluginModule& module = plugin();
    for (auto _ : state) {
        state.PauseTiming();
        module.registerServer();
        state.ResumeTiming();
        if (module.unregisterServer() != 0) state.SkipWithError("DllUnregisterServer failed");
    }
}

// The tool run as a user runs it, its output thrown away; false where it failed.
bool runTool(const fs::path& store) {
    std::vector<std::string> args = {DTM_HOST_TOOL_PATH, "--plugin", DTM_PLUGIN_PATH, "--registry", store.string(),
                                     "register"};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return spawned == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Tool(benchmark::State& state) {
    const fs::path& store = stores().use(state.range(0));
    for (auto _ : state) {
        if (!runTool(store)) state.SkipWithError("dtmhost register failed");
    }
}

void sizes(benchmark::internal::Benchmark* benchmark) {
    for (const int64_t size : kSizes) benchmark->Arg(size);
    benchmark->ArgName("others")->Unit(benchmark::kMillisecond)->UseRealTime();
}

}  // namespace

BENCHMARK(Register)->Apply(sizes);
BENCHMARK(Unregister)->Apply(sizes);
BENCHMARK(Tool)->Apply(sizes);

BENCHMARK_MAIN();
