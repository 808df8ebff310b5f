// Shapes of the block header fields, standard parameters, modes and alarm
// sums that the physical and transducer blocks share; each block keeps its
// own sizes, indices and defaults where they differ.
#pragma once

#include <cstdint>

#include "items/common/Attributes.h"
#include "items/common/BlockHeaderTexts.h"

// Every header field is a read-only profile parameter with class flag 14,
// filled by the device.
inline CVariableAttributes& headerField(CVariableAttributes& v, const char* label, const char* help) {
    return v.label(label).help(help).classFlags({14});
}

// The header fields that every block states alike, each the whole variable.
inline CVariableAttributes& blockReserve(CVariableAttributes& v) {
    return headerField(v, kBlockReserveLabel, kBlockReserveHelp).unsignedType(1, kNoRange).readOnly();
}

inline CVariableAttributes& blockDdReference(CVariableAttributes& v) {
    return headerField(v, kBlockDdReferenceLabel, kBlockDdReferenceHelp).unsignedType(4, kNoRange).readOnly();
}

inline CVariableAttributes& blockDdRevision(CVariableAttributes& v) {
    return headerField(v, kBlockDdRevisionLabel, kBlockDdRevisionHelp).unsignedType(2, kNoRange).readOnly();
}

inline CVariableAttributes& blockExecutionTime(CVariableAttributes& v) {
    return headerField(v, kBlockExecutionTimeLabel, kBlockExecutionTimeHelp).unsignedType(1, kNoRange).readOnly();
}

inline CVariableAttributes& blockIndexView1(CVariableAttributes& v) {
    return headerField(v, kBlockIndexView1Label, kBlockIndexView1Help).unsignedType(2, kNoRange).readOnly();
}

inline CVariableAttributes& blockNumViewLists(CVariableAttributes& v) {
    return headerField(v, kBlockNumViewListsLabel, kBlockNumViewListsHelp).unsignedType(1, kNoRange).readOnly();
}

// The standard parameters that every block states alike. Strategy and alert
// key are not among them: the physical block gives them a default.
inline CVariableAttributes& staticRevision(CVariableAttributes& v) {
    return v.label(kStaticRevisionLabel)
        .help(kStaticRevisionHelp)
        .classFlags({14})
        .unsignedType(2, kNoRange).defaultValue(0)
        .readOnly();
}

inline CVariableAttributes& tagDescription(CVariableAttributes& v) {
    return v.label(kTagLabel)
        .help(kTagHelp)
        .classFlags({14})
        .stringType(32)
        .readWrite();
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

// The mode the block is in, one of the five, AUTO by default.
inline CVariableAttributes& actualMode(CVariableAttributes& v) {
    v.label(kActualModeLabel)
        .help(kActualModeHelp)
        .classFlags({9, 14})
        .enumType(1, 0).defaultValue(kModeAuto);
    return modeEnumerators(v).readOnly();
}

// The set of modes the block allows, one bit per mode.
inline CVariableAttributes& permittedModes(CVariableAttributes& v) {
    v.label(kPermittedModeLabel)
        .help(kPermittedModeHelp)
        .classFlags({14})
        .bitEnumType(1, 0).defaultValue(kModeAuto);
    return modeBits(v).readOnly();
}

// The named states of an alarm sum: none set, and the parameter-change bit.
inline CVariableAttributes& alarmSumBits(CVariableAttributes& v) {
    return v.bitEnumerator(0, kNoAlarmText).bitEnumerator(0x8000, kParameterModificationText);
}
