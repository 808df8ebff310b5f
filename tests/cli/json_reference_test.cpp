// The JSON reference (docs/dtmhost-json.md) names every key the tool writes:
// each subcommand's JSON, over every item, is read back and each key looked
// up in that subcommand's section of it (or in the conventions above them).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/JsonReader.h"
#include "cli/TempFolder.h"
#include "cli/ToolRun.h"
#include "host/cli/Cli.h"

namespace {

// Every key in the document; the names below a registry key's "values" are
// the store's data, not keys.
void collectKeys(const cli::Value& value, std::set<std::string>& keys) {
    for (const auto& [key, child] : value.members()) {
        keys.insert(key);
        if (key != "values") collectKeys(child, keys);
    }
    for (const cli::Value& element : value.elements()) collectKeys(element, keys);
}

// The reference's text for one subcommand: the conventions, then the section
// whose heading names it ("## register and unregister" serves both).
std::string sectionFor(const std::string& reference, const std::string& subcommand) {
    const std::size_t firstSection = reference.find("\n## ");
    std::string text = reference.substr(0, firstSection);
    for (std::size_t at = firstSection; at != std::string::npos;) {
        const std::size_t next = reference.find("\n## ", at + 1);
        const std::string section = reference.substr(at, next == std::string::npos ? std::string::npos : next - at);
        const std::string heading = section.substr(4, section.find('\n', 1) - 4);
        std::istringstream words(heading);
        for (std::string word; words >> word;) {
            if (word == subcommand) text += section;
        }
        at = next;
    }
    return text;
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

    const TempFolder temp;
    const std::string store = temp.path() + "/store";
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

    std::vector<std::string> missing;
    std::size_t keysSeen = 0;
    for (std::vector<std::string> args : runs) {
        args.insert(args.begin(), "--json");
        const ToolRun run = tool(args);
        const std::string subcommand = *std::find_if(args.begin(), args.end(), [](const std::string& arg) {
            return arg == "info" || arg == "catalogue" || arg == "show" || arg == "valid" || arg == "menu" ||
                   arg == "run" || arg == "sets" || arg == "register" || arg == "unregister";
        });
        ASSERT_TRUE(run.status == cli::kExitOk || run.status == cli::kExitAborted) << subcommand << ": " << run.err;
        std::set<std::string> keys;
        collectKeys(clitest::parseJson(run.out), keys);
        keysSeen += keys.size();
        const std::string section = sectionFor(reference.str(), subcommand);
        for (const std::string& key : keys) {
            if (section.find("`" + key + "`") == std::string::npos) missing.push_back(key + " (" + subcommand + ")");
        }
    }
    EXPECT_THAT(missing, ::testing::IsEmpty()) << "keys the tool writes that docs/dtmhost-json.md does not name";
    EXPECT_GT(keysSeen, 100u);
}

}  // namespace
