// A host that gives no provider or throws during the build: the build ends
// quietly, what was made stays owned by the object, and the objects of the
// hand-over in progress are released (the sanitizer run checks for leaks).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "CatalogueTestSupport.h"

namespace {

// Marks where the host's call began, so that the test can see what died after it.
class MarkingHost : public host::RecordingHost {
public:
    explicit MarkingHost(std::string op) : op_(std::move(op)) {}

    int32_t addObject(CDDObject* object) override {
        mark("addObject");
        return RecordingHost::addObject(object);
    }
    int32_t setReplySet(CDDTransactionRef* transaction, CDDDefinitionSet* set) override {
        mark("setReplySet");
        return RecordingHost::setReplySet(transaction, set);
    }
    int32_t setDependencySet(const CDDDefinition* variable, CDDDefinitionSet* set) override {
        mark("setDependencySet");
        return RecordingHost::setDependencySet(variable, set);
    }

    // IDs of the definitions that died since the first call of the marked operation.
    std::vector<int32_t> diedSinceMark() const {
        std::vector<int32_t> ids;
        for (std::size_t i = mark_; i < log_.deaths.size(); ++i) ids.push_back(log_.deaths[i].id);
        return ids;
    }

private:
    void mark(const char* op) {
        if (!marked_ && op_ == op) {
            marked_ = true;
            mark_ = log_.deaths.size();
        }
    }
    std::string op_;
    buildtest::DeathLog log_;
    bool marked_ = false;
    std::size_t mark_ = 0;
};

bool contains(const std::vector<int32_t>& ids, int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

TEST(BuildFailures, NoProviderSkipsEveryHandOverButMakesEveryDefinition) {
    host::RecordingHost host;
    host.answerNull("getDefinitionProvider");
    CAttributeCalculation calc;
    calc.attach(&host);
    EXPECT_NO_THROW(calc.buildDefinitions());
    // One fetch per item and per transaction call, one per dependency operation.
    EXPECT_EQ(host.callsOf("getDefinitionProvider").size(), 3083u + 2u * 1008u + 2u);
    EXPECT_EQ(host.calls().size(), host.callsOf("getDefinitionProvider").size());
    for (int32_t id = 1; id <= kItemCount; ++id) ASSERT_NE(calc.definition(id), nullptr) << id;
}

TEST(BuildFailures, HostThrowingInAddObjectEndsTheBuildKeepingTheFirstDefinition) {
    MarkingHost host("addObject");
    host.throwOn("addObject", 1);
    CAttributeCalculation calc;
    calc.attach(&host);
    EXPECT_NO_THROW(calc.buildDefinitions());
    ASSERT_EQ(host.callsOf("addObject").size(), 1u);
    EXPECT_EQ(host.calls().back().op, "addObject");
    EXPECT_EQ(host.calls().back().id, 925);
    EXPECT_NE(calc.definition(925), nullptr);
    EXPECT_EQ(calc.definition(1), nullptr);
    EXPECT_TRUE(contains(host.diedSinceMark(), 925)) << "the item object was not released";
}

TEST(BuildFailures, HostThrowingInATransactionCallReleasesTheUnitAndStops) {
    MarkingHost host("setReplySet");
    host.throwOn("setReplySet", 1);
    CAttributeCalculation calc;
    calc.attach(&host);
    EXPECT_NO_THROW(calc.buildDefinitions());
    EXPECT_EQ(host.callsOf("setRequestSet").size(), 1u);
    EXPECT_EQ(host.callsOf("setDependencySet").size(), 0u);
    EXPECT_EQ(host.calls().back().op, "setReplySet");
    EXPECT_EQ(host.calls().back().id, 2);
    // The reply set (holding variable 1) and the reference (on command 2) are gone.
    const std::vector<int32_t> died = host.diedSinceMark();
    EXPECT_TRUE(contains(died, 1));
    EXPECT_TRUE(contains(died, 2));
    for (int32_t id = 1; id <= kItemCount; ++id) ASSERT_NE(calc.definition(id), nullptr) << id;
}

TEST(BuildFailures, HostThrowingInADependencyCallReleasesTheSetAndStops) {
    MarkingHost host("setDependencySet");
    host.throwOn("setDependencySet", 1);
    CAttributeCalculation calc;
    calc.attach(&host);
    EXPECT_NO_THROW(calc.buildDefinitions());
    EXPECT_EQ(host.callsOf("setDependencySet").size(), 1u);
    EXPECT_EQ(host.calls().back().op, "setDependencySet");
    EXPECT_TRUE(contains(host.diedSinceMark(), 828)) << "the dependency set was not released";
}

}  // namespace
