// The dtmhost tool, run in-process on the built plug-in (and once as its own
// program): argument errors and one example of each subcommand.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/ItemIds.h"
#include "cli/JsonReader.h"
#include "cli/TempFolder.h"
#include "cli/ToolRun.h"
#include "host/cli/Cli.h"
#include "platform/Registry.h"
#include "support/ScopedSetting.h"

namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Records a failure unless the run ended with kExitOk, printing its error stream, but parses the
// answer stream anyway; parseJson throws on empty or malformed output, which fails the calling
// test.
cli::Value json(const ToolRun& run) {
    EXPECT_EQ(run.status, cli::kExitOk) << run.err;
    return clitest::parseJson(run.out);
}

// Splits on line breaks with getline, so a final newline adds no empty last element; the
// catalogue's row count relies on that.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Reads each element as a string; the trace, dialogue, failed-call and set arrays are compared
// this way.
std::vector<std::string> strings(const cli::Value& array) {
    std::vector<std::string> out;
    for (const cli::Value& element : array.elements()) out.push_back(element.asString());
    return out;
}

// ---------------------------------------------------------------------------
// Argument errors: exit status 2, nothing on the answer stream, a clear message.

TEST(CliArguments, ErrorsAreReportedWithUsageStatus) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // tool() puts the plug-in option first, then these arguments; each message need only occur
    // somewhere in the error stream. The catalogue has IDs 1 to 3083, so 0 and 3084 are the
    // nearest IDs that name nothing.
    const Case cases[] = {
        {{}, "no subcommand given"},
        {{"bogus"}, "unknown subcommand 'bogus'"},
        {{"--frob", "info"}, "unknown option '--frob'"},
        {{"info", "-x"}, "unknown option '-x'"},
        {{"--json=yes", "info"}, "option --json takes no value"},
        {{"info", "--answer"}, "option --answer needs a value"},
        {{"show"}, "show needs ITEM..."},
        {{"menu", "DTM_online_root_menu", "DTM_offline_root_menu"}, "menu takes one ITEM"},
        {{"info", "extra"}, "info takes no arguments"},
        {{"show", "no_such_item"}, "unknown item 'no_such_item'"},
        {{"show", "0"}, "unknown item '0'"},
        {{"show", "3084"}, "unknown item '3084'"},
        {{"show", "phys_tag_desc", "12abc"}, "unknown item '12abc'"},
        // A signed number is an operand, never an option: no option starts with a digit.
        // Where no option takes it as its value: first after the subcommand, after
        // other operands, after an option's own signed value.
        {{"show", "-1"}, "unknown item '-1'"},
        {{"show", "phys_tag_desc", "-0x109"}, "unknown item '-0x109'"},
        {{"show", "phys_tag_desc", "--trace", "-1"}, "unknown item '-1'"},
        {{"run", "-1"}, "unknown item '-1'"},
        {{"--argument", "-1", "run", "-2"}, "unknown item '-2'"},
        {{"--answer", "-1", "run", "method_phys_factory_reset_device_specific", "-2"}, "run takes one METHOD"},
        {{"-5"}, "unknown subcommand '-5'"},
        {{"show", "-x1"}, "unknown option '-x1'"},
        // A named parameter passes the value of the variable its N names: N names a variable.
        {{"run", "method_integer_sync", "--param", "tag=3084"}, "unknown item '3084'"},
        {{"run", "method_integer_sync", "--param", "tag=0"}, "unknown item '0'"},
        {{"run", "method_integer_sync", "--param", "tag=-939"}, "unknown item '-939'"},
        {{"run", "method_integer_sync", "--param", "tag=0x2"}, "'0x2' is a command; a named --param takes a variable's ID"},
        {{"run", "method_integer_sync", "--param", "=5", "--param", "tag=22"},
         "'22' is a menu; a named --param takes a variable's ID"},
        {{"valid", "read_phys_tag_desc"}, "'read_phys_tag_desc' is a command; only variables, methods and menus"},
        {{"run", "phys_tag_desc"}, "'phys_tag_desc' is a variable; run takes a method"},
        {{"menu", "meth_abort"}, "'meth_abort' is a method; menu takes a menu"},
        {{"sets", "DTM_online_root_menu"}, "'DTM_online_root_menu' is a menu"},
        {{"--set", "phys_ident_number", "show", "phys_tag_desc"}, "--set expects NAME=VALUE, got 'phys_ident_number'"},
        {{"--set", "=1", "show", "phys_tag_desc"}, "--set expects NAME=VALUE"},
        {{"--set", "no_such_variable=1", "show", "phys_tag_desc"}, "unknown item 'no_such_variable'"},
        {{"--set", "meth_abort=1", "show", "phys_tag_desc"}, "'meth_abort' is a method; --set takes variables"},
        {{"--set", "phys_ident_number=1", "info"}, "--set does not apply to info"},
        // An answer is read as UTF-8 and must be text of the device's code page.
        {{"--answer", "ab\xE9", "run", "meth_abort"}, "bad answer 'ab\\xE9': not UTF-8 text"},
        {{"--answer", u8"中", "run", "meth_abort"}, u8"bad answer '中': the character U+4E2D is not in Windows-1252"},
    };
    // Every case must end with the usage status, write nothing on the answer stream and start its
    // error with the tool's name.
    for (const Case& c : cases) {
        const ToolRun run = tool(c.args);
        // The expected message follows each failed check, naming the case.
        EXPECT_EQ(run.status, cli::kExitUsage) << c.message;
        EXPECT_EQ(run.out, "") << c.message;
        EXPECT_THAT(run.err, StartsWith("dtmhost: ")) << c.message;
        EXPECT_THAT(run.err, HasSubstr(c.message));
    }
}

