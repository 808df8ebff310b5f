// The standard view's supervision (system state, simulation and reset per
// channel, version information) and its service and analysis values. Only
// service access (2) opens the longer lists: the administrator's access (3)
// does not.
#include "catalogue/ItemIds.h"
#include "items/common/Structures.h"
#include "items/common/Tables.h"
#include "items/menus/Functions.h"
#include "items/menus/menu_texts.h"

namespace {

constexpr int32_t kServiceAccess = 2;

const CMenuRow kMenus[] = {
    {ID_Tab_s_KV_T47_Supervision, DD_ACCESS_1, AccessStep::First, kSupervisionLabel, nullptr,
     {ID_Tab_s_KV_T47_Supervision_System, ID_Tab_s_KV_T47_Supervision_System_CH2,
      ID_Tab_s_KV_T47_Supervision_Version_Info}},

    {ID_Tab_s_KV_T47_Supervision_System, DD_ACCESS_1, AccessStep::First, kSystemLabel, nullptr,
     {ID_Tab_s_KV_T47_Supervision_System_Configuration, ID_Tab_s_KV_T47_Supervision_System_Operation}},

    // Channel 2 has no configuration page of its own.
    {ID_Tab_s_KV_T47_Supervision_System_CH2, DD_ACCESS_1, AccessStep::First, kSystemCh2Label, nullptr,
     {ID_Tab_s_KV_T47_Supervision_System_Operation_CH2}},

    {ID_Tab_s_KV_T47_Supervision_System_Configuration, DD_ACCESS_1, AccessStep::First,
     kConfigurationLabel, nullptr, {qualified(ID_trans1_diag_alarm_delay)}},

    // Channel 2's simulation shows the simulated flow, not the simulated
    // sound velocity, and whatever the access.
    {ID_Tab_s_KV_T47_Supervision_System_Operation_CH2, DD_ACCESS_1, AccessStep::First, kOperationLabel, nullptr,
     {qualified(ID_trans2_sim_measurand), qualified(ID_trans2_sim_value_flow), qualified(ID_trans2_sim_fsafe_mode)}},

    {ID_Tab_s_KV_T47_Supervision_Version_Info, DD_ACCESS_1, AccessStep::First, kVersionInfoLabel,
     nullptr,
     {ID_Tab_s_KV_T47_Supervision_Version_Info_Sensor, ID_Tab_s_KV_T47_Supervision_Version_Info_Amplifier,
      ID_Tab_s_KV_T47_Supervision_Version_Info_Q_Pack, ID_Tab_s_KV_T47_Supervision_Version_Info_I_O_Module}},

    {ID_Tab_s_KV_T47_Supervision_Version_Info_Sensor, DD_ACCESS_1, AccessStep::First, kSensorLabel, nullptr,
     {member(ID_stdView, "phys_device_ser_num")}},

    // The Q-Pack data are not offered over the bus: the view's member stands
    // for a placeholder that says so.
    {ID_Tab_s_KV_T47_Supervision_Version_Info_Q_Pack, DD_ACCESS_1, AccessStep::First, kQPackLabel, nullptr,
     {member(ID_stdView, "info_Q_Pack")}},

    {ID_Tab_s_KV_T47_Service_Analyse, DD_ACCESS_1, AccessStep::First, kServiceAnalysisLabel,
     nullptr,
     {ID_Tab_s_KV_T47_Service_Analyse_Time_Meas_CH1, ID_Tab_s_KV_T47_Service_Analyse_Time_Meas_CH2,
      ID_Tab_s_KV_T47_Service_Analyse_Amplifier_Operation_CH1, ID_Tab_s_KV_T47_Service_Analyse_Amplifier_Operation_CH2}},

    {ID_Tab_s_KV_T47_Service_Analyse_Time_Meas_CH1, DD_ACCESS_1, AccessStep::First,
     kTimeMeasurementCh1Label, nullptr,
     {ID_trans1_srv_delta_t, ID_trans1_srv_act_transit_time, ID_trans1_srv_nom_transit_time,
      ID_trans1_srv_time_flight_min, ID_trans1_srv_time_flight_max}},

    {ID_Tab_s_KV_T47_Service_Analyse_Time_Meas_CH2, DD_ACCESS_1, AccessStep::First,
     kTimeMeasurementCh2Label, nullptr,
     {ID_trans2_srv_delta_t, ID_trans2_srv_act_transit_time, ID_trans2_srv_nom_transit_time,
      ID_trans2_srv_time_flight_min, ID_trans2_srv_time_flight_max}},

    {ID_Tab_s_KV_T47_Service_Analyse_Amplifier_Operation_CH1, DD_ACCESS_1, AccessStep::First,
     kAmplifierOperationCh1Label, nullptr,
     {qualified(ID_trans1_srv_burst_frequency), qualified(ID_trans1_srv_rcv_frequency),
      qualified(ID_trans1_srv_reson_frequency), qualified(ID_trans1_srv_burst_voltage),
      qualified(ID_trans1_srv_gain_amp), qualified(ID_trans1_srv_status_amp)}},

    {ID_Tab_s_KV_T47_Service_Analyse_Amplifier_Operation_CH2, DD_ACCESS_1, AccessStep::First,
     kAmplifierOperationCh2Label, nullptr,
     {qualified(ID_trans2_srv_burst_frequency), qualified(ID_trans2_srv_rcv_frequency),
      qualified(ID_trans2_srv_reson_frequency), qualified(ID_trans2_srv_burst_voltage),
      qualified(ID_trans2_srv_gain_amp), qualified(ID_trans2_srv_status_amp)}},
};

}  // namespace

