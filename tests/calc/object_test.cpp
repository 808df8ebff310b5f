// The attribute-calculation object: lifecycle, table dispatch and the
// reports for IDs without a function.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "calc/AttributeCalculation.h"
#include "host/RecordingHost.h"
#include "items/physical_block/Functions.h"

namespace {

// Points at the vector of the DestructionLog that is alive, and is null otherwise, so recordDying
// drops deaths that happen outside any log.
std::vector<int32_t>* dyingIds = nullptr;
// Observer handed to CDDDefinition; it appends the ID of each definition as it is destroyed.
void recordDying(const CDDDefinition& definition) {
    if (dyingIds != nullptr) dyingIds->push_back(definition.getID());
}

// Installs the observer for its own lifetime only, so a test records exactly the deaths between
// its creation and its end. Only one may live at a time: a second one would redirect the shared
// pointer, and the first destructor would remove the observer for both.
struct DestructionLog {
    std::vector<int32_t> ids;
    DestructionLog() {
        dyingIds = &ids;
        CDDDefinition::setDestructionObserver(recordDying);
    }
    ~DestructionLog() {
        // The observer is removed before the pointer is cleared, so no callback can arrive in
        // between.
        CDDDefinition::setDestructionObserver(nullptr);
        dyingIds = nullptr;
    }
};

// Builds a variable around a fresh definition with any ID, including IDs outside the catalogue.
// The name defaults to "probe" and shows up at the end of illegal-ID reports.
CDDVariable variableWithId(int32_t id, const char* name = "probe") {
    return CDDVariable(CDDDefinition(id, CStrPP(name), DD_KIND_VARIABLE));
}

using AttributeOperation = CDDObject* (IAttributeCalculation::*)(int32_t, CDDObject*);
// Eighteen attribute operations: 5 to 13, 15, 18 to 22 and 24 to 26, leaving out 14, 16, 17 and
// 23. They are called through an IAttributeCalculation reference below, so each runs through the
// interface.
const AttributeOperation kAttributeOperations[] = {
    &IAttributeCalculation::calculateAttributes5,  &IAttributeCalculation::calculateAttributes6,
    &IAttributeCalculation::calculateAttributes7,  &IAttributeCalculation::calculateAttributes8,
    &IAttributeCalculation::calculateAttributes9,  &IAttributeCalculation::calculateAttributes10,
    &IAttributeCalculation::calculateAttributes11, &IAttributeCalculation::calculateAttributes12,
    &IAttributeCalculation::calculateAttributes13, &IAttributeCalculation::calculateAttributes15,
    &IAttributeCalculation::calculateAttributes18, &IAttributeCalculation::calculateAttributes19,
    &IAttributeCalculation::calculateAttributes20, &IAttributeCalculation::calculateAttributes21,
    &IAttributeCalculation::calculateAttributes22, &IAttributeCalculation::calculateAttributes24,
    &IAttributeCalculation::calculateAttributes25, &IAttributeCalculation::calculateAttributes26,
};

// Availability does not depend on a host, and detach leaves host() null.
TEST(AttributeCalculation, AvailableInEveryState) {
    host::RecordingHost host;
    CAttributeCalculation calc;
    EXPECT_TRUE(calc.isAvailable());
    calc.attach(&host);
    EXPECT_TRUE(calc.isAvailable());
    calc.detach();
    EXPECT_TRUE(calc.isAvailable());
    EXPECT_EQ(calc.host(), nullptr);
}

// Without buildDefinitions the object owns no definition, so its destruction fires no observer
// call.
TEST(AttributeCalculation, DestructionWithoutBuildDeletesNoDefinition) {
    DestructionLog log;
    { CAttributeCalculation calc; }
    EXPECT_TRUE(log.ids.empty());
}

// The log is made only after the build and the call list is cleared after detach. Deaths of item
// objects during the build and the build's own host calls are therefore left out, and only the
// destructor's work is measured.
TEST(AttributeCalculation, DestructionDeletesEveryDefinitionInAscendingOrderWithoutHostCalls) {
    host::RecordingHost host;
    auto calc = std::make_unique<CAttributeCalculation>();
    calc->attach(&host);
    calc->buildDefinitions();
    calc->detach();
    host.clearCalls();
    DestructionLog log;
    calc.reset();
    // The destructor frees all 3083 definitions in ID order, 1 to 3083, and makes no host call,
    // even though a host was attached earlier.
    ASSERT_EQ(log.ids.size(), 3083u);
    for (int32_t i = 0; i < 3083; ++i) ASSERT_EQ(log.ids[static_cast<std::size_t>(i)], i + 1);
    EXPECT_TRUE(host.calls().empty());
}

// A repeated build makes no host call and keeps the same definition pointer at ID 925, so the
// existing table is neither rebuilt nor replaced.
TEST(AttributeCalculation, SecondBuildIsRefusedWithoutTouchingTheHost) {
    host::RecordingHost host;
    CAttributeCalculation calc;
    calc.attach(&host);
    calc.buildDefinitions();
    const CDDDefinition* first = calc.definitionAt(925);
    host.clearCalls();
    calc.buildDefinitions();
    EXPECT_TRUE(host.calls().empty());
    EXPECT_EQ(calc.definitionAt(925), first);
}

// Building needs a host; without one the table stays empty.
TEST(AttributeCalculation, BuildWithoutHostDoesNothing) {
    CAttributeCalculation calc;
    calc.buildDefinitions();
    EXPECT_EQ(calc.definitionAt(1), nullptr);
}

// The callback table filled by the first attach survives a second attach unchanged, while reports
// go to whichever host is attached last.
TEST(AttributeCalculation, SecondAttachKeepsTheTableAndUsesTheNewHost) {
    host::RecordingHost first;
    host::RecordingHost second;
    CAttributeCalculation calc;
    calc.attach(&first);
    std::vector<CAttributeCalculation::AttributeCallback> before;
    // Indexes run from 0 through kItemCount inclusive, and slot 0 stays null.
    for (int32_t id = 0; id <= kItemCount; ++id) before.push_back(calc.callbackAt(id));
    calc.attach(&second);
    for (int32_t id = 0; id <= kItemCount; ++id) EXPECT_TRUE(calc.callbackAt(id) == before[static_cast<std::size_t>(id)]);
    EXPECT_EQ(calc.callbackAt(0), nullptr);
    CDDVariable probe = variableWithId(0);
    // ID 0 has no function, so the validity call reports through the current host, and only the
    // second host receives that report.
    calc.calculateVariableValidity(0, &probe);
    EXPECT_TRUE(first.reports().empty());
    EXPECT_EQ(second.reports().size(), 1u);
}

// Negative, zero and past-the-end IDs come back from every operation as the same pointer, with no
// attributes set, no label and no host call at all.
TEST(AttributeRequests, IdsWithoutACallbackComeBackUnchangedFromAllEighteenOperations) {
    host::RecordingHost host;
    CAttributeCalculation calc;
    calc.attach(&host);
    IAttributeCalculation& interface = calc;
    for (int32_t id : {-1, -5000, 0, 3084, 100000}) {
        for (AttributeOperation operation : kAttributeOperations) {
            CDDVariable probe = variableWithId(id);
            CDDObject* result = (interface.*operation)(7, &probe);
            EXPECT_EQ(result, &probe) << id;
            EXPECT_FALSE(probe.getAttributesAvailable()) << id;
            EXPECT_FALSE(probe.hasLabel()) << id;
        }
    }
    EXPECT_TRUE(host.calls().empty());
}

// With no host and a null object, attribute calls return null, validity returns false and execute
// returns -1.
TEST(AttributeRequests, NullObjectIsHandedBack) {
    CAttributeCalculation calc;
    EXPECT_EQ(calc.calculateAttributes5(0, nullptr), nullptr);
    EXPECT_FALSE(calc.calculateVariableValidity(0, nullptr));
    EXPECT_EQ(calc.executeMethod(0, nullptr, 0, false), -1);
}

// --- validity and execution for IDs without a function -----------------------

struct IllegalCase {
    // Definition ID of the probe variable.
    int32_t id;
    // Definition name, expected verbatim at the end of each validity report.
    const char* name;
};

class IllegalIds : public ::testing::TestWithParam<IllegalCase> {};

// Each of the four calls makes one report, through one createErrorReport and one report call. The
// three validity texts end with the object's name, while the execute text carries no name.
TEST_P(IllegalIds, EveryValidityOperationReportsItsTextAndTheName) {
    host::RecordingHost host;
    CAttributeCalculation calc;
    calc.attach(&host);
    CDDVariable probe = variableWithId(GetParam().id, GetParam().name);
    EXPECT_FALSE(calc.calculateVariableValidity(3, &probe));
    EXPECT_FALSE(calc.calculateMethodValidity(3, &probe));
    EXPECT_FALSE(calc.calculateMenuValidity(3, &probe));
    EXPECT_EQ(calc.executeMethod(3, &probe, 9, true), -1);
    const std::string name = GetParam().name;
    ASSERT_EQ(host.reports().size(), 4u);
    EXPECT_EQ(host.reports()[0], ":   0,  0 : illegal object ID (calculate Variable validity) for object " + name);
    EXPECT_EQ(host.reports()[1], ":   0,  0 : illegal object ID (calculate Method validity) for object " + name);
    EXPECT_EQ(host.reports()[2], ":   0,  0 : illegal object ID (calculate Menu validity) for object " + name);
    EXPECT_EQ(host.reports()[3], ":   0,  0 : illegal method ID (execute)");
    EXPECT_EQ(host.callsOf("createErrorReport").size(), 4u);
    EXPECT_EQ(host.callsOf("report").size(), 4u);
}

// IDs 0, 3084 and 100000 lie outside the table. ID 2 is a command and 196 a unit in the catalogue,
// so in-range IDs without a function are reported the same way.
INSTANTIATE_TEST_SUITE_P(Table, IllegalIds,
                         ::testing::Values(IllegalCase{0, "zero"}, IllegalCase{3084, "beyond"},
                                           IllegalCase{100000, "far_beyond"},
                                           IllegalCase{2, "read__NQZ__phys_device_man_id"},
                                           IllegalCase{196, "unitrelation_trans1_sim_value"}));

// Unlike ID 0, a negative ID gives the same false or -1 without touching the host.
TEST(IllegalIds, NegativeIdGivesFalseOrMinusOneWithoutReport) {
    host::RecordingHost host;
    CAttributeCalculation calc;
    calc.attach(&host);
    CDDVariable probe = variableWithId(-1);
    EXPECT_FALSE(calc.calculateVariableValidity(0, &probe));
    EXPECT_FALSE(calc.calculateMethodValidity(0, &probe));
    EXPECT_FALSE(calc.calculateMenuValidity(0, &probe));
    EXPECT_EQ(calc.executeMethod(0, &probe, 0, false), -1);
    EXPECT_TRUE(host.calls().empty());
}

// Two ways to skip the report: with no host attached, or with a host whose createErrorReport
// returns null, in which case report is never called.
TEST(IllegalIds, NoHostOrNoReportObjectSkipsTheReport) {
    CAttributeCalculation detached;
    CDDVariable probe = variableWithId(0);
    EXPECT_FALSE(detached.calculateVariableValidity(0, &probe));
    EXPECT_EQ(detached.executeMethod(0, &probe, 0, false), -1);

    host::RecordingHost host;
    host.answerNull("createErrorReport");
    CAttributeCalculation calc;
    calc.attach(&host);
    EXPECT_FALSE(calc.calculateMenuValidity(0, &probe));
    EXPECT_EQ(calc.executeMethod(0, &probe, 0, false), -1);
    EXPECT_TRUE(host.callsOf("report").empty());
}

// The results stay false and -1 even when the host throws while a report is being made; an
// exception that escaped would fail the test.
TEST(IllegalIds, AHostThatThrowsDoesNotReachTheCaller) {
    host::RecordingHost host;
    host.throwOn("createErrorReport");
    CAttributeCalculation calc;
    calc.attach(&host);
    CDDVariable probe = variableWithId(0);
    EXPECT_FALSE(calc.calculateVariableValidity(0, &probe));
    EXPECT_EQ(calc.executeMethod(0, &probe, 0, false), -1);
}

}  // namespace

