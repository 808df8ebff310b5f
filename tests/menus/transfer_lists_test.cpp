// The two transfer lists: the upload list (standard menu 0, named
// download_variables, read actions) and the download list (standard menu 1,
// named upload_variables, write actions). Each list is checked against its
// full item list with the runs whose tests fail taken out, and against the
// values the host was asked for, in order: every test asks anew.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/ItemIds.h"
#include "dtm/DeviceInformation.h"
#include "dtm/Exports.h"
#include "support/Expectations.h"

namespace transfer_lists_test {
namespace {

// Expected label of the menu whose id is download_variables, compared verbatim with
// getLabel().str(), so the language-tagged parts after each |xx| marker must match exactly as
// written.
constexpr const char* kUploadLabel =
    "&Upload Menu  |de|&Uploadmenü  |fr|Menu &Upload  |it|Menu Cari&ca  |es|&Menú Cargar";
// Expected label of the menu whose id is upload_variables; it pairs with the write actions, so the
// label and the id name run crosswise.
constexpr const char* kDownloadLabel =
    "&Download Menu  |de|&Downloadmenü  |fr|Menu &Download  |it|Menu Scar&ica  |es|&Menú Descargar";

// Every item each list can hold, in list order, as if every test held.
const char* const kUploadList[] = {
    // Physical block, no condition
    R"(
        phys_tag_desc phys_device_id phys_descriptor phys_message phys_device_man_id phys_device_ser_num
        phys_software_rev phys_hardware_rev phys_blk_profile_rev phys_st_rev phys_ident_number phys_install_date
        phys_device_certification phys_hw_write_protection phys_actual_error_code phys_dev_bus_addr phys_measid
        phys_hw_rev_amp phys_hw_ident_amp phys_sw_rev_amp phys_sw_ident_amp phys_prod_num_amp phys_io_type
        phys_hw_rev_io phys_hw_ident_io phys_sw_rev_io phys_sw_ident_io phys_prod_num_io phys_sw_rev_varmem
        phys_hmi_language phys_hmi_damping phys_hmi_lcd_contrast phys_prev_sys_cond phys_operation_hours
        phys_hmi_assign_line_1 phys_hmi_100pc_value phys_hmi_format phys_hmi_mult_assign_line
        phys_hmi_mult_100pc_value phys_hmi_mult_format phys_hmi_assign_line_add phys_hmi_100pc_value_add
        phys_hmi_format_add phys_hmi_display_mode_add phys_hmi_mult_assign_line_add
        phys_hmi_mult_100pc_value_add phys_hmi_mult_format_add phys_hmi_mult_display_mode_add
        phys_hmi_assign_line_info phys_hmi_100pc_value_info phys_hmi_format_info phys_hmi_display_mode_info
        phys_hmi_mult_assign_line_info phys_hmi_mult_100pc_value_info phys_hmi_mult_format_info
        phys_hmi_mult_display_mode_info phys_hmi_xline_calc_m_val phys_access_code_counter phys_cycle_calc_tot
        phys_hmi_lcd_backlight phys_hmi_language_group phys_operation_hours_s_r)",
    // Transducer block 1, channel 1
    R"(
        trans1_sound_velocity_units trans1_nominal_size_units trans1_nominal_size trans1_volume_flow_units
        trans1_volume_flow_lower_limit trans1_volume_flow_upper_limit trans1_flow_direction
        trans1_measurement_mode trans1_low_flow_cutoff trans1_volume_flow_value trans1_sound_velocity_value
        trans1_temp_units trans1_viscosity_units trans1_flow_velocity_value trans1_profibus_actual_baudrate
        trans1_profibus_device_id trans1_profibus_check_config trans1_low_flow_cutoff_assign
        trans1_low_flow_cutoff_off_value trans1_pipe_standard trans1_nominal_diameter trans1_pipe_material
        trans1_reference_value trans1_sound_velocity_pipe trans1_sound_velocity_pipe_long trans1_circumference
        trans1_pipe_diameter trans1_wall_thickness trans1_liner_material trans1_sound_velocity_liner
        trans1_liner_thickness trans1_liquid trans1_liquid_temperature trans1_liquid_sound_velocity
        trans1_liquid_viscosity trans1_min_sound_velocity_liquid trans1_max_sound_velocity_liquid
        trans1_system_flow_damping trans1_system_positive_zero_return trans1_sensor_measurement
        TB1_INLINE_STANDARD_PIPE TB1_INLINE_NOMINAL_DIAMETER TB1_INLINE_CALF_FACTOR TB1_INLINE_ZERO_POINT
        TB1_INLINE_C0 TB1_TB_INLINE_DIAMETER TB1_TB_INLINE_WALLTHICKNESS trans1_sensor_type
        trans1_sensor_cable_length trans1_sensor_position trans1_sensor_wire_length trans1_sensor_distance
        trans1_sensor_config trans1_sensor_path_length trans1_sensor_calibration_factor trans1_sensor_zero_point
        trans1_sensor_correction_factor trans1_sensor_dev_sensor trans1_sensor_dev_path_length
        trans1_sensor_reynolds_number trans1_srv_delta_t trans1_srv_act_transit_time trans1_srv_nom_transit_time
        trans1_srv_time_flight_min trans1_srv_time_flight_max trans1_srv_burst_frequency
        trans1_srv_rcv_frequency trans1_srv_reson_frequency trans1_srv_burst_voltage trans1_srv_gain_amp
        trans1_srv_status_amp trans1_diag_alarm_delay trans1_sim_fsafe_mode trans1_sim_measurand)",
    // Transducer block 2, channel 2
    R"(
        trans2_low_flow_cutoff trans2_nominal_size trans2_volume_flow_lower_limit trans2_volume_flow_upper_limit
        trans2_flow_direction trans2_measurement_mode trans2_zero_point_adjust trans2_volume_flow_value
        trans2_sound_velocity_value trans2_flow_velocity_value trans2_signalstrength trans2_volume_flow_avg
        trans2_volume_flow_sum trans2_volume_flow_diff trans2_sound_velocity_avg trans2_flow_velocity_avg
        trans2_low_flow_cutoff_assign trans2_low_flow_cutoff_off_value trans2_pipe_standard
        trans2_nominal_diameter trans2_pipe_material trans2_reference_value trans2_sound_velocity_pipe
        trans2_disp_sound_velo_pipe trans2_store_sound_velo_pipe trans2_sound_velocity_pipe_long
        trans2_circumference trans2_pipe_diameter trans2_disp_wall_thickness trans2_store_wall_thickness
        trans2_wall_thickness trans2_liner_material trans2_sound_velocity_liner trans2_liner_thickness
        trans2_liquid trans2_liquid_temperature trans2_liquid_sound_velocity trans2_liquid_viscosity
        trans2_min_sound_velocity_liquid trans2_max_sound_velocity_liquid trans2_system_flow_damping
        trans2_system_positive_zero_return trans2_sensor_measurement trans2_sim_fsafe_mode
        TB2_INLINE_STANDARD_PIPE TB2_INLINE_NOMINAL_DIAMETER TB2_INLINE_CALF_FACTOR TB2_INLINE_ZERO_POINT
        TB2_INLINE_C0 TB2_TB_INLINE_DIAMETER TB2_TB_INLINE_WALLTHICKNESS trans2_sensor_type trans2_sensor_config
        trans2_sensor_cable_length trans2_sensor_position trans2_sensor_wire_length trans2_sensor_distance
        trans2_sensor_path_length trans2_sensor_calibration_factor trans2_sensor_zero_point
        trans2_sensor_correction_factor trans2_sensor_dev_sensor trans2_sensor_dev_path_length
        trans2_sensor_reynolds_number trans2_srv_delta_t trans2_srv_act_transit_time trans2_srv_nom_transit_time
        trans2_srv_time_flight_min trans2_srv_time_flight_max trans2_srv_burst_frequency
        trans2_srv_rcv_frequency trans2_srv_reson_frequency trans2_srv_burst_voltage trans2_srv_gain_amp
        trans2_srv_status_amp trans2_sim_measurand)",
    // Analog-input blocks 1 to 8
    R"(
        func1_AI_st_rev func1_AI_channel func1_AI_pv_lower_range_value func1_AI_pv_upper_range_value
        func1_AI_out_unit func1_AI_out_unit_text func1_AI_out_decimal_point func1_AI_out_lower_range_value
        func1_AI_out_upper_range_value func1_AI_pv_ftime func1_AI_alarm_hys func1_AI_hi_lim func1_AI_lo_lim
        func1_AI_hi_hi_lim func1_AI_lo_lo_lim func1_AI_FSafeType func1_AI_FSafeValue func1_AI_batch_id
        func1_AI_batch_unit func1_AI_batch_operation func1_AI_batch_phase func1_AI_out_value func2_AI_batch_unit
        func2_AI_out_unit func2_AI_st_rev func2_AI_channel func2_AI_pv_lower_range_value
        func2_AI_pv_upper_range_value func2_AI_out_unit_text func2_AI_out_decimal_point
        func2_AI_out_lower_range_value func2_AI_out_upper_range_value func2_AI_pv_ftime func2_AI_alarm_hys
        func2_AI_hi_lim func2_AI_lo_lim func2_AI_hi_hi_lim func2_AI_lo_lo_lim func2_AI_FSafeType
        func2_AI_FSafeValue func2_AI_batch_id func2_AI_batch_operation func2_AI_batch_phase func3_AI_out_unit
        func3_AI_out_unit_text func3_AI_batch_unit func3_AI_st_rev func3_AI_channel
        func3_AI_pv_lower_range_value func3_AI_pv_upper_range_value func3_AI_out_decimal_point
        func3_AI_out_lower_range_value func3_AI_out_upper_range_value func3_AI_pv_ftime func3_AI_alarm_hys
        func3_AI_hi_lim func3_AI_lo_lim func3_AI_hi_hi_lim func3_AI_lo_lo_lim func3_AI_FSafeType
        func3_AI_FSafeValue func3_AI_batch_id func3_AI_batch_operation func3_AI_batch_phase func4_AI_st_rev
        func4_AI_channel func4_AI_pv_lower_range_value func4_AI_pv_upper_range_value func4_AI_out_unit
        func4_AI_out_unit_text func4_AI_out_decimal_point func4_AI_out_lower_range_value
        func4_AI_out_upper_range_value func4_AI_pv_ftime func4_AI_alarm_hys func4_AI_hi_lim func4_AI_lo_lim
        func4_AI_hi_hi_lim func4_AI_lo_lo_lim func4_AI_FSafeType func4_AI_FSafeValue func4_AI_batch_id
        func4_AI_batch_unit func4_AI_batch_operation func4_AI_batch_phase func4_AI_out_value func5_AI_st_rev
        func5_AI_channel func5_AI_pv_lower_range_value func5_AI_pv_upper_range_value func5_AI_out_unit
        func5_AI_out_unit_text func5_AI_out_decimal_point func5_AI_out_lower_range_value
        func5_AI_out_upper_range_value func5_AI_pv_ftime func5_AI_alarm_hys func5_AI_hi_lim func5_AI_lo_lim
        func5_AI_hi_hi_lim func5_AI_lo_lo_lim func5_AI_FSafeType func5_AI_FSafeValue func5_AI_batch_id
        func5_AI_batch_unit func5_AI_batch_operation func5_AI_batch_phase func5_AI_out_value func6_AI_st_rev
        func6_AI_channel func6_AI_pv_lower_range_value func6_AI_pv_upper_range_value func6_AI_out_unit
        func6_AI_out_unit_text func6_AI_out_decimal_point func6_AI_out_lower_range_value
        func6_AI_out_upper_range_value func6_AI_pv_ftime func6_AI_alarm_hys func6_AI_hi_lim func6_AI_lo_lim
        func6_AI_hi_hi_lim func6_AI_lo_lo_lim func6_AI_FSafeType func6_AI_FSafeValue func6_AI_batch_id
        func6_AI_batch_unit func6_AI_batch_operation func6_AI_batch_phase func6_AI_out_value func7_AI_st_rev
        func7_AI_channel func7_AI_pv_lower_range_value func7_AI_pv_upper_range_value func7_AI_out_unit
        func7_AI_out_unit_text func7_AI_out_decimal_point func7_AI_out_lower_range_value
        func7_AI_out_upper_range_value func7_AI_pv_ftime func7_AI_alarm_hys func7_AI_hi_lim func7_AI_lo_lim
        func7_AI_hi_hi_lim func7_AI_lo_lo_lim func7_AI_FSafeType func7_AI_FSafeValue func7_AI_batch_id
        func7_AI_batch_unit func7_AI_batch_operation func7_AI_batch_phase func7_AI_out_value func8_AI_st_rev
        func8_AI_channel func8_AI_pv_lower_range_value func8_AI_pv_upper_range_value func8_AI_out_unit
        func8_AI_out_unit_text func8_AI_out_decimal_point func8_AI_out_lower_range_value
        func8_AI_out_upper_range_value func8_AI_pv_ftime func8_AI_alarm_hys func8_AI_hi_lim func8_AI_lo_lim
        func8_AI_hi_hi_lim func8_AI_lo_lo_lim func8_AI_FSafeType func8_AI_FSafeValue func8_AI_batch_id
        func8_AI_batch_unit func8_AI_batch_operation func8_AI_batch_phase func8_AI_out_value)",
    // Totalizers, function blocks 11 to 13
    R"(
        func11_TOT_st_rev func11_TOT_batch_id func11_TOT_batch_unit func11_TOT_batch_operation
        func11_TOT_batch_phase func11_TOT_channel func11_TOT_unit_tot func11_TOT_set_tot func11_TOT_mode_tot
        func11_TOT_fail_tot func11_TOT_preset_tot func11_TOT_alarm_hys func11_TOT_hi_hi_lim func11_TOT_hi_lim
        func11_TOT_lo_lo_lim func11_TOT_lo_lim func11_TOT_total_value func11_TOT_overflow func12_TOT_st_rev
        func12_TOT_batch_id func12_TOT_batch_unit func12_TOT_batch_operation func12_TOT_batch_phase
        func12_TOT_channel func12_TOT_unit_tot func12_TOT_set_tot func12_TOT_mode_tot func12_TOT_fail_tot
        func12_TOT_preset_tot func12_TOT_alarm_hys func12_TOT_hi_hi_lim func12_TOT_hi_lim func12_TOT_lo_lo_lim
        func12_TOT_lo_lim func12_TOT_total_value func12_TOT_overflow func13_TOT_st_rev func13_TOT_batch_id
        func13_TOT_batch_unit func13_TOT_batch_operation func13_TOT_batch_phase func13_TOT_channel
        func13_TOT_unit_tot func13_TOT_set_tot func13_TOT_mode_tot func13_TOT_fail_tot func13_TOT_preset_tot
        func13_TOT_alarm_hys func13_TOT_hi_hi_lim func13_TOT_hi_lim func13_TOT_lo_lo_lim func13_TOT_lo_lim
        func13_TOT_total_value func13_TOT_overflow)",
};

