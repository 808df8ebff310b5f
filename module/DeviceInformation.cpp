/*
 * Implements the host's device information interface. Most getters return a fixed number or a copy
 * of one of the module's global strings. The lookups search small constant tables: standard menus
 * by number, special items by index, and options through two parallel string arrays that end at an
 * empty name. GetInformation is the exported factory that makes the object for the host.
 */
#include "module/DeviceInformation.h"

#include <new>

#include "calc/Support.h"
#include "module/Module.h"

namespace {

// Pairs a menu number with its name. Numbers need not be contiguous: 3, 5 and 7 have no entry.
struct StandardMenu {
    int32_t number;
    const char* name;
};

// The menus that play the host's standard roles; other numbers name none.
constexpr StandardMenu kStandardMenus[] = {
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
};

// Items with special roles, by number from 0.
constexpr const char* kSpecialItems[] = {
    "__NQZ__CommunicationMenu",
    "__NQZ__BusAddress",
    "phys_tag_desc",
};

// Options and their values, in parallel; each ends at its first empty name.
// This device has none.
constexpr const char* optionNameTable[] = {""};
// Both arrays hold only the empty terminator, so the loops in getOptionNames and getOptionValue
// stop at i = 0 and return empty strings. A new option must go at the same index in both arrays,
// before the terminator.
constexpr const char* optionValueTable[] = {""};

}  // namespace

int32_t CDeviceInformation::getTechnicalCode() { return 1; }
int32_t CDeviceInformation::getManufacturerId() { return 17; }
int32_t CDeviceInformation::getManufacturerIconId() { return 101; }
int32_t CDeviceInformation::getManufacturerBitmapId() { return 103; }
CStrPP CDeviceInformation::getManufacturerName() { return manufacturerName; }
int32_t CDeviceInformation::getIdentNumber() { return 5424; }
int32_t CDeviceInformation::getDeviceIconId() { return 102; }
int32_t CDeviceInformation::getDeviceBitmapId() { return 104; }
CStrPP CDeviceInformation::getDeviceIdentText() { return deviceIdentText; }
CStrPP CDeviceInformation::getDeviceDescription() { return deviceDescription; }
int32_t CDeviceInformation::getDeviceClassCode() { return 21; }
CStrPP CDeviceInformation::getHelpFileName() { return helpFileName; }

// The search is linear and the first match wins. 14 and 10007 both give DTM_trend_menu, and an
// unlisted number such as 3 gives an empty string.
CStrPP CDeviceInformation::getStandardMenuName(int32_t number) {
    for (const StandardMenu& menu : kStandardMenus) {
        if (menu.number == number) return CStrPP(menu.name);
    }
    return CStrPP();
}

// The names of the options that have a value, separated by ",".
CStrPP CDeviceInformation::getOptionNames() {
    // A name whose value is empty is skipped, and a comma goes only between kept names. With
    // options a=x, b="" and c=y the result is "a,c".
    CStrPP names;
    for (int32_t i = 0; *optionNameTable[i] != '\0'; ++i) {
        if (*optionValueTable[i] == '\0') continue;
        if (names.Length() > 0) names = addStrings(names, CStrPP(","));
        names = addStrings(names, CStrPP(optionNameTable[i]));
    }
    return names;
}

CStrPP CDeviceInformation::getOptionValue(const CStrPP& name) {
    for (int32_t i = 0; *optionNameTable[i] != '\0'; ++i) {
        // An unknown name and a name with an empty value both give an empty string, so the caller
        // cannot tell them apart.
        if (CStrPP::strCompare(optionNameTable[i], name.ptr()) == 0) return CStrPP(optionValueTable[i]);
    }
    return CStrPP();
}

CStrPP CDeviceInformation::getSpecialItemName(int32_t number) {
    // The count is taken from the array, so adding an item widens the valid range. Now 0 to 2 are
    // valid, and -1 or 3 give an empty string.
    constexpr int32_t count = static_cast<int32_t>(sizeof kSpecialItems / sizeof kSpecialItems[0]);
    return number >= 0 && number < count ? CStrPP(kSpecialItems[number]) : CStrPP();
}

CStrPP CDeviceInformation::getModuleBasePath() { return moduleBasePath; }
CStrPP CDeviceInformation::getModulePath() { return modulePath; }
CStrPP CDeviceInformation::getVersionCaption() { return versionCaption; }
CStrPP CDeviceInformation::getVersionText() { return versionText; }
CStrPP CDeviceInformation::getVersionText2() { return versionText2; }
CStrPP CDeviceInformation::getTechnicalDescription() { return technicalDescription; }
CStrPP CDeviceInformation::getGenerationDate() { return generationDate; }

// A new object the caller owns; null when no memory can be had.
extern "C" __attribute__((visibility("default"))) IDeviceInformation* GetInformation() {
    // nothrow new yields null instead of throwing bad_alloc. The catch also stops any exception
    // from the constructor from crossing the C boundary.
    try {
        return new (std::nothrow) CDeviceInformation();
    } catch (...) {
        return nullptr;
    }
}
