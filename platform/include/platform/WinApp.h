// The application object and the start-up of a module.
//
// A module puts its globals into one translation unit in this order: its
// ModuleState, its other globals, its application object, and last a
// ModuleStartup. Construction at load thus runs the globals' constructors in
// that order and then InitInstance; unload runs ExitInstance and then the
// destructors in reverse order.
#pragma once

#include <cstdint>

#include "platform/Win32.h"

#pragma GCC visibility push(hidden)

class CWinApp {
public:
    explicit CWinApp(LPCSTR appName = nullptr);
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // Called once at load; 0 fails the load.
    virtual BOOL InitInstance();
    // Called once at unload when InitInstance was called.
    virtual int ExitInstance();

    LPCSTR m_pszAppName;
    HINSTANCE m_hInstance = nullptr;  // this module, for GetModuleFileNameA
};

namespace platform {

// The platform's state for one module: its instance handle and the outcome
// of its start-up. Constructed first among the module's globals.
class ModuleState {
public:
    static constexpr int32_t kNotStarted = -1;
    static constexpr int32_t kLoadFailed = 0;
    static constexpr int32_t kLoaded = 1;

    ModuleState();
    ~ModuleState();
    ModuleState(const ModuleState&) = delete;
    ModuleState& operator=(const ModuleState&) = delete;

    // An address inside the module that holds this state.
    HINSTANCE instanceHandle() const;
    int32_t startupResult() const { return result_; }

private:
    friend class ModuleStartup;
    int32_t result_ = kNotStarted;
    ModuleState* previous_ = nullptr;
};

// Constructed last among the module's globals: runs the application's
// InitInstance (an exception counts as 0) and records the outcome in the
// module state; its destruction runs ExitInstance.
class ModuleStartup {
public:
    ModuleStartup(ModuleState& state, CWinApp& app);
    ~ModuleStartup();
    ModuleStartup(const ModuleStartup&) = delete;
    ModuleStartup& operator=(const ModuleStartup&) = delete;

private:
    ModuleState& state_;
    CWinApp& app_;
    bool started_ = false;
};

// The start-up outcome of the module this code is linked into
// (ModuleState::kNotStarted when it has no module state).
int32_t moduleStartupResult();

}  // namespace platform

#pragma GCC visibility pop

// Exported so that a host that loaded the module can tell a failed start-up:
// ModuleState::kLoaded, kLoadFailed or kNotStarted.
extern "C" __attribute__((visibility("default"))) int32_t PlatformModuleStartupResult();
