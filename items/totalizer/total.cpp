// The totalizer's output: the total and the quality and limit halves of its
// status byte. In manual mode (target mode MAN) the user sets them by hand;
// in every other mode the block sets them and they are read only.
#include "items/common/BlockParameterShapes.h"
#include "items/common/OutputStatus.h"
#include "items/common/StatusTables.h"
#include "items/common/Attributes.h"
#include "items/totalizer/Functions.h"

namespace {

// The help for each language follows its |de|, |fr|, |it| or |es| marker within one string.
constexpr const char* kTotalHelp =
    "The function block parameter totalizer value contains the value of   the actual totalized value in a "
    "vendor-specific or configuration-adjusted   engineering unit.  "
    "|de|Aktueller Wert des Zählwerks. Dieser Wert hat eine Herstellerspezifische   oder Konfigurationabhängige "
    "Einheit.  "
    "|fr|Valeur courante du compteur. Cette valeur possède une unité spécifique   au constructeur ou dépendante de "
    "la configuration.  "
    "|it|Valore attuale del contatore. Questo valore ha un'unità specifica   del produttore o che dipende dalla "
    "configurazione.  "
    "|es|Valor actual del totalizador. Contiene una unidad física especificada   por el fabricante o dependiente "
    "de la configuración. ";

// Defaults: an initial value of uncertain quality, held constant.
constexpr int32_t kQualityUncertainInitial = 19;

}  // namespace

// A float with no range and default 0.0, labelled with the block's own text. Its handling follows
// the target mode, as the two status halves' handling does.
CDDObject* attr_func_TOT_total_value(const CTotalizerBlock& block, CAttributeCalculation& calc, int32_t context,
                                     CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label(block.totalValueLabel).help(kTotalHelp).classFlags({9, 15}).floatType(kNoRange).defaultValue(0.0);
    return handlingByMode(v, block.items.func_TOT_target_mode).done();
}

CDDObject* attr_func_TOT_total_status_quality(const CTotalizerBlock& block, CAttributeCalculation& calc,
                                              int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label(kStatusQualityLabel).help(kOutputStatusHelp).classFlags({9, 15})
        .enumType(1, 0).defaultValue(kQualityUncertainInitial);
    // In MAN mode the not-connected and last-value-no-communication qualities are skipped, so
    // neither can be picked by hand. Every other mode offers all rows of statusQualityTable.
    const bool manual = inManualMode(v, block.items.func_TOT_target_mode);
    for (const CEnumeratorRow& row : statusQualityTable) {
        if (manual && (row.value == kQualityNotConnected || row.value == kQualityLastValueNoComm)) continue;
        v.enumerator(row.value, row.description);
    }
    // The quality and limit halves hand statusPostEdit the same target mode and limit-setting
    // method.
    statusPostEdit(v, block.items.func_TOT_target_mode, block.items.method_set_status_limit_func_TOT);
    return handlingByMode(v, block.items.func_TOT_target_mode).done();
}

// The limit half of the status byte. Its default, kLimitValueConstant, is offered whatever the
// quality.
CDDObject* attr_func_TOT_total_status_limit(const CTotalizerBlock& block, CAttributeCalculation& calc,
                                            int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label(kStatusLimitLabel).help(kOutputStatusHelp).classFlags({9, 15})
        .enumType(1, 0).defaultValue(kLimitValueConstant);
    // This holds the quality item's ID, not its value. Each v.value call below reads the current
    // quality from it.
    const int32_t quality = block.items.func_TOT_total_status_quality;
    // The quality is asked again for the second code.
    if (v.value(quality) == CDDCommonVariant(kQualityGood) ||
        v.value(quality) == CDDCommonVariant(kQualityGoodCascade)) {
        // A good or good-cascade quality narrows the limits to OK and constant. With kQualityGood,
        // for example, only these two are offered, while any other quality offers the whole
        // statusLimitTable.
        v.enumeratorOf(statusLimitTable, kLimitOk).enumeratorOf(statusLimitTable, kLimitValueConstant);
    } else {
        v.enumerators(statusLimitTable);
    }
    statusPostEdit(v, block.items.func_TOT_target_mode, block.items.method_set_status_limit_func_TOT);
    // Handling is set last, after the enumerators and the post-edit action, as in the other two
    // callbacks.
    return handlingByMode(v, block.items.func_TOT_target_mode).done();
}
