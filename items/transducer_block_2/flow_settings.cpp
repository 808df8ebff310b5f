// Channel 2's flow settings: the gain compensation factor, the low-flow
// cut-off, the measurement mode, the flow direction, the zero point (offset,
// adjustment and unit) and the nominal size and its unit, with their commands
// and the unit relations of the lengths and of the zero point. They are the
// same settings as channel 1's, apart from the flow direction's choices and
// the zero point's method.
#include "catalogue/ItemIds.h"
#include "items/common/Tables.h"
#include "items/transducer_block_1/flow_settings_shapes.h"
#include "items/transducer_block_2/Functions.h"

namespace {

const CCommandRow kCommands[] = {
    {ID_read_trans2_calibration_factor, kRead, onBlock(ID_transducer_block_2, 8), {ID_trans2_calibration_factor}},
    {ID_write_trans2_calibration_factor, kWrite, onBlock(ID_transducer_block_2, 8), {ID_trans2_calibration_factor}},
    {ID_read_trans2_low_flow_cutoff, kRead, onBlock(ID_transducer_block_2, 9), {ID_trans2_low_flow_cutoff}},
    {ID_write_trans2_low_flow_cutoff, kWrite, onBlock(ID_transducer_block_2, 9), {ID_trans2_low_flow_cutoff}},
    {ID_read_trans2_measurement_mode, kRead, onBlock(ID_transducer_block_2, 10), {ID_trans2_measurement_mode}},
    {ID_write_trans2_measurement_mode, kWrite, onBlock(ID_transducer_block_2, 10), {ID_trans2_measurement_mode}},
    {ID_read_trans2_flow_direction, kRead, onBlock(ID_transducer_block_2, 11), {ID_trans2_flow_direction}},
    {ID_write_trans2_flow_direction, kWrite, onBlock(ID_transducer_block_2, 11), {ID_trans2_flow_direction}},
    {ID_read_trans2_zero_point, kRead, onBlock(ID_transducer_block_2, 12), {ID_trans2_zero_point}},
    {ID_write_trans2_zero_point, kWrite, onBlock(ID_transducer_block_2, 12), {ID_trans2_zero_point}},
    {ID_read_trans2_zero_point_adjust, kRead, onBlock(ID_transducer_block_2, 13), {ID_trans2_zero_point_adjust}},
    {ID_write_trans2_zero_point_adjust, kWrite, onBlock(ID_transducer_block_2, 13), {ID_trans2_zero_point_adjust}},
    {ID_read_trans2_zero_point_units, kRead, onBlock(ID_transducer_block_2, 14), {ID_trans2_zero_point_units}},
    {ID_write_trans2_zero_point_units, kWrite, onBlock(ID_transducer_block_2, 14), {ID_trans2_zero_point_units}},
    {ID_read_trans2_nominal_size, kRead, onBlock(ID_transducer_block_2, 15), {ID_trans2_nominal_size}},
    {ID_write_trans2_nominal_size, kWrite, onBlock(ID_transducer_block_2, 15), {ID_trans2_nominal_size}},
    {ID_read_trans2_nominal_size_units, kRead, onBlock(ID_transducer_block_2, 16), {ID_trans2_nominal_size_units}},
    {ID_write_trans2_nominal_size_units, kWrite, onBlock(ID_transducer_block_2, 16), {ID_trans2_nominal_size_units}},
};

// Channel 2's lengths are shown in channel 1's nominal-size unit: every length
// of its pipe, liner and sensor data, and of its inline sensor, is read again
// when that unit changes. Channel 2's own nominal-size unit governs none.
const CUnitRow kUnits[] = {
    {ID_unitrelation_trans2_nominal_size, ID_trans1_nominal_size_units,
     {ID_trans2_nominal_size, ID_trans2_circumference, ID_trans2_pipe_diameter, ID_trans2_wall_thickness,
      ID_trans2_liner_thickness, ID_trans2_sensor_wire_length, ID_trans2_sensor_distance,
      ID_trans2_sensor_path_length, ID_trans2_sensor_dev_sensor, ID_trans2_sensor_dev_path_length,
      ID_trans2_reference_value, ID_trans2_disp_wall_thickness, ID_TB2_TB_INLINE_DIAMETER,
      ID_TB2_TB_INLINE_WALLTHICKNESS}},
    {ID_unitrelation_trans2_zero_point, ID_trans2_zero_point_units, {ID_trans2_zero_point}},
};

}  // namespace

CDDObject* attr_trans2_calibration_factor(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return gainCompensationFactor(v);
}

CDDObject* attr_trans2_low_flow_cutoff(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return lowFlowCutoff(v);
}

CDDObject* attr_trans2_nominal_size(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return nominalSize(v, kNominalSizeHelp);
}

CDDObject* attr_trans2_nominal_size_units(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return nominalSizeUnits(v);
}

CDDObject* attr_trans2_flow_direction(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return twoWayChoice(flowDirectionTexts(v),
                        "+Direction  |de|+Richtung  |fr|Direction +  |it|+Direzione  |es|+ sentido",
                        "-Direction  |de|-Richtung  |fr|Direction -  |it|Direzione -  |es|- sentido");
}

CDDObject* attr_trans2_zero_point(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return zeroPoint(v, ID_method_float_sync_trans2_sensor_zero_point_trans2_zero_point);
}

CDDObject* attr_trans2_zero_point_adjust(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return zeroPointAdjust(v);
}

CDDObject* attr_trans2_zero_point_units(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return zeroPointUnits(v);
}

CDDObject* attr_trans2_measurement_mode(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return measurementMode(v);
}

void registerTrans2FlowSettingsRows(CFunctionTables& tables) {
    registerRows(tables, kCommands);
    registerRows(tables, kUnits);
}
