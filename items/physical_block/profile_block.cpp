// The physical block's object and its block header, the record at relative
// index 0 that describes the block itself.
#include "items/common/Attributes.h"
#include "items/common/BlockHeaderTexts.h"
#include "items/common/BlockParameterShapes.h"
#include "items/common/DeviceMenuTexts.h"
#include "items/common/Structures.h"
#include "items/physical_block/Functions.h"

// A block item carries its type, number and kind and nothing else; its label
// and help stay as the host's object has them.
CDDObject* attr_physical_block(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // The commands in display_commands.cpp and profile_commands.cpp address ID_physical_block with
    // a relative index. This item gives that block its physical type and number 1.
    return CBlockAttributes(calc, context, object).type(DD_BLOCK_PHYSICAL).number(1).kind(0).done();
}

// The reserve field takes its attributes from a shared helper in BlockParameterShapes.h. This file
// only finishes it with done().
CDDObject* attr_phys_blk_reserve(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return blockReserve(v).done();
}

// A one-byte read-only enum with one value, 1, labelled with the shared physical-block text.
CDDObject* attr_phys_blk_object(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return headerField(v, kBlockObjectLabel, kBlockObjectHelp)
        .enumType(1, 1)
        .enumerator(1, kPhysicalBlockLabel)
        .readOnly().done();
}

// The parent-class and class helps are worded for the physical block.
CDDObject* attr_phys_blk_parent_class(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // headerField supplies the label and help. Here the help is written out in five languages
    // rather than taken from a shared text, and the only value offered is 1, Transmitter.
    CVariableAttributes v(calc, context, object);
    return headerField(v, kBlockParentClassLabel,
                       "Parent Class: Defines the physical block parent class (Transmitter,   "
                       "Actuator, Controller etc.).  "
                       "|de|Hauptklasse: Legt die Hauptklasse des Physical Blocks fest "
                       "(Meßumformer, Stellgerät, Regler usw.).  "
                       "|fr|Catégorie principale : définit la catégorie principale du bloc physique "
                       "(transmetteur, actionneur, régulateur, etc.).  "
                       "|it|Classe principale: definisce la classe principale del blocco fisico "
                       "(trasduttore, attuatore, regolatore ecc.).  "
                       "|es|Clase principal: define la clase principal del bloque físico "
                       "(transductor, actuador, regulador, etc.).")
        .enumType(1, 1)
        .enumerator(1, "Transmitter  |de|Meßumformer  |fr|Transmetteur  |it|Trasduttore di misura  "
                       "|es|Transductor de medida")
        .readOnly().done();
}

// The only listed value is 250, which is also the default.
CDDObject* attr_phys_blk_class(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return headerField(v, kBlockClassLabel,
                       "Class: Defines the physical block class (Device type).  "
                       "|de|Klasse: Legt die Klasse des Physical Blocks fest (Gerätetyp).  "
                       "|fr|Catégorie : définit la catégorie du bloc physique (type d'appareil).  "
                       "|it|Classe: definisce la classe del blocco fisico (tipo di apparecchio).  "
                       "|es|Clase: define la clase del bloque físico (tipo de aparato).")
        .enumType(1, 0).defaultValue(250)
        .enumerator(250, "Not used  |de|Nicht verwendet  |fr|Non utilisé  |it|Non utilizzato  |es|No utilizado")
        .readOnly().done();
}

// The DD reference, DD revision, execution time, first view index and view-list count all come
// from shared helpers, as the reserve field does.
CDDObject* attr_phys_blk_dd_reference(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return blockDdReference(v).done();
}

CDDObject* attr_phys_blk_dd_rev(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return blockDdRevision(v).done();
}

// Four profile values are held in two bytes. 16514 is 0x4082, the last of the four enumerators.
CDDObject* attr_phys_blk_profile(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return headerField(v, kBlockProfileLabel, kBlockProfileHelp)
        .enumType(2, 16514)
        .enumerator(0x4001, kProfileCompactClassA)
        .enumerator(0x4002, kProfileCompactClassB)
        .enumerator(0x4081, kProfileSimpleClassA)
        .enumerator(0x4082, kProfileSimpleClassB)
        .readOnly().done();
}

// Values are the revision's major number times 256 plus its minor number.
CDDObject* attr_phys_blk_profile_rev(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // Example: 602 is 2 × 256 + 90, shown as 2.90. 611 is 2 × 256 + 99, shown as 2.99. 768 is 3 ×
    // 256, shown as 3.0 and used as the default.
    CVariableAttributes v(calc, context, object);
    return headerField(v, kBlockProfileRevisionLabel, kBlockProfileRevisionHelp)
        .enumType(2, 0).defaultValue(768)
        .enumerator(602, "2.90")
        .enumerator(603, "2.91")
        .enumerator(604, "2.92")
        .enumerator(605, "2.93")
        .enumerator(606, "2.94")
        .enumerator(607, "2.95")
        .enumerator(608, "2.96")
        .enumerator(609, "2.97")
        .enumerator(610, "2.98")
        .enumerator(611, "2.99")
        .enumerator(768, "3.0")
        .readOnly().done();
}

CDDObject* attr_phys_blk_execution_time(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return blockExecutionTime(v).done();
}

// Two bytes, unsigned, no range, read only. Unlike its neighbours it is built from headerField
// with its own type, not from a shared helper.
CDDObject* attr_phys_blk_num_parameters(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return headerField(v, kBlockNumParametersLabel, kBlockNumParametersHelp)
        .unsignedType(2, kNoRange)
        .readOnly().done();
}

// The first view index and the view-list count are the last two fields of the header record read
// at index 0.
CDDObject* attr_phys_blk_index_view_1(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return blockIndexView1(v).done();
}

CDDObject* attr_phys_blk_num_view_lists(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return blockNumViewLists(v).done();
}
