// Channel 1's flow settings (gain compensation, low-flow cut-off, nominal
// size, flow direction, zero point, measurement mode), their commands and unit
// relations, and the views that show them.
#include <string>
#include <vector>

#include "items/common/Tables.h"
#include "support/Expectations.h"
#include "support/StandardViewStandIn.h"

namespace flow_views_test {
namespace {

class FlowSettingsTest : public ItemTest {};

TEST_F(FlowSettingsTest, VariablesHaveTheirTypeFormatsRangeDefaultEnumeratorsAndHandling) {
    const std::vector<ExpectVariable> rows = {
        ExpectVariable(ID_trans1_calibration_factor)
            .label("Gain Compensation Factor  |de|Kompensationsfaktor  |fr|Facteur de compensation  "
                   "|it|Fattore di compensazione  |es|Factor de compensación")
            .flags({14}).floatType(".6f", "8.6f").defaultDouble(1.0).rangeDouble(0.1, 9.9).noUnit()
            .handling(Handling::Untouched),
        ExpectVariable(ID_trans1_low_flow_cutoff)
            .label("Low Flow Cut Off  |de|Einpkt. Schleichm.  |it|Soppressione delle quantità diffuse  "
                   "|es|Supresión de flujo lento")
            .flags({14}).floatType("7.6f", "%G").defaultDouble(0.0).rangeDouble(0.0, 999999.0).noUnit()
            .handling(Handling::ReadWrite),
        ExpectVariable(ID_trans1_nominal_size)
            .label("Normal Size  |de|Nenndurchmesser  |fr|Diamètre nominal   |it|Diametro nominale  "
                   "|es|Diámetro nominal")
            .flags({14}).floatType().defaultDouble(50.0).noRange().noUnit().handling(Handling::ReadWrite),
        ExpectVariable(ID_trans1_nominal_size_units)
            .label("Normal Size Unit  |de|Einheit Nenndurchmesser  |fr|Unité Diamètre nominal  "
                   "|it|Unità Diametro nominale  |es|Unidad Diámetro nominal")
            .flags({14}).enumType(2, 0).defaultInt(1013).enumerators({{1013, "mm"}, {1019, "inch"}}).noUnit()
            .handling(Handling::ReadWrite),
        ExpectVariable(ID_trans1_flow_direction)
            .label("Flow Direction  |de|Durchflußrichtung  |fr|Sens de débit  |it|Direzione della portata  "
                   "|es|Sentido del flujo")
            .flags({14}).enumType(1, 0).defaultInt(0)
            .enumerators({{0, "Normal (Forward)|de|Normal (Vorwärts)"},
                          {1, "Inverse (Reverse)|de|Invers (Rückwärts)"}})
            .noUnit().handling(Handling::ReadWrite),
        ExpectVariable(ID_trans1_zero_point)
            .label("Zero Point Offset  |de|Nullpunkt Offset  |fr|Offset point zéro  |it|Offset punto zero  "
                   "|es|Offset punto cero")
            .flags({14}).floatType("5.4f", "%G").defaultDouble(0.0).noRange().noUnit().handling(Handling::ReadWrite)
            .postEdit({ID_method_float_sync_trans1_sensor_zero_point_trans1_zero_point}).postRead({}),
        ExpectVariable(ID_trans1_zero_point_adjust)
            .label("Zero Point Adjust  |de|Nullpunkteinstellung  |fr|Réglage du point zéro  "
                   "|it|Impostazione del punto zero  |es|Ajuste punto cero")
            .flags({14}).enumType(1, 0).defaultInt(0)
            .enumerators({{0, "Cancel  |de|Abbrechen  |fr|Annuler  |it|Annulla  |es|Cancelar"},
                          {1, "Execute  |de|Ausführen  |fr|Exécuter  |it|Esegui  |es|Ejecutar"}})
            .noUnit().handling(Handling::ReadWrite),
        ExpectVariable(ID_trans1_zero_point_units)
            .label("Unit  |de|Einheit  |fr|Unité  |it|Unità  |es|Unidad")
            .help("Engineering unit to be displayed with the Digital Value representation,   Minimum Span, Upper "
                  "Range Value, Lower Range Value, Lower Sensor   Limit, and Upper Sensor Limit.  |de|Physikal. "
                  "Einheit angezeigt mit dem digitalen Wert für min. Meßspanne,   Meßende, Meßanfang, untere "
                  "Meßbereichsgrenze und obere Meßbereichsgrenze.  |fr|Unité physique affichée avec la valeur "
                  "numérique pour la plage de   mesure min., la fin de la mesure, le début de la mesure, la limite   "
                  "de l'étendue de mesure inférieure et la limite de l'étendue de mesure   supérieure.  |it|Unità "
                  "visualizzata con il valore digitale per il campo min. di misurazione,   fine misurazione, inizio "
                  "misurazione, soglia inferiore campo di misurazione   e soglia superiore campo di misurazione.  "
                  "|es|Unidad física que se visualiza con el valor digital del alcance mínimo,   inicio y final de "
                  "medida, límite inferior y límite superior del rango   de medida.")
            .flags({14}).enumType(2, 0).defaultInt(1062).enumerators({{1062, "mm/s"}}).noUnit()
            .handling(Handling::ReadWrite),
        ExpectVariable(ID_trans1_measurement_mode)
            .label("Mode  |de|Modus  |fr|Mode  |it|Modo  |es|Modo")
            .flags({14}).enumType(1, 0).defaultInt(0)
            .enumerators({{0, "Unidirectional  |de|Eine Richtung  |fr|Unidirectionnel  |it|Una direzione  "
                              "|es|Unidireccional"},
                          {1, "Bidirectional  |de|Beide Richtungen  |fr|Bidirectionnel  |it|Entrambe le direzioni  "
                              "|es|Bidireccional"}})
            .noUnit().handling(Handling::ReadWrite),
    };
    for (const ExpectVariable& row : rows) check(*this, row);
}

// The English text stands first, as the device gives it, followed by the four
// other languages in order; three of the texts end with one blank.
TEST_F(FlowSettingsTest, HelpsStartWithTheEnglishTextAndCarryFourMoreLanguages) {
    struct Case {
        int32_t id;
        const char* english;
        bool endsWithBlank;
    };
    const Case cases[] = {
        {ID_trans1_calibration_factor,
         "Gain compensation value for the flow sensor, so that flow indication   is accurate as specified by the "
         "manufacturer.",
         false},
        {ID_trans1_low_flow_cutoff, "Low flow threshold value underneath which the transmitter indicates   zero flow.",
         true},
        {ID_trans1_nominal_size,
         "Ideal size of the measuring pipe, or process pipe size for insertion   type flow transmitter.", true},
        {ID_trans1_nominal_size_units,
         "Unit for the ideal size of the measuring pipe, or process pipe size   for insertion type flow transmitter.",
         false},
        {ID_trans1_flow_direction, "Assigns an arbitrary positive or negative sign to the measured Flow   Rate value.",
         false},
        {ID_trans1_zero_point,
         "Offset compensation value for the flow sensor so that true zero flow   value can be indicated during no "
         "flow condition.",
         false},
        {ID_trans1_zero_point_adjust,
         "Initiates an adjustment cycle that determines the true zero point   offset value during no-flow process "
         "conditions.",
         false},
        {ID_trans1_measurement_mode,
         "Mode of flow measurement, either unidirectional or bidirectional   measurement.", true},
    };
    for (const Case& c : cases) {
        auto v = variable(c.id);
        ASSERT_NE(v, nullptr);
        const std::string help = v->getHelp().str();
        const std::string where = v->getcDefinition()->name().str();
        EXPECT_EQ(help.rfind(std::string(c.english) + "  |de|", 0), 0u) << where;
        std::size_t at = 0;
        for (const char* tag : {"  |de|", "  |fr|", "  |it|", "  |es|"}) {
            const std::size_t found = help.find(tag, at);
            EXPECT_NE(found, std::string::npos) << where << tag;
            if (found != std::string::npos) at = found + 1;
        }
        EXPECT_EQ(help.find('|', at + 5), std::string::npos) << where << ": one segment per language";
        const bool blank = !help.empty() && help.back() == ' ';
        const bool twoBlanks = help.size() > 1 && help[help.size() - 2] == ' ';
        EXPECT_EQ(blank, c.endsWithBlank) << where;
        EXPECT_FALSE(blank && twoBlanks) << where;
    }
}

TEST_F(FlowSettingsTest, EnumeratorHelpsAreTheUnitNamesOrEmpty) {
    struct Case {
        int32_t id;
        std::vector<std::string> helps;  // in enumerator order
    };
    const Case cases[] = {
        {ID_trans1_nominal_size_units,
         {"Millimeter  |fr|Millimètre  |it|Millimetri  |es|Milímentros",
          "inch  |de|Zoll  |fr|Pouce  |it|Pollice (in.)  |es|Pulgadas"}},
        {ID_trans1_zero_point_units,
         {"Millimeter per second  |de|Millimeter pro Sekunde  |fr|Millimètre par seconde  |it|Millimetri al secondo  "
          "|es|Milimetros por segundo"}},
        {ID_trans1_flow_direction, {"", ""}},
        {ID_trans1_zero_point_adjust, {"", ""}},
        {ID_trans1_measurement_mode, {"", ""}},
    };
    for (const Case& c : cases) {
        auto v = variable(c.id);
        ASSERT_NE(v, nullptr);
        ASSERT_NE(v->typeInfo(), nullptr);
        std::vector<std::string> helps;
        const CDDEnumeratorSet& set = v->typeInfo()->enumerators();
        for (int32_t i = 0; i < set.size(); ++i) helps.push_back(set.at(i).getHelp().str());
        EXPECT_EQ(helps, c.helps) << v->getcDefinition()->name().str();
    }
}

// The gain compensation factor leaves the handling as the host handed it in,
// whatever it is; the other settings always end read and write.
TEST_F(FlowSettingsTest, GainCompensationFactorKeepsTheHostsHandling) {
    for (const bool read : {false, true}) {
        for (const bool write : {false, true}) {
            std::unique_ptr<CDDObject> object = fresh(ID_trans1_calibration_factor);
            auto* handed = dynamic_cast<CDDVariable*>(object.get());
            ASSERT_NE(handed, nullptr);
            handed->putHandling(DD_HANDLING_READ, read);
            handed->putHandling(DD_HANDLING_WRITE, write);
            auto v = request<CDDVariable>(std::move(object));
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(v->getHandling(DD_HANDLING_READ), read) << read << write;
            EXPECT_EQ(v->getHandling(DD_HANDLING_WRITE), write) << read << write;
        }
    }
}

TEST_F(FlowSettingsTest, TheZeroPointHasOnlyItsPostEditAction) {
    auto v = variable(ID_trans1_zero_point);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(actionIds(v->getPostEditActions()),
              std::vector<int32_t>{ID_method_float_sync_trans1_sensor_zero_point_trans1_zero_point});
    EXPECT_TRUE(actionIds(v->getPreEditActions()).empty());
    EXPECT_TRUE(actionIds(v->getPostReadActions()).empty());
    EXPECT_TRUE(actionIds(v->getPostWriteActions()).empty());
}

// No variable of these settings asks the host for anything.
TEST_F(FlowSettingsTest, VariablesAskTheHostNothing) {
    for (const int32_t id : {ID_trans1_calibration_factor, ID_trans1_low_flow_cutoff, ID_trans1_nominal_size,
                             ID_trans1_nominal_size_units, ID_trans1_flow_direction, ID_trans1_zero_point,
                             ID_trans1_zero_point_adjust, ID_trans1_zero_point_units, ID_trans1_measurement_mode}) {
        host.clearCalls();
        ASSERT_NE(variable(id), nullptr);
        EXPECT_TRUE(host.calls().empty()) << id;
    }
}

TEST_F(FlowSettingsTest, CommandsReadAndWriteEachSettingAtItsIndex) {
    const int32_t block = ID_transducer_block_1;
    const std::vector<ExpectCommand> rows = {
        {ID_read_trans1_calibration_factor, DD_OPERATION_READ, block, 8, {ID_trans1_calibration_factor}},
        {ID_write_trans1_calibration_factor, DD_OPERATION_WRITE, block, 8, {ID_trans1_calibration_factor}},
        {ID_read_trans1_low_flow_cutoff, DD_OPERATION_READ, block, 9, {ID_trans1_low_flow_cutoff}},
        {ID_write_trans1_low_flow_cutoff, DD_OPERATION_WRITE, block, 9, {ID_trans1_low_flow_cutoff}},
        {ID_read_trans1_measurement_mode, DD_OPERATION_READ, block, 10, {ID_trans1_measurement_mode}},
        {ID_write_trans1_measurement_mode, DD_OPERATION_WRITE, block, 10, {ID_trans1_measurement_mode}},
        {ID_read_trans1_flow_direction, DD_OPERATION_READ, block, 11, {ID_trans1_flow_direction}},
        {ID_write_trans1_flow_direction, DD_OPERATION_WRITE, block, 11, {ID_trans1_flow_direction}},
        {ID_read_trans1_zero_point, DD_OPERATION_READ, block, 12, {ID_trans1_zero_point}},
        {ID_write_trans1_zero_point, DD_OPERATION_WRITE, block, 12, {ID_trans1_zero_point}},
        {ID_read_trans1_zero_point_adjust, DD_OPERATION_READ, block, 13, {ID_trans1_zero_point_adjust}},
        {ID_write_trans1_zero_point_adjust, DD_OPERATION_WRITE, block, 13, {ID_trans1_zero_point_adjust}},
        {ID_read_trans1_zero_point_units, DD_OPERATION_READ, block, 14, {ID_trans1_zero_point_units}},
        {ID_write_trans1_zero_point_units, DD_OPERATION_WRITE, block, 14, {ID_trans1_zero_point_units}},
        {ID_read_trans1_nominal_size, DD_OPERATION_READ, block, 15, {ID_trans1_nominal_size}},
        {ID_write_trans1_nominal_size, DD_OPERATION_WRITE, block, 15, {ID_trans1_nominal_size}},
        {ID_read_trans1_nominal_size_units, DD_OPERATION_READ, block, 16, {ID_trans1_nominal_size_units}},
        {ID_write_trans1_nominal_size_units, DD_OPERATION_WRITE, block, 16, {ID_trans1_nominal_size_units}},
    };
    for (const ExpectCommand& row : rows) check(*this, row);
}

TEST_F(FlowSettingsTest, UnitRelationsNameTheirUnitAndRereadTheirValuesInOrder) {
    struct Case {
        int32_t id;
        int32_t unit;
        std::vector<int32_t> reread;
    };
    const Case cases[] = {
        {ID_unitrelation_trans1_nominal_size, ID_trans1_nominal_size_units,
         {ID_trans1_nominal_size, ID_trans1_circumference, ID_trans1_pipe_diameter, ID_trans1_wall_thickness,
          ID_trans1_liner_thickness, ID_trans1_sensor_wire_length, ID_trans1_sensor_distance,
          ID_trans1_sensor_path_length, ID_trans1_sensor_dev_sensor, ID_trans1_sensor_dev_path_length,
          ID_trans1_reference_value, ID_trans1_disp_wall_thickness, ID_TB1_TB_INLINE_DIAMETER,
          ID_TB1_TB_INLINE_WALLTHICKNESS}},
        {ID_unitrelation_trans1_zero_point, ID_trans1_zero_point_units, {ID_trans1_zero_point}},
    };
    for (const Case& c : cases) {
        host.clearCalls();
        auto relation = unitRelation(c.id);
        ASSERT_NE(relation, nullptr);
        EXPECT_TRUE(host.calls().empty()) << c.id;
        EXPECT_FALSE(relation->hasLabel()) << c.id;
        EXPECT_FALSE(relation->hasHelp()) << c.id;
        ASSERT_NE(relation->getUnit(), nullptr) << c.id;
        EXPECT_EQ(relation->getUnit()->getID(), c.unit) << c.id;
        ASSERT_NE(relation->reread(), nullptr) << c.id;
        std::vector<int32_t> reread;
        for (int32_t i = 0; i < relation->reread()->size(); ++i) reread.push_back(relation->reread()->at(i).getID());
        EXPECT_EQ(reread, c.reread) << c.id;
    }
}

// --- Views ----------------------------------------------------------------

constexpr const char* kFlowDirectionMember = "trans1_flow_direction";
constexpr const char* kFlowDirectionDescription = standard_view::kFlowDirectionDescription;

const std::vector<std::string> kFlowTabWithoutDirection = {
    "trans1_sensor_correction_factor q1", "trans1_volume_flow_units", "trans1_sound_velocity_units",
    "trans1_low_flow_cutoff", "trans1_measurement_mode", "trans1_nominal_size q1", "trans1_nominal_size_units",
    "trans1_volume_flow_lower_limit q1", "trans1_volume_flow_upper_limit q1"};

std::vector<std::string> flowTabWithDirection() {
    std::vector<std::string> lines = kFlowTabWithoutDirection;
    lines.insert(lines.begin() + 3, std::string(kFlowDirectionMember) + " [" + kFlowDirectionDescription + "]");
    return lines;
}

TEST_F(FlowSettingsTest, MenusPutAccessLabelAndTheirItemsInOrder) {
    struct Case {
        int32_t id;
        enumDDAccessType access;
        const char* label;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {ID_Page_display_trans1, DD_ACCESS_0, "Main values CH1  |de|Hauptwerte K1",
         {"Val_pv_display_trans1", "Val_trans1_sound_velocity_value", "Val_trans1_flow_velocity_value",
          "Val_trans1_signalstrength", "trans1_actual_mode", "phys_actual_error_code"}},
        {ID_Val_pv_display_trans1, DD_ACCESS_1,
         "Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica",
         {"trans1_volume_flow_value"}},
        {ID_Tab_m_trans1, DD_ACCESS_1, "Flow  |de|Durchfluß  |fr|Débit  |it|Portata  |es|Caudal",
         {"trans1_sensor_correction_factor", "trans1_volume_flow_units", "trans1_sound_velocity_units q1",
          "trans1_flow_direction", "trans1_low_flow_cutoff", "trans1_measurement_mode", "trans1_nominal_size q1",
          "trans1_nominal_size_units q1", "trans1_volume_flow_lower_limit q1", "trans1_volume_flow_upper_limit q1"}},
    };
    for (const Case& c : cases) {
        host.clearCalls();
        auto m = menu(c.id);
        ASSERT_NE(m, nullptr);
        EXPECT_TRUE(host.calls().empty()) << c.label;
        EXPECT_TRUE(m->hasAccess()) << c.label;
        EXPECT_EQ(m->getAccess(), c.access) << c.label;
        EXPECT_EQ(m->getLabel().str(), c.label);
        EXPECT_FALSE(m->hasHelp()) << c.label;
        EXPECT_EQ(menuLines(*m), c.lines) << c.label;
        // A plain item carries neither description nor help of its own.
        for (int32_t i = 0; i < m->menuItems()->size(); ++i) {
            EXPECT_FALSE(m->menuItems()->at(i).hasHelp()) << c.label << " item " << i;
        }
    }
}

// On the plug-in as it stands: the flow tab shows the flow direction as the
// standard view's member when the plug-in's standard view holds that member,
// and leaves just that item out when it does not.
TEST_F(FlowSettingsTest, FlowTabFollowsThePlugInsOwnStandardView) {
    const bool held = standard_view::pluginViewHolds(*this, kFlowDirectionMember);
    auto tab = menu(ID_Tab_s_trans1);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getAccess(), DD_ACCESS_1);
    EXPECT_EQ(tab->getLabel().str(), "Flow CH1  |de|Durchfluß K1  |fr|Débit CH1  |it|Portata CH1  |sp|Caudal CH1");
    EXPECT_FALSE(tab->hasHelp());
    EXPECT_EQ(menuLines(*tab), held ? flowTabWithDirection() : kFlowTabWithoutDirection);
}

// The tab's member item with and without the member, whatever the plug-in's
// standard view holds.
class FlowTabWithDirectionTest : public standard_view::WithFlowDirections {};
class FlowTabWithoutDirectionTest : public standard_view::WithoutFlowDirections {};

TEST_F(FlowTabWithDirectionTest, TheFourthItemIsTheMembersItemWithItsDescriptionAndEmptyHelp) {
    auto tab = menu(ID_Tab_s_trans1, 7);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(menuLines(*tab), flowTabWithDirection());
    const CDDMenuItem& direction = tab->menuItems()->at(3);
    EXPECT_TRUE(direction.hasHelp());
    EXPECT_EQ(direction.getHelp().str(), "");
    EXPECT_EQ(direction.getQualificationMask(), 0u);
    // The collection for the member's item, then again for its texts, each
    // with the request's context; nothing else is asked.
    EXPECT_EQ(host.callStrings(),
              (std::vector<std::string>{"getDefinitionProvider()", "getCollection(7, stdView)",
                                        "getDefinitionProvider()",
                                        "getCollectionMemberItem(7, stdView, trans1_flow_direction)",
                                        "getDefinitionProvider()", "getCollection(7, stdView)"}));
}

// Host calls of the member item, counted from the request: 1 provider,
// 2 collection, 3 provider, 4 member item, 5 provider, 6 collection again.
TEST_F(FlowTabWithDirectionTest, AHostThatAnswersNullLeavesOutOnlyWhatItCannotGive) {
    struct Case {
        int32_t call;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {1, kFlowTabWithoutDirection},
        {2, kFlowTabWithoutDirection},
        {4, kFlowTabWithoutDirection},
        // The item is known but its texts are not: it stays, without them.
        {6, [] {
             std::vector<std::string> lines = kFlowTabWithoutDirection;
             lines.insert(lines.begin() + 3, kFlowDirectionMember);
             return lines;
         }()},
    };
    for (const Case& c : cases) {
        host.clearFaults();
        host.clearCalls();
        host.faultAtCall(c.call, host::RecordingHost::CallFault::AnswerNull);
        auto tab = menu(ID_Tab_s_trans1);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(menuLines(*tab), c.lines) << "null at call " << c.call;
    }
}

TEST_F(FlowTabWithoutDirectionTest, AViewWithoutTheMemberLeavesOutOnlyThatItem) {
    auto tab = menu(ID_Tab_s_trans1);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(menuLines(*tab), kFlowTabWithoutDirection);
    EXPECT_EQ(host.callsOf("getCollection").size(), 1u);
    EXPECT_EQ(host.callsOf("getCollectionMemberItem").size(), 1u);
}

}  // namespace
}  // namespace flow_views_test
