// Copies, parts and numeric forms of two physical-block parameters: the local
// and the diagnostic copy of the ident-number selection, the software revision
// read as a record of character codes, and its numeric and integer forms.
#include "items/common/Attributes.h"
#include "items/physical_block/Functions.h"
#include "items/physical_block/profile_texts.h"

namespace {

// An ident-number copy looks like phys_ident_number itself; each edit is
// remembered, so that a download can compare the copies.
CDDObject* identNumberCopy(CVariableAttributes& v, int32_t classFlag) {
    return v.emptyLabel().label(kIdentNumberLabel).help(kIdentNumberHelp)
        .classFlags({classFlag})
        .enumType(1, 0).defaultValue(1)
        .enumerator(0, kIdentProfileSpecific)
        .enumerator(1, kIdentManufacturerSpecific)
        .readWrite()
        .actions(ActionKind::PreEdit, {ID_method_phys_ident_number_remember})
        .actions(ActionKind::PostEdit, {ID_method_phys_ident_number_remember})
        .done();
}

// One of the first six characters of the software revision, as its code.
CDDObject* softwareRevisionCharacter(CVariableAttributes& v) {
    return v.label(kSoftwareRevisionLabel).classFlags({14}).unsignedType(1, kNoRange).readOnly().done();
}

}  // namespace

// Local: written by the methods only, never sent by a command.
CDDObject* attr_phys_ident_number_LOCAL(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return identNumberCopy(v, 12);
}

// The device's own value, read by read_phys_ident_number_DIAGNOSTIC.
CDDObject* attr_phys_ident_number_DIAGNOSTIC(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return identNumberCopy(v, 10);
}

// The revision's digits as a number, computed by GetNumericSoftwareRevision.
CDDObject* attr_phys_software_rev_numeric(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label(kSoftwareRevisionLabel).classFlags({12})
        .unsignedType(2, kNoRange).defaultValue(0)
        .readOnly().done();
}

CDDObject* attr_phys_software_rev_000(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return softwareRevisionCharacter(v);
}

CDDObject* attr_phys_software_rev_001(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return softwareRevisionCharacter(v);
}

CDDObject* attr_phys_software_rev_002(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return softwareRevisionCharacter(v);
}

CDDObject* attr_phys_software_rev_003(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return softwareRevisionCharacter(v);
}

CDDObject* attr_phys_software_rev_004(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return softwareRevisionCharacter(v);
}

CDDObject* attr_phys_software_rev_005(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return softwareRevisionCharacter(v);
}

// The last 10 of the revision's 16 characters.
CDDObject* attr_phys_software_rev_rest(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label(kSoftwareRevisionLabel).classFlags({14})
        .stringType(10)
        .readOnly().done();
}

// The revision text's digits read as one number, written after every read of
// phys_software_rev by convertphys_software_rev2integer.
CDDObject* attr_phys_software_rev_integer(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .emptyLabel().classFlags({12})
        .signedType(4, kNoRange)
        .readOnly().done();
}
