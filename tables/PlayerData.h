#pragma once
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "tables/PlayerLevelData.h"
#include "tables/PlayerTypes.h"

template <typename E>
struct EnumNames;

// One player template and its level rows. Only the definition store creates records and rows,
// and only while the tables load; afterwards every lookup is a plain find.
struct PlayerData {
    enum class SwingSpeed { None = 0, VerySlow = 1, Slow = 2, Normal = 3, Fast = 4, VeryFast = 5 };

    int TID = 0;
    std::string memo;
    int kind = 0;      // card kind id (the card's grade)
    int bodyType = 0;  // a PlayerBodyType value
    PositionType positionType = PositionType::None;
    int attack_hand = 0;   // a PlayerHand value
    int defense_hand = 0;  // a PlayerPitcherHand value
    int name_string = 0;
    int info_string = 0;
    int open_type = 0;
    int open_value = 0;
    std::string icon_file;  // no table fills it
    int speech = 0;
    std::array<int, 3> needItemIDs{};
    int height = 0;
    int age = 0;
    int job = 0;
    int weight = 0;
    SwingSpeed swingSpeed = SwingSpeed::None;
    std::map<int, PlayerLevelData> levelData;

    // The row of the level; null for a level without one. Level 0 is never valid: it logs
    // "[CRITICAL]" "<color=yellow> Player Level 0</color>".
    const PlayerLevelData* GetLevelData(int level) const;
    // The highest level with a row; 0 when there is none.
    int GetMaxLevel() const { return levelData.empty() ? 0 : levelData.rbegin()->first; }
    bool IsNeedItem() const {
        for (int id : needItemIDs)
            if (id > 0) return true;
        return false;
    }
};

template <>
struct EnumNames<PlayerData::SwingSpeed> {
    using S = PlayerData::SwingSpeed;
    static constexpr std::pair<S, std::string_view> entries[] = {
        {S::None, "None"},     {S::VerySlow, "VerySlow"}, {S::Slow, "Slow"},
        {S::Normal, "Normal"}, {S::Fast, "Fast"},         {S::VeryFast, "VeryFast"}};
};
