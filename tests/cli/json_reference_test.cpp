// The JSON reference (docs/dtmhost-json.md) names every key the tool writes:
// each subcommand's JSON, over every item, is read back and each key looked
// up in that subcommand's section of it (or in the conventions above them);
// where the section gives the key's kind, each value of it must be of that kind.
// What it says of the subcommands that take --json and of the items that hold
// named parameters holds too.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/DocumentText.h"
#include "cli/JsonReader.h"
#include "cli/TempFolder.h"
#include "cli/ToolRun.h"
#include "host/cli/Cli.h"

namespace {

using clitest::oneLine;

// Every definition names its named parameters, found anywhere in the document.
std::size_t namedParameterLists(const cli::Value& value) {
    // Counts each non-empty namedParameters array in the tree; an empty array adds nothing, so a
    // document whose definitions all give [] counts 0.
    std::size_t found = 0;
    for (const auto& [key, child] : value.members()) {
        if (key == "namedParameters" && !child.elements().empty()) ++found;
        // The names below a values key are store data, so the walk does not go there; every other
        // member, namedParameters included, is walked.
        if (key != "values") found += namedParameterLists(child);
    }
    for (const cli::Value& element : value.elements()) found += namedParameterLists(element);
    return found;
}

// Every key in the document; the names below a registry key's "values" are
// the store's data, not keys.
void collectKeys(const cli::Value& value, std::set<std::string>& keys) {
    for (const auto& [key, child] : value.members()) {
        // The values key itself is kept, since the reference must name it; only what lies below it
        // is skipped.
        keys.insert(key);
        if (key != "values") collectKeys(child, keys);
    }
    for (const cli::Value& element : value.elements()) collectKeys(element, keys);
}

// The reference's text for one subcommand: the conventions, then the section
// whose heading names it ("## register and unregister" serves both).
std::string sectionFor(const std::string& reference, const std::string& subcommand) {
    // Everything before the first level-two heading is the conventions, which apply to every
    // subcommand; with no such heading, find gives npos and the whole reference is returned.
    const std::size_t firstSection = reference.find("\n## ");
    std::string text = reference.substr(0, firstSection);
    for (std::size_t at = firstSection; at != std::string::npos;) {
        // Each section runs from its own newline up to the next heading's newline, or to the end
        // of the reference.
        const std::size_t next = reference.find("\n## ", at + 1);
        const std::string section = reference.substr(at, next == std::string::npos ? std::string::npos : next - at);
        // Skips the newline, the two hashes and the space; the heading ends at the section's
        // second newline. "## register and unregister" yields "register and unregister".
        const std::string heading = section.substr(4, section.find('\n', 1) - 4);
        std::istringstream words(heading);
        // Whole words are compared, so a heading naming only unregister does not match register;
        // every matching section is appended.
        for (std::string word; words >> word;) {
            if (word == subcommand) text += section;
        }
        at = next;
    }
    return text;
}

// One kind a key's value may have: "integer", "array of texts", "null"...
struct Kind {
    cli::Value::Type type;
    std::optional<cli::Value::Type> elements;  // an array's, where the kind names them

