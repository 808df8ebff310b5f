// The table engine and the builders it shares with hand-written callbacks, on
// a small set of rows registered in place of the plug-in's own functions: the
// attributes each row gives and the host calls it makes, in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/common/Tables.h"
#include "support/ItemFixture.h"

namespace {

// The read is addressed by block, which the host resolves, with index 43. Its reply lists an item
// alone, two items each with a mask, and a constant. The write is addressed by slot 2 and index
// 207, and the test expects it to make no host call at all.
const CCommandRow kCommands[] = {
    {ID_read_phys_measid, kRead, onBlock(ID_physical_block, 43),
     {ID_phys_measid, {ID_phys_ident_number, kQualityMask}, {ID_phys_dev_bus_addr, kLimitMask}, constantItem(7)}},
    {ID_write_phys_serial_num, kWrite, onSlot(2, 207), {ID_phys_serial_num}},
};

// The type, number and kind are read back unchanged, and the row gives no label.
const CBlockRow kBlocks[] = {
    {ID_transducer_block_2, DD_BLOCK_TRANSDUCER, 2, 0},
};

// The third member reuses the second member's item under another name, so members are told apart
// by name and not by item.
const CCollectionRow kCollections[] = {
    {ID_stdView,
     {{"flow", ID_trans1_volume_flow_value, "Volume flow  |de|Volumenfluss"},
      {"tag", ID_phys_tag_desc, "Tag  |de|Messstellenbezeichnung"},
      {"again", ID_phys_tag_desc, "Tag once more"}}},
};

// The interface tab mixes a plain item, a qualified item, collection members (one qualified with
// kQualification3, and "absent", which the view does not hold), a method and a nested menu. The
// certificates row gives no texts and no items, so it shows the defaults a bare row still gets.
const CMenuRow kMenus[] = {
    {ID_Tab_s_interface, DD_ACCESS_1, AccessStep::First, "Interface  |de|Schnittstelle", "Help  |de|Hilfe",
     {ID_phys_tag_desc, qualified(ID_phys_measid), member(ID_stdView, "flow"),
      qualified(member(ID_stdView, "tag"), kQualification3), member(ID_stdView, "absent"), ID_meth_abort,
      ID_Tab_m_certificates}},
    {ID_Tab_m_certificates, DD_ACCESS_0, AccessStep::Last, nullptr, nullptr, {}},
};

// The reread list holds ID_trans1_liquid_temperature twice, and BlockAndUnitRowsGiveTheirData
// expects the duplicate kept, in order.
const CUnitRow kUnits[] = {
    {ID_unitrelation_trans1_temp_units, ID_trans1_temp_units,
     {ID_trans1_liquid_temperature, ID_trans2_liquid_temperature, ID_trans1_liquid_temperature}},
};

// A menu with a guard, written by hand on the same builder.
CDDObject* guardedMenu(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // This uses the same CMenuAttributes builder as the table rows. items() is called with no
    // list, and the item() calls below then add to it one at a time.
    CMenuAttributes m(calc, context, object);
    m.label("Guarded").access(DD_ACCESS_1).items();
    m.item(ID_phys_tag_desc);
    // && stops early, so ID_phys_ident_number is asked for only when the model reads 32. The flow
    // member goes between the other two items only for 32/1.
    if (m.value(ID_phys_measid) == 32 && m.value(ID_phys_ident_number) == 1) m.item(member(ID_stdView, "flow"));
    m.item(ID_phys_measid);
    // The menu gets two pre-write actions and no pre-read list; the guard test expects a size of 2
    // and a null.
    m.actions(MenuAction::PreWrite, {ID_meth_pre_write_lock, ID_meth_abort});
    return m.done();
}

// A collection with a member only while a value holds, and a menu that shows
// that member and takes its label from a value.
CDDObject* conditionalCollection(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CCollectionAttributes c(calc, context, object);
    // The "second" member exists only while ID_phys_measid reads 32 in the request's context. The
    // member test sets 32 in context 7 only, so context 0 gets the tag member alone.
    c.begin().member("tag", ID_phys_tag_desc, "Tag");
    if (c.value(ID_phys_measid) == 32) c.member("second", ID_trans2_volume_flow_value, "Channel 2");
    return c.done();
}

CDDObject* labelledMenu(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CMenuAttributes m(calc, context, object);
    // The label is the current value of ID_phys_device_id, which is "Flowmeter 7" in the member
    // test.
    m.access(DD_ACCESS_1).labelFromValue(ID_phys_device_id).items();
    // These are members of ID_refDialog, which conditionalCollection builds again at each look.
    // When "second" is absent, only the "tag" line is left.
    m.items({member(ID_refDialog, "second"), member(ID_refDialog, "tag")});
    return m.done();
}

// A unit relation that chooses its unit by a current value.
CDDObject* chosenUnit(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CUnitAttributes u(calc, context, object);
    // Selection 1 picks the volume-flow units. Any other value, such as 0 or 8, picks the
    // sound-velocity units. The value is read at each request, so the unit can change from one
    // request to the next.
    u.unit(u.value(ID_trans1_profibus_block_selection) == 1 ? ID_trans1_volume_flow_units
                                                            : ID_trans1_sound_velocity_units);
    // Only the unit depends on a value; the reread list stays the same.
    return u.reread({ID_trans1_profibus_out_value}).done();
}

// Every EngineTest runs with these tables in place of the plug-in's own functions. The table rows
// are registered first, then the hand-written callbacks for four other items. An item ID
// registered twice would be refused, as the FunctionTables tests show.
void registerTestRows(CFunctionTables& tables) {
    registerRows(tables, kCommands);
    registerRows(tables, kBlocks);
    registerRows(tables, kCollections);
    registerRows(tables, kMenus);
    registerRows(tables, kUnits);
    tables.addAttributes(ID_DTM_trend_menu, &guardedMenu);
    tables.addAttributes(ID_unitrelation_trans1_profibus_out_value, &chosenUnit);
    tables.addAttributes(ID_refDialog, &conditionalCollection);
    tables.addAttributes(ID_Table_Main_Specialist, &labelledMenu);
}

class EngineTest : public ItemTest {
protected:
    // ItemTest takes registerTestRows as the function that fills the tables its requests use.
    EngineTest() : ItemTest(&registerTestRows) {}

