#pragma once
#include <string_view>
#include <utility>

#include "tables/EnumArrayTable.h"

template <typename E>
struct EnumNames;

// The match's time scale by kind of match (net play, automatic, manual) and phase (waiting,
// the pitch, fielding).
enum class GameSpeedType {
    Versus_Speed = 0,
    Versus_Throw_Speed = 1,
    Versus_Defense_Speed = 2,
    AutoPlay_Speed = 3,
    AutoPlay_Throw_Speed = 4,
    AutoPlay_Defense_Speed = 5,
    ManualPlay_Speed = 6,
    ManualPlay_Throw_Speed = 7,
    ManualPlay_Defense_Speed = 8,
    Max = 9,
};

template <>
struct EnumNames<GameSpeedType> {
    static constexpr std::pair<GameSpeedType, std::string_view> entries[] = {
        {GameSpeedType::Versus_Speed, "Versus_Speed"},
        {GameSpeedType::Versus_Throw_Speed, "Versus_Throw_Speed"},
        {GameSpeedType::Versus_Defense_Speed, "Versus_Defense_Speed"},
        {GameSpeedType::AutoPlay_Speed, "AutoPlay_Speed"},
        {GameSpeedType::AutoPlay_Throw_Speed, "AutoPlay_Throw_Speed"},
        {GameSpeedType::AutoPlay_Defense_Speed, "AutoPlay_Defense_Speed"},
        {GameSpeedType::ManualPlay_Speed, "ManualPlay_Speed"},
        {GameSpeedType::ManualPlay_Throw_Speed, "ManualPlay_Throw_Speed"},
        {GameSpeedType::ManualPlay_Defense_Speed, "ManualPlay_Defense_Speed"},
        {GameSpeedType::Max, "Max"},
    };
};

// The match time scales: cell i of the first row gives member i; a cell past the last member logs
// "[TBL] {0} : data({1}) add failed!". Misses log "[TBL] {0} : type({1}) find failed!" and give 0.
class GameSpeedTBL : public EnumArrayTable<GameSpeedTBL, GameSpeedType, float, ArrayFill::ByCell> {
  public:
    static const TableInfo info;
    static constexpr bool matchNeeds = true;
};
