// A built attribute-calculation object on the reference host, for the
// attributes of the physical block's profile parameters, local display and
// their commands.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "calc/AttributeCalculation.h"
#include "host/RecordingHost.h"

namespace profile_test {

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        calc.attach(&host);
        calc.buildDefinitions();
        host.clearCalls();
    }
    void TearDown() override { calc.detach(); }

    // A fresh copy of item `id`, as the host hands it in.
    std::unique_ptr<CDDObject> fresh(int32_t id) {
        std::unique_ptr<CDDObject> object = host.newObject(id);
        EXPECT_NE(object, nullptr) << id;
        return object;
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

    // The measuring modes of the two channels, as the host will answer them.
    void setModes(int32_t channel1, int32_t channel2) {
        host.setValue(ID_trans1_sensor_measurement, CDDCommonVariant(channel1));
        host.setValue(ID_trans2_sensor_measurement, CDDCommonVariant(channel2));
    }

    // The variables the host was asked for, in order, as '1' (channel 1's
    // measuring mode), '2' (channel 2's) or '?' (anything else).
    std::string askedModes() const {
        std::string asked;
        for (const host::HostCall& call : host.callsOf("getCurrentValue")) {
            asked += call.id == ID_trans1_sensor_measurement   ? '1'
                     : call.id == ID_trans2_sensor_measurement ? '2'
                                                               : '?';
        }
        return asked;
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

}  // namespace profile_test
