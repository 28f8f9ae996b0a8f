#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

namespace Zelt::Mechanism {

// What a tagger does after the tag; the tag motion's side (1 to 3) is added to it for the
// "TagEndAct" parameter.
enum class TAG_END_ACT { Defense = 100, TurnEnd = 200, InningEnd = 300 };

}  // namespace Zelt::Mechanism

template <>
struct EnumNames<Zelt::Mechanism::TAG_END_ACT> {
    using T = Zelt::Mechanism::TAG_END_ACT;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::Defense, "Defense"},
        {T::TurnEnd, "TurnEnd"},
        {T::InningEnd, "InningEnd"},
    };
};
