// The volume-flow units both channels offer: profile and maker codes grouped
// by volume unit, each group per second, minute, hour and day; and the
// volume-flow variables as both channels declare them.
#pragma once

#include "items/transducer_block_1/status_tables.h"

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
    {32768, "dm³/s",
            "cubic decimeter per second  |de|Kubikdezimeter pro Sekunde  |fr|Décimètres cube par seconde  "
            "|sp|Decímetros cúbicos por segundo  |it|Decimetro cubo al secondo"},
    {32769, "dm³/min",
            "cubic decimeter per minute  |de|Kubikdezimeter pro Minute  |fr|Décimètres cube par minute  "
            "|sp|Decímetros cúbicos por minuto  |it|Decimetro cubo al minuto"},
    {32770, "dm³/h",
            "cubic decimeter per hour  |de|Kubikdezimeter pro Stunde  |fr|Décimètres cube par heure  "
            "|sp|Decímetros cúbicos por hora  |it|Decimetro cubo all'ora"},
    {32771, "dm³/d",
            "cubic decimeter per day  |de|Kubikdezimeter pro Tag  |fr|Décimètres cube par jour  "
            "|sp|Decímetros cúbicos por día  |it|Decimetro cubo al giorno"},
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
    {32772, "ml/s",
            "Milliliters per second  |de|Milliliter pro Sekunde  |fr|Millilitre par seconde  "
            "|sp|Milílitros por segundo  |it|Millilitri al secondo"},
    {32773, "ml/min",
            "Milliliters per minute  |de|Milliliter pro Minute  |fr|Millilitre par minute  "
            "|sp|Milílitros por minuto  |it|Millilitri al minuto"},
    {32774, "ml/h",
            "Milliliters per hour  |de|Milliliter pro Stunde  |fr|Millilitre par heure  |sp|Milílitros por hora  "
            "|it|Millilitri all'ora"},
    {32775, "ml/d",
            "Milliliters per day  |de|Milliliter pro Tag  |fr|Millilitre par jour  |sp|Milílitros por día  "
            "|it|Millilitri al giorno"},
    {1351, "l/s",
           "Liter per second  |de|Liter pro Sekunde  |fr|Litres par seconde  |it|Litri al secondo  "
           "|es|Litros por segundo"},
    {1352, "l/min",
           "Liter per minute  |de|Liter pro Minute  |fr|Litres par minute  |it|Litri al minuto  |es|Litros por minuto"},
    {1353, "l/h", "Liter per hour  |de|Liter pro Stunde  |fr|Litres par heure  |it|Litri all'ora  |es|Litros por hora"},
    {1354, "l/d", "Liter per day  |de|Liter pro Tag  |fr|Litres par jour  |it|Litri al giorno  |es|Litros por día"},
    {32776, "hl/s",
            "Hectoliters per second  |de|Hektoliter pro Sekunde  |fr|Hectolitre par seconde  "
            "|sp|Hectolitros por segundo  |it|Ettolitri al secondo"},
    {32777, "hl/min",
            "Hectoliters per minute  |de|Hektoliter pro Minute  |fr|Hectolitre par minute  "
            "|sp|Hectolitros por minuto  |it|Ettolitri al minuto"},
    {32778, "hl/h",
            "Hectoliters per hour  |de|Hektoliter pro Stunde  |fr|Hectolitre par heure  |sp|Hectolitros por hora  "
            "|it|Ettolitri all'ora"},
    {32779, "hl/d",
            "Hectoliters per day  |de|Hektoliter pro Tag  |fr|Hectolitre par jour  |sp|Hectolitros por día  "
            "|it|Ettolitri al giorno"},
    {32780, "Ml/s",
            "megaliters per second  |de|Megaliter pro Sekunde  |fr|Mégalitre par seconde  "
            "|sp|Megalitros por segundo  |it|Megalitri al secondo"},
    {32781, "Ml/min",
            "megaliter per minute  |de|Megaliter pro Minute  |fr|Mégalitre par minute  |sp|Megalitros por minuto  "
            "|it|Megalitri al minuto"},
    {32782, "Ml/h",
            "megaliter per hour  |de|Megaliter pro Stunde  |fr|Mégalitre par heure  |sp|Megalitros por hora  "
            "|it|Megalitri all'ora"},
    {1355, "Ml/d",
           "megaliter per day  |de|Megaliter pro Tag  |fr|Mégalitre par jour  |sp|Megalitros por día  "
           "|it|Megalitri al giorno"},
    {32783, "cc/s",
            "cubic centimeter per second  |de|Kubikcentimeter pro Sekunde  |fr|centimètre cube par seconde  "
            "|sp|centímetro cúbico por segundo  |it|centimetro cubo al secondo"},
    {32784, "cc/min",
            "cubic centimeter per minute  |de|Kubikcentimeter pro Minute  |fr|centimètre cube par minute  "
            "|sp|centímetro cúbico por minuto  |it|centimetro cubo al minuto"},
    {32785, "cc/h",
            "cubic centimeter per hour  |de|Kubikcentimeter pro Stunde  |fr|centimètre cube par heure  "
            "|sp|centímetro cúbico por hora  |it|centimetro cubo all'ora"},
    {32786, "cc/d",
            "cubic centimeter per day  |de|Kubikcentimeter pro Tag  |fr|centimètre cube par jour  "
            "|sp|centímetro cúbico por día  |it|centimetro cubo al giorno"},
    {32787, "af/s", "Acre foot/sec"},
    {32788, "af/min", "Acre foot/min"},
    {32789, "af/h", "Acre foot/h"},
    {32790, "af/d", "Acre foot/d"},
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
    {32791, "ozf/s", "fluid ounce/sec"},
    {32792, "ozf/min", "fluid ounce/min"},
    {32793, "ozf/h", "fluid ounce/h"},
    {32794, "ozf/d", "fluid ounce/d"},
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
    {32795, "US bbl/s BEER", "US barrel/sec (beer)"},
    {32796, "US bbl/min BEER", "US barrel/min (beer)"},
    {32797, "US bbl/h BEER", "US barrel/h (beer)"},
    {32798, "US bbl/d BEER", "US barrel/d (beer)"},
    {32799, "US bbl/s PETR.", "US barrel/sec (petrochemicals)"},
    {32800, "US bbl/min PETR.", "US barrel/min (petrochemicals)"},
    {32801, "US bbl/h PETR.", "US barrel/h (petrochemicals)"},
    {32802, "US bbl/d PETR.", "US barrel/d (petrochemicals)"},
    {32803, "US bbl/s TANK", "US barrel/sec (filling tanks)"},
    {32804, "US bbl/min TANK", "US barrel/min (filling tanks)"},
    {32805, "US bbl/h TANK", "US barrel/h (filling tanks)"},
    {32806, "US bbl/d TANK", "US barrel/d (filling tanks)"},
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
    {32807, "Imp bbl/s BEER", "Imp barrel/sec (beer)"},
    {32808, "Imp bbl/min BEER", "Imp barrel/min (beer)"},
    {32809, "Imp bbl/h BEER", "Imp barrel/h (beer)"},
    {32810, "Imp bbl/d BEER", "Imp barrel/d (beer)"},
    {32811, "Imp bbl/s PETR.", "Imp barrel/sec (petrochemicals)"},
    {32812, "Imp bbl/min PETR.", "Imp barrel/min (petrochemicals)"},
    {32813, "Imp bbl/h PETR.", "Imp barrel/h (petrochemicals)"},
    {32814, "Imp bbl/d PETR.", "Imp barrel/d (petrochemicals)"},
};

// The sensor's usable volume flow, the defaults of the range limits.
inline constexpr double kVolumeFlowLowerLimit = -26397.9;
inline constexpr double kVolumeFlowUpperLimit = 26397.9;

// A volume-flow unit: litres per second by default.
inline CVariableAttributes& volumeFlowUnitChoice(CVariableAttributes& v) {
    return v.enumType(2, 0).defaultValue(1351).enumerators(volumeFlowUnitTable);
}

// --- The volume flow, alike on both channels but for its unit's label -------

inline CVariableAttributes& volumeFlowValue(CVariableAttributes& v) {
    return recordValue(v, kVolumeFlowValueLabel, kMeasuredValueHelp);
}

inline CVariableAttributes& volumeFlowUnits(CVariableAttributes& v, const char* label) {
    return volumeFlowUnitChoice(unitHead(v, label)).readWrite();
}

inline CVariableAttributes& volumeFlowLowerLimit(CVariableAttributes& v) {
    return rangeLowerLimit(v, kVolumeFlowLowerLimit);
}

inline CVariableAttributes& volumeFlowUpperLimit(CVariableAttributes& v) {
    return rangeUpperLimit(v, kVolumeFlowUpperLimit);
}
