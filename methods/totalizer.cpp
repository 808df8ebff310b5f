// Totalizer reset and preset: after the user's acknowledgement the
// set-totalizer variable goes to reset (or preset) and to the device, a
// timed notice follows, and it returns to totalize.
#include "methods/MethodRun.h"

namespace {

// Every method here writes 0 last so the variable ends at totalize; 1 and 2 are the reset and
// preset values written first.
constexpr int32_t kTotalize = 0;
constexpr int32_t kReset = 1;
constexpr int32_t kPreset = 2;
// The text local holds 256 characters, while iLen hands 250 to the run's locals.
constexpr std::size_t kTextSize = 256;
constexpr int32_t kTextLength = 250;

// Shared labels: each reset method uses the first, each preset method the second.
const char* const kResetLabel = "Reset  |de|Rücksetzen  |fr|Remise à zéro  |it|Reset  |es|Reset";
const char* const kPresetLabel = "Preset  |de|Vorladen  |fr|Initialiser  |it|Preimposta  |es|Predeterminar";

// The sequence runs in a fixed order: prompt, write the reset or preset value, timed prompt, write
// totalize, end. Swapping the two writes would leave the variable at reset or preset.
void setTotalizer(MethodRun& run, int32_t setTot, int32_t writeSetTot, const char* text, int32_t firstValue) {
    const int32_t iLen = kTextLength;
    TextLocal<kTextSize> sz;
    // The short word "reset" or "preset" is copied into the local that both prompts show.
    sz.assign(text);
    // sz and iLen are set as locals before each prompt; they are set again, with the same values,
    // before the timed prompt after the write.
    run.setLocals({{"sz", sz.c_str()}, {"iLen", iLen}});
    run.prompt(sz.c_str());
    run.putInt(setTot, firstValue);
    // The first write goes out before the timed notice, so the notice follows the reset or preset.
    run.sendWrite(writeSetTot);
    run.setLocals({{"sz", sz.c_str()}, {"iLen", iLen}});
    // A timed prompt with 1 as its first argument shows the same text again.
    run.timedPrompt(1, sz.c_str());
    // Totalize is put back and written with the same write item, so the variable does not stay at
    // reset or preset.
    run.putInt(setTot, kTotalize);
    run.sendWrite(writeSetTot);
    run.end();
}

}  // namespace

// ---------------------------------------------------------------------------
// func11_reset_totalizer

CDDObject* attr_func11_reset_totalizer(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // All six methods here share this setter order, DD_ACCESS_1 and 14; only the label differs
    // between reset and preset.
    return describeMethod(calc, context, object, SetterOrder::AccessClassLabel, DD_ACCESS_1, 14, kResetLabel);
}

int32_t body_func11_reset_totalizer(CAttributeCalculation& calc, int32_t context, CDDObject* method,
                                    int32_t runArgument, bool noAbort, IHostContext* host) {
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        // func11's set-totalizer and write items with the reset value.
        setTotalizer(run, ID_func11_TOT_set_tot, ID_write_func11_TOT_set_tot, "reset", kReset);
    });
}

// ---------------------------------------------------------------------------
// func11_preset_totalizer

CDDObject* attr_func11_preset_totalizer(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return describeMethod(calc, context, object, SetterOrder::AccessClassLabel, DD_ACCESS_1, 14, kPresetLabel);
}

int32_t body_func11_preset_totalizer(CAttributeCalculation& calc, int32_t context, CDDObject* method,
                                     int32_t runArgument, bool noAbort, IHostContext* host) {
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        // func11's items with the preset value.
        setTotalizer(run, ID_func11_TOT_set_tot, ID_write_func11_TOT_set_tot, "preset", kPreset);
    });
}

// ---------------------------------------------------------------------------
// func12_reset_totalizer

CDDObject* attr_func12_reset_totalizer(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return describeMethod(calc, context, object, SetterOrder::AccessClassLabel, DD_ACCESS_1, 14, kResetLabel);
}

int32_t body_func12_reset_totalizer(CAttributeCalculation& calc, int32_t context, CDDObject* method,
                                    int32_t runArgument, bool noAbort, IHostContext* host) {
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        // func12 counterpart of the func11 reset; the func12 and func13 bodies differ only in
        // their items and value.
        setTotalizer(run, ID_func12_TOT_set_tot, ID_write_func12_TOT_set_tot, "reset", kReset);
    });
}

// ---------------------------------------------------------------------------
// func12_preset_totalizer

CDDObject* attr_func12_preset_totalizer(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return describeMethod(calc, context, object, SetterOrder::AccessClassLabel, DD_ACCESS_1, 14, kPresetLabel);
}

int32_t body_func12_preset_totalizer(CAttributeCalculation& calc, int32_t context, CDDObject* method,
                                     int32_t runArgument, bool noAbort, IHostContext* host) {
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        setTotalizer(run, ID_func12_TOT_set_tot, ID_write_func12_TOT_set_tot, "preset", kPreset);
    });
}

// ---------------------------------------------------------------------------
// func13_reset_totalizer

CDDObject* attr_func13_reset_totalizer(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return describeMethod(calc, context, object, SetterOrder::AccessClassLabel, DD_ACCESS_1, 14, kResetLabel);
}

int32_t body_func13_reset_totalizer(CAttributeCalculation& calc, int32_t context, CDDObject* method,
                                    int32_t runArgument, bool noAbort, IHostContext* host) {
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        setTotalizer(run, ID_func13_TOT_set_tot, ID_write_func13_TOT_set_tot, "reset", kReset);
    });
}

// ---------------------------------------------------------------------------
// func13_preset_totalizer

CDDObject* attr_func13_preset_totalizer(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return describeMethod(calc, context, object, SetterOrder::AccessClassLabel, DD_ACCESS_1, 14, kPresetLabel);
}

int32_t body_func13_preset_totalizer(CAttributeCalculation& calc, int32_t context, CDDObject* method,
                                     int32_t runArgument, bool noAbort, IHostContext* host) {
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        setTotalizer(run, ID_func13_TOT_set_tot, ID_write_func13_TOT_set_tot, "preset", kPreset);
    });
}
