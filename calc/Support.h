// Small functions shared by the generated code.
#pragma once

#include "ddrt/Objects.h"

// Owns the temporary objects one generated function receives from the host.
// The head lives in the function; further nodes are allocated. Objects are
// deleted newest first when the head is destroyed.
class CTempObjectList {
public:
    CTempObjectList() = default;
    ~CTempObjectList();
    CTempObjectList(const CTempObjectList&) = delete;
    CTempObjectList& operator=(const CTempObjectList&) = delete;

    template <typename T>
    T* add(T* object) {
        addOwned(object, [](void* p) { delete static_cast<T*>(p); });
        return object;
    }

private:
    using Deleter = void (*)(void*);
    void addOwned(void* object, Deleter deleter);

    CTempObjectList* next = nullptr;
    void* object = nullptr;
    Deleter deleter_ = nullptr;
};

// left followed by right, as a new string; neither input changes.
CStrPP addStrings(const CStrPP& left, const CStrPP& right);
