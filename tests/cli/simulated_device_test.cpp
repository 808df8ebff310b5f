// The simulated device behind dtmhost: where it starts, a value the host
// lacks, how a method run ends, and traces that show the values behind each
// answer.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "cli/DocumentText.h"
#include "cli/JsonReader.h"
#include "cli/ToolRun.h"
#include "host/cli/Cli.h"
#include "support/ScopedSetting.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// Checks the exit status with EXPECT rather than ASSERT, so a wrong status still reports stderr
// and the output is parsed anyway. Callers that expect an abort pass kExitAborted in place of the
// default.
cli::Value json(const ToolRun& run, int status = cli::kExitOk) {
    EXPECT_EQ(run.status, status) << run.err;
    return clitest::parseJson(run.out);
}

// A null pointer gives an empty list, so a missing "trace" or "warnings" field compares as no
// lines instead of crashing. Each element must be a JSON string.
std::vector<std::string> strings(const cli::Value* array) {
    std::vector<std::string> out;
    if (array == nullptr) return out;
    for (const cli::Value& element : array->elements()) out.push_back(element.asString());
    return out;
}

// The start options go first and the subcommand last, so `{"--zeros"}` yields `--zeros --json show
// Tab_s_trans2`. The count is the number of entries under menu.items of the single answer.
std::size_t menuItemCount(const std::vector<std::string>& options) {
    std::vector<std::string> args = options;
    args.insert(args.end(), {"--json", "show", "Tab_s_trans2"});
    return clitest::onlyAnswer(json(tool(args))).find("menu")->find("items")->elements().size();
}

// ---------------------------------------------------------------------------
// Where the device starts

TEST(CliDevice, StartsAtThePublishedDefaultsAndZerosKeepsTheOldStart) {
    // Channel 2's tab lists its measurement only on the model the default names.
    EXPECT_EQ(menuItemCount({}), 10u);
    // One item fewer than at the defaults: 10 versus 9 is the single measurement entry the default
    // model adds.
    EXPECT_EQ(menuItemCount({"--zeros"}), 9u);

    // Item 23 is valid at the defaults and not valid with --zeros. The next check shows that
    // phys_ident_number alone flips it: setting it to 0 gives the same answer as --zeros.
    EXPECT_EQ(tool({"valid", "Tab_s_KV_Std_View_Online"}).out, "Tab_s_KV_Std_View_Online (23): valid\n");
    EXPECT_EQ(tool({"--zeros", "valid", "Tab_s_KV_Std_View_Online"}).out, "Tab_s_KV_Std_View_Online (23): not valid\n");
    // --set overrides a default.
    EXPECT_EQ(tool({"--set", "phys_ident_number=0", "valid", "Tab_s_KV_Std_View_Online"}).out,
              "Tab_s_KV_Std_View_Online (23): not valid\n");

    // The sensor list follows the default measuring mode and access level.
    const auto sensorTypes = [](std::vector<std::string> args) {
        // Appended after the caller's options, so start options always precede the subcommand.
        args.insert(args.end(), {"--json", "show", "trans1_sensor_type"});
        const cli::Value shown = clitest::onlyAnswer(json(tool(args)));
        std::vector<int64_t> values;
        // The enumerator values are collected in listed order, so the comparison below checks the
        // order as well as the set.
        for (const cli::Value& e : shown.find("type")->find("enumerators")->elements()) {
            values.push_back(e.find("value")->asInt());
        }
        return values;
    };
    // 15 comes first, ahead of 0 to 8, so the order is part of what is checked.
    EXPECT_EQ(sensorTypes({}), (std::vector<int64_t>{15, 0, 1, 2, 3, 4, 5, 6, 7, 8}));
    // With --zeros the mode and level leave no sensor type listed at all.
    EXPECT_TRUE(sensorTypes({"--zeros"}).empty());
}

