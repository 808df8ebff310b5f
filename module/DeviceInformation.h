// The device's identity as the host reads it; every answer is a constant or
// a copy of one of the module's global strings.
#pragma once

#include "dtm/DeviceInformation.h"

class CDeviceInformation : public IDeviceInformation {
public:
    int32_t getTechnicalCode() override;
    int32_t getManufacturerId() override;
    int32_t getManufacturerIconId() override;
    int32_t getManufacturerBitmapId() override;
    CStrPP getManufacturerName() override;
    int32_t getIdentNumber() override;
    int32_t getDeviceIconId() override;
    int32_t getDeviceBitmapId() override;
    CStrPP getDeviceIdentText() override;
    CStrPP getDeviceDescription() override;
    int32_t getDeviceClassCode() override;
    CStrPP getHelpFileName() override;
    CStrPP getStandardMenuName(int32_t number) override;
    CStrPP getOptionNames() override;
    CStrPP getOptionValue(const CStrPP& name) override;
    CStrPP getSpecialItemName(int32_t number) override;
    CStrPP getModuleBasePath() override;
    CStrPP getModulePath() override;
    CStrPP getVersionCaption() override;
    CStrPP getVersionText() override;
    CStrPP getVersionText2() override;
    CStrPP getTechnicalDescription() override;
    CStrPP getGenerationDate() override;
};
