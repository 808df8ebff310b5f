// Channel 1's volume flow: the measured-value record, its unit and the
// limits of the measuring range.
#include "items/common/Tables.h"
#include "items/transducer_block_1/Functions.h"
#include "items/transducer_block_1/status_tables.h"
#include "items/transducer_block_1/volume_flow_units.h"

namespace {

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

CDDObject* attr_trans1_volume_flow_value(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label("Measured Value  |de|Meßwert  |fr|Valeur de mesure  |it|Valore di misura  |es|Valor medido")
        .help(kMeasuredValueHelp)
        .classFlags({9, 14});
    return measuredValue(v).readOnly().done();
}

CDDObject* attr_trans1_volume_flow_status_quality(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label(kStatusQualityLabel).help(kStatusHelp).classFlags({9, 14});
    return statusQuality(v).readOnly().done();
}

CDDObject* attr_trans1_volume_flow_status_limit(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label(kStatusLimitLabel).help(kStatusHelp).classFlags({9, 14});
    return statusLimit(v).readOnly().done();
}

// Litres per second by default.
CDDObject* attr_trans1_volume_flow_units(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label("Unit volume flow  |de|Einheit Volumenfluss")
        .help(kUnitHelp)
        .classFlags({14})
        .enumType(2, 0).defaultValue(1351);
    return v.enumerators(volumeFlowUnitTable).readWrite().done();
}

CDDObject* attr_trans1_volume_flow_lower_limit(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label(kLowerLimitLabel)
        .help(kLowerLimitHelp)
        .classFlags({11, 14})
        .floatType(kNoRange).defaultValue(-26397.9)
        .readOnly().done();
}

CDDObject* attr_trans1_volume_flow_upper_limit(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label(kUpperLimitLabel)
        .help(kUpperLimitHelp)
        .classFlags({11, 14})
        .floatType(kNoRange).defaultValue(26397.9)
        .readOnly().done();
}

void registerTrans1VolumeFlowRows(CFunctionTables& tables) { registerRows(tables, kCommands); }
