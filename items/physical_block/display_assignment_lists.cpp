// The display-line assignment lists and the calculated-main-value selection.
//
// Every list draws its rows from one table of display codes. A row that shows a
// channel's value is offered only while that channel measures; the host is
// asked for the measuring mode anew at every gated row, so the lists follow a
// change of mode at once.
#include "items/common/Attributes.h"
#include "items/physical_block/Functions.h"

namespace {

// Which measuring channels must be switched on for a row to be offered.
enum class Gate : uint8_t { always, channel1, channel2, bothChannels };

// Which lines offer a row.
enum class Lines : uint8_t { all, additionalAndInformation, informationOnly };

enum class Line : uint8_t { mainMultiplex, additional, information };

struct LineAssignment {
    int32_t value;
    const char* description;
    Gate gate;
    Lines lines;
};

// The display codes in ascending order; every row's help is empty.
constexpr LineAssignment lineAssignmentTable[] = {
    {0, "Off  |de|Aus  |fr|Fermé  |it|Più distante", Gate::always, Lines::all},
    {1, "Volume flow CH1  |de|Volumenfluss K1", Gate::channel1, Lines::all},
    {2, "Volume flow CH2  |de|Volumenfluss K2", Gate::channel2, Lines::all},
    {3, "Calculated volume flow  |de|Berechneter Volumenfluss", Gate::bothChannels, Lines::all},
    {4, "Volume flow % CH1  |de|Volumenfluss in % K1", Gate::channel1, Lines::all},
    {5, "Volume flow % CH2  |de|Volumenfluss in % K2", Gate::channel2, Lines::all},
    {6, "Calculated volume flow %  |de|Berechneter Volumenfluss in %", Gate::bothChannels, Lines::all},
    {19, "Sound velocity CH1  |de|Schallgeschwindigkeit K1", Gate::channel1, Lines::all},
    {20, "Sound velocity CH2  |de|Schallgeschwindigkeit K2", Gate::channel2, Lines::all},
    {21, "Sound velocity AVG  |de|Schallgeschwindigkeit AVG  |fr|Sound velocity AVG  |it|Velocita suono AVG", Gate::bothChannels, Lines::all},
    {22, "Signal strength CH1  |de|Signalstärke K1", Gate::channel1, Lines::all},
    {23, "Signal strength CH2  |de|Signalstärke K2", Gate::channel2, Lines::all},
    {33, "Flow velocity CH1  |de|Durchflussgeschwindigkeit K1", Gate::channel1, Lines::all},
    {34, "Flow velocity CH2  |de|Durchflussgeschwindigkeit K2", Gate::channel2, Lines::all},
    {35, "Flow velocity AVG  |de|Mittlere Durchflussgeschwindigkeit", Gate::bothChannels, Lines::all},
    {36, "Volume flow bargraph % CH1  |de|Volumenfluss Bargraph in % K1", Gate::channel1, Lines::additionalAndInformation},
    {37, "Volume flow bargraph % CH2  |de|Volumenfluss Bargraph in % K2", Gate::channel2, Lines::additionalAndInformation},
    {38, "Calculated Volume flow bargraph %  |de|Berechneter Volumenfluss Bargraph in %", Gate::bothChannels, Lines::additionalAndInformation},
    {45, "Signalstrength bargraph % CH1  |de|Signalstärke Bargraph in % K1", Gate::channel1, Lines::additionalAndInformation},
    {46, "Signalstrength bargraph % CH2  |de|Signalstärke Bargraph in % K2", Gate::channel2, Lines::additionalAndInformation},
    {62, "Operation/System Condition  |de|Betriebs-/Systemzustand  |fr|Condition/fonct. système  "
         "|it|Condizioni oper./sistema", Gate::always, Lines::informationOnly},
    {65, "Flow direction CH1  |de|Durchfluss-Richtung K1", Gate::channel1, Lines::additionalAndInformation},
    {66, "Flow direction CH2  |de|Durchfluss-Richtung K2", Gate::channel2, Lines::additionalAndInformation},
    {67, "Calculated Flow direction  |de|Berechnete Durchfluss-Richtung", Gate::bothChannels, Lines::additionalAndInformation},
    {69, "DELTA T K1", Gate::always, Lines::all},
    {73, "DELTA T K2", Gate::always, Lines::all},
    {80, "AI1-Out value", Gate::always, Lines::all},
    {81, "AI2-Out value", Gate::always, Lines::all},
    {82, "AI3-Out value", Gate::always, Lines::all},
    {83, "AI4-Out value", Gate::always, Lines::all},
    {84, "AI5-Out value", Gate::always, Lines::all},
    {85, "AI6-Out value", Gate::always, Lines::all},
    {86, "AI7-Out value", Gate::always, Lines::all},
    {87, "AI8-Out value", Gate::always, Lines::all},
    {90, "AO-Display value", Gate::always, Lines::all},
    {91, "TOT - Out value 1", Gate::always, Lines::all},
    {92, "TOT - Out value 2", Gate::always, Lines::all},
    {93, "TOT - Out value 3", Gate::always, Lines::all},
    {97, "TAG name  |de|Messstellen-Bezeichnung  |fr|Nom repere  |it|Nome TAG", Gate::always, Lines::additionalAndInformation},
};

bool offeredOn(Line line, Lines lines) {
    switch (lines) {
    case Lines::all:
        return true;
    case Lines::additionalAndInformation:
        return line != Line::mainMultiplex;
    case Lines::informationOnly:
        return line == Line::information;
    }
    return false;
}

// A channel counts as switched on for every mode but 0 (also for a value the
// mode's enumeration does not know).
bool channelOn(CVariableAttributes& v, int32_t modeVariable) { return v.value(modeVariable) != 0; }

bool gateHolds(CVariableAttributes& v, Gate gate) {
    switch (gate) {
    case Gate::always:
        return true;
    case Gate::channel1:
        return channelOn(v, ID_trans1_sensor_measurement);
    case Gate::channel2:
        return channelOn(v, ID_trans2_sensor_measurement);
    case Gate::bothChannels:
        return channelOn(v, ID_trans1_sensor_measurement) && channelOn(v, ID_trans2_sensor_measurement);
    }
    return false;
}

// One assignment list: the common attributes around the rows the line offers
// under the current measuring modes.
CDDObject* assignmentList(CVariableAttributes& v, Line line, int32_t defaultCode) {
    v.label("Assign  |de|Zuordnung").help("Assign  |de|Zuordnung").classFlags({14})
        .enumType(1, 0).defaultValue(defaultCode);
    for (const LineAssignment& row : lineAssignmentTable) {
        if (offeredOn(line, row.lines) && gateHolds(v, row.gate)) v.enumerator(row.value, row.description);
    }
    return v.readWrite().done();
}

}  // namespace

