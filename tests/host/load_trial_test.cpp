// The trial load in a child process, called as a host calls it: real
// libraries pass the checks and the trial, a load that never finishes is
// stopped at the time limit, and the file is checked once per opening.
#include <gtest/gtest.h>

#include <elf.h>
#include <link.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstring>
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

// How often a file is opened, by any process, while this lives. Closes are
// watched as well: the system merges an event into the one before it when
// both are the same and still unread, so that opens one after another would
// read as one.
class OpenCount {
public:
    explicit OpenCount(const std::string& path) : events_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        watched_ = events_ >= 0 && inotify_add_watch(events_, path.c_str(), IN_OPEN | IN_CLOSE) >= 0;
    }
    ~OpenCount() {
        if (events_ >= 0) close(events_);
    }
    OpenCount(const OpenCount&) = delete;
    OpenCount& operator=(const OpenCount&) = delete;
    bool watched() const { return watched_; }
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
};

// An opening checks the file once: the trial checks it for the load that
// follows, which takes it as checked while the path still names that file
// unchanged. A file put in its place, or rewritten in place, in between is
// checked at the load.
TEST(LoadTrial, AnOpeningChecksTheFileOnce) {
    struct Case {
        const char* change;
        void (*apply)(const std::string& path, const std::string& damaged);
        const char* refusal;  // after the path; null: loaded
        int opens;            // of the file first written, in the trial and the load
    };
    const char* damaged = ": damaged file: its program headers lie beyond its end (64 bytes)";
    const Case cases[] = {
        // The checks in the trial, the loader in the child and the loader here.
        {"none", [](const std::string&, const std::string&) {}, nullptr, 3},
        // The checks and the loader in the trial; the load opens the file put in its place.
        {"replaced",
         [](const std::string& path, const std::string& bytes) {
             std::ofstream(path + ".new", std::ios::binary) << bytes;
             ASSERT_EQ(std::rename((path + ".new").c_str(), path.c_str()), 0);
         },
         damaged, 2},
        // The trial's two, the rewrite and the checks at the load, which refuse it.
        {"rewritten in place",
         [](const std::string& path, const std::string& bytes) {
             struct stat before {};
             struct stat after {};
             ASSERT_EQ(stat(path.c_str(), &before), 0);
             std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
             ASSERT_EQ(stat(path.c_str(), &after), 0);
             ASSERT_EQ(after.st_ino, before.st_ino);
         },
         damaged, 4},
    };
    const TempFolder folder;
    const ElfImage elf(DTM_STUB_PLUGIN_PATH);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        const std::string path = folder.file(std::string("plugin-") + std::to_string(&c - cases) + ".so", elf.bytes);
        OpenCount count(path);
        ASSERT_TRUE(count.watched()) << std::strerror(errno);
        EXPECT_NO_THROW(host::tryLoadInChild(path));
        c.apply(path, elf.bytes.substr(0, 64));
        try {
            host::PluginModule module(path);
            EXPECT_EQ(c.refusal, nullptr) << "the changed file was loaded";
        } catch (const host::LoadError& error) {
            EXPECT_EQ(error.what(), path + (c.refusal != nullptr ? c.refusal : ""));
        }
        EXPECT_EQ(count.opens(), c.opens);
    }
}

}  // namespace
