// The host's entry menus for observing, simulating, trending, diagnosis,
// alarm states, reset and locking. The sibling model and the profile-specific
// ident number have fewer function blocks, and a channel that does not
// measure has nothing to show, so most entries depend on current values;
// every test asks the host anew.
#include "catalogue/ItemIds.h"
#include "items/common/DeviceMenuTexts.h"
#include "items/common/Tables.h"
#include "items/menus/Functions.h"
#include "items/menus/menu_texts.h"
#include "items/menus/simulation_dialogs.h"

namespace {

// Fixed rows, registered without reading any value. The diagnosis row points to the diagnosis
// window and the S alarm menu of device_menus.cpp, whose content is computed on each request. The
// Reset and Lock/Unlock labels carry no |xx| translations.
const CMenuRow kMenus[] = {
    {ID_DTM_diagnosis_menu, DD_ACCESS_0, AccessStep::AfterLabel, nullptr, nullptr,
     {ID_OnlineWindow_diagnosis, ID_Menu_S_Alarm}},
    {ID_DTM_reset_menu, DD_ACCESS_1, AccessStep::First, "Reset", nullptr,
     {ID_phys_factory_reset, ID_trans1_system_reset}},
    {ID_DTM_unLock_menu, DD_ACCESS_0, AccessStep::First, "Lock/Unlock", nullptr,
     {ID_phys_write_locking, ID_phys_hw_write_protection, ID_local_access_code, ID_local_lock_private_code,
      qualified(ID_trans1_lock_access_status)}},
};

}  // namespace

void registerHostMenusRows(CFunctionTables& tables) { registerRows(tables, kMenus); }

// Sets the label, then takes the same dialog list as the device's simulation menu from
// addSimulationDialogs. The access level is set only just before done(), with no access step
// given.
CDDObject* attr_DTM_simulation_menu(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CMenuAttributes m(calc, context, object);
    m.label(kSimulationLabel).items();
    addSimulationDialogs(m);
    return m.access(DD_ACCESS_0).done();
}

// Follows the device's display window in device_menus.cpp with the online pages, but lists no AO
// page between the channel pages and function block 1. With ident number 1, measid 32 and both
// channels measuring, it holds fourteen pages.
CDDObject* attr_DTM_observe_menu(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CMenuAttributes m(calc, context, object);
    m.label(kDisplayMenuLabel)
        .items();
    if (m.value(ID_trans1_sensor_measurement) != 0) m.item(ID_Page_display_trans1_online);
    if (m.value(ID_phys_measid) == 32) {
        if (m.value(ID_trans2_sensor_measurement) != 0) m.item(ID_Page_display_trans2_online);
        if (m.value(ID_trans1_sensor_measurement) != 0 && m.value(ID_trans2_sensor_measurement) != 0) {
            m.item(ID_Page_display_calc_trans2_online);
        }
    }
    m.items({ID_Page_display_func1_online, ID_Page_display_func2_online});
    if (m.value(ID_phys_ident_number) == 1) m.item(ID_Page_display_func3_online);
    if (m.value(ID_phys_ident_number) == 1 && m.value(ID_phys_measid) == 32) {
        m.items({ID_Page_display_func4_online, ID_Page_display_func5_online, ID_Page_display_func6_online,
                 ID_Page_display_func7_online, ID_Page_display_func8_online});
    }
    m.item(ID_Page_display_func11_online);
    if (m.value(ID_phys_ident_number) == 1 && m.value(ID_phys_measid) == 32) {
        m.items({ID_Page_display_func12_online, ID_Page_display_func13_online});
    }
    return m.access(DD_ACCESS_0).done();
}

// Two complete lists, chosen by the ident number. The calculated channel-2
// values stand in both, whatever channel 2 measures.
CDDObject* attr_DTM_trend_menu(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CMenuAttributes m(calc, context, object);
    // The label is left empty here, unlike every other menu in this file.
    m.emptyLabel().access(DD_ACCESS_1).items();
    // Any ident number other than 1, including 0, takes the second list. Neither list tests
    // measid.
    if (m.value(ID_phys_ident_number) == 1) {
        m.items({ID_trans1_volume_flow_value, ID_trans1_sound_velocity_value, ID_trans1_flow_velocity_value});
        // The channel-2 values depend only on sensor_measurement. With ident number 1 and channel
        // 2 measuring, the trend has 22 values; with it idle, 16. In the other branch the counts
        // are 14 and 11.
        if (m.value(ID_trans2_sensor_measurement) != 0) {
            m.items({ID_trans2_volume_flow_value, ID_trans2_sound_velocity_value, ID_trans2_flow_velocity_value});
        }
        m.items({ID_trans2_volume_flow_avg, ID_trans2_volume_flow_sum, ID_trans2_volume_flow_diff,
                 ID_trans2_sound_velocity_avg, ID_trans2_flow_velocity_avg, ID_func1_AI_out_value,
                 ID_func2_AI_out_value, ID_func3_AI_out_value});
        // The out values of blocks 4 to 6 follow channel 2's measuring, while 7, 8 and totalizers
        // 12 and 13 stand unconditionally in this branch.
        if (m.value(ID_trans2_sensor_measurement) != 0) {
            m.items({ID_func4_AI_out_value, ID_func5_AI_out_value, ID_func6_AI_out_value});
        }
        m.items({ID_func7_AI_out_value, ID_func8_AI_out_value, ID_func11_TOT_total_value, ID_func12_TOT_total_value,
                 ID_func13_TOT_total_value});
    } else {
        m.items({ID_trans1_volume_flow_value, ID_trans1_sound_velocity_value, ID_trans1_flow_velocity_value});
        if (m.value(ID_trans2_sensor_measurement) != 0) {
            m.items({ID_trans2_volume_flow_value, ID_trans2_sound_velocity_value, ID_trans2_flow_velocity_value});
        }
        m.items({ID_trans2_volume_flow_avg, ID_trans2_volume_flow_sum, ID_trans2_volume_flow_diff,
                 ID_trans2_sound_velocity_avg, ID_trans2_flow_velocity_avg, ID_func1_AI_out_value,
                 ID_func2_AI_out_value, ID_func11_TOT_total_value});
    }
    return m.done();
}

// The analog-input blocks' alarm windows; the totalizers have none here.
CDDObject* attr_DTM_alarm_menu(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CMenuAttributes m(calc, context, object);
    m.access(DD_ACCESS_0)
        .label(kAlarmStatesLabel)
        .items();
    // The entries and the conditions are the same as in attr_Menu_S_Alarm of device_menus.cpp, and
    // both use DD_ACCESS_0. A change to one list is not carried to the other. With ident number 1
    // and measid 32 the menu holds eight windows; otherwise it holds three.
    m.items({ID_OnlineWindow_S_alarm_func1, ID_OnlineWindow_S_alarm_func2, ID_OnlineWindow_S_alarm_func3});
    if (m.value(ID_phys_ident_number) == 1 && m.value(ID_phys_measid) == 32) {
        m.items({ID_OnlineWindow_S_alarm_func4, ID_OnlineWindow_S_alarm_func5, ID_OnlineWindow_S_alarm_func6,
                 ID_OnlineWindow_S_alarm_func7, ID_OnlineWindow_S_alarm_func8});
    }
    return m.done();
}
