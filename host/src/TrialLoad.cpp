// The trial load of a plug-in file in a short-lived child process: what no
// check of the file can see (relocations that write where they should not,
// constructors and destructors, the loader's own assertions) ends the child,
// not the host. The child does what the host will do with the library, up to
// the program's end.
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "LoadDefences.h"
#include "host/PluginModule.h"

namespace {

// Set in the trial's child as it ends.
volatile std::sig_atomic_t endingTrial = 0;

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// The trial's child ends holding a copy of the whole program's memory: what
// the program holds at that moment is no leak of the library's, and the
// program's own end reports what it leaks, with the library loaded.
extern "C" int __lsan_is_turned_off() { return endingTrial; }
#endif

namespace host {

namespace {

using defences::Descriptor;
using defences::FileIdentity;
using defences::refuse;

// An unnamed file for what the child writes to standard error: a pipe that
// nobody reads while the parent waits could fill and stop the child. -1 when
// no temporary folder takes one (the child's words then go nowhere).
int unnamedTemporaryFile() {
    const char* configured = std::getenv("TMPDIR");
    for (const std::string& folder : {std::string(configured != nullptr ? configured : ""), std::string("/tmp")}) {
        if (folder.empty()) continue;
        std::string name = folder + "/dtmhost-load-XXXXXX";
        const int descriptor = mkostemp(name.data(), O_CLOEXEC);
        if (descriptor < 0) continue;
        unlink(name.c_str());
        return descriptor;
    }
    return -1;
}

// The child tells through a pipe that it has loaded the library and looked
// up its exports: an exit of the library's own before that (exit(0) in a
// constructor) is then not taken for a trial that went well, and a failure
// after it happened at the program's end. A pipe, not shared memory: the
// trial must leave nothing in the address space that the library could be
// placed beside in the child and the real load will not have.
class Report {
public:
    Report() {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
        read_ = ends[0];
        write_ = ends[1];
    }
    ~Report() {
        closeEnd(read_);
        closeEnd(write_);
    }
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    bool usable() const { return read_ >= 0; }
    // In the child.
    void loaded() const {
        const char byte = 'L';
        while (write(write_, &byte, 1) < 0 && errno == EINTR) {
        }
    }
    // In the parent, once the child is started: only the child writes.
    void childStarted() { closeEnd(write_); }
    // In the parent, once the child has ended. Never waits: a process the
    // library started may hold the pipe open still.
    bool wasLoaded() const {
        char byte = 0;
        ssize_t got = 0;
        while ((got = read(read_, &byte, 1)) < 0 && errno == EINTR) {
        }
        return got == 1 && byte == 'L';
    }

private:
    static void closeEnd(int& end) {
        if (end >= 0) close(end);
        end = -1;
    }
    int read_ = -1;
    int write_ = -1;
};

std::string signalText(int number) {
    static const std::pair<int, const char*> kNames[] = {
        {SIGSEGV, "SIGSEGV"}, {SIGBUS, "SIGBUS"},   {SIGILL, "SIGILL"},   {SIGFPE, "SIGFPE"},
        {SIGABRT, "SIGABRT"}, {SIGTRAP, "SIGTRAP"}, {SIGSYS, "SIGSYS"},   {SIGKILL, "SIGKILL"},
        {SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"},   {SIGHUP, "SIGHUP"},   {SIGQUIT, "SIGQUIT"},
        {SIGPIPE, "SIGPIPE"}, {SIGXCPU, "SIGXCPU"}, {SIGXFSZ, "SIGXFSZ"}, {SIGUSR1, "SIGUSR1"},
        {SIGUSR2, "SIGUSR2"},
    };
    for (const auto& [signal, name] : kNames) {
        if (signal == number) return "signal " + std::to_string(number) + ", " + name;
    }
    return "signal " + std::to_string(number);
}

// The first lines the child wrote to standard error (the loader's own
// message among them), each cut short.
std::string firstLines(int descriptor) {
    constexpr std::size_t kLines = 3;
    constexpr std::size_t kLineBytes = 300;
    if (descriptor < 0) return {};
    char buffer[2048];
    const ssize_t got = pread(descriptor, buffer, sizeof buffer, 0);
    if (got <= 0) return {};
    const std::string text(buffer, static_cast<std::size_t>(got));
    std::string lines;
    std::size_t taken = 0;
    for (std::size_t start = 0; start < text.size() && taken < kLines;) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string line = text.substr(start, end - start);
        start = end + 1;
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
        if (line.empty()) continue;
        if (line.size() > kLineBytes) line = line.substr(0, kLineBytes) + "...";
        lines += (taken++ == 0 ? "" : "\n  ") + line;
    }
    return lines;
}

// The child: loads the library as PluginModule does, looks up the exports
// (dlsym walks the hash tables) and ends as the host program ends with the
// library loaded: the exit-time clean-up the library registered and its
// finalizers run.
[[noreturn]] void loadInChild(const char* file, int errors, unsigned seconds, const Report& report) {
    // A crash must reach the parent as the signal it is: a handler the
    // program holds (a sanitizer's among them) would make it an exit of its
    // own. The alarm too must end the child, whatever the program did with it.
    for (const int number : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP, SIGSYS, SIGALRM}) {
        std::signal(number, SIG_DFL);
    }
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    // A crash leaves no core file behind, and what the child writes is
    // bounded: only its first lines are read.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    constexpr rlim_t kMostWritten = 64 * 1024;
    const rlimit written{kMostWritten, kMostWritten};
    setrlimit(RLIMIT_FSIZE, &written);
    std::signal(SIGXFSZ, SIG_IGN);  // a write past the bound fails, it does not end the child
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere >= 0) {
        dup2(nowhere, STDOUT_FILENO);
        if (errors < 0) dup2(nowhere, STDERR_FILENO);
    } else {
        close(STDOUT_FILENO);
        if (errors < 0) close(STDERR_FILENO);
    }
    if (errors >= 0) dup2(errors, STDERR_FILENO);
    alarm(seconds);
    // A library dlopen refuses cleanly is the parent's own dlopen to report.
    if (void* handle = dlopen(file, defences::kLoadFlags)) {
        for (const char* name : defences::kExportNames) dlsym(handle, name);
    }
    report.loaded();
    endingTrial = 1;
    std::exit(0);
}

enum class Waited { Ended, Killed, Unknown };

// Waits for the child to end. One that outlives its alarm by more than a
// moment (its code blocked or caught the signal) is killed.
Waited awaitChild(pid_t child, unsigned seconds, int& status) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(int64_t{seconds} + 2);
    // A descriptor that turns readable when the child ends, where the system
    // has them; else the child is looked at with growing pauses.
#ifdef SYS_pidfd_open
    const Descriptor ended(static_cast<int>(syscall(SYS_pidfd_open, child, 0)));
#else
    const Descriptor ended(-1);
#endif
    std::chrono::milliseconds pause(1);
    for (;;) {
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child) return Waited::Ended;
        if (done < 0 && errno != EINTR) return Waited::Unknown;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            kill(child, SIGKILL);
            while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
            }
            return Waited::Killed;
        }
        if (ended.get() >= 0) {
            pollfd end{ended.get(), POLLIN, 0};
            poll(&end, 1, static_cast<int>(left.count()) + 1);
        } else {
            std::this_thread::sleep_for(std::min(pause, left));
            pause = std::min(pause * 2, std::chrono::milliseconds(20));
        }
    }
}

