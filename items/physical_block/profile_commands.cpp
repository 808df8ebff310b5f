// Commands of the physical block's profile parameters: each reads or writes
// one parameter, or one record, at its relative index in the block.
#include "items/common/Attributes.h"
#include "items/physical_block/Functions.h"

namespace {

// Every profile parameter lives in the physical block.
CDDObject* readParameter(CAttributeCalculation& calc, int32_t context, CDDObject* command, DDLong index,
                         std::initializer_list<CDataItem> reply) {
    // Takes a list so that a record index can fill several items from one reply. Callers keep the
    // list in the record's field order.
    return CCommandAttributes(calc, context, command).block(ID_physical_block, index).read(reply).done();
}

// A write takes exactly one item. No record read in this file has a matching write.
CDDObject* writeParameter(CAttributeCalculation& calc, int32_t context, CDDObject* command, DDLong index,
                          ItemId variable) {
    return CCommandAttributes(calc, context, command).block(ID_physical_block, index).write({variable}).done();
}

}  // namespace

// The block header, 20 bytes in field order.
CDDObject* attr_read_phys_blk(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // Twelve items make up the 20-byte header at index 0, listed in the header's field order, so
    // no entry may be moved.
    return readParameter(calc, context, object, 0,
                         {ID_phys_blk_reserve,
                          ID_phys_blk_object,
                          ID_phys_blk_parent_class,
                          ID_phys_blk_class,
                          ID_phys_blk_dd_reference,
                          ID_phys_blk_dd_rev,
                          ID_phys_blk_profile,
                          ID_phys_blk_profile_rev,
                          ID_phys_blk_execution_time,
                          ID_phys_blk_num_parameters,
                          ID_phys_blk_index_view_1,
                          ID_phys_blk_num_view_lists});
}

// The static revision at index 1 has only a read command.
CDDObject* attr_read_phys_st_rev(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return readParameter(calc, context, object, 1, {ID_phys_st_rev});
}

// From index 2 on, each writable parameter has a read and a write at the same index with the same
// item.
CDDObject* attr_read_phys_tag_desc(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return readParameter(calc, context, object, 2, {ID_phys_tag_desc});
}

CDDObject* attr_write_phys_tag_desc(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return writeParameter(calc, context, object, 2, ID_phys_tag_desc);
}

CDDObject* attr_read_phys_strategy(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return readParameter(calc, context, object, 3, {ID_phys_strategy});
}

CDDObject* attr_write_phys_strategy(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return writeParameter(calc, context, object, 3, ID_phys_strategy);
}

CDDObject* attr_read_phys_alert_key(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return readParameter(calc, context, object, 4, {ID_phys_alert_key});
}

CDDObject* attr_write_phys_alert_key(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return writeParameter(calc, context, object, 4, ID_phys_alert_key);
}

// The target mode at index 5 can be read and written. The mode record at index 6 can only be read.
CDDObject* attr_read_phys_target_mode(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return readParameter(calc, context, object, 5, {ID_phys_target_mode});
}

CDDObject* attr_write_phys_target_mode(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return writeParameter(calc, context, object, 5, ID_phys_target_mode);
}

// The mode record: actual, permitted and normal mode (the target mode has index 5).
CDDObject* attr_read_phys_mode(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // Three items are filled from one record at index 6, in the order actual, permitted, normal.
    return readParameter(calc, context, object, 6,
                         {ID_phys_actual_mode,
                          ID_phys_permitted_mode,
                          ID_phys_normal_mode});
}

// The alarm summary: current, unacknowledged, unreported and disabled alarms.
CDDObject* attr_read_phys_alarm(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // Four alarm summaries are filled from the single record at index 7.
    return readParameter(calc, context, object, 7,
                         {ID_phys_current_state_alarm_sum,
                          ID_phys_unacknowledged_state_alarm_sum,
                          ID_phys_unreported_state_alarm_sum,
                          ID_phys_disabled_state_alarm_sum});
}

// Reads the whole 16-byte revision at index 8 into one text item.
CDDObject* attr_read_phys_software_rev(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return readParameter(calc, context, object, 8, {ID_phys_software_rev});
}

