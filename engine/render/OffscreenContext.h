#pragma once
#include <memory>

#include "engine/render/Gl.h"

namespace engine::render {

// A surfaceless OpenGL 3.3 core context on Mesa through EGL, with a framebuffer of its own, one per
// thread (a context is current on one thread at a time). Made on first use; no display is needed.
class OffscreenContext {
  public:
    // This thread's context made current with a colour and depth framebuffer of at least the size
    // bound; null (logged once per thread) when EGL gives no context.
    static OffscreenContext* Bind(int width, int height);
    // Puts back whichever EGL context was current before Bind.
    void Release();

    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

  private:
    OffscreenContext() = default;
    bool Make();
    void Resize(int width, int height);

    void* display_ = nullptr;
    void* context_ = nullptr;
    void* previousDisplay_ = nullptr;
    void* previousContext_ = nullptr;
    void* previousDraw_ = nullptr;
    void* previousRead_ = nullptr;
    GLuint framebuffer_ = 0, colour_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace engine::render
