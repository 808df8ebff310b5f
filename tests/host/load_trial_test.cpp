// The trial load in a child process, called as a host calls it: real
// libraries pass the checks and the trial, a load that never finishes is
// stopped at the time limit, and the file is checked once per opening.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "cli/TempFolder.h"
#include "host/PluginModule.h"
#include "support/ElfImage.h"

namespace {

// The libraries this program has loaded, by the paths the loader found them at.
std::vector<std::string> loadedLibraries() {
    std::vector<std::string> paths;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* into) {
            const std::string name = info->dlpi_name != nullptr ? info->dlpi_name : "";
            if (!name.empty() && name.front() == '/') static_cast<std::vector<std::string>*>(into)->push_back(name);
            return 0;
        },
        &paths);
    return paths;
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Every library this program runs on, the C and C++ libraries among them,
// passes the checks and the trial; opened as a plug-in, each lacks only the
// exports, and the message names it once.
TEST(LoadTrial, RealLibrariesPassTheChecksAndTheTrial) {
    EXPECT_NO_THROW(host::tryLoadInChild(DTM_PLUGIN_PATH));
    const std::vector<std::string> libraries = loadedLibraries();
    for (const char* wanted : {"/libc.so.6", "/libstdc++.so.6", "/libm.so.6", "/libddrt.so"}) {
        EXPECT_TRUE(std::any_of(libraries.begin(), libraries.end(),
                                [&](const std::string& library) { return endsWith(library, wanted); }))
            << wanted << " is not among the libraries this program loaded";
    }
    for (const std::string& library : libraries) {
        if (endsWith(library, "/NQZKVPB15300201.so")) continue;  // the plug-in has the exports
        SCOPED_TRACE(library);
        EXPECT_NO_THROW(host::tryLoadInChild(library));
        try {
            host::PluginModule module(library);
            ADD_FAILURE() << "opened as a plug-in";
        } catch (const host::LoadError& error) {
            EXPECT_EQ(error.what(), library + ": missing export DllRegisterServer");
        }
    }
}

// A constructor entry that names a function waiting for ever is stopped by
// the alarm, and one that ignores the alarm as well is killed soon after.
TEST(LoadTrial, ALoadThatDoesNotFinishIsStoppedAtTheTimeLimit) {
    ASSERT_EQ(sizeof(void*), 8u) << "the damaged copies assume a 64-bit ELF file";
    const TempFolder folder;
    for (const char* waiting : {"dtm_stub_wait_forever", "dtm_stub_wait_ignoring_alarm"}) {
        SCOPED_TRACE(waiting);
        ElfImage elf(DTM_STUB_PLUGIN_PATH);
        elf.put(elf.relocationAt(elf.dynamic(DT_INIT_ARRAY)) + offsetof(Elf64_Rela, r_addend), elf.symbolAddress(waiting));
        const std::string path = folder.file(std::string(waiting) + ".so", elf.bytes);
        const auto start = std::chrono::steady_clock::now();
        try {
            host::tryLoadInChild(path, 1);
            ADD_FAILURE() << "the trial finished";
        } catch (const host::LoadError& error) {
            EXPECT_EQ(error.what(), path + ": the plug-in file is damaged: it did not finish loading within 1 second");
        }
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    }
}

// A host that opens a file again is spared a second trial only while the
// file stays the one tried: a damaged one put in its place, as an install
// puts a new file, is tried again.
TEST(LoadTrial, AFileReplacedAfterACleanTrialIsTriedAgain) {
    ASSERT_EQ(sizeof(void*), 8u) << "the damaged copies assume a 64-bit ELF file";
    const TempFolder folder;
    ElfImage elf(DTM_STUB_PLUGIN_PATH);
    const std::string path = folder.file("plugin.so", elf.bytes);
    EXPECT_NO_THROW(host::tryLoadInChild(path));
    EXPECT_NO_THROW(host::tryLoadInChild(path));
    // A constructor that points nowhere: no check of the file sees it, the trial does.
    elf.put(elf.relocationAt(elf.dynamic(DT_INIT_ARRAY)) + offsetof(Elf64_Rela, r_addend), uint64_t{0x4141414141414141});
    const std::string replacement = folder.file("replacement.so", elf.bytes);
    ASSERT_EQ(std::rename(replacement.c_str(), path.c_str()), 0);
    try {
        host::tryLoadInChild(path);
        ADD_FAILURE() << "the replaced file was not tried";
    } catch (const host::LoadError& error) {
        EXPECT_EQ(error.what(), path + ": the plug-in file is damaged: it crashed while loading (signal 11, SIGSEGV)");
    }
}

