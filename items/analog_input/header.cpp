// The block object and its header: the block-header record, the standard
// parameters, modes, alarm summaries and batch information.
#include "items/analog_input/Functions.h"
#include "items/common/Structures.h"

CDDObject* attr_function_block_(const CAnalogInputBlock& block, CAttributeCalculation& calc, int32_t context,
                                CDDObject* object) {
    return CBlockAttributes(calc, context, object)
        .type(DD_BLOCK_FUNCTION)
        .number(block.number)
        .kind(0)
        .done();
}
