// Expected attributes of items whose answer depends on nothing, written as
// rows that read like the item's description, and the checks that compare a
// filled object with them. Only what a row states is checked.
//
//   const std::vector<ExpectVariable> kVariables = {
//       ExpectVariable(ID_trans1_liquid_temperature).label("Temperature").flags({14})
//           .floatType("5.1f", "5.1f").defaultDouble(20.0).rangeDouble(-273.15, 500.0)
//           .handling(Handling::ReadWrite),
//   };
//   for (const ExpectVariable& row : kVariables) check(*this, row);
//
//   const std::vector<ExpectCommand> kCommands = {
//       {ID_read_trans1_liquid, kRead, ID_transducer_block_1, 97, {ID_trans1_liquid}},
//       onSlot(ID_read_trans2_sim_fsafe_mode, kRead, 2, 207, {ID_trans2_sim_fsafe_mode}),
//   };
//   checkCommands(*this, kCommands);  // each row, and the host calls a request for it makes
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/ItemIds.h"
#include "support/ItemFixture.h"

enum class Handling { Untouched, Read, ReadWrite };

// An expected variant: its kind and its value.
struct ExpectedVariant {
    CDDCommonVariant::Kind kind = CDDCommonVariant::Empty;
    double number = 0.0;
    std::string text;
};

inline ExpectedVariant integerVariant(int32_t n) { return {CDDCommonVariant::Int, static_cast<double>(n), ""}; }
inline ExpectedVariant doubleVariant(double x) { return {CDDCommonVariant::Double, x, ""}; }

inline void expectVariant(const CDDCommonVariant& actual, const ExpectedVariant& expected, const std::string& what) {
    EXPECT_EQ(actual.getKind(), expected.kind) << what;
    if (expected.kind == CDDCommonVariant::Int || expected.kind == CDDCommonVariant::Double) {
        EXPECT_DOUBLE_EQ(actual.getDouble(), expected.number) << what;
    } else if (expected.kind == CDDCommonVariant::String) {
        EXPECT_EQ(actual.getString().str(), expected.text) << what;
    }
}

class ExpectVariable {
public:
    explicit ExpectVariable(int32_t id) : id_(id) {}

    ExpectVariable& label(const char* text) { label_ = text; return *this; }
    ExpectVariable& help(const char* text) { help_ = text; return *this; }
    ExpectVariable& flags(std::initializer_list<int32_t> indices) { flags_ = ::flags(indices); return *this; }

    // Type code and size (0: no size put).
    ExpectVariable& type(enumDDVariableType code, int32_t size = 0) { type_ = code; size_ = size; return *this; }
    // The formats the object shows at the end: the standard or the item's own.
    ExpectVariable& formats(const char* display, const char* edit) { display_ = display; edit_ = edit; return *this; }
    ExpectVariable& floatType(const char* display = "%G", const char* edit = "%G") {
        return type(DD_TYPE_FLOAT).formats(display, edit);
    }
    ExpectVariable& signedType(int32_t size, const char* display = "%d", const char* edit = "%d") {
        return type(DD_TYPE_INTEGER, size).formats(display, edit);
    }
    ExpectVariable& unsignedType(int32_t size, const char* display = "%u", const char* edit = "%u") {
        return type(DD_TYPE_UNSIGNED, size).formats(display, edit);
    }
    ExpectVariable& enumType(int32_t size, DDLong maxEnumIndex = 0) {
        maxEnumIndex_ = maxEnumIndex;
        return type(DD_TYPE_ENUMERATED, size);
    }
    ExpectVariable& stringType(int32_t size) { return type(DD_TYPE_ASCII, size); }

    ExpectVariable& noDefault() { default_ = ExpectedVariant{}; return *this; }
    ExpectVariable& defaultInt(int32_t n) { default_ = integerVariant(n); return *this; }
    ExpectVariable& defaultDouble(double x) { default_ = doubleVariant(x); return *this; }
    ExpectVariable& defaultText(const char* s) { default_ = ExpectedVariant{CDDCommonVariant::String, 0.0, s}; return *this; }

    // No range (highest range number -1), or range 0 with its limits; an
    // empty expected variant stands for a limit that is not put.
    ExpectVariable& noRange() { maxRangeNo_ = -1; ranges_.clear(); return *this; }
    ExpectVariable& range(ExpectedVariant low, ExpectedVariant high) {
        maxRangeNo_ = 0;
        ranges_ = {{std::move(low), std::move(high)}};
        return *this;
    }
    ExpectVariable& rangeInt(int32_t low, int32_t high) { return range(integerVariant(low), integerVariant(high)); }
    ExpectVariable& rangeDouble(double low, double high) { return range(doubleVariant(low), doubleVariant(high)); }

