// The inline sensor's calibration factor, zero point, C0, pipe diameter and
// wall thickness, on both channels: constant attributes, read and written at
// their relative index in the channel's transducer block.
#include "items/common/Tables.h"
#include "items/configuration/Functions.h"

namespace {

// Ten variables, five quantities on each of two channels, each have one read and one write row at
// the same block-relative index. That gives twenty rows in all. Channel 2 uses indices 152 to 156
// of transducer block 2, and channel 1 uses 159 to 163 of transducer block 1. Each transaction
// carries exactly one data item, the variable itself.
const CCommandRow kCommands[] = {
    // Channel 2.
    {ID_read_TB2_INLINE_CALF_FACTOR, kRead, onBlock(ID_transducer_block_2, 152), {ID_TB2_INLINE_CALF_FACTOR}},
    {ID_write_TB2_INLINE_CALF_FACTOR, kWrite, onBlock(ID_transducer_block_2, 152), {ID_TB2_INLINE_CALF_FACTOR}},
    {ID_read_TB2_INLINE_ZERO_POINT, kRead, onBlock(ID_transducer_block_2, 153), {ID_TB2_INLINE_ZERO_POINT}},
    {ID_write_TB2_INLINE_ZERO_POINT, kWrite, onBlock(ID_transducer_block_2, 153), {ID_TB2_INLINE_ZERO_POINT}},
    {ID_read_TB2_INLINE_C0, kRead, onBlock(ID_transducer_block_2, 154), {ID_TB2_INLINE_C0}},
    {ID_write_TB2_INLINE_C0, kWrite, onBlock(ID_transducer_block_2, 154), {ID_TB2_INLINE_C0}},
    {ID_read_TB2_TB_INLINE_DIAMETER, kRead, onBlock(ID_transducer_block_2, 155), {ID_TB2_TB_INLINE_DIAMETER}},
    {ID_write_TB2_TB_INLINE_DIAMETER, kWrite, onBlock(ID_transducer_block_2, 155), {ID_TB2_TB_INLINE_DIAMETER}},
    {ID_read_TB2_TB_INLINE_WALLTHICKNESS, kRead, onBlock(ID_transducer_block_2, 156),
     {ID_TB2_TB_INLINE_WALLTHICKNESS}},
    {ID_write_TB2_TB_INLINE_WALLTHICKNESS, kWrite, onBlock(ID_transducer_block_2, 156),
     {ID_TB2_TB_INLINE_WALLTHICKNESS}},
    // Channel 1.
    {ID_read_TB1_INLINE_CALF_FACTOR, kRead, onBlock(ID_transducer_block_1, 159), {ID_TB1_INLINE_CALF_FACTOR}},
    {ID_write_TB1_INLINE_CALF_FACTOR, kWrite, onBlock(ID_transducer_block_1, 159), {ID_TB1_INLINE_CALF_FACTOR}},
    {ID_read_TB1_INLINE_ZERO_POINT, kRead, onBlock(ID_transducer_block_1, 160), {ID_TB1_INLINE_ZERO_POINT}},
    {ID_write_TB1_INLINE_ZERO_POINT, kWrite, onBlock(ID_transducer_block_1, 160), {ID_TB1_INLINE_ZERO_POINT}},
    {ID_read_TB1_INLINE_C0, kRead, onBlock(ID_transducer_block_1, 161), {ID_TB1_INLINE_C0}},
    {ID_write_TB1_INLINE_C0, kWrite, onBlock(ID_transducer_block_1, 161), {ID_TB1_INLINE_C0}},
    {ID_read_TB1_TB_INLINE_DIAMETER, kRead, onBlock(ID_transducer_block_1, 162), {ID_TB1_TB_INLINE_DIAMETER}},
    {ID_write_TB1_TB_INLINE_DIAMETER, kWrite, onBlock(ID_transducer_block_1, 162), {ID_TB1_TB_INLINE_DIAMETER}},
    {ID_read_TB1_TB_INLINE_WALLTHICKNESS, kRead, onBlock(ID_transducer_block_1, 163),
     {ID_TB1_TB_INLINE_WALLTHICKNESS}},
    {ID_write_TB1_TB_INLINE_WALLTHICKNESS, kWrite, onBlock(ID_transducer_block_1, 163),
     {ID_TB1_TB_INLINE_WALLTHICKNESS}},
};

// The limits of the calibration values, which have no unit.
constexpr double kCalibrationLow = -1.0e21;
// Only the calibration factor, zero point and C0 use these limits. Pipe diameter and wall
// thickness set their own ranges.
constexpr double kCalibrationHigh = 1.0e21;

// A float with one range, its label also as help: the type starts with the
// standard formats, which the quantity's own format then replaces.
CVariableAttributes& inlineFloat(CVariableAttributes& v, const char* text) {
    // The label and help share the same text, and the builder is returned so each caller can chain
    // its own steps after these. Every caller then adds display and edit formats and ends with
    // readWrite.
    return v.label(text).help(text).classFlags({14}).floatType(kOneRange);
}

// Its default and range come before its own format.
CVariableAttributes& calibrationFactor(CVariableAttributes& v) {
    // Among the three items with plus or minus 1e21 limits, only this one has a default, 0.0. Each
    // step makes its calls when it is invoked, so the order written here is the order the library
    // sees.
    return inlineFloat(v, "Cal.Factor  |de|K-Faktor")
        .defaultValue(0.0)
        .range(kCalibrationLow, kCalibrationHigh)
        .displayFormat("6.4f").editFormat("6.4f")
        .readWrite();
}

// No default is set. The formats come before the range here, the opposite of calibrationFactor.
CVariableAttributes& zeroPoint(CVariableAttributes& v) {
    return inlineFloat(v, "Zeropoint  |de|Nullpunkt")
        .displayFormat("6.2f").editFormat("6.2f")
        .range(kCalibrationLow, kCalibrationHigh)
        .readWrite();
}

// Uses the same four-decimal format as the calibration factor, but with no default and with the
// formats before the range.
CVariableAttributes& c0(CVariableAttributes& v) {
    return inlineFloat(v, "C0  |de|C0")
        .displayFormat("6.4f").editFormat("6.4f")
        .range(kCalibrationLow, kCalibrationHigh)
        .readWrite();
}

// The default of 10.0 sits exactly on the lower limit of the 10 to 5000 range.
CVariableAttributes& pipeDiameter(CVariableAttributes& v) {
    return inlineFloat(v, "Pipe Diameter  |de|Rohrdurchmesser")
        .displayFormat("7.2f").editFormat("7.2f")
        .defaultValue(10.0)
        .range(10.0, 5000.0)
        .readWrite();
}

// Three decimals, a default of 1.0, and a range of 0.1 to 100.
CVariableAttributes& wallThickness(CVariableAttributes& v) {
    return inlineFloat(v, "Wall Thickness  |de|Wandstärke")
        .displayFormat("5.3f").editFormat("5.3f")
        .defaultValue(1.0)
        .range(0.1, 100.0)
        .readWrite();
}

}  // namespace

