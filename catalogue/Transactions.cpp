// Command transaction sets: for each command, the variables its request and
// its reply carry, handed to the host in ascending command ID. The chain runs
// 99 commands per link; this file holds the unit and commands 2 to 1462.
#include <memory>

#include "calc/AttributeCalculation.h"

// One command's transaction 0 with its request and reply sets. The host copies
// what it keeps during each call; the three objects die here, also when the
// host throws, so nothing is left behind.
void CAttributeCalculation::registerTransaction(int32_t command, std::initializer_list<int32_t> request,
                                                std::initializer_list<int32_t> reply) {
    // The command's definition is read straight from the table, so every ID passed in must already
    // have been made by buildCommands, and every set member by buildVariables. buildDefinitions
    // runs both before it starts buildTransactions. Every command registered through this method
    // gets transaction number 0, so each command here has one request set and one reply set.
    auto transaction = std::make_unique<CDDTransactionRef>(0, *definitionTable[command]);
    // Both sets are filled in full before either is handed over. If anything throws while they are
    // filled, nothing of this command has reached the host yet, and the unique pointers free what
    // was made.
    auto requestSet = std::make_unique<CDDDefinitionSet>();
    auto replySet = std::make_unique<CDDDefinitionSet>();
    // One Insert per list entry, in list order. An empty list, as in every read command's request
    // below, leaves an empty set that is still handed to the host. A list that names the same ID
    // twice calls Insert twice with the same definition. Each ID must lie in 1..kItemCount,
    // because it indexes definitionTable directly.
    for (int32_t variable : request) requestSet->Insert(*definitionTable[variable]);
    for (int32_t variable : reply) replySet->Insert(*definitionTable[variable]);
    // The provider is asked anew for each call; without one the call is skipped.
    if (IDefinitionProvider* definitions = provider()) definitions->setRequestSet(transaction.get(), requestSet.get());
    // The provider is fetched again here rather than reused from the request step, so the reply
    // set is handed over or skipped on its own. If this second request yields null, only the
    // request set has reached the host.
    if (IDefinitionProvider* definitions = provider()) definitions->setReplySet(transaction.get(), replySet.get());
    // Both sets are freed here, before the function returns. The transaction follows when its
    // pointer leaves scope, so it is destroyed last on every path, including unwinding. Whatever
    // the host keeps, it must have copied inside the two calls above.
    requestSet.reset();
    replySet.reset();
}

// Commands 2 to 383.
void CAttributeCalculation::buildTransactions() {
    // First link of the chain; each link calls the next as its last step. When the chain runs from
    // buildDefinitions, a throw in any link unwinds to the catch-all there. That skips every later
    // registration, and buildVariableDependencies as well. Read commands like this one pass an
    // empty request and name in the reply what comes back.
    registerTransaction(ID_read__NQZ__phys_device_man_id, {}, {ID___NQZ__phys_device_man_id});
    // The reply is paired with the command only by the ID written in the reply list. The two names
    // resemble each other, but nothing compares them.
    registerTransaction(ID_read__NQZ__phys_device_id, {}, {ID___NQZ__phys_device_id});
    // The reply names ID___NQZ__phys_software_rev although the command is read__NQZ__software_rev.
    // This shows that the pairing comes from the IDs written here, never from matching names.
    registerTransaction(ID_read__NQZ__software_rev, {}, {ID___NQZ__phys_software_rev});
    // Twelve reply entries for one command: the 8-bit dummy six times, the 16-bit dummy four
    // times, the 32-bit dummy once, and ID___NQZ__phys_profile_rev once, eighth in the list. Each
    // repetition is its own Insert into the same reply set.
    registerTransaction(ID_read__NQZ__profile_rev, {}, {ID___NQZ__dummy__8bit, ID___NQZ__dummy__8bit,
        ID___NQZ__dummy__8bit, ID___NQZ__dummy__8bit, ID___NQZ__dummy__32bit, ID___NQZ__dummy__16bit,
        ID___NQZ__dummy__16bit, ID___NQZ__phys_profile_rev, ID___NQZ__dummy__8bit, ID___NQZ__dummy__16bit,
        ID___NQZ__dummy__16bit, ID___NQZ__dummy__8bit});
    // ID_phys_write_locking_DIAGNOSTIC is an item apart from ID_phys_write_locking, which gets
    // both a read and a write in buildTransactions4. This one gets a read and no write.
    registerTransaction(ID_read_phys_write_locking_DIAGNOSTIC, {}, {ID_phys_write_locking_DIAGNOSTIC});
    registerTransaction(ID_read_func11_TOT_overflow, {}, {ID_func11_TOT_overflow});
    // First write command of the chain. The request carries the variable and the reply stays
    // empty, the mirror image of the read just before it. Many variables below come as such a
    // read/write pair on consecutive calls.
    registerTransaction(ID_write_func11_TOT_overflow, {ID_func11_TOT_overflow}, {});
    // pipe_standard, lock_private_code and the simulation items below follow the same pattern. The
    // read's reply and the write's request name the same single variable ID.
    registerTransaction(ID_read_trans1_pipe_standard, {}, {ID_trans1_pipe_standard});
    registerTransaction(ID_write_trans1_pipe_standard, {ID_trans1_pipe_standard}, {});
    registerTransaction(ID_read_trans1_lock_private_code, {}, {ID_trans1_lock_private_code});
    registerTransaction(ID_write_trans1_lock_private_code, {ID_trans1_lock_private_code}, {});
    // Each of the three disp_ variables gets a read and no write here. Their store_ namesakes,
    // registered in buildTransactions2, each get both a read and a write.
    registerTransaction(ID_read_trans1_disp_sound_velo_pipe, {}, {ID_trans1_disp_sound_velo_pipe});
    registerTransaction(ID_read_trans1_disp_wall_thickness, {}, {ID_trans1_disp_wall_thickness});
    registerTransaction(ID_read_trans1_disp_sound_velo_liquid, {}, {ID_trans1_disp_sound_velo_liquid});
    // The two simulation reads come first and the two writes after them, not interleaved. The
    // order written here is the order in which the host receives them.
    registerTransaction(ID_read_trans1_sim_value, {}, {ID_trans1_sim_value});
    registerTransaction(ID_read_trans1_sim_value_flow, {}, {ID_trans1_sim_value_flow});
    registerTransaction(ID_write_trans1_sim_value, {ID_trans1_sim_value}, {});
    registerTransaction(ID_write_trans1_sim_value_flow, {ID_trans1_sim_value_flow}, {});
    // The simulation measurand follows its values in trans1. In trans2 the measurand comes before
    // the values.
    registerTransaction(ID_read_trans1_sim_measurand, {}, {ID_trans1_sim_measurand});
    registerTransaction(ID_write_trans1_sim_measurand, {ID_trans1_sim_measurand}, {});
    // The access code is written here, but its read comes much later, in
    // read_trans1_lock_access_code further down this link. Registration order is set by the
    // position of each call, not by pairing.
    registerTransaction(ID_write_trans1_lock_access_code, {ID_trans1_lock_access_code}, {});
    // A run of phys_ items begins. The actual error code, the bus address and measid get a read
    // and no write. set_unit_to_bus and serial_num get a write right after their read.
    registerTransaction(ID_read_phys_actual_error_code, {}, {ID_phys_actual_error_code});
    registerTransaction(ID_read_phys_dev_bus_addr, {}, {ID_phys_dev_bus_addr});
    registerTransaction(ID_read_phys_set_unit_to_bus, {}, {ID_phys_set_unit_to_bus});
    registerTransaction(ID_write_phys_set_unit_to_bus, {ID_phys_set_unit_to_bus}, {});
    registerTransaction(ID_read_phys_measid, {}, {ID_phys_measid});
    registerTransaction(ID_read_phys_serial_num, {}, {ID_phys_serial_num});
    registerTransaction(ID_write_phys_serial_num, {ID_phys_serial_num}, {});
    // The sensor and amplifier identity items below (type, hardware revision and ident, production
    // number, holmem and amp software revision) each come as a read/write pair.
    registerTransaction(ID_read_phys_sensor_type, {}, {ID_phys_sensor_type});
    registerTransaction(ID_write_phys_sensor_type, {ID_phys_sensor_type}, {});
    registerTransaction(ID_read_phys_hw_rev_sensor, {}, {ID_phys_hw_rev_sensor});
    registerTransaction(ID_write_phys_hw_rev_sensor, {ID_phys_hw_rev_sensor}, {});
    registerTransaction(ID_read_phys_hw_ident_sensor, {}, {ID_phys_hw_ident_sensor});
    registerTransaction(ID_write_phys_hw_ident_sensor, {ID_phys_hw_ident_sensor}, {});
    registerTransaction(ID_read_phys_prod_num_sensor, {}, {ID_phys_prod_num_sensor});
    registerTransaction(ID_write_phys_prod_num_sensor, {ID_phys_prod_num_sensor}, {});
    registerTransaction(ID_read_phys_sw_rev_holmem, {}, {ID_phys_sw_rev_holmem});
    registerTransaction(ID_write_phys_sw_rev_holmem, {ID_phys_sw_rev_holmem}, {});
    registerTransaction(ID_read_phys_hw_rev_amp, {}, {ID_phys_hw_rev_amp});
    registerTransaction(ID_write_phys_hw_rev_amp, {ID_phys_hw_rev_amp}, {});
    registerTransaction(ID_read_phys_hw_ident_amp, {}, {ID_phys_hw_ident_amp});
    registerTransaction(ID_write_phys_hw_ident_amp, {ID_phys_hw_ident_amp}, {});
    registerTransaction(ID_read_phys_sw_rev_amp, {}, {ID_phys_sw_rev_amp});
    registerTransaction(ID_write_phys_sw_rev_amp, {ID_phys_sw_rev_amp}, {});
    registerTransaction(ID_read_phys_sw_ident_amp, {}, {ID_phys_sw_ident_amp});
    registerTransaction(ID_write_phys_sw_ident_amp, {ID_phys_sw_ident_amp}, {});
    registerTransaction(ID_read_phys_prod_num_amp, {}, {ID_phys_prod_num_amp});
    registerTransaction(ID_write_phys_prod_num_amp, {ID_phys_prod_num_amp}, {});
    // The six _io items and sw_rev_varmem get a read each and no write follows any of them. This
    // sets them apart from the sensor and amp items just above.
    registerTransaction(ID_read_phys_io_type, {}, {ID_phys_io_type});
    registerTransaction(ID_read_phys_hw_rev_io, {}, {ID_phys_hw_rev_io});
    registerTransaction(ID_read_phys_hw_ident_io, {}, {ID_phys_hw_ident_io});
    registerTransaction(ID_read_phys_sw_rev_io, {}, {ID_phys_sw_rev_io});
    registerTransaction(ID_read_phys_sw_ident_io, {}, {ID_phys_sw_ident_io});
    registerTransaction(ID_read_phys_prod_num_io, {}, {ID_phys_prod_num_io});
    registerTransaction(ID_read_phys_sw_rev_varmem, {}, {ID_phys_sw_rev_varmem});
    // HMI language, damping and LCD contrast each take a read and a write with the same single
    // variable.
    registerTransaction(ID_read_phys_hmi_language, {}, {ID_phys_hmi_language});
    registerTransaction(ID_write_phys_hmi_language, {ID_phys_hmi_language}, {});
    registerTransaction(ID_read_phys_hmi_damping, {}, {ID_phys_hmi_damping});
    registerTransaction(ID_write_phys_hmi_damping, {ID_phys_hmi_damping}, {});
    registerTransaction(ID_read_phys_hmi_lcd_contrast, {}, {ID_phys_hmi_lcd_contrast});
    registerTransaction(ID_write_phys_hmi_lcd_contrast, {ID_phys_hmi_lcd_contrast}, {});
    // prev_sys_cond gets a read and no write.
    registerTransaction(ID_read_phys_prev_sys_cond, {}, {ID_phys_prev_sys_cond});
    // The command ID carries a doubled phys in its name, while the reply names
    // ID_phys_troubleshooting. The write that follows puts the same variable in its request.
    registerTransaction(ID_read_phys_phys_troubleshooting, {}, {ID_phys_troubleshooting});
    registerTransaction(ID_write_phys_troubleshooting, {ID_phys_troubleshooting}, {});
    // operation_hours gets a read and no write. The assign-line, 100 % value and format items
    // after it are pairs.
    registerTransaction(ID_read_phys_operation_hours, {}, {ID_phys_operation_hours});
    registerTransaction(ID_read_phys_hmi_assign_line_1, {}, {ID_phys_hmi_assign_line_1});
    registerTransaction(ID_write_phys_hmi_assign_line_1, {ID_phys_hmi_assign_line_1}, {});
    registerTransaction(ID_read_phys_hmi_100pc_value, {}, {ID_phys_hmi_100pc_value});
    registerTransaction(ID_write_phys_hmi_100pc_value, {ID_phys_hmi_100pc_value}, {});
    registerTransaction(ID_read_phys_hmi_format, {}, {ID_phys_hmi_format});
    registerTransaction(ID_write_phys_hmi_format, {ID_phys_hmi_format}, {});
    // One read returns three variables together: the flow velocity value and its two status parts,
    // quality and limit, in that order. No write is registered for any of them here.
    registerTransaction(ID_read_trans1_flow_velocity, {}, {ID_trans1_flow_velocity_value,
        ID_trans1_flow_velocity_status_quality, ID_trans1_flow_velocity_status_limit});
    // Signal strength gets a read and no write. The temperature and viscosity units after it are
    // read/write pairs.
    registerTransaction(ID_read_trans1_signalstrength, {}, {ID_trans1_signalstrength});
    registerTransaction(ID_read_trans1_temp_units, {}, {ID_trans1_temp_units});
    registerTransaction(ID_write_trans1_temp_units, {ID_trans1_temp_units}, {});
    registerTransaction(ID_read_trans1_viscosity_units, {}, {ID_trans1_viscosity_units});
    registerTransaction(ID_write_trans1_viscosity_units, {ID_trans1_viscosity_units}, {});
    // The read partner of the access-code write registered earlier in this link. The access status
    // beside it gets no write.
    registerTransaction(ID_read_trans1_lock_access_code, {}, {ID_trans1_lock_access_code});
    registerTransaction(ID_read_trans1_lock_access_status, {}, {ID_trans1_lock_access_status});
    // The block selection is a read/write pair. The profibus output read after it returns a
    // value-plus-status triple like the flow velocity read.
    registerTransaction(ID_read_trans1_profibus_block_selection, {}, {ID_trans1_profibus_block_selection});
    registerTransaction(ID_write_trans1_profibus_block_selection, {ID_trans1_profibus_block_selection}, {});
    registerTransaction(ID_read_trans1_profibus_out_value, {}, {ID_trans1_profibus_out_value,
        ID_trans1_profibus_out_value_status_quality, ID_trans1_profibus_out_value_status_limit});
    // The actual baud rate, the configuration check and the device ID each get a read and no
    // write.
    registerTransaction(ID_read_trans1_profibus_actual_baudrate, {}, {ID_trans1_profibus_actual_baudrate});
    registerTransaction(ID_read_trans1_profibus_check_config, {}, {ID_trans1_profibus_check_config});
    registerTransaction(ID_read_trans1_profibus_device_id, {}, {ID_trans1_profibus_device_id});
    // From here to the end of the link, every variable comes as a read/write pair of consecutive
    // calls: cutoff, pressure-shock suppression, diameter, material, reference value and pipe
    // sound velocity.
    registerTransaction(ID_read_trans1_low_flow_cutoff_assign, {}, {ID_trans1_low_flow_cutoff_assign});
    registerTransaction(ID_write_trans1_low_flow_cutoff_assign, {ID_trans1_low_flow_cutoff_assign}, {});
    registerTransaction(ID_read_trans1_low_flow_cutoff_off_value, {}, {ID_trans1_low_flow_cutoff_off_value});
    registerTransaction(ID_write_trans1_low_flow_cutoff_off_value, {ID_trans1_low_flow_cutoff_off_value}, {});
    registerTransaction(ID_read_trans1_pressure_shock_surpres, {}, {ID_trans1_pressure_shock_surpres});
    registerTransaction(ID_write_trans1_pressure_shock_surpres, {ID_trans1_pressure_shock_surpres}, {});
    registerTransaction(ID_read_trans1_nominal_diameter, {}, {ID_trans1_nominal_diameter});
    registerTransaction(ID_write_trans1_nominal_diameter, {ID_trans1_nominal_diameter}, {});
    registerTransaction(ID_read_trans1_pipe_material, {}, {ID_trans1_pipe_material});
    registerTransaction(ID_write_trans1_pipe_material, {ID_trans1_pipe_material}, {});
    registerTransaction(ID_read_trans1_reference_value, {}, {ID_trans1_reference_value});
    registerTransaction(ID_write_trans1_reference_value, {ID_trans1_reference_value}, {});
    registerTransaction(ID_read_trans1_sound_velocity_pipe, {}, {ID_trans1_sound_velocity_pipe});
    registerTransaction(ID_write_trans1_sound_velocity_pipe, {ID_trans1_sound_velocity_pipe}, {});
    // The next link is called from inside this one, so this frame stays on the stack while every
    // later link runs. All registrations above are done before any of the next link's.
    buildTransactions2();
}

