#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/Material.h"
#include "engine/MeshFilter.h"
#include "engine/MeshRenderer.h"
#include "engine/PostProcessVolume.h"
#include "engine/Projector.h"
#include "engine/Quaternion.h"
#include "engine/RenderSettings.h"
#include "engine/Screen.h"
#include "engine/TextMesh.h"
#include "engine/TrailRenderer.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/FigurePoser.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiDrawList.h"

namespace engine::render {
namespace {

using Matrix = std::array<float, 16>;  // column-major, as GL takes it

// World points to the camera's frame, with z turned to GL's (the camera looks down -z).
Matrix ViewOf(const Transform& eye) {
    const Quaternion inverse = Quaternion::Inverse(eye.rotation());
    const Vector3 x = inverse * Vector3::right(), y = inverse * Vector3::up(),
                  z = inverse * Vector3::forward();
    const Vector3 p = inverse * (Vector3{} - eye.position());
    return {x.x, x.y, -x.z, 0, y.x, y.y, -y.z, 0, z.x, z.y, -z.z, 0, p.x, p.y, -p.z, 1};
}

Matrix ProjectionOf(const Camera& camera, float aspect) {
    const float n = camera.nearClipPlane, f = camera.farClipPlane;
    if (camera.orthographic) {
        const float h = camera.orthographicSize, w = h * aspect;
        return {1 / w, 0, 0, 0, 0, 1 / h, 0, 0, 0, 0, -2 / (f - n), 0, 0, 0, -(f + n) / (f - n), 1};
    }
    const float t = 1.0f / std::tan(camera.fieldOfView * 0.5f * 3.14159265f / 180.0f);
    return {t / aspect, 0, 0, 0, 0, t, 0, 0, 0, 0, (f + n) / (n - f), -1, 0, 0, 2 * f * n / (n - f), 0};
}

Matrix ModelOf(const Transform& t) {
    const Quaternion r = t.rotation();
    const Vector3 s = t.lossyScale(), p = t.position();
    const Vector3 x = r * Vector3::right() * s.x, y = r * Vector3::up() * s.y,
                  z = r * Vector3::forward() * s.z;
    return {x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, p.x, p.y, p.z, 1};
}

// Every face is flat, so lighting a face at its corners lights it as well as at each pixel, and
// the rasterizer is left only to fill: faces are lit from whichever side the eye sees, a mesh has
// no back.
const char* const kVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 colour;
uniform mat4 model, view, projection;
uniform vec3 eye;
uniform vec4 material;
uniform vec3 ambient, lightColour, towardLight;
uniform bool unlit;
out vec4 shade;
void main() {
    vec4 world = model * vec4(position, 1.0);
    gl_Position = projection * view * world;
    vec4 base = colour * material;
    if (unlit) { shade = base; return; }
    vec3 n = normalize(mat3(model) * normal);
    if (dot(n, eye - world.xyz) < 0.0) n = -n;
    vec3 light = ambient + lightColour * max(dot(n, towardLight), 0.0);
    shade = vec4(base.rgb * light, base.a);
}
)";

const char* const kFragment = R"(#version 330 core
in vec4 shade;
out vec4 colour;
void main() { colour = shade; }
)";

constexpr Matrix kIdentity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

Matrix Multiply(const Matrix& a, const Matrix& b) {
    Matrix out{};
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row)
            for (int k = 0; k < 4; ++k) out[column * 4 + row] += a[k * 4 + row] * b[column * 4 + k];
    return out;
}

