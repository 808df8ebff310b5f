// Every global of the module, in one unit so that load constructs them in
// this order and unload destroys them in reverse. The start-up object comes
// last: it runs InitInstance once all the others exist.
#include "module/Module.h"

platform::ModuleState moduleState;

const CStrPP manufacturerName("Korvath");
const CStrPP deviceIdentText("Tarvix Flow / 47 / PA / V2.03.00");
const CStrPP deviceDescription("Flow (Ultrasonic)");
const CStrPP helpFileName("NQZKVPB15300201.html");
const CStrPP versionCaption("Version:");
const CStrPP versionText("1.5.153.348");
const CStrPP versionText2("1.0.1");
const CStrPP technicalDescription("1:17;5424,2,1");
const CStrPP generationDate("Wed Oct 21 18:24:11 2015");

CStrPP moduleBasePath;
CStrPP modulePath;

CAttrCalcApp theApp;

namespace {
platform::ModuleStartup moduleStartup(moduleState, theApp);
}  // namespace
