// Transducer block 2 (channel 2): the standard parameters after the block
// header, at relative indices 1 to 7: static revision, tag, strategy, alert
// key, target mode, mode record and alarm summary. The variables are the same
// on both channels (block_parameters.h); revision, tag, actual and permitted
// mode are those of every block (BlockParameterShapes.h).
#include "items/common/Attributes.h"
#include "items/common/BlockParameterShapes.h"
#include "items/common/Tables.h"
#include "items/transducer_block_1/block_parameters.h"
#include "items/transducer_block_2/Functions.h"

namespace {

// Only tag, strategy, alert key and target mode can be written; the mode
// record and the alarm summary are read as a whole.
const CCommandRow kCommands[] = {
    {ID_read_trans2_st_rev, kRead, onBlock(ID_transducer_block_2, 1), {ID_trans2_st_rev}},
    {ID_read_trans2_tag_desc, kRead, onBlock(ID_transducer_block_2, 2), {ID_trans2_tag_desc}},
    {ID_write_trans2_tag_desc, kWrite, onBlock(ID_transducer_block_2, 2), {ID_trans2_tag_desc}},
    {ID_read_trans2_strategy, kRead, onBlock(ID_transducer_block_2, 3), {ID_trans2_strategy}},
    {ID_write_trans2_strategy, kWrite, onBlock(ID_transducer_block_2, 3), {ID_trans2_strategy}},
    {ID_read_trans2_alert_key, kRead, onBlock(ID_transducer_block_2, 4), {ID_trans2_alert_key}},
    {ID_write_trans2_alert_key, kWrite, onBlock(ID_transducer_block_2, 4), {ID_trans2_alert_key}},
    {ID_read_trans2_target_mode, kRead, onBlock(ID_transducer_block_2, 5), {ID_trans2_target_mode}},
    {ID_write_trans2_target_mode, kWrite, onBlock(ID_transducer_block_2, 5), {ID_trans2_target_mode}},
    {ID_read_trans2_mode, kRead, onBlock(ID_transducer_block_2, 6),
     {ID_trans2_actual_mode, ID_trans2_permitted_mode, ID_trans2_normal_mode}},
    {ID_read_trans2_alarm, kRead, onBlock(ID_transducer_block_2, 7),
     {ID_trans2_current_state_alarm_sum, ID_trans2_unacknowledged_state_alarm_sum,
      ID_trans2_unreported_state_alarm_sum, ID_trans2_disabled_state_alarm_sum}},
};

}  // namespace

// Hands the eleven command rows above to registerRows. The mode row at index 6 fills three
// variables and the alarm row at index 7 fills four, so each of those two parameters comes in
// through a single read.
void registerTrans2StandardParameterRows(CFunctionTables& tables) { registerRows(tables, kCommands); }

// Index 1 has a read row only, so nothing here writes the static revision.
CDDObject* attr_trans2_st_rev(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return staticRevision(v).done();
}

// Tag description at index 2, read and written through the same index.
CDDObject* attr_trans2_tag_desc(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return tagDescription(v).done();
}

// Strategy, alert key and target mode use the transducer shapes rather than the common block ones,
// and each has both a read and a write row, at indices 3, 4 and 5.
CDDObject* attr_trans2_strategy(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return transducerStrategy(v).done();
}

CDDObject* attr_trans2_alert_key(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return transducerAlertKey(v).done();
}

// This is the writable mode of the block; no row in kCommands writes index 6, where the actual,
// permitted and normal modes are read.
CDDObject* attr_trans2_target_mode(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return transducerTargetMode(v).done();
}

// First of the three variables filled by the index-6 read.
CDDObject* attr_trans2_actual_mode(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return actualMode(v).done();
}

// Second variable of the index-6 read, after the actual mode.
CDDObject* attr_trans2_permitted_mode(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return permittedModes(v).done();
}

// Third variable of the index-6 read. It uses a transducer shape, while the actual and permitted
// modes above do not.
CDDObject* attr_trans2_normal_mode(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return transducerNormalMode(v).done();
}

// First of the four variables the index-7 read fills. The unacknowledged, unreported and disabled
// states follow in that order, matching the row in kCommands.
CDDObject* attr_trans2_current_state_alarm_sum(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return transducerCurrentStateAlarmSum(v).done();
}

// Second part of the index-7 alarm read.
CDDObject* attr_trans2_unacknowledged_state_alarm_sum(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return transducerUnacknowledgedStateAlarmSum(v).done();
}

// Third part of the index-7 alarm read.
CDDObject* attr_trans2_unreported_state_alarm_sum(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return transducerUnreportedStateAlarmSum(v).done();
}

// Last part of the index-7 alarm read. It has no write row, like the other three.
CDDObject* attr_trans2_disabled_state_alarm_sum(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return transducerDisabledStateAlarmSum(v).done();
}
