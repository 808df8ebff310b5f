// Channel 1's flow direction, zero point (offset, adjustment and unit) and
// measurement mode, with their commands and the zero point's unit relation.
#include "catalogue/ItemIds.h"
#include "items/common/Tables.h"
#include "items/transducer_block_1/Functions.h"

namespace {

const char* const kFlowDirectionHelp =
    "Assigns an arbitrary positive or negative sign to the measured Flow   Rate value.  "
    "|de|Ordnet dem gemessenen Durchflußwert ein beliebiges positives oder negatives Vorzeichen zu.  "
    "|fr|Attribue un signe positif ou négatif arbitraire à la valeur de débit mesurée.  "
    "|it|Assegna un segno positivo o negativo arbitrario al valore di portata misurato.  "
    "|es|Asigna un signo positivo o negativo arbitrario al valor de caudal medido.";

const char* const kZeroPointHelp =
    "Offset compensation value for the flow sensor so that true zero flow   value can be indicated during no "
    "flow condition.  "
    "|de|Offset-Kompensationswert für den Durchflußsensor, damit bei stehendem Medium der wahre "
    "Nulldurchfluß angezeigt werden kann.  "
    "|fr|Valeur de compensation d'offset du capteur de débit, afin que le débit nul réel puisse être "
    "indiqué en l'absence d'écoulement.  "
    "|it|Valore di compensazione dell'offset del sensore di portata, affinché in assenza di flusso possa "
    "essere indicata la vera portata zero.  "
    "|es|Valor de compensación del offset del sensor de caudal, para que se pueda indicar el caudal cero "
    "real en ausencia de flujo.";

const char* const kZeroPointAdjustHelp =
    "Initiates an adjustment cycle that determines the true zero point   offset value during no-flow process "
    "conditions.  "
    "|de|Startet einen Abgleichzyklus, der bei stehendem Medium den wahren Nullpunkt-Offset ermittelt.  "
    "|fr|Lance un cycle de réglage qui détermine la valeur réelle de l'offset du point zéro en l'absence "
    "d'écoulement.  "
    "|it|Avvia un ciclo di regolazione che determina il vero valore di offset del punto zero in assenza di "
    "flusso.  "
    "|es|Inicia un ciclo de ajuste que determina el valor real del offset del punto cero en ausencia de "
    "flujo.";

// The help every engineering-unit variable of the device carries.
const char* const kEngineeringUnitHelp =
    "Engineering unit to be displayed with the Digital Value representation,   Minimum Span, Upper Range "
    "Value, Lower Range Value, Lower Sensor   Limit, and Upper Sensor Limit.  "
    "|de|Physikal. Einheit angezeigt mit dem digitalen Wert für min. Meßspanne,   Meßende, Meßanfang, "
    "untere Meßbereichsgrenze und obere Meßbereichsgrenze.  "
    "|fr|Unité physique affichée avec la valeur numérique pour la plage de   mesure min., la fin de la "
    "mesure, le début de la mesure, la limite   de l'étendue de mesure inférieure et la limite de l'étendue "
    "de mesure   supérieure.  "
    "|it|Unità visualizzata con il valore digitale per il campo min. di misurazione,   fine misurazione, "
    "inizio misurazione, soglia inferiore campo di misurazione   e soglia superiore campo di misurazione.  "
    "|es|Unidad física que se visualiza con el valor digital del alcance mínimo,   inicio y final de medida, "
    "límite inferior y límite superior del rango   de medida.";

const char* const kMeasurementModeHelp =
    "Mode of flow measurement, either unidirectional or bidirectional   measurement.  "
    "|de|Art der Durchflußmessung, entweder in einer Richtung oder in beiden Richtungen.  "
    "|fr|Mode de mesure du débit, unidirectionnel ou bidirectionnel.  "
    "|it|Modo di misura della portata, in una direzione o in entrambe le direzioni.  "
    "|es|Modo de medida del caudal, unidireccional o bidireccional. ";

// PROFIBUS PA unit code of millimetres per second.
constexpr int32_t kMillimetrePerSecond = 1062;

const CCommandRow kCommands[] = {
    {ID_read_trans1_flow_direction, kRead, onBlock(ID_transducer_block_1, 11), {ID_trans1_flow_direction}},
    {ID_write_trans1_flow_direction, kWrite, onBlock(ID_transducer_block_1, 11), {ID_trans1_flow_direction}},
    {ID_read_trans1_zero_point, kRead, onBlock(ID_transducer_block_1, 12), {ID_trans1_zero_point}},
    {ID_write_trans1_zero_point, kWrite, onBlock(ID_transducer_block_1, 12), {ID_trans1_zero_point}},
    {ID_read_trans1_zero_point_adjust, kRead, onBlock(ID_transducer_block_1, 13), {ID_trans1_zero_point_adjust}},
    {ID_write_trans1_zero_point_adjust, kWrite, onBlock(ID_transducer_block_1, 13), {ID_trans1_zero_point_adjust}},
    {ID_read_trans1_zero_point_units, kRead, onBlock(ID_transducer_block_1, 14), {ID_trans1_zero_point_units}},
    {ID_write_trans1_zero_point_units, kWrite, onBlock(ID_transducer_block_1, 14), {ID_trans1_zero_point_units}},
    {ID_read_trans1_measurement_mode, kRead, onBlock(ID_transducer_block_1, 10), {ID_trans1_measurement_mode}},
    {ID_write_trans1_measurement_mode, kWrite, onBlock(ID_transducer_block_1, 10), {ID_trans1_measurement_mode}},
};

const CUnitRow kUnits[] = {
    {ID_unitrelation_trans1_zero_point, ID_trans1_zero_point_units, {ID_trans1_zero_point}},
};

// A one-byte choice between 0 and 1, 0 by default, read and written.
CDDObject* choice(CVariableAttributes& v, const char* zero, const char* one) {
    return v.enumType(1, 0).defaultValue(0)
        .enumerator(0, zero)
        .enumerator(1, one)
        .readWrite().done();
}

}  // namespace

