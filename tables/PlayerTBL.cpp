/*
 * Parses each player row into a temporary definition and moves it over the store's entry for that
 * id. ReadRows zeroes the row count before the base class reads.
 */
#include "tables/PlayerTBL.h"

#include "tables/TableLoading.h"

constexpr TableInfo PlayerTBL::info{"PlayerTBL", "KQ", "Player"};

PlayerData PlayerTBL::ParseRow(TableRow& row) {
    PlayerData data;
    data.TID = row.Int(0);
    data.memo = row.Text(1);
    data.kind = row.Int(2);
    data.bodyType = row.Int(3);
    data.positionType = row.Enum<PositionType>(4);
    data.attack_hand = row.Int(5);
    data.defense_hand = row.Int(6);
    data.name_string = row.Int(7);
    data.info_string = row.Int(8);
    data.open_type = row.Int(9);
    data.open_value = row.Int(10);
    data.speech = row.Int(11);
    for (int i = 0; i < 3; ++i) data.needItemIDs[i] = row.Int(12 + i);
    data.job = row.Int(15);
    data.age = row.Int(16);
    data.height = row.Int(17);
    data.weight = row.Int(18);
    data.swingSpeed = row.Enum<PlayerData::SwingSpeed>(19);
    return data;
}

void PlayerTBL::AddData(TableRow&, PlayerData&& data) {
    PlayerData& stored = PlayerDataManager::Inst().AddData(data.TID);
    // A parsed row has no level data, so the stored levels are moved into it first; otherwise the
    // assignment below would wipe them.
    data.levelData = std::move(stored.levelData);
    stored = std::move(data);
    // Counts rows, not players: two rows of one id add 2.
    ++count_;
}

void PlayerTBL::ReadRows(TableReader& reader) {
    count_ = 0;
    TableBase::ReadRows(reader);
}

template class TableBase<PlayerTBL>;
