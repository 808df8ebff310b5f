#include "Cli.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <filesystem>
#include <iomanip>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "BuildInfo.h"
#include "Describe.h"
#include "Text.h"
#include "Value.h"
#include "host/PluginModule.h"
#include "platform/Registry.h"

namespace cli {

namespace {

// Bad arguments: reported with a pointer to the usage, exit status 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The plug-in or the host failed the operation: exit status 1.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The subcommands, one bit each, for the options each of them takes.
enum : unsigned {
    kInfo = 1u << 0,
    kCatalogue = 1u << 1,
    kShow = 1u << 2,
    kValid = 1u << 3,
    kMenu = 1u << 4,
    kRun = 1u << 5,
    kSets = 1u << 6,
    kRegister = 1u << 7,
    kUnregister = 1u << 8,
    kRequests = kShow | kValid | kMenu | kRun | kSets,  // they ask the plug-in about items
    kEvery = (1u << 9) - 1,
};

struct OptionSpec {
    const char* name;      // "--set"
    const char* argument;  // what follows it ("NAME=VALUE"); "" for a flag
    unsigned uses;         // the subcommands that take it
    const char* help;      // for --help; "\n" starts a continued line
};

const OptionSpec kOptions[] = {
    {"--plugin", "PATH", kEvery, "the plug-in file to open (default: DTM_PLUGIN, else the plug-in beside\n"
                                  "dtmhost or, installed, in the library folder beside its own)"},
    {"--registry", "DIR", kRegister | kUnregister, "folder of the registry store (default: DTM_REGISTRY_ROOT,\n"
                                                    "else $XDG_DATA_HOME/dtm-registry if XDG_DATA_HOME is absolute,\n"
                                                    "else $HOME/.local/share/dtm-registry if HOME is absolute)"},
    {"--set", "NAME=VALUE", kRequests, "start value of a variable, instead of its default (repeatable)"},
    {"--zeros", "", kRequests, "start every variable at zero (or the empty text), not at its default"},
    {"--no-value", "NAME", kRequests, "the host answers no value at all for the variable (repeatable)"},
    {"--answer", "VALUE", kRun, "answer to the next prompt or value request (repeatable)"},
    {"--cancel", "", kRun, "the next prompt or value request is cancelled (declined) instead"},
    {"--fail", "CALL[=NAME]", kRun, "make the method's CALL (naming NAME) fail: displayPrompt,\n"
                                    "displayTimedPrompt, displayDictionaryPrompt, displayDictionaryMessage,\n"
                                    "requestVariableValue, getVariableId, sendReadCommand, sendWriteCommand"},
    {"--no-abort", "", kRun, "run the method with noAbort set (failures do not abort it)"},
    {"--argument", "N", kRun, "the run argument handed to the method (default 0)"},
    {"--param", "[NAME]=N", kRun, "a named parameter of the method (repeatable, in order)"},
    {"--for", "VARIABLE", kRun, "run the method as VARIABLE's action (its own-value calls act on it)"},
    {"--trace", "", kRequests, "also list the host calls each request made, with what each handed back"},
    {"--json", "", kEvery, "answer in JSON (its keys: the JSON REFERENCE below)"},
};

const OptionSpec* findOption(const std::string& name) {
    for (const OptionSpec& option : kOptions) {
        if (name == option.name) return &option;
    }
    return nullptr;
}

// A --param: NAME (empty: none) and N, with N as written, for the messages.
struct MethodParameter {
    std::string name;
    int32_t value;
    std::string written;
};

struct Options {
    std::vector<const OptionSpec*> given;  // in the order given, repeats kept
    bool version = false;
    std::size_t arguments = 0;  // all that the command line held: --version stands alone
    std::optional<std::string> plugin;
    std::optional<std::string> registry;
    std::vector<std::pair<std::string, std::string>> sets;  // NAME, VALUE
    std::vector<std::string> noValues;  // variables the host holds no value for
    bool zeros = false;                 // start from zeros instead of the published defaults
    std::optional<std::string> forVariable;  // run: the variable whose action runs the method
    std::vector<std::optional<std::string>> answers;  // run's script; none: the prompt is cancelled
    std::vector<std::pair<std::string, std::string>> failures;  // OPERATION, NAME (empty: any)
    std::vector<MethodParameter> parameters;  // the method's named parameters
    int32_t argument = 0;
    bool noAbort = false;
    bool trace = false;
    bool json = false;
    bool help = false;
    std::string helpAs;  // how -h or --help was first written, for the messages that refuse its company
    bool hasSubcommand = false;  // a word stood where the subcommand goes, maybe an empty one
    std::string subcommand;
    std::vector<std::string> args;
};

// ---------------------------------------------------------------------------
// Arguments

// Lines the tool writes with a path or a name from outside in them are cut
// to this length: however long the path, the line keeps its reason.
constexpr std::size_t kLineCharacters = 1000;

// A message for standard error: each line shown safely and bounded, so
// that a path or a name from outside, however long, is quoted in part only.
std::string messageText(const std::string& message) {
    std::string text;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = message.find('\n', start);
        text += boundedLine(message.substr(start, end - start), kLineCharacters);
        if (end == std::string::npos) return text;
        text += '\n';
        start = end + 1;
    }
}

// The message with each occurrence of `outside` (a path the user gave) shown
// as printable() shows it, so that what it holds cannot break the message's lines.
std::string escapedWithin(std::string message, const std::string& outside) {
    const std::string shown = printable(outside);
    if (outside.empty() || shown == outside) return message;
    for (std::size_t at = message.find(outside); at != std::string::npos; at = message.find(outside, at + shown.size())) {
        message.replace(at, outside.size(), shown);
    }
    return message;
}

// An argument inside a message: quoted, cut short, shown safely.
std::string quotedArgument(const std::string& text) { return "'" + printable(text, kQuotedCharacters) + "'"; }

// The method-context calls a host can refuse (the method then sees lastCallFailed).
const char* const kFailingCalls[] = {"displayPrompt",           "displayTimedPrompt", "displayDictionaryPrompt",
                                     "displayDictionaryMessage", "requestVariableValue", "getVariableId",
                                     "sendReadCommand",          "sendWriteCommand"};

int32_t integerOption(const std::string& name, const std::string& text) {
    const std::optional<int64_t> value = host::parseInteger(text);
    if (!value || *value < std::numeric_limits<int32_t>::min() || *value > std::numeric_limits<int32_t>::max()) {
        throw UsageError(name + " expects a 32-bit integer, got " + quotedArgument(text));
    }
    return static_cast<int32_t>(*value);
}

Options parseArguments(const std::vector<std::string>& args) {
    Options options;
    options.arguments = args.size();
    std::vector<std::string> positional;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // No option starts with a digit: "-1" and "-0x109" are signed numbers,
        // such as an item ID, and stand where they are given.
        const bool signedNumber = arg.size() >= 2 && arg[0] == '-' && arg[1] >= '0' && arg[1] <= '9';
        if (optionsEnded || arg.size() < 2 || arg[0] != '-' || signedNumber) {
            positional.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg == "-h" || arg == "--help") {
            if (!options.help) options.helpAs = arg;
            options.help = true;
            continue;
        }
        if (arg == "--version") {
            options.version = true;
            continue;
        }
        // "--name VALUE" or "--name=VALUE"
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        std::optional<std::string> inlineValue;
        if (equals != std::string::npos) inlineValue = arg.substr(equals + 1);
        const OptionSpec* known = findOption(name);
        if (known == nullptr) throw UsageError("unknown option " + quotedArgument(arg));
        options.given.push_back(known);
        auto flag = [&](bool& target) {
            if (inlineValue) throw UsageError("option " + name + " takes no value");
            target = true;
        };
        auto value = [&]() -> std::string {
            if (inlineValue) return *inlineValue;
            if (i + 1 >= args.size()) throw UsageError("option " + name + " needs a value");
            return args[++i];
        };
        if (name == "--plugin") {
            // A plug-in is a file named by its path; an empty one names none.
            options.plugin = value();
            if (options.plugin->empty()) throw UsageError("--plugin needs a path, got an empty value");
        } else if (name == "--registry") {
            // An empty folder would silently mean the user's own store.
            options.registry = value();
            if (options.registry->empty()) throw UsageError("--registry needs a folder, got an empty value");
        } else if (name == "--set") {
            const std::string assignment = value();
            const std::size_t at = assignment.find('=');
            if (at == std::string::npos || at == 0) throw UsageError("--set expects NAME=VALUE, got " + quotedArgument(assignment));
            options.sets.emplace_back(assignment.substr(0, at), assignment.substr(at + 1));
        } else if (name == "--zeros") {
            flag(options.zeros);
        } else if (name == "--no-value") {
            options.noValues.push_back(value());
        } else if (name == "--for") {
            options.forVariable = value();
        } else if (name == "--answer") {
            options.answers.emplace_back(value());
        } else if (name == "--cancel") {
            bool cancel = false;
            flag(cancel);
            options.answers.emplace_back(std::nullopt);
        } else if (name == "--fail") {
            const std::string failure = value();
            const std::size_t at = failure.find('=');
            const std::string operation = failure.substr(0, at);
            if (std::find(std::begin(kFailingCalls), std::end(kFailingCalls), operation) == std::end(kFailingCalls)) {
                throw UsageError("--fail takes one of the calls that can fail (see --help), got " + quotedArgument(failure));
            }
            options.failures.emplace_back(operation, at == std::string::npos ? std::string() : failure.substr(at + 1));
        } else if (name == "--no-abort") {
            flag(options.noAbort);
        } else if (name == "--argument") {
            options.argument = integerOption(name, value());
        } else if (name == "--param") {
            const std::string parameter = value();
            const std::size_t at = parameter.find('=');
            if (at == std::string::npos) throw UsageError("--param expects [NAME]=VALUE, got " + quotedArgument(parameter));
            const std::string number = parameter.substr(at + 1);
            options.parameters.push_back({parameter.substr(0, at), integerOption(name, number), number});
        } else if (name == "--trace") {
            flag(options.trace);
        } else if (name == "--json") {
            flag(options.json);
        }
    }
    if (!positional.empty()) {
        options.hasSubcommand = true;
        options.subcommand = positional.front();
        options.args.assign(positional.begin() + 1, positional.end());
    }
    return options;
}

