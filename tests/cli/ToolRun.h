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

inline ToolRun tool(std::vector<std::string> args) {
    args.insert(args.begin(), {"--plugin", DTM_PLUGIN_PATH});
    std::ostringstream out, err;
    const int status = cli::runTool(args, out, err);
    return {status, out.str(), err.str()};
}
