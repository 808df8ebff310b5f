// The cyclic data exchange's station parameters (the slave parameter set and
// the modular-station keywords of the device master data) and the slots'
// protection flags. Their values are the host's: the plug-in only describes
// them, the same in every request, and puts no handling for them.
#include "items/common/Attributes.h"
#include "items/configuration/Functions.h"

namespace {

// A number of the station: signed, of `bytes` octets, no range.
CDDObject* stationNumber(CAttributeCalculation& calc, int32_t context, CDDObject* object, const char* label,
                         int32_t bytes, int32_t defaultValue) {
    // No value is read here: label, size and default come only from the arguments.
    CVariableAttributes v(calc, context, object);
    // In every call below bytes is 1 or 2; the four two-octet numbers are C1_Timeout, C2_Timeout,
    // Prm_Data_Len and identNumber.
    return v.label(label).classFlags({12})
        .signedType(bytes, kNoRange).defaultValue(defaultValue)
        .done();
}

// A text of the station, of `characters` characters.
CDDObject* stationText(CAttributeCalculation& calc, int32_t context, CDDObject* object, const char* label,
                       int32_t characters, const char* defaultText) {
    // Texts are built the same way as numbers, from the arguments alone, with their size counted
    // in characters rather than octets.
    CVariableAttributes v(calc, context, object);
    // The default text is passed as given; userPrm and 1_6_OctetReserverd default to as many zero
    // digits as their length, 6 and 8.
    return v.label(label).classFlags({12})
        .stringType(characters).defaultValue(defaultText)
        .done();
}

}  // namespace

// Station parameters.

CDDObject* attr__NQZGSD_SIFlag(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // The first eight station parameters, down to Add_SI_Flag, are one-octet numbers; SlaveType,
    // Diag_Upd_Delay, Alarm_Mode and Add_SI_Flag default to 0.
    return stationNumber(calc, context, object, "SIFlag", 1, 0x88);
}

CDDObject* attr__NQZGSD_SlaveType(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return stationNumber(calc, context, object, "SlaveType", 1, 0);
}

// The three length limits are independent one-octet numbers; nothing here ties one default to
// another.
CDDObject* attr__NQZGSD_Max_Diag_Data_Len(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return stationNumber(calc, context, object, "Max_Diag_Data_Len", 1, 69);
}

CDDObject* attr__NQZGSD_Max_Alarm_Len(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return stationNumber(calc, context, object, "Max_Alarm_Len", 1, 63);
}

CDDObject* attr__NQZGSD_Max_Channel_Data_Len(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return stationNumber(calc, context, object, "Max_Channel_Data_Len", 1, 67);
}

CDDObject* attr__NQZGSD_Diag_Upd_Delay(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return stationNumber(calc, context, object, "Diag_Upd_Delay", 1, 0);
}

CDDObject* attr__NQZGSD_Alarm_Mode(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return stationNumber(calc, context, object, "Alarm_Mode", 1, 0);
}

CDDObject* attr__NQZGSD_Add_SI_Flag(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return stationNumber(calc, context, object, "Add_SI_Flag", 1, 0);
}

// The two timeouts are the first two-octet numbers and share the default 100.
CDDObject* attr__NQZGSD_C1_Timeout(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return stationNumber(calc, context, object, "C1_Timeout", 2, 100);
}

CDDObject* attr__NQZGSD_C2_Timeout(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return stationNumber(calc, context, object, "C2_Timeout", 2, 100);
}

// The reserved octets are described as an 8-character text of zero digits, not as a number.
CDDObject* attr__NQZGSD_1_6_OctetReserverd(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return stationText(calc, context, object, "1_6_OctetReserverd", 8, "00000000");
}

// Prm_Data_Len is the only length here kept in two octets.
CDDObject* attr__NQZGSD_Prm_Data_Len(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return stationNumber(calc, context, object, "Prm_Data_Len", 2, 13);
}

CDDObject* attr__NQZGSD_ParamFlags(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return stationNumber(calc, context, object, "ParamFlags", 1, 0x10);
}

