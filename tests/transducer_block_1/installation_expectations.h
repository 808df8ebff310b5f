// What both channels' sensor installation and calibration, service values,
// and measured pipe and liquid values with their store flags answer: constant
// attributes, handling that is set or left as the host had it, and commands.
// The one help the channels word differently and the indices of the measured
// values, which differ, are the channel's arguments.
#pragma once

#include <cstdint>
#include <vector>

#include "support/Expectations.h"
#include "transducer_block_1/channel_items.h"

namespace installation_expectations {

// One channel's sensor installation, service values and measured values.
struct InstallationItems {
    // The transducer block that every command of these groups addresses. `settingCommands`
    // receives it as its `block` argument.
    int32_t block;
    // The sensor installation and calibration settings, in the order of their command indices 110
    // to 122. The macro fills the fields by position, and all of them are of type `Setting`.
    // Reordering the fields here or the arguments in `TB_INSTALLATION_ITEMS` would swap items
    // without any compile error.
    Setting cableLength, position, wireLength, distance, pathLength, calibrationFactor, zeroPoint, correctionFactor,
        devSensor, devPathLength, reynoldsNumber;
    int32_t zeroPointSync;  // the method that copies the sensor's zero point into the flow settings'
    // The service values. The first five are built with `TB_READ_ONLY`, so their `write` is 0. The
    // six amplifier values, from the burst frequency on, have write commands.
    Setting deltaT, actTransitTime, nomTransitTime, timeFlightMin, timeFlightMax, burstFrequency, rcvFrequency,
        resonFrequency, burstVoltage, gainAmp, statusAmp;
    // Each displayed measured value is followed by its store flag. Only the store flags are built
    // with `TB_SETTING`; the displayed values are read only.
    Setting dispSoundVeloPipe, storeSoundVeloPipe, dispWallThickness, storeWallThickness, dispSoundVeloLiquid,
        storeSoundVeloLiquid;

