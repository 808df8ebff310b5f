// Channel 2's measuring mode, sensor model, sensor arrangement, pipe standard
// and nominal diameter: the fixed attributes, the entries and defaults that
// the current values give, and the host's value requests in order.
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/Expectations.h"

namespace tb2_sensor_test {
namespace {

using Entries = std::vector<std::pair<DDLong, std::string>>;
using Names = std::vector<std::string>;
using Values = std::vector<int32_t>;

const std::string M = "trans2_sensor_measurement";
const std::string S = "phys_sw_rev_io_integer";
const std::string A = "trans1_lock_access_status";
const std::string STD = "trans2_pipe_standard";

constexpr const char* kSensorTypeLabel = "Sensor type  |de|Sensor Typ  |fr|Type de capteur  |it|Tipo sensore";
constexpr const char* kSensorConfigLabel =
    "Sensor configuration  |de|Aufnehmer Konfiguration  |fr|Configuration capteur  |it|Configurazione sensore";

const Entries kModeTexts = {
    {0, "Off  |de|Aus  |fr|Désactiver  |it|Disattivato  |es|Off"},
    {1, "|en|Clamp on|de|Clamp on"},
    {2, "|en|Insertion|de|Insertion"},
    {3, "|en|Sound velocity liquid|de|Schallgeschwindigkeit Flüssigkeit"},
    {4, "|en|Sound velocity pipe|de|Schallgeschwindigkeit Rohr"},
    {5, "|en|Wall thickness|de|Wandstärke"},
    {6, "|en|INLINE|de|INLINE"},
};

// Every channel-2 sensor model; there is no 13.
const std::map<DDLong, std::string> kSensorTypeTexts = {
    {15, "|en|SNR-A01"}, {0, "|en|SNR-A02"},  {1, "|en|SNR-A03"},  {2, "|en|SNR-A04"},  {3, "|en|SNR-A05"},
    {4, "|en|SNR-A06"},  {5, "|en|SNR-A07"},  {6, "|en|SNR-A08"},  {7, "|en|SNR-A09"},  {8, "|en|SNR-A10"},
    {9, "|en|SNR-A11"},  {10, "|en|SNR-A12"}, {11, "|en|SNR-A13"}, {12, "|en|SNR-A14"},
    {14, "|en|Demonstration|de|Demonstration|fr|Demonstration|it|Demonstration"},
    {16, "|en|SNR-A15"}, {17, "|en|"},
};

const Entries kConfigTexts = {
    {0, "|en|NO. traverse: 1|de|ANZ. Traverse: 1"},
    {1, "|en|NO. traverse: 2|de|ANZ. Traverse: 2"},
    {2, "|en|NO. traverse: 3|de|ANZ. Traverse: 3"},
    {3, "|en|NO. traverse: 4|de|ANZ. Traverse: 4"},
    {4, "|en|SINGLE PATH|de|EINSPUR|fr|SINGLE PATH|it|UNA TRACCIA"},
    {5, "|en|DUAL PATH|de|ZWEISPUR|fr|DUAL PATH|it|DUE TRACCE"},
};

const Entries kPipeStandardTexts = {
    {0, "DIN PN10"}, {1, "DIN PN16"}, {2, "DIN 28610"}, {3, "DIN 28614"}, {4, "DIN 28615"}, {5, "DIN 28619"},
    {6, "ANSI SCH. 40"}, {7, "ANSI SCH. 80"}, {8, "AWWA CLASS 50"}, {9, "AWWA CLASS 53"},
    {10, "AWWA CLASS 55"}, {11, "Others|de|Andere|fr|Autre|it|Altri"},
};

const Entries kDiameterTexts = {
    {2, "|en|DN50/2IN"},     {3, "|en|DN80/3IN"},     {4, "|en|DN100/4IN"},    {5, "|en|DN150/6IN"},
    {6, "|en|DN200/8IN"},    {7, "|en|DN250/10IN"},   {8, "|en|DN300/12IN"},   {9, "|en|DN400/16IN"},
    {10, "|en|DN450/18IN"},  {11, "|en|DN500/20IN"},  {12, "|en|DN600/24IN"},  {13, "|en|DN700/28IN"},
    {14, "|en|DN750/30IN"},  {15, "|en|DN800/32IN"},  {16, "|en|DN900/36IN"},  {17, "|en|DN1000/40IN"},
    {18, "|en|DN1200/48IN"}, {19, "|en|DN1400/54IN"}, {21, "|en|DN1600/64IN"}, {22, "|en|DN1800/72IN"},
    {23, "|en|DN2000/78IN"}, {24, "|en|Others|de|Andere|fr|Autre|it|Altri"},
};

// The three variables of each list: the device parameter and its two host-only copies.
const std::vector<int32_t> kSensorTypeVariables = {ID_trans2_sensor_type, ID_local2_sensor_type_1,
                                                   ID_local2_sensor_type_2};
const std::vector<int32_t> kSensorConfigVariables = {ID_trans2_sensor_config, ID_local2_sensor_config_1,
                                                     ID_local2_sensor_config_2};

// What one request gave.
struct Answer {
    Values offered;
    Entries entries;  // value and description of each enumerator
    int32_t defaultValue = -1;
    Names asked;      // the host's value requests, in order
};

class Trans2SensorTest : public ItemTest {
protected:
    // Current values for the following requests; every other variable reads 0.
    void given(std::initializer_list<std::pair<int32_t, int32_t>> values) {
        host.clearValues();
        host.clearFaults();
        for (const auto& [id, value] : values) set(id, value);
    }

