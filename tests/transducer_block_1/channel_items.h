// The items both transducer blocks have, named alike but for the channel's
// number: the expectations shared by both channels' tests take a channel's
// items as an argument, and each channel passes its own, so that what both
// channels expect is written once.
//
//   TB_SETTING(2, liquid)   // ID_trans2_liquid, ID_read_trans2_liquid, ID_write_trans2_liquid
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "support/Expectations.h"

// A variable with its read command and, where it has one, its write command.
struct Setting {
    int32_t variable;
    int32_t read;
    int32_t write;  // 0: no write command
};

#define TB_SETTING(n, name) Setting{ID_trans##n##_##name, ID_read_trans##n##_##name, ID_write_trans##n##_##name}
#define TB_READ_ONLY(n, name) Setting{ID_trans##n##_##name, ID_read_trans##n##_##name, 0}

// A setting and the relative index its commands address.
struct IndexedSetting {
    Setting setting;
    DDLong index;
};

// For each setting in turn, its read command and then its write command, each
// addressing the setting's index of `block` with the variable alone.
inline std::vector<ExpectCommand> settingCommands(int32_t block, const std::vector<IndexedSetting>& settings) {
    std::vector<ExpectCommand> rows;
    for (const IndexedSetting& s : settings) {
        rows.push_back({s.setting.read, DD_OPERATION_READ, block, s.index, {s.setting.variable}});
        if (s.setting.write != 0) {
            rows.push_back({s.setting.write, DD_OPERATION_WRITE, block, s.index, {s.setting.variable}});
        }
    }
    return rows;
}
