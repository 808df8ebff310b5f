// Command transaction sets, second half: commands 1463 to 3033, continuing
// the chain of catalogue/Transactions.cpp.
#include "calc/AttributeCalculation.h"

// Commands 1463 to 1769.
void CAttributeCalculation::buildTransactions6() {
    // Each read entry registered here passes an empty first list and names the attributes it fills
    // in the second list. Its write partner mirrors that, naming the same attributes in the first
    // list and leaving the second empty. For example, the lin_type pair names ID_func3_AI_lin_type
    // once on each side. This method starts partway through the func3 AI parameters, so the
    // block's earlier parameters are not registered here.
    registerTransaction(ID_read_func3_AI_lin_type, {}, {ID_func3_AI_lin_type});
    registerTransaction(ID_write_func3_AI_lin_type, {ID_func3_AI_lin_type}, {});
    // FSafeType and FSafeValue are registered as two independent single-attribute pairs. A command
    // that reads or writes one of them does not touch the other. Changing one pair leaves the
    // other untouched.
    registerTransaction(ID_read_func3_AI_FSafeType, {}, {ID_func3_AI_FSafeType});
    registerTransaction(ID_write_func3_AI_FSafeType, {ID_func3_AI_FSafeType}, {});
    registerTransaction(ID_read_func3_AI_FSafeValue, {}, {ID_func3_AI_FSafeValue});
    registerTransaction(ID_write_func3_AI_FSafeValue, {ID_func3_AI_FSafeValue}, {});
    // Hysteresis and the four limits that follow use the same one-attribute read/write shape. That
    // is five pairs, or ten registrations, for func3. The same run of ten appears for every AI and
    // TOT block in these methods.
    registerTransaction(ID_read_func3_AI_alarm_hys, {}, {ID_func3_AI_alarm_hys});
    registerTransaction(ID_write_func3_AI_alarm_hys, {ID_func3_AI_alarm_hys}, {});
    registerTransaction(ID_read_func3_AI_hi_hi_lim, {}, {ID_func3_AI_hi_hi_lim});
    registerTransaction(ID_write_func3_AI_hi_hi_lim, {ID_func3_AI_hi_hi_lim}, {});
    registerTransaction(ID_read_func3_AI_hi_lim, {}, {ID_func3_AI_hi_lim});
    registerTransaction(ID_write_func3_AI_hi_lim, {ID_func3_AI_hi_lim}, {});
    registerTransaction(ID_read_func3_AI_lo_lim, {}, {ID_func3_AI_lo_lim});
    registerTransaction(ID_write_func3_AI_lo_lim, {ID_func3_AI_lo_lim}, {});
    registerTransaction(ID_read_func3_AI_lo_lo_lim, {}, {ID_func3_AI_lo_lo_lim});
    registerTransaction(ID_write_func3_AI_lo_lo_lim, {ID_func3_AI_lo_lo_lim}, {});
    // Each alarm record is read as five attributes in a fixed order: unacknowledged, state, time
    // stamp, subcode and value. None of the four alarm records (hi_hi, hi, lo, lo_lo) gets a write
    // registration. Here they are read-only status.
    registerTransaction(ID_read_func3_AI_hi_hi_alm, {}, {ID_func3_AI_hi_hi_alm_unacknowledged,
        ID_func3_AI_hi_hi_alm_state, ID_func3_AI_hi_hi_alm_time_stamp, ID_func3_AI_hi_hi_alm_subcode,
        ID_func3_AI_hi_hi_alm_value});
    registerTransaction(ID_read_func3_AI_hi_alm, {}, {ID_func3_AI_hi_alm_unacknowledged, ID_func3_AI_hi_alm_state,
        ID_func3_AI_hi_alm_time_stamp, ID_func3_AI_hi_alm_subcode, ID_func3_AI_hi_alm_value});
    // The lo and lo_lo records list their five attributes in the same order as hi_hi and hi. Code
    // that walks any alarm record by position can therefore treat all four alike.
    registerTransaction(ID_read_func3_AI_lo_alm, {}, {ID_func3_AI_lo_alm_unacknowledged, ID_func3_AI_lo_alm_state,
        ID_func3_AI_lo_alm_time_stamp, ID_func3_AI_lo_alm_subcode, ID_func3_AI_lo_alm_value});
    registerTransaction(ID_read_func3_AI_lo_lo_alm, {}, {ID_func3_AI_lo_lo_alm_unacknowledged,
        ID_func3_AI_lo_lo_alm_state, ID_func3_AI_lo_lo_alm_time_stamp, ID_func3_AI_lo_lo_alm_subcode,
        ID_func3_AI_lo_lo_alm_value});
    // The simulate read and write name the same four attributes in the same order: status quality,
    // status limit, value and enabled flag. If one list is edited, the other should follow so that
    // the pair keeps moving the same fields.
    registerTransaction(ID_read_func3_AI_simulate, {}, {ID_func3_AI_simulate_status_quality,
        ID_func3_AI_simulate_status_limit, ID_func3_AI_simulate_value, ID_func3_AI_simulation_enabled});
    registerTransaction(ID_write_func3_AI_simulate, {ID_func3_AI_simulate_status_quality,
        ID_func3_AI_simulate_status_limit, ID_func3_AI_simulate_value, ID_func3_AI_simulation_enabled}, {});
    // The output unit text is a separate one-attribute pair. It is not part of the four-attribute
    // out_scale record registered for the AI blocks.
    registerTransaction(ID_read_func3_AI_out_unit_text, {}, {ID_func3_AI_out_unit_text});
    registerTransaction(ID_write_func3_AI_out_unit_text, {ID_func3_AI_out_unit_text}, {});
    // The block header is read as twelve attributes in one command, from reserve through
    // num_view_lists. It has no write registration, so the header is only ever fetched, never
    // sent. TOT blocks start with this header, whereas the AI blocks below register pv_ftime and
    // channel before their header.
    registerTransaction(ID_read_func11_TOT_blk, {}, {ID_func11_TOT_blk_reserve, ID_func11_TOT_blk_object,
        ID_func11_TOT_blk_parent_class, ID_func11_TOT_blk_class, ID_func11_TOT_blk_dd_reference,
        ID_func11_TOT_blk_dd_rev, ID_func11_TOT_blk_profile, ID_func11_TOT_blk_profile_rev,
        ID_func11_TOT_blk_execution_time, ID_func11_TOT_blk_num_parameters, ID_func11_TOT_blk_index_view_1,
        ID_func11_TOT_blk_num_view_lists});
    // The static revision has a read but no write entry, unlike tag_desc, strategy and alert_key
    // just below, which each get a pair.
    registerTransaction(ID_read_func11_TOT_st_rev, {}, {ID_func11_TOT_st_rev});
    registerTransaction(ID_read_func11_TOT_tag_desc, {}, {ID_func11_TOT_tag_desc});
    registerTransaction(ID_write_func11_TOT_tag_desc, {ID_func11_TOT_tag_desc}, {});
    registerTransaction(ID_read_func11_TOT_strategy, {}, {ID_func11_TOT_strategy});
    registerTransaction(ID_write_func11_TOT_strategy, {ID_func11_TOT_strategy}, {});
    registerTransaction(ID_read_func11_TOT_alert_key, {}, {ID_func11_TOT_alert_key});
    registerTransaction(ID_write_func11_TOT_alert_key, {ID_func11_TOT_alert_key}, {});
    // Only the target mode is writable. The three-part mode read that follows reports actual,
    // permitted and normal modes, and has no write partner.
    registerTransaction(ID_read_func11_TOT_target_mode, {}, {ID_func11_TOT_target_mode});
    registerTransaction(ID_write_func11_TOT_target_mode, {ID_func11_TOT_target_mode}, {});
    registerTransaction(ID_read_func11_TOT_mode, {}, {ID_func11_TOT_actual_mode, ID_func11_TOT_permitted_mode,
        ID_func11_TOT_normal_mode});
    // The alarm summary is read as four attributes (current, unacknowledged, unreported and
    // disabled state) and has no write entry.
    registerTransaction(ID_read_func11_TOT_alarm, {}, {ID_func11_TOT_current_state_alarm_sum,
        ID_func11_TOT_unacknowledged_state_alarm_sum, ID_func11_TOT_unreported_state_alarm_sum,
        ID_func11_TOT_disabled_state_alarm_sum});
    // Batch information is moved as one four-attribute record in both directions, with id, unit,
    // operation and phase in the same order on each side.
    registerTransaction(ID_read_func11_TOT_batch_information, {}, {ID_func11_TOT_batch_id, ID_func11_TOT_batch_unit,
        ID_func11_TOT_batch_operation, ID_func11_TOT_batch_phase});
    registerTransaction(ID_write_func11_TOT_batch_information, {ID_func11_TOT_batch_id, ID_func11_TOT_batch_unit,
        ID_func11_TOT_batch_operation, ID_func11_TOT_batch_phase}, {});
    // The TOT total is a three-part record (value, status quality, status limit) and is registered
    // for both read and write. By contrast, the transducer volume_flow and sound_velocity records
    // with the same three parts are read-only.
    registerTransaction(ID_read_func11_TOT_total, {}, {ID_func11_TOT_total_value, ID_func11_TOT_total_status_quality,
        ID_func11_TOT_total_status_limit});
    registerTransaction(ID_write_func11_TOT_total, {ID_func11_TOT_total_value, ID_func11_TOT_total_status_quality,
        ID_func11_TOT_total_status_limit}, {});
    // The unit and channel for the totaliser each get a read/write pair. The channel diagnostic on
    // the line after is read-only.
    registerTransaction(ID_read_func11_TOT_unit_tot, {}, {ID_func11_TOT_unit_tot});
    registerTransaction(ID_write_func11_TOT_unit_tot, {ID_func11_TOT_unit_tot}, {});
    registerTransaction(ID_read_func11_TOT_channel, {}, {ID_func11_TOT_channel});
    registerTransaction(ID_write_func11_TOT_channel, {ID_func11_TOT_channel}, {});
    registerTransaction(ID_read_func11_TOT_channel_DIAGNOSTIC, {}, {ID_func11_TOT_channel_DIAGNOSTIC});
    // set_tot, mode_tot, fail_tot and preset_tot follow as four independent one-attribute pairs,
    // eight registrations in all.
    registerTransaction(ID_read_func11_TOT_set_tot, {}, {ID_func11_TOT_set_tot});
    registerTransaction(ID_write_func11_TOT_set_tot, {ID_func11_TOT_set_tot}, {});
    registerTransaction(ID_read_func11_TOT_mode_tot, {}, {ID_func11_TOT_mode_tot});
    registerTransaction(ID_write_func11_TOT_mode_tot, {ID_func11_TOT_mode_tot}, {});
    registerTransaction(ID_read_func11_TOT_fail_tot, {}, {ID_func11_TOT_fail_tot});
    registerTransaction(ID_write_func11_TOT_fail_tot, {ID_func11_TOT_fail_tot}, {});
    registerTransaction(ID_read_func11_TOT_preset_tot, {}, {ID_func11_TOT_preset_tot});
    registerTransaction(ID_write_func11_TOT_preset_tot, {ID_func11_TOT_preset_tot}, {});
    // From here the TOT block repeats the AI alarm layout exactly: hysteresis, four limit pairs,
    // then four read-only five-attribute alarm records.
    registerTransaction(ID_read_func11_TOT_alarm_hys, {}, {ID_func11_TOT_alarm_hys});
    registerTransaction(ID_write_func11_TOT_alarm_hys, {ID_func11_TOT_alarm_hys}, {});
    registerTransaction(ID_read_func11_TOT_hi_hi_lim, {}, {ID_func11_TOT_hi_hi_lim});
    registerTransaction(ID_write_func11_TOT_hi_hi_lim, {ID_func11_TOT_hi_hi_lim}, {});
    registerTransaction(ID_read_func11_TOT_hi_lim, {}, {ID_func11_TOT_hi_lim});
    registerTransaction(ID_write_func11_TOT_hi_lim, {ID_func11_TOT_hi_lim}, {});
    registerTransaction(ID_read_func11_TOT_lo_lim, {}, {ID_func11_TOT_lo_lim});
    registerTransaction(ID_write_func11_TOT_lo_lim, {ID_func11_TOT_lo_lim}, {});
    registerTransaction(ID_read_func11_TOT_lo_lo_lim, {}, {ID_func11_TOT_lo_lo_lim});
    registerTransaction(ID_write_func11_TOT_lo_lo_lim, {ID_func11_TOT_lo_lo_lim}, {});
    registerTransaction(ID_read_func11_TOT_hi_hi_alm, {}, {ID_func11_TOT_hi_hi_alm_unacknowledged,
        ID_func11_TOT_hi_hi_alm_state, ID_func11_TOT_hi_hi_alm_time_stamp, ID_func11_TOT_hi_hi_alm_subcode,
        ID_func11_TOT_hi_hi_alm_value});
    registerTransaction(ID_read_func11_TOT_hi_alm, {}, {ID_func11_TOT_hi_alm_unacknowledged, ID_func11_TOT_hi_alm_state,
        ID_func11_TOT_hi_alm_time_stamp, ID_func11_TOT_hi_alm_subcode, ID_func11_TOT_hi_alm_value});
    registerTransaction(ID_read_func11_TOT_lo_alm, {}, {ID_func11_TOT_lo_alm_unacknowledged, ID_func11_TOT_lo_alm_state,
        ID_func11_TOT_lo_alm_time_stamp, ID_func11_TOT_lo_alm_subcode, ID_func11_TOT_lo_alm_value});
    registerTransaction(ID_read_func11_TOT_lo_lo_alm, {}, {ID_func11_TOT_lo_lo_alm_unacknowledged,
        ID_func11_TOT_lo_lo_alm_state, ID_func11_TOT_lo_lo_alm_time_stamp, ID_func11_TOT_lo_lo_alm_subcode,
        ID_func11_TOT_lo_lo_alm_value});
    // The func4 AI block opens with pv_ftime and channel pairs before its header read. The same
    // opening order is repeated for func5 through func8.
    registerTransaction(ID_read_func4_AI_pv_ftime, {}, {ID_func4_AI_pv_ftime});
    registerTransaction(ID_write_func4_AI_pv_ftime, {ID_func4_AI_pv_ftime}, {});
    registerTransaction(ID_read_func4_AI_channel, {}, {ID_func4_AI_channel});
    registerTransaction(ID_write_func4_AI_channel, {ID_func4_AI_channel}, {});
    // The AI header read names the same twelve header attributes in the same order as the TOT
    // headers, num_parameters included.
    registerTransaction(ID_read_func4_AI_blk, {}, {ID_func4_AI_blk_reserve, ID_func4_AI_blk_object,
        ID_func4_AI_blk_parent_class, ID_func4_AI_blk_class, ID_func4_AI_blk_dd_reference, ID_func4_AI_blk_dd_rev,
        ID_func4_AI_blk_profile, ID_func4_AI_blk_profile_rev, ID_func4_AI_blk_execution_time,
        ID_func4_AI_blk_num_parameters, ID_func4_AI_blk_index_view_1, ID_func4_AI_blk_num_view_lists});
    registerTransaction(ID_read_func4_AI_st_rev, {}, {ID_func4_AI_st_rev});
    registerTransaction(ID_read_func4_AI_tag_desc, {}, {ID_func4_AI_tag_desc});
    registerTransaction(ID_write_func4_AI_tag_desc, {ID_func4_AI_tag_desc}, {});
    registerTransaction(ID_read_func4_AI_strategy, {}, {ID_func4_AI_strategy});
    registerTransaction(ID_write_func4_AI_strategy, {ID_func4_AI_strategy}, {});
    registerTransaction(ID_read_func4_AI_alert_key, {}, {ID_func4_AI_alert_key});
    registerTransaction(ID_write_func4_AI_alert_key, {ID_func4_AI_alert_key}, {});
    registerTransaction(ID_read_func4_AI_target_mode, {}, {ID_func4_AI_target_mode});
    registerTransaction(ID_write_func4_AI_target_mode, {ID_func4_AI_target_mode}, {});
    // The mode and alarm-summary reads here have the same three- and four-attribute shapes as the
    // TOT blocks. Neither has a write partner.
    registerTransaction(ID_read_func4_AI_mode, {}, {ID_func4_AI_actual_mode, ID_func4_AI_permitted_mode,
        ID_func4_AI_normal_mode});
    registerTransaction(ID_read_func4_AI_alarm, {}, {ID_func4_AI_current_state_alarm_sum,
        ID_func4_AI_unacknowledged_state_alarm_sum, ID_func4_AI_unreported_state_alarm_sum,
        ID_func4_AI_disabled_state_alarm_sum});
    registerTransaction(ID_read_func4_AI_batch_information, {}, {ID_func4_AI_batch_id, ID_func4_AI_batch_unit,
        ID_func4_AI_batch_operation, ID_func4_AI_batch_phase});
    registerTransaction(ID_write_func4_AI_batch_information, {ID_func4_AI_batch_id, ID_func4_AI_batch_unit,
        ID_func4_AI_batch_operation, ID_func4_AI_batch_phase}, {});
    // The out record is a three-part value-plus-status record. Unlike the transducer flow values,
    // it is registered for write as well as read.
    registerTransaction(ID_read_func4_AI_out, {}, {ID_func4_AI_out_value, ID_func4_AI_out_status_quality,
        ID_func4_AI_out_status_limit});
    registerTransaction(ID_write_func4_AI_out, {ID_func4_AI_out_value, ID_func4_AI_out_status_quality,
        ID_func4_AI_out_status_limit}, {});
    // The pv pair carries two attributes, upper range value first and lower second. Both
    // directions use that order.
    registerTransaction(ID_read_func4_AI_pv, {}, {ID_func4_AI_pv_upper_range_value, ID_func4_AI_pv_lower_range_value});
    registerTransaction(ID_write_func4_AI_pv, {ID_func4_AI_pv_upper_range_value, ID_func4_AI_pv_lower_range_value}, {});
    // For func4 the out_scale read names all four real attributes directly: upper range, lower
    // range, unit and decimal point. The extra out_scale_2 read for func4 is registered much
    // later, in buildTransactions10.
    registerTransaction(ID_read_func4_AI_out_scale, {}, {ID_func4_AI_out_upper_range_value,
        ID_func4_AI_out_lower_range_value, ID_func4_AI_out_unit, ID_func4_AI_out_decimal_point});
    registerTransaction(ID_write_func4_AI_out_scale, {ID_func4_AI_out_upper_range_value,
        ID_func4_AI_out_lower_range_value, ID_func4_AI_out_unit, ID_func4_AI_out_decimal_point}, {});
    // The func4 lin_type, FSafeType, FSafeValue and hysteresis pairs match the func3 ones at the
    // top of this method, apart from the block prefix.
    registerTransaction(ID_read_func4_AI_lin_type, {}, {ID_func4_AI_lin_type});
    registerTransaction(ID_write_func4_AI_lin_type, {ID_func4_AI_lin_type}, {});
    registerTransaction(ID_read_func4_AI_FSafeType, {}, {ID_func4_AI_FSafeType});
    registerTransaction(ID_write_func4_AI_FSafeType, {ID_func4_AI_FSafeType}, {});
    registerTransaction(ID_read_func4_AI_FSafeValue, {}, {ID_func4_AI_FSafeValue});
    registerTransaction(ID_write_func4_AI_FSafeValue, {ID_func4_AI_FSafeValue}, {});
    registerTransaction(ID_read_func4_AI_alarm_hys, {}, {ID_func4_AI_alarm_hys});
    registerTransaction(ID_write_func4_AI_alarm_hys, {ID_func4_AI_alarm_hys}, {});
    // Each build method ends by calling the next one. Calling buildTransactions6 therefore runs
    // every registration through buildTransactions11 in file order. Any new entry added below this
    // call would be registered only after all later methods have finished.
    buildTransactions7();
}

