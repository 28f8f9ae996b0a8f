#pragma once
#include "engine/render/GlProgram.h"
#include "engine/ui/UiRenderer.h"

namespace engine::render {

// The UI picture laid over the viewport as one texture, blended by its alpha.
class UiLayer {
  public:
    // False (logged) when its program cannot be built in the current context.
    bool Build();
    void Draw(const ScreenImage& ui);

  private:
    GlProgram program_;
    GLuint vertexArray_ = 0;
    GLuint texture_ = 0;
};

}  // namespace engine::render
