#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

// The catcher's situation motions (his SituationType); on Mound he walks out to the pitcher.
enum class E_CATCHER_SITUATION {
    SO = 1,
    Mound = 2,
    HR = 3,
};

template <>
struct EnumNames<E_CATCHER_SITUATION> {
    using T = E_CATCHER_SITUATION;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::SO, "SO"},
        {T::Mound, "Mound"},
        {T::HR, "HR"},
    };
};
