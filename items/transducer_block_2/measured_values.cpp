// Channel 2's flow velocity and signal strength, and the main values the
// device calculates from both channels: volume-flow average, sum and
// difference, sound-velocity and flow-velocity averages. The records are
// declared as signed integers; their callbacks answer with a float value and
// two enumerated status halves.
#include "items/common/DeviceMenuTexts.h"
#include "items/common/Tables.h"
#include "items/transducer_block_1/status_tables.h"
#include "items/transducer_block_2/Functions.h"

namespace {

// Only read rows exist, at indices 53 to 59, so nothing here can be written through these
// commands. Each record row lists its value variable, then two status variables with kQualityMask
// and kLimitMask, so one reply is split by those masks into the quality and limit halves. Signal
// strength at 54 is the exception: one variable and no status halves.
const CCommandRow kCommands[] = {
    {ID_read_trans2_flow_velocity, kRead, onBlock(ID_transducer_block_2, 53),
     {ID_trans2_flow_velocity_value, {ID_trans2_flow_velocity_status_quality, kQualityMask},
      {ID_trans2_flow_velocity_status_limit, kLimitMask}}},
    {ID_read_trans2_signalstrength, kRead, onBlock(ID_transducer_block_2, 54), {ID_trans2_signalstrength}},
    {ID_read_trans2_volume_flow_avg, kRead, onBlock(ID_transducer_block_2, 55),
     {ID_trans2_volume_flow_avg, {ID_trans2_volume_flow_avg_status_quality, kQualityMask},
      {ID_trans2_volume_flow_avg_status_limit, kLimitMask}}},
    {ID_read_trans2_volume_flow_sum, kRead, onBlock(ID_transducer_block_2, 56),
     {ID_trans2_volume_flow_sum, {ID_trans2_volume_flow_sum_status_quality, kQualityMask},
      {ID_trans2_volume_flow_sum_status_limit, kLimitMask}}},
    {ID_read_trans2_volume_flow_diff, kRead, onBlock(ID_transducer_block_2, 57),
     {ID_trans2_volume_flow_diff, {ID_trans2_volume_flow_diff_status_quality, kQualityMask},
      {ID_trans2_volume_flow_diff_status_limit, kLimitMask}}},
    {ID_read_trans2_sound_velocity_avg, kRead, onBlock(ID_transducer_block_2, 58),
     {ID_trans2_sound_velocity_avg, {ID_trans2_sound_velocity_avg_status_quality, kQualityMask},
      {ID_trans2_sound_velocity_avg_status_limit, kLimitMask}}},
    {ID_read_trans2_flow_velocity_avg, kRead, onBlock(ID_transducer_block_2, 59),
     {ID_trans2_flow_velocity_avg, {ID_trans2_flow_velocity_avg_status_quality, kQualityMask},
      {ID_trans2_flow_velocity_avg_status_limit, kLimitMask}}},
};

}  // namespace

// Flow velocity.

CDDObject* attr_trans2_flow_velocity_value(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // Flow velocity is the only record whose value variable carries a _value suffix. It is also
    // the only one using kMeasuredValueHelp; the other records pass their help text as a literal.
    CVariableAttributes v(calc, context, object);
    return recordValue(v, kFlowVelocityLabel, kMeasuredValueHelp).done();
}

// The quality half receives the bits that kQualityMask selects from the record's reply, as the row
// at index 53 declares. recordQuality gives every record the same description. Each record still
// needs its own callback, because each status variable has its own ID.
CDDObject* attr_trans2_flow_velocity_status_quality(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return recordQuality(v).done();
}

// The limit half works the same way, using the bits under kLimitMask.
CDDObject* attr_trans2_flow_velocity_status_limit(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return recordLimit(v).done();
}

// Signal strength.

CDDObject* attr_trans2_signalstrength(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // Signal strength has no status halves, which matches its single-variable row at index 54. It
    // is described by its own helper rather than by recordValue.
    CVariableAttributes v(calc, context, object);
    return signalStrength(v).done();
}

// Volume-flow average.

