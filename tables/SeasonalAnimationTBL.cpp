/*
 * Loads the motion ranges of seasonal events, grouped by tID and sorted by min, and finds the
 * range that covers a given point. GetData gets the event's list from GetDataList and leaves the
 * search to that list.
 */
#include "tables/SeasonalAnimationTBL.h"

#include <algorithm>

#include "tables/TableLoading.h"
#include "tables/TableLog.h"

constexpr TableInfo SeasonalAnimationTBL::info{"SeasonalAnimationTBL", "KQ", "SeasonalAnimation"};

SeasonalAnimationData SeasonalAnimationTBL::ParseRow(TableRow& row) {
    return {row.Int(0), row.Int(1), row.Int(2), row.Int(3)};
}

const SeasonalAnimationData* SeasonalAnimationListData::GetData(int point) const {
    // Both ends count, so with ranges 0-50 and 50-100 the point 50 gives the first one.
    for (const SeasonalAnimationData& data : lstData)
        if (data.IsValid(point)) return &data;
    return nullptr;
}

void SeasonalAnimationTBL::ReadRows(TableReader& reader) {
    TableBase::ReadRows(reader);
    for (const auto& entry : dicData) {
        // The loop entry is const, so the list is fetched again for writing; its key was just seen
        // in dicData, hence no null check.
        SeasonalAnimationListData& list = *dicData.Find(entry.first);
        // Stable, so ranges with an equal min keep their file order and the earlier row wins in
        // GetData.
        std::stable_sort(
            list.lstData.begin(), list.lstData.end(),
            [](const SeasonalAnimationData& a, const SeasonalAnimationData& b) { return a.min < b.min; });
    }
}

const SeasonalAnimationListData* SeasonalAnimationTBL::GetDataList(int tID) {
    const SeasonalAnimationListData* list = Inst().dicData.Find(tID);
    if (!list) TableLog::DataNotExists(Inst(), tID);
    return list;
}

const SeasonalAnimationData* SeasonalAnimationTBL::GetData(int tID, int point) {
    const SeasonalAnimationListData* list = GetDataList(tID);
    // An unknown event logs twice, in GetDataList and here; a point outside the event's ranges
    // gives null without a log entry.
    if (!list) {
        TableLog::DataNotExists(Inst(), fmt::format("{0},{1}", tID, point));
        return nullptr;
    }
    return list->GetData(point);
}

template class TableBase<SeasonalAnimationTBL>;
