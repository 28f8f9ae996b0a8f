/*
 * Draws each text as a textured quad turned to the camera, painting its picture on first use and
 * keeping it in a cache between calls. Build must succeed before Draw, which needs the program and
 * the vertex array. Draw advances the frame counter, drops stale pictures, then sizes and places
 * each sign the camera can see, fetching its texture through PictureOf. The counter moves once per
 * Draw call, so several cameras in one frame each advance it.
 */
#include "engine/render/SignLayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/TextMesh.h"
#include "engine/Transform.h"
#include "engine/ui/UiRenderer.h"

namespace engine::render {
namespace {

// A texture no frame has drawn for this many frames gives its GPU copy back.
constexpr std::uint64_t kPictureFrames = 600;
// Dark enough under either side's name colour on grass, dirt or sky.
constexpr Color kPlate{0.05f, 0.06f, 0.09f, 0.6f};

// No vertex buffer is read: gl_VertexID 0 to 3 gives the corners (0,0), (1,0), (0,1), (1,1), in
// triangle strip order. v is flipped so that the first uploaded row of the image lands at the top
// of the quad.
const char* const kVertex = R"(#version 330 core
uniform mat4 view, projection;
uniform vec3 centre, right, up;
out vec2 uv;
void main() {
    vec2 corner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1));
    vec3 world = centre + right * (corner.x * 2.0 - 1.0) + up * (corner.y * 2.0 - 1.0);
    gl_Position = projection * view * vec4(world, 1.0);
    uv = vec2(corner.x, 1.0 - corner.y);
}
)";

const char* const kFragment = R"(#version 330 core
in vec2 uv;
uniform sampler2D picture;
out vec4 colour;
void main() {
    vec4 c = texture(picture, uv);
    if (c.a <= 0.0) discard;
    colour = c;
}
)";

}  // namespace

bool SignLayer::Build() {
    if (!program_.Build("SignLayer", kVertex, kFragment)) return false;
    // The array holds no attributes, but a core profile still needs one bound to draw.
    glGenVertexArrays(1, &vertexArray_);
    return true;
}

const SignLayer::Picture& SignLayer::PictureOf(const TextMesh& sign) {
    const Color c = sign.color;
    Picture& picture = pictures_[fmt::format("{}|{}|{}|{}|{}", sign.text, c.r, c.g, c.b, c.a)];
    // The lookup inserts an empty entry for a new key, and texture 0, a name glGenTextures never
    // returns, marks it as not yet painted.
    if (!picture.texture) {
        const ScreenImage image = UiRenderer::Label(sign.text, kFontPixels, c, kPlate);
        glGenTextures(1, &picture.texture);
        glBindTexture(GL_TEXTURE_2D, picture.texture);
        SetSampling(GL_LINEAR);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.rgba.data());
        picture.width = image.width;
        picture.height = image.height;
    }
    picture.drawnAt = frame_;
    return picture;
}

// Runs before any picture is fetched, so no reference from PictureOf is held across the erase. A
// picture stamped 10 survives through count 610 and goes at 611.
void SignLayer::DropUnseen() {
    std::erase_if(pictures_, [this](auto& entry) {
        if (entry.second.drawnAt + kPictureFrames >= frame_) return false;
        glDeleteTextures(1, &entry.second.texture);
        return true;
    });
}

bool SignLayer::Draw(const std::vector<const TextMesh*>& signs, const Camera& camera, const Matrix& view,
                     const Matrix& projection) {
    ++frame_;
    DropUnseen();
    const Transform& eye = *camera.transform();
    // The world height the viewport spans one unit before the camera.
    const float span = camera.orthographic
                           ? 2.0f * camera.orthographicSize
                           : 2.0f * std::tan(camera.fieldOfView * 0.5f * 3.14159265f / 180.0f);
    bool drew = false;
    for (const TextMesh* sign : signs) {
        if (!(camera.cullingMask & (1 << (sign->gameObject()->layer() & 31)))) continue;
        const Transform& place = *sign->transform();
        const float depth = Vector3::Dot(place.position() - eye.position(), eye.forward());
        // Skips signs behind the eye or nearer than the near plane.
        if (depth <= camera.nearClipPlane) continue;
        // State is set at the first visible sign, and before PictureOf, which binds a new texture
        // to the active unit.
        if (!drew) {
            glUseProgram(program_.id());
            glUniformMatrix4fv(program_.Uniform("view"), 1, GL_FALSE, view.data());
            glUniformMatrix4fv(program_.Uniform("projection"), 1, GL_FALSE, projection.data());
            glUniform1i(program_.Uniform("picture"), 0);
            glActiveTexture(GL_TEXTURE0);
            glBindVertexArray(vertexArray_);
            glEnable(GL_DEPTH_TEST);
            glDepthMask(GL_FALSE);
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
            drew = true;
        }
        const Picture& picture = PictureOf(*sign);
        const float font = sign->characterSize * kFontPerCharacterSize * std::fabs(place.lossyScale().y);
        const float own = font * static_cast<float>(picture.height) / kFontPixels;
        // In perspective the least height grows with depth: at a 60 degree field of view span is
        // about 1.155, so at depth 10 it is 11.55 / 40, about 0.29 units.
        const float least = kLeastScreenShare * (camera.orthographic ? span : span * depth);
        // A sign grown to be read keeps its place among its siblings (a tag's level beside its
        // name): its offset from its parent grows with it.
        const float grow = own > 0.0f ? std::max(1.0f, least / own) : 1.0f;
        // Without a parent the pivot is the sign's own position, so growing leaves it in place.
        const Vector3 pivot = place.parent() ? place.parent()->position() : place.position();
        const float height = own * grow;
        const float width = height * static_cast<float>(picture.width) / static_cast<float>(picture.height);
        const Vector3 centre = pivot + (place.position() - pivot) * grow;
        const Vector3 right = eye.right() * (width / 2), up = eye.up() * (height / 2);
        glUniform3f(program_.Uniform("centre"), centre.x, centre.y, centre.z);
        glUniform3f(program_.Uniform("right"), right.x, right.y, right.z);
        glUniform3f(program_.Uniform("up"), up.x, up.y, up.z);
        glBindTexture(GL_TEXTURE_2D, picture.texture);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
    if (drew) {
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glBindVertexArray(0);
    }
    return drew;
}

}  // namespace engine::render
