// The totalizer's read and write commands: each moves one parameter of the
// block, at its relative index, between the device and the variables that
// show it, the variables in the order of the parameter's fields. A write
// follows its read with the same index and the same items.
#include "items/totalizer/Functions.h"
#include "items/totalizer/Rows.h"

namespace {

using I = CTotalizerItems;

// A parameter that is read and written whole.
#define READ_WRITE(parameter, index, ...)                                                                      \
    {&I::read_func_TOT_##parameter, kRead, index, {__VA_ARGS__}},                                              \
        {&I::write_func_TOT_##parameter, kWrite, index, {__VA_ARGS__}}

// An alarm record: read only, its five fields in order.
#define ALARM_RECORD(alarm, index)                                                                             \
    {&I::read_func_TOT_##alarm, kRead, index, {                                                                \
        &I::func_TOT_##alarm##_unacknowledged, &I::func_TOT_##alarm##_state, &I::func_TOT_##alarm##_time_stamp, \
        &I::func_TOT_##alarm##_subcode, &I::func_TOT_##alarm##_value}}

const CTotalizerCommandRow kCommands[] = {
    // The block header, read only: its reserve and object classes come first.
    {&I::read_func_TOT_blk, kRead, 0, {
        &I::func_TOT_blk_reserve, &I::func_TOT_blk_object, &I::func_TOT_blk_parent_class, &I::func_TOT_blk_class,
        &I::func_TOT_blk_dd_reference, &I::func_TOT_blk_dd_rev, &I::func_TOT_blk_profile,
        &I::func_TOT_blk_profile_rev, &I::func_TOT_blk_execution_time, &I::func_TOT_blk_num_parameters,
        &I::func_TOT_blk_index_view_1, &I::func_TOT_blk_num_view_lists}},
    {&I::read_func_TOT_st_rev, kRead, 1, {&I::func_TOT_st_rev}},
    READ_WRITE(tag_desc, 2, &I::func_TOT_tag_desc),
    READ_WRITE(strategy, 3, &I::func_TOT_strategy),
    READ_WRITE(alert_key, 4, &I::func_TOT_alert_key),

    // Modes and alarm summaries, the mode record and the summaries read only.
    READ_WRITE(target_mode, 5, &I::func_TOT_target_mode),
    {&I::read_func_TOT_mode, kRead, 6, {
        &I::func_TOT_actual_mode, &I::func_TOT_permitted_mode, &I::func_TOT_normal_mode}},
    {&I::read_func_TOT_alarm, kRead, 7, {
        &I::func_TOT_current_state_alarm_sum, &I::func_TOT_unacknowledged_state_alarm_sum,
        &I::func_TOT_unreported_state_alarm_sum, &I::func_TOT_disabled_state_alarm_sum}},
    READ_WRITE(batch_information, 8, &I::func_TOT_batch_id, &I::func_TOT_batch_unit, &I::func_TOT_batch_operation,
               &I::func_TOT_batch_phase),

    // The total with its status byte after it, split into quality and limit.
    READ_WRITE(total, 10, &I::func_TOT_total_value, {&I::func_TOT_total_status_quality, kQualityMask},
               {&I::func_TOT_total_status_limit, kLimitMask}),
    READ_WRITE(unit_tot, 11, &I::func_TOT_unit_tot),

    // The channel, read a second time into the diagnostic channel, which is
    // never written.
    READ_WRITE(channel, 12, &I::func_TOT_channel),
    {&I::read_func_TOT_channel_DIAGNOSTIC, kRead, 12, {&I::func_TOT_channel_DIAGNOSTIC}},

    // Totalizer control, hysteresis and limits.
    READ_WRITE(set_tot, 13, &I::func_TOT_set_tot),
    READ_WRITE(mode_tot, 14, &I::func_TOT_mode_tot),
    READ_WRITE(fail_tot, 15, &I::func_TOT_fail_tot),
    READ_WRITE(preset_tot, 16, &I::func_TOT_preset_tot),
    READ_WRITE(alarm_hys, 17, &I::func_TOT_alarm_hys),
    READ_WRITE(hi_hi_lim, 18, &I::func_TOT_hi_hi_lim),
    READ_WRITE(hi_lim, 19, &I::func_TOT_hi_lim),
    READ_WRITE(lo_lim, 20, &I::func_TOT_lo_lim),
    READ_WRITE(lo_lo_lim, 21, &I::func_TOT_lo_lo_lim),

    // The alarm records, read only.
    ALARM_RECORD(hi_hi_alm, 22),
    ALARM_RECORD(hi_alm, 23),
    ALARM_RECORD(lo_alm, 24),
    ALARM_RECORD(lo_lo_alm, 25),

    // The device's overflow counter, outside the profile's parameters.
    READ_WRITE(overflow, 37, &I::func_TOT_overflow),
};

#undef ALARM_RECORD
#undef READ_WRITE

}  // namespace

void registerTotalizerCommandRows(CFunctionTables& tables, const CTotalizerBlock& block) {
    registerSlotRows(tables, block, kCommands);
}
