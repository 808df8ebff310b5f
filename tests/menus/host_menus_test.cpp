// The host's entry menus (simulation, observe, trend, diagnosis, alarm,
// reset, lock), the online display pages, the volume-flow display group and
// the offline profile tabs.
#include <memory>
#include <string>
#include <vector>

#include "support/Expectations.h"

namespace host_menus_test {
namespace {

// Takes `a` by value, appends `b` and returns the result, so expected lists read as concatenations
// in menu order: `few + ch2` puts the channel-2 dialog last.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Each entry of `numbers` as prefix + number + suffix.
std::vector<std::string> blocks(const std::string& prefix, std::initializer_list<int> numbers,
                                const std::string& suffix) {
    // Names come out in the order of `numbers`: blocks("Page_display_func", {12, 13}, "_online")
    // gives "Page_display_func12_online" then "Page_display_func13_online". An empty list gives an
    // empty vector.
    std::vector<std::string> out;
    for (int n : numbers) out.push_back(prefix + std::to_string(n) + suffix);
    return out;
}

// The values a menu's conditions read; -1: not set (the host's default 0).
struct Values {
    // apply writes a field only when it is 0 or more, so a default-constructed Values sets nothing
    // and every condition reads the host's default.
    int32_t ident = -1;
    int32_t measid = -1;
    int32_t trans1 = -1;
    int32_t trans2 = -1;
};

// Fixture for condition-driven menus: apply loads one case's values, and linesOf fetches a menu's
// lines after checking its header.
class HostMenusTest : public ItemTest {
protected:
    void apply(const Values& v) {
        // Clearing first keeps an earlier case's values from leaking into this one. An unset field
        // then falls back to the host's default, not to the previous case.
        host.clearValues();
        if (v.ident >= 0) set(ID_phys_ident_number, v.ident);
        if (v.measid >= 0) set(ID_phys_measid, v.measid);
        if (v.trans1 >= 0) set(ID_trans1_sensor_measurement, v.trans1);
        if (v.trans2 >= 0) set(ID_trans2_sensor_measurement, v.trans2);
    }

