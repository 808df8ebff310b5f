// Channel 2's service values: the figures of the transit-time measurement and
// of the amplifier, described as channel 1 describes its own
// (service_value_variables.h), with their commands at relative indices 123
// to 133.
#include "catalogue/ItemIds.h"
#include "items/common/Tables.h"
#include "items/transducer_block_1/service_value_variables.h"
#include "items/transducer_block_2/Functions.h"

// Transit times.

CDDObject* attr_trans2_srv_delta_t(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // The transit-time values at 123 to 127 have only read rows. Their helpers return the finished
    // object, so no done() follows.
    CVariableAttributes v(calc, context, object);
    return serviceDeltaT(v);
}

// The actual transit time at 124 is read only. The nominal one at 125 comes from its own helper.
CDDObject* attr_trans2_srv_act_transit_time(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return serviceActTransitTime(v);
}

CDDObject* attr_trans2_srv_nom_transit_time(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return serviceNomTransitTime(v);
}

// The minimum's helper takes no text, while the maximum's helper below receives a text from this
// wrapper.
CDDObject* attr_trans2_srv_time_flight_min(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return serviceTimeFlightMin(v);
}

// The text passed here is the only string this file chooses for a helper. Changing it leaves the
// minimum at 126 unaffected.
CDDObject* attr_trans2_srv_time_flight_max(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return serviceTimeFlightMax(v, "Time flight max.");
}

// Amplifier operation.

CDDObject* attr_trans2_srv_burst_frequency(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // The amplifier values at 128 to 133 all have read and write rows; burst frequency comes
    // first, at 128.
    CVariableAttributes v(calc, context, object);
    return serviceBurstFrequency(v);
}

// rcv frequency at 129 and reson frequency at 130 are separate variables, each with its own helper
// and its own pair of rows.
CDDObject* attr_trans2_srv_rcv_frequency(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return serviceRcvFrequency(v);
}

CDDObject* attr_trans2_srv_reson_frequency(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return serviceResonFrequency(v);
}

// Burst voltage is at 131 and gain at 132, each readable and writable.
CDDObject* attr_trans2_srv_burst_voltage(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return serviceBurstVoltage(v);
}

CDDObject* attr_trans2_srv_gain_amp(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return serviceGainAmp(v);
}

// The status variable at 133 has the last rows of the table and, unlike the transit times, can be
// written.
CDDObject* attr_trans2_srv_status_amp(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return serviceStatusAmp(v);
}

namespace {

// The table has seventeen rows: one read row for each transit-time index from 123 to 127, then a
// read and a write row for each index from 128 to 133.
const CCommandRow kCommands[] = {
    {ID_read_trans2_srv_delta_t, kRead, onBlock(ID_transducer_block_2, 123), {ID_trans2_srv_delta_t}},
    {ID_read_trans2_srv_act_transit_time, kRead, onBlock(ID_transducer_block_2, 124), {ID_trans2_srv_act_transit_time}},
    {ID_read_trans2_srv_nom_transit_time, kRead, onBlock(ID_transducer_block_2, 125), {ID_trans2_srv_nom_transit_time}},
    {ID_read_trans2_srv_time_flight_min, kRead, onBlock(ID_transducer_block_2, 126), {ID_trans2_srv_time_flight_min}},
    {ID_read_trans2_srv_time_flight_max, kRead, onBlock(ID_transducer_block_2, 127), {ID_trans2_srv_time_flight_max}},
    {ID_read_trans2_srv_burst_frequency, kRead, onBlock(ID_transducer_block_2, 128), {ID_trans2_srv_burst_frequency}},
    {ID_write_trans2_srv_burst_frequency, kWrite, onBlock(ID_transducer_block_2, 128), {ID_trans2_srv_burst_frequency}},
    {ID_read_trans2_srv_rcv_frequency, kRead, onBlock(ID_transducer_block_2, 129), {ID_trans2_srv_rcv_frequency}},
    {ID_write_trans2_srv_rcv_frequency, kWrite, onBlock(ID_transducer_block_2, 129), {ID_trans2_srv_rcv_frequency}},
    {ID_read_trans2_srv_reson_frequency, kRead, onBlock(ID_transducer_block_2, 130), {ID_trans2_srv_reson_frequency}},
    {ID_write_trans2_srv_reson_frequency, kWrite, onBlock(ID_transducer_block_2, 130), {ID_trans2_srv_reson_frequency}},
    {ID_read_trans2_srv_burst_voltage, kRead, onBlock(ID_transducer_block_2, 131), {ID_trans2_srv_burst_voltage}},
    {ID_write_trans2_srv_burst_voltage, kWrite, onBlock(ID_transducer_block_2, 131), {ID_trans2_srv_burst_voltage}},
    {ID_read_trans2_srv_gain_amp, kRead, onBlock(ID_transducer_block_2, 132), {ID_trans2_srv_gain_amp}},
    {ID_write_trans2_srv_gain_amp, kWrite, onBlock(ID_transducer_block_2, 132), {ID_trans2_srv_gain_amp}},
    {ID_read_trans2_srv_status_amp, kRead, onBlock(ID_transducer_block_2, 133), {ID_trans2_srv_status_amp}},
    {ID_write_trans2_srv_status_amp, kWrite, onBlock(ID_transducer_block_2, 133), {ID_trans2_srv_status_amp}},
};

}  // namespace

// Registers the seventeen rows above in one call, so a row added to kCommands needs no change
// here.
void registerTrans2ServiceValuesRows(CFunctionTables& tables) { registerRows(tables, kCommands); }
