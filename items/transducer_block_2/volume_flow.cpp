// Channel 2's volume flow: the measured-value record, its unit and the
// limits of the measuring range. The host shows the value and limits in
// channel 1's unit; this channel's own unit governs its simulated flow.
#include "items/common/Tables.h"
#include "items/transducer_block_1/status_tables.h"
#include "items/transducer_block_1/volume_flow_units.h"
#include "items/transducer_block_2/Functions.h"

namespace {

// Relative index 17 is read as one record: the value and then two status variables, each keeping
// only the bits of its own mask from status_tables.h. The unit at 18 can be read and written. The
// range limits at 19 and 20 have read commands only.
const CCommandRow kCommands[] = {
    {ID_read_trans2_volume_flow, kRead, onBlock(ID_transducer_block_2, 17),
     {ID_trans2_volume_flow_value, {ID_trans2_volume_flow_status_quality, kQualityMask},
      {ID_trans2_volume_flow_status_limit, kLimitMask}}},
    {ID_read_trans2_volume_flow_units, kRead, onBlock(ID_transducer_block_2, 18), {ID_trans2_volume_flow_units}},
    {ID_write_trans2_volume_flow_units, kWrite, onBlock(ID_transducer_block_2, 18), {ID_trans2_volume_flow_units}},
    {ID_read_trans2_volume_flow_lower_limit, kRead, onBlock(ID_transducer_block_2, 19),
     {ID_trans2_volume_flow_lower_limit}},
    {ID_read_trans2_volume_flow_upper_limit, kRead, onBlock(ID_transducer_block_2, 20),
     {ID_trans2_volume_flow_upper_limit}},
};

}  // namespace

// The numeric part of the index-17 record. It has no command of its own.
CDDObject* attr_trans2_volume_flow_value(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return volumeFlowValue(v).done();
}

// Status quality, taken from the record through kQualityMask by the recordQuality shape.
CDDObject* attr_trans2_volume_flow_status_quality(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return recordQuality(v).done();
}

// Limit bits of the same record, taken through kLimitMask.
CDDObject* attr_trans2_volume_flow_status_limit(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return recordLimit(v).done();
}

// Labelled with kUnitLabel, the same label text the analog-input out units use.
CDDObject* attr_trans2_volume_flow_units(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return volumeFlowUnits(v, kUnitLabel).done();
}

// No write row exists for index 19 or 20, so both range limits are read-only to the host.
CDDObject* attr_trans2_volume_flow_lower_limit(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return volumeFlowLowerLimit(v).done();
}

CDDObject* attr_trans2_volume_flow_upper_limit(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return volumeFlowUpperLimit(v).done();
}

// Adds the five command rows of kCommands.
void registerTrans2VolumeFlowRows(CFunctionTables& tables) { registerRows(tables, kCommands); }
