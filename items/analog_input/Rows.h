// The analog-input items that are pure data, as rows in slot terms: one row
// serves every block, and the engine reads the row with the block whose item
// is being asked for. The engine makes the same library and host calls as the
// rows of items/common/Tables.h.
//
//   using I = CAnalogInputItems;
//   const CAnalogInputCommandRow kCommands[] = {
//       {&I::read_func_AI_pv, kRead, 11, {&I::func_AI_pv_upper_range_value, &I::func_AI_pv_lower_range_value}},
//       {&I::read_func_AI_out, kRead, 10, {&I::func_AI_out_value, {&I::func_AI_out_status_quality, kQualityMask}}},
//   };
//   const CAnalogInputMenuRow kMenus[] = {
//       {&I::Tab_s_func, DD_ACCESS_1, AccessStep::First, kOutLabel, nullptr, {&I::func_AI_st_rev, qualified(&I::func_AI_channel)}},
//   };
//   void registerAnalogInputXRows(CFunctionTables& tables, const CAnalogInputBlock& block) {
//       registerSlotRows(tables, block, kCommands);
//       registerSlotRows(tables, block, kMenus);
//   }
#pragma once

#include "items/analog_input/Block.h"
#include "items/common/SlotRows.h"

using CBlockText = CBlockTextOf<CAnalogInputBlock>;
using CSlotDataItem = CSlotDataItemOf<CAnalogInputItems>;
using CSlotMenuEntry = CSlotMenuEntryOf<CAnalogInputItems>;
using CSlotCollectionMember = CSlotCollectionMemberOf<CAnalogInputBlock>;
using CAnalogInputCommandRow = CSlotCommandRowOf<CAnalogInputBlock>;
using CAnalogInputMenuRow = CSlotMenuRowOf<CAnalogInputBlock>;
using CAnalogInputCollectionRow = CSlotCollectionRowOf<CAnalogInputBlock>;
using CAnalogInputUnitRow = CSlotUnitRowOf<CAnalogInputBlock>;

inline constexpr CBlockText kOutLabel{&CAnalogInputBlock::outLabel};
inline constexpr CBlockText kChannelLabel{&CAnalogInputBlock::channelLabel};
