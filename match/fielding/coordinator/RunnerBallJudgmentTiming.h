/*
 * Defines the moments at which a runner's judgment can be made, with their names.
 */
#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

namespace Zelt::Mechanism {

// When a runner judges the ball.
enum class RunnerBallJudgmentTiming {
    // Zero is a real timing here, not a None, so a value-initialized variable means OnHit.
    OnHit = 0,
    OnBound = 1,
    OnCatch = 2,
    OnThrow = 3,
};

}  // namespace Zelt::Mechanism

template <>
struct EnumNames<Zelt::Mechanism::RunnerBallJudgmentTiming> {
    using T = Zelt::Mechanism::RunnerBallJudgmentTiming;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::OnHit, "OnHit"},
        {T::OnBound, "OnBound"},
        {T::OnCatch, "OnCatch"},
        {T::OnThrow, "OnThrow"},
    };
};
