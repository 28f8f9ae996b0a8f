/*
 * Parses seasonal drop rows and looks them up by event, grade and result. The static getters first
 * find the event's list through GetDataList, then pass the rest of the key to that list.
 */
#include "tables/SeasonalDropTBL.h"

#include "tables/TableLoading.h"
#include "tables/TableLog.h"

constexpr TableInfo SeasonalDropTBL::info{"SeasonalDropTBL", "KQ", "SeasonalDrop"};

SeasonalDropData SeasonalDropTBL::ParseRow(TableRow& row) {
    // Positional: the columns must match the field order of SeasonalDropData, and since all six
    // are ints a swap would still compile.
    return {row.Int(0), row.Int(1), row.Int(2), row.Int(3), row.Int(4), row.Int(5)};
}

std::vector<SeasonalDropData> SeasonalDropListData::FindList(int grade) const {
    std::vector<SeasonalDropData> found;
    for (const SeasonalDropData& data : lstData)
        if (data.grade == grade) found.push_back(data);
    return found;
}

// If two rows share grade and result, the earlier one in the file is returned.
const SeasonalDropData* SeasonalDropListData::Find(int grade, int result) const {
    for (const SeasonalDropData& data : lstData)
        if (data.grade == grade && data.result == result) return &data;
    return nullptr;
}

const SeasonalDropListData* SeasonalDropTBL::GetDataList(int tID) {
    const SeasonalDropListData* list = Inst().dicData.Find(tID);
    if (!list) TableLog::DataNotExists(Inst(), tID);
    return list;
}

std::vector<SeasonalDropData> SeasonalDropTBL::GetDatas(int tID, int grade) {
    const SeasonalDropListData* list = GetDataList(tID);
    // An unknown event logs twice, first its id and then the full key; a known event without rows
    // of this grade gives an empty vector silently.
    if (!list) {
        TableLog::DataNotExists(Inst(), fmt::format("{0},{1}", tID, grade));
        return {};
    }
    return list->FindList(grade);
}

const SeasonalDropData* SeasonalDropTBL::GetData(int tID, int grade, int result) {
    const SeasonalDropListData* list = GetDataList(tID);
    if (!list) {
        TableLog::DataNotExists(Inst(), fmt::format("{0},{1},{2}", tID, grade, result));
        return nullptr;
    }
    // A grade and result pair without a row gives null, with no log entry.
    return list->Find(grade, result);
}

template class TableBase<SeasonalDropTBL>;
