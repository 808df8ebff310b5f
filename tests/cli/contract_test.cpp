// The tool's contract with the people and scripts that use it: help and
// version, the options each subcommand takes, and the shape of its JSON.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "cli/JsonReader.h"
#include "cli/ToolRun.h"
#include "host/cli/Cli.h"
#include "support/ScopedSetting.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

cli::Value json(const ToolRun& run) {
    EXPECT_EQ(run.status, cli::kExitOk) << run.err;
    return clitest::parseJson(run.out);
}

// ---------------------------------------------------------------------------
// Help and version

// The project's version is the plug-in's own.
TEST(CliHelp, VersionNamesTheProjectVersionAndTheCommit) {
    std::ostringstream out, err;
    const ToolRun run{cli::runTool({"--version"}, out, err), out.str(), err.str()};
    EXPECT_EQ(run.status, cli::kExitOk) << run.err;
    const std::string pluginVersion = json(tool({"--json", "info"})).find("versionText")->asString();
    std::string version;
    for (char c : pluginVersion) version += c == '.' ? std::string("\\.") : std::string(1, c);
    EXPECT_THAT(run.out, ::testing::MatchesRegex("dtmhost " + version + "( \\(commit [0-9a-f]+(-modified)?\\))?\n"));
}

// The help names the JSON reference where it is: in the build, in the sources.
TEST(CliHelp, HelpNamesWhereTheJsonReferenceIs) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"}, std::vector<std::string>{"help", "show"}}) {
        EXPECT_THAT(toolAsGiven(args).out, HasSubstr("\nJSON REFERENCE\n  " + std::string(DTM_JSON_REFERENCE) + "\n"));
    }
}

// --version is a whole command line: nothing may follow or precede it.
TEST(CliHelp, VersionTakesNothingElse) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--version", "info"},
                                                 std::vector<std::string>{"info", "--version"},
                                                 std::vector<std::string>{"--version", "--json"},
                                                 std::vector<std::string>{"--version", "--help"},
                                                 std::vector<std::string>{"--version", "", "info"}}) {
        std::ostringstream out, err;
        EXPECT_EQ(cli::runTool(args, out, err), cli::kExitUsage) << args.back();
        EXPECT_EQ(out.str(), "");
        EXPECT_THAT(err.str(), HasSubstr("--version stands alone on its command line, once"));
    }
}

