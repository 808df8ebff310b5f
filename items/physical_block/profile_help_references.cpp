// Variables that carry no device data, only a text for the user: where a
// function is found in the device menus, or that a parameter is not available
// over PROFIBUS. Each has exactly one enumerator, whose description is the text.
#include "items/common/Attributes.h"
#include "items/common/DeviceMenuTexts.h"
#include "items/physical_block/Functions.h"

namespace {

// A help reference keeps the help the host's object carries: it puts none.
CDDObject* helpReference(CVariableAttributes& v, const char* label, int32_t value, const char* text) {
    // Builds a one-choice, read-only variable: the default value and the single enumerator share
    // the same number, so the host always shows the given text as the current value. Class flag 12
    // sets these references apart from the device variables, which carry 14. enumType(1, 0) is the
    // same enum setup that the one-byte enums elsewhere use. done() closes the chain and returns
    // the object that was built.
    return v.label(label).classFlags({12})
        .enumType(1, 0).defaultValue(value)
        .enumerator(value, text)
        .readOnly().done();
}

}  // namespace

// Uses 1 as its only value where the other references use 0. Because the default and the
// enumerator share the number, the text still shows as the current value.
CDDObject* attr_refer_ident_number(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    // The text after "|de|" is the German variant. Each "|xx|" marker in these strings opens the
    // text for another language.
    return helpReference(v, "Ident number", 1,
                         "see Menu Device: PROFIBUS Reset, 'Selection GSD'  "
                         "|de|s. Menü Gerät: PROFIBUS Reset, 'Selection GSD'");
}

CDDObject* attr_refer_set_unit_to_bus(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    // Takes its label from the shared menu texts. Renaming kSetUnitToBusLabel there also renames
    // this reference.
    return helpReference(v, kSetUnitToBusLabel, 0,
                         "see Menu Device: Set Unit To Bus  |de|s. Menü Gerät: Set Unit To Bus");
}

CDDObject* attr_refer_troubleshooting(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    // kTroubleshootingLabel is shared as well. Only the help text set here is specific to this
    // reference.
    return helpReference(v, kTroubleshootingLabel, 0,
                         "see Menu Device: Troubleshooting  |de|s. Menü Gerät: Fehlerbehebung");
}

CDDObject* attr_refer_measured_value(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    // The label is written inline, so it is not tied to any shared menu-text constant.
    return helpReference(v, "Measured value", 0, "see Menu View: Display  |de|s. Menü Ansicht: Meßwertanzeige");
}

CDDObject* attr_refer_lock_access(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    // Unlike most references, this text also carries French and Italian variants, so those
    // languages show a translated hint.
    return helpReference(v, "Access", 0,
                         "see Menu Device: Access code  |de|s. Menü Gerät: Code Eingabe  "
                         "|fr|voir Menu Appareil: Entrée code  |it|vedere Menu Dispositivo: Codice accesso");
}

CDDObject* attr_refer_pipe_data(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    // kPipeDataLabel is a shared constant. A change there renames this reference too.
    return helpReference(v, kPipeDataLabel, 0,
                         "see Menu Device: Adjustment -> Pipe data  |de|s. Menü Gerät: Abgleich -> Rohrdaten");
}

CDDObject* attr_refer_calibration_data(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    // This label carries its own language variants inline instead of using a shared constant, so
    // its translations are kept here.
    return helpReference(v, "Calibration data  |de|Kalibrierdaten  |fr|Données etal.  |it|Dati calibraz", 0,
                         "see Menu Device: Adjustment -> Calibration Data  "
                         "|de|s. Menü Gerät: Abgleich -> Kalibrierdaten");
}

CDDObject* attr_refer_sensor_data(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    // Uses the shared label kSensorDataLabel with the German menu path in the text.
    return helpReference(v, kSensorDataLabel, 0,
                         "see Menu Device: Adjustment -> Sensor Data  |de|s. Menü Gerät: Abgleich -> Aufnehmer Daten");
}

CDDObject* attr_refer_liquid_data(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    // Uses the shared label kLiquidDataLabel. The text points to the adjustment submenu.
    return helpReference(v, kLiquidDataLabel, 0,
                         "see Menu Device: Adjustment -> Liquid data  |de|s. Menü Gerät: Abgleich -> Flüssigkeitsdaten");
}

CDDObject* attr_refer_system_reset(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    // Like the access reference, this one carries four language variants.
    return helpReference(v, "System Reset", 0,
                         "see Menu Device: System reset  |de|s. Menü Gerät: System Reset  "
                         "|fr|voir Menu Appareil: Remise à zéro système  |it|vedere Menu Dispositivo: Reset sistema");
}

CDDObject* attr_refer_sim(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    // The text points to a nested menu entry, Simulation and then Device Simulation.
    return helpReference(v, "Simulation", 0,
                         "see Menu Device: Simulation -> Device Simulation  "
                         "|de|s. Menü Gerät: Simulation -> Geräte Simulation");
}

CDDObject* attr_refer_zero_point_adjust(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    // Points to the zero point adjust entry under the adjustment menu.
    return helpReference(v, "Zero point adjust", 0,
                         "see Menu Device: Adjustment -> Zero point adjust  "
                         "|de|s. Menü Gerät: Abgleich -> Nullpunktabgleich");
}

CDDObject* attr_refer_srv_burst_frequency(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    // The label names burst frequency, but the text sends the user to the amplifier operation
    // menu.
    return helpReference(v, "Burst frequency  |de|Anregungsfrequenz", 0,
                         "see Menu Device: Adjustment -> Amplifier operation  "
                         "|de|s. Menü Gerät: Abgleich -> Verstärker Betrieb");
}

// Builds the attributes inline rather than through helpReference because it also sets its own help
// text. Apart from that it matches a help reference: class flag 12, a one-byte enum with default
// 0, a single enumerator and read-only.
CDDObject* attr_std_Not_implemented(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // The label and the enumerator text are the same, so the value shown repeats the label.
    return CVariableAttributes(calc, context, object)
        .label("Not available for PROFIBUS  |de|Über PROFIBUS nicht verfügbar")
        .help("This parameter is not available for PROFIBUS  |de|Dieser Parameter ist über PROFIBUS nicht verfügbar")
        .classFlags({12})
        .enumType(1, 0).defaultValue(0)
        .enumerator(0, "Not available for PROFIBUS  |de|Über PROFIBUS nicht verfügbar")
        .readOnly().done();
}
