// Troubleshooting selector and operating-hours counter.
#include "items/common/Attributes.h"
#include "items/common/DeviceMenuTexts.h"
#include "items/physical_block/Functions.h"

CDDObject* attr_phys_troubleshooting(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // The user may keep the group the device reports, or cancel: only that
    // group is offered beside "Cancel".
    CVariableAttributes v(calc, context, object);
    // Compares the item's current value, read through its own ID, with a group number.
    auto own = [&v](int32_t group) { return v.value(ID_phys_troubleshooting) == group; };
    v.label(kTroubleshootingLabel).help("Troubleshooting")
        .classFlags({2})
        .enumType(1, 0)
        .defaultValue(0)
        .enumerator(0, "Cancel  |de|Abbrechen");
    // At most one of these tests holds: with a value of 7 the list is Cancel and Current Output;
    // with 0, or a value outside 1 to 23, only Cancel remains.
    if (own(1)) v.enumerator(1, "Measuring values  |de|Messwerte");
    if (own(2)) v.enumerator(2, "System units  |de|Systemeinheiten");
    if (own(3)) v.enumerator(3, "Density param.  |de|Dichte Parameter");
    if (own(4)) v.enumerator(4, "Quick setup  |de|Quick setup");
    if (own(5)) v.enumerator(5, "User interface  |de|Anzeige");
    if (own(6)) v.enumerator(6, "Totalizer  |de|Summenzähler");
    if (own(7)) v.enumerator(7, "Current Output  |de|Stromausgang");
    if (own(8)) v.enumerator(8, "Puls/freq.out.  |de|Imp/freq.ausg.");
    if (own(9)) v.enumerator(9, "Relay output  |de|Relaisausgang");
    if (own(10)) v.enumerator(10, "Status Input  |de|Statuseingang");
    if (own(11)) v.enumerator(11, "Current input  |de|Stromeingang");
    if (own(12)) v.enumerator(12, "Communication  |de|Kommunikation");
    if (own(13)) v.enumerator(13, "Processparameter  |de|Prozessparameter");
    if (own(14)) v.enumerator(14, "Systemparameter  |de|Systemparameter");
    if (own(15)) v.enumerator(15, "Sensor data  |de|Aufnehmer-Daten");
    if (own(16)) v.enumerator(16, "Batch Funktion  |de|Abfüllfunktion");
    if (own(17)) v.enumerator(17, "Advan. diagnosis  |de|Erweit.diagnose");
    if (own(18)) v.enumerator(18, "Amp parameters  |de|Amp parameters");
    if (own(19)) v.enumerator(19, "Supervision  |de|Überwachung");
    if (own(20)) v.enumerator(20, "Version info  |de|Version-Info");
    if (own(21)) v.enumerator(21, "Service & Analysis  |de|Service & Analyse");
    if (own(22)) v.enumerator(22, "Product info  |de|Produkt-Info");
    if (own(23)) v.enumerator(23, "Filter parameter  |de|Filterparameter");
    // Read write, so the user can pick Cancel or the one group offered.
    return v.readWrite().done();
}

// A float with no range and default 0.0, shown with the format 7.6f and the fixed unit h, and read
// only.
CDDObject* attr_phys_operation_hours(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label("Operation Hours  |de|Betriebsstunden").help("phys_operation_hours_Help")
        .classFlags({14})
        .floatType(kNoRange)
        .defaultValue(0.0)
        .displayFormat("7.6f")
        .constantUnit("h")
        .readOnly()
        .done();
}
