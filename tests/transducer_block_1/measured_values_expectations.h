// What both channels' measured-value records (flow velocity, volume flow,
// sound velocity), signal strength, measuring-range limits and the velocity
// unit answer, and the commands that read and write them. The unit labels and
// lists that differ, and each channel's further records, stay with the channel.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/Expectations.h"
#include "transducer_block_1/channel_items.h"
#include "support/StatusExpectations.h"

namespace measured_values_expectations {

using status_expectations::expectStatusLimit;
using status_expectations::expectStatusQuality;

// A record: its read command, its value, and the two halves of its status byte.
struct Record {
    int32_t read, value, quality, limit;
};

#define TB_RECORD(n, name, value)                                                                                    \
    Record {                                                                                                         \
        ID_read_trans##n##_##name, ID_trans##n##_##value, ID_trans##n##_##name##_status_quality,                      \
            ID_trans##n##_##name##_status_limit                                                                      \
    }

// One channel's records, signal strength, units and limits.
struct MeasuredValueItems {
    int32_t block;
    Record flowVelocity, volumeFlow, soundVelocity;
    Setting signalStrength, volumeFlowUnits, volumeFlowLowerLimit, volumeFlowUpperLimit, soundVelocityUnits,
        soundVelocityLowerLimit, soundVelocityUpperLimit;

