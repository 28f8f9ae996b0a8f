/*
 * Fits the game's screen into a window and converts points between the two. The conversions each
 * compute the rectangle anew through Letterbox, so they agree as long as they get the same sizes.
 * Window y counts down and screen y counts up, so each conversion flips it. An empty rectangle
 * means there is nothing to map, and they return early before dividing by its size.
 */
#include "engine/window/Letterbox.h"

#include <algorithm>

namespace engine::window {

Viewport Letterbox(int width, int height, int gameWidth, int gameHeight) {
    if (width <= 0 || height <= 0 || gameWidth <= 0 || gameHeight <= 0) return {};
    // Compared in integers, so a window of exactly the game's aspect has no bar.
    Viewport frame;
    // True when the window is wider than the game. For 800 x 600 in 1920 x 1080, 1152000 exceeds
    // 864000, so the frame is 1440 x 1080 with bars of 240. The products are long long so that
    // they do not overflow int.
    if (static_cast<long long>(width) * gameHeight > static_cast<long long>(height) * gameWidth) {
        frame.height = height;
        frame.width = static_cast<int>(static_cast<long long>(height) * gameWidth / gameHeight);
    } else {
        frame.width = width;
        frame.height = static_cast<int>(static_cast<long long>(width) * gameHeight / gameWidth);
    }
    // An odd spare pixel goes to the right or the bottom, as the halves round down.
    frame.x = (width - frame.width) / 2;
    frame.y = (height - frame.height) / 2;
    return frame;
}

namespace {

// The frame must not be empty. In the 1440 x 1080 frame at x 240, window point (960, 270) gives x
// = 720 * 800 / 1440 = 400 and down = 150, so y = 450.
Vector2 Unbox(Vector2 at, const Viewport& frame, int gameWidth, int gameHeight) {
    const float x = (at.x - static_cast<float>(frame.x)) * static_cast<float>(gameWidth) /
                    static_cast<float>(frame.width);
    const float down = (at.y - static_cast<float>(frame.y)) * static_cast<float>(gameHeight) /
                       static_cast<float>(frame.height);
    return {x, static_cast<float>(gameHeight) - down};
}

}  // namespace

std::optional<Vector2> ToScreen(Vector2 windowPoint, int width, int height, int gameWidth, int gameHeight) {
    const Viewport frame = Letterbox(width, height, gameWidth, gameHeight);
    // The left and top edges belong to the frame, the right and bottom ones to the bars.
    if (frame.width == 0 || windowPoint.x < static_cast<float>(frame.x) ||
        windowPoint.y < static_cast<float>(frame.y) ||
        windowPoint.x >= static_cast<float>(frame.x + frame.width) ||
        windowPoint.y >= static_cast<float>(frame.y + frame.height))
        return std::nullopt;
    return Unbox(windowPoint, frame, gameWidth, gameHeight);
}

Vector2 ToScreenClamped(Vector2 windowPoint, int width, int height, int gameWidth, int gameHeight) {
    const Viewport frame = Letterbox(width, height, gameWidth, gameHeight);
    if (frame.width == 0) return {};
    const Vector2 at = Unbox(windowPoint, frame, gameWidth, gameHeight);
    // Both ends are included, so x may equal gameWidth and y gameHeight.
    return {std::clamp(at.x, 0.0f, static_cast<float>(gameWidth)),
            std::clamp(at.y, 0.0f, static_cast<float>(gameHeight))};
}

Vector2 ToWindow(Vector2 screenPoint, int width, int height, int gameWidth, int gameHeight) {
    const Viewport frame = Letterbox(width, height, gameWidth, gameHeight);
    if (frame.width == 0) return {};
    return {static_cast<float>(frame.x) +
                screenPoint.x * static_cast<float>(frame.width) / static_cast<float>(gameWidth),
            static_cast<float>(frame.y) + (static_cast<float>(gameHeight) - screenPoint.y) *
                                              static_cast<float>(frame.height) /
                                              static_cast<float>(gameHeight)};
}

}  // namespace engine::window
