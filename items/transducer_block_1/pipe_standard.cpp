// Channel 1's pipe standard and nominal diameter. A size is offered only
// under the standards that define it; editing the standard runs the method
// that replaces a size the new standard lacks.
#include "items/common/Tables.h"
#include "items/transducer_block_1/Functions.h"
#include "items/transducer_block_1/sensor_tables.h"

namespace {

// Pipe standards, the values of pipeStandardTable.
constexpr int32_t kDinPn10 = 0;
// The values 2, 4 and 9 have no name here. The range tests still reach 2 (0 to 3) and 9 (6 to 10),
// but no test below covers 4, so standard 4 gets only the unconditional sizes.
constexpr int32_t kDinPn16 = 1;
constexpr int32_t kDin28614 = 3;
constexpr int32_t kDin28619 = 5;
constexpr int32_t kAnsiSch40 = 6;
constexpr int32_t kAnsiSch80 = 7;
constexpr int32_t kAwwaClass50 = 8;
constexpr int32_t kAwwaClass55 = 10;

// DN80/3IN, which every standard offers.
constexpr int32_t kDefaultDiameter = 3;

// The standard sits at block index 85 and the nominal diameter at 86, each with a read and a write
// row.
const CCommandRow kCommands[] = {
    {ID_read_trans1_pipe_standard, kRead, onBlock(ID_transducer_block_1, 85), {ID_trans1_pipe_standard}},
    {ID_write_trans1_pipe_standard, kWrite, onBlock(ID_transducer_block_1, 85), {ID_trans1_pipe_standard}},
    {ID_read_trans1_nominal_diameter, kRead, onBlock(ID_transducer_block_1, 86), {ID_trans1_nominal_diameter}},
    {ID_write_trans1_nominal_diameter, kWrite, onBlock(ID_transducer_block_1, 86), {ID_trans1_nominal_diameter}},
};

}  // namespace

// The default kDinPn10 is value 0.
CDDObject* attr_trans1_pipe_standard(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label("Pipe standard  |de|Standardrohr  |fr|Pipe standard  |it|Tubo standard")
        .help("Pipe standard")
        .classFlags({14})
        .enumType(1, 0).defaultValue(kDinPn10);
    // After the standard is edited, the PostEdit action runs the method that replaces a nominal
    // diameter the new standard does not offer.
    return v.enumerators(pipeStandardTable)
        .readWrite()
        .actions(ActionKind::PostEdit, {ID_meth_set_trans1_nominal_diameter})
        .done();
}

// Every test asks the host for the pipe standard anew.
CDDObject* attr_trans1_nominal_diameter(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label("Nominal diameter  |de|Nennweite  |fr|Diametre nominal  |it|Diametro nomin.")
        .help("Nominal diameter")
        .classFlags({14})
        .enumType(1, 0).defaultValue(kDefaultDiameter);
    // The lambdas hold v by reference and call value() each time, so one evaluation can query the
    // standard many times.
    auto is = [&v](int32_t standard) { return v.value(ID_trans1_pipe_standard) == standard; };
    auto within = [&v](int32_t first, int32_t last) {
        return v.value(ID_trans1_pipe_standard) >= first && v.value(ID_trans1_pipe_standard) <= last;
    };
    // The order of the size calls sets the order of the offered rows, which is ascending by value.
    auto size = [&v](DDLong value) { v.enumeratorOf(nominalDiameterTable, value); };

    // For example, with kAnsiSch40 (6) the offered sizes are 2, 3 to 9, 10, 11, 12 and 24. With
    // kAwwaClass50 (8) they are 3 to 12, 15, 18, 19 and 24.
    if (is(kDinPn10) || is(kDinPn16) || is(kAnsiSch40) || is(kAnsiSch80)) size(2);
    // Sizes 3 to 9 are offered under every standard, and this includes kDefaultDiameter, so the
    // default is always present.
    for (DDLong value : {3, 4, 5, 6, 7, 8, 9}) size(value);
    if (is(kDinPn10) || is(kDinPn16) || within(kAnsiSch40, kAwwaClass55)) size(10);
    size(11);
    size(12);
    if (within(kDinPn10, kDin28614) || is(kDin28619)) size(13);
    if (is(kDinPn10) || is(kDinPn16)) size(14);
    if (within(kDinPn10, kDin28614) || is(kDin28619) || within(kAwwaClass50, kAwwaClass55)) size(15);
    if (within(kDinPn10, kDin28614) || is(kDin28619)) size(16);
    if (within(kDinPn10, kDin28614) || is(kDin28619)) size(17);
    if (is(kDinPn10) || is(kDinPn16) || is(kDin28614) || is(kDin28619) || within(kAwwaClass50, kAwwaClass55)) {
        size(18);
    }
    if (is(kDinPn10) || is(kDinPn16) || within(kAwwaClass50, kAwwaClass55)) size(19);
    if (is(kDinPn10) || is(kDinPn16)) size(21);
    if (is(kDinPn10) || is(kDinPn16)) size(22);
    if (is(kDinPn10) || is(kDinPn16)) size(23);
    size(24);
    // The diameter stays writable whatever the standard, and only the offered list changes.
    return v.readWrite().done();
}

void registerTrans1PipeStandardRows(CFunctionTables& tables) { registerRows(tables, kCommands); }