// Commands 385 to 563.
void CAttributeCalculation::buildTransactions2() {
    // Continues the trans1 items with pipe geometry, liner, liquid and sensor settings as
    // read/write pairs, apart from the read-only exceptions noted below.
    registerTransaction(ID_read_trans1_circumference, {}, {ID_trans1_circumference});
    registerTransaction(ID_write_trans1_circumference, {ID_trans1_circumference}, {});
    registerTransaction(ID_read_trans1_pipe_diameter, {}, {ID_trans1_pipe_diameter});
    registerTransaction(ID_write_trans1_pipe_diameter, {ID_trans1_pipe_diameter}, {});
    registerTransaction(ID_read_trans1_wall_thickness, {}, {ID_trans1_wall_thickness});
    registerTransaction(ID_write_trans1_wall_thickness, {ID_trans1_wall_thickness}, {});
    registerTransaction(ID_read_trans1_liner_material, {}, {ID_trans1_liner_material});
    registerTransaction(ID_write_trans1_liner_material, {ID_trans1_liner_material}, {});
    registerTransaction(ID_read_trans1_sound_velocity_liner, {}, {ID_trans1_sound_velocity_liner});
    registerTransaction(ID_write_trans1_sound_velocity_liner, {ID_trans1_sound_velocity_liner}, {});
    registerTransaction(ID_read_trans1_liner_thickness, {}, {ID_trans1_liner_thickness});
    registerTransaction(ID_write_trans1_liner_thickness, {ID_trans1_liner_thickness}, {});
    registerTransaction(ID_read_trans1_sound_velocity_pipe_long, {}, {ID_trans1_sound_velocity_pipe_long});
    registerTransaction(ID_write_trans1_sound_velocity_pipe_long, {ID_trans1_sound_velocity_pipe_long}, {});
    // Liquid, liquid temperature, sound velocity, viscosity and the sound-velocity bounds each
    // pair a read with a write of the same single variable.
    registerTransaction(ID_read_trans1_liquid, {}, {ID_trans1_liquid});
    registerTransaction(ID_write_trans1_liquid, {ID_trans1_liquid}, {});
    registerTransaction(ID_read_trans1_liquid_temperature, {}, {ID_trans1_liquid_temperature});
    registerTransaction(ID_write_trans1_liquid_temperature, {ID_trans1_liquid_temperature}, {});
    registerTransaction(ID_read_trans1_liquid_sound_velocity, {}, {ID_trans1_liquid_sound_velocity});
    registerTransaction(ID_write_trans1_liquid_sound_velocity, {ID_trans1_liquid_sound_velocity}, {});
    registerTransaction(ID_read_trans1_liquid_viscosity, {}, {ID_trans1_liquid_viscosity});
    registerTransaction(ID_write_trans1_liquid_viscosity, {ID_trans1_liquid_viscosity}, {});
    registerTransaction(ID_read_trans1_min_sound_velocity_liquid, {}, {ID_trans1_min_sound_velocity_liquid});
    registerTransaction(ID_write_trans1_min_sound_velocity_liquid, {ID_trans1_min_sound_velocity_liquid}, {});
    registerTransaction(ID_read_trans1_max_sound_velocity_liquid, {}, {ID_trans1_max_sound_velocity_liquid});
    registerTransaction(ID_write_trans1_max_sound_velocity_liquid, {ID_trans1_max_sound_velocity_liquid}, {});
    // Flow damping and positive zero return are read/write pairs, as are the sensor measurement,
    // type, configuration and cable length after them.
    registerTransaction(ID_read_trans1_system_flow_damping, {}, {ID_trans1_system_flow_damping});
    registerTransaction(ID_write_trans1_system_flow_damping, {ID_trans1_system_flow_damping}, {});
    registerTransaction(ID_read_trans1_system_positive_zero_return, {}, {ID_trans1_system_positive_zero_return});
    registerTransaction(ID_write_trans1_system_positive_zero_return, {ID_trans1_system_positive_zero_return}, {});
    registerTransaction(ID_read_trans1_sensor_measurement, {}, {ID_trans1_sensor_measurement});
    registerTransaction(ID_write_trans1_sensor_measurement, {ID_trans1_sensor_measurement}, {});
    registerTransaction(ID_read_trans1_sensor_type, {}, {ID_trans1_sensor_type});
    registerTransaction(ID_write_trans1_sensor_type, {ID_trans1_sensor_type}, {});
    registerTransaction(ID_read_trans1_sensor_config, {}, {ID_trans1_sensor_config});
    registerTransaction(ID_write_trans1_sensor_config, {ID_trans1_sensor_config}, {});
    registerTransaction(ID_read_trans1_sensor_cable_length, {}, {ID_trans1_sensor_cable_length});
    registerTransaction(ID_write_trans1_sensor_cable_length, {ID_trans1_sensor_cable_length}, {});
    // sensor_position gets a read and no write. Its neighbour sensor_wire_length gets both.
    registerTransaction(ID_read_trans1_sensor_position, {}, {ID_trans1_sensor_position});
    registerTransaction(ID_read_trans1_sensor_wire_length, {}, {ID_trans1_sensor_wire_length});
    registerTransaction(ID_write_trans1_sensor_wire_length, {ID_trans1_sensor_wire_length}, {});
    // Sensor distance, path length and calibration factor get a read each and no write. The zero
    // point and correction factor right after them can be written.
    registerTransaction(ID_read_trans1_sensor_distance, {}, {ID_trans1_sensor_distance});
    registerTransaction(ID_read_trans1_sensor_path_length, {}, {ID_trans1_sensor_path_length});
    registerTransaction(ID_read_trans1_sensor_calibration_factor, {}, {ID_trans1_sensor_calibration_factor});
    registerTransaction(ID_read_trans1_sensor_zero_point, {}, {ID_trans1_sensor_zero_point});
    registerTransaction(ID_write_trans1_sensor_zero_point, {ID_trans1_sensor_zero_point}, {});
    registerTransaction(ID_read_trans1_sensor_correction_factor, {}, {ID_trans1_sensor_correction_factor});
    registerTransaction(ID_write_trans1_sensor_correction_factor, {ID_trans1_sensor_correction_factor}, {});
    // The sensor deviation, path-length deviation and Reynolds number items are read/write pairs
    // and close the sensor group of trans1.
    registerTransaction(ID_read_trans1_sensor_dev_sensor, {}, {ID_trans1_sensor_dev_sensor});
    registerTransaction(ID_write_trans1_sensor_dev_sensor, {ID_trans1_sensor_dev_sensor}, {});
    registerTransaction(ID_read_trans1_sensor_dev_path_length, {}, {ID_trans1_sensor_dev_path_length});
    registerTransaction(ID_write_trans1_sensor_dev_path_length, {ID_trans1_sensor_dev_path_length}, {});
    registerTransaction(ID_read_trans1_sensor_reynolds_number, {}, {ID_trans1_sensor_reynolds_number});
    registerTransaction(ID_write_trans1_sensor_reynolds_number, {ID_trans1_sensor_reynolds_number}, {});
    // The srv_ timing values (delta_t, the actual and nominal transit times, and the two
    // flight-time bounds) get reads only. The frequency, voltage, gain and amplifier-status items
    // after them come in pairs.
    registerTransaction(ID_read_trans1_srv_delta_t, {}, {ID_trans1_srv_delta_t});
    registerTransaction(ID_read_trans1_srv_act_transit_time, {}, {ID_trans1_srv_act_transit_time});
    registerTransaction(ID_read_trans1_srv_nom_transit_time, {}, {ID_trans1_srv_nom_transit_time});
    registerTransaction(ID_read_trans1_srv_time_flight_min, {}, {ID_trans1_srv_time_flight_min});
    registerTransaction(ID_read_trans1_srv_time_flight_max, {}, {ID_trans1_srv_time_flight_max});
    registerTransaction(ID_read_trans1_srv_burst_frequency, {}, {ID_trans1_srv_burst_frequency});
    registerTransaction(ID_write_trans1_srv_burst_frequency, {ID_trans1_srv_burst_frequency}, {});
    registerTransaction(ID_read_trans1_srv_rcv_frequency, {}, {ID_trans1_srv_rcv_frequency});
    registerTransaction(ID_write_trans1_srv_rcv_frequency, {ID_trans1_srv_rcv_frequency}, {});
    registerTransaction(ID_read_trans1_srv_reson_frequency, {}, {ID_trans1_srv_reson_frequency});
    registerTransaction(ID_write_trans1_srv_reson_frequency, {ID_trans1_srv_reson_frequency}, {});
    registerTransaction(ID_read_trans1_srv_burst_voltage, {}, {ID_trans1_srv_burst_voltage});
    registerTransaction(ID_write_trans1_srv_burst_voltage, {ID_trans1_srv_burst_voltage}, {});
    registerTransaction(ID_read_trans1_srv_gain_amp, {}, {ID_trans1_srv_gain_amp});
    registerTransaction(ID_write_trans1_srv_gain_amp, {ID_trans1_srv_gain_amp}, {});
    registerTransaction(ID_read_trans1_srv_status_amp, {}, {ID_trans1_srv_status_amp});
    registerTransaction(ID_write_trans1_srv_status_amp, {ID_trans1_srv_status_amp}, {});
    // The diagnosis alarm delay is a read/write pair with one variable in each set.
    registerTransaction(ID_read_trans1_diag_alarm_delay, {}, {ID_trans1_diag_alarm_delay});
    registerTransaction(ID_write_trans1_diag_alarm_delay, {ID_trans1_diag_alarm_delay}, {});
    // system_reset is registered with both a read and a write, like any setting. These calls only
    // list the variable in each set and decide nothing about what writing it does.
    registerTransaction(ID_read_trans1_system_reset, {}, {ID_trans1_system_reset});
    registerTransaction(ID_write_trans1_system_reset, {ID_trans1_system_reset}, {});
    // The simulation fail-safe mode of trans1 is a pair. Its trans2 twin comes in
    // buildTransactions4.
    registerTransaction(ID_read_trans1_sim_fsafe_mode, {}, {ID_trans1_sim_fsafe_mode});
    registerTransaction(ID_write_trans1_sim_fsafe_mode, {ID_trans1_sim_fsafe_mode}, {});
    // Unlike the disp_ items, which were registered with reads alone in buildTransactions, each
    // store_ item gets both a read and a write.
    registerTransaction(ID_read_trans1_store_sound_velo_pipe, {}, {ID_trans1_store_sound_velo_pipe});
    registerTransaction(ID_write_trans1_store_sound_velo_pipe, {ID_trans1_store_sound_velo_pipe}, {});
    registerTransaction(ID_read_trans1_store_wall_thickness, {}, {ID_trans1_store_wall_thickness});
    registerTransaction(ID_write_trans1_store_wall_thickness, {ID_trans1_store_wall_thickness}, {});
    registerTransaction(ID_read_trans1_store_sound_velo_liquid, {}, {ID_trans1_store_sound_velo_liquid});
    registerTransaction(ID_write_trans1_store_sound_velo_liquid, {ID_trans1_store_sound_velo_liquid}, {});
    // HMI display settings begin: mult_ and _add variants of the assign-line, 100 % value, format
    // and display-mode items, each as a read/write pair. The series runs on into the next link.
    registerTransaction(ID_read_phys_hmi_mult_assign_line, {}, {ID_phys_hmi_mult_assign_line});
    registerTransaction(ID_write_phys_hmi_mult_assign_line, {ID_phys_hmi_mult_assign_line}, {});
    registerTransaction(ID_read_phys_hmi_mult_100pc_value, {}, {ID_phys_hmi_mult_100pc_value});
    registerTransaction(ID_write_phys_hmi_mult_100pc_value, {ID_phys_hmi_mult_100pc_value}, {});
    registerTransaction(ID_read_phys_hmi_mult_format, {}, {ID_phys_hmi_mult_format});
    registerTransaction(ID_write_phys_hmi_mult_format, {ID_phys_hmi_mult_format}, {});
    registerTransaction(ID_read_phys_hmi_assign_line_add, {}, {ID_phys_hmi_assign_line_add});
    registerTransaction(ID_write_phys_hmi_assign_line_add, {ID_phys_hmi_assign_line_add}, {});
    registerTransaction(ID_read_phys_hmi_100pc_value_add, {}, {ID_phys_hmi_100pc_value_add});
    registerTransaction(ID_write_phys_hmi_100pc_value_add, {ID_phys_hmi_100pc_value_add}, {});
    registerTransaction(ID_read_phys_hmi_format_add, {}, {ID_phys_hmi_format_add});
    registerTransaction(ID_write_phys_hmi_format_add, {ID_phys_hmi_format_add}, {});
    registerTransaction(ID_read_phys_hmi_display_mode_add, {}, {ID_phys_hmi_display_mode_add});
    registerTransaction(ID_write_phys_hmi_display_mode_add, {ID_phys_hmi_display_mode_add}, {});
    registerTransaction(ID_read_phys_hmi_mult_assign_line_add, {}, {ID_phys_hmi_mult_assign_line_add});
    registerTransaction(ID_write_phys_hmi_mult_assign_line_add, {ID_phys_hmi_mult_assign_line_add}, {});
    // Hands on to buildTransactions3 as the last step. Anything thrown there unwinds back through
    // this call as well.
    buildTransactions3();
}

