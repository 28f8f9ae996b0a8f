#pragma once
#include "tables/KeyedRows.h"
#include "tables/TableBase.h"
#include "tables/TutorialStepListData.h"

// The scripted tutorials' steps, gathered by tutorial in file order.
class TutorialStepTBL : public TableBase<TutorialStepTBL> {
  public:
    static const TableInfo info;
    static constexpr bool loadsOnFirstUse = true;

    KeyedRows<int, TutorialStepListData> dicDatas;

    static TutorialStepData ParseRow(TableRow& row);
    void AddData(TableRow&, TutorialStepData&& data);
    void Destroy() { dicDatas.clear(); }
    int count() const { return dicDatas.size(); }

    // The tutorial's steps, or null with "[TBL] {0} : data({1}) is not exists!".
    static const TutorialStepListData* GetListData(int tID);
    // The tutorial's first step of that number; null when either is missing.
    static TutorialStepData* GetData(int tID, int stepNo);
};