Vector3 Transformed(const Matrix& m, Vector3 p) {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

// The six planes of what a projection times view sees, each facing inward; a ball wholly behind
// one is out of the picture and costs no draw.
class Frustum {
  public:
    explicit Frustum(const Matrix& m) {
        auto row = [&m](int r) { return std::array<float, 4>{m[r], m[4 + r], m[8 + r], m[12 + r]}; };
        const std::array<float, 4> w = row(3);
        int i = 0;
        for (int r = 0; r < 3; ++r)
            for (float sign : {1.0f, -1.0f}) {
                const std::array<float, 4> v = row(r);
                std::array<float, 4>& plane = planes_[i++];
                for (int k = 0; k < 4; ++k) plane[k] = w[k] + sign * v[k];
                const float length =
                    std::sqrt(plane[0] * plane[0] + plane[1] * plane[1] + plane[2] * plane[2]);
                if (length > 0.0f)
                    for (float& k : plane) k /= length;
            }
    }
    bool Sees(Vector3 centre, float radius) const {
        for (const std::array<float, 4>& p : planes_)
            if (p[0] * centre.x + p[1] * centre.y + p[2] * centre.z + p[3] < -radius) return false;
        return true;
    }

  private:
    std::array<std::array<float, 4>, 6> planes_{};
};

Matrix GroundDisc(Vector3 centre, float radius) {
    return {radius, 0, 0, 0, 0, 1, 0, 0, 0, 0, radius, 0, centre.x, 0.015f, centre.z, 1};
}

// A model in the UI (a viewer's player) lives on a screen-space canvas, whose world is the
// screen's pixels; a camera's view of it would be meaningless.
bool OnScreenCanvas(const GameObject& object) {
    const Canvas* canvas = Canvas::Of(&object);
    return canvas && canvas->renderMode() != Canvas::RenderMode::WorldSpace && !canvas->textureCamera();
}

// The canvas a model's place in the UI's drawing order comes from: the root, or the nearest one
// sorted on its own.
const Canvas* SortingCanvas(const GameObject& object) {
    const Canvas* canvas = Canvas::Of(&object);
    while (canvas && !canvas->isRootCanvas() && !canvas->overrideSorting()) canvas = canvas->parentCanvas();
    return canvas;
}

// Where a sorting canvas comes in the UI's drawing order: camera canvases before overlay ones,
// then by sorting order.
std::pair<int, int> DrawingKey(const Canvas& canvas) {
    const int rank = canvas.renderMode() == Canvas::RenderMode::ScreenSpaceOverlay  ? 2
                     : canvas.renderMode() == Canvas::RenderMode::ScreenSpaceCamera ? 1
                                                                                    : 0;
    return {rank, canvas.sortingOrder()};
}

// A model stands over the panels of its own canvas; one that an opaque panel drawn later (a
// popup's frame) shows over, even in part, is hidden behind it. A see-through dimmer or a touch
// blocker over the whole screen leaves it standing.
bool CoveredOnCanvas(const Canvas* sorting, Vector3 centre, float radius) {
    constexpr float kOpaque = 0.99f;
    if (!sorting) return false;
    const std::vector<DrawnGraphic>& drawn = UiDrawList::Current();
    const std::vector<Rect>& bounds = UiDrawList::HitBounds();
    size_t own = drawn.size();  // past the last graphic of the model's canvas, where it has any
    for (size_t i = drawn.size(); i-- > 0;)
        if (drawn[i].sortingCanvas == sorting) {
            own = i;
            break;
        }
    const std::pair<int, int> key = DrawingKey(*sorting);
    const Rect place =
        Rect::MinMaxRect(centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius);
    for (size_t i = 0; i < drawn.size() && i < bounds.size(); ++i) {
        const Canvas* canvas = drawn[i].sortingCanvas;
        if (!canvas || canvas == sorting) continue;
        const std::pair<int, int> theirs = DrawingKey(*canvas);
        const bool later = theirs > key || (theirs == key && own < drawn.size() && i > own);
        if (later && drawn[i].graphic->finalColor().a >= kOpaque && bounds[i].Overlaps(place)) return true;
    }
    return false;
}

// The screen's pixels, looked at from before the canvas (toward +z, as the UI is seen), deep
// enough for any model standing on it.
constexpr float kCanvasDepth = 10000.0f;
Matrix CanvasProjection() {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return {2 / w, 0, 0, 0, 0, 2 / h, 0, 0, 0, 0, 1 / kCanvasDepth, 0, -1, -1, 0, 1};
}

Color MaterialColour(const MeshRenderer& renderer) {
    const Material* m = renderer.material();
    if (!m) return Color::white();
    const Color c = m->GetColor("_MainCol");
    return c == Color::clear() ? Color::white() : c;
}

}  // namespace

