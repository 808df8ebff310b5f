// The analog-input blocks, side by side: each block's items and every value
// in which it differs from the others. Each record reads, in order:
//   the block number; its items (the block number, whether it has the
//   strategy items, whether it has the online batch and fail-safe tabs, and
//   its reply fillers: 0 none, 1 named without the number, 2 named with it);
//   the channel code (high byte the transducer block, low byte the index of
//   its value); outLabel; channelLabel;
//   header:  filter time default and maximum, the channel's own enumerator
//            text (null: channelLabel), alarm sums opening with flag 14;
//   views:   the diagnosis page's access, the output group's alarm summary;
//   output:  PV and OUT upper range defaults, hysteresis bounded below by 0;
//   records: alarm time-stamp type and size, what the out-scale read keeps,
//            the filler of the second out-scale read;
//   what the online profile tree's main tab lists.
#include "items/analog_input/Block.h"
#include "items/common/SlotRows.h"

namespace {

// Block 1: Volume flow of channel 1.
const CAnalogInputBlock kBlock1 = {
    1,
#define AI_N 1
#define AI_HAS_ONLINE_BATCH_FSAFE 1
#define AI_HAS_STRATEGY 1
#define AI_FILLERS 1
#include "items/analog_input/block_items.inc"
    ,
    0x0111,  // transducer block 1, volume flow
    "Volume flow CH1  |de|Volumenfluss K1  |fr|Débit volumétrique CH1  |it|Portata volumetrica CH1",
    "Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica",
    {CNumberVariant::ofDouble(0.0), CNumberVariant::ofDouble(300.0), nullptr, false},
    {DD_ACCESS_0, false},
    {CNumberVariant::ofInt(10), CNumberVariant::ofInt(36), false},
    {DD_TYPE_DATE_AND_TIME, 0, AnalogInputOutScaleRead::RangeValues, ID_dummy_float_value},
    AnalogInputOnlineMainTab::OwnTabs,
};

// Block 2: Sound velocity of channel 1.
const CAnalogInputBlock kBlock2 = {
    2,
#define AI_N 2
#define AI_HAS_ONLINE_BATCH_FSAFE 1
#define AI_HAS_STRATEGY 0
#define AI_FILLERS 2
#include "items/analog_input/block_items.inc"
    ,
    0x0125,  // transducer block 1, sound velocity
    "Sound velocity CH1  |de|Schallgeschwindigkeit K1  |fr|Sound velocity CH1  |it|Velocita suono CH1",
    "Sound velocity  |de|Schallgeschwindigkeit  |fr|Sound velocity  |it|Velocita suono",
    {CNumberVariant::ofDouble(0.0), CNumberVariant::ofDouble(300.0), nullptr, true},
    {DD_ACCESS_0, false},
    {CNumberVariant::ofInt(10), CNumberVariant::ofInt(10), false},
    {DD_TYPE_TIME_VALUE, 1, AnalogInputOutScaleRead::RangeValues, ID_dummy_float_value2},
    AnalogInputOnlineMainTab::OwnTabs,
};

// Block 3: Flow velocity of channel 1.
const CAnalogInputBlock kBlock3 = {
    3,
#define AI_N 3
#define AI_HAS_ONLINE_BATCH_FSAFE 1
#define AI_HAS_STRATEGY 1
#define AI_FILLERS 2
#include "items/analog_input/block_items.inc"
    ,
    0x0135,  // transducer block 1, flow velocity
    "Flow velocity CH1  |de|Durchflussgeschwindigkeit K1  |fr|Vitesse ecoul. CH1  |it|Velocita flus. CH1",
    "Flow velocity  |de|Durchflussgeschwindigkeit  |fr|Vitesse ecoul.  |it|Velocita flus.",
    {CNumberVariant::ofDouble(0.0), CNumberVariant::ofDouble(300.0), nullptr, true},
    {DD_ACCESS_0, true},
    {CNumberVariant::ofInt(10), CNumberVariant::ofInt(10), false},
    {DD_TYPE_DATE_AND_TIME, 0, AnalogInputOutScaleRead::RangeValues, ID_dummy_float_value3},
    AnalogInputOnlineMainTab::OwnTabs,
};

// Block 4: Volume flow of channel 2.
const CAnalogInputBlock kBlock4 = {
    4,
#define AI_N 4
#define AI_HAS_ONLINE_BATCH_FSAFE 1
#define AI_HAS_STRATEGY 1
#define AI_FILLERS 0
#include "items/analog_input/block_items.inc"
    ,
    0x0211,  // transducer block 2, volume flow
    "Volume flow CH2  |de|Volumenfluss K2  |fr|Débit volumétrique CH2  |it|Portata volumetrica CH2",
    "Volume flow CH2  |de|Volumenfluss K2  |fr|Débit volumétrique CH2  |it|Portata volumetrica CH2",
    {CNumberVariant::ofInt(1), CNumberVariant::ofInt(300), "Volume flow CH2  |de|Volumenfluss K2  |fr|Débit volumétrique CH2", true},
    {DD_ACCESS_0, true},
    {CNumberVariant::ofInt(10), CNumberVariant::ofInt(36), false},
    {DD_TYPE_DATE_AND_TIME, 0, AnalogInputOutScaleRead::WholeRecord, ID_dummy_float_value2},
    AnalogInputOnlineMainTab::OwnTabs,
};

// Block 5: Sound velocity of channel 2.
const CAnalogInputBlock kBlock5 = {
    5,
#define AI_N 5
#define AI_HAS_ONLINE_BATCH_FSAFE 1
#define AI_HAS_STRATEGY 1
#define AI_FILLERS 2
#include "items/analog_input/block_items.inc"
    ,
    0x0225,  // transducer block 2, sound velocity
    "Sound velocity CH2  |de|Schallgeschwindigkeit K2  |fr|Sound velocity CH2  |it|Velocita suono CH2",
    "Sound velocity CH2  |de|Schallgeschwindigkeit K2  |fr|Sound velocity CH2  |it|Velocita suono CH2",
    {CNumberVariant::ofInt(1), CNumberVariant::ofInt(300), nullptr, false},
    {DD_ACCESS_0, true},
    {CNumberVariant::ofInt(10), CNumberVariant::ofInt(10), false},
    {DD_TYPE_DATE_AND_TIME, 0, AnalogInputOutScaleRead::RangeValues, ID_dummy_float_value5},
    AnalogInputOnlineMainTab::OwnTabs,
};

// Block 6: Flow velocity of channel 2.
const CAnalogInputBlock kBlock6 = {
    6,
#define AI_N 6
#define AI_HAS_ONLINE_BATCH_FSAFE 1
#define AI_HAS_STRATEGY 1
#define AI_FILLERS 2
#include "items/analog_input/block_items.inc"
    ,
    0x0235,  // transducer block 2, flow velocity
    "Flow velocity CH2  |de|Durchflussgeschwindigkeit K2  |fr|Vitesse ecoul. CH2  |it|Velocita flus. CH2",
    "Flow velocity CH2  |de|Durchflussgeschwindigkeit K2  |fr|Vitesse ecoul. CH2  |it|Velocita flus. CH2",
    {CNumberVariant::ofInt(1), CNumberVariant::ofInt(300), nullptr, false},
    {DD_ACCESS_0, true},
    {CNumberVariant::ofInt(10), CNumberVariant::ofInt(10), true},
    {DD_TYPE_DATE_AND_TIME, 0, AnalogInputOutScaleRead::RangeValues, ID_dummy_float_value6},
    AnalogInputOnlineMainTab::OwnTabs,
};

// Block 7: Volume flow averaged over both channels.
const CAnalogInputBlock kBlock7 = {
    7,
#define AI_N 7
#define AI_HAS_ONLINE_BATCH_FSAFE 0
#define AI_HAS_STRATEGY 1
#define AI_FILLERS 0
#include "items/analog_input/block_items.inc"
    ,
    0x0237,  // transducer block 2, average volume flow
    "Volume flow AVG  |de|Volumenfluss AVG  |fr|Débit volumétrique AVG  |it|Portata volumetrica AVG",
    "Volume flow AVG  |de|Volumenfluss AVG  |fr|Débit volumétrique AVG  |it|Portata volumetrica AVG",
    {CNumberVariant::ofInt(1), CNumberVariant::ofInt(300), nullptr, true},
    {DD_ACCESS_1, true},
    {CNumberVariant::ofDouble(1.0), CNumberVariant::ofDouble(1.0), true},
    {DD_TYPE_DATE_AND_TIME, 0, AnalogInputOutScaleRead::WholeRecord, ID_dummy_float_value2},
    AnalogInputOnlineMainTab::WithoutChannel,
};

// Block 8: Sound velocity averaged over both channels.
const CAnalogInputBlock kBlock8 = {
    8,
#define AI_N 8
#define AI_HAS_ONLINE_BATCH_FSAFE 0
#define AI_HAS_STRATEGY 0
#define AI_FILLERS 0
#include "items/analog_input/block_items.inc"
    ,
    0x023A,  // transducer block 2, average sound velocity
    "Sound velocity AVG  |de|Schallgeschwindigkeit AVG  |fr|Sound velocity AVG  |it|Velocita suono AVG",
    "Sound velocity AVG  |de|Schallgeschwindigkeit AVG  |fr|Sound velocity AVG  |it|Velocita suono AVG",
    {CNumberVariant::ofInt(1), CNumberVariant::ofInt(300), nullptr, false},
    {DD_ACCESS_0, true},
    {CNumberVariant::ofInt(10), CNumberVariant::ofInt(10), true},
    {DD_TYPE_DATE_AND_TIME, 0, AnalogInputOutScaleRead::WholeRecord, ID_dummy_float_value2},
    AnalogInputOnlineMainTab::OfflineTabs,
};

}  // namespace

const CAnalogInputBlock* const kAnalogInputBlocks[] = {&kBlock1, &kBlock2, &kBlock3, &kBlock4,
                                                       &kBlock5, &kBlock6, &kBlock7, &kBlock8};
const int32_t kAnalogInputBlockCount = static_cast<int32_t>(sizeof(kAnalogInputBlocks) / sizeof(kAnalogInputBlocks[0]));

const CAnalogInputBlock* blockOf(AnalogInputSlot slot, int32_t id) {
    return instanceWithItem(kAnalogInputBlocks, kAnalogInputBlockCount, slot, id);
}
