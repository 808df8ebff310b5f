/*
 * Builds a constant table that gives each catalogue item ID a data category, and hands its address
 * and length to the host. categoryOf returns 1 for three channel diagnostic items, 3 for the
 * NQZGSD configuration items and 0 for any other ID. The catalogue list is expanded twice: once
 * into kCatalogueIds, which is checked at compile time, and once into dataCategoryTable. Because
 * of that check, a table index equals the item ID, and entry 0 belongs to no item.
 */
#include <cstdint>

#include "catalogue/ItemIds.h"
#include "module/Module.h"

namespace {

constexpr uint16_t kChannelDiagnostic = 1;
constexpr uint16_t kCyclicModuleConfiguration = 3;

// constexpr so that both tables are filled at compile time. Any ID not listed falls to default and
// gets 0; for example ID_func12_TOT_channel_DIAGNOSTIC gives 1 and ID__NQZGSD_C1_Timeout gives 3.
constexpr uint16_t categoryOf(int32_t id) {
    switch (id) {
    case ID_func11_TOT_channel_DIAGNOSTIC:
    case ID_func12_TOT_channel_DIAGNOSTIC:
    case ID_func13_TOT_channel_DIAGNOSTIC:
        return kChannelDiagnostic;
    case ID__NQZGSD_SIFlag:
    case ID__NQZGSD_SlaveType:
    case ID__NQZGSD_Max_Diag_Data_Len:
    case ID__NQZGSD_Max_Alarm_Len:
    case ID__NQZGSD_Max_Channel_Data_Len:
    case ID__NQZGSD_Diag_Upd_Delay:
    case ID__NQZGSD_Alarm_Mode:
    case ID__NQZGSD_Add_SI_Flag:
    case ID__NQZGSD_C1_Timeout:
    case ID__NQZGSD_C2_Timeout:
    case ID__NQZGSD_1_6_OctetReserverd:
    case ID__NQZGSD_Prm_Data_Len:
    case ID__NQZGSD_ParamFlags:
    case ID__NQZGSD_WatchDog1:
    case ID__NQZGSD_WatchDog2:
    case ID__NQZGSD_minTsdr:
    case ID__NQZGSD_identNumber:
    case ID__NQZGSD_groupIdent:
    case ID__NQZGSD_userPrm:
    case ID__NQZGSD_Modular_Station:
    case ID__NQZGSD_MaxModule:
    case ID__NQZGSD_AddTab:
    case ID__NQZGSD_SlaveUserData:
    case ID__NQZGSD_ChannelSetup01:
    case ID__NQZGSD_ChannelProtectionSlot01:
    case ID__NQZGSD_ChannelSetup02:
    case ID__NQZGSD_ChannelProtectionSlot02:
    case ID__NQZGSD_ChannelSetup03:
    case ID__NQZGSD_ChannelProtectionSlot03:
    case ID__NQZGSD_ChannelSetup04:
    case ID__NQZGSD_ChannelProtectionSlot04:
    case ID__NQZGSD_ChannelSetup05:
    case ID__NQZGSD_ChannelProtectionSlot05:
    case ID__NQZGSD_ChannelSetup06:
    case ID__NQZGSD_ChannelProtectionSlot06:
    case ID__NQZGSD_ChannelSetup07:
    case ID__NQZGSD_ChannelProtectionSlot07:
    case ID__NQZGSD_ChannelSetup08:
    case ID__NQZGSD_ChannelProtectionSlot08:
    case ID__NQZGSD_ChannelSetup09:
    case ID__NQZGSD_ChannelProtectionSlot09:
    case ID__NQZGSD_ChannelSetup10:
    case ID__NQZGSD_ChannelProtectionSlot10:
    case ID__NQZGSD_ChannelSetup11:
    case ID__NQZGSD_ChannelProtectionSlot11:
    case ID__NQZGSD_ChannelSetup12:
    case ID__NQZGSD_ChannelProtectionSlot12:
    case ID__NQZGSD_ChannelSetup13:
    case ID__NQZGSD_ChannelProtectionSlot13:
        return kCyclicModuleConfiguration;
    default:
        return 0;
    }
}

// The table below takes one entry per catalogue line, so the catalogue must
// list every ID from 1 up, once, in order.
constexpr int32_t kCatalogueIds[] = {
    0,
#define DD_ITEM(id, name) ID_##name,
#include "catalogue/catalogue.def"
};

// Checks every index, so dataCategoryTable[ID_x] is categoryOf(ID_x). If the catalogue listed IDs
// 2 then 1, entry 1 would hold 2 and the check would fail.
constexpr bool catalogueInIdOrder() {
    for (int32_t i = 0; i < kTableSize; ++i) {
        if (kCatalogueIds[i] != i) return false;
    }
    return true;
}

// The size test catches a catalogue with too few or too many lines, and the order test catches
// skipped or swapped IDs. Either one fails the build instead of shifting every category after the
// fault.
static_assert(sizeof kCatalogueIds / sizeof kCatalogueIds[0] == kTableSize && catalogueInIdOrder(),
              "the item catalogue must list IDs 1 to kItemCount in order");

}  // namespace

// Fixed in the module image: constant-initialised, never written.
const uint16_t dataCategoryTable[kTableSize] = {
    categoryOf(0),
#define DD_ITEM(id, name) categoryOf(ID_##name),
#include "catalogue/catalogue.def"
};

// The table's address and its number of entries; either out-parameter may be null.
extern "C" __attribute__((visibility("default"))) void GetAttributeCalcDataCategory(const uint16_t** table,
                                                                                      uint32_t* count) {
    if (table != nullptr) *table = dataCategoryTable;
    // The count includes the unused entry 0, so it is one more than the number of catalogue lines.
    if (count != nullptr) *count = static_cast<uint32_t>(kTableSize);
}
