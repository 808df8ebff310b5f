// GetInformation when no memory can be had. The allocation it makes is the
// non-throwing one, replaced here so that a test can make it fail.
#include <gtest/gtest.h>

#include <new>

#include "dtm/Exports.h"

namespace {
bool refuseAllocation = false;
}  // namespace

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (refuseAllocation) return nullptr;
    try {
        return ::operator new(size);
    } catch (...) {
        return nullptr;
    }
}

namespace {

TEST(GetInformation, GivesNullWhenMemoryRunsOut) {
    refuseAllocation = true;
    IDeviceInformation* info = GetInformation();
    refuseAllocation = false;
    EXPECT_EQ(info, nullptr);
}

}  // namespace