// Commands 1770 to 2094.
void CAttributeCalculation::buildTransactions7() {
    // The func4 limits continue here from the previous method. The split between methods falls
    // between hysteresis and hi_hi_lim, with no other separation.
    registerTransaction(ID_read_func4_AI_hi_hi_lim, {}, {ID_func4_AI_hi_hi_lim});
    registerTransaction(ID_write_func4_AI_hi_hi_lim, {ID_func4_AI_hi_hi_lim}, {});
    registerTransaction(ID_read_func4_AI_hi_lim, {}, {ID_func4_AI_hi_lim});
    registerTransaction(ID_write_func4_AI_hi_lim, {ID_func4_AI_hi_lim}, {});
    registerTransaction(ID_read_func4_AI_lo_lim, {}, {ID_func4_AI_lo_lim});
    registerTransaction(ID_write_func4_AI_lo_lim, {ID_func4_AI_lo_lim}, {});
    registerTransaction(ID_read_func4_AI_lo_lo_lim, {}, {ID_func4_AI_lo_lo_lim});
    registerTransaction(ID_write_func4_AI_lo_lo_lim, {ID_func4_AI_lo_lo_lim}, {});
    // All four func4 alarm records are read-only and use the same five-attribute order as the
    // func3 and TOT records.
    registerTransaction(ID_read_func4_AI_hi_hi_alm, {}, {ID_func4_AI_hi_hi_alm_unacknowledged,
        ID_func4_AI_hi_hi_alm_state, ID_func4_AI_hi_hi_alm_time_stamp, ID_func4_AI_hi_hi_alm_subcode,
        ID_func4_AI_hi_hi_alm_value});
    registerTransaction(ID_read_func4_AI_hi_alm, {}, {ID_func4_AI_hi_alm_unacknowledged, ID_func4_AI_hi_alm_state,
        ID_func4_AI_hi_alm_time_stamp, ID_func4_AI_hi_alm_subcode, ID_func4_AI_hi_alm_value});
    registerTransaction(ID_read_func4_AI_lo_alm, {}, {ID_func4_AI_lo_alm_unacknowledged, ID_func4_AI_lo_alm_state,
        ID_func4_AI_lo_alm_time_stamp, ID_func4_AI_lo_alm_subcode, ID_func4_AI_lo_alm_value});
    registerTransaction(ID_read_func4_AI_lo_lo_alm, {}, {ID_func4_AI_lo_lo_alm_unacknowledged,
        ID_func4_AI_lo_lo_alm_state, ID_func4_AI_lo_lo_alm_time_stamp, ID_func4_AI_lo_lo_alm_subcode,
        ID_func4_AI_lo_lo_alm_value});
    // The func4 simulate pair ends the func4 block together with the out_unit_text pair on the
    // next lines.
    registerTransaction(ID_read_func4_AI_simulate, {}, {ID_func4_AI_simulate_status_quality,
        ID_func4_AI_simulate_status_limit, ID_func4_AI_simulate_value, ID_func4_AI_simulation_enabled});
    registerTransaction(ID_write_func4_AI_simulate, {ID_func4_AI_simulate_status_quality,
        ID_func4_AI_simulate_status_limit, ID_func4_AI_simulate_value, ID_func4_AI_simulation_enabled}, {});
    registerTransaction(ID_read_func4_AI_out_unit_text, {}, {ID_func4_AI_out_unit_text});
    registerTransaction(ID_write_func4_AI_out_unit_text, {ID_func4_AI_out_unit_text}, {});
    // The func5 AI block starts here in the same order as func4: pv_ftime, channel, then the
    // twelve-attribute header.
    registerTransaction(ID_read_func5_AI_pv_ftime, {}, {ID_func5_AI_pv_ftime});
    registerTransaction(ID_write_func5_AI_pv_ftime, {ID_func5_AI_pv_ftime}, {});
    registerTransaction(ID_read_func5_AI_channel, {}, {ID_func5_AI_channel});
    registerTransaction(ID_write_func5_AI_channel, {ID_func5_AI_channel}, {});
    registerTransaction(ID_read_func5_AI_blk, {}, {ID_func5_AI_blk_reserve, ID_func5_AI_blk_object,
        ID_func5_AI_blk_parent_class, ID_func5_AI_blk_class, ID_func5_AI_blk_dd_reference, ID_func5_AI_blk_dd_rev,
        ID_func5_AI_blk_profile, ID_func5_AI_blk_profile_rev, ID_func5_AI_blk_execution_time,
        ID_func5_AI_blk_num_parameters, ID_func5_AI_blk_index_view_1, ID_func5_AI_blk_num_view_lists});
    registerTransaction(ID_read_func5_AI_st_rev, {}, {ID_func5_AI_st_rev});
    registerTransaction(ID_read_func5_AI_tag_desc, {}, {ID_func5_AI_tag_desc});
    registerTransaction(ID_write_func5_AI_tag_desc, {ID_func5_AI_tag_desc}, {});
    registerTransaction(ID_read_func5_AI_strategy, {}, {ID_func5_AI_strategy});
    registerTransaction(ID_write_func5_AI_strategy, {ID_func5_AI_strategy}, {});
    registerTransaction(ID_read_func5_AI_alert_key, {}, {ID_func5_AI_alert_key});
    registerTransaction(ID_write_func5_AI_alert_key, {ID_func5_AI_alert_key}, {});
    registerTransaction(ID_read_func5_AI_target_mode, {}, {ID_func5_AI_target_mode});
    registerTransaction(ID_write_func5_AI_target_mode, {ID_func5_AI_target_mode}, {});
    registerTransaction(ID_read_func5_AI_mode, {}, {ID_func5_AI_actual_mode, ID_func5_AI_permitted_mode,
        ID_func5_AI_normal_mode});
    registerTransaction(ID_read_func5_AI_alarm, {}, {ID_func5_AI_current_state_alarm_sum,
        ID_func5_AI_unacknowledged_state_alarm_sum, ID_func5_AI_unreported_state_alarm_sum,
        ID_func5_AI_disabled_state_alarm_sum});
    registerTransaction(ID_read_func5_AI_batch_information, {}, {ID_func5_AI_batch_id, ID_func5_AI_batch_unit,
        ID_func5_AI_batch_operation, ID_func5_AI_batch_phase});
    registerTransaction(ID_write_func5_AI_batch_information, {ID_func5_AI_batch_id, ID_func5_AI_batch_unit,
        ID_func5_AI_batch_operation, ID_func5_AI_batch_phase}, {});
    // The out and pv records for func5 have the same shape and order as func4's. Only the ID
    // prefix changes.
    registerTransaction(ID_read_func5_AI_out, {}, {ID_func5_AI_out_value, ID_func5_AI_out_status_quality,
        ID_func5_AI_out_status_limit});
    registerTransaction(ID_write_func5_AI_out, {ID_func5_AI_out_value, ID_func5_AI_out_status_quality,
        ID_func5_AI_out_status_limit}, {});
    registerTransaction(ID_read_func5_AI_pv, {}, {ID_func5_AI_pv_upper_range_value, ID_func5_AI_pv_lower_range_value});
    registerTransaction(ID_write_func5_AI_pv, {ID_func5_AI_pv_upper_range_value, ID_func5_AI_pv_lower_range_value}, {});
    // Unlike func4, the func5 out_scale read fills only the two range values with real attributes.
    // The third and fourth positions name ID_dummy_2bytes_value5 and ID_dummy_1byte_value5 instead
    // of the unit and decimal point.
    registerTransaction(ID_read_func5_AI_out_scale, {}, {ID_func5_AI_out_upper_range_value,
        ID_func5_AI_out_lower_range_value, ID_dummy_2bytes_value5, ID_dummy_1byte_value5});
    // The second func5 scale read covers the other half. It puts ID_dummy_float_value5 in both of
    // the first two positions and the real unit and decimal point in the last two. Across the two
    // reads, each of the four real attributes appears exactly once.
    registerTransaction(ID_read_func5_AI_out_scale_2, {}, {ID_dummy_float_value5, ID_dummy_float_value5,
        ID_func5_AI_out_unit, ID_func5_AI_out_decimal_point});
    // Writing the scale still uses a single transaction with all four real attributes, so the read
    // split applies only to reading. A change to the attribute order here should be matched in the
    // two reads above.
    registerTransaction(ID_write_func5_AI_out_scale, {ID_func5_AI_out_upper_range_value,
        ID_func5_AI_out_lower_range_value, ID_func5_AI_out_unit, ID_func5_AI_out_decimal_point}, {});
    // From lin_type onward, func5 registers the same pairs as func4 in the same order.
    registerTransaction(ID_read_func5_AI_lin_type, {}, {ID_func5_AI_lin_type});
    registerTransaction(ID_write_func5_AI_lin_type, {ID_func5_AI_lin_type}, {});
    registerTransaction(ID_read_func5_AI_FSafeType, {}, {ID_func5_AI_FSafeType});
    registerTransaction(ID_write_func5_AI_FSafeType, {ID_func5_AI_FSafeType}, {});
    registerTransaction(ID_read_func5_AI_FSafeValue, {}, {ID_func5_AI_FSafeValue});
    registerTransaction(ID_write_func5_AI_FSafeValue, {ID_func5_AI_FSafeValue}, {});
    registerTransaction(ID_read_func5_AI_alarm_hys, {}, {ID_func5_AI_alarm_hys});
    registerTransaction(ID_write_func5_AI_alarm_hys, {ID_func5_AI_alarm_hys}, {});
    registerTransaction(ID_read_func5_AI_hi_hi_lim, {}, {ID_func5_AI_hi_hi_lim});
    registerTransaction(ID_write_func5_AI_hi_hi_lim, {ID_func5_AI_hi_hi_lim}, {});
    registerTransaction(ID_read_func5_AI_hi_lim, {}, {ID_func5_AI_hi_lim});
    registerTransaction(ID_write_func5_AI_hi_lim, {ID_func5_AI_hi_lim}, {});
    registerTransaction(ID_read_func5_AI_lo_lim, {}, {ID_func5_AI_lo_lim});
    registerTransaction(ID_write_func5_AI_lo_lim, {ID_func5_AI_lo_lim}, {});
    registerTransaction(ID_read_func5_AI_lo_lo_lim, {}, {ID_func5_AI_lo_lo_lim});
    registerTransaction(ID_write_func5_AI_lo_lo_lim, {ID_func5_AI_lo_lo_lim}, {});
    // The func5 alarm records keep the shared five-attribute order and have no write entries.
    registerTransaction(ID_read_func5_AI_hi_hi_alm, {}, {ID_func5_AI_hi_hi_alm_unacknowledged,
        ID_func5_AI_hi_hi_alm_state, ID_func5_AI_hi_hi_alm_time_stamp, ID_func5_AI_hi_hi_alm_subcode,
        ID_func5_AI_hi_hi_alm_value});
    registerTransaction(ID_read_func5_AI_hi_alm, {}, {ID_func5_AI_hi_alm_unacknowledged, ID_func5_AI_hi_alm_state,
        ID_func5_AI_hi_alm_time_stamp, ID_func5_AI_hi_alm_subcode, ID_func5_AI_hi_alm_value});
    registerTransaction(ID_read_func5_AI_lo_alm, {}, {ID_func5_AI_lo_alm_unacknowledged, ID_func5_AI_lo_alm_state,
        ID_func5_AI_lo_alm_time_stamp, ID_func5_AI_lo_alm_subcode, ID_func5_AI_lo_alm_value});
    registerTransaction(ID_read_func5_AI_lo_lo_alm, {}, {ID_func5_AI_lo_lo_alm_unacknowledged,
        ID_func5_AI_lo_lo_alm_state, ID_func5_AI_lo_lo_alm_time_stamp, ID_func5_AI_lo_lo_alm_subcode,
        ID_func5_AI_lo_lo_alm_value});
    // The func5 simulate pair again names the same four attributes on each side.
    registerTransaction(ID_read_func5_AI_simulate, {}, {ID_func5_AI_simulate_status_quality,
        ID_func5_AI_simulate_status_limit, ID_func5_AI_simulate_value, ID_func5_AI_simulation_enabled});
    registerTransaction(ID_write_func5_AI_simulate, {ID_func5_AI_simulate_status_quality,
        ID_func5_AI_simulate_status_limit, ID_func5_AI_simulate_value, ID_func5_AI_simulation_enabled}, {});
    registerTransaction(ID_read_func5_AI_out_unit_text, {}, {ID_func5_AI_out_unit_text});
    registerTransaction(ID_write_func5_AI_out_unit_text, {ID_func5_AI_out_unit_text}, {});
    // The func6 AI block starts here with the same opening order as func4 and func5.
    registerTransaction(ID_read_func6_AI_pv_ftime, {}, {ID_func6_AI_pv_ftime});
    registerTransaction(ID_write_func6_AI_pv_ftime, {ID_func6_AI_pv_ftime}, {});
    registerTransaction(ID_read_func6_AI_channel, {}, {ID_func6_AI_channel});
    registerTransaction(ID_write_func6_AI_channel, {ID_func6_AI_channel}, {});
    registerTransaction(ID_read_func6_AI_blk, {}, {ID_func6_AI_blk_reserve, ID_func6_AI_blk_object,
        ID_func6_AI_blk_parent_class, ID_func6_AI_blk_class, ID_func6_AI_blk_dd_reference, ID_func6_AI_blk_dd_rev,
        ID_func6_AI_blk_profile, ID_func6_AI_blk_profile_rev, ID_func6_AI_blk_execution_time,
        ID_func6_AI_blk_num_parameters, ID_func6_AI_blk_index_view_1, ID_func6_AI_blk_num_view_lists});
    registerTransaction(ID_read_func6_AI_st_rev, {}, {ID_func6_AI_st_rev});
    registerTransaction(ID_read_func6_AI_tag_desc, {}, {ID_func6_AI_tag_desc});
    registerTransaction(ID_write_func6_AI_tag_desc, {ID_func6_AI_tag_desc}, {});
    registerTransaction(ID_read_func6_AI_strategy, {}, {ID_func6_AI_strategy});
    registerTransaction(ID_write_func6_AI_strategy, {ID_func6_AI_strategy}, {});
    registerTransaction(ID_read_func6_AI_alert_key, {}, {ID_func6_AI_alert_key});
    registerTransaction(ID_write_func6_AI_alert_key, {ID_func6_AI_alert_key}, {});
    registerTransaction(ID_read_func6_AI_target_mode, {}, {ID_func6_AI_target_mode});
    registerTransaction(ID_write_func6_AI_target_mode, {ID_func6_AI_target_mode}, {});
    // The mode, alarm summary, batch, out and pv registrations for func6 repeat the func5 shapes.
    registerTransaction(ID_read_func6_AI_mode, {}, {ID_func6_AI_actual_mode, ID_func6_AI_permitted_mode,
        ID_func6_AI_normal_mode});
    registerTransaction(ID_read_func6_AI_alarm, {}, {ID_func6_AI_current_state_alarm_sum,
        ID_func6_AI_unacknowledged_state_alarm_sum, ID_func6_AI_unreported_state_alarm_sum,
        ID_func6_AI_disabled_state_alarm_sum});
    registerTransaction(ID_read_func6_AI_batch_information, {}, {ID_func6_AI_batch_id, ID_func6_AI_batch_unit,
        ID_func6_AI_batch_operation, ID_func6_AI_batch_phase});
    registerTransaction(ID_write_func6_AI_batch_information, {ID_func6_AI_batch_id, ID_func6_AI_batch_unit,
        ID_func6_AI_batch_operation, ID_func6_AI_batch_phase}, {});
    registerTransaction(ID_read_func6_AI_out, {}, {ID_func6_AI_out_value, ID_func6_AI_out_status_quality,
        ID_func6_AI_out_status_limit});
    registerTransaction(ID_write_func6_AI_out, {ID_func6_AI_out_value, ID_func6_AI_out_status_quality,
        ID_func6_AI_out_status_limit}, {});
    registerTransaction(ID_read_func6_AI_pv, {}, {ID_func6_AI_pv_upper_range_value, ID_func6_AI_pv_lower_range_value});
    registerTransaction(ID_write_func6_AI_pv, {ID_func6_AI_pv_upper_range_value, ID_func6_AI_pv_lower_range_value}, {});
    // Like func5, the func6 scale read fills its last two positions with placeholders of its own,
    // numbered 6. It does not reuse the func5 ones.
    registerTransaction(ID_read_func6_AI_out_scale, {}, {ID_func6_AI_out_upper_range_value,
        ID_func6_AI_out_lower_range_value, ID_dummy_2bytes_value6, ID_dummy_1byte_value6});
    // The second func6 scale read fills its first two positions with ID_dummy_float_value6, twice,
    // and ends with the real unit and decimal point.
    registerTransaction(ID_read_func6_AI_out_scale_2, {}, {ID_dummy_float_value6, ID_dummy_float_value6,
        ID_func6_AI_out_unit, ID_func6_AI_out_decimal_point});
    // The func6 scale write names all four real attributes in the order used by func4's single
    // read.
    registerTransaction(ID_write_func6_AI_out_scale, {ID_func6_AI_out_upper_range_value,
        ID_func6_AI_out_lower_range_value, ID_func6_AI_out_unit, ID_func6_AI_out_decimal_point}, {});
    registerTransaction(ID_read_func6_AI_lin_type, {}, {ID_func6_AI_lin_type});
    registerTransaction(ID_write_func6_AI_lin_type, {ID_func6_AI_lin_type}, {});
    registerTransaction(ID_read_func6_AI_FSafeType, {}, {ID_func6_AI_FSafeType});
    registerTransaction(ID_write_func6_AI_FSafeType, {ID_func6_AI_FSafeType}, {});
    registerTransaction(ID_read_func6_AI_FSafeValue, {}, {ID_func6_AI_FSafeValue});
    registerTransaction(ID_write_func6_AI_FSafeValue, {ID_func6_AI_FSafeValue}, {});
    registerTransaction(ID_read_func6_AI_alarm_hys, {}, {ID_func6_AI_alarm_hys});
    registerTransaction(ID_write_func6_AI_alarm_hys, {ID_func6_AI_alarm_hys}, {});
    // Only the read half of the func6 hi_hi_lim pair is in this method. Its write is the first
    // registration in buildTransactions8.
    registerTransaction(ID_read_func6_AI_hi_hi_lim, {}, {ID_func6_AI_hi_hi_lim});
    // This chained call is the last statement, so everything registered in buildTransactions8 and
    // later comes after the func6 hi_hi_lim read.
    buildTransactions8();
}

