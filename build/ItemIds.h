// Item IDs by name: ID_<item name>.
#pragma once

#include <cstdint>

enum ItemId : int32_t {
#define DD_ITEM(id, name) ID_##name = id,
#include "build/catalogue.def"
};

constexpr int32_t kItemCount = 3083;
constexpr int32_t kTableSize = kItemCount + 1;  // entry 0 belongs to no item
