// How many items the device description has; every per-item table has one
// entry more, because entry 0 belongs to no item.
#pragma once

#include <cstdint>

constexpr int32_t kItemCount = 3083;
constexpr int32_t kTableSize = kItemCount + 1;
