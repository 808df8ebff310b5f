// The built dtmhost program where its surroundings fail it: output that cannot
// be written, plug-in files that are damaged or no plug-in at all, arguments
// that cannot be echoed as they are. Each case must end in a message and a
// failing exit status, never a silent success, a hang or a crash; only a
// reader that went away ends it quietly, by SIGPIPE, as it ends other tools.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <elf.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli/TempFolder.h"
#include "host/cli/Cli.h"
#include "support/ElfImage.h"
#include "support/ScopedSetting.h"

namespace {

using ::testing::HasSubstr;

struct Outcome {
    int exitStatus = -1;  // -1 when it did not exit
    int signal = 0;       // the signal that ended it, if one did
    std::string err;
    long peakKilobytes = 0;  // the most memory it held at once, as seen while it ran
};

// The most memory the process holds at once (VmHWM, in kB) once it runs the
// tool, else 0. Read from the process itself: what wait4 counts would start
// from this test's memory, which the process was forked from.
long toolPeakKilobytes(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    bool tool = false;
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("Name:", 0) == 0) tool = line.find("dtmhost") != std::string::npos;
        if (tool && line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return 0;
}

// Runs the program with its standard output on `outDescriptor` (-1: /dev/null),
// in the folder `folder` when given, with SIGCHLD ignored where asked, and
// returns its exit and standard error. A program that hangs is ended by
// SIGALRM after a minute.
Outcome runProgram(std::vector<std::string> args, int outDescriptor = -1, const std::string& folder = "",
                   bool childEndsIgnored = false) {
    args.insert(args.begin(), DTM_HOST_TOOL_PATH);
    int errPipe[2];
    if (pipe(errPipe) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        alarm(60);
        if (!folder.empty() && chdir(folder.c_str()) != 0) _exit(126);
        if (childEndsIgnored) std::signal(SIGCHLD, SIG_IGN);  // kept across exec
        const int out = outDescriptor >= 0 ? outDescriptor : open("/dev/null", O_WRONLY);
        dup2(out, STDOUT_FILENO);
        dup2(errPipe[1], STDERR_FILENO);
        close(errPipe[0]);
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(errPipe[1]);
    Outcome outcome;
    char buffer[4096];
    for (;;) {
        pollfd err{errPipe[0], POLLIN, 0};
        if (poll(&err, 1, 1) != 0) {
            const ssize_t n = read(errPipe[0], buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            outcome.err.append(buffer, static_cast<std::size_t>(n));
        }
        if (child > 0) outcome.peakKilobytes = std::max(outcome.peakKilobytes, toolPeakKilobytes(child));
    }
    close(errPipe[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return outcome;
    if (WIFEXITED(status)) outcome.exitStatus = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
    return outcome;
}

std::string describe(const Outcome& outcome) {
    return "exit " + std::to_string(outcome.exitStatus) + ", signal " + std::to_string(outcome.signal) + ", stderr: " +
           outcome.err;
}

// The built plug-in whole, with `patch` applied to its bytes.
template <typename Patch>
std::string patchedPlugin(Patch patch) {
    std::ifstream in(DTM_PLUGIN_PATH, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    patch(bytes);
    return bytes;
}

template <typename Number>
void put(std::string& bytes, std::size_t at, Number value) {
    std::memcpy(&bytes[at], &value, sizeof value);
}

template <typename Number>
Number get(const std::string& bytes, std::size_t at) {
    Number value{};
    std::memcpy(&value, &bytes[at], sizeof value);
    return value;
}

// The first bytes of the built plug-in, as a copy that stopped there leaves them.
std::string pluginHead(std::size_t size) {
    std::ifstream in(DTM_PLUGIN_PATH, std::ios::binary);
    std::string head(size, '\0');
    in.read(head.data(), static_cast<std::streamsize>(size));
    head.resize(static_cast<std::size_t>(in.gcount()));
    return head;
}

// ---------------------------------------------------------------------------
// Output that cannot be written

TEST(ProgramOutput, AFullDeviceFailsTheRunWithItsReason) {
    const int full = open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    // Large output fails while it is written, small output when it is flushed at the end.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--plugin", DTM_PLUGIN_PATH, "catalogue"},
             {"--plugin", DTM_PLUGIN_PATH, "info"},
             {"--help"},
         }) {
        const Outcome outcome = runProgram(args, full);
        EXPECT_EQ(outcome.exitStatus, cli::kExitFailure) << args.back() << ": " << describe(outcome);
        EXPECT_EQ(outcome.err, "dtmhost: cannot write the output: No space left on device\n") << args.back();
    }
    close(full);
}

// A reader that closes the pipe early (dtmhost catalogue | head -1) ends the
// tool as it ends any command-line tool: by SIGPIPE, without a word.
TEST(ProgramOutput, AClosedPipeEndsTheRunQuietly) {
    for (const char* subcommand : {"catalogue", "info"}) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        close(ends[0]);  // the reader is gone before the first write
        const Outcome outcome = runProgram({"--plugin", DTM_PLUGIN_PATH, subcommand}, ends[1]);
        close(ends[1]);
        EXPECT_EQ(outcome.signal, SIGPIPE) << subcommand << ": " << describe(outcome);
        EXPECT_EQ(outcome.err, "") << subcommand;
    }
}

// A stream that takes nothing, given in-process: the tool checks its output itself.
TEST(ProgramOutput, AStreamThatFailsFailsTheToolInProcess) {
    struct Refusing : std::streambuf {
        int_type overflow(int_type) override { return traits_type::eof(); }
    } refusing;
    std::ostream out(&refusing);
    std::ostringstream err;
    EXPECT_EQ(cli::runTool({"--help"}, out, err), cli::kExitFailure);
    EXPECT_EQ(err.str(), "dtmhost: cannot write the output\n");
}

// ---------------------------------------------------------------------------
// Damaged plug-in files

TEST(ProgramPlugin, DamagedFilesCannotBeOpenedAndDoNotCrash) {
    const TempFolder folder;
    const std::string plugin = pluginHead(65536);
    ASSERT_EQ(plugin.size(), 65536u);
    const struct {
        const char* name;
        std::string content;
        const char* reason;
    } cases[] = {
        {"half-copied.so", plugin, "a loadable segment ends at byte"},
        {"header-only.so", plugin.substr(0, 64), "its program headers lie beyond its end"},
        {"cut-in-header.so", plugin.substr(0, 20), "too short for an ELF header"},
        {"empty.so", "", "the file is empty"},
        {"text.so", "not a library at all\n", "no ELF header"},
    };
    for (const auto& c : cases) {
        const std::string path = folder.file(c.name, c.content);
        const Outcome outcome = runProgram({"--plugin", path, "info"});
        EXPECT_EQ(outcome.exitStatus, cli::kExitFailure) << c.name << ": " << describe(outcome);
        EXPECT_THAT(outcome.err, HasSubstr("dtmhost: cannot open the plug-in: " + path + ": ")) << c.name;
        EXPECT_THAT(outcome.err, HasSubstr(c.reason)) << c.name;
    }
}

// Copies of a small library the build leaves for the test, each damaged where
// the loader trusts the file, end the tool with a message and exit status 1,
// never by a signal. The checks before loading name what they see (the first
// cases passed them once, each by a different way round, and then crashed in
// the loader); what no check sees, the trial load in a child process meets,
// up to the program's end. Some damage is harmless once the library stays
// loaded to the end, as the tool keeps it: such a copy opens as the intact
// library does.
TEST(ProgramPlugin, DamagedLibrariesEndInAMessageNeverInASignal) {
    ASSERT_EQ(sizeof(void*), 8u) << "the damaged copies assume a 64-bit ELF file";
    const TempFolder folder;
    const ElfImage stub(DTM_STUB_PLUGIN_PATH);
    constexpr uint64_t kNowhere = 0x7FFF00000000;      // an address no segment maps
    constexpr uint64_t kNoAddress = 0x4141414141414141;  // not even a canonical address
    const auto badStringTable = [](ElfImage& elf) { elf.put(elf.dynamicEntryAt(DT_STRTAB) + 8, kNowhere); };
    const std::string stringTableOutside = "damaged file: its dynamic section places DT_STRTAB outside its segments";
    const std::string crashed = "the plug-in file is damaged: it crashed while loading (signal 11, SIGSEGV)";
    const std::string outsideSegments = "damaged file: a relocation writes at 0x";
    const std::string opensAsIntact = "dtmhost: the plug-in gave no device-information object\n";
    const std::string segmentsOverlap = "damaged file: its loadable segments overlap or are out of order (one at 0x";
    struct Case {
        const char* name;
        std::function<void(ElfImage&)> damage;
        std::string reason;
        bool opens = false;  // the copy opens: `reason` is then the tool's whole message
    };
    const uint64_t symbolPastSegment =
        (stub.segment(PT_LOAD, 0).p_vaddr + stub.segment(PT_LOAD, 0).p_memsz - stub.dynamic(DT_SYMTAB)) /
        sizeof(Elf64_Sym);
    const auto cutFinalizers = [](ElfImage& elf) { elf.put(elf.dynamicEntryAt(DT_FINI_ARRAYSZ) + 8, uint64_t{0}); };
    const auto renameExport = [](ElfImage& elf) {
        elf.bytes[elf.offsetOf(elf.dynamic(DT_STRTAB)) + elf.stringOffset("DllRegisterServer")] = 'X';
    };
    const Case cases[] = {
        {"dynamic-one-entry.so",
         [&](ElfImage& elf) {
             badStringTable(elf);
             elf.put(elf.segmentAt(PT_DYNAMIC) + offsetof(Elf64_Phdr, p_filesz), uint64_t{16});
         },
         stringTableOutside},
        {"dynamic-offset-at-zeros.so",
         [&](ElfImage& elf) {
             badStringTable(elf);
             const uint64_t zeros = elf.append(std::string(4096, '\0'), 8);
             elf.put(elf.segmentAt(PT_DYNAMIC) + offsetof(Elf64_Phdr, p_offset), zeros);
         },
         stringTableOutside},
        // The segment that maps the dynamic section takes its bytes from a
        // damaged copy; PT_DYNAMIC's offset still names the intact original.
        {"segment-repointed.so",
         [&](ElfImage& elf) {
             const std::size_t header = elf.loadSegmentAt(elf.segment(PT_DYNAMIC).p_vaddr);
             auto load = elf.get<Elf64_Phdr>(header);
             ElfImage copy = elf;
             badStringTable(copy);
             load.p_offset = elf.append(copy.bytes.substr(load.p_offset, load.p_filesz), load.p_align,
                                        load.p_offset % load.p_align);
             elf.put(header, load);
         },
         stringTableOutside},
        {"relocation-nowhere.so",
         [&](ElfImage& elf) {
             elf.put(elf.offsetOf(elf.dynamic(DT_RELA)) + offsetof(Elf64_Rela, r_offset), kNoAddress);
         },
         "damaged file: a relocation writes at 0x4141414141414141, outside its loadable segments (DT_RELA entry 0)"},
        // The writable data after the part that turns read-only once
        // relocated, cut off: as other linkers lay a library out, that data
        // is a segment of its own, and such a segment left unloaded does the
        // same. Its relocations would write past the library's end, into
        // whatever the program has mapped there.
        {"last-writable-segment-cut.so",
         [&](ElfImage& elf) {
             const std::size_t last = elf.segmentAt(PT_LOAD, 3);
             ASSERT_EQ(elf.get<Elf64_Phdr>(last).p_flags & PF_W, uint32_t{PF_W});
             ASSERT_EQ(elf.segment(PT_GNU_RELRO).p_vaddr, elf.get<Elf64_Phdr>(last).p_vaddr);
             const uint64_t relro = elf.segment(PT_GNU_RELRO).p_memsz;
             elf.put(last + offsetof(Elf64_Phdr, p_filesz), relro);
             elf.put(last + offsetof(Elf64_Phdr, p_memsz), relro);
         },
         outsideSegments},
        {"relocation-table-too-long.so",
         [&](ElfImage& elf) { elf.put(elf.dynamicEntryAt(DT_RELASZ) + 8, uint64_t{24 * 4096}); },
         "damaged file: its relocation table DT_RELA (DT_RELASZ 98304 bytes) runs past its segment"},
        {"constructor-array-past-segment.so",
         [&](ElfImage& elf) { elf.put(elf.dynamicEntryAt(DT_INIT_ARRAYSZ) + 8, uint64_t{8 * 512}); },
         "damaged file: its constructor array DT_INIT_ARRAY (DT_INIT_ARRAYSZ 4096 bytes) runs past its segment"},
        // The loader reads the symbol a relocation names by its index alone:
        // here the first index whose entry ends past the symbol table's segment.
        {"relocation-symbol-nowhere.so",
         [&](ElfImage& elf) {
             const std::size_t table = elf.offsetOf(elf.dynamic(DT_RELA));
             std::size_t at = table;
             while (elf.get<uint64_t>(at + offsetof(Elf64_Rela, r_info)) >> 32 == 0) at += sizeof(Elf64_Rela);
             ASSERT_LT(at, table + elf.dynamic(DT_RELASZ));
             const auto type = elf.get<uint64_t>(at + offsetof(Elf64_Rela, r_info)) & 0xFFFFFFFF;
             elf.put(at + offsetof(Elf64_Rela, r_info), symbolPastSegment << 32 | type);
         },
         "damaged file: its symbol table DT_SYMTAB (" + std::to_string(symbolPastSegment + 1) +
             " symbols, as its relocations tell) runs past its segment"},
        {"version-table-past-segment.so",
         [&](ElfImage& elf) { elf.put(elf.dynamicEntryAt(DT_VERSYM) + 8, elf.segment(PT_LOAD, 0).p_memsz - 2); },
         "damaged file: its version table DT_VERSYM ("},
        {"init-outside-code.so",
         [&](ElfImage& elf) { elf.put(elf.dynamicEntryAt(DT_INIT) + 8, elf.segment(PT_LOAD, 2).p_vaddr); },
         "damaged file: its dynamic section places DT_INIT outside its code"},
        // This machine's number with its two bytes swapped: the machine is what is wrong.
        {"machine-bytes-swapped.so", [&](ElfImage& elf) { std::swap(elf.bytes[18], elf.bytes[19]); },
         "a shared library for another machine: machine number 15872, not x86-64"},
        {"version-needs-past-segment.so",
         [&](ElfImage& elf) {
             elf.put(elf.offsetOf(elf.dynamic(DT_VERNEED)) + offsetof(Elf64_Verneed, vn_next), uint32_t{0x7FFF0000});
         },
         "damaged file: its version-need list DT_VERNEED runs past its segment"},
        {"hash-table-without-buckets.so",
         [&](ElfImage& elf) { elf.put(elf.offsetOf(elf.dynamic(DT_GNU_HASH)), uint32_t{0}); },
         "damaged file: its hash table DT_GNU_HASH has no buckets"},
        {"destructor-array-of-one-byte.so",
         [&](ElfImage& elf) { elf.put(elf.dynamicEntryAt(DT_FINI_ARRAYSZ) + 8, uint64_t{1}); },
         "damaged file: its destructor array DT_FINI_ARRAY holds 1 byte (DT_FINI_ARRAYSZ), not a whole number of "
         "8-byte entries"},
        // Without its finalizers the library never takes back the clean-up of
        // its static object that it left for the program's exit: harmless
        // while it stays loaded, on the way that refuses it too.
        {"finalizers-cut.so", cutFinalizers, opensAsIntact, true},
        {"finalizers-cut-no-exports.so",
         [&](ElfImage& elf) {
             cutFinalizers(elf);
             renameExport(elf);
         },
         "missing export DllRegisterServer", false},
        {"constructor-nowhere.so",
         [&](ElfImage& elf) {
             elf.put(elf.relocationAt(elf.dynamic(DT_INIT_ARRAY)) + offsetof(Elf64_Rela, r_addend), kNoAddress);
         },
         crashed},
        // Destructors run at the program's end, which the trial reaches too.
        {"destructor-nowhere.so",
         [&](ElfImage& elf) {
             elf.put(elf.relocationAt(elf.dynamic(DT_FINI_ARRAY)) + offsetof(Elf64_Rela, r_addend), kNoAddress);
         },
         "the plug-in file is damaged: it crashed at the end of the program that loaded it (signal 11, SIGSEGV)"},
        // Versions needed from a library the file does not need: the loader
        // stops at an assertion of its own and exits, and says why.
        {"versions-of-no-library.so",
         [&](ElfImage& elf) {
             elf.put(elf.offsetOf(elf.dynamic(DT_VERNEED)) + offsetof(Elf64_Verneed, vn_file),
                     static_cast<uint32_t>(elf.stringOffset("DllRegisterServer")));
         },
         "loading it ended the program with exit status 127: Inconsistency detected by ld.so: "},
        {"needed-name-beyond-strings.so",
         [&](ElfImage& elf) { elf.put(elf.dynamicEntryAt(DT_NEEDED) + 8, uint64_t{0x7FFF0000}); },
         "damaged file: its dynamic section names DT_NEEDED at string offset 2147418112, beyond its string "
         "table of "},
        {"no-hash-table.so",
         [&](ElfImage& elf) { elf.put(elf.dynamicEntryAt(DT_GNU_HASH), int64_t{DT_DEBUG}); },
         "damaged file: its dynamic section names no hash table (DT_HASH or DT_GNU_HASH)"},
        {"segments-out-of-order.so",
         [&](ElfImage& elf) {
             const std::size_t second = elf.segmentAt(PT_LOAD, 1);
             const std::size_t third = elf.segmentAt(PT_LOAD, 2);
             const auto load = elf.get<Elf64_Phdr>(second);
             elf.put(second, elf.get<Elf64_Phdr>(third));
             elf.put(third, load);
         },
         segmentsOverlap},
        {"segments-overlapping.so",
         [&](ElfImage& elf) {
             const std::size_t second = elf.segmentAt(PT_LOAD, 1);
             elf.put(second + offsetof(Elf64_Phdr, p_memsz),
                     elf.segment(PT_LOAD, 2).p_vaddr - elf.segment(PT_LOAD, 1).p_vaddr + 1);
         },
         segmentsOverlap},
        {"segment-more-file-than-memory.so",
         [&](ElfImage& elf) {
             const std::size_t first = elf.segmentAt(PT_LOAD, 0);
             elf.put(first + offsetof(Elf64_Phdr, p_memsz), elf.segment(PT_LOAD, 0).p_filesz - 1);
         },
         "damaged file: a loadable segment takes "},
        {"no-string-table.so", [&](ElfImage& elf) { elf.put(elf.dynamicEntryAt(DT_STRTAB), int64_t{DT_DEBUG}); },
         "damaged file: its dynamic section names no string table"},
        {"no-symbol-table.so", [&](ElfImage& elf) { elf.put(elf.dynamicEntryAt(DT_SYMTAB), int64_t{DT_DEBUG}); },
         "damaged file: its dynamic section names no symbol table"},
        {"string-table-too-long.so", [&](ElfImage& elf) { elf.put(elf.dynamicEntryAt(DT_STRSZ) + 8, uint64_t{1} << 40); },
         "damaged file: its string table (DT_STRSZ 1099511627776 bytes) runs past its segment"},
        // A constructor that ends the program as if the load went well.
        {"constructor-exits.so",
         [&](ElfImage& elf) {
             elf.put(elf.relocationAt(elf.dynamic(DT_INIT_ARRAY)) + offsetof(Elf64_Rela, r_addend),
                     elf.symbolAddress("dtm_stub_exit_quietly"));
         },
         "loading it ended the program with exit status 0"},
        // A library that ends the program by an exit of its own, while
        // loading or at the program's end, as a sound library that will not
        // run in this program does: refused with what it said, not called damaged.
        {"constructor-refuses-the-program.so",
         [&](ElfImage& elf) {
             elf.put(elf.relocationAt(elf.dynamic(DT_INIT_ARRAY)) + offsetof(Elf64_Rela, r_addend),
                     elf.symbolAddress("dtm_stub_refuse_this_program"));
         },
         "loading it ended the program with exit status 1: stub: cannot run in this program\n"},
        {"destructor-refuses-the-program.so",
         [&](ElfImage& elf) {
             elf.put(elf.relocationAt(elf.dynamic(DT_FINI_ARRAY)) + offsetof(Elf64_Rela, r_addend),
                     elf.symbolAddress("dtm_stub_refuse_this_program"));
         },
         "the program that loaded it ended with exit status 1: stub: cannot run in this program\n"},
        // dlsym trusts the symbol entry: the export's address points nowhere.
        {"export-nowhere.so",
         [&](ElfImage& elf) { elf.put(elf.symbolAt("GetInformation") + offsetof(Elf64_Sym, st_value), kNowhere); },
         "damaged file: its export GetInformation lies outside its code"},
        // This machine's library with only its byte-order flag wrong.
        {"big-endian-flag.so", [&](ElfImage& elf) { elf.bytes[EI_DATA] = ELFDATA2MSB; },
         "not a shared library for this machine: big-endian, not this machine's little-endian byte order"},
    };
    for (const Case& c : cases) {
        ElfImage elf = stub;
        c.damage(elf);
        const std::string path = folder.file(c.name, elf.bytes);
        // Also from a program that has SIGCHLD ignored, which would not see the trial's child end.
        for (const bool childEndsIgnored : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (childEndsIgnored ? ", SIGCHLD ignored" : ""));
            const Outcome outcome = runProgram({"--plugin", path, "info"}, -1, "", childEndsIgnored);
            EXPECT_EQ(outcome.signal, 0) << describe(outcome).substr(0, 400);
            EXPECT_EQ(outcome.exitStatus, cli::kExitFailure) << describe(outcome).substr(0, 400);
            if (c.opens) {
                EXPECT_EQ(outcome.err, c.reason);
            } else {
                EXPECT_THAT(outcome.err, HasSubstr("dtmhost: cannot open the plug-in: " + path + ": " + c.reason))
                    << outcome.err.substr(0, 400);
            }
            EXPECT_LT(outcome.err.size(), 2000u);
        }
    }

    // Without its finalizers, the library is refused for want of an
    // attribute-calculation object as the intact one is, never by a signal.
    const std::string cut = folder.path() + "/finalizers-cut.so";
    const Outcome noObject = runProgram({"--plugin", cut, "show", "265"});
    EXPECT_EQ(noObject.exitStatus, cli::kExitFailure) << describe(noObject);
    EXPECT_EQ(noObject.err, "dtmhost: cannot open the plug-in: " + cut + ": no attribute-calculation object\n");

    // The library intact passes the checks and the trial: what stops the tool
    // is only that it answers nothing.
    const Outcome intact = runProgram({"--plugin", folder.file("intact.so", stub.bytes), "info"});
    EXPECT_EQ(intact.exitStatus, cli::kExitFailure) << describe(intact);
    EXPECT_EQ(intact.err, opensAsIntact);

    // Without the plug-in's exports, the message names the file once.
    ElfImage renamed = stub;
    renameExport(renamed);
    folder.file("no-exports.so", renamed.bytes);
    const Outcome noExports = runProgram({"--plugin", "no-exports.so", "info"}, -1, folder.path());
    EXPECT_EQ(noExports.exitStatus, cli::kExitFailure) << describe(noExports);
    EXPECT_EQ(noExports.err, "dtmhost: cannot open the plug-in: no-exports.so: missing export DllRegisterServer\n");
}

// The checks read what they check, not whole segments: a library whose
// segment holding the dynamic section and the version table takes a
// gigabyte from the file (a sparse one here) is checked and loaded without
// the tool holding it.
TEST(ProgramPlugin, ALargeSegmentIsNotReadWhole) {
    ASSERT_EQ(sizeof(void*), 8u) << "the damaged copy assumes a 64-bit ELF file";
    const TempFolder folder;
    ElfImage elf(DTM_STUB_PLUGIN_PATH);
    const std::size_t header = elf.loadSegmentAt(elf.segment(PT_DYNAMIC).p_vaddr);
    auto load = elf.get<Elf64_Phdr>(header);
    // What follows the segment's bytes in the file (section headers) would
    // otherwise become its zero-filled part.
    std::fill(elf.bytes.begin() + static_cast<std::ptrdiff_t>(load.p_offset + load.p_filesz), elf.bytes.end(), '\0');
    // The version table moves there, for the checks to read it from that segment.
    const std::size_t versions = elf.offsetOf(elf.dynamic(DT_VERSYM));
    const std::string table = elf.bytes.substr(versions, 4096);
    const std::size_t moved = (load.p_offset + load.p_filesz + 15) / 16 * 16;
    if (elf.bytes.size() < moved + table.size()) elf.bytes.resize(moved + table.size());
    elf.bytes.replace(moved, table.size(), table);
    elf.put(elf.dynamicEntryAt(DT_VERSYM) + 8, load.p_vaddr + (moved - load.p_offset));
    constexpr uint64_t kGigabyte = uint64_t{1} << 30;
    load.p_filesz = kGigabyte;
    load.p_memsz = kGigabyte;
    elf.put(header, load);
    const std::string path = folder.file("large-segment.so", elf.bytes);
    ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(load.p_offset + kGigabyte)), 0);
#if defined(__SANITIZE_ADDRESS__)
    // The leak check at the program's end reads every page of the library's
    // writable segments, this gigabyte among them: measured without it.
    const ScopedSetting noLeakCheck("ASAN_OPTIONS", "detect_leaks=0");
#endif
    const Outcome outcome = runProgram({"--plugin", path, "info"});
    EXPECT_EQ(outcome.signal, 0) << describe(outcome);
    EXPECT_EQ(outcome.exitStatus, cli::kExitFailure) << describe(outcome);
    EXPECT_EQ(outcome.err, "dtmhost: the plug-in gave no device-information object\n");
    EXPECT_LT(outcome.peakKilobytes, 512 * 1024) << describe(outcome);
}

