// The totalizer's overflow count, shown with the constant unit E7.
#include "items/common/Attributes.h"
#include "items/totalizer/Functions.h"

CDDObject* attr_func_TOT_overflow(const CTotalizerBlock& block, CAttributeCalculation& calc, int32_t context,
                                  CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label("Overflow  |de|Überlauf  |fr|Sur débit  |it|Superamento portata").help("Overflow").classFlags({14})
        .signedType(2, kNoRange).defaultValue(0);
    // The counter's handling stays as the host holds it.
    return v.constantUnit(block.value.overflowUnit).done();
}
