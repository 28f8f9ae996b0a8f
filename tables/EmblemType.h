#pragma once
#include <string_view>
#include <utility>

template <typename E>
struct EnumNames;

// The layers an emblem is built of.
enum class EmblemType { None = 0, Back = 1, Center = 2, Deco = 3 };

template <>
struct EnumNames<EmblemType> {
    static constexpr std::pair<EmblemType, std::string_view> entries[] = {{EmblemType::None, "None"},
                                                                          {EmblemType::Back, "Back"},
                                                                          {EmblemType::Center, "Center"},
                                                                          {EmblemType::Deco, "Deco"}};
};
