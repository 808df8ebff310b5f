/*
 * Tests how the module's start-up fills modulePath and moduleBasePath. One test checks the
 * start-up that already ran at load, on the test program itself. A table of cases then reruns
 * theApp.InitInstance with the module-name query and the directory lookups replaced by overrides.
 * Each case compares the resulting paths, the exact sequence of lookups, and that no find handle
 * stays open. The string-joining helpers are also checked to leave their inputs unchanged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "SavedPaths.h"
#include "module/Module.h"
#include "platform/ModuleFile.h"

namespace {

// The module's start-up ran when this program was loaded, on this program's file.
TEST(ModuleStartupAtLoad, WorkedOutTheRunningProgramsPath) {
    EXPECT_EQ(platform::moduleStartupResult(), platform::ModuleState::kLoaded);
    // The base path is the whole program path cut at its last dot, searched over the whole string,
    // or the full path when it has no dot.
    const std::string program = std::filesystem::canonical("/proc/self/exe").string();
    EXPECT_EQ(modulePath.str(), program);
    const std::size_t dot = program.rfind('.');
    EXPECT_EQ(moduleBasePath.str(), dot == std::string::npos ? program : program.substr(0, dot));
}

// moduleName is what the module-name query returns, and entries are the only paths a lookup can
// find. path, basePath and lookups are the expected results, with lookups in the order made.
struct PathCase {
    const char* title;
    std::optional<std::string> moduleName;       // nullopt: the query fails
    std::map<std::string, std::string> entries;  // what a lookup finds: path -> name on disk
    std::string path;
    std::string basePath;
    std::vector<std::string> lookups;
};

// Each name fits a directory entry; together they pass 260 characters.
const std::string kLongFolder1(120, 'D');
// Worked: 3 + 120 + 1 + 120 + 1 + 19 characters give a full module path of 264, over 260.
const std::string kLongFolder2(120, 'E');

// As the cases show, each directory prefix and then the whole name are looked up in turn, and each
// found name replaces that component. The first failed lookup stops expansion and keeps the name
// as the query gave it. A dot in a directory name still cuts the base path ("C:\\DTM.V2\\MODULE"
// gives "C:\\DTM"). A name with no backslash after its first two characters is never looked up.
std::vector<PathCase> pathCases() {
    const std::string shortName = "C:\\PROGRA~1\\KORVATH\\NQZKVP~1.DLL";
    const std::string longFolders = "C:\\" + kLongFolder1 + "\\" + kLongFolder2;
    const std::string longPath = longFolders + "\\NQZKVPB15300201.dll";
    return {
        {"short names all found",
         shortName,
         {{"C:\\PROGRA~1", "Program Files"},
          {"C:\\PROGRA~1\\KORVATH", "Korvath"},
          {shortName, "NQZKVPB15300201.dll"}},
         "C:\\Program Files\\Korvath\\NQZKVPB15300201.dll",
         "C:\\Program Files\\Korvath\\NQZKVPB15300201",
         {"C:\\PROGRA~1", "C:\\PROGRA~1\\KORVATH", shortName}},
        {"second component missing",
         shortName,
         {{"C:\\PROGRA~1", "Program Files"}},
         shortName,
         "C:\\PROGRA~1\\KORVATH\\NQZKVP~1",
         {"C:\\PROGRA~1", "C:\\PROGRA~1\\KORVATH"}},
        {"no backslash", "/opt/dtm/NQZKVPB15300201.so", {}, "/opt/dtm/NQZKVPB15300201.so",
         "/opt/dtm/NQZKVPB15300201", {}},
        {"backslash only within the first two characters", "C\\NQZ.DLL", {}, "C\\NQZ.DLL", "C\\NQZ", {}},
        {"shorter than a drive", "C", {}, "C", "C", {}},
        {"dot in a directory only",
         "C:\\DTM.V2\\MODULE",
         {{"C:\\DTM.V2", "DTM.V2"}, {"C:\\DTM.V2\\MODULE", "MODULE"}},
         "C:\\DTM.V2\\MODULE",
         "C:\\DTM",
         {"C:\\DTM.V2", "C:\\DTM.V2\\MODULE"}},
        {"no dot at all",
         "C:\\DTM\\MODULE",
         {{"C:\\DTM", "DTM"}, {"C:\\DTM\\MODULE", "MODULE"}},
         "C:\\DTM\\MODULE",
         "C:\\DTM\\MODULE",
         {"C:\\DTM", "C:\\DTM\\MODULE"}},
        {"longer than 260 characters in long form",
         "C:\\DDDDDD~1\\EEEEEE~1\\NQZKVP~1.DLL",
         {{"C:\\DDDDDD~1", kLongFolder1},
          {"C:\\DDDDDD~1\\EEEEEE~1", kLongFolder2},
          {"C:\\DDDDDD~1\\EEEEEE~1\\NQZKVP~1.DLL", "NQZKVPB15300201.dll"}},
         longPath,
         longPath.substr(0, longPath.size() - 4),
         {"C:\\DDDDDD~1", "C:\\DDDDDD~1\\EEEEEE~1", "C:\\DDDDDD~1\\EEEEEE~1\\NQZKVP~1.DLL"}},
        {"longer than 260 characters as the query gives it",
         longPath,
         {{"C:\\" + kLongFolder1, kLongFolder1}, {longFolders, kLongFolder2}, {longPath, "NQZKVPB15300201.dll"}},
         longPath,
         longPath.substr(0, longPath.size() - 4),
         {"C:\\" + kLongFolder1, longFolders, longPath}},
        {"module-name query fails", std::nullopt, {}, "", "", {}},
    };
}

TEST(InitInstance, WorksOutTheModulePath) {
    for (const PathCase& c : pathCases()) {
        SCOPED_TRACE(c.title);
        SavedPaths saved;
        // The stale values show that InitInstance overwrites both globals, even with empty strings
        // when the query fails.
        modulePath = CStrPP("stale");
        moduleBasePath = CStrPP("stale");
        std::vector<std::string> lookups;
        platform::setModuleFileNameOverride([&](HMODULE module, std::string& name) {
            // The name must be asked for theApp's own instance handle, not the host's.
            EXPECT_EQ(module, theApp.m_hInstance);
            if (!c.moduleName) return false;
            name = *c.moduleName;
            return true;
        });
        platform::setFindFileOverride([&](const std::string& path, std::string& name) {
            lookups.push_back(path);
            auto entry = c.entries.find(path);
            if (entry == c.entries.end()) return false;
            name = entry->second;
            return true;
        });

        // InitInstance reports TRUE in every case, including when the module-name query fails.
        EXPECT_EQ(theApp.InitInstance(), TRUE);
        EXPECT_EQ(modulePath.str(), c.path);
        EXPECT_EQ(moduleBasePath.str(), c.basePath);
        EXPECT_EQ(lookups, c.lookups);
        // Lookups that fail still count here, so each one must be released on every path.
        EXPECT_EQ(platform::openFindHandles(), 0);  // every lookup released
    }
}

TEST(AddStrings, JoinWithoutChangingTheirInputs) {
    const CStrPP left("SOFTWARE\\");
    const CStrPP right("Tarvix");
    EXPECT_EQ(addStringText(left, "Tarvix").str(), "SOFTWARE\\Tarvix");
    EXPECT_EQ(addTextString("SOFTWARE\\", right).str(), "SOFTWARE\\Tarvix");
    EXPECT_EQ(addStringText(CStrPP(), "").str(), "");
    // Empty inputs on both sides join to an empty string.
    EXPECT_EQ(addTextString("", CStrPP()).str(), "");
    EXPECT_EQ(left.str(), "SOFTWARE\\");
    EXPECT_EQ(right.str(), "Tarvix");
}

}  // namespace
