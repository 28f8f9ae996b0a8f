/*
 * Turns a frame's UI quads into instanced OpenGL draws. Draw converts the quads in list order to
 * Instance records; on the way Picture and Glyph upload the textures the GPU does not hold yet,
 * and AddRamp samples gradients into a shared ramp texture. Consecutive quads whose textures agree
 * share a batch, so the overlap order survives. The shaders then decide per pixel what a quad
 * shows. Build must succeed before the first Draw, and frame_ is the clock by which unused
 * pictures age out.
 */
#include "engine/render/UiLayer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/Texture.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/GradientEffect.h"

namespace engine::render {
namespace {

// One quad as the shaders read it. `cover` is the pixels it may touch (its rectangle and clip a
// pixel wider, cut to the viewport); every other field is the quad's own, so each pixel is decided
// as the CPU painter decides it.
struct Instance {
    // These eight vec4s match shader locations 0 to 7 in this order, and Draw finds attribute i at
    // byte i * 16, so a field added or moved here needs the same change in kAttributes and
    // kVertex.
    float cover[4];  // x min, y min, x max, y max
    float rect[4];   // x, y, width, height
    float clip[4];   // x min, y min, x max, y max
    float colour[4];
    float uv[4];     // a picture's texture coordinates; a glyph's corner in its page
    float shape[4];  // kind, fill (+4 clockwise), fill origin, fill amount
    float ramp[4];   // gradient row (-1: none), direction * 4 + blend mode, offset, angle
    float rampBounds[4];
};
constexpr int kAttributes = 8;

constexpr int kRampWidth = 256;
constexpr int kGlyphPageSize = 1024;
constexpr size_t kMostGlyphPages = 8;
// A texture no frame has drawn for this many frames gives its GPU copy back.
constexpr std::uint64_t kPictureFrames = 600;

// The four corners come from gl_VertexID alone: 0 to 3 give (0,0), (1,0), (0,1) and (1,1) of
// `cover`, in triangle-strip order. A pixel position maps to clip space by p / size * 2 - 1, so in
// a viewport 800 wide x = 200 becomes -0.5.
const char* const kVertex = R"(#version 330 core
layout(location = 0) in vec4 cover;
layout(location = 1) in vec4 rect;
layout(location = 2) in vec4 clip;
layout(location = 3) in vec4 colour;
layout(location = 4) in vec4 uv;
layout(location = 5) in vec4 shape;
layout(location = 6) in vec4 ramp;
layout(location = 7) in vec4 rampBounds;
uniform vec2 size;
flat out vec4 vRect;
flat out vec4 vClip;
flat out vec4 vColour;
flat out vec4 vUv;
flat out vec4 vShape;
flat out vec4 vRamp;
flat out vec4 vRampBounds;
void main() {
    vec2 corner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1));
    vec2 p = mix(cover.xy, cover.zw, corner);
    gl_Position = vec4(p / size * 2.0 - 1.0, 0.0, 1.0);
    vRect = rect;
    vClip = clip;
    vColour = colour;
    vUv = uv;
    vShape = shape;
    vRamp = ramp;
    vRampBounds = rampBounds;
}
)";

const char* const kFragment = R"(#version 330 core
flat in vec4 vRect;
flat in vec4 vClip;
flat in vec4 vColour;
flat in vec4 vUv;
flat in vec4 vShape;
flat in vec4 vRamp;
flat in vec4 vRampBounds;
uniform vec2 origin;
uniform sampler2D picture;
uniform sampler2D glyphs;
uniform sampler2D ramps;
out vec4 colour;

const float kRad2Deg = 57.29577951308232;