    // Gives the host calls recorded so far as text, in the order they were made. Tests clear the
    // log first, so that it covers only the part they check.
    std::vector<std::string> calls() const { return host.callStrings(); }
};

std::vector<std::string> itemNames(const CDDDataItemList& list) {
    std::vector<std::string> names;
    for (int32_t i = 0; i < list.size(); ++i) {
        const CDDDataItem& item = list.at(i);
        if (item.getKind() == DD_DATA_CONSTANT) {
            names.push_back("constant " + item.getConstantValue().getString().str());
        } else {
            names.push_back(item.reference().getDefinition()->name().str() + "/" + std::to_string(item.getMask()));
        }
    }
    return names;
}

// Context 5 reaches the host in the block lookup, getBlock(5, physical_block), which comes after a
// getDefinitionProvider() call.
TEST_F(EngineTest, ACommandRowGivesItsAddressOperationAndDataItemsInOrder) {
    auto read = command(ID_read_phys_measid, 5);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(calls(), (std::vector<std::string>{"getDefinitionProvider()", "getBlock(5, physical_block)"}));
    ASSERT_NE(read->getBlock(), nullptr);
    EXPECT_EQ(read->getBlock()->getcDefinition()->getID(), ID_physical_block);
    EXPECT_EQ(read->getIndex()->getValue(), 43);
    EXPECT_EQ(read->getSlot(), nullptr);
    EXPECT_EQ(read->getOperation(), DD_OPERATION_READ);
    // The read has one transaction, numbered 0, with an empty request and a filled reply. The
    // write below is the other way round.
    ASSERT_EQ(read->transactionSet()->size(), 1);
    const CDDTransaction& transaction = read->transactionSet()->at(0);
    EXPECT_EQ(transaction.getNumber(), 0);
    EXPECT_EQ(transaction.request()->size(), 0);
    EXPECT_EQ(itemNames(*transaction.reply()),
              (std::vector<std::string>{"phys_measid/0", "phys_ident_number/252", "phys_dev_bus_addr/3", "constant 7"}));

    // The log is cleared so that the empty-log check that follows covers only the write.
    host.clearCalls();
    auto write = command(ID_write_phys_serial_num);
    ASSERT_NE(write, nullptr);
    EXPECT_TRUE(calls().empty());  // a slot is not asked of the host
    EXPECT_EQ(write->getBlock(), nullptr);
    EXPECT_EQ(write->getSlot()->getValue(), 2);
    EXPECT_EQ(write->getIndex()->getValue(), 207);
    EXPECT_EQ(write->getOperation(), DD_OPERATION_WRITE);
    EXPECT_EQ(itemNames(*write->transactionSet()->at(0).request()), (std::vector<std::string>{"phys_serial_num/0"}));
    EXPECT_EQ(write->transactionSet()->at(0).reply()->size(), 0);
}

TEST_F(EngineTest, BlockAndUnitRowsGiveTheirData) {
    auto blockObject = block(ID_transducer_block_2);
    ASSERT_NE(blockObject, nullptr);
    EXPECT_EQ(blockObject->getType(), DD_BLOCK_TRANSDUCER);
    EXPECT_EQ(blockObject->getNumber(), 2);
    EXPECT_EQ(blockObject->getBlockKind(), 0);
    EXPECT_FALSE(blockObject->hasLabel());

    auto relation = unitRelation(ID_unitrelation_trans1_temp_units);
    ASSERT_NE(relation, nullptr);
    EXPECT_EQ(relation->getUnit()->getID(), ID_trans1_temp_units);
    std::vector<int32_t> reread;
    for (int32_t i = 0; i < relation->reread()->size(); ++i) reread.push_back(relation->reread()->at(i).getID());
    EXPECT_EQ(reread, (std::vector<int32_t>{ID_trans1_liquid_temperature, ID_trans2_liquid_temperature,
                                            ID_trans1_liquid_temperature}));
    EXPECT_FALSE(relation->hasLabel());
    EXPECT_TRUE(calls().empty());
}

TEST_F(EngineTest, AUnitRelationChoosesItsUnitAtEachRequest) {
    // Selection 1 matches; 0 and 8 both fall through to the other unit. Each round asks the host
    // for the block selection only.
    for (const auto& [selection, unit] : std::vector<std::pair<int32_t, int32_t>>{
             {1, ID_trans1_volume_flow_units}, {0, ID_trans1_sound_velocity_units}, {8, ID_trans1_sound_velocity_units}}) {
        set(ID_trans1_profibus_block_selection, selection);
        host.clearCalls();
        auto relation = unitRelation(ID_unitrelation_trans1_profibus_out_value);
        ASSERT_NE(relation, nullptr);
        EXPECT_EQ(relation->getUnit()->getID(), unit) << selection;
        EXPECT_EQ(asked(), (std::vector<std::string>{"trans1_profibus_block_selection"}));
    }
}

// A collection row carries no label or help: the label and every member's help come back as empty
// strings.
TEST_F(EngineTest, ACollectionRowGivesItsMembersInOrderWithEmptyLabelAndHelps) {
    auto views = collection(ID_stdView);
    ASSERT_NE(views, nullptr);
    EXPECT_EQ(views->getLabel().str(), "");
    EXPECT_FALSE(views->hasHelp());
    const CDDMemberSet* members = views->memberSet();
    ASSERT_NE(members, nullptr);
    ASSERT_EQ(members->size(), 3);
    EXPECT_EQ(members->at(0).getName().str(), "flow");
    EXPECT_EQ(members->at(0).getDefinition()->getID(), ID_trans1_volume_flow_value);
    EXPECT_EQ(members->at(0).getDescription().str(), "Volume flow  |de|Volumenfluss");
    EXPECT_EQ(members->at(2).getDefinition()->getID(), ID_phys_tag_desc);  // two members may share an item
    for (int32_t i = 0; i < members->size(); ++i) EXPECT_EQ(members->at(i).getHelp().str(), "");
}

TEST_F(EngineTest, AMenuRowGivesAccessLabelHelpAndItemsWithMembersResolvedThroughTheHost) {
    // Context 3 is passed on to every host call the member items make, as memberCalls shows.
    auto tab = menu(ID_Tab_s_interface, 3);
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->hasAccess());
    EXPECT_EQ(tab->getAccess(), DD_ACCESS_1);
    EXPECT_EQ(tab->getLabel().str(), "Interface  |de|Schnittstelle");
    EXPECT_EQ(tab->getHelp().str(), "Help  |de|Hilfe");
    // The member the collection does not hold is left out; the items after it keep their order.
    EXPECT_EQ(menuLines(*tab), (std::vector<std::string>{"phys_tag_desc", "phys_measid q1",
                                                         "trans1_volume_flow_value [Volume flow  |de|Volumenfluss]",
                                                         "phys_tag_desc [Tag  |de|Messstellenbezeichnung] q3",
                                                         "meth_abort", "Tab_m_certificates"}));
    // Per member item: the collection, the member's item, the collection again for the member's texts;
    // each with the provider asked anew and the request's context.
    const std::vector<std::string> memberCalls = {
        "getDefinitionProvider()", "getCollection(3, stdView)", "getDefinitionProvider()",
        "getCollectionMemberItem(3, stdView, flow)", "getDefinitionProvider()", "getCollection(3, stdView)",
        "getDefinitionProvider()", "getCollection(3, stdView)", "getDefinitionProvider()",
        "getCollectionMemberItem(3, stdView, tag)", "getDefinitionProvider()", "getCollection(3, stdView)",
        "getDefinitionProvider()", "getCollection(3, stdView)", "getDefinitionProvider()",
        "getCollectionMemberItem(3, stdView, absent)"};
    // There are 16 calls in all: six each for "flow" and "tag" (collection, member item,
    // collection again, each after the provider). "absent" makes only four, because with no member
    // item there is no third look for its texts.
    EXPECT_EQ(calls(), memberCalls);
}

