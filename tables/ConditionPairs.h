#pragma once
#include <vector>

#include "tables/TableRow.h"

// Reads a motion rule's condition pairs: the count at countCol, then that many pairs of an
// enumeration member name and its integer parameter from firstCol on. A negative count or a
// missing cell is a data error of the row, and so is a parameter beyond kConditionBound either way
// (heights, distances, times and percentages all stay far inside it; the rules compare and
// negate them).
inline constexpr int kConditionBound = 1000000;

template <NamedEnum E>
void ReadConditionPairs(TableRow& row, int countCol, int firstCol, std::vector<E>& types,
                        std::vector<int>& params) {
    int count = row.Int(countCol);
    if (!row.ok()) return;
    if (count < 0) return row.Fail(countCol, "a negative condition count");
    for (int i = 0; i < count && row.ok(); ++i) {
        types.push_back(row.Enum<E>(firstCol + 2 * i));
        params.push_back(row.Int(firstCol + 2 * i + 1, -kConditionBound, kConditionBound));
    }
}
