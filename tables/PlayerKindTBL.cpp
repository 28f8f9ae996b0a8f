/*
 * Reads the card kinds from fixed columns and looks them up by id, logging an id that has no row.
 */
#include "tables/PlayerKindTBL.h"

#include "tables/KeyedTableLoading.h"

constexpr TableInfo PlayerKindTBL::info{"PlayerKindTBL", "KQ", "PlayerKind"};

PlayerKindData PlayerKindTBL::ParseRow(TableRow& row) {
    PlayerKindData data;
    data.ID = row.Int(0);
    data.Memo = row.Text(1);
    data.Name_String = row.Int(2);
    data.Max_Level = row.Int(3);
    // The file gives the small, large and bar backgrounds in that order.
    data.smallCardBGFile = row.Text(4);
    data.largeCardBGFile = row.Text(5);
    data.barCardGBFile = row.Text(6);
    data.levelIconFile = row.Text(7);
    data.effect = row.Text(8);
    data.Gold_Exchange = row.Int(9);
    // The file holds only red, green and blue, in columns 10 to 12; alpha is fixed at 1.
    data.color = {row.Float(10), row.Float(11), row.Float(12), 1.0f};
    return data;
}

const PlayerKindData* PlayerKindTBL::GetData(int playerKindTID) {
    const PlayerKindData* data = Inst().dicData.Find(playerKindTID);
    // Ids of 0 or less are logged too, unlike in the pitch table, so callers should test for "no
    // kind" first.
    if (!data) TableLog::NotExists(Inst(), "player", playerKindTID);
    return data;
}

template class DictionaryTable<PlayerKindTBL, PlayerKindData, &PlayerKindData::ID>;
