// Sensor type and configuration memory: the channel's current value goes
// into the copy kept for its current measuring mode (clamp-on, or every
// other mode).
#include "methods/MethodRun.h"

namespace {

// The same measurement values that measurement_mode.cpp uses for off and clamp-on.
constexpr int32_t kOff = 0;
constexpr int32_t kClampOn = 1;

// One setting of one channel with its two kept copies, chosen by the measurement mode. The same
// layout serves both sensor type and sensor configuration.
struct KeptSetting {
    int32_t measurement;
    int32_t setting;
    int32_t keptForClampOn;
    int32_t keptForOtherModes;
};

// The local copies named here are the same ids that kChannel1 in measurement_mode.cpp restores
// from when the mode changes.
constexpr KeptSetting kChannel1Type = {ID_trans1_sensor_measurement, ID_trans1_sensor_type, ID_local_sensor_type_1,
                                       ID_local_sensor_type_2};
// Channel 2 uses the local2 copies, which kChannel2 in measurement_mode.cpp restores from.
constexpr KeptSetting kChannel2Type = {ID_trans2_sensor_measurement, ID_trans2_sensor_type, ID_local2_sensor_type_1,
                                       ID_local2_sensor_type_2};
constexpr KeptSetting kChannel1Config = {ID_trans1_sensor_measurement, ID_trans1_sensor_config,
                                         ID_local_sensor_config_1, ID_local_sensor_config_2};
constexpr KeptSetting kChannel2Config = {ID_trans2_sensor_measurement, ID_trans2_sensor_config,
                                         ID_local2_sensor_config_1, ID_local2_sensor_config_2};

// Reads before it writes, so the copy receives the value current at the time of the call.
void keep(MethodRun& run, int32_t setting, int32_t copy) {
    const int32_t value = run.getInt(setting);
    run.putInt(copy, value);
}

// Channel 1's rule: a channel that is off keeps into the other modes' copy.
void keepChannel1(MethodRun& run, const KeptSetting& kept) {
    // Example: a measurement of 3 or 0 stores into keptForOtherModes; only 1 stores into
    // keptForClampOn.
    if (run.getInt(kept.measurement) == kClampOn) {
        keep(run, kept.setting, kept.keptForClampOn);
    } else {
        keep(run, kept.setting, kept.keptForOtherModes);
    }
}

// Channel 2's rule: a channel that is off keeps nothing.
void keepChannel2(MethodRun& run, const KeptSetting& kept) {
    // Example: a measurement of 0 reads the mode twice and stores nothing, while 2 stores into
    // keptForOtherModes.
    if (run.getInt(kept.measurement) == kClampOn) {
        keep(run, kept.setting, kept.keptForClampOn);
    } else if (run.getInt(kept.measurement) != kOff) {
        keep(run, kept.setting, kept.keptForOtherModes);
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// meth_changed_sensor_type (channel 1)

CDDObject* attr_meth_changed_sensor_type(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return describeMethod(calc, context, object, SetterOrder::LabelAccessClass, DD_ACCESS_1, 14, "");
}

int32_t body_meth_changed_sensor_type(CAttributeCalculation& calc, int32_t context, CDDObject* method,
                                      int32_t runArgument, bool noAbort, IHostContext* host) {
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        // Channel 1's type is kept into the clamp-on copy or the other-mode copy before the run
        // ends.
        keepChannel1(run, kChannel1Type);
        run.end();
    });
}

// ---------------------------------------------------------------------------
// meth_changed_sensor_type_t2 (channel 2)

CDDObject* attr_meth_changed_sensor_type_t2(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return describeMethod(calc, context, object, SetterOrder::LabelClassAccess, DD_ACCESS_0, 14, "");
}

int32_t body_meth_changed_sensor_type_t2(CAttributeCalculation& calc, int32_t context, CDDObject* method,
                                         int32_t runArgument, bool noAbort, IHostContext* host) {
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        // Channel 2's type is kept in the same way, except that nothing is kept while channel 2 is
        // off.
        keepChannel2(run, kChannel2Type);
        run.end();
    });
}

// ---------------------------------------------------------------------------
// meth_changed_sensor_config: runs for the configuration of either channel,
// so it keeps both channels' configuration (channel 1's by channel 1's rule).

CDDObject* attr_meth_changed_sensor_config(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return describeMethod(calc, context, object, SetterOrder::LabelClassAccess, DD_ACCESS_0, 14, "");
}

int32_t body_meth_changed_sensor_config(CAttributeCalculation& calc, int32_t context, CDDObject* method,
                                        int32_t runArgument, bool noAbort, IHostContext* host) {
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        // Channel 2 is kept before channel 1; both run whichever channel's configuration changed,
        // each under its own rule for off.
        keepChannel2(run, kChannel2Config);
        keepChannel1(run, kChannel1Config);
        run.end();
    });
}
