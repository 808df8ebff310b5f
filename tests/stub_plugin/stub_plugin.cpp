// A plug-in in shape only, for the tests that damage a library's bytes: the
// five exports answer nothing, and a constructor and a destructor give the
// loader an init and a fini array to run, so that damage there is reached. A
// static object with a destructor has the C++ runtime register clean-up for
// the program's exit, which the library's finalizers take back when it is
// unloaded.
#include <unistd.h>

#include <csignal>

#include "dtm/Exports.h"

namespace {

volatile int loads = 0;

__attribute__((constructor)) void loaded() { loads = loads + 1; }
__attribute__((destructor)) void unloaded() { loads = loads - 1; }

struct Tally {
    Tally() { loads = loads + 1; }
    ~Tally() { loads = loads - 1; }
};
Tally tally;

}  // namespace

extern "C" {

int32_t DllRegisterServer() { return 0; }
int32_t DllUnregisterServer() { return 0; }
void GetAttributeCalcDataCategory(const uint16_t** table, uint32_t* count) {
    *table = nullptr;
    *count = 0;
}
IAttributeCalculation* GetAttributeCalculation() { return nullptr; }
IDeviceInformation* GetInformation() { return nullptr; }

// Never called by the library itself: a test points a constructor entry here
// to have a load that does not finish.
__attribute__((visibility("default"))) void dtm_stub_wait_forever() {
    for (;;) pause();
}

// The same, deaf to the alarm that would end it.
__attribute__((visibility("default"))) void dtm_stub_wait_ignoring_alarm() {
    std::signal(SIGALRM, SIG_IGN);
    for (;;) pause();
}

// A library that ends the program while it is being loaded, as if all went well.
__attribute__((visibility("default"))) void dtm_stub_exit_quietly() { _exit(0); }

// A sound library that will not run in this program: it says why and ends
// the program with a failing status, as a sanitizer's runtime loaded too late does.
__attribute__((visibility("default"))) void dtm_stub_refuse_this_program() {
    const char said[] = "stub: cannot run in this program\n";
    if (write(STDERR_FILENO, said, sizeof said - 1) < 0) {
        // nothing more to say
    }
    _exit(1);
}
}
