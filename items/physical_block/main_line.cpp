// Line 1 of the local display: what it shows, its 100 % value and its format.
#include "items/common/Attributes.h"
#include "items/physical_block/Functions.h"

CDDObject* attr_phys_hmi_assign_line_1(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // A channel's values are offered only while that channel measures; values
    // from both channels only while both do.
    CVariableAttributes v(calc, context, object);
    // Both lambdas hold v by reference and read the item again at every call. A nonzero value
    // counts as measuring.
    auto channel1 = [&v] { return v.value(ID_trans1_sensor_measurement) != 0; };
    auto channel2 = [&v] { return v.value(ID_trans2_sensor_measurement) != 0; };
    v.label("Assign  |de|Zuordnung").help("Assign  |de|Zuordnung")
        .classFlags({14})
        .enumType(1, 0)
        .defaultValue(1)
        .enumerator(0, "Off  |de|Aus  |fr|Fermé  |it|Più distante");
    // Example: with channel 1 measuring and channel 2 not, this part offers 0, 1, 4, 19, 22 and
    // 33, followed by the fixed entries from 69 on.
    if (channel1()) v.enumerator(1, "Volume flow CH1  |de|Volumenfluss K1");
    if (channel2()) v.enumerator(2, "Volume flow CH2  |de|Volumenfluss K2");
    // Combined and averaged values need both channels, so 3, 6, 21 and 35 appear only when both
    // lambdas return true.
    if (channel1() && channel2()) v.enumerator(3, "Calculated volume flow  |de|Berechneter Volumenfluss");
    if (channel1()) v.enumerator(4, "Volume flow % CH1  |de|Volumenfluss in % K1");
    if (channel2()) v.enumerator(5, "Volume flow % CH2  |de|Volumenfluss in % K2");
    if (channel1() && channel2()) v.enumerator(6, "Calculated volume flow %  |de|Berechneter Volumenfluss in %");
    if (channel1()) v.enumerator(19, "Sound velocity CH1  |de|Schallgeschwindigkeit K1");
    if (channel2()) v.enumerator(20, "Sound velocity CH2  |de|Schallgeschwindigkeit K2");
    if (channel1() && channel2()) {
        v.enumerator(21, "Sound velocity AVG  |de|Schallgeschwindigkeit AVG  |fr|Sound velocity AVG"
                         "  |it|Velocita suono AVG");
    }
    if (channel1()) v.enumerator(22, "Signal strength CH1  |de|Signalstärke K1");
    if (channel2()) v.enumerator(23, "Signal strength CH2  |de|Signalstärke K2");
    if (channel1()) v.enumerator(33, "Flow velocity CH1  |de|Durchflussgeschwindigkeit K1");
    if (channel2()) v.enumerator(34, "Flow velocity CH2  |de|Durchflussgeschwindigkeit K2");
    if (channel1() && channel2()) v.enumerator(35, "Flow velocity AVG  |de|Mittlere Durchflussgeschwindigkeit");
    // Entries 69 to 93 do not depend on either channel and are added in every case.
    v.enumerator(69, "DELTA T K1")
        .enumerator(73, "DELTA T K2")
        .enumerator(80, "AI1-Out value")
        .enumerator(81, "AI2-Out value")
        .enumerator(82, "AI3-Out value")
        .enumerator(83, "AI4-Out value")
        .enumerator(84, "AI5-Out value")
        .enumerator(85, "AI6-Out value")
        .enumerator(86, "AI7-Out value")
        .enumerator(87, "AI8-Out value")
        .enumerator(90, "AO-Display value")
        .enumerator(91, "TOT - Out value 1")
        .enumerator(92, "TOT - Out value 2")
        .enumerator(93, "TOT - Out value 3");
    // readWrite() is called only after every enumerator has been added, and done() returns the
    // finished object.
    return v.readWrite().done();
}

// A float with no range, shown with format 5.4f. These are the same attributes that
// hundredPercentValue gives in display_settings.cpp.
CDDObject* attr_phys_hmi_100pc_value(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // No handling call: the object keeps the handling it came with.
    return CVariableAttributes(calc, context, object)
        .label("100%-value  |de|100%-Wert").help("100%-value")
        .classFlags({14})
        .floatType(kNoRange)
        .displayFormat("5.4f")
        .done();
}

// Values 0 to 4 count the digits behind the point, and the default 4 gives X . XXXX. These texts
// put blanks around the point, unlike numberFormat in display_settings.cpp, so the two lists
// differ.
CDDObject* attr_phys_hmi_format(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label("Format  |de|Format").help("Format")
        .classFlags({14})
        .enumType(1, 0)
        .defaultValue(4)
        .enumerator(0, "XXXXX .")
        .enumerator(1, "XXXX . X")
        .enumerator(2, "XXX . XX")
        .enumerator(3, "XX . XXX")
        .enumerator(4, "X . XXXX")
        .readWrite()
        .done();
}
