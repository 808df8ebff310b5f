// Commands of the local display's line settings, at relative indices 99 to
// 118 of the physical block: one read and one write per setting.
#include "items/common/Attributes.h"

namespace {

CDDObject* readSetting(CAttributeCalculation& calc, int32_t context, CDDObject* command, DDLong index,
                       ItemId variable) {
    return CCommandAttributes(calc, context, command).block(ID_physical_block, index).read({variable}).done();
}

CDDObject* writeSetting(CAttributeCalculation& calc, int32_t context, CDDObject* command, DDLong index,
                        ItemId variable) {
    return CCommandAttributes(calc, context, command).block(ID_physical_block, index).write({variable}).done();
}

}  // namespace

CDDObject* CAttributeCalculation::attr_read_phys_hmi_mult_assign_line(int32_t context, CDDObject* object) {
    return readSetting(*this, context, object, 99, ID_phys_hmi_mult_assign_line);
}

CDDObject* CAttributeCalculation::attr_write_phys_hmi_mult_assign_line(int32_t context, CDDObject* object) {
    return writeSetting(*this, context, object, 99, ID_phys_hmi_mult_assign_line);
}

CDDObject* CAttributeCalculation::attr_read_phys_hmi_mult_100pc_value(int32_t context, CDDObject* object) {
    return readSetting(*this, context, object, 100, ID_phys_hmi_mult_100pc_value);
}

CDDObject* CAttributeCalculation::attr_write_phys_hmi_mult_100pc_value(int32_t context, CDDObject* object) {
    return writeSetting(*this, context, object, 100, ID_phys_hmi_mult_100pc_value);
}

CDDObject* CAttributeCalculation::attr_read_phys_hmi_mult_format(int32_t context, CDDObject* object) {
    return readSetting(*this, context, object, 101, ID_phys_hmi_mult_format);
}

CDDObject* CAttributeCalculation::attr_write_phys_hmi_mult_format(int32_t context, CDDObject* object) {
    return writeSetting(*this, context, object, 101, ID_phys_hmi_mult_format);
}

CDDObject* CAttributeCalculation::attr_read_phys_hmi_assign_line_add(int32_t context, CDDObject* object) {
    return readSetting(*this, context, object, 102, ID_phys_hmi_assign_line_add);
}

CDDObject* CAttributeCalculation::attr_write_phys_hmi_assign_line_add(int32_t context, CDDObject* object) {
    return writeSetting(*this, context, object, 102, ID_phys_hmi_assign_line_add);
}

CDDObject* CAttributeCalculation::attr_read_phys_hmi_100pc_value_add(int32_t context, CDDObject* object) {
    return readSetting(*this, context, object, 103, ID_phys_hmi_100pc_value_add);
}

CDDObject* CAttributeCalculation::attr_write_phys_hmi_100pc_value_add(int32_t context, CDDObject* object) {
    return writeSetting(*this, context, object, 103, ID_phys_hmi_100pc_value_add);
}

CDDObject* CAttributeCalculation::attr_read_phys_hmi_format_add(int32_t context, CDDObject* object) {
    return readSetting(*this, context, object, 104, ID_phys_hmi_format_add);
}

CDDObject* CAttributeCalculation::attr_write_phys_hmi_format_add(int32_t context, CDDObject* object) {
    return writeSetting(*this, context, object, 104, ID_phys_hmi_format_add);
}

CDDObject* CAttributeCalculation::attr_read_phys_hmi_display_mode_add(int32_t context, CDDObject* object) {
    return readSetting(*this, context, object, 105, ID_phys_hmi_display_mode_add);
}

CDDObject* CAttributeCalculation::attr_write_phys_hmi_display_mode_add(int32_t context, CDDObject* object) {
    return writeSetting(*this, context, object, 105, ID_phys_hmi_display_mode_add);
}

CDDObject* CAttributeCalculation::attr_read_phys_hmi_mult_assign_line_add(int32_t context, CDDObject* object) {
    return readSetting(*this, context, object, 106, ID_phys_hmi_mult_assign_line_add);
}

CDDObject* CAttributeCalculation::attr_write_phys_hmi_mult_assign_line_add(int32_t context, CDDObject* object) {
    return writeSetting(*this, context, object, 106, ID_phys_hmi_mult_assign_line_add);
}

CDDObject* CAttributeCalculation::attr_read_phys_hmi_mult_100pc_value_add(int32_t context, CDDObject* object) {
    return readSetting(*this, context, object, 107, ID_phys_hmi_mult_100pc_value_add);
}

CDDObject* CAttributeCalculation::attr_write_phys_hmi_mult_100pc_value_add(int32_t context, CDDObject* object) {
    return writeSetting(*this, context, object, 107, ID_phys_hmi_mult_100pc_value_add);
}

CDDObject* CAttributeCalculation::attr_read_phys_hmi_mult_format_add(int32_t context, CDDObject* object) {
    return readSetting(*this, context, object, 108, ID_phys_hmi_mult_format_add);
}