// The defaults reach the simulated device too, and a trace holds only the
// calls of the request asked for.
TEST(CliDevice, DefaultsAreWhatTheDeviceAnswersAndTheSeedingIsNotTraced) {
    // The access-code method reads the private code from the device: its default, or 0 with --zeros.
    const auto privateCodeRead = [](std::vector<std::string> args) {
        // --trace makes the JSON answer carry the list of host calls the method made.
        args.insert(args.end(), {"--json", "--trace", "run", "enter_access_code_PEA"});
        const std::vector<std::string> trace = strings(json(tool(args)).find("trace"));
        // front() needs a non-empty trace, and the run must open with the method context before
        // any read.
        EXPECT_THAT(trace.front(), StartsWith("createMethodContext("));
        EXPECT_THAT(trace, Contains("sendReadCommand(read_trans1_lock_private_code)"));
        return trace;
    };
    // The read value is the published default, 47, with no --set; --zeros turns the same read into
    // 0.
    EXPECT_THAT(privateCodeRead({}), Contains("getIntValue(trans1_lock_private_code, 47)"));
    EXPECT_THAT(privateCodeRead({"--zeros"}), Contains("getIntValue(trans1_lock_private_code, 0)"));

    // The start does not depend on which items are asked, or in which order.
    const std::string alone = tool({"valid", "trans1_sensor_type"}).out;
    // The three-item run must end with exactly the line the lone run printed. Asking two other
    // items first therefore leaves the device's start unchanged.
    EXPECT_THAT(tool({"valid", "Tab_s_trans2", "DTM_online_root_menu", "trans1_sensor_type"}).out, ::testing::EndsWith(alone));

    // Exactly two calls are traced, so the seeding of defaults before the request leaves no line
    // in the trace.
    const cli::Value valid = clitest::onlyAnswer(json(tool({"--json", "--trace", "valid", "Tab_s_KV_Std_View_Online"})));
    EXPECT_EQ(strings(valid.find("trace")),
              (std::vector<std::string>{"getDefinitionProvider()", "getCurrentValue(0, phys_ident_number) -> 1"}));
}

// --no-value: the host answers no value at all, and every request copes.
TEST(CliDevice, NoValueGivesTheNullAnswer) {
    // phys_ident_number is the value item 23's validity reads. With no value the item answers not
    // valid, and the trace shows the empty answer.
    const cli::Value valid = clitest::onlyAnswer(
        json(tool({"--json", "--trace", "--no-value", "phys_ident_number", "valid", "Tab_s_KV_Std_View_Online"})));
    EXPECT_FALSE(valid.find("valid")->asBool());
    EXPECT_THAT(strings(valid.find("trace")), Contains("getCurrentValue(0, phys_ident_number) -> no value"));

    // The variables most conditions read, all without a value: every item still answers.
    std::vector<std::string> args;
    // Each variable needs its own --no-value flag, so the args grow by two per name.
    for (const char* name : {"phys_measid", "phys_ident_number", "trans1_sensor_measurement", "trans2_sensor_measurement",
                             "trans1_lock_access_status", "phys_sw_rev_io_integer"}) {
        args.insert(args.end(), {"--no-value", name});
    }
    std::vector<std::string> show = args;
    show.push_back("show");
    std::vector<std::string> valids = args;
    valids.push_back("valid");
    // Every id from 1 to 3083 is shown in one run. Only the exit status is checked, so any item
    // that cannot cope with the missing values fails the test.
    for (int32_t id = 1; id <= 3083; ++id) show.push_back(std::to_string(id));
    for (const char* item : {"Tab_s_trans2", "Tab_s_KV_Std_View_Online", "trans1_sensor_type", "DTM_online_root_menu"}) {
        valids.push_back(item);
    }
    // Both runs must end with status 0; their output is not compared.
    EXPECT_EQ(tool(show).status, cli::kExitOk);
    EXPECT_EQ(tool(valids).status, cli::kExitOk);
}

