/*
 * Checks that GetModuleFileNameA maps an address to the canonical path of the module holding it,
 * and truncates into a caller's buffer the way Win32 does. It also checks FindFirstFileA and
 * FindClose, both on real directory entries and through a find override. Tests install overrides
 * of both calls, and TearDown removes them. It then checks through openFindHandles that every
 * lookup a test opened was closed.
 */
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ddrt/StrPP.h"
#include "platform/ModuleFile.h"
#include "platform/Win32.h"

namespace {

class ModuleFileTest : public ::testing::Test {
protected:
    // Clears both overrides so that later calls don't reach a lambda holding references to a
    // finished test's locals.
    void TearDown() override {
        platform::setModuleFileNameOverride(nullptr);
        platform::setFindFileOverride(nullptr);
        EXPECT_EQ(platform::openFindHandles(), 0);
    }
};

TEST_F(ModuleFileTest, GivesTheRealPathOfTheModuleHoldingAnAddress) {
    char buffer[4096];
    // A null module names the running program; comparing with canonical /proc/self/exe resolves
    // any links in the path.
    DWORD length = GetModuleFileNameA(nullptr, buffer, sizeof buffer);
    ASSERT_GT(length, 0u);
    EXPECT_EQ(std::string(buffer, length), std::filesystem::canonical("/proc/self/exe").string());

    // An address inside the runtime library names that library.
    auto inLibrary = reinterpret_cast<HMODULE>(reinterpret_cast<void*>(&CStrPP::strCompare));
    length = GetModuleFileNameA(inLibrary, buffer, sizeof buffer);
    ASSERT_GT(length, 0u);
    const std::string path(buffer, length);
    EXPECT_EQ(std::filesystem::path(path).filename(), "libddrt.so");
    // Being its own canonical form means the answer has no links or relative parts.
    EXPECT_EQ(path, std::filesystem::canonical(path).string());

    // So does the address of a global of the running program.
    static int global = 0;
    length = GetModuleFileNameA(reinterpret_cast<HMODULE>(&global), buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer, length), std::filesystem::canonical("/proc/self/exe").string());
}

TEST_F(ModuleFileTest, FitsTheAnswerIntoTheBuffer) {
    std::string name;
    platform::setModuleFileNameOverride([&](HMODULE, std::string& fileName) {
        fileName = name;
        return !name.empty();
    });
    struct Case {
        std::size_t nameLength;
        DWORD size;
        DWORD result;
        DWORD error;
        std::size_t kept;
    };
    // For example, a 260-character name in a 260-byte buffer returns 260, keeps 259 characters
    // plus the terminator and sets ERROR_INSUFFICIENT_BUFFER. An empty name makes the override
    // return false, giving 0 and ERROR_MOD_NOT_FOUND.
    const Case cases[] = {
        {10, 260, 10, ERROR_SUCCESS, 10},
        {259, 260, 259, ERROR_SUCCESS, 259},
        {260, 260, 260, ERROR_INSUFFICIENT_BUFFER, 259},
        {500, 260, 260, ERROR_INSUFFICIENT_BUFFER, 259},
        {5, 1, 1, ERROR_INSUFFICIENT_BUFFER, 0},
        {0, 260, 0, ERROR_MOD_NOT_FOUND, 0},
    };
    for (const Case& c : cases) {
        name = std::string(c.nameLength, 'p');
        // One spare byte, set to '#', catches any write past the stated size.
        std::vector<char> buffer(c.size + 1, '#');
        // A stale error value first, so an expected ERROR_SUCCESS proves the call sets it on
        // success too.
        SetLastError(12345);
        EXPECT_EQ(GetModuleFileNameA(nullptr, buffer.data(), c.size), c.result) << c.nameLength;
        EXPECT_EQ(GetLastError(), c.error) << c.nameLength;
        EXPECT_EQ(std::string(buffer.data()), std::string(c.kept, 'p')) << c.nameLength;
        EXPECT_EQ(buffer[c.size], '#') << "wrote behind the buffer";
    }
    // A size of zero returns 0 and must leave the byte untouched.
    char one = 'x';
    EXPECT_EQ(GetModuleFileNameA(nullptr, &one, 0), 0u);
    EXPECT_EQ(one, 'x');
}

TEST_F(ModuleFileTest, FindsDirectoryEntriesAndCountsOpenLookups) {
    // Naming the folder by process id keeps concurrent runs apart.
    const auto folder = std::filesystem::temp_directory_path() / ("dtm-find-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "Sub Folder");
    std::ofstream(folder / "Long File Name.dll") << "12345";

    WIN32_FIND_DATAA found;
    HANDLE file = FindFirstFileA((folder / "Long File Name.dll").c_str(), &found);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    EXPECT_STREQ(found.cFileName, "Long File Name.dll");
    EXPECT_EQ(found.dwFileAttributes, FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(found.nFileSizeLow, 5u);

    HANDLE sub = FindFirstFileA((folder / "Sub Folder").c_str(), &found);
    ASSERT_NE(sub, INVALID_HANDLE_VALUE);
    EXPECT_STREQ(found.cFileName, "Sub Folder");
    EXPECT_EQ(found.dwFileAttributes, FILE_ATTRIBUTE_DIRECTORY);
    // Both lookups stay open until closed; the failed one below adds none.
    EXPECT_EQ(platform::openFindHandles(), 2);

    EXPECT_EQ(FindFirstFileA((folder / "missing").c_str(), &found), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(platform::openFindHandles(), 2);

    EXPECT_EQ(FindClose(file), TRUE);
    EXPECT_EQ(FindClose(sub), TRUE);
    // A second close of one handle fails and sets ERROR_INVALID_HANDLE.
    EXPECT_EQ(FindClose(sub), FALSE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    std::filesystem::remove_all(folder);
}

TEST_F(ModuleFileTest, FindOverrideAnswersForTheFileSystem) {
    std::vector<std::string> asked;
    // The override receives the path exactly as passed and supplies the long name; returning false
    // makes the lookup fail.
    platform::setFindFileOverride([&](const std::string& path, std::string& name) {
        asked.push_back(path);
        if (path != "C:\\PROGRA~1") return false;
        name = "Program Files";
        return true;
    });
    WIN32_FIND_DATAA found;
    HANDLE lookup = FindFirstFileA("C:\\PROGRA~1", &found);
    ASSERT_NE(lookup, INVALID_HANDLE_VALUE);
    EXPECT_STREQ(found.cFileName, "Program Files");
    EXPECT_EQ(FindClose(lookup), TRUE);
    EXPECT_EQ(FindFirstFileA("C:\\OTHER", &found), INVALID_HANDLE_VALUE);
    // Both paths reached the override, in call order, failed one included.
    EXPECT_EQ(asked, (std::vector<std::string>{"C:\\PROGRA~1", "C:\\OTHER"}));
}

}  // namespace
