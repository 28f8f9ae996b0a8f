#pragma once
#include <array>
#include <string_view>

namespace engine {

// Where content sits in a rectangle: row (upper, middle, lower) by column (left, centre, right).
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
inline constexpr std::array<std::string_view, 9> TextAnchorNames{"UpperLeft",  "UpperCenter",  "UpperRight",
                                                                 "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                                 "LowerLeft",  "LowerCenter",  "LowerRight"};

// 0, 0.5 or 1 from the left edge (column) and from the top edge (row).
inline float HorizontalAlignment(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
inline float VerticalAlignment(TextAnchor a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

}  // namespace engine