    // The host answers null for its k-th value request (each request fetches the provider first).
    void nullAtValueRequest(int32_t k) { host.faultAtCall(2 * k, host::RecordingHost::CallFault::AnswerNull); }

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

Values range(int32_t first, int32_t last) {
    Values values;
    for (int32_t n = first; n <= last; ++n) values.push_back(n);
    return values;
}

Values join(std::initializer_list<Values> parts) {
    Values values;
    for (const Values& part : parts) values.insert(values.end(), part.begin(), part.end());
    return values;
}

TEST_F(Trans2SensorTest, FixedAttributesOfTheNineVariables) {
    const std::vector<ExpectVariable> rows = {
        ExpectVariable(ID_trans2_sensor_measurement)
            .label("Measurement  |de|Messung  |fr|Measurement  |it|Misura").help("Measuring mode").flags({14})
            .enumType(1, 0).defaultInt(0).noUnit().handling(Handling::ReadWrite).postEdit({}).postRead({}),
        ExpectVariable(ID_trans2_sensor_type).label(kSensorTypeLabel).help("Sensor type").flags({14})
            .enumType(1, 0).noUnit().handling(Handling::ReadWrite)
            .postEdit({ID_meth_changed_sensor_type_t2}).postRead({ID_meth_changed_sensor_type_t2}),
        ExpectVariable(ID_local2_sensor_type_1).label(kSensorTypeLabel).help("Sensor type").flags({12})
            .enumType(1, 0).noUnit().handling(Handling::ReadWrite)
            .postEdit({ID_meth_changed_sensor_type_t2}).postRead({ID_meth_changed_sensor_type_t2}),
        ExpectVariable(ID_local2_sensor_type_2).label(kSensorTypeLabel).help("Sensor type").flags({12})
            .enumType(1, 15).defaultInt(9).noUnit().handling(Handling::ReadWrite)
            .postEdit({ID_meth_changed_sensor_type_t2}).postRead({ID_meth_changed_sensor_type_t2}),
        ExpectVariable(ID_trans2_sensor_config).label(kSensorConfigLabel).help("Sensor configuration").flags({14})
            .enumType(1, 0).noUnit().handling(Handling::ReadWrite)
            .postEdit({ID_meth_changed_sensor_config}).postRead({ID_meth_changed_sensor_config}),
        ExpectVariable(ID_local2_sensor_config_1).label(kSensorConfigLabel).help("Sensor configuration").flags({12})
            .enumType(1, 0).noUnit().handling(Handling::ReadWrite)
            .postEdit({ID_meth_changed_sensor_config}).postRead({ID_meth_changed_sensor_config}),
        ExpectVariable(ID_local2_sensor_config_2).label(kSensorConfigLabel).help("Sensor configuration").flags({12})
            .enumType(1, 5).defaultInt(4).noUnit().handling(Handling::ReadWrite)
            .postEdit({ID_meth_changed_sensor_config}).postRead({ID_meth_changed_sensor_config}),
        ExpectVariable(ID_trans2_pipe_standard)
            .label("Pipe standard  |de|Standardrohr  |fr|Pipe standard  |it|Tubo standard").help("Pipe standard")
            .flags({14}).enumType(1, 0).defaultInt(0).enumerators(kPipeStandardTexts).noUnit()
            .handling(Handling::ReadWrite).postEdit({ID_meth_set_trans2_nominal_diameter}).postRead({}),
        ExpectVariable(ID_trans2_nominal_diameter)
            .label("Nominal diameter  |de|Nennweite  |fr|Diametre nominal  |it|Diametro nomin.")
            .help("Nominal diameter").flags({14}).enumType(1, 0).defaultInt(3).noUnit()
            .handling(Handling::ReadWrite).postEdit({}).postRead({}),
    };
    for (const ExpectVariable& row : rows) {
        check(*this, row);
        // Only the measuring mode acts after a write, and no variable before an edit.
        std::unique_ptr<CDDVariable> v = variable(row.id());
        ASSERT_NE(v, nullptr);
        const std::vector<int32_t> postWrite =
            row.id() == ID_trans2_sensor_measurement ? std::vector<int32_t>{ID_meth_changed_trans2_sensor_measurement}
                                                     : std::vector<int32_t>{};
        EXPECT_EQ(actionIds(v->getPostWriteActions()), postWrite) << host.nameOf(row.id());
        EXPECT_EQ(actionIds(v->getPreEditActions()), std::vector<int32_t>{}) << host.nameOf(row.id());
    }
}

TEST_F(Trans2SensorTest, CommandsAddressTheirIndexAndAskForNoValue) {
    const std::vector<ExpectCommand> rows = {
        {ID_read_trans2_sensor_measurement, DD_OPERATION_READ, ID_transducer_block_2, 107, {ID_trans2_sensor_measurement}},
        {ID_write_trans2_sensor_measurement, DD_OPERATION_WRITE, ID_transducer_block_2, 107, {ID_trans2_sensor_measurement}},
        {ID_read_trans2_sensor_type, DD_OPERATION_READ, ID_transducer_block_2, 108, {ID_trans2_sensor_type}},
        {ID_write_trans2_sensor_type, DD_OPERATION_WRITE, ID_transducer_block_2, 108, {ID_trans2_sensor_type}},
        {ID_read_trans2_sensor_config, DD_OPERATION_READ, ID_transducer_block_2, 109, {ID_trans2_sensor_config}},
        {ID_write_trans2_sensor_config, DD_OPERATION_WRITE, ID_transducer_block_2, 109, {ID_trans2_sensor_config}},
        {ID_read_trans2_pipe_standard, DD_OPERATION_READ, ID_transducer_block_2, 85, {ID_trans2_pipe_standard}},
        {ID_write_trans2_pipe_standard, DD_OPERATION_WRITE, ID_transducer_block_2, 85, {ID_trans2_pipe_standard}},
        {ID_read_trans2_nominal_diameter, DD_OPERATION_READ, ID_transducer_block_2, 86, {ID_trans2_nominal_diameter}},
        {ID_write_trans2_nominal_diameter, DD_OPERATION_WRITE, ID_transducer_block_2, 86, {ID_trans2_nominal_diameter}},
    };
    for (const ExpectCommand& row : rows) {
        host.clearCalls();
        check(*this, row);
        EXPECT_EQ(asked(), Names{}) << row.id;
        EXPECT_EQ(host.callsOf("getBlock").size(), 1u) << row.id;
    }
}

// Off to wall thickness always; inline only with a firmware other than 20001 and 20100.
TEST_F(Trans2SensorTest, MeasuringModesFollowTheFirmware) {
    struct Case {
        int32_t firmware;
        Values offered;
        Names asked;
    };
    const std::vector<Case> cases = {
        {20002, range(0, 6), {S, S}},
        {0, range(0, 6), {S, S}},
        {-1, range(0, 6), {S, S}},
        // 20001 decides at the first comparison: the firmware is asked once.
        {20001, range(0, 5), {S}},
        {20100, range(0, 5), {S, S}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("firmware " + std::to_string(c.firmware));
        given({{ID_phys_sw_rev_io_integer, c.firmware}, {ID_phys_measid, 16}});
        const Answer a = ask(ID_trans2_sensor_measurement);
        EXPECT_EQ(a.offered, c.offered);
        EXPECT_EQ(a.defaultValue, 0);
        EXPECT_EQ(a.asked, c.asked);
    }
    given({{ID_phys_sw_rev_io_integer, 20002}});
    EXPECT_EQ(ask(ID_trans2_sensor_measurement).entries, kModeTexts);
}

// The lists of the three sensor-type variables and their defaults; the
// device model plays no part on channel 2.
TEST_F(Trans2SensorTest, SensorTypesFollowModeFirmwareAndAccess) {
    struct Case {
        int32_t mode, firmware, access;
        Values offered;
        int32_t defaultType;  // trans2_sensor_type and local2_sensor_type_1
    };
    const Values clampOn = range(0, 8);
    const std::vector<Case> cases = {
        {0, 20002, 1, {17}, 14},
        {0, 20002, 2, {14, 17}, 14},
        {1, 20002, 1, join({{15}, clampOn}), 2},
        {1, 20100, 1, join({{15}, clampOn}), 2},
        {1, 20001, 1, clampOn, 2},
        {1, 20001, 2, join({clampOn, {14}}), 2},
        {1, 20002, 3, join({{15}, clampOn}), 2},
        {2, 20002, 1, {9}, 14},
        {2, 20002, 2, {9, 14}, 14},
        {3, 20002, 1, {10, 11}, 14},
        {4, 20002, 1, {12}, 14},
        {5, 20002, 2, {12, 14}, 14},
        {6, 20002, 1, {16}, 14},
        {6, 20002, 2, {14, 16}, 14},
        {7, 20002, 1, {}, 14},
        {255, 20002, 2, {14}, 14},
        {-1, 20002, 3, {}, 14},
    };
    for (const Case& c : cases) {
        given({{ID_trans2_sensor_measurement, c.mode}, {ID_phys_sw_rev_io_integer, c.firmware},
               {ID_trans1_lock_access_status, c.access}, {ID_phys_measid, 16}});
        for (int32_t id : kSensorTypeVariables) {
            SCOPED_TRACE(host.nameOf(id) + " mode " + std::to_string(c.mode) + " firmware " +
                         std::to_string(c.firmware) + " access " + std::to_string(c.access));
            const Answer a = ask(id);
            EXPECT_EQ(a.offered, c.offered);
            EXPECT_EQ(a.defaultValue, id == ID_local2_sensor_type_2 ? 9 : c.defaultType);
        }
    }
}

// Every model that any mode offers, with its text; 13 never appears.
TEST_F(Trans2SensorTest, SensorTypeTexts) {
    std::map<DDLong, std::string> seen;
    for (int32_t mode : {0, 1, 2, 3, 4, 5, 6}) {
        given({{ID_trans2_sensor_measurement, mode}, {ID_phys_sw_rev_io_integer, 20002},
               {ID_trans1_lock_access_status, 2}});
        for (const auto& [value, text] : ask(ID_trans2_sensor_type).entries) seen[value] = text;
    }
    EXPECT_EQ(seen, kSensorTypeTexts);
}

// Each comparison asks anew, the default's first; the clamp-on mode is tested
// twice; "or" and "and" stop as soon as they decide.
TEST_F(Trans2SensorTest, SensorTypeValueRequests) {
    struct Case {
        int32_t mode;
        Names asked;  // of trans2_sensor_type and local2_sensor_type_1
    };
    const std::vector<Case> cases = {
        {1, {M, M, S, M, M, M, M, M, A, M, M}},
        {0, {M, M, M, M, M, M, M, A, M, M}},
        {2, {M, M, M, M, M, M, M, A, M, M}},
        // Mode 4 settles the "4 or 5" test: the host is not asked for the 5.
        {4, {M, M, M, M, M, M, A, M, M}},
        {5, {M, M, M, M, M, M, M, A, M, M}},
        {6, {M, M, M, M, M, M, M, A, M, M}},
    };
    for (const Case& c : cases) {
        given({{ID_trans2_sensor_measurement, c.mode}, {ID_phys_sw_rev_io_integer, 20002}});
        const std::string trace = "mode " + std::to_string(c.mode);
        EXPECT_EQ(ask(ID_trans2_sensor_type).asked, c.asked) << trace;
        EXPECT_EQ(ask(ID_local2_sensor_type_1).asked, c.asked) << trace;
        // The constant default asks for nothing.
        EXPECT_EQ(ask(ID_local2_sensor_type_2).asked, Names(c.asked.begin() + 1, c.asked.end())) << trace;
    }
}

TEST_F(Trans2SensorTest, SensorConfigurationsFollowTheMode) {
    struct Case {
        int32_t mode;
        Values offered;
        int32_t defaultConfig;  // trans2_sensor_config and local2_sensor_config_1
        size_t requests;        // of those two; local2_sensor_config_2 asks once less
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
    for (const Case& c : cases) {
        given({{ID_trans2_sensor_measurement, c.mode}});
        for (int32_t id : kSensorConfigVariables) {
            SCOPED_TRACE(host.nameOf(id) + " mode " + std::to_string(c.mode));
            const bool copy2 = id == ID_local2_sensor_config_2;
            const Answer a = ask(id);
            EXPECT_EQ(a.offered, c.offered);
            EXPECT_EQ(a.defaultValue, copy2 ? 4 : c.defaultConfig);
            EXPECT_EQ(a.asked, Names(copy2 ? c.requests - 1 : c.requests, M));
        }
    }
    given({{ID_trans2_sensor_measurement, 1}});
    Entries texts = ask(ID_trans2_sensor_config).entries;
    given({{ID_trans2_sensor_measurement, 2}});
    const Entries insertion = ask(ID_trans2_sensor_config).entries;
    texts.insert(texts.end(), insertion.begin(), insertion.end());
    EXPECT_EQ(texts, kConfigTexts);
}

// The sizes per standard, in ascending order, and the host's requests: every
// comparison asks for the pipe standard anew and stops as soon as it decides.
TEST_F(Trans2SensorTest, NominalDiametersFollowThePipeStandard) {
    const Values always = {3, 4, 5, 6, 7, 8, 9, 11, 12, 24};
    const Values all = join({range(2, 19), range(21, 24)});
    const Values din2 = {3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 15, 16, 17, 24};
    const Values din3and5 = {3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 15, 16, 17, 18, 24};
    const Values ansi = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 24};
    const Values awwa = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 18, 19, 24};
    struct Case {
        int32_t standard;
        Values offered;
        size_t requests;
    };
    const std::vector<Case> cases = {
        {0, all, 16},       {1, all, 24},       {2, din2, 31},      {3, din3and5, 29},  {4, always, 36},
        {5, din3and5, 34},  {6, ansi, 36},      {7, ansi, 37},      {8, awwa, 40},      {9, awwa, 40},
        {10, awwa, 40},     {11, always, 40},   {12, always, 40},   {255, always, 40},  {-1, always, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("pipe standard " + std::to_string(c.standard));
        given({{ID_trans2_pipe_standard, c.standard}, {ID_trans1_pipe_standard, 0}});
        const Answer a = ask(ID_trans2_nominal_diameter);
        EXPECT_EQ(a.offered, c.offered);
        EXPECT_EQ(a.defaultValue, 3);
        EXPECT_EQ(a.asked, Names(c.requests, STD));
    }
    given({{ID_trans2_pipe_standard, 0}});
    EXPECT_EQ(ask(ID_trans2_nominal_diameter).entries, kDiameterTexts);
    EXPECT_EQ(ask(ID_trans2_pipe_standard).asked, Names{});
}

// A value the host does not give satisfies no comparison, = and != alike:
// an unknown firmware offers neither the inline mode nor model 15.
TEST_F(Trans2SensorTest, NullAnswersOfferOnlyWhatNeedsNoCondition) {
    given({{ID_phys_sw_rev_io_integer, 20002}});
    nullAtValueRequest(1);
    const Answer modes = ask(ID_trans2_sensor_measurement);
    EXPECT_EQ(modes.offered, range(0, 5));
    EXPECT_EQ(modes.asked, (Names{S}));

    struct Case {
        int32_t nullRequest;
        Values offered;
        int32_t defaultType;
    };
    const std::vector<Case> cases = {
        {1, join({{15}, range(0, 8), {14}}), 14},  // the mode for the default
        {2, join({range(0, 8), {14}}), 2},         // the mode for model 15
        {3, join({range(0, 8), {14}}), 2},         // the firmware
        {4, join({{15}, {14}}), 2},                // the mode for models 0 to 8
        {9, join({{15}, range(0, 8)}), 2},         // the access level
    };
    for (const Case& c : cases) {
        given({{ID_trans2_sensor_measurement, 1}, {ID_phys_sw_rev_io_integer, 20002},
               {ID_trans1_lock_access_status, 2}});
        nullAtValueRequest(c.nullRequest);
        const Answer a = ask(ID_trans2_sensor_type);
        EXPECT_EQ(a.offered, c.offered) << "null at request " << c.nullRequest;
        EXPECT_EQ(a.defaultValue, c.defaultType) << "null at request " << c.nullRequest;
    }

    given({{ID_trans2_sensor_measurement, 1}, {ID_trans2_pipe_standard, 0}, {ID_trans1_lock_access_status, 2}});
    host.answerNull("getCurrentValue");
    for (int32_t id : kSensorTypeVariables) {
        const Answer a = ask(id);
        EXPECT_EQ(a.offered, Values{}) << host.nameOf(id);
        EXPECT_EQ(a.defaultValue, id == ID_local2_sensor_type_2 ? 9 : 14) << host.nameOf(id);
    }
    for (int32_t id : kSensorConfigVariables) {
        const Answer a = ask(id);
        EXPECT_EQ(a.offered, Values{}) << host.nameOf(id);
        EXPECT_EQ(a.defaultValue, 4) << host.nameOf(id);
    }
    EXPECT_EQ(ask(ID_trans2_nominal_diameter).offered, (Values{3, 4, 5, 6, 7, 8, 9, 11, 12, 24}));
    host.clearFaults();
}

}  // namespace
}  // namespace tb2_sensor_test
