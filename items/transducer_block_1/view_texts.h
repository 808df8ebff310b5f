// Texts of the views that both transducer blocks show alike.
#pragma once

// The label of a channel's volume-flow value display.
inline constexpr const char* kVolumeFlowDisplayLabel =
    "Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica";

// Each channel's main values, in its view and in the standard view.
inline constexpr const char* kMainValuesCh1Label = "Main values CH1  |de|Hauptwerte K1";
inline constexpr const char* kMainValuesCh2Label = "Main values CH2  |de|Hauptwerte K2";

// Each channel's tab, offline and online.
inline constexpr const char* kFlowCh1TabLabel =
    "Flow CH1  |de|Durchfluß K1  |fr|Débit CH1  |it|Portata CH1  |sp|Caudal CH1";
inline constexpr const char* kFlowCh2TabLabel =
    "Flow CH2  |de|Durchfluß K2  |fr|Débit CH2  |it|Portata CH2  |sp|Caudal CH2";
