/*
 * Builds the attribute chains for a function block's header record, standard parameters, modes,
 * alarm sums and batch fields. Each chain calls CVariableAttributes setters mostly in the order
 * label, help, class flags, type, then any default and enumerators, with access last. Private
 * helpers in the anonymous namespace hold the shared shapes: mode serves the three single-mode
 * variables, alarmSum the four alarm sums and batchField the four batch numbers. The public
 * functions pass only labels, helps, sizes and flags. The tables kModes and kAlarmSumBits feed
 * both enumerations and bit sets, so editing a row changes every variable built from it.
 */
#include "items/common/FunctionBlockHeader.h"

#include <initializer_list>

#include "items/common/BlockHeaderTexts.h"
#include "items/common/BlockParameterShapes.h"
#include "items/common/LimitTexts.h"

namespace {

// The sole enumerator of the block object, under value 2, which is also that type's highest index.
constexpr const char* kFunctionBlockText =
    "Function Block  |de|Function Block  |fr|Bloc fonctionnel  |it|Blocco funzionale  |es|Bloque de función";

// Profile revisions 2.90 to 2.99 and 3.0, each the major number times 256
// plus the minor one.
constexpr CEnumeratorRow kProfileRevisions[] = {
    {602, "2.90"}, {603, "2.91"}, {604, "2.92"}, {605, "2.93"}, {606, "2.94"}, {607, "2.95"},
    {608, "2.96"}, {609, "2.97"}, {610, "2.98"}, {611, "2.99"}, {768, "3.0"},
};

// The three modes a function block knows, as values and as the bits of a set.
constexpr CEnumeratorRow kModes[] = {
    {kModeAuto, kAutoModeText},
    {kModeManual, kManualModeText},
    {kModeOutOfService, kOutOfServiceModeText},
};

// The bits of an alarm sum: the four limits and the parameter change.
constexpr CEnumeratorRow kAlarmSumBits[] = {
    {0x0200, kUpperLimitAlarmText},
    {0x0400, kUpperLimitWarningText},
    {0x0800, kLowerLimitAlarmText},
    {0x1000, kLowerLimitWarningText},
    {0x8000, kParameterModificationText},
};

// A mode of the block: one of the three, AUTO by default.
CVariableAttributes& mode(CVariableAttributes& v, const char* label, const char* help,
                          std::initializer_list<int32_t> classFlags) {
    // Leaves access unset so the caller picks it; of the three users, only the target mode is
    // read-write. The enumerators come from kModes, with values 8, 16 and 128.
    return v.label(label).help(help).classFlags(classFlags)
        .enumType(1, 0).defaultValue(kModeAuto)
        .enumerators(kModes);
}

CVariableAttributes& alarmSum(CVariableAttributes& v, bool opensWithFlag14, const char* label, const char* help) {
    // This optional opening step runs before the usual label and class flags, so those later calls
    // overwrite the empty label and the lone flag 14.
    if (opensWithFlag14) v.emptyLabel().classFlags({14});
    // Two bytes wide; 0x8000, the parameter-change bit, is the largest bit value in the table.
    v.label(label).help(help).classFlags({9, 14})
        .bitEnumType(2, 0x8000);
    // Adds the five bits in table order, from upper alarm 0x0200 to parameter change 0x8000; a sum
    // of 0x0A00 thus reads as upper limit alarm plus lower limit alarm.
    for (const CEnumeratorRow& bit : kAlarmSumBits) v.bitEnumerator(bit.value, bit.description, bit.help);
    return v.readOnly();
}

// size is the unsigned width in bytes: 4 for the batch ID, and 2 for unit, operation and phase.
CVariableAttributes& batchField(CVariableAttributes& v, const char* label, const char* help, int32_t size) {
    return v.label(label).help(help).classFlags({14})
        .unsignedType(size, kNoRange).defaultValue(0)
        .readWrite();
}

}  // namespace

// --- The block-header record ----------------------------------------------

CVariableAttributes& functionBlockObject(CVariableAttributes& v) {
    return headerField(v, kBlockObjectLabel, kBlockObjectHelp)
        .enumType(1, 2)
        .enumerator(2, kFunctionBlockText)
        .readOnly();
}

// code serves twice, as the type's highest index and as the only enumerator, so the variable names
// exactly one parent class; functionBlockClass below does the same.
CVariableAttributes& functionBlockParentClass(CVariableAttributes& v, DDLong code, const char* text) {
    return headerField(v, kBlockParentClassLabel, kFunctionBlockParentClassHelp)
        .enumType(1, code)
        .enumerator(code, text)
        .readOnly();
}

CVariableAttributes& functionBlockClass(CVariableAttributes& v, DDLong code, const char* text) {
    return headerField(v, kBlockClassLabel, kFunctionBlockClassHelp)
        .enumType(1, code)
        .enumerator(code, text)
        .readOnly();
}

