// Channel 1's flow settings: the gain compensation factor, the low-flow
// cut-off, the nominal size and its unit, with their commands and the unit
// relation that gives the pipe and sensor lengths of channel 1 that unit.
#include "catalogue/ItemIds.h"
#include "items/common/Tables.h"
#include "items/transducer_block_1/Functions.h"
#include "items/transducer_block_1/flow_settings_shapes.h"

namespace {

const CCommandRow kCommands[] = {
    {ID_read_trans1_calibration_factor, kRead, onBlock(ID_transducer_block_1, 8), {ID_trans1_calibration_factor}},
    {ID_write_trans1_calibration_factor, kWrite, onBlock(ID_transducer_block_1, 8), {ID_trans1_calibration_factor}},
    {ID_read_trans1_low_flow_cutoff, kRead, onBlock(ID_transducer_block_1, 9), {ID_trans1_low_flow_cutoff}},
    {ID_write_trans1_low_flow_cutoff, kWrite, onBlock(ID_transducer_block_1, 9), {ID_trans1_low_flow_cutoff}},
    {ID_read_trans1_nominal_size, kRead, onBlock(ID_transducer_block_1, 15), {ID_trans1_nominal_size}},
    {ID_write_trans1_nominal_size, kWrite, onBlock(ID_transducer_block_1, 15), {ID_trans1_nominal_size}},
    {ID_read_trans1_nominal_size_units, kRead, onBlock(ID_transducer_block_1, 16), {ID_trans1_nominal_size_units}},
    {ID_write_trans1_nominal_size_units, kWrite, onBlock(ID_transducer_block_1, 16), {ID_trans1_nominal_size_units}},
};

// Every length of channel 1's pipe, liner and sensor data, and of the inline
// sensor, is read again when the nominal-size unit changes.
const CUnitRow kUnits[] = {
    {ID_unitrelation_trans1_nominal_size, ID_trans1_nominal_size_units,
     {ID_trans1_nominal_size, ID_trans1_circumference, ID_trans1_pipe_diameter, ID_trans1_wall_thickness,
      ID_trans1_liner_thickness, ID_trans1_sensor_wire_length, ID_trans1_sensor_distance,
      ID_trans1_sensor_path_length, ID_trans1_sensor_dev_sensor, ID_trans1_sensor_dev_path_length,
      ID_trans1_reference_value, ID_trans1_disp_wall_thickness, ID_TB1_TB_INLINE_DIAMETER,
      ID_TB1_TB_INLINE_WALLTHICKNESS}},
};

}  // namespace

CDDObject* attr_trans1_calibration_factor(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return gainCompensationFactor(v);
}

CDDObject* attr_trans1_low_flow_cutoff(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return lowFlowCutoff(v);
}

CDDObject* attr_trans1_nominal_size(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return nominalSize(v, kNominalSizeHelpBlankEnded.text);
}

CDDObject* attr_trans1_nominal_size_units(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return nominalSizeUnits(v);
}

void registerTrans1FlowSettingsRows(CFunctionTables& tables) {
    registerRows(tables, kCommands);
    registerRows(tables, kUnits);
}