    ExpectVariable& enumerators(std::vector<std::pair<DDLong, std::string>> entries) {
        enumerators_ = std::move(entries);
        return *this;
    }
    ExpectVariable& unit(const char* text) { unit_ = text; return *this; }
    ExpectVariable& noUnit() { unit_ = std::string(); noUnit_ = true; return *this; }
    ExpectVariable& handling(Handling h) { handling_ = h; return *this; }
    ExpectVariable& postEdit(std::vector<int32_t> methods) { postEdit_ = std::move(methods); return *this; }
    ExpectVariable& postRead(std::vector<int32_t> methods) { postRead_ = std::move(methods); return *this; }

    int32_t id() const { return id_; }

private:
    friend void check(ItemTest& test, const ExpectVariable& row);

    int32_t id_;
    std::optional<std::string> label_, help_, display_, edit_, unit_;
    bool noUnit_ = false;
    std::optional<uint32_t> flags_;
    std::optional<enumDDVariableType> type_;
    int32_t size_ = 0;
    std::optional<DDLong> maxEnumIndex_;
    std::optional<ExpectedVariant> default_;
    std::optional<int32_t> maxRangeNo_;
    std::vector<std::pair<ExpectedVariant, ExpectedVariant>> ranges_;
    std::optional<std::vector<std::pair<DDLong, std::string>>> enumerators_;
    std::optional<Handling> handling_;
    std::optional<std::vector<int32_t>> postEdit_, postRead_;
};

inline std::vector<int32_t> actionIds(const CDDDefinitionList* list) {
    std::vector<int32_t> ids;
    for (int32_t i = 0; list != nullptr && i < list->size(); ++i) ids.push_back(list->at(i).definition.getID());
    return ids;
}

inline void check(ItemTest& test, const ExpectVariable& row) {
    std::unique_ptr<CDDObject> before = test.fresh(row.id_);
    std::unique_ptr<CDDVariable> v = test.variable(row.id_);
    ASSERT_NE(v, nullptr) << row.id_;
    const std::string where = v->getcDefinition()->name().str();
    if (row.label_) { EXPECT_EQ(v->getLabel().str(), *row.label_) << where; }
    if (row.help_) { EXPECT_EQ(v->getHelp().str(), *row.help_) << where; }
    if (row.flags_) { EXPECT_EQ(v->classFlags().getMask(), *row.flags_) << where; }
    const CDDType* t = v->typeInfo();
    if (row.type_) {
        ASSERT_NE(t, nullptr) << where;
        EXPECT_EQ(t->getType(), *row.type_) << where;
        EXPECT_EQ(t->getSize(), row.size_) << where;
    }
    if (t == nullptr) return;
    if (row.display_) { EXPECT_EQ(t->getDisplayFormat().str(), *row.display_) << where; }
    if (row.edit_) { EXPECT_EQ(t->getEditFormat().str(), *row.edit_) << where; }
    if (row.maxEnumIndex_) { EXPECT_EQ(t->getMaxEnumIndex(), *row.maxEnumIndex_) << where; }
    if (row.default_) {
        EXPECT_EQ(t->hasDefaultValue(), row.default_->kind != CDDCommonVariant::Empty) << where;
        if (t->hasDefaultValue()) expectVariant(t->getDefaultValue(), *row.default_, where + " default");
    }
    if (row.maxRangeNo_) {
        EXPECT_EQ(t->getMaxRangeNo(), *row.maxRangeNo_) << where;
        ASSERT_EQ(t->getRanges().size(), row.ranges_.size()) << where;
        for (std::size_t i = 0; i < row.ranges_.size(); ++i) {
            expectVariant(t->getRanges()[i].min, row.ranges_[i].first, where + " min");
            expectVariant(t->getRanges()[i].max, row.ranges_[i].second, where + " max");
        }
    }
    if (row.enumerators_) {
        std::vector<std::pair<DDLong, std::string>> actual;
        const CDDEnumeratorSet& set = t->enumerators();
        for (int32_t i = 0; i < set.size(); ++i) actual.emplace_back(set.at(i).getValue(), set.at(i).getDescription().str());
        EXPECT_EQ(actual, *row.enumerators_) << where;
    }
    if (row.unit_) {
        EXPECT_EQ(v->hasConstantUnit(), !row.noUnit_) << where;
        EXPECT_EQ(v->getConstantUnit().str(), *row.unit_) << where;
    }
    if (row.handling_) {
        bool read = *row.handling_ != Handling::Untouched;
        bool write = *row.handling_ == Handling::ReadWrite;
        if (*row.handling_ == Handling::Untouched) {
            auto* original = dynamic_cast<CDDVariable*>(before.get());
            ASSERT_NE(original, nullptr) << where;
            read = original->getHandling(DD_HANDLING_READ);
            write = original->getHandling(DD_HANDLING_WRITE);
        }
        EXPECT_EQ(v->getHandling(DD_HANDLING_READ), read) << where;
        EXPECT_EQ(v->getHandling(DD_HANDLING_WRITE), write) << where;
    }
    if (row.postEdit_) { EXPECT_EQ(actionIds(v->getPostEditActions()), *row.postEdit_) << where; }
    if (row.postRead_) { EXPECT_EQ(actionIds(v->getPostReadActions()), *row.postRead_) << where; }
}