// Each value is read as the variable's build-time type says.
TEST(CliArguments, SetValuesFollowTheBuildTimeType) {
    struct Case {
        const char* assignment;
        bool accepted;
    };
    // The 1-byte enumerated variable takes 255 but not 256, the 2-byte signed one refuses the
    // 32-bit limits, the float takes nan and -inf but not the word infinity, and text takes
    // whatever its code page has.
    const Case cases[] = {
        // enumerated
        {"phys_ident_number=1", true},
        {"phys_ident_number=0x10", true},
        {"phys_ident_number=255", true},  // 1 byte
        {"phys_ident_number=256", false},
        {"phys_ident_number=4294967296", false},
        {"phys_ident_number=-1", false},
        {"phys_ident_number=1.5", false},
        {"phys_ident_number=", false},
        {"phys_ident_number=one", false},
        // signed integer
        {"__NQZ__phys_device_man_id=-32768", true},  // 2 bytes
        {"__NQZ__phys_device_man_id=-2147483648", false},
        {"__NQZ__phys_device_man_id=2147483648", false},
        // float
        {"trans1_sensor_zero_point=-1.25e3", true},
        {"trans1_sensor_zero_point=7", true},
        {"trans1_sensor_zero_point=1,5", false},
        {"trans1_sensor_zero_point=nan", true},  // a 4-byte float holds NaN and the infinities
        {"trans1_sensor_zero_point=-inf", true},
        {"trans1_sensor_zero_point=infinity", false},
        {"trans1_sensor_zero_point=1e999", false},
        // text: anything the device's code page can carry
        {u8"phys_tag_desc=Größe 5 €", true},
        {"phys_tag_desc=", true},
        {u8"phys_tag_desc=中", false},
    };
    // The assignment comes before a valid subcommand on a text item, so the exit status depends
    // only on whether the value is read; a refusal must be reported as a bad value.
    for (const Case& c : cases) {
        const ToolRun run = tool({"--set", c.assignment, "valid", "phys_tag_desc"});
        if (c.accepted) {
            EXPECT_EQ(run.status, cli::kExitOk) << c.assignment << ": " << run.err;
        } else {
            EXPECT_EQ(run.status, cli::kExitUsage) << c.assignment;
            EXPECT_THAT(run.err, HasSubstr("bad value")) << c.assignment;
        }
    }
}

// --set takes anything the variable's type and size can hold, also outside
// its ranges and enumerations; the refusal names the variable and its type.
TEST(CliArguments, SetTakesWhatTheTypeAndSizeCanHold) {
    struct Case {
        const char* assignment;
        const char* refusal;  // null: accepted
    };
    // Float limits by example: 3.4028235e+38, the largest 4-byte float, is taken and 3.5e+38 is
    // not; 1e-40 and 1.4e-45 survive as denormals, while 1e-50 would round to zero and is refused.
    // The signed 2-byte variable takes 32767 but not 40000, and -0x8001, which is -32769, is one
    // below its range.
    const Case cases[] = {
        {"trans1_sensor_zero_point=3.4028235e+38", nullptr},
        {"trans1_sensor_zero_point=3.5e+38", "'3.5e+38' for trans1_sensor_zero_point (4-byte float): not a value it can hold"},
        {"trans1_sensor_zero_point=-3.5e+38", "(4-byte float)"},
        {"trans1_sensor_zero_point=1e-40", nullptr},  // a denormal
        {"trans1_sensor_zero_point=1.4e-45", nullptr},
        {"trans1_sensor_zero_point=1e-50", "(4-byte float)"},  // nothing of it would be left
        {"phys_hmi_lcd_contrast=5", nullptr},                  // below its range 10..100
        {"phys_hmi_lcd_contrast=1000", nullptr},
        {"phys_ident_number=7", nullptr},  // not one of its enumerators
        {"phys_ident_number=256", "for phys_ident_number (enumerated 1-byte value): not a value it can hold"},
        {"phys_ident_number=one", "(enumerated 1-byte value): not an integer"},
        {"phys_software_rev_001=255", nullptr},
        {"phys_software_rev_001=256", "for phys_software_rev_001 (unsigned 1-byte integer)"},
        {"phys_software_rev_001=-1", "(unsigned 1-byte integer)"},
        {"phys_factory_reset=32767", nullptr},
        {"phys_factory_reset=40000", "for phys_factory_reset (signed 2-byte integer): not a value it can hold"},
        {"phys_factory_reset=99999999999", "(signed 2-byte integer): not a value it can hold"},
        {"phys_factory_reset=99999999999999999999999", "(signed 2-byte integer): not a value it can hold"},  // past 64 bits
        {"phys_factory_reset=-0x8001", "(signed 2-byte integer): not a value it can hold"},
        // A mistyped number is told apart from one out of reach.
        {"phys_factory_reset=abc", "(signed 2-byte integer): not an integer"},
        {"phys_factory_reset=1.5.2", "(signed 2-byte integer): not an integer"},
        {"phys_factory_reset=1.5", "(signed 2-byte integer): not an integer"},
        {"phys_factory_reset=0x", "(signed 2-byte integer): not an integer"},
        {"phys_factory_reset=", "(signed 2-byte integer): not an integer"},
        {"trans1_sensor_zero_point=1.5.2", "(4-byte float): not a decimal number"},
        {"trans1_sensor_zero_point=abc", "(4-byte float): not a decimal number"},
        {"trans1_sensor_zero_point=0x10", "(4-byte float): not a decimal number"},  // an integer, not a float's text
        {"trans1_sensor_zero_point=1e999", "(4-byte float): not a value it can hold"},
        {"phys_tag_desc=12345678901234567890123456789012", nullptr},
        {"phys_tag_desc=123456789012345678901234567890123", "(text of at most 32 characters): not a value it can hold"},
        // A text is read as UTF-8 and must be one of the device's code page.
        {"phys_tag_desc=ab\xE9", "(text of at most 32 characters): not UTF-8 text"},
        {u8"phys_tag_desc=中", "(text of at most 32 characters): the character U+4E2D is not in Windows-1252"},
    };
    // A null refusal means the assignment must be taken; otherwise the error must hold both "bad
    // value" and the expected refusal text.
    for (const Case& c : cases) {
        const ToolRun run = tool({"--set", c.assignment, "valid", "phys_tag_desc"});
        if (c.refusal == nullptr) {
            EXPECT_EQ(run.status, cli::kExitOk) << c.assignment << ": " << run.err;
        } else {
            EXPECT_EQ(run.status, cli::kExitUsage) << c.assignment;
            EXPECT_THAT(run.err, HasSubstr("bad value")) << c.assignment;
            EXPECT_THAT(run.err, HasSubstr(c.refusal)) << c.assignment;
        }
    }
}

