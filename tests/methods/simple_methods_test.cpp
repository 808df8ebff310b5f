// The small methods: abort message, write lock, upload and ident-number
// methods, synchronisations and revision conversions, sensor memory,
// status limits and set unit to bus.
#include <cmath>
#include <cstdlib>

#include "MethodHarness.h"

namespace {

const std::string kAbortText =
    "Process was aborted,\nsettings are possibly not completed.   |de|Vorgang wurde abgebrochen,\nEinstellungen sind "
    "möglicherweise nicht   vollständig.   |fr|Le procédé a été arrêté,\nles réglages sont probablement "
    "incomplets.   |it|Interruzione dell'operazione\nprobabilmente dovuta ad impostazioni   incomplete.  "
    "|es|Procedimiento interrumpido.\nEs posible que los ajustes no estén   completos.";

const std::string kIdentText =
    "A parameter value controlling the 'Ident Number' was changed by the user.  Downloading this parameter value "
    "causes the device to abort the communication connection.   Please re-connect to the device and start the "
    "Download again.  |de|Ein Parameterwert der 'Ident Number' des Gerätes beeinflusst wurde vom Benutzer "
    "geändert.   Das Schreiben (Download) dieses Parameterwertes führt zu einem Abbruch der "
    "Kommunikationsverbindung durch das Gerät.   Bitte stellen Sie erneut eine Verbindung zum Gerät her und "
    "starten Sie nochmals den Download-Vorgang.";

std::function<void(MethodSession&)> failing(const char* op, const char* name = "") {
    return [op, name](MethodSession& s) { s.host.failCall(op, name, 1); };
}

}  // namespace

// Each row gives a label, the method ID, a setup callback or nullptr, a flag and the expected
// statement trace. The flag is true in the noAbort rows. In those rows a failed call is followed
// by checked(true) and the method runs on to end(), while the same failure without the flag ends
// in the abortedHere() tail.
TEST(AbortAndDownloadMethods, Statements) {
    // Built once because both the first row and the failure rows expect this same displayPrompt
    // text, the failure rows with "failed" added.
    const std::string prompt = call("displayPrompt", kAbortText);
    // The write-lock rows show that the diagnostic value is copied into the backup unchanged,
    // while 2457 is always written to phys_write_locking: with diagnostic 0 the backup gets 0 but
    // the write still carries 2457. The ident selector only acts when LOCAL and DIAGNOSTIC differ
    // (1 against 0). It then runs method_write_phys_ident_number, aborts with kIdentText and
    // reaches onAbort(-2). When they are equal, the two reads are the whole trace. Rows labelled
    // "no end" and the selector rows expect no end() entry.
    expectStatements({
        {"abort message",
         ID_meth_abort,
         nullptr,
         false,
         {putInt("local_abort", 1), "setLocals()", prompt, checked(), end()}},
        {"abort message, prompt fails", ID_meth_abort, failing("displayPrompt"), false,
         concat(
             {{putInt("local_abort", 1), "setLocals()", call("displayPrompt", kAbortText, "failed")}, abortedHere()})},
        {"abort message, prompt fails, noAbort",
         ID_meth_abort,
         failing("displayPrompt"),
         true,
         {putInt("local_abort", 1), "setLocals()", call("displayPrompt", kAbortText, "failed"), checked(true), end()}},
        {"write lock off, already off",
         ID_meth_pre_write_lock,
         values({{ID_phys_write_locking_DIAGNOSTIC, 2457}}),
         false,
         {getInt("phys_write_locking_DIAGNOSTIC", 2457), putInt("phys_write_locking_BACKUP", 2457),
          putInt("phys_write_locking", 2457), sendWrite("write_phys_write_locking"), checked(), end()}},
        {"write lock off, write fails", ID_meth_pre_write_lock, failing("sendWriteCommand"), false,
         concat({{getInt("phys_write_locking_DIAGNOSTIC", 0), putInt("phys_write_locking_BACKUP", 0),
                  putInt("phys_write_locking", 2457), sendWrite("write_phys_write_locking", true)},
                 abortedHere()})},
        {"write lock restored, no end",
         ID_meth_post_write_lock,
         values({{ID_phys_write_locking_BACKUP, 0}}),
         false,
         {getInt("phys_write_locking_BACKUP", 0), putInt("phys_write_locking", 0),
          sendWrite("write_phys_write_locking"), checked()}},
        {"service access for the upload",
         ID_pre_read_download_variables,
         values({{ID_trans1_lock_access_status, 1}}),
         false,
         {getInt("trans1_lock_access_status", 1), putInt("trans1_lock_access_status_backup", 1),
          putInt("trans1_lock_access_status", 2), end()}},
        {"access restored, nothing sent",
         ID_post_read_download_variables,
         values({{ID_trans1_lock_access_status_backup, 1}}),
         false,
         {getInt("trans1_lock_access_status_backup", 1), putInt("trans1_lock_access_status", 1), end()}},
        {"ident number remembered",
         ID_method_phys_ident_number_remember,
         values({{ID_phys_ident_number, 1}}),
         false,
         {getInt("phys_ident_number", 1), putInt("phys_ident_number_LOCAL", 1), end()}},
        {"ident number written, no end",
         ID_method_write_phys_ident_number,
         values({{ID_phys_ident_number_LOCAL, 1}}),
         false,
         {getInt("phys_ident_number_LOCAL", 1), putInt("phys_ident_number", 1), sendWrite("write_phys_ident_number"),
          checked()}},
        {"ident selector unchanged",
         ID_method_WriteToDevice_PRE_WRITE,
         values({{ID_phys_ident_number_LOCAL, 1}, {ID_phys_ident_number_DIAGNOSTIC, 1}}),
         false,
         {getInt("phys_ident_number_LOCAL", 1), getInt("phys_ident_number_DIAGNOSTIC", 1)}},
        {"ident selector changed",
         ID_method_WriteToDevice_PRE_WRITE,
         values({{ID_phys_ident_number_LOCAL, 1}, {ID_phys_ident_number_DIAGNOSTIC, 0}}),
         true,
         {getInt("phys_ident_number_LOCAL", 1), getInt("phys_ident_number_DIAGNOSTIC", 0),
          call("runMethod", "method_write_phys_ident_number"), call("abortWithText", kIdentText), "onAbort(-2)"}},
    });
}