// Sets an environment variable for the tool's run and puts the old state back.
class EnvironmentOverride {
public:
    EnvironmentOverride(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (!value) return;
        const char* old = std::getenv(name);
        if (old != nullptr) old_ = old;
        active_ = true;
        setenv(name, value->c_str(), 1);
    }
    ~EnvironmentOverride() {
        if (!active_) return;
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    EnvironmentOverride(const EnvironmentOverride&) = delete;
    EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
    bool active_ = false;
};

// ---------------------------------------------------------------------------
// Items and values

struct Context {
    const Options& options;
    std::ostream& out;
    std::ostream& err;
    host::PluginModule* module = nullptr;  // subcommands that only ask the module
    host::Session* session = nullptr;      // subcommands that need the built definitions
    host::RecordingHost& host() const { return session->host(); }
};

// An item by name or by ID, among those the plug-in published. An ID is
// written as every integer on the command line is (names never start with a
// digit or a sign).
int32_t resolveItem(const host::RecordingHost& host, const std::string& item) {
    if (const std::optional<int64_t> number = host::parseInteger(item)) {
        if (*number > 0 && *number <= std::numeric_limits<int32_t>::max() &&
            host.object(static_cast<int32_t>(*number)) != nullptr) {
            return static_cast<int32_t>(*number);
        }
    } else if (const int32_t id = host.idOf(item); id != 0) {
        return id;
    }
    throw UsageError("unknown item " + quotedArgument(item));
}

enumDDObjectKind kindOf(const host::RecordingHost& host, int32_t id) { return host.object(id)->objectKind(); }

// An item that must be of one of the given kinds for this subcommand.
int32_t resolveItemOfKind(const host::RecordingHost& host, const std::string& item,
                          std::initializer_list<enumDDObjectKind> kinds, const char* wanted) {
    const int32_t id = resolveItem(host, item);
    const enumDDObjectKind kind = kindOf(host, id);
    if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) {
        throw UsageError(quotedArgument(item) + " is a " + objectKindName(kind) + "; " + wanted);
    }
    return id;
}

bool hasValidity(enumDDObjectKind kind) {
    return kind == DD_KIND_VARIABLE || kind == DD_KIND_METHOD || kind == DD_KIND_MENU;
}

// Why a --set value was refused: a mistyped number is told apart from one
// that the variable's size cannot hold.
std::string notHeldBecause(enumDDVariableType type, const std::string& text) {
    // Floats are written in decimal only: 0x10 is a number, but not one a float takes.
    if (type == DD_TYPE_FLOAT && !host::isDecimalFloatText(text)) return "not a decimal number";
    if (type != DD_TYPE_FLOAT && type != DD_TYPE_ASCII && !host::isIntegerText(text)) return "not an integer";
    return "not a value it can hold";
}

// A --set value: anything the variable's type and size can hold, also outside
// its ranges and enumerations, so that conditions can be tried at their edges.
void applySets(const Context& context) {
    host::RecordingHost& host = context.host();
    for (const auto& [name, text] : context.options.sets) {
        const int32_t id = resolveItemOfKind(host, name, {DD_KIND_VARIABLE}, "--set takes variables");
        // The size comes with the attributes, as a host sees the variable.
        const std::unique_ptr<CDDObject> attributes = context.session->attributes(id);
        const auto* variable = dynamic_cast<const CDDVariable*>(attributes.get());
        const CDDType* type = variable != nullptr ? variable->typeInfo() : nullptr;
        if (type == nullptr) throw Failure("the plug-in published " + name + " without a type");
        const std::string description = host::typeDescription(type->getType(), type->getSize());
        std::string entry = text;
        if (type->getType() == DD_TYPE_ASCII) {
            const std::optional<std::string> converted = utf8ToCp1252(text);
            if (!converted) {
                throw UsageError("bad value " + quotedArgument(text) + " for " + name + " (" + description +
                                 "): " + whyNotCp1252(text));
            }
            entry = *converted;
        }
        // Unlike a user's entry, a set value may be any float, infinities and NaN included.
        const std::optional<CDDCommonVariant> value = host::parseEntry(type->getType(), type->getSize(), entry, true);
        if (!value) {
            throw UsageError("bad value " + quotedArgument(text) + " for " + name + " (" + description +
                             "): " + notHeldBecause(type->getType(), text));
        }
        // The simulated device holds the same value, for methods that read it.
        host.setValue(id, *value);
        host.setDeviceValue(id, *value);
    }
}

// --no-value: the host answers no value at all for these variables.
void applyNoValues(const Context& context) {
    host::RecordingHost& host = context.host();
    for (const std::string& name : context.options.noValues) {
        const int32_t id = resolveItemOfKind(host, name, {DD_KIND_VARIABLE}, "--no-value takes variables");
        for (const auto& set : context.options.sets) {
            if (resolveItem(host, set.first) == id) throw UsageError("--set and --no-value both name " + quotedArgument(name));
        }
        host.removeValue(id);
    }
}

// ---------------------------------------------------------------------------
// Output helpers

Value utf8Lines(const std::vector<std::string>& deviceLines) {
    Value lines = Value::array();
    for (const std::string& line : deviceLines) lines.push(cp1252ToUtf8(line));
    return lines;
}

