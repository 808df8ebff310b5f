// Variant value of the runtime library.
//
// A variant keeps the kind it was made with. The comparison and arithmetic
// operators follow one rule for mixed kinds:
//   - int, bool and double are numeric: they compare and compute by value
//     (bool as 0 or 1; int against double compares numerically), so an
//     enumerated value held as int equals the same int;
//   - two strings compare byte by byte;
//   - any other pair (an empty variant, an address, a string against a
//     number) is incomparable: every comparison, != included, is false, and
//     arithmetic gives an empty variant.
// Integer arithmetic stays integral (division truncates; division by zero
// gives an empty variant); a double on either side makes it double.
#pragma once

#include <cstdint>
#include <string>

#include "ddrt/StrPP.h"

class CDDCommonVariant {
public:
    enum Kind : uint8_t { Empty, Int, Double, Bool, String, Address };

    CDDCommonVariant();
    CDDCommonVariant(int32_t value);
    CDDCommonVariant(long value);
    CDDCommonVariant(long long value);
    CDDCommonVariant(uint32_t value);
    CDDCommonVariant(double value);
    CDDCommonVariant(float value);
    CDDCommonVariant(bool value);
    CDDCommonVariant(const char* text);
    CDDCommonVariant(const CStrPP& text);
    CDDCommonVariant(const CDDCommonVariant& other);
    CDDCommonVariant(CDDCommonVariant&& other) noexcept;
    CDDCommonVariant& operator=(const CDDCommonVariant& other);
    CDDCommonVariant& operator=(CDDCommonVariant&& other) noexcept;
    virtual ~CDDCommonVariant();

    // A variant that carries the address of a caller's array (the method
    // frame hands identifier arrays to the host this way).
    static CDDCommonVariant fromAddress(const void* address);

    Kind getKind() const { return kind_; }
    bool isEmpty() const { return kind_ == Empty; }
    bool isNumeric() const { return kind_ == Int || kind_ == Double || kind_ == Bool; }

    int32_t getInt() const;       // doubles truncate and saturate; strings are parsed
    int64_t getInt64() const;
    double getDouble() const;
    bool getBool() const;
    CStrPP getString() const;     // a new string
    const void* getAddress() const;

    // Text of the value for display ("empty" for an empty variant).
    std::string describe() const;

private:
    Kind kind_ = Empty;
    union {  // by kind: Int and Bool, Double, Address
        int64_t int_ = 0;
        double double_;
        const void* address_;
    };
    CStrPP text_;  // String
};

bool operator==(const CDDCommonVariant& left, const CDDCommonVariant& right);
bool operator!=(const CDDCommonVariant& left, const CDDCommonVariant& right);
bool operator<(const CDDCommonVariant& left, const CDDCommonVariant& right);
bool operator<=(const CDDCommonVariant& left, const CDDCommonVariant& right);
bool operator>(const CDDCommonVariant& left, const CDDCommonVariant& right);
bool operator>=(const CDDCommonVariant& left, const CDDCommonVariant& right);
CDDCommonVariant operator-(const CDDCommonVariant& left, const CDDCommonVariant& right);
CDDCommonVariant operator/(const CDDCommonVariant& left, const CDDCommonVariant& right);
