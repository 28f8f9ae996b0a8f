#pragma once
#include <vector>

#include "match/situation/CatcherLeadSlotData.h"
#include "tables/KeyedRows.h"
#include "tables/TableBase.h"

// One kind of comment a catcher voice makes on a suggestion: its lines to draw from.
struct PlayerCatcherDetectData {
    int TID = 0;         // the speech id of the catcher card
    int detectType = 0;  // Match::DetectType: Ball for a pitch-type line, Direction for an area line
    int wayType = 0;     // 0 for a pitch-type line; the area's way code (2, 1, 4, 3) for an area line
    int recommend = 0;
    std::vector<int> lstStringIDs;

    bool isRecommend() const { return recommend > 0; }
    // One of the lines drawn uniformly; 0 without any.
    int GetSpeech() const;
};

// The rows of one speech id, in file order.
struct PlayerCatcherDetectList {
    int TID = 0;
    std::vector<PlayerCatcherDetectData> lstDatas;

    void AddData(PlayerCatcherDetectData data) { lstDatas.push_back(std::move(data)); }
    // The first row of that type, way and recommendation, or null.
    const PlayerCatcherDetectData* GetData(Match::DetectType detect, int way, bool recommend) const;
    // A line of that row, or 0 without one.
    int GetSpeech(Match::DetectType detect, int way, bool recommend) const;
};

// The catcher's comments by speech id, from "KQ/PlayerCatcherDetect": TID, detectType, wayType,
// recommend, a count n, then n string ids.
class PlayerCatcherDetectTBL : public TableBase<PlayerCatcherDetectTBL> {
  public:
    static const TableInfo info;
    static constexpr bool loadsOnFirstUse = true;

    static PlayerCatcherDetectData ParseRow(TableRow& row);

    // The list of a speech id; a missing one gives null with "[TBL] {0} : data({1}) is not exists!".
    static const PlayerCatcherDetectList* GetListData(int tid);
    // A recommend above 0 reads as true.
    static const PlayerCatcherDetectData* GetData(int speechID, Match::DetectType detect, int way,
                                                  int recommend);
    static const PlayerCatcherDetectData* GetData(int speechID, Match::DetectType detect, int way,
                                                  bool recommend);
    // A line's string id, or 0 without a row.
    static int GetSpeech(int speechID, Match::DetectType detect, int way, int recommend);
    static int GetSpeech(int speechID, Match::DetectType detect, int way, bool recommend);

    void AddData(TableRow& row, PlayerCatcherDetectData&& data);
    void Destroy() { dicDatas.clear(); }
    int count() const { return dicDatas.size(); }

    // Every row of one speech id goes to its list, in file order.
    KeyedRows<int, PlayerCatcherDetectList> dicDatas;
};
