// Storing sound velocity and wall thickness, the alarm hysteresis check and
// the totalizer reset and preset.
#include <cmath>
#include <limits>

#include "MethodHarness.h"

namespace {

// The %{0} and %{1} slots are filled with the measured value and its unit, as the dialogue check
// further down shows with "6.5 1013".
const std::string kLiquidQuestion =
    "Store the measured value of sound velocity liquid?\n %{0} %{1}  |de|Den gemessenen Wert der "
    "Schallgeschwindigkeit der Flüssigkeit speichern?\n %{0} %{1}";
const std::string kWallQuestion =
    "Store the measured value of wall thickness?\n %{0} %{1}  |de|Den gemessenen Wert der Wandstärke speichern?\n "
    "%{0} %{1}";
const std::string kPipeQuestion =
    "Store the measured value of sound velocity pipe?\n %{0} %{1}  |de|Den gemessenen Wert der "
    "Schallgeschwindigkeit Rohr speichern?\n %{0} %{1}";

// Expected as the argument of displayDictionaryPrompt and as display_str in the locals strings.
// kPipeKey also appears as dict_str in channel 2's pipe locals.
const std::string kLiquidKey = "disp_sound_velo_liquid_promptdisp_sound_velo_liquid_info";
const std::string kWallKey = "disp_wall_thickness_promptdisp_wall_thickness_info";
const std::string kPipeKey = "disp_sound_velo_pipe_prompt";

// The failed flag appends ", failed" to the ID part, matching how a failed getVariableId is
// recorded.
std::string variableId(const std::string& name, int32_t id, bool failed = false) {
    return call("getVariableId", name, std::to_string(id) + (failed ? ", failed" : ""));
}

// Identifiers, locals, dictionary text, locals, question: steps 4 to 9.
Trace asked(const std::string& measured, int32_t measuredId, const std::string& unit, int32_t unitId,
            const std::string& locals, const std::string& key, const std::string& question) {
    // The same locals string is expected before both prompts. The question and its checked() are
    // the last two entries, which the failure rows cut off with end() - 2.
    return {variableId(measured, measuredId),
            checked(),
            variableId(unit, unitId),
            checked(),
            locals,
            call("displayDictionaryPrompt", key),
            checked(),
            locals,
            call("displayPrompt", question),
            checked()};
}

// After the question, a channel 2 method runs meth_abort, sets the store item to 1 and writes it.
// Even after end() the trace goes on to abortProcess() and onAbort(-2).
Trace storedOnDevice(const std::string& store) {
    return {call("runMethod", "meth_abort"),
            putInt(store, 1),
            sendWrite("write_" + store),
            checked(),
            end(),
            "abortProcess()",
            "onAbort(-2)"};
}

// Field order and values must match each method's setLocals text exactly. Channel 1 lists
// start_MacroVar and copy_MacroVar first, channel 2 last.
const std::string kLiquidLocals2 = "setLocals(ret=0, ids=address, display_str=" + kLiquidKey +
                                   ", dict_str=disp_sound_velo_liquid_info, start_MacroVar=56, copy_MacroVar=27)";
const std::string kWallLocals2 = "setLocals(ret=0, ids=address, display_str=" + kWallKey +
                                 ", dict_str=disp_wall_thickness_info, start_MacroVar=50, copy_MacroVar=24)";
const std::string kPipeLocals2 =
    "setLocals(ret=0, ids=address, display_str=" + kPipeKey + ", dict_str=" + kPipeKey + ")";
const std::string kLiquidLocals1 =
    "setLocals(start_MacroVar=56, copy_MacroVar=27, ids=address, display_str=" + kLiquidKey +
    ", dict_str=disp_sound_velo_liquid_info)";
const std::string kWallLocals1 = "setLocals(start_MacroVar=50, copy_MacroVar=24, ids=address, display_str=" + kWallKey +
                                 ", dict_str=disp_wall_thickness_info)";
// Channel 1's pipe method reports an empty dict_str, while channel 2's repeats the pipe key.
const std::string kPipeLocals1 =
    "setLocals(start_MacroVar=27, copy_MacroVar=0, ret=0, ids=address, display_str=" + kPipeKey + ", dict_str=)";

// Unlike the first file's helper, this one takes a count and no name. -1 is used where every write
// of the run is to fail.
std::function<void(MethodSession&)> failing(const char* op, int32_t count = 1) {
    return [op, count](MethodSession& s) { s.host.failCall(op, "", count); };
}

}  // namespace