// Every integer on the command line is read by one rule, item IDs included:
// decimal or 0x hexadecimal, with an optional sign, leading zeros decimal.
TEST(CliArguments, EveryIntegerOnTheCommandLineIsReadOneWay) {
    struct Case {
        const char* number;
        bool taken;
    };
    // Each accepted form is 265: "0x109" is 256 + 9, and "0265" stays decimal rather than octal.
    // 265 both names an item and fits the signed 2-byte phys_factory_reset, so one string checks
    // both readings.
    const Case cases[] = {
        {"265", true},   {"+265", true}, {"0265", true}, {"0x109", true}, {"0X109", true},
        {"265 ", false}, {" 265", false}, {"0x", false},  {"26x", false},  {"+-265", false},
        {"2.65e2", false}, {"--265", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        // The "--" ends the options, so even "--265" is taken as an operand and refused as an
        // item.
        const ToolRun shown = tool({"--json", "show", "--", c.number});
        const ToolRun set = tool({"--set", std::string("phys_factory_reset=") + c.number, "valid", "phys_tag_desc"});
        if (c.taken) {
            // show in JSON answers with an array; its only element must carry ID 265 however the
            // number was written.
            EXPECT_EQ(json(shown).elements().at(0).find("id")->asInt(), 265);
            EXPECT_EQ(set.status, cli::kExitOk) << set.err;
        } else {
            // A form refused as a number must be refused in both places: as an item in show,
            // quoted back in full, and as a bad value in --set.
            EXPECT_EQ(shown.status, cli::kExitUsage);
            EXPECT_THAT(shown.err, HasSubstr("unknown item '" + std::string(c.number) + "'"));
            EXPECT_EQ(set.status, cli::kExitUsage);
            EXPECT_THAT(set.err, HasSubstr("bad value"));
        }
    }
    // IDs that name nothing, whatever their form.
    for (const char* number : {"0", "-1", "0x7FFFFFFF", "99999999999"}) {
        EXPECT_THAT(tool({"show", "--", number}).err, HasSubstr("unknown item '" + std::string(number) + "'")) << number;
    }
    // The run argument and a named parameter are read by the same rule.
    const ToolRun run = tool({"run", "method_integer_sync", "--argument", "+0x7", "--param", "=-0x5", "--trace"});
    EXPECT_THAT(run.out, HasSubstr("begin(0, method_integer_sync, 7)"));
    // A trailing letter makes the run argument a usage error.
    EXPECT_EQ(tool({"run", "method_integer_sync", "--argument", "7x"}).status, cli::kExitUsage);
    // The rule is stated where a user looks for it.
    EXPECT_THAT(toolAsGiven({"--help"}).out, HasSubstr("NUMBERS\n  An integer (an item ID, a --set, --answer, --argument or --param value)"));
}

TEST(CliArguments, RunOptionsAreChecked) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // The last case gives --argument at its default 0, so the check is on the option being given,
    // not on its value.
    const Case cases[] = {
        {{"--fail", "putIntValue", "run", "meth_abort"}, "--fail takes one of the calls that can fail"},
        {{"--fail", "", "run", "meth_abort"}, "--fail takes one of the calls that can fail"},
        {{"--param", "5", "run", "meth_abort"}, "--param expects [NAME]=VALUE, got '5'"},
        {{"--param", "x=1.5", "run", "meth_abort"}, "--param expects a 32-bit integer, got '1.5'"},
        {{"--argument", "2147483648", "run", "meth_abort"}, "--argument expects a 32-bit integer"},
        {{"--cancel=1", "run", "meth_abort"}, "option --cancel takes no value"},
        {{"--no-abort", "show", "2"}, "--no-abort applies to run only"},
        {{"--cancel", "valid", "2"}, "--cancel applies to run only"},
        {{"show", "1", "--argument", "0"}, "--argument applies to run only"},  // also at its default
    };
    for (const Case& c : cases) {
        const ToolRun run = tool(c.args);
        EXPECT_EQ(run.status, cli::kExitUsage) << c.message;
        EXPECT_THAT(run.err, HasSubstr(c.message));
    }
    // Each run option must start a help line after two spaces, spelled with its operand as shown.
    const ToolRun help = toolAsGiven({"--help"});
    for (const char* option : {"--cancel", "--fail CALL[=NAME]", "--no-abort", "--argument N", "--param [NAME]=N"}) {
        EXPECT_THAT(help.out, HasSubstr("\n  " + std::string(option))) << option;
    }
}

// Calls runTool directly so no built plug-in is prepended; an unopenable plug-in is a failure, not
// a usage error, and leaves the answer stream empty.
TEST(CliArguments, PluginThatCannotBeOpenedFails) {
    std::ostringstream out, err;
    const int status = cli::runTool({"--plugin", "/nonexistent/plugin.so", "info"}, out, err);
    EXPECT_EQ(status, cli::kExitFailure);
    EXPECT_THAT(err.str(), HasSubstr("cannot open the plug-in"));
    EXPECT_EQ(out.str(), "");
}