// Channel 2.

CDDObject* attr_TB2_INLINE_CALF_FACTOR(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // Channel 2 and channel 1 callbacks share the helpers above, so any change to a helper affects
    // both channels. Each call builds a fresh builder for this object, and done returns the
    // object.
    CVariableAttributes v(calc, context, object);
    return calibrationFactor(v).done();
}

CDDObject* attr_TB2_INLINE_ZERO_POINT(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return zeroPoint(v).done();
}

CDDObject* attr_TB2_INLINE_C0(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return c0(v).done();
}

CDDObject* attr_TB2_TB_INLINE_DIAMETER(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return pipeDiameter(v).done();
}

CDDObject* attr_TB2_TB_INLINE_WALLTHICKNESS(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return wallThickness(v).done();
}

// Channel 1.

CDDObject* attr_TB1_INLINE_CALF_FACTOR(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // Identical to the channel 2 callback. Only the item ID it is registered under differs.
    CVariableAttributes v(calc, context, object);
    return calibrationFactor(v).done();
}

CDDObject* attr_TB1_INLINE_ZERO_POINT(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return zeroPoint(v).done();
}

CDDObject* attr_TB1_INLINE_C0(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return c0(v).done();
}

CDDObject* attr_TB1_TB_INLINE_DIAMETER(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return pipeDiameter(v).done();
}

CDDObject* attr_TB1_TB_INLINE_WALLTHICKNESS(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return wallThickness(v).done();
}

// Registers all twenty command rows, each as the callback of its command ID.
void registerInlineCalibrationRows(CFunctionTables& tables) { registerRows(tables, kCommands); }
