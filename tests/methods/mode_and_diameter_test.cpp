// Measurement-mode change and nominal diameter from pipe standard.
#include <map>
#include <set>

#include "MethodHarness.h"

namespace {

// The calls of a run that change something or talk to the device or user:
// reads and passed checks left out.
Trace effects(const Trace& statements) {
    // Keeps the order of the statement trace and drops only integer reads and passed checks.
    // Failed checks, puts, writes and end stay.
    Trace kept;
    for (const std::string& line : statements) {
        // rfind with position 0 is a prefix test. Only checked(false) is dropped, so a failed
        // check survives as a visible effect.
        if (line.rfind("getIntValue(", 0) == 0 || line == checked(false)) continue;
        kept.push_back(line);
    }
    return kept;
}

// One row per scenario: a trace label, the method to run, the values to store before the run and
// the expected trace after filtering by effects.
struct EffectCase {
    const char* what;
    int32_t method;
    // Stored with setBoth before the run. An item not listed keeps whatever value a new session
    // starts with.
    std::vector<std::pair<int32_t, CDDCommonVariant>> values;
    Trace effects;
};

// Runs each case in a new session with the default arguments, so noAbort is off and every failure
// would stop the run.
void expectEffects(const std::vector<EffectCase>& cases) {
    for (const EffectCase& c : cases) {
        SCOPED_TRACE(c.what);
        MethodSession s;
        for (const auto& entry : c.values) s.setBoth(entry.first, entry.second);
        s.run(c.method);
        EXPECT_EQ(effects(s.statements()), c.effects);
    }
}

// Restoring channel n's configuration and type (memory values c and t) and writing both.
Trace restored(int n, int32_t config, int32_t type) {
    // n = 1 gives the prefix "trans1_", so the items become trans1_sensor_config,
    // trans1_sensor_type and write_trans1_sensor_config, and so on.
    const std::string trans = "trans" + std::to_string(n) + "_";
    // Both puts come before both writes, and the configuration comes before the type in each pair.
    return {putInt(trans + "sensor_config", config), putInt(trans + "sensor_type", type),
            sendWrite("write_" + trans + "sensor_config"), sendWrite("write_" + trans + "sensor_type")};
}

// Clearing an item is a put of 0 followed by its own write command, e.g. "func11_TOT_channel" with
// "write_func11_TOT_channel".
Trace switchedOff(const std::string& variable) { return {putInt(variable, 0), sendWrite("write_" + variable)}; }

}  // namespace

// The full unfiltered trace for clamp-on (mode 1), which restores from the memory items ending in
// _1. Each write is followed by its passed check here, while Effects drops those checks.
TEST(MeasurementModeMethods, Channel1ClampOnMakesExactlyTheseCalls) {
    MethodSession s;
    // Uses set rather than setBoth, unlike the Effects cases.
    s.set(ID_trans1_sensor_measurement, 1);
    s.set(ID_local_sensor_config_1, 2);
    s.set(ID_local_sensor_type_1, 11);
    s.run(ID_meth_changed_trans1_sensor_measurement);
    EXPECT_EQ(s.statements(), (Trace{getInt("trans1_sensor_measurement", 1), getInt("local_sensor_config_1", 2),
                                     putInt("trans1_sensor_config", 2), getInt("local_sensor_type_1", 11),
                                     putInt("trans1_sensor_type", 11), sendWrite("write_trans1_sensor_config"),
                                     checked(), sendWrite("write_trans1_sensor_type"), checked(),
                                     // steps 2 to 5 each read the mode again; 4 or 5 reads it twice
                                     getInt("trans1_sensor_measurement", 1), getInt("trans1_sensor_measurement", 1),
                                     getInt("trans1_sensor_measurement", 1), getInt("trans1_sensor_measurement", 1),
                                     getInt("trans1_sensor_measurement", 1), end()}));
}

