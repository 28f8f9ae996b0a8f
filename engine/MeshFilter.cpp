/*
 * Stores a mesh as its name alone; reading an empty name clears the mesh, another creates a new
 * one.
 */
#include "engine/MeshFilter.h"

#include "engine/FieldVisitor.h"

namespace engine {

void MeshFilter::Fields(FieldVisitor& v) {
    std::string mesh = sharedMesh ? sharedMesh->name : std::string();
    v.Field("mesh", mesh);
    if (v.reading()) sharedMesh = mesh.empty() ? nullptr : std::make_shared<const Mesh>(Mesh{mesh});
}

}  // namespace engine
