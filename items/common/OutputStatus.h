// The status byte of a function block's output value: the help of both of
// its halves, and the codes that decide what a status set by hand may be.
#pragma once

#include <cstdint>

#include "items/common/Attributes.h"
#include "items/common/BlockParameterShapes.h"

inline constexpr const char* kOutputStatusHelp =
    "Contains the following states of quality: Good, Uncertain, Bad.  "
    "|de|Enthält folgende Qualtitätszustandsmeldungen: Gut, Unsicher, Schlecht.  "
    "|fr|Contient les messages d'état de qualité suivants : bon, douteux, mauvais.  "
    "|it|Contiene i seguenti messaggi di stato di qualità: buono, incerto, scarto.  "
    "|es|Contienen los siguientes mensajes de estado cualitativo: bueno, inseguro, malo";

// The two qualities that only a lost connection gives; a user setting the
// status by hand is not offered them.
inline constexpr DDLong kQualityNotConnected = 2;
inline constexpr DDLong kQualityLastValueNoComm = 5;

// A good value (32, and 48, a code outside the quality list) is either OK or
// held constant.
inline constexpr int32_t kQualityGood = 32;
inline constexpr int32_t kQualityGoodCascade = 48;
inline constexpr DDLong kLimitOk = 0;
inline constexpr int32_t kLimitValueConstant = 3;

// Whether the block's target mode is MAN, asked anew.
inline bool inManualMode(CVariableAttributes& v, ItemId targetMode) {
    return v.value(targetMode) == CDDCommonVariant(kModeManual);
}

// An output value or status: writable, then readable, in MAN; read only
// otherwise.
inline CVariableAttributes& handlingByMode(CVariableAttributes& v, ItemId targetMode) {
    v.resetHandling();
    if (inManualMode(v, targetMode)) return v.allowWrite().allowRead();
    return v.allowRead();
}

// Setting the status by hand in MAN makes `method` bring quality and limit in
// line; the list is handed over empty in every other mode.
inline CVariableAttributes& statusPostEdit(CVariableAttributes& v, ItemId targetMode, ItemId method) {
    return v.actions(ActionKind::PostEdit, [&](CActionList& list) {
        if (inManualMode(v, targetMode)) list.add(method);
    });
}