// A projector looking down lays its material's colour on the ground below it, as wide as it
// projects; one without a material (or looking elsewhere) lays nothing.
std::optional<SceneRenderer::Item> SceneRenderer::Projected(const Projector& projector) {
    if (!projector.isActiveAndEnabled() || !projector.material) return std::nullopt;
    const Color colour = projector.material->GetColor("_MainCol");
    const Transform& t = *projector.transform();
    if (colour.a <= 0.0f || t.forward().y > -0.9f || t.position().y - projector.farClipPlane > 0.0f)
        return std::nullopt;
    return Placed(meshes_.Disc(), GroundDisc(t.position(), projector.orthographicSize), colour,
                  projector.gameObject()->layer());
}

bool SceneRenderer::Build() {
    if (!program_.Build("SceneRenderer", kVertex, kFragment) || !depthOfField_.Build() || !signs_.Build())
        return false;
    glGenVertexArrays(1, &trailArray_);
    glGenBuffers(1, &trailBuffer_);
    glBindVertexArray(trailArray_);
    glBindBuffer(GL_ARRAY_BUFFER, trailBuffer_);
    MeshCache::BindLayout();
    glBindVertexArray(0);
    return true;
}

// One walk of the world a frame gathers what every camera then draws from.
void SceneRenderer::Gather() {
    cameras_.clear();
    items_.clear();
    canvasItems_.clear();
    canvasSorting_.clear();
    trails_.clear();
    texts_.clear();
    light_ = nullptr;
    for (GameObject* object : World::Objects()) {
        if (!object->activeInHierarchy()) continue;
        if (const Camera* c = object->GetComponent<Camera>();
            c && c->isActiveAndEnabled() && !c->targetTexture)
            cameras_.push_back(c);
        if (!light_)
            if (const Light* l = object->GetComponent<Light>(); l && l->isActiveAndEnabled()) light_ = l;
        if (const Projector* projector = object->GetComponent<Projector>())
            if (std::optional<Item> mark = Projected(*projector)) items_.push_back(*mark);
        if (std::optional<Item> item = MeshItem(*object)) {
            if (!OnScreenCanvas(*object)) {
                items_.push_back(*item);
            } else {
                canvasItems_.push_back(*item);
                canvasSorting_.push_back(SortingCanvas(*object));
            }
        }
        if (const TrailRenderer* trail = object->GetComponent<TrailRenderer>();
            trail && trail->isActiveAndEnabled() && trail->positionCount() >= 2)
            trails_.push_back(trail);
        if (const TextMesh* text = object->GetComponent<TextMesh>();
            text && text->enabled() && !text->text.empty() && !OnScreenCanvas(*object))
            texts_.push_back(text);
    }
    std::stable_sort(cameras_.begin(), cameras_.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

bool SceneRenderer::Draw(int width, int height) {
    FigurePoser::PoseAll();
    Gather();
    if (cameras_.empty()) return false;
    for (const Camera* camera : cameras_)
        DrawCamera(*camera, static_cast<float>(width) / static_cast<float>(height));
    return true;
}

bool SceneRenderer::DrawCamera(const Camera& camera, float aspect) {
    const PostProcessVolume* volume = camera.gameObject()->GetComponent<PostProcessVolume>();
    const PostProcessDepthOfField* lens =
        volume && volume->enabled() && volume->profile.depthOfField && volume->profile.depthOfField->active
            ? &*volume->profile.depthOfField
            : nullptr;
    if (lens) depthOfField_.Begin();
    bool drew = false;
    switch (camera.clearFlags) {
        case Camera::ClearFlags::Skybox:
        case Camera::ClearFlags::SolidColor: {
            // The sky covers the whole view: the colour needs no clearing under it.
            const Material* sky =
                camera.clearFlags == Camera::ClearFlags::Skybox ? RenderSettings::skybox().get() : nullptr;
            glClearColor(camera.backgroundColor.r, camera.backgroundColor.g, camera.backgroundColor.b, 1.0f);
            glClear(sky ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            if (sky) DrawSky(*sky);
            drew = true;
            break;
        }
        case Camera::ClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case Camera::ClearFlags::Nothing:
            break;
    }
    const Matrix view = ViewOf(*camera.transform()), projection = ProjectionOf(camera, aspect);
    const Frustum frustum(Multiply(projection, view));
    std::vector<const Item*> solid, seeThrough;
    for (const Item& item : items_)
        if ((camera.cullingMask & (1 << (item.layer & 31))) && frustum.Sees(item.centre, item.radius))
            (item.colour.a < 1.0f ? seeThrough : solid).push_back(&item);
    // Nearest first: the rasterizer fills a pixel once where a nearer face already hides it.
    const Vector3 eye = camera.transform()->position();
    std::stable_sort(solid.begin(), solid.end(), [eye](const Item* a, const Item* b) {
        return (a->centre - eye).sqrMagnitude() < (b->centre - eye).sqrMagnitude();
    });
    const Color lit = light_ ? light_->color * light_->intensity : Color::black();
    const Vector3 toward = light_ ? -light_->transform()->forward() : Vector3::up();
    Begin(view, projection, camera.transform()->position(), RenderSettings::ambientLight(), lit, toward);
    DrawItems(solid, seeThrough);
    drew = DrawTrails(camera) || drew || !solid.empty() || !seeThrough.empty();
    drew = signs_.Draw(texts_, camera, view, projection) || drew;
    End();
    if (lens) depthOfField_.End(*lens, camera.nearClipPlane, camera.farClipPlane);
    return drew;
}

// The sky behind a sky-box camera's scene, tinted by the scene's sky material; a camera with no sky
// material clears to its colour instead.
void SceneRenderer::DrawSky(const Material& sky) {
    Color tint = sky.GetColor("_Tint");
    if (tint == Color::clear()) tint = Color::white();
    const MeshCache::Gpu* quad = meshes_.Sky();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glUseProgram(program_.id());
    for (const char* name : {"model", "view", "projection"})
        glUniformMatrix4fv(program_.Uniform(name), 1, GL_FALSE, kIdentity.data());
    glUniform4f(program_.Uniform("material"), tint.r, tint.g, tint.b, 1.0f);
    glUniform1i(program_.Uniform("unlit"), 1);
    glBindVertexArray(quad->vertexArray);
    glDrawArrays(GL_TRIANGLES, 0, quad->count);
    glBindVertexArray(0);
}

std::optional<SceneRenderer::Item> SceneRenderer::MeshItem(const GameObject& object) {
    const MeshRenderer* renderer = object.GetComponent<MeshRenderer>();
    const MeshFilter* filter = renderer && renderer->enabled() ? object.GetComponent<MeshFilter>() : nullptr;
    if (!filter || !filter->sharedMesh) return std::nullopt;
    const MeshCache::Gpu* mesh = meshes_.Find(filter->sharedMesh->name);
    if (!mesh) return std::nullopt;
    return Placed(mesh, ModelOf(*object.transform()), MaterialColour(*renderer), object.layer());
}

SceneRenderer::Item SceneRenderer::Placed(const MeshCache::Gpu* mesh, const Matrix& model, Color colour,
                                          int layer) {
    Item item{mesh, model, colour, layer, Transformed(model, mesh->centre), 0.0f};
    float scale = 0.0f;
    for (int column = 0; column < 3; ++column)
        scale = std::max(scale, std::sqrt(model[column * 4] * model[column * 4] +
                                          model[column * 4 + 1] * model[column * 4 + 1] +
                                          model[column * 4 + 2] * model[column * 4 + 2]));
    item.radius = mesh->radius * scale;
    return item;
}

void SceneRenderer::Begin(const Matrix& view, const Matrix& projection, Vector3 eye, Color ambient,
                          Color lightColour, Vector3 towardLight) {
    glUseProgram(program_.id());
    glUniformMatrix4fv(program_.Uniform("view"), 1, GL_FALSE, view.data());
    glUniformMatrix4fv(program_.Uniform("projection"), 1, GL_FALSE, projection.data());
    glUniform3f(program_.Uniform("eye"), eye.x, eye.y, eye.z);
    glUniform3f(program_.Uniform("ambient"), ambient.r, ambient.g, ambient.b);
    glUniform3f(program_.Uniform("lightColour"), lightColour.r, lightColour.g, lightColour.b);
    glUniform3f(program_.Uniform("towardLight"), towardLight.x, towardLight.y, towardLight.z);
    glUniform1i(program_.Uniform("unlit"), 0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
}

void SceneRenderer::DrawItems(const std::vector<const Item*>& solid,
                              const std::vector<const Item*>& seeThrough) {
    const GLint model = program_.Uniform("model"), material = program_.Uniform("material");
    GLuint bound = 0;
    auto draw = [&](const Item& item) {
        glUniformMatrix4fv(model, 1, GL_FALSE, item.model.data());
        glUniform4f(material, item.colour.r, item.colour.g, item.colour.b, item.colour.a);
        if (item.mesh->vertexArray != bound) glBindVertexArray(bound = item.mesh->vertexArray);
        glDrawArrays(GL_TRIANGLES, 0, item.mesh->count);
    };
    for (const Item* item : solid) draw(*item);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDepthMask(GL_FALSE);
    for (const Item* item : seeThrough) draw(*item);
}

void SceneRenderer::End() {
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
}

bool SceneRenderer::DrawCanvasModels() {
    if (canvasItems_.empty()) return false;
    std::vector<const Item*> solid, seeThrough;
    for (size_t i = 0; i < canvasItems_.size(); ++i) {
        const Item& item = canvasItems_[i];
        if (!CoveredOnCanvas(canvasSorting_[i], item.centre, item.radius))
            (item.colour.a < 1.0f ? seeThrough : solid).push_back(&item);
    }
    if (solid.empty() && seeThrough.empty()) return false;
    const Vector3 eye{static_cast<float>(Screen::width()) / 2, static_cast<float>(Screen::height()) / 2,
                      -kCanvasDepth};
    glClear(GL_DEPTH_BUFFER_BIT);
    // The UI has no light of its own: a soft key light from above the viewer's left shoulder.
    Begin(kIdentity, CanvasProjection(), eye, Color(0.55f, 0.55f, 0.55f), Color(0.6f, 0.6f, 0.6f),
          Vector3{-0.4f, 0.6f, -0.7f}.normalized());
    DrawItems(solid, seeThrough);
    End();
    return true;
}

bool SceneRenderer::DrawTrails(const Camera& camera) {
    bool drew = false;
    std::vector<float> strip;
    const Vector3 eye = camera.transform()->position();
    glUniformMatrix4fv(program_.Uniform("model"), 1, GL_FALSE, kIdentity.data());
    glUniform4f(program_.Uniform("material"), 1, 1, 1, 1);
    glUniform1i(program_.Uniform("unlit"), 1);
    for (const TrailRenderer* trail : trails_) {
        if (!(camera.cullingMask & (1 << (trail->gameObject()->layer() & 31)))) continue;
        strip.clear();
        const int n = trail->positionCount();
        // A ribbon facing the eye, thinning and fading toward its oldest point.
        for (int i = 0; i < n; ++i) {
            const Vector3 p = trail->GetPosition(i);
            const Vector3 along =
                trail->GetPosition(std::min(i + 1, n - 1)) - trail->GetPosition(std::max(i - 1, 0));
            const Vector3 side = Vector3::Cross(along, eye - p).normalized();
            const float t = static_cast<float>(i) / static_cast<float>(n - 1);
            const float half = 0.035f * t;
            for (float s : {-1.0f, 1.0f}) {
                const Vector3 v = p + side * (half * s);
                strip.insert(strip.end(), {v.x, v.y, v.z, 0, 1, 0, 1, 1, 1, 0.7f * t});
            }
        }
        glBindVertexArray(trailArray_);
        glBindBuffer(GL_ARRAY_BUFFER, trailBuffer_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(strip.size() * sizeof(float)), strip.data(),
                     GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, static_cast<GLsizei>(strip.size() / 10));
        drew = true;
    }
    glUniform1i(program_.Uniform("unlit"), 0);
    return drew;
}

}  // namespace engine::render
