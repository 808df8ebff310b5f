// Creation of every item definition, handed to the host kind by kind.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "calc/AttributeCalculation.h"

void CAttributeCalculation::buildDefinitions() {
    // A second build would replace the definitions the host already holds.
    if (definitionsBuilt_ || hostInterface == nullptr) return;
    definitionsBuilt_ = true;
    try {
        buildVariableLists();
        buildBlocks();
        buildConnections();
        buildItemArrays();
        buildArrays();
        buildRecords();
        buildVariables();
        buildCommands();
        buildMenus();
        buildMethods();
        buildCollections();
        buildRelations();
        buildResponseCodes();
        buildTransactions();
        buildVariableDependencies();
    } catch (...) {
        // The definitions made so far stay in the table and die with the object.
    }
}

template <typename Object>
void CAttributeCalculation::handOver(Object& object) {
    IDefinitionProvider* definitions = provider();
    if (definitions != nullptr) definitions->addObject(&object);
}

namespace {

// Stores a new definition in the table; the table owns it from here on.
CDDDefinition& storeDefinition(CDDDefinition** table, const CStrPP& name, int32_t id, enumDDObjectKind kind) {
    auto definition = std::make_unique<CDDDefinition>(id, name, kind);
    delete table[id];
    table[id] = definition.release();
    return *table[id];
}

}  // namespace

void CAttributeCalculation::makeVariable(CStrPP name, int32_t id, enumDDVariableType type, uint32_t classMask) {
    CDDDefinition& definition = storeDefinition(definitionTable, name, id, DD_KIND_VARIABLE);
    CDDVariable variable(definition);
    variable.setTypeInfo(new CDDType(type));
    for (int32_t flag = 0; flag < kClassFlagCount; ++flag) {
        variable.getClass()->putClassInfo(flag, (classMask >> flag) & 1u);
    }
    handOver(variable);
}

#define DD_DEFINE_MAKER(maker, ObjectClass, kind, ...)                              \
    void CAttributeCalculation::maker(CStrPP name, int32_t id) {                     \
        CDDDefinition& definition = storeDefinition(definitionTable, name, id, kind); \
        ObjectClass object(definition __VA_ARGS__);                                   \
        handOver(object);                                                             \
    }
DD_DEFINE_MAKER(makeCommand, CDDCommand, DD_KIND_COMMAND)
DD_DEFINE_MAKER(makeMenu, CDDMenu, DD_KIND_MENU)
DD_DEFINE_MAKER(makeMethod, CDDMethod, DD_KIND_METHOD)
DD_DEFINE_MAKER(makeUnit, CDDUnit, DD_KIND_UNIT)
DD_DEFINE_MAKER(makeCollection, CDDCollection, DD_KIND_COLLECTION)
DD_DEFINE_MAKER(makeBlock, CDDBlock, DD_KIND_BLOCK, , 0)
DD_DEFINE_MAKER(makeEditDisplay, CDDEditDisplay, DD_KIND_EDIT_DISPLAY)
DD_DEFINE_MAKER(makeRefresh, CDDRefresh, DD_KIND_REFRESH)
DD_DEFINE_MAKER(makeWriteAsOne, CDDWriteAsOne, DD_KIND_WRITE_AS_ONE)
DD_DEFINE_MAKER(makeArray, CDDArray, DD_KIND_ARRAY)
DD_DEFINE_MAKER(makeItemArray, CDDItemArray, DD_KIND_ITEM_ARRAY)
DD_DEFINE_MAKER(makeConnection, CDDConnection, DD_KIND_CONNECTION)
DD_DEFINE_MAKER(makeRecord, CDDRecord, DD_KIND_RECORD)
DD_DEFINE_MAKER(makeVariableList, CDDVariableList, DD_KIND_VARIABLE_LIST)
DD_DEFINE_MAKER(makeResponseCodes, CDDResponseCodes, DD_KIND_RESPONSE_CODES)
#undef DD_DEFINE_MAKER

// One maker call per catalogue entry of the kind, in ascending ID. The entries
// are constant data expanded from the catalogue, so that the builders stay
// small functions (a call written out per item makes a function of thousands
// of statements, which compiles very slowly, above all with sanitizers).
namespace {

// Every item's name, one after the other, each with its terminating zero.
// The tables below hold a name's offset in here rather than its address: a
// table of addresses would be relocated, page by page, at every load.
struct ItemNames {
#define DD_ITEM(id, name) char n##id[sizeof(#name)];
#include "catalogue/catalogue.def"
};

constexpr ItemNames kItemNames = {
#define DD_ITEM(id, name) #name,
#include "catalogue/catalogue.def"
};

CStrPP itemName(uint32_t offset) { return CStrPP(reinterpret_cast<const char*>(&kItemNames) + offset); }

struct NamedItem {
    int32_t id;
    uint32_t name;  // offset in kItemNames
};

struct VariableItem {
    int32_t id;
    uint32_t name;  // offset in kItemNames
    enumDDVariableType type;
    uint32_t mask;
};

#define DD_NAME(id) static_cast<uint32_t>(offsetof(ItemNames, n##id))

constexpr NamedItem kBlocks[] = {
#define DD_BLOCK(id, name) {id, DD_NAME(id)},
#include "catalogue/catalogue.def"
};
constexpr VariableItem kVariables[] = {
#define DD_VARIABLE(id, name, type, mask) {id, DD_NAME(id), type, mask},
#include "catalogue/catalogue.def"
};
constexpr NamedItem kCommands[] = {
#define DD_COMMAND(id, name) {id, DD_NAME(id)},
#include "catalogue/catalogue.def"
};
constexpr NamedItem kMenus[] = {
#define DD_MENU(id, name) {id, DD_NAME(id)},
#include "catalogue/catalogue.def"
};
constexpr NamedItem kMethods[] = {
#define DD_METHOD(id, name) {id, DD_NAME(id)},
#include "catalogue/catalogue.def"
};
constexpr NamedItem kCollections[] = {
#define DD_COLLECTION(id, name) {id, DD_NAME(id)},
#include "catalogue/catalogue.def"
};
constexpr NamedItem kRelations[] = {
#define DD_UNIT(id, name) {id, DD_NAME(id)},
#include "catalogue/catalogue.def"
};

#undef DD_NAME

}  // namespace

void CAttributeCalculation::buildBlocks() {
    for (const NamedItem& item : kBlocks) makeBlock(itemName(item.name), item.id);
}

void CAttributeCalculation::buildVariables() {
    for (const VariableItem& item : kVariables) makeVariable(itemName(item.name), item.id, item.type, item.mask);
}

void CAttributeCalculation::buildCommands() {
    for (const NamedItem& item : kCommands) makeCommand(itemName(item.name), item.id);
}

void CAttributeCalculation::buildMenus() {
    for (const NamedItem& item : kMenus) makeMenu(itemName(item.name), item.id);
}

void CAttributeCalculation::buildMethods() {
    for (const NamedItem& item : kMethods) makeMethod(itemName(item.name), item.id);
}

void CAttributeCalculation::buildCollections() {
    for (const NamedItem& item : kCollections) makeCollection(itemName(item.name), item.id);
}

void CAttributeCalculation::buildRelations() {
    for (const NamedItem& item : kRelations) makeUnit(itemName(item.name), item.id);
}
