// Storing a measured sound velocity or wall thickness: the dictionary text
// of the quantity, then the question with the measured value and its unit.
// Channel 2 then stores on the device and leaves through the abort handler;
// channel 1 ends there. A question that fails or is cancelled stops the run
// whatever noAbort says: nothing is stored without the user's confirmation.
#include "methods/MethodRun.h"

namespace {

constexpr std::size_t kTextLocalSize = 512;
// Written to a channel 2 store variable just before that variable's write command.
constexpr int32_t kStoreYes = 1;

// The %{0} and %{1} places match the ids array that askToStore passes with the prompt: ids[0]
// holds the measured value and ids[1] its unit.
const char* const kPipeQuestion =
    "Store the measured value of sound velocity pipe?\n %{0} %{1}  |de|Den gemessenen Wert der Schallgeschwindigkeit "
    "Rohr speichern?\n %{0} %{1}";
const char* const kLiquidQuestion =
    "Store the measured value of sound velocity liquid?\n %{0} %{1}  |de|Den gemessenen Wert der "
    "Schallgeschwindigkeit der Flüssigkeit speichern?\n %{0} %{1}";
const char* const kWallThicknessQuestion =
    "Store the measured value of wall thickness?\n %{0} %{1}  |de|Den gemessenen Wert der Wandstärke speichern?\n "
    "%{0} %{1}";

// Labels passed by the attr functions; each one is shared by the channel 1 and channel 2 method
// for that quantity.
const char* const kStoreLabelPipe = " Measurement: Sound velocity pipe  |de|Messung: Schallgeschwindigkeit Rohr";
const char* const kStoreLabelLiquid =
    " Measurement: Sound velocity liquid  |de|Messung: Schallgeschwindigkeit Flüssigkeit";
const char* const kStoreLabelWallThickness = " Measurement: Wall thickness  |de|Messung: Wandstärke";

// The locals the store methods declare; each method hands over its own
// selection in its own order.
struct StoreLocals {
    TextLocal<kTextLocalSize> display_str;
    TextLocal<kTextLocalSize> dict_str;
    int32_t ids[2] = {0, 0};
    int32_t start_MacroVar = 0;
    int32_t copy_MacroVar = 0;
    int32_t ret = 0;

