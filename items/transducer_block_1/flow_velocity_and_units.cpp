// Channel 1's flow velocity record, its signal strength, and the units of
// the liquid temperature and viscosity, which both channels use.
#include "items/common/Tables.h"
#include "items/transducer_block_1/Functions.h"
#include "items/transducer_block_1/status_tables.h"
#include "items/units/unit_codes.h"

namespace {

// Degree Celsius first, though kelvin has the lower code; the rows are those
// of the unit-code table.
constexpr CEnumeratorRow temperatureUnitTable[] = {
    unitRowOf(unitCodeTable, 1001),
    unitRowOf(unitCodeTable, 1000),
    unitRowOf(unitCodeTable, 1002),
    unitRowOf(unitCodeTable, 1003),
};

// Square millimetre per second is the device's own code for centistokes; the
// other two rows are those of the unit-code table.
constexpr CEnumeratorRow viscosityUnitTable[] = {
    {36096, "mm²/s",
            "Square millimeter per second; 1 mm²/s = 1 cSt  |de|Quadratmillimeter pro Sekunde; 1 mm²/s = 1 cSt  "
            "|fr|Millimètre carré par seconde; 1 mm²/s = 1 cSt  |it|Millimetro quadrato al secondo; 1 mm²/s = 1 cSt"},
    unitRowOf(unitCodeTable, 1164),
    unitRowOf(unitCodeTable, 1163),
};

const CCommandRow kCommands[] = {
    {ID_read_trans1_flow_velocity, kRead, onBlock(ID_transducer_block_1, 53),
     {ID_trans1_flow_velocity_value, {ID_trans1_flow_velocity_status_quality, kQualityMask},
      {ID_trans1_flow_velocity_status_limit, kLimitMask}}},
    {ID_read_trans1_signalstrength, kRead, onBlock(ID_transducer_block_1, 54), {ID_trans1_signalstrength}},
    {ID_read_trans1_temp_units, kRead, onBlock(ID_transducer_block_1, 61), {ID_trans1_temp_units}},
    {ID_write_trans1_temp_units, kWrite, onBlock(ID_transducer_block_1, 61), {ID_trans1_temp_units}},
    {ID_read_trans1_viscosity_units, kRead, onBlock(ID_transducer_block_1, 62), {ID_trans1_viscosity_units}},
    {ID_write_trans1_viscosity_units, kWrite, onBlock(ID_transducer_block_1, 62), {ID_trans1_viscosity_units}},
};

}  // namespace

// The class is set once before the label and once more after the help; the
// second setting is the one that stands.
CDDObject* attr_trans1_flow_velocity_value(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.classFlags({14})
        .label(kFlowVelocityLabel)
        .help(kMeasuredValueHelp)
        .classFlags({9, 14});
    return measuredValue(v).readOnly().done();
}

CDDObject* attr_trans1_flow_velocity_status_quality(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return recordQuality(v).done();
}

CDDObject* attr_trans1_flow_velocity_status_limit(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return recordLimit(v).done();
}

CDDObject* attr_trans1_signalstrength(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return signalStrength(v).done();
}

CDDObject* attr_trans1_temp_units(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label("Unit temperature  |de|Einheit Temperatur  |fr|Unité Temperature  |it|Unità Temperatura")
        .help("Temperature")
        .classFlags({14})
        .enumType(2, 0).defaultValue(1001);
    return v.enumerators(temperatureUnitTable).readWrite().done();
}

CDDObject* attr_trans1_viscosity_units(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label("Unit Viscosity  |de|Einheit Viskosität  |fr|Unité Viscosité")
        .help("Selected engineering unit for the viscosity parameter.  "
              "|de|Auswahl der physikalischen Einheit der Viskosität.  |fr|Sélection de l'unité physique du viscosité.")
        .classFlags({14})
        .enumType(2, 0).defaultValue(36096);
    return v.enumerators(viscosityUnitTable).readWrite().done();
}

void registerTrans1FlowVelocityAndUnitsRows(CFunctionTables& tables) { registerRows(tables, kCommands); }