// A process of its own that holds a write lease on a file, as a program
// that writes the file in place may: an open by anyone else breaks the lease,
// and the holder lets go a moment later, once it has written back what it
// holds. Where no lease can be taken here, `unavailable` says why.
class LeaseHolder {
public:
    explicit LeaseHolder(const std::string& path) {
        int ready[2];
        if (pipe2(ready, O_CLOEXEC) != 0) {
            unavailable = std::strerror(errno);
            return;
        }
        holder_ = fork();
        if (holder_ == 0) hold(path, ready[1]);
        const int forkError = errno;
        close(ready[1]);
        int error = 0;
        if (holder_ < 0) {
            unavailable = std::strerror(forkError);
        } else if (read(ready[0], &error, sizeof error) != sizeof error) {
            unavailable = "the lease holder ended before it took the lease";
        } else if (error != 0) {
            unavailable = std::string("no write lease can be taken here: ") + std::strerror(error);
        }
        close(ready[0]);
    }
    ~LeaseHolder() {
        if (holder_ <= 0) return;
        kill(holder_, SIGKILL);
        ended();
    }
    LeaseHolder(const LeaseHolder&) = delete;
    LeaseHolder& operator=(const LeaseHolder&) = delete;

    std::string unavailable;

    // Whether the holder was told that its lease was broken and let go.
    bool letGoWhenBroken() {
        const int status = ended();
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    [[noreturn]] static void hold(const std::string& path, int ready) {
        // The break is told by a signal, taken here by waiting for it.
        sigset_t broken;
        sigemptyset(&broken);
        sigaddset(&broken, SIGIO);
        sigprocmask(SIG_BLOCK, &broken, nullptr);
        const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        int error = file >= 0 && fcntl(file, F_SETLEASE, F_WRLCK) == 0 ? 0 : errno;
        if (write(ready, &error, sizeof error) != sizeof error || error != 0) _exit(1);
        const timespec longest{60, 0};
        if (sigtimedwait(&broken, nullptr, &longest) != SIGIO) _exit(2);
        const timespec writingBack{0, 300 * 1000 * 1000};
        nanosleep(&writingBack, nullptr);
        _exit(fcntl(file, F_SETLEASE, F_UNLCK) == 0 ? 0 : 3);
    }
    int ended() {
        int status = 0;
        while (holder_ > 0 && waitpid(holder_, &status, 0) < 0 && errno == EINTR) {
        }
        holder_ = -1;
        return status;
    }
    pid_t holder_ = -1;
};

// A damaged file that another process holds a lease on is checked all the
// same: the checks wait for the lease to be broken, as the loader's own open
// would, and refuse the file, where they once let it through unchecked to a
// loader that crashed on it. The opening runs in a process of its own, as
// the tool does it: the trial, then the load.
TEST(LoadTrial, AFileUnderALeaseIsCheckedAfterTheLeaseIsBroken) {
    ASSERT_EQ(sizeof(void*), 8u) << "the damaged copy assumes a 64-bit ELF file";
    const TempFolder folder;
    ElfImage elf(DTM_STUB_PLUGIN_PATH);
    elf.put(elf.dynamicEntryAt(DT_STRTAB) + 8, uint64_t{0x7FFF00000000});  // an address no segment maps
    const std::string path = folder.file("leased.so", elf.bytes);
    LeaseHolder lease(path);
    if (!lease.unavailable.empty()) GTEST_SKIP() << lease.unavailable;

    int said[2];
    ASSERT_EQ(pipe2(said, O_CLOEXEC), 0) << std::strerror(errno);
    const pid_t opening = fork();
    ASSERT_GE(opening, 0) << std::strerror(errno);
    if (opening == 0) {
        close(said[0]);
        alarm(120);
        std::string message = "loaded";
        try {
            host::tryLoadInChild(path);
            host::PluginModule module(path);
        } catch (const host::LoadError& error) {
            message = error.what();
        }
        const ssize_t written = write(said[1], message.data(), message.size());
        _exit(written == static_cast<ssize_t>(message.size()) ? 0 : 1);
    }
    close(said[1]);
    std::string message;
    char buffer[512];
    for (ssize_t got; (got = read(said[0], buffer, sizeof buffer)) != 0;) {
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) break;
        message.append(buffer, static_cast<std::size_t>(got));
    }
    close(said[0]);
    int status = 0;
    while (waitpid(opening, &status, 0) < 0 && errno == EINTR) {
    }
    EXPECT_FALSE(WIFSIGNALED(status)) << "the opening ended by signal " << WTERMSIG(status);
    EXPECT_EQ(message, path + ": damaged file: its dynamic section places DT_STRTAB outside its segments");
    EXPECT_TRUE(lease.letGoWhenBroken()) << "the lease was not broken";
}

// A file found that the checks cannot open is refused, saying why, never
// left to the loader unchecked and untried: here this process has no
// descriptor left to open it with.
TEST(LoadTrial, AFileTheChecksCannotOpenIsRefusedSayingWhy) {
    const TempFolder folder;
    const std::string path = folder.file("plugin.so", ElfImage(DTM_STUB_PLUGIN_PATH).bytes);
    const int lowestFree = open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(lowestFree, 0) << std::strerror(errno);
    close(lowestFree);
    rlimit kept{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &kept), 0) << std::strerror(errno);
    const rlimit noneLeft{static_cast<rlim_t>(lowestFree), kept.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &noneLeft), 0) << std::strerror(errno);
    std::string refusal = "not refused";
    try {
        host::tryLoadInChild(path);
    } catch (const host::LoadError& error) {
        refusal = error.what();
    }
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &kept), 0) << std::strerror(errno);
    EXPECT_EQ(refusal, path + ": cannot be opened to check it: " + std::strerror(EMFILE));
}

