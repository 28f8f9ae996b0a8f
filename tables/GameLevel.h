#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

// Strength of the computer side.
enum class GameLevel { VeryEasy = 0, Easy = 1, Normal = 2, Hard = 3, VeryHard = 4, Max = 5 };

template <>
struct EnumNames<GameLevel> {
    static constexpr std::pair<GameLevel, std::string_view> entries[] = {
        {GameLevel::VeryEasy, "VeryEasy"}, {GameLevel::Easy, "Easy"},         {GameLevel::Normal, "Normal"},
        {GameLevel::Hard, "Hard"},         {GameLevel::VeryHard, "VeryHard"}, {GameLevel::Max, "Max"}};
};
