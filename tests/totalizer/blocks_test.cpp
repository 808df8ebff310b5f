// Totalizers 1 to 3 side by side: every way in which they differ, each as a
// row of three expected answers, asked of the plug-in by item name as a host
// would. The template's own tests cover the logic of the conditional slots;
// these rows cover what each totalizer makes of them.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/Expectations.h"
#include "support/ItemNames.h"

namespace tot_blocks_test {
namespace {

// Totalizer n's item: `pattern` with %d for its function block number (11 to 13).
int32_t idIn(const char* pattern, int n) {
    // If a pattern were longer, snprintf would cut the name short at 127 characters rather than
    // overflow the buffer.
    char name[128];
    // The block number is 10 + n, so totalizer 1 with "function_block_%d" gives
    // "function_block_11". The name is then looked up as a host would look it up.
    std::snprintf(name, sizeof name, pattern, 10 + n);  // NOLINT: the patterns are this file's own
    return itemIdNamed(name);
}

// Both flags give "read write", one flag gives its own name, and neither gives "none".
std::string handlingText(const CDDVariable& v) {
    const bool read = v.getHandling(DD_HANDLING_READ);
    const bool write = v.getHandling(DD_HANDLING_WRITE);
    return read && write ? "read write" : read ? "read" : write ? "write" : "none";
}

// The IDs are joined with single blanks, for example {1584} gives "1584". An empty list gives
// "none", so it still shows up in a failure message.
std::string idsText(const std::vector<int32_t>& ids) {
    std::string text;
    for (int32_t id : ids) text += (text.empty() ? "" : " ") + std::to_string(id);
    return text.empty() ? "none" : text;
}

// For example, totalizerLabel(2) gives "Totalizer 2  |de|Summenzähler 2", with two blanks before
// the tag.
std::string totalizerLabel(int n) {
    return "Totalizer " + std::to_string(n) + "  |de|Summenzähler " + std::to_string(n);
}

class TotalizerBlocksTest : public ItemTest {
public:
    // One difference: what a host finds for totalizer n, and what totalizers 1 to 3 answer.
    struct Difference {
        // This text is named in every failure message, to say which difference failed.
        const char* what;
        // Runs with n = 1 to 3 on the one fixture. A value it sets stays set for later calls and
        // later rows.
        std::function<std::string(TotalizerBlocksTest&, int)> observe;
        // One answer each for totalizers 1, 2 and 3, in that order.
        std::vector<std::string> expected;
    };