// Values not listed in values() read as 0. In the numeric revision row each digit character is
// fetched three times and each '.' once, and the digits are joined in order. For "2.03." that
// gives 2, 0, 3 and so 203. Zero trim always puts 1 into the channel's adjust item before sending
// its write command.
TEST(SyncAndRevisionMethods, Statements) {
    expectStatements({
        {"channel 1 zero point into sensor zero point",
         ID_method_float_sync_trans1_sensor_zero_point_trans1_zero_point,
         values({{ID_trans1_zero_point, 0.25f}}),
         false,
         {call("getFloatValue", "trans1_zero_point", "0.25"), call("putFloatValue", "trans1_sensor_zero_point", "0.25"),
          end()}},
        {"channel 1 sensor zero point into zero point",
         ID_method_float_sync_trans1_zero_point_trans1_sensor_zero_point,
         values({{ID_trans1_sensor_zero_point, -1.5f}}),
         false,
         {call("getFloatValue", "trans1_sensor_zero_point", "-1.5"), call("putFloatValue", "trans1_zero_point", "-1.5"),
          end()}},
        {"channel 2 zero point into sensor zero point",
         ID_method_float_sync_trans2_sensor_zero_point_trans2_zero_point,
         values({{ID_trans2_zero_point, 2.0f}}),
         false,
         {call("getFloatValue", "trans2_zero_point", "2.0"), call("putFloatValue", "trans2_sensor_zero_point", "2.0"),
          end()}},
        {"channel 2 sensor zero point into zero point",
         ID_method_float_sync_trans2_zero_point_trans2_sensor_zero_point,
         values({{ID_trans2_sensor_zero_point, 0.5f}}),
         false,
         {call("getFloatValue", "trans2_sensor_zero_point", "0.5"), call("putFloatValue", "trans2_zero_point", "0.5"),
          end()}},
        {"integer sync without parameters", ID_method_integer_sync, nullptr, false, {end()}},
        {"zero trim channel 1",
         ID_method_zero_trim_trans1,
         nullptr,
         false,
         {putInt("trans1_zero_point_adjust", 1), sendWrite("write_trans1_zero_point_adjust"), checked(), end()}},
        {"zero trim channel 2, write fails", ID_method_zero_trim_trans2, failing("sendWriteCommand"), false,
         concat({{putInt("trans2_zero_point_adjust", 1), sendWrite("write_trans2_zero_point_adjust", true)},
                 abortedHere()})},
        {"zero trim channel 2, write fails, noAbort",
         ID_method_zero_trim_trans2,
         failing("sendWriteCommand"),
         true,
         {putInt("trans2_zero_point_adjust", 1), sendWrite("write_trans2_zero_point_adjust", true), checked(true),
          end()}},
        {"numeric revision 2.03.",
         ID_GetNumericSoftwareRevision,
         values({{ID_phys_software_rev_001, '2'},
                 {ID_phys_software_rev_002, '.'},
                 {ID_phys_software_rev_003, '0'},
                 {ID_phys_software_rev_004, '3'},
                 {ID_phys_software_rev_005, '.'}}),
         false,
         {sendRead("read_phys_software_rev_numeric"), checked(), getInt("phys_software_rev_001", '2'),
          getInt("phys_software_rev_001", '2'), getInt("phys_software_rev_001", '2'),
          getInt("phys_software_rev_002", '.'), getInt("phys_software_rev_003", '0'),
          getInt("phys_software_rev_003", '0'), getInt("phys_software_rev_003", '0'),
          getInt("phys_software_rev_004", '3'), getInt("phys_software_rev_004", '3'),
          getInt("phys_software_rev_004", '3'), getInt("phys_software_rev_005", '.'),
          putInt("phys_software_rev_numeric", 203), end()}},
        {"numeric revision, read fails", ID_GetNumericSoftwareRevision, failing("sendReadCommand"), false,
         concat({{sendRead("read_phys_software_rev_numeric", true)}, abortedHere()})},
    });
}