// Commands 2095 to 2412.
void CAttributeCalculation::buildTransactions8() {
    // This write completes the func6 hi_hi_lim pair whose read closed buildTransactions7.
    registerTransaction(ID_write_func6_AI_hi_hi_lim, {ID_func6_AI_hi_hi_lim}, {});
    registerTransaction(ID_read_func6_AI_hi_lim, {}, {ID_func6_AI_hi_lim});
    registerTransaction(ID_write_func6_AI_hi_lim, {ID_func6_AI_hi_lim}, {});
    registerTransaction(ID_read_func6_AI_lo_lim, {}, {ID_func6_AI_lo_lim});
    registerTransaction(ID_write_func6_AI_lo_lim, {ID_func6_AI_lo_lim}, {});
    registerTransaction(ID_read_func6_AI_lo_lo_lim, {}, {ID_func6_AI_lo_lo_lim});
    registerTransaction(ID_write_func6_AI_lo_lo_lim, {ID_func6_AI_lo_lo_lim}, {});
    // The func6 alarm records are read-only, in the shared five-attribute order.
    registerTransaction(ID_read_func6_AI_hi_hi_alm, {}, {ID_func6_AI_hi_hi_alm_unacknowledged,
        ID_func6_AI_hi_hi_alm_state, ID_func6_AI_hi_hi_alm_time_stamp, ID_func6_AI_hi_hi_alm_subcode,
        ID_func6_AI_hi_hi_alm_value});
    registerTransaction(ID_read_func6_AI_hi_alm, {}, {ID_func6_AI_hi_alm_unacknowledged, ID_func6_AI_hi_alm_state,
        ID_func6_AI_hi_alm_time_stamp, ID_func6_AI_hi_alm_subcode, ID_func6_AI_hi_alm_value});
    registerTransaction(ID_read_func6_AI_lo_alm, {}, {ID_func6_AI_lo_alm_unacknowledged, ID_func6_AI_lo_alm_state,
        ID_func6_AI_lo_alm_time_stamp, ID_func6_AI_lo_alm_subcode, ID_func6_AI_lo_alm_value});
    registerTransaction(ID_read_func6_AI_lo_lo_alm, {}, {ID_func6_AI_lo_lo_alm_unacknowledged,
        ID_func6_AI_lo_lo_alm_state, ID_func6_AI_lo_lo_alm_time_stamp, ID_func6_AI_lo_lo_alm_subcode,
        ID_func6_AI_lo_lo_alm_value});
    // The func6 simulate pair and the out_unit_text pair close the func6 block.
    registerTransaction(ID_read_func6_AI_simulate, {}, {ID_func6_AI_simulate_status_quality,
        ID_func6_AI_simulate_status_limit, ID_func6_AI_simulate_value, ID_func6_AI_simulation_enabled});
    registerTransaction(ID_write_func6_AI_simulate, {ID_func6_AI_simulate_status_quality,
        ID_func6_AI_simulate_status_limit, ID_func6_AI_simulate_value, ID_func6_AI_simulation_enabled}, {});
    registerTransaction(ID_read_func6_AI_out_unit_text, {}, {ID_func6_AI_out_unit_text});
    registerTransaction(ID_write_func6_AI_out_unit_text, {ID_func6_AI_out_unit_text}, {});
    // The func7 AI block starts here. Its out_scale read below names all four real attributes
    // directly, as func4 does, rather than splitting them like func5 and func6.
    registerTransaction(ID_read_func7_AI_pv_ftime, {}, {ID_func7_AI_pv_ftime});
    registerTransaction(ID_write_func7_AI_pv_ftime, {ID_func7_AI_pv_ftime}, {});
    registerTransaction(ID_read_func7_AI_channel, {}, {ID_func7_AI_channel});
    registerTransaction(ID_write_func7_AI_channel, {ID_func7_AI_channel}, {});
    // The func7 header read has the same twelve-attribute layout as the other AI headers.
    registerTransaction(ID_read_func7_AI_blk, {}, {ID_func7_AI_blk_reserve, ID_func7_AI_blk_object,
        ID_func7_AI_blk_parent_class, ID_func7_AI_blk_class, ID_func7_AI_blk_dd_reference, ID_func7_AI_blk_dd_rev,
        ID_func7_AI_blk_profile, ID_func7_AI_blk_profile_rev, ID_func7_AI_blk_execution_time,
        ID_func7_AI_blk_num_parameters, ID_func7_AI_blk_index_view_1, ID_func7_AI_blk_num_view_lists});
    registerTransaction(ID_read_func7_AI_st_rev, {}, {ID_func7_AI_st_rev});
    registerTransaction(ID_read_func7_AI_tag_desc, {}, {ID_func7_AI_tag_desc});
    registerTransaction(ID_write_func7_AI_tag_desc, {ID_func7_AI_tag_desc}, {});
    registerTransaction(ID_read_func7_AI_strategy, {}, {ID_func7_AI_strategy});
    registerTransaction(ID_write_func7_AI_strategy, {ID_func7_AI_strategy}, {});
    registerTransaction(ID_read_func7_AI_alert_key, {}, {ID_func7_AI_alert_key});
    registerTransaction(ID_write_func7_AI_alert_key, {ID_func7_AI_alert_key}, {});
    registerTransaction(ID_read_func7_AI_target_mode, {}, {ID_func7_AI_target_mode});
    registerTransaction(ID_write_func7_AI_target_mode, {ID_func7_AI_target_mode}, {});
    registerTransaction(ID_read_func7_AI_mode, {}, {ID_func7_AI_actual_mode, ID_func7_AI_permitted_mode,
        ID_func7_AI_normal_mode});
    registerTransaction(ID_read_func7_AI_alarm, {}, {ID_func7_AI_current_state_alarm_sum,
        ID_func7_AI_unacknowledged_state_alarm_sum, ID_func7_AI_unreported_state_alarm_sum,
        ID_func7_AI_disabled_state_alarm_sum});
    registerTransaction(ID_read_func7_AI_batch_information, {}, {ID_func7_AI_batch_id, ID_func7_AI_batch_unit,
        ID_func7_AI_batch_operation, ID_func7_AI_batch_phase});
    registerTransaction(ID_write_func7_AI_batch_information, {ID_func7_AI_batch_id, ID_func7_AI_batch_unit,
        ID_func7_AI_batch_operation, ID_func7_AI_batch_phase}, {});
    registerTransaction(ID_read_func7_AI_out, {}, {ID_func7_AI_out_value, ID_func7_AI_out_status_quality,
        ID_func7_AI_out_status_limit});
    registerTransaction(ID_write_func7_AI_out, {ID_func7_AI_out_value, ID_func7_AI_out_status_quality,
        ID_func7_AI_out_status_limit}, {});
    registerTransaction(ID_read_func7_AI_pv, {}, {ID_func7_AI_pv_upper_range_value, ID_func7_AI_pv_lower_range_value});
    registerTransaction(ID_write_func7_AI_pv, {ID_func7_AI_pv_upper_range_value, ID_func7_AI_pv_lower_range_value}, {});
    // This single func7 scale read covers all four attributes. A second func7 read, out_scale_2,
    // is registered in buildTransactions10 using a shared placeholder.
    registerTransaction(ID_read_func7_AI_out_scale, {}, {ID_func7_AI_out_upper_range_value,
        ID_func7_AI_out_lower_range_value, ID_func7_AI_out_unit, ID_func7_AI_out_decimal_point});
    registerTransaction(ID_write_func7_AI_out_scale, {ID_func7_AI_out_upper_range_value,
        ID_func7_AI_out_lower_range_value, ID_func7_AI_out_unit, ID_func7_AI_out_decimal_point}, {});
    registerTransaction(ID_read_func7_AI_lin_type, {}, {ID_func7_AI_lin_type});
    registerTransaction(ID_write_func7_AI_lin_type, {ID_func7_AI_lin_type}, {});
    registerTransaction(ID_read_func7_AI_FSafeType, {}, {ID_func7_AI_FSafeType});
    registerTransaction(ID_write_func7_AI_FSafeType, {ID_func7_AI_FSafeType}, {});
    registerTransaction(ID_read_func7_AI_FSafeValue, {}, {ID_func7_AI_FSafeValue});
    registerTransaction(ID_write_func7_AI_FSafeValue, {ID_func7_AI_FSafeValue}, {});
    registerTransaction(ID_read_func7_AI_alarm_hys, {}, {ID_func7_AI_alarm_hys});
    registerTransaction(ID_write_func7_AI_alarm_hys, {ID_func7_AI_alarm_hys}, {});
    // The func7 hi_hi, hi, lo and lo_lo limit pairs all sit in this method, unlike func6, whose
    // hi_hi pair straddles two methods.
    registerTransaction(ID_read_func7_AI_hi_hi_lim, {}, {ID_func7_AI_hi_hi_lim});
    registerTransaction(ID_write_func7_AI_hi_hi_lim, {ID_func7_AI_hi_hi_lim}, {});
    registerTransaction(ID_read_func7_AI_hi_lim, {}, {ID_func7_AI_hi_lim});
    registerTransaction(ID_write_func7_AI_hi_lim, {ID_func7_AI_hi_lim}, {});
    registerTransaction(ID_read_func7_AI_lo_lim, {}, {ID_func7_AI_lo_lim});
    registerTransaction(ID_write_func7_AI_lo_lim, {ID_func7_AI_lo_lim}, {});
    registerTransaction(ID_read_func7_AI_lo_lo_lim, {}, {ID_func7_AI_lo_lo_lim});
    registerTransaction(ID_write_func7_AI_lo_lo_lim, {ID_func7_AI_lo_lo_lim}, {});
    // The func7 alarm records are read-only and use the shared order.
    registerTransaction(ID_read_func7_AI_hi_hi_alm, {}, {ID_func7_AI_hi_hi_alm_unacknowledged,
        ID_func7_AI_hi_hi_alm_state, ID_func7_AI_hi_hi_alm_time_stamp, ID_func7_AI_hi_hi_alm_subcode,
        ID_func7_AI_hi_hi_alm_value});
    registerTransaction(ID_read_func7_AI_hi_alm, {}, {ID_func7_AI_hi_alm_unacknowledged, ID_func7_AI_hi_alm_state,
        ID_func7_AI_hi_alm_time_stamp, ID_func7_AI_hi_alm_subcode, ID_func7_AI_hi_alm_value});
    registerTransaction(ID_read_func7_AI_lo_alm, {}, {ID_func7_AI_lo_alm_unacknowledged, ID_func7_AI_lo_alm_state,
        ID_func7_AI_lo_alm_time_stamp, ID_func7_AI_lo_alm_subcode, ID_func7_AI_lo_alm_value});
    registerTransaction(ID_read_func7_AI_lo_lo_alm, {}, {ID_func7_AI_lo_lo_alm_unacknowledged,
        ID_func7_AI_lo_lo_alm_state, ID_func7_AI_lo_lo_alm_time_stamp, ID_func7_AI_lo_lo_alm_subcode,
        ID_func7_AI_lo_lo_alm_value});
    registerTransaction(ID_read_func7_AI_simulate, {}, {ID_func7_AI_simulate_status_quality,
        ID_func7_AI_simulate_status_limit, ID_func7_AI_simulate_value, ID_func7_AI_simulation_enabled});
    registerTransaction(ID_write_func7_AI_simulate, {ID_func7_AI_simulate_status_quality,
        ID_func7_AI_simulate_status_limit, ID_func7_AI_simulate_value, ID_func7_AI_simulation_enabled}, {});
    registerTransaction(ID_read_func7_AI_out_unit_text, {}, {ID_func7_AI_out_unit_text});
    registerTransaction(ID_write_func7_AI_out_unit_text, {ID_func7_AI_out_unit_text}, {});
    // The func8 AI block starts here with the usual pv_ftime and channel pairs before its header.
    registerTransaction(ID_read_func8_AI_pv_ftime, {}, {ID_func8_AI_pv_ftime});
    registerTransaction(ID_write_func8_AI_pv_ftime, {ID_func8_AI_pv_ftime}, {});
    registerTransaction(ID_read_func8_AI_channel, {}, {ID_func8_AI_channel});
    registerTransaction(ID_write_func8_AI_channel, {ID_func8_AI_channel}, {});
    registerTransaction(ID_read_func8_AI_blk, {}, {ID_func8_AI_blk_reserve, ID_func8_AI_blk_object,
        ID_func8_AI_blk_parent_class, ID_func8_AI_blk_class, ID_func8_AI_blk_dd_reference, ID_func8_AI_blk_dd_rev,
        ID_func8_AI_blk_profile, ID_func8_AI_blk_profile_rev, ID_func8_AI_blk_execution_time,
        ID_func8_AI_blk_num_parameters, ID_func8_AI_blk_index_view_1, ID_func8_AI_blk_num_view_lists});
    registerTransaction(ID_read_func8_AI_st_rev, {}, {ID_func8_AI_st_rev});
    // After the func8 tag_desc pair, the next registration is the alert_key pair. This sequence
    // differs from the other AI blocks, which register strategy between them.
    registerTransaction(ID_read_func8_AI_tag_desc, {}, {ID_func8_AI_tag_desc});
    registerTransaction(ID_write_func8_AI_tag_desc, {ID_func8_AI_tag_desc}, {});
    registerTransaction(ID_read_func8_AI_alert_key, {}, {ID_func8_AI_alert_key});
    registerTransaction(ID_write_func8_AI_alert_key, {ID_func8_AI_alert_key}, {});
    registerTransaction(ID_read_func8_AI_target_mode, {}, {ID_func8_AI_target_mode});
    registerTransaction(ID_write_func8_AI_target_mode, {ID_func8_AI_target_mode}, {});
    registerTransaction(ID_read_func8_AI_mode, {}, {ID_func8_AI_actual_mode, ID_func8_AI_permitted_mode,
        ID_func8_AI_normal_mode});
    registerTransaction(ID_read_func8_AI_alarm, {}, {ID_func8_AI_current_state_alarm_sum,
        ID_func8_AI_unacknowledged_state_alarm_sum, ID_func8_AI_unreported_state_alarm_sum,
        ID_func8_AI_disabled_state_alarm_sum});
    // The func8 batch, out and pv records follow the same shapes as the other AI blocks.
    registerTransaction(ID_read_func8_AI_batch_information, {}, {ID_func8_AI_batch_id, ID_func8_AI_batch_unit,
        ID_func8_AI_batch_operation, ID_func8_AI_batch_phase});
    registerTransaction(ID_write_func8_AI_batch_information, {ID_func8_AI_batch_id, ID_func8_AI_batch_unit,
        ID_func8_AI_batch_operation, ID_func8_AI_batch_phase}, {});
    registerTransaction(ID_read_func8_AI_out, {}, {ID_func8_AI_out_value, ID_func8_AI_out_status_quality,
        ID_func8_AI_out_status_limit});
    registerTransaction(ID_write_func8_AI_out, {ID_func8_AI_out_value, ID_func8_AI_out_status_quality,
        ID_func8_AI_out_status_limit}, {});
    registerTransaction(ID_read_func8_AI_pv, {}, {ID_func8_AI_pv_upper_range_value, ID_func8_AI_pv_lower_range_value});
    registerTransaction(ID_write_func8_AI_pv, {ID_func8_AI_pv_upper_range_value, ID_func8_AI_pv_lower_range_value}, {});
    // Like func4 and func7, the func8 scale read names all four real attributes. Its out_scale_2
    // variant is registered in buildTransactions10.
    registerTransaction(ID_read_func8_AI_out_scale, {}, {ID_func8_AI_out_upper_range_value,
        ID_func8_AI_out_lower_range_value, ID_func8_AI_out_unit, ID_func8_AI_out_decimal_point});
    registerTransaction(ID_write_func8_AI_out_scale, {ID_func8_AI_out_upper_range_value,
        ID_func8_AI_out_lower_range_value, ID_func8_AI_out_unit, ID_func8_AI_out_decimal_point}, {});
    registerTransaction(ID_read_func8_AI_lin_type, {}, {ID_func8_AI_lin_type});
    registerTransaction(ID_write_func8_AI_lin_type, {ID_func8_AI_lin_type}, {});
    registerTransaction(ID_read_func8_AI_FSafeType, {}, {ID_func8_AI_FSafeType});
    registerTransaction(ID_write_func8_AI_FSafeType, {ID_func8_AI_FSafeType}, {});
    registerTransaction(ID_read_func8_AI_FSafeValue, {}, {ID_func8_AI_FSafeValue});
    registerTransaction(ID_write_func8_AI_FSafeValue, {ID_func8_AI_FSafeValue}, {});
    registerTransaction(ID_read_func8_AI_alarm_hys, {}, {ID_func8_AI_alarm_hys});
    registerTransaction(ID_write_func8_AI_alarm_hys, {ID_func8_AI_alarm_hys}, {});
    registerTransaction(ID_read_func8_AI_hi_hi_lim, {}, {ID_func8_AI_hi_hi_lim});
    registerTransaction(ID_write_func8_AI_hi_hi_lim, {ID_func8_AI_hi_hi_lim}, {});
    registerTransaction(ID_read_func8_AI_hi_lim, {}, {ID_func8_AI_hi_lim});
    registerTransaction(ID_write_func8_AI_hi_lim, {ID_func8_AI_hi_lim}, {});
    // The func8 lo_lim pair is the last func8 registration in this method. The lo_lo_lim pair
    // opens buildTransactions9.
    registerTransaction(ID_read_func8_AI_lo_lim, {}, {ID_func8_AI_lo_lim});
    registerTransaction(ID_write_func8_AI_lo_lim, {ID_func8_AI_lo_lim}, {});
    // The chain continues into buildTransactions9. The func8 block is therefore split across two
    // methods without a break in order.
    buildTransactions9();
}

