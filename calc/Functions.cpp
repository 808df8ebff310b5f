/*
 * Sets up and fills the per-item function tables: the constructor nulls every slot, slot 0
 * included, and each add keeps only the first non-null function for an ID from 1 to kItemCount,
 * counting any other call in refused_.
 */
#include "calc/Functions.h"

CFunctionTables::CFunctionTables() {
    for (int32_t id = 0; id < kTableSize; ++id) {
        attributes_[id] = nullptr;
        rows_[id] = nullptr;
        variableValidity_[id] = nullptr;
        methodValidity_[id] = nullptr;
        menuValidity_[id] = nullptr;
        methods_[id] = nullptr;
    }
}

template <typename Function>
void CFunctionTables::add(Function* table, int32_t id, Function function) {
    if (!inRange(id) || table[id] != nullptr || function == nullptr) {
        ++refused_;
        return;
    }
    table[id] = function;
}

void CFunctionTables::addAttributes(int32_t id, AttributeFunction function, const void* row) {
    const int32_t before = refused_;
    add(attributes_, id, function);
    // The row is stored only when the function was accepted, so a refused second registration
    // cannot swap the row the first one reads.
    if (refused_ == before) rows_[id] = row;
}

void CFunctionTables::addVariableValidity(int32_t id, ValidityFunction function) { add(variableValidity_, id, function); }
void CFunctionTables::addMethodValidity(int32_t id, ValidityFunction function) { add(methodValidity_, id, function); }
void CFunctionTables::addMenuValidity(int32_t id, ValidityFunction function) { add(menuValidity_, id, function); }
void CFunctionTables::addMethod(int32_t id, MethodEntry entry) { add(methods_, id, entry); }
