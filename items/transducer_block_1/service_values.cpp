// Channel 1's service values: the figures of the transit-time measurement and
// of the amplifier, with their commands at relative indices 123 to 133. The
// host shows them at the service access level only; their attributes are the
// same at every level.
#include "items/common/Tables.h"
#include "items/transducer_block_1/Functions.h"

namespace {

// A transit-time figure: measured by the device, read only.
CDDObject* transitTime(CVariableAttributes& v, const char* unit) {
    // Sets class 14, an unranged float, the constant unit passed in and read-only access, then
    // done() finishes the variable. "5.2f" shows two decimals, so 1.234 µs appears as 1.23. Every
    // transit-time callback below goes through here, and only the unit differs: ns for Delta T, µs
    // for the rest.
    return v.classFlags({14})
        .floatType(kNoRange)
        .displayFormat("5.2f")
        .constantUnit(unit)
        .readOnly().done();
}

// An amplifier figure; the item adds its unit, if any. Its handling is left
// to the host although it has a write command.
CVariableAttributes& amplifierValue(CVariableAttributes& v) {
    // Returns the builder unfinished, so each caller can chain a constant unit where it has one
    // and must then call done() itself. The default is 0.0, and "5.4f" shows four decimals, so a
    // burst voltage of 12.5 reads 12.5000. Unlike transitTime, no access is set here.
    return v.classFlags({14})
        .floatType(kNoRange).defaultValue(0.0)
        .displayFormat("5.4f");
}

}  // namespace

// Transit times.

CDDObject* attr_trans1_srv_delta_t(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // Each callback builds on a CVariableAttributes made from its three arguments. It sets label
    // and help first and leaves the rest to the shared shape, whose done() yields the returned
    // object.
    CVariableAttributes v(calc, context, object);
    v.label("Delta T").help("Delta T");
    return transitTime(v, "ns");
}

CDDObject* attr_trans1_srv_act_transit_time(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    // The label holds every language in one string: the English text first, then each translation
    // after its marker, such as "|de|". The help is English only.
    v.label("Actual transit time  |de|Gemessene Laufzeit  |fr|Temps trans. inst  |it|Tempo transito attuale")
        .help("Actual transit time");
    return transitTime(v, "µs");
}

CDDObject* attr_trans1_srv_nom_transit_time(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label("Nom. transit time  |de|Soll-Laufzeit  |fr|Temps trans. nom.  |it|Tempo transito nom.")
        .help("Nom. transit time");
    return transitTime(v, "µs");
}

CDDObject* attr_trans1_srv_time_flight_min(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    // This label carries only a German translation; the help stays English.
    v.label("Time flight min.  |de|Min. Laufzeit").help("Time flight min.");
    return transitTime(v, "µs");
}

// The device description gives the maximum the minimum's help.
CDDObject* attr_trans1_srv_time_flight_max(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label("Time flight max.  |de|Max. Laufzeit").help("Time flight min.");
    return transitTime(v, "µs");
}

// Amplifier operation.

CDDObject* attr_trans1_srv_burst_frequency(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label("Burst frequency  |de|Anregungsfrequenz").help("Burst frequency");
    // The three frequencies and the burst voltage chain a constant unit, Hz or V, onto the shared
    // shape before done(); the shape itself carries none.
    return amplifierValue(v).constantUnit("Hz").done();
}

CDDObject* attr_trans1_srv_rcv_frequency(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label("Rcv. frequency  |de|Empfangsfrequenz").help("Rcv. frequency");
    return amplifierValue(v).constantUnit("Hz").done();
}

CDDObject* attr_trans1_srv_reson_frequency(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label("Reson. frequency  |de|Resonanzfrequenz").help("Reson. frequency");
    return amplifierValue(v).constantUnit("Hz").done();
}

CDDObject* attr_trans1_srv_burst_voltage(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label("Burst voltage  |de|Sendespannung").help("Burst voltage");
    return amplifierValue(v).constantUnit("V").done();
}

CDDObject* attr_trans1_srv_gain_amp(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label("Gain amplifier  |de|Verstärker Elektr.").help("Gain amplifier");
    // Gain and status carry no unit, so done() follows the shared shape directly.
    return amplifierValue(v).done();
}

CDDObject* attr_trans1_srv_status_amp(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label("Status amplifier  |de|Status Verstärker").help("Status amplifier");
    return amplifierValue(v).done();
}

namespace {

// Each row names a command, its direction, the parameter that onBlock reaches from the block and a
// relative index, and the variables it carries. The transit times at 123 to 127 have a read
// command only, matching their read-only attributes. Each of 128 to 133 has a read row and a write
// row on the same index and variable, read first.
const CCommandRow kCommands[] = {
    {ID_read_trans1_srv_delta_t, kRead, onBlock(ID_transducer_block_1, 123), {ID_trans1_srv_delta_t}},
    {ID_read_trans1_srv_act_transit_time, kRead, onBlock(ID_transducer_block_1, 124), {ID_trans1_srv_act_transit_time}},
    {ID_read_trans1_srv_nom_transit_time, kRead, onBlock(ID_transducer_block_1, 125), {ID_trans1_srv_nom_transit_time}},
    {ID_read_trans1_srv_time_flight_min, kRead, onBlock(ID_transducer_block_1, 126), {ID_trans1_srv_time_flight_min}},
    {ID_read_trans1_srv_time_flight_max, kRead, onBlock(ID_transducer_block_1, 127), {ID_trans1_srv_time_flight_max}},
    {ID_read_trans1_srv_burst_frequency, kRead, onBlock(ID_transducer_block_1, 128), {ID_trans1_srv_burst_frequency}},
    {ID_write_trans1_srv_burst_frequency, kWrite, onBlock(ID_transducer_block_1, 128), {ID_trans1_srv_burst_frequency}},
    {ID_read_trans1_srv_rcv_frequency, kRead, onBlock(ID_transducer_block_1, 129), {ID_trans1_srv_rcv_frequency}},
    {ID_write_trans1_srv_rcv_frequency, kWrite, onBlock(ID_transducer_block_1, 129), {ID_trans1_srv_rcv_frequency}},
    {ID_read_trans1_srv_reson_frequency, kRead, onBlock(ID_transducer_block_1, 130), {ID_trans1_srv_reson_frequency}},
    {ID_write_trans1_srv_reson_frequency, kWrite, onBlock(ID_transducer_block_1, 130), {ID_trans1_srv_reson_frequency}},
    {ID_read_trans1_srv_burst_voltage, kRead, onBlock(ID_transducer_block_1, 131), {ID_trans1_srv_burst_voltage}},
    {ID_write_trans1_srv_burst_voltage, kWrite, onBlock(ID_transducer_block_1, 131), {ID_trans1_srv_burst_voltage}},
    {ID_read_trans1_srv_gain_amp, kRead, onBlock(ID_transducer_block_1, 132), {ID_trans1_srv_gain_amp}},
    {ID_write_trans1_srv_gain_amp, kWrite, onBlock(ID_transducer_block_1, 132), {ID_trans1_srv_gain_amp}},
    {ID_read_trans1_srv_status_amp, kRead, onBlock(ID_transducer_block_1, 133), {ID_trans1_srv_status_amp}},
    {ID_write_trans1_srv_status_amp, kWrite, onBlock(ID_transducer_block_1, 133), {ID_trans1_srv_status_amp}},
};

}  // namespace

// Hands the whole table to registerRows, so a row added above is registered without a change here.
void registerTrans1ServiceValuesRows(CFunctionTables& tables) { registerRows(tables, kCommands); }
