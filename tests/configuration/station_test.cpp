// The configuration items: late physical-block parameters and their commands,
// the inline flags and channel 2's simulation page, the cyclic station
// parameters with the slots' protection flags, and the slots' module
// selections with their menu.
#include "support/Expectations.h"

namespace station_test {
namespace {

// Adds nothing to ItemTest, so each test here gets the host and the helpers check, variable, set
// and request under this suite's name.
class StationTest : public ItemTest {};

// Short names for the operation column of the command tables below.
constexpr enumDDCommandOperationType kRead = DD_OPERATION_READ;
constexpr enumDDCommandOperationType kWrite = DD_OPERATION_WRITE;

// --- Late physical-block items ------------------------------------------------

const int32_t kLatePhysicalVariables[] = {ID_phys_hmi_lcd_backlight, ID_phys_operation_hours_s_r,
                                          ID_phys_hmi_language_group, ID_phys_access_code_counter,
                                          ID_phys_cycle_calc_tot};

// Checks the five late variables in three passes: each row's description, the scaling factor of
// the three float-typed ones, and the enumerators of the two enumerations through
// expectNoEnumeratorHelp.
TEST_F(StationTest, LatePhysicalVariablesAsDescribed) {
    // The handling in each row agrees with the commands further down: only the backlight and the
    // cycle total flag have a write command, and only those two are ReadWrite.
    const std::vector<ExpectVariable> rows = {
        ExpectVariable(ID_phys_hmi_lcd_backlight)
            .label("Backlight  |de|Hintergrundbeleuchtung").help("Backlight  |de|Hintergrundbeleuchtung")
            .flags({14}).floatType("4.0f", "4.0f").defaultDouble(50.0).rangeDouble(0.0, 100.0).unit("%")
            .handling(Handling::ReadWrite),
        // The device's display format, but the standard edit format; an integer default on a float.
        ExpectVariable(ID_phys_operation_hours_s_r)
            .label("Hrs. Since Reset  |de|Std. seit Reset").help("Hrs. Since Reset")
            .flags({14}).floatType("7.2f", "%G").defaultInt(0).rangeDouble(0.0, 1e21).unit("h")
            .handling(Handling::Read),
        ExpectVariable(ID_phys_hmi_language_group)
            .label("|en|Language Group  |de|Sprach Gruppe").help("Language Group")
            .flags({14}).enumType(1, 0).defaultInt(0)
            .enumerators({{0, "unknown  |de|unbekannt"}, {1, "West Eu / USA"}, {2, "East Eu / Scand."}, {3, "Asia"}})
            .noUnit().handling(Handling::Read),
        // No range, no default and no unit.
        ExpectVariable(ID_phys_access_code_counter)
            .label("|en|ACCESS CODE CNTR  |de|Zugriffscode Zaehl.").help("ACCESS CODE CNTR")
            .flags({14}).floatType("7.0f", "%G").noDefault().noRange().noUnit()
            .handling(Handling::Read),
        ExpectVariable(ID_phys_cycle_calc_tot)
            .label("CYCL._CALC._TOT.").help("CYCL._CALC._TOT.")
            .flags({14}).enumType(1, 0).defaultInt(0)
            .enumerators({{0, "No  |de|Nein  |fr|Non  |it|No  |es|No"}, {1, "Yes  |de|Ja  |fr|Oui  |it|Sì  |es|Sí"}})
            .noUnit().handling(Handling::ReadWrite),
    };
    for (const ExpectVariable& row : rows) check(*this, row);

    // Only the three float-typed variables are listed here; the two enumerations are left to the
    // enumerator check after the loop.
    for (int32_t id : {ID_phys_hmi_lcd_backlight, ID_phys_operation_hours_s_r, ID_phys_access_code_counter}) {
        std::unique_ptr<CDDVariable> v = variable(id);
        // The two asserts end the test before a null variable or a null type would be
        // dereferenced.
        ASSERT_NE(v, nullptr);
        ASSERT_NE(v->typeInfo(), nullptr);
        // A factor of exactly 1.0 is expected, and the variable's name goes into the failure
        // message.
        EXPECT_EQ(v->typeInfo()->getScalingFactor(), 1.0) << host.nameOf(id);
    }
    expectNoEnumeratorHelp(*this, {ID_phys_hmi_language_group, ID_phys_cycle_calc_tot}, true);
}

// Two rules for the same five ids: none asks the host anything during its request, and each ends
// with its listed handling whichever handling it started from.
TEST_F(StationTest, LatePhysicalVariablesAskTheHostNothingAndSetTheirHandlingWhole) {
    // The helper takes a vector, so the array is copied into one.
    expectVariablesAskNothing(*this, std::vector<int32_t>(std::begin(kLatePhysicalVariables),
                                                          std::end(kLatePhysicalVariables)));
    // These must agree with the description test: ReadWrite for the backlight and the cycle total
    // flag, Read for the other three.
    expectHandlingFromEveryStart(*this, ID_phys_hmi_lcd_backlight, Handling::ReadWrite);
    expectHandlingFromEveryStart(*this, ID_phys_operation_hours_s_r, Handling::Read);
    expectHandlingFromEveryStart(*this, ID_phys_hmi_language_group, Handling::Read);
    expectHandlingFromEveryStart(*this, ID_phys_access_code_counter, Handling::Read);
    expectHandlingFromEveryStart(*this, ID_phys_cycle_calc_tot, Handling::ReadWrite);
}

// One row per command: its id, its operation, the block it addresses, a number it must carry and
// the variables it transfers. Read and write of one variable share that number, e.g. 65 for both
// backlight commands and 85 for both cycle-total commands.
const std::vector<ExpectCommand> kLatePhysicalCommands = {
    {ID_read_phys_hmi_lcd_backlight, kRead, ID_physical_block, 65, {ID_phys_hmi_lcd_backlight}},
    {ID_write_phys_hmi_lcd_backlight, kWrite, ID_physical_block, 65, {ID_phys_hmi_lcd_backlight}},
    {ID_read_phys_operation_hours_s_r, kRead, ID_physical_block, 74, {ID_phys_operation_hours_s_r}},
    {ID_read_phys_hmi_language_group, kRead, ID_physical_block, 75, {ID_phys_hmi_language_group}},
    {ID_read_phys_access_code_counter, kRead, ID_physical_block, 84, {ID_phys_access_code_counter}},
    {ID_read_phys_cycle_calc_tot, kRead, ID_physical_block, 85, {ID_phys_cycle_calc_tot}},
    {ID_write_phys_cycle_calc_tot, kWrite, ID_physical_block, 85, {ID_phys_cycle_calc_tot}},
};

// The same table is checked once plainly and once with 9 as the extra argument of checkCommands;
// every row must hold in both passes.
TEST_F(StationTest, LatePhysicalCommandsAddressThePhysicalBlock) {
    checkCommands(*this, kLatePhysicalCommands);
    checkCommands(*this, kLatePhysicalCommands, 9);
}

// Each command goes through checkWithoutBlock on its own, so a failure names a single row.
TEST_F(StationTest, LatePhysicalCommandsWithoutTheirBlockKeepTheRest) {
    for (const ExpectCommand& row : kLatePhysicalCommands) checkWithoutBlock(*this, row);
}

// --- Inline flags and channel 2's simulation page -----------------------------------

TEST_F(StationTest, InlineFlagsAreUnlabelledWritableSignedBytes) {
    // CH1 and CH2 must look exactly alike; a difference fails for the one named in the message.
    for (int32_t id : {ID_is_inlineCH1, ID_is_inlineCH2}) {
        check(*this, ExpectVariable(id).label("").flags({12}).signedType(1).defaultInt(0).noRange().noUnit()
                         .enumerators({}).handling(Handling::ReadWrite));
        std::unique_ptr<CDDVariable> v = variable(id);
        ASSERT_NE(v, nullptr);
        // The label must be present although it is the empty text checked above, while help must
        // be absent altogether.
        EXPECT_TRUE(v->hasLabel()) << host.nameOf(id);
        EXPECT_FALSE(v->hasHelp()) << host.nameOf(id);
        ASSERT_NE(v->typeInfo(), nullptr);
        EXPECT_EQ(v->typeInfo()->getScalingFactor(), 1.0) << host.nameOf(id);
        // Handling is checked per flag from every start; the host-question check runs once for
        // both after the loop.
        expectHandlingFromEveryStart(*this, id, Handling::ReadWrite);
    }
    expectVariablesAskNothing(*this, {ID_is_inlineCH1, ID_is_inlineCH2});
}

// The page must come out identical for sensor measurement 0 and 6, so neither of its entries may
// depend on that setting.
TEST_F(StationTest, SimulationPageListsChannel2sSettingsWhateverTheSensor) {
    // Entries are given by item name, not by id.
    const ExpectMenu page{ID_Page_simulation_input_ch2, DD_ACCESS_1, "Device Simulation Ch2  |de|Geräte Simulation K2",
                          {"trans2_sim_fsafe_mode", "Group_display_simulation_system_ch2"}};
    for (int32_t measurement : {0, 6}) {
        // The trace shows which measurement a failure came from; the measurement is set before
        // each check of the same page.
        SCOPED_TRACE(measurement);
        set(ID_trans2_sensor_measurement, measurement);
        check(*this, page);
    }
}

// --- Station parameters and protection flags ---------------------------------------

struct StationCase {
    // For a text row the number field is 0 and not read; a number row is checked against number
    // only.
    int32_t id;
    // Expected label; for a protection flag it is Protection followed by the two-digit slot
    // number.
    const char* label;
    enumDDVariableType type;
    // Size in bytes: 1 or 2 for the numbers, 6, 8 or 256 for the texts.
    int32_t size;
    int32_t number;     // default of a number
    const char* text;   // default of a text; null for a number
};

// A number row is checked as a signed integer of its size, a text row as a string of its size.
constexpr enumDDVariableType kNumber = DD_TYPE_INTEGER;
constexpr enumDDVariableType kText = DD_TYPE_ASCII;

// Twenty-three station parameters followed by the thirteen slot protection flags, 36 rows in all.
// The short texts default to as many zero characters as their size, e.g. userPrm with 6 bytes and
// 000000; each protection flag defaults to 0, which keeps its slot writable.
const StationCase kStation[] = {
    {ID__NQZGSD_SIFlag, "SIFlag", kNumber, 1, 136, nullptr},
    {ID__NQZGSD_SlaveType, "SlaveType", kNumber, 1, 0, nullptr},
    {ID__NQZGSD_Max_Diag_Data_Len, "Max_Diag_Data_Len", kNumber, 1, 69, nullptr},
    {ID__NQZGSD_Max_Alarm_Len, "Max_Alarm_Len", kNumber, 1, 63, nullptr},
    {ID__NQZGSD_Max_Channel_Data_Len, "Max_Channel_Data_Len", kNumber, 1, 67, nullptr},
    {ID__NQZGSD_Diag_Upd_Delay, "Diag_Upd_Delay", kNumber, 1, 0, nullptr},
    {ID__NQZGSD_Alarm_Mode, "Alarm_Mode", kNumber, 1, 0, nullptr},
    {ID__NQZGSD_Add_SI_Flag, "Add_SI_Flag", kNumber, 1, 0, nullptr},
    {ID__NQZGSD_C1_Timeout, "C1_Timeout", kNumber, 2, 100, nullptr},
    {ID__NQZGSD_C2_Timeout, "C2_Timeout", kNumber, 2, 100, nullptr},
    {ID__NQZGSD_1_6_OctetReserverd, "1_6_OctetReserverd", kText, 8, 0, "00000000"},
    {ID__NQZGSD_Prm_Data_Len, "Prm_Data_Len", kNumber, 2, 13, nullptr},
    {ID__NQZGSD_ParamFlags, "ParamFlags", kNumber, 1, 16, nullptr},
    {ID__NQZGSD_WatchDog1, "WatchDog1", kNumber, 1, 1, nullptr},
    {ID__NQZGSD_WatchDog2, "WatchDog2", kNumber, 1, 1, nullptr},
    {ID__NQZGSD_minTsdr, "minTsdr", kNumber, 1, 11, nullptr},
    {ID__NQZGSD_identNumber, "identNumber", kNumber, 2, 5424, nullptr},
    {ID__NQZGSD_groupIdent, "groupIdent", kNumber, 1, 0, nullptr},
    {ID__NQZGSD_userPrm, "userPrm", kText, 6, 0, "000000"},
    {ID__NQZGSD_Modular_Station, "Modular_Station", kNumber, 1, 1, nullptr},
    {ID__NQZGSD_MaxModule, "MaxModule", kNumber, 1, 13, nullptr},
    {ID__NQZGSD_AddTab, "AddTab", kText, 256, 0, ""},
    {ID__NQZGSD_SlaveUserData, "SlaveUserData", kText, 256, 0, ""},
    {ID__NQZGSD_ChannelProtectionSlot01, "Protection 01", kNumber, 1, 0, nullptr},
    {ID__NQZGSD_ChannelProtectionSlot02, "Protection 02", kNumber, 1, 0, nullptr},
    {ID__NQZGSD_ChannelProtectionSlot03, "Protection 03", kNumber, 1, 0, nullptr},
    {ID__NQZGSD_ChannelProtectionSlot04, "Protection 04", kNumber, 1, 0, nullptr},
    {ID__NQZGSD_ChannelProtectionSlot05, "Protection 05", kNumber, 1, 0, nullptr},
    {ID__NQZGSD_ChannelProtectionSlot06, "Protection 06", kNumber, 1, 0, nullptr},
    {ID__NQZGSD_ChannelProtectionSlot07, "Protection 07", kNumber, 1, 0, nullptr},
    {ID__NQZGSD_ChannelProtectionSlot08, "Protection 08", kNumber, 1, 0, nullptr},
    {ID__NQZGSD_ChannelProtectionSlot09, "Protection 09", kNumber, 1, 0, nullptr},
    {ID__NQZGSD_ChannelProtectionSlot10, "Protection 10", kNumber, 1, 0, nullptr},
    {ID__NQZGSD_ChannelProtectionSlot11, "Protection 11", kNumber, 1, 0, nullptr},
    {ID__NQZGSD_ChannelProtectionSlot12, "Protection 12", kNumber, 1, 0, nullptr},
    {ID__NQZGSD_ChannelProtectionSlot13, "Protection 13", kNumber, 1, 0, nullptr},
};

// The same thirteen ids that close kStation, in slot order; each SlotCase below points at one of
// them.
const int32_t kProtections[] = {
    ID__NQZGSD_ChannelProtectionSlot01, ID__NQZGSD_ChannelProtectionSlot02, ID__NQZGSD_ChannelProtectionSlot03,
    ID__NQZGSD_ChannelProtectionSlot04, ID__NQZGSD_ChannelProtectionSlot05, ID__NQZGSD_ChannelProtectionSlot06,
    ID__NQZGSD_ChannelProtectionSlot07, ID__NQZGSD_ChannelProtectionSlot08, ID__NQZGSD_ChannelProtectionSlot09,
    ID__NQZGSD_ChannelProtectionSlot10, ID__NQZGSD_ChannelProtectionSlot11, ID__NQZGSD_ChannelProtectionSlot12,
    ID__NQZGSD_ChannelProtectionSlot13};

// Every row is checked against what all 36 share: flags 12, no range, unit or enumerators,
// handling untouched, no help and no pre- or post-edit actions.
TEST_F(StationTest, StationParametersAndProtectionFlagsAsDescribed) {
    for (const StationCase& c : kStation) {
        ExpectVariable row(c.id);
        row.label(c.label).flags({12}).noRange().noUnit().enumerators({}).handling(Handling::Untouched);
        // The text field picks the branch; a non-null text means a string type with empty formats
        // and a text default.
        if (c.text != nullptr) {
            // A text has no formats of its own.
            row.stringType(c.size).formats("", "").defaultText(c.text);
        } else {
            // A number row such as identNumber must be a signed 2-byte integer defaulting to 5424.
            row.signedType(c.size).defaultInt(c.number);
        }
        check(*this, row);

        std::unique_ptr<CDDVariable> v = variable(c.id);
        ASSERT_NE(v, nullptr);
        const std::string where = host.nameOf(c.id);
        EXPECT_FALSE(v->hasHelp()) << where;
        EXPECT_EQ(v->getPostEditActions(), nullptr) << where;
        EXPECT_EQ(v->getPreEditActions(), nullptr) << where;
        // Asserted for texts too, since every row must carry a type; only numbers go on to check
        // the factor.
        ASSERT_NE(v->typeInfo(), nullptr) << where;
        if (c.text == nullptr) {
            EXPECT_EQ(v->typeInfo()->getScalingFactor(), 1.0) << where;
        }
    }
}

// Untouched handling must hold from every start, so the request neither grants nor takes away read
// or write on these items.
TEST_F(StationTest, StationParametersLeaveTheHandlingAsHandedIn) {
    for (const StationCase& c : kStation) expectHandlingFromEveryStart(*this, c.id, Handling::Untouched);
}

// All 36 ids go to the helper, with the thirteen protection flags and the values 0, 1 and 255
// passed apart; afterwards none of the 36 may ask the host anything.
TEST_F(StationTest, StationParametersFollowNoCurrentValue) {
    std::vector<int32_t> all;
    for (const StationCase& c : kStation) all.push_back(c.id);
    const std::vector<int32_t> protections(std::begin(kProtections), std::end(kProtections));
    expectAttributesFollowNoCurrentValue(*this, all, protections, {0, 1, 255});
    expectVariablesAskNothing(*this, all);
}

// --- Slot module selections ---------------------------------------------------------

struct SlotCase {
    // id is the slot's module selection; protection is the flag whose current value decides
    // whether that selection is writable.
    int32_t id;
    int32_t protection;
    const char* label;
    // Module number and name pairs, the enumerators the slot must offer.
    std::vector<std::pair<DDLong, std::string>> modules;
    // Expected enumerator help texts, one per module in the same order, e.g. 00 for EMPTY_MODULE.
    std::vector<std::string> identifiers;
    // Never 1, the empty module: each slot defaults to its first real module.
    int32_t defaultModule;
    // Equals the largest module number, not the count of modules.
    DDLong highestIndex;
};

// The analog input and totalizer lists are shared by eight and three slots; the display and
// control slots spell theirs out in their rows.
const std::vector<std::pair<DDLong, std::string>> kAnalogInputModules = {{1, "EMPTY_MODULE"}, {2, "AI"}};
const std::vector<std::string> kAnalogInputIds = {"00", "42840805"};
const std::vector<std::pair<DDLong, std::string>> kTotalizerModules = {
    {1, "EMPTY_MODULE"}, {3, "TOTAL"}, {4, "SETTOT_TOTAL"}, {5, "SETTOT_MODETOT_TOTAL"}};
const std::vector<std::string> kTotalizerIds = {"00", "418485", "C1808485", "C1818485"};

// Thirteen slots, one per protection flag and in the same order: eight analog inputs, three
// totalizers, a display value and a control block. A totalizer slot, for example, offers modules
// 1, 3, 4 and 5, defaults to 3 and reports 5 as its highest index.
const std::vector<SlotCase> kSlots = {
    {ID__NQZGSD_ChannelSetup01, ID__NQZGSD_ChannelProtectionSlot01, "Analog Input 1",
     kAnalogInputModules, kAnalogInputIds, 2, 2},
    {ID__NQZGSD_ChannelSetup02, ID__NQZGSD_ChannelProtectionSlot02, "Analog Input 2",
     kAnalogInputModules, kAnalogInputIds, 2, 2},
    {ID__NQZGSD_ChannelSetup03, ID__NQZGSD_ChannelProtectionSlot03, "Analog Input 3",
     kAnalogInputModules, kAnalogInputIds, 2, 2},
    {ID__NQZGSD_ChannelSetup04, ID__NQZGSD_ChannelProtectionSlot04, "Analog Input 4",
     kAnalogInputModules, kAnalogInputIds, 2, 2},
    {ID__NQZGSD_ChannelSetup05, ID__NQZGSD_ChannelProtectionSlot05, "Analog Input 5",
     kAnalogInputModules, kAnalogInputIds, 2, 2},
    {ID__NQZGSD_ChannelSetup06, ID__NQZGSD_ChannelProtectionSlot06, "Analog Input 6",
     kAnalogInputModules, kAnalogInputIds, 2, 2},
    {ID__NQZGSD_ChannelSetup07, ID__NQZGSD_ChannelProtectionSlot07, "Analog Input 7",
     kAnalogInputModules, kAnalogInputIds, 2, 2},
    {ID__NQZGSD_ChannelSetup08, ID__NQZGSD_ChannelProtectionSlot08, "Analog Input 8",
     kAnalogInputModules, kAnalogInputIds, 2, 2},
    // Four modules, but the highest index is the highest module number.
    {ID__NQZGSD_ChannelSetup09, ID__NQZGSD_ChannelProtectionSlot09, "Totalizer 1 Block",
     kTotalizerModules, kTotalizerIds, 3, 5},
    {ID__NQZGSD_ChannelSetup10, ID__NQZGSD_ChannelProtectionSlot10, "Totalizer 2 Block",
     kTotalizerModules, kTotalizerIds, 3, 5},
    {ID__NQZGSD_ChannelSetup11, ID__NQZGSD_ChannelProtectionSlot11, "Totalizer 3 Block",
     kTotalizerModules, kTotalizerIds, 3, 5},
    {ID__NQZGSD_ChannelSetup12, ID__NQZGSD_ChannelProtectionSlot12, "Display Value",
     {{1, "EMPTY_MODULE"}, {6, "DISPLAY_VALUE"}}, {"00", "82840805"}, 6, 6},
    {ID__NQZGSD_ChannelSetup13, ID__NQZGSD_ChannelProtectionSlot13, "Control Block",
     {{1, "EMPTY_MODULE"}, {7, "CONTROL_BLOCK"}}, {"00", "20"}, 7, 7},
};

// For each slot: its full description, a label but no help, the module identifiers as enumerator
// helps and no post-edit actions.
TEST_F(StationTest, SlotsOfferTheirModulesWithTheirIdentifiers) {
    for (const SlotCase& slot : kSlots) {
        // With the protection flags at their default 0, every slot is writable.
        check(*this, ExpectVariable(slot.id).label(slot.label).flags({12}).enumType(1, slot.highestIndex)
                         .formats("", "").defaultInt(slot.defaultModule).enumerators(slot.modules).noRange().noUnit()
                         .handling(Handling::ReadWrite));
        std::unique_ptr<CDDVariable> v = variable(slot.id);
        ASSERT_NE(v, nullptr);
        EXPECT_TRUE(v->hasLabel()) << slot.label;
        EXPECT_FALSE(v->hasHelp()) << slot.label;
        // The helps are compared as one ordered vector, so a swapped pair of identifiers fails.
        EXPECT_EQ(enumeratorHelps(*v), slot.identifiers) << slot.label;
        EXPECT_EQ(v->getPostEditActions(), nullptr) << slot.label;
    }
}

// What a slot's protection flag may read, and the handling its slot gets.
struct ProtectionCase {
    const char* what;
    CDDCommonVariant value;
    bool writable;
};

// Only a protection holding numeric zero, as integer 0 or double 0.0, leaves write allowed; any
// other number, the text 0 and an empty value make the slot read-only, while read stays allowed in
// every case.
TEST_F(StationTest, OnlyAProtectionEqualToZeroLeavesTheSlotWritable) {
    const ProtectionCase cases[] = {
        {"0", CDDCommonVariant(0), true},
        {"0.0", CDDCommonVariant(0.0), true},
        {"1", CDDCommonVariant(1), false},
        {"255", CDDCommonVariant(255), false},
        {"-1", CDDCommonVariant(-1), false},
        {"the text 0", CDDCommonVariant("0"), false},
        {"an empty value", CDDCommonVariant(), false},
    };
    // Each case is applied to all thirteen slots, and each slot's own flag is set just before its
    // requests.
    for (const ProtectionCase& c : cases) {
        for (const SlotCase& slot : kSlots) {
            SCOPED_TRACE(testing::Message() << slot.label << ", protection " << c.what);
            // setValue without a context here; the context test below uses the form that takes
            // one.
            host.setValue(slot.protection, c.value);
            // The handling is replaced whole, whatever the object held before.
            for (bool before : {false, true}) {
                // Clearing the call log first lets asked() see only this request's questions.
                host.clearCalls();
                std::unique_ptr<CDDObject> object = fresh(slot.id);
                auto* v = dynamic_cast<CDDVariable*>(object.get());
                ASSERT_NE(v, nullptr);
                // Read and write start equal, both off or both on, so the result cannot come from
                // the starting state.
                v->putHandling(DD_HANDLING_READ, before);
                v->putHandling(DD_HANDLING_WRITE, before);
                request(*object);
                EXPECT_TRUE(v->getHandling(DD_HANDLING_READ));
                // For the text 0, for example, write must end off even when it started on.
                EXPECT_EQ(v->getHandling(DD_HANDLING_WRITE), c.writable);
                // The rest does not depend on the flag.
                EXPECT_EQ(enumValues(*v).size(), slot.modules.size());
                ASSERT_NE(v->typeInfo(), nullptr);
                EXPECT_EQ(v->typeInfo()->getDefaultValue().getInt(), slot.defaultModule);
                // The request must ask exactly one thing, by name: the slot's own protection flag.
                EXPECT_EQ(asked(), std::vector<std::string>{host.nameOf(slot.protection)});
            }
        }
        // Values are cleared between cases so no flag set under one case is seen by the next.
        host.clearValues();
    }
}

// Each pass protects one slot in context 7 and requests all thirteen there; only the protected
// slot loses write. With protected_ at 8, for example, Totalizer 1 Block is read-only and the
// other twelve stay writable.
TEST_F(StationTest, EachSlotReadsOnlyItsOwnProtectionWithTheRequestsContext) {
    for (std::size_t protected_ = 0; protected_ < kSlots.size(); ++protected_) {
        host.clearValues();
        // Here the context 7 comes first, ahead of the flag id.
        host.setValue(7, kSlots[protected_].protection, CDDCommonVariant(1));
        for (std::size_t i = 0; i < kSlots.size(); ++i) {
            host.clearCalls();
            std::unique_ptr<CDDVariable> v = variable(kSlots[i].id, 7);
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(v->getHandling(DD_HANDLING_WRITE), i != protected_) << kSlots[i].label;
            // Each request must read exactly one current value, its own flag's, passing the
            // request's context 7 through.
            const std::vector<host::HostCall> values = host.callsOf("getCurrentValue");
            ASSERT_EQ(values.size(), 1u) << kSlots[i].label;
            EXPECT_EQ(values[0].id, kSlots[i].protection) << kSlots[i].label;
            EXPECT_EQ(values[0].context, 7) << kSlots[i].label;
        }
        // Another context does not see the flag.
        std::unique_ptr<CDDVariable> other = variable(kSlots[protected_].id, 8);
        ASSERT_NE(other, nullptr);
        // Nothing is set in context 8, so the same slot stays writable there.
        EXPECT_TRUE(other->getHandling(DD_HANDLING_WRITE)) << kSlots[protected_].label;
    }
}

// A null answer at either host call costs only write; read, the module values, highest index 5 and
// default 3 stay as they are without a fault.
TEST_F(StationTest, ASlotWhoseProtectionCannotBeReadIsReadOnly) {
    // Call 1 fetches the provider, call 2 the current value.
    for (int32_t call : {1, 2}) {
        SCOPED_TRACE(call);
        host.clearCalls();
        // The fault is armed for that call number alone and cleared right after the request, so
        // the checks below run without it.
        host.faultAtCall(call, host::RecordingHost::CallFault::AnswerNull);
        std::unique_ptr<CDDVariable> v = variable(ID__NQZGSD_ChannelSetup09);
        host.clearFaults();
        ASSERT_NE(v, nullptr);
        EXPECT_TRUE(v->getHandling(DD_HANDLING_READ));
        EXPECT_FALSE(v->getHandling(DD_HANDLING_WRITE));
        EXPECT_EQ(enumValues(*v), (std::vector<int32_t>{1, 3, 4, 5}));
        ASSERT_NE(v->typeInfo(), nullptr);
        EXPECT_EQ(v->typeInfo()->getMaxEnumIndex(), 5);
        EXPECT_EQ(v->typeInfo()->getDefaultValue().getInt(), 3);
    }
}

// The menu must list all thirteen slots by name, both with the protections at their defaults and
// after every flag is set to 1.
TEST_F(StationTest, ModuleMenuListsEverySlotWhateverTheirProtection) {
    std::vector<std::string> slots;
    for (const SlotCase& slot : kSlots) slots.push_back(host.nameOf(slot.id));
    const ExpectMenu menu{ID__NQZGSD_channel_module_setup, DD_ACCESS_1, "Channel Module Setup", slots};
    check(*this, menu);
    // With every flag at 1 each slot is read-only, yet the menu must not change.
    for (int32_t protection : kProtections) set(protection, 1);
    check(*this, menu);
}

}  // namespace
}  // namespace station_test
