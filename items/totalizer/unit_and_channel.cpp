// The unit the totalizer counts in, and the channel whose measured value it
// totalizes, with the channel's read-only twin for diagnosis.
#include "items/common/ChannelTexts.h"
#include "items/totalizer/Functions.h"
#include "items/units/unit_codes.h"

namespace {

// Label and help alike.
constexpr const char* kUnitText =
    "Unit (Totalizer)  |de|Einheit (Zählwerk)  |fr|Unité (compteur)  |it|Unità (contatore)  |es|Unidad (totalizador)";

constexpr int32_t kCubicMetre = 1034;

// Volumes: the profile's codes, some under a symbol of their own, and the
// maker's codes from 0x8300 up; not in code order.
constexpr CEnumeratorRow kVolumeUnits[] = {
    unitRowOf(unitCodeTable, 1036),
    unitRowOf(unitCodeTable, 1035),
    unitRowOf(unitCodeTable, 1034),
    unitRowOf(unitCodeTable, 1040),
    unitRowOf(unitCodeTable, 1038),
    unitRowOf(unitCodeTable, 1041),
    {33536, "Ml MEGA", "Megaliters  |de|Megaliter  |fr|Mégalitre  |sp|Megalitros  |it|Megalitri"},
    {33537, "cc",
            "Cubic centimeter  |de|Kubikcentimeter  |fr|Centimètre cube  |sp|Centímetro cúbico  "
            "|it|Centimetro cubo"},
    {33538, "af", "Acre foot"},
    unitRowOf(unitCodeTable, 1043),
    {33539, "oz f", "fluid ounce"},
    {1048, "US gal", unitRowOf(unitCodeTable, 1048).help},
    {33540, "US Mgal", "Mega US gallon  |de|ega-US-Gallonen  |fr|Mégagallons  |it|Megagallone"},
    {1051, "US bbl", unitRowOf(unitCodeTable, 1051).help},
    {33541, "US bbl BEER", "US barrel (beer)"},
    {33542, "US bbl PETROCH.", "US barrel (petrochemicals)"},
    {33543, "US bbl TANK", "US barrel (filling tanks)"},
    {1049, "Imp gal", unitRowOf(unitCodeTable, 1049).help},
    {33544, "Imp Mgal", "Mega imperial gallon  |fr|Mégagallons impériaux  |it|Megagalloni imperiali"},
    {33545, "Imp bbl BEER", "Imperial barrel (beer)"},
    {33546, "Imp bbl PETROCH.", "Imperial barrel (petrochemicals)"},
};

// The highest enumerator index the profile's unit list states: the highest
// maker's volume code, not the highest code the list offers.
constexpr DDLong kProfileUnitsMaxEnumIndex = 33546;

// A channel is the transducer block in the high byte and the measured value's
// relative index in the low byte; the averaged, summed and differential flows
// of both channels are held by transducer block 2.
constexpr CEnumeratorRow kChannelOff = {0, "Off  |de|Aus  |fr|Fermé  |it|Più distante"};
constexpr CEnumeratorRow kVolumeFlowCh1 = {0x111, "Volume flow CH1  |de|Volumenfluss K1"};
constexpr CEnumeratorRow kVolumeFlowCh2 = {0x211, "Volume flow CH2  |de|Volumenfluss K2  |fr|Débit volumétrique CH2"};
constexpr CEnumeratorRow kBothChannelsFlows[] = {
    {0x237, "Volume flow average  |de|Mittlerer Volumenfluss  |fr|Volume flow average  "
            "|it|Portata volumetrica media"},
    {0x238, "Volume flow sum  |de|Summe Volumenfluss  |fr|Volume flow sum  |it|Somma portata volumetrica"},
    {0x239, "Volume flow difference  |de|Differenz Volumenfluss  |fr|Volume flow difference  "
            "|it|Diff. portata volumetrica"},
};

// Whether a channel measures (any measuring mode above off), asked anew.
bool measures(CVariableAttributes& v, int32_t sensorMeasurement) {
    return v.value(sensorMeasurement) > CDDCommonVariant(0);
}

CVariableAttributes& addEnumerator(CVariableAttributes& v, const CEnumeratorRow& row) {
    return v.enumerator(row.value, row.description, row.help);
}

// The channels offered are those that measure at the request; the default is
// channel 1's flow while channel 1 measures, whatever channel 2 does.
CVariableAttributes& channelChoices(CVariableAttributes& v) {
    v.label(kFunctionBlockChannelLabel).help(kFunctionBlockChannelHelp).classFlags({14}).enumType(2, 0);
    const bool channel1Default = measures(v, ID_trans1_sensor_measurement);
    v.defaultValue(static_cast<int32_t>(channel1Default ? kVolumeFlowCh1.value : kChannelOff.value));
    addEnumerator(v, kChannelOff);
    if (measures(v, ID_trans1_sensor_measurement)) addEnumerator(v, kVolumeFlowCh1);
    if (measures(v, ID_trans2_sensor_measurement)) addEnumerator(v, kVolumeFlowCh2);
    if (measures(v, ID_trans1_sensor_measurement) && measures(v, ID_trans2_sensor_measurement)) {
        v.enumerators(kBothChannelsFlows);
    }
    return v;
}

}  // namespace

CDDObject* attr_func_TOT_unit_tot(const CTotalizerBlock& block, CAttributeCalculation& calc, int32_t context,
                                  CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label(kUnitText).help(kUnitText).classFlags({14});
    if (block.value.unitList == TotalizerUnitList::VolumeUnits) {
        v.enumType(2, 0).defaultValue(kCubicMetre).enumerators(kVolumeUnits);
    } else {
        // Here the default follows the last unit.
        v.enumType(2, kProfileUnitsMaxEnumIndex).enumerators(unitCodeTable).defaultValue(kCubicMetre);
    }
    return v.readWrite().done();
}

CDDObject* attr_func_TOT_channel(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                 CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return channelChoices(v).readWrite().done();
}

CDDObject* attr_func_TOT_channel_DIAGNOSTIC(const CTotalizerBlock&, CAttributeCalculation& calc, int32_t context,
                                            CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return channelChoices(v).readOnly().done();
}
