#pragma once
#include "tables/DictionaryTable.h"
#include "tables/PlayerKindData.h"

// The card kinds by id; a repeated id is skipped.
class PlayerKindTBL : public DictionaryTable<PlayerKindTBL, PlayerKindData, &PlayerKindData::ID> {
  public:
    static const TableInfo info;
    static constexpr bool matchNeeds = true;

    static PlayerKindData ParseRow(TableRow& row);

    // The kind, or null with "[TBL] {0} : player({1}) is not exists!".
    static const PlayerKindData* GetData(int playerKindTID);
    static int GetCount() { return Inst().count(); }
    static const KeyedRows<int, PlayerKindData>& GetDicData() { return Inst().dicData; }
    static const KeyedRows<int, PlayerKindData>& GetPlayerKindDataList() { return Inst().dicData; }
};
