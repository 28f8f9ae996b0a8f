#pragma once
#include <string>
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

// The kind of a catch of a batted ball; it picks the rule table.
enum class HitCatchMotionType {
    None = 0,
    EASY_HIGH_FLY = 1,
    EASY_GROUND_HIGH = 2,
    EASY_WAIST_HIGH = 3,
    EASY_HEIGHT_HIGH = 4,
    SAFE_BUT_FAST_GROUND_HIGH = 5,
    SAFE_BUT_FAST_WAIST_HIGH = 6,
    SAFE_BUT_FAST_HEIGHT_HIGH = 7,
    TOUGH_GROUND_HIGH = 8,
    TOUGH_WAIST_HIGH = 9,
    TOUGH_HEIGHT_HIGH = 10,
    DYNAMIC_GROUND_HIGH = 11,
    LINE_DRIVE = 12,
    FENCE_PLAY = 13,
    FENCE_PLAY_LINEAR = 14,
};

template <>
struct EnumNames<HitCatchMotionType> {
    static constexpr std::pair<HitCatchMotionType, std::string_view> entries[] = {
        {HitCatchMotionType::None, "None"},
        {HitCatchMotionType::EASY_HIGH_FLY, "EASY_HIGH_FLY"},
        {HitCatchMotionType::EASY_GROUND_HIGH, "EASY_GROUND_HIGH"},
        {HitCatchMotionType::EASY_WAIST_HIGH, "EASY_WAIST_HIGH"},
        {HitCatchMotionType::EASY_HEIGHT_HIGH, "EASY_HEIGHT_HIGH"},
        {HitCatchMotionType::SAFE_BUT_FAST_GROUND_HIGH, "SAFE_BUT_FAST_GROUND_HIGH"},
        {HitCatchMotionType::SAFE_BUT_FAST_WAIST_HIGH, "SAFE_BUT_FAST_WAIST_HIGH"},
        {HitCatchMotionType::SAFE_BUT_FAST_HEIGHT_HIGH, "SAFE_BUT_FAST_HEIGHT_HIGH"},
        {HitCatchMotionType::TOUGH_GROUND_HIGH, "TOUGH_GROUND_HIGH"},
        {HitCatchMotionType::TOUGH_WAIST_HIGH, "TOUGH_WAIST_HIGH"},
        {HitCatchMotionType::TOUGH_HEIGHT_HIGH, "TOUGH_HEIGHT_HIGH"},
        {HitCatchMotionType::DYNAMIC_GROUND_HIGH, "DYNAMIC_GROUND_HIGH"},
        {HitCatchMotionType::LINE_DRIVE, "LINE_DRIVE"},
        {HitCatchMotionType::FENCE_PLAY, "FENCE_PLAY"},
        {HitCatchMotionType::FENCE_PLAY_LINEAR, "FENCE_PLAY_LINEAR"}};
};

// How a fielder moves into a catch motion.
enum class HIT_CATCH_MOVE_TYPE {
    None = 0,
    AT_BALL_REACH_TIME = 1,
    GROUND_ARRIVE_AND_WAIT = 2,
    NO_MOVE = 3,
    FLY_ARRIVE_AND_WAIT = 4,
    FLY_ARRIVE_AND_WAIT_TYPE2 = 5,
    AT_BALL_REACH_TIME_2STEP = 6,
    FENCE_PLAY_MOVE = 7,
    LINEDRIVE_MOVE = 8,
    LINEDRIVE_NO_MOVE = 9,
};

template <>
struct EnumNames<HIT_CATCH_MOVE_TYPE> {
    static constexpr std::pair<HIT_CATCH_MOVE_TYPE, std::string_view> entries[] = {
        {HIT_CATCH_MOVE_TYPE::None, "None"},
        {HIT_CATCH_MOVE_TYPE::AT_BALL_REACH_TIME, "AT_BALL_REACH_TIME"},
        {HIT_CATCH_MOVE_TYPE::GROUND_ARRIVE_AND_WAIT, "GROUND_ARRIVE_AND_WAIT"},
        {HIT_CATCH_MOVE_TYPE::NO_MOVE, "NO_MOVE"},
        {HIT_CATCH_MOVE_TYPE::FLY_ARRIVE_AND_WAIT, "FLY_ARRIVE_AND_WAIT"},
        {HIT_CATCH_MOVE_TYPE::FLY_ARRIVE_AND_WAIT_TYPE2, "FLY_ARRIVE_AND_WAIT_TYPE2"},
        {HIT_CATCH_MOVE_TYPE::AT_BALL_REACH_TIME_2STEP, "AT_BALL_REACH_TIME_2STEP"},
        {HIT_CATCH_MOVE_TYPE::FENCE_PLAY_MOVE, "FENCE_PLAY_MOVE"},
        {HIT_CATCH_MOVE_TYPE::LINEDRIVE_MOVE, "LINEDRIVE_MOVE"},
        {HIT_CATCH_MOVE_TYPE::LINEDRIVE_NO_MOVE, "LINEDRIVE_NO_MOVE"}};
};

// One catch motion of a batted ball. Offsets are metres, times seconds.
struct DHitCatchMotionInfo {
    int ParameterValue = 0;  // motion id; also the fielder's "HitCatchType" animation value
    std::string MotionName;
    float MotionTime = 0;
    float DelayTime = 0;
    float CommonEndMotionTime = 0;  // added to the catch time to give the end-motion time
    int HasEndMotion = 0;
    int MoveType = 0;
    int RunMotion = 0;  // 1: the catch is handled as a running catch
    int RotateType = 0;
    float ActStartPosAdjustX = 0;  // negated for a left-handed fielder
    float ActStartPosAdjustZ = 0;
    float CatchPosAdjustX = 0;
    float CatchPosAdjustZ = 0;
    float ActStartAdjustDist = 0;
    int DelayRotateType = 0;  // 1: turns during the delay when no end motion follows
    float SecondMoveTime = 0;
};
