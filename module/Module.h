// The module's globals, its application object and the helpers of its
// start-up and registration.
#pragma once

#include <cstdint>

#include "catalogue/ItemIds.h"
#include "ddrt/StrPP.h"
#include "platform/WinApp.h"

// Identity of the device and its description; fixed at load.
extern const CStrPP manufacturerName;
extern const CStrPP deviceIdentText;
extern const CStrPP deviceDescription;
extern const CStrPP helpFileName;
extern const CStrPP versionCaption;
extern const CStrPP versionText;
extern const CStrPP versionText2;
extern const CStrPP technicalDescription;
extern const CStrPP generationDate;

// The module's full path with every component in its long form, and the same
// without its extension; written only by InitInstance.
extern CStrPP moduleBasePath;
extern CStrPP modulePath;

// Hidden like its base: nothing of the platform leaves the module.
class __attribute__((visibility("hidden"))) CAttrCalcApp : public CWinApp {
public:
    CAttrCalcApp();
    // Works out modulePath and moduleBasePath; never fails the load.
    BOOL InitInstance() override;
};

extern platform::ModuleState moduleState;
extern CAttrCalcApp theApp;

// left followed by right, as a new string; neither input changes.
CStrPP addStringText(const CStrPP& left, const char* right);
CStrPP addTextString(const char* left, const CStrPP& right);

// Data category of every item, by item ID (entry 0 belongs to no item).
extern const uint16_t dataCategoryTable[kTableSize];
