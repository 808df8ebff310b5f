// The OUT scale's unit relation and decimal point, the characterization type,
// and what the block puts out on a failure.
#include "items/analog_input/Functions.h"
#include "items/analog_input/Rows.h"
#include "items/analog_input/texts.h"

namespace {

using I = CAnalogInputItems;

// The block's values given in its OUT unit, re-read when the unit changes;
// the PV scale is in the transducer block's unit and not among them.
const CAnalogInputUnitRow kUnitRelations[] = {
    {&I::AI__OUT_SCALE_UNIT,
     &I::func_AI_out_unit,
     {&I::func_AI_out_value, &I::func_AI_out_upper_range_value, &I::func_AI_out_lower_range_value,
      &I::func_AI_alarm_hys, &I::func_AI_hi_hi_lim, &I::func_AI_hi_lim, &I::func_AI_lo_lim, &I::func_AI_lo_lo_lim,
      &I::func_AI_hi_hi_alm_value, &I::func_AI_hi_alm_value, &I::func_AI_lo_alm_value, &I::func_AI_lo_lo_alm_value,
      &I::func_AI_FSafeValue}},
};

// The digits behind the point that the OUT value's display offers.
constexpr const char* kDecimalPointDigits[] = {"0", "1", "2", "3", "4", "5", "6", "7"};

// These three codes are FSafeType's enumerator values, in the order they are listed. A new
// reaction needs a code here and its own enumerator call below. The parameter's default is code 1,
// which holds the last value.
constexpr int32_t kFailSafeOutputDefault = 0;  // puts out the fail-safe value
constexpr int32_t kFailSafeHoldLast = 1;       // keeps the last valid output value
constexpr int32_t kFailSafeOutputWrong = 2;    // puts out the value as calculated

}  // namespace

// Passes the unit-relation table and the block to registerSlotRows. The table holds only pointers
// to members of CAnalogInputItems, so the block is what supplies the item ids they are read from.
void registerAnalogInputScaleRows(CFunctionTables& tables, const CAnalogInputBlock& block) {
    // The table has one row: the OUT scale unit, the unit item, and thirteen values given in that
    // unit. A new value in the OUT unit has to join that list, or it is not re-read when the unit
    // changes.
    registerSlotRows(tables, block, kUnitRelations);
}

// The OUT value and the alarm limits both pass this item to magnitudeDisplayFormat, so its value
// sets how many decimals those values show. Its default is 2.
CDDObject* attr_func_AI_out_decimal_point(const CAnalogInputBlock&, CAttributeCalculation& calc, int32_t context,
                                          CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label("Decimal Point  |de|Dezimalpunkt  |fr|Point décimal  |it|Punto decimale  |es|Punto decimal")
        .help("The number of digits to the right of the decimal point.  "
              "|de|Die Stellenanzahl nach dem Dezimalpunkt.  "
              "|fr|Nombre de positions à droite du point décimal.  "
              "|it|Cifre dopo la virgola.  "
              "|es|El número de dígitos a la derecha del punto decimal. ")
        .classFlags({14})
        .signedType(1, kNoRange)
        .defaultValue(2);
    // Entry n of kDecimalPointDigits is the text for n digits. The bound of 8 equals the array's
    // length, and the two must stay equal, because the loop indexes the array with the counter.
    for (int32_t digits = 0; digits < 8; ++digits) v.dedicatedValue(digits, kDecimalPointDigits[digits]);
    return v.readWrite().done();
}

// The characterization type offers a single enumerator, 0 (Linear), which is also its default, so
// linear is the only choice this parameter lists.
CDDObject* attr_func_AI_lin_type(const CAnalogInputBlock&, CAttributeCalculation& calc, int32_t context,
                                 CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label("Characterization Type  "
               "|de|Kennlinientyp  "
               "|fr|Type de caractéristique  "
               "|it|Tipo curve caratteristiche  "
               "|es|Tipo de característica")
        .help("Selects the type of linearization. The selection LINEAR means no   linearization.  "
              "|de|Kennlinien-Typ: Bestimmt den Typ der Linearisierung. Die Auswahl   von LINEAR bedeutet, daß die "
              "Linearisierung ausgeschaltet ist.  "
              "|fr|Définit le type de linéarisation. LINEAIRE signifie que la linéarisation   est désactivée.  "
              "|it|Stabilisce il tipo di linearizzazione. La selezione di LINEAR indica   che la linearizzazione è "
              "disattivata.  "
              "|es|Determina el tipo de linelización. La selección de LINEAL significa   que la linealización está "
              "desactivada")
        .classFlags({14})
        .enumType(1, 0)
        .defaultValue(0)
        .enumerator(0, "Linear  |de|Linear  |fr|Linéaire  |it|Lineare  |es|Lineal")
        .readWrite()
        .done();
}

