// The analog-input blocks, side by side: each block's items and every value
// in which it differs from the others.
#include "items/analog_input/Block.h"

namespace {

// Block 1: the volume flow of channel 1.
const CAnalogInputBlock kBlock1 = {
    1,
#define AI_N 1
#define AI_HAS_STRATEGY 1
#define AI_FILLERS 1
#include "items/analog_input/block_items.inc"
    ,
    0x0111,  // transducer block 1, volume flow
    "Volume flow CH1  |de|Volumenfluss K1  |fr|Débit volumétrique CH1  |it|Portata volumetrica CH1",
    "Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica",

    // Header, modes, alarm summaries, batch, filter time and channel.
    {
        CNumberVariant::ofDouble(0.0),    // filter time default
        CNumberVariant::ofDouble(300.0),  // filter time maximum
        nullptr,                            // channel enumerator: the channelLabel
        false,                              // alarm sums: the usual steps alone
    },

    // Collections and menus.
    {
        DD_ACCESS_0,  // diagnosisPageAccess
        false,        // outputGroupShowsAlarmSum
    },

    // Limits and hysteresis, OUT value and scales, unit relation, decimal point, fail safe.
    {
        CNumberVariant::ofInt(10),  // PV scale's upper value
        CNumberVariant::ofInt(36),  // OUT scale's upper value
        false,                                        // hysteresis without range
    },

    // Alarm records, simulation, OUT-unit text, reply fillers, commands.
    {
        DD_TYPE_DATE_AND_TIME, 0,              // alarm time stamps: date and time, no size
        AnalogInputOutScaleRead::RangeValues,  // unit and decimal point go to the fillers
        ID_dummy_float_value,                  // the second out-scale read's range filler, its own
    },
};

}  // namespace

const CAnalogInputBlock* const kAnalogInputBlocks[] = {&kBlock1};
const int32_t kAnalogInputBlockCount = static_cast<int32_t>(sizeof(kAnalogInputBlocks) / sizeof(kAnalogInputBlocks[0]));