// The tool's own pages follow one rule: --version stands alone, once; help,
// -h and --help take one topic and no option but -h and --help, and a
// refusal names the one the user wrote.
TEST(CliHelp, OwnPagesTakeNoOtherOption) {
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* text;  // accepted: the start of the page; refused: part of the message
    };
    const char* const usage = "usage: dtmhost [OPTION]... SUBCOMMAND [ARG]...\n";
    const char* const helpUsage = "usage: dtmhost help [SUBCOMMAND]\n";
    const char* const showUsage = "usage: dtmhost [OPTION]... show ITEM...\n";
    const char* const alone = "--version stands alone on its command line, once";
    const Case cases[] = {
        {{"--help"}, cli::kExitOk, usage},
        {{"-h"}, cli::kExitOk, usage},
        {{"--help", "-h"}, cli::kExitOk, usage},
        {{"help"}, cli::kExitOk, usage},
        {{"help", "help"}, cli::kExitOk, helpUsage},
        {{"help", "--help"}, cli::kExitOk, helpUsage},
        {{"--help", "help"}, cli::kExitOk, helpUsage},
        {{"help", "show"}, cli::kExitOk, showUsage},
        {{"show", "--help"}, cli::kExitOk, showUsage},
        {{"-h", "show"}, cli::kExitOk, showUsage},
        {{"--version"}, cli::kExitOk, "dtmhost "},
        {{"help", "--json"}, cli::kExitUsage, "--json does not apply to help"},
        {{"info", "--help", "--json"}, cli::kExitUsage, "--json does not apply to --help"},
        {{"--plugin", DTM_PLUGIN_PATH, "--help"}, cli::kExitUsage, "--plugin does not apply to --help"},
        {{"-h", "--plugin", DTM_PLUGIN_PATH, "show"}, cli::kExitUsage, "--plugin does not apply to -h"},
        {{"show", "--trace", "--help"}, cli::kExitUsage, "--trace does not apply to --help"},
        {{"help", "run", "--answer", "1"}, cli::kExitUsage, "--answer does not apply to help"},
        {{"register", "--registry", "/tmp/x", "--help"}, cli::kExitUsage, "--registry does not apply to --help"},
        // One topic, as with help: a second word would be dropped without a word
        // said. -h and --help take the words given with them, help those after it.
        {{"help", "show", "valid"}, cli::kExitUsage, "help takes one SUBCOMMAND at most: 'valid' is one too many\n"},
        {{"-h", "show", "valid"}, cli::kExitUsage, "-h takes one SUBCOMMAND at most: 'valid' is one too many\n"},
        {{"show", "265", "--help"}, cli::kExitUsage, "--help takes one SUBCOMMAND at most: '265' is one too many\n"},
        {{"help", "help", "show"}, cli::kExitUsage, "help takes one SUBCOMMAND at most: 'show' is one too many\n"},
        {{"--help", "help", "show"}, cli::kExitUsage, "--help takes one SUBCOMMAND at most: 'show' is one too many\n"},
        {{"-h", "help", "show"}, cli::kExitUsage, "-h takes one SUBCOMMAND at most: 'show' is one too many\n"},
        {{"help", "--help", "show"}, cli::kExitUsage, "--help takes one SUBCOMMAND at most: 'show' is one too many\n"},
        {{"help", "run", "show", "valid"}, cli::kExitUsage, "help takes one SUBCOMMAND at most: 'show' is one too many\n"},
        // A topic that is no subcommand is named, an empty one as any other:
        // without a word the page is the tool's own, so none is missing.
        {{"help", "bogus"}, cli::kExitUsage, "unknown subcommand 'bogus'\n"},
        {{"help", ""}, cli::kExitUsage, "unknown subcommand ''\n"},
        {{"--help", ""}, cli::kExitUsage, "unknown subcommand ''\n"},
        {{"", "-h"}, cli::kExitUsage, "unknown subcommand ''\n"},
        {{"help", "show", ""}, cli::kExitUsage, "help takes one SUBCOMMAND at most: '' is one too many\n"},
        // Where a subcommand is run, an empty word is one unknown, as it is to help.
        {{""}, cli::kExitUsage, "unknown subcommand ''\n"},
        {{"--version", "--version"}, cli::kExitUsage, alone},
        {{"--version", "--help"}, cli::kExitUsage, alone},
        {{"help", "--version"}, cli::kExitUsage, alone},
        {{"--version", "--"}, cli::kExitUsage, alone},
        {{"--version", "--plugin", DTM_PLUGIN_PATH}, cli::kExitUsage, alone},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& arg : c.args) line += " " + arg;
        SCOPED_TRACE(line);
        const ToolRun run = toolAsGiven(c.args);
        EXPECT_EQ(run.status, c.status) << run.err;
        if (c.status == cli::kExitOk) {
            EXPECT_THAT(run.out, StartsWith(c.text));
            EXPECT_EQ(run.err, "");
        } else {
            EXPECT_EQ(run.out, "");
            EXPECT_THAT(run.err, StartsWith(std::string("dtmhost: ") + c.text));
        }
    }
}

