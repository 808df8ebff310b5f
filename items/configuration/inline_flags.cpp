// The two inline flags, local integers the host keeps, and channel 2's
// simulation page.
#include "items/common/DeviceMenuTexts.h"
#include "items/common/Tables.h"
#include "items/configuration/Functions.h"

namespace {

// Both flags alike: no text but the empty label, a readable and writable
// signed byte that starts at 0.
CDDObject* inlineFlag(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return v.emptyLabel().classFlags({12})
        .signedType(1, kNoRange).defaultValue(0)
        .readWrite().done();
}

const CMenuRow kMenus[] = {
    {ID_Page_simulation_input_ch2, DD_ACCESS_1, AccessStep::First, kDeviceSimulationCh2Label,
     nullptr, {ID_trans2_sim_fsafe_mode, ID_Group_display_simulation_system_ch2}},
};

}  // namespace

CDDObject* attr_is_inlineCH1(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return inlineFlag(calc, context, object);
}

CDDObject* attr_is_inlineCH2(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return inlineFlag(calc, context, object);
}

void registerSimulationPageRows(CFunctionTables& tables) { registerRows(tables, kMenus); }
