// Channel 1's access lock, simulation, alarm delay and reset, and PROFIBUS
// settings: the constant items as rows, and the enumerations and defaults that
// follow current values with the host's value requests in order.
#include <string>
#include <utility>
#include <vector>

#include "simulation_expectations.h"
#include "support/StatusExpectations.h"
#include "support/Expectations.h"

namespace access_simulation_profibus_test {
namespace {

using Entries = std::vector<std::pair<DDLong, std::string>>;
using Names = std::vector<std::string>;
using State = std::vector<std::pair<int32_t, int32_t>>;

// Channel 1's simulation item set. SimulationItems builds its variable and command rows from it,
// and its fsafeMode member names the fail-safe variable that gets the extra setting command.
const simulation_expectations::SimulationItems& kSimulation = simulation_expectations::kChannel1;

// Adds two helpers to ItemTest. Call setState before each variable(...) request whose list or
// default depends on current values, so that asked() reports only that request's host questions.
class AccessSimulationProfibusTest : public ItemTest {
protected:
    // Current values for the next request; every other variable reads 0.
    void setState(const State& state) {
        // Values are cleared first so that no value carries over from the previous case. After a
        // case that sets trans2_sensor_measurement to 6, an empty state reads 0 for it again.
        host.clearValues();
        for (const auto& [id, value] : state) set(id, value);
        // Drops whatever the set() calls left in the host's call record. Call numbers given to
        // faultAtCall and the names in asked() therefore start with the next request.
        host.clearCalls();
    }
    // Builds a trace label: the host's name for the item, then " name=value" for each state pair
    // in the given order. A case with an empty state gives just the item's name.
    std::string describeState(int32_t id, const State& state) {
        std::string text = host.nameOf(id);
        for (const auto& [variable, value] : state) text += " " + host.nameOf(variable) + "=" + std::to_string(value);
        return text;
    }
};

// ---------------------------------------------------------------------------
// Access lock and customer code.

constexpr const char* kAccessCodeLabel = "Access code  |de|Code Eingabe  |fr|Entrée code  |it|Codice accesso";
// The English text comes first without a marker; the other languages follow after "|de|", "|fr|"
// and "|it|".
constexpr const char* kPrivateCodeLabel =
    "Define private code  |de|Kundencode  |fr|Code utilisateur  |it|Codice privato";
// Levels 0 to 2 carry four languages and level 3 only English. Both status variables share this
// list through accessLevel.
const Entries kAccessLevels = {
    {0, "Locked  |de|Verriegelt  |fr|Verrouillé  |it|Bloccato"},
    {1, "Access customer  |de|Zugriff Kunde  |fr|Accès client  |it|Accesso cliente"},
    {2, "Access service  |de|Zugriff Service  |fr|Accès service  |it|Accesso servizio"},
    {3, "Access administrator"},
};

// One expectation for both the status and its backup, so the two variables must stay identical:
// default 1, the four levels above, read-write.
ExpectVariable accessLevel(int32_t id) {
    return ExpectVariable(id)
        .label("Status access  |de|Zustand Zugriff  |fr|Accès état fonction  |it|Stato accesso")
        .help("Status access")
        .flags({12})
        .enumType(1, 0)
        .defaultInt(1)
        .enumerators(kAccessLevels)
        .noUnit()
        .handling(Handling::ReadWrite)
        .postEdit({})
        .postRead({});
}

// The private code in channel 1 has no defaultInt row because its default depends on the model;
// the next test covers it. Only the two local codes run a post-edit method.
TEST_F(AccessSimulationProfibusTest, AccessLockItems) {
    const std::vector<ExpectVariable> variables = {
        ExpectVariable(ID_trans1_lock_access_code).label(kAccessCodeLabel).help("Access code").flags({14})
            .signedType(2).defaultInt(0).noRange().noUnit().handling(Handling::ReadWrite).postEdit({}),
        ExpectVariable(ID_local_access_code).label(kAccessCodeLabel).help("Access code").flags({12})
            .signedType(2).defaultInt(0).noRange().noUnit().handling(Handling::ReadWrite)
            .postEdit({ID_enter_access_code_PEA}),
        ExpectVariable(ID_trans1_lock_access_code_BACKUP).label(kAccessCodeLabel).help("Access code").flags({12})
            .signedType(2).defaultInt(0).noRange().noUnit().handling(Handling::ReadWrite).postEdit({}).postRead({}),
        ExpectVariable(ID_local_lock_private_code).label(kPrivateCodeLabel).help("Define private code").flags({12})
            .signedType(2).defaultInt(0).noRange().noUnit().handling(Handling::Untouched)
            .postEdit({ID_enter_private_code_PEA}),
        ExpectVariable(ID_trans1_lock_private_code).label(kPrivateCodeLabel).help("Define private code").flags({14})
            .signedType(2).noRange().noUnit().handling(Handling::ReadWrite).postEdit({ID_enter_private_code}),
        accessLevel(ID_trans1_lock_access_status),
        accessLevel(ID_trans1_lock_access_status_backup),
    };
    for (const ExpectVariable& row : variables) check(*this, row);

    // Each row gives the command, its operation, its block, its index and the variables it
    // carries. Code and private code can be read and written at 64 and 65; the access status has
    // only a read, at 66.
    const std::vector<ExpectCommand> commands = {
        {ID_read_trans1_lock_access_code, DD_OPERATION_READ, ID_transducer_block_1, 64, {ID_trans1_lock_access_code}},
        {ID_write_trans1_lock_access_code, DD_OPERATION_WRITE, ID_transducer_block_1, 64, {ID_trans1_lock_access_code}},
        {ID_read_trans1_lock_private_code, DD_OPERATION_READ, ID_transducer_block_1, 65, {ID_trans1_lock_private_code}},
        {ID_write_trans1_lock_private_code, DD_OPERATION_WRITE, ID_transducer_block_1, 65, {ID_trans1_lock_private_code}},
        {ID_read_trans1_lock_access_status, DD_OPERATION_READ, ID_transducer_block_1, 66, {ID_trans1_lock_access_status}},
    };
    for (const ExpectCommand& row : commands) check(*this, row);
}

// One factory code for the model phys_measid 16, another for every other
// value (a null answer included); each a two-digit integer, the model asked once.
TEST_F(AccessSimulationProfibusTest, PrivateCodeDefaultFollowsTheModel) {
    // Sets phys_measid alone, optionally makes host call 2 answer null, and requests the private
    // code. It expects phys_measid to be the only name asked, and returns the default as a double
    // once it has checked that the default is an Int in 10..99.
    const auto defaultCode = [this](int32_t measid, bool answerNull) {
        setState({{ID_phys_measid, measid}});
        if (answerNull) host.faultAtCall(2, host::RecordingHost::CallFault::AnswerNull);
        std::unique_ptr<CDDVariable> v = variable(ID_trans1_lock_private_code);
        SCOPED_TRACE("phys_measid=" + std::to_string(measid) + (answerNull ? " (null answer)" : ""));
        EXPECT_EQ(asked(), Names{"phys_measid"});
        if (v == nullptr || !v->typeInfo()->hasDefaultValue()) {
            ADD_FAILURE() << "no default";
            // -1 lies outside 10..99, so it can never equal a real default; ADD_FAILURE has
            // already failed the test.
            return -1.0;
        }
        const CDDCommonVariant& value = v->typeInfo()->getDefaultValue();
        EXPECT_EQ(value.getKind(), CDDCommonVariant::Int);
        EXPECT_GE(value.getDouble(), 10.0);
        EXPECT_LE(value.getDouble(), 99.0);
        return value.getDouble();
    };
    // Measid 16 selects its own code. All other values share the code returned for 32.
    const double smallModel = defaultCode(16, false);
    const double otherModel = defaultCode(32, false);
    EXPECT_NE(smallModel, otherModel);
    // The neighbours 15 and 17 and the values 0, 1 and 33 must all match 32's code, so only
    // exactly 16 selects the distinct one.
    for (int32_t measid : {0, 1, 15, 17, 33}) EXPECT_EQ(defaultCode(measid, false), otherModel);
    EXPECT_EQ(defaultCode(16, true), otherModel);
}

// ---------------------------------------------------------------------------
// Simulation.

TEST_F(AccessSimulationProfibusTest, SimulationItems) {
    // Checks each simulation variable row built from kSimulation.
    for (const ExpectVariable& row : simulationRows(kSimulation)) check(*this, row);

    // The fail-safe mode at 140 of the block, as the rest of the simulation.
    std::vector<ExpectCommand> commands = simulationCommands(kSimulation);
    // Appends the read and write rows for the fail-safe mode at index 140 of transducer block 1.
    // checkCommands then receives these together with the other simulation commands.
    for (const ExpectCommand& row : settingCommands(ID_transducer_block_1, {{kSimulation.fsafeMode, 140}})) {
        commands.push_back(row);
    }
    checkCommands(*this, commands);
}

// ---------------------------------------------------------------------------
// Alarm delay and system reset.

TEST_F(AccessSimulationProfibusTest, AlarmDelayAndResetItems) {
    // Integer limits and default; shown with "3.0f", edited with "%G"; the help is the bare key.
    check(*this, ExpectVariable(ID_trans1_diag_alarm_delay)
                     .label("Alarm delay  |de|Alarm Verzögerung  |fr|Temporisation alarm  |it|Ritardo allarme")
                     .help("trans_diag_alarm_delay_help").flags({14}).floatType("3.0f", "%G")
                     .defaultInt(0).rangeInt(0, 100).unit("s").handling(Handling::ReadWrite).postEdit({}));
    // The reset is checked here without enumerators because its entries depend on current values;
    // the next test covers them.
    check(*this, ExpectVariable(ID_trans1_system_reset)
                     .label("System reset  |de|System Reset  |fr|Remise à zéro système  |it|Reset sistema")
                     .help("System reset").flags({14}).enumType(1, 0).defaultInt(0).noUnit()
                     .handling(Handling::ReadWrite).postEdit({}));

    // Alarm delay at index 135 and system reset at 136, each with a read and a write command.
    const std::vector<ExpectCommand> commands = {
        {ID_read_trans1_diag_alarm_delay, DD_OPERATION_READ, ID_transducer_block_1, 135, {ID_trans1_diag_alarm_delay}},
        {ID_write_trans1_diag_alarm_delay, DD_OPERATION_WRITE, ID_transducer_block_1, 135, {ID_trans1_diag_alarm_delay}},
        {ID_read_trans1_system_reset, DD_OPERATION_READ, ID_transducer_block_1, 136, {ID_trans1_system_reset}},
        {ID_write_trans1_system_reset, DD_OPERATION_WRITE, ID_transducer_block_1, 136, {ID_trans1_system_reset}},
    };
    for (const ExpectCommand& row : commands) check(*this, row);
}

// One scenario for a value-dependent enumeration: current values, the enumerator values expected
// in order, the host names expected to be asked in order, and an optional call answered null.
struct ListCase {
    State state;
    std::vector<int32_t> offered;
    Names asked;
    int32_t nullAtCall = 0;  // host call answered null (0: none)
};

// Values 0 and 1 are always offered. 8 follows a sensor measurement of 6 on either channel, and 2,
// 3 and 10 follow an access status of exactly 2: levels 1 and 3 add nothing, and measurement 5
// still gets 2, 3 and 10. When both appear, 8 comes before 2.
TEST_F(AccessSimulationProfibusTest, ResetChoicesFollowInlineSensorsAndServiceAccess) {
    const std::string m1 = "trans1_sensor_measurement", m2 = "trans2_sensor_measurement",
                      access = "trans1_lock_access_status";
    // Channel 2 is asked only when channel 1 does not read 6. The access status is asked in every
    // case.
    const Names bothChannels = {m1, m2, access}, firstChannel = {m1, access};
    const std::vector<ListCase> cases = {
        {{}, {0, 1}, bothChannels},
        {{{ID_trans1_lock_access_status, 1}}, {0, 1}, bothChannels},
        {{{ID_trans1_lock_access_status, 3}}, {0, 1}, bothChannels},
        {{{ID_trans1_sensor_measurement, 5}, {ID_trans2_sensor_measurement, 5}, {ID_trans1_lock_access_status, 2}},
         {0, 1, 2, 3, 10}, bothChannels},
        {{{ID_trans2_sensor_measurement, 6}, {ID_trans1_lock_access_status, 2}}, {0, 1, 8, 2, 3, 10}, bothChannels},
        {{{ID_trans2_sensor_measurement, 6}}, {0, 1, 8}, bothChannels},
        {{{ID_trans1_sensor_measurement, 6}}, {0, 1, 8}, firstChannel},
        {{{ID_trans1_sensor_measurement, 6}, {ID_trans2_sensor_measurement, 6}, {ID_trans1_lock_access_status, 2}},
         {0, 1, 8, 2, 3, 10}, firstChannel},
        // No answer for channel 1 reads as not inline; none for the level, as no service access.
        {{{ID_trans1_sensor_measurement, 6}, {ID_trans2_sensor_measurement, 6}}, {0, 1, 8}, bothChannels, 2},
        {{{ID_trans1_lock_access_status, 2}}, {0, 1}, bothChannels, 6},
    };
    // ASSERT_NE stops the whole test at the first case that returns no variable; later cases then
    // do not run.
    for (const ListCase& c : cases) {
        // The label always ends with the null-call number, which is 0 for the ordinary cases.
        SCOPED_TRACE(describeState(ID_trans1_system_reset, c.state) + " null at " + std::to_string(c.nullAtCall));
        setState(c.state);
        // In the two null cases, call 2 carries channel 1's answer and call 6 the level's. With
        // both channels at 6, a null for channel 1 still offers 8 through channel 2, which is then
        // asked.
        if (c.nullAtCall > 0) host.faultAtCall(c.nullAtCall, host::RecordingHost::CallFault::AnswerNull);
        std::unique_ptr<CDDVariable> v = variable(ID_trans1_system_reset);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(enumValues(*v), c.offered);
        EXPECT_EQ(asked(), c.asked);
    }

    // Every entry, texts included.
    setState({{ID_trans1_sensor_measurement, 6}, {ID_trans1_lock_access_status, 2}});
    // Channel 1 at 6 with level 2 offers all six values, so every text can be checked in its
    // offered order.
    check(*this, ExpectVariable(ID_trans1_system_reset).enumerators({
                     {0, "No reset  |de|Kein Reset  |fr|No reset  |it|No reset"},
                     {1, "Restart System  |de|Neustart  |fr|Démarrage à chaud  |it|Partenza a caldo"},
                     {8, "|en|Meas.Tube Data  |de|Messrohrdaten"},
                     {2, "Restore original sensor data  |de|Original Aufnehmerdaten"},
                     {3, "Restore original transmitter data  |de|Original Transmitterdaten"},
                     {10, "|en|Reset Err Hist.  |de|Reset Fehlerhist"},
                 }));
}

// ---------------------------------------------------------------------------
// PROFIBUS settings and information.

TEST_F(AccessSimulationProfibusTest, ProfibusItems) {
    // Block selection is the only writable item of this group; the out value, its status bits, the
    // baudrate, the configuration check and the device ID are read-only. The baudrate values do
    // not follow speed order: 9 is 31.25 Kbaud.
    const std::vector<ExpectVariable> variables = {
        ExpectVariable(ID_trans1_profibus_block_selection)
            .label("Block selection  |de|Block Auswahl  |fr|Block selection  |it|Block selection")
            .help("Block selection").flags({14}).enumType(1, 0).defaultInt(1).noUnit()
            .handling(Handling::ReadWrite).postEdit({}),
        ExpectVariable(ID_trans1_profibus_out_value)
            .label("AO-Display value  |de|AO-Display value  |fr|AO-Display value  |it|AO-Display value")
            .help("AO-Display value").flags({9, 14}).floatType("%G", "%G").noDefault().noRange().noUnit()
            .handling(Handling::Read).postEdit({}),
        status_expectations::expectStatusQuality(ID_trans1_profibus_out_value_status_quality).postEdit({}),
        status_expectations::expectStatusLimit(ID_trans1_profibus_out_value_status_limit).postEdit({}),
        ExpectVariable(ID_trans1_profibus_actual_baudrate)
            .label("Actual baudrate  |de|Aktuelle Baudrate  |fr|Vitesse bus  |it|Baudrate attuale")
            .help("Actual baudrate").flags({14}).enumType(1, 0).defaultInt(5)
            .enumerators({{0, "9.6 Kbaud"}, {1, "19.2 Kbaud"}, {2, "93.75 Kbaud"}, {3, "187.5 Kbaud"},
                          {4, "500 Kbaud"}, {5, "1.5 Mbaud"}, {6, "3 Mbaud"}, {7, "6 Mbaud"}, {8, "12 Mbaud"},
                          {9, "31.25 Kbaud"}})
            .noUnit().handling(Handling::Read).postEdit({}),
        ExpectVariable(ID_trans1_profibus_check_config)
            .label("Check Configuration").help("Check Configuration").flags({14}).enumType(2, 0).defaultInt(0)
            .enumerators({{0, "Not accepted"}, {1, "Accepted"}}).noUnit().handling(Handling::Read).postEdit({}),
        ExpectVariable(ID_trans1_profibus_device_id)
            .label("Device ID  |de|Geräte ID  |fr|Ident. appareil  |it|Identif.apparecchi").help("Device id")
            .flags({14}).unsignedType(2, "04X", "%u").defaultInt(5424).noRange().noUnit()
            .handling(Handling::Read).postEdit({}),
    };
    for (const ExpectVariable& row : variables) check(*this, row);

    // The value and its status byte come in one record: value, quality bits, limit bits.
    const std::vector<ExpectCommand> commands = {
        {ID_read_trans1_profibus_block_selection, DD_OPERATION_READ, ID_transducer_block_1, 73,
         {ID_trans1_profibus_block_selection}},
        {ID_write_trans1_profibus_block_selection, DD_OPERATION_WRITE, ID_transducer_block_1, 73,
         {ID_trans1_profibus_block_selection}},
        {ID_read_trans1_profibus_out_value, DD_OPERATION_READ, ID_transducer_block_1, 74,
         {ID_trans1_profibus_out_value, {ID_trans1_profibus_out_value_status_quality, 252},
          {ID_trans1_profibus_out_value_status_limit, 3}}},
        {ID_read_trans1_profibus_actual_baudrate, DD_OPERATION_READ, ID_transducer_block_1, 75,
         {ID_trans1_profibus_actual_baudrate}},
        {ID_read_trans1_profibus_check_config, DD_OPERATION_READ, ID_transducer_block_1, 76,
         {ID_trans1_profibus_check_config}},
        {ID_read_trans1_profibus_device_id, DD_OPERATION_READ, ID_transducer_block_1, 77,
         {ID_trans1_profibus_device_id}},
    };
    // Block selection is read and written at 73. The value record at 74 fills three variables; 252
    // and 3 share no bits and together cover all eight bits of the status byte. Indices 75 to 77
    // are read-only.
    for (const ExpectCommand& row : commands) check(*this, row);
}

// The ident number is always asked first, and phys_measid only when the ident is 1. Only ident 1
// with measid 32 offers the nine blocks. Measid 16, or a measid left at 0, keeps the list at two,
// as does any ident other than 1.
TEST_F(AccessSimulationProfibusTest, BlockSelectionOffersTheFurtherBlocksOnlyForTheLargerModelWithItsOwnIdent) {
    const std::string ident = "phys_ident_number", measid = "phys_measid";
    const std::vector<int32_t> two = {0, 1};
    // Case 1 leaves the ident at 0, and case 2 sets it to 2. Both stop after the ident question
    // and offer only 0 and 1.
    const std::vector<ListCase> cases = {
        {{{ID_phys_measid, 32}}, two, {ident}},
        {{{ID_phys_ident_number, 2}, {ID_phys_measid, 32}}, two, {ident}},
        {{{ID_phys_ident_number, 1}, {ID_phys_measid, 16}}, two, {ident, measid}},
        {{{ID_phys_ident_number, 1}}, two, {ident, measid}},
        {{{ID_phys_ident_number, 1}, {ID_phys_measid, 32}}, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {ident, measid}},
        // No answer for the ident number closes the list and spares the model.
        {{{ID_phys_ident_number, 1}, {ID_phys_measid, 32}}, two, {ident}, 2},
        {{{ID_phys_ident_number, 1}, {ID_phys_measid, 32}}, two, {ident, measid}, 4},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(describeState(ID_trans1_profibus_block_selection, c.state) + " null at " +
                     std::to_string(c.nullAtCall));
        setState(c.state);
        if (c.nullAtCall > 0) host.faultAtCall(c.nullAtCall, host::RecordingHost::CallFault::AnswerNull);
        std::unique_ptr<CDDVariable> v = variable(ID_trans1_profibus_block_selection);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(enumValues(*v), c.offered);
        EXPECT_EQ(asked(), c.asked);
    }

    // Ident 1 with measid 32 gives the long list. Its default stays 1, and the list holds eight
    // analog inputs followed by one analog output, value 8.
    setState({{ID_phys_ident_number, 1}, {ID_phys_measid, 32}});
    check(*this, ExpectVariable(ID_trans1_profibus_block_selection).defaultInt(1).enumerators({
                     {0, "Analog Input 1"}, {1, "Analog Input 2"}, {2, "Analog Input 3"}, {3, "Analog Input 4"},
                     {4, "Analog Input 5"}, {5, "Analog Input 6"}, {6, "Analog Input 7"}, {7, "Analog Input 8"},
                     {8, "Analog Output 1"},
                 }));
}

// ---------------------------------------------------------------------------
// All four groups.

// Only the private code, the reset choices and the block selection ask for
// current values; every command asks only for its block. Every entry's help is empty.
TEST_F(AccessSimulationProfibusTest, ConstantItemsAskTheHostNothingAndEntriesHaveNoHelp) {
    // Each value-dependent item takes its widest branch under this state. The items listed next
    // must still ask the host nothing.
    setState({{ID_trans1_sensor_measurement, 6}, {ID_trans1_lock_access_status, 2}, {ID_phys_ident_number, 1},
              {ID_phys_measid, 32}});
    // Every variable of the four groups except the private code in channel 1, the system reset and
    // the block selection. Those three are the items whose entries or default follow current
    // values.
    const std::vector<int32_t> constantVariables = {
        ID_trans1_lock_access_code, ID_local_access_code, ID_trans1_lock_access_code_BACKUP,
        ID_trans1_lock_access_status, ID_trans1_lock_access_status_backup, ID_local_lock_private_code,
        ID_trans1_sim_measurand, ID_trans1_sim_value, ID_trans1_sim_value_flow, ID_trans1_sim_fsafe_mode,
        ID_trans1_diag_alarm_delay, ID_trans1_profibus_out_value, ID_trans1_profibus_out_value_status_quality,
        ID_trans1_profibus_out_value_status_limit, ID_trans1_profibus_actual_baudrate,
        ID_trans1_profibus_check_config, ID_trans1_profibus_device_id};
    expectVariablesAskNothing(*this, constantVariables);
    const std::vector<int32_t> commands = {
        ID_read_trans1_lock_access_code, ID_write_trans1_lock_access_code, ID_read_trans1_lock_private_code,
        ID_write_trans1_lock_private_code, ID_read_trans1_lock_access_status, ID_read_trans1_sim_measurand,
        ID_write_trans1_sim_measurand, ID_read_trans1_sim_value, ID_read_trans1_sim_value_flow,
        ID_write_trans1_sim_value, ID_write_trans1_sim_value_flow, ID_read_trans1_sim_fsafe_mode,
        ID_write_trans1_sim_fsafe_mode, ID_read_trans1_diag_alarm_delay, ID_write_trans1_diag_alarm_delay,
        ID_read_trans1_system_reset, ID_write_trans1_system_reset, ID_read_trans1_profibus_block_selection,
        ID_write_trans1_profibus_block_selection, ID_read_trans1_profibus_out_value,
        ID_read_trans1_profibus_actual_baudrate, ID_read_trans1_profibus_check_config,
        ID_read_trans1_profibus_device_id};
    // Every read and write command of the four groups, each expected to ask only for transducer
    // block 1.
    for (int32_t id : commands) expectAsksOnlyForItsBlock(*this, id, ID_transducer_block_1);

    // The ten enumerations of these groups. Under the state above, the reset and the block
    // selection offer their full lists.
    for (int32_t id : {ID_trans1_lock_access_status, ID_trans1_lock_access_status_backup, ID_trans1_sim_measurand,
                       ID_trans1_sim_fsafe_mode, ID_trans1_system_reset, ID_trans1_profibus_block_selection,
                       ID_trans1_profibus_out_value_status_quality, ID_trans1_profibus_out_value_status_limit,
                       ID_trans1_profibus_actual_baudrate, ID_trans1_profibus_check_config}) {
        std::unique_ptr<CDDVariable> v = variable(id);
        ASSERT_NE(v, nullptr);
        const CDDEnumeratorSet& set = v->typeInfo()->enumerators();
        // More than one entry is required so that the help loop below always has entries to check.
        EXPECT_GT(set.size(), 1) << host.nameOf(id);
        for (int32_t i = 0; i < set.size(); ++i) EXPECT_EQ(set.at(i).getHelp().str(), "") << host.nameOf(id);
    }
}

}  // namespace
}  // namespace access_simulation_profibus_test
