/*
 * Implements a tagged value that holds an integer, a double, a bool, a text or an address, and
 * converts between these kinds, orders values and does two kinds of arithmetic. Each constructor
 * sets the kind together with the one field that kind reads. The getters switch on the kind and
 * convert, saturating numbers that don't fit and parsing texts with the C library. All comparison
 * operators share one three-way helper, which can also report a pair as incomparable. Subtraction
 * and division return a default-constructed value when no result can be formed.
 */
#include "ddrt/CommonVariant.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

CDDCommonVariant::CDDCommonVariant() = default;
CDDCommonVariant::CDDCommonVariant(int32_t value) : kind_(Int), int_(value) {}
CDDCommonVariant::CDDCommonVariant(long value) : kind_(Int), int_(value) {}
CDDCommonVariant::CDDCommonVariant(long long value) : kind_(Int), int_(value) {}
CDDCommonVariant::CDDCommonVariant(uint32_t value) : kind_(Int), int_(value) {}
CDDCommonVariant::CDDCommonVariant(double value) : kind_(Double), double_(value) {}
CDDCommonVariant::CDDCommonVariant(float value) : kind_(Double), double_(value) {}
CDDCommonVariant::CDDCommonVariant(bool value) : kind_(Bool), int_(value ? 1 : 0) {}
CDDCommonVariant::CDDCommonVariant(const char* text) : kind_(String), text_(text) {}
CDDCommonVariant::CDDCommonVariant(const CStrPP& text) : kind_(String), text_(text) {}
CDDCommonVariant::CDDCommonVariant(const CDDCommonVariant& other) = default;
CDDCommonVariant::CDDCommonVariant(CDDCommonVariant&& other) noexcept = default;
CDDCommonVariant& CDDCommonVariant::operator=(const CDDCommonVariant& other) = default;
CDDCommonVariant& CDDCommonVariant::operator=(CDDCommonVariant&& other) noexcept = default;
CDDCommonVariant::~CDDCommonVariant() = default;

// This is the only way to get the Address kind. Only getAddress and getBool read the stored
// pointer; the numeric getters give zero for it and getString gives the empty text.
CDDCommonVariant CDDCommonVariant::fromAddress(const void* address) {
    CDDCommonVariant value;
    value.kind_ = Address;
    value.address_ = address;
    return value;
}

