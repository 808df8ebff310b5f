// Analog-input blocks 1 to 8 side by side: every way in which the blocks
// differ, each as a row of eight expected answers, asked of the plug-in by
// item name as a host would. The template's own tests cover the logic of the
// conditional slots; these rows cover what each block makes of them.
#include <cstdint>
#include <functional>
#include <map>
#include <regex>
#include <memory>
#include <string>
#include <vector>

#include "support/Expectations.h"
#include "support/ItemNames.h"

namespace ai_blocks_test {
namespace {

// The name of block `n`'s item, `pattern` with %d for the block number.
std::string nameIn(const char* pattern, int n) {
    // The name is built in a 128-character buffer; snprintf cuts a longer result short and still
    // ends it with a terminator, so a name over 127 characters would be looked up truncated rather
    // than overrunning the buffer.
    char name[128];
    std::snprintf(name, sizeof name, pattern, n);  // NOLINT: the patterns are this file's own
    return name;
}

// Every lookup by name in this file goes through here. An id of 0 is treated as a name the plug-in
// does not know, which exists() turns into "no".
int32_t idOf(const std::string& name) {
    return itemIdNamed(name);
}

// Puts the variant's kind in front of its value so that a row can tell an integer from a double of
// the same number. %g prints 300.0 as "300", giving "double 300" beside "int 300". Kinds other
// than Int and Double read "none", which the hysteresis row expects of a range end that is not
// set.
std::string variantText(const CDDCommonVariant& v) {
    switch (v.getKind()) {
        case CDDCommonVariant::Int: return "int " + std::to_string(v.getInt64());
        case CDDCommonVariant::Double: {
            char text[64];
            std::snprintf(text, sizeof text, "double %g", v.getDouble());
            return text;
        }
        default: return "none";
    }
}

// The names of a command's data items in the list it fills, joined by blanks.
std::string dataItems(const CDDCommand& c) {
    std::string names;
    const CDDTransactionSet* set = c.transactionSet();
    // With no transaction set, or with other than exactly one transaction, the answer is "?", so
    // the row fails on its text instead of indexing past the set.
    if (set == nullptr || set->size() != 1) return "?";
    const CDDTransaction& t = set->at(0);
    // A read command's data items are what the device sends back, so they are in the reply list; a
    // write command's are in the request list.
    const CDDDataItemList* list = c.getOperation() == DD_OPERATION_READ ? t.reply() : t.request();
    // A null list ends the loop at once and gives an empty string, not "?".
    for (int32_t i = 0; list != nullptr && i < list->size(); ++i) {
        const CDDDefinition* d = list->at(i).reference().getDefinition();
        // Names are joined by single blanks, for example "a b c d". An item whose reference has no
        // definition reads "?", which keeps the positions that the out-scale rows count by.
        names += (names.empty() ? "" : " ") + (d != nullptr ? d->name().str() : std::string("?"));
    }
    return names;
}

// The expected label texts, each language after a |xx| marker. Rows compare them as whole strings,
// so the double blanks and the accents must match exactly.
const char* const kVolumeFlowCh1 =
    "Volume flow CH1  |de|Volumenfluss K1  |fr|Débit volumétrique CH1  |it|Portata volumetrica CH1";
const char* const kVolumeFlow = "Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica";
const char* const kSoundVelocityCh1 =
    "Sound velocity CH1  |de|Schallgeschwindigkeit K1  |fr|Sound velocity CH1  |it|Velocita suono CH1";
const char* const kSoundVelocity = "Sound velocity  |de|Schallgeschwindigkeit  |fr|Sound velocity  |it|Velocita suono";
const char* const kFlowVelocityCh1 =
    "Flow velocity CH1  |de|Durchflussgeschwindigkeit K1  |fr|Vitesse ecoul. CH1  |it|Velocita flus. CH1";
const char* const kFlowVelocity =
    "Flow velocity  |de|Durchflussgeschwindigkeit  |fr|Vitesse ecoul.  |it|Velocita flus.";
const char* const kVolumeFlowCh2 =
    "Volume flow CH2  |de|Volumenfluss K2  |fr|Débit volumétrique CH2  |it|Portata volumetrica CH2";
// Block 4's channel enumerator text, which stops after the French part, unlike kVolumeFlowCh2.
const char* const kVolumeFlowCh2Channel = "Volume flow CH2  |de|Volumenfluss K2  |fr|Débit volumétrique CH2";
const char* const kSoundVelocityCh2 =
    "Sound velocity CH2  |de|Schallgeschwindigkeit K2  |fr|Sound velocity CH2  |it|Velocita suono CH2";
const char* const kFlowVelocityCh2 =
    "Flow velocity CH2  |de|Durchflussgeschwindigkeit K2  |fr|Vitesse ecoul. CH2  |it|Velocita flus. CH2";
const char* const kVolumeFlowAvg =
    "Volume flow AVG  |de|Volumenfluss AVG  |fr|Débit volumétrique AVG  |it|Portata volumetrica AVG";
const char* const kSoundVelocityAvg =
    "Sound velocity AVG  |de|Schallgeschwindigkeit AVG  |fr|Sound velocity AVG  |it|Velocita suono AVG";

// Fixture for the block table. Its helpers turn a name pattern and a block number into the item a
// host would get for that name.
class AnalogInputBlocksTest : public ItemTest {
public:
    // One difference: what a host finds for block n, and what blocks 1 to 8 answer.
    struct Difference {
        // Names the row in every failure message.
        const char* what;
        // Called once for each block number from 1 to 8; it must return text that can be compared
        // with the matching entry of expected.
        std::function<std::string(AnalogInputBlocksTest&, int)> observe;
        std::vector<std::string> expected;  // blocks 1 to 8
    };

