/*
 * Reads gauge rows, one key cell followed by the area widths, and looks the widths up by contact
 * value.
 */
#include "match/situation/BatterGaugeTBL.h"

#include "tables/KeyedTableLoading.h"

constexpr TableInfo BatterGaugeTBL::info{"BatterGaugeTBL", "KQ", "BatterGauge"};

BatterGaugeData BatterGaugeTBL::ParseRow(TableRow& row) {
    BatterGaugeData data;
    data.contact = row.Int(0);
    for (int i = 0; i < areaCount; ++i) data.area[i] = row.Int(1 + i);
    // Checked only while the row is still ok, so an earlier failure is not reported over. A row of
    // three cells fails at index 2, its last cell.
    if (row.ok() && row.count() != 1 + areaCount)
        row.Fail(row.count() - 1, fmt::format("{0} cells where {1} are needed", row.count(), 1 + areaCount));
    return data;
}

const std::array<int, 4>* BatterGaugeTBL::GetData(int contact) {
    // Qualified because a plain GetData here would name this function instead of the base's
    // lookup.
    const BatterGaugeData* data = DictionaryTable::GetData(contact);
    return data ? &data->area : nullptr;
}

template class DictionaryTable<BatterGaugeTBL, BatterGaugeData, &BatterGaugeData::contact>;
