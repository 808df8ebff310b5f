// Device name, write locking, bus address and the sensor's identity strings.
#include "items/common/Attributes.h"
#include "items/common/DeviceMenuTexts.h"
#include "items/physical_block/Functions.h"
#include "items/physical_block/profile_texts.h"

namespace {

// The two write-locking copies differ only in their class flag.
CDDObject* writeLockingCopy(CVariableAttributes& v, int32_t classFlag) {
    // Shared by the BACKUP copy (flag 12) and the DIAGNOSTIC copy (flag 10). The default, 2457, is
    // the "Off" entry, and 0 means "On". The label and help come from shared text constants.
    return v.label(kWriteLockingLabel)
        .help(kWriteLockingHelp)
        .classFlags({classFlag})
        .enumType(2, 0)
        .defaultValue(2457)
        .enumerator(2457, "Off  |de|Aus  |fr|Désactiver  |it|Disattivato  |es|Off")
        .enumerator(0, "On  |de|Ein  |fr|Activé  |it|Attivato")
        .readWrite()
        .done();
}

// A sensor identity string: 16 characters, one blank by default.
CVariableAttributes& sensorString(CVariableAttributes& v, const char* label, const char* help) {
    // Returns the builder unfinished, so each caller picks readWrite or readOnly and then calls
    // done(). Serial number, sensor type and HW revision are writable. HW ident and product number
    // are read-only.
    return v.label(label).help(help).classFlags({14}).stringType(16).defaultValue(" ");
}

}  // namespace

// A read-only-by-default signed variable with an empty label and no range.
CDDObject* attr_id_phys_software_rev(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .emptyLabel().classFlags({14}).signedType(1, kNoRange)
        .done();
}

CDDObject* attr_phys_write_locking_BACKUP(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // A named local is needed because writeLockingCopy takes a non-const reference, which cannot
    // bind to a temporary.
    CVariableAttributes v(calc, context, object);
    return writeLockingCopy(v, 12);
}

// Differs from the BACKUP copy only in class flag 10.
CDDObject* attr_phys_write_locking_DIAGNOSTIC(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return writeLockingCopy(v, 10);
}

// A read-only enumeration of two device names, with a default of 32, the second entry.
CDDObject* attr_phys_measid(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label("Device name  |de|Gerätename").help("")
        .classFlags({14})
        .enumType(1, 0)
        .defaultValue(32)
        .enumerator(16, "Tarvix 44")
        .enumerator(32, "Tarvix 47")
        .readOnly()
        .done();
}

// Read-only, limited to 0–126, with the default at the top of the range.
CDDObject* attr_phys_dev_bus_addr(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label("Instrument Addresse  |de|Geräteadresse").help("Instrument Addresse")
        .classFlags({14})
        .unsignedType(1, kOneRange)
        .defaultValue(126)
        .range(0, 126)
        .readOnly()
        .done();
}

CDDObject* attr_phys_set_unit_to_bus(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // A writable yes/cancel choice that defaults to 0, "Cancel".
    return CVariableAttributes(calc, context, object)
        .label(kSetUnitToBusLabel).help("")
        .classFlags({14})
        .enumType(1, 0)
        .defaultValue(0)
        .enumerator(0, "Cancel")
        .enumerator(1, "Yes")
        .readWrite()
        .done();
}

CDDObject* attr_phys_serial_num(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // Writable. The help text is different from the English label.
    CVariableAttributes v(calc, context, object);
    return sensorString(v, "Serial number  |de|Seriennummer", "Series number").readWrite().done();
}

CDDObject* attr_phys_sensor_type(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return sensorString(v, "Sensor type  |de|Sensor Type  |fr|Type de capteur  |it|Tipo sensore", "Sensor type")
        .readWrite().done();
}

CDDObject* attr_phys_hw_rev_sensor(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return sensorString(v, "HW-Revision sensor  |de|HW-Revision Aufnehmer", "HW-Revision sensor").readWrite().done();
}

CDDObject* attr_phys_hw_ident_sensor(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // Read-only, unlike the serial number and HW revision strings.
    CVariableAttributes v(calc, context, object);
    return sensorString(v, "HW-Ident. sensor  |de|HW-Ident. Sensor", "HW-Ident. sensor").readOnly().done();
}

CDDObject* attr_phys_prod_num_sensor(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // Read-only. The help text is the English label alone.
    CVariableAttributes v(calc, context, object);
    return sensorString(v, "Prod-No. sensor  |de|Prod-Nr.Aufnehmr  |fr|No. prod. capteur  |it|No. prod. sensore",
                        "Prod-No. sensor")
        .readOnly().done();
}