// Characters above '9' or below '0' add nothing; 99999 does not fit the
// two-byte numeric revision and is clamped.
TEST(SyncAndRevisionMethods, NumericRevisionSkipsNonDigitsAndIsClamped) {
    // One row of the table: the five characters put into phys_software_rev_001 to _005, and the
    // integer expected in phys_software_rev_numeric.
    struct Case {
        const char* characters;
        int32_t expected;
    };
    // "9:/8A": ':' and 'A' lie above '9' and '/' below '0', so only 9 and 8 count, giving 98.
    // "99999" exceeds 65535 and comes back as 65535, while "65535" itself passes unchanged.
    // "....." has no digits and yields 0.
    for (const Case& c :
         {Case{"2.03.", 203}, Case{"9:/8A", 98}, Case{"99999", 65535}, Case{"65535", 65535}, Case{".....", 0}}) {
        SCOPED_TRACE(c.characters);
        MethodSession s;
        // Character i of the case string goes into ids[i], so the string is read left to right
        // from _001 to _005.
        const int32_t ids[] = {ID_phys_software_rev_001, ID_phys_software_rev_002, ID_phys_software_rev_003,
                               ID_phys_software_rev_004, ID_phys_software_rev_005};
        for (int i = 0; i < 5; ++i) s.setBoth(ids[i], static_cast<int32_t>(c.characters[i]));
        // The method reads the five characters and stores the result before the expectation below
        // reads phys_software_rev_numeric back from the host.
        s.run(ID_GetNumericSoftwareRevision);
        EXPECT_EQ(s.host.value(ID_phys_software_rev_numeric).getInt(), c.expected);
    }
}

