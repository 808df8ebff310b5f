// Codes passed to the runtime library by value.
#pragma once

#include <cstdint>

// The library's `long` is 32 bits wide.
using DDLong = int32_t;

// Object kind codes are fixed numbers rather than a dense run: 14, 16 and 17 have no enumerator,
// so an int32_t converted to this type may name no listed kind, and any code that walks kinds by
// incrementing will hit those gaps.
enum enumDDObjectKind : int32_t {
    DD_KIND_VARIABLE = 0,
    DD_KIND_COMMAND = 1,
    DD_KIND_MENU = 2,
    DD_KIND_EDIT_DISPLAY = 3,
    DD_KIND_METHOD = 4,
    DD_KIND_REFRESH = 5,
    DD_KIND_UNIT = 6,
    DD_KIND_WRITE_AS_ONE = 7,
    DD_KIND_ARRAY = 8,
    DD_KIND_COLLECTION = 9,
    DD_KIND_ITEM_ARRAY = 10,
    DD_KIND_CONNECTION = 11,
    DD_KIND_BLOCK = 12,
    DD_KIND_RECORD = 13,
    DD_KIND_VARIABLE_LIST = 15,
    DD_KIND_RESPONSE_CODES = 18,
};

// Type codes also skip values (1, 6 and 8 to 14, among others), so a switch over this enum should
// keep a default branch.
enum enumDDVariableType : int32_t {
    DD_TYPE_FLOAT = 0,
    DD_TYPE_INTEGER = 2,
    DD_TYPE_UNSIGNED = 3,
    DD_TYPE_ENUMERATED = 4,
    DD_TYPE_BIT_ENUMERATED = 5,
    DD_TYPE_ASCII = 7,
    DD_TYPE_TIME_VALUE = 15,
    DD_TYPE_DATE_AND_TIME = 18,
};

// Class flags 0..18 of a variable or a method.
using enumDDVariableClassType = int32_t;
// Indices 0..18 give 18 − 0 + 1 = 19 flags; CDDClassFlags keeps one bit per index in a uint32_t,
// so this count must stay at most 32.
constexpr int32_t kClassFlagCount = 19;

enum enumDDVariableHandlingType : int32_t {
    DD_HANDLING_WRITE = 0,
    DD_HANDLING_READ = 1,
};

enum enumDDCommandOperationType : int32_t {
    DD_OPERATION_NONE = 0,
    DD_OPERATION_READ = 2,
    DD_OPERATION_WRITE = 3,
};

enum enumDDDataItemType : int32_t {
    DD_DATA_CONSTANT = 0,
    DD_DATA_REFERENCE = 1,
};

enum enumDDAccessType : int32_t {
    DD_ACCESS_0 = 0,
    DD_ACCESS_1 = 1,
};

using enumDDMenuItemQualificationType = int32_t;

enum enumDDBlockType : int32_t {
    DD_BLOCK_PHYSICAL = 0,
    DD_BLOCK_TRANSDUCER = 1,
    DD_BLOCK_FUNCTION = 2,
};

using enumDDBlockKind = int32_t;

const char* objectKindName(enumDDObjectKind kind);