// Both watchdog factors default to 1 and are one octet each.
CDDObject* attr__NQZGSD_WatchDog1(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return stationNumber(calc, context, object, "WatchDog1", 1, 1);
}

CDDObject* attr__NQZGSD_WatchDog2(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return stationNumber(calc, context, object, "WatchDog2", 1, 1);
}

// minTsdr, like the watchdog factors, is a single octet.
CDDObject* attr__NQZGSD_minTsdr(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return stationNumber(calc, context, object, "minTsdr", 1, 11);
}

// The device's ident number.
CDDObject* attr__NQZGSD_identNumber(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // Two octets are needed here: the default 0x1530 is 5424, above the 127 a signed octet holds.
    return stationNumber(calc, context, object, "identNumber", 2, 0x1530);
}

CDDObject* attr__NQZGSD_groupIdent(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return stationNumber(calc, context, object, "groupIdent", 1, 0);
}

// userPrm is six characters, not six octets, since it is built as text.
CDDObject* attr__NQZGSD_userPrm(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return stationText(calc, context, object, "userPrm", 6, "000000");
}

CDDObject* attr__NQZGSD_Modular_Station(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return stationNumber(calc, context, object, "Modular_Station", 1, 1);
}

// One module per cyclic slot.
CDDObject* attr__NQZGSD_MaxModule(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // The default 13 matches the 13 protection flags below and the 13 selections of the
    // channel-module menu.
    return stationNumber(calc, context, object, "MaxModule", 1, 13);
}

// AddTab and SlaveUserData are the largest items at 256 characters and default to empty text.
CDDObject* attr__NQZGSD_AddTab(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return stationText(calc, context, object, "AddTab", 256, "");
}

CDDObject* attr__NQZGSD_SlaveUserData(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return stationText(calc, context, object, "SlaveUserData", 256, "");
}

// Protection flags, one per slot: 0 leaves the slot's module selection writable.

CDDObject* attr__NQZGSD_ChannelProtectionSlot01(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // All 13 flags are one-octet numbers with default 0, the one value the slot callbacks test
    // for, so every slot starts writable at defaults.
    return stationNumber(calc, context, object, "Protection 01", 1, 0);
}

CDDObject* attr__NQZGSD_ChannelProtectionSlot02(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return stationNumber(calc, context, object, "Protection 02", 1, 0);
}

CDDObject* attr__NQZGSD_ChannelProtectionSlot03(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return stationNumber(calc, context, object, "Protection 03", 1, 0);
}

CDDObject* attr__NQZGSD_ChannelProtectionSlot04(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return stationNumber(calc, context, object, "Protection 04", 1, 0);
}

CDDObject* attr__NQZGSD_ChannelProtectionSlot05(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return stationNumber(calc, context, object, "Protection 05", 1, 0);
}

CDDObject* attr__NQZGSD_ChannelProtectionSlot06(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return stationNumber(calc, context, object, "Protection 06", 1, 0);
}

CDDObject* attr__NQZGSD_ChannelProtectionSlot07(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return stationNumber(calc, context, object, "Protection 07", 1, 0);
}

CDDObject* attr__NQZGSD_ChannelProtectionSlot08(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return stationNumber(calc, context, object, "Protection 08", 1, 0);
}

// Flags 09 to 11 belong to the three totalizer slots.
CDDObject* attr__NQZGSD_ChannelProtectionSlot09(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return stationNumber(calc, context, object, "Protection 09", 1, 0);
}

CDDObject* attr__NQZGSD_ChannelProtectionSlot10(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return stationNumber(calc, context, object, "Protection 10", 1, 0);
}

CDDObject* attr__NQZGSD_ChannelProtectionSlot11(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return stationNumber(calc, context, object, "Protection 11", 1, 0);
}

CDDObject* attr__NQZGSD_ChannelProtectionSlot12(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // Flag 12 belongs to the display slot.
    return stationNumber(calc, context, object, "Protection 12", 1, 0);
}

CDDObject* attr__NQZGSD_ChannelProtectionSlot13(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // Flag 13 belongs to the control-block slot, the last entry of the channel-module menu.
    return stationNumber(calc, context, object, "Protection 13", 1, 0);
}
