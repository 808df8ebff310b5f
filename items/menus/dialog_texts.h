// Labels that the device's dialogs and value displays share word for word
// across the two channels.
#pragma once

inline constexpr const char* kAdjustLabel = "Adjust  |de|Abgleich";
inline constexpr const char* kSignalStrengthLabel =
    "Signal strength  |de|Signalstärke  |fr|Ampl. signal  |it|Intensita segnale";
inline constexpr const char* kChannel1Label = "Channel 1  |de|Kanal 1";
inline constexpr const char* kChannel2Label = "Channel 2  |de|Kanal 2";
