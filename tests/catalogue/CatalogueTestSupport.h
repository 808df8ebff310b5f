// Shared by the build tests: the item catalogue as data, a plug-in built once
// against the reference host, and a log of dying definitions.
#pragma once

#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "calc/AttributeCalculation.h"
#include "host/RecordingHost.h"

namespace buildtest {

struct CatalogueEntry {
    int32_t id;
    std::string name;
    enumDDObjectKind kind;
    enumDDVariableType type;  // variables only
    uint32_t mask;            // variables only
};

// Every entry of catalogue/catalogue.def, in ID order.
inline const std::vector<CatalogueEntry>& catalogue() {
    // Constant data first: 3,083 entries that each build a std::string compile very slowly.
    struct Raw {
        int32_t id;
        const char* name;
        enumDDObjectKind kind;
        enumDDVariableType type;
        uint32_t mask;
    };
    static const Raw kEntries[] = {
#define DD_VARIABLE(id, name, type, mask) {id, #name, DD_KIND_VARIABLE, type, mask},
#define DD_COMMAND(id, name) {id, #name, DD_KIND_COMMAND, DD_TYPE_FLOAT, 0u},
#define DD_MENU(id, name) {id, #name, DD_KIND_MENU, DD_TYPE_FLOAT, 0u},
#define DD_METHOD(id, name) {id, #name, DD_KIND_METHOD, DD_TYPE_FLOAT, 0u},
#define DD_COLLECTION(id, name) {id, #name, DD_KIND_COLLECTION, DD_TYPE_FLOAT, 0u},
#define DD_UNIT(id, name) {id, #name, DD_KIND_UNIT, DD_TYPE_FLOAT, 0u},
#define DD_BLOCK(id, name) {id, #name, DD_KIND_BLOCK, DD_TYPE_FLOAT, 0u},
#include "catalogue/catalogue.def"
    };
    static const std::vector<CatalogueEntry> entries = [] {
        std::vector<CatalogueEntry> list;
        for (const Raw& raw : kEntries) list.push_back(CatalogueEntry{raw.id, raw.name, raw.kind, raw.type, raw.mask});
        return list;
    }();
    return entries;
}

inline const CatalogueEntry* entryNamed(const std::string& name) {
    static const std::map<std::string, const CatalogueEntry*> byName = [] {
        std::map<std::string, const CatalogueEntry*> map;
        for (const CatalogueEntry& entry : catalogue()) map[entry.name] = &entry;
        return map;
    }();
    const auto found = byName.find(name);
    return found != byName.end() ? found->second : nullptr;
}

inline bool isVariable(const std::string& name) {
    const CatalogueEntry* entry = entryNamed(name);
    return entry != nullptr && entry->kind == DD_KIND_VARIABLE;
}

// IDs of one kind, ascending.
inline std::vector<int32_t> idsOfKind(enumDDObjectKind kind) {
    std::vector<int32_t> ids;
    for (const CatalogueEntry& entry : catalogue()) {
        if (entry.kind == kind) ids.push_back(entry.id);
    }
    return ids;
}

// A host and a plug-in object with its definitions built, made once for all
// tests that only look at the result.
struct BuiltPlugin {
    host::RecordingHost host;
    CAttributeCalculation calc;
    BuiltPlugin() {
        calc.attach(&host);
        calc.buildDefinitions();
    }
};

inline const BuiltPlugin& built() {
    static const std::unique_ptr<BuiltPlugin> plugin = std::make_unique<BuiltPlugin>();
    return *plugin;
}

// Definitions that die while it lives, by ID and address.
class DeathLog {
public:
    struct Death {
        int32_t id;
        const CDDDefinition* address;
    };
    DeathLog() {
        current() = this;
        CDDDefinition::setDestructionObserver(&DeathLog::observe);
    }
    ~DeathLog() {
        CDDDefinition::setDestructionObserver(nullptr);
        current() = nullptr;
    }
    DeathLog(const DeathLog&) = delete;
    DeathLog& operator=(const DeathLog&) = delete;

    std::vector<Death> deaths;

private:
    static DeathLog*& current() {
        static DeathLog* log = nullptr;
        return log;
    }
    static void observe(const CDDDefinition& dying) {
        if (current() != nullptr) current()->deaths.push_back({dying.getID(), &dying});
    }
};

}  // namespace buildtest
