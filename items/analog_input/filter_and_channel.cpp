// The filter time of the block's input and the channel that feeds the block.
// The blocks differ in the channel they offer and in the variants that
// carry the filter time's default and maximum.
#include "items/analog_input/Functions.h"
#include "items/common/Attributes.h"
#include "items/common/ChannelTexts.h"

namespace {

constexpr const char* kFilterTimeLabel =
    "Filter Time Const  |de|Filterzeitkonstante  |fr|Constante de temps de filtre  |it|Costante tempo filtro  "
    "|es|Constante de periodo de filtro";
constexpr const char* kFilterTimeHelp =
    "This parameter contains the time constant for the rise time of the   output up to a value of 63.21% resulting "
    "from a jump at the filter   input. The engineering unit of this parameter is always seconds.  "
    "|de|Zeitdauer für einen 63.21% Anstieg des Ausgangs als Folge einer Sprungänderung   am Filtereingang. Die "
    "Angabe erfolgt immer in Sekunden.  "
    "|fr|Temps requis pour que la sortie passe de 0 à 63.21% après la spécification   d'un nouvel échelon à "
    "l'entrée du filtre. Cette valeur est toujours   affichée en secondes.  "
    "|it|Questo parametro determina la costante del tempo per l'aumento da   0 a 63,21% della velocità d'uscita in "
    "seguito ad un cambiamento repentino   all'ingresso del filtro. L'informazione avviene sempre in secondi.  "
    "|es|Duración para un incremento de 63,21% de la salida como consecuencia   de un salto en la entrada del "
    "filtro. La unidad física en este caso   se expresa siempre en segundos ";

}  // namespace

// Seconds, from 0 to 300; the bottom of the range is a double in every block.
CDDObject* attr_func_AI_pv_ftime(const CAnalogInputBlock& block, CAttributeCalculation& calc, int32_t context,
                                 CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label(kFilterTimeLabel).help(kFilterTimeHelp).classFlags({14})
        .floatType(kOneRange)
        .defaultValue(block.header.filterTimeDefault.variant())
        .range(CDDCommonVariant(0.0), block.header.filterTimeMaximum.variant());
    return v.constantUnit("s")
        .readWrite().done();
}

// The one transducer value the block takes, written as the transducer
// block's number and the value's index in it; it is also the default.
CDDObject* attr_func_AI_channel(const CAnalogInputBlock& block, CAttributeCalculation& calc, int32_t context,
                                CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    const char* text = block.header.channelText != nullptr ? block.header.channelText : block.channelLabel;
    return v.label(kFunctionBlockChannelLabel).help(kFunctionBlockChannelHelp).classFlags({14})
        .enumType(2, 0).defaultValue(block.channelCode)
        .enumerator(block.channelCode, text)
        .readWrite().done();
}