    // Returns the eleven variables in field order, which is also the order of
    // `sensorInstallationRows` and of the command indices.
    std::vector<int32_t> sensorInstallationVariables() const {
        return {cableLength.variable,       position.variable,     wireLength.variable,
                distance.variable,          pathLength.variable,   calibrationFactor.variable,
                zeroPoint.variable,         correctionFactor.variable, devSensor.variable,
                devPathLength.variable,     reynoldsNumber.variable};
    }
    // Returns the eleven service-value variables in the same order as `serviceValueRows` and
    // `serviceValueCommands`.
    std::vector<int32_t> serviceValueVariables() const {
        return {deltaT.variable,         actTransitTime.variable, nomTransitTime.variable, timeFlightMin.variable,
                timeFlightMax.variable,  burstFrequency.variable, rcvFrequency.variable,   resonFrequency.variable,
                burstVoltage.variable,   gainAmp.variable,        statusAmp.variable};
    }
    // Returns the variables with measured value and store flag interleaved, as in
    // `measuredValueCommands`. `measuredValueRows`, by contrast, lists the three measured values
    // first.
    std::vector<int32_t> measuredValueVariables() const {
        return {dispSoundVeloPipe.variable,  storeSoundVeloPipe.variable,  dispWallThickness.variable,
                storeWallThickness.variable, dispSoundVeloLiquid.variable, storeSoundVeloLiquid.variable};
    }
};

// `##` pastes the channel number into every name. For example, `TB_SETTING(1,
// sensor_cable_length)` gives `Setting{ID_trans1_sensor_cable_length,
// ID_read_trans1_sensor_cable_length, ID_write_trans1_sensor_cable_length}`. The plain method ID
// sits twelfth, matching `zeroPointSync`. Its name puts the two zero points in the reverse order
// of the flow settings' sync method.
#define TB_INSTALLATION_ITEMS(n)                                                                                     \
    InstallationItems {                                                                                              \
        ID_transducer_block_##n, TB_SETTING(n, sensor_cable_length), TB_READ_ONLY(n, sensor_position),               \
            TB_SETTING(n, sensor_wire_length), TB_READ_ONLY(n, sensor_distance), TB_READ_ONLY(n, sensor_path_length), \
            TB_READ_ONLY(n, sensor_calibration_factor), TB_SETTING(n, sensor_zero_point),                            \
            TB_SETTING(n, sensor_correction_factor), TB_SETTING(n, sensor_dev_sensor),                               \
            TB_SETTING(n, sensor_dev_path_length), TB_SETTING(n, sensor_reynolds_number),                            \
            ID_method_float_sync_trans##n##_zero_point_trans##n##_sensor_zero_point, TB_READ_ONLY(n, srv_delta_t),   \
            TB_READ_ONLY(n, srv_act_transit_time), TB_READ_ONLY(n, srv_nom_transit_time),                            \
            TB_READ_ONLY(n, srv_time_flight_min), TB_READ_ONLY(n, srv_time_flight_max),                              \
            TB_SETTING(n, srv_burst_frequency), TB_SETTING(n, srv_rcv_frequency), TB_SETTING(n, srv_reson_frequency), \
            TB_SETTING(n, srv_burst_voltage), TB_SETTING(n, srv_gain_amp), TB_SETTING(n, srv_status_amp),            \
            TB_READ_ONLY(n, disp_sound_velo_pipe), TB_SETTING(n, store_sound_velo_pipe),                             \
            TB_READ_ONLY(n, disp_wall_thickness), TB_SETTING(n, store_wall_thickness),                               \
            TB_READ_ONLY(n, disp_sound_velo_liquid), TB_SETTING(n, store_sound_velo_liquid)                          \
    }

// `inline` gives one object across all test files that include this header. Each channel's test
// passes `kChannel1` or `kChannel2` to the functions below.
inline const InstallationItems kChannel1 = TB_INSTALLATION_ITEMS(1);
inline const InstallationItems kChannel2 = TB_INSTALLATION_ITEMS(2);

// --- Sensor installation and calibration -----------------------------------

inline std::vector<ExpectVariable> sensorInstallationRows(const InstallationItems& items) {
    // The rows follow the order of `sensorInstallationVariables`. The zero point is the only row
    // here with a unit ("ns") and a post-edit action, namely the sync method. It also leaves the
    // handling untouched.
    return {
        ExpectVariable(items.cableLength.variable)
            .label("Cable length  |de|Kabellänge  |fr|Longueur cable  |it|Lunghezza cavo")
            .help("Cable length").flags({14}).enumType(1, 0).defaultInt(0)
            .enumerators({
                {0, "Length  5 m / 15 feet|de|Länge  5 m / 15 feet|fr|Len.  5 m / 15 feet|it|Len.  5 m / 15 feet"},
                {1, "Length 10 m / 30 feet|de|Länge 10 m / 30 feet|fr|Len. 10 m / 30 feet|it|Len. 10 m / 30 feet"},
                {2, "Length 15 m / 45 feet|de|Länge 15 m / 45 feet|fr|Len. 15 m / 45 feet|it|Len. 15 m / 45 feet"},
                {3, "Length 30 m / 90 feet|de|Länge 30 m / 90 feet|fr|Len. 30 m / 90 feet|it|Len. 30 m / 90 feet"},
            })
            .noUnit().handling(Handling::ReadWrite).postEdit({}),
        ExpectVariable(items.position.variable)
            .label("Position sensor  |de|Position Sensor").help("Position sensor").flags({9, 14})
            .stringType(16).noDefault().noUnit().handling(Handling::Read).postEdit({}),
        ExpectVariable(items.wireLength.variable)
            .label("Wire length  |de|Schnurlänge  |fr|Long. cordelette  |it|Lunghezza filo").help("Wire length")
            .flags({14}).floatType("5.2f", "%G").noDefault().rangeDouble(0.0, 1.0e21).noUnit()
            .handling(Handling::Read).postEdit({}),
        ExpectVariable(items.distance.variable)
            .label("Sensor distance  |de|Sensorabstand  |fr|Distance capteurs  |it|Distanza sensore")
            .help("Sensor distance").flags({14}).floatType("5.2f", "%G").noDefault().rangeDouble(0.0, 9999.0)
            .noUnit().handling(Handling::Read).postEdit({}),
        ExpectVariable(items.pathLength.variable)
            .label("Path length  |de|Spurlänge  |fr|Long. traverse  |it|Lunghezza fascio")
            .help("trans_sensor_path_length_help").flags({14}).floatType("5.2f", "%G").noDefault()
            .rangeDouble(0.0, 9999.0).noUnit().handling(Handling::Read).postEdit({}),
        ExpectVariable(items.calibrationFactor.variable)
            .label("Calibration factor  |de|K-Faktor  |fr|Facteur calibration  |it|Fattore calibraz")
            .help("Calibration factor").flags({9, 14}).floatType("5.4f", "%G").noDefault()
            .rangeDouble(0.0, 1.0e21).noUnit().handling(Handling::Read).postEdit({}),
        ExpectVariable(items.zeroPoint.variable)
            .label("Zero point  |de|Nullpunkt  |fr|Zero  |it|Punto di zero").help("Zero point").flags({14})
            .floatType("5.4f", "%G").defaultDouble(0.0).noRange().unit("ns").handling(Handling::Untouched)
            .postEdit({items.zeroPointSync}).postRead({}),
        // A minimum and no maximum.
        ExpectVariable(items.correctionFactor.variable)
            .label("Correction factor  |de|Korrekturfaktor  |fr|Facteur correction  |it|Fattore correz.")
            .help("Correction factor").flags({14}).floatType("5.4f", "%G").defaultDouble(1.0)
            .range(doubleVariant(0.0), ExpectedVariant{}).noUnit().handling(Handling::ReadWrite).postEdit({}),
        ExpectVariable(items.devSensor.variable)
            .label("Deviation sensor distance  |de|Differenz Sensorabstand  |fr|Déviation distance capteur  "
                   "|it|Deviazione distanza sensore")
            .help("Deviation sensor distance").flags({14}).floatType("5.4f", "%G").noDefault().noRange().noUnit()
            .handling(Handling::Untouched).postEdit({}),
        ExpectVariable(items.devPathLength.variable)
            .label("Deviation path length  |de|Differenz Spurlänge  |fr|Déviation long. traverse  "
                   "|it|Deviazione lunghezza fascio")
            .help("Deviation path length").flags({14}).floatType("5.4f", "%G").noDefault().noRange().noUnit()
            .handling(Handling::Untouched).postEdit({}),
        // The one item whose own format is the edit format.
        ExpectVariable(items.reynoldsNumber.variable)
            .label("Reynolds no. LOG  |de|Reynoldszahl LOG  |fr|Reynolds no. LOG  |it|No. Reynolds LOG")
            .help("Reynolds no. LOG").flags({14}).floatType("%G", "5.4f").noDefault().rangeDouble(0.0, 1.0e21)
            .noUnit().handling(Handling::Read).postEdit({}),
    };
}

// Indices 114 and 120 are skipped; the position, distance, path length and
// calibration factor have no write command.
inline std::vector<ExpectCommand> sensorInstallationCommands(const InstallationItems& items) {
    // `settingCommands` emits a read for each setting, then a write where `write` is not 0. The
    // seven settings built with `TB_SETTING` give a read and a write each, and the four read-only
    // ones give a read only. That makes 18 rows: for example, 110 is read then written, while 111
    // is only read.
    return settingCommands(items.block, {{items.cableLength, 110},
                                         {items.position, 111},
                                         {items.wireLength, 112},
                                         {items.distance, 113},
                                         {items.pathLength, 115},
                                         {items.calibrationFactor, 116},
                                         {items.zeroPoint, 117},
                                         {items.correctionFactor, 118},
                                         {items.devSensor, 119},
                                         {items.devPathLength, 121},
                                         {items.reynoldsNumber, 122}});
}

// --- Service values -----------------------------------------------------------

// `timeFlightMaxHelp`: the one help the channels word differently.
inline std::vector<ExpectVariable> serviceValueRows(const InstallationItems& items, const char* timeFlightMaxHelp) {
    // The attributes shared by the five transit-time rows: a "5.2f"/"%G" float, no default, no
    // range, read-only handling and no post-edit actions. Only the ID, label, help and unit vary.
    const auto transitTime = [](int32_t id, const char* label, const char* help, const char* unit) {
        return ExpectVariable(id).label(label).help(help).flags({14}).floatType("5.2f", "%G").noDefault().noRange()
            .unit(unit).handling(Handling::Read).postEdit({});
    };
    // The attributes shared by the six amplifier rows: a "5.4f"/"%G" float, default 0.0, no range,
    // and handling left as it was. The lambda sets no unit, so each caller must chain either
    // `.unit(...)` or `.noUnit()`.
    const auto amplifier = [](int32_t id, const char* label, const char* help) {
        return ExpectVariable(id).label(label).help(help).flags({14}).floatType("5.4f", "%G").defaultDouble(0.0)
            .noRange().handling(Handling::Untouched).postEdit({});
    };
    // The rows are listed in the same order as `serviceValueVariables`. `timeFlightMaxHelp` is the
    // only text taken from the caller.
    return {
        transitTime(items.deltaT.variable, "Delta T", "Delta T", "ns"),
        transitTime(items.actTransitTime.variable,
                    "Actual transit time  |de|Gemessene Laufzeit  |fr|Temps trans. inst  |it|Tempo transito attuale",
                    "Actual transit time", "µs"),
        transitTime(items.nomTransitTime.variable,
                    "Nom. transit time  |de|Soll-Laufzeit  |fr|Temps trans. nom.  |it|Tempo transito nom.",
                    "Nom. transit time", "µs"),
        transitTime(items.timeFlightMin.variable, "Time flight min.  |de|Min. Laufzeit", "Time flight min.", "µs"),
        transitTime(items.timeFlightMax.variable, "Time flight max.  |de|Max. Laufzeit", timeFlightMaxHelp, "µs"),
        amplifier(items.burstFrequency.variable, "Burst frequency  |de|Anregungsfrequenz", "Burst frequency")
            .unit("Hz"),
        amplifier(items.rcvFrequency.variable, "Rcv. frequency  |de|Empfangsfrequenz", "Rcv. frequency").unit("Hz"),
        amplifier(items.resonFrequency.variable, "Reson. frequency  |de|Resonanzfrequenz", "Reson. frequency")
            .unit("Hz"),
        amplifier(items.burstVoltage.variable, "Burst voltage  |de|Sendespannung", "Burst voltage").unit("V"),
        // Not even the empty unit is put.
        amplifier(items.gainAmp.variable, "Gain amplifier  |de|Verstärker Elektr.", "Gain amplifier").noUnit(),
        amplifier(items.statusAmp.variable, "Status amplifier  |de|Status Verstärker", "Status amplifier").noUnit(),
    };
}

// Only the amplifier values have a write command.
inline std::vector<ExpectCommand> serviceValueCommands(const InstallationItems& items) {
    // The five transit values at 123 to 127 give a read each. The six amplifier values at 128 to
    // 133 give a read and a write each. That makes 5 + 12 = 17 rows.
    return settingCommands(items.block, {{items.deltaT, 123},
                                         {items.actTransitTime, 124},
                                         {items.nomTransitTime, 125},
                                         {items.timeFlightMin, 126},
                                         {items.timeFlightMax, 127},
                                         {items.burstFrequency, 128},
                                         {items.rcvFrequency, 129},
                                         {items.resonFrequency, 130},
                                         {items.burstVoltage, 131},
                                         {items.gainAmp, 132},
                                         {items.statusAmp, 133}});
}

// --- Measured pipe and liquid values and their store flags ---------------------

// A measured value is read-only and edited in the standard format; the three
// store flags are alike.
inline std::vector<ExpectVariable> measuredValueRows(const InstallationItems& items) {
    // The shared attributes of the three measured values: flags 9 and 14, a "5.4f"/"%G" float, no
    // default, a range of 0 to 9999, read-only handling, and no post-edit or post-read actions.
    const auto measured = [](int32_t id, const char* label, const char* help) {
        return ExpectVariable(id).label(label).help(help).flags({9, 14}).floatType("5.4f", "%G").noDefault()
            .rangeDouble(0.0, 9999.0).noUnit().handling(Handling::Read).postEdit({}).postRead({});
    };
    // All three store flags share the same label and help. Each is a 1-byte No/Yes enumeration
    // with default 0 and read-and-write handling.
    const auto storeFlag = [](int32_t id) {
        return ExpectVariable(id).label("Store ?  |de|Speichern ?  |fr|Store ?  |it|Store ?").help("Store ?")
            .flags({14}).enumType(1, 0).defaultInt(0)
            .enumerators({{0, "No  |de|Nein  |fr|Non  |it|No  |es|No"}, {1, "Yes  |de|Ja  |fr|Oui  |it|Sì  |es|Sí"}})
            .noUnit().handling(Handling::ReadWrite).postEdit({}).postRead({});
    };
    // The three measured values come first and the three store flags after, unlike the interleaved
    // order used for the variables and commands.
    return {
        measured(items.dispSoundVeloPipe.variable,
                 "Sound velocity longi.  |de|Schallgeschwindigkeit longi.  |fr|Sound velocity longi.  "
                 "|it|Velocita suono longi.",
                 "Sound velocity longi."),
        measured(items.dispWallThickness.variable,
                 "Wall thickness  |de|Wandstärke  |fr|Épaisseur paroi  |it|Spessore tubo", "Wall thickness"),
        measured(items.dispSoundVeloLiquid.variable,
                 "Sound velocity liquid  |de|Schallgeschwindigkeit Flüssigkeit  |fr|Sound velocity liquide  "
                 "|it|Velocita suono liquido",
                 "Sound velocity liquid"),
        storeFlag(items.storeSoundVeloPipe.variable),
        storeFlag(items.storeWallThickness.variable),
        storeFlag(items.storeSoundVeloLiquid.variable),
    };
}

// Pipe, wall thickness and liquid, each measured value followed by its store
// flag, at six indices from `first`; a measured value is only read.
inline std::vector<ExpectCommand> measuredValueCommands(const InstallationItems& items, DDLong first) {
    // For example, with `first` 134: the pipe value is read at 134 and its flag is read and
    // written at 135. The same pattern continues up to the liquid flag at 139, giving 3 + 3 × 2 =
    // 9 rows.
    return settingCommands(items.block, {{items.dispSoundVeloPipe, first},
                                         {items.storeSoundVeloPipe, first + 1},
                                         {items.dispWallThickness, first + 2},
                                         {items.storeWallThickness, first + 3},
                                         {items.dispSoundVeloLiquid, first + 4},
                                         {items.storeSoundVeloLiquid, first + 5}});
}

// --- Across the groups ------------------------------------------------------

struct HandlingCase {
    // The variable whose handling is checked.
    int32_t id;
    // The handling that variable must end with.
    Handling handling;
};

// The handling each sensor-installation and service value leaves: the items
// that set none keep what they had, the others replace it whole.
inline std::vector<HandlingCase> handlingCases(const InstallationItems& items) {
    // The list covers each of the 11 sensor-installation and 11 service variables once: 9 keep the
    // host's handling, 11 end read only, and 2 end read and write. These values agree with the
    // `handling(...)` calls in `sensorInstallationRows` and `serviceValueRows`, so a change to one
    // must be made in both places. The measured values are not in this list.
    return {
        {items.zeroPoint.variable, Handling::Untouched},
        {items.devSensor.variable, Handling::Untouched},
        {items.devPathLength.variable, Handling::Untouched},
        {items.burstFrequency.variable, Handling::Untouched},
        {items.rcvFrequency.variable, Handling::Untouched},
        {items.resonFrequency.variable, Handling::Untouched},
        {items.burstVoltage.variable, Handling::Untouched},
        {items.gainAmp.variable, Handling::Untouched},
        {items.statusAmp.variable, Handling::Untouched},
        // Read only, although a write command exists.
        {items.wireLength.variable, Handling::Read},
        {items.reynoldsNumber.variable, Handling::Read},
        {items.position.variable, Handling::Read},
        {items.distance.variable, Handling::Read},
        {items.pathLength.variable, Handling::Read},
        {items.calibrationFactor.variable, Handling::Read},
        {items.deltaT.variable, Handling::Read},
        {items.actTransitTime.variable, Handling::Read},
        {items.nomTransitTime.variable, Handling::Read},
        {items.timeFlightMin.variable, Handling::Read},
        {items.timeFlightMax.variable, Handling::Read},
        {items.cableLength.variable, Handling::ReadWrite},
        {items.correctionFactor.variable, Handling::ReadWrite},
    };
}

}  // namespace installation_expectations
