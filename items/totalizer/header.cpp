// The block object and its header: the block-header record, the standard
// parameters, modes, alarm summaries and batch information. Every totalizer
// puts the same here but for its block number and, in the alarm summaries,
// an opening step one of them makes.
#include "items/common/Attributes.h"
#include "items/common/BlockHeaderTexts.h"
#include "items/common/BlockParameterShapes.h"
#include "items/common/Structures.h"
#include "items/totalizer/Functions.h"

namespace {

// What the header says of a totalizer: a function block of the calculation
// class.
constexpr const char* kFunctionBlockText =
    "Function Block  |de|Function Block  |fr|Bloc fonctionnel  |it|Blocco funzionale  |es|Bloque de función";
constexpr const char* kCalculationClassText = "Calculation  |de|Berechnung  |fr|Calcul  |it|Calcolo  |es|Cálculo";
constexpr const char* kTotalizerClassText = "Totalizer  |de|Zählwerk  |fr|Compteur  |it|Contatore  |es|Totalizador";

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

// The four limits, as the alarm sums' bits name them (three blanks before the
// Spanish part).
constexpr const char* kUpperLimitAlarmText =
    "Upper Limit Alarm  |de|Oberer Alarmgrenzwert  |fr|Limite d'alarme supérieure  "
    "|it|Valore limite superiore allarme   |es|Valor límite superior de la alarma";
constexpr const char* kUpperLimitWarningText =
    "Upper Limit Warning  |de|Oberer Warngrenzwert  |fr|Limite d'avertissement supérieure  "
    "|it|Valore limite superiore avviso   |es|Valor límite superior de advertencia";
constexpr const char* kLowerLimitAlarmText =
    "Lower Limit Alarm  |de|Unterer Alarmgrenzwert  |fr|Limite d'alarme inférieure  "
    "|it|Valore limite inferiore allarme   |es|Valor límite inferior de la alarma";
constexpr const char* kLowerLimitWarningText =
    "Lower Limit Warning  |de|Unterer Warngrenzwert  |fr|Limite d'avertissement inférieure  "
    "|it|Valore limite inferiore avviso   |es|Valor límite inferior de advertencia";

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
    return v.label(label).help(help).classFlags(classFlags)
        .enumType(1, 0).defaultValue(kModeAuto)
        .enumerators(kModes);
}

// An alarm sum: a read-only 16-bit set of the limit and parameter-change
// bits. A totalizer may open with an empty label and flag 14 alone before the
// usual steps; the result is the same.
CDDObject* alarmSum(const CTotalizerBlock& block, CVariableAttributes& v, const char* label, const char* help) {
    if (block.header.alarmSumsOpenWithFlag14) v.emptyLabel().classFlags({14});
    v.label(label).help(help).classFlags({9, 14})
        .bitEnumType(2, 0x8000);
    for (const CEnumeratorRow& bit : kAlarmSumBits) v.bitEnumerator(bit.value, bit.description, bit.help);
    return v.readOnly().done();
}

// A batch field: an unsigned number the user may set, 0 by default.
CDDObject* batchField(CVariableAttributes& v, const char* label, const char* help, int32_t size) {
    return v.label(label).help(help).classFlags({14})
        .unsignedType(size, kNoRange).defaultValue(0)
        .readWrite().done();
}

}  // namespace

// A totalizer whose number varies takes the other number while the device
// answers with the profile's ident number (0); any other or no answer keeps
// its own.
CDDObject* attr_function_block_(const CTotalizerBlock& block, CAttributeCalculation& calc, int32_t context,
                                CDDObject* object) {
    CBlockAttributes b(calc, context, object);
    b.type(DD_BLOCK_FUNCTION);
    if (block.header.profileIdentBlockNumber != 0 && b.value(ID_phys_ident_number) == 0) {
        b.number(block.header.profileIdentBlockNumber);
    } else {
        b.number(block.header.blockNumber);
    }
    return b.kind(0).done();
}

// --- The block-header record ----------------------------------------------

CDDObject* attr_func_TOT_blk_reserve(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                     CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return blockReserve(v).done();
}

CDDObject* attr_func_TOT_blk_object(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                    CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return headerField(v, kBlockObjectLabel, kBlockObjectHelp)
        .enumType(1, 2)
        .enumerator(2, kFunctionBlockText)
        .readOnly().done();
}

CDDObject* attr_func_TOT_blk_parent_class(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                          CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return headerField(v, kBlockParentClassLabel, kFunctionBlockParentClassHelp)
        .enumType(1, 5)
        .enumerator(5, kCalculationClassText)
        .readOnly().done();
}

CDDObject* attr_func_TOT_blk_class(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                   CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return headerField(v, kBlockClassLabel, kFunctionBlockClassHelp)
        .enumType(1, 8)
        .enumerator(8, kTotalizerClassText)
        .readOnly().done();
}

CDDObject* attr_func_TOT_blk_dd_reference(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                          CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return blockDdReference(v).done();
}

CDDObject* attr_func_TOT_blk_dd_rev(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                    CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return blockDdRevision(v).done();
}

