// The choices of pipe material, liner material and liquid, as each channel
// offers them: every row at every request, in ascending value order, each
// with an empty help.
#pragma once

#include "items/common/Attributes.h"

// Most descriptions have no blanks before their language tags, and several
// name the material in one language only.
inline constexpr CEnumeratorRow pipeMaterialTable[] = {
    {0, "Carbon steel|de|Kohlenstoffstahl|fr|Acier carbone|it|Acciaio carbonio"},
    {1, "Ductile iron|de|Gusseisen|fr|Ductile iron|it|Ductile iron"},
    {2, "Stainless steel|de|Rostfreier Stahl|fr|Acier inox|it|Acciaio inox"},
    {3, "SS ANSI 304"},
    {4, "SS ANSI 316"},
    {5, "SS ANSI 347"},
    {6, "SS ANSI 410"},
    {7, "SS ANSI 430"},
    {8, "HASTELLOY C|de|HASTELLOY C|fr|HASTELLOY C|it|HASTELLOY C"},
    {9, "PVC"},
    {10, "PE"},
    {11, "LDPE|de|LDPE|fr|PELD|it|LDPE"},
    {12, "HDPE|de|HDPE|fr|PEHD|it|HDPE"},
    {13, "GRP|de|GFK|fr|GRP|it|GRP"},
    {14, "PVDF|de|PVDF|fr|PVDF|it|PVDF"},
    {15, "PA"},
    {16, "PP"},
    {17, "PTFE"},
    {18, "Glass pyrex|de|Pyrexglas|fr|Verre pyrex|it|Vetro pyrex"},
    {19, "Asbestos cement|de|Zementasbest|fr|Asbestos cement|it|Asbestos cement"},
    {20, "Others|de|Andere|fr|Autre|it|Altri"},
};

inline constexpr CEnumeratorRow linerMaterialTable[] = {
    {0, "Liner none|de|Keine Auskleidung|fr|Liner none|it|Nessun rivestim."},
    {1, "Mortar|de|Zement|fr|Mortar|it|Mortar"},
    {2, "Rubber|de|Gummi|fr|Rubber|it|Rubber"},
    {3, "Tar epoxy|de|Epoxydharz|fr|Tar epoxy|it|Tar epoxy"},
    {4, "Others|de|Andere|fr|Autre|it|Altri"},
};

inline constexpr CEnumeratorRow liquidTable[] = {
    {0, "Water|de|Wasser|fr|Eau|it|Acqua"},
    {1, "Seawater|de|Meerwasser|fr|Eau de mer|it|Acqua di mare"},
    {2, "Dest. water|de|Dest. Wasser|fr|Dest. water|it|Dest. water"},
    {3, "Ammonia|de|Ammoniak|fr|Ammoniaque|it|Ammoniaca"},
    {4, "Alcohol|de|Alkohol|fr|Alcool|it|Alcool"},
    {5, "Benzene|de|Benzol|fr|Benzol|it|Benzolo"},
    {6, "Bromide|de|Bromid|fr|Bromure|it|Bromuro"},
    {7, "Ethanol|de|Ethanol|fr|Ethanol|it|Etanolo"},
    {8, "Glycol|de|Glykol|fr|Glycol|it|Glicolo"},
    {9, "Kerosene|de|Kerosin|fr|Kerosene|it|Cherosene"},
    {10, "Milk|de|Milch|fr|Lait|it|Latte"},
    {11, "Methanol|de|Methanol|fr|Methanol|it|Metanolo"},
    {12, "Toluol|de|Toluol|fr|Toluol|it|Toluol"},
    {13, "Lube oil|de|Schmieröl|fr|Lubrifiant|it|Lubrificante"},
    {14, "Fuel oil|de|Diesel|fr|Gazole|it|Olio diesel"},
    {15, "Petrol|de|Benzin|fr|Petrol|it|Petrol"},
    {16, "Others|de|Andere|fr|Autre|it|Altri"},
};
