/*
 * Gives the skill code its shared vocabulary: what place a skill needs, how long it lasts, how it
 * is shown, what it requires and what it changes. Beside each enumeration stands an EnumNames
 * specialization that pairs every value with its identifier as text, so generic code can turn one
 * into the other for whichever enumeration it is given. The two are kept in step by hand: a value
 * added to an enumeration has no name until a line for it is added to the matching entries table
 * as well.
 */
#pragma once
#include <string_view>
#include <utility>

// Declared but not defined for the general case, so asking for the names of an enumeration without
// a specialization fails at compile time instead of giving an empty table at run time.
template <typename E>
struct EnumNames;

// The enumerations of the skill tables and of a running skill.
namespace Skill {

// The kind of place the owner must stand in for the skill to fire and to stay in force.
enum class Position { None = 0, Pitcher = 1, Batter = 2, Defender = 3, Runner = 4 };
// What the skill lasts for: while that value of the match is unchanged.
enum class ActionType { None = 0, Throw = 1, Batter = 2, Inning = 3, Swing = 4, InBat = 5, Match = 6 };
// Decides which path SkillManager takes after firing: an Effect skill is shown and goes to Action
// at once, while a CutScene skill waits to be picked and ends unpicked once the match is past its
// trigger state.
enum class DirectionType { None = 0, Effect = 1, CutScene = 2 };
// The banner's colour.
enum class FXType { None = 0, Buff = 1, Debuff = 2 };
// Each number is written out, so reordering the lines changes no value.
enum class FXPosition {
    None = 0,
    DownSide = 1,
    UpSide = 2,
    ThrowHand = 3,
    Bat = 4,
    LeftFoot = 5,
    RightFoot = 6,
    ShadowPlane = 7,
    Overlay = 8,
    Camera = 9,
};
// Progress of one running skill. SkillManager takes it to Action when its effect is shown or its
// cut scene is picked, and Refresh drops it once it has ended.
enum class State { None = 0, Enable = 1, Action = 2, Complete = 3 };

// Numbered 0 to 33 without gaps; unlike EffectType, the number says nothing about which kind of
// player a condition concerns.
enum class ConditionType {
    None = 0,
    RUNNER_1B = 1,
    RUNNER_2B = 2,
    RUNNER_3B = 3,
    IS_RUNNER = 4,
    IS_2B_OVER_RUNNER = 5,
    PLAYER = 6,
    SCORE = 7,
    STAMINA = 8,
    IS_STRIKE = 9,
    IS_FASTBALL = 10,
    IS_MISSBALL = 11,
    TOUCH_SWING = 12,
    THROW = 13,
    DIVING = 14,
    STEAL = 15,
    PROBABILITY = 16,
    IS_THIN_BODY = 17,
    IS_HEAVY_BODY = 18,
    IS_MUSCLE_BODY = 19,
    IS_NORMAL_BODY = 20,
    IS_GAUGE_CONTROL = 21,
    IS_PREDICT = 22,
    CHANGE = 23,
    WAY_UP = 24,
    WAY_DOWN = 25,
    WAY_BATTER = 26,
    WAY_OUT = 27,
    PUSH_BATTING = 28,
    PULL_BATTING = 29,
    BATTER_COUNT = 30,
    STRIKE_COUNT = 31,
    BALL_COUNT = 32,
    OUT_COUNT = 33,
};

// Hundreds: 1 pitcher, 2 batter, 3 fielder and runner.
enum class EffectType {
    None = 0,
    // The types 101 to 103 are handled by SkillPitchStatEffect, which adds the value to every
    // pitch of the repertoire rather than to one stat.
    STAT_PLUS_ALL_CONTROL = 101,
    STAT_PLUS_ALL_BALLPOWER = 102,
    STAT_PLUS_ALL_VELOCITY = 103,
    STAT_PLUS_MENTAL_NORMAL = 104,
    STAT_PLUS_MENTAL_DANGEROUS = 105,
    // Changes the same stamina value as STAT_PLUS_PHYSICAL_SEC_B; the two differ in number so that
    // the hundreds digit still tells pitcher (106 / 100 = 1) from batter (212 / 100 = 2).
    STAT_PLUS_PHYSICAL_SEC_P = 106,
    STAT_PLUS_PHYSICAL_NOT_EXCELLENT = 107,
    STAT_PLUS_PHYSICAL_RECOVERY = 108,
    STAT_PLUS_FASTBALL = 201,
    STAT_PLUS_BREAKINGBALL = 202,
    STAT_PLUS_COURSE_LT = 203,
    STAT_PLUS_COURSE_RT = 204,
    STAT_PLUS_COURSE_RB = 205,
    STAT_PLUS_COURSE_LB = 206,
    STAT_PLUS_POWER = 207,
    STAT_PLUS_BATTINGEYE = 208,
    STAT_PLUS_CATCHER_COMPETENCE = 209,
    STAT_PLUS_CATCHER_LEAD = 210,
    STAT_PLUS_BASERUNNING_SENSE = 211,
    STAT_PLUS_PHYSICAL_SEC_B = 212,
    STAT_PLUS_PHYSICAL_SWING = 213,
    // The one type here that is an action and not a stat bonus: SkillStealEffect triggers it on
    // Apply, and there is no value to take off afterwards.
    STEAL = 214,
    STAT_PLUS_SPEED = 301,
    STAT_PLUS_DEFENSE_STABLITY = 302,
    STAT_PLUS_DEFENSE_DECISION = 303,
    STAT_PLUS_THROW_SPEED = 304,
    STAT_PLUS_THROW_BALANCE = 305,
    // Not among the types SkillStaminaEffect maps to a stamina value, although its name begins
    // like theirs.
    STAT_PLUS_PHYSICAL_BASE = 306,
};

}  // namespace Skill

