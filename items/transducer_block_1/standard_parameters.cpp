// Transducer block 1 (channel 1): the standard parameters after the block
// header, at relative indices 1 to 7: static revision, tag, strategy, alert
// key, target mode, mode record and alarm summary.
#include "items/common/Attributes.h"
#include "items/common/BlockHeaderTexts.h"
#include "items/common/BlockParameterShapes.h"
#include "items/common/Tables.h"
#include "items/transducer_block_1/Functions.h"
#include "items/transducer_block_1/block_parameters.h"

namespace {

// Only tag, strategy, alert key and target mode can be written; the mode
// record and the alarm summary are read as a whole.
const CCommandRow kCommands[] = {
    {ID_read_trans1_st_rev, kRead, onBlock(ID_transducer_block_1, 1), {ID_trans1_st_rev}},
    {ID_read_trans1_tag_desc, kRead, onBlock(ID_transducer_block_1, 2), {ID_trans1_tag_desc}},
    {ID_write_trans1_tag_desc, kWrite, onBlock(ID_transducer_block_1, 2), {ID_trans1_tag_desc}},
    {ID_read_trans1_strategy, kRead, onBlock(ID_transducer_block_1, 3), {ID_trans1_strategy}},
    {ID_write_trans1_strategy, kWrite, onBlock(ID_transducer_block_1, 3), {ID_trans1_strategy}},
    {ID_read_trans1_alert_key, kRead, onBlock(ID_transducer_block_1, 4), {ID_trans1_alert_key}},
    {ID_write_trans1_alert_key, kWrite, onBlock(ID_transducer_block_1, 4), {ID_trans1_alert_key}},
    {ID_read_trans1_target_mode, kRead, onBlock(ID_transducer_block_1, 5), {ID_trans1_target_mode}},
    {ID_write_trans1_target_mode, kWrite, onBlock(ID_transducer_block_1, 5), {ID_trans1_target_mode}},
    {ID_read_trans1_mode, kRead, onBlock(ID_transducer_block_1, 6),
     {ID_trans1_actual_mode, ID_trans1_permitted_mode, ID_trans1_normal_mode}},
    {ID_read_trans1_alarm, kRead, onBlock(ID_transducer_block_1, 7),
     {ID_trans1_current_state_alarm_sum, ID_trans1_unacknowledged_state_alarm_sum,
      ID_trans1_unreported_state_alarm_sum, ID_trans1_disabled_state_alarm_sum}},
};

}  // namespace

// Registers the seven standard parameters' commands in one call; the callbacks below answer the
// variables those rows name.
void registerTrans1StandardParameterRows(CFunctionTables& tables) { registerRows(tables, kCommands); }

// A two-byte unsigned number, read only, 0 by default.
CDDObject* attr_trans1_st_rev(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label(kStaticRevisionLabel)
        .help(kStaticRevisionHelp)
        .classFlags({14})
        .unsignedType(2, kNoRange).defaultValue(0)
        .readOnly().done();
}

// A 32-character string with no default; its read and write commands both carry it at index 2.
CDDObject* attr_trans1_tag_desc(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label(kTagLabel)
        .help(kTagHelp)
        .classFlags({14})
        .stringType(32)
        .readWrite().done();
}

// A two-byte unsigned number with no default, so 0 to 65535.
CDDObject* attr_trans1_strategy(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label(kStrategyLabel)
        .help(kStrategyHelp)
        .classFlags({14})
        .unsignedType(2, kNoRange)
        .readWrite().done();
}

// A one-byte unsigned number, so 0 to 255, written through index 4.
CDDObject* attr_trans1_alert_key(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label(kAlertKeyLabel)
        .help(kAlertKeyHelp)
        .classFlags({14})
        .unsignedType(1, kNoRange)
        .readWrite().done();
}

// The only writable mode; the block can be set to AUTO or MAN only.
CDDObject* attr_trans1_target_mode(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // A one-byte enumeration whose only entries are kModeAuto, which is also the default, and
    // kModeManual.
    return CVariableAttributes(calc, context, object)
        .label(kTargetModeLabel)
        .help(kTargetModeHelp)
        .classFlags({14})
        .enumType(1, 0).defaultValue(kModeAuto)
        .enumerator(kModeAuto, kAutoModeText)
        .enumerator(kModeManual, kManualModeText)
        .readWrite().done();
}

// Built in two steps because modeEnumerators takes the builder by reference and adds the entries
// before read-only access is set. It carries class flags 9 and 14, as the record values do, while
// the other standard parameters carry 14 alone.
CDDObject* attr_trans1_actual_mode(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label(kActualModeLabel)
        .help(kActualModeHelp)
        .classFlags({9, 14})
        .enumType(1, 0).defaultValue(kModeAuto);
    return modeEnumerators(v).readOnly().done();
}

// The set of modes the block allows, one bit per mode.
CDDObject* attr_trans1_permitted_mode(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // A one-byte bit enumeration: modeBits supplies the bits and the default is kModeAuto. It is
    // read only, so the host cannot change which modes are permitted.
    CVariableAttributes v(calc, context, object);
    v.label(kPermittedModeLabel)
        .help(kPermittedModeHelp)
        .classFlags({14})
        .bitEnumType(1, 0).defaultValue(kModeAuto);
    return modeBits(v).readOnly().done();
}

// Unlike the actual and target modes, it lists AUTO alone and sets no default; it is read only.
CDDObject* attr_trans1_normal_mode(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label(kNormalModeLabel)
        .help(kNormalModeHelp)
        .classFlags({14})
        .enumType(1, 8)
        .enumerator(kModeAuto, kAutoModeText)
        .readOnly().done();
}

// The four alarm summaries share transducerAlarmSum, which takes each one's label and help; each
// of them chains read-only access and done() here. All four come from the one read command at
// index 7 and have no write command.
CDDObject* attr_trans1_current_state_alarm_sum(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return transducerAlarmSum(v, kCurrentStateAlarmSumLabel, kCurrentStateAlarmSumHelp).readOnly().done();
}

// Same shape as the current-state summary; only the label and help differ.
CDDObject* attr_trans1_unacknowledged_state_alarm_sum(CAttributeCalculation& calc, int32_t context,
                                                      CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return transducerAlarmSum(v, kUnacknowledgedStateAlarmSumLabel, kUnacknowledgedStateAlarmSumHelp).readOnly().done();
}

CDDObject* attr_trans1_unreported_state_alarm_sum(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return transducerAlarmSum(v, kUnreportedStateAlarmSumLabel, kUnreportedStateAlarmSumHelp).readOnly().done();
}

CDDObject* attr_trans1_disabled_state_alarm_sum(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return transducerAlarmSum(v, kDisabledStateAlarmSumLabel, kDisabledStateAlarmSumHelp).readOnly().done();
}
