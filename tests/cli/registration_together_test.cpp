// dtmhost register and unregister run side by side on one store, as
// installers started at the same moment run them: registrations all succeed,
// and the device's key ends whole or absent, never with part of its values.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Registry.h"
#include "platform/RegistryCalls.h"
#include "platform/TempRegistry.h"
#include "support/DeviceRegistration.h"
#include "support/StartTogether.h"

namespace {

namespace fs = std::filesystem;

const std::string kDeviceKey = "SOFTWARE\\Nequizer\\PB\\DTMs\\E15\\Tarvix Flow / 47 / PA / V2.03.00";

struct Ended {
    std::string subcommand;
    int exitStatus = -1;  // -1 when it did not exit
    std::string err;
};

// Runs `dtmhost --registry STORE SUBCOMMAND` once for each of `subcommands`,
// all released at the same moment, and says how each ended.
std::vector<Ended> runTogether(const TempRegistry& store, const std::vector<std::string>& subcommands) {
    const auto errFile = [&](std::size_t i) { return store.outside() / ("err." + std::to_string(i)); };
    std::vector<std::function<int()>> runs;
    for (std::size_t i = 0; i < subcommands.size(); ++i) {
        runs.push_back([&, i] {
            std::vector<std::string> args = {DTM_HOST_TOOL_PATH, "--plugin", DTM_PLUGIN_PATH, "--registry",
                                             store.root().string(), subcommands[i]};
            std::vector<char*> argv;
            for (std::string& arg : args) argv.push_back(arg.data());
            argv.push_back(nullptr);
            const int out = open("/dev/null", O_WRONLY);
            const int err = open(errFile(i).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (out < 0 || err < 0) return 126;
            dup2(out, STDOUT_FILENO);
            dup2(err, STDERR_FILENO);
            execv(argv[0], argv.data());
            return 127;
        });
    }
    const std::vector<int> statuses = startTogether(runs);
    std::vector<Ended> ended;
    for (std::size_t i = 0; i < subcommands.size(); ++i) {
        std::ifstream err(errFile(i));
        ended.push_back(Ended{subcommands[i], statuses[i], std::string(std::istreambuf_iterator<char>(err), {})});
    }
    return ended;
}

// Eight installers on a new store: each makes the keys above the device's
// key, and all but the first find them made meanwhile.
TEST(CliRegistryTogether, RegistrationsStartedTogetherAllSucceed) {
    const TempRegistry store;
    for (const Ended& run : runTogether(store, std::vector<std::string>(8, "register"))) {
        EXPECT_EQ(run.exitStatus, 0) << run.err;
    }
    EXPECT_EQ(subkeysOf("SOFTWARE\\Nequizer\\PB\\DTMs\\E15").size(), 1u);
    EXPECT_EQ(valueNamesOf(kDeviceKey), kValueNames);
    const auto path = valueOf(kDeviceKey, "DLLPATH");
    ASSERT_TRUE(path);
    EXPECT_EQ(path->text(), DTM_PLUGIN_PATH);
    EXPECT_EQ(store.temporaries(), std::vector<std::string>{});
}

// Registering beside unregistering, round after round on one store: the key
// ends registered whole or not registered. A run fails only where another
// changed the key under it: a registration whose key was deleted while it
// wrote it or before it read it back, an unregistration whose key was
// registered anew before it read it back.
TEST(CliRegistryTogether, RegisterBesideUnregisterEndsWholeOrAbsent) {
    const TempRegistry store;
    const std::vector<std::string> mixed = {"register", "unregister", "register",
                                            "unregister", "unregister", "register"};
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        for (const Ended& run : runTogether(store, mixed)) {
            if (run.exitStatus == 1 && run.subcommand == "register") {
                EXPECT_TRUE(run.err.find("(error 1018: ERROR_KEY_DELETED)") != std::string::npos ||
                            run.err == "dtmhost: registration failed: DllRegisterServer returned 0, but the "
                                       "registry store does not hold the device's key whole\n")
                    << run.err;
            } else if (run.exitStatus == 1) {
                EXPECT_EQ(run.err, "dtmhost: unregistration failed: DllUnregisterServer returned 0, but the "
                                   "device's key is still in the registry store\n");
            } else {
                EXPECT_EQ(run.exitStatus, 0) << run.subcommand << ": " << run.err;
            }
        }
        if (keyExists(kDeviceKey)) {
            EXPECT_EQ(valueNamesOf(kDeviceKey), kValueNames);
        }
        EXPECT_EQ(store.temporaries(), std::vector<std::string>{});
    }
}

// A lock on the store's folder, as `flock STORE dtmhost ...` takes one to run
// installers one at a time, holds no writer up.
TEST(CliRegistryTogether, ALockOnTheStoresFolderHoldsNoWriterUp) {
    const TempRegistry store;
    fs::create_directories(store.root());
    const int folder = open(store.root().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(flock(folder, LOCK_EX), 0);
    for (const Ended& run : runTogether(store, {"register"})) EXPECT_EQ(run.exitStatus, 0) << run.err;
    close(folder);
    EXPECT_EQ(valueNamesOf(kDeviceKey), kValueNames);
}

}  // namespace