// A host call as a trace line: one line, whatever its texts and values hold.
std::string traceLine(const host::HostCall& call) { return printable(cp1252ToUtf8(call.traceString())); }

// The host calls since the last clear, when asked for.
void addTrace(const Context& context, Value& into) {
    if (!context.options.trace) return;
    Value& lines = into.set("trace", Value::array());
    for (const host::HostCall& call : context.host().calls()) lines.push(traceLine(call));
}

// The plug-in's error reports made since `before`.
void addReports(const Context& context, Value& into, std::size_t before) {
    const std::vector<std::string>& reports = context.host().reports();
    if (reports.size() <= before) return;
    into.set("reports", utf8Lines(std::vector<std::string>(reports.begin() + static_cast<std::ptrdiff_t>(before), reports.end())));
}

// One answer per item, written as soon as it is made: an object for one
// item, an array for several; as text, optionally a blank line between answers.
class Answers {
public:
    Answers(const Context& context, std::size_t count, bool blankLineBetween = true)
        : out_(context.out),
          json_(context.options.json ? std::make_optional<JsonAnswerStream>(context.out, count) : std::nullopt),
          blankLine_(blankLineBetween) {}

    // `asText` writes one answer for people.
    template <typename TextWriter>
    void add(const Value& answer, TextWriter asText) {
        if (json_) {
            json_->add(answer);
            return;
        }
        if (!first_ && blankLine_) out_ << "\n";
        first_ = false;
        asText(answer);
    }

private:
    std::ostream& out_;
    std::optional<JsonAnswerStream> json_;
    bool blankLine_;
    bool first_ = true;
};

// A list of lines (host calls, reports) below its title, one per line.
void writeTextList(std::ostream& out, const char* title, const Value* lines, int indent = 2) {
    if (lines == nullptr) return;
    const std::string pad(static_cast<std::size_t>(indent), ' ');
    out << pad << title << ":" << (lines->elements().empty() ? " (none)" : "") << "\n";
    for (const Value& line : lines->elements()) out << pad << "  " << line.asString() << "\n";
}

// ---------------------------------------------------------------------------
// Subcommands

int info(Context& context) {
    host::PluginModule& module = *context.module;
    std::unique_ptr<IDeviceInformation> information(module.information());
    if (information == nullptr) throw Failure("the plug-in gave no device-information object");
    const uint16_t* categories = nullptr;
    uint32_t count = 0;
    module.dataCategories(&categories, &count);
    const Value described = describeInformation(*information, categories, count);
    if (context.options.json) {
        writeJson(context.out, described);
        return kExitOk;
    }
    std::ostream& out = context.out;
    for (const auto& [key, value] : described.members()) {
        const auto& fields = informationFields();
        const auto field = std::find_if(fields.begin(), fields.end(),
                                        [&name = key](const InformationField& f) { return name == f.key; });
        const std::string label = (field != fields.end() ? field->label : key) + std::string(":");
        if (value.isScalar()) {
            // A path shows on its line whatever it holds; the device's texts keep their line breaks.
            const bool path = key == "modulePath" || key == "moduleBasePath";
            out << std::left << std::setw(24) << label << (path ? printable(scalarText(value)) : scalarText(value)) << "\n";
        } else if (key == "dataCategories") {
            out << std::left << std::setw(24) << label << scalarText(*value.find("entries")) << " entries\n";
            for (const Value& entry : value.find("itemsByCategory")->elements()) {
                out << "  category " << scalarText(*entry.find("category")) << ": " << scalarText(*entry.find("items"))
                    << " items\n";
            }
        } else if (key == "options") {
            out << std::left << std::setw(24) << label << (value.elements().empty() ? "(none)" : "") << "\n";
            for (const Value& entry : value.elements()) {
                out << "  " << scalarText(*entry.find("name")) << " = " << scalarText(*entry.find("value")) << "\n";
            }
        } else {  // numbered names
            out << label << "\n";
            for (const Value& entry : value.elements()) {
                out << "  " << std::left << std::setw(8) << scalarText(*entry.find("number")) << scalarText(*entry.find("name"))
                    << "\n";
            }
        }
    }
    return kExitOk;
}

int catalogue(Context& context) {
    const host::RecordingHost& host = context.host();
    std::vector<int32_t> ids = host.addedIds();
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    Value items = Value::array();
    for (int32_t id : ids) {
        const CDDObject& object = *host.object(id);
        Value& entry = items.push(Value::object());
        entry.set("id", id);
        entry.set("kind", objectKindName(object.objectKind()));
        entry.set("name", text(object.getcDefinition()->name()));
        const auto* variable = dynamic_cast<const CDDVariable*>(&object);
        if (variable != nullptr && variable->typeInfo() != nullptr) {
            // Named as show names them: the class as its flags' bit positions,
            // the build-time type code apart from show's "type" object.
            entry.set("typeCode", static_cast<int32_t>(variable->typeInfo()->getType()));
            entry.set("class", classBits(variable->classFlags().getMask()));
        }
    }
    if (context.options.json) {
        writeJson(context.out, items);
        return kExitOk;
    }
    for (const Value& entry : items.elements()) {
        context.out << scalarText(*entry.find("id")) << '\t' << scalarText(*entry.find("kind")) << '\t'
                    << scalarText(*entry.find("name"));
        if (const Value* type = entry.find("typeCode")) {
            uint32_t mask = 0;
            for (const Value& bit : entry.find("class")->elements()) mask |= 1u << bit.asInt();
            context.out << std::hex << "\t0x" << type->asInt() << "\t0x" << mask << std::dec;
        }
        context.out << '\n';
    }
    return kExitOk;
}

int show(Context& context) {
    host::RecordingHost& host = context.host();
    std::vector<int32_t> ids;
    for (const std::string& item : context.options.args) ids.push_back(resolveItem(host, item));
    Answers answers(context, ids.size());
    const auto asText = [&](const Value& described) {
        // Where nothing was filled in, what the item was built with would only mislead.
        const bool available = described.find("attributesAvailable")->asBool();
        Value shown = Value::object();
        for (const auto& [key, value] : described.members()) {
            if (key == "trace") continue;
            if (!available && key != "id" && key != "name" && key != "kind") continue;
            // Nearly every item has none: a line saying so on each would only be noise.
            if (key == "namedParameters" && value.elements().empty()) continue;
            shown.set(key, value);
        }
        if (!available) shown.set("attributes", "none (the plug-in filled in nothing for this item)");
        writeText(context.out, shown);
        writeTextList(context.out, "trace", described.find("trace"), 0);
    };
    for (int32_t id : ids) {
        host.clearCalls();
        const std::unique_ptr<CDDObject> object = context.session->attributes(id);
        Value described = describeObject(*object, host);
        addTrace(context, described);
        answers.add(described, asText);
    }
    return kExitOk;
}

int valid(Context& context) {
    host::RecordingHost& host = context.host();
    std::vector<int32_t> ids;
    for (const std::string& item : context.options.args) {
        ids.push_back(resolveItemOfKind(host, item, {DD_KIND_VARIABLE, DD_KIND_METHOD, DD_KIND_MENU},
                                        "only variables, methods and menus have a validity"));
    }
    Answers answers(context, ids.size(), false);
    const auto asText = [&](const Value& answer) {
        context.out << answer.find("name")->asString() << " (" << answer.find("id")->asInt()
                    << "): " << (answer.find("valid")->asBool() ? "valid" : "not valid") << "\n";
        writeTextList(context.out, "reports", answer.find("reports"));
        writeTextList(context.out, "trace", answer.find("trace"));
    };
    for (int32_t id : ids) {
        host.clearCalls();
        const std::size_t reportsBefore = host.reports().size();
        Value answer = Value::object();
        answer.set("id", id);
        answer.set("name", itemName(host, id));
        answer.set("valid", context.session->valid(id));
        addReports(context, answer, reportsBefore);
        addTrace(context, answer);
        answers.add(answer, asText);
    }
    return kExitOk;
}

