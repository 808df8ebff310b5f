/*
 * Checks the category table that GetAttributeCalcDataCategory hands out. Every call gives the same
 * pointer, the exported dataCategoryTable itself, with a count of 3084, and either out-parameter
 * may be null. The contents are checked too: the three diagnostic ids carry category 1, the ids
 * 3034 to 3082 carry category 3, and every other entry is 0.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>

#include "catalogue/ItemIds.h"
#include "dtm/Exports.h"
#include "module/Module.h"

namespace {

TEST(DataCategories, HandsOutOneFixedTable) {
    const uint16_t* first = nullptr;
    const uint16_t* second = nullptr;
    uint32_t count = 0;
    GetAttributeCalcDataCategory(&first, &count);
    EXPECT_EQ(count, 3084u);
    count = 0;
    GetAttributeCalcDataCategory(&second, &count);
    EXPECT_EQ(count, 3084u);
    // Two calls give the same address, so callers share one table and do not get a new array each
    // time.
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, dataCategoryTable);
    // Either out-parameter may be left out.
    GetAttributeCalcDataCategory(nullptr, &count);
    GetAttributeCalcDataCategory(&first, nullptr);
    // first already held the table, so this only shows that a null count leaves the table pointer
    // as it was.
    EXPECT_EQ(first, dataCategoryTable);
}

TEST(DataCategories, CategoriseTheDiagnosticAndCyclicModuleVariables) {
    const std::map<int32_t, uint16_t> listed = {
        {ID_func11_TOT_channel_DIAGNOSTIC, 1}, {ID_func12_TOT_channel_DIAGNOSTIC, 1},
        {ID_func13_TOT_channel_DIAGNOSTIC, 1}, {ID__NQZGSD_SIFlag, 3},
        {ID__NQZGSD_ChannelProtectionSlot13, 3}, {0, 0},
        {1549, 0}, {3033, 0},
        {ID__NQZGSD_channel_module_setup, 0},
    };
    // These ids are pinned so the range check below can use plain numbers: 1550 is a category-1
    // id, 3034 starts the category-3 run and 3083 is the first id after it.
    EXPECT_EQ(ID_func11_TOT_channel_DIAGNOSTIC, 1550);
    EXPECT_EQ(ID__NQZGSD_SIFlag, 3034);
    EXPECT_EQ(ID__NQZGSD_channel_module_setup, 3083);
    for (const auto& [id, category] : listed) EXPECT_EQ(dataCategoryTable[id], category) << id;

    // Nothing else is categorised: three 1s, 49 3s, all of them from 3034 to 3082.
    std::map<uint16_t, int32_t> counts;
    for (int32_t id = 0; id < kTableSize; ++id) {
        ++counts[dataCategoryTable[id]];
        if (id >= 3034 && id <= 3082) {
            EXPECT_EQ(dataCategoryTable[id], 3) << id;
        }
    }
    // Worked: 3 ones plus 49 threes (3082 - 3034 + 1) make 52 categorised entries, leaving 3084 -
    // 52 = 3032 zeros. Because the counts must add up to 3084, this also ties kTableSize to the
    // count the function reports.
    EXPECT_EQ(counts, (std::map<uint16_t, int32_t>{{0, 3084 - 52}, {1, 3}, {3, 49}}));
}

}  // namespace