// Commands 564 to 725.
void CAttributeCalculation::buildTransactions3() {
    // The HMI series ends in the _info items. After that the trans2 items begin, repeating many
    // trans1 names with the trans2 prefix, in an order of their own.
    registerTransaction(ID_read_phys_hmi_mult_100pc_value_add, {}, {ID_phys_hmi_mult_100pc_value_add});
    registerTransaction(ID_write_phys_hmi_mult_100pc_value_add, {ID_phys_hmi_mult_100pc_value_add}, {});
    registerTransaction(ID_read_phys_hmi_mult_format_add, {}, {ID_phys_hmi_mult_format_add});
    registerTransaction(ID_write_phys_hmi_mult_format_add, {ID_phys_hmi_mult_format_add}, {});
    registerTransaction(ID_read_phys_hmi_mult_display_mode_add, {}, {ID_phys_hmi_mult_display_mode_add});
    registerTransaction(ID_write_phys_hmi_mult_display_mode_add, {ID_phys_hmi_mult_display_mode_add}, {});
    // The _info variants of the assign-line, 100 % value, format and display-mode items, plain and
    // mult_, are each a read/write pair.
    registerTransaction(ID_read_phys_hmi_assign_line_info, {}, {ID_phys_hmi_assign_line_info});
    registerTransaction(ID_write_phys_hmi_assign_line_info, {ID_phys_hmi_assign_line_info}, {});
    registerTransaction(ID_read_phys_hmi_100pc_value_info, {}, {ID_phys_hmi_100pc_value_info});
    registerTransaction(ID_write_phys_hmi_100pc_value_info, {ID_phys_hmi_100pc_value_info}, {});
    registerTransaction(ID_read_phys_hmi_format_info, {}, {ID_phys_hmi_format_info});
    registerTransaction(ID_write_phys_hmi_format_info, {ID_phys_hmi_format_info}, {});
    registerTransaction(ID_read_phys_hmi_display_mode_info, {}, {ID_phys_hmi_display_mode_info});
    registerTransaction(ID_write_phys_hmi_display_mode_info, {ID_phys_hmi_display_mode_info}, {});
    registerTransaction(ID_read_phys_hmi_mult_assign_line_info, {}, {ID_phys_hmi_mult_assign_line_info});
    registerTransaction(ID_write_phys_hmi_mult_assign_line_info, {ID_phys_hmi_mult_assign_line_info}, {});
    registerTransaction(ID_read_phys_hmi_mult_100pc_value_info, {}, {ID_phys_hmi_mult_100pc_value_info});
    registerTransaction(ID_write_phys_hmi_mult_100pc_value_info, {ID_phys_hmi_mult_100pc_value_info}, {});
    registerTransaction(ID_read_phys_hmi_mult_format_info, {}, {ID_phys_hmi_mult_format_info});
    registerTransaction(ID_write_phys_hmi_mult_format_info, {ID_phys_hmi_mult_format_info}, {});
    registerTransaction(ID_read_phys_hmi_mult_display_mode_info, {}, {ID_phys_hmi_mult_display_mode_info});
    registerTransaction(ID_write_phys_hmi_mult_display_mode_info, {ID_phys_hmi_mult_display_mode_info}, {});
    // xline_calc_m_val is a read/write pair and is the last phys_ item of this link.
    registerTransaction(ID_read_phys_hmi_xline_calc_m_val, {}, {ID_phys_hmi_xline_calc_m_val});
    registerTransaction(ID_write_phys_hmi_xline_calc_m_val, {ID_phys_hmi_xline_calc_m_val}, {});
    // Six trans2 reads return value-plus-status triples: flow velocity, then averaged volume flow,
    // volume flow sum, volume flow difference, averaged sound velocity and averaged flow velocity.
    // None of them gets a write here.
    registerTransaction(ID_read_trans2_flow_velocity, {}, {ID_trans2_flow_velocity_value,
        ID_trans2_flow_velocity_status_quality, ID_trans2_flow_velocity_status_limit});
    // Signal strength sits between the triples as a single-variable read.
    registerTransaction(ID_read_trans2_signalstrength, {}, {ID_trans2_signalstrength});
    // For these averaged items the value entry is the bare item ID, such as
    // ID_trans2_volume_flow_avg, while trans2 flow velocity above uses a _value suffix. Each ID
    // must be written exactly as the catalogue names it.
    registerTransaction(ID_read_trans2_volume_flow_avg, {}, {ID_trans2_volume_flow_avg,
        ID_trans2_volume_flow_avg_status_quality, ID_trans2_volume_flow_avg_status_limit});
    registerTransaction(ID_read_trans2_volume_flow_sum, {}, {ID_trans2_volume_flow_sum,
        ID_trans2_volume_flow_sum_status_quality, ID_trans2_volume_flow_sum_status_limit});
    registerTransaction(ID_read_trans2_volume_flow_diff, {}, {ID_trans2_volume_flow_diff,
        ID_trans2_volume_flow_diff_status_quality, ID_trans2_volume_flow_diff_status_limit});
    registerTransaction(ID_read_trans2_sound_velocity_avg, {}, {ID_trans2_sound_velocity_avg,
        ID_trans2_sound_velocity_avg_status_quality, ID_trans2_sound_velocity_avg_status_limit});
    registerTransaction(ID_read_trans2_flow_velocity_avg, {}, {ID_trans2_flow_velocity_avg,
        ID_trans2_flow_velocity_avg_status_quality, ID_trans2_flow_velocity_avg_status_limit});
    // The cutoff and pressure-shock items come as read/write pairs, as in trans1.
    registerTransaction(ID_read_trans2_low_flow_cutoff_assign, {}, {ID_trans2_low_flow_cutoff_assign});
    registerTransaction(ID_write_trans2_low_flow_cutoff_assign, {ID_trans2_low_flow_cutoff_assign}, {});
    registerTransaction(ID_read_trans2_low_flow_cutoff_off_value, {}, {ID_trans2_low_flow_cutoff_off_value});
    registerTransaction(ID_write_trans2_low_flow_cutoff_off_value, {ID_trans2_low_flow_cutoff_off_value}, {});
    registerTransaction(ID_read_trans2_pressure_shock_surpres, {}, {ID_trans2_pressure_shock_surpres});
    registerTransaction(ID_write_trans2_pressure_shock_surpres, {ID_trans2_pressure_shock_surpres}, {});
    // trans2 pipe_standard comes here, after the cutoff and pressure-shock items, whereas trans1
    // pipe_standard was registered near the start of buildTransactions. The two prefixes do not
    // share one call order.
    registerTransaction(ID_read_trans2_pipe_standard, {}, {ID_trans2_pipe_standard});
    registerTransaction(ID_write_trans2_pipe_standard, {ID_trans2_pipe_standard}, {});
    registerTransaction(ID_read_trans2_nominal_diameter, {}, {ID_trans2_nominal_diameter});
    registerTransaction(ID_write_trans2_nominal_diameter, {ID_trans2_nominal_diameter}, {});
    registerTransaction(ID_read_trans2_pipe_material, {}, {ID_trans2_pipe_material});
    registerTransaction(ID_write_trans2_pipe_material, {ID_trans2_pipe_material}, {});
    registerTransaction(ID_read_trans2_reference_value, {}, {ID_trans2_reference_value});
    registerTransaction(ID_write_trans2_reference_value, {ID_trans2_reference_value}, {});
    registerTransaction(ID_read_trans2_sound_velocity_pipe, {}, {ID_trans2_sound_velocity_pipe});
    registerTransaction(ID_write_trans2_sound_velocity_pipe, {ID_trans2_sound_velocity_pipe}, {});
    registerTransaction(ID_read_trans2_circumference, {}, {ID_trans2_circumference});
    registerTransaction(ID_write_trans2_circumference, {ID_trans2_circumference}, {});
    registerTransaction(ID_read_trans2_pipe_diameter, {}, {ID_trans2_pipe_diameter});
    registerTransaction(ID_write_trans2_pipe_diameter, {ID_trans2_pipe_diameter}, {});
    registerTransaction(ID_read_trans2_wall_thickness, {}, {ID_trans2_wall_thickness});
    registerTransaction(ID_write_trans2_wall_thickness, {ID_trans2_wall_thickness}, {});
    // Liner material, liner sound velocity, liner thickness and the long pipe sound velocity are
    // pairs in the same order as their trans1 twins.
    registerTransaction(ID_read_trans2_liner_material, {}, {ID_trans2_liner_material});
    registerTransaction(ID_write_trans2_liner_material, {ID_trans2_liner_material}, {});
    registerTransaction(ID_read_trans2_sound_velocity_liner, {}, {ID_trans2_sound_velocity_liner});
    registerTransaction(ID_write_trans2_sound_velocity_liner, {ID_trans2_sound_velocity_liner}, {});
    registerTransaction(ID_read_trans2_liner_thickness, {}, {ID_trans2_liner_thickness});
    registerTransaction(ID_write_trans2_liner_thickness, {ID_trans2_liner_thickness}, {});
    registerTransaction(ID_read_trans2_sound_velocity_pipe_long, {}, {ID_trans2_sound_velocity_pipe_long});
    registerTransaction(ID_write_trans2_sound_velocity_pipe_long, {ID_trans2_sound_velocity_pipe_long}, {});
    registerTransaction(ID_read_trans2_liquid, {}, {ID_trans2_liquid});
    registerTransaction(ID_write_trans2_liquid, {ID_trans2_liquid}, {});
    registerTransaction(ID_read_trans2_liquid_temperature, {}, {ID_trans2_liquid_temperature});
    registerTransaction(ID_write_trans2_liquid_temperature, {ID_trans2_liquid_temperature}, {});
    registerTransaction(ID_read_trans2_liquid_sound_velocity, {}, {ID_trans2_liquid_sound_velocity});
    registerTransaction(ID_write_trans2_liquid_sound_velocity, {ID_trans2_liquid_sound_velocity}, {});
    registerTransaction(ID_read_trans2_liquid_viscosity, {}, {ID_trans2_liquid_viscosity});
    registerTransaction(ID_write_trans2_liquid_viscosity, {ID_trans2_liquid_viscosity}, {});
    registerTransaction(ID_read_trans2_min_sound_velocity_liquid, {}, {ID_trans2_min_sound_velocity_liquid});
    registerTransaction(ID_write_trans2_min_sound_velocity_liquid, {ID_trans2_min_sound_velocity_liquid}, {});
    registerTransaction(ID_read_trans2_max_sound_velocity_liquid, {}, {ID_trans2_max_sound_velocity_liquid});
    registerTransaction(ID_write_trans2_max_sound_velocity_liquid, {ID_trans2_max_sound_velocity_liquid}, {});
    registerTransaction(ID_read_trans2_system_flow_damping, {}, {ID_trans2_system_flow_damping});
    registerTransaction(ID_write_trans2_system_flow_damping, {ID_trans2_system_flow_damping}, {});
    registerTransaction(ID_read_trans2_system_positive_zero_return, {}, {ID_trans2_system_positive_zero_return});
    registerTransaction(ID_write_trans2_system_positive_zero_return, {ID_trans2_system_positive_zero_return}, {});
    // The trans2 sensor measurement, type, configuration and cable length are read/write pairs.
    registerTransaction(ID_read_trans2_sensor_measurement, {}, {ID_trans2_sensor_measurement});
    registerTransaction(ID_write_trans2_sensor_measurement, {ID_trans2_sensor_measurement}, {});
    registerTransaction(ID_read_trans2_sensor_type, {}, {ID_trans2_sensor_type});
    registerTransaction(ID_write_trans2_sensor_type, {ID_trans2_sensor_type}, {});
    registerTransaction(ID_read_trans2_sensor_config, {}, {ID_trans2_sensor_config});
    registerTransaction(ID_write_trans2_sensor_config, {ID_trans2_sensor_config}, {});
    registerTransaction(ID_read_trans2_sensor_cable_length, {}, {ID_trans2_sensor_cable_length});
    registerTransaction(ID_write_trans2_sensor_cable_length, {ID_trans2_sensor_cable_length}, {});
    // As in trans1, sensor_position gets a read and no write.
    registerTransaction(ID_read_trans2_sensor_position, {}, {ID_trans2_sensor_position});
    registerTransaction(ID_read_trans2_sensor_wire_length, {}, {ID_trans2_sensor_wire_length});
    registerTransaction(ID_write_trans2_sensor_wire_length, {ID_trans2_sensor_wire_length}, {});
    // Distance, path length and calibration factor again get reads only. The zero point and
    // correction factor that follow are writable.
    registerTransaction(ID_read_trans2_sensor_distance, {}, {ID_trans2_sensor_distance});
    registerTransaction(ID_read_trans2_sensor_path_length, {}, {ID_trans2_sensor_path_length});
    registerTransaction(ID_read_trans2_sensor_calibration_factor, {}, {ID_trans2_sensor_calibration_factor});
    registerTransaction(ID_read_trans2_sensor_zero_point, {}, {ID_trans2_sensor_zero_point});
    registerTransaction(ID_write_trans2_sensor_zero_point, {ID_trans2_sensor_zero_point}, {});
    registerTransaction(ID_read_trans2_sensor_correction_factor, {}, {ID_trans2_sensor_correction_factor});
    registerTransaction(ID_write_trans2_sensor_correction_factor, {ID_trans2_sensor_correction_factor}, {});
    registerTransaction(ID_read_trans2_sensor_dev_sensor, {}, {ID_trans2_sensor_dev_sensor});
    registerTransaction(ID_write_trans2_sensor_dev_sensor, {ID_trans2_sensor_dev_sensor}, {});
    registerTransaction(ID_read_trans2_sensor_dev_path_length, {}, {ID_trans2_sensor_dev_path_length});
    registerTransaction(ID_write_trans2_sensor_dev_path_length, {ID_trans2_sensor_dev_path_length}, {});
    // Chains to buildTransactions4. Its registrations happen while this function's frame is still
    // active.
    buildTransactions4();
}