// One menu entry and, for a sub-menu, its entries; `path` holds the menus
// above it, so that a menu that contains itself is not followed again. With
// --trace each entry carries the calls of its own requests.
Value menuNode(Context& context, int32_t id, std::vector<int32_t>& path) {
    host::RecordingHost& host = context.host();
    host.clearCalls();
    Value node = Value::object();
    node.set("id", id);
    node.set("name", itemName(host, id));
    const CDDObject* published = host.object(id);
    const enumDDObjectKind kind = published != nullptr ? published->objectKind() : DD_KIND_VARIABLE;
    node.set("kind", published != nullptr ? objectKindName(kind) : "unknown");
    node.set("valid", published != nullptr && hasValidity(kind) ? Value(context.session->valid(id)) : Value());
    if (published == nullptr || kind != DD_KIND_MENU) {
        addTrace(context, node);
        return node;
    }
    if (std::find(path.begin(), path.end(), id) != path.end()) {
        node.set("cycle", true);
        addTrace(context, node);
        return node;
    }
    const std::unique_ptr<CDDObject> object = context.session->attributes(id);
    const auto* menu = dynamic_cast<const CDDMenu*>(object.get());
    if (menu == nullptr) {
        addTrace(context, node);
        return node;
    }
    node.set("attributesAvailable", menu->getAttributesAvailable());
    node.set("label", text(menu->getLabel()));
    if (menu->hasAccess()) node.set("access", static_cast<int32_t>(menu->getAccess()));
    // Only the actions it has: what tells the two transfer lists apart.
    Value actions = Value::object();
    const std::pair<const char*, const CDDDefinitionList*> lists[] = {
        {"preRead", menu->getPreReadActions()},
        {"postRead", menu->getPostReadActions()},
        {"preWrite", menu->getPreWriteActions()},
        {"postWrite", menu->getPostWriteActions()},
    };
    for (const auto& [key, list] : lists) {
        if (list != nullptr && list->size() > 0) actions.set(key, actionNames(host, list));
    }
    if (!actions.members().empty()) node.set("actions", std::move(actions));
    addTrace(context, node);
    const CDDMenuItemList* list = menu->menuItems();
    // No list at all (null) is not an empty list ([]).
    Value& items = node.set("items", list != nullptr ? Value::array() : Value());
    path.push_back(id);
    for (int32_t i = 0; list != nullptr && i < list->size(); ++i) {
        const CDDMenuItem& item = list->at(i);
        const CDDDefinition* definition = item.getDefinition();
        if (definition == nullptr) continue;
        Value entry = menuNode(context, definition->getID(), path);
        entry.set("qualifier", [&] {
            Value indices = Value::array();
            for (int32_t bit = 0; bit < 32; ++bit) {
                if (item.getQualification(bit)) indices.push(bit);
            }
            return indices;
        }());
        if (item.hasDescription()) entry.set("description", text(item.getDescription()));
        items.push(std::move(entry));
    }
    path.pop_back();
    return node;
}

void writeMenuText(std::ostream& out, const Value& node, int depth) {
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << node.find("name")->asString() << " ("
        << node.find("id")->asInt() << ", " << node.find("kind")->asString() << ")";
    const Value& validity = *node.find("valid");
    if (validity.type() == Value::Type::Bool) out << (validity.asBool() ? " valid" : " not valid");
    if (const Value* qualifier = node.find("qualifier"); qualifier != nullptr && !qualifier->elements().empty()) {
        out << " qualifier";
        for (const Value& bit : qualifier->elements()) out << " " << bit.asInt();
    }
    if (const Value* access = node.find("access")) out << " access " << access->asInt();
    if (const Value* label = node.find("label"); label != nullptr && !label->asString().empty()) {
        out << " \"" << label->asString() << "\"";
    }
    if (const Value* description = node.find("description")) out << " \"" << description->asString() << "\"";
    if (const Value* available = node.find("attributesAvailable"); available != nullptr && !available->asBool()) {
        out << " (no attributes)";
    }
    if (node.find("cycle") != nullptr) out << " (contains itself; not followed)";
    if (const Value* items = node.find("items"); items != nullptr && items->type() == Value::Type::Null) {
        out << " (no item list)";
    }
    out << "\n";
    if (const Value* actions = node.find("actions")) {
        for (const auto& [key, names] : actions->members()) {
            out << std::string(static_cast<std::size_t>(depth) * 2 + 2, ' ') << key << ":";
            for (const Value& name : names.elements()) out << " " << name.asString();
            out << "\n";
        }
    }
    writeTextList(out, "trace", node.find("trace"), depth * 2 + 2);
    if (const Value* items = node.find("items")) {
        for (const Value& item : items->elements()) writeMenuText(out, item, depth + 1);
    }
}

int menu(Context& context) {
    host::RecordingHost& host = context.host();
    const int32_t id = resolveItemOfKind(host, context.options.args.front(), {DD_KIND_MENU}, "menu takes a menu");
    std::vector<int32_t> path;
    const Value tree = menuNode(context, id, path);
    if (context.options.json) {
        writeJson(context.out, tree);
        return kExitOk;
    }
    writeMenuText(context.out, tree, 0);
    return kExitOk;
}

// The access-code methods compare an entered code with this setting, a
// four-digit decimal number; any other setting could never be entered, so
// it is refused before the method runs. Its value is a secret: never echoed.
void checkServiceAccessCode() {
    const char* setting = std::getenv("DTM_SERVICE_ACCESS_CODE");
    if (setting == nullptr) return;
    const std::string code = setting;
    if (code.size() == 4 && std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; })) return;
    throw UsageError("the setting DTM_SERVICE_ACCESS_CODE must be four decimal digits (0000 to 9999); "
                     "leave it unset for no service access code");
}

const char* causeName(host::MethodEnding::Cause cause) {
    switch (cause) {
    case host::MethodEnding::Cause::Cancelled: return "cancelled prompt";
    case host::MethodEnding::Cause::Failed: return "failed call";
    case host::MethodEnding::Cause::Method: return "method";
    default: return "none";
    }
}

// What ended an aborted run: the cause, the call and what it named.
Value abortedBy(const host::MethodEnding& ending) {
    if (!ending.aborted) return Value();
    Value described = Value::object();
    described.set("cause", causeName(ending.cause));
    described.set("call", ending.call);
    described.set("name", ending.name.empty() ? Value() : Value(cp1252ToUtf8(ending.name)));
    return described;
}

std::string outcomeText(const Value& answer) {
    const Value& by = *answer.find("abortedBy");
    if (by.type() == Value::Type::Null) return "completed";
    const std::string cause = by.find("cause")->asString();
    const Value& name = *by.find("name");
    const std::string call =
        by.find("call")->asString() + "(" + (name.type() == Value::Type::Null ? "" : printable(name.asString())) + ")";
    if (cause == "method") return "aborted by the method: " + call;
    return "aborted by a " + cause + ": " + call;
}

// Script entries no prompt took and failures no call matched: faults the
// user meant to inject and that never happened.
Value runWarnings(const Context& context) {
    const host::RecordingHost& host = context.host();
    Value warnings = Value::array();
    const std::vector<std::optional<std::string>>& answers = context.options.answers;
    const std::size_t unused = host.unusedAnswers().size();
    for (std::size_t i = answers.size() - unused; i < answers.size(); ++i) {
        warnings.push(answers[i] ? "--answer " + quotedArgument(*answers[i]) + " was not used: no prompt or request took it"
                                 : std::string("--cancel was not used: no prompt or request took it"));
    }
    for (const auto& [operation, name] : host.unmatchedFailures()) {
        const std::string failure = operation + (name.empty() ? "" : "=" + cp1252ToUtf8(name));
        warnings.push("--fail " + quotedArgument(failure) + " matched no call");
    }
    return warnings;
}

