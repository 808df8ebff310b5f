// The inline sensor's pipe standard and nominal diameter, on both channels.
// The nominal diameter offers only the sizes of the pipe standard currently
// set in its own channel, read from the host at every request.
#include <initializer_list>

#include "items/common/Tables.h"
#include "items/configuration/Functions.h"

namespace {

const CCommandRow kCommands[] = {
    // Channel 2.
    {ID_read_TB2_INLINE_STANDARD_PIPE, kRead, onBlock(ID_transducer_block_2, 150), {ID_TB2_INLINE_STANDARD_PIPE}},
    {ID_write_TB2_INLINE_STANDARD_PIPE, kWrite, onBlock(ID_transducer_block_2, 150), {ID_TB2_INLINE_STANDARD_PIPE}},
    {ID_read_TB2_INLINE_NOMINAL_DIAMETER, kRead, onBlock(ID_transducer_block_2, 151),
     {ID_TB2_INLINE_NOMINAL_DIAMETER}},
    {ID_write_TB2_INLINE_NOMINAL_DIAMETER, kWrite, onBlock(ID_transducer_block_2, 151),
     {ID_TB2_INLINE_NOMINAL_DIAMETER}},
    // Channel 1.
    {ID_read_TB1_INLINE_STANDARD_PIPE, kRead, onBlock(ID_transducer_block_1, 157), {ID_TB1_INLINE_STANDARD_PIPE}},
    {ID_write_TB1_INLINE_STANDARD_PIPE, kWrite, onBlock(ID_transducer_block_1, 157), {ID_TB1_INLINE_STANDARD_PIPE}},
    {ID_read_TB1_INLINE_NOMINAL_DIAMETER, kRead, onBlock(ID_transducer_block_1, 158),
     {ID_TB1_INLINE_NOMINAL_DIAMETER}},
    {ID_write_TB1_INLINE_NOMINAL_DIAMETER, kWrite, onBlock(ID_transducer_block_1, 158),
     {ID_TB1_INLINE_NOMINAL_DIAMETER}},
};

const char* const kPipeStandardText = "Pipe Standard  |de|Rohrstandard";
const char* const kNominalDiameterText = "Nominal Diameter  |de|Nennweite";
const char* const kOthersText = "|en|OTHERS|de|ANDERE|fr|AUTRE|it|ALTRI";

const CEnumeratorRow kPipeStandards[] = {
    {0, "|en|PN16 DIN2501"},
    {1, "|en|PN10 DIN2501"},
    {2, "|en|PN6 DIN2501"},
    {3, "|en|CL 150 ANSI"},
    {4, "|en|CLASS D AWWA"},
    {5, kOthersText},
};

// The highest enumerator index the device description states for the pipe
// standard, although it lists six standards.
constexpr DDLong kPipeStandardMaxEnumIndex = 0;

// A size of the inline list and the pipe standards that define it, in
// ascending order: the tests run in this order and stop at the first match.
struct CInlineDiameterRow {
    DDLong value;
    const char* description;
    std::initializer_list<int32_t> standards;
};

// These codes are the inline list's own; the channel's other nominal
// diameter numbers its sizes differently.
const CInlineDiameterRow kInlineNominalDiameters[] = {
    {0, "|en|DN300/12IN", {0, 1, 3}},
    {1, "|en|DN350/14IN", {0, 1, 3}},
    {2, "|en|DN400/16IN", {0, 1, 3}},
    {3, "|en|DN450/18IN", {3}},
    {4, "|en|DN500/20IN", {0, 1, 3}},
    {5, "|en|DN600/24IN", {0, 1, 3}},
    {6, "|en|DN700/28IN", {0, 1, 4}},
    {7, "|en|DN750/30IN", {4}},
    {8, "|en|DN800/32IN", {0, 1, 4}},
    {9, "|en|DN900/36IN", {0, 1, 4}},
    {10, "|en|DN1000/40IN", {0, 1, 2, 4}},
    {11, "|en|DN1050/42IN", {4}},
    {12, "|en|DN1200/48IN", {0, 1, 2, 4}},
    {13, "|en|DN1350/54IN", {4}},
    {14, "|en|DN1400/56IN", {0, 1, 2}},
    {15, "|en|DN1500/60IN", {4}},
    {16, "|en|DN1600/64IN", {0, 1, 2}},
    {17, "|en|DN1650/66IN", {4}},
    {18, "|en|DN1800/72IN", {0, 1, 2, 4}},
    {19, "|en|DN2000/78IN", {0, 1, 2, 4}},
};

// Offered under every standard, and under any value that is none of them.
constexpr DDLong kOtherDiameter = 20;
// Stated whatever sizes are offered.
constexpr DDLong kNominalDiameterMaxEnumIndex = 20;

CVariableAttributes& inlinePipeStandard(CVariableAttributes& v) {
    return v.label(kPipeStandardText)
        .help(kPipeStandardText)
        .classFlags({14})
        .enumType(1, kPipeStandardMaxEnumIndex)
        .defaultValue(0)
        .enumerators(kPipeStandards)
        .readWrite();
}

// Each test asks the host for the channel's pipe standard anew.
CVariableAttributes& inlineNominalDiameter(CVariableAttributes& v, ItemId pipeStandard) {
    v.label(kNominalDiameterText)
        .help(kNominalDiameterText)
        .classFlags({14})
        .enumType(1, kNominalDiameterMaxEnumIndex);
    for (const CInlineDiameterRow& row : kInlineNominalDiameters) {
        for (int32_t standard : row.standards) {
            if (v.value(pipeStandard) == standard) {
                v.enumerator(row.value, row.description);
                break;
            }
        }
    }
    return v.enumerator(kOtherDiameter, kOthersText).readWrite();
}

}  // namespace

CDDObject* attr_TB2_INLINE_STANDARD_PIPE(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return inlinePipeStandard(v).done();
}

CDDObject* attr_TB2_INLINE_NOMINAL_DIAMETER(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return inlineNominalDiameter(v, ID_TB2_INLINE_STANDARD_PIPE).done();
}

CDDObject* attr_TB1_INLINE_STANDARD_PIPE(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return inlinePipeStandard(v).done();
}

CDDObject* attr_TB1_INLINE_NOMINAL_DIAMETER(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return inlineNominalDiameter(v, ID_TB1_INLINE_STANDARD_PIPE).done();
}

void registerInlinePipeRows(CFunctionTables& tables) { registerRows(tables, kCommands); }