CVariableAttributes& functionBlockProfile(CVariableAttributes& v) {
    // Four profile codes; the highest, 16514, is also the type's bound.
    return headerField(v, kBlockProfileLabel, kBlockProfileHelp)
        .enumType(2, 16514)
        .enumerator(16385, kProfileCompactClassA)
        .enumerator(16386, kProfileCompactClassB)
        .enumerator(16513, kProfileSimpleClassA)
        .enumerator(16514, kProfileSimpleClassB)
        .readOnly();
}

// Defaults to 3.0, although the highest enumerator index it gives is 0.
CVariableAttributes& functionBlockProfileRevision(CVariableAttributes& v) {
    // The table holds eleven rows, from 2.90 as 2*256+90 = 602 up to 3.0 as 3*256 = 768.
    return headerField(v, kBlockProfileRevisionLabel, kBlockProfileRevisionHelp)
        .enumType(2, 0).defaultValue(768)
        .enumerators(kProfileRevisions)
        .readOnly();
}

CVariableAttributes& functionBlockNumParameters(CVariableAttributes& v) {
    return headerField(v, kBlockNumParametersLabel, kBlockNumParametersHelp)
        .unsignedType(2, kNoRange)
        .readOnly();
}

// --- Standard parameters ------------------------------------------------------

CVariableAttributes& functionBlockStrategy(CVariableAttributes& v) {
    // Two bytes and writable, with class flag 14 from headerField.
    return headerField(v, kStrategyLabel, kStrategyHelp)
        .unsignedType(2, kNoRange).defaultValue(0)
        .readWrite();
}

// 0 to 255 is the span of its one byte; no range narrows it.
CVariableAttributes& functionBlockAlertKey(CVariableAttributes& v) {
    return headerField(v, kAlertKeyLabel, kAlertKeyHelp)
        .unsignedType(1, kNoRange).defaultValue(0)
        .readWrite();
}

// --- Modes ------------------------------------------------------------------

CVariableAttributes& functionBlockTargetMode(CVariableAttributes& v) {
    return mode(v, kTargetModeLabel, kTargetModeHelp, {14}).readWrite();
}

CVariableAttributes& functionBlockActualMode(CVariableAttributes& v) {
    // Unlike the target and normal modes, it also carries class flag 9, as the alarm sums do.
    return mode(v, kActualModeLabel, kActualModeHelp, {9, 14}).readOnly();
}

// AUTO alone by default.
CVariableAttributes& functionBlockPermittedModes(CVariableAttributes& v) {
    v.label(kPermittedModeLabel).help(kPermittedModeHelp).classFlags({14})
        .bitEnumType(1, 0).defaultValue(kModeAuto);
    // Reuses the kModes rows as bits, so AUTO and MAN allowed together read as 8 + 16 = 24.
    for (const CEnumeratorRow& bit : kModes) v.bitEnumerator(bit.value, bit.description, bit.help);
    return v.readOnly();
}

CVariableAttributes& functionBlockNormalMode(CVariableAttributes& v) {
    return mode(v, kNormalModeLabel, kNormalModeHelp, {14}).readOnly();
}

// --- Alarm summaries ----------------------------------------------------------

CVariableAttributes& currentStateAlarmSum(CVariableAttributes& v, bool opensWithFlag14) {
    // The four alarm sums differ only in label and help.
    return alarmSum(v, opensWithFlag14, kCurrentStateAlarmSumLabel, kCurrentStateAlarmSumHelp);
}

CVariableAttributes& unacknowledgedStateAlarmSum(CVariableAttributes& v, bool opensWithFlag14) {
    return alarmSum(v, opensWithFlag14, kUnacknowledgedStateAlarmSumLabel, kUnacknowledgedStateAlarmSumHelp);
}

CVariableAttributes& unreportedStateAlarmSum(CVariableAttributes& v, bool opensWithFlag14) {
    return alarmSum(v, opensWithFlag14, kUnreportedStateAlarmSumLabel, kUnreportedStateAlarmSumHelp);
}

CVariableAttributes& disabledStateAlarmSum(CVariableAttributes& v, bool opensWithFlag14) {
    return alarmSum(v, opensWithFlag14, kDisabledStateAlarmSumLabel, kDisabledStateAlarmSumHelp);
}

// --- Batch information --------------------------------------------------------

CVariableAttributes& batchId(CVariableAttributes& v) {
    return batchField(v, kBatchIdLabel, kBatchIdHelp, 4);
}

CVariableAttributes& batchUnit(CVariableAttributes& v) {
    return batchField(v, kBatchUnitLabel, kBatchUnitHelp, 2);
}

CVariableAttributes& batchOperation(CVariableAttributes& v) {
    return batchField(v, kBatchOperationLabel, kBatchOperationHelp, 2);
}

CVariableAttributes& batchPhase(CVariableAttributes& v) {
    return batchField(v, kBatchPhaseLabel, kBatchPhaseHelp, 2);
}
