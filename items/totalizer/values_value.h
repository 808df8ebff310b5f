// What the totalizers' value slots take from each totalizer's record.
#pragma once

// The units a totalizer's unit variable offers.
enum class TotalizerUnitList {
    VolumeUnits,       // the 21 volume units, the maker's own among them
    ProfileUnitCodes,  // the profile's unit codes, without the user's own unit
};

struct CTotalizerValueValues {
    TotalizerUnitList unitList;  // what the unit variable offers
    const char* overflowUnit;    // the overflow counter's constant unit
};
