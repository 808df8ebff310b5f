// The unit relations of the two channels' measured, limit, simulation and
// display values: which unit variable each set of values is shown in, and
// what the host reads again when that unit changes.
//
// Channel 2's volume flow, sound velocity, temperature and viscosity take
// channel 1's unit variables, and its volume-flow set re-reads the range and
// simulation values of analog-input block 2; only channel 2's simulation
// values take unit variables of their own channel.
#include "catalogue/ItemIds.h"
#include "items/common/Tables.h"
#include "items/menus/Functions.h"

namespace {

const CUnitRow kUnits[] = {
    {ID_unitrelation_trans1_sim_value, ID_trans1_sound_velocity_units, {ID_trans1_sim_value}},
    {ID_unitrelation_trans1_sim_value_flow, ID_trans1_volume_flow_units, {ID_trans1_sim_value_flow}},
    {ID_unitrelation_trans1_volume_flow_units_ex, ID_trans1_volume_flow_units,
     {ID_trans1_volume_flow_value, ID_trans1_volume_flow_lower_limit, ID_trans1_volume_flow_upper_limit,
      ID_func1_AI_pv_upper_range_value, ID_func1_AI_pv_lower_range_value, ID_func1_AI_simulate_value,
      ID_trans1_low_flow_cutoff, ID_phys_hmi_100pc_value, ID_phys_hmi_mult_100pc_value, ID_phys_hmi_100pc_value_add,
      ID_phys_hmi_mult_100pc_value_add, ID_phys_hmi_100pc_value_info, ID_phys_hmi_mult_100pc_value_info}},
    {ID_unitrelation_trans1_sound_velocity_units, ID_trans1_sound_velocity_units,
     {ID_trans1_sound_velocity_value, ID_trans1_flow_velocity_value, ID_trans1_sound_velocity_pipe,
      ID_trans1_sound_velocity_pipe_long, ID_trans1_sound_velocity_liner, ID_trans1_liquid_sound_velocity,
      ID_trans1_min_sound_velocity_liquid, ID_trans1_max_sound_velocity_liquid, ID_trans1_disp_sound_velo_pipe,
      ID_trans1_disp_sound_velo_liquid, ID_func2_AI_pv_upper_range_value, ID_func2_AI_pv_lower_range_value,
      ID_func2_AI_simulate_value, ID_func3_AI_pv_upper_range_value, ID_func3_AI_pv_lower_range_value,
      ID_func3_AI_simulate_value}},
    {ID_unitrelation_trans1_viscosity_units, ID_trans1_viscosity_units, {ID_trans1_liquid_viscosity}},
    {ID_unitrelation_trans1_temp_units, ID_trans1_temp_units, {ID_trans1_liquid_temperature}},
    {ID_unitrelation_trans2_volume_flow_units_ex, ID_trans1_volume_flow_units,
     {ID_trans2_volume_flow_value, ID_trans2_volume_flow_lower_limit, ID_trans2_volume_flow_upper_limit,
      ID_func2_AI_pv_upper_range_value, ID_func2_AI_pv_lower_range_value, ID_func2_AI_simulate_value,
      ID_trans2_low_flow_cutoff, ID_trans2_volume_flow_avg, ID_trans2_volume_flow_sum, ID_trans2_volume_flow_diff}},
    {ID_unitrelation_trans2_sound_velocity_units, ID_trans1_sound_velocity_units,
     {ID_trans2_sound_velocity_value, ID_trans2_flow_velocity_value, ID_trans2_sound_velocity_avg,
      ID_trans2_flow_velocity_avg, ID_trans2_sound_velocity_pipe, ID_trans2_sound_velocity_pipe_long,
      ID_trans2_sound_velocity_liner, ID_trans2_liquid_sound_velocity, ID_trans2_min_sound_velocity_liquid,
      ID_trans2_max_sound_velocity_liquid, ID_trans2_disp_sound_velo_pipe, ID_trans2_disp_sound_velo_liquid}},
    {ID_unitrelation_trans2_sim_value, ID_trans2_sound_velocity_units, {ID_trans2_sim_value}},
    {ID_unitrelation_trans2_sim_value_flow, ID_trans2_volume_flow_units, {ID_trans2_sim_value_flow}},
    {ID_unitrelation_trans2_temp_units, ID_trans1_temp_units, {ID_trans2_liquid_temperature}},
    {ID_unitrelation_trans2_viscosity_units, ID_trans1_viscosity_units, {ID_trans2_liquid_viscosity}},
};

}  // namespace

void registerUnitRelationsRows(CFunctionTables& tables) { registerRows(tables, kUnits); }

// The output value is a volume flow while the second analog input (block
// selection 1) is chosen, and a velocity for every other block.
CDDObject* attr_unitrelation_trans1_profibus_out_value(CAttributeCalculation& calc, int32_t context,
                                                       CDDObject* object) {
    CUnitAttributes u(calc, context, object);
    if (u.value(ID_trans1_profibus_block_selection) == 1) {
        u.unit(ID_trans1_volume_flow_units);
    } else {
        u.unit(ID_trans1_sound_velocity_units);
    }
    return u.reread({ID_trans1_profibus_out_value}).done();
}
