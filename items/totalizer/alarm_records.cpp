// The four limit records of the total (items/common/AlarmRecords.h). Their
// values are the total when the event came, which the unit relation does not
// name; their time stamps are a date and time alone.
#include "items/common/AlarmRecords.h"
#include "items/totalizer/Functions.h"

// The upper alarm.

CDDObject* attr_func_TOT_hi_hi_alm_unacknowledged(const CTotalizerBlock&, CAttributeCalculation& calc,
                                                  int32_t context, CDDObject* object) {
    // None of these callbacks reads the block argument; the record constant alone tells the shared
    // helper which of the four limit records it builds, here the upper alarm.
    return alarmRecordUnacknowledged(calc, context, object, kUpperAlarmRecord);
}

// The constant must match the other fields of this group, or one record's fields would come from
// two records.
CDDObject* attr_func_TOT_hi_hi_alm_state(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                         CDDObject* object) {
    return alarmRecordState(calc, context, object, kUpperAlarmRecord);
}

// The time stamp helper takes no record constant, only DD_TYPE_DATE_AND_TIME, so all four time
// stamps are built identically.
CDDObject* attr_func_TOT_hi_hi_alm_time_stamp(const CTotalizerBlock&, CAttributeCalculation& calc,
                                              int32_t context, CDDObject* object) {
    return alarmRecordTimeStamp(calc, context, object, DD_TYPE_DATE_AND_TIME);
}

CDDObject* attr_func_TOT_hi_hi_alm_subcode(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                           CDDObject* object) {
    return alarmRecordSubcode(calc, context, object, kUpperAlarmRecord);
}

CDDObject* attr_func_TOT_hi_hi_alm_value(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                         CDDObject* object) {
    return alarmRecordValue(calc, context, object, kUpperAlarmRecord);
}

// The upper warning.

CDDObject* attr_func_TOT_hi_alm_unacknowledged(const CTotalizerBlock&, CAttributeCalculation& calc,
                                               int32_t context, CDDObject* object) {
    // The upper warning repeats the five fields with kUpperWarningRecord: the hi slots are the
    // warnings and the hi_hi slots the alarms.
    return alarmRecordUnacknowledged(calc, context, object, kUpperWarningRecord);
}

CDDObject* attr_func_TOT_hi_alm_state(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                      CDDObject* object) {
    return alarmRecordState(calc, context, object, kUpperWarningRecord);
}

CDDObject* attr_func_TOT_hi_alm_time_stamp(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                           CDDObject* object) {
    // Same call as every other time stamp here.
    return alarmRecordTimeStamp(calc, context, object, DD_TYPE_DATE_AND_TIME);
}

CDDObject* attr_func_TOT_hi_alm_subcode(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                        CDDObject* object) {
    return alarmRecordSubcode(calc, context, object, kUpperWarningRecord);
}

CDDObject* attr_func_TOT_hi_alm_value(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                      CDDObject* object) {
    return alarmRecordValue(calc, context, object, kUpperWarningRecord);
}

// The lower warning.

CDDObject* attr_func_TOT_lo_alm_unacknowledged(const CTotalizerBlock&, CAttributeCalculation& calc,
                                               int32_t context, CDDObject* object) {
    // Lower warning: the lo slots, with kLowerWarningRecord.
    return alarmRecordUnacknowledged(calc, context, object, kLowerWarningRecord);
}

CDDObject* attr_func_TOT_lo_alm_state(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                      CDDObject* object) {
    return alarmRecordState(calc, context, object, kLowerWarningRecord);
}

CDDObject* attr_func_TOT_lo_alm_time_stamp(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                           CDDObject* object) {
    return alarmRecordTimeStamp(calc, context, object, DD_TYPE_DATE_AND_TIME);
}

CDDObject* attr_func_TOT_lo_alm_subcode(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                        CDDObject* object) {
    return alarmRecordSubcode(calc, context, object, kLowerWarningRecord);
}

CDDObject* attr_func_TOT_lo_alm_value(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                      CDDObject* object) {
    return alarmRecordValue(calc, context, object, kLowerWarningRecord);
}

// The lower alarm.

CDDObject* attr_func_TOT_lo_lo_alm_unacknowledged(const CTotalizerBlock&, CAttributeCalculation& calc,
                                                  int32_t context, CDDObject* object) {
    // Lower alarm: the lo_lo slots, with kLowerAlarmRecord.
    return alarmRecordUnacknowledged(calc, context, object, kLowerAlarmRecord);
}

CDDObject* attr_func_TOT_lo_lo_alm_state(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                         CDDObject* object) {
    return alarmRecordState(calc, context, object, kLowerAlarmRecord);
}

CDDObject* attr_func_TOT_lo_lo_alm_time_stamp(const CTotalizerBlock&, CAttributeCalculation& calc,
                                              int32_t context, CDDObject* object) {
    return alarmRecordTimeStamp(calc, context, object, DD_TYPE_DATE_AND_TIME);
}

// Swapping the constants between lo and lo_lo would give the lower alarm the lower warning's
// subcode, and the other fields would follow the same way.
CDDObject* attr_func_TOT_lo_lo_alm_subcode(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                           CDDObject* object) {
    return alarmRecordSubcode(calc, context, object, kLowerAlarmRecord);
}

CDDObject* attr_func_TOT_lo_lo_alm_value(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                         CDDObject* object) {
    // Each callback here is registered only if its slot is listed in functions.inc, so a new field
    // needs a slot there as well as a function.
    return alarmRecordValue(calc, context, object, kLowerAlarmRecord);
}