TEST(CliArguments, HelpListsEverySubcommand) {
    const ToolRun run = toolAsGiven({"--help"});
    EXPECT_EQ(run.status, cli::kExitOk);
    // Each subcommand name must begin an indented line of the help page.
    for (const char* name : {"info", "catalogue", "show", "valid", "menu", "run", "sets", "register", "unregister"}) {
        EXPECT_THAT(run.out, HasSubstr("\n  " + std::string(name))) << name;
    }
}

// ---------------------------------------------------------------------------
// Subcommands

TEST(CliInfo, ShowsIdentityMenusAndCategories) {
    const ToolRun run = tool({"info"});
    ASSERT_EQ(run.status, cli::kExitOk) << run.err;
    // The identity lines pad each label to one column; the menu list shows number and name
    // indented.
    EXPECT_THAT(run.out, HasSubstr("device ident text:      Tarvix Flow / 47 / PA / V2.03.00\n"));
    EXPECT_THAT(run.out, HasSubstr("ident number:           5424\n"));
    EXPECT_THAT(run.out, HasSubstr("  10007   DTM_trend_menu\n"));
    EXPECT_THAT(run.out, HasSubstr("  2       phys_tag_desc\n"));
    // The three categories hold 3031 + 3 + 49 = 3083 items, one fewer than the 3084 entries
    // reported.
    EXPECT_THAT(run.out, HasSubstr("data categories:        3084 entries\n"
                                   "  category 0: 3031 items\n"
                                   "  category 1: 3 items\n"
                                   "  category 3: 49 items\n"));

    const cli::Value info = json(tool({"--json", "info"}));
    EXPECT_EQ(info.find("manufacturerName")->asString(), "Korvath");
    // The JSON form carries fields the text check leaves out, such as the manufacturer and the
    // technical description.
    EXPECT_EQ(info.find("technicalDescription")->asString(), "1:17;5424,2,1");
    EXPECT_TRUE(info.find("options")->elements().empty());
    std::vector<int64_t> menuNumbers;
    for (const cli::Value& entry : info.find("standardMenus")->elements()) menuNumbers.push_back(entry.find("number")->asInt());
    // The standard menus must arrive in ascending order of their number, from 0 to 10007.
    EXPECT_EQ(menuNumbers, (std::vector<int64_t>{0, 1, 2, 4, 6, 8, 9, 14, 15, 10003, 10004, 10007}));
    EXPECT_EQ(info.find("specialItems")->elements().size(), 3u);
    // Three special items and 3084 category entries, as in the text form.
    EXPECT_EQ(info.find("dataCategories")->find("entries")->asInt(), 3084);
}

TEST(CliCatalogue, ListsEveryItemInIdOrder) {
    const ToolRun run = tool({"catalogue"});
    ASSERT_EQ(run.status, cli::kExitOk) << run.err;
    const std::vector<std::string> rows = lines(run.out);
    // One row per item: IDs run from 1 to 3083 without gaps, which lets rows[ID - 1] find an
    // item's row. Variable rows add the type code and class in hexadecimal; command rows stop
    // after the name.
    ASSERT_EQ(rows.size(), 3083u);
    // The first row is a variable with type code 0x2 and class 0x4000; the second, a command, has
    // only ID, kind and name.
    EXPECT_EQ(rows.front(), "1\tvariable\t__NQZ__phys_device_man_id\t0x2\t0x4000");
    EXPECT_EQ(rows[1], "2\tcommand\tread__NQZ__phys_device_man_id");
    EXPECT_EQ(rows[ID_phys_tag_desc - 1], "939\tvariable\tphys_tag_desc\t0x7\t0x4000");
    EXPECT_EQ(rows[ID_trans1_sensor_zero_point - 1], "214\tvariable\ttrans1_sensor_zero_point\t0x0\t0x4000");
    // The last ID, 3083, is a menu.
    EXPECT_THAT(rows.back(), StartsWith("3083\tmenu\t_NQZGSD_channel_module_setup"));

    // JSON names them as show does: the class by its bits, the type code apart from show's type object.
    const cli::Value items = json(tool({"--json", "catalogue"}));
    ASSERT_EQ(items.elements().size(), 3083u);
    const cli::Value& first = items.elements().front();
    // The class 0x4000 of the text row appears in JSON as its set bit numbers: 0x4000 is 1 << 14,
    // hence the single 14.
    EXPECT_EQ(first.find("typeCode")->asInt(), 2);
    ASSERT_EQ(first.find("class")->elements().size(), 1u);
    EXPECT_EQ(first.find("class")->elements()[0].asInt(), 14);
    // The catalogue's JSON gives only the type code; the type object is left to show.
    EXPECT_EQ(first.find("type"), nullptr);
    EXPECT_EQ(items.elements()[1].find("typeCode"), nullptr);  // commands have no type
}

TEST(CliShow, VariableTextsArriveAsUtf8) {
    const cli::Value shown = clitest::onlyAnswer(json(tool({"--json", "show", "phys_tag_desc"})));
    EXPECT_EQ(shown.find("id")->asInt(), ID_phys_tag_desc);
    EXPECT_EQ(shown.find("kind")->asString(), "variable");
    EXPECT_TRUE(shown.find("attributesAvailable")->asBool());
    // The label keeps the translation markers and its accented letters arrive as UTF-8.
    EXPECT_EQ(shown.find("label")->asString(), u8"TAG  |fr|Repère de l'appareil  |it|TAG  |es|TAG");
    EXPECT_THAT(shown.find("help")->asString(), StartsWith("Text; can be used in any way."));
    const cli::Value& type = *shown.find("type");
    EXPECT_EQ(type.find("code")->asInt(), 7);
    EXPECT_EQ(type.find("size")->asInt(), 32);
    // The text variable has type code 7, at most 32 characters, and an empty default.
    EXPECT_EQ(type.find("default")->find("kind")->asString(), "empty");
    EXPECT_TRUE(shown.find("handling")->find("write")->asBool());
    // Each of these keys may sit on the item or on its type object; either placement passes.
    for (const char* key : {"class", "ranges", "enumerators", "bitEnumerators", "actions"}) {
        EXPECT_TRUE(shown.find(key) != nullptr || type.find(key) != nullptr) << key;
    }
    EXPECT_EQ(shown.find("trace"), nullptr);  // only with --trace

    const ToolRun text = tool({"show", "phys_tag_desc"});
    EXPECT_THAT(text.out, HasSubstr(u8"label: TAG  |fr|Repère de l'appareil"));
}

