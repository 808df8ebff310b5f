// The out unit of the eight analog-input blocks: the unit codes each offers
// and in which order, its default and largest code, the user's unit named by
// the block's own out-unit text, and the texts that are easy to get wrong.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "support/Expectations.h"

namespace units_test {
namespace {

constexpr const char* kLabel = "Unit  |de|Einheit  |fr|Unité  |it|Unità  |es|Unidad";
constexpr const char* kHelpStart = "Engineering unit to be displayed with the Digital Value representation,   Minimum";

struct Block {
    int32_t variable;
    int32_t unitText;  // the only value the request asks for
    int32_t byDefault;
    DDLong maxEnumIndex;
    int32_t count;     // enumerators offered
};

// Block 1 alone follows the user's unit with the maker's 47 volume-flow codes.
const std::vector<Block> kBlocks = {
    {ID_func1_AI_out_unit, ID_func1_AI_out_unit_text, 1349, 32814, 589},
    {ID_func2_AI_out_unit, ID_func2_AI_out_unit_text, 1061, 1999, 542},
    {ID_func3_AI_out_unit, ID_func3_AI_out_unit_text, 1061, 1999, 542},
    {ID_func4_AI_out_unit, ID_func4_AI_out_unit_text, 1349, 1999, 542},
    {ID_func5_AI_out_unit, ID_func5_AI_out_unit_text, 1061, 1999, 542},
    {ID_func6_AI_out_unit, ID_func6_AI_out_unit_text, 1061, 1999, 542},
    {ID_func7_AI_out_unit, ID_func7_AI_out_unit_text, 1349, 1999, 542},
    {ID_func8_AI_out_unit, ID_func8_AI_out_unit_text, 1061, 1999, 542},
};

// The profile codes, ascending, with the gap from 1521 to 1550.
std::vector<int32_t> profileCodes() {
    std::vector<int32_t> codes;
    for (int32_t code = 1000; code <= 1520; ++code) codes.push_back(code);
    for (int32_t code = 1551; code <= 1566; ++code) codes.push_back(code);
    return codes;
}

// The maker's codes in the order offered.
std::vector<int32_t> makerCodes() {
    std::vector<int32_t> codes = {32768, 32769, 32770, 32771, 32780, 32781, 32782,
                                  32776, 32777, 32778, 32779, 32772, 32773, 32774, 32775};
    for (int32_t code = 32783; code <= 32814; ++code) codes.push_back(code);
    return codes;
}

const CDDEnumerator* enumeratorOf(const CDDVariable& v, DDLong value) {
    const CDDEnumeratorSet& set = v.typeInfo()->enumerators();
    for (int32_t i = 0; i < set.size(); ++i) {
        if (set.at(i).getValue() == value) return &set.at(i);
    }
    return nullptr;
}

class OutUnitTest : public ItemTest {
protected:
    void setText(int32_t id, const char* text) { host.setValue(id, CDDCommonVariant(text)); }
};

TEST_F(OutUnitTest, EachBlockOffersTheUnitCodesInOrderWithItsDefaultAndLargestCode) {
    for (const Block& b : kBlocks) {
        SCOPED_TRACE(host.nameOf(b.variable));
        // Every flag and handling set beforehand, so that what the request clears shows.
        std::unique_ptr<CDDObject> object = fresh(b.variable);
        auto* v = dynamic_cast<CDDVariable*>(object.get());
        ASSERT_NE(v, nullptr);
        for (int32_t flag = 0; flag < kClassFlagCount; ++flag) v->getClass()->putClassInfo(flag, true);
        v->putHandling(DD_HANDLING_READ, false);
        v->putHandling(DD_HANDLING_WRITE, false);
        request(*v);

        EXPECT_EQ(v->getLabel().str(), kLabel);
        EXPECT_EQ(v->getHelp().str().rfind(kHelpStart, 0), 0u);
        EXPECT_EQ(v->getHelp().str().size(), 913u);
        const uint32_t cleared = flags({2, 9, 10, 12, 13, 15, 16, 18});
        EXPECT_EQ(v->classFlags().getMask(), ((1u << kClassFlagCount) - 1) & ~cleared);
        EXPECT_TRUE(v->getHandling(DD_HANDLING_READ));
        EXPECT_TRUE(v->getHandling(DD_HANDLING_WRITE));

        const CDDType* t = v->typeInfo();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->getType(), DD_TYPE_ENUMERATED);
        EXPECT_EQ(t->getSize(), 2);
        EXPECT_EQ(t->getMaxEnumIndex(), b.maxEnumIndex);
        expectVariant(t->getDefaultValue(), integerVariant(b.byDefault), "default");

        std::vector<int32_t> expected = profileCodes();
        EXPECT_EQ(expected.size(), 537u);
        for (int32_t code : {1996, 1998, 1999, 1997, 1995}) expected.push_back(code);
        if (b.count == 589) {
            const std::vector<int32_t> maker = makerCodes();
            expected.insert(expected.end(), maker.begin(), maker.end());
        }
        const std::vector<int32_t> values = enumValues(*v);
        EXPECT_EQ(static_cast<int32_t>(values.size()), b.count);
        EXPECT_EQ(values, expected);
        // The default is one of the codes offered; the largest offered is the maximum index.
        EXPECT_NE(std::find(values.begin(), values.end(), b.byDefault), values.end());
        EXPECT_EQ(*std::max_element(values.begin(), values.end()), b.maxEnumIndex);
    }
}

TEST_F(OutUnitTest, TheUsersUnitShowsTheBlocksOwnTextAskedOncePerRequest) {
    for (const Block& b : kBlocks) setText(b.unitText, "other block");
    for (const Block& b : kBlocks) {
        SCOPED_TRACE(host.nameOf(b.variable));
        setText(b.unitText, "kg/h crude");
        host.clearCalls();
        std::unique_ptr<CDDVariable> v = variable(b.variable, 7);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(host.callStrings(), (std::vector<std::string>{
                                          "getDefinitionProvider()",
                                          "getCurrentValue(7, " + host.nameOf(b.unitText) + ")"}));
        const CDDEnumerator* user = enumeratorOf(*v, 1995);
        ASSERT_NE(user, nullptr);
        EXPECT_EQ(user->getDescription().str(), "kg/h crude");
        EXPECT_EQ(user->getHelp().str(), "");

        // The next request shows a changed text, whole, untrimmed, and builds the list anew on the same object.
        setText(b.unitText, " 16 characters! ");
        request(*v);
        EXPECT_EQ(static_cast<int32_t>(enumValues(*v).size()), b.count);
        EXPECT_EQ(describe(*v, 1995), " 16 characters! ");

        // An empty text gives an empty description; the code is still offered, in its place.
        setText(b.unitText, "");
        request(*v);
        EXPECT_EQ(enumValues(*v)[541], 1995);
        EXPECT_EQ(describe(*v, 1995), "");
        setText(b.unitText, "other block");
    }
}

TEST_F(OutUnitTest, AHostThatAnswersNothingLeavesTheUsersUnitWithoutDescription) {
    for (const char* op : {"getCurrentValue", "getDefinitionProvider"}) {
        for (const Block& b : {kBlocks[0], kBlocks[5]}) {
            SCOPED_TRACE(std::string(op) + " " + host.nameOf(b.variable));
            setText(b.unitText, "m3/h net");
            host.answerNull(op, 1);
            std::unique_ptr<CDDVariable> v = variable(b.variable);
            host.clearFaults();
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(static_cast<int32_t>(enumValues(*v).size()), b.count);
            EXPECT_EQ(enumValues(*v)[541], 1995);
            EXPECT_EQ(describe(*v, 1995), "");
        }
    }
}

// A host that throws while asked for the text ends the request there: the
// fixed codes stay, the user's unit and the maker's codes are not added, and
// the attributes are not marked available.
TEST_F(OutUnitTest, AHostThatThrowsEndsTheRequestBeforeTheUsersUnit) {
    for (const Block& b : {kBlocks[0], kBlocks[6]}) {
        SCOPED_TRACE(host.nameOf(b.variable));
        std::unique_ptr<CDDObject> object = fresh(b.variable);
        auto* v = dynamic_cast<CDDVariable*>(object.get());
        ASSERT_NE(v, nullptr);
        host.throwOn("getCurrentValue", 1);
        EXPECT_EQ(calc.calculateAttributes5(0, object.get()), object.get());
        host.clearFaults();
        EXPECT_FALSE(object->getAttributesAvailable());
        const std::vector<int32_t> values = enumValues(*v);
        ASSERT_EQ(values.size(), 541u);
        EXPECT_EQ(values.back(), 1997);
    }
}

// Texts whose bytes are easy to lose: code page 1252 signs, blanks at the
// edges, three blanks before a tag, descriptions that carry tags, symbols
// that differ only in case or stand twice.
TEST_F(OutUnitTest, IrregularTextsComeByteForByte) {
    struct Text {
        int32_t code;
        std::string description;
        std::string help;  // "*": not checked here
    };
    const std::vector<Text> kTexts = {
        {1000, "K", "Kelvin; SI  |fr|Kelvin ; SI  |it|Kelvin; SI  |es|Kelvin ; SI"},
        {1005, "\xB0", "*"},
        {1006, "'", "*"},
        {1007, "''", "*"},
        {1014, "\xB5m", "Micrometer  |fr|Micromètre  |it|Micrometro  |es|Micrómetros"},
        {1017, "\xC5", "Angstrom; 1 \xC5 = 10-10m  |fr|Angstrom ; 1 \xC5 = 10-10m  |it|Angstrom; 1 \xC5 = 10-10m  "
                       "|es|Angstrom; 1 \xC5 = 10-10m"},
        {1022, "Nautical mile  |de|Seemeile  |fr|Mile nautique  |it|Miglio nautico  |es|Milla náutica", "*"},
        {1031, "ft\xB2", "Square feet  |de|Quadratfuss  |fr|Pied carré  |it|Piedi quadrati   |es|Pies cuadrados"},
        {1038, "l  |fr|Litre  |it|Litro  |es|L", "*"},
        {1046, "pint", ""},
        {1052, "bbl (liq) ", "*"},
        {1084, "Rev/s  |de|Umdrehungen pro Sekunde  |fr|Rotations par seconde  |it|Rotazioni al secondo   "
               "|es|Vueltas/segundo", "*"},
        {1090, "mg", "*"},
        {1091, "Mg", "*"},
        {1092, "t", "Metric ton; 1 t = 10³kg  |de|Metrische Tonne; 1 t = 1000 kg  |fr|Tonne métrique ; 1 t = 10³kg  "
                    "|it|Tonnellate metriche; 1 t = 10³kg  |es|Tonelada métrica; 1 t = 10³kg "},
        {1135, "\xB5Pa", "Micropascal"},
        {1139, "torr", ""},
        {1156, "inHg (0\xB0" "C) ", "*"},
        {1190, "KW", "*"},
        {1264, "\xB5T", "Microtesla  |fr|Microtesla  |it|Microtesla  |es|Microtesla"},
        {1274, "pH", "Picohenry  |fr|Picohenry  |it|Picohenry  |es|Picohenry"},
        {1283, "MOhm", "*"},
        {1285, "mOhm", "*"},
        {1345, "% stm qual", "Percent steam quality  |de|Prozent  Dampf Qualität  |fr|Percent steam quality  "
                             "|it|Percentuale qualità vapore  |es|Porcentaje calidad vapor "},
        {1349, "m\xB3/h", "Cubic meter per hour  |de|Kubikmeter pro Stunde  |fr|Mètres cube par heure  "
                          "|it|Metri cubi all'ora  |es|Metros cúbicos por hora"},
        {1360, "SCFM", "Standard cubic feet per minute  |de|Normkubikfuß pro Minute   |fr|Pieds cube standard par minute  "
                       "|it|Piedi cubi standard al minuto  |es|Pies cúbicos estándar por minuto"},
        {1417, "1/J-m\xB3", ""},
        {1422, "pH", "PH-Value  |de|pH-Wert  |fr|Valeur PH  |it|Valore PH  |es|Valor PH"},
        {1448, "\xB5gal/s", "*"},
        {1465, "KImpGal/s  |fr|kImpGal/s  |it|kImpGal/s  |es|KImpGal/s", "*"},
        {1499, "\xB5m\xB3/min ", "*"},
        {1558, "mg/l", "Milligram per liter  |de|Milligramm pro Liter  |fr|Milligrammes par litre  |it|Milligrammi per litro"},
        {1560, "%S\xE4t  |de|%S\xE4t  |fr|%Saturation  |it|% Saturazione", "*"},
        {1561, "vpm", ""},
        {1564, "mg/dm3", "*"},
        {1565, "mg/l", "Milligram per Liter  |de|Milligramm pro Liter  |fr|Milligramme par litre  |it|Milligrammi per litro"},
        {1996, "Not used  |de|Nicht verwendet  |fr|Non utilisé  |it|Non utilizzato  |es|No utilizado", ""},
        {1997, " ", ""},
        {32768, "dm\xB3/s", "cubic decimeter per second  |de|Kubikdezimeter pro Sekunde  |fr|Décimètres cube par seconde  "
                            "|sp|Decímetros cúbicos por segundo  |it|Decimetro cubo al secondo"},
        {32772, "ml/s", "*"},
        {32780, "Ml/s", "*"},
        {32783, "cc/s", "*"},
        {32814, "Imp bbl/d PETR.", "Imp barrel/d (petrochemicals)"},
    };
    std::unique_ptr<CDDVariable> first = variable(ID_func1_AI_out_unit);
    std::unique_ptr<CDDVariable> other = variable(ID_func8_AI_out_unit);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(other, nullptr);
    for (const Text& text : kTexts) {
        SCOPED_TRACE(text.code);
        const CDDEnumerator* e = enumeratorOf(*first, text.code);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->getDescription().str(), text.description);
        if (text.help != "*") {
            EXPECT_EQ(e->getHelp().str(), text.help);
        }
        // Another block offers the same row, byte for byte, unless it is one of the maker's.
        const CDDEnumerator* same = enumeratorOf(*other, text.code);
        if (text.code >= 32768) {
            EXPECT_EQ(same, nullptr);
        } else if (text.code != 1995) {
            ASSERT_NE(same, nullptr);
            EXPECT_EQ(same->getDescription().str(), e->getDescription().str());
            EXPECT_EQ(same->getHelp().str(), e->getHelp().str());
        }
    }
}