CDDObject* CAttributeCalculation::attr_write_phys_hmi_mult_format_add(int32_t context, CDDObject* object) {
    return writeSetting(*this, context, object, 108, ID_phys_hmi_mult_format_add);
}

CDDObject* CAttributeCalculation::attr_read_phys_hmi_mult_display_mode_add(int32_t context, CDDObject* object) {
    return readSetting(*this, context, object, 109, ID_phys_hmi_mult_display_mode_add);
}

CDDObject* CAttributeCalculation::attr_write_phys_hmi_mult_display_mode_add(int32_t context, CDDObject* object) {
    return writeSetting(*this, context, object, 109, ID_phys_hmi_mult_display_mode_add);
}

CDDObject* CAttributeCalculation::attr_read_phys_hmi_assign_line_info(int32_t context, CDDObject* object) {
    return readSetting(*this, context, object, 110, ID_phys_hmi_assign_line_info);
}

CDDObject* CAttributeCalculation::attr_write_phys_hmi_assign_line_info(int32_t context, CDDObject* object) {
    return writeSetting(*this, context, object, 110, ID_phys_hmi_assign_line_info);
}

CDDObject* CAttributeCalculation::attr_read_phys_hmi_100pc_value_info(int32_t context, CDDObject* object) {
    return readSetting(*this, context, object, 111, ID_phys_hmi_100pc_value_info);
}

CDDObject* CAttributeCalculation::attr_write_phys_hmi_100pc_value_info(int32_t context, CDDObject* object) {
    return writeSetting(*this, context, object, 111, ID_phys_hmi_100pc_value_info);
}

CDDObject* CAttributeCalculation::attr_read_phys_hmi_format_info(int32_t context, CDDObject* object) {
    return readSetting(*this, context, object, 112, ID_phys_hmi_format_info);
}

CDDObject* CAttributeCalculation::attr_write_phys_hmi_format_info(int32_t context, CDDObject* object) {
    return writeSetting(*this, context, object, 112, ID_phys_hmi_format_info);
}

CDDObject* CAttributeCalculation::attr_read_phys_hmi_display_mode_info(int32_t context, CDDObject* object) {
    return readSetting(*this, context, object, 113, ID_phys_hmi_display_mode_info);
}

CDDObject* CAttributeCalculation::attr_write_phys_hmi_display_mode_info(int32_t context, CDDObject* object) {
    return writeSetting(*this, context, object, 113, ID_phys_hmi_display_mode_info);
}

CDDObject* CAttributeCalculation::attr_read_phys_hmi_mult_assign_line_info(int32_t context, CDDObject* object) {
    return readSetting(*this, context, object, 114, ID_phys_hmi_mult_assign_line_info);
}

CDDObject* CAttributeCalculation::attr_write_phys_hmi_mult_assign_line_info(int32_t context, CDDObject* object) {
    return writeSetting(*this, context, object, 114, ID_phys_hmi_mult_assign_line_info);
}

CDDObject* CAttributeCalculation::attr_read_phys_hmi_mult_100pc_value_info(int32_t context, CDDObject* object) {
    return readSetting(*this, context, object, 115, ID_phys_hmi_mult_100pc_value_info);
}

CDDObject* CAttributeCalculation::attr_write_phys_hmi_mult_100pc_value_info(int32_t context, CDDObject* object) {
    return writeSetting(*this, context, object, 115, ID_phys_hmi_mult_100pc_value_info);
}

CDDObject* CAttributeCalculation::attr_read_phys_hmi_mult_format_info(int32_t context, CDDObject* object) {
    return readSetting(*this, context, object, 116, ID_phys_hmi_mult_format_info);
}

CDDObject* CAttributeCalculation::attr_write_phys_hmi_mult_format_info(int32_t context, CDDObject* object) {
    return writeSetting(*this, context, object, 116, ID_phys_hmi_mult_format_info);
}

CDDObject* CAttributeCalculation::attr_read_phys_hmi_mult_display_mode_info(int32_t context, CDDObject* object) {
    return readSetting(*this, context, object, 117, ID_phys_hmi_mult_display_mode_info);
}

CDDObject* CAttributeCalculation::attr_write_phys_hmi_mult_display_mode_info(int32_t context, CDDObject* object) {
    return writeSetting(*this, context, object, 117, ID_phys_hmi_mult_display_mode_info);
}

// The calculated-main-value selection comes after all line settings.
CDDObject* CAttributeCalculation::attr_read_phys_hmi_xline_calc_m_val(int32_t context, CDDObject* object) {
    return readSetting(*this, context, object, 118, ID_phys_hmi_xline_calc_m_val);
}

CDDObject* CAttributeCalculation::attr_write_phys_hmi_xline_calc_m_val(int32_t context, CDDObject* object) {
    return writeSetting(*this, context, object, 118, ID_phys_hmi_xline_calc_m_val);
}
