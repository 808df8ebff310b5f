// Validity of the converter identification items and the host-level menus.
#include "ValidityFixture.h"

namespace validity_test {
namespace {

using HostMenus = ValidityTest;

// Both channel modes are at 0, so every listed tab is invalid. The expected read lists show that
// each tab reads only its own channel's mode, and reads it once. The calibration tabs are the
// exception: they read the mode twice before failing.
TEST_F(HostMenus, BothChannelsOff) {
    const std::vector<std::pair<const char*, int32_t>> off = {{kMode1, 0}, {kMode2, 0}};
    check({
        {"Tab_s_KV_T47_Main_Values_CH1_Online", off, false, {kMode1}},
        {"Tab_s_KV_T47_Main_Values_CH2_Online", off, false, {kMode2}},
        {"Tab_s_KV_T47_Calc_Main_Values_Online", off, false, {kMode1}},  // channel 2 not asked for
        {"Tab_s_KV_T47_Basic_Function_Process_Para_CH1_Online", off, false, {kMode1}},
        {"Tab_s_KV_T47_Basic_Function_System_Para_CH2_Online", off, false, {kMode2}},
        {"Tab_s_KV_T47_Supervision_System_CH2_Online", off, false, {kMode2}},
        {"Tab_s_KV_T47_Service_Analyse_Amplifier_Operation_CH2_Online", off, false, {kMode2}},
        {"Page_display_func4_online", off, false, {kMode2}},
        {"Page_display_func6_online", off, false, {kMode2}},
        {"Tab_s_KV_T47_Basic_Function_Process_Inline_Configuration_CH1", off, false, {kMode1}},
        {"Tab_s_KV_T47_Basic_Function_Process_Inline_Configuration_CH2_Online", off, false, {kMode2}},
        {"Tab_s_KV_T47_Basic_Function_Sensor_Data_Calibr_Data_CH1_Online", off, false, {kMode1, kMode1}},
        {"Tab_s_KV_T47_Basic_Function_Sensor_Data_Calibr_Data_CH2_Online", off, false, {kMode2, kMode2}},
    });
}

// With channel 1 at 6 and channel 2 at 0, the listed channel-1 tabs hold, but calibration data
// fails both of its comparisons at 6. The combined tab reads both modes and fails only on channel
// 2.
TEST_F(HostMenus, ChannelOneInlineChannelTwoOff) {
    const std::vector<std::pair<const char*, int32_t>> s = {{kMode1, 6}, {kMode2, 0}};
    check({
        {"Tab_s_KV_T47_Basic_Function_Process_Inline_Configuration_CH1", s, true, {kMode1}},
        {"Tab_s_KV_T47_Basic_Function_Process_Inline_Configuration_CH1_Online", s, true, {kMode1}},
        {"Tab_s_KV_T47_Basic_Function_Process_Inline_Configuration_CH2", s, false, {kMode2}},
        {"Tab_s_KV_T47_Basic_Function_Sensor_Data_Calibr_Data_CH1_Online", s, false, {kMode1, kMode1}},
        {"Tab_s_KV_T47_Main_Values_CH1_Online", s, true, {kMode1}},
        {"Tab_s_KV_T47_Basic_Function_Process_Para_CH1_Online", s, true, {kMode1}},
        {"Tab_s_KV_T47_Basic_Function_System_Para_CH1_Online", s, true, {kMode1}},
        {"Tab_s_KV_T47_Calc_Main_Values_Online", s, false, {kMode1, kMode2}},
    });
}

// The calibration tab stops at the first comparison that holds. Mode 1 passes after one read, mode
// 2 passes after a second read, and mode 3 fails after both. The combined tab is valid only when
// both channel modes are nonzero, here 7 and 2.
TEST_F(HostMenus, CalibrationTabsNeedClampOnOrInsertion) {
    const char* tab = "Tab_s_KV_T47_Basic_Function_Sensor_Data_Calibr_Data_CH2_Online";
    check({
        {tab, {{kMode2, 1}}, true, {kMode2}},
        {tab, {{kMode2, 2}}, true, {kMode2, kMode2}},
        {tab, {{kMode2, 3}}, false, {kMode2, kMode2}},
        {"Tab_s_KV_T47_Calc_Main_Values_Online", {{kMode1, 7}, {kMode2, 2}}, true, {kMode1, kMode2}},
    });
}

// The rows expect ident 0 to make only the Profile_Mode forms valid. Ident 1 makes the listed
// plain forms valid, some only after a further model check. Ident 2 makes neither kind valid.
TEST_F(HostMenus, IdentNumberChoosesThePlainOrTheProfileForms) {
    const std::vector<std::pair<const char*, int32_t>> profile = {{kIdent, 0}, {kModel, 32}};
    // With ident 1, func12 and func13 also read the model, and model 16 makes them invalid. func13
    // is valid with model 32, which shows its second condition is on the model value.
    const std::vector<std::pair<const char*, int32_t>> maker16 = {{kIdent, 1}, {kModel, 16}};
    const std::vector<std::pair<const char*, int32_t>> other = {{kIdent, 2}, {kModel, 32}};
    check({
        {"Tab_s_KV_Std_View_Online_Profile_Mode", profile, true, {kIdent}},
        {"Tab_s_PA_Profil_Online_Profile_Mode", profile, true, {kIdent}},
        {"Tab_s_KV_Std_View_Online", profile, false, {kIdent}},
        {"Tab_s_PA_Profil_Online", profile, false, {kIdent}},
        {"Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Block2_Online", profile, false, {kIdent}},
        {"Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Block3_Online", profile, false, {kIdent}},
        {"Tab_s_func12_Online", profile, false, {kIdent}},
        {"Tab_s_func13_Online", profile, false, {kIdent}},
        {"Tab_s_func3_Online", profile, false, {kIdent}},
        {"Tab_s_func8_Online", profile, false, {kIdent}},
        {"Page_display_func3_online", profile, false, {kIdent}},
        {"Page_display_func12_online", profile, false, {kIdent}},
        {"Tab_s_func12_Online", maker16, false, {kIdent, kModel}},
        {"Tab_s_func13_Online", maker16, false, {kIdent, kModel}},
        {"Tab_s_func13_Online", {{kIdent, 1}, {kModel, 32}}, true, {kIdent, kModel}},
        {"Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Block2_Online", maker16, true, {kIdent}},
        {"Tab_s_func5_Online", maker16, true, {kIdent}},
        {"Tab_s_KV_Std_View_Online", other, false, {kIdent}},
        {"Tab_s_KV_Std_View_Online_Profile_Mode", other, false, {kIdent}},
        {"Tab_s_PA_Profil_Online", other, false, {kIdent}},
        {"Tab_s_PA_Profil_Online_Profile_Mode", other, false, {kIdent}},
    });
}

// Only access level 2 makes the service analysis tab valid. Both 1 and 3 fail, so the condition is
// an equality and not a threshold.
TEST_F(HostMenus, ServiceAnalysisOnlyAtServiceAccess) {
    const char* tab = "Tab_s_KV_T47_Service_Analyse_Online";
    check({
        {tab, {{kAccess, 2}}, true, {kAccess}},
        {tab, {{kAccess, 3}}, false, {kAccess}},
        {tab, {{kAccess, 1}}, false, {kAccess}},
    });
}

// These items stay valid with both channel modes and the ident at 0. The empty expected read list
// checks that none of them asks the host for anything.
TEST_F(HostMenus, UnconditionalItemsAskNothing) {
    const std::vector<std::pair<const char*, int32_t>> zero = {{kMode1, 0}, {kMode2, 0}, {kIdent, 0}};
    for (const char* item :
         {"__NQZ__phys_device_man_id", "__NQZ__ident_number", "DTM_offline_root_menu", "DTM_online_root_menu",
          "Page_display_trans1_online", "Page_display_ao_online", "Page_display_func1_online",
          "Page_display_func13_online", "Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Online_Profile_Mode",
          "Tab_s_output_Online_Profile_Mode", "DTM_unLock_menu"}) {
        // Each item is checked on its own, so an item that does read the host cannot hide behind
        // another item's empty list.
        check({item, zero, true, {}});
    }
}

}  // namespace
}  // namespace validity_test