// A command on a block: operation, relative index and its data items with
// their masks, in list order (the reply of a read, the request of a write).
struct ExpectDataItem {
    ExpectDataItem(int32_t variable, DDLong mask = 0) : id(variable), mask(mask) {}
    int32_t id;
    DDLong mask;
};

struct ExpectCommand {
    int32_t id;
    enumDDCommandOperationType operation;
    int32_t block;  // 0 for a command addressed by slot
    DDLong index;
    std::vector<ExpectDataItem> items;
    std::optional<DDLong> slot = std::nullopt;  // the slot of a command addressed by slot
};

// A command addressed by slot: no block, the slot and the index within it,
// then the one transaction as on a block.
inline ExpectCommand onSlot(int32_t id, enumDDCommandOperationType operation, DDLong slot, DDLong index,
                            std::vector<ExpectDataItem> items) {
    ExpectCommand row{id, operation, 0, index, std::move(items)};
    row.slot = slot;
    return row;
}

// The data items of a command's transaction that carry its values (the reply
// of a read, the request of a write): each one's variable and mask, checked
// against the row's in list order.
inline void expectDataItems(const CDDCommand& c, const ExpectCommand& row, const std::string& where) {
    ASSERT_NE(c.transactionSet(), nullptr) << where;
    ASSERT_EQ(c.transactionSet()->size(), 1) << where;
    const CDDTransaction& transaction = c.transactionSet()->at(0);
    EXPECT_EQ(transaction.getNumber(), 0) << where;
    ASSERT_NE(transaction.request(), nullptr) << where;
    ASSERT_NE(transaction.reply(), nullptr) << where;
    const bool isRead = row.operation == DD_OPERATION_READ;
    const CDDDataItemList& filled = isRead ? *transaction.reply() : *transaction.request();
    const CDDDataItemList& empty = isRead ? *transaction.request() : *transaction.reply();
    EXPECT_EQ(empty.size(), 0) << where;
    ASSERT_EQ(filled.size(), static_cast<int32_t>(row.items.size())) << where;
    for (int32_t i = 0; i < filled.size(); ++i) {
        const CDDDataItem& item = filled.at(i);
        EXPECT_EQ(item.getKind(), DD_DATA_REFERENCE) << where << " item " << i;
        ASSERT_NE(item.reference().getDefinition(), nullptr) << where << " item " << i;
        EXPECT_EQ(item.reference().getDefinition()->getID(), row.items[static_cast<std::size_t>(i)].id) << where << " item " << i;
        EXPECT_EQ(item.getMask(), row.items[static_cast<std::size_t>(i)].mask) << where << " item " << i;
    }
}

inline void check(ItemTest& test, const ExpectCommand& row) {
    std::unique_ptr<CDDCommand> c = test.command(row.id);
    ASSERT_NE(c, nullptr) << row.id;
    const std::string where = c->getcDefinition()->name().str();
    if (row.slot) {
        EXPECT_EQ(c->getBlock(), nullptr) << where;
        ASSERT_NE(c->getSlot(), nullptr) << where;
        EXPECT_EQ(c->getSlot()->getValue(), *row.slot) << where;
    } else {
        ASSERT_NE(c->getBlock(), nullptr) << where;
        EXPECT_EQ(c->getBlock()->getcDefinition()->getID(), row.block) << where;
        // A block command carries its block alone, never a slot as well.
        EXPECT_EQ(c->getSlot(), nullptr) << where;
    }
    ASSERT_NE(c->getIndex(), nullptr) << where;
    EXPECT_EQ(c->getIndex()->getValue(), row.index) << where;
    EXPECT_EQ(c->getOperation(), row.operation) << where;
    EXPECT_FALSE(c->hasLabel()) << where;
    EXPECT_FALSE(c->hasHelp()) << where;
    expectDataItems(*c, row, where);
}

