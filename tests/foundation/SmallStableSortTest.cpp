#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "foundation/SmallStableSort.h"

namespace {

using Item = std::pair<int, int>;  // key, then the place it started in

bool ByKey(const Item& a, const Item& b) { return a.first < b.first; }

// Equal keys must keep their first order, exactly as std::stable_sort leaves them: a seed replays
// the same choices only then.
TEST(SmallStableSortTest, OrdersAsStableSortDoes) {
    const std::vector<std::vector<int>> cases = {
        {}, {1}, {2, 1}, {1, 1, 1}, {3, 1, 2, 1, 3, 2}, {5, 4, 3, 2, 1}, {0, 2, 0, 2, 1, 0, 1}};
    for (const std::vector<int>& keys : cases) {
        std::vector<Item> items;
        for (int place = 0; place < static_cast<int>(keys.size()); ++place)
            items.emplace_back(keys[place], place);
        std::vector<Item> expected = items;
        std::stable_sort(expected.begin(), expected.end(), ByKey);
        SmallStableSort(items.begin(), items.end(), ByKey);
        EXPECT_EQ(items, expected) << ::testing::PrintToString(keys);
    }
}

}  // namespace
