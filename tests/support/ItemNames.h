// Item IDs by name, as the catalogue lists them (itemIdNamed: 0 for a name
// it lacks).
#pragma once

#include <cstdint>
#include <map>
#include <string>

inline const std::map<std::string, int32_t>& itemsByName() {
    // Constant data first: 3,083 entries that each build a std::string compile very slowly.
    struct Raw {
        const char* name;
        int32_t id;
    };
    static const Raw kItems[] = {
#define DD_ITEM(id, name) {#name, id},
#include "catalogue/catalogue.def"
#undef DD_ITEM
    };
    static const std::map<std::string, int32_t> byName = [] {
        std::map<std::string, int32_t> items;
        for (const Raw& raw : kItems) items.emplace(raw.name, raw.id);
        return items;
    }();
    return byName;
}

inline int32_t itemIdNamed(const std::string& name) {
    const auto found = itemsByName().find(name);
    return found != itemsByName().end() ? found->second : 0;
}
