// Variables that carry no device data, only a text for the user: where a
// function is found in the device menus, or that a parameter is not available
// over PROFIBUS. Each has exactly one enumerator, whose description is the text.
#include "items/common/Attributes.h"

namespace {

// A help reference keeps the help the host's object carries: it puts none.
CDDObject* helpReference(CVariableAttributes& v, const char* label, int32_t value, const char* text) {
    return v.label(label).classFlags({12})
        .enumType(1, 0).defaultValue(value)
        .enumerator(value, text)
        .readOnly().done();
}

}  // namespace

CDDObject* CAttributeCalculation::attr_refer_ident_number(int32_t context, CDDObject* object) {
    CVariableAttributes v(*this, context, object);
    return helpReference(v, "Ident number", 1,
                         "see Menu Device: PROFIBUS Reset, 'Selection GSD'  "
                         "|de|s. Menü Gerät: PROFIBUS Reset, 'Selection GSD'");
}

CDDObject* CAttributeCalculation::attr_refer_set_unit_to_bus(int32_t context, CDDObject* object) {
    CVariableAttributes v(*this, context, object);
    return helpReference(v, "Set Unit to Bus  |de|Setze Einheit", 0,
                         "see Menu Device: Set Unit To Bus  |de|s. Menü Gerät: Set Unit To Bus");
}

CDDObject* CAttributeCalculation::attr_refer_troubleshooting(int32_t context, CDDObject* object) {
    CVariableAttributes v(*this, context, object);
    return helpReference(v, "Troubleshooting  |de|Fehlerbehebung", 0,
                         "see Menu Device: Troubleshooting  |de|s. Menü Gerät: Fehlerbehebung");
}

CDDObject* CAttributeCalculation::attr_refer_measured_value(int32_t context, CDDObject* object) {
    CVariableAttributes v(*this, context, object);
    return helpReference(v, "Measured value", 0, "see Menu View: Display  |de|s. Menü Ansicht: Meßwertanzeige");
}

CDDObject* CAttributeCalculation::attr_refer_lock_access(int32_t context, CDDObject* object) {
    CVariableAttributes v(*this, context, object);
    return helpReference(v, "Access", 0,
                         "see Menu Device: Access code  |de|s. Menü Gerät: Code Eingabe  "
                         "|fr|voir Menu Appareil: Entrée code  |it|vedere Menu Dispositivo: Codice accesso");
}

CDDObject* CAttributeCalculation::attr_refer_pipe_data(int32_t context, CDDObject* object) {
    CVariableAttributes v(*this, context, object);
    return helpReference(v, "Pipe data  |de|Rohrdaten", 0,
                         "see Menu Device: Adjustment -> Pipe data  |de|s. Menü Gerät: Abgleich -> Rohrdaten");
}

CDDObject* CAttributeCalculation::attr_refer_calibration_data(int32_t context, CDDObject* object) {
    CVariableAttributes v(*this, context, object);
    return helpReference(v, "Calibration data  |de|Kalibrierdaten  |fr|Données etal.  |it|Dati calibraz", 0,
                         "see Menu Device: Adjustment -> Calibration Data  "
                         "|de|s. Menü Gerät: Abgleich -> Kalibrierdaten");
}

CDDObject* CAttributeCalculation::attr_refer_sensor_data(int32_t context, CDDObject* object) {
    CVariableAttributes v(*this, context, object);
    return helpReference(v, "Sensor data  |de|Aufnehmer-Daten  |fr|Paramètres capteur  |it|Dati sensore", 0,
                         "see Menu Device: Adjustment -> Sensor Data  |de|s. Menü Gerät: Abgleich -> Aufnehmer Daten");
}

CDDObject* CAttributeCalculation::attr_refer_liquid_data(int32_t context, CDDObject* object) {
    CVariableAttributes v(*this, context, object);
    return helpReference(v, "Liquid data  |de|Flüssigkeitsdaten", 0,
                         "see Menu Device: Adjustment -> Liquid data  |de|s. Menü Gerät: Abgleich -> Flüssigkeitsdaten");
}

CDDObject* CAttributeCalculation::attr_refer_system_reset(int32_t context, CDDObject* object) {
    CVariableAttributes v(*this, context, object);
    return helpReference(v, "System Reset", 0,
                         "see Menu Device: System reset  |de|s. Menü Gerät: System Reset  "
                         "|fr|voir Menu Appareil: Remise à zéro système  |it|vedere Menu Dispositivo: Reset sistema");
}

CDDObject* CAttributeCalculation::attr_refer_sim(int32_t context, CDDObject* object) {
    CVariableAttributes v(*this, context, object);
    return helpReference(v, "Simulation", 0,
                         "see Menu Device: Simulation -> Device Simulation  "
                         "|de|s. Menü Gerät: Simulation -> Geräte Simulation");
}

CDDObject* CAttributeCalculation::attr_refer_zero_point_adjust(int32_t context, CDDObject* object) {
    CVariableAttributes v(*this, context, object);
    return helpReference(v, "Zero point adjust", 0,
                         "see Menu Device: Adjustment -> Zero point adjust  "
                         "|de|s. Menü Gerät: Abgleich -> Nullpunktabgleich");
}

CDDObject* CAttributeCalculation::attr_refer_srv_burst_frequency(int32_t context, CDDObject* object) {
    CVariableAttributes v(*this, context, object);
    return helpReference(v, "Burst frequency  |de|Anregungsfrequenz", 0,
                         "see Menu Device: Adjustment -> Amplifier operation  "
                         "|de|s. Menü Gerät: Abgleich -> Verstärker Betrieb");
}

CDDObject* CAttributeCalculation::attr_std_Not_implemented(int32_t context, CDDObject* object) {
    return CVariableAttributes(*this, context, object)
        .label("Not available for PROFIBUS  |de|Über PROFIBUS nicht verfügbar")
        .help("This parameter is not available for PROFIBUS  |de|Dieser Parameter ist über PROFIBUS nicht verfügbar")
        .classFlags({12})
        .enumType(1, 0).defaultValue(0)
        .enumerator(0, "Not available for PROFIBUS  |de|Über PROFIBUS nicht verfügbar")
        .readOnly().done();
}