// The default is kFailSafeHoldLast, so a block that has not been set up keeps its last valid
// output. The three enumerators follow the order of the constants.
CDDObject* attr_func_AI_FSafeType(const CAnalogInputBlock&, CAttributeCalculation& calc, int32_t context,
                                  CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label(kFailSafeLabel)
        .help("Fail safe mode: Defines reaction of device if failure of the actual   used setpoint is still detected "
              "after 'Fail safe time' or if the   status of the actual used setpoint is 'Initiate fail safe'.  "
              "|de|Ausfallverhalten: bestimmt die Reaktion des Gerätes, wenn der Ausfall   des aktuell verwendeten "
              "Sollwertes nach der 'Verzögerungszeit_ noch   besteht oder der Sollwert-Status 'Gehe in Fail-Safe' "
              "gemeldet wird.  "
              "|fr|Comportement en cas de panne : définit la réaction de l'appareil   lorsque la valeur de consigne "
              "actuellement utilisée est encore défectueuse   après le 'temps de retard' ou que l'état de consigne "
              "'aller en position   de sécurité' est signalé.   "
              "|it|Comportamento in assenza valore: determina la reazione del dispositivo   quando l'assenza del set "
              "point (attualmente impiegato) persiste anche   dopo il superamento del tempo di sicurezza, oppure "
              "quando viene segnalato   lo stato set point 'Vai in posizione di sicurezza'.  "
              "|es|Reacción de fallo: determina la reacción del aparato, en caso de   que el actual valor nominal, "
              "utilizado después del 'Tiempo de retardo',   aún falte o si el estado del valor nominal indica "
              "'Pasa a autoprotección'.")
        .classFlags({14})
        .enumType(1, 0)
        .defaultValue(kFailSafeHoldLast)
        .enumerator(kFailSafeOutputDefault,
                    "Default value is used as output value.  "
                    "|de|Der Ersatzwert wird in den Ausgangswert übernommen  "
                    "|fr|La valeur de remplacement sera prise comme valeur de sortie  "
                    "|it|Il valore sostitutivo viene acquisito dall'uscita  "
                    "|es|El valor de salida adopta el valor de sustitución")
        .enumerator(kFailSafeHoldLast,
                    "Storing last valid Output Value.  "
                    "|de|Speichern des letzten gültigen Ausgangswerts.  "
                    "|fr|Enregistrement de la dernière valeur de sortie  "
                    "|it|Salvataggio dell'ultimo valore di uscita.  "
                    "|es|Guardando el último valor de salida.")
        .enumerator(kFailSafeOutputWrong,
                    "The calculated output value is incorrect  "
                    "|de|Am Ausgang liegt der falsch berechnete Meßwert an  "
                    "|fr|La valeur de sortie est incorrecte  "
                    "|it|Il valore di misura applicato all'uscita è errato  "
                    "|es|La salida tiene aplicado un valor de medida incorrecto.")
        .readWrite()
        .done();
}

// In the OUT unit (the unit relation re-reads it); its default is an integer
// although the value is a float.
CDDObject* attr_func_AI_FSafeValue(const CAnalogInputBlock&, CAttributeCalculation& calc, int32_t context,
                                   CDDObject* object) {
    // With no range on the float, any value can be stored here. By the help text, this is the
    // value that code 0 of the fail-safe type puts out.
    return CVariableAttributes(calc, context, object)
        .label("Fail Safe Default Value  "
               "|de|Sicherheits-Vorgabewert  "
               "|fr|Valeur de sécurité par défaut  "
               "|it|Valore di sicurezza prefissato  "
               "|es|Valor predeterminado de autoprotección")
        .help("Default value for the OUT parameter, if sensor or sensor electronic   fault is detected. The unit of "
              "this parameter is the same as the OUT one.  "
              "|de|Der Vorgabe-Wert für den Parameter, wenn ein Sensor- oder Sensor-   Elektronik-Fehler entdeckt "
              "wurde. Die Einheit dieses Parameters ist   dieselbe wie die von OUT.   "
              "|fr|Valeur par défaut pour le paramètre de sortie si une défaillance   du capteur ou du capteur "
              "électrique est détectée. L'unité de ce paramètre   est la même que celle du paramètre de "
              "sortie.  "
              "|it|Valori di default per il paremetro d'uscita, se il guasto del trasduttore   o dei componenti "
              "elettronici è stato individuato. L'unità di questo   parametro è la stessa del parametro d'uscita")
        .classFlags({14})
        .floatType(kNoRange)
        .defaultValue(0)
        .readWrite()
        .done();
}