// Whatever the plug-in fills in, for items of every kind, comes out as well-formed JSON.
TEST(CliShow, EveryItemGivesWellFormedJson) {
    std::vector<std::string> args{"--json", "show"};
    // All 3083 IDs go to one call, and the answers must keep the order given: element i carries ID
    // i + 1.
    for (int32_t id = 1; id <= 3083; ++id) args.push_back(std::to_string(id));
    const cli::Value shown = json(tool(args));
    ASSERT_EQ(shown.elements().size(), 3083u);
    for (std::size_t i = 0; i < shown.elements().size(); ++i) {
        const cli::Value& item = shown.elements()[i];
        // ASSERT stops at the first out-of-order answer, since the indexes after it would all be
        // off.
        ASSERT_EQ(item.find("id")->asInt(), static_cast<int64_t>(i + 1));
        EXPECT_EQ(item.find("label")->type(), cli::Value::Type::String) << i + 1;
        EXPECT_EQ(item.find("attributesAvailable")->type(), cli::Value::Type::Bool) << i + 1;
    }
    // Dropping the leading --json runs the same items through the text output.
    args.erase(args.begin());
    EXPECT_EQ(tool(args).status, cli::kExitOk);  // and as text
}

TEST(CliShow, CommandWithTraceAndSeveralItems) {
    // The command is named and the variable given by its ID 939; two items make the answer an
    // array of two.
    const cli::Value shown = json(tool({"--json", "--trace", "show", "read_phys_tag_desc", "939"}));
    ASSERT_EQ(shown.elements().size(), 2u);  // several items: an array
    const cli::Value& command = shown.elements()[0];
    EXPECT_EQ(command.find("kind")->asString(), "command");
    // The command part names its block and an operation number of 2.
    EXPECT_EQ(command.find("command")->find("block")->asString(), "physical_block");
    EXPECT_EQ(command.find("command")->find("operation")->asInt(), 2);
    // The first transaction's first reply entry must name the variable the command reads.
    const cli::Value& reply = command.find("command")->find("transactions")->elements().at(0).find("reply")->elements().at(0);
    EXPECT_EQ(reply.find("item")->asString(), "phys_tag_desc");
    // The trace lists the host's block lookup made while the command was shown.
    EXPECT_THAT(strings(*command.find("trace")), ::testing::Contains("getBlock(0, physical_block) -> physical_block"));
    EXPECT_EQ(shown.elements()[1].find("name")->asString(), "phys_tag_desc");
}

TEST(CliValid, AnswersAndSetChangesTheAnswer) {
    // With phys_ident_number reading 0, as the trace shows, the table is not valid; setting it to
    // 1 below makes it valid.
    const cli::Value before = clitest::onlyAnswer(json(tool({"--json", "--trace", "--zeros", "valid", "Tab_s_KV_Std_View_Online"})));
    EXPECT_EQ(before.find("id")->asInt(), ID_Tab_s_KV_Std_View_Online);
    EXPECT_EQ(before.find("name")->asString(), "Tab_s_KV_Std_View_Online");
    EXPECT_FALSE(before.find("valid")->asBool());
    EXPECT_THAT(strings(*before.find("trace")), ::testing::Contains("getCurrentValue(0, phys_ident_number) -> 0"));

    const ToolRun after =
        tool({"--zeros", "--set", "phys_ident_number=1", "valid", "Tab_s_KV_Std_View_Online", "phys_tag_desc"});
    ASSERT_EQ(after.status, cli::kExitOk) << after.err;
    // The text answer is one line per item, with its name, ID in brackets and validity.
    EXPECT_EQ(after.out, "Tab_s_KV_Std_View_Online (23): valid\nphys_tag_desc (939): valid\n");
}

TEST(CliMenu, PrintsTheTreeWithValidity) {
    const ToolRun run = tool({"menu", "DTM_online_root_menu"});
    ASSERT_EQ(run.status, cli::kExitOk) << run.err;
    // The first line of the text tree holds the menu's name, ID 22, kind and validity.
    EXPECT_THAT(run.out, StartsWith("DTM_online_root_menu (22, menu) valid"));

    const cli::Value tree = json(tool({"--json", "menu", "DTM_online_root_menu"}));
    EXPECT_EQ(tree.find("kind")->asString(), "menu");
    EXPECT_TRUE(tree.find("valid")->asBool());
    ASSERT_NE(tree.find("items"), nullptr);
    // Every entry below carries its kind and, where the kind has one, its validity.
    std::vector<const cli::Value*> pending{&tree};
    while (!pending.empty()) {
        const cli::Value* node = pending.back();
        pending.pop_back();
        const std::string kind = node->find("kind")->asString();
        // Only variables, methods and menus carry a boolean valid; for any other kind it must not
        // be a boolean.
        const bool hasValidity = kind == "variable" || kind == "method" || kind == "menu";
        // The failure message names the entry, so a wrong valid shows which node had it.
        EXPECT_EQ(node->find("valid")->type() == cli::Value::Type::Bool, hasValidity) << node->find("name")->asString();
        if (const cli::Value* items = node->find("items")) {
            for (const cli::Value& item : items->elements()) pending.push_back(&item);
        }
    }
}