// Every item the download list can hold, in list order, as if every guard held; names() splits it
// into the 253 names the count test expects, and guardsOf() decides per name which of them a
// failing test removes.
const char* const kDownloadList[] = {
    // Transducer blocks, physical block, local display
    R"(
        phys_ident_number_LOCAL trans1_volume_flow_units trans1_nominal_size_units trans1_sound_velocity_units
        trans1_low_flow_cutoff trans1_flow_direction trans1_measurement_mode trans1_temp_units
        trans1_viscosity_units trans1_low_flow_cutoff_assign trans1_low_flow_cutoff_off_value
        trans1_pressure_shock_surpres trans1_system_flow_damping trans2_low_flow_cutoff trans2_flow_direction
        trans2_measurement_mode trans2_low_flow_cutoff_assign trans2_low_flow_cutoff_off_value
        trans2_pressure_shock_surpres trans2_system_flow_damping phys_tag_desc phys_descriptor phys_message
        phys_install_date phys_hmi_language phys_hmi_damping phys_hmi_lcd_contrast phys_hmi_assign_line_1
        phys_hmi_100pc_value phys_hmi_format phys_hmi_mult_assign_line phys_hmi_mult_100pc_value
        phys_hmi_mult_format phys_hmi_assign_line_add phys_hmi_100pc_value_add phys_hmi_format_add
        phys_hmi_display_mode_add phys_hmi_mult_assign_line_add phys_hmi_mult_100pc_value_add
        phys_hmi_mult_format_add phys_hmi_mult_display_mode_add phys_hmi_assign_line_info
        phys_hmi_100pc_value_info phys_hmi_format_info phys_hmi_display_mode_info phys_hmi_mult_assign_line_info
        phys_hmi_mult_100pc_value_info phys_hmi_mult_format_info phys_hmi_mult_display_mode_info
        phys_hmi_xline_calc_m_val phys_hmi_lcd_backlight)",
    // Analog-input block 1, no condition
    R"(
        func1_AI_channel func1_AI_pv_upper_range_value func1_AI_pv_lower_range_value func1_AI_out_unit
        func1_AI_out_unit_text func1_AI_out_upper_range_value func1_AI_out_lower_range_value
        func1_AI_out_decimal_point func1_AI_pv_ftime func1_AI_alarm_hys func1_AI_hi_lim func1_AI_lo_lim
        func1_AI_hi_hi_lim func1_AI_lo_lo_lim func1_AI_FSafeType func1_AI_FSafeValue func1_AI_batch_unit
        func1_AI_batch_id func1_AI_batch_operation func1_AI_batch_phase)",
    // Analog-input block 2
    R"(
        func2_AI_channel func2_AI_pv_upper_range_value func2_AI_pv_lower_range_value func2_AI_out_unit
        func2_AI_out_unit_text func2_AI_out_upper_range_value func2_AI_out_lower_range_value
        func2_AI_out_decimal_point func2_AI_pv_ftime func2_AI_alarm_hys func2_AI_hi_lim func2_AI_lo_lim
        func2_AI_hi_hi_lim func2_AI_lo_lo_lim func2_AI_FSafeType func2_AI_FSafeValue func2_AI_batch_id
        func2_AI_batch_operation func2_AI_batch_phase func2_AI_batch_unit)",
    // Analog-input blocks 3 to 8
    R"(
        func3_AI_channel func3_AI_pv_upper_range_value func3_AI_pv_lower_range_value func3_AI_out_unit
        func3_AI_out_unit_text func3_AI_out_upper_range_value func3_AI_out_lower_range_value
        func3_AI_out_decimal_point func3_AI_pv_ftime func3_AI_alarm_hys func3_AI_hi_lim func3_AI_lo_lim
        func3_AI_hi_hi_lim func3_AI_lo_lo_lim func3_AI_FSafeType func3_AI_FSafeValue func3_AI_batch_id
        func3_AI_batch_operation func3_AI_batch_phase func3_AI_batch_unit func4_AI_channel
        func4_AI_pv_upper_range_value func4_AI_pv_lower_range_value func4_AI_out_unit func4_AI_out_unit_text
        func4_AI_out_upper_range_value func4_AI_out_lower_range_value func4_AI_out_decimal_point
        func4_AI_pv_ftime func4_AI_alarm_hys func4_AI_hi_lim func4_AI_lo_lim func4_AI_hi_hi_lim
        func4_AI_lo_lo_lim func4_AI_FSafeType func4_AI_FSafeValue func4_AI_batch_id func4_AI_batch_operation
        func4_AI_batch_phase func4_AI_batch_unit func5_AI_channel func5_AI_pv_upper_range_value
        func5_AI_pv_lower_range_value func5_AI_out_unit func5_AI_out_unit_text func5_AI_out_upper_range_value
        func5_AI_out_lower_range_value func5_AI_out_decimal_point func5_AI_pv_ftime func5_AI_alarm_hys
        func5_AI_hi_lim func5_AI_lo_lim func5_AI_hi_hi_lim func5_AI_lo_lo_lim func5_AI_FSafeType
        func5_AI_FSafeValue func5_AI_batch_id func5_AI_batch_operation func5_AI_batch_phase func5_AI_batch_unit
        func6_AI_channel func6_AI_pv_upper_range_value func6_AI_pv_lower_range_value func6_AI_out_unit
        func6_AI_out_unit_text func6_AI_out_upper_range_value func6_AI_out_lower_range_value
        func6_AI_out_decimal_point func6_AI_pv_ftime func6_AI_alarm_hys func6_AI_hi_lim func6_AI_lo_lim
        func6_AI_hi_hi_lim func6_AI_lo_lo_lim func6_AI_FSafeType func6_AI_FSafeValue func6_AI_batch_id
        func6_AI_batch_unit func6_AI_batch_operation func6_AI_batch_phase func7_AI_channel
        func7_AI_pv_upper_range_value func7_AI_pv_lower_range_value func7_AI_out_unit func7_AI_out_unit_text
        func7_AI_out_upper_range_value func7_AI_out_lower_range_value func7_AI_out_decimal_point
        func7_AI_pv_ftime func7_AI_alarm_hys func7_AI_hi_lim func7_AI_lo_lim func7_AI_hi_hi_lim
        func7_AI_lo_lo_lim func7_AI_FSafeType func7_AI_FSafeValue func7_AI_batch_id func7_AI_batch_operation
        func7_AI_batch_phase func7_AI_batch_unit func8_AI_channel func8_AI_pv_upper_range_value
        func8_AI_pv_lower_range_value func8_AI_out_unit func8_AI_out_unit_text func8_AI_out_upper_range_value
        func8_AI_out_lower_range_value func8_AI_out_decimal_point func8_AI_pv_ftime func8_AI_alarm_hys
        func8_AI_hi_lim func8_AI_lo_lim func8_AI_hi_hi_lim func8_AI_lo_lo_lim func8_AI_FSafeType
        func8_AI_FSafeValue func8_AI_batch_id func8_AI_batch_operation func8_AI_batch_phase func8_AI_batch_unit)",
    // First totalizer, function block 11, no condition
    R"(
        func11_TOT_batch_unit func11_TOT_batch_id func11_TOT_batch_operation func11_TOT_batch_phase
        func11_TOT_channel func11_TOT_unit_tot func11_TOT_preset_tot func11_TOT_mode_tot func11_TOT_fail_tot
        func11_TOT_alarm_hys func11_TOT_hi_hi_lim func11_TOT_hi_lim func11_TOT_lo_lo_lim func11_TOT_lo_lim)",
    // Second and third totalizers, function blocks 12 and 13
    R"(
        func12_TOT_batch_id func12_TOT_batch_unit func12_TOT_batch_operation func12_TOT_batch_phase
        func12_TOT_channel func12_TOT_unit_tot func12_TOT_preset_tot func12_TOT_mode_tot func12_TOT_fail_tot
        func12_TOT_alarm_hys func12_TOT_hi_hi_lim func12_TOT_hi_lim func12_TOT_lo_lo_lim func12_TOT_lo_lim
        func13_TOT_batch_id func13_TOT_batch_unit func13_TOT_batch_operation func13_TOT_batch_phase
        func13_TOT_channel func13_TOT_unit_tot func13_TOT_preset_tot func13_TOT_mode_tot func13_TOT_fail_tot
        func13_TOT_alarm_hys func13_TOT_hi_hi_lim func13_TOT_hi_lim func13_TOT_lo_lo_lim func13_TOT_lo_lim)",
};

