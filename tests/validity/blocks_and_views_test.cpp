// Validity of the dialogs and pages, the analog-input and totalizer blocks,
// the transducer blocks' views and the offline standard view.
#include "ValidityFixture.h"

namespace validity_test {
namespace {

using Dialogs = ValidityTest;
using AnalogInput = ValidityTest;
using Totalizers = ValidityTest;
using TransducerViews = ValidityTest;
using StandardView = ValidityTest;

// Each row gives the item, the values set before it is asked, the expected answer and the
// variables it is expected to read. Channel 1's dialog reads the model first. Model 16 or 5 alone
// makes it valid. Model 32 goes on to channel 1's mode, where 0 hides the dialog and 3 shows it.
// Channel 2's dialog reads only kMode2, so model 16 does not keep it valid at mode 0.
TEST_F(Dialogs, ZeroPointAdjustmentOfChannelOneBranchesOnTheModel) {
    const char* dialog = "OnlineDialog_zero_point_adjust_trans1";
    check({
        {dialog, {{kModel, 16}, {kMode1, 0}}, true, {kModel}},
        {dialog, {{kModel, 5}, {kMode1, 0}}, true, {kModel}},
        {dialog, {{kModel, 32}, {kMode1, 0}}, false, {kModel, kMode1}},
        {dialog, {{kModel, 32}, {kMode1, 3}}, true, {kModel, kMode1}},
        {"OnlineDialog_zero_point_adjust_trans2", {{kModel, 16}, {kMode2, 0}}, false, {kMode2}},
    });
}

TEST_F(Dialogs, ChannelDialogsAndStoreMethods) {
    // With channel 2 in mode 4, the pipe sound-velocity store is valid but the liquid and
    // wall-thickness stores are not. The CH2 calibration dialog fails here after reading the mode
    // twice.
    const std::vector<std::pair<const char*, int32_t>> pipe2 = {{kMode2, 4}};
    // Channel 1 is inline (6) and channel 2 is off. The K1 adjustments pass on one read of channel
    // 1's mode. Every channel 2 item reads only kMode2, so channel 1's value never rescues it.
    const std::vector<std::pair<const char*, int32_t>> inline1 = {{kMode1, 6}, {kMode2, 0}};
    check({
        {"meth_trans2_store_sound_velo_pipe", pipe2, true, {kMode2}},
        {"meth_trans2_store_sound_velo_liquid", pipe2, false, {kMode2}},
        {"meth_trans2_store_wall_thickness", pipe2, false, {kMode2}},
        {"OnlineDialog_T47_Basic_Function_Sensor_Data_Calibr_Data_CH2", pipe2, false, {kMode2, kMode2}},
        {"OnlineDialog_T47_Basic_Function_Sensor_Data_Calibr_Data_CH1", inline1, false, {kMode1, kMode1}},
        {"OnlineDialog_T47_adjustment_datapipe_K1", inline1, true, {kMode1}},
        {"OnlineDialog_T47_adjustment_liquiddata_K1", inline1, true, {kMode1}},
        {"OnlineDialog_T47_adjustment_datapipe_K2", inline1, false, {kMode2}},
        {"OnlineDialog_T47_adjustment_liquiddata_K2", inline1, false, {kMode2}},
        {"OnlineDialog_zero_point_adjust_trans2", inline1, false, {kMode2}},
    });
}

TEST_F(Dialogs, ListsProfileItemsAndResetsAreUnconditional) {
    // Every gate variable is at zero. Each listed item must still be valid and must read nothing,
    // which marks it as unconditional.
    const std::vector<std::pair<const char*, int32_t>> zero = {{kMode1, 0}, {kMode2, 0}, {kModel, 0}};
    for (const char* item : {"download_variables", "upload_variables", "std_Not_implemented", "phys_blk_reserve",
                             "phys_hw_write_protection", "method_zero_trim_trans1", "func12_TOT_overflow",
                             "Table_Main_Specialist"}) {
        check({item, zero, true, {}});
    }
}

// A fail-safe value reads only its own block's FSafeType. Type 0 shows it (blocks 1, 4, 6 and 8),
// while types 1 and 2 hide it. Rows that also set a neighbour's type, such as block 4 at 0 beside
// block 5 at 2, check that the neighbour is never read. The type item itself is unconditional.
TEST_F(AnalogInput, FailSafeValueFollowsItsOwnBlocksMode) {
    check({
        {"func1_AI_FSafeValue", {{"func1_AI_FSafeType", 0}, {"func2_AI_FSafeType", 1}}, true, {"func1_AI_FSafeType"}},
        {"func2_AI_FSafeValue", {{"func1_AI_FSafeType", 0}, {"func2_AI_FSafeType", 1}}, false, {"func2_AI_FSafeType"}},
        {"func3_AI_FSafeValue", {{"func3_AI_FSafeType", 2}}, false, {"func3_AI_FSafeType"}},
        {"func4_AI_FSafeValue", {{"func4_AI_FSafeType", 0}}, true, {"func4_AI_FSafeType"}},
        {"func5_AI_FSafeValue", {{"func5_AI_FSafeType", 2}, {"func4_AI_FSafeType", 0}}, false, {"func5_AI_FSafeType"}},
        {"func6_AI_FSafeValue", {{"func6_AI_FSafeType", 0}}, true, {"func6_AI_FSafeType"}},
        {"func7_AI_FSafeValue", {{"func7_AI_FSafeType", 1}}, false, {"func7_AI_FSafeType"}},
        {"func8_AI_FSafeValue", {{"func8_AI_FSafeType", 0}}, true, {"func8_AI_FSafeType"}},
        {"func8_AI_FSafeValue", {{"func8_AI_FSafeType", 1}}, false, {"func8_AI_FSafeType"}},
        {"func1_AI_FSafeType", {{"func1_AI_FSafeType", 2}}, true, {}},
    });
}

TEST_F(AnalogInput, ProfileIdentNumberHidesBlockThreeAndLaterMenus) {
    // Ident is 0 with channel 2 on. Because kMode2 is 1, a failure can come only from the ident
    // number, and none of the gated menus reads kMode2.
    const std::vector<std::pair<const char*, int32_t>> profile = {{kIdent, 0}, {kMode2, 1}};
    for (const char* gated : {"Page_diagnosis_func3", "OnlineWindow_S_alarm_func3", "OnlineWindow_M_alarm_func3",
                              "Page_display_func3", "OnlineDialog_simulation_func3", "Tab_s_func3", "Tab_m_func3",
                              "OnlineWindow_S_alarm_func4", "Tab_m_func5", "Page_display_func6", "Page_diagnosis_func7",
                              "OnlineDialog_simulation_func7", "Page_diagnosis_func8", "Tab_s_func8", "Tab_m_func8"}) {
        // Each gated menu flips on the ident number alone: 0 hides it and 1 shows it, with one
        // request either way.
        check({gated, profile, false, {kIdent}});
        check({gated, {{kIdent, 1}}, true, {kIdent}});
    }
    for (const char* open : {"Tab_s_func3_batch", "Page_alarm_overview_func3", "Val_func3_out_display",
                             "method_check_func3_AI_alarm_hys", "Tab_s_func1", "Tab_s_func2", "Page_diagnosis_func1",
                             "Val_func4_out_display", "func4_AI_out_unit_text", "dummy_float_value5",
                             "method_check_func6_AI_alarm_hys", "Val_func8_out_display", "method_set_status_limit_1"}) {
        // These items of the same blocks stay valid at ident 0 without reading anything. They
        // include block 3's batch tab and alarm overview.
        check({open, profile, true, {}});
    }
}

// Blocks 4 to 6 publish channel 2's values, and some of their menus follow
// channel 2's mode where blocks 7 and 8 test the ident number.
TEST_F(AnalogInput, ChannelTwoModeOrIdentNumberPerBlock) {
    // Channel 2 is off but ident is 1. Menus tied to kMode2 fail and menus tied to kIdent pass, so
    // each answer shows which variable its menu tests. In block 4, the S alarm window follows the
    // ident number while the diagnosis page follows the mode.
    const std::vector<std::pair<const char*, int32_t>> off = {{kMode2, 0}, {kIdent, 1}};
    // This is the mirror case: channel 2 on and ident 0. Every row flips its answer but keeps the
    // same single request.
    const std::vector<std::pair<const char*, int32_t>> profile = {{kMode2, 1}, {kIdent, 0}};
    // The last row sets mode 9, a value no other row uses, and block 4's simulation dialog still
    // treats channel 2 as on.
    check({
        {"OnlineWindow_S_alarm_func4", off, true, {kIdent}},
        {"OnlineWindow_S_alarm_func5", off, false, {kMode2}},
        {"Page_diagnosis_func4", off, false, {kMode2}},
        {"OnlineDialog_simulation_func5", off, false, {kMode2}},
        {"Page_diagnosis_func6", off, false, {kMode2}},
        {"OnlineWindow_S_alarm_func6", off, false, {kMode2}},
        {"Page_diagnosis_func7", off, true, {kIdent}},
        {"OnlineWindow_S_alarm_func4", profile, false, {kIdent}},
        {"OnlineWindow_S_alarm_func5", profile, true, {kMode2}},
        {"Page_diagnosis_func6", profile, true, {kMode2}},
        {"OnlineDialog_simulation_func6", profile, true, {kMode2}},
        {"Page_diagnosis_func7", profile, false, {kIdent}},
        {"OnlineDialog_simulation_func4", {{kMode2, 9}}, true, {kMode2}},
    });
}

TEST_F(Totalizers, MenusOfTotalizersTwoAndThree) {
    // With ident 1 and model 16, the S tabs of totalizers 2 and 3 read both variables and fail.
    // Their M tabs read only the ident number and pass. Model 32 with ident 1 makes the S tab
    // pass.
    const std::vector<std::pair<const char*, int32_t>> model44 = {{kIdent, 1}, {kModel, 16}};
    // With ident 0 the ident test fails first, so the model is never read, and ident 3 hides the
    // menus as well. Totalizer 1's menus and a few pages of totalizers 2 and 3 stay unconditional.
    const std::vector<std::pair<const char*, int32_t>> profile = {{kIdent, 0}, {kModel, 32}};
    check({
        {"Tab_s_func12", model44, false, {kIdent, kModel}},
        {"Tab_s_func13", model44, false, {kIdent, kModel}},
        {"Tab_m_func12", model44, true, {kIdent}},
        {"Tab_m_func13", model44, true, {kIdent}},
        {"Tab_s_func12", {{kIdent, 1}, {kModel, 32}}, true, {kIdent, kModel}},
        {"Tab_s_func12", profile, false, {kIdent}},
        {"Tab_s_func13", profile, false, {kIdent}},
        {"OnlineWindow_M_alarm_func12", profile, false, {kIdent}},
        {"Page_display_func12", profile, false, {kIdent}},
        {"Page_diagnosis_func13", profile, false, {kIdent}},
        {"OnlineWindow_S_alarm_func13", profile, false, {kIdent}},
        {"OnlineWindow_M_alarm_func13", {{kIdent, 3}}, false, {kIdent}},
        {"Page_display_func13", profile, true, {}},
        {"Page_diagnosis_func12", profile, true, {}},
        {"Page_diagnosis_func11", profile, true, {}},
        {"Tab_s_func11", profile, true, {}},
        {"Tab_m_func11", profile, true, {}},
    });
}

TEST_F(Totalizers, UnitNeedsAChannelInTotalizersOneAndTwo) {
    // Each of these channel codes makes the units of totalizers 1 and 2 valid, and each unit reads
    // only its own totalizer's channel.
    for (int32_t channel : {273, 529, 567, 568, 569}) {
        check({"func11_TOT_unit_tot", {{"func11_TOT_channel", channel}}, true, {"func11_TOT_channel"}});
        check({"func12_TOT_unit_tot", {{"func12_TOT_channel", channel}}, true, {"func12_TOT_channel"}});
    }
    // Channel 0 hides a unit even when the other totalizer holds 273, because that value is never
    // read. Totalizer 3's unit ignores its channel entirely.
    check({
        {"func11_TOT_unit_tot", {{"func11_TOT_channel", 0}, {"func12_TOT_channel", 273}}, false, {"func11_TOT_channel"}},
        {"func12_TOT_unit_tot", {{"func12_TOT_channel", 0}, {"func11_TOT_channel", 273}}, false, {"func12_TOT_channel"}},
        {"func13_TOT_unit_tot", {{"func13_TOT_channel", 0}}, true, {}},
        {"Val_func11_out_display", {}, true, {}},
        {"method_set_status_limit_func11_TOT", {}, true, {}},
        {"method_set_status_limit_func13_TOT", {{kIdent, 0}}, true, {}},
    });
}

TEST_F(TransducerViews, CutOffThresholdFollowsItsOwnChannel) {
    const char* assign1 = "trans1_low_flow_cutoff_assign";
    const char* assign2 = "trans2_low_flow_cutoff_assign";
    // Each cut-off threshold reads only its own assign variable: 0 hides it, while 1 or 5 shows
    // it.
    check({
        {"trans1_low_flow_cutoff", {{assign1, 0}, {assign2, 1}}, false, {assign1}},
        {"trans2_low_flow_cutoff", {{assign1, 0}, {assign2, 1}}, true, {assign2}},
        {"trans1_low_flow_cutoff", {{assign1, 5}}, true, {assign1}},
        {"trans2_low_flow_cutoff", {{assign2, 0}}, false, {assign2}},
        {"Page_diagnosis_trans1", {}, true, {}},
        {"Val_pv_display_trans2", {}, true, {}},
        {"trans1_low_flow_cutoff_assign", {}, true, {}},
    });
}

// With every gate at its device default, 7 of the 34 tested or explicit
// items of the standard view and the late items are valid.
TEST_F(StandardView, DefaultsOfTheGateVariables) {
    // These are the device defaults: channel 1 at mode 1, channel 2 off, ident 1 and access 1.
    // They are set once, and every item is then asked against that one state.
    const std::vector<std::pair<const char*, int32_t>> defaults = {
        {kMode1, 1}, {kMode2, 0}, {kIdent, 1}, {kAccess, 1}};
    // Channel 1's tabs pass on mode 1 and totalizer blocks 2 and 3 pass on ident 1. The offline
    // command is unconditional.
    const char* valid[] = {"Tab_s_KV_T47_Main_Values_CH1", "Tab_s_KV_T47_Basic_Function_Process_Para_CH1",
                           "Tab_s_KV_T47_Basic_Function_System_Para_CH1",
                           "Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Block2",
                           "Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Block3", "SetUnitToBusOffline",
                           "Tab_s_KV_T47_Basic_Function_Sensor_Data_Calibr_Data_CH1"};
    // Channel 2 off hides its tabs and TB2's inline items. Mode 1 is not channel 1's inline mode
    // 6, so TB1's inline items fail too. Access 1 hides the service and physical-block items, and
    // three of these items are false at any value.
    const char* invalid[] = {"Tab_s_KV_T47_Main_Values_CH2",
                             "Tab_s_KV_T47_Calc_Main_Values",
                             "Tab_s_KV_T47_Basic_Function_Process_Para_CH2",
                             "Tab_s_KV_T47_Basic_Function_System_Para_CH2",
                             "Tab_s_KV_T47_Basic_Function_Sensor_Data_Calibr_Data_CH2",
                             "Tab_s_KV_T47_Supervision_System_CH2",
                             "Tab_s_KV_T47_Service_Analyse",
                             "Tab_s_KV_T47_Service_Analyse_Time_Meas_CH2",
                             "Tab_s_KV_T47_Service_Analyse_Amplifier_Operation_CH2",
                             "phys_operation_hours_s_r",
                             "phys_hmi_language_group",
                             "phys_access_code_counter",
                             "phys_cycle_calc_tot",
                             "TB2_INLINE_STANDARD_PIPE",
                             "TB2_INLINE_NOMINAL_DIAMETER",
                             "TB2_INLINE_CALF_FACTOR",
                             "TB2_INLINE_ZERO_POINT",
                             "TB2_INLINE_C0",
                             "TB2_TB_INLINE_DIAMETER",
                             "TB2_TB_INLINE_WALLTHICKNESS",
                             "TB1_INLINE_STANDARD_PIPE",
                             "TB1_INLINE_NOMINAL_DIAMETER",
                             "TB1_INLINE_CALF_FACTOR",
                             "TB1_INLINE_ZERO_POINT",
                             "TB1_INLINE_C0",
                             "TB1_TB_INLINE_DIAMETER",
                             "TB1_TB_INLINE_WALLTHICKNESS"};
    // Set and ask are used here instead of check, so that all 34 items are judged against the same
    // values.
    for (const auto& [name, value] : defaults) set(name, value);
    // Streaming the item's name labels whichever expectation fails.
    for (const char* item : valid) EXPECT_TRUE(ask(item)) << item;
    for (const char* item : invalid) EXPECT_FALSE(ask(item)) << item;
    // None of the 34 requests may add a host report.
    EXPECT_TRUE(host.reports().empty());
}

TEST_F(StandardView, InlinePipeDataOnlyInInlineMode) {
    // Channel 1's inline pipe data needs exactly mode 6. Modes 5 and 7 on either side both fail,
    // each after one read of kMode1, and channel 2's value stays unread.
    for (const char* item : {"TB1_INLINE_STANDARD_PIPE", "TB1_INLINE_C0", "TB1_TB_INLINE_WALLTHICKNESS"}) {
        check({item, {{kMode1, 6}, {kMode2, 0}}, true, {kMode1}});
        check({item, {{kMode1, 5}}, false, {kMode1}});
        check({item, {{kMode1, 7}}, false, {kMode1}});
    }
    // TB2's inline items read only kMode2, so channel 1 at 6 does not show them.
    for (const char* item : {"TB2_INLINE_STANDARD_PIPE", "TB2_INLINE_ZERO_POINT", "TB2_TB_INLINE_DIAMETER"}) {
        check({item, {{kMode2, 6}, {kMode1, 0}}, true, {kMode2}});
        check({item, {{kMode2, 0}, {kMode1, 6}}, false, {kMode2}});
    }
    // The CH1 calibration tab behaves the other way: mode 6 hides it after two reads, while the
    // main-values and process tabs pass at 6.
    check({
        {"Tab_s_KV_T47_Basic_Function_Sensor_Data_Calibr_Data_CH1", {{kMode1, 6}}, false, {kMode1, kMode1}},
        {"Tab_s_KV_T47_Main_Values_CH1", {{kMode1, 6}}, true, {kMode1}},
        {"Tab_s_KV_T47_Basic_Function_Process_Para_CH1", {{kMode1, 6}}, true, {kMode1}},
        {"is_inlineCH1", {{kMode1, 0}}, true, {}},
        {"Page_simulation_input_ch2", {{kMode2, 0}}, true, {}},
    });
}

TEST_F(StandardView, ConditionsAskOnlyWhatDecides) {
    const char* calib1 = "Tab_s_KV_T47_Basic_Function_Sensor_Data_Calibr_Data_CH1";
    // The calibration tab's mode test stops as early as it can. Mode 1 passes on the first read,
    // while 2 (pass) and 0 (fail) need a second read. The calculated main values read channel 1's
    // mode first, and at 0 they fail without reading channel 2. With channel 1 at 1, channel 2
    // decides: 0 fails and 4 passes.
    check({
        {calib1, {{kMode1, 1}}, true, {kMode1}},
        {calib1, {{kMode1, 2}}, true, {kMode1, kMode1}},
        {calib1, {{kMode1, 0}}, false, {kMode1, kMode1}},
        {"Tab_s_KV_T47_Basic_Function_Sensor_Data_Calibr_Data_CH2", {{kMode2, 2}}, true, {kMode2, kMode2}},
        {"Tab_s_KV_T47_Calc_Main_Values", {{kMode1, 0}, {kMode2, 1}}, false, {kMode1}},
        {"Tab_s_KV_T47_Calc_Main_Values", {{kMode1, 1}, {kMode2, 0}}, false, {kMode1, kMode2}},
        {"Tab_s_KV_T47_Calc_Main_Values", {{kMode1, 1}, {kMode2, 4}}, true, {kMode1, kMode2}},
    });
}

TEST_F(StandardView, IdentNumberAndAccessLevel) {
    // Ident 0 hides only totalizer blocks 2 and 3. Of access levels 0, 2 and 3, only 2 opens the
    // service analysis tab and the cycle setting, each on one read. The remaining rows are
    // unconditional, even at access 0 or a channel mode of 0.
    check({
        {"Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Block2", {{kIdent, 0}}, false, {kIdent}},
        {"Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Block3", {{kIdent, 0}}, false, {kIdent}},
        {"Tab_s_KV_T47_Basic_Function_Profibus_Totalizer_Block1", {{kIdent, 0}}, true, {}},
        {"Tab_s_KV_T47_Basic_Function_Profibus_Totalizer", {{kIdent, 0}}, true, {}},
        {"Tab_s_KV_T47_Service_Analyse", {{kAccess, 2}}, true, {kAccess}},
        {"phys_cycle_calc_tot", {{kAccess, 2}}, true, {kAccess}},
        {"Tab_s_KV_T47_Service_Analyse", {{kAccess, 3}}, false, {kAccess}},
        {"phys_cycle_calc_tot", {{kAccess, 0}}, false, {kAccess}},
        {"Tab_s_KV_T47_Service_Analyse_Time_Meas_CH1", {{kAccess, 0}, {kMode1, 0}}, true, {}},
        {"Tab_s_KV_T47_Supervision_System", {{kMode2, 0}}, true, {}},
        {"Tab_s_KV_T47_Supervision_System_Operation_CH2", {{kMode2, 0}}, true, {}},
        {"SetUnitToBusOffline", {}, true, {}},
        {"phys_pa_set_unit_to_bus", {}, true, {}},
        {"phys_hmi_lcd_backlight", {}, true, {}},
        {"Tab_m_trans2", {}, true, {}},
        {"_NQZGSD_SIFlag", {}, true, {}},
    });
}

}  // namespace
}  // namespace validity_test