// Channel 1 methods end after the question and store nothing, while channel 2 methods always go on
// to storedOnDevice. A failed identifier lookup aborts before any prompt. A failed question aborts
// even with noAbort, but a failed dictionary text with noAbort lets the method continue and store.
TEST(StoreMethods, Statements) {
    const Trace wall1 = asked("trans1_disp_wall_thickness", 243, "trans1_nominal_size_units", 2755, kWallLocals1,
                              kWallKey, kWallQuestion);
    const Trace liquid2 = asked("trans2_disp_sound_velo_liquid", 779, "trans2_sound_velocity_units", 2885,
                                kLiquidLocals2, kLiquidKey, kLiquidQuestion);
    expectStatements({
        {"channel 2 liquid: stored, then through the abort handler", ID_meth_trans2_store_sound_velo_liquid, nullptr,
         false, concat({liquid2, storedOnDevice("trans2_store_sound_velo_liquid")})},
        {"channel 2 wall thickness", ID_meth_trans2_store_wall_thickness, nullptr, false,
         concat({asked("trans2_disp_wall_thickness", 774, "trans2_nominal_size_units", 2849, kWallLocals2, kWallKey,
                       kWallQuestion),
                 storedOnDevice("trans2_store_wall_thickness")})},
        {"channel 2 pipe", ID_meth_trans2_store_sound_velo_pipe, nullptr, false,
         concat({asked("trans2_disp_sound_velo_pipe", 769, "trans2_sound_velocity_units", 2885, kPipeLocals2, kPipeKey,
                       kPipeQuestion),
                 storedOnDevice("trans2_store_sound_velo_pipe")})},
        {"channel 1 liquid: nothing stored", ID_meth_trans1_store_sound_velo_liquid, nullptr, false,
         concat({asked("trans1_disp_sound_velo_liquid", 245, "trans1_sound_velocity_units", 2791, kLiquidLocals1,
                       kLiquidKey, kLiquidQuestion),
                 {end()}})},
        {"channel 1 wall thickness", ID_meth_trans1_store_wall_thickness, nullptr, false, concat({wall1, {end()}})},
        {"channel 1 pipe", ID_meth_trans1_store_sound_velo_pipe, nullptr, false,
         concat({asked("trans1_disp_sound_velo_pipe", 241, "trans1_sound_velocity_units", 2791, kPipeLocals1, kPipeKey,
                       kPipeQuestion),
                 {end()}})},
        {"identifier fails: no prompt", ID_meth_trans2_store_sound_velo_liquid, failing("getVariableId"), false,
         concat({{variableId("trans2_disp_sound_velo_liquid", 779, true)}, abortedHere()})},
        {"question fails, noAbort: nothing stored", ID_meth_trans2_store_sound_velo_liquid, failing("displayPrompt"),
         true,
         concat({Trace(liquid2.begin(), liquid2.end() - 2),
                 {call("displayPrompt", kLiquidQuestion, "failed")},
                 abortedHere()})},
        {"channel 1 question fails, noAbort: stopped", ID_meth_trans1_store_wall_thickness, failing("displayPrompt"),
         true,
         concat(
             {Trace(wall1.begin(), wall1.end() - 2), {call("displayPrompt", kWallQuestion, "failed")}, abortedHere()})},
        {"dictionary text fails, noAbort: goes on", ID_meth_trans2_store_sound_velo_liquid,
         failing("displayDictionaryPrompt"), true,
         concat({{variableId("trans2_disp_sound_velo_liquid", 779), checked(),
                  variableId("trans2_sound_velocity_units", 2885), checked(), kLiquidLocals2,
                  call("displayDictionaryPrompt", kLiquidKey, "failed"), checked(true), kLiquidLocals2,
                  call("displayPrompt", kLiquidQuestion), checked()},
                 storedOnDevice("trans2_store_sound_velo_liquid")})},
        {"write fails: no end, no abortProcess", ID_meth_trans2_store_sound_velo_liquid, failing("sendWriteCommand"),
         false,
         concat({liquid2,
                 {call("runMethod", "meth_abort"), putInt("trans2_store_sound_velo_liquid", 1),
                  sendWrite("write_trans2_store_sound_velo_liquid", true)},
                 abortedHere()})},
    });
}

TEST(StoreMethods, TheQuestionShowsValueAndUnitAndTheAnswerIsNotExamined) {
    MethodSession s;
    s.set(ID_trans2_disp_wall_thickness, 6.5f);
    s.set(ID_trans2_nominal_size_units, 1013);
    // The method never checks this answer, as the store flag and the single write below show.
    s.host.addAnswer("0");  // the dictionary text takes no answer; this one answers the question with no
    s.run(ID_meth_trans2_store_wall_thickness);
    // The first entry is the dictionary text, the second the question with its slots filled.
    ASSERT_EQ(s.host.dialogue().size(), 2u);
    // "6.5" and "1013" are the two values set above, placed where the question text has " %{0}
    // %{1}".
    EXPECT_NE(s.host.dialogue()[1].find("\n 6.5 1013  |de|"), std::string::npos) << s.host.dialogue()[1];
    EXPECT_EQ(s.host.value(ID_trans2_store_wall_thickness).getInt(), 1);
    EXPECT_EQ(s.host.callsOf("sendWriteCommand").size(), 1u);
}

