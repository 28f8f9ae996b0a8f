#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

namespace Zelt::Mechanism {

// The situation in which the runner rules ask whether a runner may run.
enum class EnableRunCheck {
    not_reach_base_default = 0,
    on_reach_base = 1,
    on_groundball = 2,
    on_flyball = 3,
    on_throw = 4,
    total = 5,
};

}  // namespace Zelt::Mechanism

template <>
struct EnumNames<Zelt::Mechanism::EnableRunCheck> {
    using T = Zelt::Mechanism::EnableRunCheck;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::not_reach_base_default, "not_reach_base_default"},
        {T::on_reach_base, "on_reach_base"},
        {T::on_groundball, "on_groundball"},
        {T::on_flyball, "on_flyball"},
        {T::on_throw, "on_throw"},
        {T::total, "total"},
    };
};
