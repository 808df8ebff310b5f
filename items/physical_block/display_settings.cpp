// The 100% values, number formats and display modes of the display lines.
//
// All members of one kind are alike; only the item differs.
#include "items/common/Attributes.h"
#include "items/physical_block/Functions.h"

namespace {

// The value shown as 100 % of a bar graph or percentage. It puts no handling:
// the object keeps the read and write handling the host handed in.
CDDObject* hundredPercentValue(CVariableAttributes& v) {
    return v.label("100%-value  |de|100%-Wert").help("100%-value").classFlags({14})
        .floatType(kNoRange).displayFormat("5.4f")
        .done();
}

// Five digit places; the value counts the digits behind the point.
CDDObject* numberFormat(CVariableAttributes& v) {
    return v.label("Format  |de|Format").help("Format").classFlags({14})
        .enumType(1, 0).defaultValue(4)
        .enumerator(0, "XXXXX.")
        .enumerator(1, "XXXX.X")
        .enumerator(2, "XXX.XX")
        .enumerator(3, "XX.XXX")
        .enumerator(4, "X.XXXX")
        .readWrite().done();
}

CDDObject* displayMode(CVariableAttributes& v) {
    return v.label("Display mode  |de|Anzeigemodus").help("Display mode  |de|Anzeigemodus").classFlags({14})
        .enumType(1, 0).defaultValue(0)
        .enumerator(0, "Standard  |de|Standard")
        .enumerator(1, "Symmetrical  |de|Symmetrisch")
        .readWrite().done();
}

}  // namespace

// Main line, multiplex group (it has no display mode).
CDDObject* attr_phys_hmi_mult_100pc_value(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return hundredPercentValue(v);
}

CDDObject* attr_phys_hmi_mult_format(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return numberFormat(v);
}

// Additional line.
CDDObject* attr_phys_hmi_100pc_value_add(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return hundredPercentValue(v);
}

CDDObject* attr_phys_hmi_format_add(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return numberFormat(v);
}

CDDObject* attr_phys_hmi_display_mode_add(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return displayMode(v);
}

// Additional line, multiplex group.
CDDObject* attr_phys_hmi_mult_100pc_value_add(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return hundredPercentValue(v);
}

CDDObject* attr_phys_hmi_mult_format_add(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return numberFormat(v);
}

CDDObject* attr_phys_hmi_mult_display_mode_add(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return displayMode(v);
}

// Information line.
CDDObject* attr_phys_hmi_100pc_value_info(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return hundredPercentValue(v);
}

CDDObject* attr_phys_hmi_format_info(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return numberFormat(v);
}

CDDObject* attr_phys_hmi_display_mode_info(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return displayMode(v);
}

// Information line, multiplex group.
CDDObject* attr_phys_hmi_mult_100pc_value_info(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return hundredPercentValue(v);
}

CDDObject* attr_phys_hmi_mult_format_info(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return numberFormat(v);
}

CDDObject* attr_phys_hmi_mult_display_mode_info(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return displayMode(v);
}
