// The two main tables that head the specialist and maintenance tab trees,
// labelled with the device's designation as it reads now, and the interface,
// input and output tabs below them.
#include "catalogue/ItemIds.h"
#include "items/analog_input/texts.h"
#include "items/common/BlockMenuTexts.h"
#include "items/common/Tables.h"
#include "items/menus/Functions.h"

namespace {

const CMenuRow kMenus[] = {
    // Present, though it shows nothing: the list is there and empty.
    {ID_Tab_s_interface, DD_ACCESS_1, AccessStep::First,
     kHumanInterfaceLabel,
     nullptr, {}},

    {ID_Tab_s_input, DD_ACCESS_1, AccessStep::First, kInputLabel, nullptr, {ID_Tab_s_trans1, ID_Tab_s_trans2}},
    {ID_Tab_m_input, DD_ACCESS_1, AccessStep::First, kInputLabel, nullptr, {ID_Tab_m_trans1, ID_Tab_m_trans2}},

    {ID_Tab_s_output, DD_ACCESS_1, AccessStep::First, kOutputLabel, nullptr,
     {ID_Tab_s_func1, ID_Tab_s_func2, ID_Tab_s_func3, ID_Tab_s_func4, ID_Tab_s_func5, ID_Tab_s_func6, ID_Tab_s_func7,
      ID_Tab_s_func8, ID_Tab_s_func11, ID_Tab_s_func12, ID_Tab_s_func13}},
    // The device's maintenance tree ends with the third totalizer's
    // specialist tab, not its own maintenance tab.
    {ID_Tab_m_output, DD_ACCESS_1, AccessStep::First, kOutputLabel, nullptr,
     {ID_Tab_m_func1, ID_Tab_m_func2, ID_Tab_m_func3, ID_Tab_m_func4, ID_Tab_m_func5, ID_Tab_m_func6, ID_Tab_m_func7,
      ID_Tab_m_func8, ID_Tab_m_func11, ID_Tab_m_func12, ID_Tab_s_func13}},
};

}  // namespace

void registerMainTableRows(CFunctionTables& tables) { registerRows(tables, kMenus); }

// The label is the device designation's current text as it stands; a value
// the host cannot give leaves the empty label.
CDDObject* attr_Table_Main_Specialist(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CMenuAttributes m(calc, context, object);
    m.access(DD_ACCESS_1).labelFromValue(ID_phys_device_id).items();
    m.items({ID_Tab_s_KV_Std_View, ID_Tab_s_PA_Profil});
    return m.done();
}

CDDObject* attr_Table_Main_Maintenance(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CMenuAttributes m(calc, context, object);
    m.access(DD_ACCESS_1).labelFromValue(ID_phys_device_id).items();
    m.items({ID_Tab_m_KV_Std_View, ID_Tab_m_PA_Profil});
    return m.done();
}