// Each subcommand's own usage: its options only, and an example.
TEST(CliHelp, EachSubcommandHasItsOwnUsage) {
    struct Case {
        const char* subcommand;
        std::vector<const char*> present;
        std::vector<const char*> absent;
    };
    const Case cases[] = {
        {"show", {"usage: dtmhost [OPTION]... show ITEM...\n", "\n  --set NAME=VALUE ", "\n  --trace ", "\nEXAMPLE\n  dtmhost show "},
         {"--answer", "--registry", "--for", "  3  "}},
        {"run", {"\n  --answer VALUE ", "\n  --for VARIABLE ", "\n  --zeros ", "\n  3  the method aborted"}, {"--registry"}},
        {"register", {"\n  --registry DIR ", "\n  --plugin PATH ", "\n  --json "}, {"--set", "--trace", "--zeros"}},
        {"catalogue", {"\n  --json "}, {"--set", "--trace"}},
        {"help", {"usage: dtmhost help [SUBCOMMAND]\n", "\nEXAMPLE\n  dtmhost help run\n"}, {"--set", "--json", "  3  "}},
    };
    for (const Case& c : cases) {
        const ToolRun help = toolAsGiven({"help", c.subcommand});
        EXPECT_EQ(help.status, cli::kExitOk) << c.subcommand;
        EXPECT_EQ(toolAsGiven({c.subcommand, "--help"}).out, help.out) << c.subcommand;
        for (const char* text : c.present) EXPECT_THAT(help.out, HasSubstr(text)) << c.subcommand;
        for (const char* text : c.absent) EXPECT_THAT(help.out, Not(HasSubstr(text))) << c.subcommand;
    }
    EXPECT_EQ(toolAsGiven({"help"}).out, toolAsGiven({"--help"}).out);
    for (const std::vector<std::string>& args : {std::vector<std::string>{"help", "bogus"},
                                                 std::vector<std::string>{"help", "show", "valid"}}) {
        const ToolRun run = toolAsGiven(args);
        EXPECT_EQ(run.status, cli::kExitUsage) << args.back();
        EXPECT_EQ(run.out, "");
    }
}

TEST(CliHelp, HelpEndsWithTheEnvironmentAndEveryExitStatus) {
    const std::string help = toolAsGiven({"--help"}).out;
    const std::size_t environment = help.find("\nENVIRONMENT\n");
    const std::size_t exitStatus = help.find("\nEXIT STATUS\n");
    ASSERT_NE(environment, std::string::npos);
    ASSERT_NE(exitStatus, std::string::npos);
    EXPECT_LT(environment, exitStatus);
    for (const char* name : {"DTM_PLUGIN ", "DTM_REGISTRY_ROOT ", "DTM_SERVICE_ACCESS_CODE "}) {
        EXPECT_THAT(help.substr(environment, exitStatus - environment), HasSubstr("\n  " + std::string(name)));
    }
    EXPECT_THAT(help.substr(exitStatus), HasSubstr("\n  3  run: the method aborted (the outcome says by what)\n"));
    EXPECT_THAT(help, ::testing::EndsWith("ends dtmhost by SIGPIPE, as it ends other tools.\n"));
    EXPECT_THAT(help, HasSubstr("\n  help [SUBCOMMAND] "));
    EXPECT_THAT(help, HasSubstr("\n  --version "));
}

// An option the subcommand does not use is refused, whatever its value.
TEST(CliHelp, OptionsASubcommandDoesNotTakeAreRefused) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{"catalogue", "--set", "phys_measid=16"}, "--set does not apply to catalogue"},
        {{"catalogue", "--trace"}, "--trace does not apply to catalogue"},
        {{"info", "--zeros"}, "--zeros does not apply to info"},
        {{"register", "--trace"}, "--trace does not apply to register"},
        {{"show", "1", "--registry", "/tmp/x"}, "--registry does not apply to show"},
        {{"valid", "1", "--argument", "0"}, "--argument applies to run only"},
        {{"menu", "DTM_online_root_menu", "--for", "phys_tag_desc"}, "--for applies to run only"},
        {{"sets", "1", "--no-abort"}, "--no-abort applies to run only"},
    };
    for (const Case& c : cases) {
        const ToolRun run = tool(c.args);
        EXPECT_EQ(run.status, cli::kExitUsage) << c.message;
        EXPECT_EQ(run.out, "") << c.message;
        EXPECT_THAT(run.err, HasSubstr(c.message));
    }
}