TEST_F(EngineTest, AMenuRowWithoutLabelOrItemsStillGetsTheEmptyLabelAndAnEmptyList) {
    // menu() is called with no context here; the recorded getCollection(0, stdView) in the next
    // test shows that the default context is 0.
    auto certificates = menu(ID_Tab_m_certificates);
    ASSERT_NE(certificates, nullptr);
    // The row's null label becomes an empty label that is still present, while the null help stays
    // absent.
    EXPECT_TRUE(certificates->hasLabel());
    EXPECT_EQ(certificates->getLabel().str(), "");
    EXPECT_FALSE(certificates->hasHelp());
    EXPECT_EQ(certificates->getAccess(), DD_ACCESS_0);
    ASSERT_NE(certificates->menuItems(), nullptr);
    EXPECT_EQ(certificates->menuItems()->size(), 0);
}

// Model 16 stops after the first test. Model 32 also asks for the ident, and only 32 with ident 1
// adds the flow line.
TEST_F(EngineTest, AGuardAsksItsTestsLeftToRightAndOnlyAsFarAsNeeded) {
    struct Case {
        int32_t model;
        int32_t ident;
        std::vector<std::string> lines;
        std::vector<std::string> asked;
    };
    const std::vector<Case> cases = {
        {16, 1, {"phys_tag_desc", "phys_measid"}, {"phys_measid"}},
        {32, 0, {"phys_tag_desc", "phys_measid"}, {"phys_measid", "phys_ident_number"}},
        {32, 1, {"phys_tag_desc", "trans1_volume_flow_value [Volume flow  |de|Volumenfluss]", "phys_measid"},
         {"phys_measid", "phys_ident_number"}},
    };
    for (const Case& c : cases) {
        set(ID_phys_measid, c.model);
        set(ID_phys_ident_number, c.ident);
        // The log is cleared each round, so asked() covers this one request only.
        host.clearCalls();
        auto guarded = menu(ID_DTM_trend_menu);
        ASSERT_NE(guarded, nullptr);
        EXPECT_EQ(menuLines(*guarded), c.lines) << c.model << "/" << c.ident;
        EXPECT_EQ(asked(), c.asked) << c.model << "/" << c.ident;
        ASSERT_NE(guarded->getPreWriteActions(), nullptr);
        EXPECT_EQ(guarded->getPreWriteActions()->size(), 2);
        EXPECT_EQ(guarded->getPreReadActions(), nullptr);
    }
}

