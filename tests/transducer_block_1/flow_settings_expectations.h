// What both channels' flow settings (gain compensation, low-flow cut-off,
// nominal size, flow direction, zero point, measurement mode), their commands
// and unit relations, and the views that show them answer. Each channel's test
// keeps what differs: the flow direction's entries, the flow tab of the
// measuring view, and how a help compares with the other channel's.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "support/Expectations.h"
#include "support/StandardViewStandIn.h"
#include "transducer_block_1/channel_items.h"

namespace flow_settings_expectations {

// One channel's flow settings, the items their unit relations reread, and its views.
struct FlowSettingItems {
    int32_t block;
    const char* prefix;  // the beginning of its items' names, "trans<n>"
    Setting calibrationFactor, lowFlowCutoff, measurementMode, flowDirection, zeroPoint, zeroPointAdjust,
        zeroPointUnits, nominalSize, nominalSizeUnits;
    int32_t zeroPointSync;  // the method that copies the zero point into the sensor's
    int32_t nominalSizeRelation, zeroPointRelation;
    std::vector<int32_t> lengths;  // what the nominal size's unit relation rereads after the nominal size
    int32_t displayPage, pvDisplay, flowTab;
    const char* displayPageLabel;
    const char* flowTabLabel;

    std::vector<int32_t> variables() const {
        return {calibrationFactor.variable, lowFlowCutoff.variable,   nominalSize.variable,
                nominalSizeUnits.variable,  flowDirection.variable,   zeroPoint.variable,
                zeroPointAdjust.variable,   zeroPointUnits.variable,  measurementMode.variable};
    }
};

#define TB_FLOW_SETTING_ITEMS(n)                                                                                     \
    FlowSettingItems {                                                                                               \
        ID_transducer_block_##n, "trans" #n, TB_SETTING(n, calibration_factor), TB_SETTING(n, low_flow_cutoff),      \
            TB_SETTING(n, measurement_mode), TB_SETTING(n, flow_direction), TB_SETTING(n, zero_point),               \
            TB_SETTING(n, zero_point_adjust), TB_SETTING(n, zero_point_units), TB_SETTING(n, nominal_size),          \
            TB_SETTING(n, nominal_size_units),                                                                       \
            ID_method_float_sync_trans##n##_sensor_zero_point_trans##n##_zero_point,                                 \
            ID_unitrelation_trans##n##_nominal_size, ID_unitrelation_trans##n##_zero_point,                          \
            {ID_trans##n##_circumference, ID_trans##n##_pipe_diameter, ID_trans##n##_wall_thickness,                 \
             ID_trans##n##_liner_thickness, ID_trans##n##_sensor_wire_length, ID_trans##n##_sensor_distance,         \
             ID_trans##n##_sensor_path_length, ID_trans##n##_sensor_dev_sensor, ID_trans##n##_sensor_dev_path_length, \
             ID_trans##n##_reference_value, ID_trans##n##_disp_wall_thickness, ID_TB##n##_TB_INLINE_DIAMETER,        \
             ID_TB##n##_TB_INLINE_WALLTHICKNESS},                                                                    \
            ID_Page_display_trans##n, ID_Val_pv_display_trans##n, ID_Tab_s_trans##n,                                 \
            "Main values CH" #n "  |de|Hauptwerte K" #n,                                                             \
            "Flow CH" #n "  |de|Durchfluß K" #n "  |fr|Débit CH" #n "  |it|Portata CH" #n "  |sp|Caudal CH" #n       \
    }

inline const FlowSettingItems kChannel1 = TB_FLOW_SETTING_ITEMS(1);
inline const FlowSettingItems kChannel2 = TB_FLOW_SETTING_ITEMS(2);

// --- Variables --------------------------------------------------------------

// Every setting's type, formats, range, default, enumerators and handling but
// the flow direction's entries, which the channels word differently.
inline std::vector<ExpectVariable> variableRows(const FlowSettingItems& items) {
    return {
        ExpectVariable(items.calibrationFactor.variable)
            .label("Gain Compensation Factor  |de|Kompensationsfaktor  |fr|Facteur de compensation  "
                   "|it|Fattore di compensazione  |es|Factor de compensación")
            .flags({14}).floatType(".6f", "8.6f").defaultDouble(1.0).rangeDouble(0.1, 9.9).noUnit()
            .handling(Handling::Untouched).postEdit({}).postRead({}),
        ExpectVariable(items.lowFlowCutoff.variable)
            .label("Low Flow Cut Off  |de|Einpkt. Schleichm.  |it|Soppressione delle quantità diffuse  "
                   "|es|Supresión de flujo lento")
            .flags({14}).floatType("7.6f", "%G").defaultDouble(0.0).rangeDouble(0.0, 999999.0).noUnit()
            .handling(Handling::ReadWrite),
        ExpectVariable(items.nominalSize.variable)
            .label("Normal Size  |de|Nenndurchmesser  |fr|Diamètre nominal   |it|Diametro nominale  "
                   "|es|Diámetro nominal")
            .flags({14}).floatType().defaultDouble(50.0).noRange().noUnit().handling(Handling::ReadWrite),
        ExpectVariable(items.nominalSizeUnits.variable)
            .label("Normal Size Unit  |de|Einheit Nenndurchmesser  |fr|Unité Diamètre nominal  "
                   "|it|Unità Diametro nominale  |es|Unidad Diámetro nominal")
            .flags({14}).enumType(2, 0).defaultInt(1013).enumerators({{1013, "mm"}, {1019, "inch"}}).noUnit()
            .handling(Handling::ReadWrite),
        ExpectVariable(items.flowDirection.variable)
            .label("Flow Direction  |de|Durchflußrichtung  |fr|Sens de débit  |it|Direzione della portata  "
                   "|es|Sentido del flujo")
            .flags({14}).enumType(1, 0).defaultInt(0).noUnit().handling(Handling::ReadWrite),
        ExpectVariable(items.zeroPoint.variable)
            .label("Zero Point Offset  |de|Nullpunkt Offset  |fr|Offset point zéro  |it|Offset punto zero  "
                   "|es|Offset punto cero")
            .flags({14}).floatType("5.4f", "%G").defaultDouble(0.0).noRange().noUnit().handling(Handling::ReadWrite)
            .postEdit({items.zeroPointSync}).postRead({}),
        ExpectVariable(items.zeroPointAdjust.variable)
            .label("Zero Point Adjust  |de|Nullpunkteinstellung  |fr|Réglage du point zéro  "
                   "|it|Impostazione del punto zero  |es|Ajuste punto cero")
            .flags({14}).enumType(1, 0).defaultInt(0)
            .enumerators({{0, "Cancel  |de|Abbrechen  |fr|Annuler  |it|Annulla  |es|Cancelar"},
                          {1, "Execute  |de|Ausführen  |fr|Exécuter  |it|Esegui  |es|Ejecutar"}})
            .noUnit().handling(Handling::ReadWrite),
        ExpectVariable(items.zeroPointUnits.variable)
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
        ExpectVariable(items.measurementMode.variable)
            .label("Mode  |de|Modus  |fr|Mode  |it|Modo  |es|Modo")
            .flags({14}).enumType(1, 0).defaultInt(0)
            .enumerators({{0, "Unidirectional  |de|Eine Richtung  |fr|Unidirectionnel  |it|Una direzione  "
                              "|es|Unidireccional"},
                          {1, "Bidirectional  |de|Beide Richtungen  |fr|Bidirectionnel  |it|Entrambe le direzioni  "
                              "|es|Bidireccional"}})
            .noUnit().handling(Handling::ReadWrite),
    };
}

// A help's English beginning, as the device gives it, and whether the help
// ends with one blank.
struct HelpCase {
    int32_t id;
    const char* english;
    bool endsWithBlank;
};

inline std::vector<HelpCase> helpCases(const FlowSettingItems& items) {
    return {
        {items.calibrationFactor.variable,
         "Gain compensation value for the flow sensor, so that flow indication   is accurate as specified by the "
         "manufacturer.",
         false},
        {items.lowFlowCutoff.variable,
         "Low flow threshold value underneath which the transmitter indicates   zero flow.", true},
        {items.nominalSize.variable,
         "Ideal size of the measuring pipe, or process pipe size for insertion   type flow transmitter.", true},
        {items.nominalSizeUnits.variable,
         "Unit for the ideal size of the measuring pipe, or process pipe size   for insertion type flow transmitter.",
         false},
        {items.flowDirection.variable,
         "Assigns an arbitrary positive or negative sign to the measured Flow   Rate value.", false},
        {items.zeroPoint.variable,
         "Offset compensation value for the flow sensor so that true zero flow   value can be indicated during no "
         "flow condition.",
         false},
        {items.zeroPointAdjust.variable,
         "Initiates an adjustment cycle that determines the true zero point   offset value during no-flow process "
         "conditions.",
         false},
        {items.measurementMode.variable,
         "Mode of flow measurement, either unidirectional or bidirectional   measurement.", true},
    };
}

// The help starts with the English text and goes on in the four other
// languages in order, one segment each, ending with one blank or none as
// stated. Returns the help.
inline std::string checkHelp(ItemTest& test, int32_t id, const char* english, bool endsWithBlank) {
    std::unique_ptr<CDDVariable> v = test.variable(id);
    EXPECT_NE(v, nullptr) << id;
    if (v == nullptr) return "";
    const std::string help = v->getHelp().str();
    const std::string where = v->getcDefinition()->name().str();
    EXPECT_EQ(help.rfind(std::string(english) + "  |de|", 0), 0u) << where;
    std::size_t at = 0;
    for (const char* tag : {"  |de|", "  |fr|", "  |it|", "  |es|"}) {
        const std::size_t found = help.find(tag, at);
        EXPECT_NE(found, std::string::npos) << where << tag;
        if (found != std::string::npos) at = found + 1;
    }
    EXPECT_EQ(help.find('|', at + 5), std::string::npos) << where << ": one segment per language";
    const bool blank = !help.empty() && help.back() == ' ';
    const bool twoBlanks = help.size() > 1 && help[help.size() - 2] == ' ';
    EXPECT_EQ(blank, endsWithBlank) << where;
    EXPECT_FALSE(blank && twoBlanks) << where;
    return help;
}

// The enumerators' helps: the units' long names, none elsewhere.
inline void checkEnumeratorHelps(ItemTest& test, const FlowSettingItems& items) {
    struct Case {
        int32_t id;
        std::vector<std::string> helps;  // in enumerator order
    };
    const Case cases[] = {
        {items.nominalSizeUnits.variable,
         {"Millimeter  |fr|Millimètre  |it|Millimetri  |es|Milímentros",
          "inch  |de|Zoll  |fr|Pouce  |it|Pollice (in.)  |es|Pulgadas"}},
        {items.zeroPointUnits.variable,
         {"Millimeter per second  |de|Millimeter pro Sekunde  |fr|Millimètre par seconde  |it|Millimetri al secondo  "
          "|es|Milimetros por segundo"}},
        {items.flowDirection.variable, {"", ""}},
        {items.zeroPointAdjust.variable, {"", ""}},
        {items.measurementMode.variable, {"", ""}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CDDVariable> v = test.variable(c.id);
        ASSERT_NE(v, nullptr);
        ASSERT_NE(v->typeInfo(), nullptr);
        EXPECT_EQ(enumeratorHelps(*v), c.helps) << v->getcDefinition()->name().str();
    }
}

// The zero point's edit runs the method that copies it into the sensor's zero
// point; no other setting has an action.
inline void checkActions(ItemTest& test, const FlowSettingItems& items) {
    for (int32_t id : items.variables()) {
        std::unique_ptr<CDDVariable> v = test.variable(id);
        ASSERT_NE(v, nullptr);
        const std::string where = v->getcDefinition()->name().str();
        const std::vector<int32_t> postEdit =
            id == items.zeroPoint.variable ? std::vector<int32_t>{items.zeroPointSync} : std::vector<int32_t>{};
        EXPECT_EQ(actionIds(v->getPostEditActions()), postEdit) << where;
        EXPECT_TRUE(actionIds(v->getPreEditActions()).empty()) << where;
        EXPECT_TRUE(actionIds(v->getPostReadActions()).empty()) << where;
        EXPECT_TRUE(actionIds(v->getPostWriteActions()).empty()) << where;
    }
}

// --- Commands and unit relations ------------------------------------------

inline std::vector<ExpectCommand> commandRows(const FlowSettingItems& items) {
    return settingCommands(items.block, {{items.calibrationFactor, 8},
                                         {items.lowFlowCutoff, 9},
                                         {items.measurementMode, 10},
                                         {items.flowDirection, 11},
                                         {items.zeroPoint, 12},
                                         {items.zeroPointAdjust, 13},
                                         {items.zeroPointUnits, 14},
                                         {items.nominalSize, 15},
                                         {items.nominalSizeUnits, 16}});
}

// The nominal size's relation names `lengthUnit` and rereads the nominal size
// and the lengths, in order; the zero point's names its own unit. Neither asks
// the host anything or carries texts.
inline void checkUnitRelations(ItemTest& test, const FlowSettingItems& items, int32_t lengthUnit) {
    struct Case {
        int32_t id;
        int32_t unit;
        std::vector<int32_t> reread;
    };
    std::vector<int32_t> lengths = {items.nominalSize.variable};
    lengths.insert(lengths.end(), items.lengths.begin(), items.lengths.end());
    const Case cases[] = {
        {items.nominalSizeRelation, lengthUnit, lengths},
        {items.zeroPointRelation, items.zeroPointUnits.variable, {items.zeroPoint.variable}},
    };
    for (const Case& c : cases) {
        test.host.clearCalls();
        std::unique_ptr<CDDUnit> relation = test.unitRelation(c.id);
        ASSERT_NE(relation, nullptr);
        EXPECT_TRUE(test.host.calls().empty()) << c.id;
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

// --- Views ------------------------------------------------------------------

// The main values page and the volume flow's display.
inline std::vector<ExpectMenu> displayMenus(const FlowSettingItems& items) {
    const std::string n = items.prefix;
    return {
        {items.displayPage, DD_ACCESS_0, items.displayPageLabel,
         {"Val_pv_display_" + n, "Val_" + n + "_sound_velocity_value", "Val_" + n + "_flow_velocity_value",
          "Val_" + n + "_signalstrength", n + "_actual_mode", "phys_actual_error_code"}},
        {items.pvDisplay, DD_ACCESS_1,
         "Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica",
         {n + "_volume_flow_value"}},
    };
}

// The flow tab of the standard view without the flow direction's member: the
// channel's own settings and limits, channel 1's units.
inline std::vector<std::string> flowTabWithoutDirection(const FlowSettingItems& items) {
    const std::string n = items.prefix;
    return {n + "_sensor_correction_factor q1", "trans1_volume_flow_units", "trans1_sound_velocity_units",
            n + "_low_flow_cutoff", n + "_measurement_mode", n + "_nominal_size q1", "trans1_nominal_size_units",
            n + "_volume_flow_lower_limit q1", n + "_volume_flow_upper_limit q1"};
}

inline std::string flowDirectionMember(const FlowSettingItems& items) {
    return std::string(items.prefix) + "_flow_direction";
}

// The tab with `fourth` as its fourth item.
inline std::vector<std::string> flowTabWith(const FlowSettingItems& items, const std::string& fourth) {
    std::vector<std::string> lines = flowTabWithoutDirection(items);
    lines.insert(lines.begin() + 3, fourth);
    return lines;
}

// The tab with the member's item, which shows the standard view's description.
inline std::vector<std::string> flowTabWithDirection(const FlowSettingItems& items) {
    return flowTabWith(items,
                       flowDirectionMember(items) + " [" + standard_view::kFlowDirectionDescription + "]");
}

// On the plug-in as it stands: the tab shows the flow direction as the
// standard view's member when the plug-in's standard view holds that member,
// and leaves just that item out when it does not.
inline void checkFlowTabOnThePlugInsOwnView(ItemTest& test, const FlowSettingItems& items) {
    const bool held = standard_view::pluginViewHolds(test, flowDirectionMember(items).c_str());
    std::unique_ptr<CDDMenu> tab = test.menu(items.flowTab);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getAccess(), DD_ACCESS_1);
    EXPECT_EQ(tab->getLabel().str(), items.flowTabLabel);
    EXPECT_FALSE(tab->hasHelp());
    EXPECT_EQ(menuLines(*tab), held ? flowTabWithDirection(items) : flowTabWithoutDirection(items));
}

// With the member in the view: the fourth item is the member's, with its
// description and the empty help, and the host is asked, with the request's
// context, for the collection for the member's item, then again for its texts.
inline void checkFlowTabWithTheMember(ItemTest& test, const FlowSettingItems& items) {
    std::unique_ptr<CDDMenu> tab = test.menu(items.flowTab, 7);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(menuLines(*tab), flowTabWithDirection(items));
    const CDDMenuItem& direction = tab->menuItems()->at(3);
    EXPECT_TRUE(direction.hasHelp());
    EXPECT_EQ(direction.getHelp().str(), "");
    EXPECT_EQ(direction.getQualificationMask(), 0u);
    EXPECT_EQ(test.host.callStrings(),
              (std::vector<std::string>{"getDefinitionProvider()", "getCollection(7, stdView)",
                                        "getDefinitionProvider()",
                                        "getCollectionMemberItem(7, stdView, " + flowDirectionMember(items) + ")",
                                        "getDefinitionProvider()", "getCollection(7, stdView)"}));
}

// Host calls of the member item, counted from the request: 1 provider,
// 2 collection, 3 provider, 4 member item, 5 provider, 6 collection again.
// Without the item, the tab goes on without it; with the item but without its
// texts, the item stays, without them.
inline void checkFlowTabWithNullAnswers(ItemTest& test, const FlowSettingItems& items) {
    struct Case {
        int32_t call;
        std::vector<std::string> lines;
    };
    const std::vector<std::string> without = flowTabWithoutDirection(items);
    const std::vector<std::string> bare = flowTabWith(items, flowDirectionMember(items));
    const std::vector<Case> cases = {
        {1, without}, {2, without}, {3, without}, {4, without}, {5, bare}, {6, bare},
    };
    for (const Case& c : cases) {
        test.host.clearFaults();
        test.host.clearCalls();
        test.host.faultAtCall(c.call, host::RecordingHost::CallFault::AnswerNull);
        std::unique_ptr<CDDMenu> tab = test.menu(items.flowTab);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(menuLines(*tab), c.lines) << "null at call " << c.call;
    }
}

// A view without the member leaves out only that item, asking once for the
// collection and once for the member.
inline void checkFlowTabWithoutTheMember(ItemTest& test, const FlowSettingItems& items) {
    std::unique_ptr<CDDMenu> tab = test.menu(items.flowTab);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(menuLines(*tab), flowTabWithoutDirection(items));
    EXPECT_EQ(test.host.callsOf("getCollection").size(), 1u);
    EXPECT_EQ(test.host.callsOf("getCollectionMemberItem").size(), 1u);
}

}  // namespace flow_settings_expectations
