// The online profile tree: its upper levels, and the tabs of the analog-input
// blocks and the totalizers, each block's tabs asked by name as a host would.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "support/Expectations.h"
#include "support/ItemNames.h"
#include "support/StandardViewStandIn.h"

namespace online_profile_test {
namespace {

// `pattern` with %d for the block number.
std::string nameIn(const char* pattern, int n) {
    // The pattern is expanded into a 128-byte buffer, and snprintf cuts a longer result while
    // still terminating it. nameIn("Tab_s_func%d_Online", 11) gives "Tab_s_func11_Online".
    char name[128];
    std::snprintf(name, sizeof name, pattern, n);  // NOLINT: the patterns are this file's own
    return name;
}

// Each line of `pattern` with %d for the block number.
std::vector<std::string> linesIn(const std::vector<const char*>& patterns, int n) {
    // Keeps the patterns' order. A pattern without %d, like "trans1_volume_flow_units", comes back
    // unchanged, because printf-style formatting ignores an unused extra argument.
    std::vector<std::string> lines;
    for (const char* pattern : patterns) lines.push_back(nameIn(pattern, n));
    return lines;
}

// Resolves a generated name to its item id. A 0 from itemIdNamed is reported with the name, then
// still returned so the rest of the test runs.
int32_t idIn(const char* pattern, int n) {
    const int32_t id = itemIdNamed(nameIn(pattern, n));
    EXPECT_NE(id, 0) << nameIn(pattern, n);
    return id;
}

// Shared label of both online profile roots.
const char* const kRootLabel =
    "Ultrasonic Flowmeter   |de|Ultraschall Durchflußmeßeinrichtung  |fr|Dispositif de mesure du débit ultra-sons  "
    "|it|Misuratore di portata ultrasuoni  |sp|Caudalímetro ultrasonidos";
const char* const kOutputLabel = "Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |es|Salida";
const char* const kBatchLabel =
    "Batch Information  |de|Batch-Information  |fr|Information Batch  |it|Informazione batch  |es|Información batch";
const char* const kPvScaleLabel =
    "Process Value Scale  |de|Meßwertskalierung  |fr|Fenêtre de mesure  |it|Scala di valori di misura  "
    "|es|Escala v. medidos";
const char* const kOutScaleLabel =
    "Output scale  |de|Ausgangsskalierung  |fr|Echelle des valeurs de sortie  |it|Scala di valori di uscita  "
    "|es|Escala de salida";
const char* const kLimitsLabel =
    "Output Limits  |de|Ausgangsgrenzwerte  |fr|Valeurs de sortie limites  |it|Limiti di uscita  |es|Límites de salida";
const char* const kFailSafeLabel =
    "Fail Safe Mode  |de|Ausfallverhalten  |fr|Comportement en cas de panne  |it|Comportamento in caso di guasto  "
    "|es|Comportamiento en caso de fallo";
const char* const kInterfaceLabel =
    "Human Interface  |de|Anzeige- und Bedienoberfläche  |fr|Interface de contrôle-commande  "
    "|it|Superficie di controllo e di comando  |es|Interface de manejo y visualización";

using OnlineProfileTest = ItemTest;

// --- Upper levels -----------------------------------------------------------

TEST_F(OnlineProfileTest, UpperLevelsListTheirItemsInOrder) {
    // Both roots have four tabs and differ only in their output tab. The profile-mode output tab
    // lists blocks 1, 2 and 11, while the other lists all eleven blocks.
    const std::vector<ExpectMenu> rows = {
        {ID_Tab_s_PA_Profil_Online, DD_ACCESS_0, kRootLabel,
         {"Tab_s_ident_Online", "Tab_s_input_Online", "Tab_s_output_Online", "Tab_s_certificates_Online"}},
        {ID_Tab_s_PA_Profil_Online_Profile_Mode, DD_ACCESS_0, kRootLabel,
         {"Tab_s_ident_Online", "Tab_s_input_Online", "Tab_s_output_Online_Profile_Mode",
          "Tab_s_certificates_Online"}},
        {ID_Tab_s_ident_Online, DD_ACCESS_0,
         "Identification  |de|Identifikation  |fr|Identification  |it|Identificazione  |es|Identificación",
         {"Tab_s_ident_opunit_Online", "Tab_s_ident_device_Online"}},
        {ID_Tab_s_ident_opunit_Online, DD_ACCESS_0,
         "Operation Unit  |de|Betriebseinheit  |fr|Unité de commande  |it|Unità operativa  |es|Unidad operativa",
         {"phys_tag_desc", "phys_descriptor", "phys_message"}},
        {ID_Tab_s_ident_device_Online, DD_ACCESS_0, "Device  |de|Gerät  |fr|Appareil  |it|Dispositivo  |es|Aparato",
         {"phys_device_man_id", "phys_device_id", "phys_device_ser_num", "phys_software_rev", "phys_hardware_rev",
          "phys_blk_profile_rev", "phys_st_rev", "phys_ident_number q1", "phys_install_date"}},
        {ID_Tab_s_input_Online, DD_ACCESS_0, "Input  |de|Eingang  |fr|Entrée  |it|Ingresso  |es|Entrada",
         {"Tab_s_trans1_Online", "Tab_s_trans2_Online"}},
        {ID_Tab_s_output_Online, DD_ACCESS_0, kOutputLabel,
         {"Tab_s_func1_Online", "Tab_s_func2_Online", "Tab_s_func3_Online", "Tab_s_func4_Online",
          "Tab_s_func5_Online", "Tab_s_func6_Online", "Tab_s_func7_Online", "Tab_s_func8_Online",
          "Tab_s_func11_Online", "Tab_s_func12_Online", "Tab_s_func13_Online"}},
        {ID_Tab_s_output_Online_Profile_Mode, DD_ACCESS_0, kOutputLabel,
         {"Tab_s_func1_Online", "Tab_s_func2_Online", "Tab_s_func11_Online"}},
        {ID_Tab_s_certificates_Online, DD_ACCESS_0,
         "Certificates and Approvals  |de|Zertifikate und Zulassungen  |fr|Certificats et homologations  "
         "|it|Certificati e omologazioni  |es|Certificados y homologaciones",
         {"phys_device_certification q1"}},
    };
    // Each row is checked on its own, so one wrong menu does not hide the others.
    for (const ExpectMenu& row : rows) check(*this, row);
}

// Neither root depends on the ident number: a value outside its enumeration
// still gets both roots whole, without a host read.
TEST_F(OnlineProfileTest, RootsIgnoreTheIdentNumber) {
    set(ID_phys_ident_number, 7);
    // Calls are cleared per root, so each root shows on its own that it reads no value.
    for (const int32_t root : {ID_Tab_s_PA_Profil_Online, ID_Tab_s_PA_Profil_Online_Profile_Mode}) {
        host.clearCalls();
        std::unique_ptr<CDDMenu> m = menu(root);
        ASSERT_NE(m, nullptr);
        // Four tabs each, the same count as in the upper-level rows, although ident 7 lies outside
        // the enumeration.
        EXPECT_EQ(menuLines(*m).size(), 4u);
        EXPECT_TRUE(host.callsOf("getCurrentValue").empty());
    }
}

// --- Channel tabs -------------------------------------------------------------

// Channel n's tab with `fourth` as its fourth item (none when empty); both
// channels list channel 1's unit variables.
std::vector<std::string> channelTab(int n, const std::string& fourth) {
    // Nine lines come before the optional member. The unit lines keep trans1 for n = 2, so
    // channelTab(2, "") holds "trans2_low_flow_cutoff" but "trans1_volume_flow_units".
    std::vector<std::string> lines = linesIn({"trans%d_sensor_correction_factor q1", "trans1_volume_flow_units",
                                              "trans1_sound_velocity_units", "trans%d_low_flow_cutoff",
                                              "trans%d_measurement_mode", "trans%d_nominal_size q1",
                                              "trans1_nominal_size_units", "trans%d_volume_flow_lower_limit q1",
                                              "trans%d_volume_flow_upper_limit q1"},
                                             n);
    // Inserting at index 3 puts the member before the low-flow cutoff, the same position the test
    // below reads with at(3).
    if (!fourth.empty()) lines.insert(lines.begin() + 3, fourth);
    return lines;
}

// Indexed by the channel number minus one.
const char* const kChannelTabLabels[] = {
    "Flow CH1  |de|Durchfluß K1  |fr|Débit CH1  |it|Portata CH1  |sp|Caudal CH1",
    "Flow CH2  |de|Durchfluß K2  |fr|Débit CH2  |it|Portata CH2  |sp|Caudal CH2",
};

// Fixtures whose standard view holds, or lacks, the flow-direction member.
class ChannelTabWithDirectionTest : public standard_view::WithFlowDirections {};
class ChannelTabWithoutDirectionTest : public standard_view::WithoutFlowDirections {};

// The fourth item is the standard view's member, with its description and
// empty help: the view asked twice, the member once, nothing else.
TEST_F(ChannelTabWithDirectionTest, FourthItemIsTheViewsMember) {
    for (int n = 1; n <= 2; ++n) {
        // Cleared per channel so the call counts below cover one tab request.
        host.clearCalls();
        std::unique_ptr<CDDMenu> tab = menu(idIn("Tab_s_trans%d_Online", n));
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->getAccess(), DD_ACCESS_0);
        EXPECT_EQ(tab->getLabel().str(), kChannelTabLabels[n - 1]);
        EXPECT_FALSE(tab->hasHelp());
        // The member line carries the view's description in brackets after the item name, the form
        // menuLines gives described items.
        EXPECT_EQ(menuLines(*tab), channelTab(n, nameIn("trans%d_flow_direction", n) + " [" +
                                                      standard_view::kFlowDirectionDescription + "]"));
        // The direction item sits at index 3, after the correction factor and the two unit lines.
        const CDDMenuItem& direction = tab->menuItems()->at(3);
        // The member item has a help entry with empty text, unlike the tab itself, which has none.
        EXPECT_TRUE(direction.hasHelp());
        EXPECT_EQ(direction.getHelp().str(), "");
        // Two collection requests and one member request for the single member item, and no
        // current-value read for a tab with no condition.
        EXPECT_EQ(host.callsOf("getCollection").size(), 2u) << n;
        EXPECT_EQ(host.callsOf("getCollectionMemberItem").size(), 1u) << n;
        EXPECT_TRUE(host.callsOf("getCurrentValue").empty()) << n;
    }
}

// A view without the member: the tab goes on without its fourth item.
TEST_F(ChannelTabWithoutDirectionTest, TabLeavesOutTheAbsentMember) {
    // Without the member, each channel's tab shows only its nine fixed lines.
    for (int n = 1; n <= 2; ++n) {
        std::unique_ptr<CDDMenu> tab = menu(idIn("Tab_s_trans%d_Online", n));
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(menuLines(*tab), channelTab(n, "")) << n;
    }
}

TEST_F(ChannelTabWithDirectionTest, HostAnsweringNullForTheViewLeavesOutTheItem) {
    // With no collection, the member cannot be looked up, and the tab keeps its other nine lines.
    host.answerNull("getCollection");
    std::unique_ptr<CDDMenu> tab = menu(ID_Tab_s_trans2_Online);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(menuLines(*tab), channelTab(2, ""));
    // Clears the null answer once the tab has been checked.
    host.clearFaults();
}

// --- Analog-input blocks -------------------------------------------------------

const char* const kMainTabLabels[] = {
    "Volume flow CH1  |de|Volumenfluss K1  |fr|Débit volumétrique CH1  |it|Portata volumetrica CH1",
    "Sound velocity CH1  |de|Schallgeschwindigkeit K1  |fr|Sound velocity CH1  |it|Velocita suono CH1",
    "Flow velocity CH1  |de|Durchflussgeschwindigkeit K1  |fr|Vitesse ecoul. CH1  |it|Velocita flus. CH1",
    "Volume flow CH2  |de|Volumenfluss K2  |fr|Débit volumétrique CH2  |it|Portata volumetrica CH2",
    "Sound velocity CH2  |de|Schallgeschwindigkeit K2  |fr|Sound velocity CH2  |it|Velocita suono CH2",
    "Flow velocity CH2  |de|Durchflussgeschwindigkeit K2  |fr|Vitesse ecoul. CH2  |it|Velocita flus. CH2",
    "Volume flow AVG  |de|Volumenfluss AVG  |fr|Débit volumétrique AVG  |it|Portata volumetrica AVG",
    "Sound velocity AVG  |de|Schallgeschwindigkeit AVG  |fr|Sound velocity AVG  |it|Velocita suono AVG",
};

// Block n's main tab: blocks 1 to 6 list their own online sub-tabs, block 7
// only four of them after two variables, block 8 the tabs of its offline tree.
std::vector<std::string> mainTab(int n) {
    // Block 7 lists two variables and four online tabs: no channel, unit, batch or fail-safe
    // entries.
    if (n == 7) {
        return linesIn({"func%d_AI_st_rev", "func%d_AI_pv_ftime", "Tab_s_func%d_pv_range_Online",
                        "Tab_s_func%d_outscale_Online", "Tab_s_func%d_limits_Online", "Tab_s_func%d_interface_Online"},
                       n);
    }
    // The five variables that blocks 1 to 6 and block 8 start with.
    const std::vector<const char*> variables = {"func%d_AI_st_rev", "func%d_AI_channel", "func%d_AI_out_unit",
                                                "func%d_AI_out_unit_text", "func%d_AI_pv_ftime"};
    std::vector<const char*> patterns = variables;
    // Block 8 points at its offline tabs, named without the "_Online" suffix, as in
    // "Tab_s_func8_batch".
    if (n == 8) {
        for (const char* tab : {"Tab_s_func%d_batch", "Tab_s_func%d_pv_range", "Tab_s_func%d_outscale",
                                "Tab_s_func%d_limits", "Tab_s_func%d_FSafe", "Tab_s_func%d_interface"}) {
            patterns.push_back(tab);
        }
    } else {
        for (const char* tab : {"Tab_s_func%d_batch_Online", "Tab_s_func%d_pv_range_Online",
                                "Tab_s_func%d_outscale_Online", "Tab_s_func%d_limits_Online",
                                "Tab_s_func%d_FSafe_Online", "Tab_s_func%d_interface_Online"}) {
            patterns.push_back(tab);
        }
    }
    // Eleven lines for blocks 1 to 6 and block 8.
    return linesIn(patterns, n);
}

// Block n's online tabs, main tab first; blocks 7 and 8 without batch and fail-safe.
std::vector<ExpectMenu> analogInputTabs(int n) {
    // One sub-tab of a block: the name and item patterns with %d, the expected label, and whether
    // blocks 7 and 8 have it too.
    struct SubTab {
        const char* name;
        const char* label;
        std::vector<const char*> items;
        bool inEveryBlock;
    };
    const std::vector<SubTab> subTabs = {
        {"Tab_s_func%d_batch_Online", kBatchLabel,
         {"func%d_AI_batch_id", "func%d_AI_batch_unit", "func%d_AI_batch_operation", "func%d_AI_batch_phase"}, false},
        {"Tab_s_func%d_pv_range_Online", kPvScaleLabel,
         {"func%d_AI_pv_lower_range_value", "func%d_AI_pv_upper_range_value"}, true},
        {"Tab_s_func%d_outscale_Online", kOutScaleLabel,
         {"func%d_AI_out_lower_range_value", "func%d_AI_out_upper_range_value"}, true},
        {"Tab_s_func%d_limits_Online", kLimitsLabel,
         {"func%d_AI_lo_lo_lim", "func%d_AI_lo_lim", "func%d_AI_hi_lim", "func%d_AI_hi_hi_lim", "func%d_AI_alarm_hys"},
         true},
        {"Tab_s_func%d_FSafe_Online", kFailSafeLabel, {"func%d_AI_FSafeType", "func%d_AI_FSafeValue"}, false},
        {"Tab_s_func%d_interface_Online", kInterfaceLabel, {"func%d_AI_out_decimal_point"}, true},
    };
    // The main tab's row comes first, with its id resolved from the generated name.
    std::vector<ExpectMenu> rows = {{idIn("Tab_s_func%d_Online", n), DD_ACCESS_0, kMainTabLabels[n - 1], mainTab(n)}};
    for (const SubTab& tab : subTabs) {
        // The batch and fail-safe tabs are skipped for blocks 7 and 8.
        if (!tab.inEveryBlock && n >= 7) continue;
        rows.push_back({idIn(tab.name, n), DD_ACCESS_0, tab.label, linesIn(tab.items, n)});
    }
    return rows;
}

TEST_F(OnlineProfileTest, AnalogInputBlocksHaveTheirTabs) {
    for (int n = 1; n <= 8; ++n) {
        const std::vector<ExpectMenu> rows = analogInputTabs(n);
        // For blocks 1 to 6, the main tab plus six sub-tabs. For blocks 7 and 8, the main tab plus
        // four.
        EXPECT_EQ(rows.size(), n >= 7 ? 5u : 7u);
        for (const ExpectMenu& row : rows) check(*this, row);
    }
}

// --- Totalizers -------------------------------------------------------------------

TEST_F(OnlineProfileTest, TotalizersHaveTheirTabs) {
    for (int n = 11; n <= 13; ++n) {
        // Totalizer blocks 11 to 13 are labelled 1 to 3, so n = 12 gives "Totalizer 2
        // |de|Summenzähler 2".
        const std::string number = std::to_string(n - 10);
        // Each totalizer's main tab lists six variables and then its two sub-tabs, followed by the
        // rows for those two sub-tabs.
        const std::vector<ExpectMenu> rows = {
            {idIn("Tab_s_func%d_Online", n), DD_ACCESS_0, "Totalizer " + number + "  |de|Summenzähler " + number,
             linesIn({"func%d_TOT_st_rev", "func%d_TOT_channel", "func%d_TOT_unit_tot", "func%d_TOT_mode_tot",
                      "func%d_TOT_preset_tot", "func%d_TOT_fail_tot", "Tab_s_func%d_tot_batch_info_Online",
                      "Tab_s_func%d_tot_limits_Online"},
                     n)},
            {idIn("Tab_s_func%d_tot_batch_info_Online", n), DD_ACCESS_0, kBatchLabel,
             linesIn({"func%d_TOT_batch_id", "func%d_TOT_batch_unit", "func%d_TOT_batch_operation",
                      "func%d_TOT_batch_phase"},
                     n)},
            {idIn("Tab_s_func%d_tot_limits_Online", n), DD_ACCESS_0, kLimitsLabel,
             linesIn({"func%d_TOT_lo_lo_lim", "func%d_TOT_lo_lim", "func%d_TOT_hi_lim", "func%d_TOT_hi_hi_lim",
                      "func%d_TOT_alarm_hys"},
                     n)},
        };
        for (const ExpectMenu& row : rows) check(*this, row);
    }
}

}  // namespace
}  // namespace online_profile_test
