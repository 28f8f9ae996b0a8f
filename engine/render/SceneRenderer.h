#pragma once
#include <array>
#include <optional>

#include "engine/Color.h"
#include "engine/render/DepthOfField.h"
#include "engine/render/GlProgram.h"
#include "engine/render/MeshCache.h"

namespace engine {
class Camera;
class Projector;
}  // namespace engine

namespace engine::render {

// The 3D scene as the scene's cameras see it: every enabled camera without a target texture, in
// the order of its depth, clears as its flags say and draws the meshes of the layers it culls in,
// flat-shaded under the scene's ambient light and its first light; see-through materials after
// the solid ones, then the trails; through its depth of field when its post-processing volume
// turns that on.
class SceneRenderer {
  public:
    // False (logged) when its programs cannot be built in the current context.
    bool Build();
    // Into the current viewport, laid out at width x height; false when no camera put anything
    // in the picture (none is enabled, or they only clear depth and see no mesh).
    bool Draw(int width, int height);

  private:
    struct Item {
        const MeshCache::Gpu* mesh;
        std::array<float, 16> model;  // column-major, as GL takes it
        Color colour;
        int layer;
    };
    std::optional<Item> Projected(const Projector& projector);
    // Each true when it put anything in the picture.
    bool DrawCamera(const Camera& camera, float aspect);
    bool DrawTrails(const Camera& camera);

    GlProgram program_;
    MeshCache meshes_;
    DepthOfField depthOfField_;
    GLuint trailArray_ = 0, trailBuffer_ = 0;
};

}  // namespace engine::render
