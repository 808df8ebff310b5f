// The physical block's static revision, tag, strategy, alert key, modes,
// alarm summary and software and hardware revisions.
#include "items/common/Attributes.h"
#include "items/common/BlockHeaderTexts.h"
#include "items/common/BlockParameterShapes.h"
#include "items/physical_block/Functions.h"
#include "items/physical_block/profile_texts.h"

namespace {

// A single mode (target, normal): one of the mode values, default AUTO.
CVariableAttributes& singleMode(CVariableAttributes& v) {
    // Returns the same builder it was given, so each caller chains its own access after it;
    // modeEnumerators runs last and adds the mode values to the 1-byte enumeration set here.
    return modeEnumerators(v.enumType(1, 0).defaultValue(kModeAuto));
}

// An alarm summary field: 16 bits, of which only the parameter-change bit is used.
CVariableAttributes& alarmSum(CVariableAttributes& v) {
    // The default 0 has no bit set; alarmSumBits then names the bits of the 2-byte bit enumeration
    // and leaves access to the caller.
    return alarmSumBits(v.bitEnumType(2, 0).defaultValue(0));
}

}  // namespace

// Every attribute comes from staticRevision in the shared shapes; nothing here overrides it.
CDDObject* attr_phys_st_rev(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return staticRevision(v).done();
}

// Likewise built wholly by the shared tagDescription shape.
CDDObject* attr_phys_tag_desc(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return tagDescription(v).done();
}

// A 2-byte unsigned with kNoRange and default 0, writable like the alert key; the two differ only
// in texts and width.
CDDObject* attr_phys_strategy(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label(kStrategyLabel)
        .help(kStrategyHelp)
        .classFlags({14})
        .unsignedType(2, kNoRange).defaultValue(0)
        .readWrite().done();
}

// The help's 0 - 255 is the range of the single byte; no range is put.
CDDObject* attr_phys_alert_key(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label(kAlertKeyLabel)
        .help(kAlertKeyHelp)
        .classFlags({14})
        .unsignedType(1, kNoRange).defaultValue(0)
        .readWrite().done();
}

// The only writable mode.
CDDObject* attr_phys_target_mode(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // Kept as a named local because singleMode takes a non-const reference, which a temporary
    // cannot bind to.
    CVariableAttributes v(calc, context, object);
    v.label(kTargetModeLabel)
        .help(kTargetModeHelp)
        .classFlags({14});
    // readWrite acts on v itself, since singleMode returns the reference it was given.
    return singleMode(v).readWrite().done();
}

// Type and access come wholly from actualMode; no access call is made here.
CDDObject* attr_phys_actual_mode(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return actualMode(v).done();
}

// Likewise wholly from permittedModes.
CDDObject* attr_phys_permitted_mode(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return permittedModes(v).done();
}

CDDObject* attr_phys_normal_mode(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label(kNormalModeLabel)
        .help(kNormalModeHelp)
        .classFlags({14});
    // Same type, values and default as the target mode; only the access differs.
    return singleMode(v).readOnly().done();
}

// The four alarm summaries differ only in label and help, and each takes class flags 9 and 14
// where the other items here take 14 alone.
CDDObject* attr_phys_current_state_alarm_sum(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label(kCurrentStateAlarmSumLabel)
        .help(kCurrentStateAlarmSumHelp)
        .classFlags({9, 14});
    // alarmSum leaves access open, so each summary sets read only itself.
    return alarmSum(v).readOnly().done();
}

CDDObject* attr_phys_unacknowledged_state_alarm_sum(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label(kUnacknowledgedStateAlarmSumLabel)
        .help(kUnacknowledgedStateAlarmSumHelp)
        .classFlags({9, 14});
    return alarmSum(v).readOnly().done();
}

CDDObject* attr_phys_unreported_state_alarm_sum(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label(kUnreportedStateAlarmSumLabel)
        .help(kUnreportedStateAlarmSumHelp)
        .classFlags({9, 14});
    return alarmSum(v).readOnly().done();
}

CDDObject* attr_phys_disabled_state_alarm_sum(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label(kDisabledStateAlarmSumLabel)
        .help(kDisabledStateAlarmSumHelp)
        .classFlags({9, 14});
    return alarmSum(v).readOnly().done();
}

// After every read the host derives phys_software_rev_integer from the text.
CDDObject* attr_phys_software_rev(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // Unlike the hardware revision, this 16-character string carries a PostRead action; without it
    // the derived integer would no longer be refreshed after a read.
    return CVariableAttributes(calc, context, object)
        .label(kSoftwareRevisionLabel)
        .help("This revision corresponds to the software or firmware that is embedded   in the Field Device.  "
              "|de|Diese Revision entspricht der im Feldgerät eingebetteten Software oder Firmware.  "
              "|fr|Cette révision correspond au logiciel ou au micrologiciel intégré dans l'appareil de terrain.  "
              "|it|Questa versione corrisponde al software o al firmware integrato nell'apparecchio da campo.  "
              "|es|Esta revisión corresponde al software o firmware integrado en el aparato de campo.")
        .classFlags({14})
        .stringType(16).defaultValue("1")
        .readOnly()
        .actions(ActionKind::PostRead, {ID_convertphys_software_rev2integer})
        .done();
}

// Built like the software revision, 16 characters, default "1" and read only, but with no action,
// so no numeric form is derived from it.
CDDObject* attr_phys_hardware_rev(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label("Hardware Revision  |de|Hardware-Revision  |fr|Révision matériel  |it|Versione hardware  "
               "|es|Revisión de hardware")
        .help("Revision that corresponds to the electronics hardware of the Field Device.  "
              "|de|Revision der Elektronik-Hardware des Feldgeräts.  "
              "|fr|Révision correspondant au matériel électronique de l'appareil de terrain.  "
              "|it|Versione corrispondente all'hardware elettronico dell'apparecchio da campo.  "
              "|es|Revisión correspondiente al hardware electrónico del aparato de campo.")
        .classFlags({14})
        .stringType(16).defaultValue("1")
        .readOnly().done();
}
