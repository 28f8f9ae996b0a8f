/*
 * Names the easing curves, pairs them with text for authored data, and declares the function that
 * evaluates them.
 */
#pragma once
#include <array>
#include <string_view>

namespace engine {

// Easing curves: progress 0..1 in, eased progress out (0 at 0, 1 at 1; Back overshoots).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    OutBounce
};
// Must list the names in enumerator order. A missing entry would still compile, leaving an empty
// name at the end and shifting those after the gap.
inline constexpr std::array<std::string_view, 20> EaseNames{
    "Linear",  "InSine",    "OutSine",    "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic", "OutCubic",  "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart", "InExpo",
    "OutExpo", "InOutExpo", "InBack",     "OutBack",   "InOutBack", "OutBounce"};

float Evaluate(Ease ease, float t);

}  // namespace engine
