// The block object and its header: the block-header record, the standard
// parameters, modes, alarm summaries and batch information. Every block puts
// the same here but for its number and, in the alarm summaries, an opening
// step some blocks make.
#include "items/analog_input/Functions.h"
#include "items/common/Attributes.h"
#include "items/common/BlockParameterShapes.h"
#include "items/common/FunctionBlockHeader.h"
#include "items/common/Structures.h"

namespace {

// The parent class and class of an analog-input block.
constexpr const char* kInputClassText = "Input  |de|Eingang  |fr|Entrée  |it|Ingresso  |es|Entrada";
// The class text passed to functionBlockClass below, with the same leading 1 that the parent class
// passes together with kInputClassText; each |xx| marker starts the translation into the next
// language.
constexpr const char* kAnalogInputClassText =
    "Analog Input  |de|Analogeingang  |fr|Entrée analogique  |it|Ingresso analogico  |es|Entrada analógica";

}  // namespace

// Describes the block object itself rather than one of its variables, and is the one function here
// whose result depends on the block's number: kBlock3, for example, gives number 3. The kind stays
// 0 for all eight blocks.
CDDObject* attr_function_block_(const CAnalogInputBlock& block, CAttributeCalculation& calc, int32_t context,
                                CDDObject* object) {
    // Every function in this file builds its attributes with a chain like this one, and done()
    // hands the finished object back to the caller.
    return CBlockAttributes(calc, context, object)
        .type(DD_BLOCK_FUNCTION)
        .number(block.number)
        .kind(0)
        .done();
}

// --- The block-header record ----------------------------------------------

CDDObject* attr_func_AI_blk_reserve(const CAnalogInputBlock&, CAttributeCalculation& calc, int32_t context,
                                    CDDObject* object) {
    // The twelve functions from here to attr_func_AI_blk_num_view_lists fill, one each, the fields
    // that the block-header read at relative index 0 lists, in the same order, starting with this
    // reserve.
    CVariableAttributes v(calc, context, object);
    // The shared builder gives every block the same reserve, which is why the block parameter has
    // no name.
    return blockReserve(v).done();
}

CDDObject* attr_func_AI_blk_object(const CAnalogInputBlock&, CAttributeCalculation& calc, int32_t context,
                                   CDDObject* object) {
    // The object field is the second field of the header record.
    CVariableAttributes v(calc, context, object);
    return functionBlockObject(v).done();
}

CDDObject* attr_func_AI_blk_parent_class(const CAnalogInputBlock&, CAttributeCalculation& calc, int32_t context,
                                         CDDObject* object) {
    // Pairs with attr_func_AI_blk_class: both pass 1, this one with the input text and the other
    // with the analog-input text.
    CVariableAttributes v(calc, context, object);
    return functionBlockParentClass(v, 1, kInputClassText).done();
}

CDDObject* attr_func_AI_blk_class(const CAnalogInputBlock&, CAttributeCalculation& calc, int32_t context,
                                  CDDObject* object) {
    // The class field is the fourth field of the header record, after the parent class.
    CVariableAttributes v(calc, context, object);
    return functionBlockClass(v, 1, kAnalogInputClassText).done();
}

CDDObject* attr_func_AI_blk_dd_reference(const CAnalogInputBlock&, CAttributeCalculation& calc, int32_t context,
                                         CDDObject* object) {
    // The DD reference and its revision take fields five and six of the header record.
    CVariableAttributes v(calc, context, object);
    return blockDdReference(v).done();
}

CDDObject* attr_func_AI_blk_dd_rev(const CAnalogInputBlock&, CAttributeCalculation& calc, int32_t context,
                                   CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return blockDdRevision(v).done();
}

CDDObject* attr_func_AI_blk_profile(const CAnalogInputBlock&, CAttributeCalculation& calc, int32_t context,
                                    CDDObject* object) {
    // The profile and its revision come next, as fields seven and eight.
    CVariableAttributes v(calc, context, object);
    return functionBlockProfile(v).done();
}

CDDObject* attr_func_AI_blk_profile_rev(const CAnalogInputBlock&, CAttributeCalculation& calc, int32_t context,
                                        CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return functionBlockProfileRevision(v).done();
}

CDDObject* attr_func_AI_blk_execution_time(const CAnalogInputBlock&, CAttributeCalculation& calc, int32_t context,
                                           CDDObject* object) {
    // The execution time, field nine, is the same in every block.
    CVariableAttributes v(calc, context, object);
    return blockExecutionTime(v).done();
}

CDDObject* attr_func_AI_blk_num_parameters(const CAnalogInputBlock&, CAttributeCalculation& calc, int32_t context,
                                           CDDObject* object) {
    // The parameter count, field ten, comes from the shared builder and ignores the block.
    CVariableAttributes v(calc, context, object);
    return functionBlockNumParameters(v).done();
}

CDDObject* attr_func_AI_blk_index_view_1(const CAnalogInputBlock&, CAttributeCalculation& calc, int32_t context,
                                         CDDObject* object) {
    // Field eleven of the header record.
    CVariableAttributes v(calc, context, object);
    return blockIndexView1(v).done();
}

CDDObject* attr_func_AI_blk_num_view_lists(const CAnalogInputBlock&, CAttributeCalculation& calc, int32_t context,
                                           CDDObject* object) {
    // The last of the twelve fields that the header read fills.
    CVariableAttributes v(calc, context, object);
    return blockNumViewLists(v).done();
}

// --- Standard parameters ------------------------------------------------------

CDDObject* attr_func_AI_st_rev(const CAnalogInputBlock&, CAttributeCalculation& calc, int32_t context,
                               CDDObject* object) {
    // Only a read command, at relative index 1, moves this value, so no write path reaches it.
    CVariableAttributes v(calc, context, object);
    return staticRevision(v).done();
}

