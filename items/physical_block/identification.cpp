// The converter's identification set: what the device reports about its maker,
// model, software and profile, beside what this description expects of it.
#include "items/common/Attributes.h"
#include "items/physical_block/Functions.h"

namespace {

// Read from the device: no label text, no help, read only.
constexpr int32_t kDeviceSide = 14;
// Expected by this description: constants only, no handling.
constexpr int32_t kExpected = 12;

}  // namespace

// The manufacturer id as reported by the device is a signed two-byte value with no range, read
// only. The command at index 10 in profile_commands.cpp fills this item.
CDDObject* attr___NQZ__phys_device_man_id(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .emptyLabel().classFlags({kDeviceSide}).signedType(2, kNoRange)
        .readOnly().done();
}

// This is the expected counterpart of the item above, with the same two-byte signed type. It has a
// default of 17 and gets neither readOnly nor readWrite.
CDDObject* attr___NQZ__device_man_id(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .emptyLabel().classFlags({kExpected}).signedType(2, kNoRange)
        .defaultValue(17)
        .done();
}

// The reported device id is a 16-character string, read only, filled by the command at index 11.
CDDObject* attr___NQZ__phys_device_id(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .emptyLabel().classFlags({kDeviceSide}).stringType(16)
        .readOnly().done();
}

// A one-byte enum with a single enumerator, 0, so this item has only one listed value.
CDDObject* attr___NQZ__DD_device_id(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .emptyLabel().classFlags({kExpected}).enumType(1, 0)
        .enumerator(0, "TARVIX 47 PBUS")
        .done();
}

// The reported software revision is a 16-character string, read only, filled by the command at
// index 8.
CDDObject* attr___NQZ__phys_software_rev(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .emptyLabel().classFlags({kDeviceSide}).stringType(16)
        .readOnly().done();
}

// Two revisions are listed, with values 0 and 1, each as a 16-character text to match the width of
// the reported string.
CDDObject* attr___NQZ__software_rev(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // The device's revision string is 16 characters wide: six trailing blanks.
    return CVariableAttributes(calc, context, object)
        .emptyLabel().classFlags({kExpected}).enumType(1, 1)
        .enumerator(0, "20300 PBUS      ")
        .enumerator(1, "20301 PBUS      ")
        .done();
}

// These are unsigned placeholders of 1, 2 and 4 bytes. They carry the device-side flag but, unlike
// the other device-side items, get no readOnly call.
CDDObject* attr___NQZ__dummy__8bit(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .emptyLabel().classFlags({kDeviceSide}).unsignedType(1, kNoRange)
        .done();
}

CDDObject* attr___NQZ__dummy__16bit(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .emptyLabel().classFlags({kDeviceSide}).unsignedType(2, kNoRange)
        .done();
}

CDDObject* attr___NQZ__dummy__32bit(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .emptyLabel().classFlags({kDeviceSide}).unsignedType(4, kNoRange)
        .done();
}

// The profile revision as reported is a signed two-byte value, read only.
CDDObject* attr___NQZ__phys_profile_rev(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .emptyLabel().classFlags({kDeviceSide}).signedType(2, kNoRange)
        .readOnly().done();
}

// 768 is 3 × 256 + 0, which gives the text 3.0 under the rule stated in profile_block.cpp.
CDDObject* attr___NQZ__profile_rev(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .emptyLabel().classFlags({kExpected}).enumType(2, 768)
        .enumerator(768, "3.0")
        .done();
}

// A two-byte enum with one listed ident number, 5424.
CDDObject* attr___NQZ__ident_number(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .emptyLabel().classFlags({kExpected}).enumType(2, 5424)
        .enumerator(5424, "Tarvix Flow / 47 / PA / V2.03.00")
        .done();
}
