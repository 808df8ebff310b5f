// Channel 1's sound velocity: the measured-value record, its unit and the
// limits of the measuring range.
#include "items/common/Tables.h"
#include "items/transducer_block_1/Functions.h"
#include "items/transducer_block_1/status_tables.h"

namespace {

// Index 37 is read as one record: the value variable and the two halves of its status byte.
// kQualityMask and kLimitMask split that byte into quality (bits 7 to 2) and limit (bits 1 and 0).
// Only the unit at 38 has a write command; the range limits at 39 and 40 are read only.
const CCommandRow kCommands[] = {
    {ID_read_trans1_sound_velocity, kRead, onBlock(ID_transducer_block_1, 37),
     {ID_trans1_sound_velocity_value, {ID_trans1_sound_velocity_status_quality, kQualityMask},
      {ID_trans1_sound_velocity_status_limit, kLimitMask}}},
    {ID_read_trans1_sound_velocity_units, kRead, onBlock(ID_transducer_block_1, 38), {ID_trans1_sound_velocity_units}},
    {ID_write_trans1_sound_velocity_units, kWrite, onBlock(ID_transducer_block_1, 38),
     {ID_trans1_sound_velocity_units}},
    {ID_read_trans1_sound_velocity_lower_limit, kRead, onBlock(ID_transducer_block_1, 39),
     {ID_trans1_sound_velocity_lower_limit}},
    {ID_read_trans1_sound_velocity_upper_limit, kRead, onBlock(ID_transducer_block_1, 40),
     {ID_trans1_sound_velocity_upper_limit}},
};

}  // namespace

CDDObject* attr_trans1_sound_velocity_value(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    // soundVelocityValue sets the label, class flags 9 and 14, an unranged float shown as "16.4f"
    // and read-only access; done() finishes it.
    return soundVelocityValue(v).done();
}

CDDObject* attr_trans1_sound_velocity_status_quality(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return recordQuality(v).done();
}

CDDObject* attr_trans1_sound_velocity_status_limit(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return recordLimit(v).done();
}

CDDObject* attr_trans1_sound_velocity_units(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    // The unit is writable and offers m/s (1061, the default) or ft/s (1067). Only the label
    // string passed here is this channel's own.
    return soundVelocityUnits(v, "Unit velocity  |de|Einheit Geschwindigkeit").done();
}

CDDObject* attr_trans1_sound_velocity_lower_limit(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    // The limits default to 600.0 and 2000.0, the sensor's usable sound velocities, and are read
    // only.
    return soundVelocityLowerLimit(v).done();
}

CDDObject* attr_trans1_sound_velocity_upper_limit(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return soundVelocityUpperLimit(v).done();
}

void registerTrans1SoundVelocityRows(CFunctionTables& tables) { registerRows(tables, kCommands); }
