#pragma once
#include <optional>

#include "engine/Vector3.h"

namespace engine::window {

// A rectangle of a window's pixels.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Viewport&) const = default;
};

// The frame's place in a window of `width` x `height`: the largest rectangle of the game's aspect
// that fits, centred, the bars beside or above and below it. Its y counts from the window's top.
Viewport Letterbox(int width, int height, int gameWidth, int gameHeight);

// The game's screen point (pixels of its gameWidth x gameHeight screen, from the lower left) under
// a window point (from the window's top left), the letterbox and the window's scale undone;
// nothing when the point lies in a bar.
std::optional<Vector2> ToScreen(Vector2 windowPoint, int width, int height, int gameWidth, int gameHeight);
// The same, a point in a bar taken to the frame's nearest edge: a drag carries on past the frame.
Vector2 ToScreenClamped(Vector2 windowPoint, int width, int height, int gameWidth, int gameHeight);

// The window point over a point of the game's screen: ToScreen undone.
Vector2 ToWindow(Vector2 screenPoint, int width, int height, int gameWidth, int gameHeight);

}  // namespace engine::window
