/*
 * Checks that ModuleStartup runs the application's InitInstance when it is built and ExitInstance
 * when it is destroyed, and records the outcome in a ModuleState that the module-wide queries then
 * report. RecordingApp logs each call into a vector owned by the test and either returns a chosen
 * result or throws after logging. The tests cover a good load, both ways of failing, and a newer
 * ModuleState hiding an older one until it is destroyed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/WinApp.h"

namespace {

using platform::ModuleStartup;
using platform::ModuleState;

class RecordingApp : public CWinApp {
public:
    RecordingApp(std::vector<std::string>& log, BOOL result, bool throws = false)
        : log_(log), result_(result), throws_(throws) {}
    BOOL InitInstance() override {
        log_.push_back("init");
        if (throws_) throw std::runtime_error("start-up failed");
        return result_;
    }
    int ExitInstance() override {
        log_.push_back("exit");
        return 0;
    }

private:
    std::vector<std::string>& log_;
    BOOL result_;
    bool throws_;
};

TEST(ModuleStartup, RunsInitInstanceAtLoadAndExitInstanceAtUnload) {
    std::vector<std::string> log;
    ModuleState state;
    // The newest ModuleState is the one reported, so before any startup it reads kNotStarted.
    EXPECT_EQ(platform::moduleStartupResult(), ModuleState::kNotStarted);
    RecordingApp app(log, TRUE);
    EXPECT_EQ(app.m_pszAppName, nullptr);
    {
        ModuleStartup startup(state, app);
        EXPECT_EQ(log, std::vector<std::string>{"init"});
        // The startup passes the state's instance handle on to the application.
        EXPECT_EQ(app.m_hInstance, state.instanceHandle());
        EXPECT_EQ(state.startupResult(), ModuleState::kLoaded);
        EXPECT_EQ(platform::moduleStartupResult(), ModuleState::kLoaded);
        EXPECT_EQ(PlatformModuleStartupResult(), ModuleState::kLoaded);
    }
    // Leaving the scope destroys the startup, and that is what calls ExitInstance.
    EXPECT_EQ(log, (std::vector<std::string>{"init", "exit"}));
}

TEST(ModuleStartup, RecordsAFailedLoad) {
    struct Case {
        BOOL result;
        bool throws;
    };
    // These are the two ways to fail: InitInstance returns FALSE, or it throws after logging. The
    // test goes on afterwards, so the exception does not leave the ModuleStartup constructor.
    for (const Case c : {Case{FALSE, false}, Case{TRUE, true}}) {
        std::vector<std::string> log;
        ModuleState state;
        RecordingApp app(log, c.result, c.throws);
        {
            ModuleStartup startup(state, app);
            EXPECT_EQ(state.startupResult(), ModuleState::kLoadFailed);
            EXPECT_EQ(PlatformModuleStartupResult(), ModuleState::kLoadFailed);
        }
        // ExitInstance still runs after a failed load.
        EXPECT_EQ(log, (std::vector<std::string>{"init", "exit"}));
    }
}

TEST(ModuleStartup, AnInnerStateGivesWayToTheOuterOne) {
    // This is whatever state the surrounding program holds, which may already be started.
    const int32_t outer = platform::moduleStartupResult();
    {
        ModuleState inner;
        EXPECT_EQ(platform::moduleStartupResult(), ModuleState::kNotStarted);
    }
    EXPECT_EQ(platform::moduleStartupResult(), outer);
}

}  // namespace
