// Transducer block 1 (channel 1): the block object, its collection, its
// diagnosis page and its block header, the record at relative index 0 that
// describes the block itself.
#include "items/common/Attributes.h"
#include "items/common/BlockHeaderTexts.h"
#include "items/common/BlockParameterShapes.h"
#include "items/common/Tables.h"
#include "items/transducer_block_1/Functions.h"
#include "items/transducer_block_1/block_parameters.h"

namespace {

// Names the block in its collection and on its diagnosis page.
constexpr const char* kTransducerBlock1Text =
    "Transducer Block 1  |de|Transducer Block 1  |fr|Bloc transducteur 1  |it|Blocco trasduttore 1  "
    "|es|Bloque transductor 1";

// A block item carries its type, number and kind and no texts.
const CBlockRow kBlocks[] = {
    {ID_transducer_block_1, DD_BLOCK_TRANSDUCER, 1, 0},
};

const CCollectionRow kCollections[] = {
    {ID_trans1, {{"actual_mode", ID_trans1_actual_mode, kTransducerBlock1Text}}},
};

// The header fields a user may want to see, then the revision and the mode.
const CMenuRow kMenus[] = {
    {ID_Page_diagnosis_trans1, DD_ACCESS_1, AccessStep::First, kTransducerBlock1Text, nullptr,
     {ID_trans1_blk_object, ID_trans1_blk_parent_class, ID_trans1_blk_class, ID_trans1_blk_dd_reference,
      ID_trans1_blk_dd_rev, ID_trans1_blk_profile, ID_trans1_blk_profile_rev, ID_trans1_st_rev,
      ID_trans1_actual_mode}},
};

// The whole 20-byte header in one read.
const CCommandRow kCommands[] = {
    {ID_read_trans1_blk, kRead, onBlock(ID_transducer_block_1, 0),
     {ID_trans1_blk_reserve, ID_trans1_blk_object, ID_trans1_blk_parent_class, ID_trans1_blk_class,
      ID_trans1_blk_dd_reference, ID_trans1_blk_dd_rev, ID_trans1_blk_profile, ID_trans1_blk_profile_rev,
      ID_trans1_blk_execution_time, ID_trans1_blk_highest_rel_offset, ID_trans1_blk_index_view_1,
      ID_trans1_blk_num_view_lists}},
};

}  // namespace

void registerTrans1BlockRows(CFunctionTables& tables) {
    registerRows(tables, kBlocks);
    registerRows(tables, kCollections);
    registerRows(tables, kMenus);
    registerRows(tables, kCommands);
}

CDDObject* attr_trans1_blk_reserve(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return blockReserve(v).done();
}

CDDObject* attr_trans1_blk_object(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return transducerBlockObject(v).done();
}

CDDObject* attr_trans1_blk_parent_class(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return transducerBlockParentClass(v).done();
}

// The classes offered depend on the parent class the device reports.
CDDObject* attr_trans1_blk_class(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    transducerBlockClassHead(v);

    // One answer, copied into a local variant, serves every comparison.
    CDDCommonVariant parentClass;
    parentClass = v.value(ID_trans1_blk_parent_class);
    return transducerClassEnumerators(v, parentClass)
        .readOnly().done();
}

CDDObject* attr_trans1_blk_dd_reference(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return blockDdReference(v).done();
}

CDDObject* attr_trans1_blk_dd_rev(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return blockDdRevision(v).done();
}

CDDObject* attr_trans1_blk_profile(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return headerField(v, kBlockProfileLabel, kBlockProfileHelp)
        .enumType(2, 0).defaultValue(16385)
        .enumerator(16385, kProfileCompactClassA)
        .enumerator(16386, kProfileCompactClassB)
        .enumerator(16513, kProfileSimpleClassA)
        .enumerator(16514, kProfileSimpleClassB)
        .readOnly().done();
}

CDDObject* attr_trans1_blk_profile_rev(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return transducerBlockProfileRevision(v).done();
}

CDDObject* attr_trans1_blk_execution_time(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return blockExecutionTime(v).done();
}

CDDObject* attr_trans1_blk_highest_rel_offset(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return transducerBlockHighestRelativeOffset(v).done();
}

CDDObject* attr_trans1_blk_index_view_1(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return blockIndexView1(v).done();
}

CDDObject* attr_trans1_blk_num_view_lists(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return blockNumViewLists(v).done();
}