    // display_str := first key name directly followed by the second.
    void joinKeys(const char* first, const char* second) {
        // Cleared first so the text holds only these two keys; dict_str is reused for each key and
        // ends holding the second one.
        display_str.assign("");
        dict_str.assign(first);
        // start_MacroVar and copy_MacroVar are passed to both appendText calls alike.
        appendText(display_str, dict_str, start_MacroVar, copy_MacroVar);
        dict_str.assign(second);
        appendText(display_str, dict_str, start_MacroVar, copy_MacroVar);
    }
};

// Each value names which locals handOverLocals passes and in which order; the trailing comments
// list that order.
enum class LocalsLayout {
    Channel1Pipe,  // start_MacroVar, copy_MacroVar, ret, ids, display_str, dict_str
    Channel1,      // start_MacroVar, copy_MacroVar, ids, display_str, dict_str
    Channel2Pipe,  // ret, ids, display_str, dict_str
    Channel2,      // ret, ids, display_str, dict_str, start_MacroVar, copy_MacroVar
};

void handOverLocals(MethodRun& run, const StoreLocals& l, LocalsLayout layout) {
    // Built once before the switch, so every layout hands over the same ids value.
    const CDDCommonVariant ids = CDDCommonVariant::fromAddress(l.ids);
    // Example: Channel2Pipe hands over four locals, while Channel2 hands over six, with
    // start_MacroVar and copy_MacroVar last.
    switch (layout) {
    case LocalsLayout::Channel1Pipe:
        run.setLocals({{"start_MacroVar", l.start_MacroVar},
                       {"copy_MacroVar", l.copy_MacroVar},
                       {"ret", l.ret},
                       {"ids", ids},
                       {"display_str", l.display_str.c_str()},
                       {"dict_str", l.dict_str.c_str()}});
        break;
    case LocalsLayout::Channel1:
        run.setLocals({{"start_MacroVar", l.start_MacroVar},
                       {"copy_MacroVar", l.copy_MacroVar},
                       {"ids", ids},
                       {"display_str", l.display_str.c_str()},
                       {"dict_str", l.dict_str.c_str()}});
        break;
    case LocalsLayout::Channel2Pipe:
        run.setLocals(
            {{"ret", l.ret}, {"ids", ids}, {"display_str", l.display_str.c_str()}, {"dict_str", l.dict_str.c_str()}});
        break;
    case LocalsLayout::Channel2:
        run.setLocals({{"ret", l.ret},
                       {"ids", ids},
                       {"display_str", l.display_str.c_str()},
                       {"dict_str", l.dict_str.c_str()},
                       {"start_MacroVar", l.start_MacroVar},
                       {"copy_MacroVar", l.copy_MacroVar}});
        break;
    }
}

// One question's measured-value id, unit id and text, plus the layout of locals its method
// declares.
struct StoreQuestion {
    int32_t measuredValue;  // identifier 0
    int32_t unit;           // identifier 1
    const char* question;
    LocalsLayout layout;
};

// The dictionary text, then the question; gives the question's answer.
int32_t askToStore(MethodRun& run, StoreLocals& l, const StoreQuestion& ask) {
    // The ids are filled before the first handover, so the locals and both prompts carry the ids
    // of the measured value and its unit.
    l.ids[0] = run.variableId(ask.measuredValue);
    l.ids[1] = run.variableId(ask.unit);
    // Locals are handed over before each prompt, the second time after dictionaryPrompt has run.
    handOverLocals(run, l, ask.layout);
    run.dictionaryPrompt(l.display_str.c_str(), l.ids);
    handOverLocals(run, l, ask.layout);
    // Returns the answer to the caller, which decides whether to keep it.
    return run.confirmPrompt(ask.question, l.ids);
}

// Channel 2: the device stores the measured value; the run leaves through
// the abort handler.
[[noreturn]] void storeOnDevice(MethodRun& run, int32_t storeVariable, int32_t writeStore) {
    // The abort method runs first, then kStoreYes is stored and written, and then
    // endAndAbortProcess ends the run. [[noreturn]] requires that control does not come back here.
    run.runMethod(ID_meth_abort);
    run.putInt(storeVariable, kStoreYes);
    run.sendWrite(writeStore);
    run.endAndAbortProcess();
}

}  // namespace

// ---------------------------------------------------------------------------
// meth_trans1_store_sound_velo_pipe

CDDObject* attr_meth_trans1_store_sound_velo_pipe(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return describeMethod(calc, context, object, SetterOrder::AccessClassLabel, DD_ACCESS_1, 14, kStoreLabelPipe);
}

int32_t body_meth_trans1_store_sound_velo_pipe(CAttributeCalculation& calc, int32_t context, CDDObject* method,
                                               int32_t runArgument, bool noAbort, IHostContext* host) {
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        // This method uses Channel1Pipe, whose locals include ret, unlike the other two channel 1
        // store methods.
        StoreLocals l;
        // The pipe sound velocity has a single key name.
        l.joinKeys("disp_sound_velo_pipe_prompt", "");
        // The answer is dropped; channel 1 only asks the question and then ends.
        askToStore(run, l,
                   {ID_trans1_disp_sound_velo_pipe, ID_trans1_sound_velocity_units, kPipeQuestion,
                    LocalsLayout::Channel1Pipe});
        run.end();
    });
}

// ---------------------------------------------------------------------------
// meth_trans1_store_sound_velo_liquid

CDDObject* attr_meth_trans1_store_sound_velo_liquid(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return describeMethod(calc, context, object, SetterOrder::AccessClassLabel, DD_ACCESS_1, 14, kStoreLabelLiquid);
}

int32_t body_meth_trans1_store_sound_velo_liquid(CAttributeCalculation& calc, int32_t context, CDDObject* method,
                                                 int32_t runArgument, bool noAbort, IHostContext* host) {
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        StoreLocals l;
        l.joinKeys("disp_sound_velo_liquid_prompt", "disp_sound_velo_liquid_info");
        askToStore(run, l,
                   {ID_trans1_disp_sound_velo_liquid, ID_trans1_sound_velocity_units, kLiquidQuestion,
                    LocalsLayout::Channel1});
        run.end();
    });
}