namespace {

const std::string kHysteresisText =
    "The error signal hysteresis is invalid and will be set to 5 percent of the alarm limit value.  "
    "|de|Alarm-Hysterese ist ungültig und wird auf 5 Prozent der Alarmgrenzwerte eingestellt!  |fr|L'hystérésis "
    "du signal d'alarme n'est pas valide et sera réglée à 5 % de la valeur limite d'alarme.  |it|L'isteresi per "
    "l'elaborazione dell'allarme non è valida e viene, pertanto impostata al 5 % dei valori limite.  |es|La "
    "histéresis de la alarma no es válida, por lo que se ajustará al 5% de los límites de la alarma.";

// Builds the expected trace line for reading a float item and the text it returns.
std::string getFloat(const std::string& name, const std::string& value) { return call("getFloatValue", name, value); }

}  // namespace

TEST(AlarmHysteresisMethods, Statements) {
    // Sets the high limit, low limit and hysteresis of block 1 in one setup callback.
    auto limits = [](float hi, float lo, float hyst) {
        return values({{ID_func1_AI_hi_hi_lim, hi}, {ID_func1_AI_lo_lo_lim, lo}, {ID_func1_AI_alarm_hys, hyst}});
    };
    const Trace reads = {getFloat("func1_AI_hi_hi_lim", "100.0"), getFloat("func1_AI_lo_lo_lim", "0.0"),
                         getFloat("func1_AI_alarm_hys", "100.0")};
    // With limits 100 and 0 the span is 100, and 5 percent of it gives the 5.0 that is written.
    // The two identifier lookups and the locals line come before the message and end().
    const Trace replaced = {call("putFloatValue", "func1_AI_alarm_hys", "5.0"),
                            variableId("func1_AI_alarm_hys", 1057),
                            checked(),
                            variableId("func1_AI_out_unit", 1087),
                            checked(),
                            "setLocals(hi_hi_lim=100.0, lo_lo_lim=0.0, hyst=100.0, hyst_new=5.0, fDiff=100.0, var_id=address)",
                            call("displayPrompt", kHysteresisText),
                            checked(),
                            end()};
    expectStatements({
        {"valid hysteresis",
         ID_method_check_func1_AI_alarm_hys,
         limits(100, 0, 2),
         false,
         {getFloat("func1_AI_hi_hi_lim", "100.0"), getFloat("func1_AI_lo_lo_lim", "0.0"),
          getFloat("func1_AI_alarm_hys", "2.0"), end()}},
        {"hysteresis equal to the span", ID_method_check_func1_AI_alarm_hys, limits(100, 0, 100), false,
         concat({reads, replaced})},
        {"unit identifier fails: already replaced, no message", ID_method_check_func1_AI_alarm_hys,
         [&](MethodSession& s) {
             // The limits are applied first, then only the unit lookup is made to fail. The trace
             // shows the 5.0 already written before the failure, so the value is changed without a
             // message.
             limits(100, 0, 100)(s);
             s.host.failCall("getVariableId", "func1_AI_out_unit", 1);
         },
         false,
         concat({reads,
                 {call("putFloatValue", "func1_AI_alarm_hys", "5.0"), variableId("func1_AI_alarm_hys", 1057), checked(),
                  variableId("func1_AI_out_unit", 1087, true)},
                 abortedHere()})},
    });
}

// (hi, lo, hysteresis) -> hysteresis after the run; NaN counts as below.
TEST(AlarmHysteresisMethods, ReplacementRule) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float hi, lo, hyst;
        // A NaN in this field marks rows whose result must itself be NaN, checked with isnan
        // because NaN never compares equal.
        float after;  // NaN: expected NaN
        bool message;
    };
    // {1.5, -0.5, 2}: the span is 2, the hysteresis 2 is not below it, so it becomes 5 percent of
    // 2, which is 0.1. The {0, 100} rows show the span taken without sign: 2 is kept and 100
    // becomes 5. Equal limits give 0 and the message even when 0 was stored. With a NaN limit, 2
    // is kept but -1 becomes NaN.
    const Case cases[] = {
        {100, 0, 2, 2, false},  {100, 0, 0, 0, false},  {100, 0, 100, 5, true},  {100, 0, -1, 5, true},
        {0, 100, 2, 2, false},  {0, 100, 100, 5, true}, {50, 50, 0, 0, true},    {50, 50, 3, 0, true},
        {100, 0, nan, 5, true}, {nan, 0, 2, 2, false},  {nan, 0, -1, nan, true}, {1.5f, -0.5f, 2, 0.1f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.hi << " " << c.lo << " " << c.hyst);
        MethodSession s;
        s.set(ID_func1_AI_hi_hi_lim, c.hi);
        s.set(ID_func1_AI_lo_lo_lim, c.lo);
        s.set(ID_func1_AI_alarm_hys, c.hyst);
        s.run(ID_method_check_func1_AI_alarm_hys);
        const float after = static_cast<float>(s.host.value(ID_func1_AI_alarm_hys).getDouble());
        if (std::isnan(c.after)) {
            EXPECT_TRUE(std::isnan(after));
        } else {
            EXPECT_FLOAT_EQ(after, c.after);
        }
        // The message count is checked separately because in the {50, 50, 0} row the value ends
        // unchanged at 0 yet the message still appears.
        EXPECT_EQ(s.host.callsOf("displayPrompt").size(), c.message ? 1u : 0u);
    }
}

