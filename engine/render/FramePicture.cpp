/*
 * Draws the current frame offscreen at the screen's size and passes its pixels to the PNG writer;
 * an image without pixels counts as a failure and is logged.
 */
#include "engine/render/FramePicture.h"

#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/render/FrameRenderer.h"

namespace engine::render {

bool FramePicture::Write(const std::filesystem::path& file) {
    const ScreenImage image = FrameRenderer::RenderOffscreen(Screen::width(), Screen::height());
    if (image.rgba.empty()) {
        Log::Error("[FramePicture] \"{}\" not written: no frame could be drawn", file.string());
        return false;
    }
    return UiRenderer::WritePng(image, file);
}

}  // namespace engine::render