TEST(CliRun, PrintsTheDialogueAndTheResult) {
    const ToolRun run = tool({"run", "meth_abort"});
    ASSERT_EQ(run.status, cli::kExitOk) << run.err;
    // The text form ends with the outcome and the method's result.
    EXPECT_THAT(run.out, HasSubstr("\noutcome: completed\nresult: 0\n"));

    const cli::Value answer = json(tool({"--json", "--trace", "run", "meth_abort"}));
    EXPECT_EQ(answer.find("name")->asString(), "meth_abort");
    EXPECT_EQ(answer.find("result")->type(), cli::Value::Type::Int);
    EXPECT_EQ(answer.find("dialogue")->type(), cli::Value::Type::Array);
    // With --trace the JSON holds a trace whose host calls include the method context's creation.
    EXPECT_THAT(strings(*answer.find("trace")), ::testing::Contains(StartsWith("createMethodContext(0")));
}

// The trace of a run, one line per host call, whether the method completed or aborted.
std::vector<std::string> runTrace(std::vector<std::string> args) {
    // Prepends --json and --trace; an aborted run still writes its JSON answer, so both exit
    // statuses are accepted, and a missing trace yields an empty list.
    args.insert(args.begin(), {"--json", "--trace"});
    const ToolRun run = tool(args);
    // Any other status fails the calling test, but the output is still parsed.
    EXPECT_TRUE(run.status == cli::kExitOk || run.status == cli::kExitAborted) << run.err;
    const cli::Value answer = clitest::parseJson(run.out);
    const cli::Value* trace = answer.find("trace");
    return trace != nullptr ? strings(*trace) : std::vector<std::string>{};
}

using ::testing::Contains;
using ::testing::Not;

// Values given with --set are the simulated device's too: a read command brings them.
TEST(CliRun, SetValuesAreWhatTheDeviceAnswers) {
    const std::vector<std::string> trace =
        runTrace({"--set", "phys_software_rev_001=50", "--set", "phys_software_rev_002=48", "--set",
                  "phys_software_rev_003=55", "--set", "phys_software_rev_004=46", "--set", "phys_software_rev_005=49",
                  "run", "GetNumericSoftwareRevision"});
    // Each value given with --set is what the read gives the method, and the method's written
    // result is 2071.
    EXPECT_THAT(trace, Contains("getIntValue(phys_software_rev_001, 50)"));
    EXPECT_THAT(trace, Contains("putIntValue(phys_software_rev_numeric, 2071)"));
}

// The trace shows what a write command took to the device.
TEST(CliRun, TheTraceShowsTheValuesWritten) {
    const std::vector<std::string> trace = runTrace({"--answer", "1", "run", "method_phys_factory_reset_params"});
    // The answer 1 to the method's prompt is what the write command carries.
    EXPECT_THAT(trace, Contains("sendWriteCommand(write_phys_factory_reset) -> phys_factory_reset=1"));
}

