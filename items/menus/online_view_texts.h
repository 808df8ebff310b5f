// Labels that several pages of the online standard view share.
#pragma once

inline constexpr const char* kOnlineConfigurationLabel = "Configuration  |de|Einstellungen";
inline constexpr const char* kOnlineOperationLabel = "Operation  |de|Betrieb";
