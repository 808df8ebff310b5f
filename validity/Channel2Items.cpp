// Validity of channel 2's items.
#include "validity/ValidityTests.h"

// Decides, for each channel-2 parameter, whether it is currently valid. Entries listed with
// VALID_ALWAYS carry no condition in this file. Each hand-written valid_ function builds a
// CValidityTests from the calc and context it receives, and returns a boolean made from eq, ne and
// within tests on other items' values. Most conditions read ID_trans2_sensor_measurement, so one
// change to that item can switch the pipe, liner, sensor, display and store groups at once. A few
// conditions read ID_trans2_sim_measurand, ID_trans2_low_flow_cutoff_assign,
// ID_trans2_liner_material, ID_trans2_sensor_config or ID_trans1_lock_access_status. No function
// keeps state between calls, so they can be evaluated in any order.
VALID_ALWAYS(trans2_flow_velocity_value)
VALID_ALWAYS(trans2_flow_velocity_status_quality)
VALID_ALWAYS(trans2_flow_velocity_status_limit)
VALID_ALWAYS(trans2_signalstrength)
VALID_ALWAYS(trans2_volume_flow_avg)
VALID_ALWAYS(trans2_volume_flow_avg_status_quality)
VALID_ALWAYS(trans2_volume_flow_avg_status_limit)
VALID_ALWAYS(trans2_volume_flow_sum)
VALID_ALWAYS(trans2_volume_flow_sum_status_quality)
VALID_ALWAYS(trans2_volume_flow_sum_status_limit)
VALID_ALWAYS(trans2_volume_flow_diff)
VALID_ALWAYS(trans2_volume_flow_diff_status_quality)
VALID_ALWAYS(trans2_volume_flow_diff_status_limit)
VALID_ALWAYS(trans2_sound_velocity_avg)
VALID_ALWAYS(trans2_sound_velocity_avg_status_quality)
VALID_ALWAYS(trans2_sound_velocity_avg_status_limit)
VALID_ALWAYS(trans2_flow_velocity_avg)
VALID_ALWAYS(trans2_flow_velocity_avg_status_quality)
VALID_ALWAYS(trans2_flow_velocity_avg_status_limit)
VALID_ALWAYS(trans2_low_flow_cutoff_assign)

bool valid_trans2_low_flow_cutoff_off_value(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    // Valid only while ID_trans2_low_flow_cutoff_assign tests as not 0: an assignment of 0 hides
    // the cutoff-off value, and any other assignment shows it. The CDDObject pointer is unnamed
    // and never read, so validity rests only on calc and context.
    CValidityTests test(calc, context);
    return test.ne(ID_trans2_low_flow_cutoff_assign, 0);
}

VALID_ALWAYS(trans2_pressure_shock_surpres)
VALID_ALWAYS(trans2_pipe_standard)

bool valid_trans2_nominal_diameter(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Both tests must pass. A pipe standard of 11 hides the nominal diameter, and so does a sensor
    // measurement of 6; for example, standard 3 with measurement 6 returns false.
    return test.ne(ID_trans2_pipe_standard, 11) && test.ne(ID_trans2_sensor_measurement, 6);
}

VALID_ALWAYS(meth_set_trans2_nominal_diameter)
VALID_ALWAYS(trans2_pipe_material)

bool valid_trans2_reference_value(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Reference value is valid only for sensor measurement 4, the same single value that gates
    // valid_trans2_disp_sound_velo_pipe and valid_trans2_store_sound_velo_pipe further down.
    return test.eq(ID_trans2_sensor_measurement, 4);
}

bool valid_trans2_sound_velocity_pipe(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Range gate from 1 to 3, with its ends handled as CValidityTests::within defines them. A
    // value of 2 passes, while 0 or 6 fails however the ends are treated.
    return test.within(ID_trans2_sensor_measurement, 1, 3);
}

bool valid_trans2_circumference(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Circumference uses the same range gate as the pipe sound velocity. Pipe diameter, liner
    // material and sensor distance share it too, so widening that range needs the same edit in
    // each of these functions.
    return test.within(ID_trans2_sensor_measurement, 1, 3);
}

