// What the analog-input blocks' records slots take from each block's record:
// the alarm records, the simulation, the OUT-unit text, the reply fillers and
// the commands.
#pragma once

#include <cstdint>

#include "catalogue/ItemIds.h"
#include "ddrt/Codes.h"

// What the out-scale read keeps of the out-scale record.
enum class AnalogInputOutScaleRead {
    RangeValues,  // the range values; unit and decimal point go to the block's fillers
    WholeRecord,  // all four fields, as the write sends them (a block without fillers)
};

struct CAnalogInputRecordsValues {
    enumDDVariableType alarmTimeStampType;  // the type code of the four alarm time stamps
    int32_t alarmTimeStampSize;             // their size; 0: none put
    AnalogInputOutScaleRead outScaleRead;   // what the out-scale read replies into
    ItemId outScaleRangeFiller;             // the float filler the second out-scale read puts both range values in
};
