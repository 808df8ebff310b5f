// The OUT-unit text, in which the user names a unit the unit codes lack, and
// the three fillers that take the fields of the out-scale record a read does
// not keep. No menu shows the fillers: they have no label text, no help and
// leave their handling as the host has it.
#include "items/analog_input/Functions.h"
#include "items/common/Attributes.h"

namespace {

constexpr const char* kOutUnitTextLabel =
    "Out unit text  |de|Benutzerspezifische Einheit  |fr|Unité spécifique à l'utilisateur  "
    "|it|Unità specificata dall'utente  |es|Unidad personalizada";
constexpr const char* kOutUnitTextHelp =
    "If a specific unit of OUT parameter is not in the code list (see   General Requirement) the user has the "
    "possibility to write the specific   text in this parameter. The unit code is then equal to the 'textual   "
    "unit definition'.  "
    "|de|Wenn eine spezielle Einheit für den Ausgang nicht in der Liste der   Einheiten zu finden ist, hat der "
    "Benutzer die Möglichkeit eine Text   für diese Einheit festzulegen. Der Einheitencode ist dann gleich   "
    "'textual unit definition'.  "
    "|fr|Lorsqu'une unité de paramètre de sortie spécifique ne figure pas   sur la liste des unités (voir "
    "General Requirement), l'utilisateur   a la possibilité de définir lui-même le texte de cette unité. Le   "
    "code d'unité est alors le même que la définition textuelle de l'unité   ('textual unit definition')  "
    "|it|Se una determinata unità d'uscita non è presente nell'elenco delle   unità, l'utente può creare per "
    "quest'unità un testo specifico. Il   codice delle unità sarà quindi uguale alla definizione unitaria "
    "testuale.  "
    "|es|El usuario puede complementar textos específicos a los parámetros   de salida en la lista de códigos "
    "(v. General Requirement). El código   de la unidad es 'definición textual de la unidad'.";

}  // namespace

CDDObject* attr_func_AI_out_unit_text(const CAnalogInputBlock&, CAttributeCalculation& calc, int32_t context,
                                      CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return v.label(kOutUnitTextLabel).help(kOutUnitTextHelp).classFlags({14}).stringType(16).readWrite().done();
}

// The out-scale record's unit.
CDDObject* attr_dummy_2bytes_value(const CAnalogInputBlock&, CAttributeCalculation& calc, int32_t context,
                                   CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return v.emptyLabel().classFlags({14}).unsignedType(2, kNoRange).done();
}

// The out-scale record's decimal point.
CDDObject* attr_dummy_1byte_value(const CAnalogInputBlock&, CAttributeCalculation& calc, int32_t context,
                                  CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return v.emptyLabel().classFlags({14}).unsignedType(1, kNoRange).done();
}

// Both range values of the out-scale record, one after the other.
CDDObject* attr_dummy_float_value(const CAnalogInputBlock&, CAttributeCalculation& calc, int32_t context,
                                  CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    return v.emptyLabel().classFlags({14}).floatType(kNoRange).done();
}
