// The reference host's command-line tool: opens the plug-in as a host does
// and shows the device the way the host sees it.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace cli {

constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;  // the plug-in could not be opened or an operation failed
constexpr int kExitUsage = 2;    // bad arguments or settings: unknown subcommand, option, item or value
constexpr int kExitAborted = 3;  // run: the method aborted

// Runs the tool on its arguments (the program name left out) and returns the
// exit status; answers go to `out`, messages to `err`.
int runTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace cli
