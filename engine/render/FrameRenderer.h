#pragma once
#include "engine/ui/UiRenderer.h"

namespace engine::render {

// The one drawing path of a frame: the window draws it into its own context, pictures and tests
// draw it offscreen. Nothing here runs, and no GL context is made, until a frame is drawn.
class FrameRenderer {
  public:
    // Draws the current frame (the 3D scene from the scene's cameras, then the UI over it) into the
    // framebuffer bound in the current OpenGL 3.3 core context, into the viewport x, y, width, height
    // (that framebuffer's pixels, origin lower left); the frame is laid out at width x height.
    static bool Draw(int x, int y, int width, int height);
    // The same frame drawn offscreen (EGL on Mesa, no display needed) and read back, top row first.
    // An empty image, logged once, when no offscreen context can be made.
    static ScreenImage RenderOffscreen(int width, int height);
};

}  // namespace engine::render
