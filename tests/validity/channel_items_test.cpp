// Validity of channel 1's and channel 2's items and of the physical block's
// local-display settings.
#include "ValidityFixture.h"

namespace validity_test {
namespace {

using ChannelOne = ValidityTest;
using ChannelTwo = ValidityTest;
using LocalDisplay = ValidityTest;

TEST_F(ChannelOne, InlineMode) {
    // Channel 1 is inline (mode 6) on model 32. The nominal diameter reads the pipe standard
    // before the mode and fails. The sensor configuration and its two local copies pass after four
    // reads of the mode. The pipe and liner data fail.
    const std::vector<std::pair<const char*, int32_t>> inl = {{kMode1, 6}, {kModel, 32}};
    check({
        {"trans1_nominal_diameter", inl, false, {"trans1_pipe_standard", kMode1}},
        {"trans1_sensor_config", inl, true, {kMode1, kMode1, kMode1, kMode1}},
        {"local_sensor_config_1", inl, true, {kMode1, kMode1, kMode1, kMode1}},
        {"local_sensor_config_2", inl, true, {kMode1, kMode1, kMode1, kMode1}},
        {"trans1_sound_velocity_pipe", inl, false, {kMode1, kMode1}},
        {"trans1_liner_thickness", inl, false, {kMode1, kMode1}},
        {"trans1_wall_thickness", inl, false, {kMode1, kMode1, kMode1}},
    });
}

TEST_F(ChannelOne, DeviceModelBranch) {
    // This compares model 32 and model 16 with channel 1 off. On model 32 the mode decides after
    // the model is read. On model 16 the model alone makes the sensor data valid, and the mode is
    // never read.
    const std::vector<std::pair<const char*, int32_t>> off47 = {{kModel, 32}, {kMode1, 0}};
    const std::vector<std::pair<const char*, int32_t>> off44 = {{kModel, 16}, {kMode1, 0}};
    // On model 32 the sensor distance reads the mode three more times and passes at mode 3, and
    // the sensor type passes at mode 4.
    check({
        {"trans1_sensor_type", off47, false, {kModel, kMode1}},
        {"local_sensor_type_1", off47, false, {kModel, kMode1}},
        {"local_sensor_type_2", off47, false, {kModel, kMode1}},
        {"trans1_sensor_cable_length", off47, false, {kModel, kMode1}},
        {"trans1_sensor_distance", off47, false, {kModel, kMode1, kMode1, kMode1}},
        {"trans1_sensor_type", off44, true, {kModel}},
        {"local_sensor_type_2", off44, true, {kModel}},
        {"trans1_sensor_cable_length", off44, true, {kModel}},
        {"trans1_sensor_distance", off44, true, {kModel}},
        {"trans1_sensor_type", {{kModel, 32}, {kMode1, 4}}, true, {kModel, kMode1}},
        {"trans1_sensor_distance", {{kModel, 32}, {kMode1, 3}}, true, {kModel, kMode1, kMode1, kMode1}},
    });
}

TEST_F(ChannelOne, ModeRangesAskLowerBoundFirst) {
    // Mode 0 fails a range on its first read, so one request is made. Mode 2 passes the lower
    // bound and needs a second read for the upper one. The liner's sound velocity reads the mode
    // twice, then the liner material, where 0 hides it and 2 shows it. The long pipe velocity
    // passes at 4 on one read but needs two at 5. The circumference passes at 3 and fails at 4,
    // both after two reads.
    check({
        {"trans1_pipe_diameter", {{kMode1, 0}}, false, {kMode1}},
        {"trans1_pipe_diameter", {{kMode1, 2}}, true, {kMode1, kMode1}},
        {"trans1_wall_thickness", {{kMode1, 5}}, true, {kMode1, kMode1, kMode1}},
        {"trans1_sound_velocity_liner", {{kMode1, 1}, {"trans1_liner_material", 0}}, false,
         {kMode1, kMode1, "trans1_liner_material"}},
        {"trans1_sound_velocity_liner", {{kMode1, 1}, {"trans1_liner_material", 2}}, true,
         {kMode1, kMode1, "trans1_liner_material"}},
        {"trans1_sound_velocity_pipe_long", {{kMode1, 5}}, true, {kMode1, kMode1}},
        {"trans1_sound_velocity_pipe_long", {{kMode1, 4}}, true, {kMode1}},
        {"trans1_reference_value", {{kMode1, 4}}, true, {kMode1}},
        {"trans1_liquid_sound_velocity", {{kMode1, 7}}, true, {kMode1}},
        {"trans1_sensor_path_length", {{kMode1, 2}}, true, {kMode1}},
        {"trans1_circumference", {{kMode1, 3}}, true, {kMode1, kMode1}},
        {"trans1_circumference", {{kMode1, 4}}, false, {kMode1, kMode1}},
    });
}

TEST_F(ChannelOne, SensorPositionAndWireLengthFollowTheConfiguration) {
    const char* cfg = "trans1_sensor_config";
    // At mode 1 the sensor configuration decides. A value of 3 shows the position but hides the
    // wire length, both after two reads of the configuration, while 0 shows the wire length after
    // one. At mode 2 the position fails without reading the configuration.
    check({
        {"trans1_sensor_position", {{kMode1, 1}, {cfg, 3}}, true, {kMode1, cfg, cfg}},
        {"trans1_sensor_wire_length", {{kMode1, 1}, {cfg, 3}}, false, {kMode1, cfg, cfg}},
        {"trans1_sensor_wire_length", {{kMode1, 1}, {cfg, 0}}, true, {kMode1, cfg}},
        {"trans1_sensor_position", {{kMode1, 2}, {cfg, 1}}, false, {kMode1}},
    });
}

TEST_F(ChannelOne, AccessSimulationCutOffAndStores) {
    const char* sim = "trans1_sim_measurand";
    // Access 3 hides the service values and 2 shows them. The private lock code passes at 1 on one
    // read and at 2 after two, but fails at 3. Simulated measurand 3 shows the plain simulation
    // value but not the flow value, and 0 or 1 hide both. Channel 1 at 0 hides the x-line value
    // without reading channel 2's mode.
    check({
        {"trans1_srv_delta_t", {{kAccess, 3}}, false, {kAccess}},
        {"trans1_sensor_reynolds_number", {{kAccess, 2}}, true, {kAccess}},
        {"trans1_srv_status_amp", {{kAccess, 2}}, true, {kAccess}},
        {"local_lock_private_code", {{kAccess, 3}}, false, {kAccess, kAccess}},
        {"local_lock_private_code", {{kAccess, 2}}, true, {kAccess, kAccess}},
        {"local_lock_private_code", {{kAccess, 1}}, true, {kAccess}},
        {"trans1_sim_value", {{sim, 3}}, true, {sim}},
        {"trans1_sim_value_flow", {{sim, 3}}, false, {sim}},
        {"trans1_sim_value", {{sim, 0}}, false, {sim}},
        {"trans1_sim_value_flow", {{sim, 0}}, false, {sim}},
        {"trans1_sim_value", {{sim, 1}}, false, {sim}},
        {"trans1_low_flow_cutoff_off_value", {{"trans1_low_flow_cutoff_assign", 0}}, false,
         {"trans1_low_flow_cutoff_assign"}},
        {"trans1_store_wall_thickness", {{kMode1, 5}}, true, {kMode1}},
        {"trans1_disp_sound_velo_liquid", {{kMode1, 4}}, false, {kMode1}},
        {"meth_trans1_store_sound_velo_pipe", {{kMode1, 4}}, true, {kMode1}},
        {"meth_trans1_store_sound_velo_liquid", {{kMode1, 4}}, false, {kMode1}},
        {"phys_hmi_xline_calc_m_val", {{kMode1, 0}, {kMode2, 1}}, false, {kMode1}},
        {"phys_hmi_xline_calc_m_val", {{kMode1, 1}, {kMode2, 1}}, true, {kMode1, kMode2}},
        {"trans1_sensor_measurement", {{kMode1, 0}}, true, {}},
        {"trans1_pipe_material", {{kMode1, 0}}, true, {}},
    });
}

TEST_F(LocalDisplay, MainLineSettingsSelectOnTheDeviceModel) {
    const char* line = "phys_hmi_assign_line_1";
    check({
        {"phys_hmi_100pc_value", {{kModel, 16}, {line, 5}}, false, {kModel}},
        {"phys_hmi_format", {{kModel, 16}, {line, 5}}, false, {kModel}},
        {"phys_hmi_100pc_value", {{kModel, 7}, {line, 5}}, false, {kModel}},
        {"phys_hmi_100pc_value", {{kModel, 32}, {line, 5}}, true, {kModel, line, line}},
        {"phys_hmi_100pc_value", {{kModel, 32}, {line, 7}}, false, {kModel, line, line}},
        {"phys_hmi_format", {{kModel, 32}, {line, 0}}, false, {kModel, line}},
        {"phys_hmi_format", {{kModel, 32}, {line, 80}}, true, {kModel, line}},
        // The multiplex settings have no model test.
        {"phys_hmi_mult_100pc_value", {{kModel, 16}, {"phys_hmi_mult_assign_line", 5}}, true,
         {"phys_hmi_mult_assign_line", "phys_hmi_mult_assign_line"}},
        {"phys_hmi_mult_format", {{kModel, 16}, {"phys_hmi_mult_assign_line", 1}}, true,
         {"phys_hmi_mult_assign_line"}},
    });
}

TEST_F(LocalDisplay, DisplayModeOfTheInformationLineDiffers) {
    const char* info = "phys_hmi_assign_line_info";
    const char* add = "phys_hmi_assign_line_add";
    const char* multInfo = "phys_hmi_mult_assign_line_info";
    check({
        {"phys_hmi_display_mode_info", {{info, 5}}, true, {info, info}},
        {"phys_hmi_display_mode_info", {{info, 37}}, false, {info, info}},
        {"phys_hmi_display_mode_add", {{add, 37}}, true, {add, add}},
        {"phys_hmi_display_mode_add", {{add, 5}}, false, {add}},
        {"phys_hmi_mult_display_mode_info", {{multInfo, 36}}, true, {multInfo, multInfo}},
        {"phys_hmi_mult_display_mode_add", {{"phys_hmi_mult_assign_line_add", 5}}, false,
         {"phys_hmi_mult_assign_line_add"}},
        {"phys_hmi_100pc_value_add", {{add, 38}}, true, {add, add, add, add}},
        {"phys_hmi_100pc_value_info", {{info, 1}}, false, {info, info}},
        {"phys_hmi_mult_100pc_value_add", {{"phys_hmi_mult_assign_line_add", 4}}, true,
         {"phys_hmi_mult_assign_line_add", "phys_hmi_mult_assign_line_add"}},
        {"phys_hmi_mult_100pc_value_info", {{multInfo, 36}}, true, {multInfo, multInfo, multInfo, multInfo}},
        {"phys_hmi_mult_100pc_value_info", {{multInfo, 39}}, false, {multInfo, multInfo, multInfo, multInfo}},
    });
}

// The format items test five code ranges, each bound asked for anew.
TEST_F(LocalDisplay, FormatItemsOfTheAdditionalAndInformationLines) {
    // Each row holds a code set on the line variable, the expected answer and how many times that
    // line is expected to be read.
    struct Row {
        int32_t code;
        bool valid;
        size_t requests;
    };
    // The request count shows which bound settled the answer. Codes 1 and 35 pass after two reads,
    // 55 after four, 70 after six, 80 and 87 after eight, and 91 and 93 after ten. Code 0 fails
    // after five reads and 97 after ten.
    const Row rows[] = {
        {93, true, 10}, {0, false, 5},  {37, false, 6}, {55, true, 4},  {45, false, 6}, {62, false, 7},
        {66, false, 7}, {90, false, 9}, {97, false, 10}, {1, true, 2},   {35, true, 2},  {70, true, 6},
        {80, true, 8},  {87, true, 8},  {91, true, 10},
    };
    // Each format item is paired with the line variable it reads. The additional, information and
    // multiplex variants all share the rows above.
    const std::pair<const char*, const char*> items[] = {
        {"phys_hmi_format_add", "phys_hmi_assign_line_add"},
        {"phys_hmi_format_info", "phys_hmi_assign_line_info"},
        {"phys_hmi_mult_format_add", "phys_hmi_mult_assign_line_add"},
        {"phys_hmi_mult_format_info", "phys_hmi_mult_assign_line_info"},
    };
    for (const auto& [item, line] : items) {
        for (const Row& row : rows) {
            // The expected request list is the line's name repeated row.requests times; for
            // example, code 55 gives four copies.
            check({item, {{line, row.code}}, row.valid, std::vector<std::string>(row.requests, line)});
        }
    }
}

TEST_F(ChannelTwo, ModeOff) {
    // With channel 2 off, most items fail on one read of kMode2. The nominal diameter instead
    // passes after reading the pipe standard and the mode, which is the reverse of its inline
    // answer.
    const std::vector<std::pair<const char*, int32_t>> off = {{kMode2, 0}};
    check({
        {"trans2_sensor_type", off, false, {kMode2}},
        {"local2_sensor_type_1", off, false, {kMode2}},
        {"local2_sensor_type_2", off, false, {kMode2}},
        {"trans2_sensor_cable_length", off, false, {kMode2}},
        {"trans2_liquid_sound_velocity", off, false, {kMode2}},
        {"trans2_nominal_diameter", off, true, {"trans2_pipe_standard", kMode2}},
        {"trans2_sensor_config", off, false, {kMode2, kMode2}},
        {"trans2_reference_value", off, false, {kMode2}},
        {"trans2_sensor_distance", off, false, {kMode2}},
    });
}

TEST_F(ChannelTwo, InlineMode) {
    // With channel 2 inline, its sensor configuration passes after three reads of the mode, where
    // channel 1's needed four. The pipe, liner and distance data fail after two reads.
    const std::vector<std::pair<const char*, int32_t>> inl = {{kMode2, 6}};
    check({
        {"trans2_nominal_diameter", inl, false, {"trans2_pipe_standard", kMode2}},
        {"trans2_sensor_config", inl, true, {kMode2, kMode2, kMode2}},
        {"local2_sensor_config_1", inl, true, {kMode2, kMode2, kMode2}},
        {"local2_sensor_config_2", inl, true, {kMode2, kMode2, kMode2}},
        {"trans2_sensor_type", inl, true, {kMode2}},
        {"trans2_sensor_cable_length", inl, true, {kMode2}},
        {"trans2_pipe_diameter", inl, false, {kMode2, kMode2}},
        {"trans2_liner_material", inl, false, {kMode2, kMode2}},
        {"trans2_sensor_distance", inl, false, {kMode2, kMode2}},
    });
}

TEST_F(ChannelTwo, PipeStandardAndWallThickness) {
    // Pipe standard 11 hides the nominal diameter on its own, so channel 2's mode is never read.
    // Mode 5 shows the wall thickness and its store and display, but not the pipe sound velocity,
    // circumference or liner thickness.
    const std::vector<std::pair<const char*, int32_t>> wall = {{kMode2, 5}};
    check({
        {"trans2_nominal_diameter", {{"trans2_pipe_standard", 11}, {kMode2, 1}}, false, {"trans2_pipe_standard"}},
        {"trans2_wall_thickness", wall, true, {kMode2, kMode2, kMode2}},
        {"trans2_sound_velocity_pipe_long", wall, true, {kMode2, kMode2}},
        {"trans2_disp_wall_thickness", wall, true, {kMode2}},
        {"trans2_store_wall_thickness", wall, true, {kMode2}},
        {"trans2_sound_velocity_pipe", wall, false, {kMode2, kMode2}},
        {"trans2_circumference", wall, false, {kMode2, kMode2}},
        {"trans2_liner_thickness", wall, false, {kMode2, kMode2}},
    });
}

TEST_F(ChannelTwo, SensorAndLinerDetails) {
    const char* cfg = "trans2_sensor_config";
    const char* liner = "trans2_liner_material";
    // At mode 1 the configuration decides. A value of 1 shows the position after one read but
    // hides the wire length after two. A value of 2 shows the wire length, while 4 and 5 hide the
    // position and the wire length. At mode 3 the position fails without reading the
    // configuration. Liner material 0 hides the liner's sound velocity, and material 4 at mode 3
    // shows the liner thickness.
    check({
        {"trans2_sensor_position", {{kMode2, 1}, {cfg, 1}}, true, {kMode2, cfg}},
        {"trans2_sensor_wire_length", {{kMode2, 1}, {cfg, 1}}, false, {kMode2, cfg, cfg}},
        {"trans2_sensor_wire_length", {{kMode2, 1}, {cfg, 2}}, true, {kMode2, cfg, cfg}},
        {"trans2_sensor_position", {{kMode2, 1}, {cfg, 4}}, false, {kMode2, cfg, cfg}},
        {"trans2_sensor_wire_length", {{kMode2, 1}, {cfg, 5}}, false, {kMode2, cfg, cfg}},
        {"trans2_sensor_position", {{kMode2, 3}, {cfg, 1}}, false, {kMode2}},
        {"trans2_liner_material", {{kMode2, 2}, {liner, 0}}, true, {kMode2, kMode2}},
        {"trans2_sound_velocity_liner", {{kMode2, 2}, {liner, 0}}, false, {kMode2, kMode2, liner}},
        {"trans2_liner_thickness", {{kMode2, 3}, {liner, 4}}, true, {kMode2, kMode2, liner}},
        {"trans2_sensor_dev_path_length", {{kMode2, 2}}, true, {kMode2}},
    });
}

TEST_F(ChannelTwo, ServiceValuesFollowChannelOnesAccessStatus) {
    // Access 3 hides the service values, 2 shows them, and 1 hides the Reynolds number. Simulated
    // measurand 2 hides both simulation values, while 3 shows the plain one. Cut-off assign 1
    // shows the off value.
    check({
        {"trans2_srv_gain_amp", {{kAccess, 3}}, false, {kAccess}},
        {"trans2_srv_delta_t", {{kAccess, 2}}, true, {kAccess}},
        {"trans2_sensor_reynolds_number", {{kAccess, 1}}, false, {kAccess}},
        {"trans2_sim_value", {{"trans2_sim_measurand", 2}}, false, {"trans2_sim_measurand"}},
        {"trans2_sim_value_flow", {{"trans2_sim_measurand", 2}}, false, {"trans2_sim_measurand"}},
        {"trans2_sim_value", {{"trans2_sim_measurand", 3}}, true, {"trans2_sim_measurand"}},
        {"trans2_low_flow_cutoff_off_value", {{"trans2_low_flow_cutoff_assign", 1}}, true,
         {"trans2_low_flow_cutoff_assign"}},
    });
}

TEST_F(ChannelTwo, ModeOutsideTheEnumeration) {
    // Mode 7, a value no other row uses, counts as on for the sensor type, the liquid sound
    // velocity and the nominal diameter. It still fails the sensor configuration after three reads
    // and the liquid store on one read. The sensor-measurement items read nothing.
    const std::vector<std::pair<const char*, int32_t>> seven = {{kMode2, 7}};
    check({
        {"trans2_sensor_type", seven, true, {kMode2}},
        {"local2_sensor_type_2", seven, true, {kMode2}},
        {"trans2_liquid_sound_velocity", seven, true, {kMode2}},
        {"trans2_nominal_diameter", seven, true, {"trans2_pipe_standard", kMode2}},
        {"trans2_sensor_config", seven, false, {kMode2, kMode2, kMode2}},
        {"trans2_store_sound_velo_liquid", seven, false, {kMode2}},
        {"trans2_sensor_measurement", seven, true, {}},
        {"meth_changed_trans2_sensor_measurement", seven, true, {}},
    });
}

}  // namespace
}  // namespace validity_test
