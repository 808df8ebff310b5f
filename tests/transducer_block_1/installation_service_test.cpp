// Channel 1's sensor installation and calibration, service values, measured
// sound velocities and wall thickness with their store flags: constant
// attributes, handling that is left alone, and commands.
#include "support/Expectations.h"

namespace installation_service_test {
namespace {

class InstallationServiceTest : public ItemTest {};

// --- Sensor installation and calibration -----------------------------------

TEST_F(InstallationServiceTest, SensorInstallationVariables) {
    const std::vector<ExpectVariable> rows = {
        ExpectVariable(ID_trans1_sensor_cable_length)
            .label("Cable length  |de|Kabellänge  |fr|Longueur cable  |it|Lunghezza cavo")
            .help("Cable length").flags({14}).enumType(1, 0).defaultInt(0)
            .enumerators({
                {0, "Length  5 m / 15 feet|de|Länge  5 m / 15 feet|fr|Len.  5 m / 15 feet|it|Len.  5 m / 15 feet"},
                {1, "Length 10 m / 30 feet|de|Länge 10 m / 30 feet|fr|Len. 10 m / 30 feet|it|Len. 10 m / 30 feet"},
                {2, "Length 15 m / 45 feet|de|Länge 15 m / 45 feet|fr|Len. 15 m / 45 feet|it|Len. 15 m / 45 feet"},
                {3, "Length 30 m / 90 feet|de|Länge 30 m / 90 feet|fr|Len. 30 m / 90 feet|it|Len. 30 m / 90 feet"},
            })
            .noUnit().handling(Handling::ReadWrite).postEdit({}),
        ExpectVariable(ID_trans1_sensor_position)
            .label("Position sensor  |de|Position Sensor").help("Position sensor").flags({9, 14})
            .stringType(16).noDefault().noUnit().handling(Handling::Read).postEdit({}),
        ExpectVariable(ID_trans1_sensor_wire_length)
            .label("Wire length  |de|Schnurlänge  |fr|Long. cordelette  |it|Lunghezza filo").help("Wire length")
            .flags({14}).floatType("5.2f", "%G").noDefault().rangeDouble(0.0, 1.0e21).noUnit()
            .handling(Handling::Read).postEdit({}),
        ExpectVariable(ID_trans1_sensor_distance)
            .label("Sensor distance  |de|Sensorabstand  |fr|Distance capteurs  |it|Distanza sensore")
            .help("Sensor distance").flags({14}).floatType("5.2f", "%G").noDefault().rangeDouble(0.0, 9999.0)
            .noUnit().handling(Handling::Read).postEdit({}),
        ExpectVariable(ID_trans1_sensor_path_length)
            .label("Path length  |de|Spurlänge  |fr|Long. traverse  |it|Lunghezza fascio")
            .help("trans_sensor_path_length_help").flags({14}).floatType("5.2f", "%G").noDefault()
            .rangeDouble(0.0, 9999.0).noUnit().handling(Handling::Read).postEdit({}),
        ExpectVariable(ID_trans1_sensor_calibration_factor)
            .label("Calibration factor  |de|K-Faktor  |fr|Facteur calibration  |it|Fattore calibraz")
            .help("Calibration factor").flags({9, 14}).floatType("5.4f", "%G").noDefault()
            .rangeDouble(0.0, 1.0e21).noUnit().handling(Handling::Read).postEdit({}),
        ExpectVariable(ID_trans1_sensor_zero_point)
            .label("Zero point  |de|Nullpunkt  |fr|Zero  |it|Punto di zero").help("Zero point").flags({14})
            .floatType("5.4f", "%G").defaultDouble(0.0).noRange().unit("ns").handling(Handling::Untouched)
            .postEdit({ID_method_float_sync_trans1_zero_point_trans1_sensor_zero_point}).postRead({}),
        ExpectVariable(ID_trans1_sensor_correction_factor)
            .label("Correction factor  |de|Korrekturfaktor  |fr|Facteur correction  |it|Fattore correz.")
            .help("Correction factor").flags({14}).floatType("5.4f", "%G").defaultDouble(1.0)
            .range(doubleVariant(0.0), ExpectedVariant{}).noUnit().handling(Handling::ReadWrite).postEdit({}),
        ExpectVariable(ID_trans1_sensor_dev_sensor)
            .label("Deviation sensor distance  |de|Differenz Sensorabstand  |fr|Déviation distance capteur  "
                   "|it|Deviazione distanza sensore")
            .help("Deviation sensor distance").flags({14}).floatType("5.4f", "%G").noDefault().noRange().noUnit()
            .handling(Handling::Untouched).postEdit({}),
        ExpectVariable(ID_trans1_sensor_dev_path_length)
            .label("Deviation path length  |de|Differenz Spurlänge  |fr|Déviation long. traverse  "
                   "|it|Deviazione lunghezza fascio")
            .help("Deviation path length").flags({14}).floatType("5.4f", "%G").noDefault().noRange().noUnit()
            .handling(Handling::Untouched).postEdit({}),
        // The one item whose own format is the edit format.
        ExpectVariable(ID_trans1_sensor_reynolds_number)
            .label("Reynolds no. LOG  |de|Reynoldszahl LOG  |fr|Reynolds no. LOG  |it|No. Reynolds LOG")
            .help("Reynolds no. LOG").flags({14}).floatType("%G", "5.4f").noDefault().rangeDouble(0.0, 1.0e21)
            .noUnit().handling(Handling::Read).postEdit({}),
    };
    for (const ExpectVariable& row : rows) check(*this, row);
}

// Indices 114 and 120 are skipped; only some variables have a write command.
TEST_F(InstallationServiceTest, SensorInstallationCommands) {
    const int32_t block = ID_transducer_block_1;
    const std::vector<ExpectCommand> rows = {
        {ID_read_trans1_sensor_cable_length, DD_OPERATION_READ, block, 110, {ID_trans1_sensor_cable_length}},
        {ID_write_trans1_sensor_cable_length, DD_OPERATION_WRITE, block, 110, {ID_trans1_sensor_cable_length}},
        {ID_read_trans1_sensor_position, DD_OPERATION_READ, block, 111, {ID_trans1_sensor_position}},
        {ID_read_trans1_sensor_wire_length, DD_OPERATION_READ, block, 112, {ID_trans1_sensor_wire_length}},
        {ID_write_trans1_sensor_wire_length, DD_OPERATION_WRITE, block, 112, {ID_trans1_sensor_wire_length}},
        {ID_read_trans1_sensor_distance, DD_OPERATION_READ, block, 113, {ID_trans1_sensor_distance}},
        {ID_read_trans1_sensor_path_length, DD_OPERATION_READ, block, 115, {ID_trans1_sensor_path_length}},
        {ID_read_trans1_sensor_calibration_factor, DD_OPERATION_READ, block, 116,
         {ID_trans1_sensor_calibration_factor}},
        {ID_read_trans1_sensor_zero_point, DD_OPERATION_READ, block, 117, {ID_trans1_sensor_zero_point}},
        {ID_write_trans1_sensor_zero_point, DD_OPERATION_WRITE, block, 117, {ID_trans1_sensor_zero_point}},
        {ID_read_trans1_sensor_correction_factor, DD_OPERATION_READ, block, 118, {ID_trans1_sensor_correction_factor}},
        {ID_write_trans1_sensor_correction_factor, DD_OPERATION_WRITE, block, 118,
         {ID_trans1_sensor_correction_factor}},
        {ID_read_trans1_sensor_dev_sensor, DD_OPERATION_READ, block, 119, {ID_trans1_sensor_dev_sensor}},
        {ID_write_trans1_sensor_dev_sensor, DD_OPERATION_WRITE, block, 119, {ID_trans1_sensor_dev_sensor}},
        {ID_read_trans1_sensor_dev_path_length, DD_OPERATION_READ, block, 121, {ID_trans1_sensor_dev_path_length}},
        {ID_write_trans1_sensor_dev_path_length, DD_OPERATION_WRITE, block, 121, {ID_trans1_sensor_dev_path_length}},
        {ID_read_trans1_sensor_reynolds_number, DD_OPERATION_READ, block, 122, {ID_trans1_sensor_reynolds_number}},
        {ID_write_trans1_sensor_reynolds_number, DD_OPERATION_WRITE, block, 122, {ID_trans1_sensor_reynolds_number}},
    };
    for (const ExpectCommand& row : rows) check(*this, row);
}

// --- Service values -----------------------------------------------------------

TEST_F(InstallationServiceTest, ServiceValueVariables) {
    auto transitTime = [](int32_t id, const char* label, const char* help, const char* unit) {
        return ExpectVariable(id).label(label).help(help).flags({14}).floatType("5.2f", "%G").noDefault().noRange()
            .unit(unit).handling(Handling::Read).postEdit({});
    };
    auto amplifier = [](int32_t id, const char* label, const char* help) {
        return ExpectVariable(id).label(label).help(help).flags({14}).floatType("5.4f", "%G").defaultDouble(0.0)
            .noRange().handling(Handling::Untouched).postEdit({});
    };
    const std::vector<ExpectVariable> rows = {
        transitTime(ID_trans1_srv_delta_t, "Delta T", "Delta T", "ns"),
        transitTime(ID_trans1_srv_act_transit_time,
                    "Actual transit time  |de|Gemessene Laufzeit  |fr|Temps trans. inst  |it|Tempo transito attuale",
                    "Actual transit time", "µs"),
        transitTime(ID_trans1_srv_nom_transit_time,
                    "Nom. transit time  |de|Soll-Laufzeit  |fr|Temps trans. nom.  |it|Tempo transito nom.",
                    "Nom. transit time", "µs"),
        transitTime(ID_trans1_srv_time_flight_min, "Time flight min.  |de|Min. Laufzeit", "Time flight min.", "µs"),
        // The maximum carries the minimum's help.
        transitTime(ID_trans1_srv_time_flight_max, "Time flight max.  |de|Max. Laufzeit", "Time flight min.", "µs"),
        amplifier(ID_trans1_srv_burst_frequency, "Burst frequency  |de|Anregungsfrequenz", "Burst frequency")
            .unit("Hz"),
        amplifier(ID_trans1_srv_rcv_frequency, "Rcv. frequency  |de|Empfangsfrequenz", "Rcv. frequency").unit("Hz"),
        amplifier(ID_trans1_srv_reson_frequency, "Reson. frequency  |de|Resonanzfrequenz", "Reson. frequency")
            .unit("Hz"),
        amplifier(ID_trans1_srv_burst_voltage, "Burst voltage  |de|Sendespannung", "Burst voltage").unit("V"),
        // Not even the empty unit is put.
        amplifier(ID_trans1_srv_gain_amp, "Gain amplifier  |de|Verstärker Elektr.", "Gain amplifier").noUnit(),
        amplifier(ID_trans1_srv_status_amp, "Status amplifier  |de|Status Verstärker", "Status amplifier").noUnit(),
    };
    for (const ExpectVariable& row : rows) check(*this, row);
}

TEST_F(InstallationServiceTest, ServiceValueCommands) {
    const int32_t block = ID_transducer_block_1;
    const std::vector<ExpectCommand> rows = {
        {ID_read_trans1_srv_delta_t, DD_OPERATION_READ, block, 123, {ID_trans1_srv_delta_t}},
        {ID_read_trans1_srv_act_transit_time, DD_OPERATION_READ, block, 124, {ID_trans1_srv_act_transit_time}},
        {ID_read_trans1_srv_nom_transit_time, DD_OPERATION_READ, block, 125, {ID_trans1_srv_nom_transit_time}},
        {ID_read_trans1_srv_time_flight_min, DD_OPERATION_READ, block, 126, {ID_trans1_srv_time_flight_min}},
        {ID_read_trans1_srv_time_flight_max, DD_OPERATION_READ, block, 127, {ID_trans1_srv_time_flight_max}},
        {ID_read_trans1_srv_burst_frequency, DD_OPERATION_READ, block, 128, {ID_trans1_srv_burst_frequency}},
        {ID_write_trans1_srv_burst_frequency, DD_OPERATION_WRITE, block, 128, {ID_trans1_srv_burst_frequency}},
        {ID_read_trans1_srv_rcv_frequency, DD_OPERATION_READ, block, 129, {ID_trans1_srv_rcv_frequency}},
        {ID_write_trans1_srv_rcv_frequency, DD_OPERATION_WRITE, block, 129, {ID_trans1_srv_rcv_frequency}},
        {ID_read_trans1_srv_reson_frequency, DD_OPERATION_READ, block, 130, {ID_trans1_srv_reson_frequency}},
        {ID_write_trans1_srv_reson_frequency, DD_OPERATION_WRITE, block, 130, {ID_trans1_srv_reson_frequency}},
        {ID_read_trans1_srv_burst_voltage, DD_OPERATION_READ, block, 131, {ID_trans1_srv_burst_voltage}},
        {ID_write_trans1_srv_burst_voltage, DD_OPERATION_WRITE, block, 131, {ID_trans1_srv_burst_voltage}},
        {ID_read_trans1_srv_gain_amp, DD_OPERATION_READ, block, 132, {ID_trans1_srv_gain_amp}},
        {ID_write_trans1_srv_gain_amp, DD_OPERATION_WRITE, block, 132, {ID_trans1_srv_gain_amp}},
        {ID_read_trans1_srv_status_amp, DD_OPERATION_READ, block, 133, {ID_trans1_srv_status_amp}},
        {ID_write_trans1_srv_status_amp, DD_OPERATION_WRITE, block, 133, {ID_trans1_srv_status_amp}},
    };
    for (const ExpectCommand& row : rows) check(*this, row);
}

// --- Measured values and store flags -------------------------------------------

TEST_F(InstallationServiceTest, MeasuredValuesAndStoreFlags) {
    auto measured = [](int32_t id, const char* label, const char* help) {
        return ExpectVariable(id).label(label).help(help).flags({9, 14}).floatType("5.4f", "%G").noDefault()
            .rangeDouble(0.0, 9999.0).noUnit().handling(Handling::Read).postEdit({});
    };
    auto storeFlag = [](int32_t id) {
        return ExpectVariable(id).label("Store ?  |de|Speichern ?  |fr|Store ?  |it|Store ?").help("Store ?")
            .flags({14}).enumType(1, 0).defaultInt(0)
            .enumerators({{0, "No  |de|Nein  |fr|Non  |it|No  |es|No"}, {1, "Yes  |de|Ja  |fr|Oui  |it|Sì  |es|Sí"}})
            .noUnit().handling(Handling::ReadWrite).postEdit({}).postRead({});
    };
    const std::vector<ExpectVariable> rows = {
        measured(ID_trans1_disp_sound_velo_pipe,
                 "Sound velocity longi.  |de|Schallgeschwindigkeit longi.  |fr|Sound velocity longi.  "
                 "|it|Velocita suono longi.",
                 "Sound velocity longi."),
        measured(ID_trans1_disp_wall_thickness,
                 "Wall thickness  |de|Wandstärke  |fr|Épaisseur paroi  |it|Spessore tubo", "Wall thickness"),
        measured(ID_trans1_disp_sound_velo_liquid,
                 "Sound velocity liquid  |de|Schallgeschwindigkeit Flüssigkeit  |fr|Sound velocity liquide  "
                 "|it|Velocita suono liquido",
                 "Sound velocity liquid"),
        storeFlag(ID_trans1_store_sound_velo_pipe),
        storeFlag(ID_trans1_store_wall_thickness),
        storeFlag(ID_trans1_store_sound_velo_liquid),
    };
    for (const ExpectVariable& row : rows) check(*this, row);
}

TEST_F(InstallationServiceTest, MeasuredValueAndStoreFlagCommands) {
    const int32_t block = ID_transducer_block_1;
    const std::vector<ExpectCommand> rows = {
        {ID_read_trans1_disp_sound_velo_pipe, DD_OPERATION_READ, block, 147, {ID_trans1_disp_sound_velo_pipe}},
        {ID_read_trans1_store_sound_velo_pipe, DD_OPERATION_READ, block, 148, {ID_trans1_store_sound_velo_pipe}},
        {ID_write_trans1_store_sound_velo_pipe, DD_OPERATION_WRITE, block, 148, {ID_trans1_store_sound_velo_pipe}},
        {ID_read_trans1_disp_wall_thickness, DD_OPERATION_READ, block, 149, {ID_trans1_disp_wall_thickness}},
        {ID_read_trans1_store_wall_thickness, DD_OPERATION_READ, block, 150, {ID_trans1_store_wall_thickness}},
        {ID_write_trans1_store_wall_thickness, DD_OPERATION_WRITE, block, 150, {ID_trans1_store_wall_thickness}},
        {ID_read_trans1_disp_sound_velo_liquid, DD_OPERATION_READ, block, 151, {ID_trans1_disp_sound_velo_liquid}},
        {ID_read_trans1_store_sound_velo_liquid, DD_OPERATION_READ, block, 152, {ID_trans1_store_sound_velo_liquid}},
        {ID_write_trans1_store_sound_velo_liquid, DD_OPERATION_WRITE, block, 152,
         {ID_trans1_store_sound_velo_liquid}},
    };
    for (const ExpectCommand& row : rows) check(*this, row);
}

// --- Across the three groups ---------------------------------------------------

const int32_t kVariables[] = {
    ID_trans1_sensor_cable_length, ID_trans1_sensor_position, ID_trans1_sensor_wire_length,
    ID_trans1_sensor_distance, ID_trans1_sensor_path_length, ID_trans1_sensor_calibration_factor,
    ID_trans1_sensor_zero_point, ID_trans1_sensor_correction_factor, ID_trans1_sensor_dev_sensor,
    ID_trans1_sensor_dev_path_length, ID_trans1_sensor_reynolds_number,
    ID_trans1_srv_delta_t, ID_trans1_srv_act_transit_time, ID_trans1_srv_nom_transit_time,
    ID_trans1_srv_time_flight_min, ID_trans1_srv_time_flight_max, ID_trans1_srv_burst_frequency,
    ID_trans1_srv_rcv_frequency, ID_trans1_srv_reson_frequency, ID_trans1_srv_burst_voltage,
    ID_trans1_srv_gain_amp, ID_trans1_srv_status_amp,
    ID_trans1_disp_sound_velo_pipe, ID_trans1_store_sound_velo_pipe, ID_trans1_disp_wall_thickness,
    ID_trans1_store_wall_thickness, ID_trans1_disp_sound_velo_liquid, ID_trans1_store_sound_velo_liquid,
};

// The handling a request leaves, for each handling the object held before it:
// items that set none keep what they had, the others replace it whole.
TEST_F(InstallationServiceTest, HandlingIsSetOrLeftAsItWas) {
    struct Case {
        int32_t id;
        Handling handling;
    };
    const Case cases[] = {
        {ID_trans1_sensor_zero_point, Handling::Untouched},
        {ID_trans1_sensor_dev_sensor, Handling::Untouched},
        {ID_trans1_sensor_dev_path_length, Handling::Untouched},
        {ID_trans1_srv_burst_frequency, Handling::Untouched},
        {ID_trans1_srv_rcv_frequency, Handling::Untouched},
        {ID_trans1_srv_reson_frequency, Handling::Untouched},
        {ID_trans1_srv_burst_voltage, Handling::Untouched},
        {ID_trans1_srv_gain_amp, Handling::Untouched},
        {ID_trans1_srv_status_amp, Handling::Untouched},
        // Read only, although a write command exists.
        {ID_trans1_sensor_wire_length, Handling::Read},
        {ID_trans1_sensor_reynolds_number, Handling::Read},
        {ID_trans1_srv_delta_t, Handling::Read},
        {ID_trans1_disp_wall_thickness, Handling::Read},
        {ID_trans1_sensor_correction_factor, Handling::ReadWrite},
        {ID_trans1_store_sound_velo_liquid, Handling::ReadWrite},
    };
    const std::pair<bool, bool> before[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const Case& c : cases) {
        for (const auto& [read, write] : before) {
            SCOPED_TRACE(testing::Message() << "item " << c.id << ", before read " << read << " write " << write);
            std::unique_ptr<CDDObject> object = fresh(c.id);
            auto* v = dynamic_cast<CDDVariable*>(object.get());
            ASSERT_NE(v, nullptr);
            v->putHandling(DD_HANDLING_READ, read);
            v->putHandling(DD_HANDLING_WRITE, write);
            request(*object);
            const bool expectRead = c.handling == Handling::Untouched ? read : true;
            const bool expectWrite = c.handling == Handling::Untouched ? write : c.handling == Handling::ReadWrite;
            EXPECT_EQ(v->getHandling(DD_HANDLING_READ), expectRead);
            EXPECT_EQ(v->getHandling(DD_HANDLING_WRITE), expectWrite);
        }
    }
}

// No item here depends on another variable: the host is never asked for a
// value, and the attributes are the same whatever the measuring mode or the
// access level.
TEST_F(InstallationServiceTest, AttributesFollowNoCurrentValue) {
    for (int32_t id : kVariables) {
        SCOPED_TRACE(testing::Message() << "item " << id);
        host.clearCalls();
        std::unique_ptr<CDDVariable> reference = variable(id);
        ASSERT_NE(reference, nullptr);
        const std::string help = reference->getHelp().str();
        const std::vector<int32_t> values = enumValues(*reference);
        for (int32_t state : {0, 2, 3, 4, 5, 6}) {
            set(ID_trans1_sensor_measurement, state);
            set(ID_trans1_lock_access_status, state);
            std::unique_ptr<CDDVariable> v = variable(id);
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(v->getHelp().str(), help);
            EXPECT_EQ(enumValues(*v), values);
            ASSERT_NE(v->typeInfo(), nullptr);
            EXPECT_EQ(v->typeInfo()->hasDefaultValue(), reference->typeInfo()->hasDefaultValue());
        }
        EXPECT_TRUE(asked().empty());
        host.clearValues();
    }
}

// The enumerators of the cable length and of the store flags carry the empty help.
TEST_F(InstallationServiceTest, EnumeratorsHaveTheEmptyHelp) {
    for (int32_t id : {ID_trans1_sensor_cable_length, ID_trans1_store_sound_velo_pipe,
                       ID_trans1_store_wall_thickness, ID_trans1_store_sound_velo_liquid}) {
        std::unique_ptr<CDDVariable> v = variable(id);
        ASSERT_NE(v, nullptr);
        ASSERT_NE(v->typeInfo(), nullptr);
        const CDDEnumeratorSet& set = v->typeInfo()->enumerators();
        ASSERT_GT(set.size(), 0) << id;
        for (int32_t i = 0; i < set.size(); ++i) EXPECT_EQ(set.at(i).getHelp().str(), "") << id << " entry " << i;
    }
}

// A host that gives no block still gets the rest of the command; the block is
// asked for once per request.
TEST_F(InstallationServiceTest, CommandWithoutBlock) {
    host.clearCalls();
    host.answerNull("getBlock", 1);
    std::unique_ptr<CDDCommand> c = command(ID_write_trans1_sensor_zero_point);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(host.callsOf("getBlock").size(), 1u);
    EXPECT_EQ(c->getBlock(), nullptr);
    ASSERT_NE(c->getIndex(), nullptr);
    EXPECT_EQ(c->getIndex()->getValue(), 117);
    EXPECT_EQ(c->getOperation(), DD_OPERATION_WRITE);
    ASSERT_NE(c->transactionSet(), nullptr);
    ASSERT_EQ(c->transactionSet()->size(), 1);
    ASSERT_NE(c->transactionSet()->at(0).request(), nullptr);
    ASSERT_EQ(c->transactionSet()->at(0).request()->size(), 1);
    EXPECT_EQ(c->transactionSet()->at(0).request()->at(0).reference().getDefinition()->getID(),
              ID_trans1_sensor_zero_point);
}

}  // namespace
}  // namespace installation_service_test