// Splits each raw-string block on whitespace and concatenates the results in block order, so the
// leading newline and indentation inside each R"(...)" block produce no empty names; an empty
// block adds nothing.
template <std::size_t N>
std::vector<std::string> names(const char* const (&blocks)[N]) {
    // Accumulates names across all blocks, keeping duplicates; the FullListHoldsEachItemOnce tests
    // compare this size with the size of a set built from it.
    std::vector<std::string> all;
    for (const char* block : blocks) {
        std::istringstream in(block);
        // operator>> skips any run of spaces and newlines, so a name can sit at any column of the
        // raw string.
        for (std::string name; in >> name;) all.push_back(name);
    }
    return all;
}

// rfind with start position 0 can only match at index 0, so this is a prefix test; an empty prefix
// always gives true.
bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// The values asked for, from a short notation: one letter per read, blanks
// between tests for the reader only.
std::vector<std::string> reads(const std::string& letters, const std::vector<std::pair<char, std::string>>& meaning) {
    // One name per matching letter, in the order of the letters; blanks and letters with no entry
    // in meaning add nothing, and a letter listed twice in meaning would add two names.
    std::vector<std::string> out;
    for (char letter : letters) {
        // Scans the whole meaning list for each letter, so for "M M" with M mapped to
        // trans1_sensor_measurement the result is that name twice.
        for (const auto& [key, name] : meaning) {
            if (key == letter) out.push_back(name);
        }
    }
    return out;
}

