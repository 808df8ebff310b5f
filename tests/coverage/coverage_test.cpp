// Every item of the catalogue, swept: after one attribute request with the
// host's default values it carries at least what its kind must have; and a
// host that answers null or throws at any one of the request's calls gets the
// item back all the same.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/ItemFixture.h"

namespace {

// A new object of the published item's kind that carries nothing but its
// definition, so that whatever it holds afterwards the callback put there.
std::unique_ptr<CDDObject> bareObject(const CDDObject& published) {
    const CDDDefinition& definition = *published.getcDefinition();
    switch (published.objectKind()) {
    case DD_KIND_VARIABLE:
        return std::make_unique<CDDVariable>(definition);
    case DD_KIND_COMMAND:
        return std::make_unique<CDDCommand>(definition);
    case DD_KIND_MENU:
        return std::make_unique<CDDMenu>(definition);
    case DD_KIND_METHOD:
        return std::make_unique<CDDMethod>(definition);
    case DD_KIND_COLLECTION:
        return std::make_unique<CDDCollection>(definition);
    case DD_KIND_UNIT:
        return std::make_unique<CDDUnit>(definition);
    case DD_KIND_BLOCK:
        return std::make_unique<CDDBlock>(definition);
    default:
        return nullptr;
    }
}

// What the object lacks of what its kind must have ("" when nothing).
std::string missing(const CDDObject& object) {
    if (!object.getAttributesAvailable()) return "attributes available";
    switch (object.objectKind()) {
    case DD_KIND_VARIABLE:
        return static_cast<const CDDVariable&>(object).typeInfo() == nullptr ? "type" : "";
    case DD_KIND_COMMAND: {
        const auto& command = static_cast<const CDDCommand&>(object);
        if (command.getOperation() == DD_OPERATION_NONE) return "operation";
        if (command.getIndex() == nullptr) return "index";
        if (command.getBlock() == nullptr && command.getSlot() == nullptr) return "block or slot";
        if (command.transactionSet() == nullptr || command.transactionSet()->size() != 1) return "transaction";
        return "";
    }
    case DD_KIND_MENU: {
        const auto& menu = static_cast<const CDDMenu&>(object);
        if (!menu.hasAccess()) return "access";
        return menu.menuItems() == nullptr ? "item list" : "";
    }
    case DD_KIND_METHOD: {
        const auto& method = static_cast<const CDDMethod&>(object);
        if (!method.hasAccess()) return "access";
        return method.hasLabel() ? "" : "label";
    }
    case DD_KIND_COLLECTION: {
        const CDDMemberSet* members = static_cast<const CDDCollection&>(object).memberSet();
        return members == nullptr || members->size() == 0 ? "members" : "";
    }
    case DD_KIND_UNIT: {
        const auto& unit = static_cast<const CDDUnit&>(object);
        if (unit.getUnit() == nullptr) return "unit variable";
        return unit.reread() == nullptr || unit.reread()->size() == 0 ? "re-read set" : "";
    }
    case DD_KIND_BLOCK:
        return static_cast<const CDDBlock&>(object).hasType() ? "" : "block data";
    default:
        return "a kind of its own";
    }
}

class CoverageTest : public ItemTest {
protected:
    std::string nameOf(int32_t id) const { return host.nameOf(id); }
};

TEST_F(CoverageTest, EveryItemCarriesWhatItsKindMustHave) {
    std::vector<std::string> incomplete;
    for (int32_t id = 1; id <= kItemCount; ++id) {
        const CDDObject* published = host.object(id);
        ASSERT_NE(published, nullptr) << id;
        std::unique_ptr<CDDObject> object = bareObject(*published);
        ASSERT_NE(object, nullptr) << nameOf(id);
        EXPECT_EQ(calc.calculateAttributes5(0, object.get()), object.get()) << nameOf(id);
        const std::string lacks = missing(*object);
        if (!lacks.empty()) incomplete.push_back(nameOf(id) + " (" + lacks + ")");
    }
    EXPECT_TRUE(incomplete.empty()) << incomplete.size() << " items lack what their kind must have, first "
                                    << incomplete.front();
}

// Requests `id` once with no fault and counts its host calls, then once per
// call position and kind of fault. `ask` makes the request on a fresh object
// and must not throw.
template <typename Ask>
void sweepFaults(host::RecordingHost& host, int32_t id, Ask ask, std::vector<std::string>& failures) {
    host.clearFaults();
    host.clearCalls();
    ask();
    const int32_t calls = static_cast<int32_t>(host.calls().size());
    for (auto fault : {host::RecordingHost::CallFault::AnswerNull, host::RecordingHost::CallFault::Throw}) {
        for (int32_t n = 1; n <= calls; ++n) {
            host.clearFaults();
            host.clearCalls();
            host.faultAtCall(n, fault);
            try {
                ask();
            } catch (...) {
                failures.push_back(host.nameOf(id) + " at call " + std::to_string(n));
            }
        }
    }
    host.clearFaults();
}

TEST_F(CoverageTest, EveryItemComesBackWhenAnyOneHostCallAnswersNullOrThrows) {
    std::vector<std::string> failures;
    int32_t swept = 0;
    for (int32_t id = 1; id <= kItemCount; ++id) {
        ++swept;
        sweepFaults(host, id, [&] {
            std::unique_ptr<CDDObject> object = host.newObject(id);
            if (calc.calculateAttributes5(0, object.get()) != object.get()) {
                failures.push_back(nameOf(id) + " came back as another object");
            }
        }, failures);
    }
    EXPECT_TRUE(failures.empty()) << failures.size() << " failures, first " << failures.front();
    EXPECT_GT(swept, 0);
}

TEST_F(CoverageTest, EveryValidityAnswersWhenAnyOneHostCallAnswersNullOrThrows) {
    std::vector<std::string> failures;
    for (int32_t id = 1; id <= kItemCount; ++id) {
        const enumDDObjectKind kind = host.object(id)->objectKind();
        if (kind != DD_KIND_VARIABLE && kind != DD_KIND_METHOD && kind != DD_KIND_MENU) continue;
        sweepFaults(host, id, [&] {
            std::unique_ptr<CDDObject> object = host.newObject(id);
            if (kind == DD_KIND_VARIABLE) calc.calculateVariableValidity(0, object.get());
            if (kind == DD_KIND_METHOD) calc.calculateMethodValidity(0, object.get());
            if (kind == DD_KIND_MENU) calc.calculateMenuValidity(0, object.get());
        }, failures);
    }
    EXPECT_TRUE(failures.empty()) << failures.size() << " failures, first " << failures.front();
}

}  // namespace