// Commands 2413 to 2725.
void CAttributeCalculation::buildTransactions9() {
    // This continues func8 from the lo_lo_lim pair through its alarm records, simulate pair and
    // unit text.
    registerTransaction(ID_read_func8_AI_lo_lo_lim, {}, {ID_func8_AI_lo_lo_lim});
    registerTransaction(ID_write_func8_AI_lo_lo_lim, {ID_func8_AI_lo_lo_lim}, {});
    registerTransaction(ID_read_func8_AI_hi_hi_alm, {}, {ID_func8_AI_hi_hi_alm_unacknowledged,
        ID_func8_AI_hi_hi_alm_state, ID_func8_AI_hi_hi_alm_time_stamp, ID_func8_AI_hi_hi_alm_subcode,
        ID_func8_AI_hi_hi_alm_value});
    registerTransaction(ID_read_func8_AI_hi_alm, {}, {ID_func8_AI_hi_alm_unacknowledged, ID_func8_AI_hi_alm_state,
        ID_func8_AI_hi_alm_time_stamp, ID_func8_AI_hi_alm_subcode, ID_func8_AI_hi_alm_value});
    registerTransaction(ID_read_func8_AI_lo_alm, {}, {ID_func8_AI_lo_alm_unacknowledged, ID_func8_AI_lo_alm_state,
        ID_func8_AI_lo_alm_time_stamp, ID_func8_AI_lo_alm_subcode, ID_func8_AI_lo_alm_value});
    registerTransaction(ID_read_func8_AI_lo_lo_alm, {}, {ID_func8_AI_lo_lo_alm_unacknowledged,
        ID_func8_AI_lo_lo_alm_state, ID_func8_AI_lo_lo_alm_time_stamp, ID_func8_AI_lo_lo_alm_subcode,
        ID_func8_AI_lo_lo_alm_value});
    // The func8 simulate pair has the same four attributes, in the same order, as every other AI
    // block's.
    registerTransaction(ID_read_func8_AI_simulate, {}, {ID_func8_AI_simulate_status_quality,
        ID_func8_AI_simulate_status_limit, ID_func8_AI_simulate_value, ID_func8_AI_simulation_enabled});
    registerTransaction(ID_write_func8_AI_simulate, {ID_func8_AI_simulate_status_quality,
        ID_func8_AI_simulate_status_limit, ID_func8_AI_simulate_value, ID_func8_AI_simulation_enabled}, {});
    registerTransaction(ID_read_func8_AI_out_unit_text, {}, {ID_func8_AI_out_unit_text});
    registerTransaction(ID_write_func8_AI_out_unit_text, {ID_func8_AI_out_unit_text}, {});
    // The func12 TOT block starts with its twelve-attribute header, like func11, and uses the same
    // TOT layout from there.
    registerTransaction(ID_read_func12_TOT_blk, {}, {ID_func12_TOT_blk_reserve, ID_func12_TOT_blk_object,
        ID_func12_TOT_blk_parent_class, ID_func12_TOT_blk_class, ID_func12_TOT_blk_dd_reference,
        ID_func12_TOT_blk_dd_rev, ID_func12_TOT_blk_profile, ID_func12_TOT_blk_profile_rev,
        ID_func12_TOT_blk_execution_time, ID_func12_TOT_blk_num_parameters, ID_func12_TOT_blk_index_view_1,
        ID_func12_TOT_blk_num_view_lists});
    registerTransaction(ID_read_func12_TOT_st_rev, {}, {ID_func12_TOT_st_rev});
    registerTransaction(ID_read_func12_TOT_tag_desc, {}, {ID_func12_TOT_tag_desc});
    registerTransaction(ID_write_func12_TOT_tag_desc, {ID_func12_TOT_tag_desc}, {});
    registerTransaction(ID_read_func12_TOT_strategy, {}, {ID_func12_TOT_strategy});
    registerTransaction(ID_write_func12_TOT_strategy, {ID_func12_TOT_strategy}, {});
    registerTransaction(ID_read_func12_TOT_alert_key, {}, {ID_func12_TOT_alert_key});
    registerTransaction(ID_write_func12_TOT_alert_key, {ID_func12_TOT_alert_key}, {});
    registerTransaction(ID_read_func12_TOT_target_mode, {}, {ID_func12_TOT_target_mode});
    registerTransaction(ID_write_func12_TOT_target_mode, {ID_func12_TOT_target_mode}, {});
    registerTransaction(ID_read_func12_TOT_mode, {}, {ID_func12_TOT_actual_mode, ID_func12_TOT_permitted_mode,
        ID_func12_TOT_normal_mode});
    registerTransaction(ID_read_func12_TOT_alarm, {}, {ID_func12_TOT_current_state_alarm_sum,
        ID_func12_TOT_unacknowledged_state_alarm_sum, ID_func12_TOT_unreported_state_alarm_sum,
        ID_func12_TOT_disabled_state_alarm_sum});
    registerTransaction(ID_read_func12_TOT_batch_information, {}, {ID_func12_TOT_batch_id, ID_func12_TOT_batch_unit,
        ID_func12_TOT_batch_operation, ID_func12_TOT_batch_phase});
    registerTransaction(ID_write_func12_TOT_batch_information, {ID_func12_TOT_batch_id, ID_func12_TOT_batch_unit,
        ID_func12_TOT_batch_operation, ID_func12_TOT_batch_phase}, {});
    // The func12 total is writable as a full three-part record, matching func11.
    registerTransaction(ID_read_func12_TOT_total, {}, {ID_func12_TOT_total_value, ID_func12_TOT_total_status_quality,
        ID_func12_TOT_total_status_limit});
    registerTransaction(ID_write_func12_TOT_total, {ID_func12_TOT_total_value, ID_func12_TOT_total_status_quality,
        ID_func12_TOT_total_status_limit}, {});
    registerTransaction(ID_read_func12_TOT_unit_tot, {}, {ID_func12_TOT_unit_tot});
    registerTransaction(ID_write_func12_TOT_unit_tot, {ID_func12_TOT_unit_tot}, {});
    registerTransaction(ID_read_func12_TOT_channel, {}, {ID_func12_TOT_channel});
    registerTransaction(ID_write_func12_TOT_channel, {ID_func12_TOT_channel}, {});
    // As with func11, the func12 channel diagnostic is read-only and sits between the channel pair
    // and set_tot.
    registerTransaction(ID_read_func12_TOT_channel_DIAGNOSTIC, {}, {ID_func12_TOT_channel_DIAGNOSTIC});
    registerTransaction(ID_read_func12_TOT_set_tot, {}, {ID_func12_TOT_set_tot});
    registerTransaction(ID_write_func12_TOT_set_tot, {ID_func12_TOT_set_tot}, {});
    registerTransaction(ID_read_func12_TOT_mode_tot, {}, {ID_func12_TOT_mode_tot});
    registerTransaction(ID_write_func12_TOT_mode_tot, {ID_func12_TOT_mode_tot}, {});
    registerTransaction(ID_read_func12_TOT_fail_tot, {}, {ID_func12_TOT_fail_tot});
    registerTransaction(ID_write_func12_TOT_fail_tot, {ID_func12_TOT_fail_tot}, {});
    registerTransaction(ID_read_func12_TOT_preset_tot, {}, {ID_func12_TOT_preset_tot});
    registerTransaction(ID_write_func12_TOT_preset_tot, {ID_func12_TOT_preset_tot}, {});
    // The func12 hysteresis and limits follow the alarm layout shared with the AI blocks.
    registerTransaction(ID_read_func12_TOT_alarm_hys, {}, {ID_func12_TOT_alarm_hys});
    registerTransaction(ID_write_func12_TOT_alarm_hys, {ID_func12_TOT_alarm_hys}, {});
    registerTransaction(ID_read_func12_TOT_hi_hi_lim, {}, {ID_func12_TOT_hi_hi_lim});
    registerTransaction(ID_write_func12_TOT_hi_hi_lim, {ID_func12_TOT_hi_hi_lim}, {});
    registerTransaction(ID_read_func12_TOT_hi_lim, {}, {ID_func12_TOT_hi_lim});
    registerTransaction(ID_write_func12_TOT_hi_lim, {ID_func12_TOT_hi_lim}, {});
    registerTransaction(ID_read_func12_TOT_lo_lim, {}, {ID_func12_TOT_lo_lim});
    registerTransaction(ID_write_func12_TOT_lo_lim, {ID_func12_TOT_lo_lim}, {});
    registerTransaction(ID_read_func12_TOT_lo_lo_lim, {}, {ID_func12_TOT_lo_lo_lim});
    registerTransaction(ID_write_func12_TOT_lo_lo_lim, {ID_func12_TOT_lo_lo_lim}, {});
    registerTransaction(ID_read_func12_TOT_hi_hi_alm, {}, {ID_func12_TOT_hi_hi_alm_unacknowledged,
        ID_func12_TOT_hi_hi_alm_state, ID_func12_TOT_hi_hi_alm_time_stamp, ID_func12_TOT_hi_hi_alm_subcode,
        ID_func12_TOT_hi_hi_alm_value});
    registerTransaction(ID_read_func12_TOT_hi_alm, {}, {ID_func12_TOT_hi_alm_unacknowledged, ID_func12_TOT_hi_alm_state,
        ID_func12_TOT_hi_alm_time_stamp, ID_func12_TOT_hi_alm_subcode, ID_func12_TOT_hi_alm_value});
    registerTransaction(ID_read_func12_TOT_lo_alm, {}, {ID_func12_TOT_lo_alm_unacknowledged, ID_func12_TOT_lo_alm_state,
        ID_func12_TOT_lo_alm_time_stamp, ID_func12_TOT_lo_alm_subcode, ID_func12_TOT_lo_alm_value});
    registerTransaction(ID_read_func12_TOT_lo_lo_alm, {}, {ID_func12_TOT_lo_lo_alm_unacknowledged,
        ID_func12_TOT_lo_lo_alm_state, ID_func12_TOT_lo_lo_alm_time_stamp, ID_func12_TOT_lo_lo_alm_subcode,
        ID_func12_TOT_lo_lo_alm_value});
    // The func13 TOT block repeats func12 entry for entry. The two differ only in the ID prefix,
    // so a change made to one TOT block usually has a counterpart in the others.
    registerTransaction(ID_read_func13_TOT_blk, {}, {ID_func13_TOT_blk_reserve, ID_func13_TOT_blk_object,
        ID_func13_TOT_blk_parent_class, ID_func13_TOT_blk_class, ID_func13_TOT_blk_dd_reference,
        ID_func13_TOT_blk_dd_rev, ID_func13_TOT_blk_profile, ID_func13_TOT_blk_profile_rev,
        ID_func13_TOT_blk_execution_time, ID_func13_TOT_blk_num_parameters, ID_func13_TOT_blk_index_view_1,
        ID_func13_TOT_blk_num_view_lists});
    registerTransaction(ID_read_func13_TOT_st_rev, {}, {ID_func13_TOT_st_rev});
    registerTransaction(ID_read_func13_TOT_tag_desc, {}, {ID_func13_TOT_tag_desc});
    registerTransaction(ID_write_func13_TOT_tag_desc, {ID_func13_TOT_tag_desc}, {});
    registerTransaction(ID_read_func13_TOT_strategy, {}, {ID_func13_TOT_strategy});
    registerTransaction(ID_write_func13_TOT_strategy, {ID_func13_TOT_strategy}, {});
    registerTransaction(ID_read_func13_TOT_alert_key, {}, {ID_func13_TOT_alert_key});
    registerTransaction(ID_write_func13_TOT_alert_key, {ID_func13_TOT_alert_key}, {});
    registerTransaction(ID_read_func13_TOT_target_mode, {}, {ID_func13_TOT_target_mode});
    registerTransaction(ID_write_func13_TOT_target_mode, {ID_func13_TOT_target_mode}, {});
    registerTransaction(ID_read_func13_TOT_mode, {}, {ID_func13_TOT_actual_mode, ID_func13_TOT_permitted_mode,
        ID_func13_TOT_normal_mode});
    registerTransaction(ID_read_func13_TOT_alarm, {}, {ID_func13_TOT_current_state_alarm_sum,
        ID_func13_TOT_unacknowledged_state_alarm_sum, ID_func13_TOT_unreported_state_alarm_sum,
        ID_func13_TOT_disabled_state_alarm_sum});
    registerTransaction(ID_read_func13_TOT_batch_information, {}, {ID_func13_TOT_batch_id, ID_func13_TOT_batch_unit,
        ID_func13_TOT_batch_operation, ID_func13_TOT_batch_phase});
    registerTransaction(ID_write_func13_TOT_batch_information, {ID_func13_TOT_batch_id, ID_func13_TOT_batch_unit,
        ID_func13_TOT_batch_operation, ID_func13_TOT_batch_phase}, {});
    // The func13 total, unit_tot and channel registrations have the same shapes as the func11 and
    // func12 ones.
    registerTransaction(ID_read_func13_TOT_total, {}, {ID_func13_TOT_total_value, ID_func13_TOT_total_status_quality,
        ID_func13_TOT_total_status_limit});
    registerTransaction(ID_write_func13_TOT_total, {ID_func13_TOT_total_value, ID_func13_TOT_total_status_quality,
        ID_func13_TOT_total_status_limit}, {});
    registerTransaction(ID_read_func13_TOT_unit_tot, {}, {ID_func13_TOT_unit_tot});
    registerTransaction(ID_write_func13_TOT_unit_tot, {ID_func13_TOT_unit_tot}, {});
    registerTransaction(ID_read_func13_TOT_channel, {}, {ID_func13_TOT_channel});
    registerTransaction(ID_write_func13_TOT_channel, {ID_func13_TOT_channel}, {});
    registerTransaction(ID_read_func13_TOT_channel_DIAGNOSTIC, {}, {ID_func13_TOT_channel_DIAGNOSTIC});
    registerTransaction(ID_read_func13_TOT_set_tot, {}, {ID_func13_TOT_set_tot});
    registerTransaction(ID_write_func13_TOT_set_tot, {ID_func13_TOT_set_tot}, {});
    registerTransaction(ID_read_func13_TOT_mode_tot, {}, {ID_func13_TOT_mode_tot});
    registerTransaction(ID_write_func13_TOT_mode_tot, {ID_func13_TOT_mode_tot}, {});
    registerTransaction(ID_read_func13_TOT_fail_tot, {}, {ID_func13_TOT_fail_tot});
    registerTransaction(ID_write_func13_TOT_fail_tot, {ID_func13_TOT_fail_tot}, {});
    registerTransaction(ID_read_func13_TOT_preset_tot, {}, {ID_func13_TOT_preset_tot});
    registerTransaction(ID_write_func13_TOT_preset_tot, {ID_func13_TOT_preset_tot}, {});
    registerTransaction(ID_read_func13_TOT_alarm_hys, {}, {ID_func13_TOT_alarm_hys});
    registerTransaction(ID_write_func13_TOT_alarm_hys, {ID_func13_TOT_alarm_hys}, {});
    registerTransaction(ID_read_func13_TOT_hi_hi_lim, {}, {ID_func13_TOT_hi_hi_lim});
    registerTransaction(ID_write_func13_TOT_hi_hi_lim, {ID_func13_TOT_hi_hi_lim}, {});
    registerTransaction(ID_read_func13_TOT_hi_lim, {}, {ID_func13_TOT_hi_lim});
    registerTransaction(ID_write_func13_TOT_hi_lim, {ID_func13_TOT_hi_lim}, {});
    registerTransaction(ID_read_func13_TOT_lo_lim, {}, {ID_func13_TOT_lo_lim});
    registerTransaction(ID_write_func13_TOT_lo_lim, {ID_func13_TOT_lo_lim}, {});
    registerTransaction(ID_read_func13_TOT_lo_lo_lim, {}, {ID_func13_TOT_lo_lo_lim});
    registerTransaction(ID_write_func13_TOT_lo_lo_lim, {ID_func13_TOT_lo_lo_lim}, {});
    // The func13 alarm records are the last function-block registrations in the main sequence. The
    // transducer blocks follow.
    registerTransaction(ID_read_func13_TOT_hi_hi_alm, {}, {ID_func13_TOT_hi_hi_alm_unacknowledged,
        ID_func13_TOT_hi_hi_alm_state, ID_func13_TOT_hi_hi_alm_time_stamp, ID_func13_TOT_hi_hi_alm_subcode,
        ID_func13_TOT_hi_hi_alm_value});
    registerTransaction(ID_read_func13_TOT_hi_alm, {}, {ID_func13_TOT_hi_alm_unacknowledged, ID_func13_TOT_hi_alm_state,
        ID_func13_TOT_hi_alm_time_stamp, ID_func13_TOT_hi_alm_subcode, ID_func13_TOT_hi_alm_value});
    registerTransaction(ID_read_func13_TOT_lo_alm, {}, {ID_func13_TOT_lo_alm_unacknowledged, ID_func13_TOT_lo_alm_state,
        ID_func13_TOT_lo_alm_time_stamp, ID_func13_TOT_lo_alm_subcode, ID_func13_TOT_lo_alm_value});
    registerTransaction(ID_read_func13_TOT_lo_lo_alm, {}, {ID_func13_TOT_lo_lo_alm_unacknowledged,
        ID_func13_TOT_lo_lo_alm_state, ID_func13_TOT_lo_lo_alm_time_stamp, ID_func13_TOT_lo_lo_alm_subcode,
        ID_func13_TOT_lo_lo_alm_value});
    // The trans1 header read also has twelve attributes. Its tenth position names
    // highest_rel_offset, where the function-block headers name num_parameters. The other eleven
    // positions follow the same order.
    registerTransaction(ID_read_trans1_blk, {}, {ID_trans1_blk_reserve, ID_trans1_blk_object,
        ID_trans1_blk_parent_class, ID_trans1_blk_class, ID_trans1_blk_dd_reference, ID_trans1_blk_dd_rev,
        ID_trans1_blk_profile, ID_trans1_blk_profile_rev, ID_trans1_blk_execution_time,
        ID_trans1_blk_highest_rel_offset, ID_trans1_blk_index_view_1, ID_trans1_blk_num_view_lists});
    // The trans1 static revision is read-only. The tag_desc read on the next line has its write
    // partner at the start of buildTransactions10.
    registerTransaction(ID_read_trans1_st_rev, {}, {ID_trans1_st_rev});
    registerTransaction(ID_read_trans1_tag_desc, {}, {ID_trans1_tag_desc});
    // This chained call separates the trans1 tag_desc read from its write, which is the first
    // entry in buildTransactions10.
    buildTransactions10();
}

