// What both channels' measuring mode, sensor model, sensor arrangement, pipe
// standard and nominal diameter answer: the texts of their entries, the fixed
// attributes, the commands, the sensor arrangements per mode and the nominal
// diameters per pipe standard, with the host's value requests. Each channel's
// test keeps the lists that differ between the channels (measuring modes and
// sensor models) as its own rows.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/Expectations.h"
#include "transducer_block_1/channel_items.h"

namespace sensor_expectations {

using Entries = std::vector<std::pair<DDLong, std::string>>;
using Names = std::vector<std::string>;
using Values = std::vector<int32_t>;

// One channel's sensor items.
struct SensorItems {
    int32_t block;
    const char* prefix;  // the beginning of its items' names, "trans<n>"
    Setting measurement, sensorType, sensorConfig, pipeStandard, nominalDiameter;
    int32_t localType1, localType2, localConfig1, localConfig2;  // the host-only copies
    int32_t typeChanged, configChanged, setNominalDiameter;      // the methods the variables run

    // The three variables of each list: the device parameter and its two host-only copies.
    std::vector<int32_t> sensorTypeVariables() const { return {sensorType.variable, localType1, localType2}; }
    std::vector<int32_t> sensorConfigVariables() const { return {sensorConfig.variable, localConfig1, localConfig2}; }
};

// `local`: the beginning of the names of the channel's host-only copies.
#define TB_SENSOR_ITEMS(n, local, typeChanged)                                                                      \
    SensorItems {                                                                                                    \
        ID_transducer_block_##n, "trans" #n, TB_SETTING(n, sensor_measurement), TB_SETTING(n, sensor_type),          \
            TB_SETTING(n, sensor_config), TB_SETTING(n, pipe_standard), TB_SETTING(n, nominal_diameter),             \
            ID_##local##_sensor_type_1, ID_##local##_sensor_type_2, ID_##local##_sensor_config_1,                    \
            ID_##local##_sensor_config_2, typeChanged, ID_meth_changed_sensor_config,                                \
            ID_meth_set_trans##n##_nominal_diameter                                                                  \
    }

inline const SensorItems kChannel1 = TB_SENSOR_ITEMS(1, local, ID_meth_changed_sensor_type);
inline const SensorItems kChannel2 = TB_SENSOR_ITEMS(2, local2, ID_meth_changed_sensor_type_t2);

// The names the host is asked for.
inline const std::string S = "phys_sw_rev_io_integer";
inline const std::string A = "trans1_lock_access_status";

inline constexpr const char* kSensorTypeLabel = "Sensor type  |de|Sensor Typ  |fr|Type de capteur  |it|Tipo sensore";
inline constexpr const char* kSensorConfigLabel =
    "Sensor configuration  |de|Aufnehmer Konfiguration  |fr|Configuration capteur  |it|Configurazione sensore";

inline const Entries kModeTexts = {
    {0, "Off  |de|Aus  |fr|Désactiver  |it|Disattivato  |es|Off"},
    {1, "|en|Clamp on|de|Clamp on"},
    {2, "|en|Insertion|de|Insertion"},
    {3, "|en|Sound velocity liquid|de|Schallgeschwindigkeit Flüssigkeit"},
    {4, "|en|Sound velocity pipe|de|Schallgeschwindigkeit Rohr"},
    {5, "|en|Wall thickness|de|Wandstärke"},
    {6, "|en|INLINE|de|INLINE"},
};

inline const Entries kConfigTexts = {
    {0, "|en|NO. traverse: 1|de|ANZ. Traverse: 1"},
    {1, "|en|NO. traverse: 2|de|ANZ. Traverse: 2"},
    {2, "|en|NO. traverse: 3|de|ANZ. Traverse: 3"},
    {3, "|en|NO. traverse: 4|de|ANZ. Traverse: 4"},
    {4, "|en|SINGLE PATH|de|EINSPUR|fr|SINGLE PATH|it|UNA TRACCIA"},
    {5, "|en|DUAL PATH|de|ZWEISPUR|fr|DUAL PATH|it|DUE TRACCE"},
};

inline const Entries kPipeStandardTexts = {
    {0, "DIN PN10"}, {1, "DIN PN16"}, {2, "DIN 28610"}, {3, "DIN 28614"}, {4, "DIN 28615"}, {5, "DIN 28619"},
    {6, "ANSI SCH. 40"}, {7, "ANSI SCH. 80"}, {8, "AWWA CLASS 50"}, {9, "AWWA CLASS 53"},
    {10, "AWWA CLASS 55"}, {11, "Others|de|Andere|fr|Autre|it|Altri"},
};

inline const Entries kDiameterTexts = {
    {2, "|en|DN50/2IN"},     {3, "|en|DN80/3IN"},     {4, "|en|DN100/4IN"},    {5, "|en|DN150/6IN"},
    {6, "|en|DN200/8IN"},    {7, "|en|DN250/10IN"},   {8, "|en|DN300/12IN"},   {9, "|en|DN400/16IN"},
    {10, "|en|DN450/18IN"},  {11, "|en|DN500/20IN"},  {12, "|en|DN600/24IN"},  {13, "|en|DN700/28IN"},
    {14, "|en|DN750/30IN"},  {15, "|en|DN800/32IN"},  {16, "|en|DN900/36IN"},  {17, "|en|DN1000/40IN"},
    {18, "|en|DN1200/48IN"}, {19, "|en|DN1400/54IN"}, {21, "|en|DN1600/64IN"}, {22, "|en|DN1800/72IN"},
    {23, "|en|DN2000/78IN"}, {24, "|en|Others|de|Andere|fr|Autre|it|Altri"},
};

inline Values range(int32_t first, int32_t last) {
    Values values;
    for (int32_t n = first; n <= last; ++n) values.push_back(n);
    return values;
}

inline Values join(std::initializer_list<Values> parts) {
    Values values;
    for (const Values& part : parts) values.insert(values.end(), part.begin(), part.end());
    return values;
}

// What one request gave.
struct Answer {
    Values offered;
    Entries entries;  // value and description of each enumerator
    int32_t defaultValue = -1;
    Names asked;      // the host's value requests, in order
};

class SensorLists : public ItemTest {
public:
    // Current values for the following requests; every other variable reads 0.
    void given(std::initializer_list<std::pair<int32_t, int32_t>> values) {
        host.clearValues();
        host.clearFaults();
        for (const auto& [id, value] : values) set(id, value);
    }

