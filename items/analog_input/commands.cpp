// The block's read and write commands: each moves one parameter of the block,
// at its relative index, between the device and the variables that show it,
// the variables in the order of the parameter's fields.
#include "items/analog_input/Functions.h"
#include "items/analog_input/Rows.h"

namespace {

using I = CAnalogInputItems;

const CAnalogInputCommandRow kCommands[] = {
    // Filter time and channel.
    {&I::read_func_AI_pv_ftime, kRead, 16, {&I::func_AI_pv_ftime}},
    {&I::write_func_AI_pv_ftime, kWrite, 16, {&I::func_AI_pv_ftime}},
    {&I::read_func_AI_channel, kRead, 14, {&I::func_AI_channel}},
    {&I::write_func_AI_channel, kWrite, 14, {&I::func_AI_channel}},

    // The block header: its reserve and object classes come first.
    {&I::read_func_AI_blk, kRead, 0, {
        &I::func_AI_blk_reserve, &I::func_AI_blk_object, &I::func_AI_blk_parent_class, &I::func_AI_blk_class,
        &I::func_AI_blk_dd_reference, &I::func_AI_blk_dd_rev, &I::func_AI_blk_profile, &I::func_AI_blk_profile_rev,
        &I::func_AI_blk_execution_time, &I::func_AI_blk_num_parameters, &I::func_AI_blk_index_view_1,
        &I::func_AI_blk_num_view_lists}},
    {&I::read_func_AI_st_rev, kRead, 1, {&I::func_AI_st_rev}},
    {&I::read_func_AI_tag_desc, kRead, 2, {&I::func_AI_tag_desc}},
    {&I::write_func_AI_tag_desc, kWrite, 2, {&I::func_AI_tag_desc}},
    {&I::read_func_AI_strategy, kRead, 3, {&I::func_AI_strategy}},
    {&I::write_func_AI_strategy, kWrite, 3, {&I::func_AI_strategy}},
    {&I::read_func_AI_alert_key, kRead, 4, {&I::func_AI_alert_key}},
    {&I::write_func_AI_alert_key, kWrite, 4, {&I::func_AI_alert_key}},

    // Modes, alarm summaries, batch.
    {&I::read_func_AI_target_mode, kRead, 5, {&I::func_AI_target_mode}},
    {&I::write_func_AI_target_mode, kWrite, 5, {&I::func_AI_target_mode}},
    {&I::read_func_AI_mode, kRead, 6, {&I::func_AI_actual_mode, &I::func_AI_permitted_mode, &I::func_AI_normal_mode}},
    {&I::read_func_AI_alarm, kRead, 7, {
        &I::func_AI_current_state_alarm_sum, &I::func_AI_unacknowledged_state_alarm_sum,
        &I::func_AI_unreported_state_alarm_sum, &I::func_AI_disabled_state_alarm_sum}},
    {&I::read_func_AI_batch_information, kRead, 8, {
        &I::func_AI_batch_id, &I::func_AI_batch_unit, &I::func_AI_batch_operation, &I::func_AI_batch_phase}},
    {&I::write_func_AI_batch_information, kWrite, 8, {
        &I::func_AI_batch_id, &I::func_AI_batch_unit, &I::func_AI_batch_operation, &I::func_AI_batch_phase}},

    // The OUT value with its status byte after it, and the PV scale.
    {&I::read_func_AI_out, kRead, 10, {
        &I::func_AI_out_value, {&I::func_AI_out_status_quality, kQualityMask},
        {&I::func_AI_out_status_limit, kLimitMask}}},
    {&I::write_func_AI_out, kWrite, 10, {
        &I::func_AI_out_value, {&I::func_AI_out_status_quality, kQualityMask},
        {&I::func_AI_out_status_limit, kLimitMask}}},
    {&I::read_func_AI_pv, kRead, 11, {&I::func_AI_pv_upper_range_value, &I::func_AI_pv_lower_range_value}},
    {&I::write_func_AI_pv, kWrite, 11, {&I::func_AI_pv_upper_range_value, &I::func_AI_pv_lower_range_value}},

    // The out-scale record is written whole; its reads are below.
    {&I::write_func_AI_out_scale, kWrite, 12, {
        &I::func_AI_out_upper_range_value, &I::func_AI_out_lower_range_value, &I::func_AI_out_unit,
        &I::func_AI_out_decimal_point}},

    // Characterization, fail safe, hysteresis and limits.
    {&I::read_func_AI_lin_type, kRead, 13, {&I::func_AI_lin_type}},
    {&I::write_func_AI_lin_type, kWrite, 13, {&I::func_AI_lin_type}},
    {&I::read_func_AI_FSafeType, kRead, 17, {&I::func_AI_FSafeType}},
    {&I::write_func_AI_FSafeType, kWrite, 17, {&I::func_AI_FSafeType}},
    {&I::read_func_AI_FSafeValue, kRead, 18, {&I::func_AI_FSafeValue}},
    {&I::write_func_AI_FSafeValue, kWrite, 18, {&I::func_AI_FSafeValue}},
    {&I::read_func_AI_alarm_hys, kRead, 19, {&I::func_AI_alarm_hys}},
    {&I::write_func_AI_alarm_hys, kWrite, 19, {&I::func_AI_alarm_hys}},
    {&I::read_func_AI_hi_hi_lim, kRead, 21, {&I::func_AI_hi_hi_lim}},
    {&I::write_func_AI_hi_hi_lim, kWrite, 21, {&I::func_AI_hi_hi_lim}},
    {&I::read_func_AI_hi_lim, kRead, 23, {&I::func_AI_hi_lim}},
    {&I::write_func_AI_hi_lim, kWrite, 23, {&I::func_AI_hi_lim}},
    {&I::read_func_AI_lo_lim, kRead, 25, {&I::func_AI_lo_lim}},
    {&I::write_func_AI_lo_lim, kWrite, 25, {&I::func_AI_lo_lim}},
    {&I::read_func_AI_lo_lo_lim, kRead, 27, {&I::func_AI_lo_lo_lim}},
    {&I::write_func_AI_lo_lo_lim, kWrite, 27, {&I::func_AI_lo_lo_lim}},

    // The alarm records, read only.
    {&I::read_func_AI_hi_hi_alm, kRead, 30, {
        &I::func_AI_hi_hi_alm_unacknowledged, &I::func_AI_hi_hi_alm_state, &I::func_AI_hi_hi_alm_time_stamp,
        &I::func_AI_hi_hi_alm_subcode, &I::func_AI_hi_hi_alm_value}},
    {&I::read_func_AI_hi_alm, kRead, 31, {
        &I::func_AI_hi_alm_unacknowledged, &I::func_AI_hi_alm_state, &I::func_AI_hi_alm_time_stamp,
        &I::func_AI_hi_alm_subcode, &I::func_AI_hi_alm_value}},
    {&I::read_func_AI_lo_alm, kRead, 32, {
        &I::func_AI_lo_alm_unacknowledged, &I::func_AI_lo_alm_state, &I::func_AI_lo_alm_time_stamp,
        &I::func_AI_lo_alm_subcode, &I::func_AI_lo_alm_value}},
    {&I::read_func_AI_lo_lo_alm, kRead, 33, {
        &I::func_AI_lo_lo_alm_unacknowledged, &I::func_AI_lo_lo_alm_state, &I::func_AI_lo_lo_alm_time_stamp,
        &I::func_AI_lo_lo_alm_subcode, &I::func_AI_lo_lo_alm_value}},

    // The simulation: its status byte first, then the value and the switch.
    {&I::read_func_AI_simulate, kRead, 34, {
        {&I::func_AI_simulate_status_quality, kQualityMask}, {&I::func_AI_simulate_status_limit, kLimitMask},
        &I::func_AI_simulate_value, &I::func_AI_simulation_enabled}},
    {&I::write_func_AI_simulate, kWrite, 34, {
        {&I::func_AI_simulate_status_quality, kQualityMask}, {&I::func_AI_simulate_status_limit, kLimitMask},
        &I::func_AI_simulate_value, &I::func_AI_simulation_enabled}},

    {&I::read_func_AI_out_unit_text, kRead, 35, {&I::func_AI_out_unit_text}},
    {&I::write_func_AI_out_unit_text, kWrite, 35, {&I::func_AI_out_unit_text}},
};

// The out-scale read keeps the range values and passes unit and decimal
// point to the fillers ...
const CAnalogInputCommandRow kOutScaleReadRangeValues[] = {
    {&I::read_func_AI_out_scale, kRead, 12, {
        &I::func_AI_out_upper_range_value, &I::func_AI_out_lower_range_value, &I::dummy_2bytes_value,
        &I::dummy_1byte_value}},
};

// ... or, in a block without fillers, keeps the whole record.
const CAnalogInputCommandRow kOutScaleReadWholeRecord[] = {
    {&I::read_func_AI_out_scale, kRead, 12, {
        &I::func_AI_out_upper_range_value, &I::func_AI_out_lower_range_value, &I::func_AI_out_unit,
        &I::func_AI_out_decimal_point}},
};

}  // namespace

void registerAnalogInputCommandRows(CFunctionTables& tables, const CAnalogInputBlock& block) {
    registerSlotRows(tables, block, kCommands);
    if (block.records.outScaleRead == AnalogInputOutScaleRead::WholeRecord) {
        registerSlotRows(tables, block, kOutScaleReadWholeRecord);
    } else {
        registerSlotRows(tables, block, kOutScaleReadRangeValues);
    }
}

// The second out-scale read keeps unit and decimal point and passes both range
// values to one float filler, twice: the block's own, or, in a block without
// fillers, the one its record names.
CDDObject* attr_read_func_AI_out_scale_2(const CAnalogInputBlock& block, CAttributeCalculation& calc, int32_t context,
                                         CDDObject* object) {
    const ItemId filler = block.records.outScaleRangeFiller;
    return CCommandAttributes(calc, context, object)
        .block(block.items.function_block_, 12)
        .read({filler, filler, block.items.func_AI_out_unit, block.items.func_AI_out_decimal_point})
        .done();
}
