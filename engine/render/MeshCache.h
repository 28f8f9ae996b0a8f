#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Vector3.h"
#include "engine/render/Gl.h"

namespace engine::render {

// The meshes of one context on the GPU, each read once a world from its text asset: {"vertices": [x, y,
// z, ...], "triangles": [i, j, k, ...], "colors": [r, g, b, ...]} (a colour a vertex, white when
// left out). Faces are flat: every triangle keeps its own normal.
class MeshCache {
  public:
    struct Gpu {
        GLuint vertexArray = 0;
        GLuint buffer = 0;
        GLsizei count = 0;  // vertices drawn as triangles
        // A ball holding every vertex, in the mesh's own frame.
        Vector3 centre;
        float radius = 0.0f;
    };
    // Null for a mesh that is missing or malformed (logged once).
    const Gpu* Find(std::string_view name);
    // A white disc one unit across the radius in the x-z plane, facing up: what projectors lay
    // on the ground.
    const Gpu* Disc();
    // The whole view in clip space at the far plane, shading from the horizon's haze at the bottom
    // to the zenith's blue at the top: the sky drawn behind a sky-box camera's scene.
    const Gpu* Sky();
    // Points the bound vertex array at the bound buffer's vertices as the meshes keep them (and
    // the trail is drawn): position, normal and colour, ten floats a vertex.
    static void BindLayout();

  private:
    // Positions, normals and colours, ten floats a vertex.
    const Gpu* Put(const std::string& name, const std::vector<float>& interleaved);
    // A new world may hold other assets under the same names.
    void ForgetOtherWorlds();

    std::uint64_t world_ = 0;
    std::map<std::string, Gpu, std::less<>> meshes_;
};

}  // namespace engine::render
