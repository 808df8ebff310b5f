// The OUT value with the quality and limit halves of its status byte, and the
// PV and OUT scales. In manual mode (target mode MAN) the user sets OUT and its
// status by hand; in every other mode the block sets them and they are read only.
#include "items/analog_input/Functions.h"
#include "items/analog_input/display_format.h"
#include "items/analog_input/texts.h"
#include "items/common/BlockParameterShapes.h"
#include "items/common/OutputStatus.h"
#include "items/common/StatusTables.h"

namespace {

// The PV and OUT scales share this label and the lower one, so their two upper values and their
// two lower values are told apart only by their help texts.
constexpr const char* kUpperValueLabel =
    "Upper Value  |de|Endwert  |fr|Valeur finale  |it|Valore finale  |es|Valor final";

constexpr const char* kLowerValueLabel =
    "Lower Value  |de|Anfangswert  |fr|Valeur initiale  |it|Valore iniziale  |es|Valor inicial";

// The PV texts describe the input scale's 0% and 100% points, and the OUT texts further down
// describe the output scale's.
constexpr const char* kPvUpperHelp =
    "Defines the operational upper range value of the input value (100%)   in engineering units.  "
    "|de|Bestimmt den Betriebsendpunkt der Eingangsgröße (100%) in physikalischer Einheit.  "
    "|fr|Détermine le point final de fonctionnement de la grandeur d'entrée   (100%) en unité physique.  "
    "|it|Determina il valore finale di esercizio della grandezza di ingresso   (100%) in unità fisica.  "
    "|es|Define el alcance final de operación del valor de entrada (100%)   en unidades técnicas. ";

constexpr const char* kPvLowerHelp =
    "Defines the operational lower range value of the input value (0%)   in engineering units.  "
    "|de|Bestimmt den Betriebsanfangspunkt der Eingangsgröße (0%) in physikalischer Einheit.  "
    "|fr|Détermine le point de départ de fonctionnement de la grandeur d'entrée   (0%) en unité physique.  "
    "|it|Determina il valore iniziale di esercizio della grandezza di ingresso   (0%) in unità fisica.  "
    "|es|Define el alcance inicial de operación del valor de entrada (0%)   en unidades técnicas. ";

constexpr const char* kOutUpperHelp =
    "Upper Value (Output Signal Range): Upper range value of the process   variable (100%) in engineering units.  "
    "|de|Endwert (Ausgangssignal): Bestimmt den Betriebsendpunkt des Ausgangswertes   (100%) in physikalischer "
    "Einheit.  "
    "|fr|Valeur finale (sortie) : détermine le point final de fonctionnement   de la grandeur de sortie (100%) en "
    "unité physique.  "
    "|it|Valore finale (uscita): Determina il punto finale di esercizio del   valore di uscita (100%) in unità "
    "fisica.  "
    "|es|Valor final (señal de salida): define el alcance final del valor   de salida (100%) en unidades "
    "técnicas. ";

constexpr const char* kOutLowerHelp =
    "Lower Value (Output Signal Range): Lower range value of the process   variable (0%) in engineering units.  "
    "|de|Anfangswert (Ausgangssignal): Bestimmt den Betriebsanfangspunkt des   Ausgangswertes (0%) in "
    "physikalischer Einheit.  "
    "|fr|Valeur initiale (sortie) : détermine le point de départ de fonctionnement   de la Valeur de sortie (0%) "
    "en unité physique.  "
    "|it|Valore iniziale (Uscita): Determina il punto iniziale di esercizio   del valore di uscita (0%) in unità "
    "fisica.  "
    "|es|Valor inicial (señal de salida): define el alcance inicial del valor   de salida (0%) en unidades "
    "técnicas. ";

// Builds the attributes that all four range values share: the label and help passed in, a float
// with no range, the given default, and read-write handling. The callers differ only in label,
// help and default. Both upper defaults come from the block's output settings, and both lower
// defaults are 0.0, so a fresh scale runs from 0 up to that setting.
CDDObject* rangeValue(CAttributeCalculation& calc, int32_t context, CDDObject* object, const char* label,
                      const char* help, const CDDCommonVariant& byDefault) {
    // Every setter returns the builder, so the whole chain works on one temporary, and done()
    // hands back the finished object.
    return CVariableAttributes(calc, context, object)
        .label(label)
        .help(help)
        .classFlags({14})
        .floatType(kNoRange)
        .defaultValue(byDefault)
        .readWrite()
        .done();
}

}  // namespace