bool Shows(float u, float v) {
    int fill = int(vShape.y) & 3;
    bool clockwise = int(vShape.y) >= 4;
    int fillOrigin = int(vShape.z);
    float amount = vShape.w;
    if (fill == 0) return true;
    if (fill == 1) return fillOrigin == 1 ? u >= 1.0 - amount : u <= amount;
    if (fill == 2) return fillOrigin == 1 ? v >= 1.0 - amount : v <= amount;
    float starts[4] = float[4](-90.0, 180.0, 90.0, 0.0);
    float start = starts[clamp(fillOrigin, 0, 3)];
    float angle = atan(v - 0.5, u - 0.5) * kRad2Deg;
    float swept = clockwise ? start - angle : angle - start;
    float turned = clamp(swept - floor(swept / 360.0) * 360.0, 0.0, 360.0);
    return turned / 360.0 <= amount;
}

vec4 Texel(vec2 at) {
    ivec2 size = textureSize(picture, 0);
    vec2 texel = vec2(at.x, 1.0 - at.y) * vec2(size);
    int x = isnan(texel.x) || isinf(texel.x) ? 0 : int(clamp(texel.x, 0.0, float(size.x - 1)));
    int y = isnan(texel.y) || isinf(texel.y) ? 0 : int(clamp(texel.y, 0.0, float(size.y - 1)));
    return texelFetch(picture, ivec2(x, y), 0);
}

float Along(vec2 p) {
    int direction = int(vRamp.y) >> 2;
    float u = (p.x - vRampBounds.x) / max(vRampBounds.z, 1.0);
    float down = (vRampBounds.y + vRampBounds.w - p.y) / max(vRampBounds.w, 1.0);
    if (direction == 1) return down;
    if (direction == 3) return (u + down) * 0.5;
    if (direction == 2) {
        float rad = vRamp.w * (1.0 / kRad2Deg);
        float dx = cos(rad), dy = sin(rad);
        float along = (u - 0.5) * dx + (0.5 - down) * dy;
        float reach = (abs(dx) + abs(dy)) * 0.5;
        return reach > 0.0 ? along / (2.0 * reach) + 0.5 : 0.5;
    }
    return u;
}

vec4 Gradient(vec4 c, vec2 p) {
    float t = clamp(Along(p) - vRamp.z, 0.0, 1.0) * 255.0;
    int row = int(vRamp.x);
    int at = min(int(t), 254);
    vec4 g = mix(texelFetch(ramps, ivec2(at, row), 0), texelFetch(ramps, ivec2(at + 1, row), 0), t - float(at));
    int mode = int(vRamp.y) & 3;
    if (mode == 0) return g;
    if (mode == 1) return vec4(c.rgb + g.rgb, c.a * g.a);
    return c * g;
}

void main() {
    vec2 p = gl_FragCoord.xy - origin;
    if (!(p.x >= vClip.x && p.x <= vClip.z && p.y >= vClip.y && p.y <= vClip.w)) discard;
    int kind = int(vShape.x);
    vec4 c = vColour;
    if (kind == 3) {
        ivec2 texel = ivec2(floor(p.x - vRect.x), floor(vRect.y + vRect.w - p.y));
        if (texel.x < 0 || texel.y < 0 || texel.x >= int(vRect.z) || texel.y >= int(vRect.w)) discard;
        float ink = texelFetch(glyphs, ivec2(vUv.xy) + texel, 0).r;
        if (ink <= 0.0) discard;
        c.a *= ink;
    } else {
        float u = (p.x - vRect.x) / max(vRect.z, 1e-3);
        float v = (p.y - vRect.y) / max(vRect.w, 1e-3);
        if (u < 0.0 || u > 1.0 || v < 0.0 || v > 1.0 || !Shows(u, v)) discard;
        if (kind == 1) {
            float bx = 1.0 / max(vRect.z, 1.0), by = 1.0 / max(vRect.w, 1.0);
            if (u < bx || u > 1.0 - bx || v < by || v > 1.0 - by)
                c = vec4(c.rgb * 0.6, min(1.0, c.a + 0.3));
        } else if (kind == 2) {
            c = Texel(vUv.xy + vec2(u, v) * vUv.zw) * c;
        }
    }
    if (vRamp.x >= 0.0) c = Gradient(c, p);
    float a = clamp(c.a, 0.0, 1.0);
    if (a <= 0.0) discard;
    colour = vec4(clamp(c.rgb, 0.0, 1.0), a);
}
)";

