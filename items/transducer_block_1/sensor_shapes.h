// What the measuring-arrangement variables of both channels share: measuring
// mode, sensor model, sensor arrangement, pipe standard and nominal diameter.
// The variable a condition tests and the method an action names belong to
// each channel, so the callers pass them in; every test asks the host anew.
#pragma once

#include <cstdint>

#include "catalogue/ItemIds.h"
#include "items/common/Attributes.h"
#include "items/transducer_block_1/sensor_tables.h"

// --- Measuring mode -------------------------------------------------------

// I/O firmware revisions: 20001 knows no sensor model 15, neither knows the inline mode.
constexpr int32_t kIoRevision20001 = 20001;
constexpr int32_t kIoRevision20100 = 20100;

// Label to type; the default and the modes offered are the channel's.
inline CVariableAttributes& sensorMeasurementHead(CVariableAttributes& v) {
    return v.label("Measurement  |de|Messung  |fr|Measurement  |it|Misura")
        .help("Measuring mode")
        .classFlags({14})
        .enumType(1, 0);
}

// The firmware is asked once more only when it is not 20001.
inline bool firmwareKnowsInlineMode(CVariableAttributes& v) {
    return v.value(ID_phys_sw_rev_io_integer) != kIoRevision20001 &&
           v.value(ID_phys_sw_rev_io_integer) != kIoRevision20100;
}

// --- Sensor model ---------------------------------------------------------

// The access level that unlocks the demonstration model.
constexpr int32_t kAccessService = 2;

// Default models: one for clamp-on sensors, one for every other mode.
constexpr int32_t kClampOnDefaultType = 2;
constexpr int32_t kOtherDefaultType = 14;

// Label to type of the three sensor-type variables of a channel; they differ in class and highest enumerator index.
inline CVariableAttributes& sensorTypeHead(CVariableAttributes& v, int32_t classFlag, DDLong maxEnumIndex) {
    return v.label("Sensor type  |de|Sensor Typ  |fr|Type de capteur  |it|Tipo sensore")
        .help("Sensor type")
        .classFlags({classFlag})
        .enumType(1, maxEnumIndex);
}

inline int32_t sensorTypeDefault(CVariableAttributes& v, ItemId measurement) {
    return v.value(measurement) == kModeClampOn ? kClampOnDefaultType : kOtherDefaultType;
}

// Label to default of the sensor type and of the copy remembered for clamp-on
// measurement: the default follows the channel's current mode. The models
// offered are the channel's own.
inline CVariableAttributes& sensorTypeHeadFollowingMode(CVariableAttributes& v, int32_t classFlag,
                                                        ItemId measurement) {
    sensorTypeHead(v, classFlag, 0);
    return v.defaultValue(sensorTypeDefault(v, measurement));
}

// Label to default of the copy remembered for every other mode: the insertion
// model 9 by default.
inline CVariableAttributes& sensorTypeHeadForOtherModes(CVariableAttributes& v) {
    return sensorTypeHead(v, 12, 15).defaultValue(9);
}

// --- Sensor arrangement ---------------------------------------------------

// Default arrangements: one traverse for clamp-on, single path otherwise.
constexpr int32_t kClampOnDefaultConfig = 0;
constexpr int32_t kOtherDefaultConfig = 4;

// Label to type of the three configuration variables of a channel; they differ in class and highest enumerator index.
inline CVariableAttributes& sensorConfigHead(CVariableAttributes& v, int32_t classFlag, DDLong maxEnumIndex) {
    return v.label("Sensor configuration  |de|Aufnehmer Konfiguration  |fr|Configuration capteur  "
                   "|it|Configurazione sensore")
        .help("Sensor configuration")
        .classFlags({classFlag})
        .enumType(1, maxEnumIndex);
}

inline int32_t sensorConfigDefault(CVariableAttributes& v, ItemId measurement) {
    return v.value(measurement) == kModeClampOn ? kClampOnDefaultConfig : kOtherDefaultConfig;
}

// The arrangements the channel's current mode allows, then handling and
// actions; both channels name the same method.
inline CDDObject* sensorConfigListAndRest(CVariableAttributes& v, ItemId measurement) {
    auto modeIs = [&v, measurement](int32_t mode) { return v.value(measurement) == mode; };
    auto config = [&v](DDLong value) { v.enumeratorOf(sensorConfigTable, value); };
    if (modeIs(kModeClampOn) || modeIs(kModeSoundVelocityLiquid)) config(0);
    if (modeIs(kModeClampOn)) config(1);
    if (modeIs(kModeClampOn) || modeIs(kModeSoundVelocityLiquid)) config(2);
    if (modeIs(kModeClampOn)) config(3);
    if (modeIs(kModeInsertion)) config(4);
    if (modeIs(kModeInsertion) || modeIs(kModeInline)) config(5);
    return v.readWrite()
        .actions(ActionKind::PostEdit, {ID_meth_changed_sensor_config})
        .actions(ActionKind::PostRead, {ID_meth_changed_sensor_config})
        .done();
}

