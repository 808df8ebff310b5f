// The steps of the common variable shape that later blocks use: bit
// enumerators, dedicated values, conditional actions and handling, a display
// format chosen at run time, and objects of an unexpected kind.
#include "identity_fixture.h"
#include "items/common/Attributes.h"

namespace identity_test {
namespace {

using ShapeTest = IdentityTest;

// bitEnumType(2, 0x0C) gives a size of 2 and a maximum bit-enum index of 0x0C, which is the two
// enumerator masks 0x04 | 0x08. An enumerator given no help gets empty help, and every
// enumerator's method ID is 0. The dedicated value 7 is stored as an Int.
TEST_F(ShapeTest, BitEnumeratorsCarryAnEmptyMethodAndDedicatedValuesTheirValue) {
    std::unique_ptr<CDDObject> object = fresh(ID_phys_hmi_format);
    CVariableAttributes(calc, 0, object.get())
        .bitEnumType(2, 0x0C)
        .bitEnumerator(0x04, "Low")
        .bitEnumerator(0x08, "High", "upper limit")
        .dedicatedValue(7, "7")
        .done();
    // The cast relies on phys_hmi_format being a variable ID.
    const CDDType& type = *static_cast<CDDVariable*>(object.get())->typeInfo();
    EXPECT_EQ(type.getType(), DD_TYPE_BIT_ENUMERATED);
    EXPECT_EQ(type.getSize(), 2);
    EXPECT_EQ(type.getMaxBitEnumIndex(), 0x0C);
    ASSERT_EQ(type.bitEnumerators().size(), 2);
    EXPECT_EQ(type.bitEnumerators().at(0).getMask(), 0x04);
    EXPECT_EQ(type.bitEnumerators().at(0).getHelp().str(), "");
    EXPECT_EQ(type.bitEnumerators().at(1).getHelp().str(), "upper limit");
    EXPECT_EQ(type.bitEnumerators().at(1).getMethod().getID(), 0);
    ASSERT_EQ(type.dedicatedValues().size(), 1);
    EXPECT_EQ(type.dedicatedValues().at(0).getValue().getKind(), CDDCommonVariant::Int);
    EXPECT_EQ(type.dedicatedValues().at(0).getValue().getInt(), 7);
}

// Mode 16 adds one post-edit action and allows write as well as read. Mode 8 leaves the list empty
// and allows read only. Each mode makes exactly two host value requests: one from the lambda and
// one from the check below.
TEST_F(ShapeTest, ConditionalActionsAndHandlingFollowTheCurrentValue) {
    for (int32_t mode : {16, 8}) {
        SCOPED_TRACE(mode);
        host.setValue(ID_phys_troubleshooting, CDDCommonVariant(mode));
        host.clearCalls();
        std::unique_ptr<CDDObject> object = fresh(ID_phys_hmi_100pc_value);
        CVariableAttributes v(calc, 0, object.get());
        // The lambda captures the builder by reference and reads the value through it; this is one
        // of the two requests counted at the end.
        v.actions(ActionKind::PostEdit, [&v](CActionList& list) {
            if (v.value(ID_phys_troubleshooting) == 16) list.add(ID_convertphys_sw_rev_io2integer);
        });
        // Handling is reset first, so only the handlings allowed below hold afterwards.
        v.resetHandling();
        if (v.value(ID_phys_troubleshooting) == 16) {
            v.allowWrite().allowRead();
        } else {
            v.allowRead();
        }
        v.done();
        auto* variable = static_cast<CDDVariable*>(object.get());
        // The list is handed over even when the condition keeps it empty.
        ASSERT_NE(variable->getPostEditActions(), nullptr);
        EXPECT_EQ(variable->getPostEditActions()->size(), mode == 16 ? 1 : 0);
        EXPECT_TRUE(variable->getHandling(DD_HANDLING_READ));
        EXPECT_EQ(variable->getHandling(DD_HANDLING_WRITE), mode == 16);
        EXPECT_EQ(asked().size(), 2u);
    }
}

// The lambda rewrites the display format for 0 ("5.0f") and 3 ("5.3f"). For 9 it leaves the format
// untouched, so "%G" stays. The edit format is "%G" in every case.
TEST_F(ShapeTest, DisplayFormatChosenAtRunTime) {
    for (int32_t digits : {0, 3, 9}) {
        host.setValue(ID_phys_hmi_format, CDDCommonVariant(digits));
        std::unique_ptr<CDDObject> object = fresh(ID_phys_hmi_100pc_value);
        CVariableAttributes v(calc, 0, object.get());
        v.floatType(kNoRange).chosenDisplayFormat("%G", [&v](CStrPP& format) {
            const CDDCommonVariant current = v.value(ID_phys_hmi_format);
            if (current == 0) {
                format.assignFromText("5.0f");
            } else if (current == 3) {
                format.assignFromText("5.3f");
            }
        });
        v.done();
        const CDDType& type = *static_cast<CDDVariable*>(object.get())->typeInfo();
        EXPECT_EQ(type.getDisplayFormat().str(), digits == 0 ? "5.0f" : digits == 3 ? "5.3f" : "%G");
        EXPECT_EQ(type.getEditFormat().str(), "%G");
    }
}

// A builder given an object of the wrong kind returns it unchanged. The variable builder sets no
// label on the command, and the command builder asks no block for the variable. A null object
// passes through the builder chains as null.
TEST_F(ShapeTest, AnObjectOfAnotherKindComesBackUntouched) {
    std::unique_ptr<CDDObject> command = fresh(ID_read_phys_measid);
    EXPECT_EQ(CVariableAttributes(calc, 0, command.get()).label("x").enumType(1, 0).enumerator(0, "y").readWrite().done(),
              command.get());
    EXPECT_FALSE(command->hasLabel());
    std::unique_ptr<CDDObject> variable = fresh(ID_phys_measid);
    EXPECT_EQ(CCommandAttributes(calc, 0, variable.get()).block(ID_physical_block, 1).read({ID_phys_measid}).done(),
              variable.get());
    EXPECT_TRUE(host.callsOf("getBlock").empty());
    // A null object is handed back as null.
    EXPECT_EQ(CVariableAttributes(calc, 0, nullptr).label("x").done(), nullptr);
    EXPECT_EQ(CCommandAttributes(calc, 0, nullptr).read({ID_phys_measid}).done(), nullptr);
}

}  // namespace
}  // namespace identity_test
