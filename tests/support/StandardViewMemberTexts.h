// The descriptions the standard view and the reference collection give their
// members, for the stand-in views and the expectations that name them.
#pragma once

namespace standard_view {

inline constexpr const char* kFlowDirectionDescription = "Installation direction sensor  |de|Einbaurichtung Aufnehmer";
inline constexpr const char* kVolumeFlow =
    "Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica";
// Three blanks come before the first language tag here, not two as in the neighbouring texts. The
// expectations compare whole strings, so every blank and letter has to match what the view gives.
inline constexpr const char* kUnitVolumeFlow =
    "Unit volume flow   |de|Einheit Volumenfluss  |fr|Unité débit volumétrique  |it|Unità portata volumetrica";
inline constexpr const char* kUnitLength = "Unit length  |de|Einheit Länge  |fr|Unité Longeur  |it|Unità lunghezza";
inline constexpr const char* kUnitVelocity =
    "Unit velocity  |de|Einheit Geschwindigkeit  |fr|Unité Vitesse  |it|Unità velocita";
inline constexpr const char* kTestDisplay = "Test display  |de|Test Anzeige";
inline constexpr const char* kTagName = "Tag name  |de|Messstellenbezeichnung  |fr|Nom repere  |it|Nome TAG";
inline constexpr const char* kProfileVersion =
    "Profile version  |de|Profil Version  |fr|Profil version  |it|Versione profilo";
inline constexpr const char* kSerialNumber =
    "Serial Number  |de|Seriennummer  |fr|Numéro de série  |it|Numero di serie";
// This text and the four after it carry a German part only, besides the English one.
// kBlockSelection and kAoDisplay carry four languages again, some of them repeating the English
// words.
inline constexpr const char* kQPackData = "Q-Pack data  |de|Q-Pack Daten";
inline constexpr const char* kSetTotalizer = "Set Totalizer  |de|Set Totalizer";
inline constexpr const char* kPresetTotalizer = "Preset Totalizer  |de|Preset Totalizer";
inline constexpr const char* kTotalizerMode = "Totalizer Mode  |de|Zählermodus";
inline constexpr const char* kSelectionGsd = "Selection GSD  |de|Selection GSD";
inline constexpr const char* kBlockSelection =
    "Block selection  |de|Block Auswahl  |fr|Block selection  |it|Block selection";
inline constexpr const char* kAoDisplay =
    "AO-Display value  |de|AO-Display value  |fr|AO-Display value  |it|AO-Display value";

}  // namespace standard_view
