// Measurement-mode change of a channel: restore the sensor settings kept for
// the new mode, switch off what a channel that went off fed, and replace a
// sensor type (or configuration) the new mode does not allow.
//
// Every comparison reads its variable anew; `||` and `&&` stop at the first
// comparison that decides.
#include <cstddef>
#include <initializer_list>

#include "methods/MethodRun.h"

namespace {

// Values read from a channel's measurement variable. kOff triggers switchOffDependents, and
// kClampOn picks the clamp-on copies to restore. The four remaining modes select sensor rules in
// enforceModeSensors.
enum MeasuringMode : int32_t {
    kOff = 0,
    kClampOn = 1,
    kInsertion = 2,
    kSoundVelocityLiquid = 3,
    kSoundVelocityPipe = 4,
    kWallThickness = 5,
};

// Written into a totalizer channel or a display line assignment to switch it off.
constexpr int32_t kTotalizerOff = 0;
constexpr int32_t kDisplayLineOff = 0;
// Only when ID_phys_ident_number equals this are totalizers 12 and 13 checked as well as totalizer
// 11.
constexpr int32_t kIdentNumberManufacturer = 1;

// A fixed list of codes, tested in its order.
struct Codes {
    const int32_t* values;
    std::size_t count;
    const int32_t* begin() const { return values; }
    const int32_t* end() const { return values + count; }
};

// N is deduced from the array, so count always equals its length: codes(kChannel1DisplayCodes) has
// count 9.
template <std::size_t N>
constexpr Codes codes(const int32_t (&values)[N]) {
    return {values, N};
}

// Codes 3, 6, 21 and 35 are in both channels' display lists, and 38 and 67 are in both bar lists,
// so a line holding one of them is switched off when either channel goes off.
constexpr int32_t kChannel1DisplayCodes[] = {1, 3, 4, 6, 19, 21, 22, 33, 35};
constexpr int32_t kChannel1BarAndDirectionCodes[] = {36, 38, 45, 65, 67};
constexpr int32_t kChannel2DisplayCodes[] = {2, 3, 5, 6, 20, 21, 23, 34, 35};
constexpr int32_t kChannel2BarAndDirectionCodes[] = {37, 38, 46, 66, 67};

// Holds every variable id one channel needs, so each helper is written once and given kChannel1 or
// kChannel2. clampOnType and clampOnConfig are the copies restored in clamp-on mode; otherType and
// otherConfig are those for every other mode.
struct ChannelItems {
    int32_t measurement;
    int32_t sensorType;
    int32_t sensorConfig;
    int32_t writeSensorType;
    int32_t writeSensorConfig;
    int32_t clampOnType;
    int32_t clampOnConfig;
    int32_t otherType;
    int32_t otherConfig;
    // The totalizer value fed by the other channel, which stays.
    int32_t otherChannelVolumeFlow;
    // Display codes that show this channel's values, on every line and on the last four only.
    Codes displayCodes;
    Codes barAndDirectionCodes;
};

// Aggregate initialisation is positional, so this order must match the ChannelItems fields: 529
// lands in otherChannelVolumeFlow and the two code lists come last.
constexpr ChannelItems kChannel1 = {
    ID_trans1_sensor_measurement,  ID_trans1_sensor_type,
    ID_trans1_sensor_config,       ID_write_trans1_sensor_type,
    ID_write_trans1_sensor_config, ID_local_sensor_type_1,
    ID_local_sensor_config_1,      ID_local_sensor_type_2,
    ID_local_sensor_config_2,      529,
    codes(kChannel1DisplayCodes),  codes(kChannel1BarAndDirectionCodes),
};

constexpr ChannelItems kChannel2 = {
    ID_trans2_sensor_measurement,  ID_trans2_sensor_type,
    ID_trans2_sensor_config,       ID_write_trans2_sensor_type,
    ID_write_trans2_sensor_config, ID_local2_sensor_type_1,
    ID_local2_sensor_config_1,     ID_local2_sensor_type_2,
    ID_local2_sensor_config_2,     273,
    codes(kChannel2DisplayCodes),  codes(kChannel2BarAndDirectionCodes),
};

// A totalizer's channel variable paired with the write command that sends it.
struct Totalizer {
    int32_t channel;
    int32_t writeChannel;
};

struct DisplayLine {
    int32_t assignment;
    int32_t writeAssignment;
    bool showsBarsAndDirections;
};

// The first two lines test displayCodes only; the last four also test barAndDirectionCodes.
constexpr DisplayLine kDisplayLines[6] = {
    {ID_phys_hmi_assign_line_1, ID_write_phys_hmi_assign_line_1, false},
    {ID_phys_hmi_mult_assign_line, ID_write_phys_hmi_mult_assign_line, false},
    {ID_phys_hmi_assign_line_add, ID_write_phys_hmi_assign_line_add, true},
    {ID_phys_hmi_mult_assign_line_add, ID_write_phys_hmi_mult_assign_line_add, true},
    {ID_phys_hmi_assign_line_info, ID_write_phys_hmi_assign_line_info, true},
    {ID_phys_hmi_mult_assign_line_info, ID_write_phys_hmi_mult_assign_line_info, true},
};

// `variable` is one of `values`: one read per comparison, stopping at the first match.
template <typename List>
bool isOneOf(MethodRun& run, int32_t variable, const List& values) {
    // getInt is called again for each value, so a list of k values costs up to k reads; an empty
    // list gives false.
    for (int32_t value : values) {
        if (run.getInt(variable) == value) return true;
    }
    return false;
}

// A braced list such as {9, 14} cannot deduce the template's List, so this overload fixes it as
// std::initializer_list<int32_t>.
bool isOneOf(MethodRun& run, int32_t variable, std::initializer_list<int32_t> values) {
    return isOneOf<std::initializer_list<int32_t>>(run, variable, values);
}

void setAndWrite(MethodRun& run, int32_t variable, int32_t value, int32_t writeCommand) {
    // The value is stored before the write command, so the write carries the new value.
    run.putInt(variable, value);
    run.sendWrite(writeCommand);
}

// Sensor configuration and type from the memory of one mode.
void restoreFromMemory(MethodRun& run, const ChannelItems& channel, int32_t memoryConfig, int32_t memoryType) {
    // Configuration is restored before type, and writeSensorSettings sends them in that same
    // order.
    const int32_t config = run.getInt(memoryConfig);
    run.putInt(channel.sensorConfig, config);
    const int32_t type = run.getInt(memoryType);
    run.putInt(channel.sensorType, type);
}

void writeSensorSettings(MethodRun& run, const ChannelItems& channel) {
    run.sendWrite(channel.writeSensorConfig);
    run.sendWrite(channel.writeSensorType);
}

// A channel that went off: totalizers and display lines that showed it go off too.
void switchOffDependents(MethodRun& run, const ChannelItems& channel) {
    // Example for channel 1 going off: a totalizer already on 0 or on 529 is left alone, while one
    // on 5 is set to 0 and written.
    auto switchOffTotalizer = [&](const Totalizer& totalizer) {
        if (!isOneOf(run, totalizer.channel, {kTotalizerOff, channel.otherChannelVolumeFlow})) {
            setAndWrite(run, totalizer.channel, kTotalizerOff, totalizer.writeChannel);
        }
    };
    switchOffTotalizer({ID_func11_TOT_channel, ID_write_func11_TOT_channel});
    if (run.getInt(ID_phys_ident_number) == kIdentNumberManufacturer) {
        switchOffTotalizer({ID_func12_TOT_channel, ID_write_func12_TOT_channel});
        switchOffTotalizer({ID_func13_TOT_channel, ID_write_func13_TOT_channel});
    }
    for (const DisplayLine& line : kDisplayLines) {
        // Example for channel 1: assignment 36 on the first line stays, since that line tests only
        // displayCodes, but 36 on the info line is switched off.
        const bool shown = isOneOf(run, line.assignment, channel.displayCodes) ||
                           (line.showsBarsAndDirections && isOneOf(run, line.assignment, channel.barAndDirectionCodes));
        if (shown) setAndWrite(run, line.assignment, kDisplayLineOff, line.writeAssignment);
    }
}

// Steps 3 to 5: sensor types (and configuration) the new mode allows.
void enforceModeSensors(MethodRun& run, const ChannelItems& channel) {
    // Insertion: a type other than 9 or 14 becomes 9 and is written; 9 or 14 stays as it is.
    if (run.getInt(channel.measurement) == kInsertion && !isOneOf(run, channel.sensorType, {9, 14})) {
        setAndWrite(run, channel.sensorType, 9, channel.writeSensorType);
    }
    // Sound velocity liquid also forces the configuration to 0, writing it only when it was not 0
    // already.
    if (run.getInt(channel.measurement) == kSoundVelocityLiquid) {
        if (!isOneOf(run, channel.sensorType, {10, 11, 14})) {
            setAndWrite(run, channel.sensorType, 10, channel.writeSensorType);
        }
        if (run.getInt(channel.sensorConfig) != 0) setAndWrite(run, channel.sensorConfig, 0, channel.writeSensorConfig);
    }
    // Example: wall thickness with type 9 becomes 12 and is written; with type 14 it stays.
    if (isOneOf(run, channel.measurement, {kSoundVelocityPipe, kWallThickness}) &&
        !isOneOf(run, channel.sensorType, {12, 14})) {
        setAndWrite(run, channel.sensorType, 12, channel.writeSensorType);
    }
}

void changeMeasurement(MethodRun& run, const ChannelItems& channel) {
    // enforceModeSensors still runs for off and clamp-on, but none of its conditions match 0 or 1,
    // so in those modes it changes nothing.
    if (run.getInt(channel.measurement) == kOff) switchOffDependents(run, channel);
    enforceModeSensors(run, channel);
    // end is called once per change, after dependents and sensor rules have been handled.
    run.end();
}

}  // namespace

