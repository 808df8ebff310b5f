// Channel 2's flow velocity, signal strength and calculated main values, its
// volume flow and its sound velocity: every attribute, the types answered over
// the declared ones, the unit lists shared with channel 1, and the commands.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "transducer_block_1/measured_values_expectations.h"

namespace tb2_measured_values_test {
namespace {

using namespace measured_values_expectations;

const char* const kUnitLabel = "Unit  |de|Einheit  |fr|Unité  |it|Unità  |es|Unidad";

// Channel 2's calculated main values, each a record of its own.
const Record kVolumeFlowAverage = TB_RECORD(2, volume_flow_avg, volume_flow_avg);
const Record kVolumeFlowSum = TB_RECORD(2, volume_flow_sum, volume_flow_sum);
const Record kVolumeFlowDifference = TB_RECORD(2, volume_flow_diff, volume_flow_diff);
const Record kSoundVelocityAverage = TB_RECORD(2, sound_velocity_avg, sound_velocity_avg);
const Record kFlowVelocityAverage = TB_RECORD(2, flow_velocity_avg, flow_velocity_avg);

class Trans2MeasuredValuesTest : public ItemTest {};

// Each enumerator's value, description and help, in order.
using Enumerator = std::tuple<DDLong, std::string, std::string>;

std::vector<Enumerator> enumeratorsOf(const CDDVariable& v) {
    std::vector<Enumerator> entries;
    if (v.typeInfo() == nullptr) return entries;
    const CDDEnumeratorSet& set = v.typeInfo()->enumerators();
    for (int32_t i = 0; i < set.size(); ++i) {
        entries.emplace_back(set.at(i).getValue(), set.at(i).getDescription().str(), set.at(i).getHelp().str());
    }
    return entries;
}

TEST_F(Trans2MeasuredValuesTest, FlowVelocitySignalStrengthAndCalculatedValues) {
    std::vector<ExpectVariable> rows = flowVelocityRows(kChannel2);
    const auto add = [&](const std::vector<ExpectVariable>& record) {
        rows.insert(rows.end(), record.begin(), record.end());
    };
    add(recordRows(kVolumeFlowAverage,
                   "Volume flow average  |de|Mittlerer Volumenfluss  |fr|Volume flow average  "
                   "|it|Portata volumetrica media",
                   "Volume flow average"));
    add(recordRows(kVolumeFlowSum,
                   "Volume flow sum  |de|Summe Volumenfluss  |fr|Volume flow sum  |it|Somma portata volumetrica",
                   "Volume flow sum"));
    add(recordRows(kVolumeFlowDifference,
                   "Volume flow difference  |de|Differenz Volumenfluss  |fr|Volume flow difference  "
                   "|it|Diff. portata volumetrica",
                   "Volume flow difference"));
    add(recordRows(kSoundVelocityAverage,
                   "Sound velocity average  |de|Mittlere Schallgeschwindigkeit  |fr|Vitesse moyen. son  "
                   "|it|Velocita suono media",
                   "Sound velocity average"));
    add(recordRows(kFlowVelocityAverage,
                   "Flow velocity average  |de|Mittlere Durchflussgeschwindigkeit  |fr|Flow velocity average  "
                   "|it|Velocita defl. media",
                   "Flow velocity average"));
    for (const ExpectVariable& row : rows) check(*this, row);
}

TEST_F(Trans2MeasuredValuesTest, VolumeFlowAndSoundVelocity) {
    std::vector<ExpectVariable> rows = volumeFlowRows(kChannel2);
    rows.push_back(expectUnit(ID_trans2_volume_flow_units, kUnitLabel, 1351));
    for (const ExpectVariable& row : soundVelocityRows(kChannel2, kUnitLabel)) rows.push_back(row);
    for (const ExpectVariable& row : rows) check(*this, row);
}

// The 18 record variables of the flow velocity and the calculated values are
// declared as signed integers and answered as a float and two one-byte
// enumerations; the others are declared as answered. No variable asks the
// host for any value, so no other variable's value can change an answer.
TEST_F(Trans2MeasuredValuesTest, AnsweredTypesReplaceTheDeclaredOnesWithoutAskingTheHost) {
    constexpr enumDDVariableType kInt = DD_TYPE_INTEGER, kFloat = DD_TYPE_FLOAT, kEnum = DD_TYPE_ENUMERATED;
    std::vector<AnsweredType> rows;
    // A record declared as signed integers, or as answered.
    const auto record = [&](const Record& r, enumDDVariableType value, enumDDVariableType status) {
        rows.push_back({r.value, value, kFloat, 0});
        rows.push_back({r.quality, status, kEnum, 1});
        rows.push_back({r.limit, status, kEnum, 1});
    };
    record(kChannel2.flowVelocity, kInt, kInt);
    rows.push_back({ID_trans2_signalstrength, kFloat, kFloat, 0});
    for (const Record& r : {kVolumeFlowAverage, kVolumeFlowSum, kVolumeFlowDifference, kSoundVelocityAverage,
                            kFlowVelocityAverage}) {
        record(r, kInt, kInt);
    }
    record(kChannel2.volumeFlow, kFloat, kEnum);
    rows.push_back({ID_trans2_volume_flow_units, kEnum, kEnum, 2});
    rows.push_back({ID_trans2_volume_flow_lower_limit, kFloat, kFloat, 0});
    rows.push_back({ID_trans2_volume_flow_upper_limit, kFloat, kFloat, 0});
    record(kChannel2.soundVelocity, kFloat, kEnum);
    rows.push_back({ID_trans2_sound_velocity_units, kEnum, kEnum, 2});
    rows.push_back({ID_trans2_sound_velocity_lower_limit, kFloat, kFloat, 0});
    rows.push_back({ID_trans2_sound_velocity_upper_limit, kFloat, kFloat, 0});
    ASSERT_EQ(rows.size(), 31u);
    checkAnsweredTypes(*this, rows);
}

// Channel 2's unit variables offer channel 1's lists, with the same
// descriptions and helps, the same default and the same help; only the label
// differs.
TEST_F(Trans2MeasuredValuesTest, UnitsOfferChannel1sListsUnderTheirOwnLabel) {
    const std::pair<int32_t, int32_t> twins[] = {
        {ID_trans2_volume_flow_units, ID_trans1_volume_flow_units},
        {ID_trans2_sound_velocity_units, ID_trans1_sound_velocity_units},
    };
    for (const auto& twin : twins) {
        auto own = variable(twin.first);
        auto channel1 = variable(twin.second);
        ASSERT_NE(own, nullptr);
        ASSERT_NE(channel1, nullptr);
        EXPECT_EQ(own->getLabel().str(), kUnitLabel);
        EXPECT_NE(channel1->getLabel().str(), kUnitLabel);
        EXPECT_EQ(own->getHelp().str(), channel1->getHelp().str()) << twin.first;
        EXPECT_EQ(enumeratorsOf(*own), enumeratorsOf(*channel1)) << twin.first;
        expectVariant(own->typeInfo()->getDefaultValue(), integerVariant(twin.first == ID_trans2_volume_flow_units
                                                                             ? 1351 : 1061),
                      "default");
    }
    const std::vector<Enumerator> volume = enumeratorsOf(*variable(ID_trans2_volume_flow_units));
    ASSERT_EQ(volume.size(), 84u);
    EXPECT_EQ(std::get<0>(volume.front()), 1511);
    EXPECT_EQ(std::get<1>(volume.front()), "cm³/s");
    EXPECT_EQ(std::get<0>(volume.back()), 32814);
    EXPECT_EQ(std::get<1>(volume.back()), "Imp bbl/d PETR.");
    const std::vector<Enumerator> velocity = enumeratorsOf(*variable(ID_trans2_sound_velocity_units));
    ASSERT_EQ(kVelocityUnitHelps.size(), 2u);
    const std::vector<Enumerator> expected = {
        {1061, "m/s", kVelocityUnitHelps[0].second},
        {1067, "ft/s", kVelocityUnitHelps[1].second},
    };
    EXPECT_EQ(velocity, expected);
}

// The limits' helps: the English text, then the same German, French, Italian
// and Spanish as channel 1's.
TEST_F(Trans2MeasuredValuesTest, LimitHelpsAreChannel1s) {
    checkLimitHelps(*this, kChannel2);
    const std::pair<int32_t, int32_t> limits[] = {
        {ID_trans2_volume_flow_lower_limit, ID_trans1_volume_flow_lower_limit},
        {ID_trans2_volume_flow_upper_limit, ID_trans1_volume_flow_upper_limit},
        {ID_trans2_sound_velocity_lower_limit, ID_trans1_sound_velocity_lower_limit},
        {ID_trans2_sound_velocity_upper_limit, ID_trans1_sound_velocity_upper_limit},
    };
    for (const auto& [own, twin] : limits) {
        EXPECT_EQ(variable(own)->getHelp().str(), variable(twin)->getHelp().str()) << own;
    }
}

TEST_F(Trans2MeasuredValuesTest, StatusEnumeratorsHaveNoHelp) {
    std::vector<int32_t> ids = kChannel2.statusVariables();
    for (const Record& r : {kVolumeFlowAverage, kVolumeFlowSum, kVolumeFlowDifference, kSoundVelocityAverage,
                            kFlowVelocityAverage}) {
        ids.push_back(r.quality);
        ids.push_back(r.limit);
    }
    ASSERT_EQ(ids.size(), 16u);
    expectNoEnumeratorHelp(*this, ids);
}

TEST_F(Trans2MeasuredValuesTest, CommandsReadTheRecordsAndReadAndWriteTheUnits) {
    std::vector<ExpectCommand> rows = commandRows(kChannel2);
    DDLong index = 55;
    for (const Record& r : {kVolumeFlowAverage, kVolumeFlowSum, kVolumeFlowDifference, kSoundVelocityAverage,
                            kFlowVelocityAverage}) {
        rows.push_back(recordCommand(r, ID_transducer_block_2, index++));
    }
    ASSERT_EQ(index, 60);
    checkCommands(*this, rows);
}

// A host that answers no block still gets the index and the whole record.
TEST_F(Trans2MeasuredValuesTest, RecordWithoutABlockKeepsItsIndexAndItsThreeItems) {
    checkWithoutBlock(*this, recordCommand(kVolumeFlowAverage, ID_transducer_block_2, 55));
}

}  // namespace
}  // namespace tb2_measured_values_test
