// The volume-flow units both channels offer: profile and maker codes grouped
// by volume unit, each group per second, minute, hour and day, the maker's
// codes as the maker's table has them; and the volume-flow variables as both
// channels declare them.
#pragma once

#include "items/transducer_block_1/status_tables.h"
#include "items/units/unit_codes.h"

// Each row holds a code, a short symbol and a description whose language segments follow |xx|
// markers, the first segment untagged. Each unitRowOf row takes the row for the given code from
// vendorFlowUnitCodes, so those texts live in one place. The maker codes run from 32768 to 32814
// without a gap, 47 rows in all, each used once. They are interleaved after the profile group of
// the same volume unit. Rows follow the time unit, not code order. For example, US Mgal/s is 1451
// while US Mgal/d is 1366, and Ml/d stands alone with no per-second, minute or hour siblings. A
// code must not appear twice, or two rows would answer to one value.
inline constexpr CEnumeratorRow volumeFlowUnitTable[] = {
    {1511, "cm³/s",
           "Cubic centimeter per second  |de|Kubikcentimeter pro Sekunde  |fr|centimètre cube par seconde  "
           "|it|Centimetri cubi al secondo  |es|centímetro cúbico por segundo"},
    {1512, "cm³/min",
           "Cubic centimeter per minute  |de|Kubikcentimeter pro Minute  |fr|centimètre cube par minute  "
           "|it|Centimetri cubi al minuto  |es|centímetro cúbico por minuto"},
    {1513, "cm³/h",
           "Cubic centimeter per hour  |de|Kubikcentimeter pro Stunde  |fr|centimètre cube par heure  "
           "|it|Centimetri cubi all'ora  |es|centímetro cúbico por hora"},
    {1514, "cm³/d",
           "Cubic centimeter per day  |de|Kubikcentimeter pro Tag  |fr|centimètre cube par jour  "
           "|it|Centimetri cubi al giorno  |es|centímetro cúbico por día"},
    unitRowOf(vendorFlowUnitCodes, 32768),
    unitRowOf(vendorFlowUnitCodes, 32769),
    unitRowOf(vendorFlowUnitCodes, 32770),
    unitRowOf(vendorFlowUnitCodes, 32771),
    {1347, "m³/s",
           "Cubic meter per second  |de|Kubikmeter pro Sekunde  |fr|Mètres cube par seconde  "
           "|it|Metri cubi al secondo  |es|Metros cúbicos por segundo"},
    {1348, "m³/min",
           "Cubic meter per minute  |de|Kubikmeter pro Minute  |fr|Mètres cube par minute  |it|Metri cubi al minuto  "
           "|es|Metros cúbicos por minuto"},
    {1349, "m³/h",
           "Cubic meter per hour  |de|Kubikmeter pro Stunde  |fr|Mètres cube par heure  |it|Metri cubi all'ora  "
           "|es|Metros cúbicos por hora"},
    {1350, "m³/d",
           "Cubic meter per day  |de|Kubikmeter pro Tag  |fr|Mètres cube par jour  |it|Metri cubi al giorno  "
           "|es|Metros cúbicos por día"},
    unitRowOf(vendorFlowUnitCodes, 32772),
    unitRowOf(vendorFlowUnitCodes, 32773),
    unitRowOf(vendorFlowUnitCodes, 32774),
    unitRowOf(vendorFlowUnitCodes, 32775),
    {1351, "l/s",
           "Liter per second  |de|Liter pro Sekunde  |fr|Litres par seconde  |it|Litri al secondo  "
           "|es|Litros por segundo"},
    {1352, "l/min",
           "Liter per minute  |de|Liter pro Minute  |fr|Litres par minute  |it|Litri al minuto  |es|Litros por minuto"},
    {1353, "l/h", "Liter per hour  |de|Liter pro Stunde  |fr|Litres par heure  |it|Litri all'ora  |es|Litros por hora"},
    {1354, "l/d", "Liter per day  |de|Liter pro Tag  |fr|Litres par jour  |it|Litri al giorno  |es|Litros por día"},
    unitRowOf(vendorFlowUnitCodes, 32776),
    unitRowOf(vendorFlowUnitCodes, 32777),
    unitRowOf(vendorFlowUnitCodes, 32778),
    unitRowOf(vendorFlowUnitCodes, 32779),
    unitRowOf(vendorFlowUnitCodes, 32780),
    unitRowOf(vendorFlowUnitCodes, 32781),
    unitRowOf(vendorFlowUnitCodes, 32782),
    {1355, "Ml/d",
           "megaliter per day  |de|Megaliter pro Tag  |fr|Mégalitre par jour  |sp|Megalitros por día  "
           "|it|Megalitri al giorno"},
    unitRowOf(vendorFlowUnitCodes, 32783),
    unitRowOf(vendorFlowUnitCodes, 32784),
    unitRowOf(vendorFlowUnitCodes, 32785),
    unitRowOf(vendorFlowUnitCodes, 32786),
    unitRowOf(vendorFlowUnitCodes, 32787),
    unitRowOf(vendorFlowUnitCodes, 32788),
    unitRowOf(vendorFlowUnitCodes, 32789),
    unitRowOf(vendorFlowUnitCodes, 32790),
    {1356, "ft³/s",
           "Cubic feet per second  |de|Kubikfuss pro Sekunde  |fr|Pieds cube par seconde  "
           "|it|Piedi cubi al secondo   |es|Pies cúbicos por segundo"},
    {1357, "ft³/min",
           "Cubic feet per minute  |de|Kubikfuss pro Minute  |fr|Pieds cube par minute  |it|Piedi cubi al minuto  "
           "|es|Pies cúbicos por minuto"},
    {1358, "ft³/h",
           "Cubic feet per hour  |de|Kubikfuss pro Stunde  |fr|Pieds cube par heure  |it|Piedi cubi all'ora  "
           "|es|Pies cúbicos por hora"},
    {1359, "ft³/d",
           "Cubic feet per day  |de|Kubikfuss pro Tag  |fr|Pieds cube par jour  |it|Piedi cubi al giorno  "
           "|es|Pies cúbicos por día"},
    unitRowOf(vendorFlowUnitCodes, 32791),
    unitRowOf(vendorFlowUnitCodes, 32792),
    unitRowOf(vendorFlowUnitCodes, 32793),
    unitRowOf(vendorFlowUnitCodes, 32794),
    {1362, "US gal/s",
           "US gallon per second  |de|US-Gallonen pro Sekunde  |fr|Gallons US par seconde  "
           "|it|Galloni USA al secondo  |es|Galones US/segundo"},
    {1363, "US gal/min",
           "US gallon per minute  |de|US-Gallonen pro Minute  |fr|Gallons US par minute  |it|Galloni USA al minuto  "
           "|es|Galones US/minuto"},
    {1364, "US gal/h",
           "US gallon per hour  |de|US-Gallonen pro Stunde  |fr|Gallons US par heure  |it|Galloni USA all'ora  "
           "|es|Galones US/hora"},
    {1365, "US gal/d",
           "US gallon per day  |de|US-Gallonen pro Tag  |fr|Gallons US par jour  |it|Galloni USA al giorno  "
           "|es|Galones US/día"},
    {1451, "US Mgal/s",
           "Mega US gallon per second  |de|Mega-US-Gallonen pro Sekunde  |fr|Mégagallons US par seconde  "
           "|it|Megagalloni USA al secondo  |es|Megagalones US/segundo"},
    {1455, "US Mgal/min",
           "Mega US gallon per minute  |de|Mega-US-Gallonen pro Minute  |fr|Mégagallons US par minute  "
           "|it|Megagalloni USA al minuto  |es|Megagalones US/minuto"},
    {1459, "US Mgal/h",
           "Mega US gallon per hour  |de|Mega-US-Gallonen pro Stunde  |fr|Mégagallons US par heure  "
           "|it|Megagalloni USA all'ora  |es|Megagalones US/hora"},
    {1366, "US Mgal/d",
           "Mega US gallon per day  |de|Mega-US-Gallonen pro Tag  |fr|Mégagallons US par jour  "
           "|it|Megagalloni USA al giorno  |es|Megagalones US/día"},
    {1371, "US bbl/s NORM.",
           "Barrel per second; 1 bbl = 42 US gallons  |de|Barrel pro Sekunde; 1 bbl = 42 US Gallonen  "
           "|fr|Barils par seconde ; 1 bbl = 42 gallons US  |it|Barile al secondo; 1 bbl = 42 US gallons  "
           "|es|Barril/segundo, 1 bbl = 42 galones US"},
    {1372, "US bbl/min NORM.",
           "Barrel per minute  |de|Barrel pro Minute  |fr|Barils par minute  |it|Barile al minuto  |es|Barril/minuto"},
    {1373, "US bbl/h NORM.",
           "Barrel per hour  |de|Barrel pro Stunde  |fr|Barils par heure  |it|Barile all'ora  |es|Barril/hora"},
    {1374, "US bbl/d NORM.",
           "Barrel per day  |de|Barrel pro Tag  |fr|Barils par jour  |it|Barile al giorno  |es|Barril/día"},
    unitRowOf(vendorFlowUnitCodes, 32795),
    unitRowOf(vendorFlowUnitCodes, 32796),
    unitRowOf(vendorFlowUnitCodes, 32797),
    unitRowOf(vendorFlowUnitCodes, 32798),
    unitRowOf(vendorFlowUnitCodes, 32799),
    unitRowOf(vendorFlowUnitCodes, 32800),
    unitRowOf(vendorFlowUnitCodes, 32801),
    unitRowOf(vendorFlowUnitCodes, 32802),
    unitRowOf(vendorFlowUnitCodes, 32803),
    unitRowOf(vendorFlowUnitCodes, 32804),
    unitRowOf(vendorFlowUnitCodes, 32805),
    unitRowOf(vendorFlowUnitCodes, 32806),
    {1367, "Imp gal/s",
           "Imperial gallon per second  |de|Imperial-Gallonen pro Sekunde  |fr|Gallons impériaux par seconde  "
           "|it|Galloni imperiali al secondo  |es|Galones imperiales/segundo"},
    {1368, "Imp gal/min",
           "Imperial gallon per minute  |de|Imperial-Gallonen pro Minute  |fr|Gallons impériaux par minute  "
           "|it|Galloni imperiali al minuto  |es|Galones imperiales/minuto"},
    {1369, "Imp gal/h",
           "Imperial gallon per hour  |de|Imperial-Gallonen pro Stunde  |fr|Gallons impériaux par heure  "
           "|it|Galloni imperiali all'ora  |es|Galones imperiales/hora"},
    {1370, "Imp gal/d",
           "Imperial gallon per day  |de|Imperial-Gallonen pro Tag  |fr|Gallons impériaux par jour  "
           "|it|Galloni imperiali al giorno  |es|Galones imperiales/día"},
    {1466, "Imp Mgal/s",
           "Mega imperial gallon per second  |fr|Mégagallons impériaux par seconde  "
           "|it|Megagalloni imperiali al secondo  |es|Megagalones imperiales/segundo"},
    {1470, "Imp Mgal/min",
           "Mega imperial gallon per minute  |fr|Mégagallons impériaux par minute  "
           "|it|Megagalloni imperiali al minuto  |es|Megagalones imperiales/minuto"},
    {1474, "Imp Mgal/h",
           "Mega imperial gallon per hour  |fr|Mégagallons impériaux par heure  |it|Megagalloni imperiali all'ora  "
           "|es|Megagalones imperiales/hora"},
    {1478, "Imp Mgal/d",
           "Mega imperial gallon per day  |fr|Mégagallons impériaux par jour  |it|Megagalloni imperiali al giorno  "
           "|es|Megagalones imperiales/día"},
    unitRowOf(vendorFlowUnitCodes, 32807),
    unitRowOf(vendorFlowUnitCodes, 32808),
    unitRowOf(vendorFlowUnitCodes, 32809),
    unitRowOf(vendorFlowUnitCodes, 32810),
    unitRowOf(vendorFlowUnitCodes, 32811),
    unitRowOf(vendorFlowUnitCodes, 32812),
    unitRowOf(vendorFlowUnitCodes, 32813),
    unitRowOf(vendorFlowUnitCodes, 32814),
};

