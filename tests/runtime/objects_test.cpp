/*
 * Exercises the runtime's text class CStrPP and its object model: how setters adopt heap lists,
 * how Add, Insert and put store copies, how clone copies deeply, and how lookups by name and id
 * behave. CountedList keeps a global count of live instances, so a test can see exactly when an
 * adopted list is deleted. The def helper builds definitions from an id, a name and a kind, which
 * defaults to variable.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "ddrt/Objects.h"

namespace {

// Counts live instances so that adoption and copying can be checked.
int liveLists = 0;
// Each constructor raises liveLists and the destructor lowers it, so a count of zero means every
// adopted list was freed.
struct CountedList : CDDDefinitionList {
    CountedList() { ++liveLists; }
    CountedList(const CountedList& other) : CDDDefinitionList(other) { ++liveLists; }
    ~CountedList() override { --liveLists; }
};

CDDDefinition def(int32_t id, const char* name, enumDDObjectKind kind = DD_KIND_VARIABLE) {
    return CDDDefinition(id, CStrPP(name), kind);
}

TEST(StrPP, Operations) {
    CStrPP text("C:\\Dir.x\\file");
    // The literal holds 13 characters, because each escaped backslash counts as one.
    EXPECT_EQ(text.Length(), 13);
    // The index is zero-based: C0 :1 \2 D3 i4 r5 .6. The name "file" has no dot, so the last dot
    // is at 6.
    EXPECT_EQ(text.FindLast("."), 6);
    EXPECT_EQ(text.Left(6).str(), "C:\\Dir");
    EXPECT_EQ(text.FindLast("?"), -1);
    // A negative count gives an empty text, and a count past the end gives the whole text.
    EXPECT_EQ(text.Left(-1).str(), "");
    EXPECT_EQ(text.Left(100).str(), text.str());
    text.AddStr(".dll");
    text.AddStr(CStrPP("!"));
    // Appending a null pointer adds nothing.
    text.AddStr(static_cast<const char*>(nullptr));
    EXPECT_STREQ(text.ptr(), "C:\\Dir.x\\file.dll!");
    EXPECT_EQ(CStrPP::strCompare("a", "a"), 0);
    EXPECT_NE(CStrPP::strCompare("a", "b"), 0);
    // strCompare treats a null pointer like the empty string.
    EXPECT_EQ(CStrPP::strCompare(nullptr, ""), 0);
    CStrPP other;
    other.assignFromText("x");
    // assignFrom replaces the "x" set just before; it does not append to it.
    other.assignFrom(text);
    EXPECT_EQ(other, text);
}

// Copies share a long text; changing one must never show in another.
TEST(StrPP, CopiesStayIndependent) {
    const std::string longText(100, 'x');
    // The loop runs once with a short text and once with a 100-character one, so both short and
    // long texts are covered.
    for (const std::string& start : {std::string("short"), longText}) {
        CStrPP original(start.c_str());
        CStrPP copy(original);
        CStrPP assigned;
        assigned = original;
        copy.AddStr("+");
        assigned.assignFromText("other");
        EXPECT_EQ(original.str(), start);
        EXPECT_EQ(copy.str(), start + "+");
        EXPECT_EQ(assigned.str(), "other");

        CStrPP self(original);
        // The text appends its own content, so the source must be read before it is changed.
        self.AddStr(self);  // doubles itself
        // Self-assignment must leave the doubled content as it is.
        self = self;
        EXPECT_EQ(self.str(), start + start);
        EXPECT_EQ(original.str(), start);

        CStrPP moved(std::move(copy));
        EXPECT_EQ(moved.str(), start + "+");
        EXPECT_EQ(copy.Length(), 0);  // NOLINT(bugprone-use-after-move): a moved-from text is empty
        {
            CStrPP lastCopy(original);
            // Reassigning the original drops its hold on the shared text, and lastCopy must keep
            // it alive.
            original = CStrPP("gone");
            EXPECT_EQ(lastCopy.str(), start);  // outlives the text it was copied from
        }
        EXPECT_EQ(original, CStrPP("gone"));
    }
}

// A thread's texts can be made until its very end, also by a thread-local
// object made before its first text and so destroyed after the thread's other
// thread-locals.
TEST(StrPP, TextsMadeAsAThreadEndsAreSound) {
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    // The array is static so the lambda can use it without a capture; the death test runs the
    // block in a child process.
    static const char kText[] = "made as the thread ends";
    // An exit code of 0 shows the destructor's check never called abort.
    EXPECT_EXIT(
        {
            std::thread([] {
                struct MakesATextAtThreadEnd {
                    ~MakesATextAtThreadEnd() {
                        CStrPP late(kText);
                        CStrPP copy(late);
                        if (copy.str() != kText) std::abort();
                    }
                };
                // Thread-local destructors run in reverse order of construction. This object is
                // built before any text is made on the thread, so every thread-local created later
                // is gone when its destructor makes texts.
                thread_local MakesATextAtThreadEnd endOfThread;
                // Taking the address keeps the variable counted as used.
                static_cast<void>(&endOfThread);
                CStrPP early(kText);
            }).join();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

// The setter takes ownership of the raw pointer, replacing a list deletes the previous one, and
// destroying the variable deletes the last one.
TEST(Ownership, SettersAdoptAndReplace) {
    {
        CDDVariable variable(def(1, "v"));
        variable.setPostEditActions(new CountedList);
        EXPECT_EQ(liveLists, 1);
        variable.setPostEditActions(new CountedList);  // the first one is released
        EXPECT_EQ(liveLists, 1);
    }
    EXPECT_EQ(liveLists, 0);
}

TEST(Ownership, AddAndInsertCopy) {
    CDDEnumerator enumerator;
    enumerator.putValue(3);
    enumerator.putDescription("three");
    CDDType type(DD_TYPE_ENUMERATED);
    // Add stores a copy, so the later putDescription leaves the stored description as "three".
    type.getEnumeratorSet()->Add(enumerator);
    enumerator.putDescription("changed");
    EXPECT_EQ(type.enumerators().at(0).getDescription().str(), "three");

    CDDTransaction transaction(0);
    transaction.setRequest(new CDDDataItemList);
    transaction.setReply(new CDDDataItemList);
    CDDDataItem item;
    item.putKind(DD_DATA_REFERENCE);
    item.getReference()->putDefinition(def(5, "x"));
    item.putMask(0xFC);
    transaction.getReply()->Add(item, -1, -1);
    CDDTransactionSet set;
    set.Insert(transaction);
    // Insert copied the transaction with a one-item reply, so this second Add does not reach the
    // set.
    transaction.getReply()->Add(item, -1, -1);
    ASSERT_EQ(set.at(0).reply()->size(), 1);
    EXPECT_EQ(set.at(0).reply()->at(0).reference().getDefinition()->getID(), 5);
    // The mask is carried over unchanged into the copy.
    EXPECT_EQ(set.at(0).reply()->at(0).getMask(), 0xFC);
}

TEST(Ownership, PutCopiesAndGettersGiveParts) {
    CDDDefinition blockDefinition = def(925, "physical_block", DD_KIND_BLOCK);
    auto block = std::make_unique<CDDBlock>(blockDefinition);
    block->putNumber(7);
    CDDCommand command(def(265, "read_phys_measid", DD_KIND_COMMAND));
    // putBlock keeps its own copy, so freeing the original block leaves the command's copy with
    // number 7.
    command.putBlock(*block);
    block.reset();  // the command kept its own copy
    ASSERT_NE(command.getBlock(), nullptr);
    EXPECT_EQ(command.getBlock()->getNumber(), 7);

    CDDVariable variable(def(1, "v"));
    // getClass points into the variable's own flags, so writes through it show in classFlags().
    CDDVariableClass* flags = variable.getClass();
    flags->putClassInfo(14, true);
    EXPECT_TRUE(variable.classFlags().getClassInfo(14));
    flags->putClassInfo(19, true);  // outside 0..18: ignored
    // Only bit 14 is set, which is 16384, both in the mask and in the mask of written bits.
    EXPECT_EQ(variable.classFlags().getMask(), 1u << 14);
    EXPECT_EQ(variable.classFlags().writtenMask(), 1u << 14);
}

TEST(Ownership, ClonesAreDeepAndIndependent) {
    CDDVariable variable(def(257, "phys_measid"));
    variable.putLabel("Label");
    variable.setTypeInfo(new CDDType(DD_TYPE_ENUMERATED));
    variable.getTypeInfo()->putDefaultValue(CDDCommonVariant(2));
    variable.putHandling(DD_HANDLING_READ, true);
    auto* list = new CDDDefinitionList;
    list->Add(def(198, "meth_pre_write_lock", DD_KIND_METHOD), -1, -1);
    variable.setPreEditActions(list);

    std::unique_ptr<CDDObject> copy(variable.clone());
    // This change is made after the clone, so the copy must still hold the default 2 from its own
    // type.
    variable.getTypeInfo()->putDefaultValue(CDDCommonVariant(5));
    auto* copied = static_cast<CDDVariable*>(copy.get());
    EXPECT_EQ(copied->getLabel().str(), "Label");
    EXPECT_EQ(copied->typeInfo()->getDefaultValue().getInt(), 2);
    EXPECT_TRUE(copied->getHandling(DD_HANDLING_READ));
    EXPECT_FALSE(copied->getHandling(DD_HANDLING_WRITE));
    ASSERT_NE(copied->getPreEditActions(), nullptr);
    EXPECT_EQ(copied->getPreEditActions()->at(0).definition.getName().str(), "meth_pre_write_lock");
    EXPECT_EQ(copied->getcDefinition()->getID(), 257);
}

TEST(Objects, MenusCollectionsUnitsAndMembers) {
    CDDMenu menu(def(22, "DTM_online_root_menu", DD_KIND_MENU));
    menu.setMenuItems(new CDDMenuItemList);
    CDDMenuItem item(def(257, "phys_measid"));
    item.putQualification(1, true);
    menu.getMenuItems()->Add(item, -1, -1);
    // Cloning the menu copies its item list along with each item's qualifications.
    std::unique_ptr<CDDObject> copy(menu.clone());
    const auto* items = static_cast<CDDMenu*>(copy.get())->menuItems();
    ASSERT_EQ(items->size(), 1);
    EXPECT_TRUE(items->at(0).getQualification(1));
    EXPECT_FALSE(items->at(0).getQualification(3));

    CDDCollection collection(def(825, "stdView", DD_KIND_COLLECTION));
    collection.setMemberSet(new CDDMemberSet);
    CDDMember member("PV");
    member.putDefinition(def(257, "phys_measid"));
    collection.getMemberSet()->Add(member);
    // getItem looks a member up by name and returns null when the name is absent.
    ASSERT_NE(collection.getMemberSet()->getItem("PV"), nullptr);
    EXPECT_EQ(collection.getMemberSet()->getItem("PV")->getDefinition()->getID(), 257);
    EXPECT_EQ(collection.getMemberSet()->getItem("missing"), nullptr);

    CDDUnit unit(def(828, "unitrelation_trans1_profibus_out_value", DD_KIND_UNIT));
    unit.putUnit(def(351, "trans1_profibus_block_selection"));
    unit.setReread(new CDDVariableDefinitionSet);
    unit.getReread()->Insert(def(354, "trans1_profibus_out_value"));
    EXPECT_EQ(unit.getUnit()->getID(), 351);
    EXPECT_EQ(unit.reread()->size(), 1);
}

TEST(Objects, NamedParametersAreContiguous) {
    CDDDefinition method = def(525, "method_integer_sync", DD_KIND_METHOD);
    // With no parameters added yet, getBegin returns null.
    EXPECT_EQ(method.getNamedParameters()->getBegin(), nullptr);
    method.getNamedParameters()->Add("", CDDCommonVariant(4));
    method.getNamedParameters()->Add("var", CDDCommonVariant(257));
    // The parameters lie next to each other in memory, so first + 1 reaches the second one. An
    // empty name is allowed.
    CDDNamedVariant* first = method.getNamedParameters()->getBegin();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getName().Length(), 0);
    EXPECT_EQ(first->getInt(), 4);
    EXPECT_EQ((first + 1)->getName().str(), "var");
    EXPECT_EQ((first + 1)->getInt(), 257);
}

TEST(Objects, PersistentSetsAndReferences) {
    CDDDefinitionSet set;
    set.Insert(def(10, "a"));
    // Insert keeps duplicates, so the size is 3 and ToString joins all three names with commas.
    set.Insert(def(10, "a"));  // repeats are kept
    set.Insert(def(11, "b"));
    EXPECT_EQ(set.size(), 3);
    EXPECT_EQ(set.ToString().str(), "a,a,b");
    CDDTransactionRef reference(0, def(2, "read_x", DD_KIND_COMMAND));
    EXPECT_EQ(reference.getCommand().getID(), 2);
    std::string out;
    EXPECT_TRUE(reference.Serialize(out));
    // Serialization writes the command's name, then '#', then the 0 given to the constructor.
    EXPECT_EQ(out, "read_x#0");
    // Deleting through the base class releases the whole object only if CDDPersistent has a
    // virtual destructor.
    std::unique_ptr<CDDPersistent> base(new CDDDefinitionSet);  // deleted through the base
}

TEST(Objects, LocalsCollection) {
    CVBCollection locals;
    // Add takes the value first and the name second; find returns null for a name that was never
    // added.
    locals.Add(CDDCommonVariant(3), "count");
    locals.Add(CDDCommonVariant("abc"), "text");
    EXPECT_EQ(locals.Count(), 2);
    ASSERT_NE(locals.find("text"), nullptr);
    EXPECT_EQ(locals.find("text")->getString().str(), "abc");
    EXPECT_EQ(locals.find("none"), nullptr);
}

}  // namespace
