// What the totalizers' header slots take from each totalizer's record: the
// block's number, and an opening step that one totalizer's alarm sums make.
#pragma once

#include <cstdint>

struct CTotalizerHeaderValues {
    int32_t blockNumber;             // the block's number; where it varies, while phys_ident_number is not 0
    int32_t profileIdentBlockNumber; // the number while phys_ident_number is 0; 0: the number never varies
    bool alarmSumsOpenWithFlag14;    // the alarm sums first put an empty label and class flag 14 alone
};
