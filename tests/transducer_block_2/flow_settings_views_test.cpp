// Channel 2's flow settings (gain compensation, low-flow cut-off, measurement
// mode, flow direction, zero point, nominal size), their commands and unit
// relations, and the views of transducer block 2.
#include <string>
#include <vector>

#include "support/Expectations.h"
#include "support/StandardViewStandIn.h"

namespace trans2_flow_views_test {
namespace {

class Trans2FlowSettingsTest : public ItemTest {};

TEST_F(Trans2FlowSettingsTest, VariablesHaveTheirTypeFormatsRangeDefaultEnumeratorsAndHandling) {
    const std::vector<ExpectVariable> rows = {
        ExpectVariable(ID_trans2_calibration_factor)
            .label("Gain Compensation Factor  |de|Kompensationsfaktor  |fr|Facteur de compensation  "
                   "|it|Fattore di compensazione  |es|Factor de compensación")
            .flags({14}).floatType(".6f", "8.6f").defaultDouble(1.0).rangeDouble(0.1, 9.9).noUnit()
            .handling(Handling::Untouched).postEdit({}).postRead({}),
        ExpectVariable(ID_trans2_low_flow_cutoff)
            .label("Low Flow Cut Off  |de|Einpkt. Schleichm.  |it|Soppressione delle quantità diffuse  "
                   "|es|Supresión de flujo lento")
            .flags({14}).floatType("7.6f", "%G").defaultDouble(0.0).rangeDouble(0.0, 999999.0).noUnit()
            .handling(Handling::ReadWrite),
        ExpectVariable(ID_trans2_nominal_size)
            .label("Normal Size  |de|Nenndurchmesser  |fr|Diamètre nominal   |it|Diametro nominale  "
                   "|es|Diámetro nominal")
            .flags({14}).floatType().defaultDouble(50.0).noRange().noUnit().handling(Handling::ReadWrite),
        ExpectVariable(ID_trans2_nominal_size_units)
            .label("Normal Size Unit  |de|Einheit Nenndurchmesser  |fr|Unité Diamètre nominal  "
                   "|it|Unità Diametro nominale  |es|Unidad Diámetro nominal")
            .flags({14}).enumType(2, 0).defaultInt(1013).enumerators({{1013, "mm"}, {1019, "inch"}}).noUnit()
            .handling(Handling::ReadWrite),
        ExpectVariable(ID_trans2_flow_direction)
            .label("Flow Direction  |de|Durchflußrichtung  |fr|Sens de débit  |it|Direzione della portata  "
                   "|es|Sentido del flujo")
            .flags({14}).enumType(1, 0).defaultInt(0)
            .enumerators({{0, "+Direction  |de|+Richtung  |fr|Direction +  |it|+Direzione  |es|+ sentido"},
                          {1, "-Direction  |de|-Richtung  |fr|Direction -  |it|Direzione -  |es|- sentido"}})
            .noUnit().handling(Handling::ReadWrite),
        ExpectVariable(ID_trans2_zero_point)
            .label("Zero Point Offset  |de|Nullpunkt Offset  |fr|Offset point zéro  |it|Offset punto zero  "
                   "|es|Offset punto cero")
            .flags({14}).floatType("5.4f", "%G").defaultDouble(0.0).noRange().noUnit().handling(Handling::ReadWrite)
            .postEdit({ID_method_float_sync_trans2_sensor_zero_point_trans2_zero_point}).postRead({}),
        ExpectVariable(ID_trans2_zero_point_adjust)
            .label("Zero Point Adjust  |de|Nullpunkteinstellung  |fr|Réglage du point zéro  "
                   "|it|Impostazione del punto zero  |es|Ajuste punto cero")
            .flags({14}).enumType(1, 0).defaultInt(0)
            .enumerators({{0, "Cancel  |de|Abbrechen  |fr|Annuler  |it|Annulla  |es|Cancelar"},
                          {1, "Execute  |de|Ausführen  |fr|Exécuter  |it|Esegui  |es|Ejecutar"}})
            .noUnit().handling(Handling::ReadWrite),
        ExpectVariable(ID_trans2_zero_point_units)
            .label("Unit  |de|Einheit  |fr|Unité  |it|Unità  |es|Unidad")
            .help("Engineering unit to be displayed with the Digital Value representation,   Minimum Span, Upper "
                  "Range Value, Lower Range Value, Lower Sensor   Limit, and Upper Sensor Limit.  "
                  "|de|Physikal. Einheit angezeigt mit dem digitalen Wert für min. Meßspanne,   Meßende, "
                  "Meßanfang, untere Meßbereichsgrenze und obere Meßbereichsgrenze.  "
                  "|fr|Unité physique affichée avec la valeur numérique pour la plage de   mesure min., la fin de "
                  "la mesure, le début de la mesure, la limite   de l'étendue de mesure inférieure et la limite de "
                  "l'étendue de mesure   supérieure.  "
                  "|it|Unità visualizzata con il valore digitale per il campo min. di misurazione,   fine "
                  "misurazione, inizio misurazione, soglia inferiore campo di misurazione   e soglia superiore campo "
                  "di misurazione.  "
                  "|es|Unidad física que se visualiza con el valor digital del alcance mínimo,   inicio y final de "
                  "medida, límite inferior y límite superior del rango   de medida.")
            .flags({14}).enumType(2, 0).defaultInt(1062).enumerators({{1062, "mm/s"}}).noUnit()
            .handling(Handling::ReadWrite),
        ExpectVariable(ID_trans2_measurement_mode)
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

// Each help starts with the English text the device gives and goes on in the
// same four languages as its channel-1 twin, so that both channels say the
// same; two of them end with one blank. The nominal size's does not, while its
// twin's does: the twin is the same text with one blank after it.
TEST_F(Trans2FlowSettingsTest, HelpsStartWithTheEnglishTextAndSayTheSameAsChannelOne) {
    struct Case {
        int32_t id;
        int32_t twin;
        const char* english;
        bool endsWithBlank;
        const char* twinAddsAtTheEnd = "";
    };
    const Case cases[] = {
        {ID_trans2_calibration_factor, ID_trans1_calibration_factor,
         "Gain compensation value for the flow sensor, so that flow indication   is accurate as specified by "
         "the manufacturer.", false},
        {ID_trans2_low_flow_cutoff, ID_trans1_low_flow_cutoff,
         "Low flow threshold value underneath which the transmitter indicates   zero flow.", true},
        {ID_trans2_nominal_size, ID_trans1_nominal_size,
         "Ideal size of the measuring pipe, or process pipe size for insertion   type flow transmitter.", false,
         " "},
        {ID_trans2_nominal_size_units, ID_trans1_nominal_size_units,
         "Unit for the ideal size of the measuring pipe, or process pipe size   for insertion type flow "
         "transmitter.", false},
        {ID_trans2_flow_direction, ID_trans1_flow_direction,
         "Assigns an arbitrary positive or negative sign to the measured Flow   Rate value.", false},
        {ID_trans2_zero_point, ID_trans1_zero_point,
         "Offset compensation value for the flow sensor so that true zero flow   value can be indicated "
         "during no flow condition.", false},
        {ID_trans2_zero_point_adjust, ID_trans1_zero_point_adjust,
         "Initiates an adjustment cycle that determines the true zero point   offset value during no-flow "
         "process conditions.", false},
        {ID_trans2_measurement_mode, ID_trans1_measurement_mode,
         "Mode of flow measurement, either unidirectional or bidirectional   measurement.", true},
    };
    for (const Case& c : cases) {
        auto v = variable(c.id);
        auto twin = variable(c.twin);
        ASSERT_NE(v, nullptr);
        ASSERT_NE(twin, nullptr);
        const std::string help = v->getHelp().str();
        const std::string where = v->getcDefinition()->name().str();
        EXPECT_EQ(help.rfind(std::string(c.english) + "  |de|", 0), 0u) << where;
        EXPECT_EQ(help + c.twinAddsAtTheEnd, twin->getHelp().str()) << where;
        EXPECT_EQ(!help.empty() && help.back() == ' ', c.endsWithBlank) << where;
    }
}

TEST_F(Trans2FlowSettingsTest, EnumeratorHelpsAreTheUnitNamesOrEmpty) {
    struct Case {
        int32_t id;
        std::vector<std::string> helps;  // in enumerator order
    };
    const Case cases[] = {
        {ID_trans2_nominal_size_units,
         {"Millimeter  |fr|Millimètre  |it|Millimetri  |es|Milímentros",
          "inch  |de|Zoll  |fr|Pouce  |it|Pollice (in.)  |es|Pulgadas"}},
        {ID_trans2_zero_point_units,
         {"Millimeter per second  |de|Millimeter pro Sekunde  |fr|Millimètre par seconde  "
          "|it|Millimetri al secondo  |es|Milimetros por segundo"}},
        {ID_trans2_flow_direction, {"", ""}},
        {ID_trans2_zero_point_adjust, {"", ""}},
        {ID_trans2_measurement_mode, {"", ""}},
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
// whatever it is.
TEST_F(Trans2FlowSettingsTest, GainCompensationFactorKeepsTheHostsHandling) {
    const std::pair<bool, bool> handed[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& [read, write] : handed) {
        std::unique_ptr<CDDObject> object = fresh(ID_trans2_calibration_factor);
        auto* variable = dynamic_cast<CDDVariable*>(object.get());
        ASSERT_NE(variable, nullptr);
        variable->putHandling(DD_HANDLING_READ, read);
        variable->putHandling(DD_HANDLING_WRITE, write);
        auto v = request<CDDVariable>(std::move(object));
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->getHandling(DD_HANDLING_READ), read) << read << write;
        EXPECT_EQ(v->getHandling(DD_HANDLING_WRITE), write) << read << write;
    }
}

// The zero point's edit runs the method that copies it into the sensor's zero
// point; no other setting has an action, and none asks the host for anything.
TEST_F(Trans2FlowSettingsTest, OnlyTheZeroPointHasAnActionAndNoVariableAsksTheHost) {
    struct Case {
        int32_t id;
        std::vector<int32_t> postEdit;
    };
    const Case cases[] = {
        {ID_trans2_calibration_factor, {}},
        {ID_trans2_low_flow_cutoff, {}},
        {ID_trans2_nominal_size, {}},
        {ID_trans2_nominal_size_units, {}},
        {ID_trans2_flow_direction, {}},
        {ID_trans2_zero_point, {ID_method_float_sync_trans2_sensor_zero_point_trans2_zero_point}},
        {ID_trans2_zero_point_adjust, {}},
        {ID_trans2_zero_point_units, {}},
        {ID_trans2_measurement_mode, {}},
    };
    for (const Case& c : cases) {
        host.clearCalls();
        auto v = variable(c.id);
        ASSERT_NE(v, nullptr);
        const std::string where = v->getcDefinition()->name().str();
        EXPECT_TRUE(host.calls().empty()) << where;
        EXPECT_EQ(actionIds(v->getPostEditActions()), c.postEdit) << where;
        EXPECT_TRUE(actionIds(v->getPreEditActions()).empty()) << where;
        EXPECT_TRUE(actionIds(v->getPostReadActions()).empty()) << where;
        EXPECT_TRUE(actionIds(v->getPostWriteActions()).empty()) << where;
    }
}

TEST_F(Trans2FlowSettingsTest, CommandsReadAndWriteEachSettingOfBlockTwoAtItsIndex) {
    const int32_t block = ID_transducer_block_2;
    const std::vector<ExpectCommand> rows = {
        {ID_read_trans2_calibration_factor, DD_OPERATION_READ, block, 8, {ID_trans2_calibration_factor}},
        {ID_write_trans2_calibration_factor, DD_OPERATION_WRITE, block, 8, {ID_trans2_calibration_factor}},
        {ID_read_trans2_low_flow_cutoff, DD_OPERATION_READ, block, 9, {ID_trans2_low_flow_cutoff}},
        {ID_write_trans2_low_flow_cutoff, DD_OPERATION_WRITE, block, 9, {ID_trans2_low_flow_cutoff}},
        {ID_read_trans2_measurement_mode, DD_OPERATION_READ, block, 10, {ID_trans2_measurement_mode}},
        {ID_write_trans2_measurement_mode, DD_OPERATION_WRITE, block, 10, {ID_trans2_measurement_mode}},
        {ID_read_trans2_flow_direction, DD_OPERATION_READ, block, 11, {ID_trans2_flow_direction}},
        {ID_write_trans2_flow_direction, DD_OPERATION_WRITE, block, 11, {ID_trans2_flow_direction}},
        {ID_read_trans2_zero_point, DD_OPERATION_READ, block, 12, {ID_trans2_zero_point}},
        {ID_write_trans2_zero_point, DD_OPERATION_WRITE, block, 12, {ID_trans2_zero_point}},
        {ID_read_trans2_zero_point_adjust, DD_OPERATION_READ, block, 13, {ID_trans2_zero_point_adjust}},
        {ID_write_trans2_zero_point_adjust, DD_OPERATION_WRITE, block, 13, {ID_trans2_zero_point_adjust}},
        {ID_read_trans2_zero_point_units, DD_OPERATION_READ, block, 14, {ID_trans2_zero_point_units}},
        {ID_write_trans2_zero_point_units, DD_OPERATION_WRITE, block, 14, {ID_trans2_zero_point_units}},
        {ID_read_trans2_nominal_size, DD_OPERATION_READ, block, 15, {ID_trans2_nominal_size}},
        {ID_write_trans2_nominal_size, DD_OPERATION_WRITE, block, 15, {ID_trans2_nominal_size}},
        {ID_read_trans2_nominal_size_units, DD_OPERATION_READ, block, 16, {ID_trans2_nominal_size_units}},
        {ID_write_trans2_nominal_size_units, DD_OPERATION_WRITE, block, 16, {ID_trans2_nominal_size_units}},
    };
    for (const ExpectCommand& row : rows) check(*this, row);
}

// Channel 2's lengths follow channel 1's nominal-size unit; the zero point its
// own unit.
TEST_F(Trans2FlowSettingsTest, UnitRelationsNameTheirUnitAndRereadTheirValuesInOrder) {
    struct Case {
        int32_t id;
        int32_t unit;
        std::vector<int32_t> reread;
    };
    const Case cases[] = {
        {ID_unitrelation_trans2_nominal_size, ID_trans1_nominal_size_units,
         {ID_trans2_nominal_size, ID_trans2_circumference, ID_trans2_pipe_diameter, ID_trans2_wall_thickness,
          ID_trans2_liner_thickness, ID_trans2_sensor_wire_length, ID_trans2_sensor_distance,
          ID_trans2_sensor_path_length, ID_trans2_sensor_dev_sensor, ID_trans2_sensor_dev_path_length,
          ID_trans2_reference_value, ID_trans2_disp_wall_thickness, ID_TB2_TB_INLINE_DIAMETER,
          ID_TB2_TB_INLINE_WALLTHICKNESS}},
        {ID_unitrelation_trans2_zero_point, ID_trans2_zero_point_units, {ID_trans2_zero_point}},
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

constexpr const char* kFlowDirectionMember = "trans2_flow_direction";
constexpr const char* kFlowTabLabel = "Flow CH2  |de|Durchfluß K2  |fr|Débit CH2  |it|Portata CH2  |sp|Caudal CH2";

// The flow tab of the standard view, without and with the flow direction's member.
const std::vector<std::string> kFlowTabWithoutDirection = {
    "trans2_sensor_correction_factor q1", "trans1_volume_flow_units", "trans1_sound_velocity_units",
    "trans2_low_flow_cutoff", "trans2_measurement_mode", "trans2_nominal_size q1", "trans1_nominal_size_units",
    "trans2_volume_flow_lower_limit q1", "trans2_volume_flow_upper_limit q1"};

std::vector<std::string> flowTabWith(const std::string& fourth) {
    std::vector<std::string> lines = kFlowTabWithoutDirection;
    lines.insert(lines.begin() + 3, fourth);
    return lines;
}

constexpr const char* kFlowDirectionDescription = "Installation direction sensor  |de|Einbaurichtung Aufnehmer";

const std::vector<std::string> kFlowTabWithDirection =
    flowTabWith(std::string(kFlowDirectionMember) + " [" + kFlowDirectionDescription + "]");

class Trans2ViewsTest : public ItemTest {};

TEST_F(Trans2ViewsTest, MenusPutAccessLabelAndTheirItemsInOrder) {
    struct Case {
        int32_t id;
        enumDDAccessType access;
        const char* label;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {ID_Page_diagnosis_trans2, DD_ACCESS_1,
         "Transducer Block 2  |de|Transducer Block 2  |fr|Bloc transducteur 2  |it|Blocco trasduttore 2  "
         "|es|Bloque transductor 2",
         {"trans2_blk_object", "trans2_blk_parent_class", "trans2_blk_class", "trans2_blk_dd_reference",
          "trans2_blk_dd_rev", "trans2_blk_profile", "trans2_blk_profile_rev", "trans2_st_rev", "trans2_actual_mode"}},
        {ID_Page_display_trans2, DD_ACCESS_0, "Main values CH2  |de|Hauptwerte K2",
         {"Val_pv_display_trans2", "Val_trans2_sound_velocity_value", "Val_trans2_flow_velocity_value",
          "Val_trans2_signalstrength", "trans2_actual_mode", "phys_actual_error_code"}},
        {ID_Val_pv_display_trans2, DD_ACCESS_1,
         "Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica",
         {"trans2_volume_flow_value"}},
        {ID_Tab_m_trans2, DD_ACCESS_1, kFlowTabLabel,
         {"trans2_sensor_correction_factor q1", "trans1_volume_flow_units q1", "trans1_sound_velocity_units q1",
          "trans2_flow_direction", "trans2_low_flow_cutoff", "trans2_measurement_mode", "trans2_nominal_size q1",
          "trans1_nominal_size_units q1", "trans2_volume_flow_lower_limit q1", "trans2_volume_flow_upper_limit q1"}},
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

// On the plug-in as it stands: the tab shows the flow direction as the
// standard view's member when the plug-in's standard view holds that member,
// and leaves just that item out when it does not.
TEST_F(Trans2ViewsTest, FlowTabFollowsThePlugInsOwnStandardView) {
    const bool held = standard_view::pluginViewHolds(*this, kFlowDirectionMember);
    auto tab = menu(ID_Tab_s_trans2);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getAccess(), DD_ACCESS_1);
    EXPECT_EQ(tab->getLabel().str(), kFlowTabLabel);
    EXPECT_FALSE(tab->hasHelp());
    EXPECT_EQ(menuLines(*tab), held ? kFlowTabWithDirection : kFlowTabWithoutDirection);
}

class Trans2FlowTabWithDirectionTest : public standard_view::WithFlowDirections {};
class Trans2FlowTabWithoutDirectionTest : public standard_view::WithoutFlowDirections {};

TEST_F(Trans2FlowTabWithDirectionTest, TheFourthItemIsTheMembersItemWithItsDescriptionAndEmptyHelp) {
    auto tab = menu(ID_Tab_s_trans2, 7);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(menuLines(*tab), kFlowTabWithDirection);
    const CDDMenuItem& direction = tab->menuItems()->at(3);
    EXPECT_TRUE(direction.hasHelp());
    EXPECT_EQ(direction.getHelp().str(), "");
    // The collection for the member's item, then again for its texts, each
    // with the request's context; nothing else is asked.
    EXPECT_EQ(host.callStrings(),
              (std::vector<std::string>{"getDefinitionProvider()", "getCollection(7, stdView)",
                                        "getDefinitionProvider()",
                                        "getCollectionMemberItem(7, stdView, trans2_flow_direction)",
                                        "getDefinitionProvider()", "getCollection(7, stdView)"}));
}

// Host calls of the member item, counted from the request: 1 provider,
// 2 collection, 3 provider, 4 member item, 5 provider, 6 collection again.
// Without the item, the tab goes on without it; with the item but without its
// texts, the item stays, without them.
TEST_F(Trans2FlowTabWithDirectionTest, AHostThatAnswersNullLeavesOutOnlyWhatItCannotGive) {
    struct Case {
        int32_t call;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {1, kFlowTabWithoutDirection},           {2, kFlowTabWithoutDirection},
        {3, kFlowTabWithoutDirection},           {4, kFlowTabWithoutDirection},
        {5, flowTabWith(kFlowDirectionMember)},  {6, flowTabWith(kFlowDirectionMember)},
    };
    for (const Case& c : cases) {
        host.clearFaults();
        host.clearCalls();
        host.faultAtCall(c.call, host::RecordingHost::CallFault::AnswerNull);
        auto tab = menu(ID_Tab_s_trans2);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(menuLines(*tab), c.lines) << "null at call " << c.call;
    }
}

TEST_F(Trans2FlowTabWithoutDirectionTest, AViewWithoutTheMemberLeavesOutOnlyThatItem) {
    auto tab = menu(ID_Tab_s_trans2);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(menuLines(*tab), kFlowTabWithoutDirection);
    EXPECT_EQ(host.callsOf("getCollection").size(), 1u);
    EXPECT_EQ(host.callsOf("getCollectionMemberItem").size(), 1u);
}

}  // namespace
}  // namespace trans2_flow_views_test
