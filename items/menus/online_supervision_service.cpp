// The online standard view's supervision branch (system settings and
// operation, version information) and its service and analysis branch. Three
// pages show more only with service access; any other access level, also
// administrator access, gives the short lists.
#include "catalogue/ItemIds.h"
#include "items/common/Structures.h"
#include "items/common/Tables.h"
#include "items/menus/Functions.h"
#include "items/menus/menu_texts.h"

namespace {

// The access status value that unlocks the longer lists on the three computed pages below. Each
// page tests it with ==, so only this exact value gives the long form. Changing it here changes
// all three pages together.
constexpr int32_t kServiceAccess = 2;

// Only pages with fixed contents are rows here. The channel 1 operation page and the amplifier and
// I/O module version pages are named as children but have no row. Their items are built by the
// three functions below. Every row sets its access after its items (AccessStep::Last), the same
// order those functions follow: label, items, then access.
const CMenuRow kMenus[] = {
    {ID_Tab_s_KV_T47_Supervision_Online, DD_ACCESS_0, AccessStep::Last, kSupervisionLabel, nullptr,
     {ID_Tab_s_KV_T47_Supervision_System_Online, ID_Tab_s_KV_T47_Supervision_System_CH2_Online,
      ID_Tab_s_KV_T47_Supervision_Version_Info_Online}},
    {ID_Tab_s_KV_T47_Supervision_System_Online, DD_ACCESS_0, AccessStep::Last, kSystemLabel, nullptr,
     {ID_Tab_s_KV_T47_Supervision_System_Configuration_Online, ID_Tab_s_KV_T47_Supervision_System_Operation_Online}},
    {ID_Tab_s_KV_T47_Supervision_System_CH2_Online, DD_ACCESS_0, AccessStep::Last, kSystemCh2Label,
     nullptr, {ID_Tab_s_KV_T47_Supervision_System_Operation_CH2_Online}},
    {ID_Tab_s_KV_T47_Supervision_System_Configuration_Online, DD_ACCESS_0, AccessStep::Last,
     kConfigurationLabel, nullptr, {ID_trans1_diag_alarm_delay}},
    // Channel 2 simulates its flow only: no plain simulation value, no
    // diagnostics and no resets.
    {ID_Tab_s_KV_T47_Supervision_System_Operation_CH2_Online, DD_ACCESS_0, AccessStep::Last, kOperationLabel,
     nullptr, {ID_trans2_sim_measurand, ID_trans2_sim_value_flow, ID_trans2_sim_fsafe_mode}},
    {ID_Tab_s_KV_T47_Supervision_Version_Info_Online, DD_ACCESS_0, AccessStep::Last, kVersionInfoLabel,
     nullptr,
     {ID_Tab_s_KV_T47_Supervision_Version_Info_Sensor_Online, ID_Tab_s_KV_T47_Supervision_Version_Info_Amplifier_Online,
      ID_Tab_s_KV_T47_Supervision_Version_Info_Q_Pack_Online,
      ID_Tab_s_KV_T47_Supervision_Version_Info_I_O_Module_Online}},
    {ID_Tab_s_KV_T47_Supervision_Version_Info_Sensor_Online, DD_ACCESS_0, AccessStep::Last, kSensorLabel,
     nullptr, {member(ID_stdView, "phys_device_ser_num")}},
    // The Q-Pack data is not available over the bus: the member stands for a placeholder.
    {ID_Tab_s_KV_T47_Supervision_Version_Info_Q_Pack_Online, DD_ACCESS_0, AccessStep::Last, kQPackLabel,
     nullptr, {member(ID_stdView, "info_Q_Pack")}},

    {ID_Tab_s_KV_T47_Service_Analyse_Online, DD_ACCESS_0, AccessStep::Last, kServiceAnalysisLabel,
     nullptr,
     {ID_Tab_s_KV_T47_Service_Analyse_Time_Meas_CH1_Online, ID_Tab_s_KV_T47_Service_Analyse_Time_Meas_CH2_Online,
      ID_Tab_s_KV_T47_Service_Analyse_Amplifier_Operation_CH1_Online,
      ID_Tab_s_KV_T47_Service_Analyse_Amplifier_Operation_CH2_Online}},
    {ID_Tab_s_KV_T47_Service_Analyse_Time_Meas_CH1_Online, DD_ACCESS_0, AccessStep::Last,
     kTimeMeasurementCh1Label, nullptr,
     {ID_trans1_srv_delta_t, ID_trans1_srv_act_transit_time, ID_trans1_srv_nom_transit_time,
      ID_trans1_srv_time_flight_min, ID_trans1_srv_time_flight_max}},
    {ID_Tab_s_KV_T47_Service_Analyse_Time_Meas_CH2_Online, DD_ACCESS_0, AccessStep::Last,
     kTimeMeasurementCh2Label, nullptr,
     {ID_trans2_srv_delta_t, ID_trans2_srv_act_transit_time, ID_trans2_srv_nom_transit_time,
      ID_trans2_srv_time_flight_min, ID_trans2_srv_time_flight_max}},
    {ID_Tab_s_KV_T47_Service_Analyse_Amplifier_Operation_CH1_Online, DD_ACCESS_0, AccessStep::Last,
     kAmplifierOperationCh1Label, nullptr,
     {ID_trans1_srv_burst_frequency, ID_trans1_srv_rcv_frequency, ID_trans1_srv_reson_frequency,
      ID_trans1_srv_burst_voltage, ID_trans1_srv_gain_amp, ID_trans1_srv_status_amp}},
    {ID_Tab_s_KV_T47_Service_Analyse_Amplifier_Operation_CH2_Online, DD_ACCESS_0, AccessStep::Last,
     kAmplifierOperationCh2Label, nullptr,
     {ID_trans2_srv_burst_frequency, ID_trans2_srv_rcv_frequency, ID_trans2_srv_reson_frequency,
      ID_trans2_srv_burst_voltage, ID_trans2_srv_gain_amp, ID_trans2_srv_status_amp}},
};

}  // namespace

