// Channel 1's flow direction, zero point (offset, adjustment and unit) and
// measurement mode, with their commands and the zero point's unit relation.
#include "catalogue/ItemIds.h"
#include "items/common/Tables.h"
#include "items/transducer_block_1/Functions.h"
#include "items/transducer_block_1/flow_settings_shapes.h"

namespace {

// Each setting has a read and a write at the same relative index, 10 to 14, with one variable per
// command. The measurement mode comes last in the table even though its index, 10, is the lowest.
const CCommandRow kCommands[] = {
    {ID_read_trans1_flow_direction, kRead, onBlock(ID_transducer_block_1, 11), {ID_trans1_flow_direction}},
    {ID_write_trans1_flow_direction, kWrite, onBlock(ID_transducer_block_1, 11), {ID_trans1_flow_direction}},
    {ID_read_trans1_zero_point, kRead, onBlock(ID_transducer_block_1, 12), {ID_trans1_zero_point}},
    {ID_write_trans1_zero_point, kWrite, onBlock(ID_transducer_block_1, 12), {ID_trans1_zero_point}},
    {ID_read_trans1_zero_point_adjust, kRead, onBlock(ID_transducer_block_1, 13), {ID_trans1_zero_point_adjust}},
    {ID_write_trans1_zero_point_adjust, kWrite, onBlock(ID_transducer_block_1, 13), {ID_trans1_zero_point_adjust}},
    {ID_read_trans1_zero_point_units, kRead, onBlock(ID_transducer_block_1, 14), {ID_trans1_zero_point_units}},
    {ID_write_trans1_zero_point_units, kWrite, onBlock(ID_transducer_block_1, 14), {ID_trans1_zero_point_units}},
    {ID_read_trans1_measurement_mode, kRead, onBlock(ID_transducer_block_1, 10), {ID_trans1_measurement_mode}},
    {ID_write_trans1_measurement_mode, kWrite, onBlock(ID_transducer_block_1, 10), {ID_trans1_measurement_mode}},
};

// The zero point is the only variable governed by ID_trans1_zero_point_units. The adjustment,
// though it shares the zero point's settings, is not in the list.
const CUnitRow kUnits[] = {
    {ID_unitrelation_trans1_zero_point, ID_trans1_zero_point_units, {ID_trans1_zero_point}},
};

}  // namespace

// flowDirectionTexts supplies the shared label and help; channel 1 passes its own forward and
// reverse texts, which differ from channel 2's. These helpers return the finished object, so no
// done() follows, unlike in the volume-flow callbacks.
CDDObject* attr_trans1_flow_direction(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return twoWayChoice(flowDirectionTexts(v), "Normal (Forward)|de|Normal (Vorwärts)",
                        "Inverse (Reverse)|de|Invers (Rückwärts)");
}

// This method id is the zero point's only channel-specific input; the rest of its shape comes from
// zeroPoint.
CDDObject* attr_trans1_zero_point(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return zeroPoint(v, ID_method_float_sync_trans1_sensor_zero_point_trans1_zero_point);
}

CDDObject* attr_trans1_zero_point_adjust(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return zeroPointAdjust(v);
}

CDDObject* attr_trans1_zero_point_units(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return zeroPointUnits(v);
}

CDDObject* attr_trans1_measurement_mode(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return measurementMode(v);
}

// Both tables are needed, because the zero point's unit relation exists only in kUnits.
void registerTrans1ZeroPointAndModeRows(CFunctionTables& tables) {
    registerRows(tables, kCommands);
    registerRows(tables, kUnits);
}