    // The host answers null for its k-th value request (each request fetches the provider first).
    void nullAtValueRequest(int32_t k) { host.faultAtCall(2 * k, host::RecordingHost::CallFault::AnswerNull); }

    // A request for the variable; every enumerator's help must be empty and the default an integer.
    Answer ask(int32_t id) {
        host.clearCalls();
        Answer answer;
        std::unique_ptr<CDDVariable> v = variable(id);
        answer.asked = asked();
        if (v == nullptr || v->typeInfo() == nullptr) {
            ADD_FAILURE() << "no type for " << id;
            return answer;
        }
        const CDDType& type = *v->typeInfo();
        answer.offered = enumValues(*v);
        for (int32_t i = 0; i < type.enumerators().size(); ++i) {
            const CDDEnumerator& e = type.enumerators().at(i);
            answer.entries.emplace_back(e.getValue(), e.getDescription().str());
            EXPECT_EQ(e.getHelp().str(), "") << host.nameOf(id) << " " << e.getValue();
        }
        EXPECT_TRUE(type.hasDefaultValue()) << host.nameOf(id);
        EXPECT_EQ(type.getDefaultValue().getKind(), CDDCommonVariant::Int) << host.nameOf(id);
        answer.defaultValue = type.getDefaultValue().getInt();
        return answer;
    }
};

// --- Fixed attributes and commands ------------------------------------------

// The sensor-type and sensor-configuration variables with their copies, the
// pipe standard and the nominal diameter; the measuring mode, which the
// channels state differently, stays with each channel.
inline std::vector<ExpectVariable> fixedRows(const SensorItems& items) {
    const auto sensorType = [&](int32_t id, std::initializer_list<int32_t> flags) {
        return ExpectVariable(id).label(kSensorTypeLabel).help("Sensor type").flags(flags).noUnit()
            .handling(Handling::ReadWrite).postEdit({items.typeChanged}).postRead({items.typeChanged});
    };
    const auto sensorConfig = [&](int32_t id, std::initializer_list<int32_t> flags) {
        return ExpectVariable(id).label(kSensorConfigLabel).help("Sensor configuration").flags(flags).noUnit()
            .handling(Handling::ReadWrite).postEdit({items.configChanged}).postRead({items.configChanged});
    };
    return {
        sensorType(items.sensorType.variable, {14}).enumType(1, 0),
        sensorType(items.localType1, {12}).enumType(1, 0),
        sensorType(items.localType2, {12}).enumType(1, 15).defaultInt(9),
        sensorConfig(items.sensorConfig.variable, {14}).enumType(1, 0),
        sensorConfig(items.localConfig1, {12}).enumType(1, 0),
        sensorConfig(items.localConfig2, {12}).enumType(1, 5).defaultInt(4),
        ExpectVariable(items.pipeStandard.variable)
            .label("Pipe standard  |de|Standardrohr  |fr|Pipe standard  |it|Tubo standard").help("Pipe standard")
            .flags({14}).enumType(1, 0).defaultInt(0).enumerators(kPipeStandardTexts).noUnit()
            .handling(Handling::ReadWrite).postEdit({items.setNominalDiameter}).postRead({}),
        ExpectVariable(items.nominalDiameter.variable)
            .label("Nominal diameter  |de|Nennweite  |fr|Diametre nominal  |it|Diametro nomin.")
            .help("Nominal diameter").flags({14}).enumType(1, 0).defaultInt(3).noUnit()
            .handling(Handling::ReadWrite).postEdit({}).postRead({}),
    };
}

// The measuring mode's texts and attributes but its default and its actions.
inline ExpectVariable measurementRow(const SensorItems& items) {
    return ExpectVariable(items.measurement.variable)
        .label("Measurement  |de|Messung  |fr|Measurement  |it|Misura").help("Measuring mode").flags({14})
        .enumType(1, 0).noUnit().handling(Handling::ReadWrite);
}

inline std::vector<ExpectCommand> sensorCommands(const SensorItems& items) {
    return settingCommands(items.block, {{items.measurement, 107},
                                         {items.sensorType, 108},
                                         {items.sensorConfig, 109},
                                         {items.pipeStandard, 85},
                                         {items.nominalDiameter, 86}});
}

// --- Sensor models ----------------------------------------------------------

// The three sensor-type variables offer the same list; the device parameter
// and the first copy share the default, the second copy's is always 9.
inline void expectSensorTypeLists(SensorLists& test, const SensorItems& items, const Values& offered,
                                  int32_t defaultType, const std::string& trace) {
    for (int32_t id : items.sensorTypeVariables()) {
        SCOPED_TRACE(test.host.nameOf(id) + " " + trace);
        const Answer a = test.ask(id);
        EXPECT_EQ(a.offered, offered);
        EXPECT_EQ(a.defaultValue, id == items.localType2 ? 9 : defaultType);
    }
}

// The device parameter and the first copy ask alike; the second copy's
// constant default asks for nothing, so it skips the first request.
inline void expectSensorTypeRequests(SensorLists& test, const SensorItems& items, const Names& asked,
                                     const std::string& trace) {
    EXPECT_EQ(test.ask(items.sensorType.variable).asked, asked) << trace;
    EXPECT_EQ(test.ask(items.localType1).asked, asked) << trace;
    EXPECT_EQ(test.ask(items.localType2).asked, Names(asked.begin() + 1, asked.end())) << trace;
}

// The sensor-type list and default with the current `values`, when the host
// answers null for one value request: `nullRequest` counts the requests from 1.
struct NullAnswerCase {
    int32_t nullRequest;
    Values offered;
    int32_t defaultType;
};

inline void expectSensorTypesWithANullAnswer(SensorLists& test, const SensorItems& items,
                                             std::initializer_list<std::pair<int32_t, int32_t>> values,
                                             const std::vector<NullAnswerCase>& cases) {
    for (const NullAnswerCase& c : cases) {
        test.given(values);
        test.nullAtValueRequest(c.nullRequest);
        const Answer a = test.ask(items.sensorType.variable);
        EXPECT_EQ(a.offered, c.offered) << "null at request " << c.nullRequest;
        EXPECT_EQ(a.defaultValue, c.defaultType) << "null at request " << c.nullRequest;
    }
}

// --- Sensor arrangements ----------------------------------------------------

inline void checkSensorConfigurations(SensorLists& test, const SensorItems& items) {
    struct Case {
        int32_t mode;
        Values offered;
        int32_t defaultConfig;  // the device parameter and the first copy
        size_t requests;        // of those two; the second copy asks once less
    };
    const std::vector<Case> cases = {
        {0, {}, 4, 10},
        {1, {0, 1, 2, 3}, 0, 8},
        {2, {4, 5}, 4, 9},
        {3, {0, 2}, 4, 10},
        {4, {}, 4, 10},
        {5, {}, 4, 10},
        {6, {5}, 4, 10},
        {7, {}, 4, 10},
        {255, {}, 4, 10},
        {-1, {}, 4, 10},
    };
    const std::string mode = std::string(items.prefix) + "_sensor_measurement";
    for (const Case& c : cases) {
        test.given({{items.measurement.variable, c.mode}});
        for (int32_t id : items.sensorConfigVariables()) {
            SCOPED_TRACE(test.host.nameOf(id) + " mode " + std::to_string(c.mode));
            const bool copy2 = id == items.localConfig2;
            const Answer a = test.ask(id);
            EXPECT_EQ(a.offered, c.offered);
            EXPECT_EQ(a.defaultValue, copy2 ? 4 : c.defaultConfig);
            EXPECT_EQ(a.asked, Names(copy2 ? c.requests - 1 : c.requests, mode));
        }
    }
    test.given({{items.measurement.variable, 1}});
    Entries texts = test.ask(items.sensorConfig.variable).entries;
    test.given({{items.measurement.variable, 2}});
    const Entries insertion = test.ask(items.sensorConfig.variable).entries;
    texts.insert(texts.end(), insertion.begin(), insertion.end());
    EXPECT_EQ(texts, kConfigTexts);
}

// --- Nominal diameters ------------------------------------------------------

// The sizes per standard, in ascending order, and how often the host is asked
// for the pipe standard: every comparison asks anew and stops as soon as it decides.
struct DiameterCase {
    int32_t standard;
    Values offered;
    size_t requests;
};

inline std::vector<DiameterCase> diameterCases() {
    const Values always = {3, 4, 5, 6, 7, 8, 9, 11, 12, 24};
    const Values all = join({range(2, 19), range(21, 24)});
    const Values din2 = {3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 15, 16, 17, 24};
    const Values din3and5 = {3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 15, 16, 17, 18, 24};
    const Values ansi = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 24};
    const Values awwa = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 18, 19, 24};
    return {
        {0, all, 16},       {1, all, 24},       {2, din2, 31},      {3, din3and5, 29},  {4, always, 36},
        {5, din3and5, 34},  {6, ansi, 36},      {7, ansi, 37},      {8, awwa, 40},      {9, awwa, 40},
        {10, awwa, 40},     {11, always, 40},   {12, always, 40},   {255, always, 40},  {-1, always, 32},
    };
}

