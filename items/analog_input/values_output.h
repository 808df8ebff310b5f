// What the analog-input blocks' output slots take from each block's record.
#pragma once

#include <cstdint>

struct CAnalogInputOutputValues {
    // A default that a block gives either as an integer or as a double.
    struct Number {
        bool isDouble;
        int32_t integer;
        double real;

        static constexpr Number ofInt(int32_t value) { return {false, value, 0.0}; }
        static constexpr Number ofDouble(double value) { return {true, 0, value}; }
    };

    Number pvUpperRangeDefault;   // default of the PV scale's upper value
    Number outUpperRangeDefault;  // default of the OUT scale's upper value
    // The alarm hysteresis has one range, bounded below by the integer 0 (put
    // before its default) and not above; otherwise it has no range.
    bool hysteresisMinimumZero;
};
