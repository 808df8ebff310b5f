// Shapes of the block header fields, modes and alarm sums that the physical
// and transducer blocks share; each block keeps its own sizes, indices and
// defaults.
#pragma once

#include <cstdint>

#include "items/common/Attributes.h"
#include "items/common/BlockHeaderTexts.h"

// Every header field is a read-only profile parameter with class flag 14,
// filled by the device.
inline CVariableAttributes& headerField(CVariableAttributes& v, const char* label, const char* help) {
    return v.label(label).help(help).classFlags({14});
}

// Modes of the profile; the value of a mode is its bit in a set of modes.
inline constexpr int32_t kModeRemoteCascade = 2;
inline constexpr int32_t kModeAuto = 8;
inline constexpr int32_t kModeManual = 16;
inline constexpr int32_t kModeLocalOverride = 32;
inline constexpr int32_t kModeOutOfService = 128;

// The five modes as enumerators, in value order.
inline CVariableAttributes& modeEnumerators(CVariableAttributes& v) {
    return v.enumerator(kModeRemoteCascade, kRemoteCascadeModeText)
        .enumerator(kModeAuto, kAutoModeText)
        .enumerator(kModeManual, kManualModeText)
        .enumerator(kModeLocalOverride, kLocalOverrideModeText)
        .enumerator(kModeOutOfService, kOutOfServiceModeText);
}

// The five modes as the bits of a set of modes, in value order.
inline CVariableAttributes& modeBits(CVariableAttributes& v) {
    return v.bitEnumerator(kModeRemoteCascade, kRemoteCascadeModeText)
        .bitEnumerator(kModeAuto, kAutoModeText)
        .bitEnumerator(kModeManual, kManualModeText)
        .bitEnumerator(kModeLocalOverride, kLocalOverrideModeText)
        .bitEnumerator(kModeOutOfService, kOutOfServiceModeText);
}

// The named states of an alarm sum: none set, and the parameter-change bit.
inline CVariableAttributes& alarmSumBits(CVariableAttributes& v) {
    return v.bitEnumerator(0, kNoAlarmText).bitEnumerator(0x8000, kParameterModificationText);
}
