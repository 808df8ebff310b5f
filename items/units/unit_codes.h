// The engineering units the out unit of an analog-input block offers: the
// PROFIBUS PA unit codes with their symbols and long names, the unit the user
// names by a text, and the maker's own volume-flow codes.
//
// An out unit offers every row of unitCodeTable, then userUnitEntry, and in
// block 1 then vendorFlowUnitCodes. A code's texts belong to the list that
// offers it: the transducer blocks' volume-flow list writes several of these
// codes its own way.
#pragma once

#include <cstddef>

#include "items/common/Attributes.h"

// The label of a unit variable.
inline constexpr const char* kUnitLabel = "Unit  |de|Einheit  |fr|Unité  |it|Unità  |es|Unidad";

// The help of a unit variable: the unit of a measured value and of its ranges.
inline constexpr const char* kUnitHelp =
    "Engineering unit to be displayed with the Digital Value representation,   Minimum Span, Upper Range Value, "
    "Lower Range Value, Lower Sensor   Limit, and Upper Sensor Limit.  "
    "|de|Physikal. Einheit angezeigt mit dem digitalen Wert für min. Meßspanne,   Meßende, Meßanfang, untere "
    "Meßbereichsgrenze und obere Meßbereichsgrenze.  "
    "|fr|Unité physique affichée avec la valeur numérique pour la plage de   mesure min., la fin de la mesure, le "
    "début de la mesure, la limite   de l'étendue de mesure inférieure et la limite de l'étendue de mesure   "
    "supérieure.  "
    "|it|Unità visualizzata con il valore digitale per il campo min. di misurazione,   fine misurazione, inizio "
    "misurazione, soglia inferiore campo di misurazione   e soglia superiore campo di misurazione.  "
    "|es|Unidad física que se visualiza con el valor digital del alcance mínimo,   inicio y final de medida, límite "
    "inferior y límite superior del rango   de medida.";