// Base fixture for both lists; menu(), set(), host and asked() come from ItemTest.
class TransferListsTest : public ItemTest {
protected:
    // Builds the menu for id in the given context and flattens it with menuLines; context defaults
    // to 0, which the context test contrasts with 7.
    std::vector<std::string> lines(int32_t id, int32_t context = 0) {
        std::unique_ptr<CDDMenu> m = menu(id, context);
        // A menu that cannot be built gives an empty vector, so comparisons with an expected list
        // fail cleanly instead of dereferencing null.
        return m != nullptr ? menuLines(*m) : std::vector<std::string>{};
    }
};

// --- Both lists -------------------------------------------------------------

TEST_F(TransferListsTest, HeadsCarryCrossedLabelsAndActions) {
    // Expected head of one list: the id, its label and the action ids for each of the four action
    // slots, where an empty vector stands for a slot that must be null.
    struct Head {
        int32_t id;
        const char* label;
        std::vector<int32_t> preRead, postRead, preWrite, postWrite;
    };
    // The first entry is the read list (id download_variables, upload label) with only read
    // actions; the second is the write list (id upload_variables, download label) with two
    // pre-write actions in that order and one post-write action.
    const Head heads[] = {
        {ID_download_variables, kUploadLabel, {ID_pre_read_download_variables}, {ID_post_read_download_variables},
         {}, {}},
        {ID_upload_variables, kDownloadLabel, {}, {}, {ID_meth_pre_write_lock, ID_method_WriteToDevice_PRE_WRITE},
         {ID_meth_post_write_lock}},
    };
    // The same checks run for both heads; each failure message carries the label so the two lists
    // can be told apart.
    for (const Head& head : heads) {
        std::unique_ptr<CDDMenu> m = menu(head.id);
        // ASSERT stops this test here, because every following line dereferences m.
        ASSERT_NE(m, nullptr);
        EXPECT_TRUE(m->hasAccess()) << head.label;
        EXPECT_EQ(m->getAccess(), DD_ACCESS_0) << head.label;
        EXPECT_EQ(m->getLabel().str(), head.label);
        EXPECT_FALSE(m->hasHelp()) << head.label;
        // A list that is not set stays null, not empty.
        EXPECT_EQ(m->getPreReadActions() != nullptr, !head.preRead.empty()) << head.label;
        EXPECT_EQ(m->getPostReadActions() != nullptr, !head.postRead.empty()) << head.label;
        EXPECT_EQ(m->getPreWriteActions() != nullptr, !head.preWrite.empty()) << head.label;
        EXPECT_EQ(m->getPostWriteActions() != nullptr, !head.postWrite.empty()) << head.label;
        // actionIds must also produce an empty vector for a null slot, since the empty
        // expectations are compared this way as well.
        EXPECT_EQ(actionIds(m->getPreReadActions()), head.preRead) << head.label;
        EXPECT_EQ(actionIds(m->getPostReadActions()), head.postRead) << head.label;
        EXPECT_EQ(actionIds(m->getPreWriteActions()), head.preWrite) << head.label;
        EXPECT_EQ(actionIds(m->getPostWriteActions()), head.postWrite) << head.label;
        // Items are read through menuItems(), so it must exist before the loop indexes it.
        ASSERT_NE(m->menuItems(), nullptr);
        // Every item of both lists must carry no help, no description and a zero qualification
        // mask.
        for (int32_t i = 0; i < m->menuItems()->size(); ++i) {
            const CDDMenuItem& item = m->menuItems()->at(i);
            EXPECT_FALSE(item.hasHelp()) << head.label << " item " << i;
            EXPECT_FALSE(item.hasDescription()) << head.label << " item " << i;
            EXPECT_EQ(item.getQualificationMask(), 0u) << head.label << " item " << i;
        }
    }
}