    std::vector<int32_t> statusVariables() const {
        return {flowVelocity.quality, flowVelocity.limit, volumeFlow.quality,
                volumeFlow.limit,     soundVelocity.quality, soundVelocity.limit};
    }
};

#define TB_MEASURED_VALUE_ITEMS(n)                                                                                   \
    MeasuredValueItems {                                                                                             \
        ID_transducer_block_##n, TB_RECORD(n, flow_velocity, flow_velocity_value),                                   \
            TB_RECORD(n, volume_flow, volume_flow_value), TB_RECORD(n, sound_velocity, sound_velocity_value),        \
            TB_READ_ONLY(n, signalstrength), TB_SETTING(n, volume_flow_units),                                       \
            TB_READ_ONLY(n, volume_flow_lower_limit), TB_READ_ONLY(n, volume_flow_upper_limit),                      \
            TB_SETTING(n, sound_velocity_units),                                                                     \
            TB_READ_ONLY(n, sound_velocity_lower_limit), TB_READ_ONLY(n, sound_velocity_upper_limit)                 \
    }

inline const MeasuredValueItems kChannel1 = TB_MEASURED_VALUE_ITEMS(1);
inline const MeasuredValueItems kChannel2 = TB_MEASURED_VALUE_ITEMS(2);

inline const char* const kValueHelp =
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
inline const char* const kUnitHelp =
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
inline const char* const kLowerLimitLabel =
    "Lower Value Min  |de|Anfangswert Min  |fr|Valeur initiale min.  |it|Valore iniziale min  "
    "|es|Valor inicial mín. ";
inline const char* const kUpperLimitLabel =
    "Upper Value Max  |de|Endwert Max  |fr|Valeur finale max.  |it|Valore finale max  |es|Valor final máx";

// The velocity units' helps, their long names, by value.
inline const std::vector<std::pair<DDLong, std::string>> kVelocityUnitHelps = {
    {1061, "Meter per second  |de|Meter pro Sekunde  |fr|Mètre par seconde  |it|Metri al secondo  "
           "|es|Metros por segundo"},
    {1067, "Feet per second  |de|Fuss pro Sekunde  |fr|Pied par seconde  |it|Piedi (ft.) al secondo  "
           "|es|Pie por segundo"},
};

// The value of a record: a float shown with four decimals and edited in the
// standard format, 0.0 by default, no range, no unit, read only.
inline ExpectVariable expectRecordValue(int32_t id, const char* label, const char* help) {
    return ExpectVariable(id).label(label).help(help).flags({9, 14}).floatType("16.4f", "%G").defaultDouble(0.0)
        .noRange().noUnit().handling(Handling::Read);
}

// A record's value with its status halves.
inline std::vector<ExpectVariable> recordRows(const Record& record, const char* label, const char* help) {
    return {expectRecordValue(record.value, label, help), expectStatusQuality(record.quality),
            expectStatusLimit(record.limit)};
}

// A limit of the measuring range: the standard formats, no range, read only.
inline ExpectVariable expectRangeLimit(int32_t id, const char* label, double byDefault) {
    return ExpectVariable(id).label(label).flags({11, 14}).floatType().defaultDouble(byDefault).noRange().noUnit()
        .handling(Handling::Read);
}

// A unit variable under `label`: two bytes, read and write.
inline ExpectVariable expectUnit(int32_t id, const char* label, int32_t byDefault) {
    return ExpectVariable(id).label(label).help(kUnitHelp).flags({14}).enumType(2, 0).defaultInt(byDefault).noUnit()
        .handling(Handling::ReadWrite);
}

// The flow velocity's record and the signal strength.
inline std::vector<ExpectVariable> flowVelocityRows(const MeasuredValueItems& items) {
    std::vector<ExpectVariable> rows = recordRows(
        items.flowVelocity, "Flow velocity  |de|Durchflussgeschwindigkeit  |fr|Vitesse ecoul.  |it|Velocita flus.",
        kValueHelp);
    rows.push_back(ExpectVariable(items.signalStrength.variable)
                       .label("Signal strength  |de|Signalstärke  |fr|Ampl. signal  |it|Intensita segnale")
                       .help("Signal strength").flags({9, 14}).floatType().noDefault().noRange().noUnit()
                       .handling(Handling::Read));
    return rows;
}

// The volume flow's record and limits; its unit, whose label and list the
// channels state differently, stays with each channel.
inline std::vector<ExpectVariable> volumeFlowRows(const MeasuredValueItems& items) {
    std::vector<ExpectVariable> rows = recordRows(
        items.volumeFlow, "Measured Value  |de|Meßwert  |fr|Valeur de mesure  |it|Valore di misura  |es|Valor medido",
        kValueHelp);
    rows.push_back(expectRangeLimit(items.volumeFlowLowerLimit.variable, kLowerLimitLabel, -26397.9));
    rows.push_back(expectRangeLimit(items.volumeFlowUpperLimit.variable, kUpperLimitLabel, 26397.9));
    return rows;
}

// The sound velocity's record and limits, and its unit under `unitLabel`.
inline std::vector<ExpectVariable> soundVelocityRows(const MeasuredValueItems& items, const char* unitLabel) {
    std::vector<ExpectVariable> rows = recordRows(items.soundVelocity,
                                                  "Sound Velocity  |de|Schallgeschwindigkeit  |fr|Vitesse US  "
                                                  "|it|Veloc. Suono  |es|Velocidad ultrasónica",
                                                  kValueHelp);
    rows.push_back(expectUnit(items.soundVelocityUnits.variable, unitLabel, 1061)
                       .enumerators({{1061, "m/s"}, {1067, "ft/s"}}));
    rows.push_back(expectRangeLimit(items.soundVelocityLowerLimit.variable, kLowerLimitLabel, 600.0));
    rows.push_back(expectRangeLimit(items.soundVelocityUpperLimit.variable, kUpperLimitLabel, 2000.0));
    return rows;
}

// The language tags of a text, in order, as "|de||fr|...".
inline std::string tagsOf(const std::string& text) {
    std::string tags;
    std::size_t at = text.find('|');
    while (at != std::string::npos && at + 3 < text.size()) {
        if (text[at + 3] == '|') {
            tags += text.substr(at, 4);
            at += 3;
        }
        at = text.find('|', at + 1);
    }
    return tags;
}

// The limits' helps: the English text, then German, French, Italian and
// Spanish; both lower limits say the same, and both upper limits.
inline void checkLimitHelps(ItemTest& test, const MeasuredValueItems& items) {
    const std::string lower = "Defines the minimum usable value for the measuring range (sensor).  |de|";
    const std::string upper = "Defines the maximum usable value for the measuring range (sensor).  |de|";
    const std::vector<std::pair<int32_t, std::string>> limits = {
        {items.volumeFlowLowerLimit.variable, lower},
        {items.soundVelocityLowerLimit.variable, lower},
        {items.volumeFlowUpperLimit.variable, upper},
        {items.soundVelocityUpperLimit.variable, upper},
    };
    for (const auto& limit : limits) {
        const std::string help = test.variable(limit.first)->getHelp().str();
        EXPECT_EQ(help.rfind(limit.second, 0), 0u) << help;
        EXPECT_EQ(tagsOf(help), "|de||fr||it||es|") << help;
        for (const char* tag : {"  |fr|", "  |it|", "  |es|"}) EXPECT_NE(help.find(tag), std::string::npos) << help;
    }
    EXPECT_EQ(test.variable(items.volumeFlowLowerLimit.variable)->getHelp().str(),
              test.variable(items.soundVelocityLowerLimit.variable)->getHelp().str());
    EXPECT_EQ(test.variable(items.volumeFlowUpperLimit.variable)->getHelp().str(),
              test.variable(items.soundVelocityUpperLimit.variable)->getHelp().str());
}

// A variable's type as declared and as a request answers it, with its size and
// class flags where the row states them; the request asks the host nothing,
// and an answered float is not scaled.
struct AnsweredType {
    int32_t id;
    enumDDVariableType declared;
    enumDDVariableType answered;
    std::optional<int32_t> size = std::nullopt;
    std::optional<uint32_t> flags = std::nullopt;
};

inline void checkAnsweredTypes(ItemTest& test, const std::vector<AnsweredType>& rows) {
    for (const AnsweredType& row : rows) {
        std::unique_ptr<CDDObject> object = test.fresh(row.id);
        auto* v = dynamic_cast<CDDVariable*>(object.get());
        ASSERT_NE(v, nullptr) << row.id;
        ASSERT_NE(v->typeInfo(), nullptr) << row.id;
        EXPECT_EQ(v->typeInfo()->getType(), row.declared) << row.id;
        if (row.flags) {
            EXPECT_EQ(v->classFlags().getMask(), *row.flags) << row.id;
        }
        test.host.clearCalls();
        test.request(*object);
        EXPECT_TRUE(test.host.calls().empty()) << row.id;
        ASSERT_NE(v->typeInfo(), nullptr) << row.id;
        EXPECT_EQ(v->typeInfo()->getType(), row.answered) << row.id;
        if (row.size) {
            EXPECT_EQ(v->typeInfo()->getSize(), *row.size) << row.id;
        }
        if (row.flags) {
            EXPECT_EQ(v->classFlags().getMask(), *row.flags) << row.id;
        }
        if (row.answered == DD_TYPE_FLOAT) {
            EXPECT_EQ(v->typeInfo()->getScalingFactor(), 1.0) << row.id;
        }
    }
}

// --- Commands ---------------------------------------------------------------

// A record read whole at `index`: value, quality bits, limit bits.
inline ExpectCommand recordCommand(const Record& record, int32_t block, DDLong index) {
    return {record.read, DD_OPERATION_READ, block, index, {record.value, {record.quality, 0xFC}, {record.limit, 0x03}}};
}

// The flow velocity and signal strength, the volume flow with its unit and
// limits, the sound velocity with its unit and limits.
inline std::vector<ExpectCommand> commandRows(const MeasuredValueItems& items) {
    std::vector<ExpectCommand> rows = {recordCommand(items.flowVelocity, items.block, 53)};
    const auto add = [&](const std::vector<ExpectCommand>& more) { rows.insert(rows.end(), more.begin(), more.end()); };
    add(settingCommands(items.block, {{items.signalStrength, 54}}));
    rows.push_back(recordCommand(items.volumeFlow, items.block, 17));
    add(settingCommands(items.block, {{items.volumeFlowUnits, 18},
                                      {items.volumeFlowLowerLimit, 19},
                                      {items.volumeFlowUpperLimit, 20}}));
    rows.push_back(recordCommand(items.soundVelocity, items.block, 37));
    add(settingCommands(items.block, {{items.soundVelocityUnits, 38},
                                      {items.soundVelocityLowerLimit, 39},
                                      {items.soundVelocityUpperLimit, 40}}));
    return rows;
}

}  // namespace measured_values_expectations
