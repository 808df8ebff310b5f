// What the totalizers' views slots take from each totalizer's record.
#pragma once

#include "ddrt/Codes.h"

struct CTotalizerViewsValues {
    // The reset dialog's label.
    const char* resetDialogLabel;
    // The diagnosis page's access: 1 is put before its label, 0 after its items.
    enumDDAccessType diagnosisPageAccess;
    // The simulation dialog's access: 1 is put before its label, 0 after its items.
    enumDDAccessType simulationDialogAccess;
    // Whether the output display group ends with the short collection's alarm summary.
    bool outputGroupShowsAlarmSum;
};