// A request for `command` with `context` asks, through the provider, for
// `block` once, with the request's context, and for no value.
inline void expectAsksOnlyForItsBlock(ItemTest& test, int32_t command, int32_t block, int32_t context = 0) {
    test.host.clearCalls();
    ASSERT_NE(test.command(command, context), nullptr) << command;
    const std::string where = test.host.nameOf(command);
    const std::vector<host::HostCall> blocks = test.host.callsOf("getBlock");
    ASSERT_EQ(blocks.size(), 1u) << where;
    EXPECT_EQ(blocks[0].id, block) << where;
    EXPECT_EQ(blocks[0].context, context) << where;
    EXPECT_TRUE(test.asked().empty()) << where;
    EXPECT_EQ(test.host.callStrings(),
              (std::vector<std::string>{"getDefinitionProvider()",
                                        "getBlock(" + std::to_string(context) + ", " + test.host.nameOf(block) + ")"}))
        << where;
}

// The host calls of one request for the command, made with `context`: a
// block command asks only for its block; a command addressed by slot asks the
// host nothing.
inline void expectHostCallsOf(ItemTest& test, const ExpectCommand& row, int32_t context = 0) {
    if (!row.slot) {
        expectAsksOnlyForItsBlock(test, row.id, row.block, context);
        return;
    }
    test.host.clearCalls();
    ASSERT_NE(test.command(row.id, context), nullptr) << row.id;
    EXPECT_TRUE(test.host.calls().empty()) << test.host.nameOf(row.id);
}

// Each command as its row states, and the host calls of a request for it
// made with `context`.
inline void checkCommands(ItemTest& test, const std::vector<ExpectCommand>& rows, int32_t context = 0) {
    for (const ExpectCommand& row : rows) {
        check(test, row);
        expectHostCallsOf(test, row, context);
    }
}

// A host that hands back no block leaves a block command without one, asked
// once; the index, the operation and the transaction with its data items are
// built all the same.
inline void checkWithoutBlock(ItemTest& test, const ExpectCommand& row) {
    test.host.clearCalls();
    test.host.answerNull("getBlock", 1);
    std::unique_ptr<CDDCommand> c = test.command(row.id);
    ASSERT_NE(c, nullptr) << row.id;
    const std::string where = c->getcDefinition()->name().str() + " without its block";
    EXPECT_EQ(test.host.callsOf("getBlock").size(), 1u) << where;
    EXPECT_EQ(c->getBlock(), nullptr) << where;
    EXPECT_EQ(c->getSlot(), nullptr) << where;
    ASSERT_NE(c->getIndex(), nullptr) << where;
    EXPECT_EQ(c->getIndex()->getValue(), row.index) << where;
    EXPECT_EQ(c->getOperation(), row.operation) << where;
    expectDataItems(*c, row, where);
    test.host.clearFaults();
}

// A menu whose request asks the host nothing: its access, its label, no help,
// and its items in order (see menuLines), none with a help of its own.
struct ExpectMenu {
    int32_t id;
    enumDDAccessType access;
    std::string label;
    std::vector<std::string> lines;
};

inline void check(ItemTest& test, const ExpectMenu& row) {
    test.host.clearCalls();
    std::unique_ptr<CDDMenu> m = test.menu(row.id);
    ASSERT_NE(m, nullptr) << row.label;
    EXPECT_TRUE(test.host.calls().empty()) << row.label;
    EXPECT_TRUE(m->hasAccess()) << row.label;
    EXPECT_EQ(m->getAccess(), row.access) << row.label;
    EXPECT_EQ(m->getLabel().str(), row.label);
    EXPECT_FALSE(m->hasHelp()) << row.label;
    EXPECT_EQ(menuLines(*m), row.lines) << row.label;
    // A plain item carries neither description nor help of its own.
    for (int32_t i = 0; i < m->menuItems()->size(); ++i) {
        EXPECT_FALSE(m->menuItems()->at(i).hasHelp()) << row.label << " item " << i;
    }
}

