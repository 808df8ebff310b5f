#include <algorithm>
#include <cstring>
#include <vector>

#include "module/Module.h"

CStrPP addStringText(const CStrPP& left, const char* right) {
    CStrPP result(left);
    result.AddStr(right);
    return result;
}

CStrPP addTextString(const char* left, const CStrPP& right) {
    CStrPP result(left);
    result.AddStr(right);
    return result;
}

CAttrCalcApp::CAttrCalcApp() : CWinApp(nullptr) {}

namespace {

// The module's full file name into `buffer`; false when the query fails. A
// name too long for the buffer is asked for again with a larger one, never cut.
bool queryModuleFileName(HINSTANCE instance, std::vector<char>& buffer) {
    constexpr DWORD kLargest = 1u << 16;
    for (DWORD size = MAX_PATH; size <= kLargest; size *= 2) {
        buffer.assign(size, '\0');
        DWORD length = GetModuleFileNameA(instance, buffer.data(), size);
        if (length == 0) return false;
        if (length < size) return true;
    }
    return false;
}

}  // namespace

BOOL CAttrCalcApp::InitInstance() {
    std::vector<char> buffer;
    if (!queryModuleFileName(m_hInstance, buffer)) {
        // Without a name both paths stay empty; the module still works.
        modulePath = CStrPP();
        moduleBasePath = CStrPP();
        return TRUE;
    }
    char* path = buffer.data();

    // Behind the drive letter and its colon, the first "\" ends the first component.
    std::size_t i = std::min<std::size_t>(2, std::strlen(path));
    while (path[i] != '\0' && path[i] != '\\') ++i;
    if (path[i] == '\0') {
        modulePath = CStrPP(path);
    } else {
        modulePath = CStrPP(path, i);
        // Every further component in its long form as stored on disk, as long
        // as each can be found; else the path stays as the query gave it.
        while (path[i] != '\0') {
            ++i;
            while (path[i] != '\0' && path[i] != '\\') ++i;
            const char saved = path[i];
            path[i] = '\0';
            WIN32_FIND_DATAA found;
            HANDLE lookup = FindFirstFileA(path, &found);
            path[i] = saved;
            if (lookup == INVALID_HANDLE_VALUE) {
                modulePath = CStrPP(path);
                break;
            }
            FindClose(lookup);
            modulePath = addStringText(addStringText(modulePath, "\\"), found.cFileName);
        }
    }

    // Without any "." there is no extension to cut: the base is the whole path.
    const int32_t dot = modulePath.FindLast(".");
    moduleBasePath = dot >= 0 ? modulePath.Left(dot) : modulePath;
    return TRUE;
}