// An empty option and an empty setting are one thing: refused where they
// apply, never taken as unset (an empty store folder would mean the user's own).
TEST(CliHelp, EmptyOptionsAndSettingsAreRefusedAlike) {
    struct Case {
        const char* setting;  // set to "" for the run; null: none
        std::vector<std::string> args;
        int status;
        const char* message;
    };
    const std::string plugin = DTM_PLUGIN_PATH;
    const Case cases[] = {
        {nullptr, {"--plugin", "", "info"}, cli::kExitUsage, "--plugin needs a path, got an empty value"},
        {"DTM_PLUGIN", {"info"}, cli::kExitUsage, "the setting DTM_PLUGIN is empty: give it a value or leave it unset"},
        {"DTM_PLUGIN", {"--plugin", plugin, "info"}, cli::kExitOk, ""},  // the option stands in for it
        {nullptr, {"--plugin", plugin, "--registry", "", "register"}, cli::kExitUsage, "--registry needs a folder"},
        {"DTM_REGISTRY_ROOT", {"--plugin", plugin, "register"}, cli::kExitUsage,
         "the setting DTM_REGISTRY_ROOT is empty: give it a value or leave it unset"},
        {"DTM_REGISTRY_ROOT", {"--plugin", plugin, "info"}, cli::kExitOk, ""},  // read only where it applies
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.setting != nullptr ? c.setting : "") + " " + c.args.front());
        const ScopedSetting empty(c.setting != nullptr ? c.setting : "DTM_UNUSED_SETTING", "");
        std::ostringstream out, err;
        EXPECT_EQ(cli::runTool(c.args, out, err), c.status) << err.str();
        EXPECT_THAT(err.str(), HasSubstr(c.message));
    }
    EXPECT_THAT(toolAsGiven({"--help"}).out, HasSubstr("Set but empty, it is refused there"));
}

// ---------------------------------------------------------------------------
// The JSON's shape

// A list the item holds is written even when it is empty.
TEST(CliJson, NamedParametersAreAlwaysWritten) {
    const cli::Value item = clitest::onlyAnswer(json(tool({"--json", "show", "phys_tag_desc"})));
    const cli::Value* named = item.find("namedParameters");
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->type(), cli::Value::Type::Array);
    EXPECT_TRUE(named->elements().empty());
    EXPECT_THAT(tool({"show", "phys_tag_desc"}).out, Not(HasSubstr("namedParameters")));  // for people, only where there are some
}

TEST(CliJson, ItemAnswersAreAnArrayWhateverTheirNumber) {
    for (const char* subcommand : {"show", "valid", "sets"}) {
        const cli::Value one = json(tool({"--json", subcommand, "phys_tag_desc"}));
        ASSERT_EQ(one.type(), cli::Value::Type::Array) << subcommand;
        EXPECT_EQ(one.elements().size(), 1u) << subcommand;
        EXPECT_EQ(json(tool({"--json", subcommand, "phys_tag_desc", "phys_measid"})).elements().size(), 2u);
    }
}

// Range bounds carry their kind; whole doubles keep their point; unsigned
// numbers stay unsigned, and --set takes them back; a data item's mask is 0
// for a whole variable and null for a constant, which has none.
TEST(CliJson, NumbersSayWhatTheyAre) {
    const cli::Value shown = json(tool({"--json", "show", "phys_dev_bus_addr", "trans1_disp_sound_velo_pipe",
                                        "phys_diagnosis_mask"}));
    const auto range = [&](std::size_t item) { return shown.elements()[item].find("type")->find("ranges")->elements().at(0); };
    EXPECT_EQ(range(0).find("max")->find("kind")->asString(), "int");
    EXPECT_EQ(range(0).find("max")->find("value")->asInt(), 126);
    EXPECT_EQ(range(1).find("max")->find("kind")->asString(), "double");
    EXPECT_EQ(range(1).find("max")->find("value")->type(), cli::Value::Type::Double);

    const std::string text = tool({"--json", "show", "trans1_disp_sound_velo_pipe"}).out;
    EXPECT_THAT(text, HasSubstr("\"scalingFactor\": 1.0,"));
    EXPECT_THAT(text, HasSubstr("\"value\": 9999.0\n"));

    const cli::Value& mask = *shown.elements()[2].find("type");
    EXPECT_EQ(mask.find("maxBitEnumIndex")->asInt(), 2147483648);
    int64_t highest = 0;
    for (const cli::Value& bit : mask.find("bitEnumerators")->elements()) highest = std::max(highest, bit.find("mask")->asInt());
    EXPECT_EQ(highest, 2147483648);
    EXPECT_EQ(tool({"--set", "phys_diagnosis_mask=2147483648", "valid", "phys_diagnosis_mask"}).status, cli::kExitOk);

    const cli::Value commands = json(tool({"--json", "show", "write_phys_pa_set_unit_to_bus", "read_trans1_flow_velocity"}));
    const auto dataItem = [&](std::size_t item, const char* side, std::size_t at) {
        return commands.elements().at(item).find("command")->find("transactions")->elements().at(0).find(side)->elements().at(at);
    };
    const cli::Value constant = dataItem(0, "request", 0);
    EXPECT_EQ(constant.find("kind")->asString(), "constant");
    EXPECT_EQ(constant.find("mask")->type(), cli::Value::Type::Null);
    EXPECT_EQ(constant.find("constant")->asInt(), 1);
    const std::pair<const char*, int64_t> masks[] = {{"trans1_flow_velocity_value", 0},
                                                     {"trans1_flow_velocity_status_quality", 0xFC},
                                                     {"trans1_flow_velocity_status_limit", 0x03}};
    for (std::size_t at = 0; at < std::size(masks); ++at) {
        const cli::Value variable = dataItem(1, "reply", at);
        EXPECT_EQ(variable.find("kind")->asString(), "variable");
        EXPECT_EQ(variable.find("item")->asString(), masks[at].first);
        ASSERT_EQ(variable.find("mask")->type(), cli::Value::Type::Int) << masks[at].first;
        EXPECT_EQ(variable.find("mask")->asInt(), masks[at].second);
    }
}

