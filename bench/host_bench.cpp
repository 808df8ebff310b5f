// What a host pays to open the plug-in and to ask it about every item, each
// beside a memcpy of as many bytes, so that the ratio of the two times shows
// the cost of the calls over plain data movement.
//
// Bytes an operation moves: the footprint of the objects that cross the
// boundary, counted by objectBytes() below as each object's class size plus
// the bytes of its texts and of the entries of its lists (types, enumerators,
// menu items, transactions, members). Opening adds the plug-in file's size
// (the loader reads it) and the request, reply and dependency sets handed over
// at build time; an attribute request counts the object as filled in; a
// validity request counts the fresh object copy it is given.
#include <benchmark/benchmark.h>

#include <sys/stat.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "host/PluginModule.h"

namespace {

const char* const kPlugin = DTM_PLUGIN_PATH;

std::size_t textBytes(const CStrPP& text) { return static_cast<std::size_t>(text.Length()); }

std::size_t listBytes(const CDDDefinitionList* list) {
    return list != nullptr ? sizeof(CDDDefinitionList) + list->size() * sizeof(CDDDefinitionList::Entry) : 0;
}

std::size_t typeBytes(const CDDType* type) {
    if (type == nullptr) return 0;
    std::size_t bytes = sizeof(CDDType) + textBytes(type->getDisplayFormat()) + textBytes(type->getEditFormat()) +
                        type->getRanges().size() * sizeof(CDDType::Range);
    for (int32_t i = 0; i < type->enumerators().size(); ++i) {
        const CDDEnumerator& entry = type->enumerators().at(i);
        bytes += sizeof(CDDEnumerator) + textBytes(entry.getDescription()) + textBytes(entry.getHelp());
    }
    for (int32_t i = 0; i < type->bitEnumerators().size(); ++i) {
        const CDDBitEnumerator& entry = type->bitEnumerators().at(i);
        bytes += sizeof(CDDBitEnumerator) + textBytes(entry.getDescription()) + textBytes(entry.getHelp());
    }
    return bytes + type->dedicatedValues().size() * sizeof(CDDDedicatedValue);
}

std::size_t dataItemBytes(const CDDDataItemList* list) {
    return list != nullptr ? sizeof(CDDDataItemList) + list->size() * (sizeof(CDDDataItem) + sizeof(CDDDefinition)) : 0;
}

std::size_t objectBytes(const CDDObject& object) {
    std::size_t bytes = textBytes(object.getcDefinition()->name()) + textBytes(object.getLabel()) + textBytes(object.getHelp());
    if (const auto* variable = dynamic_cast<const CDDVariable*>(&object)) {
        bytes += sizeof(CDDVariable) + typeBytes(variable->typeInfo()) + listBytes(variable->getPreEditActions()) +
                 listBytes(variable->getPostEditActions()) + listBytes(variable->getPreReadActions()) +
                 listBytes(variable->getPostReadActions()) + listBytes(variable->getPreWriteActions()) +
                 listBytes(variable->getPostWriteActions());
    } else if (const auto* command = dynamic_cast<const CDDCommand*>(&object)) {
        bytes += sizeof(CDDCommand) + (command->getBlock() != nullptr ? sizeof(CDDBlock) : 0);
        const CDDTransactionSet* set = command->transactionSet();
        for (int32_t i = 0; set != nullptr && i < set->size(); ++i) {
            bytes += sizeof(CDDTransaction) + dataItemBytes(set->at(i).request()) + dataItemBytes(set->at(i).reply());
        }
    } else if (const auto* menu = dynamic_cast<const CDDMenu*>(&object)) {
        bytes += sizeof(CDDMenu);
        const CDDMenuItemList* items = menu->menuItems();
        for (int32_t i = 0; items != nullptr && i < items->size(); ++i) {
            bytes += sizeof(CDDMenuItem) + sizeof(CDDDefinition) + textBytes(items->at(i).getDescription());
        }
    } else if (const auto* collection = dynamic_cast<const CDDCollection*>(&object)) {
        bytes += sizeof(CDDCollection);
        const CDDMemberSet* members = collection->memberSet();
        for (int32_t i = 0; members != nullptr && i < members->size(); ++i) {
            const CDDMember& member = members->at(i);
            bytes += sizeof(CDDMember) + sizeof(CDDDefinition) + textBytes(member.getName()) +
                     textBytes(member.getDescription()) + textBytes(member.getHelp());
        }
    } else if (const auto* unit = dynamic_cast<const CDDUnit*>(&object)) {
        bytes += sizeof(CDDUnit) + sizeof(CDDDefinition) +
                 (unit->reread() != nullptr ? unit->reread()->size() * sizeof(CDDDefinition) : 0);
    } else if (dynamic_cast<const CDDMethod*>(&object) != nullptr) {
        bytes += sizeof(CDDMethod);
    } else {
        bytes += sizeof(CDDBlock);
    }
    return bytes;
}

std::size_t fileBytes(const char* path) {
    struct stat status {};
    return stat(path, &status) == 0 ? static_cast<std::size_t>(status.st_size) : 0;
}

bool hasValidity(const CDDObject& object) {
    const enumDDObjectKind kind = object.objectKind();
    return kind == DD_KIND_VARIABLE || kind == DD_KIND_METHOD || kind == DD_KIND_MENU;
}

// The bytes each operation moves, measured once on an opened session.
struct Volumes {
    std::size_t open = 0;
    std::size_t attributes = 0;
    std::size_t validity = 0;
};

const Volumes& volumes() {
    static const Volumes measured = [] {
        Volumes v;
        host::Session session(kPlugin);
        host::RecordingHost& host = session.host();
        v.open = fileBytes(kPlugin);
        for (int32_t id : host.addedIds()) {
            const CDDObject& published = *host.object(id);
            v.open += objectBytes(published);
            if (const host::TransactionSets* sets = host.transactionSets(id)) {
                v.open += (sets->request.size() + sets->reply.size()) * sizeof(CDDDefinition);
            }
            if (const std::vector<int32_t>* dependencies = host.dependencySet(id)) {
                v.open += dependencies->size() * sizeof(CDDDefinition);
            }
            v.attributes += objectBytes(*session.attributes(id));
            if (hasValidity(published)) v.validity += objectBytes(published);
        }
        return v;
    }();
    return measured;
}

void copyBaseline(benchmark::State& state, std::size_t bytes) {
    std::vector<char> source(bytes, 'x');
    std::vector<char> target(bytes);
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), bytes);
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

