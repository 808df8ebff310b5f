// Shared helpers of the generated code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/AttributeCalculation.h"
#include "host/RecordingHost.h"

namespace {

// Tracked destructors append here without checking for null, so this must be set before any
// Tracked is destroyed.
std::vector<int>* deletions = nullptr;

// A variant that logs its tag when deleted, which makes the list's deletion order visible.
struct Tracked : CDDCommonVariant {
    explicit Tracked(int tag) : tag(tag) {}
    ~Tracked() override { deletions->push_back(tag); }
    int tag;
};

// An empty list deletes nothing. add returns the pointer it was given and takes ownership, and
// destruction deletes 3, 2, 1, newest first.
TEST(TempObjectList, DeletesNewestFirstAndNothingWhenEmpty) {
    std::vector<int> log;
    deletions = &log;
    { CTempObjectList empty; }
    EXPECT_TRUE(log.empty());
    {
        CTempObjectList list;
        auto* first = new Tracked(1);
        EXPECT_EQ(list.add(first), first);
        list.add(new Tracked(2));
        list.add(new Tracked(3));
    }
    EXPECT_EQ(log, (std::vector<int>{3, 2, 1}));
    deletions = nullptr;
}

// Plain concatenation: empty plus empty gives empty, and neither input is modified.
TEST(AddStrings, JoinsWithoutAnythingBetween) {
    EXPECT_EQ(addStrings(CStrPP(""), CStrPP("")).str(), "");
    CStrPP left(":   0,  0 : ");
    CStrPP right("illegal object ID (calculate Menu validity) for object ");
    CStrPP joined = addStrings(left, right);
    EXPECT_EQ(joined.str(), ":   0,  0 : illegal object ID (calculate Menu validity) for object ");
    EXPECT_EQ(left.str(), ":   0,  0 : ");  // inputs unchanged
}

// valueOf keeps no cache: two reads cost two provider fetches and two getCurrentValue calls, each
// carrying the request context 11 and the item ID.
TEST(ValueOf, AsksTheHostEveryTimeWithTheRequestContext) {
    host::RecordingHost host;
    CAttributeCalculation calc;
    calc.attach(&host);
    calc.buildDefinitions();
    host.setValue(ID_phys_measid, CDDCommonVariant(32));
    // Drops the build's calls so only the two reads are counted.
    host.clearCalls();
    {
        CTempObjectList temps;
        EXPECT_TRUE(calc.valueOf(11, temps, ID_phys_measid) == CDDCommonVariant(32));
        EXPECT_TRUE(calc.valueOf(11, temps, ID_phys_measid) == CDDCommonVariant(32));
    }
    auto reads = host.callsOf("getCurrentValue");
    ASSERT_EQ(reads.size(), 2u);
    for (const auto& call : reads) {
        EXPECT_EQ(call.context, 11);
        EXPECT_EQ(call.id, ID_phys_measid);
    }
    EXPECT_EQ(host.callsOf("getDefinitionProvider").size(), 2u);
}

// Each missing link (no host, a null provider, a null value) yields an empty variant. An empty
// variant compares neither equal nor unequal to 0.
TEST(ValueOf, MissingHostProviderOrValueGivesAnEmptyValue) {
    CAttributeCalculation detached;
    CTempObjectList temps;
    CDDCommonVariant& none = detached.valueOf(0, temps, ID_phys_measid);
    EXPECT_TRUE(none.isEmpty());
    EXPECT_FALSE(none == CDDCommonVariant(0));
    EXPECT_FALSE(none != CDDCommonVariant(0));

    for (const char* op : {"getDefinitionProvider", "getCurrentValue"}) {
        host::RecordingHost host;
        CAttributeCalculation calc;
        calc.attach(&host);
        calc.buildDefinitions();
        host.answerNull(op);
        CTempObjectList list;
        EXPECT_TRUE(calc.valueOf(0, list, ID_phys_measid).isEmpty()) << op;
    }
}

// All flags are set first, so the resulting mask shows exactly which ones the resets clear.
// Variable and method classes lose the same set, and resetHandling clears both read and write.
TEST(Resets, ClearExactlyTheTenFlagsAndBothHandlings) {
    CAttributeCalculation calc;
    CDDVariable variable(CDDDefinition(1, "v", DD_KIND_VARIABLE));
    for (int32_t flag = 0; flag < kClassFlagCount; ++flag) variable.getClass()->putClassInfo(flag, true);
    calc.resetVariableClass(variable.getClass());
    uint32_t untouched = 0;
    // Bits 0, 1, 3 to 8 and 17 give the mask 0x201FB that must survive the reset.
    for (int32_t flag : {0, 1, 3, 4, 5, 6, 7, 8, 17}) untouched |= 1u << flag;
    EXPECT_EQ(variable.classFlags().getMask(), untouched);

    CDDMethod method(CDDDefinition(195, "m", DD_KIND_METHOD));
    for (int32_t flag = 0; flag < kClassFlagCount; ++flag) method.getClass()->putClassInfo(flag, true);
    calc.resetMethodClass(method.getClass());
    EXPECT_EQ(method.classFlags().getMask(), untouched);

    variable.putHandling(DD_HANDLING_READ, true);
    variable.putHandling(DD_HANDLING_WRITE, true);
    calc.resetHandling(&variable);
    EXPECT_FALSE(variable.getHandling(DD_HANDLING_READ));
    EXPECT_FALSE(variable.getHandling(DD_HANDLING_WRITE));
}

}  // namespace
