#pragma once
#include <array>
#include <optional>
#include <vector>

#include "engine/Color.h"
#include "engine/Vector3.h"
#include "engine/render/DepthOfField.h"
#include "engine/render/GlProgram.h"
#include "engine/render/MeshCache.h"
#include "engine/render/SignLayer.h"

namespace engine {
class Camera;
class Canvas;
class GameObject;
class Light;
class Material;
class Projector;
class TextMesh;
class TrailRenderer;
}  // namespace engine

namespace engine::render {

// The 3D scene as the scene's cameras see it, its figures first posed as their clips stand (see
// FigurePoser): every enabled camera without a target texture, in the order of its depth, clears
// as its flags say and draws the meshes of the layers it culls in, flat-shaded under the scene's
// ambient light and its first light; the solid ones nearest first, see-through materials after
// them, then the trails and the texts standing in the scene; through its depth of field when its
// post-processing volume turns that on.
class SceneRenderer {
  public:
    // False (logged) when its programs cannot be built in the current context.
    bool Build();
    // Into the current viewport, laid out at width x height; false when no camera put anything
    // in the picture (none is enabled, or they only clear depth and see no mesh).
    bool Draw(int width, int height);
    // The models that stand on a screen-space canvas (a viewer's player), gathered by the last
    // Draw, over what is drawn since, seen straight on in the screen's pixels; one a panel of a
    // later canvas (a popup) shows over is hidden. False when none is drawn.
    bool DrawCanvasModels();

  private:
    using Matrix = std::array<float, 16>;  // column-major, as GL takes it
    struct Item {
        const MeshCache::Gpu* mesh;
        Matrix model;
        Color colour;
        int layer;
        // The ball around the mesh in the world, for culling what a camera does not see.
        Vector3 centre;
        float radius;
    };
    // The frame's cameras in the order of their depth, its light, what is drawn and its trails.
    void Gather();
    std::optional<Item> Projected(const Projector& projector);
    // What a mesh renderer on the object draws, when it draws.
    std::optional<Item> MeshItem(const GameObject& object);
    static Item Placed(const MeshCache::Gpu* mesh, const Matrix& model, Color colour, int layer);
    void Begin(const Matrix& view, const Matrix& projection, Vector3 eye, Color ambient, Color lightColour,
               Vector3 towardLight);
    // The solid ones, then the see-through ones over them, blending on and depth writes off.
    void DrawItems(const std::vector<const Item*>& solid, const std::vector<const Item*>& seeThrough);
    void End();
    void DrawSky(const Material& sky);
    // Each true when it put anything in the picture.
    bool DrawCamera(const Camera& camera, float aspect);
    bool DrawTrails(const Camera& camera);

    GlProgram program_;
    MeshCache meshes_;
    DepthOfField depthOfField_;
    SignLayer signs_;
    GLuint trailArray_ = 0, trailBuffer_ = 0;
    std::vector<const Camera*> cameras_;
    const Light* light_ = nullptr;
    std::vector<Item> items_, canvasItems_;
    std::vector<const Canvas*> canvasSorting_;  // each canvas item's sorting canvas
    std::vector<const TrailRenderer*> trails_;
    std::vector<const TextMesh*> texts_;
};

}  // namespace engine::render