// Every case is a usage error: status kExitUsage, nothing on stdout, and the message somewhere on
// stderr. The message also labels a failing case.
TEST(CliDevice, StartOptionsAreChecked) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // The cases cover a method given where a variable is wanted, an unknown name, one item named
    // by both --set and --no-value, and a start option given to a subcommand it does not apply to.
    // In the third case 257 is named by id while --set names phys_measid.
    const Case cases[] = {
        {{"--no-value", "meth_abort", "show", "1"}, "'meth_abort' is a method; --no-value takes variables"},
        {{"--no-value", "nothing", "show", "1"}, "unknown item 'nothing'"},
        {{"--set", "phys_measid=16", "--no-value", "257", "show", "1"}, "--set and --no-value both name '257'"},
        {{"--zeros", "catalogue"}, "--zeros does not apply to catalogue"},
        {{"--no-value", "phys_measid", "info"}, "--no-value does not apply to info"},
        {{"--set", "phys_measid=16", "catalogue"}, "--set does not apply to catalogue"},
        {{"--for", "phys_tag_desc", "show", "1"}, "--for applies to run only"},
        {{"--for", "meth_abort", "run", "meth_abort"}, "'meth_abort' is a method; --for takes a variable"},
    };
    // A fresh tool run per case, so one case's options never reach another.
    for (const Case& c : cases) {
        const ToolRun run = tool(c.args);
        EXPECT_EQ(run.status, cli::kExitUsage) << c.message;
        EXPECT_EQ(run.out, "") << c.message;
        EXPECT_THAT(run.err, HasSubstr(c.message));
    }
}

// Each expected line begins with a newline and two spaces, so it must sit at the start of a help
// line. The trailing space after option names keeps, for example, "--zeros" from matching a longer
// option.
TEST(CliDevice, HelpNamesTheStartOptionsAndEveryExitStatus) {
    const ToolRun help = toolAsGiven({"--help"});
    for (const char* line : {"\n  --zeros ", "\n  --no-value NAME ", "\n  --for VARIABLE ", "\n  0  success",
                             "\n  1  the plug-in could not be opened", "\n  2  bad arguments or settings",
                             "\n  3  run: the method aborted"}) {
        EXPECT_THAT(help.out, HasSubstr(line));
    }
}

// ---------------------------------------------------------------------------
// How a run ends