// Commands 2726 to 3006.
void CAttributeCalculation::buildTransactions10() {
    // This write completes the trans1 tag_desc pair started at the end of buildTransactions9.
    registerTransaction(ID_write_trans1_tag_desc, {ID_trans1_tag_desc}, {});
    registerTransaction(ID_read_trans1_strategy, {}, {ID_trans1_strategy});
    registerTransaction(ID_write_trans1_strategy, {ID_trans1_strategy}, {});
    registerTransaction(ID_read_trans1_alert_key, {}, {ID_trans1_alert_key});
    registerTransaction(ID_write_trans1_alert_key, {ID_trans1_alert_key}, {});
    registerTransaction(ID_read_trans1_target_mode, {}, {ID_trans1_target_mode});
    registerTransaction(ID_write_trans1_target_mode, {ID_trans1_target_mode}, {});
    // The trans1 mode and alarm-summary reads have the same three- and four-attribute shapes as
    // the function blocks, and neither has a write.
    registerTransaction(ID_read_trans1_mode, {}, {ID_trans1_actual_mode, ID_trans1_permitted_mode,
        ID_trans1_normal_mode});
    registerTransaction(ID_read_trans1_alarm, {}, {ID_trans1_current_state_alarm_sum,
        ID_trans1_unacknowledged_state_alarm_sum, ID_trans1_unreported_state_alarm_sum,
        ID_trans1_disabled_state_alarm_sum});
    // Calibration factor, low-flow cutoff, nominal size and nominal size units are four
    // independent one-attribute read/write pairs.
    registerTransaction(ID_read_trans1_calibration_factor, {}, {ID_trans1_calibration_factor});
    registerTransaction(ID_write_trans1_calibration_factor, {ID_trans1_calibration_factor}, {});
    registerTransaction(ID_read_trans1_low_flow_cutoff, {}, {ID_trans1_low_flow_cutoff});
    registerTransaction(ID_write_trans1_low_flow_cutoff, {ID_trans1_low_flow_cutoff}, {});
    registerTransaction(ID_read_trans1_nominal_size, {}, {ID_trans1_nominal_size});
    registerTransaction(ID_write_trans1_nominal_size, {ID_trans1_nominal_size}, {});
    registerTransaction(ID_read_trans1_nominal_size_units, {}, {ID_trans1_nominal_size_units});
    registerTransaction(ID_write_trans1_nominal_size_units, {ID_trans1_nominal_size_units}, {});
    // The trans1 volume flow is read as value, status quality and status limit, and has no write
    // entry. The measured flow is only fetched here.
    registerTransaction(ID_read_trans1_volume_flow, {}, {ID_trans1_volume_flow_value,
        ID_trans1_volume_flow_status_quality, ID_trans1_volume_flow_status_limit});
    // The flow units are writable. The lower and upper flow limits that follow are read-only.
    registerTransaction(ID_read_trans1_volume_flow_units, {}, {ID_trans1_volume_flow_units});
    registerTransaction(ID_write_trans1_volume_flow_units, {ID_trans1_volume_flow_units}, {});
    registerTransaction(ID_read_trans1_volume_flow_lower_limit, {}, {ID_trans1_volume_flow_lower_limit});
    registerTransaction(ID_read_trans1_volume_flow_upper_limit, {}, {ID_trans1_volume_flow_upper_limit});
    // The flow direction, zero point, zero-point adjust, zero-point units and measurement mode
    // each get a read/write pair.
    registerTransaction(ID_read_trans1_flow_direction, {}, {ID_trans1_flow_direction});
    registerTransaction(ID_write_trans1_flow_direction, {ID_trans1_flow_direction}, {});
    registerTransaction(ID_read_trans1_zero_point, {}, {ID_trans1_zero_point});
    registerTransaction(ID_write_trans1_zero_point, {ID_trans1_zero_point}, {});
    registerTransaction(ID_read_trans1_zero_point_adjust, {}, {ID_trans1_zero_point_adjust});
    registerTransaction(ID_write_trans1_zero_point_adjust, {ID_trans1_zero_point_adjust}, {});
    registerTransaction(ID_read_trans1_zero_point_units, {}, {ID_trans1_zero_point_units});
    registerTransaction(ID_write_trans1_zero_point_units, {ID_trans1_zero_point_units}, {});
    registerTransaction(ID_read_trans1_measurement_mode, {}, {ID_trans1_measurement_mode});
    registerTransaction(ID_write_trans1_measurement_mode, {ID_trans1_measurement_mode}, {});
    // The sound velocity follows the volume-flow pattern: a read-only three-part record, a
    // writable units pair, and read-only lower and upper limits.
    registerTransaction(ID_read_trans1_sound_velocity, {}, {ID_trans1_sound_velocity_value,
        ID_trans1_sound_velocity_status_quality, ID_trans1_sound_velocity_status_limit});
    registerTransaction(ID_read_trans1_sound_velocity_units, {}, {ID_trans1_sound_velocity_units});
    registerTransaction(ID_write_trans1_sound_velocity_units, {ID_trans1_sound_velocity_units}, {});
    registerTransaction(ID_read_trans1_sound_velocity_lower_limit, {}, {ID_trans1_sound_velocity_lower_limit});
    registerTransaction(ID_read_trans1_sound_velocity_upper_limit, {}, {ID_trans1_sound_velocity_upper_limit});
    // The trans2 block repeats trans1 entry for entry, including highest_rel_offset in the tenth
    // header position.
    registerTransaction(ID_read_trans2_blk, {}, {ID_trans2_blk_reserve, ID_trans2_blk_object,
        ID_trans2_blk_parent_class, ID_trans2_blk_class, ID_trans2_blk_dd_reference, ID_trans2_blk_dd_rev,
        ID_trans2_blk_profile, ID_trans2_blk_profile_rev, ID_trans2_blk_execution_time,
        ID_trans2_blk_highest_rel_offset, ID_trans2_blk_index_view_1, ID_trans2_blk_num_view_lists});
    registerTransaction(ID_read_trans2_st_rev, {}, {ID_trans2_st_rev});
    registerTransaction(ID_read_trans2_tag_desc, {}, {ID_trans2_tag_desc});
    registerTransaction(ID_write_trans2_tag_desc, {ID_trans2_tag_desc}, {});
    registerTransaction(ID_read_trans2_strategy, {}, {ID_trans2_strategy});
    registerTransaction(ID_write_trans2_strategy, {ID_trans2_strategy}, {});
    registerTransaction(ID_read_trans2_alert_key, {}, {ID_trans2_alert_key});
    registerTransaction(ID_write_trans2_alert_key, {ID_trans2_alert_key}, {});
    registerTransaction(ID_read_trans2_target_mode, {}, {ID_trans2_target_mode});
    registerTransaction(ID_write_trans2_target_mode, {ID_trans2_target_mode}, {});
    registerTransaction(ID_read_trans2_mode, {}, {ID_trans2_actual_mode, ID_trans2_permitted_mode,
        ID_trans2_normal_mode});
    registerTransaction(ID_read_trans2_alarm, {}, {ID_trans2_current_state_alarm_sum,
        ID_trans2_unacknowledged_state_alarm_sum, ID_trans2_unreported_state_alarm_sum,
        ID_trans2_disabled_state_alarm_sum});
    // The trans2 calibration, cutoff and nominal size pairs match trans1's in order and shape.
    registerTransaction(ID_read_trans2_calibration_factor, {}, {ID_trans2_calibration_factor});
    registerTransaction(ID_write_trans2_calibration_factor, {ID_trans2_calibration_factor}, {});
    registerTransaction(ID_read_trans2_low_flow_cutoff, {}, {ID_trans2_low_flow_cutoff});
    registerTransaction(ID_write_trans2_low_flow_cutoff, {ID_trans2_low_flow_cutoff}, {});
    registerTransaction(ID_read_trans2_nominal_size, {}, {ID_trans2_nominal_size});
    registerTransaction(ID_write_trans2_nominal_size, {ID_trans2_nominal_size}, {});
    registerTransaction(ID_read_trans2_nominal_size_units, {}, {ID_trans2_nominal_size_units});
    registerTransaction(ID_write_trans2_nominal_size_units, {ID_trans2_nominal_size_units}, {});
    // The trans2 volume flow is read-only, like trans1's.
    registerTransaction(ID_read_trans2_volume_flow, {}, {ID_trans2_volume_flow_value,
        ID_trans2_volume_flow_status_quality, ID_trans2_volume_flow_status_limit});
    registerTransaction(ID_read_trans2_volume_flow_units, {}, {ID_trans2_volume_flow_units});
    registerTransaction(ID_write_trans2_volume_flow_units, {ID_trans2_volume_flow_units}, {});
    registerTransaction(ID_read_trans2_volume_flow_lower_limit, {}, {ID_trans2_volume_flow_lower_limit});
    registerTransaction(ID_read_trans2_volume_flow_upper_limit, {}, {ID_trans2_volume_flow_upper_limit});
    registerTransaction(ID_read_trans2_flow_direction, {}, {ID_trans2_flow_direction});
    registerTransaction(ID_write_trans2_flow_direction, {ID_trans2_flow_direction}, {});
    registerTransaction(ID_read_trans2_zero_point, {}, {ID_trans2_zero_point});
    registerTransaction(ID_write_trans2_zero_point, {ID_trans2_zero_point}, {});
    registerTransaction(ID_read_trans2_zero_point_adjust, {}, {ID_trans2_zero_point_adjust});
    registerTransaction(ID_write_trans2_zero_point_adjust, {ID_trans2_zero_point_adjust}, {});
    registerTransaction(ID_read_trans2_zero_point_units, {}, {ID_trans2_zero_point_units});
    registerTransaction(ID_write_trans2_zero_point_units, {ID_trans2_zero_point_units}, {});
    registerTransaction(ID_read_trans2_measurement_mode, {}, {ID_trans2_measurement_mode});
    registerTransaction(ID_write_trans2_measurement_mode, {ID_trans2_measurement_mode}, {});
    // The trans2 sound-velocity registrations mirror trans1's: read-only record and limits,
    // writable units.
    registerTransaction(ID_read_trans2_sound_velocity, {}, {ID_trans2_sound_velocity_value,
        ID_trans2_sound_velocity_status_quality, ID_trans2_sound_velocity_status_limit});
    registerTransaction(ID_read_trans2_sound_velocity_units, {}, {ID_trans2_sound_velocity_units});
    registerTransaction(ID_write_trans2_sound_velocity_units, {ID_trans2_sound_velocity_units}, {});
    registerTransaction(ID_read_trans2_sound_velocity_lower_limit, {}, {ID_trans2_sound_velocity_lower_limit});
    registerTransaction(ID_read_trans2_sound_velocity_upper_limit, {}, {ID_trans2_sound_velocity_upper_limit});
    // Its read fills one attribute, but the matching write is registered with both lists empty. No
    // attribute is named on either side of the write.
    registerTransaction(ID_read_phys_pa_set_unit_to_bus, {}, {ID_phys_pa_set_unit_to_bus});
    registerTransaction(ID_write_phys_pa_set_unit_to_bus, {}, {});
    // The out_scale_2 reads for func4, func7 and func8 are registered here, away from their
    // blocks. All three put ID_dummy_float_value2 in both of the first two positions and end with
    // their own block's unit and decimal point. Unlike func5 and func6, they share one placeholder
    // ID.
    registerTransaction(ID_read_func4_AI_out_scale_2, {}, {ID_dummy_float_value2, ID_dummy_float_value2,
        ID_func4_AI_out_unit, ID_func4_AI_out_decimal_point});
    registerTransaction(ID_read_func7_AI_out_scale_2, {}, {ID_dummy_float_value2, ID_dummy_float_value2,
        ID_func7_AI_out_unit, ID_func7_AI_out_decimal_point});
    registerTransaction(ID_read_func8_AI_out_scale_2, {}, {ID_dummy_float_value2, ID_dummy_float_value2,
        ID_func8_AI_out_unit, ID_func8_AI_out_decimal_point});
    // The backlight is a read/write pair. Operation hours, language group and access code counter
    // get reads only.
    registerTransaction(ID_read_phys_hmi_lcd_backlight, {}, {ID_phys_hmi_lcd_backlight});
    registerTransaction(ID_write_phys_hmi_lcd_backlight, {ID_phys_hmi_lcd_backlight}, {});
    registerTransaction(ID_read_phys_operation_hours_s_r, {}, {ID_phys_operation_hours_s_r});
    registerTransaction(ID_read_phys_hmi_language_group, {}, {ID_phys_hmi_language_group});
    registerTransaction(ID_read_phys_access_code_counter, {}, {ID_phys_access_code_counter});
    // cycle_calc_tot is writable as well as readable.
    registerTransaction(ID_read_phys_cycle_calc_tot, {}, {ID_phys_cycle_calc_tot});
    registerTransaction(ID_write_phys_cycle_calc_tot, {ID_phys_cycle_calc_tot}, {});
    // TB2 inline settings start here. Standard pipe, nominal diameter, CALF factor, zero point and
    // C0 each get a one-attribute read/write pair.
    registerTransaction(ID_read_TB2_INLINE_STANDARD_PIPE, {}, {ID_TB2_INLINE_STANDARD_PIPE});
    registerTransaction(ID_write_TB2_INLINE_STANDARD_PIPE, {ID_TB2_INLINE_STANDARD_PIPE}, {});
    registerTransaction(ID_read_TB2_INLINE_NOMINAL_DIAMETER, {}, {ID_TB2_INLINE_NOMINAL_DIAMETER});
    registerTransaction(ID_write_TB2_INLINE_NOMINAL_DIAMETER, {ID_TB2_INLINE_NOMINAL_DIAMETER}, {});
    registerTransaction(ID_read_TB2_INLINE_CALF_FACTOR, {}, {ID_TB2_INLINE_CALF_FACTOR});
    registerTransaction(ID_write_TB2_INLINE_CALF_FACTOR, {ID_TB2_INLINE_CALF_FACTOR}, {});
    registerTransaction(ID_read_TB2_INLINE_ZERO_POINT, {}, {ID_TB2_INLINE_ZERO_POINT});
    registerTransaction(ID_write_TB2_INLINE_ZERO_POINT, {ID_TB2_INLINE_ZERO_POINT}, {});
    registerTransaction(ID_read_TB2_INLINE_C0, {}, {ID_TB2_INLINE_C0});
    registerTransaction(ID_write_TB2_INLINE_C0, {ID_TB2_INLINE_C0}, {});
    // This is the last chained call. buildTransactions11 calls nothing further, so registration
    // ends when it returns.
    buildTransactions11();
}

