// Channel 1's volume flow: the measured-value record, its unit and the
// limits of the measuring range.
#include "items/common/Tables.h"
#include "items/transducer_block_1/Functions.h"
#include "items/transducer_block_1/status_tables.h"
#include "items/transducer_block_1/volume_flow_units.h"

namespace {

// One read of relative index 17 fills three variables from one record: the value, plus the status
// quality and limit parts picked out by their masks. In this table the status variables have no
// commands of their own, so they change only with a value read. The unit uses index 18 for both
// its read and its write, and the range limits at 19 and 20 are only read.
const CCommandRow kCommands[] = {
    {ID_read_trans1_volume_flow, kRead, onBlock(ID_transducer_block_1, 17),
     {ID_trans1_volume_flow_value, {ID_trans1_volume_flow_status_quality, kQualityMask},
      {ID_trans1_volume_flow_status_limit, kLimitMask}}},
    {ID_read_trans1_volume_flow_units, kRead, onBlock(ID_transducer_block_1, 18), {ID_trans1_volume_flow_units}},
    {ID_write_trans1_volume_flow_units, kWrite, onBlock(ID_transducer_block_1, 18), {ID_trans1_volume_flow_units}},
    {ID_read_trans1_volume_flow_lower_limit, kRead, onBlock(ID_transducer_block_1, 19),
     {ID_trans1_volume_flow_lower_limit}},
    {ID_read_trans1_volume_flow_upper_limit, kRead, onBlock(ID_transducer_block_1, 20),
     {ID_trans1_volume_flow_upper_limit}},
};

}  // namespace

// Each callback wraps calc, context and object in a CVariableAttributes and applies a shared
// shape, so both channels give identical attributes. It returns what done() yields.
CDDObject* attr_trans1_volume_flow_value(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return volumeFlowValue(v).done();
}

// The quality and limit parts come from the same record as the value, so they take the generic
// record shapes rather than volume-flow ones.
CDDObject* attr_trans1_volume_flow_status_quality(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return recordQuality(v).done();
}

CDDObject* attr_trans1_volume_flow_status_limit(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return recordLimit(v).done();
}

// The label is the only part passed in; the list of units, the default and the write access all
// come from volumeFlowUnits.
CDDObject* attr_trans1_volume_flow_units(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return volumeFlowUnits(v, "Unit volume flow  |de|Einheit Volumenfluss").done();
}

// kCommands only reads the two limits, and their defaults are the bounds in volume_flow_units.h.
CDDObject* attr_trans1_volume_flow_lower_limit(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return volumeFlowLowerLimit(v).done();
}

CDDObject* attr_trans1_volume_flow_upper_limit(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return volumeFlowUpperLimit(v).done();
}

// Only kCommands is added here; the attr_ callbacks above are not registered by this function.
void registerTrans1VolumeFlowRows(CFunctionTables& tables) { registerRows(tables, kCommands); }
