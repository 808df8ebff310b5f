// Texts of the views that both transducer blocks show alike.
#pragma once

// The label of a channel's volume-flow value display.
inline constexpr const char* kVolumeFlowDisplayLabel =
    "Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica";
