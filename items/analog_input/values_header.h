// What the analog-input blocks' header slots take from each block's record:
// the block header, modes, alarm sums and batch are alike in every block;
// the filter time and the channel are not.
#pragma once

#include <cstdint>

#include "items/common/Attributes.h"

struct CAnalogInputHeaderValues {
    CNumberVariant filterTimeDefault;  // the filter time's default
    CNumberVariant filterTimeMaximum;  // the top of its one range (the bottom is the double 0.0 everywhere)
    const char* channelText;        // the channel's one enumerator; null: the block's channelLabel
    bool alarmSumsOpenWithFlag14;   // the alarm sums first put an empty label and class flag 14 alone
};
