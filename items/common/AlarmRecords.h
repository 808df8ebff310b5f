// The four limit-alarm records of a function block: for the upper alarm, the
// upper warning, the lower warning and the lower alarm, whether the event is
// unacknowledged, its state, when it changed, its cause and the value at that
// time. The device fills them; they are read only. The records differ only in
// their texts (the alarms speak of alarms, the warnings of warnings), the
// blocks only in the time stamp's type.
#pragma once

#include <cstdint>

#include "items/common/Attributes.h"

// The texts that one record does not share with the others.
struct CAlarmRecordTexts {
    const char* unacknowledgedLabel;
    const char* stateHelp;
    const char* stateClear;  // state 0
    const char* stateSet;    // state 1
    const char* subcodeHelp;
    const char* valueLabel;
    const char* valueHelp;
};

extern const CAlarmRecordTexts kUpperAlarmRecord;
extern const CAlarmRecordTexts kUpperWarningRecord;
extern const CAlarmRecordTexts kLowerWarningRecord;
extern const CAlarmRecordTexts kLowerAlarmRecord;

// One byte counting the events not yet acknowledged.
CDDObject* alarmRecordUnacknowledged(CAttributeCalculation& calc, int32_t context, CDDObject* object,
                                     const CAlarmRecordTexts& record);
// Clear (0) or set (1); the highest enumerator index stays 0.
CDDObject* alarmRecordState(CAttributeCalculation& calc, int32_t context, CDDObject* object,
                            const CAlarmRecordTexts& record);
// The time stamp is its type alone, and its size where `size` is not 0: no
// format or range.
CDDObject* alarmRecordTimeStamp(CAttributeCalculation& calc, int32_t context, CDDObject* object,
                                enumDDVariableType type, int32_t size = 0);
CDDObject* alarmRecordSubcode(CAttributeCalculation& calc, int32_t context, CDDObject* object,
                              const CAlarmRecordTexts& record);
// The block's value when the event came, a float.
CDDObject* alarmRecordValue(CAttributeCalculation& calc, int32_t context, CDDObject* object,
                            const CAlarmRecordTexts& record);
