// "Set unit to bus": the analog-input blocks take the unit of their
// measured value and their process-value range as output range, either in
// the host's values (offline) or through the device (online).
#include "methods/MethodRun.h"

namespace {

// The offline trigger counts only when it equals 1; it is then put back to 0 before the copies.
constexpr int32_t kSetUnitToBus = 1;
constexpr int32_t kCancel = 0;

// Item IDs for one analog-input block: where its unit comes from, its own out unit, the PV range
// pair copied from, the out range pair copied into, and the two reads used online.
struct AnalogInputUnitItems {
    int32_t unitSource;
    int32_t outUnit;
    int32_t pvLower;
    int32_t pvUpper;
    int32_t outLower;
    int32_t outUpper;
    // Both scale reads are sent by readBackBlock, the _2 one first.
    int32_t readOutScale2;
    int32_t readOutScale;
};

// Every block takes its unit from channel 1's transducer block.
constexpr AnalogInputUnitItems kBlocks[8] = {
    {ID_trans1_volume_flow_units, ID_func1_AI_out_unit, ID_func1_AI_pv_lower_range_value,
     ID_func1_AI_pv_upper_range_value, ID_func1_AI_out_lower_range_value, ID_func1_AI_out_upper_range_value,
     ID_read_func1_AI_out_scale_2, ID_read_func1_AI_out_scale},
    {ID_trans1_sound_velocity_units, ID_func2_AI_out_unit, ID_func2_AI_pv_lower_range_value,
     ID_func2_AI_pv_upper_range_value, ID_func2_AI_out_lower_range_value, ID_func2_AI_out_upper_range_value,
     ID_read_func2_AI_out_scale_2, ID_read_func2_AI_out_scale},
    {ID_trans1_sound_velocity_units, ID_func3_AI_out_unit, ID_func3_AI_pv_lower_range_value,
     ID_func3_AI_pv_upper_range_value, ID_func3_AI_out_lower_range_value, ID_func3_AI_out_upper_range_value,
     ID_read_func3_AI_out_scale_2, ID_read_func3_AI_out_scale},
    {ID_trans1_volume_flow_units, ID_func4_AI_out_unit, ID_func4_AI_pv_lower_range_value,
     ID_func4_AI_pv_upper_range_value, ID_func4_AI_out_lower_range_value, ID_func4_AI_out_upper_range_value,
     ID_read_func4_AI_out_scale_2, ID_read_func4_AI_out_scale},
    {ID_trans1_sound_velocity_units, ID_func5_AI_out_unit, ID_func5_AI_pv_lower_range_value,
     ID_func5_AI_pv_upper_range_value, ID_func5_AI_out_lower_range_value, ID_func5_AI_out_upper_range_value,
     ID_read_func5_AI_out_scale_2, ID_read_func5_AI_out_scale},
    {ID_trans1_sound_velocity_units, ID_func6_AI_out_unit, ID_func6_AI_pv_lower_range_value,
     ID_func6_AI_pv_upper_range_value, ID_func6_AI_out_lower_range_value, ID_func6_AI_out_upper_range_value,
     ID_read_func6_AI_out_scale_2, ID_read_func6_AI_out_scale},
    {ID_trans1_volume_flow_units, ID_func7_AI_out_unit, ID_func7_AI_pv_lower_range_value,
     ID_func7_AI_pv_upper_range_value, ID_func7_AI_out_lower_range_value, ID_func7_AI_out_upper_range_value,
     ID_read_func7_AI_out_scale_2, ID_read_func7_AI_out_scale},
    {ID_trans1_sound_velocity_units, ID_func8_AI_out_unit, ID_func8_AI_pv_lower_range_value,
     ID_func8_AI_pv_upper_range_value, ID_func8_AI_out_lower_range_value, ID_func8_AI_out_upper_range_value,
     ID_read_func8_AI_out_scale_2, ID_read_func8_AI_out_scale},
};

// Copying block `number` (1 to 8) in the host's values.
void copyBlock(MethodRun& run, int32_t number) {
    // number runs from 1 to 8 and the table is zero-based, so block 1 is kBlocks[0]; every caller
    // here passes values in that range.
    const AnalogInputUnitItems& block = kBlocks[number - 1];
    // Unit first, then lower and upper range, each read from its source and put into the block
    // without any device write.
    const int32_t unit = run.getInt(block.unitSource);
    run.putInt(block.outUnit, unit);
    const float lower = run.getFloat(block.pvLower);
    run.putFloat(block.outLower, lower);
    const float upper = run.getFloat(block.pvUpper);
    run.putFloat(block.outUpper, upper);
}

// Reading block `number`'s output scaling back from the device.
void readBackBlock(MethodRun& run, int32_t number) {
    const AnalogInputUnitItems& block = kBlocks[number - 1];
    // Only reads are sent here; the single set-unit-to-bus write is sent before any of these
    // reads.
    run.sendRead(block.readOutScale2);
    run.sendRead(block.readOutScale);
}

}  // namespace

