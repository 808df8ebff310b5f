// The flow processing settings, alike on both channels: what the low flow
// cut-off acts on and its off value, the pressure shock suppression, the flow
// damping and the positive zero return. Each shape is the whole variable, so
// a channel's callback only states which one it answers. Nothing here depends
// on a current value; hiding the off value while the cut-off is off is left
// to its validity.
#pragma once

#include "items/common/Attributes.h"
#include "items/transducer_block_1/float_with_range.h"

inline CVariableAttributes& lowFlowCutoffAssignment(CVariableAttributes& v) {
    return v.label("Assign low flow cut off  |de|Zuordnung Schleichmenge  |fr|Affectation débit fuite  |it|Ass. tag. bas. por.")
        .help("Assign low flow cut off")
        .classFlags({14})
        .enumType(1, 0).defaultValue(1)  // volume flow
        .enumerator(0, "Off  |de|Aus  |fr|Fermé  |it|Più distante")
        .enumerator(1, "Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica")
        .readWrite();
}

// In percent; the default is the int 50.
inline CVariableAttributes& lowFlowCutoffOffValue(CVariableAttributes& v) {
    v.label("Off value low flow cut off  |de|Ausschaltpunkt Schleichmenge  |fr|Valeur off débit fuite  |it|Valore disec. t.b.por.")
        .help("Off value low flow cut off")
        .classFlags({14});
    return floatWithRange(v, 50, "4.0f", 0.0, 100.0).constantUnit("%").readWrite();
}

// The range limits come before its own formats, and it is the one float here
// whose edit format is its own too.
inline CVariableAttributes& pressureShockSuppression(CVariableAttributes& v) {
    return v.label("Pressur shock suppres  |de|Druckstossunterdrückung")
        .help("Pressur shock suppres  |de|Druckstossunterdrückung")
        .classFlags({14})
        .floatType(kOneRange).defaultValue(0.0).range(0.0, 100.0).displayFormat("5.1f").editFormat("5.1f")
        .constantUnit("s")
        .readWrite();
}

inline CVariableAttributes& flowDamping(CVariableAttributes& v) {
    v.label("Flow damping  |de|Durchfluss Dämpfung  |fr|FLOW DAMPING  |it|Smorzam. portata")
        .help("Flow damping")
        .classFlags({14});
    return floatWithRange(v, 0.0, "5.2f", 0.0, 100.0).constantUnit("s").readWrite();
}

// No default value, and highest enumerator index 1.
inline CVariableAttributes& positiveZeroReturn(CVariableAttributes& v) {
    return v.label("Positive zero return  |de|Messwertunterdrückung  |fr|Blocage mesure  |it|Sistema inattesa")
        .help("Positive zero return")
        .classFlags({14})
        .enumType(1, 1)
        .enumerator(0, "Off  |de|Aus  |fr|Désactiver  |it|Disattivato  |es|Off")
        .enumerator(1, "On  |de|Ein  |fr|Activé  |it|Attivato")
        .readWrite();
}