// The sensor's usable volume flow, the defaults of the range limits.
inline constexpr double kVolumeFlowLowerLimit = -26397.9;
// The two limits have equal size and opposite sign, so the default range is centred on zero. A
// reverse flow down to -26397.9 counts as in range just as a forward flow up to 26397.9 does, a
// span of 52795.8. Changing one constant without the other shifts that centre.
inline constexpr double kVolumeFlowUpperLimit = 26397.9;

// A volume-flow unit: litres per second by default.
inline CVariableAttributes& volumeFlowUnitChoice(CVariableAttributes& v) {
    // The default 1351 must stay a code in volumeFlowUnitTable, where it is the l/s row, or the
    // default would name no enumerator. Passing the whole table offers every row, profile and
    // maker codes alike, in table order.
    return v.enumType(2, 0).defaultValue(1351).enumerators(volumeFlowUnitTable);
}

// --- The volume flow, alike on both channels but for its unit's label -------

inline CVariableAttributes& volumeFlowValue(CVariableAttributes& v) {
    // The label and help are shared constants, so both channels show the same text for the value.
    // Its status parts get their shapes separately, from recordQuality and recordLimit.
    return recordValue(v, kVolumeFlowValueLabel, kMeasuredValueHelp);
}

// unitHead sets the caller's label first; volumeFlowUnitChoice then adds the type, default and
// enumerators. readWrite() comes last, matching the write command that the unit has beside its
// read. Each step returns a CVariableAttributes reference that the next step extends, so the chain
// builds one set of attributes.
inline CVariableAttributes& volumeFlowUnits(CVariableAttributes& v, const char* label) {
    return volumeFlowUnitChoice(unitHead(v, label)).readWrite();
}

// Both limits go through the shared range helpers and differ from other ranges only in their
// default. A new usable range therefore needs only the two constants changed.
inline CVariableAttributes& volumeFlowLowerLimit(CVariableAttributes& v) {
    return rangeLowerLimit(v, kVolumeFlowLowerLimit);
}

// Uses kVolumeFlowUpperLimit, so the lower and upper defaults differ only in sign.
inline CVariableAttributes& volumeFlowUpperLimit(CVariableAttributes& v) {
    return rangeUpperLimit(v, kVolumeFlowUpperLimit);
}
