// The dtmhost tool run in-process on the built plug-in, with what it wrote.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "host/cli/Cli.h"

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

// The tool on these arguments alone: its own pages (help, --version) take no --plugin.
inline ToolRun toolAsGiven(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = cli::runTool(args, out, err);
    return {status, out.str(), err.str()};
}

inline ToolRun tool(std::vector<std::string> args) {
    args.insert(args.begin(), {"--plugin", DTM_PLUGIN_PATH});
    return toolAsGiven(args);
}
