// Channel 2's flow velocity, signal strength and calculated main values, its
// volume flow and its sound velocity: every attribute, the types answered over
// the declared ones, the unit lists shared with channel 1, and the commands.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "support/Expectations.h"
#include "transducer_block_1/status_expectations.h"

namespace tb2_measured_values_test {
namespace {

using namespace status_expectations;

const char* const kValueHelp =
    "The measured, corrected and trimmed value at the transmitter output.   The measured value is processed further "
    "in the function block.  "
    "|de|Der gemessene, korrigierte und abgeglichene Wert am Ausgang des Meßumformers.   Der Meßwert wird im "
    "Funktionsblock weiterverarbeitet.  "
    "|fr|La valeur mesurée, corrigée et compensée à la sortie du transmetteur.   La valeur de mesure est traitée "
    "dans le bloc fonctionnel.  "
    "|it|Valore di misura, corretto e adeguato all'uscita del trasduttore.   Il valore di misura viene elaborato "
    "ulteriormente nel blocco funzionale.  "
    "|es|El valor medido, corregido y calibrado a la salida del transductor   de medida. El valor medido se continúa "
    "procesando en el bloque de función.";
const char* const kUnitHelp =
    "Engineering unit to be displayed with the Digital Value representation,   Minimum Span, Upper Range Value, "
    "Lower Range Value, Lower Sensor   Limit, and Upper Sensor Limit.  "
    "|de|Physikal. Einheit angezeigt mit dem digitalen Wert für min. Meßspanne,   Meßende, Meßanfang, untere "
    "Meßbereichsgrenze und obere Meßbereichsgrenze.  "
    "|fr|Unité physique affichée avec la valeur numérique pour la plage de   mesure min., la fin de la mesure, le "
    "début de la mesure, la limite   de l'étendue de mesure inférieure et la limite de l'étendue de mesure   "
    "supérieure.  "
    "|it|Unità visualizzata con il valore digitale per il campo min. di misurazione,   fine misurazione, inizio "
    "misurazione, soglia inferiore campo di misurazione   e soglia superiore campo di misurazione.  "
    "|es|Unidad física que se visualiza con el valor digital del alcance mínimo,   inicio y final de medida, límite "
    "inferior y límite superior del rango   de medida.";
const char* const kUnitLabel = "Unit  |de|Einheit  |fr|Unité  |it|Unità  |es|Unidad";
const char* const kLowerLimitLabel =
    "Lower Value Min  |de|Anfangswert Min  |fr|Valeur initiale min.  |it|Valore iniziale min  "
    "|es|Valor inicial mín. ";
const char* const kUpperLimitLabel =
    "Upper Value Max  |de|Endwert Max  |fr|Valeur finale max.  |it|Valore finale max  |es|Valor final máx";

class Trans2MeasuredValuesTest : public ItemTest {};

// The value of a record: a float shown with four decimals and edited in the
// standard format, 0.0 by default, no range, no unit, read only.
ExpectVariable expectRecordValue(int32_t id, const char* label, const char* help) {
    return ExpectVariable(id).label(label).help(help).flags({9, 14}).floatType("16.4f", "%G").defaultDouble(0.0)
        .noRange().noUnit().handling(Handling::Read);
}

// A limit of the measuring range: the standard formats, no range, read only.
ExpectVariable expectRangeLimit(int32_t id, const char* label, double byDefault) {
    return ExpectVariable(id).label(label).flags({11, 14}).floatType().defaultDouble(byDefault).noRange().noUnit()
        .handling(Handling::Read);
}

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
    const std::vector<ExpectVariable> rows = {
        expectRecordValue(ID_trans2_flow_velocity_value,
                          "Flow velocity  |de|Durchflussgeschwindigkeit  |fr|Vitesse ecoul.  |it|Velocita flus.",
                          kValueHelp),
        expectStatusQuality(ID_trans2_flow_velocity_status_quality),
        expectStatusLimit(ID_trans2_flow_velocity_status_limit),
        ExpectVariable(ID_trans2_signalstrength)
            .label("Signal strength  |de|Signalstärke  |fr|Ampl. signal  |it|Intensita segnale")
            .help("Signal strength").flags({9, 14}).floatType("%G", "%G").noDefault().noRange().noUnit()
            .handling(Handling::Read),
        expectRecordValue(ID_trans2_volume_flow_avg,
                          "Volume flow average  |de|Mittlerer Volumenfluss  |fr|Volume flow average  "
                          "|it|Portata volumetrica media",
                          "Volume flow average"),
        expectStatusQuality(ID_trans2_volume_flow_avg_status_quality),
        expectStatusLimit(ID_trans2_volume_flow_avg_status_limit),
        expectRecordValue(ID_trans2_volume_flow_sum,
                          "Volume flow sum  |de|Summe Volumenfluss  |fr|Volume flow sum  |it|Somma portata volumetrica",
                          "Volume flow sum"),
        expectStatusQuality(ID_trans2_volume_flow_sum_status_quality),
        expectStatusLimit(ID_trans2_volume_flow_sum_status_limit),
        expectRecordValue(ID_trans2_volume_flow_diff,
                          "Volume flow difference  |de|Differenz Volumenfluss  |fr|Volume flow difference  "
                          "|it|Diff. portata volumetrica",
                          "Volume flow difference"),
        expectStatusQuality(ID_trans2_volume_flow_diff_status_quality),
        expectStatusLimit(ID_trans2_volume_flow_diff_status_limit),
        expectRecordValue(ID_trans2_sound_velocity_avg,
                          "Sound velocity average  |de|Mittlere Schallgeschwindigkeit  |fr|Vitesse moyen. son  "
                          "|it|Velocita suono media",
                          "Sound velocity average"),
        expectStatusQuality(ID_trans2_sound_velocity_avg_status_quality),
        expectStatusLimit(ID_trans2_sound_velocity_avg_status_limit),
        expectRecordValue(ID_trans2_flow_velocity_avg,
                          "Flow velocity average  |de|Mittlere Durchflussgeschwindigkeit  |fr|Flow velocity average  "
                          "|it|Velocita defl. media",
                          "Flow velocity average"),
        expectStatusQuality(ID_trans2_flow_velocity_avg_status_quality),
        expectStatusLimit(ID_trans2_flow_velocity_avg_status_limit),
    };
    for (const ExpectVariable& row : rows) check(*this, row);
}

TEST_F(Trans2MeasuredValuesTest, VolumeFlowAndSoundVelocity) {
    const std::vector<ExpectVariable> rows = {
        expectRecordValue(ID_trans2_volume_flow_value,
                          "Measured Value  |de|Meßwert  |fr|Valeur de mesure  |it|Valore di misura  |es|Valor medido",
                          kValueHelp),
        expectStatusQuality(ID_trans2_volume_flow_status_quality),
        expectStatusLimit(ID_trans2_volume_flow_status_limit),
        ExpectVariable(ID_trans2_volume_flow_units).label(kUnitLabel).help(kUnitHelp).flags({14}).enumType(2, 0)
            .defaultInt(1351).noUnit().handling(Handling::ReadWrite),
        expectRangeLimit(ID_trans2_volume_flow_lower_limit, kLowerLimitLabel, -26397.9),
        expectRangeLimit(ID_trans2_volume_flow_upper_limit, kUpperLimitLabel, 26397.9),

        expectRecordValue(ID_trans2_sound_velocity_value,
                          "Sound Velocity  |de|Schallgeschwindigkeit  |fr|Vitesse US  |it|Veloc. Suono  "
                          "|es|Velocidad ultrasónica",
                          kValueHelp),
        expectStatusQuality(ID_trans2_sound_velocity_status_quality),
        expectStatusLimit(ID_trans2_sound_velocity_status_limit),
        ExpectVariable(ID_trans2_sound_velocity_units).label(kUnitLabel).help(kUnitHelp).flags({14}).enumType(2, 0)
            .defaultInt(1061).enumerators({{1061, "m/s"}, {1067, "ft/s"}}).noUnit().handling(Handling::ReadWrite),
        expectRangeLimit(ID_trans2_sound_velocity_lower_limit, kLowerLimitLabel, 600.0),
        expectRangeLimit(ID_trans2_sound_velocity_upper_limit, kUpperLimitLabel, 2000.0),
    };
    for (const ExpectVariable& row : rows) check(*this, row);
}

// The 18 record variables of the flow velocity and the calculated values are
// declared as signed integers and answered as a float and two one-byte
// enumerations; the others are declared as answered. No variable asks the
// host for any value, so no other variable's value can change an answer.
TEST_F(Trans2MeasuredValuesTest, AnsweredTypesReplaceTheDeclaredOnesWithoutAskingTheHost) {
    struct Row {
        int32_t id;
        enumDDVariableType declared;
        enumDDVariableType answered;
        int32_t size;
    };
    constexpr enumDDVariableType kInt = DD_TYPE_INTEGER, kFloat = DD_TYPE_FLOAT, kEnum = DD_TYPE_ENUMERATED;
    const Row rows[] = {
        {ID_trans2_flow_velocity_value, kInt, kFloat, 0},
        {ID_trans2_flow_velocity_status_quality, kInt, kEnum, 1},
        {ID_trans2_flow_velocity_status_limit, kInt, kEnum, 1},
        {ID_trans2_signalstrength, kFloat, kFloat, 0},
        {ID_trans2_volume_flow_avg, kInt, kFloat, 0},
        {ID_trans2_volume_flow_avg_status_quality, kInt, kEnum, 1},
        {ID_trans2_volume_flow_avg_status_limit, kInt, kEnum, 1},
        {ID_trans2_volume_flow_sum, kInt, kFloat, 0},
        {ID_trans2_volume_flow_sum_status_quality, kInt, kEnum, 1},
        {ID_trans2_volume_flow_sum_status_limit, kInt, kEnum, 1},
        {ID_trans2_volume_flow_diff, kInt, kFloat, 0},
        {ID_trans2_volume_flow_diff_status_quality, kInt, kEnum, 1},
        {ID_trans2_volume_flow_diff_status_limit, kInt, kEnum, 1},
        {ID_trans2_sound_velocity_avg, kInt, kFloat, 0},
        {ID_trans2_sound_velocity_avg_status_quality, kInt, kEnum, 1},
        {ID_trans2_sound_velocity_avg_status_limit, kInt, kEnum, 1},
        {ID_trans2_flow_velocity_avg, kInt, kFloat, 0},
        {ID_trans2_flow_velocity_avg_status_quality, kInt, kEnum, 1},
        {ID_trans2_flow_velocity_avg_status_limit, kInt, kEnum, 1},
        {ID_trans2_volume_flow_value, kFloat, kFloat, 0},
        {ID_trans2_volume_flow_status_quality, kEnum, kEnum, 1},
        {ID_trans2_volume_flow_status_limit, kEnum, kEnum, 1},
        {ID_trans2_volume_flow_units, kEnum, kEnum, 2},
        {ID_trans2_volume_flow_lower_limit, kFloat, kFloat, 0},
        {ID_trans2_volume_flow_upper_limit, kFloat, kFloat, 0},
        {ID_trans2_sound_velocity_value, kFloat, kFloat, 0},
        {ID_trans2_sound_velocity_status_quality, kEnum, kEnum, 1},
        {ID_trans2_sound_velocity_status_limit, kEnum, kEnum, 1},
        {ID_trans2_sound_velocity_units, kEnum, kEnum, 2},
        {ID_trans2_sound_velocity_lower_limit, kFloat, kFloat, 0},
        {ID_trans2_sound_velocity_upper_limit, kFloat, kFloat, 0},
    };
    for (const Row& row : rows) {
        std::unique_ptr<CDDObject> object = fresh(row.id);
        auto* v = dynamic_cast<CDDVariable*>(object.get());
        ASSERT_NE(v, nullptr) << row.id;
        ASSERT_NE(v->typeInfo(), nullptr) << row.id;
        EXPECT_EQ(v->typeInfo()->getType(), row.declared) << row.id;
        host.clearCalls();
        request(*object);
        EXPECT_TRUE(host.calls().empty()) << row.id;
        ASSERT_NE(v->typeInfo(), nullptr) << row.id;
        EXPECT_EQ(v->typeInfo()->getType(), row.answered) << row.id;
        EXPECT_EQ(v->typeInfo()->getSize(), row.size) << row.id;
        if (row.answered == kFloat) {
            EXPECT_EQ(v->typeInfo()->getScalingFactor(), 1.0) << row.id;
        }
    }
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
    const std::vector<Enumerator> expected = {
        {1061, "m/s",
         "Meter per second  |de|Meter pro Sekunde  |fr|Mètre par seconde  |it|Metri al secondo  "
         "|es|Metros por segundo"},
        {1067, "ft/s",
         "Feet per second  |de|Fuss pro Sekunde  |fr|Pied par seconde  |it|Piedi (ft.) al secondo  "
         "|es|Pie por segundo"},
    };
    EXPECT_EQ(velocity, expected);
}

// The limits' helps: the English text, then the same German, French, Italian
// and Spanish as channel 1's.
TEST_F(Trans2MeasuredValuesTest, LimitHelpsAreChannel1s) {
    const std::string lower = "Defines the minimum usable value for the measuring range (sensor).  |de|";
    const std::string upper = "Defines the maximum usable value for the measuring range (sensor).  |de|";
    const struct {
        int32_t id;
        int32_t twin;
        const std::string& english;
    } limits[] = {
        {ID_trans2_volume_flow_lower_limit, ID_trans1_volume_flow_lower_limit, lower},
        {ID_trans2_volume_flow_upper_limit, ID_trans1_volume_flow_upper_limit, upper},
        {ID_trans2_sound_velocity_lower_limit, ID_trans1_sound_velocity_lower_limit, lower},
        {ID_trans2_sound_velocity_upper_limit, ID_trans1_sound_velocity_upper_limit, upper},
    };
    for (const auto& limit : limits) {
        const std::string help = variable(limit.id)->getHelp().str();
        EXPECT_EQ(help.rfind(limit.english, 0), 0u) << help;
        for (const char* tag : {"  |fr|", "  |it|", "  |es|"}) EXPECT_NE(help.find(tag), std::string::npos) << help;
        EXPECT_EQ(help, variable(limit.twin)->getHelp().str()) << limit.id;
    }
}

TEST_F(Trans2MeasuredValuesTest, StatusEnumeratorsHaveNoHelp) {
    for (int32_t id : {ID_trans2_flow_velocity_status_quality, ID_trans2_flow_velocity_status_limit,
                       ID_trans2_volume_flow_avg_status_quality, ID_trans2_volume_flow_avg_status_limit,
                       ID_trans2_volume_flow_sum_status_quality, ID_trans2_volume_flow_sum_status_limit,
                       ID_trans2_volume_flow_diff_status_quality, ID_trans2_volume_flow_diff_status_limit,
                       ID_trans2_sound_velocity_avg_status_quality, ID_trans2_sound_velocity_avg_status_limit,
                       ID_trans2_flow_velocity_avg_status_quality, ID_trans2_flow_velocity_avg_status_limit,
                       ID_trans2_volume_flow_status_quality, ID_trans2_volume_flow_status_limit,
                       ID_trans2_sound_velocity_status_quality, ID_trans2_sound_velocity_status_limit}) {
        for (const Enumerator& entry : enumeratorsOf(*variable(id))) {
            EXPECT_EQ(std::get<2>(entry), "") << id << " " << std::get<0>(entry);
        }
    }
}

TEST_F(Trans2MeasuredValuesTest, CommandsReadTheRecordsAndReadAndWriteTheUnits) {
    constexpr int32_t kBlock = ID_transducer_block_2;
    const std::vector<ExpectCommand> rows = {
        {ID_read_trans2_flow_velocity, DD_OPERATION_READ, kBlock, 53,
         {ID_trans2_flow_velocity_value, {ID_trans2_flow_velocity_status_quality, 0xFC},
          {ID_trans2_flow_velocity_status_limit, 0x03}}},
        {ID_read_trans2_signalstrength, DD_OPERATION_READ, kBlock, 54, {ID_trans2_signalstrength}},
        {ID_read_trans2_volume_flow_avg, DD_OPERATION_READ, kBlock, 55,
         {ID_trans2_volume_flow_avg, {ID_trans2_volume_flow_avg_status_quality, 0xFC},
          {ID_trans2_volume_flow_avg_status_limit, 0x03}}},
        {ID_read_trans2_volume_flow_sum, DD_OPERATION_READ, kBlock, 56,
         {ID_trans2_volume_flow_sum, {ID_trans2_volume_flow_sum_status_quality, 0xFC},
          {ID_trans2_volume_flow_sum_status_limit, 0x03}}},
        {ID_read_trans2_volume_flow_diff, DD_OPERATION_READ, kBlock, 57,
         {ID_trans2_volume_flow_diff, {ID_trans2_volume_flow_diff_status_quality, 0xFC},
          {ID_trans2_volume_flow_diff_status_limit, 0x03}}},
        {ID_read_trans2_sound_velocity_avg, DD_OPERATION_READ, kBlock, 58,
         {ID_trans2_sound_velocity_avg, {ID_trans2_sound_velocity_avg_status_quality, 0xFC},
          {ID_trans2_sound_velocity_avg_status_limit, 0x03}}},
        {ID_read_trans2_flow_velocity_avg, DD_OPERATION_READ, kBlock, 59,
         {ID_trans2_flow_velocity_avg, {ID_trans2_flow_velocity_avg_status_quality, 0xFC},
          {ID_trans2_flow_velocity_avg_status_limit, 0x03}}},

        {ID_read_trans2_volume_flow, DD_OPERATION_READ, kBlock, 17,
         {ID_trans2_volume_flow_value, {ID_trans2_volume_flow_status_quality, 0xFC},
          {ID_trans2_volume_flow_status_limit, 0x03}}},
        {ID_read_trans2_volume_flow_units, DD_OPERATION_READ, kBlock, 18, {ID_trans2_volume_flow_units}},
        {ID_write_trans2_volume_flow_units, DD_OPERATION_WRITE, kBlock, 18, {ID_trans2_volume_flow_units}},
        {ID_read_trans2_volume_flow_lower_limit, DD_OPERATION_READ, kBlock, 19, {ID_trans2_volume_flow_lower_limit}},
        {ID_read_trans2_volume_flow_upper_limit, DD_OPERATION_READ, kBlock, 20, {ID_trans2_volume_flow_upper_limit}},

        {ID_read_trans2_sound_velocity, DD_OPERATION_READ, kBlock, 37,
         {ID_trans2_sound_velocity_value, {ID_trans2_sound_velocity_status_quality, 0xFC},
          {ID_trans2_sound_velocity_status_limit, 0x03}}},
        {ID_read_trans2_sound_velocity_units, DD_OPERATION_READ, kBlock, 38, {ID_trans2_sound_velocity_units}},
        {ID_write_trans2_sound_velocity_units, DD_OPERATION_WRITE, kBlock, 38, {ID_trans2_sound_velocity_units}},
        {ID_read_trans2_sound_velocity_lower_limit, DD_OPERATION_READ, kBlock, 39,
         {ID_trans2_sound_velocity_lower_limit}},
        {ID_read_trans2_sound_velocity_upper_limit, DD_OPERATION_READ, kBlock, 40,
         {ID_trans2_sound_velocity_upper_limit}},
    };
    for (const ExpectCommand& row : rows) {
        host.clearCalls();
        check(*this, row);
        const std::vector<host::HostCall> blocks = host.callsOf("getBlock");
        ASSERT_EQ(blocks.size(), 1u) << row.id;
        EXPECT_EQ(blocks[0].id, ID_transducer_block_2) << row.id;
        EXPECT_TRUE(asked().empty()) << row.id;
    }
}

// A host that answers no block still gets the index and the whole record.
TEST_F(Trans2MeasuredValuesTest, RecordWithoutABlockKeepsItsIndexAndItsThreeItems) {
    host.answerNull("getBlock", 1);
    auto record = command(ID_read_trans2_volume_flow_avg);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getBlock(), nullptr);
    ASSERT_NE(record->getIndex(), nullptr);
    EXPECT_EQ(record->getIndex()->getValue(), 55);
    ASSERT_NE(record->transactionSet(), nullptr);
    ASSERT_EQ(record->transactionSet()->size(), 1);
    const CDDDataItemList* reply = record->transactionSet()->at(0).reply();
    ASSERT_NE(reply, nullptr);
    std::vector<std::pair<int32_t, DDLong>> items;
    for (int32_t i = 0; i < reply->size(); ++i) {
        items.emplace_back(reply->at(i).reference().getDefinition()->getID(), reply->at(i).getMask());
    }
    const std::vector<std::pair<int32_t, DDLong>> expected = {
        {ID_trans2_volume_flow_avg, 0}, {ID_trans2_volume_flow_avg_status_quality, 0xFC},
        {ID_trans2_volume_flow_avg_status_limit, 0x03}};
    EXPECT_EQ(items, expected);
}

}  // namespace
}  // namespace tb2_measured_values_test
