// The totalizer items that are pure data, as rows in slot terms: one row
// serves all three totalizers (items/common/SlotRows.h).
//
//   using I = CTotalizerItems;
//   const CTotalizerCommandRow kCommands[] = {
//       {&I::read_func_TOT_st_rev, kRead, 1, {&I::func_TOT_st_rev}},
//   };
//   const CTotalizerMenuRow kMenus[] = {
//       {&I::Tab_s_func, DD_ACCESS_1, AccessStep::First, kTotalizerLabel, nullptr,
//        {&I::func_TOT_st_rev, qualified(&I::func_TOT_channel)}},
//   };
//   void registerTotalizerXRows(CFunctionTables& tables, const CTotalizerBlock& block) {
//       registerSlotRows(tables, block, kCommands);
//       registerSlotRows(tables, block, kMenus);
//   }
#pragma once

#include "items/common/SlotRows.h"
#include "items/totalizer/Block.h"

using CTotalizerText = CBlockTextOf<CTotalizerBlock>;
using CTotalizerDataItem = CSlotDataItemOf<CTotalizerItems>;
using CTotalizerMenuEntry = CSlotMenuEntryOf<CTotalizerItems>;
using CTotalizerCollectionMember = CSlotCollectionMemberOf<CTotalizerBlock>;
using CTotalizerCommandRow = CSlotCommandRowOf<CTotalizerBlock>;
using CTotalizerMenuRow = CSlotMenuRowOf<CTotalizerBlock>;
using CTotalizerCollectionRow = CSlotCollectionRowOf<CTotalizerBlock>;
using CTotalizerUnitRow = CSlotUnitRowOf<CTotalizerBlock>;

inline constexpr CTotalizerText kTotalizerLabel{&CTotalizerBlock::totalizerLabel};
