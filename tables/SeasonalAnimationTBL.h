#pragma once
#include <vector>

#include "tables/KeyedRows.h"
#include "tables/TableBase.h"

// The chef motion shown for a range of progress percentages, both ends included.
struct SeasonalAnimationData {
    bool IsValid(int point) const { return min <= point && point <= max; }

    int tID = 0;
    int min = 0;
    int max = 0;
    int activeIndex = 0;
};

// One seasonal event's motion ranges, lowest first.
class SeasonalAnimationListData {
  public:
    int Count() const { return static_cast<int>(lstData.size()); }
    const SeasonalAnimationData* Item(int index) const {
        return index >= 0 && index < Count() ? &lstData[static_cast<size_t>(index)] : nullptr;
    }
    // The first range that covers the percentage; none when no range does.
    const SeasonalAnimationData* GetData(int point) const;

    int tID = 0;
    std::vector<SeasonalAnimationData> lstData;
};

class SeasonalAnimationTBL : public TableBase<SeasonalAnimationTBL> {
  public:
    static const TableInfo info;
    static constexpr bool loadsOnFirstUse = true;

    KeyedRows<int, SeasonalAnimationListData> dicData;

    static SeasonalAnimationData ParseRow(TableRow& row);
    void AddData(TableRow&, SeasonalAnimationData&& data) {
        SeasonalAnimationListData& list = dicData.FindOrAdd(data.tID);
        list.tID = data.tID;
        list.lstData.push_back(data);
    }
    // Every list by its lowest percentage.
    void ReadRows(TableReader& reader);
    void Destroy() { dicData.clear(); }
    int count() const { return dicData.size(); }

    static const SeasonalAnimationListData* GetDataList(int tID);
    static const SeasonalAnimationData* GetData(int tID, int point);
};