// The handling a request leaves, for each handling the object held before it:
// an item that sets none (Untouched) keeps what it had, the others replace it whole.
inline void expectHandlingFromEveryStart(ItemTest& test, int32_t id, Handling handling) {
    const std::pair<bool, bool> before[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& [read, write] : before) {
        SCOPED_TRACE(testing::Message() << "item " << id << ", before read " << read << " write " << write);
        std::unique_ptr<CDDObject> object = test.fresh(id);
        auto* v = dynamic_cast<CDDVariable*>(object.get());
        ASSERT_NE(v, nullptr);
        v->putHandling(DD_HANDLING_READ, read);
        v->putHandling(DD_HANDLING_WRITE, write);
        test.request(*object);
        const bool expectRead = handling == Handling::Untouched ? read : true;
        const bool expectWrite = handling == Handling::Untouched ? write : handling == Handling::ReadWrite;
        EXPECT_EQ(v->getHandling(DD_HANDLING_READ), expectRead);
        EXPECT_EQ(v->getHandling(DD_HANDLING_WRITE), expectWrite);
    }
}

// A request for each variable asks the host nothing at all.
inline void expectVariablesAskNothing(ItemTest& test, const std::vector<int32_t>& ids) {
    for (int32_t id : ids) {
        test.host.clearCalls();
        ASSERT_NE(test.variable(id), nullptr) << id;
        EXPECT_TRUE(test.host.calls().empty()) << test.host.nameOf(id) << ": "
                                               << ::testing::PrintToString(test.host.callStrings());
    }
}

// The helps of a variable's enumerators, in order.
inline std::vector<std::string> enumeratorHelps(const CDDVariable& v) {
    std::vector<std::string> helps;
    if (v.typeInfo() == nullptr) return helps;
    const CDDEnumeratorSet& set = v.typeInfo()->enumerators();
    for (int32_t i = 0; i < set.size(); ++i) helps.push_back(set.at(i).getHelp().str());
    return helps;
}

// Every enumerator of each variable carries the empty help; with `atLeastOne`,
// each variable has an enumerator.
inline void expectNoEnumeratorHelp(ItemTest& test, const std::vector<int32_t>& ids, bool atLeastOne = false) {
    for (int32_t id : ids) {
        std::unique_ptr<CDDVariable> v = test.variable(id);
        ASSERT_NE(v, nullptr) << id;
        ASSERT_NE(v->typeInfo(), nullptr) << id;
        const std::vector<std::string> helps = enumeratorHelps(*v);
        if (atLeastOne) {
            EXPECT_GT(helps.size(), 0u) << test.host.nameOf(id);
        }
        EXPECT_EQ(helps, std::vector<std::string>(helps.size(), "")) << test.host.nameOf(id);
    }
}

// Each variable answers alike, label, help, entries, display format, default
// and ranges, whatever the current values: every variable of `varied` is set to
// each of `states` in turn; and no request asks the host for a value.
inline void expectAttributesFollowNoCurrentValue(ItemTest& test, const std::vector<int32_t>& ids,
                                                 const std::vector<int32_t>& varied,
                                                 const std::vector<int32_t>& states) {
    for (int32_t id : ids) {
        SCOPED_TRACE(testing::Message() << "item " << id);
        test.host.clearCalls();
        std::unique_ptr<CDDVariable> reference = test.variable(id);
        ASSERT_NE(reference, nullptr);
        ASSERT_NE(reference->typeInfo(), nullptr);
        for (int32_t state : states) {
            for (int32_t other : varied) test.set(other, state);
            std::unique_ptr<CDDVariable> v = test.variable(id);
            ASSERT_NE(v, nullptr);
            ASSERT_NE(v->typeInfo(), nullptr);
            EXPECT_EQ(v->getLabel().str(), reference->getLabel().str());
            EXPECT_EQ(v->getHelp().str(), reference->getHelp().str());
            EXPECT_EQ(enumValues(*v), enumValues(*reference));
            EXPECT_EQ(v->typeInfo()->getDisplayFormat().str(), reference->typeInfo()->getDisplayFormat().str());
            EXPECT_EQ(v->typeInfo()->hasDefaultValue(), reference->typeInfo()->hasDefaultValue());
            EXPECT_EQ(v->typeInfo()->getRanges().size(), reference->typeInfo()->getRanges().size());
        }
        EXPECT_TRUE(test.asked().empty());
        test.host.clearValues();
    }
}
