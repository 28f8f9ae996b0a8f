#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

// The field role of an actor in a match.
enum class E_PLAYER_POSITION {
    ePP_NONE = 0,
    ePP_P = 1,
    ePP_C = 2,
    ePP_1B = 3,
    ePP_2B = 4,
    ePP_3B = 5,
    ePP_SS = 6,
    ePP_LF = 7,
    ePP_CF = 8,
    ePP_RF = 9,
    ePP_DEF_MAX = 9,
    ePP_BATTER = 10,
    ePP_RUNNER_1B = 11,
    ePP_RUNNER_2B = 12,
    ePP_RUNNER_3B = 13,
    ePP_JUDGE_H = 14,
    ePP_JUDGE_1B = 15,
    ePP_JUDGE_2B = 16,
    ePP_JUDGE_3B = 17,
    ePP_COACH_1B = 18,
    ePP_COACH_3B = 19,
    ePP_RUNNER_TOTAL = 20,
    TOTAL = 21,
};

template <>
struct EnumNames<E_PLAYER_POSITION> {
    using P = E_PLAYER_POSITION;
    static constexpr std::pair<P, std::string_view> entries[] = {
        {P::ePP_NONE, "ePP_NONE"},
        {P::ePP_P, "ePP_P"},
        {P::ePP_C, "ePP_C"},
        {P::ePP_1B, "ePP_1B"},
        {P::ePP_2B, "ePP_2B"},
        {P::ePP_3B, "ePP_3B"},
        {P::ePP_SS, "ePP_SS"},
        {P::ePP_LF, "ePP_LF"},
        {P::ePP_CF, "ePP_CF"},
        {P::ePP_RF, "ePP_RF"},
        {P::ePP_BATTER, "ePP_BATTER"},
        {P::ePP_RUNNER_1B, "ePP_RUNNER_1B"},
        {P::ePP_RUNNER_2B, "ePP_RUNNER_2B"},
        {P::ePP_RUNNER_3B, "ePP_RUNNER_3B"},
        {P::ePP_JUDGE_H, "ePP_JUDGE_H"},
        {P::ePP_JUDGE_1B, "ePP_JUDGE_1B"},
        {P::ePP_JUDGE_2B, "ePP_JUDGE_2B"},
        {P::ePP_JUDGE_3B, "ePP_JUDGE_3B"},
        {P::ePP_COACH_1B, "ePP_COACH_1B"},
        {P::ePP_COACH_3B, "ePP_COACH_3B"},
        {P::ePP_RUNNER_TOTAL, "ePP_RUNNER_TOTAL"},
        {P::TOTAL, "TOTAL"},
    };
};
