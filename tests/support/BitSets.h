// Bit-enumerated variables (permitted modes, alarm sums): a case and its check.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/Expectations.h"

namespace bit_sets {

using Entries = std::vector<std::pair<DDLong, std::string>>;

struct BitSetCase {
    int32_t id;
    uint32_t classFlags;
    int32_t size;
    DDLong maxBitIndex;
    std::optional<int32_t> defaultValue;
    Entries bits;
};

// A filled bit set as the case states it: read only, no unit, no format, no
// range; each bit with an empty help and the empty definition as its method.
inline void checkBitSet(const CDDVariable& v, const BitSetCase& c) {
    const std::string name = v.getcDefinition()->name().str();
    EXPECT_EQ(v.classFlags().getMask(), c.classFlags) << name;
    EXPECT_TRUE(v.getHandling(DD_HANDLING_READ)) << name;
    EXPECT_FALSE(v.getHandling(DD_HANDLING_WRITE)) << name;
    EXPECT_FALSE(v.hasConstantUnit()) << name;
    const CDDType* t = v.typeInfo();
    ASSERT_NE(t, nullptr) << name;
    EXPECT_EQ(t->getType(), DD_TYPE_BIT_ENUMERATED) << name;
    EXPECT_EQ(t->getSize(), c.size) << name;
    EXPECT_EQ(t->getMaxBitEnumIndex(), c.maxBitIndex) << name;
    EXPECT_EQ(t->getDisplayFormat().str(), "") << name;
    EXPECT_EQ(t->getEditFormat().str(), "") << name;
    EXPECT_TRUE(t->getRanges().empty()) << name;
    EXPECT_EQ(t->enumerators().size(), 0) << name;
    ASSERT_EQ(t->hasDefaultValue(), c.defaultValue.has_value()) << name;
    if (c.defaultValue) expectVariant(t->getDefaultValue(), integerVariant(*c.defaultValue), name);
    Entries bits;
    for (int32_t i = 0; i < t->bitEnumerators().size(); ++i) {
        const CDDBitEnumerator& bit = t->bitEnumerators().at(i);
        bits.emplace_back(bit.getMask(), bit.getDescription().str());
        EXPECT_EQ(bit.getHelp().str(), "") << name;
        EXPECT_EQ(bit.getMethod().getID(), 0) << name;
        EXPECT_EQ(bit.getMethod().name().str(), "") << name;
    }
    EXPECT_EQ(bits, c.bits) << name;
}

}  // namespace bit_sets
