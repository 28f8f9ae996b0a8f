#pragma once
#include <array>
#include <string>
#include <vector>

#include "tables/PlayerStamina.h"
#include "tables/StatUnit.h"

struct PlayerPitchStat;

// One level of one player: upgrade price and need, stats, stamina, skills and pitches. Several
// tables fill their own columns of the same row while they load.
struct PlayerLevelData {
    int TID = 0;
    int level = 0;
    std::string memo;            // every table with a memo column overwrites it; the last loaded wins
    std::vector<int> position;   // 12 zeroes once the position table names the row, else empty
    int upgrade_need_count = 0;  // tokens from this level to the next
    int upgrade_money_ID = 0;    // a MoneyType value
    int upgrade_money_count = 0;
    std::array<int, 3> upgrade_item_ID{};  // 0 = none
    std::array<int, 3> upgrade_item_count{};
    std::array<int, StatUnit::StatCount> stats{};
    std::array<int, StatUnit::DetailCount> detailStats{};
    PlayerStamina stamina;
    std::vector<int> skill;     // 10 skill ids (0 = empty) once the skill group table names the row
    int upgrade_use_count = 0;  // tokens spent on all lower levels
    std::vector<PlayerPitchStat> ballStat;  // in file order

    // Out of line so that holding a level does not need the pitch record's definition.
    PlayerLevelData();
    PlayerLevelData(const PlayerLevelData&);
    PlayerLevelData(PlayerLevelData&&) noexcept;
    PlayerLevelData& operator=(const PlayerLevelData&);
    PlayerLevelData& operator=(PlayerLevelData&&) noexcept;
    ~PlayerLevelData();

    // The pitch's record; null for ids of 0 or less and for pitches the row lacks.
    const PlayerPitchStat* GetPitchStat(int pitchTID) const;
};
