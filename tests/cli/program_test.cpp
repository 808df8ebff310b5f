// The built dtmhost program where its surroundings fail it: output that cannot
// be written and plug-in files that are damaged. Each case must end in a
// message and a failing exit status, never a silent success or a signal.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/cli/Cli.h"

namespace {

using ::testing::HasSubstr;

struct Outcome {
    int exitStatus = -1;  // -1 when it did not exit
    int signal = 0;       // the signal that ended it, if one did
    std::string err;
};

// Runs the program with its standard output on `outDescriptor` (-1: /dev/null)
// and returns its exit and standard error.
Outcome runProgram(std::vector<std::string> args, int outDescriptor = -1) {
    args.insert(args.begin(), DTM_HOST_TOOL_PATH);
    int errPipe[2];
    if (pipe(errPipe) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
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
    for (ssize_t n; (n = read(errPipe[0], buffer, sizeof buffer)) > 0;) outcome.err.append(buffer, static_cast<std::size_t>(n));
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

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "dtmhost-program-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    std::string file(const std::string& name, const std::string& content) const {
        const std::string path = path_ + "/" + name;
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

private:
    std::string path_;
};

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

TEST(ProgramOutput, AClosedPipeFailsTheRunInsteadOfEndingItSilently) {
    for (const char* subcommand : {"catalogue", "info"}) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        close(ends[0]);  // the reader is gone before the first write
        const Outcome outcome = runProgram({"--plugin", DTM_PLUGIN_PATH, subcommand}, ends[1]);
        close(ends[1]);
        EXPECT_EQ(outcome.signal, 0) << subcommand;
        EXPECT_EQ(outcome.exitStatus, cli::kExitFailure) << subcommand << ": " << describe(outcome);
        EXPECT_EQ(outcome.err, "dtmhost: cannot write the output: Broken pipe\n") << subcommand;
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

}  // namespace
