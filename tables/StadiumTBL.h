#pragma once
#include <vector>

#include "tables/DictionaryTable.h"
#include "tables/StadiumData.h"

// The parks a match can be played in, by id and in file order.
class StadiumTBL : public DictionaryTable<StadiumTBL, StadiumData, &StadiumData::TID> {
  public:
    static const TableInfo info;
    static constexpr bool matchNeeds = true;

    // The rows of dicData in file order.
    std::vector<const StadiumData*> listData;

    static StadiumData ParseRow(TableRow& row);
    void AddData(TableRow& row, StadiumData&& data);
    void Destroy();

    // The park, or null with "[TBL] {0} : stadium({1}) is not exists!".
    static const StadiumData* GetData(int tid);
    static const KeyedRows<int, StadiumData>& GetDicData() { return Inst().dicData; }
    static const std::vector<const StadiumData*>& GetListData() { return Inst().listData; }
    // The first usable park in file order, or null.
    static const StadiumData* GetFirstUsedData();
    // The ids of every usable park, in file order.
    static std::vector<int> GetUsableStadiumTIDs();
};
