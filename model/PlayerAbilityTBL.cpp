/*
 * Gathers table rows into one AbilityData for each player. A row carries one slot of one kind, so
 * a player's set fills up over several AddData calls, and a repeated slot takes the later row.
 * GetData only looks a player up, while GetDicData adds the missing entry that AddData then writes
 * into.
 */
#include "model/PlayerAbilityTBL.h"

#include "engine/Log.h"
#include "tables/TableLoading.h"
#include "tables/TableLog.h"

constexpr TableInfo PlayerAbilityTBL::info{"PlayerAbilityTBL", "KQ", "PlayerAbility", true};

PlayerAbilityTBL::Row PlayerAbilityTBL::ParseRow(TableRow& row) {
    Row data;
    data.playerTID = row.Int(0);
    data.kind = row.Int(1);
    data.slot = row.Int(2);
    data.element.count = data.slot;
    data.element.iconName = row.Text(3);
    data.element.desc = row.Int(4);
    return data;
}

void PlayerAbilityTBL::AddData(TableRow& row, Row&& data) {
    // Tested before GetDicData, so a bad slot creates no entry; it also keeps slot - 1 within
    // indexes 0 to 2.
    if (data.slot < 1 || data.slot > 3)
        return row.Fail(2, fmt::format("slot {0} is outside 1 to 3", data.slot));
    AbilityData& ability = GetDicData(data.playerTID);
    if (data.kind == static_cast<int>(AbilityType::Good)) {
        ability.goodArray[data.slot - 1] = std::move(data.element);
    } else if (data.kind == static_cast<int>(AbilityType::Weak)) {
        ability.weakArray[data.slot - 1] = std::move(data.element);
    } else {
        engine::Log::Error("[Invalid Data] DataType : {0}, playerTID : {1} ", static_cast<int>(ability.type),
                           data.playerTID);
    }
}

const AbilityData* PlayerAbilityTBL::GetData(int playerTID) {
    const AbilityData* data = Inst().dicData.Find(playerTID);
    if (!data) TableLog::DataNotExists(Inst(), playerTID);
    return data;
}

AbilityData& PlayerAbilityTBL::GetDicData(int playerTID) {
    AbilityData& data = Inst().dicData.FindOrAdd(playerTID);
    data.playerTID = playerTID;
    return data;
}

template class TableBase<PlayerAbilityTBL>;