// ---------------------------------------------------------------------------
// meth_changed_trans1_sensor_measurement

CDDObject* attr_meth_changed_trans1_sensor_measurement(CAttributeCalculation& calc, int32_t context,
                                                       CDDObject* object) {
    return describeMethod(calc, context, object, SetterOrder::LabelAccessClass, DD_ACCESS_1, 14, "");
}

int32_t body_meth_changed_trans1_sensor_measurement(CAttributeCalculation& calc, int32_t context, CDDObject* method,
                                                    int32_t runArgument, bool noAbort, IHostContext* host) {
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        const ChannelItems& channel = kChannel1;
        // Any value other than clamp-on, off included, restores from the other-mode copies.
        if (run.getInt(channel.measurement) == kClampOn) {
            restoreFromMemory(run, channel, channel.clampOnConfig, channel.clampOnType);
        } else {
            restoreFromMemory(run, channel, channel.otherConfig, channel.otherType);
        }
        // Sends configuration and then type even when the restored values equal the ones already
        // held.
        writeSensorSettings(run, channel);
        changeMeasurement(run, channel);
    });
}

// ---------------------------------------------------------------------------
// meth_changed_trans2_sensor_measurement: off restores nothing but still writes.

CDDObject* attr_meth_changed_trans2_sensor_measurement(CAttributeCalculation& calc, int32_t context,
                                                       CDDObject* object) {
    return describeMethod(calc, context, object, SetterOrder::LabelClassAccess, DD_ACCESS_0, 14, "");
}

int32_t body_meth_changed_trans2_sensor_measurement(CAttributeCalculation& calc, int32_t context, CDDObject* method,
                                                    int32_t runArgument, bool noAbort, IHostContext* host) {
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        const ChannelItems& channel = kChannel2;
        if (run.getInt(channel.measurement) == kClampOn) {
            restoreFromMemory(run, channel, channel.clampOnConfig, channel.clampOnType);
        } else if (run.getInt(channel.measurement) != kOff) {
            restoreFromMemory(run, channel, channel.otherConfig, channel.otherType);
        }
        writeSensorSettings(run, channel);
        changeMeasurement(run, channel);
    });
}
