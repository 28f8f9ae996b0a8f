/*
 * Loads the steps of seasonal events and works out which step a point total falls in. ReadRows
 * sorts the steps and then derives their running totals, which GetStepData depends on. GetData
 * looks a step up by number instead.
 */
#include "tables/SeasonalStepTBL.h"

#include <algorithm>

#include "tables/TableLoading.h"
#include "tables/TableLog.h"

constexpr TableInfo SeasonalStepTBL::info{"SeasonalStepTBL", "KQ", "SeasonalStep"};

const SeasonalStepData* SeasonalStepListData::Item(int index) const {
    // An index below 0 or past the end gives null, so callers can probe the neighbours of a step.
    return index >= 0 && index < Count() ? &lstData[static_cast<size_t>(index)] : nullptr;
}

const SeasonalStepData* SeasonalStepListData::Find(int step) const {
    for (const SeasonalStepData& data : lstData)
        if (data.stepNo == step) return &data;
    return nullptr;
}

const SeasonalStepData* SeasonalStepListData::GetStepData(int point) const {
    if (lstData.empty()) return nullptr;
    // With totals 100 and 300, point 99 gives the first step and 100 the second; 300 and above
    // fall through to the last step.
    for (const SeasonalStepData& data : lstData)
        if (data.totalPoint > point) return &data;
    return &lstData.back();
}

SeasonalStepData SeasonalStepTBL::ParseRow(TableRow& row) {
    SeasonalStepData data;
    data.tID = row.Int(0);
    data.stepNo = row.Int(1);
    data.needPoint = row.Int(2);
    // Point and rate alternate: the normal pairs take columns 3 to 8, the special ones 9 to 14.
    for (int pair = 0; pair < 3; ++pair)
        data.lstNormalProbability.push_back({row.Int(3 + pair * 2), row.Int(4 + pair * 2)});
    for (int pair = 0; pair < 3; ++pair)
        data.lstSpecialProbability.push_back({row.Int(9 + pair * 2), row.Int(10 + pair * 2)});
    return data;
}

void SeasonalStepTBL::AddData(TableRow&, SeasonalStepData&& data) {
    SeasonalStepListData& list = dicData.FindOrAdd(data.tID);
    list.tID = data.tID;
    list.lstData.push_back(std::move(data));
}

void SeasonalStepTBL::ReadRows(TableReader& reader) {
    TableBase::ReadRows(reader);
    for (const auto& entry : dicData) {
        SeasonalStepListData& list = *dicData.Find(entry.first);
        std::stable_sort(
            list.lstData.begin(), list.lstData.end(),
            [](const SeasonalStepData& a, const SeasonalStepData& b) { return a.stepNo < b.stepNo; });
        // Must follow the sort, since each total builds on the steps before it: needPoint 100,
        // 200, 300 gives totals 100, 300, 600. The sum starts again at 0 for each event.
        int total = 0;
        for (SeasonalStepData& data : list.lstData) data.totalPoint = total += data.needPoint;
    }
}

const SeasonalStepListData* SeasonalStepTBL::GetDataList(int tID) {
    const SeasonalStepListData* list = Inst().dicData.Find(tID);
    if (!list) TableLog::DataNotExists(Inst(), tID);
    return list;
}

const SeasonalStepData* SeasonalStepTBL::GetData(int tID, int step) {
    const SeasonalStepListData* list = GetDataList(tID);
    // An unknown event logs twice, in GetDataList and here; an unknown step gives null without a
    // log entry.
    if (!list) {
        TableLog::DataNotExists(Inst(), fmt::format("{0},{1}", tID, step));
        return nullptr;
    }
    return list->Find(step);
}

template class TableBase<SeasonalStepTBL>;