TEST(AlarmHysteresisMethods, EachBlockNamesOnlyItsOwnItems) {
    const int32_t methods[] = {ID_method_check_func1_AI_alarm_hys, ID_method_check_func2_AI_alarm_hys,
                               ID_method_check_func3_AI_alarm_hys, ID_method_check_func4_AI_alarm_hys,
                               ID_method_check_func5_AI_alarm_hys, ID_method_check_func6_AI_alarm_hys,
                               ID_method_check_func7_AI_alarm_hys, ID_method_check_func8_AI_alarm_hys};
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        MethodSession s;
        s.run(methods[n - 1]);  // all zero: span 0, so the hysteresis is replaced and every item is named
        const std::string prefix = "func" + std::to_string(n) + "_AI_";
        int32_t named = 0;
        for (const host::HostCall& c : s.host.calls()) {
            // A replaced run makes six such calls: three reads, one put of the hysteresis and two
            // identifier lookups. Each must carry the block's own prefix.
            if (c.op == "getFloatValue" || c.op == "putFloatValue" || c.op == "getVariableId") {
                // rfind at position 0 matches only at the start, so this checks that the name
                // begins with the block's prefix.
                EXPECT_EQ(c.name.rfind(prefix, 0), 0u) << c.name;
                ++named;
            }
        }
        EXPECT_EQ(named, 6);
    }
}

namespace {

// Each run shows the text, writes the first value (1 for reset, 2 for preset), shows a timed
// prompt with "1" and then writes 0 to the same item.
Trace totalizerRun(int block, const std::string& text, int32_t first) {
    const std::string setTot = "func" + std::to_string(block) + "_TOT_set_tot";
    const std::string locals = "setLocals(sz=" + text + ", iLen=250)";
    return {locals,
            call("displayPrompt", text),
            checked(),
            putInt(setTot, first),
            sendWrite("write_" + setTot),
            checked(),
            locals,
            call("displayTimedPrompt", text, "1"),
            checked(),
            putInt(setTot, 0),
            sendWrite("write_" + setTot),
            checked(),
            end()};
}

}  // namespace

// A failed first write without noAbort ends with abort(0) and onAbort(-2) right after
// checked(true), so the item is left at 1. With noAbort and every write failing, both writes are
// still sent and end() is reached.
TEST(TotalizerMethods, Statements) {
    expectStatements({
        {"reset 11", ID_func11_reset_totalizer, nullptr, false, totalizerRun(11, "reset", 1)},
        {"preset 11", ID_func11_preset_totalizer, nullptr, false, totalizerRun(11, "preset", 2)},
        {"reset 12", ID_func12_reset_totalizer, nullptr, false, totalizerRun(12, "reset", 1)},
        {"preset 12", ID_func12_preset_totalizer, nullptr, false, totalizerRun(12, "preset", 2)},
        {"reset 13", ID_func13_reset_totalizer, nullptr, false, totalizerRun(13, "reset", 1)},
        {"preset 13", ID_func13_preset_totalizer, nullptr, false, totalizerRun(13, "preset", 2)},
        {"first write fails: left at reset",
         ID_func11_reset_totalizer,
         failing("sendWriteCommand"),
         false,
         {"setLocals(sz=reset, iLen=250)", call("displayPrompt", "reset"), checked(), putInt("func11_TOT_set_tot", 1),
          sendWrite("write_func11_TOT_set_tot", true), checked(true), "abort(0)", "onAbort(-2)"}},
        {"every write fails, noAbort: both sent",
         ID_func11_preset_totalizer,
         failing("sendWriteCommand", -1),
         true,
         {"setLocals(sz=preset, iLen=250)", call("displayPrompt", "preset"), checked(), putInt("func11_TOT_set_tot", 2),
          sendWrite("write_func11_TOT_set_tot", true), checked(true), "setLocals(sz=preset, iLen=250)",
          call("displayTimedPrompt", "preset", "1"), checked(), putInt("func11_TOT_set_tot", 0),
          sendWrite("write_func11_TOT_set_tot", true), checked(true), end()}},
    });
}