// The host opens standard menu 0 to read from the device and 1 to write to
// it: the names are crossed, the labels and actions follow the numbers.
TEST_F(TransferListsTest, StandardMenusZeroAndOneAreTheUploadAndDownloadLists) {
    // The device information is owned here through unique_ptr; its standard-menu table maps
    // numbers 0 and 1 to menu names.
    std::unique_ptr<IDeviceInformation> info(GetInformation());
    ASSERT_NE(info, nullptr);
    // Standard menu 0 is the list the host reads from the device with, so it is the one that must
    // have pre-read actions below.
    const std::string upload = info->getStandardMenuName(0).str();
    const std::string download = info->getStandardMenuName(1).str();
    // host.idOf turns each standard-menu name into the item id that menu() needs.
    std::unique_ptr<CDDMenu> zero = menu(host.idOf(upload));
    std::unique_ptr<CDDMenu> one = menu(host.idOf(download));
    ASSERT_NE(zero, nullptr);
    ASSERT_NE(one, nullptr);
    // Number 0 names download_variables yet carries the upload label and read actions, which is
    // the crossing the test pins down.
    EXPECT_EQ(upload, "download_variables");
    EXPECT_EQ(zero->getLabel().str(), kUploadLabel);
    EXPECT_NE(zero->getPreReadActions(), nullptr);
    EXPECT_EQ(zero->getPreWriteActions(), nullptr);
    // Number 1 names upload_variables yet carries the download label and write actions.
    EXPECT_EQ(download, "upload_variables");
    EXPECT_EQ(one->getLabel().str(), kDownloadLabel);
    EXPECT_NE(one->getPreWriteActions(), nullptr);
    EXPECT_EQ(one->getPreReadActions(), nullptr);
}

// --- The upload list ------------------------------------------------------

// One channel's state and what it shows: the sensor items by the end of their
// name ("inline" for the seven inline items), and the reads of its tests in
// each channel's order (M the measurement, C the configuration).
struct ChannelCase {
    // Value given to trans<n>_sensor_measurement; the cases use 0 to 6 and 7 as a value outside
    // that set.
    int32_t measurement;
    // Value given to trans<n>_sensor_config; the reads show it is only consulted while the
    // measurement is 1.
    int32_t config;
    // Suffixes of the sensor items this state shows, plus "inline" for the seven TB<n>_ items;
    // expectedUpload uses it for whichever channel the case is applied to.
    std::set<std::string> shown;
    // Example for {1, 0}, "M M MCC MC M M": the position test reads M, then C twice because 0
    // matches neither configuration it accepts; the wire-length test reads M and C and matches on
    // the first C; 1|2|3 stops after one M since 1 matches.
    const char* readsCh1;  // tests: = 6, != 0, position, wire length, 1|2|3, = 2
    // With measurement 0, "M M MMM M M M MMM M" gives 12 reads: each 1|2|3 test reads M three
    // times, and the position and wire-length tests stop after M, so no C is read.
    const char* readsCh2;  // tests: = 6, != 0, 1|2|3, != 0, position, wire length, 1|2|3, = 2
};

// Sensor items kept by modes 4 and 5, by mode 6 together with "inline", and by the value 7 outside
// the enumeration.
const std::set<std::string> kTypeAndCable = {"sensor_type", "sensor_cable_length"};
// Sensor items kept by modes 1 and 3 and by mode 2, which in the cases adds sensor_path_length.
const std::set<std::string> kClampOn = {"sensor_type", "sensor_cable_length", "sensor_distance", "sensor_config"};

// base arrives by value, so the shared constant sets passed in stay unchanged and each call
// returns a fresh set with the extra names.
std::set<std::string> with(std::set<std::string> base, std::initializer_list<const char*> more) {
    for (const char* name : more) base.insert(name);
    return base;
}

// Twelve states, each usable on either channel. Mode 1 shows position for configurations 1 and 3
// and wire length for 0 and 2; configuration 5 shows neither. Reads shrink where an or-test
// matches early: mode 2 reads "MM" for 1|2|3 (fails 1, matches 2), mode 1 reads "M".
const std::vector<ChannelCase> kChannelCases = {
    {0, 0, {}, "M M M M MMM M", "M M MMM M M M MMM M"},
    {1, 0, with(kClampOn, {"sensor_wire_length"}), "M M MCC MC M M", "M M M M MCC MC M M"},
    {1, 1, with(kClampOn, {"sensor_position"}), "M M MC MCC M M", "M M M M MC MCC M M"},
    {1, 2, with(kClampOn, {"sensor_wire_length"}), "M M MCC MCC M M", "M M M M MCC MCC M M"},
    {1, 3, with(kClampOn, {"sensor_position"}), "M M MCC MCC M M", "M M M M MCC MCC M M"},
    {1, 5, kClampOn, "M M MCC MCC M M", "M M M M MCC MCC M M"},
    {2, 1, with(kClampOn, {"sensor_path_length"}), "M M M M MM M", "M M MM M M M MM M"},
    {3, 0, kClampOn, "M M M M MMM M", "M M MMM M M M MMM M"},
    {4, 0, kTypeAndCable, "M M M M MMM M", "M M MMM M M M MMM M"},
    {5, 2, kTypeAndCable, "M M M M MMM M", "M M MMM M M M MMM M"},
    {6, 1, with(kTypeAndCable, {"inline"}), "M M M M MMM M", "M M MMM M M M MMM M"},
    // Outside the enumeration: unequal to every constant, so only != 0 holds.
    {7, 1, kTypeAndCable, "M M M M MMM M", "M M MMM M M M MMM M"},
};

// The seven suffixes whose visibility expectedUpload takes from the channel state; any trans<n>_
// item whose suffix is not listed here is shown unconditionally.
const std::set<std::string> kSensorItems = {"sensor_type",     "sensor_cable_length", "sensor_position",
                                            "sensor_wire_length", "sensor_distance", "sensor_config",
                                            "sensor_path_length"};

// The upload list as a request should give it: the full list without the
// runs whose tests fail.
std::vector<std::string> expectedUpload(const std::set<std::string>& ch1, const std::set<std::string>& ch2,
                                        bool identShows) {
    // Walks the full upload list in order and keeps each name unless a channel state or the ident
    // flag removes it, so the expected order is always the list order.
    std::vector<std::string> out;
    for (const std::string& name : names(kUploadList)) {
        bool shown = true;
        // Each name is checked against both channels, but the "TB<n>_" and "trans<n>_" prefixes of
        // one channel cannot match the other channel's items, so at most one channel decides a
        // given name.
        for (int channel : {1, 2}) {
            const std::set<std::string>& state = channel == 1 ? ch1 : ch2;
            const std::string trans = "trans" + std::to_string(channel) + "_";
            // All seven TB<n>_ inline items share one switch: they are shown only when the state
            // holds "inline".
            if (startsWith(name, "TB" + std::to_string(channel) + "_")) shown = state.count("inline") > 0;
            // The suffix after "trans1_" is looked up twice: first in kSensorItems to see whether
            // it is a sensor item at all, then in the channel state to see whether that state
            // shows it.
            if (startsWith(name, trans) && kSensorItems.count(name.substr(trans.size())) > 0) {
                shown = state.count(name.substr(trans.size())) > 0;
            }
        }
        // The trailing underscore keeps "func1_" items and "func11_" items out of this loop:
        // "func1_AI_..." does not start with "func12_", and "func11_..." matches none of these
        // prefixes.
        for (const char* block : {"func3_", "func4_", "func5_", "func6_", "func7_", "func8_", "func12_", "func13_"}) {
            if (startsWith(name, block)) shown = identShows;
        }
        if (shown) out.push_back(name);
    }
    return out;
}

