#pragma once
#include <array>
#include <string>
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

enum class AbilityType { None = 0, Good = 1, Weak = 2 };

template <>
struct EnumNames<AbilityType> {
    static constexpr std::pair<AbilityType, std::string_view> entries[] = {
        {AbilityType::None, "None"}, {AbilityType::Good, "Good"}, {AbilityType::Weak, "Weak"}};
};

// One strength or weakness shown on a player's detail screens.
struct AbilityElement {
    int count = 0;  // the 1-based slot number
    std::string iconName;
    int desc = 0;  // string id of the description
};

// A player's three strengths and three weaknesses.
struct AbilityData {
    int playerTID = 0;
    AbilityType type = AbilityType::None;  // never set by the loader
    std::array<AbilityElement, 3> goodArray{};
    std::array<AbilityElement, 3> weakArray{};
};