    std::unique_ptr<CDDVariable> variableIn(const char* pattern, int n) { return variable(idIn(pattern, n)); }
    std::unique_ptr<CDDMenu> menuIn(const char* pattern, int n) { return menu(idIn(pattern, n)); }
};

TEST_F(TotalizerBlocksTest, EachTotalizerAnswersWithItsOwnValues) {
    using T = TotalizerBlocksTest;
    // The rows run in order on one fixture. The second row leaves ID_phys_ident_number at 0, and
    // it stays 0 for every row after it.
    const std::vector<Difference> differences = {
        {"block number, manufacturer-specific ident number",
         [](T& t, int n) {
             // With ident 1 the blocks number 9, 10 and 11. With ident 0, only totalizer 1
             // changes, to 3.
             t.set(ID_phys_ident_number, 1);
             return std::to_string(t.block(idIn("function_block_%d", n))->getNumber());
         },
         {"9", "10", "11"}},
        {"block number, profile ident number",
         [](T& t, int n) {
             t.set(ID_phys_ident_number, 0);
             return std::to_string(t.block(idIn("function_block_%d", n))->getNumber());
         },
         {"3", "10", "11"}},
        {"total value's label",
         [](T& t, int n) { return t.variableIn("func%d_TOT_total_value", n)->getLabel().str(); },
         {"Totalizer Value 1|de|Zählwerkausgang 1|fr|Sortie compteur 1|it|Uscita contatore 1|sp|Salida totalizador 1",
          "Totalizer Value 2|de|Zählwerkausgang 2|fr|Sortie compteur 2|it|Uscita contatore 2|sp|Salida totalizador 2",
          "Totalizer Value 3|de|Zählwerkausgang 3|fr|Sortie compteur 3|it|Uscita contatore 3|sp|Salida totalizador 3"}},
        {"main tab's label",
         [](T& t, int n) { return t.menuIn("Tab_s_func%d", n)->getLabel().str(); },
         {totalizerLabel(1), totalizerLabel(2), totalizerLabel(3)}},
        {"collection member's description",
         [](T& t, int n) {
             // Gives "?" unless the member set exists with exactly two members, so a different
             // shape fails as a mismatch before at(1) is reached.
             auto c = t.collection(idIn("func%d", n));
             return c->memberSet() != nullptr && c->memberSet()->size() == 2
                        ? c->memberSet()->at(1).getDescription().str()
                        : std::string("?");
         },
         {totalizerLabel(1), totalizerLabel(2), totalizerLabel(3)}},
        {"reset dialog's label",
         [](T& t, int n) { return t.menuIn("OnlineDialog_reset_func%d", n)->getLabel().str(); },
         {"Totalizer  |de|Summenzähler  |fr|Totalisateur  |it|Totalizzatore", totalizerLabel(2), totalizerLabel(3)}},
        {"diagnosis page's and simulation dialog's access",
         [](T& t, int n) {
             return std::to_string(t.menuIn("Page_diagnosis_func%d", n)->getAccess()) + " " +
                    std::to_string(t.menuIn("OnlineDialog_simulation_func%d", n)->getAccess());
         },
         {"1 1", "0 0", "0 0"}},
        {"output display group's items",
         [](T& t, int n) {
             // The answer is the line count and the last line. Totalizer 1 has three lines ending
             // in the status limit; totalizers 2 and 3 have four, ending in the alarm-sum member.
             const std::vector<std::string> lines = menuLines(*t.menuIn("Group_display_func%d_out", n));
             return std::to_string(lines.size()) + " " + lines.back();
         },
         {"3 func11_TOT_total_status_limit q1",
          "4 func12_TOT_current_state_alarm_sum [Alarm Summary  |de|Summenalarm  |fr|Alarme groupée  |it|Allarme "
          "cumulativo  |es|Alarma agrupada]",
          "4 func13_TOT_current_state_alarm_sum [Alarm Summary  |de|Summenalarm  |fr|Alarme groupée  |it|Allarme "
          "cumulativo  |es|Alarma agrupada]"}},
        {"unit list: enumerators and maximum index",
         [](T& t, int n) {
             auto v = t.variableIn("func%d_TOT_unit_tot", n);
             // The number of enumerators, then the type's maximum enum index; only totalizer 3
             // differs from the others in both.
             return std::to_string(enumValues(*v).size()) + " / " + std::to_string(v->typeInfo()->getMaxEnumIndex());
         },
         {"21 / 0", "21 / 0", "541 / 33546"}},
        {"overflow counter's constant unit",
         [](T& t, int n) { return "'" + t.variableIn("func%d_TOT_overflow", n)->getConstantUnit().str() + "'"; },
         {"'E7'", "'E7 '", "'E7 '"}},
        {"preset value's handling while the channel is 0",
         [](T& t, int n) {
             t.set(idIn("func%d_TOT_channel", n), 0);
             return handlingText(*t.variableIn("func%d_TOT_preset_tot", n));
         },
         {"read", "read write", "read write"}},
        {"status quality's and limit's post-edit method in MAN",
         [](T& t, int n) {
             // The target mode is set to 16 before either item's post-edit actions are read. Both
             // items of a totalizer give the same single method.
             t.set(idIn("func%d_TOT_target_mode", n), 16);
             return idsText(actionIds(t.variableIn("func%d_TOT_total_status_quality", n)->getPostEditActions())) +
                    " / " +
                    idsText(actionIds(t.variableIn("func%d_TOT_total_status_limit", n)->getPostEditActions()));
         },
         {"1584 / 1584", "2521 / 2521", "2662 / 2662"}},
    };
    for (const Difference& d : differences) {
        // If a row's count is wrong, ASSERT ends the test before d.expected[n - 1] is read.
        ASSERT_EQ(d.expected.size(), 3u) << d.what;
        for (int n = 1; n <= 3; ++n) EXPECT_EQ(d.observe(*this, n), d.expected[n - 1]) << d.what << ", totalizer " << n;
    }
}

// Every item of every totalizer answers: the 141 of its ID range and the
// overflow counter with its two commands, the methods apart.
TEST_F(TotalizerBlocksTest, EveryItemAnswers) {
    // The first ID of each totalizer's range and of its overflow IDs. That is 141 + 3 = 144 IDs
    // per totalizer; because exactly 141 must answer, three of them are methods.
    const int32_t first[] = {1487, 2424, 2565};
    const int32_t overflow[] = {203, 784, 787};
    for (int n = 1; n <= 3; ++n) {
        std::vector<int32_t> ids;
        // Inclusive from first to first + 140, which is 141 IDs.
        for (int32_t id = first[n - 1]; id <= first[n - 1] + 140; ++id) ids.push_back(id);
        for (int32_t id = overflow[n - 1]; id <= overflow[n - 1] + 2; ++id) ids.push_back(id);
        int answered = 0;
        for (int32_t id : ids) {
            std::unique_ptr<CDDObject> object = fresh(id);
            ASSERT_NE(object, nullptr) << id;
            // Methods are skipped before request(); every other ID counts toward the 141.
            if (object->getcDefinition()->getKind() == DD_KIND_METHOD) continue;  // the methods answer elsewhere
            request(*object);
            ++answered;
        }
        EXPECT_EQ(answered, 141) << "totalizer " << n;
    }
}

}  // namespace
}  // namespace tot_blocks_test
