#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/MeshFilter.h"
#include "engine/MeshRenderer.h"
#include "engine/PostProcessVolume.h"
#include "engine/Projector.h"
#include "engine/Quaternion.h"
#include "engine/RenderSettings.h"
#include "engine/TrailRenderer.h"
#include "engine/Transform.h"
#include "engine/World.h"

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

const char* const kVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 colour;
uniform mat4 model, view, projection;
out vec3 worldNormal;
out vec3 toEye;
out vec4 tint;
uniform vec3 eye;
void main() {
    vec4 world = model * vec4(position, 1.0);
    worldNormal = mat3(model) * normal;
    toEye = eye - world.xyz;
    tint = colour;
    gl_Position = projection * view * world;
}
)";

// Faces are lit from whichever side the eye sees; a mesh has no back.
const char* const kFragment = R"(#version 330 core
in vec3 worldNormal;
in vec3 toEye;
in vec4 tint;
out vec4 colour;
uniform vec4 material;
uniform vec3 ambient, lightColour, towardLight;
uniform bool unlit;
void main() {
    vec4 base = tint * material;
    if (unlit) { colour = base; return; }
    vec3 n = normalize(worldNormal);
    if (dot(n, toEye) < 0.0) n = -n;
    vec3 light = ambient + lightColour * max(dot(n, towardLight), 0.0);
    colour = vec4(base.rgb * light, base.a);
}
)";

Matrix GroundDisc(Vector3 centre, float radius) {
    return {radius, 0, 0, 0, 0, 1, 0, 0, 0, 0, radius, 0, centre.x, 0.015f, centre.z, 1};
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
    return Item{meshes_.Disc(), GroundDisc(t.position(), projector.orthographicSize), colour,
                projector.gameObject()->layer()};
}

bool SceneRenderer::Build() {
    if (!program_.Build("SceneRenderer", kVertex, kFragment) || !depthOfField_.Build()) return false;
    glGenVertexArrays(1, &trailArray_);
    glGenBuffers(1, &trailBuffer_);
    glBindVertexArray(trailArray_);
    glBindBuffer(GL_ARRAY_BUFFER, trailBuffer_);
    MeshCache::BindLayout();
    glBindVertexArray(0);
    return true;
}

bool SceneRenderer::Draw(int width, int height) {
    std::vector<const Camera*> cameras;
    for (GameObject* object : World::Objects())
        if (const Camera* c = object->GetComponent<Camera>();
            c && c->isActiveAndEnabled() && !c->targetTexture)
            cameras.push_back(c);
    if (cameras.empty()) return false;
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (const Camera* camera : cameras)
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
        case Camera::ClearFlags::SolidColor:
            glClearColor(camera.backgroundColor.r, camera.backgroundColor.g, camera.backgroundColor.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            drew = true;
            break;
        case Camera::ClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case Camera::ClearFlags::Nothing:
            break;
    }
    std::vector<Item> solid, seeThrough;
    const Light* light = nullptr;
    for (GameObject* object : World::Objects()) {
        if (!object->activeInHierarchy()) continue;
        if (!light)
            if (const Light* l = object->GetComponent<Light>(); l && l->isActiveAndEnabled()) light = l;
        if (!(camera.cullingMask & (1 << (object->layer() & 31)))) continue;
        if (const Projector* projector = object->GetComponent<Projector>())
            if (std::optional<Item> mark = Projected(*projector)) seeThrough.push_back(*mark);
        const MeshRenderer* renderer = object->GetComponent<MeshRenderer>();
        const MeshFilter* filter =
            renderer && renderer->enabled() ? object->GetComponent<MeshFilter>() : nullptr;
        if (!filter || !filter->sharedMesh) continue;
        const MeshCache::Gpu* mesh = meshes_.Find(filter->sharedMesh->name);
        if (!mesh) continue;
        Item item{mesh, ModelOf(*object->transform()), MaterialColour(*renderer), object->layer()};
        (item.colour.a < 1.0f ? seeThrough : solid).push_back(item);
    }
    glUseProgram(program_.id());
    const Matrix view = ViewOf(*camera.transform()), projection = ProjectionOf(camera, aspect);
    glUniformMatrix4fv(program_.Uniform("view"), 1, GL_FALSE, view.data());
    glUniformMatrix4fv(program_.Uniform("projection"), 1, GL_FALSE, projection.data());
    const Vector3 eye = camera.transform()->position();
    glUniform3f(program_.Uniform("eye"), eye.x, eye.y, eye.z);
    const Color ambient = RenderSettings::ambientLight();
    glUniform3f(program_.Uniform("ambient"), ambient.r, ambient.g, ambient.b);
    const Color lit = light ? light->color * light->intensity : Color::black();
    const Vector3 toward = light ? -light->transform()->forward() : Vector3::up();
    glUniform3f(program_.Uniform("lightColour"), lit.r, lit.g, lit.b);
    glUniform3f(program_.Uniform("towardLight"), toward.x, toward.y, toward.z);
    glUniform1i(program_.Uniform("unlit"), 0);
    const GLint model = program_.Uniform("model"), material = program_.Uniform("material");
    auto draw = [&](const Item& item) {
        glUniformMatrix4fv(model, 1, GL_FALSE, item.model.data());
        glUniform4f(material, item.colour.r, item.colour.g, item.colour.b, item.colour.a);
        glBindVertexArray(item.mesh->vertexArray);
        glDrawArrays(GL_TRIANGLES, 0, item.mesh->count);
    };
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    for (const Item& item : solid) draw(item);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDepthMask(GL_FALSE);
    for (const Item& item : seeThrough) draw(item);
    drew = DrawTrails(camera) || drew || !solid.empty() || !seeThrough.empty();
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    if (lens) depthOfField_.End(*lens, camera.nearClipPlane, camera.farClipPlane);
    return drew;
}

bool SceneRenderer::DrawTrails(const Camera& camera) {
    bool drew = false;
    std::vector<float> strip;
    const Vector3 eye = camera.transform()->position();
    static const Matrix kIdentity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    glUniformMatrix4fv(program_.Uniform("model"), 1, GL_FALSE, kIdentity.data());
    glUniform4f(program_.Uniform("material"), 1, 1, 1, 1);
    glUniform1i(program_.Uniform("unlit"), 1);
    for (GameObject* object : World::Objects()) {
        const TrailRenderer* trail = object->GetComponent<TrailRenderer>();
        if (!trail || !trail->isActiveAndEnabled() || trail->positionCount() < 2) continue;
        if (!(camera.cullingMask & (1 << (object->layer() & 31)))) continue;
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
