// A standard view registered ahead of the plug-in's own, so that the menus
// that show its members can be tried with and without those members whatever
// the plug-in's standard view holds; and a look at what the plug-in's own
// standard view holds.
//
//   class FlowTabWithDirectionTest : public standard_view::WithFlowDirections {};
//   TEST_F(FlowTabWithDirectionTest, ...) { auto tab = menu(ID_Tab_s_trans1); ... }
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "catalogue/ItemIds.h"
#include "items/common/Tables.h"
#include "support/ItemFixture.h"
#include "support/StandardViewMemberTexts.h"

namespace standard_view {

// A view holding both channels' flow directions, as a two-channel device's
// does, besides another member.
inline void registerWithFlowDirections(CFunctionTables& tables) {
    static const CCollectionRow rows[] = {
        {ID_stdView,
         {{"trans1_volume_flow_value", ID_trans1_volume_flow_value, "Volume flow"},
          {"trans1_flow_direction", ID_trans1_flow_direction, kFlowDirectionDescription},
          {"trans2_flow_direction", ID_trans2_flow_direction, kFlowDirectionDescription}}},
    };
    registerRows(tables, rows);
    registerPluginFunctions(tables);
}

// A view holding neither flow direction, only another member.
inline void registerWithoutFlowDirections(CFunctionTables& tables) {
    static const CCollectionRow rows[] = {
        {ID_stdView, {{"trans1_volume_flow_value", ID_trans1_volume_flow_value, "Volume flow"}}},
    };
    registerRows(tables, rows);
    registerPluginFunctions(tables);
}

class WithFlowDirections : public ItemTest {
protected:
    WithFlowDirections() : ItemTest(&registerWithFlowDirections) {}
};

class WithoutFlowDirections : public ItemTest {
protected:
    WithoutFlowDirections() : ItemTest(&registerWithoutFlowDirections) {}
};

// Whether the plug-in's own standard view, as the host hands it to a menu, holds `member`.
inline bool pluginViewHolds(ItemTest& test, const char* member) {
    std::unique_ptr<CDDCollection> view(test.host.getCollection(0, test.calc.definition(ID_stdView)));
    EXPECT_NE(view, nullptr);
    CDDMemberSet* members = view != nullptr ? view->getMemberSet() : nullptr;
    return members != nullptr && members->getItem(CStrPP(member)) != nullptr;
}

}  // namespace standard_view