TEST(MeasurementModeMethods, Effects) {
    // Any mode other than 1 (inline 6, outside 9, insertion 2, liquid 3, wall thickness 5, off by
    // default) restores from the _2 memory items. Unset memory values come back as 0, as in
    // restored(1, 0, 10). Some mode and type pairs then overwrite one item again, e.g. insertion
    // with type 11 puts type 9, and liquid with configuration 2 puts configuration 0.
    expectEffects({
        {"channel 1 inline: other modes' memory only",
         ID_meth_changed_trans1_sensor_measurement,
         {{ID_trans1_sensor_measurement, 6}, {ID_local_sensor_config_2, 1}, {ID_local_sensor_type_2, 12}},
         concat({restored(1, 1, 12), {end()}})},
        {"channel 1 outside the modes",
         ID_meth_changed_trans1_sensor_measurement,
         {{ID_trans1_sensor_measurement, 9}, {ID_local_sensor_type_2, 10}},
         concat({restored(1, 0, 10), {end()}})},
        {"channel 1 off: totalizer on channel 2 stays, lines on 36, 3 and 67 go off",
         ID_meth_changed_trans1_sensor_measurement,
         {{ID_func11_TOT_channel, 529},
          {ID_phys_hmi_assign_line_1, 69},
          {ID_phys_hmi_mult_assign_line, 36},
          {ID_phys_hmi_assign_line_add, 36},
          {ID_phys_hmi_mult_assign_line_add, 37},
          {ID_phys_hmi_assign_line_info, 3},
          {ID_phys_hmi_mult_assign_line_info, 67}},
         concat({restored(1, 0, 0),
                 switchedOff("phys_hmi_assign_line_add"),
                 switchedOff("phys_hmi_assign_line_info"),
                 switchedOff("phys_hmi_mult_assign_line_info"),
                 {end()}})},
        {"channel 1 off, manufacturer ident: all totalizers not on channel 2 go off",
         ID_meth_changed_trans1_sensor_measurement,
         {{ID_phys_ident_number, 1},
          {ID_func11_TOT_channel, 273},
          {ID_func12_TOT_channel, 569},
          {ID_func13_TOT_channel, 529}},
         concat({restored(1, 0, 0), switchedOff("func11_TOT_channel"), switchedOff("func12_TOT_channel"), {end()}})},
        {"channel 1 insertion with type 11",
         ID_meth_changed_trans1_sensor_measurement,
         {{ID_trans1_sensor_measurement, 2}, {ID_local_sensor_type_2, 11}},
         concat({restored(1, 0, 11), {putInt("trans1_sensor_type", 9), sendWrite("write_trans1_sensor_type"), end()}})},
        {"channel 1 insertion with the demonstration sensor",
         ID_meth_changed_trans1_sensor_measurement,
         {{ID_trans1_sensor_measurement, 2}, {ID_local_sensor_type_2, 14}},
         concat({restored(1, 0, 14), {end()}})},
        {"channel 1 liquid with type 11, configuration 2",
         ID_meth_changed_trans1_sensor_measurement,
         {{ID_trans1_sensor_measurement, 3}, {ID_local_sensor_type_2, 11}, {ID_local_sensor_config_2, 2}},
         concat({restored(1, 2, 11),
                 {putInt("trans1_sensor_config", 0), sendWrite("write_trans1_sensor_config"), end()}})},
        {"channel 1 wall thickness with type 10",
         ID_meth_changed_trans1_sensor_measurement,
         {{ID_trans1_sensor_measurement, 5}, {ID_local_sensor_type_2, 10}},
         concat(
             {restored(1, 0, 10), {putInt("trans1_sensor_type", 12), sendWrite("write_trans1_sensor_type"), end()}})},
        {"channel 2 off: nothing restored, both still written; channel-1 totalizer and shared lines go off",
         ID_meth_changed_trans2_sensor_measurement,
         {{ID_func11_TOT_channel, 529},
          {ID_phys_hmi_assign_line_1, 3},
          {ID_phys_hmi_mult_assign_line, 1},
          {ID_phys_hmi_assign_line_add, 37},
          {ID_phys_hmi_assign_line_info, 21}},
         {sendWrite("write_trans2_sensor_config"), sendWrite("write_trans2_sensor_type"),
          putInt("func11_TOT_channel", 0), sendWrite("write_func11_TOT_channel"), putInt("phys_hmi_assign_line_1", 0),
          sendWrite("write_phys_hmi_assign_line_1"), putInt("phys_hmi_assign_line_add", 0),
          sendWrite("write_phys_hmi_assign_line_add"), putInt("phys_hmi_assign_line_info", 0),
          sendWrite("write_phys_hmi_assign_line_info"), end()}},
        {"channel 2 off keeps a totalizer on channel 1",
         ID_meth_changed_trans2_sensor_measurement,
         {{ID_func11_TOT_channel, 273}},
         {sendWrite("write_trans2_sensor_config"), sendWrite("write_trans2_sensor_type"), end()}},
        {"channel 2 clamp-on",
         ID_meth_changed_trans2_sensor_measurement,
         {{ID_trans2_sensor_measurement, 1}, {ID_local2_sensor_config_1, 3}, {ID_local2_sensor_type_1, 12}},
         concat({restored(2, 3, 12), {end()}})},
        {"channel 2 pipe sound velocity with type 9",
         ID_meth_changed_trans2_sensor_measurement,
         {{ID_trans2_sensor_measurement, 4}, {ID_local2_sensor_type_2, 9}},
         concat({restored(2, 0, 9), {putInt("trans2_sensor_type", 12), sendWrite("write_trans2_sensor_type"), end()}})},
    });
}

