#include "engine/render/FrameRenderer.h"

#include <cstring>
#include <vector>

#include "engine/render/OffscreenContext.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/UiLayer.h"
#include "engine/ui/UiQuads.h"

namespace engine::render {
namespace {

// What a frame is drawn with, made in the context it draws in. Its GL objects go with that
// context, so nothing is deleted here.
struct Drawer {
    bool built = false;
    bool broken = false;
    SceneRenderer scene;
    UiLayer ui;

    bool Ready() {
        if (!built && !broken) {
            broken = !scene.Build() || !ui.Build();
            built = !broken;
        }
        return built;
    }
};

// The window's context and this thread's offscreen one each have their own objects.
struct Drawers {
    Drawer window;
    Drawer offscreen;
};

Drawers& ThreadDrawers() {
    thread_local Drawers drawers;
    return drawers;
}

bool DrawWith(Drawer& drawer, int x, int y, int width, int height) {
    if (width <= 0 || height <= 0 || !drawer.Ready()) return false;
    glViewport(x, y, width, height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, width, height);
    const Color clear = UiRenderer::kBackground;
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawer.scene.Draw(width, height);
    drawer.ui.Draw(UiQuads::Screen(width, height), x, y, width, height);
    // The viewers' models stand on a screen canvas: they are drawn over the UI.
    drawer.scene.DrawCanvasModels();
    glDisable(GL_SCISSOR_TEST);
    return true;
}

}  // namespace

bool FrameRenderer::Draw(int x, int y, int width, int height) {
    return DrawWith(ThreadDrawers().window, x, y, width, height);
}

ScreenImage FrameRenderer::RenderOffscreen(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    OffscreenContext* context = OffscreenContext::Bind(width, height);
    if (!context) return {};
    ScreenImage image;
    if (DrawWith(ThreadDrawers().offscreen, 0, 0, width, height)) {
        image = {width, height,
                 std::vector<uint8_t>(static_cast<size_t>(width) * static_cast<size_t>(height) * 4)};
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
        // GL reads the bottom row first.
        const size_t row = static_cast<size_t>(width) * 4;
        std::vector<uint8_t> spare(row);
        for (size_t top = 0, bottom = static_cast<size_t>(height) - 1; top < bottom; ++top, --bottom) {
            uint8_t* const up = image.rgba.data() + top * row;
            uint8_t* const down = image.rgba.data() + bottom * row;
            std::memcpy(spare.data(), up, row);
            std::memcpy(up, down, row);
            std::memcpy(down, spare.data(), row);
        }
    }
    context->Release();
    return image;
}

}  // namespace engine::render