bool valid_trans2_pipe_diameter(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.within(ID_trans2_sensor_measurement, 1, 3);
}

bool valid_trans2_wall_thickness(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Wall thickness extends the range gate with value 5. Measurement 5 returns true through the
    // second test, and 4 fails both tests. Value 5 also gates the wall-thickness display and store
    // items, so the editable value is valid whenever they are.
    return test.within(ID_trans2_sensor_measurement, 1, 3) || test.eq(ID_trans2_sensor_measurement, 5);
}

bool valid_trans2_liner_material(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.within(ID_trans2_sensor_measurement, 1, 3);
}

bool valid_trans2_sound_velocity_liner(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Liner sound velocity needs both the range gate and a liner material that tests as not 0. For
    // example, measurement 2 with liner material 0 returns false.
    return test.within(ID_trans2_sensor_measurement, 1, 3) && test.ne(ID_trans2_liner_material, 0);
}

bool valid_trans2_liner_thickness(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // The condition is identical to the liner sound velocity, so the two liner values always
    // switch together.
    return test.within(ID_trans2_sensor_measurement, 1, 3) && test.ne(ID_trans2_liner_material, 0);
}

bool valid_trans2_sound_velocity_pipe_long(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Long pipe sound velocity covers measurements 4 and 5, the two values just above the 1-to-3
    // gate used by the other pipe items.
    return test.eq(ID_trans2_sensor_measurement, 4) || test.eq(ID_trans2_sensor_measurement, 5);
}

VALID_ALWAYS(trans2_liquid)
VALID_ALWAYS(trans2_liquid_temperature)

bool valid_trans2_liquid_sound_velocity(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Any measurement value other than 0 makes the liquid sound velocity valid. The same not-0
    // test gates the sensor type, both local2 sensor types and the cable length.
    return test.ne(ID_trans2_sensor_measurement, 0);
}

VALID_ALWAYS(trans2_liquid_viscosity)
VALID_ALWAYS(trans2_min_sound_velocity_liquid)
VALID_ALWAYS(trans2_max_sound_velocity_liquid)
VALID_ALWAYS(trans2_system_flow_damping)
VALID_ALWAYS(trans2_system_positive_zero_return)
VALID_ALWAYS(trans2_sensor_measurement)
VALID_ALWAYS(meth_changed_trans2_sensor_measurement)

bool valid_trans2_sensor_type(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.ne(ID_trans2_sensor_measurement, 0);
}

VALID_ALWAYS(meth_changed_sensor_type_t2)

bool valid_local2_sensor_type_1(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.ne(ID_trans2_sensor_measurement, 0);
}

bool valid_local2_sensor_type_2(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.ne(ID_trans2_sensor_measurement, 0);
}

bool valid_trans2_sensor_config(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Sensor configuration uses the range gate plus value 6: 6 returns true, while 4 and 5 return
    // false. The two local2 configuration items below repeat this exact test.
    return test.within(ID_trans2_sensor_measurement, 1, 3) || test.eq(ID_trans2_sensor_measurement, 6);
}

VALID_ALWAYS(meth_changed_sensor_config)

bool valid_local2_sensor_config_1(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.within(ID_trans2_sensor_measurement, 1, 3) || test.eq(ID_trans2_sensor_measurement, 6);
}

bool valid_local2_sensor_config_2(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.within(ID_trans2_sensor_measurement, 1, 3) || test.eq(ID_trans2_sensor_measurement, 6);
}

bool valid_trans2_sensor_cable_length(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.ne(ID_trans2_sensor_measurement, 0);
}

bool valid_trans2_sensor_position(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Position needs measurement exactly 1 and a sensor configuration of 1 or 3. The parentheses
    // keep the OR inside the AND, so measurement 2 returns false for any configuration.
    // Configurations 0 and 2 go to valid_trans2_sensor_wire_length instead.
    return test.eq(ID_trans2_sensor_measurement, 1) &&
           (test.eq(ID_trans2_sensor_config, 1) ||
           test.eq(ID_trans2_sensor_config, 3));
}