// Cancelled prompts, failed calls and noAbort: each branch from the command line.
TEST(CliRun, CancelFailureAndNoAbortBranches) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    // The prompt text the factory-reset method displays, with its translation markers, as the
    // trace writes it.
    const std::string resetText =
        u8"Factory Reset  |de|Rücksetzen in Auslieferzustand  |fr|Remise à l'état de livraison  |it|Reset allo "
        u8"stato d fornitura  |es|Reposición al estado original de suministro";
    // Each case names trace lines that must appear and lines that must not. The entry case refuses
    // 40000, past a signed 2-byte integer, then "abc", not an integer, and writes the third
    // answer, 77; with a single refused answer and none left, the run is cancelled and aborts
    // despite --no-abort.
    const Case cases[] = {
        {"a declined confirmation stops the reset even with noAbort",
         {"--cancel", "--no-abort", "run", "method_phys_factory_reset_params"},
         {"displayPrompt(" + resetText + ", cancelled)", "abort(0)", "onAbort(-2)"},
         {"sendWriteCommand(write_phys_factory_reset) -> phys_factory_reset=1", "end()"}},
        {"a failed confirmation stops the reset even with noAbort",
         {"--fail", "displayPrompt", "--no-abort", "run", "method_phys_factory_reset_params"},
         {"displayPrompt(" + resetText + ", failed)", "abort(0)"},
         {"putIntValue(phys_factory_reset, 1)"}},
        {"a failed write aborts without noAbort",
         {"--fail", "sendWriteCommand=write_phys_write_locking", "run", "meth_pre_write_lock"},
         {"sendWriteCommand(write_phys_write_locking, failed)", "lastCallFailed(true)", "abort(0)", "onAbort(-2)"},
         {"end()"}},
        {"a failed write with noAbort goes on",
         {"--fail", "sendWriteCommand", "--no-abort", "run", "meth_pre_write_lock"},
         {"sendWriteCommand(write_phys_write_locking, failed)", "lastCallFailed(true)", "end()"},
         {"abort(0)", "onAbort(-2)"}},
        {"the failure names another command: the write goes through",
         {"--fail", "sendWriteCommand=write_phys_tag_desc", "run", "meth_pre_write_lock"},
         {"sendWriteCommand(write_phys_write_locking) -> phys_write_locking=2457", "end()"},
         {"abort(0)"}},
        {"an entry out of the variable's size is asked again",
         {"--answer", "40000", "--answer", "abc", "--answer", "77", "run", "method_phys_factory_reset_device_specific"},
         {"sendWriteCommand(write_phys_factory_reset) -> phys_factory_reset=77"},
         {"abort(0)"}},
        {"with no answer left after a refused entry the run is cancelled and nothing written",
         {"--no-abort", "--answer", "99999999999", "run", "method_phys_factory_reset_device_specific"},
         {"abort(0)", "onAbort(-2)"},
         {"putIntValue(phys_factory_reset, 99999999999)"}},
        {"a signed number after an option is its value",
         {"--answer", "-1", "run", "method_phys_factory_reset_device_specific"},
         {"sendWriteCommand(write_phys_factory_reset) -> phys_factory_reset=-1"},
         {}},
        {"a signed run argument reaches the method", {"--argument", "-1", "--param", "=-5", "run", "method_integer_sync"},
         {"begin(0, method_integer_sync, -1)"},
         {}},
        {"run argument and named parameters reach the method",
         {"--argument", "7", "--param", "=5", "--param", "x=" + std::to_string(ID_phys_tag_desc), "run",
          "method_integer_sync"},
         {"begin(0, method_integer_sync, 7)", "getCurrentValue(0, phys_tag_desc) -> \"\"", "end()"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Runs each case with --json and --trace and checks every named line against the trace as
        // a whole.
        const std::vector<std::string> trace = runTrace(c.args);
        // Present lines are checked one by one against the whole trace, absent ones likewise, so
        // their order is not checked.
        for (const std::string& line : c.present) EXPECT_THAT(trace, Contains(line));
        for (const std::string& line : c.absent) EXPECT_THAT(trace, Not(Contains(line)));
    }

    // A refused entry is said in the dialogue, and nothing reaches the device.
    const ToolRun refused = tool({"--answer", "99999999999", "run", "method_phys_factory_reset_device_specific"});
    ASSERT_EQ(refused.status, cli::kExitAborted) << refused.err;
    EXPECT_THAT(refused.out, HasSubstr("'99999999999' refused for phys_factory_reset: expected a signed 2-byte integer\n"));
    // No write command may appear in the trace of the refused run.
    EXPECT_THAT(runTrace({"--answer", "99999999999", "run", "method_phys_factory_reset_device_specific"}),
                Not(Contains(::testing::StartsWith("sendWriteCommand"))));
}

// A method's trace writes numbers as the rest of the trace does.
TEST(CliRun, TraceNumbersHaveOneForm) {
    // Each pair is the value set and its form in the trace: 300 becomes "300.0", while 1e-40 and
    // 0.1 keep their form; the same form must appear when read and when written.
    for (const auto& [set, shown] : {std::pair<const char*, const char*>{"1e-40", "1e-40"}, {"300", "300.0"}, {"0.1", "0.1"}}) {
        // The options follow the method's name here, so the tool takes options after the
        // subcommand too.
        const ToolRun run = tool({"run", "method_float_sync_trans1_sensor_zero_point_trans1_zero_point", "--trace", "--set",
                                  std::string("trans1_zero_point=") + set});
        // The line break after the value makes sure the whole number is matched, not a prefix such
        // as 300 of 300.0.
        EXPECT_THAT(run.out, HasSubstr("getFloatValue(trans1_zero_point, " + std::string(shown) + ")\n"));
        EXPECT_THAT(run.out, HasSubstr("putFloatValue(trans1_sensor_zero_point, " + std::string(shown) + ")\n"));
    }
}

// What a value or an entry holds never drives the terminal, and a trace
// keeps each host call on its own line.
TEST(CliOutput, ValuesAndEntriesCannotReachTheTerminal) {
    // An escape sequence and a line break inside a variable's value; both must come out escaped as
    // text.
    const std::string value = "a\x1B[31mb\nc";
    const struct {
        std::vector<std::string> args;
        const char* line;  // one whole line of the output
    } cases[] = {
        {{"show", "Table_Main_Specialist", "--trace", "--set", "phys_device_id=" + value},
         "  getCurrentValue(0, phys_device_id) -> \"a\\x1B[31mb\\nc\""},
        {{"run", "method_phys_factory_reset_device_specific", "--answer", "\x1B[2J\x07"},
         "'\\x1B[2J\\x07' refused for phys_factory_reset: expected a signed 2-byte integer"},
    };
    for (const auto& c : cases) {
        const ToolRun run = tool(c.args);
        SCOPED_TRACE(c.args.front());
        // Matched as whole lines, so the escaped value must not be split across lines.
        EXPECT_THAT(lines(run.out), ::testing::Contains(c.line)) << run.out;
        // Every byte of the output must be printable, a line break or a tab; DEL (0x7F) is refused
        // as well.
        for (char byte : run.out) {
            const auto code = static_cast<unsigned char>(byte);
            EXPECT_TRUE(code >= 0x20 || code == '\n' || code == '\t') << "control byte " << int(code);
            EXPECT_NE(code, 0x7F);
        }
    }
}

// A prompt's line breaks stay in the dialogue, but each host call of the
// trace, and each failed call, is one line, as the trace writes it.
TEST(CliOutput, EachHostCallIsOneLine) {
    const cli::Value answer =
        clitest::parseJson(tool({"--json", "run", "meth_trans1_store_wall_thickness", "--cancel", "--trace"}).out);
    const std::vector<std::string> trace = strings(*answer.find("trace"));
    // Each trace entry is one line: the prompt's line break is written as backslash-n there, while
    // the dialogue keeps the real break.
    EXPECT_THAT(trace, ::testing::Each(Not(HasSubstr("\n"))));
    EXPECT_THAT(trace, ::testing::Contains(HasSubstr("wall thickness?\\n %{0}")));
    EXPECT_THAT(strings(*answer.find("dialogue")), ::testing::Contains(HasSubstr("wall thickness?\n")));
    const std::vector<std::string> failed = strings(*answer.find("failedCalls"));
    ASSERT_FALSE(failed.empty());
    // Every failed call reported apart must also appear word for word in the trace.
    for (const std::string& call : failed) EXPECT_THAT(trace, ::testing::Contains(call));
}

TEST(CliSets, CommandAndVariableSets) {
    // Three items in one call: the read command, the write command and the variable itself; a
    // variable answers with its dependencies.
    const cli::Value answers = json(tool({"--json", "sets", "read_phys_tag_desc", "write_phys_tag_desc", "phys_tag_desc"}));
    ASSERT_EQ(answers.elements().size(), 3u);
    const cli::Value& read = answers.elements()[0];
    EXPECT_EQ(read.find("kind")->asString(), "command");
    EXPECT_TRUE(read.find("request")->elements().empty());
    // The read command sends nothing and gets the variable back; the write command sends it.
    EXPECT_EQ(strings(*read.find("reply")), std::vector<std::string>{"phys_tag_desc"});
    EXPECT_EQ(strings(*answers.elements()[1].find("request")), std::vector<std::string>{"phys_tag_desc"});
    EXPECT_EQ(answers.elements()[2].find("kind")->asString(), "variable");
    EXPECT_EQ(answers.elements()[2].find("dependencies")->type(), cli::Value::Type::Array);

    const ToolRun text = tool({"sets", "read_phys_tag_desc"});
    // The text form writes an empty set as "(none)"; 969 is the read command's ID.
    EXPECT_EQ(text.out, "id: 969\nname: read_phys_tag_desc\nkind: command\nrequest: (none)\nreply: phys_tag_desc\n");
}

TEST(CliRegistration, RegistersIntoTheGivenStoreAndRemovesAgain) {
    TempFolder store;
    // The environment setting is saved so that the end of the test can show the tool did not leave
    // it changed.
    const char* before = std::getenv("DTM_REGISTRY_ROOT");
    const std::string previous = before != nullptr ? before : "";

    // Other devices' keys beside ours are counted, never listed.
    {
        // While root is in scope the setting points at the temporary folder, and three other
        // device keys are created under the same parent key the tool registers under.
        const ScopedSetting root("DTM_REGISTRY_ROOT", store.path().c_str());
        for (const char* other : {"Other A", "Other B", "Other C"}) {
            HKEY key = nullptr;
            ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, (std::string("SOFTWARE\\Nequizer\\PB\\DTMs\\E15\\") + other).c_str(),
                                      0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, &key, nullptr),
                      ERROR_SUCCESS);
            RegCloseKey(key);
        }
    }
    // --registry gives the tool the same folder; the answer counts the three other keys and has no
    // list of them.
    const cli::Value added = json(tool({"--json", "--registry", store.path(), "register"}));
    EXPECT_EQ(added.find("status")->asInt(), 0);
    // The answer names the folder it used as store.
    EXPECT_EQ(added.find("store")->asString(), store.path());
    const cli::Value& device = *added.find("device");
    // The device key is the device ident text, the same one info shows.
    EXPECT_EQ(device.find("key")->asString(), "Tarvix Flow / 47 / PA / V2.03.00");
    EXPECT_TRUE(device.find("registered")->asBool());
    EXPECT_EQ(device.find("values")->find("Description")->asString(), "Flow (Ultrasonic)");
    EXPECT_EQ(device.find("values")->find("BottomBarStyle")->asInt(), 1);
    EXPECT_EQ(added.find("otherDevices")->asInt(), 3);
    EXPECT_EQ(added.find("devices"), nullptr);

    // What an unregistration removed is what the key held.
    const ToolRun removed = tool({"--registry", store.path(), "unregister"});
    ASSERT_EQ(removed.status, cli::kExitOk) << removed.err;
    EXPECT_THAT(removed.out, HasSubstr("DllUnregisterServer returned 0 (0x00000000)\n"));
    // The removed key's path ends under E15 with the device's ident text, followed by its values
    // indented, such as BottomBarStyle = 1.
    EXPECT_THAT(removed.out, HasSubstr("\\E15\\Tarvix Flow / 47 / PA / V2.03.00: removed\n  BottomBarStyle = 1\n"));
    EXPECT_THAT(removed.out, HasSubstr("\nother device keys: 3\n"));
    EXPECT_THAT(removed.out, Not(HasSubstr("Other A")));
    // A second unregistration finds nothing: not registered, no values, the other keys untouched.
    const cli::Value again = json(tool({"--json", "--registry", store.path(), "unregister"}));
    EXPECT_FALSE(again.find("device")->find("registered")->asBool());
    EXPECT_EQ(again.find("device")->find("values")->type(), cli::Value::Type::Null);
    EXPECT_EQ(again.find("otherDevices")->asInt(), 3);

    // The store folder was the tool's setting for its run only.
    const char* after = std::getenv("DTM_REGISTRY_ROOT");
    // After the runs the setting is as it was before the test.
    EXPECT_EQ(after != nullptr ? after : "", previous);
}

