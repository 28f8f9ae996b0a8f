/*
 * Passes the projection's shape to the visitor, then leaves the material to the helper that mesh
 * renderers use too.
 */
#include "engine/Projector.h"

#include "engine/AuthoredMaterial.h"
#include "engine/FieldVisitor.h"

namespace engine {

void Projector::Fields(FieldVisitor& v) {
    v.Field("orthographic", orthographic);
    v.Field("orthographicSize", orthographicSize);
    v.Field("nearClipPlane", nearClipPlane);
    v.Field("farClipPlane", farClipPlane);
    AuthoredMaterial::Fields(v, material);
}

}  // namespace engine