// The sensor arrangement and the copy remembered for clamp-on measurement,
// whole: the default follows the channel's current mode.
inline CDDObject* sensorConfigFollowingMode(CVariableAttributes& v, int32_t classFlag, ItemId measurement) {
    sensorConfigHead(v, classFlag, 0);
    v.defaultValue(sensorConfigDefault(v, measurement));
    return sensorConfigListAndRest(v, measurement);
}

// The copy remembered for every other mode, whole: single path by default.
inline CDDObject* sensorConfigForOtherModes(CVariableAttributes& v, ItemId measurement) {
    sensorConfigHead(v, 12, 5).defaultValue(kOtherDefaultConfig);
    return sensorConfigListAndRest(v, measurement);
}

// --- Pipe standard and nominal diameter -----------------------------------

// Pipe standards, the values of pipeStandardTable.
constexpr int32_t kDinPn10 = 0;
constexpr int32_t kDinPn16 = 1;
constexpr int32_t kDin28614 = 3;
constexpr int32_t kDin28619 = 5;
constexpr int32_t kAnsiSch40 = 6;
constexpr int32_t kAnsiSch80 = 7;
constexpr int32_t kAwwaClass50 = 8;
constexpr int32_t kAwwaClass55 = 10;

// DN80/3IN, which every standard offers.
constexpr int32_t kDefaultDiameter = 3;

// Every attribute but the post-edit action, which names the channel's own method.
inline CVariableAttributes& pipeStandardAttributes(CVariableAttributes& v) {
    return v.label("Pipe standard  |de|Standardrohr  |fr|Pipe standard  |it|Tubo standard")
        .help("Pipe standard")
        .classFlags({14})
        .enumType(1, 0).defaultValue(kDinPn10)
        .enumerators(pipeStandardTable)
        .readWrite();
}

// The sizes that the channel's current pipe standard defines, then handling.
inline CVariableAttributes& nominalDiameterAttributes(CVariableAttributes& v, ItemId pipeStandard) {
    v.label("Nominal diameter  |de|Nennweite  |fr|Diametre nominal  |it|Diametro nomin.")
        .help("Nominal diameter")
        .classFlags({14})
        .enumType(1, 0).defaultValue(kDefaultDiameter);
    auto is = [&v, pipeStandard](int32_t standard) { return v.value(pipeStandard) == standard; };
    auto within = [&v, pipeStandard](int32_t first, int32_t last) {
        return v.value(pipeStandard) >= first && v.value(pipeStandard) <= last;
    };
    auto size = [&v](DDLong value) { v.enumeratorOf(nominalDiameterTable, value); };

    if (is(kDinPn10) || is(kDinPn16) || is(kAnsiSch40) || is(kAnsiSch80)) size(2);
    for (DDLong value : {3, 4, 5, 6, 7, 8, 9}) size(value);
    if (is(kDinPn10) || is(kDinPn16) || within(kAnsiSch40, kAwwaClass55)) size(10);
    size(11);
    size(12);
    if (within(kDinPn10, kDin28614) || is(kDin28619)) size(13);
    if (is(kDinPn10) || is(kDinPn16)) size(14);
    if (within(kDinPn10, kDin28614) || is(kDin28619) || within(kAwwaClass50, kAwwaClass55)) size(15);
    if (within(kDinPn10, kDin28614) || is(kDin28619)) size(16);
    if (within(kDinPn10, kDin28614) || is(kDin28619)) size(17);
    if (is(kDinPn10) || is(kDinPn16) || is(kDin28614) || is(kDin28619) || within(kAwwaClass50, kAwwaClass55)) {
        size(18);
    }
    if (is(kDinPn10) || is(kDinPn16) || within(kAwwaClass50, kAwwaClass55)) size(19);
    if (is(kDinPn10) || is(kDinPn16)) size(21);
    if (is(kDinPn10) || is(kDinPn16)) size(22);
    if (is(kDinPn10) || is(kDinPn16)) size(23);
    size(24);
    return v.readWrite();
}
