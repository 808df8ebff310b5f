// Item IDs by name: ID_<item name>.
#pragma once

#include <cstdint>

#include "catalogue/ItemCount.h"

enum ItemId : int32_t {
#define DD_ITEM(id, name) ID_##name = id,
#include "catalogue/catalogue.def"
};
