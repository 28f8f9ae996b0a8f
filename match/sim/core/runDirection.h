/*
 * Numbers a runner's movement states and pairs each value with its name for look-up by enum type.
 */
#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

namespace Zelt::Mechanism {

// A runner's movement state.
enum class runDirection {
    // The numbers carry meaning in arithmetic: running to base b is b, returning to it is b + 4
    // and standing on it is b + 8, so OnBase2B is 2 + 8 = 10. Reordering breaks that.
    None = 0,
    RunTo1B = 1,
    RunTo2B = 2,
    RunTo3B = 3,
    RunToH = 4,
    Return1B = 5,
    Return2B = 6,
    Return3B = 7,
    OnBatterBox = 8,
    OnBase1B = 9,
    OnBase2B = 10,
    OnBase3B = 11,
    OnBaseH = 12,
    TOTAL = 13,
};

}  // namespace Zelt::Mechanism

template <>
struct EnumNames<Zelt::Mechanism::runDirection> {
    using T = Zelt::Mechanism::runDirection;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::None, "None"},         {T::RunTo1B, "RunTo1B"},   {T::RunTo2B, "RunTo2B"},
        {T::RunTo3B, "RunTo3B"},   {T::RunToH, "RunToH"},     {T::Return1B, "Return1B"},
        {T::Return2B, "Return2B"}, {T::Return3B, "Return3B"}, {T::OnBatterBox, "OnBatterBox"},
        {T::OnBase1B, "OnBase1B"}, {T::OnBase2B, "OnBase2B"}, {T::OnBase3B, "OnBase3B"},
        {T::OnBaseH, "OnBaseH"},   {T::TOTAL, "TOTAL"},
    };
};