// The same 16 bytes as read_phys_software_rev: six character codes and the rest as text.
CDDObject* attr_read_phys_software_rev_numeric(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // Reads the same index 8 as the command above, split into six single items and one rest item.
    // Both commands read one parameter, each into its own items.
    return readParameter(calc, context, object, 8,
                         {ID_phys_software_rev_000,
                          ID_phys_software_rev_001,
                          ID_phys_software_rev_002,
                          ID_phys_software_rev_003,
                          ID_phys_software_rev_004,
                          ID_phys_software_rev_005,
                          ID_phys_software_rev_rest});
}

// The hardware revision at index 9 is read only, like every parameter up to index 17.
CDDObject* attr_read_phys_hardware_rev(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return readParameter(calc, context, object, 9, {ID_phys_hardware_rev});
}

// Fills ID_phys_device_man_id, the read-only two-byte item defined in identification.cpp.
CDDObject* attr_read_phys_device_man_id(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return readParameter(calc, context, object, 10, {ID_phys_device_man_id});
}

// Fills the 16-character reported device id defined in identification.cpp.
CDDObject* attr_read_phys_device_id(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return readParameter(calc, context, object, 11, {ID_phys_device_id});
}

CDDObject* attr_read_phys_device_ser_num(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return readParameter(calc, context, object, 12, {ID_phys_device_ser_num});
}

// The diagnosis, its extension and their two masks occupy indices 13 to 16, each with only a read
// command.
CDDObject* attr_read_phys_diagnosis(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return readParameter(calc, context, object, 13, {ID_phys_diagnosis});
}

CDDObject* attr_read_phys_diagnosis_extension(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return readParameter(calc, context, object, 14, {ID_phys_diagnosis_extension});
}

CDDObject* attr_read_phys_diagnosis_mask(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return readParameter(calc, context, object, 15, {ID_phys_diagnosis_mask});
}

CDDObject* attr_read_phys_diagnosis_extension_mask(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return readParameter(calc, context, object, 16, {ID_phys_diagnosis_extension_mask});
}

// The device certification at index 17 is the last read-only parameter before the writable ones.
CDDObject* attr_read_phys_device_certification(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return readParameter(calc, context, object, 17, {ID_phys_device_certification});
}

// Write locking at index 18 and factory reset at index 19 each have a read and a write.
CDDObject* attr_read_phys_write_locking(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return readParameter(calc, context, object, 18, {ID_phys_write_locking});
}

CDDObject* attr_write_phys_write_locking(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return writeParameter(calc, context, object, 18, ID_phys_write_locking);
}

CDDObject* attr_read_phys_factory_reset(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return readParameter(calc, context, object, 19, {ID_phys_factory_reset});
}

CDDObject* attr_write_phys_factory_reset(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return writeParameter(calc, context, object, 19, ID_phys_factory_reset);
}

// Descriptor, message and install date sit at indices 20 to 22, each with a read and a write.
CDDObject* attr_read_phys_descriptor(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return readParameter(calc, context, object, 20, {ID_phys_descriptor});
}

CDDObject* attr_write_phys_descriptor(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return writeParameter(calc, context, object, 20, ID_phys_descriptor);
}

CDDObject* attr_read_phys_message(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return readParameter(calc, context, object, 21, {ID_phys_message});
}

CDDObject* attr_write_phys_message(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return writeParameter(calc, context, object, 21, ID_phys_message);
}

CDDObject* attr_read_phys_install_date(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return readParameter(calc, context, object, 22, {ID_phys_install_date});
}

CDDObject* attr_write_phys_install_date(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return writeParameter(calc, context, object, 22, ID_phys_install_date);
}

// The ident number at index 24 has two read commands and one write command.
CDDObject* attr_read_phys_ident_number(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return readParameter(calc, context, object, 24, {ID_phys_ident_number});
}

// The device's own ident-number selection, kept apart from the edited value.
CDDObject* attr_read_phys_ident_number_DIAGNOSTIC(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // Reads the same index 24, but its reply goes to the DIAGNOSTIC item, and no write command
    // names that item.
    return readParameter(calc, context, object, 24, {ID_phys_ident_number_DIAGNOSTIC});
}

// The write sends ID_phys_ident_number, the item filled by the first read at 24, not the
// DIAGNOSTIC one.
CDDObject* attr_write_phys_ident_number(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return writeParameter(calc, context, object, 24, ID_phys_ident_number);
}

// The hardware write protection at index 25 has only a read command.
CDDObject* attr_read_phys_hw_write_protection(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return readParameter(calc, context, object, 25, {ID_phys_hw_write_protection});
}
