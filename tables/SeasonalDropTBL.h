/*
 * Holds the drop rows of seasonal events, grouped by tID in dicData. Loading fills the groups
 * through AddData, and the static getters read them back, narrowing from event to grade to result.
 */
#pragma once
#include <vector>

#include "tables/KeyedRows.h"
#include "tables/TableBase.h"

// What a seasonal action can drop; the server grants the drops, the client only holds them.
struct SeasonalDropData {
    int tID = 0;
    int grade = 0;
    int result = 0;
    int itemID = 0;
    int minCount = 0;
    int maxCount = 0;
};

// One seasonal event's drops in file order.
class SeasonalDropListData {
  public:
    // Copies the matching rows, so the result does not depend on the table's lifetime.
    std::vector<SeasonalDropData> FindList(int grade) const;
    // Points into lstData, so the pointer must not be kept past Destroy.
    const SeasonalDropData* Find(int grade, int result) const;

    int tID = 0;
    std::vector<SeasonalDropData> lstData;
};

class SeasonalDropTBL : public TableBase<SeasonalDropTBL> {
  public:
    static const TableInfo info;
    static constexpr bool loadsOnFirstUse = true;

    KeyedRows<int, SeasonalDropListData> dicData;

    static SeasonalDropData ParseRow(TableRow& row);
    void AddData(TableRow&, SeasonalDropData&& data) {
        // The event's first row creates the list; later rows append to it and set the same tID
        // again.
        SeasonalDropListData& list = dicData.FindOrAdd(data.tID);
        list.tID = data.tID;
        list.lstData.push_back(data);
    }
    void Destroy() { dicData.clear(); }
    int count() const { return dicData.size(); }

    static const SeasonalDropListData* GetDataList(int tID);
    static std::vector<SeasonalDropData> GetDatas(int tID, int grade);
    static const SeasonalDropData* GetData(int tID, int grade, int result);
};
