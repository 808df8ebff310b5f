// The three totalizers, side by side: each one's items and every value in
// which it differs from the others. Each record reads, in order: the number
// its texts carry; its items (by block number); the "Totalizer N" label; the
// total value's label; then one sub-record per group of slots.
#include "items/common/DeviceMenuTexts.h"
#include "items/common/SlotRows.h"
#include "items/totalizer/Block.h"

namespace {

// Totalizer 1: function block 11.
const CTotalizerBlock kTotalizer1 = {
    1,
#define TOT_N 11
#include "items/totalizer/block_items.inc"
    ,
    kTotalizer1Label,
    "Totalizer Value 1|de|Zählwerkausgang 1|fr|Sortie compteur 1|it|Uscita contatore 1|sp|Salida totalizador 1",
    // header
    {9, 3, false},
    // value
    {TotalizerUnitList::VolumeUnits, "E7"},
    // control
    {true},  // preset read only while the channel is Off
    // views
    {"Totalizer  |de|Summenzähler  |fr|Totalisateur  |it|Totalizzatore", DD_ACCESS_1, DD_ACCESS_1, false},
};

// Totalizer 2: function block 12.
const CTotalizerBlock kTotalizer2 = {
    2,
#define TOT_N 12
#include "items/totalizer/block_items.inc"
    ,
    kTotalizer2Label,
    "Totalizer Value 2|de|Zählwerkausgang 2|fr|Sortie compteur 2|it|Uscita contatore 2|sp|Salida totalizador 2",
    // header
    {10, 0, true},
    // value
    {TotalizerUnitList::VolumeUnits, "E7 "},
    // control
    {false},  // preset always writable
    // views
    {kTotalizer2Label, DD_ACCESS_0, DD_ACCESS_0, true},
};

// Totalizer 3: function block 13.
const CTotalizerBlock kTotalizer3 = {
    3,
#define TOT_N 13
#include "items/totalizer/block_items.inc"
    ,
    kTotalizer3Label,
    "Totalizer Value 3|de|Zählwerkausgang 3|fr|Sortie compteur 3|it|Uscita contatore 3|sp|Salida totalizador 3",
    // header
    {11, 0, false},
    // value
    {TotalizerUnitList::ProfileUnitCodes, "E7 "},
    // control
    {false},  // preset always writable
    // views
    {kTotalizer3Label, DD_ACCESS_0, DD_ACCESS_0, true},
};

}  // namespace

const CTotalizerBlock* const kTotalizerBlocks[] = {&kTotalizer1, &kTotalizer2, &kTotalizer3};
const int32_t kTotalizerBlockCount = static_cast<int32_t>(sizeof(kTotalizerBlocks) / sizeof(kTotalizerBlocks[0]));

const CTotalizerBlock* blockOf(TotalizerSlot slot, int32_t id) {
    return instanceWithItem(kTotalizerBlocks, kTotalizerBlockCount, slot, id);
}