// The specializations stand outside namespace Skill because EnumNames is a global template, and a
// specialization must be declared in a namespace that encloses the template.
template <>
struct EnumNames<Skill::Position> {
    using T = Skill::Position;
    // A static constexpr member is implicitly inline since C++17, so every source file may include
    // this header without a separate definition. The string_views point at literals, which live as
    // long as the program.
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::None, "None"},         {T::Pitcher, "Pitcher"}, {T::Batter, "Batter"},
        {T::Defender, "Defender"}, {T::Runner, "Runner"},
    };
};

template <>
struct EnumNames<Skill::ActionType> {
    using T = Skill::ActionType;
    // Some texts occur in more than one table, such as "Throw" and "Batter", so a text has a
    // meaning only together with the enumeration it is looked up for.
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::None, "None"},   {T::Throw, "Throw"}, {T::Batter, "Batter"}, {T::Inning, "Inning"},
        {T::Swing, "Swing"}, {T::InBat, "InBat"}, {T::Match, "Match"},
    };
};

template <>
struct EnumNames<Skill::DirectionType> {
    using T = Skill::DirectionType;
    // The array takes its size from its lines, so there is no count to adjust when one is added.
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::None, "None"}, {T::Effect, "Effect"}, {T::CutScene, "CutScene"}};
};

template <>
struct EnumNames<Skill::FXType> {
    using T = Skill::FXType;
    // "None" is an entry in each table, so the zero value has a name like the others.
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::None, "None"}, {T::Buff, "Buff"}, {T::Debuff, "Debuff"}};
};

template <>
struct EnumNames<Skill::FXPosition> {
    using T = Skill::FXPosition;
    // Lists the values in number order from 0, so here an entry's index happens to equal its
    // value; EffectType breaks that pattern, so shared lookup code has to compare the first member
    // of the pair.
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::None, "None"},
        {T::DownSide, "DownSide"},
        {T::UpSide, "UpSide"},
        {T::ThrowHand, "ThrowHand"},
        {T::Bat, "Bat"},
        {T::LeftFoot, "LeftFoot"},
        {T::RightFoot, "RightFoot"},
        {T::ShadowPlane, "ShadowPlane"},
        {T::Overlay, "Overlay"},
        {T::Camera, "Camera"},
    };
};

template <>
struct EnumNames<Skill::State> {
    using T = Skill::State;
    // Names the progress states of a running skill, which makes them readable in text such as a
    // log line.
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::None, "None"}, {T::Enable, "Enable"}, {T::Action, "Action"}, {T::Complete, "Complete"}};
};