// Registers only the static rows of kMenus. The three computed pages are not registered here;
// their item lists come from the functions below each time those functions run.
void registerOnlineSupervisionServiceRows(CFunctionTables& tables) { registerRows(tables, kMenus); }

// Channel 1's operation page: diagnostics, simulation and resets; with service
// access also troubleshooting and the operating hours.
CDDObject* attr_Tab_s_KV_T47_Supervision_System_Operation_Online(CAttributeCalculation& calc, int32_t context,
                                                                   CDDObject* object) {
    CMenuAttributes m(calc, context, object);
    m.label(kOperationLabel).items();
    // These eight items appear at every access level, in this order: error code, previous
    // condition, four simulation entries, then the two resets. Service-only items are appended
    // after them, so the short list is always a prefix of the long one.
    m.items({ID_phys_actual_error_code, ID_phys_prev_sys_cond, ID_trans1_sim_measurand, ID_trans1_sim_value,
             ID_trans1_sim_value_flow, ID_trans1_sim_fsafe_mode, ID_trans1_system_reset, ID_phys_factory_reset});
    // The access status is read anew on each call, so the page follows the current lock state. For
    // example, a status of 2 gives 8 + 3 = 11 items, while a status of 1 or 3 stops at the eight
    // above.
    if (m.value(ID_trans1_lock_access_status) == kServiceAccess) {
        m.items({ID_phys_troubleshooting, ID_phys_operation_hours, ID_phys_operation_hours_s_r});
    }
    // Access is set after all items and does not depend on the branch taken.
    m.access(DD_ACCESS_0);
    return m.done();
}

// The amplifier's versions: all of them with service access, else only the
// software revisions.
CDDObject* attr_Tab_s_KV_T47_Supervision_Version_Info_Amplifier_Online(CAttributeCalculation& calc, int32_t context,
                                                                         CDDObject* object) {
    CMenuAttributes m(calc, context, object);
    m.label(kAmplifierLabel).items();
    // Same test as on the operation page. A status of 2 gives six qualified entries; any other
    // value gives two.
    if (m.value(ID_trans1_lock_access_status) == kServiceAccess) {
        // The long list contains both short-list entries: the amplifier software revision third
        // and the varmem revision last. Removing either from one list without the other makes the
        // two forms disagree.
        m.items({qualified(ID_phys_hw_rev_amp), qualified(ID_phys_hw_ident_amp), qualified(ID_phys_sw_rev_amp),
                 qualified(ID_phys_sw_ident_amp), qualified(ID_phys_prod_num_amp), qualified(ID_phys_sw_rev_varmem)});
    } else {
        // Both entries are qualified exactly as in the long list, so they look the same at either
        // access level.
        m.items({qualified(ID_phys_sw_rev_amp), qualified(ID_phys_sw_rev_varmem)});
    }
    // Same order as the other two functions: access comes last, after whichever item list was
    // chosen.
    m.access(DD_ACCESS_0);
    return m.done();
}

// The I/O module's versions: all of them with service access, else only its
// type and software revision.
CDDObject* attr_Tab_s_KV_T47_Supervision_Version_Info_I_O_Module_Online(CAttributeCalculation& calc, int32_t context,
                                                                          CDDObject* object) {
    CMenuAttributes m(calc, context, object);
    m.label(kIoModuleLabel).items();
    // A status of 2 gives six qualified entries; any other value gives two.
    if (m.value(ID_trans1_lock_access_status) == kServiceAccess) {
        m.items({qualified(ID_phys_io_type), qualified(ID_phys_hw_rev_io), qualified(ID_phys_hw_ident_io),
                 qualified(ID_phys_sw_rev_io), qualified(ID_phys_sw_ident_io), qualified(ID_phys_prod_num_io)});
    } else {
        // The short form keeps the long list's first entry (I/O type) and its fourth (software
        // revision), in the same order and with the same qualification.
        m.items({qualified(ID_phys_io_type), qualified(ID_phys_sw_rev_io)});
    }
    m.access(DD_ACCESS_0);
    return m.done();
}