// Commands 727 to 1135.
void CAttributeCalculation::buildTransactions4() {
    // Finishes the trans2 sensor and srv items. Then come the TOT_overflow pairs of func12 and
    // func13, and the phys_ and func1_AI_ items.
    registerTransaction(ID_read_trans2_sensor_reynolds_number, {}, {ID_trans2_sensor_reynolds_number});
    registerTransaction(ID_write_trans2_sensor_reynolds_number, {ID_trans2_sensor_reynolds_number}, {});
    // The srv_ timing reads of trans2 have no writes, matching trans1. The frequency, voltage,
    // gain and status pairs follow.
    registerTransaction(ID_read_trans2_srv_delta_t, {}, {ID_trans2_srv_delta_t});
    registerTransaction(ID_read_trans2_srv_act_transit_time, {}, {ID_trans2_srv_act_transit_time});
    registerTransaction(ID_read_trans2_srv_nom_transit_time, {}, {ID_trans2_srv_nom_transit_time});
    registerTransaction(ID_read_trans2_srv_time_flight_min, {}, {ID_trans2_srv_time_flight_min});
    registerTransaction(ID_read_trans2_srv_time_flight_max, {}, {ID_trans2_srv_time_flight_max});
    registerTransaction(ID_read_trans2_srv_burst_frequency, {}, {ID_trans2_srv_burst_frequency});
    registerTransaction(ID_write_trans2_srv_burst_frequency, {ID_trans2_srv_burst_frequency}, {});
    registerTransaction(ID_read_trans2_srv_rcv_frequency, {}, {ID_trans2_srv_rcv_frequency});
    registerTransaction(ID_write_trans2_srv_rcv_frequency, {ID_trans2_srv_rcv_frequency}, {});
    registerTransaction(ID_read_trans2_srv_reson_frequency, {}, {ID_trans2_srv_reson_frequency});
    registerTransaction(ID_write_trans2_srv_reson_frequency, {ID_trans2_srv_reson_frequency}, {});
    registerTransaction(ID_read_trans2_srv_burst_voltage, {}, {ID_trans2_srv_burst_voltage});
    registerTransaction(ID_write_trans2_srv_burst_voltage, {ID_trans2_srv_burst_voltage}, {});
    registerTransaction(ID_read_trans2_srv_gain_amp, {}, {ID_trans2_srv_gain_amp});
    registerTransaction(ID_write_trans2_srv_gain_amp, {ID_trans2_srv_gain_amp}, {});
    registerTransaction(ID_read_trans2_srv_status_amp, {}, {ID_trans2_srv_status_amp});
    registerTransaction(ID_write_trans2_srv_status_amp, {ID_trans2_srv_status_amp}, {});
    // In trans2 the simulation measurand comes before the simulation values, the reverse of
    // trans1. Once more the two value reads precede the two value writes.
    registerTransaction(ID_read_trans2_sim_measurand, {}, {ID_trans2_sim_measurand});
    registerTransaction(ID_write_trans2_sim_measurand, {ID_trans2_sim_measurand}, {});
    registerTransaction(ID_read_trans2_sim_value, {}, {ID_trans2_sim_value});
    registerTransaction(ID_read_trans2_sim_value_flow, {}, {ID_trans2_sim_value_flow});
    registerTransaction(ID_write_trans2_sim_value, {ID_trans2_sim_value}, {});
    registerTransaction(ID_write_trans2_sim_value_flow, {ID_trans2_sim_value_flow}, {});
    // The simulation fail-safe mode of trans2 is a read/write pair.
    registerTransaction(ID_read_trans2_sim_fsafe_mode, {}, {ID_trans2_sim_fsafe_mode});
    registerTransaction(ID_write_trans2_sim_fsafe_mode, {ID_trans2_sim_fsafe_mode}, {});
    // Here each disp_ read sits next to the store_ read and write with the same suffix. In trans1
    // the disp_ reads and the store_ pairs fall in different links.
    registerTransaction(ID_read_trans2_disp_sound_velo_pipe, {}, {ID_trans2_disp_sound_velo_pipe});
    registerTransaction(ID_read_trans2_store_sound_velo_pipe, {}, {ID_trans2_store_sound_velo_pipe});
    registerTransaction(ID_write_trans2_store_sound_velo_pipe, {ID_trans2_store_sound_velo_pipe}, {});
    registerTransaction(ID_read_trans2_disp_wall_thickness, {}, {ID_trans2_disp_wall_thickness});
    registerTransaction(ID_read_trans2_store_wall_thickness, {}, {ID_trans2_store_wall_thickness});
    registerTransaction(ID_write_trans2_store_wall_thickness, {ID_trans2_store_wall_thickness}, {});
    registerTransaction(ID_read_trans2_disp_sound_velo_liquid, {}, {ID_trans2_disp_sound_velo_liquid});
    registerTransaction(ID_read_trans2_store_sound_velo_liquid, {}, {ID_trans2_store_sound_velo_liquid});
    registerTransaction(ID_write_trans2_store_sound_velo_liquid, {ID_trans2_store_sound_velo_liquid}, {});
    // TOT_overflow pairs for func12 and func13. The func11 pair was registered near the start of
    // buildTransactions.
    registerTransaction(ID_read_func12_TOT_overflow, {}, {ID_func12_TOT_overflow});
    registerTransaction(ID_write_func12_TOT_overflow, {ID_func12_TOT_overflow}, {});
    registerTransaction(ID_read_func13_TOT_overflow, {}, {ID_func13_TOT_overflow});
    registerTransaction(ID_write_func13_TOT_overflow, {ID_func13_TOT_overflow}, {});
    // phys_ident_number_DIAGNOSTIC gets a read and no write, while phys_ident_number further down
    // gets a write as well.
    registerTransaction(ID_read_phys_ident_number_DIAGNOSTIC, {}, {ID_phys_ident_number_DIAGNOSTIC});
    // One read fills seven variables: the numbered software_rev parts 000 to 005 and a final _rest
    // entry, in that order. Seven Insert calls go into one reply set.
    registerTransaction(ID_read_phys_software_rev_numeric, {}, {ID_phys_software_rev_000, ID_phys_software_rev_001,
        ID_phys_software_rev_002, ID_phys_software_rev_003, ID_phys_software_rev_004, ID_phys_software_rev_005,
        ID_phys_software_rev_rest});
    // The block-header read returns twelve phys_blk_ variables in one reply. func1, func2 and
    // func3 below each register a read of the same shape with their own _blk_ items, and no write
    // follows any of them here.
    registerTransaction(ID_read_phys_blk, {}, {ID_phys_blk_reserve, ID_phys_blk_object, ID_phys_blk_parent_class,
        ID_phys_blk_class, ID_phys_blk_dd_reference, ID_phys_blk_dd_rev, ID_phys_blk_profile, ID_phys_blk_profile_rev,
        ID_phys_blk_execution_time, ID_phys_blk_num_parameters, ID_phys_blk_index_view_1, ID_phys_blk_num_view_lists});
    // st_rev gets a read and no write. Tag description, strategy, alert key and target mode after
    // it are pairs.
    registerTransaction(ID_read_phys_st_rev, {}, {ID_phys_st_rev});
    registerTransaction(ID_read_phys_tag_desc, {}, {ID_phys_tag_desc});
    registerTransaction(ID_write_phys_tag_desc, {ID_phys_tag_desc}, {});
    registerTransaction(ID_read_phys_strategy, {}, {ID_phys_strategy});
    registerTransaction(ID_write_phys_strategy, {ID_phys_strategy}, {});
    registerTransaction(ID_read_phys_alert_key, {}, {ID_phys_alert_key});
    registerTransaction(ID_write_phys_alert_key, {ID_phys_alert_key}, {});
    registerTransaction(ID_read_phys_target_mode, {}, {ID_phys_target_mode});
    registerTransaction(ID_write_phys_target_mode, {ID_phys_target_mode}, {});
    // Actual, permitted and normal mode come back together, and no write follows for them. Only
    // target_mode, registered just above, has a write.
    registerTransaction(ID_read_phys_mode, {}, {ID_phys_actual_mode, ID_phys_permitted_mode, ID_phys_normal_mode});
    // The four alarm-summary parts (current, unacknowledged, unreported, disabled) arrive in one
    // reply, with no write registered.
    registerTransaction(ID_read_phys_alarm, {}, {ID_phys_current_state_alarm_sum,
        ID_phys_unacknowledged_state_alarm_sum, ID_phys_unreported_state_alarm_sum, ID_phys_disabled_state_alarm_sum});
    // The software and hardware revisions, manufacturer and device IDs, serial number, diagnosis
    // fields and certification get reads only. write_locking below is the first with a write
    // again.
    registerTransaction(ID_read_phys_software_rev, {}, {ID_phys_software_rev});
    registerTransaction(ID_read_phys_hardware_rev, {}, {ID_phys_hardware_rev});
    registerTransaction(ID_read_phys_device_man_id, {}, {ID_phys_device_man_id});
    registerTransaction(ID_read_phys_device_id, {}, {ID_phys_device_id});
    registerTransaction(ID_read_phys_device_ser_num, {}, {ID_phys_device_ser_num});
    registerTransaction(ID_read_phys_diagnosis, {}, {ID_phys_diagnosis});
    registerTransaction(ID_read_phys_diagnosis_extension, {}, {ID_phys_diagnosis_extension});
    registerTransaction(ID_read_phys_diagnosis_mask, {}, {ID_phys_diagnosis_mask});
    registerTransaction(ID_read_phys_diagnosis_extension_mask, {}, {ID_phys_diagnosis_extension_mask});
    registerTransaction(ID_read_phys_device_certification, {}, {ID_phys_device_certification});
    // phys_write_locking gets both commands, unlike the _DIAGNOSTIC item of similar name that
    // buildTransactions registers with a read alone.
    registerTransaction(ID_read_phys_write_locking, {}, {ID_phys_write_locking});
    registerTransaction(ID_write_phys_write_locking, {ID_phys_write_locking}, {});
    // Factory reset, descriptor, message, install date and ident number are read/write pairs.
    registerTransaction(ID_read_phys_factory_reset, {}, {ID_phys_factory_reset});
    registerTransaction(ID_write_phys_factory_reset, {ID_phys_factory_reset}, {});
    registerTransaction(ID_read_phys_descriptor, {}, {ID_phys_descriptor});
    registerTransaction(ID_write_phys_descriptor, {ID_phys_descriptor}, {});
    registerTransaction(ID_read_phys_message, {}, {ID_phys_message});
    registerTransaction(ID_write_phys_message, {ID_phys_message}, {});
    registerTransaction(ID_read_phys_install_date, {}, {ID_phys_install_date});
    registerTransaction(ID_write_phys_install_date, {ID_phys_install_date}, {});
    registerTransaction(ID_read_phys_ident_number, {}, {ID_phys_ident_number});
    registerTransaction(ID_write_phys_ident_number, {ID_phys_ident_number}, {});
    // hw_write_protection gets a read and no write, and closes the phys_ items of this link.
    registerTransaction(ID_read_phys_hw_write_protection, {}, {ID_phys_hw_write_protection});
    // The func1_AI_ items start with filter time and channel as pairs, then the twelve-entry block
    // header.
    registerTransaction(ID_read_func1_AI_pv_ftime, {}, {ID_func1_AI_pv_ftime});
    registerTransaction(ID_write_func1_AI_pv_ftime, {ID_func1_AI_pv_ftime}, {});
    registerTransaction(ID_read_func1_AI_channel, {}, {ID_func1_AI_channel});
    registerTransaction(ID_write_func1_AI_channel, {ID_func1_AI_channel}, {});
    registerTransaction(ID_read_func1_AI_blk, {}, {ID_func1_AI_blk_reserve, ID_func1_AI_blk_object,
        ID_func1_AI_blk_parent_class, ID_func1_AI_blk_class, ID_func1_AI_blk_dd_reference, ID_func1_AI_blk_dd_rev,
        ID_func1_AI_blk_profile, ID_func1_AI_blk_profile_rev, ID_func1_AI_blk_execution_time,
        ID_func1_AI_blk_num_parameters, ID_func1_AI_blk_index_view_1, ID_func1_AI_blk_num_view_lists});
    registerTransaction(ID_read_func1_AI_st_rev, {}, {ID_func1_AI_st_rev});
    // Tag description, strategy, alert key and target mode of func1 are pairs, in the same order
    // as the phys_ ones.
    registerTransaction(ID_read_func1_AI_tag_desc, {}, {ID_func1_AI_tag_desc});
    registerTransaction(ID_write_func1_AI_tag_desc, {ID_func1_AI_tag_desc}, {});
    registerTransaction(ID_read_func1_AI_strategy, {}, {ID_func1_AI_strategy});
    registerTransaction(ID_write_func1_AI_strategy, {ID_func1_AI_strategy}, {});
    registerTransaction(ID_read_func1_AI_alert_key, {}, {ID_func1_AI_alert_key});
    registerTransaction(ID_write_func1_AI_alert_key, {ID_func1_AI_alert_key}, {});
    registerTransaction(ID_read_func1_AI_target_mode, {}, {ID_func1_AI_target_mode});
    registerTransaction(ID_write_func1_AI_target_mode, {ID_func1_AI_target_mode}, {});
    // The func1 mode triple, like the phys_ one, has a read and no write.
    registerTransaction(ID_read_func1_AI_mode, {}, {ID_func1_AI_actual_mode, ID_func1_AI_permitted_mode,
        ID_func1_AI_normal_mode});
    // The four func1 alarm-summary parts form one read-only reply.
    registerTransaction(ID_read_func1_AI_alarm, {}, {ID_func1_AI_current_state_alarm_sum,
        ID_func1_AI_unacknowledged_state_alarm_sum, ID_func1_AI_unreported_state_alarm_sum,
        ID_func1_AI_disabled_state_alarm_sum});
    // Batch information is read and written as one group of four variables. The reply of the read
    // and the request of the write list the same four IDs in the same order.
    registerTransaction(ID_read_func1_AI_batch_information, {}, {ID_func1_AI_batch_id, ID_func1_AI_batch_unit,
        ID_func1_AI_batch_operation, ID_func1_AI_batch_phase});
    registerTransaction(ID_write_func1_AI_batch_information, {ID_func1_AI_batch_id, ID_func1_AI_batch_unit,
        ID_func1_AI_batch_operation, ID_func1_AI_batch_phase}, {});
    // The out value and its two status parts are read together and can be written together. The
    // trans1 flow velocity triple has only a read.
    registerTransaction(ID_read_func1_AI_out, {}, {ID_func1_AI_out_value, ID_func1_AI_out_status_quality,
        ID_func1_AI_out_status_limit});
    registerTransaction(ID_write_func1_AI_out, {ID_func1_AI_out_value, ID_func1_AI_out_status_quality,
        ID_func1_AI_out_status_limit}, {});
    // pv carries the upper and then the lower range value in both directions.
    registerTransaction(ID_read_func1_AI_pv, {}, {ID_func1_AI_pv_upper_range_value, ID_func1_AI_pv_lower_range_value});
    registerTransaction(ID_write_func1_AI_pv, {ID_func1_AI_pv_upper_range_value, ID_func1_AI_pv_lower_range_value}, {});
    // Chains to buildTransactions5. The func1 scale items continue there.
    buildTransactions5();
}