CDDObject* attr_trans2_volume_flow_avg(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // The label is a list of language sections: the text before the first marker, then one section
    // after each |de|, |fr| and |it| marker. The help is a single English text.
    CVariableAttributes v(calc, context, object);
    return recordValue(v,
                       "Volume flow average  |de|Mittlerer Volumenfluss  |fr|Volume flow average  "
                       "|it|Portata volumetrica media",
                       "Volume flow average")
        .done();
}

// This is identical to the other quality callbacks; only the variable it is registered for
// differs.
CDDObject* attr_trans2_volume_flow_avg_status_quality(CAttributeCalculation& calc, int32_t context,
                                                      CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return recordQuality(v).done();
}

// Record callbacks come in threes per index (value, quality, limit), in the same order as the row
// lists their variables.
CDDObject* attr_trans2_volume_flow_avg_status_limit(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return recordLimit(v).done();
}

// Volume-flow sum.

CDDObject* attr_trans2_volume_flow_sum(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // The sum takes its label from the shared constant kVolumeFlowSumLabel but its help from a
    // literal. Changing one therefore does not change the other.
    CVariableAttributes v(calc, context, object);
    return recordValue(v,
                       kVolumeFlowSumLabel,
                       "Volume flow sum")
        .done();
}

CDDObject* attr_trans2_volume_flow_sum_status_quality(CAttributeCalculation& calc, int32_t context,
                                                      CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return recordQuality(v).done();
}

CDDObject* attr_trans2_volume_flow_sum_status_limit(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return recordLimit(v).done();
}

// Volume-flow difference.

CDDObject* attr_trans2_volume_flow_diff(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // The difference is at index 57. Its label follows the same language-section layout as the
    // average's.
    CVariableAttributes v(calc, context, object);
    return recordValue(v,
                       "Volume flow difference  |de|Differenz Volumenfluss  |fr|Volume flow difference  "
                       "|it|Diff. portata volumetrica",
                       "Volume flow difference")
        .done();
}

CDDObject* attr_trans2_volume_flow_diff_status_quality(CAttributeCalculation& calc, int32_t context,
                                                       CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return recordQuality(v).done();
}

CDDObject* attr_trans2_volume_flow_diff_status_limit(CAttributeCalculation& calc, int32_t context,
                                                     CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return recordLimit(v).done();
}

// Sound-velocity average.

CDDObject* attr_trans2_sound_velocity_avg(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // The sound-velocity average is at index 58. It goes through the same recordValue path as the
    // volume-flow records and differs only in its texts.
    CVariableAttributes v(calc, context, object);
    return recordValue(v,
                       "Sound velocity average  |de|Mittlere Schallgeschwindigkeit  |fr|Vitesse moyen. son  "
                       "|it|Velocita suono media",
                       "Sound velocity average")
        .done();
}

CDDObject* attr_trans2_sound_velocity_avg_status_quality(CAttributeCalculation& calc, int32_t context,
                                                         CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return recordQuality(v).done();
}

CDDObject* attr_trans2_sound_velocity_avg_status_limit(CAttributeCalculation& calc, int32_t context,
                                                       CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return recordLimit(v).done();
}

// Flow-velocity average.

CDDObject* attr_trans2_flow_velocity_avg(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // The flow-velocity average is at index 59. Like the sum, it uses a shared label constant and
    // a literal help.
    CVariableAttributes v(calc, context, object);
    return recordValue(v,
                       kFlowVelocityAverageLabel,
                       "Flow velocity average")
        .done();
}

CDDObject* attr_trans2_flow_velocity_avg_status_quality(CAttributeCalculation& calc, int32_t context,
                                                        CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return recordQuality(v).done();
}

CDDObject* attr_trans2_flow_velocity_avg_status_limit(CAttributeCalculation& calc, int32_t context,
                                                      CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return recordLimit(v).done();
}

// Registers the seven read rows of this file in one call.
void registerTrans2MeasuredValuesRows(CFunctionTables& tables) { registerRows(tables, kCommands); }