CDDObject* attr_phys_hmi_xline_calc_m_val(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.classFlags({2}).label("X-Line calculated main values|de|XZeile berechnete Hauptwerte")
        .enumType(1, 5)
        .enumerator(3, "|en|(CH1 + CH2) / 2  |de|(K1 + K2) / 2");
    // Sum and difference make no sense while a channel measures with an inline sensor.
    if (v.value(ID_trans1_sensor_measurement) != 6 && v.value(ID_trans2_sensor_measurement) != 6) {
        v.enumerator(4, "|en|CH1 + CH2  |de|K1 + K2").enumerator(5, "|en|CH1 - CH2  |de|K1 - K2");
    }
    return v.readWrite().done();
}

CDDObject* attr_phys_hmi_mult_assign_line(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return assignmentList(v, Line::mainMultiplex, 0);
}

CDDObject* attr_phys_hmi_assign_line_add(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return assignmentList(v, Line::additional, 91);
}

CDDObject* attr_phys_hmi_mult_assign_line_add(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return assignmentList(v, Line::additional, 0);
}

CDDObject* attr_phys_hmi_assign_line_info(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return assignmentList(v, Line::information, 62);
}

CDDObject* attr_phys_hmi_mult_assign_line_info(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return assignmentList(v, Line::information, 0);
}
