// Transducer block 2 (channel 2): the block object, its collection and its
// block header, the record at relative index 0 that describes the block
// itself.
#include "items/common/Attributes.h"
#include "items/common/BlockHeaderTexts.h"
#include "items/common/BlockParameterShapes.h"
#include "items/common/Tables.h"
#include "items/transducer_block_1/block_parameters.h"
#include "items/transducer_block_2/Functions.h"

namespace {

// A block item carries its type, number and kind and no texts.
const CBlockRow kBlocks[] = {
    {ID_transducer_block_2, DD_BLOCK_TRANSDUCER, 2, 0},
};

const CCollectionRow kCollections[] = {
    {ID_trans2,
     {{"actual_mode", ID_trans2_actual_mode,
       "Transducer Block 2  |de|Transducer Block 2  |fr|Bloc transducteur 2  |it|Blocco trasduttore 2  "
       "|es|Bloque transductor 2"}}},
};

// The whole 20-byte header in one read.
const CCommandRow kCommands[] = {
    {ID_read_trans2_blk, kRead, onBlock(ID_transducer_block_2, 0),
     {ID_trans2_blk_reserve, ID_trans2_blk_object, ID_trans2_blk_parent_class, ID_trans2_blk_class,
      ID_trans2_blk_dd_reference, ID_trans2_blk_dd_rev, ID_trans2_blk_profile, ID_trans2_blk_profile_rev,
      ID_trans2_blk_execution_time, ID_trans2_blk_highest_rel_offset, ID_trans2_blk_index_view_1,
      ID_trans2_blk_num_view_lists}},
};

}  // namespace

void registerTrans2BlockRows(CFunctionTables& tables) {
    registerRows(tables, kBlocks);
    registerRows(tables, kCollections);
    registerRows(tables, kCommands);
}

CDDObject* attr_trans2_blk_reserve(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return blockReserve(v).done();
}

CDDObject* attr_trans2_blk_object(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return transducerBlockObject(v).done();
}

CDDObject* attr_trans2_blk_parent_class(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return transducerBlockParentClass(v).done();
}

// The classes offered depend on the parent class the device reports.
CDDObject* attr_trans2_blk_class(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    transducerBlockClassHead(v);

    // One answer, kept until the callback returns, serves every comparison.
    const CDDCommonVariant& parentClass = v.value(ID_trans2_blk_parent_class);
    return transducerClassEnumerators(v, parentClass)
        .readOnly().done();
}

CDDObject* attr_trans2_blk_dd_reference(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return blockDdReference(v).done();
}

CDDObject* attr_trans2_blk_dd_rev(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return blockDdRevision(v).done();
}

// Unlike transducer block 1, the profile is a plain number here, whose four
// known values are named as dedicated values rather than offered as a choice.
CDDObject* attr_trans2_blk_profile(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return headerField(v, kBlockProfileLabel, kBlockProfileHelp)
        .unsignedType(2, kNoRange).defaultValue(16385)
        .dedicatedValue(16385, kProfileCompactClassA)
        .dedicatedValue(16386, kProfileCompactClassB)
        .dedicatedValue(16513, kProfileSimpleClassA)
        .dedicatedValue(16514, kProfileSimpleClassB)
        .readOnly().done();
}

CDDObject* attr_trans2_blk_profile_rev(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return transducerBlockProfileRevision(v).done();
}

CDDObject* attr_trans2_blk_execution_time(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return blockExecutionTime(v).done();
}

CDDObject* attr_trans2_blk_highest_rel_offset(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return transducerBlockHighestRelativeOffset(v).done();
}

CDDObject* attr_trans2_blk_index_view_1(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return blockIndexView1(v).done();
}

CDDObject* attr_trans2_blk_num_view_lists(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return blockNumViewLists(v).done();
}
