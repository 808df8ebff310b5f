// Channel 2's liquid and temperature unit, sensor installation and
// calibration, and service values: constant attributes, handling that is set
// or left as the host had it, and commands.
#include "support/Expectations.h"

namespace liquid_installation_service_test {
namespace {

class Trans2LiquidInstallationServiceTest : public ItemTest {};

const int32_t kBlock = ID_transducer_block_2;

// --- Liquid and temperature unit ----------------------------------------------

const std::vector<std::pair<DDLong, std::string>> kLiquids = {
    {0, "Water|de|Wasser|fr|Eau|it|Acqua"},
    {1, "Seawater|de|Meerwasser|fr|Eau de mer|it|Acqua di mare"},
    {2, "Dest. water|de|Dest. Wasser|fr|Dest. water|it|Dest. water"},
    {3, "Ammonia|de|Ammoniak|fr|Ammoniaque|it|Ammoniaca"},
    {4, "Alcohol|de|Alkohol|fr|Alcool|it|Alcool"},
    {5, "Benzene|de|Benzol|fr|Benzol|it|Benzolo"},
    {6, "Bromide|de|Bromid|fr|Bromure|it|Bromuro"},
    {7, "Ethanol|de|Ethanol|fr|Ethanol|it|Etanolo"},
    {8, "Glycol|de|Glykol|fr|Glycol|it|Glicolo"},
    {9, "Kerosene|de|Kerosin|fr|Kerosene|it|Cherosene"},
    {10, "Milk|de|Milch|fr|Lait|it|Latte"},
    {11, "Methanol|de|Methanol|fr|Methanol|it|Metanolo"},
    {12, "Toluol|de|Toluol|fr|Toluol|it|Toluol"},
    {13, "Lube oil|de|Schmieröl|fr|Lubrifiant|it|Lubrificante"},
    {14, "Fuel oil|de|Diesel|fr|Gazole|it|Olio diesel"},
    {15, "Petrol|de|Benzin|fr|Petrol|it|Petrol"},
    {16, "Others|de|Andere|fr|Autre|it|Altri"},
};

ExpectVariable liquidFloat(int32_t id, const char* label, const char* help, const char* display, double byDefault,
                           double low, double high) {
    return ExpectVariable(id).label(label).help(help).flags({14}).floatType(display, "%G").defaultDouble(byDefault)
        .rangeDouble(low, high).noUnit().handling(Handling::ReadWrite).postEdit({});
}

TEST_F(Trans2LiquidInstallationServiceTest, LiquidVariables) {
    const std::vector<ExpectVariable> rows = {
        ExpectVariable(ID_trans2_temp_units).label("").flags({14}).signedType(1).noDefault().noRange().noUnit()
            .handling(Handling::Untouched).postEdit({}),
        ExpectVariable(ID_trans2_liquid).label("Liquid  |de|Flüssigkeit  |fr|Liquide  |it|Liquido").help("Liquid")
            .flags({14}).enumType(1, 0).defaultInt(0).enumerators(kLiquids).noUnit().handling(Handling::ReadWrite)
            .postEdit({}),
        liquidFloat(ID_trans2_liquid_temperature,
                    "Temperature  |de|Temperatur  |fr|Temperature  |it|Temperatura",
                    "Temperature", "6.2f", 20.0, -273.15, 726.85),
        liquidFloat(ID_trans2_liquid_sound_velocity,
                    "Sound velocity liquid  |de|Schallgeschwindigkeit Flüssigkeit  |fr|Sound velocity liquide  "
                    "|it|Velocita suono liquido",
                    "Sound velocity liquid", "6.2f", 1485.0, 400.0, 3000.0),
        liquidFloat(ID_trans2_liquid_viscosity,
                    "Viscosity  |de|Viskosität  |fr|Viscosite  |it|Viscosita",
                    "Viscosity", "5.4f", 1.0, 0.0, 5000.0),
        liquidFloat(ID_trans2_min_sound_velocity_liquid,
                    "Sound velocity negativ  |de|Schallgeschwindigkeit negativ  |fr|Min. sound velocity liquide  "
                    "|it|Min. velocita suono liquido",
                    "Min. sound velocity liquid", "5.2f", 800.0, 0.0, 3000.0),
        liquidFloat(ID_trans2_max_sound_velocity_liquid,
                    "Sound velocity positiv  |de|Schallgeschwindigkeit positiv  |fr|Max. sound velocity liquide  "
                    "|it|Max. velocita suono liquido",
                    "Max. sound velocity liquid", "5.2f", 1800.0, 0.0, 3000.0),
    };
    for (const ExpectVariable& row : rows) check(*this, row);
}

// The temperature unit is a bare number: the empty label and no help at all,
// the standard integer formats, no range and no default.
TEST_F(Trans2LiquidInstallationServiceTest, TemperatureUnitIsABareInteger) {
    std::unique_ptr<CDDVariable> v = variable(ID_trans2_temp_units);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->hasLabel());
    EXPECT_EQ(v->getLabel().str(), "");
    EXPECT_FALSE(v->hasHelp());
    ASSERT_NE(v->typeInfo(), nullptr);
    EXPECT_DOUBLE_EQ(v->typeInfo()->getScalingFactor(), 1.0);
    EXPECT_EQ(v->typeInfo()->getMaxRangeNo(), -1);
    EXPECT_TRUE(v->typeInfo()->getRanges().empty());
    EXPECT_FALSE(v->typeInfo()->hasDefaultValue());
    EXPECT_FALSE(v->hasConstantUnit());
}

TEST_F(Trans2LiquidInstallationServiceTest, LiquidCommands) {
    const std::vector<ExpectCommand> rows = {
        {ID_read_trans2_liquid, DD_OPERATION_READ, kBlock, 97, {ID_trans2_liquid}},
        {ID_write_trans2_liquid, DD_OPERATION_WRITE, kBlock, 97, {ID_trans2_liquid}},
        {ID_read_trans2_liquid_temperature, DD_OPERATION_READ, kBlock, 98, {ID_trans2_liquid_temperature}},
        {ID_write_trans2_liquid_temperature, DD_OPERATION_WRITE, kBlock, 98, {ID_trans2_liquid_temperature}},
        {ID_read_trans2_liquid_sound_velocity, DD_OPERATION_READ, kBlock, 99, {ID_trans2_liquid_sound_velocity}},
        {ID_write_trans2_liquid_sound_velocity, DD_OPERATION_WRITE, kBlock, 99, {ID_trans2_liquid_sound_velocity}},
        {ID_read_trans2_liquid_viscosity, DD_OPERATION_READ, kBlock, 100, {ID_trans2_liquid_viscosity}},
        {ID_write_trans2_liquid_viscosity, DD_OPERATION_WRITE, kBlock, 100, {ID_trans2_liquid_viscosity}},
        {ID_read_trans2_min_sound_velocity_liquid, DD_OPERATION_READ, kBlock, 101,
         {ID_trans2_min_sound_velocity_liquid}},
        {ID_write_trans2_min_sound_velocity_liquid, DD_OPERATION_WRITE, kBlock, 101,
         {ID_trans2_min_sound_velocity_liquid}},
        {ID_read_trans2_max_sound_velocity_liquid, DD_OPERATION_READ, kBlock, 102,
         {ID_trans2_max_sound_velocity_liquid}},
        {ID_write_trans2_max_sound_velocity_liquid, DD_OPERATION_WRITE, kBlock, 102,
         {ID_trans2_max_sound_velocity_liquid}},
    };
    for (const ExpectCommand& row : rows) check(*this, row);
}

// --- Sensor installation and calibration -----------------------------------------

TEST_F(Trans2LiquidInstallationServiceTest, SensorInstallationVariables) {
    const std::vector<ExpectVariable> rows = {
        ExpectVariable(ID_trans2_sensor_cable_length)
            .label("Cable length  |de|Kabellänge  |fr|Longueur cable  |it|Lunghezza cavo")
            .help("Cable length").flags({14}).enumType(1, 0).defaultInt(0)
            .enumerators({
                {0, "Length  5 m / 15 feet|de|Länge  5 m / 15 feet|fr|Len.  5 m / 15 feet|it|Len.  5 m / 15 feet"},
                {1, "Length 10 m / 30 feet|de|Länge 10 m / 30 feet|fr|Len. 10 m / 30 feet|it|Len. 10 m / 30 feet"},
                {2, "Length 15 m / 45 feet|de|Länge 15 m / 45 feet|fr|Len. 15 m / 45 feet|it|Len. 15 m / 45 feet"},
                {3, "Length 30 m / 90 feet|de|Länge 30 m / 90 feet|fr|Len. 30 m / 90 feet|it|Len. 30 m / 90 feet"},
            })
            .noUnit().handling(Handling::ReadWrite).postEdit({}),
        ExpectVariable(ID_trans2_sensor_position)
            .label("Position sensor  |de|Position Sensor").help("Position sensor").flags({9, 14})
            .stringType(16).noDefault().noUnit().handling(Handling::Read).postEdit({}),
        ExpectVariable(ID_trans2_sensor_wire_length)
            .label("Wire length  |de|Schnurlänge  |fr|Long. cordelette  |it|Lunghezza filo")
            .help("Wire length")
            .flags({14}).floatType("5.2f", "%G").noDefault().rangeDouble(0.0, 1.0e21).noUnit()
            .handling(Handling::Read).postEdit({}),
        ExpectVariable(ID_trans2_sensor_distance)
            .label("Sensor distance  |de|Sensorabstand  |fr|Distance capteurs  |it|Distanza sensore")
            .help("Sensor distance")
            .flags({14}).floatType("5.2f", "%G").noDefault().rangeDouble(0.0, 9999.0).noUnit()
            .handling(Handling::Read).postEdit({}),
        ExpectVariable(ID_trans2_sensor_path_length)
            .label("Path length  |de|Spurlänge  |fr|Long. traverse  |it|Lunghezza fascio")
            .help("trans_sensor_path_length_help")
            .flags({14}).floatType("5.2f", "%G").noDefault().rangeDouble(0.0, 9999.0).noUnit()
            .handling(Handling::Read).postEdit({}),
        ExpectVariable(ID_trans2_sensor_calibration_factor)
            .label("Calibration factor  |de|K-Faktor  |fr|Facteur calibration  |it|Fattore calibraz")
            .help("Calibration factor")
            .flags({9, 14}).floatType("5.4f", "%G").noDefault().rangeDouble(0.0, 1.0e21).noUnit()
            .handling(Handling::Read).postEdit({}),
        ExpectVariable(ID_trans2_sensor_zero_point)
            .label("Zero point  |de|Nullpunkt  |fr|Zero  |it|Punto di zero")
            .help("Zero point")
            .flags({14}).floatType("5.4f", "%G").defaultDouble(0.0).noRange().unit("ns")
            .handling(Handling::Untouched)
            .postEdit({ID_method_float_sync_trans2_zero_point_trans2_sensor_zero_point}).postRead({}),
        // A minimum and no maximum.
        ExpectVariable(ID_trans2_sensor_correction_factor)
            .label("Correction factor  |de|Korrekturfaktor  |fr|Facteur correction  |it|Fattore correz.")
            .help("Correction factor")
            .flags({14}).floatType("5.4f", "%G").defaultDouble(1.0)
            .range(doubleVariant(0.0), ExpectedVariant{}).noUnit().handling(Handling::ReadWrite).postEdit({}),
        ExpectVariable(ID_trans2_sensor_dev_sensor)
            .label("Deviation sensor distance  |de|Differenz Sensorabstand  |fr|Déviation distance capteur  "
                   "|it|Deviazione distanza sensore")
            .help("Deviation sensor distance")
            .flags({14}).floatType("5.4f", "%G").noDefault().noRange().noUnit()
            .handling(Handling::Untouched).postEdit({}),
        ExpectVariable(ID_trans2_sensor_dev_path_length)
            .label("Deviation path length  |de|Differenz Spurlänge  |fr|Déviation long. traverse  "
                   "|it|Deviazione lunghezza fascio")
            .help("Deviation path length")
            .flags({14}).floatType("5.4f", "%G").noDefault().noRange().noUnit()
            .handling(Handling::Untouched).postEdit({}),
        // The one item whose own format is the edit format.
        ExpectVariable(ID_trans2_sensor_reynolds_number)
            .label("Reynolds no. LOG  |de|Reynoldszahl LOG  |fr|Reynolds no. LOG  |it|No. Reynolds LOG")
            .help("Reynolds no. LOG")
            .flags({14}).floatType("%G", "5.4f").noDefault().rangeDouble(0.0, 1.0e21).noUnit()
            .handling(Handling::Read).postEdit({}),
    };
    for (const ExpectVariable& row : rows) check(*this, row);
}

// Indices 114 and 120 are skipped; the position, distance, path length and
// calibration factor have no write command.
TEST_F(Trans2LiquidInstallationServiceTest, SensorInstallationCommands) {
    const std::vector<ExpectCommand> rows = {
        {ID_read_trans2_sensor_cable_length, DD_OPERATION_READ, kBlock, 110, {ID_trans2_sensor_cable_length}},
        {ID_write_trans2_sensor_cable_length, DD_OPERATION_WRITE, kBlock, 110, {ID_trans2_sensor_cable_length}},
        {ID_read_trans2_sensor_position, DD_OPERATION_READ, kBlock, 111, {ID_trans2_sensor_position}},
        {ID_read_trans2_sensor_wire_length, DD_OPERATION_READ, kBlock, 112, {ID_trans2_sensor_wire_length}},
        {ID_write_trans2_sensor_wire_length, DD_OPERATION_WRITE, kBlock, 112, {ID_trans2_sensor_wire_length}},
        {ID_read_trans2_sensor_distance, DD_OPERATION_READ, kBlock, 113, {ID_trans2_sensor_distance}},
        {ID_read_trans2_sensor_path_length, DD_OPERATION_READ, kBlock, 115, {ID_trans2_sensor_path_length}},
        {ID_read_trans2_sensor_calibration_factor, DD_OPERATION_READ, kBlock, 116,
         {ID_trans2_sensor_calibration_factor}},
        {ID_read_trans2_sensor_zero_point, DD_OPERATION_READ, kBlock, 117, {ID_trans2_sensor_zero_point}},
        {ID_write_trans2_sensor_zero_point, DD_OPERATION_WRITE, kBlock, 117, {ID_trans2_sensor_zero_point}},
        {ID_read_trans2_sensor_correction_factor, DD_OPERATION_READ, kBlock, 118, {ID_trans2_sensor_correction_factor}},
        {ID_write_trans2_sensor_correction_factor, DD_OPERATION_WRITE, kBlock, 118,
         {ID_trans2_sensor_correction_factor}},
        {ID_read_trans2_sensor_dev_sensor, DD_OPERATION_READ, kBlock, 119, {ID_trans2_sensor_dev_sensor}},
        {ID_write_trans2_sensor_dev_sensor, DD_OPERATION_WRITE, kBlock, 119, {ID_trans2_sensor_dev_sensor}},
        {ID_read_trans2_sensor_dev_path_length, DD_OPERATION_READ, kBlock, 121, {ID_trans2_sensor_dev_path_length}},
        {ID_write_trans2_sensor_dev_path_length, DD_OPERATION_WRITE, kBlock, 121, {ID_trans2_sensor_dev_path_length}},
        {ID_read_trans2_sensor_reynolds_number, DD_OPERATION_READ, kBlock, 122, {ID_trans2_sensor_reynolds_number}},
        {ID_write_trans2_sensor_reynolds_number, DD_OPERATION_WRITE, kBlock, 122, {ID_trans2_sensor_reynolds_number}},
    };
    for (const ExpectCommand& row : rows) check(*this, row);
}

// --- Service values ------------------------------------------------------------

TEST_F(Trans2LiquidInstallationServiceTest, ServiceValueVariables) {
    auto transitTime = [](int32_t id, const char* label, const char* help, const char* unit) {
        return ExpectVariable(id).label(label).help(help).flags({14}).floatType("5.2f", "%G").noDefault().noRange()
            .unit(unit).handling(Handling::Read).postEdit({});
    };
    auto amplifier = [](int32_t id, const char* label, const char* help) {
        return ExpectVariable(id).label(label).help(help).flags({14}).floatType("5.4f", "%G").defaultDouble(0.0)
            .noRange().handling(Handling::Untouched).postEdit({});
    };
    const std::vector<ExpectVariable> rows = {
        transitTime(ID_trans2_srv_delta_t, "Delta T", "Delta T", "ns"),
        transitTime(ID_trans2_srv_act_transit_time,
                    "Actual transit time  |de|Gemessene Laufzeit  |fr|Temps trans. inst  |it|Tempo transito attuale",
                    "Actual transit time", "µs"),
        transitTime(ID_trans2_srv_nom_transit_time,
                    "Nom. transit time  |de|Soll-Laufzeit  |fr|Temps trans. nom.  |it|Tempo transito nom.",
                    "Nom. transit time", "µs"),
        transitTime(ID_trans2_srv_time_flight_min, "Time flight min.  |de|Min. Laufzeit", "Time flight min.", "µs"),
        // Channel 2's maximum has a help of its own.
        transitTime(ID_trans2_srv_time_flight_max, "Time flight max.  |de|Max. Laufzeit", "Time flight max.", "µs"),
        amplifier(ID_trans2_srv_burst_frequency, "Burst frequency  |de|Anregungsfrequenz", "Burst frequency")
            .unit("Hz"),
        amplifier(ID_trans2_srv_rcv_frequency, "Rcv. frequency  |de|Empfangsfrequenz", "Rcv. frequency").unit("Hz"),
        amplifier(ID_trans2_srv_reson_frequency, "Reson. frequency  |de|Resonanzfrequenz", "Reson. frequency")
            .unit("Hz"),
        amplifier(ID_trans2_srv_burst_voltage, "Burst voltage  |de|Sendespannung", "Burst voltage").unit("V"),
        // Not even the empty unit is put.
        amplifier(ID_trans2_srv_gain_amp, "Gain amplifier  |de|Verstärker Elektr.", "Gain amplifier").noUnit(),
        amplifier(ID_trans2_srv_status_amp, "Status amplifier  |de|Status Verstärker", "Status amplifier").noUnit(),
    };
    for (const ExpectVariable& row : rows) check(*this, row);
}

// Only the amplifier values have a write command.
TEST_F(Trans2LiquidInstallationServiceTest, ServiceValueCommands) {
    const std::vector<ExpectCommand> rows = {
        {ID_read_trans2_srv_delta_t, DD_OPERATION_READ, kBlock, 123, {ID_trans2_srv_delta_t}},
        {ID_read_trans2_srv_act_transit_time, DD_OPERATION_READ, kBlock, 124, {ID_trans2_srv_act_transit_time}},
        {ID_read_trans2_srv_nom_transit_time, DD_OPERATION_READ, kBlock, 125, {ID_trans2_srv_nom_transit_time}},
        {ID_read_trans2_srv_time_flight_min, DD_OPERATION_READ, kBlock, 126, {ID_trans2_srv_time_flight_min}},
        {ID_read_trans2_srv_time_flight_max, DD_OPERATION_READ, kBlock, 127, {ID_trans2_srv_time_flight_max}},
        {ID_read_trans2_srv_burst_frequency, DD_OPERATION_READ, kBlock, 128, {ID_trans2_srv_burst_frequency}},
        {ID_write_trans2_srv_burst_frequency, DD_OPERATION_WRITE, kBlock, 128, {ID_trans2_srv_burst_frequency}},
        {ID_read_trans2_srv_rcv_frequency, DD_OPERATION_READ, kBlock, 129, {ID_trans2_srv_rcv_frequency}},
        {ID_write_trans2_srv_rcv_frequency, DD_OPERATION_WRITE, kBlock, 129, {ID_trans2_srv_rcv_frequency}},
        {ID_read_trans2_srv_reson_frequency, DD_OPERATION_READ, kBlock, 130, {ID_trans2_srv_reson_frequency}},
        {ID_write_trans2_srv_reson_frequency, DD_OPERATION_WRITE, kBlock, 130, {ID_trans2_srv_reson_frequency}},
        {ID_read_trans2_srv_burst_voltage, DD_OPERATION_READ, kBlock, 131, {ID_trans2_srv_burst_voltage}},
        {ID_write_trans2_srv_burst_voltage, DD_OPERATION_WRITE, kBlock, 131, {ID_trans2_srv_burst_voltage}},
        {ID_read_trans2_srv_gain_amp, DD_OPERATION_READ, kBlock, 132, {ID_trans2_srv_gain_amp}},
        {ID_write_trans2_srv_gain_amp, DD_OPERATION_WRITE, kBlock, 132, {ID_trans2_srv_gain_amp}},
        {ID_read_trans2_srv_status_amp, DD_OPERATION_READ, kBlock, 133, {ID_trans2_srv_status_amp}},
        {ID_write_trans2_srv_status_amp, DD_OPERATION_WRITE, kBlock, 133, {ID_trans2_srv_status_amp}},
    };
    for (const ExpectCommand& row : rows) check(*this, row);
}

// --- Across the three groups ---------------------------------------------------

const int32_t kVariables[] = {
    ID_trans2_temp_units, ID_trans2_liquid, ID_trans2_liquid_temperature, ID_trans2_liquid_sound_velocity,
    ID_trans2_liquid_viscosity, ID_trans2_min_sound_velocity_liquid, ID_trans2_max_sound_velocity_liquid,
    ID_trans2_sensor_cable_length, ID_trans2_sensor_position, ID_trans2_sensor_wire_length,
    ID_trans2_sensor_distance, ID_trans2_sensor_path_length, ID_trans2_sensor_calibration_factor,
    ID_trans2_sensor_zero_point, ID_trans2_sensor_correction_factor, ID_trans2_sensor_dev_sensor,
    ID_trans2_sensor_dev_path_length, ID_trans2_sensor_reynolds_number,
    ID_trans2_srv_delta_t, ID_trans2_srv_act_transit_time, ID_trans2_srv_nom_transit_time,
    ID_trans2_srv_time_flight_min, ID_trans2_srv_time_flight_max, ID_trans2_srv_burst_frequency,
    ID_trans2_srv_rcv_frequency, ID_trans2_srv_reson_frequency, ID_trans2_srv_burst_voltage,
    ID_trans2_srv_gain_amp, ID_trans2_srv_status_amp,
};

// The handling a request leaves, for each handling the object held before it:
// items that set none keep what they had, the others replace it whole.
TEST_F(Trans2LiquidInstallationServiceTest, HandlingIsSetOrLeftAsItWas) {
    struct Case {
        int32_t id;
        Handling handling;
    };
    const Case cases[] = {
        {ID_trans2_temp_units, Handling::Untouched},
        {ID_trans2_sensor_zero_point, Handling::Untouched},
        {ID_trans2_sensor_dev_sensor, Handling::Untouched},
        {ID_trans2_sensor_dev_path_length, Handling::Untouched},
        {ID_trans2_srv_burst_frequency, Handling::Untouched},
        {ID_trans2_srv_rcv_frequency, Handling::Untouched},
        {ID_trans2_srv_reson_frequency, Handling::Untouched},
        {ID_trans2_srv_burst_voltage, Handling::Untouched},
        {ID_trans2_srv_gain_amp, Handling::Untouched},
        {ID_trans2_srv_status_amp, Handling::Untouched},
        // Read only, although a write command exists.
        {ID_trans2_sensor_wire_length, Handling::Read},
        {ID_trans2_sensor_reynolds_number, Handling::Read},
        {ID_trans2_sensor_position, Handling::Read},
        {ID_trans2_sensor_distance, Handling::Read},
        {ID_trans2_sensor_path_length, Handling::Read},
        {ID_trans2_sensor_calibration_factor, Handling::Read},
        {ID_trans2_srv_delta_t, Handling::Read},
        {ID_trans2_srv_act_transit_time, Handling::Read},
        {ID_trans2_srv_nom_transit_time, Handling::Read},
        {ID_trans2_srv_time_flight_min, Handling::Read},
        {ID_trans2_srv_time_flight_max, Handling::Read},
        {ID_trans2_liquid, Handling::ReadWrite},
        {ID_trans2_liquid_temperature, Handling::ReadWrite},
        {ID_trans2_liquid_sound_velocity, Handling::ReadWrite},
        {ID_trans2_liquid_viscosity, Handling::ReadWrite},
        {ID_trans2_min_sound_velocity_liquid, Handling::ReadWrite},
        {ID_trans2_max_sound_velocity_liquid, Handling::ReadWrite},
        {ID_trans2_sensor_cable_length, Handling::ReadWrite},
        {ID_trans2_sensor_correction_factor, Handling::ReadWrite},
    };
    ASSERT_EQ(std::size(cases), std::size(kVariables));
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
// value, and the attributes are the same whatever the measuring mode, the
// sensor configuration, the access level or the units.
TEST_F(Trans2LiquidInstallationServiceTest, AttributesFollowNoCurrentValue) {
    for (int32_t id : kVariables) {
        SCOPED_TRACE(testing::Message() << "item " << id);
        host.clearCalls();
        std::unique_ptr<CDDVariable> reference = variable(id);
        ASSERT_NE(reference, nullptr);
        ASSERT_NE(reference->typeInfo(), nullptr);
        for (int32_t state : {1, 2, 3, 4, 6}) {
            for (int32_t tested : {ID_trans2_sensor_measurement, ID_trans2_sensor_config, ID_trans1_lock_access_status,
                                   ID_trans1_temp_units, ID_trans2_temp_units, ID_trans2_liquid}) {
                set(tested, state);
            }
            std::unique_ptr<CDDVariable> v = variable(id);
            ASSERT_NE(v, nullptr);
            ASSERT_NE(v->typeInfo(), nullptr);
            EXPECT_EQ(v->getLabel().str(), reference->getLabel().str());
            EXPECT_EQ(v->getHelp().str(), reference->getHelp().str());
            EXPECT_EQ(enumValues(*v), enumValues(*reference));
            EXPECT_EQ(v->typeInfo()->getDisplayFormat().str(), reference->typeInfo()->getDisplayFormat().str());
            EXPECT_EQ(v->typeInfo()->hasDefaultValue(), reference->typeInfo()->hasDefaultValue());
            EXPECT_EQ(v->typeInfo()->getRanges().size(), reference->typeInfo()->getRanges().size());
        }
        EXPECT_TRUE(asked().empty());
        host.clearValues();
    }
}

// Every item of the liquid (660 to 677) and of the sensor and service values
// (700 to 756) with the host calls one request makes: a variable none, a
// command the provider and then its block, asked with the request's context.
TEST_F(Trans2LiquidInstallationServiceTest, HostCallsOfEveryRequest) {
    const std::vector<std::string> blockOnly = {"getDefinitionProvider()", "getBlock(7, transducer_block_2)"};
    int32_t variables = 0;
    int32_t commands = 0;
    for (const auto& [first, last] : {std::pair<int32_t, int32_t>{660, 677}, {700, 756}}) {
        for (int32_t id = first; id <= last; ++id) {
            SCOPED_TRACE(testing::Message() << "item " << id);
            std::unique_ptr<CDDObject> object = fresh(id);
            ASSERT_NE(object, nullptr);
            const bool isCommand = dynamic_cast<CDDCommand*>(object.get()) != nullptr;
            ASSERT_TRUE(isCommand || dynamic_cast<CDDVariable*>(object.get()) != nullptr);
            (isCommand ? commands : variables) += 1;
            host.clearCalls();
            request(*object, 7);
            EXPECT_EQ(host.callStrings(), isCommand ? blockOnly : std::vector<std::string>{});
        }
    }
    EXPECT_EQ(variables, 28);  // with the temperature unit (189): 29
    EXPECT_EQ(commands, 47);
    host.clearCalls();
    std::unique_ptr<CDDObject> unit = fresh(ID_trans2_temp_units);
    ASSERT_NE(unit, nullptr);
    request(*unit, 7);
    EXPECT_TRUE(host.calls().empty());
}

// The enumerators of the liquid and of the cable length carry the empty help.
TEST_F(Trans2LiquidInstallationServiceTest, EnumeratorsHaveTheEmptyHelp) {
    for (int32_t id : {ID_trans2_liquid, ID_trans2_sensor_cable_length}) {
        std::unique_ptr<CDDVariable> v = variable(id);
        ASSERT_NE(v, nullptr);
        ASSERT_NE(v->typeInfo(), nullptr);
        const CDDEnumeratorSet& set = v->typeInfo()->enumerators();
        ASSERT_GT(set.size(), 0) << id;
        for (int32_t i = 0; i < set.size(); ++i) EXPECT_EQ(set.at(i).getHelp().str(), "") << id << " entry " << i;
    }
}

// Each command asks for its block once; a host that gives none still gets the
// rest of the command.
TEST_F(Trans2LiquidInstallationServiceTest, CommandWithoutBlock) {
    struct Case {
        int32_t command;
        enumDDCommandOperationType operation;
        DDLong index;
        int32_t variable;
    };
    const Case cases[] = {
        {ID_read_trans2_liquid_viscosity, DD_OPERATION_READ, 100, ID_trans2_liquid_viscosity},
        {ID_write_trans2_sensor_reynolds_number, DD_OPERATION_WRITE, 122, ID_trans2_sensor_reynolds_number},
        {ID_write_trans2_srv_status_amp, DD_OPERATION_WRITE, 133, ID_trans2_srv_status_amp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "command " << c.command);
        host.clearCalls();
        host.answerNull("getBlock", 1);
        std::unique_ptr<CDDCommand> command = this->command(c.command);
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(host.callsOf("getBlock").size(), 1u);
        EXPECT_EQ(command->getBlock(), nullptr);
        ASSERT_NE(command->getIndex(), nullptr);
        EXPECT_EQ(command->getIndex()->getValue(), c.index);
        EXPECT_EQ(command->getOperation(), c.operation);
        ASSERT_NE(command->transactionSet(), nullptr);
        ASSERT_EQ(command->transactionSet()->size(), 1);
        const CDDTransaction& transaction = command->transactionSet()->at(0);
        const CDDDataItemList* filled =
            c.operation == DD_OPERATION_READ ? transaction.reply() : transaction.request();
        ASSERT_NE(filled, nullptr);
        ASSERT_EQ(filled->size(), 1);
        ASSERT_NE(filled->at(0).reference().getDefinition(), nullptr);
        EXPECT_EQ(filled->at(0).reference().getDefinition()->getID(), c.variable);
    }
}

}  // namespace
}  // namespace liquid_installation_service_test