int run(Context& context) {
    host::RecordingHost& host = context.host();
    const int32_t id = resolveItemOfKind(host, context.options.args.front(), {DD_KIND_METHOD}, "run takes a method");
    checkServiceAccessCode();
    if (context.options.forVariable) {
        host.setOwnVariable(resolveItemOfKind(host, *context.options.forVariable, {DD_KIND_VARIABLE}, "--for takes a variable"));
    }
    // A named parameter hands the method the current value of the variable
    // N names: an N that names no variable would pass nothing, silently.
    for (const MethodParameter& parameter : context.options.parameters) {
        if (parameter.name.empty()) continue;
        resolveItemOfKind(host, parameter.written, {DD_KIND_VARIABLE}, "a named --param takes a variable's ID");
    }
    for (const std::optional<std::string>& answer : context.options.answers) {
        if (!answer) {
            host.addCancel();
            continue;
        }
        const std::optional<std::string> converted = utf8ToCp1252(*answer);
        if (!converted) throw UsageError("bad answer " + quotedArgument(*answer) + ": " + whyNotCp1252(*answer));
        host.addAnswer(*converted);
    }
    for (const auto& [operation, name] : context.options.failures) {
        // Names and prompt texts are compared as the device writes them.
        host.failCall(operation, utf8ToCp1252(name).value_or(name));
    }
    // The method object as a host hands it over, with the named parameters given.
    std::unique_ptr<CDDObject> method = host.newObject(id);
    CDDNamedVariantList* parameters = method->getDefinition()->getNamedParameters();
    for (const MethodParameter& parameter : context.options.parameters) {
        parameters->Add(CStrPP(parameter.name.c_str()), CDDCommonVariant(parameter.value));
    }
    host.clearCalls();
    const std::size_t reportsBefore = host.reports().size();
    const std::size_t dialogueBefore = host.dialogue().size();
    const int32_t result =
        context.session->calc().executeMethod(0, method.get(), context.options.argument, context.options.noAbort);
    const host::MethodEnding& ending = host.methodEnding();
    Value answer = Value::object();
    answer.set("id", id);
    answer.set("name", itemName(host, id));
    answer.set("outcome", ending.aborted ? "aborted" : "completed");
    answer.set("abortedBy", abortedBy(ending));
    answer.set("result", result);
    const std::vector<std::string>& dialogue = host.dialogue();
    answer.set("dialogue", utf8Lines(std::vector<std::string>(dialogue.begin() + static_cast<std::ptrdiff_t>(dialogueBefore),
                                                              dialogue.end())));
    Value failedCalls = Value::array();
    for (const std::string& call : ending.failedCalls) failedCalls.push(printable(cp1252ToUtf8(call)));
    answer.set("failedCalls", std::move(failedCalls));
    const Value warnings = runWarnings(context);
    answer.set("warnings", warnings);
    addReports(context, answer, reportsBefore);
    addTrace(context, answer);
    for (const Value& warning : warnings.elements()) context.err << "dtmhost: warning: " << warning.asString() << "\n";
    const int status = ending.aborted ? kExitAborted : kExitOk;
    if (context.options.json) {
        writeJson(context.out, answer);
        return status;
    }
    for (const Value& line : answer.find("dialogue")->elements()) context.out << line.asString() << "\n";
    context.out << "outcome: " << outcomeText(answer) << "\n";
    const Value& failed = *answer.find("failedCalls");
    if (!failed.elements().empty()) {
        context.out << "failed calls:";
        for (const Value& call : failed.elements()) context.out << " " << call.asString();
        context.out << "\n";
    }
    context.out << "result: " << result << "\n";
    writeTextList(context.out, "reports", answer.find("reports"));
    writeTextList(context.out, "trace", answer.find("trace"));
    return status;
}

Value namesOf(const host::RecordingHost& host, const std::vector<int32_t>* ids) {
    if (ids == nullptr) return Value();  // never handed over
    Value names = Value::array();
    for (int32_t id : *ids) names.push(itemName(host, id));
    return names;
}

int sets(Context& context) {
    const host::RecordingHost& host = context.host();
    std::vector<int32_t> ids;
    for (const std::string& item : context.options.args) {
        ids.push_back(resolveItemOfKind(host, item, {DD_KIND_COMMAND, DD_KIND_VARIABLE},
                                        "commands have request and reply sets, variables dependency sets"));
    }
    Answers answers(context, ids.size());
    for (int32_t id : ids) {
        Value answer = Value::object();
        answer.set("id", id);
        answer.set("name", itemName(host, id));
        if (kindOf(host, id) == DD_KIND_COMMAND) {
            answer.set("kind", "command");
            const host::TransactionSets* transaction = host.transactionSets(id);
            answer.set("request", namesOf(host, transaction != nullptr ? &transaction->request : nullptr));
            answer.set("reply", namesOf(host, transaction != nullptr ? &transaction->reply : nullptr));
        } else {
            answer.set("kind", "variable");
            answer.set("dependencies", namesOf(host, host.dependencySet(id)));
        }
        if (context.options.trace) {
            // The calls that handed this item's sets over at build time.
            Value& trace = answer.set("trace", Value::array());
            for (const host::HostCall& call : host.calls()) {
                const bool setCall = call.op == "setRequestSet" || call.op == "setReplySet" || call.op == "setDependencySet";
                if (setCall && call.id == id) trace.push(traceLine(call));
            }
        }
        answers.add(answer, [&](const Value& shown) {
            Value untraced = Value::object();
            for (const auto& [key, value] : shown.members()) {
                if (key != "trace") untraced.set(key, value);
            }
            writeText(context.out, untraced);
            writeTextList(context.out, "trace", shown.find("trace"), 0);
        });
    }
    return kExitOk;
}

// Whether value name `name` is `wanted` to the store, which matches names
// without regard to ASCII case.
bool sameValueName(const std::string& name, const char* wanted) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return name.size() == std::strlen(wanted) &&
           std::equal(name.begin(), name.end(), wanted, [&](char a, char b) { return lower(a) == lower(b); });
}

// The value that names the plug-in's file holds the file system's bytes;
// every other text is the device's.
Value registryValueOf(const std::string& name, const platform::RegistryValue& value) {
    if (value.type == REG_SZ) {
        return Value(sameValueName(name, kPathValue) ? fileNameText(value.text()) : cp1252ToUtf8(value.text()));
    }
    if (value.type == REG_DWORD) return Value(value.dword());
    return Value();
}

// A key's values by name: texts and integers.
Value valuesOf(const std::vector<std::pair<std::string, platform::RegistryValue>>& read) {
    Value values = Value::object();
    for (const auto& [name, value] : read) values.set(cp1252ToUtf8(name), registryValueOf(name, value));
    return values;
}

// The name of the device's key below kRegistrationParent: its ident text, as the
// device-information object gives it.
std::string deviceKeyName(host::PluginModule& module) {
    std::unique_ptr<IDeviceInformation> information(module.information());
    if (information == nullptr) throw Failure("the plug-in gave no device-information object");
    const CStrPP ident = information->getDeviceIdentText();
    return std::string(ident.ptr(), static_cast<std::size_t>(ident.Length()));
}

