/*
 * Fills the upgrade price and need of each level row and derives the tokens already spent to reach
 * that level. The derived total is carried from row to row in the table object, so the result
 * depends on the order of the file.
 */
#include "tables/PlayerLevelTBL.h"

#include "tables/PlayerLevelRowLoading.h"

constexpr TableInfo PlayerLevelTBL::info{"PlayerLevelTBL", "KQ", "PlayerLevel"};

PlayerLevelTBL::Row PlayerLevelTBL::ParseRow(TableRow& row) {
    Row data;
    data.playerTID = row.Int(0);
    data.level = row.Int(1);
    data.memo = row.Cell(2);
    data.need = row.Int(3);
    data.moneyID = row.Int(4);
    data.moneyCount = row.Int(5);
    // Item ids and counts alternate: columns 6 and 7 hold the first pair, 10 and 11 the last.
    for (int i = 0; i < 3; ++i) {
        data.itemIDs[i] = row.Int(6 + i * 2);
        data.itemCounts[i] = row.Int(7 + i * 2);
    }
    return data;
}

void PlayerLevelTBL::Fill(TableRow&, PlayerLevelData& levelData, Row&& data) {
    if (data.playerTID != previousTID_) runningSum_ = 0;
    SetMemo(levelData, data.memo);
    levelData.upgrade_need_count = data.need;
    levelData.upgrade_money_ID = data.moneyID;
    levelData.upgrade_money_count = data.moneyCount;
    levelData.upgrade_item_ID = data.itemIDs;
    levelData.upgrade_item_count = data.itemCounts;
    // Stored before this row's own need is added: needs of 10, 20 and 30 for levels 1 to 3 give
    // totals of 0, 10 and 30.
    levelData.upgrade_use_count = runningSum_;
    runningSum_ += data.need;
    previousTID_ = data.playerTID;
}

void PlayerLevelTBL::Clear(PlayerLevelData& levelData) {
    levelData.upgrade_need_count = 0;
    levelData.upgrade_money_ID = 0;
    levelData.upgrade_money_count = 0;
    levelData.upgrade_item_ID = {};
    levelData.upgrade_item_count = {};
    levelData.upgrade_use_count = 0;
}

void PlayerLevelTBL::OnLoadStart() {
    // A load may begin with the player the last one ended on; Fill would then see no change of id
    // and carry the old sum on.
    runningSum_ = 0;
    previousTID_ = 0;
}

template class TableBase<PlayerLevelTBL>;