// Expected getCurrentValue order: all of channel 1's reads, then all of channel 2's, then the two
// ident reads. Channel 1 uses its readsCh1 pattern and channel 2 its readsCh2 pattern, so a case's
// reads depend on which channel it sits on.
std::vector<std::string> uploadReads(const ChannelCase& ch1, const ChannelCase& ch2) {
    std::vector<std::string> out =
        reads(ch1.readsCh1, {{'M', "trans1_sensor_measurement"}, {'C', "trans1_sensor_config"}});
    const std::vector<std::string> ch2Reads =
        reads(ch2.readsCh2, {{'M', "trans2_sensor_measurement"}, {'C', "trans2_sensor_config"}});
    out.insert(out.end(), ch2Reads.begin(), ch2Reads.end());
    // Two ident reads: one for analog-input blocks 3 to 8 and one for totalizers 12 and 13;
    // EachComparisonReadsAnew drops the first without touching the second.
    out.insert(out.end(), {"phys_ident_number", "phys_ident_number"});
    return out;
}

// Adds one helper that writes a channel pair's four host values; the ident number is set by each
// test itself.
class UploadListTest : public TransferListsTest {
protected:
    // Writes both measurements and configurations every time, so a configuration left over from an
    // earlier case cannot decide a later one.
    void setChannels(const ChannelCase& ch1, const ChannelCase& ch2) {
        set(ID_trans1_sensor_measurement, ch1.measurement);
        set(ID_trans1_sensor_config, ch1.config);
        set(ID_trans2_sensor_measurement, ch2.measurement);
        set(ID_trans2_sensor_config, ch2.config);
    }
};

// The full upload list must hold 440 names; a set of equal size proves that no name appears twice.
TEST_F(UploadListTest, FullListHoldsEachItemOnce) {
    const std::vector<std::string> all = names(kUploadList);
    EXPECT_EQ(all.size(), 440u);
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), all.size());
}

// Each channel's sensor items follow its measuring mode and configuration,
// each channel on its own (both alike, and channel 2 shifted against channel
// 1); the host is asked in test order, the configuration only while the
// measurement is 1.
TEST_F(UploadListTest, SensorItemsFollowEachChannelsModeAndConfiguration) {
    set(ID_phys_ident_number, 1);
    // Shift 0 gives both channels the same state; shift 5 pairs case i with case (i + 5) mod 12,
    // e.g. {0, 0} on channel 1 with {1, 5} on channel 2 and {4, 0} with {1, 0}.
    for (std::size_t shift : {0u, 5u}) {
        for (std::size_t i = 0; i < kChannelCases.size(); ++i) {
            const ChannelCase& ch1 = kChannelCases[i];
            const ChannelCase& ch2 = kChannelCases[(i + shift) % kChannelCases.size()];
            // The trace names both channel states, since a mismatch in one channel's reads would
            // otherwise not say which pairing caused it.
            SCOPED_TRACE(testing::Message() << "channel 1: " << ch1.measurement << "/" << ch1.config
                                            << ", channel 2: " << ch2.measurement << "/" << ch2.config);
            setChannels(ch1, ch2);
            // Calls are cleared after the values are written and before the menu is built, so
            // asked() holds only the reads of this build.
            host.clearCalls();
            // The ident number is 1 here, so the further blocks are always expected and only the
            // sensor items vary.
            EXPECT_EQ(lines(ID_download_variables), expectedUpload(ch1.shown, ch2.shown, true));
            EXPECT_EQ(asked(), uploadReads(ch1, ch2));
        }
    }
}

// Worked bounds: {2, 1} on both channels gives 7 + 10 + 2 = 19 reads; {1, 2} on channel 1 gives 10
// reads ("M M MCC MCC M M"), {0, 0} on channel 2 gives 12, and with the 2 ident reads that makes
// 24.
TEST_F(UploadListTest, ReadsBetweenNineteenAndTwentyFour) {
    const ChannelCase& twos = kChannelCases[6];
    const ChannelCase& clampOnOther = kChannelCases[3];  // 1 with configuration 2
    const ChannelCase& off = kChannelCases[0];
    setChannels(twos, twos);
    host.clearCalls();
    // Only the reads count here, so the built menu is discarded.
    menu(ID_download_variables);
    EXPECT_EQ(asked().size(), 19u);
    setChannels(clampOnOther, off);
    host.clearCalls();
    menu(ID_download_variables);
    EXPECT_EQ(asked().size(), 24u);
}

// The profile's ident number (0) leaves out analog-input blocks 3 to 8 and
// totalizers 12 and 13; any other value, one outside the enumeration too,
// lists them.
TEST_F(UploadListTest, IdentNumberOtherThanProfileListsTheFurtherBlocks) {
    // With both channels at mode 0 the reads are the same for every ident value, since the ident
    // reads come after the channel reads and are two in each case.
    const ChannelCase& off = kChannelCases[0];
    // 0 is the only value that hides the blocks; 1 and 5 show them, and -1 also shows them because
    // it is unequal to 0.
    for (const auto& [ident, shows] : {std::pair<int32_t, bool>{0, false}, {1, true}, {5, true}, {-1, true}}) {
        SCOPED_TRACE(ident);
        set(ID_phys_ident_number, ident);
        host.clearCalls();
        const std::vector<std::string> got = lines(ID_download_variables);
        EXPECT_EQ(got, expectedUpload({}, {}, shows));
        // 245 is the list without any sensor, inline or further-block items; the 167 further items
        // are 21 from block 3, 22 each from blocks 4 to 8 and 18 each from totalizers 12 and 13.
        EXPECT_EQ(got.size(), shows ? 245u + 167u : 245u);
        EXPECT_EQ(asked(), uploadReads(off, off));
    }
}

