// Every variable, method and menu reaches its own validity function through
// the operation of its kind; everything else is reported.
#include <set>

#include "ValidityFixture.h"

namespace validity_test {
namespace {

enum class Kind { Variable, Method, Menu, Other };

struct Item {
    int32_t id;
    const char* name;
    Kind kind;
};

const std::vector<Item>& catalogue() {
    static const Item kItems[] = {
#define DD_VARIABLE(id, name, type, mask) {id, #name, Kind::Variable},
#define DD_METHOD(id, name) {id, #name, Kind::Method},
#define DD_MENU(id, name) {id, #name, Kind::Menu},
#define DD_ITEM(id, name) {id, #name, Kind::Other},
#include "catalogue/catalogue.def"
#undef DD_VARIABLE
#undef DD_METHOD
#undef DD_MENU
#undef DD_ITEM
    };
    static const std::vector<Item> items(std::begin(kItems), std::end(kItems));
    return items;
}

using Operation = bool (IAttributeCalculation::*)(int32_t, CDDObject*);
struct Dispatcher {
    Kind kind;
    Operation operation;
    const char* text;
};
const Dispatcher kDispatchers[] = {
    {Kind::Variable, &IAttributeCalculation::calculateVariableValidity,
     "illegal object ID (calculate Variable validity) for object "},
    {Kind::Method, &IAttributeCalculation::calculateMethodValidity,
     "illegal object ID (calculate Method validity) for object "},
    {Kind::Menu, &IAttributeCalculation::calculateMenuValidity,
     "illegal object ID (calculate Menu validity) for object "},
};

std::string reportFor(const Dispatcher& dispatcher, const std::string& name) {
    return std::string(":   0,  0 : ") + dispatcher.text + name;
}

class Dispatch : public ValidityTest {
protected:
    // Asks `dispatcher` about an object of any ID and name; the object is not the host's.
    bool askWith(const Dispatcher& dispatcher, int32_t id, const char* name, int32_t context = 0) {
        CDDVariable object(CDDDefinition(id, CStrPP(name), DD_KIND_VARIABLE));
        return (calc.*dispatcher.operation)(context, &object);
    }
    bool askWith(const Dispatcher& dispatcher, int32_t id) {
        return askWith(dispatcher, id, host.nameOf(id).c_str());
    }
};

TEST(ValidityCatalogue, HasOneFunctionPerVariableMethodAndMenu) {
    int32_t variables = 0, methods = 0, menus = 0;
    for (const Item& item : catalogue()) {
        variables += item.kind == Kind::Variable;
        methods += item.kind == Kind::Method;
        menus += item.kind == Kind::Menu;
    }
    EXPECT_EQ(variables, 1245);
    EXPECT_EQ(methods, 68);
    EXPECT_EQ(menus, 683);
}

// Every ID of the catalogue, through each of the three operations: the
// operation of the item's kind answers without a report, the other two (and
// all three for commands, blocks, collections and unit relations) report.
// With every value at its zero, the functions fall into the three forms:
// 253 ask the host, 5 answer false and 1,738 true without asking.
TEST_F(Dispatch, EveryItemReachesItsOwnFunctionAndNoOther) {
    int32_t conditional = 0, constantTrue = 0;
    std::set<int32_t> constantFalse;
    for (const Item& item : catalogue()) {
        for (const Dispatcher& dispatcher : kDispatchers) {
            host.clearCalls();
            const size_t reportsBefore = host.reports().size();
            const bool answer = askWith(dispatcher, item.id, item.name);
            if (dispatcher.kind != item.kind) {
                EXPECT_FALSE(answer) << item.name;
                ASSERT_EQ(host.reports().size(), reportsBefore + 1) << item.name << " via " << dispatcher.text;
                EXPECT_EQ(host.reports().back(), reportFor(dispatcher, item.name));
                EXPECT_TRUE(asked().empty()) << item.name;
                continue;
            }
            ASSERT_EQ(host.reports().size(), reportsBefore) << item.name << " reported";
            if (!asked().empty()) {
                ++conditional;
            } else if (answer) {
                ++constantTrue;
            } else {
                constantFalse.insert(item.id);
            }
        }
    }
    EXPECT_EQ(conditional, 253);
    EXPECT_EQ(constantTrue, 1738);
    EXPECT_EQ(constantFalse, (std::set<int32_t>{ID_phys_hmi_language, ID_phys_operation_hours,
                                                ID_phys_operation_hours_s_r, ID_phys_hmi_language_group,
                                                ID_phys_access_code_counter}));
}

TEST_F(Dispatch, NeverValidItemsStayInvalidWhateverTheValues) {
    const char* never[] = {"phys_hmi_language", "phys_operation_hours", "phys_operation_hours_s_r",
                           "phys_hmi_language_group", "phys_access_code_counter"};
    const int32_t ids[] = {ID_phys_hmi_language, ID_phys_operation_hours, 2980, 2982, 2984};
    for (size_t i = 0; i < std::size(never); ++i) EXPECT_EQ(idOf(never[i]), ids[i]);
    for (int32_t value : {0, 1, 2, 6, 32}) {
        for (const char* variable : {kMode1, kMode2, kIdent, kModel, kAccess}) set(variable, value);
        host.clearCalls();
        for (const char* item : never) EXPECT_FALSE(ask(item)) << item << " at " << value;
        EXPECT_TRUE(asked().empty());
    }
}

TEST_F(Dispatch, FirstAndLastCaseOfEachOperation) {
    // The first variable, method and last variable are constant; the first menu tests channel 1's mode.
    struct Edge {
        int32_t id;
        const char* name;
        const Dispatcher& dispatcher;
        bool valid;
        std::vector<std::string> asked;
    };
    const Edge edges[] = {
        {1, "__NQZ__phys_device_man_id", kDispatchers[0], true, {}},
        {3082, "_NQZGSD_ChannelProtectionSlot13", kDispatchers[0], true, {}},
        {195, "meth_abort", kDispatchers[1], true, {}},
        {2972, "set_unit_to_bus_online_post_edit", kDispatchers[1], true, {}},
        {17, "Tab_s_KV_T47_Basic_Function_Process_Inline_Configuration_CH1", kDispatchers[2], false, {kMode1}},
        {3083, "_NQZGSD_channel_module_setup", kDispatchers[2], true, {}},
    };
    for (const Edge& edge : edges) {
        SCOPED_TRACE(edge.name);
        EXPECT_EQ(host.nameOf(edge.id), edge.name);
        host.clearCalls();
        EXPECT_EQ(askWith(edge.dispatcher, edge.id), edge.valid);
        EXPECT_EQ(asked(), edge.asked);
    }
    set(kMode1, 6);
    EXPECT_TRUE(askWith(kDispatchers[2], 17));
    EXPECT_TRUE(host.reports().empty());
}

TEST_F(Dispatch, WrongKindOutOfRangeAndZeroAreReported) {
    struct Wrong {
        int32_t id;
        const char* name;
        int32_t dispatcher;
    };
    const Wrong wrong[] = {
        {3083, "_NQZGSD_channel_module_setup", 0},  // a menu asked as a variable
        {195, "meth_abort", 0},
        {195, "meth_abort", 2},
        {2, "read__NQZ__phys_device_man_id", 0},  // a command, through all three
        {2, "read__NQZ__phys_device_man_id", 1},
        {2, "read__NQZ__phys_device_man_id", 2},
        {194, "local_abort", 1},  // a variable asked as a method
        {1516, "function_block_11", 2},  // a block
        {0, "nothing", 0},
        {0, "nothing", 1},
        {0, "nothing", 2},
        {3084, "beyond", 0},
        {3084, "beyond", 1},
        {3084, "beyond", 2},
    };
    for (const Wrong& w : wrong) {
        const Dispatcher& dispatcher = kDispatchers[w.dispatcher];
        SCOPED_TRACE(std::string(w.name) + " via " + dispatcher.text);
        host.clearCalls();
        const size_t before = host.reports().size();
        EXPECT_FALSE(askWith(dispatcher, w.id, w.name));
        ASSERT_EQ(host.reports().size(), before + 1);
        EXPECT_EQ(host.reports().back(), reportFor(dispatcher, w.name));
        EXPECT_TRUE(asked().empty());
    }
    EXPECT_EQ(host.reports().front(),
              ":   0,  0 : illegal object ID (calculate Variable validity) for object _NQZGSD_channel_module_setup");
}

TEST_F(Dispatch, NegativeIdIsFalseWithoutAnyHostCall) {
    for (const Dispatcher& dispatcher : kDispatchers) {
        for (int32_t id : {-1, -3083}) {
            host.clearCalls();
            EXPECT_FALSE(askWith(dispatcher, id, "negative"));
            EXPECT_TRUE(host.calls().empty());
        }
    }
    EXPECT_TRUE(host.reports().empty());
}

// The item object is not read: an object of another name and class with the
// same ID gets the same answer, by the same requests.
TEST_F(Dispatch, AnswerDependsOnTheIdAloneNotOnTheObject) {
    set(kMode1, 6);
    CDDMenu stranger(CDDDefinition(ID_trans1_nominal_diameter, CStrPP("stranger"), DD_KIND_MENU));
    EXPECT_FALSE(calc.calculateVariableValidity(0, &stranger));
    EXPECT_EQ(asked(), (std::vector<std::string>{"trans1_pipe_standard", kMode1}));
    host.clearCalls();
    EXPECT_FALSE(ask("trans1_nominal_diameter"));
    EXPECT_EQ(asked(), (std::vector<std::string>{"trans1_pipe_standard", kMode1}));
    EXPECT_TRUE(host.reports().empty());
}

}  // namespace
}  // namespace validity_test
