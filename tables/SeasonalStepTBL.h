#pragma once
#include <vector>

#include "tables/KeyedRows.h"
#include "tables/TableBase.h"

// The points an action can add in a step, with its weight; the server rolls them.
struct ProbabilityData {
    int point = 0;
    int rate = 0;
};

struct SeasonalStepData {
    int tID = 0;
    int stepNo = 0;     // from 1
    int needPoint = 0;  // points needed inside this step
    std::vector<ProbabilityData> lstNormalProbability;
    std::vector<ProbabilityData> lstSpecialProbability;
    int totalPoint = 0;  // needPoint of every step up to this one
};

// One seasonal event's steps in step order.
class SeasonalStepListData {
  public:
    int Count() const { return static_cast<int>(lstData.size()); }
    const SeasonalStepData* Item(int index) const;
    const SeasonalStepData* Find(int step) const;
    // The first step whose total is above the point, else the last: a total equal to a step's
    // total belongs to the next step. Null for an empty list.
    const SeasonalStepData* GetStepData(int point) const;

    int tID = 0;
    std::vector<SeasonalStepData> lstData;
};

// The seasonal events' steps (point thresholds and point chances), by event table id.
class SeasonalStepTBL : public TableBase<SeasonalStepTBL> {
  public:
    static const TableInfo info;
    static constexpr bool loadsOnFirstUse = true;

    KeyedRows<int, SeasonalStepListData> dicData;

    static SeasonalStepData ParseRow(TableRow& row);
    void AddData(TableRow&, SeasonalStepData&& data);
    // Every list in step order with its running totals.
    void ReadRows(TableReader& reader);
    void Destroy() { dicData.clear(); }
    int count() const { return dicData.size(); }

    // Null, logged, for an event without steps.
    static const SeasonalStepListData* GetDataList(int tID);
    static const SeasonalStepData* GetData(int tID, int step);
};