// Off tests: the first two lines stop at 35; totalizers 2 and 3 are not
// even read with the profile ident number.
TEST(MeasurementModeMethods, ReadsOfChannelOff) {
    // A new session with nothing set: every item keeps its initial value. Per the comment above,
    // this includes the mode, so the off branch runs.
    MethodSession s;
    s.run(ID_meth_changed_trans1_sensor_measurement);
    auto readsOf = [&](const std::string& name) {
        int32_t n = 0;
        // The comma after the name keeps "phys_hmi_mult_assign_line" from also counting reads of
        // "phys_hmi_mult_assign_line_add" or "_info", whose names share that prefix.
        for (const std::string& line : s.statements()) n += line.rfind("getIntValue(" + name + ",", 0) == 0;
        return n;
    };
    EXPECT_EQ(readsOf("func11_TOT_channel"), 1);  // 0 is the first value tested
    EXPECT_EQ(readsOf("func12_TOT_channel"), 0);
    EXPECT_EQ(readsOf("func13_TOT_channel"), 0);
    // Each display line is read once per value it is tested against, so these counts grow if a
    // tested value is added or removed.
    EXPECT_EQ(readsOf("phys_hmi_assign_line_1"), 9);
    EXPECT_EQ(readsOf("phys_hmi_mult_assign_line"), 9);
    EXPECT_EQ(readsOf("phys_hmi_assign_line_add"), 14);
    EXPECT_EQ(readsOf("phys_hmi_mult_assign_line_info"), 14);
}

