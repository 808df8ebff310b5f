// What every attribute callback shape shares: the request (the calculation,
// its context and the host's object), the object as the item's own kind
// (null for an object of another kind, which makes every step do nothing),
// the request's temporaries, current values, and the end of the request.
#pragma once

#include <cstdint>

#include "calc/AttributeCalculation.h"

template <typename Item>
class CItemAttributes {
public:
    CItemAttributes(CAttributeCalculation& calc, int32_t context, CDDObject* object)
        : calc_(calc), context_(context), object_(object), item_(dynamic_cast<Item*>(object)) {}
    CItemAttributes(const CItemAttributes&) = delete;
    CItemAttributes& operator=(const CItemAttributes&) = delete;

    // The current value of variable `id`, asked of the host now; it lives
    // until the callback returns.
    const CDDCommonVariant& value(int32_t id) { return calc_.valueOf(context_, temps_, id); }

    // Marks the attributes available and returns the object.
    CDDObject* done() {
        if (object_ != nullptr) object_->putAttributesAvailable(true);
        return object_;
    }

protected:
    ~CItemAttributes() = default;

    // A label or help is put as the empty text first, then the item's own
    // text (none: the empty text only).
    void putEmptyThenLabel(const char* text) {
        if (item_ == nullptr) return;
        item_->putLabel(CStrPP(""));
        if (text != nullptr) item_->putLabel(CStrPP(text));
    }
    void putEmptyThenHelp(const char* text) {
        if (item_ == nullptr) return;
        item_->putHelp(CStrPP(""));
        if (text != nullptr) item_->putHelp(CStrPP(text));
    }

    CAttributeCalculation& calc_;
    const int32_t context_;
    CDDObject* const object_;
    Item* const item_;
    CTempObjectList temps_;
};
