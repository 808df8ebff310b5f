// A built attribute-calculation object on the reference host, for the
// attributes of the physical block's identity, version and diagnostic items.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "calc/AttributeCalculation.h"
#include "host/RecordingHost.h"

namespace identity_test {

class IdentityTest : public ::testing::Test {
protected:
    void SetUp() override {
        calc.attach(&host);
        calc.buildDefinitions();
        host.clearCalls();
    }
    void TearDown() override { calc.detach(); }

    // A fresh copy of item `id`, as a host hands it in.
    std::unique_ptr<CDDObject> fresh(int32_t id) {
        std::unique_ptr<CDDObject> object = host.newObject(id);
        EXPECT_NE(object, nullptr) << id;
        return object;
    }

    // An attribute request on `object`; the callback must hand back the same object.
    void request(CDDObject& object, int32_t context = 0) {
        EXPECT_EQ(calc.calculateAttributes5(context, &object), &object);
        EXPECT_TRUE(object.getAttributesAvailable());
    }

    std::unique_ptr<CDDVariable> variable(int32_t id, int32_t context = 0) {
        std::unique_ptr<CDDObject> object = fresh(id);
        if (object == nullptr) return nullptr;
        request(*object, context);
        auto* v = dynamic_cast<CDDVariable*>(object.get());
        EXPECT_NE(v, nullptr) << id;
        if (v == nullptr) return nullptr;
        object.release();
        return std::unique_ptr<CDDVariable>(v);
    }

    std::unique_ptr<CDDCommand> command(int32_t id, int32_t context = 0) {
        std::unique_ptr<CDDObject> object = fresh(id);
        if (object == nullptr) return nullptr;
        request(*object, context);
        auto* c = dynamic_cast<CDDCommand*>(object.get());
        EXPECT_NE(c, nullptr) << id;
        if (c == nullptr) return nullptr;
        object.release();
        return std::unique_ptr<CDDCommand>(c);
    }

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

}  // namespace identity_test
