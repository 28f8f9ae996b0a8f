#pragma once
#include "engine/PostProcessVolume.h"
#include "engine/render/GlProgram.h"

namespace engine::render {

// The depth-of-field pass of a camera whose post-processing volume turns it on: the camera draws
// into a frame of its own (what the target held copied in first, for cameras that do not clear),
// which goes back into the target blurred by each pixel's circle of confusion through a thin lens.
class DepthOfField {
  public:
    // False (logged) when its program cannot be built in the current context.
    bool Build();
    // Makes the camera draw into the pass's frame, sized to the viewport of the bound framebuffer.
    void Begin();
    // Blurs what was drawn back into the framebuffer bound at Begin.
    void End(const PostProcessDepthOfField& lens, float nearClip, float farClip);

  private:
    GlProgram program_;
    GLuint framebuffer_ = 0, colour_ = 0, depth_ = 0, vertexArray_ = 0;
    int width_ = 0, height_ = 0;
    GLint target_ = 0;
    int x_ = 0, y_ = 0;
};

}  // namespace engine::render