    // Each helper formats the name, looks up its id and asks the fixture for that kind of object.
    // An unknown name passes id 0 on.
    std::unique_ptr<CDDVariable> variableIn(const char* pattern, int n) { return variable(idOf(nameIn(pattern, n))); }
    std::unique_ptr<CDDMenu> menuIn(const char* pattern, int n) { return menu(idOf(nameIn(pattern, n))); }
    std::unique_ptr<CDDCommand> commandIn(const char* pattern, int n) { return command(idOf(nameIn(pattern, n))); }
    // Answers "yes" or "no", so three calls joined by blanks make one comparable answer.
    std::string exists(const char* pattern, int n) { return idOf(nameIn(pattern, n)) != 0 ? "yes" : "no"; }
};

TEST_F(AnalogInputBlocksTest, EachBlockAnswersWithItsOwnValues) {
    using T = AnalogInputBlocksTest;
    // Each row reads one property of all eight blocks. Adding a difference means adding a row with
    // exactly eight answers in block order.
    const std::vector<Difference> differences = {
        {"block number",
         [](T& t, int n) { return std::to_string(t.block(idOf(nameIn("function_block_%d", n)))->getNumber()); },
         {"1", "2", "3", "4", "5", "6", "7", "8"}},
        {"channel code: the one enumerator and the default",
         [](T& t, int n) {
             auto v = t.variableIn("func%d_AI_channel", n);
             const std::vector<int32_t> values = enumValues(*v);
             // An enumeration with other than one value reads "?". With one, block 1 gives "273 /
             // int 273": the enumerator and the default agree.
             return (values.size() == 1 ? std::to_string(values[0]) : "?") + " / " +
                    variantText(v->typeInfo()->getDefaultValue());
         },
         {"273 / int 273", "293 / int 293", "309 / int 309", "529 / int 529", "549 / int 549", "565 / int 565",
          "567 / int 567", "570 / int 570"}},
        {"channel enumerator's text",
         [](T& t, int n) {
             auto v = t.variableIn("func%d_AI_channel", n);
             const std::vector<int32_t> values = enumValues(*v);
             // describe gives the text of that single enumerator.
             return values.size() == 1 ? describe(*v, values[0]) : "?";
         },
         {kVolumeFlow, kSoundVelocity, kFlowVelocity, kVolumeFlowCh2Channel, kSoundVelocityCh2, kFlowVelocityCh2,
          kVolumeFlowAvg, kSoundVelocityAvg}},
        {"OUT value's label",
         [](T& t, int n) { return t.variableIn("func%d_AI_out_value", n)->getLabel().str(); },
         {kVolumeFlowCh1, kSoundVelocityCh1, kFlowVelocityCh1, kVolumeFlowCh2, kSoundVelocityCh2, kFlowVelocityCh2,
          kVolumeFlowAvg, kSoundVelocityAvg}},
        {"main tab's label",
         [](T& t, int n) { return t.menuIn("Tab_s_func%d", n)->getLabel().str(); },
         {kVolumeFlowCh1, kSoundVelocityCh1, kFlowVelocityCh1, kVolumeFlowCh2, kSoundVelocityCh2, kFlowVelocityCh2,
          kVolumeFlowAvg, kSoundVelocityAvg}},
        {"value display's label",
         [](T& t, int n) { return t.menuIn("Val_func%d_out_display", n)->getLabel().str(); },
         {kVolumeFlow, kSoundVelocity, kFlowVelocity, kVolumeFlowCh2, kSoundVelocityCh2, kFlowVelocityCh2,
          kVolumeFlowAvg, kSoundVelocityAvg}},
        {"collection member's description",
         [](T& t, int n) {
             auto c = t.collection(idOf(nameIn("func%d", n)));
             // A collection with no member set, or with an empty one, reads "?". Otherwise only
             // the first member's description is compared.
             return c->memberSet() != nullptr && c->memberSet()->size() > 0
                        ? c->memberSet()->at(0).getDescription().str()
                        : std::string("?");
         },
         {kVolumeFlow, kSoundVelocity, kFlowVelocity, kVolumeFlowCh2, kSoundVelocityCh2, kFlowVelocityCh2,
          kVolumeFlowAvg, kSoundVelocityAvg}},
        {"strategy and its commands",
         [](T& t, int n) {
             // The strategy variable and its read and write commands are present or absent
             // together, so each block answers either "yes yes yes" or "no no no".
             return t.exists("func%d_AI_strategy", n) + " " + t.exists("read_func%d_AI_strategy", n) + " " +
                    t.exists("write_func%d_AI_strategy", n);
         },
         {"yes yes yes", "no no no", "yes yes yes", "yes yes yes", "yes yes yes", "yes yes yes", "yes yes yes",
          "no no no"}},
        {"output display group's items",
         [](T& t, int n) { return std::to_string(menuLines(*t.menuIn("Group_display_func%d_out", n)).size()); },
         {"3", "3", "4", "4", "4", "4", "4", "4"}},
        {"diagnosis page's access",
         [](T& t, int n) { return std::to_string(t.menuIn("Page_diagnosis_func%d", n)->getAccess()); },
         {"0", "0", "0", "0", "0", "0", "1", "0"}},
        {"alarm time stamps: type and size",
         [](T& t, int n) {
             auto v = t.variableIn("func%d_AI_lo_alm_time_stamp", n);
             const CDDType* type = v->typeInfo();
             // The type code and the size are shown as plain numbers; block 2's time stamps differ
             // from the others' in both.
             return std::to_string(type->getType()) + " " + std::to_string(type->getSize());
         },
         {"18 0", "15 1", "18 0", "18 0", "18 0", "18 0", "18 0", "18 0"}},
        {"filter time: default and maximum",
         [](T& t, int n) {
             auto v = t.variableIn("func%d_AI_pv_ftime", n);
             const CDDType* type = v->typeInfo();
             // The first range's maximum. Blocks 1 to 3 give doubles and blocks 4 to 8 integers,
             // which header_test checks through the block record.
             return variantText(type->getDefaultValue()) + " / " + variantText(type->getRanges().at(0).max);
         },
         {"double 0 / double 300", "double 0 / double 300", "double 0 / double 300", "int 1 / int 300",
          "int 1 / int 300", "int 1 / int 300", "int 1 / int 300", "int 1 / int 300"}},
        {"PV and OUT upper range defaults",
         [](T& t, int n) {
             // Both upper-range defaults are shown in one answer; block 7 alone gives doubles.
             return variantText(t.variableIn("func%d_AI_pv_upper_range_value", n)->typeInfo()->getDefaultValue()) +
                    " / " +
                    variantText(t.variableIn("func%d_AI_out_upper_range_value", n)->typeInfo()->getDefaultValue());
         },
         {"int 10 / int 36", "int 10 / int 10", "int 10 / int 10", "int 10 / int 36", "int 10 / int 10",
          "int 10 / int 10", "double 1 / double 1", "int 10 / int 10"}},
        {"hysteresis range: minimum and maximum",
         [](T& t, int n) {
             auto v = t.variableIn("func%d_AI_alarm_hys", n);
             const CDDType* type = v->typeInfo();
             // A variable with no ranges reads "none". For blocks 6 to 8 the range has an integer
             // minimum, but its maximum renders as "none" through variantText.
             if (type->getRanges().empty()) return std::string("none");
             return variantText(type->getRanges()[0].min) + " / " + variantText(type->getRanges()[0].max);
         },
         {"none", "none", "none", "none", "none", "int 0 / none", "int 0 / none", "int 0 / none"}},
        {"reply fillers",
         [](T& t, int n) {
             // Block 1's fillers carry no number suffix. Its pattern has no %d, so the 0 passed in
             // is never used.
             return n == 1 ? t.exists("dummy_float_value", 0) : t.exists("dummy_float_value%d", n);
         },
         {"yes", "yes", "yes", "no", "yes", "yes", "no", "no"}},
        {"out-scale read: its last two data items",
         [](T& t, int n) {
             const std::string items = dataItems(*t.commandIn("read_func%d_AI_out_scale", n));
             // Keeps everything after the second blank. For "a b c d", find gives 1 and then 3,
             // and substr(4) is "c d", which is the last two names when the command has four
             // items.
             return items.substr(items.find(' ', items.find(' ') + 1) + 1);
         },
         {"dummy_2bytes_value dummy_1byte_value", "dummy_2bytes_value2 dummy_1byte_value2",
          "dummy_2bytes_value3 dummy_1byte_value3", "func4_AI_out_unit func4_AI_out_decimal_point",
          "dummy_2bytes_value5 dummy_1byte_value5", "dummy_2bytes_value6 dummy_1byte_value6",
          "func7_AI_out_unit func7_AI_out_decimal_point", "func8_AI_out_unit func8_AI_out_decimal_point"}},
        {"second out-scale read: its first data item",
         [](T& t, int n) {
             const std::string items = dataItems(*t.commandIn("read_func%d_AI_out_scale_2", n));
             // Keeps the text up to the first blank. With a single item, find returns npos and
             // substr keeps the whole name.
             return items.substr(0, items.find(' '));
         },
         {"dummy_float_value", "dummy_float_value2", "dummy_float_value3", "dummy_float_value2", "dummy_float_value5",
          "dummy_float_value6", "dummy_float_value2", "dummy_float_value2"}},
        {"out unit: default and maximum enumerator index",
         [](T& t, int n) {
             auto v = t.variableIn("func%d_AI_out_unit", n);
             const CDDType* type = v->typeInfo();
             // Shows the default value beside the highest enumerator index; block 1 differs from
             // the others in both.
             return variantText(type->getDefaultValue()) + " / " + std::to_string(type->getMaxEnumIndex());
         },
         {"int 1349 / 32814", "int 1061 / 1999", "int 1061 / 1999", "int 1349 / 1999", "int 1061 / 1999",
          "int 1061 / 1999", "int 1349 / 1999", "int 1061 / 1999"}},
    };
    for (const Difference& d : differences) {
        // Guards the indexing below. A row missing an answer stops the test at that row's name
        // instead of reading past its vector.
        ASSERT_EQ(d.expected.size(), 8u) << d.what;
        // Block n's answer is at index n-1, and the failure message names both the row and the
        // block.
        for (int n = 1; n <= 8; ++n) EXPECT_EQ(d.observe(*this, n), d.expected[n - 1]) << d.what << ", block " << n;
    }
}

// Every item of every block answers, and only the items a block has: blocks
// 2 and 8 have no strategy, blocks 4, 7 and 8 no reply fillers.
TEST_F(AnalogInputBlocksTest, BlocksHaveTheirItemCounts) {
    // A block with both the strategy and the fillers has 162 items. The strategy's three items and
    // the fillers' three names each take away 3. That gives 159 for blocks 2, 4 and 7, and 156 for
    // block 8, which lacks both.
    const int expected[] = {162, 159, 162, 159, 162, 162, 159, 156};  // with the second out-scale read
    for (int n = 1; n <= 8; ++n) {
        const std::string number = std::to_string(n);
        // Matches "func" and the number followed by a non-digit or the end. So
        // "read_func1_AI_strategy" and "Tab_s_func1" count for block 1, but a name containing
        // "func12" does not.
        const std::regex ofBlock("func" + number + "([^0-9]|$)");
        int count = 0;
        for (const auto& [name, id] : itemsByName()) {
            // func<n> not followed by a digit; the online tabs belong to the device's menu tree.
            const bool numbered = std::regex_search(name, ofBlock) &&
                                  name.find("_Online") == std::string::npos && name.find("_online") == std::string::npos;
            // Besides its numbered names, a block owns its block object, its out-scale unit item
            // and its three fillers. The fillers' names carry the number in every block except
            // block 1.
            const bool own = numbered || name == "function_block_" + number || name == "AI_" + number + "_OUT_SCALE_UNIT" ||
                             (n == 1 ? name == "dummy_2bytes_value" || name == "dummy_1byte_value" ||
                                           name == "dummy_float_value"
                                     : name == "dummy_2bytes_value" + number || name == "dummy_1byte_value" + number ||
                                           name == "dummy_float_value" + number);
            if (!own) continue;
            ++count;
            // Methods count toward the total but are not requested here.
            if (name.rfind("method_", 0) == 0) continue;  // the methods answer elsewhere
            // Every other owned item is fetched afresh and requested. A null object stops the
            // check with the item's name, and every requested object must come back with its
            // attributes available.
            std::unique_ptr<CDDObject> object = fresh(id);
            ASSERT_NE(object, nullptr) << name;
            request(*object);
            EXPECT_TRUE(object->getAttributesAvailable()) << name;
        }
        EXPECT_EQ(count, expected[n - 1]) << "block " << n;
    }
}

}  // namespace
}  // namespace ai_blocks_test
