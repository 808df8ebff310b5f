// The block object and its header: the block-header record, the standard
// parameters, modes, alarm summaries and batch information. Every totalizer
// puts the same here but for its block number and, in the alarm summaries,
// an opening step one of them makes.
#include "items/common/Attributes.h"
#include "items/common/BlockParameterShapes.h"
#include "items/common/FunctionBlockHeader.h"
#include "items/common/Structures.h"
#include "items/totalizer/Functions.h"

namespace {

// The parent class and class of a totalizer.
constexpr const char* kCalculationClassText = "Calculation  |de|Berechnung  |fr|Calcul  |it|Calcolo  |es|Cálculo";
// Goes to functionBlockClass with code 8, as the Calculation text goes with parent class 5; each
// number and its text travel to the helper as a pair.
constexpr const char* kTotalizerClassText = "Totalizer  |de|Zählwerk  |fr|Compteur  |it|Contatore  |es|Totalizador";

}  // namespace

// A totalizer whose number varies takes the other number while the device
// answers with the profile's ident number (0); any other or no answer keeps
// its own.
CDDObject* attr_function_block_(const CTotalizerBlock& block, CAttributeCalculation& calc, int32_t context,
                                CDDObject* object) {
    // b fills the block object in place; the calls below run on it in order, and done() returns
    // the result.
    CBlockAttributes b(calc, context, object);
    b.type(DD_BLOCK_FUNCTION);
    // With &&, the device's ident number is read only when this block has a second number at all;
    // a block whose profileIdentBlockNumber is 0 always gets blockNumber.
    if (block.header.profileIdentBlockNumber != 0 && b.value(ID_phys_ident_number) == 0) {
        // Example: a block with profileIdentBlockNumber 3 takes number 3 while
        // ID_phys_ident_number reads 0.
        b.number(block.header.profileIdentBlockNumber);
    } else {
        // Also reached when the ident number is anything but 0: a block with numbers 9 and 3 on a
        // device answering 5 keeps 9.
        b.number(block.header.blockNumber);
    }
    // kind(0) closes every block object the same way, whichever number was chosen.
    return b.kind(0).done();
}

// --- The block-header record ----------------------------------------------

CDDObject* attr_func_TOT_blk_reserve(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                     CDDObject* object) {
    // Every block-header field follows one pattern: the block argument is unnamed, a fresh
    // CVariableAttributes wraps this call's calc, context and object, a shared helper fills it,
    // and done() returns it, so the three totalizers get identical attributes.
    CVariableAttributes v(calc, context, object);
    return blockReserve(v).done();
}

CDDObject* attr_func_TOT_blk_object(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                    CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    // Uses the function-block helper, as do the parent class, class, profile, profile revision and
    // parameter count below; the reserve, DD reference and revision, execution time and view
    // fields use the generic block helpers.
    return functionBlockObject(v).done();
}

CDDObject* attr_func_TOT_blk_parent_class(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                          CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    // The code and its text go to the helper together; changing the class means changing both
    // here.
    return functionBlockParentClass(v, 5, kCalculationClassText).done();
}

CDDObject* attr_func_TOT_blk_class(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                   CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return functionBlockClass(v, 8, kTotalizerClassText).done();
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
    return functionBlockProfile(v).done();
}

CDDObject* attr_func_TOT_blk_profile_rev(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                         CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return functionBlockProfileRevision(v).done();
}

CDDObject* attr_func_TOT_blk_execution_time(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                            CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    // The generic block helper again, like the reserve and the two view fields.
    return blockExecutionTime(v).done();
}

CDDObject* attr_func_TOT_blk_num_parameters(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                            CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return functionBlockNumParameters(v).done();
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
    // The standard parameters follow the header pattern; they are the commands at relative indices
    // 1 to 4.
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
    return functionBlockStrategy(v).done();
}

CDDObject* attr_func_TOT_alert_key(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                   CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return functionBlockAlertKey(v).done();
}

// --- Modes ------------------------------------------------------------------

// The one mode the user sets; in MAN the total and its status are set by hand.
CDDObject* attr_func_TOT_target_mode(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                     CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    // Target mode has its own read and write commands at index 5, while actual, permitted and
    // normal mode come back together in the read-only mode record at index 6.
    return functionBlockTargetMode(v).done();
}

CDDObject* attr_func_TOT_actual_mode(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                     CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    // Also listed in the block's main and blank collections, the diagnosis page and the simulation
    // menus.
    return functionBlockActualMode(v).done();
}

// The modes the block allows, one bit each.
CDDObject* attr_func_TOT_permitted_mode(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                        CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return functionBlockPermittedModes(v).done();
}

CDDObject* attr_func_TOT_normal_mode(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                     CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    // Read with actual and permitted mode in one record; never written, since the mode record has
    // no write command.
    return functionBlockNormalMode(v).done();
}

// --- Alarm summaries ----------------------------------------------------------

CDDObject* attr_func_TOT_current_state_alarm_sum(const CTotalizerBlock& block, CAttributeCalculation& calc,
                                                 int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    // Unlike the other header fields, the four summaries read the block: each passes the same
    // alarmSumsOpenWithFlag14 from its header record, so within a block all four change together.
    return currentStateAlarmSum(v, block.header.alarmSumsOpenWithFlag14).done();
}

CDDObject* attr_func_TOT_unacknowledged_state_alarm_sum(const CTotalizerBlock& block, CAttributeCalculation& calc,
                                                        int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return unacknowledgedStateAlarmSum(v, block.header.alarmSumsOpenWithFlag14).done();
}

CDDObject* attr_func_TOT_unreported_state_alarm_sum(const CTotalizerBlock& block, CAttributeCalculation& calc,
                                                    int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    // Read in one command at index 7 with the other three summaries, in the order current,
    // unacknowledged, unreported, disabled.
    return unreportedStateAlarmSum(v, block.header.alarmSumsOpenWithFlag14).done();
}

CDDObject* attr_func_TOT_disabled_state_alarm_sum(const CTotalizerBlock& block, CAttributeCalculation& calc,
                                                  int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return disabledStateAlarmSum(v, block.header.alarmSumsOpenWithFlag14).done();
}

// --- Batch information --------------------------------------------------------

CDDObject* attr_func_TOT_batch_id(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                  CDDObject* object) {
    // The four batch fields form one record, read and written whole at index 8 in this order: id,
    // unit, operation, phase.
    CVariableAttributes v(calc, context, object);
    return batchId(v).done();
}

CDDObject* attr_func_TOT_batch_unit(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                    CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return batchUnit(v).done();
}

CDDObject* attr_func_TOT_batch_operation(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                         CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return batchOperation(v).done();
}

CDDObject* attr_func_TOT_batch_phase(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                     CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return batchPhase(v).done();
}
