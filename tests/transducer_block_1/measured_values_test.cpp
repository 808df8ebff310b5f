// Channel 1's measured-value records (flow velocity, volume flow, sound
// velocity), its signal strength and its unit variables: every attribute, the
// enumerations in their offered order, and the commands that read and write
// them.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "measured_values_expectations.h"

namespace measured_values_test {
namespace {

using namespace measured_values_expectations;
using Entries = status_expectations::Entries;

// The volume-flow units in the order offered.
const Entries kVolumeFlowUnits = {
    {1511, "cm³/s"},
    {1512, "cm³/min"},
    {1513, "cm³/h"},
    {1514, "cm³/d"},
    {32768, "dm³/s"},
    {32769, "dm³/min"},
    {32770, "dm³/h"},
    {32771, "dm³/d"},
    {1347, "m³/s"},
    {1348, "m³/min"},
    {1349, "m³/h"},
    {1350, "m³/d"},
    {32772, "ml/s"},
    {32773, "ml/min"},
    {32774, "ml/h"},
    {32775, "ml/d"},
    {1351, "l/s"},
    {1352, "l/min"},
    {1353, "l/h"},
    {1354, "l/d"},
    {32776, "hl/s"},
    {32777, "hl/min"},
    {32778, "hl/h"},
    {32779, "hl/d"},
    {32780, "Ml/s"},
    {32781, "Ml/min"},
    {32782, "Ml/h"},
    {1355, "Ml/d"},
    {32783, "cc/s"},
    {32784, "cc/min"},
    {32785, "cc/h"},
    {32786, "cc/d"},
    {32787, "af/s"},
    {32788, "af/min"},
    {32789, "af/h"},
    {32790, "af/d"},
    {1356, "ft³/s"},
    {1357, "ft³/min"},
    {1358, "ft³/h"},
    {1359, "ft³/d"},
    {32791, "ozf/s"},
    {32792, "ozf/min"},
    {32793, "ozf/h"},
    {32794, "ozf/d"},
    {1362, "US gal/s"},
    {1363, "US gal/min"},
    {1364, "US gal/h"},
    {1365, "US gal/d"},
    {1451, "US Mgal/s"},
    {1455, "US Mgal/min"},
    {1459, "US Mgal/h"},
    {1366, "US Mgal/d"},
    {1371, "US bbl/s NORM."},
    {1372, "US bbl/min NORM."},
    {1373, "US bbl/h NORM."},
    {1374, "US bbl/d NORM."},
    {32795, "US bbl/s BEER"},
    {32796, "US bbl/min BEER"},
    {32797, "US bbl/h BEER"},
    {32798, "US bbl/d BEER"},
    {32799, "US bbl/s PETR."},
    {32800, "US bbl/min PETR."},
    {32801, "US bbl/h PETR."},
    {32802, "US bbl/d PETR."},
    {32803, "US bbl/s TANK"},
    {32804, "US bbl/min TANK"},
    {32805, "US bbl/h TANK"},
    {32806, "US bbl/d TANK"},
    {1367, "Imp gal/s"},
    {1368, "Imp gal/min"},
    {1369, "Imp gal/h"},
    {1370, "Imp gal/d"},
    {1466, "Imp Mgal/s"},
    {1470, "Imp Mgal/min"},
    {1474, "Imp Mgal/h"},
    {1478, "Imp Mgal/d"},
    {32807, "Imp bbl/s BEER"},
    {32808, "Imp bbl/min BEER"},
    {32809, "Imp bbl/h BEER"},
    {32810, "Imp bbl/d BEER"},
    {32811, "Imp bbl/s PETR."},
    {32812, "Imp bbl/min PETR."},
    {32813, "Imp bbl/h PETR."},
    {32814, "Imp bbl/d PETR."},
};

// The fixture adds nothing to ItemTest; the tests below reach channel 1's items through the
// inherited helpers such as variable(), and pass *this to the shared check functions.
class MeasuredValuesTest : public ItemTest {};

// Each enumerator's help, by value.
std::vector<std::pair<DDLong, std::string>> enumHelps(const CDDVariable& v) {
    // Reads the enumerators in the order the set holds them and pairs each value with its help
    // text, so comparing the result with an expected vector also checks that order: a missing,
    // extra or swapped enumerator makes the vectors differ.
    std::vector<std::pair<DDLong, std::string>> helps;
    const CDDEnumeratorSet& set = v.typeInfo()->enumerators();
    // The index runs as int32_t against set.size(); an empty set gives an empty vector, which only
    // equals an empty expectation.
    for (int32_t i = 0; i < set.size(); ++i) helps.emplace_back(set.at(i).getValue(), set.at(i).getHelp().str());
    return helps;
}

// The texts of the rows whose help the volume-flow list gives in full.
const std::vector<std::pair<DDLong, std::string>> kWholeUnitHelps = {
    {1351, "Liter per second  |de|Liter pro Sekunde  |fr|Litres par seconde  |it|Litri al secondo  "
           "|es|Litros por segundo"},
    {1356, "Cubic feet per second  |de|Kubikfuss pro Sekunde  |fr|Pieds cube par seconde  "
           "|it|Piedi cubi al secondo   |es|Pies cúbicos por segundo"},
    {1371, "Barrel per second; 1 bbl = 42 US gallons  |de|Barrel pro Sekunde; 1 bbl = 42 US Gallonen  "
           "|fr|Barils par seconde ; 1 bbl = 42 gallons US  |it|Barile al secondo; 1 bbl = 42 US gallons  "
           "|es|Barril/segundo, 1 bbl = 42 galones US"},
    {1466, "Mega imperial gallon per second  |fr|Mégagallons impériaux par seconde  "
           "|it|Megagalloni imperiali al secondo  |es|Megagalones imperiales/segundo"},
    {32768, "cubic decimeter per second  |de|Kubikdezimeter pro Sekunde  |fr|Décimètres cube par seconde  "
            "|sp|Decímetros cúbicos por segundo  |it|Decimetro cubo al secondo"},
    {1355, "megaliter per day  |de|Megaliter pro Tag  |fr|Mégalitre par jour  |sp|Megalitros por día  "
           "|it|Megalitri al giorno"},
};

// Every volume-flow unit's help: its English text and the language tags that
// follow it, in order ("" where the English text is the whole help).
struct UnitHelpShape {
    // The enumerator value that must sit at the same position in the help list as this row does in
    // kUnitHelpShapes.
    DDLong code;
    // The help's leading text; when tags is non-empty, the help must continue with two blanks and
    // a bar right after it.
    const char* english;
    // Every language tag of the help, joined in order, four characters each, for example
    // "|de||fr||it||es|"; an empty string means the help is exactly the English text, with no tags
    // at all.
    const char* tags;
};

// Rows follow the enumerators' order exactly, the same order as kVolumeFlowUnits, because the test
// pairs them by index. The tag sets differ by family: some end in |es|, others put |sp| before
// |it|, the mega imperial gallons carry no |de|, and the acre-foot, fluid-ounce and special barrel
// rows have no tags.
const UnitHelpShape kUnitHelpShapes[] = {
    {1511, "Cubic centimeter per second", "|de||fr||it||es|"},
    {1512, "Cubic centimeter per minute", "|de||fr||it||es|"},
    {1513, "Cubic centimeter per hour", "|de||fr||it||es|"},
    {1514, "Cubic centimeter per day", "|de||fr||it||es|"},
    {32768, "cubic decimeter per second", "|de||fr||sp||it|"},
    {32769, "cubic decimeter per minute", "|de||fr||sp||it|"},
    {32770, "cubic decimeter per hour", "|de||fr||sp||it|"},
    {32771, "cubic decimeter per day", "|de||fr||sp||it|"},
    {1347, "Cubic meter per second", "|de||fr||it||es|"},
    {1348, "Cubic meter per minute", "|de||fr||it||es|"},
    {1349, "Cubic meter per hour", "|de||fr||it||es|"},
    {1350, "Cubic meter per day", "|de||fr||it||es|"},
    {32772, "Milliliters per second", "|de||fr||sp||it|"},
    {32773, "Milliliters per minute", "|de||fr||sp||it|"},
    {32774, "Milliliters per hour", "|de||fr||sp||it|"},
    {32775, "Milliliters per day", "|de||fr||sp||it|"},
    {1351, "Liter per second", "|de||fr||it||es|"},
    {1352, "Liter per minute", "|de||fr||it||es|"},
    {1353, "Liter per hour", "|de||fr||it||es|"},
    {1354, "Liter per day", "|de||fr||it||es|"},
    {32776, "Hectoliters per second", "|de||fr||sp||it|"},
    {32777, "Hectoliters per minute", "|de||fr||sp||it|"},
    {32778, "Hectoliters per hour", "|de||fr||sp||it|"},
    {32779, "Hectoliters per day", "|de||fr||sp||it|"},
    {32780, "megaliters per second", "|de||fr||sp||it|"},
    {32781, "megaliter per minute", "|de||fr||sp||it|"},
    {32782, "megaliter per hour", "|de||fr||sp||it|"},
    {1355, "megaliter per day", "|de||fr||sp||it|"},
    {32783, "cubic centimeter per second", "|de||fr||sp||it|"},
    {32784, "cubic centimeter per minute", "|de||fr||sp||it|"},
    {32785, "cubic centimeter per hour", "|de||fr||sp||it|"},
    {32786, "cubic centimeter per day", "|de||fr||sp||it|"},
    {32787, "Acre foot/sec", ""},
    {32788, "Acre foot/min", ""},
    {32789, "Acre foot/h", ""},
    {32790, "Acre foot/d", ""},
    {1356, "Cubic feet per second", "|de||fr||it||es|"},
    {1357, "Cubic feet per minute", "|de||fr||it||es|"},
    {1358, "Cubic feet per hour", "|de||fr||it||es|"},
    {1359, "Cubic feet per day", "|de||fr||it||es|"},
    {32791, "fluid ounce/sec", ""},
    {32792, "fluid ounce/min", ""},
    {32793, "fluid ounce/h", ""},
    {32794, "fluid ounce/d", ""},
    {1362, "US gallon per second", "|de||fr||it||es|"},
    {1363, "US gallon per minute", "|de||fr||it||es|"},
    {1364, "US gallon per hour", "|de||fr||it||es|"},
    {1365, "US gallon per day", "|de||fr||it||es|"},
    {1451, "Mega US gallon per second", "|de||fr||it||es|"},
    {1455, "Mega US gallon per minute", "|de||fr||it||es|"},
    {1459, "Mega US gallon per hour", "|de||fr||it||es|"},
    {1366, "Mega US gallon per day", "|de||fr||it||es|"},
    {1371, "Barrel per second; 1 bbl = 42 US gallons", "|de||fr||it||es|"},
    {1372, "Barrel per minute", "|de||fr||it||es|"},
    {1373, "Barrel per hour", "|de||fr||it||es|"},
    {1374, "Barrel per day", "|de||fr||it||es|"},
    {32795, "US barrel/sec (beer)", ""},
    {32796, "US barrel/min (beer)", ""},
    {32797, "US barrel/h (beer)", ""},
    {32798, "US barrel/d (beer)", ""},
    {32799, "US barrel/sec (petrochemicals)", ""},
    {32800, "US barrel/min (petrochemicals)", ""},
    {32801, "US barrel/h (petrochemicals)", ""},
    {32802, "US barrel/d (petrochemicals)", ""},
    {32803, "US barrel/sec (filling tanks)", ""},
    {32804, "US barrel/min (filling tanks)", ""},
    {32805, "US barrel/h (filling tanks)", ""},
    {32806, "US barrel/d (filling tanks)", ""},
    {1367, "Imperial gallon per second", "|de||fr||it||es|"},
    {1368, "Imperial gallon per minute", "|de||fr||it||es|"},
    {1369, "Imperial gallon per hour", "|de||fr||it||es|"},
    {1370, "Imperial gallon per day", "|de||fr||it||es|"},
    {1466, "Mega imperial gallon per second", "|fr||it||es|"},
    {1470, "Mega imperial gallon per minute", "|fr||it||es|"},
    {1474, "Mega imperial gallon per hour", "|fr||it||es|"},
    {1478, "Mega imperial gallon per day", "|fr||it||es|"},
    {32807, "Imp barrel/sec (beer)", ""},
    {32808, "Imp barrel/min (beer)", ""},
    {32809, "Imp barrel/h (beer)", ""},
    {32810, "Imp barrel/d (beer)", ""},
    {32811, "Imp barrel/sec (petrochemicals)", ""},
    {32812, "Imp barrel/min (petrochemicals)", ""},
    {32813, "Imp barrel/h (petrochemicals)", ""},
    {32814, "Imp barrel/d (petrochemicals)", ""},
};

// The number of blanks before each language tag of a text, as digits.
std::string blanksBeforeTags(const std::string& text) {
    // Digits are appended in the order the tags appear, one count per tag, so four tags each
    // preceded by two blanks give "2222"; a count of ten or more adds two digits.
    std::string counts;
    // Each bar found is tried as the opening bar of a tag; the search resumes one past wherever at
    // is left.
    for (std::size_t at = text.find('|'); at != std::string::npos; at = text.find('|', at + 1)) {
        // A tag is taken to be a bar, two characters and a second bar; other bars are skipped, and
        // the size check keeps text[at + 3] inside the string when a bar sits near the end.
        if (at + 3 >= text.size() || text[at + 3] != '|') continue;
        // Walks left over the blanks directly before the opening bar; a tag at the very start of
        // the text counts 0.
        std::size_t blank = at;
        while (blank > 0 && text[blank - 1] == ' ') --blank;
        counts += std::to_string(at - blank);
        // Moves to the closing bar so the next find starts after it; otherwise the closing bar of
        // "|de|" would be tried as an opening bar. Example: in "Liter per second  |de|Liter" the
        // bar at 18 has a bar at 21, the two blanks before it give "2", and the search restarts at
        // 22.
        at += 3;
    }
    return counts;
}

// Adds the two unit variables whose enumerators this file lists itself to channel 1's shared
// flow-velocity and signal rows. Each default is the first enumerator offered: 1001 (°C) and 36096
// (mm²/s).
TEST_F(MeasuredValuesTest, VariablesOfTheFlowVelocitySignalAndLiquidUnits) {
    std::vector<ExpectVariable> rows = flowVelocityRows(kChannel1);
    rows.push_back(ExpectVariable(ID_trans1_temp_units)
                       .label("Unit temperature  |de|Einheit Temperatur  |fr|Unité Temperature  |it|Unità Temperatura")
                       .help("Temperature").flags({14}).enumType(2, 0).defaultInt(1001)
                       .enumerators({{1001, "°C"}, {1000, "K"}, {1002, "°F"}, {1003, "°R"}}).noUnit()
                       .handling(Handling::ReadWrite));
    rows.push_back(ExpectVariable(ID_trans1_viscosity_units)
                       .label("Unit Viscosity  |de|Einheit Viskosität  |fr|Unité Viscosité")
                       .help("Selected engineering unit for the viscosity parameter.  "
                             "|de|Auswahl der physikalischen Einheit der Viskosität.  "
                             "|fr|Sélection de l'unité physique du viscosité.")
                       .flags({14}).enumType(2, 0).defaultInt(36096)
                       .enumerators({{36096, "mm²/s"}, {1164, "cSt"}, {1163, "St"}})
                       .noUnit().handling(Handling::ReadWrite));
    for (const ExpectVariable& row : rows) check(*this, row);
}

// The volume-flow unit's default 1351 is l/s, the seventeenth entry of kVolumeFlowUnits rather
// than its first; its enumerator list is compared in full against that table.
TEST_F(MeasuredValuesTest, VariablesOfTheVolumeFlowAndSoundVelocity) {
    std::vector<ExpectVariable> rows = volumeFlowRows(kChannel1);
    rows.push_back(expectUnit(ID_trans1_volume_flow_units, "Unit volume flow  |de|Einheit Volumenfluss", 1351)
                       .enumerators(kVolumeFlowUnits));
    // The sound-velocity rows come from the shared builder, with the unit variable's label passed
    // in, and are appended after the volume-flow unit row.
    for (const ExpectVariable& row : soundVelocityRows(kChannel1, "Unit velocity  |de|Einheit Geschwindigkeit")) {
        rows.push_back(row);
    }
    for (const ExpectVariable& row : rows) check(*this, row);
}

// The limits' helps: the English text, then German, French, Italian and Spanish.
TEST_F(MeasuredValuesTest, LimitHelpsBeginWithTheirEnglishTextAndCarryFourLanguages) {
    checkLimitHelps(*this, kChannel1);
}

// The shared helper checks each status variable of channel 1; the unit enumerators below, by
// contrast, carry full helps.
TEST_F(MeasuredValuesTest, StatusEnumeratorsHaveNoHelp) { expectNoEnumeratorHelp(*this, kChannel1.statusVariables()); }

TEST_F(MeasuredValuesTest, UnitEnumeratorsCarryTheUnitsLongNames) {
    // Each entry pairs a unit variable's id with its enumerators' helps in offered order. These
    // helps are listed whole because their tag sets vary: the Kelvin and Stokes rows lack |de|,
    // and the mm²/s row lacks |es|.
    const std::vector<std::pair<int32_t, std::vector<std::pair<DDLong, std::string>>>> units = {
        {ID_trans1_temp_units, {
            {1001, "degree Celsius; delta-T 1°C = delta-T 1K  |de|Grad Celsiuus ; delta-T 1°C = delta-T 1K  "
                   "|fr|Degré Celsius ; delta-T 1°C = delta-T 1K  |it|Gradi Celsius; delta T 1° C= delta T 1 K  "
                   "|es|Grado Celsius; delta T 1°C = delta T 1K"},
            {1000, "Kelvin; SI  |fr|Kelvin ; SI  |it|Kelvin; SI  |es|Kelvin ; SI"},
            {1002, "degree Fahrenheit  |de|Grad Fahrenheit  |fr|Degré Fahrenheit  |it|Gradi Fahrenheit  "
                   "|es|Grados Fahrenheit"},
            {1003, "degree Rankine  |de|Grad Rankine  |fr|Degré Rankine  |it|Gradi Rankine  |es|Grados Rankine"},
        }},
        {ID_trans1_viscosity_units, {
            {36096, "Square millimeter per second; 1 mm²/s = 1 cSt  "
                    "|de|Quadratmillimeter pro Sekunde; 1 mm²/s = 1 cSt  "
                    "|fr|Millimètre carré par seconde; 1 mm²/s = 1 cSt  "
                    "|it|Millimetro quadrato al secondo; 1 mm²/s = 1 cSt"},
            {1164, "Centistokes; 1 cSt = 1 mm²/s  |fr|Centistoke ; 1 cSt = 1 mm²/s  "
                   "|it|Centistokes; 1 cSt = 1 mm²/s  |es|Centistokes; 1 cSt = 1 mm²/s"},
            {1163, "Stokes  |fr|Stoke  |it|Stokes  |es|Stokes"},
        }},
        {ID_trans1_sound_velocity_units, kVelocityUnitHelps},
    };
    // The whole vector is compared, so value, help and position all count; the id streamed after a
    // failure names the variable that differed.
    for (const auto& unit : units) EXPECT_EQ(enumHelps(*variable(unit.first)), unit.second) << unit.first;
}

TEST_F(MeasuredValuesTest, VolumeFlowUnitHelpsKeepTheirLanguagesAndOrder) {
    // Read once; both the shape loop and the whole-text loop below work on this copy.
    const std::vector<std::pair<DDLong, std::string>> helps = enumHelps(*variable(ID_trans1_volume_flow_units));
    // Stops the test when the counts differ, which keeps kUnitHelpShapes[i] in bounds in the loop.
    ASSERT_EQ(helps.size(), std::size(kUnitHelpShapes));
    for (std::size_t i = 0; i < helps.size(); ++i) {
        const UnitHelpShape& shape = kUnitHelpShapes[i];
        const std::string& help = helps[i].second;
        EXPECT_EQ(helps[i].first, shape.code);
        // A tagless row must match its English text exactly, so even trailing blanks would fail
        // it.
        if (*shape.tags == '\0') {
            EXPECT_EQ(help, shape.english) << shape.code;
        } else {
            // rfind with start 0 only looks for a match at position 0, making this a prefix test:
            // the help must open with the English text, two blanks and a bar.
            EXPECT_EQ(help.rfind(std::string(shape.english) + "  |", 0), 0u) << help;
            // The tags found in the help must equal the row's tags, in the same order.
            EXPECT_EQ(tagsOf(help), shape.tags) << help;
            // Two blanks before every tag, but three before the Spanish one of cubic feet per second.
            const std::string blanks = shape.code == 1356 ? "2223" : std::string(tagsOf(help).size() / 4, '2');
            EXPECT_EQ(blanksBeforeTags(help), blanks) << help;
        }
    }
    // Spot checks of complete texts, found by code rather than by index; found turns an absent
    // code into a failure, and a code listed twice would have each copy compared.
    for (const auto& whole : kWholeUnitHelps) {
        bool found = false;
        for (const auto& help : helps) {
            if (help.first != whole.first) continue;
            found = true;
            EXPECT_EQ(help.second, whole.second);
        }
        EXPECT_TRUE(found) << whole.first;
    }
}

// The flow-velocity record is declared as signed integers and answered as a
// float and two enumerations; the other variables are declared as answered.
std::vector<AnsweredType> answeredTypes() {
    // k9and14 is 512 | 16384 = 16896, k11and14 is 2048 | 16384 = 18432, and k14 is 16384. Unit
    // rows take k14, the limits take k11and14, and the values, statuses and signal strength take
    // k9and14.
    constexpr uint32_t k9and14 = (1u << 9) | (1u << 14), k11and14 = (1u << 11) | (1u << 14), k14 = 1u << 14;
    // Only the three flow-velocity record rows give a declared type that differs from the answered
    // one; every other row repeats the same type twice.
    return {
        {ID_trans1_flow_velocity_value, DD_TYPE_INTEGER, DD_TYPE_FLOAT, std::nullopt, k9and14},
        {ID_trans1_flow_velocity_status_quality, DD_TYPE_INTEGER, DD_TYPE_ENUMERATED, std::nullopt, k9and14},
        {ID_trans1_flow_velocity_status_limit, DD_TYPE_INTEGER, DD_TYPE_ENUMERATED, std::nullopt, k9and14},
        {ID_trans1_signalstrength, DD_TYPE_FLOAT, DD_TYPE_FLOAT, std::nullopt, k9and14},
        {ID_trans1_temp_units, DD_TYPE_ENUMERATED, DD_TYPE_ENUMERATED, std::nullopt, k14},
        {ID_trans1_viscosity_units, DD_TYPE_ENUMERATED, DD_TYPE_ENUMERATED, std::nullopt, k14},
        {ID_trans1_volume_flow_value, DD_TYPE_FLOAT, DD_TYPE_FLOAT, std::nullopt, k9and14},
        {ID_trans1_volume_flow_status_quality, DD_TYPE_ENUMERATED, DD_TYPE_ENUMERATED, std::nullopt, k9and14},
        {ID_trans1_volume_flow_status_limit, DD_TYPE_ENUMERATED, DD_TYPE_ENUMERATED, std::nullopt, k9and14},
        {ID_trans1_volume_flow_units, DD_TYPE_ENUMERATED, DD_TYPE_ENUMERATED, std::nullopt, k14},
        {ID_trans1_volume_flow_lower_limit, DD_TYPE_FLOAT, DD_TYPE_FLOAT, std::nullopt, k11and14},
        {ID_trans1_volume_flow_upper_limit, DD_TYPE_FLOAT, DD_TYPE_FLOAT, std::nullopt, k11and14},
        {ID_trans1_sound_velocity_value, DD_TYPE_FLOAT, DD_TYPE_FLOAT, std::nullopt, k9and14},
        {ID_trans1_sound_velocity_status_quality, DD_TYPE_ENUMERATED, DD_TYPE_ENUMERATED, std::nullopt, k9and14},
        {ID_trans1_sound_velocity_status_limit, DD_TYPE_ENUMERATED, DD_TYPE_ENUMERATED, std::nullopt, k9and14},
        {ID_trans1_sound_velocity_units, DD_TYPE_ENUMERATED, DD_TYPE_ENUMERATED, std::nullopt, k14},
        {ID_trans1_sound_velocity_lower_limit, DD_TYPE_FLOAT, DD_TYPE_FLOAT, std::nullopt, k11and14},
        {ID_trans1_sound_velocity_upper_limit, DD_TYPE_FLOAT, DD_TYPE_FLOAT, std::nullopt, k11and14},
    };
}

// The class flags stay as declared; an answered float is not scaled.
TEST_F(MeasuredValuesTest, AnsweredTypesReplaceTheDeclaredOnes) { checkAnsweredTypes(*this, answeredTypes()); }

// No attribute of these items depends on another variable: nothing is asked
// of the host.
TEST_F(MeasuredValuesTest, ItemsAskTheHostForNoValue) {
    std::vector<int32_t> ids;
    // The ids come from answeredTypes(), so both tests cover the same eighteen items, and a row
    // added there is checked here too.
    for (const AnsweredType& row : answeredTypes()) ids.push_back(row.id);
    expectVariablesAskNothing(*this, ids);
}

TEST_F(MeasuredValuesTest, CommandsReadTheRecordsAndReadAndWriteTheUnits) {
    // Channel 1's record commands come first, then the commands that read and write the first
    // block's temperature and viscosity unit settings, at relative indices 61 and 62.
    std::vector<ExpectCommand> rows = commandRows(kChannel1);
    for (const ExpectCommand& row : settingCommands(ID_transducer_block_1, {{TB_SETTING(1, temp_units), 61},
                                                                            {TB_SETTING(1, viscosity_units), 62}})) {
        rows.push_back(row);
    }
    checkCommands(*this, rows);
}

// A host that answers no block still gets the index and the whole record.
TEST_F(MeasuredValuesTest, RecordWithoutABlockKeepsItsIndexAndItsThreeItems) {
    // The flow-velocity record's command at index 53 is built for the first block and then checked
    // with no block answered.
    checkWithoutBlock(*this, recordCommand(kChannel1.flowVelocity, ID_transducer_block_1, 53));
}

}  // namespace
}  // namespace measured_values_test