// ---------------------------------------------------------------------------
// SetUnitToBusOfflineMeth

CDDObject* attr_SetUnitToBusOfflineMeth(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return describeMethod(calc, context, object, SetterOrder::AccessClassLabel,
                          DD_ACCESS_1, 14, "SetUnitToBusOfflineMeth");
}

int32_t body_SetUnitToBusOfflineMeth(CAttributeCalculation& calc, int32_t context, CDDObject* method,
                                     int32_t runArgument, bool noAbort, IHostContext* host) {
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        // Acts only when SetUnitToBusOffline is 1; it is reset to 0 first, then all eight blocks
        // are copied in order. Any other value just ends the run.
        if (run.getInt(ID_SetUnitToBusOffline) == kSetUnitToBus) {
            run.putInt(ID_SetUnitToBusOffline, kCancel);
            for (int32_t block = 1; block <= 8; ++block) copyBlock(run, block);
        }
        run.end();
    });
}

// ---------------------------------------------------------------------------
// set_unit_to_bus_offline_post_edit

CDDObject* attr_set_unit_to_bus_offline_post_edit(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // Both post-edit methods carry the same two-language label; the offline one uses DD_ACCESS_1,
    // the online one DD_ACCESS_0.
    return describeMethod(calc, context, object, SetterOrder::ClassLabelAccess, DD_ACCESS_1, 14,
                          "Set unit to bus  |de|Setze Einheit");
}

int32_t body_set_unit_to_bus_offline_post_edit(CAttributeCalculation& calc, int32_t context, CDDObject* method,
                                               int32_t runArgument, bool noAbort, IHostContext* host) {
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        // Blocks 1 and 2 are always copied; block 3 only when phys_ident_number is non-zero, and
        // blocks 4 to 8 never in this method.
        copyBlock(run, 1);
        copyBlock(run, 2);
        if (run.getInt(ID_phys_ident_number) != 0) copyBlock(run, 3);
        run.end();
    });
}

// ---------------------------------------------------------------------------
// set_unit_to_bus_online_post_edit: no end.

CDDObject* attr_set_unit_to_bus_online_post_edit(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return describeMethod(calc, context, object, SetterOrder::ClassLabelAccess, DD_ACCESS_0, 14,
                          "Set unit to bus  |de|Setze Einheit");
}

int32_t body_set_unit_to_bus_online_post_edit(CAttributeCalculation& calc, int32_t context, CDDObject* method,
                                              int32_t runArgument, bool noAbort, IHostContext* host) {
    return MethodRun::execute({calc, context, method, runArgument, noAbort, host}, [](MethodRun& run) {
        // The set-unit-to-bus write goes first, so every read-back that follows comes after it.
        run.sendWrite(ID_write_phys_pa_set_unit_to_bus);
        readBackBlock(run, 1);
        readBackBlock(run, 2);
        // With a non-zero phys_ident_number all eight blocks are read back; with zero only blocks
        // 1 and 2.
        if (run.getInt(ID_phys_ident_number) != 0) {
            for (int32_t block = 3; block <= 8; ++block) readBackBlock(run, block);
        }
    });
}