// What the store's calls reported while `call` ran: one line per failure.
template <typename Call>
std::vector<std::string> registryFailures(Call call) {
    std::FILE* log = std::tmpfile();
    std::vector<std::string> failures;
    {
        const std::optional<std::string> fd =
            log != nullptr ? std::optional<std::string>(std::to_string(fileno(log))) : std::nullopt;
        const EnvironmentOverride errors("DTM_REGISTRY_ERRORS_FD", fd);
        call();
    }
    if (log == nullptr) return failures;
    std::rewind(log);
    std::string line;
    for (int c; (c = std::fgetc(log)) != EOF;) {
        if (c != '\n') {
            line += static_cast<char>(c);
        } else {
            failures.push_back(line);
            line.clear();
        }
    }
    if (!line.empty()) failures.push_back(line);
    std::fclose(log);
    return failures;
}

// A return code as a Windows programmer reads it: in hexadecimal, and beside the decimal.
std::string hexText(int32_t status) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%08X", static_cast<uint32_t>(status));
    return hex;
}

std::string statusText(int32_t status) { return std::to_string(status) + " (" + hexText(status) + ")"; }

// The store ends each failure with "(error N)", N a Windows error code; the
// code's name says what it means.
std::string failureText(const std::string& failure) {
#define DTM_ERROR_NAME(code) {code, #code}
    static const std::pair<LONG, const char*> kNames[] = {
        DTM_ERROR_NAME(ERROR_FILE_NOT_FOUND),    DTM_ERROR_NAME(ERROR_PATH_NOT_FOUND),
        DTM_ERROR_NAME(ERROR_ACCESS_DENIED),     DTM_ERROR_NAME(ERROR_INVALID_HANDLE),
        DTM_ERROR_NAME(ERROR_NOT_ENOUGH_MEMORY), DTM_ERROR_NAME(ERROR_WRITE_FAULT),
        DTM_ERROR_NAME(ERROR_BAD_NETPATH),       DTM_ERROR_NAME(ERROR_INVALID_PARAMETER),
        DTM_ERROR_NAME(ERROR_DISK_FULL),         DTM_ERROR_NAME(ERROR_INSUFFICIENT_BUFFER),
        DTM_ERROR_NAME(ERROR_MOD_NOT_FOUND),     DTM_ERROR_NAME(ERROR_ALREADY_EXISTS),
        DTM_ERROR_NAME(ERROR_FILENAME_EXCED_RANGE), DTM_ERROR_NAME(ERROR_CANTWRITE),
        DTM_ERROR_NAME(ERROR_KEY_DELETED),
    };
#undef DTM_ERROR_NAME
    // The store names the key and the file it failed on. The file's name is
    // the file system's; the keys this plug-in writes are plain ASCII, which
    // read the same either way.
    const std::string text = fileNameText(failure);
    const std::size_t open = text.rfind(" (error ");
    if (open == std::string::npos || text.back() != ')') return text;
    const std::string number = text.substr(open + 8, text.size() - open - 9);
    for (const auto& [code, name] : kNames) {
        if (number == std::to_string(code)) return text.substr(0, text.size() - 1) + ": " + name + ")";
    }
    return text;
}

// Whether `key` holds the device's registration whole: there, with every
// value the plug-in writes, named in any case.
bool registeredWhole(const platform::RegistryKey& key) {
    return key.found && std::all_of(std::begin(kRegistrationValues), std::end(kRegistrationValues), [&](const char* wanted) {
               return std::any_of(key.values.begin(), key.values.end(),
                                  [&](const auto& value) { return sameValueName(value.first, wanted); });
           });
}

// The exit status of a registration: a refusal is a failure, with what the
// store said about it; so is an export that says it succeeded where the
// store, read back, does not show it done.
int registrationResult(bool add, int32_t status, const platform::RegistryKey& after,
                       const std::vector<std::string>& failures) {
    const std::string call = add ? "registration failed: DllRegisterServer returned "
                                 : "unregistration failed: DllUnregisterServer returned ";
    std::string message;
    if (status != 0) {
        message = call + statusText(status);
        if (failures.empty()) message += " (the store reported no cause)";
    } else if (add && !registeredWhole(after)) {
        message = call + "0, but the registry store does not hold the device's key whole";
    } else if (!add && after.found) {
        message = call + "0, but the device's key is still in the registry store";
    } else {
        return kExitOk;
    }
    for (const std::string& failure : failures) message += "\n  " + failureText(failure);
    throw Failure(message);
}

// The exports answer only success or failure, so the store is read back
// afterwards, and the store's own report says what failed. The answer shows
// the device's own key, as the call left it (what an unregistration removed:
// what it held before), and counts the other device keys beside it. The
// store's folder is opened once, where it is there when the run starts: the
// registration and the answer act on that folder whatever is put in place of
// its path meanwhile (where it is not there yet, the registration makes it,
// and the answer opens it then). A store that cannot be read back fails the
// run, naming why, and what was not read is not answered (null in JSON,
// "unknown" in text). The store's location is known here: without one the
// run was refused before the plug-in was loaded.
int registration(Context& context, bool add) {
    host::PluginModule& module = *context.module;
    const platform::HeldRegistryStore store;
    const std::string name = deviceKeyName(module);
    const std::string key = std::string(kRegistrationParent) + "\\" + name;
    const platform::RegistryKey before = add ? platform::RegistryKey() : platform::registryKey(HKEY_LOCAL_MACHINE, key);
    int32_t status = 0;
    const std::vector<std::string> failures =
        registryFailures([&] { status = add ? module.registerServer() : module.unregisterServer(); });
    // A store that a registration which says it is done made is there now,
    // or else cannot be read back.
    std::optional<platform::HeldRegistryStore> made;
    if (add && status == 0 && !store.failure().empty()) made.emplace();
    const std::string unopened = made ? made->failure() : std::string();
    const platform::RegistryKey after = platform::registryKey(HKEY_LOCAL_MACHINE, key);
    const platform::RegistrySubkeyCount keys = platform::registrySubkeyCount(HKEY_LOCAL_MACHINE, kRegistrationParent);
    // What cannot be read back is not answered: the run fails, naming why
    // (after the export's own failure, where it failed too).
    std::string unread;
    for (const std::string* failure : {&before.failure, &unopened, &after.failure, &keys.failure}) {
        if (unread.empty() && !failure->empty()) unread = "cannot read the registry store back: " + fileNameText(*failure);
    }
    if (status == 0 && !unread.empty()) throw Failure(unread);
    const bool afterRead = unopened.empty() && after.failure.empty();
    // The other keys are the listing less the device's own, so they are
    // counted only where its key was read too. A registration said done
    // whose key the look does not find is no such read: the look may have
    // missed a key that the listing holds.
    const bool keyKnown = afterRead && !(add && status == 0 && !after.found);
    const bool removed = afterRead && !after.found && before.failure.empty() && before.found;
    const platform::RegistryKey& shown = removed ? before : after;
    Value device = Value::object();
    device.set("key", cp1252ToUtf8(name));
    device.set("registered", afterRead ? Value(after.found) : Value());
    device.set("values", afterRead && shown.found ? valuesOf(shown.values) : Value());
    Value answer = Value::object();
    answer.set("operation", add ? "register" : "unregister");
    answer.set("status", status);
    answer.set("statusHex", hexText(status));
    answer.set("store", fileNameText(platform::registryStoreRoot()));
    answer.set("device", device);
    answer.set("otherDevices", keyKnown && keys.failure.empty()
                                   ? Value(static_cast<int64_t>(keys.count - (after.found && keys.count > 0 ? 1 : 0)))
                                   : Value());
    Value& errors = answer.set("errors", Value::array());
    for (const std::string& failure : failures) errors.push(Value(failureText(failure)));
    std::vector<std::string> reported = failures;
    if (!unread.empty()) {
        errors.push(Value(unread));
        reported.push_back(unread);
    }
    if (context.options.json) {
        writeJson(context.out, answer);
        return registrationResult(add, status, after, reported);
    }
    std::ostream& out = context.out;
    const std::string& folder = answer.find("store")->asString();
    out << (add ? "DllRegisterServer" : "DllUnregisterServer") << " returned " << statusText(status) << "\n"
        << "registry store: " << boundedLine(folder, kLineCharacters) << "\n"
        << "HKEY_LOCAL_MACHINE\\" << kRegistrationParent << "\\" << device.find("key")->asString() << ": "
        << (!afterRead ? "unknown" : after.found ? "registered" : removed ? "removed" : "not registered") << "\n";
    if (!(device.find("values")->type() == Value::Type::Null)) {
        for (const auto& [valueName, value] : device.find("values")->members()) {
            out << "  " << valueName << " = "
                << (sameValueName(valueName, kPathValue) ? printable(scalarText(value)) : scalarText(value)) << "\n";
        }
    }
    const Value& others = *answer.find("otherDevices");
    out << "other device keys: " << (others.type() == Value::Type::Null ? std::string("unknown") : scalarText(others)) << "\n";
    return registrationResult(add, status, after, reported);
}

