// What the analog-input blocks' views slots take from each block's record.
#pragma once

#include "ddrt/Codes.h"

struct CAnalogInputViewsValues {
    // The diagnosis page's access: 1 is put before its label, 0 after its items.
    enumDDAccessType diagnosisPageAccess;
    // Whether the output display group ends with the short collection's alarm summary.
    bool outputGroupShowsAlarmSum;
};
