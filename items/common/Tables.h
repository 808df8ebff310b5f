// Items that are pure data, as rows of constant tables read by one engine.
//
// A row says what the item's callback would say step by step; the engine
// makes the same library and host calls, in the same order, as the builders
// of Attributes.h and Structures.h, which it uses. An item whose content
// depends on current values keeps a hand-written callback instead.
//
//   // items/<block>/commands.cpp
//   const CCommandRow kCommands[] = {
//       {ID_read_phys_measid, kRead, onBlock(ID_physical_block, 43), {ID_phys_measid}},
//       {ID_write_phys_serial_num, kWrite, onBlock(ID_physical_block, 44), {ID_phys_serial_num}},
//       {ID_read_trans2_sim_fsafe_mode, kRead, onSlot(2, 207), {ID_x, {ID_q, kQualityMask}, constantItem(0)}},
//   };
//   void registerXCommands(CFunctionTables& tables) { registerRows(tables, kCommands); }
//
// Rows are constant data: the tables are built at compile time and registered
// by item ID, so the row of an item is found from its ID like any callback.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "items/common/Attributes.h"
#include "items/common/Structures.h"

// --- Commands -------------------------------------------------------------

constexpr enumDDCommandOperationType kRead = DD_OPERATION_READ;
constexpr enumDDCommandOperationType kWrite = DD_OPERATION_WRITE;

// Where a command addresses the device: a block (asked of the host) and the
// relative index in it, or a slot and the index within it.
struct CCommandAddress {
    ItemId block;   // 0 when addressed by slot
    DDLong slot;
    DDLong index;
};

constexpr CCommandAddress onBlock(ItemId block, DDLong index) { return {block, 0, index}; }
constexpr CCommandAddress onSlot(DDLong slot, DDLong index) { return {static_cast<ItemId>(0), slot, index}; }

struct CCommandRow {
    ItemId id;
    enumDDCommandOperationType operation;
    CCommandAddress address;
    // The data items of the one transaction, in order: the reply of a read,
    // the request of a write.
    std::initializer_list<CDataItem> items;
};

// --- Blocks ---------------------------------------------------------------

struct CBlockRow {
    ItemId id;
    enumDDBlockType type;
    DDLong number;
    enumDDBlockKind kind;
};

// --- Menus ----------------------------------------------------------------

// Where a menu sets its access among its other steps.
enum class AccessStep { First, AfterLabel, Last };

struct CMenuRow {
    ItemId id;
    enumDDAccessType access;
    AccessStep accessStep;
    const char* label;  // null: the empty label only
    const char* help;   // null: no help
    std::initializer_list<CMenuEntry> items;
};

// --- Collections ----------------------------------------------------------

struct CCollectionMember {
    const char* name;
    ItemId item;
    const char* description;
};

struct CCollectionRow {
    ItemId id;
    std::initializer_list<CCollectionMember> members;
};

// --- Unit relations -------------------------------------------------------

struct CUnitRow {
    ItemId id;
    ItemId unit;
    std::initializer_list<ItemId> reread;
};

// --- The engine -----------------------------------------------------------

// The callback of every row of each kind: it reads the row registered for the
// object's item ID.
CDDObject* attributesOfCommandRow(CAttributeCalculation& calc, int32_t context, CDDObject* object);
CDDObject* attributesOfBlockRow(CAttributeCalculation& calc, int32_t context, CDDObject* object);
CDDObject* attributesOfMenuRow(CAttributeCalculation& calc, int32_t context, CDDObject* object);
CDDObject* attributesOfCollectionRow(CAttributeCalculation& calc, int32_t context, CDDObject* object);
CDDObject* attributesOfUnitRow(CAttributeCalculation& calc, int32_t context, CDDObject* object);

inline AttributeFunction engineOf(const CCommandRow&) { return &attributesOfCommandRow; }
inline AttributeFunction engineOf(const CBlockRow&) { return &attributesOfBlockRow; }
inline AttributeFunction engineOf(const CMenuRow&) { return &attributesOfMenuRow; }
inline AttributeFunction engineOf(const CCollectionRow&) { return &attributesOfCollectionRow; }
inline AttributeFunction engineOf(const CUnitRow&) { return &attributesOfUnitRow; }

// Registers every row of a table as the callback of its item.
template <typename Row, std::size_t N>
void registerRows(CFunctionTables& tables, const Row (&rows)[N]) {
    for (const Row& row : rows) tables.addAttributes(row.id, engineOf(row), &row);
}
