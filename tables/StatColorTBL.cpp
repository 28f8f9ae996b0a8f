/*
 * Parses stat colour ranges, scaling each colour channel from integer to fraction: a cell of 51
 * becomes 0.2.
 */
#include "tables/StatColorTBL.h"

#include "tables/TableLoading.h"

constexpr TableInfo StatColorTBL::info{"StatColorTBL", "KQ", "StatColor"};

// The values follow StatColorData's member order, so both must change together.
StatColorData StatColorTBL::ParseRow(TableRow& row) {
    return {row.Int(0),
            row.Int(1),
            static_cast<float>(row.Int(2)) / 255.0f,
            static_cast<float>(row.Int(3)) / 255.0f,
            static_cast<float>(row.Int(4)) / 255.0f,
            row.Int(5),
            row.Text(6)};
}

template class ListTable<StatColorTBL, StatColorData>;
