// The inline sensor's pipe data of both channels and the set-unit-to-bus
// items: the constant attributes, the nominal diameters each pipe standard
// offers with the host's reads it takes, and the commands.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/Expectations.h"

namespace inline_test {
namespace {

using Values = std::vector<DDLong>;
using Entries = std::vector<std::pair<DDLong, std::string>>;

// Adds nothing to ItemTest; the tests use its host, set, variable, check and asked helpers
// directly.
class InlineTest : public ItemTest {};

// One channel's seven inline variables, its block and the relative index of
// the first of them.
struct Channel {
    // Shown in SCOPED_TRACE so a failing nominal-diameter case names its channel.
    const char* name;
    // The block that every command built by inlineCommands is expected to address.
    int32_t block;
    // The i-th variable's read and write both sit at firstIndex + i: channel 1's wall thickness (i
    // = 6) is at 163, channel 2's at 156.
    DDLong firstIndex;
    // The seven variable ids in the order inlineRows and inlineCommands expect, which is also the
    // order of the commands vector.
    int32_t pipeStandard, nominalDiameter, calibrationFactor, zeroPoint, c0, pipeDiameter, wallThickness;
    // The read and write commands of each variable, in the variables' order.
    std::vector<std::pair<int32_t, int32_t>> commands;
    // The other channel's standard, which the nominal-diameter test sets to a standard with a
    // different list, so a read of the wrong channel would change the offered sizes.
    int32_t otherChannelsPipeStandard;
};

// Channel 1 uses transducer block 1 at indices 157 to 163, and its other channel is TB2.
const Channel kChannel1 = {
    "channel 1", ID_transducer_block_1, 157,
    ID_TB1_INLINE_STANDARD_PIPE, ID_TB1_INLINE_NOMINAL_DIAMETER, ID_TB1_INLINE_CALF_FACTOR, ID_TB1_INLINE_ZERO_POINT,
    ID_TB1_INLINE_C0, ID_TB1_TB_INLINE_DIAMETER, ID_TB1_TB_INLINE_WALLTHICKNESS,
    {{ID_read_TB1_INLINE_STANDARD_PIPE, ID_write_TB1_INLINE_STANDARD_PIPE},
     {ID_read_TB1_INLINE_NOMINAL_DIAMETER, ID_write_TB1_INLINE_NOMINAL_DIAMETER},
     {ID_read_TB1_INLINE_CALF_FACTOR, ID_write_TB1_INLINE_CALF_FACTOR},
     {ID_read_TB1_INLINE_ZERO_POINT, ID_write_TB1_INLINE_ZERO_POINT},
     {ID_read_TB1_INLINE_C0, ID_write_TB1_INLINE_C0},
     {ID_read_TB1_TB_INLINE_DIAMETER, ID_write_TB1_TB_INLINE_DIAMETER},
     {ID_read_TB1_TB_INLINE_WALLTHICKNESS, ID_write_TB1_TB_INLINE_WALLTHICKNESS}},
    ID_TB2_INLINE_STANDARD_PIPE,
};

// Channel 2 uses transducer block 2 at indices 150 to 156, below channel 1's, and its other
// channel is TB1.
const Channel kChannel2 = {
    "channel 2", ID_transducer_block_2, 150,
    ID_TB2_INLINE_STANDARD_PIPE, ID_TB2_INLINE_NOMINAL_DIAMETER, ID_TB2_INLINE_CALF_FACTOR, ID_TB2_INLINE_ZERO_POINT,
    ID_TB2_INLINE_C0, ID_TB2_TB_INLINE_DIAMETER, ID_TB2_TB_INLINE_WALLTHICKNESS,
    {{ID_read_TB2_INLINE_STANDARD_PIPE, ID_write_TB2_INLINE_STANDARD_PIPE},
     {ID_read_TB2_INLINE_NOMINAL_DIAMETER, ID_write_TB2_INLINE_NOMINAL_DIAMETER},
     {ID_read_TB2_INLINE_CALF_FACTOR, ID_write_TB2_INLINE_CALF_FACTOR},
     {ID_read_TB2_INLINE_ZERO_POINT, ID_write_TB2_INLINE_ZERO_POINT},
     {ID_read_TB2_INLINE_C0, ID_write_TB2_INLINE_C0},
     {ID_read_TB2_TB_INLINE_DIAMETER, ID_write_TB2_TB_INLINE_DIAMETER},
     {ID_read_TB2_TB_INLINE_WALLTHICKNESS, ID_write_TB2_TB_INLINE_WALLTHICKNESS}},
    ID_TB1_INLINE_STANDARD_PIPE,
};

// Both the row builder and the diameter test walk the channels in this order.
const std::vector<const Channel*> kChannels = {&kChannel1, &kChannel2};

// The "others" text is shared by pipe standard 5 and nominal diameter 20.
const std::string kOthers = "|en|OTHERS|de|ANDERE|fr|AUTRE|it|ALTRI";

// The expected description of every nominal diameter from 0 to 20; the test looks offered values
// up with at(), so an offered value missing here throws instead of failing.
const std::map<DDLong, std::string> kDiameterTexts = {
    {0, "|en|DN300/12IN"},   {1, "|en|DN350/14IN"},   {2, "|en|DN400/16IN"},   {3, "|en|DN450/18IN"},
    {4, "|en|DN500/20IN"},   {5, "|en|DN600/24IN"},   {6, "|en|DN700/28IN"},   {7, "|en|DN750/30IN"},
    {8, "|en|DN800/32IN"},   {9, "|en|DN900/36IN"},   {10, "|en|DN1000/40IN"}, {11, "|en|DN1050/42IN"},
    {12, "|en|DN1200/48IN"}, {13, "|en|DN1350/54IN"}, {14, "|en|DN1400/56IN"}, {15, "|en|DN1500/60IN"},
    {16, "|en|DN1600/64IN"}, {17, "|en|DN1650/66IN"}, {18, "|en|DN1800/72IN"}, {19, "|en|DN2000/78IN"},
    {20, kOthers},
};

// --- Constant attributes ---------------------------------------------------

std::vector<ExpectVariable> inlineRows(const Channel& c) {
    // Each text serves as both the label and the help of its variable.
    const char* pipeStandard = "Pipe Standard  |de|Rohrstandard";
    const char* nominalDiameter = "Nominal Diameter  |de|Nennweite";
    const char* factor = "Cal.Factor  |de|K-Faktor";
    const char* zero = "Zeropoint  |de|Nullpunkt";
    const char* c0 = "C0  |de|C0";
    const char* diameter = "Pipe Diameter  |de|Rohrdurchmesser";
    const char* wall = "Wall Thickness  |de|Wandstärke";
    // The same seven rows are built for each channel, and only the ids differ.
    return {
        // Six standards, yet the highest index stated is 0.
        ExpectVariable(c.pipeStandard).label(pipeStandard).help(pipeStandard).flags({14})
            .enumType(1, 0).defaultInt(0)
            .enumerators({{0, "|en|PN16 DIN2501"}, {1, "|en|PN10 DIN2501"}, {2, "|en|PN6 DIN2501"},
                          {3, "|en|CL 150 ANSI"}, {4, "|en|CLASS D AWWA"}, {5, kOthers}})
            .handling(Handling::ReadWrite).postEdit({}),
        ExpectVariable(c.nominalDiameter).label(nominalDiameter).help(nominalDiameter).flags({14})
            .enumType(1, 20).noDefault().handling(Handling::ReadWrite).postEdit({}),
        // The calibration factor's default is 0.0, not 1.0.
        ExpectVariable(c.calibrationFactor).label(factor).help(factor).flags({14}).floatType("6.4f", "6.4f")
            .defaultDouble(0.0).rangeDouble(-1.0e21, 1.0e21).handling(Handling::ReadWrite),
        ExpectVariable(c.zeroPoint).label(zero).help(zero).flags({14}).floatType("6.2f", "6.2f")
            .noDefault().rangeDouble(-1.0e21, 1.0e21).handling(Handling::ReadWrite),
        ExpectVariable(c.c0).label(c0).help(c0).flags({14}).floatType("6.4f", "6.4f")
            .noDefault().rangeDouble(-1.0e21, 1.0e21).handling(Handling::ReadWrite),
        ExpectVariable(c.pipeDiameter).label(diameter).help(diameter).flags({14}).floatType("7.2f", "7.2f")
            .defaultDouble(10.0).rangeDouble(10.0, 5000.0).handling(Handling::ReadWrite),
        ExpectVariable(c.wallThickness).label(wall).help(wall).flags({14}).floatType("5.3f", "5.3f")
            .defaultDouble(1.0).rangeDouble(0.1, 100.0).handling(Handling::ReadWrite),
    };
}

// These four variables do not depend on the channel; only the device parameter is read-only and
// has no post-edit method.
std::vector<ExpectVariable> unitToBusRows() {
    // The offline and online confirmations share one text as both label and help.
    const char* confirm = "Set unit to bus  |de|Setze Einheit";
    return {
        // Two enumerators, yet the highest index stated is 0.
        ExpectVariable(ID_SetUnitToBusOffline).label("Set Unit to Bus").flags({12}).enumType(1, 0).defaultInt(0)
            .enumerators({{0, "Cancel"}, {1, "Set Unit to Bus"}})
            .handling(Handling::ReadWrite).postEdit({ID_SetUnitToBusOfflineMeth}),
        ExpectVariable(ID_phys_pa_set_unit_to_bus).label("").flags({14}).enumType(1, 1).noDefault()
            .enumerators({{0, "0"}, {1, "1"}}).handling(Handling::Read).postEdit({}),
        ExpectVariable(ID_phys_pa_set_unit_to_bus_offline).label(confirm).help(confirm).flags({12})
            .enumType(1, 1).noDefault().enumerators({{1, "confirm|de|Bestätigen"}})
            .handling(Handling::ReadWrite).postEdit({ID_set_unit_to_bus_offline_post_edit}),
        ExpectVariable(ID_phys_pa_set_unit_to_bus_online).label(confirm).help(confirm).flags({12})
            .enumType(1, 1).noDefault().enumerators({{1, "confirm|de|Bestätigen"}})
            .handling(Handling::ReadWrite).postEdit({ID_set_unit_to_bus_online_post_edit}),
    };
}

// Builds 2 × 7 inline rows followed by the 4 unit-to-bus rows, which gives the 18 the test
// asserts.
std::vector<ExpectVariable> constantRows() {
    std::vector<ExpectVariable> rows;
    for (const Channel* c : kChannels) {
        for (const ExpectVariable& row : inlineRows(*c)) rows.push_back(row);
    }
    for (const ExpectVariable& row : unitToBusRows()) rows.push_back(row);
    return rows;
}

// Whatever the channels' pipe standards and sensor measurements, every
// variable but the nominal diameters answers alike and asks the host nothing.
TEST_F(InlineTest, ConstantVariablesCarryTheirAttributesAndAskNothing) {
    const std::vector<ExpectVariable> rows = constantRows();
    // Adding a row to either builder means changing this count.
    ASSERT_EQ(rows.size(), 18u);
    // The first check runs against the host's starting values.
    for (const ExpectVariable& row : rows) check(*this, row);

    // Collects the 16 ids of every row except the two nominal diameters, whose enumerators come
    // from reads of the pipe standard.
    std::vector<int32_t> asking;
    for (const ExpectVariable& row : rows) {
        if (row.id() != ID_TB1_INLINE_NOMINAL_DIAMETER && row.id() != ID_TB2_INLINE_NOMINAL_DIAMETER) {
            asking.push_back(row.id());
        }
    }
    // After each change of the host values, every row must still pass check and none of the 16
    // variables may call the host.
    for (int32_t standard : {3, 5}) {
        set(ID_TB1_INLINE_STANDARD_PIPE, standard);
        set(ID_TB2_INLINE_STANDARD_PIPE, standard);
        set(ID_trans1_sensor_measurement, 6);
        set(ID_trans2_sensor_measurement, 6);
        expectVariablesAskNothing(*this, asking);
        for (const ExpectVariable& row : rows) check(*this, row);
    }
}

// The offline selection and the device parameter put no help at all; no
// enumerator carries a help.
TEST_F(InlineTest, HelpsWhereTheItemsHaveThem) {
    // These two rows state no help; the device parameter still reports a label even though its row
    // expects an empty one.
    for (int32_t id : {ID_SetUnitToBusOffline, ID_phys_pa_set_unit_to_bus}) {
        const std::unique_ptr<CDDVariable> v = variable(id);
        ASSERT_NE(v, nullptr);
        EXPECT_TRUE(v->hasLabel()) << host.nameOf(id);
        EXPECT_FALSE(v->hasHelp()) << host.nameOf(id);
    }
    expectNoEnumeratorHelp(*this,
                           {ID_TB1_INLINE_STANDARD_PIPE, ID_TB2_INLINE_STANDARD_PIPE, ID_TB1_INLINE_NOMINAL_DIAMETER,
                            ID_TB2_INLINE_NOMINAL_DIAMETER, ID_SetUnitToBusOffline, ID_phys_pa_set_unit_to_bus,
                            ID_phys_pa_set_unit_to_bus_offline, ID_phys_pa_set_unit_to_bus_online},
                           true);
}

// The device parameter is only read through its variable: a request leaves
// no write handling behind, whatever the object held.
TEST_F(InlineTest, HandlingReplacesWhatTheObjectHeld) {
    // Only the device parameter must come out read-only; the other three are samples that must
    // come out read-write.
    expectHandlingFromEveryStart(*this, ID_phys_pa_set_unit_to_bus, Handling::Read);
    expectHandlingFromEveryStart(*this, ID_SetUnitToBusOffline, Handling::ReadWrite);
    expectHandlingFromEveryStart(*this, ID_TB1_INLINE_NOMINAL_DIAMETER, Handling::ReadWrite);
    expectHandlingFromEveryStart(*this, ID_TB2_TB_INLINE_WALLTHICKNESS, Handling::ReadWrite);
}

// --- Nominal diameters ------------------------------------------------------

// The sizes each pipe standard offers, in ascending value order with their
// gaps, and how often the host is asked for the pipe standard: each size
// tests its standards in ascending order with a fresh read per test and stops
// at the first that holds; "others" is offered untested.
struct DiameterCase {
    // The value given to the channel's own pipe standard; 6, -1 and 255 lie outside the
    // enumerators 0 to 5.
    int32_t standard;
    // Always ends with 20, which is offered without a test.
    Values offered;
    // Standard 1: the 14 sizes that standards 0 and 1 share test 0 and then 1, two reads each, and
    // the six single-standard sizes read once, so 28 + 6 = 34. When no standard holds, every test
    // runs, 52 in all.
    size_t reads;
};

const std::vector<DiameterCase> kDiameterCases = {
    {0, {0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 14, 16, 18, 19, 20}, 20},
    {1, {0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 14, 16, 18, 19, 20}, 34},
    {2, {10, 12, 14, 16, 18, 19, 20}, 48},
    {3, {0, 1, 2, 3, 4, 5, 20}, 52},
    {4, {6, 7, 8, 9, 10, 11, 12, 13, 15, 17, 18, 19, 20}, 52},
    {5, {20}, 52},
    {6, {20}, 52},
    {-1, {20}, 52},
    {255, {20}, 52},
};

// The other channel's standard is set to one whose list differs; only the
// channel's own standard is read, and with the request's context.
TEST_F(InlineTest, NominalDiametersFollowTheChannelsOwnPipeStandard) {
    // The same context is given to setValue and to variable, and every getCurrentValue call must
    // carry it.
    const int32_t context = 7;
    for (const Channel* c : kChannels) {
        for (const DiameterCase& dc : kDiameterCases) {
            SCOPED_TRACE(std::string(c->name) + ", pipe standard " + std::to_string(dc.standard));
            // Clears the previous case's values so they cannot leak into this one.
            host.clearValues();
            host.setValue(context, c->pipeStandard, CDDCommonVariant(dc.standard));
            // Uses standard 3 unless the own standard is 3, in which case it uses 4; either way
            // the other channel's list differs from the own.
            host.setValue(context, c->otherChannelsPipeStandard, CDDCommonVariant(dc.standard == 3 ? 4 : 3));
            // Clears the calls so that asked counts only the reads made while the variable is
            // built.
            host.clearCalls();
            const std::unique_ptr<CDDVariable> v = variable(c->nominalDiameter, context);
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(enumValues(*v), dc.offered);
            for (DDLong value : dc.offered) EXPECT_EQ(describe(*v, static_cast<int32_t>(value)), kDiameterTexts.at(value));
            // The highest index stays 20 whatever is offered.
            EXPECT_EQ(v->typeInfo()->getMaxEnumIndex(), 20);
            EXPECT_FALSE(v->typeInfo()->hasDefaultValue());
            const std::vector<std::string> names = asked();
            EXPECT_EQ(names.size(), dc.reads);
            // Any read of the other channel's standard or of another variable would add a name to
            // this set.
            EXPECT_EQ(std::set<std::string>(names.begin(), names.end()),
                      std::set<std::string>{host.nameOf(c->pipeStandard)});
            for (const host::HostCall& call : host.callsOf("getCurrentValue")) EXPECT_EQ(call.context, context);
        }
    }
}

// A read that brings no value holds for no standard: the size it tests moves
// on to its next standard with a read of its own.
TEST_F(InlineTest, AMissingPipeStandardHoldsForNoStandard) {
    set(ID_TB2_INLINE_STANDARD_PIPE, 0);
    // Calls 1 and 2: the provider and the first read, for size 0 and standard 0.
    host.faultAtCall(2, host::RecordingHost::CallFault::AnswerNull);
    std::unique_ptr<CDDVariable> v = variable(ID_TB2_INLINE_NOMINAL_DIAMETER);
    ASSERT_NE(v, nullptr);
    // The null first read makes size 0 move on to standards 1 and 3, which read 0 and fail, so
    // size 0 is not offered and takes three reads. The other 19 sizes take one read each as in the
    // standard 0 case, which makes the 22 below.
    EXPECT_EQ(enumValues(*v), (Values{1, 2, 4, 5, 6, 8, 9, 10, 12, 14, 16, 18, 19, 20}));
    EXPECT_EQ(asked().size(), 22u);
    // Removes the call-2 fault before the next part.
    host.clearFaults();

    host.clearCalls();
    // With every read null, no standard holds, so as for standard 5 only "others" is offered and
    // all 52 tests run.
    host.answerNull("getCurrentValue");
    v = variable(ID_TB2_INLINE_NOMINAL_DIAMETER);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(enumValues(*v), (Values{20}));
    EXPECT_EQ(asked().size(), 52u);
    host.clearFaults();

    // With no definition provider, only "others" is offered; the reads are not counted here.
    host.answerNull("getDefinitionProvider");
    v = variable(ID_TB1_INLINE_NOMINAL_DIAMETER);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(enumValues(*v), (Values{20}));
    host.clearFaults();
}

// --- Commands -------------------------------------------------------------

std::vector<ExpectCommand> inlineCommands(const Channel& c) {
    // Listed in the order of c.commands, so variables[i] belongs with commands[i].
    const int32_t variables[] = {c.pipeStandard, c.nominalDiameter, c.calibrationFactor, c.zeroPoint,
                                 c.c0,           c.pipeDiameter,    c.wallThickness};
    std::vector<ExpectCommand> rows;
    // Each variable adds a read and then a write at the same index, so channel 2's pipe standard
    // yields a read and a write at 150.
    for (size_t i = 0; i < c.commands.size(); ++i) {
        const DDLong index = c.firstIndex + static_cast<DDLong>(i);
        rows.push_back({c.commands[i].first, DD_OPERATION_READ, c.block, index, {variables[i]}});
        rows.push_back({c.commands[i].second, DD_OPERATION_WRITE, c.block, index, {variables[i]}});
    }
    return rows;
}

TEST_F(InlineTest, InlineCommandsAddressTheirChannelsBlock) {
    std::vector<ExpectCommand> rows = inlineCommands(kChannel1);
    const std::vector<ExpectCommand> channel2 = inlineCommands(kChannel2);
    rows.insert(rows.end(), channel2.begin(), channel2.end());
    // 2 channels × 7 variables × 2 operations gives 28.
    ASSERT_EQ(rows.size(), 28u);
    checkCommands(*this, rows, 3);
    // The samples are channel 1's pipe-standard read and channel 2's wall-thickness write.
    checkWithoutBlock(*this, rows.front());
    checkWithoutBlock(*this, rows.back());
}

TEST_F(InlineTest, ReadingTheUnitToBusParameterFillsItsVariable) {
    // The read takes the physical block's index 40 into the device parameter.
    const ExpectCommand read = {ID_read_phys_pa_set_unit_to_bus, DD_OPERATION_READ, ID_physical_block, 40,
                                {ID_phys_pa_set_unit_to_bus}};
    checkCommands(*this, {read}, 5);
    checkWithoutBlock(*this, read);
}

// Writing sends the constant 1, with no mask and naming no variable.
TEST_F(InlineTest, WritingTheUnitToBusParameterSendsTheConstantOne) {
    // The write uses the same block and index 40 as the read.
    expectAsksOnlyForItsBlock(*this, ID_write_phys_pa_set_unit_to_bus, ID_physical_block, 4);
    const std::unique_ptr<CDDCommand> c = command(ID_write_phys_pa_set_unit_to_bus);
    ASSERT_NE(c, nullptr);
    ASSERT_NE(c->getBlock(), nullptr);
    EXPECT_EQ(c->getBlock()->getcDefinition()->getID(), ID_physical_block);
    ASSERT_NE(c->getIndex(), nullptr);
    EXPECT_EQ(c->getIndex()->getValue(), 40);
    EXPECT_EQ(c->getOperation(), DD_OPERATION_WRITE);
    EXPECT_FALSE(c->hasLabel());
    EXPECT_FALSE(c->hasHelp());
    ASSERT_NE(c->transactionSet(), nullptr);
    // Expects exactly one transaction, numbered 0, whose reply is empty and whose request holds a
    // single item.
    ASSERT_EQ(c->transactionSet()->size(), 1);
    const CDDTransaction& transaction = c->transactionSet()->at(0);
    EXPECT_EQ(transaction.getNumber(), 0);
    ASSERT_NE(transaction.reply(), nullptr);
    EXPECT_EQ(transaction.reply()->size(), 0);
    ASSERT_NE(transaction.request(), nullptr);
    ASSERT_EQ(transaction.request()->size(), 1);
    const CDDDataItem& item = transaction.request()->at(0);
    EXPECT_EQ(item.getKind(), DD_DATA_CONSTANT);
    EXPECT_FALSE(item.hasMask());
    EXPECT_EQ(item.reference().getDefinition(), nullptr);
    ASSERT_TRUE(item.hasConstantValue());
    expectVariant(item.getConstantValue(), integerVariant(1), "constant");
}

}  // namespace
}  // namespace inline_test
