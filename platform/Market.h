#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

// The store code the game sends to its servers and puts into download paths.
enum class Market { Android = 1, IOS = 2, StandaloneWindows = 3, ONE = 7, Other = 9, Max = 10 };

template <>
struct EnumNames<Market> {
    static constexpr std::pair<Market, std::string_view> entries[] = {
        {Market::Android, "Android"},
        {Market::IOS, "IOS"},
        {Market::StandaloneWindows, "StandaloneWindows"},
        {Market::ONE, "ONE"},
        {Market::Other, "Other"},
        {Market::Max, "Max"}};
};
