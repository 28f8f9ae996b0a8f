/*
 * Turns each gauge row into a key and a list of widths, and hands out that list by control value.
 */
#include "match/situation/PitcherGaugeTBL.h"

#include "tables/KeyedTableLoading.h"

constexpr TableInfo PitcherGaugeTBL::info{"PitcherGaugeTBL", "KQ", "PitcherGauge"};

PitcherGaugeData PitcherGaugeTBL::ParseRow(TableRow& row) {
    PitcherGaugeData data;
    data.control = row.Int(0);
    // A row of four cells fails here, as five are needed, and the error points at its last cell,
    // column 3.
    if (row.count() < 1 + areaCount) {
        row.Fail(row.count() - 1,
                 fmt::format("{0} cells where at least {1} are needed", row.count(), 1 + areaCount));
        return data;
    }
    for (int col = 1; col < row.count() && row.ok(); ++col) data.area.push_back(row.Int(col));
    return data;
}

const std::vector<int>* PitcherGaugeTBL::GetData(int control) {
    // The qualified name reaches the base lookup; unqualified, this method would call itself.
    const PitcherGaugeData* data = DictionaryTable::GetData(control);
    return data ? &data->area : nullptr;
}

template class DictionaryTable<PitcherGaugeTBL, PitcherGaugeData, &PitcherGaugeData::control>;
