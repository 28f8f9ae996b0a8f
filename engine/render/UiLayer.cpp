#include "engine/render/UiLayer.h"

namespace engine::render {
namespace {

// One triangle covering the viewport; the picture's rows run top first.
const char* const kVertex = R"(#version 330 core
out vec2 uv;
void main() {
    vec2 p = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
    uv = vec2((p.x + 1.0) * 0.5, (1.0 - p.y) * 0.5);
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

const char* const kFragment = R"(#version 330 core
in vec2 uv;
out vec4 colour;
uniform sampler2D ui;
void main() { colour = texture(ui, uv); }
)";

}  // namespace

bool UiLayer::Build() {
    if (!program_.Build("UiLayer", kVertex, kFragment)) return false;
    glGenVertexArrays(1, &vertexArray_);
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    SetSampling(GL_NEAREST);
    return true;
}

void UiLayer::Draw(const ScreenImage& ui) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, ui.width, ui.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 ui.rgba.data());
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_.id());
    glUniform1i(program_.Uniform("ui"), 0);
    glBindVertexArray(vertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

}  // namespace engine::render
