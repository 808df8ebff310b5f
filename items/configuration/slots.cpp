// The module each of the 13 cyclic slots carries, and the menu that lists the
// slots. A slot's selection is writable only while its protection flag reads 0;
// any other value, or none at all, leaves it read only.
#include "items/common/Tables.h"
#include "items/configuration/Functions.h"

namespace {

// The modules a slot can carry: the module number, its name and its
// configuration identifier as the device master data lists it.
constexpr CEnumeratorRow kEmptyModule = {1, "EMPTY_MODULE", "00"};
// Module numbers run 1 to 7 without gaps, and each slot list below takes the empty module first
// and then rows of its kind in this order, which keeps every list ascending.
constexpr CEnumeratorRow kAnalogInputModule = {2, "AI", "42840805"};
constexpr CEnumeratorRow kTotalModule = {3, "TOTAL", "418485"};
constexpr CEnumeratorRow kSetTotalModule = {4, "SETTOT_TOTAL", "C1808485"};
constexpr CEnumeratorRow kSetModeTotalModule = {5, "SETTOT_MODETOT_TOTAL", "C1818485"};
constexpr CEnumeratorRow kDisplayValueModule = {6, "DISPLAY_VALUE", "82840805"};
constexpr CEnumeratorRow kControlBlockModule = {7, "CONTROL_BLOCK", "20"};

// What each kind of slot offers, ascending by module number.
const CEnumeratorRow kAnalogInputSlot[] = {kEmptyModule, kAnalogInputModule};
// The totalizer slot's enumerators are 1, 3, 4 and 5; it is the only list that offers more than
// one module besides the empty one.
const CEnumeratorRow kTotalizerSlot[] = {kEmptyModule, kTotalModule, kSetTotalModule, kSetModeTotalModule};
// The display and control slots each pair the empty module with a single module, numbered 6 and 7.
const CEnumeratorRow kDisplaySlot[] = {kEmptyModule, kDisplayValueModule};
const CEnumeratorRow kControlSlot[] = {kEmptyModule, kControlBlockModule};

// The handling is settled from the protection flag before the type exists,
// and the default follows the modules. `highestIndex` is the slot's own
// number, not the count of modules offered.
template <std::size_t N>
CDDObject* slotModule(CAttributeCalculation& calc, int32_t context, CDDObject* object, const char* label,
                      ItemId protection, const CEnumeratorRow (&modules)[N], int32_t defaultModule,
                      DDLong highestIndex) {
    // Every step below works on this one builder, and the object that done() returns is the
    // callback's result.
    CVariableAttributes v(calc, context, object);
    // Class flag 12 is the same one every station parameter carries, and resetHandling() comes
    // before either access call below.
    v.label(label).classFlags({12}).resetHandling();
    // The flag is read each time these attributes are calculated, so the handling follows the
    // flag's value at that moment.
    if (v.value(protection) == CDDCommonVariant(0)) {
        // Only this branch grants writing; reading is granted in both branches.
        v.allowWrite().allowRead();
    } else {
        v.allowRead();
    }
    // In every call in this file the highest index equals the number of the last module in the
    // list passed: AI 2, SETTOT_MODETOT_TOTAL 5, DISPLAY_VALUE 6, CONTROL_BLOCK 7.
    return v.enumType(1, highestIndex).enumerators(modules).defaultValue(defaultModule).done();
}

// One menu row lists the 13 slot selections in slot order.
const CMenuRow kMenus[] = {
    {ID__NQZGSD_channel_module_setup, DD_ACCESS_1, AccessStep::AfterLabel, "Channel Module Setup", nullptr,
     {ID__NQZGSD_ChannelSetup01, ID__NQZGSD_ChannelSetup02, ID__NQZGSD_ChannelSetup03, ID__NQZGSD_ChannelSetup04,
      ID__NQZGSD_ChannelSetup05, ID__NQZGSD_ChannelSetup06, ID__NQZGSD_ChannelSetup07, ID__NQZGSD_ChannelSetup08,
      ID__NQZGSD_ChannelSetup09, ID__NQZGSD_ChannelSetup10, ID__NQZGSD_ChannelSetup11, ID__NQZGSD_ChannelSetup12,
      ID__NQZGSD_ChannelSetup13}},
};

}  // namespace

