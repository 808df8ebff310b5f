// The display-line assignment lists and the calculated-main-value selection:
// which rows each list offers under the two channels' measuring modes, and how
// often and in which order the host is asked for those modes.
#include <algorithm>
#include <set>

#include "profile_fixture.h"

namespace profile_test {
namespace {

// Which display line a list serves. Any line but main widens the list with the Extra rows and row
// 97, and the information line also adds row 62.
enum class Line { main, additional, information };

// One assignment list with its line and the Int default it must put.
struct ListCase {
    int32_t id;
    Line line;
    int32_t defaultCode;
};

const ListCase kLists[] = {
    {ID_phys_hmi_mult_assign_line, Line::main, 0},
    {ID_phys_hmi_assign_line_add, Line::additional, 91},
    {ID_phys_hmi_mult_assign_line_add, Line::additional, 0},
    {ID_phys_hmi_assign_line_info, Line::information, 62},
    {ID_phys_hmi_mult_assign_line_info, Line::information, 0},
};

// The rows by gate: every list offers the first set of each pair, the
// additional-line and information-line lists the second as well.
const std::set<int32_t> kAlways = {0, 69, 73, 80, 81, 82, 83, 84, 85, 86, 87, 90, 91, 92, 93};
// Rows gated by channel 1. The Extra set is offered only on the non-main lines, and the channel 2
// and both-channel sets follow the same split.
const std::set<int32_t> kChannel1 = {1, 4, 19, 22, 33}, kChannel1Extra = {36, 45, 65};
const std::set<int32_t> kChannel2 = {2, 5, 20, 23, 34}, kChannel2Extra = {37, 46, 66};
const std::set<int32_t> kBoth = {3, 6, 21, 35}, kBothExtra = {38, 67};

// Builds the expected ascending row list from the gates. Main line with only channel 1 on gives 15
// ungated plus 5 rows, 20 in all; the information line with both on gives 15 + 1 + 1 + 8 + 8 + 6 =
// 39.
std::vector<int32_t> expectedRows(Line line, bool channel1, bool channel2) {
    std::set<int32_t> rows = kAlways;
    const bool wide = line != Line::main;
    auto take = [&](const std::set<int32_t>& every, const std::set<int32_t>& extra) {
        rows.insert(every.begin(), every.end());
        if (wide) rows.insert(extra.begin(), extra.end());
    };
    if (wide) rows.insert(97);
    if (line == Line::information) rows.insert(62);
    if (channel1) take(kChannel1, kChannel1Extra);
    if (channel2) take(kChannel2, kChannel2Extra);
    if (channel1 && channel2) take(kBoth, kBothExtra);
    return {rows.begin(), rows.end()};  // ascending, as the lists add them
}

// One pair of measuring modes, whether each counts as on, the expected row count per line, and how
// many times each channel's mode is asked.
struct ModeCase {
    int32_t mode1, mode2;
    bool on1, on2;
    size_t mainRows, additionalRows, informationRows;
    // Host calls per request: (channel 1, channel 2) for the main list and for the others.
    size_t main1, main2, other1, other2;
};

// Any mode but 0 counts as switched on, 6 (inline) and unknown values included.
const ModeCase kModes[] = {
    {0, 0, false, false, 15, 16, 17, 9, 5, 14, 8},
    {1, 0, true, false, 20, 24, 25, 9, 9, 14, 14},
    {0, 2, false, true, 20, 24, 25, 9, 5, 14, 8},
    {1, 2, true, true, 29, 38, 39, 9, 9, 14, 14},
    {6, 6, true, true, 29, 38, 39, 9, 9, 14, 14},
    {0, 6, false, true, 20, 24, 25, 9, 5, 14, 8},
    {99, -3, true, true, 29, 38, 39, 9, 9, 14, 14},
};

// For every mode pair and every list, compares the rows with expectedRows, the row count with the
// table, and the number of mode queries per channel.
TEST_F(ProfileTest, AssignmentListsFollowTheMeasuringModes) {
    for (const ModeCase& mode : kModes) {
        setModes(mode.mode1, mode.mode2);
        for (const ListCase& list : kLists) {
            SCOPED_TRACE(testing::Message() << "list " << list.id << ", modes " << mode.mode1 << "/" << mode.mode2);
            // Calls are cleared per list, so askedModes holds only this request's queries.
            host.clearCalls();
            auto v = variable(list.id);
            ASSERT_NE(v, nullptr);
            const std::vector<int32_t> rows = enumValues(*v);
            EXPECT_EQ(rows, expectedRows(list.line, mode.on1, mode.on2));
            const size_t count = list.line == Line::main       ? mode.mainRows
                                 : list.line == Line::additional ? mode.additionalRows
                                                                 : mode.informationRows;
            EXPECT_EQ(rows.size(), count);

            const std::string asked = askedModes();
            const bool main = list.line == Line::main;
            // The main list has 14 gated rows: 5 per channel and 4 for both. With both channels
            // off, channel 1 is asked 9 times (its 5 rows plus the 4 both rows) and channel 2 only
            // 5 times, because a both row stops once channel 1 is off.
            EXPECT_EQ(std::count(asked.begin(), asked.end(), '1'), main ? mode.main1 : mode.other1);
            EXPECT_EQ(std::count(asked.begin(), asked.end(), '2'), main ? mode.main2 : mode.other2);
            EXPECT_EQ(asked.find('?'), std::string::npos);
        }
    }
}

TEST_F(ProfileTest, AssignmentListAsksForEachGatedRowInRowOrder) {
    // Rows 1..35 of the main list: a channel row asks once, a both-channels row
    // asks channel 1 and, only while it is on, channel 2.
    setModes(0, 0);
    variable(ID_phys_hmi_mult_assign_line);
    // Rows 1, 2, 3, 4, 5, 6, 19, 20, 21, 22, 23, 33, 34, 35 give 1, 2, 1, 1, 2, 1, 1, 2, 1, 1, 2,
    // 1, 2, 1; each both row asks only channel 1 while it is off.
    EXPECT_EQ(askedModes(), "12112112112121");

    host.clearCalls();
    setModes(1, 1);
    variable(ID_phys_hmi_mult_assign_line);
    // With both on, each both row adds a channel 2 query, giving 18 alternating characters.
    EXPECT_EQ(askedModes(), "121212121212121212");
}

// Checks the label, help, class mask, type, size, default and handling that every assignment list
// shares, whatever rows it offers.
TEST_F(ProfileTest, AssignmentListsShareTheirFixedAttributes) {
    setModes(1, 1);
    for (const ListCase& list : kLists) {
        SCOPED_TRACE(list.id);
        auto v = variable(list.id);
        ASSERT_NE(v, nullptr);
        ASSERT_NE(v->typeInfo(), nullptr);
        const CDDType& type = *v->typeInfo();
        EXPECT_EQ(v->getLabel().str(), "Assign  |de|Zuordnung");
        EXPECT_EQ(v->getHelp().str(), "Assign  |de|Zuordnung");
        EXPECT_EQ(v->classFlags().getMask(), flags({14}));
        EXPECT_EQ(type.getType(), DD_TYPE_ENUMERATED);
        EXPECT_EQ(type.getSize(), 1);
        // The highest enum index stays 0 even with up to 39 rows.
        EXPECT_EQ(type.getMaxEnumIndex(), 0);
        ASSERT_TRUE(type.hasDefaultValue());
        EXPECT_EQ(type.getDefaultValue().getKind(), CDDCommonVariant::Int);
        EXPECT_EQ(type.getDefaultValue().getInt(), list.defaultCode);
        EXPECT_TRUE(v->getHandling(DD_HANDLING_READ));
        EXPECT_TRUE(v->getHandling(DD_HANDLING_WRITE));
        for (int32_t i = 0; i < type.enumerators().size(); ++i) EXPECT_EQ(type.enumerators().at(i).getHelp().str(), "");
    }
}

// With both channels off, each list's default must still be among its rows: 0 and 91 are ungated,
// and 62 comes in on the information lines.
TEST_F(ProfileTest, DefaultsAreRowsOfferedWhateverTheModes) {
    setModes(0, 0);
    for (const ListCase& list : kLists) {
        auto v = variable(list.id);
        ASSERT_NE(v, nullptr);
        const std::vector<int32_t> rows = enumValues(*v);
        EXPECT_NE(std::find(rows.begin(), rows.end(), list.defaultCode), rows.end()) << list.id;
    }
}

// Both channels are on so that rows of each gate are offered; describe looks a row up by its
// value, and the texts must match exactly.
TEST_F(ProfileTest, AssignmentRowTextsStandByteForByte) {
    setModes(1, 1);
    auto v = variable(ID_phys_hmi_assign_line_info);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(describe(*v, 0), "Off  |de|Aus  |fr|Fermé  |it|Più distante");
    EXPECT_EQ(describe(*v, 21),
              "Sound velocity AVG  |de|Schallgeschwindigkeit AVG  |fr|Sound velocity AVG  |it|Velocita suono AVG");
    EXPECT_EQ(describe(*v, 22), "Signal strength CH1  |de|Signalstärke K1");
    EXPECT_EQ(describe(*v, 38), "Calculated Volume flow bargraph %  |de|Berechneter Volumenfluss Bargraph in %");
    EXPECT_EQ(describe(*v, 45), "Signalstrength bargraph % CH1  |de|Signalstärke Bargraph in % K1");
    EXPECT_EQ(describe(*v, 62),
              "Operation/System Condition  |de|Betriebs-/Systemzustand  |fr|Condition/fonct. système  "
              "|it|Condizioni oper./sistema");
    EXPECT_EQ(describe(*v, 69), "DELTA T K1");
    EXPECT_EQ(describe(*v, 90), "AO-Display value");
    EXPECT_EQ(describe(*v, 91), "TOT - Out value 1");
    EXPECT_EQ(describe(*v, 97), "TAG name  |de|Messstellen-Bezeichnung  |fr|Nom repere  |it|Nome TAG");
}

TEST_F(ProfileTest, AssignmentListsAskTheHostWithTheRequestContext) {
    setModes(1, 1);
    // Only context 7 sees channel 1 switched off; other contexts keep the modes set just above.
    host.setValue(7, ID_trans1_sensor_measurement, CDDCommonVariant(0));  // channel 1 off for context 7 only
    auto inContext = variable(ID_phys_hmi_mult_assign_line, 7);
    ASSERT_NE(inContext, nullptr);
    EXPECT_EQ(enumValues(*inContext), expectedRows(Line::main, false, true));
    // Every value query must carry the context the request came with.
    for (const host::HostCall& call : host.callsOf("getCurrentValue")) EXPECT_EQ(call.context, 7);

    auto otherwise = variable(ID_phys_hmi_mult_assign_line, 0);
    ASSERT_NE(otherwise, nullptr);
    // The same list in context 0 still offers both channels' rows.
    EXPECT_EQ(enumValues(*otherwise), expectedRows(Line::main, true, true));
}

// A null answer counts as neither channel on, so only ungated rows remain and the query sequence
// equals the both-off one.
TEST_F(ProfileTest, AssignmentListsWithoutAnswersOfferOnlyTheUngatedRows) {
    setModes(1, 1);
    host.answerNull("getCurrentValue");
    auto noValues = variable(ID_phys_hmi_mult_assign_line);
    ASSERT_NE(noValues, nullptr);
    EXPECT_EQ(enumValues(*noValues), expectedRows(Line::main, false, false));
    EXPECT_EQ(askedModes(), "12112112112121");  // a missing value compares unequal to nothing

    host.clearFaults();
    host.clearCalls();
    // Without a definition provider no mode is asked at all, and the information list still offers
    // its ungated rows, including 97 and 62.
    host.answerNull("getDefinitionProvider");
    auto noProvider = variable(ID_phys_hmi_assign_line_info);
    ASSERT_NE(noProvider, nullptr);
    EXPECT_EQ(enumValues(*noProvider), expectedRows(Line::information, false, false));
    EXPECT_TRUE(host.callsOf("getCurrentValue").empty());
}

// Calculated main values: sum and difference only while neither channel is inline.
struct CombinationCase {
    // Modes, expected rows and expected query sequence of the calculated-main-value list.
    int32_t mode1, mode2;
    std::vector<int32_t> values;
    std::string asked;
};

const CombinationCase kCombinations[] = {
    {1, 2, {3, 4, 5}, "12"},
    {0, 0, {3, 4, 5}, "12"},  // no test against 0: switched-off channels still combine
    {6, 1, {3}, "1"},
    {1, 6, {3}, "12"},
    {6, 6, {3}, "1"},
    {99, -1, {3, 4, 5}, "12"},
};

// Row 3 is always offered, while rows 4 and 5 need neither channel in mode 6. Channel 2 is asked
// only when channel 1 is not 6, and mode 0 or unknown modes still allow all three rows.
TEST_F(ProfileTest, CalculatedMainValuesFollowTheInlineMode) {
    for (const CombinationCase& c : kCombinations) {
        SCOPED_TRACE(testing::Message() << "modes " << c.mode1 << "/" << c.mode2);
        // Calls are cleared after setting modes, so askedModes covers the request alone.
        setModes(c.mode1, c.mode2);
        host.clearCalls();
        auto v = variable(ID_phys_hmi_xline_calc_m_val);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(enumValues(*v), c.values);
        EXPECT_EQ(askedModes(), c.asked);
    }
}

// Checks the fixed attributes of the calculated-main-value list and that a help put beforehand
// survives the request.
TEST_F(ProfileTest, CalculatedMainValuesAttributes) {
    setModes(1, 1);
    std::unique_ptr<CDDObject> object = fresh(ID_phys_hmi_xline_calc_m_val);
    ASSERT_NE(object, nullptr);
    // The help is put on the fresh object before the request, so an unchanged help afterwards
    // shows the callback puts none.
    object->putHelp(CStrPP("host's own help"));
    // The request takes ownership of the object and hands back a variable.
    auto v = request<CDDVariable>(std::move(object));
    ASSERT_NE(v, nullptr);
    ASSERT_NE(v->typeInfo(), nullptr);
    EXPECT_EQ(v->getLabel().str(), "X-Line calculated main values|de|XZeile berechnete Hauptwerte");
    EXPECT_EQ(v->getHelp().str(), "host's own help");  // no help is put
    EXPECT_EQ(v->classFlags().getMask(), flags({2}));
    EXPECT_EQ(v->typeInfo()->getType(), DD_TYPE_ENUMERATED);
    EXPECT_EQ(v->typeInfo()->getSize(), 1);
    // The highest enum index is 5, while only values 3 to 5 are put.
    EXPECT_EQ(v->typeInfo()->getMaxEnumIndex(), 5);
    EXPECT_FALSE(v->typeInfo()->hasDefaultValue());
    EXPECT_TRUE(v->getHandling(DD_HANDLING_READ));
    EXPECT_TRUE(v->getHandling(DD_HANDLING_WRITE));
    EXPECT_EQ(describe(*v, 3), "|en|(CH1 + CH2) / 2  |de|(K1 + K2) / 2");
    EXPECT_EQ(describe(*v, 4), "|en|CH1 + CH2  |de|K1 + K2");
    EXPECT_EQ(describe(*v, 5), "|en|CH1 - CH2  |de|K1 - K2");

    // With no answer, only row 3 remains, the same as with channel 1 inline.
    host.answerNull("getCurrentValue");
    auto unanswered = variable(ID_phys_hmi_xline_calc_m_val);
    ASSERT_NE(unanswered, nullptr);
    EXPECT_EQ(enumValues(*unanswered), std::vector<int32_t>{3});
}

}  // namespace
}  // namespace profile_test
