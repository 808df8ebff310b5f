// What every validity function shares: the request's context goes to the
// host, every test asks anew, and the host's value is compared unexamined.
#include <stdexcept>

#include "ValidityFixture.h"
#include "validity/Functions.h"

namespace validity_test {
namespace {

using Frame = ValidityTest;

TEST_F(Frame, AsksWithTheRequestContextAndAProviderPerTest) {
    host.setValue(42, ID_trans1_sensor_measurement, CDDCommonVariant(3));
    host.setValue(ID_trans1_sensor_measurement, CDDCommonVariant(0));
    host.setValue(42, ID_trans2_sensor_measurement, CDDCommonVariant(1));
    host.clearCalls();
    EXPECT_TRUE(ask("Tab_s_KV_T47_Calc_Main_Values_Online", 42));
    const auto reads = host.callsOf("getCurrentValue");
    ASSERT_EQ(reads.size(), 2u);
    for (const host::HostCall& call : reads) EXPECT_EQ(call.context, 42);
    EXPECT_EQ(host.callsOf("getDefinitionProvider").size(), 2u);
    host.clearCalls();
    EXPECT_FALSE(ask("Tab_s_KV_T47_Calc_Main_Values_Online", 7));  // context 7 sees channel 1 off
    EXPECT_EQ(asked(), (std::vector<std::string>{kMode1}));
}

TEST_F(Frame, EveryRequestAsksAgain) {
    set(kMode2, 4);
    EXPECT_TRUE(ask("meth_trans2_store_sound_velo_pipe"));
    set(kMode2, 3);
    EXPECT_FALSE(ask("meth_trans2_store_sound_velo_pipe"));
    EXPECT_TRUE(ask("meth_trans2_store_sound_velo_liquid"));
    EXPECT_EQ(asked(), (std::vector<std::string>{kMode2, kMode2, kMode2}));
}

// A value the constant cannot be compared with (a text, or no value at all)
// makes every comparison false: a negated == then holds where != does not.
TEST_F(Frame, NegatedEqualityIsNotInequality) {
    host.setValue(ID_trans1_sensor_measurement, CDDCommonVariant("clamp"));
    EXPECT_TRUE(ask("Tab_s_KV_T47_Basic_Function_Process_Para_CH1"));  // not (x == 0)
    EXPECT_FALSE(ask("Tab_s_KV_T47_Main_Values_CH1"));                 // x != 0
    host.answerNull("getCurrentValue");
    EXPECT_TRUE(ask("Tab_s_KV_T47_Basic_Function_System_Para_CH1_Online"));
    EXPECT_FALSE(ask("Tab_s_KV_T47_Main_Values_CH1_Online"));
    EXPECT_FALSE(ask("trans1_nominal_diameter"));  // stops at the first !=
    EXPECT_EQ(asked().size(), 5u);
    EXPECT_TRUE(host.reports().empty());
}

TEST_F(Frame, NoProviderReadsAsNoValue) {
    host.answerNull("getDefinitionProvider");
    EXPECT_TRUE(ask("Tab_s_KV_T47_Basic_Function_Process_Para_CH2"));
    EXPECT_FALSE(ask("Tab_s_KV_T47_Main_Values_CH2"));
    EXPECT_TRUE(asked().empty());
}

// Values of another kind compare by the library's mixed-kind rule.
TEST_F(Frame, NumericValuesOfAnyKindCompareByValue) {
    host.setValue(ID_phys_ident_number, CDDCommonVariant(1.0));
    EXPECT_TRUE(ask("Tab_s_func8"));
    host.setValue(ID_phys_ident_number, CDDCommonVariant(true));
    EXPECT_TRUE(ask("Tab_s_func8"));
    host.setValue(ID_trans1_sim_measurand, CDDCommonVariant(1.5));
    EXPECT_TRUE(ask("trans1_sim_value"));
}

// The validity function itself lets a host failure pass; what reaches the host
// is the dispatcher's answer.
TEST_F(Frame, HostFailurePassesThroughTheFunction) {
    std::unique_ptr<CDDObject> object = host.newObject(ID_trans1_nominal_diameter);
    host.throwOn("getCurrentValue", 1);
    EXPECT_THROW(valid_trans1_nominal_diameter(calc, 0, object.get()), std::runtime_error);
    EXPECT_EQ(asked(), (std::vector<std::string>{"trans1_pipe_standard"}));
    host.clearCalls();
    EXPECT_TRUE(valid_trans1_nominal_diameter(calc, 0, object.get()));  // the host answers again
    EXPECT_EQ(asked().size(), 2u);
}

}  // namespace
}  // namespace validity_test
