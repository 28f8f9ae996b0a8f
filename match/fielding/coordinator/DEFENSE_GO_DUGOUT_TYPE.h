/*
 * Numbers the ways of leaving the field and lists their names for lookup by enum type.
 */
#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

namespace Zelt::Mechanism {

// How a fielder leaves the field at the inning's end.
enum class DEFENSE_GO_DUGOUT_TYPE {
    // There is no None here: zero is a real choice, so a value-initialized variable already means
    // a walk and cannot stand for "not chosen yet".
    GoDugout_Walk = 0,
    GoDugout_Walk_To_Run = 1,
    GoDugout_Run = 2,
    GoDugout_Run_Clap = 3,
    GoDugout_Turn = 4,
    GoDugout_Pitcher = 5,
};

}  // namespace Zelt::Mechanism

template <>
struct EnumNames<Zelt::Mechanism::DEFENSE_GO_DUGOUT_TYPE> {
    using T = Zelt::Mechanism::DEFENSE_GO_DUGOUT_TYPE;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::GoDugout_Walk, "GoDugout_Walk"}, {T::GoDugout_Walk_To_Run, "GoDugout_Walk_To_Run"},
        {T::GoDugout_Run, "GoDugout_Run"},   {T::GoDugout_Run_Clap, "GoDugout_Run_Clap"},
        {T::GoDugout_Turn, "GoDugout_Turn"}, {T::GoDugout_Pitcher, "GoDugout_Pitcher"},
    };
};
