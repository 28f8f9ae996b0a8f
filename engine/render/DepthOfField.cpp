/*
 * Catches a camera's drawing in an off-screen colour and depth texture, then blurs it back into
 * the framebuffer it was meant for with one full-screen triangle. Build has to succeed first;
 * after that a frame runs Begin, the camera's drawing, then End. Begin records the bound
 * framebuffer and the viewport, and End relies on both to put the picture back in its place.
 */
#include "engine/render/DepthOfField.h"

#include <algorithm>

namespace engine::render {
namespace {

// Makes one oversized triangle from the vertex number alone: vertices 0, 1 and 2 land at (-1, -1),
// (3, -1) and (-1, 3), which covers the whole viewport and runs uv from 0 to 1 across it.
const char* const kVertex = R"(#version 330 core
out vec2 uv;
void main() {
    vec2 p = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
    uv = (p + 1.0) * 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// The circle of confusion of a thin lens on a 24 mm high frame, at most twelve pixels across.
const char* const kFragment = R"(#version 330 core
in vec2 uv;
out vec4 colour;
uniform sampler2D scene, depth;
uniform float focus, focal, fstop, nearClip, farClip, pixelsPerMetre;
float Distance(vec2 at) {
    float z = texture(depth, at).r * 2.0 - 1.0;
    return 2.0 * nearClip * farClip / (farClip + nearClip - z * (farClip - nearClip));
}
float Radius(vec2 at) {
    float d = Distance(at);
    float c = abs(focal * focal / fstop * (d - focus) / (d * (focus - focal)));
    return min(c * pixelsPerMetre * 0.5, 6.0);
}
void main() {
    float r = Radius(uv);
    // In focus: the pixel as drawn, the taps spared.
    if (r < 0.5) {
        colour = vec4(texture(scene, uv).rgb, 1.0);
        return;
    }
    vec2 texel = 1.0 / vec2(textureSize(scene, 0));
    vec4 sum = texture(scene, uv);
    float weight = 1.0;
    for (int i = 0; i < 8; ++i) {
        float a = 6.2831853 * float(i) / 8.0;
        vec2 at = uv + vec2(cos(a), sin(a)) * r * texel;
        // A sharp pixel in front does not bleed into the blur behind it.
        float w = min(Radius(at), r) / max(r, 0.001);
        sum += texture(scene, at) * w;
        weight += w;
    }
    colour = vec4((sum / weight).rgb, 1.0);
}
)";

}  // namespace

bool DepthOfField::Build() {
    if (!program_.Build("DepthOfField", kVertex, kFragment)) return false;
    glGenFramebuffers(1, &framebuffer_);
    glGenTextures(1, &colour_);
    glGenTextures(1, &depth_);
    glGenVertexArrays(1, &vertexArray_);
    // The textures get no storage here. The stored size of 0 by 0 makes the first Begin with a
    // real viewport allocate it.
    for (GLuint texture : {colour_, depth_}) {
        glBindTexture(GL_TEXTURE_2D, texture);
        SetSampling(GL_LINEAR);
    }
    return true;
}

void DepthOfField::Begin() {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target_);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    const int x = x_ = viewport[0], y = y_ = viewport[1], width = viewport[2], height = viewport[3];
    // Storage is remade only when the viewport changes size; a viewport that merely moves keeps
    // it.
    if (width != width_ || height != height_) {
        glBindTexture(GL_TEXTURE_2D, colour_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glBindTexture(GL_TEXTURE_2D, depth_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, width, height, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_INT, nullptr);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
        width_ = width;
        height_ = height;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(target_));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
    // Scissoring clips blits too, and a rectangle set for the target would cut the copy, whose
    // frame starts at 0, 0.
    glDisable(GL_SCISSOR_TEST);
    // Depth can only be blitted with GL_NEAREST; both rectangles have the same size, so nothing is
    // scaled.
    glBlitFramebuffer(x, y, x + width, y + height, 0, 0, width, height,
                      GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width, height);
}

void DepthOfField::End(const PostProcessDepthOfField& lens, float nearClip, float farClip) {
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target_));
    glViewport(x_, y_, width_, height_);
    glEnable(GL_SCISSOR_TEST);
    // With the depth test off no depth is written either, so the target keeps the depth it had.
    // Blending off makes the result replace the colour there.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glUseProgram(program_.id());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, colour_);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glUniform1i(program_.Uniform("scene"), 0);
    glUniform1i(program_.Uniform("depth"), 1);
    // The floors on this and on fstop keep the shader from dividing by zero.
    glUniform1f(program_.Uniform("focus"), std::max(lens.focusDistance, 0.1f));
    // Millimetres to metres, the unit of the focus distance: 50 becomes 0.05.
    glUniform1f(program_.Uniform("focal"), lens.focalLength / 1000.0f);
    glUniform1f(program_.Uniform("fstop"), std::max(lens.aperture, 0.1f));
    glUniform1f(program_.Uniform("nearClip"), nearClip);
    glUniform1f(program_.Uniform("farClip"), farClip);
    // Turns a size on the lens's 24 mm frame into pixels. At 1080 high it is 45000, so a circle of
    // 0.1 mm is 4.5 pixels across.
    glUniform1f(program_.Uniform("pixelsPerMetre"), static_cast<float>(height_) / 0.024f);
    // The core profile draws nothing without a vertex array bound, even though this one has no
    // attributes.
    glBindVertexArray(vertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace engine::render
