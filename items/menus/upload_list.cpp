// The upload list: what the host reads from the device in one pass. The host
// finds it as standard menu 0 under the name download_variables; name and
// label are crossed on purpose (this menu carries the Upload label and the
// read actions, its counterpart upload_variables the Download label and the
// write actions), and hosts rely on that pairing, so keep it.
//
// Each channel lists only the sensor items its measuring mode uses, and the
// analog-input blocks 3 to 8 and the totalizers 12 and 13 stand only while the
// manufacturer-specific ident number (or any value other than the profile's)
// is in use. Every test asks the host for its value anew where it stands.
#include "catalogue/ItemIds.h"
#include "items/common/Structures.h"
#include "items/menus/Functions.h"

namespace {

// One label text per language: the untagged text comes first, and each later text follows its tag,
// |de|, |fr|, |it| or |es|. The text says Upload although the function is attr_download_variables;
// that is the crossing the header describes.
constexpr const char* kUploadLabel =
    "&Upload Menu  |de|&Uploadmenü  |fr|Menu &Upload  |it|Menu Cari&ca  |es|&Menú Cargar";

}  // namespace

// Builds the menu in order: access level, label and read actions first, then the item lists. Each
// later call appends to the list, so items reach the host in exactly the order of the code below.
// Fixed blocks and conditional blocks take turns in that order.
CDDObject* attr_download_variables(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CMenuAttributes m(calc, context, object);
    // DD_ACCESS_0 is passed here. Every standard-view menu in these files uses DD_ACCESS_1.
    m.access(DD_ACCESS_0).label(kUploadLabel);
    // The pre-read and post-read actions bracket the whole read pass over the list built below.
    // What they do lies in their own items, not here.
    m.actions(MenuAction::PreRead, {ID_pre_read_download_variables});
    m.actions(MenuAction::PostRead, {ID_post_read_download_variables});
    // Called once with no items before any list is appended. This is the same order the
    // supervision menu functions keep after access and label.
    m.items();
    // Physical block.
    m.items({ID_phys_tag_desc, ID_phys_device_id, ID_phys_descriptor, ID_phys_message, ID_phys_device_man_id,
             ID_phys_device_ser_num, ID_phys_software_rev, ID_phys_hardware_rev, ID_phys_blk_profile_rev,
             ID_phys_st_rev, ID_phys_ident_number, ID_phys_install_date, ID_phys_device_certification,
             ID_phys_hw_write_protection, ID_phys_actual_error_code, ID_phys_dev_bus_addr, ID_phys_measid,
             ID_phys_hw_rev_amp, ID_phys_hw_ident_amp, ID_phys_sw_rev_amp, ID_phys_sw_ident_amp, ID_phys_prod_num_amp,
             ID_phys_io_type, ID_phys_hw_rev_io, ID_phys_hw_ident_io, ID_phys_sw_rev_io, ID_phys_sw_ident_io,
             ID_phys_prod_num_io, ID_phys_sw_rev_varmem, ID_phys_hmi_language, ID_phys_hmi_damping,
             ID_phys_hmi_lcd_contrast, ID_phys_prev_sys_cond, ID_phys_operation_hours, ID_phys_hmi_assign_line_1,
             ID_phys_hmi_100pc_value, ID_phys_hmi_format, ID_phys_hmi_mult_assign_line, ID_phys_hmi_mult_100pc_value,
             ID_phys_hmi_mult_format, ID_phys_hmi_assign_line_add, ID_phys_hmi_100pc_value_add, ID_phys_hmi_format_add,
             ID_phys_hmi_display_mode_add, ID_phys_hmi_mult_assign_line_add, ID_phys_hmi_mult_100pc_value_add,
             ID_phys_hmi_mult_format_add, ID_phys_hmi_mult_display_mode_add, ID_phys_hmi_assign_line_info,
             ID_phys_hmi_100pc_value_info, ID_phys_hmi_format_info, ID_phys_hmi_display_mode_info,
             ID_phys_hmi_mult_assign_line_info, ID_phys_hmi_mult_100pc_value_info, ID_phys_hmi_mult_format_info,
             ID_phys_hmi_mult_display_mode_info, ID_phys_hmi_xline_calc_m_val, ID_phys_access_code_counter,
             ID_phys_cycle_calc_tot, ID_phys_hmi_lcd_backlight, ID_phys_hmi_language_group,
             ID_phys_operation_hours_s_r});
    // Channel 1: the sensor items its measuring mode uses.
    m.items({ID_trans1_sound_velocity_units, ID_trans1_nominal_size_units, ID_trans1_nominal_size,
             ID_trans1_volume_flow_units, ID_trans1_volume_flow_lower_limit, ID_trans1_volume_flow_upper_limit,
             ID_trans1_flow_direction, ID_trans1_measurement_mode, ID_trans1_low_flow_cutoff,
             ID_trans1_volume_flow_value, ID_trans1_sound_velocity_value, ID_trans1_temp_units,
             ID_trans1_viscosity_units, ID_trans1_flow_velocity_value, ID_trans1_profibus_actual_baudrate,
             ID_trans1_profibus_device_id, ID_trans1_profibus_check_config, ID_trans1_low_flow_cutoff_assign,
             ID_trans1_low_flow_cutoff_off_value, ID_trans1_pipe_standard, ID_trans1_nominal_diameter,
             ID_trans1_pipe_material, ID_trans1_reference_value, ID_trans1_sound_velocity_pipe,
             ID_trans1_sound_velocity_pipe_long, ID_trans1_circumference, ID_trans1_pipe_diameter,
             ID_trans1_wall_thickness, ID_trans1_liner_material, ID_trans1_sound_velocity_liner,
             ID_trans1_liner_thickness, ID_trans1_liquid, ID_trans1_liquid_temperature, ID_trans1_liquid_sound_velocity,
             ID_trans1_liquid_viscosity, ID_trans1_min_sound_velocity_liquid, ID_trans1_max_sound_velocity_liquid,
             ID_trans1_system_flow_damping, ID_trans1_system_positive_zero_return, ID_trans1_sensor_measurement});
    // Channel 1's sensor items depend on ID_trans1_sensor_measurement, which is itself the last
    // entry of the fixed list above, so it is always uploaded. With the value 6, the seven
    // TB1_INLINE items are added. Because 6 is nonzero, sensor type and cable length follow at the
    // next test, and none of the items guarded by 1, 2 or 3 are added.
    if (m.value(ID_trans1_sensor_measurement) == 6) {
        m.items({ID_TB1_INLINE_STANDARD_PIPE, ID_TB1_INLINE_NOMINAL_DIAMETER, ID_TB1_INLINE_CALF_FACTOR,
                 ID_TB1_INLINE_ZERO_POINT, ID_TB1_INLINE_C0, ID_TB1_TB_INLINE_DIAMETER,
                 ID_TB1_TB_INLINE_WALLTHICKNESS});
    }
    // Any nonzero mode adds sensor type and cable length together; a mode of 0 skips every
    // sensor-specific item down to the fixed list at the end. Examples: mode 0 adds nothing here.
    // A nonzero mode other than 1, 2, 3 or 6 adds only these two items.
    if (m.value(ID_trans1_sensor_measurement) != 0) {
        m.items({ID_trans1_sensor_type, ID_trans1_sensor_cable_length});
    }
    // Position and wire length exclude each other for mode 1. Config 1 or 3 adds sensor_position,
    // and config 0 or 2 adds sensor_wire_length (next test). Any other config value adds neither.
    // ID_trans1_sensor_config is read here even though it is only listed below at the distance
    // test.
    if (m.value(ID_trans1_sensor_measurement) == 1 &&
        (m.value(ID_trans1_sensor_config) == 1 || m.value(ID_trans1_sensor_config) == 3)) {
        m.item(ID_trans1_sensor_position);
    }
    // The complement of the position test for mode 1: config 0 or 2. Example: mode 1 with config 2
    // gives type, cable length, wire length, distance and config, in that order.
    if (m.value(ID_trans1_sensor_measurement) == 1 &&
        (m.value(ID_trans1_sensor_config) == 0 || m.value(ID_trans1_sensor_config) == 2)) {
        m.item(ID_trans1_sensor_wire_length);
    }
    // Modes 1, 2 and 3 add distance and config as one pair. On channel 1 the config item therefore
    // follows the position and wire-length items that depend on its value.
    if (m.value(ID_trans1_sensor_measurement) == 1 || m.value(ID_trans1_sensor_measurement) == 2 ||
        m.value(ID_trans1_sensor_measurement) == 3) {
        m.items({ID_trans1_sensor_distance, ID_trans1_sensor_config});
    }
    // Only mode 2 adds a path length. Example: mode 2 gives type, cable length, distance, config,
    // path length; mode 3 gives the same list without the path length.
    if (m.value(ID_trans1_sensor_measurement) == 2) {
        m.item(ID_trans1_sensor_path_length);
    }
    // These items follow every sensor-specific block, whatever the mode. They are the calibration
    // and deviation values, the service and amplifier values of the supervision menus, the alarm
    // delay and the simulation items.
    m.items({ID_trans1_sensor_calibration_factor, ID_trans1_sensor_zero_point, ID_trans1_sensor_correction_factor,
             ID_trans1_sensor_dev_sensor, ID_trans1_sensor_dev_path_length, ID_trans1_sensor_reynolds_number,
             ID_trans1_srv_delta_t, ID_trans1_srv_act_transit_time, ID_trans1_srv_nom_transit_time,
             ID_trans1_srv_time_flight_min, ID_trans1_srv_time_flight_max, ID_trans1_srv_burst_frequency,
             ID_trans1_srv_rcv_frequency, ID_trans1_srv_reson_frequency, ID_trans1_srv_burst_voltage,
             ID_trans1_srv_gain_amp, ID_trans1_srv_status_amp, ID_trans1_diag_alarm_delay, ID_trans1_sim_fsafe_mode,
             ID_trans1_sim_measurand});
    // Channel 2: the same sensor items, in an order and grouping of its own.
    m.items({ID_trans2_low_flow_cutoff, ID_trans2_nominal_size, ID_trans2_volume_flow_lower_limit,
             ID_trans2_volume_flow_upper_limit, ID_trans2_flow_direction, ID_trans2_measurement_mode,
             ID_trans2_zero_point_adjust, ID_trans2_volume_flow_value, ID_trans2_sound_velocity_value,
             ID_trans2_flow_velocity_value, ID_trans2_signalstrength, ID_trans2_volume_flow_avg,
             ID_trans2_volume_flow_sum, ID_trans2_volume_flow_diff, ID_trans2_sound_velocity_avg,
             ID_trans2_flow_velocity_avg, ID_trans2_low_flow_cutoff_assign, ID_trans2_low_flow_cutoff_off_value,
             ID_trans2_pipe_standard, ID_trans2_nominal_diameter, ID_trans2_pipe_material, ID_trans2_reference_value,
             ID_trans2_sound_velocity_pipe, ID_trans2_disp_sound_velo_pipe, ID_trans2_store_sound_velo_pipe,
             ID_trans2_sound_velocity_pipe_long, ID_trans2_circumference, ID_trans2_pipe_diameter,
             ID_trans2_disp_wall_thickness, ID_trans2_store_wall_thickness, ID_trans2_wall_thickness,
             ID_trans2_liner_material, ID_trans2_sound_velocity_liner, ID_trans2_liner_thickness, ID_trans2_liquid,
             ID_trans2_liquid_temperature, ID_trans2_liquid_sound_velocity, ID_trans2_liquid_viscosity,
             ID_trans2_min_sound_velocity_liquid, ID_trans2_max_sound_velocity_liquid, ID_trans2_system_flow_damping,
             ID_trans2_system_positive_zero_return, ID_trans2_sensor_measurement, ID_trans2_sim_fsafe_mode});
    // Channel 2 uses the same mode tests as channel 1, but it adds its items one test at a time.
    // As a result, sensor type, sensor config and cable length come in a different order. Mode 6
    // adds the seven TB2_INLINE items.
    if (m.value(ID_trans2_sensor_measurement) == 6) {
        m.items({ID_TB2_INLINE_STANDARD_PIPE, ID_TB2_INLINE_NOMINAL_DIAMETER, ID_TB2_INLINE_CALF_FACTOR,
                 ID_TB2_INLINE_ZERO_POINT, ID_TB2_INLINE_C0, ID_TB2_TB_INLINE_DIAMETER,
                 ID_TB2_TB_INLINE_WALLTHICKNESS});
    }
    // Unlike channel 1, type and cable length are split by the config test. For mode 1, 2 or 3 the
    // order is type, config, cable length; for any other nonzero mode it is just type, cable
    // length.
    if (m.value(ID_trans2_sensor_measurement) != 0) {
        m.item(ID_trans2_sensor_type);
    }
    // The config item comes before the position and wire-length tests that read it here, not after
    // them as on channel 1.
    if (m.value(ID_trans2_sensor_measurement) == 1 || m.value(ID_trans2_sensor_measurement) == 2 ||
        m.value(ID_trans2_sensor_measurement) == 3) {
        m.item(ID_trans2_sensor_config);
    }
    // Repeats the nonzero test of the type item so that the cable length comes after the config
    // item.
    if (m.value(ID_trans2_sensor_measurement) != 0) {
        m.item(ID_trans2_sensor_cable_length);
    }
    // Same split as channel 1: config 1 or 3 adds sensor_position for mode 1, and config 0 or 2
    // adds the wire length at the next test.
    if (m.value(ID_trans2_sensor_measurement) == 1 &&
        (m.value(ID_trans2_sensor_config) == 1 || m.value(ID_trans2_sensor_config) == 3)) {
        m.item(ID_trans2_sensor_position);
    }
    // For mode 1, the complement of the position test; any other config value adds neither item.
    if (m.value(ID_trans2_sensor_measurement) == 1 &&
        (m.value(ID_trans2_sensor_config) == 0 || m.value(ID_trans2_sensor_config) == 2)) {
        m.item(ID_trans2_sensor_wire_length);
    }
    // On channel 2, distance stands alone, since its config was already added above for the same
    // three modes.
    if (m.value(ID_trans2_sensor_measurement) == 1 || m.value(ID_trans2_sensor_measurement) == 2 ||
        m.value(ID_trans2_sensor_measurement) == 3) {
        m.item(ID_trans2_sensor_distance);
    }
    // Only mode 2 adds the path length, as on channel 1.
    if (m.value(ID_trans2_sensor_measurement) == 2) {
        m.item(ID_trans2_sensor_path_length);
    }
    // Always listed, like channel 1's closing list. This one has no alarm delay, and its
    // sim_fsafe_mode sits in the first channel 2 list instead. Neither channel 2 list holds any of
    // channel 2's unit variables.
    m.items({ID_trans2_sensor_calibration_factor, ID_trans2_sensor_zero_point, ID_trans2_sensor_correction_factor,
             ID_trans2_sensor_dev_sensor, ID_trans2_sensor_dev_path_length, ID_trans2_sensor_reynolds_number,
             ID_trans2_srv_delta_t, ID_trans2_srv_act_transit_time, ID_trans2_srv_nom_transit_time,
             ID_trans2_srv_time_flight_min, ID_trans2_srv_time_flight_max, ID_trans2_srv_burst_frequency,
             ID_trans2_srv_rcv_frequency, ID_trans2_srv_reson_frequency, ID_trans2_srv_burst_voltage,
             ID_trans2_srv_gain_amp, ID_trans2_srv_status_amp, ID_trans2_sim_measurand});
    // Analog-input blocks 1 to 8.
    m.items({ID_func1_AI_st_rev, ID_func1_AI_channel, ID_func1_AI_pv_lower_range_value,
             ID_func1_AI_pv_upper_range_value, ID_func1_AI_out_unit, ID_func1_AI_out_unit_text,
             ID_func1_AI_out_decimal_point, ID_func1_AI_out_lower_range_value, ID_func1_AI_out_upper_range_value,
             ID_func1_AI_pv_ftime, ID_func1_AI_alarm_hys, ID_func1_AI_hi_lim, ID_func1_AI_lo_lim, ID_func1_AI_hi_hi_lim,
             ID_func1_AI_lo_lo_lim, ID_func1_AI_FSafeType, ID_func1_AI_FSafeValue, ID_func1_AI_batch_id,
             ID_func1_AI_batch_unit, ID_func1_AI_batch_operation, ID_func1_AI_batch_phase, ID_func1_AI_out_value,
             ID_func2_AI_batch_unit, ID_func2_AI_out_unit, ID_func2_AI_st_rev, ID_func2_AI_channel,
             ID_func2_AI_pv_lower_range_value, ID_func2_AI_pv_upper_range_value, ID_func2_AI_out_unit_text,
             ID_func2_AI_out_decimal_point, ID_func2_AI_out_lower_range_value, ID_func2_AI_out_upper_range_value,
             ID_func2_AI_pv_ftime, ID_func2_AI_alarm_hys, ID_func2_AI_hi_lim, ID_func2_AI_lo_lim, ID_func2_AI_hi_hi_lim,
             ID_func2_AI_lo_lo_lim, ID_func2_AI_FSafeType, ID_func2_AI_FSafeValue, ID_func2_AI_batch_id,
             ID_func2_AI_batch_operation, ID_func2_AI_batch_phase});
    // ID_phys_ident_number is in the physical block's fixed list, so it is always uploaded. A
    // value of 0 leaves analog-input blocks 3 to 8 out; any other value adds all six blocks' items
    // as a single group.
    if (m.value(ID_phys_ident_number) != 0) {
        m.items({ID_func3_AI_out_unit, ID_func3_AI_out_unit_text, ID_func3_AI_batch_unit, ID_func3_AI_st_rev,
                 ID_func3_AI_channel, ID_func3_AI_pv_lower_range_value, ID_func3_AI_pv_upper_range_value,
                 ID_func3_AI_out_decimal_point, ID_func3_AI_out_lower_range_value, ID_func3_AI_out_upper_range_value,
                 ID_func3_AI_pv_ftime, ID_func3_AI_alarm_hys, ID_func3_AI_hi_lim, ID_func3_AI_lo_lim,
                 ID_func3_AI_hi_hi_lim, ID_func3_AI_lo_lo_lim, ID_func3_AI_FSafeType, ID_func3_AI_FSafeValue,
                 ID_func3_AI_batch_id, ID_func3_AI_batch_operation, ID_func3_AI_batch_phase, ID_func4_AI_st_rev,
                 ID_func4_AI_channel, ID_func4_AI_pv_lower_range_value, ID_func4_AI_pv_upper_range_value,
                 ID_func4_AI_out_unit, ID_func4_AI_out_unit_text, ID_func4_AI_out_decimal_point,
                 ID_func4_AI_out_lower_range_value, ID_func4_AI_out_upper_range_value, ID_func4_AI_pv_ftime,
                 ID_func4_AI_alarm_hys, ID_func4_AI_hi_lim, ID_func4_AI_lo_lim, ID_func4_AI_hi_hi_lim,
                 ID_func4_AI_lo_lo_lim, ID_func4_AI_FSafeType, ID_func4_AI_FSafeValue, ID_func4_AI_batch_id,
                 ID_func4_AI_batch_unit, ID_func4_AI_batch_operation, ID_func4_AI_batch_phase, ID_func4_AI_out_value,
                 ID_func5_AI_st_rev, ID_func5_AI_channel, ID_func5_AI_pv_lower_range_value,
                 ID_func5_AI_pv_upper_range_value, ID_func5_AI_out_unit, ID_func5_AI_out_unit_text,
                 ID_func5_AI_out_decimal_point, ID_func5_AI_out_lower_range_value, ID_func5_AI_out_upper_range_value,
                 ID_func5_AI_pv_ftime, ID_func5_AI_alarm_hys, ID_func5_AI_hi_lim, ID_func5_AI_lo_lim,
                 ID_func5_AI_hi_hi_lim, ID_func5_AI_lo_lo_lim, ID_func5_AI_FSafeType, ID_func5_AI_FSafeValue,
                 ID_func5_AI_batch_id, ID_func5_AI_batch_unit, ID_func5_AI_batch_operation, ID_func5_AI_batch_phase,
                 ID_func5_AI_out_value, ID_func6_AI_st_rev, ID_func6_AI_channel, ID_func6_AI_pv_lower_range_value,
                 ID_func6_AI_pv_upper_range_value, ID_func6_AI_out_unit, ID_func6_AI_out_unit_text,
                 ID_func6_AI_out_decimal_point, ID_func6_AI_out_lower_range_value, ID_func6_AI_out_upper_range_value,
                 ID_func6_AI_pv_ftime, ID_func6_AI_alarm_hys, ID_func6_AI_hi_lim, ID_func6_AI_lo_lim,
                 ID_func6_AI_hi_hi_lim, ID_func6_AI_lo_lo_lim, ID_func6_AI_FSafeType, ID_func6_AI_FSafeValue,
                 ID_func6_AI_batch_id, ID_func6_AI_batch_unit, ID_func6_AI_batch_operation, ID_func6_AI_batch_phase,
                 ID_func6_AI_out_value, ID_func7_AI_st_rev, ID_func7_AI_channel, ID_func7_AI_pv_lower_range_value,
                 ID_func7_AI_pv_upper_range_value, ID_func7_AI_out_unit, ID_func7_AI_out_unit_text,
                 ID_func7_AI_out_decimal_point, ID_func7_AI_out_lower_range_value, ID_func7_AI_out_upper_range_value,
                 ID_func7_AI_pv_ftime, ID_func7_AI_alarm_hys, ID_func7_AI_hi_lim, ID_func7_AI_lo_lim,
                 ID_func7_AI_hi_hi_lim, ID_func7_AI_lo_lo_lim, ID_func7_AI_FSafeType, ID_func7_AI_FSafeValue,
                 ID_func7_AI_batch_id, ID_func7_AI_batch_unit, ID_func7_AI_batch_operation, ID_func7_AI_batch_phase,
                 ID_func7_AI_out_value, ID_func8_AI_st_rev, ID_func8_AI_channel, ID_func8_AI_pv_lower_range_value,
                 ID_func8_AI_pv_upper_range_value, ID_func8_AI_out_unit, ID_func8_AI_out_unit_text,
                 ID_func8_AI_out_decimal_point, ID_func8_AI_out_lower_range_value, ID_func8_AI_out_upper_range_value,
                 ID_func8_AI_pv_ftime, ID_func8_AI_alarm_hys, ID_func8_AI_hi_lim, ID_func8_AI_lo_lim,
                 ID_func8_AI_hi_hi_lim, ID_func8_AI_lo_lo_lim, ID_func8_AI_FSafeType, ID_func8_AI_FSafeValue,
                 ID_func8_AI_batch_id, ID_func8_AI_batch_unit, ID_func8_AI_batch_operation, ID_func8_AI_batch_phase,
                 ID_func8_AI_out_value});
    }
    // Totalizers 11 to 13.
    m.items({ID_func11_TOT_st_rev, ID_func11_TOT_batch_id, ID_func11_TOT_batch_unit, ID_func11_TOT_batch_operation,
             ID_func11_TOT_batch_phase, ID_func11_TOT_channel, ID_func11_TOT_unit_tot, ID_func11_TOT_set_tot,
             ID_func11_TOT_mode_tot, ID_func11_TOT_fail_tot, ID_func11_TOT_preset_tot, ID_func11_TOT_alarm_hys,
             ID_func11_TOT_hi_hi_lim, ID_func11_TOT_hi_lim, ID_func11_TOT_lo_lo_lim, ID_func11_TOT_lo_lim,
             ID_func11_TOT_total_value, ID_func11_TOT_overflow});
    // The same ident-number test as for analog-input blocks 3 to 8, read again. Blocks 3 to 8 and
    // totalizers 12 and 13 therefore come and go together. Example: with 0, the list ends with
    // analog-input blocks 1 and 2 and totalizer 11.
    if (m.value(ID_phys_ident_number) != 0) {
        m.items({ID_func12_TOT_st_rev, ID_func12_TOT_batch_id, ID_func12_TOT_batch_unit, ID_func12_TOT_batch_operation,
                 ID_func12_TOT_batch_phase, ID_func12_TOT_channel, ID_func12_TOT_unit_tot, ID_func12_TOT_set_tot,
                 ID_func12_TOT_mode_tot, ID_func12_TOT_fail_tot, ID_func12_TOT_preset_tot, ID_func12_TOT_alarm_hys,
                 ID_func12_TOT_hi_hi_lim, ID_func12_TOT_hi_lim, ID_func12_TOT_lo_lo_lim, ID_func12_TOT_lo_lim,
                 ID_func12_TOT_total_value, ID_func12_TOT_overflow, ID_func13_TOT_st_rev, ID_func13_TOT_batch_id,
                 ID_func13_TOT_batch_unit, ID_func13_TOT_batch_operation, ID_func13_TOT_batch_phase,
                 ID_func13_TOT_channel, ID_func13_TOT_unit_tot, ID_func13_TOT_set_tot, ID_func13_TOT_mode_tot,
                 ID_func13_TOT_fail_tot, ID_func13_TOT_preset_tot, ID_func13_TOT_alarm_hys, ID_func13_TOT_hi_hi_lim,
                 ID_func13_TOT_hi_lim, ID_func13_TOT_lo_lo_lim, ID_func13_TOT_lo_lim, ID_func13_TOT_total_value,
                 ID_func13_TOT_overflow});
    }
    // Hands the finished menu back to the caller with all fixed and conditional items appended so
    // far. Any item added after this call would not be part of the upload list.
    return m.done();
}
