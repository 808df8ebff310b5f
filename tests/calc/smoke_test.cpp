/*
 * Builds one calculation object without a host and checks it is available.
 */
#include <gtest/gtest.h>

#include "calc/AttributeCalculation.h"

TEST(Smoke, CreatesObject) {
    CAttributeCalculation calc;
    EXPECT_TRUE(calc.isAvailable());
}