bool valid_trans2_sensor_wire_length(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Under measurement 1 this is the counterpart of the position test: configuration 0 or 2 makes
    // wire length valid. With measurement 1 and configuration 0, wire length shows and position
    // hides; a configuration outside 0 to 3 hides both.
    return test.eq(ID_trans2_sensor_measurement, 1) &&
           (test.eq(ID_trans2_sensor_config, 0) ||
           test.eq(ID_trans2_sensor_config, 2));
}

bool valid_trans2_sensor_distance(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.within(ID_trans2_sensor_measurement, 1, 3);
}

bool valid_trans2_sensor_path_length(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Path length, and the two dev items below, are valid only for measurement exactly 2, a
    // narrower condition than the range gate.
    return test.eq(ID_trans2_sensor_measurement, 2);
}

VALID_ALWAYS(trans2_sensor_calibration_factor)
VALID_ALWAYS(trans2_sensor_zero_point)
VALID_ALWAYS(trans2_sensor_correction_factor)

bool valid_trans2_sensor_dev_sensor(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_trans2_sensor_measurement, 2);
}

bool valid_trans2_sensor_dev_path_length(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_trans2_sensor_measurement, 2);
}

bool valid_trans2_sensor_reynolds_number(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Channel-2 Reynolds number, like every srv item after it, tests ID_trans1_lock_access_status
    // for 2 and reads no channel-2 item. All of them become valid or invalid together when that
    // status changes.
    return test.eq(ID_trans1_lock_access_status, 2);
}

bool valid_trans2_srv_delta_t(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_trans1_lock_access_status, 2);
}

bool valid_trans2_srv_act_transit_time(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_trans1_lock_access_status, 2);
}

bool valid_trans2_srv_nom_transit_time(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_trans1_lock_access_status, 2);
}

bool valid_trans2_srv_time_flight_min(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_trans1_lock_access_status, 2);
}

bool valid_trans2_srv_time_flight_max(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_trans1_lock_access_status, 2);
}

bool valid_trans2_srv_burst_frequency(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_trans1_lock_access_status, 2);
}

bool valid_trans2_srv_rcv_frequency(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_trans1_lock_access_status, 2);
}

bool valid_trans2_srv_reson_frequency(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_trans1_lock_access_status, 2);
}

bool valid_trans2_srv_burst_voltage(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_trans1_lock_access_status, 2);
}

bool valid_trans2_srv_gain_amp(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_trans1_lock_access_status, 2);
}

bool valid_trans2_srv_status_amp(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_trans1_lock_access_status, 2);
}

VALID_ALWAYS(trans2_sim_measurand)

bool valid_trans2_sim_value(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Simulated value needs the simulation measurand at 3, while valid_trans2_sim_value_flow needs
    // 1. The two are never valid at the same time, and any other measurand value hides both.
    return test.eq(ID_trans2_sim_measurand, 3);
}

bool valid_trans2_sim_value_flow(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_trans2_sim_measurand, 1);
}

VALID_ALWAYS(trans2_sim_fsafe_mode)

bool valid_trans2_disp_sound_velo_pipe(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Display and store of the pipe sound velocity share the test for measurement 4, as
    // valid_meth_trans2_store_sound_velo_pipe in the dialogs file does, so the store method and
    // these items follow the same value.
    return test.eq(ID_trans2_sensor_measurement, 4);
}

bool valid_trans2_store_sound_velo_pipe(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_trans2_sensor_measurement, 4);
}

bool valid_trans2_disp_wall_thickness(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_trans2_sensor_measurement, 5);
}

bool valid_trans2_store_wall_thickness(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_trans2_sensor_measurement, 5);
}

bool valid_trans2_disp_sound_velo_liquid(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    // Measurement 3 gates the display and store of the liquid sound velocity, the same value that
    // valid_meth_trans2_store_sound_velo_liquid tests.
    return test.eq(ID_trans2_sensor_measurement, 3);
}

bool valid_trans2_store_sound_velo_liquid(CAttributeCalculation& calc, int32_t context, CDDObject*) {
    CValidityTests test(calc, context);
    return test.eq(ID_trans2_sensor_measurement, 3);
}