// Every row of one out unit: its codes once each, every text in code page
// 1252 form with two blanks before each language tag but where the texts
// have three, no empty help but on the thirteen codes that have none.
TEST_F(OutUnitTest, EveryRowKeepsTheTextRules) {
    std::unique_ptr<CDDVariable> v = variable(ID_func1_AI_out_unit);
    ASSERT_NE(v, nullptr);
    const std::set<int32_t> kEmptyHelp = {1046, 1047, 1050, 1139, 1184, 1417, 1418, 1561, 1996, 1998, 1999, 1997, 1995};
    const std::set<std::string> kThreeBlanks = {"1031 help", "1084 description", "1356 help", "1360 help"};
    std::set<int32_t> seen;
    std::set<int32_t> emptyHelp;
    std::set<std::string> threeBlanks;
    const CDDEnumeratorSet& set = v->typeInfo()->enumerators();
    for (int32_t i = 0; i < set.size(); ++i) {
        const CDDEnumerator& e = set.at(i);
        EXPECT_TRUE(seen.insert(e.getValue()).second) << e.getValue();
        if (e.getHelp().str().empty()) emptyHelp.insert(e.getValue());
        for (const char* what : {"description", "help"}) {
            const std::string text = std::string(what) == "help" ? e.getHelp().str() : e.getDescription().str();
            for (std::size_t bar = text.find('|'); bar != std::string::npos; bar = text.find('|', bar + 1)) {
                if (bar + 3 >= text.size() || text[bar + 3] != '|') continue;  // a closing bar
                ASSERT_GE(bar, 2u) << e.getValue() << " " << what;
                if (bar >= 3 && text.compare(bar - 3, 3, "   ") == 0) {
                    threeBlanks.insert(std::to_string(e.getValue()) + " " + what);
                } else {
                    EXPECT_EQ(text.compare(bar - 2, 2, "  "), 0) << e.getValue() << " " << what;
                }
            }
            // Single bytes only: no UTF-8 lead byte followed by a continuation byte.
            for (std::size_t k = 0; k + 1 < text.size(); ++k) {
                const auto lead = static_cast<unsigned char>(text[k]);
                const auto next = static_cast<unsigned char>(text[k + 1]);
                EXPECT_FALSE((lead & 0xE0) == 0xC0 && (next & 0xC0) == 0x80) << e.getValue() << " " << what;
            }
        }
    }
    EXPECT_EQ(emptyHelp, kEmptyHelp);
    EXPECT_EQ(threeBlanks, kThreeBlanks);
}

