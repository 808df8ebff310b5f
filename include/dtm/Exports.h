// The plug-in's exported entry points (C linkage, looked up by name).
#pragma once

#include <cstdint>

class IAttributeCalculation;
class IDeviceInformation;

extern "C" {
int32_t DllRegisterServer();
int32_t DllUnregisterServer();
void GetAttributeCalcDataCategory(const uint16_t** table, uint32_t* count);
IAttributeCalculation* GetAttributeCalculation();
IDeviceInformation* GetInformation();
}

using DllRegisterServerFn = int32_t (*)();
using DllUnregisterServerFn = int32_t (*)();
using GetAttributeCalcDataCategoryFn = void (*)(const uint16_t**, uint32_t*);
using GetAttributeCalculationFn = IAttributeCalculation* (*)();
using GetInformationFn = IDeviceInformation* (*)();

// Self-registration results.
constexpr int32_t kSelfRegOk = 0;
constexpr int32_t kSelfRegErrorClass = static_cast<int32_t>(0x80040201u);  // SELFREG_E_CLASS

constexpr const char* kPluginName = "NQZKVPB15300201";

// Self-registration: the plug-in's key, named after its device's ident text,
// lies below kRegistrationParent under HKEY_LOCAL_MACHINE, where hosts look
// for device plug-ins, and holds these values, written in this order.
constexpr const char* kRegistrationParent = "SOFTWARE\\Nequizer\\PB\\DTMs\\E15";
constexpr const char* kPathValue = "DLLPATH";  // the plug-in's file, as the file system names it
constexpr const char* kDescriptionValue = "Description";
constexpr const char* kTechnicalDescriptionValue = "TechnicalDescription";
constexpr const char* kBottomBarStyleValue = "BottomBarStyle";
constexpr const char* kWriteNotAvailableValue = "WriteNotAvailableVariablesToDevice";
constexpr const char* kRegistrationValues[] = {kPathValue, kDescriptionValue, kTechnicalDescriptionValue,
                                               kBottomBarStyleValue, kWriteNotAvailableValue};
