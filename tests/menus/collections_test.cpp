// The reference dialog and the standard view (their members, which depend on
// the device model and the ident number in use), the menus that show members
// of the standard view, and the unit relations of the two channels.
#include <memory>
#include <string>
#include <vector>

#include "support/Expectations.h"
#include "support/StandardViewMemberTexts.h"
#include "support/StandardViewStandIn.h"

namespace host_collections_test {
namespace {

using namespace standard_view;

// A member as a line: "name=item [description]".
struct Member {
    // Compared with the member's name as the collection reports it.
    const char* name;
    const char* item;
    // Multilingual description, compared with the member's description text character for
    // character.
    const char* description;
};

// Builds the same "name=item [description]" form that lines(const CDDCollection&) builds, so
// expected and actual lists compare element by element; e.g. {"a", "b", "c"} gives "a=b [c]".
std::string line(const Member& m) { return std::string(m.name) + "=" + m.item + " [" + m.description + "]"; }

// Keeps the table's order, so the expectations also check the order in which the collection
// reports its members.
std::vector<std::string> lines(const std::vector<Member>& members) {
    std::vector<std::string> out;
    for (const Member& m : members) out.push_back(line(m));
    return out;
}

std::vector<std::string> lines(const CDDCollection& c) {
    std::vector<std::string> out;
    const CDDMemberSet* set = c.memberSet();
    // The null check sits in the loop condition, so a missing set ends the loop before size() is
    // called.
    for (int32_t i = 0; set != nullptr && i < set->size(); ++i) {
        const CDDMember& m = set->at(i);
        // Only the name of a non-null definition is read; the definition is fetched once for the
        // test and once for the name.
        const std::string item = m.getDefinition() != nullptr ? m.getDefinition()->name().str() : "<none>";
        out.push_back(m.getName().str() + "=" + item + " [" + m.getDescription().str() + "]");
    }
    return out;
}

// Members [from, to) of `all`, 1-based as the device lists them.
std::vector<std::string> range(const std::vector<Member>& all, std::size_t from, std::size_t to) {
    // from is the 1-based position of the first member and to the position of the last, so from-1
    // and to bound the copied slice; e.g. range(kStdView, 19, 24) copies entries 18 to 23 and
    // gives six lines. from must be at least 1 and to no larger than all.size().
    return lines(std::vector<Member>(all.begin() + static_cast<std::ptrdiff_t>(from - 1),
                                     all.begin() + static_cast<std::ptrdiff_t>(to)));
}

// Concatenation for building expectations; a is taken by value, so a case such as base + channel2
// leaves base unchanged for later cases.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Texts shared by members of both channels, so the two channels' entries in the tables below
// cannot drift apart.
const char* const kZero = "Zeropoint adjust  |de|Nullpunktabgleich  |fr|Ajustement zero  |it|Corr. static. zero";
const char* const kSimMeasurand =
    "Simulation measured variable  |de|Simulation Messgrösse  |fr|Simulation grandeur mesurée  "
    "|it|Simulazione misura attuale";
const char* const kSimValue =
    "Value simulation measured variable  |de|Wert Simulation Messgröße  |fr|Simulation valeur mesurée  "
    "|it|Valore misura simulazione";
const char* const kSimFsafe =
    "Simulation fail safe mode  |de|Simulation Fehlerverhalten  |fr|Simulation mode defaut  "
    "|it|Simulazione modo fail safe";
const char* const kCutoff =
    "On value low flow cut off  |de|Einpkt. Schleichm.  |fr|Valeur on débit fuite  |it|Valore ecc. t.b.por.";

// The whole reference dialog, seventeen members: positions 1 to 13 cover the physical block and
// channel 1, and positions 14 to 17 cover channel 2's zero point and simulation. Several members
// share one item; e.g. all three lock members stand for refer_lock_access.
const std::vector<Member> kRefDialog = {
    {"phys_ident_number", "refer_ident_number", kSelectionGsd},
    {"phys_set_unit_to_bus", "refer_set_unit_to_bus", "Set Unit to Bus  |de|Setze Einheit"},
    {"phys_troubleshooting", "refer_troubleshooting", "Troubleshooting  |de|Fehlerbehebung"},
    {"trans1_lock_access_code", "refer_lock_access", "Access code  |de|Code Eingabe  |fr|Entrée code  |it|Codice accesso"},
    {"trans1_lock_private_code", "refer_lock_access",
     "Define private code  |de|Kundencode  |fr|Code utilisateur  |it|Codice privato"},
    {"trans1_lock_access_status", "refer_lock_access",
     "Status access  |de|Zustand Zugriff  |fr|Accès état fonction  |it|Stato accesso"},
    {"trans1_profibus_block_selection", "refer_measured_value",
     kBlockSelection},
    {"trans1_profibus_out_value", "refer_measured_value",
     kAoDisplay},
    {"trans1_system_reset", "refer_system_reset",
     "System reset  |de|System Reset  |fr|Remise à zéro système  |it|Reset sistema"},
    {"trans1_zero_point_adjust", "refer_zero_point_adjust", kZero},
    {"trans1_sim_measurand", "refer_sim", kSimMeasurand},
    {"trans1_sim_value", "refer_sim", kSimValue},
    {"trans1_sim_fsafe_mode", "refer_sim", kSimFsafe},
    {"trans2_zero_point_adjust", "refer_zero_point_adjust", kZero},
    {"trans2_sim_measurand", "refer_sim", kSimMeasurand},
    {"trans2_sim_value", "refer_sim", kSimValue},
    {"trans2_sim_fsafe_mode", "refer_sim", kSimFsafe},
};

// The whole standard view, thirty members: positions 1 to 18 appear on every model, 19 to 24
// belong to channel 2 and 25 to 30 are the extra totalizers. Two members stand for
// std_Not_implemented, and channel 2 has no sound-velocity unit member. func11 lists preset, mode,
// set, while func12 and func13 list set, preset, mode, and the comparisons depend on that order.
const std::vector<Member> kStdView = {
    {"phys_blk_profile_rev", "phys_blk_profile_rev",
     kProfileVersion},
    {"phys_tag_desc", "phys_tag_desc", kTagName},
    {"phys_device_ser_num", "phys_device_ser_num",
     kSerialNumber},
    {"phys_descriptor", "phys_descriptor",
     "Tag description  |de|Messstellenbeschreibung  |fr|Repere description  |it|TAG descrizione"},
    {"phys_hw_write_protection", "phys_hw_write_protection",
     "Write protect  |de|Schreibschutz  |fr|Protection en écriture matérielle  "
     "|sp|Protección contra escritura de hardware  |it|Protezione scrittura hardware"},
    {"phys_ident_number", "phys_ident_number", kSelectionGsd},
    {"phys_test_display", "std_Not_implemented", kTestDisplay},
    {"trans1_flow_direction", "trans1_flow_direction", kFlowDirectionDescription},
    {"trans1_volume_flow_value", "trans1_volume_flow_value", kVolumeFlow},
    {"trans1_volume_flow_units", "trans1_volume_flow_units", kUnitVolumeFlow},
    {"trans1_nominal_size_units", "trans1_nominal_size_units", kUnitLength},
    {"trans1_sound_velocity_units", "trans1_sound_velocity_units",
     kUnitVelocity},
    {"trans1_low_flow_cutoff", "trans1_low_flow_cutoff", kCutoff},
    {"trans1_zero_point_adjust", "trans1_zero_point_adjust", kZero},
    {"func11_TOT_preset_tot", "func11_TOT_preset_tot", kPresetTotalizer},
    {"func11_TOT_mode_tot", "func11_TOT_mode_tot", kTotalizerMode},
    {"func11_TOT_set_tot", "func11_TOT_set_tot", kSetTotalizer},
    {"info_Q_Pack", "std_Not_implemented", kQPackData},
    {"trans2_flow_direction", "trans2_flow_direction", kFlowDirectionDescription},
    {"trans2_volume_flow_value", "trans2_volume_flow_value", kVolumeFlow},
    {"trans2_volume_flow_units", "trans2_volume_flow_units", kUnitVolumeFlow},
    {"trans2_nominal_size_units", "trans2_nominal_size_units", kUnitLength},
    {"trans2_low_flow_cutoff", "trans2_low_flow_cutoff", kCutoff},
    {"trans2_zero_point_adjust", "trans2_zero_point_adjust", kZero},
    {"func12_TOT_set_tot", "func12_TOT_set_tot", kSetTotalizer},
    {"func12_TOT_preset_tot", "func12_TOT_preset_tot", kPresetTotalizer},
    {"func12_TOT_mode_tot", "func12_TOT_mode_tot", kTotalizerMode},
    {"func13_TOT_set_tot", "func13_TOT_set_tot", kSetTotalizer},
    {"func13_TOT_preset_tot", "func13_TOT_preset_tot", kPresetTotalizer},
    {"func13_TOT_mode_tot", "func13_TOT_mode_tot", kTotalizerMode},
};

// Fixture that fetches a collection through ItemTest and checks the texts shared by every
// collection here before it returns the member lines.
class CollectionsTest : public ItemTest {
protected:
    // The collection's members after one request; its label is the empty
    // text, it has no help, and every member's help is the empty text.
    std::vector<std::string> membersOf(int32_t id, int32_t context = 0) {
        // Makes one request with the given context; this function takes ownership of the returned
        // collection.
        std::unique_ptr<CDDCollection> c = collection(id, context);
        // Returns a sentinel line rather than an empty list, so a missing collection fails every
        // member comparison with a readable value.
        if (c == nullptr) return {"<no collection>"};
        EXPECT_TRUE(c->hasLabel());
        EXPECT_EQ(c->getLabel().str(), "");
        EXPECT_FALSE(c->hasHelp());
        const CDDMemberSet* set = c->memberSet();
        // EXPECT_NE does not stop the test, so the loop below and lines() still guard against a
        // null set themselves.
        EXPECT_NE(set, nullptr);
        for (int32_t i = 0; set != nullptr && i < set->size(); ++i) {
            // The member's name is streamed into the failure message so it shows which member
            // broke the rule.
            EXPECT_EQ(set->at(i).getHelp().str(), "") << set->at(i).getName().str();
        }
        return lines(*c);
    }
};

// The reference dialog adds channel 2's members only on the two-channel
// model; a model the device does not know, or no answer, counts as not.
TEST_F(CollectionsTest, RefDialogHoldsChannelTwoMembersOnlyOnTheTwoChannelModel) {
    // what names the case in the trace, measid is the model value set before the request, and
    // nullAnswer makes the model read come back null.
    struct Case {
        const char* what;
        int32_t measid;
        bool nullAnswer;
        std::vector<std::string> expected;
    };
    // The last case sets the two-channel value but leaves the read unanswered, so it gets thirteen
    // members, the same as the sibling model.
    const std::vector<Case> cases = {
        {"sibling model", 16, false, range(kRefDialog, 1, 13)},
        {"two-channel model", 32, false, range(kRefDialog, 1, 17)},
        {"unknown model", 33, false, range(kRefDialog, 1, 13)},
        {"no answer", 32, true, range(kRefDialog, 1, 13)},
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE attaches the case name to every failure raised in this iteration.
        SCOPED_TRACE(c.what);
        set(ID_phys_measid, c.measid);
        set(ID_phys_ident_number, 1);
        // Drops the calls recorded while the values were set, so asked() and callsOf() see only
        // the request below.
        host.clearCalls();
        // Arms a null answer for the current-value read of this case; clearFaults at the end of
        // the iteration removes it.
        if (c.nullAnswer) host.answerNull("getCurrentValue", 1);
        EXPECT_EQ(membersOf(ID_refDialog, 3), c.expected);
        // Only the model is read; the ident number, set to 1 above, plays no part in the reference
        // dialog.
        EXPECT_EQ(asked(), std::vector<std::string>{"phys_measid"});
        const std::vector<host::HostCall> reads = host.callsOf("getCurrentValue");
        ASSERT_EQ(reads.size(), 1u);
        // The read carries context 3, the context the request was made with.
        EXPECT_EQ(reads[0].context, 3);
        // Removes any armed null answer so it cannot reach the next case.
        host.clearFaults();
    }
}

// The view's channel-2 members need the two-channel model; the extra
// totalizers need the manufacturer-specific ident number as well, tested in
// that order and read anew, so the model is read twice only when the ident
// number is 1. Values outside the enumerations match no constant.
TEST_F(CollectionsTest, StdViewMembersFollowTheModelAndTheIdentNumber) {
    // base, channel2 and totalizers are the three position ranges of kStdView that the cases
    // combine.
    const std::vector<std::string> base = range(kStdView, 1, 18);
    const std::vector<std::string> channel2 = range(kStdView, 19, 24);
    const std::vector<std::string> totalizers = range(kStdView, 25, 30);
    // The expected read orders: once when the ident number is not 1, and twice when it is 1 and
    // the model is read again.
    const std::vector<std::string> once = {"phys_measid", "phys_ident_number"};
    const std::vector<std::string> twice = {"phys_measid", "phys_ident_number", "phys_measid"};
    struct Case {
        int32_t measid;
        int32_t ident;
        std::vector<std::string> expected;
        std::vector<std::string> asked;
    };
    // Traced: {32, 1} reads the model (32, so channel 2 goes in), then the ident (1), then the
    // model again (32, so the totalizers go in). {16, 1} makes the same three reads, but the model
    // fails both tests. {32, 2} stops after the ident read. {31, 1} matches no model constant, so
    // it gets base only, though it is still read twice.
    const std::vector<Case> cases = {
        {16, 0, base, once},
        {16, 1, base, twice},
        {32, 0, base + channel2, once},
        {32, 1, base + channel2 + totalizers, twice},
        {32, 2, base + channel2, once},
        {31, 1, base, twice},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "phys_measid " << c.measid << ", phys_ident_number " << c.ident);
        set(ID_phys_measid, c.measid);
        set(ID_phys_ident_number, c.ident);
        // Clears the calls made by set() so asked() holds only this request's reads.
        host.clearCalls();
        EXPECT_EQ(membersOf(ID_stdView), c.expected);
        // The order of the reads is part of the expectation, not just how many there are.
        EXPECT_EQ(asked(), c.asked);
    }
}

// A read the host does not answer compares false and costs only that test:
// the next test reads its own value.
TEST_F(CollectionsTest, StdViewTestsEachValueOnItsOwnWhenAReadGoesUnanswered) {
    set(ID_phys_measid, 32);
    set(ID_phys_ident_number, 1);
    // The values stay at model 32 and ident 1, so every change in the result comes from the single
    // null answer.
    const std::vector<std::string> base = range(kStdView, 1, 18);
    struct Case {
        int32_t nullRead;  // which read goes unanswered, 1-based
        std::vector<std::string> expected;
        std::vector<std::string> asked;
    };
    // Traced: with read 1 null, channel 2 drops out, but ident 1 and the fresh model read of 32
    // still add the totalizers. With read 2 null, channel 2 stays (positions 1 to 24) and the
    // totalizer test stops before the second model read. With read 3 null, only the totalizer test
    // fails.
    const std::vector<Case> cases = {
        {1, base + range(kStdView, 25, 30), {"phys_measid", "phys_ident_number", "phys_measid"}},
        {2, range(kStdView, 1, 24), {"phys_measid", "phys_ident_number"}},
        {3, range(kStdView, 1, 24), {"phys_measid", "phys_ident_number", "phys_measid"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "read " << c.nullRead << " unanswered");
        // Clears the call record before this case's fault is armed.
        host.clearCalls();
        // Each read is a provider call, then the value's.
        host.faultAtCall(2 * c.nullRead, host::RecordingHost::CallFault::AnswerNull);
        EXPECT_EQ(membersOf(ID_stdView), c.expected);
        EXPECT_EQ(asked(), c.asked);
        // Leaves no fault armed for the next case.
        host.clearFaults();
    }
}

// Members whose name is not the item they stand for.
TEST_F(CollectionsTest, MembersResolveToTheItemsTheyStandFor) {
    set(ID_phys_measid, 32);
    set(ID_phys_ident_number, 1);
    // collection is the collection id, member is the name asked for, and item is the definition
    // name it must resolve to.
    struct Case {
        int32_t collection;
        const char* member;
        const char* item;
    };
    // The same member name can resolve differently in different collections: phys_ident_number
    // stands for refer_ident_number in the reference dialog but for itself in the view.
    const std::vector<Case> cases = {
        {ID_refDialog, "trans1_profibus_block_selection", "refer_measured_value"},
        {ID_refDialog, "phys_ident_number", "refer_ident_number"},
        {ID_refDialog, "trans2_sim_value", "refer_sim"},
        {ID_stdView, "phys_ident_number", "phys_ident_number"},
        {ID_stdView, "phys_test_display", "std_Not_implemented"},
        {ID_stdView, "info_Q_Pack", "std_Not_implemented"},
        {ID_stdView, "func13_TOT_mode_tot", "func13_TOT_mode_tot"},
    };
    for (const Case& c : cases) {
        // Goes straight to the host with context 0 instead of through membersOf, so resolution is
        // tested on its own; this scope owns the returned collection.
        std::unique_ptr<CDDCollection> held(host.getCollection(0, calc.definition(c.collection)));
        ASSERT_NE(held, nullptr) << c.member;
        // Asks for the member's item by name; shown owns the returned object.
        std::unique_ptr<CDDObject> shown(host.getCollectionMemberItem(0, held.get(), CStrPP(c.member)));
        ASSERT_NE(shown, nullptr) << c.member;
        // ASSERT ends this test before a null definition could be dereferenced.
        ASSERT_NE(shown->getDefinition(), nullptr) << c.member;
        EXPECT_EQ(shown->getDefinition()->name().str(), c.item) << c.member;
    }
}

// --- Menus showing members of the plug-in's own standard view ---------------

const std::vector<std::string> kTrans2FlowTab = {
    "trans2_sensor_correction_factor q1", "trans1_volume_flow_units", "trans1_sound_velocity_units",
    "trans2_low_flow_cutoff", "trans2_measurement_mode", "trans2_nominal_size q1", "trans1_nominal_size_units",
    "trans2_volume_flow_lower_limit q1", "trans2_volume_flow_upper_limit q1"};

// Inserts the flow-direction line as the fourth entry, just before the low-flow cutoff in
// kTrans2FlowTab; tab is a copy, so the shared constant is not changed. e.g.
// withDirection(kTrans2FlowTab, "trans2_flow_direction") gives ten lines.
std::vector<std::string> withDirection(std::vector<std::string> tab, const std::string& member) {
    tab.insert(tab.begin() + 3, member + " [" + kFlowDirectionDescription + "]");
    return tab;
}

// Channel 1's flow tab shows the view's flow direction on either model;
// channel 2's only on the two-channel model, and otherwise goes on without
// it. Each member item asks for the view twice and for the member once, with
// the request's context.
TEST_F(CollectionsTest, FlowTabsShowTheFlowDirectionWhileTheViewHoldsIt) {
    // Runs the tab checks on the sibling and the two-channel model.
    for (int32_t measid : {16, 32}) {
        SCOPED_TRACE(testing::Message() << "phys_measid " << measid);
        set(ID_phys_measid, measid);
        // The fixture's own view is checked first, so a tab failure can be told apart from a view
        // that lacks the member.
        EXPECT_TRUE(standard_view::pluginViewHolds(*this, "trans1_flow_direction"));
        EXPECT_EQ(standard_view::pluginViewHolds(*this, "trans2_flow_direction"), measid == 32);

        // Clears the calls made by set() and pluginViewHolds so the counts below belong to the tab
        // request alone.
        host.clearCalls();
        std::unique_ptr<CDDMenu> tab1 = menu(ID_Tab_s_trans1, 4);
        ASSERT_NE(tab1, nullptr);
        // ASSERT_GE keeps the index 3 used below in range.
        ASSERT_GE(menuLines(*tab1).size(), 4u);
        // Index 3 is the fourth line, where the flow direction sits.
        EXPECT_EQ(menuLines(*tab1)[3], std::string("trans1_flow_direction [") + kFlowDirectionDescription + "]");
        // The member item's help is the empty text.
        EXPECT_EQ(tab1->menuItems()->at(3).getHelp().str(), "");
        const std::vector<host::HostCall> collections = host.callsOf("getCollection");
        // Two collection requests and one member-item request, all with context 4, are the host
        // calls behind this single member item.
        ASSERT_EQ(collections.size(), 2u);
        for (const host::HostCall& call : collections) EXPECT_EQ(call.context, 4);
        const std::vector<host::HostCall> members = host.callsOf("getCollectionMemberItem");
        ASSERT_EQ(members.size(), 1u);
        EXPECT_EQ(members[0].context, 4);

        // Requested with the default context; only its lines are compared.
        std::unique_ptr<CDDMenu> tab2 = menu(ID_Tab_s_trans2);
        ASSERT_NE(tab2, nullptr);
        // On the sibling model the tab keeps its nine lines without the direction; on the
        // two-channel model the direction is inserted as the fourth of ten.
        EXPECT_EQ(menuLines(*tab2), measid == 32 ? withDirection(kTrans2FlowTab, "trans2_flow_direction")
                                                 : kTrans2FlowTab);
    }
}

// --- Unit relations -----------------------------------------------------------

struct Relation {
    // id is the relation, unit is the unit variable it must name, and reread lists the ids of its
    // set in order.
    int32_t id;
    int32_t unit;
    std::vector<int32_t> reread;
};

// ASSERT_* in this void helper returns only from the helper, so a broken relation ends its own
// checks while the calling loop goes on; where names the relation in every message.
void expectRelation(ItemTest& test, const Relation& r) {
    const std::string where = test.host.nameOf(r.id);
    std::unique_ptr<CDDUnit> relation = test.unitRelation(r.id);
    ASSERT_NE(relation, nullptr) << where;
    EXPECT_FALSE(relation->hasLabel()) << where;
    EXPECT_FALSE(relation->hasHelp()) << where;
    ASSERT_NE(relation->getUnit(), nullptr) << where;
    EXPECT_EQ(relation->getUnit()->getID(), r.unit) << where;
    ASSERT_NE(relation->reread(), nullptr) << where;
    std::vector<int32_t> reread;
    // The ids are collected in the relation's order, so a set in the wrong order fails just as a
    // different set does.
    for (int32_t i = 0; i < relation->reread()->size(); ++i) reread.push_back(relation->reread()->at(i).getID());
    EXPECT_EQ(reread, r.reread) << where;
}

// A fixture with ItemTest's default registration.
class UnitRelationsTest : public ItemTest {};

// Channel 2's volume-flow, sound-velocity, temperature and viscosity
// relations take channel 1's unit variables; its simulation relations its
// own. Analog-input block 2's range and simulation values stand in two sets.
TEST_F(UnitRelationsTest, EachRelationNamesItsUnitAndItsSetInOrderAndAsksNothing) {
    // Each set is compared whole and in order: thirteen ids for channel 1's volume flow and
    // sixteen for its sound velocity, while each simulation, viscosity and temperature relation
    // lists exactly one id.
    const std::vector<Relation> relations = {
        {ID_unitrelation_trans1_sim_value, ID_trans1_sound_velocity_units, {ID_trans1_sim_value}},
        {ID_unitrelation_trans1_sim_value_flow, ID_trans1_volume_flow_units, {ID_trans1_sim_value_flow}},
        {ID_unitrelation_trans1_volume_flow_units_ex, ID_trans1_volume_flow_units,
         {ID_trans1_volume_flow_value, ID_trans1_volume_flow_lower_limit, ID_trans1_volume_flow_upper_limit,
          ID_func1_AI_pv_upper_range_value, ID_func1_AI_pv_lower_range_value, ID_func1_AI_simulate_value,
          ID_trans1_low_flow_cutoff, ID_phys_hmi_100pc_value, ID_phys_hmi_mult_100pc_value,
          ID_phys_hmi_100pc_value_add, ID_phys_hmi_mult_100pc_value_add, ID_phys_hmi_100pc_value_info,
          ID_phys_hmi_mult_100pc_value_info}},
        {ID_unitrelation_trans1_sound_velocity_units, ID_trans1_sound_velocity_units,
         {ID_trans1_sound_velocity_value, ID_trans1_flow_velocity_value, ID_trans1_sound_velocity_pipe,
          ID_trans1_sound_velocity_pipe_long, ID_trans1_sound_velocity_liner, ID_trans1_liquid_sound_velocity,
          ID_trans1_min_sound_velocity_liquid, ID_trans1_max_sound_velocity_liquid, ID_trans1_disp_sound_velo_pipe,
          ID_trans1_disp_sound_velo_liquid, ID_func2_AI_pv_upper_range_value, ID_func2_AI_pv_lower_range_value,
          ID_func2_AI_simulate_value, ID_func3_AI_pv_upper_range_value, ID_func3_AI_pv_lower_range_value,
          ID_func3_AI_simulate_value}},
        {ID_unitrelation_trans1_viscosity_units, ID_trans1_viscosity_units, {ID_trans1_liquid_viscosity}},
        {ID_unitrelation_trans1_temp_units, ID_trans1_temp_units, {ID_trans1_liquid_temperature}},
        {ID_unitrelation_trans2_volume_flow_units_ex, ID_trans1_volume_flow_units,
         {ID_trans2_volume_flow_value, ID_trans2_volume_flow_lower_limit, ID_trans2_volume_flow_upper_limit,
          ID_func2_AI_pv_upper_range_value, ID_func2_AI_pv_lower_range_value, ID_func2_AI_simulate_value,
          ID_trans2_low_flow_cutoff, ID_trans2_volume_flow_avg, ID_trans2_volume_flow_sum,
          ID_trans2_volume_flow_diff}},
        {ID_unitrelation_trans2_sound_velocity_units, ID_trans1_sound_velocity_units,
         {ID_trans2_sound_velocity_value, ID_trans2_flow_velocity_value, ID_trans2_sound_velocity_avg,
          ID_trans2_flow_velocity_avg, ID_trans2_sound_velocity_pipe, ID_trans2_sound_velocity_pipe_long,
          ID_trans2_sound_velocity_liner, ID_trans2_liquid_sound_velocity, ID_trans2_min_sound_velocity_liquid,
          ID_trans2_max_sound_velocity_liquid, ID_trans2_disp_sound_velo_pipe, ID_trans2_disp_sound_velo_liquid}},
        {ID_unitrelation_trans2_sim_value, ID_trans2_sound_velocity_units, {ID_trans2_sim_value}},
        {ID_unitrelation_trans2_sim_value_flow, ID_trans2_volume_flow_units, {ID_trans2_sim_value_flow}},
        {ID_unitrelation_trans2_temp_units, ID_trans1_temp_units, {ID_trans2_liquid_temperature}},
        {ID_unitrelation_trans2_viscosity_units, ID_trans1_viscosity_units, {ID_trans2_liquid_viscosity}},
    };
    for (const Relation& r : relations) {
        // Clears the record for each relation so the emptiness check below covers that relation
        // alone.
        host.clearCalls();
        expectRelation(*this, r);
        // Building these relations makes no host call at all, not even a value read.
        EXPECT_TRUE(host.calls().empty()) << host.nameOf(r.id);
    }
}

// The output value's unit is the volume flow's only while block selection 1
// (the second analog input) is chosen; any other selection, one outside the
// enumeration or no answer gives the sound velocity's. The selection is read
// at every request.
TEST_F(UnitRelationsTest, ProfibusOutValueTakesItsUnitFromTheBlockSelection) {
    // selection is the block-selection value set, nullAnswer makes its read come back null, and
    // unit is the id the relation must name.
    struct Case {
        int32_t selection;
        bool nullAnswer;
        int32_t unit;
    };
    // Only selection 1 with an answer gives the volume-flow unit; 0, 2, 8, 9 and a null read give
    // the sound-velocity unit. The last case repeats 1 after the null one, which shows the value
    // is read again rather than kept.
    const std::vector<Case> cases = {
        {1, false, ID_trans1_volume_flow_units},  {0, false, ID_trans1_sound_velocity_units},
        {2, false, ID_trans1_sound_velocity_units}, {8, false, ID_trans1_sound_velocity_units},
        {9, false, ID_trans1_sound_velocity_units}, {1, true, ID_trans1_sound_velocity_units},
        {1, false, ID_trans1_volume_flow_units},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "selection " << c.selection << (c.nullAnswer ? ", no answer" : ""));
        set(ID_trans1_profibus_block_selection, c.selection);
        host.clearCalls();
        // Arms a null answer for this case's selection read; clearFaults below removes it.
        if (c.nullAnswer) host.answerNull("getCurrentValue", 1);
        // The set holds only the output value, whichever unit is chosen.
        expectRelation(*this, {ID_unitrelation_trans1_profibus_out_value, c.unit, {ID_trans1_profibus_out_value}});
        // Each request makes exactly one read, the block selection.
        EXPECT_EQ(asked(), std::vector<std::string>{"trans1_profibus_block_selection"});
        host.clearFaults();
    }
}

}  // namespace
}  // namespace host_collections_test
