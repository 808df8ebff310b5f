// Module revisions and identities of the memory modules, amplifier and I/O module.
#include "items/common/Attributes.h"
#include "items/physical_block/Functions.h"

namespace {

// A module identity string: 16 characters, class 14, a one-language help.
CVariableAttributes& moduleString(CVariableAttributes& v, const char* label, const char* help,
                                  const char* defaultText) {
    // Returns the builder with access still open, so each caller picks read only or read write and
    // adds any action before done(); besides label and help, the default text is the only value
    // that varies per item.
    return v.label(label).help(help).classFlags({14}).stringType(16).defaultValue(defaultText);
}

}  // namespace

// Of the module strings only this one has a PostRead action, and only it and the amplifier's
// software revision carry a version default rather than a single space.
CDDObject* attr_phys_sw_rev_io(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // After a read the host turns the string into phys_sw_rev_io_integer.
    CVariableAttributes v(calc, context, object);
    return moduleString(v, "SW-Rev. I/O  |de|SW-Rev. A/E", "SW-Rev. I/O", "V2.03.00")
        .readOnly()
        .actions(ActionKind::PostRead, {ID_convertphys_sw_rev_io2integer})
        .done();
}

// A 4-byte signed target for the converted I/O revision, with an empty label and no default, and
// the same class flags as phys_software_rev_integer.
CDDObject* attr_phys_sw_rev_io_integer(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .emptyLabel().classFlags({12}).signedType(4, kNoRange)
        .readOnly().done();
}

// Read write, with a default of one space.
CDDObject* attr_phys_sw_rev_holmem(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return moduleString(v, "SW-Rev. HOLMEM  |de|SW-Rev. HOLMEM", "SW-Revision HOLMEM", " ").readWrite().done();
}

// All five amplifier strings are read write.
CDDObject* attr_phys_hw_rev_amp(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return moduleString(v, "HW-Rev. amplifier  |de|HW-Rev. Verstärker", "HW-Rev. amplifier", " ").readWrite().done();
}

CDDObject* attr_phys_hw_ident_amp(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return moduleString(v, "HW-Ident. amplifier  |de|HW-Ident. Verstärker", "HW-Ident. amplifier", " ")
        .readWrite().done();
}

CDDObject* attr_phys_sw_rev_amp(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return moduleString(v, "SW-Rev. amplifier  |de|SW-Rev. Verstärker", "SW-Revision amplifier", "V1.01.00")
        .readWrite().done();
}

CDDObject* attr_phys_sw_ident_amp(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return moduleString(v, "SW-Ident. amplifier  |de|SW-Ident. Verstärker", "SW-Ident. amplifier", " ")
        .readWrite().done();
}

CDDObject* attr_phys_prod_num_amp(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return moduleString(v, "Prod-No. amplifier  |de|Prod-Nr. Verstärker", "Prod-No. amplifier", " ")
        .readWrite().done();
}

// Not a string, so built without moduleString: a 1-byte enumeration with three entries whose
// default 0 is the unknown entry.
CDDObject* attr_phys_io_type(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label("I/O Type  |de|A/E Typ").help("I/O Type")
        .classFlags({14})
        .enumType(1, 0)
        .defaultValue(0)
        .enumerator(0, "unknown  |de|unbekannt")
        .enumerator(1, "PROFIBUS DP")
        .enumerator(2, "PROFIBUS PA")
        .readOnly()
        .done();
}

// The one I/O item that is read write; the other I/O strings here are read only.
CDDObject* attr_phys_hw_rev_io(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return moduleString(v, "HW-Rev. I/O  |de|HW-Rev. A/E", "HW-Revision I/O", " ").readWrite().done();
}

CDDObject* attr_phys_hw_ident_io(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return moduleString(v, "HW-Ident. I/O  |de|HW-Ident. A/E", "HW-Ident. I/O", " ").readOnly().done();
}

CDDObject* attr_phys_sw_ident_io(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return moduleString(v, "SW-Ident. I/O  |de|SW-Ident. A/E", "SW-Ident. I/O", " ").readOnly().done();
}

CDDObject* attr_phys_prod_num_io(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return moduleString(v, "Prod-No. I/O  |de|Prod-Nr. A/E", "Prod-No. I/O", " ").readOnly().done();
}

// Read only, unlike the HOLMEM revision, which is read write.
CDDObject* attr_phys_sw_rev_varmem(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return moduleString(v, "SW-Rev. VARMEM  |de|SW-Rev. VARMEM", "SW-Rev. VARMEM", " ").readOnly().done();
}
