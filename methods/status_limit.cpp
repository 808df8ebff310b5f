// Status limits back to OK when a good status quality was chosen (in manual
// mode where the target mode is tested).
#include "methods/MethodRun.h"

namespace {

// The only target-mode value that allows a totalizer limit reset; any other mode leaves the
// totalizer limits alone.
constexpr int32_t kManual = 16;
// Written into a limit to set it back to OK.
constexpr int32_t kLimitOk = 0;

// Only 32 and 48 count as good; any other quality, 0 included, leaves the limit as it is.
bool isGood(int32_t quality) { return quality == 32 || quality == 48; }

// Both values are read before the test. Example: mode 16 with quality 48 sets the limit to
// kLimitOk, while mode 16 with quality 0, or mode 8 with quality 32, changes nothing.
void resetTotalStatusLimit(MethodRun& run, int32_t targetMode, int32_t quality, int32_t limit) {
    const int32_t mode = run.getInt(targetMode);
    const int32_t chosen = run.getInt(quality);
    // putInt only: nothing is sent to the device here.
    if (mode == kManual && isGood(chosen)) run.putInt(limit, kLimitOk);
    run.end();
}

}  // namespace

// ---------------------------------------------------------------------------
// method_set_status_limit_1: analog-input block 8 only, whichever variable runs it.

CDDObject* attr_method_set_status_limit_1(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return describeMethod(calc, context, object, SetterOrder::LabelAccessClass, DD_ACCESS_1, 2, "");
}

int32_t body_method_set_status_limit_1(CAttributeCalculation& calc, int32_t context, CDDObject* method,
                                       int32_t runArgument, bool noAbort, IHostContext* host) {
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        // The simulated limit resets on a good simulated quality in any target mode; only the
        // output limit also needs manual mode.
        const int32_t simulated = run.getInt(ID_func8_AI_simulate_status_quality);
        if (isGood(simulated)) run.putInt(ID_func8_AI_simulate_status_limit, kLimitOk);
        // The target mode is read only after the simulated limit may already have been written.
        const int32_t mode = run.getInt(ID_func8_AI_target_mode);
        const int32_t out = run.getInt(ID_func8_AI_out_status_quality);
        // Example: mode 16 with output quality 32 resets the output limit; mode 16 with output
        // quality 16 does not.
        if (mode == kManual && isGood(out)) run.putInt(ID_func8_AI_out_status_limit, kLimitOk);
        run.end();
    });
}

// ---------------------------------------------------------------------------
// method_set_status_limit_func11_TOT

CDDObject* attr_method_set_status_limit_func11_TOT(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return describeMethod(calc, context, object, SetterOrder::LabelAccessClass, DD_ACCESS_1, 2, "");
}

int32_t body_method_set_status_limit_func11_TOT(CAttributeCalculation& calc, int32_t context, CDDObject* method,
                                                int32_t runArgument, bool noAbort, IHostContext* host) {
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        // Totalizers 11, 12 and 13 share resetTotalStatusLimit and differ only in their block's
        // ids.
        resetTotalStatusLimit(run, ID_func11_TOT_target_mode, ID_func11_TOT_total_status_quality,
                              ID_func11_TOT_total_status_limit);
    });
}

// ---------------------------------------------------------------------------
// method_set_status_limit_func12_TOT

CDDObject* attr_method_set_status_limit_func12_TOT(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return describeMethod(calc, context, object, SetterOrder::LabelAccessClass, DD_ACCESS_1, 2, "");
}

int32_t body_method_set_status_limit_func12_TOT(CAttributeCalculation& calc, int32_t context, CDDObject* method,
                                                int32_t runArgument, bool noAbort, IHostContext* host) {
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        resetTotalStatusLimit(run, ID_func12_TOT_target_mode, ID_func12_TOT_total_status_quality,
                              ID_func12_TOT_total_status_limit);
    });
}

// ---------------------------------------------------------------------------
// method_set_status_limit_func13_TOT

CDDObject* attr_method_set_status_limit_func13_TOT(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return describeMethod(calc, context, object, SetterOrder::LabelAccessClass, DD_ACCESS_1, 2, "");
}

int32_t body_method_set_status_limit_func13_TOT(CAttributeCalculation& calc, int32_t context, CDDObject* method,
                                                int32_t runArgument, bool noAbort, IHostContext* host) {
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        resetTotalStatusLimit(run, ID_func13_TOT_target_mode, ID_func13_TOT_total_status_quality,
                              ID_func13_TOT_total_status_limit);
    });
}