void registerStandardViewSupervisionRows(CFunctionTables& tables) { registerRows(tables, kMenus); }

// Channel 1's state, simulation and reset; the service access adds the
// troubleshooting and the operating hours at the end.
CDDObject* attr_Tab_s_KV_T47_Supervision_System_Operation(CAttributeCalculation& calc, int32_t context,
                                                          CDDObject* object) {
    CMenuAttributes m(calc, context, object);
    m.access(DD_ACCESS_1).label(kOperationLabel).items();
    m.items({ID_phys_actual_error_code, ID_phys_prev_sys_cond, qualified(ID_trans1_sim_measurand),
             qualified(ID_trans1_sim_value), qualified(ID_trans1_sim_value_flow), qualified(ID_trans1_sim_fsafe_mode),
             qualified(ID_trans1_system_reset)});
    if (m.value(ID_trans1_lock_access_status) == kServiceAccess) {
        m.items({qualified(ID_phys_troubleshooting), ID_phys_operation_hours, ID_phys_operation_hours_s_r});
    }
    return m.done();
}

// The service access shows the amplifier's hardware and software in full;
// otherwise only its software revisions.
CDDObject* attr_Tab_s_KV_T47_Supervision_Version_Info_Amplifier(CAttributeCalculation& calc, int32_t context,
                                                                CDDObject* object) {
    CMenuAttributes m(calc, context, object);
    m.access(DD_ACCESS_1).label(kAmplifierLabel).items();
    if (m.value(ID_trans1_lock_access_status) == kServiceAccess) {
        m.items({qualified(ID_phys_hw_rev_amp), qualified(ID_phys_hw_ident_amp), qualified(ID_phys_sw_rev_amp),
                 qualified(ID_phys_sw_ident_amp), qualified(ID_phys_prod_num_amp), qualified(ID_phys_sw_rev_varmem)});
    } else {
        m.items({qualified(ID_phys_sw_rev_amp), qualified(ID_phys_sw_rev_varmem)});
    }
    return m.done();
}

// Likewise for the I/O module: in full for the service access, otherwise
// its type and software revision.
CDDObject* attr_Tab_s_KV_T47_Supervision_Version_Info_I_O_Module(CAttributeCalculation& calc, int32_t context,
                                                                 CDDObject* object) {
    CMenuAttributes m(calc, context, object);
    m.access(DD_ACCESS_1).label(kIoModuleLabel).items();
    if (m.value(ID_trans1_lock_access_status) == kServiceAccess) {
        m.items({qualified(ID_phys_io_type), qualified(ID_phys_hw_rev_io), qualified(ID_phys_hw_ident_io),
                 qualified(ID_phys_sw_rev_io), qualified(ID_phys_sw_ident_io), qualified(ID_phys_prod_num_io)});
    } else {
        m.items({qualified(ID_phys_io_type), qualified(ID_phys_sw_rev_io)});
    }
    return m.done();
}
