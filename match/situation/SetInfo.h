#pragma once
#include <string_view>
#include <utility>

#include "tables/GameLevel.h"

template <typename E>
struct EnumNames;

enum class InningType;

// The count rule of a match: FullCount starts every at-bat at three balls and two strikes.
enum class BallCountRule { Normal = 0, FullCount = 1, Max = 2 };
// Which halves the user plays.
enum class PlayStyle { All = 0, Attack = 1, Defense = 2 };

template <>
struct EnumNames<BallCountRule> {
    static constexpr std::pair<BallCountRule, std::string_view> entries[] = {
        {BallCountRule::Normal, "Normal"},
        {BallCountRule::FullCount, "FullCount"},
        {BallCountRule::Max, "Max"}};
};

template <>
struct EnumNames<PlayStyle> {
    static constexpr std::pair<PlayStyle, std::string_view> entries[] = {
        {PlayStyle::All, "All"}, {PlayStyle::Attack, "Attack"}, {PlayStyle::Defense, "Defense"}};
};

namespace Match {

// The rules and surroundings of one match.
struct SetInfo {
    int gameNo = 0;  // the match number the server gave
    int gameLevel = static_cast<int>(GameLevel::Hard);
    BallCountRule gameRule = BallCountRule::Normal;
    PlayStyle playStyle = PlayStyle::All;
    int passInning = 0;  // innings simulated before the user plays, 0..9
    int stadiumTID = 0;  // the park the match is played in (a StadiumTBL id)
    int weatherTID = 1;
    int timeTID = 1;
    float temperature = 0.0f;
    int startInning = 1;
    int endInning = 9;
    InningType startInningType{};  // the top half
    bool isWithDH = true;
    bool isTieBreaking = false;

    // The defaults of a fresh match: level Hard, innings 1 to the configured maximum, weather and
    // time 1, designated hitter in use. startInningType is kept.
    void Reset();
};

}  // namespace Match
