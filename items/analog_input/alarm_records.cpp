// The four limit-alarm records of the block (items/common/AlarmRecords.h).
// Their values are in the OUT unit, through the block's unit relation; the
// type and size of their time stamps are the block's.
#include "items/analog_input/Functions.h"
#include "items/common/AlarmRecords.h"

// The upper alarm.

CDDObject* attr_func_AI_hi_hi_alm_unacknowledged(const CAnalogInputBlock&, CAttributeCalculation& calc,
                                                 int32_t context, CDDObject* object) {
    // Reached only through slotEntry, which calls this once the item's ID has a registered block;
    // otherwise the host's object comes back unchanged without reaching here.
    return alarmRecordUnacknowledged(calc, context, object, kUpperAlarmRecord);
}

// The block goes unnamed wherever the record constant alone picks the record. The parameter stays
// so the signature matches AnalogInputSlotFunction, which slotEntry's template argument requires.
CDDObject* attr_func_AI_hi_hi_alm_state(const CAnalogInputBlock&, CAttributeCalculation& calc, int32_t context,
                                        CDDObject* object) {
    return alarmRecordState(calc, context, object, kUpperAlarmRecord);
}

CDDObject* attr_func_AI_hi_hi_alm_time_stamp(const CAnalogInputBlock& block, CAttributeCalculation& calc,
                                             int32_t context, CDDObject* object) {
    // Time stamps take no record constant: all four records share the block's time stamp type and
    // size, so one change in block.records alters all four.
    return alarmRecordTimeStamp(calc, context, object, block.records.alarmTimeStampType,
                                block.records.alarmTimeStampSize);
}

CDDObject* attr_func_AI_hi_hi_alm_subcode(const CAnalogInputBlock&, CAttributeCalculation& calc, int32_t context,
                                          CDDObject* object) {
    // Each record's callbacks follow one pattern, and only the record constant passed last
    // differs; here kUpperAlarmRecord serves the hi_hi items.
    return alarmRecordSubcode(calc, context, object, kUpperAlarmRecord);
}

CDDObject* attr_func_AI_hi_hi_alm_value(const CAnalogInputBlock&, CAttributeCalculation& calc, int32_t context,
                                        CDDObject* object) {
    return alarmRecordValue(calc, context, object, kUpperAlarmRecord);
}

// The upper warning.

CDDObject* attr_func_AI_hi_alm_unacknowledged(const CAnalogInputBlock&, CAttributeCalculation& calc,
                                              int32_t context, CDDObject* object) {
    // The hi items use kUpperWarningRecord. The helpers accept any of the four constants, so
    // passing a neighbouring one would report another record's fields without complaint.
    return alarmRecordUnacknowledged(calc, context, object, kUpperWarningRecord);
}

// A block that lacks one of these items registers no callback for it, because bind skips ID 0, so
// this function never runs for that block.
CDDObject* attr_func_AI_hi_alm_state(const CAnalogInputBlock&, CAttributeCalculation& calc, int32_t context,
                                     CDDObject* object) {
    return alarmRecordState(calc, context, object, kUpperWarningRecord);
}

CDDObject* attr_func_AI_hi_alm_time_stamp(const CAnalogInputBlock& block, CAttributeCalculation& calc,
                                          int32_t context, CDDObject* object) {
    // Identical to the upper alarm's time stamp call: the block's values, not the record, decide
    // its form.
    return alarmRecordTimeStamp(calc, context, object, block.records.alarmTimeStampType,
                                block.records.alarmTimeStampSize);
}

CDDObject* attr_func_AI_hi_alm_subcode(const CAnalogInputBlock&, CAttributeCalculation& calc, int32_t context,
                                       CDDObject* object) {
    return alarmRecordSubcode(calc, context, object, kUpperWarningRecord);
}

CDDObject* attr_func_AI_hi_alm_value(const CAnalogInputBlock&, CAttributeCalculation& calc, int32_t context,
                                     CDDObject* object) {
    return alarmRecordValue(calc, context, object, kUpperWarningRecord);
}

// The lower warning.

CDDObject* attr_func_AI_lo_alm_unacknowledged(const CAnalogInputBlock&, CAttributeCalculation& calc,
                                              int32_t context, CDDObject* object) {
    // The lo items use kLowerWarningRecord, the third of the four records in this file.
    return alarmRecordUnacknowledged(calc, context, object, kLowerWarningRecord);
}

CDDObject* attr_func_AI_lo_alm_state(const CAnalogInputBlock&, CAttributeCalculation& calc, int32_t context,
                                     CDDObject* object) {
    return alarmRecordState(calc, context, object, kLowerWarningRecord);
}

CDDObject* attr_func_AI_lo_alm_time_stamp(const CAnalogInputBlock& block, CAttributeCalculation& calc,
                                          int32_t context, CDDObject* object) {
    // Again the same block-wide time stamp type and size as the other three records.
    return alarmRecordTimeStamp(calc, context, object, block.records.alarmTimeStampType,
                                block.records.alarmTimeStampSize);
}

CDDObject* attr_func_AI_lo_alm_subcode(const CAnalogInputBlock&, CAttributeCalculation& calc, int32_t context,
                                       CDDObject* object) {
    return alarmRecordSubcode(calc, context, object, kLowerWarningRecord);
}

CDDObject* attr_func_AI_lo_alm_value(const CAnalogInputBlock&, CAttributeCalculation& calc, int32_t context,
                                     CDDObject* object) {
    return alarmRecordValue(calc, context, object, kLowerWarningRecord);
}

// The lower alarm.

CDDObject* attr_func_AI_lo_lo_alm_unacknowledged(const CAnalogInputBlock&, CAttributeCalculation& calc,
                                                 int32_t context, CDDObject* object) {
    // The lo_lo items use kLowerAlarmRecord.
    return alarmRecordUnacknowledged(calc, context, object, kLowerAlarmRecord);
}

CDDObject* attr_func_AI_lo_lo_alm_state(const CAnalogInputBlock&, CAttributeCalculation& calc, int32_t context,
                                        CDDObject* object) {
    return alarmRecordState(calc, context, object, kLowerAlarmRecord);
}

CDDObject* attr_func_AI_lo_lo_alm_time_stamp(const CAnalogInputBlock& block, CAttributeCalculation& calc,
                                             int32_t context, CDDObject* object) {
    return alarmRecordTimeStamp(calc, context, object, block.records.alarmTimeStampType,
                                block.records.alarmTimeStampSize);
}

CDDObject* attr_func_AI_lo_lo_alm_subcode(const CAnalogInputBlock&, CAttributeCalculation& calc, int32_t context,
                                          CDDObject* object) {
    return alarmRecordSubcode(calc, context, object, kLowerAlarmRecord);
}

CDDObject* attr_func_AI_lo_lo_alm_value(const CAnalogInputBlock&, CAttributeCalculation& calc, int32_t context,
                                        CDDObject* object) {
    // This is the last of twenty callbacks, five per record. Each is bound to the blocks only
    // through its SLOT line in functions.inc, which also declares it.
    return alarmRecordValue(calc, context, object, kLowerAlarmRecord);
}
