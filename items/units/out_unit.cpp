// The out unit of the eight analog-input blocks: the engineering unit of the
// block's output, offered as the PROFIBUS PA unit codes. The blocks differ
// only in their own records below; the user's unit shows the block's own
// out-unit text, asked of the host on every request.
#include <memory>

#include "items/common/Attributes.h"
#include "items/units/Functions.h"
#include "items/units/unit_codes.h"

namespace {

struct COutUnitBlock {
    ItemId variable;     // the block's out unit
    ItemId unitText;     // the block's out-unit text, shown for the user's unit
    int32_t byDefault;   // a unit code the variable offers
    DDLong maxEnumIndex; // the largest code offered
    bool makerCodes;     // the maker's volume-flow codes follow the user's unit
};

// Volume flows default to m³/h, velocities to m/s; only block 1 offers the
// maker's codes, which lift its largest code to 32814.
constexpr COutUnitBlock kBlocks[] = {
    // out unit            out-unit text              default  max index  maker codes
    {ID_func1_AI_out_unit, ID_func1_AI_out_unit_text, 1349,    32814,     true},
    {ID_func2_AI_out_unit, ID_func2_AI_out_unit_text, 1061,    1999,      false},
    {ID_func3_AI_out_unit, ID_func3_AI_out_unit_text, 1061,    1999,      false},
    {ID_func4_AI_out_unit, ID_func4_AI_out_unit_text, 1349,    1999,      false},
    {ID_func5_AI_out_unit, ID_func5_AI_out_unit_text, 1061,    1999,      false},
    {ID_func6_AI_out_unit, ID_func6_AI_out_unit_text, 1061,    1999,      false},
    {ID_func7_AI_out_unit, ID_func7_AI_out_unit_text, 1349,    1999,      false},
    {ID_func8_AI_out_unit, ID_func8_AI_out_unit_text, 1061,    1999,      false},
};

// The record of the block whose out unit is `variable`; any other item stops
// the compilation.
constexpr COutUnitBlock blockOf(ItemId variable) {
    for (const COutUnitBlock& block : kBlocks) {
        if (block.variable == variable) return block;
    }
    throw "not the out unit of an analog-input block";
}

// The user's unit, described by the block's out-unit text as the host holds
// it now; the host is asked once its code is in place. A host that answers
// nothing leaves the description empty, and the unit is offered all the same.
void userUnit(CVariableAttributes& v, ItemId unitText) {
    CDDType* type = v.typeInfo();
    if (type == nullptr) return;
    auto entry = std::make_unique<CDDEnumerator>();
    entry->putValue(userUnitEntry.value);
    entry->putDescription(v.value(unitText).getString());
    entry->putHelp(CStrPP(userUnitEntry.help));
    type->getEnumeratorSet()->Add(*entry);
}

CDDObject* outUnit(CAttributeCalculation& calc, int32_t context, CDDObject* object, const COutUnitBlock& block) {
    CVariableAttributes v(calc, context, object);
    v.label(kUnitLabel)
        .help(kUnitHelp)
        .classFlags({11, 14})
        .enumType(2, block.maxEnumIndex).defaultValue(block.byDefault)
        .enumerators(unitCodeTable);
    userUnit(v, block.unitText);
    if (block.makerCodes) v.enumerators(vendorFlowUnitCodes);
    return v.readWrite().done();
}

// The callback of one block's out unit, with the block's record.
template <ItemId Variable>
CDDObject* outUnitOf(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    constexpr COutUnitBlock block = blockOf(Variable);
    return outUnit(calc, context, object, block);
}

}  // namespace

CDDObject* attr_func1_AI_out_unit(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return outUnitOf<ID_func1_AI_out_unit>(calc, context, object);
}

CDDObject* attr_func2_AI_out_unit(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return outUnitOf<ID_func2_AI_out_unit>(calc, context, object);
}

CDDObject* attr_func3_AI_out_unit(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return outUnitOf<ID_func3_AI_out_unit>(calc, context, object);
}

CDDObject* attr_func4_AI_out_unit(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return outUnitOf<ID_func4_AI_out_unit>(calc, context, object);
}

CDDObject* attr_func5_AI_out_unit(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return outUnitOf<ID_func5_AI_out_unit>(calc, context, object);
}

CDDObject* attr_func6_AI_out_unit(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return outUnitOf<ID_func6_AI_out_unit>(calc, context, object);
}

CDDObject* attr_func7_AI_out_unit(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return outUnitOf<ID_func7_AI_out_unit>(calc, context, object);
}

CDDObject* attr_func8_AI_out_unit(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return outUnitOf<ID_func8_AI_out_unit>(calc, context, object);
}
