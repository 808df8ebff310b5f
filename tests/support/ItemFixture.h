// The plug-in's attribute-calculation object on the reference host, attached
// and built, as every item test starts: requests on fresh copies of the
// published items, and the host calls they made.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "calc/AttributeCalculation.h"
#include "host/RecordingHost.h"

class ItemTest : public ::testing::Test {
public:
    // `registration` chooses the functions the object carries (the plug-in's own by default).
    explicit ItemTest(CAttributeCalculation::FunctionRegistration registration = &registerPluginFunctions)
        : calc(registration) {}

    void SetUp() override {
        host.serve(&calc);
        calc.attach(&host);
        calc.buildDefinitions();
        host.clearCalls();
    }
    void TearDown() override {
        calc.detach();
        host.serve(nullptr);
    }

    // A fresh copy of item `id`, as the host hands it in.
    std::unique_ptr<CDDObject> fresh(int32_t id) {
        std::unique_ptr<CDDObject> object = host.newObject(id);
        EXPECT_NE(object, nullptr) << id;
        return object;
    }

    // An attribute request on `object` in place; the callback must hand back the same object, complete.
    void request(CDDObject& object, int32_t context = 0) {
        EXPECT_EQ(calc.calculateAttributes5(context, &object), &object);
        EXPECT_TRUE(object.getAttributesAvailable());
    }

    // An attribute request; the callback must hand back the same object, complete.
    template <typename T>
    std::unique_ptr<T> request(std::unique_ptr<CDDObject> object, int32_t context = 0) {
        if (object == nullptr) return nullptr;
        EXPECT_EQ(calc.calculateAttributes5(context, object.get()), object.get());
        EXPECT_TRUE(object->getAttributesAvailable());
        auto* typed = dynamic_cast<T*>(object.get());
        EXPECT_NE(typed, nullptr);
        if (typed == nullptr) return nullptr;
        object.release();
        return std::unique_ptr<T>(typed);
    }

    std::unique_ptr<CDDVariable> variable(int32_t id, int32_t context = 0) {
        return request<CDDVariable>(fresh(id), context);
    }
    std::unique_ptr<CDDCommand> command(int32_t id, int32_t context = 0) {
        return request<CDDCommand>(fresh(id), context);
    }
    std::unique_ptr<CDDMenu> menu(int32_t id, int32_t context = 0) { return request<CDDMenu>(fresh(id), context); }
    std::unique_ptr<CDDCollection> collection(int32_t id, int32_t context = 0) {
        return request<CDDCollection>(fresh(id), context);
    }
    std::unique_ptr<CDDUnit> unitRelation(int32_t id, int32_t context = 0) {
        return request<CDDUnit>(fresh(id), context);
    }
    std::unique_ptr<CDDBlock> block(int32_t id, int32_t context = 0) { return request<CDDBlock>(fresh(id), context); }

    void set(int32_t id, int32_t value) { host.setValue(id, CDDCommonVariant(value)); }

    // The variables the host was asked for, in order.
    std::vector<std::string> asked() const {
        std::vector<std::string> names;
        for (const host::HostCall& call : host.callsOf("getCurrentValue")) names.push_back(call.name);
        return names;
    }

    host::RecordingHost host;
    CAttributeCalculation calc;
};

// The values of a variable's enumerators, in order.
inline std::vector<int32_t> enumValues(const CDDVariable& v) {
    std::vector<int32_t> values;
    if (v.typeInfo() == nullptr) return values;
    const CDDEnumeratorSet& set = v.typeInfo()->enumerators();
    for (int32_t i = 0; i < set.size(); ++i) values.push_back(set.at(i).getValue());
    return values;
}

// The masks of a variable's bit enumerators, in order.
inline std::vector<int32_t> bitMasks(const CDDVariable& v) {
    std::vector<int32_t> masks;
    if (v.typeInfo() == nullptr) return masks;
    const CDDBitEnumeratorSet& set = v.typeInfo()->bitEnumerators();
    for (int32_t i = 0; i < set.size(); ++i) masks.push_back(set.at(i).getMask());
    return masks;
}

// The description of the enumerator with `value` ("<none>" when absent).
inline std::string describe(const CDDVariable& v, int32_t value) {
    if (v.typeInfo() == nullptr) return "<none>";
    const CDDEnumeratorSet& set = v.typeInfo()->enumerators();
    for (int32_t i = 0; i < set.size(); ++i) {
        if (set.at(i).getValue() == value) return set.at(i).getDescription().str();
    }
    return "<none>";
}

// Class flags as a bit mask (bit i: flag i).
inline uint32_t flags(std::initializer_list<int32_t> indices) {
    uint32_t mask = 0;
    for (int32_t index : indices) mask |= 1u << index;
    return mask;
}

// A menu's items, one line each: the item's name, then " [description]" for a
// collection member's text and " q<code>" for each qualification.
inline std::vector<std::string> menuLines(const CDDMenu& menu) {
    std::vector<std::string> lines;
    const CDDMenuItemList* items = menu.menuItems();
    for (int32_t i = 0; items != nullptr && i < items->size(); ++i) {
        const CDDMenuItem& item = items->at(i);
        std::string line = item.getDefinition() != nullptr ? item.getDefinition()->name().str() : "<none>";
        if (item.hasDescription()) line += " [" + item.getDescription().str() + "]";
        for (int32_t code = 0; code < 32; ++code) {
            if (item.getQualificationMask() & (1u << code)) line += " q" + std::to_string(code);
        }
        lines.push_back(line);
    }
    return lines;
}