// Commands 1138 to 1462.
void CAttributeCalculation::buildTransactions5() {
    // Two reads cover the output scale. This one yields the upper and lower range values followed
    // by a 2-byte and a 1-byte dummy.
    registerTransaction(ID_read_func1_AI_out_scale, {}, {ID_func1_AI_out_upper_range_value,
        ID_func1_AI_out_lower_range_value, ID_dummy_2bytes_value, ID_dummy_1byte_value});
    // This one yields a float dummy twice, then unit and decimal point. Listing
    // ID_dummy_float_value twice calls Insert twice with one definition.
    registerTransaction(ID_read_func1_AI_out_scale_2, {}, {ID_dummy_float_value, ID_dummy_float_value,
        ID_func1_AI_out_unit, ID_func1_AI_out_decimal_point});
    // The write takes the real entries of both reads: upper and lower range value from
    // read_func1_AI_out_scale, and unit and decimal point from read_func1_AI_out_scale_2. That
    // makes four request variables and no dummies.
    registerTransaction(ID_write_func1_AI_out_scale, {ID_func1_AI_out_upper_range_value,
        ID_func1_AI_out_lower_range_value, ID_func1_AI_out_unit, ID_func1_AI_out_decimal_point}, {});
    // Linearisation type, fail-safe type and fail-safe value are read/write pairs.
    registerTransaction(ID_read_func1_AI_lin_type, {}, {ID_func1_AI_lin_type});
    registerTransaction(ID_write_func1_AI_lin_type, {ID_func1_AI_lin_type}, {});
    registerTransaction(ID_read_func1_AI_FSafeType, {}, {ID_func1_AI_FSafeType});
    registerTransaction(ID_write_func1_AI_FSafeType, {ID_func1_AI_FSafeType}, {});
    registerTransaction(ID_read_func1_AI_FSafeValue, {}, {ID_func1_AI_FSafeValue});
    registerTransaction(ID_write_func1_AI_FSafeValue, {ID_func1_AI_FSafeValue}, {});
    // The alarm hysteresis and the four limits (hi_hi, hi, lo, lo_lo) each form a read/write pair.
    registerTransaction(ID_read_func1_AI_alarm_hys, {}, {ID_func1_AI_alarm_hys});
    registerTransaction(ID_write_func1_AI_alarm_hys, {ID_func1_AI_alarm_hys}, {});
    registerTransaction(ID_read_func1_AI_hi_hi_lim, {}, {ID_func1_AI_hi_hi_lim});
    registerTransaction(ID_write_func1_AI_hi_hi_lim, {ID_func1_AI_hi_hi_lim}, {});
    registerTransaction(ID_read_func1_AI_hi_lim, {}, {ID_func1_AI_hi_lim});
    registerTransaction(ID_write_func1_AI_hi_lim, {ID_func1_AI_hi_lim}, {});
    registerTransaction(ID_read_func1_AI_lo_lim, {}, {ID_func1_AI_lo_lim});
    registerTransaction(ID_write_func1_AI_lo_lim, {ID_func1_AI_lo_lim}, {});
    registerTransaction(ID_read_func1_AI_lo_lo_lim, {}, {ID_func1_AI_lo_lo_lim});
    registerTransaction(ID_write_func1_AI_lo_lo_lim, {ID_func1_AI_lo_lo_lim}, {});
    // Each of the four alarm records is read as five variables (unacknowledged, state, time stamp,
    // subcode, value), and no write follows.
    registerTransaction(ID_read_func1_AI_hi_hi_alm, {}, {ID_func1_AI_hi_hi_alm_unacknowledged,
        ID_func1_AI_hi_hi_alm_state, ID_func1_AI_hi_hi_alm_time_stamp, ID_func1_AI_hi_hi_alm_subcode,
        ID_func1_AI_hi_hi_alm_value});
    registerTransaction(ID_read_func1_AI_hi_alm, {}, {ID_func1_AI_hi_alm_unacknowledged, ID_func1_AI_hi_alm_state,
        ID_func1_AI_hi_alm_time_stamp, ID_func1_AI_hi_alm_subcode, ID_func1_AI_hi_alm_value});
    registerTransaction(ID_read_func1_AI_lo_alm, {}, {ID_func1_AI_lo_alm_unacknowledged, ID_func1_AI_lo_alm_state,
        ID_func1_AI_lo_alm_time_stamp, ID_func1_AI_lo_alm_subcode, ID_func1_AI_lo_alm_value});
    registerTransaction(ID_read_func1_AI_lo_lo_alm, {}, {ID_func1_AI_lo_lo_alm_unacknowledged,
        ID_func1_AI_lo_lo_alm_state, ID_func1_AI_lo_lo_alm_time_stamp, ID_func1_AI_lo_lo_alm_subcode,
        ID_func1_AI_lo_lo_alm_value});
    // Simulation status quality, status limit, value and the enable flag travel as one group of
    // four in both directions.
    registerTransaction(ID_read_func1_AI_simulate, {}, {ID_func1_AI_simulate_status_quality,
        ID_func1_AI_simulate_status_limit, ID_func1_AI_simulate_value, ID_func1_AI_simulation_enabled});
    registerTransaction(ID_write_func1_AI_simulate, {ID_func1_AI_simulate_status_quality,
        ID_func1_AI_simulate_status_limit, ID_func1_AI_simulate_value, ID_func1_AI_simulation_enabled}, {});
    // The unit text pair ends the func1_AI_ items.
    registerTransaction(ID_read_func1_AI_out_unit_text, {}, {ID_func1_AI_out_unit_text});
    registerTransaction(ID_write_func1_AI_out_unit_text, {ID_func1_AI_out_unit_text}, {});
    // func2_AI_ repeats the func1_AI_ sequence with func2 items. Each block's calls are written
    // out separately, so a change to one does not carry over to the others.
    registerTransaction(ID_read_func2_AI_pv_ftime, {}, {ID_func2_AI_pv_ftime});
    registerTransaction(ID_write_func2_AI_pv_ftime, {ID_func2_AI_pv_ftime}, {});
    registerTransaction(ID_read_func2_AI_channel, {}, {ID_func2_AI_channel});
    registerTransaction(ID_write_func2_AI_channel, {ID_func2_AI_channel}, {});
    registerTransaction(ID_read_func2_AI_blk, {}, {ID_func2_AI_blk_reserve, ID_func2_AI_blk_object,
        ID_func2_AI_blk_parent_class, ID_func2_AI_blk_class, ID_func2_AI_blk_dd_reference, ID_func2_AI_blk_dd_rev,
        ID_func2_AI_blk_profile, ID_func2_AI_blk_profile_rev, ID_func2_AI_blk_execution_time,
        ID_func2_AI_blk_num_parameters, ID_func2_AI_blk_index_view_1, ID_func2_AI_blk_num_view_lists});
    registerTransaction(ID_read_func2_AI_st_rev, {}, {ID_func2_AI_st_rev});
    // func2 registers no strategy commands: tag_desc is followed directly by alert_key, whereas
    // func1 and func3 register strategy in between.
    registerTransaction(ID_read_func2_AI_tag_desc, {}, {ID_func2_AI_tag_desc});
    registerTransaction(ID_write_func2_AI_tag_desc, {ID_func2_AI_tag_desc}, {});
    registerTransaction(ID_read_func2_AI_alert_key, {}, {ID_func2_AI_alert_key});
    registerTransaction(ID_write_func2_AI_alert_key, {ID_func2_AI_alert_key}, {});
    registerTransaction(ID_read_func2_AI_target_mode, {}, {ID_func2_AI_target_mode});
    registerTransaction(ID_write_func2_AI_target_mode, {ID_func2_AI_target_mode}, {});
    // The func2 mode triple and alarm summary get reads alone.
    registerTransaction(ID_read_func2_AI_mode, {}, {ID_func2_AI_actual_mode, ID_func2_AI_permitted_mode,
        ID_func2_AI_normal_mode});
    registerTransaction(ID_read_func2_AI_alarm, {}, {ID_func2_AI_current_state_alarm_sum,
        ID_func2_AI_unacknowledged_state_alarm_sum, ID_func2_AI_unreported_state_alarm_sum,
        ID_func2_AI_disabled_state_alarm_sum});
    // Batch information of func2 is read and written as the same four variables.
    registerTransaction(ID_read_func2_AI_batch_information, {}, {ID_func2_AI_batch_id, ID_func2_AI_batch_unit,
        ID_func2_AI_batch_operation, ID_func2_AI_batch_phase});
    registerTransaction(ID_write_func2_AI_batch_information, {ID_func2_AI_batch_id, ID_func2_AI_batch_unit,
        ID_func2_AI_batch_operation, ID_func2_AI_batch_phase}, {});
    // The func2 out value and status parts are read and written as one triple.
    registerTransaction(ID_read_func2_AI_out, {}, {ID_func2_AI_out_value, ID_func2_AI_out_status_quality,
        ID_func2_AI_out_status_limit});
    registerTransaction(ID_write_func2_AI_out, {ID_func2_AI_out_value, ID_func2_AI_out_status_quality,
        ID_func2_AI_out_status_limit}, {});
    registerTransaction(ID_read_func2_AI_pv, {}, {ID_func2_AI_pv_upper_range_value, ID_func2_AI_pv_lower_range_value});
    registerTransaction(ID_write_func2_AI_pv, {ID_func2_AI_pv_upper_range_value, ID_func2_AI_pv_lower_range_value}, {});
    // func2's scale reads use their own dummies, suffixed 2 (func3 uses suffix 3), instead of the
    // func1 dummies. The write below again lists the four real variables.
    registerTransaction(ID_read_func2_AI_out_scale, {}, {ID_func2_AI_out_upper_range_value,
        ID_func2_AI_out_lower_range_value, ID_dummy_2bytes_value2, ID_dummy_1byte_value2});
    // The float dummy of func2 is listed twice, giving two Insert calls with the same definition.
    registerTransaction(ID_read_func2_AI_out_scale_2, {}, {ID_dummy_float_value2, ID_dummy_float_value2,
        ID_func2_AI_out_unit, ID_func2_AI_out_decimal_point});
    registerTransaction(ID_write_func2_AI_out_scale, {ID_func2_AI_out_upper_range_value,
        ID_func2_AI_out_lower_range_value, ID_func2_AI_out_unit, ID_func2_AI_out_decimal_point}, {});
    registerTransaction(ID_read_func2_AI_lin_type, {}, {ID_func2_AI_lin_type});
    registerTransaction(ID_write_func2_AI_lin_type, {ID_func2_AI_lin_type}, {});
    registerTransaction(ID_read_func2_AI_FSafeType, {}, {ID_func2_AI_FSafeType});
    registerTransaction(ID_write_func2_AI_FSafeType, {ID_func2_AI_FSafeType}, {});
    registerTransaction(ID_read_func2_AI_FSafeValue, {}, {ID_func2_AI_FSafeValue});
    registerTransaction(ID_write_func2_AI_FSafeValue, {ID_func2_AI_FSafeValue}, {});
    // Hysteresis and the four limits of func2 are read/write pairs, as in func1.
    registerTransaction(ID_read_func2_AI_alarm_hys, {}, {ID_func2_AI_alarm_hys});
    registerTransaction(ID_write_func2_AI_alarm_hys, {ID_func2_AI_alarm_hys}, {});
    registerTransaction(ID_read_func2_AI_hi_hi_lim, {}, {ID_func2_AI_hi_hi_lim});
    registerTransaction(ID_write_func2_AI_hi_hi_lim, {ID_func2_AI_hi_hi_lim}, {});
    registerTransaction(ID_read_func2_AI_hi_lim, {}, {ID_func2_AI_hi_lim});
    registerTransaction(ID_write_func2_AI_hi_lim, {ID_func2_AI_hi_lim}, {});
    registerTransaction(ID_read_func2_AI_lo_lim, {}, {ID_func2_AI_lo_lim});
    registerTransaction(ID_write_func2_AI_lo_lim, {ID_func2_AI_lo_lim}, {});
    registerTransaction(ID_read_func2_AI_lo_lo_lim, {}, {ID_func2_AI_lo_lo_lim});
    registerTransaction(ID_write_func2_AI_lo_lo_lim, {ID_func2_AI_lo_lo_lim}, {});
    // The func2 alarm records are five-variable reads without writes.
    registerTransaction(ID_read_func2_AI_hi_hi_alm, {}, {ID_func2_AI_hi_hi_alm_unacknowledged,
        ID_func2_AI_hi_hi_alm_state, ID_func2_AI_hi_hi_alm_time_stamp, ID_func2_AI_hi_hi_alm_subcode,
        ID_func2_AI_hi_hi_alm_value});
    registerTransaction(ID_read_func2_AI_hi_alm, {}, {ID_func2_AI_hi_alm_unacknowledged, ID_func2_AI_hi_alm_state,
        ID_func2_AI_hi_alm_time_stamp, ID_func2_AI_hi_alm_subcode, ID_func2_AI_hi_alm_value});
    registerTransaction(ID_read_func2_AI_lo_alm, {}, {ID_func2_AI_lo_alm_unacknowledged, ID_func2_AI_lo_alm_state,
        ID_func2_AI_lo_alm_time_stamp, ID_func2_AI_lo_alm_subcode, ID_func2_AI_lo_alm_value});
    registerTransaction(ID_read_func2_AI_lo_lo_alm, {}, {ID_func2_AI_lo_lo_alm_unacknowledged,
        ID_func2_AI_lo_lo_alm_state, ID_func2_AI_lo_lo_alm_time_stamp, ID_func2_AI_lo_lo_alm_subcode,
        ID_func2_AI_lo_lo_alm_value});
    // The func2 simulation group of four goes in both directions.
    registerTransaction(ID_read_func2_AI_simulate, {}, {ID_func2_AI_simulate_status_quality,
        ID_func2_AI_simulate_status_limit, ID_func2_AI_simulate_value, ID_func2_AI_simulation_enabled});
    registerTransaction(ID_write_func2_AI_simulate, {ID_func2_AI_simulate_status_quality,
        ID_func2_AI_simulate_status_limit, ID_func2_AI_simulate_value, ID_func2_AI_simulation_enabled}, {});
    registerTransaction(ID_read_func2_AI_out_unit_text, {}, {ID_func2_AI_out_unit_text});
    registerTransaction(ID_write_func2_AI_out_unit_text, {ID_func2_AI_out_unit_text}, {});
    // func3_AI_ begins and, unlike func2, includes strategy. It follows func1's order up to the
    // out_scale items.
    registerTransaction(ID_read_func3_AI_pv_ftime, {}, {ID_func3_AI_pv_ftime});
    registerTransaction(ID_write_func3_AI_pv_ftime, {ID_func3_AI_pv_ftime}, {});
    registerTransaction(ID_read_func3_AI_channel, {}, {ID_func3_AI_channel});
    registerTransaction(ID_write_func3_AI_channel, {ID_func3_AI_channel}, {});
    // The func3 block header is a twelve-entry read, shaped like those of phys, func1 and func2.
    registerTransaction(ID_read_func3_AI_blk, {}, {ID_func3_AI_blk_reserve, ID_func3_AI_blk_object,
        ID_func3_AI_blk_parent_class, ID_func3_AI_blk_class, ID_func3_AI_blk_dd_reference, ID_func3_AI_blk_dd_rev,
        ID_func3_AI_blk_profile, ID_func3_AI_blk_profile_rev, ID_func3_AI_blk_execution_time,
        ID_func3_AI_blk_num_parameters, ID_func3_AI_blk_index_view_1, ID_func3_AI_blk_num_view_lists});
    registerTransaction(ID_read_func3_AI_st_rev, {}, {ID_func3_AI_st_rev});
    registerTransaction(ID_read_func3_AI_tag_desc, {}, {ID_func3_AI_tag_desc});
    registerTransaction(ID_write_func3_AI_tag_desc, {ID_func3_AI_tag_desc}, {});
    registerTransaction(ID_read_func3_AI_strategy, {}, {ID_func3_AI_strategy});
    registerTransaction(ID_write_func3_AI_strategy, {ID_func3_AI_strategy}, {});
    registerTransaction(ID_read_func3_AI_alert_key, {}, {ID_func3_AI_alert_key});
    registerTransaction(ID_write_func3_AI_alert_key, {ID_func3_AI_alert_key}, {});
    registerTransaction(ID_read_func3_AI_target_mode, {}, {ID_func3_AI_target_mode});
    registerTransaction(ID_write_func3_AI_target_mode, {ID_func3_AI_target_mode}, {});
    // The func3 mode triple and alarm summary get reads and no writes.
    registerTransaction(ID_read_func3_AI_mode, {}, {ID_func3_AI_actual_mode, ID_func3_AI_permitted_mode,
        ID_func3_AI_normal_mode});
    registerTransaction(ID_read_func3_AI_alarm, {}, {ID_func3_AI_current_state_alarm_sum,
        ID_func3_AI_unacknowledged_state_alarm_sum, ID_func3_AI_unreported_state_alarm_sum,
        ID_func3_AI_disabled_state_alarm_sum});
    // Batch information of func3 is a four-variable group in both directions.
    registerTransaction(ID_read_func3_AI_batch_information, {}, {ID_func3_AI_batch_id, ID_func3_AI_batch_unit,
        ID_func3_AI_batch_operation, ID_func3_AI_batch_phase});
    registerTransaction(ID_write_func3_AI_batch_information, {ID_func3_AI_batch_id, ID_func3_AI_batch_unit,
        ID_func3_AI_batch_operation, ID_func3_AI_batch_phase}, {});
    // The func3 out value and status triple can be read and written.
    registerTransaction(ID_read_func3_AI_out, {}, {ID_func3_AI_out_value, ID_func3_AI_out_status_quality,
        ID_func3_AI_out_status_limit});
    registerTransaction(ID_write_func3_AI_out, {ID_func3_AI_out_value, ID_func3_AI_out_status_quality,
        ID_func3_AI_out_status_limit}, {});
    registerTransaction(ID_read_func3_AI_pv, {}, {ID_func3_AI_pv_upper_range_value, ID_func3_AI_pv_lower_range_value});
    registerTransaction(ID_write_func3_AI_pv, {ID_func3_AI_pv_upper_range_value, ID_func3_AI_pv_lower_range_value}, {});
    // func3's scale reads name the dummies suffixed 3. read_func3_AI_out_scale_2 lists
    // ID_dummy_float_value3 twice.
    registerTransaction(ID_read_func3_AI_out_scale, {}, {ID_func3_AI_out_upper_range_value,
        ID_func3_AI_out_lower_range_value, ID_dummy_2bytes_value3, ID_dummy_1byte_value3});
    registerTransaction(ID_read_func3_AI_out_scale_2, {}, {ID_dummy_float_value3, ID_dummy_float_value3,
        ID_func3_AI_out_unit, ID_func3_AI_out_decimal_point});
    // As for func1 and func2, the write takes upper and lower range value, unit and decimal point,
    // four variables with no dummies.
    registerTransaction(ID_write_func3_AI_out_scale, {ID_func3_AI_out_upper_range_value,
        ID_func3_AI_out_lower_range_value, ID_func3_AI_out_unit, ID_func3_AI_out_decimal_point}, {});
    // Last call of this link. The later transaction sets wait until buildTransactions6 returns,
    // and buildVariableDependencies waits until the whole chain has returned to buildDefinitions.
    buildTransactions6();
}
