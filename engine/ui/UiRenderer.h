#pragma once
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Rect.h"

namespace engine {

class Camera;
class Graphic;

// An RGBA picture, 8 bits per channel, top row first.
struct ScreenImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

// Paints the live UI on the CPU, as a person would see it, roughly, where no GL context draws it
// (the GPU draws the same quads in a frame): every graphic in drawing order as its rectangle's
// bounds, clipped by masks. Images and raw images show their texture's pixels when the texture
// came from a PNG and a box of their colour otherwise (filled images cut by their fill amount);
// texts are drawn in the faces of the installed font metric (a small pixel font where it has none)
// with their colours and alignment; shadows, outlines and gradients are applied. Rotation is shown
// only as the rotated rectangle's bounds. Canvases drawn by a camera with a target texture are
// drawn only into it. The latest frame's immediate-mode controls (GUI) are drawn last, over
// everything.
class UiRenderer {
  public:
    // What shows where nothing is drawn.
    static constexpr Color kBackground{40 / 255.0f, 40 / 255.0f, 48 / 255.0f};
    // The UI over a picture of the background colour.
    static ScreenImage Render(int width, int height);
    // Draws over `image` what the camera sees of the UI: the canvases in camera or world mode whose
    // camera it is, laid out at the image's size. Where the image is transparent, what is drawn
    // keeps its own colour and alpha.
    static void Render(const Camera& camera, ScreenImage& image);
    // Plain text in the default face at `fontSize` pixels, in `ink` on a `plate` a quarter of the
    // size wider all round: a sign's picture for the scene to show.
    static ScreenImage Label(std::string_view text, int fontSize, Color ink, Color plate);
    // A picture of one colour.
    static ScreenImage Blank(int width, int height, Color color);
    // False (logged) when it cannot be written.
    static bool WritePng(const ScreenImage& image, const std::filesystem::path& file);
};

}  // namespace engine
