#pragma once
#include <map>
#include <vector>

#include "tables/DictionaryTable.h"
#include "tables/PlayerEquipData.h"

// The equipment pieces by id ("EquipListTBL" in the "TBL" category; every column an integer) and
// the member ids of each equipment set. Not registered: its user loads it with Initialize.
//
// A set lists its members in file order; a member id already found by bisection is not listed
// again, which is exact when a set's pieces come in ascending id order. A bonus stat type that is
// no detail stat (0 to 18) is a data error and skips the row.
class EquipListTBL : public DictionaryTable<EquipListTBL, PlayerEquipData, &PlayerEquipData::TID> {
  public:
    static const TableInfo info;

    static PlayerEquipData ParseRow(TableRow& row);
    // Indexes the piece's set, then stores the piece (a repeated id is skipped and not indexed).
    void AddData(TableRow& row, PlayerEquipData&& data);
    // Empties the pieces and the sets, so a reload never keeps members of an earlier file.
    void Destroy();

    // The pieces of that slot type and grade, in file order, each listed once for every one of its
    // bonuses to `statType` (a piece with two such bonuses twice, one with none not at all).
    static std::vector<const PlayerEquipData*> GetDataList(int equipType, int grade, int statType);
    // The member ids of the set, or null with "[TBL] {0} : set data({1}) is not exists!".
    static const std::vector<int>* GetData_SetItemList(int setItemTID);

    std::map<int, std::vector<int>> dicSetData;
};