TEST(CliRun, TheOutcomeNamesWhatAbortedTheRun) {
    // cause, call and name are left empty for completed runs and read only when the run aborted.
    struct Case {
        const char* what;
        std::vector<std::string> args;
        const char* outcome;                    // "completed" or "aborted"
        std::optional<std::string> cause;       // abortedBy: cause, call and name
        std::optional<std::string> call;
        std::optional<std::string> name;
    };
    // A name of nullopt marks the method's own aborts, where no name is compared.
    const Case cases[] = {
        {"acknowledged", {"--answer", "1", "run", "func11_preset_totalizer"}, "completed", {}, {}, {}},
        {"a cancelled prompt", {"--cancel", "run", "func11_preset_totalizer"}, "aborted", "cancelled prompt",
         "displayPrompt", "preset"},
        {"a cancelled value request", {"--cancel", "run", "method_phys_factory_reset_device_specific"}, "aborted",
         "cancelled prompt", "requestVariableValue", "phys_factory_reset"},
        {"entries refused until none are left", {"--answer", "x", "run", "method_phys_factory_reset_device_specific"},
         "aborted", "cancelled prompt", "requestVariableValue", "phys_factory_reset"},
        {"a failed write", {"--fail", "sendWriteCommand=write_func11_TOT_set_tot", "run", "func11_preset_totalizer"},
         "aborted", "failed call", "sendWriteCommand", "write_func11_TOT_set_tot"},
        {"a failed prompt", {"--fail", "displayPrompt", "run", "func11_preset_totalizer"}, "aborted", "failed call",
         "displayPrompt", "preset"},
        {"a failed write with noAbort", {"--fail", "sendWriteCommand", "--no-abort", "run", "func11_preset_totalizer"},
         "completed", {}, {}, {}},
        {"the method's own abort with a text",
         {"--set", "phys_ident_number_LOCAL=1", "--set", "phys_ident_number_DIAGNOSTIC=0", "run",
          "method_WriteToDevice_PRE_WRITE"},
         "aborted", "method", "abortWithText", std::nullopt},
        {"the method's own end and abortProcess", {"--answer", "1", "run", "meth_trans2_store_sound_velo_pipe"},
         "aborted", "method", "abortProcess", std::nullopt},
    };
    // SCOPED_TRACE labels any failure with the case's description.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> args = c.args;
        // --json goes in front of the case's options, which the tool accepts in any order before
        // the subcommand.
        args.insert(args.begin(), "--json");
        const bool aborted = std::string(c.outcome) == "aborted";
        // The expected exit status follows from the outcome: kExitAborted for "aborted", kExitOk
        // otherwise.
        const cli::Value answer = json(tool(args), aborted ? cli::kExitAborted : cli::kExitOk);
        EXPECT_EQ(answer.find("outcome")->asString(), c.outcome);
        // abortedBy is dereferenced unconditionally, so it must be present even in a completed
        // run, as null.
        const cli::Value& by = *answer.find("abortedBy");
        // abortedBy is null exactly when the run did not abort: for "completed", Null == true
        // holds.
        ASSERT_EQ(by.type() == cli::Value::Type::Null, !aborted);
        // result is an integer whether the run completed or aborted.
        EXPECT_EQ(answer.find("result")->type(), cli::Value::Type::Int);
        if (!aborted) continue;
        EXPECT_EQ(by.find("cause")->asString(), *c.cause);
        EXPECT_EQ(by.find("call")->asString(), *c.call);
        // The name is compared only when the case gives one.
        if (c.name) {
            EXPECT_EQ(by.find("name")->asString(), *c.name);
        }
    }

    // A run that goes on past a failure says which calls failed.
    const cli::Value noAbort =
        json(tool({"--json", "--fail", "sendWriteCommand", "--no-abort", "--answer", "1", "run", "func11_preset_totalizer"}));
    // The list has one entry per failed call, so the two identical entries mean the same write was
    // attempted twice. With --no-abort each failure let the method go on.
    EXPECT_EQ(strings(noAbort.find("failedCalls")),
              (std::vector<std::string>{"sendWriteCommand(write_func11_TOT_set_tot, failed)",
                                        "sendWriteCommand(write_func11_TOT_set_tot, failed)"}));
    // Without failures the field is still present but empty; elements() would not work on a
    // missing one.
    EXPECT_TRUE(json(tool({"--json", "--answer", "1", "run", "func11_preset_totalizer"})).find("failedCalls")->elements().empty());

    // The text names it too, beside the result; the exit status reaches the shell.
    const ToolRun cancelled = tool({"--cancel", "run", "func11_preset_totalizer"});
    // The shell sees kExitAborted even in text mode.
    EXPECT_EQ(cancelled.status, cli::kExitAborted);
    // The prompt text is printed first, then the outcome line, the failed calls with their reason,
    // and the result.
    EXPECT_EQ(cancelled.out,
              "preset\noutcome: aborted by a cancelled prompt: displayPrompt(preset)\n"
              "failed calls: displayPrompt(preset, cancelled)\nresult: 0\n");
    // Without --no-abort the first failed write ends the run, and the outcome names that write.
    EXPECT_THAT(tool({"--fail", "sendWriteCommand", "--answer", "1", "run", "func11_reset_totalizer"}).out,
                HasSubstr("\noutcome: aborted by a failed call: sendWriteCommand(write_func11_TOT_set_tot)\n"));
    // With nothing failed, no "failed calls" line appears between outcome and result.
    EXPECT_THAT(tool({"--answer", "1", "run", "func11_reset_totalizer"}).out, HasSubstr("\noutcome: completed\nresult: 0\n"));
    // Failed calls share one line, separated by single spaces.
    EXPECT_THAT(tool({"--fail", "sendWriteCommand", "--no-abort", "--answer", "1", "run", "func11_reset_totalizer"}).out,
                HasSubstr("\noutcome: completed\nfailed calls: sendWriteCommand(write_func11_TOT_set_tot, failed) "
                          "sendWriteCommand(write_func11_TOT_set_tot, failed)\nresult: 0\n"));
    // A text with line breaks stays on the outcome's line.
    EXPECT_THAT(tool({"--cancel", "run", "meth_abort"}).out,
                HasSubstr("\noutcome: aborted by a cancelled prompt: displayPrompt(Process was aborted,\\nsettings are "));
}

