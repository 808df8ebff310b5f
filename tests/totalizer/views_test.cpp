// Totalizer blocks: their menus and their read and write commands.
//
// The expectations are stated on a totalizer's item IDs and its own values,
// so that all three totalizers are checked against the same rows.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "items/totalizer/Block.h"
#include "items/totalizer/Rows.h"
#include "support/Expectations.h"

namespace totalizer_views_test {
namespace {

// --- What a totalizer's views depend on -------------------------------------

struct TotalizerViews {
    // The block's item IDs; menus() and commands() build every expected row from these fields, so
    // the same rows serve each of the three totalizers.
    const CTotalizerItems& items;
    std::string label;             // "Totalizer N": most of the block's menus
    // For the second and third totalizers this equals label. Only the first totalizer's reset
    // dialog has a text of its own, and WhatDiffersBetweenTheTotalizersMenus checks that it
    // differs from the reset page's label.
    std::string resetDialogLabel;  // the reset dialog's
    // Expected access of the diagnosis page: DD_ACCESS_1 for the first totalizer and DD_ACCESS_0
    // for the second and third.
    enumDDAccessType diagnosisAccess;
    // Expected access of OnlineDialog_simulation_func. In each of the three rows it matches
    // diagnosisAccess.
    enumDDAccessType simulationDialogAccess;
    // When true, menus() appends one member entry to the output group, so the group grows from
    // three items to four. Only the first totalizer has false here.
    bool alarmSumInOutputGroup;  // the output display group ends with the short collection's alarm summary
};

// Builds the three rows afresh on each call, in block order, so totalizers()[k] always describes
// kTotalizerBlocks[k]. AMemberTheHostDoesNotGiveIsLeftOut relies on that pairing when it indexes
// both with the same k.
std::vector<TotalizerViews> totalizers() {
    return {
        {kTotalizerBlocks[0]->items, "Totalizer 1  |de|Summenzähler 1",
         "Totalizer  |de|Summenzähler  |fr|Totalisateur  |it|Totalizzatore", DD_ACCESS_1, DD_ACCESS_1, false},
        {kTotalizerBlocks[1]->items, "Totalizer 2  |de|Summenzähler 2", "Totalizer 2  |de|Summenzähler 2", DD_ACCESS_0,
         DD_ACCESS_0, true},
        {kTotalizerBlocks[2]->items, "Totalizer 3  |de|Summenzähler 3", "Totalizer 3  |de|Summenzähler 3", DD_ACCESS_0,
         DD_ACCESS_0, true},
    };
}

// --- Texts every totalizer shares --------------------------------------------

const char* const kAlarmSummary =
    "Alarm Summary  |de|Summenalarm  |fr|Alarme groupée  |it|Allarme cumulativo  |es|Alarma agrupada";
// Labels both simulate-output groups, the plain one and the _TOT one.
const char* const kOutputValue =
    "Output Value  |de|Ausgangswert  |fr|Valeur de sortie  |it|Valore di uscita  |es|Valor de salida";
// Labels both the _TOT simulation dialog and the page that dialog holds.
const char* const kSimulationTotalizer =
    "Simulation (Totalizer)  |de|Simulation (Zählwerk)  |fr|Simulation (Compteur)  |it|Simulazione (contatore)  "
    "|es|Simulación (Totalizador)";
// This text and the seven below are the descriptions the blank collection gives its members.
// expectedLines appends the chosen one in brackets after the member item's name, so these texts
// must match the registered rows exactly.
const char* const kHiHiState =
    "Status Upper Limit Alarm  |de|Status Oberer Alarmgrenzwert  |fr|Etat Limite d'alarme supérieure  |it|Stato "
    "Valore limite superiore allarme  |es|Status Valor límite superior de la alarma";
const char* const kHiState =
    "Status Upper Limit Warning  |de|Status Oberer Warngrenzwert  |fr|Etat Limite d'avertissement supérieure  "
    "|it|Stato Valore limite superiore avviso  |es|Status Valor límite superior de advertencia";
const char* const kLoState =
    "Status Lower Limit Warning  |de|Status Unterer Warngrenzwert  |fr|Etat Limite d'avertissement inférieure  "
    "|it|Stato Valore limite inferiore avviso  |es|Status Valor límite inferior de advertencia";
const char* const kLoLoState =
    "Status Lower Limit Alarm  |de|Status Unterer Alarmgrenzwert  |fr|Etat Limite d'alarme inférieure  |it|Stato "
    "Valore limite inferiore allarme  |es|Status Valor límite inferior de la alarma";
const char* const kHiHiValue =
    "Output Value Upper Alarm  |de|Ausgangswert Alarm Oben  |fr|Valeur de sortie d'alarme supérieure  |it|Valore di "
    "uscita superiore allarme  |es|Valor de salida superior de la alarma";
const char* const kHiValue =
    "Output Value Upper Warning  |de|Ausgangswert Warnung Oben  |fr|Valeur de sortie d'avertissement supérieure  "
    "|it|Valore di uscita superiore  avviso  |es|Valor de salida superior de advertencia";
const char* const kLoValue =
    "Output Value Lower Warning  |de|Ausgangswert Warnung Unten  |fr|Valeur de sortie d'avertissement inférieure  "
    "|it|Valore di uscita inferiore avviso  |es|Valor de salida inferior de advertencia";
const char* const kLoLoValue =
    "Output Value Lower Alarm  |de|Ausgangswert Alarm Unten  |fr|Valeur de sortie d'alarme inférieure  |it|Valore "
    "di uscita inferiore allarme  |es|Valor de salida inferior de la alarma";

// --- The collections the menus take members from -----------------------------

// Each totalizer's short and blank collections as the host hands them to the
// menus, registered ahead of the plug-in's own so that the menus are tried on
// known members whatever the plug-in's collections hold. The blank collection
// lists its members in another order than the overview shows them.
using I = CTotalizerItems;
// Each row names a collection through a pointer to a CTotalizerItems field, then lists its members
// as name, member-item field and description. Because these are pointers to members rather than
// IDs, the same two rows are handed to registerSlotRows with each block in turn. The member names
// must match Entry::member, because expectedHostCalls writes them into the expected
// getCollectionMemberItem calls.
const CTotalizerCollectionRow kCollections[] = {
    {&I::func_short, {{"alarm_sum", &I::func_TOT_current_state_alarm_sum, kAlarmSummary}}},
    {&I::func_blank,
     {{"lo_lo_alm_state", &I::func_TOT_lo_lo_alm_state, kLoLoState},
      {"lo_alm_state", &I::func_TOT_lo_alm_state, kLoState},
      {"hi_alm_state", &I::func_TOT_hi_alm_state, kHiState},
      {"hi_hi_alm_state", &I::func_TOT_hi_hi_alm_state, kHiHiState},
      {"lo_lo_alm_value", &I::func_TOT_lo_lo_alm_value, kLoLoValue},
      {"lo_alm_value", &I::func_TOT_lo_alm_value, kLoValue},
      {"hi_alm_value", &I::func_TOT_hi_alm_value, kHiValue},
      {"hi_hi_alm_value", &I::func_TOT_hi_hi_alm_value, kHiHiValue}}},
};

// Registers the collection rows of all kTotalizerBlockCount blocks first, then the plug-in's
// functions. ViewsTest passes this to ItemTest; PluginViewsTest uses the default setup and so sees
// only the plug-in's own collections.
void registerWithCollections(CFunctionTables& tables) {
    for (int32_t i = 0; i < kTotalizerBlockCount; ++i) registerSlotRows(tables, *kTotalizerBlocks[i], kCollections);
    registerPluginFunctions(tables);
}

// Fixture for every test below except the plug-in one: its member items resolve through the
// kCollections rows registered by registerWithCollections.
class ViewsTest : public ItemTest {
protected:
    ViewsTest() : ItemTest(&registerWithCollections) {}
};

// --- Menus --------------------------------------------------------------------

// A menu entry: an item shown by its own definition, or a collection's member
// (the member's item, with the member's description and empty help).
struct Entry {
    // The item whose name starts the menu line. For a member this is the member's item, not the
    // collection.
    int32_t item;
    // When true, expectedLines adds " q1" to the line. Only q1() sets it, so no member entry is
    // ever qualified.
    bool qualified = false;
    int32_t collection = 0;  // 0: a plain item
    // The member's name as it appears in the expected getCollectionMemberItem call. It is empty
    // for plain items.
    std::string member;
    // Appended in brackets to the line, but only when collection is nonzero.
    std::string description;
};

// The three builders fill the fields in order. plain and q1 differ only in the qualified flag, and
// only fromMember sets a collection, member and description.
Entry plain(int32_t item) { return {item, false, 0, "", ""}; }
Entry q1(int32_t item) { return {item, true, 0, "", ""}; }
Entry fromMember(int32_t collection, const char* member, int32_t item, const char* description) {
    return {item, false, collection, member, description};
}

// One expected menu: its ID, access, label text and entries in display order. A sub-menu appears
// as a plain entry here and has its own row for its own contents.
struct ExpectView {
    int32_t id;
    enumDDAccessType access;
    std::string label;
    std::vector<Entry> items;
};

// One alarm's page. Only the limit is qualified. The page shows five items and leaves out the time
// stamp, which the matching alarm record command in commands() does read.
std::vector<Entry> alarmPage(int32_t unacknowledged, int32_t state, int32_t subcode, int32_t limit, int32_t value) {
    return {plain(unacknowledged), plain(state), plain(subcode), q1(limit), plain(value)};
}

// The overview: the limits from the upper alarm down, qualified, then the
// blank collection's states and values, each from the upper alarm down.
std::vector<Entry> alarmOverview(const CTotalizerItems& i) {
    // c is the blank collection's ID. Every fromMember entry below carries it, so
    // expectedHostCalls names it in each call. Example: the 8 members give 8 × 6 = 48 expected
    // host calls for one request of the overview.
    const int32_t c = i.func_blank;
    return {q1(i.func_TOT_hi_hi_lim),
            q1(i.func_TOT_hi_lim),
            q1(i.func_TOT_lo_lim),
            q1(i.func_TOT_lo_lo_lim),
            fromMember(c, "hi_hi_alm_state", i.func_TOT_hi_hi_alm_state, kHiHiState),
            fromMember(c, "hi_alm_state", i.func_TOT_hi_alm_state, kHiState),
            fromMember(c, "lo_alm_state", i.func_TOT_lo_alm_state, kLoState),
            fromMember(c, "lo_lo_alm_state", i.func_TOT_lo_lo_alm_state, kLoLoState),
            fromMember(c, "hi_hi_alm_value", i.func_TOT_hi_hi_alm_value, kHiHiValue),
            fromMember(c, "hi_alm_value", i.func_TOT_hi_alm_value, kHiValue),
            fromMember(c, "lo_alm_value", i.func_TOT_lo_alm_value, kLoValue),
            fromMember(c, "lo_lo_alm_value", i.func_TOT_lo_lo_alm_value, kLoLoValue)};
}

// The 27 menus of a totalizer, in ID order.
std::vector<ExpectView> menus(const TotalizerViews& t) {
    const CTotalizerItems& i = t.items;
    // The online windows S and M have the same six pages as entries, so the list is built once and
    // used in both rows.
    const std::vector<Entry> alarmPages = {plain(i.Page_alarm_overview_func), plain(i.Page_alarm_sum_func),
                                           plain(i.Page_alarm_hi_hi_alm_func), plain(i.Page_alarm_hi_alm_func),
                                           plain(i.Page_alarm_lo_alm_func), plain(i.Page_alarm_lo_lo_alm_func)};
    // Status quality and limit are qualified in this group, whereas valueWithStatus lists the same
    // two items plain.
    std::vector<Entry> outputGroup = {plain(i.func_TOT_actual_mode), q1(i.func_TOT_total_status_quality),
                                      q1(i.func_TOT_total_status_limit)};
    // The member goes last in the group. AMemberTheHostDoesNotGiveIsLeftOut relies on this when it
    // drops the last entry to get the lines expected without the member.
    if (t.alarmSumInOutputGroup) {
        outputGroup.push_back(
            fromMember(i.func_short, "alarm_sum", i.func_TOT_current_state_alarm_sum, kAlarmSummary));
    }
    // Shared by both simulate-output groups. The value and both status items appear unqualified
    // there.
    const std::vector<Entry> valueWithStatus = {plain(i.func_TOT_total_value), plain(i.func_TOT_total_status_quality),
                                                plain(i.func_TOT_total_status_limit)};
    // There are 27 rows. Nested menus such as OnlineDialog_reset_func holding Page_reset_func, or
    // Tab_s_func holding its two sub-tabs, list the inner menu as a plain entry; the inner menu's
    // own items are checked through its own row.
    return {
        {i.Val_func_out_display, DD_ACCESS_1, t.label, {plain(i.func_TOT_total_value)}},
        {i.Page_diagnosis_func, t.diagnosisAccess, t.label,
         {plain(i.func_TOT_blk_object), plain(i.func_TOT_blk_parent_class), plain(i.func_TOT_blk_class),
          plain(i.func_TOT_blk_dd_reference), plain(i.func_TOT_blk_dd_rev), plain(i.func_TOT_blk_profile),
          plain(i.func_TOT_blk_profile_rev), plain(i.func_TOT_st_rev), plain(i.func_TOT_actual_mode)}},
        {i.OnlineWindow_S_alarm_func, DD_ACCESS_1, t.label, alarmPages},
        {i.OnlineWindow_M_alarm_func, DD_ACCESS_1, t.label, alarmPages},
        {i.Page_alarm_overview_func, DD_ACCESS_1, "Overview  |de|Übersicht  |fr|Synopsis  |it|Panoramica  |es|Sinopsis",
         alarmOverview(i)},
        {i.Page_alarm_hi_hi_alm_func, DD_ACCESS_1,
         "Upper Limit Alarm  |de|Alarmgrenze Oben  |fr|Limite d'alarme supérieure  |it|Limite allarme superiore  "
         "|es|Límite superior de alarma",
         alarmPage(i.func_TOT_hi_hi_alm_unacknowledged, i.func_TOT_hi_hi_alm_state, i.func_TOT_hi_hi_alm_subcode,
                   i.func_TOT_hi_hi_lim, i.func_TOT_hi_hi_alm_value)},
        {i.Page_alarm_hi_alm_func, DD_ACCESS_1,
         "Upper Limit Warning  |de|Warngrenze Oben  |fr|Limite d'avertissement supérieure  |it|Limite di avviso "
         "superiore  |es|Límite superior de advertencia",
         alarmPage(i.func_TOT_hi_alm_unacknowledged, i.func_TOT_hi_alm_state, i.func_TOT_hi_alm_subcode,
                   i.func_TOT_hi_lim, i.func_TOT_hi_alm_value)},
        {i.Page_alarm_lo_alm_func, DD_ACCESS_1,
         "Lower Limit Warning  |de|Warngrenze Unten  |fr|Limite d'avertissement inférieure  |it|Limite di avviso "
         "inferiore  |es|Límite inferior de advertencia",
         alarmPage(i.func_TOT_lo_alm_unacknowledged, i.func_TOT_lo_alm_state, i.func_TOT_lo_alm_subcode,
                   i.func_TOT_lo_lim, i.func_TOT_lo_alm_value)},
        {i.Page_alarm_lo_lo_alm_func, DD_ACCESS_1,
         "Lower Limit Alarm  |de|Alarmgrenze Unten  |fr|Limite d'alarme inférieure  |it|Limite allarme inferiore  "
         "|es|Límite inferior de alarma",
         alarmPage(i.func_TOT_lo_lo_alm_unacknowledged, i.func_TOT_lo_lo_alm_state, i.func_TOT_lo_lo_alm_subcode,
                   i.func_TOT_lo_lo_lim, i.func_TOT_lo_lo_alm_value)},
        {i.Page_alarm_sum_func, DD_ACCESS_1, kAlarmSummary,
         {plain(i.func_TOT_current_state_alarm_sum), plain(i.func_TOT_unacknowledged_state_alarm_sum),
          plain(i.func_TOT_unreported_state_alarm_sum), plain(i.func_TOT_disabled_state_alarm_sum)}},
        {i.OnlineDialog_reset_func, DD_ACCESS_1, t.resetDialogLabel, {plain(i.Page_reset_func)}},
        {i.Page_reset_func, DD_ACCESS_1, t.label,
         {q1(i.func_TOT_total_value), plain(i.func_TOT_preset_tot), q1(i.func_TOT_total_status_quality),
          q1(i.func_TOT_total_status_limit), q1(i.func_TOT_mode_tot), q1(i.func_TOT_channel),
          plain(i.func_reset_totalizer), plain(i.func_preset_totalizer)}},
        {i.Page_display_func, DD_ACCESS_0, t.label,
         {plain(i.Val_display_func), plain(i.Group_display_func_out), plain(i.Group_display_func_in)}},
        {i.Group_display_func, DD_ACCESS_1, t.label,
         {plain(i.Val_display_func), q1(i.func_TOT_total_status_quality), q1(i.func_TOT_total_status_limit)}},
        {i.Val_display_func, DD_ACCESS_0,
         "Totalizer Value  |de|Zählwerkausgang  |fr|Sortie compteur  |it|Uscita contatore  |es|Salida totalizador",
         {plain(i.func_TOT_total_value)}},
        {i.Group_display_func_out, DD_ACCESS_0, "Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |es|Salida", outputGroup},
        {i.Group_display_func_in, DD_ACCESS_0, "Input  |de|Eingang  |fr|Entrée  |it|Ingresso  |es|Entrada",
         {q1(i.func_TOT_channel)}},
        {i.OnlineDialog_simulation_func, t.simulationDialogAccess, t.label,
         {plain(i.func_TOT_target_mode), plain(i.func_TOT_actual_mode), plain(i.func_TOT_total_value),
          plain(i.func_TOT_total_status_quality), plain(i.func_TOT_total_status_limit)}},
        {i.Page_simulation_output_func, DD_ACCESS_1,
         "Simulation (Output)  |de|Simulation (Ausgang)  |fr|Simulation (Sortie)  |it|Simulazione (uscita)  "
         "|es|Simulación (salida)",
         {plain(i.func_TOT_target_mode), plain(i.func_TOT_actual_mode), plain(i.Group_simulate_output_func)}},
        {i.Group_simulate_output_func, DD_ACCESS_1, kOutputValue, valueWithStatus},
        {i.Tab_s_func, DD_ACCESS_1, t.label,
         {plain(i.func_TOT_st_rev), plain(i.func_TOT_channel), plain(i.func_TOT_unit_tot), plain(i.func_TOT_mode_tot),
          plain(i.func_TOT_preset_tot), plain(i.func_TOT_fail_tot), plain(i.Tab_s_func_tot_batch_info),
          plain(i.Tab_s_func_tot_limits)}},
        {i.Tab_m_func, DD_ACCESS_1, t.label,
         {plain(i.func_TOT_st_rev), q1(i.func_TOT_channel), q1(i.func_TOT_unit_tot), q1(i.func_TOT_mode_tot),
          q1(i.func_TOT_fail_tot), plain(i.Tab_s_func_tot_batch_info), plain(i.Tab_s_func_tot_limits)}},
        {i.Tab_s_func_tot_batch_info, DD_ACCESS_1,
         "Batch Information  |de|Batch-Information  |fr|Information Batch  |it|Informazione batch  |es|Información "
         "batch",
         {plain(i.func_TOT_batch_id), plain(i.func_TOT_batch_unit), plain(i.func_TOT_batch_operation),
          plain(i.func_TOT_batch_phase)}},
        {i.Tab_s_func_tot_limits, DD_ACCESS_1,
         "Output Limits  |de|Ausgangsgrenzwerte  |fr|Valeurs de sortie limites  |it|Limiti di uscita  |es|Límites de "
         "salida",
         {plain(i.func_TOT_lo_lo_lim), plain(i.func_TOT_lo_lim), plain(i.func_TOT_hi_lim), plain(i.func_TOT_hi_hi_lim),
          plain(i.func_TOT_alarm_hys)}},
        {i.OnlineDialog_simulation_func_TOT, DD_ACCESS_1, kSimulationTotalizer,
         {plain(i.Page_simulation_output_func_TOT)}},
        {i.Page_simulation_output_func_TOT, DD_ACCESS_1, kSimulationTotalizer,
         {plain(i.func_TOT_target_mode), plain(i.func_TOT_actual_mode), plain(i.Group_simulate_output_func_TOT)}},
        {i.Group_simulate_output_func_TOT, DD_ACCESS_1, kOutputValue, valueWithStatus},
    };
}

// Searches the rows linearly by ID and returns the first match. If no row has the ID, it throws
// instead of returning, so the calling test fails with the missing ID in the message.
const ExpectView& rowOf(const std::vector<ExpectView>& rows, int32_t id) {
    for (const ExpectView& row : rows) {
        if (row.id == id) return row;
    }
    throw std::runtime_error("no row for item " + std::to_string(id));
}

// The menu's items as menuLines shows them.
std::vector<std::string> expectedLines(ItemTest& test, const std::vector<Entry>& entries) {
    // Builds one expected line per entry, in entry order, in the same form menuLines produces.
    std::vector<std::string> lines;
    for (const Entry& e : entries) {
        // Starts from the host's name for the item, so the expectations follow whatever names the
        // host gives. Example: an item named X gives "X" when plain, "X q1" when qualified, and "X
        // [description]" as a member.
        std::string line = test.host.nameOf(e.item);
        if (e.collection != 0) line += " [" + e.description + "]";
        if (e.qualified) line += " q1";
        lines.push_back(line);
    }
    return lines;
}

// The host calls of one request with `context`: for each member entry in
// order, the collection, the member's item, and the collection once more,
// each through a provider asked for anew.
std::vector<std::string> expectedHostCalls(ItemTest& test, const std::vector<Entry>& entries, int32_t context) {
    // Plain entries add nothing, so a menu without members expects no host call at all.
    std::vector<std::string> calls;
    for (const Entry& e : entries) {
        if (e.collection == 0) continue;
        // The request's context and the collection's name, in the form the host records arguments.
        // The same string is used in both getCollection calls of a member.
        const std::string arguments = std::to_string(context) + ", " + test.host.nameOf(e.collection);
        const std::string collection = "getCollection(" + arguments + ")";
        // Six calls per member, in this order: three getDefinitionProvider, two getCollection and
        // one getCollectionMemberItem. Example: the output group with its one member expects
        // exactly these six calls.
        calls.insert(calls.end(), {"getDefinitionProvider()", collection, "getDefinitionProvider()",
                                   "getCollectionMemberItem(" + arguments + ", " + e.member + ")",
                                   "getDefinitionProvider()", collection});
    }
    return calls;
}

// The menu as its row states, no help and no actions, a member item with the
// member's empty help and a plain item with none; and the host calls of a
// request with `context`.
void check(ItemTest& test, const ExpectView& row, int32_t context) {
    // Clears earlier calls so that only the calls made by this request are compared at the end.
    test.host.clearCalls();
    std::unique_ptr<CDDMenu> m = test.menu(row.id, context);
    // Because check returns void, a failed ASSERT returns from check and not from the test, so a
    // caller's loop goes on with the next row. Every line after this one dereferences m.
    ASSERT_NE(m, nullptr) << row.id;
    // The menu's name, added to every failure message below so that a failure shows which menu it
    // came from.
    const std::string where = test.host.nameOf(row.id);
    EXPECT_TRUE(m->hasAccess()) << where;
    EXPECT_EQ(m->getAccess(), row.access) << where;
    EXPECT_EQ(m->getLabel().str(), row.label) << where;
    EXPECT_FALSE(m->hasHelp()) << where;
    // Compares the whole list of lines, so a missing, extra or reordered entry fails here.
    EXPECT_EQ(menuLines(*m), expectedLines(test, row.items)) << where;
    const CDDMenuItemList* items = m->menuItems();
    ASSERT_NE(items, nullptr) << where;
    // The loop stops at the shorter of the two lists, so a length mismatch, already reported by
    // the lines comparison, never reads past either one.
    for (int32_t k = 0; k < items->size() && k < static_cast<int32_t>(row.items.size()); ++k) {
        const bool isMember = row.items[static_cast<std::size_t>(k)].collection != 0;
        // A member is expected to report that it has help, and plain items to report none. For
        // both kinds, the help text is expected to be empty.
        EXPECT_EQ(items->at(k).hasHelp(), isMember) << where << " item " << k;
        EXPECT_EQ(items->at(k).getHelp().str(), "") << where << " item " << k;
    }
    // No menu in these rows carries pre- or post-actions for reads or writes.
    EXPECT_EQ(m->getPreReadActions(), nullptr) << where;
    EXPECT_EQ(m->getPostReadActions(), nullptr) << where;
    EXPECT_EQ(m->getPreWriteActions(), nullptr) << where;
    EXPECT_EQ(m->getPostWriteActions(), nullptr) << where;
    // Compares the full call list in order, with the context and names, so an extra, missing or
    // reordered call fails.
    EXPECT_EQ(test.host.callStrings(), expectedHostCalls(test, row.items, context)) << where;
    // asked() is expected to be empty for every menu: building a menu requests no current value.
    EXPECT_TRUE(test.asked().empty()) << where;
}

// --- Commands -------------------------------------------------------------------

// The 45 commands of a totalizer: each on the totalizer's own block; a write
// right after its read, with the same index and items.
std::vector<ExpectCommand> commands(const CTotalizerItems& i) {
    // The block ID every command must target.
    // CommandsCarryTheirParametersVariablesOnTheTotalizersBlock checks it against 1516, 2453 and
    // 2594.
    const int32_t b = i.function_block_;
    // Returns the read first and then the write, so each write follows its read directly in the
    // rows and has the same index and data items.
    const auto readWrite = [b](int32_t read, int32_t write, DDLong index, std::vector<ExpectDataItem> items) {
        return std::vector<ExpectCommand>{{read, DD_OPERATION_READ, b, index, items},
                                          {write, DD_OPERATION_WRITE, b, index, items}};
    };
    // An alarm record: unacknowledged, state, time stamp, subcode, value.
    const auto alarmRecord = [b](int32_t read, DDLong index, std::vector<ExpectDataItem> fields) {
        // Read only: no alarm record has a write command.
        return ExpectCommand{read, DD_OPERATION_READ, b, index, fields};
    };
    // The block header at index 0 and st_rev at index 1 are read-only commands.
    std::vector<ExpectCommand> rows = {
        {i.read_func_TOT_blk, DD_OPERATION_READ, b, 0,
         {i.func_TOT_blk_reserve, i.func_TOT_blk_object, i.func_TOT_blk_parent_class, i.func_TOT_blk_class,
          i.func_TOT_blk_dd_reference, i.func_TOT_blk_dd_rev, i.func_TOT_blk_profile, i.func_TOT_blk_profile_rev,
          i.func_TOT_blk_execution_time, i.func_TOT_blk_num_parameters, i.func_TOT_blk_index_view_1,
          i.func_TOT_blk_num_view_lists}},
        {i.read_func_TOT_st_rev, DD_OPERATION_READ, b, 1, {i.func_TOT_st_rev}},
    };
    // Appends in order, so the rows keep the order given below. Count: 2 + 2 + 1 + 4 = 9 single
    // reads plus 18 read/write pairs gives 9 + 36 = 45 rows.
    const auto append = [&rows](std::vector<ExpectCommand> more) { rows.insert(rows.end(), more.begin(), more.end()); };
    append(readWrite(i.read_func_TOT_tag_desc, i.write_func_TOT_tag_desc, 2, {i.func_TOT_tag_desc}));
    append(readWrite(i.read_func_TOT_strategy, i.write_func_TOT_strategy, 3, {i.func_TOT_strategy}));
    append(readWrite(i.read_func_TOT_alert_key, i.write_func_TOT_alert_key, 4, {i.func_TOT_alert_key}));
    append(readWrite(i.read_func_TOT_target_mode, i.write_func_TOT_target_mode, 5, {i.func_TOT_target_mode}));
    // The mode and alarm-summary records at indexes 6 and 7 are read-only; the mode read returns
    // three items at once.
    append({{i.read_func_TOT_mode, DD_OPERATION_READ, b, 6,
             {i.func_TOT_actual_mode, i.func_TOT_permitted_mode, i.func_TOT_normal_mode}},
            {i.read_func_TOT_alarm, DD_OPERATION_READ, b, 7,
             {i.func_TOT_current_state_alarm_sum, i.func_TOT_unacknowledged_state_alarm_sum,
              i.func_TOT_unreported_state_alarm_sum, i.func_TOT_disabled_state_alarm_sum}}});
    // Batch information is at index 8. No command uses index 9, so the total pair follows at 10.
    append(readWrite(i.read_func_TOT_batch_information, i.write_func_TOT_batch_information, 8,
                     {i.func_TOT_batch_id, i.func_TOT_batch_unit, i.func_TOT_batch_operation, i.func_TOT_batch_phase}));
    // Each status item carries its own mask. 0xFC and 0x03 share no bit and together cover all
    // eight bits of a byte.
    append(readWrite(i.read_func_TOT_total, i.write_func_TOT_total, 10,
                     {i.func_TOT_total_value, {i.func_TOT_total_status_quality, 0xFC},
                      {i.func_TOT_total_status_limit, 0x03}}));
    append(readWrite(i.read_func_TOT_unit_tot, i.write_func_TOT_unit_tot, 11, {i.func_TOT_unit_tot}));
    append(readWrite(i.read_func_TOT_channel, i.write_func_TOT_channel, 12, {i.func_TOT_channel}));
    // A second read at index 12, the same index as channel, but with a different item and no
    // write.
    append({{i.read_func_TOT_channel_DIAGNOSTIC, DD_OPERATION_READ, b, 12, {i.func_TOT_channel_DIAGNOSTIC}}});
    append(readWrite(i.read_func_TOT_set_tot, i.write_func_TOT_set_tot, 13, {i.func_TOT_set_tot}));
    append(readWrite(i.read_func_TOT_mode_tot, i.write_func_TOT_mode_tot, 14, {i.func_TOT_mode_tot}));
    append(readWrite(i.read_func_TOT_fail_tot, i.write_func_TOT_fail_tot, 15, {i.func_TOT_fail_tot}));
    append(readWrite(i.read_func_TOT_preset_tot, i.write_func_TOT_preset_tot, 16, {i.func_TOT_preset_tot}));
    append(readWrite(i.read_func_TOT_alarm_hys, i.write_func_TOT_alarm_hys, 17, {i.func_TOT_alarm_hys}));
    append(readWrite(i.read_func_TOT_hi_hi_lim, i.write_func_TOT_hi_hi_lim, 18, {i.func_TOT_hi_hi_lim}));
    append(readWrite(i.read_func_TOT_hi_lim, i.write_func_TOT_hi_lim, 19, {i.func_TOT_hi_lim}));
    append(readWrite(i.read_func_TOT_lo_lim, i.write_func_TOT_lo_lim, 20, {i.func_TOT_lo_lim}));
    append(readWrite(i.read_func_TOT_lo_lo_lim, i.write_func_TOT_lo_lo_lim, 21, {i.func_TOT_lo_lo_lim}));
    // Four alarm records at indexes 22 to 25, from the upper alarm down. Each reads five fields,
    // including the time stamp that the menus' alarm pages do not show.
    append({alarmRecord(i.read_func_TOT_hi_hi_alm, 22,
                        {i.func_TOT_hi_hi_alm_unacknowledged, i.func_TOT_hi_hi_alm_state,
                         i.func_TOT_hi_hi_alm_time_stamp, i.func_TOT_hi_hi_alm_subcode, i.func_TOT_hi_hi_alm_value}),
            alarmRecord(i.read_func_TOT_hi_alm, 23,
                        {i.func_TOT_hi_alm_unacknowledged, i.func_TOT_hi_alm_state, i.func_TOT_hi_alm_time_stamp,
                         i.func_TOT_hi_alm_subcode, i.func_TOT_hi_alm_value}),
            alarmRecord(i.read_func_TOT_lo_alm, 24,
                        {i.func_TOT_lo_alm_unacknowledged, i.func_TOT_lo_alm_state, i.func_TOT_lo_alm_time_stamp,
                         i.func_TOT_lo_alm_subcode, i.func_TOT_lo_alm_value}),
            alarmRecord(i.read_func_TOT_lo_lo_alm, 25,
                        {i.func_TOT_lo_lo_alm_unacknowledged, i.func_TOT_lo_lo_alm_state,
                         i.func_TOT_lo_lo_alm_time_stamp, i.func_TOT_lo_lo_alm_subcode, i.func_TOT_lo_lo_alm_value})});
    // Index 37 follows a gap after 25. The overflow commands' IDs lie outside each totalizer's ID
    // range, as the anchor test shows.
    append(readWrite(i.read_func_TOT_overflow, i.write_func_TOT_overflow, 37, {i.func_TOT_overflow}));
    return rows;
}

// --- Tests ------------------------------------------------------------------

// Anchors in each totalizer's ID range: the first and last menu of each run,
// the first and last command, and the overflow commands outside the range.
TEST_F(ViewsTest, EachTotalizersMenusAndCommandsAreItsOwnItems) {
    // One row per totalizer, with the columns in the order of the vector built below. Example:
    // totalizer 1's first run, 1490 to 1501, holds the 12 menus from Val_func_out_display to
    // Page_reset_func. The run from 1504 to 1515 holds the next 13, and 1580 to 1582 the last
    // three. Totalizer 2 starts 937 later, at 2427.
    const std::vector<std::vector<int32_t>> expected = {
        {1490, 1501, 1504, 1515, 1580, 1582, 1585, 1627, 204, 205},
        {2427, 2438, 2441, 2452, 2517, 2519, 2522, 2564, 785, 786},
        {2568, 2579, 2582, 2593, 2658, 2660, 2663, 2705, 788, 789},
    };
    for (int32_t k = 0; k < kTotalizerBlockCount; ++k) {
        const CTotalizerItems& i = kTotalizerBlocks[k]->items;
        // The order of this vector must match the columns of expected. The message names the
        // totalizer as 1, 2 or 3.
        EXPECT_EQ(std::vector<int32_t>({i.Val_func_out_display, i.Page_reset_func, i.Page_display_func,
                                        i.Tab_s_func_tot_limits, i.OnlineDialog_simulation_func_TOT,
                                        i.Group_simulate_output_func_TOT, i.read_func_TOT_blk,
                                        i.read_func_TOT_lo_lo_alm, i.read_func_TOT_overflow,
                                        i.write_func_TOT_overflow}),
                  expected[static_cast<std::size_t>(k)])
            << "totalizer " << k + 1;
    }
}

// Every menu of every totalizer, with the request's context passed on to each
// host call: only the members ask the host anything, and nothing asks for a
// current value.
TEST_F(ViewsTest, MenusGiveAccessLabelAndItems) {
    for (const TotalizerViews& t : totalizers()) {
        const std::vector<ExpectView> rows = menus(t);
        // If the count differs, the test stops before any menu is checked, so a missing or extra
        // row cannot be confused with a wrong one.
        ASSERT_EQ(rows.size(), 27u);
        // Context 7 is passed to check, and expectedHostCalls writes it into each expected call,
        // so a host call made with a different context fails.
        for (const ExpectView& row : rows) check(*this, row, 7);
    }
}

// Only the first totalizer's diagnosis page and simulation dialog have access
// 1; the second and third totalizers' have 0, and only theirs show the alarm
// summary in the output group.
TEST_F(ViewsTest, WhatDiffersBetweenTheTotalizersMenus) {
    struct Case {
        int32_t totalizer;
        enumDDAccessType diagnosis, simulation;
        std::size_t outputGroupItems;
    };
    // Expected output-group sizes of 3 and 4 follow alarmSumInOutputGroup: false gives three plain
    // items, and true adds the member.
    const Case cases[] = {{1, DD_ACCESS_1, DD_ACCESS_1, 3}, {2, DD_ACCESS_0, DD_ACCESS_0, 4},
                          {3, DD_ACCESS_0, DD_ACCESS_0, 4}};
    for (const Case& c : cases) {
        // Totalizers are numbered from 1 in the cases, hence the minus one.
        const CTotalizerItems& i = kTotalizerBlocks[c.totalizer - 1]->items;
        std::unique_ptr<CDDMenu> diagnosis = menu(i.Page_diagnosis_func);
        std::unique_ptr<CDDMenu> simulation = menu(i.OnlineDialog_simulation_func);
        std::unique_ptr<CDDMenu> output = menu(i.Group_display_func_out);
        ASSERT_NE(diagnosis, nullptr);
        ASSERT_NE(simulation, nullptr);
        ASSERT_NE(output, nullptr);
        EXPECT_EQ(diagnosis->getAccess(), c.diagnosis) << c.totalizer;
        EXPECT_EQ(simulation->getAccess(), c.simulation) << c.totalizer;
        EXPECT_EQ(menuLines(*output).size(), c.outputGroupItems) << c.totalizer;
    }
    std::unique_ptr<CDDMenu> reset1 = menu(kTotalizerBlocks[0]->items.OnlineDialog_reset_func);
    std::unique_ptr<CDDMenu> page1 = menu(kTotalizerBlocks[0]->items.Page_reset_func);
    ASSERT_NE(reset1, nullptr);
    ASSERT_NE(page1, nullptr);
    // Only the first totalizer's reset dialog and reset page have different labels; for the other
    // two, resetDialogLabel equals label.
    EXPECT_NE(reset1->getLabel().str(), page1->getLabel().str());
}

// One request of the overview asks for the blank collection sixteen times and
// for a member item eight times; the output group of the second and third
// totalizers twice and once; the first totalizer's output group not at all.
TEST_F(ViewsTest, MemberItemsAskTheHostForTheCollectionTwiceAndTheMemberOnce) {
    struct Case {
        int32_t totalizer;
        bool overview;  // else the output group
        std::size_t collections, members;
    };
    // Example: 8 overview members × 2 getCollection calls = 16, and × 1 getCollectionMemberItem
    // call = 8. The output group's single member gives 2 and 1. The first totalizer's output group
    // has no member, so it gives 0 and 0.
    const Case cases[] = {{1, true, 16, 8}, {2, true, 16, 8}, {3, true, 16, 8},
                          {1, false, 0, 0}, {2, false, 2, 1}, {3, false, 2, 1}};
    for (const Case& c : cases) {
        const CTotalizerItems& i = kTotalizerBlocks[c.totalizer - 1]->items;
        const int32_t id = c.overview ? i.Page_alarm_overview_func : i.Group_display_func_out;
        // Cleared before each request so that the counts cover this one request only.
        host.clearCalls();
        ASSERT_NE(menu(id), nullptr);
        EXPECT_EQ(host.callsOf("getCollection").size(), c.collections) << host.nameOf(id);
        EXPECT_EQ(host.callsOf("getCollectionMemberItem").size(), c.members) << host.nameOf(id);
    }
}

// The same member items through the block's own collections, as the plug-in
// registers them: the overview and the output group show each totalizer's own
// variables with the collections' texts.
class PluginViewsTest : public ItemTest {};

// Here context 3 is used. Only the overview and the output group hold members, so only their rows
// are checked. The expectations are the same rows as with kCollections, so the plug-in's own
// collections must yield the same lines and calls.
TEST_F(PluginViewsTest, MemberItemsComeFromTheBlocksOwnCollections) {
    for (const TotalizerViews& t : totalizers()) {
        const std::vector<ExpectView> rows = menus(t);
        check(*this, rowOf(rows, t.items.Page_alarm_overview_func), 3);
        check(*this, rowOf(rows, t.items.Group_display_func_out), 3);
    }
}

// A host that answers null for the collection or the member item leaves that
// member out; the items around it keep their order.
TEST_F(ViewsTest, AMemberTheHostDoesNotGiveIsLeftOut) {
    // Runs once with the collection answered null and once with the member item answered null.
    for (const char* op : {"getCollection", "getCollectionMemberItem"}) {
        // Starts at 1 because the first totalizer's output group has no member that could be left
        // out.
        for (int32_t k = 1; k < kTotalizerBlockCount; ++k) {
            // A copy of the row; its items reference still names the block's own items.
            const TotalizerViews t = totalizers()[static_cast<std::size_t>(k)];
            const CTotalizerItems& i = t.items;
            const std::vector<ExpectView> rows = menus(t);

            // The fault is armed for one request only. clearFaults right after the request
            // restores normal answers before the next menu is built.
            host.answerNull(op, 1);
            std::unique_ptr<CDDMenu> output = menu(i.Group_display_func_out);
            host.clearFaults();
            ASSERT_NE(output, nullptr);
            std::vector<Entry> entries = rowOf(rows, i.Group_display_func_out).items;
            // The member is the output group's last entry, so dropping it leaves the three plain
            // items in their order.
            entries.pop_back();
            EXPECT_EQ(menuLines(*output), expectedLines(*this, entries)) << op << " " << k + 1;

            host.answerNull(op, 1);
            std::unique_ptr<CDDMenu> overview = menu(i.Page_alarm_overview_func);
            host.clearFaults();
            ASSERT_NE(overview, nullptr);
            entries = rowOf(rows, i.Page_alarm_overview_func).items;
            // Index 4 is the first member, after the four qualified limits. Only this entry is
            // dropped, and the other seven members are still expected in order.
            entries.erase(entries.begin() + 4);  // the first member
            EXPECT_EQ(menuLines(*overview), expectedLines(*this, entries)) << op << " " << k + 1;
        }
    }
}

// Every command of every totalizer: its own block, asked once with the
// request's context, the relative index, the operation and the data items
// with their masks, and no current value asked.
TEST_F(ViewsTest, CommandsCarryTheirParametersVariablesOnTheTotalizersBlock) {
    // Each block ID is one more than that totalizer's Tab_s_func_tot_limits anchor: 1515, 2452 and
    // 2593.
    const std::vector<int32_t> blocks = {1516, 2453, 2594};
    for (int32_t k = 0; k < kTotalizerBlockCount; ++k) {
        const CTotalizerItems& i = kTotalizerBlocks[k]->items;
        EXPECT_EQ(i.function_block_, blocks[static_cast<std::size_t>(k)]);
        const std::vector<ExpectCommand> rows = commands(i);
        // 45 rows per totalizer, as counted in commands(); a different count stops the test before
        // checkCommands runs.
        ASSERT_EQ(rows.size(), 45u);
        // Context 5 is passed to the command checks, in the same way as context 7 for the menus.
        checkCommands(*this, rows, 5);
    }
}

// A host that gives no block leaves the command without one; index, operation
// and data items are built all the same.
TEST_F(ViewsTest, ACommandWithoutItsBlockKeepsItsIndexAndItems) {
    for (int32_t k = 0; k < kTotalizerBlockCount; ++k) {
        const CTotalizerItems& i = kTotalizerBlocks[k]->items;
        for (const ExpectCommand& row : commands(i)) {
            // Only two rows are checked: write_func_TOT_total, whose status items carry masks, and
            // read_func_TOT_overflow, whose ID lies outside the block's range.
            if (row.id == i.write_func_TOT_total || row.id == i.read_func_TOT_overflow) checkWithoutBlock(*this, row);
        }
    }
}

}  // namespace
}  // namespace totalizer_views_test
