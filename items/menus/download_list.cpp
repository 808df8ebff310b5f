// The download list: what the host writes to the device in one pass. The
// host finds it as standard menu 1 under the name upload_variables; name and
// label are crossed on purpose (this menu carries the Download label and the
// write actions, its counterpart download_variables the Upload label and the
// read actions), and hosts rely on that pairing, so keep it.
//
// The output-unit items of analog-input blocks 2 to 8 are written only while
// the software revision is not 20001; blocks 3 to 8 and the totalizers 12 and
// 13 only while an ident number other than the profile's is in use. Every
// test asks the host for its value anew where it stands.
#include "catalogue/ItemIds.h"
#include "items/common/Structures.h"
#include "items/menus/Functions.h"

namespace {

// Used only by attr_upload_variables below. It follows the same |xx| tagging of languages as the
// other menu labels.
constexpr const char* kDownloadLabel =
    "&Download Menu  |de|&Downloadmenü  |fr|Menu &Download  |it|Menu Scar&ica  |es|&Menú Descargar";

}  // namespace

// Builds the whole write list anew on each call. Every value test below reads the host's current
// value at that point in the list, so the list always matches the device state at the moment of
// the request.
CDDObject* attr_upload_variables(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CMenuAttributes m(calc, context, object);
    // Access and label are set first. The write actions are then attached before any item is
    // added.
    m.access(DD_ACCESS_0).label(kDownloadLabel);
    // Two pre-write actions are given, in this order: the lock method first, then the
    // WriteToDevice pre-write method. The post-write list below holds only the matching lock
    // method.
    m.actions(MenuAction::PreWrite, {ID_meth_pre_write_lock, ID_method_WriteToDevice_PRE_WRITE});
    m.actions(MenuAction::PostWrite, {ID_meth_post_write_lock});
    // Items are added in listing order. Each conditional group below is placed between the fixed
    // groups around it, so the test decides only whether its items appear at that spot, never
    // where.
    m.items();
    // Transducer blocks, physical block and local display.
    m.items({ID_phys_ident_number_LOCAL, ID_trans1_volume_flow_units, ID_trans1_nominal_size_units,
             ID_trans1_sound_velocity_units, ID_trans1_low_flow_cutoff, ID_trans1_flow_direction,
             ID_trans1_measurement_mode, ID_trans1_temp_units, ID_trans1_viscosity_units,
             ID_trans1_low_flow_cutoff_assign, ID_trans1_low_flow_cutoff_off_value});
    // Only channel 1's pressure-shock item is tested against measid; channel 2's items in the next
    // call stand whatever measid is. With measid 32 this item sits between
    // trans1_low_flow_cutoff_off_value and trans1_system_flow_damping; otherwise damping follows
    // directly.
    if (m.value(ID_phys_measid) == 32) {
        m.item(ID_trans1_pressure_shock_surpres);
    }
    m.items({ID_trans1_system_flow_damping, ID_trans2_low_flow_cutoff, ID_trans2_flow_direction,
             ID_trans2_measurement_mode, ID_trans2_low_flow_cutoff_assign, ID_trans2_low_flow_cutoff_off_value,
             ID_trans2_pressure_shock_surpres, ID_trans2_system_flow_damping, ID_phys_tag_desc, ID_phys_descriptor,
             ID_phys_message, ID_phys_install_date, ID_phys_hmi_language, ID_phys_hmi_damping, ID_phys_hmi_lcd_contrast,
             ID_phys_hmi_assign_line_1, ID_phys_hmi_100pc_value, ID_phys_hmi_format, ID_phys_hmi_mult_assign_line,
             ID_phys_hmi_mult_100pc_value, ID_phys_hmi_mult_format, ID_phys_hmi_assign_line_add,
             ID_phys_hmi_100pc_value_add, ID_phys_hmi_format_add, ID_phys_hmi_display_mode_add,
             ID_phys_hmi_mult_assign_line_add, ID_phys_hmi_mult_100pc_value_add, ID_phys_hmi_mult_format_add,
             ID_phys_hmi_mult_display_mode_add, ID_phys_hmi_assign_line_info, ID_phys_hmi_100pc_value_info,
             ID_phys_hmi_format_info, ID_phys_hmi_display_mode_info, ID_phys_hmi_mult_assign_line_info,
             ID_phys_hmi_mult_100pc_value_info, ID_phys_hmi_mult_format_info, ID_phys_hmi_mult_display_mode_info,
             ID_phys_hmi_xline_calc_m_val, ID_phys_hmi_lcd_backlight});
    // Analog-input block 1.
    m.items({ID_func1_AI_channel, ID_func1_AI_pv_upper_range_value, ID_func1_AI_pv_lower_range_value,
             ID_func1_AI_out_unit, ID_func1_AI_out_unit_text, ID_func1_AI_out_upper_range_value,
             ID_func1_AI_out_lower_range_value, ID_func1_AI_out_decimal_point, ID_func1_AI_pv_ftime,
             ID_func1_AI_alarm_hys, ID_func1_AI_hi_lim, ID_func1_AI_lo_lim, ID_func1_AI_hi_hi_lim,
             ID_func1_AI_lo_lo_lim, ID_func1_AI_FSafeType, ID_func1_AI_FSafeValue, ID_func1_AI_batch_unit,
             ID_func1_AI_batch_id, ID_func1_AI_batch_operation, ID_func1_AI_batch_phase});
    // Analog-input block 2.
    m.items({ID_func2_AI_channel, ID_func2_AI_pv_upper_range_value, ID_func2_AI_pv_lower_range_value});
    // Block 1 writes its five output-unit items without a test; from block 2 on, each block
    // repeats this test on its own. With software revision 20001, block 2 writes 15 items instead
    // of 20: channel, both PV range values and the twelve from pv_ftime on.
    if (m.value(ID_phys_software_rev_integer) != 20001) {
        m.items({ID_func2_AI_out_unit, ID_func2_AI_out_unit_text, ID_func2_AI_out_upper_range_value,
                 ID_func2_AI_out_lower_range_value, ID_func2_AI_out_decimal_point});
    }
    m.items({ID_func2_AI_pv_ftime, ID_func2_AI_alarm_hys, ID_func2_AI_hi_lim, ID_func2_AI_lo_lim, ID_func2_AI_hi_hi_lim,
             ID_func2_AI_lo_lo_lim, ID_func2_AI_FSafeType, ID_func2_AI_FSafeValue, ID_func2_AI_batch_id,
             ID_func2_AI_batch_operation, ID_func2_AI_batch_phase, ID_func2_AI_batch_unit});
    // Analog-input blocks 3 to 8.
    if (m.value(ID_phys_ident_number) != 0) {
        // This call, like each of the next calls up to block 8, ends with the next block's channel
        // and two PV range items. Removing or moving a block therefore means splitting these
        // lists, or the following block loses its first three items.
        m.items({ID_func3_AI_channel, ID_func3_AI_pv_upper_range_value, ID_func3_AI_pv_lower_range_value});
        // Example: with ident number 1 and software revision 20001, blocks 3 to 8 each drop five
        // items, so 30 items fewer than with any other revision. With ident number 0, none of
        // blocks 3 to 8 is written, whatever the revision.
        if (m.value(ID_phys_software_rev_integer) != 20001) {
            m.items({ID_func3_AI_out_unit, ID_func3_AI_out_unit_text, ID_func3_AI_out_upper_range_value,
                     ID_func3_AI_out_lower_range_value, ID_func3_AI_out_decimal_point});
        }
        m.items({ID_func3_AI_pv_ftime, ID_func3_AI_alarm_hys, ID_func3_AI_hi_lim, ID_func3_AI_lo_lim,
                 ID_func3_AI_hi_hi_lim, ID_func3_AI_lo_lo_lim, ID_func3_AI_FSafeType, ID_func3_AI_FSafeValue,
                 ID_func3_AI_batch_id, ID_func3_AI_batch_operation, ID_func3_AI_batch_phase, ID_func3_AI_batch_unit,
                 ID_func4_AI_channel, ID_func4_AI_pv_upper_range_value, ID_func4_AI_pv_lower_range_value});
        if (m.value(ID_phys_software_rev_integer) != 20001) {
            m.items({ID_func4_AI_out_unit, ID_func4_AI_out_unit_text, ID_func4_AI_out_upper_range_value,
                     ID_func4_AI_out_lower_range_value, ID_func4_AI_out_decimal_point});
        }
        m.items({ID_func4_AI_pv_ftime, ID_func4_AI_alarm_hys, ID_func4_AI_hi_lim, ID_func4_AI_lo_lim,
                 ID_func4_AI_hi_hi_lim, ID_func4_AI_lo_lo_lim, ID_func4_AI_FSafeType, ID_func4_AI_FSafeValue,
                 ID_func4_AI_batch_id, ID_func4_AI_batch_operation, ID_func4_AI_batch_phase, ID_func4_AI_batch_unit,
                 ID_func5_AI_channel, ID_func5_AI_pv_upper_range_value, ID_func5_AI_pv_lower_range_value});
        if (m.value(ID_phys_software_rev_integer) != 20001) {
            m.items({ID_func5_AI_out_unit, ID_func5_AI_out_unit_text, ID_func5_AI_out_upper_range_value,
                     ID_func5_AI_out_lower_range_value, ID_func5_AI_out_decimal_point});
        }
        m.items({ID_func5_AI_pv_ftime, ID_func5_AI_alarm_hys, ID_func5_AI_hi_lim, ID_func5_AI_lo_lim,
                 ID_func5_AI_hi_hi_lim, ID_func5_AI_lo_lo_lim, ID_func5_AI_FSafeType, ID_func5_AI_FSafeValue,
                 ID_func5_AI_batch_id, ID_func5_AI_batch_operation, ID_func5_AI_batch_phase, ID_func5_AI_batch_unit,
                 ID_func6_AI_channel, ID_func6_AI_pv_upper_range_value, ID_func6_AI_pv_lower_range_value});
        if (m.value(ID_phys_software_rev_integer) != 20001) {
            m.items({ID_func6_AI_out_unit, ID_func6_AI_out_unit_text, ID_func6_AI_out_upper_range_value,
                     ID_func6_AI_out_lower_range_value, ID_func6_AI_out_decimal_point});
        }
        m.items({ID_func6_AI_pv_ftime, ID_func6_AI_alarm_hys, ID_func6_AI_hi_lim, ID_func6_AI_lo_lim,
                 ID_func6_AI_hi_hi_lim, ID_func6_AI_lo_lo_lim, ID_func6_AI_FSafeType, ID_func6_AI_FSafeValue,
                 ID_func6_AI_batch_id, ID_func6_AI_batch_unit, ID_func6_AI_batch_operation, ID_func6_AI_batch_phase,
                 ID_func7_AI_channel, ID_func7_AI_pv_upper_range_value, ID_func7_AI_pv_lower_range_value});
        if (m.value(ID_phys_software_rev_integer) != 20001) {
            m.items({ID_func7_AI_out_unit, ID_func7_AI_out_unit_text, ID_func7_AI_out_upper_range_value,
                     ID_func7_AI_out_lower_range_value, ID_func7_AI_out_decimal_point});
        }
        m.items({ID_func7_AI_pv_ftime, ID_func7_AI_alarm_hys, ID_func7_AI_hi_lim, ID_func7_AI_lo_lim,
                 ID_func7_AI_hi_hi_lim, ID_func7_AI_lo_lo_lim, ID_func7_AI_FSafeType, ID_func7_AI_FSafeValue,
                 ID_func7_AI_batch_id, ID_func7_AI_batch_operation, ID_func7_AI_batch_phase, ID_func7_AI_batch_unit,
                 ID_func8_AI_channel, ID_func8_AI_pv_upper_range_value, ID_func8_AI_pv_lower_range_value});
        if (m.value(ID_phys_software_rev_integer) != 20001) {
            m.items({ID_func8_AI_out_unit, ID_func8_AI_out_unit_text, ID_func8_AI_out_upper_range_value,
                     ID_func8_AI_out_lower_range_value, ID_func8_AI_out_decimal_point});
        }
        // This is the last call inside the ident-number test. It closes block 8 and carries no
        // following block's items.
        m.items({ID_func8_AI_pv_ftime, ID_func8_AI_alarm_hys, ID_func8_AI_hi_lim, ID_func8_AI_lo_lim,
                 ID_func8_AI_hi_hi_lim, ID_func8_AI_lo_lo_lim, ID_func8_AI_FSafeType, ID_func8_AI_FSafeValue,
                 ID_func8_AI_batch_id, ID_func8_AI_batch_operation, ID_func8_AI_batch_phase, ID_func8_AI_batch_unit});
    }
    // Totalizer 11.
    m.items({ID_func11_TOT_batch_unit, ID_func11_TOT_batch_id, ID_func11_TOT_batch_operation, ID_func11_TOT_batch_phase,
             ID_func11_TOT_channel, ID_func11_TOT_unit_tot, ID_func11_TOT_preset_tot, ID_func11_TOT_mode_tot,
             ID_func11_TOT_fail_tot, ID_func11_TOT_alarm_hys, ID_func11_TOT_hi_hi_lim, ID_func11_TOT_hi_lim,
             ID_func11_TOT_lo_lo_lim, ID_func11_TOT_lo_lim});
    // Totalizers 12 and 13.
    if (m.value(ID_phys_ident_number) != 0) {
        // Both totalizers go in one call, fourteen items each, so 28 items in all. Unlike the
        // analog-input blocks, no totalizer item depends on the software revision.
        m.items({ID_func12_TOT_batch_id, ID_func12_TOT_batch_unit, ID_func12_TOT_batch_operation,
                 ID_func12_TOT_batch_phase, ID_func12_TOT_channel, ID_func12_TOT_unit_tot, ID_func12_TOT_preset_tot,
                 ID_func12_TOT_mode_tot, ID_func12_TOT_fail_tot, ID_func12_TOT_alarm_hys, ID_func12_TOT_hi_hi_lim,
                 ID_func12_TOT_hi_lim, ID_func12_TOT_lo_lo_lim, ID_func12_TOT_lo_lim, ID_func13_TOT_batch_id,
                 ID_func13_TOT_batch_unit, ID_func13_TOT_batch_operation, ID_func13_TOT_batch_phase,
                 ID_func13_TOT_channel, ID_func13_TOT_unit_tot, ID_func13_TOT_preset_tot, ID_func13_TOT_mode_tot,
                 ID_func13_TOT_fail_tot, ID_func13_TOT_alarm_hys, ID_func13_TOT_hi_hi_lim, ID_func13_TOT_hi_lim,
                 ID_func13_TOT_lo_lo_lim, ID_func13_TOT_lo_lim});
    }
    // With ident number 0 and any revision other than 20001, the list holds the transducer,
    // physical-block and display items, 20 items each for blocks 1 and 2, and 14 for totalizer 11.
    return m.done();
}
