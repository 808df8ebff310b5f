/*
 * Checks how CDDCommonVariant compares, keeps its kind, converts and does arithmetic. Two
 * parameterised tables drive most of it. Each comparison row states what all six operators must
 * return, and each arithmetic row states the kind and value an expression must produce. Numbers of
 * mixed kinds compare by value. Any pair involving a string against a number, an empty value or an
 * address makes all six comparisons false, including !=.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "ddrt/CommonVariant.h"

namespace {

using V = CDDCommonVariant;

// The name becomes the suffix of the test instance. Each row lists all six results, because != is
// not always the negation of ==.
struct Comparison {
    const char* name;
    V left;
    V right;
    // Expected ==, !=, <, <=, >, >=
    bool eq, ne, lt, le, gt, ge;
};

class VariantComparison : public ::testing::TestWithParam<Comparison> {};

TEST_P(VariantComparison, AllSixOperatorsFollowTheMixedKindRule) {
    const Comparison& c = GetParam();
    EXPECT_EQ(c.left == c.right, c.eq);
    EXPECT_EQ(c.left != c.right, c.ne);
    EXPECT_EQ(c.left < c.right, c.lt);
    EXPECT_EQ(c.left <= c.right, c.le);
    EXPECT_EQ(c.left > c.right, c.gt);
    EXPECT_EQ(c.left >= c.right, c.ge);
}

// The lambda names each instance after its row, so a failure shows which case broke.
INSTANTIATE_TEST_SUITE_P(
    Table, VariantComparison,
    ::testing::Values(
        Comparison{"IntEqualInt", V(16), V(16), true, false, false, true, false, true},
        Comparison{"IntBelowInt", V(3), V(16), false, true, true, true, false, false},
        Comparison{"NegativeInt", V(-1), V(0), false, true, true, true, false, false},
        Comparison{"IntAgainstEqualDouble", V(2), V(2.0), true, false, false, true, false, true},
        Comparison{"DoubleAboveInt", V(2.5), V(2), false, true, false, false, true, true},
        Comparison{"FloatAgainstInt", V(1.0f), V(1), true, false, false, true, false, true},
        Comparison{"BoolAsOne", V(true), V(1), true, false, false, true, false, true},
        Comparison{"UnsignedAboveSignedRange", V(uint32_t{0xFFFFFFFFu}), V(1), false, true, false, false, true, true},
        Comparison{"StringEqual", V("abc"), V("abc"), true, false, false, true, false, true},
        Comparison{"StringOrder", V("abc"), V("abd"), false, true, true, true, false, false},
        Comparison{"StringAgainstInt", V("16"), V(16), false, false, false, false, false, false},
        Comparison{"EmptyAgainstInt", V(), V(0), false, false, false, false, false, false},
        Comparison{"EmptyAgainstEmpty", V(), V(), false, false, false, false, false, false},
        Comparison{"AddressAgainstInt", V::fromAddress(nullptr), V(0), false, false, false, false, false, false}),
    [](const ::testing::TestParamInfo<Comparison>& info) { return std::string(info.param.name); });

TEST(Variant, KeepsItsKind) {
    EXPECT_EQ(V().getKind(), V::Empty);
    EXPECT_EQ(V(7).getKind(), V::Int);
    EXPECT_EQ(V(7.5).getKind(), V::Double);
    EXPECT_EQ(V(true).getKind(), V::Bool);
    EXPECT_EQ(V("x").getKind(), V::String);
    V copy = V(3.25);
    EXPECT_EQ(copy.getKind(), V::Double);
    copy = V("text");
    EXPECT_EQ(copy.getKind(), V::String);
    EXPECT_EQ(copy.getString().str(), "text");
}

// Converting to int truncates toward zero (2.9 gives 2, -2.9 gives -2), 1e12 clamps to the int32
// maximum, and a numeric string is parsed. Unsigned 0x80000000 is expected as the int32 minimum
// instead of clamping.
TEST(Variant, Conversions) {
    EXPECT_EQ(V(2.9).getInt(), 2);
    EXPECT_EQ(V(-2.9).getInt(), -2);
    EXPECT_EQ(V(1e12).getInt(), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(V("123").getInt(), 123);
    EXPECT_EQ(V(uint32_t{0x80000000u}).getInt(), std::numeric_limits<int32_t>::min());
    EXPECT_DOUBLE_EQ(V(3).getDouble(), 3.0);
    EXPECT_TRUE(V(5).getBool());
    EXPECT_FALSE(V(0.0).getBool());
    EXPECT_EQ(V(42).getString().str(), "42");
    EXPECT_EQ(V().getString().str(), "");
    // An empty variant reads as 0 and as the empty string.
    EXPECT_EQ(V().getInt(), 0);
}

// kind is the expected kind of the result, and value is checked only when that kind is not Empty.
struct Arithmetic {
    const char* name;
    V result;
    V::Kind kind;
    double value;
};

class VariantArithmetic : public ::testing::TestWithParam<Arithmetic> {};

TEST_P(VariantArithmetic, KindAndValue) {
    const Arithmetic& a = GetParam();
    EXPECT_EQ(a.result.getKind(), a.kind);
    // An Empty result has no value to compare, so only its kind is checked.
    if (a.kind != V::Empty) {
        EXPECT_DOUBLE_EQ(a.result.getDouble(), a.value);
    }
}

// Int with Int gives Int, and 7 / 2 truncates to 3. A double on either side gives Double. Division
// by zero, a string operand, an empty operand and long long overflow each give Empty.
INSTANTIATE_TEST_SUITE_P(
    Table, VariantArithmetic,
    ::testing::Values(Arithmetic{"IntMinusInt", V(7) - V(10), V::Int, -3},
                      Arithmetic{"IntDivisionTruncates", V(7) / V(2), V::Int, 3},
                      Arithmetic{"DoubleMakesDouble", V(7) / V(2.0), V::Double, 3.5},
                      Arithmetic{"DoubleMinusInt", V(1.5) - V(1), V::Double, 0.5},
                      Arithmetic{"IntDivisionByZero", V(1) / V(0), V::Empty, 0},
                      Arithmetic{"StringMinusInt", V("a") - V(1), V::Empty, 0},
                      Arithmetic{"EmptyDivided", V() / V(2), V::Empty, 0},
                      Arithmetic{"Overflow", V(std::numeric_limits<long long>::min()) - V(1), V::Empty, 0}),
    [](const ::testing::TestParamInfo<Arithmetic>& info) { return std::string(info.param.name); });

}  // namespace
