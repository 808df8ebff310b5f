// Commands of the local display's line settings, at relative indices 99 to
// 118 of the physical block: one read and one write per setting.
#include "items/common/Attributes.h"
#include "items/physical_block/Functions.h"

namespace {

// Builds a read command for one setting. The command addresses the physical block at the given
// relative index and names one variable as its whole reply. done() then finishes the host's
// command object and returns it.
CDDObject* readSetting(CAttributeCalculation& calc, int32_t context, CDDObject* command, DDLong index,
                       ItemId variable) {
    // The braces make a one-item list, so each read command here carries exactly one variable,
    // never a record.
    return CCommandAttributes(calc, context, command).block(ID_physical_block, index).read({variable}).done();
}

// This is the write counterpart: the same block and index, with the variable as the only item
// sent. Every setting below passes one index and one item to both helpers, so its read and its
// write address the same place.
CDDObject* writeSetting(CAttributeCalculation& calc, int32_t context, CDDObject* command, DDLong index,
                        ItemId variable) {
    // This chain matches readSetting except for write() in place of read(). A change to how
    // commands address the block has to be made in both helpers.
    return CCommandAttributes(calc, context, command).block(ID_physical_block, index).write({variable}).done();
}

}  // namespace

// Index 99 opens the multiplex group of the main line. That group has three settings at 99 to 101:
// assign line, 100 % value and format. Each later group has four, adding a display mode.
CDDObject* attr_read_phys_hmi_mult_assign_line(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return readSetting(calc, context, object, 99, ID_phys_hmi_mult_assign_line);
}

// This write passes the same item as the read above, so both commands refer to one variable.
CDDObject* attr_write_phys_hmi_mult_assign_line(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return writeSetting(calc, context, object, 99, ID_phys_hmi_mult_assign_line);
}

// This is the 100 % value of the multiplex main line, at 99 + 1.
CDDObject* attr_read_phys_hmi_mult_100pc_value(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return readSetting(calc, context, object, 100, ID_phys_hmi_mult_100pc_value);
}

CDDObject* attr_write_phys_hmi_mult_100pc_value(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return writeSetting(calc, context, object, 100, ID_phys_hmi_mult_100pc_value);
}

// The format ends the three-member group at 101; the next index starts the additional line.
CDDObject* attr_read_phys_hmi_mult_format(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return readSetting(calc, context, object, 101, ID_phys_hmi_mult_format);
}

CDDObject* attr_write_phys_hmi_mult_format(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return writeSetting(calc, context, object, 101, ID_phys_hmi_mult_format);
}

// The additional line takes 102 to 105 in the order assign line, 100 % value, format, display
// mode. The same order repeats in each four-index group that follows.
CDDObject* attr_read_phys_hmi_assign_line_add(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return readSetting(calc, context, object, 102, ID_phys_hmi_assign_line_add);
}

CDDObject* attr_write_phys_hmi_assign_line_add(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return writeSetting(calc, context, object, 102, ID_phys_hmi_assign_line_add);
}

CDDObject* attr_read_phys_hmi_100pc_value_add(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return readSetting(calc, context, object, 103, ID_phys_hmi_100pc_value_add);
}

CDDObject* attr_write_phys_hmi_100pc_value_add(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return writeSetting(calc, context, object, 103, ID_phys_hmi_100pc_value_add);
}

CDDObject* attr_read_phys_hmi_format_add(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return readSetting(calc, context, object, 104, ID_phys_hmi_format_add);
}

CDDObject* attr_write_phys_hmi_format_add(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return writeSetting(calc, context, object, 104, ID_phys_hmi_format_add);
}

// The display mode is the last member of its group, at 102 + 3 = 105.
CDDObject* attr_read_phys_hmi_display_mode_add(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return readSetting(calc, context, object, 105, ID_phys_hmi_display_mode_add);
}

CDDObject* attr_write_phys_hmi_display_mode_add(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return writeSetting(calc, context, object, 105, ID_phys_hmi_display_mode_add);
}

// The multiplex group of the additional line takes 106 to 109. Each member sits 4 above its
// counterpart in the additional line, for example 102 + 4 = 106.
CDDObject* attr_read_phys_hmi_mult_assign_line_add(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return readSetting(calc, context, object, 106, ID_phys_hmi_mult_assign_line_add);
}

CDDObject* attr_write_phys_hmi_mult_assign_line_add(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return writeSetting(calc, context, object, 106, ID_phys_hmi_mult_assign_line_add);
}

