#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

// The pitcher's situation motions (his SituationType), by the names the directing table gives.
enum class E_PITCHER_SITUATION {
    SO = 1,
    HR = 2,
};

template <>
struct EnumNames<E_PITCHER_SITUATION> {
    using T = E_PITCHER_SITUATION;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::SO, "SO"},
        {T::HR, "HR"},
    };
};
