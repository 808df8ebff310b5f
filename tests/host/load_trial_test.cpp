// The trial load in a child process, called as a host calls it: real
// libraries pass the checks and the trial, and a load that never finishes is
// stopped at the time limit.
#include <gtest/gtest.h>

#include <elf.h>
#include <link.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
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

}  // namespace
