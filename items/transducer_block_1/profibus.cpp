// The device's PROFIBUS settings and information, which channel 1's block
// carries: the block whose value is displayed, that value with its status,
// the baud rate, the configuration check and the device ID. Only the block
// selection is written.
#include "items/common/Attributes.h"
#include "items/common/DeviceMenuTexts.h"
#include "items/common/Tables.h"
#include "items/transducer_block_1/Functions.h"
#include "items/transducer_block_1/status_tables.h"

namespace {

// The manufacturer-specific ident number and the larger model bring the
// further analog inputs and the analog output.
constexpr int32_t kManufacturerSpecific = 1;
constexpr int32_t kModel47 = 32;

const CCommandRow kCommands[] = {
    {ID_read_trans1_profibus_block_selection, kRead, onBlock(ID_transducer_block_1, 73),
     {ID_trans1_profibus_block_selection}},
    {ID_write_trans1_profibus_block_selection, kWrite, onBlock(ID_transducer_block_1, 73),
     {ID_trans1_profibus_block_selection}},
    // The value and the two parts of its status byte.
    {ID_read_trans1_profibus_out_value, kRead, onBlock(ID_transducer_block_1, 74),
     {ID_trans1_profibus_out_value, {ID_trans1_profibus_out_value_status_quality, kQualityMask},
      {ID_trans1_profibus_out_value_status_limit, kLimitMask}}},
    {ID_read_trans1_profibus_actual_baudrate, kRead, onBlock(ID_transducer_block_1, 75),
     {ID_trans1_profibus_actual_baudrate}},
    {ID_read_trans1_profibus_check_config, kRead, onBlock(ID_transducer_block_1, 76),
     {ID_trans1_profibus_check_config}},
    {ID_read_trans1_profibus_device_id, kRead, onBlock(ID_transducer_block_1, 77), {ID_trans1_profibus_device_id}},
};

}  // namespace

void registerTrans1ProfibusRows(CFunctionTables& tables) { registerRows(tables, kCommands); }

// The output value takes its unit from the selected block.
CDDObject* attr_trans1_profibus_block_selection(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label(kBlockSelectionLabel)
        .help("Block selection")
        .classFlags({14})
        .enumType(1, 0).defaultValue(1)
        .enumerator(0, "Analog Input 1")
        .enumerator(1, "Analog Input 2");
    if (v.value(ID_phys_ident_number) == kManufacturerSpecific && v.value(ID_phys_measid) == kModel47) {
        v.enumerator(2, "Analog Input 3")
            .enumerator(3, "Analog Input 4")
            .enumerator(4, "Analog Input 5")
            .enumerator(5, "Analog Input 6")
            .enumerator(6, "Analog Input 7")
            .enumerator(7, "Analog Input 8")
            .enumerator(8, "Analog Output 1");
    }
    return v.readWrite().done();
}

CDDObject* attr_trans1_profibus_out_value(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label(kAoDisplayValueLabel)
        .help("AO-Display value")
        .classFlags({9, 14})
        .floatType(kNoRange)
        .readOnly().done();
}

CDDObject* attr_trans1_profibus_out_value_status_quality(CAttributeCalculation& calc, int32_t context,
                                                         CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return recordQuality(v).done();
}

CDDObject* attr_trans1_profibus_out_value_status_limit(CAttributeCalculation& calc, int32_t context,
                                                       CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return recordLimit(v).done();
}

CDDObject* attr_trans1_profibus_actual_baudrate(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label("Actual baudrate  |de|Aktuelle Baudrate  |fr|Vitesse bus  |it|Baudrate attuale")
        .help("Actual baudrate")
        .classFlags({14})
        .enumType(1, 0).defaultValue(5)
        .enumerator(0, "9.6 Kbaud")
        .enumerator(1, "19.2 Kbaud")
        .enumerator(2, "93.75 Kbaud")
        .enumerator(3, "187.5 Kbaud")
        .enumerator(4, "500 Kbaud")
        .enumerator(5, "1.5 Mbaud")
        .enumerator(6, "3 Mbaud")
        .enumerator(7, "6 Mbaud")
        .enumerator(8, "12 Mbaud")
        .enumerator(9, "31.25 Kbaud")
        .readOnly().done();
}

// Whether the master's configuration was accepted; two bytes on the bus.
CDDObject* attr_trans1_profibus_check_config(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label("Check Configuration")
        .help("Check Configuration")
        .classFlags({14})
        .enumType(2, 0).defaultValue(0)
        .enumerator(0, "Not accepted")
        .enumerator(1, "Accepted")
        .readOnly().done();
}

// Shown as four hexadecimal digits, edited as a number.
CDDObject* attr_trans1_profibus_device_id(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label("Device ID  |de|Geräte ID  |fr|Ident. appareil  |it|Identif.apparecchi")
        .help("Device id")
        .classFlags({14})
        .unsignedType(2, kNoRange).defaultValue(5424)
        .displayFormat("04X")
        .readOnly().done();
}
