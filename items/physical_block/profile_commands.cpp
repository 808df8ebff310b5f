// Commands of the physical block's profile parameters: each reads or writes
// one parameter, or one record, at its relative index in the block.
#include "items/common/Attributes.h"

namespace {

// Every profile parameter lives in the physical block.
CDDObject* readParameter(CAttributeCalculation& calc, int32_t context, CDDObject* command, DDLong index,
                         std::initializer_list<CDataItem> reply) {
    return CCommandAttributes(calc, context, command).block(ID_physical_block, index).read(reply).done();
}

CDDObject* writeParameter(CAttributeCalculation& calc, int32_t context, CDDObject* command, DDLong index,
                          ItemId variable) {
    return CCommandAttributes(calc, context, command).block(ID_physical_block, index).write({variable}).done();
}

}  // namespace

// The block header, 20 bytes in field order.
CDDObject* CAttributeCalculation::attr_read_phys_blk(int32_t context, CDDObject* object) {
    return readParameter(*this, context, object, 0,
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

CDDObject* CAttributeCalculation::attr_read_phys_st_rev(int32_t context, CDDObject* object) {
    return readParameter(*this, context, object, 1, {ID_phys_st_rev});
}

CDDObject* CAttributeCalculation::attr_read_phys_tag_desc(int32_t context, CDDObject* object) {
    return readParameter(*this, context, object, 2, {ID_phys_tag_desc});
}

CDDObject* CAttributeCalculation::attr_write_phys_tag_desc(int32_t context, CDDObject* object) {
    return writeParameter(*this, context, object, 2, ID_phys_tag_desc);
}

CDDObject* CAttributeCalculation::attr_read_phys_strategy(int32_t context, CDDObject* object) {
    return readParameter(*this, context, object, 3, {ID_phys_strategy});
}

CDDObject* CAttributeCalculation::attr_write_phys_strategy(int32_t context, CDDObject* object) {
    return writeParameter(*this, context, object, 3, ID_phys_strategy);
}

CDDObject* CAttributeCalculation::attr_read_phys_alert_key(int32_t context, CDDObject* object) {
    return readParameter(*this, context, object, 4, {ID_phys_alert_key});
}

CDDObject* CAttributeCalculation::attr_write_phys_alert_key(int32_t context, CDDObject* object) {
    return writeParameter(*this, context, object, 4, ID_phys_alert_key);
}

CDDObject* CAttributeCalculation::attr_read_phys_target_mode(int32_t context, CDDObject* object) {
    return readParameter(*this, context, object, 5, {ID_phys_target_mode});
}

CDDObject* CAttributeCalculation::attr_write_phys_target_mode(int32_t context, CDDObject* object) {
    return writeParameter(*this, context, object, 5, ID_phys_target_mode);
}

// The mode record: actual, permitted and normal mode (the target mode has index 5).
CDDObject* CAttributeCalculation::attr_read_phys_mode(int32_t context, CDDObject* object) {
    return readParameter(*this, context, object, 6,
                         {ID_phys_actual_mode,
                          ID_phys_permitted_mode,
                          ID_phys_normal_mode});
}

// The alarm summary: current, unacknowledged, unreported and disabled alarms.
CDDObject* CAttributeCalculation::attr_read_phys_alarm(int32_t context, CDDObject* object) {
    return readParameter(*this, context, object, 7,
                         {ID_phys_current_state_alarm_sum,
                          ID_phys_unacknowledged_state_alarm_sum,
                          ID_phys_unreported_state_alarm_sum,
                          ID_phys_disabled_state_alarm_sum});
}

CDDObject* CAttributeCalculation::attr_read_phys_software_rev(int32_t context, CDDObject* object) {
    return readParameter(*this, context, object, 8, {ID_phys_software_rev});
}

// The same 16 bytes as read_phys_software_rev: six character codes and the rest as text.
CDDObject* CAttributeCalculation::attr_read_phys_software_rev_numeric(int32_t context, CDDObject* object) {
    return readParameter(*this, context, object, 8,
                         {ID_phys_software_rev_000,
                          ID_phys_software_rev_001,
                          ID_phys_software_rev_002,
                          ID_phys_software_rev_003,
                          ID_phys_software_rev_004,
                          ID_phys_software_rev_005,
                          ID_phys_software_rev_rest});
}

CDDObject* CAttributeCalculation::attr_read_phys_hardware_rev(int32_t context, CDDObject* object) {
    return readParameter(*this, context, object, 9, {ID_phys_hardware_rev});
}

CDDObject* CAttributeCalculation::attr_read_phys_device_man_id(int32_t context, CDDObject* object) {
    return readParameter(*this, context, object, 10, {ID_phys_device_man_id});
}

CDDObject* CAttributeCalculation::attr_read_phys_device_id(int32_t context, CDDObject* object) {
    return readParameter(*this, context, object, 11, {ID_phys_device_id});
}

CDDObject* CAttributeCalculation::attr_read_phys_device_ser_num(int32_t context, CDDObject* object) {
    return readParameter(*this, context, object, 12, {ID_phys_device_ser_num});
}

CDDObject* CAttributeCalculation::attr_read_phys_diagnosis(int32_t context, CDDObject* object) {
    return readParameter(*this, context, object, 13, {ID_phys_diagnosis});
}

CDDObject* CAttributeCalculation::attr_read_phys_diagnosis_extension(int32_t context, CDDObject* object) {
    return readParameter(*this, context, object, 14, {ID_phys_diagnosis_extension});
}

CDDObject* CAttributeCalculation::attr_read_phys_diagnosis_mask(int32_t context, CDDObject* object) {
    return readParameter(*this, context, object, 15, {ID_phys_diagnosis_mask});
}

CDDObject* CAttributeCalculation::attr_read_phys_diagnosis_extension_mask(int32_t context, CDDObject* object) {
    return readParameter(*this, context, object, 16, {ID_phys_diagnosis_extension_mask});
}

CDDObject* CAttributeCalculation::attr_read_phys_device_certification(int32_t context, CDDObject* object) {
    return readParameter(*this, context, object, 17, {ID_phys_device_certification});
}

CDDObject* CAttributeCalculation::attr_read_phys_write_locking(int32_t context, CDDObject* object) {
    return readParameter(*this, context, object, 18, {ID_phys_write_locking});
}

CDDObject* CAttributeCalculation::attr_write_phys_write_locking(int32_t context, CDDObject* object) {
    return writeParameter(*this, context, object, 18, ID_phys_write_locking);
}

CDDObject* CAttributeCalculation::attr_read_phys_factory_reset(int32_t context, CDDObject* object) {
    return readParameter(*this, context, object, 19, {ID_phys_factory_reset});
}

CDDObject* CAttributeCalculation::attr_write_phys_factory_reset(int32_t context, CDDObject* object) {
    return writeParameter(*this, context, object, 19, ID_phys_factory_reset);
}

CDDObject* CAttributeCalculation::attr_read_phys_descriptor(int32_t context, CDDObject* object) {
    return readParameter(*this, context, object, 20, {ID_phys_descriptor});
}

CDDObject* CAttributeCalculation::attr_write_phys_descriptor(int32_t context, CDDObject* object) {
    return writeParameter(*this, context, object, 20, ID_phys_descriptor);
}

CDDObject* CAttributeCalculation::attr_read_phys_message(int32_t context, CDDObject* object) {
    return readParameter(*this, context, object, 21, {ID_phys_message});
}

CDDObject* CAttributeCalculation::attr_write_phys_message(int32_t context, CDDObject* object) {
    return writeParameter(*this, context, object, 21, ID_phys_message);
}

CDDObject* CAttributeCalculation::attr_read_phys_install_date(int32_t context, CDDObject* object) {
    return readParameter(*this, context, object, 22, {ID_phys_install_date});
}

CDDObject* CAttributeCalculation::attr_write_phys_install_date(int32_t context, CDDObject* object) {
    return writeParameter(*this, context, object, 22, ID_phys_install_date);
}

CDDObject* CAttributeCalculation::attr_read_phys_ident_number(int32_t context, CDDObject* object) {
    return readParameter(*this, context, object, 24, {ID_phys_ident_number});
}

// The device's own ident-number selection, kept apart from the edited value.
CDDObject* CAttributeCalculation::attr_read_phys_ident_number_DIAGNOSTIC(int32_t context, CDDObject* object) {
    return readParameter(*this, context, object, 24, {ID_phys_ident_number_DIAGNOSTIC});
}

CDDObject* CAttributeCalculation::attr_write_phys_ident_number(int32_t context, CDDObject* object) {
    return writeParameter(*this, context, object, 24, ID_phys_ident_number);
}

CDDObject* CAttributeCalculation::attr_read_phys_hw_write_protection(int32_t context, CDDObject* object) {
    return readParameter(*this, context, object, 25, {ID_phys_hw_write_protection});
}
