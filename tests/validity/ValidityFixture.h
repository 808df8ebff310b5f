// A built attribute-calculation object on the reference host, and a way to
// state validity cases as tables: current values, answer, and the variables
// the host is asked for, in order.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "calc/AttributeCalculation.h"
#include "host/RecordingHost.h"
#include "support/ItemFixture.h"

namespace validity_test {

// Tested variables, by the names the host records.
constexpr const char* kMode1 = "trans1_sensor_measurement";
constexpr const char* kMode2 = "trans2_sensor_measurement";
constexpr const char* kIdent = "phys_ident_number";
constexpr const char* kModel = "phys_measid";
constexpr const char* kAccess = "trans1_lock_access_status";

struct Case {
    const char* item;                                      // variable, method or menu
    std::vector<std::pair<const char*, int32_t>> state;    // current values; others read 0
    bool valid;
    std::vector<std::string> asked;                        // getCurrentValue requests, in order
};

inline std::string describe(const Case& c) {
    std::string text = c.item;
    for (const auto& [name, value] : c.state) text += std::string(" ") + name + "=" + std::to_string(value);
    return text;
}

class ValidityTest : public ItemTest {
protected:
    int32_t idOf(const std::string& name) const {
        const int32_t id = host.idOf(name);
        EXPECT_NE(id, 0) << name << " is not in the catalogue";
        return id;
    }

    using ItemTest::set;
    void set(const char* name, int32_t value) { set(idOf(name), value); }

    // A validity request for item `id` through the operation of its kind.
    bool ask(int32_t id, int32_t context = 0) {
        std::unique_ptr<CDDObject> object = host.newObject(id);
        EXPECT_NE(object, nullptr) << id;
        if (object == nullptr) return false;
        switch (object->objectKind()) {
        case DD_KIND_VARIABLE:
            return calc.calculateVariableValidity(context, object.get());
        case DD_KIND_METHOD:
            return calc.calculateMethodValidity(context, object.get());
        case DD_KIND_MENU:
            return calc.calculateMenuValidity(context, object.get());
        default:
            ADD_FAILURE() << id << " has no validity";
            return false;
        }
    }
    bool ask(const char* name, int32_t context = 0) { return ask(idOf(name), context); }

    void check(const Case& c) {
        SCOPED_TRACE(describe(c));
        host.clearValues();
        for (const auto& [name, value] : c.state) set(name, value);
        host.clearCalls();
        EXPECT_EQ(ask(c.item), c.valid);
        EXPECT_EQ(asked(), c.asked);
        EXPECT_TRUE(host.reports().empty());
    }
    void check(const std::vector<Case>& cases) {
        for (const Case& c : cases) check(c);
    }
};

}  // namespace validity_test
