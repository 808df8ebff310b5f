#include "platform/WinApp.h"

CWinApp::CWinApp(LPCSTR appName) : m_pszAppName(appName) {}
CWinApp::~CWinApp() = default;
BOOL CWinApp::InitInstance() { return TRUE; }
int CWinApp::ExitInstance() { return 0; }

namespace platform {

namespace {
// The state of the module this code is linked into (each module has its own copy).
ModuleState* currentState = nullptr;
}  // namespace

ModuleState::ModuleState() : previous_(currentState) { currentState = this; }

ModuleState::~ModuleState() {
    if (currentState == this) currentState = previous_;
}

HINSTANCE ModuleState::instanceHandle() const {
    return reinterpret_cast<HINSTANCE>(const_cast<ModuleState*>(this));
}

ModuleStartup::ModuleStartup(ModuleState& state, CWinApp& app) : state_(state), app_(app) {
    app_.m_hInstance = state_.instanceHandle();
    BOOL result = FALSE;
    try {
        result = app_.InitInstance();
    } catch (...) {
        result = FALSE;  // nothing may escape a module's start-up
    }
    state_.result_ = result != FALSE ? ModuleState::kLoaded : ModuleState::kLoadFailed;
}

ModuleStartup::~ModuleStartup() {
    try {
        app_.ExitInstance();
    } catch (...) {
        // nothing may escape a module's unload
    }
}

int32_t moduleStartupResult() { return currentState != nullptr ? currentState->startupResult() : ModuleState::kNotStarted; }

}  // namespace platform

int32_t PlatformModuleStartupResult() { return platform::moduleStartupResult(); }