CDDObject* attr_func_TOT_blk_profile(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                     CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return headerField(v, kBlockProfileLabel, kBlockProfileHelp)
        .enumType(2, 16514)
        .enumerator(16385, kProfileCompactClassA)
        .enumerator(16386, kProfileCompactClassB)
        .enumerator(16513, kProfileSimpleClassA)
        .enumerator(16514, kProfileSimpleClassB)
        .readOnly().done();
}

// Defaults to 3.0, although the highest enumerator index it gives is 0.
CDDObject* attr_func_TOT_blk_profile_rev(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                         CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return headerField(v, kBlockProfileRevisionLabel, kBlockProfileRevisionHelp)
        .enumType(2, 0).defaultValue(768)
        .enumerators(kProfileRevisions)
        .readOnly().done();
}

CDDObject* attr_func_TOT_blk_execution_time(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                            CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return blockExecutionTime(v).done();
}

CDDObject* attr_func_TOT_blk_num_parameters(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                            CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return headerField(v, kBlockNumParametersLabel, kBlockNumParametersHelp)
        .unsignedType(2, kNoRange)
        .readOnly().done();
}

CDDObject* attr_func_TOT_blk_index_view_1(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                          CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return blockIndexView1(v).done();
}

CDDObject* attr_func_TOT_blk_num_view_lists(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                            CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return blockNumViewLists(v).done();
}

// --- Standard parameters ------------------------------------------------------

CDDObject* attr_func_TOT_st_rev(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return staticRevision(v).done();
}

CDDObject* attr_func_TOT_tag_desc(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                  CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return tagDescription(v).done();
}

CDDObject* attr_func_TOT_strategy(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                  CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return headerField(v, kStrategyLabel, kStrategyHelp)
        .unsignedType(2, kNoRange).defaultValue(0)
        .readWrite().done();
}

// 0 to 255 is the span of its one byte; no range narrows it.
CDDObject* attr_func_TOT_alert_key(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                   CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return headerField(v, kAlertKeyLabel, kAlertKeyHelp)
        .unsignedType(1, kNoRange).defaultValue(0)
        .readWrite().done();
}

// --- Modes ------------------------------------------------------------------

// The one mode the user sets; in MAN the total and its status are set by hand.
CDDObject* attr_func_TOT_target_mode(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                     CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return mode(v, kTargetModeLabel, kTargetModeHelp, {14}).readWrite().done();
}

CDDObject* attr_func_TOT_actual_mode(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                     CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return mode(v, kActualModeLabel, kActualModeHelp, {9, 14}).readOnly().done();
}

// The modes the block allows, one bit each; AUTO alone by default.
CDDObject* attr_func_TOT_permitted_mode(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                        CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label(kPermittedModeLabel).help(kPermittedModeHelp).classFlags({14})
        .bitEnumType(1, 0).defaultValue(kModeAuto);
    for (const CEnumeratorRow& bit : kModes) v.bitEnumerator(bit.value, bit.description, bit.help);
    return v.readOnly().done();
}

CDDObject* attr_func_TOT_normal_mode(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                     CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return mode(v, kNormalModeLabel, kNormalModeHelp, {14}).readOnly().done();
}

// --- Alarm summaries ----------------------------------------------------------

CDDObject* attr_func_TOT_current_state_alarm_sum(const CTotalizerBlock& block, CAttributeCalculation& calc,
                                                 int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return alarmSum(block, v, kCurrentStateAlarmSumLabel, kCurrentStateAlarmSumHelp);
}

CDDObject* attr_func_TOT_unacknowledged_state_alarm_sum(const CTotalizerBlock& block, CAttributeCalculation& calc,
                                                        int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return alarmSum(block, v, kUnacknowledgedStateAlarmSumLabel, kUnacknowledgedStateAlarmSumHelp);
}

CDDObject* attr_func_TOT_unreported_state_alarm_sum(const CTotalizerBlock& block, CAttributeCalculation& calc,
                                                    int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return alarmSum(block, v, kUnreportedStateAlarmSumLabel, kUnreportedStateAlarmSumHelp);
}

CDDObject* attr_func_TOT_disabled_state_alarm_sum(const CTotalizerBlock& block, CAttributeCalculation& calc,
                                                  int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return alarmSum(block, v, kDisabledStateAlarmSumLabel, kDisabledStateAlarmSumHelp);
}

// --- Batch information --------------------------------------------------------

CDDObject* attr_func_TOT_batch_id(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                  CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return batchField(v, kBatchIdLabel, kBatchIdHelp, 4);
}

CDDObject* attr_func_TOT_batch_unit(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                    CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return batchField(v, kBatchUnitLabel, kBatchUnitHelp, 2);
}

CDDObject* attr_func_TOT_batch_operation(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                         CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return batchField(v, kBatchOperationLabel, kBatchOperationHelp, 2);
}

CDDObject* attr_func_TOT_batch_phase(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                     CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return batchField(v, kBatchPhaseLabel, kBatchPhaseHelp, 2);
}
