// The whole menu tree as a host walks it: from every standard menu, both main
// tables and the other heads down to the leaves, under device states that open
// and close the conditional runs. Every entry must name an item of the
// catalogue, every menu on the way must answer, and every menu is reached
// but those that no menu lists.
#include <set>

#include "support/Expectations.h"
#include "support/ItemNames.h"

namespace tree_test {
namespace {

// The heads of the tree: the standard menus of the device information (the
// two root menus among them), the main tables, and the other menus that no
// menu lists but that head a tree of their own or stand alone.
const char* const kHeads[] = {
    "download_variables", "upload_variables", "DTM_online_root_menu", "DTM_offline_root_menu", "DTM_observe_menu",
    "DTM_simulation_menu", "DTM_diagnosis_menu", "DTM_trend_menu", "DTM_reset_menu", "DTM_unLock_menu",
    "Table_Main_Specialist", "Table_Main_Maintenance", "DTM_alarm_menu", "Menu_S_Device", "Menu_M_Device",
    "Menu_M_Alarm", "OnlineWindow_display", "Dialog_phys_ident_number",
    "Tab_s_KV_T47_Basic_Function_Profibus_Functionblocks", "Page_display_ao_online", "Group_display_volume_flow",
    "Tab_m_certificates", "Tab_s_interface",
};

// Menus that no menu lists and that head nothing a host opens: the blocks'
// plain output displays, display groups, simulation groups and the
// totalizers' alarm windows and output simulation, and a few single pages.
std::set<std::string> listedByNoMenu() {
    std::set<std::string> names = {
        "Tab_s_KV_T47_Basic_Function_Sensor_Data_Sensor_Parameter_CH1_Online",
        "Tab_s_KV_T47_Basic_Function_Sensor_Data_Sensor_Parameter_CH2_Online",
        "Tab_s_KV_T47_Basic_Function_Sensor_Data_Calibr_Data_CH1_Online",
        "Tab_s_KV_T47_Basic_Function_Sensor_Data_Calibr_Data_CH2_Online",
        "Tab_s_func8_pv_range_Online",
        "Tab_s_func8_outscale_Online",
        "Tab_s_func8_limits_Online",
        "Tab_s_func8_interface_Online",
        "Tab_m_func13",
        "Page_diagnosis_func7",
        "Page_diagnosis_trans2",
        "_NQZGSD_channel_module_setup",
    };
    for (int block : {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13}) {
        const std::string n = std::to_string(block);
        names.insert({"Val_func" + n + "_out_display", "Group_display_func" + n, "Group_simulate_output_func" + n});
        if (block <= 8) {
            names.insert("Group_simulate_input_func" + n);
            continue;
        }
        names.insert({"OnlineWindow_S_alarm_func" + n, "OnlineWindow_M_alarm_func" + n,
                      "Page_alarm_overview_func" + n, "Page_alarm_sum_func" + n, "Page_alarm_hi_hi_alm_func" + n,
                      "Page_alarm_hi_alm_func" + n, "Page_alarm_lo_alm_func" + n, "Page_alarm_lo_lo_alm_func" + n,
                      "Page_simulation_output_func" + n, "Page_simulation_output_func" + n + "_TOT",
                      "OnlineDialog_simulation_func" + n + "_TOT", "Group_simulate_output_func" + n + "_TOT"});
    }
    return names;
}

struct State {
    const char* name;
    std::vector<std::pair<const char*, int32_t>> values;
};

const State kStates[] = {
    {"nothing set", {}},
    {"manufacturer ident, this model, both channels measuring, service access",
     {{"phys_ident_number", 1},
      {"phys_measid", 32},
      {"trans1_sensor_measurement", 1},
      {"trans2_sensor_measurement", 1},
      {"trans1_lock_access_status", 2}}},
    {"profile ident, sibling model, inline sensors",
     {{"phys_ident_number", 0},
      {"phys_measid", 16},
      {"trans1_sensor_measurement", 6},
      {"trans2_sensor_measurement", 6},
      {"trans1_sensor_config", 3},
      {"trans2_sensor_config", 3}}},
    {"channel 2 off, other sensor configurations",
     {{"phys_ident_number", 1},
      {"phys_measid", 32},
      {"trans1_sensor_measurement", 3},
      {"trans2_sensor_measurement", 0},
      {"trans1_sensor_config", 1},
      {"phys_software_rev_integer", 20001}}},
};

class MenuTreeTest : public ItemTest {
protected:
    // Walks the menu `id` and everything below it once; records each menu
    // reached and each entry that names no item of the catalogue.
    void walk(int32_t id, const std::string& path) {
        if (!reached.insert(id).second) return;
        std::unique_ptr<CDDMenu> m = menu(id);
        ASSERT_NE(m, nullptr) << path;
        const CDDMenuItemList* list = m->menuItems();
        if (list == nullptr) {
            unlisted.push_back(path);
            return;
        }
        for (int32_t i = 0; i < list->size(); ++i) {
            const CDDDefinition* definition = list->at(i).getDefinition();
            const CDDObject* published = definition != nullptr ? host.object(definition->getID()) : nullptr;
            if (published == nullptr) {
                unknown.push_back(path + " item " + std::to_string(i));
                continue;
            }
            if (published->objectKind() == DD_KIND_MENU) {
                walk(definition->getID(), path + " > " + definition->name().str());
            }
        }
    }

    std::set<int32_t> reached;
    std::vector<std::string> unknown;
    std::vector<std::string> unlisted;
};

TEST_F(MenuTreeTest, EveryHeadReachesOnlyCatalogueItemsUnderEveryState) {
    std::set<int32_t> reachedInSomeState;
    for (const State& state : kStates) {
        SCOPED_TRACE(state.name);
        for (const auto& [name, value] : state.values) set(itemIdNamed(name), value);
        reached.clear();
        for (const char* head : kHeads) {
            const int32_t id = itemIdNamed(head);
            ASSERT_NE(id, 0) << head;
            walk(id, head);
        }
        EXPECT_TRUE(unknown.empty()) << unknown.front();
        EXPECT_TRUE(unlisted.empty()) << unlisted.front();
        reachedInSomeState.insert(reached.begin(), reached.end());
    }
    // Every other menu is reached under one of the states.
    std::set<std::string> notReached;
    for (const auto& [name, id] : itemsByName()) {
        const CDDObject* published = host.object(id);
        if (published != nullptr && published->objectKind() == DD_KIND_MENU && reachedInSomeState.count(id) == 0) {
            notReached.insert(name);
        }
    }
    EXPECT_EQ(notReached, listedByNoMenu());
}

}  // namespace
}  // namespace tree_test