// The profile codes 1000 to 1520 and 1551 to 1566, ascending, then the four
// special codes whose texts are fixed. The texts are kept byte for byte,
// with their odd blanks, tags and spellings.
inline constexpr CEnumeratorRow unitCodeTable[] = {
    // Temperature.
    {1000, "K", "Kelvin; SI  |fr|Kelvin ; SI  |it|Kelvin; SI  |es|Kelvin ; SI"},
    {1001, "°C",
           "degree Celsius; delta-T 1°C = delta-T 1K  |de|Grad Celsiuus ; delta-T 1°C = delta-T 1K  "
           "|fr|Degré Celsius ; delta-T 1°C = delta-T 1K  |it|Gradi Celsius; delta T 1° C= delta T 1 K  "
           "|es|Grado Celsius; delta T 1°C = delta T 1K"},
    {1002, "°F",
           "degree Fahrenheit  |de|Grad Fahrenheit  |fr|Degré Fahrenheit  |it|Gradi Fahrenheit  |es|Grados Fahrenheit"},
    {1003, "°R", "degree Rankine  |de|Grad Rankine  |fr|Degré Rankine  |it|Gradi Rankine  |es|Grados Rankine"},
    // Plane angle.
    {1004, "r", "radian  |de|Radiant  |fr|Radian  |it|Radianti  |es|Radianes"},
    {1005, "°",
           "Degree; 1° = (p/180) rad  |de|Grad; 1° = (p/180) rad  |fr|Degré ; 1° = (p/180) rad  "
           "|it|Gradi; 1° = (p/180) rad  |es|Grados; 1° = (p/180) rad"},
    {1006, "'",
           "Minute; 1' = (1/60)°  |de|Minute; 1' = (1/60)°  |fr|Minute ; 1' = (1/60)°  |it|Minuti; 1' = (1/60)°  "
           "|es|Minutos; 1' = (1/60)°"},
    {1007, "''",
           "Second; 1'' = (1/60)'  |de|Sekunde; 1'' = (1/60)'  |fr|Seconde ; 1'' = (1/60)'  "
           "|it|Secondi; 1'' = (1/60)'  |es|Segundos; 1'' = (1/60)'"},
    {1008, "gon",
           "gon (or grade); 1 gon = (p/200)rad  |fr|Gon (ou degré) ; 1 gon = (p/200)rad  "
           "|it|gon (oppure gradi); 1 gon = (p/200)rad  |es|gon (o grados); 1 gon = (p/200)rad"},
    {1009, "rev",
           "Revolution; 1 rev = 2p rad  |de|Umdrehung; 1 rev = 2p rad  |fr|Tour ; 1 rev = 2p rad  "
           "|it|Giri; 1 rev = 2p rad  |es|Revoluciones; 1 rev = 2p rad"},
    // Length.
    {1010, "m", "Meter; SI  |fr|Mètre ; SI  |it|Metri; SI  |es|Metros; SI"},
    {1011, "km", "Kilometer  |de|Kilometer  |fr|Kilomètre  |it|Chilometri  |es|Kilómetros"},
    {1012, "cm", "Centimeter  |de|Zentimeter  |fr|Centimètre  |it|Centimetri  |es|Centímetros"},
    {1013, "mm", "Millimeter  |fr|Millimètre  |it|Millimetri  |es|Milímentros"},
    {1014, "µm", "Micrometer  |fr|Micromètre  |it|Micrometro  |es|Micrómetros"},
    {1015, "nm", "Nanometer  |fr|Nanomètre  |it|Nanometro  |es|Nanómetros"},
    {1016, "pm", "Picometer  |fr|Picomètre  |it|Picometro  |es|Picómetros"},
    {1017, "Å",
           "Angstrom; 1 Å = 10-10m  |fr|Angstrom ; 1 Å = 10-10m  |it|Angstrom; 1 Å = 10-10m  "
           "|es|Angstrom; 1 Å = 10-10m"},
    {1018, "ft", "feet  |de|Fuss  |fr|Pied  |it|Piedi (ft.)  |es|Pies"},
    {1019, "inch", "inch  |de|Zoll  |fr|Pouce  |it|Pollice (in.)  |es|Pulgadas"},
    {1020, "yd",
           "Yard; 1 yd = 0.9144 m  |de|Yard; 1 yd = 0,9144 m  |fr|Yard ; 1 yd = 0,9144 m  "
           "|it|Iarde; 1 yd = 0,9144 m  |es|Yardas; 1 yd = 0,9144 m"},
    {1021, "Mile",
           "1 Mile = 1609 m  |de|1 Meile = 1609 m  |fr|1 Mile = 1609 m  |it|1 Miglio = 1609 m  |es|1 milla = 1609 m"},
    {1022, "Nautical mile  |de|Seemeile  |fr|Mile nautique  |it|Miglio nautico  |es|Milla náutica",
           "Nautical mile; 1 nautical mile = 1852 meters  |de|Seemeile; 1 Seemeile = 1852 Meter  "
           "|fr|Mile nautique ; 1 Mile nautique = 1852 mètres  |it|Miglio nautico; 1 Miglio nautico = 1852 metri  "
           "|es|Milla náutica; 1 milla náutica = 1852 metros"},
    // Area.
    {1023, "m²", "Square meter  |de|Quadratmeter  |fr|Mètre carré  |it|Metri quadrati  |es|Metros cuadrados"},
    {1024, "km²",
           "Square kilometer  |de|Quadratkilometer  |fr|Kilomètre carré  |it|Chilometri quadrati  "
           "|es|Kilómetros cuadrados"},
    {1025, "cm²",
           "Square centimeter  |de|Quadratzentimeter  |fr|Centimètre carré  |it|Centimetri quadrati  "
           "|es|Centímetros cuadrados"},
    {1026, "dm²",
           "Square decimeter  |de|Quadratdezimeter  |fr|Décimètre carré  |it|Decimetri quadrati  "
           "|es|Decímetros cuadrados"},
    {1027, "mm²",
           "Square millimeter  |de|Quadratmillimeter  |fr|Millimètre carré  |it|Millimetri quadrati  "
           "|es|Milímetros cuadrados"},
    {1028, "a",
           "Are; 1 a = 100 m²  |de|Ar; 1 a = 100 m²  |fr|Are ; 1 a = 100 m²  |it|Ara; 1 a = 100 m²  "
           "|es|Área; 1 a = 100 m²"},
    {1029, "ha",
           "Hectare; 1 ha = 10000 m²  |de|Hektar; 1 ha = 10000 m²  |fr|Hectare ; 1 ha = 10000 m²  "
           "|it|Ettari; 1 ha = 10000 m²  |es|Hectáreas; 1 ha = 10000 m²"},
    {1030, "in²", "Square inch  |de|Quadratzoll  |fr|Pouce carré  |it|Pollici quadrati  |es|Pulgadas cuadradas"},
    {1031, "ft²", "Square feet  |de|Quadratfuss  |fr|Pied carré  |it|Piedi quadrati   |es|Pies cuadrados"},
    {1032, "yd²", "Square yard  |de|Quadratyard  |fr|Yard carré  |it|Iarde quadrate  |es|Yardas cuadradas"},
    {1033, "mile²", "Square mile  |de|Quadratmeile  |fr|Mile carré  |it|Miglia quadrate  |es|Millas cuadradas"},
    // Volume.
    {1034, "m³", "Cubic meter  |de|Kubikmeter  |fr|Mètre cube  |it|Metro cubo  |es|Metros cúbicos"},
    {1035, "dm³",
           "Cubic decimeter  |de|Kubikdezimeter  |fr|Décimètre cube  |it|Decimetro cubo  |es|Decímetros cúbicos"},
    {1036, "cm³",
           "Cubic centimeter  |de|Kubikcentimeter  |fr|Centimètre cube  |it|Centimetro cubo  |es|Centímetros cúbicos"},
    {1037, "mm³",
           "Cubic millimeter  |de|Kubikmillimeter  |fr|Millimètre cube  |it|Millimetro cubo  |es|Milímetros cúbicos"},
    {1038, "l  |fr|Litre  |it|Litro  |es|L",
           "Liters; 1 L = 10-³ m³  |de|Liter; 1 l = 10-³ m³  |fr|Litre ; 1 l = 10-³ m³  |it|Litri; 1 l = 10-³ m³  "
           "|es|Litros; 1 L = 10-³ m³"},
    {1039, "cl", "Centiliter  |de|Zentiliter  |fr|Centilitre  |it|Centilitro  |es|Centilitros"},
    {1040, "ml", "Milliliter  |de|Milliliter  |fr|Millilitre  |it|Mllilitro  |es|Mililitros"},
    {1041, "hl", "Hectoliter  |de|Hektoliter  |fr|Hectolitre  |it|Ettolitro  |es|Hectólitros"},
    {1042, "in³", "Cubic inch  |de|Kubikzoll  |fr|Pouce cube  |it|Pollice cubo  |es|Pulgadas cúbicas"},
    {1043, "ft³", "Cubic feet  |de|Kubikfuss  |fr|Pied cube  |it|Piede cubo (ft.)  |es|Pies cúbicos"},
    {1044, "yd³", "Cubic yard  |de|Kubikyard  |fr|Yard cube  |it|Iarda cuba  |es|Yardas cúbicas"},
    {1045, "mile³", "Cubic mile  |de|Kubikmeile  |fr|Mile cube  |it|Miglio cubo  |es|Millas cúbicas"},
    {1046, "pint"},
    {1047, "quart"},
    {1048, "gallon", "US gallon  |de|US Gallone  |fr|Gallon US  |it|Gallone USA  |es|Galón US"},
    {1049, "ImpGal", "Imperial gallon  |fr|Gallon impérial  |it|Gallone imperiale  |es|Galón imperial"},
    {1050, "bushel"},
    {1051, "bbl",
           "barrel; 1 bbl = 42 US gallons  |de|Barrel; 1 bbl = 42 US Gallonen  |fr|Baril ; 1 bbl = 42 gallons US  "
           "|it|Barile; 1bbl=42 Galloni USA  |es|barril; 1 bbl = 42 galones US"},
    {1052, "bbl (liq) ",
           "Barrel liquid; 1 liquid bbl = 31.5 US gallons  |fr|Baril liquide ; 1 liquid bbl = 31.5 gallons US  "
           "|it|Barili liquidi; 1 barile liquido=31,5 galloni USA  |es|Barril líquido; 1 liquid bbl = 31.5 US galones"},
    {1053, "SCF",
           "Standard cubic feet  |de|Normkubikfuß  |fr|Pied cube standard  |it|Piedi cubi standard  "
           "|es|Pies cúbicos estándar"},
    // Time.
    {1054, "s", "Second; SI  |de|Sekunde; SI  |fr|Seconde; SI  |it|Secondo; SI  |es|Segundo; SI"},
    {1055, "ks", "Kilosecond  |de|Kilosekunde  |fr|Kiloseconde  |it|Chilosecondi  |es|Kilosegundos"},
    {1056, "ms", "Millisecond  |de|Millisekunde  |fr|Milliseconde  |it|Millisecondi  |es|Milisegundos"},
    {1057, "µs", "Microsecond  |de|Mikrosekunde  |fr|Microseconde  |it|Microsecondi  |es|Microsegundos"},
    {1058, "min",
           "Minute; 1 min = 60 s  |de|Minute; 1 min = 60 s  |fr|Minute; 1 min = 60 s  |it|Minuto; 1 min = 60 s  "
           "|es|Minuto; 1 min = 60 s"},
    {1059, "h",
           "Hour; 1 h = 60 min  |de|Stunde; 1 h = 60 min  |fr|Heure; 1 h = 60 min  |it|Ora; 1 h = 60 min  "
           "|es|Hora; 1 h = 60 min"},
    {1060, "d",
           "Day; 1 d = 24 h  |de|Tag; 1 d = 24 h  |fr|Jour; 1 d = 24 h  |it|Giorno; 1 d = 24 h  |es|Día; 1 d = 24 h"},
    // Velocity.
    {1061, "m/s",
           "Meter per second  |de|Meter pro Sekunde  |fr|Mètre par seconde  |it|Metri al secondo  "
           "|es|Metros por segundo"},
    {1062, "mm/s",
           "Millimeter per second  |de|Millimeter pro Sekunde  |fr|Millimètre par seconde  "
           "|it|Millimetri al secondo  |es|Milimetros por segundo"},
    {1063, "m/h", "Meter per hour  |de|Meter pro Stunde  |fr|Mètre par heure  |it|Metri all'ora  |es|Metros por hora"},
    {1064, "km/h",
           "Kilometer per hour  |de|Kilometer pro Stunde  |fr|Kilomètre par heure  |it|Chilometri all'ora  "
           "|es|Kilómetros por hora"},
    {1065, "knot",
           "Knot; 1 knot = 1852 m/h  |de|Knoten; 1 Knoten = 1852 m/h  |fr|Noeud ; 1 noeud = 1852 m/h  "
           "|it|Nodo; 1 nodo = 1852 m/h  |es|Nudo; 1 nudo = 1852 m/h"},
    {1066, "in/s",
           "Inch per second  |de|Zoll pro Sekunde  |fr|Pouce par seconde  |it|Pollici al secondo  "
           "|es|Pulgadas por segundo"},
    {1067, "ft/s",
           "Feet per second  |de|Fuss pro Sekunde  |fr|Pied par seconde  |it|Piedi (ft.) al secondo  "
           "|es|Pie por segundo"},
    {1068, "yd/s",
           "Yard per second  |de|Yard pro Sekunde  |fr|Yard par seconde  |it|Iarde al secondo  |es|Yardas por segundo"},
    {1069, "in/min",
           "Inch per minute  |de|Zoll pro Minute  |fr|Pouce par minute  |it|Pollici al minuto  "
           "|es|Pulgadas por minuto"},
    {1070, "ft/min",
           "Feet per minute  |de|Fuss pro Minute  |fr|Pied par minute  |it|Piedi (ft.) al minuto  |es|Pie por minuto"},
    {1071, "yd/min",
           "Yard per minute  |de|Yard pro Minute  |fr|Yard par minute  |it|Iarde al minuto  |es|Yardas por minuto"},
    {1072, "in/h",
           "Inch per hour  |de|Zoll pro Stunde  |fr|Pouce par heure  |it|Pollici all'ora  |es|Pulgadas por hora"},
    {1073, "ft/h", "Feet per hour  |de|Fuss pro Stunde  |fr|Pied par heure  |it|Piedi (ft.) all'ora  |es|Pie por hora"},
    {1074, "yd/h", "Yard per hour  |de|Yard pro Stunde  |fr|Yard par heure  |it|Iarde all'ora  |es|Yardas por hora"},
    {1075, "MPH",
           "Miles per hour  |de|Meilen pro Stunde  |fr|Miles par heure  |it|Miglia all'ora  |es|Millas por hora"},
    // Acceleration.
    {1076, "m/s²",
           "Meter per second squared  |de|Meter pro Quadratsekunde  |fr|Mètre par seconde carrée  "
           "|it|Metri al secondo quadrato  |es|Metros por segundo cuadrado"},
    // Frequency.
    {1077, "Hz", "Hertz; 1 Hz = 1 s-1"},
    {1078, "THz", "Terahertz"},
    {1079, "GHz", "Gigahertz"},
    {1080, "MHz", "Megahertz"},
    {1081, "kHz", "Kilohertz"},
    // Rate and rotational speed.
    {1082, "1/s", "Per second  |de|Pro Sekunde  |fr|Par seconde  |it|Al secondo  |es|Por segundo"},
    {1083, "1/min", "Per minute  |de|Pro Minute  |fr|Par minute  |it|Al minuto  |es|Por minuto"},
    {1084, "Rev/s  |de|Umdrehungen pro Sekunde  |fr|Rotations par seconde  |it|Rotazioni al secondo   "
           "|es|Vueltas/segundo",
           "Revolutions per second  |de|Umdrehungen pro Sekunde  |fr|Rotations par seconde  "
           "|it|Rotazioni al secondo  |es|Revoluciones por segundo"},
    {1085, "RPM",
           "Revolutions per minute  |de|Umdrehungen pro Minute  |fr|Rotations par minute  |it|Rotazioni al minuto  "
           "|es|Revoluciones por minuto"},
    {1086, "r/s",
           "Radian per second  |de|Radiant pro Sekunde  |fr|Radian par seconde  |it|Radianti al secondo  "
           "|es|Radianes por segundo"},
    {1087, "1/s²",
           "Per second per second  |de|Pro Sekundenquadrat  |fr|Par seconde par seconde  |it|s²  "
           "|es|Por segundo por segundo"},
    // Mass.
    {1088, "kg", "Kilogram; SI  |de|Kilogramm; SI  |fr|Kilogramme; SI  |it|Chilogrammo; SI  |es|Kilogramo; SI"},
    {1089, "g", "Gram  |de|Gramm  |fr|Gramme  |it|Grammo  |es|Gramos"},
    {1090, "mg", "Milligram  |de|Milligramm  |fr|Milligramme  |it|Milligrammo  |es|Miligramos"},
    {1091, "Mg", "Megagram  |de|Megagramm  |fr|Mégagramme  |it|Megagrammo  |es|Megagramos"},
    {1092, "t",
           "Metric ton; 1 t = 10³kg  |de|Metrische Tonne; 1 t = 1000 kg  |fr|Tonne métrique ; 1 t = 10³kg  "
           "|it|Tonnellate metriche; 1 t = 10³kg  |es|Tonelada métrica; 1 t = 10³kg "},
    {1093, "oz", "Ounce (mass)  |de|Unze (Masse)  |fr|Once (masse)  |it|Oncia (massa)  |es|Onza (masa)"},
    {1094, "lb", "Pound (mass)  |de|Pfund (Masse)  |fr|Livre (masse)  |it|Libbra (massa)  |es|Libra (masa)"},
    {1095, "STon",
           "Short ton; 1 short ton = 2000 pounds  |de|Kurze Tonne; 1 Kurze Tonne = 2000 Pfund  "
           "|fr|Tonne courte; 1 tonne courte = 2000 livres  |it|Tonnellate brevi; 1 tonnellata breve = 2000 libbre  "
           "|es|Tonelada corta; 1 tonelada corta = 2000 libras"},
    {1096, "LTon",
           "Long ton; 1 long ton = 2240 pounds  |de|Lange Tonne; 1 Lange Tonne = 2240 Pfund  "
           "|fr|Tonne longue; 1 tonne longue = 2240 livres  |it|Tonnellate lunghe; 1 tonnellata lunga = 2240 libbre  "
           "|es|Tonelada larga; 1 tonelada larga  = 2240 libras"},
    // Density and density scales.
    {1097, "kg/m³",
           "Kilograms per cubic meter  |de|Kilogramm pro Kubikmeter  |fr|Kilogrammes par mètre cube  "
           "|it|Chilogrammi per metro cubo  |es|Kilogramos por metro cúbico"},
    {1098, "Mg/m³",
           "Megagrams per cubic meter  |de|Megagramm pro Kubikmeter  |fr|Mégagrammes par mètre cube  "
           "|it|Megagrammi per metro cubo  |es|Megagramos por metro cúbico"},
    {1099, "kg/dm³",
           "Kilograms per cubic decimeter  |de|Kilogramm pro Kubikdezimeter  |fr|Kilogrammes par décimètre cube  "
           "|it|Chilogrammi per decimetro cubo  |es|Kilogramos por decímetro cúbico"},
    {1100, "g/cm³",
           "Grams per cubic centimeter  |de|Gramm pro Kubikzentimeter  |fr|Grammes par centimètre cube  "
           "|it|Grammi per centimetro cubo  |es|Gramos por centímetro cúbico"},
    {1101, "g/m³",
           "Grams per cubic meter  |de|Gramm pro Kubikmeter  |fr|Grammes par mètre cube  |it|Grammi per metro cubo  "
           "|es|Gramos por metro cúbico"},
    {1102, "t/m³",
           "Metric tons per cubic meter  |de|Metrische Tonnen pro Kubikmeter  |fr|Tonnes métriques par mètre cube  "
           "|it|Tonnellate metriche per metro cubo  |es|Toneladas métricas por metro cúbico"},
    {1103, "kg/L",
           "Kilograms per liter  |de|Kilogramm pro Liter  |fr|Kilogrammes par litre  |it|Chilogrammi per litro  "
           "|es|Kilogramos por litro"},
    {1104, "g/ml",
           "Grams per milliliter  |de|Gramm pro Milliliter  |fr|Grammes par millilitre  |it|Grammi per millilitro  "
           "|es|Gramos por mililitro"},
    {1105, "g/L",
           "Grams per liter  |de|Gramm pro Liter  |fr|Grammes par litre  |it|Grammi per litro  |es|Gramos por litro"},
    {1106, "lb/in³",
           "Pounds per cubic inch  |de|Pfund pro Kubikzoll  |fr|Livres par pouce cube  |it|Libbre per pollice cubo  "
           "|es|Libras por pulgada cúbica"},
    {1107, "lb/ft³",
           "Pounds per cubic foot  |de|Pfund pro Kubikfuss  |fr|Livres par pied cube  |it|Libbre per piede cubo  "
           "|es|Libras por pie cúbico"},
    {1108, "lb/gal",
           "Pounds per US gallon  |de|Pfund pro US-Gallone  |fr|Livres par gallon US  |it|Libbre per gallone USA  "
           "|es|Libras por galón US"},
    {1109, "STon/yd³",
           "Short tons per cubic yard  |de|Kurze Tonnen pro Kubikyard  |fr|Tonnes courtes par yard cube  "
           "|it|Tonnellate brevi per iarda cuba  |es|Toneladas cortas por yarda cúbica"},
    {1110, "degTwad", "Degrees Twaddell  |fr|Degrés Twaddell  |it|Gradi Twaddell  |es|Grados Twaddell"},
    {1111, "degBaum hv",
           "Degrees Baume heavy  |fr|Degrés Baume lourds  |it|Gradi Baume pesanti  |es|Grados Baumé pesados"},
    {1112, "degBaum lt",
           "Degrees Baume light  |fr|Degrés Baume légers  |it|Gradi Baume leggeri  |es|Grados Baumé ligeros"},
    {1113, "degAPI", "Degrees API  |fr|Degrés API  |it|Gradi API  |es|Grados API"},
    {1114, "SGU",
           "Specific gravity units  |fr|Unités de gravité spéciales  |it|Unità peso specifico  "
           "|es|Unidades específicas de gravedad"},
    // Mass per length.
    {1115, "kg/m",
           "Kilograms per meter  |de|Kilogramm pro Meter  |fr|Kilogrammes par mètre  |it|Chilogrammi per metro  "
           "|es|Kilogramos por metro"},
    {1116, "mg/m",
           "Milligrams per meter  |de|Milligramm pro Meter  |fr|Milligrammes par mètre  |it|Milligrammi per metro  "
           "|es|Miligramos por metro"},
    {1117, "tex",
           "Tex; 1 tex = 10-6kg/m = 1 g/km  |fr|Tex; 1 tex = 10-6kg/m = 1 g/km  |it|Tex; 1 tex = 10-6kg/m = 1 g/km  "
           "|es|Tex; 1 tex = 10-6kg/m = 1 g/km"},
    // Mass per area.
    {1118, "kg/m²",
           "Kilograms per square meter  |de|Kilogramm pro Quadratmeter  |fr|Kilogrammes par mètre carré  "
           "|it|Chilogrammi per metro quadrato  |es|Kilogramos por metro cuadrado"},
    // Momentum.
    {1119, "kg m/s",
           "Kilogram meter per second  |de|Kilogramm Meter pro Sekunde  |fr|Kilogramme mètre par seconde  "
           "|it|Chilogrammi metro al secondo  |es|Kilogramo metro por segundo"},
    // Force.
    {1120, "N", "Newton; 1 N = 1 kg m/s²"},
    {1121, "MN", "Meganewton"},
    {1122, "kN", "Kilonewton"},
    {1123, "mN", "Millinewton"},
    {1124, "µN", "Micronewton"},
    // Angular momentum.
    {1125, "kg-m²/s",
           "Kilogram square meter per second  |de|Kilogramm Quadratmeter pro Sekunde  "
           "|fr|Kilogramme mètre carré par seconde  |it|Chilogrammi metro quadrato al secondo  "
           "|es|Kilogramo metro cuadrado por segundo"},
    // Torque.
    {1126, "Nm", "Newton meter  |de|Newton Meter  |fr|Mètre Newton  |it|Metri Newton  |es|Newton metro"},
    {1127, "MNm", "Meganewton meter  |fr|Mètre méganewton  |it|Metri meganewton  |es|Meganewton metro"},
    {1128, "kNm",
           "Kilonewton meter  |de|Kilonewton Meter  |fr|Mètre kilonewton  |it|Metri kilonewton  |es|Kilonewton metro"},
    {1129, "mNm",
           "Millinewton meter  |de|Millinewton Meter  |fr|Mètre millinewton  |it|Metri millinewton  "
           "|es|Millinewton metro"},
    // Pressure.
    {1130, "Pa", "Pascal; 1 Pa = 1 N/m²"},
    {1131, "GPa", "Gigapascal"},
    {1132, "MPa", "Megapascal"},
    {1133, "kPa", "Kilopascal"},
    {1134, "mPa", "Millipascal"},
    {1135, "µPa", "Micropascal"},
    {1136, "hPa", "Hectopascal  |de|Hektopascal  |fr|Hectopascal  |it|Hectopascal  |es|Hectopascal"},
    {1137, "bar", "bar; 1 bar = 100 kPa"},
    {1138, "mbar", "Millibar; 1 mbar = 1 hPa"},
    {1139, "torr"},
    {1140, "atm", "Atmospheres  |de|Atmosphären  |fr|Atmosphères  |it|Atmosfere  |es|Atmósferas"},
    {1141, "psi",
           "Pounds per square inch; 1 psi = 6.894757 kPa  |de|Pfund pro Quadratzoll; 1 psi = 6,894757 kPa  "
           "|fr|Livres par pouce carré ; 1 psi = 6,894757 kPa  "
           "|it|Libbre per pollice quadrato; 1 psi = 6,894757 kPa  |es|Libras/pulgada cuadrada; 1 psi = 6,894757 kPa"},
    {1142, "psia",
           "Pounds per square inch absolute; referenced to a vacuum  "
           "|de|Pfund pro Quadratzoll absolut; bezogen auf Vakuum  "
           "|fr|Livres par pouce carré absolu ; rapporté au vide  "
           "|it|Libbre per pollice quadrato assolute; riferite al vuoto  "
           "|es|Libras/pulgada cuadrada absoluta; referidas al vacío"},
    {1143, "psig",
           "Pounds per square inch guage; referenced to atmosphere  "
           "|de|Pfund pro Quadratzoll; bezogen auf Normaldruck  |fr|Livres par pouce carr ; rapporté à l'atmosphère  "
           "|it|Libbre per pollice quadrato riferite all'atmosfera  "
           "|es|Libras/pulgada cuadrada; referidas a la atmósfera"},
    {1144, "g/cm²",
           "Gram per square centimeter  |de|Gramm pro Quadratzentimeter  |fr|Gramme par centimètre carré  "
           "|it|Grammi per centimetro quadrato  |es|Gramos/centímetro cuadrado"},
    {1145, "kg/cm²",
           "Kilogram per square centimeter  |de|Kilogramm pro Quadratzentimeter  "
           "|fr|Kilogramme par centimètre carré  |it|Chilogrammi per centimetro quadrato  "
           "|es|Kilogramos/centímetro cuadrado"},
    {1146, "inH2O",
           "Inches of water  |de|Zoll Wassersäule  |fr|Pouces de colonne d'eau  |it|Pollici (in.) colonna d'acqua  "
           "|es|Pulgadas de agua"},
    {1147, "inH2O (4°C)",
           "Inches of water at 4°C  |de|Zoll Wassersäule bei 4°C  |fr|Pouces de colonne d'eau à 4°C  "
           "|it|Pollici (in.)colonna d'acqua a 4 C°  |es|Pulgadas de agua a 4°C"},
    {1148, "inH2O (68°F)",
           "Inches of water at 68°F  |de|Zoll Wassersäule bei 68°F  |fr|Pouces de colonne d'eau à 68°F  "
           "|it|Pollici (in.) colonna d'acqua a 68°F  |es|Pulgadas de agua a 68°F"},
    {1149, "mmH2O",
           "Millimeters of water  |de|Millimeter Wassersäule  |fr|Millimètres de colonne d'eau  "
           "|it|Millimetri colonna d'acqua  |es|Milímetros de agua"},
    {1150, "mmH2O (4°C)",
           "Millimeters of water at 4°C  |de|Millimeter Wassersäule bei 4°C  |fr|Millimètres de colonne d'eau à 4°C  "
           "|it|Millimetri colonna d'acqua a 4°C  |es|Milímetros de agua a 4°C"},
    {1151, "mmH2O (68°F)",
           "Millimeters of water at 68°F  |de|Millimeter Wassersäule bei 68°F  "
           "|fr|Millimètres de colonne d'eau à 68°F  |it|Millimetri colonna d'acqua a 68°F  "
           "|es|Milímetros de agua a 68°F"},
    {1152, "ftH2O",
           "Feet of water  |de|Fuß Wassersäule  |fr|Pieds de colonne d'eau  |it|Piedi (ft.) colonna d'acqua  "
           "|es|Pies de agua"},
    {1153, "ftH2O (4°C)",
           "Feet of water at 4°C  |de|Fuß Wassersäule bei 4°C  |fr|Pieds de colonne d'eau à 4°C  "
           "|it|Piedi (ft.) colonna d'acqua a 4°C  |es|Pies de agua a 4°C"},
    {1154, "ftH2O (68°F)",
           "Feet of water at 68°F  |de|Fuß Wassersäule bei 68°F  |fr|Pieds de colonne d'eau à 68°F  "
           "|it|Piedi (ft.) colonna d'acqua a 68°F  |es|Pies de agua a 68°F"},
    {1155, "inHg",
           "Inches of mercury  |de|Zoll Quecksilbersäule  |fr|Pouces de colonne de mercure  "
           "|it|Pollici (in.) colonna di mercurio  |es|Pulgadas de mercurio"},
    {1156, "inHg (0°C) ",
           "Inches of mercury at 0°C  |de|Zoll Quecksilbersäule bei 0°C  |fr|Pouces de de colonne mercure à 0°C  "
           "|it|Pollici (in.) colonna di mercurio a 0° C  |es|Pulgadas de mercurio a 0°C "},
    {1157, "mmHg",
           "Millimeters of mercury  |de|Millimeter Quecksilbersäule  |fr|Millimètres de colonne de mercure  "
           "|it|Millimetri colonna di mercurio  |es|Milímetros de mercurio"},
    {1158, "mmHg (0°C)",
           "Millimeters of mercury at 0°C  |de|Millimeter Quecksilbersäule bei 0°C  "
           "|fr|Millimètres de colonne de mercure à 0°C  |it|Millimetri colonna di mercurio a 0°C  "
           "|es|Milímetros de mercurio a 0°C"},
    // Viscosity, dynamic and kinematic.
    {1159, "Pa-s", "Pascal second  |de|Pascalsekunde  |fr|Pascal seconde  |it|Pascal secondo  |es|Pascal segundo"},
    {1160, "m²/s",
           "square meter per second  |de|Quadratmeter pro Sekunde  |fr|Mètre carré par seconde  "
           "|it|Metri quadrati al secondo  |es|Metros cuadrados por segundo"},
    {1161, "P", "Poise  |fr|Poise  |it|Poise  |es|Poise"},
    {1162, "cP",
           "Centipoise; 1 cP = 1 mPa-s  |fr|Centipoise ; 1 cP = 1 mPa-s  |it|Centipoise; 1 cP = 1 mPa-s  "
           "|es|Centipoise; 1 cP = 1 mPa-s"},
    {1163, "St", "Stokes  |fr|Stoke  |it|Stokes  |es|Stokes"},
    {1164, "cSt",
           "Centistokes; 1 cSt = 1 mm²/s  |fr|Centistoke ; 1 cSt = 1 mm²/s  |it|Centistokes; 1 cSt = 1 mm²/s  "
           "|es|Centistokes; 1 cSt = 1 mm²/s"},
    // Surface tension.
    {1165, "N/m",
           "Newton per meter  |de|Newton pro Meter  |fr|Newton par mètre  |it|Newton per metro  |es|Newton/metro"},
    {1166, "mN/m",
           "Millinewton per meter  |de|Millinewton pro Meter  |fr|Millinewton par mètre  |it|Millinewton per metro  "
           "|es|Milinewton/metro"},
    // Energy.
    {1167, "J", "Joule; 1 J = 1 N-m  |fr|Joule ; 1 J = 1 N-m  |it|Joule; 1 J = 1 N-m  |es|Joule; 1 J = 1 N-m"},
    {1168, "EJ", "Exajoules"},
    {1169, "PJ", "Petajoules"},
    {1170, "TJ", "Terajoules"},
    {1171, "GJ", "Gigajoules"},
    {1172, "MJ", "Megajoules"},
    {1173, "kJ", "Kilojoules"},
    {1174, "mJ", "Millijoules"},
    {1175, "WH",
           "Watt hour; 1 W-h = 3.6 kJ  |de|Wattstunde; 1Wh = 3,6 KJ  |fr|Watt heure  |it|Wattora; 1 W-h = 3.6 kJ  "
           "|es|Watt hora; 1 W-h = 3,6 kJ"},
    {1176, "TWH", "Terawatt hour  |de|Terawattstunde  |fr|Térawatt heure  |it|Terawattora  |es|Terawatt hora"},
    {1177, "GWH", "Gigawatt hour  |de|Gigawattstunde  |fr|Gigawatt heure  |it|Gigawattora  |es|Gigawatt hora"},
    {1178, "MWH", "Megawatt hour  |de|Megawattstunde  |fr|Mégawatt heure  |it|Megawattora  |es|Megawatt hora"},
    {1179, "KWH", "Kilowatt hour  |de|Kilowattstunde  |fr|Kilowatt heure  |it|Kilowattora  |es|Kilowatt hora"},
    {1180, "cal",
           "Calorie; 1 cal = 4.184 J  |de|Kalorie; 1kal = 4.184 J  |fr|Calorie ; 1 cal = 4.184 J  "
           "|it|Calorie; 1 cal = 4.184 J  |es|Caloría; 1 cal = 4.184 J"},
    {1181, "kcal", "Kilocalorie  |de|Kilokalorie  |fr|Kilocalorie  |it|Chilocalorie  |es|Kilocaloría"},
    {1182, "Mcal", "Megacalorie  |de|Megakalorie  |fr|Mégacalorie  |it|Megacalorie  |es|Megacaloría"},
    {1183, "Btu",
           "British thermal unit; 1 Btu = 0.2519958 kcal  |fr|British thermal unit  1 Btu = 0.2519958 kcal  "
           "|it|British thermal unit; 1 Btu = 0.2519958 kcal  |es|British thermal unit; 1 Btu = 0.2519958 kcal"},
    {1184, "decatherm"},
    {1185, "ft-lb", "Foot pound force  |de|Fuss-Pfund  |fr|Pied-livre  |it|Piede-libbra  |es|Pie-libra"},
    // Power.
    {1186, "W", "Watt; 1 W = 1 J/s"},
    {1187, "TW", "Terawatt"},
    {1188, "GW", "Gigawatt"},
    {1189, "MW", "Megawatt"},
    {1190, "KW", "Kilowatt  |de|Kilowatt  |fr|Kilowatt  |it|Kilowatt  |es|Kilovatio"},
    {1191, "mW", "Milliwatt"},
    {1192, "µW", "Microwatt"},
    {1193, "nW", "Nanowatt"},
    {1194, "pW", "Picowatt"},
    {1195, "Mcal/h",
           "Megacalorie per hour  |de|Megakalorien pro Stunde.  |fr|Mégacalories par heure.  "
           "|it|Megacalorie all'ora.  |es|Megacalorías por hora."},
    {1196, "MJ/h",
           "Megajoule per hour  |de|Megajoule pro Stunde  |fr|Mégajoules par heure  |it|Megajoule all'ora  "
           "|es|Megajulios por hora"},
    {1197, "Btu/h",
           "British thermal unit per hour  |de|British thermal unit pro Stunde  |fr|British thermal unit par heure  "
           "|it|British thermal unit all'ora  |es|British thermal unit por hora"},
    {1198, "hp", "Horsepower  |de|Pferdestärken  |fr|Chevaux  |it|Cavalli brit.  |es|Fuerza de caballo"},
    // Heat transfer: thermal conductivity, heat transfer coefficient, thermal insulance.
    {1199, "W/(m-K)",
           "Watt per meter kelvin  |de|Watt pro Meter Kelvin  |fr|Watts par mètre Kelvin  |it|Watt per metro Kelvin  "
           "|es|Watt/metro kelvin"},
    {1200, "W/(m²-K)",
           "Watt per square meter kelvin  |de|Watt pro Quadratmeter Kelvin  |fr|Watts par mètre carré Kelvin  "
           "|it|Watt per metro quadrato Kelvin  |es|Watt/metro cuadrado kelvin"},
    {1201, "m²-K/W",
           "Square meter kelvin per watt  |de|Quadratmeter Kelvin pro Watt  |fr|Mètre carré Kelvin par watt  "
           "|it|Metro quadrato Kelvin per watt  |es|Metro cuadrado kelvin/watt"},
    // Heat capacity.
    {1202, "J/K",
           "Joule per kelvin  |de|Joule pro Kelvin  |fr|Joules par Kelvin  |it|Joule per Kelvin  |es|Joule/kelvin"},
    {1203, "kJ/K",
           "Kilojoule per kelvin  |de|Kilojoule pro Kelvin  |fr|Kilojoules par Kelvin  |it|Kilojoule per Kelvin  "
           "|es|Kilojoule/kelvin"},
    // Specific heat capacity.
    {1204, "J/(kg-K)",
           "Joule per kilogram kelvin  |de|Joule pro Kilogramm Kelvin  |fr|Joules par kilogramme Kelvin  "
           "|it|Joule per chilogrammo Kelvin  |es|Joule/kilogramo kelvin"},
    {1205, "kJ/(kg-K)",
           "Kilojoule per kilogram kelvin  |de|Kilojoule pro Kilogramm Kelvin  |fr|Kilojoules par kilogramme Kelvin  "
           "|it|Kilojoule per chilogrammo Kelvin  |es|Kilojoule/kilogramo kelvin"},
    // Specific energy.
    {1206, "J/kg",
           "Joule per kilogram  |de|Joule pro Kilogramm  |fr|Joules par kilogramme  |it|Joule per chilogrammo  "
           "|es|Joule/kilogramo"},
    {1207, "MJ/kg",
           "Megajoule per kilogram  |de|Megajoule pro Kilogramm  |fr|Mégajoules par kilogramme  "
           "|it|Megajoule per chilogrammo  |es|Megajoule/kilogramo"},
    {1208, "kJ/kg",
           "Kilojoule per kilogram  |de|Kilojoule pro Kilogramm  |fr|Kilojoules par kilogramme  "
           "|it|Kilojoule per chilogrammo  |es|Kilojoule/kilogramo"},
    // Electric current.
    {1209, "A", "Ampere; SI  |fr|Ampère; SI  |it|Ampere; SI  |es|Ampère; SI"},
    {1210, "kA", "Kiloampere  |de|Kiloampere  |fr|Kiloampère  |it|Kiloampere  |es|Kiloamperio"},
    {1211, "mA", "Milliampere  |fr|Milliampère  |it|Milliampere  |es|MiliAapère"},
    {1212, "µA", "Microampere  |fr|Microampère  |it|Microampere  |es|Microampère"},
    {1213, "nA", "Nanoampere  |fr|Nanoampère  |it|Nanoampere  |es|Nanoampère"},
    {1214, "pA", "Picoampere  |fr|Picoampère  |it|Picoampere  |es|Picoampère"},
    // Electric charge.
    {1215, "C", "Coulomb; 1 C = 1 A-s"},
    {1216, "MC", "Megacoulomb  |fr|Mégacoulomb  |it|Megacoulomb  |es|Megacoulomb"},
    {1217, "kC", "Kilocoulomb  |fr|Kilocoulomb  |it|Chilocoulomb  |es|Kilocoulomb"},
    {1218, "µC", "Microcoulomb"},
    {1219, "nC", "Nanocoulomb"},
    {1220, "pC", "Picocoulomb"},
    {1221, "Ah",
           "Ampere hour; 1 Ah = 3.6 kC  |de|Amperestunde; 1 Ah = 3,6 kC  |fr|Ampère heure ; 1 Ah = 3,6 kC  "
           "|it|Amperora; 1 Ah = 3,6 kC  |es|Amperio hora; 1 Ah = 3,6 kC"},
    // Volume charge density.
    {1222, "C/m³",
           "Coulomb per cubic meter  |de|Coulomb pro Kubikmeter  |fr|Coulombs par mètre cube  "
           "|it|Coulomb per metro cubo  |es|Coulomb/metro cúbico"},
    {1223, "C/mm³",
           "Coulomb per cubic millimeter  |de|Coulomb pro Kubikmillimeter  |fr|Coulombs par millimètre cube  "
           "|it|Coulomb per millimetro cubo  |es|Coulomb/milímetro cúbico"},
    {1224, "C/cm³",
           "Coulomb per cubic centimeter  |de|Coulomb pro Kubikzentimeter  |fr|Coulombs par centimètre cube  "
           "|it|Coulomb per centimetro cubo  |es|Coulomb/centímetro cúbico"},
    {1225, "kC/m³",
           "Kilocoulomb per cubic meter  |de|Kilocoulomb pro Kubikmeter  |fr|Kilocoulombs par mètre cube  "
           "|it|Chilocoulomb per metro cubo  |es|Kilocoulomb/metro cúbico"},
    {1226, "mC/m³",
           "Millicoulomb per cubic meter  |de|Millicoulomb pro Kubikmeter  |fr|Millicoulombs par mètre cube  "
           "|it|Millicoulomb per metro cubo  |es|Milicoulomb/metro cúbico"},
    {1227, "µC/m³",
           "Microcoulomb per cubic meter  |de|Mikrocoulomb pro Kubikmeter  |fr|Microcoulombs par mètre cube  "
           "|it|Microcoulomb per metro cubo  |es|Microcoulomb/metro cúbico"},
    // Surface charge density.
    {1228, "C/m²",
           "Coulomb per square meter  |de|Coulomb pro Quadratmeter  |fr|Coulombs par mètre carré  "
           "|it|Coulomb per metro quadrato  |es|Coulomb/metro cuadrado"},
    {1229, "C/mm²",
           "Coulomb per square millimeter  |de|Coulomb pro Quadratmillimeter  |fr|Coulombs par millimètre carré  "
           "|it|Coulomb per millimetro quadrato  |es|Coulomb/milímetro cuadrado"},
    {1230, "C/cm²",
           "Coulomb per square centimeter  |de|Coulomb pro Quadratzentimeter  |fr|Coulombs par centimètre carré  "
           "|it|Coulomb per centimetro quadrato  |es|Coulomb/centímetro cuadrado"},
    {1231, "kC/m²",
           "Kilocoulomb per square meter  |de|Kilocoulomb pro Quadratmeter  |fr|Kilocoulombs par mètre carré  "
           "|it|Chilocoulomb per metro quadrato  |es|Kilocoulomb/metro cuadrado"},
    {1232, "mC/m²",
           "Millicoulomb per square meter  |de|Millicoulomb pro Quadratmeter  |fr|Millicoulombs par mètre carré  "
           "|it|Millicoulomb per metro quadrato  |es|Milicoulomb/metro cuadrado"},
    {1233, "µC/m²",
           "Microcoulomb per square meter  |de|Mikrocoulomb pro Quadratmeter  |fr|Microcoulombs par mètre carré  "
           "|it|Microcoulomb per metro quadrato  |es|Microcoulomb/metro cuadrado"},
    // Electric field strength.
    {1234, "V/m", "Volt per meter  |de|Volt pro Meter  |fr|Volts par mètre  |it|Volt per metro  |es|Voltio/metro"},
    {1235, "MV/m",
           "Megavolt per meter  |de|Megavolt pro Meter  |fr|Mégavolts par mètre  |it|Megavolt per metro  "
           "|es|Megavoltio/metro"},
    {1236, "KV/m",
           "Kilovolt per meter  |de|Kilovolt pro Meter  |fr|Kilovolts par mètre  |it|Chilovolt per metro  "
           "|es|Kilovoltio/metro"},
    {1237, "V/cm",
           "Volt per centimeter  |de|Volt pro Zentimeter  |fr|Volts par centimètre  |it|Volt per centimetro  "
           "|es|Voltio/centímetro"},
    {1238, "mV/m",
           "Millivolt per meter  |de|Millivolt pro Meter  |fr|Millivolts par mètre  |it|Millivolt per metro  "
           "|es|Milivoltio/metro"},
    {1239, "µV/m",
           "Microvolt per meter  |de|Mikrovolt pro Meter  |fr|Microvolts par mètre  |it|Microvolt per metro  "
           "|es|Microvoltio/metro"},
    // Voltage.
    {1240, "V",
           "Volt; 1 V = 1 W/A  |de|Volt; 1 V = 1 W/A  |fr|Volt ; 1 V = 1 W/A  |it|Volt; 1 V = 1 W/A  "
           "|es|Volt; 1 V = 1 W/A"},
    {1241, "MV", "Megavolt  |de|Megavolt  |fr|Mégavolt  |it|Megavolt  |es|Megavoltio"},
    {1242, "KV", "Kilovolt  |de|Kilovolt  |fr|Kilovolt  |it|Kilovolt  |es|Kilovoltio"},
    {1243, "mV", "Millivolt"},
    {1244, "µV", "Microvolt"},
    // Capacitance.
    {1245, "F", "Farad; 1 F = 1 C/V"},
    {1246, "mF", "Millifarad"},
    {1247, "µF", "Microfarad"},
    {1248, "nF", "Nanofarad"},
    {1249, "pF", "Picofarad"},
    // Permittivity.
    {1250, "F/m", "Farad per meter  |de|Farad pro Meter  |fr|Farad par mètre  |it|Farad per metro  |es|Farad/metro"},
    {1251, "µF/m",
           "Microfarad per meter  |de|Mikrofarad pro Meter  |fr|Microfarad par mètre  |it|Microfarad per metro  "
           "|es|Microfarad/metro"},
    {1252, "nF/m",
           "Nanofarad per meter  |de|Nanofarad pro Meter  |fr|Nanofarad par mètre  |it|Nanofarad per metro  "
           "|es|Nanofarad/metro"},
    {1253, "pF/m",
           "Picofarad per meter  |de|Pikofarad pro Meter  |fr|Picofarad par mètre  |it|Picofarad per metro  "
           "|es|Picofarad/metro"},
    // Electric dipole moment.
    {1254, "C-m", "Coulomb meter  |de|Coulomb Meter  |fr|Coulomb mètre  |it|Coulomb metro  |es|Coulomb metro"},
    // Current density.
    {1255, "A/m²",
           "Ampere per square meter  |de|Ampere pro Quadratmeter  |fr|Ampères par mètre carré  "
           "|it|Ampere per metro quadrato  |es|Ampère/metro cuadrado"},
    {1256, "MA/m²",
           "Megaampere per square meter  |de|Megaampere pro Quadratmeter  |fr|Mégaampères par mètre carré  "
           "|it|Megaampere per metro quadrato  |es|Megaampère/metro cuadrado"},
    {1257, "A/cm²",
           "Ampere per square centimeter  |de|Ampere pro Quadratzentimeter  |fr|Ampères par centimètre carré  "
           "|it|Ampere per centimetro quadrato  |es|Ampère/centímetro cuadrado"},
    {1258, "kA/m²",
           "Kiloampere per square meter  |de|Kiloampere pro Quadratmeter  |fr|Kiloampères par mètre carré  "
           "|it|Chiloampere per metro quadrato  |es|Kiloampère/metro cuadrado"},
    // Magnetic field strength.
    {1259, "A/m",
           "Ampere per meter  |de|Ampere pro Meter  |fr|Ampères par mètre  |it|Ampere per metro  |es|Ampère/metro"},
    {1260, "KA/m",
           "Kiloampere per meter  |de|Kiloampere pro Meter  |fr|Kiloampères par mètre  |it|Chiloampere per metro  "
           "|es|Kiloampère/metro"},
    {1261, "A/cm",
           "Ampere per centimeter  |de|Ampere pro Zentimeter  |fr|Ampères par centimètre  |it|Ampere per centimetro  "
           "|es|Ampère/centímetro"},
    // Magnetic flux density.
    {1262, "T", "Tesla; 1 T = 1 Wb/m²  |fr|Tesla ; 1 T = 1 Wb/m²  |it|Tesla  |es|Tesla; 1 T = 1 Wb/m²"},
    {1263, "mT", "Millitesla  |fr|Millitesla  |it|Millitesla  |es|Militesla"},
    {1264, "µT", "Microtesla  |fr|Microtesla  |it|Microtesla  |es|Microtesla"},
    {1265, "nT", "Nanotesla  |fr|Nanotesla  |it|Nanotesla  |es|Nanotesla"},
    // Magnetic flux.
    {1266, "Wb", "Weber; 1 Wb = 1 V-s  |fr|Weber ; 1 Wb = 1 V-s  |it|Weber; 1 Wb = 1 V-s  |es|Weber; 1 Wb = 1 V-s"},
    {1267, "mWb", "Milliweber  |fr|Milliwebers  |it|Milliweber  |es|Miliweber"},
    // Magnetic vector potential.
    {1268, "Wb/m", "Weber per meter  |de|Weber pro Meter  |fr|Webers par mètre  |it|Weber per metro  |es|Weber/metro"},
    {1269, "KWb/m",
           "Kiloweber per meter  |de|Kiloweber pro Meter  |fr|Kilowebers par mètre  |it|Kiloweber per metro  "
           "|es|Kiloweber/metro"},
    // Inductance.
    {1270, "H", "Henry; 1 H = 1 Wb/A  |fr|Henry ; 1 H = 1 Wb/A  |it|Henry; 1 H = 1 Wb/A  |es|Henry; 1 H = 1 Wb/A"},
    {1271, "mH", "Millihenry  |de|Millihenry  |fr|Millihenry  |it|Millihenry  |es|Milihenry"},
    {1272, "µH", "Microhenry  |fr|Microhenry  |it|Microhenry  |es|Microhenry"},
    {1273, "nH", "Nanohenry  |fr|Nanohenry  |it|Nanohenry  |es|Nanohenry"},
    {1274, "pH", "Picohenry  |fr|Picohenry  |it|Picohenry  |es|Picohenry"},
    // Permeability.
    {1275, "H/m", "Henry per meter  |de|Henry pro Meter  |fr|Henry par mètre  |it|Henry per metro  |es|Henry/metro"},
    {1276, "µH/m",
           "Microhenry per meter  |de|Mikrohenry pro Meter  |fr|Microhenry par mètre  |it|Microhenry per metro  "
           "|es|Microhenry/metro"},
    {1277, "nH/m",
           "Nanohenry per meter  |de|Nanohenry pro Meter  |fr|Nanohenry par mètre  |it|Nanohenry per metro  "
           "|es|Nanohenry/metro"},
    // Magnetic moment.
    {1278, "Am²",
           "Ampere square meter  |de|Ampere Quadratmeter  |fr|Ampère mètre carré  |it|Ampere metro quadrato  "
           "|es|Amperio metro cuadrado"},
    {1279, "Nm²/A",
           "Newton square meter per ampere  |de|Newton Quadratmeter pro Ampere  |fr|Newton mètre carré par ampère  "
           "|it|Newton metro quadrato per ampere  |es|Newton metro cuadrado/amperio"},
    {1280, "Wb-m", "Weber meter  |de|Weber Meter  |fr|Weber mètre  |it|Weber metro  |es|Weber metro"},
    // Electric resistance.
    {1281, "Ohm",
           "Ohm; 1 W = 1 V/A  |de|Ohm; 1W = V/A  |fr|Ohm ; 1 W = 1 V/A  |it|Ohm; 1 W = 1 V/A  |es|Ohm; 1 W = 1 V/A"},
    {1282, "GOhm", "Gigaohm  |de|Gigaohm  |fr|Gigaohm  |it|Gigaohm  |es|Gigaohmio"},
    {1283, "MOhm", "Megaohm  |de|Megaohm  |fr|Mégaohm  |it|Megaohm  |es|Megaohmio"},
    {1284, "kOhm", "Kiloohm  |de|Kiloohm  |fr|Kiloohm  |it|Kiloohm  |es|Kiloohmio"},
    {1285, "mOhm", "Milliohm  |de|Milliohm  |fr|Milliohm  |it|Milliohm  |es|Miliohmio"},
    {1286, "µOhm", "Microohm  |de|Mikroohm  |fr|Microohm  |it|Microohm  |es|Microohmio"},
    // Electric conductance.
    {1287, "S", "Siemens; 1 S = 1 W-1  |fr|Siemens ; 1 S = 1 W-1  |it|Siemens; 1 S = 1 W-1  |es|Siemens; 1 S = 1 W-1"},
    {1288, "kS", "Kilosiemens  |de|Kilosiemens  |fr|Kilosiemens  |it|Kilosiemens  |es|Kilosiemens"},
    {1289, "mS", "Millisiemens  |de|Millisiemens  |fr|Millisiemens  |it|Millisiemens  |es|Milisiemens"},
    {1290, "µS", "Microsiemens  |fr|Microsiemens  |it|Microsiemens  |es|Microsiemens"},
    // Resistivity.
    {1291, "Ohm-m", "Ohm meter  |de|Ohm Meter  |fr|Ohm mètre  |it|Ohm metro  |es|Ohmio metro"},
    {1292, "GOhm-m", "Gigaohm meter  |de|Gigaohm Meter  |fr|Gigaohm mètre  |it|Gigaohm metro  |es|Gigaohmio metro"},
    {1293, "MOhm-m", "Megaohm meter  |de|Megaohm Meter  |fr|Mégaohm mètre  |it|Megaohm metro  |es|Megaohmio metro"},
    {1294, "kOhm-m", "Kiloohm meter  |de|Kiloohm Meter  |fr|Kiloohm mètre  |it|Kiloohm metro  |es|Kiloohmio metro"},
    {1295, "Ohm-cm",
           "Ohm centimeter  |de|Ohm Zentimeter  |fr|Ohm centimètre  |it|Ohm centimetro  |es|Ohmio centímetro"},
    {1296, "mOhm-m", "Milliohm meter  |de|Milliohm Meter  |fr|Milliohm mètre  |it|Milliohm metro  |es|Miliohmio metro"},
    {1297, "µOhm m",
           "Microohm meter  |de|Mikroohm Meter  |fr|Microohm mètre  |it|Microohm metro  |es|Microohmio metro"},
    {1298, "nOhm m", "Nanoohm meter  |de|Nanoohm Meter  |fr|Nanoohm mètre  |it|Nanoohm metro  |es|Nanoohmio metro"},
    // Conductivity.
    {1299, "S/m",
           "Siemens per meter  |de|Siemens pro Meter  |fr|Siemens par mètre  |it|Siemens per metro  |es|Siemens/metro"},
    {1300, "MS/m",
           "Megasiemens per meter  |de|Megasiemens pro Meter  |fr|Mégasiemens par mètre  |it|Megasiemens per metro  "
           "|es|Megasiemens/metro"},
    {1301, "kS/m",
           "Kilosiemens per meter  |de|Kilosiemens pro Meter  |fr|Kilosiemens par mètre  |it|Kilosiemens per metro  "
           "|es|Kilosiemens/metro"},
    {1302, "mS/cm",
           "Millisiemens per centimeter  |de|Millisiemens pro Zentimeter  |fr|Millisiemens par centimètre  "
           "|it|Millisiemens per centimetro  |es|Milisiemens/centímetro"},
    {1303, "mS/mm",
           "Millisiemens per millimeter  |de|Millisiemens pro Millimeter  |fr|Millisiemens par millimètre  "
           "|it|Millisiemens per millimetro  |es|Milisiemens/milímetro"},
    // Reluctance.
    {1304, "1/H", "Per henry  |de|Pro Henry  |fr|Par henry  |it|Per henry  |es|Por henry"},
    // Solid angle and radiometry.
    {1305, "sr",
           "Steradian; 1 sr = 1 m²/m² = 1  |fr|Steradian ; 1 sr = 1 m²/m² = 1  |it|Steradiante; 1 sr = 1 m²/m² = 1  "
           "|es|Steradian; 1 sr = 1 m²/m² = 1"},
    {1306, "W/sr",
           "Watt per steradian  |de|Watt pro Steradiant  |fr|Watts par stéradian  |it|Watt per steradiante  "
           "|es|Watt/estereorradián"},
    {1307, "W/(sr-m²)",
           "Watt per steradian square meter  |de|Watt pro Steradiant Quadratmeter  "
           "|fr|Watts par stéradian mètre carré  |it|Watt per steradiante metro quadrato  "
           "|es|Watt/estereorradián metro cuadrado"},
    {1308, "W/(m²)",
           "Watt per square meter  |de|Watt pro Quadratmeter  |fr|Watts par mètre carré  "
           "|it|Watt per metro quadrato  |es|Watt/metro cuadrado"},
    // Photometry.
    {1309, "lm",
           "Lumen; 1 lm = 1 cd-sr  |fr|Lumen ; 1 lm = 1 cd-sr  |it|Lumen; 1 lm = 1 cd-sr  |es|Lumen; 1 lm = 1 cd-sr"},
    {1310, "lm-s", "Lumen second  |de|Lumensekunde  |fr|Lumen seconde  |it|Lumen secondo  |es|Lumen segundo"},
    {1311, "lm-h",
           "Lumen hour; 1 lm-h = 3600 lm-s  |de|Lumenstunde; 1 lm-h = 3600 lm-s  "
           "|fr|Lumen heure ; 1 lm-h = 3600 lm-s  |it|Lumen ora; 1 lm-h = 3600 lm-s  "
           "|es|Lumen hora; 1 lm-h = 3600 lm-s"},
    {1312, "lm/m²",
           "Lumen per square meter  |de|Lumen pro Quadratmeter  |fr|Lumen par mètre carré  "
           "|it|Lumen per metro quadrato  |es|Lumen/metro cuadrado"},
    {1313, "lm/W", "Lumen per watt  |de|Lumen pro Watt  |fr|Lumen par watt  |it|Lumen per watt  |es|Lumen/watt"},
    {1314, "lx", "Lux; 1 lx = 1 lm/m²  |fr|Lux ; 1 lx = 1 lm/m²  |it|Lux; 1 lx = 1 lm/m²  |es|Lux; 1 lx = 1 lm/m²"},
    {1315, "lx-s", "Lux second  |de|Luxsekunde  |fr|Lux seconde  |it|Lux secondo  |es|Lux segundo"},
    {1316, "cd", "Candela; SI  |fr|Candela ; SI  |it|Candela; SI  |es|Candela; SI"},
    {1317, "cd/m²",
           "Candela per square meter  |de|Candela pro Quadratmeter  |fr|Candela par mètre carré  "
           "|it|Candela per metro quadrato  |es|Candela/metro cuadrado"},
    // Mass flow.
    {1318, "g/s",
           "Gram per second  |de|Gramm pro Sekunde  |fr|Grammes par seconde  |it|Grammi al secondo  "
           "|es|Gramos/segundo"},
    {1319, "g/min",
           "Gram per minute  |de|Gramm pro Minute  |fr|Grammes par minute  |it|Grammi al minuto  |es|Gramos/minuto"},
    {1320, "g/h", "Gram per hour  |de|Gramm pro Stunde  |fr|Grammes par heure  |it|Grammi all'ora  |es|Gramos/hora"},
    {1321, "g/d", "Gram per day  |de|Gramm pro Tag  |fr|Grammes par jour  |it|Grammi al giorno  |es|Gramos/día"},
    {1322, "kg/s",
           "Kilogram per second  |de|Kilogramm pro Sekunde  |fr|Kilogrammes par seconde  |it|Chilogrammi al secondo  "
           "|es|Kilogramos/segundo"},
    {1323, "kg/min",
           "Kilogram per minute  |de|Kilogramm pro Minute  |fr|Kilogrammes par minute  |it|Chilogrammi al minuto  "
           "|es|Kilogramos/minuto"},
    {1324, "kg/h",
           "Kilogram per hour  |de|Kilogramm pro Stunde  |fr|Kilogrammes par heure  |it|Chilogrammi all'ora  "
           "|es|Kilogramos/hora"},
    {1325, "kg/d",
           "Kilogram per day  |de|Kilogramm pro Tag  |fr|Kilogrammes par jour  |it|Chilogrammi al giorno  "
           "|es|Kilogramos/día"},
    {1326, "t/s",
           "Metric ton per second; 1 t = 1000 kg  |de|Metrische Tonnen pro Sekunden; 1 t = 1000 kg  "
           "|fr|Tonne métrique par seconde ; 1 t = 10³ kg  |it|Tonnellate metriche al secondo;1 t = 10³ kg  "
           "|es|Tonelada métrica/segundo; 1 t = 1000 kg"},
    {1327, "t/min",
           "Metric ton per minute; 1 t = 1000 kg  |de|Metrische Tonne pro Minute; 1 t = 1000 kg  "
           "|fr|Tonnes métriques par minute  |it|Tonnellate metriche al minuto  "
           "|es|Tonelada métrica por minuto; 1 t = 1000 kg"},
    {1328, "t/h",
           "Metric ton per hour; 1 t = 1000 kg  |de|Metrische Tonne pro Stunde; 1 t = 1000 kg  "
           "|fr|Tonnes métriques par heure  |it|Tonnellate metriche all'ora  "
           "|es|Tonelada métrica por hora; 1 t = 1000 kg"},
    {1329, "t/d",
           "Metric ton per day  |de|Metrische Tonne pro Tag  |fr|Tonnes métriques par jour  "
           "|it|Tonnellate metriche al giorno  |es|Tonelada métrica por día"},
    {1330, "lb/s",
           "Pound per second  |de|Pfund pro Sekunde  |fr|Livres par seconde  |it|Libbre al secondo  "
           "|es|Libras/segundo"},
    {1331, "lb/min",
           "Pound per minute  |de|Pfund pro Minute  |fr|Livres par minute  |it|Libbre al minuto  |es|Libras/minuto"},
    {1332, "lb/h", "Pound per hour  |de|Pfund pro Stunde  |fr|Livres par heure  |it|Libbre all'ora  |es|Libras/hora"},
    {1333, "lb/d", "Pound per day  |de|Pfund pro Tag  |fr|Livres par jour  |it|Libbre al giorno  |es|Libras/día"},
    {1334, "STon/s",
           "Short ton per second; 1 STon = 2000 pounds  |de|Kurze Tonne pro Sekunde; 1 STon = 2000 lb  "
           "|fr|Tonne courte par seconde ; 1 Ston = 2000 pounds  "
           "|it|Tonnellate brevi al secondo; 1 STon = 2000 pounds  "
           "|es|Tonelada corta por segundo;1 Ston = 2000 libras"},
    {1335, "STon/min",
           "Short ton per minute  |de|Kurze Tonne pro Minute; 1 STon = 2000 lb  |fr|Tonnes courtes par minute  "
           "|it|Tonnellate brevi al minuto  |es|Toneladas cortas por minuto"},
    {1336, "STon/h",
           "Short ton per hour  |de|Kurze Tonne pro Stunde; 1 STon = 2000 lb  |fr|Tonnes courtes par heure  "
           "|it|Tonnellate brevi all'ora  |es|Toneladas cortas por hora"},
    {1337, "STon/d",
           "Short ton per day  |de|Kurze Tonne pro Tag; 1 STon = 2000 lb  |fr|Tonnes courtes par jour  "
           "|it|Tonnellate brevi al giorno  |es|Toneladas cortas por día"},
    {1338, "LTon/s",
           "Long ton per second; 1 LTon = 2240 pounds  |de|Lange Tonne pro Sekunde; 1 LTon = 2240 lb  "
           "|fr|Tonnes longues par seconde ; 1 Lton = 2240 livres  "
           "|it|Tonnellate lunghe al secondo; 1 LTon = 2240 pounds  |es|Toneladas largas por segundo"},
    {1339, "LTon/min",
           "Long ton per minute  |de|Lange Tonne pro Minute  |fr|Tonnes longues par minute  "
           "|it|Tonnellate lunghe al minuto  |es|Toneladas largas por minuto"},
    {1340, "LTon/h",
           "Long ton per hour  |de|Lange Tonne pro Stunde  |fr|Tonnes longues par heure  "
           "|it|Tonnellate lunghe all'ora  |es|Toneladas largas por hora"},
    {1341, "LTon/d",
           "Long ton per day  |de|Lange Tonne pro Tag  |fr|Tonnes longues par jour  |it|Tonnellate lunghe al giorno  "
           "|es|Toneladas largas por día"},
    // Percentages.
    {1342, "%", "Percent  |de|Prozent  |fr|Pourcent  |it|Percentuale  |es|Porcentaje"},
    {1343, "% sol/wt",
           "Percent solids per weight  |de|Prozent Festkör. pro Gewichtsteil  |fr|Pourcents solides par poids  "
           "|it|Percentuale solida per peso  |es|Porcentaje sólido por peso"},
    {1344, "% sol/vol",
           "Percent solids per volume  |de|Prozent Festkör. pro Volumenteil  |fr|Pourcents solides par volume  "
           "|it|Percentuale solida per volume  |es|Porcentaje sólido por volumen"},
    {1345, "% stm qual",
           "Percent steam quality  |de|Prozent  Dampf Qualität  |fr|Percent steam quality  "
           "|it|Percentuale qualità vapore  |es|Porcentaje calidad vapor "},
    {1346, "% plato",
           "Percent plato  |de|Prozent Plato  |fr|Pourcent plato  |it|Percentuale plato  |es|Porcentaje plato"},
    // Volume flow.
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
    {1351, "l/s",
           "Liter per second  |de|Liter pro Sekunde  |fr|Litres par seconde  |it|Litri al secondo  "
           "|es|Litros por segundo"},
    {1352, "l/min",
           "Liter per minute  |de|Liter pro Minute  |fr|Litres par minute  |it|Litri al minuto  |es|Litros por minuto"},
    {1353, "l/h", "Liter per hour  |de|Liter pro Stunde  |fr|Litres par heure  |it|Litri all'ora  |es|Litros por hora"},
    {1354, "l/d", "Liter per day  |de|Liter pro Tag  |fr|Litres par jour  |it|Litri al giorno  |es|Litros por día"},
    {1355, "Ml/d",
           "Megaliter per day  |de|Megaliter pro Tag  |fr|Mégalitre par jour  |it|Megalitri al giorno  "
           "|es|Megalitros por día"},
    {1356, "CFS",
           "Cubic feet per second  |de|Kubikfuss pro Sekunde  |fr|Pieds cube par seconde  "
           "|it|Piedi cubi al secondo   |es|Pies cúbicos por segundo"},
    {1357, "CFM",
           "Cubic feet per minute  |de|Kubikfuss pro Minute  |fr|Pieds cube par minute  |it|Piedi cubi al minuto  "
           "|es|Pies cúbicos por minuto"},
    {1358, "CFH",
           "Cubic feet per hour  |de|Kubikfuss pro Stunde  |fr|Pieds cube par heure  |it|Piedi cubi all'ora  "
           "|es|Pies cúbicos por hora"},
    {1359, "ft³/d",
           "Cubic feet per day  |de|Kubikfuss pro Tag  |fr|Pieds cube par jour  |it|Piedi cubi al giorno  "
           "|es|Pies cúbicos por día"},
    {1360, "SCFM",
           "Standard cubic feet per minute  |de|Normkubikfuß pro Minute   |fr|Pieds cube standard par minute  "
           "|it|Piedi cubi standard al minuto  |es|Pies cúbicos estándar por minuto"},
    {1361, "SCFH",
           "Standard cubic feet per hour  |de|Normkubikfuß pro Stunde  |fr|Pieds cube standard par heure  "
           "|it|Piedi cubi standard all'ora  |es|Pies cúbicos estándar por hora"},
    {1362, "gal/s",
           "US gallon per second  |de|US-Gallonen pro Sekunde  |fr|Gallons US par seconde  "
           "|it|Galloni USA al secondo  |es|Galones US/segundo"},
    {1363, "GPM",
           "US gallon per minute  |de|US-Gallonen pro Minute  |fr|Gallons US par minute  |it|Galloni USA al minuto  "
           "|es|Galones US/minuto"},
    {1364, "gal/h",
           "US gallon per hour  |de|US-Gallonen pro Stunde  |fr|Gallons US par heure  |it|Galloni USA all'ora  "
           "|es|Galones US/hora"},
    {1365, "gal/d",
           "US gallon per day  |de|US-Gallonen pro Tag  |fr|Gallons US par jour  |it|Galloni USA al giorno  "
           "|es|Galones US/día"},
    {1366, "Mgal/d",
           "Mega US gallon per day  |de|Mega-US-Gallonen pro Tag  |fr|Mégagallons US par jour  "
           "|it|Megagalloni USA al giorno  |es|Megagalones US/día"},
    {1367, "ImpGal/s",
           "Imperial gallon per second  |de|Imperial-Gallonen pro Sekunde  |fr|Gallons impériaux par seconde  "
           "|it|Galloni imperiali al secondo  |es|Galones imperiales/segundo"},
    {1368, "ImpGal/min",
           "Imperial gallon per minute  |de|Imperial-Gallonen pro Minute  |fr|Gallons impériaux par minute  "
           "|it|Galloni imperiali al minuto  |es|Galones imperiales/minuto"},
    {1369, "ImpGal/h",
           "Imperial gallon per hour  |de|Imperial-Gallonen pro Stunde  |fr|Gallons impériaux par heure  "
           "|it|Galloni imperiali all'ora  |es|Galones imperiales/hora"},
    {1370, "ImpGal/d",
           "Imperial gallon per day  |de|Imperial-Gallonen pro Tag  |fr|Gallons impériaux par jour  "
           "|it|Galloni imperiali al giorno  |es|Galones imperiales/día"},
    {1371, "bbl/s",
           "Barrel per second; 1 bbl = 42 US gallons  |de|Barrel pro Sekunde; 1 bbl = 42 US Gallonen  "
           "|fr|Barils par seconde ; 1 bbl = 42 gallons US  |it|Barile al secondo; 1 bbl = 42 US gallons  "
           "|es|Barril/segundo, 1 bbl = 42 galones US"},
    {1372, "bbl/min",
           "Barrel per minute  |de|Barrel pro Minute  |fr|Barils par minute  |it|Barile al minuto  |es|Barril/minuto"},
    {1373, "bbl/h",
           "Barrel per hour  |de|Barrel pro Stunde  |fr|Barils par heure  |it|Barile all'ora  |es|Barril/hora"},
    {1374, "bbl/d", "Barrel per day  |de|Barrel pro Tag  |fr|Barils par jour  |it|Barile al giorno  |es|Barril/día"},
    // Acoustics: sound intensity, acoustic and mechanical impedance, level.
    {1375, "W/m²",
           "Watt per square meter  |de|Watt pro Quadratmeter  |fr|Watts par mètre carré  "
           "|it|Watt per metro quadrato  |es|Watt/metro cuadrado"},
    {1376, "mW/m²",
           "Milliwatt per square meter  |de|Milliwatt pro Quadratmeter  |fr|Milliwatts par mètre carré  "
           "|it|Milliwatt per metro quadrato  |es|Milliwatt/metro cuadrado"},
    {1377, "µW/m²",
           "Microwatt per square meter  |de|Mikrowatt pro Quadratmeter  |fr|Microwatts par mètre carré  "
           "|it|Microwatt per metro quadrato  |es|Microwatt/metro cuadrado"},
    {1378, "pW/m²",
           "Picowatt per square meter  |de|Pikowatt pro Quadratmeter  |fr|Picowatts par mètre carré  "
           "|it|Picowatt per metro quadrato  |es|Picowatt/metro cuadrado"},
    {1379, "Pa-s/m³",
           "Pascal second per cubic meter  |de|Pascalsekunde pro Kubikmeter  |fr|Pascal seconde par mètre cube  "
           "|it|Pascal secondo per metro cubo  |es|Pascal segundo/metro cúbico"},
    {1380, "N-s/m",
           "Newton second per meter  |de|Newtonsekunde pro Meter  |fr|Newton seconde par mètre  "
           "|it|Newton secondo per metro  |es|Newton segundo/metro"},
    {1381, "Pa-s/m",
           "Pascal second per meter  |de|Pascalsekunde pro Meter  |fr|Pascal seconde par mètre  "
           "|it|Pascal secondo per metro  |es|Pascal segundo/metro"},
    {1382, "B", "Bel  |de|Bel  |fr|Bel  |it|Bel  |es|Belio"},
    {1383, "dB",
           "decibel; 1 dB = 10-1B  |de|Dezibel ; 1 dB = 10-1B  |fr|Decibel ; 1 dB = 10-1B  "
           "|it|Decibel; 1 dB = 10-1B  |es|decibel; 1 dB = 10-1B"},
    // Amount of substance, molar mass, molar volume, molar energy, molar heat capacity, concentration and molality.
    {1384, "mol", "Mole; SI  |de|Mol; SI  |fr|Mole; SI  |it|Mole; SI  |es|Mol; SI"},
    {1385, "kmol", "kilomole  |de|Kilomol  |fr|Kilomoles  |it|Chilomole  |es|Kilomol"},
    {1386, "mmol", "Millimole  |de|Millimol  |fr|Millimoles  |it|Millimole  |es|Milimol"},
    {1387, "µmol", "Micromole  |de|Mikromol  |fr|Micromoles  |it|Micromole  |es|Micromol"},
    {1388, "kg/mol",
           "Kilogram per mole  |de|Kilogramm pro Mol  |fr|Kilogrammes par mole  |it|Chilogrammi per mole  "
           "|es|Kilogramos/mol"},
    {1389, "g/mol", "Gram per mole  |de|Gramm pro Mol  |fr|Grammes par mole  |it|Grammi per mole  |es|Gramos/mol"},
    {1390, "m³/mol",
           "Cubic meter per mole  |de|Kubikmeter pro Mol  |fr|Mètres cube par mole  |it|Metri cubi per mole  "
           "|es|Metros cúbicos/mol"},
    {1391, "dm³/mol",
           "Cubic decimeter per mole  |de|Kubikdezimeter pro Mol  |fr|Décimètres cube par mole  "
           "|it|Decimetri cubi per mole  |es|Decímetros cúbicos/mol"},
    {1392, "cm³/mol",
           "Cubic centimeter per mole  |de|Kubikzentimeter pro Mol  |fr|Centimètres cube par mole  "
           "|it|Centimetri cubi per mole  |es|Centímetros cúbicos/mol"},
    {1393, "L/mol", "Liter per mole  |de|Liter pro Mol  |fr|Litres par mole  |it|Litri per mole  |es|Litros/mol"},
    {1394, "J/mol", "Joule per mole  |de|Joule pro Mol  |fr|Joules par mole  |it|Joule per mole  |es|Joule/mol"},
    {1395, "kJ/mol",
           "Kilojoule per mole  |de|Kilojoule pro Mol  |fr|Kilojoules par mole  |it|Kilojoule per mole  "
           "|es|Kilojoule/mol"},
    {1396, "J/(mol-K)",
           "Joule per mole kelvin  |de|Joule pro Mol Kelvin  |fr|Joules par mole Kelvin  |it|Joule per mole Kelvin  "
           "|es|Joule/mol kelvin"},
    {1397, "mol/m³",
           "Mole per cubic meter  |de|Mol pro Kubikmeter  |fr|Moles par mètre cube  |it|Moli per metro cubo  "
           "|es|Mol/metro cúbico"},
    {1398, "mol/dm³",
           "Mole per cubic decimeter  |de|Mol pro Kubikdezimeter  |fr|Moles par décimètre cube  "
           "|it|Moli per decimetro cubo  |es|Mol/decímetro cúbico"},
    {1399, "mol/l", "Mole per liter  |de|Mol pro Liter  |fr|Moles par litre  |it|Moli per litro  |es|Mol/litro"},
    {1400, "mol/kg",
           "Mole per kilogram  |de|Mol pro Kilogramm  |fr|Moles par kilogramme  |it|Moli per chilogrammo  "
           "|es|Mol/kilogramo"},
    {1401, "mmol/kg",
           "Millimole per kilogram  |de|Millimol pro Kilogramm  |fr|Millimoles par kilogramme  "
           "|it|Millimoli per chilogrammo  |es|Milimol/kilogramo"},
    // Radiation: activity, specific activity, absorbed dose, dose equivalent and exposure.
    {1402, "Bq",
           "Becquerel; 1 Bq = 1-s-1  |fr|Becquerel ; 1 Bq = 1-s-1  |it|Becquerel; 1 Bq = 1-s-1  "
           "|es|Becquerel; 1 Bq = 1-s-1"},
    {1403, "MBq", "Megabecquerel  |fr|Mégabecquerels  |it|Megabecquerel  |es|Megabecquerel"},
    {1404, "kBq", "Kilobecquerel  |de|Kilobecquerel  |fr|Kilobecquerels  |it|Kilobecquerel  |es|Kilobecquerel"},
    {1405, "Bq/kg",
           "Becquerel per kilogram  |de|Becquerel pro Kilogramm  |fr|Becquerels par kilogramme  "
           "|it|Becquerel pro chilogrammo  |es|Becquerel/kilogramo"},
    {1406, "kBq/kg",
           "Kilobecquerel per kilogram  |de|Kilobecquerel pro Kilogramm  |fr|Kilobecquerels par kilogramme  "
           "|it|Kilobecquerel pro chilogrammo  |es|Kilobecquerel/kilogramo"},
    {1407, "MBq/kg",
           "Megabecquerel per kilogram  |de|Megabecquerel pro Kilogramm  |fr|Mégabecquerels par kilogramme  "
           "|it|Megabecquerel pro chilogrammo  |es|Megabecquerel/kilogramo"},
    {1408, "Gy", "Gray; 1 Gy = 1 J/kg  |fr|Gray ; 1 Gy = 1 J/kg  |it|Gray; 1 Gy = 1 J/kg  |es|Gray; 1 Gy = 1 J/kg"},
    {1409, "mGy", "Milligray  |de|Milligray  |fr|Milligrays  |it|Milligray  |es|Miligray"},
    {1410, "rad",
           "Rad; 1 rad = 10-² Gy  |fr|Rad ; 1 rad = 10-² Gy  |it|Rad; 1 rad = 10-² Gy  |es|Rad; 1 rad = 10-² Gy"},
    {1411, "Sv",
           "Sievert; 1 Sv = 1 J/kg  |fr|Sievert ; 1 Sv = 1 J/kg  |it|Sievert; 1 Sv = 1 J/kg  "
           "|es|Sievert; 1 Sv = 1 J/kg"},
    {1412, "mSv", "Millisievert  |fr|Millisieverts  |it|Millisievert  |es|Milisievert"},
    {1413, "rem",
           "Rem; 1 rem = 10-² Sv  |fr|Rem ; 1 rem = 10-² Sv  |it|Rem; 1 rem = 10-² Sv  |es|Rem; 1 rem = 10-² Sv"},
    {1414, "C/kg",
           "Coulomb per kilogram  |de|Coulomb pro Kilogramm  |fr|Coulombs par kilogramme  "
           "|it|Coulomb per chilogrammo  |es|Coulomb/kilogramo"},
    {1415, "mC/kg",
           "Millicoulomb per kilogram  |de|Millicoulomb pro Kilogramm  |fr|Millicoulombs par kilogramme  "
           "|it|Millicoulomb per chilogrammo  |es|Milicoulomb/kilogramo"},
    {1416, "R",
           "Röntgen; 1 R = 2.58 x 10-4 C/kg  |fr|Röntgen ; 1 R = 2.58 x 10-4 C/kg  "
           "|it|Röntgen; 1 R = 2.58 x 10-4 C/kg  |es|Roentgen; 1 R = 2.58 x 10-4 C/kg"},
    // Density of states and Hall coefficient.
    {1417, "1/J-m³"},
    {1418, "e/V-m³"},
    {1419, "m³/C",
           "Cubic meter per coulomb  |de|Kubikmeter pro Coulomb  |fr|Mètres cube par coulomb  "
           "|it|Metri cubi per coulomb  |es|Metros cúbicos/coulomb"},
    // Thermoelectric coefficient.
    {1420, "V/K", "Volt per kelvin  |de|Volt pro Kelvin  |fr|Volts par Kelvin  |it|Volt per Kelvin  |es|Volt/kelvin"},
    {1421, "mV/K",
           "Millivolt per kelvin  |de|Millivolt pro Kelvin  |fr|Millivolts par Kelvin  |it|Millivolt per Kelvin  "
           "|es|Millivoltio/kelvin"},
    // Analytic units: pH value, parts per million, billion and thousand, degrees Brix and Balling, proof per volume and
    // per mass, pound per imperial gallon.
    {1422, "pH", "PH-Value  |de|pH-Wert  |fr|Valeur PH  |it|Valore PH  |es|Valor PH"},
    {1423, "ppm", "Parts per million  |fr|Parts par million  |it|Parti per un milione  |es|Partes por millón"},
    {1424, "ppb", "Parts per billion  |fr|Parts par milliard  |it|Parti per un miliardo  |es|Partes por mil millones"},
    {1425, "ppt", "Parts per thousand  |fr|Parts pour mille  |it|Parti per mille  |es|Partes por mil"},
    {1426, "degBrix", "Degrees Brix  |de|Grad Brix  |fr|Degrés Brix  |it|Gradi Brix  |es|Grados Brix"},
    {1427, "degBall", "Degrees Balling  |de|Grad Balling  |fr|Degrés Balling  |it|Gradi Balling  |es|Grados Balling"},
    {1428, "proof/vol",
           "Proof per volume  |de|Proof pro Volumen  |fr|Proof par volume  |it|Proof per volume  "
           "|es|Proof por volumen"},
    {1429, "proof/mass",
           "Proof per mass  |de|Proof pro Masse  |fr|Proof par masse  |it|Proof per massa  |es|Proof por masa"},
    {1430, "lb/ImpGal",
           "Pound per imperial gallon  |de|Pfund pro Imperial-Gallone  |fr|Livres par gallon impérial  "
           "|it|Libbre per gallone imperiale  |es|Libras/galón imperial"},
    // Energy flow.
    {1431, "kcal/s",
           "Kilocalorie per second  |de|Kilokalorie pro Sekunde  |fr|Kilocalories par seconde  "
           "|it|Chilocalorie al secondo  |es|Kilocalorías/segundo"},
    {1432, "kcal/min",
           "Kilocalorie per minute  |de|Kilokalorie pro Minute  |fr|Kilocalories par minute  "
           "|it|Chilocalorie al minuto  |es|Kilocalorías/minuto"},
    {1433, "kcal/h",
           "Kilocalorie per hour  |de|Kilokalorie pro Stunde  |fr|Kilocalories par heure  |it|Chilocalorie all'ora  "
           "|es|Kilocalorías/hora"},
    {1434, "kcal/d",
           "Kilocalorie per day  |de|Kilokalorie pro Tag  |fr|Kilocalories par jour  |it|Chilocalorie al giorno  "
           "|es|Kilocalorías/día"},
    {1435, "Mcal/s",
           "Megacalorie per second  |de|Megakalorie pro Sekunde  |fr|Mégacalories par seconde  "
           "|it|Megacalorie al secondo  |es|Megacalorías/segundo"},
    {1436, "Mcal/min",
           "Megacalorie per minute  |de|Megakalorie pro Minute  |fr|Mégacalories par minute  "
           "|it|Megacalorie al minuto  |es|Megacalorías/minuto"},
    {1437, "Mcal/d",
           "Megacalorie per day  |de|Megakalorie pro Tag  |fr|Mégacalories par jour  |it|Megacalorie al giorno  "
           "|es|Megacalorías/día"},
    {1438, "kJ/s",
           "Kilojoule per second  |de|Kilojoule pro Sekunde  |fr|Kilojoules par seconde  |it|Kilojoule al secondo  "
           "|es|Kilojulios/segundo"},
    {1439, "kJ/min",
           "Kilojoule per minute  |de|Kilojoule pro Minute  |fr|Kilojoules par minute  |it|Kilojoule al minuto  "
           "|es|Kilojulios/minuto"},
    {1440, "kJ/h",
           "Kilojoule per hour  |de|Kilojoule pro Stunde  |fr|Kilojoules par heure  |it|Kilojoule all'ora  "
           "|es|Kilojulios/hora"},
    {1441, "kJ/d",
           "Kilojoule per day  |de|Kilojoule pro Tag  |fr|Kilojoules par jour  |it|Kilojoule al giorno  "
           "|es|Kilojulios/día"},
    {1442, "MJ/s",
           "Megajoule per second  |de|Megajoule pro Sekunde  |fr|Mégajoules par seconde  |it|Megajoule al secondo  "
           "|es|Megajulios/segundo"},
    {1443, "MJ/min",
           "Megajoule per minute  |de|Megajoule pro Minute  |fr|Mégajoules par minute  |it|Megajoule al minuto  "
           "|es|Megajulios/minuto"},
    {1444, "MJ/d",
           "Megajoule per day  |de|Megajoule pro Tag  |fr|Mégajoules par jour  |it|Megajoule al giorno  "
           "|es|Megajulios/día"},
    {1445, "Btu/s",
           "British thermal unit per second  |de|British thermal unit pro Sekunde  "
           "|fr|British thermal unit par seconde  |it|British thermal unit al secondo  "
           "|es|British thermal unit/segundo"},
    {1446, "Btu/min",
           "British thermal unit per minute  |de|British thermal unit pro Minute  "
           "|fr|British thermal unit par minute  |it|British thermal unit al minuto  |es|British thermal unit/minuto"},
    {1447, "Btu/day",
           "British thermal unit per day  |de|British thermal unit pro Tag  |fr|British thermal unit par jour  "
           "|it|British thermal unit al giorno  |es|British thermal unit/día"},
    // Scaled US-gallon flows.
    {1448, "µgal/s",
           "Micro US gallon per second  |de|Mikro-US-Gallonen pro Sekunde  |fr|Microgallons US par seconde  "
           "|it|Microgalloni USA al secondo  |es|Microgalones US/segundo"},
    {1449, "mgal/s",
           "Milli US gallon per second  |de|Milli-US-Gallonen pro Sekunde  |fr|Milligallons US par seconde  "
           "|it|Milligalloni USA al secondo  |es|Miligalones US/segundo"},
    {1450, "kgal/s",
           "Kilo US gallon per second  |de|Kilo-US-Gallonen pro Sekunde  |fr|Kilogallons US par seconde  "
           "|it|Chilogalloni USA al secondo  |es|Kilogalones US/segundo"},
    {1451, "Mgal/s",
           "Mega US gallon per second  |de|Mega-US-Gallonen pro Sekunde  |fr|Mégagallons US par seconde  "
           "|it|Megagalloni USA al secondo  |es|Megagalones US/segundo"},
    {1452, "µgal/min",
           "Micro US gallon per minute  |de|Mikro-US-Gallonen pro Minute  |fr|Microgallons US par minute  "
           "|it|Microgalloni USA al minuto  |es|Microgalones US/minuto"},
    {1453, "mgal/min",
           "Milli US gallon per minute  |de|Milli-US-Gallonen pro Minute  |fr|Milligallons US par minute  "
           "|it|Milligalloni USA al minuto  |es|Miligalones US/minuto"},
    {1454, "kgal/min",
           "Kilo US gallon per minute  |de|Kilo-US-Gallonen pro Minute  |fr|Kilogallons US par minute  "
           "|it|Chilogalloni USA al minuto  |es|Kilogalones US/minuto"},
    {1455, "Mgal/min",
           "Mega US gallon per minute  |de|Mega-US-Gallonen pro Minute  |fr|Mégagallons US par minute  "
           "|it|Megagalloni USA al minuto  |es|Megagalones US/minuto"},
    {1456, "µgal/h",
           "Micro US gallon per hour  |de|Mikro-US-Gallonen pro Stunde  |fr|Microgallons US par heure  "
           "|it|Microgalloni USA all'ora  |es|Microgalones US/hora"},
    {1457, "mgal/h",
           "Milli US gallon per hour  |de|Milli-US-Gallonen pro Stunde  |fr|Milligallons US par heure  "
           "|it|Milligalloni USA all'ora  |es|Miligalones US/hora"},
    {1458, "kgal/h",
           "Kilo US gallon per hour  |de|Kilo-US-Gallonen pro Stunde  |fr|Kilogallons US par heure  "
           "|it|Chilogalloni USA all'ora  |es|Kilogalones US/hora"},
    {1459, "Mgal/h",
           "Mega US gallon per hour  |de|Mega-US-Gallonen pro Stunde  |fr|Mégagallons US par heure  "
           "|it|Megagalloni USA all'ora  |es|Megagalones US/hora"},
    {1460, "µgal/d",
           "Micro US gallon per day  |de|Mikro-US-Gallonen pro Tag  |fr|Microgallons US par jour  "
           "|it|Microgalloni USA al giorno  |es|Microgalones US/día"},
    {1461, "mgal/d",
           "Milli US gallon per day  |de|Milli-US-Gallonen pro Tag  |fr|Milligallons US par jour  "
           "|it|Milligalloni USA al giorno  |es|Miligalones US/día"},
    {1462, "kgal/d",
           "Kilo US gallon per day  |de|Kilo-US-Gallonen pro Tag  |fr|Kilogallons US par jour  "
           "|it|Chilogalloni USA al giorno  |es|Kilogalones US/día"},
    // Scaled imperial-gallon flows.
    {1463, "µImpGal/s",
           "Micro imperial gallon per second  |de|Micro-Imperial-Gallon pro Sekunde  "
           "|fr|Microgallons impériaux par seconde  |it|Microgalloni imperiali al secondo  "
           "|es|Microgalones imperiales/segundo"},
    {1464, "mImpGal/s",
           "Milli imperial gallon per second  |fr|Milligallons impériaux par seconde  "
           "|it|Milligalloni imperiali al secondo  |es|Miligalones imperiales/segundo"},
    {1465, "KImpGal/s  |fr|kImpGal/s  |it|kImpGal/s  |es|KImpGal/s",
           "Kilo imperial gallon per second  |fr|Kilogallons impériaux par seconde  "
           "|it|Chilogalloni imperiali al secondo  |es|Kilogalones imperiales/segundo"},
    {1466, "MImpGal/s",
           "Mega imperial gallon per second  |fr|Mégagallons impériaux par seconde  "
           "|it|Megagalloni imperiali al secondo  |es|Megagalones imperiales/segundo"},
    {1467, "µImpGal/min",
           "Micro imperial gallon per minute  |fr|Microgallons impériaux par minute  "
           "|it|Microgalloni imperiali al minuto  |es|Microgalones imperiales/minuto"},
    {1468, "mImpGal/min",
           "Milli imperial gallon per minute  |fr|Milligallons impériaux par minute  "
           "|it|Milligalloni imperiali al minuto  |es|Miligalones imperiales/minuto"},
    {1469, "kImpGal/min",
           "Kilo imperial gallon per minute  |fr|Kilogallons impériaux par minute  "
           "|it|Chilogalloni imperiali al minuto  |es|Kilogalones imperiales/minuto"},
    {1470, "MImpGal/min",
           "Mega imperial gallon per minute  |fr|Mégagallons impériaux par minute  "
           "|it|Megagalloni imperiali al minuto  |es|Megagalones imperiales/minuto"},
    {1471, "µImpGal/h",
           "Micro imperial gallon per hour  |de|Micro-Imperial-Gallon pro Stunde  "
           "|fr|Microgallons impériaux par heure  |it|Microgalloni imperiali all'ora  "
           "|es|Microgalones imperiales/hora"},
    {1472, "mImpGal/h",
           "Milli imperial gallon per hour  |de|Milli-Imperial-Gallon pro Stunde  "
           "|fr|Milligallons impériaux par heure  |it|Milligalloni imperiali all'ora  |es|Miligalones imperiales/hora"},
    {1473, "kImpGal/h",
           "Kilo imperial gallon per hour  |fr|Kilogallons impériaux par heure  |it|Chilogalloni imperiali all'ora  "
           "|es|Kilogalones imperiales/hora"},
    {1474, "MImpGal/h",
           "Mega imperial gallon per hour  |fr|Mégagallons impériaux par heure  |it|Megagalloni imperiali all'ora  "
           "|es|Megagalones imperiales/hora"},
    {1475, "µImpGal/d",
           "Micro imperial gallon per day  |fr|Microgallons impériaux par jour  "
           "|it|Microgalloni imperiali al giorno  |es|Microgalones imperiales/día"},
    {1476, "mImpGal/d",
           "Milli imperial gallon per day  |de|Milli-Imperial-Gallon pro Tag  |fr|Milligallons impériaux par jour  "
           "|it|Milligalloni imperiali al giorno  |es|Miligalones imperiales/día"},
    {1477, "kImpGal/d",
           "Kilo imperial gallon per day  |de|Kilo-Imperial-Gallon pro Tag  |fr|Kilogallons impériaux par jour  "
           "|it|Chilogalloni imperiali al giorno  |es|Kilogalones imperiales/día"},
    {1478, "MImpGal/d",
           "Mega imperial gallon per day  |fr|Mégagallons impériaux par jour  |it|Megagalloni imperiali al giorno  "
           "|es|Megagalones imperiales/día"},
    // Scaled barrel flows.
    {1479, "µbbl/s",
           "Microbarrel per second  |de|Mikrobarrel pro Sekunde  |fr|Microbarils par seconde  "
           "|it|Microbarili al secondo  |es|Microbarriles/segundo"},
    {1480, "mbbl/s",
           "Millibarrel per second  |de|Millibarrel pro Sekunde  |fr|Millibarils par seconde  "
           "|it|Millibarili al secondo  |es|Milibarriles/segundo"},
    {1481, "kbbl/s",
           "Kilobarrel per second  |de|Kilobarrel pro Sekunde  |fr|Kilobarils par seconde  "
           "|it|Chilobarili al secondo  |es|Kilobarriles/segundo"},
    {1482, "Mbbl/s",
           "Megabarrel per second  |de|Megabarrel pro Sekunde  |fr|Mégabarils par seconde  "
           "|it|Megabarili al secondo  |es|Megabarriles/segundo"},
    {1483, "µbbl/min",
           "Microbarrel per minute  |de|Mikrobarrel pro Minute  |fr|Microbarils par minute  "
           "|it|Microbarili al minuto  |es|Microbarriles/minuto"},
    {1484, "mbbl/min",
           "Millibarrel per minute  |de|Millibarrel pro Minute  |fr|Millibarils par minute  "
           "|it|Millibarili al minuto  |es|Milibarriles/minuto"},
    {1485, "kbbl/min",
           "Kilobarrel per minute  |de|Kilobarrel pro Minute  |fr|Kilobarils par minute  |it|Chilobarili al minuto  "
           "|es|Kilobarriles/minuto"},
    {1486, "Mbbl/min",
           "Megabarrel per minute  |de|Megabarrel pro Minute  |fr|Mégabarils par minute  |it|Megabarili al minuto  "
           "|es|Megabarriles/minuto"},
    {1487, "µbbl/h",
           "Microbarrel per hour  |de|Mikrobarrel pro Stunde  |fr|Microbarils par heure  |it|Microbarili all'ora  "
           "|es|Microbarriles/hora"},
    {1488, "mbbl/h",
           "Millibarrel per hour  |de|Millibarrel pro Stunde  |fr|Millibarils par heure  |it|Millibarili all'ora  "
           "|es|Milibarriles/hora"},
    {1489, "kbbl/h",
           "Kilobarrel per hour  |de|Kilobarrel pro Stunde  |fr|Kilobarils par heure  |it|Chilobarili all'ora  "
           "|es|Kilobarriles/hora"},
    {1490, "Mbbl/h",
           "Megabarrel per hour  |de|Megabarrel pro Stunde  |fr|Mégabarils par heure  |it|Megabarili all'ora  "
           "|es|Megabarriles/hora"},
    {1491, "µbbl/d",
           "Microbarrel per day  |de|Mikrobarrel pro Tag  |fr|Microbarils par jour  |it|Microbarili al giorno  "
           "|es|Microbarriles/día"},
    {1492, "mbbl/d",
           "Millibarrel per day  |de|Millibarrel pro Tag  |fr|Millibarils par jour  |it|Millibarili al giorno  "
           "|es|Milibarriles/día"},
    {1493, "kbbl/d",
           "Kilobarrel per day  |de|Kilobarrel pro Tag  |fr|Kilobarils par jour  |it|Chilobarili al giorno  "
           "|es|Kilobarriles/día"},
    {1494, "Mbbl/d",
           "Megabarrel per day  |de|Megabarrel pro Tag  |fr|Mégabarils par jour  |it|Megabarili al giorno  "
           "|es|Megabarriles/día"},
    // Scaled cubic-meter flows.
    {1495, "µm³/s",
           "Cubic micrometer per second  |de|Kubikmikrometer pro Sekunde  |fr|Micromètres cube par seconde  "
           "|it|Micrometri cubi al secondo  |es|Micrometros cúbicos/segundo"},
    {1496, "mm³/s",
           "Cubic millimeter per second  |de|Kubikmillimeter pro Sekunde  |fr|Millimètres cube par seconde  "
           "|it|Millimetri cubi al secondo  |es|Milímetros cúbicos/segundo"},
    {1497, "km³/s",
           "Cubic kilometer per second  |de|Kubikkilometer pro Sekunde  |fr|Kilomètres cube par seconde  "
           "|it|Chilometri cubi al secondo  |es|Kilómetros cúbicos/segundo"},
    {1498, "Mm³/s",
           "Cubic megameter per second  |de|Kubikmegameter pro Sekunde  |fr|Mégamètres cube par seconde  "
           "|it|Megametri cubi al secondo  |es|Megametros cúbicos/segundo"},
    {1499, "µm³/min ",
           "Cubic micrometer per minute  |de|Kubikmikrometer pro Minute  |fr|Micromètres cube par minute  "
           "|it|Micrometri cubi al minuto  |es|Micrometros cúbicos/minuto"},
    {1500, "mm³/min",
           "Cubic millimeter per minute  |de|Kubikmillimeter pro Minute  |fr|Millimètres cube par minute  "
           "|it|Millimetri cubi al minuto  |es|Milímetros cúbicos/minuto"},
    {1501, "km³/min",
           "Cubic kilometer per minute  |de|Kubikkilometer pro Minute  |fr|Kilomètres cube par minute  "
           "|it|Chilometri cubi al minuto  |es|Kilómetros cúbicos/minuto"},
    {1502, "Mm³/min",
           "Cubic megameter per minute  |de|Kubikmegameter pro Minute  |fr|Mégamètres cube par minute  "
           "|it|Megametri cubi al minuto  |es|Megametros cúbicos/minuto"},
    {1503, "µm³/h",
           "Cubic micrometer per hour  |de|Kubikmikrometer pro Stunde  |fr|Micromètres cube par heure  "
           "|it|Micrometri cubi all'ora  |es|Micrometros cúbicos/hora"},
    {1504, "mm³/h",
           "Cubic millimeter per hour  |de|Kubikmillimeter pro Stunde  |fr|Millimètres cube par heure  "
           "|it|Millimetri cubi all'ora  |es|Milímetros cúbicos/hora"},
    {1505, "km³/h",
           "Cubic kilometer per hour  |de|Kubikkilometer pro Stunde  |fr|Kilomètres cube par heure  "
           "|it|Chilometri cubi all'ora  |es|Kilómetros cúbicos/hora"},
    {1506, "Mm³/h",
           "Cubic megameter per hour  |de|Kubikmegameter pro Stunde  |fr|Mégamètres cube par heure  "
           "|it|Megametri cubi all'ora  |es|Megametros cúbicos/hora"},
    {1507, "µm³/d",
           "Cubic micrometer per day  |de|Kubikmikrometer pro Tag  |fr|Micromètres cube par jour  "
           "|it|Micrometri cubi al giorno  |es|Micrometros cúbicos/día"},
    {1508, "mm³/d",
           "Cubic millimeter per day  |de|Kubikmillimeter pro Tag  |fr|Millimètres cube par jour  "
           "|it|Millimetri cubi al giorno  |es|Milímetros cúbicos/día"},
    {1509, "km³/d",
           "Cubic kilometer per day  |de|Kubikkilometer pro Tag  |fr|Kilomètres cube par jour  "
           "|it|Chilometri cubi al giorno  |es|Kilómetros cúbicos/día"},
    {1510, "Mm³/d",
           "Cubic megameter per day  |de|Kubikmegameter pro Tag  |fr|Mégamètres cube par jour  "
           "|it|Megametri cubi al giorno  |es|Megametros cúbicos/día"},
    // Cubic-centimeter flows.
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
    // Specific energy.
    {1515, "kcal/kg",
           "Kilocalorie per kilogram  |de|Kilocalorie pro Kilogramm  |fr|Kilocalories par kilogramme  "
           "|it|Chilocalorie per chilogrammo  |es|Kilocalorías/kilogramo"},
    {1516, "Btu/lb",
           "British thermal unit per pound  |de|British thermal unit pro Pfund  |fr|British thermal unit par livre  "
           "|it|British thermal unit per libbra  |es|British thermal unit/libra"},
    // Kiloliter and kiloliter flows.
    {1517, "kl", "Kiloliter  |de|Kiloliter  |fr|Kilolitre  |it|Chilolitro  |es|Kilolitros"},
    {1518, "kl/min",
           "Kiloliter per minute  |de|Kiloliter pro Minute  |fr|Kilolitres par minute  |it|Chilolitri al minuto  "
           "|es|Kilolitros/minuto"},
    {1519, "kl/h",
           "Kiloliter per hour  |de|Kiloliter pro Stunde  |fr|Kilolitres par heure  |it|Chilolitri all'ora  "
           "|es|Kilolitros/hora"},
    {1520, "kl/d",
           "Kiloliter per day  |de|Kiloliter pro Tag  |fr|Kilolitres par jour  |it|Chilolitri al giorno  "
           "|es|Kilolitros/día"},
    // Conductivity and resistivity.
    {1551, "S/cm",
           "Siemens per centimeter  |de|Siemens pro Zentimeter  |fr|Siemens par centimètre  "
           "|it|Siemens per centimetro  |es|Siemens por centímetro"},
    {1552, "µS/cm",
           "Micro Siemens per centimeter  |de|Mikrosiemens pro Zentimeter  |fr|Microsiemens par centimètre  "
           "|it|Micro siemens per centimetro  |es|Micro Siemens por centímetro"},
    {1553, "mS/m",
           "Milli Siemens per meter  |de|Millisiemens pro Meter  |fr|Millisiemens par mètre  "
           "|it|Milli siemens per metro  |es|Mili Siemens por metro"},
    {1554, "µS/m",
           "Micro Siemens per meter  |de|Mikrosiemens pro Meter  |fr|Microsiemens par mètre  "
           "|it|Micro siemens per metro  |es|Micro Siemens por metro"},
    {1555, "MOHM*cm", "Megaohm centimeter  |de|Megaohm Zentimeter  |fr|Mégaohm centimètre  |it|Megaohm centimetro"},
    {1556, "kOHM*cm", "Kiloohm centimeter  |de|Kiloohm Zentimeter  |fr|Kiloohm centimètre  |it|Kiloohm centimetro"},
    // Concentration, with one volume flow.
    {1557, "Gew%", "Percent by weight  |de|Gewichtsprozent  |fr|Pourcentage en poids  |it|Percentuale in peso"},
    {1558, "mg/l",
           "Milligram per liter  |de|Milligramm pro Liter  |fr|Milligrammes par litre  |it|Milligrammi per litro"},
    {1559, "µg/l",
           "Microgram per Liter  |de|Mikrogramm pro Liter  |fr|Microgrammes par litre  |it|Microgrammi per litro"},
    {1560, "%Sät  |de|%Sät  |fr|%Saturation  |it|% Saturazione",
           "Percent saturation  |de|Prozent Sättigung  |fr|Pourcentage de saturation  |it|Saturazione in percentuale"},
    {1561, "vpm"},
    {1562, "%vol", "Percent by volume  |de|Volumenprozent  |fr|Pourcentage en volume  |it|Percentuale in volume"},
    {1563, "ml/min",
           "Milliliter per minute  |de|Milliliter pro Minute  |fr|Millilitres par minute  |it|Millilitri al minuto"},
    {1564, "mg/dm3",
           "Milligram per cubic decimeter  |de|Milligramm pro Kubikdezimeter  |fr|Milligrammes par décimètre cube  "
           "|it|Milligrammi per decimetro cubo"},
    {1565, "mg/l",
           "Milligram per Liter  |de|Milligramm pro Liter  |fr|Milligramme par litre  |it|Milligrammi per litro"},
    {1566, "mg/m³",
           "Milligram per cubic meter  |de|Milligramm pro Kubikmeter  |fr|Milligramme par mètre cube  "
           "|it|Milligrammi per metro cubo"},
    // No unit, an unknown one, a special one, and one shown as a blank.
    {1996, "Not used  |de|Nicht verwendet  |fr|Non utilisé  |it|Non utilizzato  |es|No utilizado"},
    {1998, "Unknown  |de|Unbekannt  |fr|Inconnu  |it|Sconosciuto  |es|Desconocido"},
    {1999, "Special  |de|Sonder  |fr|Spécial  |it|Speciale  |es|Especial"},
    {1997, " "},
};