// The counts and seams the list is known by.
TEST_F(UploadListTest, ShortestAndLongestLists) {
    set(ID_phys_ident_number, 0);
    // Worked count: 440 minus 167 further-block items minus 14 sensor and inline items per channel
    // is 245.
    std::vector<std::string> shortest = lines(ID_download_variables);
    ASSERT_EQ(shortest.size(), 245u);
    EXPECT_EQ(shortest.front(), "phys_tag_desc");
    EXPECT_EQ(shortest.back(), "func11_TOT_overflow");
    // Finds the first occurrence of before and checks its neighbour; it returns false when before
    // is absent or is the last name.
    auto follows = [&](const std::string& before, const std::string& after) {
        for (std::size_t i = 0; i + 1 < shortest.size(); ++i) {
            if (shortest[i] == before) return shortest[i + 1] == after;
        }
        return false;
    };
    // In the full list the seven TB1_ inline items and the seven trans1 sensor items lie between
    // these two; with all of them gone they become neighbours.
    EXPECT_TRUE(follows("trans1_sensor_measurement", "trans1_sensor_calibration_factor"));
    EXPECT_TRUE(follows("trans2_sim_fsafe_mode", "trans2_sensor_calibration_factor"));
    // Blocks 3 to 8 lie between these two names; their absence with ident 0 joins analog-input
    // block 2 directly to the first totalizer.
    EXPECT_TRUE(follows("func2_AI_batch_phase", "func11_TOT_st_rev"));

    set(ID_phys_ident_number, 1);
    set(ID_trans1_sensor_measurement, 6);
    set(ID_trans2_sensor_measurement, 6);
    // Mode 6 keeps type, cable length and the inline items on both channels and drops five sensor
    // items per channel: 440 - 10 = 430.
    const std::vector<std::string> longest = lines(ID_download_variables);
    EXPECT_EQ(longest.size(), 430u);
    EXPECT_EQ(longest.back(), "func13_TOT_overflow");
}

// A value the host does not give compares false for == and != alike: with no
// value at all only the unconditional items stand (a missing measurement
// drops even the sensor type, which any present mode other than 0 keeps), and
// every test still asks.
TEST_F(UploadListTest, MissingValuesFailEveryTest) {
    set(ID_phys_ident_number, 1);
    set(ID_trans1_sensor_measurement, 6);
    set(ID_trans2_sensor_measurement, 4);
    // Every getCurrentValue answers null from here until clearFaults, so each comparison in the
    // build sees no value.
    host.answerNull("getCurrentValue");
    host.clearCalls();
    const std::vector<std::string> got = lines(ID_download_variables);
    // Faults are cleared right after the build, before any other step can read through the host.
    host.clearFaults();
    EXPECT_EQ(got.size(), 245u);
    EXPECT_EQ(got, expectedUpload({}, {}, false));
    // The reads match mode 0 on both channels: with the measurement missing, the "= 1" part fails,
    // so no configuration is read, and every or-test reads all its alternatives.
    EXPECT_EQ(asked(), uploadReads(kChannelCases[0], kChannelCases[0]));
}

// No value is kept for a later test: one missing read fails its own
// comparison only.
TEST_F(UploadListTest, EachComparisonReadsAnew) {
    set(ID_phys_ident_number, 1);
    set(ID_trans1_sensor_measurement, 1);
    set(ID_trans1_sensor_config, 1);
    // Channel 2 keeps whatever value it had before; the expected lists below treat it as showing
    // no sensor items and reading like mode 0.
    const ChannelCase& off = kChannelCases[0];

    // Builds the list once with calls cleared and returns the 1-based position, among all recorded
    // host calls, of the given occurrence of a getCurrentValue for name; 0 means that occurrence
    // was not found.
    auto nthCall = [&](const std::string& name, int occurrence) {
        host.clearCalls();
        menu(ID_download_variables);
        const std::vector<host::HostCall>& calls = host.calls();
        for (std::size_t i = 0; i < calls.size(); ++i) {
            // The pre-decrement counts only matching reads, so occurrence 1 stops at the first
            // one.
            if (calls[i].op == "getCurrentValue" && calls[i].name == name && --occurrence == 0) {
                return static_cast<int32_t>(i + 1);
            }
        }
        return 0;
    };

    // The first configuration read (position test, = 1) is missing: the
    // position test reads again for = 3 and fails; the wire-length test reads
    // the true value 1 and fails as well.
    const int32_t firstConfig = nthCall("trans1_sensor_config", 1);
    // A zero would mean the configuration was never read, and faulting call 0 would test nothing.
    ASSERT_GT(firstConfig, 0);
    host.clearCalls();
    // Only that single call answers null; the remaining reads see the stored values, including
    // configuration 1.
    host.faultAtCall(firstConfig, host::RecordingHost::CallFault::AnswerNull);
    // Without the first configuration read, channel 1 with mode 1 shows neither position nor wire
    // length, leaving only the clamp-on items.
    EXPECT_EQ(lines(ID_download_variables), expectedUpload(kClampOn, {}, true));
    host.clearFaults();
    // A mode-1 state whose reads are "MCC" for both the position and the wire-length tests; its
    // readsCh2 is empty because uploadReads only takes readsCh1 from the first argument.
    const ChannelCase neither{1, 1, kClampOn, "M M MCC MCC M M", ""};
    EXPECT_EQ(asked(), uploadReads(neither, off));

    // The first ident read is missing: blocks 3 to 8 go, totalizers 12 and 13
    // stay, as the second read finds 1.
    const int32_t firstIdent = nthCall("phys_ident_number", 1);
    // Same guard as for the configuration: the ident must actually be read for the fault to land
    // on it.
    ASSERT_GT(firstIdent, 0);
    host.faultAtCall(firstIdent, host::RecordingHost::CallFault::AnswerNull);
    const std::vector<std::string> got = lines(ID_download_variables);
    host.clearFaults();
    std::vector<std::string> expected;
    // Starts from the fully read case, where configuration 1 keeps the position item, then removes
    // only blocks 3 to 8; totalizers 12 and 13 stay.
    for (const std::string& name : expectedUpload(with(kClampOn, {"sensor_position"}), {}, true)) {
        bool block3to8 = false;
        for (const char* block : {"func3_", "func4_", "func5_", "func6_", "func7_", "func8_"}) {
            block3to8 = block3to8 || startsWith(name, block);
        }
        if (!block3to8) expected.push_back(name);
    }
    EXPECT_EQ(got, expected);
    // func13_TOT_overflow remaining last shows that the second ident test read the value 1 anew.
    EXPECT_EQ(got.back(), "func13_TOT_overflow");
}

// Values are asked for with the request's own context.
TEST_F(UploadListTest, ReadsWithTheRequestsContext) {
    // Context 7 holds mode 6 for channel 1 and ident 0, while context 0 gets ident 1, so the
    // expected list shows which context each decision used.
    host.setValue(7, ID_trans1_sensor_measurement, CDDCommonVariant(6));
    host.setValue(7, ID_phys_ident_number, CDDCommonVariant(0));
    set(ID_phys_ident_number, 1);
    host.clearCalls();
    // Channel 1 shows type, cable and inline items from mode 6, channel 2 shows no sensor items,
    // and the further blocks are hidden by the ident 0 of context 7, not the 1 of context 0.
    EXPECT_EQ(lines(ID_download_variables, 7), expectedUpload(with(kTypeAndCable, {"inline"}), {}, false));
    const std::vector<host::HostCall> values = host.callsOf("getCurrentValue");
    // 22 reads: 8 for channel 1 at mode 6, 12 for channel 2 with no matching mode, and 2 ident
    // reads.
    ASSERT_EQ(values.size(), 22u);
    for (const host::HostCall& call : values) EXPECT_EQ(call.context, 7) << call.name;
}

// --- The download list ----------------------------------------------------