// Commands 3008 to 3033.
void CAttributeCalculation::buildTransactions11() {
    // The TB2 diameter and wall-thickness pairs finish the TB2 inline settings begun in
    // buildTransactions10.
    registerTransaction(ID_read_TB2_TB_INLINE_DIAMETER, {}, {ID_TB2_TB_INLINE_DIAMETER});
    registerTransaction(ID_write_TB2_TB_INLINE_DIAMETER, {ID_TB2_TB_INLINE_DIAMETER}, {});
    registerTransaction(ID_read_TB2_TB_INLINE_WALLTHICKNESS, {}, {ID_TB2_TB_INLINE_WALLTHICKNESS});
    registerTransaction(ID_write_TB2_TB_INLINE_WALLTHICKNESS, {ID_TB2_TB_INLINE_WALLTHICKNESS}, {});
    // The TB1 inline settings repeat the TB2 list in the same order: standard pipe, nominal
    // diameter, CALF factor, zero point, C0, diameter and wall thickness.
    registerTransaction(ID_read_TB1_INLINE_STANDARD_PIPE, {}, {ID_TB1_INLINE_STANDARD_PIPE});
    registerTransaction(ID_write_TB1_INLINE_STANDARD_PIPE, {ID_TB1_INLINE_STANDARD_PIPE}, {});
    registerTransaction(ID_read_TB1_INLINE_NOMINAL_DIAMETER, {}, {ID_TB1_INLINE_NOMINAL_DIAMETER});
    registerTransaction(ID_write_TB1_INLINE_NOMINAL_DIAMETER, {ID_TB1_INLINE_NOMINAL_DIAMETER}, {});
    registerTransaction(ID_read_TB1_INLINE_CALF_FACTOR, {}, {ID_TB1_INLINE_CALF_FACTOR});
    registerTransaction(ID_write_TB1_INLINE_CALF_FACTOR, {ID_TB1_INLINE_CALF_FACTOR}, {});
    registerTransaction(ID_read_TB1_INLINE_ZERO_POINT, {}, {ID_TB1_INLINE_ZERO_POINT});
    registerTransaction(ID_write_TB1_INLINE_ZERO_POINT, {ID_TB1_INLINE_ZERO_POINT}, {});
    registerTransaction(ID_read_TB1_INLINE_C0, {}, {ID_TB1_INLINE_C0});
    registerTransaction(ID_write_TB1_INLINE_C0, {ID_TB1_INLINE_C0}, {});
    // The TB1 diameter and wall-thickness pairs are the final registrations in the chain, and no
    // build method follows them.
    registerTransaction(ID_read_TB1_TB_INLINE_DIAMETER, {}, {ID_TB1_TB_INLINE_DIAMETER});
    registerTransaction(ID_write_TB1_TB_INLINE_DIAMETER, {ID_TB1_TB_INLINE_DIAMETER}, {});
    registerTransaction(ID_read_TB1_TB_INLINE_WALLTHICKNESS, {}, {ID_TB1_TB_INLINE_WALLTHICKNESS});
    registerTransaction(ID_write_TB1_TB_INLINE_WALLTHICKNESS, {ID_TB1_TB_INLINE_WALLTHICKNESS}, {});
}