template <>
struct EnumNames<Skill::ConditionType> {
    using T = Skill::ConditionType;
    // Each text repeats the identifier letter for letter, underscores and capitals included.
    // Renaming a condition therefore means changing its text too, and with it whatever outside
    // text is matched against it.
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::None, "None"},
        {T::RUNNER_1B, "RUNNER_1B"},
        {T::RUNNER_2B, "RUNNER_2B"},
        {T::RUNNER_3B, "RUNNER_3B"},
        {T::IS_RUNNER, "IS_RUNNER"},
        {T::IS_2B_OVER_RUNNER, "IS_2B_OVER_RUNNER"},
        {T::PLAYER, "PLAYER"},
        {T::SCORE, "SCORE"},
        {T::STAMINA, "STAMINA"},
        {T::IS_STRIKE, "IS_STRIKE"},
        {T::IS_FASTBALL, "IS_FASTBALL"},
        {T::IS_MISSBALL, "IS_MISSBALL"},
        {T::TOUCH_SWING, "TOUCH_SWING"},
        {T::THROW, "THROW"},
        {T::DIVING, "DIVING"},
        {T::STEAL, "STEAL"},
        {T::PROBABILITY, "PROBABILITY"},
        {T::IS_THIN_BODY, "IS_THIN_BODY"},
        {T::IS_HEAVY_BODY, "IS_HEAVY_BODY"},
        {T::IS_MUSCLE_BODY, "IS_MUSCLE_BODY"},
        {T::IS_NORMAL_BODY, "IS_NORMAL_BODY"},
        {T::IS_GAUGE_CONTROL, "IS_GAUGE_CONTROL"},
        {T::IS_PREDICT, "IS_PREDICT"},
        {T::CHANGE, "CHANGE"},
        {T::WAY_UP, "WAY_UP"},
        {T::WAY_DOWN, "WAY_DOWN"},
        {T::WAY_BATTER, "WAY_BATTER"},
        {T::WAY_OUT, "WAY_OUT"},
        {T::PUSH_BATTING, "PUSH_BATTING"},
        {T::PULL_BATTING, "PULL_BATTING"},
        {T::BATTER_COUNT, "BATTER_COUNT"},
        {T::STRIKE_COUNT, "STRIKE_COUNT"},
        {T::BALL_COUNT, "BALL_COUNT"},
        {T::OUT_COUNT, "OUT_COUNT"},
    };
};

template <>
struct EnumNames<Skill::EffectType> {
    using T = Skill::EffectType;
    // Values jump between the hundreds, so an index is not a value: STEAL is 214 but stands at
    // index 22, after None, eight entries from 101 and thirteen from 201. Look entries up by
    // comparing, not by subscript.
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::None, "None"},
        {T::STAT_PLUS_ALL_CONTROL, "STAT_PLUS_ALL_CONTROL"},
        {T::STAT_PLUS_ALL_BALLPOWER, "STAT_PLUS_ALL_BALLPOWER"},
        {T::STAT_PLUS_ALL_VELOCITY, "STAT_PLUS_ALL_VELOCITY"},
        {T::STAT_PLUS_MENTAL_NORMAL, "STAT_PLUS_MENTAL_NORMAL"},
        {T::STAT_PLUS_MENTAL_DANGEROUS, "STAT_PLUS_MENTAL_DANGEROUS"},
        {T::STAT_PLUS_PHYSICAL_SEC_P, "STAT_PLUS_PHYSICAL_SEC_P"},
        {T::STAT_PLUS_PHYSICAL_NOT_EXCELLENT, "STAT_PLUS_PHYSICAL_NOT_EXCELLENT"},
        {T::STAT_PLUS_PHYSICAL_RECOVERY, "STAT_PLUS_PHYSICAL_RECOVERY"},
        {T::STAT_PLUS_FASTBALL, "STAT_PLUS_FASTBALL"},
        {T::STAT_PLUS_BREAKINGBALL, "STAT_PLUS_BREAKINGBALL"},
        {T::STAT_PLUS_COURSE_LT, "STAT_PLUS_COURSE_LT"},
        {T::STAT_PLUS_COURSE_RT, "STAT_PLUS_COURSE_RT"},
        {T::STAT_PLUS_COURSE_RB, "STAT_PLUS_COURSE_RB"},
        {T::STAT_PLUS_COURSE_LB, "STAT_PLUS_COURSE_LB"},
        {T::STAT_PLUS_POWER, "STAT_PLUS_POWER"},
        {T::STAT_PLUS_BATTINGEYE, "STAT_PLUS_BATTINGEYE"},
        {T::STAT_PLUS_CATCHER_COMPETENCE, "STAT_PLUS_CATCHER_COMPETENCE"},
        {T::STAT_PLUS_CATCHER_LEAD, "STAT_PLUS_CATCHER_LEAD"},
        {T::STAT_PLUS_BASERUNNING_SENSE, "STAT_PLUS_BASERUNNING_SENSE"},
        {T::STAT_PLUS_PHYSICAL_SEC_B, "STAT_PLUS_PHYSICAL_SEC_B"},
        {T::STAT_PLUS_PHYSICAL_SWING, "STAT_PLUS_PHYSICAL_SWING"},
        {T::STEAL, "STEAL"},
        {T::STAT_PLUS_SPEED, "STAT_PLUS_SPEED"},
        {T::STAT_PLUS_DEFENSE_STABLITY, "STAT_PLUS_DEFENSE_STABLITY"},
        {T::STAT_PLUS_DEFENSE_DECISION, "STAT_PLUS_DEFENSE_DECISION"},
        {T::STAT_PLUS_THROW_SPEED, "STAT_PLUS_THROW_SPEED"},
        {T::STAT_PLUS_THROW_BALANCE, "STAT_PLUS_THROW_BALANCE"},
        {T::STAT_PLUS_PHYSICAL_BASE, "STAT_PLUS_PHYSICAL_BASE"},
    };
};