// Digits weighted from the right, other characters skipped; more digits than
// 32 bits hold saturate.
TEST(SyncAndRevisionMethods, RevisionTextsBecomeIntegers) {
    struct Case {
        const char* text;
        int32_t expected;
    };
    // Both conversion methods are run against the same case list. io selects the source item and
    // the names that the expected trace uses for the read and for the stored integer.
    for (int32_t method : {ID_convertphys_sw_rev_io2integer, ID_convertphys_software_rev2integer}) {
        const bool io = method == ID_convertphys_sw_rev_io2integer;
        const int32_t source = io ? ID_phys_sw_rev_io : ID_phys_software_rev;
        const std::string sourceName = io ? "phys_sw_rev_io" : "phys_software_rev";
        const std::string targetName = io ? "phys_sw_rev_io_integer" : "phys_software_rev_integer";
        // "V2.03.00" keeps the digits 2,0,3,0,0, giving 20300. "1.2" and "12" both give 12. Texts
        // with no digits, the empty one included, give 0. "2147483648" is one above the largest
        // int32_t and, like the 16-digit text, stops at 2147483647.
        for (const Case& c : {Case{"V2.03.00", 20300}, Case{"V2.01.00", 20100}, Case{"1.2", 12}, Case{"12", 12},
                              Case{"Vx.yy", 0}, Case{"", 0}, Case{"1234567890123456", 2147483647},
                              Case{"2147483647", 2147483647}, Case{"2147483648", 2147483647}}) {
            SCOPED_TRACE(sourceName + " " + c.text);
            MethodSession s;
            // The expected trace reads the source through getOwnStringValue, so the host is given
            // the source with setOwnVariable before the value is set.
            s.host.setOwnVariable(source);
            s.set(source, c.text);
            s.run(method);
            // The whole trace is one read, one integer put and end(), whatever the text. Even an
            // empty or saturating text takes no extra steps.
            EXPECT_EQ(s.statements(),
                      (Trace{call("getOwnStringValue", sourceName, c.text), putInt(targetName, c.expected), end()}));
        }
    }
}

TEST(SyncAndRevisionMethods, RevisionTextLongerThanTheBufferIsCut) {
    MethodSession s;
    s.host.setOwnVariable(ID_phys_sw_rev_io);
    s.set(ID_phys_sw_rev_io, "V1.0.0.0.0.0.0.0.9999");  // only the first 16 characters reach the method
    s.run(ID_convertphys_sw_rev_io2integer);
    // The first 16 characters are "V1.0.0.0.0.0.0.0". Their digits are a 1 followed by seven 0s,
    // giving 10000000. The trailing 9999 never reaches the method.
    EXPECT_EQ(s.host.value(ID_phys_sw_rev_io_integer).getInt(), 10000000);
}

