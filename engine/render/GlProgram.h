#pragma once
#include <string_view>

#include "engine/render/Gl.h"

namespace engine::render {

// A vertex and fragment shader pair linked into one program of the current context.
class GlProgram {
  public:
    // Compiles and links; false (logged with the compiler's words) when either stage fails.
    bool Build(std::string_view name, const char* vertex, const char* fragment);
    GLuint id() const { return id_; }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

  private:
    GLuint id_ = 0;
};

}  // namespace engine::render
