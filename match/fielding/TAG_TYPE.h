#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

namespace Zelt::Mechanism {

// The side on which a fielder tags a runner.
enum class TAG_TYPE { NONE = 0, ForeHandTag = 100, FrontTag = 200, BackHandTag = 300 };

}  // namespace Zelt::Mechanism

template <>
struct EnumNames<Zelt::Mechanism::TAG_TYPE> {
    using T = Zelt::Mechanism::TAG_TYPE;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::NONE, "NONE"},
        {T::ForeHandTag, "ForeHandTag"},
        {T::FrontTag, "FrontTag"},
        {T::BackHandTag, "BackHandTag"},
    };
};