// The label comes from the block's outLabel rather than a fixed text, so each block variant can
// name OUT its own way. The display format is taken from OUT's own item together with the
// decimal-point item.
CDDObject* attr_func_AI_out_value(const CAnalogInputBlock& block, CAttributeCalculation& calc, int32_t context,
                                  CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label(block.outLabel).help(kOutValueHelp).classFlags({9, 15}).floatType(kNoRange).defaultValue(0.0);
    magnitudeDisplayFormat(v, block.items.func_AI_out_value, block.items.func_AI_out_decimal_point);
    // handlingByMode reads the target mode item, so whether OUT can be edited follows that mode's
    // value.
    return handlingByMode(v, block.items.func_AI_target_mode).done();
}

CDDObject* attr_func_AI_out_status_quality(const CAnalogInputBlock& block, CAttributeCalculation& calc,
                                           int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label(kStatusQualityLabel).help(kOutputStatusHelp).classFlags({9, 15}).enumType(1, 0).defaultValue(0);
    // The mode is read once and used for the whole loop. In manual mode the rows for not connected
    // and last value with no communication are skipped, so a status set by hand cannot pick them.
    // In any other mode every row of the quality table is listed in table order.
    const bool manual = inManualMode(v, block.items.func_AI_target_mode);
    for (const CEnumeratorRow& row : statusQualityTable) {
        if (manual && (row.value == kQualityNotConnected || row.value == kQualityLastValueNoComm)) continue;
        v.enumerator(row.value, row.description, row.help);
    }
    // Registers the post-edit step through statusPostEdit, with the target mode and the same
    // set-status-limit method that the limit half passes.
    statusPostEdit(v, block.items.func_AI_target_mode, ID_method_set_status_limit_1);
    return handlingByMode(v, block.items.func_AI_target_mode).done();
}

CDDObject* attr_func_AI_out_status_limit(const CAnalogInputBlock& block, CAttributeCalculation& calc,
                                         int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label(kStatusLimitLabel).help(kOutputStatusHelp).classFlags({9, 15}).enumType(1, 3);
    // The limit list depends on this item's current value. With a good or good-cascade quality,
    // only OK and value constant are offered. With any other quality, for example uncertain, the
    // whole limit table is offered.
    const int32_t quality = block.items.func_AI_out_status_quality;
    // The quality is asked again for the second code.
    if (v.value(quality) == CDDCommonVariant(kQualityGood) ||
        v.value(quality) == CDDCommonVariant(kQualityGoodCascade)) {
        // enumeratorOf picks a single row of the table by its code, so the two entries appear in
        // this order: OK first, then constant.
        v.enumeratorOf(statusLimitTable, kLimitOk).enumeratorOf(statusLimitTable, kLimitValueConstant);
    } else {
        v.enumerators(statusLimitTable);
    }
    statusPostEdit(v, block.items.func_AI_target_mode, ID_method_set_status_limit_1);
    return handlingByMode(v, block.items.func_AI_target_mode).done();
}

CDDObject* attr_func_AI_pv_upper_range_value(const CAnalogInputBlock& block, CAttributeCalculation& calc,
                                             int32_t context, CDDObject* object) {
    // variant() turns the block's configured default into the variant that rangeValue stores.
    return rangeValue(calc, context, object, kUpperValueLabel, kPvUpperHelp,
                      block.output.pvUpperRangeDefault.variant());
}

// The block is not used here, because the lower default is a fixed 0.0 for every block.
CDDObject* attr_func_AI_pv_lower_range_value(const CAnalogInputBlock&, CAttributeCalculation& calc, int32_t context,
                                             CDDObject* object) {
    return rangeValue(calc, context, object, kLowerValueLabel, kPvLowerHelp, CDDCommonVariant(0.0));
}

CDDObject* attr_func_AI_out_upper_range_value(const CAnalogInputBlock& block, CAttributeCalculation& calc,
                                              int32_t context, CDDObject* object) {
    return rangeValue(calc, context, object, kUpperValueLabel, kOutUpperHelp,
                      block.output.outUpperRangeDefault.variant());
}

CDDObject* attr_func_AI_out_lower_range_value(const CAnalogInputBlock&, CAttributeCalculation& calc, int32_t context,
                                              CDDObject* object) {
    return rangeValue(calc, context, object, kLowerValueLabel, kOutLowerHelp, CDDCommonVariant(0.0));
}