// ---------------------------------------------------------------------------
// meth_trans1_store_wall_thickness

CDDObject* attr_meth_trans1_store_wall_thickness(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return describeMethod(calc, context, object, SetterOrder::AccessClassLabel,
                          DD_ACCESS_1, 14, kStoreLabelWallThickness);
}

int32_t body_meth_trans1_store_wall_thickness(CAttributeCalculation& calc, int32_t context, CDDObject* method,
                                              int32_t runArgument, bool noAbort, IHostContext* host) {
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        StoreLocals l;
        l.joinKeys("disp_wall_thickness_prompt", "disp_wall_thickness_info");
        askToStore(run, l,
                   {ID_trans1_disp_wall_thickness, ID_trans1_nominal_size_units, kWallThicknessQuestion,
                    LocalsLayout::Channel1});
        run.end();
    });
}

// ---------------------------------------------------------------------------
// meth_trans2_store_sound_velo_pipe

CDDObject* attr_meth_trans2_store_sound_velo_pipe(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return describeMethod(calc, context, object, SetterOrder::ClassAccessLabel, DD_ACCESS_0, 14, kStoreLabelPipe);
}

int32_t body_meth_trans2_store_sound_velo_pipe(CAttributeCalculation& calc, int32_t context, CDDObject* method,
                                               int32_t runArgument, bool noAbort, IHostContext* host) {
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        StoreLocals l;
        // The pipe sound velocity has a single key name, used as it stands.
        l.dict_str.assign("disp_sound_velo_pipe_prompt");
        l.display_str.assign(l.dict_str.c_str());
        askToStore(run, l,
                   {ID_trans2_disp_sound_velo_pipe, ID_trans2_sound_velocity_units, kPipeQuestion,
                    LocalsLayout::Channel2Pipe});
        // Reached only after the question has returned; it stores kStoreYes and ends through the
        // abort handler.
        storeOnDevice(run, ID_trans2_store_sound_velo_pipe, ID_write_trans2_store_sound_velo_pipe);
    });
}

// ---------------------------------------------------------------------------
// meth_trans2_store_sound_velo_liquid

CDDObject* attr_meth_trans2_store_sound_velo_liquid(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return describeMethod(calc, context, object, SetterOrder::ClassAccessLabel, DD_ACCESS_0, 14, kStoreLabelLiquid);
}

int32_t body_meth_trans2_store_sound_velo_liquid(CAttributeCalculation& calc, int32_t context, CDDObject* method,
                                                 int32_t runArgument, bool noAbort, IHostContext* host) {
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        StoreLocals l;
        l.joinKeys("disp_sound_velo_liquid_prompt", "disp_sound_velo_liquid_info");
        askToStore(run, l,
                   {ID_trans2_disp_sound_velo_liquid, ID_trans2_sound_velocity_units, kLiquidQuestion,
                    LocalsLayout::Channel2});
        storeOnDevice(run, ID_trans2_store_sound_velo_liquid, ID_write_trans2_store_sound_velo_liquid);
    });
}

// ---------------------------------------------------------------------------
// meth_trans2_store_wall_thickness: keeps the answer in `ret`, unread.

CDDObject* attr_meth_trans2_store_wall_thickness(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return describeMethod(calc, context, object, SetterOrder::ClassAccessLabel,
                          DD_ACCESS_0, 14, kStoreLabelWallThickness);
}

int32_t body_meth_trans2_store_wall_thickness(CAttributeCalculation& calc, int32_t context, CDDObject* method,
                                              int32_t runArgument, bool noAbort, IHostContext* host) {
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        StoreLocals l;
        l.joinKeys("disp_wall_thickness_prompt", "disp_wall_thickness_info");
        // ret receives the answer before storeOnDevice runs, and the store still follows.
        l.ret = askToStore(run, l,
                           {ID_trans2_disp_wall_thickness, ID_trans2_nominal_size_units, kWallThicknessQuestion,
                            LocalsLayout::Channel2});
        storeOnDevice(run, ID_trans2_store_wall_thickness, ID_write_trans2_store_wall_thickness);
    });
}
