// Value lists of the measuring mode, the sensor configuration, the pipe
// standard and the nominal diameter: the same values and texts on both
// channels, so either channel's callbacks can add them. Which entries a
// callback offers is decided by its own conditions.
#pragma once

#include <cstddef>
#include <cstdint>

#include "items/common/Attributes.h"

// Measuring modes, the values of a channel's measuring-mode variable.
constexpr int32_t kModeOff = 0;
constexpr int32_t kModeClampOn = 1;
constexpr int32_t kModeInsertion = 2;
constexpr int32_t kModeSoundVelocityLiquid = 3;
constexpr int32_t kModeSoundVelocityPipe = 4;
constexpr int32_t kModeWallThickness = 5;
constexpr int32_t kModeInline = 6;


inline constexpr CEnumeratorRow measuringModeTable[] = {
    {kModeOff, "Off  |de|Aus  |fr|Désactiver  |it|Disattivato  |es|Off"},
    {kModeClampOn, "|en|Clamp on|de|Clamp on"},
    {kModeInsertion, "|en|Insertion|de|Insertion"},
    {kModeSoundVelocityLiquid, "|en|Sound velocity liquid|de|Schallgeschwindigkeit Flüssigkeit"},
    {kModeSoundVelocityPipe, "|en|Sound velocity pipe|de|Schallgeschwindigkeit Rohr"},
    {kModeWallThickness, "|en|Wall thickness|de|Wandstärke"},
    {kModeInline, "|en|INLINE|de|INLINE"},
};

// Number of traverses of a clamp-on sound path, or single and dual path of insertion sensors.
inline constexpr CEnumeratorRow sensorConfigTable[] = {
    {0, "|en|NO. traverse: 1|de|ANZ. Traverse: 1"},
    {1, "|en|NO. traverse: 2|de|ANZ. Traverse: 2"},
    {2, "|en|NO. traverse: 3|de|ANZ. Traverse: 3"},
    {3, "|en|NO. traverse: 4|de|ANZ. Traverse: 4"},
    {4, "|en|SINGLE PATH|de|EINSPUR|fr|SINGLE PATH|it|UNA TRACCIA"},
    {5, "|en|DUAL PATH|de|ZWEISPUR|fr|DUAL PATH|it|DUE TRACCE"},
};

inline constexpr CEnumeratorRow pipeStandardTable[] = {
    {0, "DIN PN10"},
    {1, "DIN PN16"},
    {2, "DIN 28610"},
    {3, "DIN 28614"},
    {4, "DIN 28615"},
    {5, "DIN 28619"},
    {6, "ANSI SCH. 40"},
    {7, "ANSI SCH. 80"},
    {8, "AWWA CLASS 50"},
    {9, "AWWA CLASS 53"},
    {10, "AWWA CLASS 55"},
    {11, "Others|de|Andere|fr|Autre|it|Altri"},
};

// Nominal sizes, metric and inch; 0, 1 and 20 are not used.
inline constexpr CEnumeratorRow nominalDiameterTable[] = {
    {2, "|en|DN50/2IN"},
    {3, "|en|DN80/3IN"},
    {4, "|en|DN100/4IN"},
    {5, "|en|DN150/6IN"},
    {6, "|en|DN200/8IN"},
    {7, "|en|DN250/10IN"},
    {8, "|en|DN300/12IN"},
    {9, "|en|DN400/16IN"},
    {10, "|en|DN450/18IN"},
    {11, "|en|DN500/20IN"},
    {12, "|en|DN600/24IN"},
    {13, "|en|DN700/28IN"},
    {14, "|en|DN750/30IN"},
    {15, "|en|DN800/32IN"},
    {16, "|en|DN900/36IN"},
    {17, "|en|DN1000/40IN"},
    {18, "|en|DN1200/48IN"},
    {19, "|en|DN1400/54IN"},
    {21, "|en|DN1600/64IN"},
    {22, "|en|DN1800/72IN"},
    {23, "|en|DN2000/78IN"},
    {24, "|en|Others|de|Andere|fr|Autre|it|Altri"},
};