// Plug-in files and arguments the tool must refuse with a message and its
// exit status, never by hanging, crashing or echoing them raw.
TEST(ProgramPlugin, BadFilesAndArgumentsAreRefusedWithAMessage) {
    ASSERT_EQ(sizeof(void*), 8u) << "the patched copies assume a 64-bit ELF file";
    const TempFolder folder;
    const std::string pipePath = folder.path() + "/pipe.so";
    ASSERT_EQ(mkfifo(pipePath.c_str(), 0600), 0);
    // Headers as other machines' libraries have them: 32-bit little-endian, 64-bit big-endian.
    const std::string arm32 = folder.file("arm32.so", patchedPlugin([](std::string& elf) {
        elf[EI_CLASS] = ELFCLASS32;
        put<uint16_t>(elf, 18, EM_ARM);
    }));
    const std::string s390 = folder.file("s390.so", patchedPlugin([](std::string& elf) {
        elf[EI_DATA] = ELFDATA2MSB;
        elf[18] = 0;
        elf[19] = EM_S390;
    }));
    const std::string dynamicOutside = folder.file("dynamic.so", patchedPlugin([](std::string& elf) {
        const auto table = get<uint64_t>(elf, 32);
        for (uint16_t i = 0; i < get<uint16_t>(elf, 56); ++i) {
            const std::size_t header = table + i * get<uint16_t>(elf, 54);
            if (get<uint32_t>(elf, header) == PT_DYNAMIC) put<uint64_t>(elf, header + 16, 0x7FFF00000000);
        }
    }));
    // The dynamic section names its string table at an address no segment maps.
    const std::string stringsOutside = folder.file("strtab.so", patchedPlugin([](std::string& elf) {
        const auto table = get<uint64_t>(elf, 32);
        for (uint16_t i = 0; i < get<uint16_t>(elf, 56); ++i) {
            const std::size_t header = table + i * get<uint16_t>(elf, 54);
            if (get<uint32_t>(elf, header) != PT_DYNAMIC) continue;
            const auto at = get<uint64_t>(elf, header + 8);
            for (std::size_t entry = at; get<int64_t>(elf, entry) != DT_NULL; entry += 16) {
                if (get<int64_t>(elf, entry) == DT_STRTAB) put<uint64_t>(elf, entry + 8, 0x7FFF00000000);
            }
        }
    }));
    const std::string longArgument(100000, 'x');  // as long as one argument of a program may be, nearly
    struct Case {
        const char* what;
        std::vector<std::string> args;
        int status;
        std::string message;
        const char* pluginSetting = nullptr;  // DTM_PLUGIN for the run (null: unset, --plugin given)
    };
    const Case cases[] = {
        {"a named pipe", {"--plugin", pipePath, "info"}, cli::kExitFailure,
         "cannot open the plug-in: " + pipePath + ": not a plug-in file: a named pipe"},
        {"a folder", {"--plugin", folder.path(), "info"}, cli::kExitFailure,
         "cannot open the plug-in: " + folder.path() + ": not a plug-in file: a directory"},
        {"a 32-bit library for another machine", {"--plugin", arm32, "info"}, cli::kExitFailure,
         "a shared library for another machine: 32-bit ARM, not "},
        {"a big-endian library for another machine", {"--plugin", s390, "info"}, cli::kExitFailure,
         "a shared library for another machine: IBM Z (s390), not "},
        {"a table of the dynamic section outside the segments", {"--plugin", stringsOutside, "info"},
         cli::kExitFailure, "damaged file: its dynamic section places DT_STRTAB outside its segments"},
        {"a dynamic section outside the loaded segments", {"--plugin", dynamicOutside, "info"}, cli::kExitFailure,
         "damaged file: its dynamic section lies outside its loadable segments"},
        {"a bare name is a file in the current folder", {"--plugin", "libddrt.so", "info"}, cli::kExitFailure,
         "./libddrt.so: cannot open shared object file"},
        // A file the command line does not name is said to come from the setting.
        {"a plug-in the setting names", {"info"}, cli::kExitFailure,
         "dtmhost: cannot open the plug-in named by the setting DTM_PLUGIN: ./nosuch.so: cannot open shared object file",
         "nosuch.so"},
        {"a damaged plug-in the setting names", {"info"}, cli::kExitFailure,
         "dtmhost: cannot open the plug-in named by the setting DTM_PLUGIN: " + dynamicOutside +
             ": damaged file: its dynamic section lies outside",
         dynamicOutside.c_str()},
        {"--plugin stands in for the setting", {"--plugin", "nosuch.so", "info"}, cli::kExitFailure,
         "dtmhost: cannot open the plug-in: ./nosuch.so: cannot open shared object file", "other.so"},
        {"an empty plug-in path", {"--plugin", "", "info"}, cli::kExitUsage, "--plugin needs a path, got an empty value"},
        {"a long argument is quoted in part", {"show", longArgument}, cli::kExitUsage,
         "unknown item '" + std::string(80, 'x') + "... (100000 bytes in all)'"},
        {"bytes that are not UTF-8 are escaped", {"show", "ab\xFF\xFE" "cd"}, cli::kExitUsage,
         "unknown item 'ab\\xFF\\xFEcd'"},
        {"a long plug-in path is quoted in part", {"--plugin", "/nowhere/" + longArgument, "info"}, cli::kExitFailure,
         "cannot open the plug-in: /nowhere/xxxxx"},
        {"a long plug-in path keeps its reason", {"--plugin", "/nowhere/" + longArgument, "info"}, cli::kExitFailure,
         "xxxx: cannot open shared object file: File name too long\n"},
        {"a line break in an argument stays on its line", {"show", "a\nb"}, cli::kExitUsage,
         "dtmhost: unknown item 'a\\nb'\n(dtmhost --help"},
        {"a line break in a plug-in path stays on its line", {"--plugin", "/no\nwhere", "info"}, cli::kExitFailure,
         "dtmhost: cannot open the plug-in: /no\\nwhere: cannot open shared object file: No such file or directory\n"},
        {"a line break in a store path stays on its line",
         {"--plugin", DTM_PLUGIN_PATH, "--registry", folder.file("store", "") + "/s\nx", "register"}, cli::kExitFailure,
         "/store/s\\nx: Not a directory (error 1013: ERROR_CANTWRITE)\n"
         "  cannot read the registry store back: " + folder.file("store", "") + "/s\\nx: Not a directory\n"},
        {"a long store path is quoted in part, its reason whole",
         {"--plugin", DTM_PLUGIN_PATH, "--registry", "/nowhere/" + longArgument, "register"}, cli::kExitFailure,
         "xxxx: File name too long (error 206: ERROR_FILENAME_EXCED_RANGE)"},
        {"a store name too long for the file system", {"--plugin", DTM_PLUGIN_PATH, "--registry",
                                                       folder.path() + "/" + std::string(300, 'n'), "register"},
         cli::kExitFailure, "File name too long (error 206: ERROR_FILENAME_EXCED_RANGE)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> args = c.args;
        if (args.front() != "--plugin" && c.pluginSetting == nullptr) args.insert(args.begin(), {"--plugin", DTM_PLUGIN_PATH});
        const ScopedSetting plugin("DTM_PLUGIN", c.pluginSetting);
        const Outcome outcome = runProgram(args, -1, folder.path());
        EXPECT_EQ(outcome.exitStatus, c.status) << describe(outcome).substr(0, 400);
        EXPECT_THAT(outcome.err, HasSubstr(c.message)) << outcome.err.substr(0, 400);
        EXPECT_LT(outcome.err.size(), 4000u);
    }

    // A bare name found in the current folder opens.
    folder.file("copy.so", patchedPlugin([](std::string&) {}));
    const Outcome bare = runProgram({"--plugin", "copy.so", "valid", "phys_tag_desc"}, -1, folder.path());
    EXPECT_EQ(bare.exitStatus, cli::kExitOk) << describe(bare);
}

}  // namespace