void Set(float (&to)[4], float a, float b, float c, float d) {
    to[0] = a;
    to[1] = b;
    to[2] = c;
    to[3] = d;
}

// The pixels a quad may touch, or false where it touches none.
bool Cover(const UiQuad& q, int width, int height, float (&cover)[4]) {
    // The extra pixel leaves the exact edge test to the fragment shader: a rectangle from x 10 to
    // 20 clipped to 0..15 covers 9 to 16. The rectangle's edge stands first in each list, so a NaN
    // there survives max and min and the negated test below returns false.
    const float x0 = std::max({q.rect.xMin() - 1.0f, q.clip.xMin() - 1.0f, 0.0f});
    const float y0 = std::max({q.rect.yMin() - 1.0f, q.clip.yMin() - 1.0f, 0.0f});
    const float x1 = std::min({q.rect.xMax() + 1.0f, q.clip.xMax() + 1.0f, static_cast<float>(width)});
    const float y1 = std::min({q.rect.yMax() + 1.0f, q.clip.yMax() + 1.0f, static_cast<float>(height)});
    if (!(x1 > x0 && y1 > y0)) return false;
    Set(cover, x0, y0, x1, y1);
    return true;
}

// Where the gradient's colours run from 0 to 1, as the ramp's texels, rows one gradient each.
void AddRamp(const GradientEffect& g, std::vector<float>& ramps) {
    // Dividing by 255 puts the first texel at exactly 0 and the last at exactly 1; the shader
    // interpolates between neighbours. One call appends 256 * 4 = 1024 floats, a whole texture
    // row.
    for (int i = 0; i < kRampWidth; ++i) {
        const Color c = g.gradient.Evaluate(static_cast<float>(i) / static_cast<float>(kRampWidth - 1));
        ramps.insert(ramps.end(), {c.r, c.g, c.b, c.a});
    }
}

struct Batch {
    GLuint picture = 0;
    GLuint glyphs = 0;
    size_t first = 0;
    size_t count = 0;
};

}  // namespace

bool UiLayer::Build() {
    if (!program_.Build("UiLayer", kVertex, kFragment)) return false;
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &instances_);
    // The vertex array keeps the enabled attributes and their divisors, while Draw sets the
    // pointers per batch. A divisor of 1 advances an attribute once per instance, so the strip's
    // four vertices read the same record.
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    for (GLuint i = 0; i < kAttributes; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribDivisor(i, 1);
    }
    glBindVertexArray(0);
    glGenTextures(1, &ramps_);
    glBindTexture(GL_TEXTURE_2D, ramps_);
    SetSampling(GL_NEAREST);
    return true;
}

GLuint UiLayer::Picture(const Texture& texture) {
    Copy& copy = pictures_[texture.serial()];
    if (!copy.texture || copy.version != texture.version()) {
        if (!copy.texture) glGenTextures(1, &copy.texture);
        glBindTexture(GL_TEXTURE_2D, copy.texture);
        SetSampling(GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, texture.pixels().data());
        copy.version = texture.version();
    }
    // Stamped even when nothing was uploaded, since DropUnseenPictures judges by it. This also
    // keeps textures already named in the current frame's batches from being deleted before they
    // are drawn.
    copy.drawnAt = frame_;
    return copy.texture;
}

