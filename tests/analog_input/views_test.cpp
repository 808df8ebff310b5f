// Analog-input block: its collections, its display, diagnosis, alarm and
// simulation menus, and its parameter tabs.
//
// The expectations are stated on a block's item IDs and its own values, so
// that every analog-input block can be checked against them.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "items/analog_input/Block.h"
#include "items/analog_input/Functions.h"
#include "support/Expectations.h"

namespace analog_input_views_test {
namespace {

// --- What a block's views depend on -----------------------------------------

struct BlockViews {
    // The block's item IDs, from which every expected row is built. It is held by reference into
    // the block record, so a BlockViews is valid only while that record lives.
    const CAnalogInputItems& items;
    std::string outLabel;      // the windows, pages and main tabs that name the block
    std::string channelLabel;  // the main collection's members, the value display and the display group
    // The access the diagnosis page must report. The variant test changes it to check that the
    // page follows the block's record and not a fixed value.
    enumDDAccessType diagnosisAccess;
    // When true, displayMenus appends the short collection's alarm_sum member to the output group,
    // and the request for that group is then expected to make six host calls.
    bool alarmSumInOutputGroup;  // the output display group ends with the short collection's alarm summary
};

// Built from the first entry of kAnalogInputBlocks, with diagnosis access 0 and no alarm summary
// in the output group. The first case of the variant test uses these same two values.
BlockViews block1() {
    return {kAnalogInputBlocks[0]->items,
            "Volume flow CH1  |de|Volumenfluss K1  |fr|Débit volumétrique CH1  |it|Portata volumetrica CH1",
            "Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica", DD_ACCESS_0, false};
}

// --- Texts every analog-input block shares ----------------------------------

const char* const kOutValueHelp =
    "Output Value: Process variable (including transfer function and damping   settings). In MAN mode the output "
    "value may be specified by an operator.  |de|Ausgangswert: Prozeßgröße (einschließlich Kennlinien- und "
    "Dämpfungseinstellungen).   Im MAN-Modus wird der Ausgangswert vom Anwender definiert.  |fr|Valeur de sortie : "
    "grandeur de processus (y compris caractéristique   et réglages d'amorti). en mode MAN, la valeur de sortie est "
    "définie   par l'utilisateur.  |it|Valore di uscita: grandezza di processo (incluse le curve caratteri    "
    "stiche e le impostazioni di smorzamento). In modalità MAN il valore   di uscita viene definito dall'utiente.  "
    "|es|Valor de salida: variable de proceso (incluye ajustes de características   y atenuación). En el modo MAN, "
    "el valor de salida lo especifica el   operador. ";
// The alarm overview's help. The null-host test checks that it survives when a member item of that
// page cannot be resolved.
const char* const kOverviewHelp =
    "Column 1: limit, column 2: state, column 3: alarm value  |de|Spalte 1: Grenzwert, Spalte 2: Zustand, Spalte 3: "
    "Alarmwert  |fr|Colonne 1 : Valeur limite, Colonne 2 : Etat, Colonne 3 : Valeur de l'alarme  |it|Colonna 1: "
    "Valore limite, colonna 2: stato, colonna 3: valore di allarme  |es|Columna 1: límite, Columna 2: estado, "
    "Columna 3: valor alarma";
// Serves three roles: the out member's description in the blank collection, the bar display's
// label, and the simulation output group's label.
const char* const kOutputValue =
    "Output Value  |de|Ausgangswert  |fr|Valeur de sortie  |it|Valore di uscita  |es|Valor de salida";
// Serves as the short collection's alarm_sum description and as the alarm summary page's label, so
// both expectations move together.
const char* const kAlarmSummary =
    "Alarm Summary  |de|Summenalarm  |fr|Alarme groupée  |it|Allarme cumulativo  |es|Alarma agrupada";
const char* const kActualMode = "Actual Mode  |de|Aktueller Modus  |fr|Mode actuel  |it|Modo attuale  |es|Modo actual";
const char* const kSimulation = "Simulation  |de|Simulation  |fr|Simulation  |it|Simulazione  |es|Simulación";
// The eight state and value descriptions are reached only through blankMember, so the collection
// rows and the overview's menu lines draw on the same texts.
const char* const kLoLoState =
    "Status Lower Limit Alarm  |de|Status Unterer Alarmgrenzwert  |fr|Etat Limite d'alarme inférieure  |it|Stato "
    "Valore limite inferiore allarme  |es|Status Valor límite inferior de la alarma";
const char* const kLoState =
    "Status Lower Limit Warning  |de|Status Unterer Warngrenzwert  |fr|Etat Limite d'avertissement inférieure  "
    "|it|Stato Valore limite inferiore avviso  |es|Status Valor límite inferior de advertencia";
const char* const kHiState =
    "Status Upper Limit Warning  |de|Status Oberer Warngrenzwert  |fr|Etat Limite d'avertissement supérieure  "
    "|it|Stato Valore limite superiore avviso  |es|Status Valor límite superior de advertencia";
const char* const kHiHiState =
    "Status Upper Limit Alarm  |de|Status Oberer Alarmgrenzwert  |fr|Etat Limite d'alarme supérieure  |it|Stato "
    "Valore limite superiore allarme  |es|Status Valor límite superior de la alarma";
const char* const kLoLoValue =
    "Output Value Lower Alarm  |de|Ausgangswert Alarm Unten  |fr|Valeur de sortie d'alarme inférieure  |it|Valore "
    "di uscita inferiore allarme  |es|Valor de salida inferior de la alarma";
const char* const kLoValue =
    "Output Value Lower Warning  |de|Ausgangswert Warnung Unten  |fr|Valeur de sortie d'avertissement inférieure  "
    "|it|Valore di uscita inferiore avviso  |es|Valor de salida inferior de advertencia";
const char* const kHiValue =
    "Output Value Upper Warning  |de|Ausgangswert Warnung Oben  |fr|Valeur de sortie d'avertissement supérieure  "
    "|it|Valore di uscita superiore  avviso  |es|Valor de salida superior de advertencia";
const char* const kHiHiValue =
    "Output Value Upper Alarm  |de|Ausgangswert Alarm Oben  |fr|Valeur de sortie d'alarme supérieure  |it|Valore di "
    "uscita superiore allarme  |es|Valor de salida superior de la alarma";

// --- Collections ------------------------------------------------------------

struct ExpectMember {
    // The member's name as the member set reports it; expectedHostCalls also uses it in the
    // getCollectionMemberItem call string.
    std::string name;
    // The item ID that the member's definition must carry.
    int32_t item;
    std::string description;
};

// One expected collection: its item ID and its members, in the exact order that memberSet must
// report them, since check compares them by index.
struct ExpectCollection {
    int32_t id;
    std::vector<ExpectMember> members;
};

// The blank collection's members that the alarm overview shows, each with its
// item and description, by name.
ExpectMember blankMember(const CAnalogInputItems& i, const std::string& name) {
    // The table is rebuilt on each call and searched by name. This lets collections() list the
    // alarm members from lo_lo up while the overview lists them from hi_hi down, both from one
    // source.
    const std::vector<ExpectMember> members = {
        {"lo_lo_alm_state", i.func_AI_lo_lo_alm_state, kLoLoState},
        {"lo_alm_state", i.func_AI_lo_alm_state, kLoState},
        {"hi_alm_state", i.func_AI_hi_alm_state, kHiState},
        {"hi_hi_alm_state", i.func_AI_hi_hi_alm_state, kHiHiState},
        {"lo_lo_alm_value", i.func_AI_lo_lo_alm_value, kLoLoValue},
        {"lo_alm_value", i.func_AI_lo_alm_value, kLoValue},
        {"hi_alm_value", i.func_AI_hi_alm_value, kHiValue},
        {"hi_hi_alm_value", i.func_AI_hi_hi_alm_value, kHiHiValue},
    };
    for (const ExpectMember& m : members) {
        if (m.name == name) return m;
    }
    // An unknown name records a non-fatal failure and returns a value-initialised member (item 0,
    // empty name and description). The test goes on, and the comparisons against that empty member
    // fail in turn.
    ADD_FAILURE() << "no blank member " << name;
    return {};
}

// Three rows: the main collection, whose four members are all described by channelLabel; the short
// collection, with only alarm_sum; and the blank collection. Only the main collection has
// simulate_value.
std::vector<ExpectCollection> collections(const BlockViews& b) {
    const CAnalogInputItems& i = b.items;
    std::vector<ExpectMember> blank = {
        {"actual_mode", i.func_AI_actual_mode, kActualMode},
        {"simulation_enabled", i.func_AI_simulation_enabled, kSimulation},
        {"out", i.func_AI_out_value, kOutputValue},
    };
    // This order fixes the blank collection's expected order: the four states from lo_lo to hi_hi,
    // then the four values in the same order. That gives 3 + 8 = 11 members.
    for (const char* name : {"lo_lo_alm_state", "lo_alm_state", "hi_alm_state", "hi_hi_alm_state", "lo_lo_alm_value",
                             "lo_alm_value", "hi_alm_value", "hi_hi_alm_value"}) {
        blank.push_back(blankMember(i, name));
    }
    return {
        {i.func,
         {{"actual_mode", i.func_AI_actual_mode, b.channelLabel},
          {"simulation_enabled", i.func_AI_simulation_enabled, b.channelLabel},
          {"out", i.func_AI_out_value, b.channelLabel},
          {"simulate_value", i.func_AI_simulate_value, b.channelLabel}}},
        {i.func_short, {{"alarm_sum", i.func_AI_current_state_alarm_sum, kAlarmSummary}}},
        {i.func_blank, blank},
    };
}

// The collection's empty label, no help, and its members in order, each with
// its item, description and empty help; a request asks the host nothing.
void check(ItemTest& test, const ExpectCollection& row) {
    // The recorded calls are cleared first, so the emptiness check below sees only the calls made
    // by this one collection request.
    test.host.clearCalls();
    std::unique_ptr<CDDCollection> c = test.collection(row.id);
    ASSERT_NE(c, nullptr) << row.id;
    const std::string where = test.host.nameOf(row.id);
    // Building a collection must not call the host at all, unlike a menu that shows collection
    // members.
    EXPECT_TRUE(test.host.calls().empty()) << where;
    // The label must be present yet empty, while help must be absent, not merely empty.
    EXPECT_TRUE(c->hasLabel()) << where;
    EXPECT_EQ(c->getLabel().str(), "") << where;
    EXPECT_FALSE(c->hasHelp()) << where;
    const CDDMemberSet* members = c->memberSet();
    ASSERT_NE(members, nullptr) << where;
    // Asserting on the count ends the check before the loop, so at(k) and row.members[k] both stay
    // in range.
    ASSERT_EQ(members->size(), static_cast<int32_t>(row.members.size())) << where;
    for (int32_t k = 0; k < members->size(); ++k) {
        const CDDMember& actual = members->at(k);
        const ExpectMember& expected = row.members[static_cast<std::size_t>(k)];
        EXPECT_EQ(actual.getName().str(), expected.name) << where << " member " << k;
        // Asserted rather than expected, because the next two lines dereference the definition.
        ASSERT_NE(actual.getDefinition(), nullptr) << where << " " << expected.name;
        EXPECT_EQ(actual.getDefinition()->getID(), expected.item) << where << " " << expected.name;
        EXPECT_EQ(actual.getDescription().str(), expected.description) << where << " " << expected.name;
        EXPECT_EQ(actual.getHelp().str(), "") << where << " " << expected.name;
    }
}

// --- Menus ------------------------------------------------------------------

// A menu entry: an item shown by its own definition, or a collection's member
// (the member's item, with the member's description and empty help).
struct Entry {
    int32_t item;
    // A qualified entry is expected with " q1" appended to its menu line.
    bool qualified = false;
    // A non-zero collection makes this a member entry. Its line then gains " [description]", its
    // menu item must carry an empty help, and its request must make six host calls.
    int32_t collection = 0;  // 0: a plain item
    // The member's name, which appears in the expected getCollectionMemberItem call.
    std::string member;
    std::string description;
};

// A plain item with no qualifier and no collection; q1 below differs only in the qualified flag.
Entry plain(int32_t item) { return {item, false, 0, "", ""}; }
Entry q1(int32_t item) { return {item, true, 0, "", ""}; }
// A member entry is never qualified. It takes its item and description from the member, and the
// collection ID that its host calls will name.
Entry fromMember(int32_t collection, const ExpectMember& m) {
    return {m.item, false, collection, m.name, m.description};
}

struct ExpectView {
    int32_t id;
    enumDDAccessType access;
    std::string label;
    // A null help means the menu must report hasHelp() false. An empty string would instead demand
    // help that is present but empty.
    const char* help;  // null: no help
    // The entries in the exact order that menuLines must list them.
    std::vector<Entry> items;
};

// Each of the four limit pages has this shape: three plain alarm items, the limit qualified, then
// the alarm value. For example, the upper-limit-alarm page is hi_hi_alm_unacknowledged,
// hi_hi_alm_state, hi_hi_alm_subcode, hi_hi_lim q1, hi_hi_alm_value.
std::vector<Entry> alarmPage(int32_t unacknowledged, int32_t state, int32_t subcode, int32_t limit, int32_t value) {
    return {plain(unacknowledged), plain(state), plain(subcode), q1(limit), plain(value)};
}

// The twenty display, diagnosis, alarm and simulation menus.
std::vector<ExpectView> displayMenus(const BlockViews& b) {
    const CAnalogInputItems& i = b.items;
    // Shared by the two online alarm windows, whose rows differ only in access: 0 for the S
    // window, 1 for the M window.
    const std::vector<Entry> alarmPages = {plain(i.Page_alarm_overview_func), plain(i.Page_alarm_sum_func),
                                           plain(i.Page_alarm_hi_hi_alm_func), plain(i.Page_alarm_hi_alm_func),
                                           plain(i.Page_alarm_lo_alm_func), plain(i.Page_alarm_lo_lo_alm_func)};
    // The four limits come first, so the first member entry sits at index 4. The null-host test
    // depends on that position.
    std::vector<Entry> overview = {q1(i.func_AI_hi_hi_lim), q1(i.func_AI_hi_lim), q1(i.func_AI_lo_lim),
                                   q1(i.func_AI_lo_lo_lim)};
    // Here the states run from hi_hi down to lo_lo, the reverse of the blank collection's own
    // order, so the overview's order is checked separately.
    for (const char* name : {"hi_hi_alm_state", "hi_alm_state", "lo_alm_state", "lo_lo_alm_state", "hi_hi_alm_value",
                             "hi_alm_value", "lo_alm_value", "lo_lo_alm_value"}) {
        overview.push_back(fromMember(i.func_blank, blankMember(i, name)));
    }
    // Three entries, or four when the block puts the alarm summary here. The fourth entry is a
    // member entry and therefore adds six expected host calls.
    std::vector<Entry> outputGroup = {plain(i.func_AI_actual_mode), q1(i.func_AI_out_status_quality),
                                      q1(i.func_AI_out_status_limit)};
    if (b.alarmSumInOutputGroup) {
        outputGroup.push_back(
            fromMember(i.func_short, {"alarm_sum", i.func_AI_current_state_alarm_sum, kAlarmSummary}));
    }
    // The value display (access 1, channelLabel) and the bar display (access 0, kOutputValue)
    // share the OUT help. The diagnosis page, both windows, the display page and the simulation
    // dialog carry outLabel.
    return {
        {i.Val_func_out_display, DD_ACCESS_1, b.channelLabel, kOutValueHelp, {plain(i.func_AI_out_value)}},
        {i.BarVal_out_display_func, DD_ACCESS_0, kOutputValue, kOutValueHelp,
         {q1(i.func_AI_out_value), q1(i.func_AI_out_lower_range_value), q1(i.func_AI_out_upper_range_value)}},
        {i.Page_diagnosis_func, b.diagnosisAccess, b.outLabel, nullptr,
         {plain(i.func_AI_blk_object), plain(i.func_AI_blk_parent_class), plain(i.func_AI_blk_class),
          plain(i.func_AI_blk_dd_reference), plain(i.func_AI_blk_dd_rev), plain(i.func_AI_blk_profile),
          plain(i.func_AI_blk_profile_rev), plain(i.func_AI_st_rev), plain(i.func_AI_actual_mode),
          q1(i.func_AI_simulation_enabled)}},
        {i.OnlineWindow_S_alarm_func, DD_ACCESS_0, b.outLabel, nullptr, alarmPages},
        {i.OnlineWindow_M_alarm_func, DD_ACCESS_1, b.outLabel, nullptr, alarmPages},
        {i.Page_alarm_overview_func, DD_ACCESS_0, "Overview  |de|Übersicht  |fr|Synopsis  |it|Panoramica  |es|Sinopsis",
         kOverviewHelp, overview},
        {i.Page_alarm_hi_hi_alm_func, DD_ACCESS_0,
         "Upper Limit Alarm  |de|Alarmgrenze Oben  |fr|Limite d'alarme supérieure  |it|Limite allarme superiore  "
         "|es|Límite superior de alarma",
         nullptr,
         alarmPage(i.func_AI_hi_hi_alm_unacknowledged, i.func_AI_hi_hi_alm_state, i.func_AI_hi_hi_alm_subcode,
                   i.func_AI_hi_hi_lim, i.func_AI_hi_hi_alm_value)},
        {i.Page_alarm_hi_alm_func, DD_ACCESS_0,
         "Upper Limit Warning  |de|Warngrenze Oben  |fr|Limite d'avertissement supérieure  |it|Limite di avviso "
         "superiore  |es|Límite superior de advertencia",
         nullptr,
         alarmPage(i.func_AI_hi_alm_unacknowledged, i.func_AI_hi_alm_state, i.func_AI_hi_alm_subcode, i.func_AI_hi_lim,
                   i.func_AI_hi_alm_value)},
        {i.Page_alarm_lo_alm_func, DD_ACCESS_0,
         "Lower Limit Warning  |de|Warngrenze Unten  |fr|Limite d'avertissement inférieure  |it|Limite di avviso "
         "inferiore  |es|Límite inferior de advertencia",
         nullptr,
         alarmPage(i.func_AI_lo_alm_unacknowledged, i.func_AI_lo_alm_state, i.func_AI_lo_alm_subcode, i.func_AI_lo_lim,
                   i.func_AI_lo_alm_value)},
        {i.Page_alarm_lo_lo_alm_func, DD_ACCESS_0,
         "Lower Limit Alarm  |de|Alarmgrenze Unten  |fr|Limite d'alarme inférieure  |it|Limite allarme inferiore  "
         "|es|Límite inferior de alarma",
         nullptr,
         alarmPage(i.func_AI_lo_lo_alm_unacknowledged, i.func_AI_lo_lo_alm_state, i.func_AI_lo_lo_alm_subcode,
                   i.func_AI_lo_lo_lim, i.func_AI_lo_lo_alm_value)},
        {i.Page_alarm_sum_func, DD_ACCESS_0, kAlarmSummary, nullptr,
         {plain(i.func_AI_current_state_alarm_sum), plain(i.func_AI_unacknowledged_state_alarm_sum),
          plain(i.func_AI_unreported_state_alarm_sum), plain(i.func_AI_disabled_state_alarm_sum)}},
        {i.Page_display_func, DD_ACCESS_0, b.outLabel, nullptr,
         {plain(i.BarVal_out_display_func), plain(i.Group_display_func_out), plain(i.Group_display_func_in)}},
        {i.Group_display_func, DD_ACCESS_1, b.channelLabel, nullptr,
         {plain(i.BarVal_out_display_func), q1(i.func_AI_out_status_quality), q1(i.func_AI_out_status_limit)}},
        {i.Group_display_func_out, DD_ACCESS_0, "Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |es|Salida", nullptr,
         outputGroup},
        {i.Group_display_func_in, DD_ACCESS_0, "Input  |de|Eingang  |fr|Entrée  |it|Ingresso  |es|Entrada", nullptr,
         {q1(i.func_AI_channel), q1(i.func_AI_simulation_enabled)}},
        {i.OnlineDialog_simulation_func, DD_ACCESS_0, b.outLabel, nullptr,
         {plain(i.Page_simulation_input_func), plain(i.Page_simulation_output_func)}},
        {i.Page_simulation_input_func, DD_ACCESS_1,
         "Simulation (Measured Value)  |de|Simulation (Meßwert)  |fr|Simulation (Valeur de mesure)  |it|Simulazione "
         "(valore di misura)  |es|Simulación (valor medido)",
         nullptr,
         {plain(i.func_AI_simulation_enabled), plain(i.func_AI_simulate_value),
          plain(i.func_AI_simulate_status_quality), plain(i.func_AI_simulate_status_limit)}},
        {i.Group_simulate_input_func, DD_ACCESS_1,
         "Simulation Value  |de|Simulationswert  |fr|Valeur de simulation  |it|Valore di simulazione  |es|Valor de "
         "simulación",
         nullptr,
         {plain(i.func_AI_simulate_value), plain(i.func_AI_simulate_status_quality),
          plain(i.func_AI_simulate_status_limit)}},
        {i.Page_simulation_output_func, DD_ACCESS_1,
         "Simulation (Output)  |de|Simulation (Ausgang)  |fr|Simulation (Sortie)  |it|Simulazione (uscita)  "
         "|es|Simulación (salida)",
         nullptr,
         {plain(i.func_AI_target_mode), plain(i.func_AI_actual_mode), plain(i.func_AI_out_value),
          plain(i.func_AI_out_status_quality), plain(i.func_AI_out_status_limit)}},
        {i.Group_simulate_output_func, DD_ACCESS_1, kOutputValue, nullptr,
         {plain(i.func_AI_out_value), plain(i.func_AI_out_status_quality), plain(i.func_AI_out_status_limit)}},
    };
}

// The twelve tab menus: all access 1, no help.
std::vector<ExpectView> tabMenus(const BlockViews& b) {
    // The s and m tabs share the batch and interface subtabs. Range, scale, limits and fail-safe
    // each have an m version that lists the same items qualified. Tab_m_func also qualifies
    // channel, unit, unit text and filter time, but not st_rev.
    const CAnalogInputItems& i = b.items;
    const std::string batch =
        "Batch Information  |de|Batch-Information  |fr|Information Batch  |it|Informazione batch  |es|Información "
        "batch";
    // Each of the next four labels is used by both an s row and an m row, so each is held once.
    const std::string pvRange =
        "Process Value Scale  |de|Meßwertskalierung  |fr|Fenêtre de mesure  |it|Scala di valori di misura  |es|Escala "
        "v. medidos";
    const std::string outScale =
        "Output scale  |de|Ausgangsskalierung  |fr|Echelle des valeurs de sortie  |it|Scala di valori di uscita  "
        "|es|Escala de salida";
    const std::string failSafe =
        "Fail Safe Mode  |de|Ausfallverhalten  |fr|Comportement en cas de panne  |it|Comportamento in caso di "
        "guasto  |es|Comportamiento en caso de fallo";
    const std::string limits =
        "Output Limits  |de|Ausgangsgrenzwerte  |fr|Valeurs de sortie limites  |it|Limiti di uscita  |es|Límites de "
        "salida";
    const std::string interface =
        "Human Interface  |de|Anzeige- und Bedienoberfläche  |fr|Interface de contrôle-commande  |it|Superficie di "
        "controllo e di comando  |es|Interface de manejo y visualización";
    return {
        {i.Tab_s_func, DD_ACCESS_1, b.outLabel, nullptr,
         {plain(i.func_AI_st_rev), plain(i.func_AI_channel), plain(i.func_AI_out_unit), plain(i.func_AI_out_unit_text),
          plain(i.func_AI_pv_ftime), plain(i.Tab_s_func_batch), plain(i.Tab_s_func_pv_range),
          plain(i.Tab_s_func_outscale), plain(i.Tab_s_func_limits), plain(i.Tab_s_func_FSafe),
          plain(i.Tab_s_func_interface)}},
        {i.Tab_m_func, DD_ACCESS_1, b.outLabel, nullptr,
         {plain(i.func_AI_st_rev), q1(i.func_AI_channel), q1(i.func_AI_out_unit), q1(i.func_AI_out_unit_text),
          q1(i.func_AI_pv_ftime), plain(i.Tab_s_func_batch), plain(i.Tab_m_func_pv_range),
          plain(i.Tab_m_func_outscale), plain(i.Tab_m_func_limits), plain(i.Tab_m_func_FSafe),
          plain(i.Tab_s_func_interface)}},
        {i.Tab_s_func_batch, DD_ACCESS_1, batch, nullptr,
         {plain(i.func_AI_batch_id), plain(i.func_AI_batch_unit), plain(i.func_AI_batch_operation),
          plain(i.func_AI_batch_phase)}},
        {i.Tab_s_func_pv_range, DD_ACCESS_1, pvRange, nullptr,
         {plain(i.func_AI_pv_lower_range_value), plain(i.func_AI_pv_upper_range_value)}},
        {i.Tab_s_func_outscale, DD_ACCESS_1, outScale, nullptr,
         {plain(i.func_AI_out_lower_range_value), plain(i.func_AI_out_upper_range_value)}},
        {i.Tab_s_func_FSafe, DD_ACCESS_1, failSafe, nullptr, {plain(i.func_AI_FSafeType), plain(i.func_AI_FSafeValue)}},
        {i.Tab_m_func_pv_range, DD_ACCESS_1, pvRange, nullptr,
         {q1(i.func_AI_pv_lower_range_value), q1(i.func_AI_pv_upper_range_value)}},
        {i.Tab_m_func_outscale, DD_ACCESS_1, outScale, nullptr,
         {q1(i.func_AI_out_lower_range_value), q1(i.func_AI_out_upper_range_value)}},
        {i.Tab_m_func_FSafe, DD_ACCESS_1, failSafe, nullptr, {q1(i.func_AI_FSafeType), q1(i.func_AI_FSafeValue)}},
        {i.Tab_s_func_limits, DD_ACCESS_1, limits, nullptr,
         {plain(i.func_AI_lo_lo_lim), plain(i.func_AI_lo_lim), plain(i.func_AI_hi_lim), plain(i.func_AI_hi_hi_lim),
          plain(i.func_AI_alarm_hys)}},
        {i.Tab_m_func_limits, DD_ACCESS_1, limits, nullptr,
         {q1(i.func_AI_lo_lo_lim), q1(i.func_AI_lo_lim), q1(i.func_AI_hi_lim), q1(i.func_AI_hi_hi_lim),
          q1(i.func_AI_alarm_hys)}},
        {i.Tab_s_func_interface, DD_ACCESS_1, interface, nullptr, {plain(i.func_AI_out_decimal_point)}},
    };
}

// The menu's items as menuLines shows them.
std::vector<std::string> expectedLines(ItemTest& test, const std::vector<Entry>& entries) {
    // Each line is the item's host name, then " [description]" for a member entry, then " q1" if
    // qualified. For example, the overview's fifth line is hi_hi_alm_state's name followed by " ["
    // + kHiHiState + "]".
    std::vector<std::string> lines;
    for (const Entry& e : entries) {
        std::string line = test.host.nameOf(e.item);
        if (e.collection != 0) line += " [" + e.description + "]";
        if (e.qualified) line += " q1";
        lines.push_back(line);
    }
    return lines;
}

// The host calls of one request with `context`: for each member entry in
// order, the collection, the member's item, and the collection once more.
std::vector<std::string> expectedHostCalls(ItemTest& test, const std::vector<Entry>& entries, int32_t context) {
    // A plain entry adds nothing. Each member entry adds six calls in order, all carrying the
    // context. For example, the overview's eight member entries give 48 calls; with context 7,
    // each collection call reads "getCollection(7, <blank collection's name>)".
    std::vector<std::string> calls;
    for (const Entry& e : entries) {
        // A plain item is resolved without asking the host, so it contributes no expected call.
        if (e.collection == 0) continue;
        const std::string arguments = std::to_string(context) + ", " + test.host.nameOf(e.collection);
        const std::string collection = "getCollection(" + arguments + ")";
        calls.insert(calls.end(), {"getDefinitionProvider()", collection, "getDefinitionProvider()",
                                   "getCollectionMemberItem(" + arguments + ", " + e.member + ")",
                                   "getDefinitionProvider()", collection});
    }
    return calls;
}

// A filled menu against its row: access, label, help, items; a member item
// carries the member's empty help, a plain item none; no actions.
void expectMenu(ItemTest& test, const CDDMenu& m, const ExpectView& row) {
    const std::string where = test.host.nameOf(row.id);
    // The menu must report that access is present, not just an access value.
    EXPECT_TRUE(m.hasAccess()) << where;
    EXPECT_EQ(m.getAccess(), row.access) << where;
    EXPECT_EQ(m.getLabel().str(), row.label) << where;
    // Help presence must follow the row. Text is compared only where help is expected, since a
    // null row.help has no text to compare.
    EXPECT_EQ(m.hasHelp(), row.help != nullptr) << where;
    if (row.help != nullptr) { EXPECT_EQ(m.getHelp().str(), row.help) << where; }
    // The whole line list is compared at once, so a wrong order, count, name, description or
    // qualifier all show up here.
    EXPECT_EQ(menuLines(m), expectedLines(test, row.items)) << where;
    const CDDMenuItemList* items = m.menuItems();
    // Asserted because the loop below indexes into the list.
    ASSERT_NE(items, nullptr) << where;
    // Bounded by both sizes, so a count mismatch (already reported above) cannot index past either
    // list.
    for (int32_t k = 0; k < items->size() && k < static_cast<int32_t>(row.items.size()); ++k) {
        const bool isMember = row.items[static_cast<std::size_t>(k)].collection != 0;
        // A member entry's item must carry help, which is empty; a plain item must carry none.
        EXPECT_EQ(items->at(k).hasHelp(), isMember) << where << " item " << k;
        EXPECT_EQ(items->at(k).getHelp().str(), "") << where << " item " << k;
    }
    // No menu in these rows may carry any read or write action.
    EXPECT_EQ(m.getPreReadActions(), nullptr) << where;
    EXPECT_EQ(m.getPostReadActions(), nullptr) << where;
    EXPECT_EQ(m.getPreWriteActions(), nullptr) << where;
    EXPECT_EQ(m.getPostWriteActions(), nullptr) << where;
}

// The menu as its row states, and the host calls of a request with `context`.
void check(ItemTest& test, const ExpectView& row, int32_t context = 0) {
    // Only this request's calls are compared, so earlier requests in the same test cannot leak
    // into the expectation.
    test.host.clearCalls();
    std::unique_ptr<CDDMenu> m = test.menu(row.id, context);
    ASSERT_NE(m, nullptr) << row.id;
    expectMenu(test, *m, row);
    // The full recorded call list is compared in order. A menu with only plain entries must
    // therefore make no host call at all.
    EXPECT_EQ(test.host.callStrings(), expectedHostCalls(test, row.items, context)) << test.host.nameOf(row.id);
}

// A linear search by item ID. An unknown ID throws instead of returning an invalid reference. The
// reference returned is valid only while `rows` lives, which is why each test keeps its rows in a
// local.
const ExpectView& rowOf(const std::vector<ExpectView>& rows, int32_t id) {
    for (const ExpectView& row : rows) {
        if (row.id == id) return row;
    }
    throw std::runtime_error("no row for item " + std::to_string(id));
}

// --- Tests ------------------------------------------------------------------

class ViewsTest : public ItemTest {};

// Block 1's collections and menus are the items 1016 to 1050, in the
// template's order.
TEST_F(ViewsTest, BlockOnesViewsAreItsItemsFrom1016To1050) {
    // Pins the IDs of the first, last and boundary items in the template's order.
    const CAnalogInputItems& i = block1().items;
    EXPECT_EQ(std::vector<int32_t>({i.func, i.func_short, i.func_blank, i.Val_func_out_display,
                                    i.Group_simulate_output_func, i.Tab_s_func, i.Tab_s_func_interface}),
              std::vector<int32_t>({1016, 1017, 1018, 1019, 1038, 1039, 1050}));
    // The three collections, twenty display menus and twelve tabs make 35 items. That is exactly
    // 1016 to 1050 inclusive (1050 − 1016 + 1 = 35).
    EXPECT_EQ(displayMenus(block1()).size(), 20u);
    EXPECT_EQ(tabMenus(block1()).size(), 12u);
}

TEST_F(ViewsTest, CollectionsHaveTheEmptyLabelAndTheirMembersInOrder) {
    // Each row is checked independently; check clears the recorded calls before each request.
    for (const ExpectCollection& row : collections(block1())) check(*this, row);
}

// Members of the same name stand in the main and the blank collection under
// different descriptions.
TEST_F(ViewsTest, TheMainCollectionDescribesItsMembersByTheBlocksShortLabel) {
    std::unique_ptr<CDDCollection> main = collection(ID_func1);
    std::unique_ptr<CDDCollection> blank = collection(ID_func1_blank);
    ASSERT_NE(main, nullptr);
    ASSERT_NE(blank, nullptr);
    for (const char* name : {"actual_mode", "simulation_enabled", "out"}) {
        // Members are looked up by name, so this holds whatever position each member takes in its
        // collection.
        const CDDMember* inMain = main->getMemberSet()->getItem(CStrPP(name));
        const CDDMember* inBlank = blank->getMemberSet()->getItem(CStrPP(name));
        ASSERT_NE(inMain, nullptr) << name;
        ASSERT_NE(inBlank, nullptr) << name;
        // The same item stands behind both members, and only the description tells them apart.
        EXPECT_EQ(inMain->getDefinition()->getID(), inBlank->getDefinition()->getID()) << name;
        EXPECT_EQ(inMain->getDescription().str(), block1().channelLabel) << name;
        EXPECT_NE(inBlank->getDescription().str(), block1().channelLabel) << name;
    }
    // simulate_value exists only in the main collection and alarm_sum only in the short one, so
    // neither may appear in the blank collection.
    EXPECT_EQ(blank->getMemberSet()->getItem(CStrPP("simulate_value")), nullptr);
    EXPECT_EQ(blank->getMemberSet()->getItem(CStrPP("alarm_sum")), nullptr);
}

// With the request's context passed on to every host call. Only the alarm
// overview asks the host anything in block 1, and no menu asks for a current
// value: each request gives the same whatever the device's values.
TEST_F(ViewsTest, DisplayAlarmAndSimulationMenusGiveAccessLabelHelpAndItems) {
    // A non-zero context (7) proves that each expected host call carries the request's context and
    // not a default. The tab menus use the default context of 0.
    for (const ExpectView& row : displayMenus(block1())) check(*this, row, 7);
}

TEST_F(ViewsTest, TabMenusGiveAccessLabelAndItems) {
    // The tab rows hold no member entries, so every tab request is expected to make no host call.
    for (const ExpectView& row : tabMenus(block1())) check(*this, row);
}

// The displays' help is the OUT value's, whole: 804 characters ending in a blank.
TEST_F(ViewsTest, TheValueDisplaysCarryTheOutValuesHelpWhole) {
    // Both value displays are checked against the shared help text.
    for (int32_t id : {ID_Val_func1_out_display, ID_BarVal_out_display_func1}) {
        std::unique_ptr<CDDMenu> m = menu(id);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->getHelp().str(), kOutValueHelp);
    }
    // size() counts char units. This pins the text's exact length, including the doubled blanks
    // inside it, so any trimming or change to the text is caught.
    EXPECT_EQ(std::string(kOutValueHelp).size(), 804u);
    // The trailing blank must be kept, so the help must not be trimmed.
    EXPECT_EQ(std::string(kOutValueHelp).back(), ' ');
}

// --- What differs between blocks -------------------------------------------

// The block's own slot callback, on block 1's items with other values.
std::unique_ptr<CDDMenu> menuOf(ItemTest& test, AnalogInputSlotFunction slot, const CAnalogInputBlock& block,
                                int32_t id, int32_t context) {
    // A new object for the item. A null here returns null, and the caller's assertion reports it.
    std::unique_ptr<CDDObject> object = test.fresh(id);
    if (object == nullptr) return nullptr;
    // The slot must fill the object it is given and return that same object.
    EXPECT_EQ(slot(block, test.calc, context, object.get()), object.get());
    // After the slot runs, the object must report its attributes as filled.
    EXPECT_TRUE(object->getAttributesAvailable());
    // Ownership moves from the object pointer to the returned menu pointer.
    auto* menu = dynamic_cast<CDDMenu*>(object.release());
    EXPECT_NE(menu, nullptr);
    return std::unique_ptr<CDDMenu>(menu);
}

struct VariantCase {
    const char* what;
    enumDDAccessType diagnosisAccess;
    bool alarmSumInOutputGroup;
};

TEST_F(ViewsTest, TheDiagnosisAccessAndTheOutputGroupsAlarmSummaryFollowTheBlocksRecord) {
    // The first case matches block 1's own record, so it also shows that calling the slot directly
    // agrees with the ordinary request path.
    const VariantCase cases[] = {
        {"as block 1", DD_ACCESS_0, false},
        {"with the alarm summary, as blocks 3 to 8", DD_ACCESS_0, true},
        {"diagnosis access 1, as block 7", DD_ACCESS_1, true},
    };
    for (const VariantCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy of block 1's record with only the two view fields changed. Its items stay block
        // 1's, so the expected rows come from block1() with the same two changes.
        CAnalogInputBlock variant = *kAnalogInputBlocks[0];
        variant.views.diagnosisPageAccess = c.diagnosisAccess;
        variant.views.outputGroupShowsAlarmSum = c.alarmSumInOutputGroup;
        BlockViews expected = block1();
        expected.diagnosisAccess = c.diagnosisAccess;
        expected.alarmSumInOutputGroup = c.alarmSumInOutputGroup;
        // The rows are held in a local because rowOf returns references into them.
        const std::vector<ExpectView> rows = displayMenus(expected);

        host.clearCalls();
        std::unique_ptr<CDDMenu> diagnosis =
            menuOf(*this, &attr_Page_diagnosis_func, variant, ID_Page_diagnosis_func1, 3);
        ASSERT_NE(diagnosis, nullptr);
        expectMenu(*this, *diagnosis, rowOf(rows, ID_Page_diagnosis_func1));
        // The diagnosis page holds only plain entries, so it must not call the host in any of the
        // cases.
        EXPECT_TRUE(host.calls().empty());

        const ExpectView& groupRow = rowOf(rows, ID_Group_display_func1_out);
        host.clearCalls();
        std::unique_ptr<CDDMenu> group =
            menuOf(*this, &attr_Group_display_func_out, variant, ID_Group_display_func1_out, 3);
        ASSERT_NE(group, nullptr);
        expectMenu(*this, *group, groupRow);
        // With the alarm summary, six calls naming the short collection with context 3 are
        // expected; without it, none.
        EXPECT_EQ(host.callStrings(), expectedHostCalls(*this, groupRow.items, 3));
    }
}

// --- A host that answers null ----------------------------------------------

struct NullCase {
    const char* what;
    // Counted among the calls made since clearCalls, from 1; the six cases hit the six calls of
    // the first member entry in order.
    int32_t call;            // the host call of the first member item that answers null
    bool itemStays;          // the first member item is still listed
    bool withMemberTexts;    // ... with the member's description and help
};

// The first member item of the overview makes six host calls: provider,
// collection, provider, member item, provider, collection again. Without the
// collection or the member item there is nothing to show and the item is left
// out; without the second collection it stays, without the member's texts.
// The other items are built as ever.
TEST_F(ViewsTest, AHostThatAnswersNullLeavesOutOnlyTheMemberItemItCannotResolve) {
    // The first four cases drop the item. The last two keep it as a bare item name, with no
    // description and no help.
    const NullCase cases[] = {
        {"no provider for the collection", 1, false, false},
        {"no collection", 2, false, false},
        {"no provider for the member item", 3, false, false},
        {"no member item", 4, false, false},
        {"no provider for the member's texts", 5, true, false},
        {"no collection for the member's texts", 6, true, false},
    };
    const std::vector<ExpectView> rows = displayMenus(block1());
    const ExpectView& overview = rowOf(rows, ID_Page_alarm_overview_func1);
    for (const NullCase& c : cases) {
        SCOPED_TRACE(c.what);
        host.clearCalls();
        // The fault applies only to this request. It is cleared right after, so later cases and
        // tests see a host that answers normally.
        host.faultAtCall(c.call, host::RecordingHost::CallFault::AnswerNull);
        std::unique_ptr<CDDMenu> m = menu(ID_Page_alarm_overview_func1);
        host.clearFaults();
        ASSERT_NE(m, nullptr);
        std::vector<std::string> expected = expectedLines(*this, overview.items);
        // Entries 0 to 3 are the four qualified limits. Entry 4 is hi_hi_alm_state from the blank
        // collection.
        const std::size_t first = 4;  // the first member item, after the four limits
        if (!c.itemStays) {
            // Erasing shifts every later line down by one, matching a menu that lists one item
            // fewer.
            expected.erase(expected.begin() + first);
        } else if (!c.withMemberTexts) {
            // The kept item shows only its own name: no description, and no " q1", since member
            // entries are never qualified.
            expected[first] = host.nameOf(ID_func1_AI_hi_hi_alm_state);
        }
        EXPECT_EQ(menuLines(*m), expected);
        // The kept item keeps no help, because the member's empty help was never fetched.
        if (c.itemStays) { EXPECT_FALSE(m->menuItems()->at(first).hasHelp()); }
        // Access and help come from the page itself, so they must be unchanged whichever call
        // answers null.
        EXPECT_EQ(m->getAccess(), DD_ACCESS_0);
        EXPECT_EQ(m->getHelp().str(), kOverviewHelp);
    }
}

}  // namespace
}  // namespace analog_input_views_test