// ---------------------------------------------------------------------------
// The built program itself: exit status and streams.

struct ProcessRun {
    int status;
    std::string output;  // both streams
};

ProcessRun runProgram(const std::string& arguments) {
    // Runs the built program through the shell with the error stream joined to the answer stream;
    // the two paths are quoted.
    const std::string command = std::string("'") + DTM_HOST_TOOL_PATH + "' --plugin '" + DTM_PLUGIN_PATH + "' " + arguments + " 2>&1";
    // popen runs the command through the shell; if it fails, no output is read.
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return {-1, ""};
    std::string output;
    char buffer[4096];
    // Reads until end of stream, appending each chunk in full.
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    const int status = pclose(pipe);
    // A run that did not end with an exit, or a pipe that could not be opened, gives -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(CliProgram, ExitStatusReachesTheShell) {
    const ProcessRun info = runProgram("info");
    EXPECT_EQ(info.status, 0);
    EXPECT_THAT(info.output, HasSubstr("Tarvix Flow / 47 / PA / V2.03.00"));

    const ProcessRun bad = runProgram("bogus");
    // The usage status the in-process tests check reaches the shell as 2.
    EXPECT_EQ(bad.status, 2);
    EXPECT_THAT(bad.output, HasSubstr("unknown subcommand 'bogus'"));
}

}  // namespace