TEST_F(EngineTest, AMemberItemWhoseLookupsComeBackNullIsLeftOutOrKeptWithoutTexts) {
    const std::vector<std::string> withoutFlow = {"phys_tag_desc", "phys_measid q1",
                                                  "phys_tag_desc [Tag  |de|Messstellenbezeichnung] q3", "meth_abort",
                                                  "Tab_m_certificates"};
    // The first look at the collection, or the member's item, comes back null: the item is left out.
    for (const char* op : {"getCollection", "getCollectionMemberItem", "getDefinitionProvider"}) {
        host.clearFaults();
        // As the comment above says, the first call of op answers null. For getDefinitionProvider
        // that is the provider before the first collection lookup, and the flow member is again
        // left out.
        host.answerNull(op, 1);
        auto tab = menu(ID_Tab_s_interface);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(menuLines(*tab), withoutFlow) << op;
    }
    // The second look at the collection comes back null: the item keeps its definition and gets no texts.
    host.clearFaults();
    host.clearCalls();
    // The sixth call, index 5 in calls(), is the flow member's second getCollection: provider,
    // collection, provider, member item, provider, collection.
    host.faultAtCall(6, host::RecordingHost::CallFault::AnswerNull);
    auto tab = menu(ID_Tab_s_interface);
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(host.calls()[5].toString(), "getCollection(0, stdView)");
    const std::vector<std::string> lines = menuLines(*tab);
    ASSERT_EQ(lines.size(), 6u);
    // The flow line has no bracketed description: the item keeps its definition but gets no texts.
    EXPECT_EQ(lines[2], "trans1_volume_flow_value");
}

