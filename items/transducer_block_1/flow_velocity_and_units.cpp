// Channel 1's flow velocity record, its signal strength, and the units of
// the liquid temperature and viscosity, which both channels use.
#include "items/common/Tables.h"
#include "items/transducer_block_1/Functions.h"
#include "items/transducer_block_1/status_tables.h"

namespace {

// Degree Celsius first, though kelvin has the lower code.
constexpr CEnumeratorRow temperatureUnitTable[] = {
    {1001, "°C",
           "degree Celsius; delta-T 1°C = delta-T 1K  |de|Grad Celsiuus ; delta-T 1°C = delta-T 1K  "
           "|fr|Degré Celsius ; delta-T 1°C = delta-T 1K  |it|Gradi Celsius; delta T 1° C= delta T 1 K  "
           "|es|Grado Celsius; delta T 1°C = delta T 1K"},
    {1000, "K", "Kelvin; SI  |fr|Kelvin ; SI  |it|Kelvin; SI  |es|Kelvin ; SI"},
    {1002, "°F",
           "degree Fahrenheit  |de|Grad Fahrenheit  |fr|Degré Fahrenheit  |it|Gradi Fahrenheit  |es|Grados Fahrenheit"},
    {1003, "°R", "degree Rankine  |de|Grad Rankine  |fr|Degré Rankine  |it|Gradi Rankine  |es|Grados Rankine"},
};

// Square millimetre per second is the device's own code for centistokes.
constexpr CEnumeratorRow viscosityUnitTable[] = {
    {36096, "mm²/s",
            "Square millimeter per second; 1 mm²/s = 1 cSt  |de|Quadratmillimeter pro Sekunde; 1 mm²/s = 1 cSt  "
            "|fr|Millimètre carré par seconde; 1 mm²/s = 1 cSt  |it|Millimetro quadrato al secondo; 1 mm²/s = 1 cSt"},
    {1164, "cSt",
           "Centistokes; 1 cSt = 1 mm²/s  |fr|Centistoke ; 1 cSt = 1 mm²/s  |it|Centistokes; 1 cSt = 1 mm²/s  "
           "|es|Centistokes; 1 cSt = 1 mm²/s"},
    {1163, "St", "Stokes  |fr|Stoke  |it|Stokes  |es|Stokes"},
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
