// What a host pays for each step of working with the plug-in, every step
// beside a baseline that does the same work with nothing of the plug-in in it:
//
//   Load        dlopen(RTLD_NOW | RTLD_LOCAL) + dlclose of the plug-in, beside
//               the same two calls on a one-function library built alike.
//   Open        creating the object, serve + attach and buildDefinitions, the
//               module already loaded; beside a memcpy of the information
//               that crosses at build time.
//   Teardown    detach, delete of the object, destruction of the host and all
//               it holds (not the unloading); beside a memcpy of the
//               information the host held.
//   Attributes  one attribute request for every item (a fresh copy from the
//               host, then calculateAttributes5); beside a memcpy of the
//               information of the filled objects.
//   Validity    the validity of every variable, method and menu; beside a
//               memcpy of the information of the fresh copies handed in.
//
// The host is told not to log its calls (a host that is not asked for a trace
// keeps none).
//
// Information bytes are what the data says, not what the classes occupy:
//   - a text: its length;
//   - a 32-bit integer or enumeration field (DDLong, sizes, masks, kinds,
//     numbers): 4; a double: 8; a flag: 1;
//   - a variant: 8 for an integer, double or address, 1 for a flag, its
//     length for a text, nothing when empty;
//   - a definition reference: ID (4) + kind (4) + the length of its name;
//   - a list entry: the information of its content; a definition list entry
//     adds its two list arguments (8);
//   - a field that can be left unset (default, constant unit, mask, constant,
//     block type, slot, index, access, validity...) only when it is set.
// Per object: its definition, label, help and the attributes-available flag,
// then by kind:
//   variable    class mask, read and write handling, constant unit, the type
//               (type, size, scaling factor, display and edit formats, range
//               count, each range's minimum and maximum, default, the two
//               highest enumerator indices, enumerators with value, text and
//               help, bit enumerators with mask, text, help and method
//               definition, dedicated values with value, text and help) and
//               the six action lists;
//   command     block (as a block object), slot, index, operation, and each
//               transaction's number and request and reply data items (kind,
//               reference definition, mask, constant);
//   menu        access, items (definition, qualification mask, text, help)
//               and the four action lists;
//   collection  members (name, definition, text, help);
//   unit        unit definition and reread set;
//   method      access, class mask, validity;
//   block       type, number, kind.
// A request or reply set counts its owner (transaction number + command
// definition) for each time it is handed over, a dependency set its
// variable's definition once; both add their members' definitions.
// A request's time includes the host's end of it: deleting the object it
// asked for.
//
// `dtm_bench --heap` measures instead the heap a host spends with the device
// open (loaded, attached, built, no call log) against the information it holds
// plus the plug-in's own definition of every item (ID, kind and name).
#include <benchmark/benchmark.h>

#include <dlfcn.h>
#include <malloc.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "host/PluginModule.h"