TEST_F(EngineTest, AMemberItemSeesTheCollectionAsItIsFilledInTheRequestsContext) {
    // The device ID is set with no context and is still read in context 7. ID_phys_measid is 32
    // only in context 7.
    host.setValue(ID_phys_device_id, CDDCommonVariant("Flowmeter 7"));
    host.setValue(7, ID_phys_measid, CDDCommonVariant(32));
    auto inContext7 = menu(ID_Table_Main_Specialist, 7);
    ASSERT_NE(inContext7, nullptr);
    EXPECT_EQ(inContext7->getLabel().str(), "Flowmeter 7");
    EXPECT_EQ(menuLines(*inContext7),
              (std::vector<std::string>{"trans2_volume_flow_value [Channel 2]", "phys_tag_desc [Tag]"}));
    // The collection's own request asks the host in the menu's context, once per look at it.
    std::vector<std::string> measid;
    for (const host::HostCall& call : host.callsOf("getCurrentValue")) {
        if (call.id == ID_phys_measid) measid.push_back(call.toString());
    }
    // Four reads, all in context 7: two member items times the two collection looks that each
    // makes, with conditionalCollection asking once per look.
    EXPECT_EQ(measid, std::vector<std::string>(4, "getCurrentValue(7, phys_measid)"));

    // In another context the member is not there, and the menu has the other item only.
    auto inContext0 = menu(ID_Table_Main_Specialist, 0);
    ASSERT_NE(inContext0, nullptr);
    // In context 0, ID_phys_measid was never set to 32, so "second" is missing and only the tag
    // line is left.
    EXPECT_EQ(menuLines(*inContext0), (std::vector<std::string>{"phys_tag_desc [Tag]"}));
}

TEST(FunctionTables, ASecondRegistrationForAnItemIsRefusedAndTheFirstKept) {
    // A bare table, outside the fixture, with nothing registered in it.
    CFunctionTables tables;
    tables.addAttributes(ID_phys_measid, &guardedMenu);
    tables.addAttributes(ID_phys_measid, &chosenUnit);
    // IDs 0 and kTableSize are refused as well as the duplicate, which makes the three refusals
    // counted below.
    tables.addAttributes(0, &chosenUnit);
    tables.addAttributes(kTableSize, &chosenUnit);
    EXPECT_EQ(tables.attributes(ID_phys_measid), &guardedMenu);
    EXPECT_EQ(tables.refused(), 3);
}

TEST(FunctionTables, ThePlugInRegistersEveryFunctionOnce) {
    CFunctionTables tables;
    // Zero refusals means that no plug-in item ID is registered twice and that none of them is
    // refused as out of range.
    registerPluginFunctions(tables);
    EXPECT_EQ(tables.refused(), 0);
}

}  // namespace