// The sizes each pipe standard offers, with the default 3, and their texts;
// `alsoGiven` are current values that must not matter.
inline void expectNominalDiameterLists(SensorLists& test, const SensorItems& items,
                                       std::initializer_list<std::pair<int32_t, int32_t>> alsoGiven = {}) {
    for (const DiameterCase& c : diameterCases()) {
        SCOPED_TRACE("pipe standard " + std::to_string(c.standard));
        test.given({{items.pipeStandard.variable, c.standard}});
        for (const auto& [id, value] : alsoGiven) test.set(id, value);
        const Answer a = test.ask(items.nominalDiameter.variable);
        EXPECT_EQ(a.offered, c.offered);
        EXPECT_EQ(a.defaultValue, 3);
    }
    test.given({{items.pipeStandard.variable, 0}});
    EXPECT_EQ(test.ask(items.nominalDiameter.variable).entries, kDiameterTexts);
}

// The host's requests for the pipe standard per standard; the pipe standard
// itself asks for nothing.
inline void expectNominalDiameterRequests(SensorLists& test, const SensorItems& items,
                                          std::initializer_list<std::pair<int32_t, int32_t>> alsoGiven = {}) {
    const std::string standard = std::string(items.prefix) + "_pipe_standard";
    for (const DiameterCase& c : diameterCases()) {
        test.given({{items.pipeStandard.variable, c.standard}});
        for (const auto& [id, value] : alsoGiven) test.set(id, value);
        EXPECT_EQ(test.ask(items.nominalDiameter.variable).asked, Names(c.requests, standard))
            << "pipe standard " << c.standard;
    }
    EXPECT_EQ(test.ask(items.pipeStandard.variable).asked, Names{});
}

// --- No answers -------------------------------------------------------------

// With no value given at all, no sensor arrangement is offered, each with the
// default 4, and only the sizes that need no condition.
inline void expectNoConfigurationAndTheUnconditionedSizesWithoutValues(SensorLists& test, const SensorItems& items) {
    test.given({{items.measurement.variable, 1}, {items.pipeStandard.variable, 0}, {ID_trans1_lock_access_status, 2}});
    test.host.answerNull("getCurrentValue");
    for (int32_t id : items.sensorConfigVariables()) {
        const Answer a = test.ask(id);
        EXPECT_EQ(a.offered, Values{}) << test.host.nameOf(id);
        EXPECT_EQ(a.defaultValue, 4) << test.host.nameOf(id);
    }
    EXPECT_EQ(test.ask(items.nominalDiameter.variable).offered, (Values{3, 4, 5, 6, 7, 8, 9, 11, 12, 24}));
    test.host.clearFaults();
}

}  // namespace sensor_expectations