// A list the object does not hold is null, an empty one [].
TEST(CliJson, AMissingListIsNullAndAnEmptyOneEmpty) {
    const cli::Value shown = json(tool({"--json", "show", "Tab_m_certificates", "trans1_lock_private_code", "phys_tag_desc"}));
    const cli::Value* items = shown.elements()[0].find("menu")->find("items");
    ASSERT_EQ(items->type(), cli::Value::Type::Array);
    EXPECT_TRUE(items->elements().empty());
    EXPECT_EQ(shown.elements()[1].find("actions")->find("postEdit")->elements().at(0).asString(), "enter_private_code");
    EXPECT_EQ(shown.elements()[2].find("actions")->find("postEdit")->type(), cli::Value::Type::Null);
}

// Menu nodes carry their access and the actions they have: what tells the
// two transfer lists apart.
TEST(CliJson, MenuNodesCarryAccessAndActions) {
    const cli::Value upload = json(tool({"--json", "menu", "upload_variables"}));
    const cli::Value download = json(tool({"--json", "menu", "download_variables"}));
    EXPECT_EQ(upload.find("access")->asInt(), 0);
    const auto names = [](const cli::Value* list) {
        std::vector<std::string> out;
        for (const cli::Value& name : list->elements()) out.push_back(name.asString());
        return out;
    };
    const cli::Value& written = *upload.find("actions");
    EXPECT_EQ(names(written.find("preWrite")),
              (std::vector<std::string>{"meth_pre_write_lock", "method_WriteToDevice_PRE_WRITE"}));
    EXPECT_EQ(names(written.find("postWrite")), std::vector<std::string>{"meth_post_write_lock"});
    EXPECT_EQ(written.find("preRead"), nullptr);
    const cli::Value& read = *download.find("actions");
    EXPECT_EQ(names(read.find("preRead")), std::vector<std::string>{"pre_read_download_variables"});
    EXPECT_EQ(names(read.find("postRead")), std::vector<std::string>{"post_read_download_variables"});
    EXPECT_EQ(read.find("preWrite"), nullptr);
    // A menu without actions carries none; the text shows them below the menu.
    EXPECT_EQ(json(tool({"--json", "menu", "Tab_m_certificates"})).find("actions"), nullptr);
    EXPECT_THAT(tool({"menu", "download_variables"}).out,
                HasSubstr(u8" access 0 \"&Upload Menu  |de|&Uploadmenü  |fr|Menu &Upload  |it|Menu Cari&ca  |es|&Menú Cargar\"\n"
                          "  preRead: pre_read_download_variables\n  postRead: post_read_download_variables\n"));
}

}  // namespace