// The guards of the download list's items: the shock suppression of channel
// 1 (measid = 32), each analog-input block's five output-unit items
// (software revision != 20001), and blocks 3 to 8 and totalizers 12 and 13
// (ident number != 0).
std::vector<std::string> guardsOf(const std::string& name) {
    // Guard names are labels shared with the failing sets below: "measid", "units2" to "units8",
    // "identAI" and "identTOT"; an item can carry several of them.
    std::vector<std::string> guards;
    if (name == "trans1_pressure_shock_surpres") guards.push_back("measid");
    // Starts at block 2, so analog-input block 1 gets no guard; the trailing "_AI_" keeps block 1
    // from matching the prefixes of other blocks.
    for (int block = 2; block <= 8; ++block) {
        const std::string prefix = "func" + std::to_string(block) + "_AI_";
        if (!startsWith(name, prefix)) continue;
        const std::string rest = name.substr(prefix.size());
        for (const char* unit :
             {"out_unit", "out_unit_text", "out_upper_range_value", "out_lower_range_value", "out_decimal_point"}) {
            // Only these five output-unit items of a block depend on that block's revision test;
            // its other items do not.
            if (rest == unit) guards.push_back("units" + std::to_string(block));
        }
        // Every item of blocks 3 to 8 also needs the ident test, so a unit item there carries both
        // "units<n>" and "identAI".
        if (block >= 3) guards.push_back("identAI");
    }
    if (startsWith(name, "func12_") || startsWith(name, "func13_")) guards.push_back("identTOT");
    return guards;
}

// Keeps the list order and drops an item when any of its guards is in failing; an empty failing
// set gives all 253 names.
std::vector<std::string> expectedDownload(const std::set<std::string>& failing) {
    std::vector<std::string> out;
    for (const std::string& name : names(kDownloadList)) {
        bool shown = true;
        // An item with no guards always stays, whatever failing holds.
        for (const std::string& guard : guardsOf(name)) shown = shown && failing.count(guard) == 0;
        if (shown) out.push_back(name);
    }
    return out;
}

// Revision test failing in all seven guarded blocks: 7 blocks times 5 unit items removes 35 names,
// 253 to 218.
const std::set<std::string> kAllUnits = {"units2", "units3", "units4", "units5", "units6", "units7", "units8"};
// Ident test failing for both groups removes 6 times 20 analog-input items and 2 times 14
// totalizer items, 148 names, 253 to 105.
const std::set<std::string> kIdent = {"identAI", "identTOT"};

// a is taken by value, so the union is returned without changing the constant sets passed in.
std::set<std::string> both(std::set<std::string> a, const std::set<std::string>& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// No extra state is needed; the download cases set their three values directly.
class DownloadListTest : public TransferListsTest {};

const std::vector<std::pair<char, std::string>> kDownloadReads = {
    {'D', "phys_measid"}, {'S', "phys_software_rev_integer"}, {'I', "phys_ident_number"}};

// The full download list must hold 253 names with no name repeated.
TEST_F(DownloadListTest, FullListHoldsEachItemOnce) {
    const std::vector<std::string> all = names(kDownloadList);
    EXPECT_EQ(all.size(), 253u);
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), all.size());
}

TEST_F(DownloadListTest, FollowsModelRevisionAndIdentNumber) {
    struct Case {
        int32_t measid, revision, ident;
        std::set<std::string> failing;
        std::size_t count;
        const char* reads;
    };
    // Worked count for the fifth case: 35 unit items and 148 ident items overlap in the 30 unit
    // items of blocks 3 to 8, so 153 go, and the measid guard removes one more: 253 - 153 - 1 =
    // 99.
    const Case cases[] = {
        {32, 20000, 1, {}, 253, "D S I SSSSSS I"},
        {32, 20001, 1, kAllUnits, 218, "D S I SSSSSS I"},
        {16, 20000, 1, {"measid"}, 252, "D S I SSSSSS I"},
        {32, 20000, 0, kIdent, 105, "D S I I"},
        {16, 20001, 0, both(both(kAllUnits, kIdent), {"measid"}), 99, "D S I I"},
        // Values outside the enumerations: measid unequal to 32, ident unequal to 0.
        {7, 0, 5, {"measid"}, 252, "D S I SSSSSS I"},
        {32, 20001, -1, kAllUnits, 218, "D S I SSSSSS I"},
    };
    // All three values are set anew for each case, so no value from the previous case carries
    // over.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.measid << "/" << c.revision << "/" << c.ident);
        set(ID_phys_measid, c.measid);
        set(ID_phys_software_rev_integer, c.revision);
        set(ID_phys_ident_number, c.ident);
        host.clearCalls();
        // ID_upload_variables is the write list, standard menu 1.
        const std::vector<std::string> got = lines(ID_upload_variables);
        EXPECT_EQ(got.size(), c.count);
        EXPECT_EQ(got, expectedDownload(c.failing));
        EXPECT_EQ(asked(), reads(c.reads, kDownloadReads));
        // Checked before front() is used, since front() on an empty vector has undefined
        // behaviour.
        ASSERT_FALSE(got.empty());
        EXPECT_EQ(got.front(), "phys_ident_number_LOCAL");
    }
}

// A missing value fails == and != alike; a single missing read fails its own
// test only, since every test asks anew.
TEST_F(DownloadListTest, MissingValuesFailTheirOwnTestsOnly) {
    set(ID_phys_measid, 32);
    set(ID_phys_software_rev_integer, 20000);
    set(ID_phys_ident_number, 1);

    // With every value missing, the revision test for block 2 and both ident tests fail, so the
    // failing set is all three kinds at once.
    host.answerNull("getCurrentValue");
    host.clearCalls();
    EXPECT_EQ(lines(ID_upload_variables), expectedDownload(both(both(kAllUnits, kIdent), {"measid"})));
    host.clearFaults();
    // Only four reads remain, because the revision reads of blocks 3 to 8 depend on the ident test
    // passing.
    EXPECT_EQ(asked(), reads("D S I I", kDownloadReads));

    // Call n of the host (each read is a provider call, then the value):
    // the first revision read is call 4, the first ident read call 6.
    struct Single {
        // 1-based index among all host calls; each read takes two calls, so the value of the n-th
        // read is call 2n.
        int32_t call;
        std::set<std::string> failing;
        const char* reads;
    };
    // Call 2 is the value of the measid read, call 4 that of block 2's revision read and call 6
    // that of the first ident read; each drops only the items of its own test.
    const Single singles[] = {
        {2, {"measid"}, "D S I SSSSSS I"},
        {4, {"units2"}, "D S I SSSSSS I"},
        {6, {"identAI"}, "D S I I"},
    };
    for (const Single& single : singles) {
        SCOPED_TRACE(single.call);
        host.clearCalls();
        // Calls are cleared first, so the call count restarts and the index refers to this build.
        host.faultAtCall(single.call, host::RecordingHost::CallFault::AnswerNull);
        const std::vector<std::string> got = lines(ID_upload_variables);
        host.clearFaults();
        EXPECT_EQ(got, expectedDownload(single.failing));
        EXPECT_EQ(asked(), reads(single.reads, kDownloadReads));
        // The index is 1-based while calls() is 0-based, hence the minus one; this confirms that
        // the faulted call was a value read and not a provider call.
        EXPECT_EQ(host.calls()[static_cast<std::size_t>(single.call - 1)].op, "getCurrentValue");
    }
}

}  // namespace
}  // namespace transfer_lists_test