// Slots 1 to 8 differ only in label and protection flag: each offers the empty module or AI,
// defaults to AI (2) and passes 2 as highest index.
CDDObject* attr__NQZGSD_ChannelSetup01(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return slotModule(calc, context, object, "Analog Input 1",
                      ID__NQZGSD_ChannelProtectionSlot01, kAnalogInputSlot, 2, 2);
}

CDDObject* attr__NQZGSD_ChannelSetup02(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return slotModule(calc, context, object, "Analog Input 2",
                      ID__NQZGSD_ChannelProtectionSlot02, kAnalogInputSlot, 2, 2);
}

CDDObject* attr__NQZGSD_ChannelSetup03(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return slotModule(calc, context, object, "Analog Input 3",
                      ID__NQZGSD_ChannelProtectionSlot03, kAnalogInputSlot, 2, 2);
}

CDDObject* attr__NQZGSD_ChannelSetup04(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return slotModule(calc, context, object, "Analog Input 4",
                      ID__NQZGSD_ChannelProtectionSlot04, kAnalogInputSlot, 2, 2);
}

CDDObject* attr__NQZGSD_ChannelSetup05(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return slotModule(calc, context, object, "Analog Input 5",
                      ID__NQZGSD_ChannelProtectionSlot05, kAnalogInputSlot, 2, 2);
}

CDDObject* attr__NQZGSD_ChannelSetup06(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return slotModule(calc, context, object, "Analog Input 6",
                      ID__NQZGSD_ChannelProtectionSlot06, kAnalogInputSlot, 2, 2);
}

CDDObject* attr__NQZGSD_ChannelSetup07(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return slotModule(calc, context, object, "Analog Input 7",
                      ID__NQZGSD_ChannelProtectionSlot07, kAnalogInputSlot, 2, 2);
}

CDDObject* attr__NQZGSD_ChannelSetup08(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return slotModule(calc, context, object, "Analog Input 8",
                      ID__NQZGSD_ChannelProtectionSlot08, kAnalogInputSlot, 2, 2);
}

// Slots 9 to 11 default to TOTAL (3), the first module after the empty one in kTotalizerSlot, and
// pass 5 as highest index.
CDDObject* attr__NQZGSD_ChannelSetup09(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return slotModule(calc, context, object, "Totalizer 1 Block",
                      ID__NQZGSD_ChannelProtectionSlot09, kTotalizerSlot, 3, 5);
}

CDDObject* attr__NQZGSD_ChannelSetup10(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return slotModule(calc, context, object, "Totalizer 2 Block",
                      ID__NQZGSD_ChannelProtectionSlot10, kTotalizerSlot, 3, 5);
}

CDDObject* attr__NQZGSD_ChannelSetup11(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return slotModule(calc, context, object, "Totalizer 3 Block",
                      ID__NQZGSD_ChannelProtectionSlot11, kTotalizerSlot, 3, 5);
}

CDDObject* attr__NQZGSD_ChannelSetup12(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // The display slot defaults to DISPLAY_VALUE (6) rather than the empty module; 6 is also its
    // highest index.
    return slotModule(calc, context, object, "Display Value",
                      ID__NQZGSD_ChannelProtectionSlot12, kDisplaySlot, 6, 6);
}

// The control slot follows the same pattern with CONTROL_BLOCK (7).
CDDObject* attr__NQZGSD_ChannelSetup13(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return slotModule(calc, context, object, "Control Block",
                      ID__NQZGSD_ChannelProtectionSlot13, kControlSlot, 7, 7);
}

// Hands kMenus to the tables through registerRows, so the channel-module menu gets its one row.
void registerChannelModuleMenuRows(CFunctionTables& tables) { registerRows(tables, kMenus); }
