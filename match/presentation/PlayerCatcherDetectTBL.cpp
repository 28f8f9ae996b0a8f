/*
 * Picks the line a catcher says about a suggested pitch. Loading groups the rows into one list per
 * speech id; a lookup finds the list, scans it for the detect type, way and recommendation, then
 * draws one of that row's string ids. A miss at any stage ends as null or 0.
 */
#include "match/presentation/PlayerCatcherDetectTBL.h"

#include "engine/Random.h"
#include "tables/TableLoading.h"

constexpr TableInfo PlayerCatcherDetectTBL::info{"PlayerCatcherDetectTBL", "KQ", "PlayerCatcherDetect"};

int PlayerCatcherDetectData::GetSpeech() const {
    // Answered before the draw, since an empty list has no valid index.
    if (lstStringIDs.empty()) return 0;
    return lstStringIDs[engine::Random::Range(0, static_cast<int>(lstStringIDs.size()))];
}

const PlayerCatcherDetectData* PlayerCatcherDetectList::GetData(Match::DetectType detect, int way,
                                                                bool recommend) const {
    // Scans in load order, so of two rows with the same three values the later one is never
    // reached.
    for (const PlayerCatcherDetectData& data : lstDatas)
        if (data.detectType == static_cast<int>(detect) && data.wayType == way &&
            data.isRecommend() == recommend)
            return &data;
    return nullptr;
}

int PlayerCatcherDetectList::GetSpeech(Match::DetectType detect, int way, bool recommend) const {
    const PlayerCatcherDetectData* data = GetData(detect, way, recommend);
    return data ? data->GetSpeech() : 0;
}

PlayerCatcherDetectData PlayerCatcherDetectTBL::ParseRow(TableRow& row) {
    PlayerCatcherDetectData data;
    data.TID = row.Int(0);
    data.detectType = row.Int(1);
    data.wayType = row.Int(2);
    data.recommend = row.Int(3);
    // The limits tie n to the cells left after the five fixed columns: a row of 8 cells has room
    // for 3 ids.
    const int n = row.Int(4, 0, row.count() - 5);
    for (int i = 0; row.ok() && i < n; ++i) data.lstStringIDs.push_back(row.Int(5 + i));
    return data;
}

void PlayerCatcherDetectTBL::AddData(TableRow&, PlayerCatcherDetectData&& data) {
    // The first row of a TID creates its list and later rows append to it.
    PlayerCatcherDetectList& list = dicDatas.FindOrAdd(data.TID);
    list.TID = data.TID;
    list.AddData(std::move(data));
}

const PlayerCatcherDetectList* PlayerCatcherDetectTBL::GetListData(int tid) {
    const PlayerCatcherDetectList* list = Inst().dicDatas.Find(tid);
    if (!list) TableLog::DataNotExists(Inst(), tid);
    return list;
}

const PlayerCatcherDetectData* PlayerCatcherDetectTBL::GetData(int speechID, Match::DetectType detect,
                                                               int way, int recommend) {
    // The comparison yields a bool and so selects the other overload; passing the int on would
    // call this one again without end.
    return GetData(speechID, detect, way, recommend > 0);
}

const PlayerCatcherDetectData* PlayerCatcherDetectTBL::GetData(int speechID, Match::DetectType detect,
                                                               int way, bool recommend) {
    const PlayerCatcherDetectList* list = GetListData(speechID);
    return list ? list->GetData(detect, way, recommend) : nullptr;
}

int PlayerCatcherDetectTBL::GetSpeech(int speechID, Match::DetectType detect, int way, int recommend) {
    return GetSpeech(speechID, detect, way, recommend > 0);
}

int PlayerCatcherDetectTBL::GetSpeech(int speechID, Match::DetectType detect, int way, bool recommend) {
    const PlayerCatcherDetectList* list = GetListData(speechID);
    return list ? list->GetSpeech(detect, way, recommend) : 0;
}

template class TableBase<PlayerCatcherDetectTBL>;
