#pragma once
#include <array>
#include <string_view>

namespace Zelt::UI {

// The text effects of the per-state options and of the option register.
enum class TextEffect { None, Shadow, Outline };
inline constexpr std::array<std::string_view, 3> TextEffectNames{"None", "Shadow", "Outline"};

}  // namespace Zelt::UI