    // The menu's lines after one request, checking its access and label and
    // that it has no help.
    std::vector<std::string> linesOf(int32_t id, enumDDAccessType access, const std::string& label) {
        std::unique_ptr<CDDMenu> m = menu(id);
        // A missing menu yields the single line "<no menu>". The comparison with the expected
        // lines then fails with a readable difference, and the test never dereferences null.
        if (m == nullptr) return {"<no menu>"};
        // The header checks are EXPECT, not ASSERT, so a wrong access or label still lets the
        // lines be compared and reported in the same run.
        EXPECT_TRUE(m->hasAccess());
        EXPECT_EQ(m->getAccess(), access);
        EXPECT_TRUE(m->hasLabel());
        EXPECT_EQ(m->getLabel().str(), label);
        EXPECT_FALSE(m->hasHelp());
        return menuLines(*m);
    }
};

// Each language variant follows a "|xx|" marker inside one string. The test compares the whole
// string, so the spacing and every variant must match exactly.
const char* const kSimulationLabel = "Simulation  |de|Simulation  |fr|Simulation  |it|Simulazione  |es|Simulación";
const char* const kObserveLabel =
    "Display  |de|Meßwertanzeige  |fr|Affichage des valeurs de mesure  |it|Visualizza valori di misura/processo  "
    "|es|Visualizar valores medidos";
const char* const kAlarmLabel =
    "Alarm States  |de|Alarmstatus  |fr|Etat d'alarme  |it|Stato dell'allarme  |es|Estado de la alarma";

// One scenario. `what` names it in failure traces, `values` go through apply, `lines` is the
// expected menu, and `asked` is the expected order of value reads.
struct Case {
    const char* what;
    Values values;
    std::vector<std::string> lines;
    std::vector<std::string> asked;
};

// --- Simulation ------------------------------------------------------------------

// Blocks 4 to 8, 12 and 13 need the manufacturer-specific ident number and
// the two-channel model; the model is read only after the ident number holds,
// and each pair is read anew: three reads, or five with ident number 1.
TEST_F(HostMenusTest, SimulationMenuListsTheBlocksTheDeviceHas) {
    // Blocks 1, 2, 3 and 11 plus the input page: five lines that every case here shows.
    const std::vector<std::string> few =
        blocks("OnlineDialog_simulation_func", {1, 2, 3, 11}, "") + std::vector<std::string>{"Page_simulation_input"};
    // Eleven blocks plus the input page make twelve lines, shown only with ident number 1 and
    // model 32.
    const std::vector<std::string> all = blocks("OnlineDialog_simulation_func", {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13}, "") +
                                         std::vector<std::string>{"Page_simulation_input"};
    const std::vector<std::string> ch2 = {"OnlineDialog_simulation_system_ch2"};
    // In `three`, each of the two block conditions reads the ident number and skips the model
    // because the ident is not 1, then channel 2's mode is read. In `five`, both conditions read
    // the ident and then the model before channel 2's mode.
    const std::vector<std::string> three = {"phys_ident_number", "phys_ident_number", "trans2_sensor_measurement"};
    const std::vector<std::string> five = {"phys_ident_number", "phys_measid", "phys_ident_number", "phys_measid",
                                           "trans2_sensor_measurement"};
    // The sibling model (16) costs five reads like model 32 but gets only the short list: its
    // ident test holds, so the model is read and fails. Ident 2 behaves like ident 0. Channel 2's
    // dialog follows only its own mode.
    const std::vector<Case> cases = {
        {"profile ident, channel 2 on", {0, 32, 1, 1}, few + ch2, three},
        {"profile ident, channel 2 off", {0, 32, 1, 0}, few, three},
        {"sibling model", {1, 16, 1, 1}, few + ch2, five},
        {"two-channel model, manufacturer ident", {1, 32, 1, 1}, all + ch2, five},
        {"ident outside the enumeration", {2, 32, 1, 1}, few + ch2, three},
        {"model outside the enumeration", {1, 48, 1, 1}, few + ch2, five},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        apply(c.values);
        // Clearing after apply leaves only the menu request's reads for asked() to compare.
        host.clearCalls();
        EXPECT_EQ(linesOf(ID_DTM_simulation_menu, DD_ACCESS_0, kSimulationLabel), c.lines);
        EXPECT_EQ(asked(), c.asked);
    }
    // Checks the table itself: eleven blocks, the input page and the channel-2 dialog make
    // thirteen lines.
    ASSERT_EQ(all.size() + ch2.size(), 13u);
}

// A read the host does not answer compares false, for = and ≠ alike.
TEST_F(HostMenusTest, SimulationMenuTakesAnUnansweredReadAsFalse) {
    // Without faults these values give every block and the channel-2 dialog, so each line missing
    // below is due to the unanswered read alone.
    apply({1, 32, 1, 1});
    const std::vector<std::string> afterBlock3 = blocks("OnlineDialog_simulation_func", {1, 2, 3}, "");
    struct NullCase {
        int32_t read;  // which read goes unanswered, 1-based
        std::vector<std::string> lines;
    };
    // In the five-read order, read 1 is the first ident number and read 5 is channel 2's mode.
    // Blocks 12 and 13 survive read 1 because their condition reads the ident number again.
    const std::vector<NullCase> cases = {
        // The first ident number: blocks 4 to 8 are left out, its model not read.
        {1, afterBlock3 + blocks("OnlineDialog_simulation_func", {11, 12, 13}, "") +
                std::vector<std::string>{"Page_simulation_input", "OnlineDialog_simulation_system_ch2"}},
        // Channel 2's mode.
        {5, afterBlock3 + blocks("OnlineDialog_simulation_func", {4, 5, 6, 7, 8, 11, 12, 13}, "") +
                std::vector<std::string>{"Page_simulation_input"}},
    };
    for (const NullCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "read " << c.read << " unanswered");
        host.clearCalls();
        // Each read is a provider call, then the value's.
        host.faultAtCall(2 * c.read, host::RecordingHost::CallFault::AnswerNull);
        EXPECT_EQ(linesOf(ID_DTM_simulation_menu, DD_ACCESS_0, kSimulationLabel), c.lines);
        // Faults are cleared per case, so the next case starts from a host that answers every
        // call.
        host.clearFaults();
    }
}

// --- Observe -------------------------------------------------------------------

// Channel pages follow the channels' modes (channel 2's only on the
// two-channel model), block 3 the ident number, blocks 4 to 8, 12 and 13 the
// ident number and the model; every test reads anew and stops once decided.
TEST_F(HostMenusTest, ObserveMenuListsThePagesOfMeasuringChannelsAndPresentBlocks) {
    // The expected pieces, each in the order the menu lists them. The cases join them with
    // operator+.
    const std::vector<std::string> t1 = {"Page_display_trans1_online"};
    const std::vector<std::string> t2 = {"Page_display_trans2_online"};
    const std::vector<std::string> calc = {"Page_display_calc_trans2_online"};
    const std::vector<std::string> b12 = blocks("Page_display_func", {1, 2}, "_online");
    const std::vector<std::string> b3 = {"Page_display_func3_online"};
    const std::vector<std::string> b48 = blocks("Page_display_func", {4, 5, 6, 7, 8}, "_online");
    const std::vector<std::string> b11 = {"Page_display_func11_online"};
    const std::vector<std::string> b1213 = blocks("Page_display_func", {12, 13}, "_online");
    // Short names for the four values the observe menu reads, used to spell out the read order.
    const std::string id = "phys_ident_number", m = "phys_measid", s1 = "trans1_sensor_measurement",
                      s2 = "trans2_sensor_measurement";
    // Trace for "both off": channel 1's mode for its page; the model and channel 2's mode for
    // channel 2's page; channel 1's mode again for the calculated page, which stops at that false
    // result; then three ident reads with no model, since ident 3 is not 1. In "sibling model",
    // the failed model test skips both channel 2's mode and the calculated page's reads.
    const std::vector<Case> cases = {
        {"everything on", {1, 32, 1, 1}, t1 + t2 + calc + b12 + b3 + b48 + b11 + b1213,
         {s1, m, s2, s1, s2, id, id, m, id, m}},
        {"sibling model", {1, 16, 1, 1}, t1 + b12 + b3 + b11, {s1, m, id, id, m, id, m}},
        {"channel 1 off", {1, 32, 0, 1}, t2 + b12 + b3 + b48 + b11 + b1213, {s1, m, s2, s1, id, id, m, id, m}},
        {"channel 2 off", {0, 32, 1, 0}, t1 + b12 + b11, {s1, m, s2, s1, s2, id, id, id}},
        {"both off, ident outside the enumeration", {3, 32, 0, 0}, b12 + b11, {s1, m, s2, s1, id, id, id}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        apply(c.values);
        // Cleared after apply so asked() holds only this request's reads.
        host.clearCalls();
        EXPECT_EQ(linesOf(ID_DTM_observe_menu, DD_ACCESS_0, kObserveLabel), c.lines);
        EXPECT_EQ(asked(), c.asked);
    }
    // Fourteen lines: three channel pages, blocks 1 to 3, blocks 4 to 8, block 11, and blocks 12
    // and 13.
    apply({1, 32, 1, 1});
    EXPECT_EQ(linesOf(ID_DTM_observe_menu, DD_ACCESS_0, kObserveLabel).size(), 14u);
}

// --- Trend ---------------------------------------------------------------------

// One choice on the ident number between two whole lists; channel 2's values
// (and in the first list blocks 4 to 6) follow channel 2's mode, read anew at
// each test; the calculated channel-2 values stand in both lists always.
TEST_F(HostMenusTest, TrendMenuChoosesItsListByTheIdentNumber) {
    // Every trend list starts with channel 1's three values.
    const std::vector<std::string> head = {"trans1_volume_flow_value", "trans1_sound_velocity_value",
                                           "trans1_flow_velocity_value"};
    const std::vector<std::string> ch2 = {"trans2_volume_flow_value", "trans2_sound_velocity_value",
                                          "trans2_flow_velocity_value"};
    // The calculated channel-2 values appear in every case, whatever channel 2's mode.
    const std::vector<std::string> calc = {"trans2_volume_flow_avg", "trans2_volume_flow_sum", "trans2_volume_flow_diff",
                                           "trans2_sound_velocity_avg", "trans2_flow_velocity_avg"};
    // ai46 and tail appear only in the manufacturer list. short12, blocks 1, 2 and 11, ends the
    // other list.
    const std::vector<std::string> ai13 = blocks("func", {1, 2, 3}, "_AI_out_value");
    const std::vector<std::string> ai46 = blocks("func", {4, 5, 6}, "_AI_out_value");
    const std::vector<std::string> tail = blocks("func", {7, 8}, "_AI_out_value") +
                                          blocks("func", {11, 12, 13}, "_TOT_total_value");
    const std::vector<std::string> short12 = blocks("func", {1, 2}, "_AI_out_value") +
                                             std::vector<std::string>{"func11_TOT_total_value"};
    const std::string id = "phys_ident_number", s2 = "trans2_sensor_measurement";
    // The first case uses model 16 yet gets the full list, since the trend menu reads no model.
    // With ident 1, channel 2's mode is read twice: once for the channel-2 values and once for
    // blocks 4 to 6.
    const std::vector<Case> cases = {
        {"manufacturer ident, channel 2 on", {1, 16, 1, 1}, head + ch2 + calc + ai13 + ai46 + tail, {id, s2, s2}},
        {"manufacturer ident, channel 2 off", {1, 32, 1, 0}, head + calc + ai13 + tail, {id, s2, s2}},
        {"profile ident, channel 2 on", {0, 32, 1, 1}, head + ch2 + calc + short12, {id, s2}},
        {"profile ident, channel 2 off", {0, 32, 1, 0}, head + calc + short12, {id, s2}},
        {"ident outside the enumeration", {2, 32, 1, 1}, head + ch2 + calc + short12, {id, s2}},
    };
    // Sizes of the expected lists as an independent check: 3 + 3 + 5 + 3 + 3 + 5 = 22 for the
    // first case, and 3 + 5 + 3 + 5 = 16 with channel 2 off.
    const std::vector<std::size_t> counts = {22, 16, 14, 11, 14};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        apply(c.values);
        host.clearCalls();
        // Unlike the other entry menus, the trend menu has access 1 and an empty label.
        const std::vector<std::string> lines = linesOf(ID_DTM_trend_menu, DD_ACCESS_1, "");
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(lines.size(), counts[i]);
        EXPECT_EQ(asked(), c.asked);
    }
}

// --- Alarm ---------------------------------------------------------------------

TEST_F(HostMenusTest, AlarmMenuListsBlocksFourToEightOnlyWithTheManufacturerIdentOnTheTwoChannelModel) {
    // Alarm windows for blocks 1 to 3 always. Blocks 4 to 8 join only with ident 1 and model 32.
    const std::vector<std::string> few = blocks("OnlineWindow_S_alarm_func", {1, 2, 3}, "");
    const std::vector<std::string> all = blocks("OnlineWindow_S_alarm_func", {1, 2, 3, 4, 5, 6, 7, 8}, "");
    const std::string id = "phys_ident_number", m = "phys_measid";
    // The model is read only after the ident number is 1, so profile and out-of-range idents cause
    // a single read. The channel modes are left at 0 because the alarm menu never reads them.
    const std::vector<Case> cases = {
        {"both", {1, 32, 0, 0}, all, {id, m}},
        {"sibling model", {1, 16, 0, 0}, few, {id, m}},
        {"profile ident", {0, 32, 0, 0}, few, {id}},
        {"ident outside the enumeration", {5, 32, 0, 0}, few, {id}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        apply(c.values);
        host.clearCalls();
        EXPECT_EQ(linesOf(ID_DTM_alarm_menu, DD_ACCESS_0, kAlarmLabel), c.lines);
        EXPECT_EQ(asked(), c.asked);
    }
}

// --- Fixed menus ---------------------------------------------------------------

// An analog-input page: OUT value, mode, then four qualified items.
std::vector<std::string> analogInputPage(int n) {
    // Six lines for analog-input block n, beginning with "func4_AI_out_value" for n = 4.
    const std::string p = "func" + std::to_string(n) + "_AI_";
    return {p + "out_value", p + "actual_mode", p + "out_status_quality q1", p + "out_status_limit q1",
            p + "channel q1", p + "simulation_enabled q1"};
}

// A totalizer page: total, mode, then three qualified items.
std::vector<std::string> totalizerPage(int n) {
    // Five lines for totalizer block n, beginning with "func11_TOT_total_value" for n = 11.
    const std::string p = "func" + std::to_string(n) + "_TOT_";
    return {p + "total_value", p + "actual_mode", p + "total_status_quality q1", p + "total_status_limit q1",
            p + "channel q1"};
}

// The offline profile tabs' label, kept as one whole string.
const char* const kProfileTabLabel =
    "Ultrasonic Flowmeter   |de|Ultraschall Durchflußmeßeinrichtung  |fr|Dispositif de mesure du débit ultra-sons  "
    "|it|Misuratore di portata ultrasuoni  |sp|Caudalímetro ultrasonidos";

// Menus with no condition. Each row holds id, access, label and lines; the certificates tab's row
// has no lines at all.
const std::vector<ExpectMenu> kFixedMenus = {
    {ID_DTM_diagnosis_menu, DD_ACCESS_0, "", {"OnlineWindow_diagnosis", "Menu_S_Alarm"}},
    {ID_DTM_reset_menu, DD_ACCESS_1, "Reset", {"phys_factory_reset", "trans1_system_reset"}},
    {ID_DTM_unLock_menu, DD_ACCESS_0, "Lock/Unlock",
     {"phys_write_locking", "phys_hw_write_protection", "local_access_code", "local_lock_private_code",
      "trans1_lock_access_status q1"}},
    {ID_Page_display_trans1_online, DD_ACCESS_0, "Main values CH1  |de|Hauptwerte K1",
     {"trans1_volume_flow_value", "trans1_sound_velocity_value", "trans1_flow_velocity_value", "trans1_signalstrength",
      "phys_actual_error_code"}},
    {ID_Page_display_trans2_online, DD_ACCESS_0, "Main values CH2  |de|Hauptwerte K2",
     {"trans2_volume_flow_value", "trans2_sound_velocity_value", "trans2_flow_velocity_value", "trans2_signalstrength",
      "phys_actual_error_code"}},
    {ID_Page_display_calc_trans2_online, DD_ACCESS_0, "Calculated main values  |de|Berechnete Hauptwerte",
     {"trans2_volume_flow_avg", "trans2_volume_flow_sum", "trans2_volume_flow_diff", "trans2_sound_velocity_avg",
      "trans2_flow_velocity_avg"}},
    {ID_Page_display_ao_online, DD_ACCESS_0,
     "AO-Display value  |de|AO-Display value  |fr|AO-Display value  |it|AO-Display value",
     {"trans1_profibus_block_selection q1", "trans1_profibus_out_value", "trans1_profibus_out_value_status_quality",
      "trans1_profibus_out_value_status_limit"}},
    {ID_Page_display_func1_online, DD_ACCESS_0,
     "Volume flow CH1  |de|Volumenfluss K1  |fr|Débit volumétrique CH1  |it|Portata volumetrica CH1",
     analogInputPage(1)},
    {ID_Page_display_func2_online, DD_ACCESS_0,
     "Sound velocity CH1  |de|Schallgeschwindigkeit K1  |fr|Sound velocity CH1  |it|Velocita suono CH1",
     analogInputPage(2)},
    {ID_Page_display_func3_online, DD_ACCESS_0,
     "Flow velocity CH1  |de|Durchflussgeschwindigkeit K1  |fr|Vitesse ecoul. CH1  |it|Velocita flus. CH1",
     analogInputPage(3)},
    {ID_Page_display_func4_online, DD_ACCESS_0,
     "Volume flow CH2  |de|Volumenfluss K2  |fr|Débit volumétrique CH2  |it|Portata volumetrica CH2",
     analogInputPage(4)},
    {ID_Page_display_func5_online, DD_ACCESS_0,
     "Sound velocity CH2  |de|Schallgeschwindigkeit K2  |fr|Sound velocity CH2  |it|Velocita suono CH2",
     analogInputPage(5)},
    {ID_Page_display_func6_online, DD_ACCESS_0,
     "Flow velocity CH2  |de|Durchflussgeschwindigkeit K2  |fr|Vitesse ecoul. CH2  |it|Velocita flus. CH2",
     analogInputPage(6)},
    {ID_Page_display_func7_online, DD_ACCESS_0,
     "Volume flow AVG  |de|Volumenfluss AVG  |fr|Débit volumétrique AVG  |it|Portata volumetrica AVG",
     analogInputPage(7)},
    {ID_Page_display_func8_online, DD_ACCESS_0,
     "Sound velocity AVG  |de|Schallgeschwindigkeit AVG  |fr|Sound velocity AVG  |it|Velocita suono AVG",
     analogInputPage(8)},
    {ID_Page_display_func11_online, DD_ACCESS_0, "Totalizer 1  |de|Summenzähler 1", totalizerPage(11)},
    {ID_Page_display_func12_online, DD_ACCESS_0, "Totalizer 2  |de|Summenzähler 2", totalizerPage(12)},
    {ID_Page_display_func13_online, DD_ACCESS_0, "Totalizer 3  |de|Summenzähler 3", totalizerPage(13)},
    {ID_Group_display_volume_flow, DD_ACCESS_1,
     "Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica",
     {"trans1_volume_flow_status_quality", "trans1_volume_flow_status_limit"}},
    {ID_Tab_s_PA_Profil, DD_ACCESS_1, kProfileTabLabel, {"Tab_s_ident", "Tab_s_input", "Tab_s_output", "Tab_s_certificates"}},
    {ID_Tab_m_PA_Profil, DD_ACCESS_1, kProfileTabLabel, {"Tab_m_ident", "Tab_m_input", "Tab_m_output"}},
    {ID_Tab_m_certificates, DD_ACCESS_1, "", {}},
};

// The same content whatever the device's values, and no host request.
TEST_F(HostMenusTest, FixedMenusHaveTheirContentWhateverTheValues) {
    // Three value sets: nothing set; ident 1, model 32 and both channels on; ident 0, model 16 and
    // both channels off. Every row must come out the same under each.
    for (const Values& v : {Values{}, Values{1, 32, 1, 1}, Values{0, 16, 0, 0}}) {
        apply(v);
        // check is handed the fixture and one expected row.
        for (const ExpectMenu& row : kFixedMenus) check(*this, row);
    }
}

// The empty tab still gets an item list of its own, left empty.
TEST_F(HostMenusTest, CertificatesTabHasAnEmptyItemList) {
    // ASSERT here because the item list is dereferenced next.
    std::unique_ptr<CDDMenu> tab = menu(ID_Tab_m_certificates);
    ASSERT_NE(tab, nullptr);
    // A non-null list of size zero tells an empty tab apart from one with no item list.
    ASSERT_NE(tab->menuItems(), nullptr);
    EXPECT_EQ(tab->menuItems()->size(), 0);
}

}  // namespace
}  // namespace host_menus_test