namespace {

// The table is empty before attach. Afterwards slot 1 holds the first item's callback, so slot n
// belongs to item ID n.
TEST(AttributeRequests, TableHoldsTheItemCallbacksFromTheFirstItem) {
    host::RecordingHost host;
    CAttributeCalculation calc;
    EXPECT_EQ(calc.callbackAt(1), nullptr);  // empty until attach
    calc.attach(&host);
    EXPECT_TRUE(calc.callbackAt(1) == &attr___NQZ__phys_device_man_id);
    EXPECT_EQ(calc.callbackAt(0), nullptr);
}

// Host faults during a request leave the caller with the usual result: the object is handed back
// for attributes, and execute gives -1 both when the method context throws and when it comes back
// null.
TEST(AttributeRequests, AHostThatThrowsDuringARequestDoesNotReachTheCaller) {
    host::RecordingHost host;
    CAttributeCalculation calc;
    calc.attach(&host);
    calc.buildDefinitions();
    host.throwOn("getCurrentValue");
    std::unique_ptr<CDDObject> language = host.newObject(ID_phys_hmi_language);
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(calc.calculateAttributes5(0, language.get()), language.get());

    std::unique_ptr<CDDObject> method = host.newObject(ID_meth_abort);
    // Clears the earlier getCurrentValue fault, so only the method-context fault is active.
    host.clearFaults();
    host.throwOn("createMethodContext");
    EXPECT_EQ(calc.executeMethod(0, method.get(), 0, false), -1);
    host.clearFaults();
    host.answerNull("createMethodContext");
    EXPECT_EQ(calc.executeMethod(0, method.get(), 0, false), -1);
}

}  // namespace