CDDObject* attr_func_AI_tag_desc(const CAnalogInputBlock&, CAttributeCalculation& calc, int32_t context,
                                 CDDObject* object) {
    // A read and a write command both move this value at relative index 2.
    CVariableAttributes v(calc, context, object);
    return tagDescription(v).done();
}

CDDObject* attr_func_AI_strategy(const CAnalogInputBlock&, CAttributeCalculation& calc, int32_t context,
                                 CDDObject* object) {
    // Moved by a read and a write command at relative index 3.
    CVariableAttributes v(calc, context, object);
    return functionBlockStrategy(v).done();
}

CDDObject* attr_func_AI_alert_key(const CAnalogInputBlock&, CAttributeCalculation& calc, int32_t context,
                                  CDDObject* object) {
    // Moved by a read and a write command at relative index 4.
    CVariableAttributes v(calc, context, object);
    return functionBlockAlertKey(v).done();
}

// --- Modes ------------------------------------------------------------------

// The one mode the user sets.
CDDObject* attr_func_AI_target_mode(const CAnalogInputBlock&, CAttributeCalculation& calc, int32_t context,
                                    CDDObject* object) {
    // This is the only mode with a write command, at relative index 5. The other three arrive
    // together from one read at index 6.
    CVariableAttributes v(calc, context, object);
    return functionBlockTargetMode(v).done();
}

CDDObject* attr_func_AI_actual_mode(const CAnalogInputBlock&, CAttributeCalculation& calc, int32_t context,
                                    CDDObject* object) {
    // The first of the three values read at relative index 6. Two of the block's collections also
    // list it under the name actual_mode.
    CVariableAttributes v(calc, context, object);
    return functionBlockActualMode(v).done();
}

// The modes the block allows, one bit each.
CDDObject* attr_func_AI_permitted_mode(const CAnalogInputBlock&, CAttributeCalculation& calc, int32_t context,
                                       CDDObject* object) {
    // The second value of the mode read at index 6, between the actual and the normal mode.
    CVariableAttributes v(calc, context, object);
    return functionBlockPermittedModes(v).done();
}

CDDObject* attr_func_AI_normal_mode(const CAnalogInputBlock&, CAttributeCalculation& calc, int32_t context,
                                    CDDObject* object) {
    // The last of the three values read at relative index 6.
    CVariableAttributes v(calc, context, object);
    return functionBlockNormalMode(v).done();
}

// --- Alarm summaries ----------------------------------------------------------

CDDObject* attr_func_AI_current_state_alarm_sum(const CAnalogInputBlock& block, CAttributeCalculation& calc,
                                                int32_t context, CDDObject* object) {
    // The flag comes from the block's header record, so blocks differ here: block 1 passes false
    // and block 2 passes true. The other three summaries pass the same flag, so the four always
    // agree within one block. This summary is also the single member of the short collection.
    CVariableAttributes v(calc, context, object);
    return currentStateAlarmSum(v, block.header.alarmSumsOpenWithFlag14).done();
}

CDDObject* attr_func_AI_unacknowledged_state_alarm_sum(const CAnalogInputBlock& block, CAttributeCalculation& calc,
                                                       int32_t context, CDDObject* object) {
    // The second of the four sums that the read at relative index 7 fills, in the order current,
    // unacknowledged, unreported, disabled.
    CVariableAttributes v(calc, context, object);
    return unacknowledgedStateAlarmSum(v, block.header.alarmSumsOpenWithFlag14).done();
}

CDDObject* attr_func_AI_unreported_state_alarm_sum(const CAnalogInputBlock& block, CAttributeCalculation& calc,
                                                   int32_t context, CDDObject* object) {
    // The third sum read at index 7, and it takes the same opening flag as the others.
    CVariableAttributes v(calc, context, object);
    return unreportedStateAlarmSum(v, block.header.alarmSumsOpenWithFlag14).done();
}

CDDObject* attr_func_AI_disabled_state_alarm_sum(const CAnalogInputBlock& block, CAttributeCalculation& calc,
                                                 int32_t context, CDDObject* object) {
    // The last sum read at index 7. No write command moves any of the four.
    CVariableAttributes v(calc, context, object);
    return disabledStateAlarmSum(v, block.header.alarmSumsOpenWithFlag14).done();
}

// --- Batch information --------------------------------------------------------

CDDObject* attr_func_AI_batch_id(const CAnalogInputBlock&, CAttributeCalculation& calc, int32_t context,
                                 CDDObject* object) {
    // The first of the four batch fields, in the order id, unit, operation, phase. A read and a
    // write command at relative index 8 both move them in that order.
    CVariableAttributes v(calc, context, object);
    return batchId(v).done();
}

CDDObject* attr_func_AI_batch_unit(const CAnalogInputBlock&, CAttributeCalculation& calc, int32_t context,
                                   CDDObject* object) {
    // The second batch field at index 8.
    CVariableAttributes v(calc, context, object);
    return batchUnit(v).done();
}

CDDObject* attr_func_AI_batch_operation(const CAnalogInputBlock&, CAttributeCalculation& calc, int32_t context,
                                        CDDObject* object) {
    // The third batch field at index 8.
    CVariableAttributes v(calc, context, object);
    return batchOperation(v).done();
}

CDDObject* attr_func_AI_batch_phase(const CAnalogInputBlock&, CAttributeCalculation& calc, int32_t context,
                                    CDDObject* object) {
    // The fourth and last batch field moved at relative index 8.
    CVariableAttributes v(calc, context, object);
    return batchPhase(v).done();
}