// While it lives, the end of a child reaches this process: a program that
// has SIGCHLD ignored would have the system reap the child unseen, and no
// handler of the program's may reap it first. The program's own choice is
// put back afterwards.
class ChildEndsSeen {
public:
    ChildEndsSeen() {
        struct sigaction seen {};
        seen.sa_handler = SIG_DFL;
        sigemptyset(&seen.sa_mask);
        saved_ = sigaction(SIGCHLD, &seen, &old_) == 0;
    }
    ~ChildEndsSeen() {
        if (saved_) sigaction(SIGCHLD, &old_, nullptr);
    }
    ChildEndsSeen(const ChildEndsSeen&) = delete;
    ChildEndsSeen& operator=(const ChildEndsSeen&) = delete;

private:
    struct sigaction old_ {};
    bool saved_ = false;
};

// The file the last trial loaded cleanly. A host that opens the same
// unchanged file again and again (a long-lived host, the tests) waits for
// one trial, not one per opening: under a sanitizer a trial of the plug-in
// takes a tenth of a second.
std::optional<FileIdentity> lastLoadedCleanly;

std::string secondsText(unsigned seconds) { return std::to_string(seconds) + (seconds == 1 ? " second" : " seconds"); }

}  // namespace

void tryLoadInChild(const std::string& path, unsigned seconds) {
    const std::string file = defences::pluginFile(path);
    const std::optional<FileIdentity> identity = defences::checkLoadableAndMark(file);
    // What cannot be found, dlopen refuses with its own reason.
    if (!identity || identity == lastLoadedCleanly) return;
    seconds = std::max(seconds, 1u);  // alarm(0) sets none
    const Descriptor errors(unnamedTemporaryFile());
    Report report;
    // A file that cannot be tried is not loaded unguarded.
    const std::string cannotTry = "cannot try loading it in a child process: ";
    if (!report.usable()) refuse(file, cannotTry + std::strerror(errno));
    const ChildEndsSeen seen;
    std::fflush(nullptr);  // what the program buffered is not written twice by a child that exits
    const pid_t child = fork();
    if (child < 0) refuse(file, cannotTry + std::strerror(errno));
    if (child == 0) loadInChild(file.c_str(), errors.get(), seconds, report);
    report.childStarted();
    int status = 0;
    const Waited waited = awaitChild(child, seconds, status);
    if (waited == Waited::Unknown) refuse(file, "cannot tell how loading it in a child process ended");
    const bool loaded = report.wasLoaded();
    const std::string damaged = "the plug-in file is damaged: ";
    if (waited == Waited::Killed || (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM)) {
        refuse(file, damaged + (loaded ? "the program that loaded it did not end within " + secondsText(seconds)
                                       : "it did not finish loading within " + secondsText(seconds)));
    }
    if (WIFSIGNALED(status)) {
        refuse(file, damaged +
                         (loaded ? "it crashed at the end of the program that loaded it (" : "it crashed while loading (") +
                         signalText(WTERMSIG(status)) + ")");
    }
    // An exit is the loader's or the library's own way out and need not
    // mean a damaged file: a sound library may refuse to run in this program
    // (a sanitizer's runtime that must be loaded first). What it said tells why.
    if (WIFEXITED(status) && (WEXITSTATUS(status) != 0 || !loaded)) {
        const std::string said = firstLines(errors.get());
        refuse(file, std::string(loaded ? "the program that loaded it ended with exit status "
                                        : "loading it ended the program with exit status ") +
                         std::to_string(WEXITSTATUS(status)) + (said.empty() ? "" : ": " + said));
    }
    lastLoadedCleanly = identity;
}

}  // namespace host