int registerServer(Context& context) { return registration(context, true); }
int unregisterServer(Context& context) { return registration(context, false); }

struct Subcommand {
    const char* name;
    unsigned bit;  // its bit among the subcommands, for the options it takes
    const char* arguments;
    std::size_t minArgs;
    std::size_t maxArgs;
    bool needsDefinitions;  // else only the module is loaded
    bool asksValues;        // its requests read current values: the simulated device is started
    int (*run)(Context&);
    const char* summary;
    const char* example;
};

constexpr std::size_t kMany = static_cast<std::size_t>(-1);

const Subcommand kSubcommands[] = {
    {"info", kInfo, "", 0, 0, false, false, info, "device-information answers and data-category counts",
     "dtmhost info --json"},
    {"catalogue", kCatalogue, "", 0, 0, true, false, catalogue,
     "every item: ID, kind, name (variables: type code, class mask)", "dtmhost catalogue --json"},
    {"show", kShow, "ITEM...", 1, kMany, true, true, show, "an item's attributes after an attribute request",
     "dtmhost show phys_measid 265 --trace"},
    {"valid", kValid, "ITEM...", 1, kMany, true, true, valid, "validity of variables, methods and menus",
     "dtmhost valid phys_hmi_format --set phys_hmi_assign_line_1=1 --trace"},
    {"menu", kMenu, "ITEM", 1, 1, true, true, menu, "a menu as a tree, each entry with its validity",
     "dtmhost menu DTM_online_root_menu --zeros"},
    {"run", kRun, "METHOD", 1, 1, true, true, run, "run a method against the simulated device, print its dialogue",
     "dtmhost run func11_preset_totalizer --answer 1 --trace"},
    {"sets", kSets, "ITEM...", 1, kMany, true, true, sets,
     "request and reply sets of commands, dependency sets of variables", "dtmhost sets read_phys_measid phys_measid"},
    {"register", kRegister, "", 0, 0, false, false, registerServer, "self-registration into the registry store",
     "dtmhost register --registry /tmp/dtm-store"},
    {"unregister", kUnregister, "", 0, 0, false, false, unregisterServer, "remove the self-registration",
     "dtmhost unregister --registry /tmp/dtm-store"},
};

const Subcommand* findSubcommand(const std::string& name) {
    for (const Subcommand& command : kSubcommands) {
        if (name == command.name) return &command;
    }
    return nullptr;
}

std::string commandHead(const Subcommand& command) {
    return std::string(command.name) + (*command.arguments ? " " : "") + command.arguments;
}

// The options that `uses` takes, one per line with its help.
void writeOptions(std::ostream& out, unsigned uses) {
    out << "\nOPTIONS\n";
    for (const OptionSpec& option : kOptions) {
        if ((option.uses & uses) == 0) continue;
        const std::string head = std::string(option.name) + (*option.argument ? " " : "") + option.argument;
        out << "  " << std::left << std::setw(18) << head << " ";
        for (const char* c = option.help; *c != '\0'; ++c) {
            out << *c;
            if (*c == '\n') out << std::string(21, ' ');
        }
        out << "\n";
    }
    out << "  " << std::left << std::setw(18) << "-h, --help" << " this text (with no other option)\n";
}

// Where the reference of the JSON's keys is: installed beside the tool's
// other files, else in the sources the tool was built from.
std::string jsonReference() {
    const std::filesystem::path installed =
        std::filesystem::path(host::programFolder()) / DTM_BIN_TO_DOC / "dtmhost-json.md";
    std::error_code ignored;
    if (std::filesystem::is_regular_file(installed, ignored)) return installed.lexically_normal().string();
    if (std::filesystem::is_regular_file(DTM_SOURCE_JSON_REFERENCE, ignored)) return DTM_SOURCE_JSON_REFERENCE;
    return std::string("dtmhost-json.md in the documentation folder of the installation (") + DTM_BIN_TO_DOC +
           " from the folder of dtmhost)";
}

void writeJsonReference(std::ostream& out) {
    out << "\nJSON REFERENCE\n  " << fileNameText(jsonReference()) << "\n";
}

void writeExitStatus(std::ostream& out, bool run) {
    out << "\nEXIT STATUS\n"
           "  0  success" << (run ? ": the method completed" : "") << "\n"
           "  1  the plug-in could not be opened, or an operation or the output failed\n"
           "  2  bad arguments or settings\n";
    if (run) out << "  3  the method aborted (the outcome says by what)\n";
}

void writeUsage(std::ostream& out) {
    out << "usage: dtmhost [OPTION]... SUBCOMMAND [ARG]...\n"
           "       dtmhost help [SUBCOMMAND]\n"
           "       dtmhost --version\n"
           "\nSUBCOMMANDS (ITEM is a name or an ID)\n";
    for (const Subcommand& command : kSubcommands) {
        out << "  " << std::left << std::setw(18) << commandHead(command) << command.summary << "\n";
    }
    out << "  " << std::left << std::setw(18) << "help [SUBCOMMAND]"
        << "this text, or a subcommand's own usage with its options and an example\n"
           "                    (help, -h and --help take no other option)\n";
    writeOptions(out, kEvery);
    out << "  --version          the version of dtmhost and the commit it was built from\n"
           "                     (given alone on its command line, once)\n"
           "\nThe simulated device that show, valid, menu, run and sets ask starts with\n"
           "every variable at the default the plug-in publishes (asked in ascending ID\n"
           "order until no default changes), then takes the --set values.\n"
           "\nNUMBERS\n"
           "  An integer (an item ID, a --set, --answer, --argument or --param value) is\n"
           "  decimal or, after 0x, hexadecimal, with an optional sign: 265, +5, -3, 0x1F.\n"
           "  A leading zero does not make it octal (010 is ten). A float is decimal with\n"
           "  an optional exponent (2.5, -1e-3); --set also takes inf, -inf and nan.\n"
           "\nENVIRONMENT\n"
           "  DTM_PLUGIN               the plug-in opened when --plugin is not given\n"
           "  DTM_REGISTRY_ROOT        folder of the registry store when --registry is not given\n"
           "                           (relative to the current folder, as --registry is)\n"
           "  XDG_DATA_HOME            else the store is $XDG_DATA_HOME/dtm-registry; only an\n"
           "                           absolute value counts (a relative one is ignored)\n"
           "  HOME                     else the store is $HOME/.local/share/dtm-registry; only\n"
           "                           an absolute value counts. With none of these and no\n"
           "                           --registry, register and unregister are refused (exit status 2)\n"
           "  DTM_SERVICE_ACCESS_CODE  the service access code the access-code methods compare\n"
           "                           with: four decimal digits; unset, no code gives service access\n"
           "  A DTM_ setting is read only where it applies. Set but empty, it is refused there\n"
           "  (exit status 2), as an empty --plugin or --registry is: it is not taken as unset.\n";
    writeJsonReference(out);
    out << "\nEXIT STATUS\n"
           "  0  success (run: the method completed)\n"
           "  1  the plug-in could not be opened, or an operation or the output failed\n"
           "  2  bad arguments or settings\n"
           "  3  run: the method aborted (the outcome says by what)\n"
           "A reader that closes the output early ends dtmhost by SIGPIPE, as it ends other tools.\n";
}