    // The value's type must be the kind's; where the kind names an element type each element must
    // have it too, so an empty array fits "array of integers".
    bool fits(const cli::Value& value) const {
        if (value.type() != type) return false;
        if (!elements) return true;
        return std::all_of(value.elements().begin(), value.elements().end(),
                           [&](const cli::Value& element) { return element.type() == *elements; });
    }
};

std::optional<Kind> kindNamed(const std::string& word) {
    using Type = cli::Value::Type;
    // Lookups are by whole word, so a kind must be spelled exactly as listed; any other word
    // returns nullopt and kindsIn reports it.
    static const std::map<std::string, Kind> kKinds = {
        {"integer", {Type::Int, std::nullopt}},          {"double", {Type::Double, std::nullopt}},
        {"text", {Type::String, std::nullopt}},          {"bool", {Type::Bool, std::nullopt}},
        {"object", {Type::Object, std::nullopt}},        {"value", {Type::Object, std::nullopt}},
        {"null", {Type::Null, std::nullopt}},            {"array", {Type::Array, std::nullopt}},
        {"array of integers", {Type::Array, Type::Int}}, {"array of texts", {Type::Array, Type::String}},
    };
    const auto found = kKinds.find(word);
    if (found == kKinds.end()) return std::nullopt;
    return found->second;
}

// The kinds a section's table rows give their keys ("| `a`, `b` | text or null | ..."); a
// row with an empty kind cell gives none. A kind the test cannot read is reported.
std::map<std::string, std::vector<Kind>> kindsIn(const std::string& section, std::vector<std::string>& unreadable) {
    std::map<std::string, std::vector<Kind>> kinds;
    std::istringstream lines(section);
    for (std::string line; std::getline(lines, line);) {
        // Only table rows whose first cell opens with a code span name keys; header and separator
        // rows begin otherwise and are skipped.
        if (line.rfind("| `", 0) != 0) continue;
        std::vector<std::string> cells;  // between the bars, blanks around them left out
        // Starts after the leading bar; each pass takes the text up to the next bar, or the line's
        // end, trimmed of spaces. "| `a`, `b` | text or null |" gives "`a`, `b`" and "text or
        // null".
        for (std::size_t at = 1; at < line.size();) {
            const std::size_t bar = std::min(line.find('|', at), line.size());
            const std::size_t first = line.find_first_not_of(' ', at);
            const std::size_t last = line.find_last_not_of(' ', bar - 1);
            // A cell of only spaces, or two bars side by side, gives an empty string rather than a
            // negative length.
            cells.push_back(first < bar && last != std::string::npos && last >= first ? line.substr(first, last - first + 1)
                                                                                      : std::string());
            at = bar + 1;
        }
        // A row with no kind cell, or an empty one, adds no kinds, so its keys are only looked up
        // by name.
        if (cells.size() < 2 || cells[1].empty()) continue;
        const std::string& keys = cells[0];
        const std::string& cell = cells[1];
        std::vector<Kind> alternatives;
        for (std::size_t start = 0; start != std::string::npos;) {
            // Splits on " or ": "array of texts or null" yields "array of texts", then "null",
            // each looked up on its own.
            const std::size_t next = cell.find(" or ", start);
            const std::string word = cell.substr(start, next == std::string::npos ? std::string::npos : next - start);
            if (const std::optional<Kind> kind = kindNamed(word)) {
                alternatives.push_back(*kind);
            } else {
                // The first 60 characters of the row are kept so the failure message shows where
                // the unknown word stood.
                unreadable.push_back(word + " (in: " + line.substr(0, 60) + ")");
            }
            start = next == std::string::npos ? next : next + 4;
        }
        // Steps from each opening backtick to the one after its closing backtick: in "`a`, `b`" it
        // finds a at 0, then b at 5.
        for (std::size_t at = keys.find('`'); at != std::string::npos; at = keys.find('`', keys.find('`', at + 1) + 1)) {
            const std::string key = keys.substr(at + 1, keys.find('`', at + 1) - at - 1);
            // Appended rather than replaced, so a key listed in several rows may take any kind
            // those rows give.
            kinds[key].insert(kinds[key].end(), alternatives.begin(), alternatives.end());
        }
    }
    return kinds;
}

// Values whose kind the section does not allow, as "key: value kind" lines.
void checkKinds(const cli::Value& value, const std::map<std::string, std::vector<Kind>>& kinds,
                std::set<std::string>& wrong) {
    for (const auto& [key, child] : value.members()) {
        const auto listed = kinds.find(key);
        // Keys with no listed kind are not checked; a listed key fails only when none of its
        // alternatives fits.
        if (listed != kinds.end() &&
            std::none_of(listed->second.begin(), listed->second.end(), [&](const Kind& kind) { return kind.fits(child); })) {
            // The type is printed as its enumerator's number; since the result is a set, the same
            // key and type are reported once.
            wrong.insert(key + ": value of type " + std::to_string(static_cast<int>(child.type())));
        }
        // As in collectKeys, the store data below values is not checked, though the values member
        // itself is.
        if (key != "values") checkKinds(child, kinds, wrong);
    }
    for (const cli::Value& element : value.elements()) checkKinds(element, kinds, wrong);
}

std::vector<std::string> allOf(const char* kind, bool withValidity = false) {
    // Reads the catalogue's plain-text rows, each an id, a tab, the item's kind, and possibly more
    // after a further tab.
    std::istringstream rows(tool({"catalogue"}).out);
    std::vector<std::string> ids;
    for (std::string row; std::getline(rows, row);) {
        const std::string id = row.substr(0, row.find('\t'));
        const std::string itemKind = row.substr(id.size() + 1, row.find('\t', id.size() + 1) - id.size() - 1);
        // withValidity ignores kind and takes variables, methods and menus; otherwise a null kind
        // takes every item and a given kind only items of that kind.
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
    // Fixed runs, to which the show, valid, sets and menu runs over the catalogue's items are
    // added below; register runs before unregister against the same store folder.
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
    std::size_t withNamedParameters = 0;
    std::set<std::string> wrongKinds;
    std::vector<std::string> unreadable;
    std::size_t keysSeen = 0;
    std::size_t keysWithKind = 0;
    for (std::vector<std::string> args : runs) {
        // --json goes first, before any --trace or --registry option.
        args.insert(args.begin(), "--json");
        const ToolRun run = tool(args);
        // The subcommand is the first argument that names one; the options and the store path
        // before it are none of these names.
        const std::string subcommand = *std::find_if(args.begin(), args.end(), [](const std::string& arg) {
            return arg == "info" || arg == "catalogue" || arg == "show" || arg == "valid" || arg == "menu" ||
                   arg == "run" || arg == "sets" || arg == "register" || arg == "unregister";
        });
        // Either status lets the output be parsed and checked; any other status stops the test
        // with the subcommand and its standard error.
        ASSERT_TRUE(run.status == cli::kExitOk || run.status == cli::kExitAborted) << subcommand << ": " << run.err;
        std::set<std::string> keys;
        const cli::Value document = clitest::parseJson(run.out);
        collectKeys(document, keys);
        withNamedParameters += namedParameterLists(document);
        // Distinct keys per run, summed over runs, so a key that occurs in several runs counts
        // once for each of them.
        keysSeen += keys.size();
        const std::string section = sectionFor(reference.str(), subcommand);
        for (const std::string& key : keys) {
            // The lookup is textual: the key in backticks anywhere in the conventions or the
            // subcommand's section counts as named, in a table or not.
            if (section.find("`" + key + "`") == std::string::npos) missing.push_back(key + " (" + subcommand + ")");
        }
        // The conventions are parsed again for each run, so an unreadable kind there is reported
        // once per run.
        const std::map<std::string, std::vector<Kind>> kinds = kindsIn(section, unreadable);
        keysWithKind += static_cast<std::size_t>(std::count_if(keys.begin(), keys.end(), [&](const std::string& key) {
            return kinds.count(key) > 0;
        }));
        std::set<std::string> wrong;
        checkKinds(document, kinds, wrong);
        // Tagging with the subcommand keeps the same wrong key from different subcommands apart in
        // the set.
        for (const std::string& line : wrong) wrongKinds.insert(line + " (" + subcommand + ")");
    }
    EXPECT_THAT(missing, ::testing::IsEmpty()) << "keys the tool writes that docs/dtmhost-json.md does not name";
    EXPECT_THAT(wrongKinds, ::testing::IsEmpty()) << "values of another kind than docs/dtmhost-json.md gives";
    EXPECT_THAT(unreadable, ::testing::IsEmpty()) << "kinds in docs/dtmhost-json.md that are none of the known ones";
    EXPECT_GT(keysSeen, 100u);
    // Integer arithmetic: with 200 keys seen, at least 151 must have a kind.
    EXPECT_GT(keysWithKind, keysSeen * 3 / 4) << "most keys have a kind to check";
    // The sentence is searched in oneLine's form of the reference. The check holds only when the
    // sentence is present exactly when no definition gave a non-empty namedParameters list.
    const bool saysNoItemHasAny =
        oneLine(reference.str()).find("is `[]` where the definition has none: on every item of this plug-in") !=
        std::string::npos;
    EXPECT_EQ(saysNoItemHasAny, withNamedParameters == 0)
        << withNamedParameters << " definitions hold named parameters; docs/dtmhost-json.md says otherwise";
}

// The reference opens saying which subcommands take --json: those it names
// as the exceptions are the ones whose usage lists no --json.
TEST(JsonReference, NamesTheSubcommandsThatTakeNoJson) {
    const std::string reference = oneLine(clitest::readDocument(DTM_JSON_REFERENCE));
    // The claim runs from "Every subcommand" to the first " takes `--json`" after it; if either is
    // absent, find gives npos and the assertion stops the test.
    const std::size_t start = reference.find("Every subcommand");
    const std::size_t end = reference.find(" takes `--json`", start);
    ASSERT_TRUE(start != std::string::npos && end != std::string::npos)
        << "docs/dtmhost-json.md no longer says which subcommands take --json";
    std::set<std::string> excepted;
    const std::string claim = reference.substr(start, end - start);
    // Pairs backticks in order and takes what lies between each pair; a backtick with no partner
    // fails the test.
    for (std::size_t at = claim.find('`'); at != std::string::npos;) {
        const std::size_t close = claim.find('`', at + 1);
        ASSERT_NE(close, std::string::npos) << "a code span without its end in: " << claim;
        excepted.insert(claim.substr(at + 1, close - at - 1));
        at = claim.find('`', close + 1);
    }
    // The subcommands as the help lists them: "  name ARGS   what it does".
    const std::string help = toolAsGiven({"--help"}).out;
    // Starts at the SUBCOMMANDS heading line; the getline after it drops that heading.
    std::istringstream lines(help.substr(help.find("\nSUBCOMMANDS") + 1));
    std::string line;
    std::getline(lines, line);
    std::set<std::string> withoutJson;
    std::size_t subcommands = 0;
    while (std::getline(lines, line) && !line.empty()) {
        // Entries are indented by exactly two spaces; lines indented further continue a
        // description, and unindented lines are not entries.
        if (line.rfind("  ", 0) != 0 || line[2] == ' ') continue;
        const std::string subcommand = line.substr(2, line.find(' ', 2) - 2);
        ++subcommands;
        const ToolRun usage = toolAsGiven({"help", subcommand});
        ASSERT_EQ(usage.status, cli::kExitOk) << subcommand;
        // A subcommand counts as taking --json when its usage has a line that starts with two
        // spaces, then --json and a space.
        if (usage.out.find("\n  --json ") == std::string::npos) withoutJson.insert(subcommand);
    }
    // Ten or more entries show the help was parsed; a layout the loop cannot read would leave both
    // sets empty and equal.
    EXPECT_GE(subcommands, 10u);
    // Both directions hold: each named exception lacks --json in its usage, and each subcommand
    // lacking it is named.
    EXPECT_EQ(excepted, withoutJson);
}

}  // namespace