// A scripted answer no prompt took and a failure no call matched are faults
// that never happened: the user is told.
TEST(CliRun, UnusedAnswersAndUnmatchedFailuresAreWarned) {
    // The method takes the first answer only. The second answer, the cancel and both --fail
    // options match nothing the method does.
    const ToolRun run = tool({"--json", "--answer", "1", "--answer", "2", "--cancel", "--fail",
                              "sendWriteCommand=write_phys_tag_desc", "--fail", "sendReadCommand", "run",
                              "func11_preset_totalizer"});
    // One warning per unused option, in the order the options were given.
    const std::vector<std::string> expected = {
        "--answer '2' was not used: no prompt or request took it",
        "--cancel was not used: no prompt or request took it",
        "--fail 'sendWriteCommand=write_phys_tag_desc' matched no call",
        "--fail 'sendReadCommand' matched no call",
    };
    // The warnings appear in the JSON answer.
    EXPECT_EQ(strings(json(run).find("warnings")), expected);
    // The same warnings also go to stderr, each on its own line with the "dtmhost: warning: "
    // prefix.
    for (const std::string& warning : expected) EXPECT_THAT(run.err, HasSubstr("dtmhost: warning: " + warning + "\n"));

    // Every scripted option is consumed here: the answer is taken and the failure matches a write.
    // So there are no warnings, and stderr stays empty.
    const ToolRun clean = tool({"--json", "--answer", "1", "--fail", "sendWriteCommand=write_func11_TOT_set_tot",
                                "--no-abort", "run", "func11_preset_totalizer"});
    EXPECT_TRUE(json(clean).find("warnings")->elements().empty());
    EXPECT_EQ(clean.err, "");
}

// --for: the own-value calls act on the variable whose action runs the method.
TEST(CliRun, ForRunsTheMethodAsTheVariablesAction) {
    // The shared options go in front, and run enter_private_code goes last, with the case's
    // options in between.
    const auto trace = [](std::vector<std::string> args) {
        args.insert(args.begin(), {"--json", "--trace", "--set", "local_lock_private_code=1234"});
        args.insert(args.end(), {"run", "enter_private_code"});
        return strings(json(tool(args)).find("trace"));
    };
    // With --for the own-value call names the variable, and its write command carries the stored
    // 1234.
    const std::vector<std::string> asAction = trace({"--for", "trans1_lock_private_code"});
    EXPECT_THAT(asAction, Contains("putOwnIntValue(trans1_lock_private_code, 1234)"));
    EXPECT_THAT(asAction, Contains("sendWriteCommand(write_trans1_lock_private_code) -> trans1_lock_private_code=1234"));

    // From a menu the own-value call names no variable, and no write carries the value.
    const std::vector<std::string> fromMenu = trace({});
    EXPECT_THAT(fromMenu, Contains("putOwnIntValue(1234)"));
    EXPECT_THAT(fromMenu, Not(Contains("sendWriteCommand(write_trans1_lock_private_code) -> trans1_lock_private_code=1234")));
}

// --set takes the infinities and NaN of a float, and the method reads them.
TEST(CliRun, FloatSpecialsReachTheMethod) {
    // Each spelling given to --set must come back in the same spelling in the traced write to
    // trans1_zero_point.
    for (const char* value : {"inf", "-inf", "nan"}) {
        const cli::Value run = json(tool({"--json", "--trace", "--set", std::string("trans1_sensor_zero_point=") + value,
                                          "run", "method_float_sync_trans1_zero_point_trans1_sensor_zero_point"}));
        EXPECT_THAT(strings(run.find("trace")), Contains("putFloatValue(trans1_zero_point, " + std::string(value) + ")"));
    }
}

// The service access code is a setting of four decimal digits; anything else
// is refused before the method runs, without echoing the secret.
class ServiceCode : public ScopedSetting {
public:
    // Only the value varies between cases; nullptr is used further down for the case with the
    // setting absent.
    explicit ServiceCode(const char* value) : ScopedSetting("DTM_SERVICE_ACCESS_CODE", value) {}
};

