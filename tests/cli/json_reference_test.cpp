// The JSON reference (docs/dtmhost-json.md) names every key the tool writes:
// each subcommand's JSON, over every item, is read back and each key looked
// up in it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/JsonReader.h"
#include "cli/ToolRun.h"
#include "host/cli/Cli.h"

namespace {

// Every key in the document, with the subcommand that wrote it; the names
// below a registry key's "values" are the store's data, not keys.
void collectKeys(const cli::Value& value, const std::string& subcommand, std::set<std::string>& keys) {
    for (const auto& [key, child] : value.members()) {
        keys.insert(key + " (" + subcommand + ")");
        if (key != "values") collectKeys(child, subcommand, keys);
    }
    for (const cli::Value& element : value.elements()) collectKeys(element, subcommand, keys);
}

std::vector<std::string> allOf(const char* kind, bool withValidity = false) {
    std::istringstream rows(tool({"catalogue"}).out);
    std::vector<std::string> ids;
    for (std::string row; std::getline(rows, row);) {
        const std::string id = row.substr(0, row.find('\t'));
        const std::string itemKind = row.substr(id.size() + 1, row.find('\t', id.size() + 1) - id.size() - 1);
        const bool wanted = withValidity ? itemKind == "variable" || itemKind == "method" || itemKind == "menu"
                                         : kind == nullptr || itemKind == kind;
        if (wanted) ids.push_back(id);
    }
    return ids;
}

TEST(JsonReference, NamesEveryKeyTheToolWrites) {
    std::ifstream file(DTM_JSON_REFERENCE);
    ASSERT_TRUE(file) << DTM_JSON_REFERENCE;
    std::stringstream reference;
    reference << file.rdbuf();

    const std::string store =
        (std::filesystem::temp_directory_path() / ("dtmhost-json-" + std::to_string(::getpid()))).string();
    std::vector<std::vector<std::string>> runs = {
        {"info"},
        {"catalogue"},
        {"--trace", "run", "func11_preset_totalizer", "--cancel"},
        {"--trace", "run", "func11_preset_totalizer", "--answer", "1", "--answer", "2"},
        {"--trace", "run", "meth_trans2_store_sound_velo_pipe", "--answer", "1"},
        {"--registry", store, "register"},
        {"--registry", store, "unregister"},
    };
    std::vector<std::string> show = {"--trace", "show"};
    for (const std::string& id : allOf(nullptr)) show.push_back(id);
    std::vector<std::string> valid = {"--trace", "valid"};
    for (const std::string& id : allOf(nullptr, true)) valid.push_back(id);
    std::vector<std::string> sets = {"--trace", "sets"};
    for (const char* kind : {"command", "variable"}) {
        for (const std::string& id : allOf(kind)) sets.push_back(id);
    }
    runs.insert(runs.end(), {show, valid, sets});
    for (const char* menu : {"DTM_online_root_menu", "DTM_offline_root_menu", "upload_variables", "download_variables"}) {
        runs.push_back({"--trace", "menu", menu});
    }

    std::set<std::string> keys;
    for (std::vector<std::string> args : runs) {
        args.insert(args.begin(), "--json");
        const ToolRun run = tool(args);
        ASSERT_TRUE(run.status == cli::kExitOk || run.status == cli::kExitAborted) << args[1] << " " << args[2] << ": " << run.err;
        const std::string subcommand = *std::find_if(args.begin(), args.end(), [](const std::string& arg) {
            return arg == "info" || arg == "catalogue" || arg == "show" || arg == "valid" || arg == "menu" ||
                   arg == "run" || arg == "sets" || arg == "register" || arg == "unregister";
        });
        collectKeys(clitest::parseJson(run.out), subcommand, keys);
    }
    std::filesystem::remove_all(store);

    std::vector<std::string> missing;
    for (const std::string& entry : keys) {
        const std::string key = entry.substr(0, entry.find(' '));
        if (reference.str().find("`" + key + "`") == std::string::npos) missing.push_back(entry);
    }
    EXPECT_THAT(missing, ::testing::IsEmpty()) << "keys the tool writes that docs/dtmhost-json.md does not name";
    EXPECT_GT(keys.size(), 60u);
}

}  // namespace
