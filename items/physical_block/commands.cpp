// The physical block's commands: each reads or writes one parameter, or one
// record, at its relative index in the block.
#include "items/common/Tables.h"
#include "items/physical_block/Functions.h"

namespace {

// Each row gives a command ID, its direction, the block and relative index it targets, and the
// variables the transferred data fills, in order. Reads and writes of one parameter share an
// index, and several rows read the same index into different variables: index 8 feeds three rows
// and index 0 two. A multi-variable row lists the record's fields in sequence, so the profile_rev
// row at index 0 uses dummy placeholders for the fields it skips. Its eighth entry,
// phys_profile_rev, lines up with phys_blk_profile_rev, which is the eighth entry of
// read_phys_blk.
const CCommandRow kCommands[] = {
    // Converter identification items.
    {ID_read__NQZ__phys_device_man_id, kRead, onBlock(ID_physical_block, 10), {ID___NQZ__phys_device_man_id}},
    {ID_read__NQZ__phys_device_id, kRead, onBlock(ID_physical_block, 11), {ID___NQZ__phys_device_id}},
    {ID_read__NQZ__software_rev, kRead, onBlock(ID_physical_block, 8), {ID___NQZ__phys_software_rev}},
    {ID_read__NQZ__profile_rev, kRead, onBlock(ID_physical_block, 0), {
        ID___NQZ__dummy__8bit, ID___NQZ__dummy__8bit, ID___NQZ__dummy__8bit, ID___NQZ__dummy__8bit,
        ID___NQZ__dummy__32bit, ID___NQZ__dummy__16bit, ID___NQZ__dummy__16bit, ID___NQZ__phys_profile_rev,
        ID___NQZ__dummy__8bit, ID___NQZ__dummy__16bit, ID___NQZ__dummy__16bit, ID___NQZ__dummy__8bit}},

    // Device name, write locking, bus address and sensor identity.
    {ID_read_phys_write_locking_DIAGNOSTIC, kRead, onBlock(ID_physical_block, 18), {ID_phys_write_locking_DIAGNOSTIC}},
    {ID_read_phys_dev_bus_addr, kRead, onBlock(ID_physical_block, 38), {ID_phys_dev_bus_addr}},
    {ID_read_phys_set_unit_to_bus, kRead, onBlock(ID_physical_block, 40), {ID_phys_set_unit_to_bus}},
    {ID_write_phys_set_unit_to_bus, kWrite, onBlock(ID_physical_block, 40), {ID_phys_set_unit_to_bus}},
    {ID_read_phys_measid, kRead, onBlock(ID_physical_block, 43), {ID_phys_measid}},
    {ID_read_phys_serial_num, kRead, onBlock(ID_physical_block, 44), {ID_phys_serial_num}},
    {ID_write_phys_serial_num, kWrite, onBlock(ID_physical_block, 44), {ID_phys_serial_num}},
    {ID_read_phys_sensor_type, kRead, onBlock(ID_physical_block, 45), {ID_phys_sensor_type}},
    {ID_write_phys_sensor_type, kWrite, onBlock(ID_physical_block, 45), {ID_phys_sensor_type}},
    {ID_read_phys_hw_rev_sensor, kRead, onBlock(ID_physical_block, 46), {ID_phys_hw_rev_sensor}},
    {ID_write_phys_hw_rev_sensor, kWrite, onBlock(ID_physical_block, 46), {ID_phys_hw_rev_sensor}},
    {ID_read_phys_hw_ident_sensor, kRead, onBlock(ID_physical_block, 47), {ID_phys_hw_ident_sensor}},
    {ID_write_phys_hw_ident_sensor, kWrite, onBlock(ID_physical_block, 47), {ID_phys_hw_ident_sensor}},
    {ID_read_phys_prod_num_sensor, kRead, onBlock(ID_physical_block, 48), {ID_phys_prod_num_sensor}},
    {ID_write_phys_prod_num_sensor, kWrite, onBlock(ID_physical_block, 48), {ID_phys_prod_num_sensor}},

    // Module revisions of the memory modules, amplifier and I/O.
    {ID_read_phys_sw_rev_holmem, kRead, onBlock(ID_physical_block, 49), {ID_phys_sw_rev_holmem}},
    {ID_write_phys_sw_rev_holmem, kWrite, onBlock(ID_physical_block, 49), {ID_phys_sw_rev_holmem}},
    {ID_read_phys_hw_rev_amp, kRead, onBlock(ID_physical_block, 50), {ID_phys_hw_rev_amp}},
    {ID_write_phys_hw_rev_amp, kWrite, onBlock(ID_physical_block, 50), {ID_phys_hw_rev_amp}},
    {ID_read_phys_hw_ident_amp, kRead, onBlock(ID_physical_block, 51), {ID_phys_hw_ident_amp}},
    {ID_write_phys_hw_ident_amp, kWrite, onBlock(ID_physical_block, 51), {ID_phys_hw_ident_amp}},
    {ID_read_phys_sw_rev_amp, kRead, onBlock(ID_physical_block, 52), {ID_phys_sw_rev_amp}},
    {ID_write_phys_sw_rev_amp, kWrite, onBlock(ID_physical_block, 52), {ID_phys_sw_rev_amp}},
    {ID_read_phys_sw_ident_amp, kRead, onBlock(ID_physical_block, 53), {ID_phys_sw_ident_amp}},
    {ID_write_phys_sw_ident_amp, kWrite, onBlock(ID_physical_block, 53), {ID_phys_sw_ident_amp}},
    {ID_read_phys_prod_num_amp, kRead, onBlock(ID_physical_block, 54), {ID_phys_prod_num_amp}},
    {ID_write_phys_prod_num_amp, kWrite, onBlock(ID_physical_block, 54), {ID_phys_prod_num_amp}},
    {ID_read_phys_io_type, kRead, onBlock(ID_physical_block, 55), {ID_phys_io_type}},
    {ID_read_phys_hw_rev_io, kRead, onBlock(ID_physical_block, 56), {ID_phys_hw_rev_io}},
    {ID_read_phys_hw_ident_io, kRead, onBlock(ID_physical_block, 57), {ID_phys_hw_ident_io}},
    {ID_read_phys_sw_rev_io, kRead, onBlock(ID_physical_block, 58), {ID_phys_sw_rev_io}},
    {ID_read_phys_sw_ident_io, kRead, onBlock(ID_physical_block, 59), {ID_phys_sw_ident_io}},
    {ID_read_phys_prod_num_io, kRead, onBlock(ID_physical_block, 60), {ID_phys_prod_num_io}},
    {ID_read_phys_sw_rev_varmem, kRead, onBlock(ID_physical_block, 61), {ID_phys_sw_rev_varmem}},

    // System-condition codes.
    {ID_read_phys_actual_error_code, kRead, onBlock(ID_physical_block, 33), {ID_phys_actual_error_code}},
    {ID_read_phys_prev_sys_cond, kRead, onBlock(ID_physical_block, 68), {ID_phys_prev_sys_cond}},

    // Display language, damping and contrast.
    {ID_read_phys_hmi_language, kRead, onBlock(ID_physical_block, 62), {ID_phys_hmi_language}},
    {ID_write_phys_hmi_language, kWrite, onBlock(ID_physical_block, 62), {ID_phys_hmi_language}},
    {ID_read_phys_hmi_damping, kRead, onBlock(ID_physical_block, 63), {ID_phys_hmi_damping}},
    {ID_write_phys_hmi_damping, kWrite, onBlock(ID_physical_block, 63), {ID_phys_hmi_damping}},
    {ID_read_phys_hmi_lcd_contrast, kRead, onBlock(ID_physical_block, 64), {ID_phys_hmi_lcd_contrast}},
    {ID_write_phys_hmi_lcd_contrast, kWrite, onBlock(ID_physical_block, 64), {ID_phys_hmi_lcd_contrast}},

    // Troubleshooting and operation hours.
    {ID_read_phys_phys_troubleshooting, kRead, onBlock(ID_physical_block, 72), {ID_phys_troubleshooting}},
    {ID_write_phys_troubleshooting, kWrite, onBlock(ID_physical_block, 72), {ID_phys_troubleshooting}},
    {ID_read_phys_operation_hours, kRead, onBlock(ID_physical_block, 73), {ID_phys_operation_hours}},

    // Display main line.
    {ID_read_phys_hmi_assign_line_1, kRead, onBlock(ID_physical_block, 88), {ID_phys_hmi_assign_line_1}},
    {ID_write_phys_hmi_assign_line_1, kWrite, onBlock(ID_physical_block, 88), {ID_phys_hmi_assign_line_1}},
    {ID_read_phys_hmi_100pc_value, kRead, onBlock(ID_physical_block, 89), {ID_phys_hmi_100pc_value}},
    {ID_write_phys_hmi_100pc_value, kWrite, onBlock(ID_physical_block, 89), {ID_phys_hmi_100pc_value}},
    {ID_read_phys_hmi_format, kRead, onBlock(ID_physical_block, 90), {ID_phys_hmi_format}},
    {ID_write_phys_hmi_format, kWrite, onBlock(ID_physical_block, 90), {ID_phys_hmi_format}},

    // Profile parameters, one parameter or one record each.
    // The device's own ident-number selection, kept apart from the edited value.
    {ID_read_phys_ident_number_DIAGNOSTIC, kRead, onBlock(ID_physical_block, 24), {ID_phys_ident_number_DIAGNOSTIC}},
    // The same 16 bytes as read_phys_software_rev: six character codes and the rest as text.
    {ID_read_phys_software_rev_numeric, kRead, onBlock(ID_physical_block, 8), {
        ID_phys_software_rev_000, ID_phys_software_rev_001, ID_phys_software_rev_002, ID_phys_software_rev_003,
        ID_phys_software_rev_004, ID_phys_software_rev_005, ID_phys_software_rev_rest}},
    // The block header, 20 bytes in field order.
    {ID_read_phys_blk, kRead, onBlock(ID_physical_block, 0), {
        ID_phys_blk_reserve, ID_phys_blk_object, ID_phys_blk_parent_class, ID_phys_blk_class, ID_phys_blk_dd_reference,
        ID_phys_blk_dd_rev, ID_phys_blk_profile, ID_phys_blk_profile_rev, ID_phys_blk_execution_time,
        ID_phys_blk_num_parameters, ID_phys_blk_index_view_1, ID_phys_blk_num_view_lists}},
    {ID_read_phys_st_rev, kRead, onBlock(ID_physical_block, 1), {ID_phys_st_rev}},
    {ID_read_phys_tag_desc, kRead, onBlock(ID_physical_block, 2), {ID_phys_tag_desc}},
    {ID_write_phys_tag_desc, kWrite, onBlock(ID_physical_block, 2), {ID_phys_tag_desc}},
    {ID_read_phys_strategy, kRead, onBlock(ID_physical_block, 3), {ID_phys_strategy}},
    {ID_write_phys_strategy, kWrite, onBlock(ID_physical_block, 3), {ID_phys_strategy}},
    {ID_read_phys_alert_key, kRead, onBlock(ID_physical_block, 4), {ID_phys_alert_key}},
    {ID_write_phys_alert_key, kWrite, onBlock(ID_physical_block, 4), {ID_phys_alert_key}},
    {ID_read_phys_target_mode, kRead, onBlock(ID_physical_block, 5), {ID_phys_target_mode}},
    {ID_write_phys_target_mode, kWrite, onBlock(ID_physical_block, 5), {ID_phys_target_mode}},
    // The mode record: actual, permitted and normal mode (the target mode has index 5).
    {ID_read_phys_mode, kRead, onBlock(ID_physical_block, 6), {
        ID_phys_actual_mode, ID_phys_permitted_mode, ID_phys_normal_mode}},
    // The alarm summary: current, unacknowledged, unreported and disabled alarms.
    {ID_read_phys_alarm, kRead, onBlock(ID_physical_block, 7), {
        ID_phys_current_state_alarm_sum, ID_phys_unacknowledged_state_alarm_sum, ID_phys_unreported_state_alarm_sum,
        ID_phys_disabled_state_alarm_sum}},
    {ID_read_phys_software_rev, kRead, onBlock(ID_physical_block, 8), {ID_phys_software_rev}},
    {ID_read_phys_hardware_rev, kRead, onBlock(ID_physical_block, 9), {ID_phys_hardware_rev}},
    {ID_read_phys_device_man_id, kRead, onBlock(ID_physical_block, 10), {ID_phys_device_man_id}},
    {ID_read_phys_device_id, kRead, onBlock(ID_physical_block, 11), {ID_phys_device_id}},
    {ID_read_phys_device_ser_num, kRead, onBlock(ID_physical_block, 12), {ID_phys_device_ser_num}},
    {ID_read_phys_diagnosis, kRead, onBlock(ID_physical_block, 13), {ID_phys_diagnosis}},
    {ID_read_phys_diagnosis_extension, kRead, onBlock(ID_physical_block, 14), {ID_phys_diagnosis_extension}},
    {ID_read_phys_diagnosis_mask, kRead, onBlock(ID_physical_block, 15), {ID_phys_diagnosis_mask}},
    {ID_read_phys_diagnosis_extension_mask, kRead, onBlock(ID_physical_block, 16), {ID_phys_diagnosis_extension_mask}},
    {ID_read_phys_device_certification, kRead, onBlock(ID_physical_block, 17), {ID_phys_device_certification}},
    {ID_read_phys_write_locking, kRead, onBlock(ID_physical_block, 18), {ID_phys_write_locking}},
    {ID_write_phys_write_locking, kWrite, onBlock(ID_physical_block, 18), {ID_phys_write_locking}},
    {ID_read_phys_factory_reset, kRead, onBlock(ID_physical_block, 19), {ID_phys_factory_reset}},
    {ID_write_phys_factory_reset, kWrite, onBlock(ID_physical_block, 19), {ID_phys_factory_reset}},
    {ID_read_phys_descriptor, kRead, onBlock(ID_physical_block, 20), {ID_phys_descriptor}},
    {ID_write_phys_descriptor, kWrite, onBlock(ID_physical_block, 20), {ID_phys_descriptor}},
    {ID_read_phys_message, kRead, onBlock(ID_physical_block, 21), {ID_phys_message}},
    {ID_write_phys_message, kWrite, onBlock(ID_physical_block, 21), {ID_phys_message}},
    {ID_read_phys_install_date, kRead, onBlock(ID_physical_block, 22), {ID_phys_install_date}},
    {ID_write_phys_install_date, kWrite, onBlock(ID_physical_block, 22), {ID_phys_install_date}},
    {ID_read_phys_ident_number, kRead, onBlock(ID_physical_block, 24), {ID_phys_ident_number}},
    {ID_write_phys_ident_number, kWrite, onBlock(ID_physical_block, 24), {ID_phys_ident_number}},
    {ID_read_phys_hw_write_protection, kRead, onBlock(ID_physical_block, 25), {ID_phys_hw_write_protection}},

    // The local display's line settings, one read and one write per setting.
    {ID_read_phys_hmi_mult_assign_line, kRead, onBlock(ID_physical_block, 99), {ID_phys_hmi_mult_assign_line}},
    {ID_write_phys_hmi_mult_assign_line, kWrite, onBlock(ID_physical_block, 99), {ID_phys_hmi_mult_assign_line}},
    {ID_read_phys_hmi_mult_100pc_value, kRead, onBlock(ID_physical_block, 100), {ID_phys_hmi_mult_100pc_value}},
    {ID_write_phys_hmi_mult_100pc_value, kWrite, onBlock(ID_physical_block, 100), {ID_phys_hmi_mult_100pc_value}},
    {ID_read_phys_hmi_mult_format, kRead, onBlock(ID_physical_block, 101), {ID_phys_hmi_mult_format}},
    {ID_write_phys_hmi_mult_format, kWrite, onBlock(ID_physical_block, 101), {ID_phys_hmi_mult_format}},
    {ID_read_phys_hmi_assign_line_add, kRead, onBlock(ID_physical_block, 102), {ID_phys_hmi_assign_line_add}},
    {ID_write_phys_hmi_assign_line_add, kWrite, onBlock(ID_physical_block, 102), {ID_phys_hmi_assign_line_add}},
    {ID_read_phys_hmi_100pc_value_add, kRead, onBlock(ID_physical_block, 103), {ID_phys_hmi_100pc_value_add}},
    {ID_write_phys_hmi_100pc_value_add, kWrite, onBlock(ID_physical_block, 103), {ID_phys_hmi_100pc_value_add}},
    {ID_read_phys_hmi_format_add, kRead, onBlock(ID_physical_block, 104), {ID_phys_hmi_format_add}},
    {ID_write_phys_hmi_format_add, kWrite, onBlock(ID_physical_block, 104), {ID_phys_hmi_format_add}},
    {ID_read_phys_hmi_display_mode_add, kRead, onBlock(ID_physical_block, 105), {ID_phys_hmi_display_mode_add}},
    {ID_write_phys_hmi_display_mode_add, kWrite, onBlock(ID_physical_block, 105), {ID_phys_hmi_display_mode_add}},
    {ID_read_phys_hmi_mult_assign_line_add, kRead, onBlock(ID_physical_block, 106), {ID_phys_hmi_mult_assign_line_add}},
    {ID_write_phys_hmi_mult_assign_line_add, kWrite, onBlock(ID_physical_block, 106), {
        ID_phys_hmi_mult_assign_line_add}},
    {ID_read_phys_hmi_mult_100pc_value_add, kRead, onBlock(ID_physical_block, 107), {ID_phys_hmi_mult_100pc_value_add}},
    {ID_write_phys_hmi_mult_100pc_value_add, kWrite, onBlock(ID_physical_block, 107), {
        ID_phys_hmi_mult_100pc_value_add}},
    {ID_read_phys_hmi_mult_format_add, kRead, onBlock(ID_physical_block, 108), {ID_phys_hmi_mult_format_add}},
    {ID_write_phys_hmi_mult_format_add, kWrite, onBlock(ID_physical_block, 108), {ID_phys_hmi_mult_format_add}},
    {ID_read_phys_hmi_mult_display_mode_add, kRead, onBlock(ID_physical_block, 109), {
        ID_phys_hmi_mult_display_mode_add}},
    {ID_write_phys_hmi_mult_display_mode_add, kWrite, onBlock(ID_physical_block, 109), {
        ID_phys_hmi_mult_display_mode_add}},
    {ID_read_phys_hmi_assign_line_info, kRead, onBlock(ID_physical_block, 110), {ID_phys_hmi_assign_line_info}},
    {ID_write_phys_hmi_assign_line_info, kWrite, onBlock(ID_physical_block, 110), {ID_phys_hmi_assign_line_info}},
    {ID_read_phys_hmi_100pc_value_info, kRead, onBlock(ID_physical_block, 111), {ID_phys_hmi_100pc_value_info}},
    {ID_write_phys_hmi_100pc_value_info, kWrite, onBlock(ID_physical_block, 111), {ID_phys_hmi_100pc_value_info}},
    {ID_read_phys_hmi_format_info, kRead, onBlock(ID_physical_block, 112), {ID_phys_hmi_format_info}},
    {ID_write_phys_hmi_format_info, kWrite, onBlock(ID_physical_block, 112), {ID_phys_hmi_format_info}},
    {ID_read_phys_hmi_display_mode_info, kRead, onBlock(ID_physical_block, 113), {ID_phys_hmi_display_mode_info}},
    {ID_write_phys_hmi_display_mode_info, kWrite, onBlock(ID_physical_block, 113), {ID_phys_hmi_display_mode_info}},
    {ID_read_phys_hmi_mult_assign_line_info, kRead, onBlock(ID_physical_block, 114), {
        ID_phys_hmi_mult_assign_line_info}},
    {ID_write_phys_hmi_mult_assign_line_info, kWrite, onBlock(ID_physical_block, 114), {
        ID_phys_hmi_mult_assign_line_info}},
    {ID_read_phys_hmi_mult_100pc_value_info, kRead, onBlock(ID_physical_block, 115), {
        ID_phys_hmi_mult_100pc_value_info}},
    {ID_write_phys_hmi_mult_100pc_value_info, kWrite, onBlock(ID_physical_block, 115), {
        ID_phys_hmi_mult_100pc_value_info}},
    {ID_read_phys_hmi_mult_format_info, kRead, onBlock(ID_physical_block, 116), {ID_phys_hmi_mult_format_info}},
    {ID_write_phys_hmi_mult_format_info, kWrite, onBlock(ID_physical_block, 116), {ID_phys_hmi_mult_format_info}},
    {ID_read_phys_hmi_mult_display_mode_info, kRead, onBlock(ID_physical_block, 117), {
        ID_phys_hmi_mult_display_mode_info}},
    {ID_write_phys_hmi_mult_display_mode_info, kWrite, onBlock(ID_physical_block, 117), {
        ID_phys_hmi_mult_display_mode_info}},
    // The calculated-main-value selection comes after all line settings.
    {ID_read_phys_hmi_xline_calc_m_val, kRead, onBlock(ID_physical_block, 118), {ID_phys_hmi_xline_calc_m_val}},
    {ID_write_phys_hmi_xline_calc_m_val, kWrite, onBlock(ID_physical_block, 118), {ID_phys_hmi_xline_calc_m_val}},
};

}  // namespace

// Passes the whole table to registerRows. registerPhysicalBlockFunctions calls this after it has
// added every attribute callback, so commands are registered last.
void registerPhysicalBlockCommands(CFunctionTables& tables) { registerRows(tables, kCommands); }