// Only the first write_trans1_sensor_config command fails, in insertion mode with memory type 11.
// The run is made once with noAbort off and once with it on.
TEST(MeasurementModeMethods, AFailedWriteWithoutNoAbortStopsEverything) {
    for (bool noAbort : {false, true}) {
        SCOPED_TRACE(noAbort);
        MethodSession s;
        s.set(ID_local_sensor_type_2, 11);
        s.set(ID_trans1_sensor_measurement, 2);
        s.host.failCall("sendWriteCommand", "write_trans1_sensor_config", 1);
        s.run(ID_meth_changed_trans1_sensor_measurement, noAbort);
        // The unset memory configuration restores 0. The failed write then shows with its failed
        // check, which effects keeps.
        const Trace head = {putInt("trans1_sensor_config", 0), putInt("trans1_sensor_type", 11),
                            sendWrite("write_trans1_sensor_config", true), checked(true)};
        if (noAbort) {
            // With noAbort on, the run carries on as if the write had worked: the type write and
            // the insertion-mode change of type 11 to 9 still follow.
            EXPECT_EQ(effects(s.statements()),
                      concat({head,
                              {sendWrite("write_trans1_sensor_type"), putInt("trans1_sensor_type", 9),
                               sendWrite("write_trans1_sensor_type"), end()}}));
        } else {
            // Without noAbort nothing after the failed write happens: neither the type write nor
            // the change to 9.
            EXPECT_EQ(effects(s.statements()), concat({head, {"abort(0)", "onAbort(-2)"}}));
        }
    }
}

namespace {

// The twelve diameters with conditions, and which pipe standards keep each.
const std::map<int32_t, std::set<int32_t>> kKeptBy = {
    {2, {0, 1, 6, 7}},
    {10, {0, 1, 6, 7, 8, 9, 10}},
    {13, {0, 1, 2, 3, 5}},
    {14, {0, 1}},
    {15, {0, 1, 2, 3, 5, 8, 9, 10}},
    {16, {0, 1, 2, 3, 5}},
    {17, {0, 1, 2, 3, 5}},
    {18, {0, 1, 3, 5, 8, 9, 10}},
    {19, {0, 1, 8, 9, 10}},
    {21, {0, 1}},
    {22, {0, 1}},
    {23, {0, 1}},
};

// The full statement sequence of a reset: set the message local, show the dictionary message, pass
// the check, then put 3 into the given diameter item.
Trace resetTo3(const std::string& diameter) {
    return {"setLocals(mess_str=mess_invalide_setting)", call("displayDictionaryMessage", "mess_invalide_setting"),
            checked(), putInt(diameter, 3)};
}

}  // namespace

