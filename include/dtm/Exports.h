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
