#pragma once
#include "model/PlayerAbilityData.h"
#include "tables/KeyedRows.h"
#include "tables/TableBase.h"

// Strengths and weaknesses per player. A row of another kind than 1 or 2 is skipped with
// "[Invalid Data] DataType : {0}, playerTID : {1} "; a slot outside 1 to 3 is skipped with a
// line naming the row. Reports success without its file.
class PlayerAbilityTBL : public TableBase<PlayerAbilityTBL> {
  public:
    static const TableInfo info;
    // Only the lineup and player screens show abilities.
    static constexpr bool loadsOnFirstUse = true;

    struct Row {
        int playerTID = 0;
        int kind = 0;
        int slot = 0;
        AbilityElement element;
    };

    KeyedRows<int, AbilityData> dicData;

    static Row ParseRow(TableRow& row);
    void AddData(TableRow& row, Row&& data);
    void Destroy() { dicData.clear(); }
    int count() const { return dicData.size(); }

    // The player's abilities, or null with "[TBL] {0} : data({1}) is not exists!".
    static const AbilityData* GetData(int playerTID);
    // For the loader: the player's abilities, created empty when absent.
    static AbilityData& GetDicData(int playerTID);
};
