// The alarm delay and the reset selector, which only channel 1 carries.
#include "items/common/Attributes.h"
#include "items/common/DeviceMenuTexts.h"
#include "items/common/Tables.h"
#include "items/transducer_block_1/Functions.h"

namespace {

// The measuring mode of an inline sensor, on either channel.
constexpr int32_t kInlineMode = 6;
// Only service access may restore original data or clear the error history.
constexpr int32_t kServiceAccess = 2;

const CCommandRow kCommands[] = {
    {ID_read_trans1_diag_alarm_delay, kRead, onBlock(ID_transducer_block_1, 135), {ID_trans1_diag_alarm_delay}},
    {ID_write_trans1_diag_alarm_delay, kWrite, onBlock(ID_transducer_block_1, 135), {ID_trans1_diag_alarm_delay}},
    {ID_read_trans1_system_reset, kRead, onBlock(ID_transducer_block_1, 136), {ID_trans1_system_reset}},
    {ID_write_trans1_system_reset, kWrite, onBlock(ID_transducer_block_1, 136), {ID_trans1_system_reset}},
};

}  // namespace

void registerTrans1AlarmDelayAndResetRows(CFunctionTables& tables) { registerRows(tables, kCommands); }

// Seconds, 0 to 100, shown without decimals. The device description gives
// only a key for the help, which stands as the text; the whole-number limits
// go before the own display format.
CDDObject* attr_trans1_diag_alarm_delay(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label("Alarm delay  |de|Alarm Verzögerung  |fr|Temporisation alarm  |it|Ritardo allarme")
        .help("trans_diag_alarm_delay_help")
        .classFlags({14})
        .floatType(kOneRange)
        .defaultValue(0)
        .range(0, 100)
        .displayFormat("3.0f")
        .constantUnit("s")
        .readWrite().done();
}

// The measuring-tube reset needs an inline sensor on one of the channels; the
// restores and the error-history reset need service access exactly.
CDDObject* attr_trans1_system_reset(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label(kSystemResetLabel)
        .help("System reset")
        .classFlags({14})
        .enumType(1, 0).defaultValue(0)
        .enumerator(0, "No reset  |de|Kein Reset  |fr|No reset  |it|No reset")
        .enumerator(1, "Restart System  |de|Neustart  |fr|Démarrage à chaud  |it|Partenza a caldo");
    const bool anyChannelInline =
        v.value(ID_trans1_sensor_measurement) == kInlineMode || v.value(ID_trans2_sensor_measurement) == kInlineMode;
    if (anyChannelInline) v.enumerator(8, "|en|Meas.Tube Data  |de|Messrohrdaten");
    if (v.value(ID_trans1_lock_access_status) == kServiceAccess) {
        v.enumerator(2, "Restore original sensor data  |de|Original Aufnehmerdaten")
            .enumerator(3, "Restore original transmitter data  |de|Original Transmitterdaten")
            .enumerator(10, "|en|Reset Err Hist.  |de|Reset Fehlerhist");
    }
    return v.readWrite().done();
}
