// Shapes of the header fields, standard parameters, modes, alarm sums and
// batch fields of a function block (the analog inputs and the totalizers),
// each the whole variable but for done(). Only the block's parent class and
// class, and whether its alarm sums open with an extra step, differ.
#pragma once

#include <cstdint>

#include "items/common/Attributes.h"

// The block object: a function block.
CVariableAttributes& functionBlockObject(CVariableAttributes& v);
// The parent class and the class: the block's one value of each, its code
// also the highest enumerator index.
CVariableAttributes& functionBlockParentClass(CVariableAttributes& v, DDLong code, const char* text);
CVariableAttributes& functionBlockClass(CVariableAttributes& v, DDLong code, const char* text);
CVariableAttributes& functionBlockProfile(CVariableAttributes& v);
CVariableAttributes& functionBlockProfileRevision(CVariableAttributes& v);
CVariableAttributes& functionBlockNumParameters(CVariableAttributes& v);

// Standard parameters the user may set, 0 by default.
CVariableAttributes& functionBlockStrategy(CVariableAttributes& v);
CVariableAttributes& functionBlockAlertKey(CVariableAttributes& v);

// Modes: AUTO, MAN and O/S, AUTO by default; the target mode alone is
// writable.
CVariableAttributes& functionBlockTargetMode(CVariableAttributes& v);
CVariableAttributes& functionBlockActualMode(CVariableAttributes& v);
CVariableAttributes& functionBlockPermittedModes(CVariableAttributes& v);
CVariableAttributes& functionBlockNormalMode(CVariableAttributes& v);

// The alarm sums: read-only sets of the limit and parameter-change bits. Some
// blocks open with an empty label and flag 14 alone before the usual steps;
// the result is the same.
CVariableAttributes& currentStateAlarmSum(CVariableAttributes& v, bool opensWithFlag14);
CVariableAttributes& unacknowledgedStateAlarmSum(CVariableAttributes& v, bool opensWithFlag14);
CVariableAttributes& unreportedStateAlarmSum(CVariableAttributes& v, bool opensWithFlag14);
CVariableAttributes& disabledStateAlarmSum(CVariableAttributes& v, bool opensWithFlag14);

// The batch fields: unsigned numbers the user may set, 0 by default.
CVariableAttributes& batchId(CVariableAttributes& v);
CVariableAttributes& batchUnit(CVariableAttributes& v);
CVariableAttributes& batchOperation(CVariableAttributes& v);
CVariableAttributes& batchPhase(CVariableAttributes& v);
