// The physical block's display backlight, hours since reset, display language
// group, access-code counter and cyclic totalizer calculation, and the
// commands that read and write them.
#include "items/common/Tables.h"
#include "items/configuration/Functions.h"

// Unit percent, 0 to 100, default 50.0, with no decimals in either format. The unit is set before
// the float type.
CDDObject* attr_phys_hmi_lcd_backlight(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return v.label("Backlight  |de|Hintergrundbeleuchtung").help("Backlight  |de|Hintergrundbeleuchtung")
        .classFlags({14})
        .constantUnit("%")
        .floatType(kOneRange).defaultValue(50.0).displayFormat("4.0f").editFormat("4.0f").range(0.0, 100.0)
        .readWrite().done();
}

// The unit comes after the range here, and the default is an integer 0 on a float.
CDDObject* attr_phys_operation_hours_s_r(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // Only a display format is given, no edit format. The help carries only the English text of
    // the label.
    CVariableAttributes v(calc, context, object);
    return v.label("Hrs. Since Reset  |de|Std. seit Reset").help("Hrs. Since Reset")
        .classFlags({14})
        .floatType(kOneRange).defaultValue(0).displayFormat("7.2f").range(0.0, 1e21)
        .constantUnit("h")
        .readOnly().done();
}

// Read-only enumeration with four enumerators, 0 to 3. The default of 0 selects the unknown entry.
CDDObject* attr_phys_hmi_language_group(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return v.label("|en|Language Group  |de|Sprach Gruppe").help("Language Group")
        .classFlags({14})
        .enumType(1, 0).defaultValue(0)
        .enumerator(0, "unknown  |de|unbekannt")
        .enumerator(1, "West Eu / USA")
        .enumerator(2, "East Eu / Scand.")
        .enumerator(3, "Asia")
        .readOnly().done();
}

// No range, no default, no unit.
CDDObject* attr_phys_access_code_counter(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // A float shown with no decimals. It has only a display format and is read-only.
    CVariableAttributes v(calc, context, object);
    return v.label("|en|ACCESS CODE CNTR  |de|Zugriffscode Zaehl.").help("ACCESS CODE CNTR")
        .classFlags({14})
        .floatType(kNoRange).displayFormat("7.0f")
        .readOnly().done();
}

// Two enumerators, 0 for No and 1 for Yes, with default 0. Unlike its neighbours it is writable.
CDDObject* attr_phys_cycle_calc_tot(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return v.label("CYCL._CALC._TOT.").help("CYCL._CALC._TOT.")
        .classFlags({14})
        .enumType(1, 0).defaultValue(0)
        .enumerator(0, "No  |de|Nein  |fr|Non  |it|No  |es|No")
        .enumerator(1, "Yes  |de|Ja  |fr|Oui  |it|Sì  |es|Sí")
        .readWrite().done();
}

namespace {

// Writable variables, backlight at index 65 and cyclic calculation at 85, get both read and write
// rows. The read-only ones at 74, 75 and 84 get only a read row, matching readOnly in their
// callbacks.
const CCommandRow kCommands[] = {
    {ID_read_phys_hmi_lcd_backlight, kRead, onBlock(ID_physical_block, 65), {ID_phys_hmi_lcd_backlight}},
    {ID_write_phys_hmi_lcd_backlight, kWrite, onBlock(ID_physical_block, 65), {ID_phys_hmi_lcd_backlight}},
    {ID_read_phys_operation_hours_s_r, kRead, onBlock(ID_physical_block, 74), {ID_phys_operation_hours_s_r}},
    {ID_read_phys_hmi_language_group, kRead, onBlock(ID_physical_block, 75), {ID_phys_hmi_language_group}},
    {ID_read_phys_access_code_counter, kRead, onBlock(ID_physical_block, 84), {ID_phys_access_code_counter}},
    {ID_read_phys_cycle_calc_tot, kRead, onBlock(ID_physical_block, 85), {ID_phys_cycle_calc_tot}},
    {ID_write_phys_cycle_calc_tot, kWrite, onBlock(ID_physical_block, 85), {ID_phys_cycle_calc_tot}},
};

}  // namespace

// Registers only these command rows. The attr_ callbacks above are not table rows.
void registerLatePhysicalCommandRows(CFunctionTables& tables) { registerRows(tables, kCommands); }