// Load, attach and build; the session's end (detach, delete, unload) is timed too,
// as every open is paired with one.
void Open_Plugin(benchmark::State& state) {
    for (auto _ : state) {
        host::Session session(kPlugin);
        benchmark::DoNotOptimize(&session);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * volumes().open));
}
void Open_MemcpyBaseline(benchmark::State& state) { copyBaseline(state, volumes().open); }

// One attribute request for every item.
void Attributes_EveryItem(benchmark::State& state) {
    host::Session session(kPlugin);
    host::RecordingHost& host = session.host();
    const std::vector<int32_t> ids = host.addedIds();
    for (auto _ : state) {
        for (int32_t id : ids) benchmark::DoNotOptimize(session.attributes(id));
        host.clearCalls();  // the log would otherwise grow with every pass
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * volumes().attributes));
}
void Attributes_MemcpyBaseline(benchmark::State& state) { copyBaseline(state, volumes().attributes); }

// One validity request for every variable, method and menu.
void Validity_EveryVariableMethodMenu(benchmark::State& state) {
    host::Session session(kPlugin);
    host::RecordingHost& host = session.host();
    std::vector<int32_t> ids;
    for (int32_t id : host.addedIds()) {
        if (hasValidity(*host.object(id))) ids.push_back(id);
    }
    for (auto _ : state) {
        for (int32_t id : ids) benchmark::DoNotOptimize(session.valid(id));
        host.clearCalls();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * volumes().validity));
}
void Validity_MemcpyBaseline(benchmark::State& state) { copyBaseline(state, volumes().validity); }

}  // namespace

BENCHMARK(Open_Plugin)->Unit(benchmark::kMicrosecond);
BENCHMARK(Open_MemcpyBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(Attributes_EveryItem)->Unit(benchmark::kMicrosecond);
BENCHMARK(Attributes_MemcpyBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(Validity_EveryVariableMethodMenu)->Unit(benchmark::kMicrosecond);
BENCHMARK(Validity_MemcpyBaseline)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
