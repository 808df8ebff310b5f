/*
 * Exercises the object that GetInformation returns: its fixed numbers and texts, and the menu and
 * special-item names it looks up by number. Known names are checked against the catalogue's own
 * list of items. The tests also check that the object has no options, that it hands out copies of
 * the module paths, and that separate objects do not depend on each other. Each test owns a fresh
 * object and deletes it through unique_ptr or by hand.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <set>
#include <string>

#include "SavedPaths.h"
#include "catalogue/ItemIds.h"
#include "dtm/Exports.h"
#include "module/DeviceInformation.h"
#include "module/Module.h"

namespace {

// EXPECT only records a null result and does not return, so each caller still uses ASSERT_NE
// before it dereferences the pointer.
std::unique_ptr<IDeviceInformation> information() {
    std::unique_ptr<IDeviceInformation> info(GetInformation());
    EXPECT_NE(info, nullptr);
    return info;
}

TEST(DeviceInformation, AnswersItsConstants) {
    auto info = information();
    ASSERT_NE(info, nullptr);
    // Pointer-to-member pairs let one loop call every numeric getter through the same object. A
    // failure reports the expected value, but not which getter it came from.
    const std::pair<int32_t (IDeviceInformation::*)(), int32_t> numbers[] = {
        {&IDeviceInformation::getTechnicalCode, 1},       {&IDeviceInformation::getManufacturerId, 17},
        {&IDeviceInformation::getManufacturerIconId, 101}, {&IDeviceInformation::getManufacturerBitmapId, 103},
        {&IDeviceInformation::getIdentNumber, 5424},      {&IDeviceInformation::getDeviceIconId, 102},
        {&IDeviceInformation::getDeviceBitmapId, 104},    {&IDeviceInformation::getDeviceClassCode, 21},
    };
    for (const auto& [operation, expected] : numbers) EXPECT_EQ(((*info).*operation)(), expected);

    const std::pair<CStrPP (IDeviceInformation::*)(), const char*> texts[] = {
        {&IDeviceInformation::getManufacturerName, "Korvath"},
        {&IDeviceInformation::getDeviceIdentText, "Tarvix Flow / 47 / PA / V2.03.00"},
        {&IDeviceInformation::getDeviceDescription, "Flow (Ultrasonic)"},
        {&IDeviceInformation::getHelpFileName, "NQZKVPB15300201.html"},
        {&IDeviceInformation::getVersionCaption, "Version:"},
        {&IDeviceInformation::getVersionText, "1.5.153.348"},
        {&IDeviceInformation::getVersionText2, "1.0.1"},
        {&IDeviceInformation::getTechnicalDescription, "1:17;5424,2,1"},
        {&IDeviceInformation::getGenerationDate, "Wed Oct 21 18:24:11 2015"},
    };
    // The text getters return CStrPP, so each result is compared through str().
    for (const auto& [operation, expected] : texts) EXPECT_EQ(((*info).*operation)().str(), expected);
}

TEST(DeviceInformation, NamesTheStandardMenus) {
    auto info = information();
    ASSERT_NE(info, nullptr);
    // Menu numbers 14 and 10007 both give the trend menu, so names may repeat. Every gap between
    // known numbers, -1 and both int32 extremes must give an empty name.
    const std::pair<int32_t, const char*> menus[] = {
        {0, "download_variables"},
        {1, "upload_variables"},
        {2, "DTM_online_root_menu"},
        {4, "DTM_offline_root_menu"},
        {6, "DTM_observe_menu"},
        {8, "DTM_simulation_menu"},
        {9, "DTM_diagnosis_menu"},
        {14, "DTM_trend_menu"},
        {15, "__NQZ__CommunicationMenu"},
        {10003, "DTM_reset_menu"},
        {10004, "DTM_unLock_menu"},
        {10007, "DTM_trend_menu"},
        // Numbers without a menu.
        {3, ""}, {5, ""}, {7, ""}, {10, ""}, {13, ""}, {16, ""}, {10000, ""}, {10001, ""}, {10002, ""},
        {10005, ""}, {10006, ""}, {10008, ""}, {-1, ""}, {INT32_MIN, ""}, {INT32_MAX, ""},
    };
    for (const auto& [number, name] : menus) EXPECT_EQ(info->getStandardMenuName(number).str(), name) << number;

    // Special items are known only for 0, 1 and 2. From 3 upward, and for negative numbers, the
    // name is empty.
    const std::pair<int32_t, const char*> items[] = {
        {0, "__NQZ__CommunicationMenu"}, {1, "__NQZ__BusAddress"}, {2, "phys_tag_desc"},
        {3, ""}, {-1, ""}, {INT32_MIN, ""}, {INT32_MAX, ""},
    };
    for (const auto& [number, name] : items) EXPECT_EQ(info->getSpecialItemName(number).str(), name) << number;
}

// The names handed out are those of the catalogue's items, where they are items.
TEST(DeviceInformation, NamesAgreeWithTheCatalogue) {
    // Kept as data, so the list compiles quickly.
    struct Named {
        char kind;  // 'm' menu, 'v' variable, 'o' other
        const char* name;
    };
    // Each DD_ line of catalogue.def expands through these macros into one Named entry, keeping
    // only the item's kind and its name as text.
    static const Named kItems[] = {
#define DD_MENU(id, name) {'m', #name},
#define DD_VARIABLE(id, name, type, mask) {'v', #name},
#define DD_ITEM(id, name) {'o', #name},
#include "catalogue/catalogue.def"
    };
    std::set<std::string> menus;
    std::set<std::string> variables;
    std::set<std::string> all;
    for (const Named& item : kItems) {
        if (item.kind == 'm') menus.insert(item.name);
        if (item.kind == 'v') variables.insert(item.name);
        all.insert(item.name);
    }

    auto info = information();
    ASSERT_NE(info, nullptr);
    // Menu 15 is left out because its name is not a catalogue item, as the checks after this loop
    // show.
    for (int32_t number : {0, 1, 2, 4, 6, 8, 9, 14, 10003, 10004, 10007}) {
        EXPECT_EQ(menus.count(info->getStandardMenuName(number).str()), 1u) << number;
    }
    EXPECT_EQ(all.count("__NQZ__CommunicationMenu"), 0u);
    EXPECT_EQ(all.count("__NQZ__BusAddress"), 0u);
    // Special items 0 and 1 lie outside the catalogue, so only item 2 is matched, and it must name
    // a variable.
    EXPECT_EQ(variables.count(info->getSpecialItemName(2).str()), 1u);
}

TEST(DeviceInformation, HasNoOptions) {
    auto info = information();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getOptionNames().str(), "");
    // Any option name gives an empty value, including an empty name and a lone comma.
    for (const char* name : {"", "option", "Korvath", ","}) EXPECT_EQ(info->getOptionValue(CStrPP(name)).str(), "") << name;
}

TEST(DeviceInformation, GivesCopiesOfTheModulePaths) {
    // The globals are changed below, and SavedPaths restores them when the test ends, even after
    // an ASSERT returns early.
    SavedPaths saved;
    modulePath = CStrPP("C:\\Program Files\\Korvath\\NQZKVPB15300201.dll");
    moduleBasePath = CStrPP("C:\\Program Files\\Korvath\\NQZKVPB15300201");
    auto info = information();
    ASSERT_NE(info, nullptr);
    CStrPP path = info->getModulePath();
    EXPECT_EQ(path.str(), "C:\\Program Files\\Korvath\\NQZKVPB15300201.dll");
    EXPECT_EQ(info->getModuleBasePath().str(), "C:\\Program Files\\Korvath\\NQZKVPB15300201");
    // What the caller does with its copy does not reach the module.
    path.AddStr("changed");
    CStrPP name = info->getManufacturerName();
    name.assignFromText("changed");
    // Both the path and the manufacturer name were changed on the caller's side. If they shared
    // storage with the module, these module globals would show the change.
    EXPECT_EQ(modulePath.str(), "C:\\Program Files\\Korvath\\NQZKVPB15300201.dll");
    EXPECT_EQ(manufacturerName.str(), "Korvath");
}

TEST(DeviceInformation, ObjectsAreIndependent) {
    IDeviceInformation* first = GetInformation();
    IDeviceInformation* second = GetInformation();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Each call allocates a new object, and deleting one must leave the other fully usable.
    EXPECT_NE(first, second);
    delete first;
    EXPECT_EQ(second->getDeviceIdentText().str(), "Tarvix Flow / 47 / PA / V2.03.00");
    EXPECT_EQ(second->getIdentNumber(), 5424);
    delete second;
}

}  // namespace