// How often a file is opened, by any process, while this lives. Closes are
// watched as well: the system merges an event into the one before it when
// both are the same and still unread, so that opens one after another would
// read as one.
class OpenCount {
public:
    explicit OpenCount(const std::string& path) : events_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        watched_ = events_ >= 0 && inotify_add_watch(events_, path.c_str(), IN_OPEN | IN_CLOSE) >= 0;
        error_ = watched_ ? 0 : errno;
    }
    ~OpenCount() {
        if (events_ >= 0) close(events_);
    }
    OpenCount(const OpenCount&) = delete;
    OpenCount& operator=(const OpenCount&) = delete;
    bool watched() const { return watched_; }
    // Why the file is not watched, where the machine has no watch to give
    // (every inotify instance or watch of the user taken, as other programs'
    // watchers can take them, or no inotify at all); "" otherwise.
    std::string lacking() const {
        const bool lacks = error_ == EMFILE || error_ == ENFILE || error_ == ENOSPC || error_ == ENOMEM || error_ == ENOSYS;
        return lacks ? std::string("inotify cannot watch a file here (") + std::strerror(error_) + ")" : "";
    }
    // The opens since the last call.
    int opens() {
        int count = 0;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t got; (got = read(events_, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if ((event->mask & IN_OPEN) != 0) ++count;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return count;
    }

private:
    int events_;
    bool watched_ = false;
    int error_ = 0;
};

// How often the loader opens a library as it loads it, where the host's own
// opens are not counted: a copy loaded in a child process of its own. C
// libraries differ in it; -1 when it cannot be counted.
int loaderOpens(const std::string& path) {
    OpenCount count(path);
    if (!count.watched()) return -1;
    const pid_t child = fork();
    if (child == 0) _exit(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE) != nullptr ? 0 : 1);
    int status = 0;
    while (child > 0 && waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? count.opens() : -1;
}

// An opening checks the file once: the trial checks it for the load that
// follows, which takes it as checked while the path still names that file
// unchanged. A file put in its place, or rewritten in place, in between is
// checked at the load. Counted are the checks' opens alone: the loader's, in
// the trial's child and at a load here, are taken off as many times as it
// loads the file.
TEST(LoadTrial, AnOpeningChecksTheFileOnce) {
    struct Case {
        const char* change;
        void (*apply)(const std::string& path, const std::string& damaged);
        const char* refusal;  // after the path; null: loaded
        int checkedAtLoad;    // the checks' opens of the file first written, at the load
    };
    const char* damaged = ": damaged file: its program headers lie beyond its end (64 bytes)";
    const Case cases[] = {
        {"none", [](const std::string&, const std::string&) {}, nullptr, 0},
        // The load checks the file put in its place, not the one first written.
        {"replaced",
         [](const std::string& path, const std::string& bytes) {
             std::ofstream(path + ".new", std::ios::binary) << bytes;
             ASSERT_EQ(std::rename((path + ".new").c_str(), path.c_str()), 0);
         },
         damaged, 0},
        {"rewritten in place",
         [](const std::string& path, const std::string& bytes) {
             struct stat before {};
             struct stat after {};
             ASSERT_EQ(stat(path.c_str(), &before), 0);
             std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
             ASSERT_EQ(stat(path.c_str(), &after), 0);
             ASSERT_EQ(after.st_ino, before.st_ino);
         },
         damaged, 1},
    };
    const TempFolder folder;
    const ElfImage elf(DTM_STUB_PLUGIN_PATH);
    if (const std::string lacking = OpenCount(folder.file("probe", "")).lacking(); !lacking.empty()) {
        GTEST_SKIP() << lacking << ": the opens cannot be counted";
    }
    const int loader = loaderOpens(folder.file("loaded-alone.so", elf.bytes));
    ASSERT_GE(loader, 1) << "the loader's own opens cannot be counted";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        const std::string path = folder.file(std::string("plugin-") + std::to_string(&c - cases) + ".so", elf.bytes);
        OpenCount count(path);
        ASSERT_TRUE(count.watched()) << std::strerror(errno);
        EXPECT_NO_THROW(host::tryLoadInChild(path));
        EXPECT_EQ(count.opens() - loader, 1) << "the checks' opens in the trial";
        c.apply(path, elf.bytes.substr(0, 64));
        count.opens();  // the change's own
        try {
            host::PluginModule module(path);
            EXPECT_EQ(c.refusal, nullptr) << "the changed file was loaded";
        } catch (const host::LoadError& error) {
            EXPECT_EQ(error.what(), path + (c.refusal != nullptr ? c.refusal : ""));
        }
        const int loadedHere = c.refusal == nullptr ? loader : 0;
        EXPECT_EQ(count.opens() - loadedHere, c.checkedAtLoad) << "the checks' opens at the load";
    }
}

}  // namespace