namespace {

// Clamps a double into int32_t. NaN gives 0, and values at or beyond a limit give that limit, so
// 3e9 gives 2147483647. Every other value truncates toward zero, so 2.9 gives 2.
int32_t saturate(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (value <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

}  // namespace

// Integers and bools come back as stored and doubles saturate. Texts are parsed by strtoll in base
// 10, so "12abc" gives 12 and "abc" gives 0.
int64_t CDDCommonVariant::getInt64() const {
    switch (kind_) {
    case Int:
    case Bool:
        return int_;
    case Double:
        if (std::isnan(double_)) return 0;
        // Values past the bound are never cast, because casting a double outside the int64 range
        // is undefined. The bound lies below the limit, so 9.21e18 already gives the maximum.
        if (double_ >= 9.2e18) return std::numeric_limits<int64_t>::max();
        if (double_ <= -9.2e18) return std::numeric_limits<int64_t>::min();
        return static_cast<int64_t>(double_);
    case String:
        return std::strtoll(text_.ptr(), nullptr, 10);
    default:
        return 0;
    }
}

// Integers wrap to their low 32 bits instead of saturating, while doubles and texts saturate. A
// text goes through strtoll and then a double, so "3000000000" gives 2147483647.
int32_t CDDCommonVariant::getInt() const {
    switch (kind_) {
    case Int:
    case Bool:
        return static_cast<int32_t>(static_cast<uint32_t>(int_));
    case Double:
        return saturate(double_);
    case String:
        return saturate(static_cast<double>(std::strtoll(text_.ptr(), nullptr, 10)));
    default:
        return 0;
    }
}

// Texts are read by strtod, so a text without a leading number gives 0.0.
double CDDCommonVariant::getDouble() const {
    switch (kind_) {
    case Int:
    case Bool:
        return static_cast<double>(int_);
    case Double:
        return double_;
    case String:
        return std::strtod(text_.ptr(), nullptr);
    default:
        return 0.0;
    }
}

// A non-empty text is true whatever it says, so "0" and "false" both give true.
bool CDDCommonVariant::getBool() const {
    switch (kind_) {
    case Int:
    case Bool:
        return int_ != 0;
    case Double:
        return double_ != 0.0;
    case String:
        return text_.Length() > 0;
    case Address:
        return address_ != nullptr;
    default:
        return false;
    }
}

// Doubles print with %g, which keeps six significant digits, so 1234567.0 becomes "1.23457e+06".
// Bools give "1" or "0", and Address and Empty give the empty text.
CStrPP CDDCommonVariant::getString() const {
    char buffer[64];
    switch (kind_) {
    case Int:
        std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(int_));
        return CStrPP(buffer);
    case Bool:
        return CStrPP(int_ != 0 ? "1" : "0");
    case Double:
        std::snprintf(buffer, sizeof buffer, "%g", double_);
        return CStrPP(buffer);
    case String:
        return text_;
    default:
        return CStrPP();
    }
}

const void* CDDCommonVariant::getAddress() const { return kind_ == Address ? address_ : nullptr; }

// Unlike getString, bools read "true" or "false", and Empty and Address each get a word instead of
// an empty text.
std::string CDDCommonVariant::describe() const {
    switch (kind_) {
    case Empty:
        return "empty";
    case Address:
        return "address";
    case Bool:
        return int_ != 0 ? "true" : "false";
    default:
        return getString().str();
    }
}

namespace {

// -1, 0 or 1 for comparable values; 2 when the pair cannot be compared.
constexpr int kIncomparable = 2;

// Two numeric values compare exactly as int64 unless either one is a double; then they compare as
// doubles, and a NaN makes the pair incomparable. Two texts compare byte by byte. Every other pair
// is incomparable.
int compare(const CDDCommonVariant& left, const CDDCommonVariant& right) {
    if (left.isNumeric() && right.isNumeric()) {
        if (left.getKind() != CDDCommonVariant::Double && right.getKind() != CDDCommonVariant::Double) {
            int64_t a = left.getInt64();
            int64_t b = right.getInt64();
            return a < b ? -1 : (a > b ? 1 : 0);
        }
        double a = left.getDouble();
        double b = right.getDouble();
        if (std::isnan(a) || std::isnan(b)) return kIncomparable;
        return a < b ? -1 : (a > b ? 1 : 0);
    }
    if (left.getKind() == CDDCommonVariant::String && right.getKind() == CDDCommonVariant::String) {
        int c = left.getString().str().compare(right.getString().str());
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    return kIncomparable;
}

}  // namespace

// An incomparable pair fails every operator, != included, so NaN against 1.0 is neither equal,
// unequal, smaller nor larger.
bool operator==(const CDDCommonVariant& l, const CDDCommonVariant& r) { return compare(l, r) == 0; }
bool operator!=(const CDDCommonVariant& l, const CDDCommonVariant& r) {
    int c = compare(l, r);
    return c != 0 && c != kIncomparable;
}
bool operator<(const CDDCommonVariant& l, const CDDCommonVariant& r) { return compare(l, r) == -1; }
bool operator<=(const CDDCommonVariant& l, const CDDCommonVariant& r) {
    int c = compare(l, r);
    return c == -1 || c == 0;
}
bool operator>(const CDDCommonVariant& l, const CDDCommonVariant& r) { return compare(l, r) == 1; }
bool operator>=(const CDDCommonVariant& l, const CDDCommonVariant& r) {
    int c = compare(l, r);
    return c == 1 || c == 0;
}

namespace {

bool bothIntegral(const CDDCommonVariant& l, const CDDCommonVariant& r) {
    return l.getKind() != CDDCommonVariant::Double && r.getKind() != CDDCommonVariant::Double;
}

}  // namespace

// Non-numeric operands give a default-constructed value, and so does integer overflow, such as
// INT64_MIN minus 1. The result is an integer when neither side is a double, otherwise a double.
CDDCommonVariant operator-(const CDDCommonVariant& l, const CDDCommonVariant& r) {
    if (!l.isNumeric() || !r.isNumeric()) return CDDCommonVariant();
    if (bothIntegral(l, r)) {
        long long difference = 0;
        if (__builtin_sub_overflow(l.getInt64(), r.getInt64(), &difference)) return CDDCommonVariant();
        return CDDCommonVariant(difference);
    }
    return CDDCommonVariant(l.getDouble() - r.getDouble());
}

// Integer division truncates toward zero, so 7 / 2 gives 3 and -7 / 2 gives -3. A zero divisor
// gives a default-constructed value, and so does INT64_MIN / -1, whose quotient does not fit. When
// either side is a double, the values divide as doubles with no zero check.
CDDCommonVariant operator/(const CDDCommonVariant& l, const CDDCommonVariant& r) {
    if (!l.isNumeric() || !r.isNumeric()) return CDDCommonVariant();
    if (bothIntegral(l, r)) {
        int64_t divisor = r.getInt64();
        if (divisor == 0) return CDDCommonVariant();
        if (divisor == -1 && l.getInt64() == std::numeric_limits<int64_t>::min()) return CDDCommonVariant();
        return CDDCommonVariant(static_cast<long long>(l.getInt64() / divisor));
    }
    return CDDCommonVariant(l.getDouble() / r.getDouble());
}