// The unit the user defines by a text. It has no stored description: each
// block shows its own out-unit text, as the host holds it at the request.
inline constexpr CEnumeratorRow userUnitEntry = {1995, nullptr, ""};

// The maker's volume-flow codes, grouped by volume unit; megalitres have no
// code per day.
inline constexpr CEnumeratorRow vendorFlowUnitCodes[] = {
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
    {32780, "Ml/s",
            "megaliters per second  |de|Megaliter pro Sekunde  |fr|Mégalitre par seconde  "
            "|sp|Megalitros por segundo  |it|Megalitri al secondo"},
    {32781, "Ml/min",
            "megaliter per minute  |de|Megaliter pro Minute  |fr|Mégalitre par minute  |sp|Megalitros por minuto  "
            "|it|Megalitri al minuto"},
    {32782, "Ml/h",
            "megaliter per hour  |de|Megaliter pro Stunde  |fr|Mégalitre par heure  |sp|Megalitros por hora  "
            "|it|Megalitri all'ora"},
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
    {32791, "ozf/s", "fluid ounce/sec"},
    {32792, "ozf/min", "fluid ounce/min"},
    {32793, "ozf/h", "fluid ounce/h"},
    {32794, "ozf/d", "fluid ounce/d"},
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
    {32807, "Imp bbl/s BEER", "Imp barrel/sec (beer)"},
    {32808, "Imp bbl/min BEER", "Imp barrel/min (beer)"},
    {32809, "Imp bbl/h BEER", "Imp barrel/h (beer)"},
    {32810, "Imp bbl/d BEER", "Imp barrel/d (beer)"},
    {32811, "Imp bbl/s PETR.", "Imp barrel/sec (petrochemicals)"},
    {32812, "Imp bbl/min PETR.", "Imp barrel/min (petrochemicals)"},
    {32813, "Imp bbl/h PETR.", "Imp barrel/h (petrochemicals)"},
    {32814, "Imp bbl/d PETR.", "Imp barrel/d (petrochemicals)"},
};

// The row of `code` in `rows`, for a list that offers some rows of these
// tables as they stand; a code the table lacks stops the compilation.
template <std::size_t N>
constexpr CEnumeratorRow unitRowOf(const CEnumeratorRow (&rows)[N], DDLong code) {
    // N is deduced from the array reference, so the scan covers exactly the rows of whichever
    // table is passed. The rows are not assumed to be sorted: unitCodeTable puts 1997 after 1999,
    // and the maker's codes run 32768–32771, then 32780–32782, then 32776. For example,
    // unitRowOf(vendorFlowUnitCodes, 32776) skips seven rows and returns the eighth, "hl/s". A
    // single entry such as userUnitEntry is not an array and cannot be passed.
    for (const CEnumeratorRow& row : rows) {
        // If a code appeared twice, the first matching row would win. The row is returned by
        // value, and its text pointers still refer to the same string literals.
        if (row.value == code) return row;
    }
    // Inside a constant expression the throw makes the call ill-formed. Called from code that is
    // not evaluated at compile time, it throws a const char* at run time instead.
    throw "unit code missing from the table";
}
