// The set-unit-to-bus procedure: the selections whose post-edit methods copy
// the transducer's units and ranges into the analog-input blocks, and the
// physical block's parameter that makes the device do the same.
#include "items/common/Tables.h"
#include "items/configuration/Functions.h"

namespace {

// Writing the parameter sends the constant 1, never a variable's value.
const CCommandRow kCommands[] = {
    {ID_read_phys_pa_set_unit_to_bus, kRead, onBlock(ID_physical_block, 40), {ID_phys_pa_set_unit_to_bus}},
    {ID_write_phys_pa_set_unit_to_bus, kWrite, onBlock(ID_physical_block, 40), {constantItem(1)}},
};

const char* const kSetUnitToBusText = "Set unit to bus  |de|Setze Einheit";

// The highest enumerator indices the device description states, whatever
// the enumerators listed.
constexpr DDLong kOfflineSelectionMaxEnumIndex = 0;
constexpr DDLong kConfirmMaxEnumIndex = 1;

// A confirmation whose one value runs the procedure's method after editing.
CVariableAttributes& confirmSetUnitToBus(CVariableAttributes& v, int32_t method) {
    return v.label(kSetUnitToBusText)
        .help(kSetUnitToBusText)
        .classFlags({12})
        .enumType(1, kConfirmMaxEnumIndex)
        .enumerator(1, "confirm|de|Bestätigen")
        .readWrite()
        .actions(ActionKind::PostEdit, {method});
}

}  // namespace

CDDObject* attr_SetUnitToBusOffline(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return v.label("Set Unit to Bus")
        .classFlags({12})
        .readWrite()
        .enumType(1, kOfflineSelectionMaxEnumIndex)
        .defaultValue(0)
        .enumerator(0, "Cancel")
        .enumerator(1, "Set Unit to Bus")
        .actions(ActionKind::PostEdit, {ID_SetUnitToBusOfflineMeth})
        .done();
}

CDDObject* attr_phys_pa_set_unit_to_bus(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return v.emptyLabel()
        .classFlags({14})
        .enumType(1, 1)
        .enumerator(0, "0")
        .enumerator(1, "1")
        .readOnly()
        .done();
}

CDDObject* attr_phys_pa_set_unit_to_bus_offline(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return confirmSetUnitToBus(v, ID_set_unit_to_bus_offline_post_edit).done();
}

CDDObject* attr_phys_pa_set_unit_to_bus_online(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return confirmSetUnitToBus(v, ID_set_unit_to_bus_online_post_edit).done();
}

void registerUnitToBusRows(CFunctionTables& tables) { registerRows(tables, kCommands); }
