// The reference host's command-line tool: opens the plug-in as a host does
// and shows the device the way the host sees it.
#pragma once

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace cli {

constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;  // the plug-in could not be opened or an operation failed
constexpr int kExitUsage = 2;    // bad arguments or settings: unknown subcommand, option, item or value
constexpr int kExitAborted = 3;  // run: the method aborted
// The reader of the output went away: the program ends as a command-line
// tool does when its pipe closes, quietly (by SIGPIPE).
constexpr int kExitOutputClosed = 141;

// Thrown by an output stream whose reader is gone.
class OutputClosed : public std::runtime_error {
public:
    OutputClosed() : std::runtime_error("the reader of the output went away") {}
};

// Runs the tool on its arguments (the program name left out) and returns the
// exit status; answers go to `out`, messages to `err`.
int runTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace cli