namespace {

const char* const kPlugin = DTM_PLUGIN_PATH;
const char* const kMinimalLibrary = DTM_MINIMAL_LIBRARY_PATH;

constexpr std::size_t kInt = 4;
constexpr std::size_t kDouble = 8;
constexpr std::size_t kFlag = 1;

std::size_t textBytes(const CStrPP& text) { return static_cast<std::size_t>(text.Length()); }

std::size_t variantBytes(const CDDCommonVariant& value) {
    switch (value.getKind()) {
    case CDDCommonVariant::Int:
    case CDDCommonVariant::Double:
    case CDDCommonVariant::Address:
        return 8;
    case CDDCommonVariant::Bool:
        return kFlag;
    case CDDCommonVariant::String:
        return value.getString().str().size();
    default:
        return 0;
    }
}

std::size_t definitionBytes(const CDDDefinition& definition) { return kInt + kInt + textBytes(definition.name()); }
std::size_t definitionBytes(const CDDDefinition* definition) {
    return definition != nullptr ? definitionBytes(*definition) : 0;
}

std::size_t listBytes(const CDDDefinitionList* list) {
    std::size_t bytes = 0;
    for (int32_t i = 0; list != nullptr && i < list->size(); ++i) {
        bytes += definitionBytes(list->at(i).definition) + 2 * kInt;
    }
    return bytes;
}

std::size_t typeBytes(const CDDType* type) {
    if (type == nullptr) return 0;
    std::size_t bytes = kInt /* type */ + kInt /* size */ + kDouble /* scaling */ + textBytes(type->getDisplayFormat()) +
                        textBytes(type->getEditFormat()) + kInt /* range count */ + kInt + kInt /* enum indices */;
    for (const CDDType::Range& range : type->getRanges()) bytes += variantBytes(range.min) + variantBytes(range.max);
    if (type->hasDefaultValue()) bytes += variantBytes(type->getDefaultValue());
    for (int32_t i = 0; i < type->enumerators().size(); ++i) {
        const CDDEnumerator& entry = type->enumerators().at(i);
        bytes += kInt + textBytes(entry.getDescription()) + textBytes(entry.getHelp());
    }
    for (int32_t i = 0; i < type->bitEnumerators().size(); ++i) {
        const CDDBitEnumerator& entry = type->bitEnumerators().at(i);
        bytes += kInt + textBytes(entry.getDescription()) + textBytes(entry.getHelp()) + definitionBytes(entry.getMethod());
    }
    for (int32_t i = 0; i < type->dedicatedValues().size(); ++i) {
        const CDDDedicatedValue& entry = type->dedicatedValues().at(i);
        bytes += variantBytes(entry.getValue()) + textBytes(entry.getDescription()) + textBytes(entry.getHelp());
    }
    return bytes;
}

std::size_t dataItemBytes(const CDDDataItemList* list) {
    std::size_t bytes = 0;
    for (int32_t i = 0; list != nullptr && i < list->size(); ++i) {
        const CDDDataItem& item = list->at(i);
        bytes += kInt + definitionBytes(item.reference().getDefinition());
        if (item.hasMask()) bytes += kInt;
        if (item.hasConstantValue()) bytes += variantBytes(item.getConstantValue());
    }
    return bytes;
}

std::size_t objectBytes(const CDDObject& object);

std::size_t kindBytes(const CDDObject& object) {
    switch (object.objectKind()) {
    case DD_KIND_VARIABLE: {
        const auto& variable = static_cast<const CDDVariable&>(object);
        std::size_t bytes = kInt /* class mask */ + 2 * kFlag /* handling */ + typeBytes(variable.typeInfo());
        if (variable.hasConstantUnit()) bytes += textBytes(variable.getConstantUnit());
        return bytes + listBytes(variable.getPreEditActions()) + listBytes(variable.getPostEditActions()) +
               listBytes(variable.getPreReadActions()) + listBytes(variable.getPostReadActions()) +
               listBytes(variable.getPreWriteActions()) + listBytes(variable.getPostWriteActions());
    }
    case DD_KIND_COMMAND: {
        const auto& command = static_cast<const CDDCommand&>(object);
        std::size_t bytes = kInt /* operation */;
        if (command.getBlock() != nullptr) bytes += objectBytes(*command.getBlock());
        if (command.getSlot() != nullptr) bytes += kInt;
        if (command.getIndex() != nullptr) bytes += kInt;
        const CDDTransactionSet* set = command.transactionSet();
        for (int32_t i = 0; set != nullptr && i < set->size(); ++i) {
            bytes += kInt + dataItemBytes(set->at(i).request()) + dataItemBytes(set->at(i).reply());
        }
        return bytes;
    }
    case DD_KIND_MENU: {
        const auto& menu = static_cast<const CDDMenu&>(object);
        std::size_t bytes = menu.hasAccess() ? kInt : 0;
        const CDDMenuItemList* items = menu.menuItems();
        for (int32_t i = 0; items != nullptr && i < items->size(); ++i) {
            const CDDMenuItem& item = items->at(i);
            bytes += definitionBytes(item.getDefinition()) + kInt + textBytes(item.getDescription()) +
                     textBytes(item.getHelp());
        }
        return bytes + listBytes(menu.getPreReadActions()) + listBytes(menu.getPostReadActions()) +
               listBytes(menu.getPreWriteActions()) + listBytes(menu.getPostWriteActions());
    }
    case DD_KIND_COLLECTION: {
        const CDDMemberSet* members = static_cast<const CDDCollection&>(object).memberSet();
        std::size_t bytes = 0;
        for (int32_t i = 0; members != nullptr && i < members->size(); ++i) {
            const CDDMember& member = members->at(i);
            bytes += textBytes(member.getName()) + definitionBytes(member.getDefinition()) +
                     textBytes(member.getDescription()) + textBytes(member.getHelp());
        }
        return bytes;
    }
    case DD_KIND_UNIT: {
        const auto& unit = static_cast<const CDDUnit&>(object);
        std::size_t bytes = definitionBytes(unit.getUnit());
        const CDDVariableDefinitionSet* reread = unit.reread();
        for (int32_t i = 0; reread != nullptr && i < reread->size(); ++i) bytes += definitionBytes(reread->at(i));
        return bytes;
    }
    case DD_KIND_METHOD: {
        const auto& method = static_cast<const CDDMethod&>(object);
        return (method.hasAccess() ? kInt : 0) + kInt /* class mask */ + (method.hasValidity() ? kFlag : 0);
    }
    case DD_KIND_BLOCK: {
        const auto& block = static_cast<const CDDBlock&>(object);
        return (block.hasType() ? kInt : 0) + kInt /* number */ + kInt /* kind */;
    }
    default:
        return 0;
    }
}

std::size_t objectBytes(const CDDObject& object) {
    return definitionBytes(object.getcDefinition()) + textBytes(object.getLabel()) + textBytes(object.getHelp()) +
           kFlag + kindBytes(object);
}

std::size_t memberBytes(const host::RecordingHost& host, const std::vector<int32_t>& ids) {
    std::size_t bytes = 0;
    for (int32_t id : ids) bytes += kInt + kInt + host.nameOf(id).size();
    return bytes;
}

// Published objects and the sets handed over with them: what crosses at build
// time and what the host holds afterwards.
std::size_t heldBytes(const host::RecordingHost& host) {
    std::size_t bytes = 0;
    for (int32_t id : host.addedIds()) {
        const CDDObject& published = *host.object(id);
        bytes += objectBytes(published);
        if (const host::TransactionSets* sets = host.transactionSets(id)) {
            const std::size_t owner = kInt + definitionBytes(published.getcDefinition());
            bytes += static_cast<std::size_t>(sets->requestCalls + sets->replyCalls) * owner +
                     memberBytes(host, sets->request) + memberBytes(host, sets->reply);
        }
        if (const std::vector<int32_t>* dependencies = host.dependencySet(id)) {
            bytes += definitionBytes(published.getcDefinition()) + memberBytes(host, *dependencies);
        }
    }
    return bytes;
}

bool hasValidity(const CDDObject& object) {
    const enumDDObjectKind kind = object.objectKind();
    return kind == DD_KIND_VARIABLE || kind == DD_KIND_METHOD || kind == DD_KIND_MENU;
}

// The module and a host on it, put together as a host application does, with
// the call log off.
struct Opened {
    explicit Opened(host::PluginModule& module) : host(std::make_unique<host::RecordingHost>()) {
        host->recordCalls(false);
        calc = module.attributeCalculation();
        host->serve(calc);
        calc->attach(host.get());
        calc->buildDefinitions();
    }
    ~Opened() { close(); }
    Opened(const Opened&) = delete;
    Opened& operator=(const Opened&) = delete;
    void close() {
        if (calc == nullptr) return;
        host->serve(nullptr);
        calc->detach();
        delete calc;
        calc = nullptr;
        host.reset();
    }
    std::unique_ptr<host::RecordingHost> host;
    IAttributeCalculation* calc = nullptr;
};

host::PluginModule& module() {
    static host::PluginModule loaded(kPlugin);
    return loaded;
}

bool validity(IAttributeCalculation& calc, CDDObject& object) {
    switch (object.objectKind()) {
    case DD_KIND_VARIABLE:
        return calc.calculateVariableValidity(0, &object);
    case DD_KIND_METHOD:
        return calc.calculateMethodValidity(0, &object);
    default:
        return calc.calculateMenuValidity(0, &object);
    }
}

// The information each operation moves, measured once.
struct Volumes {
    std::size_t held = 0;
    std::size_t attributes = 0;
    std::size_t validity = 0;
};

const Volumes& volumes() {
    static const Volumes measured = [] {
        Volumes v;
        Opened opened(module());
        host::RecordingHost& host = *opened.host;
        v.held = heldBytes(host);
        for (int32_t id : host.addedIds()) {
            std::unique_ptr<CDDObject> object = host.newObject(id);
            if (hasValidity(*object)) v.validity += objectBytes(*object);
            opened.calc->calculateAttributes5(0, object.get());
            v.attributes += objectBytes(*object);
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
    state.counters["bytes"] = static_cast<double>(bytes);
}

void loadAndUnload(benchmark::State& state, const char* path) {
    // A library that stays mapped after dlclose would make every later dlopen a mere count.
    void* first = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (first == nullptr) return state.SkipWithError(dlerror());
    dlclose(first);
    if (void* still = dlopen(path, RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD)) {
        dlclose(still);
        return state.SkipWithError("the library stays loaded after dlclose");
    }
    for (auto _ : state) {
        void* handle = dlopen(path, RTLD_NOW | RTLD_LOCAL);
        benchmark::DoNotOptimize(handle);
        dlclose(handle);
    }
}

void Load_Plugin(benchmark::State& state) { loadAndUnload(state, kPlugin); }
void Load_Baseline(benchmark::State& state) { loadAndUnload(state, kMinimalLibrary); }

void Open_Plugin(benchmark::State& state) {
    host::PluginModule& loaded = module();
    volumes();  // the first open in a process also faults the plug-in's pages in
    for (auto _ : state) {
        auto opened = std::make_unique<Opened>(loaded);
        benchmark::DoNotOptimize(opened.get());
        state.PauseTiming();
        opened.reset();
        state.ResumeTiming();
    }
}
void Open_Baseline(benchmark::State& state) { copyBaseline(state, volumes().held); }

void Teardown_Plugin(benchmark::State& state) {
    host::PluginModule& loaded = module();
    volumes();
    for (auto _ : state) {
        state.PauseTiming();
        auto opened = std::make_unique<Opened>(loaded);
        state.ResumeTiming();
        opened->close();
        benchmark::DoNotOptimize(opened.get());
    }
}
void Teardown_Baseline(benchmark::State& state) { copyBaseline(state, volumes().held); }

void Attributes_Plugin(benchmark::State& state) {
    Opened opened(module());
    host::RecordingHost& host = *opened.host;
    const std::vector<int32_t> ids = host.addedIds();
    for (auto _ : state) {
        for (int32_t id : ids) {
            std::unique_ptr<CDDObject> object = host.newObject(id);
            opened.calc->calculateAttributes5(0, object.get());
            benchmark::DoNotOptimize(object.get());
        }
    }
}
void Attributes_Baseline(benchmark::State& state) { copyBaseline(state, volumes().attributes); }

void Validity_Plugin(benchmark::State& state) {
    Opened opened(module());
    host::RecordingHost& host = *opened.host;
    std::vector<int32_t> ids;
    for (int32_t id : host.addedIds()) {
        if (hasValidity(*host.object(id))) ids.push_back(id);
    }
    for (auto _ : state) {
        for (int32_t id : ids) {
            std::unique_ptr<CDDObject> object = host.newObject(id);
            benchmark::DoNotOptimize(validity(*opened.calc, *object));
        }
    }
    state.counters["items"] = static_cast<double>(ids.size());
}
void Validity_Baseline(benchmark::State& state) { copyBaseline(state, volumes().validity); }

// Heap in use with the device open against the information the host holds and
// the plug-in's own definition of every item. Run before anything else loads.
int heapReport() {
    const std::size_t before = mallinfo2().uordblks;
    auto loaded = std::make_unique<host::PluginModule>(kPlugin);
    auto opened = std::make_unique<Opened>(*loaded);
    const std::size_t open = mallinfo2().uordblks;
    const host::RecordingHost& host = *opened->host;
    std::size_t definitions = 0;
    for (int32_t id : host.addedIds()) definitions += definitionBytes(host.object(id)->getcDefinition());
    std::printf("items %zu\nheap_bytes %zu\nheld_bytes %zu\ndefinition_bytes %zu\n", host.addedIds().size(),
                open - before, heldBytes(host), definitions);
    opened.reset();
    loaded.reset();
    return 0;
}

}  // namespace

BENCHMARK(Load_Plugin)->Unit(benchmark::kMicrosecond);
BENCHMARK(Load_Baseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(Open_Plugin)->Unit(benchmark::kMicrosecond);
BENCHMARK(Open_Baseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(Teardown_Plugin)->Unit(benchmark::kMicrosecond);
BENCHMARK(Teardown_Baseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(Attributes_Plugin)->Unit(benchmark::kMicrosecond);
BENCHMARK(Attributes_Baseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(Validity_Plugin)->Unit(benchmark::kMicrosecond);
BENCHMARK(Validity_Baseline)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    host::keepFreedMemoryForLaterRequests();
    if (argc == 2 && std::strcmp(argv[1], "--heap") == 0) return heapReport();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
