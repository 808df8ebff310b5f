#include "calc/Support.h"

CTempObjectList::~CTempObjectList() {
    if (object != nullptr) deleter_(object);
    // The chain is walked here rather than recursively, so a long list cannot exhaust the stack.
    CTempObjectList* node = next;
    while (node != nullptr) {
        CTempObjectList* following = node->next;
        node->next = nullptr;
        delete node;
        node = following;
    }
}

void CTempObjectList::addOwned(void* newObject, Deleter deleter) {
    if (object != nullptr) {
        auto* node = new CTempObjectList;
        node->next = next;
        node->object = object;
        node->deleter_ = deleter_;
        next = node;
    }
    object = newObject;
    deleter_ = deleter;
}

CStrPP addStrings(const CStrPP& left, const CStrPP& right) {
    CStrPP result(left);
    result.AddStr(right);
    return result;
}