// The transducer blocks' temperature and viscosity units offer rows of the
// unit-code table, and their volume-flow unit the maker's rows: the same texts
// as the out unit for the same code.
TEST_F(OutUnitTest, TransducerUnitListsShareTheRowsTheyTakeFromTheTables) {
    std::unique_ptr<CDDVariable> out = variable(ID_func1_AI_out_unit);
    ASSERT_NE(out, nullptr);
    const std::vector<std::pair<int32_t, std::vector<int32_t>>> kShared = {
        {ID_trans1_temp_units, {1001, 1000, 1002, 1003}},
        {ID_trans1_viscosity_units, {1164, 1163}},
        {ID_trans1_volume_flow_units, makerCodes()},
        {ID_trans2_volume_flow_units, makerCodes()},
    };
    for (const auto& [id, codes] : kShared) {
        SCOPED_TRACE(host.nameOf(id));
        std::unique_ptr<CDDVariable> v = variable(id);
        ASSERT_NE(v, nullptr);
        for (int32_t code : codes) {
            const CDDEnumerator* e = enumeratorOf(*v, code);
            const CDDEnumerator* row = enumeratorOf(*out, code);
            ASSERT_NE(e, nullptr) << code;
            ASSERT_NE(row, nullptr) << code;
            EXPECT_EQ(e->getDescription().str(), row->getDescription().str()) << code;
            EXPECT_EQ(e->getHelp().str(), row->getHelp().str()) << code;
        }
    }
}

}  // namespace
}  // namespace units_test