CDDObject* attr_trans1_flow_direction(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label("Flow Direction  |de|Durchflußrichtung  |fr|Sens de débit  |it|Direzione della portata  "
            "|es|Sentido del flujo")
        .help(kFlowDirectionHelp)
        .classFlags({14});
    return choice(v, "Normal (Forward)|de|Normal (Vorwärts)", "Inverse (Reverse)|de|Invers (Rückwärts)");
}

// An edited offset is copied into the sensor's zero point.
CDDObject* attr_trans1_zero_point(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label("Zero Point Offset  |de|Nullpunkt Offset  |fr|Offset point zéro  |it|Offset punto zero  "
               "|es|Offset punto cero")
        .help(kZeroPointHelp)
        .classFlags({14})
        .floatType(kNoRange).defaultValue(0.0)
        .displayFormat("5.4f")
        .readWrite()
        .actions(ActionKind::PostEdit, {ID_method_float_sync_trans1_sensor_zero_point_trans1_zero_point})
        .done();
}

// Writing 1 starts the device's zero-point adjustment.
CDDObject* attr_trans1_zero_point_adjust(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label("Zero Point Adjust  |de|Nullpunkteinstellung  |fr|Réglage du point zéro  "
            "|it|Impostazione del punto zero  |es|Ajuste punto cero")
        .help(kZeroPointAdjustHelp)
        .classFlags({14});
    return choice(v, "Cancel  |de|Abbrechen  |fr|Annuler  |it|Annulla  |es|Cancelar",
                  "Execute  |de|Ausführen  |fr|Exécuter  |it|Esegui  |es|Ejecutar");
}

CDDObject* attr_trans1_zero_point_units(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label("Unit  |de|Einheit  |fr|Unité  |it|Unità  |es|Unidad")
        .help(kEngineeringUnitHelp)
        .classFlags({14})
        .enumType(2, 0).defaultValue(kMillimetrePerSecond)
        .enumerator(kMillimetrePerSecond, "mm/s",
                    "Millimeter per second  |de|Millimeter pro Sekunde  |fr|Millimètre par seconde  "
                    "|it|Millimetri al secondo  |es|Milimetros por segundo")
        .readWrite().done();
}

CDDObject* attr_trans1_measurement_mode(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label("Mode  |de|Modus  |fr|Mode  |it|Modo  |es|Modo")
        .help(kMeasurementModeHelp)
        .classFlags({14});
    return choice(v, "Unidirectional  |de|Eine Richtung  |fr|Unidirectionnel  |it|Una direzione  |es|Unidireccional",
                  "Bidirectional  |de|Beide Richtungen  |fr|Bidirectionnel  |it|Entrambe le direzioni  "
                  "|es|Bidireccional");
}

void registerTrans1ZeroPointAndModeRows(CFunctionTables& tables) {
    registerRows(tables, kCommands);
    registerRows(tables, kUnits);
}
