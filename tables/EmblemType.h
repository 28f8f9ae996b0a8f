#pragma once
#include "foundation/EnumName.h"

// The layers an emblem is built of.
enum class EmblemType { None = 0, Back = 1, Center = 2, Deco = 3 };

template <>
struct EnumNames<EmblemType> {
    static constexpr EnumName<EmblemType> entries[] = {{EmblemType::None, "None"},
                                                       {EmblemType::Back, "Back"},
                                                       {EmblemType::Center, "Center"},
                                                       {EmblemType::Deco, "Deco"}};
};