TEST(NominalDiameterMethods, Statements) {
    // Builds the set-up step for the trans1 diameter and pipe standard. The last cases show the
    // same step extended with a host failure.
    auto dp = [](int32_t d, int32_t p) {
        return values({{ID_trans1_nominal_diameter, d}, {ID_trans1_pipe_standard, p}});
    };
    const std::string nd = "trans1_nominal_diameter";
    const std::string ps = "trans1_pipe_standard";
    // Each row gives a label, the method, a set-up step, the noAbort value and the exact expected
    // statement trace.
    expectStatements({
        {"DN80: nothing tested", ID_meth_set_trans1_nominal_diameter, dp(3, 4), false, {getInt(nd, 3), end()}},
        {"Others: nothing tested", ID_meth_set_trans1_nominal_diameter, dp(24, 4), false, {getInt(nd, 24), end()}},
        {"DN50 on ANSI SCH. 80: four reads",
         ID_meth_set_trans1_nominal_diameter,
         dp(2, 7),
         false,
         {getInt(nd, 2), getInt(ps, 7), getInt(ps, 7), getInt(ps, 7), getInt(ps, 7), end()}},
        {"DN50 on DIN PN10: one read",
         ID_meth_set_trans1_nominal_diameter,
         dp(2, 0),
         false,
         {getInt(nd, 2), getInt(ps, 0), end()}},
        {"DN1200 on AWWA 53: six reads, kept",
         ID_meth_set_trans1_nominal_diameter,
         dp(18, 9),
         false,
         {getInt(nd, 18), getInt(ps, 9), getInt(ps, 9), getInt(ps, 9), getInt(ps, 9), getInt(ps, 9), getInt(ps, 9),
          end()}},
        {"DN1200 on Others: six reads, reset", ID_meth_set_trans1_nominal_diameter, dp(18, 11), false,
         concat({{getInt(nd, 18), getInt(ps, 11), getInt(ps, 11), getInt(ps, 11), getInt(ps, 11), getInt(ps, 11),
                  getInt(ps, 11)},
                 resetTo3(nd),
                 {end()}})},
        {"DN700 on -1: two reads, reset", ID_meth_set_trans1_nominal_diameter, dp(13, -1), false,
         concat({{getInt(nd, 13), getInt(ps, -1), getInt(ps, -1)}, resetTo3(nd), {end()}})},
        {"message fails: diameter kept", ID_meth_set_trans1_nominal_diameter,
         [&](MethodSession& s) {
             // Diameter 14 is kept only by standards 0 and 1, so standard 4 fails the test and
             // reaches the message. The message call is then made to fail.
             dp(14, 4)(s);
             s.host.failCall("displayDictionaryMessage");
         },
         false,
         concat({{getInt(nd, 14), getInt(ps, 4), getInt(ps, 4), "setLocals(mess_str=mess_invalide_setting)",
                  call("displayDictionaryMessage", "mess_invalide_setting", "failed")},
                 abortedHere()})},
        {"message fails, noAbort: diameter reset",
         ID_meth_set_trans1_nominal_diameter,
         [&](MethodSession& s) {
             // Same set-up with noAbort on: the failed check is passed over and the reset to 3
             // still follows.
             dp(14, 4)(s);
             s.host.failCall("displayDictionaryMessage");
         },
         true,
         {getInt(nd, 14), getInt(ps, 4), getInt(ps, 4), "setLocals(mess_str=mess_invalide_setting)",
          call("displayDictionaryMessage", "mess_invalide_setting", "failed"), checked(true), putInt(nd, 3), end()}},
        {"channel 2 names only its own items", ID_meth_set_trans2_nominal_diameter,
         values({{ID_trans2_nominal_diameter, 21}, {ID_trans2_pipe_standard, 2}}), false,
         concat({{getInt("trans2_nominal_diameter", 21), getInt("trans2_pipe_standard", 2),
                  getInt("trans2_pipe_standard", 2)},
                 resetTo3("trans2_nominal_diameter"),
                 {end()}})},
    });
}

// Every diameter against every pipe standard, as read by standard.
TEST(NominalDiameterMethods, AfterARunTheDiameterIsOneTheStandardOffers) {
    // One session is reused for every run. Each run sets both values itself first, so no earlier
    // run's result carries over.
    MethodSession s;
    for (int32_t method : {ID_meth_set_trans1_nominal_diameter, ID_meth_set_trans2_nominal_diameter}) {
        const bool one = method == ID_meth_set_trans1_nominal_diameter;
        const int32_t diameterId = one ? ID_trans1_nominal_diameter : ID_trans2_nominal_diameter;
        const int32_t standardId = one ? ID_trans1_pipe_standard : ID_trans2_pipe_standard;
        // Diameters 0 to 24 against standards -1 to 12, for both channels. That covers every
        // diameter in kKeptBy as well as the unlisted ones, which must never be reset.
        for (int32_t d = 0; d <= 24; ++d) {
            for (int32_t p = -1; p <= 12; ++p) {
                s.set(diameterId, d);
                s.set(standardId, p);
                s.run(method);
                const auto rule = kKeptBy.find(d);
                // A diameter with no entry is always kept. Otherwise it is kept only if its set
                // holds the standard: for example D 14 with P 4 resets to 3, while D 14 with P 1
                // stays 14.
                const bool kept = rule == kKeptBy.end() || rule->second.count(p) != 0;
                EXPECT_EQ(s.host.value(diameterId).getInt(), kept ? d : 3) << "D " << d << ", P " << p;
                // Exactly one message per reset and none when kept. The count uses callsOf on the
                // reused session, so it relies on the call log covering only the latest run.
                EXPECT_EQ(s.host.callsOf("displayDictionaryMessage").size(), kept ? 0u : 1u);
            }
        }
    }
}