CDDObject* attr_read_phys_hmi_mult_100pc_value_add(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return readSetting(calc, context, object, 107, ID_phys_hmi_mult_100pc_value_add);
}

CDDObject* attr_write_phys_hmi_mult_100pc_value_add(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return writeSetting(calc, context, object, 107, ID_phys_hmi_mult_100pc_value_add);
}

CDDObject* attr_read_phys_hmi_mult_format_add(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return readSetting(calc, context, object, 108, ID_phys_hmi_mult_format_add);
}

CDDObject* attr_write_phys_hmi_mult_format_add(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return writeSetting(calc, context, object, 108, ID_phys_hmi_mult_format_add);
}

// This is the display mode of the additional multiplex group, at 106 + 3 = 109.
CDDObject* attr_read_phys_hmi_mult_display_mode_add(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return readSetting(calc, context, object, 109, ID_phys_hmi_mult_display_mode_add);
}

CDDObject* attr_write_phys_hmi_mult_display_mode_add(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return writeSetting(calc, context, object, 109, ID_phys_hmi_mult_display_mode_add);
}

// The information line takes 110 to 113, in the same member order as the other groups.
CDDObject* attr_read_phys_hmi_assign_line_info(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return readSetting(calc, context, object, 110, ID_phys_hmi_assign_line_info);
}

CDDObject* attr_write_phys_hmi_assign_line_info(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return writeSetting(calc, context, object, 110, ID_phys_hmi_assign_line_info);
}

CDDObject* attr_read_phys_hmi_100pc_value_info(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return readSetting(calc, context, object, 111, ID_phys_hmi_100pc_value_info);
}

CDDObject* attr_write_phys_hmi_100pc_value_info(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return writeSetting(calc, context, object, 111, ID_phys_hmi_100pc_value_info);
}

CDDObject* attr_read_phys_hmi_format_info(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return readSetting(calc, context, object, 112, ID_phys_hmi_format_info);
}

CDDObject* attr_write_phys_hmi_format_info(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return writeSetting(calc, context, object, 112, ID_phys_hmi_format_info);
}

// This is the display mode of the information line, at 110 + 3 = 113.
CDDObject* attr_read_phys_hmi_display_mode_info(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return readSetting(calc, context, object, 113, ID_phys_hmi_display_mode_info);
}

CDDObject* attr_write_phys_hmi_display_mode_info(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return writeSetting(calc, context, object, 113, ID_phys_hmi_display_mode_info);
}

// The multiplex group of the information line takes 114 to 117, the last group of line settings.
CDDObject* attr_read_phys_hmi_mult_assign_line_info(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return readSetting(calc, context, object, 114, ID_phys_hmi_mult_assign_line_info);
}

CDDObject* attr_write_phys_hmi_mult_assign_line_info(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return writeSetting(calc, context, object, 114, ID_phys_hmi_mult_assign_line_info);
}

CDDObject* attr_read_phys_hmi_mult_100pc_value_info(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return readSetting(calc, context, object, 115, ID_phys_hmi_mult_100pc_value_info);
}

CDDObject* attr_write_phys_hmi_mult_100pc_value_info(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return writeSetting(calc, context, object, 115, ID_phys_hmi_mult_100pc_value_info);
}

CDDObject* attr_read_phys_hmi_mult_format_info(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return readSetting(calc, context, object, 116, ID_phys_hmi_mult_format_info);
}

CDDObject* attr_write_phys_hmi_mult_format_info(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return writeSetting(calc, context, object, 116, ID_phys_hmi_mult_format_info);
}

// Index 117 is the last line setting, at 114 + 3.
CDDObject* attr_read_phys_hmi_mult_display_mode_info(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return readSetting(calc, context, object, 117, ID_phys_hmi_mult_display_mode_info);
}

CDDObject* attr_write_phys_hmi_mult_display_mode_info(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return writeSetting(calc, context, object, 117, ID_phys_hmi_mult_display_mode_info);
}

// The calculated-main-value selection comes after all line settings.
CDDObject* attr_read_phys_hmi_xline_calc_m_val(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // Index 118 follows directly on the last line setting at 117. A group inserted before it would
    // shift this index and every index after it in both commands.
    return readSetting(calc, context, object, 118, ID_phys_hmi_xline_calc_m_val);
}

// The write uses the same index 118 and item as the read above.
CDDObject* attr_write_phys_hmi_xline_calc_m_val(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return writeSetting(calc, context, object, 118, ID_phys_hmi_xline_calc_m_val);
}