TEST(CliRun, TheServiceAccessCodeSettingIsFourDigits) {
    // Each value fails the four-digit rule in a different way: five digits, three digits, a
    // letter, empty, a leading space, a sign, an exponent.
    for (const char* setting : {"12345", "123", "12a4", "", " 123", "-123", "1e03"}) {
        const ServiceCode code(setting);
        const ToolRun run = tool({"run", "meth_abort"});
        EXPECT_EQ(run.status, cli::kExitUsage) << setting;
        EXPECT_EQ(run.out, "") << setting;
        EXPECT_THAT(run.err, HasSubstr("the setting DTM_SERVICE_ACCESS_CODE must be four decimal digits")) << setting;
        // The empty string is a substring of any text, so the no-echo check is skipped for it.
        if (*setting != '\0') {
            EXPECT_THAT(run.err, Not(HasSubstr(setting)));
        }
    }
    // Leading zeros are accepted: "0042" counts as four decimal digits.
    for (const char* setting : {"4321", "0042"}) {
        const ServiceCode code(setting);
        // The local code is set equal to the setting, so the method finds them matching, and the
        // trace must show access status 2 written.
        const std::vector<std::string> trace =
            strings(json(tool({"--json", "--trace", "--set", std::string("local_access_code=") + setting, "--set",
                               "trans1_lock_private_code=1", "run", "enter_access_code_PEA"}))
                        .find("trace"));
        EXPECT_THAT(trace, Contains("putIntValue(trans1_lock_access_status, 2)")) << setting;
    }
    // With the setting absent, run is not refused.
    const ServiceCode unset(nullptr);
    EXPECT_EQ(tool({"run", "meth_abort"}).status, cli::kExitOk);
}

