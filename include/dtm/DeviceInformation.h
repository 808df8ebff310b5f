// Identity of the device and its description, as the host asks for it.
#pragma once

#include <cstdint>

#include "ddrt/StrPP.h"

// Reached through the exported GetInformation, and called by the host through its virtual table,
// so the member order is part of the contract with the host.
class IDeviceInformation {
public:
    virtual ~IDeviceInformation() = default;
    virtual int32_t getTechnicalCode() = 0;
    virtual int32_t getManufacturerId() = 0;
    virtual int32_t getManufacturerIconId() = 0;
    virtual int32_t getManufacturerBitmapId() = 0;
    // Strings come back by value, so the caller holds its own CStrPP, whose lifetime is not tied
    // to the plug-in.
    virtual CStrPP getManufacturerName() = 0;
    virtual int32_t getIdentNumber() = 0;
    virtual int32_t getDeviceIconId() = 0;
    virtual int32_t getDeviceBitmapId() = 0;
    // Self-registration names the plug-in's key below kRegistrationParent after this text.
    virtual CStrPP getDeviceIdentText() = 0;
    virtual CStrPP getDeviceDescription() = 0;
    virtual int32_t getDeviceClassCode() = 0;
    virtual CStrPP getHelpFileName() = 0;
    virtual CStrPP getStandardMenuName(int32_t number) = 0;
    virtual CStrPP getOptionNames() = 0;
    virtual CStrPP getOptionValue(const CStrPP& name) = 0;
    virtual CStrPP getSpecialItemName(int32_t number) = 0;
    virtual CStrPP getModuleBasePath() = 0;
    virtual CStrPP getModulePath() = 0;
    virtual CStrPP getVersionCaption() = 0;
    virtual CStrPP getVersionText() = 0;
    virtual CStrPP getVersionText2() = 0;
    virtual CStrPP getTechnicalDescription() = 0;
    virtual CStrPP getGenerationDate() = 0;
};