void writeSubcommandUsage(std::ostream& out, const Subcommand& command) {
    out << "usage: dtmhost [OPTION]... " << commandHead(command) << "\n\n" << command.summary;
    if (command.minArgs > 0 && std::string(command.arguments).rfind("ITEM", 0) == 0) out << " (ITEM is a name or an ID)";
    out << "\n";
    writeOptions(out, command.bit);
    out << "\nEXAMPLE\n  " << command.example << "\n";
    writeJsonReference(out);
    writeExitStatus(out, command.bit == kRun);
}

// A setting that is set names something, as the option it stands for does:
// set but empty, it is refused where it applies, not taken as unset.
void refuseEmptySetting(const char* name) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value == '\0') {
        throw UsageError(std::string("the setting ") + name + " is empty: give it a value or leave it unset");
    }
}

// Each option given must be one the subcommand takes.
void checkOptions(const Options& options, const Subcommand& command) {
    for (const OptionSpec* option : options.given) {
        if ((option->uses & command.bit) != 0) continue;
        if (option->uses == kRun) throw UsageError(std::string(option->name) + " applies to run only");
        throw UsageError(std::string(option->name) + " does not apply to " + command.name);
    }
}

int dispatch(const Options& options, std::ostream& out, std::ostream& err) {
    const Subcommand* found = findSubcommand(options.subcommand);
    if (found == nullptr) throw UsageError("unknown subcommand " + quotedArgument(options.subcommand));
    const Subcommand& command = *found;
    checkOptions(options, command);
    if (options.args.size() < command.minArgs) throw UsageError(std::string(command.name) + " needs " + command.arguments);
    if (options.args.size() > command.maxArgs) {
        throw UsageError(std::string(command.name) + " takes " +
                         (command.maxArgs == 0 ? std::string("no arguments") : std::string("one ") + command.arguments));
    }

    // The platform's registry store reads its folder from the environment.
    const bool usesStore = (command.bit & (kRegister | kUnregister)) != 0;
    if (!options.registry && usesStore) refuseEmptySetting("DTM_REGISTRY_ROOT");
    const EnvironmentOverride registryRoot("DTM_REGISTRY_ROOT", options.registry);
    // Without a store there is nothing to register into or read back: a
    // setting left out, refused before the plug-in is loaded.
    if (usesStore && platform::registryStoreRoot().empty()) {
        throw UsageError(std::string(command.name) +
                         " needs a registry store: give --registry, or set DTM_REGISTRY_ROOT, or XDG_DATA_HOME or "
                         "HOME to an absolute path");
    }
    if (!options.plugin) refuseEmptySetting("DTM_PLUGIN");
    // A file that the user did not name on this command line is hard to
    // place: a refusal says where it came from.
    const bool fromSetting = !options.plugin && std::getenv("DTM_PLUGIN") != nullptr;
    const std::string path = options.plugin.value_or(host::PluginModule::defaultPath());
    // Answers for people keep terminal controls out; JSON escapes its own.
    TerminalSafeBuffer safeBuffer(out);
    std::ostream safeOut(&safeBuffer);
    safeOut.exceptions(out.exceptions());
    Context context{options, options.json ? out : safeOut, err};
    try {
        host::tryLoadInChild(path);  // a damaged file ends the trial's child, not the tool
        if (command.needsDefinitions) {
            // Only a trace reads the call log.
            host::Session session(path, true, options.trace);
            context.session = &session;
            if (command.asksValues && !options.zeros) session.seedDefaults();
            applySets(context);
            applyNoValues(context);
            return command.run(context);
        }
        host::PluginModule module(path);
        context.module = &module;
        return command.run(context);
    } catch (const host::LoadError& error) {
        // The path is the user's: a line break in it must not split the message.
        throw Failure(std::string("cannot open the plug-in") + (fromSetting ? " named by the setting DTM_PLUGIN" : "") +
                      ": " + escapedWithin(error.what(), path));
    }
}

// --help, help and --version: what the tool says of itself.
void writeHelp(const Options& options, std::ostream& out) {
    if (options.version) {
        if (options.arguments != 1) throw UsageError("--version stands alone on its command line, once");
        out << "dtmhost " << kVersion;
        if (*kCommit != '\0') out << " (commit " << kCommit << ")";
        out << "\n";
        return;
    }
    // One rule for every page: -h or --help shows the page of the one word
    // given with it, and help the page of the one word after it; without a
    // word, the tool's own page. "help --help" thus asks about help itself,
    // as "show --help" asks about show. The pages are the same whatever else
    // is given: an option or a second word would be ignored without a word
    // said, so it is refused, as a subcommand refuses one.
    const std::string asked = options.help ? options.helpAs : "help";
    if (!options.given.empty()) throw UsageError(std::string(options.given.front()->name) + " does not apply to " + asked);
    std::vector<std::string> words;
    if (options.hasSubcommand) words.push_back(options.subcommand);
    words.insert(words.end(), options.args.begin(), options.args.end());
    if (!options.help) words.erase(words.begin());  // the word "help" itself
    if (words.size() > 1) {
        throw UsageError(asked + " takes one SUBCOMMAND at most: " + quotedArgument(words[1]) + " is one too many");
    }
    if (words.empty()) return writeUsage(out);
    // An empty topic (an unset variable of a script) is refused as any other
    // unknown one: only no word at all asks for the tool's own page.
    const std::string& topic = words.front();
    if (topic == "help") {
        out << "usage: dtmhost help [SUBCOMMAND]\n\n"
               "dtmhost's usage, or a subcommand's own usage with its options and an example\n"
               "\nOPTIONS\n  " << std::left << std::setw(18) << "-h, --help" << " this text (with no other option)\n"
               "\nEXAMPLE\n  dtmhost help run\n";
        return writeExitStatus(out, false);
    }
    const Subcommand* command = findSubcommand(topic);
    if (command == nullptr) throw UsageError("unknown subcommand " + quotedArgument(topic));
    writeSubcommandUsage(out, *command);
}

}  // namespace

int runTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    try {
        const Options options = parseArguments(args);
        int status = kExitOk;
        if (options.help || options.version || options.subcommand == "help") {
            writeHelp(options, out);
        } else if (!options.hasSubcommand) {
            throw UsageError("no subcommand given");
        } else {
            // An empty word (an unset variable of a script) is an unknown subcommand, as it is to help.
            status = dispatch(options, out, err);
        }
        // Output that did not reach its reader fails the run, whatever the
        // subcommand answered. A stream that raises errors says why itself.
        out.flush();
        if (!out) throw Failure("cannot write the output");
        return status;
    } catch (const OutputClosed&) {
        return kExitOutputClosed;  // the reader went away: nothing to say to anyone
    } catch (const UsageError& error) {
        err << "dtmhost: " << messageText(error.what()) << "\n(dtmhost --help lists subcommands and options)\n";
        return kExitUsage;
    } catch (const std::exception& error) {
        err << "dtmhost: " << messageText(error.what()) << "\n";
        return kExitFailure;
    }
}

}  // namespace cli