// The README names the settings that run refuses: each is refused, set to
// what it may not be, without showing it; a DTM_ setting the tool does not
// read plays no part.
TEST(CliRun, RefusesTheSettingsTheReadmeNamesAndNoOther) {
    // The README is joined into one line, so the sentence is found even when it wraps.
    const std::string readme = clitest::oneLine(clitest::readDocument(DTM_README));
    const std::size_t start = readme.find("`dtmhost run` refuses ");
    ASSERT_NE(start, std::string::npos) << "README.md no longer says which settings dtmhost run refuses";
    // The claim runs up to the first '.' or ';' after its start. For example, "`dtmhost run`
    // refuses DTM_A and DTM_B; other..." stops before the semicolon.
    const std::string claim = readme.substr(start, readme.find_first_of(".;", start) - start);
    std::vector<std::string> refused;
    // A name extends while characters are uppercase letters or underscores, so "DTM_X," stops at
    // the comma. If the name ends the claim, npos makes substr take the rest.
    for (std::size_t at = claim.find("DTM_"); at != std::string::npos; at = claim.find("DTM_", at + 1)) {
        refused.push_back(claim.substr(at, claim.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ_", at) - at));
    }
    // An empty list means the README's wording no longer names any setting, which would make the
    // loop below vacuous.
    EXPECT_THAT(refused, Not(::testing::IsEmpty())) << "README.md: " << claim;
    for (const std::string& name : refused) {
        // "#secret#" is not a value any refused setting accepts here, and it must not appear in
        // the error text.
        const ScopedSetting setting(name.c_str(), "#secret#");
        const ToolRun run = tool({"run", "meth_abort"});
        EXPECT_EQ(run.status, cli::kExitUsage) << name;
        EXPECT_THAT(run.err, HasSubstr("the setting " + name)) << name;
        EXPECT_THAT(run.err, Not(HasSubstr("#secret#"))) << name;
    }
    // A DTM_ name that no code reads leaves run succeeding.
    const ScopedSetting unknown("DTM_NO_SUCH_SETTING", "1");
    const ToolRun run = tool({"run", "meth_abort"});
    EXPECT_EQ(run.status, cli::kExitOk) << run.err;
}

// ---------------------------------------------------------------------------
// Traces

// Every call that hands something back shows what it handed back.
TEST(CliTrace, EveryCallThatAnswersShowsItsAnswer) {
    // Every item is shown with trans1_sensor_measurement lacking a value, so the empty-answer form
    // is traced too.
    std::vector<std::string> show{"--json", "--trace", "--no-value", "trans1_sensor_measurement", "show"};
    for (int32_t id = 1; id <= 3083; ++id) show.push_back(std::to_string(id));
    std::size_t lines = 0;
    const cli::Value items = json(tool(show));
    for (const cli::Value& item : items.elements()) {
        for (const std::string& line : strings(item.find("trace"))) {
            ++lines;
            // rfind with position 0 is a starts-with test. Only getDefinitionProvider lines are
            // exempt from showing an answer.
            const bool answers = line.rfind("getDefinitionProvider(", 0) != 0;
            // Answering calls must contain ") -> ", and getDefinitionProvider lines must not.
            EXPECT_EQ(line.find(") -> ") != std::string::npos, answers) << line;
        }
    }
    // The count guards against a run whose traces were all empty, which would pass the loop
    // trivially.
    EXPECT_GT(lines, 1000u);

    const std::vector<std::string> shown =
        strings(clitest::onlyAnswer(json(tool({"--json", "--trace", "show", "Tab_s_trans2"}))).find("trace"));
    EXPECT_THAT(shown, Contains("getCollection(0, stdView) -> stdView"));
    EXPECT_THAT(shown, Contains("getCurrentValue(0, phys_measid) -> 32"));
    EXPECT_THAT(shown, Contains("getCollectionMemberItem(0, stdView, trans2_flow_direction) -> trans2_flow_direction"));
    // A 4-byte float in its shortest form.
    EXPECT_THAT(strings(clitest::onlyAnswer(json(tool({"--json", "--trace", "--set",
                                                        "func1_AI_out_upper_range_value=0.1", "show", "func1_AI_alarm_hys"})))
                            .find("trace")),
                Contains("getCurrentValue(0, func1_AI_out_upper_range_value) -> 0.1"));

    const cli::Value sets = json(tool({"--json", "--trace", "sets", "read_phys_tag_desc", "phys_tag_desc"}));
    // Answers follow the order of the items asked: element 0 is the command's request and reply
    // sets, element 1 the variable's dependency set.
    EXPECT_EQ(strings(sets.elements()[0].find("trace")),
              (std::vector<std::string>{"setRequestSet(969, read_phys_tag_desc: ) -> 0",
                                        "setReplySet(969, read_phys_tag_desc: phys_tag_desc) -> 0"}));
    EXPECT_EQ(strings(sets.elements()[1].find("trace")),
              std::vector<std::string>{"setDependencySet(939, phys_tag_desc: ) -> 0"});
}

// Each menu entry carries the calls of its own requests: those of its
// validity and, for a menu, of its attributes.
TEST(CliTrace, EachMenuEntryCarriesItsOwnCalls) {
    // valid and show answer with an array of one answer, while other subcommands give a single
    // object; both forms are reduced to the trace.
    const auto traceOf = [](const char* subcommand, const std::string& item) {
        const cli::Value answer = json(tool({"--json", "--trace", subcommand, item}));
        return strings((answer.type() == cli::Value::Type::Array ? clitest::onlyAnswer(answer) : answer).find("trace"));
    };
    const cli::Value tree = json(tool({"--json", "--trace", "menu", "Tab_s_trans2"}));
    std::vector<std::string> rootCalls = traceOf("valid", "Tab_s_trans2");
    for (const std::string& line : traceOf("show", "Tab_s_trans2")) rootCalls.push_back(line);
    // The menu's own trace must be its validity calls followed by its attribute calls, as the two
    // separate runs give them.
    EXPECT_EQ(strings(tree.find("trace")), rootCalls);
    // Set once any entry has a non-empty trace, so equal empty traces cannot pass alone.
    bool childReadsAValue = false;
    for (const cli::Value& entry : tree.find("items")->elements()) {
        const std::string name = entry.find("name")->asString();
        // The trace field must be present even when it is empty.
        ASSERT_NE(entry.find("trace"), nullptr) << name;
        // Each entry's trace equals what a separate valid run of that entry traces.
        EXPECT_EQ(strings(entry.find("trace")), traceOf("valid", name)) << name;
        childReadsAValue = childReadsAValue || !entry.find("trace")->elements().empty();
    }
    EXPECT_TRUE(childReadsAValue);
    // Without --trace no entry gets a trace field at all.
    EXPECT_EQ(json(tool({"--json", "menu", "Tab_s_trans2"})).find("trace"), nullptr);

    const ToolRun text = tool({"--trace", "menu", "Tab_s_trans2"});
    EXPECT_THAT(text.out, StartsWith("Tab_s_trans2 (2893, menu) valid"));
    EXPECT_THAT(text.out, HasSubstr("\n  trace:\n    getDefinitionProvider()\n    getCollection(0, stdView) -> stdView\n"));
    // In text form an empty trace prints as "(none)", indented under its entry.
    EXPECT_THAT(text.out, HasSubstr("\n  trans2_sensor_correction_factor (717, variable) valid qualifier 1\n    trace: (none)\n"));
}

}  // namespace