bool UiLayer::Place(GlyphPage& page, const GlyphImage& glyph, GlyphSpot& spot) {
    // Shelf packing: glyphs go side by side, and one that no longer fits the row opens a new row
    // past the tallest glyph so far. On a 1024 page with shelfX 1000, shelfY 0 and shelfHeight 36,
    // a 30 x 40 glyph lands at (0, 36) and leaves shelfX 30 and shelfHeight 40.
    if (page.shelfX + glyph.width > page.size) {
        page.shelfY += page.shelfHeight;
        page.shelfX = 0;
        page.shelfHeight = 0;
    }
    if (page.shelfY + glyph.height > page.size || glyph.width > page.size) return false;
    spot.x = page.shelfX;
    spot.y = page.shelfY;
    page.shelfX += glyph.width;
    page.shelfHeight = std::max(page.shelfHeight, glyph.height);
    return true;
}

const UiLayer::GlyphSpot& UiLayer::Glyph(const GlyphImage& glyph) {
    // The serial is the key, so a glyph is uploaded once and later calls return its stored spot.
    // The reference survives further insertions but not DropGlyphs.
    auto [at, added] = glyphs_.try_emplace(glyph.serial);
    if (!added) return at->second;
    GlyphSpot& spot = at->second;
    if (pages_.empty() || !Place(pages_.back(), glyph, spot)) {
        // A glyph larger than a page gets a page of its own size.
        GlyphPage page;
        page.size = std::max({kGlyphPageSize, glyph.width, glyph.height});
        glGenTextures(1, &page.texture);
        glBindTexture(GL_TEXTURE_2D, page.texture);
        SetSampling(GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, page.size, page.size, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
        pages_.push_back(page);
        Place(pages_.back(), glyph, spot);
    }
    spot.page = static_cast<int>(pages_.size()) - 1;
    glBindTexture(GL_TEXTURE_2D, pages_.back().texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, spot.x, spot.y, glyph.width, glyph.height, GL_RED, GL_UNSIGNED_BYTE,
                    glyph.coverage.data());
    return spot;
}

void UiLayer::DropGlyphs() {
    // Spots hold indices into pages_, so both are emptied together; a spot left behind would name
    // a page that is gone.
    for (const GlyphPage& page : pages_) glDeleteTextures(1, &page.texture);
    pages_.clear();
    glyphs_.clear();
}

void UiLayer::DropUnseenPictures() {
    // A picture last drawn in frame 100 is kept through frame 700 and deleted in frame 701.
    std::erase_if(pictures_, [this](auto& entry) {
        if (entry.second.drawnAt + kPictureFrames >= frame_) return false;
        glDeleteTextures(1, &entry.second.texture);
        return true;
    });
}

// `x` and `y` only shift gl_FragCoord into viewport space. The GL viewport is not set here, so it
// must already be this rectangle.
void UiLayer::Draw(const std::vector<UiQuad>& quads, int x, int y, int width, int height) {
    // Glyph pages are dropped before the quad loop, because the batches built there store page
    // textures that must live until the draw calls.
    ++frame_;
    // Pages fill as new sizes and characters are drawn; past a few they are drawn again from the
    // glyphs in use.
    if (pages_.size() > kMostGlyphPages) DropGlyphs();
    // Glyph coverage is uploaded as one byte per pixel with unpadded rows; GL's default alignment
    // of 4 would misread widths that are not multiples of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    std::vector<Instance> instances;
    instances.reserve(quads.size());
    std::vector<Batch> batches;
    std::vector<const GradientEffect*> gradients;
    std::vector<float> ramps;
    for (const UiQuad& q : quads) {
        Instance in;
        if (!Cover(q, width, height, in.cover)) continue;
        GLuint picture = 0, page = 0;
        Set(in.uv, q.uv.x, q.uv.y, q.uv.width, q.uv.height);
        if (q.kind == UiQuad::Kind::Picture) {
            picture = Picture(*q.texture);
        } else if (q.kind == UiQuad::Kind::Glyph) {
            const GlyphSpot& spot = Glyph(*q.glyph);
            page = pages_[static_cast<size_t>(spot.page)].texture;
            Set(in.uv, static_cast<float>(spot.x), static_cast<float>(spot.y), 0, 0);
        }
        Set(in.rect, q.rect.x, q.rect.y, q.rect.width, q.rect.height);
        Set(in.clip, q.clip.xMin(), q.clip.yMin(), q.clip.xMax(), q.clip.yMax());
        Set(in.colour, q.color.r, q.color.g, q.color.b, q.color.a);
        Set(in.shape, static_cast<float>(q.kind),
            static_cast<float>(static_cast<int>(q.fill) + (q.fillClockwise ? 4 : 0)),
            static_cast<float>(q.fillOrigin), q.fillAmount);
        Set(in.ramp, -1, 0, 0, 0);
        Set(in.rampBounds, q.gradientBounds.x, q.gradientBounds.y, q.gradientBounds.width,
            q.gradientBounds.height);
        if (q.gradient) {
            // Rows are shared by pointer: quads with the same effect object use one row, while two
            // effects with equal colours get two.
            auto row = std::find(gradients.begin(), gradients.end(), q.gradient);
            if (row == gradients.end()) {
                row = gradients.insert(row, q.gradient);
                AddRamp(*q.gradient, ramps);
            }
            // Direction 2 with blend mode 1 packs to 9, which the shader splits into 9 >> 2 = 2
            // and 9 & 3 = 1.
            Set(in.ramp, static_cast<float>(row - gradients.begin()),
                static_cast<float>(static_cast<int>(q.gradient->direction) * 4 +
                                   static_cast<int>(q.gradient->blendMode)),
                q.gradient->offset, q.gradient->angle);
        }
        // Only the last batch is considered, since joining an earlier one could draw this quad
        // beneath quads listed before it. A plain quad, picture 5, glyph page 7 and picture 5
        // again fit one batch; picture 6 then starts another.
        const bool fits = !batches.empty() &&
                          (!picture || !batches.back().picture || batches.back().picture == picture) &&
                          (!page || !batches.back().glyphs || batches.back().glyphs == page);
        if (!fits) batches.push_back({0, 0, instances.size(), 0});
        Batch& batch = batches.back();
        if (picture) batch.picture = picture;
        if (page) batch.glyphs = page;
        ++batch.count;
        instances.push_back(in);
    }
    // Runs after the loop has stamped this frame's pictures and before the early return, so
    // pictures age even in frames with nothing to draw.
    DropUnseenPictures();
    if (instances.empty()) return;

    if (!gradients.empty()) {
        glBindTexture(GL_TEXTURE_2D, ramps_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kRampWidth, static_cast<GLsizei>(gradients.size()), 0,
                     GL_RGBA, GL_FLOAT, ramps.data());
    }
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(Instance)),
                 instances.data(), GL_STREAM_DRAW);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // Alpha has its own factors: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75, the coverage of both,
    // where the colour's factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_.id());
    glUniform2f(program_.Uniform("size"), static_cast<float>(width), static_cast<float>(height));
    glUniform2f(program_.Uniform("origin"), static_cast<float>(x), static_cast<float>(y));
    glUniform1i(program_.Uniform("picture"), 0);
    glUniform1i(program_.Uniform("glyphs"), 1);
    glUniform1i(program_.Uniform("ramps"), 2);
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, ramps_);
    glBindVertexArray(vertexArray_);
    for (const Batch& batch : batches) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, batch.picture);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, batch.glyphs);
        for (GLuint i = 0; i < kAttributes; ++i) {
            // OpenGL 3.3 has no base instance for a draw, so the pointers are moved to the batch's
            // first record instead. With 128-byte records, attribute 2 of a batch starting at
            // instance 3 lies at 3 * 128 + 2 * 16 = 416.
            const size_t offset = batch.first * sizeof(Instance) + i * 4 * sizeof(float);
            glVertexAttribPointer(i, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                                  reinterpret_cast<const void*>(offset));
        }
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(batch.count));
    }
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_BLEND);
}

}  // namespace engine::render
