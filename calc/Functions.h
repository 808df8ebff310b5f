// The plug-in's item functions as the dispatch sees them, and the tables
// every item folder registers its functions into.
//
// Each folder lists its items in its own function list and declares and
// registers them from it, so the dispatch knows no folder and a change in
// one folder rebuilds only that folder:
//
//   // items/<folder>/Functions.h
//   #define ATTR(name) DECLARE_ATTRIBUTES(name)
//   #include "items/<folder>/functions.inc"
//
//   // items/<folder>/Registration.cpp
//   void registerXFunctions(CFunctionTables& tables) {
//   #define ATTR(name) tables.addAttributes(ID_##name, &attr_##name);
//   #include "items/<folder>/functions.inc"
//   }
#pragma once

#include <cstdint>

#include "catalogue/ItemCount.h"

class CAttributeCalculation;
class CDDObject;
class IHostContext;

// attr_<item>: fills the host's object with the item's attributes and returns it.
using AttributeFunction = CDDObject* (*)(CAttributeCalculation& calc, int32_t context, CDDObject* object);
// valid_<item>: whether the variable, method or menu is offered now.
using ValidityFunction = bool (*)(CAttributeCalculation& calc, int32_t context, CDDObject* object);
// exec_<method>: runs the method and returns its result.
using MethodEntry = int32_t (*)(CAttributeCalculation& calc, int32_t context, CDDObject* method, int32_t argument,
                                bool noAbort);

#define DECLARE_ATTRIBUTES(name) CDDObject* attr_##name(CAttributeCalculation& calc, int32_t context, CDDObject* object);
#define DECLARE_VALIDITY(name) bool valid_##name(CAttributeCalculation& calc, int32_t context, CDDObject* object);

// Every function of the plug-in by item ID. An item has at most one function
// of each table; a second registration for the same ID is kept out and
// counted, so that a test can tell.
class CFunctionTables {
public:
    CFunctionTables();
    CFunctionTables(const CFunctionTables&) = delete;
    CFunctionTables& operator=(const CFunctionTables&) = delete;

    // `row` is the table row a table-driven function reads (see tableRow).
    void addAttributes(int32_t id, AttributeFunction function, const void* row = nullptr);
    void addVariableValidity(int32_t id, ValidityFunction function);
    void addMethodValidity(int32_t id, ValidityFunction function);
    void addMenuValidity(int32_t id, ValidityFunction function);
    void addMethod(int32_t id, MethodEntry entry);

    // Null outside 1..kItemCount or where nothing is registered.
    AttributeFunction attributes(int32_t id) const { return inRange(id) ? attributes_[id] : nullptr; }
    const void* tableRow(int32_t id) const { return inRange(id) ? rows_[id] : nullptr; }
    ValidityFunction variableValidity(int32_t id) const { return inRange(id) ? variableValidity_[id] : nullptr; }
    ValidityFunction methodValidity(int32_t id) const { return inRange(id) ? methodValidity_[id] : nullptr; }
    ValidityFunction menuValidity(int32_t id) const { return inRange(id) ? menuValidity_[id] : nullptr; }
    MethodEntry method(int32_t id) const { return inRange(id) ? methods_[id] : nullptr; }

    // Registrations refused: an ID outside the catalogue, or one already taken.
    int32_t refused() const { return refused_; }

private:
    static bool inRange(int32_t id) { return id > 0 && id < kTableSize; }
    template <typename Function>
    void add(Function* table, int32_t id, Function function);

    AttributeFunction attributes_[kTableSize];
    const void* rows_[kTableSize];
    ValidityFunction variableValidity_[kTableSize];
    ValidityFunction methodValidity_[kTableSize];
    ValidityFunction menuValidity_[kTableSize];
    MethodEntry methods_[kTableSize];
    int32_t refused_ = 0;
};

// Registers the functions of every item folder (defined by the module, which
// knows the folders).
void registerPluginFunctions(CFunctionTables& tables);