// Named parameters: an empty name gives the element's own integer; a name
// makes the integer a variable's item ID, whose current value is asked of
// the host; anything else is taken as it stands and missing ones count as 0.
TEST(SyncAndRevisionMethods, IntegerSyncAsksOnlyForNamedVariables) {
    // Each case names a set of named parameters as (name, integer) pairs, and the getCurrentValue
    // lines the host should record for them, in order.
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, int32_t>> parameters;
        std::vector<std::string> asked;
    };
    // The expected lines follow the parameter order. An unnamed pair in the same list as a named
    // one ("one variable, one own") adds no lookup, and neither do IDs of methods or commands, 0,
    // 3084 or negative values.
    const std::vector<Case> cases = {
        {"none", {}, {}},
        {"own integers", {{"", 232}, {"", 5}}, {}},
        {"two variables",
         {{"a", ID_trans1_sensor_measurement}, {"b", ID_phys_ident_number}},
         {"getCurrentValue(4, trans1_sensor_measurement)", "getCurrentValue(4, phys_ident_number)"}},
        {"one variable, one own", {{"", 7}, {"b", ID_trans2_sensor_type}}, {"getCurrentValue(4, trans2_sensor_type)"}},
        {"not a variable", {{"a", ID_meth_abort}, {"b", ID_write_phys_write_locking}}, {}},
        {"outside the catalogue", {{"a", 0}, {"b", 3084}}, {}},
        {"negative", {{"a", -1}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MethodSession s;
        // A fresh object is used so that parameters can be added to its definition without going
        // through the run helper.
        std::unique_ptr<CDDObject> method = s.host.newObject(ID_method_integer_sync);
        for (const auto& parameter : c.parameters) {
            method->getDefinition()->getNamedParameters()->Add(parameter.first, CDDCommonVariant(parameter.second));
        }
        // Calls made while building the object and adding parameters are dropped, so the filter
        // below sees only what executeMethod causes.
        s.host.clearCalls();
        // The 4 passed here is the first argument of every expected getCurrentValue line.
        s.calc.executeMethod(4, method.get(), 0, false);
        std::vector<std::string> asked;
        // rfind with position 0 can only match at the start, so this keeps only lines that begin
        // with "getCurrentValue(".
        for (const std::string& line : s.calls()) {
            if (line.rfind("getCurrentValue(", 0) == 0) asked.push_back(line);
        }
        EXPECT_EQ(asked, c.asked);
        // In every case the statement trace is only end(). The parameters change which host
        // lookups happen, never the method's statements.
        EXPECT_EQ(s.statements(), Trace{end()});
    }
}

// Missing values read as 0. For channel 1, measurement 1 selects the _1 copy and the values 0 and
// 2 shown select the _2 copy. Channel 2 reads its measurement twice unless it is 1. It stores into
// the _2 copy for 4 and 6 and stores nothing for 0. In the configuration method channel 2 is
// handled before channel 1.
TEST(SensorMemoryMethods, Statements) {
    expectStatements({
        {"channel 1 clamp-on",
         ID_meth_changed_sensor_type,
         values({{ID_trans1_sensor_measurement, 1}, {ID_trans1_sensor_type, 11}}),
         false,
         {getInt("trans1_sensor_measurement", 1), getInt("trans1_sensor_type", 11), putInt("local_sensor_type_1", 11),
          end()}},
        {"channel 1 off keeps into the other modes' copy",
         ID_meth_changed_sensor_type,
         values({{ID_trans1_sensor_measurement, 0}, {ID_trans1_sensor_type, 9}}),
         false,
         {getInt("trans1_sensor_measurement", 0), getInt("trans1_sensor_type", 9), putInt("local_sensor_type_2", 9),
          end()}},
        {"channel 2 off keeps nothing",
         ID_meth_changed_sensor_type_t2,
         values({{ID_trans2_sensor_type, 9}}),
         false,
         {getInt("trans2_sensor_measurement", 0), getInt("trans2_sensor_measurement", 0), end()}},
        {"channel 2 inline",
         ID_meth_changed_sensor_type_t2,
         values({{ID_trans2_sensor_measurement, 6}, {ID_trans2_sensor_type, 12}}),
         false,
         {getInt("trans2_sensor_measurement", 6), getInt("trans2_sensor_measurement", 6),
          getInt("trans2_sensor_type", 12), putInt("local2_sensor_type_2", 12), end()}},
        {"configuration: channel 2 clamp-on, channel 1 insertion",
         ID_meth_changed_sensor_config,
         values({{ID_trans2_sensor_measurement, 1},
                 {ID_trans2_sensor_config, 3},
                 {ID_trans1_sensor_measurement, 2},
                 {ID_trans1_sensor_config, 5}}),
         false,
         {getInt("trans2_sensor_measurement", 1), getInt("trans2_sensor_config", 3),
          putInt("local2_sensor_config_1", 3), getInt("trans1_sensor_measurement", 2),
          getInt("trans1_sensor_config", 5), putInt("local_sensor_config_2", 5), end()}},
        {"configuration: both off, channel 1 still kept",
         ID_meth_changed_sensor_config,
         values({{ID_trans1_sensor_config, 4}}),
         false,
         {getInt("trans2_sensor_measurement", 0), getInt("trans2_sensor_measurement", 0),
          getInt("trans1_sensor_measurement", 0), getInt("trans1_sensor_config", 4), putInt("local_sensor_config_2", 4),
          end()}},
        {"configuration: channel 1 clamp-on",
         ID_meth_changed_sensor_config,
         values({{ID_trans2_sensor_measurement, 4},
                 {ID_trans2_sensor_config, 0},
                 {ID_trans1_sensor_measurement, 1},
                 {ID_trans1_sensor_config, 2}}),
         false,
         {getInt("trans2_sensor_measurement", 4), getInt("trans2_sensor_measurement", 4),
          getInt("trans2_sensor_config", 0), putInt("local2_sensor_config_2", 0),
          getInt("trans1_sensor_measurement", 1), getInt("trans1_sensor_config", 2), putInt("local_sensor_config_1", 2),
          end()}},
    });
}

// A limit of 0 is written only for target mode 16 with quality 32 or 48. Mode 8, or quality 33,
// ends after the two reads. Block 8 handles its simulation quality first: 32 writes the simulation
// limit, 0 skips it. Its output part then follows the same rule as the totalizers.
TEST(StatusLimitMethods, Statements) {
    expectStatements({
        {"totalizer 1, manual and good",
         ID_method_set_status_limit_func11_TOT,
         values({{ID_func11_TOT_target_mode, 16}, {ID_func11_TOT_total_status_quality, 32}}),
         false,
         {getInt("func11_TOT_target_mode", 16), getInt("func11_TOT_total_status_quality", 32),
          putInt("func11_TOT_total_status_limit", 0), end()}},
        {"totalizer 2, manual and 48",
         ID_method_set_status_limit_func12_TOT,
         values({{ID_func12_TOT_target_mode, 16}, {ID_func12_TOT_total_status_quality, 48}}),
         false,
         {getInt("func12_TOT_target_mode", 16), getInt("func12_TOT_total_status_quality", 48),
          putInt("func12_TOT_total_status_limit", 0), end()}},
        {"totalizer 3, automatic",
         ID_method_set_status_limit_func13_TOT,
         values({{ID_func13_TOT_target_mode, 8}, {ID_func13_TOT_total_status_quality, 32}}),
         false,
         {getInt("func13_TOT_target_mode", 8), getInt("func13_TOT_total_status_quality", 32), end()}},
        {"totalizer 1, manual, quality 33",
         ID_method_set_status_limit_func11_TOT,
         values({{ID_func11_TOT_target_mode, 16}, {ID_func11_TOT_total_status_quality, 33}}),
         false,
         {getInt("func11_TOT_target_mode", 16), getInt("func11_TOT_total_status_quality", 33), end()}},
        {"block 8, simulation only, automatic",
         ID_method_set_status_limit_1,
         values({{ID_func8_AI_simulate_status_quality, 32},
                 {ID_func8_AI_target_mode, 8},
                 {ID_func8_AI_out_status_quality, 32}}),
         false,
         {getInt("func8_AI_simulate_status_quality", 32), putInt("func8_AI_simulate_status_limit", 0),
          getInt("func8_AI_target_mode", 8), getInt("func8_AI_out_status_quality", 32), end()}},
        {"block 8, output only, manual",
         ID_method_set_status_limit_1,
         values({{ID_func8_AI_simulate_status_quality, 0},
                 {ID_func8_AI_target_mode, 16},
                 {ID_func8_AI_out_status_quality, 48}}),
         false,
         {getInt("func8_AI_simulate_status_quality", 0), getInt("func8_AI_target_mode", 16),
          getInt("func8_AI_out_status_quality", 48), putInt("func8_AI_out_status_limit", 0), end()}},
    });
}

namespace {

// The six calls that copy analog-input block n's unit and range (all zero).
Trace copiedBlock(int n, const std::string& unitSource) {
    // Block n's items all start with this prefix, for example "func5_AI_" for block 5.
    const std::string prefix = "func" + std::to_string(n) + "_AI_";
    // With no values set, the unit reads 0 and both range values read 0.0, so the same six entries
    // fit every block that only differs in n and its unit source.
    return {getInt(unitSource, 0),
            putInt(prefix + "out_unit", 0),
            call("getFloatValue", prefix + "pv_lower_range_value", "0.0"),
            call("putFloatValue", prefix + "out_lower_range_value", "0.0"),
            call("getFloatValue", prefix + "pv_upper_range_value", "0.0"),
            call("putFloatValue", prefix + "out_upper_range_value", "0.0")};
}

// Each block reads back its "_2" scale command first and then the plain one, each followed by
// checked(). A failure on the first read stops the second, as the block-2 failure row shows.
Trace readBack(int n) {
    const std::string prefix = "read_func" + std::to_string(n) + "_AI_out_scale";
    return {sendRead(prefix + "_2"), checked(), sendRead(prefix), checked()};
}

// Channel 1's two unit items: blocks 1, 4 and 7 take their unit from the flow item, the other
// blocks from the sound item.
const std::string kFlow = "trans1_volume_flow_units";
const std::string kSound = "trans1_sound_velocity_units";

}  // namespace

// Offline, the flag is put back to 0 before any block is copied, and a flag of 0 stops after the
// read. The post-edit methods always copy blocks 1 and 2; only ident number 1 adds block 3
// (offline) or blocks 3 to 8 (online). The online traces end with no end() entry. A failed "_2"
// read of block 2 aborts before that block's plain read.
TEST(SetUnitToBusMethods, Statements) {
    expectStatements({
        {"offline, not confirmed",
         ID_SetUnitToBusOfflineMeth,
         values({{ID_SetUnitToBusOffline, 0}}),
         false,
         {getInt("SetUnitToBusOffline", 0), end()}},
        {"offline, confirmed: all eight blocks from channel 1's units", ID_SetUnitToBusOfflineMeth,
         values({{ID_SetUnitToBusOffline, 1}}), false,
         concat({{getInt("SetUnitToBusOffline", 1), putInt("SetUnitToBusOffline", 0)},
                 copiedBlock(1, kFlow),
                 copiedBlock(2, kSound),
                 copiedBlock(3, kSound),
                 copiedBlock(4, kFlow),
                 copiedBlock(5, kSound),
                 copiedBlock(6, kSound),
                 copiedBlock(7, kFlow),
                 copiedBlock(8, kSound),
                 {end()}})},
        {"offline post-edit, profile ident number", ID_set_unit_to_bus_offline_post_edit, nullptr, false,
         concat({copiedBlock(1, kFlow), copiedBlock(2, kSound), {getInt("phys_ident_number", 0), end()}})},
        {"offline post-edit, manufacturer ident number", ID_set_unit_to_bus_offline_post_edit,
         values({{ID_phys_ident_number, 1}}), false,
         concat({copiedBlock(1, kFlow),
                 copiedBlock(2, kSound),
                 {getInt("phys_ident_number", 1)},
                 copiedBlock(3, kSound),
                 {end()}})},
        {"online, profile ident number: blocks 1 and 2, no end", ID_set_unit_to_bus_online_post_edit, nullptr, false,
         concat({{sendWrite("write_phys_pa_set_unit_to_bus"), checked()},
                 readBack(1),
                 readBack(2),
                 {getInt("phys_ident_number", 0)}})},
        {"online, manufacturer ident number: all blocks", ID_set_unit_to_bus_online_post_edit,
         values({{ID_phys_ident_number, 1}}), false,
         concat({{sendWrite("write_phys_pa_set_unit_to_bus"), checked()},
                 readBack(1),
                 readBack(2),
                 {getInt("phys_ident_number", 1)},
                 readBack(3),
                 readBack(4),
                 readBack(5),
                 readBack(6),
                 readBack(7),
                 readBack(8)})},
        {"online, a read of block 2 fails", ID_set_unit_to_bus_online_post_edit,
         failing("sendReadCommand", "read_func2_AI_out_scale_2"), false,
         concat({{sendWrite("write_phys_pa_set_unit_to_bus"), checked()},
                 readBack(1),
                 {sendRead("read_func2_AI_out_scale_2", true)},
                 abortedHere()})},
    });
}

TEST(SetUnitToBusMethods, OfflineCopiesChannel1UnitsAndTheRanges) {
    MethodSession s;
    // 1 confirms the copy; the method is expected to reset it to 0, which the first expectation
    // checks.
    s.set(ID_SetUnitToBusOffline, 1);
    s.set(ID_trans1_volume_flow_units, 1351);
    s.set(ID_trans1_sound_velocity_units, 1061);
    // Channel 2's units get values different from channel 1's, so taking a unit from channel 2
    // would show up as a mismatch below.
    s.set(ID_trans2_volume_flow_units, 1347);
    s.set(ID_trans2_sound_velocity_units, 1063);
    s.set(ID_func5_AI_pv_lower_range_value, -2.5f);
    s.set(ID_func5_AI_pv_upper_range_value, 40.0f);
    s.run(ID_SetUnitToBusOfflineMeth);
    EXPECT_EQ(s.host.value(ID_SetUnitToBusOffline).getInt(), 0);
    const int32_t units[] = {ID_func1_AI_out_unit, ID_func2_AI_out_unit, ID_func3_AI_out_unit, ID_func4_AI_out_unit,
                             ID_func5_AI_out_unit, ID_func6_AI_out_unit, ID_func7_AI_out_unit, ID_func8_AI_out_unit};
    // 1351 is the flow unit and 1061 the sound unit set above, in the flow, sound, sound pattern
    // that repeats from block 1.
    const int32_t expected[] = {1351, 1061, 1061, 1351, 1061, 1061, 1351, 1061};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(s.host.value(units[i]).getInt(), expected[i]) << "block " << i + 1;
    // Only block 5's range is set, so a copy taken from the wrong block would leave 0 here.
    EXPECT_FLOAT_EQ(static_cast<float>(s.host.value(ID_func5_AI_out_lower_range_value).getDouble()), -2.5f);
    EXPECT_FLOAT_EQ(static_cast<float>(s.host.value(ID_func5_AI_out_upper_range_value).getDouble()), 40.0f);
}
