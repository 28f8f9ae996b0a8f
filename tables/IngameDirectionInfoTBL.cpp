/*
 * Loads the play time and skip delay of each directed state. GetPlayTime and GetSkipDelayTime both
 * go through GetData, which writes the not-exists line on a miss.
 */
#include "tables/IngameDirectionInfoTBL.h"

#include "tables/KeyedTableLoading.h"

constexpr TableInfo IngameDirectionInfoTBL::info{"IngameDirectionInfoTBL", "TBL", "IngameDirectionInfo"};

IngameDirectionInfoData IngameDirectionInfoTBL::ParseRow(TableRow& row) {
    IngameDirectionInfoData data;
    data.TID = row.Int(0);
    data.playTime = row.Int(2);
    data.skipDelayTime = row.Int(3);
    data.isPersonalSkip = row.Flag(4, FlagRule::AboveZero);
    return data;
}

const IngameDirectionInfoData* IngameDirectionInfoTBL::GetData(int tid) {
    const IngameDirectionInfoData* data = Inst().dicData.Find(tid);
    if (!data) TableLog::NotExists(Inst(), "IngameDirectionInfo", tid);
    return data;
}

// Leaves out the row count that ITable describes, so messages show the bare name.
std::string IngameDirectionInfoTBL::ToString() const { return std::string(info.name); }

float IngameDirectionInfoTBL::GetPlayTime(int infoType) {
    const IngameDirectionInfoData* data = GetData(infoType);
    // A missing row and a stored 0 both give 0.0f; only the logged line tells them apart.
    return data ? static_cast<float>(data->playTime) : 0.0f;
}

float IngameDirectionInfoTBL::GetSkipDelayTime(int infoType) {
    const IngameDirectionInfoData* data = GetData(infoType);
    return data ? static_cast<float>(data->skipDelayTime) : 0.0f;
}

template class DictionaryTable<IngameDirectionInfoTBL, IngameDirectionInfoData,
                               &IngameDirectionInfoData::TID>;
